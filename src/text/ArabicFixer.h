// Arabic text in the visual order the labels draw: letters joined, lam-alef ligatures, lines
// reversed with Latin words, numbers and tags kept readable. Texts are UTF-8 in and out.
//
//   label.SetText(text::ArabicFixer::Fix(arabic, true, false));   // marks kept, Western digits
//   std::string wrapped = text::ArabicFixer::FixBBCode(lines);      // before Fix, for tags
//
// Text without Arabic letters and without tags comes out unchanged. Any input is safe: other
// players' chat lines go through here.
// Hazards: main thread only; each Fix call sets the shaper's two process-wide flags.
#pragma once

#include <string>
#include <string_view>

namespace text {

class ArabicFixer {
 public:
  ArabicFixer() = delete;

  // No marks, Arabic-Indic digits.
  static std::string Fix(std::string_view str);
  // rtl false: Latin words (their middle letter is lower-case) are kept out of the shaping
  // and the Arabic around them is shaped piece by piece.
  static std::string Fix(std::string_view str, bool rtl);
  static std::string Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers);
  // Puts tags back in place across wrapped lines, so that they still enclose their text after
  // every line is reversed.
  static std::string FixBBCode(std::string_view str);
  // The direction-run variant of Fix; no screen uses it.
  static std::string Fix2(std::string_view str, bool showTashkeel, bool useHinduNumbers,
                          bool isChatting);
};

}  // namespace text
