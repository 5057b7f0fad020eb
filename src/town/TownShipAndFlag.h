// Two town objects with state of their own: the world-conquest ship moored in the town, whose
// look follows the schedule's day and which, while the content is open, carries one icon (the
// daily profit to take or the way in) whose tap opens the entry screen; and the alliance flag
// of the recommended-alliance building, which shows a symbol.
//
//   auto* ship = shipObj->AddComponent<town::MyTownWorldConquestShipObj>();
//   ship->SetInfo(conquest->ContentScheduleDayType);
//   flagObj->AddComponent<town::AllianceSymbol3DIcon>()->SetInfo_Recommend();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "protocol/AllianceRecords.h"

namespace town {

class MyTownWorldConquestShipObj : public engine::Component {
 public:
  static constexpr std::string_view kTakeRewardIcon = "recieveRewardIconObj";
  static constexpr std::string_view kEnterIcon = "enterConquestIconObj";

  // The day whose look the hull shows; -1 before the first SetInfo.
  int contentScheduleDayType = -1;
  // The hull's material for the day.
  std::string shipMaterial;

  void SetInfo(uint16_t day);

 private:
  void SetIcons();
};

class AllianceSymbol3DIcon : public engine::Component {
 public:
  std::vector<packet_client2continent::AllianceSymbolOptionData> symbol;
  void SetInfo(std::vector<packet_client2continent::AllianceSymbolOptionData> value) {
    symbol = std::move(value);
  }
  // The own alliance's symbol, a random preset, or the recommended alliance's.
  void SetInfo_Recommend();
};

}  // namespace town
