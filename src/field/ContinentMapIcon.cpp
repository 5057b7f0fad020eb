/*
 * Sets up icon views from a cell or a server record and turns taps on them into field moves. Awake
 * binds the buttons; a set-up then stores the cell in curCoord, shows or sizes the art and, where
 * it takes an offset, shifts widget depths; a later tap reads curCoord back. The shifts add up, so
 * running such a set-up again on one instance raises its widgets again. The raid icon also gets
 * timer ticks through an observer on its own object, and the tick that finds the event closed
 * destroys that object.
 */
#include "field/ContinentMapIcon.h"

#include <cmath>
#include <iterator>

#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "field/ContinentMap.h"
#include "field/FieldMoves.h"
#include "field/FieldObjects.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/FieldTable.h"
#include "ui/UIManager.h"
#include "widgets/ScreenDump.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;

// The shift is relative, so the widgets keep their order among themselves. With an offset of 10,
// depths 1 and 3 become 11 and 13, and a second call makes them 21 and 23.
int RaiseWidgetDepths(engine::Object& object, int offset) {
  int changed = 0;
  for (widgets::UIWidget* w : object.GetComponentsInChildren<widgets::UIWidget>(true)) {
    w->SetDepth(w->Depth() + offset);
    ++changed;
  }
  return changed;
}

namespace {

// A template because the icon classes share no common OnClickIcon. The handler holds a weak
// reference, so a click that arrives after the view is gone does nothing.
template <class Self>
void BindClick(Self* self, widgets::UIButton* button) {
  if (!button) return;
  auto weak = self->template WeakAs<Self>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickIcon();
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Plain icons

void ContinentMapIcon::Awake() {
  widgets::View::Awake();
  // WorldTreasure has to stay the last kind: this loop and the one in Show stop there, so a kind
  // numbered after it would get no handler and never be shown or hidden. The shownType test below
  // spares a kind that was set up before Awake ran.
  for (int t = 0; t <= static_cast<int>(MapIconType::WorldTreasure); ++t) {
    engine::Object* o = KindObject(static_cast<MapIconType>(t));
    if (!o) continue;
    BindClick(this, o->GetComponent<widgets::UIButton>());
    // A kind without its art still has a picture, so its depth and taps behave.
    if (!o->GetComponent<widgets::UIWidget>()) o->AddComponent<widgets::UISprite>();
    // Only the kind set up is shown.
    if (shownType != t) o->SetActive(false);
  }
}

// Finds a kind's object through a table of member pointers indexed by the enum value. Answers null
// for a kind outside the table or without a button, so callers test the result. A negative value
// becomes a huge unsigned index and fails the same bound check.
engine::Object* ContinentMapIcon::KindObject(MapIconType type) {
  // In MapIconType order.
  using Kind = widgets::Part<widgets::UIButton> ContinentMapIcon::*;
  static constexpr Kind kKinds[] = {&ContinentMapIcon::ViewPortObj,
                                    &ContinentMapIcon::MyTownObj,
                                    &ContinentMapIcon::AllianceBuildingObj,
                                    &ContinentMapIcon::AllianceLeaderTownObj,
                                    &ContinentMapIcon::AllianceMemberTownObj,
                                    &ContinentMapIcon::AllianceBookmark,
                                    &ContinentMapIcon::WonderObj,
                                    &ContinentMapIcon::WorldTreasureObj};
  const auto i = static_cast<std::size_t>(type);
  widgets::UIButton* b = i < std::size(kKinds) ? (this->*kKinds[i]).Get() : nullptr;
  return b ? &b->GetObject() : nullptr;
}

void ContinentMapIcon::Show(MapIconType type) {
  shownType = static_cast<int>(type);
  for (int t = 0; t <= static_cast<int>(MapIconType::WorldTreasure); ++t)
    if (engine::Object* o = KindObject(static_cast<MapIconType>(t))) o->SetActive(t == shownType);
}

void ContinentMapIcon::SetSprite(MapIconType _type, const std::vector<int32_t>& _coord,
                                 int _offsetDepth) {
  // Refused kinds return before anything is stored, so the icon keeps its earlier cell and shown
  // kind.
  if (_type == MapIconType::AllianceBuilding || _type == MapIconType::AllianceBookmark ||
      _type == MapIconType::WorldTreasure) {
    core::Debug::LogError("ContinentMapIcon::SetSprite: this kind has its own set-up");
    return;
  }
  curCoord = _coord;
  Show(_type);
  if (engine::Object* o = KindObject(_type)) SetDepth(*o, _offsetDepth);
}

void ContinentMapIcon::SetAllianceBuilding(const std::vector<int32_t>& _coord, float _tileSizeX,
                                           float _tileSizeY, int _offsetDepth) {
  curCoord = _coord;
  Show(MapIconType::AllianceBuilding);
  const auto* attr =
      datatables::FieldTable()->GetFieldObject_Attribute(FieldObjType::FO_AllianceFortress1);
  // A missing attribute row gives size 0, and a missing fortress row below leaves the territory at
  // 0; either way the square comes out 0 by 0.
  const float sizeX = attr ? static_cast<float>(attr->Object_Size_X) : 0;
  const float sizeY = attr ? static_cast<float>(attr->Object_Size_Y) : 0;
  float territory = 0;
  for (const auto& row :
       datatables::AllianceBuildingTable()->AllianceFieldBuilding_StartCondition) {
    if (row.FieldObjType != FieldObjType::FO_AllianceFortress1) continue;
    territory = static_cast<float>(row.TileTerritorySize);
    break;
  }
  // Territory times object size times tile size, cut to whole units: 5 * 3 * 4.25 is 63.75 and
  // gives 63.
  AllianceTerritorySprite->SetDimensions(static_cast<int>(territory * sizeX * _tileSizeX),
                                         static_cast<int>(territory * sizeY * _tileSizeY));
  // The square is the one part of the icon that tells how far the fortress reaches.
  widgets::ShowSizeOnDump(AllianceTerritorySprite->GetObject());
  SetDepth(AllianceBuildingObj->GetObject(), _offsetDepth);
}

int ContinentMapIcon::SetWorldTreasure(const std::vector<int32_t>& _coord,
                                       nDataTables::WorldTreasureType _worldTreasureType,
                                       int _offsetDepth) {
  curCoord = _coord;
  Show(MapIconType::WorldTreasure);
  worldTreasureNameLabel->SetText(rules::GameUtils::GetWorldTreasureNameString(_worldTreasureType));
  return SetDepth(WorldTreasureObj->GetObject(), _offsetDepth);
}

void ContinentMapIcon::SetSpriteForAllianceBookmark(const pc::AllianceBookmark& _mark) {
  Show(MapIconType::AllianceBookmark);
  // A mark without a position leaves curCoord empty, and a tap passes it on like that.
  curCoord = _mark.Pos.value_or(std::vector<int32_t>{});
  engine::Object& holder = AllianceBookmark->GetObject();
  std::string path;
  // The path stays empty when there is no path data or no row has the mark's image type; both
  // cases end in the plain child made below.
  if (const auto& paths = core::GameData::PathData()) {
    if (const auto* row =
            core::FindPathRow(paths->AllianceMarkPathList, [&](const core::cAllianceMarkPath& r) {
              return static_cast<int>(r.type) == _mark.MarkImageType;
            }))
      path = row->path;
  }
  engine::Object* model =
      path.empty() ? nullptr : widgets::ViewTemplates::Instantiate(GetEngine(), path, &holder);
  // Stands in for a model that could not be made, so that AllianceBookmarkObject has an object to
  // sit on.
  if (!model) model = holder.CreateChild("AllianceMark");
  if (!model->GetComponent<AllianceBookmarkObject>()) model->AddComponent<AllianceBookmarkObject>();
  // The map shows the mark still and on the UI layer.
  const int uiLayer = holder.Layer();
  // Walks the whole model with a stack. Children of a switched-off wavingEffect are still pushed,
  // so they get the layer too.
  std::vector<engine::Object*> stack{model};
  while (!stack.empty()) {
    engine::Object* o = stack.back();
    stack.pop_back();
    o->SetLayer(uiLayer);
    if (o->Name() == "wavingEffect") o->SetActive(false);
    for (engine::Object* c : o->Children()) stack.push_back(c);
  }
}

void ContinentMapIcon::OnClickIcon() { CloseContinentMapAndMove(curCoord); }

// ---------------------------------------------------------------------------------------------
// Raid monsters

void ContinentMapIcon_Raid::Awake() {
  widgets::View::Awake();
  // The observer sits on the icon's own object, so both go together when the icon destroys itself.
  // The test avoids a second one, which would handle each tick twice.
  if (!GetObject().GetComponent<ContinentMapRaidObserver>())
    GetObject().AddComponent<ContinentMapRaidObserver>();
  BindClick(this, RaidObj.Get());
  RaidObj->GetObject().SetActive(false);
}

void ContinentMapIcon_Raid::SetSprite(const pc::FieldPos& _raidInfo, float tile1SizeX,
                                      float tile1SizeY, int _raidNum, int _offsetDepth) {
  (void)tile1SizeY, (void)_raidNum;
  curCoord = _raidInfo.Pos.value_or(std::vector<int32_t>{});
  // The area is a square: the tile width serves both sides.
  const int side = static_cast<int>(
      std::ceil(static_cast<float>(core::GameConst::RaidMonsterFakeAreaRadius) * tile1SizeX * 2));
  // Twice the radius in tiles, rounded up so the square does not fall short: radius 3 with tile
  // width 2.6 gives 15.6, so 16.
  RaidAreaSprite->SetDimensions(side, side);
  RaidObj->GetObject().SetActive(true);
  SetDepth(RaidObj->GetObject(), _offsetDepth);
}

void ContinentMapIcon_Raid::OnUpdateContinentMapRaidTimer() {
  using nDataTables::ActionPointRankingGroupType;
  if (rules::GameUtils::CheckOpenActionEvent(ActionPointRankingGroupType::APRGT_RaidEvent)) {
    RaidTimeLabel->SetText(
        rules::GameUtils::GetTimeTextUseNanoSec(rules::GameUtils::GetRemainActionRankingTime(
            ActionPointRankingGroupType::APRGT_RaidEvent)));
    return;
  }
  // The event is over. Hiding comes before Destroy so the icon is off the map whenever the
  // destruction takes effect, and no member is used afterwards.
  RaidObj->GetObject().SetActive(false);
  GetEngine().Destroy(&GetObject());
}

void ContinentMapIcon_Raid::OnClickIcon() { CloseContinentMapAndMove(curCoord); }

void ContinentMapRaidObserver::OnUpdateContinentMapRaidTimer() {
  if (auto* icon = GetObject().GetComponent<ContinentMapIcon_Raid>())
    icon->OnUpdateContinentMapRaidTimer();
}

// ---------------------------------------------------------------------------------------------
// World treasures of the world-treasure screen

void ContinentMapIcon_WorldTreasure::Awake() {
  widgets::View::Awake();
  BindClick(this, button.Get());
}

void ContinentMapIcon_WorldTreasure::SetIcon(const pc::WorldTreasureOwnerInfo& _info,
                                             int _offsetDepth) {
  curCoord = _info.FieldPos.value_or(std::vector<int32_t>{});
  const auto type = static_cast<nDataTables::WorldTreasureType>(_info.WorldTreasureType);
  nameLabel->SetText(rules::GameUtils::GetWorldTreasureNameString(type));
  iconSprite->SetSpriteName(rules::GameUtils::GetWorldTreasureSpriteName(type));
  // Offsets of 0 or below leave the depths as built.
  if (_offsetDepth >= 1) RaiseWidgetDepths(GetObject(), _offsetDepth);
}

void ContinentMapIcon_WorldTreasure::OnClickIcon() {
  // Without a UI manager only the closing is skipped; the field still moves.
  if (auto* ui = ui::UIManager::instance()) {
    ui->ClosePopup(ui::PopupType::WorldTreasure);
    ui->ClosePopup(ui::PopupType::ContinentMap);
  }
  rules::GameUtils::MoveField(curCoord);
}

}  // namespace field
