#pragma once
// The splash window shown while the program starts, and its picture (drawn here, so the
// program needs no image files), which the about dialog shows too.

#include <QPixmap>
#include <QSplashScreen>

namespace kor {

QPixmap SplashPicture();

class TfrmSplash : public QSplashScreen {
  Q_OBJECT
public:
  // Closes itself on its timer.
  explicit TfrmSplash(int milliseconds = 1500);
};

}  // namespace kor
