/*
 * Draws the bars of a value spread, scaled so the tallest reaches the top, with the low and high
 * labels under the axis. SetSpread stores the values and asks for a repaint, and paintEvent lays
 * everything out again from the contents rectangle each time.
 */
#include "gui/korValueHistogram.h"

#include <QPainter>
#include <algorithm>

#include "app/korAppPreview.h"
#include "gui/korQtText.h"

namespace kor {

namespace {
constexpr int HistogramHeight = 72;
constexpr int HistogramWidth = 280;
// Room between the bars and the axis' labels.
constexpr int LabelGap = 2;
}  // namespace

TValueHistogram::TValueHistogram(QWidget* parent) : QWidget(parent) {
  setAccessibleName("Histogram of values");
  setToolTip("How a sample of the values these settings make spreads");
  setFixedHeight(HistogramHeight);
  // As wide as the line above it.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TValueHistogram::SetSpread(const TValueSpread& spread) {
  bins_ = spread.Bars;
  low_ = Q(spread.Low);
  high_ = Q(spread.High);
  update();
}

QSize TValueHistogram::sizeHint() const {
  return {HistogramWidth, HistogramHeight};
}

QFont TValueHistogram::LabelFont() const {
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  return small;
}

void TValueHistogram::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  const QFontMetrics metrics(LabelFont());
  // The axis sits one label line plus LabelGap above the bottom, leaving room for the labels under
  // it.
  const int axis = area.bottom() - metrics.height() - LabelGap;
  const double highest = bins_.empty() ? 0 : *std::ranges::max_element(bins_);
  // With no bins, or only zero heights, just the axis and labels are drawn, and no division by
  // zero happens.
  if (highest > 0) {
    // Each bar gets an equal share of the width: 280 pixels over 20 bins gives 14, so bars are 13
    // wide with the gap.
    const double width = static_cast<double>(area.width()) / static_cast<double>(bins_.size());
    // A pixel between bars that are wide enough to spare one.
    const double gap = width >= 4 ? 1 : 0;
    const int tallest = axis - area.top();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    for (std::size_t b = 0; b < bins_.size(); ++b) {
      // A bin half as high as the highest is drawn half as tall as the space above the axis.
      const double height = bins_[b] / highest * tallest;
      painter.drawRect(QRectF(area.left() + static_cast<double>(b) * width, axis - height, width - gap, height));
    }
  }
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(area.left(), axis, area.right(), axis);
  painter.setFont(LabelFont());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  // Each label keeps to its half: a long value is cut, never drawn over the other.
  const int half = area.width() / 2 - metrics.horizontalAdvance(' ');
  const QRect labels(area.left(), axis + LabelGap, area.width(), metrics.height());
  painter.drawText(labels, Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(low_, Qt::ElideRight, half));
  painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, metrics.elidedText(high_, Qt::ElideRight, half));
}

}  // namespace kor
