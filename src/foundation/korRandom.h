#pragma once
// The random generator: a 32-bit linear congruential generator, seed := seed * 134775813 + 1
// (mod 2^32). Every draw first advances the seed and then uses the new seed. All generated
// values come from the current generation context so that a seeded run repeats.

#include <cstdint>
#include <optional>

#include "foundation/korDateTime.h"

namespace kor {

class TRandomGenerator {
public:
  std::uint32_t Seed() const { return seed_; }
  void SetSeed(std::uint32_t seed) { seed_ = seed; }
  // Seeds from the clock.
  void Randomize();

  // Uniform over [0, n): the high 32 bits of seed * n; 0 for n = 0.
  std::uint32_t Random(std::uint32_t n) {
    Advance();
    return Scale(seed_, n);
  }
  static std::uint32_t Scale(std::uint32_t seed, std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
  }
  // The next seed itself: 32 random bits.
  std::uint32_t Next() {
    Advance();
    return seed_;
  }
  // Uniform over [0, 1): seed * 2^-32.
  double RandomFloat() {
    Advance();
    return static_cast<double>(seed_) * (1.0 / 4294967296.0);
  }

  // How many draws were made since the generator was made.
  std::uint64_t Draws() const { return draws_; }

  static constexpr std::uint32_t Multiplier = 134775813u;
  static constexpr std::uint32_t Increment = 1u;

private:
  void Advance() {
    seed_ = seed_ * Multiplier + Increment;
    ++draws_;
  }
  std::uint32_t seed_ = 0;
  std::uint64_t draws_ = 0;
};

// The seed a number of draws on, in one step: what a draw that far ahead will use, without
// drawing it.
class TSeedJump {
public:
  TSeedJump() = default;
  explicit TSeedJump(std::uint64_t draws);
  std::uint64_t Draws() const { return draws_; }
  std::uint32_t operator()(std::uint32_t seed) const { return seed * multiplier_ + increment_; }

private:
  std::uint64_t draws_ = 0;
  std::uint32_t multiplier_ = 1;
  std::uint32_t increment_ = 0;
};

// What generated values draw from: the random sequence, the GUID stream and "now". A thread
// uses the process's context unless a run gave it one of its own, so that a run or a preview
// in one window never shifts another's sequence or clock.
// The seed changes with every draw, so a context fills cache lines of its own: whatever
// another thread reads or writes next to it would otherwise travel between the cores with
// each value.
struct alignas(64) TGenerationContext {
  TRandomGenerator Random;
  // Set by SeedGUIDs: GUIDs then come from here and repeat; otherwise from the system.
  std::optional<TRandomGenerator> GUIDs;
  // Set by SetFixedNow: what Now() answers.
  std::optional<TDateTime> FixedNow;
};

// This thread's context. Not locked: a context is used by one thread at a time.
TGenerationContext& GenerationContext();

// A context for a run: a copy of this thread's, whose sequences then jump to an unrelated
// place so that the next copy draws other values, not the same ones a draw later. The run's
// values are exactly those this thread would have drawn.
TGenerationContext ForkGenerationContext();

// Makes a context this thread's until the scope ends.
class TGenerationContextScope {
public:
  explicit TGenerationContextScope(TGenerationContext& context);
  ~TGenerationContextScope();
  TGenerationContextScope(const TGenerationContextScope&) = delete;
  TGenerationContextScope& operator=(const TGenerationContextScope&) = delete;

private:
  TGenerationContext* previous_;
};

// The random generator of this thread's context.
inline TRandomGenerator& Rng() { return GenerationContext().Random; }

}  // namespace kor
