// Bringing lords and alliances together: a member with invite rights browses or searches lords
// without an alliance and invites each by mail, or buys an advertisement; a lord without an
// alliance sees the one the server recommends, and the benefit popup that leads to the list.
//
//   hub->OpenUI_AllianceInvitePopup();             // recommended lords, first page, SetInfo
//   ui->MakePopup(ui::PopupType::AllianceRecommend);
//
// The browse list counts its pages; the search list derives its page from its length. Each
// keeps its own end and pending flags, and a page that never answers frees its list to ask
// again after a while. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace packet_client2continent {
struct RspNoAllianceLordList_data;
}
namespace ui {
class RecyclingScroll;
}

namespace alliance {

class AllianceInvitePopup : public ui::PopupController {
 public:
  using Lords = std::vector<packet_client2continent::NoAllianceLordInfo>;
  widgets::Part<widgets::UIInput> inputSearch{this, "SearchInput"};
  widgets::Part<widgets::UIButton> searchButton{this, "SearchButton"};
  widgets::Part<widgets::UILabel> searchLabel{this, "SearchButton/Label"};
  widgets::Part<widgets::UIButton> noticeButton{this, "AdvertiseButton"};
  widgets::Part<widgets::UILabel> goldCoinCostLabel{this, "AdvertiseButton/Price"};
  widgets::Part<engine::Object> EmptyLabelObj{this, "Empty"};
  widgets::Part<engine::Object> scrollObj{this, "Scroll"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  ui::RecyclingScroll* recyclingScroll = nullptr;
  Lords cachingRecommendList;
  Lords cachingLordInfoList;
  Lords currentLordInfoList;
  bool isSearchMode = false;
  std::string searchText;
  int64_t advertiseGoldCoinCost = 0;
  int recommandUserCnt = 0;
  int requestPage = 0;

  // Browse order: online first, then higher town level, higher power, nickname.
  static void SortForBrowse(Lords& lords);
  // Search order: online first, then lord id.
  static void SortForSearch(Lords& lords);

  void SetInfo(const Lords& _recommendList, const Lords& _noAllianceInfoList);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  bool SetDataCB(engine::Object* cell, int index);
  void OnFinishedTween(const packet_client2continent::NoAllianceLordInfo& lord);
  void OnChangeInput();
  void OnClickSearchButton();
  void OnClickAllianceInviteNoticeButton();
  void OnClickBackButton() override;
  void OnClickCloseButton();
  void OnUpdateNoAllianceLordList(const packet_client2continent::RspNoAllianceLordList_data& res);
  void OnUpdateSearchNoAllianceLordList(const std::any& request, const std::any& result);

  bool EndOfList() const { return isSearchMode ? endOfSearch_ : endOfBrowse_; }

 protected:
  void Awake() override;

 private:
  Lords WithoutRecommended(const Lords& lords) const;
  void Append(const Lords& lords);
  void SetFrame();
  bool Pending() const;
  bool SendAllowed() const;
  bool endOfBrowse_ = false, endOfSearch_ = false;
  bool browsePending_ = false, searchPending_ = false;
};

class AllianceInviteList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> txLordIcon{this, "Icon"};
  widgets::Part<widgets::UILabel> lbPowerTitle{this, "PowerTitle"};
  widgets::Part<widgets::UILabel> lbPowerValue{this, "Power"};
  widgets::Part<widgets::UILabel> lbLordLanguage{this, "Language"};
  widgets::Part<widgets::UILabel> lbLordNickname{this, "Nickname"};
  widgets::Part<engine::Object> checkOnline{this, "Online"};
  widgets::Part<widgets::UIButton> inviteButton{this, "InviteButton"};
  widgets::Part<widgets::UILabel> inviteLabel{this, "InviteButton/Label"};
  // The lord's portrait opens the actions on him (the invitation among them).
  widgets::Part<widgets::UIButton> lordButton{this, "LordButton"};
  packet_client2continent::NoAllianceLordInfo noAllianceLordInfo;
  // The row's use: it has been played away from its start once the lord was invited.
  bool used = false;

  void SetInfo(const packet_client2continent::NoAllianceLordInfo& lord);
  void OnListClick();
  void OnClickLord();
  void OnFinishedTween();

 protected:
  void Awake() override;
};

class AllianceRecommendPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UILabel> lbAlName{this, "Name"};
  widgets::Part<widgets::UILabel> lbAlPower{this, "Power"};
  widgets::Part<widgets::UILabel> lbAlMembers{this, "Members"};
  widgets::Part<widgets::UILabel> lbAlLanguage{this, "Language"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Greatman"};
  widgets::Part<engine::Object> symbolPos{this, "Symbol"};
  widgets::Part<widgets::UIButton> listButton{this, "ListButton"};
  widgets::Part<widgets::UILabel> listLabel{this, "ListButton/Label"};
  widgets::Part<widgets::UIButton> joinButton{this, "JoinButton"};
  widgets::Part<widgets::UILabel> joinLabel{this, "JoinButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  packet_client2continent::RecommendAllianceInfo4Ranking allianceInfo;

  void OnClickAllianceListBtn();
  void OnClickAllianceJoinBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class AllianceBenefitPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbExplain{this, "Explain"};
  widgets::Part<widgets::UIButton> joinButton{this, "JoinButton"};
  widgets::Part<widgets::UILabel> joinLabel{this, "JoinButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void OnClickJoinButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

void RegisterAllianceInvitePopups();

}  // namespace alliance
