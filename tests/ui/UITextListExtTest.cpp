// The paragraph text list: the window of wrapped lines the scroll value selects, the styles'
// starting scroll, the history limit, colours over wrapped lines and lists shared by name.
#include "UITestSupport.h"
#include "ui/UITextListExt.h"

namespace ui::testing {
namespace {

using Style = UITextListExt::Style;

class UITextListExtTest : public UITest {
 protected:
  void TearDown() override {
    UITextListExt::mHistory().clear();
    UITest::TearDown();
  }
  // A list over a label 10 characters wide (font 20) and four lines high.
  UITextListExt* Make(const std::string& name, Style style, widgets::UIScrollBar** bar = nullptr) {
    engine::Object* o = engine_->CreateObject(name, root_);
    auto* label = engine_->CreateObject("Label", o)->AddComponent<widgets::UILabel>();
    label->SetFontSize(20);
    label->SetDimensions(100, 80);
    auto* list = o->AddComponent<UITextListExt>();
    list->style = style;
    if (bar) {
      *bar = engine_->CreateObject("Bar", o)->AddComponent<widgets::UIScrollBar>();
      list->scrollBar = (*bar)->WeakAs<widgets::UIProgressBar>();
    }
    Frames(1);
    return list;
  }
  static std::string Shown(UITextListExt* list) {
    return list->GetObject().GetComponentInChildren<widgets::UILabel>()->Text();
  }
};

TEST_F(UITextListExtTest, ScrollValueSelectsTheWindowOfWrappedLines) {
  widgets::UIScrollBar* bar = nullptr;
  UITextListExt* list = Make("Terms", Style::Text, &bar);
  EXPECT_EQ(Shown(list), "");
  EXPECT_FLOAT_EQ(bar->BarSize(), 1.0f);  // no lines: a full bar
  EXPECT_FLOAT_EQ(list->ScrollValue(), 0.0f);
  for (const char* p : {"aaaa bbbb cccc dddd", "eeee ffff gggg hhhh", "iiii jjjj kkkk llll"}) {
    list->Add(p);
  }
  EXPECT_EQ(list->TotalLines(), 6);
  EXPECT_EQ(list->scrollHeight(), 2);
  EXPECT_FLOAT_EQ(bar->BarSize(), 1.0f - 2.0f / 6.0f);
  EXPECT_EQ(Shown(list), "aaaa bbbb\ncccc dddd\neeee ffff\ngggg hhhh");
  struct Case {
    float scroll;
    std::string first;
  };
  for (const Case& c : {Case{1.0f, "eeee ffff"}, Case{0.4f, "cccc dddd"}, Case{0.0f, "aaaa bbbb"},
                        Case{7.0f, "eeee ffff"}}) {
    list->SetScrollValue(c.scroll);
    const std::string shown = Shown(list);
    EXPECT_EQ(shown.substr(0, shown.find('\n')), c.first) << c.scroll;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 3) << c.scroll;
  }
  EXPECT_FLOAT_EQ(list->ScrollValue(), 1.0f);  // clamped
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);         // through the bar

  // The wheel moves by lines; a list that fits does not scroll.
  list->OnScroll(1.0f);  // 1 - 20 * 1 / 2
  EXPECT_FLOAT_EQ(list->ScrollValue(), 0.0f);
  list->Clear();
  EXPECT_EQ(Shown(list), "");
  list->OnDrag({0, 40});
  EXPECT_FLOAT_EQ(list->ScrollValue(), 0.0f);
}

TEST_F(UITextListExtTest, StylesStartWhereTheyAreReadAndHistoryDropsTheOldest) {
  UITextListExt* chat = Make("Chat", Style::Chat);
  EXPECT_FLOAT_EQ(chat->ScrollValue(), 1.0f);
  auto* label = chat->GetObject().GetComponentInChildren<widgets::UILabel>();
  EXPECT_EQ(label->pivot, widgets::Pivot::BottomLeft);
  EXPECT_EQ(label->GetOverflow(), widgets::Overflow::ClampContent);
  EXPECT_EQ(
      Make("Arabic", Style::Arabic)->GetObject().GetComponentInChildren<widgets::UILabel>()->pivot,
      widgets::Pivot::TopRight);
  EXPECT_FLOAT_EQ(Make("Plain", Style::Text)->ScrollValue(), 0.0f);

  for (int i = 1; i <= 101; ++i) chat->Add("m" + std::to_string(i));
  ASSERT_EQ(chat->paragraphs().size(), 100u);
  EXPECT_EQ(chat->paragraphs().front()->text, "m2");
  EXPECT_EQ(chat->paragraphs().back()->text, "m101");
  EXPECT_EQ(Shown(chat), "m98\nm99\nm100\nm101");  // read from the bottom

  // A list rebuilt under the same name shows the same paragraphs.
  UITextListExt* again = Make("Chat", Style::Chat);
  EXPECT_EQ(&again->paragraphs(), &chat->paragraphs());
}

TEST_F(UITextListExtTest, ColoursContinueOnWrappedLines) {
  UITextListExt* list = Make("Colours", Style::Text);
  list->Add("[FF0000]aaaa bbbb cccc[-] dd");
  ASSERT_EQ(list->paragraphs().front()->lines.size(), 2u);
  EXPECT_EQ(list->paragraphs().front()->lines[1].rfind("[FF0000]", 0), 0u)
      << list->paragraphs().front()->lines[1];
  // A size change re-wraps on the next frame.
  list->GetObject().GetComponentInChildren<widgets::UILabel>()->SetDimensions(300, 80);
  Frames(1);
  EXPECT_EQ(list->TotalLines(), 1);
}

}  // namespace
}  // namespace ui::testing
