// A cut profile picture uploaded to the local continent server, which decodes the request.
#include <gtest/gtest.h>

#include "login/ProfileImageUI.h"
#include "net/NetFixture.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/SocialCommands.h"
#include "routine/HubCore.h"

namespace {

// Sends a cut picture over a logged-in connection, waits for the reply, then takes the recorded
// frame apart to see what reached the server. The static `MyProfileImage::info` is the sign that
// the reply came in, so it must be empty before each test.
class ProfileImageServerTest : public nettest::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    login::MyProfileImage::info.reset();  // an earlier login of this process kept one
  }
  void TearDown() override {
    NetFixture::TearDown();
    routine::HubCore::UninstallServices();
    login::MyProfileImage::info.reset();
  }
};

TEST_F(ProfileImageServerTest, ThePictureArrivesAsA256SquareJpeg) {
  LoginChain();  // requests go out only once logged in
  routine::HubCore::InstallServices();
  continent_.SetReply(nettest::CommandID::SetPortrait, R"({"LastUpdateTime": 77})");
  rules::Image photo;
  photo.width = 300;
  photo.height = 200;
  for (int i = 0; i < 300 * 200; ++i) {
    uint8_t v = static_cast<uint8_t>(i % 251);
    // Red cycles through 0 to 250 and green mirrors it: i = 252 gives red 1 and green 254. Alpha
    // stays opaque.
    photo.rgba.insert(photo.rgba.end(), {v, static_cast<uint8_t>(255 - v), 90, 255});
  }
  // Both rectangles are centred on the origin, and the 180 square lies inside the 300 by 200
  // photo, so the cut needs no pixels from outside it.
  auto cut = rules::GameUtils::CutProfileImage(photo, {-150, -100, 300, 200}, {-90, -90, 180, 180},
                                               login::kProfileImageServerSaveSize);
  ASSERT_FALSE(cut.bytes.empty()) << cut.error;
  login::ReqSetPortrait(cut.bytes);
  ASSERT_TRUE(PumpUntil([] { return login::MyProfileImage::info.has_value(); })) << logs_.All();
  EXPECT_EQ(login::MyProfileImage::info->ChangeTime, 77);

  const devserver::RecordedFrame* sent = nullptr;
  auto frames = continent_.Received();
  // The last matching frame wins. `sent` points into `frames`, which must outlive it.
  for (const auto& f : frames)
    if (f.header.cmd == static_cast<uint16_t>(nettest::CommandID::SetPortrait)) sent = &f;
  ASSERT_NE(sent, nullptr);
  EXPECT_TRUE(sent->decoded);
  packet_client2continent::ReqSetPortrait_data req;
  ASSERT_TRUE(net::QuillSerializer::DeserializePacketBody(sent->body, req));
  auto image = rules::DecodeImage(*req.PictureData);
  ASSERT_TRUE(image.image) << image.error;
  EXPECT_EQ(image.image->width, 256);
  EXPECT_EQ(image.image->height, 256);
}

}  // namespace
