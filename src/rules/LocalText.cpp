/*
 * Turns a sheet and key into display text, using text::QorLocal when there is no Localization
 * service.
 */
#include "rules/LocalText.h"

#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "text/QorLocal.h"

namespace rules {

std::string LocalText(std::string_view sheet, int key, std::span<const base::FormatArg> args) {
  auto* service = core::services::Get<core::services::Localization>();
  if (!service) return text::QorLocal::Format(sheet, key, args);
  std::string pattern = service->Get(sheet, key);
  // Without arguments the pattern is returned unformatted, so it cannot raise a FormatError.
  if (args.empty()) return pattern;
  try {
    return base::Format(pattern, args);
  } catch (const base::FormatError&) {
    return std::string(text::QorLocal::QOR_FORMAT_EXCEPTION_STR);
  }
}

}  // namespace rules
