// The work behind ArabicFixer, on UTF-16 code units: diacritics out and back in, joined letter
// forms, lam-alef ligatures, the reversal of a line into visual order that keeps Latin and
// number runs and the toolkit's tags readable, and the tag pre-pass for wrapped text.
//
//   std::u16string line = base::ToUtf16(arabic);
//   ArabicFixerTool::showTashkeel = true;  ArabicFixerTool::useHinduNumbers = false;
//   std::u16string shown = ArabicFixerTool::FixLine(line);
//
// Every index is checked: texts from other players reach these functions, and any code unit
// (lone surrogates, U+FFFF, controls) passes through without a read out of range.
// Hazards: main thread only; the two flags are process-wide and every ArabicFixer::Fix call
// sets them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text {

enum class BBCodeType : int32_t {
  None = 0,
  Bold = 1,
  BoldEnd = 2,
  Italic = 3,
  ItalicEnd = 4,
  Underline = 5,
  UnderlineEnd = 6,
  Strike = 7,
  StrikeEnd = 8,
  Sub = 9,
  SubEnd = 10,
  Sup = 11,
  SupEnd = 12,
  URL = 13,
  URLEnd = 14,
  Color = 15,
  ColorEnd = 16,
  SentenceEnd = 1000,
};

struct BBCodeData {
  BBCodeType type = BBCodeType::None;
  std::u16string bbCodeStr;
  int32_t startIDX = 0;
  int32_t lineIDX = 0;
  bool fix = false;
  int32_t length() const { return static_cast<int32_t>(bbCodeStr.size()); }
};

struct TashkeelLocation {
  char16_t tashkeel = 0;
  int32_t position = 0;
  TashkeelLocation(char16_t tashkeel_, int32_t position_)
      : tashkeel(tashkeel_), position(position_) {}
};

class ArabicFixerTool {
 public:
  ArabicFixerTool() = delete;

  static inline bool showTashkeel = true;
  static inline bool useHinduNumbers = false;
  // The platform's line separator.
  static constexpr char16_t kLineSeparator = u'\n';

  // --- One line --------------------------------------------------------------------------
  static std::u16string FixLine(std::u16string_view line);
  static std::u16string RemoveTashkeel(std::u16string_view line,
                                       std::vector<TashkeelLocation>& tashkeelLocation);
  // The letters with the recorded marks put back at their positions. A mark whose position no
  // longer lines up with the letters (a line that starts with a mark) is left out rather than
  // leaving an empty slot.
  static std::u16string ReturnTashkeel(std::u16string_view letters,
                                       const std::vector<TashkeelLocation>& tashkeelLocation);
  static bool IsMiddleLetter(std::u16string_view letters, size_t index);
  static bool IsFinishingLetter(std::u16string_view letters, size_t index);
  static bool IsLeadingLetter(std::u16string_view letters, size_t index);
  static bool IsIgnoredCharacter(char16_t ch);
  // A tag that ends at `index`; on success `index` moves to its first unit. A link from
  // "[url=" to "[/url]" counts as one tag and sets isURL.
  static bool CheckBBCodeIDXReverse(std::u16string_view text, int32_t& index, bool& isURL);

  static bool CheckIsArabicChar(char16_t c);
  // Whether a UTF-8 text holds any right-to-left character (one shaping would move).
  static bool HasArabicChar(std::string_view utf8);
  static bool CheckIsArabicLetter(char16_t c);
  static bool IsNumber(char16_t c);  // the separators inside numbers
  static bool IsChar(char16_t c);
  static bool IsNeutral(char16_t c);
  static bool IsRightJoining(char16_t isolated);

  // --- Tags across wrapped lines --------------------------------------------------------
  static std::u16string FixBBCode(std::u16string_view str);
  // The tag that begins at `index` of a line, in canonical form (a colour as written); empty
  // when there is none. The caller sets bbcodeType to None first.
  static std::u16string GetBBCode(std::u16string_view line, int32_t index, BBCodeType& bbcodeType);
  static std::u16string_view GetBBCodeStr(BBCodeType bbcodeType);
  static void SetBBCodeDataIDXOffset(std::vector<BBCodeData>& _dataList, int32_t _line,
                                     int32_t _startIDX, int32_t _endIDX, int32_t _offset);
  // _startIDX is the end of the tag asked about: true when only tags stand before it.
  static bool CheckBBCodePositionIsStart(const std::vector<BBCodeData>& _dataList, int32_t _line,
                                         int32_t _startIDX);
  static bool CheckBBCodePositionIsEnd(const std::vector<BBCodeData>& _dataList, int32_t _line,
                                       int32_t _startIDX, int32_t _length, int32_t _maxLength);

  // --- Direction-run variant ------------------------------------------------------------
  struct SameDirectionBuffer {
    bool isBBCode = false;
    bool isLeftToRight = false;
    bool containLetterOrNumber = false;
    std::u16string wordList;
  };
  struct SentenceBuffer {
    std::vector<SameDirectionBuffer> sameDirectionList;
  };
  static std::u16string FixLine2(std::u16string_view line, bool isChatting);
  // Joining forms, lam-alef ligatures and digits of one line, still in logical order; brackets
  // swapped for right-to-left display when asked.
  static std::u16string ShapeLetters(std::u16string_view line, bool mirrorBrackets);
  static void GetNewBuffer(SentenceBuffer& sentenceBuffer, bool isBBCode, bool isLeftToRight);

  // Splits at the line separator, empty pieces kept.
  static std::vector<std::u16string> SplitLines(std::u16string_view text);
  static std::u16string JoinLines(const std::vector<std::u16string>& lines);
};

}  // namespace text
