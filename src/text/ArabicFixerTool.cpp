/*
 * Turns Arabic from reading order into the order a left-to-right renderer draws. ShapeLetters
 * takes the marks out, picks joined forms by looking at neighbours, and can put the marks back.
 * FixLine then walks the result backwards, keeping Latin, digits and tags readable; FixLine2 does
 * the same job by cutting the line into direction runs. FixBBCode works earlier, on the whole
 * text, and moves tags so that the later reversal leaves them round their letters. Shaping reads
 * the static showTashkeel and useHinduNumbers, so the caller sets both first. An alef merged into
 * a ligature leaves a placeholder, which keeps indexes aligned until it is erased.
 */
#include "text/ArabicFixerTool.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/Text.h"
#include "engine/Log.h"
#include "text/ArabicTable.h"

namespace text {

namespace {

using I = IsolatedArabicLetters;

constexpr char16_t U(I letter) { return static_cast<char16_t>(letter); }

constexpr char16_t kPlaceholder = 0xFFFF;
constexpr char16_t kHamza = U(I::Hamza);

// The category tests run several times per code unit; one category look-up serves them all.
enum : uint8_t { kPunct = 1, kSym = 2, kNum = 4, kCased = 8, kSpace = 16 };

uint8_t ComputeClass(char16_t c) {
  using C = base::UnicodeCategory;
  const C cat = base::GetUnicodeCategory(c);
  uint8_t bits = 0;
  // The range tests rely on the order of UnicodeCategory: the values between the two ends must be
  // the punctuation, symbol or number categories.
  if (cat >= C::ConnectorPunctuation && cat <= C::OtherPunctuation) bits |= kPunct;
  if (cat >= C::MathSymbol && cat <= C::OtherSymbol) bits |= kSym;
  if (cat >= C::DecimalDigitNumber && cat <= C::OtherNumber) bits |= kNum;
  if (cat == C::UppercaseLetter || cat == C::LowercaseLetter) bits |= kCased;
  if (base::IsWhiteSpace(c)) bits |= kSpace;
  return bits;
}

const std::array<uint8_t, 128> kAsciiClass = [] {
  std::array<uint8_t, 128> t{};
  for (char16_t k = 0; k < 128; ++k) t[k] = ComputeClass(k);
  return t;
}();

inline uint8_t ClassOf(char16_t c) {
  if (c < 128) return kAsciiClass[c];
  // Arabic letters, the commonest units here, are letters without case.
  if ((c >= 0x0621 && c <= 0x064A) || (c >= 0xFE80 && c <= 0xFEFC)) return 0;
  return ComputeClass(c);
}

bool IsPunct(char16_t c) { return ClassOf(c) & kPunct; }
bool IsSym(char16_t c) { return ClassOf(c) & kSym; }
bool IsNum(char16_t c) { return ClassOf(c) & kNum; }
bool IsCased(char16_t c) { return ClassOf(c) & kCased; }
bool IsSpace(char16_t c) { return ClassOf(c) & kSpace; }

char16_t MirrorBracket(char16_t c) {
  switch (c) {
    case u'(':
      return u')';
    case u')':
      return u'(';
    case u'[':
      return u']';
    case u']':
      return u'[';
    case u'{':
      return u'}';
    case u'}':
      return u'{';
    default:
      return c;
  }
}

bool IsHex(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool AllHex(std::u16string_view s) { return std::all_of(s.begin(), s.end(), IsHex); }

bool OneOf(char16_t c, std::u16string_view set) { return set.find(c) != std::u16string_view::npos; }

// Bounds-clamped edits: tag positions come from arithmetic over other players' text, so an
// edit never trusts them.
void EraseAt(std::u16string& s, int32_t pos, int32_t len) {
  if (pos < 0 || len <= 0 || static_cast<size_t>(pos) >= s.size()) return;
  s.erase(static_cast<size_t>(pos), static_cast<size_t>(len));
}

void InsertAt(std::u16string& s, int32_t pos, std::u16string_view text) {
  const size_t at = pos < 0 ? 0 : std::min(static_cast<size_t>(pos), s.size());
  s.insert(at, text);
}

int32_t Len(const std::u16string& s) { return static_cast<int32_t>(s.size()); }

}  // namespace

// --- Predicates -----------------------------------------------------------------------------

bool ArabicFixerTool::IsRightJoining(char16_t c) {
  // These letters don't join the one after them, so the letter that follows starts a new form. The
  // constants are isolated forms, so raw text has to be converted before it is tested here.
  switch (c) {
    case U(I::Alef):
    case U(I::Dal):
    case U(I::Thal):
    case U(I::Ra2):
    case U(I::Zeen):
    case U(I::PersianZe):
    case U(I::Waw):
    case U(I::AlefMad):
    case U(I::AlefHamza):
    case U(I::AlefMaksoor):
    case U(I::WawHamza):
    case U(I::Hamza):
    case U(I::TaMarboota):  // ends a word: it never joins the letter after it
      return true;
    default:
      return false;
  }
}

bool ArabicFixerTool::IsIgnoredCharacter(char16_t ch) {
  if (IsPunct(ch) || IsNum(ch) || IsCased(ch) || IsSym(ch)) return true;
  if (ch == u'a' || ch == u'<' || ch == u'>' || ch == 0x061B) return true;
  // The block 0xFE70 to 0xFEFF counts as shapeable as a whole; outside it just these six isolated
  // letters do, so supporting another one starts here.
  const bool shapeable = (ch >= 0xFE70 && ch <= 0xFEFF) || ch == 0xFB56 || ch == 0xFB7A ||
                         ch == 0xFB8A || ch == 0xFB8E || ch == 0xFB92 || ch == 0xFBFC;
  return !shapeable;
}

bool ArabicFixerTool::CheckIsArabicChar(char16_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

bool ArabicFixerTool::HasArabicChar(std::string_view utf8) {
  const std::u16string text = base::ToUtf16(utf8);
  return std::any_of(text.begin(), text.end(), CheckIsArabicChar);
}

bool ArabicFixerTool::CheckIsArabicLetter(char16_t c) {
  // Both Arabic digit ranges are left out, because FixLine2 sets digits in left-to-right runs.
  if ((c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9)) return false;
  return CheckIsArabicChar(c);
}

// Matches the separators found inside numbers, not digits.
bool ArabicFixerTool::IsNumber(char16_t c) { return c == u',' || c == u'.' || c == u':'; }

bool ArabicFixerTool::IsChar(char16_t c) {
  return c == u' ' || c == u'"' || c == u'%' || c == u'\'' || c == u'+' || c == u'-' || c == u':';
}

bool ArabicFixerTool::IsNeutral(char16_t c) {
  return IsSym(c) || IsSpace(c) || IsNumber(c) || IsChar(c);
}

// A middle letter joins on both sides: the previous letter and this one both have to reach
// forward, and something joinable has to follow.
bool ArabicFixerTool::IsMiddleLetter(std::u16string_view letters, size_t i) {
  if (i == 0 || i >= letters.size()) return false;
  const char16_t prev = letters[i - 1];
  if (IsRightJoining(prev) || IsPunct(prev) || OneOf(prev, u"<> *")) return false;
  if (IsRightJoining(letters[i])) return false;
  if (i + 1 >= letters.size()) return false;
  const char16_t next = letters[i + 1];
  if (next == u' ' || next == u'\r' || next == kHamza) return false;
  return !(IsNum(next) || IsSym(next) || IsPunct(next));
}

// Checks nothing about the following letter, because ShapeLetters asks this only after
// IsMiddleLetter has said no.
bool ArabicFixerTool::IsFinishingLetter(std::u16string_view letters, size_t i) {
  if (i == 0 || i >= letters.size()) return false;
  const char16_t prev = letters[i - 1];
  if (prev == u' ' || IsRightJoining(prev) || IsPunct(prev) || prev == u'<' || prev == u'>') {
    return false;
  }
  return letters[i] != u' ' && letters[i] != kHamza;
}

// Needs a start of text or a unit that doesn't join from behind, a letter that joins forward, and
// a joinable follower.
bool ArabicFixerTool::IsLeadingLetter(std::u16string_view letters, size_t i) {
  if (i >= letters.size()) return false;
  if (i > 0) {
    const char16_t prev = letters[i - 1];
    const bool opens = OneOf(prev, u" *A<>") || IsPunct(prev) || IsRightJoining(prev);
    if (!opens) return false;
  }
  if (letters[i] == u' ' || IsRightJoining(letters[i])) return false;
  if (i + 1 >= letters.size()) return false;
  const char16_t next = letters[i + 1];
  return !(next == u' ' || IsPunct(next) || IsNum(next) || IsSym(next) || IsCased(next) ||
           next == kHamza);
}

// --- Diacritics -----------------------------------------------------------------------------

std::u16string ArabicFixerTool::RemoveTashkeel(std::u16string_view line,
                                               std::vector<TashkeelLocation>& marks) {
  marks.clear();
  auto shaddaPair = [](char16_t vowel) -> char16_t {
    // Maps the three vowels to their ligatures with shadda: 0x064E gives 0xFC60, 0x064F gives
    // 0xFC61 and 0x0650 gives 0xFC62.
    return static_cast<char16_t>(0xFC60 + (vowel - 0x064E));
  };
  // Two marks merged into one take one slot when restored: later positions move up by one.
  int32_t merged = 0;
  for (size_t p = 0; p < line.size(); ++p) {
    const char16_t c = line[p];
    // Positions count marks as well as letters, so they are indexes into the restored text. For
    // letter, 0x0651, 0x064E, letter, 0x064B the marks become 0xFC60 at 1 and 0x064B at 3.
    const int32_t pos = static_cast<int32_t>(p) - merged;
    switch (c) {
      case 0x064B:
      case 0x064C:
      case 0x064D:
      case 0x0652:
      case 0x0653:
        marks.emplace_back(c, pos);
        break;
      case 0x064E:
      case 0x064F:
      case 0x0650:
        if (!marks.empty() && marks.back().tashkeel == 0x0651) {
          marks.back().tashkeel = shaddaPair(c);
          ++merged;
        } else {
          marks.emplace_back(c, pos);
        }
        break;
      case 0x0651:
        if (!marks.empty() && marks.back().tashkeel >= 0x064E && marks.back().tashkeel <= 0x0650) {
          marks.back().tashkeel = shaddaPair(marks.back().tashkeel);
          ++merged;
        } else {
          marks.emplace_back(c, pos);
        }
        break;
      default:
        break;
    }
  }
  std::u16string out;
  out.reserve(line.size());
  for (char16_t c : line) {
    const bool mark = (c >= 0x064B && c <= 0x0653) || (c >= 0xFC60 && c <= 0xFC62);
    if (!mark) out.push_back(c);
  }
  return out;
}

std::u16string ArabicFixerTool::ReturnTashkeel(std::u16string_view letters,
                                               const std::vector<TashkeelLocation>& marks) {
  std::u16string out;
  out.reserve(letters.size() + marks.size());
  for (char16_t letter : letters) {
    out.push_back(letter);
    // out grows as marks go in, so a second mark on the same letter finds its own position in the
    // same pass. This needs marks in rising order and letters as long as the text RemoveTashkeel
    // returned.
    for (const TashkeelLocation& m : marks) {
      if (m.position == static_cast<int32_t>(out.size())) out.push_back(m.tashkeel);
    }
  }
  return out;
}

// --- Tags, read backwards -------------------------------------------------------------------

bool ArabicFixerTool::CheckBBCodeIDXReverse(std::u16string_view text, int32_t& index, bool& isURL) {
  isURL = false;
  // index must stand on a closing bracket. On success it moves to the opening one; on failure it
  // stays where it was.
  if (index < 2 || static_cast<size_t>(index) >= text.size() || text[index] != u']') return false;
  auto at = [&](int32_t k) -> char16_t { return text[static_cast<size_t>(k)]; };
  auto span = [&](int32_t from, int32_t len) {
    return text.substr(static_cast<size_t>(from), static_cast<size_t>(len));
  };
  if (at(index - 2) == u'[' && OneOf(at(index - 1), u"-bBiIsSuU")) {
    index -= 2;
    return true;
  }
  if (index >= 3 && at(index - 3) == u'[' && at(index - 2) == u'/' &&
      OneOf(at(index - 1), u"bBiIsSuU")) {
    index -= 3;
    return true;
  }
  if (index >= 4 && at(index - 4) == u'[') {
    const auto s = span(index - 4, 5);
    if (s == u"[sub]" || s == u"[SUB]" || s == u"[sup]" || s == u"[SUP]") {
      index -= 4;
      return true;
    }
  }
  if (index >= 5 && at(index - 5) == u'[') {
    const auto s = span(index - 5, 6);
    if (s == u"[/sub]" || s == u"[/SUB]" || s == u"[/sup]" || s == u"[/SUP]") {
      index -= 5;
      return true;
    }
    if (s == u"[/url]" || s == u"[/URL]") {
      // A closing link tag takes in the whole link: the search goes back to the = of the opening
      // tag, and index lands on that tag's bracket. For "[url=x]ab[/url]" it moves from 14 to 0.
      for (int32_t j = index; j >= 4; --j) {
        if (at(j) == u'=' && at(j - 4) == u'[') {
          index = j - 4;
          isURL = true;
          return true;
        }
      }
      return false;
    }
  }
  // Colour tags have six or eight digits between the brackets; here the width alone decides, while
  // GetBBCode also checks the digits.
  if (index >= 7 && at(index - 7) == u'[') {
    index -= 7;
    return true;
  }
  if (index >= 9 && at(index - 9) == u'[') {
    index -= 9;
    return true;
  }
  return false;
}

// --- One line -------------------------------------------------------------------------------

std::u16string ArabicFixerTool::ShapeLetters(std::u16string_view line, bool mirrorBrackets) {
  std::vector<TashkeelLocation> marks;
  const std::u16string plain = RemoveTashkeel(line, marks);
  const ArabicTable& table = ArabicTable::ArabicMapper();
  // Neighbours are judged on origin, which holds the converted letters, while results go to
  // shaped. Writing joined forms into origin would spoil the tests for the next letter.
  std::u16string origin = plain;
  for (char16_t& c : origin) c = table.Convert(c);
  std::u16string shaped = plain;
  const size_t n = origin.size();
  for (size_t i = 0; i < n; ++i) {
    bool skip = false;
    if (origin[i] == U(I::Lam) && i + 1 < n) {
      char16_t ligature = 0;
      // Each value lies two below the isolated ligature, because the lam, with the alef still
      // after it, tests as leading (+2) or middle (+3). For a plain alef 0xFEF9 becomes 0xFEFB
      // alone, or 0xFEFC when joined to the letter before.
      switch (origin[i + 1]) {
        case U(I::AlefMaksoor):
          ligature = 0xFEF7;
          break;
        case U(I::Alef):
          ligature = 0xFEF9;
          break;
        case U(I::AlefHamza):
          ligature = 0xFEF5;
          break;
        case U(I::AlefMad):
          ligature = 0xFEF3;
          break;
        default:
          break;
      }
      if (ligature) {
        origin[i] = ligature;
        // The alef's slot stays filled, so the recorded mark positions still fit.
        shaped[i + 1] = kPlaceholder;
        skip = true;
      }
    }
    if (!IsIgnoredCharacter(origin[i])) {
      // The offsets follow the Unicode order isolated, final, initial, medial: for beh 0xFE8F,
      // 0xFE90, 0xFE91, 0xFE92. A letter with only two forms, such as alef, must not get +2 or +3,
      // or it would turn into another letter. A letter that passes no test keeps its code from
      // plain.
      if (IsMiddleLetter(origin, i)) {
        shaped[i] = static_cast<char16_t>(origin[i] + 3);
      } else if (IsFinishingLetter(origin, i)) {
        shaped[i] = static_cast<char16_t>(origin[i] + 1);
      } else if (IsLeadingLetter(origin, i)) {
        shaped[i] = static_cast<char16_t>(origin[i] + 2);
      }
    }
    // Steps over the alef so that it isn't shaped by itself, which would overwrite the
    // placeholder.
    if (skip) ++i;
    if (useHinduNumbers && origin[i] >= u'0' && origin[i] <= u'9') {
      shaped[i] = static_cast<char16_t>(0x0660 + (origin[i] - u'0'));
    }
    char16_t& c = shaped[i];
    // FixLine2 asks for this because it reverses its runs without mirroring; FixLine swaps
    // brackets itself, so mirroring here too would undo it.
    if (mirrorBrackets && OneOf(c, u"()<>[]{}")) {
      switch (c) {
        case u'<':
          c = u'>';
          break;
        case u'>':
          c = u'<';
          break;
        default:
          c = MirrorBracket(c);
          break;
      }
    }
  }
  // Marks return only after shaping, since a mark between two letters would hide one from the
  // other.
  if (showTashkeel) shaped = ReturnTashkeel(shaped, marks);
  return shaped;
}

std::u16string ArabicFixerTool::FixLine(std::u16string_view line) {
  std::u16string final = ShapeLetters(line, false);

  // Reverse into visual order, keeping left-to-right runs (Latin, digits, links) readable.
  std::u16string out;
  out.reserve(final.size());
  std::u16string run;  // filled walking backwards, flushed reversed
  auto flush = [&] {
    out.append(run.rbegin(), run.rend());
    run.clear();
  };
  bool seen = false;
  const std::u16string_view text(final);
  for (int32_t i = static_cast<int32_t>(text.size()) - 1; i >= 0; --i) {
    const char16_t ch = text[static_cast<size_t>(i)];
    if (!seen && IsSpace(ch)) {
      out.push_back(ch);
      continue;
    }
    int32_t begin = i;
    bool isURL = false;
    if (CheckBBCodeIDXReverse(text, begin, isURL)) {
      if (isURL) {
        // A link goes into run as a whole, backwards like everything there, so the flush gives
        // address and label in reading order.
        for (int32_t k = i; k >= begin; --k) run.push_back(text[static_cast<size_t>(k)]);
      } else {
        // Any other tag ends the run and is copied forwards, so its brackets and letters aren't
        // reversed.
        flush();
        out.append(text.substr(static_cast<size_t>(begin), static_cast<size_t>(i - begin + 1)));
      }
      seen = true;
      i = begin;
      continue;
    }
    if (IsNeutral(ch)) {
      bool arabicBefore = false;
      // The nearest unit to the left that is not a symbol, space or punctuation decides: after
      // Arabic the neutral is placed by itself, after Latin it stays in the run. So the space in
      // "abc def" doesn't split the two words.
      for (int32_t j = i - 1; j >= 1; --j) {
        const char16_t b = text[static_cast<size_t>(j)];
        if (IsSym(b) || IsSpace(b) || IsPunct(b)) continue;
        // The placeholder stands where a lam-alef's alef was.
        arabicBefore = CheckIsArabicChar(b) || b == kPlaceholder;
        break;
      }
      if (arabicBefore) {
        flush();
        out.push_back(ch);
      } else {
        run.push_back(ch);
      }
    } else if (IsPunct(ch)) {
      // Brackets reach this branch, not the neutral one, and are swapped because the walk is
      // backwards.
      flush();
      out.push_back(MirrorBracket(ch));
    } else if (IsNum(ch) || IsCased(ch) || !CheckIsArabicChar(ch)) {
      // Digits, Arabic-Indic ones included, go into the run: with A and B for Arabic letters, AB12
      // comes out as 12BA.
      run.push_back(ch);
    } else {
      flush();
      out.push_back(ch);
    }
    seen = true;
  }
  flush();
  std::erase(out, kPlaceholder);
  return out;
}

// --- Lines ----------------------------------------------------------------------------------

std::vector<std::u16string> ArabicFixerTool::SplitLines(std::u16string_view text) {
  // Empty text gives one empty line and a separator at the end gives an empty last one, so
  // JoinLines restores the separators exactly.
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find(kLineSeparator, start);
    if (nl == std::u16string_view::npos) {
      lines.emplace_back(text.substr(start));
      return lines;
    }
    lines.emplace_back(text.substr(start, nl - start));
    start = nl + 1;
  }
}

std::u16string ArabicFixerTool::JoinLines(const std::vector<std::u16string>& lines) {
  std::u16string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out.push_back(kLineSeparator);
    out += lines[i];
  }
  return out;
}

// --- Tags across wrapped lines --------------------------------------------------------------

std::u16string_view ArabicFixerTool::GetBBCodeStr(BBCodeType t) {
  // URL is just the opening up to the = sign. Color falls to the empty default because its text
  // varies; GetBBCode copies that from the line.
  switch (t) {
    case BBCodeType::Bold:
      return u"[b]";
    case BBCodeType::BoldEnd:
      return u"[/b]";
    case BBCodeType::Italic:
      return u"[i]";
    case BBCodeType::ItalicEnd:
      return u"[/i]";
    case BBCodeType::Underline:
      return u"[u]";
    case BBCodeType::UnderlineEnd:
      return u"[/u]";
    case BBCodeType::Strike:
      return u"[s]";
    case BBCodeType::StrikeEnd:
      return u"[/s]";
    case BBCodeType::Sub:
      return u"[sub]";
    case BBCodeType::SubEnd:
      return u"[/sub]";
    case BBCodeType::Sup:
      return u"[sup]";
    case BBCodeType::SupEnd:
      return u"[/sup]";
    case BBCodeType::URL:
      return u"[url=";
    case BBCodeType::URLEnd:
      return u"[/url]";
    case BBCodeType::ColorEnd:
      return u"[-]";
    case BBCodeType::SentenceEnd:
      return u"[#]";
    default:
      return u"";
  }
}

std::u16string ArabicFixerTool::GetBBCode(std::u16string_view line, int32_t index,
                                          BBCodeType& type) {
  // type is written only when a tag is found, so callers set it beforehand. The lower-case text
  // returned is as long as what was matched, which lets callers step over a tag by that length.
  if (index < 0) return {};
  const size_t i = static_cast<size_t>(index);
  const size_t n = line.size();
  auto result = [&](BBCodeType t) {
    type = t;
    return std::u16string(GetBBCodeStr(t));
  };
  if (i + 3 > n || line[i] != u'[') return {};
  if (line[i + 2] == u']') {
    const char16_t c = line[i + 1];
    switch (c) {
      case u'-':
        return result(BBCodeType::ColorEnd);
      case u'b':
      case u'B':
        return result(BBCodeType::Bold);
      case u'i':
      case u'I':
        return result(BBCodeType::Italic);
      case u'u':
      case u'U':
        return result(BBCodeType::Underline);
      case u's':
      case u'S':
        return result(BBCodeType::Strike);
      case u'#':
        return result(BBCodeType::SentenceEnd);
      case u'c':
      case u'C':
        return {};
      default:
        break;
    }
  }
  if (i + 4 > n) return {};
  if (line[i + 3] == u']' && line[i + 1] == u'/') {
    switch (line[i + 2]) {
      case u'b':
      case u'B':
        return result(BBCodeType::BoldEnd);
      case u'i':
      case u'I':
        return result(BBCodeType::ItalicEnd);
      case u'u':
      case u'U':
        return result(BBCodeType::UnderlineEnd);
      case u's':
      case u'S':
        return result(BBCodeType::StrikeEnd);
      case u'c':
      case u'C':
        return {};
      default:
        break;
    }
  }
  if (i + 5 > n) return {};
  const std::u16string_view five = line.substr(i, 5);
  if (line[i + 4] == u']') {
    if (five == u"[sub]" || five == u"[SUB]") return result(BBCodeType::Sub);
    if (five == u"[sup]" || five == u"[SUP]") return result(BBCodeType::Sup);
  } else if (line[i + 4] == u'=') {
    // The opening link tag is recognised by its first five units alone; the address and the
    // bracket after it count as text.
    if (five == u"[url=" || five == u"[URL=") return result(BBCodeType::URL);
  }
  if (i + 6 > n) return {};
  if (line[i + 5] == u']') {
    const std::u16string_view six = line.substr(i, 6);
    if (six == u"[/sub]" || six == u"[/SUB]") return result(BBCodeType::SubEnd);
    if (six == u"[/sup]" || six == u"[/SUP]") return result(BBCodeType::SupEnd);
    if (six == u"[/url]" || six == u"[/URL]") return result(BBCodeType::URLEnd);
  }
  if (i + 8 <= n && line[i + 7] == u']') {
    // The digits tell a colour from ordinary text in brackets: "[ff8800]" passes, "[player]"
    // doesn't.
    if (!AllHex(line.substr(i + 1, 6))) return {};
    type = BBCodeType::Color;
    return std::u16string(line.substr(i, 8));
  }
  if (i + 10 <= n && line[i + 9] == u']') {
    if (!AllHex(line.substr(i + 1, 8))) return {};
    type = BBCodeType::Color;
    return std::u16string(line.substr(i, 10));
  }
  return {};
}

// Moves the unplaced tags of one line that start at startIDX or later but before endIDX. The break
// at a later line needs the list sorted by line.
void ArabicFixerTool::SetBBCodeDataIDXOffset(std::vector<BBCodeData>& list, int32_t line,
                                             int32_t startIDX, int32_t endIDX, int32_t offset) {
  for (BBCodeData& d : list) {
    if (d.fix) continue;
    if (d.lineIDX > line) break;
    if (d.lineIDX == line && d.startIDX >= startIDX && d.startIDX < endIDX) d.startIDX += offset;
  }
}

bool ArabicFixerTool::CheckBBCodePositionIsStart(const std::vector<BBCodeData>& list, int32_t line,
                                                 int32_t startIDX) {
  // Passed the end of a tag: true when only tags stand before that end on its line.
  int32_t v = startIDX;
  // Takes each tag's length off in turn: with [b] at 0 and [i] at 3, the start value 6 goes to 3
  // and then 0. Two units of text in front would leave 2.
  for (const BBCodeData& d : list) {
    if (d.lineIDX < line) continue;
    if (d.lineIDX > line || v < d.startIDX) break;
    v -= d.length();
  }
  return v == 0;
}

bool ArabicFixerTool::CheckBBCodePositionIsEnd(const std::vector<BBCodeData>& list, int32_t line,
                                               int32_t startIDX, int32_t length,
                                               int32_t maxLength) {
  // Walks right over the tags that follow. In "text[b][i]" the call for [b] starts with v at 4,
  // adds 3 for [i], and 3 + 7 equals the line's 10, so no text follows.
  int32_t v = startIDX;
  for (const BBCodeData& d : list) {
    if (d.lineIDX > line) break;
    if (d.lineIDX == line && d.startIDX > v) v += d.length();
  }
  return length + v == maxLength;
}

std::u16string ArabicFixerTool::FixBBCode(std::u16string_view str) {
  std::vector<std::u16string> lines = SplitLines(str);
  const int32_t lineCount = static_cast<int32_t>(lines.size());

  // Filled line by line and left to right; SetBBCodeDataIDXOffset and the position checks stop
  // early because of that order.
  std::vector<BBCodeData> list;
  for (int32_t l = 0; l < lineCount; ++l) {
    const std::u16string& line = lines[static_cast<size_t>(l)];
    for (int32_t p = 0; p < Len(line);) {
      BBCodeType type = BBCodeType::None;
      std::u16string tag = GetBBCode(line, p, type);
      if (tag.empty()) {
        ++p;
        continue;
      }
      const int32_t len = Len(tag);
      list.push_back({type, std::move(tag), p, l, false});
      p += len;
    }
  }

  // Tags inside a link stay where they are.
  {
    std::vector<int32_t> opens, closes;
    for (const BBCodeData& d : list) {
      if (d.type == BBCodeType::URL) opens.push_back(d.startIDX);
      if (d.type == BBCodeType::URLEnd) closes.push_back(d.startIDX);
    }
    // Links are paired by order of appearance, so this needs equal counts. The link tags
    // themselves stay in the list, as the position checks count their lengths.
    if (opens.size() == closes.size()) {
      for (size_t k = 0; k < opens.size(); ++k) {
        std::erase_if(list, [&](const BBCodeData& d) {
          return d.startIDX > opens[k] && d.startIDX < closes[k];
        });
      }
    } else {
      engine::log::Warning("ArabicFixer: link tags do not pair up (" +
                           std::to_string(opens.size()) + " openings, " +
                           std::to_string(closes.size()) + " closings)");
    }
  }

  auto lineOf = [&](int32_t l) -> std::u16string& { return lines[static_cast<size_t>(l)]; };

  // Each edit below moves the unfixed tags of its line by exactly what was inserted and
  // removed before them, so later tags of the same line are still found where they are.
  // Where both ranges of a line move, the range after the tag moves first: its shift is never
  // negative, so no tag is moved twice.

  for (size_t idx = 0; idx < list.size(); ++idx) {
    {
      const BBCodeData& s = list[idx];
      // Opening types are odd and each closing type is the next number, which the computation of
      // closing below depends on. Links are left out here.
      const int32_t t = static_cast<int32_t>(s.type);
      if (s.fix || t % 2 == 0 || s.type == BBCodeType::URL) continue;
      if (s.lineIDX < 0 || s.lineIDX >= lineCount) continue;
    }
    const BBCodeType sType = list[idx].type;
    const BBCodeType closing = static_cast<BBCodeType>(static_cast<int32_t>(sType) + 1);
    auto qualifies = [&](const BBCodeData& d) {
      if (d.fix) return false;
      if (d.type == closing) return true;
      return sType == BBCodeType::Color && d.type == BBCodeType::Color;
    };

    // The partner: on the same line after the tag, else on a later line.
    std::optional<size_t> partner;
    {
      const BBCodeData& s = list[idx];
      // A partner on the same line wins over one on a later line, and it has to start after this
      // tag ends.
      for (size_t k = 0; k < list.size() && !partner; ++k) {
        const BBCodeData& d = list[k];
        if (k != idx && qualifies(d) && d.lineIDX == s.lineIDX &&
            d.startIDX >= s.startIDX + s.length()) {
          partner = k;
        }
      }
      for (size_t k = 0; k < list.size() && !partner; ++k) {
        const BBCodeData& d = list[k];
        if (k != idx && qualifies(d) && d.lineIDX > s.lineIDX) partner = k;
      }
    }
    if (partner && (list[*partner].lineIDX < 0 || list[*partner].lineIDX >= lineCount)) {
      partner.reset();
    }

    // A colour followed by another colour: the second one also closes the first, through a
    // copy of it put in front of it.
    if (partner && sType == BBCodeType::Color && list[*partner].type == BBCodeType::Color) {
      BBCodeData copy = list[*partner];
      copy.fix = false;
      const int32_t copyLen = copy.length();
      for (BBCodeData& d : list) {
        // The partner itself moves too, because the copy takes its old position.
        if (!d.fix && d.lineIDX == copy.lineIDX && d.startIDX >= copy.startIDX) {
          d.startIDX += copyLen;
        }
      }
      InsertAt(lineOf(copy.lineIDX), copy.startIDX, copy.bbCodeStr);
      const size_t at = *partner;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
      if (at <= idx) ++idx;
      // The copy now closes the first colour; the original, one place further on in the list,
      // stays unplaced and opens its own stretch later in the loop.
      partner = at;
    }

    // This reference is taken after the insert above, which may move the list's elements.
    BBCodeData& s = list[idx];
    // Marked first so that the shifts below leave this tag alone; its old values are copied for
    // the edits.
    s.fix = true;
    const int32_t sLine = s.lineIDX;
    const int32_t sPos = s.startIDX;
    const int32_t Ls = s.length();
    const std::u16string sText = s.bbCodeStr;
    const std::u16string E(GetBBCodeStr(closing));
    const int32_t LE = Len(E);

    if (!partner) {
      std::u16string& line = lineOf(sLine);
      const int32_t n = Len(line);
      // FixLine will reverse the line, so what stands at the end is drawn first. A tag before all
      // the text therefore goes to the end, and one after it goes to the front.
      if (sPos == 0) {
        SetBBCodeDataIDXOffset(list, sLine, 0, n, -Ls);
        EraseAt(line, sPos, Ls);
        line += sText;
      } else if (sPos == n - Ls) {
        SetBBCodeDataIDXOffset(list, sLine, 0, n, Ls);
        EraseAt(line, sPos, Ls);
        InsertAt(line, 0, sText);
      } else {
        // The tag splits the line: "ab[b]cd" becomes "[b]ab[/b]cd[b]", drawn as [b]dc[/b]ba[b], so
        // cd is enclosed and bold is left open for what follows. Later tags move by LE (-Ls + LE +
        // Ls), earlier ones by Ls.
        SetBBCodeDataIDXOffset(list, sLine, sPos + Ls, n, LE);
        SetBBCodeDataIDXOffset(list, sLine, 0, sPos, Ls);
        EraseAt(line, sPos, Ls);
        InsertAt(line, sPos, E);
        InsertAt(line, 0, sText);
        line += sText;
      }
      continue;
    }

    BBCodeData& e = list[*partner];
    e.fix = true;
    const int32_t eLine = e.lineIDX;
    const int32_t ePos = e.startIDX;
    const int32_t Le = e.length();
    const std::u16string eText = e.bbCodeStr;

    if (eLine == sLine) {
      std::u16string& line = lineOf(sLine);
      // Opening and closing tag trade places: "[b]ab[/b]" becomes "[/b]ab[b]", drawn as [b]ba[/b].
      // The tags between move by Le - Ls, here 1; those after don't move, as the line keeps its
      // length.
      SetBBCodeDataIDXOffset(list, sLine, sPos, ePos, Le - Ls);
      EraseAt(line, sPos, Ls);
      InsertAt(line, sPos, eText);
      EraseAt(line, ePos + Le - Ls, Le);
      InsertAt(line, ePos + Le - Ls, sText);
      continue;
    }

    {
      std::u16string& line = lineOf(sLine);
      const int32_t n = Len(line);
      // Only tags stand before it, so the whole line is its text: at the end it is drawn first and
      // stays open into the next line.
      if (CheckBBCodePositionIsStart(list, sLine, sPos + Ls)) {
        SetBBCodeDataIDXOffset(list, sLine, sPos + Ls, n, -Ls);
        EraseAt(line, sPos, Ls);
        line += sText;
      } else if (CheckBBCodePositionIsEnd(list, sLine, sPos, Ls, n)) {
        SetBBCodeDataIDXOffset(list, sLine, sPos + Ls, n, -Ls);
        EraseAt(line, sPos, Ls);
      } else if (eLine == sLine + 1) {
        SetBBCodeDataIDXOffset(list, sLine, sPos + Ls, n, LE - Ls);
        EraseAt(line, sPos, Ls);
        InsertAt(line, sPos, E);
        line += sText;
      } else {
        // Whole lines lie between the two tags, so the opening tag is put in front as well; drawn
        // last, it stays open for them.
        SetBBCodeDataIDXOffset(list, sLine, sPos + Ls, n, LE);
        SetBBCodeDataIDXOffset(list, sLine, 0, sPos, Ls);
        EraseAt(line, sPos, Ls);
        InsertAt(line, sPos, E);
        InsertAt(line, 0, sText);
        line += sText;
      }
    }
    {
      std::u16string& line = lineOf(eLine);
      const int32_t n = Len(line);
      if (ePos == 0) {
        // The closing tag comes before all the text: moved to the end, it is drawn first and ends
        // what earlier lines left open.
        SetBBCodeDataIDXOffset(list, eLine, 0, n, -Le);
        EraseAt(line, ePos, Le);
        line += eText;
      } else if (ePos + Le == n) {
        // The whole line belongs to the stretch, so it gets a pair of its own: "cd[/b]" becomes
        // "[/b]cd[b]".
        SetBBCodeDataIDXOffset(list, eLine, 0, n, Le);
        EraseAt(line, ePos, Le);
        line += sText;
        InsertAt(line, 0, eText);
      } else if (eLine == sLine + 1) {
        SetBBCodeDataIDXOffset(list, eLine, ePos + Le, n, Ls - Le);
        EraseAt(line, ePos, Le);
        InsertAt(line, ePos, sText);
        line += eText;
      } else {
        // For "cd[/b]ef" the result is "[/b]cd[b]ef[/b]", drawn as [/b]fe[b]dc[/b]: the first tag
        // ends what was carried in, then cd gets a pair. Earlier tags move by Le, later ones by
        // Ls.
        SetBBCodeDataIDXOffset(list, eLine, 0, ePos, Le);
        SetBBCodeDataIDXOffset(list, eLine, ePos + Le, n, Ls);
        EraseAt(line, ePos, Le);
        InsertAt(line, ePos, sText);
        line += eText;
        InsertAt(line, 0, eText);
      }
    }
  }
  return JoinLines(lines);
}

// --- Direction runs -------------------------------------------------------------------------

void ArabicFixerTool::GetNewBuffer(SentenceBuffer& sentence, bool isBBCode, bool isLeftToRight) {
  // An empty last buffer is used again instead of adding another, with its flags overwritten.
  if (sentence.sameDirectionList.empty() || !sentence.sameDirectionList.back().wordList.empty()) {
    sentence.sameDirectionList.emplace_back();
  }
  SameDirectionBuffer& b = sentence.sameDirectionList.back();
  b.isBBCode = isBBCode;
  b.isLeftToRight = isLeftToRight;
  b.containLetterOrNumber = false;
}

std::u16string ArabicFixerTool::FixLine2(std::u16string_view line, bool isChatting) {
  std::u16string shaped = ShapeLetters(line, !isChatting);

  SentenceBuffer sentence;
  sentence.sameDirectionList.emplace_back();  // right-to-left, empty
  // Neutral units wait here until the next letter or digit shows where they belong.
  std::u16string pending;
  auto current = [&]() -> SameDirectionBuffer& { return sentence.sameDirectionList.back(); };
  auto movePending = [&](SameDirectionBuffer& b) {
    b.wordList += pending;
    pending.clear();
  };
  for (size_t i = 0; i < shaped.size(); ++i) {
    const char16_t c = shaped[i];
    if (CheckIsArabicLetter(c)) {
      // Pending units between runs of different direction go to the right-to-left one: here that
      // is the new run, before a left-to-right letter it is the old one. Between two letters of
      // one direction they stay in that run.
      if (current().isLeftToRight) GetNewBuffer(sentence, false, false);
      movePending(current());
      current().wordList.push_back(c);
      current().containLetterOrNumber = true;
      continue;
    }
    const auto cat = base::GetUnicodeCategory(c);
    const bool letter = cat == base::UnicodeCategory::UppercaseLetter ||
                        cat == base::UnicodeCategory::LowercaseLetter ||
                        cat == base::UnicodeCategory::OtherLetter ||
                        cat == base::UnicodeCategory::NonSpacingMark;
    const bool number = cat == base::UnicodeCategory::DecimalDigitNumber ||
                        cat == base::UnicodeCategory::LetterNumber;
    if (!letter && !number) {
      BBCodeType type = BBCodeType::None;
      // Looked up in line, since ShapeLetters may have mirrored the brackets in shaped.
      const std::u16string tag =
          i < line.size() ? GetBBCode(line, static_cast<int32_t>(i), type) : std::u16string();
      if (tag.empty()) {
        pending.push_back(c);
        continue;
      }
      if (type == BBCodeType::SentenceEnd) {
        // The marker ends the current run and is itself not copied; pending units get a run of
        // their own before the next one starts.
        GetNewBuffer(sentence, false, false);
        movePending(current());
        GetNewBuffer(sentence, false, false);
      } else if (current().isLeftToRight) {
        const bool opening = static_cast<int32_t>(type) % 2 == 1;
        if (opening) {
          current().wordList.insert(0, tag);
        } else {
          current().wordList += tag;
        }
        GetNewBuffer(sentence, false, true);
      } else {
        // The tag gets a left-to-right run to itself, because a right-to-left run would be written
        // out reversed.
        GetNewBuffer(sentence, true, true);
        current().wordList = tag;
        GetNewBuffer(sentence, false, false);
      }
      i += tag.size() - 1;
      continue;
    }
    if (!current().isLeftToRight) {
      movePending(current());
      GetNewBuffer(sentence, false, true);
    } else {
      movePending(current());
    }
    current().wordList.push_back(c);
    current().containLetterOrNumber = true;
  }
  if (!pending.empty()) {
    GetNewBuffer(sentence, false, false);
    movePending(current());
  }

  // Right-to-left runs of punctuation or spaces alone don't count, so a purely Latin line is not
  // reordered.
  const bool anyRtl = std::any_of(
      sentence.sameDirectionList.begin(), sentence.sameDirectionList.end(),
      [](const SameDirectionBuffer& b) { return !b.isLeftToRight && b.containLetterOrNumber; });
  if (!anyRtl) {
    // Unshaped, but U+FFFF (the ligature placeholder's value) never reaches a label.
    std::u16string same(line);
    std::erase(same, kPlaceholder);
    return same;
  }

  std::u16string out;
  out.reserve(shaped.size());
  // The last run is written first: with A and B for Arabic letters, "AB xy" forms the runs "AB "
  // and "xy" and comes out as "xy BA".
  for (auto it = sentence.sameDirectionList.rbegin(); it != sentence.sameDirectionList.rend();
       ++it) {
    if (it->isLeftToRight) {
      out += it->wordList;
    } else {
      out.append(it->wordList.rbegin(), it->wordList.rend());
    }
  }
  // The ligature's placeholder and the slots of dropped "[#]" never reach a label.
  std::erase(out, kPlaceholder);
  return out;
}

}  // namespace text
