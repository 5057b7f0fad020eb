/*
 * Holds the singleton base's helpers that do not depend on the manager's type.
 */
#include "core/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core {

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns malloc'd memory, so the deleter must be free; on failure the raw name is
  // used.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

engine::Object* ManagerRoot(engine::Engine& engine) {
  if (engine::Object* root = engine.Find("ManagerRoot", true)) return root;
  return engine.CreateObject("ManagerRoot");
}

}  // namespace core
