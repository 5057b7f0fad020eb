// The HUD's quest controls: the recommended-quest bar, the quest button's reward counter and
// the hero-quest icon.
#include <algorithm>

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/SceneUtils.h"
#include "rules/quest/PhaseQuestRules.h"
#include "tables/groups/PhaseQuestTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/readers/QuestReaders.h"
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/NotifyUI.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace ui {

namespace {

namespace pc = packet_client2continent;

using hud::Show;

// Keeps the quest part of the HUD in step with the server's quest data. The recommended quest is
// found by joining the last rewarded index with the quest table, and its progress decides both the
// bar's text and whether a tap travels to the target or claims the reward. The hero icon sums the
// hero chain and the nation chain. Where a questRules entry for progress, name or chain is set, it
// replaces the reading of core::GameData::QuestInfo.
const nDataTables::cQuest_Recommend* RecommendRow(const pc::RspGetRecommendQuestList_data* info) {
  if (!info) return nullptr;
  const auto table = datatables::QuestTable();
  for (const auto& row : table->Quest_Recommend) {
    // The current quest is the one right after the last rewarded: with LastRewardIdx 4, the row
    // with QuestIDX 5. When no row has that index the function returns null.
    if (row.QuestIDX == info->LastRewardIdx + 1) return &row;
  }
  return nullptr;
}

// The server's count for the recommended quest, 0 when it has none.
int64_t RecommendProgress(const nDataTables::cQuest_Recommend& row) {
  // A set rule is final: its answer is returned even when it is 0, and the holder's list isn't
  // consulted.
  if (MainUI::questRules.currentRecommendQuestCnt) {
    return MainUI::questRules.currentRecommendQuestCnt();
  }
  const auto& quest = core::GameData::QuestInfo;
  const auto* info = quest ? quest->RecommendQuestList_data.get() : nullptr;
  if (!info || !info->RecommandQuestList) return 0;
  for (const auto& q : *info->RecommandQuestList) {
    if (q.QuestID == row.QuestIDX) return q.CurrentCount;
  }
  return 0;
}

std::string RecommendName(const nDataTables::cQuest_Recommend& row) {
  if (MainUI::questRules.recommendQuestName) return MainUI::questRules.recommendQuestName(row);
  return LocalFormat("String_Name_RecommendQuest", row.QuestStringKey, row.QuestPurpose,
                     row.QuestPurposeCount);
}

// The holder's phase-quest group of the chain in progress, hero acts or nation chains.
const pc::PhaseQuestGroupInfo* ProgressingHeroQuest(bool isHeroQuest) {
  if (MainUI::questRules.progressingHeroQuest) {
    return MainUI::questRules.progressingHeroQuest(isHeroQuest);
  }
  const auto& quest = core::GameData::QuestInfo;
  const auto* info = quest ? quest->PhaseQuestInfo_data.get() : nullptr;
  if (!info || !info->QuestManList) return nullptr;
  const auto& groups = *info->QuestManList;
  // Finds the first group of a chain in the holder's list. The result points into that list, so it
  // is good only while the holder keeps this reply.
  auto groupOf = [&](nDataTables::PhaseQuestGroupType chain) -> const pc::PhaseQuestGroupInfo* {
    for (const auto& g : groups) {
      if (g.QuestType == static_cast<uint16_t>(chain)) return &g;
    }
    return nullptr;
  };
  // The table rules pick the chain from the grades the server has sent. A chain without a group
  // reports -1, which sets it apart from a group at grade 0.
  const auto chain = datatables::PhaseChainInProgress(*datatables::PhaseQuestTable(), !isHeroQuest,
                                                      [&](nDataTables::PhaseQuestGroupType c) {
                                                        const auto* g = groupOf(c);
                                                        return g ? g->Grade : -1;
                                                      });
  return chain ? groupOf(*chain) : nullptr;
}

}  // namespace

void MainUI::SetQuestBtn() {
  const auto& quest = core::GameData::QuestInfo;
  RecommendQuestInfo = quest ? quest->RecommendQuestList_data : nullptr;
  // The row and the reply are kept as members; SelectQuestActionBtn reuses the reply and looks the
  // row up again.
  quest_RecommendData = RecommendRow(RecommendQuestInfo.get());
  if (const auto* row = quest_RecommendData) {
    const int64_t progress = RecommendProgress(*row);
    // The shown count is capped at the goal, while done is judged on the real count. With a goal
    // of 10 and progress 13 the bar shows 10 of 10 with the complete mark.
    const int64_t shown = std::min(progress, row->QuestPurposeCount);
    const bool done = progress >= row->QuestPurposeCount;
    view->QuestPurposeLabel->SetText(LocalFormat("String_UI_MainUI", done ? 50003 : 50004,
                                                 RecommendName(*row), shown,
                                                 row->QuestPurposeCount));
    Show(&view->RecommendCompleteSprite->GetObject(), done);
  } else {
    // The quest line is finished.
    view->QuestPurposeLabel->SetText(LocalText("String_UI_MainUI", 10003));
    Show(&view->RecommendCompleteSprite->GetObject(), false);
  }
  SetQuestCompleteCount();
}

void MainUI::SetQuestCompleteCount() {
  const QuestRules& r = questRules;
  int n = r.recommendQuestRewardCnt ? r.recommendQuestRewardCnt() : 0;
  n += r.questCumulativeRewardCnt ? r.questCumulativeRewardCnt() : 0;
  n += r.questBoardClearAbleCount ? r.questBoardClearAbleCount() : 0;
  // Time quests add at most 1, however many are ready, because the rule answers yes or no. Counts
  // of 1, 2 and 0 with a ready time quest give 4.
  n += r.timeQuestRewardReceivable && r.timeQuestRewardReceivable() ? 1 : 0;
  Show(&view->QuestCompleteSprite->GetObject(), n > 0);
  view->QuestCompleteCountLabel->SetText(std::to_string(n));
}

void MainUI::SelectQuestActionBtn() {
  // A HUD built in the field has no bar refresh yet: read the holder's reply then.
  if (!RecommendQuestInfo && core::GameData::QuestInfo) {
    RecommendQuestInfo = core::GameData::QuestInfo->RecommendQuestList_data;
  }
  quest_RecommendData = RecommendRow(RecommendQuestInfo.get());
  const auto* row = quest_RecommendData;
  // No row means there is nothing to travel to or claim, so the tap answers with a notice.
  if (!row) {
    NotifyUI::OpenNotifyPopup(std::make_shared<NotifyObj>(LocalText("String_UI_Quest", 20006)));
    return;
  }
  // The same test as the bar's done mark, made on fresh progress: below the goal the tap leads to
  // the target, and from the goal on it asks the Hub for the reward.
  if (RecommendProgress(*row) < row->QuestPurposeCount) {
    if (questRules.moveToQuestTarget) questRules.moveToQuestTarget(*row);
    return;
  }
  if (auto* hub = core::services::Get<core::services::Hub>()) {
    hub->ReqGetRecommendQuestReward(row->QuestIDX);
  }
}

void MainUI::UpdateHeroQuestIcon() {
  if (UIManager::instance()->GetCurGameState() != GameState::MyTown) {
    Show(&view->objHeroQuestIcon->GetObject(), false);
    return;
  }
  const auto table = datatables::PhaseQuestTable();
  // The counts run over both chains. A hero chain with 2 of 5 cleared and a nation chain with 1 of
  // 3 show 3 and 8.
  int total = 0, cleared = 0, ready = 0;
  bool any = false;
  for (bool hero : {true, false}) {
    const pc::PhaseQuestGroupInfo* group = ProgressingHeroQuest(hero);
    if (!group) continue;
    any = true;
    cleared += rules::GameUtils::GetClearedHeroQuestCount(*group);
    if (!group->QuestList) continue;
    for (const pc::PhaseQuestInfo& q : *group->QuestList) {
      ++total;
      // A quest whose reward was taken stays in the total but can't be ready again.
      if (q.IsReward) continue;
      for (const auto& row : table->PhaseQuest_Quest) {
        // The goal comes from the quest's first table row. A quest without a row is never counted
        // as ready.
        if (row.QuestID != q.QuestID) continue;
        ready += q.Quantity >= row.PurposeCount ? 1 : 0;
        break;
      }
    }
  }
  Show(view->objHeroQuestNoti_recieveAble.Get(), ready >= 1);
  if (ready >= 1) view->lbHeroQuestNoti_recieveAble->SetText(std::to_string(ready));
  view->lbHeroQuestCount->SetText(LocalFormat("String_UI_MainUI", 10002, cleared, total));
  // The icon depends on a chain being in progress, not on the counts, so a chain with no quest
  // list still shows it.
  Show(&view->objHeroQuestIcon->GetObject(), any);
}

void MainUI::OnClickHeroQuestIcon() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenUI_HeroQuestPopup();
}

void MainUI::SelectQuestBtn() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenUI_QuestInfoPopup();
}

}  // namespace ui
