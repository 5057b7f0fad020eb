// One lord's tutorial progress as the continent server keeps it: the forced tutorial's saved
// step and finished flag, and which content tutorials the lord has and has confirmed. Loaded
// from the lord's scripted replies (GetForcedTutorialStep and MyLordInfo's ContentTutorialInfo).
//
//   devserver::ContinentTutorial tutorial;
//   tutorial.Load(stepScript, lordScript);
//   auto reply = tutorial.Reply(CommandID::FinishForcedTutorial, request, {500, 500});
//   tutorial.Apply(CommandID::MyLordInfo, lordReply);   // the confirmations in the lord record
//
// Not thread-safe: one per lord, on the server's I/O thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentTutorial {
 public:
  using CommandID = packet_client2continent::CommandID;

  void Load(const std::optional<base::Json>& stepReply, const std::optional<base::Json>& lordReply);
  // The reply of GetForcedTutorialStep (7), SetForcedTutorialStep (8), FinishForcedTutorial (9)
  // and ConfirmContentTutorial (10); none for another command. `townCell` is where the lord's
  // town stands (the finish answers it).
  std::optional<base::Json> Reply(CommandID id, const base::Json& request,
                                  const std::vector<int32_t>& townCell);
  // Writes the lord's content tutorials into a MyLordInfo reply.
  void Apply(CommandID id, base::Json& reply) const;
  // The forced tutorial runs (the lord's client was told so): its client sends only what its
  // filter lets out.
  bool InForcedTutorial() const { return told_ && !finished_; }
  // The lord finished the forced tutorial in this session: the restore's requests follow.
  bool FinishedNow() const { return finishedNow_; }
  // The commands a client in the forced tutorial may send.
  static bool LetThrough(CommandID id);

 private:
  bool told_ = false;
  bool finished_ = true;
  bool finishedNow_ = false;
  int currentStep_ = 0;
  base::Json contents_ = base::Json::array();  // ContentTutorial list
};

}  // namespace devserver
