// The alliance list: joinable alliances by power, paged from the server as the player scrolls,
// with a search by name or initial. In the join mode it also offers founding an alliance and
// brings up the benefit popup; in the select mode (the palace's liberation) a tapped row hands
// its alliance to the caller instead of opening its information.
//
//   hub->OpenPopupForAllianceList();   // first page, then SetInfo(page) on this popup
//
// Browsing and searching keep their own lists, end flags and pending flags; a page that never
// answers (the common error action took it) keeps its list from paging until the popup opens
// again or the link is made again.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/UIInput.h"

namespace widgets {
class UIScrollView;
}
namespace ui {
class RecyclingScroll;
}

namespace alliance {

class AllianceListPopup : public ui::PopupController {
 public:
  enum class AllianceListPopupType { Common = 0, SelectAlliance = 1 };
  using SelectAllianceCB = routine::HubAllianceLookup::SelectAllianceCB;
  using AllianceInfos = std::vector<packet_client2continent::AllianceInfo4Join>;

  widgets::Part<engine::Object> gEmptyAllianceList{this, "EmptyList"};
  widgets::Part<widgets::UIButton> createAllianceButton{this, "CreateButton"};
  widgets::Part<widgets::UILabel> createLabel{this, "CreateButton/Label"};
  widgets::Part<engine::Object> topInfo{this, "TopInfo"};
  widgets::Part<widgets::UILabel> topInfoLabel{this, "TopInfo/Label"};
  widgets::Part<widgets::UIInput> inputSearch{this, "SearchInput"};
  widgets::Part<widgets::UIButton> searchButton{this, "SearchButton"};
  widgets::Part<widgets::UILabel> searchLabel{this, "SearchButton/Label"};
  widgets::Part<widgets::UILabel> bottomNoticeLabel{this, "BottomNotice"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  widgets::Part<engine::Object> scrollObj{this, "Scroll"};
  widgets::UIScrollView* scroll = nullptr;
  ui::RecyclingScroll* recyclingScroll = nullptr;

  AllianceListPopupType allianceListPopupType = AllianceListPopupType::Common;
  SelectAllianceCB selectAllianceCB;
  AllianceInfos allAllianceInfoDataList;
  AllianceInfos searchAllianceDataList;
  bool isSearchMode = false;
  bool endOfAllList = false;
  bool endOfSearchList = false;
  std::string sSearchText;
  int32_t remainLiverationCount = 0;
  bool shownBenefitPopup = false;

  // The list shown now: the search list in search mode, else the full list.
  AllianceInfos& CurrentList() {
    return isSearchMode ? searchAllianceDataList : allAllianceInfoDataList;
  }
  bool RequestPending() const { return isSearchMode ? searchPending_ : allPending_; }

  void SetInfo(AllianceInfos _LiAllianceInfo);
  void SetInfo(AllianceInfos _AllianceInfo4JoinList, SelectAllianceCB _CB,
               int32_t _RemainLiberationCount);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  bool SetDataCB(engine::Object* cell, int index);
  void SetshownBenefitPopup(bool value);

  void OnChangeInput();
  void OnSearch();
  void OnCreate();
  void OnclickCloseButton();
  void OnClickBackButton() override;

  void OnAllianceListByPower4Join(const AllianceInfos& list);
  void OnSearchAllianceNameIniByPower4Join(const std::string& word, const AllianceInfos& list);
  void OnGetDetailPalaceSummaryInfo();
  void OnFinishReconnect();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open(AllianceInfos list);
  void PutRecommendedFirst();
  void SetScrollView();
  void SetFrame();
  void SetSearchMode(bool on);
  void AppendPage(AllianceInfos& target, const AllianceInfos& page);
  void RequestPage();
  // A page request without a reply (the common error action took a failed one) keeps its list
  // from paging until the popup opens again or the link is made again.
  bool allPending_ = false, searchPending_ = false;
  bool opened_ = false;
};

// One alliance of the list.
class AllianceList : public widgets::View {
 public:
  widgets::Part<engine::Object> admissionType{this, "AdmissionType"};
  widgets::Part<engine::Object> language{this, "Language"};
  widgets::Part<engine::Object> member{this, "Member"};
  widgets::Part<widgets::UILabel> lbAllianceName{this, "Name"};
  widgets::Part<widgets::UILabel> lbLeaderNickName{this, "Leader"};
  widgets::Part<widgets::UILabel> lbMemberCount{this, "Member/Count"};
  widgets::Part<widgets::UILabel> lbPower{this, "Power"};
  widgets::Part<widgets::UILabel> lbLanguage{this, "Language/Label"};
  widgets::Part<widgets::UILabel> lbAdmissionType{this, "AdmissionType/Label"};
  widgets::Part<engine::Object> symbolPos{this, "Symbol"};
  widgets::Part<widgets::UIButton> rowButton{this, "Button"};
  packet_client2continent::AllianceInfo4Join allianceInfo;
  AllianceListPopup::SelectAllianceCB selectAllianceCB;

  void SetInfo(const packet_client2continent::AllianceInfo4Join& _AllianceInfo,
               AllianceListPopup::SelectAllianceCB _CB);
  void OnAllianceInfoPopup();
  void OnModifiedAllianceInfo();

 protected:
  void Awake() override;

 private:
  void Draw();
};

void RegisterAllianceListPopup();

}  // namespace alliance
