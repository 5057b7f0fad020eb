// Build slots: the construction, upgrade, demolition, finish, speed-up and cancel requests, the
// slot countdown, and the completion the client applies itself when a slot's end is reached.
//
// Work the server completes at once still runs through a made-up slot's countdown, so that it
// is completed by the same step as timed work; that step runs inside StartHammerTimer.
#include <string>

#include "base/Format.h"
#include "base/NanoTicks.h"
#include "core/GameConst.h"
#include "core/services/HubRules.h"
#include "engine/Engine.h"
#include "protocol/EventCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"
#include "tables/enums/ItemEnums.h"

namespace routine {

using namespace town;
using nDataTables::BuildingState;
using nDataTables::BuildingType;
using nDataTables::TownBuildHammerWorkState;

namespace {

// Only the first two slots have a help type. The rest, made-up slots included, give ALHT_None.
nDataTables::AllianceHelpType HelpTypeOfSlot(uint16_t slot) {
  using nDataTables::AllianceHelpType;
  using nDataTables::BuildHammerSlot;
  if (slot == U16(BuildHammerSlot::BHS_First)) return AllianceHelpType::ALHT_Hammer0;
  if (slot == U16(BuildHammerSlot::BHS_Second)) return AllianceHelpType::ALHT_Hammer1;
  return AllianceHelpType::ALHT_None;
}

// Returns a pointer into the stored list, or null for a slot that is not listed, as with the
// made-up ones. Reply handlers call it again instead of keeping a pointer from the time of the
// request, since the list may have been replaced meanwhile.
pc::HammerObj* ListedSlot(uint16_t slot) {
  for (pc::HammerObj& h : Hammers()) {
    if (h.Slot == slot) return &h;
  }
  return nullptr;
}

void RefreshWalletAndInventory(GameRoutine* hub) {
  hub->UpdateWalletInfo();
  if (auto* t = Town()) t->UpdateInventory();
}

}  // namespace

// ---- Slot records and timers ---------------------------------------------------------------

uint16_t HubTownHammer::FindUnUsedHammerSlot() const {
  // Made-up slots are taken from the top down, far from the low numbers of the listed slots: if
  // 65535 has an entry, the answer is 65534. Numbers below 3 are not handed out. The number is not
  // reserved here; it counts as used only once StartHammerTimer adds its entry.
  for (uint32_t slot = 65535; slot >= 3; --slot) {
    if (!HammerTimerDic.count(static_cast<uint16_t>(slot))) return static_cast<uint16_t>(slot);
  }
  return 65535;
}

GameRoutine::HammerPtr HubTownHammer::SetHammerInfo(BuildingType buildingType, int32_t pos,
                                                    TownBuildHammerWorkState hammerState,
                                                    uint16_t hammerSlot, int64_t endTick,
                                                    const std::string& uuid) {
  return SetHammerInfo(U16(buildingType), pos, hammerState, hammerSlot, endTick, uuid);
}

GameRoutine::HammerPtr HubTownHammer::SetHammerInfo(uint16_t buildingType, int32_t pos,
                                                    TownBuildHammerWorkState hammerState,
                                                    uint16_t hammerSlot, int64_t endTick,
                                                    const std::string& uuid) {
  HammerPtr hammer;
  // A listed slot is written in place through a handle into the list, so the new work shows up
  // wherever Hammers() is read. This method only fills in the record; the caller passes the result
  // to StartHammerTimer.
  if (pc::HammerObj* listed = ListedSlot(hammerSlot)) {
    hammer = ListedHammer(*listed);
    if (hammer->State >= U16(TownBuildHammerWorkState::TBHWS_Upgrading)) {
      // Earlier work the client still counts down: complete it exactly once before reuse.
      StopHammerTimer(*hammer);
      // This must run before the fields below are overwritten, since it finds the earlier building
      // by the hammer's old BuildingPos. It also sets the slot idle and drops its timer entry.
      ProgressFinishHammerTimer(hammer);
    }
  } else {
    // A made-up slot is not added to Hammers(). It lives only as long as the caller or its
    // countdown holds it, and ListedSlot() does not find it.
    hammer = std::make_shared<pc::HammerObj>();
    hammer->Type = 0;
    hammer->Slot = hammerSlot;
    hammer->IsActive = true;
    hammer->ActiveEndTick = 0;
  }
  hammer->State = U16(hammerState);
  hammer->BeginTick = ServerTick();
  hammer->EndTick = endTick;
  hammer->BuildingUUID = uuid;
  hammer->BuildingPos = pos;
  // A new construction enters the list at level 0, and the completion raises it to 1. CancelHammer
  // relies on that 0 to tell an unfinished construction from an upgrade. Growing the list can move
  // its elements, so building pointers taken before this call must not be used after it.
  if (!TownInfo().GetBuildingObjAt(pos)) {
    pc::BuildingObj building;
    building.Pos = pos;
    building.Level = 0;
    building.Type = buildingType;
    building.UUID = uuid;
    building.State = 0;
    Buildings().push_back(building);
  }
  return hammer;
}

void HubTownHammer::StartHammerTimer(const HammerPtr& hammer) {
  if (!hammer) return;
  // Copied because the first step of the routine may complete the work and erase the entry. The
  // slot number is then used to check whether the entry is still there.
  const uint16_t slot = hammer->Slot;
  if (auto it = HammerTimerDic.find(slot); it != HammerTimerDic.end()) {
    // One countdown per slot: an older one is stopped before the new one starts, otherwise both
    // could complete work on the same slot.
    StopCoroutineAfterNullCheck(it->second);
    it->second = engine::RoutineHandle{};
  } else {
    HammerTimerDic.emplace(slot, engine::RoutineHandle{});
  }
  // The entry has to exist before this call. If the work is already over, the first step erases
  // it, and the missing entry is what tells the next lookup not to store a handle for finished
  // work.
  engine::RoutineHandle handle = Self().StartRoutine(HammerTimer(&Self(), hammer));
  // Work already over was completed in the first step, which also dropped the entry.
  if (auto it = HammerTimerDic.find(slot); it != HammerTimerDic.end()) it->second = handle;
}

void HubTownHammer::StopHammerTimer(const pc::HammerObj& hammer) {
  // Only the routine is stopped; the entry stays with its old handle. StartHammerTimer reuses such
  // an entry, and ProgressFinishHammerTimer erases it.
  if (auto it = HammerTimerDic.find(hammer.Slot); it != HammerTimerDic.end()) {
    StopCoroutineAfterNullCheck(it->second);
  }
}

engine::Routine HubTownHammer::HammerTimer(GameRoutine* self, HammerPtr hammer) {
  auto* town = Town();
  auto countdown = std::make_shared<Countdown>();
  countdown->beginTick = [hammer] { return hammer->BeginTick; };
  // Both ticks are read from the shared hammer at each call. That is how a finish or speed-up
  // request reaches a running countdown: it only has to change EndTick on the listed slot.
  countdown->endTick = [hammer] { return hammer->EndTick; };
  countdown->onStart = [self, hammer, town] {
    // ProgressFinishHammerTimer chooses between level-up and demolition by the building state set
    // here, not by the hammer's state. A new kind of work needs a case both here and there.
    if (pc::BuildingObj* building = TownInfo().GetBuildingObjAt(hammer->BuildingPos)) {
      switch (static_cast<TownBuildHammerWorkState>(hammer->State)) {
        case TownBuildHammerWorkState::TBHWS_Demolishing:
          building->State = U16(BuildingState::BuildingState_Demolishing);
          break;
        case TownBuildHammerWorkState::TBHWS_Activating:
          building->State = U16(BuildingState::BuildingState_BuildingActivating);
          break;
        case TownBuildHammerWorkState::TBHWS_Upgrading:
          // A gate with wall damage gets an upgrade state of its own, so that the damage stays
          // visible during the work. With WallDamage 0 it is upgraded like any other building.
          building->State = building->Type == U16(BuildingType::BT_Gate) && MyTown().WallDamage >= 1
                                ? U16(BuildingState::BuildingState_GateDamagedUpgrade)
                                : U16(BuildingState::BuildingState_Upgrading);
          break;
        default:
          break;
      }
      // Production stops while the building is being worked on. The completion or CancelHammer
      // starts it again with a new begin tick.
      self->StopResourceProductionTimer(*building);
    }
    self->NotifyStartHammerTimer(*hammer);
    if (PlayingForcedTuto() && town) town->ClearTutoTimerPauseTick();
  };
  // The time below which the work can be finished for free comes from the town service, with the
  // game constant as the fallback.
  countdown->freeBelow = [town] {
    const int64_t base = core::GameConst::FreeBuildCompleteTimeSec;
    return SecToNano(town ? town->GetFreeBuildSecTime() : base);
  };
  countdown->onFreeBelow = [self, hammer] { self->NotifyFreeBuildAbleHammerTimer(*hammer); };
  // The tutorial's build runs on a clock that advances only while the tutorial lets it. Each build
  // counts its own time on it: the shared tick is cleared whenever another timer starts or ends
  // and rewritten by the field view every frame, so two activations side by side, or one still
  // running when the field opens, would lose their time there. The shared tick still advances
  // for what measures by it (the scene that ends a build, the farms' production).
  auto tutoElapsed = std::make_shared<int64_t>(0);
  countdown->ownClock = [self, town, tutoElapsed](int64_t total, int64_t& remain) {
    // Returning false leaves the countdown on its normal clock. True means that this function has
    // dealt with the remaining time, also while paused, when remain is left as it was.
    if (!PlayingForcedTuto() || !town) return false;
    if (!town->IsPauseTimer()) {
      // The remaining time is worked out before this step is added, so the first call reports the
      // full length. With a total of 3 seconds and 1 second counted so far, 2 seconds remain.
      remain = base::SaturatingSub(total, *tutoElapsed);
      auto* engine = engine::Engine::Current();
      const double frame = engine ? engine->UnscaledDeltaTime() : 0.0;
      // The step is the hub's update interval plus the current frame's unscaled time, so changes
      // to the game's time scale do not alter that part. Without an engine the frame counts as 0.
      const int64_t step = SecToNano(self->UpdateTimeStamp.seconds + frame);
      *tutoElapsed = base::SaturatingAdd(*tutoElapsed, step);
      // The same step goes to the shared tutorial tick, while tutoElapsed remains this build's own
      // count.
      town->AddTutoTimerPauseTick(step);
    }
    return true;
  };
  countdown->onUpdate = [self, hammer](int64_t elapsed, int64_t total, int64_t remain,
                                       float progress) {
    self->NotifyUpdateHammerTimer(*hammer, elapsed, total, remain, progress);
  };
  // Work that is already over when it starts is completed within StartHammerTimer. The immediate
  // requests rely on this, as they refresh the wallet right after that call and expect the new
  // level to be in place.
  countdown->finishInSameStep = true;
  countdown->onFinish = [self, hammer](bool) { self->ProgressFinishHammerTimer(hammer); };
  return CountdownTimer(self, countdown);
}

// ---- Construction requests -----------------------------------------------------------------

// A construction with resources or with gold coins: the same reply starts the slot's work.
template <class Request>
void HubTownHammer::SendConstruct(BuildingType type, int32_t pos) {
  // The lambda below keeps a copy of the request, because the type and point of the new building
  // are taken from it when the reply arrives.
  Request req;
  req.BuildingType = U16(type);
  req.BuildingPos = pos;
  Send(req, [this, req](const std::shared_ptr<typename CommandOf<Request>::Reply>& rsp) {
    PlaySE("build_start");
    // The server chooses the slot and the end tick. SetHammerInfo must come first, since it
    // finishes any earlier work on that slot and adds the new building to the list that the
    // countdown's start looks in.
    StartHammerTimer(SetHammerInfo(req.BuildingType, req.BuildingPos,
                                   TownBuildHammerWorkState::TBHWS_Upgrading, rsp->HammerSlot,
                                   rsp->EndTick, rsp->BuildingUUID.value_or("")));
    RefreshWalletAndInventory(&Self());
  });
}

void HubTownHammer::ReqConstructBuilding(BuildingType type, int32_t pos) {
  SendConstruct<pc::ReqConstructBuilding_data>(type, pos);
}

void HubTownHammer::ReqConstructBuildingWithGoldCoin(BuildingType type, int32_t pos) {
  SendConstruct<pc::ReqConstructBuildingWithGoldCoin_data>(type, pos);
}

void HubTownHammer::ReqConstructImmediate(BuildingType type, int32_t pos) {
  pc::ReqConstructBuildingImmediately_data req;
  req.BuildingType = U16(type);
  req.BuildingPos = pos;
  Send(req, [this, req](const std::shared_ptr<pc::RspConstructBuildingImmediately_data>& rsp) {
    RspConstructImmediate(req, rsp);
  });
}

void HubTownHammer::RspConstructImmediate(
    const pc::ReqConstructBuildingImmediately_data& req,
    const std::shared_ptr<pc::RspConstructBuildingImmediately_data>& rsp) {
  // The building is complete as soon as the server replies, so a made-up slot with an end tick of
  // now carries it through the usual completion. When StartHammerTimer returns, the building has
  // gone from level 0 to 1 and the wallet refresh follows.
  StartHammerTimer(SetHammerInfo(req.BuildingType, req.BuildingPos,
                                 TownBuildHammerWorkState::TBHWS_Upgrading, FindUnUsedHammerSlot(),
                                 ServerTick(), rsp->BuildingUUID.value_or("")));
  RefreshWalletAndInventory(&Self());
}

void HubTownHammer::ReqActivateLockedBuilding(BuildingType type, int32_t pos) {
  // Sends the same request as ReqConstructImmediate. Only the handling of the reply differs: the
  // building activates over a few seconds, with a sound and possibly a tutorial.
  pc::ReqConstructBuildingImmediately_data req;
  req.BuildingType = U16(type);
  req.BuildingPos = pos;
  Send(req, [this, req](const std::shared_ptr<pc::RspConstructBuildingImmediately_data>& rsp) {
    RspActivateLockedBuilding(req, rsp);
  });
}

void HubTownHammer::RspActivateLockedBuilding(
    const pc::ReqConstructBuildingImmediately_data& req,
    const std::shared_ptr<pc::RspConstructBuildingImmediately_data>& rsp) {
  const auto type = static_cast<BuildingType>(req.BuildingType);
  PlaySE("build_start");
  // The server has already completed the building, but the client lets the activation run for 3
  // seconds on a made-up slot. Until that countdown ends the building stays at level 0 in the
  // list.
  StartHammerTimer(SetHammerInfo(req.BuildingType, req.BuildingPos,
                                 TownBuildHammerWorkState::TBHWS_Activating, FindUnUsedHammerSlot(),
                                 ServerTick() + SecToNano(3), rsp->BuildingUUID.value_or("")));
  using C = nDataTables::ContentsTutorialGroupType;
  // Stays empty for types without an activation tutorial, and nothing is played for them.
  std::optional<C> tutorial;
  switch (type) {
    case BuildingType::BT_Marketplace:
      tutorial = C::CTGT_BuildActiveMarket;
      break;
    case BuildingType::BT_NationalTreasure:
      tutorial = C::CTGT_BuildActiveNationalTreasure;
      break;
    case BuildingType::BT_Ruins:
      tutorial = C::CTGT_BuildActiveRuins;
      break;
    case BuildingType::BT_Pub:
      // The pub also needs its free mini game tickets reset, in addition to its tutorial.
      Self().ReqResetMiniGameFreeTicket();
      tutorial = C::CTGT_BuildActivePub;
      break;
    case BuildingType::BT_EventHall:
      tutorial = C::CTGT_BuildActiveEventHall;
      break;
    case BuildingType::BT_University:
      tutorial = C::CTGT_BuildActiveUniversity;
      break;
    case BuildingType::BT_Prison:
      tutorial = C::CTGT_BuildActivePrison;
      break;
    case BuildingType::BT_Bank:
      tutorial = C::CTGT_BuildActiveBank;
      break;
    case BuildingType::BT_StoryDungeon:
      tutorial = C::CTGT_BuildActiveStoryDungeon;
      break;
    case BuildingType::BT_RestingPlace:
      tutorial = C::CTGT_BuildActiveRestingPlace;
      break;
    case BuildingType::BT_GemMuseum:
      tutorial = C::CTGT_GemMuseum;
      break;
    default:
      break;
  }
  auto* t = Town();
  if (tutorial && t) t->PlayContentsTuto(*tutorial);
  if (type == BuildingType::BT_University && t) t->ReqGetGreatmanBuyConditionInfo();
}

// ---- Upgrade and demolition ------------------------------------------------------------------

namespace {

// Records an upgrade of the building at pos on the slot and sends what every upgrade sends.
void StartUpgrade(GameRoutine* hub, int32_t pos, uint16_t slot, int64_t endTick,
                  uint16_t buildingType) {
  pc::BuildingObj* building = TownInfo().GetBuildingObjAt(pos);
  // The building may have left the list between the request and the reply. In that case no slot is
  // started and nothing is logged.
  if (!building) return;
  const auto type = static_cast<BuildingType>(building->Type);
  // Type and next level are taken before the timer starts. An immediate upgrade from level 4 is
  // already at level 5 when StartHammerTimer returns, so reading the level afterwards would log 6.
  // The pointer itself may also be stale by then.
  const int nextLevel = building->Level + 1;
  hub->StartHammerTimer(hub->SetHammerInfo(buildingType, pos,
                                           TownBuildHammerWorkState::TBHWS_Upgrading, slot, endTick,
                                           building->UUID.value_or("")));
  RefreshWalletAndInventory(hub);
  hub->SendAttributionLog_Building(type, nextLevel);
}

}  // namespace

// A building with resources waiting hands them over before its upgrade stops production.
void HubTownHammer::CollectBeforeUpgrade(int32_t pos) {
  if (const pc::BuildingObj* building = TownInfo().GetBuildingObjAt(pos)) {
    const auto state = static_cast<BuildingState>(building->State);
    if (state == BuildingState::BuildingState_ResourceGatheringAble ||
        state == BuildingState::BuildingState_ProduceResourcehalf) {
      Self().ReqCollectResource(pos);
    }
  }
}

void HubTownHammer::ReqUpgradeBuilding(int32_t pos) {
  // Collecting must be requested before the upgrade, because it depends on a building state that
  // the start of the upgrade overwrites.
  CollectBeforeUpgrade(pos);
  pc::ReqUpgradeBuilding_data req;
  req.BuildingPos = pos;
  Send(req, [this, pos](const std::shared_ptr<pc::RspUpgradeBuilding_data>& rsp) {
    PlaySE("build_start");
    // The type may be 0 here: SetHammerInfo uses it only to add a missing building, and
    // StartUpgrade has already found this one in the list.
    StartUpgrade(&Self(), pos, rsp->HammerSlot, rsp->EndTick, 0);
  });
}

void HubTownHammer::ReqUpgradeBuildingWithGoldCoin(int32_t pos) {
  // Same order as in ReqUpgradeBuilding: collect first, then upgrade.
  CollectBeforeUpgrade(pos);
  pc::ReqUpgradeBuildingWithGoldCoin_data req;
  req.BuildingPos = pos;
  Send(req, [this, pos](const std::shared_ptr<pc::RspUpgradeBuildingWithGoldCoin_data>& rsp) {
    PlaySE("build_start");
    StartUpgrade(&Self(), pos, rsp->HammerSlot, rsp->EndTick, 0);
  });
}

void HubTownHammer::ReqUpgradeBuildingImmediately(int32_t pos) {
  pc::ReqUpgradeBuildingImmediately_data req;
  req.BuildingPos = pos;
  Send(req, [this, pos](const std::shared_ptr<pc::RspUpgradeBuildingImmediately_data>&) {
    // Looked up when the reply arrives, since the list may have changed since the request. If the
    // building is gone, the type falls back to 0 and StartUpgrade returns without doing anything.
    const pc::BuildingObj* building = TownInfo().GetBuildingObjAt(pos);
    StartUpgrade(&Self(), pos, FindUnUsedHammerSlot(), ServerTick(), building ? building->Type : 0);
  });
}

void HubTownHammer::ReqDemolishBuilding(int32_t pos) {
  pc::ReqDemolishBuilding_data req;
  req.BuildingPos = pos;
  Send(req, [this, pos](const std::shared_ptr<pc::RspDemolishBuilding_data>& rsp) {
    pc::BuildingObj* building = TownInfo().GetBuildingObjAt(pos);
    if (!building) return;
    Self().StopResourceProductionTimer(*building);
    // The building stays in the list during the demolition and keeps its level. It is removed only
    // in ProgressFinishHammerTimer, so a cancel can still bring it back.
    StartHammerTimer(SetHammerInfo(building->Type, pos, TownBuildHammerWorkState::TBHWS_Demolishing,
                                   rsp->HammerSlot, rsp->EndTick, building->UUID.value_or("")));
  });
}

// ---- Finish, speed-up and cancel -----------------------------------------------------------

void HubTownHammer::ReqFinishHammerTaskFree(const pc::HammerObj& hammer) {
  pc::ReqFinishHammerTaskFree_data req;
  req.HammerSlot = hammer.Slot;
  Send(req, [req](const std::shared_ptr<pc::RspFinishHammerTaskFree_data>&) {
    // The slot is not completed here. Moving its end to now lets its running countdown do so,
    // which keeps a single path for levels, popups and observers. A slot that is no longer listed
    // is ignored.
    if (pc::HammerObj* slot = ListedSlot(req.HammerSlot)) slot->EndTick = ServerTick();
  });
}

void HubTownHammer::ReqFinishHammerTask(const pc::HammerObj& hammer) {
  pc::ReqFinishHammerTask_data req;
  req.HammerSlot = hammer.Slot;
  Send(req, [this, req](const std::shared_ptr<pc::RspFinishHammerTask_data>&) {
    // As with the free finish, the countdown does the completion. This form costs something, so
    // the wallet is refreshed too.
    if (pc::HammerObj* slot = ListedSlot(req.HammerSlot)) slot->EndTick = ServerTick();
    Self().UpdateWalletInfo();
  });
}

void HubTownHammer::ReqAccelerateHammer(const pc::HammerObj& hammer, const pc::InvenItem& useItem) {
  pc::ReqAccelerateHammer_data req;
  req.HammerSlot = hammer.Slot;
  req.UseItem = std::make_shared<pc::InvenItem>(useItem);
  Send(req, [this, req](const std::shared_ptr<pc::RspAccelerateHammer_data>&) {
    auto* t = Town();
    const auto shorten = t ? t->AccelerationTimeShorten(req.UseItem->ItemType) : std::nullopt;
    pc::HammerObj* slot = ListedSlot(req.HammerSlot);
    // Leaves the item count and the end tick alone when the item has no shortening time or the
    // slot is not listed. A value in shorten also proves that t is not null.
    if (!shorten || !slot) return;
    // Seconds per item times the count are taken off the end: 3 items of 60 seconds move it 180
    // seconds earlier. If that puts the end in the past, the countdown completes the work.
    slot->EndTick = base::SaturatingSub(
        slot->EndTick, SecToNano(base::SaturatingMul(*shorten, req.UseItem->ItemCount)));
    Self().NotifyUsedBoostItem(base::SaturatingSub(slot->EndTick, ServerTick()));
    t->DecreaseItem(req.UseItem->ItemType, req.UseItem->ItemCount);
  });
}

void HubTownHammer::ReqCancelHammerTask(int32_t pos) {
  // Only a slot still working on the point: an idle slot keeps its last point.
  const pc::HammerObj* working = nullptr;
  for (const pc::HammerObj& h : Hammers()) {
    // States from TBHWS_Upgrading upwards mean work in progress; SetHammerInfo tests a slot the
    // same way. A new state must keep to this order.
    if (h.BuildingPos == pos && h.State >= U16(TownBuildHammerWorkState::TBHWS_Upgrading)) {
      working = &h;
      break;
    }
  }
  // Nothing is sent when no listed slot is working on this point. Work on a made-up slot is not
  // found here and so cannot be cancelled.
  if (!working) return;
  pc::ReqCancelHammerTask_data req;
  req.HammerSlot = working->Slot;
  Send(req, [this, req](const std::shared_ptr<pc::RspCancelHammerTask_data>&) {
    Self().UpdateWalletInfo();
    // The slot is looked up again by number, as the pointer used for the request may no longer be
    // valid.
    if (pc::HammerObj* slot = ListedSlot(req.HammerSlot)) CancelHammer(ListedHammer(*slot));
  });
}

void HubTownHammer::CancelHammer(const HammerPtr& hammer) {
  hammer->State = U16(TownBuildHammerWorkState::TBHWS_Idle);
  auto& buildings = Buildings();
  if (pc::BuildingObj* building = TownInfo().GetBuildingObjAt(hammer->BuildingPos)) {
    building->State = U16(BuildingState::BuildingState_None);
    // Level 0 means that the construction never finished, so the building is removed. An upgrade
    // from level 3 keeps the building at 3, since the level is raised only on completion.
    if (building->Level == 0) {
      // The pointer points into the list, so its distance from the start is the index to erase.
      // Neither it nor pointers to later elements may be used after this.
      buildings.erase(buildings.begin() + (building - buildings.data()));
    } else if (IsResourceBuilding(building->Type)) {
      if (pc::TownFarmInfo* farm = FarmAt(building->Pos)) {
        farm->State = 1;
        // Production starts afresh from now, so the time spent on the cancelled work does not
        // count as producing time.
        farm->BeginTick = ServerTick();
      }
      Self().StartResourceProductionTimer(*building);
    }
  }
  RemoveRequestedHelp(HelpTypeOfSlot(hammer->Slot));
  // Stopping the routine keeps the cancelled work from reaching its completion. The observers are
  // told after that, when the building list and the slot are already up to date.
  StopHammerTimer(*hammer);
  NotifyCancelHammerTimer(*hammer);
}

void HubTownHammer::SendAttributionLog_Building(BuildingType type, int level) {
  if (type != BuildingType::BT_Castle) return;
  // Only the castle is logged, with the level as part of the event name: level 7 gives
  // Level_achieved_7.
  Self().SendAttributionLog(base::Format("Level_achieved_{0}", level),
                            std::map<std::string, std::string>{});
}

// ---- Completion ----------------------------------------------------------------------------

void HubTownHammer::ProgressFinishHammerTimer(const HammerPtr& hammer) {
  pc::BuildingObj* found = TownInfo().GetBuildingObjAt(hammer->BuildingPos);
  ClearTutoTimerPauseTick();
  // The slot becomes idle before the observers and requests below run, and also when the building
  // is missing. SetHammerInfo relies on this so as not to complete the same work twice.
  hammer->State = U16(TownBuildHammerWorkState::TBHWS_Idle);
  // With no building there is nothing to complete. The entry is dropped so that the slot number is
  // free again, and the observers are not told.
  if (!found) {
    HammerTimerDic.erase(hammer->Slot);
    return;
  }
  // A copy for the observers: a demolition takes the building out of the list.
  pc::BuildingObj building = *found;
  bool demolish = false;
  // State and type are kept because the branches below change the state or erase the building.
  const auto state = static_cast<BuildingState>(found->State);
  const auto type = static_cast<BuildingType>(found->Type);
  if (state == BuildingState::BuildingState_Upgrading ||
      state == BuildingState::BuildingState_BuildingActivating ||
      state == BuildingState::BuildingState_GateDamagedUpgrade) {
    found->Level = static_cast<uint8_t>(found->Level + 1);
    found->State = U16(BuildingState::BuildingState_None);
    // Level and point are copied, so the steps after the type branches do not depend on found,
    // which may be stale once requests and observers have run.
    const int level = found->Level;
    const int32_t pos = found->Pos;
    if (type == BuildingType::BT_Castle) {
      pc::MyTownObj& myTown = MyTown();
      // WannabeNation 0 means that no change of nation is waiting. Otherwise the change takes
      // effect with the castle's level-up and is then cleared, so the next level-up does not
      // repeat it.
      if (myTown.WannabeNation != 0) {
        myTown.Nation = myTown.WannabeNation;
        myTown.WannabeNation = 0;
      }
      NotifyCastleLevelUp();
      Self().ReqGetPhaseQuestInfo();
      // Contents are unlocked by the level just reached, after the castle level-up has been
      // announced.
      ProcessContentUnLock(level);
    } else if (type == BuildingType::BT_Gate) {
      // The state was reset to none above. A gate whose wall is still damaged must go back to the
      // damaged state, or the upgrade would hide the damage.
      if (MyTown().WallDamage >= 1) found->State = U16(BuildingState::BuildingState_GateDamaged);
    } else if (type == BuildingType::BT_Ruins) {
      Self().NotifyChangeTownArtifactBuildingState();
    } else if (type == BuildingType::BT_WatchTower) {
      if (auto* t = Town()) t->StartCoroutineMarchFromWatchTower();
    } else if (type == BuildingType::BT_Hospital) {
      // A building has a single state field, and the upgrade overwrote what it said about
      // treatment. The state is rebuilt here from the treatment record. If no treatment is running
      // or done, it stays at none.
      const auto& treatment = TownInfo().MyTownTreatmentInfo_data;
      const uint16_t treat = treatment && treatment->Info ? treatment->Info->State : 0;
      using nDataTables::TownUnitTreatmentWorkState;
      if (treat == U16(TownUnitTreatmentWorkState::TUTWS_Treating)) {
        found->State = U16(BuildingState::BuildingState_TreatmentInjured);
      } else if (treat == U16(TownUnitTreatmentWorkState::TUTWS_TreatmentDone)) {
        found->State = U16(BuildingState::BuildingState_TreatmentInjuredDone);
      }
      Self().ReqGetRestingPlaceInfo();
    } else if (IsResourceBuilding(found->Type)) {
      pc::TownFarmInfo* farm = FarmAt(pos);
      // A newly built resource building has no farm record yet, so one is made at its first
      // completion. Later upgrades reuse the record.
      if (!farm) {
        pc::TownFarmInfo fresh;
        fresh.BuildingPos = pos;
        Farms().push_back(fresh);
        // The pointer is taken from the list after the push, because the list holds its own copy
        // and growing it may move the other records.
        farm = &Farms().back();
      }
      farm->State = 1;
      // Production begins at the completion, so the upgrade time yields nothing. The begin tick is
      // set before the production timer starts.
      farm->BeginTick = ServerTick();
      Self().StartResourceProductionTimer(*found);
    }
    if (auto* t = Town()) {
      t->OpenLinkingAdviceIfDue(type, level);
      t->ChattingShareLevel(type, level);
    }
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::BuildingAndUpgrade;
    notice.value = hammer->BuildingPos;
    OpenNotifyPopup(notice);
    // The copy made at the top still has the old level and state. It is refreshed so that the
    // mission check and the observers see the completed building, including any state set by the
    // type branches.
    if (pc::BuildingObj* now = TownInfo().GetBuildingObjAt(pos)) building = *now;
  } else if (state == BuildingState::BuildingState_Demolishing) {
    auto& buildings = Buildings();
    // All that is needed from the building is read before the erase, after which found no longer
    // refers to it.
    const bool resource = IsResourceBuilding(found->Type);
    const int32_t pos = found->Pos;
    buildings.erase(buildings.begin() + (found - buildings.data()));
    if (resource) {
      auto& farms = Farms();
      // The farm record goes with its building. Otherwise a later building on the same point would
      // find the old record through FarmAt().
      if (pc::TownFarmInfo* farm = FarmAt(pos)) farms.erase(farms.begin() + (farm - farms.data()));
    } else if (type == BuildingType::BT_Hospital) {
      Self().ReqGetRestingPlaceInfo();
    }
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::BuildingDemolish;
    // Here the notice carries the building's type, while the upgrade notice carries its point: the
    // demolished building can no longer be looked up by point.
    notice.value = static_cast<int64_t>(type);
    OpenNotifyPopup(notice);
    demolish = true;
  }
  auto* rules = core::services::Get<core::services::HubRules>();
  // Work that is over no longer needs help, so the slot's type is taken off the requested list.
  // This is done only when the rules service reports an alliance.
  if (rules && rules->CheckJoinAlliance()) RemoveRequestedHelp(HelpTypeOfSlot(hammer->Slot));
  CheckDailyMissionUpdate(building);
  Self().ResetPower();
  // After a demolition the building passed here is the copy taken before it left the list, so the
  // observers can still read its type, level and point.
  NotifyFinishHammerTimer(*hammer, building, demolish);
  // Dropping the entry frees a made-up number for FindUnUsedHammerSlot. It also tells
  // StartHammerTimer that the work ended in the first step, so it does not store a handle.
  HammerTimerDic.erase(hammer->Slot);
}

void HubTownHammer::NotifyCastleLevelUp() {
  Notify([](core::GameNotification& v) { v.OnGetVoucherCashPackageInfo(); });
  Notify([](core::GameNotification& v) { v.OnNotiCastleLevelUp(); });
}

void HubTownHammer::ProcessContentUnLock(int castleLevel) {
  auto* t = Town();
  if (!t) return;
  for (const auto& row : t->ContentOpens()) {
    // Rows must match the level exactly. A content that opens at castle level 10 is handled when
    // the castle reaches 10 and not again at 11.
    if (row.OpenCastleLevel != castleLevel) continue;
    ActionForContentUnLock(row.ContentTypeGroup);
    // Unlocking and announcing are separate: the action runs for each matching row, the popup only
    // for rows that ask for it.
    if (row.ContentTopNotiCondition == 1) OpenNotifyPopup(row.ContentTypeGroup);
  }
}

void HubTownHammer::ActionForContentUnLock(nDataTables::ContentTypeGroup group) {
  if (group == nDataTables::ContentTypeGroup::CTG_WorldConquest) Self().ReqGetLordConquestInfo();
}

void HubTownHammer::CheckDailyMissionUpdate(const pc::BuildingObj& building) {
  auto* t = Town();
  // The building is passed by value of its completed state: after an upgrade the level is the new
  // one, after a demolition the last one it had. The mission list is requested only if a daily
  // quest concerns that type and level.
  if (t && t->HasDailyQuestFor(static_cast<BuildingType>(building.Type), building.Level)) {
    Self().ReqDailyMissionList();
  }
}

// The form without arguments passes an empty delegate, for callers such as the hospital's
// completion that need no callback.
void HubTownSpirit::ReqGetRestingPlaceInfo() { ReqGetRestingPlaceInfo(core::voidDelegate{}); }

// ---- Observers -----------------------------------------------------------------------------

void HubTownHammer::NotifyStartHammerTimer(const pc::HammerObj& hammer) {
  Notify([&](core::GameNotification& v) { v.OnStartHammerTimer(hammer); });
}

void HubTownHammer::NotifyUpdateHammerTimer(const pc::HammerObj& hammer, int64_t last,
                                            int64_t total, int64_t remain, float progress) {
  NotifyHook(&core::GameNotification::OnUpdateHammerTimer, hammer, last, total, remain, progress);
}

void HubTownHammer::NotifyFreeBuildAbleHammerTimer(const pc::HammerObj& hammer) {
  Notify([&](core::GameNotification& v) { v.OnFreeBuildAbleHammerTimer(hammer); });
}

void HubTownHammer::NotifyFinishHammerTimer(const pc::HammerObj& hammer,
                                            const pc::BuildingObj& building, bool demolish) {
  Notify([&](core::GameNotification& v) { v.OnFinishHammerTimer(hammer, building, demolish); });
}

void HubTownHammer::NotifyCancelHammerTimer(const pc::HammerObj& hammer) {
  Notify([&](core::GameNotification& v) { v.OnCancelHammerTimer(hammer); });
}

// ---- The rented slot -----------------------------------------------------------------------

namespace {

// Returns the first slot of the rented type, or null if the list has none. The pointer leads into
// the stored list, so the reply handlers fetch it again.
pc::HammerObj* PeriodSlot() {
  for (pc::HammerObj& h : Hammers()) {
    if (h.Type == U16(nDataTables::BuildHammerType::BHT_Period)) return &h;
  }
  return nullptr;
}

}  // namespace

void HubTownHammer::StartPeriodHammerTimer(const HammerPtr& hammer) {
  // Other slot types are refused, since their ActiveEndTick does not stand for a rental. A null
  // hammer is ignored.
  if (!hammer || hammer->Type != U16(nDataTables::BuildHammerType::BHT_Period)) return;
  StartCoroutine(IEPeriodHammerTimer, PeriodHammerTimer(&Self(), hammer));
}

void HubTownHammer::StopPeriodHammerTimer(const HammerPtr&) {
  // There is a single handle for the rented slot's countdown, so the hammer passed in is not
  // needed to find it.
  StopCoroutineAfterNullCheck(IEPeriodHammerTimer);
}

engine::Routine HubTownHammer::PeriodHammerTimer(GameRoutine* self, HammerPtr hammer) {
  auto countdown = std::make_shared<Countdown>();
  // This is the end of the rental, separate from EndTick, the end of the work on the slot. The two
  // countdowns run independently, each with its own handle.
  countdown->endTick = [hammer] { return hammer->ActiveEndTick; };
  countdown->onStart = [self, hammer] { self->NotifyStartPeriodHammerTimer(*hammer); };
  countdown->onUpdate = [self, hammer](int64_t, int64_t, int64_t remain, float) {
    self->NotifyUpdatePeriodHammerTimer(*hammer, remain);
  };
  countdown->onFinish = [self, hammer](bool) {
    // Only the rental ends. The slot's work state and its work countdown are not touched here.
    // IsActive is cleared before power is reset and the observers are told.
    hammer->IsActive = false;
    self->ResetPower();
    self->NotifyFinishPeriodHammerTimer(*hammer);
  };
  return CountdownTimer(self, countdown);
}

void HubTownHammer::ReqExtendPeriodHammerByGoldCoin(int64_t itemCount) {
  const pc::HammerObj* slot = PeriodSlot();
  // Without a rented slot there is no slot number to send, so the call ends without a request.
  if (!slot) return;
  pc::ReqExtendPeriodHammerByGoldCoin_data req;
  req.HammerSlot = slot->Slot;
  req.UseItem = std::make_shared<pc::InvenItem>();
  req.UseItem->ItemType = U16(nDataTables::ItemType::IT_BuildHammer2Day);
  req.UseItem->ItemCount = itemCount;
  Send(req, [this](const std::shared_ptr<pc::RspExtendPeriodHammerByGoldCoin_data>& rsp) {
    pc::HammerObj* period = PeriodSlot();
    if (!period) return;
    // The server returns the new end of the rental, so the client does not add up item days
    // itself. It is stored before the countdown is started with it, and IsActive is set again in
    // case the rental had already run out.
    period->ActiveEndTick = rsp->ActiveEndTick;
    period->IsActive = true;
    // Gold coins were spent here, so the wallet is refreshed. The item form takes the items out of
    // the inventory instead.
    Self().UpdateWalletInfo();
    NotifyExtendPeriodHammer();
    StartPeriodHammerTimer(ListedHammer(*period));
    PlaySE("buy_goldhammer");
  });
}

void HubTownHammer::ReqExtendPeriodHammerByItem(uint16_t itemType, int64_t itemCount) {
  const pc::HammerObj* slot = PeriodSlot();
  if (!slot) return;
  pc::ReqExtendPeriodHammerByItem_data req;
  req.HammerSlot = slot->Slot;
  req.UseItem = std::make_shared<pc::InvenItem>();
  req.UseItem->ItemType = itemType;
  req.UseItem->ItemCount = itemCount;
  Send(req, [this, req](const std::shared_ptr<pc::RspExtendPeriodHammerByItem_data>& rsp) {
    // The items are used up once the server has accepted the request, so they are deducted before
    // the slot check and even if the slot is no longer listed.
    if (auto* t = Town()) t->DecreaseItem(req.UseItem->ItemType, req.UseItem->ItemCount);
    pc::HammerObj* period = PeriodSlot();
    if (!period) return;
    period->ActiveEndTick = rsp->ActiveEndTick;
    period->IsActive = true;
    NotifyExtendPeriodHammer();
    // The countdown gets a handle into the list, so clearing IsActive at its end changes the
    // stored slot itself.
    StartPeriodHammerTimer(ListedHammer(*period));
  });
}

void HubTownHammer::NotifyStartPeriodHammerTimer(const pc::HammerObj& hammer) {
  Notify([&](core::GameNotification& v) { v.OnStartPeriodHammerTimer(hammer); });
}

void HubTownHammer::NotifyUpdatePeriodHammerTimer(const pc::HammerObj& hammer, int64_t remain) {
  NotifyHook(&core::GameNotification::OnUpdatePeriodHammerTimer, hammer, remain);
}

void HubTownHammer::NotifyFinishPeriodHammerTimer(const pc::HammerObj& hammer) {
  Notify([&](core::GameNotification& v) { v.OnFinishPeriodHammerTimer(hammer); });
}

void HubTownHammer::NotifyExtendPeriodHammer() {
  Notify([](core::GameNotification& v) { v.OnExtendPeriodHammer(); });
}

}  // namespace routine
