// The one place where the running client's seams are filled: the services of later layers, the
// hook structs, the HUD's and pages' static sources, the building-check openers and the town's
// request table. Each seam is declared once (app/Seams.h, listed in docs/architecture.md under
// "Seams"), with the feature it waits for when nothing fills it yet; the wiring test holds the
// declaration, the document and this root together.
//
//   app::CompositionRoot root(engine, uiRoot, {&bundles, [] { return stop.load(); }});
//   ... frames ...                               // leaving the scope takes the seams out again
//
// Everything it installs stays installed for its lifetime; a later layer never installs a seam
// lazily on first use.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/AndroidServices.h"
#include "platform/PlatformSdk.h"

namespace engine {
class BundleCache;
class Engine;
class Object;
}  // namespace engine
namespace app {

// What the run owns that the network manager asks about.
struct RunParts {
  // The content cache; the login-server calls wait until its index is read.
  engine::BundleCache* bundles = nullptr;
  // A stop signal; a flood of frames is drained in batches and it ends the frame between them.
  std::function<bool()> stopRequested;
  // The local store's product list.
  std::vector<platform::SdkProduct> storeProducts;
  // What the local platform service says of the application (an update asked for, maintenance).
  std::optional<platform::SdkAppStatus> sdkServiceStatus;
  // What the local device reports (network country, expansion file).
  platform::LocalAndroidServicesOptions device;
};

class CompositionRoot {
 public:
  CompositionRoot(engine::Engine& engine, engine::Object* uiRoot, RunParts run);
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
