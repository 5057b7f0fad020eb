#include "app/QuestHooks.h"

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "protocol/QuestEventRecords.h"
#include "routine/quest/HubQuest.h"
#include "rules/quest/QuestBoardRules.h"
#include "rules/quest/QuestRules.h"
#include "town/MyTownUI.h"
#include "town/TownNPC.h"
#include "ui/HudWidgets.h"
#include "ui/MainUI.h"

namespace app {

namespace {

// Every figure of the town with a great man, once each.
template <class F>
void ForEachNpc(F&& f) {
  town::MyTownUI* view = town::MyTownUI::Current();
  if (!view) return;
  for (const auto& handle : view->mytownNpcObjects) {
    engine::Object* o = handle.Get();
    if (!o) continue;
    if (auto* npc = o->GetComponent<town::TownNPCObject>(); npc && !npc->isNPC)
      if (f(*npc)) return;
  }
}

bool SetNpcPart(nDataTables::GreatManType type, int part, bool visible) {
  bool found = false;
  ForEachNpc([&](town::TownNPCObject& npc) {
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
    return false;
  });
}

std::vector<std::optional<uint16_t>> BoardProgress() {
  std::vector<std::optional<uint16_t>> out;
  for (const auto& e : core::GameData::QuestInfo->QuestBoardData)
    out.push_back(e.resData ? std::optional<uint16_t>(e.resData->Progress) : std::nullopt);
  return out;
}

}  // namespace

void InstallQuestHooks() {
  auto& rules = ui::MainUI::questRules;
  rules.recommendQuestName = &rules::GameUtils::GetRecommendQuestName;
  rules.currentRecommendQuestCnt = [] { return rules::GameUtils::GetCurrentRecommendQuestCnt(); };
  rules.questCumulativeRewardCnt = [] { return rules::GameUtils::GetQuestCumulativeRewardCnt(); };
  rules.questBoardClearAbleCount = [] { return rules::GameUtils::GetQuestBoardClearAbleCount(); };
  rules.timeQuestRewardReceivable = [] {
    return rules::GameUtils::CheckTimeQuestRewardReceivable();
  };
  ui::QuestNotification::questBoardProgress = &BoardProgress;
  auto& npc = routine::GetQuestBoardNpcHooks();
  npc.setPart = &SetNpcPart;
  npc.hideAll = &HideAllNpcParts;
}

void UninstallQuestHooks() {
  auto& rules = ui::MainUI::questRules;
  rules.recommendQuestName = nullptr;
  rules.currentRecommendQuestCnt = nullptr;
  rules.questCumulativeRewardCnt = nullptr;
  rules.questBoardClearAbleCount = nullptr;
  rules.timeQuestRewardReceivable = nullptr;
  ui::QuestNotification::questBoardProgress = nullptr;
  routine::GetQuestBoardNpcHooks() = {};
}

}  // namespace app
