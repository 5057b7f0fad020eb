/*
 * Runs the shared machinery of the hub singleton: service registration, notices to observers,
 * restartable routines and countdowns, toasts, and reactions to frames, pause and quit. Code
 * outside the hub asks for the Hub service and gets a stateless forwarder, which looks the
 * singleton up on each call and passes the request to the family that implements it. Families
 * reach one another through self_, which the GameRoutine constructor sets, so nothing may use
 * Self() or As() before that. Timed work goes through StartCoroutine, which keeps one running
 * routine per slot, and countdowns are one loop steered by the callbacks in a Countdown.
 */
#include "routine/GameRoutine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Format.h"
#include "base/NanoTicks.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubRules.h"
#include "core/services/NetworkPopups.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/HubPopupsAccess.h"

namespace routine {

namespace {

using core::services::NetGameState;

// Null while no NetworkPopups service is registered, so callers test the result before using it.
core::services::NetworkPopups* Ui() { return core::services::Get<core::services::NetworkPopups>(); }

// The hub's services, reached through the singleton (created on first use, as views expect).
class HubForwarder final : public core::services::Hub {
 public:
  void AttachGameNotification(core::GameNotification& observer) override {
    if (auto* hub = GameRoutine::instance()) hub->AttachGameNotification(observer);
  }
  // Asks HasInstance() first, unlike attaching: an observer that detaches during teardown must not
  // bring a new hub into being just to be removed from it.
  void DetachGameNotification(core::GameNotification& observer) override {
    if (GameRoutine::HasInstance()) GameRoutine::instance()->DetachGameNotification(observer);
  }
  bool IsInitialized() const override { return GameRoutine::IsInitialized(); }
  void RegisterLogCallback() override {
    if (auto* hub = GameRoutine::instance()) hub->RegisterLogCallback();
  }
  // InitAttribution() on the hub takes no arguments and works from attributionSettings, so the
  // settings have to be stored before the call.
  void InitAttribution(const std::string& developerKey, const std::string& appId) override {
    if (auto* hub = GameRoutine::instance()) {
      hub->attributionSettings = {developerKey, appId};
      hub->InitAttribution();
    }
  }
  // With no hub there is nothing to stop, so this does not create one.
  void StopRoutines() override {
    if (GameRoutine::HasInstance()) GameRoutine::instance()->StopAllCoroutin();
  }

  // What the UI manager asks of the hub.
  void ClearForRestart() override {
    if (auto* hub = GameRoutine::instance()) hub->ClearForRestart();
  }
  // The event arrives as text and is matched to an AttributionLogType by name; a name that matches
  // no member is dropped silently. RecommendQuestEnd keeps its value as a number and so picks the
  // int64_t overload, while other kinds send it as text, so 7 goes out as "7".
  void SendAttributionLog(const std::string& eventName, int value) override {
    auto* hub = GameRoutine::instance();
    auto kind = base::ParseEnum<AttributionLogType>(eventName);
    if (!hub || !kind) return;
    if (*kind == AttributionLogType::RecommendQuestEnd) {
      hub->SendAttributionLog(*kind, int64_t{value});
    } else {
      hub->SendAttributionLog(*kind, std::to_string(value));
    }
  }
  // The text goes through unchanged, even for RecommendQuestEnd; an unknown event name sends
  // nothing.
  void SendAttributionLog(const std::string& eventName, const std::string& text) override {
    auto* hub = GameRoutine::instance();
    auto kind = base::ParseEnum<AttributionLogType>(eventName);
    if (hub && kind) hub->SendAttributionLog(*kind, text);
  }
  void NotifyOnExistFullPopupInField() override {
    if (auto* hub = GameRoutine::instance()) hub->NotifyOnExistFullPopupInField();
  }
  void NotifyOnNotExistFullPopupInField() override {
    if (auto* hub = GameRoutine::instance()) hub->NotifyOnNotExistFullPopupInField();
  }
  void OpenLackResourcePopup(nDataTables::StackableType type, int64_t lack) override {
    if (auto* hub = GameRoutine::instance()) hub->OpenLackResourcePopup(type, lack);
  }

  // The working list and the work slots.
  void AddWorkingListNotiCount(nDataTables::WorkinglistNotiCountType kind) override {
    if (auto* hub = GameRoutine::instance()) hub->AddWorkingListNotiCount(kind);
  }
  void MinusWorkingListNotiCount(nDataTables::WorkinglistNotiCountType kind) override {
    if (auto* hub = GameRoutine::instance()) hub->MinusWorkingListNotiCount(kind);
  }
  void NotiOnChangeWorkingListCount() override {
    if (auto* hub = GameRoutine::instance()) hub->NotiOnChangeWorkingListCount();
  }
  void ReqFinishHammerTaskFree(const packet_client2continent::HammerObj& hammer) override {
    if (auto* hub = GameRoutine::instance()) hub->ReqFinishHammerTaskFree(hammer);
  }
  void ReqExtendPeriodHammerByGoldCoin() override {
    if (auto* hub = GameRoutine::instance()) hub->ReqExtendPeriodHammerByGoldCoin();
  }

  // Answered from the town data and the rules service without touching the hub. A missing rules
  // service counts as not being in an alliance, and a missing town gives false.
  bool CheckAllowedRequestAllianceHelp(nDataTables::AllianceHelpType type) const override {
    auto* rules = core::services::Get<core::services::HubRules>();
    const auto& town = core::GameData::MyTownInfo;
    return town && town->CheckAllowedRequestAllianceHelp(type, rules && rules->CheckJoinAlliance());
  }

  // The event hall.
  void ReqGetMissionEventRontationInfo(std::function<void()> done) override {
    // `done` is handed over to the hub's request; if there is no hub it is dropped without being
    // called.
    if (auto* hub = GameRoutine::instance()) {
      hub->ReqGetMissionEventRontationInfo(net::SendType::None, std::move(done));
    }
  }
  void ReqGetMyMissionEventInfoForOpenPopup() override {
    Call(&GameRoutine::ReqGetMyMissionEventInfoForOpenPopup);
  }
  void OpenPopupForAccrueEvent(const std::string& eventId) override {
    if (auto* hub = GameRoutine::instance()) hub->OpenPopupForAccrueEvent(eventId);
  }
  void EnsureSeasonEventSubInfo(const std::string& eventId, std::function<void()> done) override {
    if (auto* hub = GameRoutine::instance()) hub->EnsureSeasonEventSubInfo(eventId, std::move(done));
  }

  // What the main HUD's buttons ask.
  void OpenUI_QuestInfoPopup() override { Call(&GameRoutine::OpenUI_QuestInfoPopup); }
  void OpenUI_HeroQuestPopup() override { Call(&GameRoutine::OpenUI_HeroQuestPopup); }
  void ReqGetRecommendQuestReward(int32_t questId) override {
    if (auto* hub = GameRoutine::instance()) hub->ReqGetRecommendQuestReward(questId);
  }
  void OpenGreatmanSkillQuickSlotPopup() override {
    Call(&GameRoutine::OpenGreatmanSkillQuickSlotPopup);
  }
  void OpenAlliancePopup() override { Call(&GameRoutine::OpenAlliancePopup); }
  void ReqGiveAllAllianceHelp() override { Call(&GameRoutine::ReqGiveAllAllianceHelp); }
  void OpenLimitPackageShop() override {
    if (auto* hub = GameRoutine::instance()) hub->OpenLimitPackageShop();
  }
  void ReqGetEventNewbieLordInfoForOpenPopup() override {
    Call(&GameRoutine::ReqGetEventNewbieLordInfoForOpenPopup);
  }
  void OpenPopupForAllianceWarInfo() override { Call(&GameRoutine::OpenPopupForAllianceWarInfo); }
  void OpenGoldShop() override {
    if (auto* hub = GameRoutine::instance()) hub->OpenGoldShop();
  }
  // Gives back the view that DetachResView later takes, or null when there is no hub to attach to.
  ResView AttachResView(std::function<void()> callback) override {
    auto* hub = GameRoutine::instance();
    return hub ? hub->AttachResView(std::move(callback)) : nullptr;
  }
  void DetachResView(const ResView& view) override {
    if (auto* hub = GameRoutine::instance()) hub->DetachResView(view);
  }
  void OpenUI_BuyGoldCoinPopup(nDataTables::BuyGoldActionType reason) override {
    if (auto* hub = GameRoutine::instance()) hub->OpenUI_BuyGoldCoinPopup(reason);
  }

  // The login chain's countdowns.
  void StartVoucherCashPackageTimer() override { Call(&GameRoutine::StartVoucherCashPackageTimer); }
  void LordActionCashPackageTimer() override { Call(&GameRoutine::LordActionCashPackageTimer); }
  void StartEndActionRankingTimer() override { Call(&GameRoutine::StartEndActionRankingTimer); }

 private:
  // `&GameRoutine::X` names the family that declares X; calling it on that family's part of the
  // hub keeps the member call on an object of the member's own class.
  template <class Family>
  static void Call(void (Family::*method)()) {
    // Family is deduced from the member pointer's class, so callers never spell it out. The
    // parameter type admits only methods that take nothing and return void; requests with
    // arguments have to call the hub directly.
    if (auto* hub = GameRoutine::instance()) (static_cast<Family*>(hub)->*method)();
  }
};

// A function-local static gives one forwarder with a fixed address for the rest of the run.
// UninstallServices relies on that address to tell whether the registered service is still this
// one.
HubForwarder& Forwarder() {
  static HubForwarder forwarder;
  return forwarder;
}

}  // namespace

core::services::NetworkHub& NetworkHubForwarder();            // HubNetworkServices.cpp
core::services::NetworkWorld& NetworkWorldService();          // HubNetworkServices.cpp
core::services::NotificationHub& NotificationHubForwarder();  // HubNotificationServices.cpp
void InstallHubRuleServices();                                // HubServicesImpl.cpp

// `seam` and `step` are copied into strings before they are joined. With seam "Shop" and step
// "Open" the line reads "GameRoutine: Shop (Open) is not part of the hub yet"; an empty step
// leaves out the brackets.
void LogNotInHubYet(std::string_view seam, std::string_view step) {
  std::string line = "GameRoutine: " + std::string(seam);
  if (!step.empty()) line += " (" + std::string(step) + ")";
  core::Debug::Log(line + " is not part of the hub yet");
}

// For callbacks that may run after the hub is gone: a weak handle does not keep it alive. Before
// self_ is set the result is an empty handle, not a failure.
engine::WeakHandle<GameRoutine> HubCore::SelfHandle() const {
  return self_ ? self_->WeakAs<GameRoutine>() : engine::WeakHandle<GameRoutine>();
}

// Base parts are built before this body runs, so their constructors cannot count on self_ and must
// not call Self() or As().
GameRoutine::GameRoutine() { self_ = this; }
GameRoutine::~GameRoutine() = default;

// A negative id means no listener was registered. A registered one has to go before the object
// does, or a later log line would call into destroyed memory.
HubNotices::~HubNotices() {
  if (logListener_ >= 0) engine::log::RemoveListener(logListener_);
}

// What is registered as Hub is the forwarder, not the hub, so views can hold the service while the
// singleton behind it comes and goes.
void HubCore::InstallServices() {
  core::services::Set<core::services::Hub>(&Forwarder());
  core::services::Set<core::services::NetworkHub>(&NetworkHubForwarder());
  core::services::Set<core::services::NetworkWorld>(&NetworkWorldService());
  core::services::Set<core::services::NotificationHub>(&NotificationHubForwarder());
  InstallHubRuleServices();
}

// Each slot is cleared only while it still holds the object installed above, so a service that
// someone else has put there since then is left alone.
void HubCore::UninstallServices() {
  if (core::services::Get<core::services::Hub>() == &Forwarder()) {
    core::services::Set<core::services::Hub>(nullptr);
  }
  if (core::services::Get<core::services::NetworkHub>() == &NetworkHubForwarder()) {
    core::services::Set<core::services::NetworkHub>(nullptr);
  }
  if (core::services::Get<core::services::NetworkWorld>() == &NetworkWorldService()) {
    core::services::Set<core::services::NetworkWorld>(nullptr);
  }
  if (core::services::Get<core::services::NotificationHub>() == &NotificationHubForwarder()) {
    core::services::Set<core::services::NotificationHub>(nullptr);
  }
}

// UpdateTimeStamp is the step that CountdownTimer waits between updates when a countdown names no
// interval of its own, so this setting sets the pace of those countdowns.
void GameRoutine::Init() {
  // The start sequence copies the scene's settings before the first access.
  UpdateTimeStamp = engine::WaitSeconds{core::ApplicationData::UpdateTimeStamp};
}

// ---- Observers -------------------------------------------------------------------------------

void HubCore::AttachGameNotification(core::GameNotification& node) {
  GameNotificationList.Attach(node);
}

void HubCore::DetachGameNotification(core::GameNotification& node) {
  GameNotificationList.Detach(node);
}

// Like the other plain notices here, this hands Notify a lambda naming one GameNotification
// callback. A new notice needs a callback on that interface and a method of this shape.
void HubCore::NotifyUpdateLordPower() {
  Notify([](core::GameNotification& v) { v.OnUpdateLordPower(); });
}
// `info` is captured by reference and belongs to the caller, so an observer that needs it after
// the callback has to copy it.
void HubCore::NotifyTranslateResult(const ::TranslateInfo& info) {
  Notify([&info](core::GameNotification& v) { v.OnTranslateResult(info); });
}
void HubCore::NotifyNetworkErrorPopup() {
  Notify([](core::GameNotification& v) { v.OnNotifyNetworkErrorPopup(); });
}
void HubCore::NotifyFinishReconnect() {
  Notify([](core::GameNotification& v) { v.OnFinishReconnect(); });
}
// Observers are told first and the check for a forced move comes after, so they have been notified
// of the new record before any reaction to the move starts.
void HubCore::NotifyUpdateLordInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateLordInfo(); });
  // Every new lord record may carry a move the server made.
  Self().CheckForceMovedTown();
}
// Reports only the change from no full popup to some: the flag lives in FieldInfo, and repeated
// calls stay silent until NotifyOnNotExistFullPopupInField clears it.
void HubCore::NotifyOnExistFullPopupInField() {
  // Taken by reference so that the assignment below changes the shared field state and not a copy.
  bool& flag = core::GameData::FieldInfo()->checkFullPopupInField;
  if (flag) return;
  // Set before observers run, so one that calls back into this method returns at the check above
  // and does not start a second round of notices.
  flag = true;
  Notify([](core::GameNotification& v) { v.OnExistFullPopupInField(); });
}
// The other half of the pair: it speaks only if a full popup was reported before, so calling it
// with none open does nothing.
void HubCore::NotifyOnNotExistFullPopupInField() {
  bool& flag = core::GameData::FieldInfo()->checkFullPopupInField;
  if (!flag) return;
  flag = false;
  Notify([](core::GameNotification& v) { v.OnNotExistFullPopupInField(); });
}
void HubCore::NotifyOnObserveOtherContinent() {
  Notify([](core::GameNotification& v) { v.OnObserveOtherContinent(); });
}
void HubCore::NotifyOnReturnMyContinent() {
  Notify([](core::GameNotification& v) { v.OnReturnMyContinent(); });
}

// ---- Routines --------------------------------------------------------------------------------

void HubCore::StartCoroutine(engine::RoutineHandle& slot, engine::Routine routine,
                             engine::Component* owner) {
  // With no owner given, the routine runs on the hub itself.
  engine::Component* on = owner ? owner : &Self();
  // Stopping the old routine first keeps one routine per slot; otherwise restarting a timer would
  // leave two of them ticking.
  StopCoroutineAfterNullCheck(slot, on);
  // Handles stop their routine whatever its owner, so the slot is overwritten first: a routine
  // that restarts its own slot from its first step keeps the new handle.
  slot = engine::RoutineHandle{};
  slot = on->StartRoutine(std::move(routine));
}

// An empty or finished slot is skipped by the Valid() test. The owner is not used, since the
// handle alone is enough to stop the routine, and the slot keeps its old handle.
void HubCore::StopCoroutineAfterNullCheck(engine::RoutineHandle& routine, engine::Component*) {
  if (routine.Valid()) routine.Stop();
}

// A routine cut off here never reaches its later steps, including any that would have tidied up.
// The ballista flag and the input block are therefore reset by hand, so that the player is not
// left with a blocked screen.
void GameRoutine::StopAllCoroutin() {
  StopAllRoutines();
  attackedBallista = false;
  if (auto* ui = Ui()) ui->SetInputBlocked(false);
}

namespace {

// The callback is taken by value, so it lives in the routine's own frame through the wait and the
// caller's copy may go away. An empty callback just waits and ends.
engine::Routine CoroutineDelayVoidDelegate(float delaySec, core::voidDelegate callback) {
  engine::WaitSeconds wait{delaySec};
  co_await wait;
  if (callback) callback();
}

}  // namespace

// Runs on the hub and keeps no handle, so a single pending call cannot be cancelled on its own. A
// callback that refers to something short-lived must check for itself that it still exists.
void HubCore::DelayVoidDelegate(float delaySec, core::voidDelegate callback) {
  Self().StartRoutine(CoroutineDelayVoidDelegate(delaySec, std::move(callback)));
}

// Acts first and waits afterwards: with an interval of 1 the action runs at once, then after about
// 1 second, 2 seconds and so on. The loop has no end of its own, so whoever starts it must keep
// the handle and stop it.
engine::Routine HubCore::Timer(float interval, core::voidDelegate action) {
  for (;;) {
    if (action) action();
    engine::WaitSeconds wait{interval};
    co_await wait;
  }
}

// ---- Countdowns ------------------------------------------------------------------------------

engine::Routine HubCore::CountdownTimer(GameRoutine* self, std::shared_ptr<Countdown> c) {
  // Time comes from the countdown's own clock if it has one, otherwise from the server tick. The
  // shared pointer is copied into the lambda as well as held by the routine, so the Countdown
  // outlives the caller that built it.
  auto now = [c] { return c->now ? c->now() : HubNet::CurrentServerTick(); };
  // Passed to onFinish at the end, so that it can tell a countdown that ran out while being
  // watched from one that was already over when it started.
  bool seenRunning = false;
  if (c->onStart) c->onStart();
  // Read once, after onStart, so onStart may still prepare what it depends on; later changes to
  // the threshold have no effect on this run.
  const int64_t freeBelow = c->freeBelow ? c->freeBelow() : 0;
  // Starting as already fired switches the threshold step off for countdowns that have none.
  bool freeFired = !c->freeBelow;
  int64_t total = 0;
  int64_t remain = 0;
  bool first = true;
  // Reads both ends afresh on each call, so an end that is moved while the countdown runs, by a
  // speed-up for example, shows at the next step. With begin 100, end 160 and now 130, total is 60
  // and remain is 30.
  auto measure = [&] {
    const int64_t end = c->endTick ? c->endTick() : 0;
    const int64_t begin = c->beginTick ? c->beginTick() : 0;
    // Server times at the ends of the range saturate rather than wrap.
    total = base::SaturatingSub(end, begin);
    // Only the first measurement starts from the full length; after that ownClock is handed the
    // remain left by the previous step.
    if (first) remain = total;
    first = false;
    // If ownClock returns true, its answer stands; if it is absent or returns false, the time left
    // is the end minus the current time.
    if (!c->ownClock || !c->ownClock(total, remain)) remain = base::SaturatingSub(end, now());
  };
  for (;;) {
    // When the thing being counted for is gone, the routine ends without calling onFinish, since
    // that callback could reach for it.
    if (c->alive && !c->alive()) co_return;
    // onStep can call the countdown off by returning false; this too skips onFinish.
    if (c->onStep && !c->onStep()) co_return;
    measure();
    // A repeating countdown gets its chance to move on to the next period here. Measuring again
    // straight away lets the update below show the new period rather than the one that has just
    // run out.
    if (c->onCycle && remain < c->doneBelow) {
      c->onCycle();
      measure();
    }
    // With total 60 and remain 45, elapsed is 15 and progress 0.25. The division is guarded
    // because begin and end may be equal.
    const int64_t elapsed = base::SaturatingSub(total, remain);
    // Instant work has no length: it is simply done.
    const float progress =
        total != 0 ? static_cast<float>(elapsed) / static_cast<float>(total) : 1.0f;
    // Tested on each step and never taken back, so a single step with time left is enough.
    if (remain > 0) seenRunning = true;
    // Fires at most once per run, when the time left first falls below the threshold. The
    // comparison is strict: with a threshold of 300, a remain of 300 does not fire but 299 does.
    if (!freeFired && remain < freeBelow) {
      freeFired = true;
      if (c->onFreeBelow) c->onFreeBelow();
    }
    // Only the displayed remain is clamped. If the end is overshot, with total 60 and remain -5,
    // the callback gets elapsed 65, total 60, remain 0 and a progress of about 1.08, so a progress
    // bar has to limit itself.
    if (c->onUpdate) {
      c->onUpdate(elapsed, total, c->clampRemain && remain < 1 ? 0 : remain, progress);
    }
    // A countdown with onCycle is never done; it runs until it is stopped or until alive or onStep
    // ends it. For the others the decision is made now, from the values just shown, and not
    // measured again after the wait.
    const bool done = !c->onCycle && remain < c->doneBelow;
    // Finishes without the last wait. Without this setting the final values stay on display for
    // one more step before onFinish runs.
    if (c->finishInSameStep && done) break;
    engine::WaitSeconds step =
        c->interval ? engine::WaitSeconds{*c->interval} : self->UpdateTimeStamp;
    co_await step;
    // Checked again because the owner may have disappeared during the wait, and onFinish must not
    // run for it then.
    if (c->alive && !c->alive()) co_return;
    if (done) break;
  }
  // Reached only through the two breaks above, that is, when the time has really run out; each
  // early co_return passes it by.
  if (c->onFinish) c->onFinish(seenRunning);
}

// Starting into a slot that is already counting replaces the earlier countdown, which ends without
// its onFinish.
void HubCore::StartCountdown(engine::RoutineHandle& slot, std::shared_ptr<Countdown> countdown) {
  StartCoroutine(slot, CountdownTimer(&Self(), std::move(countdown)));
}

// ---- Notify toast ----------------------------------------------------------------------------

void HubCore::OpenNotifyPopup(const core::services::NotifyObj& notice) {
  using core::services::NotifyKind;
  // A power or experience toast reports a change, so a value of 0 has nothing to say and is
  // dropped. Other kinds are shown whatever their value.
  if ((notice.notifyType == NotifyKind::Power || notice.notifyType == NotifyKind::Experience) &&
      notice.value == 0) {
    return;
  }
  // The other overloads build a NotifyObj and end up here, so the filter above holds for them as
  // well. Without a popup service the toast is lost, not queued.
  if (auto* ui = Popups()) ui->OpenNotify(notice);
}

void HubCore::OpenNotifyPopup(const std::string& text) {
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::Text;
  notice.text = text;
  OpenNotifyPopup(notice);
}

// The first, empty argument selects the three-string overload, which then fills in the common
// atlas.
void HubCore::OpenNotifyPopup(const std::string& iconSpriteName, const std::string& text) {
  OpenNotifyPopup(std::string(), iconSpriteName, text);
}

void HubCore::OpenNotifyPopup(const std::string& atlas, const std::string& iconSpriteName,
                              const std::string& text) {
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::IconText;
  // An icon given without an atlas is looked up in the common one.
  notice.atlas = atlas.empty() ? std::string("IDAT_Common") : atlas;
  notice.iconSpriteName = iconSpriteName;
  notice.text = text;
  OpenNotifyPopup(notice);
}

// Carries only the content group; no text is set here.
void HubCore::OpenNotifyPopup(nDataTables::ContentTypeGroup group) {
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::ContentsOpen;
  notice.contentTypeGroup = group;
  OpenNotifyPopup(notice);
}

// ---- Frame, fixed step, pause, quit ----------------------------------------------------------

void GameRoutine::Update() {
  UpdateMarchState();
  UpdateMatrchFromWatchTower();
  UpdatePalaceBallistaAttack();
}

void GameRoutine::FixedUpdate() { UpdateScreenOrentationState(); }

// Polled from FixedUpdate, so while the device is held in landscape the same value is set again on
// each step; the setter has to cope with that.
void GameRoutine::UpdateScreenOrentationState() {
  auto* ui = Popups();
  if (!ui) return;
  switch (GetEngine().GetScreen().DeviceOrientation()) {
    case engine::ScreenOrientation::LandscapeLeft:
      ui->SetLastScreenOrientation(3);
      break;
    case engine::ScreenOrientation::LandscapeRight:
      ui->SetLastScreenOrientation(4);
      break;
    default:
      break;  // portrait, face up or down: the last landscape side stays
  }
}

// RestartTime serves two purposes: between pause and resume it holds the moment of the pause, and
// after the resume the length of the absence. Paused at 100 and resumed at 130, it goes from 100
// to 30.
void GameRoutine::OnApplicationPause(bool paused) {
  auto* ui = Ui();
  // During login, pauses are ignored altogether: nothing is saved, no time is noted, and a resume
  // neither restarts the game nor asks for the server tick.
  if (ui && ui->CurrentGameState() == NetGameState::Login) return;
  core::Debug::Log(std::string("OnApplicationPause ") + (paused ? "true" : "false"));
  const float now = static_cast<float>(GetEngine().RealtimeSinceStartup());
  if (paused) {
    // Saved on the way out because a mobile system may end a paused app without any further call.
    core::EditorUtil::SaveFile();
    RestartTime = now;
    core::Debug::Log("RestartTime " + base::ToString(base::FormatArg(RestartTime)));
    return;
  }
  RestartTime = now - RestartTime;
  core::Debug::Log("RestartTime " + base::ToString(base::FormatArg(RestartTime)));
  // An absence of exactly ClientReloadingSec already counts as too long. The game is then
  // restarted as a whole, so the lighter refresh below is skipped.
  if (RestartTime >= static_cast<float>(core::GameConst::ClientReloadingSec)) {
    if (ui) ui->ChangeGameState(core::services::NetStateChange::Restart);
    return;
  }
  // After a short absence the session goes on, but time has passed while the app stood still. The
  // server tick is requested again, as countdowns without a clock of their own are measured
  // against it.
  if (HubNet* road = HubNet::Current()) road->ReqRspServerTick();
  // Starting through the slot stops the timer that was running before the pause, so coming back
  // several times does not pile up timers.
  StartCoroutine(coroutineRepeatPeriodTimer, CoroutineRepeatPeriodTimer(&Self()));
}

// Our own data is saved before the base class handles the quit.
void GameRoutine::OnApplicationQuit() {
  core::EditorUtil::SaveFile();
  MonoSingleton::OnApplicationQuit();
}

// Returns the hub as one of its families, creating it on first use like any other call to
// instance(). The conversion needs the full GameRoutine type, so the body stays here and callers
// can do with the family's own declaration.
template <class Family>
Family* Hub() {
  return GameRoutine::instance();
}

// Goes through self_ rather than the singleton, so it never creates a hub and always stays within
// the same object. It is valid only once the GameRoutine constructor has set self_.
template <class Family>
Family& HubCore::As() {
  return *self_;
}

// Lets callers find out whether there is a hub without creating one, which Hub<F>() would do.
bool HubExists() { return GameRoutine::HasInstance(); }

// One line per family, so that Hub<F>() and As<F>() link for each; a new family adds its own.
#define HUB_FAMILY_(F)  \
  template F* Hub<F>(); \
  template F& HubCore::As<F>();
// Instantiating also compiles the conversion, so a class listed here must be an accessible and
// unambiguous base of GameRoutine. For HubCore this means that the hub contains a single HubCore
// part, and with it one self_ and one observer list.
HUB_FAMILY_(HubCore)
HUB_FAMILY_(HubLogin)
HUB_FAMILY_(HubDailyReset)
HUB_FAMILY_(HubSdk)
HUB_FAMILY_(HubWallet)
HUB_FAMILY_(HubAdmission)
HUB_FAMILY_(HubNotices)
HUB_FAMILY_(HubItems)
HUB_FAMILY_(HubIntegratedShop)
HUB_FAMILY_(HubChat)
HUB_FAMILY_(HubMessenger)
HUB_FAMILY_(HubItemUse)
HUB_FAMILY_(HubHudRequests)
HUB_FAMILY_(HubTownHammer)
HUB_FAMILY_(HubTownNation)
HUB_FAMILY_(HubTownResearch)
HUB_FAMILY_(HubTownProduction)
HUB_FAMILY_(HubTownMove)
HUB_FAMILY_(HubTownTroops)
HUB_FAMILY_(HubTownWall)
HUB_FAMILY_(HubTownThief)
HUB_FAMILY_(HubTownStatue)
HUB_FAMILY_(HubTownCraft)
HUB_FAMILY_(HubTownSpirit)
HUB_FAMILY_(HubTownCoach)
HUB_FAMILY_(HubFountain)
HUB_FAMILY_(HubMiniGame)
HUB_FAMILY_(HubFieldViewport)
HUB_FAMILY_(HubFieldMarchList)
HUB_FAMILY_(HubFieldSingleMarch)
HUB_FAMILY_(HubFieldMarchState)
HUB_FAMILY_(HubFieldTroops)
HUB_FAMILY_(HubFieldTownMove)
HUB_FAMILY_(HubFieldWatchTower)
HUB_FAMILY_(HubFieldRally)
HUB_FAMILY_(HubFieldMarchAccel)
HUB_FAMILY_(HubFieldMarchPopups)
HUB_FAMILY_(HubWorldPrison)
HUB_FAMILY_(HubWorldSkill)
HUB_FAMILY_(HubWorldBookmark)
HUB_FAMILY_(HubWorldConquest)
HUB_FAMILY_(HubWorldPalace)
HUB_FAMILY_(HubWorldTreasure)
HUB_FAMILY_(HubWorldPalaceAdmin)
HUB_FAMILY_(HubWorldObserve)
HUB_FAMILY_(HubWorldRaid)
HUB_FAMILY_(HubWorldInvasion)
HUB_FAMILY_(HubWorldWonder)
HUB_FAMILY_(HubItemBuy)
HUB_FAMILY_(HubItemPopups)
HUB_FAMILY_(HubLuckyBox)
HUB_FAMILY_(HubHero)
HUB_FAMILY_(HubLord)
HUB_FAMILY_(HubArtifact)
HUB_FAMILY_(HubStoryDungeon)
HUB_FAMILY_(HubSlotEquipment)
HUB_FAMILY_(HubQuest)
HUB_FAMILY_(HubTimeQuest)
HUB_FAMILY_(HubEvents)
HUB_FAMILY_(HubAttendance)
HUB_FAMILY_(HubFlowerGift)
HUB_FAMILY_(HubTownBank)
HUB_FAMILY_(HubVIP)
HUB_FAMILY_(HubCashPackage)
HUB_FAMILY_(HubFieldMarchRecall)
HUB_FAMILY_(HubBuffs)
HUB_FAMILY_(HubWorldAllianceObjects)
HUB_FAMILY_(HubMail)
HUB_FAMILY_(HubAllianceMembership)
HUB_FAMILY_(HubAllianceMembers)
HUB_FAMILY_(HubAllianceSettings)
HUB_FAMILY_(HubAllianceLookup)
HUB_FAMILY_(HubAllianceHelp)
HUB_FAMILY_(HubAllianceShop)
HUB_FAMILY_(HubAllianceWar)
HUB_FAMILY_(HubAllianceNoti)
HUB_FAMILY_(HubAllianceTerritory)
HUB_FAMILY_(HubAllianceMission)
HUB_FAMILY_(HubAllianceSummon)
HUB_FAMILY_(HubAllianceTech)
HUB_FAMILY_(HubAllianceNation)
HUB_FAMILY_(HubAllianceNotice)
#undef HUB_FAMILY_

}  // namespace routine
