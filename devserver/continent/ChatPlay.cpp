/*
 * Checks each lord's steps in one pass and appends them in a second, so a refusal leaves `into` as
 * it was.
 */
#include "devserver/continent/ChatPlay.h"

namespace devserver {

std::string TakeLordScripts(const base::Json& fixture, std::map<std::string, base::Json>& into) {
  const auto it = fixture.find("lordScripts");
  if (it == fixture.end()) return {};
  if (!it->is_object()) return "\"lordScripts\" is not {\"<lord id>\": [steps]}";
  for (const auto& [lordID, steps] : it->items())
    if (!steps.is_array()) return "\"lordScripts\" of " + lordID + " is not a list";
  for (const auto& [lordID, steps] : it->items()) {
    base::Json& mine = into[lordID];
    // A lord id new to `into` starts as null here; earlier steps are kept.
    if (!mine.is_array()) mine = base::Json::array();
    for (const auto& step : steps) mine.push_back(step);
  }
  return {};
}

}  // namespace devserver
