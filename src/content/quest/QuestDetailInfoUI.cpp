/*
 * Fills one detail form for three kinds of quest and sends the matching reward claim. A SetData
 * overload stores its row and sets popupType, and InitUI draws text, progress and rewards from the
 * fields of that type. InitUI also decides whether the claim button is enabled, and
 * SelectGetRewardBtn relies on that state before it picks a hub request by the same popupType. The
 * counts are those taken at SetData; the form closes after a claim without waiting for the answer.
 */
#include "content/quest/QuestDetailInfoUI.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "engine/Engine.h"
#include "routine/HubAccess.h"
#include "routine/quest/HubQuest.h"
#include "rules/quest/QuestIcons.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "widgets/View.h"

namespace content {

namespace pc = packet_client2continent;
namespace nd = nDataTables;
namespace GU = rules::GameUtils;

namespace {

constexpr const char* kDetailSheet = "String_UI_Quest";

void QdShow(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

// The server's quest-completion record; a zero record before the list arrived.
pc::Achievement QuestCompleteRecord() {
  const auto& q = core::GameData::QuestInfo;
  if (q && q->AchievementList_data && q->AchievementList_data->AchievementList)
    for (const auto& a : *q->AchievementList_data->AchievementList)
      if (a.AchievementType == static_cast<uint16_t>(nd::AchievementQuestType::AQT_QuestComplete))
        return a;
  pc::Achievement none;
  // The type is filled in even without a server record, so code that reads it still names the
  // right achievement.
  none.AchievementType = static_cast<uint16_t>(nd::AchievementQuestType::AQT_QuestComplete);
  return none;
}

// Recommended quests are claimed strictly in index order: a LastRewardIdx of 4 makes 5 the next
// one. Before the data arrives, the first index is 1.
int32_t NextRecommendIdx() {
  const auto& q = core::GameData::QuestInfo;
  return q && q->RecommendQuestList_data ? q->RecommendQuestList_data->LastRewardIdx + 1 : 1;
}

}  // namespace

// Finds or builds cell n, adding only what the art lacks, so a repeated fill reuses its cells. A
// cell that SetRewards hid earlier is switched on again. The sprites and labels are in place
// before the CommonList is added.
ui::CommonList* MakeQuestRewardCell(engine::Object& grid, int n) {
  engine::Object* cell = widgets::FindOrCreatePath(grid, std::to_string(n));
  if (!cell) return nullptr;
  if (!cell->ActiveSelf()) cell->SetActive(true);
  for (const char* part : {"ItemIcon", "ItemBG"})
    if (auto* o = widgets::FindOrCreatePath(*cell, part);
        o && !o->GetComponent<widgets::UISprite>())
      o->AddComponent<widgets::UISprite>();
  for (const char* part : {"ItemName", "ItemCount"})
    if (auto* o = widgets::FindOrCreatePath(*cell, part); o && !o->GetComponent<widgets::UILabel>())
      o->AddComponent<widgets::UILabel>();
  auto* list = cell->GetComponent<ui::CommonList>();
  return list ? list : cell->AddComponent<ui::CommonList>();
}

void QuestDetailInfoUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<QuestDetailInfoUI>();
  widgets::EventDelegate::Set(GetRewardBtn->onClick, [weak] {
    if (auto* s = weak.Get()) s->SelectGetRewardBtn();
  });
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void QuestDetailInfoUI::SetData(const nd::cQuest_Normal& row, int64_t count) {
  // Has to be set before InitUI, which chooses the row to read by it. Rows left from an earlier
  // call of another type are then not drawn.
  popupType = QuestPopupType::Normal;
  quest_NormalData = row;
  curCount = count;
  InitUI();
}

void QuestDetailInfoUI::SetData(const nd::cQuest_Recommend& row, int64_t count) {
  popupType = QuestPopupType::Recommand;
  quest_RecommendData = row;
  curCount = count;
  InitUI();
}

void QuestDetailInfoUI::SetData(const nd::cQuest_Achievement& row) {
  popupType = QuestPopupType::Accumulate;
  quest_AchievementData = row;
  // The form serves the quest-completion reward whatever stage row it is given.
  achievement = QuestCompleteRecord();
  InitUI();
}

// Only the bar is clamped; the label shows the real count. A count of 12 for a purpose of 10 gives
// a full bar and the text 12/10.
void QuestDetailInfoUI::SetProgress(widgets::UIProgressBar* bar, widgets::UILabel* label,
                                    int64_t count, int64_t purpose) {
  // A purpose of 0 reads as reached: a full bar rather than a division by zero.
  const double ratio = purpose > 0 ? static_cast<double>(count) / purpose : 1.0;
  bar->SetValue(static_cast<float>(std::clamp(ratio, 0.0, 1.0)));
  label->SetText(std::to_string(count) + "/" + std::to_string(purpose));
}

// Lays out the item rewards first, then the quest points as one more cell. withPoints reads
// quest_NormalData, so it may be true only for the Normal type.
void QuestDetailInfoUI::SetRewards(int32_t rewardIdx, bool withPoints) {
  engine::Object* grid = GridObj.Get();
  int n = 0;
  for (const auto& item : datatables::RewardTable()->GetRewardItemList(
           nd::CommonRewardTypeGroup::CRTG_FixReward, rewardIdx))
    if (auto* cell = MakeQuestRewardCell(*grid, ++n)) cell->SetInfoForItem(item);
  if (withPoints && GU::FindNormalQuest(quest_NormalData.QuestIDX)) {
    const auto points = GU::GetQuestPointInfo(quest_NormalData.QuestIDX);
    // A quest worth no points gets no point cell.
    if (points.amount > 0)
      if (auto* cell = MakeQuestRewardCell(*grid, ++n))
        cell->SetInfoForPoint(points);
  }
  // Cells of an earlier fill beyond this one are hidden, not left showing.
  for (int i = n + 1;; ++i) {
    // Relies on cells being numbered without gaps and stops at the first missing number. After a
    // fill of 5, a fill of 3 hides cells 4 and 5 and ends at 6. The lookup must not create cells,
    // or the loop would never end.
    engine::Object* o = widgets::FindByPath(*grid, std::to_string(i));
    if (!o) break;
    QdShow(o, false);
  }
}

void QuestDetailInfoUI::InitUI() {
  const bool accumulate = popupType == QuestPopupType::Accumulate;
  QdShow(questObj.Get(), !accumulate);
  QdShow(accumQuestObj.Get(), accumulate);
  // Disabling the button blocks taps through its collider, so one must exist before SetIsEnabled
  // runs at the end.
  if (!GetRewardBtn->GetObject().GetComponent<widgets::BoxCollider>())
    GetRewardBtn->GetObject().AddComponent<widgets::BoxCollider>();
  GetRewardLabel->SetText(rules::LocalText(kDetailSheet, 30005));
  bool enabled = false;
  switch (popupType) {
    case QuestPopupType::Normal:
      QuestTypeLabel->SetText(rules::LocalText(kDetailSheet, 30010));
      questPurposeCount = quest_NormalData.QuestPurposeCount;
      explainLabel->SetText(GU::GetNormalQuestExplain(quest_NormalData));
      GU::SetQuestIcon(IconSprite.Get(), quest_NormalData);
      SetProgress(progressBar.Get(), progressLabel.Get(), curCount, questPurposeCount);
      enabled = curCount >= questPurposeCount;
      SetRewards(quest_NormalData.QuestRewardIDX, true);
      break;
    case QuestPopupType::Recommand:
      QuestTypeLabel->SetText(rules::LocalText(kDetailSheet, 30020));
      questPurposeCount = quest_RecommendData.QuestPurposeCount;
      explainLabel->SetText(GU::GetRecommendQuestExplain(quest_RecommendData));
      GU::SetQuestIcon(IconSprite.Get(), quest_RecommendData);
      SetProgress(progressBar.Get(), progressLabel.Get(), curCount, questPurposeCount);
      // Reaching the count is not enough here: with LastRewardIdx at 4, a finished quest 5 can be
      // claimed, while a finished quest 6 has to wait.
      enabled = curCount >= questPurposeCount && quest_RecommendData.QuestIDX == NextRecommendIdx();
      SetRewards(quest_RecommendData.QuestRewardIDX, false);
      break;
    case QuestPopupType::Accumulate: {
      QuestTypeLabel->SetText(rules::LocalText(kDetailSheet, 30021));
      const int64_t purpose = quest_AchievementData.AchievementPurposeCount;
      const int64_t count = achievement.AchievementCount;
      // A purpose of 50 with a count of 47 shows 3 remaining; from 50 upward the result is below 1
      // and the text for a reached goal is used.
      const int64_t remaining = purpose - count;
      accumExplainLabel->SetText(remaining < 1 ? rules::LocalText(kDetailSheet, 30003)
                                               : rules::LocalText(kDetailSheet, 30022, remaining));
      SetProgress(accumProgressBar.Get(), accumProgressLabel.Get(), count, purpose);
      enabled = count >= purpose;
      SetRewards(quest_AchievementData.FixRewardIDX, false);
      break;
    }
  }
  GetRewardBtn->SetIsEnabled(enabled);
}

void QuestDetailInfoUI::SelectGetRewardBtn() {
  // The accumulate form keeps no counts of its own: its disabled button is its guard.
  if (popupType != QuestPopupType::Accumulate && curCount < questPurposeCount) return;
  // Also stops a recommended quest that has reached its count but is not next in order, which the
  // count test above lets through.
  if (!GetRewardBtn->IsEnabled()) return;
  if (auto* hub = routine::Hub<routine::HubQuest>()) {
    switch (popupType) {
      case QuestPopupType::Recommand:
        hub->ReqGetRecommendQuestReward(quest_RecommendData.QuestIDX);
        break;
      case QuestPopupType::Accumulate:
        // Asks for the stage after the last one rewarded, taken from the completion record and not
        // from the row passed to SetData: a last index of 7 requests 8.
        hub->ReqGetAchievementReward(
            static_cast<nd::AchievementQuestType>(achievement.AchievementType),
            achievement.LastRewardAchievementIdx + 1);
        break;
      case QuestPopupType::Normal:
        hub->ReqGetNormalQuestReward(quest_NormalData.QuestIDX);
        break;
    }
  }
  // Runs even when no hub was found, so a tap that passes the guards closes the form in either
  // case.
  ui::UIManager::instance()->ClosePopup(ui::PopupType::QuestDetailInfo);
}

void QuestDetailInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::QuestDetailInfo);
}

}  // namespace content
