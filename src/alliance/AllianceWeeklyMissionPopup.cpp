/*
 * Fills the alliance's weekly mission screen and its two detail popups from the held quest list
 * reply and the quest table. Init is the single way to refresh the main screen: it gathers the
 * week's table rows, derives getedAll from them, restarts the reset countdown and then calls the
 * Build methods, which read those members. Claiming only sends a request; the screen changes when
 * an observed hook runs Init again. Taps on boxes and missions open the detail popups with
 * std::any arguments, a whole step row for one and a quest index for the other, which
 * SetQueuedArgs unpacks.
 */
#include "alliance/AllianceWeeklyMissionPopup.h"

#include <algorithm>

#include "alliance/AllianceActivityKit.h"
#include "alliance/AllianceActivityRows.h"
#include "alliance/AllianceScreenKit.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "field/QuestTargetMoves.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMission.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconWidgets.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RewardTable.h"
#include "widgets/Layout.h"

namespace alliance {

namespace {

using nDataTables::QuestRecycleType;
constexpr const char* kWeeklySheet = "String_UI_Alliance";

// Null while there is no MyAllianceInfo or it holds no quest list. The pointer is borrowed from
// that holder, so callers read it within one call and do not store it.
const packet_client2continent::RspGetQuestList_data* WeeklyQuestReply() {
  const auto& holder = core::GameData::MyAllianceInfo;
  return holder ? holder->GetQuestList.get() : nullptr;
}

// Returns a copy, empty when the reply or its claim list is absent, so callers can use its size
// without a null check.
std::vector<uint16_t> WeeklyClaimed() {
  const auto* list = WeeklyQuestReply();
  return list && list->PointRewardStep2RewardInfo ? *list->PointRewardStep2RewardInfo
                                                  : std::vector<uint16_t>{};
}

// Linear search by QuestIDX; null when the table or the row is absent. The result points into the
// table, so the callers keep the index and look the row up again when they need it.
const nDataTables::cQuest_Normal* WeeklyQuestRow(int questIdx) {
  const auto quests = datatables::QuestTable();
  if (!quests) return nullptr;
  for (const auto& r : quests->Quest_Normal)
    if (r.QuestIDX == questIdx) return &r;
  return nullptr;
}

// Accepts the null of a failed WeeklyQuestRow lookup; the sprite then keeps the picture it has.
void SetWeeklyQuestIcon(widgets::UISprite* sprite, const nDataTables::cQuest_Normal* row) {
  if (sprite && row) sprite->SetSpriteName(row->QuestIconDisplay);
}

}  // namespace

void AllianceWeeklyMissionPopup::Awake() {
  PopupController::Awake();
  // The callback holds a weak handle, so a hook that fires after the popup is gone finds null and
  // does nothing.
  auto weak = WeakAs<AllianceWeeklyMissionPopup>();
  Observe(*this)->on = [weak](std::string_view hook) {
    // The item hook belongs here because Init also prints the alliance coin count.
    if (hook != "OnGetAllianceWeeklyQuestList" && hook != "OnModifiedAllianceInfo" &&
        hook != "OnChangeInvenItem")
      return;
    if (auto* s = weak.Get()) s->Init();
  };
  Bind(this, &rewardButton->GetObject(), &AllianceWeeklyMissionPopup::OnReward);
  // Switched off once nothing is left to claim: a button made without a template needs its
  // collider for that, and the glow needs a picture to be seen.
  widgets::EnsureCollider(rewardButton.Get());
  if (recieveableEffect->SpriteName().empty()) recieveableEffect->SetSpriteName("effect_list_glow");
  Bind(this, storeButton.Get(), &AllianceWeeklyMissionPopup::OnStore);
  Bind(this, backButton.Get(), &AllianceWeeklyMissionPopup::OnClickBackButton);
  Bind(this, closeButton.Get(), &AllianceWeeklyMissionPopup::OnCloseAllPopup);
}

void AllianceWeeklyMissionPopup::Start() {
  PopupController::Start();
  Init();
}

// Runs at the start and again on each accepted hook, so it clears both lists first; without that
// every refresh would append the same rows again. The lists and getedAll must be ready before the
// Build calls, which read them instead of filtering the tables themselves.
void AllianceWeeklyMissionPopup::Init() {
  stepRewardList.clear();
  pointRewardList.clear();
  const auto* list = WeeklyQuestReply();
  const int group = list ? list->CurrentPointRewardGroupIdx : 0;
  if (const auto quests = datatables::QuestTable()) {
    // Step rewards are limited to the reply's current group, which is 0 without a reply. The point
    // rows below are chosen by recycle type alone.
    for (const auto& r : quests->Quest_StepReward)
      if (r.GroupIDX == group && r.QuestRecycleType == QuestRecycleType::QRT_AllianceWeek)
        stepRewardList.push_back(r);
    for (const auto& r : quests->Quest_PointRewardStep)
      if (r.QuestRecycleType == QuestRecycleType::QRT_AllianceWeek) pointRewardList.push_back(r);
  }
  // Compares counts, not step numbers: with 5 step rows, 5 claimed entries set the flag and 4 do
  // not.
  getedAll = WeeklyClaimed().size() == stepRewardList.size();
  // Countdown never returns by itself, so the earlier one is stopped before its handle is
  // overwritten.
  timer.Stop();
  timer = StartRoutine(Countdown(this));
  curMissionPointLabel->SetText(
      rules::LocalText(kWeeklySheet, 134, Grouped(list ? list->AllinaceQuestPoint : 0)));
  allianceCoinLabel->SetText(
      Grouped(rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_AllianceCoin)));
  // One result drives both the button and its glow, so the two change together.
  const bool claimable = rules::GameUtils::CheckExistGetableAllianceMissionReward();
  rewardButton->SetIsEnabled(claimable);
  Show(&recieveableEffect->GetObject(), claimable);
  BuildBoxes();
  BuildReward();
  BuildMissions();
}

// Runs until its handle is stopped. The label is written before the wait, so the first text does
// not have to sit out a full second.
engine::Routine AllianceWeeklyMissionPopup::Countdown(AllianceWeeklyMissionPopup* self) {
  for (;;) {
    self->ShowRemain();
    co_await engine::WaitSeconds{1};
  }
}

void AllianceWeeklyMissionPopup::ShowRemain() {
  namespace GU = rules::GameUtils;
  const int64_t left = GU::GetResetRemainSec(
      nDataTables::RepeatWorkType::RWT_AllianceContributionWeeklyRankRenewal, ServerNow());
  // A value that IsNeverDue accepts gets a fixed text; any other is formatted against the length
  // of a week and placed into text 33.
  remainTimeLabel->SetText(
      GU::IsNeverDue(left)
          ? GU::GetNeverDueText()
          : rules::LocalText(kWeeklySheet, 33, GU::GetResetCountdownText(left, GU::kWeekSec)));
}

// Lays out one box per point row, sizes the bar to the number of boxes and sets its fill from the
// collected steps. Without a reply both scores count as 0 and nothing as claimed.
void AllianceWeeklyMissionPopup::BuildBoxes() {
  const auto* list = WeeklyQuestReply();
  const int64_t allyPts = list ? list->AllinaceQuestPoint : 0;
  const int64_t lordPts = list ? list->LordQuestPoint : 0;
  const auto claimed = WeeklyClaimed();
  const int n = static_cast<int>(pointRewardList.size());
  // The direction factor gives the distance between boxes its sign: at a width of 150 the box with
  // index 2 sits at x = 300 for a factor of 1 and at -300 for -1.
  const int cell = boxWidth * rules::GameUtils::GetArabUIDirectionValue();
  EnsureBar(progressBar.Get());
  if (auto* bar = progressBar.Get()) {
    // The back is n units wider than the boxes together and the front n units narrower: 5 boxes of
    // 150 give 755 and 745.
    if (bar->backgroundWidget) bar->backgroundWidget->SetDimensions(boxWidth * n + n, 20);
    if (bar->foregroundWidget) bar->foregroundWidget->SetDimensions(boxWidth * n - n, 20);
  }
  std::vector<activity::PointStep> steps;
  for (int i = 0; i < n; ++i) {
    const auto& row = pointRewardList[i];
    // A step has two thresholds, one for the alliance's points and one for the lord's. The box
    // state is worked out from both scores, while the text on the box shows the alliance threshold
    // alone.
    const activity::PointStep step{static_cast<int>(row.PointRewardStepType), row.NeedAlliancePoint,
                                   row.NeedQuestPoint};
    steps.push_back(step);
    auto* box = RowAt<RewardBoxIcon>(*boxGrid, i, 0);
    box->GetObject().SetLocalPosition(engine::Vec3{static_cast<float>(cell * i), 0, 0});
    box->SetInfo(activity::WeeklyBoxState(step, claimed, allyPts, lordPts),
                 Grouped(row.NeedAlliancePoint));
    // Copied out for the tap callback because Init clears pointRewardList, which would leave a
    // captured row reference dangling.
    const auto recycle = row.QuestRecycleType;
    const auto stepType = row.PointRewardStepType;
    box->onTap = [recycle, stepType] {
      const auto quests = datatables::QuestTable();
      if (!quests) return;
      for (const auto& r : quests->Quest_StepReward)
        if (r.QuestRecycleType == recycle && r.PointRewardStepType == stepType) {
          // The row travels by value as cQuest_StepReward, the exact type that the reward popup
          // casts back to.
          OpenWithArgs(ui::PopupType::AllianceWeeklyMissionReward, {std::any(r)});
          return;
        }
    };
  }
  // Hides the boxes that an earlier, longer list may have left behind; with n = 0 this starts at
  // the first one.
  HideRowsFrom(*boxGrid, n);
  const float value = activity::WeeklyBarValue(steps, static_cast<int>(stepRewardList.size()),
                                               allyPts, acculateValue);
  progressBar->SetValue(value);
  KeepBarEndInView(n, value);
}

// Scrolls the boxes left when the filled end of the bar lies too far right. It needs the bar's new
// value, so BuildBoxes calls it last.
void AllianceWeeklyMissionPopup::KeepBarEndInView(int n, float value) {
  // Only a template's scroll view moves; the synthesized screen has none.
  engine::Object& boxes = *boxGrid->Parent();
  auto* scroll = boxes.GetComponent<widgets::UIScrollView>();
  engine::Object* parent = boxes.Parent();
  auto* fg = progressBar->foregroundWidget;
  if (!scroll || !parent || !fg) return;
  // Both bounds are measured relative to the same parent, so their x values can be subtracted.
  const widgets::Bounds f = widgets::CalculateRelativeWidgetBounds(*parent, fg->GetObject());
  const widgets::Bounds p = widgets::CalculateRelativeWidgetBounds(*parent, *parent);
  // The last term takes the unfilled part off the bar's right edge. With n = 5, boxWidth 150 and
  // value 0.4 it is 755 * 0.6 = 453. Adding moveWidth asks for 100 units of room beyond the filled
  // end.
  const float shift = f.Max().x - p.Max().x + static_cast<float>(moveWidth) -
                      static_cast<float>(n + boxWidth * n) * (1 - value);
  // Zero or less means that the filled end already has its room, so the scroll position is left
  // alone.
  if (shift > 0) scroll->MoveRelative(engine::Vec3{-shift, 0, 0});
}

// Shows the title, the lord's progress and the rewards of a single step. All three follow the one
// number in shown, so they cannot describe different steps.
void AllianceWeeklyMissionPopup::BuildReward() {
  Show(getedAllIcon.Get(), getedAll);
  const auto* list = WeeklyQuestReply();
  const int64_t lordPts = list ? list->LordQuestPoint : 0;
  std::vector<int> rewardSteps;
  for (const auto& r : stepRewardList)
    rewardSteps.push_back(static_cast<int>(r.PointRewardStepType));
  const int shown = activity::WeeklyShownStep(WeeklyClaimed(), rewardSteps);
  curMissionRewardLabel->SetText(rules::LocalText(kWeeklySheet, 135, shown));
  // Stays 0 when no point row has the shown step; a lord with 0 points then already counts as
  // having enough.
  int64_t need = 0;
  for (const auto& r : pointRewardList)
    if (static_cast<int>(r.PointRewardStepType) == shown) need = r.NeedQuestPoint;
  std::string mine = Grouped(lordPts);
  // Points short of the need pass through text 87 before they enter the full sentence: 300 of 500
  // does, 500 of 500 does not.
  if (lordPts < need) mine = rules::LocalText(kWeeklySheet, 87, mine);
  contributionLabel->SetText(rules::LocalText(kWeeklySheet, 10067, mine, Grouped(need)));
  // If no step row matches, the count remains 0 and the hide call below clears the whole grid.
  int count = 0;
  for (const auto& r : stepRewardList) {
    if (static_cast<int>(r.PointRewardStepType) != shown) continue;
    count = FillStepRewards(*rewardGrid, r, getedAll);
    break;
  }
  HideRowsFrom(*rewardGrid, count);
  if (engine::Object* holder = rewardGrid->Parent())
    if (auto* scroll = holder->GetComponent<widgets::UIScrollView>()) {
      const int few = rules::GameUtils::GetConstIntValue(
          nDataTables::ConstValueType::CVT_AllianceWeeklyRewardSortStandard);
      // A short list is brought back to x = 0 by moving it by minus its offset, so an offset of
      // -40 is answered with +40. From few items upward the scroll view's own reset is used.
      if (count < few)
        scroll->MoveRelative(engine::Vec3{-holder->LocalPosition().x, 0, 0});
      else
        scroll->ResetPosition();
    }
}

// Fills one row per opened quest, in the order of the reply. Without a reply or a quest list the
// count stays 0 and no row is left showing.
void AllianceWeeklyMissionPopup::BuildMissions() {
  const auto* list = WeeklyQuestReply();
  int count = 0;
  if (list && list->OpenedQuestList)
    for (const auto& q : *list->OpenedQuestList)
      RowAt<AllianceWeeklyMissionList>(*missionGrid, count++, 90)->SetInfo(q);
  HideRowsFrom(*missionGrid, count);
}

// The next step is the number of claims plus one, which relies on steps being numbered from 1 and
// claimed without gaps: after 3 claims it asks for step 4. Points are not compared here; Init
// enables the button by its own check.
void AllianceWeeklyMissionPopup::OnReward() {
  const int next = static_cast<int>(WeeklyClaimed().size()) + 1;
  for (const auto& row : pointRewardList)
    if (static_cast<int>(row.PointRewardStepType) == next) {
      if (auto* hub = routine::Hub<routine::HubAllianceMission>())
        hub->ReqTakeAllianceWeeklyQuestPointReward(
            row.QuestRecycleType, static_cast<nDataTables::PointRewardStepType>(next));
      // Leaves even when there was no hub to send with, so the toast below appears only when no
      // row has the next step, as after the last claim.
      return;
    }
  Toast(rules::LocalText(kWeeklySheet, 159));
}

void AllianceWeeklyMissionPopup::OnStore() { OpenAllianceCoinShop(); }

void AllianceWeeklyMissionPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceWeeklyMission);
}

void AllianceWeeklyMissionPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceWeeklyMissionList::Awake() {
  View::Awake();
  Bind(this, &contentButton->GetObject(), &AllianceWeeklyMissionList::OnContent);
}

// Keeps the index for OnContent and fills the row from the quest table. An unknown quest gets an
// empty name, which also wipes the text of a reused row.
void AllianceWeeklyMissionList::SetInfo(const packet_client2continent::Quest& quest) {
  questIdx = quest.QuestID;
  const auto* row = WeeklyQuestRow(questIdx);
  label->SetText(row ? rules::LocalText("String_Name_DailyQuest", row->DailyQuestNameStringKey)
                     : std::string());
  // Looked up by index and not through row, so the points are written even when the name lookup
  // failed.
  addedPointLabel->SetText(
      rules::LocalText(kWeeklySheet, 174, rules::GameUtils::GetQuestPointInfo(questIdx).amount));
  SetWeeklyQuestIcon(sprite.Get(), row);
}

void AllianceWeeklyMissionList::OnContent() {
  // The std::any holds a plain int, and the info popup's cast must name that same type to find it.
  OpenWithArgs(ui::PopupType::AllianceWeeklyMissionInfo, {std::any(questIdx)});
}

void AllianceWeeklyMissionInfoPopup::Awake() {
  PopupController::Awake();
  Bind(this, backButton.Get(), &AllianceWeeklyMissionInfoPopup::OnClickBackButton);
  Bind(this, moveButton.Get(), &AllianceWeeklyMissionInfoPopup::OnMove);
}

// The pointer form of any_cast gives null on a wrong type instead of throwing, so empty or foreign
// arguments leave the popup as it was.
void AllianceWeeklyMissionInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const int* idx = args.empty() ? nullptr : std::any_cast<int>(&args[0])) SetInfo(*idx);
}

void AllianceWeeklyMissionInfoPopup::SetInfo(int idx) {
  // Stored before the lookup because OnMove searches for the row again with it.
  questIdx = idx;
  const auto* row = WeeklyQuestRow(idx);
  if (!row) return;
  SetWeeklyQuestIcon(iconSprite.Get(), row);
  titleLabel->SetText(rules::GameUtils::GetDailyMissionName(*row));
  explainLabel->SetText(rules::GameUtils::GetDailyMissionExplain(*row));
  gainPointLabel->SetText(rules::GameUtils::GetDailyMissionGetPointExplain(*row));
}

void AllianceWeeklyMissionInfoPopup::OnMove() {
  if (const auto* row = WeeklyQuestRow(questIdx)) rules::GameUtils::MoveToQuestTarget(*row);
}

void AllianceWeeklyMissionInfoPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance())
    ui->ClosePopup(ui::PopupType::AllianceWeeklyMissionInfo);
}

void AllianceWeeklyMissionRewardPopup::Awake() {
  PopupController::Awake();
  Bind(this, backButton.Get(), &AllianceWeeklyMissionRewardPopup::OnClickBackButton);
}

// Takes only a first argument that holds a cQuest_StepReward, as passed by a tap on a box;
// anything else is ignored.
void AllianceWeeklyMissionRewardPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* step =
          args.empty() ? nullptr : std::any_cast<nDataTables::cQuest_StepReward>(&args[0]))
    SetInfo(*step);
}

// Turns one step into a flat display list: the fixed rewards from the table first, then holy water
// and fame experience if their amounts are above 0. Two fixed items with 50 holy water and no fame
// give three entries. The list is cleared first, so a second call replaces the earlier step.
void AllianceWeeklyMissionRewardPopup::SetInfo(const nDataTables::cQuest_StepReward& step) {
  displayList.clear();
  if (const auto rewards = datatables::RewardTable())
    for (const auto& item : rewards->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, step.FixRewardIDX)) {
      const auto* display = rules::GameUtils::GetItem_Display(nDataTables::ItemType(item.ItemType));
      // An item without display data still gets its entry and count, with an empty sprite name and
      // grade 0.
      displayList.push_back(
          {display ? display->ItemIconName : std::string(),
           rules::GameUtils::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Item), item.ItemCount,
           display ? static_cast<int>(display->ItemIconGrade) : 0});
    }
  if (step.HolyWaterAddionalReward > 0)
    displayList.push_back({rules::GameUtils::GetHolyWaterSpriteName(),
                           rules::GameUtils::GetHolyWaterAtlas(), step.HolyWaterAddionalReward, 0});
  if (step.AllianceFameExpReward > 0)
    displayList.push_back({rules::GameUtils::GetFameExpSpriteName(),
                           rules::GameUtils::GetFameExpAtlas(), step.AllianceFameExpReward, 0});
  titleLabel->SetText(
      rules::LocalText(kWeeklySheet, 135, static_cast<int>(step.PointRewardStepType)));
  SetReward();
}

// Draws displayList from row 0 on; after the loop i is the number of rows used, so hiding starts
// right behind the last one.
void AllianceWeeklyMissionRewardPopup::SetReward() {
  int i = 0;
  for (const auto& d : displayList) {
    SetPlainRewardRow(*grid, i++, d.atlas, d.spriteName, d.count, d.grade);
  }
  HideRowsFrom(*grid, i);
}

void AllianceWeeklyMissionRewardPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance())
    ui->ClosePopup(ui::PopupType::AllianceWeeklyMissionReward);
}

// Ties the three popup types to their classes. It has to run before any of these popups is opened
// by type.
void RegisterAllianceWeeklyMissionPopups() {
  using ui::UIManager;
  UIManager::RegisterPopupController<AllianceWeeklyMissionPopup>(
      ui::PopupType::AllianceWeeklyMission);
  UIManager::RegisterPopupController<AllianceWeeklyMissionInfoPopup>(
      ui::PopupType::AllianceWeeklyMissionInfo);
  UIManager::RegisterPopupController<AllianceWeeklyMissionRewardPopup>(
      ui::PopupType::AllianceWeeklyMissionReward);
}

}  // namespace alliance
