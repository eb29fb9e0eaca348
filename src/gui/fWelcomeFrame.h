#pragma once
// The welcome page. Links starting with "kor::" are not followed: they ask the main window
// to register a database, start a project, open the sample scripts or show help.

#include "gui/fKORFrame.h"

class QTextBrowser;
class QUrl;

namespace kor {

// The main window's answers to the page's links.
enum TWelcomeMessage { wmDBRegister = 2763, wmCreateProject = 2764, wmCallHelp = 2765, wmSampleScripts = 2766 };

class TfrmWelcomeFrame : public TfrmKORFrame {
  Q_OBJECT
public:
  explicit TfrmWelcomeFrame(QWidget* parent = nullptr);
  QTextBrowser* Browser() const { return browser_; }

signals:
  // Delivered queued, as a posted message.
  void KorMessage(int message, int parameter);

private:
  void LinkClicked(const QUrl& url);
  QTextBrowser* browser_;
};

}  // namespace kor
