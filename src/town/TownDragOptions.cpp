/*
 * Registers a callback that builds the town's parameter list whenever the panel asks for it. The
 * callback finds the camera through the current town view, and each entry gets a getter and a
 * setter around one camera field.
 */
#include "town/TownDragOptions.h"

#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "ui/DragTest.h"

namespace town {

void RegisterTownDragOptions() {
  ui::DragTest::SetParamSource(ui::DragTest::Panel::Town, [] {
    std::vector<ui::DragTest::Param> params;
    MyTownUI* view = MyTownUI::Current();
    auto* cam = view ? view->GetObject().GetComponentInChildren<ZoomDragCamera>(true) : nullptr;
    if (!cam) return params;
    // The panel may outlive the camera: each access looks it up again.
    auto weak = cam->WeakAs<ZoomDragCamera>();
    using Field = float& (*)(ZoomDragCamera&);
    // The field lambdas capture nothing, so they convert to plain function pointers that both
    // closures can copy. Once the camera is gone, the getter gives 0 and the setter drops the
    // value.
    auto add = [&](const char* input, Field field) {
      params.push_back({input, [weak, field] { return weak.Get() ? field(*weak.Get()) : 0.f; },
                        [weak, field](float v) {
                          if (auto* c = weak.Get()) field(*c) = v;
                        }});
    };
    add("scaleXTown", [](ZoomDragCamera& c) -> float& { return c.scale.x; });
    add("scaleYTown", [](ZoomDragCamera& c) -> float& { return c.scale.y; });
    add("mometumAmounTownt", [](ZoomDragCamera& c) -> float& { return c.momentumAmount; });
    add("strengthTown", [](ZoomDragCamera& c) -> float& { return c.strength; });
    add("zoomMinTown", [](ZoomDragCamera& c) -> float& { return c.ZoomMin; });
    add("zoomMaxTown", [](ZoomDragCamera& c) -> float& { return c.ZoomMax; });
    add("zoomSpeedTown", [](ZoomDragCamera& c) -> float& { return c.ZoomSpeed; });
    return params;
  });
}

}  // namespace town
