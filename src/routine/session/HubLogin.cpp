// The game login with its wait-and-retry while the server loads an inactive lord, the per-lord
// value read after it, and the hub's share of clearing state at a reconnect and a restart.
#include <algorithm>

#include "base/Enum.h"
#include "core/ApplicationData.h"
#include "core/ChattingInfo.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "widgets/Controls.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ErrorCode;

// Without a gauge, a range or a failure callback, an error reply ends here with only the error
// shown by the network side. The wait-and-retry for a loading lord still applies.
void HubLogin::ReqLogin(core::voidDelegate callback) { ReqLogin(std::move(callback), {}, 0, 0); }

// Sends the prepared record and sorts the reply three ways. A lord still being loaded starts
// ReqInactiveLordLogin, which later calls this method again with the same arguments. Any other
// error is shown and runs `failed`. Success stores the reply and runs `callback`. Nothing here
// limits the number of rounds.
void HubLogin::ReqLogin(core::voidDelegate callback, Gauge gauge, float begin, float end,
                        core::voidDelegate failed) {
  if (!core::GameData::reqLogin_data) {
    core::Debug::Log("ReqLogin: no login record; the world login must come first");
    if (failed) failed();
    return;
  }
  Send(
      *core::GameData::reqLogin_data,
      [this, callback, gauge, begin, end, failed](const std::shared_ptr<pc::RspLogin_data>& rsp) {
        if (rsp->Error == ErrorCode::EC_InactiveDBLoading) {
          Self().StartRoutine(ReqInactiveLordLogin(&Self(), callback, gauge, begin, end, failed));
          return;
        }
        if (rsp->Error != ErrorCode::EC_None) {
          if (HubNet* road = HubNet::Current()) road->IsError(pc::CommandID::Login, rsp->Error);
          if (failed) failed();
          return;
        }
        // Stored before PreLoadLocalData, because LordKey builds its keys from this reply's
        // LordID.
        core::GameData::rspLogin_data = rsp;
        core::GameData::bLoginGame = true;
        core::GameData::bLoginState = true;
        PreLoadLocalData();
        if (callback) callback();
      },
      net::SendType::NotUseCommonErrorAction);
}

// Waits out the delay while filling one step of the gauge, then logs in again. With begin 0.2, end
// 0.6 and a divisor of 4, a step is 0.1: a bar at 0.2 moves to 0.3, the next round takes it to
// 0.4, and no round goes past 0.6.
engine::Routine HubLogin::ReqInactiveLordLogin(GameRoutine* self, core::voidDelegate callback,
                                               Gauge gauge, float begin, float end,
                                               core::voidDelegate failed) {
  float elapsed = 0;
  auto* rules = core::services::Get<core::services::HubRules>();
  const float delay = rules ? static_cast<float>(rules->GetConstIntValue(
                                  nDataTables::ConstValueType::CVT_InactiveUserLoginDelayTimeSec))
                            : 0.f;
  const float interval = (end - begin) / core::GameConst::InactiveUserLoginProgressInterval;
  float from = 0;
  float to = 0;
  // Starts from the bar's present value, not from `begin`, so repeated rounds carry on where the
  // last one stopped.
  if (auto* bar = gauge.Get()) {
    from = bar->Value();
    to = std::min(from + interval, end);
  }
  // Even with a delay of zero the retry goes out a frame later, not from within the reply's
  // handler.
  co_await engine::NextFrame{};
  for (;;) {
    elapsed += self->GetEngine().UnscaledDeltaTime();
    if (auto* bar = gauge.Get()) {
      // The test avoids a division by zero. The clamp holds the last frame, which can overshoot:
      // 3.02 seconds of a 3 second delay gives 1.
      const float t = delay > 0 ? std::clamp(elapsed / delay, 0.f, 1.f) : 1.f;
      bar->SetValue(from + (to - from) * t);
    }
    if (elapsed >= delay) {
      // If the lord is still loading, that call starts a routine of its own, so this one ends
      // here.
      self->ReqLogin(callback, gauge, begin, end, failed);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void HubLogin::PreLoadLocalData() {
  if (auto* ui = core::services::Get<core::services::HubPopups>()) {
    ui->SetUseVerticalUI(LoadLocalData(nDataTables::LocalSaveKey::LSK_UsingVerticalUI) != 0);
  }
}

namespace {

// Joins lord and enumerator name, as in 42_LSK_ReviewPopup, so lords sharing a device keep
// separate values. Renaming an enumerator loses what was stored under it.
std::string LordKey(nDataTables::LocalSaveKey key) {
  const auto& rsp = core::GameData::rspLogin_data;
  const std::string lord = rsp && rsp->LordID ? *rsp->LordID : std::string();
  return lord + "_" + base::EnumName(key);
}

}  // namespace

// Without a device store the result is 0, which a caller cannot tell from a stored 0.
int32_t HubCore::LoadLocalData(nDataTables::LocalSaveKey key) {
  auto* store = core::ApplicationData::DeviceStore();
  return store ? store->GetInt(LordKey(key)) : 0;
}

void HubCore::SaveLocalData(nDataTables::LocalSaveKey key, int32_t value) {
  if (auto* store = core::ApplicationData::DeviceStore()) store->SetInt(LordKey(key), value);
}

// The key has no lord prefix, so the value belongs to the device and can be written before a lord
// has logged in.
void HubCore::SaveDeviceOption(nDataTables::LocalSaveKey key, int32_t value) {
  if (auto* store = core::ApplicationData::DeviceStore()) store->SetInt(base::EnumName(key), value);
}

void HubLogin::ClearCallback() {
  Self().callbackOfRecentChatListByRoom.clear();
  // A restart drops the replies the alliance chains wait for: none runs any more.
  Self().allianceChainRunning = false;
  Self().checkNetworkForMarchAccel = false;
}

// March state is held in GameData, the popups and the rules, so all three are emptied together.
// ClearCallback is not part of this and has to be called separately.
void HubLogin::ClearForRestart() {
  ClearArrivalMarch();
  if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->ClearAllMarchUI();
  if (auto* rules = core::services::Get<core::services::HubRules>()) rules->ClearFieldMarch();
  Self().ClearAllianceInfo();
  ClearTempMarchList();
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>()) tutorial->Clear();
  if (HubNet* road = HubNet::Current()) road->ResetReconnectCount();
  // A reset waiting when the routines were stopped would otherwise refuse its content for the
  // rest of the run.
  Self().DelayedRepeatWorkTypeList.clear();
}

void HubLogin::ClearArrivalMarch() {
  core::GameData::FieldInfo()->arrivalTownSingleMarchUUIDList.clear();
}

void HubLogin::ClearTempMarchList() { core::GameData::FieldInfo()->tempMarchList.clear(); }

}  // namespace routine
