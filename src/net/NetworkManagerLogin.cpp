// The login server's HTTP calls and the server clock.
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/NetworkHub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "net/ErrorTables.h"
#include "net/NetworkErrorActionManager.h"
#include "net/NetworkManager.h"
#include "net/NetworkServices.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"

namespace net {

namespace {

using core::services::NetPopup;
using packet_client2continent::CommandID;
namespace login = packet_client2login;

using network_services::Hub;
using network_services::Ui;

// Leaves an error popup uncovered and does not open the indicator a second time when several calls
// overlap.
void OpenIndicator() {
  auto* ui = Ui();
  if (ui && !ui->IsPopupOpen(NetPopup::NetworkError) && !ui->IsPopupOpen(NetPopup::SdkError) &&
      !ui->IsPopupOpen(NetPopup::ConnectIndicator)) {
    ui->OpenPopup(NetPopup::ConnectIndicator);
  }
}

// A platform without a case of its own is reported as "LinuxPlayer", so a new one needs its case
// here or the server is told the wrong name.
const char* PlatformName(engine::RuntimePlatform p) {
  switch (p) {
    case engine::RuntimePlatform::Android:
      return "Android";
    case engine::RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case engine::RuntimePlatform::WindowsEditor:
      return "WindowsEditor";
    case engine::RuntimePlatform::OSXEditor:
      return "OSXEditor";
    default:
      return "LinuxPlayer";
  }
}

// Prepares the continent login from the world login's reply: the session key links the two, the
// rest describes the device and the build. Note that UDID is filled from the device name. The
// fields set to "" are sent empty on purpose of the record's shape, not left unset.
std::shared_ptr<packet_client2continent::ReqLogin_data> BuildContinentLogin(
    const engine::Application& app, const login::RspLoginByExtAuthkey& rsp) {
  auto r = std::make_shared<packet_client2continent::ReqLogin_data>();
  r->DataVer = "";
  r->ProtocolVer = packet_client2continent::ProtocolInfo::Version;
  r->WorldSessionkey = rsp.WorldSessionkey;
  r->DeviceModel = app.DeviceModel();
  r->UDID = app.DeviceName();
  r->Platform = PlatformName(app.Platform());
  r->OSVersion = app.OperatingSystem();
  r->ApkVersion = core::ApplicationData::GameVersion;
  r->PushUserID = "";
  r->Device_id = "";
  r->Device_id_sdk = "";
  r->Language = core::ApplicationData::phoneState.Language;
  r->Country = core::ApplicationData::phoneState.Country;
  r->Progress_bar = "";
  return r;
}

// Reads a reply record; the error text when it cannot be read.
template <class T>
std::string ReadReply(const std::string& text, std::shared_ptr<T>& out) {
  // The record is created before reading, so out is set even when the text is bad; it may then be
  // partly filled. Callers must look at the returned text first, where empty means success.
  out = std::make_shared<T>();
  base::ReadStatus st = base::FromJsonText(text, *out);
  return st ? std::string() : st.error;
}

}  // namespace

// All that a world call needs until its reply. WorldSendRaw returns long before that, so the
// routine shares ownership of this record and nothing refers back to the caller's variables. Of
// the three callbacks at most one runs: callback for a good reply, onError for a failed or
// unreadable one, onServerError for an error code.
struct NetworkManager::WorldCall {
  WorldPacketType op{};
  std::string url;
  std::string body;
  std::string logText;
  std::any request;
  core::NetworkCallBack callback;
  core::stringDelegate onError;
  core::voidDelegate onServerError;
};

// Counterpart for the GET calls. It has no callback for a server refusal, because RspGetSend shows
// that to the player itself.
struct NetworkManager::GetCall {
  LoginGetPacketType op{};
  std::string url;
  ReqUseCoupon_data request;
  core::NetworkCallBack callback;
  core::stringDelegate onError;
};

// Starts the call and returns; the outcome comes later through the callbacks. The body arrives as
// finished JSON, with a separate text for the log so that the body itself need not be logged.
void NetworkManager::WorldSendRaw(WorldPacketType op, std::string jsonBody, std::string logText,
                                  std::any request, core::NetworkCallBack callback,
                                  core::stringDelegate onError, core::voidDelegate onServerError) {
  // Here onError runs before this function returns, with no indicator opened and no id taken. A
  // caller must therefore have its state ready before it calls.
  if (op == WorldPacketType::LoginByExtAuthForTest && !IsTestLoginAllowed(GameServer())) {
    engine::log::Error("NetworkManager: the test login is refused on the live service");
    if (onError) onError("the test login is refused on the live service");
    return;
  }
  OpenIndicator();
  auto call = std::make_shared<WorldCall>();
  call->op = op;
  call->url = GetWorldURL(serverSettings, op);
  call->body = std::move(jsonBody);
  call->logText = std::move(logText);
  call->request = std::move(request);
  call->callback = std::move(callback);
  call->onError = std::move(onError);
  call->onServerError = std::move(onServerError);
  StartRoutine(ReceiveWorldData(this, std::move(call)));
}

// Waits for the content cache and a free id, sends, waits for the reply, then reads it according
// to op and runs one callback. The waits give control back every frame, so the game goes on
// meanwhile. It is static with an explicit self, and uses self after each wait, so the manager has
// to outlive its routines.
engine::Routine NetworkManager::ReceiveWorldData(NetworkManager* self,
                                                 std::shared_ptr<WorldCall> call) {
  // Plain frame loops: a lambda-holding awaiter temporary is miscompiled by g++ 12.
  while (self->contentCacheReady && !self->contentCacheReady()) co_await engine::NextFrame{};
  // Every id awaited: the call waits for one, so that its Remove below is its own.
  while (self->requestInfoList.Full()) co_await engine::NextFrame{};
  // There is no wait between the check for a free id, NextTid and Add, so no other routine can
  // take the last id in between.
  const uint16_t id = self->NextTid();
  self->requestInfoList.Add(id, call->request, call->callback, SendType::None, NetworkType::Login,
                            self->Now());
  NetDebugLog::DebugNetwork(true, NetworkType::Login, call->logText, id,
                            base::EnumNameView(call->op), {"URL", call->url}, self->GetServerTick(),
                            self->GetServerTime());

  engine::HttpRequestSpec params;
  params.method = engine::HttpMethod::Put;
  params.url = call->url;
  params.headers = {{"Content-Type", "application/json"}};
  params.body = call->body;
  // The same wait as for packets, so HTTP calls made before the login is complete get the login's
  // own limit.
  params.timeoutSeconds = self->GetPacketWaitSec();
  std::shared_ptr<engine::HttpRequest> web = self->Http().Send(std::move(params));
  while (!web->IsDone()) co_await engine::NextFrame{};

  // Taken off the books before any outcome is handled, so this call no longer counts as awaited
  // when a callback sends the next one or the indicator check runs.
  self->requestInfoList.Remove(id);
  const engine::HttpOutcome& outcome = web->Outcome();
  if (!outcome.Succeeded()) {
    NetDebugLog::DebugNetwork(false, NetworkType::Login, "", id, base::EnumNameView(call->op),
                              {"Error", outcome.error}, self->GetServerTick(),
                              self->GetServerTime());
    engine::log::Warning("NetworkManager: " + base::EnumName(call->op) +
                         " failed: " + outcome.error);
    // onError gets a text in any case: an empty error is replaced by "error".
    if (call->onError) call->onError(outcome.error.empty() ? "error" : outcome.error);
    self->CloseIndicatorPopupAfterCheckReqPackets();
    co_return;
  }
  // Tested first so that the scrubbing of the whole body is paid for only while the log is on.
  if (NetDebugLog::Enabled()) {
    NetDebugLog::DebugNetwork(false, NetworkType::Login, ScrubSecretsForLog(outcome.body), id,
                              base::EnumNameView(call->op), {}, self->GetServerTick(),
                              self->GetServerTime());
  }

  // Three results come out of the switch: a text in bad, serverError, or a reply. They are looked
  // at in that order, so a reply set next to one of the first two is not handed out.
  std::string bad;
  std::any reply;
  bool serverError = false;
  switch (call->op) {
    case WorldPacketType::LoginByExtAuth:
    case WorldPacketType::LoginByExtAuthForTest: {
      std::shared_ptr<login::RspLoginByExtAuthkey> rsp;
      bad = ReadReply(outcome.body, rsp);
      if (!bad.empty()) break;
      // Stored before the error check, so the last reply is kept even when it carries an error.
      core::GameData::rspLoginByExtAuthkey = rsp;
      if (self->IsError(call->op, rsp->ErrCode, rsp->StartTime, rsp->EndTime, true)) {
        serverError = true;
        break;
      }
      // Built only after a login without error, so a refused one leaves the previous reqLogin_data
      // in place.
      core::GameData::reqLogin_data = BuildContinentLogin(self->GetEngine().GetApplication(), *rsp);
      reply = rsp;
      break;
    }
    case WorldPacketType::ObserveContinent: {
      std::shared_ptr<login::RspObserveContinent> rsp;
      bad = ReadReply(outcome.body, rsp);
      // The record is examined only if it could be read. This call has no start and end time,
      // hence the zeros.
      if (bad.empty() && self->IsError(call->op, rsp->ErrCode, 0, 0, true)) serverError = true;
      reply = rsp;
      break;
    }
    case WorldPacketType::ContinentCount: {
      std::shared_ptr<login::RspContinentCount> rsp;
      bad = ReadReply(outcome.body, rsp);
      if (bad.empty() && self->IsError(call->op, rsp->ErrCode, 0, 0, true)) serverError = true;
      reply = rsp;
      break;
    }
    case WorldPacketType::ListContinent: {
      std::shared_ptr<login::RspListContinent> rsp;
      bad = ReadReply(outcome.body, rsp);
      if (bad.empty() && self->IsError(call->op, rsp->ErrCode, 0, 0, true)) serverError = true;
      reply = rsp;
      break;
    }
  }
  if (!bad.empty()) {
    // An unreadable reply is a failed call, so that its caller can go on.
    engine::log::Error("NetworkManager: " + base::EnumName(call->op) + " reply unreadable: " + bad);
    if (call->onError) call->onError(std::string(kUnreadableReply));
  } else if (serverError) {
    // IsError has dealt with the code already; this just tells the caller that no reply will
    // follow.
    if (call->onServerError) call->onServerError();
  } else if (call->callback) {
    call->callback(call->request, reply);
  }
  self->CloseIndicatorPopupAfterCheckReqPackets();
}

void NetworkManager::ReqLoginGetSend(LoginGetPacketType op, const ReqUseCoupon_data& request,
                                     core::NetworkCallBack callback, core::stringDelegate onError,
                                     bool showIndicator) {
  if (showIndicator) OpenIndicator();
  auto call = std::make_shared<GetCall>();
  call->op = op;
  call->url = GetLoginGetURL(op, request);
  call->request = request;
  call->callback = std::move(callback);
  call->onError = std::move(onError);
  StartRoutine(RspGetSend(this, std::move(call)));
}

// The GET twin of ReceiveWorldData, with the same waits and the same booking of the id. It differs
// at the end: the reply is a coupon answer, and a refusal becomes a popup instead of a callback.
engine::Routine NetworkManager::RspGetSend(NetworkManager* self, std::shared_ptr<GetCall> call) {
  // Plain frame loops: a lambda-holding awaiter temporary is miscompiled by g++ 12.
  while (self->contentCacheReady && !self->contentCacheReady()) co_await engine::NextFrame{};
  // Every id awaited: the call waits for one, so that its Remove below is its own.
  while (self->requestInfoList.Full()) co_await engine::NextFrame{};
  const uint16_t id = self->NextTid();
  // A copy wrapped in std::any, so the books and the callback get the same request.
  const std::any request = call->request;
  self->requestInfoList.Add(id, request, call->callback, SendType::None, NetworkType::LoginGet,
                            self->Now());
  // The query holds the coupon code and the lord: the log gets the address without it.
  NetDebugLog::DebugNetwork(true, NetworkType::LoginGet, "", id, base::EnumNameView(call->op),
                            {"URL", UrlWithoutQuery(call->url)}, self->GetServerTick(),
                            self->GetServerTime());
  engine::HttpRequestSpec params;
  params.method = engine::HttpMethod::Get;
  params.url = call->url;
  params.timeoutSeconds = self->GetPacketWaitSec();
  std::shared_ptr<engine::HttpRequest> web = self->Http().Send(std::move(params));
  while (!web->IsDone()) co_await engine::NextFrame{};
  self->requestInfoList.Remove(id);

  const engine::HttpOutcome& outcome = web->Outcome();
  auto* hub = Hub();
  // Only a failed transfer reaches onError. A coupon failure also shows a notice, since the player
  // is waiting for an answer.
  if (!outcome.Succeeded()) {
    NetDebugLog::DebugNetwork(false, NetworkType::LoginGet, "", id, base::EnumNameView(call->op),
                              {"Error", outcome.error}, self->GetServerTick(),
                              self->GetServerTime());
    if (call->op == LoginGetPacketType::UseCoupon && hub) {
      hub->OpenNotifyPopup(NetworkErrorActionManager::Text("String_UI_OptionSetting", 100056));
    }
    if (call->onError) call->onError(outcome.error);
    self->CloseIndicatorPopupAfterCheckReqPackets();
    co_return;
  }
  NetDebugLog::DebugNetwork(false, NetworkType::LoginGet, outcome.body, id,
                            base::EnumNameView(call->op), {}, self->GetServerTick(),
                            self->GetServerTime());
  const CouponReply parsed = ParseCouponReply(outcome.body);
  // Tried from worst to best: a reply with nothing in it is shown as it came, a refusal by its
  // message, and a success goes to the caller.
  if (parsed.empty) {
    NetworkErrorActionManager::ShowErrorPopup(outcome.body, nullptr);
  } else if (!parsed.success) {
    // The server's own message is the fallback. It is replaced only if the code is a number, the
    // tables are loaded and they have a row for it; if one of these fails, the player still sees
    // some text.
    std::string text = parsed.message;
    if (parsed.numeric) {
      if (const auto* tables = core::services::Get<ErrorTables>()) {
        if (auto row = tables->FindGetError(parsed.code)) {
          text = NetworkErrorActionManager::Text(NetworkErrorActionManager::kGetErrorSheet,
                                                 row->StringKey);
        }
      }
    }
    NetworkErrorActionManager::ShowErrorPopup(text, nullptr);
  } else if (call->op == LoginGetPacketType::UseCoupon) {
    // A redeemed coupon may have changed what the player owns, so the inventories and the wallet
    // are requested before the caller hears of the success.
    if (hub) {
      hub->ReqInventory(nDataTables::InventoryLocationType::ILT_Inventory);
      hub->ReqInventory(nDataTables::InventoryLocationType::ILT_Ticket);
      hub->ReqInventory(nDataTables::InventoryLocationType::ILT_SlotEquipmentMaterial);
      hub->ReqWallet();
    }
    if (call->callback) call->callback(request, std::any(outcome.body));
  } else if (call->callback) {
    // Other operations hand over an empty std::any, so their callbacks must not expect a body in
    // it.
    call->callback(request, std::any());
  }
  self->CloseIndicatorPopupAfterCheckReqPackets();
}

// ---- Server clock ---------------------------------------------------------------------------

void NetworkManager::StartGetServerTickTimer() {
  // Stopping the old loop first keeps it to one; two loops would ask the server twice per
  // heartbeat.
  GetServerTickTimer_.Stop();
  GetServerTickTimer_ = StartRoutine(StartGetServerTickCoroutine(this));
}

// Ends the asking, not the clock: TickTimer_ runs on, so the server time keeps advancing while the
// link is down.
void NetworkManager::StopGetServerTickTimer() { GetServerTickTimer_.Stop(); }

engine::Routine NetworkManager::StartGetServerTickCoroutine(NetworkManager* self) {
  // Until a reply has set the clock every countdown reads from tick 0 (thousands of days), so
  // a refused request is asked again soon rather than a heartbeat later. Whether the reply has
  // come is looked at once the short wait is over, never right after the send.
  constexpr double kUnsetClockRetrySeconds = 3.0;
  const double heartbeat = static_cast<double>(core::GameConst::ClientHeartBeat);
  for (;;) {
    // Taken before the send, so that the short wait counts towards the heartbeat. With a heartbeat
    // of 60 s the loop waits 3 s, then 57 s, and asks again at 60. A heartbeat under 3 s leaves
    // nothing to wait, and the interval is then 3 s.
    const double askedAt = self->GetEngine().Time();
    self->ReqRspServerTick();
    co_await engine::WaitSeconds{kUnsetClockRetrySeconds};
    // RspServerTick starts TickTimer_ with the first good reply, so a stopped timer means the
    // clock is not set yet and the request is repeated at once.
    if (!self->TickTimer_.IsRunning()) continue;
    const double left = askedAt + heartbeat - self->GetEngine().Time();
    if (left > 0) co_await engine::WaitSeconds{left};
  }
}

// Runs in the background, so it is sent without the connect indicator.
void NetworkManager::ReqRspServerTick() {
  Send(
      CommandID::ServerTick, packet_client2continent::ReqServerTick_data{},
      [this](const std::any& req, const std::any& rsp) { RspServerTick(req, rsp); },
      SendType::NotIndicator);
}

void NetworkManager::RspServerTick(const std::any&, const std::any& reply) {
  const auto* rsp =
      std::any_cast<std::shared_ptr<packet_client2continent::RspServerTick_data>>(&reply);
  // An unusable reply changes nothing; if it was the first, the tick loop asks again after its
  // short wait.
  if (!rsp || !*rsp) return;
  // Every reply sets the clock afresh and so removes the drift that adding up frame times has
  // built up since the last one.
  clock_.Set((*rsp)->Tick, (*rsp)->Time);
  if (auto* world = core::services::Get<core::services::NetworkWorld>()) {
    world->SetLordStamina((*rsp)->Stamina);
  }
  auto* hub = Hub();
  // The wallet is left alone during the forced tutorial state, while the clock and the stamina are
  // still taken over.
  if (hub && !hub->IsForcedTutoState()) hub->UpdateWallet((*rsp)->Wallet);
  // Started once, after the clock has a value. A second timer would make the server time run at
  // double speed.
  if (!TickTimer_.IsRunning()) TickTimer_ = StartRoutine(ServerTickTimer(this));
}

// Carries the clock from one server reply to the next. The unscaled frame time is used because
// server time must go on at its normal pace when the game is slowed or paused.
engine::Routine NetworkManager::ServerTickTimer(NetworkManager* self) {
  for (;;) {
    co_await engine::NextFrame{};
    self->clock_.Advance(self->GetEngine().UnscaledDeltaTime());
  }
}

// While another continent is observed its own tick applies, so countdowns shown there must come
// through here and not from GetServerTick.
int64_t NetworkManager::GetServerTickCheckObserve() const {
  auto* world = core::services::Get<core::services::NetworkWorld>();
  if (world && world->IsObservingContinent()) return world->ObserverTick();
  return GetServerTick();
}

}  // namespace net
