// Whole-body zlib (RFC 1950) inflation of compressed reply bodies, and deflation for the local
// servers. Outside input: inflation is capped, and a body that is malformed, truncated or larger
// than the cap fails with a reason instead of growing without end.
//
//   std::vector<uint8_t> plain;
//   if (std::string err = net::Inflate(body, plain); !err.empty()) log(err);
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace net {

inline constexpr std::size_t kMaxInflatedBody = 16u << 20;  // 16 MiB

// Empty on success; otherwise why the input did not inflate (`out` is then unspecified).
// Bytes after the end of the zlib stream are refused too: a body is exactly one stream.
// `size_hint`, when the caller knows about how large the result is, sizes the first step (one
// byte more, so that the end of the stream is seen without a regrowth).
std::string Inflate(std::span<const uint8_t> in, std::vector<uint8_t>& out,
                    std::size_t max_out = kMaxInflatedBody, std::size_t size_hint = 0);

std::vector<uint8_t> Deflate(std::span<const uint8_t> in, int level = 6);

}  // namespace net
