#include "devserver/continent/AllianceDonationPlay.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;
constexpr int64_t kDonationNanoPerSec = 1'000'000'000;

bool Refused(const std::optional<base::Json>& reply) {
  return reply && reply->is_object() && reply->contains("Error");
}

}  // namespace

std::string AllianceDonationPlay::AllianceOf(const std::string& lordID) const {
  if (!roster_.lords) return {};
  for (const auto& m : roster_.lords())
    if (m.lordID == lordID) return m.allianceUUID;
  return {};
}

std::optional<base::Json> AllianceDonationPlay::Refuse(const std::string& lordID, CommandID cmd,
                                                       int64_t now) const {
  if (cmd != CommandID::ContributeForAlFameGrade) return std::nullopt;
  const auto it = fameCooldown_.find(lordID);
  if (it != fameCooldown_.end() && it->second > now)
    return base::Json{{"Error", "EC_ActionProhibited"}};
  return std::nullopt;
}

std::optional<base::Json> AllianceDonationPlay::After(const std::string& lordID, CommandID cmd,
                                                      const base::Json& request,
                                                      std::optional<base::Json> played,
                                                      int64_t now) {
  const std::string alliance = AllianceOf(lordID);
  if (alliance.empty()) return played;
  switch (cmd) {
    case CommandID::ContributeForAlFameGrade:
      if (!Refused(played)) fameCooldown_[lordID] = now + kFameCooldownSec * kDonationNanoPerSec;
      return played;
    case CommandID::ResetAlFameGradeContributeCoolTime:
      fameCooldown_.erase(lordID);
      return played;
    case CommandID::SummonMonster:
      if (!Refused(played)) {
        const auto level = request.find("AllianceMonsterLevel");
        summons_[alliance] = {
            level != request.end() && level->is_number_integer() ? level->get<int64_t>() : 1, now};
      }
      return played;
    case CommandID::GetMyAllianceInfo: {
      if (!played || !played->contains("Info") || !(*played)["Info"].is_object()) return played;
      const auto it = fameCooldown_.find(lordID);
      const int64_t until = it == fameCooldown_.end() ? 0 : it->second;
      (*played)["Info"]["MyAlFameGradeContributeCooltime"] = until;
      (*played)["Info"]["MyAlBlockFameGradeContribute"] = until > now;
      return played;
    }
    case CommandID::GetAllianceMonsterDetailInfo: {
      auto it = summons_.find(alliance);
      if (it != summons_.end() &&
          it->second.startTick + kMonsterLifeSec * kDonationNanoPerSec <= now)
        summons_.erase(it), it = summons_.end();
      const bool summoned = it != summons_.end();
      return base::Json{{"AlMonsterInfo",
                         {{"Pos", request.value("Pos", base::Json::array())},
                          {"Level", 1},
                          {"Type", 38},
                          {"StateType", summoned ? 4 : 3},
                          {"OwnerAllianceUUID", alliance},
                          {"SummonableMonsterMaxLevel", kSummonableMaxLevel},
                          {"AllianceMonsterLevel", summoned ? it->second.level : 0},
                          {"AllianceMonsterStartTick", summoned ? it->second.startTick : 0}}}};
    }
    default:
      return played;
  }
}

}  // namespace devserver
