/*
 * Shows the invasion event popup, from which a lord starts an invasion for the alliance, and the
 * reward popup with points and reward grades. The event popup refreshes its start button and time
 * label through Timer, while a tap goes through StartRefusal, which turns the first failed rule
 * into a message. A confirmed start is sent by the world-invasion hub, which also opens the reward
 * popup. The reward popup receives both rankings in SetInfo, lets its base class handle them, then
 * rebuilds the grade groups from the data table. The popups hold no invasion state of their own
 * and ask the rules functions for it.
 */
#include "content/event/MonsterInvadePopups.h"

#include <algorithm>

#include "base/Format.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"
#include "routine/world/HubWorldInvasion.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/event/RankingEventRules.h"
#include "rules/field/MonsterInvade.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/RewardTable.h"
#include "widgets/UICamera.h"

namespace content {

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::ActionPointRankingGroupType;
using nDataTables::ActionPointRankingType;
// One constant feeds the open, remaining-time and join-time tests as well as the reward popup's
// groupType, so they cannot drift apart.
constexpr auto kInvadeEventGroup = ActionPointRankingGroupType::APRGT_MonsterInvadeEvent;
constexpr const char* kInvadeTexts = "String_UI_EventHall";

// Null while no UI manager exists; the close handlers test for that and then do nothing.
ui::UIManager* InvadeManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}


// The alliance's invasion runs or has ended.
bool InvadeRunningOrEnded() {
  // Both states bar a new start: GetButtonActive turns the button off and StartRefusal answers
  // with order 3.
  return G::CheckMonsterInvadeEventStartInAlliance() || G::CheckMonsterInvadeEventEndInAlliance();
}

}  // namespace

// ---- Event popup ----------------------------------------------------------------------------

void EventMonsterInvadePopup::Awake() {
  PopupController::Awake();
  // The handlers hold a weak reference and look the popup up at tap time, so a tap that arrives
  // after the popup is gone does nothing. The member pointer lets one lambda serve the four
  // buttons.
  auto bind = [weak = WeakAs<EventMonsterInvadePopup>()](widgets::UIButton& b,
                                                         void (EventMonsterInvadePopup::*m)()) {
    widgets::EventDelegate::Set(b.onClick, [weak, m] {
      if (auto* s = weak.Get()) (s->*m)();
    });
  };
  bind(*startButton, &EventMonsterInvadePopup::OnStartEvent);
  bind(*rewardButton, &EventMonsterInvadePopup::OnShowReward);
  bind(*backButton, &EventMonsterInvadePopup::OnClickBackButton);
  bind(*closeAllButton, &EventMonsterInvadePopup::OnCloseAllPopup);
  // A sprite name set in the layout wins; this one fills in where none was given.
  if (startEffect->SpriteName().empty()) startEffect->SetSpriteName("fx_invade_ready");
  // The start button takes taps only while an invasion may start.
  engine::Object& start = startButton->GetObject();
  if (!start.GetComponent<widgets::BoxCollider>()) start.AddComponent<widgets::BoxCollider>();
  // The refresh routine first steps a frame or more after the popup shows: the button and its
  // effect are right from the popup's first frame, not lit from the template.
  Timer();
}

void EventMonsterInvadePopup::Start() {
  PopupController::Start();
  // With a hub the routine runs there, otherwise on the popup itself. In both cases it gets a weak
  // reference, so the routine does not keep the popup alive.
  if (auto* hub = routine::HubIfAny<routine::HubCore>())
    hub->StartCoroutine(startTimer, TimerEverySecond(WeakAs<EventMonsterInvadePopup>()));
  else
    startTimer = StartRoutine(TimerEverySecond(WeakAs<EventMonsterInvadePopup>()));
}

void EventMonsterInvadePopup::OnDestroy() {
  // Set before the base teardown, so a Timer call that still comes in returns before it touches
  // the button or the labels.
  destroyed = true;
  PopupController::OnDestroy();
}

bool EventMonsterInvadePopup::GetButtonActive(int64_t now) {
  // The conditions must hold together, and the time test runs last. Alliance privilege and the
  // join-time limit are not part of it, so a lit button can still end in refusal 2 or 7 when
  // tapped.
  return G::CheckJoinAlliance() && !InvadeRunningOrEnded() &&
         !G::CheckWaitRewardTimeMonsterInvade() && G::CheckOpenActionEvent(kInvadeEventGroup) &&
         G::CheckPossibleMonsterInavdeStartTime(now);
}

bool EventMonsterInvadePopup::GetButtonActive() {
  return GetButtonActive(routine::HubNet::CurrentServerTime());
}

// The tests run in order and the first that fails decides. A lord without an alliance gets order 1
// even when the event is closed too, which alone would give 5. Moving a test changes which reason
// the lord reads.
EventMonsterInvadePopup::Refusal EventMonsterInvadePopup::StartRefusal(int64_t now) {
  if (!G::CheckJoinAlliance()) return {1, rules::LocalText("String_UI_Alliance", 10162)};
  // The text stays empty here because PossibleStart sees the privilege flag and leaves the message
  // to ShowLackAlliancePrivilege.
  if (!G::CheckAlliancePrivilege(
          nDataTables::AlliancePrivilegeFunction::ALPF_MonsterInvadeEventJoin))
    return {2, {}, true};
  if (InvadeRunningOrEnded()) return {3, rules::LocalText(kInvadeTexts, 107)};
  if (G::CheckWaitRewardTimeMonsterInvade()) return {4, rules::LocalText(kInvadeTexts, 110)};
  if (!G::CheckOpenActionEvent(kInvadeEventGroup)) return {5, rules::LocalText(kInvadeTexts, 109)};
  // The time left to start is zero once starting is closed: tell the time the event still runs,
  // the figure the remaining-time label shows then.
  if (!G::CheckPossibleMonsterInavdeStartTime(now))
    return {6, rules::LocalText(kInvadeTexts, 114,
                                G::GetTimeTextWithoutSecText(std::max<int64_t>(
                                    0, G::GetRemainActionRankingTime(kInvadeEventGroup, now))))};
  // Test and told time use the same `now`, so the text cannot come from a later moment than the
  // refusal.
  if (!G::CheckPossibleAllianceJoinActionEventTime(kInvadeEventGroup, now))
    return {
        7, rules::LocalText(kInvadeTexts, 115,
                            G::GetTimeTextWithoutSecText(
                                G::GetRemainTimePossibleAllianceJoinTime(kInvadeEventGroup, now)))};
  // A default Refusal has order 0, which PossibleStart reads as permission.
  return {};
}

// More than a query: a refusal also puts its message on screen, so call it for a tap and use
// StartRefusal where silence is wanted.
bool EventMonsterInvadePopup::PossibleStart() {
  const Refusal r = StartRefusal(routine::HubNet::CurrentServerTime());
  if (r.order == 0) return true;
  if (r.privilege)
    rules::ShowLackAlliancePrivilege(
        nDataTables::AlliancePrivilegeFunction::ALPF_MonsterInvadeEventJoin);
  else
    rules::ShowToast(r.text);
  return false;
}

void EventMonsterInvadePopup::Timer() {
  if (destroyed) return;
  // One reading serves both button and effect, so the two cannot disagree within a pass.
  const bool active = GetButtonActive();
  startButton->SetIsEnabled(active);
  startEffect->GetObject().SetActive(active);
  remainTimeLabel->SetText(G::GetRemainTimeTextMonsterInvade());
}

void EventMonsterInvadePopup::OnStartEvent() {
  // Tested again at the tap, because the button shows the state of the last refresh and that may
  // have changed since.
  if (!PossibleStart()) return;
  rules::ShowTitledActionPopup(rules::LocalText(kInvadeTexts, 113),
                               rules::LocalText(kInvadeTexts, 111),
                               rules::LocalText(kInvadeTexts, 112), [] {
                                 // The hub is looked up when the lord confirms, and the lambda
                                 // captures nothing, so it does not depend on this popup still
                                 // being open.
                                 if (auto* hub = routine::HubIfAny<routine::HubWorldInvasion>())
                                   hub->ReqStartMonsterInvade();
                               });
}

void EventMonsterInvadePopup::OnShowReward() {
  if (auto* hub = routine::HubIfAny<routine::HubWorldInvasion>())
    hub->OpenEventRewardMonsterInvadePopup();
}

void EventMonsterInvadePopup::OnClickBackButton() {
  if (auto* m = InvadeManager()) m->ClosePopup(ui::PopupType::EventMonsterInvade);
}

void EventMonsterInvadePopup::OnCloseAllPopup() {
  if (auto* m = InvadeManager()) m->CloseAllPopup();
}

// ---- Reward grades --------------------------------------------------------------------------

void EventRewardMonsterInvadeGroup::SetInfo(const nDataTables::cMonsterInvade_RewardGrade& grade,
                                            int64_t lordPoint, int64_t alliancePoint) {
  titleLabel->SetText(
      rules::LocalText(kInvadeTexts, 104, std::to_string(grade.MonsterInvadeRewardGrade)));
  needPersonalLabel->SetText(
      rules::LocalText(kInvadeTexts, 98, base::Grouped(grade.MonsterInvadeLordActionPoint)));
  needAllianceLabel->SetText(
      rules::LocalText(kInvadeTexts, 99, base::Grouped(grade.MonsterInvadeAllianceActionPoint)));
  // Both thresholds must be met, and equality counts. For a grade that needs 100 and 5,000, a lord
  // at 100 with an alliance at 4,999 has not reached it; at 5,000 it is reached.
  const bool reached = lordPoint >= grade.MonsterInvadeLordActionPoint &&
                       alliancePoint >= grade.MonsterInvadeAllianceActionPoint;
  achievedLabel->SetText(rules::LocalText(kInvadeTexts, reached ? 101 : 100));
  // Clears the cells of an earlier call, so filling the same group twice does not stack its
  // rewards.
  GetEngine().DestroyChildren(&rewardTable->GetObject());
  listObj->SetActive(false);
  if (auto rewards = datatables::RewardTable())
    for (const auto& item : rewards->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, grade.FixRewardIDX))
      if (item.ItemType != 0 && item.ItemCount > 0)
        widgets::CopyTemplate<ui::CommonList>(GetEngine(), *listObj, &rewardTable->GetObject(),
                                              std::to_string(rewardTable->GetObject().ChildCount()))
            ->SetInfoForItem(item);
  // Comes after the last copy, since the grid can place only cells that exist by then.
  rewardTable->Reposition();
}

// ---- Reward popup ---------------------------------------------------------------------------

EventRewardMonsterInvadePopup::EventRewardMonsterInvadePopup() {
  // Set at construction, so the ranking types and the group are in place before SetInfo is called.
  personalRankType = ActionPointRankingType::APRT_MonsterInvadeEvent_Lord;
  alRankType = ActionPointRankingType::APRT_MonsterInvadeEvent_Alliance;
  groupType = kInvadeEventGroup;
}

void EventRewardMonsterInvadePopup::SetInfo(const pc::RankingInfoForActionPoint& _myRankInfo,
                                            const pc::RankingInfoForActionPoint& _alRankInfo) {
  // SetPoint reads the members myRankInfo and alRankInfo, not these arguments, so it has to follow
  // the base call.
  BaseEventRewardPopup::SetInfo(_myRankInfo, _alRankInfo);
  SetPoint();
}

void EventRewardMonsterInvadePopup::SetPoint() {
  // The texts are built once and shown in two places, so the page and its ranking table give the
  // same figure.
  const std::string mine = rules::LocalText(kInvadeTexts, 102, base::Grouped(myRankInfo.Point));
  const std::string ours = rules::LocalText(kInvadeTexts, 103, base::Grouped(alRankInfo.Point));
  personalPointLabel->SetText(mine);
  personalRewardPointLabel->SetText(mine);
  alPointLabel->SetText(ours);
  alRewardPointLabel->SetText(ours);
  // Old groups go before new ones are copied, so SetPoint can be called again with fresh points.
  // The groups follow the order of the data table.
  GetEngine().DestroyChildren(gradeRoot.Get());
  gradeObj->SetActive(false);
  if (auto table = datatables::MonsterInvadeTable())
    for (const auto& grade : table->MonsterInvade_RewardGrade)
      widgets::CopyTemplate<EventRewardMonsterInvadeGroup>(
          GetEngine(), *gradeObj, gradeRoot.Get(), std::to_string(grade.MonsterInvadeRewardGrade))
          ->SetInfo(grade, myRankInfo.Point, alRankInfo.Point);
  // The Basic table is repositioned in a delayed call rather than while its groups are being
  // filled. The weak reference covers a popup that closes before that call comes.
  auto weak = WeakAs<EventRewardMonsterInvadePopup>();
  if (auto* hub = routine::HubIfAny<routine::HubCore>())
    hub->DelayVoidDelegate(0, [weak] {
      if (auto* s = weak.Get())
        if (auto* t = s->GetTable(TabType::Basic)) t->Reposition();
    });
}

void EventRewardMonsterInvadePopup::Timer() {
  // Uses the same text function as the event popup, so both show the remaining time alike.
  remainTimeLabel->SetText(G::GetRemainTimeTextMonsterInvade());
}

void EventRewardMonsterInvadePopup::OnClickBackButton() {
  if (auto* m = InvadeManager()) m->ClosePopup(ui::PopupType::EventRewardMonsterInvade);
}

void EventRewardMonsterInvadePopup::OnCloseAllPopup() {
  if (auto* m = InvadeManager()) m->CloseAllPopup();
}

void RegisterMonsterInvadeScreens() {
  // The back buttons close by these same popup types, so a type changed here must be changed there
  // too.
  ui::UIManager::RegisterPopupController<EventMonsterInvadePopup>(
      ui::PopupType::EventMonsterInvade);
  ui::UIManager::RegisterPopupController<EventRewardMonsterInvadePopup>(
      ui::PopupType::EventRewardMonsterInvade);
}

}  // namespace content
