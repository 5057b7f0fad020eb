// A mail row's title and one-line text, built per mail type from the mail table's list keys and
// the decoded body, and the hero whose small portrait the row shows.
//
//   social::MailRowText t = social::MailRowTexts(mail);   // t.title, t.text, t.portrait
//
// Types with no row in the sheet or no body keep the sheet's default texts without values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/MailInfo.h"

namespace social {

struct MailRowText {
  std::string title;
  std::string text;
  std::optional<uint16_t> portrait;  // a GreatManType
};

MailRowText MailRowTexts(const core::ClaMailObj& mail);

// "(initial)name", or the name alone without an initial.
std::string LordName(const std::string& initial, const std::string& nickname);

// A battle report's figures from the owner's side: won, units killed, units lost (dead and
// wounded).
struct BattleFigures {
  bool won = false;
  int64_t kills = 0;
  int64_t losses = 0;
};
BattleFigures BattleReportFigures(const core::ClaMailObj& mail);

}  // namespace social
