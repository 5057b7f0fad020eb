/*
 * Decodes JPEG or PNG bytes into RGBA pixels, scales and crops them, and encodes them again. Image
 * rows are held bottom first: DecodeImage flips what the decoders deliver, and both encoders turn
 * the rows back on output. The cropping CutProfileImage resizes the picture to its displayed size,
 * copies the selected block, scales it to a square and encodes it as JPEG. Decoding and cropping
 * report failure as an error text, the encoders as empty bytes. Errors inside libjpeg leave by
 * longjmp, which restricts the locals of the two functions that call it.
 */
#include "rules/device/ProfileImage.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "rules/text/TimeUtils.h"

namespace rules {

namespace {

// `mgr` must stay the first member: libjpeg hands back a jpeg_error_mgr pointer, and OnJpegError
// casts it to the whole struct to reach `jump` and `message`.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, hence the jump. The text is formatted first
// because the decoder's setjmp branch reports it.
void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}
// Warnings (a truncated stream among them) are counted so that the decoder can refuse them.
void OnJpegMessage(j_common_ptr cinfo, int level) {
  // Negative levels are warnings; the others are trace messages and are dropped. Nothing is
  // printed.
  if (level < 0) ++cinfo->err->num_warnings;
}

// Swaps rows from both ends toward the middle: with 5 rows, 0 and 4 then 1 and 3 change places,
// and row 2 stays.
void FlipRows(Image& image) {
  const size_t stride = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> row(stride);
  for (int y = 0; y < image.height / 2; ++y) {
    uint8_t* a = image.rgba.data() + static_cast<size_t>(y) * stride;
    uint8_t* b = image.rgba.data() + static_cast<size_t>(image.height - 1 - y) * stride;
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

// Only plain locals live in this frame: the error exit jumps back to the setjmp below, and the
// output is written through the pointer.
bool DecodeJpegInto(const uint8_t* data, size_t size, Image* out, std::string* error) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.emit_message = OnJpegMessage;
  // Must be set before the libjpeg calls that can fail, since OnJpegError jumps to this point.
  if (setjmp(err.jump)) {
    *error = std::string("damaged JPEG: ") + err.message;
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  // The header already gives the size, so an oversized picture is refused before its pixel buffer
  // is allocated.
  if (cinfo.image_width > static_cast<unsigned>(kMaxImageSide) ||
      cinfo.image_height > static_cast<unsigned>(kMaxImageSide)) {
    *error = "image too large";
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // A libjpeg-turbo colour space with four bytes a pixel and opaque alpha. It goes between
  // jpeg_read_header, which sets the default, and jpeg_start_decompress, which uses it.
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  out->width = static_cast<int>(cinfo.output_width);
  out->height = static_cast<int>(cinfo.output_height);
  out->rgba.assign(static_cast<size_t>(out->width) * out->height * 4, 0);
  // jpeg_read_scanlines advances output_scanline, so the row pointer is worked out anew for each
  // row.
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out->rgba.data() + static_cast<size_t>(cinfo.output_scanline) * out->width * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  // libjpeg fills in missing data and carries on, so a truncated file reaches this point and the
  // warning count has to decide. `out` is already filled then; DecodeImage drops it on false.
  const bool clean = err.mgr.num_warnings == 0;
  jpeg_destroy_decompress(&cinfo);
  if (!clean) *error = "damaged JPEG: corrupt or truncated data";
  return clean;
}

bool EncodeJpegInto(const Image& image, int quality, std::vector<uint8_t>* out) {
  jpeg_compress_struct cinfo;
  JpegError err;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.emit_message = OnJpegMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on in_color_space, so that is set first; the quality comes after, or the
  // defaults would overwrite it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // Rows go out top first; the image keeps them bottom first.
  while (cinfo.next_scanline < cinfo.image_height) {
    // With a height of 100, scanline 0 reads row 99 and scanline 99 reads row 0.
    const size_t y = static_cast<size_t>(image.height) - 1 - cinfo.next_scanline;
    JSAMPROW row = const_cast<uint8_t*>(image.rgba.data() + y * image.width * 4);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  // jpeg_mem_dest may replace its buffer as the output grows; pointer and size are final after
  // jpeg_finish_compress, so the copy waits until then.
  out->assign(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return true;
}

// The size test comes first, so short or empty input is refused without reading past its end.
bool IsJpeg(std::span<const uint8_t> b) {
  return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}
bool IsPng(std::span<const uint8_t> b) {
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), kSig, 8) == 0;
}

// Rounds to the nearest value: 10 to 13 at t 0.5 is 11.5 and gives 12. Ends within 0..255 and t
// within 0..1 keep the cast in range.
uint8_t Lerp(float a, float b, float t) {
  return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

// The leading bytes choose the decoder. The byte count is checked before parsing and the sides
// before the pixels are allocated. The picture is moved into the result at the very end, so a
// failure returns an error text and no partial picture.
DecodedImage DecodeImage(std::span<const uint8_t> bytes) {
  DecodedImage result;
  if (bytes.size() > kMaxImageBytes) {
    result.error = "image too large";
    return result;
  }
  Image image;
  if (IsJpeg(bytes)) {
    if (!DecodeJpegInto(bytes.data(), bytes.size(), &image, &result.error)) return result;
  } else if (IsPng(bytes)) {
    png_image png;
    // libpng's simplified interface wants a zeroed struct with the version set before the first
    // call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
      result.error = std::string("damaged PNG: ") + png.message;
      return result;
    }
    if (png.width > static_cast<unsigned>(kMaxImageSide) ||
        png.height > static_cast<unsigned>(kMaxImageSide)) {
      // A successful begin_read holds decoder state until the read is finished or freed, so an
      // early exit has to free it.
      png_image_free(&png);
      result.error = "image too large";
      return result;
    }
    // Must precede PNG_IMAGE_SIZE, which takes the bytes per pixel from the format: 100 by 50
    // pixels need 20,000 bytes. libpng converts other layouts, such as palettes, to this one.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
      result.error = std::string("damaged PNG: ") + png.message;
      png_image_free(&png);
      return result;
    }
  } else {
    result.error = "not a JPEG or PNG image";
    return result;
  }
  if (image.width < 1 || image.height < 1) {
    result.error = "empty image";
    return result;
  }
  FlipRows(image);
  result.image = std::move(image);
  return result;
}

// Empty bytes mean failure, for an image without pixels as well as for an encoder error.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality) {
  std::vector<uint8_t> out;
  if (image.width < 1 || image.height < 1) return out;
  if (!EncodeJpegInto(image, quality, &out)) out.clear();
  return out;
}

std::vector<uint8_t> EncodePng(const Image& image) {
  if (image.width < 1 || image.height < 1) return {};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // A negative stride writes the bottom-first rows top first.
  const png_int_32 stride = -static_cast<png_int_32>(image.width * 4);
  png_alloc_size_t size = 0;
  // With a null buffer this call just works out the size. The second call writes, and the vector
  // is then cut to the bytes written.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), stride, nullptr))
    return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), stride, nullptr))
    return {};
  out.resize(size);
  return out;
}

namespace GameUtils {

// Bilinear scaling in which target column x samples the source at x / targetWidth * sourceWidth -
// 0.5. From 4 columns to 2, x = 1 lands on 1.5 and mixes columns 1 and 2 equally. An unchanged
// size would still mix neighbours, which is why DuplicateTexture returns a plain copy then. A
// negative target size becomes 0, and an empty source gives zeroed pixels.
Image ScaleTexture(const Image& source, int targetWidth, int targetHeight) {
  Image out;
  out.width = std::max(targetWidth, 0);
  out.height = std::max(targetHeight, 0);
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  if (source.width < 1 || source.height < 1) return out;
  // Coordinates outside the source repeat the edge pixel. This is needed at both ends: target
  // column 0 asks for column -1, and the last ones can ask for one past the end.
  auto at = [&](int x, int y, int c) {
    x = std::clamp(x, 0, source.width - 1);
    y = std::clamp(y, 0, source.height - 1);
    return static_cast<float>(source.rgba[(static_cast<size_t>(y) * source.width + x) * 4 + c]);
  };
  for (int y = 0; y < out.height; ++y) {
    const float v = static_cast<float>(y) / static_cast<float>(out.height);
    const float sy = v * static_cast<float>(source.height) - 0.5f;
    // floor, not a plain cast: -0.5 must become -1 with a fraction of 0.5, where a cast would give
    // 0 and a negative fraction.
    const int y0 = static_cast<int>(std::floor(sy));
    const float ty = sy - static_cast<float>(y0);
    for (int x = 0; x < out.width; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(out.width);
      const float sx = u * static_cast<float>(source.width) - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx));
      const float tx = sx - static_cast<float>(x0);
      uint8_t* px = out.rgba.data() + (static_cast<size_t>(y) * out.width + x) * 4;
      for (int c = 0; c < 4; ++c) {
        const float bottom = at(x0, y0, c) + (at(x0 + 1, y0, c) - at(x0, y0, c)) * tx;
        const float top = at(x0, y0 + 1, c) + (at(x0 + 1, y0 + 1, c) - at(x0, y0 + 1, c)) * tx;
        px[c] = Lerp(bottom, top, ty);
      }
    }
  }
  return out;
}

Image DuplicateTexture(const Image& source, int width, int height) {
  if (width == source.width && height == source.height) return source;
  return ScaleTexture(source, width, height);
}

// Both rectangles share one coordinate space, and offsets count from the picture's bottom-left,
// matching the row order. With the picture 200 by 200 at (10, 10) and a 100 by 100 selector at
// (60, 30), the offsets are 50 and 20, so columns 50..149 and rows 20..119 are cut.
CutImageResult CutProfileImage(const Image& picture, const ImageRect& texture,
                               const ImageRect& selector, int saveSize) {
  CutImageResult result;
  const int copyW = static_cast<int>(texture.width);
  const int copyH = static_cast<int>(texture.height);
  const int selW = static_cast<int>(selector.width);
  const int selH = static_cast<int>(selector.height);
  if (copyW < 1 || copyH < 1 || selW < 1 || selH < 1 || saveSize < 1) {
    result.error = "empty selection";
    return result;
  }
  int offX = static_cast<int>(selector.x - texture.x);
  int offY = static_cast<int>(selector.y - texture.y);
  // The offsets were cut toward zero, so a selector less than one unit outside the left or bottom
  // edge still passes as 0.
  if (offX < 0 || offY < 0) {
    result.error = "0보다 작음";
    core::Debug::Log(result.error + " " + std::to_string(offX) + " " + std::to_string(offY));
    return result;
  }
  // A selector larger than the picture takes the whole picture.
  const int cutW = std::min(selW, copyW);
  const int cutH = std::min(selH, copyH);
  // Pulls the block back inside the right and top edges so that the row copies stay within the
  // picture: width 200, cut 100 and offset 150 give 100. The upper bound cannot be negative,
  // because the cut was limited first.
  offX = std::clamp(offX, 0, copyW - cutW);
  offY = std::clamp(offY, 0, copyH - cutH);
  // Resized to the displayed size, so that one selector unit is one pixel.
  const Image copy = DuplicateTexture(picture, copyW, copyH);
  Image block;
  block.width = cutW;
  block.height = cutH;
  block.rgba.resize(static_cast<size_t>(cutW) * cutH * 4);
  for (int y = 0; y < cutH; ++y) {
    const uint8_t* src = copy.rgba.data() + ((static_cast<size_t>(offY) + y) * copyW + offX) * 4;
    std::memcpy(block.rgba.data() + static_cast<size_t>(y) * cutW * 4, src,
                static_cast<size_t>(cutW) * 4);
  }
  // The block is stretched to a square, so a selector that is not square changes the proportions.
  const Image scaled = ScaleTexture(block, saveSize, saveSize);
  result.bytes = EncodeJpeg(scaled);
  if (result.bytes.empty()) {
    result.error = "JPEG encoding failed";
    return result;
  }
  // Raw pixels against what goes to the server.
  core::Debug::Log("용량 : " + base::Format("{0:##,0}", static_cast<int64_t>(scaled.rgba.size())) +
                   "Byte" + std::to_string(result.bytes.size()));
  return result;
}

// Measures only: the 64 by 64 copy is encoded both ways, the sizes are logged, and nothing is
// handed back.
void CutProfileImage(const Image& picture) {
  if (picture.width < 1 || picture.height < 1) {
    core::Debug::Log("empty picture");
    return;
  }
  const Image small =
      ScaleTexture(DuplicateTexture(picture, picture.width, picture.height), 64, 64);
  core::Debug::Log(base::Format("JPG : {0}Byte", EncodeJpeg(small).size()));
  core::Debug::Log(base::Format("PNG : {0}Byte", EncodePng(small).size()));
}

bool ProfileImageDebugOn() { return core::ApplicationData::bShowDebugLog(); }

std::string ProfileImageDebugLine(const std::string& lordId, bool used, int64_t changeTime,
                                  int64_t networkTime, size_t byteCount) {
  std::string line = "로드ID-> " + lordId + ", 사용여부-> " + (used ? "True" : "False") +
                     ", 바뀐시간-> " + std::to_string(changeTime) + ", 통신시간-> " +
                     std::to_string(networkTime) + ", 이미지크기-> ";
  line += byteCount ? std::to_string(byteCount) : std::string("데이터가 null임");
  core::Debug::Log(line);
  return line;
}

// Both times are reduced to seconds before the wait is added, and the comparison is strict: a
// change at second 1000 with a wait of 60 is still refused at 1060 and allowed at 1061.
bool CheckCanModifyProfileImage(int64_t changeTime, int64_t serverTime, int32_t changeTimeSec) {
  return ChangeNanoToSec(changeTime) + changeTimeSec < ChangeNanoToSec(serverTime);
}

}  // namespace GameUtils
}  // namespace rules
