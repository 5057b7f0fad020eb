/*
 * Wraps zlib for whole buffers: Inflate runs a streaming loop over an output vector that grows up
 * to a cap, and Deflate compresses in a single call.
 */
#include "net/wire/Zlib.h"

#include <zlib.h>

#include <algorithm>

namespace net {

std::string Inflate(std::span<const uint8_t> in, std::vector<uint8_t>& out, std::size_t max_out,
                    std::size_t size_hint) {
  out.clear();
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return "inflateInit failed";
  // MessagePack replies deflate about seven to one; sizing for eight holds most in one step, so
  // the output is neither filled twice nor copied on growth. Compressed bodies are at most 64 KiB.
  const std::size_t guess = size_hint ? size_hint + 1 : std::max<std::size_t>(in.size() * 8, 4096);
  // Without a hint, 1000 input bytes start at 8000 and 100 start at 4096; a hint of 5000 starts at
  // 5001. The cap applies even to this first size.
  out.resize(std::min(max_out, guess));
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  std::string error;
  std::size_t produced = 0;
  for (;;) {
    if (produced == out.size()) {
      if (out.size() >= max_out) {
        error = "inflated body exceeds " + std::to_string(max_out) + " bytes";
        break;
      }
      out.resize(std::min(max_out, out.size() * 2));
    }
    // Set anew on each pass, because the resize above may have moved the buffer.
    zs.next_out = out.data() + produced;
    zs.avail_out = static_cast<uInt>(out.size() - produced);
    const int rc = inflate(&zs, Z_NO_FLUSH);
    produced = out.size() - zs.avail_out;
    if (rc == Z_STREAM_END) {
      if (zs.avail_in != 0) error = "bytes after the end of the zlib stream";
      break;
    }
    // There is always output space here, so no progress with no input left means the stream stops
    // early. Empty input ends here too.
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
      error = "truncated zlib stream";
      break;
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      error = std::string("zlib: ") + (zs.msg ? zs.msg : "inflate error " + std::to_string(rc));
      break;
    }
  }
  // Every way out of the loop is a break, so the zlib state is released once on success and
  // failure alike.
  inflateEnd(&zs);
  out.resize(produced);
  return error;
}

std::vector<uint8_t> Deflate(std::span<const uint8_t> in, int level) {
  uLongf len = compressBound(static_cast<uLong>(in.size()));
  // compressBound gives the worst case, so one call suffices; compress2 then sets len to the real
  // size. Even empty input yields a non-empty stream, so an empty result means failure.
  std::vector<uint8_t> out(len);
  if (compress2(out.data(), &len, in.data(), static_cast<uLong>(in.size()), level) != Z_OK) {
    return {};
  }
  out.resize(len);
  return out;
}

}  // namespace net
