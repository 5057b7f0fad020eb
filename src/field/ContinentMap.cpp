/*
 * Builds the continent map popup, fills it once from cached game data and turns taps on it into
 * moves of the field view. OpenContinentMap makes the popup, whose Awake prepares the map plane,
 * camera, buttons and observer; SetInfo then draws the header and the resource bands before the
 * icons, because the bands push panelDepth up and the icons must lie above them.
 * CoordinateToPosition and PositionToCoordinate convert between cells and the local plane of the
 * map collider, and icons, camera and taps all go through them. Hub events reach the popup through
 * ContinentMapObserver on the same object. Closing must also stop the hub's raid routine, which
 * raidRoutineStarted_ tracks for each popup.
 */
#include "field/ContinentMap.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "core/services/HubTown.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "field/ContinentMapIcon.h"
#include "field/FieldHub.h"
#include "field/FieldObject.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/PalaceRules.h"
#include "rules/text/ColorAndFlags.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/WorldTreasureTable.h"
#include "town/TownCamera.h"
#include "ui/HudSupport.h"
#include "ui/UIText.h"
#include "widgets/Tween.h"
#include "widgets/Widget.h"

namespace field {

namespace pc = packet_client2continent;
using engine::Vec2;
using engine::Vec3;
using Cell = std::vector<int32_t>;

namespace {

// Held weakly, so this record never keeps a closed popup alive. Being local to the function, it is
// built on first use and does not depend on the start-up order of other statics.
engine::WeakHandle<ContinentMapPopup>& CurrentPopup() {
  static engine::WeakHandle<ContinentMapPopup> current;
  return current;
}

// Stricter than PosOf: negative numbers are refused too, so {-1, -1} fails here although it has
// the right length.
bool ValidCell(const Cell& c) { return c.size() >= 2 && c[0] >= 0 && c[1] >= 0; }

// The pointer reaches into the record itself, so it holds only while that record and its Pos stay
// unchanged. Only the length is tested; callers that need a real cell add ValidCell.
const Cell* PosOf(const pc::FieldPos& p) { return p.Pos && p.Pos->size() >= 2 ? &*p.Pos : nullptr; }

// Returns a copy, or an empty cell when any link of the chain from the town info to its position
// is missing.
Cell MyTownCell() {
  const auto& t = core::GameData::MyTownInfo;
  if (t && t->MyTownInfo_data && t->MyTownInfo_data->TownInfo &&
      t->MyTownInfo_data->TownInfo->FieldPos)
    return *t->MyTownInfo_data->TownInfo->FieldPos;
  return {};
}

// Borrowed from the game data and null while there is no summary, so callers test it on each use
// instead of keeping it.
const pc::ShortPalaceSummaryInfo* PalaceSummary() {
  const auto& p = core::GameData::PalaceInfo;
  return p ? p->shortPalaceSummaryInfo.get() : nullptr;
}

bool Observing() { return static_cast<bool>(core::GameData::FieldInfo()->observeContinentConn); }

// Does nothing when no field view exists, so the close paths can call it without a test of their
// own.
void MoveFieldView(const Cell& cell) {
  if (FieldObject* view = FieldObject::Current()) view->MoveViewport(cell);
}

// Gives the icon its object name, for instance "Icon(12,34)". Two icons of one layer on the same
// cell therefore share a name.
std::string CellName(const Cell& c) {
  return c.size() < 2 ? "Icon()"
                      : "Icon(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + ")";
}

}  // namespace

// One shared set for the whole program. Calling an empty std::function throws, so each use in this
// code tests the hook before it calls it.
ContinentMapHooks& ContinentMapHooks::hooks() {
  static ContinentMapHooks h;
  return h;
}

// Returns null when there is no UI manager or the popup could not be made; otherwise the popup
// comes back already filled.
ContinentMapPopup* OpenContinentMap(const Cell& centre) {
  auto* ui = ui::UIManager::instance();
  auto* popup = ui ? ui->MakePopup<ContinentMapPopup>(ui::PopupType::ContinentMap, true) : nullptr;
  if (popup) popup->SetInfo(centre);
  return popup;
}

// Does not need a popup object: the raid routine is stopped through the hook directly, and the
// field view moves even if no map was open.
void CloseContinentMapAndMove(const Cell& cell) {
  if (auto& stop = ContinentMapHooks::hooks().StopContinentMapRaidTimer) stop();
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::ContinentMap);
  MoveFieldView(cell);
}

// ---------------------------------------------------------------------------------------------
// Resource bands

void ContinentMapResourceArea::SetInfo(Vec2 _areaSize, widgets::Color _areaColor, Vec2 _labelPos,
                                       const std::string& _areaLabelStr) {
  // The cast drops the fraction, so a band 599.9 units wide is drawn 599 wide.
  areaSprite->SetDimensions(static_cast<int>(_areaSize.x), static_cast<int>(_areaSize.y));
  areaSprite->color = _areaColor;
  // Only the background is moved; the label is its child and goes along.
  areaLabelBGSprite->GetObject().SetLocalPosition({_labelPos.x, _labelPos.y, 0});
  areaLabel->SetText(_areaLabelStr);
}

void ContinentMapResourceArea::SetDepth(int _areaDepth, int _labelBGDepth, int _labelDepth) {
  areaSprite->SetDepth(_areaDepth);
  areaLabelBGSprite->SetDepth(_labelBGDepth);
  areaLabel->SetDepth(_labelDepth);
}

// ---------------------------------------------------------------------------------------------
// The popup

ContinentMapPopup* ContinentMapPopup::Current() { return CurrentPopup().Get(); }

// Runs before SetInfo and does the work needed once per popup, so filling the map again adds no
// second observer and no second set of alliance marks.
void ContinentMapPopup::Awake() {
  PopupController::Awake();
  CurrentPopup() = WeakAs<ContinentMapPopup>();
  if (!GetObject().GetComponent<ContinentMapObserver>())
    GetObject().AddComponent<ContinentMapObserver>();
  // Without a template the picture is one unit a cell, its origin at the lower left.
  if (mapCollider.Synthesized() || mapPicture.Synthesized()) {
    // The lower-left pivot and a collider centred at half the size make both cover local 0 to
    // 1000, which is what CoordinateToPosition expects. The offset of -500 on each axis then
    // centres the picture on the popup. Changing one of these alone would shift the icons or the
    // taps against the picture.
    mapPicture->pivot = widgets::Pivot::BottomLeft;
    mapPicture->SetDimensions(static_cast<int>(kDefaultMapSize), static_cast<int>(kDefaultMapSize));
    mapCollider->size = {kDefaultMapSize, kDefaultMapSize, 0};
    mapCollider->center = {kDefaultMapSize / 2, kDefaultMapSize / 2, 0};
    mapPicture->GetObject().SetLocalPosition({-kDefaultMapSize / 2, -kDefaultMapSize / 2, 0});
  }
  if (categoryBtnTweenRotation.Synthesized()) {
    categoryBtnTweenRotation->duration = 0.2f;
    categoryBtnTweenRotation->to = {0, 0, 180};
  }
  // The menu starts closed; only the button turns the arrow.
  categoryBtnTweenRotation->SetEnabled(false);
  // The arrow's picture changes only when the turn has finished, according to the end it stopped
  // at.
  widgets::EventDelegate::Set(
      categoryBtnTweenRotation->onFinished, [weak = WeakAs<ContinentMapPopup>()] {
        if (auto* self = weak.Get())
          self->TweenCategoryBtnCB(self->categoryBtnTweenRotation->Factor());
      });
  if (mapCamera.Synthesized()) {
    mapCamera->orthographic = true;
    mapCamera->orthographicSize = 150;
  }
  auto* drag = MapCameraDrag();
  // A bounds root that is already set is kept; otherwise the picture itself limits how far the
  // camera may be dragged.
  if (!drag->rootForBounds) drag->rootForBounds = &mapPicture->GetObject();
  drag->mCam = mapCamera.Get();

  auto weak = WeakAs<ContinentMapPopup>();
  // Each handler holds the popup weakly, so an event that arrives after the popup is gone does
  // nothing instead of calling a dead object.
  auto bind = [&weak](widgets::EventList& event, void (ContinentMapPopup::*fn)()) {
    widgets::EventDelegate::Set(event, [weak, fn] {
      if (auto* self = weak.Get()) (self->*fn)();
    });
  };
  bind(backButton->onClick, &ContinentMapPopup::OnClickBackButton);
  bind(palaceButton->onClick, &ContinentMapPopup::OnClickPalace);
  bind(worldButton->onClick, &ContinentMapPopup::OnClickWorldMapIcon);
  bind(categoryButton->onClick, &ContinentMapPopup::OnClickCategoryButton);
  bind(mapButton->onClick, &ContinentMapPopup::OnClickMap);
  bind(allianceAreaToggle->onChange, &ContinentMapPopup::OnClickWorldAllianceAreaOff);
  bind(allianceBookmarkToggle->onChange, &ContinentMapPopup::OnClickAllianceBookmarkOff);
  bind(raidToggle->onChange, &ContinentMapPopup::OnClickWorldRaidAreaOff);
  bind(resourceAreaToggle->onChange, &ContinentMapPopup::OnClickResourceAreaOff);
  bind(worldTreasureToggle->onChange, &ContinentMapPopup::OnClickWorldTreasureOff);
  if (auto& attach = ContinentMapHooks::hooks().attachAllianceMarks) attach(*this);
}

void ContinentMapPopup::Start() {
  PopupController::Start();
  if (auto* hub = core::services::Get<core::services::HubTown>())
    hub->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIContinentMap);
  // The board explaining the icons fades out after a while.
  auto* fade = widgets::TweenAlpha::Begin(IconInfoBoard->GetObject(), 1.0f, 0.0f);
  // The fade from 1 to 0 is begun at once but waits this long, so the board stays fully visible
  // until then.
  fade->delay = static_cast<float>(core::GameConst::MapIconExplainNotiTime);
}

// The conditions are tested again every frame, so the guide can still begin when the alliance or
// the castle level changes while the map is open.
void ContinentMapPopup::Update() {
  PopupController::Update();
  isStarted = true;
  // Once the map's own tutorial is behind, a lord able to join raids is guided to a raid monster.
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  using nDataTables::ContentsTutorialGroupType;
  if (!tutorial || tutorial->CheckPlayableTutorial(ContentsTutorialGroupType::CTGT_UIContinentMap))
    return;
  if (!rules::GameUtils::CheckJoinAlliance() || !mapInfo || !mapInfo->RaidMonsterPosInfo ||
      mapInfo->RaidMonsterPosInfo->empty())
    return;
  // The castle level required is read from the level 1 Hall of War row, so it follows the table;
  // without such a row there is no guide.
  const auto& rows = datatables::BuildingTable()->Build_Buildings;
  auto hall = std::find_if(rows.begin(), rows.end(), [](const nDataTables::cBuild_Buildings& r) {
    return r.BuildingType == nDataTables::BuildingType::BT_HallOfWar && r.Level == 1;
  });
  const auto& town = core::GameData::MyTownInfo;
  if (hall == rows.end() || !town || town->GetCastleLevel() < hall->BuildingLevel1) return;
  tutorial->PlayContentsTuto(ContentsTutorialGroupType::CTGT_GuideToRaidMonster);
}

void ContinentMapPopup::OnDestroy() {
  // However the popup goes, the hub's fan-out to it ends with it.
  StopRaidRoutine();
  if (auto& stop = ContinentMapHooks::hooks().StopWorldTickCoroutine) stop();
  // Cleared only if it still points here. If a newer popup has already registered itself, the late
  // end of the old one must not erase it.
  if (CurrentPopup().Get() == this) CurrentPopup() = {};
  PopupController::OnDestroy();
}

// Adds the drag component on first use and returns the same one later, so callers never get null.
town::UIDraggableContinentMapCamera* ContinentMapPopup::MapCameraDrag() {
  engine::Object& cam = mapCamera->GetObject();
  auto* drag = cam.GetComponent<town::UIDraggableContinentMapCamera>();
  return drag ? drag : cam.AddComponent<town::UIDraggableContinentMapCamera>();
}

// Read from the collider each time, so a template may use any map size and the conversions follow
// it.
Vec2 ContinentMapPopup::MapSize() { return {mapCollider->size.x, mapCollider->size.y}; }

// Scales the cell by its share of the continent. On a continent 1000 wide, x = 250 lies at 250 on
// the default map and at 500 on a collider 2000 wide. A cell with fewer than two numbers gives the
// origin instead of reading past its end.
Vec3 ContinentMapPopup::CoordinateToPosition(const Cell& _coordinate) {
  if (_coordinate.size() < 2) return {};
  const Vec2 s = MapSize();
  return {static_cast<float>(_coordinate[0]) / core::GameConst::ContinentW * s.x,
          static_cast<float>(_coordinate[1]) / core::GameConst::ContinentH * s.y, 0};
}

Cell ContinentMapPopup::PositionToCoordinate(Vec3 _position) {
  const Vec2 s = MapSize();
  // Halves go to the even neighbour.
  auto round = [](float v) { return static_cast<int32_t>(std::nearbyint(v)); };
  return {round(_position.x / s.x * core::GameConst::ContinentW),
          round(_position.y / s.y * core::GameConst::ContinentH)};
}

float ContinentMapPopup::GetContinentMap1TileSize_X() {
  return MapSize().x / core::GameConst::ContinentW;
}
float ContinentMapPopup::GetContinentMap1TileSize_Y() {
  return MapSize().y / core::GameConst::ContinentH;
}

// Works in world space and converts to the view's space only at the end, because the bounds and
// the camera corners are both world values. The camera's centre must stay half a view away from
// each edge: with bounds 0 to 1000 and a half view of 150, x = 40 becomes 150 and x = 900 becomes
// 850.
Vec3 ClampedMapCameraPosition(town::UIDraggableContinentMapCamera& drag, Vec3 world,
                              const engine::Object& view, int32_t z) {
  widgets::Bounds bounds;
  if (drag.rootForBounds) bounds = widgets::CalculateAbsoluteWidgetBounds(*drag.rootForBounds);
  const Vec3 lo0 = bounds.Min(), hi0 = bounds.Max();
  const engine::Camera* cam =
      drag.mCam ? drag.mCam : drag.GetObject().GetComponent<engine::Camera>();
  // Stays zero without a camera, and the centre may then go right up to the edges.
  Vec2 half;
  if (cam) {
    const engine::Rect px = cam->PixelRect();
    const Vec3 a = cam->ScreenToWorldPoint({px.x, px.y, 0});
    const Vec3 b = cam->ScreenToWorldPoint({px.xMax(), px.yMax(), 0});
    half = {(b.x - a.x) / 2, (b.y - a.y) / 2};
  }
  const Vec2 lo{lo0.x + half.x, lo0.y + half.y}, hi{hi0.x - half.x, hi0.y - half.y};
  // Written out because std::clamp requires low not to exceed high, and a view wider than the
  // picture makes lo greater than hi. In that case the result is still one of the two limits.
  auto clamp = [](float v, float low, float high) { return v > high ? high : v < low ? low : v; };
  Vec3 local =
      view.InverseTransformPoint({clamp(world.x, lo.x, hi.x), clamp(world.y, lo.y, hi.y), world.z});
  // The depth is set after the conversion, since it is meant in the view's space and the transform
  // would otherwise change it.
  local.z = static_cast<float>(z);
  return local;
}

void GlideMapCamera(town::UIDraggableContinentMapCamera& drag, Vec3 target) {
  drag.ZoomToTarget(target, drag.ZoomSize(), 0.3f);
}

// The cell goes from the map's plane to the world and from there to this popup's space. The result
// can be used as the camera's local position because the camera hangs directly under the popup.
Vec3 ContinentMapPopup::GetCameraPosition(const Cell& _Coordinate,
                                          town::UIDraggableContinentMapCamera& drag) {
  const Vec3 p = mapCollider->GetObject().TransformPoint(CoordinateToPosition(_Coordinate));
  return ClampedMapCameraPosition(drag, p, GetObject(), mapCameraZValue);
}

// Glides to the cell, for moves while the map is on show; SetMapCamera jumps there at once and
// serves the opening.
void ContinentMapPopup::MoveToCoordinate(const Cell& _Coordinate) {
  auto* drag = MapCameraDrag();
  GlideMapCamera(*drag, GetCameraPosition(_Coordinate, *drag));
}

void ContinentMapPopup::SetMapCamera(const Cell& cell) {
  mapCamera->GetObject().SetLocalPosition(GetCameraPosition(cell, *MapCameraDrag()));
}

// The position is local to the layer, so it matches the cell only while the layer itself sits at
// the map's origin. The caller still has to give the icon its picture.
ContinentMapIcon* ContinentMapPopup::AddIcon(engine::Object& group, const Cell& cell) {
  auto* icon = widgets::CreateView<ContinentMapIcon>(GetEngine(), "", &group, CellName(cell));
  icon->GetObject().SetLocalPosition(CoordinateToPosition(cell));
  return icon;
}

// Runs on filling and again whenever a new palace summary arrives. Without a summary or connection
// the name is empty and the number 0.
void ContinentMapPopup::SetHeader() {
  const auto* summary = PalaceSummary();
  const auto* conn = rules::GameUtils::GetCurContinentConn();
  ServerNumNameLabel->SetText(base::Format("{0}#{1}",
                                           summary ? summary->ContinentName.value_or("") : "",
                                           conn ? conn->ContinentNumber : 0));
  EmperorLabel->SetText(rules::GameUtils::GetEmperorName());
  SetImperialCapitalRemainTimeText();
}

void ContinentMapPopup::SetImperialCapitalRemainTimeText() {
  const auto* summary = PalaceSummary();
  if (summary && summary->IsStartSiege) {
    ProtectLabel->SetText(ui::LocalText("String_UI_Field", 20015));
    return;
  }
  // Without a summary the next siege time counts as 0, so the difference passed on is then
  // negative.
  const int64_t next = summary ? summary->SiegeNextTime : 0;
  ProtectLabel->SetText(
      ui::LocalFormat("String_UI_Field", 20014,
                      rules::GameUtils::GetTimeTextUseNanoSec(next - ui::hud::ServerTime())));
}

// Draws the bands as nested filled rectangles around the map's centre, largest first. Each later
// one is smaller and lies higher, so only a frame of the one before stays visible.
void ContinentMapPopup::SetResourceArea() {
  engine::Object& group = *group_ResourceArea;
  // Walks a copy of the child list, so destroying children cannot disturb the loop. Old bands are
  // removed first, or a second filling would stack new ones on them.
  for (engine::Object* child : std::vector<engine::Object*>(group.Children()))
    GetEngine().Destroy(child);
  const Vec2 s = MapSize();
  const auto& rows = datatables::ResourceTable()->ResourceMapDisplay;
  const int n = static_cast<int>(rows.size());
  // This layer alone is moved to the map's centre, so band and label positions here count from the
  // centre and not from cell (0, 0).
  group.SetLocalPosition({s.x / 2, s.y / 2, 0});
  const Vec3 startPos = group_AllianceArea->LocalPosition();
  const Vec2 start{startPos.x, startPos.y};
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  const Vec2 end{s.x / 2, s.x / 2 * std::cos(resourceLabelAngle * kDegToRad)};
  float scale = 1;
  for (int i = 0; i < n; ++i) {
    // Rows are taken from last to first: the last row becomes the outermost band and the first row
    // the innermost.
    const auto& row = rows[static_cast<std::size_t>(n - 1 - i)];
    auto* band = widgets::CreateView<ContinentMapResourceArea>(GetEngine(), "", &group,
                                                               "Band" + std::to_string(i));
    const float ratio = row.MapDisplayRatio;
    const auto c = rules::GameUtils::ConvertHexCodeToColor32(row.DisplayColor);
    const widgets::Color colour{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    // Ratios are percentages of the full map side. With ratios 40, 35 and 25 from the outside in,
    // the scales are 1, 0.6 and 0.25, and next ends at 0.
    const float next = scale - ratio * 0.01f;
    Vec2 label{0, 0};
    // The label sits halfway across the visible frame along the line from start to end: a band
    // between scales 1 and 0.6 gets t = 0.8. The innermost band has no hole, so its label stays at
    // the centre.
    if (i != n - 1) {
      const float t = next + ratio * 0.01f * 0.5f;
      label = {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
    }
    label.x += resourceLabelPointPos;
    band->SetInfo({s.x * scale, s.y * scale}, colour, label,
                  ui::LocalText("String_UI_Field", row.RatioTapNameStringKey));
    // Keeps three separate depth ranges, so no band can cover a label. With panelDepth 10 and four
    // rows, bands take 10 to 13, backgrounds 14 to 17 and labels 18 to 21.
    band->SetDepth(panelDepth, panelDepth + n, panelDepth + 2 * n);
    ++panelDepth;
    scale = next;
  }
  // The loop has already added n, so together panelDepth rises by 3n, from 10 to 22 with four
  // rows, and the icons start above every label.
  panelDepth += 2 * n;
}

// Stops the routine at most once for each start by this popup. After the back button has stopped
// it, the later OnDestroy returns at once and cannot stop a routine that a newer popup has started
// since.
void ContinentMapPopup::StopRaidRoutine() {
  if (!raidRoutineStarted_) return;
  raidRoutineStarted_ = false;
  if (auto& stop = ContinentMapHooks::hooks().StopContinentMapRaidTimer) stop();
}

// Expects the minimap data to be in the game data already. The header, bands, viewport icon and
// camera need no minimap, so they come first and also appear while another continent is observed;
// everything after the early return needs it.
void ContinentMapPopup::SetInfo(const Cell& _viewport) {
  mapInfo = core::GameData::ContinentMapInfo ? core::GameData::ContinentMapInfo->MapInfo : nullptr;
  SetHeader();
  SetResourceArea();
  AddIcon(*group_LastViewPort, _viewport)
      ->SetSprite(ContinentMapIcon::MapIconType::ViewPort, _viewport, panelDepth);
  SetMapCamera(_viewport);
  if (Observing() || !mapInfo) return;

  const Cell myTown = MyTownCell();
  if (mapInfo->AlMemberTownPos) {
    auto& members = *mapInfo->AlMemberTownPos;
    // Sorts the shared record in place, by x and then y, both descending: (5,9), (7,2), (7,4)
    // becomes (7,4), (7,2), (5,9). Entries without a position go last, and two such entries
    // compare as equal, which std::sort needs for a consistent order.
    std::sort(members.begin(), members.end(), [](const pc::FieldPos& a, const pc::FieldPos& b) {
      const Cell* pa = PosOf(a);
      const Cell* pb = PosOf(b);
      if (!pa || !pb) return pa && !pb;
      if ((*pa)[0] != (*pb)[0]) return (*pa)[0] > (*pb)[0];
      return (*pa)[1] > (*pb)[1];
    });
    for (const auto& m : members) {
      const Cell* pos = PosOf(m);
      // The player's own town is left out here because it gets its own icon at the end.
      if (!pos || *pos == myTown || !ValidCell(*pos)) continue;
      AddIcon(*group_AllianceMember, *pos)
          ->SetSprite(ContinentMapIcon::MapIconType::AllianceMemberTown, *pos, panelDepth);
    }
  }
  for (const auto& w : mapInfo->WonderPosList.value_or(std::vector<pc::FieldPos>{})) {
    const Cell pos = w.Pos.value_or(Cell{});
    AddIcon(*group_Wonder, pos)->SetSprite(ContinentMapIcon::MapIconType::Wonder, pos, panelDepth);
  }
  if (const auto& alliance = core::GameData::MyAllianceInfo) {
    const auto* leader = alliance->GetLeaderProfile();
    const auto* me = alliance->GetMyProfile();
    const Cell* pos = mapInfo->AlLeaderTownPos ? PosOf(*mapInfo->AlLeaderTownPos) : nullptr;
    // When the player is the leader no leader icon is made, since the own-town icon already marks
    // that cell.
    if (leader && me && pos && ValidCell(*pos) && leader->LordID != me->LordID)
      AddIcon(*group_AllianceLeader, *pos)
          ->SetSprite(ContinentMapIcon::MapIconType::AllianceLeaderTown, *pos, panelDepth);
  }
  const float tileX = GetContinentMap1TileSize_X(), tileY = GetContinentMap1TileSize_Y();
  for (const auto& f : mapInfo->AlFortressPosInfo.value_or(std::vector<pc::FieldPos>{})) {
    const Cell* pos = PosOf(f);
    if (!pos || !ValidCell(*pos)) continue;
    AddIcon(*group_AllianceBuilding, *pos)->SetAllianceBuilding(*pos, tileX, tileY, panelDepth);
  }
  // A copy of the table rows, so that sorting leaves the shared table alone. The stable sort keeps
  // the table order for rows with equal order numbers.
  auto treasures = datatables::WorldTreasureTable()->WorldTreasure_Attribute;
  std::stable_sort(treasures.begin(), treasures.end(), [](const auto& a, const auto& b) {
    return a.WorldTreasureIconOder < b.WorldTreasureIconOder;
  });
  const auto& treasureData = core::GameData::WorldTreasureData;
  const auto* owners = treasureData && treasureData->RspGetWorldTreasureInfo &&
                               treasureData->RspGetWorldTreasureInfo->OwnerInfos
                           ? &*treasureData->RspGetWorldTreasureInfo->OwnerInfos
                           : nullptr;
  int sum = 0;
  for (const auto& row : treasures) {
    if (!owners) break;
    auto owner =
        std::find_if(owners->begin(), owners->end(), [&](const pc::WorldTreasureOwnerInfo& o) {
          return o.WorldTreasureType == static_cast<uint16_t>(row.WorldTreasureType);
        });
    // A treasure without an entry among the owners gets no icon.
    if (owner == owners->end()) continue;
    const Cell pos = owner->FieldPos.value_or(Cell{});
    // The value returned by each icon moves the next one up: if the first returns 3, the second
    // starts at panelDepth + 3. The old sum is used for the call and raised only afterwards.
    sum += AddIcon(*group_WorldTreasure, pos)
               ->SetWorldTreasure(pos, row.WorldTreasureType, panelDepth + sum);
  }
  // A routine left by anyone is stopped first: the hub keeps one, and a second start alone
  // would leave the first fanning out every frame.
  auto& hooks = ContinentMapHooks::hooks();
  if (hooks.StopContinentMapRaidTimer) hooks.StopContinentMapRaidTimer();
  if (hooks.StartContinentMapRaidTimer) hooks.StartContinentMapRaidTimer();
  // From here this popup is responsible for stopping the routine; without the flag StopRaidRoutine
  // would do nothing.
  raidRoutineStarted_ = true;
  int raidNum = 0;
  for (const auto& r : mapInfo->RaidMonsterPosInfo.value_or(std::vector<pc::FieldPos>{})) {
    const Cell pos = r.Pos.value_or(Cell{});
    auto* icon =
        widgets::CreateView<ContinentMapIcon_Raid>(GetEngine(), "", &*group_Raid, CellName(pos));
    icon->GetObject().SetLocalPosition(CoordinateToPosition(pos));
    // The running number goes up with every monster, so each icon gets its own index in list
    // order.
    icon->SetSprite(r, tileX, tileY, raidNum++, panelDepth);
  }
  AddIcon(*group_MyTown, myTown)
      ->SetSprite(ContinentMapIcon::MapIconType::MyTown, myTown, panelDepth);
}

// Null for a value outside the enum; SetMapIconVision then treats the layer as switched on.
widgets::UIToggle* ContinentMapPopup::Toggle(visionState state) {
  switch (state) {
    case visionState::AllianceArea:
      return allianceAreaToggle.Get();
    case visionState::AllianceBookmark:
      return allianceBookmarkToggle.Get();
    case visionState::raid:
      return raidToggle.Get();
    case visionState::ResourceArea:
      return resourceAreaToggle.Get();
    case visionState::WorldTreasure:
      return worldTreasureToggle.Get();
  }
  return nullptr;
}

// The toggles work in reverse: a set toggle hides its layer. The state is read from the toggle and
// not flipped, so calling this twice changes nothing more.
void ContinentMapPopup::SetMapIconVision(visionState state) {
  widgets::UIToggle* toggle = Toggle(state);
  const bool off = toggle && toggle->Value();
  auto show = [off](widgets::Part<engine::Object>& group) { group->SetActive(!off); };
  switch (state) {
    case visionState::AllianceArea:
      // One toggle covers four layers, so territory, fortresses, leader and members are shown and
      // hidden together.
      alianceAreaVisionState = off;
      show(group_AllianceArea);
      show(group_AllianceBuilding);
      show(group_AllianceLeader);
      show(group_AllianceMember);
      break;
    case visionState::AllianceBookmark:
      allianceBookmarkState = off;
      show(group_AllianceBookmark);
      break;
    case visionState::raid:
      raidVisionState = off;
      show(group_Raid);
      break;
    case visionState::ResourceArea:
      resourceAreaVisionState = off;
      show(group_ResourceArea);
      break;
    case visionState::WorldTreasure:
      worldTreasureVisionState = off;
      show(group_WorldTreasure);
      break;
  }
}

void ContinentMapPopup::OnClickMap() {
  // Present only while a touch is being handled, so a call from elsewhere is ignored.
  const widgets::TouchState* touch = widgets::UICamera::currentTouch;
  if (!touch) return;
  OnClickMapAt(touch->pos);
}

void ContinentMapPopup::OnClickMapAt(Vec2 screen) {
  engine::Object& map = mapCollider->GetObject();
  const Vec3 local = map.InverseTransformPoint(widgets::UICamera::ScreenToWorld(map, screen));
  const engine::Rect r = mapCollider->LocalRect();
  // Checked in the map's local space, so the test holds however the map camera is moved or zoomed.
  // A point exactly on the edge still counts as inside.
  if (local.x < r.x || local.x > r.xMax() || local.y < r.y || local.y > r.yMax()) return;
  clickPointer->SetLocalPosition({local.x, local.y, 0});
  // The pointer is a child of the map, so its local position is already in the plane that
  // PositionToCoordinate expects.
  const Cell cell = PositionToCoordinate(clickPointer->LocalPosition());
  // The cell is worked out before the close and kept in a local, so nothing after this line reads
  // the popup.
  OnClickBackButton();
  MoveFieldView(cell);
}

void ContinentMapPopup::OnClickPalace() {
  OnClickBackButton();
  MoveFieldView({core::GameConst::PalacePositioX, core::GameConst::PalacePositioY});
}

void ContinentMapPopup::OnClickWorldMapIcon() {
  if (auto& open = ContinentMapHooks::hooks().OpenWorldMapList) open();
}

// Stops the routine before asking for the close, so it does not depend on when the popup object is
// really destroyed.
void ContinentMapPopup::OnClickBackButton() {
  StopRaidRoutine();
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::ContinentMap);
}

void ContinentMapPopup::OnClickCategoryButton() {
  widgets::TweenRotation& arrow = *categoryBtnTweenRotation;
  // Plays forward when the arrow was last turning back or rests at its start. A closed menu
  // (factor 0) opens, an open one (factor 1, direction forward) closes, and a press halfway
  // through closing opens it again.
  arrow.Play(arrow.Direction() < 0 || arrow.Factor() <= 0);
}

void ContinentMapPopup::TweenCategoryBtnCB(float rotationFactor) {
  // Factor 0 means that the turn ended back at its start, with the menu closed; any other value
  // picks the picture for the open menu.
  categoryBtnSprite->SetSpriteName(rotationFactor != 0 ? "BigArrow" : "BigArrow2");
}

void ContinentMapPopup::OnMoveCameraRaidmonsterIcon() {
  if (!mapInfo || !mapInfo->RaidMonsterPosInfo || mapInfo->RaidMonsterPosInfo->empty()) return;
  MoveToCoordinate(mapInfo->RaidMonsterPosInfo->front().Pos.value_or(Cell{}));
}

void ContinentMapPopup::OnClickRaidmonsterIcon() {
  if (!mapInfo || !mapInfo->RaidMonsterPosInfo || mapInfo->RaidMonsterPosInfo->empty()) return;
  // Set before the request, because OnFieldViewport ignores every viewport reply until this flag
  // is on.
  bClickRaidmonsterIconInTuto = true;
  FieldRequests::Get().ReqObjectByFieldViewportBoth(
      mapInfo->RaidMonsterPosInfo->front().Pos.value_or(Cell{}));
}

// Goes through the map camera, which has its own position and zoom. Returns the zero vector when
// there is no raid icon.
Vec3 ContinentMapPopup::GetRaidmonsterIconPosInScreen() {
  auto* icon = group_Raid->GetComponentInChildren<ContinentMapIcon_Raid>(true);
  if (!icon) return {};
  return mapCamera->WorldToScreenPoint(icon->GetObject().Position());
}

// The raid routine's tick is what keeps the countdown in the header running.
void ContinentMapPopup::OnUpdateContinentMapRaidTimer() { SetImperialCapitalRemainTimeText(); }

// Second half of OnClickRaidmonsterIcon. A reply without raid monsters is passed over and the flag
// stays set, so a later reply can still finish the move. The target is the monster's position in
// the reply, which may differ from the minimap's.
void ContinentMapPopup::OnFieldViewport() {
  if (!bClickRaidmonsterIconInTuto) return;
  const auto& reply = core::GameData::FieldInfo()->RspFieldViewport_data;
  if (!reply || !reply->FieldRaidMonsterObjs || reply->FieldRaidMonsterObjs->empty()) return;
  const Cell pos = reply->FieldRaidMonsterObjs->front().Pos.value_or(Cell{});
  MoveFieldView(pos);
  OnClickBackButton();
}

void ContinentMapPopup::OnGetShortPalaceSummaryInfo() { SetHeader(); }

// The popup derives from PopupController and not from GameNotification, so this component receives
// the hooks for it. The popup is looked up on each call, and without one the event is dropped.
void ContinentMapObserver::OnUpdateContinentMapRaidTimer() {
  if (auto* p = GetObject().GetComponent<ContinentMapPopup>()) p->OnUpdateContinentMapRaidTimer();
}
void ContinentMapObserver::OnFieldViewport() {
  if (auto* p = GetObject().GetComponent<ContinentMapPopup>()) p->OnFieldViewport();
}
void ContinentMapObserver::OnGetShortPalaceSummaryInfo() {
  if (auto* p = GetObject().GetComponent<ContinentMapPopup>()) p->OnGetShortPalaceSummaryInfo();
}

// OpenContinentMap asks for the popup by its type alone, so this must have run before the map is
// first opened.
void RegisterContinentMapPopup() {
  ui::UIManager::RegisterPopupController<ContinentMapPopup>(ui::PopupType::ContinentMap);
}

}  // namespace field
