// Labels and the deterministic text layout behind them.
//
//   auto* l = obj->AddComponent<widgets::UILabel>();
//   l->SetFontSize(20);
//   l->SetDimensions(100, 200);
//   l->SetOverflow(widgets::Overflow::ResizeHeight);
//   l->SetText("hello world foo");      // ProcessedText() "hello\nworld foo", height 40
//
// The font is a measuring rule, not glyphs: every character (one Unicode code point)
// advances half the font size plus spacingX between characters; mark-up takes no width; a
// line is fontSize + spacingY high. Words wrap at spaces (the space at a break is dropped);
// a word longer than the line breaks between characters.
//
// Text is laid out at once whenever something that affects it changes, so reads are
// always current. A modifier (the right-to-left fixer) may rewrite what is shown; Text()
// keeps what the caller set.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/Widget.h"

namespace widgets {

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class Alignment { Automatic, Left, Center, Right, Justified };

struct TextSettings {
  int fontSize = 16;
  int spacingX = 0;
  int spacingY = 0;
  float regionWidth = 1e9f;  // no limit when huge
  float regionHeight = 1e9f;
  int maxLines = 0;      // 0: no limit
  bool encoding = true;  // mark-up is interpreted (else shown as typed)
  float Advance() const { return static_cast<float>(fontSize) * 0.5f; }
  float LineHeight() const { return static_cast<float>(fontSize + spacingY); }
};

struct WrapResult {
  std::string text;               // what fits, lines joined by '\n', mark-up kept
  bool fits = true;               // false when something was left out
  std::vector<float> lineWidths;  // one per line of `text`
  engine::Vec2 PrintedSize(const TextSettings& s) const;
};

namespace text_layout {
// Visible characters of a text (mark-up excluded when encoding).
int CountCharacters(std::string_view text, bool encoding);
float LineWidth(int characters, const TextSettings& s);
// Wraps into the region; the space consumed at a break becomes the line break.
WrapResult Wrap(std::string_view text, const TextSettings& s);
// Leading characters to drop so that a one-line text fits the region width.
int CalculateOffsetToFit(std::string_view text, const TextSettings& s);
}  // namespace text_layout

class UILabel : public engine::Clonable<UILabel, UIWidget> {
 public:
  using Modifier = std::function<std::string(std::string_view)>;

  UILabel() = default;
  explicit UILabel(std::string text) : text_(std::move(text)) { ProcessText(); }
  UILabel(const UILabel&) = default;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // Name of the font the template asked for; measuring does not depend on it.
  std::string font;
  // The characters a bitmap font has glyphs for (UTF-8); empty for a dynamic font, which
  // draws every character.
  std::string bitmapGlyphs;
  bool HasGlyph(std::string_view utf8Character) const {
    return bitmapGlyphs.empty() || bitmapGlyphs.find(utf8Character) != std::string::npos;
  }

  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  int SpacingX() const { return spacingX_; }
  int SpacingY() const { return spacingY_; }
  void SetSpacing(int x, int y);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment a) { alignment_ = a; }
  Overflow GetOverflow() const { return overflow_; }
  void SetOverflow(Overflow o);
  // With ResizeFreely: the widest the label grows before it wraps (0: no limit).
  int OverflowWidth() const { return overflowWidth_; }
  void SetOverflowWidth(int w);
  int MaxLineCount() const { return maxLines_; }
  void SetMaxLineCount(int n);
  bool OverflowEllipsis() const { return ellipsis_; }
  void SetOverflowEllipsis(bool on);
  // Mark-up interpreted (true) or shown raw.
  bool SupportEncoding() const { return encoding_; }
  void SetSupportEncoding(bool on);
  void SetModifier(Modifier m);

  // What the modifier made of the text, wrapped as shown.
  const std::string& ProcessedText() const { return processed_; }
  engine::Vec2 PrintedSize() const { return printed_; }
  int FinalFontSize() const { return finalFontSize_; }
  int LineCount() const { return lineCount_; }
  bool Fits() const { return fits_; }
  // The text as shown before wrapping (after the modifier).
  std::string ShownText() const { return modifier_ ? modifier_(text_) : text_; }
  // The shown text without mark-up.
  std::string VisibleText() const;
  std::vector<std::string> Urls() const;

  // Wraps `text` with this label's settings into its width and the given height; out is
  // what fits; true when everything fit.
  bool Wrap(std::string_view text, std::string& out, int height = INT_MAX) const;
  int CalculateOffsetToFit(std::string_view text) const;
  // The rows of the visible text: where each starts and how many characters it holds, in code
  // points with the line breaks counted (every character advances alike).
  struct Rows {
    std::vector<int> starts{0}, lengths{0};
  };
  Rows VisibleRows() const;
  // The label-local x where a row of that many characters starts: right- and centre-aligned
  // rows are moved in from the left edge.
  float RowLeft(int characters) const;
  // Index (in code points of the visible text, line breaks counted) of the character under
  // a world point; -1 when the point is outside the printed text. Rows run from the
  // rectangle's top.
  int GetCharacterIndexAtPosition(engine::Vec3 world) const;
  TextSettings Settings(int fontSize) const;

  std::string_view KindName() const override { return "UILabel"; }
  void ProcessText();

 protected:
  void OnResize() override;

 private:
  std::string text_;
  int fontSize_ = 16;
  int spacingX_ = 0, spacingY_ = 0;
  Alignment alignment_ = Alignment::Automatic;
  Overflow overflow_ = Overflow::ShrinkContent;
  int maxLines_ = 0;
  int overflowWidth_ = 0;
  bool ellipsis_ = false;
  bool encoding_ = true;
  Modifier modifier_;

  std::string processed_;
  engine::Vec2 printed_;
  int finalFontSize_ = 16;
  int lineCount_ = 0;
  bool fits_ = true;
  bool processing_ = false;
};

}  // namespace widgets
