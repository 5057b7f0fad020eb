// The forced tutorial's town on simulated data: what the scenes build, train, collect and gain
// is written into the local holders and announced through the hub's own handlers, as if the
// server had answered; nothing is sent.
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "rules/town/Capacities.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/UnitTable.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/TownThieves.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopup.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"

namespace tutorial {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::UnitType;

// Ticks per second, the factor between the tables' seconds and server ticks.
constexpr int64_t kTownNanoPerSec = 1'000'000'000;

// A work time in ticks; a time the speeds make endless (or a broken row) saturates, no wrap.
int64_t TownSpan(double seconds) {
  // The product is formed in double, where a huge time cannot overflow as an integer would; the
  // cast then cuts it to range. 2.5 seconds give 2'500'000'000 ticks.
  return base::TruncSaturate<int64_t>(seconds * static_cast<double>(kTownNanoPerSec));
}
constexpr uint16_t kBuildSlot = 2;

int64_t TownNow() { return routine::HubNet::CurrentServerTick(); }

routine::GameRoutine* TownHub() { return routine::GameRoutine::instance(); }

core::cMyTownInfo* SimTown() { return core::GameData::MyTownInfo.get(); }

// Every link may be absent, the lord record included, so callers must test the result even when a
// town exists.
pc::MyLordObj* SimLord() {
  core::cMyTownInfo* town = SimTown();
  if (!town || !town->MyLordInfo_data) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

pc::BuildingObj* SimBuildingAt(int point) {
  core::cMyTownInfo* town = SimTown();
  return town ? town->GetBuildingObjAt(point) : nullptr;
}

pc::TownFarmInfo* SimFarmAt(int point) {
  core::cMyTownInfo* town = SimTown();
  if (!town || !town->MyTownFarmInfoList_data || !town->MyTownFarmInfoList_data->InfoList)
    return nullptr;
  // The loop runs by reference because the address of the list's own record is returned: callers
  // write through it, and it must not be kept across a change of the list.
  for (pc::TownFarmInfo& farm : *town->MyTownFarmInfoList_data->InfoList)
    if (farm.BuildingPos == point) return &farm;
  return nullptr;
}

pc::TownTrainingInfo* SimTrainingAt(int point) {
  core::cMyTownInfo* town = SimTown();
  return town ? town->GetTrainingAt(point) : nullptr;
}

void SimMissing(const std::string& what) {
  engine::log::Info("TutorialPopup: " + what + " is missing; that part is skipped");
}

// Popups close in either case; the flag decides only about the camera.
void CloseAllPopupsAndReturnCamera(bool returnCamera) {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
  if (!returnCamera) return;
  if (auto* view = town::MyTownUI::Current())
    if (auto* cam = view->TownCamera()) cam->MoveToOriginPos();
}

// The build slot is listed: the scene that ends a build finds its hammer there. A slot the
// simulated town lacks joins a new copy of the list, so that the hammers running meanwhile keep
// the records they point into.
void ListHammerSlot(uint16_t slot) {
  core::cMyTownInfo* town = SimTown();
  if (!town) return;
  auto& holder = town->MyHammerInfo_data;
  // A slot already listed ends the call, so repeated builds on it add no duplicate.
  if (holder && holder->Hammers)
    for (const pc::HammerObj& h : *holder->Hammers)
      if (h.Slot == slot) return;
  // Appending to the current vector could move its records in memory and leave the running
  // hammers' pointers dangling.
  auto fresh = std::make_shared<pc::RspMyHammerInfo_data>();
  if (holder) *fresh = *holder;
  if (!fresh->Hammers) fresh->Hammers.emplace();
  pc::HammerObj hammer;
  hammer.Slot = slot;
  fresh->Hammers->push_back(hammer);
  // The holder is a reference to the town's own pointer, so this one assignment publishes the
  // finished copy.
  holder = fresh;
}

void PlayBuildStart() {
  if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->PlaySEOneShot("build_start");
}

}  // namespace

// Amounts are differences, not new totals: a cost comes in negative, so 1200 food with -500
// becomes 700. All five are applied before the hub is told once.
void TutorialPopup::ChangeWallet(int64_t food, int64_t wood, int64_t stone, int64_t iron,
                                 int64_t crown) {
  core::cMyTownInfo* town = SimTown();
  if (!town || !town->MyWalletInfo_data || !town->MyWalletInfo_data->Wallet) {
    SimMissing("the wallet");
    return;
  }
  auto wallet = town->MyWalletInfo_data->Wallet;
  auto add = [](std::optional<std::vector<pc::Resource>>& list, uint16_t type, int64_t amount) {
    if (!list) return;
    // Only listed records change. A resource the wallet has no record for is not created, and its
    // amount is dropped.
    for (pc::Resource& r : *list)
      if (r.Type == type) r.Amount = base::SaturatingAdd(r.Amount, amount);
  };
  // The type numbers do not follow the argument order: iron comes fourth but is type 2. Crowns sit
  // in a separate list. GatherFood relies on the same 3 for food.
  add(wallet->RcsWallet, 3, food);
  add(wallet->RcsWallet, 4, wood);
  add(wallet->RcsWallet, 5, stone);
  add(wallet->RcsWallet, 2, iron);
  add(wallet->FreeGoldCoinWallet, 1, crown);
  if (auto* hub = TownHub()) hub->UpdateWalletInfo(wallet);
}

void TutorialPopup::IncreaseExp(int64_t exp) {
  pc::MyLordObj* lord = SimLord();
  if (!lord) return;
  pc::NotiGetExperience_data noti;
  noti.GetExp = exp;
  // The notice carries both the gain and the resulting total: 80 held plus 20 gives GetExp 20 and
  // CurrentExp 100.
  noti.CurrentExp = lord->Experience + exp;
  // Without a hub there is no handler to pass the total to, so it is written straight into the
  // lord's record.
  if (auto* hub = TownHub())
    hub->UpdateLordExperience(noti);
  else
    lord->Experience = noti.CurrentExp;
}

void TutorialPopup::LordLevelUp() {
  // Comes before the lord is looked up, so the timer is paused even when the rest is skipped.
  // UseAccItem passes the opposite value.
  TutorialManager::instance()->SetPauseTimer(true);
  pc::MyLordObj* lord = SimLord();
  if (!lord) return;
  const int next = lord->Level + 1;
  for (const auto& row : datatables::LordTable()->LordStatus) {
    if (row.LordLevel != next) continue;
    // Gains exactly the difference: with 80 held and 200 required, 120 is added and the total
    // lands on 200. This precedes the level notice, so the experience already fits the new level
    // when that goes out.
    IncreaseExp(row.LordRequiredExp - lord->Experience);
    break;
  }
  pc::NotiLevelup_data noti;
  noti.Level = static_cast<uint8_t>(next);
  if (auto* hub = TownHub()) hub->UpdateLordLevel(noti);
}

// Both the point and the camera come from the current town view, so without a view both stay null
// and one check covers every case.
void TutorialPopup::MoveToBuildPoint(int pointIdx, float time, float zoom) {
  auto* view = town::MyTownUI::Current();
  engine::Object* point = view ? view->FindBuildPoint(pointIdx) : nullptr;
  auto* cam = view ? view->TownCamera() : nullptr;
  if (!point || !cam) return SimMissing("build point " + std::to_string(pointIdx));
  // The rows give the zoom as a share of the screen's normal height.
  cam->ZoomToTarget(point->LocalPosition(), cam->SizeForWorldZoom(zoom), time);
}

void TutorialPopup::OpenBuildingUpgradeUI(BuildingType type, int pointIdx, bool savePos) {
  auto* view = town::MyTownUI::Current();
  engine::Object* point = view ? view->FindBuildPoint(pointIdx) : nullptr;
  // Saved before the popup is made, so the kept position and zoom are those at the moment of the
  // call.
  if (savePos && view)
    if (auto* cam = view->TownCamera()) cam->SaveCurrentPosZoom();
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  // An empty point gives the screen a null building, so the type has to be passed separately.
  if (auto* screen = ui->MakePopup<town::BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade, true))
    screen->SetData(pointIdx, point, SimBuildingAt(pointIdx), type);
  if (view) view->CloseBuildingBtns();
}

void TutorialPopup::UpgradeBuilding(BuildingType type, int buildPoint) {
  const pc::BuildingObj* building = SimBuildingAt(buildPoint);
  // The target level, not the current one: a building at level 4 looks up row 5, and an empty
  // point starts at 1 with an empty UUID.
  const int level = building ? building->Level + 1 : 1;
  const std::string uuid = building && building->UUID ? *building->UUID : std::string();
  PlayBuildStart();
  const nDataTables::cBuild_Buildings* row = nullptr;
  for (const auto& r : datatables::BuildingTable()->Build_Buildings)
    if (r.BuildingType == type && r.Level == level) {
      row = &r;
      break;
    }
  // Leaves before any hammer or payment, so a missing row costs nothing and keeps the popups open.
  if (!row) return SimMissing("the building row of level " + std::to_string(level));
  // The work amount is turned into seconds by the building speed, and the fraction is dropped:
  // 12.7 becomes 12.
  const double seconds = std::floor(rules::GameUtils::CalcEffectedWorkAmountTime(
      row->WorkAmount, nDataTables::WorkSpeedTypeGroup::WSTG_TownBuildingSpeed));
  if (auto* hub = TownHub()) {
    // The tutorial builds on the second slot, whatever the first one does.
    ListHammerSlot(kBuildSlot);
    // TownSpan may return the largest tick value, and adding the current tick to that plainly
    // would overflow.
    const auto hammer =
        hub->SetHammerInfo(type, buildPoint, nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading,
                           kBuildSlot, base::SaturatingAdd(TownNow(), TownSpan(seconds)), uuid);
    if (hammer) hub->StartHammerTimer(hammer);
  }
  // The row holds costs as positive numbers, so they are negated here. Payment does not depend on
  // a hammer having been made.
  ChangeWallet(-row->Food, -row->Wood, -row->Stone, -row->Iron, -row->GoldCoin);
  CloseAllPopupsAndReturnCamera(true);
}

void TutorialPopup::ActivateBuilding(BuildingType type, int buildPoint, bool movePos) {
  PlayBuildStart();
  if (auto* hub = TownHub()) {
    // Activations stay off the two build slots: the free slot is searched from the top down.
    // Its record stays off the list, as a made-up slot's does: listing it would copy the list
    // under a running activation, whose finish would then leave the listed copy working, to be
    // started again when the town view comes back.
    const uint16_t slot = hub->FindUnUsedHammerSlot();
    // An activation has no table row behind it: it lasts a fixed three seconds and charges
    // nothing. The constant span is small, so a plain addition is enough.
    const auto hammer = hub->SetHammerInfo(type, buildPoint,
                                           nDataTables::TownBuildHammerWorkState::TBHWS_Activating,
                                           slot, TownNow() + 3 * kTownNanoPerSec, std::string());
    if (hammer) hub->StartHammerTimer(hammer);
  }
  CloseAllPopupsAndReturnCamera(movePos);
}

void TutorialPopup::SetFarmReady(int pointIdx) {
  pc::TownFarmInfo* farm = SimFarmAt(pointIdx);
  // The building is reached through the farm record, so a missing farm also leaves it null and one
  // check covers both.
  const pc::BuildingObj* building = farm ? SimBuildingAt(farm->BuildingPos) : nullptr;
  if (!building) return SimMissing("the farm at point " + std::to_string(pointIdx));
  for (const auto& row : datatables::BuildingTable()->BuildingAbility_Farm) {
    // A row without output is passed over because the output is the divisor below.
    if (row.Level != building->Level || row.HourlyOutput <= 0) continue;
    // The farm has produced exactly what shows its collect icon.
    const double seconds =
        static_cast<double>(row.CollectIconActiveRes) / row.HourlyOutput * 3600.0;
    // The start is moved back rather than an amount stored: an icon threshold of 50 at 200 an hour
    // gives 50 / 200 * 3600, so production began 900 seconds ago.
    farm->BeginTick = base::SaturatingSub(TownNow(), TownSpan(seconds));
    return;
  }
  SimMissing("the farm row of level " + std::to_string(building->Level));
}

void TutorialPopup::GatherFood(int pointIdx, int64_t amount) {
  auto rsp = std::make_shared<pc::RspCollectResource_data>();
  rsp->BuildingPos = pointIdx;
  rsp->CollectedResource = std::make_shared<pc::CollectedResource>();
  rsp->CollectedResource->Resource = std::make_shared<pc::Resource>();
  rsp->CollectedResource->Resource->Type = 3;
  rsp->CollectedResource->Resource->Amount = amount;
  pc::BuildingObj* building = SimBuildingAt(pointIdx);
  // Nothing has been changed or announced yet; the answer prepared above is simply dropped.
  if (!building) return SimMissing("the farm at point " + std::to_string(pointIdx));
  // The state and the production start are reset before the timer is started and the collection
  // announced, so both work from a farm that begins again now. The amount travels only in the
  // notice; this method does not touch the wallet itself.
  building->State = 0;
  if (pc::TownFarmInfo* farm = SimFarmAt(building->Pos)) farm->BeginTick = TownNow();
  if (auto* hub = TownHub()) {
    hub->StartResourceProductionTimer(*building);
    hub->Notify([&](core::GameNotification& v) { v.OnCollectedResource(*rsp); });
  }
}

void TutorialPopup::TrainUnit(int pointIdx, UnitType unit) {
  const auto* attr = datatables::UnitTable()->FindUnitAttribute(unit);
  if (!attr) return SimMissing("the unit row");
  // Axemen are counted and timed as swordmen, whatever group their own row names. Count and
  // duration must use the same group.
  const auto group = unit == UnitType::UT_Axeman ? nDataTables::UnitGroupType::UGT_Swordman
                                                 : attr->UnitGroupTypeName;
  // The tutorial trains the largest batch the point allows in one go; duration and cost below are
  // for that whole batch.
  const int count = rules::GameUtils::GetOnceTrainingMaxCount(pointIdx, group);
  const double seconds =
      rules::GameUtils::CalcEffectedWorkAmountTime_UnitTraining(attr->WorkAmount, group, count);
  if (auto* hub = TownHub()) {
    // Read once and used for both ends, so the training's length is exactly the computed span.
    const int64_t now = TownNow();
    pc::TownTrainingInfo& entry = hub->SetTrainingUnitInfo(
        static_cast<uint16_t>(unit), count, pointIdx, base::SaturatingAdd(now, TownSpan(seconds)));
    // The hub call takes only the end, so the start is set on the record it returns.
    entry.BeginTick = now;
    // Copied after the start is set and before the wallet changes: the timer then gets both ends
    // and does not depend on the reference staying valid while the hub handles the wallet.
    const pc::TownTrainingInfo started = entry;
    // Unit costs times the batch: 100 food for 20 units takes 2000. Training takes no crowns.
    ChangeWallet(-attr->Food * count, -attr->Wood * count, -attr->Stone * count,
                 -attr->Iron * count, 0);
    hub->StartUnitTrainingTimer(started);
  }
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::UnitTraining);
}

void TutorialPopup::UseAccItem(int pointIdx, nDataTables::ItemType item, int32_t count) {
  // Lets the timer run again, even if the item or the training turns out to be missing.
  TutorialManager::instance()->SetPauseTimer(false);
  const nDataTables::cItem_AccelerationItem* row = nullptr;
  for (const auto& r : datatables::ItemTable()->Item_AccelerationItem)
    if (r.ItemTypeNum == item) {
      row = &r;
      break;
    }
  pc::TownTrainingInfo* entry = SimTrainingAt(pointIdx);
  if (!row || !entry) return SimMissing("the speed-up or the training");
  // Brings the end forward in the town's own record: two items of 300 seconds cut 600. The count
  // is widened to 64 bits before multiplying, and the end may fall before the current tick.
  entry->EndTick = base::SaturatingSub(
      entry->EndTick,
      base::SaturatingMul(base::SaturatingMul(int64_t{count}, int64_t{row->TimeShorten}),
                          kTownNanoPerSec));
  // Reached only after the time was cut, so a missing row or training uses up no item.
  if (auto* hub = TownHub()) hub->DecreaseItem(static_cast<uint16_t>(item), count);
}

void TutorialPopup::CollectTrainedUnit(int pointIdx) {
  const pc::TownTrainingInfo* entry = SimTrainingAt(pointIdx);
  core::cMyTownInfo* town = SimTown();
  if (!entry || !town) return SimMissing("the training at point " + std::to_string(pointIdx));
  auto rsp = std::make_shared<pc::RspCollectTrainedUnit_data>();
  rsp->BuildingPos = pointIdx;
  rsp->TrainedUnit = entry->Unit;
  // A town that has held no troops yet gets an empty holder, so the total below can be read.
  if (!town->MyTroopInTown_data)
    town->MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
  // The total is the holder's list as it stands; the collected unit is carried apart in
  // TrainedUnit, and the training record is left to the hub's handler.
  rsp->TotalTroop = town->MyTroopInTown_data->Troop;
  if (auto* hub = TownHub()) hub->RspCollectTrainedUnit(rsp);
}

// ---- The thief and the alert (content tutorials) ------------------------------------------------

void TutorialPopup::AppearThief() {
  // The walking thief carries no ThiefInfo: it is only shown, and kept to be taken away.
  engine::Object* object = MoveUnderTown();
  if (!object) return;
  // The comparison matters when the same object is shown again: it would otherwise destroy itself.
  if (engine::Object* old = shownThief.Get(); old && old != object) GetEngine().Destroy(old);
  shownThief = object->Weak();
  // Not tested for null, because MoveUnderTown returns an object only when there is a current town
  // view.
  auto* view = town::MyTownUI::Current();
  if (!view->TownCamera()) return SimMissing("the town camera");
  StartRoutine(CoroutineMoveAppearThiefCamera(this));
}

engine::Routine TutorialPopup::CoroutineMoveAppearThiefCamera(TutorialPopup* self) {
  auto* view = town::MyTownUI::Current();
  if (!view || !view->TownCamera()) co_return;
  view->TownCamera()->ZoomToTarget({-9, -250, 0}, view->TownCamera()->SizeForWorldZoom(1), 1);
  // As long as the first move lasts, so the second starts where it ends.
  engine::WaitSeconds wait{1};
  co_await wait;
  (void)self;
  // Looked up afresh, since the town view may have gone or been replaced during the wait.
  view = town::MyTownUI::Current();
  if (view && view->TownCamera())
    view->TownCamera()->ZoomToTarget({-320, -38, 0}, view->TownCamera()->SizeForWorldZoom(1), 2);
}

engine::Object* TutorialPopup::MoveUnderTown() {
  auto* view = town::MyTownUI::Current();
  engine::Object* object = curSAObject.Get();
  if (!view || !object) {
    SimMissing("the town view");
    return nullptr;
  }
  // The local transform is reset after the change of parent, so that scale, position and rotation
  // count from the town's root.
  object->SetParent(&view->GetObject(), false);
  object->SetLocalScale({1, 1, 1});
  object->SetLocalPosition({0, 0, 0});
  object->SetLocalRotation({});
  return object;
}

void TutorialPopup::AttachThief() {
  engine::Object* object = MoveUnderTown();
  if (!object) return;
  // One thief at a time: the one that walked in would otherwise stay in the live town.
  if (engine::Object* old = shownThief.Get(); old && old != object) GetEngine().Destroy(old);
  shownThief.Reset();
  // The handle points at the part that takes hits, so its parent is what must go, unless that
  // parent is the object being attached now.
  if (engine::Object* old = thief.Get(); old && old->Parent() && old->Parent() != object)
    GetEngine().Destroy(old->Parent());
  // The thief is the part that takes the hits, not the template carrying it: the camera goes to
  // where that part stands in the town.
  auto* info = object->GetComponentInChildren<town::ThiefInfo>();
  // Without a ThiefInfo the handle stays empty. DestroyThief removes the direct parent of this
  // part, so a template must keep it one level below its root.
  thief = info ? info->GetObject().Weak() : engine::WeakHandle<engine::Object>{};
}

// Covers both kinds of thief, the attached and the merely shown. Empty handles are passed over, so
// a second call does nothing.
void TutorialPopup::DestroyThief() {
  if (engine::Object* object = thief.Get()) {
    if (engine::Object* carrier = object->Parent()) GetEngine().Destroy(carrier);
  }
  thief.Reset();
  if (engine::Object* shown = shownThief.Get()) GetEngine().Destroy(shown);
  shownThief.Reset();
}

void TutorialPopup::ClearAlertObject() {
  if (engine::Object* old = alert.Get()) GetEngine().Destroy(old);
  alert.Reset();
}

void TutorialPopup::SetAlert(bool on) {
  // Clearing first keeps at most one alert alive and is all that switching off needs for the
  // object.
  ClearAlertObject();
  if (on && continuingObjectRoot) {
    // The start action's name without "_Start" names the alert's template.
    const auto path = GetActionObeject("TSAT_Alert");
    // With no template path for the action, a plain object of that name under the root serves
    // instead.
    engine::Object* made = path ? widgets::AddChild(*continuingObjectRoot, *path)
                                : widgets::FindOrCreatePath(*continuingObjectRoot, "TSAT_Alert");
    if (made) {
      made->SetActive(true);
      alert = made->Weak();
    }
  }
  // The watchtower follows the flag even when no alert object could be made.
  if (auto* view = town::MyTownUI::Current()) view->SetActiveWatchTowerEffect(on);
}

}  // namespace tutorial
