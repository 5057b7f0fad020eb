/*
 * Checks the rules for names, messages and search words: character classes, byte limits, filter
 * words, reserved emoticon words, spaces, cutting and masking. The fixture supplies a small filter
 * sheet and registers a notice sink that records what would be shown, so a test sees both the
 * verdict and its message. The combined checks run their steps in a fixed order, and inputs are
 * chosen to pass the earlier steps and fail at one known step. Texts are UTF-8 and the length
 * limits count bytes, so one Hangul syllable takes three.
 */
#include "rules/text/TextCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Services.h"
#include "rules/text/Notices.h"
#include "support/CoreServices.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "tables/groups/TextFilterTable.h"

namespace {

using rules::TextRuleType;
namespace G = rules::GameUtils;

// Keeps popups and toasts apart because the checks use both: the space rule opens a popup, the
// name and message checks a toast. Nothing is cleared automatically, so a test with several cases
// clears the lists itself.
class RecordingNotices : public rules::NoticeSink {
 public:
  std::vector<std::string> popups, toasts;
  void OpenOKPopup(const std::string& t) override { popups.push_back(t); }
  void OpenNotifyPopup(const std::string& t) override { toasts.push_back(t); }
};

class TextCheckTest : public ::testing::Test {
 protected:
  test::ScopedCoreServices services;
  RecordingNotices notices;
  rules::NoticeSink* previous = nullptr;
  nDataTables::cTextFilterTable filters;
  void SetUp() override {
    // Set returns the sink registered before. TearDown puts it back, so no pointer to this
    // fixture's sink stays behind once the fixture is destroyed.
    previous = core::services::Set<rules::NoticeSink>(&notices);
    // The only text supplied; expected messages with other keys therefore read as "sheet:number".
    services.localization.texts[{"String_UI_Alliance", 10119}] = "bytes {0}-{1}";
    // Chat and names have separate word lists. "badge" is allowed although it contains the filter
    // word "bad", which lets the tests tell the two lists' effects apart.
    filters.ChatFilterList = {{"bad"}};
    filters.NameFilterList = {{"gm"}};
    filters.AllowableFilterList = {{"badge"}};
  }
  void TearDown() override { core::services::Set<rules::NoticeSink>(previous); }
};

TEST_F(TextCheckTest, CharacterRules) {
  const std::string hangul = "\xEA\xB0\x80";     // U+AC00
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
  const std::string ext = "\xF0\xA0\x80\x80";    // U+20000, Chinese3
  const std::string nbsp = "\xC2\xA0";           // U+00A0, in Space
  // The combining mark is a code point of its own and must not count as a special character.
  const std::string accent = "e\xCC\x81";        // e + combining acute (non-spacing mark)
  // The expected value is the raw result, and its sense changes with the rule.
  // EnglishAndNumberAndSpace gives true for "ab_" because a foreign character was found, while
  // EnglishAndNumber gives false for "ab 1" because the space breaks the rule. The filter rules
  // give false on a hit. Callers must not read true as "valid" throughout.
  struct Case {
    TextRuleType rule;
    std::string text;
    bool expected;
  } cases[] = {
      {TextRuleType::GameSupportLanguage, "123 ", false},
      {TextRuleType::GameSupportLanguage, "1a", true},
      {TextRuleType::GameSupportLanguage, ext, true},  // outside the basic plane, matched whole
      {TextRuleType::EnglishAndNumberAndSpace, "ab 12", false},
      {TextRuleType::EnglishAndNumberAndSpace, "ab_", true},
      {TextRuleType::EnglishAndNumber, "", true},
      {TextRuleType::EnglishAndNumber, "ab 1", false},
      {TextRuleType::SpecialCharacter, "ab|c", true},
      {TextRuleType::SpecialCharacter, "a" + emoji, true},  // surrogate units
      {TextRuleType::SpecialCharacter, hangul + "A1" + accent, false},
      {TextRuleType::SpecialCharacter, "a b", true},
      {TextRuleType::SpaceText, "a" + nbsp + "b", true},
      {TextRuleType::SpaceText, "ab", false},
      {TextRuleType::SpaceTextRule, " ab", false},
      {TextRuleType::SpaceTextRule, "a  b", false},
      {TextRuleType::SpaceTextRule, "a b", true},
      {TextRuleType::English, "Ab1", false},
      {TextRuleType::AllianceName, "Ab 1", true},
      {TextRuleType::AllianceName, "Ab-1", false},
      {TextRuleType::NumText, "0123", true},
      {TextRuleType::NumText, "12a", false},
      {TextRuleType::OnlySpace, " \t" + nbsp, true},
      {TextRuleType::OnlySpace, " a", false},
      {TextRuleType::StringLength, "abc", false},
      {TextRuleType::Filter_Chat, "so Bad day", false},
      {TextRuleType::Filter_Chat, "nice badge", true},  // the allowed word holds the filter word
      {TextRuleType::Filter_Name, "xGMx", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(G::CheckString(filters, c.rule, c.text, false), c.expected)
        << static_cast<int>(c.rule) << " '" << c.text << "'";
  // The last argument above was false, so even the failing cases must leave no popup.
  EXPECT_TRUE(notices.popups.empty());
}

TEST_F(TextCheckTest, NameRuleReportsTheFirstFailingStep) {
  // An absent text differs from an empty one, hence the optionals. The name held before matters
  // only in the "Alice" row, where an unchanged name is refused.
  struct Case {
    std::optional<std::string> before, text;
    const char* reason;  // nullptr: passes
  } cases[] = {
      {std::nullopt, std::nullopt, "String_UI_Chatting:40059"},
      {std::nullopt, "ab", "bytes 3-18"},
      {std::nullopt, "\xEA\xB0\x80\xEA\xB0\x81\xEA\xB0\x82", nullptr},  // three syllables, 9 bytes
      {std::nullopt, "ab c", "String_UI_Chatting:10007"},
      {std::nullopt, "ab|c", "String_UI_Chatting:10006"},
      {std::nullopt, "megma", "String_UI_Chatting:40036"},
      {"Alice", "Alice", "String_UI_Alliance:10210"},
      {std::nullopt, "LordKing", nullptr},  // the name rule lets it through
  };
  for (const Case& c : cases) {
    // Starts as a marker, so a failure that does not write its reason is noticed. "ab c", "ab|c"
    // and "megma" all fit 3 to 18 bytes, so a later step than length must refuse them; "megma"
    // holds the filter word "gm" inside it.
    std::string reason = "-";
    const bool ok = G::CheckNameString(filters, c.before, c.text, 3, 18, false, &reason);
    EXPECT_EQ(ok, c.reason == nullptr) << c.text.value_or("<none>");
    if (c.reason) {
      EXPECT_EQ(reason, c.reason) << c.text.value_or("<none>");
    }
  }
  // The nickname rule refuses what the name rule above let through, so a lord's name has to pass
  // both.
  EXPECT_FALSE(G::CheckNicknameString("LordKing", false));
  EXPECT_TRUE(notices.toasts.empty());
  // The same short name with notifying switched on now raises the toast; asking for the reason
  // alone did not.
  G::CheckNameString(filters, std::nullopt, std::string("ab"), 3, 18, true);
  EXPECT_EQ(notices.toasts, std::vector<std::string>{"bytes 3-18"});
}

TEST_F(TextCheckTest, LordNicknameRuleWithoutTextsAgreesWithTheNotifyingForm) {
  // The bounds are tried at both ends: one 3-byte letter and 18 letters pass, "ab" and 19 letters
  // fail. "Lord1" is refused and "lord1" allowed, so the reserved word is matched by case, unlike
  // the filter words.
  const struct {
    const char* name;
    bool allowed;
  } cases[] = {
      {"ab", false},
      {"\xEA\xB0\x80", true},  // one 3-byte letter
      {"abc", true},
      {"Lord1", false},
      {"lord1", true},
      {"ab_c", false},
      {"ab c", false},
      {"Aldwin", false},  // the name held now
      {"megma", false},
      {"abcdefghijklmnopqr", true},
      {"abcdefghijklmnopqrs", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(G::IsAllowedLordNickname(filters, std::string("Aldwin"), std::string(c.name)),
              c.allowed)
        << c.name;
    // The limits 3 and 18 are written out here, while IsAllowedLordNickname takes none; if one
    // side changes, the two verdicts part and this loop fails.
    const bool notifying =
        G::CheckNameString(filters, std::string("Aldwin"), std::string(c.name), 3, 18, false) &&
        G::CheckNicknameString(c.name, false);
    EXPECT_EQ(notifying, c.allowed) << c.name;
  }
  EXPECT_TRUE(notices.toasts.empty());
  EXPECT_TRUE(notices.popups.empty());
}

TEST_F(TextCheckTest, AllianceSearchNameComparesTheGivenOldNameAndNotifies) {
  EXPECT_TRUE(G::CheckStringAllianceSearchName(std::nullopt, std::string("Knights")));
  // An unchanged name is refused just as a short one is. This check has no notify flag, so each of
  // the two refusals adds a toast.
  EXPECT_FALSE(G::CheckStringAllianceSearchName(std::string("Knights"), std::string("Knights")));
  EXPECT_FALSE(G::CheckStringAllianceSearchName(std::nullopt, std::string("ab")));
  EXPECT_EQ(notices.toasts.size(), 2u);  // the search tells the player why
}

TEST_F(TextCheckTest, MessageRules) {
  const std::vector<std::string> emoticons = {"(smile)"};
  const rules::EmoticonWords words{emoticons, {}};
  // Clears the toasts on entry, so at(0) is the first toast of the current call. The limits are 1
  // to 210 bytes.
  auto msg = [&](std::optional<std::string> text,
                 std::optional<std::string> before = std::nullopt) {
    notices.toasts.clear();
    return G::CheckMessageString(filters, before, text, 1, 210, 0, true, true, words);
  };
  // One byte over the limit. The two spaces that follow fit the length and are refused for holding
  // nothing else.
  EXPECT_FALSE(msg(std::string(211, 'a')));
  EXPECT_EQ(notices.toasts.at(0), "bytes 1-210");
  EXPECT_FALSE(msg("  "));
  EXPECT_EQ(notices.toasts.at(0), "String_UI_Chatting:10011");
  // The reserved word is found inside a longer text, not only when it is the whole message.
  EXPECT_FALSE(msg("hi (smile)"));
  EXPECT_EQ(notices.toasts.at(0), "String_UI_Chatting:14");
  EXPECT_FALSE(msg("so bad"));
  EXPECT_FALSE(msg("Home", "Home"));  // renaming a bookmark to its name
  EXPECT_TRUE(msg("hello"));
  // Spaces: leading, trailing, doubled; the last failing rule is the one shown.
  struct Case {
    const char* text;
    const char* toast;
  } spaces[] = {{" a", "String_UI_Chatting:10008"},
                {"a ", "String_UI_Chatting:10009"},
                {" a  b ", "String_UI_Chatting:10010"},
                {"a b", nullptr}};
  // " a  b " breaks all three space rules, yet exactly one popup is expected, that of the doubled
  // space.
  for (const Case& c : spaces) {
    notices.popups.clear();
    EXPECT_EQ(G::CheckSpaceTextRule(c.text, true), c.toast == nullptr) << c.text;
    if (c.toast)
      EXPECT_EQ(notices.popups, std::vector<std::string>{c.toast}) << c.text;
    else
      EXPECT_TRUE(notices.popups.empty());
  }
  // A declaration may be cleared unless it was empty already.
  EXPECT_TRUE(G::CheckPossibleEmptyMessageString(filters, "old", "", 1, 300, false));
  // Empty to empty is refused although empty is otherwise accepted here despite the minimum of 1.
  // An absent new text counts differently from an empty one and passes.
  EXPECT_FALSE(G::CheckPossibleEmptyMessageString(filters, "", "", 1, 300, false));
  EXPECT_TRUE(G::CheckPossibleEmptyMessageString(filters, "", std::nullopt, 1, 300, false));
}

TEST_F(TextCheckTest, CuttingCountingMaskingAndCleaning) {
  const std::string four = "\xEA\xB0\x80\xEA\xB0\x81\xEA\xB0\x82\xEA\xB0\x83";
  // Four syllables take 12 bytes. Three fit in 10, so the cut falls at 9 and the fourth is dropped
  // whole instead of being split.
  EXPECT_EQ(G::GetUIInputLimitText(four, 10), four.substr(0, 9));
  // The emoji takes four bytes and would end at byte 6, past the limit of 5.
  EXPECT_EQ(G::GetUIInputLimitText("ab\xF0\x9F\x98\x80", 5),
            "ab");  // never a replacement character
  // The line break is removed even though the text is within the limit.
  EXPECT_EQ(G::GetUIInputLimitText("a\nb", 10), "ab");
  EXPECT_EQ(G::GetUIInputLimitText("abcdef", 3), "abc");
  // With false, bytes are turned into a count of 3-byte letters, with a floor of 1: 18 gives 6,
  // while 2 and 0 both give 1. With true the number is returned as it is.
  EXPECT_EQ(G::GetStringCount(false, 2), 1);
  EXPECT_EQ(G::GetStringCount(false, 18), 6);
  EXPECT_EQ(G::GetStringCount(false, 0), 1);
  EXPECT_EQ(G::GetStringCount(true, 7), 7);

  // One asterisk replaces each letter, so the length stays the same; matching ignores case. An
  // allowed word such as "badge" is left unmasked while "badbad" beside it is masked twice.
  EXPECT_EQ(G::GetFilteringText(filters, "so Bad day"), "so *** day");
  EXPECT_EQ(G::GetFilteringText(filters, "badbad badge"), "****** badge");
  EXPECT_EQ(G::GetFilteringText(filters, "fine"), "fine");

  EXPECT_EQ(G::GetRemovedEmojiText("a\xF0\x9F\x98\x80z"), "az");

  // An empty word in a damaged sheet matches nothing rather than everything.
  filters.ChatFilterList.push_back({""});
  filters.NameFilterList.push_back({""});
  EXPECT_TRUE(G::CheckFilter(filters, true, "hello", false));
  EXPECT_TRUE(G::CheckFilter(filters, false, "hello", false));
  EXPECT_EQ(G::GetFilteringText(filters, "hello"), "hello");
}

}  // namespace

namespace {

TEST_F(TextCheckTest, AllianceInitialsAndTheDeletionWord) {
  // Both limits are 3, so the text must be exactly three bytes. "123" fits but is refused, while
  // "AB1" passes: digits are accepted beside letters, not alone.
  EXPECT_FALSE(G::CheckAllianceInitString(filters, std::nullopt, std::string("123"), 3, 3, true));
  EXPECT_EQ(notices.toasts.back(), "String_UI_Alliance:10211");
  EXPECT_TRUE(
      G::CheckAllianceInitString(filters, std::string("ABC"), std::string("AB1"), 3, 3, false));

  std::vector<nDataTables::cWithdrawal_InputWord> rows(2);
  rows[0].SystemLanguageType = nDataTables::SystemLanguageType::SLT_US;
  rows[0].WithdrawalInputWord = "DELETE";
  rows[1].SystemLanguageType = nDataTables::SystemLanguageType::SLT_FR;
  rows[1].WithdrawalInputWord = "SUPPRIMER";
  EXPECT_TRUE(G::CheckDeleteMemberString(rows, "DELETE"));  // no game language: the SLT_US word
  // The word must match in case as well.
  EXPECT_FALSE(G::CheckDeleteMemberString(rows, "delete"));
  // Without rows even an empty input is refused, so an absent word is not taken as equal to an
  // empty one.
  EXPECT_FALSE(G::CheckDeleteMemberString({}, ""));  // no word in the table: never
}

// The continent name and the emperor's message: the first failed check speaks, in order, and
// any reserved word of the emoticon table (a sticker's too) is refused.
TEST_F(TextCheckTest, ContinentNameAndEmperorMessageChecksInOrder) {
  // These two checks take no sheet as an argument and read the store instead, so a copy of the
  // fixture's filters is installed.
  auto table = std::make_shared<nDataTables::cTextFilterTable>(filters);
  datatables::Install(table);
  auto emoticons = std::make_shared<nDataTables::cEmoticonManagerTable>();
  nDataTables::cEmoticon_Attribute smile, sticker;
  smile.ReseverdWord = "(smile)";
  sticker.ReseverdWord = "(cat)";
  sticker.EmoticonGroupType = nDataTables::EmoticonGroupType::EGT_Stickercon;
  emoticons->Emoticon_Attribute = {smile, sticker};
  datatables::Install(emoticons);
  // The limits are 9 to 30 bytes, tried with 8, 9, 30 and 31. The ten spaces and the unchanged
  // "Old Continent" fit the length, so they reach the later checks.
  struct Case {
    std::string name;
    const char* toast;  // nullptr: valid
  } cases[] = {
      {"", "String_UI_Chatting:40059"},
      {"Eightbyt", "bytes 9-30"},
      {"Ninebytes", nullptr},
      {std::string(30, 'n'), nullptr},
      {std::string(31, 'n'), "bytes 9-30"},
      {"North (smile)", "String_UI_Chatting:14"},
      {"North (cat)", "String_UI_Chatting:14"},
      {"North bad land", "String_UI_Chatting:40036"},
      {"          ", "String_UI_Chatting:10011"},
      {"Old Continent", "String_UI_Alliance:10210"},
  };
  for (const Case& c : cases) {
    notices.toasts.clear();
    EXPECT_EQ(G::CheckContinentName(std::string("Old Continent"), c.name, true), !c.toast)
        << c.name;
    // Comparing the whole list also proves that checking stops at the first failure: a second
    // toast would break the match.
    if (c.toast) EXPECT_EQ(notices.toasts, std::vector<std::string>{c.toast}) << c.name;
  }
  notices.toasts.clear();
  EXPECT_FALSE(G::CheckContinentName(std::nullopt, "Eightbyt", false));
  EXPECT_TRUE(notices.toasts.empty());  // without notice, silent
  // Two bytes are refused and three pass, and 51 is over the upper limit. "Hail (smile)" fits, so
  // its reserved word is what refuses it.
  EXPECT_FALSE(G::CheckEmperorMessage(std::nullopt, "ab", false));
  EXPECT_TRUE(G::CheckEmperorMessage(std::nullopt, "abc", false));
  EXPECT_FALSE(G::CheckEmperorMessage(std::nullopt, std::string(51, 'w'), false));
  EXPECT_FALSE(G::CheckEmperorMessage(std::nullopt, "Hail (smile)", false));
  // The fixture's TearDown restores only the notice sink, so empty tables are installed here to
  // keep these rows from reaching later tests.
  datatables::Install(std::make_shared<nDataTables::cEmoticonManagerTable>());
  datatables::Install(std::make_shared<nDataTables::cTextFilterTable>());
}

}  // namespace
