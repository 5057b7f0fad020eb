// The world conquest scene (game state WorldConquest): one area's hexagonal sea under a pool of
// 13 × 11 viewport tiles that is recycled as the camera moves, one navigation obstacle per map
// tile (only explored water is open), the lord's ship that sails along a path and explores an
// explorable tile under a lock, the islands with their name tags, and the follow camera.
//
//   // the state change builds it; the hub and the screens reach it through the store:
//   if (auto* scene = core::GameData::WorldConquestData->curWorldConquestObj)
//     scene->MoveViewPortCamera(4, 2);
//
// The dump shows "ViewPortTiles/<x>,<y>/<Look>" per pool tile (Cloud, AlphaNormal, AlphaIsland,
// Open, NoDateOpen, OutOfMap, Unused, NoDate, Edge0..Edge5), "Ship/OnOcean" or "Ship/OnIsland",
// "TileButton/Use" or "/UnUse", "Destination", and "DefaultTiles/<x>,<y>/<island>/NameTag".
// A tap on a pool tile stands for the sea's click at that tile; a drag on it drags the camera.
// Main thread only. While an exploration waits for its reply (`exploreLocked`) taps, moves and
// leaving the conquest are refused.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "core/QuestEventHolders.h"
#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PathFinding.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "rules/field/WorldConquestAreas.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/WorldConquestTable.h"

namespace engine {
class Camera;
class ParticleSystem;
class Renderer;
}  // namespace engine
namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets
namespace town {
class UIDraggableWorldConquestCamera;
}

namespace conquest {

// The camera rig of the scene. A virtual camera is a place the view can stand, live while its
// object is active: the origin camera stands where it was put, the follow camera keeps the
// viewport centre on its target. The brain on the scene camera moves the camera to the live one:
// at once when none was live before, otherwise blended over `blendTime` from where it stood.
class WorldConquestVirtualCamera : public engine::Clonable<WorldConquestVirtualCamera> {
 public:
  engine::WeakHandle<engine::Object> lookAt, follow;
};

class WorldConquestCameraBrain : public engine::Clonable<WorldConquestCameraBrain> {
 public:
  float blendTime = 1.0f;
  engine::WeakHandle<engine::Object> originVCam, followVCam;
  // The marker under the screen's middle, a child of the camera.
  engine::WeakHandle<engine::Object> viewPortCenter;

  bool IsBlending() const { return blending_; }
  float BlendDuration() const { return blendDuration_; }
  float BlendElapsed() const { return blendElapsed_; }
  // A blend told to end now ends where it stands.
  void SetBlendDuration(float seconds) { blendDuration_ = seconds; }
  // Where the camera stands when the live camera is `vcam`.
  engine::Vec3 PoseOf(engine::Object& vcam) const;
  void Follow(float dt);

 protected:
  void LateUpdate() override;

 private:
  engine::Object* Live() const;
  engine::WeakHandle<engine::Object> live_;
  bool blending_ = false;
  float blendDuration_ = 0, blendElapsed_ = 0;
  engine::Vec3 blendFrom_{};
};

using TilePos = std::vector<int32_t>;
using nDataTables::WorldConquestAreaType;
using nDataTables::WorldConquestIslandType;
using nDataTables::WorldConquestTileStateType;

// Where a pool tile goes when the centre moves by `move` from `oldCentre`: a move smaller than
// the pool wraps only the tiles that left the window, a larger one shifts every tile.
TilePos RecycleViewPortPos(const TilePos& pos, const TilePos& oldCentre, const TilePos& move);
// The six rim edges a tile shows (0 upper +X, 1 +X, 2 lower +X, 3 lower -X, 4 -X, 5 upper -X),
// `boundary` being the last column and row of the map.
std::array<bool, 6> RimEdges(const TilePos& pos, const TilePos& boundary);
// The speed row of a path: the first whose distance reaches the length, else the last; none
// for an empty sheet.
std::optional<size_t> TileMoveRowFor(
    const std::vector<nDataTables::cWorldConquest_TileMoveDisplay>& rows, float length);
// The length of a path through its corners.
float PathLength(const std::vector<engine::Vec3>& corners);

class WorldConquestTile : public engine::Clonable<WorldConquestTile> {
 public:
  engine::Object* cloudTileObject = nullptr;
  engine::Object* alphaTile_Normal = nullptr;
  engine::Object* alphaTile_Island = nullptr;
  engine::Object* openTileObject = nullptr;
  engine::Object* noDateOpenTileObject = nullptr;
  engine::Object* outOfMapTileObject = nullptr;
  engine::Object* unusedTile = nullptr;
  engine::Object* noDateTileObject = nullptr;
  engine::Object* outOfMapTileTransform = nullptr;
  std::array<engine::Object*, 6> edgeObjList{};

  TilePos pos{0, 0};
  TilePos boundaryPos{0, 0};
  WorldConquestTileStateType tileState = WorldConquestTileStateType::WCTST_None;
  bool equalsData = false;
  bool enoughPower = false;
  bool isOnIsland = false;

  // Makes the looks and edges as bare children (the scene has no art of its own).
  void Build();
  void SetInfo(const TilePos& _pos, WorldConquestTileStateType state, bool _equalsData,
               bool _enoughPower, bool _isOnIsland);
  void SetTileObject();
  void SetEdgeLine();
};

class IslandNameTag : public engine::Clonable<IslandNameTag> {
 public:
  engine::Object* infoObj = nullptr;
  widgets::UILabel* nameLabel = nullptr;
  widgets::UILabel* upgradeLabel = nullptr;
  WorldConquestAreaType worldConquestAreaType{};
  WorldConquestIslandType worldConquestIslandType{};

  void Build();
  void SetInfo(WorldConquestAreaType area, WorldConquestIslandType island);
  void UpdateUI();
};

class WorldConquestIslandObject : public core::GameNotification {
 public:
  engine::Object* effectTargetObj = nullptr;
  engine::Object* nameTagTargetObj = nullptr;
  WorldConquestAreaType worldConquestAreaType{};
  WorldConquestIslandType worldConquestIslandType{};
  nDataTables::cWorldConquestArea_IslandDisplay display;
  IslandNameTag* nameTag = nullptr;

  void SetInfo(WorldConquestAreaType area, WorldConquestIslandType island);
  void AddNameTag(const std::string& templatePath, int layer);
  void SetMaxLevelEffect();
  void SetOpenEffect(nDataTables::DisplayEffect effect);
  void AddTargetObj();

  void OnChangeIslandUpgradeStep(WorldConquestAreaType area,
                                 WorldConquestIslandType island) override;
  void OnFinishWorldConquestExplore(WorldConquestAreaType area, const std::vector<int32_t>& pos,
                                    const std::vector<packet_client2continent::InvenItem>& reward,
                                    WorldConquestIslandType openIsland) override;
};

class WorldConquestObject : public core::GameNotification, public core::WorldConquestScene {
 public:
  engine::Object* defaulTileRoot = nullptr;
  engine::Object* viewPortTileRoot = nullptr;
  engine::Object* boundaryTileRoot = nullptr;
  engine::Object* shipObj = nullptr;
  engine::NavAgent* agent = nullptr;
  engine::Object* waveEffectObj = nullptr;
  engine::Object* destinationEffectRoot = nullptr;
  engine::Object* tileButtonObj = nullptr;
  engine::Object* tileButtonUseObj = nullptr;
  engine::Object* tileButtonUnUseObj = nullptr;
  widgets::UIButton* tileButton = nullptr;
  engine::Camera* mainCamera = nullptr;
  town::UIDraggableWorldConquestCamera* dragCamera = nullptr;
  engine::Object* shipOnIslandObj = nullptr;
  // The figure's walk: "Walk" while the ship moves, "Idle" otherwise.
  engine::Animation* shipOnIslandObjAnimator = nullptr;
  engine::Object* shipOnOceanObj = nullptr;
  engine::Object* waveObj = nullptr;
  // The hull and the flag wear the area's materials.
  engine::Renderer* shipRenderer = nullptr;
  engine::Renderer* flagRenderer = nullptr;
  std::vector<engine::ParticleSystem*> waveParticleSystems;
  // The camera rig: the brain on the scene camera follows whichever virtual camera is live.
  WorldConquestCameraBrain* brain = nullptr;
  engine::Object* originVCam = nullptr;
  engine::Object* followVCam = nullptr;

  bool init = false;
  TilePos befViewPortCenterPos;
  TilePos curShipOnTilePos;
  bool exploreLocked = false;
  engine::Object* viewPortCenterObj = nullptr;
  engine::Object* destinationEffect = nullptr;
  bool isSailing = false;
  bool isSailingForExplore = false;
  bool equalsDate = false;
  bool enoughPower = false;
  bool isFollowCamera = false;
  bool isShipOnIsland = false;
  TilePos beforeShipOnTilePos;
  TilePos destinationTilePos;
  TilePos mapMaxSizePos{0, 0};
  TilePos ExploreGoalPos;
  // One obstacle per map tile, [x][y]: true while it blocks the ship.
  std::vector<std::vector<bool>> obstacleList;
  std::vector<std::vector<engine::Object*>> mapTileObjects;
  std::vector<WorldConquestTile*> viewPortTileList;
  std::map<WorldConquestIslandType, WorldConquestIslandObject*> islandObjectDic;
  std::vector<rules::GameUtils::WorldConquestIslandMapData> islandMapData;
  WorldConquestAreaType worldConquestAreaType = WorldConquestAreaType::WCAT_None;
  WorldConquestIslandType tutorialIslandType = WorldConquestIslandType::WCIT_None;
  // Tiles redrawn by the last centre change (tests and benchmarks read it).
  int lastRedrawCount = 0;

  // World conquest scene (the hub's view moves).
  void MoveViewPortCamera(int32_t centerX, int32_t centerY) override;
  void MoveViewPortToShip() override;
  void MoveViewPortCameraToIsland(int32_t islandType) override;
  void ProcessAfterReconnect() override;
  bool ExploreLocked() const override { return exploreLocked; }
  bool Initialised() const override { return init; }
  TilePos ShipTile() const override { return curShipOnTilePos; }
  TilePos ViewPortCentre() const override { return befViewPortCenterPos; }

  WorldConquestIslandType GetIslandTypeInPos(const TilePos& tile) const;
  void SetDefaultTileObstacleState(int32_t x, int32_t y, bool active);
  void ResetViewPortTile(const TilePos& tile);
  void ResetAllViewPortTile();
  WorldConquestTileStateType TileState(const TilePos& tile) const;

  // The sea's click at a tile (the ray through the pointer met the sea there).
  void OnClickMap(const TilePos& tile);
  void SetTileButton(const TilePos& tile);
  void StartMove(const TilePos& tile, bool forExplore);
  void StopMove();
  void SetWalk(bool walk);
  void ShipInstantMove(const TilePos& tile);
  void OpenActionBtn_Tuto();
  WorldConquestIslandType GetTutorialIslandType() const { return tutorialIslandType; }
  std::optional<TilePos> GetCanExploreTile() const;
  void SetFollowVirtualCamera(bool active);
  void SetExploreEffect(const TilePos& tile, WorldConquestIslandType openIsland);
  std::string GetIslandNameTagObj(int tileCount) const;
  // A developer's aid: the path's corners as debug lines, red when the path does not reach.
  void DrawPath(const engine::NavPath& path) const;

  void OnDragStartWorldConquestObject() override { SetFollowVirtualCamera(false); }
  void OnChangeCurrentWorldConquestAreaType() override;
  void OnUpdateLordPower() override;
  void OnFinishWorldConquestExplore(WorldConquestAreaType area, const std::vector<int32_t>& pos,
                                    const std::vector<packet_client2continent::InvenItem>& reward,
                                    WorldConquestIslandType openIsland) override;

  // The exploration move's steps (a routine runs them a frame apart).
  void BeginExploreMove(const TilePos& tile);
  void SetSailingDestination(const TilePos& tile);

 protected:
  void Awake() override;
  void Init() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void InitDefaultTile();
  void InitViewPortCenter();
  void InitCameraBounds();
  void InitViewPortTile();
  void InitShip();
  void InitViewPortPosition();
  void CheckMoveViewport();
  void MoveViewPort(const TilePos& move);
  void SetViewPortTile(WorldConquestTile& tile, const TilePos& pos);
  void UpdateShipState();
  void UpdateShipModelObj();
  void StopSailing();
  void StopSailingForExplore();
  void Explore(const TilePos& tile);
  void RefreshExploredTile(const TilePos& tile);
  bool InMap(const TilePos& tile) const;
  engine::Vec3 TileCentre(const TilePos& tile) const;
  TilePos TileUnder(engine::Vec3 world) const;
  int NodeOf(int32_t x, int32_t y) const { return x * mapMaxSizePos[1] + y; }

  engine::WaypointGraph graph_;
  engine::RoutineHandle exploreMove_, blend_;
};

// The exploration result panel of the scene's template; the HUD's panels show the result.
class WorldConquestExploreResultUI : public engine::Clonable<WorldConquestExploreResultUI> {
 public:
  void SetInfo(int64_t /*profitAmount*/, int32_t /*fixRewardIDX*/) {}
};

// Builds the scene at the state change to WorldConquest.
void RegisterWorldConquestScene();

}  // namespace conquest
