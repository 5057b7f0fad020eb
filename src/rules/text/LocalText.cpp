/*
 * Fetches localized texts by sheet and key and fills in their arguments; with the service
 * installed, a pattern that does not fit its arguments yields a fixed error text instead of an
 * exception.
 */
#include "rules/text/LocalText.h"

#include <charconv>

#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "text/QorLocal.h"

namespace rules {

std::string LocalText(std::string_view sheet, int key, std::span<const base::FormatArg> args) {
  auto* service = core::services::Get<core::services::Localization>();
  if (!service) return text::QorLocal::Format(sheet, key, args);
  std::string pattern = service->Get(sheet, key);
  if (args.empty()) return pattern;
  try {
    return base::Format(pattern, args);
  } catch (const base::FormatError&) {
    return std::string(text::QorLocal::QOR_FORMAT_EXCEPTION_STR);
  }
}

std::string LocalText(std::string_view sheet, std::string_view key) {
  int number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be a number: "12" is looked up as 12, while "12a" goes to QorLocal as text.
  if (error == std::errc() && end == key.data() + key.size()) return LocalText(sheet, number);
  return text::QorLocal::Get(sheet, key);
}

}  // namespace rules
