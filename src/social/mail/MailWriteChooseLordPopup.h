// The receiver chooser over the write-mail popup (PopupType::MailWriteChooseLord): the
// player's friends or the members of the player's alliance in two tabs, a tick per lord.
// Ticking edits the write popup's receivers field at once; the counter shows the chosen
// receivers against the maximum. The hub opens it once the block list is reloaded.
//
//   login::ReqGetLordRelationListForOpenMailWriteChooseLordList();   // then the popup opens
//
// Rows are named by the lord's nickname ("Scroll/Grid/Brenna"). Names typed by hand stay
// chosen and counted even when no row lists them.
#pragma once

#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "protocol/SocialRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace social {

class MailWritePopup;
class MailWriteChooseLordPopup;

// Friends listed by town level, highest first, then by nickname; members by the time they
// joined, earliest first, then by nickname.
void SortFriend(std::vector<packet_client2continent::LordRelation>& friends);
void SortAllianceMember(std::vector<packet_client2continent::AllianceLordProfile>& members);

class MailWriteChooseLordList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> lordIconTexture{this, "Portrait"};
  widgets::Part<widgets::UILabel> lordNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UISprite> checkIcon{this, "Check"};
  widgets::Part<engine::Object> powerIconObj{this, "PowerIcon"};
  widgets::Part<widgets::UIButton> rowButton{this, "Button"};

  bool check = false;
  std::string nickname;
  MailWriteChooseLordPopup* owner = nullptr;

  void SetInfoForFriend(const packet_client2continent::LordRelation& lord);
  void SetInfoForAllianceMember(const packet_client2continent::AllianceLordProfile& member);
  void SetCheck(bool tick, bool clicked, bool notice);
  void OnCheck() { SetCheck(!check, true, true); }

 protected:
  void Awake() override;
};

class MailWriteChooseLordPopup : public ui::PopupController {
 public:
  enum class TabType : int32_t { None = 0, Friend = 1, Alliance = 2 };

  widgets::Part<widgets::UIToggle> friendToggle{this, "Tabs/Friend"};
  widgets::Part<widgets::UIToggle> allianceToggle{this, "Tabs/Alliance"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UILabel> emptyLabel{this, "Empty"};
  widgets::Part<widgets::UILabel> selectCntLabel{this, "SelectCount"};
  widgets::Part<widgets::UIButton> chooseAllButton{this, "ChooseAllButton"};
  widgets::Part<widgets::UIButton> chooseButton{this, "ChooseButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::vector<std::string> nicknameList;
  TabType tabType = TabType::None;

  void OnToggleFriend();
  void OnToggleAlliance();
  void OnChooseAll();
  void OnChoose();
  void OnClickBackButton() override;
  void OnUpdateAllianceMemberPrivateList();

  size_t GetSelectLordCount() const { return nicknameList.size(); }
  void AddNicknameList(const std::string& nickname);
  void AddNicknameList(const std::vector<std::string>& nicknames);
  void RemoveNicknameList(const std::string& nickname);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetFriend();
  void SetAlliance();
  void ClearRows();
  void TakeReceivers();
  void SetSelectCntLabel();
  void WriteReceivers();
  MailWriteChooseLordList* AddRow(const std::string& nickname);
  MailWritePopup* WritePopup() const;
};

}  // namespace social
