#include <gtest/gtest.h>

#include "OptionUITest.h"
#include "login/ProfileImageUI.h"
#include "protocol/SocialCommands.h"
#include "routine/GameRoutine.h"
#include "support/RoutineFakes.h"

namespace login {
namespace {

namespace pc = packet_client2continent;
using Page = ProfileImageChangePopup::ThisPopupType;
constexpr int64_t kHour = 3600LL * 1'000'000'000;

rules::Image Photo(int w, int h) {
  rules::Image img;
  img.width = w;
  img.height = h;
  img.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
  return img;
}

TEST(ProfileImagePageTest, ThePageFollowsTheEntryAndTheWaitingTime) {
  const int64_t now = 100 * kHour;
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

class ProfileImageTest : public testing::OptionUITest {
 protected:
  void TearDown() override {
    MyProfileImage::info.reset();
    OptionUITest::TearDown();
  }
};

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
  cut->cutterSprite->GetObject().SetLocalPosition({-400, 0, 0});
  EXPECT_FALSE(cut->OnSelect());
  EXPECT_TRUE(svc_->net.sent.empty());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ProfileImageCut));

  cut->cutterSprite->GetObject().SetLocalPosition({0, 0, 0});
  ASSERT_TRUE(cut->OnSelect());
  auto req = svc_->net.Request<pc::ReqSetPortrait_data>(0);
  ASSERT_NE(req, nullptr);
  auto decoded = rules::DecodeImage(*req->PictureData);
  ASSERT_TRUE(decoded.image) << decoded.error;
  EXPECT_EQ(decoded.image->width, 256);
  EXPECT_EQ(decoded.image->height, 256);

  auto rsp = std::make_shared<pc::RspSetPortrait_data>();
  rsp->LastUpdateTime = 5 * kHour;
  svc_->net.Reply(0, rsp);
  ASSERT_TRUE(MyProfileImage::info);
  EXPECT_TRUE(MyProfileImage::info->IsUsed);
  EXPECT_EQ(MyProfileImage::info->ChangeTime, 5 * kHour);
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_LordInfo:5");
}

}  // namespace
}  // namespace login
