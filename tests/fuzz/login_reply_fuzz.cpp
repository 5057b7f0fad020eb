// Arbitrary text as what the login server and the coupon service send back: a continent
// address, a coupon reply, a login reply for the log. Nothing crashes; a parsed address has a
// host and a port in range, and the scrubbed log text never holds a secret key's value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "net/LoginServerApi.h"

namespace {

// A secret key left with a value anywhere in the scrubbed text, objects inside arrays included.
bool HoldsSecretValue(const nlohmann::json& j) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (net::IsSecretFieldName(it.key()) && !it.value().is_null()) return true;
      if (HoldsSecretValue(it.value())) return true;
    }
  } else if (j.is_array()) {
    for (const auto& e : j) {
      if (HoldsSecretValue(e)) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto hp = net::ParseConnectionString(text)) {
    if (hp->host.empty() || hp->port == 0) std::abort();
  }
  const net::CouponReply r = net::ParseCouponReply(text);
  if (r.success && (!r.numeric || r.code != 0)) std::abort();
  // The scrub's output is either its own short notice or JSON with every secret nulled; it is
  // only as deep as the input, which the scrub has bounded.
  const std::string scrubbed = net::ScrubSecretsForLog(text);
  if (!scrubbed.empty() && scrubbed.front() != '(') {
    const nlohmann::json back = nlohmann::json::parse(scrubbed, nullptr, false);
    if (back.is_discarded() || HoldsSecretValue(back)) std::abort();
  }
  return 0;
}
