/*
 * Tracks where an object appears on the screen, in pixels and as a fraction of the screen size.
 * Start keeps weak handles to the object and a camera under its root, and Update refreshes both
 * positions that DumpText prints.
 */
#include "tutorial/ScreenPositionViewer.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace tutorial {

// Objects under a UI root go through the UI camera with depth 0; others need a camera under their
// own root, or the result is empty.
std::optional<engine::Vec3> ScreenPointOf(engine::Object& object) {
  if (widgets::UIRoot::Find(object)) {
    const engine::Vec2 p = widgets::UICamera::WorldToScreen(object, object.Position());
    return engine::Vec3{p.x, p.y, 0};
  }
  engine::Object* root = object.Root();
  const auto* cam = root ? root->GetComponentInChildren<engine::Camera>() : nullptr;
  if (!cam) return std::nullopt;
  return cam->WorldToScreenPoint(object.Position());
}

void ScreenPositionViewer::Start() {
  tran = GetObject().Weak();
  engine::Object* root = GetObject().Root();
  if (auto* found = root ? root->GetComponentInChildren<engine::Camera>() : nullptr)
    camera = found->WeakAs<engine::Camera>();
}

void ScreenPositionViewer::Update() {
  engine::Object* at = tran.Get();
  // A missing object or camera leaves the last position in place.
  if (!at || (!camera.Get() && !widgets::UIRoot::Find(*at))) return;
  const auto screen = ScreenPointOf(*at);
  if (!screen) return;
  posInScreen = *screen;
  const engine::Screen& size = GetEngine().GetScreen();
  // On a 1920 wide screen, x 960 gives 0.5; a zero size gives 0 instead of dividing by it.
  posInScreenIn1 = {size.Width() > 0 ? screen->x / static_cast<float>(size.Width()) : 0.f,
                    size.Height() > 0 ? screen->y / static_cast<float>(size.Height()) : 0.f, 0.f};
}

std::string ScreenPositionViewer::DumpText() const {
  return "screen=" + std::to_string(static_cast<int>(posInScreen.x)) + "," +
         std::to_string(static_cast<int>(posInScreen.y)) + " " +
         widgets::DumpFixed2(posInScreenIn1.x) + "," + widgets::DumpFixed2(posInScreenIn1.y);
}

void RegisterScreenPositionViewerKind() {
  widgets::ViewTemplates::RegisterComponentType<ScreenPositionViewer>("ScreenPositionViewer");
}

}  // namespace tutorial
