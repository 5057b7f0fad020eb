/*
 * Wraps a fame-donation cooldown around answers that come from elsewhere. Refuse reads the lord's
 * stored end tick before a donation is played and turns it away while that tick lies ahead. After
 * takes the finished answer, starts or clears the wait and shows it in the lord's alliance info.
 * Both work on one map keyed by lord, so the wait belongs to the lord and not to the alliance.
 */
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
  // The comparison is strict: with an end of 1000, tick 999 is refused and tick 1000 passes.
  if (it != fameCooldown_.end() && it->second > now)
    return base::Json{{"Error", "EC_ActionProhibited"}};
  return std::nullopt;
}

std::optional<base::Json> AllianceDonationPlay::After(const std::string& lordID, CommandID cmd,
                                                      const base::Json& /*request*/,
                                                      std::optional<base::Json> played,
                                                      int64_t now) {
  const std::string alliance = AllianceOf(lordID);
  if (alliance.empty()) return played;
  switch (cmd) {
    case CommandID::ContributeForAlFameGrade:
      // Only an unrefused donation starts the wait, which ends 600 * 1,000,000,000 ticks after
      // now.
      if (!Refused(played)) fameCooldown_[lordID] = now + kFameCooldownSec * kDonationNanoPerSec;
      return played;
    case CommandID::ResetAlFameGradeContributeCoolTime:
      fameCooldown_.erase(lordID);
      return played;
    case CommandID::GetMyAllianceInfo: {
      if (!played || !played->contains("Info") || !(*played)["Info"].is_object()) return played;
      const auto it = fameCooldown_.find(lordID);
      // An expired end stays in the map, but then reads as not blocked.
      const int64_t until = it == fameCooldown_.end() ? 0 : it->second;
      (*played)["Info"]["MyAlFameGradeContributeCooltime"] = until;
      (*played)["Info"]["MyAlBlockFameGradeContribute"] = until > now;
      return played;
    }
    default:
      return played;
  }
}

}  // namespace devserver
