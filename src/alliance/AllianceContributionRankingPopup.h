// The alliance's contribution ranking: every member by honour, contribution and summon points of
// a day, a week or in total, medals for the first three, the lord's own place, a row menu, and
// the rewards per rank.
//
//   ui->MakePopup(ui::PopupType::AllianceContributionRanking, true);   // the lobby's button
//
// Each open asks for the member list again; every new list redraws. The ranking is sorted into
// the popup's own list, so the member list held for the other screens keeps its order. Main
// thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspAllianceMemberPrivateList_data;
}
namespace ui {
class RecyclingScroll;
}

namespace alliance {

class AllianceContributionRankingPopup : public ui::PopupController {
 public:
  enum class RankingType { None = 0, Daily = 1, Weekly = 2, Accumulate = 3 };

  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UILabel> lbUpdateTime{this, "UpdateTime"};
  widgets::Part<widgets::UILabel> MyRankLabel{this, "MyRank"};
  widgets::Part<widgets::UIToggle> tgDaily{this, "Tabs/tgDaily"};
  widgets::Part<widgets::UIToggle> tgWeekly{this, "Tabs/tgWeekly"};
  widgets::Part<widgets::UIToggle> tgAccumulate{this, "Tabs/tgAccumulate"};
  widgets::Part<widgets::UIButton> rewardButton{this, "RewardButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  // The row menu of one member.
  widgets::Part<engine::Object> menu{this, "Menu"};
  widgets::Part<widgets::UIButton> banButton{this, "Menu/Ban"};
  widgets::Part<widgets::UIButton> chatBlockButton{this, "Menu/ChatBlock"};
  widgets::Part<widgets::UIButton> mailButton{this, "Menu/Mail"};
  widgets::Part<widgets::UIButton> lordInfoButton{this, "Menu/LordInfo"};

  RankingType curRankingType = RankingType::None;
  std::shared_ptr<packet_client2continent::RspAllianceMemberPrivateList_data>
      rspAllianceMemberPrivateList_data;
  // The ranking as shown: the held member list, sorted for `curRankingType`. A few recycled rows
  // under "Grid" show it, named by place from 1, however many members the server lists.
  std::vector<packet_client2continent::AllianceLordProfile> rankedList;
  packet_client2continent::AllianceLordProfile curAllianceLordProfile;

  // The members in ranking order for the period; `list` itself is left alone.
  static std::vector<packet_client2continent::AllianceLordProfile> Ranked(
      const std::vector<packet_client2continent::AllianceLordProfile>& list, RankingType type);

  void ReSetData();
  void OnUpdateAllianceMemberPrivateList();
  // 0 comes from a tab toggle (its name gives the period); another value is the period.
  void OnTab(int type);
  void OnClickContributionRankingRewardPopupButton();
  void OnClickBackButton() override;
  void OnMenu(const packet_client2continent::AllianceLordProfile& profile);
  void OnBan();
  void OnAllianceChattingLordBlock();
  void OnWriteMail();
  void OnLordInfo();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetList(RankingType type);
  void SetUpdateTime();
  bool FillRow(engine::Object* cell, int index);
  ui::RecyclingScroll* rows_ = nullptr;
};

class AllianceContributionRankingList : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> lbRanking{this, "Ranking"};
  widgets::Part<widgets::UILabel> lbNickName{this, "NickName"};
  widgets::Part<widgets::UILabel> lbContribution{this, "Contribution"};
  widgets::Part<widgets::UILabel> lbHonor{this, "Honor"};
  widgets::Part<widgets::UILabel> lbSummon{this, "Summon"};
  widgets::Part<widgets::UILabel> lbRankName{this, "RankName"};
  widgets::Part<widgets::UITexture> portrait{this, "Portrait"};
  widgets::Part<widgets::UISprite> spCircle{this, "Circle"};
  widgets::Part<widgets::UISprite> spBackground{this, "Background"};
  widgets::Part<widgets::UIButton> menuButton{this, "MenuButton"};
  packet_client2continent::AllianceLordProfile profile;

  void SetInfo(const packet_client2continent::AllianceLordProfile& _Profile, int rank,
               AllianceContributionRankingPopup::RankingType type);
  void OnClickList();

 protected:
  void Awake() override;
};

class AllianceContributionRankingRewardPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> table{this, "Table"};
  widgets::Part<widgets::UIButton> techButton{this, "AllianceTechButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void OnClickAllianceTechButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

void RegisterAllianceContributionRankingPopups();

}  // namespace alliance
