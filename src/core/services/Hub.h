// What core needs of the request hub (GameRoutine): its observer list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace core {
class GameNotification;
}
namespace packet_client2continent {
struct HammerObj;
}
namespace nDataTables {
enum class WorkinglistNotiCountType : int32_t;
enum class AllianceHelpType : int32_t;
enum class StackableType : int32_t;
enum class BuyGoldActionType : int32_t;
}  // namespace nDataTables

namespace core::services {

class Hub {
 public:
  virtual ~Hub() = default;
  // The hub singleton, created when missing, appends the observer to its list.
  virtual void AttachGameNotification(GameNotification& observer) = 0;
  virtual void DetachGameNotification(GameNotification& observer) = 0;
  // The hub singleton's initialised flag; asking never creates the hub, so views destroyed
  // during shutdown leave the list alone.
  virtual bool IsInitialized() const = 0;

  // Start-up: the hub's LogCallback becomes a receiver of the engine's log lines.
  virtual void RegisterLogCallback() = 0;
  // Start-up: hands the install-attribution SDK its developer key and application id, then
  // initialises it. Only called with a non-empty key; never log either value.
  virtual void InitAttribution(const std::string& developerKey, const std::string& appId) = 0;
  // The account data reset: stops the hub's frame-stepped routines.
  virtual void StopRoutines() = 0;

  // What the UI manager asks of the hub (no-ops until the hub provides them).
  // Clears the player's state before the client returns to the login screen.
  virtual void ClearForRestart() {}
  // Sends an install-attribution event ("EnterTown", "OpenPackagePopup" with its popup type).
  virtual void SendAttributionLog(const std::string& eventName, int value) {
    (void)eventName;
    (void)value;
  }
  // The same with a text argument (a popup type's name).
  virtual void SendAttributionLog(const std::string& eventName, const std::string& text) {
    (void)eventName;
    (void)text;
  }
  // A full-screen popup opened over the field, or the last one closed.
  virtual void NotifyOnExistFullPopupInField() {}
  virtual void NotifyOnNotExistFullPopupInField() {}

  // The working-list flags of GameData::WorkingListCountList: set (1) or clear (0) one kind,
  // then every observer hears OnChangeWorkingListCount; the last only notifies.
  virtual void AddWorkingListNotiCount(nDataTables::WorkinglistNotiCountType kind) { (void)kind; }
  virtual void MinusWorkingListNotiCount(nDataTables::WorkinglistNotiCountType kind) { (void)kind; }
  virtual void NotiOnChangeWorkingListCount() {}
  // Work slots: finish the slot's work free (under the free-build threshold); rent the
  // second slot for gold coins.
  virtual void ReqFinishHammerTaskFree(const packet_client2continent::HammerObj& hammer) {
    (void)hammer;
  }
  virtual void ReqExtendPeriodHammerByGoldCoin() {}
  // The event hall: refresh the mission-event rotation, then continue; open the mission
  // event (after asking for the lord's progress) or an accrue event.
  virtual void ReqGetMissionEventRontationInfo(std::function<void()> done) {
    if (done) done();
  }
  virtual void ReqGetMyMissionEventInfoForOpenPopup() {}
  virtual void OpenPopupForAccrueEvent(const std::string& eventId) { (void)eventId; }
  // Asks for a seasonal event's sub information when it is not held yet, then continues.
  virtual void EnsureSeasonEventSubInfo(const std::string& eventId, std::function<void()> done) {
    (void)eventId;
    if (done) done();
  }
  // Whether alliance help of the type may be asked now (in an alliance, embassy built, the job
  // running, not yet asked).
  virtual bool CheckAllowedRequestAllianceHelp(nDataTables::AllianceHelpType type) const {
    (void)type;
    return false;
  }
  // What the main HUD's buttons ask of the hub (each requests its data, then opens its popup).
  virtual void OpenUI_QuestInfoPopup() {}
  virtual void OpenUI_HeroQuestPopup() {}
  virtual void ReqGetRecommendQuestReward(int32_t questId) { (void)questId; }
  virtual void OpenGreatmanSkillQuickSlotPopup() {}
  virtual void OpenAlliancePopup() {}
  virtual void ReqGiveAllAllianceHelp() {}
  virtual void OpenLimitPackageShop() {}
  virtual void ReqGetEventNewbieLordInfoForOpenPopup() {}
  virtual void OpenPopupForAllianceWarInfo() {}
  virtual void OpenGoldShop() {}
  // The gold-coin offer for a purchase reason: its package when one is on sale, else the
  // question that leads to the gold shop.
  virtual void OpenUI_BuyGoldCoinPopup(nDataTables::BuyGoldActionType reason) { (void)reason; }
  // A resource view's callback, run whenever the lord's resources or wallet change; the
  // handle returned is what DetachResView takes back.
  using ResView = std::shared_ptr<std::function<void()>>;
  virtual ResView AttachResView(std::function<void()> callback) {
    (void)callback;
    return nullptr;
  }
  virtual void DetachResView(const ResView& view) { (void)view; }
  // The offer to buy what a cost lacks (`lack` is the missing amount).
  virtual void OpenLackResourcePopup(nDataTables::StackableType type, int64_t lack) {
    (void)type;
    (void)lack;
  }
  // The shop and event countdowns the login starts once their data is held.
  virtual void StartVoucherCashPackageTimer() {}
  virtual void LordActionCashPackageTimer() {}
  virtual void StartEndActionRankingTimer() {}
};

}  // namespace core::services
