// UTF-8 <-> UTF-16 and the character rules of UTF-16 text, for the places that count,
// cut or classify UTF-16 code units (input limits, name checks, the typewriter, shaping).
// Strings stay UTF-8 everywhere else.
//
//   base::Utf16Length("a\xF0\x9F\x98\x80");          // 3: 'a' and a surrogate pair
//   base::CutUtf16("a\xF0\x9F\x98\x80", 2);          // "a": the pair is not split
//   base::GetUnicodeCategory(u'가');                  // UnicodeCategory::OtherLetter
//   for (base::Utf8Decoder d(text); auto cp = d.Next();) { ... }
//
// Invalid UTF-8 decodes to U+FFFD (one per maximal ill-formed subsequence) and unpaired
// surrogates encode to U+FFFD; nothing here throws or reads out of bounds on bad input.
// Categories come from the ICU tables linked in, so very new characters follow the Unicode
// version of that ICU build; servers on another version may class them differently.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The general categories of Unicode, in the order and with the values the text rules number them.
enum class UnicodeCategory {
  UppercaseLetter = 0,
  LowercaseLetter = 1,
  TitlecaseLetter = 2,
  ModifierLetter = 3,
  OtherLetter = 4,
  NonSpacingMark = 5,
  SpacingCombiningMark = 6,
  EnclosingMark = 7,
  DecimalDigitNumber = 8,
  LetterNumber = 9,
  OtherNumber = 10,
  SpaceSeparator = 11,
  LineSeparator = 12,
  ParagraphSeparator = 13,
  Control = 14,
  Format = 15,
  Surrogate = 16,
  PrivateUse = 17,
  ConnectorPunctuation = 18,
  DashPunctuation = 19,
  OpenPunctuation = 20,
  ClosePunctuation = 21,
  InitialQuotePunctuation = 22,
  FinalQuotePunctuation = 23,
  OtherPunctuation = 24,
  MathSymbol = 25,
  CurrencySymbol = 26,
  ModifierSymbol = 27,
  OtherSymbol = 28,
  OtherNotAssigned = 29,
};

// --- Encoding ------------------------------------------------------------------------------

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or a value above U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

// The text with every ill-formed sequence replaced by U+FFFD; valid text comes back unchanged.
std::string ToValidUtf8(std::string_view utf8);

// Length in UTF-16 code units: the unit the input limits and name rules count.
size_t Utf16Length(std::string_view utf8);
// The first `units` UTF-16 code units; when the cut would split a surrogate pair it steps back
// before the high surrogate.
std::u16string CutUtf16(std::u16string_view utf16, size_t units);
std::string CutUtf16(std::string_view utf8, size_t units);

// Decodes UTF-8 one code point at a time; bad bytes give U+FFFD and decoding goes on.
class Utf8Decoder {
 public:
  explicit Utf8Decoder(std::string_view utf8) : text_(utf8) {}
  // The next code point, or nullopt at the end.
  std::optional<char32_t> Next();
  // Steps over the next code point; true when it was an ill-formed sequence (a U+FFFD that
  // the text did not hold).
  bool NextIsBad();
  // Byte offset of the next code point.
  size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// --- Categories and predicates (on single UTF-16 units; a surrogate half is its own class) --

UnicodeCategory GetUnicodeCategory(char16_t unit);
// Of a whole code point; values above U+10FFFF are OtherNotAssigned.
UnicodeCategory GetUnicodeCategoryOfCodePoint(char32_t cp);

bool IsLetter(char16_t c);
bool IsDigit(char16_t c);   // DecimalDigitNumber only
bool IsNumber(char16_t c);  // any number category
bool IsLetterOrDigit(char16_t c);
bool IsUpper(char16_t c);
bool IsLower(char16_t c);
// U+0009..U+000D, U+0020, U+0085, U+00A0 and the space, line and paragraph separators.
bool IsWhiteSpace(char16_t c);
bool IsWhiteSpaceCodePoint(char32_t cp);
bool IsPunctuation(char16_t c);
bool IsSymbol(char16_t c);
bool IsSeparator(char16_t c);
bool IsControl(char16_t c);
constexpr bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// --- Case and trimming ---------------------------------------------------------------------

// Invariant simple case mapping, code point by code point, so that a text keeps its length
// in UTF-16 units and its limits ("ß" stays "ß", "İ" lowers to "i").
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
char16_t ToUpper(char16_t c);
char16_t ToLower(char16_t c);
// Full (length-changing) root-locale mappings: "ß" uppers to "SS".
std::string ToUpperFull(std::string_view utf8);
std::string ToLowerFull(std::string_view utf8);

// Removes leading and trailing white space in the IsWhiteSpace sense.
std::string Trim(std::string_view utf8);
std::string TrimStart(std::string_view utf8);
std::string TrimEnd(std::string_view utf8);

// Appends s in double quotes on one line: '"' and '\\' escaped, a line feed as "\\n", other
// control characters as a space. For log lines and screen dumps.
void AppendQuoted(std::string& out, std::string_view s);

}  // namespace base
