// A designers' aid: an object's place on the screen, in pixels and as a share of the screen,
// kept up to date every frame so a layout can be checked where a tutorial points.
//
//   "components": [{"type": "ScreenPositionViewer"}]   // the dump shows "screen=640,360 0.50,0.50"
//
// Nothing reads the values but the dump; without a camera under its root it stays at zero.
#pragma once

#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "widgets/ScreenDump.h"

namespace tutorial {

// Where an object shows on the screen, in pixels from the lower left: through the interface's
// mapping for a control under a UI root, else through the first camera under its root; none
// without either.
std::optional<engine::Vec3> ScreenPointOf(engine::Object& object);

class ScreenPositionViewer : public engine::Clonable<ScreenPositionViewer>,
                             public widgets::DumpDetail {
 public:
  engine::Vec3 posInScreen;
  engine::Vec3 posInScreenIn1;
  engine::WeakHandle<engine::Camera> camera;
  engine::WeakHandle<engine::Object> tran;

  std::string DumpText() const override;

 protected:
  void Start() override;
  void Update() override;
};

void RegisterScreenPositionViewerKind();

}  // namespace tutorial
