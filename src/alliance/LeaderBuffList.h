// The leader-buff row of a held field object or a rally: who leads, the attack or defence
// mark, the defence buff's remaining time, and the defence-leader purchase for the occupier.
// Its owner fills it; the row counts down once a second and, when a defence buff ends, shows
// the buy button at once and asks for fresh field data.
//
//   row->SetInfo("Brenna", buff, {504, 495}, true);
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/MarchRecords.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace alliance {

class LeaderBuffList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> leaderLabel{this, "Leader"};
  widgets::Part<widgets::UILabel> costLabel{this, "BuyButton/Cost"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UISprite> sprite{this, "Mark"};
  widgets::Part<widgets::UIButton> button{this, "BuyButton"};

  std::vector<int32_t> pos;
  packet_client2continent::LeaderBuffInfo info;
  std::string nickname;
  bool myAlliance = false, existOccupierUnit = false;

  void SetInfo(const std::string& nickname, const packet_client2continent::LeaderBuffInfo& info,
               const std::vector<int32_t>& pos, bool existOccupierUnit);
  void OnSetLeader();
  void OnSetLeader_CB();
  void ResetNetwork();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool counting_ = false;
  double nextStep_ = 0;
};

}  // namespace alliance
