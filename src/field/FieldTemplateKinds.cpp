// The template kinds of the world map view: the values its template sets on the camera parts.
#include <nlohmann/json.hpp>

#include "field/DraggableObject.h"
#include "field/FieldCamera.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/Tile.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace {

using nlohmann::json;
using widgets::TemplateContext;
using V = widgets::TemplateValues;

// Goes through the three-part reader: the default is widened with z = 0 and the z that comes back
// is dropped, so a template may give these values in the same form as a position.
engine::Vec2 Vec2Of(const json& j, const char* key, engine::Vec2 def) {
  const engine::Vec3 v = V::Vector3(j, key, {def.x, def.y, 0});
  return {v.x, v.y};
}

// T cannot be worked out from the name, so callers spell it out. The handler is a plain function
// pointer, so it can hold no state of its own.
template <class T>
void Kind(const char* name, void (*apply)(T&, const json&, TemplateContext&)) {
  widgets::ViewTemplates::RegisterComponentType<T>(name, apply);
}

// Each read passes the field's present value as its default, so the component's own initial values
// stand for keys the template leaves out.
void ApplyDrag(DraggableObject& d, const json& j, TemplateContext&) {
  d.limitLeftBottom = Vec2Of(j, "limitLeftBottom", d.limitLeftBottom);
  d.limitRightTop = Vec2Of(j, "limitRightTop", d.limitRightTop);
  d.dragPower = Vec2Of(j, "dragPower", d.dragPower);
  d.springPower = V::Float(j, "springPower", d.springPower);
  d.stopSpring = V::Float(j, "stopSpring", d.stopSpring);
  d.decreaseSpring = V::Float(j, "decreaseSpring", d.decreaseSpring);
  d.callbackRange = V::Float(j, "callbackRange", d.callbackRange);
  d.stopCallbackOnDrag = V::Float(j, "stopCallbackOnDrag", d.stopCallbackOnDrag);
  d.unitsPerPixel = V::Float(j, "unitsPerPixel", d.unitsPerPixel);
}

void ApplyCamera(FieldCamera& c, const json& j, TemplateContext&) {
  c.disconnectClickDistance = V::Float(j, "disconnectClickDistance", c.disconnectClickDistance);
}

void ApplyTile(Tile& t, const json& j, TemplateContext&) {
  t.timeAttackAndMove = V::Float(j, "timeAttackAndMove", t.timeAttackAndMove);
}

// These three kinds take no values from the template; they are registered so that a template can
// name them.
void ApplyButton(FieldButton&, const json&, TemplateContext&) {}
void ApplyLook(LookAtFieldCamera&, const json&, TemplateContext&) {}
void ApplyVolley(PalaceBallistaAttackObject&, const json&, TemplateContext&) {}

}  // namespace

// A second call returns before it registers anything. The flag is a plain bool without a lock, so
// calls must come from one thread.
void RegisterFieldTemplateKinds() {
  static bool done = false;
  if (done) return;
  done = true;
  Kind<DraggableObject>("DraggableObject", &ApplyDrag);
  Kind<FieldCamera>("FieldCamera", &ApplyCamera);
  Kind<Tile>("Tile", &ApplyTile);
  Kind<FieldButton>("FieldButton", &ApplyButton);
  Kind<LookAtFieldCamera>("LookAtFieldCamera", &ApplyLook);
  // The palace volley's effect group, which its template carries.
  Kind<PalaceBallistaAttackObject>("PalaceBallistaAttackObject", &ApplyVolley);
}

}  // namespace field
