// Number, coordinate, weekday and language texts, and the label mark-up the client writes
// itself: colour tags and clickable links. Other players' texts are escaped before any link
// is added, so nothing they type can open a tag or a link.
//
//   label.text = rules::GameUtils::GetCoordinateLinkURLText(12, 30);   // a tile link
//   rules::GameUtils::SetURLText(chatMessage);                          // escaped, then linked
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"

namespace widgets {
class UILabel;
}

namespace rules::GameUtils {

// The colour of the links the client writes; the chat holder may change it at run time.
std::string& urlTextHexCode();

std::string GetNumberString(int32_t _value, bool _withComma);
std::string GetNumberString(int64_t _value, bool _withComma);
std::string GetNumberString(float _value, int _decimalPointUnit, bool _withComma);
std::string GetNumberString(double _value, int _decimalPointUnit, bool _withComma);
// "Ⅰ" to "Ⅹ"; the empty text outside 1 to 10.
std::string GetRomanNumString(int _Num);

bool IsInsideContinent(int64_t x, int64_t y);
std::string GetCoordinateText(int64_t x, int64_t y);
std::string GetCoordinateLinkURLText(int64_t x, int64_t y,
                                     std::optional<std::string> _HexColor = std::nullopt);
// Coordinates written as "x:y" in a text become tile links; a text that already holds a link
// is left as it is.
std::string SetCoordinateLinkURLText(std::string_view _Text);
// The label shows the tile link, or "no position" when both coordinates are negative.
void SetCoordinateLinkURLText(widgets::UILabel* _Label, int64_t x, int64_t y);
// The general link around `_Msg`; empty without parameters.
std::string GetURLText(std::span<const std::string> _List, std::string_view _Msg);

// A chat message's text, escaped and given the link its kind calls for. `Message` is any
// record with ChatMessageType, Msg, mailUUID, mailCategoryType, SendLordID and allianceName.
std::vector<std::string> ChatLinkParameters(nDataTables::ChattingMessageType type,
                                            std::string_view mailUUID,
                                            nDataTables::MailCategoryType category,
                                            std::string_view sendLordID,
                                            std::string_view allianceName, bool* userText);
std::string SetURLText(nDataTables::ChattingMessageType type, std::string_view msg,
                       std::string_view mailUUID, nDataTables::MailCategoryType category,
                       std::string_view sendLordID, std::string_view allianceName);
template <class Message>
void SetURLText(Message& _ClaMessage) {
  _ClaMessage.Msg =
      SetURLText(static_cast<nDataTables::ChattingMessageType>(_ClaMessage.ChatMessageType),
                 _ClaMessage.Msg, _ClaMessage.mailUUID,
                 static_cast<nDataTables::MailCategoryType>(_ClaMessage.mailCategoryType),
                 _ClaMessage.SendLordID, _ClaMessage.allianceName);
}

std::vector<std::string> ConvertTextToSeparateTagAndTextList(std::string_view _Text);
bool CheckTextTag(std::string_view _Text);
bool CheckTextInTag(std::span<const std::string> _SeparateTagAndTextList, size_t _CheckedTextIndex);
std::string RemoveBBCodeTag(std::string_view text);
std::string RemoveEnterString(std::string_view text);
bool CheckNullOrEmptyOrSpace(std::span<const std::optional<std::string>> _Texts);

// Wraps the text with the label's font, spacing and width into `height`; `final` is what fits.
bool LabelWrap(const widgets::UILabel& label, std::string_view text, std::string& final,
               int height);
// The pages of the text that each fit the label.
std::vector<std::string> SplitString(const widgets::UILabel& _Label, std::string_view _Text);

std::string GetLanguageString(nDataTables::SystemLanguageType _Type);
std::string GetLanguageString(uint16_t _LanguageIDX);
std::string GetLanguageString(std::string_view _Language);
std::string GetDateString(nDataTables::ContentScheduleDayType _contentScheduleDayType);

}  // namespace rules::GameUtils
