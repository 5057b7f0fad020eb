// The world conquest HUD (PopupType::WorldConquest: island count, progress, ship marker and
// distance, power warning, alerts, working-list badge, the resource bar, the minimap, and the
// panels and coin flight after an exploration), the content exit popup (PopupType::ContentsExit:
// to the town, the world map or the entry screen, each asked of the opener's leave check), the
// minimap (a texture of two by two pixels per tile with the islands, the ship and the visible
// window; a tap or drag moves the scene's view) and the area map popup
// (PopupType::WorldConquestMap: the minimap in full colours with its legend).
//
//   auto* exit = ui->MakePopup<conquest::ContentsExitUI>(ui::PopupType::ContentsExit);
//   exit->SetPopup(title, explain, button, [] { OpenEntry(); }, [] { return !locked; });
//
// The dump shows the HUD's "Islands", "Percent", "ShipMarker/Distance", "PowerWarning",
// "WorkingListButton/Badge/Count", "Panels/<panel>" while a panel plays and "CoinFlight/Move"
// during a flight; the minimap's "MiniMap" with "Ship (x,y)" and "ViewPort (x,y)" labels.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "rules/field/WorldConquestAreas.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct InvenItem;
}

namespace conquest {

using nDataTables::WorldConquestAreaType;
using nDataTables::WorldConquestIslandType;

// An RGBA colour of a minimap pixel.
struct MiniMapColor {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(MiniMapColor, MiniMapColor) = default;
};
// Six or eight hexadecimal digits (red, green, blue, alpha); anything else is transparent black.
MiniMapColor MiniMapColorOf(const std::string& hex);

// The pixels of the minimap: 2 × MaxMapX + 1 by 2 × MaxMapY, two by two per tile, odd rows one
// pixel to the right; row 0 is the bottom row.
class MiniMapBoard {
 public:
  void Resize(int32_t maxX, int32_t maxY, MiniMapColor fill);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Outside the texture: nothing.
  void SetPixel(int32_t column, int32_t row, MiniMapColor c);
  MiniMapColor Pixel(int32_t column, int32_t row) const;
  void FillTile(int32_t x, int32_t y, MiniMapColor c);
  // The visible window's one-pixel outline around a centre tile (half sizes 5 and 4).
  void DrawViewPort(int32_t cx, int32_t cy, int32_t maxX, int32_t maxY, MiniMapColor c);

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<MiniMapColor> pixels_;
};

// The tile a point of the minimap stands for; halves go to the even index.
std::vector<int32_t> MiniMapTileAt(float localX, float localY, float width, float height,
                                   int32_t maxX, int32_t maxY);

class WorldConquestMiniMap : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> minimapTexture{this, "Texture"};
  widgets::Part<widgets::UILabel> minimapTitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> shipLabel{this, "Ship"};
  widgets::Part<widgets::UILabel> viewPortLabel{this, "ViewPort"};

  bool useClickEvent = true;
  bool useDragEvent = true;
  bool useViewPortRect = true;
  bool useFullMapColor = false;
  static constexpr int rate = 2;
  static constexpr int map_offset = 1;
  static constexpr int viewPortThickness = 1;
  int32_t mapX = 0, mapY = 0;
  bool disableShipPos = false;
  float disableShipSec = 0.5f;
  float deltaDisableShipPosTime = 0;
  MiniMapBoard mapBoard;
  MiniMapBoard MapTex;
  std::function<void()> clickCB;
  std::map<nDataTables::WorldConquestMinimapPixelType, MiniMapColor> pixelColorDic;
  WorldConquestAreaType worldConquestAreaType{};
  std::vector<int32_t> shipPos, viewPortCenterPos, mapMaxSize{0, 0};
  // The area's islands, read once: every tile drawn asks whether it is an island's.
  std::vector<rules::GameUtils::WorldConquestIslandMapData> islandData;
  widgets::BoxCollider* minimapCollider = nullptr;
  // The camera that draws the widget (the UI camera of its root).
  widgets::UICamera* uiCamera = nullptr;
  // The designed size of the widget, for a whole map of 64 × 30.
  float designWidth = 256, designHeight = 120;

  void SetClickCB(std::function<void()> cb) { clickCB = std::move(cb); }
  void Init();
  void UpdateTexture();
  MiniMapColor GetPixelsColor(nDataTables::WorldConquestMinimapPixelType type);
  void DrawTile(int32_t x, int32_t y);
  // A press at a point of the widget (its local space, origin at its centre).
  void OnClickMiniMap(bool isDrag, float localX, float localY);

  void OnChangeWorldConquestShipPos(const std::vector<int32_t>& pos);
  void OnChangeWorldConquestViewPort(const std::vector<int32_t>& pos);
  void OnFinishWorldConquestExplore(WorldConquestAreaType area, const std::vector<int32_t>& pos);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

class WorldConquestUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> islandCountLabel{this, "Islands"};
  widgets::Part<engine::Object> shipMarker{this, "ShipMarker"};
  widgets::Part<widgets::UILabel> distanceLabel{this, "ShipMarker/Distance"};
  widgets::Part<engine::Object> shipMarkerArrow{this, "ShipMarker/Arrow"};
  widgets::Part<engine::Object> alertGrid{this, "Alerts"};
  widgets::Part<widgets::UISprite> assembleAlertIcon{this, "Alerts/Rally"};
  widgets::Part<widgets::UISprite> marchAlertIcon{this, "Alerts/March"};
  widgets::Part<engine::Object> resourceBar{this, "ResourceBar"};
  widgets::Part<engine::Object> offScheduleNotice{this, "OffSchedule"};
  widgets::Part<widgets::UILabel> percentLabel{this, "Percent"};
  widgets::Part<widgets::UISprite> shipIconSprite{this, "ShipIcon"};
  widgets::Part<engine::Object> powerWarning{this, "PowerWarning"};
  widgets::Part<widgets::UILabel> powerWarningLabel{this, "PowerWarning/Label"};
  widgets::Part<engine::Object> workingListBadge{this, "WorkingListButton/Badge"};
  widgets::Part<widgets::UILabel> workingListCountLabel{this, "WorkingListButton/Badge/Count"};
  widgets::Part<engine::Object> coinMove{this, "CoinFlight/Move"};
  widgets::Part<engine::Object> coinStart{this, "CoinFlight/Start"};
  widgets::Part<engine::Object> coinEnd{this, "CoinFlight/End"};
  widgets::Part<engine::Object> coinTarget{this, "CoinFlight/Target"};
  widgets::Part<engine::Object> bottomInfoGrid{this, "Panels"};
  widgets::Part<engine::Object> normalProfit{this, "Panels/Profit"};
  widgets::Part<widgets::UILabel> normalProfitLabel{this, "Panels/Profit/Label"};
  widgets::Part<engine::Object> islandOpenNoti{this, "Panels/IslandOpened"};
  widgets::Part<widgets::UILabel> islandOpenNotiLabel{this, "Panels/IslandOpened/Label"};
  widgets::Part<engine::Object> islandProfit{this, "Panels/IslandProfit"};
  widgets::Part<engine::Object> islandProfitRow{this, "Panels/IslandProfit/Row"};
  widgets::Part<widgets::UILabel> islandProfitName{this, "Panels/IslandProfit/Name"};
  widgets::Part<engine::Object> rewardInfo{this, "Panels/Reward"};
  widgets::Part<widgets::UILabel> rewardInfoName{this, "Panels/Reward/Name"};
  widgets::Part<engine::Object> rewardGrid{this, "Panels/Reward/Grid"};
  widgets::Part<engine::Object> miniMap{this, "MiniMap"};
  widgets::Part<widgets::UIButton> islandInfoButton{this, "IslandInfoButton"};
  widgets::Part<widgets::UIButton> moveShipButton{this, "ShipButton"};
  widgets::Part<widgets::UIButton> mapButton{this, "MapButton"};
  widgets::Part<widgets::UIButton> workingListButton{this, "WorkingListButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  WorldConquestAreaType areaType = WorldConquestAreaType::WCAT_None;
  std::vector<int32_t> shipPos{0, 0}, viewPortCenterPos{0, 0};
  bool EnoughPower = false;
  engine::RoutineHandle coinFlight;
  // Each panel shows through its own tween; the reward and island-profit panels also pop in.
  widgets::TweenAlpha* normalProfitTween = nullptr;
  widgets::TweenAlpha* islandOpenNotiTween = nullptr;
  widgets::TweenAlpha* islandProfitTween = nullptr;
  widgets::TweenScale* islandProfitScaleTween = nullptr;
  widgets::TweenAlpha* rewardInfoTween = nullptr;
  widgets::TweenScale* rewardInfoScaleTween = nullptr;
  // Seconds a panel stays up.
  float panelSeconds = 3.0f;

  void Init();
  void InitData();
  void SetInfoLabels(bool initial);
  void SetShipPositionObj();
  void InitAlertIcons();
  void SetAssembleAlertIcon(bool on);
  void SetMarchAlertIcon(bool on);
  void SetWorkingListNotiIcon();
  void InitRewardInfoPopups();
  void SetRewardInfoPopups(WorldConquestAreaType area, const std::vector<int32_t>& tile,
                           const std::vector<packet_client2continent::InvenItem>& rewards,
                           WorldConquestIslandType openIsland);
  void PlayTween(widgets::UITweener* tween);
  bool CheckCanWorldConquestOut();
  void StartCoinFlight(std::vector<int32_t> tile);
  void CoinFlightArrived();
  // Puts the flight's start on the tile as the HUD sees it and starts the move to the target.
  void PlaceCoinFlight(const std::vector<int32_t>& tile);

  void OnClickIslandInfoBtn();
  void OnClickMoveShipPositionBtn();
  void OnClickOpenMapPopup();
  void OnClickWorkingListButton();
  void OnClickBackButton() override;

  void OnChangeWorldConquestShipPos(const std::vector<int32_t>& pos);
  void OnChangeWorldConquestViewPort(const std::vector<int32_t>& pos);

 protected:
  void Awake() override;
  void Start() override;
};

class ContentsExitUI : public ui::PopupController {
 public:
  using ContentOutCheckCB = std::function<bool()>;

  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> cancleBtnLabel{this, "ContentButton/Label"};
  widgets::Part<widgets::UIButton> toTownButton{this, "TownButton"};
  widgets::Part<widgets::UIButton> toFieldButton{this, "FieldButton"};
  widgets::Part<widgets::UIButton> contentButton{this, "ContentButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::string titleStr, explainStr, contentBtnStr;
  std::function<void()> contentBtnCB;
  ContentOutCheckCB contentOutCheckCB;

  void SetPopup(std::string title, std::string explain, std::string contentBtn);
  void SetPopup(std::string title, std::string explain, std::string contentBtn,
                std::function<void()> contentBtnCB, ContentOutCheckCB contentOutCheckCB);
  void OnClickToTown();
  void OnClickToField();
  void OnClickContentButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool MayLeave() const { return !contentOutCheckCB || contentOutCheckCB(); }
};

// A legend row of the area map: the pixel colour and its name.
class WorldConquestMapPixelList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
};

class WorldConquestMapUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  // The legend row template.
  widgets::Part<engine::Object> pixelInfoListObj{this, "LegendRow"};
  widgets::Part<engine::Object> pixelInfoGrid{this, "Legend"};
  widgets::Part<engine::Object> miniMap{this, "MiniMap"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  WorldConquestAreaType worldConquestAreaType{};
  void SetInfo(WorldConquestAreaType area) { worldConquestAreaType = area; }
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

void RegisterWorldConquestHud();

}  // namespace conquest
