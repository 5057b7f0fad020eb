/*
 * Decides whether a typed text may be used, and trims or masks texts for display. Code-point tests
 * feed the single checks; CheckNameString and CheckMessageString run a fixed series of tests, stop
 * at the first failure and turn it into one localized text. The wrappers named after a purpose
 * bind these two to the loaded filter table and the byte limits of GameConst. Lengths are UTF-8
 * bytes, not characters. The meaning of a result differs: CheckSpaceText and CheckSpecialCharacter
 * return true when they find something, CheckFilter when it finds nothing.
 */
#include "rules/text/TextCheck.h"

#include <algorithm>

#include "base/Text.h"
#include "core/ApplicationData.h"
#include "core/GameConst.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "widgets/UIInput.h"

namespace rules::GameUtils {

namespace {

using core::GameConst;
using Filters = nDataTables::cTextFilterTable;
using Text = std::optional<std::string>;

// Both ends belong to the range.
struct Range {
  char32_t lo, hi;
};

// Reads hexadecimal digits without a prefix, "0041" as 65. std::stoul throws on an empty string,
// so callers test for that first.
char32_t Hex(const std::string& s) { return static_cast<char32_t>(std::stoul(s, nullptr, 16)); }

// The parsed ranges of each entry, in entry order.
const std::vector<std::vector<Range>>& Ranges() {
  // Built once on first use, as parsing the texts for each character would be slow. The 16 slots
  // are indexed by the enumeration's value, so a new member with a value of 16 or more needs a
  // larger vector.
  static const std::vector<std::vector<Range>> ranges = [] {
    std::vector<std::vector<Range>> out(16);
    for (const UniCodeInfo& info : unicodeList()) {
      auto& r = out[static_cast<size_t>(info.uniCodeNameType)];
      // An empty minRange marks an entry that has just single code points; each of those becomes a
      // range of length one, so InEntry needs one kind of test.
      if (!info.minRange.empty()) r.push_back({Hex(info.minRange), Hex(info.maxRange)});
      for (const std::string& n : info.numberList) r.push_back({Hex(n), Hex(n)});
    }
    return out;
  }();
  return ranges;
}

bool InEntry(char32_t cp, UniCodeNameType type) {
  for (const Range& r : Ranges()[static_cast<size_t>(type)])
    if (cp >= r.lo && cp <= r.hi) return true;
  return false;
}

// An empty list of types matches no character.
bool InClass(char32_t cp, std::span<const UniCodeNameType> types) {
  return std::any_of(types.begin(), types.end(), [&](UniCodeNameType t) { return InEntry(cp, t); });
}

// Stops at the first hit. An empty text has no code point and gives false.
template <class Pred>
bool AnyCodePoint(std::string_view text, Pred pred) {
  base::Utf8Decoder d(text);
  while (auto cp = d.Next())
    if (pred(*cp)) return true;
  return false;
}
// Built as "no code point fails", so an empty text gives true. Checks based on it, such as
// CheckNumText and CheckOnlyEmpty, therefore accept an empty text, and callers that mind must test
// for it themselves.
template <class Pred>
bool AllCodePoints(std::string_view text, Pred pred) {
  return !AnyCodePoint(text, [&](char32_t cp) { return !pred(cp); });
}

bool IsEnglish(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

// Splits the reserved words by group: stickers must stand alone in a message, the others are
// counted. Without the table both lists stay empty.
TableEmoticons EmoticonWordsOfTable() {
  TableEmoticons out;
  if (const auto table = datatables::EmoticonManagerTable())
    for (const auto& row : table->Emoticon_Attribute)
      (row.EmoticonGroupType == nDataTables::EmoticonGroupType::EGT_Stickercon ? out.stickers
                                                                               : out.emoticons)
          .push_back(row.ReseverdWord);
  return out;
}

namespace {

// The static pointer keeps the table alive for the reference handed out. It is fetched again on
// each call, so a newly loaded table takes effect at once; the reference is meant for the current
// check and should not be stored. The table has to be loaded before the first call.
const Filters& TableFilters() {
  static std::shared_ptr<nDataTables::cTextFilterTable> held;
  held = datatables::TextFilterTable();
  return *held;
}

// find reports an empty word at position 0 of any text, so without the first test one blank table
// row would match everything.
bool Contains(std::string_view text, std::string_view word) {
  return !word.empty() && text.find(word) != std::string_view::npos;
}

// Keeps empty pieces: " ab " gives "", "ab" and "", and two spaces in a row give an empty piece
// between them. Just the plain space separates; a tab stays inside its piece.
std::vector<std::string> SplitSpaces(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t pos = text.find(' ', start);
    out.emplace_back(
        text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
    if (pos == std::string_view::npos) break;
    start = pos + 1;
  }
  return out;
}

// An empty `from` would be found at each position without end. The search goes on behind the
// inserted text, so a replacement that contains `from` is not replaced again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
}

void Toast(bool on, const std::string& text) {
  if (on) ShowToast(text);
}
void Popup(bool on, const std::string& text) {
  if (on) ShowOKPopup(text);
}

}  // namespace

// The character classes as hexadecimal text; Ranges parses them and CheckGameSupportLanguage takes
// its letters from here. Space lists single code points because they do not lie next to each
// other. Chinese is spread over several entries, so a check for it has to name each block it
// wants.
const std::vector<UniCodeInfo>& unicodeList() {
  static const std::vector<UniCodeInfo> list = {
      {UniCodeNameType::Number, "0030", "0039", {}},
      {UniCodeNameType::Space,
       "",
       "",
       {"0020", "00A0", "2002", "2003", "2008", "FEEF", "0009", "3000"}},
      {UniCodeNameType::HangulSyllables, "AC00", "D7AF", {}},
      {UniCodeNameType::Hiragana, "3040", "309F", {}},
      {UniCodeNameType::Katakana, "30A0", "30FF", {}},
      {UniCodeNameType::EnglishUpper, "0041", "005A", {}},
      {UniCodeNameType::EnglishLower, "0061", "007A", {}},
      {UniCodeNameType::Arabic, "0600", "06FF", {}},
      {UniCodeNameType::Chinese, "4E00", "9FFF", {}},
      {UniCodeNameType::Chinese2, "3400", "4DBF", {}},
      {UniCodeNameType::Chinese3, "20000", "2A6DF", {}},
      {UniCodeNameType::Chinese4, "2A700", "2B73F", {}},
      {UniCodeNameType::Chinese5, "2B740", "2B81F", {}},
      {UniCodeNameType::Chinese6, "2B820", "2CEAF", {}},
      {UniCodeNameType::Chinese7, "F900", "FAFF", {}},
      {UniCodeNameType::Chinese8, "2F800", "2FA1F", {}},
  };
  return list;
}

// One matching code point is enough: "ab1" passes for Number. It does not say that the whole text
// belongs to the types.
bool CheckString(std::string_view text, std::span<const UniCodeNameType> types) {
  return AnyCodePoint(text, [&](char32_t cp) { return InClass(cp, types); });
}

// Just the type of each info counts; its range texts are ignored in favour of those in
// unicodeList.
bool CheckString(std::string_view text, std::span<const UniCodeInfo> infos) {
  std::vector<UniCodeNameType> types;
  for (const UniCodeInfo& i : infos) types.push_back(i.uniCodeNameType);
  return CheckString(text, types);
}

// Gives one string per matching code point, in text order and with repeats: "a1b21" for Number
// gives "1", "2", "1".
std::vector<std::string> GetMatchText(std::string_view text,
                                      std::span<const UniCodeNameType> types) {
  std::vector<std::string> out;
  base::Utf8Decoder d(text);
  while (auto cp = d.Next()) {
    if (!InClass(*cp, types)) continue;
    std::string s;
    base::AppendUtf8(s, *cp);
    out.push_back(std::move(s));
  }
  return out;
}

bool CheckGameSupportLanguage(std::string_view text, bool open) {
  // All entries but numbers and spaces count as letters, so an entry added to unicodeList becomes
  // a supported script here without further change.
  static const std::vector<UniCodeNameType> kLetters = [] {
    std::vector<UniCodeNameType> t;
    for (const auto& i : unicodeList())
      if (i.uniCodeNameType != UniCodeNameType::Number &&
          i.uniCodeNameType != UniCodeNameType::Space)
        t.push_back(i.uniCodeNameType);
    return t;
  }();
  // A single supported letter suffices: "123" fails, "123a" passes, and so does a letter beside
  // characters of no listed script.
  const bool ok = CheckString(text, kLetters);
  Popup(open && !ok, LocalText("String_UI_Chatting", 10005));
  return ok;
}

bool CheckEnglishAndNumberAndSpace(std::string_view text) {
  return AnyCodePoint(text, [](char32_t c) { return !IsEnglish(c) && !IsDigit(c) && c != ' '; });
}
bool CheckEnglishAndNumber(std::string_view text) {
  return AllCodePoints(text, [](char32_t c) { return IsEnglish(c) || IsDigit(c); });
}
bool CheckEnglish(std::string_view text) { return AllCodePoints(text, IsEnglish); }

// Works on UTF-16 units, so a code point above FFFF arrives as two surrogates. Those are in none
// of the accepted categories, and such a character counts as special, be it an emoji or a rare
// ideograph. A space counts as special too. NonSpacingMark is accepted for scripts that write
// vowels or accents as separate marks.
bool CheckSpecialCharacter(std::string_view text, bool open) {
  using base::UnicodeCategory;
  bool special = false;
  for (char16_t unit : base::ToUtf16(text)) {
    switch (base::GetUnicodeCategory(unit)) {
      case UnicodeCategory::OtherLetter:
      case UnicodeCategory::LowercaseLetter:
      case UnicodeCategory::UppercaseLetter:
      case UnicodeCategory::DecimalDigitNumber:
      case UnicodeCategory::NonSpacingMark:
        // Goes on with the next unit of the loop; the break below the switch is reached just after
        // a special one and ends the search.
        continue;
      default:
        special = true;
    }
    break;
  }
  if (open && special) Popup(true, LocalText("String_UI_Chatting", 10006));
  return special;
}

bool CheckSpaceText(std::string_view text, bool open) {
  const bool has =
      AnyCodePoint(text, [](char32_t c) { return InEntry(c, UniCodeNameType::Space); });
  if (open && has) Popup(true, LocalText("String_UI_Chatting", 10007));
  return has;
}

// The tests overwrite each other, so the last one that applies picks the message: " a  b " fails
// all three and reports 10010. Just the plain space is looked at, and comparing bytes is enough
// because that byte does not occur inside a longer UTF-8 character.
bool CheckSpaceTextRule(std::string_view text, bool open) {
  int key = 0;
  if (!text.empty() && text.front() == ' ') key = 10008;
  if (!text.empty() && text.back() == ' ') key = 10009;
  // Written as i + 1 < size because size - 1 would wrap around for an empty text.
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == ' ' && text[i + 1] == ' ') key = 10010;
  Popup(open && key != 0, key ? LocalText("String_UI_Chatting", key) : std::string());
  return key == 0;
}

bool CheckAllianceName(std::string_view text, bool open) {
  const bool ok =
      AllCodePoints(text, [](char32_t c) { return IsEnglish(c) || IsDigit(c) || c == ' '; });
  Popup(open && !ok, LocalText("String_UI_Alliance", 40047));
  return ok;
}

bool CheckNumText(std::string_view text, bool open) {
  const bool ok = AllCodePoints(text, IsDigit);
  Popup(open && !ok, LocalText("String_UI_Field", 10147));
  return ok;
}

// True for an empty text as well, and for any mix of the characters in the Space entry, such as a
// tab beside an ideographic space.
bool CheckOnlyEmpty(std::string_view text, bool open) {
  const bool only =
      AllCodePoints(text, [](char32_t c) { return InEntry(c, UniCodeNameType::Space); });
  Toast(open && only, LocalText("String_UI_Chatting", 10011));
  return only;
}

// The text must equal an entry as a whole and in the same case, so the result depends on whether
// the caller passes it lower-cased.
bool CheckAllowFilter(const Filters& filters, std::string_view text) {
  return std::any_of(filters.AllowableFilterList.begin(), filters.AllowableFilterList.end(),
                     [&](const auto& row) { return row.AllowablefilterList == text; });
}

// The text is lower-cased but the table words are not, so a table word with a capital letter
// cannot match. True means that nothing was found.
bool CheckFilter(const Filters& filters, bool chatList, std::string_view text, bool open) {
  const std::string lower = base::ToLower(text);
  bool found = false;
  if (chatList) {
    for (const auto& row : filters.ChatFilterList) {
      const std::string& w = row.ChatfilterList;
      // A cheap test on the whole text first: it is split just for words that occur in it at all.
      if (!Contains(lower, w)) continue;
      for (const std::string& chunk : SplitSpaces(lower)) {
        // A piece is excused when it is itself an allowed entry. With the word "bad" and the
        // allowed entry "badge", the text "badge" passes and "badges" is refused. A filter word
        // with a space inside lies in no single piece and so does not refuse a text.
        if (Contains(chunk, w) && !CheckAllowFilter(filters, chunk)) {
          found = true;
          break;
        }
      }
      if (found) break;
    }
  } else {
    // Names have no allow list: the word is refused anywhere in the name, also inside a longer
    // harmless word.
    found = std::any_of(filters.NameFilterList.begin(), filters.NameFilterList.end(),
                        [&](const auto& row) { return Contains(lower, row.NamefilterList); });
  }
  if (open && found) Popup(true, LocalText("String_UI_Chatting", 40036));
  return !found;
}

// The result is that of the chosen check, with its own meaning. True stands for "found" with
// SpecialCharacter and SpaceText, and for "nothing found" with the two filter rules, so a caller
// must know the rule before reading it.
bool CheckString(const Filters& filters, TextRuleType rule, std::string_view text, bool open) {
  switch (rule) {
    case TextRuleType::GameSupportLanguage:
      return CheckGameSupportLanguage(text, open);
    case TextRuleType::EnglishAndNumberAndSpace:
      return CheckEnglishAndNumberAndSpace(text);
    case TextRuleType::EnglishAndNumber:
      return CheckEnglishAndNumber(text);
    case TextRuleType::SpecialCharacter:
      return CheckSpecialCharacter(text, open);
    case TextRuleType::Filter_Chat:
      return CheckFilter(filters, true, text, open);
    case TextRuleType::Filter_Name:
      return CheckFilter(filters, false, text, open);
    case TextRuleType::StringLength:
      return false;
    case TextRuleType::SpaceText:
      return CheckSpaceText(text, open);
    case TextRuleType::SpaceTextRule:
      return CheckSpaceTextRule(text, open);
    case TextRuleType::English:
      return CheckEnglish(text);
    case TextRuleType::AllianceName:
      return CheckAllianceName(text, open);
    case TextRuleType::NumText:
      return CheckNumText(text, open);
    case TextRuleType::OnlySpace:
      return CheckOnlyEmpty(text, open);
  }
  return false;
}

bool CheckString(TextRuleType rule, std::string_view text, bool open) {
  return CheckString(TableFilters(), rule, text, open);
}

namespace {

// Which test of the name rule fails first; the texts stay with the caller that shows them.
enum class NameFault { None, Empty, Length, Space, Character, Filter, Unchanged };

// Shows nothing, so it serves both the checks with a message and the silent one. The order is part
// of the behaviour, as just the first fault is reported.
NameFault FirstNameFault(const Filters& filters, const Text& before, const Text& text, int min,
                         int max) {
  // Must come first: the tests below dereference the text.
  if (!text || text->empty()) return NameFault::Empty;
  // Both limits are allowed values. A Hangul syllable takes 3 bytes, so four of them use 12 of the
  // maximum.
  if (const int bytes = GetByteCount(*text); bytes < min || bytes > max) return NameFault::Length;
  // Before the character test, which would also reject a space and so hide the more exact message.
  if (CheckSpaceText(*text, false)) return NameFault::Space;
  if (CheckSpecialCharacter(*text, false)) return NameFault::Character;
  if (!CheckFilter(filters, false, *text, false)) return NameFault::Filter;
  // Last, so a current name that breaks another rule reports that rule instead. Without a previous
  // name this test is left out.
  if (before && *before == *text) return NameFault::Unchanged;
  return NameFault::None;
}

}  // namespace

// The message goes to `reason` even when `open` is false, which lets a caller show it in its own
// place. On success `reason` keeps its old content.
bool CheckNameString(const Filters& filters, const Text& before, const Text& text, int min, int max,
                     bool open, std::string* reason) {
  std::string message;
  switch (FirstNameFault(filters, before, text, min, max)) {
    case NameFault::None:
      return true;
    case NameFault::Empty:
      message = LocalText("String_UI_Chatting", 40059);
      break;
    case NameFault::Length:
      message = LocalText("String_UI_Alliance", 10119, min, max);
      break;
    case NameFault::Space:
      message = LocalText("String_UI_Chatting", 10007);
      break;
    case NameFault::Character:
      message = LocalText("String_UI_Chatting", 10006);
      break;
    case NameFault::Filter:
      message = LocalText("String_UI_Chatting", 40036);
      break;
    case NameFault::Unchanged:
      message = LocalText("String_UI_Alliance", 10210);
      break;
  }
  if (reason) *reason = message;
  Toast(open, message);
  return false;
}

// Tests in this order: empty, length, emoticon count, stickers, filter, only spaces, unchanged.
// The first failure is shown if `open` is set and ends the check.
bool CheckMessageString(const Filters& filters, const Text& before, const Text& text, int min,
                        int max, int limitEmoticonCount, bool filtering, bool open,
                        const EmoticonWords& words) {
  auto fail = [&](const std::string& message) {
    Toast(open, message);
    return false;
  };
  if (!text || text->empty()) return fail(LocalText("String_UI_Chatting", 40059));
  const int bytes = GetByteCount(*text);
  if (bytes < min || bytes > max) return fail(LocalText("String_UI_Alliance", 10119, min, max));
  int emoticons = 0;
  for (const std::string& w : words.emoticons) {
    // An empty word would be found at the same position again and again, and the loop below would
    // not end.
    if (w.empty()) continue;
    // Occurrences of one word do not overlap, and the counts of all words add up: "(a)(b)(a)" with
    // both words listed gives 3. Each occurrence counts, not each different emoticon.
    for (size_t pos = text->find(w); pos != std::string::npos; pos = text->find(w, pos + w.size()))
      ++emoticons;
  }
  if (emoticons > limitEmoticonCount) {
    // A limit of 0 has a text of its own without a number, as emoticons are then not allowed at
    // all.
    return fail(limitEmoticonCount == 0 ? LocalText("String_UI_Chatting", 14)
                                        : LocalText("String_UI_Chatting", 9, limitEmoticonCount));
  }
  for (const std::string& s : words.stickers) {
    // A sticker must be the whole message; its word with anything before or after it is refused.
    if (Contains(*text, s) && *text != s)
      return fail(LocalText("String_UI_Chatting", 12, limitEmoticonCount));
  }
  if (filtering && !CheckFilter(filters, true, *text, false))
    return fail(LocalText("String_UI_Chatting", 40036));
  if (CheckOnlyEmpty(*text, false)) return fail(LocalText("String_UI_Chatting", 10011));
  if (before && *before == *text) return fail(LocalText("String_UI_Alliance", 10210));
  return true;
}

// Like CheckMessageString, but for fields that may be cleared. No value passes untested, while an
// empty one passes just when there is an earlier text to remove; otherwise nothing would change,
// and the message says so.
bool CheckPossibleEmptyMessageString(const Filters& filters, const Text& before, const Text& text,
                                     int min, int max, bool open) {
  if (!text) return true;
  if (text->empty()) {
    if (before && !before->empty()) return true;
    Toast(open, LocalText("String_UI_Alliance", 10210));
    return false;
  }
  return CheckMessageString(filters, before, text, min, max, 0, true, open);
}

// Compares the first four bytes in exact case: "Lordly" is refused, "lord" is not. A shorter name
// is cut to its own length by substr and passes.
bool CheckNicknameString(std::string_view nickname, bool open) {
  if (nickname.substr(0, 4) != "Lord") return true;
  Toast(open, LocalText("String_UI_Chatting", 40036));
  return false;
}

bool CheckStringLength(int min, int max, std::string_view text, bool open) {
  const int bytes = GetByteCount(text);
  if (bytes >= min && bytes <= max) return true;
  Popup(open, LocalText("String_UI_Chatting", 10004, min, max));
  return false;
}

// The first fault picks the message here, so " a " reports 10149 for the leading space.
// CheckSpaceTextRule does it the other way round and lets the last one win.
bool CheckCorrectWordSpacing(const Text& text, bool open) {
  int key = 0;
  if (!text || text->empty())
    key = 10148;
  else if (text->front() == ' ')
    key = 10149;
  else if (text->back() == ' ')
    key = 10150;
  else if (text->find("  ") != std::string::npos)
    key = 10151;
  if (key == 0) return true;
  Popup(open, LocalText("String_UI_Alliance", key));
  return false;
}

bool CheckStringLordNickname(const Text& current, const Text& name) {
  return CheckNameString(TableFilters(), current, name, GameConst::MinUserNickNameByteLen,
                         GameConst::MaxUserNickNameByteLen, false) &&
         CheckNicknameString(*name, false);
}
// The same rules as CheckStringLordNickname, on filters given by the caller and without building
// any message text.
bool IsAllowedLordNickname(const Filters& filters, const Text& current, const Text& name) {
  return FirstNameFault(filters, current, name, GameConst::MinUserNickNameByteLen,
                        GameConst::MaxUserNickNameByteLen) == NameFault::None &&
         !name->starts_with("Lord");
}
// A search has no earlier name to compare with, so the test for an unchanged name is off; the
// player is told why the input fails.
bool CheckStringSearchLordNickname(const Text& name) {
  return CheckNameString(TableFilters(), std::nullopt, name, GameConst::MinUserNickNameByteLen,
                         GameConst::MaxUserNickNameByteLen, true);
}
// The first argument is not used, so saving a preset under its present name is accepted.
bool CheckStringTroopPresetName(const Text&, const Text& name) {
  return CheckNameString(TableFilters(), std::nullopt, name, 1,
                         GameConst::MaxTroopFreeSetNameByteLen, false);
}
bool CheckStringAllianceName(const Text& own, const Text& name) {
  return CheckNameString(TableFilters(), own, name, GameConst::MinAllianceFullNameByteLen,
                         GameConst::MaxAllianceFullNameByteLen, false);
}
// Differs from CheckStringAllianceName in showing the reason as a toast.
bool CheckStringAllianceSearchName(const Text& before, const Text& name) {
  return CheckNameString(TableFilters(), before, name, GameConst::MinAllianceFullNameByteLen,
                         GameConst::MaxAllianceFullNameByteLen, true);
}
bool CheckStringAllianceDeclare(const Text& own, const Text& declare) {
  return CheckPossibleEmptyMessageString(TableFilters(), own, declare, 1,
                                         GameConst::MaxAllianceDeclareByteLen, true);
}
bool CheckStringAllianceNoti(const Text& own, const Text& noti) {
  return CheckPossibleEmptyMessageString(TableFilters(), own, noti, 1,
                                         GameConst::MaxAllianceNoticeByteLen, true);
}
// Filtering is off: a word of the chat filter list does not refuse the message.
bool CheckStringChattingMessage(const Text& message, int limitEmoticonCount,
                                const EmoticonWords& words) {
  return CheckMessageString(TableFilters(), std::nullopt, message, 1,
                            GameConst::MaxChatMessageByteLen, limitEmoticonCount, false, true,
                            words);
}
// No emoticon is allowed here, but a message that is just one sticker word passes unless the word
// is also listed as an emoticon.
bool CheckStringQuillTalkMessage(const Text& message, const EmoticonWords& words) {
  return CheckMessageString(TableFilters(), std::nullopt, message, 1,
                            GameConst::MaxMailMessageByteLen, 0, false, true, words);
}
bool CheckStringBookmark(const Text& before, const Text& name) {
  return CheckMessageString(TableFilters(), before, name, 1, GameConst::MaxBookMarkNameByteLen, 0,
                            true, true);
}
bool CheckStringAllianceGradeName(const Text& before, const Text& name, bool noti) {
  return CheckNameString(TableFilters(), before, name, GameConst::MinAllianceFullNameByteLen,
                         GameConst::MaxAlliancePrivilegeLevelNameByteLen, noti);
}
bool CheckStringAllianceFlagName(const Text& name) {
  return CheckNameString(TableFilters(), std::nullopt, name,
                         GameConst::MinAllianceMarkMessageByteLen,
                         GameConst::MaxAllianceMarkMessageByteLen, true);
}
// Silent itself; the refusal text is handed back in `reason`.
bool CheckStringAllianceFortressName(const Text& before, const Text& name, std::string& reason) {
  return CheckNameString(TableFilters(), before, name, GameConst::MinAllianceFortressNameByteLen,
                         GameConst::MaxAllianceFortressNameByteLen, false, &reason);
}
bool CheckStringAllianceAdmisstion(const Text& name) {
  return CheckPossibleEmptyMessageString(TableFilters(), std::nullopt, name, 0,
                                         GameConst::MaxMailMessageByteLen, true);
}
bool CheckStringAllianceVote(const Text& message) {
  return CheckMessageString(TableFilters(), std::nullopt, message,
                            GameConst::MinAlliancePollMessageByteLen,
                            GameConst::MaxAlliancePollMessageByteLen, 0, true, true);
}
namespace {
// A line that no emoticon may enter: every reserved word of the table, stickers too, counts as
// an emoticon code.
TableEmoticons NoEmoticons() {
  TableEmoticons all = EmoticonWordsOfTable();
  // Stickers left in their own list would pass when they are the whole text. Counted as emoticons
  // under a limit of 0, they are refused there too.
  all.emoticons.insert(all.emoticons.end(), all.stickers.begin(), all.stickers.end());
  all.stickers.clear();
  return all;
}
}  // namespace

bool CheckEmperorMessage(const Text& before, const Text& message, bool noti) {
  // Kept in a local so that the words stay alive throughout the check.
  const TableEmoticons words = NoEmoticons();
  return CheckMessageString(TableFilters(), before, message, GameConst::MinEmperorWordByteLen,
                            GameConst::MaxEmperorWordByteLen, 0, true, noti, words.Words());
}
bool CheckContinentName(const Text& before, const Text& name, bool noti) {
  const TableEmoticons words = NoEmoticons();
  return CheckMessageString(TableFilters(), before, name, GameConst::MinContinentNameByteLen,
                            GameConst::MaxContinentNameByteLen, 0, true, noti, words.Words());
}

// One English letter somewhere is enough for the script test, so "A1" passes and "12" does not.
// The remaining tests follow the order of the name rule, with the name filter list and a toast for
// the first failure.
bool CheckAllianceInitString(const Filters& filters, const Text& before, const Text& text, int min,
                             int max, bool open) {
  static constexpr UniCodeNameType kEnglish[] = {UniCodeNameType::EnglishLower,
                                                 UniCodeNameType::EnglishUpper};
  std::string message;
  if (!text || text->empty())
    message = LocalText("String_UI_Chatting", 40059);
  else if (const int bytes = GetByteCount(*text); bytes < min || bytes > max)
    message = LocalText("String_UI_Alliance", 10119, min, max);
  else if (!CheckString(*text, kEnglish))
    message = LocalText("String_UI_Alliance", 10211);
  else if (!CheckFilter(filters, false, *text, false))
    message = LocalText("String_UI_Chatting", 40036);
  else if (before && *before == *text)
    message = LocalText("String_UI_Alliance", 10210);
  else
    return true;
  Toast(open, message);
  return false;
}

// The first row of the current language wins wherever it stands. Failing that, or while no
// language is set, the first SLT_US row is used, and without one the word is empty.
std::string GetDeleteMemberString(std::span<const nDataTables::cWithdrawal_InputWord> rows) {
  const auto language = core::ApplicationData::GameLanguageType();
  const nDataTables::cWithdrawal_InputWord* us = nullptr;
  for (const auto& row : rows) {
    if (language && row.SystemLanguageType == *language) return row.WithdrawalInputWord;
    if (!us && row.SystemLanguageType == nDataTables::SystemLanguageType::SLT_US) us = &row;
  }
  return us ? us->WithdrawalInputWord : std::string();
}

bool CheckDeleteMemberString(std::span<const nDataTables::cWithdrawal_InputWord> rows,
                             std::string_view str) {
  const std::string word = GetDeleteMemberString(rows);
  // Without any word in the table nothing may delete the account by accident.
  return !word.empty() && word == str;
}

// Gives the refusal text, or none when the code may be sent. A code of exactly kMaxCouponByteLen
// bytes is still accepted.
std::optional<std::string> CouponRefusal(std::string_view code) {
  if (code.empty()) return LocalText("String_UI_OptionSetting", 30013);
  if (code.size() > static_cast<std::size_t>(kMaxCouponByteLen))
    return LocalText("String_UI_OptionSetting", 30038, kMaxCouponByteLen);
  return std::nullopt;
}

std::optional<std::string> AccountIdRefusal(std::string_view id) {
  if (id.empty()) return LocalText("String_UI_Login", 30);
  const bool plain = std::none_of(id.begin(), id.end(), [](char c) {
    // char may be signed, and a byte of a non-ASCII letter would then be negative and fall under
    // 0x20. As unsigned, such bytes pass, while spaces, control characters and DEL are refused.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
  if (id.size() > static_cast<std::size_t>(kMaxAccountIdByteLen) || !plain)
    return LocalText("String_UI_Login", 31, kMaxAccountIdByteLen);
  return std::nullopt;
}

bool CheckCoupon(std::string_view name) {
  const auto refused = CouponRefusal(name);
  if (refused) ShowToast(*refused);
  return !refused;
}

int GetByteCount(std::string_view text) { return static_cast<int>(text.size()); }

// Estimates characters from bytes at three bytes each: 12 bytes give 4, and 2 bytes give 1 rather
// than 0. The upper bound is at least 1 because std::clamp needs its limits in order, even for a
// byte count of 0.
int GetStringCount(bool isEngOrNumber, int byteCount) {
  if (isEngOrNumber) return byteCount;
  return std::clamp(byteCount / 3, 1, std::max(byteCount, 1));
}

std::string GetByteCountText(int bytes, int maxBytes) {
  return LocalText("String_UI_Common", 0, bytes, maxBytes);
}

// Line feeds are removed in both cases and do not use up the limit once the text has to be cut. A
// negative maximum is treated as 0.
std::string GetUIInputLimitText(std::string_view text, int max) {
  std::string flat;
  flat.reserve(text.size());
  for (char c : text)
    if (c != '\n') flat += c;
  if (text.size() <= static_cast<size_t>(std::max(max, 0))) return flat;
  // Cut at the last character boundary within the limit: a cut inside a character would
  // leave a replacement character behind.
  size_t cut = std::min(flat.size(), static_cast<size_t>(std::max(max, 0)));
  // Bytes of the form 10xxxxxx continue a character. With two 3-byte characters and a limit of 4,
  // byte 4 is such a byte and byte 3 starts the second character, so the cut moves to 3 and one
  // character remains.
  while (cut > 0 && cut < flat.size() && (static_cast<unsigned char>(flat[cut]) & 0xC0) == 0x80)
    --cut;
  flat.resize(cut);
  return flat;
}

void SetUIInputLimitText(widgets::UIInput& input, int max) {
  const std::string& value = input.Value();
  // A value that already fits and has no line feed is left alone, so SetValue runs just when the
  // text may change.
  if (value.size() <= static_cast<size_t>(std::max(max, 0)) &&
      value.find('\n') == std::string::npos)
    return;
  input.SetValue(GetUIInputLimitText(value, max));
}

std::string GetRemovedEmojiText(std::string_view text) {
  std::u16string units = base::ToUtf16(text);
  // Drops both halves of each code point above FFFF, which takes out most emoji and also rare
  // ideographs. Symbols below that limit stay if their code is assigned.
  std::erase_if(units, [](char16_t u) { return base::IsSurrogate(u); });
  std::erase_if(units, [](char16_t u) {
    return base::GetUnicodeCategory(u) == base::UnicodeCategory::OtherNotAssigned;
  });
  return base::ToUtf8(units);
}

// Equal texts give the default notice, as nothing was removed. Otherwise the text depends on
// whether anything but blanks is left: 40106 if not, 40107 if so.
EmojiNotice GetEmojiNotice(std::string_view original, std::string_view keptText) {
  if (original == keptText) return {};
  const bool empty = keptText.find_first_not_of(" \t\r\n") == std::string_view::npos;
  return {LocalText("String_UI_Chatting", empty ? 40106 : 40107), empty};
}

// Masks words instead of refusing the text. The added spaces give the first and last piece a space
// on both sides like the others, so whole pieces can be found by their surroundings; they are cut
// off again at the end.
std::string GetFilteringText(const Filters& filters, std::string_view text) {
  std::string work = " " + std::string(text) + " ";
  // Lower-cased once, and again only after a word was masked.
  std::string lowerWork = base::ToLower(work);
  for (const auto& row : filters.ChatFilterList) {
    const std::string& w = row.ChatfilterList;
    if (!Contains(lowerWork, w)) continue;
    // One star per UTF-16 unit, so a word of two Hangul syllables gets two stars and not six for
    // its bytes.
    const std::string stars(base::Utf16Length(w), '*');
    // The pieces are copies, so `work` can change inside the loop.
    for (const std::string& chunk : SplitSpaces(work)) {
      std::string lowered = base::ToLower(chunk);
      if (!Contains(lowered, w) || CheckAllowFilter(filters, chunk)) continue;
      ReplaceAll(lowered, w, stars);
      // The spaces keep an equal run of letters inside another piece untouched. In " bad bad " the
      // two pieces share a space, so the first pass masks one and the pass for the second piece
      // masks the other. A masked piece comes back in lower case: "BADge" becomes "***ge".
      ReplaceAll(work, " " + chunk + " ", " " + lowered + " ");
    }
    lowerWork = base::ToLower(work);
  }
  return work.substr(1, work.size() - 2);
}

std::string GetFilteringText(std::string_view text) {
  return GetFilteringText(TableFilters(), text);
}

}  // namespace rules::GameUtils
