// The localized texts of the rule helpers: through core's localization service when one is
// installed (QorLocal at run time, a fake in tests), else straight from QorLocal.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/TextArg.h"

namespace rules {

std::string LocalText(std::string_view sheet, int key, std::span<const base::FormatArg> args = {});
// A key read from a text column: a number goes through the service like the others.
std::string LocalText(std::string_view sheet, std::string_view key);

template <class... A>
requires(sizeof...(A) >= 1) std::string
    LocalText(std::string_view sheet, int key, const A&... args) {
  const base::FormatArg list[] = {base::TextArg(args)...};
  return LocalText(sheet, key, std::span<const base::FormatArg>(list, sizeof...(A)));
}

}  // namespace rules
