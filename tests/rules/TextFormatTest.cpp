/*
 * Checks the helpers that turn game text into label markup: coordinate links, chat message
 * rewriting, number and weekday texts, tag splitting and paging. The fixture's tests compare
 * results with exact strings, and the localized pieces come from texts they register in the
 * fixture's services before the call. The label test stands apart: it builds an engine and a
 * label, pages text by the label's size, and creates services just before the coordinate calls.
 */
#include "rules/text/TextFormat.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/CoreServices.h"
#include "support/ManualClock.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"

namespace {

using nDataTables::ChattingMessageType;
namespace G = rules::GameUtils;

class TextFormatTest : public ::testing::Test {
 protected:
  test::ScopedCoreServices services;
  // Registers the template that GetCoordinateLinkURLText fills in, so (999, 999) shows as "X:999
  // Y:999". The link expectations below depend on this wording.
  void SetUp() override { services.localization.texts[{"String_UI_Field", 31}] = "X:{0} Y:{1}"; }
};

std::string Link(int x, int y, const std::string& visible) {
  return "[url=CMT_TileCoordinateLink," + std::to_string(x) + ":" + std::to_string(y) +
         "][95E91BFF][u]" + visible + "[/u][-][/url]";
}

TEST_F(TextFormatTest, CoordinateLinksOnlyInsideTheContinent) {
  // 999 still links, while 1000 and -1 come back as plain text, so a coordinate has to lie in 0 to
  // 999.
  EXPECT_EQ(G::GetCoordinateLinkURLText(999, 999), Link(999, 999, "X:999 Y:999"));
  EXPECT_EQ(G::GetCoordinateLinkURLText(1000, 5), "X:1000 Y:5");
  EXPECT_EQ(G::GetCoordinateLinkURLText(-1, 5), "X:-1 Y:5");
  // The prefix "[url=CMT_TileCoordinateLink,1:2]" is 32 characters long, so the caller's colour
  // tag must follow it directly, at offset 32.
  EXPECT_EQ(G::GetCoordinateLinkURLText(1, 2, std::string("FF0000")).find("[FF0000]"), 32u);

  EXPECT_EQ(G::SetCoordinateLinkURLText("12345:6"), "12345:6");
  // The same coordinate twice must give two separate links. Replacing by search over the whole
  // text would wrap the first one again.
  EXPECT_EQ(G::SetCoordinateLinkURLText("5:7 and 5:7"),
            Link(5, 7, "5:7") + " and " + Link(5, 7, "5:7"));
  // A clock time has the same shape as a coordinate pair and is linked too.
  EXPECT_EQ(G::SetCoordinateLinkURLText("meet at 12:30"), "meet at " + Link(12, 30, "12:30"));
}

TEST_F(TextFormatTest, OtherPlayersMarkupStaysText) {
  // SetURLText takes this local struct, so it works through the field names rather than one fixed
  // message class. It rewrites Msg in place.
  struct Msg {
    int ChatMessageType;
    std::string Msg, mailUUID;
    int mailCategoryType = 0;
    std::string SendLordID, allianceName;
  };
  Msg user{static_cast<int>(ChattingMessageType::CMT_UserMessage),
           "[url=evil]x[/url] at 5:7",
           "",
           0,
           "",
           ""};
  G::SetURLText(user);
  // The player's own link is inert; the coordinate still links.
  EXPECT_EQ(widgets::FindUrls(user.Msg), std::vector<std::string>{"CMT_TileCoordinateLink,5:7"});
  EXPECT_EQ(widgets::StripMarkup(user.Msg), "[url=evil]x[/url] at 5:7");

  Msg report{static_cast<int>(ChattingMessageType::CMT_BattleReportSystemLink),
             "Report",
             "m-1",
             1,
             "77",
             ""};
  G::SetURLText(report);
  // rfind with position 0 tests for a prefix. The part between the mail id and the sender's "77"
  // is left unchecked.
  EXPECT_EQ(report.Msg.rfind("[url=CMT_BattleReportSystemLink,m-1,", 0), 0u);
  EXPECT_NE(report.Msg.find(",77][95E91BFF][u]Report[/u][-][/url]"), std::string::npos);

  Msg other{static_cast<int>(ChattingMessageType::CMT_ChannelChange), "[b]as is", "", 0, "", ""};
  G::SetURLText(other);
  EXPECT_EQ(other.Msg, "[b]as is");
}

TEST_F(TextFormatTest, NumbersTagsAndWeekdays) {
  // Two decimals are a maximum: trailing zeros and a bare decimal point are dropped.
  EXPECT_EQ(G::GetNumberString(3.0f, 2, false), "3");
  EXPECT_EQ(G::GetNumberString(1234.5, 1, true), "1,234.5");
  EXPECT_EQ(G::GetNumberString(int64_t{1234567}, true), "1,234,567");
  EXPECT_EQ(G::GetNumberString(int32_t{1234567}, false), "1234567");
  EXPECT_EQ(G::GetRomanNumString(1), "\xE2\x85\xA0");
  EXPECT_EQ(G::GetRomanNumString(10), "\xE2\x85\xA9");
  EXPECT_EQ(G::GetRomanNumString(11), "");

  // Tags become chunks of their own, and text ending in a tag leaves an empty last chunk, so
  // joining the chunks restores the input.
  EXPECT_EQ(G::ConvertTextToSeparateTagAndTextList("ab[u]cd[/u]"),
            (std::vector<std::string>{"ab", "[u]", "cd", "[/u]", ""}));
  EXPECT_EQ(G::ConvertTextToSeparateTagAndTextList("plain"), std::vector<std::string>{"plain"});
  // The first "]" has no "[" before it and stays; just the pair "[c]" is cut out.
  EXPECT_EQ(G::RemoveBBCodeTag("a]b[c]d"), "a]bd");
  EXPECT_EQ(G::RemoveBBCodeTag("a[b"), "a[b");
  const std::vector<std::string> chunks = {"x", "[/u]"};
  EXPECT_TRUE(G::CheckTextInTag(chunks, 0));
  EXPECT_FALSE(G::CheckTextInTag(chunks, 1));
  EXPECT_TRUE(G::CheckTextTag("a]b"));
  EXPECT_FALSE(G::CheckTextTag("a[b"));
  EXPECT_EQ(G::RemoveEnterString("a\nb\n"), "a b ");
  const std::vector<std::optional<std::string>> texts = {"a", " "};
  // One blank entry is enough, even next to a filled one.
  EXPECT_TRUE(G::CheckNullOrEmptyOrSpace(texts));
  EXPECT_TRUE(G::CheckTextTag("a]"));
  EXPECT_FALSE(G::CheckTextTag("[a"));
  EXPECT_EQ(G::RemoveEnterString("one\ntwo\n\nthree"), "one two  three");

  services.localization.texts[{"String_Name_DayName", 7}] = "Sunday";
  services.localization.texts[{"String_Name_DayName", 1}] = "Monday";
  EXPECT_EQ(G::GetDateString(nDataTables::ContentScheduleDayType::CSDT_Sun), "Sunday");
  EXPECT_EQ(G::GetDateString(nDataTables::ContentScheduleDayType::CSDT_Mon), "Monday");
  EXPECT_EQ(G::GetDateString(nDataTables::ContentScheduleDayType::CSDT_None), "");
}

}  // namespace

namespace {

TEST(LabelPages, EachPageFitsTheLabel) {
  test::ManualClock clock;
  engine::Engine engine(clock);
  auto* label = engine.CreateObject("Text")->AddComponent<widgets::UILabel>();
  label->SetFontSize(10);        // 5 units a character, 10 a line
  label->SetDimensions(50, 20);  // 10 characters, 2 lines
  // "aaaa bbbb" takes 9 of 10 characters, so "cccc" moves to line two. After "cccc dddd" both
  // lines are used and "eeee" opens a new page. The spaces at the breaks are dropped.
  const auto pages = rules::GameUtils::SplitString(*label, "aaaa bbbb cccc dddd eeee");
  EXPECT_EQ(pages, (std::vector<std::string>{"aaaa bbbb\ncccc dddd", "eeee"}));
  EXPECT_TRUE(rules::GameUtils::SplitString(*label, " ").empty());

  test::ScopedCoreServices services;
  // Negative coordinates show a localized text instead of a link. No text is registered here, so
  // the label shows the table name and key.
  rules::GameUtils::SetCoordinateLinkURLText(label, -1, -1);
  EXPECT_EQ(label->Text(), "String_UI_Alliance:50000");
  rules::GameUtils::SetCoordinateLinkURLText(label, 3, 4);
  EXPECT_EQ(label->Urls(), std::vector<std::string>{"CMT_TileCoordinateLink,3:4"});
}

}  // namespace
