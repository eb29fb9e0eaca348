#pragma once
// The process-wide random generator: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1 (mod 2^32). Every draw first advances the seed and then
// uses the new seed. All generated values come from here so that a seeded run repeats.

#include <cstdint>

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
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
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

private:
  void Advance() { seed_ = seed_ * 134775813u + 1u; }
  std::uint32_t seed_ = 0;
};

// The one generator of the process. Not locked: only the run's worker draws from it.
TRandomGenerator& Rng();

}  // namespace kor
