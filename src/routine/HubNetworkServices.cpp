// What the network manager asks of the hub (core::services::NetworkHub), forwarded to the hub
// singleton, and the holders it reads and writes (core::services::NetworkWorld). Requests of
// families that have not joined the hub yet only leave a debug line.
#include <algorithm>
#include <string>

#include "core/ChattingInfo.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/NetworkHub.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace {

// Looked up afresh for each call because the hub may not exist; the forwarders below then drop the
// request without a word.
GameRoutine* Hub() { return GameRoutine::instance(); }

// Mostly a stateless pass-through. The exception is the reobserve bookkeeping, which has to
// outlive single calls and so relies on the one static instance NetworkHubForwarder() returns.
class NetworkHubForwarderImpl final : public core::services::NetworkHub {
  static constexpr float kReobserveFirstSec = 1, kReobserveCapSec = 8;
  static constexpr int kMaxReobserves = 4;
  // A link that held this long was fine: its next loss starts the count again.
  static constexpr double kReobserveQuietSec = 60;
  // The continent of the last reobserve call, the retries counted for it so far, and the engine
  // time of that call. They are read and written together in ReqObserveOtherContinent.
  int32_t reobserved_ = 0;
  int reobserveFailures_ = 0;
  double lastReobserveSec_ = 0;

 public:
  // Without a hub neither `done` nor `failed` runs, so a caller must not wait on one of them as a
  // sure sign.
  void ReqLogin(core::voidDelegate done, core::voidDelegate failed) override {
    if (auto* hub = Hub()) hub->ReqLogin(std::move(done), {}, 0, 0, std::move(failed));
  }
  // After a reconnect: the continent observed before, at the map's current centre. A continent
  // whose link keeps failing is observed again later each time (doubling, capped), and after a
  // few times not at all: the map goes home and the player is told.
  void ReqObserveOtherContinent(int32_t continentNumber) override {
    GameRoutine* hub = Hub();
    if (!hub) return;
    const double now = hub->GetEngine().Time();
    // The gap is measured between calls to this method. A loss at 100 s followed by one at 130 s
    // keeps counting; one at 161 s starts from zero again, as does a different continent number.
    if (continentNumber != reobserved_ || now - lastReobserveSec_ > kReobserveQuietSec)
      reobserveFailures_ = 0;
    reobserved_ = continentNumber;
    lastReobserveSec_ = now;
    // Four calls in quick succession each schedule a retry; the fifth finds the count at 4 and
    // gives up. The count is cleared first, so observing the same continent later gets a full set
    // of retries again.
    if (reobserveFailures_ >= kMaxReobserves) {
      engine::log::Warning("GameRoutine: continent " + std::to_string(continentNumber) +
                           " lost its link " + std::to_string(reobserveFailures_) +
                           " times; no longer observed");
      reobserveFailures_ = 0;
      hub->ReturnMyContinent();
      hub->OpenNotifyPopup(rules::LocalText("String_UI_Field", 90010));
      return;
    }
    // The waits run 1, 2, 4 and 8 seconds for counts 0 to 3. With four retries the cap is just
    // reached; it starts to cut once kMaxReobserves is raised. The count goes up after the wait is
    // worked out, so the first retry waits the shortest time.
    const float wait =
        std::min(kReobserveCapSec, kReobserveFirstSec * float(1 << reobserveFailures_));
    ++reobserveFailures_;
    // The hub can be gone before the delay ends, so the call holds a weak handle and does nothing
    // if it no longer resolves. The map centre is read when the delay fires, which picks up any
    // scrolling done in the meantime.
    engine::WeakHandle<GameRoutine> self = hub->WeakAs<GameRoutine>();
    hub->DelayVoidDelegate(wait, [self, continentNumber] {
      if (auto* h = self.Get())
        h->ReqObserveOtherContinent(continentNumber, core::GameData::FieldInfo()->centerCoordinate);
    });
  }
  void NotifyOnReturnMyContinent() override {
    if (auto* hub = Hub()) hub->NotifyOnReturnMyContinent();
  }
  void NotifyFinishReconnect() override {
    if (auto* hub = Hub()) hub->NotifyFinishReconnect();
  }
  void NotifyNetworkErrorPopup() override {
    if (auto* hub = Hub()) hub->NotifyNetworkErrorPopup();
  }
  void ClearCallback() override {
    if (auto* hub = Hub()) hub->ClearCallback();
  }
  // Answered by the HubRules service instead of the hub; with no such service the player counts as
  // being in no alliance.
  bool IsInAlliance() const override {
    auto* rules = core::services::Get<core::services::HubRules>();
    return rules && rules->CheckJoinAlliance();
  }
  void ReqRecentChatting(nDataTables::ChattingType type) override {
    if (auto* hub = Hub()) hub->ReqRecentChatting(type);
  }
  void ReqMarchList() override {
    if (auto* hub = Hub()) hub->ReqMyMarchList();
  }
  void ReqTroopInTown() override {
    if (auto* hub = Hub()) hub->ReqMyTroopInTown();
  }
  void ReqFieldViewport() override {
    if (auto* hub = Hub()) hub->ReqFieldViewport();
  }
  void WorldConquestAfterReconnect() override {
    if (auto* hub = Hub()) hub->WorldConquestAfterReconnect();
  }
  void ReqSingleMarchStaying() override {
    if (auto* hub = Hub()) hub->ReqMySingleMarchStayingInfo();
  }
  void RestartPeriodTimer() override {
    if (auto* hub = Hub()) hub->StartCoroutineRepeatPeriodTimer(false);
  }
  void UpdateWallet(const std::shared_ptr<packet_client2continent::Wallet>& wallet) override {
    if (auto* hub = Hub()) hub->UpdateWalletInfo(wallet);
  }
  // Passes no wallet, unlike UpdateWallet, which hands over a record the caller already has.
  void ReqWallet() override {
    if (auto* hub = Hub()) hub->UpdateWalletInfo();
  }
  void ReqInventory(nDataTables::InventoryLocationType location) override {
    if (auto* hub = Hub()) hub->UpdateInventory(location);
  }
  void ReqMyLordInfo() override {
    if (auto* hub = Hub()) hub->ReqMyLordInfo();
  }
  void ReqAllianceInfo() override {
    if (auto* hub = Hub()) hub->ReqGetMyAllianceInfo();
  }
  void ReqAllianceAdmissionList() override {
    if (auto* hub = Hub()) hub->ReqAllianceAdmissionList(0);
  }
  void ReqAccumAttendEvent() override {
    if (auto* hub = Hub()) hub->ReqGetAccumAttendEventInfo();
  }
  void ResetPower() override {
    if (auto* hub = Hub()) hub->ResetPower();
  }
  void OpenNotifyPopup(const std::string& text) override {
    if (auto* hub = Hub()) hub->OpenNotifyPopup(text);
  }
  // The notice reuses general fields: the help type travels in `value` and the helper's name in
  // `nickname`.
  void OpenAllianceHelpNotify(uint16_t helpType, const std::string& helper) override {
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::AllianceSupportGet;
    notice.value = helpType;
    notice.nickname = helper;
    if (auto* hub = Hub()) hub->OpenNotifyPopup(notice);
  }
  void OpenMonsterInvadeNotify(const std::string& text) override {
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::MonsterInvade;
    notice.text = text;
    if (auto* hub = Hub()) hub->OpenNotifyPopup(notice);
  }
  // Goes to the engine directly, so quitting works even when there is no hub.
  void Quit() override {
    if (auto* engine = engine::Engine::Current()) engine->Quit();
  }
  void OpenMarketPage() override {
    if (auto* hub = Hub()) hub->OpenMarketPage();
  }
  bool IsForcedTutoState() const override {
    auto* tutorial = core::services::Get<core::services::HubTutorial>();
    return tutorial && tutorial->IsForcedTutoState();
  }
};

// The holders the network reads and writes: the observed continent, the continent move, the
// lord's stamina from the clock reply and the chat's profile cache.
class NetworkWorldImpl final : public core::services::NetworkWorld {
 public:
  // FieldInfo() is dereferenced unchecked here and in the other field accessors, so the field
  // holder must exist before the network calls them.
  bool IsObservingContinent() const override {
    return core::GameData::FieldInfo()->checkObserveContinent;
  }
  // 0 stands for no observed continent, which is also the answer after ClearObservedContinent().
  int32_t ObservedContinentNumber() const override {
    const auto& conn = core::GameData::FieldInfo()->observeContinentConn;
    return conn ? conn->ContinentNumber : 0;
  }
  int64_t ObserverTick() const override { return core::GameData::FieldInfo()->observerTick; }
  // Set and cleared together, so no view sees one without the other.
  void ClearObservedContinent() override {
    core::GameData::FieldInfo()->observeContinentConn = nullptr;
    core::GameData::FieldInfo()->checkObserveContinent = false;
  }
  bool IsMovingContinent() const override { return core::GameData::FieldInfo()->moveContinent; }
  void SetLordStamina(int32_t stamina) override {
    // The stamina is written into the lord record already held. If the town, its lord reply or the
    // lord inside it is missing, the value is dropped and not kept for later.
    const auto& town = core::GameData::MyTownInfo;
    if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo)
      town->MyLordInfo_data->LordInfo->Stamina = stamina;
  }
  void ClearChatLordProfiles() override {
    if (const auto& chat = core::GameData::ChattingInfo) chat->LordProfiles.clear();
  }
};

}  // namespace

// The same object is returned on each call and lives until the program ends, so callers may keep
// the reference but must not delete it.
core::services::NetworkWorld& NetworkWorldService() {
  static NetworkWorldImpl world;
  return world;
}

// One shared instance matters here: the retry count in it must survive from one reconnect to the
// next.
core::services::NetworkHub& NetworkHubForwarder() {
  static NetworkHubForwarderImpl forwarder;
  return forwarder;
}

}  // namespace routine
