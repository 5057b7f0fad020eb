/*
 * Maps a button type to the handler it runs, and turns a building's type and state into a ring of
 * such buttons. RunActionButton looks the type up in a constant table indexed by enum value and
 * dispatches on the row's kind. On the ring, SetData stores a copy of the building, filters and
 * sorts the display rows for its state, then creates, fills and places the buttons. The timer
 * notifications work from that copy and find buttons again by name, so they have nothing to update
 * until SetData has run. Clicks are bound separately, through SetOnClick.
 */
#include "town/ActionButtons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Format.h"
#include "base/NanoTicks.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/BuildingTable.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownData.h"
#include "town/TownWidgets.h"
#include "town/TownWorkParts.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"

namespace town {

using nDataTables::ActionButtonType;
using nDataTables::BuildingType;
using P = ui::PopupType;
using K = ActionKind;

namespace {

// The macros below list ActionButtonRow's fields in declaration order; trailing fields left out
// take the struct's defaults. A change to the field order must be carried into each macro.
#define T_(name) ActionButtonType::name
#define NONE_(t) \
  { T_(t), nullptr, K::None }
#define POP_(t, h, p) \
  { T_(t), h, K::Popup, P::p }
#define HIDE_(t, h, p) \
  { T_(t), h, K::PopupHiding, P::p }
// Besides the popup, the row carries the building type that RunActionButton hands to the view's
// check.
#define CHECK_(t, h, p, b) \
  { T_(t), h, K::PopupAfterBuildingCheck, P::p, BuildingType::b }
#define REQ_(t, h, r) \
  { T_(t), h, K::Request, P::None, BuildingType::BT_None, r }
// Placeholders fill the popup, building and request fields so that the member function pointer
// lands in `custom`.
#define OWN_(t, h, fn) \
  { T_(t), h, K::Custom, P::None, BuildingType::BT_None, nullptr, &MyTownUI::fn }
// Unlike NONE_, this keeps a handler name and a kind for which Bound() is true, although
// RunActionButton does nothing for either.
#define EMPTY_(t, h) \
  { T_(t), h, K::Nothing }

// clang-format off
constexpr ActionButtonRow kRows[] = {
  NONE_(ABT_None),
  NONE_(ABT_ResourceBoost),
  OWN_(ABT_GoldCoinResourceBoost, "OnABT_GoldCoinResourceBoost", OnABT_GoldCoinResourceBoost),
  OWN_(ABT_DetailInfo, "OnABT_DetailInfo", OnABT_DetailInfo),
  OWN_(ABT_Upgrade, "OnABT_Upgrade", OnABT_Upgrade),
  OWN_(ABT_GoldCoinBuildAcc, "OnABT_GoldCoinBuildAcc", OnABT_GoldCoinBuildAcc),
  OWN_(ABT_GoldCoinTrainAcc, "OnABT_GoldCoinTrainAcc", OnABT_GoldCoinTrainAcc),
  OWN_(ABT_GoldCoinTechAcc, "OnABT_GoldCoinTechAcc", OnABT_GoldCoinTechAcc),
  NONE_(ABT_GoldCoinRestoreAcc),
  OWN_(ABT_GoldCoinCureAcc, "OnABT_GoldCoinCureAcc", OnABT_GoldCoinCureAcc),
  OWN_(ABT_GoldCoinDemolishAcc, "OnABT_GoldCoinDemolishAcc", OnABT_GoldCoinDemolishAcc),
  OWN_(ABT_BuildAcc, "OnABT_BuildAcc", OnABT_BuildAcc),
  OWN_(ABT_TrainAcc, "OnABT_TrainAcc", OnABT_TrainAcc),
  OWN_(ABT_TechAcc, "OnABT_TechAcc", OnABT_TechAcc),
  NONE_(ABT_RestoreAcc),
  OWN_(ABT_CureAcc, "OnABT_CureAcc", OnABT_CureAcc),
  OWN_(ABT_DemolishAcc, "OnABT_DemolishAcc", OnABT_DemolishAcc),
  POP_(ABT_TownBuff, "OnABT_TownBuff", TownBuff),
  OWN_(ABT_Gather, "OnABT_Gather", OnABT_Gather),
  CHECK_(ABT_FootmanTrain, "OnABT_Train", UnitTraining, BT_FootmanBarrack),
  REQ_(ABT_AllianceSupport, "OnABT_AllianceSupport", "OpenUI_AllianceHelp"),
  POP_(ABT_Durability, "OnABT_Durability", WallInfo),
  POP_(ABT_Resource, "OnABT_Resource", ResourcesShop),
  CHECK_(ABT_Research, "OnABT_Research", Academy, BT_Academy),
  POP_(ABT_RestoreRelic, "OnABT_RestoreRelic", ArtifactCategory),
  CHECK_(ABT_Trade, "OnABT_Trade", AllianceMember, BT_TradingPost),
  NONE_(ABT_ChangeNation),
  CHECK_(ABT_Cure, "OnABT_Cure", Hospital, BT_Hospital),
  REQ_(ABT_TroopSupport, "OnABT_TroopSupport", "ReqGetMyAllianceSupportTroopsForPopup"),
  POP_(ABT_Locker, "OnABT_Locker", ArtifactInventory),
  POP_(ABT_Noti, "OnABT_Noti", WatchTower),
  REQ_(ABT_Friends, "OnABT_Friends", "ReqGetLordRelationListForOpenFreindListPopup"),
  NONE_(ABT_Treasure),
  CHECK_(ABT_Wish, "OnABT_Wish", FountainOfGoddess, BT_FountainOfGoddess),
  OWN_(ABT_AllianceWar, "OnABT_AllianceWar", OnABT_AllianceWar),
  OWN_(ABT_GoldCoinCraftAcc, "OnABT_GoldCoinCraftAcc", OnABT_GoldCoinCraftAcc),
  OWN_(ABT_CraftAcc, "OnABT_CraftAcc", OnABT_CraftAcc),
  CHECK_(ABT_Craft, "OnABT_Craft", DefenseWeapon, BT_BattleWorkshop),
  POP_(ABT_DailyMission, "OnABT_DailyMission", Mission),
  REQ_(ABT_Quest, "OnABT_Quest", "OpenUI_QuestInfoPopup"),
  NONE_(ABT_MiniGame),
  REQ_(ABT_Market, "OnABT_Market", "ReqTownMarketInfoForMarketPopup"),
  EMPTY_(ABT_Shop, "OnABT_Shop"),
  POP_(ABT_Library, "OnABT_Library", GreatmanDocumentaryCollection),
  CHECK_(ABT_GreatmanInven, "OnABT_GreatmanInven", GreatManManage, BT_University),
  NONE_(ABT_GreatmanAcc),
  NONE_(ABT_GreatmanGoldCoinTechAcc),
  OWN_(ABT_FoodBoost, "OnABT_ResourceBoost", OnABT_ResourceBoost),
  OWN_(ABT_WoodBoost, "OnABT_ResourceBoost", OnABT_ResourceBoost),
  OWN_(ABT_StoneBoost, "OnABT_ResourceBoost", OnABT_ResourceBoost),
  OWN_(ABT_IronBoost, "OnABT_ResourceBoost", OnABT_ResourceBoost),
  POP_(ABT_MoveBuilding, "OnABT_BuildingMove", BuildingMove),
  REQ_(ABT_PlunderGreatmanList, "OnABT_PlunderGreatmanList", "OpenUI_PrisonerInfoList"),
  REQ_(ABT_PlunderGreatmanHistory, "OnABT_PlunderGreatmanHistory", "OpenUI_PrisonerHistoryList"),
  POP_(ABT_DailyAttendance, "OnABT_DailyAttendance", ContinuousRewardFull),
  POP_(ABT_MonthlyAttendance, "OnABT_MonthlyAttendance", MonthlyReward),
  CHECK_(ABT_ArcheryTrain, "OnABT_Train", UnitTraining, BT_ArcheryBarrack),
  CHECK_(ABT_RiderTrain, "OnABT_Train", UnitTraining, BT_RiderBarrack),
  CHECK_(ABT_SiegeTrain, "OnABT_Train", UnitTraining, BT_SiegeBarrack),
  HIDE_(ABT_LevelUpReward, "OnABT_LevelUpReward", CastleLevelUpReward),
  REQ_(ABT_NationalTreasureEffect, "OnABT_NationalTreasureEffect", "OpenUI_NationalTreasureInfoUI"),
  NONE_(ABT_FAQ),
  EMPTY_(ABT_Notice, "OnABT_Notice"),
  EMPTY_(ABT_Event, "OnABT_Event"),
  REQ_(ABT_DailyReward, "OnABT_DailyReward", "OpenLimitPackageShop"),
  POP_(ABT_SlotMachine, "OnABT_SlotMachine", SlotMachine),
  CHECK_(ABT_GreatManDictionary, "OnABT_GreatManDictionary", GreatManDictionary, BT_University),
  REQ_(ABT_SummonGreatMan, "OnABT_SummonGreatMan", "OpenUI_GreatManFragmentSummon"),
  POP_(ABT_GreatmanTraining, "OnABT_GreatmanTraining", GreatManTraining),
  POP_(ABT_GreatmanAppointment, "OnABT_GreatmanAppointment", GreatManClass),
  REQ_(ABT_WorldTreasure, "OnABT_WorldTreasure", "OpenWorldTreasurePopup"),
  REQ_(ABT_IntegratedShop, "OnABT_IntegratedShop", "OpenIntegratedShopPopup"),
  POP_(ABT_Insignia, "OnABT_BuildingInsignia", BuildingInsignia),
  POP_(ABT_Emblem, "OnABT_Emblem", EmblemEquipment),
  REQ_(ABT_Discord, "OnABT_Discord", "OpenDiscordWebLink"),
  REQ_(ABT_Harrowmere, "OnABT_Harrowmere", "OpenHarrowmereWebLink"),
  REQ_(ABT_CS, "OnABT_CS", "OpenCSWebLink"),
  POP_(ABT_CardGame, "OnABT_CardGame", CardGame),
  REQ_(ABT_FlowerRank, "OnABT_FlowerRank", "OpenPopup_FlowerGiftRanking"),
  REQ_(ABT_MyPassion, "OnABT_MyPassion", "OpenPopup_FlowerGiftMyPassion"),
};
// clang-format on

constexpr bool RowsInValueOrder() {
  // Requires the row at index i to hold the type of value i, which lets ActionButtonRowOf index
  // the table directly. A swapped, repeated or skipped row breaks the match: ABT_Upgrade sits at
  // index 4 and so must have the value 4.
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (static_cast<std::size_t>(kRows[i].type) != i) return false;
  }
  return true;
}
// The order check alone would still pass if rows were missing at the end, so the count is pinned
// too. A new button type needs both a row at its value's index and a new count here.
static_assert(std::size(kRows) == 80, "one row per ActionButtonType");
static_assert(RowsInValueOrder(), "rows in ActionButtonType value order");

// Takes the first row of the type. Null means the type has no display data, which callers treat as
// no icon, no name and no required building.
const nDataTables::cActionButton_Display* DisplayRow(ActionButtonType type) {
  auto table = datatables::ActionButtonTable();
  for (const auto& row : table->ActionButton_Display) {
    if (row.ActionButtonType == type) return &row;
  }
  return nullptr;
}

// A type without an attribute row gives 0, and since IsDisplayAble asks for a level below the
// maximum, the upgrade button then stays hidden.
int MaxLevel(BuildingType type) {
  for (const auto& row : datatables::BuildingTable()->Building_Attribute) {
    if (row.BuildingType == type) return row.BuildingLimitMaxLevel;
  }
  return 0;
}

}  // namespace

std::span<const ActionButtonRow> ActionButtonRows() { return kRows; }

const ActionButtonRow& ActionButtonRowOf(ActionButtonType type) {
  const auto i = static_cast<std::size_t>(type);
  // A value past the table falls back to row 0, ABT_None, whose kind runs nothing. A negative
  // value becomes a huge index in the cast and takes the same path, so the reference returned
  // always names a real row.
  return i < std::size(kRows) ? kRows[i] : kRows[0];
}

// The row's kind decides which of its other fields are read; the rest hold defaults. The switch
// names every ActionKind, so a new kind needs a case here or its buttons do nothing.
void RunActionButton(MyTownUI& view, ActionButtonType type) {
  const ActionButtonRow& row = ActionButtonRowOf(type);
  ui::UIManager* ui = ui::UIManager::instance();
  switch (row.kind) {
    case K::None:
    case K::Nothing:
      return;
    case K::Popup:
      ui->MakePopup(row.popup);
      return;
    case K::PopupHiding:
      ui->MakePopup(row.popup, true);
      return;
    case K::PopupAfterBuildingCheck:
      view.MakePopupAfterBuildingCheck(row.popup, row.building);
      return;
    case K::Request:
      // The request is sent with the position held by the view, not by the ring, so the view's
      // current building must be the one whose button was tapped.
      TownActions::Get().Request(row.request, view.curBuildingObjData.Pos);
      return;
    case K::Custom:
      (view.*row.custom)();
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// The ring

namespace {

// About 0.39 per channel, since colours here run from 0 to 1.
constexpr float kGrey = 100.0f / 255.0f;

std::string ButtonName(ActionButtonType type) {
  const auto* display = DisplayRow(type);
  return display ? text::QorLocal::Get("String_Name_ActionButton", display->NameString)
                 : std::string();
}

// The result is appended to the gather button's icon name, so a farm's icon is the table's name
// followed by "Food". Other building types add nothing and keep the table's name as it is.
const char* GatherSuffix(BuildingType type) {
  switch (type) {
    case BuildingType::BT_Farm:
      return "Food";
    case BuildingType::BT_LumberCamp:
      return "Wood";
    case BuildingType::BT_Quarry:
      return "Stone";
    case BuildingType::BT_IronMine:
      return "Iron";
    default:
      return "";
  }
}

// Covers the four per-resource boosts, whose labels carry an item count. ABT_ResourceBoost and
// ABT_GoldCoinResourceBoost are not among them and keep a plain label.
bool IsBoostButton(ActionButtonType type) {
  return type == ActionButtonType::ABT_FoodBoost || type == ActionButtonType::ABT_WoodBoost ||
         type == ActionButtonType::ABT_StoneBoost || type == ActionButtonType::ABT_IronBoost;
}

// The special actions the tutorial may run on a button of the type.
std::vector<nDataTables::TutorialSpecialAtionType> TutorialActionsOf(ActionButtonType type) {
  using S = nDataTables::TutorialSpecialAtionType;
  // A type may map to several actions: ABT_GreatmanInven yields two, so SetTuto adds two entries
  // for the same button. An unlisted type yields an empty list and adds none.
  switch (type) {
    case ActionButtonType::ABT_Upgrade:
      return {S::TSAT_Cursor_ActionButton_Upgrade};
    case ActionButtonType::ABT_BuildAcc:
      return {S::TSAT_Highliting_AccBuild};
    case ActionButtonType::ABT_TrainAcc:
      return {S::TSAT_Cursor_ActionButton_TrainAcc};
    case ActionButtonType::ABT_FootmanTrain:
      return {S::TSAT_Cursor_ActionButton_Train};
    case ActionButtonType::ABT_DailyMission:
      return {S::TSAT_Cursor_ActionBtnDailyMission};
    case ActionButtonType::ABT_GreatmanInven:
      return {S::TSAT_Highliting_GreatmanBtn, S::TSAT_Cursor_University_GreatmanBtn};
    case ActionButtonType::ABT_GreatManDictionary:
      return {S::TSAT_Highliting_GreatManDictionary};
    case ActionButtonType::ABT_SummonGreatMan:
      return {S::TSAT_Highliting_SummonGreatMan};
    case ActionButtonType::ABT_GreatmanTraining:
      return {S::TSAT_Highliting_GreatmanTraining};
    case ActionButtonType::ABT_GreatmanAppointment:
      return {S::TSAT_Highliting_GreatmanAppointment};
    default:
      return {};
  }
}

}  // namespace

// False also when no farm record exists at the position or the town service is absent. Only the
// building's position is used; the production data comes from the farm record found there.
bool GatherAble(const packet_client2continent::BuildingObj& building) {
  const auto* farm = FarmInfoAt(building.Pos);
  auto* hubTown = core::services::Get<core::services::HubTown>();
  return farm && hubTown &&
         hubTown->CheckResourceGatherAble(*farm, core::GameConst::Collect_Res_Icon_Min,
                                          ServerTick());
}

void BuildingBtnChainUI::Init() { BuildingBtnList.clear(); }

void BuildingBtnChainUI::SetData(const packet_client2continent::BuildingObj& buildingObjData) {
  // The ring keeps its own copy. IsDisplayAble, SetBtn and the timer handlers all read it, so it
  // has to be stored before anything below runs.
  curBuildingObjData = buildingObjData;
  const auto type = static_cast<BuildingType>(buildingObjData.Type);
  auto* name = EnsureComponentAt<widgets::UILabel>(GetObject(), "BuildingName");
  // A building type without display data gets an empty name.
  const auto* display = datatables::BuildingTable()->GetBuildingDisplayData(type);
  name->SetText(display ? base::Format("[b]{0}[/b]", text::QorLocal::Get("String_Name_Building",
                                                                         display->Building_Name))
                        : std::string());
  SetResourceBoostTimer();
  ActionButton_BuildingStateList.clear();
  for (const auto& row : datatables::ActionButtonTable()->ActionButton_BuildingState) {
    // The state is compared for equality as a number, so a row applies to exactly one state value.
    if (row.BuildingName != type ||
        static_cast<uint16_t>(row.BuildingStatus) != buildingObjData.State) {
      continue;
    }
    if (IsDisplayAble(row)) ActionButton_BuildingStateList.push_back(row);
  }
  // The sort is stable, so rows with equal order indexes keep their table order and the ring looks
  // the same each time it is opened.
  std::stable_sort(
      ActionButton_BuildingStateList.begin(), ActionButton_BuildingStateList.end(),
      [](const auto& a, const auto& b) { return a.ActionButtonOrderIDX < b.ActionButtonOrderIDX; });
  SetBuildingBtns();
}

// Two tests must pass: first the required building from the display row, then a condition specific
// to the button type. Types without a condition of their own are shown once the first test passes.
bool BuildingBtnChainUI::IsDisplayAble(const nDataTables::cActionButton_BuildingState& row) const {
  const auto* display = DisplayRow(row.ActionButtonName);
  if (display && display->PrecedeBuildingType != BuildingType::BT_None) {
    const auto& town = core::GameData::MyTownInfo;
    // Without town data the requirement cannot be met, so the button is hidden. BT_None, or a
    // missing display row, means there is no requirement.
    if (!town ||
        !town->GetBuildingObj(display->PrecedeBuildingType, display->PrecedeBuildingLevel)) {
      return false;
    }
  }
  switch (row.ActionButtonName) {
    case ActionButtonType::ABT_Upgrade:
      // At a maximum of 30, a level 29 building still offers the upgrade and a level 30 one does
      // not.
      return curBuildingObjData.Level <
             MaxLevel(static_cast<BuildingType>(curBuildingObjData.Type));
    case ActionButtonType::ABT_MonthlyAttendance: {
      const auto& town = core::GameData::MyTownInfo;
      const auto* info = town ? town->MonthlyRewardInfo.get() : nullptr;
      // Each link may be null while the data is absent; the button needs a schedule with at least
      // one day's reward.
      return info && info->Schedule && info->Schedule->DayRewards &&
             !info->Schedule->DayRewards->empty();
    }
    case ActionButtonType::ABT_SlotMachine:
    case ActionButtonType::ABT_CardGame:
      // The result is used directly: true shows the button.
      return rules::GameUtils::CheckMiniGameLock();
    default:
      return true;
  }
}

// Creates one button per row that SetData kept, in sorted order, and lays out the survivors at the
// end. The order matters because a button's place on the arc is its index in BuildingBtnList.
void BuildingBtnChainUI::SetBuildingBtns() {
  const auto highlighted = rules::GameUtils::GetQuestNaviEffectValue<ActionButtonType>();
  // Cleared first, so that a ring without a gather button leaves the handle empty and production
  // updates are ignored.
  gatherSprite = {};
  for (const auto& row : ActionButton_BuildingStateList) {
    const std::string name = std::to_string(static_cast<int>(row.ActionButtonName));
    engine::Object* button =
        widgets::ViewTemplates::Instantiate(GetEngine(), kButtonPath, &GetObject());
    // When the template gives no object, a bare child stands in; SetBtn then adds the sprite,
    // label and button components it lacks.
    if (!button) button = GetObject().CreateChild(name);
    // SetOnClick and UpdateBtnLabel find the button by this name, the decimal value of its type:
    // ABT_Upgrade is "4". Changing the format here breaks both lookups.
    button->SetName(name);
    button->SetActive(true);
    if (!SetBtn(*button, row.ActionButtonName)) {
      // Detached before being destroyed, so the dropped button is no longer a child of the ring.
      // It is also never added to the list, as counting it would leave a gap on the arc.
      button->SetParent(nullptr, false);
      GetEngine().Destroy(button);
      continue;
    }
    BuildingBtnList.push_back(button);
    // ABT_None stands for no highlight, so it is ruled out before the types are compared.
    if (highlighted != ActionButtonType::ABT_None && row.ActionButtonName == highlighted) {
      widgets::AddQuestNaviEffect(*button);
    }
    SetTuto(*button, row.ActionButtonName);
  }
  ResetPosition();
}

// Works out icon and label first, with special cases by type, and writes them to the components
// last. The one rejected case is a castle reward button with no reward left; the caller then
// removes the object.
bool BuildingBtnChainUI::SetBtn(engine::Object& button, ActionButtonType type) {
  const auto* display = DisplayRow(type);
  std::string icon = display ? display->IconIMG : std::string();
  std::string label = ButtonName(type);
  const auto buildingType = static_cast<BuildingType>(curBuildingObjData.Type);
  auto* sprite = EnsureComponentAt<widgets::UISprite>(button, "Sprite");
  if (IsBoostButton(type)) {
    const auto item = rules::GameUtils::GetResourceBosstItemType(buildingType);
    const auto inventories = rules::GameUtils::MyInventories();
    // Without an inventory slot or an item in it, the label stays the plain button name with no
    // count.
    if (const auto* slot = rules::GameUtils::GetInvenSlot(inventories, item); slot && slot->Item) {
      label = text::QorLocal::Format("String_Name_ActionButton", 67, label, slot->Item->ItemCount);
    }
  } else if (type == ActionButtonType::ABT_Gather) {
    // The handle must be set before TintGather is called, because TintGather reaches the sprite
    // through it.
    gatherSprite = sprite->GetObject().Weak();
    icon += GatherSuffix(buildingType);
    TintGather(GatherAble(curBuildingObjData));
  } else if (type == ActionButtonType::ABT_LevelUpReward &&
             !rules::GameUtils::CheckCastleLevelUpRewardLeft()) {
    return false;
  }
  sprite->SetSpriteName(icon);
  auto* l = EnsureComponentAt<widgets::UILabel>(button, "Label");
  l->SetText(base::Format("[b]{0}[/b]", label));
  // Added only when absent, so a button component that came with the template is kept along with
  // its settings.
  if (!button.GetComponent<widgets::UIButton>()) button.AddComponent<widgets::UIButton>();
  return true;
}

void BuildingBtnChainUI::SetTuto(engine::Object& button, ActionButtonType type) {
  auto* tutorial = core::services::Get<core::services::Tutorial>();
  // Targets are gathered only while a tutorial is playing; otherwise the list is left as it was.
  // The handles are weak, so an entry does not keep a button alive.
  if (!tutorial || !tutorial->IsPlayingTuto()) return;
  for (const auto action : TutorialActionsOf(type)) {
    tutorialTarget.targetList.push_back({button.Weak(), action});
  }
}

void BuildingBtnChainUI::TintGather(bool gatherable) {
  engine::Object* o = gatherSprite.Get();
  auto* sprite = o ? o->GetComponent<widgets::UISprite>() : nullptr;
  // Nothing happens when the ring has no gather button or its sprite object is gone.
  if (!sprite) return;
  sprite->color = gatherable ? widgets::Color::White() : widgets::Color{kGrey, kGrey, kGrey, 1.0f};
}

// Spreads the buttons evenly around 270 degrees, straight down, with `degree` between neighbours.
// With three buttons and the default 40, the angles are 230, 270 and 310; a single button sits at
// 270. The last factor turns degrees into radians.
void BuildingBtnChainUI::ResetPosition() {
  const int count = static_cast<int>(BuildingBtnList.size());
  for (int i = 0; i < count; ++i) {
    const float a =
        (270.0f - degree * static_cast<float>(count - 1) / 2.0f + static_cast<float>(i) * degree) *
        0.017453292f;
    // With the defaults, the button at 270 degrees lands at about (0, -200): 140 down the circle
    // and 60 more from modifyY. An empty list skips the loop.
    BuildingBtnList[i]->SetLocalPosition(
        {distance * std::cos(a), distance * std::sin(a) + modifyY, 0.0f});
  }
}

// Finds or creates the label object and its component, so callers can use the result without a
// null check.
engine::Object* BuildingBtnChainUI::BoostTimerLabel() {
  engine::Object* o = GetObject().Find("ResourceBoostTimer");
  if (!o) o = GetObject().CreateChild("ResourceBoostTimer");
  if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
  return o;
}

void BuildingBtnChainUI::SetResourceBoostTimer() {
  // Hidden first, so the early return for a building without a farm record, or a boost that has
  // ended, leaves no timer showing. The routine turns it on again.
  BoostTimerLabel()->SetActive(false);
  const auto* farm = FarmInfoAt(curBuildingObjData.Pos);
  if (!farm) return;
  // Begin tick and duration are brought to nanoseconds before adding: a begin of 5,000,000,000 and
  // 60 seconds end at 65,000,000,000. The sum saturates, so a huge duration gives a far end
  // instead of wrapping to a past one.
  const int64_t endTick =
      base::SaturatingAdd(farm->BoostBeginTick, base::SecToNano(farm->BoostDurSec));
  if (ServerTick() < endTick) {
    StartRoutine(CoroutineResourceBoostTimer(WeakAs<BuildingBtnChainUI>(), endTick));
  }
}

// Static and given a weak handle by value, because the ring can be removed while the routine waits
// for a frame. It must not rely on `this` or keep a pointer across a wait.
engine::Routine BuildingBtnChainUI::CoroutineResourceBoostTimer(
    engine::WeakHandle<BuildingBtnChainUI> self, int64_t endTick) {
  if (BuildingBtnChainUI* ring = self.Get()) ring->BoostTimerLabel()->SetActive(true);
  // The handle is resolved again on each pass; once the ring is gone the loop ends without
  // touching the label.
  while (BuildingBtnChainUI* ring = self.Get()) {
    engine::Object* label = ring->BoostTimerLabel();
    const int64_t now = ServerTick();
    // Reaching the end tick exactly already counts as finished, so a remaining time of zero is not
    // displayed.
    if (now >= endTick) {
      label->SetActive(false);
      co_return;
    }
    label->GetComponent<widgets::UILabel>()->SetText(
        rules::GameUtils::GetTimeTextUseNanoSec(base::SaturatingSub(endTick, now)));
    co_await engine::NextFrame{};
  }
}

void BuildingBtnChainUI::OnUpdateResourceProductionTimer(
    const packet_client2continent::BuildingObj& b, int64_t, int64_t, int64_t, float) {
  // Notifications can concern other buildings, so the position is matched against the ring's own
  // before the tint changes.
  if (!gatherSprite.Get() || b.Pos != curBuildingObjData.Pos) return;
  TintGather(GatherAble(b));
}

void BuildingBtnChainUI::OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer,
                                             int64_t, int64_t, int64_t, float) {
  if (hammer.BuildingPos != curBuildingObjData.Pos) return;
  using S = nDataTables::BuildingState;
  // The states come from the copy made in SetData. Upgrading is tested before demolishing, so if
  // both held, only the build button's label would be written.
  if (HasState(curBuildingObjData, S::BuildingState_Upgrading) ||
      HasState(curBuildingObjData, S::BuildingState_GateDamagedUpgrade)) {
    UpdateBtnLabel(ActionButtonType::ABT_GoldCoinBuildAcc,
                   ButtonName(ActionButtonType::ABT_GoldCoinBuildAcc));
  } else if (HasState(curBuildingObjData, S::BuildingState_Demolishing)) {
    UpdateBtnLabel(ActionButtonType::ABT_GoldCoinDemolishAcc,
                   ButtonName(ActionButtonType::ABT_GoldCoinDemolishAcc));
  }
}

void BuildingBtnChainUI::OnUpdateUnitTrainingTimer(
    const packet_client2continent::TownTrainingInfo& info, int64_t remain, float) {
  // Both the position and the training state must match, otherwise the price of another building's
  // training could appear on this ring.
  if (info.BuildingPos != curBuildingObjData.Pos ||
      !HasState(curBuildingObjData, nDataTables::BuildingState::BuildingState_Training)) {
    return;
  }
  SetPriceLabel(ActionButtonType::ABT_GoldCoinTrainAcc, remain);
}

void BuildingBtnChainUI::OnUpdateUnitTreatmentTimer(int64_t, int64_t, int64_t remain, float) {
  // No position comes with this notification, so there is no building check. A ring without a cure
  // button is unaffected, since UpdateBtnLabel finds nothing to write to.
  SetPriceLabel(ActionButtonType::ABT_GoldCoinCureAcc, remain);
}

void BuildingBtnChainUI::SetPriceLabel(ActionButtonType type, int64_t remain) {
  // The price is recomputed from the remaining nanoseconds at each update, so it follows the
  // timer. A price of 12 puts "12" on the first line and the button's name on the second.
  UpdateBtnLabel(type, base::Format("{0}\n{1}", rules::GameUtils::ExchangeNanoSecToGoldCoin(remain),
                                    ButtonName(type)));
}

void BuildingBtnChainUI::SetOnClick(int type, std::function<void()> onClick) {
  engine::Object* button = GetObject().Find(std::to_string(type));
  // An unknown type or an empty function leaves the button's existing clicks alone.
  if (!button || !onClick) return;
  auto* b = button->GetComponent<widgets::UIButton>();
  if (!b) b = button->AddComponent<widgets::UIButton>();
  // The click holds the ring weakly because the handler runs first and may itself remove the ring;
  // the handle is therefore resolved only after the handler returns.
  auto self = WeakAs<BuildingBtnChainUI>();
  widgets::EventDelegate::Set(b->onClick, [self, onClick = std::move(onClick)] {
    onClick();
    if (BuildingBtnChainUI* ring = self.Get()) {
      engine::Object& o = ring->GetObject();
      // If the town still regards this object as its current ring, the town closes it through its
      // own method. Otherwise, for example when the handler has made another ring current, just
      // this object is detached and destroyed and the newer ring is left in place.
      if (MyTownUI* town = MyTownUI::Current(); town && town->curBuildingBtns.Get() == &o) {
        town->CloseBuildingBtns();
      } else {
        o.SetParent(nullptr, false);
        o.GetEngine().Destroy(&o);
      }
    }
  });
}

void BuildingBtnChainUI::UpdateBtnLabel(ActionButtonType type, const std::string& text) {
  engine::Object* button = GetObject().Find(std::to_string(static_cast<int>(type)));
  // The ring shows only the buttons its state allows, so a missing one is normal and the update is
  // dropped.
  if (!button) return;
  auto* l = EnsureComponentAt<widgets::UILabel>(*button, "Label");
  l->SetText(base::Format("[b]{0}[/b]", text));
}

}  // namespace town
