#include "foundation/korRandom.h"

#include <chrono>

namespace kor {

void TRandomGenerator::Randomize() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
  seed_ = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

TSeedJump::TSeedJump(std::uint64_t draws) : draws_(draws) {
  // A step of 2^k draws is the one-draw step squared k times; the jump composes the steps
  // of the count's bits.
  std::uint32_t stepMultiplier = TRandomGenerator::Multiplier;
  std::uint32_t stepIncrement = TRandomGenerator::Increment;
  for (; draws != 0; draws >>= 1) {
    if (draws & 1) {
      multiplier_ *= stepMultiplier;
      increment_ = increment_ * stepMultiplier + stepIncrement;
    }
    stepIncrement = stepIncrement * stepMultiplier + stepIncrement;
    stepMultiplier *= stepMultiplier;
  }
}

namespace {
TGenerationContext& ProcessContext() {
  static TGenerationContext context = [] {
    TGenerationContext c;
    c.Random.Randomize();
    return c;
  }();
  return context;
}

thread_local TGenerationContext* current = nullptr;

// A seed far from the given one on the generator's cycle. One step on would start the next
// run one draw behind this one: its keys would be this run's keys again, shifted by a row.
std::uint32_t Scatter(std::uint32_t seed) {
  seed ^= seed >> 16;
  seed *= 0x85ebca6bu;
  seed ^= seed >> 13;
  seed *= 0xc2b2ae35u;
  seed ^= seed >> 16;
  return seed;
}

void MoveAway(TRandomGenerator& random) { random.SetSeed(Scatter(random.Next())); }
}  // namespace

TGenerationContext& GenerationContext() { return current ? *current : ProcessContext(); }

TGenerationContext ForkGenerationContext() {
  TGenerationContext& source = GenerationContext();
  TGenerationContext fork = source;
  MoveAway(source.Random);
  if (source.GUIDs) MoveAway(*source.GUIDs);
  return fork;
}

TGenerationContextScope::TGenerationContextScope(TGenerationContext& context) : previous_(current) {
  current = &context;
}

TGenerationContextScope::~TGenerationContextScope() { current = previous_; }

}  // namespace kor
