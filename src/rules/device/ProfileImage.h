// Profile pictures: the picked image decoded (JPEG or PNG), the square under the selector cut
// out, scaled to the size the server stores and encoded as JPEG.
//
//   auto picture = rules::DecodeImage(bytes);                  // refused when damaged or huge
//   auto cut = rules::GameUtils::CutProfileImage(*picture.image, widgetRect, selectorRect);
//   if (!cut.error.empty()) ...; else send(cut.bytes);
//
// Images keep their rows bottom first, as textures do; rectangles are in widget units with the
// origin at the lower left.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rules {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width x height x 4, bottom row first
};

// The largest picture accepted, each side and in bytes.
inline constexpr int kMaxImageSide = 4096;
inline constexpr size_t kMaxImageBytes = 32u << 20;

struct DecodedImage {
  std::optional<Image> image;
  std::string error;  // set when refused
};
DecodedImage DecodeImage(std::span<const uint8_t> bytes);

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality = 75);
std::vector<uint8_t> EncodePng(const Image& image);

struct ImageRect {
  float x = 0, y = 0, width = 0, height = 0;  // lower-left corner and size
};

struct CutImageResult {
  std::vector<uint8_t> bytes;  // JPEG
  std::string error;
};

namespace GameUtils {

// The source drawn at the given size.
Image DuplicateTexture(const Image& _Source, int width, int height);
// Target pixel (x, y) samples the source bilinearly at its lower-left corner (x / w, y / h).
Image ScaleTexture(const Image& source, int targetWidth, int targetHeight);
// The square under the selector, scaled to `saveSize` and encoded. An empty result with the
// error "0보다 작음" when the selector lies left of or below the picture; a selector without
// area is refused.
CutImageResult CutProfileImage(const Image& _Texture, const ImageRect& texture,
                               const ImageRect& _Selector, int saveSize = 256);
// A diagnostic on a picked picture: the whole picture at 64 x 64, encoded as JPEG and as PNG;
// the two byte counts go to the debug log.
void CutProfileImage(const Image& _Texture);

// One line of the profile-image dump; "데이터가 null임" for a record without bytes.
std::string ProfileImageDebugLine(const std::string& lordId, bool used, int64_t changeTime,
                                  int64_t networkTime, size_t byteCount);
bool ProfileImageDebugOn();
// The held records, one line each, while the debug log is on (logged too); else empty. `Data`
// is the profile-image holder (profileImageInfoList of records with LordID, IsUsed, ChangeTime,
// NetworkTime and TextureDataList).
template <class Data>
std::string DebugProfileImageData(const Data* _Data) {
  if (!_Data || !ProfileImageDebugOn()) return {};
  std::string out;
  for (const auto& info : _Data->profileImageInfoList) {
    if (!out.empty()) out += '\n';
    out += ProfileImageDebugLine(info.LordID, info.IsUsed, info.ChangeTime, info.NetworkTime,
                                 info.TextureDataList.size());
  }
  return out;
}

// The time between two changes has passed (whole seconds).
bool CheckCanModifyProfileImage(int64_t changeTime, int64_t serverTime,
                                int32_t changeTimeSec = 14400);

}  // namespace GameUtils
}  // namespace rules
