// The continent map (PopupType::ContinentMap): the whole 1000 x 1000 continent as one flat
// picture with the field view's position, the own, leader's and members' towns, fortresses with
// their territory, wonders, held world treasures, raid monsters and the resource bands, under a
// header with the continent, the emperor and the capital's siege countdown. A tap on the map or
// an icon closes it and moves the field view there.
//
//   field::ContinentMapHooks::hooks().ReqGetContinentMinimap();   // the field HUD's button
//   auto* map = ui->MakePopup<field::ContinentMapPopup>(ui::PopupType::ContinentMap, true);
//   map->SetInfo(centre);                                          // what the hub does next
//
// The map plane is the local plane of "Map": local (0, 0) is cell (0, 0) and the collider's
// size (Sx, Sy) the far corner. Icons live under "Map/<layer>", one child per icon named
// "Icon(x,y)". The alliance-mark layer (group_AllianceBookmark) is filled by whoever installs
// ContinentMapHooks::attachAllianceMarks: it runs once per popup, when the popup wakes.
// Hazards: main thread only. The raid routine is the hub's: it is stopped before it is started
// and whenever the popup goes, however it goes, so reopening never adds a second fan-out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct ContinentMinimapInfo;
}
namespace town {
class UIDraggableContinentMapCamera;
}

namespace field {

class ContinentMapIcon;
class ContinentMapPopup;

// What the map asks of the hub and of the screens beside it. Unset, a call does nothing.
struct ContinentMapHooks {
  // GameRoutine::ReqGetContinentMinimap: the minimap and the treasure owners, then the popup.
  std::function<void()> ReqGetContinentMinimap;
  // The hub's per-frame raid routine (OnUpdateContinentMapRaidTimer on every observer).
  std::function<void()> StartContinentMapRaidTimer;
  std::function<void()> StopContinentMapRaidTimer;
  // The continent list's clock.
  std::function<void()> StopWorldTickCoroutine;
  // The world button: the login-server login, the first page of continents, their list popup.
  std::function<void()> OpenWorldMapList;
  // The alliance marks on the map and their panel, added to each new popup.
  std::function<void(ContinentMapPopup& popup)> attachAllianceMarks;
  static ContinentMapHooks& hooks();
};

// Makes the popup (hiding the one beneath) and fills it around the centre cell.
ContinentMapPopup* OpenContinentMap(const std::vector<int32_t>& centre);

// Closes the map (stopping the raid routine) and moves the field view to the cell.
void CloseContinentMapAndMove(const std::vector<int32_t>& cell);

class ContinentMapResourceArea : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> areaSprite{this, "Area"};
  widgets::Part<widgets::UISprite> areaLabelBGSprite{this, "LabelBG"};
  widgets::Part<widgets::UILabel> areaLabel{this, "LabelBG/Label"};

  void SetInfo(engine::Vec2 _areaSize, widgets::Color _areaColor, engine::Vec2 _labelPos,
               const std::string& _areaLabelStr);
  void SetDepth(int _areaDepth, int _labelBGDepth, int _labelDepth);
};

// Where a map camera stands, in `view`'s space at depth z, to show a world point without
// looking past its bounds root.
engine::Vec3 ClampedMapCameraPosition(town::UIDraggableContinentMapCamera& drag, engine::Vec3 world,
                                      const engine::Object& view, int32_t z);
// Glides the camera there at its current zoom.
void GlideMapCamera(town::UIDraggableContinentMapCamera& drag, engine::Vec3 target);

class ContinentMapPopup : public ui::PopupController {
 public:
  enum class visionState {
    AllianceArea = 0,
    AllianceBookmark = 1,
    raid = 2,
    ResourceArea = 3,
    WorldTreasure = 4
  };
  // Without a template the map is 1000 x 1000 units: one unit a cell.
  static constexpr float kDefaultMapSize = 1000;

  widgets::Part<widgets::UILabel> ServerNumNameLabel{this, "Header/ServerNumName"};
  widgets::Part<widgets::UILabel> EmperorLabel{this, "Header/Emperor"};
  widgets::Part<widgets::UILabel> ProtectLabel{this, "Header/Protect"};
  widgets::Part<widgets::UIButton> backButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> palaceButton{this, "PalaceButton"};
  widgets::Part<widgets::UIButton> worldButton{this, "WorldButton"};
  widgets::Part<widgets::UISprite> categoryBtnSprite{this, "Layers/CategoryButton"};
  widgets::Part<widgets::UIButton> categoryButton{this, "Layers/CategoryButton"};
  // The layer menu's arrow: turned while the menu opens, back while it closes.
  widgets::Part<widgets::TweenRotation> categoryBtnTweenRotation{this, "Layers/CategoryButton"};
  widgets::Part<widgets::UIWidget> IconInfoBoard{this, "IconInfoBoard"};
  widgets::Part<engine::Camera> mapCamera{this, "MapCamera"};
  widgets::Part<widgets::UISprite> mapPicture{this, "Map"};
  widgets::Part<widgets::UIButton> mapButton{this, "Map"};
  widgets::Part<widgets::BoxCollider> mapCollider{this, "Map"};
  widgets::Part<engine::Object> clickPointer{this, "Map/ClickPointer"};
  widgets::Part<engine::Object> group_ResourceArea{this, "Map/ResourceArea"};
  widgets::Part<engine::Object> group_AllianceArea{this, "Map/AllianceArea"};
  widgets::Part<engine::Object> group_AllianceBuilding{this, "Map/AllianceBuilding"};
  widgets::Part<engine::Object> group_AllianceMember{this, "Map/AllianceMember"};
  widgets::Part<engine::Object> group_AllianceLeader{this, "Map/AllianceLeader"};
  widgets::Part<engine::Object> group_Wonder{this, "Map/Wonder"};
  widgets::Part<engine::Object> group_WorldTreasure{this, "Map/WorldTreasure"};
  widgets::Part<engine::Object> group_Raid{this, "Map/Raid"};
  widgets::Part<engine::Object> group_AllianceBookmark{this, "Map/AllianceBookmark"};
  widgets::Part<engine::Object> group_LastViewPort{this, "Map/LastViewPort"};
  widgets::Part<engine::Object> group_MyTown{this, "Map/MyTown"};
  // The five layer toggles, in visionState order.
  widgets::Part<widgets::UIToggle> allianceAreaToggle{this, "Layers/AllianceArea"};
  widgets::Part<widgets::UIToggle> allianceBookmarkToggle{this, "Layers/AllianceBookmark"};
  widgets::Part<widgets::UIToggle> raidToggle{this, "Layers/Raid"};
  widgets::Part<widgets::UIToggle> resourceAreaToggle{this, "Layers/ResourceArea"};
  widgets::Part<widgets::UIToggle> worldTreasureToggle{this, "Layers/WorldTreasure"};

  int32_t panelDepth = 10;
  int32_t mapCameraZValue = -100;
  float resourceLabelPointPos = 0;
  float resourceLabelAngle = 45;
  bool bClickRaidmonsterIconInTuto = false;
  // true = the layer is switched off.
  bool alianceAreaVisionState = true, raidVisionState = true, allianceBookmarkState = true,
       resourceAreaVisionState = true, worldTreasureVisionState = true;
  bool isStarted = false;
  std::shared_ptr<packet_client2continent::ContinentMinimapInfo> mapInfo;

  static ContinentMapPopup* Current();

  void SetInfo(const std::vector<int32_t>& _viewport);
  engine::Vec3 CoordinateToPosition(const std::vector<int32_t>& _coordinate);
  std::vector<int32_t> PositionToCoordinate(engine::Vec3 _position);
  float GetContinentMap1TileSize_X();
  float GetContinentMap1TileSize_Y();
  engine::Vec3 GetCameraPosition(const std::vector<int32_t>& _Coordinate,
                                 town::UIDraggableContinentMapCamera& drag);
  void MoveToCoordinate(const std::vector<int32_t>& _Coordinate);
  void SetMapIconVision(visionState state);
  void OnClickWorldAllianceAreaOff() { SetMapIconVision(visionState::AllianceArea); }
  void OnClickAllianceBookmarkOff() { SetMapIconVision(visionState::AllianceBookmark); }
  void OnClickWorldRaidAreaOff() { SetMapIconVision(visionState::raid); }
  void OnClickResourceAreaOff() { SetMapIconVision(visionState::ResourceArea); }
  void OnClickWorldTreasureOff() { SetMapIconVision(visionState::WorldTreasure); }
  void OnClickMap();
  // The tap at a screen point, through the camera that shows the map.
  void OnClickMapAt(engine::Vec2 screen);
  void OnClickPalace();
  void OnClickWorldMapIcon();
  void OnClickBackButton() override;
  // Opens the layer menu, or closes it when it is open or opening.
  void OnClickCategoryButton();
  void TweenCategoryBtnCB(float rotationFactor);
  void OnMoveCameraRaidmonsterIcon();
  void OnClickRaidmonsterIcon();
  engine::Vec3 GetRaidmonsterIconPosInScreen();

  // The hooks the popup's observer hands on.
  void OnUpdateContinentMapRaidTimer();
  void OnFieldViewport();
  void OnGetShortPalaceSummaryInfo();

  // A plain icon instance under a layer at the cell's map point.
  ContinentMapIcon* AddIcon(engine::Object& group, const std::vector<int32_t>& cell);
  town::UIDraggableContinentMapCamera* MapCameraDrag();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetHeader();
  void SetImperialCapitalRemainTimeText();
  void SetResourceArea();
  void SetMapCamera(const std::vector<int32_t>& cell);
  engine::Vec2 MapSize();
  widgets::UIToggle* Toggle(visionState state);
  void StopRaidRoutine();
  bool raidRoutineStarted_ = false;
};

// Hands the hub's hooks to the popup on the same object.
class ContinentMapObserver : public core::GameNotification {
 public:
  void OnUpdateContinentMapRaidTimer() override;
  void OnFieldViewport() override;
  void OnGetShortPalaceSummaryInfo() override;
};

// The popup's controller for PopupType::ContinentMap.
void RegisterContinentMapPopup();

}  // namespace field
