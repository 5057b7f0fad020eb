// The lord's skills as the continent server keeps them: the points earned and spent, the level
// of each learnt skill, and the skill rows that say how far each goes and what opens it. The
// skill list reply and the upgrade come from that state.
//
//   devserver::ContinentLordSkills skills;
//   skills.Load(fixture["lordSkills"]);
//   // {"TotalSkillPoint": 6, "SpendSkillPoint": 4,
//   //  "LordSkillInfoList": [{"SkillType": 1, "Level": 1}],
//   //  "skills": [{"SkillType": 1, "max": 1}, {"SkillType": 2, "max": 3, "req": [1]}]}
//   auto reply = skills.Reply(CommandID::UpgradeLordSkill, request);   // none: not its command
//
// An upgrade adds `AttempLv` levels to a known skill: refused beyond the free points, past the
// skill's maximum, or while none of its prerequisites is mastered. Not thread-safe: the server
// plays it on its I/O thread.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentLordSkills {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& skills);

  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd,
                                  const base::Json& request);

  // The reset item: every learnt skill forgotten, every point free again.
  void Reset() {
    spent_ = 0;
    learnt_ = base::Json::array();
  }
  // Points a level-up earns.
  void AddPoints(int points) { total_ += std::max(0, points); }

 private:
  base::Json Upgrade(const base::Json& request);
  int LevelOf(int type) const;
  const base::Json* RowOf(int type) const;

  int total_ = 0;
  int spent_ = 0;
  base::Json learnt_ = base::Json::array();
  base::Json rows_ = base::Json::array();
};

}  // namespace devserver
