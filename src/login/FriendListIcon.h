// One lord of a relation list: name, town level, portrait and online mark; a lord who has left
// the continent (town level 0) shows the continent-move mark instead. The friend list's row and
// the block list's row both draw this way; the parts only some rows have ("MoveContinent",
// "BlockMessage", "NameBack") are drawn only where the row holds them.
//
//   row->SetInfo(relation);
#pragma once

#include "protocol/SocialRecords.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace login {

class FriendListIcon : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lordIDLabel{this, "Name"};
  widgets::Part<widgets::UILabel> townLevelLebel{this, "Level"};
  widgets::Part<widgets::UITexture> greatmanTexture{this, "Portrait"};
  widgets::Part<widgets::UISprite> onlineLabelObj{this, "Online"};
  widgets::Part<widgets::UISprite> offlineLabelObj{this, "Offline"};
  packet_client2continent::LordRelation lordRelation;

  void SetInfo(const packet_client2continent::LordRelation& relation);
  void SetActiveObject();
  void SetBG();
  // The relation's lord: the own profile or the other lord's information.
  void OnOpenOtherLordPopup();

 protected:
  void Awake() override;
};

}  // namespace login
