/*
 * Turns a distribution's text form into a kind and one flat vector of parameters, writes it back
 * as text, and draws from it. Parse checks the parameter count against the Shapes table and then
 * each shape's ranges. HistogramOf builds a histogram from sample values instead of text.
 * DrawWhole sends uniform ranges straight to the generator, rank shapes to DrawRank and value
 * shapes to DrawValue, which for histograms deals bins through DrawBin. The draws fill mutable
 * caches on first use (running sums, the deck and its position, Zipf's constants), so a const
 * distribution changes state from one draw to the next.
 */
#include "filler/generation/korDistribution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {

namespace {

// One row per shape: its kind, its name in the text form, its parameter count, and the phrase
// Parse puts in its error message.
struct TShape {
  TDistributionKind Kind;
  const char* Name;
  // How many parameters; -1: one or more.
  int Count;
  const char* Takes;
};

// The rows follow the enum's order, dsUniform first and dsHistogram last, because ShapeOf indexes
// this array by kind; a new kind must go in at its enum position.
constexpr std::array<TShape, 8> Shapes = {{
    {dsUniform, "uniform", 0, "no parameters"},
    {dsNormal, "normal", 2, "a mean and a standard deviation, e.g. normal(50, 10)"},
    {dsLogNormal, "lognormal", 2, "a median and a sigma, e.g. lognormal(50, 1.2)"},
    {dsExponential, "exponential", 1, "a mean, e.g. exponential(30)"},
    {dsZipf, "zipf", 1, "an exponent, e.g. zipf(1.1)"},
    {dsWeighted, "weighted", -1, "a weight per entry, e.g. weighted(70, 20, 10)"},
    {dsPoisson, "poisson", 1, "a mean, e.g. poisson(3)"},
    {dsHistogram, "histogram", -1,
     "rising bin edges, a colon and a weight per bin, e.g. histogram(0, 10, 100: 30, 70)"},
}};

// Splits a comma-separated list. Blank text gives no numbers. Any part that does not read as a
// finite number raises an error that quotes both that part and the whole distribution text.
std::vector<double> ParseNumbers(const std::string& text, const std::string& whole) {
  std::vector<double> numbers;
  if (Trim(text).empty()) return numbers;
  for (const std::string& part : SplitString(text, ',')) {
    double value = 0;
    if (!TryStrToFloat(Trim(part), value) || !std::isfinite(value))
      throw EConvertError(Format("\"%s\": \"%s\" is not a number.", whole, Trim(part)));
    numbers.push_back(value);
  }
  return numbers;
}

// True only when no weight is negative and at least one is above 0, so an empty list gives false.
bool Weights(const std::vector<double>& weights) {
  return std::ranges::all_of(weights, [](double w) { return w >= 0; }) &&
         std::ranges::any_of(weights, [](double w) { return w > 0; });
}

// Indexes the table directly, so the kind must be one of the eight listed.
const TShape& ShapeOf(TDistributionKind kind) {
  return Shapes[kind];
}

// A standard normal draw (Box-Muller) from two uniform draws.
double StandardNormal() {
  const double u1 = 1.0 - Rng().RandomFloat();  // (0, 1]: its logarithm is finite
  const double u2 = Rng().RandomFloat();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

// log(1 + x) / x and (e^x - 1) / x, also near 0.
double Helper1(double x) {
  // From 1e-8 in magnitude down to 0 the series 1 - x/2 + x²/3 - x³/4 replaces the quotient, which
  // would be 0/0 at x = 0.
  return std::fabs(x) > 1e-8 ? std::log1p(x) / x : 1 - x * (0.5 - x * (1.0 / 3 - 0.25 * x));
}
// Knuth's product of uniforms for small means; a rounded normal draw for large ones.
double DrawPoisson(double mean) {
  // Above a mean of 30 the loop below would need many uniforms, so a normal draw with the same
  // mean and variance is rounded and held at 0 or more.
  if (mean > 30) return std::max(0.0, std::round(mean + std::sqrt(mean) * StandardNormal()));
  // Multiplies uniforms until the product drops to e^-mean or below; the number of extra factors
  // is the draw. With mean 3 the limit is about 0.0498.
  const double limit = std::exp(-mean);
  double product = Rng().RandomFloat();
  int k = 0;
  while (product > limit) {
    ++k;
    product *= Rng().RandomFloat();
  }
  return k;
}

double Helper2(double x) {
  // Near 0 it uses the series 1 + x/2 + x²/6 + x³/24 in place of the quotient.
  return std::fabs(x) > 1e-8 ? std::expm1(x) / x : 1 + x * 0.5 * (1 + x * (1.0 / 3) * (1 + 0.25 * x));
}

}  // namespace

// Reads the name before "(" (the whole text when there is none), case-insensitively, then the
// numbers inside the parentheses, with a histogram's weights after a colon.
TDistribution TDistribution::Parse(std::string_view text) {
  const std::string trimmed = Trim(std::string(text));
  TDistribution result;
  // Empty text keeps the default kind, uniform.
  if (trimmed.empty()) return result;
  const std::size_t open = trimmed.find('(');
  const std::string name = LowerCase(Trim(trimmed.substr(0, open)));
  const TShape* shape = nullptr;
  for (const TShape& each : Shapes)
    if (name == each.Name) shape = &each;
  if (!shape)
    throw EConvertError(Format(
        "\"%s\" is no distribution: uniform, normal, lognormal, exponential, poisson, histogram, zipf or weighted.",
        trimmed));
  result.kind_ = shape->Kind;
  std::size_t edges = 0;
  // Without parentheses there are no parameters, so only uniform passes the count check below;
  // "normal" alone is refused.
  if (open != std::string::npos) {
    if (trimmed.back() != ')') throw EConvertError(Format("\"%s\": the parameters end with \")\".", trimmed));
    // Takes the text between "(" and the final ")".
    const std::string inner = trimmed.substr(open + 1, trimmed.size() - open - 2);
    const std::size_t colon = inner.find(':');
    if (colon != std::string::npos && result.kind_ != dsHistogram)
      throw EConvertError(Format("\"%s\": only a histogram takes a colon.", trimmed));
    // With no colon, substr(0, npos) takes all of inner.
    result.parameters_ = ParseNumbers(inner.substr(0, colon), trimmed);
    edges = result.parameters_.size();
    if (colon != std::string::npos) {
      const std::vector<double> weights = ParseNumbers(inner.substr(colon + 1), trimmed);
      result.parameters_.insert(result.parameters_.end(), weights.begin(), weights.end());
      // A histogram needs at least two edges and one edge more than it has weights; otherwise
      // edges becomes 0, which the count check refuses. "histogram(0, 10, 100: 30, 70)" gives 3
      // edges and 2 weights, stored as [0, 10, 100, 30, 70].
      if (edges < 2 || weights.size() + 1 != edges) edges = 0;
    } else if (result.kind_ == dsHistogram) {
      // A histogram without a colon has no weights, so it is refused too.
      edges = 0;
    }
  }
  const auto count = static_cast<int>(result.parameters_.size());
  // Fixed-count shapes need exactly their count. Shapes marked -1 need at least one number, and a
  // histogram also needs valid edges.
  if (shape->Count >= 0 ? count != shape->Count : count == 0 || (result.kind_ == dsHistogram && edges == 0))
    throw EConvertError(Format("\"%s\": %s takes %s.", trimmed, shape->Name, shape->Takes));
  const std::vector<double>& p = result.parameters_;
  const char* wrong = nullptr;
  switch (result.kind_) {
    case dsNormal:
      wrong = p[1] > 0 ? nullptr : "the standard deviation is above 0";
      break;
    case dsLogNormal:
      wrong = p[0] > 0 && p[1] > 0 ? nullptr : "the median and sigma are above 0";
      break;
    case dsExponential:
      // A negative mean is allowed: DrawValue then measures the spread down from the upper bound.
      wrong = p[0] != 0 ? nullptr : "the mean is not 0";
      break;
    case dsZipf:
      wrong = p[0] > 0 ? nullptr : "the exponent is above 0";
      break;
    case dsWeighted:
      wrong = Weights(p) ? nullptr : "the weights are 0 or more, and one is above 0";
      break;
    case dsPoisson:
      wrong = p[0] > 0 ? nullptr : "the mean is above 0";
      break;
    case dsHistogram: {
      const std::vector<double> weights(p.begin() + static_cast<std::ptrdiff_t>(edges), p.end());
      // less_equal makes is_sorted accept only strictly rising edges, so "histogram(0, 10, 10: 1,
      // 1)" is refused.
      wrong = !std::ranges::is_sorted(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(edges), std::less_equal<>())
                  ? "the bin edges rise"
              : !Weights(weights) ? "the weights are 0 or more, and one is above 0"
                                  : nullptr;
      break;
    }
    default:
      break;
  }
  if (wrong) throw EConvertError(Format("\"%s\": %s.", trimmed, wrong));
  return result;
}

// Writes the parameters back separated by ", ", with ": " before a histogram's first weight.
std::string TDistribution::Text() const {
  if (IsUniform()) return {};
  std::string text = ShapeOf(kind_).Name;
  text += '(';
  // A histogram's weights follow its edges after a colon.
  const std::size_t colon = kind_ == dsHistogram ? HistogramBins() + 1 : parameters_.size();
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    text += (i == 0 ? "" : i == colon ? ": " : ", ") + FloatToStr(parameters_[i]);
  return text + ')';
}

std::string TDistribution::Unsuitable(std::uint64_t count, bool ranks, bool values) const {
  if (IsUniform()) return {};
  // A rank shape fits only a field that takes ranks, and a value shape only one that takes values;
  // a field taking both accepts either.
  if (!(DrawsRanks() ? ranks : values))
    return Format("%s draws %s; this field takes %s", Text(), DrawsRanks() ? "ranks" : "values",
                  ranks ? "zipf or weighted" : "normal, lognormal, exponential, poisson or histogram");
  // Checked only once the number of entries is known (count above 0).
  if (kind_ == dsWeighted && count > 0 && parameters_.size() != count)
    return Format("%s gives %d weights for %d values", Text(), static_cast<std::int64_t>(parameters_.size()),
                  static_cast<std::int64_t>(count));
  return {};
}

// Draws up to 100 times and keeps the first draw inside [low, high]; after that, the last draw is
// clamped.
double TDistribution::DrawValue(double low, double high) const {
  if (low > high) std::swap(low, high);
  double value = low;
  for (int attempt = 0; attempt < 100; ++attempt) {
    switch (kind_) {
      case dsNormal:
        value = parameters_[0] + parameters_[1] * StandardNormal();
        break;
      case dsLogNormal:
        value = parameters_[0] * std::exp(parameters_[1] * StandardNormal());
        break;
      case dsExponential: {
        const double spread = -std::log(1.0 - Rng().RandomFloat());
        // 1 - RandomFloat lies in (0, 1], so its logarithm is finite. A positive mean spreads
        // upward from low; a negative mean times the positive spread goes downward from high.
        value = parameters_[0] > 0 ? low + parameters_[0] * spread : high + parameters_[0] * spread;
        break;
      }
      case dsPoisson:
        value = DrawPoisson(parameters_[0]);
        break;
      case dsHistogram: {
        const std::size_t b = DrawBin();
        // Picks a bin, then a value spread evenly between that bin's two edges, which are
        // parameters b and b + 1.
        value = parameters_[b] + Rng().RandomFloat() * (parameters_[b + 1] - parameters_[b]);
        break;
      }
      default:
        // Uniform and the rank shapes draw evenly over the range here.
        value = low + Rng().RandomFloat() * (high - low);
        break;
    }
    if (value >= low && value <= high) return value;
  }
  return std::clamp(value, low, high);
}

// Computes the rejection-inversion constants for this count and records the count, so that
// DrawRank computes them again only when the count changes.
void TDistribution::PrepareZipf(std::uint64_t count) const {
  zipfCount_ = count;
  zipfIntegralX1_ = ZipfHIntegral(1.5) - 1;
  zipfIntegralCount_ = ZipfHIntegral(static_cast<double>(count) + 0.5);
  zipfS_ = 2 - ZipfHIntegralInverse(ZipfHIntegral(2.5) - ZipfH(2));
}

// x to the power of minus the exponent.
double TDistribution::ZipfH(double x) const {
  return std::exp(-parameters_[0] * std::log(x));
}

double TDistribution::ZipfHIntegral(double x) const {
  const double logX = std::log(x);
  // Gives (x^(1-q) - 1) / (1 - q) for exponent q, written through Helper2 so that q = 1 gives log
  // x without dividing by 0.
  return Helper2((1 - parameters_[0]) * logX) * logX;
}

double TDistribution::ZipfHIntegralInverse(double x) const {
  // Inverts ZipfHIntegral through Helper1; the clamp keeps log1p's argument at -1 or above.
  const double t = std::max(-1.0, x * (1 - parameters_[0]));
  return std::exp(Helper1(t) * x);
}

// Built on the first call and kept after that. weighted(70, 20, 10) gives [70, 90, 100]; a
// histogram's sums start at its first weight.
const std::vector<double>& TDistribution::Cumulative() const {
  if (cumulative_.empty()) {
    double sum = 0;
    for (std::size_t i = kind_ == dsHistogram ? HistogramBins() + 1 : 0; i < parameters_.size(); ++i)
      cumulative_.push_back(sum += parameters_[i]);
  }
  return cumulative_;
}

std::size_t TDistribution::DrawBin() const {
  const std::vector<double>& sums = Cumulative();
  if (deck_.empty()) {
    // Whole weights, not too many of them in all: a deck with a card per unit of weight.
    const std::size_t bins = HistogramBins();
    // A deck is used only when every weight is whole and their sum is at most MaxDeck (2^22
    // cards).
    const bool whole =
        sums.back() <= MaxDeck && std::all_of(parameters_.begin() + static_cast<std::ptrdiff_t>(bins + 1),
                                              parameters_.end(), [](double w) { return w == std::floor(w); });
    for (std::size_t b = 0; whole && b < bins; ++b)
      deck_.insert(deck_.end(), static_cast<std::size_t>(parameters_[bins + 1 + b]), static_cast<std::uint32_t>(b));
    // A single NoDeck card marks fractional weights; no bin index can equal it.
    if (!whole) deck_.push_back(NoDeck);
    dealt_ = 0;
  }
  if (deck_.front() != NoDeck || deck_.size() > 1) {
    // Dealt without putting back, shuffled as it goes; a new round once all are dealt.
    if (dealt_ == deck_.size()) dealt_ = 0;
    // Picks a card from the part not yet dealt and swaps it into position dealt_, so each round of
    // sum draws deals every bin exactly its weight's number of times.
    const std::size_t pick = dealt_ + static_cast<std::size_t>(Rng().Random(deck_.size() - dealt_));
    std::swap(deck_[dealt_], deck_[pick]);
    return deck_[dealt_++];
  }
  // Finds the first running sum above a uniform share of the total; min keeps the index in range
  // should the product reach the total.
  const auto bin = static_cast<std::size_t>(
      std::upper_bound(sums.begin(), sums.end(), Rng().RandomFloat() * sums.back()) - sums.begin());
  return std::min(bin, sums.size() - 1);
}

std::int64_t TDistribution::DrawWhole(std::int64_t low, std::int64_t high) const {
  // A range of one value, or a reversed range, gives low.
  if (high <= low) return low;
  // Adds 1 so that high itself can be drawn.
  if (IsUniform()) return low + static_cast<std::int64_t>(Rng().Random(static_cast<std::uint64_t>(high - low) + 1));
  if (DrawsRanks()) return low + static_cast<std::int64_t>(DrawRank(static_cast<std::uint64_t>(high - low) + 1));
  // Widening by half a unit on each side gives the end values the same share as inner ones: [1, 3]
  // draws in [0.5, 3.5] before rounding.
  const double drawn = DrawValue(static_cast<double>(low) - 0.5, static_cast<double>(high) + 0.5);
  return std::clamp(static_cast<std::int64_t>(std::llround(drawn)), low, high);
}

TDistribution TDistribution::HistogramOf(const std::vector<double>& sorted, double unit, int bins) {
  TDistribution result;
  // No sample leaves the default uniform.
  if (sorted.empty()) return result;
  result.kind_ = dsHistogram;
  std::vector<double> edges, weights;
  // Few values: a bin around each, so each keeps its share.
  std::vector<std::pair<double, double>> counts;
  // Counts the copies of each distinct value, stopping once bins distinct values are collected.
  for (double value : sorted) {
    if (counts.empty() || counts.back().first != value) {
      if (static_cast<int>(counts.size()) == bins) break;
      counts.emplace_back(value, 0);
    }
    ++counts.back().second;
  }
  // The per-value path needs every distinct value collected, unit above 0 and neighbours at least
  // a unit apart. With unit 1 and values 1, 1, 2, 5 it gives edges [0.5, 1.5, 2.5, 4.5, 5.5] and
  // weights [2, 1, 0, 1], where the 0 fills the gap.
  if (counts.back().first == sorted.back() && unit > 0 &&
      std::ranges::adjacent_find(counts, [unit](const auto& a, const auto& b) { return b.first - a.first < unit; }) ==
          counts.end()) {
    for (const auto& [value, count] : counts) {
      if (edges.empty() || edges.back() < value - unit / 2) {
        if (!edges.empty()) weights.push_back(0);
        edges.push_back(value - unit / 2);
      }
      edges.push_back(value + unit / 2);
      weights.push_back(count);
    }
  } else {
    // Many: a bin closes once it holds its share of the values, or once the next value lies a
    // quarter further from the lowest than the bin's start does, so that a long tail keeps its
    // mass and its mean. A bin reaches up to the next value; for whole values, a gap wider than
    // the bin's own values becomes a bin of no weight.
    const std::size_t size = sorted.size();
    // begin, the lowest value of the current bin, is one half-unit above its start edge.
    const double low = sorted.front(), half = unit > 0 ? unit / 2 : 0;
    const double narrowest = unit > 0 ? unit : (sorted.back() - low) / (4.0 * bins);
    const double share = static_cast<double>(size) / bins;
    edges.push_back(low - half);
    std::size_t start = 0;
    for (std::size_t i = 0; i < size;) {
      // next is the index just past every copy of sorted[i].
      const auto next =
          static_cast<std::size_t>(std::upper_bound(sorted.begin(), sorted.end(), sorted[i]) - sorted.begin());
      const double begin = edges.back() + half;
      const bool last = next == size;
      // The bin keeps growing while it holds fewer than its share and the next value lies within
      // the wider of narrowest and a quarter of the bin's distance from low.
      if (!last && static_cast<double>(next - start) < share &&
          sorted[next] - begin <= std::max(narrowest, (begin - low) / 4)) {
        i = next;
        continue;
      }
      // The last bin ends half a unit past the highest value, or for continuous values a tiny
      // width past it, so the highest value falls inside the bin rather than on its end edge.
      double end = last ? sorted.back() + (unit > 0 ? half : std::max(std::fabs(sorted.back()) * 1e-9, 1e-9))
                        : sorted[next] - half;
      // A gap wider than the bin's own values (and than a unit) is a bin of no weight.
      const double gap = last ? 0 : sorted[next] - sorted[next - 1];
      const bool empty = unit > 0 && gap > 1.5 * unit && gap > sorted[next - 1] - begin;
      if (empty) end = sorted[next - 1] + half;
      edges.push_back(end);
      // The weight is the number of sample values the bin covers.
      weights.push_back(static_cast<double>(next - start));
      if (empty) {
        edges.push_back(sorted[next] - half);
        weights.push_back(0);
      }
      start = i = next;
    }
  }
  result.parameters_ = std::move(edges);
  result.parameters_.insert(result.parameters_.end(), weights.begin(), weights.end());
  return result;
}

std::uint64_t TDistribution::DrawRank(std::uint64_t count) const {
  // With one entry or none, rank 0 is the only answer.
  if (count <= 1) return 0;
  if (kind_ == dsWeighted) {
    Cumulative();
    const double r = Rng().RandomFloat() * cumulative_.back();
    const auto rank =
        static_cast<std::uint64_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), r) - cumulative_.begin());
    // min keeps the rank below count when there are more weights than entries.
    return std::min(rank, count - 1);
  }
  KOR_ASSERT(kind_ == dsZipf, "TDistribution.DrawRank: not a shape of ranks");
  if (zipfCount_ != count) PrepareZipf(count);
  for (;;) {
    // Draws u between the bounds set by PrepareZipf, maps it back through the inverse integral,
    // and rounds to the nearest rank from 1 to count. The quick test on k - x or the bound test
    // accepts; otherwise it draws again. One is taken from the result because ranks count from 0.
    const double u = zipfIntegralCount_ + Rng().RandomFloat() * (zipfIntegralX1_ - zipfIntegralCount_);
    const double x = ZipfHIntegralInverse(u);
    const double k = std::clamp(std::floor(x + 0.5), 1.0, static_cast<double>(count));
    if (k - x <= zipfS_ || u >= ZipfHIntegral(k + 0.5) - ZipfH(k)) return static_cast<std::uint64_t>(k) - 1;
  }
}

}  // namespace kor
