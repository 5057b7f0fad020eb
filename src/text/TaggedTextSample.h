// Builds tagged mixed-script lines from a stream of bytes: colour tags, closings, style tags,
// link spans, Arabic letters and marks, Latin, digits, brackets, line breaks and lone
// surrogates. The randomized shaping test and the fuzz target share it, so both reach the
// same corners of the tag and shaping code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace text {

// Turns a byte stream into UTF-16 text that depends on nothing but the bytes and the token table,
// so the same input gives the same text again. At the start of a step, a byte from 0 to 194 adds
// one of 65 tokens whole, while a byte from 195 up joins the byte after it to form one raw code
// unit. Tokens follow in whatever order the bytes ask for, so tags may stay open, close without an
// opening or be cut short. With `size` 0 the loop does not run, `data` is not read and the result
// is empty.
inline std::u16string TaggedTextSample(const uint8_t* data, size_t size) {
  static const std::vector<std::u16string> kTokens = {u"[ff0000]",
                                                      u"[-]",
                                                      u"[b]",
                                                      u"[/b]",
                                                      u"[B]",
                                                      u"[i]",
                                                      u"[/I]",
                                                      u"[u]",
                                                      u"[/u]",
                                                      u"[s]",
                                                      u"[/s]",
                                                      u"[sub]",
                                                      u"[/sub]",
                                                      u"[sup]",
                                                      u"[/SUP]",
                                                      u"[url=",
                                                      u"]",
                                                      u"[/url]",
                                                      u"[c]",
                                                      u"[#]",
                                                      u"[00ff00ff]",
                                                      u"[gg0000]",
                                                      u"[",
                                                      u"=",
                                                      u"\n",
                                                      u" ",
                                                      u"(",
                                                      u")",
                                                      u"<",
                                                      u">",
                                                      u"{",
                                                      u"}",
                                                      u"120:455",
                                                      u"1,234.5",
                                                      u"abc",
                                                      u"ABC",
                                                      u"%",
                                                      u"\"",
                                                      u"'",
                                                      u"+",
                                                      u"-",
                                                      u"\u0644\u0627",
                                                      u"\u0644\u0623",
                                                      u"\u0644\u0625",
                                                      u"\u0644\u0622",
                                                      u"\u0628\u064A\u062A",
                                                      u"\u0649",
                                                      u"\u0629",
                                                      u"\u0621",
                                                      u"\u064E",
                                                      u"\u0651",
                                                      u"\u064F\u0651",
                                                      u"\u0652",
                                                      u"\u0660\u0661",
                                                      u"\u06F5",
                                                      u"\uFEFB",
                                                      u"\uFFFF",
                                                      std::u16string(1, char16_t(0xD800)),
                                                      std::u16string(1, char16_t(0xDC00)),
                                                      u"\U0001F600",
                                                      u"\u200F",
                                                      u"\r",
                                                      u"\t",
                                                      u"*",
                                                      u"\u061B"};
  // The byte split below needs kCount * 3 to stay under 256. 65 entries give 195 and leave 61 byte
  // values for raw units; 85 entries would leave one, and with 86 the product is 258 and the raw
  // branch could not be reached.
  const size_t kCount = kTokens.size();
  std::u16string out;
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = data[i];
    // A raw step uses up two bytes, the second whatever its value: 200 then 65 gives (200 << 8) |
    // 65 = 0xC841. A leading byte with nothing after it adds nothing.
    if (b < kCount * 3) {
      // The three full rounds of the table give the tokens equal weight: bytes 2, 67 and 132 all
      // leave 2 and add "[b]".
      out += kTokens[b % kCount];
    } else if (i + 1 < size) {
      // Any code unit at all, two bytes at a time.
      out.push_back(static_cast<char16_t>((b << 8) | data[++i]));
    }
  }
  // For example, bytes 2, 34, 3 come out as "[b]abc[/b]".
  return out;
}

}  // namespace text
