#pragma once

#include <optional>
#include <string>

#include "base/RecordJson.h"

namespace test {

// The error a local server's reply names: "EC_None" when it names none, "(none)" when the
// server sent no reply at all, so a missing reply never reads as a success.
inline std::string ReplyError(const std::optional<base::Json>& reply) {
  return reply ? reply->value("Error", std::string("EC_None")) : std::string("(none)");
}

}  // namespace test
