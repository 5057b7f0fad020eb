/*
 * Answers for nations, rankings, flower gifts and decorated places by joining the scripted replies
 * with what changed in play. The ranking and flower plays are built at first use and kept for all
 * sessions, so a later request sees what an earlier one did. The flower paths test flowerFixture
 * before they reach for the play built from it.
 */
#include "devserver/continent/ContinentServerImpl.h"

namespace devserver {

int64_t ContinentServer::Impl::NationChangePrice(const Session& s) {
  const base::Json events =
      Script(CommandID::GetSeasonEventMainInfoList, base::Json::object(), s.lord);
  // The sub info of an event is scripted only when NationChangeOnSale asks for its ID, and with
  // the same lord entry as the calendar.
  const bool onSale = NationChangeOnSale(events, Now(), [&](const std::string& id) {
    return Script(CommandID::GetSeasonEventSubInfo, base::Json{{"EventID", id}}, s.lord);
  });
  return nations.ChangePrice(onSale);
}

// Each member's nation (as changed here, else as scripted) and treasure level (its scripted
// buildings' national treasure).
base::Json ContinentServer::Impl::NationalTreasures(const std::string& lordID) {
  // An unknown lord, or one without an alliance, leaves the holders empty, and the reply is built
  // from that empty list.
  const ContinentLords::Lord* me = lords.FindLord(lordID);
  std::vector<TreasureHolder> holders;
  if (me && !me->allianceUUID.empty()) {
    for (const std::string& member : lords.Members(me->allianceUUID)) {
      const LordEntry* entry = member == PlayerID() ? nullptr : EntryOf(member);
      TreasureHolder h;
      const base::Json town = Script(CommandID::MyTownInfo, base::Json::object(), entry);
      if (town.contains("TownInfo") && town["TownInfo"].is_object())
        h.nation = town["TownInfo"].value("Nation", uint16_t{0});
      // Read after the script so that a change made in play wins: scripted nation 2 and changed
      // nation 3 give 3.
      if (auto changed = allianceWorld.NationOf(member)) h.nation = *changed;
      // Of several such buildings the highest level counts, so levels 3 and 5 give 5. A member
      // with none is still listed.
      const base::Json buildings = Script(CommandID::MyBuildingInfo, base::Json::object(), entry);
      if (buildings.contains("Buildings") && buildings["Buildings"].is_array())
        for (const auto& b : buildings["Buildings"])
          if (b.is_object() && b.value("Type", 0) == 19)  // BT_NationalTreasure
            h.level = std::max(h.level, b.value("Level", 0));
      holders.push_back(h);
    }
  }
  return NationalTreasureReply(holders);
}

RankingPlay& ContinentServer::Impl::Rankings() {
  if (!rankings) {
    rankings = std::make_unique<RankingPlay>();
    rankings->Load(rankingFixture);
    // The callback keeps this and asks StateFigures when it is called, so the play must not
    // outlive the Impl.
    rankings->stateOf = [this](const std::string& lordID) { return StateFigures(lordID); };
  }
  return *rankings;
}

// The first call dereferences flowerFixture, so callers must know that it is set.
FlowerGiftPlay& ContinentServer::Impl::Flowers() {
  if (!flowers) {
    flowers = std::make_unique<FlowerGiftPlay>();
    flowers->Load(*flowerFixture, Now());
  }
  return *flowers;
}

std::optional<base::Json> ContinentServer::Impl::PlayFlowers(Session& s, CommandID cmd,
                                                             const base::Json& request) {
  if (!flowerFixture) return std::nullopt;
  const std::string sender = LordOf(s);
  std::optional<base::Json> reply =
      Flowers().Reply(sender, cmd, request, Now(), s.play->items.get(), lords);
  // The receiver hears of the flowers at once, with the sender's name and the points.
  if (auto gift = Flowers().TakeLastGift()) {
    const ContinentLords::Lord* from = lords.FindLord(sender);
    Deliver({ContinentLords::Push{gift->to, NotiID::ManyGift,
                                  base::Json{{"SendLordUUID", sender},
                                             {"NickName", from ? from->nickname : std::string()},
                                             {"GreatManType", gift->greatman},
                                             {"Point", gift->points}}}});
  }
  return reply;
}

// 451: the decorated places' holders, the tops of the standing rankings the lord is shown
// (kill and power, by the kind's value) and of the flower contest.
std::optional<base::Json> ContinentServer::Impl::PlayDecorations(CommandID cmd) {
  if (cmd != CommandID::GetDecorationList) return std::nullopt;
  constexpr std::size_t kPlaces = 10;
  auto top = [&](uint16_t rankingType) {
    base::Json out = base::Json::array();
    for (const auto& l : Rankings().Top(rankingType, kPlaces, lords))
      out.push_back({{"LordID", l.value("LordID", std::string())},
                     {"Nickname", l.value("Nickname", std::string())},
                     {"MainGreatmanType", l.value("MainGreatmanType", 0)}});
    return out;
  };
  // Without a flower fixture the third list is an empty array, not a missing key, and Flowers() is
  // not called.
  return base::Json{
      {"KillRankDecorationLordList", top(4)},   // LordRankingByKillCount
      {"PowerRankDecorationLordList", top(3)},  // LordRankingByPower
      {"PopularPointRankDecorationLordList",
       flowerFixture ? Flowers().PopularityTop(kPlaces, lords) : base::Json::array()}};
}

}  // namespace devserver
