// The lord's great men as the server keeps them: the roster, the buy conditions, the
// documentary collection and the class slots, and the great man commands played on them (the
// main great man, the scene seen, the restore at once for gold by the time left, the purchase
// with fragments, the promotion with fragments, experience bought with silver coins, a class
// slot set, replaced or freed), the training slots (a training started for one of the fixture's
// lengths, cancelled for nothing, completed once its end has passed with the levels it crosses)
// and the great man skills (a use starts the cool-down; a buff skill's buff joins the lord's
// buffs). The fixture's raids ("captures": [{"GreatmanType": 2, "after": 12}]) carry a great
// man off that many seconds after the lord first loaded its roster; its homecomings ("returns",
// the same form) send a captive back home, idle, the same way.
// The rule numbers (the fragments of each grade, the experience of each level, the fragment
// item and price of each great man, the gold price sections of time left) are the fixture's and
// match the shipped sheets; the restore's price is the client's section rule over them.
//
//   devserver::ContinentGreatmen men;
//   men.Load(fixture["greatmen"]);
//   // {"list": [GreatmanInfo...], "classList": [GreatmanClassSlotInfo...],
//   //  "buyConditions": [...], "collection": [...],
//   //  "levels": [{"Lv": 1, "NeedEXP": 100}], "grades": [{"Grade": 2, "MaxLv": 20, "Fragments":
//   10}],
//   //  "buy": [{"GreatmanType": 2, "Item": 9002, "Cost": 30, "MaxGrade": 5}],
//   //  "goldSections": [{"Sec": 60, "Gold": 1}, {"Sec": 3600, "Gold": 20}]}
//   auto reply = men.Reply(CommandID::PromoteGreatman, request, now, wallet, items);
//
// Refusals answer an error and change nothing: a great man not held (EC_NotHaveGreatman), one
// carried off or captive (EC_InvalidObjectState), the top grade (EC_MaxGradeGreatman), the
// grade's level cap (EC_MaxLevelGreatman), a short stack (EC_InsufficientItem) or wallet
// (EC_InsufficientWallet); a locked or busy training slot, a training not yet ended, a class of
// another kind or a seat held elsewhere, a skill cooling down, unlearned or of a captive or an
// injured great man (EC_InvalidObjectState). Not thread-safe: the server keeps one per lord on its
// I/O thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "devserver/continent/ContinentSummon.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentGreatmen {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& greatmen);

  // The reply of a great man command as the reply record's JSON; none for other commands. The
  // `wallet` (Wallet record JSON) pays silver and gold, the `items` the fragments (null: none
  // held).
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, base::Json& wallet, ContinentItems* items);

  // Plays the raids and homecomings that are due at `now`: true when a great man was carried
  // off or came home, so the lord is told the great men changed. The clock starts at the first
  // roster reply.
  bool Advance(int64_t now);

  // The main great man a change named last (0: none yet).
  uint16_t MainGreatman() const { return main_; }
  // The great men the lord holds now, in list order.
  std::vector<uint16_t> Held() const {
    std::vector<uint16_t> held;
    for (const auto& man : list_)
      if (man.is_object() && man.value("GreatmanType", uint16_t{0}) > 0)
        held.push_back(man.value("GreatmanType", uint16_t{0}));
    return held;
  }

  // Where a buff skill's buff goes (the lord's buffs); unset: the buff is not kept.
  std::function<void(const base::Json& buff, int64_t now)> grantBuff;

 private:
  base::Json* Find(uint16_t type);
  const base::Json* BuyRow(uint16_t type) const;
  const base::Json* GradeRow(int grade) const;
  int64_t NeedExp(int level) const;
  base::Json Restore(const base::Json& request, int64_t now, base::Json& wallet);
  base::Json BuyByFragment(const base::Json& request, ContinentItems* items);
  base::Json Promote(const base::Json& request, ContinentItems* items);
  base::Json BuyExp(const base::Json& request, base::Json& wallet);
  base::Json SetClass(const base::Json& request);
  base::Json* TrainingSlot(uint16_t slot);
  base::Json Train(const base::Json& request, int64_t now);
  base::Json CancelTraining(const base::Json& request);
  base::Json CompleteTraining(const base::Json& request, int64_t now);
  base::Json UseSkill(const base::Json& request, int64_t now);
  // The skill row of a slot from the sheets (null when the slot has none).
  static base::Json SheetSkill(uint16_t type, int slot);
  int ClassOf(uint16_t type) const;

  base::Json list_ = base::Json::array();
  base::Json classList_ = base::Json::array();
  base::Json buyConditions_ = base::Json::array();
  base::Json collection_ = base::Json::array();
  base::Json levels_ = base::Json::array();
  base::Json grades_ = base::Json::array();
  base::Json buy_ = base::Json::array();
  base::Json goldSections_ = base::Json::array();
  base::Json training_ = base::Json::array();
  base::Json getExp_ = base::Json::array();
  base::Json skills_ = base::Json::array();
  base::Json coolTimes_ = base::Json::array();
  uint16_t main_ = 0;
  struct Capture {
    uint16_t type = 0;
    int64_t afterSec = 0;
  };
  std::vector<Capture> captures_;
  // The fixture's homecomings: a captive sent back to the lord that many seconds in.
  std::vector<Capture> returns_;
  std::optional<int64_t> startedAt_;
  // The fixture's "summon": the fragment summons.
  ContinentSummon summon_;
};

}  // namespace devserver
