/*
 * Checks the path of a profile picture: decoding a JPEG or PNG, cutting the selected part, scaling
 * it to 256 × 256 and encoding it as JPEG, along with the wait between two changes. Pictures are
 * RGBA bytes with the bottom row first. Failures are expected as an error text in the result.
 * Several tests read the debug log, so they turn its flag on and start the capture before the call
 * they check.
 */
#include "rules/device/ProfileImage.h"

#include <gtest/gtest.h>

#include "core/ApplicationData.h"
#include "rules/text/TimeUtils.h"
#include "support/CoreServices.h"
#include "support/LogCapture.h"

namespace {

namespace G = rules::GameUtils;

// Makes an opaque picture whose red grows with x and green with y, so a pixel's colour tells where
// it came from. Both sides must be at least 2, because the integer divisions by w - 1 and h - 1
// would otherwise divide by zero.
rules::Image Gradient(int w, int h) {
  rules::Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
      p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
      p[2] = 128;
      p[3] = 255;
    }
  return img;
}

TEST(ProfileImage, CutOfAJpegIsA256SquareJpeg) {
  const auto jpeg = rules::EncodeJpeg(Gradient(300, 200));
  const auto picture = rules::DecodeImage(jpeg);
  ASSERT_TRUE(picture.image) << picture.error;
  EXPECT_EQ(picture.image->width, 300);
  EXPECT_EQ(picture.image->height, 200);
  // Bottom row first: the green channel grows with the row index.
  EXPECT_LT(picture.image->rgba[1], picture.image->rgba[(199 * 300) * 4 + 1]);

  // The selector partly right of the picture is moved back inside it.
  test::ScopedCoreReset reset;
  core::ApplicationData::SetbShowDebugLog(true);
  // The capture has to exist before the cut to see its line. The raw size expected there is 256 ×
  // 256 × 4 = 262,144 bytes.
  test::LogCapture logs;
  // The selector covers x from 180 to 380 in a picture 300 wide. It keeps its width of 200 and
  // moves left by 80, so it starts at 100.
  const auto cut = G::CutProfileImage(*picture.image, {0, 0, 300, 200}, {180, 0, 200, 200});
  ASSERT_TRUE(cut.error.empty()) << cut.error;
  // The debug log compares the raw pixels with what goes to the server.
  EXPECT_TRUE(logs.Contains("용량 : 262,144Byte" + std::to_string(cut.bytes.size())));
  const auto back = rules::DecodeImage(cut.bytes);
  ASSERT_TRUE(back.image) << back.error;
  EXPECT_EQ(back.image->width, 256);
  EXPECT_EQ(back.image->height, 256);
  // Cut from offset 100: the left edge is red ~85, not 0.
  EXPECT_NEAR(back.image->rgba[0], 100 * 255 / 299, 12);
}

TEST(ProfileImage, RefusedCuts) {
  test::ScopedCoreReset reset;
  core::ApplicationData::SetbShowDebugLog(true);
  test::LogCapture logs;
  const auto picture = Gradient(300, 200);
  // A negative offset is refused, unlike a selector that reaches past the right edge, which is
  // moved back.
  EXPECT_EQ(G::CutProfileImage(picture, {0, 0, 300, 200}, {-1, -3, 100, 100}).error, "0보다 작음");
  EXPECT_TRUE(logs.Contains("0보다 작음 -1 -3"));  // both offsets in the debug line
  const auto empty = G::CutProfileImage(picture, {0, 0, 300, 200}, {10, 10, 0, 0});
  EXPECT_TRUE(empty.bytes.empty());
  EXPECT_FALSE(empty.error.empty());
  // A selector smaller than the 256-pixel result is accepted.
  EXPECT_TRUE(G::CutProfileImage(picture, {0, 0, 300, 200}, {0, 0, 50, 50}).error.empty());
}

TEST(ProfileImage, DamagedOrOversizedInputIsRefused) {
  auto jpeg = rules::EncodeJpeg(Gradient(64, 64));
  // The first half keeps the JPEG header, so the format is recognized and the failure comes from
  // the missing rest.
  jpeg.resize(jpeg.size() / 2);
  EXPECT_NE(rules::DecodeImage(jpeg).error.find("damaged JPEG"), std::string::npos);
  // The eight-byte PNG signature is correct and only the bytes after it are noise, so this reaches
  // the PNG decoder.
  const std::vector<uint8_t> noise = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
  EXPECT_NE(rules::DecodeImage(noise).error.find("damaged PNG"), std::string::npos);
  EXPECT_EQ(rules::DecodeImage(std::vector<uint8_t>{'G', 'I', 'F'}).error,
            "not a JPEG or PNG image");
  rules::Image wide;
  // One pixel over the limit on one side is enough; a height of 1 keeps the buffer small.
  wide.width = rules::kMaxImageSide + 1;
  wide.height = 1;
  wide.rgba.assign(static_cast<size_t>(wide.width) * 4, 0);
  EXPECT_EQ(rules::DecodeImage(rules::EncodePng(wide)).error, "image too large");

  const auto png = rules::DecodeImage(rules::EncodePng(Gradient(3, 2)));
  ASSERT_TRUE(png.image) << png.error;
  EXPECT_EQ(png.image->rgba, Gradient(3, 2).rgba);  // lossless, rows kept bottom first
}

TEST(ProfileImage, ScalingSamplesLowerLeftCorners) {
  const auto src = Gradient(2, 2);
  const auto big = G::ScaleTexture(src, 4, 4);
  EXPECT_EQ(big.rgba[0], src.rgba[0]);        // (0, 0) samples the source corner
  // Halfway between red 0 and red 255 is 127.5, rounded up to 128.
  EXPECT_EQ(big.rgba[(2 * 4 + 2) * 4], 128);  // (2, 2) lies between the four source pixels
}

TEST(ProfileImage, ChangeIntervalInWholeSeconds) {
  // The limit itself is still too early: at exactly 14400 seconds the change is refused, one
  // second later it is allowed.
  const int64_t change = 1'000 * G::BaseSec;
  EXPECT_FALSE(G::CheckCanModifyProfileImage(change, change + 14399 * G::BaseSec));
  EXPECT_FALSE(G::CheckCanModifyProfileImage(change, change + 14400 * G::BaseSec));
  EXPECT_TRUE(G::CheckCanModifyProfileImage(change, change + 14401 * G::BaseSec));
}

TEST(ProfileImage, TheDiagnosticCutLogsBothEncodedSizes) {
  test::ScopedCoreReset reset;
  core::ApplicationData::SetbShowDebugLog(true);
  test::LogCapture logs;
  G::CutProfileImage(Gradient(300, 200));
  EXPECT_TRUE(logs.Contains("JPG : "));
  EXPECT_TRUE(logs.Contains("PNG : "));
  G::CutProfileImage(rules::Image{});  // nothing to encode
  EXPECT_TRUE(logs.Contains("empty picture"));
}

TEST(ProfileImage, TheHeldRecordsAreListedOnlyWithTheDebugLog) {
  // DebugProfileImageData is a template that takes the holder's type, so local structs with these
  // member names are enough.
  struct Info {
    std::string LordID;
    bool IsUsed = false;
    int64_t ChangeTime = 0, NetworkTime = 0;
    std::vector<uint8_t> TextureDataList;
  };
  struct Data {
    std::vector<Info> profileImageInfoList;
  } data{{{"77", true, 10, 20, {1, 2, 3}}, {"78", false, 0, 0, {}}}};
  test::ScopedCoreReset reset;
  // The flag is still off, so even filled records give an empty text.
  EXPECT_EQ(G::DebugProfileImageData(&data), "");
  core::ApplicationData::SetbShowDebugLog(true);
  EXPECT_EQ(
      G::DebugProfileImageData(&data),
      "로드ID-> 77, 사용여부-> True, 바뀐시간-> 10, 통신시간-> 20, 이미지크기-> 3\n"
      "로드ID-> 78, 사용여부-> False, 바뀐시간-> 0, 통신시간-> 0, 이미지크기-> 데이터가 null임");
  // The type has to be written out because nullptr gives the template nothing to deduce it from.
  EXPECT_EQ(G::DebugProfileImageData<Data>(nullptr), "");
}

}  // namespace
