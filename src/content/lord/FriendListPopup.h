// The friend list (PopupType::FriendList): the lord's friends, online ones first, each by
// nickname ("Scroll/Grid/<n>"), with mail, profile and remove buttons; the count against the
// cap; and the recommendation button, whose picker sends a friend request for the lord chosen.
// It redraws whenever the friend list changes.
//
//   login::ReqGetLordRelationListForOpenFreindListPopup();   // loads the list, then opens it
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "login/FriendListIcon.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"

namespace content::lord {

class FriendListRow : public login::FriendListIcon {
 public:
  void OnClickDeleteFriendButton();
  void OnMessageToFriendButton();
  void OnClickProfileButton();

 protected:
  void Awake() override;
};

class FriendListPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UILabel> FriendCountLabel{this, "Count"};
  widgets::Part<widgets::UILabel> emptyListLabelObject{this, "Empty"};
  std::vector<packet_client2continent::LordRelation> friendList;

  void Init();
  void SetBG();
  void SetScroll();
  void OnClickRecommandFriendButton();
  void OnClickBackButton() override;
  void OnClickCloseButton();

  // Online friends, then offline ones, each part by nickname; list order among equals.
  static std::vector<packet_client2continent::LordRelation> SortList(
      std::vector<packet_client2continent::LordRelation> list);

 protected:
  void Awake() override;
  void Start() override;
};

class FriendListObserver : public core::GameNotification {
 public:
  void OnUpdateFriendList() override;
};

}  // namespace content::lord
