#include "foundation/korRandom.h"

#include <chrono>

namespace kor {

void TRandomGenerator::Randomize() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
  seed_ = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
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
}  // namespace

TGenerationContext& GenerationContext() { return current ? *current : ProcessContext(); }

TGenerationContext ForkGenerationContext() {
  TGenerationContext& source = GenerationContext();
  TGenerationContext fork = source;
  source.Random.Next();
  if (source.GUIDs) source.GUIDs->Next();
  return fork;
}

TGenerationContextScope::TGenerationContextScope(TGenerationContext& context) : previous_(current) {
  current = &context;
}

TGenerationContextScope::~TGenerationContextScope() { current = previous_; }

}  // namespace kor
