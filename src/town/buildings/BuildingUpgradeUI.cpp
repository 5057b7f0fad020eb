/*
 * Runs the screen that constructs a building or raises one by a level. SetData picks the table row
 * of the level to reach, then Start moves the camera and InitUI loads the cost effects and draws
 * the texts, condition rows and buttons from that row. Pressing a button leads either to a server
 * request or to a popup that first offers a work slot, resources, gold or a nation choice. SetData
 * has to come before Start, because the later steps read the row it stores. The observer at the
 * end calls the refresh methods when work slots, wallet, buffs or research change.
 */
#include "town/buildings/BuildingUpgradeUI.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubWallet.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownNation.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "rules/town/WorkTimes.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/TownWidgets.h"
#include "town/buildings/BuildingUpgradePopups.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/buildings/CommonConditionIcon.h"
#include "town/buildings/UnlockIcon.h"
#include "ui/Popups.h"
#include "ui/SmallPopups.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;
using nDataTables::BuildingType;
using nDataTables::SelectNationType;
using nDataTables::StackableType;

namespace {

constexpr const char* kBuildingBuildSheet = "String_UI_BuildingBuild";

// Protocol records hold their states as plain 16-bit numbers, so a table enum has to be cast
// before the two can be compared.
bool Is(uint16_t v, auto e) { return v == static_cast<uint16_t>(e); }

// Gives null both when no town data is loaded and when nothing stands at the position;
// RemovePreview treats the two alike.
const pc::BuildingObj* BuildingAt(int32_t pos) {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->GetBuildingObjAt(pos) : nullptr;
}

// A building of the type that reached the level and is not going away.
bool HasBuildingAtLevel(BuildingType type, int level, bool upgradingCounts) {
  const auto& t = core::GameData::MyTownInfo;
  if (!t) return false;
  for (const pc::BuildingObj* b : t->GetBuildingObjList(type)) {
    // Level is the level already reached, so a level 4 building on its way to 5 does not meet a
    // requirement of 5.
    if (b->Level < level) continue;
    if (Is(b->State, BuildingState::BuildingState_Demolishing)) continue;
    // A building that is being upgraded again still has its reached level. CheckBuildingTree
    // accepts it by passing true, while SetCondition passes false so that it goes on to look for a
    // prerequisite with work in progress.
    if (!upgradingCounts && (Is(b->State, BuildingState::BuildingState_Upgrading) ||
                             Is(b->State, BuildingState::BuildingState_GateDamagedUpgrade))) {
      continue;
    }
    return true;
  }
  return false;
}

struct TreePair {
  BuildingType type;
  int level;
};
// Turns the five numbered column pairs of a row into a list that can be looped over. Unused
// columns stay in it as BT_None, so each loop has to skip them.
std::vector<TreePair> BuildTree(const nDataTables::cBuild_Buildings& r) {
  return {{r.BuildTree1, r.BuildingLevel1},
          {r.BuildTree2, r.BuildingLevel2},
          {r.BuildTree3, r.BuildingLevel3},
          {r.BuildTree4, r.BuildingLevel4},
          {r.BuildTree5, r.BuildingLevel5}};
}
struct TechPair {
  nDataTables::TechnologyType type;
  int level;
};
// Works as BuildTree does, for required technologies, with TTG_None marking an unused column.
std::vector<TechPair> TechTree(const nDataTables::cBuild_Buildings& r) {
  return {{r.TechnologyTree1, r.TechnologyLevel1},
          {r.TechnologyTree2, r.TechnologyLevel2},
          {r.TechnologyTree3, r.TechnologyLevel3},
          {r.TechnologyTree4, r.TechnologyLevel4},
          {r.TechnologyTree5, r.TechnologyLevel5}};
}

}  // namespace

void BuildingUpgradeUI::Awake() {
  PopupController::Awake();
  // The observer sits on the same object as the screen, and the check keeps a second one from
  // being added, which would run every refresh twice.
  if (!GetObject().GetComponent<BuildingUpgradeObserver>()) {
    GetObject().AddComponent<BuildingUpgradeObserver>();
  }
  using buildings::BindClick;
  BindClick(UpgradeButton.Get(), this, &BuildingUpgradeUI::OnClickUpgradeButton);
  BindClick(ImmediateButton.Get(), this, &BuildingUpgradeUI::OnClickImmediateButton);
  BindClick(CloseButton.Get(), this, &BuildingUpgradeUI::OnClickCloseAllButton);
  BindClick(BackButton.Get(), this, &BuildingUpgradeUI::OnClickCloseAllButton);
  BindClick(OpenInfoButton.Get(), this, &BuildingUpgradeUI::SelectOpenInfoBtn);
  BindClick(LeftButton.Get(), this, &BuildingUpgradeUI::SelectLeftOpenInfoBtn);
  BindClick(RightButton.Get(), this, &BuildingUpgradeUI::SelectRightOpenInfoBtn);
}

// Sets up one of two modes. With a building record the screen upgrades it to the next level; with
// null it constructs the given type at the position. OnFinishHammerTimer calls this again on an
// open screen, so it must leave nothing behind from the previous level's unlock list.
void BuildingUpgradeUI::SetData(int32_t buildPos, engine::Object* buildPoint,
                                const pc::BuildingObj* buildingObjData, BuildingType buildingType) {
  curBuildPointIdx = buildPos;
  curBuildPoint = buildPoint ? buildPoint->Weak() : engine::WeakHandle<engine::Object>{};
  if (buildingObjData) {
    curBuildingObjData = *buildingObjData;
    bConstruction = false;
    // The row is null when the table has no further level. SetCondition and SelectUpgradeBtn then
    // return early, and the building and technology checks fail, which disables both buttons.
    nextBuild_BuildingData = buildings::BuildRow(buildingType, buildingObjData->Level + 1);
  } else {
    curBuildingObjData = {};
    curBuildingObjData.Pos = buildPos;
    curBuildingObjData.Type = static_cast<uint16_t>(buildingType);
    curBuildingObjData.Level = 1;
    bConstruction = true;
    nextBuild_BuildingData = buildings::BuildRow(buildingType, 1);
  }
  if (nextBuild_BuildingData) {
    for (const auto& age : datatables::NationTable()->Ages) {
      // Reaching this level of this building opens an age, and the age says what the player must
      // choose. Any value other than SNT_NotSelect sends the later requests through the nation
      // choice popup.
      if (age.BuildingType == nextBuild_BuildingData->BuildingType &&
          age.AgeReqLv == nextBuild_BuildingData->Level) {
        selectNationType = age.SelectNation;
      }
    }
  }
  displayData = datatables::BuildingTable()->GetBuildingDisplayData(buildingType);
  // Without this, a second SetData would append the new level's unlocks to those of the old one.
  nextOpenInfoList.clear();
  if (nextBuild_BuildingData && displayData) {
    for (const auto& row : datatables::BuildingTable()->BuildnextLevelInfo_Buildings) {
      // Unlocks depend on nation as well as on type and level, so the nation in the building's
      // display row takes part in the match. The list keeps pointers to the table rows, not
      // copies.
      if (row.BuildingType == buildingType && row.BuildingLevel == nextBuild_BuildingData->Level &&
          row.NationType == displayData->NationType) {
        nextOpenInfoList.push_back(&row);
      }
    }
  }
}

void BuildingUpgradeUI::Start() {
  PopupController::Start();
  MyTownUI* town = MyTownUI::Current();
  // The point is held weakly and may be gone by now, and the town screen may not be open. The
  // camera then stays where it is and the rest of the screen still works.
  if (engine::Object* point = curBuildPoint.Get(); point && town) {
    if (auto* cam = point->GetComponent<BuildingCamPos>()) {
      if (auto* townCam = town->TownCamera()) {
        cam->ZoomToPos(BuildingCamPos::eZoomType::Small, *townCam);
      }
    }
  }
  InitUI();
  using CT = nDataTables::ContentsTutorialGroupType;
  struct Tuto {
    BuildingType type;
    CT tuto;
  };
  static constexpr Tuto kTutos[] = {
      {BuildingType::BT_RestorationOfRelic, CT::CTGT_BuildRestorationOfRelic},
      {BuildingType::BT_Academy, CT::CTGT_BuildAcademy},
      {BuildingType::BT_Hospital, CT::CTGT_BuildHospital},
      {BuildingType::BT_Embassy, CT::CTGT_BuildEmbassy},
      {BuildingType::BT_ArmyCamp, CT::CTGT_BuildArmyCamp},
      {BuildingType::BT_TradingPost, CT::CTGT_BuildTradingPost},
      {BuildingType::BT_HallOfWar, CT::CTGT_BuildHallOfWar},
      {BuildingType::BT_FountainOfGoddess, CT::CTGT_BuildFountainOfGoddess},
      {BuildingType::BT_CallUpStation, CT::CTGT_BuildCallUpStation},
      {BuildingType::BT_BattleWorkshop, CT::CTGT_BuildBattleWorkshop},
      {BuildingType::BT_University, CT::CTGT_BuildUniversity},
  };
  if (!nextBuild_BuildingData) return;
  for (const Tuto& t : kTutos) {
    // Matched by building type alone, so an upgrade asks for the tutorial just as a first
    // construction does.
    if (t.type != nextBuild_BuildingData->BuildingType) continue;
    if (auto* hub = core::services::Get<core::services::HubTown>()) hub->PlayContentsTuto(t.tuto);
  }
}

void BuildingUpgradeUI::OnDestroy() {
  // Covers the ways of closing that do not pass through OnClickCloseAllButton. In upgrade mode the
  // object at the point is the real building and must not be removed.
  if (bConstruction && curBuildPoint.Get()) RemovePreview();
  PopupController::OnDestroy();
}

void BuildingUpgradeUI::RemovePreview() {
  if (MyTownUI* town = MyTownUI::Current()) {
    // A building that has meanwhile arrived at the point stays.
    if (!BuildingAt(curBuildPointIdx)) town->RemoveBuildingObject(curBuildPointIdx);
  }
}

void BuildingUpgradeUI::InitUI() {
  // The back button shows only when the UI manager reports another popup before this one.
  BackButton->GetObject().SetActive(ui::UIManager::instance()->GetLastPopupType(
                                        ui::PopupType::BuildingUpgrade) != ui::PopupType::None);
  // Has to come first: the resource rows, the work time and the gold price below are all computed
  // from the effects stored here.
  SetEffectValue();
  SetBuildingInfo();
  SetCondition();
  SetUpgradeBtn();
  SetImmediateBtn();
}

// The effects are kept in members, so a changed buff has no influence on the costs shown until
// this runs again, which RefreshEffects does.
void BuildingUpgradeUI::SetEffectValue() {
  using nDataTables::EffectGroupType;
  foodReduceEffect = rules::GameUtils::GetEffectValue(EffectGroupType::EG_BuildFoodResource);
  woodReduceEffect = rules::GameUtils::GetEffectValue(EffectGroupType::EG_BuildWoodResource);
  stoneReduceEffect = rules::GameUtils::GetEffectValue(EffectGroupType::EG_BuildStoneResource);
  ironReduceEffect = rules::GameUtils::GetEffectValue(EffectGroupType::EG_BuildIronResource);
  timeReduceEffect = rules::GameUtils::GetEffectValue(EffectGroupType::EG_BuildingUpgradeSpeed);
}

// Returns four entries in a fixed order, food, wood, stone and iron, even when an amount is 0 or
// there is no row. Readers that want only real costs have to skip the zeros, as SetCondition does.
std::vector<pc::Resource> BuildingUpgradeUI::GetNeedResList() const {
  const auto* r = nextBuild_BuildingData;
  auto res = [](StackableType t, const rules::EffectValueData& e, int64_t base) {
    pc::Resource out;
    out.Type = static_cast<uint16_t>(t);
    // The cast drops the fraction, so a reduced cost of 150.9 becomes 150.
    out.Amount = static_cast<int64_t>(e.GetEffectedValue(static_cast<double>(base)));
    return out;
  };
  return {res(StackableType::RT_Food, foodReduceEffect, r ? r->Food : 0),
          res(StackableType::RT_Wood, woodReduceEffect, r ? r->Wood : 0),
          res(StackableType::RT_Stone, stoneReduceEffect, r ? r->Stone : 0),
          res(StackableType::RT_Iron, ironReduceEffect, r ? r->Iron : 0)};
}

// Compares the wallet with the reduced costs, not with the raw table amounts, so the gold price
// and the resource check agree with the rows on screen.
std::vector<pc::Resource> BuildingUpgradeUI::GetScarceResources() const {
  const auto need = GetNeedResList();
  return rules::GameUtils::GetScarceResourceList(rules::GameUtils::MyWallet(), need);
}

double BuildingUpgradeUI::GetWorkSeconds() const {
  if (!nextBuild_BuildingData) return 0;
  return timeReduceEffect.GetEffectedWorkSpeedValue(
      nextBuild_BuildingData->WorkAmount,
      rules::GameUtils::GetWorkSpeed(nDataTables::WorkSpeedTypeGroup::WSTG_TownBuildingSpeed));
}

int64_t BuildingUpgradeUI::GetWholeWorkSeconds() const {
  const double secs = std::floor(GetWorkSeconds());
  // A speed that effects bring to 0 never finishes: the longest time rather than an overflow.
  constexpr double kMost = static_cast<double>(std::numeric_limits<int64_t>::max() / 1'000'000'000);
  // The limit is 9223372036 seconds, the most that still fits in 64 bits once turned into
  // nanoseconds, as SelectUpgradeBtn does. Written as a negated less-than, the test also catches
  // infinity and NaN, for which the cast would be undefined.
  if (!(secs < kMost)) return static_cast<int64_t>(kMost);
  // Below the limit the whole seconds are returned, so 90.7 gives 90, and a negative time counts
  // as 0.
  return secs > 0 ? static_cast<int64_t>(secs) : 0;
}

// Adds up the price of finishing at once: the work time, the resources the player lacks, the row's
// own gold and the required item. With 120 for time, 30 for missing resources, 50 in the row and
// no item, the result is 200. No value means the time has no price, which is different from 0, a
// free build.
std::optional<int64_t> BuildingUpgradeUI::GetNeedGoldCoin() const {
  const auto* r = nextBuild_BuildingData;
  if (!r) return 0;
  const auto time = rules::GameUtils::GetBuildingUpgradeGoldCoin(timeReduceEffect, r->WorkAmount);
  if (!time) return std::nullopt;
  int64_t gold = *time;
  const auto scarce = GetScarceResources();
  // Only the shortage is charged. The resources the player does own are not turned into gold.
  gold += rules::GameUtils::ExchangeResourceToGoldCoin(scarce);
  gold += r->GoldCoin;
  if (r->BuildUseItem != nDataTables::ItemType::IT_None) {
    const auto inv = rules::GameUtils::MyInventories();
    // The helper gets both the needed and the owned count, and also whether the inventory has a
    // slot for the item at all.
    gold += rules::GameUtils::GetBuildUseItemGoldCoin(
        r->BuildUseItem, r->BuildUseItemCount, rules::GameUtils::GetItemCount(r->BuildUseItem),
        rules::GameUtils::GetInvenSlot(inv, r->BuildUseItem) != nullptr);
  }
  return gold;
}

void BuildingUpgradeUI::SetBuildingInfo() {
  const auto type = static_cast<BuildingType>(curBuildingObjData.Type);
  MyTownUI* town = MyTownUI::Current();
  // Construction puts the finished building's inactive picture on the empty plot as a preview.
  // RemovePreview takes it away again unless a real building has arrived there.
  if (bConstruction && town && curBuildPoint.Get()) {
    std::string group;
    const auto* mapping = datatables::BuildingTable()->GetBuildingMappingData(type, group);
    if (mapping) {
      buildings::LabelPreviewLevel(
          town->AddBuildingObject(*curBuildPoint.Get(), group, mapping->Image_Complete_Inactive));
    }
  }
  const std::string name = buildings::BuildingName(type);
  TitleLabel->SetText(
      text::QorLocal::Format(kBuildingBuildSheet, bConstruction ? 50004 : 50005, name));
  const int next = nextBuild_BuildingData ? nextBuild_BuildingData->Level : 0;
  // In construction both level labels show the level to be built, so both read 1. An upgrade from
  // level 4 shows 4 here and 5 in the next label. Without a next row the next label falls back to
  // 0.
  CurLevelLabel->SetText(text::QorLocal::Format(
      kBuildingBuildSheet, 50006, bConstruction ? next : static_cast<int>(curBuildingObjData.Level),
      name));
  NextLevelLabel->SetText(text::QorLocal::Format(kBuildingBuildSheet, 50006, next, name));
  ImmediateLabel->SetText(text::QorLocal::Get(kBuildingBuildSheet, bConstruction ? 50010 : 50012));
  UpgradeLabel->SetText(text::QorLocal::Get(kBuildingBuildSheet, bConstruction ? 50011 : 50013));
  if (displayData) {
    ExplainLabel->SetText(
        text::QorLocal::Format("String_Explain_Building", displayData->Building_Explane1));
  }
  // Passes the stored index, so a redraw keeps the unlock the player was looking at whenever the
  // new list is long enough.
  SetBuildingNextLevelInfo(nextOpenInfoIdx);
}

// Shows one entry of the unlock list, either as plain text or as a picture with a name. The text
// and icon parts are switched in opposite directions, because they take each other's place.
void BuildingUpgradeUI::SetBuildingNextLevelInfo(int idx) {
  if (nextOpenInfoList.empty()) {
    OpenInfoIcon->SetActive(false);
    OpenInfoText->SetActive(true);
    OpenInfoTextLabel->SetText(text::QorLocal::Get(kBuildingBuildSheet, 90001));
    return;
  }
  const int count = static_cast<int>(nextOpenInfoList.size());
  // Going past either end stops there instead of wrapping round: with 3 entries, index 3 becomes 2
  // and -1 becomes 0. The stored index is therefore valid for the later click on the entry.
  nextOpenInfoIdx = std::clamp(idx, 0, count - 1);
  const auto& entry = *nextOpenInfoList[nextOpenInfoIdx];
  using nDataTables::BuildBuildingInfoType;
  if (entry.BuildBuildingInfoType == BuildBuildingInfoType::BBIT_Text) {
    OpenInfoIcon->SetActive(false);
    OpenInfoText->SetActive(true);
    OpenInfoTextLabel->SetText(
        text::QorLocal::Format(entry.NextLevelInfoStringDataName, entry.OpenFuncExplainString));
  } else if (entry.BuildBuildingInfoType != BuildBuildingInfoType::BBIT_None) {
    OpenInfoText->SetActive(false);
    OpenInfoIcon->SetActive(true);
    OpenInfoName->SetText(
        text::QorLocal::Format(entry.NextLevelInfoStringDataName, entry.OpenFuncNameString));
    // ShowUnlockIcon picks which of the three sprites suits the entry and returns it. Its sprite
    // name also goes to the button, so the button's normal state shows the same picture.
    if (widgets::UISprite* shown = ShowUnlockIcon(entry, OpenInfoBuilding.Get(),
                                                  OpenInfoSkill.Get(), OpenInfoUnit.Get())) {
      OpenInfoButton->SetNormalSprite(shown->SpriteName());
    }
  }
  OpenInfoArrows->SetActive(count > 1);
  // The index counts from 0 and the label from 1, so the second of three entries reads "2 / 3".
  OpenInfoCount->SetText(std::to_string(nextOpenInfoIdx + 1) + " / " + std::to_string(count));
}

void BuildingUpgradeUI::SelectOpenInfoBtn() {
  if (nextOpenInfoList.empty()) return;
  const auto* entry = nextOpenInfoList[nextOpenInfoIdx];
  if (auto* card = ui::UIManager::instance()->MakePopup<BuildingUpgradeOpenInfoUI>(
          ui::PopupType::BuildingUpgradeOpenInfo)) {
    card->SetData(*entry);
  }
}

// Names the rows "1", "2" and so on in the order they are added. The counter is only meaningful
// because SetCondition sets it back to 0 after clearing the grid.
CommonConditionIcon* BuildingUpgradeUI::AddRow() {
  return CommonConditionIcon::Create(*Grid, std::to_string(++rowCount_));
}

// Rebuilds the whole list of requirements. The order of rows is a busy work slot, buildings,
// resources, technologies and then the item.
void BuildingUpgradeUI::SetCondition() {
  if (!nextBuild_BuildingData) return;
  GetEngine().DestroyChildren(Grid.Get());
  // The handles in this map belong to the rows just destroyed, so it is emptied together with the
  // grid.
  updateBuildConditionIconDic.clear();
  rowCount_ = 0;
  std::vector<pc::HammerObj> hammers;
  if (auto* list = buildings::Hammers()) hammers = *list;
  const bool idleSlot = std::any_of(hammers.begin(), hammers.end(), [](const pc::HammerObj& h) {
    return h.IsActive && Is(h.State, nDataTables::TownBuildHammerWorkState::TBHWS_Idle);
  });
  if (!idleSlot) {
    const pc::HammerObj* first = nullptr;
    for (const auto& h : hammers) {
      // With no free slot, the row shows the active slot that ends first, since that is the
      // shortest wait. Of two slots ending at ticks 500 and 300, the second is chosen.
      if (h.IsActive && (!first || h.EndTick < first->EndTick)) first = &h;
    }
    if (first && !Is(first->State, nDataTables::TownBuildHammerWorkState::TBHWS_Idle)) {
      CommonConditionIcon* row = AddRow();
      row->SetData(*first);
      // Links the slot to its row through a weak handle, so the map does not keep a destroyed row
      // in use.
      updateBuildConditionIconDic[first->Slot] = row->GetObject().Weak();
    }
  }
  const auto& town = core::GameData::MyTownInfo;
  for (const TreePair& p : BuildTree(*nextBuild_BuildingData)) {
    if (p.type == BuildingType::BT_None) continue;
    CommonConditionIcon* row = AddRow();
    row->SetData(p.type, p.level);
    // The row is added whether or not the requirement is met. Only an unmet one goes on to look
    // for a building whose running work would meet it.
    if (HasBuildingAtLevel(p.type, p.level, false) || !town) continue;
    for (const pc::BuildingObj* b : town->GetBuildingObjList(p.type)) {
      // Only a building exactly one level short helps, because its current upgrade ends at the
      // required level: for a requirement of 5, a level 4 building being upgraded.
      if (b->Level != p.level - 1) continue;
      if (!Is(b->State, BuildingState::BuildingState_Upgrading) &&
          !Is(b->State, BuildingState::BuildingState_GateDamagedUpgrade)) {
        continue;
      }
      // This row follows the prerequisite's work slot; a work-slot row would repeat it.
      for (const auto& h : hammers) {
        auto it = updateBuildConditionIconDic.find(h.Slot);
        if (it == updateBuildConditionIconDic.end()) continue;
        if (engine::Object* o = it->second.Get()) GetEngine().Destroy(o);
        updateBuildConditionIconDic.erase(it);
      }
      for (const auto& h : hammers) {
        // The slot is found by the position it works at, and from here on it maps to the
        // prerequisite's row.
        if (h.BuildingPos == b->Pos) updateBuildConditionIconDic[h.Slot] = row->GetObject().Weak();
      }
      break;
    }
  }
  const auto need = GetNeedResList();
  for (const pc::Resource& r : need) {
    // The row gets its own resource type but the complete cost list, and resources that cost
    // nothing get no row.
    if (r.Amount > 0) AddRow()->SetData(static_cast<StackableType>(r.Type), need);
  }
  for (const TechPair& p : TechTree(*nextBuild_BuildingData)) {
    if (p.type == nDataTables::TechnologyType::TTG_None) continue;
    AddRow()->SetData(p.type, p.level);
  }
  if (nextBuild_BuildingData->BuildUseItem != nDataTables::ItemType::IT_None) {
    AddRow()->SetData(nextBuild_BuildingData->BuildUseItem,
                      nextBuild_BuildingData->BuildUseItemCount);
  }
  // The grid is laid out once, after the last row has been added.
  if (auto* grid = Grid->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

bool BuildingUpgradeUI::CheckBuildingTree() const {
  if (!nextBuild_BuildingData) return false;
  for (const TreePair& p : BuildTree(*nextBuild_BuildingData)) {
    // Passing true lets a prerequisite that is itself being upgraded count, as long as its current
    // level is high enough.
    if (p.type != BuildingType::BT_None && !HasBuildingAtLevel(p.type, p.level, true)) return false;
  }
  return true;
}

bool BuildingUpgradeUI::CheckTechnologyTree() const {
  if (!nextBuild_BuildingData) return false;
  for (const TechPair& p : TechTree(*nextBuild_BuildingData)) {
    if (p.type == nDataTables::TechnologyType::TTG_None) continue;
    // One technology below its required level is enough to fail. With no requirements in the row,
    // the loop skips everything and the check passes.
    if (buildings::LearnedLevel(static_cast<uint16_t>(p.type)) < p.level) return false;
  }
  return true;
}

// Without a row or a required item there is nothing to own, so the answer is true, whereas the
// building and technology checks answer false without a row.
bool BuildingUpgradeUI::CheckItemTree() const {
  const auto* r = nextBuild_BuildingData;
  return !r || r->BuildUseItem == nDataTables::ItemType::IT_None ||
         rules::GameUtils::CheckHaveItem(r->BuildUseItem, r->BuildUseItemCount);
}

bool BuildingUpgradeUI::CheckResourcesTree() const {
  for (const auto& r : GetScarceResources()) {
    if (r.Amount > 0) return false;
  }
  return true;
}

// Enables the button on buildings, technologies, item and a slot. Missing resources do not disable
// it, because pressing it then opens the offer to buy them.
void BuildingUpgradeUI::SetUpgradeBtn() {
  UpgradeTime->SetText(rules::GameUtils::GetTimeTextUseSec(GetWholeWorkSeconds()));
  bool slot = false;
  if (auto* list = buildings::Hammers()) {
    // An idle slot counts here only while it is active.
    for (const auto& h : *list) {
      if (h.IsActive && Is(h.State, nDataTables::TownBuildHammerWorkState::TBHWS_Idle)) slot = true;
    }
  }
  if (!slot) {
    // An idle period slot counts even with its rental run out: pressing offers the rental.
    const auto* period = buildings::FirstHammerOfType(nDataTables::BuildHammerType::BHT_Period);
    slot = period && Is(period->State, nDataTables::TownBuildHammerWorkState::TBHWS_Idle);
  }
  buildings::SetButtonEnabled(
      UpgradeButton.Get(), CheckBuildingTree() && CheckTechnologyTree() && CheckItemTree() && slot);
}

void BuildingUpgradeUI::SetImmediateBtn() {
  const auto need = GetNeedGoldCoin();
  // A price that cannot be worked out hides the button completely, while a price of 0 keeps it and
  // shows the free mark in place of the amount.
  ImmediateButton->GetObject().SetActive(need.has_value());
  if (!need) return;
  const int64_t price = *need;
  FreeObj->SetActive(price < 1);
  PriceObj->SetActive(price > 0);
  GoldLabel->SetText(rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, price));
  // Neither the item nor resources are tested, since whatever is lacking is already part of the
  // price. Buildings and technologies cannot be bought this way and still block the button.
  buildings::SetButtonEnabled(ImmediateButton.Get(), CheckBuildingTree() && CheckTechnologyTree());
}

// Stands between both buttons and their action. It either runs the callback at once or hands it to
// a warning popup, so the callback may run much later than the click.
void BuildingUpgradeUI::SelectAlertNewbieShield(std::function<void()> callback) {
  const auto& t = core::GameData::MyTownInfo;
  const bool castle =
      nextBuild_BuildingData && nextBuild_BuildingData->BuildingType == BuildingType::BT_Castle;
  // Warns just before the castle reaches the level that ends the beginner shield, and only while
  // that shield is in effect. If the constant were 6, the warning would appear for a castle at
  // level 5.
  if (castle && t && core::GameConst::ClearTutorialShieldTownLev == t->GetCastleLevel() + 1 &&
      t->CheckApplyBuffEff(nDataTables::BuffEffectIDType::BEIT_Beginner_Shield,
                           buildings::ServerTick())) {
    if (auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK)) {
      ok->SetPopupTitle(text::QorLocal::Get("String_UI_OK", 5),
                        text::QorLocal::Get("String_UI_OK", 6),
                        text::QorLocal::Get("String_UI_OK", 40001), std::move(callback));
    }
    return;
  }
  callback();
}

void BuildingUpgradeUI::OnClickUpgradeButton() {
  // The warning can outlast this screen, so the callback holds it weakly and does nothing once it
  // is gone.
  auto weak = WeakAs<BuildingUpgradeUI>();
  SelectAlertNewbieShield([weak] {
    if (auto* self = weak.Get()) self->SelectUpgradeBtn();
  });
}

void BuildingUpgradeUI::OnClickImmediateButton() {
  auto weak = WeakAs<BuildingUpgradeUI>();
  SelectAlertNewbieShield([weak] {
    if (auto* self = weak.Get()) self->SelectUpgradeImmediateBtn();
  });
}

// Checks in a fixed order: a work slot that can take the job, then resources, then the nation
// choice. Each obstacle opens its own popup and ends the attempt, and the request is sent only
// when none is left.
void BuildingUpgradeUI::SelectUpgradeBtn() {
  if (!nextBuild_BuildingData) return;
  using nDataTables::TownBuildHammerWorkState;
  const auto* permanent = buildings::FirstHammerOfType(nDataTables::BuildHammerType::BHT_Permanent);
  // An idle permanent slot has no time limit, so the rental check is skipped altogether.
  if (!permanent || !Is(permanent->State, TownBuildHammerWorkState::TBHWS_Idle)) {
    const auto* period = buildings::FirstHammerOfType(nDataTables::BuildHammerType::BHT_Period);
    const int64_t now = buildings::ServerTick();
    const bool rented = period && period->IsActive && period->ActiveEndTick > now;
    // A rented slot that is busy cannot be helped by more rental time, so nothing is offered.
    if (rented && !Is(period->State, TownBuildHammerWorkState::TBHWS_Idle)) return;
    const int64_t rental = rented ? base::SaturatingSub(period->ActiveEndTick, now) : 0;
    const int64_t need = rules::GameUtils::ChangeSecToNanoSec(GetWholeWorkSeconds());
    // The rental must last for the whole job. Work of 5 hours with 2 hours of rental left offers
    // to cover the missing 3; without a running rental the full 5 are offered.
    if (need - rental > 0) {
      if (auto* buy = ui::UIManager::instance()->MakePopup<BuyHammerUI>(ui::PopupType::BuyHammer)) {
        buy->SetData(need - rental);
      }
      return;
    }
  }
  if (!CheckResourcesTree()) {
    OpenBuyResPopup();
    return;
  }
  if (selectNationType != SelectNationType::SNT_NotSelect) {
    OpenCivilizationPopup(eNationUpgradeType::Upgrade);
    return;
  }
  // The values are copied first, so the request does not depend on the screen that is closed just
  // before it is sent.
  const auto type = nextBuild_BuildingData->BuildingType;
  const int32_t pos = curBuildPointIdx;
  const bool construct = bConstruction;
  OnClickCloseAllButton();
  if (construct)
    routine::Hub<routine::HubTownHammer>()->ReqConstructBuilding(type, pos);
  else
    routine::Hub<routine::HubTownHammer>()->ReqUpgradeBuilding(pos);
}

void BuildingUpgradeUI::OpenBuyResPopup() {
  std::vector<ui::BuyNeedResUI::Need> needs;
  // The popup receives the full costs, not just the shortage.
  for (const auto& r : GetNeedResList()) needs.push_back({r.Type, r.Amount});
  auto* buy =
      ui::UIManager::instance()->MakePopup<ui::BuyNeedResUI>(ui::PopupType::BuyNeedResources);
  if (!buy) return;
  const std::string text = text::QorLocal::Get("String_UI_BuyNeedResources", 50003);
  auto weak = WeakAs<BuildingUpgradeUI>();
  // Without a nation choice the purchase callback sends the request directly. It captures only
  // copied values and so works without the screen. With a choice to make, buying leads on to the
  // nation popup instead.
  if (selectNationType == SelectNationType::SNT_NotSelect) {
    const auto type = nextBuild_BuildingData->BuildingType;
    const int32_t pos = curBuildPointIdx;
    const bool construct = bConstruction;
    buy->SetData(
        needs, text, nDataTables::BuyGoldActionType::BGAT_Build_Resource, [type, pos, construct] {
          if (construct)
            routine::Hub<routine::HubTownHammer>()->ReqConstructBuildingWithGoldCoin(type, pos);
          else
            routine::Hub<routine::HubTownHammer>()->ReqUpgradeBuildingWithGoldCoin(pos);
        });
  } else {
    const SelectNationType select = selectNationType;
    buy->SetData(needs, text, [select, weak] {
      OpenCivilizationPopup(select, eNationUpgradeType::BuyRes, weak);
    });
  }
}

void BuildingUpgradeUI::OpenCivilizationPopup(eNationUpgradeType kind) {
  OpenCivilizationPopup(selectNationType, kind, WeakAs<BuildingUpgradeUI>());
}

void BuildingUpgradeUI::OpenCivilizationPopup(SelectNationType select, eNationUpgradeType kind,
                                              engine::WeakHandle<BuildingUpgradeUI> weak) {
  ui::PopupType popup = ui::PopupType::None;
  if (select == SelectNationType::SNT_Civilization) popup = ui::PopupType::ChooseCivilization;
  if (select == SelectNationType::SNT_Nation) popup = ui::PopupType::ChooseNation;
  // A choice kind that has no popup ends here, and no request is sent.
  if (popup == ui::PopupType::None) return;
  auto confirm = [weak, kind](nDataTables::NationType nation) {
    ui::UIManager::instance()->CloseAllPopup();
    // All popups have just been closed, so the screen may no longer exist. Everything after this
    // uses only the captured kind and the chosen nation.
    if (auto* self = weak.Get()) self->selectWannabeNation = nation;
    const auto& t = core::GameData::MyTownInfo;
    if (t && t->MyTownInfo_data && t->MyTownInfo_data->TownInfo) {
      // The choice is written into the local town data before the request goes out, provided that
      // data is loaded.
      t->MyTownInfo_data->TownInfo->WannabeNation = static_cast<uint16_t>(nation);
    }
    auto* hub = routine::Hub<routine::HubTownNation>();
    // The kind remembers which button or popup led here, so the nation request pays in the same
    // way: with resources, at once, or with gold for what is lacking.
    switch (kind) {
      case eNationUpgradeType::Upgrade:
        hub->ReqWannabeNation(nation);
        break;
      case eNationUpgradeType::UpgradeImmediate:
        hub->ReqWannabeNationImmediately(nation);
        break;
      case eNationUpgradeType::BuyRes:
        hub->ReqWannabeNationWithGoldCoin(nation);
        break;
    }
  };
  if (openNationChoice) {
    openNationChoice(popup, confirm);
  } else {
    ui::UIManager::instance()->MakePopup(popup, true);
  }
}

// Needs a row, which its caller ImmediateFinalStep has already checked. It leaves the screen open.
void BuildingUpgradeUI::SendImmediate() {
  const auto type = nextBuild_BuildingData->BuildingType;
  if (bConstruction)
    routine::Hub<routine::HubTownHammer>()->ReqConstructImmediate(type, curBuildPointIdx);
  else
    routine::Hub<routine::HubTownHammer>()->ReqUpgradeBuildingImmediately(curBuildPointIdx);
}

// Runs once the price is settled. It goes to the nation choice, closes and sends, or sends and
// stays open for the next level.
void BuildingUpgradeUI::ImmediateFinalStep() {
  if (!nextBuild_BuildingData) return;
  if (selectNationType != SelectNationType::SNT_NotSelect) {
    OnClickCloseAllButton();
    OpenCivilizationPopup(eNationUpgradeType::UpgradeImmediate);
    return;
  }
  const auto type = nextBuild_BuildingData->BuildingType;
  const int next = nextBuild_BuildingData->Level;
  // Looks one level beyond the one being reached. If level 30 were the last row, going from 29 to
  // 30 would find no row 31, and the screen closes because it would have nothing more to offer.
  bool close = !buildings::BuildRow(type, next + 1);
  if (type == BuildingType::BT_Castle) {
    for (const auto& age : datatables::NationTable()->Ages) {
      // A castle that reaches an age's level also closes the screen, even when further levels
      // exist.
      if (age.AgeReqLv == next) close = true;
    }
  }
  if (close) {
    const int32_t pos = curBuildPointIdx;
    const bool construct = bConstruction;
    OnClickCloseAllButton();
    if (construct)
      routine::Hub<routine::HubTownHammer>()->ReqConstructImmediate(type, pos);
    else
      routine::Hub<routine::HubTownHammer>()->ReqUpgradeBuildingImmediately(pos);
    return;
  }
  // The screen stays open here, and OnFinishHammerTimer reloads it for the following level when
  // work at this position finishes.
  SendImmediate();
}

void BuildingUpgradeUI::SelectUpgradeImmediateBtn() {
  const auto need = GetNeedGoldCoin();
  if (!need) return;
  const int64_t price = *need;
  if (buildings::MyGoldCoin() < price) {
    routine::Hub<routine::HubWallet>()->OpenUI_BuyGoldCoinPopup(
        nDataTables::BuyGoldActionType::BGAT_Immediately_Build);
    return;
  }
  // A free build skips the gold confirmation, because there is nothing to confirm.
  if (price < 1) {
    ImmediateFinalStep();
    return;
  }
  auto weak = WeakAs<BuildingUpgradeUI>();
  if (auto* gold =
          ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin)) {
    gold->SetData(text::QorLocal::Get("String_UI_UseGoldCoin", 50020), price, [weak, price] {
      // The balance is tested again at the moment of confirming, since it may have dropped while
      // the popup was open. The captured price is the one the player saw.
      if (buildings::MyGoldCoin() < price) {
        routine::Hub<routine::HubWallet>()->OpenUI_BuyGoldCoinPopup(
            nDataTables::BuyGoldActionType::BGAT_Immediately_Build);
        return;
      }
      if (auto* self = weak.Get()) self->ImmediateFinalStep();
    });
    // Gold spent while it is open: its OK then offers gold for this build.
    gold->buyGoldActionType = nDataTables::BuyGoldActionType::BGAT_Immediately_Build;
  }
}

// Removes the preview, closes all popups and returns the camera to where it was. The callers that
// send a request afterwards do so once this is done.
void BuildingUpgradeUI::OnClickCloseAllButton() {
  if (bConstruction) RemovePreview();
  ui::UIManager::instance()->CloseAllPopup();
  if (MyTownUI* town = MyTownUI::Current()) {
    if (auto* cam = town->TownCamera()) cam->MoveToOriginPos();
  }
}

void BuildingUpgradeUI::OnFinishHammerTimer(const pc::HammerObj& hammer) {
  // Finished work at this screen's own position reloads it with the building's new record. After a
  // construction this also switches to upgrade mode, so closing the screen later no longer removes
  // the object at the point.
  if (hammer.BuildingPos == curBuildPointIdx) {
    if (const pc::BuildingObj* b = BuildingAt(curBuildPointIdx)) {
      const pc::BuildingObj copy = *b;
      SetData(curBuildPointIdx, curBuildPoint.Get(), &copy, static_cast<BuildingType>(copy.Type));
      InitUI();
      return;
    }
  }
  // Work finished elsewhere can still free a slot or complete a prerequisite, so the rows and
  // buttons are redrawn while the level on show stays the same.
  RefreshConditionAndButtons();
}

void BuildingUpgradeUI::RefreshConditionAndButtons() {
  SetCondition();
  RefreshButtons();
}

void BuildingUpgradeUI::RefreshButtons() {
  SetUpgradeBtn();
  SetImmediateBtn();
}

// Reads the effects again before redrawing, because rows, time and price all use the stored
// values.
void BuildingUpgradeUI::RefreshEffects() {
  SetEffectValue();
  RefreshConditionAndButtons();
}

// Each handler looks up the screen first and does nothing without one. They differ only in how
// much they redraw.
void BuildingUpgradeObserver::OnFinishHammerTimer(const pc::HammerObj& hammer,
                                                  const pc::BuildingObj&, bool) {
  if (auto* s = Screen()) s->OnFinishHammerTimer(hammer);
}
void BuildingUpgradeObserver::OnExtendPeriodHammer() {
  if (auto* s = Screen()) s->RefreshConditionAndButtons();
}
void BuildingUpgradeObserver::OnStartResearchTownTechTimer(const pc::BuildingObj&) {
  if (auto* s = Screen()) s->RefreshConditionAndButtons();
}
void BuildingUpgradeObserver::OnCollectedTownTech(const pc::BuildingObj&) {
  if (auto* s = Screen()) s->RefreshButtons();
}
// A wallet change alters the gold price through the missing resources, so the buttons are worked
// out again.
void BuildingUpgradeObserver::OnUpdateWalletInfo() {
  if (auto* s = Screen()) s->RefreshButtons();
}
// Buffs can change costs and build time, so this takes the widest refresh, as OnChangeEffect does.
void BuildingUpgradeObserver::OnChangeBuffInfo() {
  if (auto* s = Screen()) s->RefreshEffects();
}
void BuildingUpgradeObserver::OnChangeEffect() {
  if (auto* s = Screen()) s->RefreshEffects();
}

}  // namespace town
