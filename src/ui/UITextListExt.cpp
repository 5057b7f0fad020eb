/*
 * Keeps a history of paragraphs, wraps them to the label's width and shows the part that the
 * scroll value selects. Adding text or resizing the label leads to Rebuild, which wraps everything
 * anew; scrolling only picks other lines through UpdateVisibleText. The scroll value runs from 0
 * at the first line to 1 at the last. Histories are kept by object name outside the component, so
 * a recreated view of the same name finds its earlier text.
 */
#include "ui/UITextListExt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Object.h"

namespace ui {

std::string UITextListExt::DumpText() const {
  return "scroll=" + widgets::DumpFixed2(mScroll) + " lines=" + std::to_string(mTotalLines);
}

namespace {

// The cast is needed because isxdigit is undefined for negative char values, which bytes of
// non-ASCII text can be.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// A colour tag "[RRGGBB]" or "[RRGGBBAA]" at i, its length; 0 when none.
size_t ColourTagAt(const std::string& s, size_t i) {
  for (size_t n : {size_t{6}, size_t{8}}) {
    // The tag takes n digits and two brackets: "[FF0000]" has its closing bracket at i + 7 and
    // gives 8.
    if (i + n + 2 > s.size() || s[i] != '[' || s[i + n + 1] != ']') continue;
    if (std::all_of(s.begin() + i + 1, s.begin() + i + 1 + n, IsHex)) return n + 2;
  }
  return 0;
}

// Lines continue the colours still open at the end of the line before them.
void CarryColours(std::vector<std::string>& lines) {
  std::vector<std::string> open;
  for (std::string& line : lines) {
    std::string prefix;
    // Collected before the scan, so a line gets the colours left open above it and not its own.
    // "[FF0000]one" followed by "two[-]" makes the second line "[FF0000]two[-]", and a third line
    // gets no prefix.
    for (const std::string& tag : open) prefix += tag;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 3, "[-]") == 0) {
        if (!open.empty()) open.pop_back();
        i += 2;
      } else if (size_t n = ColourTagAt(line, i)) {
        open.push_back(line.substr(i, n));
        // One less than the tag's length, since the loop's own ++i adds the last step.
        i += n - 1;
      }
    }
    line = prefix + line;
  }
}

// Empty lines are kept: "a\n\nb" gives three entries, and an empty text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) return out;
    start = nl + 1;
  }
}

}  // namespace

std::map<std::string, std::shared_ptr<UITextListExt::ParagraphList>>& UITextListExt::mHistory() {
  static std::map<std::string, std::shared_ptr<ParagraphList>> history;
  return history;
}

// The name is read on the first call only; a later rename does not change the list. Objects of the
// same name share one list.
UITextListExt::ParagraphList& UITextListExt::paragraphs() {
  if (!mParagraphs) {
    auto& slot = mHistory()[GetObject().Name()];
    if (!slot) slot = std::make_shared<ParagraphList>();
    mParagraphs = slot;
  }
  return *mParagraphs;
}

bool UITextListExt::isValid() const { return Label() != nullptr; }

float UITextListExt::lineHeight() const {
  const widgets::UILabel* l = Label();
  return l ? static_cast<float>(l->FontSize() + l->SpacingY()) : 20.0f;
}

// The number of lines that do not fit. A label 100 high with a line height of 24 shows 4 lines, so
// 10 lines leave 6.
int UITextListExt::scrollHeight() const {
  if (!isValid()) return 0;
  const int fit = static_cast<int>(static_cast<float>(Label()->Height()) / lineHeight());
  return std::max(0, mTotalLines - fit);
}

void UITextListExt::Start() {
  if (!Label()) {
    if (auto* l = GetObject().GetComponentInChildren<widgets::UILabel>(true)) {
      textLabel = l->WeakAs<widgets::UILabel>();
    }
  }
  if (auto* bar = scrollBar.Get()) {
    // The bar may outlive this component, so its callback holds a weak handle and does nothing
    // once the component is gone.
    auto weak = WeakAs<UITextListExt>();
    widgets::EventDelegate::Add(bar->onChange, [weak] {
      if (auto* self = weak.Get()) self->OnScrollBar();
    });
  }
  if (auto* l = Label()) {
    l->SetOverflow(widgets::Overflow::ClampContent);
    // Chat text hangs from the bottom, so a few lines sit at the lower edge, and its scroll starts
    // at the end.
    l->pivot = style == Style::Chat     ? widgets::Pivot::BottomLeft
               : style == Style::Arabic ? widgets::Pivot::TopRight
                                        : widgets::Pivot::TopLeft;
  }
  SetScrollValue(style == Style::Chat ? 1.0f : 0.0f);
}

void UITextListExt::Update() {
  widgets::UILabel* l = Label();
  // Rebuild stores the size it worked with, so one change of size leads to one rebuild.
  if (l && (l->Width() != mLastWidth || l->Height() != mLastHeight)) Rebuild();
}

void UITextListExt::Add(const std::string& text) {
  ParagraphList& list = paragraphs();
  std::shared_ptr<Paragraph> p;
  if (static_cast<int>(list.size()) < paragraphHistory) {
    p = std::make_shared<Paragraph>();
  } else if (!list.empty()) {
    // The oldest makes room for the newest.
    p = list.front();
    list.erase(list.begin());
  } else {
    return;  // a history of 0 keeps nothing
  }
  p->text = text;
  list.push_back(p);
  Rebuild();
}

void UITextListExt::Clear() {
  paragraphs().clear();
  mTotalLines = 0;
  UpdateVisibleText();
}

void UITextListExt::SetScrollValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // Without a label the value is just remembered. An unchanged value ends here and redraws
  // nothing.
  if (!isValid() || value == mScroll) {
    if (!isValid()) mScroll = value;
    return;
  }
  if (auto* bar = scrollBar.Get()) {
    bar->SetValue(value);  // reports back through OnScrollBar
    mScroll = value;
    UpdateVisibleText();
    return;
  }
  mScroll = value;
  UpdateVisibleText();
}

void UITextListExt::Rebuild() {
  widgets::UILabel* l = Label();
  if (!l) return;
  mLastWidth = l->Width();
  mLastHeight = l->Height();
  widgets::TextSettings s = l->Settings(l->FontSize());
  // Wrapping never stops for height, and nothing is cut with an ellipsis.
  s.regionHeight = 1000000;
  s.maxLines = 0;
  mTotalLines = 0;
  for (const auto& p : paragraphs()) {
    p->lines = SplitLines(widgets::text_layout::Wrap(p->text, s).text);
    CarryColours(p->lines);
    mTotalLines += static_cast<int>(p->lines.size());
  }
  if (auto* bar = dynamic_cast<widgets::UIScrollBar*>(scrollBar.Get())) {
    // The bar shows the visible share: with 10 lines of which 4 fit, 1 - 6/10 gives 0.4. An empty
    // list fills the bar. A scrollBar that is not a UIScrollBar gets no size.
    bar->SetBarSize(mTotalLines > 0 ? 1.0f - static_cast<float>(scrollHeight()) /
                                                 static_cast<float>(mTotalLines)
                                    : 1.0f);
  }
  UpdateVisibleText();
}

void UITextListExt::UpdateVisibleText() {
  widgets::UILabel* l = Label();
  if (!l) return;
  if (mTotalLines == 0) {
    l->SetText("");
    return;
  }
  const int fit = static_cast<int>(static_cast<float>(l->Height()) / lineHeight());
  const int skip = std::max(0, static_cast<int>(std::nearbyint(
                                   mScroll * static_cast<float>(std::max(0, mTotalLines - fit)))));
  std::string out;
  int index = 0, taken = 0;
  for (const auto& p : paragraphs()) {
    for (const std::string& line : p->lines) {
      if (index++ < skip) continue;
      if (taken >= fit) break;
      if (!out.empty()) out += '\n';
      out += line;
      ++taken;
    }
    if (taken >= fit) break;
  }
  l->SetText(out);
}

void UITextListExt::OnScroll(float delta) {
  const int h = scrollHeight();
  // With nothing to scroll, h would be a zero divisor below.
  if (h == 0) return;
  SetScrollValue(mScroll - lineHeight() * delta / static_cast<float>(h));
}

void UITextListExt::OnDrag(engine::Vec2 delta) {
  const int h = scrollHeight();
  if (h == 0) return;
  // The drag is turned into lines and then into a share of the range: 48 units at a line height of
  // 24 are 2 lines, and with h at 6 the scroll moves by a third. SetScrollValue clamps the result.
  SetScrollValue(mScroll + delta.y / lineHeight() / static_cast<float>(h));
}

void UITextListExt::OnScrollBar() {
  if (auto* bar = scrollBar.Get()) {
    // Stored directly, because SetScrollValue would write to the bar again.
    mScroll = bar->Value();
    UpdateVisibleText();
  }
}

}  // namespace ui
