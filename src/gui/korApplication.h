#pragma once
// The desktop program's application object: an error that escapes a reaction to the user
// goes to the message dialog instead of ending the program.

#include <QApplication>

namespace kor {

class TKorApplication : public QApplication {
  Q_OBJECT
public:
  TKorApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kor
