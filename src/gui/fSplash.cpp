/*
 * Paints the splash picture in code on a 480 by 280 pixmap: a gradient, a grid of cells and two
 * lines of text. A splash screen shows this picture, then closes and deletes itself after a timer.
 */
#include "gui/fSplash.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace kor {

QPixmap SplashPicture() {
  QPixmap picture(480, 280);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, picture.height());
  sky.setColorAt(0, QColor(0x12, 0x2c, 0x4f));
  sky.setColorAt(1, QColor(0x1d, 0x6f, 0xd1));
  painter.fillRect(picture.rect(), sky);
  // Rows of a table filling up: what the program does.
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 5; ++column) {
      // The 6 by 5 grid has 30 cells, numbered row*5+column, and the first 22 are filled: rows 0
      // to 3 in full and two cells of row 4. Filled alpha drops by 25 per row, from 200 down to
      // 100.
      const bool filled = row * 5 + column < 22;
      painter.setPen(Qt::NoPen);
      painter.setBrush(filled ? QColor(255, 255, 255, 200 - row * 25) : QColor(255, 255, 255, 40));
      painter.drawRoundedRect(300 + column * 30, 60 + row * 26, 24, 18, 3, 3);
    }
  painter.setPen(Qt::white);
  QFont title("Sans", 40, QFont::Bold);
  painter.setFont(title);
  painter.drawText(QRect(30, 70, 260, 70), Qt::AlignLeft | Qt::AlignVCenter, "Korvane");
  painter.setFont(QFont("Sans", 13));
  painter.drawText(QRect(32, 140, 260, 60), Qt::AlignLeft | Qt::TextWordWrap,
                   "Test data for Firebird and InterBase");
  // Ends painting before the pixmap is returned.
  painter.end();
  return picture;
}

TfrmSplash::TfrmSplash(int milliseconds) : QSplashScreen(SplashPicture()) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Because of WA_DeleteOnClose, the timer's close also deletes the window, so the caller does not
  // keep or free it. The timer is bound to this object.
  QTimer::singleShot(milliseconds, this, &QWidget::close);
}

}  // namespace kor
