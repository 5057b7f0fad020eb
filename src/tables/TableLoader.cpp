/*
 * Turns the text cells of a sheet row into the typed fields of a record, guided by the record's
 * field descriptors. ReadSheetInto hands two callbacks to the sheet reader: one appends a record
 * to the sink and fills it through ReadRow, the other logs a row that failed. ReadRow pairs each
 * field with the cell at the same position and ReadCell picks the parser for the field's kind. A
 * parser reports a bad cell by throwing TableParseError, to which ReadRow adds the column; the
 * record is then dropped and the error passed on. LogSheetFailure reports failures of the sheet as
 * a whole.
 */
#include "tables/TableLoader.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "core/CSVReader.h"
#include "core/Debug.h"

namespace datatables {

namespace {

// The runtime's number white space: tab to carriage return, and the space.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && IsNumberSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsNumberSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Quotes the cell in the message, so ReadRow must replace this text for a secret field. Being
// noreturn, it lets ParseBool end on a call to it.
[[noreturn]] void Fail(std::string_view cell, const char* what) {
  std::string message = "\"";
  message.append(cell);
  message += "\" is not ";
  message += what;
  throw TableParseError(message);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign and magnitude of a decimal integer; false when the text is no such integer or the
// magnitude exceeds 64 bits.
bool ParseMagnitude(std::string_view s, bool& negative, uint64_t& magnitude) {
  s = TrimSpaces(s);
  negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // A lone sign or a blank cell ends here; without this test the loop below would accept no digits
  // as 0.
  if (s.empty()) return false;
  magnitude = 0;
  // The length counts leading zeros too, so a zero-padded 25-character number takes the slower
  // path below and still gets its right value.
  if (s.size() <= 19) {
    // Nineteen digits always fit 64 bits: no overflow test per digit.
    for (char c : s) {
      if (!IsDigit(c)) return false;
      magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    }
    return true;
  }
  // No division per digit: above this the next digit overflows, at it only a digit above 5.
  constexpr uint64_t kTenth = std::numeric_limits<uint64_t>::max() / 10;
  for (char c : s) {
    if (!IsDigit(c)) return false;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // The largest value, 18446744073709551615, is kTenth (1844674407370955161) times 10 plus 5. At
    // kTenth a digit 5 therefore still fits, and 6 would wrap around to 0.
    if (magnitude > kTenth || (magnitude == kTenth && digit > 5)) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

int64_t ParseSigned(std::string_view cell, int64_t min, int64_t max, const char* what) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!ParseMagnitude(cell, negative, magnitude)) Fail(cell, what);
  if (negative) {
    // The magnitude of min, reached without negating min itself, which overflows for the 64-bit
    // minimum. For min = -128: -(-127) is 127, plus 1 gives 128.
    const uint64_t limit = static_cast<uint64_t>(-(min + 1)) + 1;
    if (magnitude > limit) Fail(cell, what);
    // A magnitude equal to the limit has no positive int64_t form when min is the 64-bit minimum,
    // so min is returned directly instead of a negated cast.
    return magnitude == limit ? min : -static_cast<int64_t>(magnitude);
  }
  if (magnitude > static_cast<uint64_t>(max)) Fail(cell, what);
  return static_cast<int64_t>(magnitude);
}

uint64_t ParseUnsigned(std::string_view cell, uint64_t max, const char* what) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!ParseMagnitude(cell, negative, magnitude)) Fail(cell, what);
  // "-0" passes as 0; a minus before any other number fails rather than wrapping to a large value.
  if ((negative && magnitude != 0) || magnitude > max) Fail(cell, what);
  return magnitude;
}

// Sign, digits with an optional "." and fraction, an optional exponent; nothing else (no
// "inf", "nan" or hexadecimal forms, which the parser below would take).
template <class F>
F ParseFloating(std::string_view cell, const char* what) {
  std::string_view s = TrimSpaces(cell);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // The number proper starts after the sign, because std::from_chars does not accept a leading
  // "+". A minus is put back at the return.
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // Digits on either side of the point are enough: "5." and ".5" pass, "." and "-" fail.
  if (digits == 0) Fail(cell, what);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) Fail(cell, what);
  }
  if (i != s.size()) Fail(cell, what);
  F value{};
  const char* first = s.data() + start;
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // The shape is already checked, so what fails here is chiefly a value out of the type's range,
  // such as "1e999".
  if (ec != std::errc() || ptr != last) Fail(cell, what);
  // The digit check above proves that s is not empty, so front() is valid.
  return s.front() == '-' ? -value : value;
}

bool ParseBool(std::string_view cell) {
  const std::string_view s = TrimSpaces(cell);
  auto equals = [&](std::string_view word) {
    if (s.size() != word.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
      // Only the sheet's letter is lowered, by the ASCII distance of 32, so the words passed to
      // equals must be lower case.
      const char c = (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] + 32) : s[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  Fail(cell, "a bool");
}

void ReadCell(const base::TypeDesc& type, void* p, std::string_view cell) {
  using base::FieldKind;
  switch (type.kind) {
    case FieldKind::kBool:
      *static_cast<bool*>(p) = ParseBool(cell);
      return;
    case FieldKind::kInt8:
    case FieldKind::kInt16:
    case FieldKind::kInt32:
    case FieldKind::kInt64: {
      const int bits = type.bytes * 8;
      // 64 bits get their own case because the shift would overflow. For one byte: (1 << 7) - 1 =
      // 127, and -max - 1 below gives -128.
      const int64_t max =
          bits == 64 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (bits - 1)) - 1;
      const char* what = bits == 64 ? "a long" : bits == 32 ? "an int" : "a small integer";
      base::StoreSigned(type, p, ParseSigned(cell, -max - 1, max, what));
      return;
    }
    case FieldKind::kUInt8:
    case FieldKind::kUInt16:
    case FieldKind::kUInt32:
    case FieldKind::kUInt64: {
      const int bits = type.bytes * 8;
      // Shifting a 64-bit one by 64 is undefined, hence the separate case; two bytes give (1 <<
      // 16) - 1 = 65535.
      const uint64_t max =
          bits == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << bits) - 1;
      base::StoreUnsigned(type, p, ParseUnsigned(cell, max, "an unsigned integer"));
      return;
    }
    case FieldKind::kFloat:
      *static_cast<float*>(p) = ParseFloating<float>(cell, "a float");
      return;
    case FieldKind::kDouble:
      *static_cast<double*>(p) = ParseFloating<double>(cell, "a double");
      return;
    case FieldKind::kString:
      // Nothing is trimmed: spaces in the cell stay in the string.
      static_cast<std::string*>(p)->assign(cell);
      return;
    case FieldKind::kEnum: {
      const base::EnumInfo& info = type.enum_info();
      // Parse looks names up by binary search and takes in-range numbers as they are.
      const std::optional<int64_t> v = info.Parse(cell);
      if (!v) {
        const std::string what = std::string("a member of ") + info.Name();
        Fail(cell, what.c_str());
      }
      // The descriptor's signedness picks the store, as the parsed value is an int64_t whatever
      // the enumeration's own type is.
      if (type.is_signed) {
        base::StoreSigned(type, p, *v);
      } else {
        base::StoreUnsigned(type, p, static_cast<uint64_t>(*v));
      }
      return;
    }
    case FieldKind::kOptional:
      if (type.elem->kind == FieldKind::kString) {
        // An empty cell takes the same way, so it is stored as an empty string and not skipped.
        static_cast<std::string*>(type.optional->emplace(p))->assign(cell);
        return;
      }
      break;
    default:
      break;
  }
  // Reached by kinds without a case and by an optional of anything but a string.
  throw TableParseError("the column's type cannot come from a sheet cell");
}

}  // namespace

int32_t ParseInt32(std::string_view cell) {
  return static_cast<int32_t>(ParseSigned(cell, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max(), "an int"));
}

int64_t ParseInt64(std::string_view cell) {
  return ParseSigned(cell, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                     "a long");
}

float ParseFloat(std::string_view cell) { return ParseFloating<float>(cell, "a float"); }
double ParseDouble(std::string_view cell) { return ParseFloating<double>(cell, "a double"); }

// Cells past the last field are ignored; too few cells fail. Fields before the failing one are
// already written, so the caller must discard the record on a throw.
void ReadRow(const base::RecordDesc& desc, void* record, std::span<const std::string_view> cells) {
  const auto fields = desc.Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const base::FieldDesc& field = fields[i];
    // A lambda, so that the text is built only when a column fails; columns count from 1.
    auto column = [&] { return "column " + std::to_string(i + 1) + " (" + field.name + ")"; };
    if (i >= cells.size()) {
      throw TableParseError(column() + " is beyond the sheet's " + std::to_string(cells.size()) +
                            " cells");
    }
    try {
      ReadCell(*field.type, field.In(record), cells[i]);
    } catch (const TableParseError& e) {
      // A secret column's cell never reaches the log.
      if (field.Secret()) throw TableParseError(column() + ": the cell does not parse");
      throw TableParseError(column() + ": " + e.what());
    }
  }
}

base::ReadStatus ReadSheetInto(std::string_view fullPath, core::CSVReader& reader,
                               const base::RecordDesc& desc, RowSink sink) {
  base::ReadStatus st;
  try {
    st = core::CSVSheetReader::Read(
        reader,
        [&](const core::CSVRow& row) {
          void* record = sink.append(sink.list);
          try {
            ReadRow(desc, record, row);
          } catch (...) {
            // drop() removes the last record, which is the one just appended, so a half-filled row
            // never stays in the list. The rethrow lets the reader learn of the failure.
            sink.drop(sink.list);
            throw;
          }
        },
        [&](std::size_t lineNumber, const std::exception& error) {
          // The switch silences only the message; the row has been dropped by then.
          if (!core::Debug::bShowDebug) return;
          std::string message = "<color=red>";
          message.append(fullPath);
          message += "</color> \nReadLine : " + std::to_string(lineNumber) + "\n" + error.what();
          core::Debug::Log(message);
        },
        fullPath);
  } catch (const std::exception& e) {
    // Allocation failure and the like while filling the rows.
    st = base::ReadStatus::Failure(fullPath, {}, e.what());
  }
  // Covers both a failed status from the reader and an exception turned into one above.
  if (!st) LogSheetFailure(fullPath, st.message);
  return st;
}

void LogSheetFailure(std::string_view fullPath, std::string_view what) {
  if (!core::Debug::bShowDebug) return;
  std::string message = "<color=red>";
  message.append(fullPath);
  message += "</color>\n";
  message.append(what);
  core::Debug::Log(message);
}

}  // namespace datatables
