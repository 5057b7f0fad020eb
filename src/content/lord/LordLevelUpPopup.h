// The lord's level-up (PopupType::LordLevelUp, opened by the wait queue with the new level): the
// level, the skill points it brings and the level's fixed rewards ("Grid/<n>"), which the server
// has already granted. Closing refreshes the wallet and the inventories; the skill button also
// opens the lord skill screen.
//
//   popup->SetInfo(6);   // the UI manager does this with the queued level
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content::lord {

class LordLevelUpList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> spIcon{this, "Icon"};
  widgets::Part<widgets::UISprite> spItemBG{this, "IconBG"};
  widgets::Part<widgets::UILabel> lbCount{this, "Count"};
  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UILabel> amountLabel{this, "Amount"};

  void SetInfo(const packet_client2continent::InvenItem& item);
};

class LordLevelUpPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbLV{this, "Level"};
  widgets::Part<widgets::UILabel> PointLabel{this, "Point"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UITexture> txLord{this, "LordTexture"};
  int lv = 0;
  std::vector<packet_client2continent::InvenItem> rewardItemList;

  void SetInfo(int level);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickOpenLordSkillPopup();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Refresh();
};

}  // namespace content::lord
