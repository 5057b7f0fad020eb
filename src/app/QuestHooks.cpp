/*
 * Connects the quest rules, the quest hub and the town's figures to the static hooks that the HUD,
 * the quest popup and the hub call. The HUD asks for counts and board progress through these
 * hooks, and a tap on the hammer either claims the recommended quest or moves to its target. The
 * hub sets badges on the town's great men the same way. The hooks keep no state: each call looks
 * up the current town view, hub or game data anew, so they can stay installed while screens come
 * and go.
 */
#include "app/QuestHooks.h"

#include "content/quest/QuestScreens.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "field/QuestTargetMoves.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/quest/HubQuest.h"
#include "rules/quest/PhaseQuestRules.h"
#include "rules/quest/QuestBoardRules.h"
#include "rules/quest/QuestRules.h"
#include "tables/groups/QuestTable.h"
#include "town/MyTownUI.h"
#include "town/QuestNaviTown.h"
#include "town/TownNPC.h"
#include "ui/HudWidgets.h"
#include "ui/MainUI.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"

namespace app {

namespace {

// Every figure of the town with a great man, once each.
template <class F>
void ForEachNpc(F&& f) {
  // Without a town view no figure is visited, so SetNpcPart answers false and HideAllNpcParts does
  // nothing. `f` must not add or remove figures, since the view's own list is being walked.
  town::MyTownUI* view = town::MyTownUI::Current();
  if (!view) return;
  for (const auto& handle : view->mytownNpcObjects) {
    engine::Object* o = handle.Get();
    // A handle may have lost its object; such entries are skipped.
    if (!o) continue;
    // The figure's component sits on its model, below the handle's object.
    if (auto* npc = o->GetComponentInChildren<town::TownNPCObject>(true); npc && !npc->isNPC)
      if (f(*npc)) return;
  }
}

// Sets one badge on the first figure of the given great man and reports whether there was one.
// `part` is cast to the parts enum unchecked.
bool SetNpcPart(nDataTables::GreatManType type, int part, bool visible) {
  bool found = false;
  ForEachNpc([&](town::TownNPCObject& npc) {
    // False means keep looking; true below ends the walk.
    if (npc.greatManType != static_cast<int32_t>(type)) return false;
    npc.SetPartsVisible(static_cast<town::TownNPCPartsType>(part), visible);
    found = true;
    return true;
  });
  return found;
}

void HideAllNpcParts() {
  ForEachNpc([](town::TownNPCObject& npc) {
    for (auto part :
         {town::TownNPCPartsType::QuestBoardComplete, town::TownNPCPartsType::QuestBoardProgress,
          town::TownNPCPartsType::QuestBoardWait})
      npc.SetPartsVisible(part, false);
    // Returning false carries the walk on to the remaining figures.
    return false;
  });
}

// Gives one entry per board quest, in the board's order. An entry without reply data becomes
// nullopt, which keeps "no data yet" apart from a progress of 0: three quests might give 0,
// nullopt, 3.
std::vector<std::optional<uint16_t>> BoardProgress() {
  std::vector<std::optional<uint16_t>> out;
  for (const auto& e : core::GameData::QuestInfo->QuestBoardData)
    out.push_back(e.resData ? std::optional<uint16_t>(e.resData->Progress) : std::nullopt);
  return out;
}

// The hammer's idle tap goes on with the recommended quest; false when the chain is done.
bool MoveToNextRecommendQuest() {
  const auto& info = core::GameData::QuestInfo->RecommendQuestList_data;
  // The chain counts from 1: with nothing received yet the next quest is 1, and after a last
  // reward of 7 it is 8. If the table has no row 8, the chain is done.
  const int32_t next = info ? info->LastRewardIdx + 1 : 1;
  const auto* row = rules::GameUtils::FindRecommendQuest(next);
  if (!row) return false;
  // A goal already met is claimed instead of walked to.
  if (rules::GameUtils::GetCurrentRecommendQuestCnt() >= row->QuestPurposeCount) {
    // With a purpose count of 5, a current count of 5 or more claims here, while 4 moves to the
    // target.
    if (auto* quest = routine::Hub<routine::HubQuest>())
      quest->ReqGetRecommendQuestReward(row->QuestIDX);
  } else {
    rules::GameUtils::MoveToQuestTarget(*row);
  }
  // True says a next quest exists, even if no hub was there to take the claim.
  return true;
}

}  // namespace

void InstallQuestHooks() {
  // This local does not hide the namespace in `rules::GameUtils`: a name before `::` is looked up
  // among namespaces and types only.
  auto& rules = ui::MainUI::questRules;
  rules.recommendQuestName = &rules::GameUtils::GetRecommendQuestName;
  rules.currentRecommendQuestCnt = [] { return rules::GameUtils::GetCurrentRecommendQuestCnt(); };
  rules.recommendQuestRewardCnt = [] { return rules::GameUtils::GetRecommendQuestRewardCnt(); };
  rules.questCumulativeRewardCnt = [] { return rules::GameUtils::GetQuestCumulativeRewardCnt(); };
  rules.questBoardClearAbleCount = [] { return rules::GameUtils::GetQuestBoardClearAbleCount(); };
  rules.timeQuestRewardReceivable = [] {
    return rules::GameUtils::CheckTimeQuestRewardReceivable();
  };
  rules.progressingHeroQuest =
      [](bool isHeroQuest) -> const packet_client2continent::PhaseQuestGroupInfo* {
    return rules::GameUtils::GetProgressingHeroQuest(isHeroQuest);
  };
  ui::QuestNotification::questBoardProgress = &BoardProgress;
  // MoveToQuestTarget is overloaded, so a lambda picks the version that takes a table row; the
  // quest detail popup below gets the one with type, purpose and count.
  rules.moveToQuestTarget = [](const nDataTables::cQuest_Recommend& row) {
    rules::GameUtils::MoveToQuestTarget(row);
  };
  ui::MainUIHammer::goToNextRecommendQuest = &MoveToNextRecommendQuest;
  content::QuestBoardDetailPopup::moveToQuestTarget =
      [](nDataTables::UserActionType type, const std::string& purpose, int64_t count) {
        rules::GameUtils::MoveToQuestTarget(type, purpose, count);
      };
  auto& notices = ui::MainUI::noticeRules;
  notices.moveTownCamera = [](nDataTables::BuildingType type, bool pointer) {
    rules::GameUtils::MoveTownCamera(type, pointer);
  };
  notices.moveTownCameraTo = [](engine::Vec3 localPosition) {
    rules::GameUtils::MoveTownCamera(localPosition);
  };
  notices.wreckObjPoint = []() -> std::optional<engine::Vec3> {
    // The view is looked up on each call, so no pointer to a closed town is kept; without a town
    // there is no point to return.
    const town::MyTownUI* view = town::MyTownUI::Current();
    return view ? view->WreckObjPoint() : std::nullopt;
  };
  auto& npc = routine::GetQuestBoardNpcHooks();
  npc.setPart = &SetNpcPart;
  npc.hideAll = &HideAllNpcParts;
  ui::NotifyUI::completeQuestBoard = [](int32_t questIDX) {
    // The quest popup is opened on its board tab before the completion is requested. Without the
    // quest hub the tap does nothing.
    if (auto* quest = routine::Hub<routine::HubQuest>()) {
      quest->OpenUI_QuestInfoPopup_QuestBoardTab();
      quest->ReqTryCompleteQuestBoardQuest(questIDX);
    }
  };
}

void UninstallQuestHooks() {
  ui::NotifyUI::completeQuestBoard = nullptr;
  auto& rules = ui::MainUI::questRules;
  rules.recommendQuestName = nullptr;
  rules.currentRecommendQuestCnt = nullptr;
  rules.questCumulativeRewardCnt = nullptr;
  rules.questBoardClearAbleCount = nullptr;
  rules.timeQuestRewardReceivable = nullptr;
  rules.moveToQuestTarget = nullptr;
  rules.progressingHeroQuest = nullptr;
  ui::MainUIHammer::goToNextRecommendQuest = nullptr;
  content::QuestBoardDetailPopup::moveToQuestTarget = nullptr;
  ui::MainUI::noticeRules.moveTownCamera = nullptr;
  ui::MainUI::noticeRules.moveTownCameraTo = nullptr;
  ui::MainUI::noticeRules.wreckObjPoint = nullptr;
  ui::QuestNotification::questBoardProgress = nullptr;
  // Assigning an empty struct clears both badge hooks at once.
  routine::GetQuestBoardNpcHooks() = {};
}

}  // namespace app
