/*
 * Converts text between UTF-8 and UTF-16, and classifies, changes case, trims and quotes it, with
 * ICU supplying the character data. UTF-8 input is mostly read through Utf8Decoder, which turns an
 * ill-formed sequence into U+FFFD, and code points are written back by AppendUtf8, which does the
 * same for values that are not valid characters. The char16_t functions judge one UTF-16 unit at a
 * time, so half of a surrogate pair is neither letter nor digit to them. The category tests
 * compare enumerators by value and so depend on the order of UnicodeCategory.
 */
#include "base/Text.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <limits>

namespace base {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a valid code point, as the decoder delivers. U+1F600 becomes the pair D83D DE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    out += static_cast<char16_t>(U16_LEAD(cp));
    out += static_cast<char16_t>(U16_TRAIL(cp));
  }
}

// Applies a whole-string ICU case mapping; on any ICU error the text comes back unchanged.
template <typename Fn>
std::string MapFull(std::string_view utf8, Fn fn) {
  std::u16string src = ToUtf16(utf8);
  // ICU takes lengths as int32_t, and a full mapping can lengthen the text, so the limit leaves
  // room for growth.
  if (src.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 4)) {
    return std::string(utf8);
  }
  const auto* s = reinterpret_cast<const UChar*>(src.data());
  auto n = static_cast<int32_t>(src.size());
  UErrorCode err = U_ZERO_ERROR;
  // The first call has no buffer and just measures. ICU reports that as U_BUFFER_OVERFLOW_ERROR,
  // which U_FAILURE counts as an error, hence the exception in the next test.
  int32_t len = fn(nullptr, 0, s, n, &err);
  if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return std::string(utf8);
  std::u16string dst(static_cast<size_t>(len), u'\0');
  // ICU functions return at once when the code passed in is already a failure, so the second call
  // needs it reset.
  err = U_ZERO_ERROR;
  fn(reinterpret_cast<UChar*>(dst.data()), len, s, n, &err);
  // The buffer has no room for a terminator; ICU answers that with a warning, which U_FAILURE does
  // not count.
  if (U_FAILURE(err)) return std::string(utf8);
  return ToUtf8(dst);
}

// Maps one code point at a time, so "ß" cannot become "SS" here. The UTF-8 length may still
// change: "ı" takes two bytes, its capital "I" one.
template <typename Fn>
std::string MapSimple(std::string_view utf8, Fn fn) {
  std::string out;
  out.reserve(utf8.size());
  Utf8Decoder d(utf8);
  while (auto cp = d.Next()) {
    auto mapped = static_cast<char32_t>(fn(static_cast<UChar32>(*cp)));
    // A mapping that would change the UTF-16 length is not applied: lengths stay put.
    if ((mapped >= 0x10000) != (*cp >= 0x10000)) mapped = *cp;
    AppendUtf8(out, mapped);
  }
  return out;
}

// Returns the byte offset of the first code point that is not white space, or the size when there
// is none. pos trails the decoder by one code point, so it marks where the current one starts.
size_t TrimmedBegin(std::string_view s) {
  Utf8Decoder d(s);
  size_t pos = 0;
  while (auto cp = d.Next()) {
    if (!IsWhiteSpaceCodePoint(*cp)) return pos;
    pos = d.Position();
  }
  return s.size();
}

size_t TrimmedEnd(std::string_view s) {
  // Forward scan: the end of the last code point that is not white space.
  Utf8Decoder d(s);
  // Stays 0 for blank text. For "a b " it moves to 1, then to 3, and the last space leaves it
  // there.
  size_t end = 0;
  while (auto cp = d.Next()) {
    if (!IsWhiteSpaceCodePoint(*cp)) end = d.Position();
  }
  return end;
}

}  // namespace

// --- Encoding ------------------------------------------------------------------------------

std::optional<char32_t> Utf8Decoder::Next() {
  if (pos_ >= text_.size()) return std::nullopt;
  const auto* s = reinterpret_cast<const uint8_t*>(text_.data());
  size_t length = text_.size();
  UChar32 c = 0;
  // Moves pos_ past the sequence, also when it is ill-formed, so loops over Next come to an end. c
  // is negative for an ill-formed one.
  U8_NEXT(s, pos_, length, c);
  if (c < 0) return kReplacement;
  return static_cast<char32_t>(c);
}

std::string ToValidUtf8(std::string_view utf8) {
  // Most text is valid and comes back as it is; only a bad one is decoded again.
  bool valid = true;
  for (Utf8Decoder d(utf8); valid && !d.AtEnd();) valid = !d.NextIsBad();
  if (valid) return std::string(utf8);
  std::string out;
  // The spare bytes allow for growth: one bad byte turns into the three bytes of U+FFFD.
  out.reserve(utf8.size() + 8);
  for (Utf8Decoder d(utf8); auto cp = d.Next();) AppendUtf8(out, *cp);
  return out;
}

// Consumes the sequence it tests, just as Next does. It is needed because Next returns U+FFFD both
// for a bad sequence and for a real U+FFFD in the text.
bool Utf8Decoder::NextIsBad() {
  if (pos_ >= text_.size()) return false;
  const auto* s = reinterpret_cast<const uint8_t*>(text_.data());
  size_t length = text_.size();
  UChar32 c = 0;
  U8_NEXT(s, pos_, length, c);
  return c < 0;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Surrogates and values past the last code point have no UTF-8 form.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC, for example, is split into 4, 6 and 6 bits and gives E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough without growing: a code point takes at least as many UTF-8 bytes as UTF-16 units.
  out.reserve(utf8.size());
  Utf8Decoder d(utf8);
  while (auto cp = d.Next()) AppendUtf16(out, *cp);
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3 / 2);
  for (size_t i = 0; i < utf16.size(); ++i) {
    char16_t u = utf16[i];
    if (IsHighSurrogate(u) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      AppendUtf8(out, static_cast<char32_t>(U16_GET_SUPPLEMENTARY(u, utf16[i + 1])));
      ++i;
    } else {
      AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
    }
  }
  return out;
}

// Gives the size ToUtf16 would return, without building the string.
size_t Utf16Length(std::string_view utf8) {
  size_t n = 0;
  Utf8Decoder d(utf8);
  while (auto cp = d.Next()) n += *cp >= 0x10000 ? 2 : 1;
  return n;
}

std::u16string CutUtf16(std::u16string_view utf16, size_t units) {
  if (units >= utf16.size()) return std::u16string(utf16);
  // Steps back one unit when the cut would split a surrogate pair: D83D DE00 cut to 1 gives an
  // empty string. The early return above keeps utf16[units] in range.
  if (units > 0 && IsHighSurrogate(utf16[units - 1]) && IsLowSurrogate(utf16[units])) --units;
  return std::u16string(utf16.substr(0, units));
}

std::string CutUtf16(std::string_view utf8, size_t units) {
  // Walk the UTF-8 directly so valid input comes back byte for byte.
  std::string out;
  size_t used = 0;
  Utf8Decoder d(utf8);
  while (auto cp = d.Next()) {
    size_t need = *cp >= 0x10000 ? 2 : 1;
    // Stops at the first code point that does not fit, even if a later one would. "a😀b" cut to 2
    // units gives "a".
    if (used + need > units) break;
    used += need;
    AppendUtf8(out, *cp);
  }
  return out;
}

// --- Categories ----------------------------------------------------------------------------

UnicodeCategory GetUnicodeCategoryOfCodePoint(char32_t cp) {
  if (cp > 0x10FFFF) return UnicodeCategory::OtherNotAssigned;
  // Translated name by name, so the result does not depend on ICU's own numbering.
  switch (static_cast<UCharCategory>(u_charType(static_cast<UChar32>(cp)))) {
    case U_UPPERCASE_LETTER:
      return UnicodeCategory::UppercaseLetter;
    case U_LOWERCASE_LETTER:
      return UnicodeCategory::LowercaseLetter;
    case U_TITLECASE_LETTER:
      return UnicodeCategory::TitlecaseLetter;
    case U_MODIFIER_LETTER:
      return UnicodeCategory::ModifierLetter;
    case U_OTHER_LETTER:
      return UnicodeCategory::OtherLetter;
    case U_NON_SPACING_MARK:
      return UnicodeCategory::NonSpacingMark;
    case U_COMBINING_SPACING_MARK:
      return UnicodeCategory::SpacingCombiningMark;
    case U_ENCLOSING_MARK:
      return UnicodeCategory::EnclosingMark;
    case U_DECIMAL_DIGIT_NUMBER:
      return UnicodeCategory::DecimalDigitNumber;
    case U_LETTER_NUMBER:
      return UnicodeCategory::LetterNumber;
    case U_OTHER_NUMBER:
      return UnicodeCategory::OtherNumber;
    case U_SPACE_SEPARATOR:
      return UnicodeCategory::SpaceSeparator;
    case U_LINE_SEPARATOR:
      return UnicodeCategory::LineSeparator;
    case U_PARAGRAPH_SEPARATOR:
      return UnicodeCategory::ParagraphSeparator;
    case U_CONTROL_CHAR:
      return UnicodeCategory::Control;
    case U_FORMAT_CHAR:
      return UnicodeCategory::Format;
    case U_SURROGATE:
      return UnicodeCategory::Surrogate;
    case U_PRIVATE_USE_CHAR:
      return UnicodeCategory::PrivateUse;
    case U_CONNECTOR_PUNCTUATION:
      return UnicodeCategory::ConnectorPunctuation;
    case U_DASH_PUNCTUATION:
      return UnicodeCategory::DashPunctuation;
    case U_START_PUNCTUATION:
      return UnicodeCategory::OpenPunctuation;
    case U_END_PUNCTUATION:
      return UnicodeCategory::ClosePunctuation;
    case U_INITIAL_PUNCTUATION:
      return UnicodeCategory::InitialQuotePunctuation;
    case U_FINAL_PUNCTUATION:
      return UnicodeCategory::FinalQuotePunctuation;
    case U_OTHER_PUNCTUATION:
      return UnicodeCategory::OtherPunctuation;
    case U_MATH_SYMBOL:
      return UnicodeCategory::MathSymbol;
    case U_CURRENCY_SYMBOL:
      return UnicodeCategory::CurrencySymbol;
    case U_MODIFIER_SYMBOL:
      return UnicodeCategory::ModifierSymbol;
    case U_OTHER_SYMBOL:
      return UnicodeCategory::OtherSymbol;
    default:
      return UnicodeCategory::OtherNotAssigned;
  }
}

UnicodeCategory GetUnicodeCategory(char16_t unit) { return GetUnicodeCategoryOfCodePoint(unit); }

bool IsLetter(char16_t c) {
  auto k = GetUnicodeCategory(c);
  // Holds as long as the letter categories come first in the enumeration.
  return k <= UnicodeCategory::OtherLetter;
}

bool IsDigit(char16_t c) { return GetUnicodeCategory(c) == UnicodeCategory::DecimalDigitNumber; }

// Wider than IsDigit: "½" and "Ⅷ" are numbers but not decimal digits.
bool IsNumber(char16_t c) {
  auto k = GetUnicodeCategory(c);
  return k >= UnicodeCategory::DecimalDigitNumber && k <= UnicodeCategory::OtherNumber;
}

bool IsLetterOrDigit(char16_t c) { return IsLetter(c) || IsDigit(c); }

bool IsUpper(char16_t c) { return GetUnicodeCategory(c) == UnicodeCategory::UppercaseLetter; }

bool IsLower(char16_t c) { return GetUnicodeCategory(c) == UnicodeCategory::LowercaseLetter; }

bool IsWhiteSpaceCodePoint(char32_t cp) {
  // Tab, line feed and the like have the category Control, so the category test below would miss
  // them.
  if ((cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0) return true;
  if (cp < 0x100) return false;
  auto k = GetUnicodeCategoryOfCodePoint(cp);
  // Accepts U+3000, the ideographic space, but not U+200B, whose category is Format.
  return k >= UnicodeCategory::SpaceSeparator && k <= UnicodeCategory::ParagraphSeparator;
}

bool IsWhiteSpace(char16_t c) { return IsWhiteSpaceCodePoint(c); }

bool IsPunctuation(char16_t c) {
  auto k = GetUnicodeCategory(c);
  return k >= UnicodeCategory::ConnectorPunctuation && k <= UnicodeCategory::OtherPunctuation;
}

bool IsSymbol(char16_t c) {
  auto k = GetUnicodeCategory(c);
  return k >= UnicodeCategory::MathSymbol && k <= UnicodeCategory::OtherSymbol;
}

// Narrower than IsWhiteSpace: a tab is white space but no separator.
bool IsSeparator(char16_t c) {
  auto k = GetUnicodeCategory(c);
  return k >= UnicodeCategory::SpaceSeparator && k <= UnicodeCategory::ParagraphSeparator;
}

bool IsControl(char16_t c) { return GetUnicodeCategory(c) == UnicodeCategory::Control; }

// --- Case and trimming ---------------------------------------------------------------------

char16_t ToUpper(char16_t c) {
  if (IsSurrogate(c)) return c;
  auto m = u_toupper(c);
  // A result that needs two units cannot be returned in one, so the character stays as it is.
  return m < 0x10000 ? static_cast<char16_t>(m) : c;
}

char16_t ToLower(char16_t c) {
  if (IsSurrogate(c)) return c;
  auto m = u_tolower(c);
  return m < 0x10000 ? static_cast<char16_t>(m) : c;
}

std::string ToUpper(std::string_view utf8) { return MapSimple(utf8, u_toupper); }
std::string ToLower(std::string_view utf8) { return MapSimple(utf8, u_tolower); }

// Maps the string as a whole, so the length may change: "straße" becomes "STRASSE".
std::string ToUpperFull(std::string_view utf8) {
  return MapFull(utf8, [](UChar* d, int32_t cap, const UChar* s, int32_t n, UErrorCode* e) {
    return u_strToUpper(d, cap, s, n, "", e);
  });
}

// Sees the context of a letter, unlike ToLower: a capital sigma at the end of a word becomes "ς",
// elsewhere "σ".
std::string ToLowerFull(std::string_view utf8) {
  return MapFull(utf8, [](UChar* d, int32_t cap, const UChar* s, int32_t n, UErrorCode* e) {
    return u_strToLower(d, cap, s, n, "", e);
  });
}

std::string Trim(std::string_view utf8) {
  size_t b = TrimmedBegin(utf8);
  size_t e = TrimmedEnd(utf8);
  // For blank text b is the size and e is 0, so the test also keeps e - b from wrapping. The
  // result is cut from the original bytes, so ill-formed sequences inside it stay as they were.
  return b < e ? std::string(utf8.substr(b, e - b)) : std::string();
}

std::string TrimStart(std::string_view utf8) {
  return std::string(utf8.substr(TrimmedBegin(utf8)));
}

std::string TrimEnd(std::string_view utf8) { return std::string(utf8.substr(0, TrimmedEnd(utf8))); }

void AppendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';  // keeps the text on one line
    } else {
      out += c;
    }
  }
  // Bytes of multi-byte characters were copied as they are; the cast to unsigned char above keeps
  // them from counting as below 0x20 where char is signed.
  out += '"';
}

}  // namespace base
