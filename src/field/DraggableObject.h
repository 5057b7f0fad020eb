// The drag of the world map's camera rig: one finger drags the ground under it, the release
// glides on and slows frame by frame, the rig stays inside its bounds, and once it comes to
// rest after moving more than callbackRange the view asks for the data around the new centre.
//
//   drag->StartPress(screen);  drag->DragStep(screen2);  drag->EndPress(screen2);
//   drag->SetDragStop();                       // any screen that moves the map itself
//   drag->MoveToTarget(510, 505, 0.5f);        // glide to a cell
//   drag->ConstrainToBounds(drag->CalculateConstrainOffset(ringBounds, nullptr, 0), false);
//
// While a relocation object is open the finger moves the object, not the map; the map only
// scrolls when the object is held at the screen's edge.
//
// The ground under a screen point comes from the tile camera, which looks straight down on
// the rig (unitsPerPixel world units per screen pixel). The glide is not scaled by frame time.
#pragma once

#include <cstdint>

#include "core/Delegates.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "widgets/Widget.h"

namespace engine {
class Camera;
}

namespace field {

class DraggableObject : public engine::Clonable<DraggableObject> {
 public:
  // Bounds of the rig's world X (x) and Z (y): half a cell past the edge cells. The top and
  // right stop just short of the half, which rounds to the even neighbour (cell 1000).
  engine::Vec2 limitLeftBottom{-64, -64};
  engine::Vec2 limitRightTop{999 * 128 + 63, 999 * 128 + 63};
  // Below 1 the ground slips a little under the finger; that slip is the release speed.
  engine::Vec2 dragPower{0.995f, 0.995f};
  float dragSpringPower = 0;
  float springPower = 45;
  float stopSpring = 5;
  float decreaseSpring = 1.15f;
  // Rig movement per frame while a relocation object is held at the screen's edge.
  float dragMovePower = 12;
  float callbackRange = 0.6f;
  float stopCallbackOnDrag = 20;
  float unitsPerPixel = 1.5f;
  int64_t dragStartTick = 0;
  bool isMoveToMarchState = false;
  engine::Vec3 beforePos, initPos, springRot;
  float moveDistance = 0;
  float moveDistanceForMoveToMarch = 0;
  bool checkPressStart = false;
  bool checkMoveState = false;
  bool isMoveToTarget = false;
  // The part of the screen an action button must fit in (fractions of the screen).
  engine::Rect mCamRect{0, 0, 1, 1};
  // Strength of the spring that slides the map for an action button.
  float constrainSpringStrength = 13;

  void SetDragStop();
  bool CheckMoveState() const { return checkMoveState; }
  void SetMoveToMarchState() {
    SetDragStop();
    isMoveToMarchState = true;
  }
  // One step of the camera following a march (world-space movement).
  void UpdateMoveToMarchState(engine::Vec3 move);
  void MoveToTarget(int posX, int posY, float time, core::voidDelegate callback = nullptr);
  void SetMoveToTarget(bool value) { isMoveToTarget = value; }
  // Ends a glide where it stands: its tween is removed, its finish callback never runs.
  void StopMoveToTarget();
  // The shift that brings bounds in the map's plane (x, and z as y) inside the visible
  // area. The map has one ground plane, so the related transform and the depth only name
  // where the bounds were measured and change nothing here.
  engine::Vec3 CalculateConstrainOffset(const widgets::Bounds& bounds,
                                        const engine::Object* _RelatedTarget, float _Z) const;
  // Moves the map by the offset (at once, or by a spring while the tiles follow every 0.1 s);
  // false when there is nothing to move.
  bool ConstrainToBounds(engine::Vec3 offset, bool immediate);
  void StopTileActionSpring();
  bool TileActionSpringRunning() const;
  bool CheckDraggable(engine::Vec2 screen) const;
  static bool CheckOpenPopupExceptExceptedPopup();
  // True when the finger is over the field HUD or the main UI (or there is no HUD to ask, or a
  // tutorial plays): the map leaves such a touch alone.
  bool CheckUISpace(engine::Vec2 screen) const;
  engine::Vec3 GetFieldMousePos(engine::Vec2 screen) const;
  // The screen point over a point of the map's ground as a camera of the rig shows it (the
  // tile camera when none is named: the inverse of GetFieldMousePos).
  engine::Vec2 GetFieldScreenPos(engine::Vec3 ground, const engine::Camera* camera = nullptr) const;

  void StartPress(engine::Vec2 screen);
  void DragStep(engine::Vec2 screen);
  void EndPress(engine::Vec2 screen);
  void GlideStep();
  // One frame of scrolling toward the finger that holds a relocation object at the edge.
  void EdgeScrollStep(engine::Vec2 pointer);
  void GetCallBack();
  void CheckLimitMovePos();

 protected:
  void OnEnable() override { SetDragStop(); }
  void Update() override;

 private:
  engine::Object& Rig() const;
  // The view's tile camera, or the rig's map camera when the rig stands alone.
  const engine::Camera* TileCamera() const;
  float GroundPerPixel(const engine::Camera* camera) const;
  static engine::Routine FollowSpring(DraggableObject* self);
  void FinishSpring();
  engine::RoutineHandle springUpdate_;
  engine::Vec3 springStart_;
};

}  // namespace field
