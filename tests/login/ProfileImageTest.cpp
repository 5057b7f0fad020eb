/*
 * Tests how profile pictures are picked, cut, sent, fetched, cached and shown. A scripted device
 * stands in for the Android services, and the base fixture's fake network records requests, which
 * a test reads by index and answers with Reply. The player's own picture is held in
 * MyProfileImage::info and those of other lords in ProfileImageCache::others, while
 * ProfileImageRequests tracks the asks. All of these are static, so the fixture clears them after
 * each test. Pages become ready over one or two frames, which is why tests run frames between
 * opening and clicking.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>

#include "OptionUITest.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "login/ProfileImageUI.h"
#include "platform/AndroidServices.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/HubCore.h"
#include "support/RoutineFakes.h"
#include "support/TempDir.h"

namespace login {
namespace {

namespace pc = packet_client2continent;
using Page = ProfileImageChangePopup::ThisPopupType;
// One hour in nanoseconds, the unit of the change times below.
constexpr int64_t kHour = 3600LL * 1'000'000'000;

// Every byte, alpha included, is 200. The cast comes first so that the whole product is computed
// as size_t; a 300 by 200 photo takes 240,000 bytes.
rules::Image Photo(int w, int h) {
  rules::Image img;
  img.width = w;
  img.height = h;
  img.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
  return img;
}

// Passing the time in keeps the test off the clock. A picture in use gives the Change page even
// after 10 hours. One not in use gives it after 1 hour but Select after 4, so the waiting time
// ends between those two; no entry at all gives Select.
TEST(ProfileImagePageTest, ThePageFollowsTheEntryAndTheWaitingTime) {
  const int64_t now = 100 * kHour;
  // Turns an age into a change time: 4 hours ago with now at hour 100 is stored as hour 96.
  auto entry = [&](bool used, int64_t changedAgo) {
    ProfileImageInfo i;
    i.IsUsed = used;
    i.ChangeTime = now - changedAgo;
    return std::optional<ProfileImageInfo>(i);
  };
  struct Case {
    std::optional<ProfileImageInfo> info;
    Page page;
  };
  for (const Case& c :
       {Case{std::nullopt, Page::Select}, Case{entry(true, 10 * kHour), Page::Change},
        Case{entry(false, 1 * kHour), Page::Change}, Case{entry(false, 4 * kHour), Page::Select}}) {
    EXPECT_EQ(ProfileImageChangePopup::GetThisPopupType(c.info, now), c.page);
  }
}

// Runs each test logged in as "me" on a scripted device. Tests that need the player's own picture
// or cached lords put them in themselves.
class ProfileImageTest : public testing::OptionUITest {
 protected:
  // Set returns the service registered before, which is kept for TearDown.
  void SetUp() override {
    OptionUITest::SetUp();
    device_.AttachTo(*engine_);
    previousDevice_ = core::services::Set<platform::AndroidServices>(&device_);
    LogInAs("me");
  }
  // The registry holds a plain pointer to device_, so the earlier service must be put back before
  // this fixture and its device are destroyed.
  void TearDown() override {
    core::services::Set<platform::AndroidServices>(previousDevice_);
    MyProfileImage::info.reset();
    ProfileImageCache::others.clear();
    ProfileImageRequests::Reset();
    OptionUITest::TearDown();
  }
  // Each call overwrites the same photo.jpg, so only the latest photo exists. The stream is a
  // temporary that closes at the end of its statement, so the file is complete when the path is
  // returned. The file lives in dir_.
  std::string WritePhoto(int w, int h) {
    auto path = (dir_.Path() / "photo.jpg").string();
    auto bytes = rules::EncodeJpeg(Photo(w, h));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // Gives the Select page only while the player has no picture entry; with a picture in use the
  // same popup opens as Change.
  ProfileImageChangePopup* OpenSelectPage() {
    auto* p = ui_->MakePopup<ProfileImageChangePopup>(ui::PopupType::ProfileImageChange);
    Frames(2);  // the page starts, then its buttons are bound
    return p;
  }
  platform::ScriptedAndroidServices device_;
  // Not owned here; it is only held to be handed back.
  platform::AndroidServices* previousDevice_ = nullptr;
  test::TempDir dir_;
};

// After one frame the title is already set but the buttons do nothing yet; the second frame makes
// them work. The early click is lost rather than queued, since exactly two calls are recorded at
// the end, camera first and gallery second.
TEST_F(ProfileImageTest, TheSelectPageBindsItsPickersOnTheNextFrame) {
  auto* p = ui_->MakePopup<ProfileImageChangePopup>(ui::PopupType::ProfileImageChange);
  Frames(1);
  EXPECT_EQ(p->titleLabel->Text(), "String_UI_LordInfo:1");
  p->btn1Button->Click();
  EXPECT_TRUE(device_.Calls().empty());
  Frames(1);
  p->btn1Button->Click();
  p->btn2Button->Click();
  ASSERT_EQ(device_.Calls().size(), 2u);
  EXPECT_EQ(device_.Calls()[0], "TakePicture");
  EXPECT_EQ(device_.Calls()[1], "PickImage \"\" image/*");
}

TEST_F(ProfileImageTest, ACameraPhotoOpensTheCutAndAnUnreadableOneKeepsThePage) {
  auto* p = OpenSelectPage();
  // The scripted result names a file that does not exist, so the pick succeeds on the device but
  // the photo cannot be read.
  device_.ScriptPicture({dir_.Path().string() + "/missing.jpg"});
  p->OnCamera();
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ProfileImageChange));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ProfileImageCut));

  // A side of exactly 50 pixels is too small to cut; 51 is enough.
  for (auto [width, height, cuts] : {std::tuple{50, 200, false}, {200, 50, false}, {51, 51, true}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    p = OpenSelectPage();
    device_.ScriptPicture({WritePhoto(width, height)});
    p->OnGallery();
    Frames(2);
    EXPECT_EQ(ui_->IsOpenPopup(ui::PopupType::ProfileImageCut), cuts);
    // Closes whichever page the case left open, so that a cut page from one size cannot be counted
    // for the next.
    ui_->CloseAllPopup();
    Frames(1);
  }

  p = OpenSelectPage();
  device_.ScriptPicture({WritePhoto(300, 200)});
  p->OnGallery();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ProfileImageChange));
  auto* cut = ui_->GetPopupObj<ProfileImageCutPopup>(ui::PopupType::ProfileImageCut);
  ASSERT_NE(cut, nullptr);
  // JPEG changes pixel values but keeps the dimensions, so the width can be compared exactly.
  EXPECT_EQ(cut->photo.width, 300);
}

// The refusal first shows a message and asks nothing of the device; only a click on its OK button
// opens the app settings.
TEST_F(ProfileImageTest, ADeniedPermissionLeadsToTheSettingsInsteadOfThePicker) {
  auto* p = OpenSelectPage();
  device_.SetGalleryPermission(platform::PermissionState::Denied);
  p->OnGallery();
  EXPECT_TRUE(device_.Calls().empty());
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->ExplainLabel->Text(), "String_UI_LordInfo:58");
  ok->OKButton->Click();
  ASSERT_EQ(device_.Calls().size(), 1u);
  EXPECT_EQ(device_.Calls()[0], "OpenAppSettings");
}

// Covers removal without a picture, which gives a notice and no request, and then with one, where
// a portrait already on screen must change by itself.
TEST_F(ProfileImageTest, RemovingSendsOnlyWithAPictureAndTellsThePortraits) {
  ReqDeletePortrait();
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_LordInfo:19");
  EXPECT_TRUE(svc_->net.sent.empty());

  ProfileImageInfo mine;
  mine.LordID = "me";
  mine.IsUsed = true;
  mine.TextureDataList = rules::EncodeJpeg(Photo(256, 256));
  MyProfileImage::info = mine;
  // The portrait is an object carrying a UITexture, added first, and a ProfileTexture. It gets a
  // frame before SetInfo.
  auto* obj = engine_->CreateObject("Portrait", root_);
  obj->AddComponent<widgets::UITexture>();
  auto* portrait = obj->AddComponent<ProfileTexture>();
  Frames(1);
  portrait->SetInfo("me", nDataTables::GreatManType{});
  EXPECT_EQ(portrait->picture.width, 256);

  auto* page = ui_->MakePopup<ProfileImageChangePopup>(ui::PopupType::ProfileImageChange);
  Frames(1);
  EXPECT_EQ(page->thisPopupType, Page::Change);

  page->btn2Button->Click();  // OnRelease
  // The page closes on the click, before the server has answered.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ProfileImageChange));
  ASSERT_NE(svc_->net.Request<pc::ReqDeletePortrait_data>(0), nullptr);
  // The reply, not the click, empties the stored entry, gives the notice and updates the portrait;
  // SetInfo is not called again. The request has index 0 because the first attempt sent nothing.
  svc_->net.Reply(0, std::make_shared<pc::RspDeletePortrait_data>());
  EXPECT_FALSE(MyProfileImage::info->IsUsed);
  EXPECT_TRUE(MyProfileImage::info->TextureDataList.empty());
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_LordInfo:10");
  EXPECT_EQ(portrait->picture.width, 0);  // back to the hero portrait

  // Another account signed in on this device does not take the picture kept in memory.
  MyProfileImage::info->IsUsed = true;
  LogInAs("someone-else");
  // The stored entry still has the LordID "me", so it is not returned for the new account although
  // it is marked as in use.
  EXPECT_FALSE(GetProfileImageInfo("someone-else"));
}

// SetInfo is called once; all later changes reach the portrait through UpdateProfileImageData. A
// picture is shown only when the entry is in use and its bytes can be decoded.
TEST_F(ProfileImageTest, AnotherLordsPortraitFollowsItsCachedEntry) {
  auto* obj = engine_->CreateObject("Portrait", root_);
  auto* tex = obj->AddComponent<widgets::UITexture>();
  auto* portrait = obj->AddComponent<ProfileTexture>();
  Frames(1);
  ProfileImageInfo entry;
  entry.LordID = "lord-2";
  entry.TextureDataList = rules::EncodeJpeg(Photo(256, 256));
  ProfileImageCache::AddProfileImageInfo(entry);  // bytes held, but not in use
  portrait->SetInfo("lord-2", nDataTables::GreatManType{});
  EXPECT_EQ(portrait->picture.width, 0);
  // npos means the texture name does not start with the prefix that marks a downloaded picture.
  EXPECT_EQ(tex->mainTexture.rfind("ProfileImage/", 0), std::string::npos);

  // In use with the bytes still on their way: a blank square, then the picture on arrival.
  entry.IsUsed = true;
  entry.TextureDataList.clear();
  ProfileImageCache::UpdateProfileImageData(entry);
  EXPECT_EQ(tex->mainTexture, "ProfileImage/lord-2");
  EXPECT_EQ(portrait->picture.width, 0);
  entry.TextureDataList = rules::EncodeJpeg(Photo(256, 256));
  ProfileImageCache::UpdateProfileImageData(entry);
  EXPECT_EQ(portrait->picture.width, 256);

  // Bytes that are no picture show the hero, not a blank square.
  entry.TextureDataList = {1, 2, 3};
  ProfileImageCache::UpdateProfileImageData(entry);
  EXPECT_EQ(portrait->picture.width, 0);
  EXPECT_EQ(tex->mainTexture.rfind("ProfileImage/", 0), std::string::npos);

  // With lord-2 that makes 61 entries for 50 places, so eleven are dropped: lord-2 and then x0 to
  // x9.
  for (int i = 0; i < 60; ++i) {
    ProfileImageInfo other;
    other.LordID = "x" + std::to_string(i);
    ProfileImageCache::AddProfileImageInfo(other);
  }
  EXPECT_EQ(ProfileImageCache::others.size(), ProfileImageCache::kMaxLocalSaveCount);
  EXPECT_FALSE(GetProfileImageInfo("lord-2"));  // the oldest went first
}

// Asks are gathered and sent together at the end of a frame, with one batch in flight at a time.
// Later asks wait for its reply, whether that reply is a success or an error.
TEST_F(ProfileImageTest, OneFramesAsksMakeOneBatchAndAFailedBatchStillEnds) {
  // The repeated "a" is listed once, and the order of the first asks is kept.
  for (const char* id : {"a", "b", "a", "c"}) GetProfileImageInfoList(id);
  EXPECT_TRUE(svc_->net.sent.empty());  // the batch waits for the frame's end
  Frames(2);                            // the routine starts, then its frame ends
  ASSERT_EQ(svc_->net.sent.size(), 1u);
  const auto batch = svc_->net.Request<pc::ReqGetPortraitInfoList_data>(0);
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->DstLordIDList.value_or(std::vector<std::string>{}),
            (std::vector<std::string>{"a", "b", "c"}));

  GetProfileImageInfoList("d");  // joins nothing: a batch is pending
  Frames(2);
  EXPECT_EQ(svc_->net.sent.size(), 1u);
  auto failed = std::make_shared<pc::RspGetPortraitInfoList_data>();
  failed->Error = nDataTables::ErrorCode::EC_Apifail;
  // The error ends the pending batch without losing "d", which was asked meanwhile and goes out
  // together with "e" in the next one.
  svc_->net.Reply(0, failed);
  GetProfileImageInfoList("e");
  Frames(2);
  ASSERT_EQ(svc_->net.sent.size(), 2u);
  EXPECT_EQ(svc_->net.Request<pc::ReqGetPortraitInfoList_data>(1)->DstLordIDList.value_or(
                std::vector<std::string>{}),
            (std::vector<std::string>{"d", "e"}));

  // A lord in use is downloaded at once; an unchanged change time is not downloaded again.
  auto infos = std::make_shared<pc::RspGetPortraitInfoList_data>();
  pc::LordPortraitInfo d;
  d.LordUUID = "d";
  d.IsUse = true;
  d.LastUpdateTime = 5;
  infos->InfoList = std::vector<pc::LordPortraitInfo>{d};
  // The download request for "d" is sent within the reply itself, with no frame in between, and
  // becomes request 2.
  svc_->net.Reply(1, infos);
  ASSERT_EQ(svc_->net.sent.size(), 3u);
  EXPECT_EQ(svc_->net.Request<pc::ReqGetPortraitData_data>(2)->DstLordID.value_or(""), "d");
  ProfileImageInfo same;
  same.LordID = "d";
  same.IsUsed = true;
  same.ChangeTime = 5;
  // The entry's ChangeTime of 5 equals the LastUpdateTime just reported, so three more frames
  // leave the count at 3.
  ProfileImageCache::AddProfileImageInfo(same);
  Frames(3);
  EXPECT_EQ(svc_->net.sent.size(), 3u);
}

// A held entry answers whether the lord's picture is in use without asking; another lord is
// asked for.
TEST_F(ProfileImageTest, APortraitAskIsAnsweredByTheHeldEntryElseByTheServer) {
  // The positional values are LordID, TextureDataList, ChangeTime, NetworkTime and IsUsed.
  for (bool used : {true, false})
    ProfileImageCache::AddProfileImageInfo(
        ProfileImageInfo{used ? "in-use" : "unused", {}, 0, 0, used});
  const size_t before = svc_->net.sent.size();  // the picture in use may already be on its way
  for (bool used : {true, false}) {
    // An optional tells a callback that never ran from one that answered false.
    std::optional<bool> answer;
    ReqGetPortraitInfo(used ? "in-use" : "unused", [&](bool isUse) { answer = isUse; });
    EXPECT_EQ(answer, std::optional<bool>(used));
  }
  EXPECT_EQ(svc_->net.sent.size(), before);
  std::optional<bool> answer;
  ReqGetPortraitInfo("unknown", [&](bool isUse) { answer = isUse; });
  ASSERT_EQ(svc_->net.sent.size(), before + 1);
  EXPECT_FALSE(answer);
  auto rsp = std::make_shared<pc::RspGetPortraitInfo_data>();
  rsp->IsUse = true;
  // The count taken before the ask is also the index of the new request, so this answers the ask
  // for "unknown".
  svc_->net.Reply(before, rsp);
  EXPECT_EQ(answer, std::optional<bool>(true));
  // The own lord is always asked for.
  ReqGetPortraitInfo("me", [&](bool) {});
  ASSERT_EQ(svc_->net.sent.size(), before + 2);
  EXPECT_EQ(svc_->net.Request<pc::ReqGetPortraitInfo_data>(before + 1)->DstLordID.value_or(""),
            "me");
}

// Calls the reply handler directly, without a request. One byte over the limit still creates the
// lord's entry but leaves its bytes empty; a later reply of allowed size fills that same entry.
TEST_F(ProfileImageTest, APictureLargerThanAnyPortraitIsNotKept) {
  pc::RspGetPortraitData_data rsp;
  rsp.PictureData = std::vector<uint8_t>(rules::kMaxImageBytes + 1, 0);
  RspGetPortraitData("lord-2", rsp);
  ASSERT_TRUE(GetProfileImageInfo("lord-2"));
  EXPECT_TRUE(GetProfileImageInfo("lord-2")->TextureDataList.empty());
  rsp.PictureData = rules::EncodeJpeg(Photo(16, 16));
  RspGetPortraitData("lord-2", rsp);
  EXPECT_EQ(GetProfileImageInfo("lord-2")->TextureDataList, *rsp.PictureData);
}

// lord-0 to lord-49 fill the 50 places. Adding lord-50 drops lord-0, the earliest added, and keeps
// lord-1.
TEST_F(ProfileImageTest, TheFiftyFirstLordEvictsTheFirstCachedOne) {
  for (int i = 0; i < 50; ++i) {
    ProfileImageInfo info;
    info.LordID = "lord-" + std::to_string(i);
    ProfileImageCache::AddProfileImageInfo(info);
  }
  ProfileImageCache::AddProfileImageInfo(ProfileImageInfo{"lord-50", {}, 0, 0, false});
  EXPECT_EQ(ProfileImageCache::others.size(), 50u);
  EXPECT_FALSE(GetProfileImageInfo("lord-0"));
  EXPECT_TRUE(GetProfileImageInfo("lord-1"));

  // A picture of a lord not cached joins the same way, in use.
  auto picture = std::make_shared<pc::RspGetPortraitData_data>();
  picture->PictureData = rules::EncodeJpeg(Photo(8, 8));
  // The reply creates the missing entry through the same limit, so lord-1, now the earliest, makes
  // room for it.
  RspGetPortraitData("lord-51", *picture);
  EXPECT_EQ(ProfileImageCache::others.size(), 50u);
  EXPECT_FALSE(GetProfileImageInfo("lord-1"));
  ASSERT_TRUE(GetProfileImageInfo("lord-51"));
  EXPECT_TRUE(GetProfileImageInfo("lord-51")->IsUsed);
}

// Covers the selector's three limits: its size against the photo, its steps when resized and its
// reach when dragged.
TEST_F(ProfileImageTest, TheSelectorStaysWithinItsSizesAndAnchors) {
  auto* change = ui_->MakePopup<ProfileImageChangePopup>(ui::PopupType::ProfileImageChange);
  Frames(1);
  change->OnPicture(Photo(300, 200));
  auto* cut = ui_->GetPopupObj<ProfileImageCutPopup>(ui::PopupType::ProfileImageCut);
  ASSERT_NE(cut, nullptr);
  Frames(1);
  auto* cutter = cut->Cutter();
  ASSERT_NE(cutter, nullptr);
  auto& sel = *cut->cutterSprite;
  // A 400 square is larger than the 300 by 200 photo; setting the photo again brings it down to
  // 200.
  sel.SetDimensions(400, 400);
  cut->SetTexture(Photo(300, 200));
  EXPECT_EQ(sel.Width(), 200);  // no larger than the photo's smaller side

  struct Case {
    int before;
    float change;
    int after;
  };
  // Only the sign of the change counts, not its amount: above zero adds 10, zero or below takes 10
  // away. The result is held between 50 and 200, so 58 - 10 = 48 becomes 50 and 195 + 10 = 205
  // becomes 200.
  for (const Case& c : {Case{100, 0, 90}, Case{100, 3, 110}, Case{100, -40, 90}, Case{58, -1, 50},
                        Case{195, 1, 200}, Case{60, -1, 50}}) {
    sel.SetDimensions(c.before, c.before);
    cutter->SetSelectorSize(c.change);
    EXPECT_EQ(sel.Width(), c.after) << c.before << " " << c.change;
    EXPECT_EQ(sel.Height(), c.after);
  }

  // Two fingers moving together, the distance unchanged: one step smaller.
  sel.SetDimensions(120, 120);
  auto& input = engine_->GetInput();
  input.QueueTouch(0, engine::TouchPhase::Began, {100, 100});
  input.QueueTouch(1, engine::TouchPhase::Began, {300, 100});
  // The breaks spread the touches over three frames: down, moved, up. The fingers are 200 apart
  // before (100 and 300) and after (110 and 310), so the change is 0 and 120 becomes 110. The
  // frames with the fingers going down and up add no step.
  input.QueueFrameBreak();
  input.QueueTouch(0, engine::TouchPhase::Moved, {110, 100});
  input.QueueTouch(1, engine::TouchPhase::Moved, {310, 100});
  input.QueueFrameBreak();
  input.QueueTouch(0, engine::TouchPhase::Ended, {110, 100});
  input.QueueTouch(1, engine::TouchPhase::Ended, {310, 100});
  Frames(3);
  EXPECT_EQ(sel.Width(), 110);

  // Dragged far away, the centre stays half a side inside the photo's corners.
  sel.SetDimensions(100, 100);
  // Positions are measured from the photo's centre. The photo reaches 150 by 100 from there and
  // the selector 50, which leaves 100 by 50 for the selector's centre.
  cutter->OnDrag({5000, 5000});
  auto pos = sel.GetObject().LocalPosition();
  EXPECT_FLOAT_EQ(pos.x, 150 - 50);
  EXPECT_FLOAT_EQ(pos.y, 100 - 50);
  cutter->OnDrag({-5000, -5000});
  pos = sel.GetObject().LocalPosition();
  EXPECT_FLOAT_EQ(pos.x, -150 + 50);
  EXPECT_FLOAT_EQ(pos.y, -100 + 50);
}

// Follows one photo from the pick to the server's reply, with a photo too small and a cut outside
// the photo refused on the way.
TEST_F(ProfileImageTest, APhotoIsCutToTheServerSizeAndAnEmptyCutIsNotSent) {
  auto* change = ui_->MakePopup<ProfileImageChangePopup>(ui::PopupType::ProfileImageChange);
  Frames(1);
  change->OnPicture(Photo(50, 400));  // not larger than the minimum on one side
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ProfileImageCut));

  change = ui_->MakePopup<ProfileImageChangePopup>(ui::PopupType::ProfileImageChange);
  change->OnPicture(Photo(300, 200));
  auto* cut = ui_->GetPopupObj<ProfileImageCutPopup>(ui::PopupType::ProfileImageCut);
  ASSERT_NE(cut, nullptr);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ProfileImageChange));
  EXPECT_EQ(cut->texture->Width(), 300);

  // A selector left of the photo cuts nothing: nothing is sent and the lock does not start.
  cut->cutterSprite->SetDimensions(100, 100);
  // At x = -400 a selector 100 wide covers -450 to -350, while the photo spans -150 to 150, so
  // they do not overlap.
  cut->cutterSprite->GetObject().SetLocalPosition({-400, 0, 0});
  EXPECT_FALSE(cut->OnSelect());
  EXPECT_TRUE(svc_->net.sent.empty());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ProfileImageCut));

  cut->cutterSprite->GetObject().SetLocalPosition({0, 0, 0});
  ASSERT_TRUE(cut->OnSelect());
  // Index 0 again shows that the refused cut sent nothing.
  auto req = svc_->net.Request<pc::ReqSetPortrait_data>(0);
  ASSERT_NE(req, nullptr);
  // Decoding the sent bytes checks the real upload: the 100 by 100 selection is enlarged to 256 by
  // 256.
  auto decoded = rules::DecodeImage(*req->PictureData);
  ASSERT_TRUE(decoded.image) << decoded.error;
  EXPECT_EQ(decoded.image->width, 256);
  EXPECT_EQ(decoded.image->height, 256);

  auto rsp = std::make_shared<pc::RspSetPortrait_data>();
  // The stored change time is the one in the reply, not the local clock.
  rsp->LastUpdateTime = 5 * kHour;
  svc_->net.Reply(0, rsp);
  ASSERT_TRUE(MyProfileImage::info);
  EXPECT_TRUE(MyProfileImage::info->IsUsed);
  EXPECT_EQ(MyProfileImage::info->ChangeTime, 5 * kHour);
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_LordInfo:5");
}

// The held pictures for the debug log: nothing while the log is off, a line a lord while it is on.
TEST(ProfileImageDebugTest, ALineALordOnlyWithTheDebugLog) {
  ProfileImageInfo shown{.LordID = "lord-7",
                         .TextureDataList = {1, 2, 3},
                         .ChangeTime = 5,
                         .NetworkTime = 9,
                         .IsUsed = true};
  ProfileImageInfo waiting{.LordID = "lord-8"};
  const std::vector<ProfileImageInfo> held = {shown, waiting};
  // The flag is static and this test has no fixture to reset it, so the old value is kept and put
  // back at the end. The checks use EXPECT, which does not leave the test early and skip that.
  const bool was = core::ApplicationData::bShowDebugLog();
  core::ApplicationData::SetbShowDebugLog(false);
  EXPECT_EQ(DebugProfileImageData(held), "");
  core::ApplicationData::SetbShowDebugLog(true);
  // The size is the number of bytes held, 3 here; an entry without bytes gets a text in place of
  // the number.
  EXPECT_EQ(DebugProfileImageData(held),
            "로드ID-> lord-7, 사용여부-> True, 바뀐시간-> 5, 통신시간-> 9, 이미지크기-> 3\n"
            "로드ID-> lord-8, 사용여부-> False, 바뀐시간-> 0, 통신시간-> 0, 이미지크기-> "
            "데이터가 null임\n");
  core::ApplicationData::SetbShowDebugLog(was);
}

}  // namespace
}  // namespace login
