// What the local continent plays of monster hunting: a won fight against a small or large
// monster of a kind and level the lord never defeated before brings a hunting-result mail with
// the first-kill items the world fixture names ("firstKillRewards": [{"Type": 7, "Level": 1,
// "Items": [{"ItemType": 3, "ItemCount": 2}]}]); later fights of that kind and level bring none,
// and a world without that list plays no first kills. Rallies bring none either.
//
//   devserver::monsterhunt::FirstKills kills;
//   kills.Load(world.value("firstKillRewards", base::Json::array()));
//   if (auto mail = kills.HuntingMail(*target, type, won, now, "mail-hunt-7", id)) ...;
//
// Not thread-safe: the world calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace devserver::monsterhunt {

class FirstKills {
 public:
  // Why the list is refused; empty when it reads.
  std::string Load(const nlohmann::ordered_json& rewards);
  // The hunting-result mail (a MailObj with its "Category") of a fight against `target` (the
  // monster's viewport record) that the lord `won`; none for a lost fight, any other kind, or
  // once that kind and level fell.
  std::optional<nlohmann::ordered_json> HuntingMail(const nlohmann::ordered_json& target,
                                                    uint16_t foType, bool won, int64_t when,
                                                    const std::string& uuid, int64_t id);

 private:
  nlohmann::ordered_json rewards_ = nlohmann::ordered_json::array();
  std::set<std::pair<int, int>> killed_;
};

}  // namespace devserver::monsterhunt
