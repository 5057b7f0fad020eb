// A format argument for a localized text: a CLIENT_ENUM value gives its member name (a value
// without a member, its number); anything else is formatted as base::FormatArg formats it.
// base::Format itself keeps enumerations as numbers.
//
//   text::QorLocal::Format("String_UI_Field", 12, nDataTables::FieldObjType::FO_Camp);  // "FO_Camp"
#pragma once

#include <string_view>

#include "base/Enum.h"
#include "base/Format.h"

namespace base {

template <class A>
FormatArg TextArg(const A& value) noexcept {
  if constexpr (ClientEnum<A>) {
    // The name lives in the enumeration's static table, so the view outlives the call.
    if (const std::string_view name = EnumNameView(value); !name.empty()) return FormatArg(name);
  }
  return FormatArg(value);
}

}  // namespace base
