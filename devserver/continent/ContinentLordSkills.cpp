/*
 * Keeps one lord's skill points and learnt levels and answers the two skill commands from them.
 * Load takes the fixture's state, Reply picks the command, and Upgrade runs its checks before it
 * changes the spent points and the learnt list that the next list reply shows. The skill rows are
 * read as rules and are not changed after loading.
 */
#include "devserver/continent/ContinentLordSkills.h"

namespace devserver {

namespace pc = packet_client2continent;
using pc::CommandID;

namespace {
base::Json Refusal(const char* name) { return base::Json{{"Error", name}}; }
}  // namespace

// The shape checks all come before the first assignment, so a refused fixture leaves the earlier
// state as it was. A negative or fractional "SkillType" is refused as well as a missing one.
std::string ContinentLordSkills::Load(const base::Json& skills) {
  if (!skills.is_object()) return "\"lordSkills\" is not an object";
  for (const char* list : {"LordSkillInfoList", "skills"})
    if (skills.contains(list) && !skills[list].is_array())
      return std::string("\"lordSkills\" \"") + list + "\" is not an array";
  for (const base::Json& row : skills.value("skills", base::Json::array()))
    if (!row.is_object() || !row.contains("SkillType") || !row["SkillType"].is_number_unsigned())
      return "a lord skill row lacks \"SkillType\"";
  total_ = skills.value("TotalSkillPoint", 0);
  spent_ = skills.value("SpendSkillPoint", 0);
  learnt_ = skills.value("LordSkillInfoList", base::Json::array());
  rows_ = skills.value("skills", base::Json::array());
  return {};
}

int ContinentLordSkills::LevelOf(int type) const {
  for (const base::Json& s : learnt_)
    if (s.value("SkillType", 0) == type) return s.value("Level", 0);
  return 0;
}

const base::Json* ContinentLordSkills::RowOf(int type) const {
  for (const base::Json& r : rows_)
    if (r.value("SkillType", 0) == type) return &r;
  return nullptr;
}

std::optional<base::Json> ContinentLordSkills::Reply(CommandID cmd, const base::Json& request) {
  switch (cmd) {
    case CommandID::GetLordSkillInfoList:
      return base::Json{
          {"TotalSkillPoint", total_}, {"SpendSkillPoint", spent_}, {"LordSkillInfoList", learnt_}};
    case CommandID::UpgradeLordSkill:
      return Upgrade(request);
    default:
      return std::nullopt;
  }
}

base::Json ContinentLordSkills::Upgrade(const base::Json& request) {
  const int type = request.value("SkillType", 0);
  const int levels = request.value("AttempLv", 0);
  const base::Json* row = RowOf(type);
  if (!row || levels < 1) return Refusal("EC_InvalidParam");
  if (levels > total_ - spent_) return Refusal("EC_InvalidParam");
  const int level = LevelOf(type);
  if (level + levels > row->value("max", 0)) return Refusal("EC_InvalidParam");
  const base::Json reqs = row->value("req", base::Json::array());
  bool open = reqs.empty();
  // One mastered prerequisite is enough. With "req": [1, 4], skill 1 at its "max" opens the row
  // whatever the level of skill 4. A prerequisite without a row of its own can't open anything,
  // and an empty list leaves the skill open from the start.
  for (const base::Json& r : reqs) {
    const base::Json* up = r.is_number() ? RowOf(r.get<int>()) : nullptr;
    open = open || (up && LevelOf(r.get<int>()) >= up->value("max", 0));
  }
  if (!open) return Refusal("EC_InvalidParam");
  spent_ += levels;
  bool found = false;
  for (base::Json& s : learnt_)
    if (s.value("SkillType", 0) == type) {
      s["Level"] = level + levels;
      found = true;
    }
  if (!found) learnt_.push_back(base::Json{{"SkillType", type}, {"Level", levels}});
  return base::Json::object();
}

}  // namespace devserver
