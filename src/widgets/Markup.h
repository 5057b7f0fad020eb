// The label mark-up: colour tags [RRGGBB] and [RRGGBBAA], alpha [AA], [-] to return to the
// previous colour, [b] [i] [u] [s] [sub] [sup] [c] with their closing forms, and links
// [url=...]...[/url]. Mark-up takes no room on screen.
//
//   widgets::StripMarkup("[ff0000]hi[-]");               // "hi"
//   label->SetText("[b]" + widgets::EscapeMarkup(chatLine) + "[/b]");   // outside text
//
// Outside text (other players' names, chat, mail) must go through EscapeMarkup before the
// client adds mark-up of its own: every '[' becomes the literal form "[[]", so nothing in
// it can open a tag or a link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "widgets/Widget.h"

namespace widgets {

// Length in bytes of the mark-up symbol starting at text[pos], or 0 when there is none.
// The literal form "[[]" counts as a symbol too (it shows one '[').
size_t ParseSymbolLength(std::string_view text, size_t pos);
bool IsLiteralBracket(std::string_view text, size_t pos);

std::string EscapeMarkup(std::string_view text);
// The visible text (literal brackets resolved).
std::string StripMarkup(std::string_view text);

struct MarkupRun {
  std::string text;  // visible text of the run
  Color color;
  bool bold = false, italic = false, underline = false, strike = false;
  std::string url;  // non-empty inside a link
};
std::vector<MarkupRun> ParseMarkup(std::string_view text, Color base = Color::White());
// The links of a text, in order.
std::vector<std::string> FindUrls(std::string_view text);

}  // namespace widgets
