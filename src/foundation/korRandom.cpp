#include "foundation/korRandom.h"

#include <chrono>

namespace kor {

void TRandomGenerator::Randomize() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
  seed_ = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

TRandomGenerator& Rng() {
  static TRandomGenerator generator = [] {
    TRandomGenerator g;
    g.Randomize();
    return g;
  }();
  return generator;
}

}  // namespace kor
