/*
 * Checks how the scripted and local platform, attribution and Android services answer their
 * callers. A sign-in, link, deletion or permission request only queues its result, which reaches
 * the listener or callback in a later Update; an SDK attached to an engine gets its Update from
 * Frame. The tests therefore call Init with a listener, make a request, update, and then read what
 * the recorder noted. The test's shared_ptr keeps the listener alive, and once it is reset the
 * results are dropped. The local SDK keeps member, links and last login type in a DeviceStore, so
 * a second SDK on the same file carries on from the first, and counters in that store make
 * requests cancel or fail.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Clock.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "platform/AndroidServices.h"
#include "platform/AttributionSdk.h"
#include "platform/LocalPlatformSdk.h"
#include "platform/ScriptedPlatformSdk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::SdkLinkingType;
using platform::SdkLoginType;
using platform::SdkOperation;
using platform::SdkOutcome;

// Records every callback as a line, with the thread it ran on.
struct Recorder : platform::PlatformSdkListener {
  std::vector<std::string> events;
  // Grows in step with events: the same index in both belongs to the same callback.
  std::vector<std::thread::id> threads;
  // Written only by a successful sign-in or link, so after a failure or cancel it still holds the
  // user from before.
  platform::SdkUserInfo lastUser;
  void Note(std::string e) {
    events.push_back(std::move(e));
    threads.push_back(std::this_thread::get_id());
  }
  void onLoginSuccess(const platform::SdkUserInfo& u) override {
    lastUser = u;
    Note("LoginSuccess");
  }
  void onLoginFailure(const platform::SdkError& e) override {
    Note("LoginFailure " + std::to_string(e.Code) + " " + e.Message);
  }
  void onLoginCancel() override { Note("LoginCancel"); }
  void onLogoutSuccess() override { Note("LogoutSuccess"); }
  void onLogoutFailure(const platform::SdkError& e) override {
    Note("LogoutFailure " + std::to_string(e.Code) + " " + e.Message);
  }
  void onDeleteMemberSuccess() override { Note("DeleteMemberSuccess"); }
  void onDeleteMemberFailure(const platform::SdkError& e) override {
    Note("DeleteMemberFailure " + std::to_string(e.Code) + " " + e.Message);
  }
  void onCreateLinkingSuccess(const platform::SdkUserInfo& u) override {
    lastUser = u;
    Note("CreateLinkingSuccess");
  }
  // The error is left out of the line, so tests can compare only that a link failed, not why.
  void onCreateLinkingFailure(const platform::SdkError&) override { Note("CreateLinkingFailure"); }
  void onCreateLinkingCancel() override { Note("CreateLinkingCancel"); }
  void onDeleteLinkingFailure(const platform::SdkError&) override { Note("DeleteLinkingFailure"); }
  void onMainternance(const platform::SdkAppStatus& s) override {
    Note("Mainternance " + s.Message);
  }
};

TEST(ScriptedPlatformSdkTest, ResultsArriveOnALaterFrameOnTheMainThreadOrNever) {
  // The test never moves this clock; the delays it checks are counted in frames.
  engine::ManualClock clock;
  engine::Engine engine(clock);
  platform::ScriptedPlatformSdk sdk;
  sdk.AttachTo(engine);
  auto listener = std::make_shared<Recorder>();
  sdk.Init(listener);

  // The last argument is the delay in frames: nothing after the first and second frame, the
  // failure on the third. A script serves one request, which is why the next Login falls back to
  // the default success.
  sdk.Script(SdkOperation::Login, SdkOutcome::Fail({2, "not init"}, 3));
  sdk.Login(SdkLoginType::None);
  EXPECT_TRUE(listener->events.empty());  // never inside the call
  engine.Frame();
  engine.Frame();
  EXPECT_TRUE(listener->events.empty());
  engine.Frame();
  ASSERT_EQ(listener->events, std::vector<std::string>{"LoginFailure 2 not init"});
  EXPECT_EQ(listener->threads[0], std::this_thread::get_id());
  EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::None);  // a failure changes nothing

  // Without a script: success on the next frame, with the SDK's user.
  sdk.Login(SdkLoginType::Guest);
  engine.Frame();
  EXPECT_EQ(listener->events.back(), "LoginSuccess");
  EXPECT_EQ(listener->lastUser.MemberId, "scripted-member");
  EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::Guest);

  // Silent: nothing, however long we wait; other results still flow.
  listener->events.clear();
  sdk.Script(SdkOperation::Login, SdkOutcome::Silent());
  sdk.Login(SdkLoginType::Google);
  sdk.Script(SdkOperation::CreateLinking, SdkOutcome::Cancel());
  sdk.CreateLinking(SdkLinkingType::Facebook);
  sdk.Script(SdkOperation::Logout, SdkOutcome::Maintenance({.Message = "m"}));
  sdk.Logout();
  // A hundred frames is far beyond the one-frame default, so a missing login answer means it was
  // dropped and not just late. PendingResults at 0 shows that the silent request does not stay
  // queued either.
  for (int i = 0; i < 100; ++i) engine.Frame();
  EXPECT_EQ(listener->events, (std::vector<std::string>{"CreateLinkingCancel", "Mainternance m"}));
  EXPECT_EQ(sdk.PendingResults(), 0u);
  EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::Guest);

  // Requests are recorded in the order they were made, whatever became of them: the failed and the
  // silent Login are both here. The number is the value of the enum passed in, so None is 0, Guest
  // 6 and Google 1 for a sign-in, and Facebook is 3 for a link; calls without an argument have
  // none.
  EXPECT_EQ(
      sdk.Calls(),
      (std::vector<platform::SdkCall>{
          {"Init"}, {"Login", 0}, {"Login", 6}, {"Login", 1}, {"CreateLinking", 3}, {"Logout"}}));
}

TEST(ScriptedPlatformSdkTest, LinksChangeTheLastLoginTypeAndAGoneListenerIsSkipped) {
  platform::ScriptedPlatformSdk sdk;
  auto listener = std::make_shared<Recorder>();
  sdk.Init(listener);
  sdk.CreateLinking(SdkLinkingType::GooglePlay);
  // No engine is attached here, so the test itself delivers the queued result.
  sdk.Update();
  EXPECT_EQ(listener->events.back(), "CreateLinkingSuccess");
  EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::GooglePlay);
  EXPECT_EQ(sdk.GetLinkedAccounts(), std::vector<SdkLinkingType>{SdkLinkingType::GooglePlay});

  sdk.DeleteLinking(SdkLinkingType::GooglePlay);
  listener.reset();
  sdk.Update();  // the listener is gone: dropped, no crash
  // The link is removed even though nobody was there to hear of it: the change of state does not
  // depend on the listener.
  EXPECT_TRUE(sdk.GetLinkedAccounts().empty());
}

TEST(LocalPlatformSdkTest, GuestMemberIdIsMadeOnceAndKeptInTheDeviceStore) {
  test::TempDir dir;
  auto storeFile = dir.Path() / "DeviceStore.json";
  std::string firstId;
  {
    // The inner scope destroys the first SDK and store before the file is opened again, so what
    // the second pair knows can only come from the file.
    engine::DeviceStore store(storeFile);
    platform::LocalPlatformSdk sdk(store);
    auto listener = std::make_shared<Recorder>();
    // The result is not saved up for a later listener: after Init the recorder is still empty and
    // the last login type is still None.
    sdk.Login(SdkLoginType::Guest);  // before Init
    sdk.Update();
    EXPECT_EQ(listener->events.size(), 0u);  // no listener yet: nothing to hear it
    sdk.Init(listener);
    EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::None);
    // Signing in with None counts as a guest sign-in, as the last login type shows afterwards.
    sdk.Login(SdkLoginType::None);
    EXPECT_TRUE(listener->events.empty());
    sdk.Update();
    ASSERT_EQ(listener->events, std::vector<std::string>{"LoginSuccess"});
    firstId = listener->lastUser.MemberId;
    EXPECT_EQ(firstId.size(), 32u);
    EXPECT_FALSE(listener->lastUser.Token.empty());
    EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::Guest);
    // A successful link also becomes the last login type, replacing Guest.
    sdk.CreateLinking(SdkLinkingType::Google);
    sdk.Update();
    EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::Google);
  }
  // A new process: the same member, links and last login type.
  engine::DeviceStore store(storeFile);
  platform::LocalPlatformSdk sdk(store);
  auto listener = std::make_shared<Recorder>();
  sdk.Init(listener);
  EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::Google);
  EXPECT_EQ(sdk.GetLinkedAccounts(), std::vector<SdkLinkingType>{SdkLinkingType::Google});
  sdk.Login(SdkLoginType::Guest);
  sdk.Update();
  EXPECT_EQ(listener->lastUser.MemberId, firstId);

  // Deleting the member forgets it; the next sign-in is somebody new.
  sdk.DeleteMember();
  sdk.Update();
  EXPECT_EQ(listener->events.back(), "DeleteMemberSuccess");
  EXPECT_TRUE(sdk.GetLinkedAccounts().empty());
  sdk.Login(SdkLoginType::Guest);
  sdk.Update();
  EXPECT_NE(listener->lastUser.MemberId, firstId);

  // This device has no Facebook: its sign-in fails and keeps the last login type.
  listener->events.clear();
  sdk.Login(SdkLoginType::Facebook);
  sdk.Update();
  EXPECT_EQ(listener->events, std::vector<std::string>{"LoginFailure 1 no Facebook"});
  EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::Guest);
}

// A local SDK on a fresh device store, started with a recorder.
struct LocalDevice {
  // The order of these members matters: the store needs the directory's path and the SDK needs the
  // store. They are built from top to bottom and destroyed in reverse, so the SDK goes before the
  // store and the store before its directory.
  test::TempDir dir;
  engine::DeviceStore store{dir.Path() / "DeviceStore.json"};
  platform::LocalPlatformSdk sdk{store};
  std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
  LocalDevice() { sdk.Init(listener); }
  // Signs in as a guest and gives the member id.
  std::string SignInAsGuest() {
    sdk.Login(SdkLoginType::Guest);
    sdk.Update();
    // A failed sign-in would return the id of the user before, since lastUser keeps its old value.
    return listener->lastUser.MemberId;
  }
};

// A new account on a linked member: signed in as a guest, the deletion leaves the member to
// Google, whose sign-in brings it back with its link; deleted while signed in through Google, it
// is gone for good.
TEST(LocalPlatformSdkTest, AGuestDeletionLeavesALinkedMemberToItsService) {
  LocalDevice device;
  auto& sdk = device.sdk;
  auto& listener = device.listener;
  const std::string linked = device.SignInAsGuest();
  sdk.CreateLinking(SdkLinkingType::Google);
  sdk.Update();
  // Linking made Google the last login type, and a deletion depends on how the user is signed in.
  // Without this second guest sign-in the deletion would go through Google and erase the member.
  sdk.Login(SdkLoginType::Guest);
  sdk.Update();
  sdk.DeleteMember();
  sdk.Update();
  sdk.Login(SdkLoginType::Guest);
  sdk.Update();
  const std::string fresh = listener->lastUser.MemberId;
  EXPECT_NE(fresh, linked);
  EXPECT_TRUE(sdk.GetLinkedAccounts().empty());
  // Switches from the new guest to the member kept for Google, which brings its link along.
  sdk.Login(SdkLoginType::Google);
  sdk.Update();
  EXPECT_EQ(listener->lastUser.MemberId, linked);
  EXPECT_EQ(sdk.GetLinkedAccounts(), std::vector<SdkLinkingType>{SdkLinkingType::Google});

  // The same call as before, now while signed in through Google: nothing is kept, so the next
  // Google sign-in makes a third member that matches neither earlier id and has no links.
  sdk.DeleteMember();
  sdk.Update();
  sdk.Login(SdkLoginType::Google);
  sdk.Update();
  EXPECT_NE(listener->lastUser.MemberId, linked);
  EXPECT_NE(listener->lastUser.MemberId, fresh);
  EXPECT_TRUE(sdk.GetLinkedAccounts().empty());
}

// Two guest deletions in a row, each on a member linked to its own service: both members are
// kept, each comes back through its service, and a third member cannot take a kept one's
// service.
TEST(LocalPlatformSdkTest, EveryGuestDeletionKeepsItsLinkedMember) {
  LocalDevice device;
  auto& sdk = device.sdk;
  auto& listener = device.listener;
  // Leaves one kept member behind for the given service and returns its id. The second guest
  // sign-in is needed because the link has switched the login type to that service.
  auto linkThenDeleteAsGuest = [&](SdkLinkingType link) {
    const std::string id = device.SignInAsGuest();
    sdk.CreateLinking(link);
    sdk.Update();
    sdk.Login(SdkLoginType::Guest);
    sdk.Update();
    sdk.DeleteMember();
    sdk.Update();
    return id;
  };
  const std::string first = linkThenDeleteAsGuest(SdkLinkingType::Google);
  const std::string second = linkThenDeleteAsGuest(SdkLinkingType::GameCenter);
  EXPECT_NE(first, second);

  device.SignInAsGuest();
  listener->events.clear();
  // Google still belongs to the first kept member, so the link is refused and the third member
  // stays without links.
  sdk.CreateLinking(SdkLinkingType::Google);
  sdk.Update();
  EXPECT_EQ(listener->events, std::vector<std::string>{"CreateLinkingFailure"});
  EXPECT_TRUE(sdk.GetLinkedAccounts().empty());

  sdk.Login(SdkLoginType::Google);
  sdk.Update();
  EXPECT_EQ(listener->lastUser.MemberId, first);
  EXPECT_EQ(sdk.GetLinkedAccounts(), std::vector<SdkLinkingType>{SdkLinkingType::Google});
  // Going from one kept member to the other shows only the link of the current one; the two lists
  // never mix.
  sdk.Login(SdkLoginType::GameCenter);
  sdk.Update();
  EXPECT_EQ(listener->lastUser.MemberId, second);
  EXPECT_EQ(sdk.GetLinkedAccounts(), std::vector<SdkLinkingType>{SdkLinkingType::GameCenter});
}

// A user who backs out of the provider's page twice: two cancels (a sign-in, a link), and only
// then the sign-in goes through; a guest sign-in has no page and never counts one off.
TEST(LocalPlatformSdkTest, BackingOutOfAProvidersPageCancelsAsOftenAsTheDeviceSays) {
  test::TempDir dir;
  engine::DeviceStore store(dir.Path() / "DeviceStore.json");
  store.SetInt(platform::LocalPlatformSdk::kBackOutKey, 2);
  platform::LocalPlatformSdk sdk(store);
  auto listener = std::make_shared<Recorder>();
  sdk.Init(listener);
  listener->events.clear();
  sdk.Login(SdkLoginType::Guest);
  sdk.Update();
  sdk.Login(SdkLoginType::Google);
  sdk.Update();
  sdk.CreateLinking(SdkLinkingType::Google);
  sdk.Update();
  sdk.Login(SdkLoginType::Google);
  sdk.Update();
  // The counter through the four requests: the guest sign-in leaves it at 2, the Google sign-in
  // cancels and makes it 1, the link cancels and makes it 0, and the last sign-in finds nothing
  // left to cancel.
  ASSERT_EQ(listener->events.size(), 4u);
  // rfind with position 0 can only match at the start, so this checks the beginning of the line.
  EXPECT_EQ(listener->events[0].rfind("LoginSuccess", 0), 0u) << listener->events[0];
  EXPECT_EQ(listener->events[1], "LoginCancel");
  EXPECT_EQ(listener->events[2], "CreateLinkingCancel");
  EXPECT_EQ(listener->events[3].rfind("LoginSuccess", 0), 0u) << listener->events[3];
  EXPECT_EQ(sdk.GetLastLoginType(), SdkLoginType::Google);
  // The default of -1 tells a counter that was stored as 0 from a key that is missing.
  EXPECT_EQ(store.GetInt(platform::LocalPlatformSdk::kBackOutKey, -1), 0);
}

// A sign-out the device fails once: the failure with the network's code, the member still signed
// in (a link works), and the next sign-out goes through; a failed deletion forgets nothing.
TEST(LocalPlatformSdkTest, AFailedSignOutOrDeletionKeepsTheMember) {
  test::TempDir dir;
  engine::DeviceStore store(dir.Path() / "DeviceStore.json");
  // The number of sign-outs to fail: the first Logout uses it up, so the second succeeds.
  store.SetInt(platform::LocalPlatformSdk::kLogoutFailKey, 1);
  platform::LocalPlatformSdk sdk(store);
  auto listener = std::make_shared<Recorder>();
  sdk.Init(listener);
  sdk.Login(SdkLoginType::Guest);
  sdk.Update();
  listener->events.clear();
  sdk.Logout();
  sdk.Update();
  sdk.CreateLinking(SdkLinkingType::Google);
  sdk.Update();
  sdk.Logout();
  sdk.Update();
  ASSERT_EQ(listener->events.size(), 3u);
  EXPECT_EQ(listener->events[0], "LogoutFailure 7 network lost");
  EXPECT_EQ(listener->events[1], "CreateLinkingSuccess");
  EXPECT_EQ(listener->events[2], "LogoutSuccess");

  // A failed deletion keeps the member and its link.
  store.SetInt(platform::LocalPlatformSdk::kDeleteFailKey, 1);
  listener->events.clear();
  sdk.DeleteMember();
  sdk.Update();
  EXPECT_EQ(listener->events, std::vector<std::string>{"DeleteMemberFailure 7 network lost"});
  EXPECT_EQ(sdk.GetLinkedAccounts(), std::vector<SdkLinkingType>{SdkLinkingType::Google});
}

TEST(PlatformSecretsTest, NoSecretReachesTheLog) {
  test::TempDir dir;
  // Capturing starts before the store and the SDKs exist, so the lines they log while being set up
  // are searched too.
  test::LogCapture logs;
  engine::DeviceStore store(dir.Path() / "DeviceStore.json");
  // Planted beforehand so that the guest sign-in uses a known id, one the search below can look
  // for.
  store.SetString(platform::LocalPlatformSdk::kMemberIdKey, "SENTINELMEMBERID");
  platform::LocalPlatformSdk sdk(store, {.displayName = "Lord"});
  auto listener = std::make_shared<Recorder>();
  sdk.Init(listener);
  sdk.Login(SdkLoginType::Guest);
  sdk.CreateLinking(SdkLinkingType::Naver);
  sdk.Update();
  ASSERT_EQ(listener->lastUser.MemberId, "SENTINELMEMBERID");
  // The SDK makes the token itself, so its text is known only after the sign-in.
  const std::string token = listener->lastUser.Token;
  EXPECT_EQ(listener->lastUser.ToLogText().find("SENTINEL"), std::string::npos);

  platform::LocalAttributionSdk attribution;
  attribution.SetDeveloperKey("SENTINELDEVKEY00000000");
  attribution.SetAppId("com.sentinel.appid");
  attribution.Init("SENTINELDEVKEY00000000");
  attribution.TrackEvent("LaunchApp", {});
  attribution.TrackEvent("OpenPackagePopup", {{"af_content_type", "GoldBuy"}});
  // Only the two tracked events count; the key, the app id and Init do not.
  EXPECT_EQ(attribution.EventCount(), 2u);

  const std::string all = logs.All();
  // With nothing captured, the searches below would pass without proving anything.
  EXPECT_FALSE(all.empty());
  // The key and the app id are searched by a part of their text, so a shortened form that still
  // contains that part is found as well.
  for (const std::string& secret : {std::string("SENTINELMEMBERID"), token,
                                    std::string("SENTINELDEVKEY"), std::string("sentinel.appid")})
    EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in:\n" << all;
}

TEST(ScriptedAttributionSdkTest, RecordsKeyAppIdAndEvents) {
  platform::ScriptedAttributionSdk sdk;
  sdk.SetDeveloperKey("k");
  sdk.SetAppId("a");
  sdk.Init("k");
  sdk.TrackEvent("War_attack", {});
  // The call list holds names only; the values passed are checked through the getters below.
  EXPECT_EQ(sdk.Calls(),
            (std::vector<std::string>{"SetDeveloperKey", "SetAppId", "Init", "TrackEvent"}));
  EXPECT_EQ(sdk.DeveloperKey(), "k");
  EXPECT_EQ(sdk.AppId(), "a");
  EXPECT_EQ(sdk.Events(),
            (std::vector<platform::ScriptedAttributionSdk::Event>{{"War_attack", {}}}));
}

TEST(ScriptedAndroidServicesTest, PermissionsAndPicturesAnswerLaterOrNever) {
  platform::ScriptedAndroidServices device;
  const std::string read = "android.permission.READ_EXTERNAL_STORAGE";
  EXPECT_FALSE(device.IsPermissionGranted(read));

  std::vector<platform::PermissionResult> got;
  // With a delay of 2 the first Update brings nothing and the second brings the answer. The grant
  // is remembered, so IsPermissionGranted turns true with it.
  device.ScriptPermissions({.grant = true, .delayFrames = 2});
  device.RequestPermissions({read}, [&](const auto& r) { got = r; });
  device.Update();
  EXPECT_TRUE(got.empty());
  device.Update();
  EXPECT_EQ(got, (std::vector<platform::PermissionResult>{{read, true}}));
  EXPECT_TRUE(device.IsPermissionGranted(read));

  int answers = 0;
  // A delay of 0 means no answer at all, not an immediate one: the count is still 0 after ten
  // updates.
  device.ScriptPermissions({.grant = false, .delayFrames = 0});  // never answers
  device.RequestPermissions({"x"}, [&](const auto&) { ++answers; });
  device.ScriptPicture({.path = "/tmp/photo.jpg"});
  std::optional<std::string> picked;
  device.PickImage("", "image/*", [&](std::optional<std::string> p) { picked = p; });
  // Starts with a text so that backing out, which answers with no path, can be told from a
  // callback that never came.
  std::optional<std::string> taken = "unset";
  device.TakePicture([&](std::optional<std::string> p) { taken = p; });  // default: backs out
  for (int i = 0; i < 10; ++i) device.Update();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(picked, "/tmp/photo.jpg");
  EXPECT_EQ(taken, std::nullopt);
  // Requests are listed when made, including the one that never gets an answer.
  EXPECT_EQ(device.Calls(),
            (std::vector<std::string>{"RequestPermissions " + read, "RequestPermissions x",
                                      "PickImage \"\" image/*", "TakePicture"}));
}

TEST(LocalAndroidServicesTest, ExpansionFileArrivesOnlyAfterFetching) {
  platform::LocalAndroidServices device(
      {.networkCountry = "de", .fetchedExpansionFilePath = "/obb/main.obb"});
  EXPECT_EQ(device.GetNetworkCountryIso(), "de");
  // The configured path stays hidden behind an empty string until the file has been fetched.
  EXPECT_EQ(device.GetMainExpansionFilePath(), "");
  device.FetchExpansionFile();
  EXPECT_EQ(device.GetMainExpansionFilePath(), "/obb/main.obb");
  device.SetClipboardText("copied");
  EXPECT_EQ(device.GetClipboardText(), "copied");
}

}  // namespace
