/*
 * Passes UTF-8 text through the UTF-16 shaper in ArabicFixerTool: the Fix overloads end in the
 * three-argument one, which sets the shaper's flags, then splits, shapes and joins the lines.
 * FixBBCode only moves tags, so it belongs before Fix, which reverses the text.
 */
#include "text/ArabicFixer.h"

#include "base/Text.h"
#include "text/ArabicFixerTool.h"

namespace text {

std::string ArabicFixer::Fix(std::string_view str) { return Fix(str, false, true); }

std::string ArabicFixer::Fix(std::string_view str, bool rtl) {
  if (rtl) return Fix(str, false, true);
  std::string result;
  std::string pending;
  size_t start = 0;
  while (true) {
    const size_t sp = str.find(' ', start);
    const std::string_view word =
        str.substr(start, sp == std::string_view::npos ? std::string_view::npos : sp - start);
    const std::u16string lowered = base::ToUtf16(base::ToLower(word));
    // The word is lower-cased first, so capitals count as Latin too; an empty word between two
    // spaces doesn't and joins the pending text.
    const bool latin = !lowered.empty() && base::IsLower(lowered[lowered.size() / 2]);
    if (latin) {
      // The Arabic collected so far must go out before this word, or the pieces would change
      // places.
      result += Fix(pending, false, true);
      result += word;
      result += ' ';
      pending.clear();
    } else {
      pending += word;
      pending += ' ';
    }
    if (sp == std::string_view::npos) break;
    start = sp + 1;
  }
  if (!pending.empty()) result += Fix(pending, false, true);
  return result;
}

std::string ArabicFixer::Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers) {
  // Set before any shaping, which reads them; they keep these values after the call.
  ArabicFixerTool::showTashkeel = showTashkeel;
  ArabicFixerTool::useHinduNumbers = useHinduNumbers;
  const std::u16string text = base::ToUtf16(str);
  if (text.find(ArabicFixerTool::kLineSeparator) == std::u16string::npos) {
    return base::ToUtf8(ArabicFixerTool::FixLine(text));
  }
  std::vector<std::u16string> lines = ArabicFixerTool::SplitLines(text);
  for (std::u16string& line : lines) line = ArabicFixerTool::FixLine(line);
  return base::ToUtf8(ArabicFixerTool::JoinLines(lines));
}

std::string ArabicFixer::FixBBCode(std::string_view str) {
  return base::ToUtf8(ArabicFixerTool::FixBBCode(base::ToUtf16(str)));
}

std::string ArabicFixer::Fix2(std::string_view str, bool showTashkeel, bool useHinduNumbers,
                              bool isChatting) {
  ArabicFixerTool::showTashkeel = showTashkeel;
  ArabicFixerTool::useHinduNumbers = useHinduNumbers;
  std::vector<std::u16string> lines = ArabicFixerTool::SplitLines(base::ToUtf16(str));
  for (std::u16string& line : lines) line = ArabicFixerTool::FixLine2(line, isChatting);
  return base::ToUtf8(ArabicFixerTool::JoinLines(lines));
}

}  // namespace text
