/*
 * Teaches the view-template system to build the town's components from JSON.
 * RegisterTownTemplateKinds pairs a kind name with an applier that copies plain values at once and
 * passes the field's current value as the fallback, so an absent key keeps the component's
 * default. References to other objects are given as paths and go through V::Later, which fills
 * them once the object tree exists. The component and the context must therefore stay in place
 * until those deferred callbacks have run.
 */
#include "town/MyTownUI.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "town/DraggableCamera.h"
#include "town/ResourceForest.h"
#include "town/TownCamera.h"
#include "town/TownCoach.h"
#include "town/TownNPC.h"
#include "town/TownThieves.h"
#include "town/TownWorkParts.h"
#include "town/WaypointFollower.h"
#include "town/defence/DefenseWeaponInfoUI.h"
#include "ui/Timers.h"
#include "widgets/Controls.h"
#include "widgets/ViewTemplate.h"

namespace town {

namespace {

using nlohmann::json;
using widgets::TemplateContext;
using V = widgets::TemplateValues;

float F(const json& j, const char* key, float def) { return V::Float(j, key, def); }
int I(const json& j, const char* key, int def) { return V::Int(j, key, def); }
bool B(const json& j, const char* key, bool def) { return V::Bool(j, key, def); }
// The fallback is taken by value so that it can be moved on; leaving it out means an empty string,
// which the Ref helpers read as no reference.
std::string S(const json& j, const char* key, std::string def = {}) {
  return V::String(j, key, std::move(def));
}

// Position is meaning: Named casts the resulting number straight to the enum, so "PingPong", at
// index 2, must match the enumerator with value 2. Reordering either side would silently change
// what templates mean.
constexpr std::string_view kRepeat[] = {"Once", "Circle", "PingPong", "Random"};
constexpr std::string_view kDrag[] = {"None", "Momentum", "MomentumAndSpring"};

template <class E>
E Named(const json& j, const char* key, E def, std::span<const std::string_view> names,
        TemplateContext& ctx) {
  // The enum travels as an int, which lets one lookup serve the different enums.
  return static_cast<E>(V::Named(j, key, static_cast<int>(def), names, ctx));
}

// T is deduced from the field, so the field's declared pointer type decides which component is
// searched for at the path.
template <class T>
void RefComponent(TemplateContext& ctx, const json& j, const char* key, T*& out) {
  std::string path = S(j, key);
  if (path.empty()) return;
  // The field's address is kept for the deferred write, so the owning component must not move or
  // be destroyed before then.
  T** slot = &out;
  V::Later(ctx, path, [&ctx, path, slot](engine::Object& o) {
    *slot = o.GetComponent<T>();
    // A path that resolves to an object without the component leaves the field null and is
    // reported, as the template names the wrong object.
    if (!*slot) ctx.Warn("no such component at '" + path + "'");
  });
}

void RefObject(TemplateContext& ctx, const json& j, const char* key, engine::Object*& out) {
  std::string path = S(j, key);
  // With no path the field keeps the value it had, and no lookup is queued.
  if (path.empty()) return;
  engine::Object** slot = &out;
  V::Later(ctx, path, [slot](engine::Object& o) { *slot = &o; });
}

// A list of paths; `out` gets one entry per path, filled by `pick` once the tree exists.
template <class T, class Pick>
void RefList(TemplateContext& ctx, const json& j, const char* key, std::vector<T*>& out,
             Pick pick) {
  auto list = j.find(key);
  if (list == j.end() || !list->is_array()) return;
  // Sized before the lookups are queued, so entry k exists whenever its callback runs.
  out.assign(list->size(), nullptr);
  for (size_t k = 0; k < list->size(); ++k) {
    // A non-string entry keeps its place as null: a list of "a", 5, "b" gives three slots with the
    // middle one empty, and "b" stays at index 2.
    if (!(*list)[k].is_string()) continue;
    std::vector<T*>* slots = &out;
    // The callback holds the vector and an index instead of an element's address, so the slot is
    // found again at the time of writing.
    V::Later(ctx, (*list)[k].get<std::string>(),
             [slots, k, pick](engine::Object& o) { (*slots)[k] = pick(o); });
  }
}

template <class T>
using Applier = void (*)(T&, const json&, TemplateContext&);

template <class T>
void Kind(const char* name, Applier<T> apply) {
  widgets::ViewTemplates::RegisterComponentType<T>(name, apply);
}

// Reads the movement settings, then rebuilds the waypoint groups from "groups". Waypoint positions
// are references to other objects and are filled in later.
void ApplyFollower(WaypointFollower& f, const json& j, TemplateContext& ctx) {
  f.InitStart = B(j, "InitStart", f.InitStart);
  f.StartDelay = F(j, "StartDelay", f.StartDelay);
  f.Is2D = B(j, "Is2D", f.Is2D);
  f.isLookAtNextPoint = B(j, "isLookAtNextPoint", f.isLookAtNextPoint);
  f.MoveSpeed = F(j, "MoveSpeed", f.MoveSpeed);
  f.TurnSpeed = F(j, "TurnSpeed", f.TurnSpeed);
  f.WaypointWaitDelay_Sec = F(j, "WaypointWaitDelay_Sec", f.WaypointWaitDelay_Sec);
  f.GroupWaitDelay_Sec = F(j, "GroupWaitDelay_Sec", f.GroupWaitDelay_Sec);
  f.MoveAniIsWalk = B(j, "MoveAniIsWalk", f.MoveAniIsWalk);
  f.BaseAni_Idle = S(j, "BaseAni_Idle", f.BaseAni_Idle);
  f.BaseAni_Walk = S(j, "BaseAni_Walk", f.BaseAni_Walk);
  f.GroupRepeatType = Named(j, "GroupRepeatType", f.GroupRepeatType, kRepeat, ctx);
  // Queued before the early return below, so a follower without groups still gets this reference.
  RefObject(ctx, j, "FixRotationObj_2D", f.FixRotationObj_2D);
  auto groups = j.find("groups");
  // Without a groups array the follower keeps the list it already has; an empty array clears it.
  if (groups == j.end() || !groups->is_array()) return;
  f.WaypointGroupList.clear();
  f.WaypointGroupList.reserve(groups->size());
  for (const json& g : *groups) {
    // Skipped entries take no slot. In a list of an object, a 3 and another object, the second
    // object becomes group 1, so the index is taken from the built list and not from the JSON.
    if (!g.is_object()) continue;
    WaypointFollower::WaypointGroup group;
    group.repeatType = Named(g, "repeatType", group.repeatType, kRepeat, ctx);
    group.repeatCount = I(g, "repeatCount", group.repeatCount);
    auto points = g.find("waypoints");
    // The waypoints are created before the group is stored, and this list does not grow afterwards
    // in this function.
    if (points != g.end() && points->is_array()) group.waypointList.resize(points->size());
    f.WaypointGroupList.push_back(std::move(group));
    if (points == g.end() || !points->is_array()) continue;
    // The list is complete now, so the slots below stay where they are.
    const size_t gi = f.WaypointGroupList.size() - 1;
    for (size_t k = 0; k < points->size(); ++k) {
      const json& p = (*points)[k];
      // An entry that is not an object keeps its slot, without a transform or wait from the
      // template, so later waypoints keep their indices.
      if (!p.is_object()) continue;
      f.WaypointGroupList[gi].waypointList[k].waitTime = F(p, "wait", 0);
      WaypointFollower* self = &f;
      // Captures the follower and two indices; the waypoint is looked up again when the object is
      // known.
      V::Later(ctx, S(p, "path"), [self, gi, k](engine::Object& o) {
        // Held weakly, so the follower does not rely on the waypoint object staying alive.
        self->WaypointGroupList[gi].waypointList[k].transform = o.Weak();
      });
    }
  }
}

// The tuning fields every draggable camera shares.
template <typename Camera>
void ApplyDragTuning(Camera& c, const json& j, TemplateContext& ctx) {
  RefObject(ctx, j, "rootForBounds", c.rootForBounds);
  // The scale is two-dimensional but is read with the three-component reader; the z of 0 is a
  // filler and is dropped on the next line.
  engine::Vec3 scale = V::Vector3(j, "scale", {c.scale.x, c.scale.y, 0});
  c.scale = {scale.x, scale.y};
  c.dragEffect = Named(j, "dragEffect", c.dragEffect, kDrag, ctx);
  c.smoothDragStart = B(j, "smoothDragStart", c.smoothDragStart);
  c.momentumAmount = F(j, "momentumAmount", c.momentumAmount);
}

void ApplyDraggableCameraExt(UIDraggableCameraExt& c, const json& j, TemplateContext& ctx) {
  ApplyDragTuning(c, j, ctx);
  c.scrollWheelFactor = F(j, "scrollWheelFactor", c.scrollWheelFactor);
  c.resetPositionStart = B(j, "resetPositionStart", c.resetPositionStart);
  // Two objects mark opposite corners of the viewport; both are plain references, so a missing one
  // is left at its default.
  RefObject(ctx, j, "viewportTopLeft", c.viewportTopLeft);
  RefObject(ctx, j, "viewportBottomRight", c.viewportBottomRight);
}

void ApplyDraggableTownCamera(UIDraggableTownCamera& c, const json& j, TemplateContext& ctx) {
  ApplyDragTuning(c, j, ctx);
  c.strength = F(j, "strength", c.strength);
  c.ZoomMin = F(j, "ZoomMin", c.ZoomMin);
  c.ZoomMax = F(j, "ZoomMax", c.ZoomMax);
  c.bound = F(j, "bound", c.bound);
  c.ZoomSpeed = F(j, "ZoomSpeed", c.ZoomSpeed);
}

void ApplyForest(ResourceForest& f, const json& j, TemplateContext& ctx) {
  // The group is written in the data by its enumerator's name, not its number. An absent name
  // keeps the default, and one that does not parse keeps it too but leaves a warning.
  std::string group = S(j, "resourceBuildingPointGroupType");
  if (!group.empty()) {
    if (auto v = base::ParseEnum<nDataTables::BuildingPointGroupType>(group)) {
      f.resourceBuildingPointGroupType = *v;
    } else {
      ctx.Warn("bad value for 'resourceBuildingPointGroupType'");
    }
  }
  RefObject(ctx, j, "treeObj", f.treeObj);
  RefObject(ctx, j, "openableEffect", f.openableEffect);
  RefObject(ctx, j, "openEffect", f.openEffect);
  // An object without a UIButton leaves a null entry in the list, with no warning, unlike
  // RefComponent.
  RefList(ctx, j, "tresButtonList", f.tresButtonList,
          [](engine::Object& o) { return o.GetComponent<widgets::UIButton>(); });
}

void ApplyCoach(CoachMoving& c, const json& j, TemplateContext& ctx) {
  c.appearSec = I(j, "appearSec", c.appearSec);
  c.inEuler = V::Vector3(j, "inEuler", c.inEuler);
  c.outEuler = V::Vector3(j, "outEuler", c.outEuler);
  RefObject(ctx, j, "cargo", c.cargo);
  // The waypoints are wanted as objects, so the pick function just returns the address of what the
  // path resolved to.
  RefList(ctx, j, "waypointList", c.waypointList, [](engine::Object& o) { return &o; });
}

}  // namespace

// The strings are the names template data uses for these components, so renaming one here breaks
// templates that mention it. This has to run before a template with one of these kinds is built.
void RegisterTownTemplateKinds() {
  Kind<engine::Camera>(
      "Camera", +[](engine::Camera& c, const json& j, TemplateContext&) {
        c.orthographic = B(j, "orthographic", c.orthographic);
        c.orthographicSize = F(j, "orthographicSize", c.orthographicSize);
        c.depth = F(j, "depth", c.depth);
      });
  Kind<ui::DestroyTimer>(
      "DestroyTimer",
      +[](ui::DestroyTimer& t, const json& j, TemplateContext&) { t.time = F(j, "time", t.time); });
  Kind<WaypointFollower>("WaypointFollower", &ApplyFollower);
  // The template supplies just the attachment point; the figure's type and icon templates are set
  // elsewhere.
  Kind<TownNPCObject>(
      "TownNPCObject", +[](TownNPCObject& n, const json& j, TemplateContext& ctx) {
        RefObject(ctx, j, "objPartsTarget", n.objPartsTarget);
      });
  Kind<ThiefInfo>(
      "ThiefInfo", +[](ThiefInfo& t, const json& j, TemplateContext& ctx) {
        t.isForTutorial = B(j, "isForTutorial", t.isForTutorial);
        RefComponent(ctx, j, "hpProgress", t.hpProgress);
        RefObject(ctx, j, "DamageTextTarget", t.DamageTextTarget);
      });
  Kind<BuildingActionIcon>(
      "BuildingActionIcon", +[](BuildingActionIcon& b, const json& j, TemplateContext& ctx) {
        RefComponent(ctx, j, "trigger", b.trigger);
      });
  Kind<ResourceForest>("ResourceForest", &ApplyForest);
  Kind<CoachMoving>("CoachMoving", &ApplyCoach);
  Kind<UIDraggableTownCamera>("UIDraggableTownCamera", &ApplyDraggableTownCamera);
  Kind<UIDraggableCameraExt>("UIDraggableCameraExt", &ApplyDraggableCameraExt);
  // The drag component finds its camera by path, so the camera may sit anywhere in the tree the
  // path can reach.
  Kind<UIDragCameraExt>(
      "UIDragCameraExt", +[](UIDragCameraExt& d, const json& j, TemplateContext& ctx) {
        RefComponent(ctx, j, "draggableCamera", d.draggableCamera);
      });
  Kind<BuildingCamPos>(
      "BuildingCamPos", +[](BuildingCamPos& m, const json& j, TemplateContext& ctx) {
        RefObject(ctx, j, "BuildingCamPoints", m.BuildingCamPoints);
        RefObject(ctx, j, "BigPos", m.BigPos);
        RefObject(ctx, j, "SmallPos", m.SmallPos);
      });
  Kind<BGMovement>(
      "BGMovement", +[](BGMovement& m, const json& j, TemplateContext& ctx) {
        RefObject(ctx, j, "TargetCam", m.TargetCam);
        m.moveXRate = F(j, "moveXRate", m.moveXRate);
        m.moveYRate = F(j, "moveYRate", m.moveYRate);
      });
  Kind<UIDragTownCamera>(
      "UIDragTownCamera", +[](UIDragTownCamera& d, const json& j, TemplateContext& ctx) {
        RefComponent(ctx, j, "draggableCamera", d.draggableCamera);
      });
  // Nothing is read from the data; the registration alone lets a template attach this component.
  Kind<DefenseWeaponInfoUIDrag>(
      "DefenseWeaponInfoUIDrag", +[](DefenseWeaponInfoUIDrag&, const json&, TemplateContext&) {});
}

}  // namespace town
