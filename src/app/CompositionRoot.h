// The one place where the running client's seams are filled: the services of later layers, the
// hook structs, the HUD's and pages' static sources, the building-check openers and the town's
// request table. Each seam is declared once (app/Seams.h, listed in docs/architecture.md under
// "Seams"), with the feature it waits for when nothing fills it yet; the wiring test holds the
// declaration, the document and this root together.
//
//   app::CompositionRoot root(engine, uiRoot);   // once the engine and the UI root exist
//   ... frames ...                               // leaving the scope takes the seams out again
//
// Everything it installs stays installed for its lifetime; a later layer never installs a seam
// lazily on first use.
#pragma once

#include <memory>

namespace engine {
class Engine;
class Object;
}  // namespace engine
namespace platform {
class LocalAndroidServices;
}

namespace app {

class CompositionRoot {
 public:
  CompositionRoot(engine::Engine& engine, engine::Object* uiRoot);
  ~CompositionRoot();
  CompositionRoot(const CompositionRoot&) = delete;
  CompositionRoot& operator=(const CompositionRoot&) = delete;

  // The device services the start-up hands to the game starter.
  platform::LocalAndroidServices& Device();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace app
