/*
 * Shows the built-in welcome page in a text browser that follows no link itself: ordinary links go
 * to the desktop, and "kor::" links are matched case-insensitively against a table and become a
 * queued KorMessage signal carrying a message and a parameter.
 */
#include "gui/fWelcomeFrame.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <array>

// The page is a resource of this static library: it has to be registered by hand.
static void InitWelcomeResources() { Q_INIT_RESOURCE(korvane_gui); }

namespace kor {

namespace {
// One "kor::" link: the text after the prefix, and the message and parameter it emits.
struct TKorLink {
  const char* Rest;
  TWelcomeMessage Message;
  int Parameter;
};
// The help contexts: 0 the contents, 120 the sample video, 9000 the how-to.
constexpr std::array<TKorLink, 6> kLinks = {{{"DB_REGISTER", wmDBRegister, 0},
                                             {"CREATE_PROJECT", wmCreateProject, 0},
                                             {"SAMPLE_SCRIPTS", wmSampleScripts, 1},
                                             {"CALLHELP", wmCallHelp, 0},
                                             {"CALLHELP_SAMPLEVIDEO", wmCallHelp, 120},
                                             {"CALLHELP_HOWTO", wmCallHelp, 9000}}};
}  // namespace

TfrmWelcomeFrame::TfrmWelcomeFrame(QWidget* parent) : TfrmKORFrame(parent) {
  InitWelcomeResources();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  // Every click goes to LinkClicked instead of loading the target into the browser.
  browser_->setOpenLinks(false);
  browser_->setSource(QUrl("qrc:/welcome/index.htm"));
  connect(browser_, &QTextBrowser::anchorClicked, this, &TfrmWelcomeFrame::LinkClicked);
  layout->addWidget(browser_);
}

void TfrmWelcomeFrame::LinkClicked(const QUrl& url) {
  const QString address = url.toString();
  if (!address.startsWith("kor::", Qt::CaseInsensitive)) {
    QDesktopServices::openUrl(url);
    return;
  }
  // Drops the five characters of "kor::": "kor::CALLHELP_HOWTO" leaves "CALLHELP_HOWTO", which
  // emits wmCallHelp with 9000. A rest matching no entry does nothing.
  const QString rest = address.mid(5);
  for (const TKorLink& link : kLinks)
    if (rest.compare(link.Rest, Qt::CaseInsensitive) == 0) {
      // Queued, so the receiver reacts only after the click has been handled.
      QMetaObject::invokeMethod(
          this, [this, link] { emit KorMessage(link.Message, link.Parameter); }, Qt::QueuedConnection);
      return;
    }
}

}  // namespace kor
