// The block list: the lords the player blocked, with a check box per row, removed in one request.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "login/FriendListIcon.h"
#include "login/OptionPages.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/HeroEnums.h"
#include "widgets/Sprite.h"

namespace login {

class BlockUserList : public FriendListIcon {
 public:
  // A child of the check box's own object, as the path "CheckBox/Check" shows, so hiding the whole
  // box hides the mark too.
  widgets::Part<widgets::UISprite> checkObj{this, "CheckBox/Check"};
  widgets::Part<widgets::UIButton> checkBox{this, "CheckBox"};
  widgets::Part<widgets::UIButton> profileButton{this, "Profile"};
  // The row's own selection state. A tap passes its opposite to SetCheck, so false becomes true
  // and the next tap asks for false again.
  bool check = false;

  void SetCheck(bool on);
  void OnCheckBox() { SetCheck(!check); }
  // Refers to the row's own record, which the next SetInfo overwrites; copy it if it must outlast
  // that.
  const packet_client2continent::LordRelation& GetLordRelation() const { return lordRelation; }

 protected:
  void Awake() override;
};

class BlockUserPopup : public OptionPage {
 public:
  static constexpr int kMaxBlock = 50;  // GameConst::MaxChatBlockLordCount

  widgets::Part<engine::Object> emptyBlock{this, "Empty"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UILabel> blockCountLabel{this, "Count"};
  // Plain pointers that own nothing: one left here after its row is destroyed would dangle.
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
