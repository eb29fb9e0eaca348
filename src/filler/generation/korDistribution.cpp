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

struct TShape {
  TDistributionKind Kind;
  const char* Name;
  // How many parameters; -1: one or more.
  int Count;
  const char* Takes;
};

constexpr std::array<TShape, 6> Shapes = {{
    {dsUniform, "uniform", 0, "no parameters"},
    {dsNormal, "normal", 2, "a mean and a standard deviation, e.g. normal(50, 10)"},
    {dsLogNormal, "lognormal", 2, "a median and a sigma, e.g. lognormal(50, 1.2)"},
    {dsExponential, "exponential", 1, "a mean, e.g. exponential(30)"},
    {dsZipf, "zipf", 1, "an exponent, e.g. zipf(1.1)"},
    {dsWeighted, "weighted", -1, "a weight per entry, e.g. weighted(70, 20, 10)"},
}};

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
  return std::fabs(x) > 1e-8 ? std::log1p(x) / x : 1 - x * (0.5 - x * (1.0 / 3 - 0.25 * x));
}
double Helper2(double x) {
  return std::fabs(x) > 1e-8 ? std::expm1(x) / x : 1 + x * 0.5 * (1 + x * (1.0 / 3) * (1 + 0.25 * x));
}

}  // namespace

TDistribution TDistribution::Parse(std::string_view text) {
  const std::string trimmed = Trim(std::string(text));
  TDistribution result;
  if (trimmed.empty()) return result;
  const std::size_t open = trimmed.find('(');
  const std::string name = LowerCase(Trim(trimmed.substr(0, open)));
  const TShape* shape = nullptr;
  for (const TShape& each : Shapes)
    if (name == each.Name) shape = &each;
  if (!shape)
    throw EConvertError(
        Format("\"%s\" is no distribution: uniform, normal, lognormal, exponential, zipf or weighted.", trimmed));
  result.kind_ = shape->Kind;
  if (open != std::string::npos) {
    if (trimmed.back() != ')') throw EConvertError(Format("\"%s\": the parameters end with \")\".", trimmed));
    const std::string inner = trimmed.substr(open + 1, trimmed.size() - open - 2);
    if (!Trim(inner).empty())
      for (const std::string& part : SplitString(inner, ',')) {
        double value = 0;
        if (!TryStrToFloat(Trim(part), value) || !std::isfinite(value))
          throw EConvertError(Format("\"%s\": \"%s\" is not a number.", trimmed, Trim(part)));
        result.parameters_.push_back(value);
      }
  }
  const auto count = static_cast<int>(result.parameters_.size());
  if (shape->Count >= 0 ? count != shape->Count : count == 0)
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
      wrong = p[0] != 0 ? nullptr : "the mean is not 0";
      break;
    case dsZipf:
      wrong = p[0] > 0 ? nullptr : "the exponent is above 0";
      break;
    case dsWeighted:
      wrong = std::ranges::all_of(p, [](double w) { return w >= 0; }) &&
                      std::ranges::any_of(p, [](double w) { return w > 0; })
                  ? nullptr
                  : "the weights are 0 or more, and one is above 0";
      break;
    default:
      break;
  }
  if (wrong) throw EConvertError(Format("\"%s\": %s.", trimmed, wrong));
  return result;
}

std::string TDistribution::Text() const {
  if (IsUniform()) return {};
  std::string text = ShapeOf(kind_).Name;
  text += '(';
  for (std::size_t i = 0; i < parameters_.size(); ++i) text += (i > 0 ? ", " : "") + FloatToStr(parameters_[i]);
  return text + ')';
}

std::string TDistribution::Unsuitable(std::uint64_t count, bool ranks, bool values) const {
  if (IsUniform()) return {};
  if (!(DrawsRanks() ? ranks : values))
    return Format("%s draws %s; this field takes %s", Text(), DrawsRanks() ? "ranks" : "values",
                  ranks ? "zipf or weighted" : "normal, lognormal or exponential");
  if (kind_ == dsWeighted && count > 0 && parameters_.size() != count)
    return Format("%s gives %d weights for %d values", Text(), static_cast<std::int64_t>(parameters_.size()),
                  static_cast<std::int64_t>(count));
  return {};
}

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
        value = parameters_[0] > 0 ? low + parameters_[0] * spread : high + parameters_[0] * spread;
        break;
      }
      default:
        value = low + Rng().RandomFloat() * (high - low);
        break;
    }
    if (value >= low && value <= high) return value;
  }
  return std::clamp(value, low, high);
}

void TDistribution::PrepareZipf(std::uint64_t count) const {
  zipfCount_ = count;
  zipfIntegralX1_ = ZipfHIntegral(1.5) - 1;
  zipfIntegralCount_ = ZipfHIntegral(static_cast<double>(count) + 0.5);
  zipfS_ = 2 - ZipfHIntegralInverse(ZipfHIntegral(2.5) - ZipfH(2));
}

double TDistribution::ZipfH(double x) const {
  return std::exp(-parameters_[0] * std::log(x));
}

double TDistribution::ZipfHIntegral(double x) const {
  const double logX = std::log(x);
  return Helper2((1 - parameters_[0]) * logX) * logX;
}

double TDistribution::ZipfHIntegralInverse(double x) const {
  const double t = std::max(-1.0, x * (1 - parameters_[0]));
  return std::exp(Helper1(t) * x);
}

std::uint64_t TDistribution::DrawRank(std::uint64_t count) const {
  if (count <= 1) return 0;
  if (kind_ == dsWeighted) {
    if (cumulative_.size() != parameters_.size()) {
      cumulative_.clear();
      double sum = 0;
      for (double weight : parameters_) cumulative_.push_back(sum += weight);
    }
    const double r = Rng().RandomFloat() * cumulative_.back();
    const auto rank =
        static_cast<std::uint64_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), r) - cumulative_.begin());
    return std::min(rank, count - 1);
  }
  KOR_ASSERT(kind_ == dsZipf, "TDistribution.DrawRank: not a shape of ranks");
  if (zipfCount_ != count) PrepareZipf(count);
  for (;;) {
    const double u = zipfIntegralCount_ + Rng().RandomFloat() * (zipfIntegralX1_ - zipfIntegralCount_);
    const double x = ZipfHIntegralInverse(u);
    const double k = std::clamp(std::floor(x + 0.5), 1.0, static_cast<double>(count));
    if (k - x <= zipfS_ || u >= ZipfHIntegral(k + 0.5) - ZipfH(k)) return static_cast<std::uint64_t>(k) - 1;
  }
}

}  // namespace kor
