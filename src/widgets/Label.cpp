/*
 * Splits text into characters, mark-up tags and line breaks, wraps them into a region by counting
 * characters, and answers questions about the result. In UILabel, the setters that affect wrapping
 * end in ProcessText, which runs the modifier, sets the region limits for the overflow mode, calls
 * text_layout::Wrap and stores the text, size, line count and final font size together. Row and
 * touch queries work from those stored results, so they measure with the final font size and not
 * the requested one.
 */
#include "widgets/Label.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "widgets/Markup.h"

namespace widgets {

namespace {

// raw is a view into the tokenized text, which must outlive the tokens.
struct Token {
  enum Kind { Char, Tag, Newline } kind = Char;
  std::string_view raw;
  bool space = false;
};

// Byte length of a UTF-8 character from its first byte: 0xE2 matches the 0xE0 pattern and gives 3.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray byte counts as one character
}

std::vector<Token> Tokenize(std::string_view text, bool encoding) {
  std::vector<Token> out;
  for (size_t i = 0; i < text.size();) {
    if (encoding) {
      size_t n = ParseSymbolLength(text, i);
      if (n > 0) {
        Token t;
        // A literal bracket takes up width as one character, though raw keeps its whole spelling
        // so the output can be parsed again.
        t.kind = IsLiteralBracket(text, i) ? Token::Char : Token::Tag;
        t.raw = text.substr(i, n);
        out.push_back(t);
        i += n;
        continue;
      }
    }
    if (text[i] == '\n') {
      out.push_back({Token::Newline, text.substr(i, 1), false});
      ++i;
      continue;
    }
    // A sequence cut short by the end of the text is limited to the bytes that are left.
    size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    Token t;
    t.raw = text.substr(i, n);
    t.space = text[i] == ' ';
    out.push_back(t);
    i += n;
  }
  return out;
}

// chars leaves tags out, so it can be smaller than toks.size().
struct Line {
  std::vector<Token> toks;
  int chars = 0;
};

int CountChars(const std::vector<Token>& toks) {
  int n = 0;
  for (const Token& t : toks) n += t.kind == Token::Char ? 1 : 0;
  return n;
}

// Slack for float rounding, so text exactly as wide or high as the region still fits.
constexpr float kEps = 0.001f;

}  // namespace

engine::Vec2 WrapResult::PrintedSize(const TextSettings& s) const {
  float w = 0;
  for (float lw : lineWidths) w = std::max(w, lw);
  return {w, static_cast<float>(lineWidths.size()) * s.LineHeight()};
}

namespace text_layout {

int CountCharacters(std::string_view text, bool encoding) {
  return CountChars(Tokenize(text, encoding));
}

float LineWidth(int characters, const TextSettings& s) {
  // Spacing lies only between characters: 3 characters at font size 20 with spacingX 2 take 30 + 4
  // = 34. An empty line must not count a negative gap.
  if (characters <= 0) return 0;
  return static_cast<float>(characters) * s.Advance() +
         static_cast<float>((characters - 1) * s.spacingX);
}

// Greedy wrap in one pass. At font size 20 and width 100, "hello world foo" fills up at "hello
// worl"; the "d" does not fit, so the line is cut at the space, "worl" moves down and the rest
// joins it, giving "hello" and "world foo".
WrapResult Wrap(std::string_view text, const TextSettings& s) {
  WrapResult r;
  std::vector<Token> toks = Tokenize(text, s.encoding);
  long allowed = s.maxLines > 0 ? s.maxLines : 1L << 30;
  // Heights from 1e8 up mean no limit. Otherwise only whole lines count: height 50 with 20 high
  // lines allows 2.
  if (s.regionHeight < 1e8f) {
    long byHeight = static_cast<long>(std::floor((s.regionHeight + kEps) / s.LineHeight()));
    allowed = std::min(allowed, byHeight);
  }
  std::vector<Line> lines;
  Line cur;
  // Index into cur.toks, not a character count, because tags sit between the characters. -1 means
  // the line has no space to break at.
  int lastSpace = -1;
  bool stopped = false;

  auto finish = [&] {
    lines.push_back(std::move(cur));
    cur = Line{};
    lastSpace = -1;
    if (static_cast<long>(lines.size()) >= allowed) stopped = true;
  };

  size_t i = 0;
  for (; i < toks.size() && !stopped; ++i) {
    const Token& t = toks[i];
    if (t.kind == Token::Tag) {
      cur.toks.push_back(t);
      continue;
    }
    if (t.kind == Token::Newline) {
      finish();
      continue;
    }
    // An empty line takes a character whatever its width, so a region narrower than one character
    // still moves forward.
    if (LineWidth(cur.chars + 1, s) <= s.regionWidth + kEps || cur.chars == 0) {
      if (t.space) lastSpace = static_cast<int>(cur.toks.size());
      cur.toks.push_back(t);
      ++cur.chars;
      continue;
    }
    // The character does not fit on this line.
    if (t.space) {
      finish();
      continue;
    }
    if (lastSpace >= 0) {
      // Taken before the resize, which drops both the space and everything after it. Tags after
      // the space move down with their word.
      std::vector<Token> tail(cur.toks.begin() + lastSpace + 1, cur.toks.end());
      cur.toks.resize(lastSpace);
      cur.chars = CountChars(cur.toks);
      finish();
      if (stopped) break;
      cur.toks = std::move(tail);
      cur.chars = CountChars(cur.toks);
    } else {
      finish();
      if (stopped) break;
    }
    // No new width check is needed: the carried part is shorter than the line that just fit by at
    // least the dropped space, so one more character has room.
    cur.toks.push_back(t);
    ++cur.chars;
  }
  // Trailing tags (closing colours) still belong to the text that fits.
  if (stopped) {
    // i stands at the first token not yet placed. Any character or line break from there on means
    // something was left out; tags alone do not.
    bool more = false;
    for (; i < toks.size(); ++i) {
      if (toks[i].kind == Token::Tag) {
        if (!lines.empty()) lines.back().toks.push_back(toks[i]);
      } else {
        more = true;
      }
    }
    r.fits = !more && cur.toks.empty();
  } else {
    if (static_cast<long>(lines.size()) < allowed) {
      // A final line break opens one more, empty line, so "a\n" gives two lines when there is room
      // for them.
      bool endsWithBreak = !toks.empty() && toks.back().kind == Token::Newline;
      if (!cur.toks.empty() || lines.empty() || endsWithBreak) {
        lines.push_back(std::move(cur));
      }
    } else if (cur.chars > 0) {
      r.fits = false;
    }
  }
  // A region lower than one line shows nothing, and only a text without tokens counts as fitting.
  if (allowed <= 0) {
    lines.clear();
    r.fits = toks.empty();
  }
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) r.text += '\n';
    for (const Token& t : lines[k].toks) r.text += t.raw;
    r.lineWidths.push_back(LineWidth(lines[k].chars, s));
  }
  // The loop above made one empty line for an empty text; clearing its width makes the printed
  // height and line count 0.
  if (text.empty()) r.lineWidths.clear();
  return r;
}

int CalculateOffsetToFit(std::string_view text, const TextSettings& s) {
  int n = CountCharacters(text, s.encoding);
  // Counts characters, not bytes: 13 characters at font size 20 in a width of 100 give 3.
  int drop = 0;
  while (drop < n && LineWidth(n - drop, s) > s.regionWidth + kEps) ++drop;
  return drop;
}

}  // namespace text_layout

// ---- UILabel -------------------------------------------------------------------------------

void UILabel::SetText(std::string text) {
  // Setting the same text again skips the layout, and so does not run the modifier again.
  if (text == text_) return;
  text_ = std::move(text);
  ProcessText();
}

void UILabel::SetFontSize(int size) {
  size = std::clamp(size, 1, 256);
  if (size == fontSize_) return;
  fontSize_ = size;
  ProcessText();
}

void UILabel::SetSpacing(int x, int y) {
  spacingX_ = x;
  spacingY_ = y;
  ProcessText();
}

void UILabel::SetOverflow(Overflow o) {
  overflow_ = o;
  ProcessText();
}

void UILabel::SetOverflowWidth(int w) {
  overflowWidth_ = std::max(w, 0);
  ProcessText();
}

void UILabel::SetMaxLineCount(int n) {
  maxLines_ = std::max(n, 0);
  ProcessText();
}

void UILabel::SetOverflowEllipsis(bool on) {
  ellipsis_ = on;
  ProcessText();
}

void UILabel::SetSupportEncoding(bool on) {
  encoding_ = on;
  ProcessText();
}

void UILabel::SetModifier(Modifier m) {
  modifier_ = std::move(m);
  ProcessText();
}

// The font size is a parameter so that shrinking can try sizes, and queries can use the final one,
// without changing the label.
TextSettings UILabel::Settings(int fontSize) const {
  TextSettings s;
  s.fontSize = fontSize;
  s.spacingX = spacingX_;
  s.spacingY = spacingY_;
  s.maxLines = maxLines_;
  s.encoding = encoding_;
  s.regionWidth = static_cast<float>(width_);
  s.regionHeight = static_cast<float>(height_);
  return s;
}

void UILabel::OnResize() {
  if (!processing_) ProcessText();
}

void UILabel::ProcessText() {
  // Layout may resize the label, and a resize asks for layout through OnResize; the flag breaks
  // that circle.
  if (processing_) return;
  processing_ = true;
  std::string shown = modifier_ ? modifier_(text_) : text_;
  TextSettings s = Settings(fontSize_);
  WrapResult r;
  switch (overflow_) {
    case Overflow::ResizeFreely: {
      // The current width is ignored, as it is a result in this mode. The line limit still
      // applies.
      s.regionWidth = overflowWidth_ > 0 ? static_cast<float>(overflowWidth_) : 1e9f;
      s.regionHeight = 1e9f;
      r = text_layout::Wrap(shown, s);
      engine::Vec2 p = r.PrintedSize(s);
      SetWidth(std::max(1, static_cast<int>(std::ceil(p.x))));
      SetHeight(std::max(static_cast<int>(s.LineHeight()), static_cast<int>(std::ceil(p.y))));
      break;
    }
    case Overflow::ResizeHeight: {
      s.regionHeight = 1e9f;
      r = text_layout::Wrap(shown, s);
      engine::Vec2 p = r.PrintedSize(s);
      // Whole lines, and never less than one so an empty label keeps its place.
      SetHeight(std::max(static_cast<int>(s.LineHeight()), static_cast<int>(std::ceil(p.y))));
      break;
    }
    case Overflow::ClampContent: {
      r = text_layout::Wrap(shown, s);
      if (!r.fits && ellipsis_ && !r.lineWidths.empty()) {
        // Cut the last line until it and "..." fit.
        size_t start = r.text.rfind('\n');
        start = start == std::string::npos ? 0 : start + 1;
        std::string last = r.text.substr(start);
        // Drops characters from the end until the rest plus three dots fits: with 10 per character
        // and a width of 100, 7 stay. If even the dots are too wide, last ends up empty and they
        // are shown anyway. fits stays false.
        while (!last.empty() &&
               text_layout::LineWidth(text_layout::CountCharacters(last, encoding_) + 3, s) >
                   s.regionWidth + 0.001f) {
          // Steps back over UTF-8 continuation bytes so that a whole character is removed.
          size_t cut = last.size() - 1;
          while (cut > 0 && (static_cast<unsigned char>(last[cut]) & 0xC0) == 0x80) --cut;
          last.erase(cut);
        }
        r.text = r.text.substr(0, start) + last + "...";
        r.lineWidths.back() =
            text_layout::LineWidth(text_layout::CountCharacters(last, encoding_) + 3, s);
      }
      break;
    }
    case Overflow::ShrinkContent: {
      // Tries each size downwards. "hello world" in 100 x 20 without spacing fails at 20 and 19
      // (104.5 wide) and fits at 18 (99 wide). If nothing fits, size 1 and its cut text are kept.
      for (int size = fontSize_; size >= 1; --size) {
        s = Settings(size);
        r = text_layout::Wrap(shown, s);
        if (r.fits) break;
      }
      break;
    }
  }
  finalFontSize_ = s.fontSize;
  processed_ = std::move(r.text);
  printed_ = r.PrintedSize(s);
  lineCount_ = static_cast<int>(r.lineWidths.size());
  fits_ = r.fits;
  ++changeCount_;
  processing_ = false;
}

std::string UILabel::VisibleText() const {
  return encoding_ ? StripMarkup(processed_) : processed_;
}

std::vector<std::string> UILabel::Urls() const {
  if (!encoding_) return {};
  // Searches the wrapped text, so links in a part that was left out are not reported.
  return FindUrls(processed_);
}

bool UILabel::Wrap(std::string_view text, std::string& out, int height) const {
  // Uses the requested font size, not the shrunken one, and does not run the modifier. The label
  // itself is not changed.
  TextSettings s = Settings(fontSize_);
  s.regionHeight = height == INT_MAX ? 1e9f : static_cast<float>(height);
  WrapResult r = text_layout::Wrap(text, s);
  out = std::move(r.text);
  return r.fits;
}

int UILabel::CalculateOffsetToFit(std::string_view text) const {
  return text_layout::CalculateOffsetToFit(text, Settings(finalFontSize_));
}

UILabel::Rows UILabel::VisibleRows() const {
  Rows rows;
  const std::string visible = VisibleText();
  base::Utf8Decoder d(visible);
  int index = 0;
  while (auto cp = d.Next()) {
    // Advanced before the test, so at a line break it already points to the next row's first
    // character. "ab\ncd" gives starts 0 and 3, lengths 2 and 2.
    ++index;
    if (*cp == U'\n') {
      rows.starts.push_back(index);
      rows.lengths.push_back(0);
    } else {
      ++rows.lengths.back();
    }
  }
  return rows;
}

float UILabel::RowLeft(int characters) const {
  const auto c = LocalCorners();
  const float left = c[0].x, width = c[2].x - c[0].x;
  const float row = text_layout::LineWidth(characters, Settings(finalFontSize_));
  // In a 100 wide label, a 40 wide row starts 30 from the left when centred and 60 when
  // right-aligned. The remaining alignments start at the left edge.
  switch (alignment_) {
    case Alignment::Right:
      return left + width - row;
    case Alignment::Center:
      return left + (width - row) / 2;
    default:
      return left;
  }
}

int UILabel::GetCharacterIndexAtPosition(engine::Vec3 world) const {
  engine::Vec3 p = GetObject().InverseTransformPoint(world);
  TextSettings s = Settings(finalFontSize_);
  const float fromTop = LocalCorners()[1].y - p.y;
  // Tested before the cast, which truncates towards zero and would turn a point just above the top
  // into row 0.
  if (fromTop < 0) return -1;
  const int line = static_cast<int>(fromTop / s.LineHeight());
  const Rows rows = VisibleRows();
  // Both limits matter: an empty text has a line count of 0, yet VisibleRows still returns one
  // row.
  if (line >= lineCount_ || static_cast<size_t>(line) >= rows.lengths.size()) return -1;
  const int length = rows.lengths[static_cast<size_t>(line)];
  const float fromLeft = p.x - RowLeft(length);
  if (fromLeft < 0) return -1;
  // The gap after a character belongs to it. In "hello\nworld foo" at font size 20, a point 25
  // down and 25 in is row 1, column 2, so the index is 6 + 2 = 8.
  const int col = static_cast<int>(fromLeft / (s.Advance() + static_cast<float>(s.spacingX)));
  if (col >= length) return -1;
  return rows.starts[static_cast<size_t>(line)] + col;
}

}  // namespace widgets
