// JSON of records (login-server bodies, mail bodies, settings), one interpreter over the record
// descriptors of Record.h.
//
//   nlohmann::ordered_json j = base::ToJson(info);          // every field, in declared order
//   std::string text = base::ToJsonText(info);
//   base::ReadStatus st = base::FromJsonText(text, info);   // never throws
//   if (!st) log(st.error);   // "LoginInfo.Detail.Level: expected integer, got string"
//
//   std::shared_ptr<BattleReportMailBody> body;
//   base::FromJsonText("null", body);                       // ok, body stays null
//
// Writing: numbers as numbers (a float by its shortest decimal form, so 0.1f gives 0.1), absent
// strings, lists and records as null, an enumeration as its number or, when the field is marked
// BYNAME and the value has a member, as its name.
// Reading by name: unknown keys are skipped; a missing key leaves the field as it was; null puts
// the field back to zero, false, empty, absent or null (also where the constructor made an empty
// list or a fresh record). An enumeration accepts its number or its name. A value of the wrong JSON
// type, an integer out of range, a fraction for an integer or an unknown enumeration name fails
// the read with the path of the field; fields read before the failure keep their new values.
// Nesting deeper than kMaxJsonDepth fails. A nested record that already exists is read into, not
// replaced.
#pragma once

#include <string>
#include <string_view>

// Only the declarations: a unit that builds or reads a JSON tree includes <nlohmann/json.hpp>
// itself, so the many units that only move record text do not parse the library.
#include <nlohmann/json_fwd.hpp>

#include "base/ReadStatus.h"
#include "base/Record.h"

namespace base {

using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

// Any field type: a record, a list of records, a scalar...
Json ValueToJson(const TypeDesc& type, const void* value, bool enum_by_name = false);
ReadStatus ValueFromJson(const TypeDesc& type, void* value, const Json& json);
// A record known only by its descriptor (dispatch tables, generic tools).
Json RecordToJson(const RecordDesc& desc, const void* record);
ReadStatus RecordFromJson(const RecordDesc& desc, void* record, const Json& json);
// Parses the text first; a syntax error is reported in the status.
ReadStatus ValueFromJsonText(const TypeDesc& type, void* value, std::string_view text);
// Compact text; invalid UTF-8 in strings is replaced rather than thrown.
std::string JsonToText(const Json& json);
std::string ValueToJsonText(const TypeDesc& type, const void* value);

// `auto`: the tree's type is complete only where <nlohmann/json.hpp> is included.
template <class T>
auto ToJson(const T& value) {
  return ValueToJson(TypeDescOf<T>(), &value);
}
template <class T>
std::string ToJsonText(const T& value) {
  return ValueToJsonText(TypeDescOf<T>(), &value);
}
template <class T>
ReadStatus FromJson(const Json& json, T& out) {
  return ValueFromJson(TypeDescOf<T>(), &out, json);
}
template <class T>
ReadStatus FromJsonText(std::string_view text, T& out) {
  return ValueFromJsonText(TypeDescOf<T>(), &out, text);
}

// The deepest nesting of arrays and objects in a JSON text, without parsing it (strings are
// skipped, so brackets inside texts do not count); the count stops once past `limit`. Check it
// before handing outside text to anything that recurses once per level.
int JsonNestingDepth(std::string_view text, int limit = 1 << 30) noexcept;

}  // namespace base
