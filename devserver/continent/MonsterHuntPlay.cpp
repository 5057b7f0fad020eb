/*
 * Decides whether a won fight is the first against its monster kind and level, and builds the mail
 * that announces it. Load sets the reward list and forgets earlier kills; HuntingMail then records
 * each new pair of kind and level and answers none for a repeat.
 */
#include "devserver/continent/MonsterHuntPlay.h"

namespace devserver::monsterhunt {

namespace {
constexpr uint16_t kSmallMonster = 7;  // FieldObjType FO_SmallMonster
constexpr uint16_t kLargeMonster = 8;  // FieldObjType FO_LargeMonster
constexpr int kHuntingResult = 8;      // MailType MT_HuntingResult
constexpr int kPvEReport = 3;          // MailCategoryType MCT_PvEReport
}  // namespace

// The whole list is checked before anything is stored, so a refused list leaves the earlier
// rewards and kills as they were. An entry may omit "Items", but not "Type" or "Level".
std::string FirstKills::Load(const nlohmann::ordered_json& rewards) {
  if (!rewards.is_array()) return "\"firstKillRewards\" is not a list";
  for (const auto& r : rewards)
    if (!r.is_object() || !r.value("Type", nlohmann::ordered_json()).is_number_integer() ||
        !r.value("Level", nlohmann::ordered_json()).is_number_integer() ||
        !r.value("Items", nlohmann::ordered_json::array()).is_array())
      return "\"firstKillRewards\": an entry is not {\"Type\", \"Level\", \"Items\"}";
  rewards_ = rewards;
  killed_.clear();
  return {};
}

std::optional<nlohmann::ordered_json> FirstKills::HuntingMail(const nlohmann::ordered_json& target,
                                                              uint16_t foType, bool won,
                                                              int64_t when, const std::string& uuid,
                                                              int64_t id) {
  // A world that names no first-kill rewards plays no first kills.
  if (!won || rewards_.empty() || (foType != kSmallMonster && foType != kLargeMonster))
    return std::nullopt;
  const int level = target.value("Level", 0);
  // The insert both tests and records the kill: {7, 1} succeeds once and fails afterwards. It
  // follows the checks above so that a lost fight does not use up the first kill.
  if (!killed_.insert({foType, level}).second) return std::nullopt;
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  // If several entries match, the last one wins; if none does, the mail still goes out with an
  // empty item list.
  for (const auto& r : rewards_)
    if (r.value("Type", 0) == foType && r.value("Level", 0) == level)
      items = r.value("Items", nlohmann::ordered_json::array());
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["IsWin"] = won;
  body["IsFirstKill"] = true;
  body["MonsterType"] = foType;
  body["MonsterLv"] = level;
  body["Pos"] = target.value("Pos", nlohmann::ordered_json::array());
  body["FirstKillItems"] = items;
  nlohmann::ordered_json mail = nlohmann::ordered_json::object();
  mail["ID"] = id;
  mail["UUID"] = uuid;
  mail["SendTime"] = when;
  mail["MailType"] = kHuntingResult;
  // The body travels as JSON text inside the mail, not as a nested object.
  mail["Body"] = body.dump();
  mail["Category"] = kPvEReport;
  return mail;
}

}  // namespace devserver::monsterhunt
