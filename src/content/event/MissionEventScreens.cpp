/*
 * Fills and drives the mission event popup from a server reply and the event tables. SetInfo
 * stores the reply, works out the mission type, its display row, whether the event runs and which
 * time to count towards, and then rebuilds the tab labels and the three pages from those fields.
 * Update afterwards touches only the countdown. Two hub hooks lead back in: a rotation change asks
 * the hub for a new reply, while a finished mission runs SetInfo again on the stored one. The
 * reward buttons turn sorted table rows into place ranges for another popup, and the history
 * buttons only send hub requests.
 */
#include "content/event/MissionEventScreens.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "base/Format.h"
#include "content/event/SeasonalEventScreens.h"
#include "core/EventInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/services/Transport.h"
#include "routine/HubAccess.h"
#include "routine/event/HubEvents.h"
#include "routine/session/HubHudRequests.h"
#include "rules/event/EventSchedule.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "ui/Popups.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::UserActionType;
using ui::PopupType;

namespace {

constexpr const char* kMissionHall = "String_UI_EventHall";
// The three page tabs, one on at a time (toggle groups are shared by every open view).
constexpr int kMissionTabGroup = 296;
// Used only when the progress bar has no foreground widget of its own; the step markers are then
// spread over this width.
constexpr float kMissionBarWidth = 600.0f;

// Null when no UI manager exists, so callers test the result before opening or closing a popup.
ui::UIManager* MissionUI() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

void OnMissionTap(widgets::UIButton* b, std::function<void()> f) {
  if (b) widgets::EventDelegate::Set(b->onClick, std::move(f));
}

// Creates whatever is lacking, first the object path and then the component, so callers use the
// result without a null test.
template <class T>
T* MissionPartAt(engine::Object& parent, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  auto* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}

std::vector<pc::InvenItem> MissionFixReward(int32_t idx) {
  return datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, idx);
}

// Without a transport the time is 0, and a countdown then shows its whole target as the time left.
int64_t MissionNow() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTime() : 0;
}

// Borrowed from the shared event data and null until a rotation reply is stored there. Read it
// afresh each time instead of keeping the pointer.
const pc::RspGetMissionEventInfo_data* Rotation() {
  const auto& events = core::GameData::EventInfo;
  return events ? events->rspGetMissionEventInfo_data.get() : nullptr;
}

// Forwards the hub's mission-event hooks to the screen on its object.
class MissionEventObserver : public core::GameNotification {
 public:
  // Both stay empty until the popup's Awake fills them, hence the test before each call.
  std::function<void()> rotationUpdated, finished;
  void OnUpdateMissionEventRotationInfo() override {
    if (rotationUpdated) rotationUpdated();
  }
  void OnFinishMissionEvent() override {
    if (finished) finished();
  }
};

// Looks up in two steps: the first grade row of this mission type gives the grade, and the reward
// rows of that grade are collected. They come back sorted by place, so front() is the best place.
std::vector<nDataTables::cMissionEventMissionRankReward> StageRewardRows(UserActionType type) {
  const auto& t = *datatables::MissonEventTable();
  nDataTables::MissionEventGradeType grade{};
  // Tells "no grade row" from a grade whose value is zero. Without it an unlisted mission type
  // would collect the rows of the default grade.
  bool graded = false;
  for (const auto& g : t.MissionEventGrade)
    if (g.MissionType == type) {
      grade = g.MissionEventGradeType;
      graded = true;
      break;
    }
  std::vector<nDataTables::cMissionEventMissionRankReward> rows;
  if (!graded) return rows;
  for (const auto& r : t.MissionEventMissionRankReward)
    if (r.MissionEventGradeType == grade) rows.push_back(r);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.MissionRank < b.MissionRank; });
  return rows;
}

std::vector<nDataTables::cMissionEventRotationRankReward> OverallRewardRows() {
  // This is a copy, so the sort leaves the shared table in its own order.
  auto rows = datatables::MissonEventTable()->MissionEventRotationRankReward;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.RotationRank < b.RotationRank; });
  return rows;
}

void OpenRewardRanges(const std::vector<AllRewardInfoUI::RankRewardInfo>& ranges) {
  auto* ui = MissionUI();
  if (auto* popup = ui ? ui->MakePopup<AllRewardInfoUI>(PopupType::AllRewardInfo) : nullptr)
    popup->SetInfo(ranges);
}

}  // namespace

// Negative ranks get text 64, and ranks beyond the cap get text 66 with the cap in place of the
// rank. With a cap of 100, rank 100 shows text 65 with 100, and rank 101 shows text 66 with 100.
std::string MissionEventRankText(int32_t rank) {
  if (rank < 0) return rules::LocalText(kMissionHall, 64);
  const int32_t cap = core::GameConst::MaxViewMisionEventRankCount;
  if (rank > cap) return rules::LocalText(kMissionHall, 66, base::Format("{0:N0}", cap));
  return rules::LocalText(kMissionHall, 65, base::Format("{0:N0}", rank));
}

// Finds the bar's x for a point total by linear steps between markers. Points must be ascending,
// and the shorter list sets the count. With steps 100 and 300 at x 200 and 400, 150 points pass
// the first step, then give 200 + 50 * 200 / 200 = 250. From 300 points on the result stays at
// 400; with no steps it is 0.
float MissionEventBarPosition(int64_t point, const std::vector<int64_t>& stepPoints,
                              const std::vector<float>& xs) {
  float position = 0;
  const size_t n = std::min(stepPoints.size(), xs.size());
  for (size_t i = 0; i < n; ++i) {
    if (point >= stepPoints[i]) {
      position = xs[i];
      continue;
    }
    // The first stretch has no marker before it and starts at 0 points and x 0: in the example
    // above, 50 points give x 100.
    const float x0 = i == 0 ? 0.0f : xs[i - 1];
    const int64_t p0 = i == 0 ? 0 : stepPoints[i - 1];
    const int64_t span = stepPoints[i] - p0;
    // Two steps of equal points are reached together; nothing divides by zero.
    position = span > 0
                   ? x0 + static_cast<float>(point - p0) * (xs[i] - x0) / static_cast<float>(span)
                   : x0;
    // Later steps must not run: in the same example, 50 points would go on to the second step and
    // overwrite 100 with 150.
    break;
  }
  return position;
}

// ---- A point-step cell --------------------------------------------------------------------------

void MissionEventPoinRewardIcon::Awake() {
  View::Awake();
  auto weak = WeakAs<MissionEventPoinRewardIcon>();
  OnMissionTap(button.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickIcon();
  });
}

// Shows only the first reward item; the whole list is kept for the click. With no items the
// picture is left untouched.
void MissionEventPoinRewardIcon::SetInfo(const nDataTables::cMissionEventStepReward& step,
                                         bool _Success) {
  itemList = MissionFixReward(step.FixRewardIDX);
  if (!itemList.empty()) commonList->SetInfoForItem(itemList.front());
  checkIconObj->SetSpriteName("icon_check");
  // Set both ways, because SetMyPointTab reuses cells and a tick may have to go as well as come.
  checkIconObj->GetObject().SetActive(_Success);
  pointLabel->SetText(std::to_string(step.GetPoint));
}

void MissionEventPoinRewardIcon::OnClickIcon() {
  // One item shows its own details, several the whole list.
  OpenRewardItems(itemList);
}

// ---- The screen ---------------------------------------------------------------------------------

void MissionEventUI::Awake() {
  PopupController::Awake();
  // The point lines and the rank tables run down the page.
  for (widgets::UIScrollView* scroll :
       {pointInfoScrollView.Get(), stageRankScroll.Get(), overallRankScroll.Get()})
    scroll->movement = widgets::Movement::Vertical;
  // The callbacks below hold this weak handle instead of the popup itself, so a late event finds
  // null and does nothing.
  auto weak = WeakAs<MissionEventUI>();
  auto* observer = GetObject().AddComponent<MissionEventObserver>();
  observer->rotationUpdated = [weak] {
    // The reply of the new request brings this popup up again with fresh figures.
    if (!weak.Get()) return;
    if (auto* hub = routine::HubIfAny<routine::HubHudRequests>())
      hub->ReqGetMyMissionEventInfoForOpenPopup();
  };
  observer->finished = [weak] {
    // Before the first reply there is nothing to show again, hence hasInfo_. The argument is the
    // popup's own member, so SetInfo must not clear that member before reading it.
    if (auto* s = weak.Get(); s && s->hasInfo_) s->SetInfo(s->myMissionEventInfo);
  };
  const std::pair<widgets::UIButton*, void (MissionEventUI::*)()> buttons[] = {
      {pointInfoButton.Get(), &MissionEventUI::OnClickPointInfoButton},
      {missionRewardButton.Get(), &MissionEventUI::OnClickShowMissionRewardButton},
      {overallRewardButton.Get(), &MissionEventUI::OnClickShowOverallRewardButton},
      {missionRankButton.Get(), &MissionEventUI::OnClickMissionRankButton},
      {rotationRankButton.Get(), &MissionEventUI::OnClickRotationRankButton},
      {backButton.Get(), &MissionEventUI::OnClickBackButton},
      {closeButton.Get(), &MissionEventUI::OnClickCloseButton},
  };
  // The method pointer is copied into each callback, which therefore does not depend on the local
  // array that ends with Awake.
  for (const auto& [b, m] : buttons)
    OnMissionTap(b, [weak, m = m] {
      if (auto* s = weak.Get()) (s->*m)();
    });
  for (widgets::UIToggle* t :
       {myPointToggle.Get(), stageRankToggle.Get(), overallRankToggle.Get()}) {
    t->group = kMissionTabGroup;
    widgets::EventDelegate::Set(t->onChange, [weak, t] {
      // The popup is tested before the raw toggle pointer is read, so that pointer is not touched
      // once the popup is gone.
      auto* s = weak.Get();
      // Only the toggle that came on picks the page.
      if (s && t->Value()) s->OnToggleValueChange(t->GetObject().Name());
    });
  }
}

// The pointer form of any_cast gives null on another type instead of throwing. No arguments, a
// different type or a null reply all leave the popup unfilled; the stored type must be exactly
// this shared_ptr.
void MissionEventUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* rsp =
      args.empty() ? nullptr
                   : std::any_cast<std::shared_ptr<pc::RspGetMyMissionEventInfo_data>>(&args[0]);
  if (rsp && *rsp) SetInfo(**rsp);
}

// Order matters: the mission type, display row, active flag and times must be set before the tab
// methods, which read them. Without a rotation the type is the default one and the event counts as
// not running.
void MissionEventUI::SetInfo(const pc::RspGetMyMissionEventInfo_data& info) {
  myMissionEventInfo = info;
  hasInfo_ = true;
  const auto* rotation = Rotation();
  userActionType = rotation ? UserActionType(rotation->CurrentMissionType) : UserActionType{};
  const auto& t = *datatables::MissonEventTable();
  // Reset first, so a mission type without a display row does not keep the texts of the mission
  // before it.
  missionDisplay = {};
  for (const auto& d : t.MissionEvent_MissionDisplay)
    if (d.MissionEventUserActionType == userActionType) {
      missionDisplay = d;
      break;
    }
  isActiveEvent = rotation && !GU::CheckIsNextMissionEventSetTime();
  // Only one of the two times is filled; SetTimeLabel picks by the same isActiveEvent flag.
  missionEndTime = nextMissionStartTime = 0;
  if (isActiveEvent)
    missionEndTime = GU::GetCurMissionEventEndTick(userActionType).ToServerTicks();
  else
    nextMissionStartTime = GU::GetNextMissionEventStartTick(userActionType).ToServerTicks();
  // Cleared first, so a rotation number that the table lacks shows no name instead of the previous
  // one.
  missionNameLabel->SetText({});
  if (rotation)
    for (const auto& r : t.MissionEventRotations)
      if (r.RotationNo == rotation->CurrentRotationType) {
        missionNameLabel->SetText(GU::GetMissionEventCurrentStageTitleText(r));
        break;
      }
  SetTabButtonLabel();
  SetMyPointTab();
  SetStageRankTab();
  SetOverallRankTab();
  // Only the first fill picks a page. A later refresh redraws the contents and leaves the player
  // on the tab already chosen.
  if (!initTab) {
    initTab = true;
    myPointToggle->Set(true, false);
    ShowPage(myPointObj.Get());
  }
}

// Each rank text is itself a finished localized text that is placed inside the button's text.
// Points are grouped by thousands, so 12345 reads 12,345.
void MissionEventUI::SetTabButtonLabel() {
  myPointBtnLabel->SetText(
      rules::LocalText(kMissionHall, 4, base::Format("{0:##,##0}", myMissionEventInfo.Point)));
  stageRankBtnLabel->SetText(
      rules::LocalText(kMissionHall, 5, MissionEventRankText(myMissionEventInfo.MissionRank)));
  overallRankBtnLabel->SetText(
      rules::LocalText(kMissionHall, 6, MissionEventRankText(myMissionEventInfo.RotationRank)));
}

void MissionEventUI::SetMyPointTab() {
  std::vector<nDataTables::cMissionEventStepReward> steps;
  for (const auto& s : datatables::MissonEventTable()->MissionEventStepReward)
    if (s.UserActionType == userActionType) steps.push_back(s);
  // Ascending order is needed twice below: for the bar position, and for ticking the first
  // RewardCount cells.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const auto& a, const auto& b) { return a.GetPoint < b.GetPoint; });
  // The cells and markers are the template's; without one they are placed evenly.
  widgets::UIProgressBar* bar = progressBar.Get();
  // Runs at most once per bar, since the new sprite is then its foreground widget.
  if (!bar->foregroundWidget) {
    auto* fg = MissionPartAt<widgets::UISprite>(bar->GetObject(), "Foreground");
    fg->SetDimensions(static_cast<int>(kMissionBarWidth), 20);
    bar->foregroundWidget = fg;
  }
  engine::Object& fg = bar->foregroundWidget->GetObject();
  const float w = static_cast<float>(bar->foregroundWidget->Width());
  std::vector<int64_t> points;
  std::vector<float> xs;
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    engine::Object* line = fg.Find("Line" + n);
    if (!line) {
      line = fg.CreateChild("Line" + n);
      // The last marker sits at the full width: three steps on a width of 600 stand at 200, 400
      // and 600.
      line->SetLocalPosition(
          {w * static_cast<float>(i + 1) / static_cast<float>(steps.size()), 0, 0});
    }
    // Read back from the marker, so positions laid out in the template win over even spacing. They
    // share the foreground's local space, in which x 0 is the empty bar.
    xs.push_back(line->LocalPosition().x);
    points.push_back(steps[i].GetPoint);
    engine::Object* cell = stepsObj->Find(n);
    if (!cell) cell = stepsObj->CreateChild(n);
    auto* icon = cell->GetComponent<MissionEventPoinRewardIcon>();
    if (!icon) icon = cell->AddComponent<MissionEventPoinRewardIcon>();
    // Cells are numbered from 1, so a RewardCount of 2 ticks cells 1 and 2.
    icon->SetInfo(steps[i], static_cast<int64_t>(i) + 1 <= myMissionEventInfo.RewardCount);
  }
  const float position = MissionEventBarPosition(myMissionEventInfo.Point, points, xs);
  // The bar takes a share of its width: position 150 of 600 gives 0.25. A zero width gives an
  // empty bar instead of a division by zero.
  bar->SetValue(w > 0 ? position / w : 0.0f);
  SetTimeLabel();
  SetPointInfoLabel();
  missionStateLabel->SetText(rules::LocalText(kMissionHall, isActiveEvent ? 10 : 23));
}

// Joins one line for each point row of the current mission type, using the explanation key from
// missionDisplay, so SetInfo must have chosen that row first.
void MissionEventUI::SetPointInfoLabel() {
  std::string text;
  for (const auto& row : datatables::MissonEventTable()->MissionEventMissionPoint) {
    if (row.MissionType != userActionType) continue;
    if (!text.empty()) text += "\n";
    text += rules::LocalText("String_Explain_MissionEventPoint",
                             missionDisplay.GetPointExplainString, row.Purpose, row.Point);
  }
  pointInfoLabel->SetText(text);
  // The new text may differ in length, so the view goes back to its start.
  pointInfoScrollView->ResetPosition();
}

void MissionEventUI::SetTimeLabel() {
  // Update calls this even before the first reply, when no target time has been set.
  if (!hasInfo_) return;
  const int64_t target = isActiveEvent ? missionEndTime : nextMissionStartTime;
  // A target already passed counts as 0: target 500 at time 620 gives 0, not -120.
  const int64_t left = std::max<int64_t>(target - MissionNow(), 0);
  const std::string text =
      rules::LocalText(kMissionHall, isActiveEvent ? 8 : 9, GU::GetTimeTextUseNanoSec(left));
  // This runs on every Update, so the label is written only when the visible text changes.
  if (timeLabel->Text() != text) timeLabel->SetText(text);
}

void MissionEventUI::Update() {
  PopupController::Update();
  SetTimeLabel();
}

// Appends one place with its reward cells. The row is named after the number of children already
// in the table.
void MissionEventUI::SetRankList(engine::Object& table, int32_t rank, int32_t fixRewardIDX) {
  engine::Object* row = table.CreateChild(std::to_string(table.ChildCount()));
  MissionPartAt<widgets::UILabel>(*row, "Title")
      ->SetText(rules::LocalText(kMissionHall, 12, std::to_string(rank)));
  engine::Object* grid = widgets::FindOrCreatePath(*row, "Grid");
  int m = 0;
  for (const auto& item : MissionFixReward(fixRewardIDX))
    grid->CreateChild(std::to_string(m++))->AddComponent<ui::CommonList>()->SetInfoForItem(item);
}

void MissionEventUI::SetStageRankTab() {
  // The old row goes first, since SetInfo may run many times on one popup and rows would pile up.
  GetEngine().DestroyChildren(stageRankTable.Get());
  // The page previews only the best place; the full list opens from
  // OnClickShowMissionRewardButton.
  const auto rows = StageRewardRows(userActionType);
  if (!rows.empty())
    SetRankList(*stageRankTable, rows.front().MissionRank, rows.front().FixRewardIDX);
}

void MissionEventUI::SetOverallRankTab() {
  GetEngine().DestroyChildren(overallRankTable.Get());
  // Unlike the stage rewards, these rows do not depend on the mission type.
  const auto rows = OverallRewardRows();
  if (!rows.empty())
    SetRankList(*overallRankTable, rows.front().RotationRank, rows.front().FixRewardIDX);
}

// Expects one of the three page objects; a different one would hide them all and reset the overall
// scroll. SetActive is called only where the state changes.
void MissionEventUI::ShowPage(engine::Object* page) {
  for (engine::Object* p : {myPointObj.Get(), stageRankObj.Get(), overallRankObj.Get()})
    if (p->ActiveSelf() != (p == page)) p->SetActive(p == page);
  // A page comes back from its start, not where it was left.
  widgets::UIScrollView* scroll = page == myPointObj.Get()     ? pointInfoScrollView.Get()
                                  : page == stageRankObj.Get() ? stageRankScroll.Get()
                                                               : overallRankScroll.Get();
  widgets::ShowScrollOnDump(scroll->GetObject());
  scroll->ResetPosition();
}

// Picks the page by a part of the toggle's object name, first match first. Renaming a toggle
// object so that it holds none of these words leaves the page unchanged.
void MissionEventUI::OnToggleValueChange(const std::string& name) {
  if (name.find("Point") != std::string::npos)
    ShowPage(myPointObj.Get());
  else if (name.find("Stage") != std::string::npos)
    ShowPage(stageRankObj.Get());
  else if (name.find("Overall") != std::string::npos)
    ShowPage(overallRankObj.Get());
}

// The help text comes from missionDisplay and so follows the mission type of the last SetInfo.
void MissionEventUI::OnClickPointInfoButton() {
  auto* ui = MissionUI();
  if (auto* ok = ui ? ui->MakePopup<ui::OKPopup>(PopupType::OK) : nullptr)
    ok->SetPopupTitle(
        rules::LocalText(kMissionHall, 10),
        rules::LocalText("String_Explain_MissionEventHelp", missionDisplay.MissionEventHelpString));
}

void MissionEventUI::OnClickShowMissionRewardButton() {
  // The two kinds of reward row name their place field differently, so the lambda tells
  // FoldRankRewards which one to read.
  OpenRewardRanges(FoldRankRewards(StageRewardRows(userActionType),
                                   [](const auto& r) { return r.MissionRank; }));
}

void MissionEventUI::OnClickShowOverallRewardButton() {
  OpenRewardRanges(
      FoldRankRewards(OverallRewardRows(), [](const auto& r) { return r.RotationRank; }));
}

void MissionEventUI::OnClickMissionRankButton() {
  // Only sends the request; no popup is made here.
  if (auto* hub = routine::Hub<routine::HubEvents>())
    hub->ReqGetMissionEventMissionHistoryForOpenPopup();
}

void MissionEventUI::OnClickRotationRankButton() {
  if (auto* hub = routine::Hub<routine::HubEvents>())
    hub->ReqGetMissionEventRotationHistoryForOpenPopup();
}

// Closes this popup alone, whereas OnClickCloseButton closes every open one.
void MissionEventUI::OnClickBackButton() {
  if (auto* ui = MissionUI()) ui->ClosePopup(PopupType::MissionEvent);
}

void MissionEventUI::OnClickCloseButton() {
  if (auto* ui = MissionUI()) ui->CloseAllPopup();
}

void RegisterMissionEventScreens() {
  ui::UIManager::RegisterPopupController<MissionEventUI>(PopupType::MissionEvent);
}

}  // namespace content
