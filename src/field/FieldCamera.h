// The map camera's tap: a short touch on the ground becomes a tap on the tile of that cell,
// unless the touch belongs to the HUD, a popup or a tutorial, moved too far, or met a second
// finger. A cell covered by a multi-cell object taps the object's origin.
//
//   cam->TouchBegan(screen, tile->coordinate, /*hitMarch=*/false);
//   cam->TouchMoved(screen2);
//   cam->TouchEnded(screen2);                 // taps GetTile(cell)->OnTileClick()
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace field {

class Tile;

class FieldCamera : public engine::Clonable<FieldCamera> {
 public:
  float disconnectClickDistance = 20;
  bool isClickDown = false;
  engine::Vec2 beforeMousePos;
  float accumulatedDisconnectClickDistance = 0;
  std::vector<int32_t> liSelectCoordinate{-1, -1};
  Tile* selectTile = nullptr;
  bool u2DButton = false;
  bool checkClickWithMarch = false;
  bool checkExistObject = false;

  bool CheckDraggable(engine::Vec2 screen) const;
  static bool CheckOpenPopupExceptNotifyPopup();

  void TouchBegan(engine::Vec2 screen, const std::vector<int32_t>& groundCell, bool hitMarch);
  void TouchMoved(engine::Vec2 screen);
  void TouchEnded(engine::Vec2 screen);
  void Cancel() { isClickDown = false; }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace field
