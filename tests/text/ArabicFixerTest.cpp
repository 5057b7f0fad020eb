#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Text.h"
#include "support/LogCapture.h"
#include "text/ArabicFixer.h"
#include "text/ArabicFixerTool.h"
#include "text/TaggedTextSample.h"

namespace {

using text::ArabicFixer;
using text::ArabicFixerTool;

std::string U8(std::u16string_view s) { return base::ToUtf8(s); }
std::u16string U16(std::string_view s) { return base::ToUtf16(s); }

// The labels' call: marks kept, Western digits.
std::u16string Shown(std::u16string_view in) { return U16(ArabicFixer::Fix(U8(in), true, false)); }

struct ShapeCase {
  const char* name;
  std::u16string in;
  std::u16string out;
};

TEST(ArabicFixerTest, ShapesLettersByPositionAndReverses) {
  const std::vector<ShapeCase> cases = {
      // ba ya ta: initial, medial, final; visual order puts the final form first.
      {"three joining letters", u"\u0628\u064A\u062A", u"\uFE96\uFEF4\uFE91"},
      // ba dal ba: the dal ends the joining, the last ba stands alone (general form kept).
      {"right-joining letter inside", u"\u0628\u062F\u0628", u"\u0628\uFEAA\uFE91"},
      {"single letter keeps its general form", u"\u0628", u"\u0628"},
      {"dal alef dal never join", u"\u062F\u0627\u062F", u"\u062F\u0627\u062F"},
      {"lam alef alone is the isolated ligature", u"\u0644\u0627", u"\uFEFB"},
      {"lam alef after a joining letter is final", u"\u0628\u0644\u0627", u"\uFEFC\uFE91"},
      {"lam with hamza-above alef", u"\u0644\u0623", u"\uFEF7"},
      {"alef maksura inside a word takes farsi yeh", u"\u0628\u0649\u062A", u"\uFE96\uFBFF\uFE91"},
      {"fatha with shadda becomes one mark", u"\u0628\u064E\u0651", u"\uFC60\u0628"},
      {"shadda with kasra becomes one mark", u"\u0628\u0651\u0650", u"\uFC62\u0628"},
      // jeem shadda fatha dal yeh shadda damma dal: each merged pair stays on its own letter.
      {"marks after a merged pair keep their letters",
       u"\u062C\u0651\u064E\u062F\u064A\u0651\u064F\u062F",
       u"\uFEAA\uFC61\uFEF3\uFEAA\uFC60\uFE9F"},
      {"teh marbuta inside a word stays teh marbuta", u"\u0628\u0629\u0628", u"\u0628\uFE94\uFE91"},
      {"space after a lam-alef stays between it and a latin word", u"\u0628\u0644\u0627 level",
       u"level \uFEFC\uFE91"},
      {"latin word and number stay one block, trailing space first", u"\u0628\u0628 abc 12 ",
       u" abc 12 \uFE90\uFE91"},
      {"brackets are mirrored", u"(\u0628\u0628)", u"(\uFE90\uFE91)"},
      {"angle brackets are reversed, not mirrored", u"<\u0628\u0628>", u">\uFE90\uFE91<"},
      {"colour tags stay readable", u"[ff0000]\u0628\u0628[-]", u"[-]\uFE90\uFE91[ff0000]"},
      {"a link span is kept whole", u"\u0628\u0628 [url=1,2:3][u]x[/u][/url]",
       u"[url=1,2:3][u]x[/u][/url] \uFE90\uFE91"},
      {"empty line", u"", u""},
      {"lines keep their order", u"\u0628\u064A\u062A\n\u0644\u0627",
       u"\uFE96\uFEF4\uFE91\n\uFEFB"},
      {"latin only is unchanged", u"Hello, world 42", u"Hello, world 42"},
  };
  for (const ShapeCase& c : cases) {
    EXPECT_EQ(Shown(c.in), c.out) << c.name;
  }
}

TEST(ArabicFixerTest, DropsMarksAndUsesHinduDigitsByDefault) {
  // Fix(str): no marks, Arabic-Indic digits (also inside a colour tag, hence the labels' flags).
  EXPECT_EQ(U16(ArabicFixer::Fix(U8(u"\u0628\u064E\u0628 12"))), u"\u0661\u0662 \uFE90\uFE91");
  EXPECT_EQ(U16(ArabicFixer::Fix(U8(u"[ff0000]"), false, true)), u"[ff\u0660\u0660\u0660\u0660]");
}

TEST(ArabicFixerTest, MarkAtLineStartLeavesNoEmptySlot) {
  const std::u16string out = Shown(u"\u064E\u0628\u0628");
  EXPECT_EQ(out.find(u'\0'), std::u16string::npos);
  EXPECT_EQ(out, u"\uFE90\uFE91");
}

TEST(ArabicFixerTest, NeutralAtIndexOneIsNotAttachedByLookBack) {
  // The look-back never examines index 0, so the space at index 1 stays in the Latin run.
  EXPECT_EQ(Shown(u"\u0628 a"), u" a\u0628");
}

TEST(ArabicFixerTest, RtlFalseKeepsLatinWordsOutOfTheShaping) {
  EXPECT_EQ(U16(ArabicFixer::Fix(U8(u"\u0628\u064A\u062A hello \u0644\u0627"), false)),
            u" \uFE96\uFEF4\uFE91hello  \uFEFB");
  EXPECT_EQ(U16(ArabicFixer::Fix(U8(u"\u0644\u0627"), true)), u"\uFEFB");
}

struct TagCase {
  const char* name;
  std::u16string in;
  std::u16string out;
};

TEST(ArabicFixBBCodeTest, PutsTagsWhereTheReversalNeedsThem) {
  const std::u16string w = u"\u0628\u064A\u062A";  // a word
  const std::vector<TagCase> cases = {
      {"swap within a line", u"[b]" + w + u"[/b]", u"[/b]" + w + u"[b]"},
      {"upper-case tag is rewritten canonically", u"[B]" + w + u"[/B]", u"[/b]" + w + u"[b]"},
      {"colour swap", u"x[ff0000]" + w + u"[-]y", u"x[-]" + w + u"[ff0000]y"},
      {"unclosed tag at start moves to the end", u"[b]" + w, w + u"[b]"},
      {"unclosed tag at the end moves to the start", w + u"[b]", u"[b]" + w},
      {"unclosed colour in the middle", u"ab[ff0000]cd", u"[ff0000]ab[-]cd[ff0000]"},
      // Over adjacent lines: line 1 closes at the tag's place and reopens at its end; line 2
      // takes the opening tag at the closing tag's place and the closing tag at its end.
      {"span over two lines", u"aaaaaaaaa[ff0000]bb\ncc[-]dd",
       u"aaaaaaaaa[-]bb[ff0000]\ncc[ff0000]dd[-]"},
      // Over three lines: line 1 reopens at both ends; line 3 closes at both ends.
      {"span over three lines", u"aaaaaaaaa[ff0000]bb\nmid\ncc[-]dd",
       u"[ff0000]aaaaaaaaa[-]bb[ff0000]\nmid\n[-]cc[ff0000]dd[-]"},
      {"span opening near the line start", u"aa[ff0000]bb\ncc[-]dd",
       u"aa[-]bb[ff0000]\ncc[ff0000]dd[-]"},
      {"tags inside a link stay", u"[url=a][b]x[/b][/url]", u"[url=a][b]x[/b][/url]"},
      {"[c] is no tag", u"[c]x[/c]", u"[c]x[/c]"},
      {"six units that are not hex are no colour", u"[gg0000]x[-]", u"[gg0000]x[-]"},
      {"two tags on one line", u"[b]ab[/b] [i]cd[/i]", u"[/b]ab[b] [/i]cd[i]"},
  };
  for (const TagCase& c : cases) {
    EXPECT_EQ(U16(ArabicFixer::FixBBCode(U8(c.in))), c.out) << c.name;
  }
}

TEST(ArabicFixBBCodeTest, TaggedWordReadsRightAfterReversal) {
  const std::string in = U8(u"[b]\u0628\u064A\u062A[/b]");
  EXPECT_EQ(U16(ArabicFixer::Fix(ArabicFixer::FixBBCode(in), true, false)),
            u"[b]\uFE96\uFEF4\uFE91[/b]");
}

TEST(ArabicFixBBCodeTest, RecognisesTagsOfEveryKind) {
  struct Case {
    std::u16string text;
    text::BBCodeType type;
    std::u16string tag;
  };
  const std::vector<Case> cases = {
      {u"[-]", text::BBCodeType::ColorEnd, u"[-]"},
      {u"[S]", text::BBCodeType::Strike, u"[s]"},
      {u"[/U]", text::BBCodeType::UnderlineEnd, u"[/u]"},
      {u"[SUB]", text::BBCodeType::Sub, u"[sub]"},
      {u"[/sup]", text::BBCodeType::SupEnd, u"[/sup]"},
      {u"[URL=x]", text::BBCodeType::URL, u"[url="},
      {u"[/url]", text::BBCodeType::URLEnd, u"[/url]"},
      {u"[#]", text::BBCodeType::SentenceEnd, u"[#]"},
      {u"[AbCdEf]", text::BBCodeType::Color, u"[AbCdEf]"},
      {u"[ff00ff80]", text::BBCodeType::Color, u"[ff00ff80]"},
      {u"[ff00ff8]", text::BBCodeType::None, u""},
      {u"[C]", text::BBCodeType::None, u""},
      {u"[", text::BBCodeType::None, u""},
  };
  for (const Case& c : cases) {
    text::BBCodeType type = text::BBCodeType::None;
    EXPECT_EQ(ArabicFixerTool::GetBBCode(c.text, 0, type), c.tag) << U8(c.text);
    EXPECT_EQ(type, c.type) << U8(c.text);
  }
}

TEST(ArabicFix2Test, RunsOfOneDirection) {
  // Nothing Arabic: unchanged, even with brackets.
  EXPECT_EQ(ArabicFixer::Fix2("abc (1) [b]x[/b]", true, false, false), "abc (1) [b]x[/b]");
  // Arabic then Latin: the Latin run keeps its order, the Arabic run is reversed.
  EXPECT_EQ(U16(ArabicFixer::Fix2(U8(u"\u0628\u064A\u062A abc"), true, false, true)),
            u"abc \uFE96\uFEF4\uFE91");
  // A sentence end is dropped without leaving an empty slot.
  const std::u16string out =
      U16(ArabicFixer::Fix2(U8(u"\u0628\u0628[#]\u0644\u0627"), true, false, true));
  EXPECT_EQ(out.find(u'\0'), std::u16string::npos);
  EXPECT_EQ(out.find(u'\uFFFF'), std::u16string::npos);
}

}  // namespace

namespace {

TEST(ArabicFixerRandomTest, TaggedMixedLinesNeverBreakTheShaper) {
  test::LogCapture logs;  // unpaired links are noted in the log
  base::Random rng(20261226);
  std::vector<uint8_t> bytes;
  for (int round = 0; round < 3000; ++round) {
    bytes.resize(static_cast<size_t>(rng.Range(0, 120)));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng.Range(0, 256));
    const std::u16string line = text::TaggedTextSample(bytes.data(), bytes.size());
    ArabicFixerTool::showTashkeel = round % 2 == 0;
    ArabicFixerTool::useHinduNumbers = round % 3 == 0;
    const std::u16string tagged = ArabicFixerTool::FixBBCode(line);
    for (const std::u16string& l : ArabicFixerTool::SplitLines(tagged)) {
      const std::u16string shown = ArabicFixerTool::FixLine(l);
      ASSERT_EQ(shown.find(u'\uFFFF'), std::u16string::npos) << round;
      const std::u16string runs = ArabicFixerTool::FixLine2(l, round % 5 == 0);
      ASSERT_EQ(runs.find(u'\uFFFF'), std::u16string::npos) << round;
    }
  }
}

}  // namespace
