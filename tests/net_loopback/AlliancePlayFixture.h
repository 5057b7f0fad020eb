// What the alliance plays' tests share: the server's lords, the pushes of the last answer and
// reading them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "devserver/continent/ContinentLords.h"

namespace allianceplay {

class AlliancePlayFixture : public ::testing::Test {
 protected:
  // The lords the last answer pushed that notification to, in push order.
  std::vector<std::string> PushedTo(packet_client2continent::NotiID id) const {
    std::vector<std::string> to;
    for (const auto& push : pushes_)
      if (push.id == id) to.push_back(push.lordID);
    return to;
  }
  static std::string Error(const base::Json& reply) { return reply.value("Error", ""); }

  devserver::ContinentLords lords_;
  devserver::ContinentLords::Pushes pushes_;
};

}  // namespace allianceplay
