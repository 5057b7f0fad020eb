/*
 * Shows the daily missions as a panel with a mission list and a row of point boxes, plus one popup
 * for a mission's detail and one for a box's rewards. The panel joins the quest tables with the
 * daily list in game data and with a local record of what the player has already seen, so that new
 * clears and points are played as a count-up. Notices about the daily list make the panel drop its
 * cells and build them again from that shared data. A claim from the reward popup goes out through
 * the hub, and the panel follows when the notice arrives.
 */
#include "content/quest/DailyMissionScreens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/QuestEventHolders.h"
#include "core/services/Transport.h"
#include "field/QuestTargetMoves.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/quest/HubQuest.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/LocalSave.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/quest/QuestIcons.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/BuildingRules.h"
#include "tables/groups/RewardTable.h"
#include "tables/readers/QuestReaders.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/Tween.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using GU::DailyMissionRewardBoxState;
using nDataTables::LocalSaveKey;
using nDataTables::QuestRecycleType;
using ui::PopupType;

namespace {

constexpr const char* kQuestSheet = "String_UI_Quest";
// The hold is timed from the start of the count, not from its end: 2 seconds in all leave about 1
// second on the final figure.
constexpr float kCountUpSeconds = 1.f;
constexpr float kCountUpHoldSeconds = 2.f;

// Null until quest info and its daily list exist, so callers check it. They fetch it anew on each
// use instead of keeping the pointer, since the list belongs to game data.
const pc::RspGetQuestList_data* DailyList() {
  const auto& quests = core::GameData::QuestInfo;
  return quests ? quests->DailyMissionList_data.get() : nullptr;
}

// Falls back to 0 without a transport service, and reset times worked out from it then start from
// 0 as well.
int64_t ServerNow() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTime() : 0;
}

int64_t NextDailyReset(int64_t after) {
  return GU::GetNextResetDateTime(nDataTables::RepeatWorkType::RWT_DailyQuestReset, after)
      .ToServerTicks();
}

// Null parts are ignored, and SetActive is called only on a real change, which matters as boxes
// are updated on every frame of the count-up.
void ShowDailyPart(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

void OnDailyTap(widgets::UIButton* b, std::function<void()> f) {
  if (b) widgets::EventDelegate::Set(b->onClick, std::move(f));
}

// A table value of 0 means the mission is done once. This also keeps the division in
// SetRepeatProgress away from a zero total.
int32_t TotalRepeats(const nDataTables::cQuest_Normal& row) {
  return row.QuestRepeatCount == 0 ? 1 : row.QuestRepeatCount;
}

// Repetitions done today; a mission absent from the open list has none.
int32_t RepeatsDone(int32_t questID) {
  // The 0 is also the answer for a cleared mission, which has left the open list, so
  // DailyMissionInfoIcon::SetData doesn't ask here for those.
  const auto* daily = DailyList();
  if (!daily || !daily->OpenedQuestList) return 0;
  for (const auto& q : *daily->OpenedQuestList)
    if (q.QuestID == questID) return q.RepeatCount;
  return 0;
}

// Expects a total other than 0, as TotalRepeats gives for a table value of 0. With 3 of 5 done the
// bar stands at 0.6 and the label reads 3/5.
void SetRepeatProgress(widgets::UIProgressBar* bar, widgets::UILabel* label, int32_t cleared,
                       int32_t total) {
  if (bar) bar->SetValue(static_cast<float>(cleared) / static_cast<float>(total));
  if (label) label->SetText(base::Format("{0}/{1}", cleared, total));
}

// Shows the points for all repetitions together: 10 points a time with 3 repetitions gives 30.
std::string PointText(const nDataTables::cQuest_Normal& row, int32_t total) {
  return rules::LocalText(kQuestSheet, 30008, row.QuestRewardPoint * total);
}

// The points a daily step asks for. A step with no daily row in the table yields 0, so its box is
// drawn with a need of 0.
int32_t NeedOf(nDataTables::PointRewardStepType step) {
  for (const auto& r : datatables::QuestTable()->Quest_PointRewardStep)
    if (r.QuestRecycleType == QuestRecycleType::QRT_Day && r.PointRewardStepType == step)
      return r.NeedQuestPoint;
  return 0;
}

// The list holds claimed steps as plain 16-bit numbers, hence the cast before the search. Without
// a list nothing counts as claimed.
bool StepClaimed(nDataTables::PointRewardStepType step) {
  const auto* daily = DailyList();
  if (!daily || !daily->PointRewardStep2RewardInfo) return false;
  const auto& taken = *daily->PointRewardStep2RewardInfo;
  return std::find(taken.begin(), taken.end(), static_cast<uint16_t>(step)) != taken.end();
}

// Forwards the daily list's hooks to the panel on its object.
class DailyMissionObserver : public core::GameNotification {
 public:
  std::function<void()> refresh;
  void OnNotiUpdateDailyMission() override {
    if (refresh) refresh();
  }
  void OnNotiReciveDailyMissionReward() override {
    if (refresh) refresh();
  }
};

}  // namespace

// Ties the two popup types to their controllers; the mission cells and boxes ask MakePopup for
// these same types.
void RegisterDailyMissionPopups() {
  ui::UIManager::RegisterPopupController<DailyMissionDetailUI>(PopupType::DailyMissionDetail);
  ui::UIManager::RegisterPopupController<DailyMissionRewardUI>(PopupType::DailyMissionReward);
}

// ---- The panel -------------------------------------------------------------------------------

void DailyMissionInfoUI::Awake() {
  View::Awake();
  // The callbacks hold a weak handle, so a notice that comes after the panel is gone finds null
  // and does nothing. The tap handlers below follow the same pattern.
  auto weak = WeakAs<DailyMissionInfoUI>();
  auto* obs = GetObject().AddComponent<DailyMissionObserver>();
  obs->refresh = [weak] {
    if (auto* s = weak.Get()) s->UIRefresh();
  };
  if (auto* grid = BoxGrid.Get()) {
    auto* g = grid->GetComponent<widgets::UIGrid>();
    if (!g) g = grid->AddComponent<widgets::UIGrid>();
    // The hidden first cell keeps its place, so each box sits at the end of its segment.
    g->hideInactive = false;
  }
  // The vertical arrangement is set only on a grid added here; one already on the object keeps its
  // own settings.
  if (auto* grid = BottomGrid.Get(); grid && !grid->GetComponent<widgets::UIGrid>())
    grid->AddComponent<widgets::UIGrid>()->arrangement = widgets::Arrangement::Vertical;
}

// Building waits for Start because Awake first puts the grid components on both containers. Init
// looks them up and would skip the layout if they were absent.
void DailyMissionInfoUI::Start() {
  View::Start();
  Init();
}

// Lifts any input block as the panel goes away, so that a block in force can't outlast it.
void DailyMissionInfoUI::OnDisable() {
  View::OnDisable();
  if (auto* ui = ui::UIManager::instance()) ui->SetBlockInput(false);
}

// Runs every frame but sets the label only when the text differs. Once the reset has passed, the
// time left stays at 0 until Init works out the next one.
void DailyMissionInfoUI::Update() {
  View::Update();
  const int64_t left = std::max<int64_t>(NextResetTick - ServerNow(), 0);
  const std::string text = rules::LocalText(kQuestSheet, 30007, GU::GetTimeTextUseNanoSec(left));
  if (TimerLabel->Text() != text) TimerLabel->SetText(text);
}

// The count-up has to stop first: it walks the icon and box lists, whose pointers go stale when
// the children are destroyed. Init then empties both lists before anything reads them again.
void DailyMissionInfoUI::UIRefresh() {
  effect_.Stop();
  GetEngine().DestroyChildren(BottomGrid.Get());
  GetEngine().DestroyChildren(BoxGrid.Get());
  Init();
}

// The order matters. The saved checks and the split lists must be ready before SetQuestIcons,
// which tells seen clears from new ones, and the boxes must exist before SetProgress, which reads
// their needs. Without a daily list the points are 0 and every mission ends up locked.
void DailyMissionInfoUI::Init() {
  questIconList.clear();
  rewardIconList.clear();
  NextResetTick = NextDailyReset(ServerNow());
  const auto* daily = DailyList();
  curPoint = daily ? daily->LordQuestPoint : 0;
  curDataTableList.clear();
  for (const auto& row : datatables::QuestTable()->Quest_Normal)
    if (row.QuestRecycleTime == QuestRecycleType::QRT_Day) curDataTableList.push_back(row);
  LoadQuestCheckData();
  SetQuestList();
  SetQuestIcons();
  SetBoxIcons();
  PointLabel->SetText(rules::LocalText(kQuestSheet, 30006, curPoint));
  // SetBoxIcons has already drawn the boxes at the current points; the count-up takes them back to
  // the last seen points and raises them again.
  if (ExistNewClearedQuest()) {
    effect_ = StartRoutine(PlayEffect(this, checkedPoint, curPoint));
  } else {
    SetProgress(curPoint);
  }
}

// Sorts each daily row into exactly one list. Being open wins over being closed, and a mission in
// neither list, or with no daily data at all, counts as locked.
void DailyMissionInfoUI::SetQuestList() {
  prosesseList.clear();
  lockList.clear();
  clearedList.clear();
  const auto* daily = DailyList();
  for (const auto& row : curDataTableList) {
    bool open = false, closed = false;
    if (daily && daily->OpenedQuestList)
      for (const auto& q : *daily->OpenedQuestList) open = open || q.QuestID == row.QuestIDX;
    if (!open && daily && daily->ClosedQuestList) {
      const auto& c = *daily->ClosedQuestList;
      closed = std::find(c.begin(), c.end(), row.QuestIDX) != c.end();
    }
    (open ? prosesseList : closed ? clearedList : lockList).push_back(row);
  }
}

void DailyMissionInfoUI::SetQuestIcons() {
  // The entries point into the three member lists, so those must not change until the loop below
  // has handed each row to its cell.
  std::vector<datatables::DailyMissionEntry> entries;
  for (const auto& row : prosesseList)
    entries.push_back({&row, static_cast<int32_t>(QuestState::Progressing)});
  for (const auto& row : lockList)
    entries.push_back({&row, static_cast<int32_t>(QuestState::Inactive)});
  for (const auto& row : clearedList) {
    // A cleared mission missing from the saved list is marked unchecked, which is what later earns
    // it the clear effect in PlayEffect.
    const bool seen = std::find(checkClearedList.begin(), checkClearedList.end(), row.QuestIDX) !=
                      checkClearedList.end();
    entries.push_back(
        {&row, static_cast<int32_t>(seen ? QuestState::Completed : QuestState::UncheckCompleted)});
  }
  // The state's number was stored as the sort rank and is cast back to a state below, so changing
  // the values of QuestState can change the order of the list.
  datatables::SortDailyMissions(entries);
  engine::Object* grid = BottomGrid.Get();
  for (size_t i = 0; i < entries.size(); ++i) {
    engine::Object* cell = GetEngine().CreateObject(std::to_string(i + 1), grid);
    auto* icon = cell->AddComponent<DailyMissionInfoIcon>();
    icon->SetData(*entries[i].quest, static_cast<QuestState>(entries[i].stateRank));
    questIconList.push_back(icon);
  }
  if (auto* g = grid->GetComponent<widgets::UIGrid>()) g->Reposition();
  QuestScrollView->ResetPosition();
}

// The needs come in box order, which is the order of the step rows in the table; nothing here
// sorts them.
std::vector<int32_t> DailyMissionInfoUI::StepNeeds() const {
  std::vector<int32_t> needs;
  for (const auto* box : rewardIconList) needs.push_back(box->PointAmount);
  return needs;
}

// Builds one box for each daily step in the reward group named by the daily list, or in group 0
// when there is no list.
void DailyMissionInfoUI::SetBoxIcons() {
  const auto* daily = DailyList();
  const int32_t group = daily ? daily->CurrentPointRewardGroupIdx : 0;
  std::vector<nDataTables::cQuest_StepReward> steps;
  for (const auto& r : datatables::QuestTable()->Quest_StepReward)
    if (r.QuestRecycleType == QuestRecycleType::QRT_Day && r.GroupIDX == group) steps.push_back(r);
  engine::Object* grid = BoxGrid.Get();
  auto* layout = grid->GetComponent<widgets::UIGrid>();
  // The bar is split evenly between the steps: a width of 600 with 5 steps gives cells of 120. The
  // hidden cell 0 takes the first place, so the boxes lie 120 to 600 away from it, the last a full
  // bar's width. The empty check also prevents a division by zero.
  if (!steps.empty() && layout)
    layout->cellWidth = static_cast<float>(ProgressSprite->Width()) /
                        static_cast<float>(steps.size()) *
                        static_cast<float>(GU::GetArabUIDirectionValue());
  ShowDailyPart(GetEngine().CreateObject("0", grid), false);
  DailyMissionBoxIcon* firstClaimable = nullptr;
  for (size_t i = 0; i < steps.size(); ++i) {
    engine::Object* cell = GetEngine().CreateObject(
        std::to_string(static_cast<int>(steps[i].PointRewardStepType)), grid);
    auto* box = cell->AddComponent<DailyMissionBoxIcon>();
    // The last box goes without its point icon.
    if (i + 1 == steps.size()) ShowDailyPart(box->pointIcon.Get(), false);
    box->SetData(steps[i], curPoint);
    if (box->BoxIcon) widgets::ShowPlaceOnDump(box->BoxIcon->GetObject(), *grid);
    if (!firstClaimable && box->boxState == DailyMissionRewardBoxState::RecieveAble)
      firstClaimable = box;
    rewardIconList.push_back(box);
  }
  if (layout) layout->Reposition();
  // Must follow Reposition, since it reads the box's final place. A box at x 360 shifts the view
  // by -360, and the bounds check then pulls back any overshoot. The flag falls only when a
  // claimable box was found, so later rebuilds leave the scroll alone, but a first opening without
  // one keeps the jump for a later build.
  if (isFirstOpen && firstClaimable) {
    const engine::Vec3 at = firstClaimable->GetObject().LocalPosition();
    BoxScrollView->MoveRelative({-at.x, 0, 0});
    BoxScrollView->RestrictWithinBounds(true, true, false);
    isFirstOpen = false;
  }
}

// Moves the bar and the boxes from the same figure, so that during the count-up each box changes
// state in step with the bar.
void DailyMissionInfoUI::SetProgress(int32_t point) {
  Progress->SetValue(GU::DailyMissionFill(StepNeeds(), point));
  for (auto* box : rewardIconList) box->UpdateIcon(point);
}

bool DailyMissionInfoUI::ExistNewClearedQuest() const {
  // Compares the number of clears, not their ids: 3 cleared against 2 seen plays the effect, and
  // so do 50 points against 40 seen even with equal clears. When neither has grown, Init sets the
  // bar at once.
  return clearedList.size() > checkClearedList.size() || checkedPoint < curPoint;
}

void DailyMissionInfoUI::LoadQuestCheckData() {
  int64_t savedTime = 0;
  int32_t savedPoint = 0;
  std::string savedList;
  GU::LoadLocalData(LocalSaveKey::LSK_DailyMissionCheckTime, savedTime);
  GU::LoadLocalData(LocalSaveKey::LSK_DailyMissionCheckPoint, savedPoint);
  GU::LoadLocalData(LocalSaveKey::LSK_DailyMissionClearCheck, savedList);
  const int64_t now = ServerNow();
  // The reset passed in is the one following the last save, not the one following now, so the
  // saved checks can be weighed against the day they were made on. With no saved time, now stands
  // in for it.
  const auto checks = GU::ReadDailyMissionChecks(
      savedPoint, savedList, NextDailyReset(savedTime >= 1 ? savedTime : now), now);
  checkedPoint = checks.checkedPoint;
  checkClearedList = checks.clearedIds;
}

// Stores the time along with the ids and points because LoadQuestCheckData derives the matching
// reset from it. The list in memory is replaced too, but the cells keep the state they were given
// earlier.
void DailyMissionInfoUI::SaveQuestCheckData() {
  GU::SaveLocalData(LocalSaveKey::LSK_DailyMissionCheckTime, ServerNow());
  checkClearedList.clear();
  for (const auto& row : clearedList) checkClearedList.push_back(row.QuestIDX);
  GU::SaveLocalData(LocalSaveKey::LSK_DailyMissionClearCheck,
                    std::string_view(GU::WriteDailyMissionCheckList(checkClearedList)));
  GU::SaveLocalData(LocalSaveKey::LSK_DailyMissionCheckPoint, curPoint);
}

engine::Routine DailyMissionInfoUI::PlayEffect(DailyMissionInfoUI* self, int32_t start,
                                               int32_t end) {
  // Saving comes before the effect, so a refresh that stops the routine midway doesn't play the
  // same gains again. The unchecked state the next loop looks for is still held in the icons.
  self->SaveQuestCheckData();
  co_await engine::NextFrame{};
  for (auto* icon : self->questIconList)
    if (icon->questState == QuestState::UncheckCompleted) icon->StartClearEffect();
  float t = 0;
  while (t < kCountUpHoldSeconds) {
    // The clamp holds the fraction at 1 after the first second. From 20 to 50 points, half a
    // second in gives 35, and 0.75 seconds gives 42.5, which is rounded up to 43.
    const float f = std::clamp(t / kCountUpSeconds, 0.f, 1.f);
    self->SetProgress(static_cast<int32_t>(
        std::ceil(static_cast<float>(start) + static_cast<float>(end - start) * f)));
    t += self->GetEngine().DeltaTime();
    co_await engine::NextFrame{};
  }
  // Sets the exact end value, whatever the frame times added up to.
  self->SetProgress(end);
  co_await engine::WaitSeconds{0.2};
}

void DailyMissionInfoUI::OnClickBackButton() {
  // The panel is a view and no popup itself, so back closes the mission popup.
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(PopupType::Mission);
}

// ---- A mission cell -----------------------------------------------------------------------------

void DailyMissionInfoIcon::Awake() {
  View::Awake();
  auto weak = WeakAs<DailyMissionInfoIcon>();
  OnDailyTap(button.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickQuestIconBtn();
  });
}

void DailyMissionInfoIcon::SetData(const nDataTables::cQuest_Normal& tableData, QuestState state) {
  curTableData = tableData;
  questState = state;
  totalRepeatCount = TotalRepeats(tableData);
  const bool cleared = state == QuestState::UncheckCompleted || state == QuestState::Completed;
  ShowDailyPart(PartCompleted.Get(), cleared);
  ShowDailyPart(PartInActive.Get(), state == QuestState::Inactive);
  // A cleared mission is shown with its full count, because the open list no longer holds it and
  // would report 0.
  if (cleared) {
    clearedRepeatCount = totalRepeatCount;
  } else if (state == QuestState::Progressing) {
    clearedRepeatCount = RepeatsDone(tableData.QuestIDX);
  } else {
    lockLabel->SetText(rules::LocalText(kQuestSheet, 0,
                                        GU::GetBuildingName(tableData.PrecedeBuildingType),
                                        tableData.PrecedeBuildingLevel));
    clearedRepeatCount = 0;
  }
  GU::SetQuestIcon(QuestIcon.Get(), tableData);
  NameLabel->SetText(GU::GetDailyMissionName(tableData));
  PointLabel->SetText(PointText(tableData, totalRepeatCount));
  SetRepeatProgress(progress.Get(), progressLabel.Get(), clearedRepeatCount, totalRepeatCount);
}

// A locked mission only names the building it waits for, and one in progress opens its detail.
// Taps on cleared missions do nothing.
void DailyMissionInfoIcon::OnClickQuestIconBtn() {
  if (questState == QuestState::Inactive) {
    if (auto* hub = routine::Hub<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText("String_Explain_NotiPopUp", 32,
                                            GU::GetBuildingName(curTableData.PrecedeBuildingType)));
  } else if (questState == QuestState::Progressing) {
    if (auto* ui = ui::UIManager::instance())
      if (auto* detail = ui->MakePopup<DailyMissionDetailUI>(PopupType::DailyMissionDetail))
        detail->SetData(curTableData);
  }
}

// ---- A point box ------------------------------------------------------------------------------

void DailyMissionBoxIcon::Awake() {
  View::Awake();
  auto weak = WeakAs<DailyMissionBoxIcon>();
  OnDailyTap(button.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBox();
  });
}

void DailyMissionBoxIcon::SetData(const nDataTables::cQuest_StepReward& rewardData,
                                  int32_t curPoint) {
  DaillyPointRewardData = rewardData;
  PointAmount = NeedOf(rewardData.PointRewardStepType);
  pointLabel->SetText(std::to_string(PointAmount));
  UpdateIcon(curPoint);
}

// Takes the points as an argument instead of reading the daily list, so the count-up can show
// states for figures in between. Whether the step is claimed is still looked up afresh on each
// call.
void DailyMissionBoxIcon::UpdateIcon(int32_t point) {
  boxState = GU::DailyMissionBoxState(StepClaimed(DaillyPointRewardData.PointRewardStepType), point,
                                      PointAmount);
  const char* sprite =
      boxState == DailyMissionRewardBoxState::Recieved      ? "icon_DailyMission_BoxOpen"
      : boxState == DailyMissionRewardBoxState::RecieveAble ? "icon_DailyMission_BoxOpen_02"
                                                            : "icon_DailyMission_BoxClose";
  BoxIcon->SetSpriteName(sprite);
  // The button gets the same sprite as the box, so its normal look agrees with the state.
  button->SetNormalSprite(sprite);
  const bool claimable = boxState == DailyMissionRewardBoxState::RecieveAble;
  ShowDailyPart(effect.Get(), claimable);
  auto* spin = GetObject().GetComponent<widgets::TweenRotation>();
  // The spin is added the first time a box becomes claimable and reused after that, so repeated
  // updates don't pile up components.
  if (claimable && !spin) spin = GetObject().AddComponent<widgets::TweenRotation>();
  if (spin) {
    // Returns the box to its starting angle before the spin is switched off; otherwise it would
    // stop at whatever tilt it had reached.
    if (!claimable) spin->ResetToBeginning();
    spin->SetEnabled(claimable);
  }
}

// Opens in any state, so the rewards can be looked at before they are earned or after they are
// claimed. The popup decides from the state passed whether its button works.
void DailyMissionBoxIcon::OnClickBox() {
  if (auto* ui = ui::UIManager::instance())
    if (auto* popup = ui->MakePopup<DailyMissionRewardUI>(PopupType::DailyMissionReward))
      popup->SetData(DaillyPointRewardData, boxState);
}

// ---- The detail popup ---------------------------------------------------------------------------

void DailyMissionDetailUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<DailyMissionDetailUI>();
  OnDailyTap(MoveBtn.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickMoveBtn();
  });
  OnDailyTap(BackButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void DailyMissionDetailUI::SetData(const nDataTables::cQuest_Normal& tableData) {
  curTableData = tableData;
  totalRepeatCount = TotalRepeats(tableData);
  // Read once when the popup is filled; the observer refreshes the panel, not this popup.
  clearedRepeatCount = RepeatsDone(tableData.QuestIDX);
  GU::SetQuestIcon(QuestIcon.Get(), tableData);
  NameLabel->SetText(GU::GetDailyMissionName(tableData));
  ExplainLabel->SetText(GU::GetDailyMissionExplain(tableData));
  PointExplainLabel->SetText(GU::GetDailyMissionGetPointExplain(tableData));
  PointLabel->SetText(PointText(tableData, totalRepeatCount));
  SetRepeatProgress(progress.Get(), progressLabel.Get(), clearedRepeatCount, totalRepeatCount);
}

void DailyMissionDetailUI::OnClickMoveBtn() {
  // The row is empty until SetData has run, and a tap before that does nothing.
  if (curTableData) GU::MoveToQuestTarget(*curTableData);
}

// ---- The reward popup ---------------------------------------------------------------------------

constexpr float kRewardItemCellWidth = 120;

void DailyMissionRewardUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<DailyMissionRewardUI>();
  OnDailyTap(RecieveBtn.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickRecieveBtn();
  });
  OnDailyTap(BackButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void DailyMissionRewardUI::SetData(const nDataTables::cQuest_StepReward& rewardData,
                                   DailyMissionRewardBoxState boxState) {
  DaillyPointRewardData = rewardData;
  engine::Object* grid = ItemListGrid.Get();
  // Clears the cells of an earlier fill, so calling SetData again replaces the items instead of
  // adding to them.
  GetEngine().DestroyChildren(grid);
  const auto items = datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, rewardData.FixRewardIDX);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto type = static_cast<nDataTables::ItemType>(items[i].ItemType);
    engine::Object* cell = GetEngine().CreateObject(std::to_string(i + 1), grid);
    auto* icon = GetEngine().CreateObject("icon", cell)->AddComponent<widgets::UISprite>();
    icon->SetSpriteName(GU::GetItemIconName(type));
    GetEngine()
        .CreateObject("title", cell)
        ->AddComponent<widgets::UILabel>()
        ->SetText(GU::GetItemName(type).value_or(""));
    GetEngine()
        .CreateObject("value", cell)
        ->AddComponent<widgets::UILabel>()
        ->SetText(base::Format("{0:##,##0}", items[i].ItemCount));
  }
  // The items stand side by side, one cell's width apart.
  widgets::GridOf(*grid, widgets::Arrangement::Horizontal, kRewardItemCellWidth,
                  kRewardItemCellWidth)
      .Reposition();
  // Looks up the child by the name given above, so the two must stay the same.
  for (engine::Object* cell : grid->Children())
    if (engine::Object* icon = cell->Find("icon")) widgets::ShowPlaceOnDump(*icon, *grid);
  // Only a claimable box enables the button. The label has three cases: already claimed,
  // claimable, and not yet reached.
  const bool able = boxState == DailyMissionRewardBoxState::RecieveAble;
  widgets::SetButtonEnabled(RecieveBtn.Get(), able);
  RecieveBtnLabel->SetText(
      rules::LocalText(kQuestSheet, boxState == DailyMissionRewardBoxState::Recieved ? 30015
                                    : able                                           ? 30017
                                                                                     : 30016));
}

// Sends the step and closes without waiting for an answer; the box changes once the reward notice
// rebuilds the panel. Without a hub nothing is sent, yet the popup still closes.
void DailyMissionRewardUI::OnClickRecieveBtn() {
  if (!DaillyPointRewardData) return;
  if (auto* hub = routine::Hub<routine::HubQuest>())
    hub->ReqGetDailyMIssionReward(DaillyPointRewardData->PointRewardStepType);
  OnClickBackButton();
}

}  // namespace content
