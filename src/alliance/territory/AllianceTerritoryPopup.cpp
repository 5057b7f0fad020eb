/*
 * Shows the alliance's territory buildings as rows under four tabs. The screen reads the shared
 * overview reply, finds or makes up a record for a building and hands it to a row, which works out
 * its state, its texts and what its button does. Fortress and farm rows follow the data tables, so
 * unbuilt ones appear too, while monster rows come from the reply alone. A row whose state has run
 * out asks the hub for a new overview, and the observers pass its arrival on, upon which the
 * screen rebuilds the current tab. Awake must wire the toggles before Start, which builds the
 * first tab.
 */
#include "alliance/territory/AllianceTerritoryPopup.h"

#include <algorithm>
#include <cmath>

#include "alliance/AllianceActivityKit.h"
#include "alliance/AllianceNotification.h"
#include "alliance/AllianceScreenKit.h"
#include "alliance/territory/FortressRenamePopup.h"
#include "alliance/territory/TerritoryDetailRules.h"
#include "alliance/territory/TerritoryTermsPopup.h"
#include "alliance/territory/TerritoryUpgradePopup.h"
#include "base/Enum.h"
#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "field/FieldMoves.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/ContentHelpTable.h"
#include "ui/HelpButton.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"

namespace alliance {

namespace {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjCategoryType;
using nDataTables::FieldObjType;
using nDataTables::StackableType;
using State = rules::AllianceBuildingStateType;

constexpr int kTerritoryTabGroup = 251;
constexpr float kTerritoryRowHeight = 150;

std::string TerritoryText(int key) { return rules::LocalText("String_UI_Alliance", key); }

// Gives 0 when there is no transport. Row deadlines then never count as passed, since Update needs
// a positive end tick below this value.
int64_t TerritoryServerTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTick() : 0;
}

// An absent position, an empty one and a first coordinate of -1 all mean that the building is not
// on the map: {-1, -1} gives false, {120, 40} gives true.
bool TerritoryPlaced(const std::optional<std::vector<int32_t>>& pos) {
  return pos && !pos->empty() && (*pos)[0] != -1;
}

// Hands the hub's overview hook to the row or the screen on the same object.
class TerritoryObserver : public core::GameNotification {
 public:
  void OnGetAllianceFieldObjInfo() override {
    if (auto* row = GetObject().GetComponent<AllianceTerritoryList>())
      row->OnGetAllianceFieldObjInfo();
    if (auto* screen = GetObject().GetComponent<AllianceTerritoryPopup>())
      screen->OnGetAllianceFieldObjInfo();
  }
};

// Rows are reused by index, so the observer is added only where it is lacking; a second one would
// deliver the hook twice.
template <class T>
T* TerritoryRowAt(engine::Object& grid, int index) {
  T* row = RowAt<T>(grid, index, kTerritoryRowHeight);
  engine::Object& o = row->GetObject();
  if (!o.GetComponent<TerritoryObserver>()) o.AddComponent<TerritoryObserver>();
  return row;
}

}  // namespace

// Returns a pointer into the shared reply, which stays the owner, or null while no overview is
// held. The tab builders read it within one call and do not keep it, as a later reply may replace
// the data.
const pc::AllianceFieldObjInfo* TerritoryOverview() {
  const auto& holder = core::GameData::MyAllianceInfo;
  const auto& reply = holder ? holder->rspGetAllianceFieldObjInfo_data : nullptr;
  return reply ? reply->AlFOInfo.get() : nullptr;
}

// --- Row ---

void AllianceTerritoryList::Awake() {
  widgets::View::Awake();
  OnClick(buildingButton.Get(), this, &AllianceTerritoryList::OnMoveOrBuild);
  // Without a collider a disabled button would still take taps.
  if (!buildingButton->GetObject().GetComponent<widgets::BoxCollider>())
    buildingButton->GetObject().AddComponent<widgets::BoxCollider>();
  Bind(this, questionButton.Get(), &AllianceTerritoryList::OnQuestion);
  Bind(this, upgradeButton.Get(), &AllianceTerritoryList::OnUpgradePopup);
  Bind(this, changeNameButton.Get(), &AllianceTerritoryList::OnChangeName);
  // SetNoti does nothing on a row without a marker, so Awake makes sure there is one and ties it
  // to the row's RedDot child.
  if (!GetObject().GetComponent<AllianceTerritoryNotification>()) {
    auto* marker = GetObject().AddComponent<AllianceTerritoryNotification>();
    marker->notiType = AllianceBaseNotification::NotiType::List;
    marker->noti = widgets::FindOrCreatePath(GetObject(), "RedDot")->Weak();
  }
}

// One button serves both moving the view and building; the last SetState decided which, and None
// makes a tap do nothing.
void AllianceTerritoryList::OnMoveOrBuild() {
  switch (buildingAction) {
    case BuildingAction::Move:
      OnMove();
      break;
    case BuildingAction::Build:
      OnBuilding();
      break;
    case BuildingAction::None:
      break;
  }
}

// Has to run before SetState, which reads pos. An absent position becomes an empty vector, which
// SetPos shows as -1, -1 and OnMove ignores.
void AllianceTerritoryList::KeepCommon(const std::optional<std::vector<int32_t>>& recordPos,
                                       int32_t level, int64_t endTick) {
  pos = recordPos.value_or(std::vector<int32_t>{});
  lv = level;
  currentStateEndTick = endTick;
}

// The fields come first and SetState last, because it reads type, pos and iconName and may append
// a suffix to the icon name. Setting iconName afresh for each record keeps suffixes from piling
// up: a second pass over the old value would give "_Building_Building".
void AllianceTerritoryList::SetInfo(const pc::AllianceFortressInfo& info) {
  allianceFortressInfo = info;
  fieldObjType = static_cast<FieldObjType>(info.Type);
  stackableType = StackableType::ST_None;
  buildingName = GU::GetAllianceFieldObjectName(info.FortressName.value_or(""), fieldObjType);
  iconName = GU::GetAllianceBuildingSpriteName(fieldObjType);
  type = info.FortressStateType;
  KeepCommon(info.Pos, info.Level, info.CurrentStateEndTick);
  Show(changeNameButton.Get(), true);
  SetNoti(FieldObjCategoryType::FOCT_AllianceFortress, fieldObjType, StackableType::ST_None);
  SetPopup();
  SetState();
}

// The resource parameter names the row, while the record's own ResourceType picks the icon and the
// state. SetFarmTab pairs the two by the same table row, so they agree.
void AllianceTerritoryList::SetInfo(const pc::AllianceFarmInfo& info, StackableType resource) {
  allianceFarmInfo = info;
  fieldObjType = static_cast<FieldObjType>(info.Type);
  stackableType = static_cast<StackableType>(info.ResourceType);
  buildingName = GU::GetAllianceResourceName(resource);
  // Cleared before the search, so a resource without a table row does not keep the icon of an
  // earlier record.
  iconName.clear();
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& row : t->AllianceFarm_Attribute)
      if (row.StackableType == stackableType) {
        iconName = row.IconName;
        break;
      }
  type = info.FarmStateType;
  KeepCommon(info.Pos, info.Level, info.CurrentStateEndTick);
  Show(changeNameButton.Get(), false);
  Show(questionButton.Get(), false);
  SetNoti(FieldObjCategoryType::FOCT_AllianceFarm, fieldObjType, stackableType);
  SetPopup();
  SetState();
}

void AllianceTerritoryList::SetInfo(const pc::AllianceDepotInfo& info) {
  allianceDepotInfo = info;
  // Stored ahead of FillSingleKind, which ends in SetState and needs the state type and the
  // position by then.
  type = info.DepotStateType;
  KeepCommon(info.Pos, info.Level, info.CurrentStateEndTick);
  FillSingleKind(FieldObjType::FO_AllianceDepot, FieldObjCategoryType::FOCT_AllianceDepot);
}

void AllianceTerritoryList::SetInfo(const pc::AllianceMonsterInfo& info) {
  allianceMonsterInfo = info;
  type = info.StateType;
  monsterStateType = static_cast<nDataTables::AllianceMonsterStateType>(info.StateType);
  KeepCommon(info.Pos, info.Level, info.CurrentStateEndTick);
  FillSingleKind(FieldObjType::FO_AllianceMonster1, FieldObjCategoryType::FOCT_AllianceMonster);
}

// The depot and the monster gate: named and drawn by their kind, never renamed.
void AllianceTerritoryList::FillSingleKind(FieldObjType kind, FieldObjCategoryType category) {
  fieldObjType = kind;
  stackableType = StackableType::ST_None;
  buildingName = GU::GetFieldObjectName(kind);
  iconName = GU::GetAllianceBuildingSpriteName(kind);
  Show(changeNameButton.Get(), false);
  SetNoti(category, kind, StackableType::ST_None);
  SetPopup();
  SetState();
}

void AllianceTerritoryList::SetNoti(FieldObjCategoryType category, FieldObjType kind,
                                    StackableType resource) {
  // The three keys are written before Set is called, so that it works on the building now shown
  // and not on the one the row held before.
  auto* marker = GetObject().GetComponent<AllianceTerritoryNotification>();
  if (!marker) return;
  marker->categoryType = category;
  marker->fieldObjType = kind;
  marker->stackableType = resource;
  marker->Set();
}

void AllianceTerritoryList::SetPopup() {
  // A level below 1 is shown as 1, so a record with level 0 reads as level 1.
  territoryLV->SetText(rules::LocalText("String_UI_Alliance", 10086, std::max(lv, 1)));
  // A fortress name is a member's text: shown as typed, never as mark-up.
  territoryName->SetText(widgets::EscapeMarkup(buildingName));
}

void AllianceTerritoryList::SetLinkColor(const widgets::Color& c) {
  territoryState->color = c;
  // The state's colour tells buildable, lacking and idle apart.
  widgets::ShowColourOnDump(territoryState->GetObject());
}

// Starts from a neutral look: button enabled, no action, idle colour, extras hidden. The switch
// then adds what the state needs. Without this reset a reused row would carry over a disabled
// button or a shown resource label from its former state.
void AllianceTerritoryList::SetState() {
  buildingButton->SetIsEnabled(true);
  buildingAction = BuildingAction::None;
  Show(search.Get(), false);
  SetLinkColor(idleColor);
  Show(questionButton.Get(), false);
  Show(upgradeButton.Get(), false);
  Show(&remainReousrceLabel->GetObject(), false);

  const bool farm = fieldObjType == FieldObjType::FO_AllianceFarm1 ||
                    fieldObjType == FieldObjType::FO_AllianceFarm2;
  // Farms pass their resource as well, because several farms can share one field type and differ
  // only in what they yield.
  allianceBuildingStateType =
      farm ? GU::GetAllianceBuildingStateType(fieldObjType, type, stackableType)
           : GU::GetAllianceBuildingStateType(fieldObjType, type);
  territoryState->SetText(farm ? GU::GetAllianceBuildingStateText(fieldObjType, type, stackableType)
                               : GU::GetAllianceBuildingStateText(fieldObjType, type));
  const bool fortress = GU::CheckFieldTypeAllianceFortress(fieldObjType);
  switch (allianceBuildingStateType) {
    // These states share the coordinate link that SetPos writes, with the button set to Move. The
    // colour change for Exhausted comes on top of that.
    case State::Incomplete:
    case State::Repairing:
    case State::Empty:
    case State::Occupied:
    case State::Active:
    case State::Sommon:
    case State::Exhausted:
      SetPos();
      if (allianceBuildingStateType == State::Exhausted) SetLinkColor(lackColor);
      break;
    // The action stays None and the button is disabled. The question button appears for fortresses
    // alone, since the terms it opens are asked for by fortress kind.
    case State::CantBuild:
    case State::AlreadyExist:
      SetLinkColor(lackColor);
      Show(questionButton.Get(), fortress);
      buildingButton->SetIsEnabled(false);
      buildingLabel->SetText(TerritoryText(10083));
      Show(search.Get(), false);
      break;
    // Carries the same label as the blocked states above; the colour, the enabled button and the
    // Build action make the difference.
    case State::CanBuild:
      SetLinkColor(achieveColor);
      Show(questionButton.Get(), fortress);
      buildingAction = BuildingAction::Build;
      buildingLabel->SetText(TerritoryText(10083));
      Show(search.Get(), false);
      break;
    case State::Building:
      iconName += "_Building";
      SetPos();
      break;
    case State::Destroyed:
      // Taken off the map: it may be placed again, and the label keeps its last text.
      if (!pos.empty() && pos[0] == -1)
        buildingAction = BuildingAction::Build;
      else
        SetPos();
      SetLinkColor(lackColor);
      break;
    case State::Destroying:
      iconName += "_Destroying";
      SetPos();
      SetLinkColor(lackColor);
      break;
    // During gathering the stock depends on the time passed, so it is computed here and again in
    // Update. An idle farm below shows the record's figure as it stands, or 0 without a record.
    case State::Gather:
      SetPos();
      Show(&remainReousrceLabel->GetObject(), true);
      UpdateFarmRemainResourceLabel();
      break;
    case State::FarmIdle:
      SetPos();
      Show(&remainReousrceLabel->GetObject(), true);
      remainReousrceLabel->SetText(rules::LocalText(
          "String_UI_Alliance", 10084,
          base::Format("{0:##,0}", allianceFarmInfo ? allianceFarmInfo->RemainResource : 0)));
      break;
  }
  // Comes after the switch, because two of the states add a suffix to the icon name.
  territoryIcon->SetSpriteName(iconName);
}

// Besides writing the link it sets the action to Move and shows the search mark, so a caller that
// wants Build must not call it afterwards. A missing coordinate is written as -1.
void AllianceTerritoryList::SetPos() {
  const int64_t x = pos.size() > 0 ? pos[0] : -1;
  const int64_t y = pos.size() > 1 ? pos[1] : -1;
  rules::GameUtils::SetCoordinateLinkURLText(buildingLabel.Get(), x, y);
  buildingAction = BuildingAction::Move;
  Show(search.Get(), true);
}

// Works from the record's stock, speed and start tick together with the current server tick, so
// the figure can move between replies without a request.
void AllianceTerritoryList::UpdateFarmRemainResourceLabel() {
  if (!allianceFarmInfo) return;
  const auto& farm = *allianceFarmInfo;
  const int64_t remaining =
      territory::FarmRemain(farm.RemainResource, farm.TotalFarmingSpeed, farm.CurrentStateStartTick,
                            TerritoryServerTick());
  remainReousrceLabel->SetText(
      rules::LocalText("String_UI_Alliance", 10084, base::Format("{0:##,0}", remaining)));
}

// Asks for a new overview once the state's end tick has passed. checkNetwork is raised with the
// request, as otherwise each later frame would send another one. An end tick of 0 means no
// deadline, and the comparison is strict: with an end tick of 500 nothing happens at 500, and the
// request goes out at 501.
void AllianceTerritoryList::Update() {
  const int64_t now = TerritoryServerTick();
  if (currentStateEndTick > 0 && !checkNetwork && currentStateEndTick < now) {
    checkNetwork = true;
    if (auto* hub = routine::Hub<routine::HubWorldWonder>()) hub->ReqGetAllianceFieldObjInfo();
  }
  const bool farm = fieldObjType == FieldObjType::FO_AllianceFarm1 ||
                    fieldObjType == FieldObjType::FO_AllianceFarm2;
  // Relies on the state from the last SetState, so the countdown runs until a new record changes
  // that state.
  if (farm && allianceBuildingStateType == State::Gather) UpdateFarmRemainResourceLabel();
}

void AllianceTerritoryList::OnMove() {
  if (pos.size() >= 2) rules::GameUtils::MoveField(pos);
}

// Placing starts from the cell the screen was opened with, if there is one, and otherwise from the
// player's own town. The cell belongs to the screen, not the row, which is why the open screen is
// looked up here.
void AllianceTerritoryList::OnBuilding() {
  if (!GU::CheckPossibleAllianceBuildingBuild()) return;
  std::vector<int32_t> at;
  if (auto* screen = AllianceTerritoryPopup::Current();
      screen && screen->buildingCoordinate && !screen->buildingCoordinate->empty())
    at = *screen->buildingCoordinate;
  if (at.empty()) {
    const auto& town = core::GameData::MyTownInfo;
    if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo)
      at = town->MyTownInfo_data->TownInfo->FieldPos.value_or(std::vector<int32_t>{});
  }
  if (at.size() < 2) return;  // no town position known yet: nowhere to start placing
  rules::GameUtils::MoveFieldWithMoveObj(at, fieldObjType, stackableType, false);
}

void AllianceTerritoryList::OnQuestion() { OpenTerritoryTerms(fieldObjType); }

// Refuses in two steps: first a fortress that is not built yet, with a toast, then a member whose
// rank group is not in the list for this privilege. The order means that the reason about the
// building is given before the one about rank.
void AllianceTerritoryList::OnChangeName() {
  if (allianceBuildingStateType == State::CantBuild ||
      allianceBuildingStateType == State::CanBuild) {
    rules::ShowToast(TerritoryText(10085));
    return;
  }
  const auto function = nDataTables::AlliancePrivilegeFunction::ALPF_ChangeAllianceFortressName;
  const auto ranks = GU::GetListGradePrivilege(function);
  if (std::find(ranks.begin(), ranks.end(), GU::GetMyAlliancePrivilegeLevelGroup()) ==
      ranks.end()) {
    rules::ShowLackAlliancePrivilege(function);
    return;
  }
  auto* ui = ui::UIManager::instance();
  if (auto* rename = ui->MakePopup<AllianceTerritoryNameChangePopup>(
          ui::PopupType::AllianceTerritoryNameChange)) {
    // The kind is written before SetPopup, so the rename popup fills itself for this fortress.
    rename->fieldObjType = fieldObjType;
    rename->SetPopup();
  }
}

void AllianceTerritoryList::OnUpgradePopup() { ui::UIManager::instance()->OpenNotYetRealization(); }

// --- Screen ---

AllianceTerritoryPopup* AllianceTerritoryPopup::Current() {
  auto* ui = ui::UIManager::instance();
  return ui ? ui->GetPopupObj<AllianceTerritoryPopup>(ui::PopupType::AllianceTerritory) : nullptr;
}

// Wires the buttons and gives each tab its group, callback, label and red dot. No rows are made
// here; that waits for Start.
void AllianceTerritoryPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<TerritoryObserver>()) GetObject().AddComponent<TerritoryObserver>();
  BindAt(this, "BackButton", &AllianceTerritoryPopup::OnClickBackButton);
  BindAt(this, "CloseButton", &AllianceTerritoryPopup::OnCloseAllPopup);
  ui::HelpButton::Ensure(GetObject(), "HelpButton");
  struct Tab {
    widgets::UIToggle* toggle;
    int label;
  };
  const Tab tabs[] = {{fortressToggle.Get(), 10017},
                      {farmToggle.Get(), 10018},
                      {depotToggle.Get(), 10019},
                      {monsterToggle.Get(), 43}};
  auto weak = WeakAs<AllianceTerritoryPopup>();
  for (const Tab& t : tabs) {
    t.toggle->group = kTerritoryTabGroup;
    widgets::UIToggle* toggle = t.toggle;
    // The screen is held weakly, so an event that comes after its end does nothing. The raw toggle
    // pointer is handed on only while the screen still exists.
    widgets::EventDelegate::Set(toggle->onChange, [weak, toggle] {
      if (auto* s = weak.Get()) s->OnChangeTab(toggle);
    });
    auto* label = ComponentAt<widgets::UILabel>(toggle->GetObject(), "Label");
    label->SetText(TerritoryText(t.label));
    // Each tab's red dot says whether a building of its kind is new.
    engine::Object& tab = toggle->GetObject();
    auto* marker = tab.GetComponent<AllianceTerritoryNotification>();
    if (!marker) marker = tab.AddComponent<AllianceTerritoryNotification>();
    marker->notiType = AllianceBaseNotification::NotiType::Tab;
    // The tab object's name is the key and has to match a FieldObjCategoryType entry. With a name
    // that does not parse, the marker keeps its category and OnChangeTab ignores the tab, so
    // renaming these objects breaks the tabs.
    if (const auto parsed = base::EnumInfoFor<FieldObjCategoryType>().ValueOf(tab.Name()))
      marker->categoryType = static_cast<FieldObjCategoryType>(*parsed);
    marker->noti = widgets::FindOrCreatePath(tab, "RedDot")->Weak();
  }
}

// The optional first argument is a map cell that OnBuilding later uses as its starting point. An
// argument of another type is ignored.
void AllianceTerritoryPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* cell = std::any_cast<std::vector<int32_t>>(&args[0])) buildingCoordinate = *cell;
}

void AllianceTerritoryPopup::Start() {
  PopupController::Start();
  Init();
  // The fortress tab is on when the screen opens; its event builds it.
  if (fortressToggle->Value())
    OnChangeTab(fortressToggle.Get());
  else
    fortressToggle->Set(true, true);
}

void AllianceTerritoryPopup::OnDestroy() {
  // The red-dot state is saved when the screen goes, before the base class runs its own clean-up.
  if (auto* hub = routine::Hub<routine::HubAllianceNoti>()) hub->SaveAllianceBuildingNotiInfo();
  PopupController::OnDestroy();
}

void AllianceTerritoryPopup::Init() {
  // Drops the cached row pointers; the tab builders fetch the rows again by slot.
  fortressListList.clear();
  farmListList.clear();
  SetNoti();
}

// Renews the tab markers only. Row markers are set in the row's own SetInfo, after their keys have
// been written.
void AllianceTerritoryPopup::SetNoti() {
  for (auto* m : GetObject().GetComponentsInChildren<AllianceTerritoryNotification>(true))
    if (m->notiType == AllianceBaseNotification::NotiType::Tab) m->Set();
}

// A toggle that is now off is ignored, so changing tabs builds just the newly chosen one.
void AllianceTerritoryPopup::OnChangeTab(widgets::UIToggle* toggle) {
  if (!toggle || !toggle->Value()) return;
  const auto parsed = base::EnumInfoFor<FieldObjCategoryType>().ValueOf(toggle->GetObject().Name());
  if (!parsed) return;
  fieldObjCategoryType = static_cast<FieldObjCategoryType>(*parsed);
  SetPopup();
}

// The rows are rebuilt for the current tab alone, while the red dots are renewed on all tabs,
// since a new building may belong to a hidden one.
void AllianceTerritoryPopup::OnGetAllianceFieldObjInfo() {
  SetPopup();
  SetNoti();
}

// Activates and fills the grid of the current category. The other grids keep their old rows until
// their tab is chosen, and are then filled from the overview held at that time.
void AllianceTerritoryPopup::SetPopup() {
  fortressGrid->SetActive(fieldObjCategoryType == FieldObjCategoryType::FOCT_AllianceFortress);
  farmGrid->SetActive(fieldObjCategoryType == FieldObjCategoryType::FOCT_AllianceFarm);
  depotGrid->SetActive(fieldObjCategoryType == FieldObjCategoryType::FOCT_AllianceDepot);
  monsterGrid->SetActive(fieldObjCategoryType == FieldObjCategoryType::FOCT_AllianceMonster);
  switch (fieldObjCategoryType) {
    case FieldObjCategoryType::FOCT_AllianceFortress:
      SetFortressTab();
      break;
    case FieldObjCategoryType::FOCT_AllianceFarm:
      SetFarmTab();
      break;
    case FieldObjCategoryType::FOCT_AllianceDepot:
      SetDepotTab();
      break;
    case FieldObjCategoryType::FOCT_AllianceMonster:
      SetMonsterTab();
      break;
    default:
      break;
  }
  // The first link for the category wins. A category without one leaves the help button as it was.
  if (const auto help = datatables::ContentHelpTable())
    for (const auto& row : help->ContentHelpTabLink)
      if (row.FieldObjCategoryType == fieldObjCategoryType) {
        ui::HelpButton::SetHelpButton(
            *this, nDataTables::ContentHelpGroupType::CHGT_Alliance_Ground, row.ContentHelpType);
        break;
      }
  ResetScrollNextStep(*contentScrollView);
}

// Makes one row for each fortress in the table, whether or not the reply holds it. The slot
// advances for fortress rows only, so it has no gaps and serves as index into both the grid and
// fortressListList.
void AllianceTerritoryPopup::SetFortressTab() {
  titleLabel->SetText(TerritoryText(10017));
  const auto* info = TerritoryOverview();
  int slot = 0;
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& row : t->AllianceFieldBuilding_StartCondition) {
      if (!GU::CheckFieldTypeAllianceFortress(row.FieldObjType)) continue;
      pc::AllianceFortressInfo record;
      bool found = false;
      if (info && info->FortressInfoList)
        for (const auto& f : *info->FortressInfoList)
          if (f.Type == static_cast<uint16_t>(row.FieldObjType)) {
            record = f;
            found = true;
            break;
          }
      // The type of a made-up record is counted from the slot: slot 2 gives FO_AllianceFortress1 +
      // 2. This relies on the table listing the fortresses in the order of the enum.
      if (!found) {
        record = pc::AllianceFortressInfo{};
        record.Type =
            static_cast<uint16_t>(static_cast<int>(FieldObjType::FO_AllianceFortress1) + slot);
      }
      // Slots go up one at a time, so a missing row is always the next one and push_back puts it
      // at index slot. Later calls reuse it.
      if (slot >= static_cast<int>(fortressListList.size()))
        fortressListList.push_back(TerritoryRowAt<AllianceTerritoryList>(*fortressGrid, slot));
      fortressListList[slot]->SetInfo(record);
      ++slot;
    }
}

void AllianceTerritoryPopup::SetFarmTab() {
  titleLabel->SetText(TerritoryText(10018));
  const auto* info = TerritoryOverview();
  // Decides the type of farms that the reply lacks, so the whole list is scanned before the first
  // row is filled. One farm at {120, 40} makes the missing ones FO_AllianceFarm2; if all stand at
  // {-1, -1}, or there are none, they become FO_AllianceFarm1.
  bool anyPlaced = false;
  if (info && info->FarmInfoList)
    for (const auto& f : *info->FarmInfoList) anyPlaced = anyPlaced || TerritoryPlaced(f.Pos);
  int slot = 0;
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& row : t->AllianceFarm_Attribute) {
      if (slot >= static_cast<int>(farmListList.size()))
        farmListList.push_back(TerritoryRowAt<AllianceTerritoryList>(*farmGrid, slot));
      pc::AllianceFarmInfo record;
      bool found = false;
      // Matched by resource rather than by type, because the resource is what sets one farm row
      // apart from the next.
      if (info && info->FarmInfoList)
        for (const auto& f : *info->FarmInfoList)
          if (f.ResourceType == static_cast<uint16_t>(row.StackableType)) {
            record = f;
            found = true;
            break;
          }
      if (!found) {
        record = pc::AllianceFarmInfo{};
        record.ResourceType = static_cast<uint16_t>(row.StackableType);
        record.Type = static_cast<uint16_t>(anyPlaced ? FieldObjType::FO_AllianceFarm2
                                                      : FieldObjType::FO_AllianceFarm1);
      }
      farmListList[slot]->SetInfo(record, row.StackableType);
      ++slot;
    }
}

// There is a single depot row, fetched once and kept. It takes the first entry of the reply, or a
// default record when there is no overview or its list is empty, so the tab is never blank.
void AllianceTerritoryPopup::SetDepotTab() {
  titleLabel->SetText(TerritoryText(10019));
  const auto* info = TerritoryOverview();
  pc::AllianceDepotInfo record;
  if (info && info->DepotInfo && !info->DepotInfo->empty()) record = info->DepotInfo->front();
  if (!depotList) depotList = TerritoryRowAt<AllianceTerritoryList>(*depotGrid, 0);
  depotList->SetInfo(record);
}

// No records are made up here: without entries the tab shows no rows. Hiding from n clears what a
// longer reply left behind, so going from 2 gates to 1 hides from index 1.
void AllianceTerritoryPopup::SetMonsterTab() {
  titleLabel->SetText(TerritoryText(43));
  const auto* info = TerritoryOverview();
  int n = 0;
  if (info && info->MonsterInfo)
    for (const auto& m : *info->MonsterInfo)
      TerritoryRowAt<AllianceTerritoryList>(*monsterGrid, n++)->SetInfo(m);
  HideRowsFrom(*monsterGrid, n);
}

void AllianceTerritoryPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AllianceTerritory);
}

void AllianceTerritoryPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// Also registers the terms, rename and upgrade popups, so one call covers the whole territory
// group.
void RegisterAllianceTerritoryPopup() {
  ui::UIManager::RegisterPopupController<AllianceTerritoryPopup>(ui::PopupType::AllianceTerritory);
  RegisterTerritoryTermsPopup();
  RegisterFortressRenamePopup();
  RegisterTerritoryUpgradePopup();
}

}  // namespace alliance
