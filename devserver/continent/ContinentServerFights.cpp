#include "devserver/continent/ContinentServerImpl.h"

namespace devserver {

PalacePlay& ContinentServer::Impl::PalaceOf(Session& s) {
  if (!palace) {
    palace = std::make_unique<PalacePlay>();
    const base::Json reply = Script(CommandID::GetDetailPalaceSummaryInfo, {}, s.lord);
    palace->Load(*palaceFixture, reply, Now());
  }
  return *palace;
}

std::optional<base::Json> ContinentServer::Impl::PlayPalace(Session& s, CommandID cmd,
                                                            const base::Json& request) {
  if (!palaceFixture) return std::nullopt;
  PalacePlay::Effects effects;
  auto reply = PalaceOf(s).Reply(LordOf(s), cmd, request, Now(), lords, effects);
  for (const auto& [lordID, itemType] : effects.itemsGranted) {
    auto it = lordPlays.find(lordID);
    if (it != lordPlays.end() && it->second->items) it->second->items->Grant(itemType, 1);
  }
  if (effects.emperorChanged) AnnounceNewEmperor();
  return reply;
}

void ContinentServer::Impl::AnnounceNewEmperor() {
  // Every lord hears of the new emperor.
  std::vector<uint8_t> frame;
  const base::Json flag{
      {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeEmperor)}};
  if (Notification(NotiID::UpdateChangedFlags, flag, frame).empty())
    for (auto& other : sessions) SendTo(*other, frame);
}

bool ContinentServer::Impl::EnthroneScripted(const ContinentLords::Lord& lord) {
  // Only a palace some lord has looked at is in play.
  if (!palaceFixture || !palace || !palace->MayEnthrone(lord.lordID)) return false;
  PalacePlay::Effects effects;
  const base::Json reply = *palace->Reply(lord.lordID, CommandID::ChangeEmperor,
                                          base::Json::object(), Now(), lords, effects);
  if (reply.contains("Error")) return false;
  if (effects.emperorChanged) AnnounceNewEmperor();
  return true;
}

std::optional<base::Json> ContinentServer::Impl::PlayTreasureSkills(Session& s, CommandID cmd,
                                                                    const base::Json& request) {
  if (cmd != CommandID::GetWorldTreasureSkillCoolTimeInfo &&
      cmd != CommandID::UseWorldTreasureSkill && cmd != CommandID::GetDurationActiveSkillInfo)
    return std::nullopt;
  // Played for a fixture that asks for it; the others keep their scripted replies.
  if (!treasureSkillsFixture.is_object()) return std::nullopt;
  if (!treasureSkills) {
    treasureSkills = std::make_unique<WorldTreasureSkills>();
    treasureSkills->Load(Script(CommandID::GetWorldTreasureInfo, {}, s.lord),
                         treasureSkillsFixture);
  }
  return treasureSkills->Reply(LordOf(s), cmd, request, Now());
}

std::optional<base::Json> ContinentServer::Impl::PlayInvasion(Session& s, CommandID cmd) {
  if (!invasions) return std::nullopt;
  const ContinentLords::Lord* lord = lords.FindLord(LordOf(s));
  const base::Json eventTime = Script(
      CommandID::GetRankingEventTime,
      base::Json{
          {"RankingGroupType",
           static_cast<int>(nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent)}},
      s.lord);
  const std::string alliance = lord ? lord->allianceUUID : std::string();
  auto reply = invasions->Reply(cmd, alliance, eventTime, Now());
  if (cmd == CommandID::StartMonsterInvade && reply && !reply->contains("Error")) {
    // Every member hears that the alliance's invasion began.
    ContinentLords::Pushes pushes;
    const base::Json flag{
        {"Flags", uint64_t{1} << static_cast<int>(
                      nDataTables::ChangeDataFlag::CDF_MonsterInvadeAllianceJoin)}};
    for (const std::string& member : lords.Members(alliance)) {
      pushes.push_back({member, NotiID::UpdateChangedFlags, flag});
      // The first wave marches at each member's town the world holds.
      if (world && world->HasLord(member))
        world->SendMonsterMarch(member, invasions->FirstWave(world->TownOf(member)), Now());
    }
    Deliver(pushes);
  }
  return reply;
}

}  // namespace devserver
