/*
 * Keeps a process-wide registry that maps each singleton's class name to its live instance and
 * owns the instances that GetInstance creates. The base constructor registers an instance and
 * refuses a second one with the same name; the destructor unregisters it. When static objects are
 * destroyed, the registry frees owned instances in reverse order of creation.
 */
#include "foundation/lxSingleton.h"

#include <map>
#include <vector>

#include "foundation/korFormat.h"

namespace kor {
namespace {

struct Registry {
  std::map<std::string, TlxSingleton*, std::less<>> byName;
  std::vector<std::unique_ptr<TlxSingleton>> owned;
  ~Registry() {
    // Last created goes first, so that later singletons may still use earlier ones.
    while (!owned.empty()) owned.pop_back();
  }
};

Registry& TheRegistry() {
  // A function-local static is created on first use, so a singleton registered during another
  // static's construction still finds it.
  static Registry registry;
  return registry;
}

}  // namespace

TlxSingleton::TlxSingleton(std::string className) : className_(std::move(className)) {
  auto& byName = TheRegistry().byName;
  if (byName.count(className_))
    throw ElxSingletonException(Format("Cannot create multiple instances of class \"%s\".", className_));
  byName.emplace(className_, this);
}

TlxSingleton::~TlxSingleton() {
  auto& byName = TheRegistry().byName;
  auto it = byName.find(className_);
  // The entry is erased only when it points at this instance, never at another one registered
  // under the same name.
  if (it != byName.end() && it->second == this) byName.erase(it);
}

namespace singleton_detail {
TlxSingleton* Find(std::string_view className) {
  auto& byName = TheRegistry().byName;
  auto it = byName.find(className);
  return it == byName.end() ? nullptr : it->second;
}

void Own(std::unique_ptr<TlxSingleton> instance) { TheRegistry().owned.push_back(std::move(instance)); }
}  // namespace singleton_detail

}  // namespace kor
