// The world-conquest ship moored in the town, whose look follows the schedule's day and which,
// while the content is open, carries one icon (the daily profit to take or the way in) whose tap
// opens the entry screen. (The recommended-alliance building's flag is the alliance screens'
// alliance::AllianceSymbol3DIcon, reached through core::services::AllianceViews.)
//
//   auto* ship = shipObj->AddComponent<town::MyTownWorldConquestShipObj>();
//   ship->SetInfo(conquest->ContentScheduleDayType);
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine

namespace town {

class MyTownWorldConquestShipObj : public engine::Component {
 public:
  static constexpr std::string_view kTakeRewardIcon = "recieveRewardIconObj";
  static constexpr std::string_view kEnterIcon = "enterConquestIconObj";

  // The day whose look the hull shows (CSDT_None before the first SetInfo: no sail of a day).
  int contentScheduleDayType = 0;
  // The hull's material for the day.
  std::string shipMaterial;
  engine::Renderer* shipRenderer = nullptr;
  // The gold pile of the reward icon.
  engine::Object* rewardGoldObj = nullptr;

  void SetInfo(uint16_t day);

 private:
  void SetIcons();
};

}  // namespace town
