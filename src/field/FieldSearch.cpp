/*
 * Runs a search dialog: the player picks a kind and a level, a request goes out, and the cells in
 * the answer become rows that move the map when tapped. currentFindFieldObjectInfo holds the
 * choice being edited, lastFindFieldObjectInfo the answer on display, and Held() the shared record
 * in GameData that outlives the dialog. Slider, text field and step buttons all end in SetNum,
 * which keeps them in agreement. A change of kind must set the maximum level before the level,
 * because SetNum clamps to it. Answers come in through the observer, which has the popup copy the
 * held record and redraw.
 */
#include "field/FieldSearch.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/Enum.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/AssetBundle.h"
#include "engine/DelayedCall.h"
#include "engine/Engine.h"
#include "field/FieldHub.h"
#include "field/FieldMoves.h"
#include "field/FieldObject.h"
#include "field/FieldPopupBinding.h"
#include "field/MoveToCoordinate.h"
#include "field/Tile.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/TownCommands.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/field/BanditRules.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldNames.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/EliteBanditTable.h"
#include "tables/groups/MonsterTable.h"
#include "tables/groups/ResourceTable.h"
#include "ui/HudSupport.h"

namespace field {

namespace GU = rules::GameUtils;

namespace {

constexpr const char* kSheet = "String_UI_FindFieldObject";
// Added to lastFindTick, so it must be in the unit of ServerTick: 5,000,000,000 ticks for five
// seconds makes one tick a nanosecond.
constexpr int64_t kReuseTicks = 5'000'000'000;  // five seconds
// The distance between two nest levels. SetSlider divides by it, so it must not be zero.
constexpr int kNestStep = core::GameConst::BanditNestSearchLvRange;

using ui::hud::ServerTick;

// Returns a reference into the shared FieldInfo, so a write through it lasts after the popup has
// closed.
core::FindFieldObjectInfo& Held() { return core::GameData::FieldInfo()->findFieldObjectInfo; }

// Relies on the order of the enum: a kind inserted between FO_Food and FO_Stone would count as a
// resource. IsNormalMonster has the same dependence on its own two ends.
bool IsResource(FieldObjType k) {
  return k >= FieldObjType::FO_Food && k <= FieldObjType::FO_Stone;
}
bool IsNormalMonster(FieldObjType k) {
  return k >= FieldObjType::FO_SmallMonster && k <= FieldObjType::FO_Event2Monster;
}

int FirstNestLevel() {
  const auto& rows = datatables::EliteBanditTable()->BanditNest_Attribute;
  return rows.empty() ? 0 : rows.front().BanditNestLevel;
}

// Walks from the back and skips rows of level 0, so rows with levels 5, 10, 0 give 10. This takes
// the table to be in ascending order, as FirstNestLevel does.
int NestMaxLevel() {
  const auto& rows = datatables::EliteBanditTable()->BanditNest_Attribute;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (it->BanditNestLevel != 0) return it->BanditNestLevel;
  return 0;
}

// Checks each link of the chain before reading it and asks for at least two numbers, since callers
// index x and y directly.
std::optional<std::vector<int32_t>> MyTownCell() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo &&
      town->MyTownInfo_data->TownInfo->FieldPos &&
      town->MyTownInfo_data->TownInfo->FieldPos->size() >= 2)
    return *town->MyTownInfo_data->TownInfo->FieldPos;
  return std::nullopt;
}

}  // namespace

namespace findlevel {

// Uses row counts as levels, which holds while the tables have one row per level starting at 1.
// The food table stands for all four resources, and the small monster rows for every normal
// monster kind.
int MaxLevel(FieldObjType kind, int previous) {
  if (IsResource(kind)) return static_cast<int>(datatables::ResourceTable()->ResourceFood.size());
  if (IsNormalMonster(kind)) {
    int n = 0;
    for (const auto& row : datatables::MonsterTable()->Monster)
      if (row.FieldObjType == FieldObjType::FO_SmallMonster) ++n;
    return n;
  }
  if (kind == FieldObjType::FO_BanditNest) return NestMaxLevel();
  return previous;
}

int FirstLevel(FieldObjType kind, const std::vector<int32_t>& centre) {
  if (IsResource(kind)) return GU::GetHighestFieldObjLevelFromAround(centre, kind);
  if (IsNormalMonster(kind)) {
    const auto& town = core::GameData::MyTownInfo;
    const int caught = town ? town->GetHighestCatchMonsterLevel(FieldObjType::FO_SmallMonster) : 0;
    // Covers both a missing town and a lord who has caught nothing: 0 and 1 give 1, while 6 stays
    // 6.
    return caught < 2 ? 1 : caught;
  }
  if (kind == FieldObjType::FO_BanditNest) return FirstNestLevel();
  if (kind == FieldObjType::FO_Town)
    return GU::GetBuildingLevel(nDataTables::BuildingType::BT_Castle);
  return 1;
}

std::vector<int> NestRange(int first, int step, int max) {
  std::vector<int> out;
  // A step of zero or less would keep the loop below from reaching max. With first 5, step 5 and
  // max 17 the result is 5, 10, 15.
  if (step <= 0) return out;
  for (int v = first; v <= max; v += step) out.push_back(v);
  return out;
}

// A null list means every level is allowed, while an empty list gives 0. With 5, 10, 15 and level
// 12 the distances are 7, 2 and 3, so 10 wins.
int Nearest(const std::vector<int>* list, int level) {
  if (!list) return level;
  if (list->empty()) return 0;
  int best = list->front();
  for (int v : *list)
    if (std::abs(v - level) < std::abs(best - level)) best = v;
  return best;
}

// Expects lo to be no greater than max. With levels 5, 10, 15 and bounds 5 to 15, level 22 is cut
// to 15, and level 8 passes the bounds and snaps to 10.
int Clamp(const std::vector<int>* list, int level, int lo, int max) {
  const int a = level < lo ? lo : (level > max ? max : level);
  return Nearest(list, a);
}

float SliderValue(int level, int max) {
  return max == 0 ? 0.0f : static_cast<float>(level) / static_cast<float>(max);
}

}  // namespace findlevel

// --- Popup ---------------------------------------------------------------------------------

void FindFieldObjectPopup::Awake() {
  PopupController::Awake();
  // The observer finds the popup through the object they share, so it has to sit on this one; the
  // check prevents a second one from handling each answer twice.
  if (!GetObject().GetComponent<FindFieldObjectObserver>())
    GetObject().AddComponent<FindFieldObjectObserver>();
  engine::Object& toggles = toggleGrid->GetObject();
  // Without a template the popup offers the small monsters, the four resources and the nests.
  if (toggles.Children().empty()) {
    for (const char* n :
         {"tgSmallMonster", "tgFood", "tgWood", "tgIron", "tgStone", "tgBanditNest"})
      toggles.CreateChild(n)->AddComponent<widgets::UIToggle>();
  }
  auto weak = WeakAs<FindFieldObjectPopup>();
  for (engine::Object* c : toggles.Children()) {
    auto* t = c->GetComponent<widgets::UIToggle>();
    if (!t) continue;
    t->group = 2;
    // Only the toggle that is now on counts, not the one switched off by the same tap. The weak
    // handle is tested before t is read, because t belongs to a child of the popup's object.
    widgets::EventDelegate::Set(t->onChange, [weak, t] {
      if (auto* s = weak.Get(); s && t->Value()) s->OnClickToggleButton(*t);
    });
  }
  widgets::EventDelegate::Set(input->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnValueChange();
  });
  widgets::EventDelegate::Set(input->onSubmit, [weak] {
    if (auto* s = weak.Get()) s->OnSubmitLevel();
  });
  widgets::EventDelegate::Set(slider->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeSlider();
  });
  BindClick(searchButton.Get(), this, &FindFieldObjectPopup::OnClickSearchButton);
  // A press steps at once and a held button keeps stepping; the click that ends a tap adds none.
  widgets::EventDelegate::Set(plusButton->onRepeat, [weak] {
    if (auto* s = weak.Get()) s->OnClickPlusButton();
  });
  widgets::EventDelegate::Set(minusButton->onRepeat, [weak] {
    if (auto* s = weak.Get()) s->OnClickMinusButton();
  });
  BindClick(backButton.Get(), this, &FindFieldObjectPopup::OnClickBackButton);
}

void FindFieldObjectPopup::Start() {
  PopupController::Start();
  Init();
}

// Takes the snapshot that SetScroll and SetLabel draw from, so a reused answer can be shown
// without a new request.
void FindFieldObjectPopup::Init() {
  lastFindFieldObjectInfo = Held();
  currentFindFieldObjectInfo = core::FindFieldObjectInfo{};
  GU::SetUIInput_Integer(input.Get());
  // One frame later, as the popup's layout settles.
  engine::CallNextFrame(*this, [this] { InitFindInfo(); });
}

// The order matters: Kind() reads the type set first, and SetNum needs both the maximum and the
// nest range. With maxLevel still 0, a first level of 7 would be clamped to 0 and remembered as
// such.
void FindFieldObjectPopup::InitFindInfo() {
  currentFindFieldObjectInfo.type = static_cast<uint16_t>(FieldObjType::FO_SmallMonster);
  SetToggle();
  SetMaxLevel();
  SetRange();
  InitFindLevel();
  SetSlider();
  const auto& held = Held();
  // The held answer serves only if its kind and level equal the ones just chosen and it is under
  // five seconds old; otherwise a new search starts at once.
  if (held.type == currentFindFieldObjectInfo.type &&
      held.level == currentFindFieldObjectInfo.level &&
      ServerTick() < held.lastFindTick + kReuseTicks) {
    currentFindFieldObjectInfo.posList = held.posList;
    currentFindFieldObjectInfo.level = held.level;
    SetScroll();
    SetSlider();
    SetLabel();
  } else {
    RequestSearchFO();
  }
}

// Matches by substring: FO_SmallMonster becomes SmallMonster, which is found in tgSmallMonster. An
// empty kind name has to be ruled out, as it would be found in every toggle's name.
void FindFieldObjectPopup::SetToggle() {
  std::string kind(base::EnumNameView(Kind()));
  if (kind.rfind("FO_", 0) == 0) kind.erase(0, 3);
  for (engine::Object* c : toggleGrid->GetObject().Children()) {
    auto* t = c->GetComponent<widgets::UIToggle>();
    if (!t) continue;
    const bool on = !kind.empty() && c->Name().find(kind) != std::string::npos;
    t->startsActive = on;
    t->Set(on, false);
  }
}

void FindFieldObjectPopup::SetMaxLevel() { maxLevel = findlevel::MaxLevel(Kind(), maxLevel); }

// The nest levels run up to the nest maximum, not to the maximum of the kind shown first.
void FindFieldObjectPopup::SetRange() {
  // Built once per popup. Only nests get a list, so for the other kinds SetNum finds none and
  // accepts every whole level.
  if (range.count(FieldObjType::FO_BanditNest)) return;
  range[FieldObjType::FO_BanditNest] =
      findlevel::NestRange(FirstNestLevel(), kNestStep, NestMaxLevel());
}

// The first level is worked out only the first time a kind is picked. SetNum writes the adjusted
// level back to lastPickLevel, so returning to a kind restores the player's last choice.
void FindFieldObjectPopup::InitFindLevel() {
  auto it = lastPickLevel.find(Kind());
  if (it == lastPickLevel.end())
    it = lastPickLevel
             .emplace(Kind(),
                      findlevel::FirstLevel(Kind(), core::GameData::FieldInfo()->centerCoordinate))
             .first;
  SetNum(it->second);
}

int FindFieldObjectPopup::Step() const {
  return Kind() == FieldObjType::FO_BanditNest ? kNestStep : 1;
}

void FindFieldObjectPopup::SetSlider() {
  // The flag makes OnChangeSlider ignore a change caused by the new step count, which would
  // otherwise overwrite the chosen level. For nests, a maximum of 20 and a step of 5 would give 20
  // / 5 + 1 = 5 steps.
  settingLevel_ = true;
  slider->numberOfSteps =
      Kind() == FieldObjType::FO_BanditNest ? maxLevel / kNestStep + 1 : maxLevel;
  settingLevel_ = false;
  // Called after the flag is cleared because SetNum raises and clears the same flag, which does
  // not count nesting.
  SetNum(currentFindFieldObjectInfo.level);
  maxLevelLabel->SetText("/ " + std::to_string(maxLevel));
}

// Brings a requested level into range, then writes it to the slider, the text field, the current
// choice and the per-kind memory. Level 3 of 12 puts the slider at 0.25 and the text at 3.
void FindFieldObjectPopup::SetNum(int _Level) {
  const auto it = range.find(Kind());
  const std::vector<int>* list = it == range.end() ? nullptr : &it->second;
  const int lo = Kind() == FieldObjType::FO_BanditNest ? FirstNestLevel() : 1;
  const int a = findlevel::Clamp(list, _Level, lo, maxLevel);
  // Without the flag, setting the slider or the text could call back into SetNum through their
  // change handlers.
  settingLevel_ = true;
  slider->SetValue(findlevel::SliderValue(a, maxLevel));
  input->Set(std::to_string(a), false);
  settingLevel_ = false;
  currentFindFieldObjectInfo.level = a;
  lastPickLevel[Kind()] = a;
}

// Snaps but does not clamp: a kind without a list gets the level back even when out of range, and
// SetNum corrects it.
int FindFieldObjectPopup::GetNearestLevel(FieldObjType _Type, int _Level) const {
  const auto it = range.find(_Type);
  return findlevel::Nearest(it == range.end() ? nullptr : &it->second, _Level);
}

void FindFieldObjectPopup::RequestSearchFO() { RequestSearchFO({}); }

void FindFieldObjectPopup::RequestSearchFO(const std::vector<std::vector<int32_t>>& excludeList) {
  // Stamped before sending, so the five seconds run from the request and not from its answer.
  Held().lastFindTick = ServerTick();
  FieldRequests::Get().ReqSearchFO(core::GameData::FieldInfo()->centerCoordinate, Kind(),
                                   currentFindFieldObjectInfo.level, excludeList);
}

// Hides every row, then refills them by index and creates only what is lacking. With 3 rows and 5
// cells, two are added; a later answer of 2 cells leaves three hidden.
void FindFieldObjectPopup::SetScroll() {
  AllListSetFalse();
  const auto& found = lastFindFieldObjectInfo.posList;
  empty->SetActive(found.empty());
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (scriptList.size() < i + 1) AddListObject();
    FindFieldObjectList* row = scriptList[i];
    row->SetInfo(found[i].Pos.value_or(std::vector<int32_t>{}),
                 static_cast<FieldObjType>(lastFindFieldObjectInfo.type),
                 lastFindFieldObjectInfo.level);
    row->GetObject().SetActive(true);
  }
  grid->Reposition();
  // A new answer is read from its first row (the template's list scrolls; the bare one does not).
  if (engine::Object* parent = grid->GetObject().Parent())
    if (auto* scrollView = parent->GetComponent<widgets::UIScrollView>())
      scrollView->ResetPosition();
  // Runs after the grid has placed the rows, so that anchored widgets follow the new positions;
  // true includes inactive ones.
  for (auto* w : grid->GetObject().GetComponentsInChildren<widgets::UIWidget>(true))
    w->UpdateAnchors();
}

// Describes the answer on display, not the level being edited, so the heading keeps matching the
// rows. FO_None leaves the text blank.
void FindFieldObjectPopup::SetLabel() {
  const auto kind = static_cast<FieldObjType>(lastFindFieldObjectInfo.type);
  const int level = lastFindFieldObjectInfo.level;
  std::string text;
  if (kind == FieldObjType::FO_SmallMonster) {
    text = GU::GetMonsterLevelName(kind, level);
  } else if (kind == FieldObjType::FO_Town) {
    text = rules::LocalText(kSheet, 20015, level,
                            GU::GetBuildingName(nDataTables::BuildingType::BT_Castle));
  } else if (kind != FieldObjType::FO_None) {
    text = rules::LocalText(kSheet, 20015, level, GU::GetFieldObjectName(kind));
  }
  NameLevelLabel->SetText(text);
}

void FindFieldObjectPopup::AllListSetFalse() {
  for (FindFieldObjectList* row : scriptList) row->GetObject().SetActive(false);
}

void FindFieldObjectPopup::AddListObject() {
  engine::Object* row =
      GetEngine().CreateObject(std::to_string(scriptList.size()), &grid->GetObject());
  scriptList.push_back(row->AddComponent<FindFieldObjectList>());
}

void FindFieldObjectPopup::OnClickToggleButton(const widgets::UIToggle& toggle) {
  std::string name = toggle.GetObject().Name();
  if (name.rfind("tg", 0) != 0) return;
  // tgFood becomes FO_Food. Names that match no kind are ignored, and so is the kind already
  // chosen, which would only repeat its search.
  const auto kind = base::ParseEnum<FieldObjType>("FO_" + name.substr(2));
  if (!kind || *kind == Kind()) return;
  currentFindFieldObjectInfo.type = static_cast<uint16_t>(*kind);
  SetMaxLevel();
  InitFindLevel();
  SetSlider();
  RequestSearchFO();
}

void FindFieldObjectPopup::OnClickSearchButton() {
  const auto& held = Held();
  // Refuses only if all four conditions hold. firstSearch starts false, so the first press goes
  // through even right after the search made on opening.
  if (ServerTick() < held.lastFindTick + kReuseTicks && firstSearch &&
      lastFindFieldObjectInfo.type == currentFindFieldObjectInfo.type &&
      lastFindFieldObjectInfo.level == currentFindFieldObjectInfo.level) {
    rules::ShowToast(rules::LocalText(kSheet, 20013));
    return;
  }
  firstSearch = true;
  RequestSearchFO();
}

void FindFieldObjectPopup::OnValueChange() {
  // While the field is selected the player may still be typing: a 1 on the way to 12 would be
  // snapped to a nest level at once. The text then waits for OnSubmitLevel.
  if (settingLevel_ || input->IsSelected()) return;
  OnSubmitLevel();
}

void FindFieldObjectPopup::OnSubmitLevel() {
  if (settingLevel_) return;
  // Text that does not parse counts as 1, which SetNum raises to the first nest level when nests
  // are chosen.
  SetNum(ParseInt32(input->Value()).value_or(1));
}

void FindFieldObjectPopup::OnChangeSlider() {
  if (settingLevel_) return;
  // Reverses SliderValue, rounding so that small float errors do not drop a level: 12 * 0.26 =
  // 3.12 gives 3. The far left gives 0, which SetNum then brings into range.
  SetNum(static_cast<int>(std::nearbyint(static_cast<float>(maxLevel) * slider->Value())));
}

// At the top the level stays put: with nest levels 5, 10, 15, going from 15 to 20 snaps back to
// 15. Kinds without a list are stopped by the clamp in SetNum.
void FindFieldObjectPopup::OnClickPlusButton() {
  SetNum(GetNearestLevel(Kind(), currentFindFieldObjectInfo.level + Step()));
}

void FindFieldObjectPopup::OnClickMinusButton() {
  SetNum(GetNearestLevel(Kind(), currentFindFieldObjectInfo.level - Step()));
}

void FindFieldObjectPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FindFieldObject);
}

// Replaces only the displayed answer; the kind and level the player is editing stay, and SetSlider
// applies them again.
void FindFieldObjectPopup::OnSearchFO() {
  lastFindFieldObjectInfo = Held();
  SetScroll();
  SetSlider();
  SetLabel();
}

void FindFieldObjectObserver::OnSearchFO() {
  if (auto* popup = GetObject().GetComponent<FindFieldObjectPopup>()) popup->OnSearchFO();
}

// --- Row -----------------------------------------------------------------------------------

void FindFieldObjectList::Awake() {
  View::Awake();
  BindClick(button.Get(), this, &FindFieldObjectList::OnClick);
}

void FindFieldObjectList::SetInfo(const std::vector<int32_t>& _LiCoordinate,
                                  FieldObjType _FieldObjType, int _LV) {
  // Needed because SetInfo(true) hides this part of the row.
  InfoObj->SetActive(true);
  liCoordinate = _LiCoordinate;
  fieldObjType = _FieldObjType;
  std::string name = GU::GetFieldObjectDetailName(_FieldObjType, _LV);
  if (GU::CheckFieldTypeMonster(_FieldObjType)) name = rules::LocalText(kSheet, 20015, _LV, name);
  nameLabel->SetText(name);
  if (_LiCoordinate.size() >= 2) {
    lbFOCoordinate->SetText(rules::LocalText(kSheet, 20003, _LiCoordinate[0], _LiCoordinate[1]));
    if (const auto town = MyTownCell()) {
      const double dx = _LiCoordinate[0] - (*town)[0], dy = _LiCoordinate[1] - (*town)[1];
      // Straight-line distance in cells, rounded down: from town (10, 10) to (13, 14) it is 5, and
      // to (12, 13) the root of 13, about 3.6, gives 3.
      const auto distance = static_cast<int64_t>(std::floor(std::sqrt(dx * dx + dy * dy)));
      lbFODistance->SetText(rules::LocalText(kSheet, 20004, distance));
    }
  }
  SetImage(_FieldObjType, _LV);
}

void FindFieldObjectList::SetInfo(bool empty) {
  if (empty) InfoObj->SetActive(false);
}

void FindFieldObjectList::SetImage(FieldObjType _FieldObjType, int _LV) {
  // A reused row may still show the other icon type, so both go off before one is chosen. Kinds
  // outside the three branches show no icon.
  iconTexture->GetObject().SetActive(false);
  iconSprite->GetObject().SetActive(false);
  if (IsNormalMonster(_FieldObjType)) {
    iconSprite->GetObject().SetActive(true);
    GU::SetMonsterSprite(iconSprite.Get(), _FieldObjType, _LV);
  } else if (IsResource(_FieldObjType)) {
    iconSprite->GetObject().SetActive(true);
    GU::SetFieldResourceSprite(iconSprite.Get(), _FieldObjType, _LV);
  } else if (_FieldObjType == FieldObjType::FO_BanditNest) {
    iconTexture->GetObject().SetActive(true);
    const auto asset = GU::GetBanditNestTexture(_LV);
    iconTexture->mainTexture = asset ? asset->Name() : std::string();
  }
}

// Small monsters go through MoveField; every other kind raises the Tile flag before moving the
// viewport, and that move is skipped when there is no current field view.
void FindFieldObjectList::OnClick() {
  if (auto& clear = FieldHud::hooks().ClearActionBtn) clear();
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FindFieldObject);
  if (fieldObjType == FieldObjType::FO_SmallMonster) {
    GU::MoveField(liCoordinate, true, {});
    return;
  }
  Tile::checkSignalFromFindFieldObject = true;
  if (FieldObject* view = FieldObject::Current())
    view->MoveViewportWithTileActionButtonWithOffset(liCoordinate, 0, 0);
}

// Has to run before the popup is first requested, since it ties the popup type to this controller
// class.
void RegisterFindFieldObjectPopup() {
  ui::UIManager::RegisterPopupController<FindFieldObjectPopup>(ui::PopupType::FindFieldObject);
}

}  // namespace field
