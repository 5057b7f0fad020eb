/*
 * Checks how a label turns text into wrapped rows, sizes and character positions, and how mark-up
 * is parsed, stripped and escaped. The label cases share one helper that sets the font size to 20;
 * a character advances by half of that, so expected widths are character counts times 10 and a row
 * is 20 high. No case runs a frame between setting a label up and reading it, so results must be
 * current as soon as a setter or getter returns. The mark-up cases call free functions and use no
 * fixture.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"

namespace widgets {
namespace {

using testing::WidgetTest;

class LabelTest : public WidgetTest {
 protected:
  // Width and height bind only in some modes. ResizeFreely replaces both, so the 10 by 10 passed
  // for it below is just a starting size, while ResizeHeight keeps the width and replaces the
  // height.
  UILabel* MakeLabel(int width, int height, Overflow overflow) {
    auto* l = root_->CreateChild("Label")->AddComponent<UILabel>();
    l->SetFontSize(20);
    l->SetDimensions(width, height);
    l->SetOverflow(overflow);
    return l;
  }
};

// At 10 units a character a 100-wide line holds ten. "hello world" would need 110, so the break
// falls after "hello" and the widest row is "world foo" at 90. The space at the break is replaced
// by the newline and adds no width.
TEST_F(LabelTest, WrapsWordsAndMeasuresWithHalfSizeAdvance) {
  struct Case {
    const char* text;
    const char* processed;
    float width;
  } cases[] = {
      {"hello world foo", "hello\nworld foo", 90},
      // Mark-up takes no width, and stays in the wrapped text.
      {"[ff0000]hello[-] world foo", "[ff0000]hello[-]\nworld foo", 90},
      {"[u][url=x]hello[/url][/u] world foo", "[u][url=x]hello[/url][/u]\nworld foo", 90},
      // A word longer than the line breaks between characters.
      {"abcdefghijklmn", "abcdefghij\nklmn", 100},
  };
  for (const Case& c : cases) {
    UILabel* l = MakeLabel(100, 200, Overflow::ClampContent);
    l->SetText(c.text);
    EXPECT_EQ(l->ProcessedText(), c.processed) << c.text;
    EXPECT_FLOAT_EQ(l->PrintedSize().x, c.width) << c.text;
    // Each case wraps to exactly two rows of 20, well inside the 200 allowed, so nothing is
    // clamped away.
    EXPECT_FLOAT_EQ(l->PrintedSize().y, 40) << c.text;
  }
}

// The starting height of 5 is less than one row, yet "hello" still shows: in this mode the height
// follows the text and never cuts it.
TEST_F(LabelTest, ResizeHeightGrowsByWholeLines) {
  UILabel* l = MakeLabel(100, 5, Overflow::ResizeHeight);
  l->SetText("hello");
  EXPECT_EQ(l->Height(), 20);
  l->SetText("hello world foo");
  EXPECT_EQ(l->Height(), 40);
  l->SetText("hello world foo bar baz qux");  // hello / world foo / bar baz / qux
  EXPECT_EQ(l->LineCount(), 4);
  EXPECT_EQ(l->Height(), 80);
  // Four rows of 20 + 4 give 96, so the spacing counts after the last row too; counting only the
  // gaps would give 92. The height is expected to change without the text being set again.
  l->SetSpacing(0, 4);  // a line is size plus spacing
  EXPECT_EQ(l->Height(), 96);
}

TEST_F(LabelTest, OverflowModes) {
  UILabel* freely = MakeLabel(10, 10, Overflow::ResizeFreely);
  freely->SetText("abcd\nab");
  EXPECT_EQ(freely->Width(), 40);
  EXPECT_EQ(freely->Height(), 40);

  // A height of 20 has room for one row, so the second row is dropped and Fits() reports the loss.
  UILabel* clamp = MakeLabel(100, 20, Overflow::ClampContent);
  clamp->SetText("hello world foo");
  EXPECT_EQ(clamp->ProcessedText(), "hello");
  EXPECT_FALSE(clamp->Fits());
  // The three dots count towards the width: seven letters and three dots fill the ten places, so
  // three more letters give way to them.
  clamp->SetOverflowEllipsis(true);
  clamp->SetText("abcdefghijklmn");
  EXPECT_EQ(clamp->ProcessedText(), "abcdefg...");

  // At size 13 the text is 15 * 6.5 = 97.5 wide and fits; at 14 it would be 105. Wrapping onto two
  // rows in a height of 20 would need size 10, so a single larger row is preferred.
  UILabel* shrink = MakeLabel(100, 20, Overflow::ShrinkContent);
  shrink->SetText("hello world foo");  // 15 characters on one 100-wide line: size 13
  EXPECT_EQ(shrink->FinalFontSize(), 13);
  EXPECT_EQ(shrink->LineCount(), 1);

  // The height of 500 could hold every row, so here the line limit alone does the cutting.
  UILabel* lines = MakeLabel(100, 500, Overflow::ClampContent);
  lines->SetMaxLineCount(1);
  lines->SetText("hello world foo");
  EXPECT_EQ(lines->ProcessedText(), "hello");
}

// Wrap returns false when text had to be left out, but still fills the output with the part that
// fits. The last argument is the height limit, here one row.
TEST_F(LabelTest, WrapReturnsWhatFits) {
  UILabel* l = MakeLabel(100, 20, Overflow::ClampContent);
  std::string out;
  EXPECT_FALSE(l->Wrap("hello world foo", out, 20));
  EXPECT_EQ(out, "hello");
  EXPECT_TRUE(l->Wrap("hello", out, 20));
  EXPECT_EQ(out, "hello");
  // Twelve characters are 120 wide, two more than the line can hold, and the result is that excess
  // as a count of characters.
  EXPECT_EQ(l->CalculateOffsetToFit("abcdefghijkl"), 2);
  // Code points, not bytes: two-byte characters advance once each.
  l->SetText("\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_FLOAT_EQ(l->PrintedSize().x, 30);
}

TEST_F(LabelTest, CharacterUnderAPointAndOverflowWidth) {
  UILabel* l = MakeLabel(100, 200, Overflow::ClampContent);
  // With the pivot at the top left, x runs from 0 to 100 and y falls from 0, so the first row
  // covers 0 to -20 and the second -20 to -40.
  l->pivot = Pivot::TopLeft;
  l->SetText("[b]hello[/b] world foo");  // rows "hello" and "world foo", 10 units a character
  EXPECT_EQ(l->GetCharacterIndexAtPosition({5, -5, 0}), 0);
  EXPECT_EQ(l->GetCharacterIndexAtPosition({45, -5, 0}), 4);
  // Indices count visible characters and the separator between rows: "hello" is 0 to 4, the break
  // is 5, 'w' is 6 and 'o' is 7. The [b] tags are not counted.
  EXPECT_EQ(l->GetCharacterIndexAtPosition({15, -25, 0}), 7);  // 'o' of "world"
  // "hello" ends at 50, so x = 95 is inside the label but past its row. The next point is below
  // the last row, which ends at -40. Both give -1.
  EXPECT_EQ(l->GetCharacterIndexAtPosition({95, -5, 0}), -1);
  EXPECT_EQ(l->GetCharacterIndexAtPosition({5, -45, 0}), -1);
  // Right-aligned rows end at the right edge, so a point is measured from where each row starts.
  l->SetAlignment(Alignment::Right);
  // RowLeft takes a row's length in characters: five are 50 wide, so the row starts at 100 - 50.
  // "world foo" starts at 10, which puts x = 25 on its second character.
  EXPECT_EQ(l->RowLeft(5), 50);
  EXPECT_EQ(l->GetCharacterIndexAtPosition({55, -5, 0}), 0);
  EXPECT_EQ(l->GetCharacterIndexAtPosition({45, -5, 0}), -1);
  EXPECT_EQ(l->GetCharacterIndexAtPosition({25, -25, 0}), 7);
  l->SetAlignment(Alignment::Center);
  // Centred, "hello" starts at (100 - 50) / 2 = 25, so x = 30 is still its first character.
  EXPECT_EQ(l->GetCharacterIndexAtPosition({30, -5, 0}), 0);
  const UILabel::Rows rows = l->VisibleRows();
  // Index 5, the break, belongs to neither row, which is why the second starts at 6.
  EXPECT_EQ(rows.starts, (std::vector<int>{0, 6}));
  EXPECT_EQ(rows.lengths, (std::vector<int>{5, 9}));

  UILabel* freely = MakeLabel(10, 10, Overflow::ResizeFreely);
  // The overflow width caps a freely sized label: unbroken, the text would be 150 wide and 20
  // high, so it wraps and takes the size of the wrapped rows.
  freely->SetOverflowWidth(100);
  freely->SetText("hello world foo");
  EXPECT_EQ(freely->Width(), 90);
  EXPECT_EQ(freely->Height(), 40);
}

TEST_F(LabelTest, ModifierRewritesWhatIsShownOnly) {
  UILabel* l = MakeLabel(200, 40, Overflow::ClampContent);
  l->SetText("abc");
  // The modifier is set after the text and must still take effect, so setting it has to renew the
  // processed text.
  l->SetModifier([](std::string_view s) { return std::string(s.rbegin(), s.rend()); });
  EXPECT_EQ(l->Text(), "abc");
  EXPECT_EQ(l->ProcessedText(), "cba");
}

TEST_F(LabelTest, RawModeShowsMarkup) {
  UILabel* l = MakeLabel(1000, 40, Overflow::ClampContent);
  l->SetText("[ff0000]hi[-]");
  EXPECT_EQ(l->VisibleText(), "hi");
  l->SetSupportEncoding(false);
  EXPECT_EQ(l->VisibleText(), "[ff0000]hi[-]");
  // With encoding off the tags are ordinary characters: 8 + 2 + 3 = 13, or 130 units.
  EXPECT_FLOAT_EQ(l->PrintedSize().x, 130);
}

TEST(Markup, ParsesColoursAlphaStylesAndLinks) {
  auto runs = ParseMarkup("a[ff0000]b[80]c[-]d[-]e[b][url=http://x]f[/url][/b]");
  // Each change of style starts a new run, giving one for each letter a to f. The assert stops the
  // test here if the count differs, since the lines after it index up to 5.
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_FLOAT_EQ(runs[1].color.g, 0);
  // A two-digit tag sets only the alpha: hex 80 is 128. It goes on the same stack as the colours,
  // so each [-] undoes just the latest of either kind.
  EXPECT_NEAR(runs[2].color.a, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(runs[3].color.a, 1);  // [-] returns to red
  EXPECT_FLOAT_EQ(runs[3].color.g, 0);
  EXPECT_FLOAT_EQ(runs[4].color.g, 1);  // and to the base colour
  EXPECT_TRUE(runs[5].bold);
  EXPECT_EQ(runs[5].url, "http://x");
  // Things that look like tags but are not stay visible.
  EXPECT_EQ(StripMarkup("[zz] [ff00] [url=] [-x]"), "[zz] [ff00] [url=] [-x]");
}

TEST(Markup, EscapedOutsideTextNeverOpensTags) {
  // The outer [b] tags are real and the text between them is escaped. Stripping must remove the
  // first and give back the second exactly, including the tail that already looks like an escape.
  std::string hostile = "[url=x]click[/url] [ff0000]red[-] [[]";
  std::string shown = "[b]" + EscapeMarkup(hostile) + "[/b]";
  EXPECT_TRUE(FindUrls(shown).empty());
  EXPECT_EQ(StripMarkup(shown), hostile);
  auto runs = ParseMarkup(shown);
  // The base colour has green at 1 and the red tag would make it 0, so green shows whether any run
  // was recoloured.
  for (const auto& r : runs) EXPECT_FLOAT_EQ(r.color.g, 1) << r.text;
  // The same kind of link is found when it is not escaped, so the empty result above is not just a
  // search that never matches.
  EXPECT_EQ(FindUrls("[url=x]a[/url]"), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace widgets
