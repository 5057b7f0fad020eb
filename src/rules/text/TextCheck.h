// Checks of the texts a player types before they are sent: character rules, word filters and
// byte limits (UTF-8), with the reason told to the player when the caller asks; and the
// helpers that cut, count, mask and clean typed text.
//
//   if (!rules::GameUtils::CheckStringChattingMessage(message)) return;   // told why
//   send(GameUtils::GetFilteringText(GameUtils::GetRemovedEmojiText(message)));
//
// The word filters are the text-filter table's lists; the Part-named forms read them from the
// table store, the forms taking a cTextFilterTable use the given lists.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/groups/LanguageTable.h"
#include "tables/groups/TextFilterTable.h"

namespace widgets {
class UIInput;
}

namespace rules {

enum class UniCodeNameType : int32_t {
  Number,
  Space,
  HangulSyllables,
  Hiragana,
  Katakana,
  EnglishUpper,
  EnglishLower,
  Arabic,
  Chinese,
  Chinese2,
  Chinese3,
  Chinese4,
  Chinese5,
  Chinese6,
  Chinese7,
  Chinese8,
};

struct UniCodeInfo {
  UniCodeNameType uniCodeNameType{};
  std::string minRange;  // hexadecimal code points
  std::string maxRange;
  std::vector<std::string> numberList;
};

enum class TextRuleType : int32_t {
  GameSupportLanguage = 0,
  EnglishAndNumberAndSpace = 1,
  EnglishAndNumber = 2,
  SpecialCharacter = 3,
  Filter_Chat = 4,
  Filter_Name = 5,
  StringLength = 6,
  SpaceText = 7,
  SpaceTextRule = 8,
  English = 9,
  AllianceName = 10,
  NumText = 11,
  OnlySpace = 12,
};

// Emoticon and sticker reserved words of the emoticon table, for the message rule.
struct EmoticonWords {
  std::span<const std::string> emoticons;
  std::span<const std::string> stickers;
};

// The reserved words of the emoticon table, held for one check.
struct TableEmoticons {
  std::vector<std::string> emoticons, stickers;
  EmoticonWords Words() const { return {emoticons, stickers}; }
};

namespace GameUtils {

TableEmoticons EmoticonWordsOfTable();

const std::vector<UniCodeInfo>& unicodeList();

// Character rules; see TextRuleType for the sense of each result.
bool CheckString(TextRuleType _TextRuleType, std::string_view _Text, bool _OpenPopup);
bool CheckString(const nDataTables::cTextFilterTable& filters, TextRuleType _TextRuleType,
                 std::string_view _Text, bool _OpenPopup);
bool CheckString(std::string_view _Text, std::span<const UniCodeInfo> _UniCodeInfo);
bool CheckString(std::string_view _Text, std::span<const UniCodeNameType> _UniCodeNameTypes);
std::vector<std::string> GetMatchText(std::string_view _Text,
                                      std::span<const UniCodeNameType> types);

bool CheckGameSupportLanguage(std::string_view _Text, bool _OpenPopup);
bool CheckEnglishAndNumberAndSpace(std::string_view _Text);
bool CheckEnglishAndNumber(std::string_view _Text);
bool CheckSpecialCharacter(std::string_view _Text, bool _OpenPopup);
bool CheckSpaceText(std::string_view _Text, bool _OpenPopup);
bool CheckSpaceTextRule(std::string_view _Text, bool _OpenPopup);
bool CheckEnglish(std::string_view _Text);
bool CheckAllianceName(std::string_view _Text, bool _OpenPopup);
bool CheckNumText(std::string_view _Text, bool _OpenPopup);
bool CheckOnlyEmpty(std::string_view _Text, bool _OpenPopup);
// True when no filter word is found.
bool CheckFilter(const nDataTables::cTextFilterTable& filters, bool chatList,
                 std::string_view _Text, bool _OpenPopup);
bool CheckAllowFilter(const nDataTables::cTextFilterTable& filters, std::string_view text);

// Composite checks: true when the text may be sent. A missing text is std::nullopt.
bool CheckNameString(const nDataTables::cTextFilterTable& filters,
                     const std::optional<std::string>& _BeforeText,
                     const std::optional<std::string>& _Text, int _Min, int _Max, bool _OpenNoti,
                     std::string* _ReasonText = nullptr);
bool CheckMessageString(const nDataTables::cTextFilterTable& filters,
                        const std::optional<std::string>& _BeforeText,
                        const std::optional<std::string>& _Text, int _Min, int _Max,
                        int _LimitEmoticonCount, bool _Filtering, bool _OpenNoti,
                        const EmoticonWords& words = {});
bool CheckPossibleEmptyMessageString(const nDataTables::cTextFilterTable& filters,
                                     const std::optional<std::string>& _BeforeText,
                                     const std::optional<std::string>& _Text, int _Min, int _Max,
                                     bool _OpenNoti);
bool CheckNicknameString(std::string_view _Nickname, bool _OpenPopup);
bool CheckStringLength(int _Min, int _Max, std::string_view _Text, bool _OpenPopup);
bool CheckCorrectWordSpacing(const std::optional<std::string>& text, bool _OpenPopup);

// Per-field checks with the built-in limits; filters from the table store.
bool CheckStringLordNickname(const std::optional<std::string>& currentNickname,
                             const std::optional<std::string>& _Name);
// The same rule with the given word lists and no text at all, so a thread without the
// localization (a local server's) may ask it.
bool IsAllowedLordNickname(const nDataTables::cTextFilterTable& filters,
                           const std::optional<std::string>& currentNickname,
                           const std::optional<std::string>& _Name);
bool CheckStringSearchLordNickname(const std::optional<std::string>& _Name);
bool CheckStringTroopPresetName(const std::optional<std::string>& _BeforeName,
                                const std::optional<std::string>& _Name);
bool CheckStringAllianceName(const std::optional<std::string>& ownAllianceName,
                             const std::optional<std::string>& _Name);
bool CheckStringAllianceSearchName(const std::optional<std::string>& _BeforeName,
                                   const std::optional<std::string>& _Name);
bool CheckStringAllianceDeclare(const std::optional<std::string>& ownDeclare,
                                const std::optional<std::string>& _Declare);
bool CheckStringAllianceNoti(const std::optional<std::string>& ownNotice,
                             const std::optional<std::string>& _Noti);
bool CheckStringChattingMessage(const std::optional<std::string>& _Message, int limitEmoticonCount,
                                const EmoticonWords& words = {});
bool CheckStringQuillTalkMessage(const std::optional<std::string>& _Message,
                                 const EmoticonWords& words = {});
bool CheckStringBookmark(const std::optional<std::string>& _BeforeName,
                         const std::optional<std::string>& _Name);
bool CheckCoupon(std::string_view _Name);
// Longest gift code and typed account id the client sends, in UTF-8 bytes.
inline constexpr int kMaxCouponByteLen = 64;
inline constexpr int kMaxAccountIdByteLen = 64;
// Why a gift code is not sent (empty, or longer than kMaxCouponByteLen), or nothing when it goes.
// Any other character is the server's to judge: it travels escaped.
std::optional<std::string> CouponRefusal(std::string_view code);
// Why a typed account id is not signed in with (empty, longer than kMaxAccountIdByteLen, or
// holding a space or a control character), or nothing when it is.
std::optional<std::string> AccountIdRefusal(std::string_view id);
bool CheckStringAllianceGradeName(const std::optional<std::string>& _BeforeName,
                                  const std::optional<std::string>& _Name, bool _IsNoti);
bool CheckStringAllianceFlagName(const std::optional<std::string>& _Name);
bool CheckStringAllianceFortressName(const std::optional<std::string>& _BeforeName,
                                     const std::optional<std::string>& _Name,
                                     std::string& _ReasonText);
bool CheckStringAllianceAdmisstion(const std::optional<std::string>& _Name);
bool CheckStringAllianceVote(const std::optional<std::string>& _Message);
bool CheckEmperorMessage(const std::optional<std::string>& _BeforeName,
                         const std::optional<std::string>& _Message, bool _Noti);
bool CheckContinentName(const std::optional<std::string>& _BeforeName,
                        const std::optional<std::string>& _Name, bool _Noti);
bool CheckAllianceInitString(const nDataTables::cTextFilterTable& filters,
                             const std::optional<std::string>& _BeforeText,
                             const std::optional<std::string>& _Text, int _Min, int _Max,
                             bool _OpenNoti);
// The deletion word of the game language, else of SLT_US.
std::string GetDeleteMemberString(std::span<const nDataTables::cWithdrawal_InputWord> rows);
bool CheckDeleteMemberString(std::span<const nDataTables::cWithdrawal_InputWord> rows,
                             std::string_view str);

// Input and count helpers.
int GetByteCount(std::string_view text);
int GetStringCount(bool _IsEngOrNumber, int _ByteCount);
std::string GetByteCountText(int _Byte, int _MaxByte);
// The text cut to `_Max` UTF-8 bytes at a character boundary, line breaks removed.
std::string GetUIInputLimitText(std::string_view text, int _Max);
void SetUIInputLimitText(widgets::UIInput& _Input, int _Max);
std::string GetRemovedEmojiText(std::string_view _Text);
// What a sender is told about the emoji of a message: nothing when it has none, else the text
// that they are left out (`keptText` is what remains); `refused` when nothing would be left.
struct EmojiNotice {
  std::string text;
  bool refused = false;
};
EmojiNotice GetEmojiNotice(std::string_view original, std::string_view keptText);
std::string GetFilteringText(const nDataTables::cTextFilterTable& filters, std::string_view _Text);
std::string GetFilteringText(std::string_view _Text);

}  // namespace GameUtils
}  // namespace rules
