// Chat cases of the sample world: a world case may give the lords played by the server (and the
// player's own lord) more script steps, so that its rooms hold the lines the case is about.
//
//   {"lordScripts": {"lord-sample-1": [{"after": 0, "do": "chat", "chatType": 2,
//                                       "lineType": 17, "text": "1,1"}]}}
//
// The steps are those of a lord fixture's "script" (ContinentLords::AddLord) and are appended to
// the lord's own when the lord is added; a world case is loaded before the lords.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"

namespace devserver {

// Adds the fixture's "lordScripts" steps to `into` (by lord id); empty on success (also when the
// fixture has none), else why the key was refused (nothing is added then).
std::string TakeLordScripts(const base::Json& fixture, std::map<std::string, base::Json>& into);

}  // namespace devserver
