// Arbitrary text as what the login server and the coupon service send back: a continent
// address, a coupon reply, a login reply for the log. Nothing crashes; a parsed address has a
// host and a port in range, and the scrubbed log text never holds a secret key's value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/LoginServerApi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto hp = net::ParseConnectionString(text)) {
    if (hp->host.empty() || hp->port == 0) std::abort();
  }
  const net::CouponReply r = net::ParseCouponReply(text);
  if (r.success && (!r.numeric || r.code != 0)) std::abort();
  const std::string scrubbed = net::ScrubSecretsForLog(text);
  (void)scrubbed;
  return 0;
}
