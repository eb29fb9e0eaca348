#pragma once
// How random values spread: evenly (the default), or in one of the shapes real data has. A
// shape is written as text, "lognormal(50, 1.2)", in the project document and the editor.
//
// Values: normal(mean, standard deviation) and lognormal(median, sigma) in the field's own
// units; exponential(mean) measured from the lower bound, or from the upper one when the mean
// is negative; poisson(mean), whole numbers; histogram(e0, e1, ..., en: w1, ..., wn), bins
// [e0, e1), [e1, e2), ... with their weights, even within a bin; whole weights are dealt as a
// deck of cards, so every round of draws as many as the weights' sum holds each bin exactly
// as often as its weight (a learned histogram of children per parent keeps its long tail). Ranks (list entries,
// parents, whole steps of a range): zipf(exponent), the first most often; weighted(w1, w2, ...), one weight per entry.
// Dates count in days after the range's first day. A drawn value outside the range is drawn again, and after 100 tries
// it is clamped to the range.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kor {

enum TDistributionKind : std::uint8_t {
  dsUniform,
  dsNormal,
  dsLogNormal,
  dsExponential,
  dsZipf,
  dsWeighted,
  dsPoisson,
  dsHistogram
};

class TDistribution {
public:
  TDistribution() = default;
  // The text form; empty or "uniform" is uniform. Raises EConvertError saying what is wrong.
  static TDistribution Parse(std::string_view text);
  // The text form Parse reads; empty for uniform.
  std::string Text() const;

  TDistributionKind Kind() const { return kind_; }
  bool IsUniform() const { return kind_ == dsUniform; }
  // Zipf and weighted draw ranks; the others draw values.
  bool DrawsRanks() const { return kind_ == dsZipf || kind_ == dsWeighted; }
  const std::vector<double>& Parameters() const { return parameters_; }

  // A value of [low, high] for the value shapes.
  double DrawValue(double low, double high) const;
  // A whole number of [low, high]: a rank counted from low, or the nearest to a drawn value.
  std::int64_t DrawWhole(std::int64_t low, std::int64_t high) const;
  // A histogram's bin edges and weights, from a sample's sorted values: a bin of width `unit`
  // around each value when there are at most `bins` of them, else bins of about 1/bins of the
  // values, narrower where values lie far apart. Whole values (unit > 0) sit in the middle of
  // their bins.
  static TDistribution HistogramOf(const std::vector<double>& sorted, double unit, int bins);
  // A rank of [0, count) for the rank shapes; rank 0 is the first entry.
  std::uint64_t DrawRank(std::uint64_t count) const;
  // Why the shape cannot serve a field that takes ranks (of count, 0: not known yet), values
  // or both; empty when it can.
  std::string Unsuitable(std::uint64_t count, bool ranks, bool values) const;

  bool operator==(const TDistribution& other) const { return kind_ == other.kind_ && parameters_ == other.parameters_; }

private:
  // Zipf by rejection-inversion (Hörmann and Derflinger): constant time for any count.
  void PrepareZipf(std::uint64_t count) const;
  // The running sums of the weights (of weighted, or of a histogram's bins).
  const std::vector<double>& Cumulative() const;
  std::size_t HistogramBins() const { return parameters_.size() / 2; }
  // A histogram's bin: dealt from the deck, or drawn by weight when the weights are not whole.
  std::size_t DrawBin() const;
  static constexpr double MaxDeck = 1 << 22;
  static constexpr std::uint32_t NoDeck = ~0U;
  double ZipfH(double x) const;
  double ZipfHIntegral(double x) const;
  double ZipfHIntegralInverse(double x) const;

  TDistributionKind kind_ = dsUniform;
  std::vector<double> parameters_;
  // Set on the first draw of a count: the weights' running sums, Zipf's constants.
  mutable std::vector<double> cumulative_;
  // A histogram's bins, a card per unit of weight; dealt_ of them are dealt this round. Only
  // NoDeck: the weights are not whole.
  mutable std::vector<std::uint32_t> deck_;
  mutable std::size_t dealt_ = 0;
  mutable std::uint64_t zipfCount_ = 0;
  mutable double zipfIntegralX1_ = 0;
  mutable double zipfIntegralCount_ = 0;
  mutable double zipfS_ = 0;
};

}  // namespace kor
