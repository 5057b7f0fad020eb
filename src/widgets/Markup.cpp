/*
 * Recognises label mark-up at one byte position and builds the text functions on that test.
 * ParseSymbolLength decides whether a symbol starts at a byte and how long it is; StripMarkup and
 * ParseMarkup both walk the text with it, so they agree on what is a tag and what is plain text.
 * FindUrls reads its links off the runs of ParseMarkup. No state is kept between calls.
 */
#include "widgets/Markup.h"

namespace widgets {

namespace {
bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool AllHex(std::string_view s) {
  for (char c : s) {
    if (!IsHex(c)) return false;
  }
  return !s.empty();
}
constexpr std::string_view kStyleTags[] = {"b",   "/b",   "i",   "/i",   "u", "/u", "s", "/s",
                                           "sub", "/sub", "sup", "/sup", "c", "/c", "-", "/url"};
}  // namespace

bool IsLiteralBracket(std::string_view text, size_t pos) { return text.substr(pos, 3) == "[[]"; }

// Brackets around anything unknown, such as "[hello]", give 0 and so stay visible text. "[ff0000]"
// gives 8: six digits and both brackets.
size_t ParseSymbolLength(std::string_view text, size_t pos) {
  if (pos >= text.size() || text[pos] != '[') return 0;
  // Must come before the general search: the inner part of "[[]" is a lone '[', which matches no
  // tag below and would give 0.
  if (IsLiteralBracket(text, pos)) return 3;
  size_t close = text.find(']', pos + 1);
  if (close == std::string_view::npos) return 0;
  std::string_view inner = text.substr(pos + 1, close - pos - 1);
  // An empty target, "[url=]", fails the size test and ends as plain text.
  if (inner.size() > 4 && inner.substr(0, 4) == "url=") {
    // A link target never spans another tag.
    if (inner.find('[') != std::string_view::npos) return 0;
    return close - pos + 1;
  }
  for (std::string_view t : kStyleTags) {
    if (inner == t) return close - pos + 1;
  }
  if ((inner.size() == 2 || inner.size() == 6 || inner.size() == 8) && AllHex(inner)) {
    return close - pos + 1;
  }
  return 0;
}

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '[') {
      out += "[[]";
    } else {
      out += c;
    }
  }
  return out;
}

std::string StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t n = ParseSymbolLength(text, i);
    if (n == 0) {
      out += text[i++];
    } else {
      // Tags such as "[b]" are also three bytes long, so the length alone does not tell a literal
      // bracket.
      if (n == 3 && IsLiteralBracket(text, i)) out += '[';
      i += n;
    }
  }
  return out;
}

std::vector<MarkupRun> ParseMarkup(std::string_view text, Color base) {
  std::vector<MarkupRun> runs;
  // The bottom entry is base and is not popped, so back() is valid however many "[-]" the text
  // holds.
  std::vector<Color> colors{base};
  MarkupRun cur;
  cur.color = base;
  auto flush = [&] {
    if (!cur.text.empty()) runs.push_back(cur);
    cur.text.clear();
  };
  for (size_t i = 0; i < text.size();) {
    size_t n = ParseSymbolLength(text, i);
    if (n == 0) {
      cur.text += text[i++];
      continue;
    }
    if (n == 3 && IsLiteralBracket(text, i)) {
      cur.text += '[';
      i += 3;
      continue;
    }
    std::string_view inner = text.substr(i + 1, n - 2);
    i += n;
    // Has to run before cur changes: the text gathered so far belongs to the old style.
    flush();
    if (inner == "-") {
      if (colors.size() > 1) colors.pop_back();
      cur.color = colors.back();
    } else if (inner == "b" || inner == "/b") {
      cur.bold = inner == "b";
    } else if (inner == "i" || inner == "/i") {
      cur.italic = inner == "i";
    } else if (inner == "u" || inner == "/u") {
      cur.underline = inner == "u";
    } else if (inner == "s" || inner == "/s") {
      cur.strike = inner == "s";
    } else if (inner.substr(0, 4) == "url=") {
      cur.url = std::string(inner.substr(4));
    } else if (inner == "/url") {
      cur.url.clear();
    } else if (inner.size() == 2) {
      Color c = colors.back();
      Color a;
      // Pads the two digits to a full eight-digit colour, "80" to "80000080", and keeps only its
      // alpha; red, green and blue stay those of the current colour.
      if (Color::ParseHex(std::string(inner) + "0000" + std::string(inner), a)) c.a = a.a;
      colors.push_back(c);
      cur.color = c;
    } else if (inner.size() == 6 || inner.size() == 8) {
      Color c;
      if (Color::ParseHex(inner, c)) {
        // Six digits carry no alpha, so the current one is inherited: "[80][ff0000]" is red at
        // alpha 80.
        if (inner.size() == 6) c.a = colors.back().a;
        colors.push_back(c);
        cur.color = c;
      }
    }
    // sub, sup and c change nothing this toolkit measures.
  }
  flush();
  return runs;
}

std::vector<std::string> FindUrls(std::string_view text) {
  std::vector<std::string> urls;
  for (const MarkupRun& r : ParseMarkup(text)) {
    // Style tags inside a link split it into several runs, which are listed once; the same target
    // met again after a different link is listed again.
    if (!r.url.empty() && (urls.empty() || urls.back() != r.url)) urls.push_back(r.url);
  }
  return urls;
}

}  // namespace widgets
