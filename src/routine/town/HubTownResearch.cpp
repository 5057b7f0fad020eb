// Town research: start (plain, gold coins, immediately), finish with gold coins, speed-up, cancel
// and collect; the research countdown; and the two operations other families share, the lord's
// power refresh and the speed-up item notice.
#include <string>

#include "base/NanoTicks.h"
#include "core/Debug.h"
#include "core/services/HubTutorial.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"

namespace routine {

using namespace town;
using nDataTables::BuildingState;
using nDataTables::TownTechResearchWorkState;

namespace {

// Fills in whatever part of the record is absent, so callers can read and write the result, Tech
// included, without null checks. A technology type of 0 stands for no research.
pc::TownTechResearchInfo& Research() {
  auto& data = TownInfo().MyTownTechResearchInfo_data;
  if (!data) data = std::make_shared<pc::RspMyTownTechResearchInfo_data>();
  if (!data->Info) data->Info = std::make_shared<pc::TownTechResearchInfo>();
  if (!data->Info->Tech) data->Info->Tech = std::make_shared<pc::TechnologyInfo>();
  return *data->Info;
}

// Creates the list on first use. Adding to it can move its elements, so pointers from LearnedOf
// must not be kept across an insertion.
std::vector<pc::TechnologyInfo>& Learned() {
  auto& data = TownInfo().MyLearnedTechnologies_data;
  if (!data) data = std::make_shared<pc::RspMyLearnedTechnologies_data>();
  if (!data->TechInfoList) data->TechInfoList.emplace();
  return *data->TechInfoList;
}

// Returns a pointer into the learned list so that the caller can raise the level in place, or null
// if the type has not been learned.
pc::TechnologyInfo* LearnedOf(uint16_t type) {
  for (pc::TechnologyInfo& tech : Learned()) {
    if (tech.TechnologyType == type) return &tech;
  }
  return nullptr;
}

pc::BuildingObj* Academy() {
  return TownInfo().GetBuildingObj(nDataTables::BuildingType::BT_Academy);
}

// The technology the next research of the type reaches: the row one level above the learned.
std::shared_ptr<pc::TechnologyInfo> NextTech(uint16_t type) {
  // A type not yet learned asks for level 1, and one learned at level 4 asks for level 5. Null
  // comes back when the table has no such row, for instance above the highest level, and callers
  // then leave the research record untouched.
  const pc::TechnologyInfo* learned = LearnedOf(type);
  const int level = (learned ? learned->Level : 0) + 1;
  auto* t = Town();
  const auto row = t ? t->GetTechnologyData(type, level) : std::nullopt;
  if (!row) return nullptr;
  auto tech = std::make_shared<pc::TechnologyInfo>();
  tech->TechnologyType = row->first;
  tech->Level = row->second;
  return tech;
}

void OpenTechnologyNotice(GameRoutine* hub, uint16_t type) {
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::Technology;
  notice.value = type;
  hub->OpenNotifyPopup(notice);
}

// With total 200 and remain 50 this gives 0.75. A research of zero length counts as complete,
// which also avoids dividing by zero.
float Progress(int64_t total, int64_t remain) {
  return total != 0 ? static_cast<float>(total - remain) / static_cast<float>(total) : 1.0f;
}

}  // namespace

// ---- Requests ------------------------------------------------------------------------------

void HubTownResearch::ReqResearchTownTech(uint16_t techType) {
  // The reply supplies only the end tick, so the technology type is carried to the handler by the
  // capture. ResearchTownTech then applies the start locally.
  pc::ReqResearchTownTech_data req;
  req.TechnologyType = techType;
  Send(req, [this, techType](const std::shared_ptr<pc::RspResearchTownTech_data>& rsp) {
    ResearchTownTech(techType, rsp->EndTick);
  });
}

// Differs from the plain start only in the request sent; the reply takes the same path through
// ResearchTownTech.
void HubTownResearch::ReqResearchTownTechWithGoldCoin(uint16_t techType) {
  pc::ReqResearchTownTechWithGoldCoin_data req;
  req.TechnologyType = techType;
  Send(req, [this, techType](const std::shared_ptr<pc::RspResearchTownTechWithGoldCoin_data>& rsp) {
    ResearchTownTech(techType, rsp->EndTick);
  });
}

void HubTownResearch::ReqResearchTownTechImmediately(uint16_t techType) {
  pc::ReqResearchTownTechImmediately_data req;
  req.TechnologyType = techType;
  // No countdown runs here. The record is written as already done, and the collect request then
  // moves it to the learned list. The record must be filled first, because RspCollectTownTechCB
  // takes the technology from it and not from its reply.
  Send(req, [this, techType](const std::shared_ptr<pc::RspResearchTownTechImmediately_data>&) {
    auto tech = NextTech(techType);
    if (!tech) return;
    pc::TownTechResearchInfo& research = Research();
    research.Tech = tech;
    research.State = U16(TownTechResearchWorkState::TTRWS_ResearchDone);
    // Equal ticks give the research zero length, so nothing remains to be counted.
    research.BeginTick = research.EndTick = ServerTick();
    OpenTechnologyNotice(&Self(), tech->TechnologyType);
    Self().UpdateWalletInfo();
    ReqCollectTownTech();
  });
}

void HubTownResearch::ReqFinishResearchTownTechInProgress() {
  Send(pc::ReqFinishResearchTownTechInProgress_data{},
       [this](const std::shared_ptr<pc::RspFinishResearchTownTechInProgress_data>&) {
         // The end is moved to now before finishing, so FinishResearchTech works out a remainder
         // of 0 and full progress. The countdown is stopped first, or it could reach its own end
         // and finish the research a second time.
         Research().EndTick = ServerTick();
         StopResearchTownTechTimer();
         FinishResearchTech(true);
         Self().UpdateWalletInfo();
         ReqCollectTownTech();
       });
}

void HubTownResearch::ReqCancelResearchTownTech() {
  Send(pc::ReqCancelResearchTownTech_data{},
       [this](const std::shared_ptr<pc::RspCancelResearchTownTech_data>&) {
         // The countdown stops before the states are reset, so that it cannot report progress on a
         // cancelled research.
         StopResearchTownTechTimer();
         Research().State = U16(TownTechResearchWorkState::TTRWS_Idle);
         pc::BuildingObj* academy = Academy();
         if (academy) academy->State = U16(BuildingState::BuildingState_None);
         // The alliance help request is withdrawn even when there is no academy; only the cancel
         // notice depends on the building.
         RemoveRequestedHelp(nDataTables::AllianceHelpType::ALHT_TownTech);
         if (academy) {
           const pc::BuildingObj shown = *academy;
           NotifyCancelResearchTownTechTimer(shown);
         }
         Self().UpdateWalletInfo();
       });
}

void HubTownResearch::ReqCollectTownTech() {
  Send(pc::ReqCollectTownTech_data{},
       [this](const std::shared_ptr<pc::RspCollectTownTech_data>& rsp) {
         RspCollectTownTechCB(rsp);
       });
}

// The reply's technology is not read: the research record says what was learned.
void HubTownResearch::RspCollectTownTechCB(const std::shared_ptr<pc::RspCollectTownTech_data>&) {
  pc::TownTechResearchInfo& research = Research();
  if (research.Tech->TechnologyType == 0) return;  // nothing was researched
  // A type already learned is raised in place, so it keeps a single entry: type 7 at level 2 with
  // a research to level 3 becomes level 3. A new type is appended, and the pointer is taken again
  // from the end of the list because the append may have moved it.
  pc::TechnologyInfo* learned = LearnedOf(research.Tech->TechnologyType);
  if (!learned) {
    Learned().emplace_back();
    learned = &Learned().back();
  }
  learned->TechnologyType = research.Tech->TechnologyType;
  learned->Level = research.Tech->Level;
  research.State = U16(TownTechResearchWorkState::TTRWS_Idle);
  pc::BuildingObj* academy = Academy();
  if (academy) academy->State = U16(BuildingState::BuildingState_None);
  // Power is recalculated once the learned list holds the new level, so the difference it reports
  // can include this research.
  ResetPower();
  // ResetPower opens a popup and notifies listeners, so the academy is looked up again instead of
  // trusting the earlier pointer.
  if (pc::BuildingObj* now = Academy()) {
    const pc::BuildingObj shown = *now;
    NotifyOnCollectedTownTech(shown);
  }
}

void HubTownResearch::ReqAccelerateTownTech(const pc::InvenItem& useItem) {
  pc::ReqAccelerateTownTech_data req;
  req.UseItem = std::make_shared<pc::InvenItem>(useItem);
  // The request is captured by value, since the handler needs the item type and count after this
  // function has returned.
  Send(req, [this, req](const std::shared_ptr<pc::RspAccelerateTownTech_data>&) {
    auto* t = Town();
    const auto shorten = t ? t->AccelerationTimeShorten(req.UseItem->ItemType) : std::nullopt;
    if (!shorten) return;
    pc::TownTechResearchInfo& research = Research();
    // The item's seconds are multiplied by the count: two items of 300 seconds bring the end 600
    // seconds forward. The countdown's endTick reads this same record, so it needs no restart to
    // see the new end.
    research.EndTick -= SecToNano(static_cast<double>(*shorten * req.UseItem->ItemCount));
    const int64_t remain = base::SaturatingSub(research.EndTick, ServerTick());
    // The value is passed on as it is, so listeners can receive zero or a negative number when the
    // item covers more than the time left.
    NotifyUsedBoostItem(remain);
    // Nothing is left to wait for, so the countdown is stopped and the finish is carried out here,
    // with its notice.
    if (remain < 1) {
      StopResearchTownTechTimer();
      FinishResearchTech(true);
    }
    t->DecreaseItem(req.UseItem->ItemType, req.UseItem->ItemCount);
  });
}

// ---- The research and its countdown ----------------------------------------------------------

void HubTownResearch::ResearchTownTech(uint16_t techType, int64_t endTick) {
  // Common end of the plain and the gold coin start. The record has to be complete before the
  // countdown starts, because the countdown reads its ticks from there. Without a next level
  // nothing changes and no countdown starts.
  auto tech = NextTech(techType);
  if (!tech) return;
  pc::TownTechResearchInfo& research = Research();
  research.Tech = tech;
  research.State = U16(TownTechResearchWorkState::TTRWS_Researching);
  research.BeginTick = ServerTick();
  research.EndTick = endTick;
  Self().UpdateWalletInfo();
  StartResearchTownTechTimer();
}

void HubTownResearch::StartResearchTownTechTimer() {
  StartCoroutine(IEResearchTownTechTimer, ResearchTownTechTimer(&Self()));
}

// Also called by the finish, cancel and speed-up paths before they change the outcome, so that
// only one of them closes the research.
void HubTownResearch::StopResearchTownTechTimer() {
  StopCoroutineAfterNullCheck(IEResearchTownTechTimer);
}

engine::Routine HubTownResearch::ResearchTownTechTimer(GameRoutine* self) {
  auto countdown = std::make_shared<Countdown>();
  // The ticks are read from the record at each call and not copied, so a speed-up that changes
  // EndTick reaches a running countdown.
  countdown->beginTick = [] { return Research().BeginTick; };
  countdown->endTick = [] { return Research().EndTick; };
  countdown->clampRemain = true;
  countdown->onStart = [self] {
    if (pc::BuildingObj* academy = Academy()) {
      // The academy is marked as researching here, so a countdown started from an existing record
      // restores the state too.
      academy->State = U16(BuildingState::BuildingState_Research);
      const pc::BuildingObj shown = *academy;
      self->NotifyStartResearchTownTechTimer(shown);
    }
  };
  countdown->onUpdate = [self](int64_t, int64_t, int64_t remain, float progress) {
    if (pc::BuildingObj* academy = Academy()) {
      const pc::BuildingObj shown = *academy;
      self->NotifyUpdateResearchTownTechTimer(shown, remain, progress);
    }
  };
  // A research over before its countdown began (after a login) finishes without a notice.
  countdown->onFinish = [self](bool seenRunning) { self->FinishResearchTech(seenRunning, true); };
  return CountdownTimer(self, countdown);
}

// Closes the research for both the countdown and the paths that cut it short. It leaves the
// technology in the record, marked as done; the learned list changes only when the collect reply
// arrives.
void HubTownResearch::FinishResearchTech(bool needNoti, bool shownLastUpdate) {
  pc::TownTechResearchInfo& research = Research();
  // A research record without its technology (a bare login reply) has nothing to announce.
  const uint16_t type = research.Tech ? research.Tech->TechnologyType : uint16_t{0};
  pc::BuildingObj* academy = Academy();
  // Past the end the remainder is held at 0, so a finish 3 seconds late reports full progress and
  // not more.
  int64_t remain = base::SaturatingSub(research.EndTick, ServerTick());
  if (remain < 1) remain = 0;
  const float progress =
      Progress(base::SaturatingSub(research.EndTick, research.BeginTick), remain);
  research.State = U16(TownTechResearchWorkState::TTRWS_ResearchDone);
  // Paths that stop the countdown early never showed its end, so listeners get one last update
  // before the finish notice.
  if (academy && !shownLastUpdate) {
    const pc::BuildingObj before = *academy;
    NotifyUpdateResearchTownTechTimer(before, remain, progress);
  }
  // Fetched again because the update above ran listeners, which may have changed the building
  // list.
  if ((academy = Academy())) {
    academy->State = U16(BuildingState::BuildingState_ResearchDone);
    const pc::BuildingObj shown = *academy;
    NotifyFinishResearchTownTechTimer(shown);
  }
  RemoveRequestedHelp(nDataTables::AllianceHelpType::ALHT_TownTech);
  if (needNoti && type != 0) {
    OpenTechnologyNotice(&Self(), type);
    PlaySE("research_complete");
  }
}

// ---- Power and speed-up notices ------------------------------------------------------------

void HubTownResearch::ResetPower() {
  // Stores the new total and reports the signed difference: 1000 to 1250 gives 250, and 1000 to
  // 940 gives -60. Without town data the old total is kept, so the difference is 0.
  auto& holder = TownInfo();
  const int64_t before = holder.TotalPower;
  auto* t = Town();
  const int64_t after = t ? t->CalcPower() : before;
  holder.TotalPower = after;
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  const auto group = t ? t->CurForcedTutorialGroup() : std::nullopt;
  using nDataTables::ForcedTutorialGroupType;
  // In these two tutorial groups the popup is left out, but the new total is already stored and
  // the listeners are still told below. The log text says that the power effect is not shown at
  // this stage.
  if (tutorial && tutorial->IsForcedTutoState() && group &&
      (*group == ForcedTutorialGroupType::FTGT_ViewTown ||
       *group == ForcedTutorialGroupType::FTGT_ViewField)) {
    core::Debug::Log("해당 강제 튜토리얼 스테이지에선 전투력 연출 ㄴㄴ ");
  } else {
    const int64_t change = after - before;
    if (change == 0) {
      core::Debug::Log("전투력 갱신 안 됨");
    } else {
      core::Debug::Log(std::string("전투력 갱신") + (change > 0 ? "_올라감 : " : "_내려감 : ") +
                       std::to_string(change));
    }
    // The notice carries the old total along with the change, so its receiver can work out the new
    // one.
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::Power;
    notice.value = change;
    notice.before = before;
    OpenNotifyPopup(notice);
  }
  NotifyUpdateLordPower();
}

void HubTownResearch::NotifyStartResearchTownTechTimer(const pc::BuildingObj& academy) {
  Notify([&](core::GameNotification& v) { v.OnStartResearchTownTechTimer(academy); });
}

void HubTownResearch::NotifyUpdateResearchTownTechTimer(const pc::BuildingObj& academy,
                                                        int64_t remain, float progress) {
  NotifyHook(&core::GameNotification::OnUpdateResearchTownTechTimer, academy, remain, progress);
}

void HubTownResearch::NotifyFinishResearchTownTechTimer(const pc::BuildingObj& academy) {
  Notify([&](core::GameNotification& v) { v.OnFinishResearchTownTechTimer(academy); });
}

void HubTownResearch::NotifyCancelResearchTownTechTimer(const pc::BuildingObj& academy) {
  Notify([&](core::GameNotification& v) { v.OnCancelResearchTownTechTimer(academy); });
}

void HubTownResearch::NotifyOnCollectedTownTech(const pc::BuildingObj& academy) {
  Notify([&](core::GameNotification& v) { v.OnCollectedTownTech(academy); });
}

void HubTownResearch::NotifyUsedBoostItem(int64_t remainTime) {
  Notify([remainTime](core::GameNotification& v) { v.OnUsedBoosItem(remainTime); });
}

}  // namespace routine
