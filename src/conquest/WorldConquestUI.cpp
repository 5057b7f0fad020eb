/*
 * Drives the world conquest HUD, its minimap, the exit prompt and the area map popup. Game
 * notifications reach ConquestHudObserver, which hands them to the HUD and minimaps on its own
 * object; these views keep their own copies of the ship tile and view centre and redraw from them.
 * A minimap holds a base board of tile colours and lays the ship and view frame over a copy of it,
 * while taps travel back through the hub as a request to move the view. A finished exploration
 * opens the reward panels and, if profit rose, starts a coin flight that ends by refreshing the
 * resource bar. Awake adds the components and tweens, and Start fills in the data, so what Start
 * reads has to be set in between.
 */
#include "conquest/WorldConquestUI.h"

#include <algorithm>
#include <cmath>

#include "base/Enum.h"
#include "base/Format.h"
#include "conquest/ConquestKit.h"
#include "conquest/IslandInfoUI.h"
#include "conquest/WorldConquestObject.h"
#include "conquest/WorldConquestReadyUI.h"
#include "conquest/WorldConquestResourceUI.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/QuestEventHolders.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "field/FieldPopupBinding.h"
#include "protocol/CoreRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "rules/field/WorldConquestAreas.h"
#include "rules/field/WorldConquestMap.h"
#include "rules/field/WorldConquestPower.h"
#include "tables/groups/WorldConquestTable.h"
#include "ui/CommonList.h"
#include "ui/EffectManager.h"
#include "ui/UIText.h"
#include "widgets/ScreenDump.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"

namespace conquest {

namespace pc = packet_client2continent;
using field::BindClick;
using PixelType = nDataTables::WorldConquestMinimapPixelType;
using State = nDataTables::WorldConquestTileStateType;

namespace {

// Null while no conquest data exists; the helpers below pass that on as a null scene or an area
// value of 0.
core::cWorldConquestData* Data() { return core::GameData::WorldConquestData.get(); }

// Borrowed from the conquest data, not owned here. Callers fetch it again each time instead of
// keeping it, since it can be null.
core::WorldConquestScene* Scene() {
  auto* data = Data();
  return data ? data->curWorldConquestObj : nullptr;
}

// Asks HasInstance first, so callers get null when there is no hub and can skip the request.
routine::GameRoutine* Hub() {
  return routine::GameRoutine::HasInstance() ? routine::GameRoutine::instance() : nullptr;
}

WorldConquestAreaType CurrentArea() {
  auto* data = Data();
  return static_cast<WorldConquestAreaType>(data ? data->curWorldConquestAreaType : 0);
}


void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// Does nothing for a null object or one without a UIGrid, so callers need not check either.
void Reposition(engine::Object* grid) {
  if (auto* g = grid ? grid->GetComponent<widgets::UIGrid>() : nullptr) g->Reposition();
}

// Forwards the hub's hooks to the conquest views on the HUD and the map popup.
class ConquestHudObserver : public core::GameNotification {
 public:
  // The HUD and the map popup each carry an observer. On the map popup the WorldConquestUI lookup
  // finds nothing and only the minimaps below it are updated.
  void OnChangeWorldConquestShipPos(const std::vector<int32_t>& pos) override {
    if (auto* v = GetObject().GetComponent<WorldConquestUI>()) v->OnChangeWorldConquestShipPos(pos);
    for (auto* m : GetObject().GetComponentsInChildren<WorldConquestMiniMap>(true))
      m->OnChangeWorldConquestShipPos(pos);
  }
  void OnChangeWorldConquestViewPort(const std::vector<int32_t>& pos) override {
    if (auto* v = GetObject().GetComponent<WorldConquestUI>())
      v->OnChangeWorldConquestViewPort(pos);
    for (auto* m : GetObject().GetComponentsInChildren<WorldConquestMiniMap>(true))
      m->OnChangeWorldConquestViewPort(pos);
  }
  void OnFinishWorldConquestExplore(WorldConquestAreaType area, const std::vector<int32_t>& pos,
                                    const std::vector<pc::InvenItem>& reward,
                                    WorldConquestIslandType island) override {
    if (auto* v = GetObject().GetComponent<WorldConquestUI>()) {
      v->SetInfoLabels(false);
      v->SetRewardInfoPopups(area, pos, reward, island);
    }
    for (auto* m : GetObject().GetComponentsInChildren<WorldConquestMiniMap>(true))
      m->OnFinishWorldConquestExplore(area, pos);
  }
  // The two arguments are ignored; the icon follows the flag in FieldInfo, the same source
  // InitAlertIcons reads.
  void OnCangeExistMarchToWatchTower(bool, bool) override {
    if (auto* v = GetObject().GetComponent<WorldConquestUI>())
      v->SetMarchAlertIcon(core::GameData::FieldInfo()->ExistBeAttackMarch);
  }
  void OnChangeCurrentWorldConquestAreaType() override { Labels(); }
  void OnUpdateLordPower() override { Labels(); }
  void OnChangeWorkingListCount() override {
    if (auto* v = GetObject().GetComponent<WorldConquestUI>()) v->SetWorkingListNotiIcon();
  }

 private:
  // Passes false because this is a refresh, which lets the power warning animate if power has just
  // become too low.
  void Labels() {
    if (auto* v = GetObject().GetComponent<WorldConquestUI>()) v->SetInfoLabels(false);
  }
};

// Particle effects start over: a system whose object wakes emits from its start.
void ReplayParticles(engine::Object* root) {
  if (!root) return;
  // Each system's object ends up active, even if it was off before the call.
  for (auto* p : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    p->GetObject().SetActive(false);
    p->GetObject().SetActive(true);
  }
}

// A particle effect under an object, made once for a view without its own.
void AddParticles(engine::Object* parent, const std::string& name, const std::string& particle) {
  // A child that already has this name wins, whatever it holds, so a view's own effect is left as
  // it is.
  if (!parent || parent->Find(name)) return;
  auto* p = parent->CreateChild(name)->AddComponent<engine::ParticleSystem>();
  p->particles = {particle};
}

// Returns the panel's own tween if it has one. A tween added here starts disabled, so that it does
// not run on its own before PlayTween or RestartScale starts it.
template <class T>
T* PanelTween(engine::Object* panel) {
  if (!panel) return nullptr;
  T* t = panel->GetComponent<T>();
  if (!t) {
    t = panel->AddComponent<T>();
    t->SetEnabled(false);
  }
  return t;
}

// Keeps it to one observer per object; a second would handle each notification twice, replaying
// the reward panels and restarting the coin flight.
void AddHudObserver(engine::Object& o) {
  if (!o.GetComponent<ConquestHudObserver>()) o.AddComponent<ConquestHudObserver>();
}

// Where the coins set off, in screen pixels, on the moving effect's dump line.
class CoinFlightStart : public engine::Component, public widgets::DumpDetail {
 public:
  engine::Vec2 screen{};
  std::string DumpText() const override {
    return "from=" + widgets::DumpFixed2(screen.x) + "," + widgets::DumpFixed2(screen.y);
  }
};

// The tile is taken by value because a coroutine keeps its parameters in its own frame, and a
// reference would dangle after the first wait. The view is a raw pointer, so the routine must not
// outlive it.
engine::Routine CoinFlightRoutine(WorldConquestUI* self, std::vector<int32_t> tile) {
  self->PlaceCoinFlight(tile);
  // Matches the 0.5 second duration PlaceCoinFlight gives the position tween, so the arrival
  // effect plays as the coins reach the target. Change both together.
  co_await engine::WaitSeconds{0.5};
  ui::EffectManager::instance()->Play(self->coinEnd.Get(), 0.f, 1.f, nullptr);
  self->CoinFlightArrived();
  // Leaves the trail and burst another second to fade before their objects are hidden.
  co_await engine::WaitSeconds{1.0};
  Show(self->coinStart.Get(), false);
  Show(self->coinMove.Get(), false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Minimap pixels

MiniMapColor MiniMapColorOf(const std::string& hex) {
  // Accepts RRGGBB or RRGGBBAA without a leading '#'. Another length or a non-hex character gives
  // a default-constructed colour. "FF8000" becomes 255, 128, 0 with alpha 255, and "FF800080" the
  // same with alpha 128.
  if (hex.size() != 6 && hex.size() != 8) return {};
  auto byte = [&](size_t i, uint8_t& out) {
    int v = 0;
    for (size_t k = i; k < i + 2; ++k) {
      const char c = hex[k];
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) return false;
      // Shifts the earlier digit up by one hex place: "80" gives 8, then 8 * 16 + 0 = 128.
      v = v * 16 + d;
    }
    out = static_cast<uint8_t>(v);
    return true;
  };
  MiniMapColor c{0, 0, 0, 255};
  if (!byte(0, c.r) || !byte(2, c.g) || !byte(4, c.b)) return {};
  if (hex.size() == 8 && !byte(6, c.a)) return {};
  return c;
}

// Each tile takes 2 by 2 pixels, and one extra column makes room for the shift of odd rows. A map
// of 3 by 2 tiles gets 7 columns and 4 rows. Zero tiles give one column and no rows, so the board
// is empty. Earlier pixels are overwritten with the fill.
void MiniMapBoard::Resize(int32_t maxX, int32_t maxY, MiniMapColor fill) {
  width_ = std::max(0, 2 * maxX + 1);
  height_ = std::max(0, 2 * maxY);
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

// Pixels outside the board are dropped without effect. FillTile and DrawViewPort rely on this and
// do not clip everything themselves.
void MiniMapBoard::SetPixel(int32_t column, int32_t row, MiniMapColor c) {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
  pixels_[static_cast<size_t>(row) * width_ + column] = c;
}

// Outside the board this gives a default-constructed colour, so a caller cannot tell that apart
// from a stored pixel of the same value.
MiniMapColor MiniMapBoard::Pixel(int32_t column, int32_t row) const {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return {};
  return pixels_[static_cast<size_t>(row) * width_ + column];
}

// Odd rows sit one pixel to the right, which gives the staggered look of the tile grid. Tile (3,
// 5) has s = 1 and fills columns 7 and 8 in rows 10 and 11; tile (3, 4) fills columns 6 and 7 in
// rows 8 and 9.
void MiniMapBoard::FillTile(int32_t x, int32_t y, MiniMapColor c) {
  const int32_t s = (y & 1) ? 1 : 0;
  for (int32_t dx = 0; dx < 2; ++dx)
    for (int32_t dy = 0; dy < 2; ++dy) SetPixel(2 * x + s + dx, 2 * y + dy, c);
}

// Draws a one-pixel frame just inside the outer pixels of the tiles at its edge. With a centre of
// (10, 10) and half sizes of 3 and 2, a = 7, cc = 13, e = 8 and g = 12, so the frame spans columns
// 15 to 26 and rows 17 to 24. Parts beyond the map are left out, so near a border the frame stays
// open.
void MiniMapBoard::DrawViewPort(int32_t cx, int32_t cy, int32_t maxX, int32_t maxY,
                                MiniMapColor c) {
  const int32_t hw = core::GameConst::WorldConquestMiniMapViewPortSizeW / 2;
  const int32_t hh = core::GameConst::WorldConquestMiniMapViewPortSizeH / 2;
  const int32_t a = cx - hw, cc = cx + hw, e = cy - hh, g = cy + hh;
  for (int32_t j = a; j <= cc; ++j) {
    if (j < 0 || j > maxX) continue;
    for (int32_t col : {2 * j, 2 * j + 1}) {
      // Drops the two outermost columns, 14 and 27 in the example, so the horizontal edges end
      // where the vertical ones stand.
      if (col == 2 * a || col == 2 * cc + 1) continue;
      // The column past the last tile is a single pixel wide, so both halves of j == maxX land on
      // 2 * maxX, the last column of the board.
      const int32_t px = j == maxX ? 2 * maxX : col;
      SetPixel(px, 2 * e + 1, c);
      SetPixel(px, 2 * g, c);
    }
  }
  for (int32_t j = e; j <= g; ++j) {
    if (j < 0 || j > maxY - 1) continue;
    for (int32_t row : {2 * j, 2 * j + 1}) {
      if (row == 2 * e || row == 2 * g + 1) continue;
      // A side is drawn only while its tile column lies on the map: the left one from column 0 up,
      // the right one below maxX.
      if (a >= 0) SetPixel(2 * a + 1, row, c);
      if (cc < maxX) SetPixel(2 * cc, row, c);
    }
  }
}

// Turns a point measured from the texture's centre into a tile. With a width of 640 and 100 tiles
// across, a tile is 6.4 wide, so localX = 64 gives 10 + 50 = 60. The left edge gives 0 and the
// right edge 100, so a result can equal maxX, one more than the last tile index. The shift of odd
// rows is not taken into account. A size or tile count that is not positive gives {-1, -1}, which
// also prevents a division by zero.
std::vector<int32_t> MiniMapTileAt(float localX, float localY, float width, float height,
                                   int32_t maxX, int32_t maxY) {
  if (width <= 0 || height <= 0 || maxX <= 0 || maxY <= 0) return {-1, -1};
  const double x = localX / (width / maxX) + maxX * 0.5;
  const double y = localY / (height / maxY) + maxY * 0.5;
  return {static_cast<int32_t>(std::nearbyint(x)), static_cast<int32_t>(std::nearbyint(y))};
}

// ---------------------------------------------------------------------------------------------
// The minimap

// The ship's blinking pixel on the texture's dump line, which the picture alone does not show.
class MiniMapShipOnDump : public engine::Clonable<MiniMapShipOnDump>, public widgets::DumpDetail {
 public:
  std::string DumpText() const override {
    const auto* map = GetObject().GetComponentInParent<WorldConquestMiniMap>();
    return map ? (map->disableShipPos ? "ship=off" : "ship=on") : std::string();
  }
};

// Passes the texture's taps and drags to its minimap with the point they were at.
class MiniMapTouch : public engine::Clonable<MiniMapTouch>, public widgets::UIEventHandler {
 public:
  void OnClick() override { Send(false); }
  void OnDrag(engine::Vec2) override { Send(true); }

 private:
  // Drags and taps are switched on separately by the minimap's useDragEvent and useClickEvent.
  // Without a current touch the point stays (0, 0), the centre of the texture.
  void Send(bool drag) {
    auto* map = GetObject().GetComponentInParent<WorldConquestMiniMap>();
    if (!map) return;
    if (drag && !map->useDragEvent) return;
    if (!drag && !map->useClickEvent) return;
    engine::Vec2 local{};
    if (auto* t = widgets::UICamera::currentTouch) {
      if (t->forced) {
        // A forced touch carries its point in totalDelta, already in the texture's local space, so
        // it skips the camera conversion.
        local = t->totalDelta;
      } else {
        const engine::Vec3 w = widgets::UICamera::ScreenToWorld(GetObject(), t->pos);
        const engine::Vec3 l = GetObject().InverseTransformPoint(w);
        local = {l.x, l.y};
      }
    }
    map->OnClickMiniMap(drag, local.x, local.y);
  }
};

// The texture needs a collider and a touch handler to pass taps on. Both are added only if absent,
// so a view that brings its own keeps them.
void WorldConquestMiniMap::Awake() {
  widgets::View::Awake();
  engine::Object& tex = minimapTexture->GetObject();
  minimapCollider = tex.GetComponent<widgets::BoxCollider>();
  if (!minimapCollider) minimapCollider = tex.AddComponent<widgets::BoxCollider>();
  if (!tex.GetComponent<MiniMapTouch>()) tex.AddComponent<MiniMapTouch>();
  const auto cameras = widgets::UICamera::List();
  uiCamera = cameras.empty() ? nullptr : cameras.front();
}

void WorldConquestMiniMap::Start() {
  widgets::View::Start();
  Init();
}

// Loads the area, its size and its islands, paints every tile once and shows the result. The order
// matters: DrawTile reads the area and islandData and writes to mapBoard, so all three must be
// ready before the loop. useFullMapColor, designWidth and designHeight have to be set before this
// runs.
void WorldConquestMiniMap::Init() {
  worldConquestAreaType = CurrentArea();
  mapMaxSize = rules::GameUtils::GetWorldConquestMapMaxCount(worldConquestAreaType);
  // A missing size becomes 0 by 0: the tile loops do not run, and later taps resolve to {-1, -1}.
  if (mapMaxSize.size() < 2) mapMaxSize = {0, 0};
  // Same formulas as MiniMapBoard::Resize; the texture size has to match the board.
  mapX = 2 * mapMaxSize[0] + 1;
  mapY = 2 * mapMaxSize[1];
  minimapTexture->mainTexture = "MapTex";
  minimapTexture->textureWidth = mapX;
  minimapTexture->textureHeight = mapY;
  islandData = rules::GameUtils::GetIslandMapData(worldConquestAreaType);
  core::WorldConquestScene* scene = Scene();
  // A running scene knows where the ship and the view really are. Until it is initialised, both
  // start at the last stored ship tile.
  if (scene && scene->Initialised()) {
    shipPos = scene->ShipTile();
    viewPortCenterPos = scene->ViewPortCentre();
  } else {
    shipPos = viewPortCenterPos =
        rules::GameUtils::GetWorldConquestLastShipTilePos(worldConquestAreaType);
  }
  mapBoard.Resize(mapMaxSize[0], mapMaxSize[1], GetPixelsColor(PixelType::WCMPT_MapOverUnusedTile));
  for (int32_t x = 0; x < mapMaxSize[0]; ++x)
    for (int32_t y = 0; y < mapMaxSize[1]; ++y) DrawTile(x, y);
  UpdateTexture();
  // Scales the drawn size by the area's share of the full map, so tiles look equally large in each
  // area. With a design width of 640, an area half as wide as the full map is drawn 320 wide.
  minimapTexture->SetDimensions(
      static_cast<int>(designWidth * mapMaxSize[0] / core::GameConst::WorldConquestMapSizeX),
      static_cast<int>(designHeight * mapMaxSize[1] / core::GameConst::WorldConquestMapSizeY));
  minimapTexture->GetObject().SetLocalPosition({});
}

// Looks a colour up once per pixel type and keeps it, so changing useFullMapColor after the first
// lookup does not affect types already stored. The first matching table row counts. A type without
// a row is stored too, with the default colour, so the table is not searched again.
MiniMapColor WorldConquestMiniMap::GetPixelsColor(PixelType type) {
  auto it = pixelColorDic.find(type);
  if (it != pixelColorDic.end()) return it->second;
  MiniMapColor c{};
  for (const auto& row : datatables::WorldConquestTable()->WorldConquestArea_MapDisplay)
    if (row.WorldConquestMinimapPixelType == type) {
      c = MiniMapColorOf(useFullMapColor ? row.MapPixelColor : row.MinimapPixelColor);
      break;
    }
  pixelColorDic[type] = c;
  return c;
}

// Combines the tile's current state with whether an island covers it, and paints the result on
// mapBoard only. Nothing shows until UpdateTexture runs, which lets callers repaint several tiles
// and refresh once.
void WorldConquestMiniMap::DrawTile(int32_t x, int32_t y) {
  bool island = false;
  for (const auto& i : islandData)
    for (const auto& t : i.tilePos)
      if (t.size() >= 2 && t[0] == x && t[1] == y) island = true;
  PixelType type = PixelType::WCMPT_MapOverUnusedTile;
  // Islands have their own colour in the three states a tile passes through: clouded, cloud
  // removed and explored. An unused tile inside the map ignores the island, and a state not listed
  // keeps the colour set above.
  switch (rules::GameUtils::GetWorldConquestTileState(worldConquestAreaType, x, y)) {
    case State::WCTST_CloudTile:
      type = island ? PixelType::WCMPT_CloudedIsland : PixelType::WCMPT_CloudTile;
      break;
    case State::WCTST_CloudRemovalTile:
      type =
          island ? PixelType::WCMPT_CloudlessIsland : PixelType::WCMPT_ExplorationPossibilityTile;
      break;
    case State::WCTST_ExplorationCompletionTile:
      type = island ? PixelType::WCMPT_ActivatedIsland : PixelType::WCMPT_ExplorationCompletionTile;
      break;
    case State::WCTST_MapInUnusedTile:
      type = PixelType::WCMPT_MapInUnusedTile;
      break;
    default:
      break;
  }
  mapBoard.FillTile(x, y, GetPixelsColor(type));
}

void WorldConquestMiniMap::UpdateTexture() {
  if (engine::Object& tex = minimapTexture->GetObject(); !tex.GetComponent<MiniMapShipOnDump>())
    tex.AddComponent<MiniMapShipOnDump>();
  // Works on a fresh copy, so the ship and the frame never leave marks on mapBoard and the
  // previous overlay needs no erasing. The frame is drawn last and covers the ship's pixels where
  // they meet.
  MapTex = mapBoard;
  if (!disableShipPos && shipPos.size() >= 2)
    MapTex.FillTile(shipPos[0], shipPos[1], GetPixelsColor(PixelType::WCMPT_CurrentLocation));
  if (useViewPortRect && viewPortCenterPos.size() >= 2)
    MapTex.DrawViewPort(viewPortCenterPos[0], viewPortCenterPos[1], mapMaxSize[0], mapMaxSize[1],
                        GetPixelsColor(PixelType::WCMPT_ViewPort));
  if (shipPos.size() >= 2) shipLabel->SetText(base::Format("({0},{1})", shipPos[0], shipPos[1]));
  if (viewPortCenterPos.size() >= 2)
    viewPortLabel->SetText(base::Format("({0},{1})", viewPortCenterPos[0], viewPortCenterPos[1]));
}

// Makes the ship's pixel blink by flipping disableShipPos each time more than disableShipSec has
// passed. Each flip rebuilds the whole texture, while frames in between only add up time.
void WorldConquestMiniMap::Update() {
  deltaDisableShipPosTime += GetEngine().DeltaTime();
  if (deltaDisableShipPosTime > disableShipSec) {
    deltaDisableShipPosTime = 0;
    disableShipPos = !disableShipPos;
    UpdateTexture();
  }
}

// Moves the view to the tapped or dragged-to tile. Clouded and unused tiles are ignored, so the
// view cannot be sent there from the map. The callback runs for taps only: the map popup uses it
// to close itself, and a drag has to keep the popup open.
void WorldConquestMiniMap::OnClickMiniMap(bool isDrag, float localX, float localY) {
  const auto tile =
      MiniMapTileAt(localX, localY, static_cast<float>(minimapTexture->Width()),
                    static_cast<float>(minimapTexture->Height()), mapMaxSize[0], mapMaxSize[1]);
  const State s =
      rules::GameUtils::GetWorldConquestTileState(worldConquestAreaType, tile[0], tile[1]);
  if (s == State::WCTST_CloudTile || s == State::WCTST_MapOverUnusedTile ||
      s == State::WCTST_MapInUnusedTile)
    return;
  if (auto* hub = Hub()) hub->WorldConquestViewPortMove(tile[0], tile[1]);
  if (!isDrag && clickCB) clickCB();
}

void WorldConquestMiniMap::OnChangeWorldConquestShipPos(const std::vector<int32_t>& pos) {
  shipPos = pos;
  UpdateTexture();
}

void WorldConquestMiniMap::OnChangeWorldConquestViewPort(const std::vector<int32_t>& pos) {
  viewPortCenterPos = pos;
  UpdateTexture();
}

// Repaints the explored tile and its neighbours from the state the rules report now, so the
// exploration has to be recorded before this is called. The area argument is not used; the minimap
// keeps to its own area.
void WorldConquestMiniMap::OnFinishWorldConquestExplore(WorldConquestAreaType,
                                                        const std::vector<int32_t>& pos) {
  if (pos.size() < 2) return;
  for (const auto& n :
       rules::GameUtils::GetWorldConquestNearTilePos(worldConquestAreaType, pos[0], pos[1]))
    if (n.size() >= 2) DrawTile(n[0], n[1]);
  DrawTile(pos[0], pos[1]);
  UpdateTexture();
}

// ---------------------------------------------------------------------------------------------
// The HUD

void WorldConquestUI::Awake() {
  PopupController::Awake();
  AddHudObserver(GetObject());
  BindClick(islandInfoButton.Get(), this, &WorldConquestUI::OnClickIslandInfoBtn);
  BindClick(moveShipButton.Get(), this, &WorldConquestUI::OnClickMoveShipPositionBtn);
  BindClick(mapButton.Get(), this, &WorldConquestUI::OnClickOpenMapPopup);
  BindClick(workingListButton.Get(), this, &WorldConquestUI::OnClickWorkingListButton);
  BindClick(backButton.Get(), this, &WorldConquestUI::OnClickBackButton);
  engine::Object& mm = *miniMap.Get();
  if (!mm.GetComponent<WorldConquestMiniMap>()) mm.AddComponent<WorldConquestMiniMap>();
  normalProfitTween = PanelTween<widgets::TweenAlpha>(normalProfit.Get());
  islandOpenNotiTween = PanelTween<widgets::TweenAlpha>(islandOpenNoti.Get());
  islandProfitTween = PanelTween<widgets::TweenAlpha>(islandProfit.Get());
  islandProfitScaleTween = PanelTween<widgets::TweenScale>(islandProfit.Get());
  rewardInfoTween = PanelTween<widgets::TweenAlpha>(rewardInfo.Get());
  rewardInfoScaleTween = PanelTween<widgets::TweenScale>(rewardInfo.Get());
  // PlayTween hides a panel when its alpha tween finishes, so panelSeconds is also how long the
  // panel stays up.
  for (widgets::TweenAlpha* t :
       {normalProfitTween, islandOpenNotiTween, islandProfitTween, rewardInfoTween})
    if (t) t->duration = panelSeconds;
  // The scale tweens only give a short pop from 80 % to full size at the start, well apart from
  // the fade.
  for (widgets::TweenScale* t : {islandProfitScaleTween, rewardInfoScaleTween}) {
    if (!t) continue;
    t->from = {0.8f, 0.8f, 1};
    t->to = engine::Vec3::One();
    t->duration = 0.2f;
  }
  // A view without its own notice art still shows that the area is off its day; the labels
  // decide once the view starts.
  if (engine::Object* notice = offScheduleNotice.Get()) {
    GiveMarkLook(*notice, "wc_notice_offschedule");
    Show(notice, false);
  }
  AddParticles(islandOpenNoti.Get(), "Sparkle", "wc_island_open_sparkle");
  AddParticles(coinMove.Get(), "Trail", "wc_coin_trail");
  AddParticles(coinStart.Get(), "Burst", "wc_coin_burst");
}

void WorldConquestUI::Start() {
  PopupController::Start();
  Init();
}

// InitData comes first because the labels need areaType and the ship marker needs both positions.
void WorldConquestUI::Init() {
  InitData();
  SetInfoLabels(true);
  SetShipPositionObj();
  InitAlertIcons();
  engine::Object& barObj = *resourceBar.Get();
  auto* bar = barObj.GetComponent<WorldConquestResourceUI>();
  if (!bar) bar = barObj.AddComponent<WorldConquestResourceUI>();
  bar->SetInfo(areaType);
  InitRewardInfoPopups();
  SetWorkingListNotiIcon();
}

// Both positions start on the last stored ship tile, so the distance is 0 and the marker hidden
// until a notification moves one of them. areaType is set only here, and later label refreshes use
// it.
void WorldConquestUI::InitData() {
  areaType = CurrentArea();
  shipPos = viewPortCenterPos = rules::GameUtils::GetWorldConquestLastShipTilePos(areaType);
}

// Refreshes the island count, schedule notice, power warning, progress and ship icon from the
// rules. It can be called repeatedly.
void WorldConquestUI::SetInfoLabels(bool initial) {
  const auto area = areaType;
  islandCountLabel->SetText(ui::LocalFormat(kConquestSheet, 60,
                                            rules::GameUtils::GetCurOpenIslandCnt(area),
                                            rules::GameUtils::GetIslandMaxCnt(area)));
  Show(offScheduleNotice.Get(), !rules::GameUtils::CheckWorldConquestTodaysAreaType(area));
  const bool enough = rules::GameUtils::CheckWorldConquestExploreEnoughPower(area);
  Show(powerWarning.Get(), !enough);
  powerWarningLabel->SetText(rules::GameUtils::GetWorldConquestPowerExplainStr(area));
  // Animates the warning only on the change from enough to too little power, not on each refresh
  // while power stays low. On the first call the state is stored without the animation.
  if (enough != EnoughPower) {
    EnoughPower = enough;
    if (!initial && !enough) {
      auto* t = widgets::UITweener::Begin<widgets::TweenScale>(*powerWarning.Get(), 0.5f);
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  // The rules give a fraction: 0.1234 becomes 12.34 and shows as "12.34", while 0.5 shows as "50"
  // because trailing zeros are dropped.
  const double progress = rules::GameUtils::GetWorldConquestExploreProgress(area) * 100.0;
  percentLabel->SetText(ui::LocalFormat(kConquestSheet, 135, base::Format("{0:#,0.##}", progress)));
  shipIconSprite->SetSpriteName(rules::GameUtils::GetWorldConquestShipIcon(area));
}

// Shows how far the ship is from the view's centre, in tiles, and turns the marker's arrow. With
// the ship at (12, 5) and the centre at (9, 1), dx = 3, dy = 4 and the distance reads 5. atan2(-3,
// -4) is about -143.1 degrees, so z is set to 143.1, which turns up towards (-3, -4).
void WorldConquestUI::SetShipPositionObj() {
  if (shipPos.size() < 2 || viewPortCenterPos.size() < 2) return;
  const float dx = static_cast<float>(shipPos[0] - viewPortCenterPos[0]);
  const float dy = static_cast<float>(shipPos[1] - viewPortCenterPos[1]);
  const double length = std::sqrt(dx * dx + dy * dy);
  distanceLabel->SetText(
      ui::LocalFormat("String_UI_FindFieldObject", 20002, base::Format("{0:0.}", length)));
  // With both on the same tile there is no direction to compute, so the arrow keeps its last
  // angle.
  if (length > 0) {
    // The arrow's up points from the ship back to the centre.
    const float deg = std::atan2(-dx, -dy) * 57.29578f;
    shipMarkerArrow->SetLocalEulerAngles({0, 0, -deg});
  }
  const int hw = core::GameConst::WorldConquestMiniMapViewPortSizeW / 2;
  const int hh = core::GameConst::WorldConquestMiniMapViewPortSizeH / 2;
  // Uses the same half sizes as the minimap's view frame, edges included. The marker therefore
  // appears once the ship is on a tile outside that frame.
  const bool near = std::abs(viewPortCenterPos[0] - shipPos[0]) <= hw &&
                    std::abs(viewPortCenterPos[1] - shipPos[1]) <= hh;
  Show(shipMarker.Get(), !near);
}

void WorldConquestUI::InitAlertIcons() {
  // Named so a view without its own icons still shows which alert is up.
  if (assembleAlertIcon->SpriteName().empty()) assembleAlertIcon->SetSpriteName("icon_alert_rally");
  if (marchAlertIcon->SpriteName().empty()) marchAlertIcon->SetSpriteName("icon_alert_march");
  SetAssembleAlertIcon(true);
  SetMarchAlertIcon(core::GameData::FieldInfo()->ExistBeAttackMarch);
}

// The grid is laid out again after the icon is switched, so that the layout follows what is now
// visible.
void WorldConquestUI::SetAssembleAlertIcon(bool on) {
  Show(&assembleAlertIcon->GetObject(), on);
  Reposition(alertGrid.Get());
}

void WorldConquestUI::SetMarchAlertIcon(bool on) {
  Show(&marchAlertIcon->GetObject(), on);
  Reposition(alertGrid.Get());
}

// Adds up the counts of all work types. At zero the badge is hidden and its label left unchanged,
// since nobody sees it.
void WorldConquestUI::SetWorkingListNotiIcon() {
  int64_t sum = 0;
  for (const auto& [type, count] : core::GameData::WorkingListCountList) sum += count;
  Show(workingListBadge.Get(), sum >= 1);
  if (sum >= 1) workingListCountLabel->SetText(std::to_string(sum));
}

// Hides the panels and coin effects so none is up before the first exploration ends;
// SetRewardInfoPopups and the coin flight switch them on.
void WorldConquestUI::InitRewardInfoPopups() {
  for (engine::Object* p :
       {normalProfit.Get(), islandOpenNoti.Get(), islandProfit.Get(), rewardInfo.Get()})
    Show(p, false);
  Show(coinMove.Get(), false);
  Show(coinStart.Get(), false);
  Show(coinEnd.Get(), false);
}

// Shows the tween's panel, plays it from the start and hides the panel at the end. It is meant for
// the alpha tweens, whose length sets how long the panel stays.
void WorldConquestUI::PlayTween(widgets::UITweener* t) {
  if (!t) return;
  engine::Object& panel = t->GetObject();
  panel.SetActive(true);
  t->ResetToBeginning();
  t->PlayForward();
  auto weak = panel.Weak();
  // Set replaces the earlier handler, so replaying a panel does not stack them. The weak handle
  // covers a panel destroyed before the tween ends.
  widgets::EventDelegate::Set(t->onFinished, [weak] {
    if (engine::Object* o = weak.Get()) o->SetActive(false);
  });
}

namespace {
// Replays a scale tween without touching the panel's visibility. Using PlayTween here would hide
// the panel after the scale's 0.2 seconds.
void RestartScale(widgets::TweenScale* t) {
  if (!t) return;
  t->ResetToBeginning();
  t->PlayForward();
}
}  // namespace

// Shows what a finished exploration brought: items, profit gained and an island opened, each only
// if there is something to show. The area's record has to include this exploration already,
// because the gain is the difference between the profit at n and at n - 1 explorations.
void WorldConquestUI::SetRewardInfoPopups(WorldConquestAreaType area,
                                          const std::vector<int32_t>& tile,
                                          const std::vector<pc::InvenItem>& rewards,
                                          WorldConquestIslandType openIsland) {
  const pc::LordConquestInfo* record = ConquestRecord(area);
  const int n = record ? record->ExploreCount : 0;
  const int before = rules::GameUtils::GetWorldConquestTotalExploreProfit(area, n - 1);
  const int after = rules::GameUtils::GetWorldConquestTotalExploreProfit(area, n);
  const bool opened = openIsland != WorldConquestIslandType::WCIT_None;
  const int island = opened ? rules::GameUtils::GetCurIslandProfit(area, openIsland) : 0;
  const auto& table = *datatables::WorldConquestTable();
  if (!rewards.empty()) {
    engine::Object& grid = *rewardGrid.Get();
    // Iterates over a copy of the child list, because destroying rows may change the list itself.
    for (engine::Object* c : std::vector<engine::Object*>(grid.Children()))
      c->GetEngine().Destroy(c);
    for (size_t i = 0; i < rewards.size(); ++i) {
      auto* row = widgets::CreateView<ui::CommonList>(GetEngine(), "", &grid, std::to_string(i));
      row->SetInfoForItem(rewards[i]);
    }
    // The title comes from the table row whose exploration count equals n exactly. If no row
    // matches, the label keeps its text.
    for (const auto& row : table.WorldConquestArea_Explorations)
      if (row.WorldConquestAreaType == area && row.ConquestCompletedAreaMinCount == n)
        rewardInfoName->SetText(ui::LocalText("String_Name_WorldConquest", row.RewardStringKey));
    PlayTween(rewardInfoTween);
    RestartScale(rewardInfoScaleTween);
    // Comes after PlayTween, which activates the panel, so the grid is laid out with it visible.
    Reposition(bottomInfoGrid.Get());
  }
  // With a profit of 100 before, 120 after and 50 from the island, the increase is 70. If the
  // area's total is then 300, the label gets 230 as the old value and 70 as the gain.
  const int increase = after - before + island;
  if (increase > 0) {
    const int total = rules::GameUtils::GetWorldConquestAreaTotalProfit(area);
    normalProfitLabel->SetText(
        ui::LocalFormat(kConquestSheet, 149, base::Grouped(total - increase), base::Grouped(increase)));
    PlayTween(normalProfitTween);
    // Ends a flight still under way, so two routines do not move the same coin objects. One
    // stopped before its arrival never refreshes the bar; the new flight does that instead.
    coinFlight.Stop();
    StartCoinFlight(tile);
  }
  if (opened) {
    const std::string name = rules::GameUtils::GetWorldConquestIslandNameStr(openIsland);
    // An island without profit of its own gets only the opening notice below, not the coin row.
    if (island > 0) {
      engine::Object& rowObj = *islandProfitRow.Get();
      auto* row = rowObj.GetComponent<ui::CommonList>();
      if (!row) row = rowObj.AddComponent<ui::CommonList>();
      // A temporary item record lets the common item row display the island's profit as conquest
      // coins; nothing is granted here.
      pc::InvenItem coin;
      coin.ItemType = static_cast<uint16_t>(nDataTables::ItemType::IT_WorldConquestCoin);
      coin.ItemCount = island;
      row->SetInfoForItem(coin);
      islandProfitName->SetText(name);
      PlayTween(islandProfitTween);
      RestartScale(islandProfitScaleTween);
      Reposition(bottomInfoGrid.Get());
    }
    islandOpenNotiLabel->SetText(ui::LocalFormat(kConquestSheet, 132, name));
    PlayTween(islandOpenNotiTween);
    // Runs after PlayTween has activated the panel, since effects restart by waking and cannot do
    // so under an inactive parent.
    ReplayParticles(islandOpenNoti.Get());
  }
}

// Keeps the routine's handle so that a later exploration can stop it.
void WorldConquestUI::StartCoinFlight(std::vector<int32_t> tile) {
  coinFlight = StartRoutine(CoinFlightRoutine(this, std::move(tile)));
}

// Puts the trail and the burst at the explored tile and starts the trail's move to coinTarget.
// Without a scene, its camera or a full tile position, the flight leaves from wherever coinStart
// stands now.
void WorldConquestUI::PlaceCoinFlight(const std::vector<int32_t>& tile) {
  engine::Object& move = *coinMove.Get();
  engine::Object& start = *coinStart.Get();
  const engine::Vec3 to = coinTarget->Position();
  engine::Vec3 from = start.Position();
  auto* scene = dynamic_cast<WorldConquestObject*>(Scene());
  if (scene && scene->mainCamera && tile.size() >= 2) {
    // The tile in the sea, seen through the scene's camera, then placed under the HUD's camera
    // at the target's depth.
    const auto p = rules::GameUtils::GetTileWorldPos(tile[0], tile[1]);
    const engine::Vec3 screen = scene->mainCamera->WorldToScreenPoint({p[0], p[1], p[2]});
    from = widgets::UICamera::ScreenToWorld(move, {screen.x, screen.y});
    from.z = to.z;
    auto* mark = move.GetComponent<CoinFlightStart>();
    if (!mark) mark = move.AddComponent<CoinFlightStart>();
    mark->screen = {screen.x, screen.y};
  }
  move.SetPosition(from);
  start.SetPosition(from);
  auto* tween = move.GetComponent<widgets::TweenPosition>();
  if (!tween) tween = move.AddComponent<widgets::TweenPosition>();
  tween->duration = 0.5f;
  // Both ends are world positions, so the tween must not read them as local to the coin's parent.
  tween->worldSpace = true;
  tween->from = from;
  tween->to = to;
  Show(&move, true);
  Show(&start, true);
  // Rewinding after from and to are set makes a reused tween begin at the new start and not where
  // its last flight ended.
  tween->ResetToBeginning();
  tween->PlayForward();
  ReplayParticles(&move);
  ReplayParticles(&start);
}

// Called by the flight routine when the coins land; within this class it is the only point that
// refreshes the bar after an exploration.
void WorldConquestUI::CoinFlightArrived() {
  if (auto* bar = resourceBar->GetComponent<WorldConquestResourceUI>()) bar->SetUI(false);
}

// Refuses to leave while the scene has exploration locked, and tells the player why through the
// hub. Without a scene nothing holds the player back. The exit popup calls this through its check
// callback.
bool WorldConquestUI::CheckCanWorldConquestOut() {
  core::WorldConquestScene* scene = Scene();
  if (scene && scene->ExploreLocked()) {
    if (auto* hub = Hub()) hub->OpenNotifyPopup(ui::LocalText(kConquestSheet, 147));
    return false;
  }
  return true;
}

void WorldConquestUI::OnClickIslandInfoBtn() {
  if (auto* list = ui::UIManager::instance()->MakePopup<IslandInfoUI>(ui::PopupType::IslandInfo))
    list->SetInfo(areaType, true);
}

void WorldConquestUI::OnClickMoveShipPositionBtn() {
  if (auto* hub = Hub()) hub->WorldConquestViewPortMoveToShip();
}

void WorldConquestUI::OnClickOpenMapPopup() {
  if (auto* map =
          ui::UIManager::instance()->MakePopup<WorldConquestMapUI>(ui::PopupType::WorldConquestMap))
    map->worldConquestAreaType = areaType;
}

void WorldConquestUI::OnClickWorkingListButton() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::WorkingList);
}

void WorldConquestUI::OnClickBackButton() {
  auto* exit = ui::UIManager::instance()->MakePopup<ContentsExitUI>(ui::PopupType::ContentsExit);
  if (!exit) return;
  // The exit popup holds these callbacks and may outlive the HUD, hence the weak handle. If the
  // HUD is gone, the check lets the player leave.
  auto weak = WeakAs<WorldConquestUI>();
  exit->SetPopup(
      ui::LocalText(kConquestSheet, 120), ui::LocalText(kConquestSheet, 121),
      ui::LocalText(kConquestSheet, 124),
      [] {
        if (auto* hub = Hub()) hub->OpenWorldConquestReady();
      },
      [weak] {
        auto* self = weak.Get();
        return !self || self->CheckCanWorldConquestOut();
      });
}

void WorldConquestUI::OnChangeWorldConquestShipPos(const std::vector<int32_t>& pos) {
  shipPos = pos;
  SetShipPositionObj();
}

void WorldConquestUI::OnChangeWorldConquestViewPort(const std::vector<int32_t>& pos) {
  viewPortCenterPos = pos;
  SetShipPositionObj();
}

// ---------------------------------------------------------------------------------------------
// The exit popup

void ContentsExitUI::Awake() {
  PopupController::Awake();
  BindClick(toTownButton.Get(), this, &ContentsExitUI::OnClickToTown);
  BindClick(toFieldButton.Get(), this, &ContentsExitUI::OnClickToField);
  BindClick(contentButton.Get(), this, &ContentsExitUI::OnClickContentButton);
  BindClick(backButton.Get(), this, &ContentsExitUI::OnClickBackButton);
}

// Writes the stored strings again, so texts given through SetPopup before the start also hold once
// the popup has started.
void ContentsExitUI::Start() {
  PopupController::Start();
  titleLabel->SetText(titleStr);
  explainLabel->SetText(explainStr);
  cancleBtnLabel->SetText(contentBtnStr);
}

// Stores the texts and updates the labels at once, so it works before or after Start. It leaves
// the callbacks alone; the longer overload sets them as well.
void ContentsExitUI::SetPopup(std::string title, std::string explain, std::string contentBtn) {
  titleStr = std::move(title);
  explainStr = std::move(explain);
  contentBtnStr = std::move(contentBtn);
  titleLabel->SetText(titleStr);
  explainLabel->SetText(explainStr);
  cancleBtnLabel->SetText(contentBtnStr);
}

void ContentsExitUI::SetPopup(std::string title, std::string explain, std::string contentBtn,
                              std::function<void()> cb, ContentOutCheckCB check) {
  SetPopup(std::move(title), std::move(explain), std::move(contentBtn));
  contentBtnCB = std::move(cb);
  contentOutCheckCB = std::move(check);
}

void ContentsExitUI::OnClickToTown() {
  if (MayLeave()) ui::UIManager::instance()->ChangeGameState(ui::GameStateChangeType::MyTown);
}

void ContentsExitUI::OnClickToField() {
  if (MayLeave()) ui::UIManager::instance()->ChangeGameState(ui::GameStateChangeType::Field);
}

void ContentsExitUI::OnClickContentButton() {
  // An empty check means leaving is allowed. A check that refuses keeps the popup open.
  if (contentOutCheckCB && !contentOutCheckCB()) return;
  // Copied out first because closing may destroy this popup and its members; after ClosePopup only
  // the local copy is used. Closing first also means that a popup opened by the callback comes up
  // after this one is gone.
  auto cb = contentBtnCB;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::ContentsExit);
  if (cb) cb();
}

void ContentsExitUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::ContentsExit);
}

// ---------------------------------------------------------------------------------------------
// The area map

void WorldConquestMapUI::Awake() {
  PopupController::Awake();
  AddHudObserver(GetObject());
  BindClick(backButton.Get(), this, &WorldConquestMapUI::OnClickBackButton);
  engine::Object& mm = *miniMap.Get();
  auto* map = mm.GetComponent<WorldConquestMiniMap>();
  if (!map) map = mm.AddComponent<WorldConquestMiniMap>();
  map->useFullMapColor = true;
  map->designWidth = 640;
  map->designHeight = 300;
  map->SetClickCB([] { ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldConquestMap); });
}

// Titles the popup and builds the colour legend from the map display table. The opener may set the
// area beforehand; otherwise the current one is used.
void WorldConquestMapUI::Start() {
  PopupController::Start();
  if (worldConquestAreaType == WorldConquestAreaType::WCAT_None)
    worldConquestAreaType = CurrentArea();
  titleLabel->SetText(ui::LocalFormat(
      kConquestSheet, 146, rules::GameUtils::GetWorldConquestAreaNameStr(worldConquestAreaType)));
  engine::Object& grid = *pixelInfoGrid.Get();
  // Clears rows left in the grid, again over a copy of the child list.
  for (engine::Object* c : std::vector<engine::Object*>(grid.Children())) c->GetEngine().Destroy(c);
  std::vector<nDataTables::cWorldConquestArea_MapDisplay> rows;
  for (const auto& row : datatables::WorldConquestTable()->WorldConquestArea_MapDisplay)
    if (row.MapInfoDisplayOrder != 0) rows.push_back(row);
  // A stable sort keeps table order among equal values: orders 2, 1, 0, 1 give the second row, the
  // fourth, then the first.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.MapInfoDisplayOrder < b.MapInfoDisplayOrder;
  });
  engine::Object& rowTemplate = *pixelInfoListObj.Get();
  // The template itself stays hidden; each copy is switched on separately below.
  rowTemplate.SetActive(false);
  for (const auto& row : rows) {
    engine::Object* o = GetEngine().Instantiate(rowTemplate, &grid);
    o->SetName(std::string(base::EnumName(row.WorldConquestMinimapPixelType)));
    o->SetActive(true);
    auto* item = o->GetComponent<WorldConquestMapPixelList>();
    if (!item) item = o->AddComponent<WorldConquestMapPixelList>();
    const MiniMapColor c = MiniMapColorOf(row.MinimapPixelColor);
    item->iconSprite->SetSpriteName("wc_pixel");
    // Converts 0 to 255 channels into the sprite's 0 to 1 range, so 128 becomes about 0.5.
    item->iconSprite->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    item->nameLabel->SetText(ui::LocalText(kConquestSheet, row.MapInfoStringKey));
  }
  Reposition(&grid);
}

void WorldConquestMapUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldConquestMap);
}

// Links the three popup types to their controller classes and registers the scene. It has to run
// before UIManager is asked for one of these popups.
void RegisterWorldConquestHud() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<WorldConquestUI>(PopupType::WorldConquest);
  ui::UIManager::RegisterPopupController<ContentsExitUI>(PopupType::ContentsExit);
  ui::UIManager::RegisterPopupController<WorldConquestMapUI>(PopupType::WorldConquestMap);
  RegisterWorldConquestScene();
}

}  // namespace conquest
