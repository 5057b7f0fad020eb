// The block list: the lords the player blocked, with a check box per row, removed in one request.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "login/OptionPages.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/HeroEnums.h"
#include "widgets/Sprite.h"

namespace login {

class BlockUserList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> levelLabel{this, "Level"};
  widgets::Part<widgets::UITexture> greatmanTexture{this, "Portrait"};
  // Marks, so that they show in the screen dump as they show on a phone.
  widgets::Part<widgets::UISprite> onlineLabelObj{this, "Online"};
  widgets::Part<widgets::UISprite> offlineLabelObj{this, "Offline"};
  widgets::Part<widgets::UISprite> checkObj{this, "CheckBox/Check"};
  widgets::Part<widgets::UIButton> checkBox{this, "CheckBox"};
  widgets::Part<widgets::UIButton> profileButton{this, "Profile"};
  bool check = false;
  packet_client2continent::LordRelation relation;

  void SetInfo(const packet_client2continent::LordRelation& r);
  void SetCheck(bool on);
  void OnCheckBox() { SetCheck(!check); }
  // The blocked lord's information popup.
  void OnOpenOtherLordPopup();
  const packet_client2continent::LordRelation& GetLordRelation() const { return relation; }

 protected:
  void Awake() override;
};

class BlockUserPopup : public OptionPage {
 public:
  static constexpr int kMaxBlock = 50;  // GameConst::MaxChatBlockLordCount

  widgets::Part<engine::Object> emptyBlock{this, "Empty"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UILabel> blockCountLabel{this, "Count"};
  std::vector<BlockUserList*> rows;

  void SetPopup();
  std::vector<packet_client2continent::LordRelation> GetLordRelationList(bool onlyChecked) const;
  void OnCheckAll();
  void OnRemoveBlock();
  void OnRemoveBlock_CB(int removed);

 protected:
  void Awake() override;
  void Start() override { SetPopup(); }
};

void RegisterBlockListPopups();

}  // namespace login
