// A server's optional name or text, empty when the server sent none.
#pragma once

#include <optional>
#include <string>

namespace field {

inline std::string TextOrEmpty(const std::optional<std::string>& s) { return s.value_or(""); }

}  // namespace field
