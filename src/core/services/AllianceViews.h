// What the rules and the town need of the alliance screens: the emblem view, the symbol effect
// and the town's 3D flag, which those screens own. Without the service nothing is drawn and the emblem is null.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Component;
class Object;
}  // namespace engine
namespace packet_client2continent {
struct AllianceSymbolOptionData;
}

namespace core::services {

class AllianceViews {
 public:
  virtual ~AllianceViews() = default;
  // Replaces `parent`'s children with one emblem drawn from the options, or my alliance's
  // emblem when `options` is null; the emblem's script.
  virtual engine::Component* CreateAllianceSymbolIcon(
      engine::Object& parent,
      const std::vector<packet_client2continent::AllianceSymbolOptionData>* options) = 0;
  // Replaces `parent`'s children with the value's symbol effect; a depth of 0 or more is given
  // to every particle-depth keeper below it.
  virtual void CreateAllianceSymbolEffect(engine::Object& parent, uint16_t valueType,
                                          int32_t depth) = 0;
  // Dresses the town's recommended-alliance flag model with a recommended alliance's emblem
  // (linking its parts the first time).
  virtual void ShowRecommendAllianceFlag(engine::Object& flag) = 0;
};

}  // namespace core::services
