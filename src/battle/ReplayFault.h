// The first reason a replay cannot go on (a missing table row, a unit without hit points).
// The side and its groups raise it and carry on with safe values; the replay engine checks it
// after every step and, once raised, keeps no log.
//
//   if (!row) return fault->Raise("no Splash_ActiveSkill row for skill 12"), nullptr;
#pragma once

#include <string>

namespace battle {

class ReplayFault {
 public:
  void Raise(std::string message) {
    if (message_.empty()) message_ = std::move(message);
  }
  bool failed() const { return !message_.empty(); }
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace battle
