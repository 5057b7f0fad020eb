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
#include <string_view>
#include <vector>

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

// A decoded body's fields read by name, and the values mail texts are filled with.
namespace mailbody {

std::string Text(const protocol::MailBody& body, std::string_view name);
int64_t Int(const protocol::MailBody& body, std::string_view name);
// A position field's tile link; empty without two coordinates.
std::string PosText(const protocol::MailBody& body, std::string_view name);
std::string Localized(std::string_view sheet, int key, const std::vector<std::string>& values);
// Kinds whose text comes whole from another sheet (a ranking's own row) map to key 0, which no
// sheet holds: their first value is the text, and a kind with none shows nothing rather than the
// sheet's name and key.
std::string MappedText(std::string_view sheet, int key, const std::vector<std::string>& values);

// Number is the plain decimal, Grouped with thousands separators.
enum class ArgKind { Text, Number, Grouped, Lord, Hero, Field, Treasure, Pos, Time };
struct Arg {
  ArgKind kind;
  const char* a;
  const char* b = nullptr;  // Lord: the nickname field after the initial's
};
Arg FText(const char* f);
Arg FNum(const char* f);
Arg FGroup(const char* f);
Arg FPos(const char* f);
Arg FLord(const char* initial, const char* nick);
Arg FHero(const char* f);
Arg FField(const char* f);
Arg FTreasure(const char* f);
Arg FTime(const char* f);  // seconds shown as a duration
std::string Value(const protocol::MailBody& body, const Arg& arg);
std::vector<std::string> Values(const protocol::MailBody& body, const std::vector<Arg>& args);

}  // namespace mailbody

}  // namespace social
