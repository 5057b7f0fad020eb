/*
 * Converts values to and from JSON by walking their type descriptors at run time. Writing runs
 * through ToJsonAt and RecordToJsonAt, which call each other for nested records; reading runs
 * through JsonReader::Value and JsonReader::Record in the same way. Both directions carry a depth
 * that grows with each list element or nested record: past kMaxJsonDepth the writer puts null,
 * while the reader fails. Reading stores straight into the caller's value, so a failed read can
 * leave it partly changed.
 */
#include "base/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace base {

namespace {

// Widening 0.1f straight to double would print as 0.10000000149011612; going through the text
// "0.1" gives the double 0.1.
Json FloatToJson(float f) {
  // Through the shortest decimal form, so that the text shows the float's own digits.
  char buf[32];
  // to_chars writes no terminator, so one byte is held back for the one strtod needs.
  auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
  *res.ptr = '\0';
  return Json(std::strtod(buf, nullptr));
}

Json ToJsonAt(const TypeDesc& type, const void* p, bool enum_by_name, int depth);

Json RecordToJsonAt(const RecordDesc& desc, const void* record, int depth) {
  // The writer has no status to return, so a chain of record pointers that is too deep, or leads
  // back to itself, is cut off with null.
  if (depth > kMaxJsonDepth) return Json();
  Json out = Json::object();
  for (const FieldDesc& f : desc.Fields()) {
    out[f.name] = ToJsonAt(*f.type, f.In(record), f.EnumByName(), depth);
  }
  return out;
}

Json ToJsonAt(const TypeDesc& type, const void* p, bool enum_by_name, int depth) {
  switch (type.kind) {
    case FieldKind::kBool:
      return Json(*static_cast<const bool*>(p));
    case FieldKind::kFloat:
      return FloatToJson(*static_cast<const float*>(p));
    case FieldKind::kDouble:
      return Json(*static_cast<const double*>(p));
    case FieldKind::kString:
      return Json(*static_cast<const std::string*>(p));
    case FieldKind::kEnum: {
      const int64_t v = LoadSigned(type, p);
      if (enum_by_name) {
        std::string_view name = type.enum_info().NameOf(v);
        // A value without a member has no name and falls through to its number.
        if (!name.empty()) return Json(std::string(name));
      }
      return Json(v);
    }
    case FieldKind::kOptional: {
      // An optional adds no bracket to the text, so it adds no depth either.
      const void* inner = type.optional->get(p);
      return inner ? ToJsonAt(*type.elem, inner, enum_by_name, depth) : Json();
    }
    case FieldKind::kList: {
      if (depth > kMaxJsonDepth) return Json();
      void* list = const_cast<void*>(p);
      const std::size_t n = type.list->size(list);
      Json out = Json::array();
      for (std::size_t i = 0; i < n; ++i) {
        out.push_back(ToJsonAt(*type.elem, ListAt(type, list, i), enum_by_name, depth + 1));
      }
      return out;
    }
    case FieldKind::kRecord:
      return RecordToJsonAt(*type.record, p, depth + 1);
    case FieldKind::kRecordPtr: {
      const void* r = type.record->ops->shared_get(p);
      return r ? RecordToJsonAt(*type.record, r, depth + 1) : Json();
    }
    default:
      // The sign picks the loader: a uint64_t above the int64_t maximum would come out negative if
      // loaded as signed.
      if (type.is_signed) return Json(LoadSigned(type, p));
      return Json(LoadUnsigned(type, p));
  }
}

// Holds the error state of one read. Fail sets message where the problem is found, and each caller
// on the way up adds its part of path. Neither string is reset, so every read needs a fresh
// reader.
class JsonReader {
 public:
  std::string path;  // built while unwinding, ".Detail.Items[2]"
  std::string message;

  bool Record(const RecordDesc& desc, void* record, const Json& j, int depth) {
    if (!j.is_object()) return Mismatch("object", j);
    if (depth > kMaxJsonDepth) return Fail("nested deeper than " + std::to_string(kMaxJsonDepth));
    uint32_t position = 0;
    // The position passed to FindField counts unknown members too, because continue still runs the
    // loop's increment.
    for (auto it = j.begin(); it != j.end(); ++it, ++position) {
      const FieldDesc* f = desc.FindField(it.key(), position);
      if (!f) continue;
      if (!Value(*f->type, f->In(record), it.value(), depth)) {
        // Inserted at the front because the innermost step comes first: "[2]" becomes ".Items[2]",
        // then ".Detail.Items[2]".
        path.insert(0, std::string(".") + f->name);
        return false;
      }
    }
    return true;
  }

  bool Value(const TypeDesc& type, void* p, const Json& j, int depth) {
    // Handled before the kind is looked at, so null is accepted for every type, list elements and
    // the top-level value included.
    if (j.is_null()) {
      ClearValue(type, p);
      return true;
    }
    switch (type.kind) {
      case FieldKind::kBool:
        if (!j.is_boolean()) return Mismatch("boolean", j);
        *static_cast<bool*>(p) = j.get<bool>();
        return true;
      case FieldKind::kFloat: {
        if (!j.is_number()) return Mismatch("number", j);
        const float f = static_cast<float>(j.get<double>());
        // Tested after the narrowing: 1e39 is finite as a double but becomes infinity as a float.
        if (!std::isfinite(f)) return Fail(JsonToText(j) + " is out of range for float");
        *static_cast<float*>(p) = f;
        return true;
      }
      case FieldKind::kDouble: {
        if (!j.is_number()) return Mismatch("number", j);
        const double d = j.get<double>();
        // The number is left out of this message because the library dumps a non-finite one as
        // null.
        if (!std::isfinite(d)) return Fail("a number out of range for double");
        *static_cast<double*>(p) = d;
        return true;
      }
      case FieldKind::kString:
        if (!j.is_string()) return Mismatch("string", j);
        *static_cast<std::string*>(p) = j.get_ref<const std::string&>();
        return true;
      case FieldKind::kEnum:
        if (j.is_string()) {
          const std::string& text = j.get_ref<const std::string&>();
          const std::optional<int64_t> v = type.enum_info().Parse(text);
          if (!v) return Fail("\"" + text + "\" is not a " + type.enum_info().Name());
          StoreSigned(type, p, *v);
          return true;
        }
        return Integer(type, p, j);
      case FieldKind::kOptional:
        return Value(*type.elem, type.optional->emplace(p), j, depth);
      case FieldKind::kList: {
        if (!j.is_array()) return Mismatch("array", j);
        if (depth > kMaxJsonDepth) {
          return Fail("nested deeper than " + std::to_string(kMaxJsonDepth));
        }
        // Every element takes at least a byte of text, so the size is bounded by the input.
        type.list->make(p, j.size());
        std::size_t i = 0;
        for (const Json& item : j) {
          if (!Value(*type.elem, ListAt(type, p, i), item, depth + 1)) {
            path.insert(0, "[" + std::to_string(i) + "]");
            return false;
          }
          ++i;
        }
        return true;
      }
      case FieldKind::kRecord:
        return Record(*type.record, p, j, depth + 1);
      case FieldKind::kRecordPtr: {
        // Tested here, although Record tests it again, so that a wrong JSON type does not put a
        // fresh record behind a null pointer.
        if (!j.is_object()) return Mismatch("object", j);
        void* r = type.record->ops->shared_get(p);
        if (!r) r = SharedMakeRecord(*type.record, p);
        return Record(*type.record, r, j, depth + 1);
      }
      default:
        return Integer(type, p, j);
    }
  }

 private:
  bool Fail(std::string message) {
    this->message = std::move(message);
    return false;
  }
  bool Mismatch(const char* expected, const Json& j) {
    return Fail(std::string("expected ") + expected + ", got " + j.type_name());
  }

  bool Integer(const TypeDesc& type, void* p, const Json& j) {
    bool fits = false;
    // Must come first: is_number_integer is also true for unsigned values, and get<int64_t> would
    // wrap the largest of them.
    if (j.is_number_unsigned()) {
      fits = StoreUnsigned(type, p, j.get<uint64_t>());
    } else if (j.is_number_integer()) {
      fits = StoreSigned(type, p, j.get<int64_t>());
    } else if (j.is_number_float()) {
      // A whole number written with a fraction part (3.0) still names an integer.
      const double d = j.get<double>();
      if (!std::isfinite(d) || std::trunc(d) != d) return Mismatch("integer", j);
      // The bounds are -2^63 and 2^63, both exact as doubles; the upper one is excluded because
      // int64_t cannot hold it. So 1e19 goes on to the unsigned branch, while 1e30 matches neither
      // and leaves fits false.
      if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
        fits = StoreSigned(type, p, static_cast<int64_t>(d));
      } else if (d >= 0 && d < 18446744073709551616.0) {
        fits = StoreUnsigned(type, p, static_cast<uint64_t>(d));
      }
    } else {
      return Mismatch("integer", j);
    }
    if (!fits) {
      return Fail(JsonToText(j) + " is out of range for " +
                  (type.kind == FieldKind::kEnum ? std::string(type.enum_info().Name())
                                                 : std::string(IntegerTypeName(type))));
    }
    return true;
  }
};

// Names the root in error messages. It looks through one optional or list, so a list of records
// goes by the record's name, but a list of lists is "value".
const char* TopName(const TypeDesc& type) {
  switch (type.kind) {
    case FieldKind::kRecord:
    case FieldKind::kRecordPtr:
      return type.record->name;
    case FieldKind::kOptional:
    case FieldKind::kList:
      return type.elem->kind == FieldKind::kRecord || type.elem->kind == FieldKind::kRecordPtr
                 ? type.elem->record->name
                 : "value";
    default:
      return "value";
  }
}

}  // namespace

Json ValueToJson(const TypeDesc& type, const void* value, bool enum_by_name) {
  return ToJsonAt(type, value, enum_by_name, 0);
}

ReadStatus ValueFromJson(const TypeDesc& type, void* value, const Json& json) {
  JsonReader reader;
  try {
    if (reader.Value(type, value, json, 0)) return {};
  } catch (const std::exception& e) {
    // Allocation failure and the like; the reader itself does not throw on bad input.
    reader.message = e.what();
  }
  return ReadStatus::Failure(TopName(type), reader.path, reader.message);
}

Json RecordToJson(const RecordDesc& desc, const void* record) {
  return RecordToJsonAt(desc, record, 0);
}

ReadStatus RecordFromJson(const RecordDesc& desc, void* record, const Json& json) {
  const TypeDesc type{FieldKind::kRecord, 0, false, nullptr, nullptr, &desc};
  return ValueFromJson(type, record, json);
}

ReadStatus ValueFromJsonText(const TypeDesc& type, void* value, std::string_view text) {
  Json json;
  try {
    // The whole text is parsed before value is touched, so a syntax error leaves it unchanged.
    json = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    return ReadStatus::Failure(TopName(type), {}, e.what(), e.byte);
  } catch (const std::exception& e) {
    // Reached by 1e400, for example, which the parser reports as out_of_range rather than
    // parse_error.
    return ReadStatus::Failure(TopName(type), {}, e.what());
  }
  return ValueFromJson(type, value, json);
}

std::string JsonToText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ValueToJsonText(const TypeDesc& type, const void* value) {
  return JsonToText(ValueToJson(type, value));
}

int JsonNestingDepth(std::string_view text, int limit) noexcept {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so an escaped quote does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      // With a limit of 64 the result is then 65, which tells the caller that the limit was
      // passed.
      if (deepest > limit) break;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A stray closing bracket at depth 0 is ignored; a negative count would hide later nesting.
      --depth;
    }
  }
  return deepest;
}

}  // namespace base
