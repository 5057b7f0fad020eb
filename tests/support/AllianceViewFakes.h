// A recording fake of the alliance screens' views the rules draw through, installed for the
// life of the object.
//
//   test::ScopedAllianceViews views;  // views.icons counts emblems, views.lastOptions the options
#pragma once

#include <optional>
#include <vector>

#include "core/services/AllianceViews.h"
#include "core/services/Services.h"
#include "protocol/AllianceRecords.h"

namespace test {

class ScopedAllianceViews : public core::services::AllianceViews {
 public:
  ScopedAllianceViews() : previous_(core::services::Set<core::services::AllianceViews>(this)) {}
  ~ScopedAllianceViews() override { core::services::Set<core::services::AllianceViews>(previous_); }
  ScopedAllianceViews(const ScopedAllianceViews&) = delete;
  ScopedAllianceViews& operator=(const ScopedAllianceViews&) = delete;

  int icons = 0;
  bool lastWasMine = false;
  std::vector<packet_client2continent::AllianceSymbolOptionData> lastOptions;
  struct Effect {
    uint16_t value;
    int32_t depth;
  };
  std::vector<Effect> effects;

  engine::Component* CreateAllianceSymbolIcon(
      engine::Object&,
      const std::vector<packet_client2continent::AllianceSymbolOptionData>* options) override {
    ++icons;
    lastWasMine = !options;
    lastOptions = options ? *options : decltype(lastOptions){};
    return nullptr;
  }
  void CreateAllianceSymbolEffect(engine::Object&, uint16_t value, int32_t depth) override {
    effects.push_back({value, depth});
  }
  void ShowRecommendAllianceFlag(engine::Object&) override {}

 private:
  core::services::AllianceViews* previous_;
};

}  // namespace test
