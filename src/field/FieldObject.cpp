/*
 * Shows the world map through a fixed pool of tiles laid around a centre cell, and keeps the
 * camera rig, the viewport requests and the marches in step with it. Enabling the view places the
 * rig, lays the pool and sends the requests; the replies come back through the On... handlers,
 * which fill the tiles over several frames and redraw the marches. Gradual movement of the rig
 * goes through UpdateMoveField, which recycles tiles that left the window, while a jump goes
 * through MoveViewport, which lays the whole pool anew. Both depend on beforeCenterCoordinate
 * naming the cell the pool was last laid around.
 */
#include "field/FieldObject.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "field/DraggableObject.h"
#include "field/FieldCamera.h"
#include "field/FieldHub.h"
#include "field/MoveObj.h"
#include "field/Tile.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/march/MarchKinds.h"
#include "rules/quest/QuestRules.h"
#include "tables/DataTables.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/QuestTable.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"
#include "ui/ZoomCamera.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace {

constexpr int kContinent = 1000;
constexpr int kHalf = FieldObject::kViewPort / 2;  // 9

// A weak handle, so Current() gives null once the view is destroyed; callers have to check it each
// time.
engine::WeakHandle<FieldObject>& CurrentHandle() {
  static engine::WeakHandle<FieldObject> h;
  return h;
}

// Falls back to the middle of the continent, {500, 500}, when the town is unknown, so callers here
// can index both values without a check.
std::vector<int32_t> OwnTownPos() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo &&
      town->MyTownInfo_data->TownInfo->FieldPos &&
      town->MyTownInfo_data->TownInfo->FieldPos->size() >= 2)
    return *town->MyTownInfo_data->TownInfo->FieldPos;
  return {kContinent / 2, kContinent / 2};
}

bool InFieldState() { return ui::UIManager::instance()->GetCurGameState() == ui::GameState::Field; }

bool FullPopupOpen() { return ui::UIManager::instance()->ExistFullDisplayPopup(); }

// Halves go to the even neighbour, as the rig's position becomes a cell.
int32_t RoundCell(float units, int32_t size) {
  // A rig standing at 2.5 cells becomes cell 2 and one at 3.5 becomes cell 4.
  return base::TruncSaturate<int32_t>(std::nearbyint(static_cast<double>(units) / size));
}

}  // namespace

FieldObject* FieldObject::Current() { return CurrentHandle().Get(); }

// Copies the map camera's rotation instead of aiming at its position, so everything turned this
// way stays parallel to the screen wherever it stands on the map.
void FieldObject::LookCamera(engine::Object& target) const {
  if (engine::Object* cam = tMapCamera.Get()) target.SetRotation(cam->Rotation());
}

void LookAtFieldCamera::Start() {
  if (FieldObject* v = FieldObject::Current()) v->LookCamera(GetObject());
}

void FieldObject::Awake() {
  CurrentHandle() = WeakAs<FieldObject>();
  Build();
}

namespace {
// The map camera looks down along y: where it stands over the ground is its x and z, which the
// camera's own words (x and y) do not tell. A followed march moves it along z as well.
class GroundOnDump : public engine::Clonable<GroundOnDump>, public widgets::DumpDetail {
 public:
  std::string DumpText() const override {
    const engine::Vec3 at = GetObject().Position();
    return "ground=" + widgets::DumpFixed2(at.x) + "," + widgets::DumpFixed2(at.z);
  }
};
}  // namespace

// Finds each child object by name and creates it only when it is absent, so a view template may
// bring its own. Components already there keep their settings; the defaults apply only to those
// added here. The filled pool marks the work as done, which also keeps tileViewport from being
// appended twice.
void FieldObject::Build() {
  if (!liTile.empty()) return;
  engine::Object& self = GetObject();
  engine::Object* rig = self.Find("CameraRotation");
  if (!rig) rig = self.CreateChild("CameraRotation");
  if (!rig->GetComponent<DraggableObject>()) rig->AddComponent<DraggableObject>();
  rig_ = rig->Weak();
  // The map camera looks down on the rig; two fingers zoom it.
  engine::Object* mapCamera = rig->Find("MapCamera");
  if (!mapCamera) mapCamera = rig->CreateChild("MapCamera");
  tMapCamera = mapCamera->Weak();
  auto* cam = mapCamera->GetComponent<engine::Camera>();
  if (!cam) {
    cam = mapCamera->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
  }
  tileCamera = cam->WeakAs<engine::Camera>();
  if (!mapCamera->GetComponent<ui::ZoomCamera>()) mapCamera->AddComponent<ui::ZoomCamera>();
  if (!mapCamera->GetComponent<GroundOnDump>()) mapCamera->AddComponent<GroundOnDump>();
  engine::Object* buttons = mapCamera->Find("ActionButtonCamera");
  if (!buttons) buttons = mapCamera->CreateChild("ActionButtonCamera");
  auto* buttonCam = buttons->GetComponent<engine::Camera>();
  if (!buttonCam) {
    buttonCam = buttons->AddComponent<engine::Camera>();
    buttonCam->orthographic = true;
    buttonCam->orthographicSize = cam->orthographicSize;
    // One depth above the tile camera, whatever depth the template gave that one, which is why the
    // tile camera has to be settled first.
    buttonCam->depth = cam->depth + 1;
  }
  actionButtonCamera = buttonCam->WeakAs<engine::Camera>();
  engine::Object* collider = self.Find("TileCollider");
  if (!collider) collider = self.CreateChild("TileCollider");
  collider_ = collider->Weak();
  if (!self.GetComponent<FieldCamera>()) self.AddComponent<FieldCamera>();
  engine::Object* centre = self.Find("Centre");
  if (!centre) centre = self.CreateChild("Centre");
  auto* label = centre->GetComponent<widgets::UILabel>();
  if (!label) label = centre->AddComponent<widgets::UILabel>();
  centreLabel_ = label->WeakAs<widgets::UILabel>();

  engine::Object* map = self.Find("TileMap");
  if (!map) map = self.CreateChild("TileMap");
  tileGroup = map->Weak();
  LoadGrids();
  auto fieldTable = datatables::FieldTable();
  for (const auto& row : fieldTable->TileViewPort)
    tileViewport.emplace_back(row.ViewPortX, row.ViewPortY);
  // Terrain rows are found by their index, so their order is free to follow the speed.
  auto& terrain = fieldTable->Tile_Attribute;
  // After the sort the slowest terrain is at the front and the fastest at the back, so the ratio
  // below is the largest that two terrains can have, rounded up.
  std::stable_sort(terrain.begin(), terrain.end(), [](const auto& a, const auto& b) {
    return a.Tile_MarchSpeed < b.Tile_MarchSpeed;
  });
  // A terrain that does not move at all would divide by zero: the ratio then stays 1.
  if (!terrain.empty() && terrain.front().Tile_MarchSpeed > 0)
    core::GameData::FieldInfo()->slowestSpeedRatio = static_cast<int32_t>(
        std::ceil(terrain.back().Tile_MarchSpeed / terrain.front().Tile_MarchSpeed));

  // The pool: tiles keep their list slot for the whole run, only their cells change.
  liTile.reserve(kTileCount);
  for (int i = 0; i < kViewPort; ++i) {
    for (int j = 0; j < kViewPort; ++j) {
      engine::Object* o = map->CreateChild("Tile");
      o->SetLocalEulerAngles({90, 0, 0});  // lies on the ground plane
      auto* tile = o->AddComponent<Tile>();
      // Starting cells only, with slot 0 at (191, 291); SetEnableState lays the pool around the
      // real centre. The slot order set here, x running fastest and slot = column + row *
      // kViewPort, is what InitTileMap and TileObjectRefresh calculate with.
      tile->coordinate = {j + 200 - kHalf, i + 300 - kHalf};
      liTile.push_back(tile);
    }
  }
  for (Tile* t : liTile) t->InitInfo(t->coordinate);
}

// Fills one grid of 1000 * 1000 cells for each of the three map types. The value 2 is written
// first, so a type without a sheet still answers for every cell.
void FieldObject::LoadGrids() {
  auto table = datatables::DataTables::instance().TileMapTable();
  for (int type = 0; type < 3; ++type) {
    auto& grid = grids_[type];
    grid.assign(static_cast<std::size_t>(kContinent) * kContinent, 2);
    const auto* info =
        table ? table->GetTileMapInfo(static_cast<datatables::TileMapType>(type)) : nullptr;
    // An empty sheet has to be skipped before the loops, since its width and height are the
    // divisors of the modulo.
    if (!info || info->tileData.Empty()) continue;
    // A sheet smaller than the continent (the sample world's) repeats across it.
    const int w = info->tileData.Width(), h = info->tileData.Height();
    // With a sheet 100 cells wide, x 250 reads column 50.
    for (int x = 0; x < kContinent; ++x)
      for (int y = 0; y < kContinent; ++y)
        grid[static_cast<std::size_t>(x) * kContinent + y] = info->tileData.At(x % w, y % h);
  }
}

// Replaces one type's grid as a whole, with the same fill value and repetition as LoadGrids. Tiles
// already laid are not laid again here, so a caller who wants the change on screen must do that
// afterwards.
void FieldObject::SetGrid(datatables::TileMapType type, const datatables::TileGrid& g) {
  auto& grid = grids_[static_cast<int>(type)];
  grid.assign(static_cast<std::size_t>(kContinent) * kContinent, 2);
  if (g.Empty()) return;
  for (int x = 0; x < kContinent; ++x)
    for (int y = 0; y < kContinent; ++y)
      grid[static_cast<std::size_t>(x) * kContinent + y] = g.At(x % g.Width(), y % g.Height());
}

// Gives 2, the grids' fill value, for a short coordinate, an unknown type, a cell off the
// continent or a grid not loaded yet, so callers need no check of their own.
uint8_t FieldObject::GetTileIndex(const std::vector<int32_t>& c, int type) const {
  if (c.size() < 2 || type < 0 || type > 2) return 2;
  // The range check also prevents wrong hits inside the array: cell (0, 1000) would give index
  // 1000, which belongs to cell (1, 0).
  if (c[0] < 0 || c[1] < 0 || c[0] > kContinent - 1 || c[1] > kContinent - 1) return 2;
  const auto& grid = grids_[type];
  if (grid.empty()) return 2;
  return grid[static_cast<std::size_t>(c[0]) * kContinent + c[1]];
}

uint8_t FieldObject::GetTileIndex(const std::vector<int32_t>& c,
                                  datatables::TileMapType type) const {
  return GetTileIndex(c, static_cast<int>(type));
}

// Searches by cell because recycling moves tiles to new cells without changing their slots. Null
// means the cell is outside the pool's current window, an ordinary result after a move.
Tile* FieldObject::GetTile(const std::vector<int32_t>& c) const {
  if (c.size() < 2) return nullptr;
  for (Tile* t : liTile)
    if (t->coordinate[0] == c[0] && t->coordinate[1] == c[1]) return t;
  return nullptr;
}

DraggableObject* FieldObject::GetDraggableObject() const {
  engine::Object* rig = rig_.Get();
  return rig ? drag_.On(*rig) : nullptr;
}

FieldCamera* FieldObject::GetFieldCamera() const { return camera_.On(GetObject()); }

// Moves the rig and the centre but not the tiles, so a jump needs InitTileMap as well. With no
// usable coordinate it goes to the own town and stores that as the centre; callers that passed an
// empty centre must therefore read centerCoordinate again afterwards.
void FieldObject::SetCameraPos(std::vector<int32_t> c) {
  if (c.size() < 2) {
    c = OwnTownPos();
    core::GameData::FieldInfo()->centerCoordinate = c;
  }
  if (engine::Object* rig = rig_.Get())
    rig->SetLocalPosition(
        {static_cast<float>(c[0] * tileSize), 0, static_cast<float>(c[1] * tileSize)});
  SetCenterCoordinate(c);
  if (auto& f = FieldHud::hooks().SetCurPos) f(c);
}

// Stores the centre even when it is too short, but then leaves the collider and the edges where
// they were.
void FieldObject::SetCenterCoordinate(const std::vector<int32_t>& c) {
  core::GameData::FieldInfo()->centerCoordinate = c;
  if (c.size() < 2) return;
  if (engine::Object* col = collider_.Get()) {
    // The collider follows on the ground only; its own height is kept.
    const float h = col->LocalPosition().y;
    col->SetLocalPosition(
        {static_cast<float>(c[0] * tileSize), h, static_cast<float>(c[1] * tileSize)});
  }
  if (edgeCoordinate.size() != 4) edgeCoordinate.assign(4, 0);
  // Order: lowest x, highest x, highest y, lowest y. Centre (500, 300) gives {492, 509, 309, 292}:
  // eight cells below the centre and nine above it, the same window UpdateMoveTile recycles into.
  // TileObjectRefresh relies on this order.
  edgeCoordinate = {c[0] - kHalf + 1, c[0] + kHalf, c[1] + kHalf, c[1] - kHalf + 1};
  UpdateCentreLabel();
}

// Shows the centre followed by the own town's position, or nothing while there is no centre, as
// after the view is disabled.
void FieldObject::UpdateCentreLabel() {
  auto* label = centreLabel_.Get();
  if (!label) return;
  const auto& c = core::GameData::FieldInfo()->centerCoordinate;
  const auto town = OwnTownPos();
  label->SetText(
      c.size() >= 2 ? text::QorLocal::Format("String_UI_Field", 90001, c[0], c[1], town[0], town[1])
                    : "");
}

// Lays every slot anew, so the pool is in plain order again and slot 0 holds the lowest x and y,
// however far recycling had turned it. Does nothing until the pool is complete.
void FieldObject::InitTileMap(const std::vector<int32_t>& cell) {
  if (cell.size() < 2 || liTile.size() != kTileCount) return;
  const int cx = cell[0] - (liOffsetCenter.size() > 0 ? liOffsetCenter[0] : 0);
  const int cy = cell[1] - (liOffsetCenter.size() > 1 ? liOffsetCenter[1] : 0);
  // The battle icon list is taken before the tiles are laid anew and handed back afterwards; the
  // local pointer keeps it alive in between.
  const std::shared_ptr<void> icons =
      battleIcons.GetMoveInfoList ? battleIcons.GetMoveInfoList() : nullptr;
  for (int i = 0; i < kViewPort; ++i)
    for (int j = 0; j < kViewPort; ++j)
      liTile[j + i * kViewPort]->InitInfo({cx - kHalf + j, cy - kHalf + i});
  if (battleIcons.SetMoveInfoList) battleIcons.SetMoveInfoList(icons);
}

// Turns the rig's position into a cell and passes the difference from the last cell to the tiles.
// It may be called with the rig still inside the same cell, as the difference is then zero and
// UpdateMoveTile returns at once.
void FieldObject::UpdateMoveField() {
  engine::Object* rig = rig_.Get();
  if (!rig) return;
  const engine::Vec3 p = rig->LocalPosition();
  // {-1, -1} stands for no previous centre, and the own town takes its place.
  if (beforeCenterCoordinate.size() < 2 ||
      (beforeCenterCoordinate[0] == -1 && beforeCenterCoordinate[1] == -1))
    beforeCenterCoordinate = OwnTownPos();
  std::vector<int32_t> now{RoundCell(p.x, tileSize), RoundCell(p.z, tileSize)};
  SetCenterCoordinate(now);
  if (auto& f = FieldHud::hooks().SetCurPos) f(now);
  UpdateMoveTile({now[0] - beforeCenterCoordinate[0], now[1] - beforeCenterCoordinate[1]});
  // Updated last, because UpdateMoveTile still needs the old centre to work out the new window.
  beforeCenterCoordinate = now;
}

// Moves tiles that fell out of the window on one side to the other side, one axis after the other,
// so a short drag touches only the rows and columns that changed.
void FieldObject::UpdateMoveTile(const std::vector<int32_t>& d) {
  if (d.size() < 2 || (d[0] == 0 && d[1] == 0)) return;
  const int dx = d[0], dy = d[1];
  const int bx = beforeCenterCoordinate[0], by = beforeCenterCoordinate[1];
  // The limit a tile must not lie beyond on the side being left. Going from x 500 to 503 gives 503
  // + 1 - 9 = 495, so tiles below 495 jump ahead by kViewPort; going from 500 to 497 gives 497 + 9
  // = 506, so tiles above 506 jump back.
  const int tx = dx >= 1 ? bx + dx + (1 - kHalf) : bx + dx + kHalf;
  const int ty = dy >= 1 ? by + dy + (1 - kHalf) : by + dy + kHalf;
  // After a step of kViewPort or more on either axis the old and new windows share no cell, and a
  // single jump by kViewPort might not reach the new one. All tiles then shift by the full
  // difference.
  const bool within = std::abs(dx) < kViewPort && std::abs(dy) < kViewPort;
  for (Tile* t : liTile) {
    if (!within) {
      t->InitInfo({t->coordinate[0] + dx, t->coordinate[1] + dy});
      continue;
    }
    int x = t->coordinate[0];
    if ((dx > 0 && x < tx) || (dx < 0 && x > tx)) {
      x += dx > 0 ? kViewPort : -kViewPort;
      t->InitInfo({x, t->coordinate[1]});
      if (battleIcons.Clear) battleIcons.Clear(*t);
    }
    // Read from the tile after the x pass: a tile that left the window on both axes is laid twice,
    // first in its new column and then in its new row.
    int y = t->coordinate[1];
    if ((dy > 0 && y < ty) || (dy < 0 && y > ty)) {
      y += dy > 0 ? kViewPort : -kViewPort;
      t->InitInfo({t->coordinate[0], y});
      if (battleIcons.Clear) battleIcons.Clear(*t);
    }
  }
}

void FieldObject::SetAllTileObject() {
  for (Tile* t : liTile)
    if (t->fieldObj.Get()) t->SetTileObject();
}

void FieldObject::Clear() {
  for (Tile* t : liTile) {
    t->Clear();
    t->ClearAllianceBookmark();
    t->ClearAllianceTerritory();
  }
  if (clearMarches) clearMarches();
  core::GameData::FieldInfo()->CloseMoveObj();
  rules::GameUtils::ClearFieldMarch();
}

// Back is used up by the first taker: the onMoveTownBack hook, then open action buttons, and only
// then the return to the town.
void FieldObject::OnClickBackButton() {
  auto* ui = ui::UIManager::instance();
  if (ui->onMoveTownBack && ui->onMoveTownBack()) return;
  if (CloseActionButtons()) return;
  ui->ChangeGameState(ui::GameStateChangeType::MyTown);
}

// ---------------------------------------------------------------------------------------------
// Enable and disable

void FieldObject::OnEnable() {
  // The base class is enabled first and, in OnDisable, disabled last, so the set-up and the
  // clean-up both run inside that span.
  core::GameNotification::OnEnable();
  if (FullPopupOpen()) {
    enableWait = StartRoutine(WaitFullPopup(this));
    return;
  }
  SetEnableState();
}

// Holds the set-up back until no full popup is open and onFieldEye is off.
engine::Routine FieldObject::WaitFullPopup(FieldObject* self) {
  while (FullPopupOpen() || core::GameData::FieldInfo()->onFieldEye) co_await engine::NextFrame{};
  self->SetEnableState();
}

// Sets up the map for the stored centre; before the login is complete it does nothing.
// SetDisableState empties that centre, so a later visit starts at the own town unless someone,
// such as a MoveField from the town, has stored a target in the meantime.
void FieldObject::SetEnableState() {
  if (!core::GameData::isLoginStateComplete) return;
  if (auto* drag = GetDraggableObject()) drag->SetDragStop();
  // A forced tutorial saved in the field opens first; the field is laid out beneath it.
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>())
    tutorial->PlayForcedTuto();
  auto& info = *core::GameData::FieldInfo();
  std::vector<int32_t> centre = info.centerCoordinate;
  SetCameraPos(centre);
  // Read again because SetCameraPos replaces an empty centre with the own town.
  centre = info.centerCoordinate;
  InitTileMap(centre);
  // The recycling measures moves from the cell the pool was laid around, which is not the own
  // town after a move elsewhere.
  beforeCenterCoordinate = centre;
  // Must come before the requests, as the viewport gate refuses them while the eye is closed.
  info.onFieldEye = true;
  auto& req = FieldRequests::Get();
  req.ReqObjectByFieldViewportBoth(centre);
  req.ReqMarchListByViewportOfBothForInitField();
  // The old loop ends before a new one starts; otherwise each visit to the map would add another
  // march request every three seconds.
  marchRefresh.Stop();
  marchRefresh = StartRoutine(MarchRefresh(this));
  InitTuto();
}

void FieldObject::InitTuto() {
  // The recommended quest that asks for monster hunts teaches the search on arrival.
  const auto& quests = core::GameData::QuestInfo;
  if (!quests || !quests->RecommendQuestList_data) return;
  // The quest in progress is the one after the last rewarded: a LastRewardIdx of 4 looks up row 5.
  // A quest whose count is already reached no longer triggers the lesson.
  const auto* row =
      rules::GameUtils::FindRecommendQuest(quests->RecommendQuestList_data->LastRewardIdx + 1);
  if (!row || rules::GameUtils::GetCurrentRecommendQuestCnt() >= row->QuestPurposeCount) return;
  using nDataTables::UserActionType;
  if (row->UserActionType != UserActionType::UAT_AttackMonsterCount &&
      row->UserActionType != UserActionType::UAT_MonsterBattleWinCount)
    return;
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>())
    tutorial->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UISearchFO);
}

void FieldObject::Update() {
  // ZoomCamera sits on the map camera alone, so the button camera copies the size every frame to
  // keep the buttons in place over their tiles.
  if (engine::Camera* tiles = tileCamera.Get())
    if (engine::Camera* buttons = actionButtonCamera.Get())
      buttons->orthographicSize = tiles->orthographicSize;
  // While the tutorial holds its timers, each frame's length is what the march rows add to their
  // held time, so they stand still with the tutorial.
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  if (!tutorial || !tutorial->IsPlayingForcedTuto()) return;
  if (tutorial->IsPauseTimer())
    tutorial->SetTutoTimerPauseTick(
        static_cast<int64_t>(static_cast<double>(GetEngine().UnscaledDeltaTime()) * 1e9));
  else
    tutorial->ClearTutoTimerPauseTick();
}

void FieldObject::OnDisable() {
  SetDisableState();
  core::GameNotification::OnDisable();
}

// Skipped as a whole when the network manager is not running, since closing the eye is itself a
// request.
void FieldObject::SetDisableState() {
  auto* transport = core::services::Get<core::services::Transport>();
  if (!transport || !transport->IsNetworkManagerInitialized()) return;
  Clear();
  auto& info = *core::GameData::FieldInfo();
  // The empty centre is written directly, not through SetCenterCoordinate, so the label has to be
  // refreshed separately at the end.
  info.centerCoordinate = {};
  ClearBeforeCenterCoordiante();
  tileObjectRefresh.Stop();
  if (info.observeContinentConn) FieldRequests::Get().CloseSubConnection();
  FieldRequests::Get().ReqCloseEye();
  UpdateCentreLabel();
}

// ---------------------------------------------------------------------------------------------
// Data refresh

void FieldObject::InitFieldObject(core::voidDelegate callback) {
  // Once the login is complete this returns without calling the callback; it serves the login step
  // only.
  if (core::GameData::isLoginStateComplete) return;
  // The viewport gate refuses requests until the eye is open, which the login never does:
  // waiting for the first fill would hang the login, so it goes on at once.
  core::Debug::Log("field preload: the viewport is filled on entering the map");
  checkInitFieldviewport = false;
  if (callback) callback();
}

// Runs until its handle is stopped. The wait comes first because SetEnableState has just asked for
// the marches itself. A round is skipped, not made up for, while a popup is open, the map is
// moving, there are no viewport marches or the game is at the login.
engine::Routine FieldObject::MarchRefresh(FieldObject* self) {
  for (;;) {
    co_await engine::WaitSeconds{3.0};
    auto* ui = ui::UIManager::instance();
    auto* drag = self->GetDraggableObject();
    if (!ui->IsOpenPopup() && FieldRequests::Get().HasViewportMarches() &&
        !(drag && drag->CheckMoveState()) && ui->GetCurGameState() != ui::GameState::Login)
      FieldRequests::Get().ReqMarchListByViewportOfBoth(
          core::GameData::FieldInfo()->centerCoordinate);
  }
}

// Fills the tiles in the order of the TileViewPort table, spread over frames so that a new
// viewport does not cost one long frame. It gives up when a full popup opens; OnFieldViewport
// starts it afresh with the next data.
engine::Routine FieldObject::TileObjectRefresh(FieldObject* self) {
  const auto& centre = core::GameData::FieldInfo()->centerCoordinate;
  if (self->liTile.empty() || centre.size() < 2 || self->edgeCoordinate.size() != 4) co_return;
  const auto rows = self->tileViewport;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    if (FullPopupOpen()) co_return;
    // The centre and edges are read again for each row, because the map may have moved or been
    // cleared while the routine was waiting.
    const auto& c = core::GameData::FieldInfo()->centerCoordinate;
    if (c.size() < 2) co_return;
    const int x = c[0] + rows[n].first, y = c[1] + rows[n].second;
    const auto& e = self->edgeCoordinate;
    const int x0 = self->liTile[0]->coordinate[0], y0 = self->liTile[0]->coordinate[1];
    // Finds the slot without a search although recycling has rotated the pool. Suppose the window
    // is 495 to 512 and slot 0 has been moved to 510: x 511 gives column 1, while x 495 lies
    // before slot 0 and gives 512 + 0 - 510 + 1 = 3, right after the columns holding 510 to 512.
    // Rows work the same way with y.
    const int col = x >= x0 ? x - x0 : e[1] + (x - e[0]) - x0 + 1;
    const int row = y >= y0 ? y - y0 : e[2] + (y - e[3]) - y0 + 1;
    const int slot = col + row * kViewPort;
    // A table offset may point outside the window, so the slot is checked before use.
    if (slot >= 0 && slot < kTileCount) self->liTile[slot]->SetTileObject();
    // The first tile gets a frame to itself, then ten tiles follow per frame: rows 1 to 10, 11 to
    // 20 and so on.
    if (n == 0 || n % 10 == 0) co_await engine::NextFrame{};
  }
}

void FieldObject::CreateMarchObject(bool withButton) {
  if (createMarchObject) createMarchObject(withButton);
}

// The first fill lays the pool around the own town and releases whoever waited for it, even
// outside the field state. The rest applies only while the map is shown.
void FieldObject::OnFieldViewport() {
  if (checkInitFieldviewport) {
    InitTileMap(OwnTownPos());
    checkInitFieldviewport = false;
    if (auto cb = std::move(initFieldviewportCB)) cb();
  }
  if (!InFieldState()) return;
  if (const auto& reply = core::GameData::FieldInfo()->RspFieldViewport_data;
      reply && reply->FieldFarmObjs && gatherMarchesFromViewport)
    gatherMarchesFromViewport(*reply->FieldFarmObjs);
  for (Tile* t : liTile) t->SetAllianceTerritory();
  // The running pass is stopped first, so that two passes do not fill the same tiles side by side.
  tileObjectRefresh.Stop();
  tileObjectRefresh = StartRoutine(TileObjectRefresh(this));
}

void FieldObject::OnMarchListByViewportOfBoth() {
  if (FullPopupOpen()) return;
  // A march's button opens when the creation passes meet its object; a tile's opens with the
  // new place's data.
  const auto waiting = temporarilyActionBtnTypeForMoveTile;
  CreateMarchObject(waiting == FieldActionBtnType::March);
  if (waiting == FieldActionBtnType::Tile) OpenActionButtonAfterMoveTile();
}
void FieldObject::OnMarchListByViewportOfBothForInitField() {
  if (FullPopupOpen()) return;
  CreateMarchObject(false);
  // The marches now known may stand under the footprint.
  if (MoveObj* m = MoveObj::Current()) m->UpdateTileColor();
}
void FieldObject::OnMoveTown(const std::vector<int32_t>& _Coordinate) {
  if (_Coordinate.size() >= 2)
    core::Debug::Log(base::Format("field: the town moved to X:{0} Y:{1}, its marches redrawn",
                                  _Coordinate[0], _Coordinate[1]));
  CreateMarchObject(false);
}
void FieldObject::OnMarchListByViewportOfBothForLogin() {
  if (FullPopupOpen()) return;
  CreateMarchObject(false);
  SetCameraPos(OwnTownPos());
  FieldRequests::Get().ReqObjectByFieldViewportBoth(OwnTownPos());
}
// The march and its new time are ignored: the whole viewport list is requested again, so the
// redrawn marches come from one consistent reply.
void FieldObject::OnSingleMarchAcceleration(const std::string&, int64_t) {
  FieldRequests::Get().ReqMarchListByViewportOfBoth(core::GameData::FieldInfo()->centerCoordinate);
}
void FieldObject::OnMultiMarchAcceleration(const std::string&, int64_t) {
  FieldRequests::Get().ReqMarchListByViewportOfBoth(core::GameData::FieldInfo()->centerCoordinate);
}
// The changed cell is not singled out; the whole pool is laid anew around the current centre and
// the marches are drawn again over it. Removing a bookmark takes the same path.
void FieldObject::OnAddAllianceBookmark(const std::vector<int32_t>&) {
  if (!InFieldState()) return;
  InitTileMap(core::GameData::FieldInfo()->centerCoordinate);
  CreateMarchObject(false);
}
void FieldObject::OnRemoveAllianceBookmark(const std::vector<int32_t>& c) {
  OnAddAllianceBookmark(c);
}
void FieldObject::OnNotExistFullPopupInField() {
  if (!InFieldState()) return;
  const auto centre = core::GameData::FieldInfo()->centerCoordinate;
  SetCameraPos(centre);
  // Reads the centre again instead of using the local copy, as SetCameraPos may just have replaced
  // an empty one with the own town.
  InitTileMap(core::GameData::FieldInfo()->centerCoordinate);
  FieldRequests::Get().ReqFieldViewport(core::GameData::FieldInfo()->centerCoordinate);
}

}  // namespace field

// --- Viewport moves ----------------------------------------------------------------------------

namespace field {

namespace {

// Reaches all observers through the hub when there is one; without it, only this view gets the
// call.
template <class F>
void NotifyObservers(FieldObject& self, F&& hook) {
  if (routine::HubExists())
    routine::Hub<routine::HubCore>()->Notify(std::forward<F>(hook));
  else
    hook(self);
}

}  // namespace

// Returns true only when the view already stands on the cell, in which case everything has been
// done on the spot. False means either that the move has started and _CB follows with the reply,
// or that the coordinate was too short and _CB is dropped.
bool FieldObject::MoveViewport(const std::vector<int32_t>& _Coordinate, bool _SendMarchList,
                               bool _Point, core::voidDelegate _CB) {
  if (_Coordinate.size() < 2) return false;
  // Neither the action-button spring nor a slide may carry the rig off the cell afterwards.
  if (auto* drag = GetDraggableObject()) {
    drag->StopTileActionSpring();
    drag->dragSpringPower = 0;
  }
  const std::vector<int32_t> cell{_Coordinate[0], _Coordinate[1]};
  if (beforeCenterCoordinate.size() >= 2 && beforeCenterCoordinate[0] == cell[0] &&
      beforeCenterCoordinate[1] == cell[1]) {
    // No request is sent on this path, so there is no reply to open the waiting button; it has to
    // be opened here.
    OpenActionButtonAfterMoveTile();
    if (_CB) _CB();
    if (_Point)
      NotifyObservers(*this, [&](core::GameNotification& v) {
        v.OnMarchListByViewportOfBothForMonsterPointer(cell);
      });
    return true;
  }
  // Set together with the pool, so that the next UpdateMoveField measures from this cell and does
  // not shift the fresh tiles by the length of the jump.
  beforeCenterCoordinate = cell;
  InitTileMap(cell);
  SetCameraPos(cell);
  // The reply can arrive after the view is gone, so the closure holds a weak handle. The caller's
  // callback still runs then; only the monster pointer is left out.
  auto weak = GetObject().Weak();
  std::function<void()> done = [weak, cell, _Point, cb = std::move(_CB)] {
    if (cb) cb();
    if (!_Point || !weak.Get()) return;
    if (auto* view = weak.Get()->GetComponent<FieldObject>())
      NotifyObservers(*view, [&](core::GameNotification& v) {
        v.OnMarchListByViewportOfBothForMonsterPointer(cell);
      });
  };
  auto& req = FieldRequests::Get();
  if (_SendMarchList) {
    req.ReqObjectByFieldViewportBoth(cell);
    // The completion hangs on the march list when one is requested, otherwise on the viewport
    // objects, so it runs once for each move.
    req.ReqMarchListByViewportOfBoth(core::GameData::FieldInfo()->centerCoordinate,
                                     std::move(done));
  } else {
    req.ReqObjectByFieldViewportBoth(cell, std::move(done));
  }
  return false;
}

// The tile and button type are stored before the move, because MoveViewport opens the button
// immediately when the view is already there. Otherwise they wait for OnMarchListByViewportOfBoth.
void FieldObject::MoveViewportWithTileActionButton(const std::vector<int32_t>& _Coordinate) {
  temporarilyCoordinateForMoveTile = _Coordinate;
  temporarilyActionBtnTypeForMoveTile = FieldActionBtnType::Tile;
  MoveViewport(_Coordinate);
}

// The view centres beside the tile while the button still belongs to the tile itself: tile (501,
// 499) with offset (0, -2) centres on (501, 497). The tile has to stay inside the pool's window,
// or GetTile finds nothing to open.
void FieldObject::MoveViewportWithTileActionButtonWithOffset(
    const std::vector<int32_t>& _Coordinate, int _offsetX, int _offsetY) {
  if (_Coordinate.size() < 2) return;
  temporarilyCoordinateForMoveTile = _Coordinate;
  temporarilyActionBtnTypeForMoveTile = FieldActionBtnType::Tile;
  MoveViewport({_Coordinate[0] + _offsetX, _Coordinate[1] + _offsetY});
}

void FieldObject::MoveViewportWithMarchActionButton(const std::vector<int32_t>& _Coordinate,
                                                    const std::string& _MarchUUID) {
  temporarilyMarchUUIDForMoveTile = _MarchUUID;
  temporarilyActionBtnTypeForMoveTile = FieldActionBtnType::March;
  MoveViewport(_Coordinate);
}

// If the view is already on the cell, the observers are told at once to create the object;
// otherwise the object's data travels with a march list request of its own.
void FieldObject::MoveViewportForCreatMoveObj(const std::vector<int32_t>& _Coordinate,
                                              nDataTables::FieldObjType _FieldObjType,
                                              nDataTables::StackableType _StackableType,
                                              bool _Preview) {
  if (MoveViewport(_Coordinate)) {
    NotifyObservers(*this, [&](core::GameNotification& v) {
      v.OnMarchListByViewportOfBothForCreateMoveObj(_Coordinate, _FieldObjType, _StackableType,
                                                    _Preview);
    });
    return;
  }
  FieldRequests::Get().ReqMarchListByViewportOfBothForCreateMoveObj(_Coordinate, _FieldObjType,
                                                                    _StackableType, _Preview);
}

// Opens whichever button a move left waiting and then forgets it, so later march lists do not open
// it again. Outside the field state it returns before the reset, and the request stays pending.
void FieldObject::OpenActionButtonAfterMoveTile() {
  if (!InFieldState()) return;
  switch (temporarilyActionBtnTypeForMoveTile) {
    case FieldActionBtnType::March:
      if (openMarchActionButton) openMarchActionButton(temporarilyMarchUUIDForMoveTile);
      temporarilyMarchUUIDForMoveTile.clear();
      break;
    case FieldActionBtnType::Tile:
      if (Tile* t = GetTile(temporarilyCoordinateForMoveTile)) {
        // The staggered TileObjectRefresh may not have reached this tile yet, so its object is set
        // before the click is simulated.
        t->SetTileObject();
        t->OnTileClick();
      }
      temporarilyCoordinateForMoveTile = {-1, -1};
      break;
    case FieldActionBtnType::None:
      break;
  }
  temporarilyActionBtnTypeForMoveTile = FieldActionBtnType::None;
}

// Lets a creation pass offer each march in turn; only the one whose UUID is awaited opens its
// button, and any other leaves the request untouched.
void FieldObject::OpenActionButtonAfterMoveTile(bool _OpenActionBtn,
                                                const std::string& _MarchUUID) {
  if (!_OpenActionBtn || temporarilyActionBtnTypeForMoveTile != FieldActionBtnType::March ||
      _MarchUUID != temporarilyMarchUUIDForMoveTile)
    return;
  OpenActionButtonAfterMoveTile();
}

// Hangs the pointer on the tile as a child, replacing the previous one so that one exists at a
// time. If the cell is outside the pool the old pointer stays. Without a path, or if the template
// yields nothing, an empty object takes its place.
void FieldObject::OnMarchListByViewportOfBothForMonsterPointer(
    const std::vector<int32_t>& _Coordinate) {
  Tile* t = GetTile(_Coordinate);
  if (!t) return;
  DestroyMonsterPointer();
  const std::string path = core::GameData::PathData()->FieldMonsterPointerPath;
  engine::Object* o = path.empty()
                          ? nullptr
                          : widgets::ViewTemplates::Instantiate(GetEngine(), path, &t->GetObject());
  if (!o) o = t->GetObject().CreateChild("MonsterPointer");
  monsterPointer = o->Weak();
}

void FieldObject::OnMarchListByViewportOfBothForCreateMoveObj(
    const std::vector<int32_t>& _Coordinate, nDataTables::FieldObjType _FieldObjType,
    nDataTables::StackableType _StackableType, bool _Preview) {
  rules::GameUtils::CreateMoveObj(_FieldObjType, _StackableType, _Coordinate, _Preview);
}

// The handle is weak because the pointer can vanish together with its parent tile; it is cleared
// either way.
void FieldObject::DestroyMonsterPointer() {
  if (engine::Object* o = monsterPointer.Get()) GetEngine().Destroy(o);
  monsterPointer = {};
}

}  // namespace field
