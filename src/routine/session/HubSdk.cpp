// The platform SDK's requests and results, and the install-attribution events. Every SDK request
// blocks input until its result arrives; results go into GameData and to the views.
//
// No log line carries the SDK token or the member id.
#include <nlohmann/json.hpp>

#include "base/Enum.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/services/HubRules.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "platform/AttributionSdk.h"
#include "platform/PlatformSdk.h"
#include "routine/GameRoutine.h"

namespace routine {

namespace {

// Looked up at each use and null when no such service is registered, so callers test the result.
platform::PlatformSdk* Sdk() { return core::services::Get<platform::PlatformSdk>(); }
platform::AttributionSdk* Attribution() { return core::services::Get<platform::AttributionSdk>(); }

void Log(std::string_view method, const std::vector<std::string>& arguments = {}) {
  core::Debug::Log(GameRoutine::SDKLog(method, arguments));
}

std::string Bool(bool b) { return b ? "True" : "False"; }
std::string Name(platform::SdkLoginType t) { return std::string(platform::SdkLoginTypeName(t)); }
std::string Name(platform::SdkLinkingType t) {
  return std::string(platform::SdkLinkingTypeName(t));
}

// ordered_json keeps the fields in the order they are added here, which keeps the log lines
// comparable.
std::string StatusJson(const platform::SdkAppStatus& s) {
  nlohmann::ordered_json j;
  j["Type"] = s.Type;
  j["Message"] = s.Message;
  j["Url"] = s.Url;
  j["CurrentVersion"] = s.CurrentVersion;
  j["UpdateVersion"] = s.UpdateVersion;
  j["CurrentVersionCode"] = s.CurrentVersionCode;
  j["UpdateVersionCode"] = s.UpdateVersionCode;
  return j.dump();
}

}  // namespace

// The SDK's listener: every callback goes to the hub's result method of the same event.
class HubSdk::SdkListener final : public platform::PlatformSdkListener {
 public:
  // The SDK may hold the listener longer than the hub lives. Through the weak handle a late
  // callback then does nothing.
  explicit SdkListener(engine::WeakHandle<GameRoutine> hub) : hub_(hub) {}
  void onLoginSuccess(const platform::SdkUserInfo& u) override {
    Call(&GameRoutine::RspSDK_LoginSuccess, u);
  }
  void onLoginFailure(const platform::SdkError& e) override {
    Call(&GameRoutine::RspSDK_LoginFailure, e);
  }
  void onLoginCancel() override { Call0(&GameRoutine::RspSDK_LoginCancel); }
  void onLogoutSuccess() override { Call0(&GameRoutine::RspSDK_LogoutSuccess); }
  void onLogoutFailure(const platform::SdkError& e) override {
    Call(&GameRoutine::RspSDK_LogoutFailure, e);
  }
  void onDeleteMemberSuccess() override { Call0(&GameRoutine::RspSDK_DeleteMemberSuccess); }
  void onDeleteMemberFailure(const platform::SdkError& e) override {
    Call(&GameRoutine::RspSDK_DeleteMemberFailure, e);
  }
  void onCreateLinkingSuccess(const platform::SdkUserInfo& u) override {
    Call(&GameRoutine::RspSDK_CreateLinkingSuccess, u);
  }
  void onCreateLinkingFailure(const platform::SdkError& e) override {
    Call(&GameRoutine::RspSDK_CreateLinkingFailure, e);
  }
  void onCreateLinkingCancel() override { Call0(&GameRoutine::RspSDK_CreateLinkingCancel); }
  void onDeleteLinkingSuccess() override { Call0(&GameRoutine::RspSDK_DeleteLinkingSuccess); }
  void onDeleteLinkingFailure(const platform::SdkError& e) override {
    Call(&GameRoutine::RspSDK_DeleteLinkingFailure, e);
  }
  void onNeedUpdate(const platform::SdkAppStatus& s) override {
    Call(&GameRoutine::RspSDK_NeedUpdate, s);
  }
  void onMainternance(const platform::SdkAppStatus& s) override {
    Call(&GameRoutine::RspSDK_Mainternance, s);
  }

 private:
  // The result methods are inherited, so &GameRoutine::RspSDK_... has the type of a HubSdk member
  // and fits this parameter. A result method moved to another hub family, or redeclared in
  // GameRoutine, would no longer match.
  template <class A>
  void Call(void (HubSdk::*method)(const A&), const A& a) {
    if (auto* hub = hub_.Get()) (hub->*method)(a);
  }
  void Call0(void (HubSdk::*method)()) {
    if (auto* hub = hub_.Get()) (hub->*method)();
  }
  engine::WeakHandle<GameRoutine> hub_;
};

// The arguments follow the mark with a comma before each, the first included: method ReqSDK_Login
// with True and Guest ends in "ReqSDK_Login >, True, Guest".
std::string HubSdk::SDKLog(std::string_view method, const std::vector<std::string>& arguments) {
  std::string line = "<color=black>[SDKLog]</color> " + std::string(method) + " >";
  for (const std::string& a : arguments) line += ", " + a;
  return line;
}

// Opens a request: makes sure a listener is set, then blocks input. Each result method calls
// EndSDKRequest to give input back, so a new SDK callback has to do the same.
void HubSdk::StartSDKRequest() {
  platform::PlatformSdk* sdk = Sdk();
  // Without an SDK nothing would ever answer and give input back.
  if (!sdk) return;
  // With the SDK's login bypassed nothing else sets the listener, and an answer to nobody
  // would leave input blocked for good.
  if (!sdkListener_) {
    // Kept in a member, which both holds the listener alive and marks that Init has been called.
    sdkListener_ = std::make_shared<SdkListener>(Self().WeakAs<GameRoutine>());
    sdk->Init(sdkListener_);
  }
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->SetInputBlocked(true);
}

// Unblocks without checking that a request is open, so a status the SDK reports unasked may pass
// through here too.
void HubSdk::EndSDKRequest() {
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->SetInputBlocked(false);
}

// ---- Requests --------------------------------------------------------------------------------

void HubSdk::ReqSDK_Init() {
  Log("ReqSDK_Init", {Bool(core::GameData::SDKisInit), core::ApplicationData::GameVersion});
  // No SDK answer is awaited on either branch. RspSDK_Init is called directly below, so input
  // blocked here is released within the same call.
  if (core::GameData::SDKisInit) {
    Log("ReqSDK_Init", {"Already process. pass"});
  } else {
    StartSDKRequest();
    // The launch event goes out only on the first pass, because RspSDK_Init sets SDKisInit
    // afterwards.
    SendAttributionLog(AttributionLogType::LaunchApp);
  }
  RspSDK_Init();
}

// Runs for a repeated init as well, so views waiting for the notice go on even when there was
// nothing to do.
void HubSdk::RspSDK_Init() {
  EndSDKRequest();
  Log("RspSDK_Init");
  core::GameData::SDKisInit = true;
  Notify([](core::GameNotification& v) { v.OnNotifySDK_Init(); });
}

void HubSdk::ReqSDK_GetPurchaseItems() {
  Log("ReqSDK_GetPurchaseItems", {Bool(core::ApplicationData::bBypassSDK)});
  // With the SDK bypassed the wait is marked as finished at once; no routine is started and the
  // views get no product notice.
  if (core::ApplicationData::bBypassSDK) {
    core::GameData::isGetPurchaseItemsComplete = true;
    return;
  }
  // Without the rules service the retry time is 0, which leaves a single poll.
  auto* rules = core::services::Get<core::services::HubRules>();
  const float retry = rules ? static_cast<float>(rules->GetConstIntValue(
                                  nDataTables::ConstValueType::CVT_GetPurchaseItemRetryTimeSec))
                            : 0.f;
  StartCoroutine(getPurchaseItemsRoutine, GetPurchaseItems(&Self(), retry));
}

// Asks for the products once a frame until some arrive or the time is up. Started at 100 with 5
// seconds, it ends at 102 if products come then, otherwise on the first frame at or after 105,
// with an empty list. Unscaled time keeps the limit independent of the game's speed.
engine::Routine HubSdk::GetPurchaseItems(GameRoutine* self, float retrySec) {
  const double until = self->GetEngine().UnscaledTime() + retrySec;
  for (;;) {
    // Without an SDK the list keeps what it held before, so an earlier result ends the loop on the
    // first pass.
    if (auto* sdk = Sdk()) self->purchaseItems = sdk->GetProducts();
    if (!self->purchaseItems.empty() || self->GetEngine().UnscaledTime() >= until) break;
    co_await engine::NextFrame{};
  }
  self->RspSDK_GetPurchaseItems();
}

// The order matters: the list is in GameData before the flag says it is complete, and both are set
// before the views are told.
void HubSdk::RspSDK_GetPurchaseItems() {
  Log("RspSDK_GetPurchaseItems", {std::to_string(purchaseItems.size())});
  // The price rules read the delivered list from GameData.
  core::GameData::SDKPurchaseItem = purchaseItems;
  // An empty list also ends the wait: the shop shows no prices rather than stalling the login.
  core::GameData::isGetPurchaseItemsComplete = true;
  Notify([](core::GameNotification& v) { v.OnNotifySDK_GetProductInfo(); });
}

// Logs in the way the SDK last did. None, also used when there is no SDK, becomes Guest in the
// overload below.
void HubSdk::ReqSDK_Login() {
  auto* sdk = Sdk();
  core::GameData::SDKLoginType = sdk ? sdk->GetLastLoginType() : platform::SdkLoginType::None;
  Log("ReqSDK_Login", {Name(core::GameData::SDKLoginType)});
  ReqSDK_Login(core::GameData::SDKLoginType);
}

void HubSdk::ReqSDK_Login(platform::SdkLoginType type) {
  Log("ReqSDK_Login", {Bool(core::GameData::SDKLogined), Name(type)});
  // A member already logged in gets the success notice without the SDK being asked, so the
  // caller's chain continues the same way.
  if (core::GameData::SDKLogined) {
    Log("ReqSDK_Login", {"Already process. pass"});
    Notify([](core::GameNotification& v) { v.OnNotifySDK_LoginSuccess(); });
    return;
  }
  StartSDKRequest();
  if (type == platform::SdkLoginType::None) type = platform::SdkLoginType::Guest;
  // RspSDK_LoginSuccess takes the login type from here, not from the user info. It is set before
  // Login in case the answer arrives during that call.
  tempLoginType = type;
  if (auto* sdk = Sdk()) sdk->Login(type);
}

// The login flag stays set until the SDK confirms; a failed logout leaves the member logged in.
void HubSdk::ReqSDK_LogOut() {
  Log("ReqSDK_LogOut");
  StartSDKRequest();
  if (auto* sdk = Sdk()) sdk->Logout();
}

// As with the logout, only the success result clears the login flag.
void HubSdk::ReqSDK_DeleteMember() {
  Log("ReqSDK_DeleteMember");
  StartSDKRequest();
  if (auto* sdk = Sdk()) sdk->DeleteMember();
}

// Linking does not require or check SDKLogined here. The new login type is read from the SDK once
// the success result arrives.
void HubSdk::ReqSDK_CreateLinking(platform::SdkLinkingType type) {
  Log("ReqSDK_CreateLinking", {Name(type)});
  StartSDKRequest();
  if (auto* sdk = Sdk()) sdk->CreateLinking(type);
}

void HubSdk::ReqSDK_DeleteLinking(platform::SdkLinkingType type) {
  Log("ReqSDK_DeleteLinking", {Name(type)});
  StartSDKRequest();
  if (auto* sdk = Sdk()) sdk->DeleteLinking(type);
}

void HubSdk::ReqSDK_FbShareLinkWithContentURL() { Log("ReqSDK_FbShareLinkWithContentURL"); }

// ---- Results ---------------------------------------------------------------------------------

void HubSdk::RspSDK_LoginSuccess(const platform::SdkUserInfo& user) {
  // Input is given back before the views hear of the result. A view that starts another request
  // from the notice then keeps its own block; the other results follow the same order.
  EndSDKRequest();
  // The name only: the member id and the token stay out of the log.
  Log("RspSDK_LoginSuccess", {user.ToLogText()});
  // All login state is written before the notice, so a view can read GameData from its handler.
  core::GameData::SDKLogined = true;
  core::GameData::SDKLoginType = tempLoginType;
  core::GameData::SDKUserInfo = user;
  // Stored for the device, not for a lord.
  SaveDeviceOption(nDataTables::LocalSaveKey::LSK_LastSDKLoginType,
                   static_cast<int32_t>(core::GameData::SDKLoginType));
  Notify([](core::GameNotification& v) { v.OnNotifySDK_LoginSuccess(); });
}

void HubSdk::RspSDK_LoginFailure(const platform::SdkError& error) {
  EndSDKRequest();
  core::Debug::Log("RspSDK_LoginFailure " + error.Message);
  // The error is captured by reference, which holds only as long as Notify calls the views before
  // it returns. The other failure results rely on this too.
  Notify([&error](core::GameNotification& v) { v.OnNotifySDK_LoginFailure(error); });
}

void HubSdk::RspSDK_LoginCancel() {
  EndSDKRequest();
  Log("RspSDK_LoginCancel");
  Notify([](core::GameNotification& v) { v.OnNotifySDK_LoginCancel(); });
}

void HubSdk::RspSDK_LogoutSuccess() {
  EndSDKRequest();
  Log("RspSDK_LogoutSuccess");
  // Only the flag is cleared; SDKUserInfo and SDKLoginType keep their last values. The next
  // ReqSDK_Login asks the SDK again instead of passing straight through.
  core::GameData::SDKLogined = false;
  Notify([](core::GameNotification& v) { v.OnNotifySDK_LogoutSuccess(); });
}

void HubSdk::RspSDK_LogoutFailure(const platform::SdkError& error) {
  EndSDKRequest();
  Log("RspSDK_LogoutFailure", {error.Message});
  Notify([&error](core::GameNotification& v) { v.OnNotifySDK_LogoutFailure(error); });
}

void HubSdk::RspSDK_DeleteMemberSuccess() {
  EndSDKRequest();
  Log("RspSDK_DeleteMemberSuccess");
  // Same effect as a logout on the local state: the user info stays until the next login
  // overwrites it.
  core::GameData::SDKLogined = false;
  Notify([](core::GameNotification& v) { v.OnNotifySDK_DeleteMemberSuccess(); });
}

void HubSdk::RspSDK_DeleteMemberFailure(const platform::SdkError& error) {
  EndSDKRequest();
  Log("RspSDK_DeleteMemberFailure", {error.Message});
  Notify([&error](core::GameNotification& v) { v.OnNotifySDK_DeleteMemberFailure(error); });
}

void HubSdk::RspSDK_CreateLinkingSuccess(const platform::SdkUserInfo&) {
  EndSDKRequest();
  auto* sdk = Sdk();
  // Linking can change how the member logs in, so the type is asked for again. Without an SDK the
  // known type stays. The delivered user info is not stored.
  core::GameData::SDKLoginType = sdk ? sdk->GetLastLoginType() : core::GameData::SDKLoginType;
  SaveDeviceOption(nDataTables::LocalSaveKey::LSK_LastSDKLoginType,
                   static_cast<int32_t>(core::GameData::SDKLoginType));
  Log("RspSDK_CreateLinkingSuccess", {Name(core::GameData::SDKLoginType)});
  Notify([](core::GameNotification& v) { v.OnNotifySDK_CreateLinkingSuccess(); });
}

void HubSdk::RspSDK_CreateLinkingFailure(const platform::SdkError& error) {
  EndSDKRequest();
  Log("RspSDK_CreateLinkingFailure", {error.Message});
  Notify([&error](core::GameNotification& v) { v.OnNotifySDK_CreateLinkingFailure(error); });
}

void HubSdk::RspSDK_CreateLinkingCancel() {
  EndSDKRequest();
  Log("RspSDK_CreateLinkingCancel");
  Notify([](core::GameNotification& v) { v.OnNotifySDK_CreateLinkingCancel(); });
}

// Leaves SDKLoginType and its saved copy as they are, unlike the creation of a link.
void HubSdk::RspSDK_DeleteLinkingSuccess() {
  EndSDKRequest();
  Log("RspSDK_DeleteLinkingSuccess");
  Notify([](core::GameNotification& v) { v.OnNotifySDK_DeleteLinkingSuccess(); });
}

void HubSdk::RspSDK_DeleteLinkingFailure(const platform::SdkError& error) {
  EndSDKRequest();
  Log("RspSDK_DeleteLinkingFailure", {error.Message});
  Notify([&error](core::GameNotification& v) { v.OnNotifySDK_DeleteLinkingFailure(error); });
}

// A status ends the wait just as a result does, so input is free again when the popup opens. The
// status itself goes only to the log; the popup receives none of it.
void HubSdk::RspSDK_NeedUpdate(const platform::SdkAppStatus& status) {
  EndSDKRequest();
  Log("RspSDK_NeedUpdate", {StatusJson(status)});
  if (auto* ui = core::services::Get<core::services::NetworkPopups>())
    ui->OpenServerCheckPopup(0, 0);
}

void HubSdk::RspSDK_Mainternance(const platform::SdkAppStatus& status) {
  EndSDKRequest();
  Log("RspSDK_Mainternance", {StatusJson(status)});
  if (auto* ui = core::services::Get<core::services::NetworkPopups>())
    ui->OpenServerCheckPopup(0, 0);
}

// ---- Install attribution ---------------------------------------------------------------------

CLIENT_ENUM_DEFINE(AttributionLogType, ROUTINE_ENUM_AttributionLogType)
CLIENT_ENUM_DEFINE(LogType, ROUTINE_ENUM_LogType)

void HubSdk::InitAttribution() {
  // The settings have to be filled in before this runs. Only the application id is logged, not the
  // developer key.
  const AttributionSettings& s = attributionSettings;
  core::Debug::Log("ReqSDK_InitAttribution : " + s.applicationId);
  auto* attribution = Attribution();
  if (!attribution) return;
  // Key and id are handed over before Init, so the SDK has both when it starts.
  attribution->SetDeveloperKey(s.developerKey);
  attribution->SetAppId(s.applicationId);
  attribution->Init(s.developerKey);
}

// The other overloads end here. The log line is written even without an attribution SDK, which
// shows the events on builds that lack one. Values appear in key order: a=1 and b=2 give " a:1
// b:2" after the event name.
void HubSdk::SendAttributionLog(const std::string& eventName,
                                const std::map<std::string, std::string>& values) {
  if (auto* attribution = Attribution()) attribution->TrackEvent(eventName, values);
  std::string line = "SendAttributionLog " + eventName;
  for (const auto& [k, v] : values) line += " " + k + ":" + v;
  core::Debug::Log(line);
}

void HubSdk::SendAttributionLog(const std::string& eventName, const std::string& argument) {
  SendAttributionLog(eventName, argument, std::string());
}

// Only the tutorial's completion carries its argument; for other event names it is dropped and the
// event goes out without values. The last parameter is ignored.
void HubSdk::SendAttributionLog(const std::string& eventName, const std::string& argument,
                                const std::string&) {
  std::map<std::string, std::string> values;
  if (eventName == "af_tutorial_completion") values["af_content_type"] = argument;
  SendAttributionLog(eventName, values);
}

// The enumerator's name is the event name, so renaming one changes what is reported. The map type
// is spelled out to select the overload that takes values.
void HubSdk::SendAttributionLog(AttributionLogType kind) {
  SendAttributionLog(base::EnumName(kind), std::map<std::string, std::string>{});
}

void HubSdk::SendAttributionLog(AttributionLogType kind, int64_t contentId) {
  std::map<std::string, std::string> values;
  // The id is attached for this kind only: 1203 becomes af_content_id "1203". Other kinds are sent
  // without it.
  if (kind == AttributionLogType::RecommendQuestEnd)
    values["af_content_id"] = std::to_string(contentId);
  SendAttributionLog(base::EnumName(kind), values);
}

void HubSdk::SendAttributionLog(AttributionLogType kind, const std::string& contentType) {
  std::map<std::string, std::string> values;
  // As with the content id, a type passed with another kind is left out of the event.
  if (kind == AttributionLogType::OpenPackagePopup) values["af_content_type"] = contentType;
  SendAttributionLog(base::EnumName(kind), values);
}

}  // namespace routine
