// The standing rankings: the lord's ranking menu (own figures, the alliance panel, one button
// per ranking) and the ranking screen, which gathers the pages of one ranking and then lists
// its top 100 with the own place above.
//
//   hub->OpenUI_RankingInfoUI(eRankingInfoType::LordRankingByPower);
//       // page 0 opens RankingInfo with {request, reply}; pages 2..10 follow by themselves
//
// Menu parts: Castle, LordLevel, Power, Kill, GreatmanPower, AllianceInfo (Name, Master, Power,
// Kill, Symbol), JoinAlliance (Button), Buttons/<kind>, DecorationButton, BackButton.
// Screen parts: Title, MyRanking (Label), JoinAlliance (Button), ScoreName, MainText, SubText,
// Grid/<n> (a RankingIcon each), BackButton. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "rules/event/RankingKinds.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace social {

class LordRankingInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> CastleLavelLabel{this, "Castle"};
  widgets::Part<widgets::UILabel> LordLavelLabel{this, "LordLevel"};
  widgets::Part<widgets::UILabel> PowerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> LordKillLabel{this, "Kill"};
  widgets::Part<widgets::UILabel> greatmanPowerLabel{this, "GreatmanPower"};
  widgets::Part<engine::Object> AllianceInfoObj{this, "AllianceInfo"};
  widgets::Part<engine::Object> symbolPos{this, "AllianceInfo/Symbol"};
  widgets::Part<widgets::UILabel> AllianceNameLabel{this, "AllianceInfo/Name"};
  widgets::Part<widgets::UILabel> AllianceMasterNameLabel{this, "AllianceInfo/Master"};
  widgets::Part<widgets::UILabel> AlliancePowerLabel{this, "AllianceInfo/Power"};
  widgets::Part<widgets::UILabel> AllianceKillLabel{this, "AllianceInfo/Kill"};
  widgets::Part<engine::Object> JoinAllianceObj{this, "JoinAlliance"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  // The large picture of the lord's main great man.
  widgets::Part<widgets::UITexture> LordTexture{this, "LordTexture"};

  void InitUI();
  void SetLordInfo();
  void SetAllianceInfo();
  void OpenRanking(rules::GameUtils::eRankingInfoType kind);
  void SelectJoinAllianceBtn();
  void OnRankerDecorationInfoPopup();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();

 protected:
  void Awake() override;
  void Start() override;
};

class RankingInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> MyRankingObj{this, "MyRanking"};
  widgets::Part<widgets::UILabel> MyRankLabel{this, "MyRanking/Label"};
  widgets::Part<engine::Object> JoinAllianceObj{this, "JoinAlliance"};
  widgets::Part<widgets::UILabel> ScoreNameLabel{this, "ScoreName"};
  widgets::Part<widgets::UILabel> MainText{this, "MainText"};
  widgets::Part<widgets::UILabel> SubText{this, "SubText"};
  widgets::Part<engine::Object> RankingGrid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  bool useLordRankingType = false;
  nDataTables::LordRankingType lordRankingType{};
  std::optional<rules::GameUtils::eRankingInfoType> curRankingInfoType;
  std::shared_ptr<packet_client2continent::RspRankLordListBy_data> resLordRankingData;
  std::shared_ptr<packet_client2continent::RspRankingAllianceListBy_data> resAllianceRankingData;
  int MyRanking = 0;
  std::vector<packet_client2continent::LordInfo4Ranking> LordRankingList;
  std::vector<packet_client2continent::AllianceInfo4Ranking> AllianceRankingList;
  int currentPage = 1;

  void SetData(const std::any& request, const std::any& result);
  void OnUpdateRankingData(const std::any& result);
  void SelectJoinAllianceBtn();
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;
  void OnClickCloseAllButton();

 protected:
  void Awake() override;

 private:
  void InitUI();
  void RankingListUpdate();
  void AddRankingItems();
  bool IsAlliance() const;
  // The request a reply answers belongs to this screen's ranking.
  bool IsOwnRequest(const std::any& request) const;
};

void RegisterRankingScreens();

}  // namespace social
