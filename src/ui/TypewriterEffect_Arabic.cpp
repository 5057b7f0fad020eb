/*
 * Drives the reveal from Update: Step captures the label's text after a reset, advances a byte
 * offset on the real-time clock and writes the visible part back to the label. With a fade-in, new
 * characters wait in mFade with rising alpha until they join the plain prefix. Both Step and
 * Finish clear mActive before the finished event runs, so one reveal reports its end once.
 */
#include "ui/TypewriterEffect_Arabic.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"

namespace ui {

namespace {
// Bytes of the UTF-8 character that starts at text[pos].
std::size_t CharLength(const std::string& text, std::size_t pos) {
  const auto c = static_cast<unsigned char>(text[pos]);
  // The lead byte gives the length: 0xD8 starts a two-byte character. The minimum keeps a sequence
  // cut off at the end of the text in range.
  std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(n, text.size() - pos);
}
std::string AlphaTag(float alpha) {
  char buf[8];
  // The clamp keeps the number at two hex digits: 0.5 gives 127, written "[7F]".
  std::snprintf(buf, sizeof buf, "[%02X]", static_cast<int>(std::clamp(alpha, 0.f, 1.f) * 255));
  return buf;
}
}  // namespace

void TypewriterEffect_Arabic::OnCloned(const engine::CloneMap& map) {
  if (scrollView) scrollView = map.Map(scrollView);
}

// The text's size has changed: the view measures it again and stays within it.
void TypewriterEffect_Arabic::UpdateScrollViewPosition() {
  if (!scrollView) return;
  scrollView->InvalidateBounds();
  scrollView->RestrictWithinBounds(true);
  scrollView->UpdateScrollbars();
}

void TypewriterEffect_Arabic::OnEnable() {
  mReset = true;
  mActive = true;
}

void TypewriterEffect_Arabic::OnDisable() { Finish(); }

void TypewriterEffect_Arabic::ResetToBeginning() {
  // Finishing first puts the whole text back in the label; Step reads its text from there and
  // would otherwise capture only the revealed part.
  Finish();
  mReset = true;
  mActive = true;
  mNextChar = 0;
  mCurrentOffset = 0;
  Step();
}

void TypewriterEffect_Arabic::Finish() {
  if (!mActive) return;
  mActive = false;
  // With a reset still pending no text has been captured, so the label is left alone.
  if (!mReset && mLabel) {
    mCurrentOffset = static_cast<int>(mFullText.size());
    mFade.clear();
    mLabel->SetText(mFullText);
  }
  RunFinished();
}

void TypewriterEffect_Arabic::RunFinished() {
  current = this;
  widgets::EventDelegate::Execute(onFinished);
  current = nullptr;
}

void TypewriterEffect_Arabic::Update() {
  if (mActive) Step();
}

void TypewriterEffect_Arabic::Step() {
  if (mReset) {
    mCurrentOffset = 0;
    mReset = false;
    mLabel = GetObject().GetComponent<widgets::UILabel>();
    mFullText = mLabel ? mLabel->Text() : std::string();
    mFade.clear();
    if (keepFullDimensions) UpdateScrollViewPosition();
  }
  if (mFullText.empty() || !mLabel) return;
  const double now = GetEngine().RealtimeSinceStartup();
  const auto size = static_cast<std::size_t>(mFullText.size());
  // One slow frame may reveal several characters. At 20 per second, with the next due at 10.05 and
  // now at 10.12, those due at 10.05 and 10.10 both appear.
  while (static_cast<std::size_t>(mCurrentOffset) < size && mNextChar <= now) {
    charsPerSecond = std::max(1, charsPerSecond);
    std::size_t p = static_cast<std::size_t>(mCurrentOffset);
    if (mLabel->SupportEncoding()) {
      while (p < size) {
        const std::size_t symbol = widgets::ParseSymbolLength(mFullText, p);
        if (symbol == 0) break;
        p += symbol;
      }
    }
    if (p >= size) {
      mCurrentOffset = static_cast<int>(size);
      break;
    }
    // The piece starts before any skipped symbols, so a fading entry carries its tags along.
    const std::size_t start = static_cast<std::size_t>(mCurrentOffset);
    const std::size_t next = p + CharLength(mFullText, p);
    mCurrentOffset = static_cast<int>(next);
    double delay = 1.0 / charsPerSecond;
    const char c = mFullText[p];
    if (c == '\n') {
      delay += delayOnNewLine;
    } else if ((c == '.' || c == '!' || c == '?') &&
               (next >= size || static_cast<unsigned char>(mFullText[next]) <= 0x20)) {
      // The dot in "3.5" gets no pause, because a visible character follows it.
      delay += delayOnPeriod;
    }
    // Counted from the due time, not from now, so late frames do not slow the reveal.
    mNextChar = (mNextChar == 0 ? now : mNextChar) + delay;
    if (fadeInTime > 0) {
      mFade.push_back({static_cast<int>(start), mFullText.substr(start, next - start), 0});
    } else {
      std::string shown = mFullText.substr(0, next);
      if (keepFullDimensions) shown += "[00]" + mFullText.substr(next);
      mLabel->SetText(shown);
      if (!keepFullDimensions) UpdateScrollViewPosition();
    }
  }
  if (static_cast<std::size_t>(mCurrentOffset) >= size && mFade.empty()) {
    mLabel->SetText(mFullText);
    mActive = false;
    RunFinished();
    return;
  }
  if (mFade.empty()) return;
  // With fadeInTime 0.5 and a frame of 0.125 s each entry gains 0.25.
  const float step = GetEngine().UnscaledDeltaTime() / fadeInTime;
  for (auto& f : mFade) f.alpha += step;
  mFade.erase(
      std::remove_if(mFade.begin(), mFade.end(), [](const FadeEntry& f) { return f.alpha >= 1; }),
      mFade.end());
  const std::string rest = keepFullDimensions
                               ? "[00]" + mFullText.substr(static_cast<std::size_t>(mCurrentOffset))
                               : std::string();
  if (mFade.empty()) {
    mLabel->SetText(mFullText.substr(0, static_cast<std::size_t>(mCurrentOffset)) + rest);
    return;
  }
  // Entries enter in text order and gain alpha equally, so the oldest leave first and the front
  // index ends the fully shown prefix.
  std::string shown = mFullText.substr(0, static_cast<std::size_t>(mFade.front().index));
  for (const auto& f : mFade) shown += AlphaTag(f.alpha) + f.text;
  mLabel->SetText(shown + rest);
}

}  // namespace ui
