/*
 * Shows the stored achievement reply as a scrolling list and redraws it when fresh data is
 * announced. Awake connects the hook and the buttons, and Start then fills in the coin balance and
 * a first list from whatever reply is already held. ShowList sorts the entries and passes each one
 * to a cell's SetInfo, which finds the table row in progress and derives the texts, bar, stars and
 * rewards from it.
 */
#include "alliance/AllianceAchievementPopup.h"

#include "alliance/AllianceActivityKit.h"
#include "alliance/AllianceActivityRows.h"
#include "alliance/AllianceScreenKit.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/DataLoadCommands.h"
#include "routine/HubCore.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/FameGradeTable.h"
#include "tables/groups/RewardTable.h"

namespace alliance {

namespace {

// Returns a copy, empty when the table is not loaded, so callers can loop without a null check.
std::vector<nDataTables::cAlliance_Achievement> AchievementRows() {
  const auto t = datatables::FameGradeTable();
  return t ? t->Alliance_Achievement : std::vector<nDataTables::cAlliance_Achievement>{};
}

}  // namespace

void AllianceAchievementPopup::Awake() {
  PopupController::Awake();
  // The callback holds only a weak handle, so a hook that arrives after the popup is gone does
  // nothing.
  auto weak = WeakAs<AllianceAchievementPopup>();
  Observe(*this)->on = [weak](std::string_view hook) {
    // The observer sends every hook it overrides through this one callback, so the others have to
    // be filtered out by name.
    if (hook != "OnGetAllianceAchievementInfo") return;
    if (auto* s = weak.Get()) s->ShowList();
  };
  BindAt(this, "ShopButton", &AllianceAchievementPopup::OnShop);
  BindAt(this, "BackButton", &AllianceAchievementPopup::OnClickBackButton);
  BindAt(this, "CloseButton", &AllianceAchievementPopup::OnCloseAllPopup);
}

void AllianceAchievementPopup::Start() {
  PopupController::Start();
  Init();
}

void AllianceAchievementPopup::Init() {
  // The balance is written here and not in ShowList, so a redraw caused by the hook leaves it
  // alone.
  coinLabel->SetText(
      Grouped(rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_AllianceCoin)));
  ShowList();
}

void AllianceAchievementPopup::ShowList() {
  const auto& holder = core::GameData::MyAllianceInfo;
  // With no alliance or no reply yet the list is empty, and every row ends up hidden.
  const auto* reply = holder ? holder->achievementList.get() : nullptr;
  std::vector<packet_client2continent::AllianceAchievement> list =
      reply && reply->AchievemetnInfoList
          ? *reply->AchievemetnInfoList
          : std::vector<packet_client2continent::AllianceAchievement>{};
  activity::SortAchievements(list, AchievementRows());
  int count = 0;
  for (const auto& entry : list)
    RowAt<AllianceAchievementList>(*grid, count++, 160)->SetInfo(entry);
  // Rows are reused between fills, so those left from a longer list must be hidden.
  HideRowsFrom(*grid, count);
}

void AllianceAchievementPopup::OnShop() { OpenAllianceCoinShop(); }

void AllianceAchievementPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceAchievement);
}

void AllianceAchievementPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceAchievementList::SetInfo(const packet_client2continent::AllianceAchievement& entry) {
  // The step found below points into this vector, so it must stay alive until the end of the
  // method.
  const auto rows = AchievementRows();
  const activity::AchievementStep step =
      activity::CurrentAchievementStep(rows, entry.AchievementType, entry.AchievementCount);
  maxStep = step.maxStep;
  curStep = step.curStep;
  isMaxStep = step.isMaxStep;
  const auto kind = static_cast<nDataTables::AllianceAchievementType>(entry.AchievementType);
  nameLabel->SetText(rules::GameUtils::GetAllianceAchievementName(kind));
  Show(allClear.Get(), isMaxStep);
  if (!step.row) return;
  explainLabel->SetText(rules::GameUtils::GetAllianceAchievementExplain(kind, step.row->Step));
  progressLabel->SetText(rules::LocalText("String_UI_Alliance", 10067,
                                          Grouped(entry.AchievementCount),
                                          Grouped(step.row->PurposeCount)));
  // A count of 30 against a target of 120 gives 0.25. A target of 0 gives an empty bar instead of
  // a division by zero.
  progressBar->SetValue(step.row->PurposeCount != 0
                            ? static_cast<float>(static_cast<double>(entry.AchievementCount) /
                                                 static_cast<double>(step.row->PurposeCount))
                            : 0);
  // Both strips grow by whole stars: at 37.6 per star, 2 of 5 steps give widths of 75 and 188.
  activeStarSprite->SetDimensions(activity::StarWidth(widthPerOneStar, curStep), 36);
  backStarSprite->SetDimensions(activity::StarWidth(widthPerOneStar, maxStep), 36);
  int n = 0;
  if (const auto rewards = datatables::RewardTable())
    for (const auto& item : rewards->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, step.row->FixRewardIDX))
      ItemRow(*rewardGrid, n++)->SetInfoForItem(item);
  // Fame experience takes the row after the last item, since n carries on from the loop above.
  if (step.row->FameEXP > 0) {
    rules::QuestPointInfo point;
    point.recycleType = nDataTables::QuestRecycleType::QRT_AllianceWeek;
    point.amount = step.row->FameEXP;
    ItemRow(*rewardGrid, n++)->SetInfoForPoint(point);
  }
  HideRowsFrom(*rewardGrid, n);
}

void RegisterAllianceAchievementPopup() {
  ui::UIManager::RegisterPopupController<AllianceAchievementPopup>(
      ui::PopupType::AllianceAchievement);
}

}  // namespace alliance
