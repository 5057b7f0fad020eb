/*
 * Turns numbers, map coordinates, days and chat lines into display strings, and builds, splits and
 * strips the bracket markup that labels use for links. Chat lines enter at SetURLText, which asks
 * ChatLinkParameters what the message type needs: player text is escaped and its coordinates
 * become links, while other types are wrapped whole or returned as they are. The coordinate
 * functions share one bounds test and one link format, so a pair outside the continent stays plain
 * text. The link colour is process-wide state, read each time a link is built.
 */
#include "rules/text/TextFormat.h"

#include <regex>

#include "base/Format.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "rules/text/LocalText.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"

namespace rules::GameUtils {

using nDataTables::ChattingMessageType;

namespace {

// Must match the tail of the format in CoordinateLink, because SetCoordinateLinkURLText uses its
// length to find where the visible text ends.
constexpr std::string_view kLinkEnd = "[/u][-][/url]";

// Builds the pattern for one argument: 2 decimals with comma give "{0:#,0.##}". A negative count
// is treated as 0.
std::string DecimalFormat(int decimals, bool withComma) {
  std::string f = withComma ? "#,0." : "0.";
  f.append(static_cast<size_t>(std::max(decimals, 0)), '#');
  return "{0:" + f + "}";
}

std::string CoordinateLink(int64_t x, int64_t y, std::string_view color, std::string_view visible) {
  return base::Format("[url={0},{1}:{2}][{3}][u]{4}[/u][-][/url]",
                      base::EnumName(ChattingMessageType::CMT_TileCoordinateLink), x, y, color,
                      visible);
}

}  // namespace

// Returned by reference, so a caller can assign a new colour. Strings already built keep the old
// one, since the code is copied into their markup.
std::string& urlTextHexCode() {
  static std::string code = "95E91BFF";
  return code;
}

std::string GetNumberString(int32_t v, bool withComma) {
  // The int64_t braces select the 64-bit overload; passing v as it is would call this function
  // again without end.
  return GetNumberString(int64_t{v}, withComma);
}
std::string GetNumberString(int64_t v, bool withComma) {
  return withComma ? base::Format("{0:N0}", v) : std::to_string(v);
}
std::string GetNumberString(float v, int decimals, bool withComma) {
  return base::Format(DecimalFormat(decimals, withComma), v);
}
std::string GetNumberString(double v, int decimals, bool withComma) {
  return base::Format(DecimalFormat(decimals, withComma), v);
}

// Uses the single-character Roman numerals that start at U+2160, so 4 gives U+2163. Outside 1 to
// 10 the result is empty and a log line is written.
std::string GetRomanNumString(int n) {
  if (n < 1 || n > 10) {
    core::Debug::Log(
        core::EditorUtil::DebugMessage("GetRomanNumString -> 로마자가 범위에서 벗어났습니다.", n));
    return {};
  }
  std::string out;
  base::AppendUtf8(out, static_cast<char32_t>(0x2160 + n - 1));
  return out;
}

// The lower bounds are inclusive and the upper ones exclusive: x equal to ContinentW is already
// outside.
bool IsInsideContinent(int64_t x, int64_t y) {
  return x >= 0 && x < core::GameConst::ContinentW && y >= 0 && y < core::GameConst::ContinentH;
}

std::string GetCoordinateText(int64_t x, int64_t y) {
  return LocalText("String_UI_Field", 31, x, y);
}

std::string GetCoordinateLinkURLText(int64_t x, int64_t y, std::optional<std::string> color) {
  const std::string plain = GetCoordinateText(x, y);
  if (!IsInsideContinent(x, y)) return plain;
  return CoordinateLink(x, y, color ? *color : urlTextHexCode(), plain);
}

std::string SetCoordinateLinkURLText(std::string_view text) {
  // Text that already holds a link is returned whole, so no link is nested inside another; plain
  // coordinates beside it stay unlinked too.
  if (text.find("[url=") != std::string_view::npos) return std::string(text);
  static const std::regex kCoordinate("[0-9]{1,4}:[0-9]{1,4}");
  const std::string source(text);
  std::string out = source;
  size_t search = 0;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), kCoordinate);
       it != std::sregex_iterator(); ++it) {
    const std::string match = it->str();
    const size_t colon = match.find(':');
    // The pattern allows at most four digits a side, so stoll can neither overflow nor fail here.
    const int64_t x = std::stoll(match.substr(0, colon));
    const int64_t y = std::stoll(match.substr(colon + 1));
    if (!IsInsideContinent(x, y)) continue;
    // Matches come from the untouched source while out grows, so their positions don't carry over
    // and each match is looked up again from search onward.
    const size_t at = out.find(match, search);
    if (at == std::string::npos) continue;
    const std::string link = CoordinateLink(x, y, urlTextHexCode(), match);
    out.replace(at, match.size(), link);
    // Resumes just after the visible text, past the copy of the coordinates inside the url tag.
    // With "1:2 1:2", restarting at the front would find the first link's own "1:2" and put the
    // second link inside it.
    search = at + link.size() - kLinkEnd.size();
  }
  return out;
}

void SetCoordinateLinkURLText(widgets::UILabel* label, int64_t x, int64_t y) {
  if (!label) return;
  // The table text appears only when both values are negative; with one negative, the coordinates
  // are shown unlinked.
  label->SetText(x < 0 && y < 0 ? LocalText("String_UI_Alliance", 50000)
                                : GetCoordinateLinkURLText(x, y));
}

std::string GetURLText(std::span<const std::string> list, std::string_view msg) {
  if (list.empty()) return {};
  std::string params;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) params += ',';
    params += list[i];
  }
  return base::Format("[url={0}][{1}][u]{2}[/u][-][/url]", params, urlTextHexCode(), msg);
}

// An empty result has two meanings, told apart by userText: true for words a player wrote, false
// for a type that carries no link. Otherwise the type's name comes first and its arguments follow
// in fixed order. userText is written unconditionally and must not be null.
std::vector<std::string> ChatLinkParameters(ChattingMessageType type, std::string_view mailUUID,
                                            nDataTables::MailCategoryType category,
                                            std::string_view sendLordID,
                                            std::string_view allianceName, bool* userText) {
  *userText = false;
  const std::string name = base::EnumName(type);
  switch (type) {
    case ChattingMessageType::CMT_UserMessage:
    case ChattingMessageType::CMT_Horn:
      *userText = true;
      return {};
    case ChattingMessageType::CMT_BattleReportSystemLink:
      return {name, std::string(mailUUID), base::EnumName(category), std::string(sendLordID)};
    case ChattingMessageType::CMT_ScoutReportSystemLink:
    case static_cast<ChattingMessageType>(20):
    case static_cast<ChattingMessageType>(22):
    case static_cast<ChattingMessageType>(28):
    case static_cast<ChattingMessageType>(29):
    case static_cast<ChattingMessageType>(30):
    case static_cast<ChattingMessageType>(31):
    case ChattingMessageType::CMT_Annihilation:
      return {name, std::string(mailUUID), base::EnumName(category)};
    case ChattingMessageType::CMT_AllianceAdvertise:
      return {name, std::string(allianceName)};
    case ChattingMessageType::CMT_AllianceCallofTheMultiMarchJoin:
    case ChattingMessageType::CMT_AllianceMonsterSummon:
      return {name, "Dummy"};
    default:
      return {};
  }
}

std::string SetURLText(ChattingMessageType type, std::string_view msg, std::string_view mailUUID,
                       nDataTables::MailCategoryType category, std::string_view sendLordID,
                       std::string_view allianceName) {
  bool userText = false;
  const auto params =
      ChatLinkParameters(type, mailUUID, category, sendLordID, allianceName, &userText);
  // Other players' words are made inert first; the client's own links come after.
  if (userText) return SetCoordinateLinkURLText(widgets::EscapeMarkup(msg));
  // GetURLText returns an empty string for an empty list, which would lose the message.
  if (params.empty()) return std::string(msg);
  // A system line's text is the client's own format, its players' words escaped by the rule
  // that filled it (rules/social/ChatRules.cpp).
  return GetURLText(params, msg);
}

// Joining the pieces gives back the input. "a[u]b" yields "a", "[u]", "b"; adjacent tags get no
// empty piece between them, but the text after the last tag is added even when empty, so the list
// has at least one element.
std::vector<std::string> ConvertTextToSeparateTagAndTextList(std::string_view text) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (true) {
    const size_t open = text.find('[', pos);
    if (open == std::string_view::npos) break;
    const size_t close = text.find(']', open);
    if (close == std::string_view::npos) break;  // an unclosed bracket stays text
    if (open > pos) out.emplace_back(text.substr(pos, open - pos));
    out.emplace_back(text.substr(open, close - open + 1));
    pos = close + 1;
  }
  out.emplace_back(text.substr(pos));
  return out;
}

bool CheckTextTag(std::string_view text) { return text.find(']') != std::string_view::npos; }

// Judges a piece by its successor: in "[u]", "name", "[/u]", index 1 is inside. Adding to index,
// not subtracting from size(), keeps an empty list from wrapping around.
bool CheckTextInTag(std::span<const std::string> list, size_t index) {
  if (index + 1 >= list.size()) return false;
  return list[index + 1] == "[/url]" || list[index + 1] == "[/u]";
}

std::string RemoveBBCodeTag(std::string_view text) {
  std::string out(text);
  while (true) {
    const size_t open = out.find('[');
    if (open == std::string::npos) break;
    const size_t close = out.find(']', open);
    if (close == std::string::npos) break;  // no tag left to remove
    out.erase(open, close - open + 1);
  }
  return out;
}

std::string RemoveEnterString(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\n') c = ' ';
  return out;
}

// One missing, empty or single-space entry is enough for true. Two spaces count as text, and an
// empty list gives false.
bool CheckNullOrEmptyOrSpace(std::span<const std::optional<std::string>> texts) {
  for (const auto& t : texts)
    if (!t || t->empty() || *t == " ") return true;
  return false;
}

bool LabelWrap(const widgets::UILabel& label, std::string_view text, std::string& final,
               int height) {
  return label.Wrap(text, final, height);
}

std::vector<std::string> SplitString(const widgets::UILabel& label, std::string_view text) {
  std::vector<std::string> pages;
  std::string remaining;
  // The first wrap has a practically unlimited height, so remaining receives the text wrapped by
  // the label before it is cut into pages.
  LabelWrap(label, text, remaining, 1000000);
  auto blank = [](const std::string& s) { return s.empty() || s == " "; };
  while (true) {
    std::string page;
    const bool all = LabelWrap(label, remaining, page, label.Height());
    // A blank page also ends the loop; an empty one would remove nothing from remaining and repeat
    // forever.
    if (blank(remaining) || blank(page)) break;
    pages.push_back(page);
    // Relies on each page being a leading part of remaining, as only its byte length is removed.
    remaining.erase(0, std::min(page.size(), remaining.size()));
    // The line break between two pages would open the next page with an empty line.
    if (!remaining.empty() && remaining.front() == '\n') remaining.erase(0, 1);
    if (all) break;
  }
  return pages;
}

std::string GetLanguageString(nDataTables::SystemLanguageType type) {
  return LocalText("String_UI_Language", static_cast<int>(type));
}
std::string GetLanguageString(uint16_t idx) { return LocalText("String_UI_Language", idx); }
// An empty or unknown name falls back to the SLT_None text.
std::string GetLanguageString(std::string_view language) {
  if (language.empty()) return GetLanguageString(nDataTables::SystemLanguageType::SLT_None);
  const auto type = base::ParseEnum<nDataTables::SystemLanguageType>(language);
  return GetLanguageString(type.value_or(nDataTables::SystemLanguageType::SLT_None));
}

// Day keys run from Monday as 1 to Sunday as 7, whatever the enum's own order; other values give
// an empty string.
std::string GetDateString(nDataTables::ContentScheduleDayType day) {
  using D = nDataTables::ContentScheduleDayType;
  int key = 0;
  switch (day) {
    case D::CSDT_Sun:
      key = 7;
      break;
    case D::CSDT_Mon:
      key = 1;
      break;
    case D::CSDT_Tue:
      key = 2;
      break;
    case D::CSDT_Wed:
      key = 3;
      break;
    case D::CSDT_Thu:
      key = 4;
      break;
    case D::CSDT_Fri:
      key = 5;
      break;
    case D::CSDT_Sat:
      key = 6;
      break;
    default:
      return {};
  }
  return LocalText("String_Name_DayName", key);
}

}  // namespace rules::GameUtils
