/*
 * Keeps the tutorial flags that Load reads from scripted replies and Reply then changes as the
 * client reports progress. Asking for the step sets told_, and only from then on can the lord
 * count as being in the forced tutorial. Confirmed content tutorials are kept in contents_ and
 * reach the client when Apply writes them into the lord record.
 */
#include "devserver/continent/ContinentTutorial.h"

namespace devserver {

// Whatever is absent or malformed keeps its earlier value. A step reply without IsFinished counts
// as finished.
void ContinentTutorial::Load(const std::optional<base::Json>& stepReply,
                             const std::optional<base::Json>& lordReply) {
  if (stepReply && stepReply->is_object()) {
    finished_ = stepReply->value("IsFinished", true);
    currentStep_ = stepReply->value("CurrentStep", 0);
  }
  if (lordReply && lordReply->is_object() && lordReply->contains("LordInfo") &&
      (*lordReply)["LordInfo"].is_object()) {
    const base::Json& list = (*lordReply)["LordInfo"].value("ContentTutorialInfo", base::Json());
    if (list.is_array()) contents_ = list;
  }
}

std::optional<base::Json> ContinentTutorial::Reply(CommandID id, const base::Json& request,
                                                   const std::vector<int32_t>& townCell) {
  switch (id) {
    case CommandID::GetForcedTutorialStep:
      told_ = true;
      return base::Json{{"IsFinished", finished_}, {"CurrentStep", currentStep_}};
    case CommandID::SetForcedTutorialStep:
      currentStep_ = request.value("CurrentStep", currentStep_);
      return base::Json::object();
    case CommandID::FinishForcedTutorial:
      // Has to be read before finished_ is set. Once true it stays true, so a repeated finish does
      // not clear it, and a lord loaded as finished never sets it.
      finishedNow_ = finishedNow_ || (told_ && !finished_);
      finished_ = true;
      return base::Json{{"PlacedTownPos", {{"Pos", townCell}}}};
    case CommandID::ConfirmContentTutorial: {
      const int type = request.value("ContentType", 0);
      // The defaults differ on purpose of matching: a request without a type looks for 0, while an
      // entry without one reads as -1 and is left alone.
      for (base::Json& entry : contents_)
        if (entry.is_object() && entry.value("ContentType", -1) == type) entry["Confirm"] = true;
      return base::Json::object();
    }
    default:
      return std::nullopt;
  }
}

bool ContinentTutorial::LetThrough(CommandID id) {
  switch (id) {
    case CommandID::GetServerVersions:
    case CommandID::Login:
    case CommandID::ServerTick:
    case CommandID::SetForcedTutorialStep:
    case CommandID::FinishForcedTutorial:
    case CommandID::GetNoticeList:
    case CommandID::SetLordOptionData:
      return true;
    default:
      return false;
  }
}

void ContinentTutorial::Apply(CommandID id, base::Json& reply) const {
  if (id != CommandID::MyLordInfo || !reply.is_object() || !reply.contains("LordInfo") ||
      !reply["LordInfo"].is_object())
    return;
  // Replaces the whole list in the reply rather than merging into it.
  reply["LordInfo"]["ContentTutorialInfo"] = contents_;
}

}  // namespace devserver
