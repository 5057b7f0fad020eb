// The placement object of the world map: a ghost of my town or of an alliance building with its
// footprint of coloured cells, dragged to a cell and confirmed with its button. At most one is
// open (MoveObj::Current, held by the field holder as MoveTown); the back key, the view's teardown
// and a successful reply close it.
//
//   auto* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
//                                             {500, 500}, false);
//   m->OnMoveTownButton();   // checks the cells, asks what must be asked, then sends
//
// Hazards: main thread only; the ghost follows the finger only between OnDragStart and OnDragEnd.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace widgets {
class UISprite;
}

namespace field {

// The footprint's drag handle: a press starts the drag, the release ends it, and the finger's
// position drives the ghost while it moves.
class MoveObjDragHandle : public engine::Clonable<MoveObjDragHandle>,
                          public widgets::UIEventHandler {
 public:
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vec2 delta) override;

 private:
  engine::Vec2 pointer_;
};

class MoveObj : public engine::Clonable<MoveObj, core::GameNotification> {
 public:
  static constexpr const char* kFallbackName = "MoveObj";
  // The drawing layer of the action-button camera, above the map.
  static constexpr int kTileActionBtnLayer = 5;
  static MoveObj* Current();
  static void SetCurrent(MoveObj* m);

  widgets::Color colorCan{0, 1, 0, 0.5f};
  widgets::Color colorCanNot{1, 0, 0, 0.5f};
  bool checkOverScreen = false;
  std::vector<float> cameraLeftRightMoveRange{10, 10};
  std::vector<float> cameraUpDownMoveRange{10, 10};
  std::vector<widgets::UISprite*> moveObjListList;
  std::vector<int32_t> liCurCoordinate;
  nDataTables::ItemType itemType{};
  nDataTables::FieldObjType moveFieldObj{};
  nDataTables::StackableType stackableType{};
  bool preview = false;
  bool checkPress = false;
  bool checkHaveItem = false;
  bool checkExistUnderObject = false;
  int tileSize = 128;

  void SetInfo(const std::vector<int32_t>& _Coordinate, nDataTables::FieldObjType _FieldObjType,
               nDataTables::StackableType _StackableType, bool _Preview);
  void UpdateTileColor();
  bool SetTileColor(widgets::UISprite& _Sprite, const std::vector<int32_t>& _Coordinate);
  // No field object has its origin on the cell.
  static bool CheckPossibleMoveTown(const std::vector<int32_t>& _Coordinate);
  // I have a single or a rally march out on the field.
  static bool CheckExistMarchInField();
  nDataTables::IdentificationFriendOrFoeType GetOwnerAllianceTerritory(
      const std::vector<int32_t>& _Coordinate) const;
  void OnDragStart() {
    checkPress = true;
    hasPointer_ = false;
  }
  // Lifting the finger also ends the edge refresh, which would otherwise ask every second for
  // as long as the object stays open.
  void OnDragEnd();
  // One drag frame with the finger at a screen point: the ghost goes to the ground under it
  // (only over a tile of the map), the edge zones keep the viewport objects coming while the
  // finger rests there, and the origin follows the ghost.
  void UpdateDragTownObj(engine::Vec2 pointer);
  bool EdgeRefreshRunning() const { return edgeRefresh_.IsRunning(); }
  // Where the finger last was during this drag; the map scrolls toward it at the edge.
  std::optional<engine::Vec2> Pointer() const {
    return hasPointer_ ? std::optional<engine::Vec2>(pointer_) : std::nullopt;
  }
  // Follows the ghost's offset from its cell: a half cell or more moves the origin one cell.
  void UpdateMovePosByTown();
  engine::Object* Ghost() const;
  bool CheckUnderObj();
  void OnMoveTownButton();
  void OnMoveFortress();
  void OnMoveWonder();
  void OnMoveAllianceFarm();
  // Presses whichever of the four the kind chose.
  void OnMoveButton();
  void OnMoveFieldObject() override { MoveFieldObj(); }
  void MoveFieldObj();
  void OnClickBackButton();

 protected:
  void Init() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetObj();
  std::string GhostPath() const;
  void SetPos(const std::vector<int32_t>& _Coordinate);
  void SetConsume();
  void SendTownMove();
  static engine::Routine CloseLater(MoveObj* self);
  static engine::Routine EdgeRefresh();
  bool AtScreenEdge(engine::Vec2 pointer) const;
  engine::RoutineHandle close_, edgeRefresh_;
  engine::Vec2 pointer_;
  bool hasPointer_ = false;
};

}  // namespace field

namespace rules::GameUtils {
// Makes the placement object under the map view and opens it on the cell.
field::MoveObj* CreateMoveObj(nDataTables::FieldObjType _FieldObjType,
                              nDataTables::StackableType _StackableType,
                              const std::vector<int32_t>& _Coordinate, bool _Preview);
}  // namespace rules::GameUtils
