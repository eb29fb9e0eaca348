#pragma once
// Answering the modal dialogs a widget opens while a test drives it.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "gui/fMessage.h"

namespace kor::test {

// Acts on the next modal dialog of that class when it comes up. A dialog the act left open (a
// check in it failed) is closed, so that the test fails instead of waiting.
template <typename T>
void OnModal(std::function<void(T*)> act) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QPointer<T> dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    act(dialog);
    if (dialog && dialog->isVisible()) dialog->close();
  });
  timer->start(20);
}

// Presses a button of the next message box, or closes the next messages window (errors go
// there), and keeps its text. Other dialogs on the way are left to the test.
inline void AnswerBox(QMessageBox::StandardButton button, QString* text = nullptr) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (text) *text = box->text();
      box->button(button)->click();
    } else if (auto* messages = qobject_cast<TfrmMessage*>(modal)) {
      if (text) *text = messages->AllText();
      messages->accept();
    } else {
      return;
    }
    timer->stop();
    timer->deleteLater();
  });
  timer->start(20);
}

}  // namespace kor::test
