// The world map view (game state Field): a fixed pool of 18 x 18 tiles over a window of the
// 1000 x 1000 continent that follows the camera rig, the three terrain grids, the centre cell,
// and the requests and refreshes that fill the tiles with the servers' objects. Built once
// from its template the first time the Field state is entered and kept hidden between visits.
//
//   auto* view = field::FieldObject::Current();
//   view->SetCameraPos({500, 500});  view->InitTileMap({500, 500});
//   view->GetTile({501, 499})->OnTileClick();
//   view->GetTileIndex({3, 997}, datatables::TileMapType::Alpha);   // 2 outside the continent
//
// The window around centre c is x in [c.x - 8, c.x + 9], y in [c.y - 8, c.y + 9]; a move of
// fewer than 18 cells re-labels only the columns and rows that left it. Hazards: main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "core/GameNotification.h"
#include "engine/HeldComponent.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "tables/TileMapTable.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Camera;
}
namespace nDataTables {
struct cTileViewPort;
}
namespace packet_client2continent {
struct FieldFarmShortInfo;
}
namespace widgets {
class UILabel;
}

namespace field {

class Tile;
class DraggableObject;
class FieldCamera;
class PalaceBallistaAttackObject;

// The action button a viewport move opens once the new place's data has arrived.
enum class FieldActionBtnType { None = 0, Tile = 1, March = 2 };

class FieldObject : public engine::Clonable<FieldObject, core::GameNotification> {
 public:
  static constexpr const char* kTemplatePath = "UI/Field/Common/FieldObject";
  static constexpr int kViewPort = 18;
  static constexpr int kTileCount = kViewPort * kViewPort;
  static FieldObject* Current();

  int32_t tileSize = 128;
  // Moves the first layout so the window is [c - 8, c + 9].
  std::vector<int32_t> liOffsetCenter{-1, -1};
  std::vector<Tile*> liTile;
  std::vector<int32_t> edgeCoordinate;
  std::vector<int32_t> beforeCenterCoordinate{-1, -1};
  std::vector<std::pair<int32_t, int32_t>> tileViewport;
  bool checkInitFieldviewport = false;
  core::voidDelegate initFieldviewportCB;
  engine::RoutineHandle tileObjectRefresh, marchRefresh, enableWait;

  engine::Object* cameraRotation() const { return rig_.Get(); }
  engine::Object* tileCollider() const { return collider_.Get(); }
  // The volley effect over the palace, made on the first volley and kept while the view lives.
  engine::WeakHandle<PalaceBallistaAttackObject> palaceBallistaAttackObject;
  // The map camera on the rig: billboards face the way it looks.
  engine::WeakHandle<engine::Object> tMapCamera;
  // Parent of the tiles and of the volley effect.
  engine::WeakHandle<engine::Object> tileGroup;
  // The map camera's own camera: the ground under a finger is picked through it, and it
  // carries the zoom.
  engine::WeakHandle<engine::Camera> tileCamera;
  // Draws the tile and march rings; kept at the tile camera's zoom so a ring scrolled off the
  // screen is found where the player sees it.
  engine::WeakHandle<engine::Camera> actionButtonCamera;

  // Grids: byte y of record x, per grid type.
  uint8_t GetTileIndex(const std::vector<int32_t>& _Coordinate, datatables::TileMapType type) const;
  uint8_t GetTileIndex(const std::vector<int32_t>& _Coordinate, int type) const;
  Tile* GetTile(const std::vector<int32_t>& _Coordinate) const;
  DraggableObject* GetDraggableObject() const;
  FieldCamera* GetFieldCamera() const;
  // Billboards: the target faces the way the map camera (on the rig) faces.
  void LookCamera(engine::Object& target) const;

  void SetCameraPos(std::vector<int32_t> _Coordinate);
  void SetCenterCoordinate(const std::vector<int32_t>& _Coordinate);
  void InitTileMap(const std::vector<int32_t>& _Coordinate);
  void UpdateMoveField();
  void UpdateMoveTile(const std::vector<int32_t>& _Change);
  void SetBeforeCenterCoordinate(const std::vector<int32_t>& c) { beforeCenterCoordinate = c; }
  void ClearBeforeCenterCoordiante() { beforeCenterCoordinate = {-1, -1}; }
  void SetAllTileObject();
  void Clear();
  void OnClickBackButton();

  // Entering and leaving the Field state.
  void SetEnableState();
  // The search tutorial, when the next recommended quest hunts monsters.
  void InitTuto();
  void SetDisableState();
  // The login's first fill (before the login completes).
  void InitFieldObject(core::voidDelegate callback);

  // Hooks.
  void OnFieldViewport() override;
  void OnMarchListByViewportOfBoth() override;
  void OnMarchListByViewportOfBothForInitField() override;
  void OnMarchListByViewportOfBothForLogin() override;
  void OnSingleMarchAcceleration(const std::string&, int64_t) override;
  void OnMultiMarchAcceleration(const std::string&, int64_t) override;
  void OnAddAllianceBookmark(const std::vector<int32_t>&) override;
  void OnRemoveAllianceBookmark(const std::vector<int32_t>&) override;
  void OnMoveTown(const std::vector<int32_t>& _Coordinate) override;
  void OnExistFullPopupInField() override { Clear(); }
  void OnNotExistFullPopupInField() override;

  // Viewport moves: jump the pool and the camera to a cell and ask for its data. True when the
  // view already stood there (nothing is asked; the pending button and the callback run now).
  FieldActionBtnType temporarilyActionBtnTypeForMoveTile = FieldActionBtnType::None;
  std::vector<int32_t> temporarilyCoordinateForMoveTile{-1, -1};
  std::string temporarilyMarchUUIDForMoveTile;
  engine::WeakHandle<engine::Object> monsterPointer;
  bool MoveViewport(const std::vector<int32_t>& _Coordinate, bool _SendMarchList = true,
                    bool _Point = false, core::voidDelegate _CB = nullptr);
  void MoveViewportWithTileActionButton(const std::vector<int32_t>& _Coordinate);
  void MoveViewportWithTileActionButtonWithOffset(const std::vector<int32_t>& _Coordinate,
                                                  int _offsetX, int _offsetY);
  void MoveViewportWithMarchActionButton(const std::vector<int32_t>& _Coordinate,
                                         const std::string& _MarchUUID);
  void MoveViewportForCreatMoveObj(const std::vector<int32_t>& _Coordinate,
                                   nDataTables::FieldObjType _FieldObjType,
                                   nDataTables::StackableType _StackableType, bool _Preview);
  void OpenActionButtonAfterMoveTile();
  void OpenActionButtonAfterMoveTile(bool _OpenActionBtn, const std::string& _MarchUUID);
  void OnMarchListByViewportOfBothForMonsterPointer(
      const std::vector<int32_t>& _Coordinate) override;
  void OnMarchListByViewportOfBothForCreateMoveObj(const std::vector<int32_t>& _Coordinate,
                                                   nDataTables::FieldObjType _FieldObjType,
                                                   nDataTables::StackableType _StackableType,
                                                   bool _Preview) override;
  void DestroyMonsterPointer();
  // The march objects open the action button of the march they draw (false: none draws it).
  static inline std::function<bool(const std::string& marchUUID)> openMarchActionButton;

  // The battle icons over the tiles (built with the moving marches): their movement state kept
  // across a new layout of the pool, and the icon of a tile that moves to another cell dropped.
  struct BattleIcons {
    std::function<std::shared_ptr<void>()> GetMoveInfoList;
    std::function<void(const std::shared_ptr<void>&)> SetMoveInfoList;
    std::function<void(Tile&)> Clear;
  };
  static inline BattleIcons battleIcons;

  // Stops every march object following the camera (built with the march objects).
  static inline std::function<void()> stopMarchCamera;

  // Marches (built by the march objects' feature): reconciles them with the stored lists.
  static inline std::function<void(bool withButton)> createMarchObject;
  static inline std::function<void()> clearMarches;
  // The occupied resource fields of a viewport reply become gathering marches.
  static inline std::function<void(const std::vector<packet_client2continent::FieldFarmShortInfo>&)>
      gatherMarchesFromViewport;
  // A march object holds the monster of that kind standing at the origin cell.
  static inline std::function<bool(const std::vector<int32_t>&, nDataTables::FieldObjType)>
      marchHoldsMonster;
  // A march object moves to or fights at that centre position.
  static inline std::function<bool(const std::vector<float>&)> marchFightsAt;

  // Builds the pool and the grids when the view is made (idempotent).
  void Build();
  void LoadGrids();
  // Tests and the sample world set grids directly.
  void SetGrid(datatables::TileMapType type, const datatables::TileGrid& grid);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void CreateMarchObject(bool withButton);
  static engine::Routine TileObjectRefresh(FieldObject* self);
  static engine::Routine MarchRefresh(FieldObject* self);
  static engine::Routine WaitFullPopup(FieldObject* self);
  void UpdateCentreLabel();

  std::array<std::vector<uint8_t>, 3> grids_;
  engine::WeakHandle<engine::Object> rig_, collider_;
  // Held: the march refresh and the camera follow ask for them every few seconds.
  mutable engine::HeldComponent<DraggableObject> drag_;
  mutable engine::HeldComponent<FieldCamera> camera_;
  engine::WeakHandle<widgets::UILabel> centreLabel_;
};

// Turns its object to face like the map camera when it starts (name tags, effects).
class LookAtFieldCamera : public engine::Clonable<LookAtFieldCamera> {
 protected:
  void Start() override;
};

// The Field state's view factory, the back key and the HUD's town button.
void RegisterFieldView();
// The kinds the view's template names (idempotent).
void RegisterFieldTemplateKinds();
void UnregisterFieldView();

}  // namespace field
