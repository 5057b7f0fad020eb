/*
 * Drives the hub's SDK requests against a scripted SDK and checks the effects on saved settings,
 * shared game data, logs, input blocking and the view journal. A typical test scripts an outcome,
 * sends the request, then advances a frame, because the answer arrives later than the call. Input
 * is blocked between a sign-in or link request and its answer, on success and on failure alike.
 * Attribution events and the product list are covered as well, the latter by letting frame time
 * run past a retry limit.
 */
#include "HubFixture.h"

namespace hubtest {
namespace {

using platform::SdkLoginType;
using platform::SdkOperation;
using platform::SdkOutcome;
using Journal = std::vector<std::string>;

// Distinctive texts, so a plain search through the whole log finds a leak in whatever line it
// occurs.
constexpr const char* kMemberSentinel = "MEMBER-SENTINEL-4410";
constexpr const char* kTokenSentinel = "TOKEN-SENTINEL-9021";

class HubSdkTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    core::ApplicationData::SetbShowDebugLog(true);  // every debug line is written
    // Entries that begin with "v:" in the journal come from this view, which therefore has to
    // exist before a request is made.
    MakeView("v");
    Frame(0.01);
  }
  int Calls(const std::string& method) const {
    int n = 0;
    // The comparison yields 0 or 1, so the sum counts the recorded calls whose name matches
    // exactly.
    for (const auto& c : svc_.sdk.Calls()) n += c.method == method;
    return n;
  }
};

TEST_F(HubSdkTest, InitRunsOnceButAnnouncesEveryTime) {
  hub_->ReqSDK_Init();
  // The second request reaches neither the SDK nor the attribution log, but the view is told
  // again, so a caller waiting on that hook is not left hanging.
  hub_->ReqSDK_Init();
  EXPECT_EQ(Calls("Init"), 1);
  ASSERT_EQ(svc_.attribution.Events().size(), 1u);
  EXPECT_EQ(svc_.attribution.Events()[0].name, "LaunchApp");
  EXPECT_FALSE(svc_.ui.inputBlocked);
  EXPECT_TRUE(core::GameData::SDKisInit);
  EXPECT_EQ(journal_, (Journal{"v:sdkinit", "v:sdkinit"}));
}

TEST_F(HubSdkTest, GuestSignInStoresSixAndNeverLogsTheSecrets) {
  hub_->ReqSDK_Init();
  platform::SdkUserInfo user;
  user.MemberId = kMemberSentinel;
  user.Token = kTokenSentinel;
  user.Name = "Guest-1";
  svc_.sdk.Script(SdkOperation::Login, SdkOutcome::SucceedAs(user));
  // Asking with None ends up as a Guest sign-in, as the stored login type shows below.
  hub_->ReqSDK_Login(SdkLoginType::None);
  EXPECT_TRUE(svc_.ui.inputBlocked);
  Frame(0.016);  // the SDK answers on a later frame
  EXPECT_FALSE(svc_.ui.inputBlocked);
  EXPECT_TRUE(core::GameData::SDKLogined);
  EXPECT_EQ(core::GameData::SDKLoginType, SdkLoginType::Guest);
  EXPECT_EQ(core::GameData::SDKUserInfo.MemberId, kMemberSentinel);
  EXPECT_EQ(svc_.store.GetInt("LSK_LastSDKLoginType"), 6);
  EXPECT_EQ(journal_.back(), "v:sdklogin");
  // Finding the success line first proves that the log was written, so the missing sentinels are
  // not just the result of an empty log.
  EXPECT_TRUE(logs_.Contains("RspSDK_LoginSuccess"));
  EXPECT_EQ(logs_.All().find(kMemberSentinel), std::string::npos) << logs_.All();
  EXPECT_EQ(logs_.All().find(kTokenSentinel), std::string::npos);

  // Signed in already: success at once, no SDK call, no block.
  const int logins = Calls("Login");
  // Google is asked for while a guest is signed in: being signed in decides, not the kind
  // requested. No frame follows, so the view must be told within this call.
  hub_->ReqSDK_Login(SdkLoginType::Google);
  EXPECT_EQ(Calls("Login"), logins);
  EXPECT_FALSE(svc_.ui.inputBlocked);
  EXPECT_EQ(journal_.back(), "v:sdklogin");
}

// A link made from a guest account makes the linked service the one the next start signs in
// through.
TEST_F(HubSdkTest, ALinkStoresTheLinkedServiceAsTheNextSignIn) {
  hub_->ReqSDK_Init();
  svc_.sdk.Script(SdkOperation::Login, SdkOutcome::SucceedAs({}));
  hub_->ReqSDK_Login(SdkLoginType::None);
  Frame(0.016);
  // Fixes the starting point: the guest value is stored, so the Google value found later must come
  // from the link.
  ASSERT_EQ(svc_.store.GetInt("LSK_LastSDKLoginType"), 6);
  svc_.sdk.Script(SdkOperation::CreateLinking, SdkOutcome::SucceedAs({}));
  hub_->ReqSDK_CreateLinking(platform::SdkLinkingType::Google);
  Frame(0.016);
  EXPECT_EQ(core::GameData::SDKLoginType, SdkLoginType::Google);
  EXPECT_EQ(svc_.store.GetInt("LSK_LastSDKLoginType"), static_cast<int>(SdkLoginType::Google));
  EXPECT_TRUE(logs_.Contains("RspSDK_CreateLinkingSuccess"));
}

TEST_F(HubSdkTest, FailureChangesNothingButTellsTheViews) {
  hub_->ReqSDK_Init();
  svc_.sdk.Script(SdkOperation::Login, SdkOutcome::Fail({7, "network down"}));
  hub_->ReqSDK_Login(SdkLoginType::Google);
  Frame(0.016);
  EXPECT_FALSE(core::GameData::SDKLogined);
  EXPECT_FALSE(svc_.ui.inputBlocked);
  // The view and the log both receive the message of the failure; its code, 7, appears in neither
  // text.
  EXPECT_EQ(journal_.back(), "v:sdkfail network down");
  EXPECT_TRUE(logs_.Contains("RspSDK_LoginFailure network down"));
}

TEST_F(HubSdkTest, WithTheSignInBypassedALinkStillGetsItsAnswerAndGivesInputBack) {
  // The typed-id login never initialises the SDK; the first request does.
  svc_.sdk.Script(SdkOperation::CreateLinking, SdkOutcome::Fail({5, "not signed in"}));
  // No ReqSDK_Init was sent, so the link request has to initialise the SDK itself before it asks.
  hub_->ReqSDK_CreateLinking(platform::SdkLinkingType::Google);
  EXPECT_EQ(Calls("Init"), 1);
  EXPECT_TRUE(svc_.ui.inputBlocked);
  Frame(0.016);
  EXPECT_FALSE(svc_.ui.inputBlocked);
  EXPECT_TRUE(logs_.Contains("RspSDK_CreateLinkingFailure >, not signed in"));
  // No outcome is scripted for this request, yet input must be free again after one frame. The SDK
  // is already initialised, so the count of Init calls stays at 1.
  hub_->ReqSDK_DeleteLinking(platform::SdkLinkingType::Google);
  Frame(0.016);
  EXPECT_EQ(Calls("Init"), 1);
  EXPECT_FALSE(svc_.ui.inputBlocked);
}

// Update-needed and maintenance answers both open the notice without a window and call no
// view hook.
TEST_F(HubSdkTest, MaintenanceOpensTheServerCheckWithoutAWindow) {
  hub_->ReqSDK_Init();
  for (const auto& outcome :
       {SdkOutcome::Maintenance({"maint", "later"}), SdkOutcome::NeedUpdate({"update", "now"})}) {
    svc_.ui.serverChecks.clear();
    // Drops the entries left by the initialisation, so the empty journal below speaks for the
    // sign-in alone.
    journal_.clear();
    svc_.sdk.Script(SdkOperation::Login, outcome);
    hub_->ReqSDK_Login(SdkLoginType::Guest);
    Frame(0.016);
    ASSERT_EQ(svc_.ui.serverChecks.size(), 1u);
    EXPECT_EQ(svc_.ui.serverChecks[0], (std::pair<int64_t, int64_t>{0, 0}));
    EXPECT_FALSE(svc_.ui.inputBlocked);
    EXPECT_TRUE(journal_.empty());
  }
}

TEST_F(HubSdkTest, AttributionEventsByKind) {
  using K = routine::GameRoutine::AttributionLogType;
  // The settings have to be in place before InitAttribution, which hands over the key and the app
  // id and then calls Init.
  hub_->attributionSettings = {"devKey0123456789abcdef", "com.example.app"};
  hub_->InitAttribution();
  EXPECT_EQ(svc_.attribution.Calls(),
            (std::vector<std::string>{"SetDeveloperKey", "SetAppId", "Init"}));
  EXPECT_EQ(svc_.attribution.AppId(), "com.example.app");
  // The log may show the app id but not the developer key.
  EXPECT_FALSE(logs_.Contains("devKey0123456789abcdef"));
  EXPECT_TRUE(logs_.Contains("ReqSDK_InitAttribution : com.example.app"));

  // The argument's type picks the parameter: a string goes out as af_content_type, an integer as
  // af_content_id in text form, and no argument gives an empty set. Even the kind none is sent,
  // under its own name.
  hub_->SendAttributionLog(K::OpenPackagePopup, std::string("GoldBuy"));
  hub_->SendAttributionLog(K::War_attack);
  hub_->SendAttributionLog(K::RecommendQuestEnd, int64_t{1203});
  hub_->SendAttributionLog(K::none);
  hub_->SendAttributionLog(std::string("af_tutorial_completion"), std::string("CTGT_Hospital"));
  // When the event is given by name, the tutorial completion keeps its value while this one is
  // sent without "x".
  hub_->SendAttributionLog(std::string("other"), std::string("x"));
  using E = platform::ScriptedAttributionSdk::Event;
  EXPECT_EQ(svc_.attribution.Events(),
            (std::vector<E>{{"OpenPackagePopup", {{"af_content_type", "GoldBuy"}}},
                            {"War_attack", {}},
                            {"RecommendQuestEnd", {{"af_content_id", "1203"}}},
                            {"none", {}},
                            {"af_tutorial_completion", {{"af_content_type", "CTGT_Hospital"}}},
                            {"other", {}}}));
}

TEST_F(HubSdkTest, SdkLogLineAppendsEachArgument) {
  // The name is followed by " >", and then each argument is added behind a comma and a space.
  EXPECT_EQ(routine::GameRoutine::SDKLog("ReqSDK_Login", {"False", "Guest"}),
            "<color=black>[SDKLog]</color> ReqSDK_Login >, False, Guest");
}

}  // namespace
}  // namespace hubtest

namespace hubtest {
namespace {

// The product list waits for the store up to the retry time, then ends with what it has; the
// typed-id mode has no store and ends at once.
TEST_F(HubSdkTest, TheProductListEndsWhenTheStoreAnswersOrTheRetryTimeRunsOut) {
  core::ApplicationData::bBypassSDK = false;
  // With a limit of 2 s, the first 10 frames reach 1 s and must still wait. The next 15 bring the
  // total to 2.5 s, past the limit, so the silent store ends too, with no products.
  svc_.rules.constants[nDataTables::ConstValueType::CVT_GetPurchaseItemRetryTimeSec] = 2;
  const struct {
    bool answers;
    size_t products;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers ? "answers" : "silent");
    // The flag and the product list still hold the previous pass's result and would end the wait
    // early.
    core::GameData::isGetPurchaseItemsComplete = false;
    svc_.sdk.SetProducts({});
    hub_->ReqSDK_GetPurchaseItems();
    for (int i = 0; i < 10; ++i) Frame(0.1);  // one second: still waiting
    EXPECT_FALSE(core::GameData::isGetPurchaseItemsComplete);
    if (c.answers) svc_.sdk.SetProducts({{"gold_1", "$0.99", "USD"}});
    for (int i = 0; i < 15; ++i) Frame(0.1);
    EXPECT_TRUE(core::GameData::isGetPurchaseItemsComplete);
    EXPECT_EQ(hub_->purchaseItems.size(), c.products);
    // Where the price texts read the list.
    EXPECT_EQ(core::GameData::SDKPurchaseItem.size(), c.products);
  }

  core::ApplicationData::bBypassSDK = true;
  core::GameData::isGetPurchaseItemsComplete = false;
  // Earlier passes have already asked for products, so the check compares with this count instead
  // of zero.
  const int asked = Calls("GetProducts");
  hub_->ReqSDK_GetPurchaseItems();
  EXPECT_TRUE(core::GameData::isGetPurchaseItemsComplete);
  EXPECT_EQ(Calls("GetProducts"), asked);
}

}  // namespace
}  // namespace hubtest
