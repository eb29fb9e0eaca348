#pragma once
// A small histogram of a field's values under its Distribution line: the bars of a sample's
// spread, the lowest and the highest value under the axis.

#include <QWidget>
#include <vector>

namespace kor {

struct TValueSpread;

class TValueHistogram : public QWidget {
  Q_OBJECT
public:
  explicit TValueHistogram(QWidget* parent = nullptr);

  void SetSpread(const TValueSpread& spread);
  // The bars' heights as the spread gave them, from the lowest value to the highest.
  const std::vector<double>& Bins() const { return bins_; }

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  // The labels' font: a step smaller than the form's.
  QFont LabelFont() const;

  std::vector<double> bins_;
  QString low_;
  QString high_;
};

}  // namespace kor
