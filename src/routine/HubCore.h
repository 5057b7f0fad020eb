// The core of the request hub: the observer registry and fan-out, typed sending, the routine
// slots and the shared countdown, and the notify toast. Every request family (HubLogin.h,
// HubWallet.h, HubTown*.h ...) derives from it virtually, so the families share one core and
// GameRoutine, which derives from all of them, is the one hub.
//
//   class HubWallet : public virtual HubCore { ... };     // a family
//   Send(ReqMyWalletInfo_data{}, [this](const std::shared_ptr<RspMyWalletInfo_data>& rsp) {
//     MyWalletInfoCB(rsp);                                // from inside a family member
//   }, net::SendType::NotIndicator);
//   As<HubLord>().ReqMyLordInfo();                       // another family's member
//
// A family reaches the others only through As<F>() (or Self(), the whole hub, which needs the
// index): a family header never includes another, so a change to one family rebuilds only its
// users. Main thread only; the hub holds no lock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Delegates.h"
#include "core/GameNotificationList.h"
#include "core/MonoSingleton.h"
#include "core/services/Hub.h"
#include "core/services/HubPopups.h"
#include "core/services/NetworkHub.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "net/NetDefine.h"
#include "platform/PlatformSdk.h"
#include "routine/HubCommand.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace packet_client2continent {
struct Wallet;
struct Resource;
struct PushConfigGroupInfo;
struct RspMyWalletInfo_data;
struct RspLogin_data;
struct RspGetNoticeList_data;
struct RspGetQuestList_data;
struct RspTownMarketInfo_data;
struct RspMyLordInfo_data;
struct RspGetGachaGreatmanInfo_data;
struct RspGetLordDungeonInfo_data;
struct HammerObj;
struct BuildingObj;
struct InvenItem;
struct UnitObj;
struct TownTrainingInfo;
struct BuildingMoveInfo;
}  // namespace packet_client2continent

namespace widgets {
class UIProgressBar;
}

namespace nDataTables {
enum class StatueBuffSkillType : int32_t;
}  // namespace nDataTables

namespace routine {

// One debug line for a step whose family the hub does not have yet: `seam` is the name
// app/Seams.cpp declares (the wiring test holds every literal one to that list), `step` an
// optional detail.
void LogNotInHubYet(std::string_view seam, std::string_view step = {});

class GameRoutine;

class HubCore {
 public:
  // Shared by more than one family; declared once here so GameRoutine::X names one type.
  using OnUpdateResView = std::shared_ptr<core::voidDelegate>;  // Attach/DetachResView compare it
  // The login screen's progress gauge; a gauge destroyed meanwhile is left alone.
  using Gauge = engine::WeakHandle<widgets::UIProgressBar>;
  template <class Reply>
  using ReplyCallback = std::function<void(const std::shared_ptr<Reply>&)>;
  using HammerPtr = std::shared_ptr<packet_client2continent::HammerObj>;
  using TrainingPtr = std::shared_ptr<packet_client2continent::TownTrainingInfo>;
  using UnitList = std::vector<packet_client2continent::UnitObj>;

  // Installs the hub's services (core::services::Hub, NetworkHub) for the life of the process;
  // the forwarders reach the hub through GameRoutine::instance(), creating it on first use.
  static void InstallServices();
  static void UninstallServices();
  // A handle that expires with the hub: replies that arrive after it are dropped.
  engine::WeakHandle<GameRoutine> SelfHandle() const;

  // This hub seen as one of its families: a family's unit that calls a few others includes
  // their headers, not the index (routine/GameRoutine.h). Defined for each family in
  // GameRoutine.cpp.
  template <class Family>
  Family& As();

  // The whole hub this core belongs to.
  GameRoutine& Self() { return *self_; }
  const GameRoutine& Self() const { return *self_; }

  core::GameNotificationList GameNotificationList;
  // The hub step every countdown waits between two steps (ApplicationData::UpdateTimeStamp,
  // read once at construction).
  engine::WaitSeconds UpdateTimeStamp{0};

  // ---- Observer registry and fan-out -----------------------------------------------------
  void AttachGameNotification(core::GameNotification& node);
  void DetachGameNotification(core::GameNotification& node);
  // Calls hook(view) on every registered view; see core::GameNotificationList.
  template <class F>
  void Notify(F&& hook) {
    GameNotificationList.Notify(std::forward<F>(hook));
  }
  // The same for one hook, visiting only the views that override it: for the countdowns'
  // every-step hooks.
  template <class... P, class... A>
  void NotifyHook(void (core::GameNotification::*hook)(P...), A&&... args) {
    GameNotificationList.NotifyHook(hook, std::forward<A>(args)...);
  }

  void NotifyUpdateLordPower();
  void NotifyTranslateResult(const ::TranslateInfo& info);
  void NotifyNetworkErrorPopup();
  void NotifyFinishReconnect();
  void NotifyUpdateLordInfo();
  void NotifyOnExistFullPopupInField();
  void NotifyOnNotExistFullPopupInField();
  void NotifyOnObserveOtherContinent();
  void NotifyOnReturnMyContinent();

  // ---- Typed requests (defined in HubSend.h) ---------------------------------------------
  template <class Request>
  void Send(const Request& request, ReplyCallback<typename CommandOf<Request>::Reply> onReply,
            net::SendType sendType = net::SendType::None,
            net::NetworkClientType clientType = net::NetworkClientType::None);
  // The same command with another record as its body: a few commands travel that way.
  template <class Request, class Body>
  void SendAs(const Body& body, ReplyCallback<typename CommandOf<Request>::Reply> onReply,
              net::SendType sendType = net::SendType::None,
              net::NetworkClientType clientType = net::NetworkClientType::None);

  // ---- Routines ----------------------------------------------------------------------------
  // Stops what the slot holds (on owner, or the hub), keeps the new routine in it and starts it.
  void StartCoroutine(engine::RoutineHandle& slot, engine::Routine routine,
                      engine::Component* owner = nullptr);
  void StopCoroutineAfterNullCheck(engine::RoutineHandle& routine,
                                   engine::Component* owner = nullptr);
  // Calls callback once, delaySec seconds later; only StopAllCoroutin cancels it.
  void DelayVoidDelegate(float delaySec, core::voidDelegate callback);
  // A routine (not started) that calls action at once and then every interval seconds.
  static engine::Routine Timer(float interval, core::voidDelegate action);

  // ---- Countdowns --------------------------------------------------------------------------
  // What one countdown family counts: the end and begin of the work (ticks, or server times when
  // `now` reads the server time), and the start, update and finish work.
  struct Countdown {
    std::function<int64_t()> now;  // defaults to the server tick
    std::function<int64_t()> beginTick;
    std::function<int64_t()> endTick;
    core::voidDelegate onStart;
    std::function<void(int64_t elapsed, int64_t total, int64_t remain, float progress)> onUpdate;
    // seenRunning: the work had time left at some step (the completion notice shows then).
    std::function<void(bool seenRunning)> onFinish;
    bool clampRemain = false;       // report a remaining time below 1 as 0
    bool finishInSameStep = false;  // finish at the step remaining falls below doneBelow
    int64_t doneBelow = 1;          // the work is over once remaining falls below this
    // Fired once, before the update of the first step whose remaining time is below the
    // threshold (read once, after onStart): the build becomes free to finish.
    std::function<int64_t()> freeBelow;
    core::voidDelegate onFreeBelow;
    // A clock of the work's own (the tutorial's): when it returns true it has set the remaining
    // time itself, or left the last one while it is paused. The remaining time starts at the
    // whole length, so a pause at the first step does not complete the work.
    std::function<bool(int64_t total, int64_t& remain)> ownClock;
    // Checked before every step: once the work is gone the routine ends without finishing.
    std::function<bool()> alive;
    // Work of every step before its measure (a damage tick); false ends the countdown at once,
    // without onFinish.
    std::function<bool()> onStep;
    // Repeating work (a spawn, a daily reset): called at the step whose remaining time falls
    // below doneBelow, before that step's update; it sets the next end and the countdown never
    // finishes.
    core::voidDelegate onCycle;
    // Seconds between two steps; unset waits the hub step.
    std::optional<double> interval;
  };
  // The routine of the countdown pattern on the hub step.
  static engine::Routine CountdownTimer(GameRoutine* self, std::shared_ptr<Countdown> countdown);
  // What every StartXTimer of a countdown calls: replaces what the slot holds; the first step
  // runs inside this call.
  void StartCountdown(engine::RoutineHandle& slot, std::shared_ptr<Countdown> countdown);

  // ---- Notify toast ------------------------------------------------------------------------
  void OpenNotifyPopup(const core::services::NotifyObj& notice);
  void OpenNotifyPopup(const std::string& text);
  void OpenNotifyPopup(const std::string& iconSpriteName, const std::string& text);
  void OpenNotifyPopup(const std::string& atlas, const std::string& iconSpriteName,
                       const std::string& text);
  void OpenNotifyPopup(nDataTables::ContentTypeGroup group);

  // ---- Byte conversions (HubSend.h) ------------------------------------------------------
  // A record's MessagePack bytes in the message bodies' map mode; Deserialize reads them back
  // into a record of that type, null when the bytes do not decode.
  template <class Record>
  static std::vector<uint8_t> Serialize(const Record& record);
  template <class Record>
  static std::shared_ptr<Record> Deserialize(const std::vector<uint8_t>& bytes);

 protected:
  HubCore() = default;
  virtual ~HubCore() = default;
  // The device-wide and per-lord integers of the device store.
  static void SaveDeviceOption(nDataTables::LocalSaveKey key, int32_t value);
  static int32_t LoadLocalData(nDataTables::LocalSaveKey key);
  static void SaveLocalData(nDataTables::LocalSaveKey key, int32_t value);

 private:
  friend class GameRoutine;
  GameRoutine* self_ = nullptr;
};

}  // namespace routine
