/*
 * Drives the speed-up popup from the hub's timer hooks. SetData picks the work and the item kinds
 * that fit it, and InitUI, run from Start, sets the title and leaves the list to be built. The
 * observer filters the timer reports by the popup's work; OnWorkTimer then stores the remaining
 * time and either closes the popup or refreshes the carousel. StartUseAccelerationItem sends the
 * request, and OnUsedBoosItem brings back the shortened time. Times from the hub are nanoseconds
 * while item and free-window times are seconds, so kBoostNanoPerSec sits between them.
 */
#include "content/items/UseBoostItemUI.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/quest/HubTimeQuest.h"
#include "routine/town/HubTownCraft.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownResearch.h"
#include "routine/town/HubTownTroops.h"
#include "rules/item/BoostItems.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/WorkTimes.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"
#include "tables/readers/ShopReaders.h"
#include "ui/Sound.h"
#include "ui/UIText.h"

namespace content {

namespace pc = packet_client2continent;
using B = UseBoostItemUI::eBoostType;
using nDataTables::AccelerationType;

namespace {

constexpr int64_t kBoostNanoPerSec = 1000000000;

// The speed-up kinds usable on that work; a time quest takes the universal items only.
std::vector<AccelerationType> BoostKinds(B type) {
  using W = datatables::AccelerationWork;
  const auto& rows = datatables::ItemTable()->AccelerationITEM_UseAttribute;
  switch (type) {
    case B::BuildingUpgrade:
      return datatables::AccelerationTypesFor(rows, W::BuildBuilding);
    case B::TownTechResearch:
      return datatables::AccelerationTypesFor(rows, W::ResearchTech);
    case B::UnitTraining:
      return datatables::AccelerationTypesFor(rows, W::TrainingUnit);
    case B::UnitTreatment:
      return datatables::AccelerationTypesFor(rows, W::TreatmentUnit);
    case B::BuildingDemolish:
      return datatables::AccelerationTypesFor(rows, W::DemolishBuilding);
    case B::DefenseWeaponCraft:
      return datatables::AccelerationTypesFor(rows, W::DefenseWeaponCraft);
    case B::GreatmanSkillResearch:
      return datatables::AccelerationTypesFor(rows, W::GreatmanResearch);
    case B::TimeQuest:
      return {AccelerationType::AIT_All};
  }
  return {};
}

// The hammer working on that point, if any.
const pc::HammerObj* BoostHammerAt(int32_t pos) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyHammerInfo_data || !town->MyHammerInfo_data->Hammers) return nullptr;
  for (const pc::HammerObj& h : *town->MyHammerInfo_data->Hammers) {
    // The state test relies on enum order: a state numbered at or above Upgrading counts as
    // working.
    if (h.BuildingPos == pos &&
        h.State >= static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading))
      return &h;
  }
  return nullptr;
}

// The cast comes before the multiplication: a 300 second window is 300,000,000,000 ns, far beyond
// 32 bits.
int64_t BoostFreeNanoSec() {
  return static_cast<int64_t>(rules::GameUtils::GetFreeBuildSecTime()) * kBoostNanoPerSec;
}

}  // namespace

void UseBoostItemUI::Awake() {
  BoostItemCarousel::Awake();
  if (!GetObject().GetComponent<UseBoostItemObserver>())
    GetObject().AddComponent<UseBoostItemObserver>();
}

void UseBoostItemUI::SetData(eBoostType boostType, const pc::BuildingObj* buildingObjData) {
  curBoostType = boostType;
  // The building is copied, so the caller's object need not outlive the call. Null leaves a
  // default one, whose position the hammer and training hooks would then compare with, so those
  // kinds of work need a real building.
  curBuildingObjData = buildingObjData ? *buildingObjData : pc::BuildingObj();
  // The academy's own screens pass no building: the research is the academy's.
  if (!buildingObjData && boostType == eBoostType::TownTechResearch)
    curBuildingObjData.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Academy);
  // The kinds are chosen before the held items are looked up. Owning none closes the popup here
  // already, and InitUI checks again because the items may be gone by Start.
  SelectItems(BoostKinds(boostType));
  if (!UpdateInvenItemList()) CloseForNoItem();
}

void UseBoostItemUI::Start() {
  BoostItemCarousel::Start();
  InitUI();
}

void UseBoostItemUI::InitUI() {
  BindCentring();
  if (!UpdateInvenItemList()) {
    CloseForNoItem();
    return;
  }
  // The enum value is the text id, 0 for BuildingUpgrade up to 7 for TimeQuest, so renumbering the
  // enum changes the titles.
  TitleLabel->SetText(ui::LocalText("String_UI_AccPopUp", static_cast<int>(curBoostType)));
  bSetList = false;
}

int64_t UseBoostItemUI::CellAmount(const nDataTables::cItem_AccelerationItem& row) const {
  return row.TimeShorten;
}

double UseBoostItemUI::Remaining() const {
  // Hands the carousel seconds: 90,500,000,000 ns becomes 90.5.
  return static_cast<double>(remainTime) / static_cast<double>(kBoostNanoPerSec);
}

// Building work only has to reach the free window, so that part is not covered with items. With
// 1000 s left and a 300 s window the bound is worked out from 700 s. Without a chosen item the
// answer is 0.
int64_t UseBoostItemUI::CalcUseInvenItemMaxNum(int64_t remain) const {
  if (!curInvenItem || !useItemData) return 0;
  if (IsBuildingWork()) remain -= BoostFreeNanoSec();
  return rules::SpeedUpCountBound(remain, useItemData->TimeShorten, curInvenItem->ItemCount);
}

std::string UseBoostItemUI::ExplainText(const nDataTables::cItem_AccelerationItem& row,
                                        int64_t count) const {
  // Widened to 64 bits before multiplying, so a large count does not overflow; five items of 60 s
  // read as 300 s.
  const std::string time =
      rules::GameUtils::GetTimeTextUseSec(static_cast<int64_t>(row.TimeShorten) * count);
  if (IsBuildingWork())
    return ui::LocalFormat("String_UI_AccPopUp", 10001, time,
                           rules::GameUtils::GetTimeTextUseSec(
                               static_cast<int64_t>(rules::GameUtils::GetFreeBuildSecTime())));
  return ui::LocalFormat("String_UI_AccPopUp", 10002, time);
}

void UseBoostItemUI::StartUseAccelerationItem() {
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot("use_accelerate");
  switch (curBoostType) {
    case eBoostType::BuildingUpgrade:
    case eBoostType::BuildingDemolish:
      // No hammer at the point: the work has ended meanwhile, and nothing is sent.
      if (const pc::HammerObj* hammer = BoostHammerAt(curBuildingObjData.Pos))
        routine::Hub<routine::HubTownHammer>()->ReqAccelerateHammer(*hammer, useInvenItem);
      return;
    case eBoostType::TownTechResearch:
      routine::Hub<routine::HubTownResearch>()->ReqAccelerateTownTech(useInvenItem);
      return;
    case eBoostType::UnitTraining:
      // The position tells the hub which building's training to shorten; treatment, research and
      // crafting send the item alone.
      routine::Hub<routine::HubTownTroops>()->ReqAccelerateTraining(curBuildingObjData.Pos,
                                                                    useInvenItem);
      return;
    case eBoostType::UnitTreatment:
      routine::Hub<routine::HubTownTroops>()->ReqAccelerateTreatment(useInvenItem);
      return;
    case eBoostType::DefenseWeaponCraft:
      routine::Hub<routine::HubTownCraft>()->ReqAccelerateCraftDefenseWeapon(useInvenItem);
      return;
    case eBoostType::TimeQuest:
      routine::Hub<routine::HubTimeQuest>()->ReqAccelerateTimeQuest(useInvenItem);
      return;
    case eBoostType::GreatmanSkillResearch:
      return;
  }
}

void UseBoostItemUI::OnWorkTimer(int64_t remain, float progress) {
  TimerProgress->SetValue(progress);
  TimerLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
  // Stored before the list is refreshed, because Remaining and CalcBound read it.
  remainTime = remain;
  // Building work ends here as soon as the rest fits the free window: with 300 s free, 300 s left
  // closes the popup and 301 s does not. Other work runs until less than 1 ns is left.
  const bool ended = IsBuildingWork() ? BoostFreeNanoSec() >= remain : remain < 1;
  if (ended) {
    OnClickBackButton();
    return;
  }
  SetBoostItemList();
}

void UseBoostItemUI::OnWorkFinished() { OnClickBackButton(); }

void UseBoostItemUI::OnChangeInvenItem() { SetBoostItemList(); }

void UseBoostItemUI::OnUsedBoosItem(int64_t remain) {
  // The raw value is kept, while the label is held at zero when the items took off more than was
  // left.
  remainTime = remain;
  // The work's timer may not step again (building work now inside its free window), so the
  // popup shows the shortened time itself.
  TimerLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(std::max<int64_t>(remain, 0)));
  // Lets the next SetBoostItemList rebuild the cells, which otherwise stay as they are between
  // timer reports.
  bSetList = false;
}

void UseBoostItemUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(OwnType());
}

// --- the hooks ---

UseBoostItemUI* UseBoostItemObserver::Popup() { return GetObject().GetComponent<UseBoostItemUI>(); }

void UseBoostItemObserver::OnUpdateHammerTimer(const pc::HammerObj& hammer, int64_t, int64_t,
                                               int64_t remain, float progress) {
  // Looked up on each call and null when the object has no popup component, so every hook tests it
  // before use.
  auto* p = Popup();
  // The town holds a list of hammers, so the position picks the one on this popup's building.
  // Upgrading and demolishing share the hook.
  if (p && p->IsBuildingWork() && hammer.BuildingPos == p->curBuildingObjData.Pos)
    p->OnWorkTimer(remain, progress);
}
void UseBoostItemObserver::OnFinishHammerTimer(const pc::HammerObj& hammer, const pc::BuildingObj&,
                                               bool) {
  auto* p = Popup();
  if (p && p->IsBuildingWork() && hammer.BuildingPos == p->curBuildingObjData.Pos)
    p->OnWorkFinished();
}

namespace {
// The building the hook reports is not compared. What counts is the popup's own building type,
// which SetData sets to the academy when none was passed.
bool BoostResearchConcerns(const UseBoostItemUI* p) {
  return p && p->curBoostType == B::TownTechResearch &&
         p->curBuildingObjData.Type == static_cast<uint16_t>(nDataTables::BuildingType::BT_Academy);
}
}  // namespace

void UseBoostItemObserver::OnUpdateResearchTownTechTimer(const pc::BuildingObj&, int64_t remain,
                                                         float progress) {
  if (auto* p = Popup(); BoostResearchConcerns(p)) p->OnWorkTimer(remain, progress);
}
void UseBoostItemObserver::OnFinishResearchTownTechTimer(const pc::BuildingObj&) {
  if (auto* p = Popup(); BoostResearchConcerns(p)) p->OnWorkFinished();
}
void UseBoostItemObserver::OnUpdateUnitTrainingTimer(const pc::TownTrainingInfo& info,
                                                     int64_t remain, float progress) {
  auto* p = Popup();
  if (p && p->curBoostType == B::UnitTraining && info.BuildingPos == p->curBuildingObjData.Pos)
    p->OnWorkTimer(remain, progress);
}
void UseBoostItemObserver::OnFinishUnitTrainingTimer(const pc::TownTrainingInfo& info) {
  auto* p = Popup();
  if (p && p->curBoostType == B::UnitTraining && info.BuildingPos == p->curBuildingObjData.Pos)
    p->OnWorkFinished();
}
void UseBoostItemObserver::OnUpdateUnitTreatmentTimer(int64_t, int64_t, int64_t remain,
                                                      float progress) {
  if (auto* p = Popup(); p && p->curBoostType == B::UnitTreatment) p->OnWorkTimer(remain, progress);
}
void UseBoostItemObserver::OnFinishUnitTreatmentTimer() {
  if (auto* p = Popup(); p && p->curBoostType == B::UnitTreatment) p->OnWorkFinished();
}
void UseBoostItemObserver::OnNotiBattleWorkShopCrafting(int64_t remain, float progress) {
  if (auto* p = Popup(); p && p->curBoostType == B::DefenseWeaponCraft)
    p->OnWorkTimer(remain, progress);
}
void UseBoostItemObserver::OnNotiBattleWorkShopCraftDone() {
  if (auto* p = Popup(); p && p->curBoostType == B::DefenseWeaponCraft) p->OnWorkFinished();
}
void UseBoostItemObserver::OnUpdateTimeQeustRemainTimer(int64_t remain, int64_t total) {
  auto* p = Popup();
  if (!p || p->curBoostType != B::TimeQuest) return;
  // This hook brings no progress, so it is worked out: 200 in total with 50 remaining gives 0.75.
  // A total of 0 gives 0 instead of a division by zero.
  const float progress =
      total > 0 ? static_cast<float>(total - remain) / static_cast<float>(total) : 0.f;
  p->OnWorkTimer(remain, progress);
}
void UseBoostItemObserver::OnFinishTimeQuest() {
  if (auto* p = Popup(); p && p->curBoostType == B::TimeQuest) p->OnWorkFinished();
}
void UseBoostItemObserver::OnChangeInvenItem() {
  // Neither this nor the used-item hook below is filtered by the kind of work.
  if (auto* p = Popup()) p->OnChangeInvenItem();
}
void UseBoostItemObserver::OnUsedBoosItem(int64_t _remainTime) {
  if (auto* p = Popup()) p->OnUsedBoosItem(_remainTime);
}

}  // namespace content
