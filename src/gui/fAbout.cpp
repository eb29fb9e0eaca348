/*
 * Builds the about dialog from the splash picture and a centred version label. The dialog filters
 * the picture's events itself, so releasing a mouse button on the picture closes the dialog and
 * consumes that event.
 */
#include "gui/fAbout.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "foundation/korVersion.h"
#include "gui/fSplash.h"

namespace kor {

TfrmAbout::TfrmAbout(QWidget* parent) : TfrmKORForm(parent) {
  setWindowTitle("About Korvane");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  auto* picture = new QLabel(this);
  picture->setPixmap(SplashPicture());
  picture->installEventFilter(this);
  picture->setCursor(Qt::PointingHandCursor);
  layout->addWidget(picture);
  auto* version = new QLabel(QString("Version %1").arg(ProgramVersion()), this);
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);
  // SetFixedSize sizes the dialog to the picture and label and keeps the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    close();
    return true;
  }
  return TfrmKORForm::eventFilter(watched, event);
}

}  // namespace kor
