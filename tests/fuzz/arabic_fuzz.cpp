// Other players' chat lines go through the tag pre-pass and the shaper: whatever they hold,
// neither crashes, reads out of range, nor lets the ligature placeholder reach a label.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Text.h"
#include "engine/Log.h"
#include "text/ArabicFixer.h"
#include "text/ArabicFixerTool.h"
#include "text/TaggedTextSample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  // Unpaired links are noted in the log; the fuzzer does not need to hear it.
  static const bool quiet = (engine::log::SetSink([](engine::LogLevel, std::string_view) {}), true);
  (void)quiet;
  const std::u16string line = text::TaggedTextSample(data, size);
  text::ArabicFixerTool::showTashkeel = size % 2 == 0;
  text::ArabicFixerTool::useHinduNumbers = size % 3 == 0;
  const std::u16string tagged = text::ArabicFixerTool::FixBBCode(line);
  for (const std::u16string& l : text::ArabicFixerTool::SplitLines(tagged)) {
    if (text::ArabicFixerTool::FixLine(l).find(u'\uFFFF') != std::u16string::npos) std::abort();
    if (text::ArabicFixerTool::FixLine2(l, size % 5 == 0).find(u'\uFFFF') != std::u16string::npos) {
      std::abort();
    }
  }
  // The UTF-8 entry points, as the label modifier calls them.
  const std::string utf8(reinterpret_cast<const char*>(data), size);
  const std::string shown = text::ArabicFixer::Fix(text::ArabicFixer::FixBBCode(utf8), true, false);
  if (base::ToUtf16(shown).find(u'\uFFFF') != std::u16string::npos) std::abort();
  (void)text::ArabicFixer::Fix(utf8, false);
  return 0;
}
