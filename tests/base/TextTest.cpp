/*
 * Pins how text moves between UTF-8 and UTF-16 and how single characters are classified,
 * case-mapped and trimmed. Lengths and cuts are measured in UTF-16 code units although the text is
 * held as UTF-8, so the counting, converting and cutting functions have to agree on how many units
 * each malformed sequence yields. Most tests are tables of input and expected result; the decoder
 * test follows byte positions instead.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace base {
namespace {

const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16
const std::string kFffd = "\xEF\xBF\xBD";

TEST(TextTest, Utf16LengthCountsCodeUnitsAndReplacements) {
  struct Case {
    std::string text;
    size_t units;
  };
  // A hex escape takes in every hex digit that follows, so "\x80b" would be one escape; splitting
  // the literal keeps the b as a letter. The entry with an embedded NUL passes its length, because
  // the plain constructor would stop after the a.
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"한국어", 3},
      {"مرحبا", 5},
      {kGrin, 2},
      {"a" + kGrin + "b", 4},
      {"\xFF", 1},          // never valid
      {"\xE2\x82", 1},      // truncated three-byte sequence: one replacement
      {"\xF0\x9F\x98", 1},  // truncated four-byte sequence
      {"\xC0\xAF", 2},      // overlong: each byte on its own
      {"\xED\xA0\x80", 3},  // an encoded surrogate is not UTF-8
      {"a\x80"
       "b",
       3},  // stray continuation byte
      {std::string("a\0b", 3), 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16Length(c.text), c.units) << testing::PrintToString(c.text);
    // The count must match what the conversion really produces, malformed input included.
    EXPECT_EQ(ToUtf16(c.text).size(), c.units) << testing::PrintToString(c.text);
  }
}

TEST(TextTest, ConversionRoundTripsAndReplacesBadInput) {
  // The round trip holds for well-formed text alone: a bad byte would come back as the three bytes
  // of U+FFFD.
  for (std::string s :
       {"", "plain", "한국어 텍스트", "مرحبا بالعالم", "a😀b👍🏽c", "\x7F\xC2\x80"}) {
    EXPECT_EQ(ToUtf8(ToUtf16(s)), s);
  }
  EXPECT_EQ(ToUtf16(kGrin), std::u16string(u"\xD83D\xDE00"));
  EXPECT_EQ(ToUtf8(ToUtf16("x\xFFy")), "x" + kFffd + "y");
  EXPECT_EQ(ToUtf8(ToUtf16("\xF0\x9F\x98")), kFffd);
  // Unpaired surrogates, leading or trailing, become U+FFFD.
  EXPECT_EQ(ToUtf8(std::u16string(u"a\xD800")), "a" + kFffd);
  EXPECT_EQ(ToUtf8(std::u16string(u"\xDC00z")), kFffd + "z");
  // A pair in the wrong order is two lone surrogates, hence two replacements rather than one
  // emoji.
  EXPECT_EQ(ToUtf8(std::u16string(u"\xDE00\xD83D")), kFffd + kFffd);

  std::string out;
  AppendUtf8(out, 0x1F600);
  AppendUtf8(out, 0xD800);
  // One past the last code point, U+10FFFF; like the surrogate before it, it is appended as
  // U+FFFD.
  AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, kGrin + kFffd + kFffd);
}

TEST(TextTest, CutNeverSplitsASurrogatePair) {
  struct Case {
    std::string text;
    size_t units;
    std::string cut;
  };
  // Four units: one for a, two for the emoji, one for b. A cut at 2 would keep half the emoji, so
  // the result backs up to 1 unit; a cut past the end returns the whole text.
  const std::string mixed = "a" + kGrin + "b";
  const Case cases[] = {
      {mixed, 0, ""},
      {mixed, 1, "a"},
      {mixed, 2, "a"},  // would end between the two halves of the emoji
      {mixed, 3, "a" + kGrin},
      {mixed, 4, mixed},
      {mixed, 100, mixed},
      {kGrin + kGrin, 3, kGrin},
      {"한국어", 2, "한국"},
      {"مرحبا", 3, "مرح"},
      {"ab\xFF"
       "cd",
       3, "ab" + kFffd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutUtf16(c.text, c.units), c.cut) << testing::PrintToString(c.text) << " " << c.units;
    // The UTF-16 overload has to cut at the same place as the UTF-8 one.
    EXPECT_EQ(CutUtf16(ToUtf16(c.text), c.units), ToUtf16(c.cut));
  }
  // A lone high surrogate at the cut is not a pair: it is kept like any unit.
  EXPECT_EQ(CutUtf16(std::u16string_view(u"a\xD800"
                                         u"b"),
                     2),
            std::u16string(u"a\xD800"));
}

TEST(TextTest, DecoderStepsOverBadBytes) {
  const std::string s =
      "a\xFF"
      "\xE2\x82"
      "b" +
      kGrin;
  Utf8Decoder d(s);
  std::vector<std::pair<char32_t, size_t>> got;
  while (auto cp = d.Next()) got.emplace_back(*cp, d.Position());
  // Each position is the byte offset just after the code point read. The truncated E2 82 moves it
  // from 2 to 4 in one replacement, and the b that broke the sequence is still decoded on its own.
  const std::vector<std::pair<char32_t, size_t>> want = {
      {U'a', 1}, {0xFFFD, 2}, {0xFFFD, 4}, {U'b', 5}, {0x1F600, 9}};
  EXPECT_EQ(got, want);
  EXPECT_TRUE(d.AtEnd());
  // Asking again at the end keeps giving an empty result.
  EXPECT_FALSE(d.Next().has_value());
  // Truncated at the very end: one replacement, then the end.
  Utf8Decoder t("\xF0\x9F");
  EXPECT_EQ(t.Next(), char32_t{0xFFFD});
  EXPECT_FALSE(t.Next().has_value());
}

TEST(TextTest, CategoriesMirrorTheRuntimeOrder) {
  using C = UnicodeCategory;
  struct Case {
    char16_t unit;
    C category;
  };
  const Case cases[] = {
      {u'A', C::UppercaseLetter},
      {u'a', C::LowercaseLetter},
      {u'\u01C5', C::TitlecaseLetter},
      {u'\u02B0', C::ModifierLetter},
      {u'가', C::OtherLetter},
      {u'\u0627', C::OtherLetter},  // Arabic alef
      {u'\u0301', C::NonSpacingMark},
      {u'\u064E', C::NonSpacingMark},  // Arabic fatha
      {u'\u0903', C::SpacingCombiningMark},
      {u'\u20DD', C::EnclosingMark},
      {u'5', C::DecimalDigitNumber},
      {u'\u0661', C::DecimalDigitNumber},  // Arabic-Indic one
      {u'\u2160', C::LetterNumber},
      {u'\u00BD', C::OtherNumber},
      {u' ', C::SpaceSeparator},
      {u'\u2028', C::LineSeparator},
      {u'\u2029', C::ParagraphSeparator},
      {u'\n', C::Control},
      {u'\u200B', C::Format},
      {u'\xD83D', C::Surrogate},
      {u'\xDE00', C::Surrogate},
      {u'\uE000', C::PrivateUse},
      {u'_', C::ConnectorPunctuation},
      {u'-', C::DashPunctuation},
      {u'(', C::OpenPunctuation},
      {u')', C::ClosePunctuation},
      {u'\u00AB', C::InitialQuotePunctuation},
      {u'\u00BB', C::FinalQuotePunctuation},
      {u'!', C::OtherPunctuation},
      {u'+', C::MathSymbol},
      {u'|', C::MathSymbol},
      {u'$', C::CurrencySymbol},
      {u'^', C::ModifierSymbol},
      {u'\u00A9', C::OtherSymbol},
      {u'\u0378', C::OtherNotAssigned},
  };
  for (const Case& c : cases) {
    // A lone char16_t cannot show what its pair encodes, so both halves of an emoji are Surrogate
    // here, while the code point lookup below gives OtherSymbol for the whole.
    EXPECT_EQ(GetUnicodeCategory(c.unit), c.category) << std::hex << int(c.unit);
  }
  // Holds the number as well as the name: the table above compares enumerators, so it would still
  // pass if they were renumbered.
  EXPECT_EQ(static_cast<int>(C::OtherNotAssigned), 29);
  EXPECT_EQ(GetUnicodeCategoryOfCodePoint(0x1F600), C::OtherSymbol);
  EXPECT_EQ(GetUnicodeCategoryOfCodePoint(0x20000), C::OtherLetter);
  EXPECT_EQ(GetUnicodeCategoryOfCodePoint(0x110000), C::OtherNotAssigned);
}

TEST(TextTest, CharPredicates) {
  EXPECT_TRUE(IsLetter(u'가') && IsLetter(u'\u02B0') && !IsLetter(u'5') && !IsLetter(u'\u0301'));
  // Digit is narrower than number: the Roman numeral U+2160 and the fraction U+00BD count as
  // numbers but not as digits.
  EXPECT_TRUE(IsDigit(u'\u0661') && !IsDigit(u'\u2160') && !IsDigit(u'\u00BD'));
  EXPECT_TRUE(IsNumber(u'\u2160') && IsNumber(u'\u00BD') && IsNumber(u'7') && !IsNumber(u'a'));
  EXPECT_TRUE(IsLetterOrDigit(u'b') && IsLetterOrDigit(u'9') && !IsLetterOrDigit(u'|'));
  EXPECT_TRUE(IsUpper(u'Ä') && IsLower(u'ä') && !IsUpper(u'가') && !IsLower(u'가'));
  EXPECT_TRUE(IsPunctuation(u'!') && IsPunctuation(u'\u060C') && !IsPunctuation(u'|'));
  EXPECT_TRUE(IsSymbol(u'|') && IsSymbol(u'$') && IsSymbol(u'^') && !IsSymbol(u'!'));
  EXPECT_TRUE(IsControl(u'\x01') && !IsControl(u'\u200B'));
  // Tab is white space, as the loop below shows, but its category is Control, so it is no
  // separator.
  EXPECT_TRUE(IsSeparator(u'\u3000') && !IsSeparator(u'\t'));
  for (char16_t w : {u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\x85', u'\xA0', u'\u3000',
                     u'\u2028', u'\u2029', u'\u2003'}) {
    EXPECT_TRUE(IsWhiteSpace(w)) << std::hex << int(w);
  }
  // U+200B and U+FEFF are format characters and U+001C is a control outside the white-space set,
  // so trimming must leave them in place.
  for (char16_t n : {u'\x08', u'\x1C', u'\u200B', u'\uFEFF', u'a'}) {
    EXPECT_FALSE(IsWhiteSpace(n)) << std::hex << int(n);
  }
  EXPECT_TRUE(IsSurrogate(u'\xD800') && IsSurrogate(u'\xDFFF') && !IsSurrogate(u'\xE000'));
  EXPECT_TRUE(IsHighSurrogate(u'\xDBFF') && !IsHighSurrogate(u'\xDC00'));
  EXPECT_TRUE(IsLowSurrogate(u'\xDC00') && !IsLowSurrogate(u'\xDBFF'));
}

TEST(TextTest, CaseMappingKeepsTheLengthUnlessAskedForFullMapping) {
  // The plain mapping swaps one character for one, so ß stays, as its capital form SS is longer;
  // the full mapping may grow the text.
  EXPECT_EQ(ToUpper("Straße àéî"), "STRAßE ÀÉÎ");
  EXPECT_EQ(ToUpperFull("Straße"), "STRASSE");
  // The last sigma becomes σ and not the word-final ς, because the mapping ignores a letter's
  // neighbours.
  EXPECT_EQ(ToLower("ÀÉÎ ΣΑΣ Hello"), "àéî σασ hello");
  EXPECT_EQ(ToLower("İ"), "i");
  EXPECT_EQ(ToLowerFull("İ"), "i\xCC\x87");
  EXPECT_EQ(ToLower("한국어 مرحبا " + kGrin), "한국어 مرحبا " + kGrin);
  // Case mapping replaces a bad byte with U+FFFD, unlike Trim, which leaves it alone.
  EXPECT_EQ(ToUpper("\xFF"
                    "a"),
            kFffd + "A");
  // U+10428 becomes U+10400. Both need a surrogate pair in UTF-16, so mapping unit by unit would
  // miss them; a lone half such as 0xD801 below comes back unchanged.
  EXPECT_EQ(ToUpper(std::string_view("\xF0\x90\x90\xA8")), "\xF0\x90\x90\x80");  // Deseret
  EXPECT_EQ(ToUpper(u'a'), u'A');
  EXPECT_EQ(ToLower(u'Σ'), u'σ');
  EXPECT_EQ(ToUpper(u'\xD801'), u'\xD801');
  EXPECT_EQ(ToUpper(u'ß'), u'ß');
}

TEST(TextTest, TrimUsesTheRuntimeWhiteSpaceSet) {
  EXPECT_EQ(Trim(" \t\u3000abc def\u00A0\n"), "abc def");
  EXPECT_EQ(Trim(" \r\n "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("\u200Bx\u200B"), "\u200Bx\u200B");  // zero-width space is a format char
  EXPECT_EQ(TrimStart("  a  "), "a  ");
  EXPECT_EQ(TrimEnd("  a  "), "  a");
  EXPECT_EQ(Trim(" \xFF "), "\xFF");  // bad bytes are kept as they are
}

}  // namespace
}  // namespace base
