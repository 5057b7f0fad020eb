/*
 * Runs the mission popup with its daily and alliance tabs, the alliance progress panel with its
 * reward icon, and the popup that shows a claimed reward. Opening the alliance tab requests fresh
 * mission data and draws what is already held; hooks caught by observers then redraw panel and
 * icon when the reply lands. Panel, icon and popup keep no copy of the mission state: each redraw
 * reads it from GameData and the alliance table. Claims go out through HubAllianceMission, from
 * the icon or from the reward popup's next button.
 */
#include "alliance/AllianceMissionPopups.h"

#include <any>

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "content/quest/DailyMissionScreens.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/DataLoadCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMission.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceTable.h"

namespace alliance {

namespace {

namespace pc = packet_client2continent;
constexpr const char* kMissionSheet = "String_UI_AllianceMission";
constexpr int kMissionTabGroup = 259;

// Null until both the alliance holder and its mission reply exist, so callers check it. The
// pointer is borrowed from the holder: fetch it again for each redraw and don't store it.
const pc::RspGetAllianceMissionInfo_data* MissionInfo() {
  const auto& holder = core::GameData::MyAllianceInfo;
  return holder ? holder->rspGetAllianceMissionInfo.get() : nullptr;
}

// Gives a fresh copy of the rows, empty when the table isn't available; callers then draw no boxes
// and count nothing.
std::vector<nDataTables::cAllianceMission_Data> MissionRows() {
  const auto t = datatables::AllianceTable();
  return t ? t->AllianceMission_Data : std::vector<nDataTables::cAllianceMission_Data>{};
}

AllianceMissionPopup* AlliancePanel(engine::Object& root) {
  engine::Object* o = widgets::FindOrCreatePath(root, "AlliancePanel");
  auto* p = o->GetComponent<AllianceMissionPopup>();
  return p ? p : o->AddComponent<AllianceMissionPopup>();
}

}  // namespace

// The alliance panel is created here, ahead of the tab handler that shows and hides it. Only the
// alliance tab has a change handler, and it switches both panels, so the daily tab needs none of
// its own.
void MissionPopup::Awake() {
  PopupController::Awake();
  AlliancePanel(GetObject());
  if (engine::Object* daily = dailyPanel.Get();
      daily && !daily->GetComponent<content::DailyMissionInfoUI>())
    daily->AddComponent<content::DailyMissionInfoUI>();
  for (auto* tab : {dailyTab.Get(), allianceTab.Get()}) tab->group = kMissionTabGroup;
  auto weak = WeakAs<MissionPopup>();
  widgets::EventDelegate::Set(allianceTab->onChange, [weak] {
    auto* s = weak.Get();
    if (!s) return;
    const bool on = s->allianceTab->Value();
    AllianceMissionPopup* panel = AlliancePanel(s->GetObject());
    Show(&panel->GetObject(), on);
    Show(s->dailyPanel.Get(), !on);
    // Runs after the panel is switched on, because the panel's observer drops hooks while its
    // object is inactive.
    if (on) panel->Shown();
  });
  BindAt(this, "BackButton", &MissionPopup::OnClickBackButton);
  BindAt(this, "CloseButton", &MissionPopup::OnCloseAllPopup);
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
// must therefore hold a std::string: a bare const char* "Alliance" would open the daily tab, as
// would no argument or any other name.
void MissionPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* name = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
  SetInfo(name && *name == "Alliance" ? TabType::Alliance : TabType::Daily);
}

void MissionPopup::SetInfo(TabType tab) { SetTab(tab); }

void MissionPopup::SetTab(TabType tab) {
  // The toggle's own name says which tab it is.
  const bool alliance = tab == TabType::Alliance;
  dailyTab->Set(!alliance, false);
  allianceTab->Set(alliance, true);
  // The daily case sets both panels directly and so doesn't depend on the tab's change handler.
  // The alliance case does depend on it, since the handler is what shows that panel and calls
  // Shown().
  if (!alliance) {
    Show(&AlliancePanel(GetObject())->GetObject(), false);
    Show(dailyPanel.Get(), true);
  }
}

void MissionPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::Mission);
}

void MissionPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceMissionBoxIcon::SetInfo(activity::RewardState state, const std::string& point,
                                     int64_t boxCount) {
  RewardBoxIcon::SetInfo(state, point);
  SetBoxIcon(boxCount);
}

void AllianceMissionBoxIcon::SetBoxIcon(int64_t boxCount) {
  boxCountLabel->SetText(rules::LocalText("String_UI_InventoryShop", 10026, boxCount));
}

void AllianceMissionPopup::Awake() {
  View::Awake();
  // This object is the pattern for the progress bar's boxes and stays hidden itself; Build()
  // passes it on and switches on the icons it gets back.
  Show(boxIconObj.Get() ? &boxIconObj->GetObject() : nullptr, false);
  auto weak = WeakAs<AllianceMissionPopup>();
  // Hooks are ignored while the panel is hidden. Nothing is lost by that, as Shown() requests and
  // rebuilds when the tab opens again. The weak handle covers a hook that arrives after the panel
  // is gone.
  Observe(*this)->on = [weak](std::string_view hook) {
    auto* s = weak.Get();
    if (!s || !s->GetObject().ActiveInHierarchy()) return;
    if (hook == "OnGetAllianceMissionInfo" || hook == "OnGetAllianceMissionInfo_NotNoti")
      return s->Build();
    if (hook == "OnUpdateAllianceMissionTimer") {
      const auto* o = s->GetObject().GetComponent<ActivityObserver>();
      s->resetTimeLabel->SetText(
          rules::GameUtils::GetResetCountdownText(o ? o->remainSec : 0, rules::GameUtils::kDaySec));
    }
  };
  widgets::FindOrCreatePath(GetObject(), "Joined/RewardIcon")
      ->AddComponent<AllianceMissionRewardIcon>();
  BindAt(this, "NotJoined/JoinButton", &AllianceMissionPopup::OnOpenAllianceListPopup);
}

// Build() right after the request draws the data already held, so the panel isn't blank while
// waiting; the reply's hook builds it a second time.
void AllianceMissionPopup::Shown() {
  if (!rules::GameUtils::CheckJoinAlliance()) return RecommendJoinAlliance();
  if (auto* missions = routine::Hub<routine::HubAllianceMission>()) {
    missions->ReqGetAllianceMissionInfo();
    Build();
    routine::Hub<routine::HubAllianceNoti>()->SaveAllianceMissionNotiInfo();
  }
}

void AllianceMissionPopup::RecommendJoinAlliance() {
  Show(notJoined.Get(), true);
  Show(joined.Get(), false);
}

// Can run repeatedly. Membership is tested again here because a hook can call this after the lord
// has left the alliance. Without mission data the point total counts as 0.
void AllianceMissionPopup::Build() {
  if (!rules::GameUtils::CheckJoinAlliance()) return RecommendJoinAlliance();
  Show(joined.Get(), true);
  Show(notJoined.Get(), false);
  const auto* info = MissionInfo();
  const int64_t point = info ? info->Point : 0;
  const auto rows = MissionRows();
  std::vector<int64_t> points;
  for (const auto& r : rows) points.push_back(r.AllianceMissionGradePoint);
  EnsureBar(progressBar.Get());
  if (auto* fg = progressBar->foregroundWidget) {
    // The child list is copied first so that destroying children can't disturb the loop. Without
    // this cleanup, each rebuild would add another set of boxes over the old one.
    const std::vector<engine::Object*> old = fg->GetObject().Children();
    for (engine::Object* child : old) GetObject().GetEngine().Destroy(child);
  }
  auto icons = rules::GameUtils::GetSliderBoxIconList<AllianceMissionBoxIcon>(
      progressBar.Get(), boxIconObj.Get() ? &boxIconObj->GetObject() : nullptr, points, point,
      widthPerOnce);
  // Icons match rows by index, since points was filled in row order; the double bound covers lists
  // of different length.
  for (size_t i = 0; i < icons.size() && i < rows.size(); ++i) {
    icons[i]->GetObject().SetActive(true);
    // Reaching the threshold exactly is enough: with 1200 points, a row at 1200 is Receivable and
    // a row at 1500 is CantReceive, labelled "1,500".
    icons[i]->SetInfo(point >= rows[i].AllianceMissionGradePoint
                          ? activity::RewardState::Receivable
                          : activity::RewardState::CantReceive,
                      base::Format("{0:##,0}", rows[i].AllianceMissionGradePoint),
                      rows[i].AllianceMissionRewardCount);
    // Boxes on the bar only show progress, so a tap does nothing; claiming goes through the reward
    // icon.
    icons[i]->onTap = nullptr;
  }
  allianceMissionPointLabel->SetText(rules::LocalText(kMissionSheet, 2, point));
  receiveableBoxCountLabel->SetText(
      rules::LocalText(kMissionSheet, 14, activity::TomorrowBoxCount(rows, point)));
  const auto& quests = core::GameData::QuestInfo;
  const auto* daily = quests ? quests->DailyMissionList_data.get() : nullptr;
  myMissionPointLabel->SetText(
      rules::LocalText(kMissionSheet, 7, daily ? daily->LordQuestPoint : 0));
  if (auto* icon = GetObject().Find("Joined/RewardIcon"))
    if (auto* r = icon->GetComponent<AllianceMissionRewardIcon>()) r->Refresh();
}

void AllianceMissionPopup::OnOpenAllianceListPopup() {
  if (auto* hub = routine::Hub<routine::HubAllianceLookup>()) hub->OpenPopupForAllianceList();
}

void AllianceMissionRewardIcon::Awake() {
  View::Awake();
  auto weak = WeakAs<AllianceMissionRewardIcon>();
  // Unlike the panel's observer, this one doesn't test for an active object, so a hook can bring a
  // hidden icon back. The timer hook updates the countdown alone and returns before Refresh().
  Observe(*this)->on = [weak](std::string_view hook) {
    auto* s = weak.Get();
    if (!s) return;
    if (hook == "OnUpdateAllianceMissionTimer") {
      const auto* o = s->GetObject().GetComponent<ActivityObserver>();
      s->resetTimeLabel->SetText(
          rules::GameUtils::GetResetCountdownText(o ? o->remainSec : 0, rules::GameUtils::kDaySec));
      return;
    }
    if (hook == "OnTakeAllianceMissionReward" || hook == "OnGetAllianceMissionInfo" ||
        hook == "OnGetAllianceMissionInfo_NotNoti" || hook == "OnModifiedAllianceInfo" ||
        hook == "OnLeaveAlliance")
      s->Refresh();
  };
  Bind(this, rewardPopupButton.Get(), &AllianceMissionRewardIcon::OnRewardPopup);
  Bind(this, sugestWaitOneDayButton.Get(), &AllianceMissionRewardIcon::OnSugestWaitOneDay);
}

void AllianceMissionRewardIcon::Start() {
  View::Start();
  Refresh();
}

// With nothing to claim, the icon is hidden and the labels keep their old text. Otherwise the
// count comes from the row whose grade equals the last mission's: a row granting 5 boxes with 2
// taken leaves 3. No data or no matching row gives 0, which hides the number but not the icon.
void AllianceMissionRewardIcon::Refresh() {
  if (!rules::GameUtils::ReceiveableNextAlMissionReward()) return Show(icon.Get(), false);
  Show(sugestWaitOneDayButton.Get(), false);
  Show(rewardPopupButton.Get(), true);
  Show(icon.Get(), true);
  const auto* info = MissionInfo();
  int remaining = 0;
  for (const auto& r : MissionRows())
    if (info &&
        static_cast<uint16_t>(r.AllianceMissionGradeType) == info->LastAllianceMissionGradeType)
      remaining = r.AllianceMissionRewardCount - info->RewardTakeCount;
  remainCountLabel->SetText(std::to_string(remaining));
  Show(&remainCountLabel->GetObject(), remaining > 0);
}

// Changes nothing on screen itself; the count is redrawn when the OnTakeAllianceMissionReward hook
// arrives.
void AllianceMissionRewardIcon::OnRewardPopup() {
  if (auto* hub = routine::Hub<routine::HubAllianceMission>()) hub->ReqTakeAllianceMissionReward();
}

void AllianceMissionRewardIcon::OnSugestWaitOneDay() {
  OkPopup(rules::LocalText(kMissionSheet, 15), rules::LocalText(kMissionSheet, 16),
          rules::LocalText(kMissionSheet, 13));
}

void AllianceMissionRewardPopup::Awake() {
  PopupController::Awake();
  BindAt(this, "NextButton", &AllianceMissionRewardPopup::OnReceiveNextReward);
  BindAt(this, "BackButton", &AllianceMissionRewardPopup::OnClickBackButton);
  BindAt(this, "CloseButton", &AllianceMissionRewardPopup::OnCloseAllPopup);
}

// Both types must match exactly. A grade queued as a plain int fails the uint16_t cast, and the
// popup is then left unfilled.
void AllianceMissionRewardPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* grade = args.size() > 0 ? std::any_cast<uint16_t>(&args[0]) : nullptr;
  const auto* gold = args.size() > 1 ? std::any_cast<int32_t>(&args[1]) : nullptr;
  if (grade && gold) SetInfo(*grade, *gold);
}

// Both effects go off before one is chosen, so a reused popup doesn't keep the previous reward's
// effect. With no alliance data the name is blank and no symbol is drawn.
void AllianceMissionRewardPopup::SetInfo(uint16_t grade, int32_t gold) {
  Show(normalEffObj.Get(), false);
  Show(SpecialEffObj.Get(), false);
  const auto* mine = OwnAllianceInfo();
  const auto* al = mine ? mine->MyAlliance.get() : nullptr;
  allianceLabel->SetText(al ? rules::GameUtils::GetAllianceInitialWithText(al->Initial.value_or(""),
                                                                           al->Name.value_or(""))
                            : std::string());
  if (al) DrawSymbol(*symbolPos, al->Symbol);
  rewardTypeLabel->SetText(
      rules::LocalText(kMissionSheet, 11, activity::MissionGradeIndex(MissionRows(), grade)));
  itemCountLabel->SetText(rules::LocalText(kMissionSheet, 14, gold));
  // A reward equal to the threshold already counts as special.
  const bool special = gold >= core::GameConst::AllianceMissionGoldRewardValue;
  Show(SpecialEffObj.Get(), special);
  Show(normalEffObj.Get(), !special);
  const bool next = rules::GameUtils::ReceiveableNextAlMissionReward();
  Show(receiveableNext.Get(), next);
  Show(notReceiveableNext.Get(), !next);
}

// Closes first, then claims: ClosePopup works by type, so in the other order it could close a
// reward popup opened for the new claim.
void AllianceMissionRewardPopup::OnReceiveNextReward() {
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubAllianceMission>()) hub->ReqTakeAllianceMissionReward();
}

void AllianceMissionRewardPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceMissionReward);
}

void AllianceMissionRewardPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

// These types must stay the same as those passed to ClosePopup in the back button handlers above.
void RegisterAllianceMissionPopups() {
  ui::UIManager::RegisterPopupController<MissionPopup>(ui::PopupType::Mission);
  ui::UIManager::RegisterPopupController<AllianceMissionRewardPopup>(
      ui::PopupType::AllianceMissionReward);
}

}  // namespace alliance
