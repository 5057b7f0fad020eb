// Localized texts for the framework's views: by sheet and key, and formatted with arguments.
// Without a localization service a text reads "<sheet>:<key>", so a missing text is visible.
//
//   ui::LocalText("String_UI_OK", 50003);
//   ui::LocalFormat("String_Explain_NotiPopUp", 1, "10,000", "1,500");   // {0} and {1}
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/TextArg.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"

namespace ui {

inline std::string LocalText(std::string_view sheet, int key) {
  auto* loc = core::services::Get<core::services::Localization>();
  return loc ? loc->Get(sheet, key) : std::string(sheet) + ":" + std::to_string(key);
}

// A text that does not fit its arguments shows the formatter's error text.
template <class... A>
std::string LocalFormat(std::string_view sheet, int key, const A&... args) {
  std::string pattern = LocalText(sheet, key);
  try {
    if constexpr (sizeof...(A) == 0) {
      return base::Format(pattern, std::span<const base::FormatArg>{});
    } else {
      const base::FormatArg list[] = {base::TextArg(args)...};
      return base::Format(pattern, std::span<const base::FormatArg>(list, sizeof...(A)));
    }
  } catch (const base::FormatError&) {
    return "ERR:FormatException";
  }
}

}  // namespace ui
