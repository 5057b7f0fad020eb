// One rally in detail, seen from the player's side or the other side: the target, the phase
// with its countdown, the leader, lords and troops against the limits, the leader buff, and one
// row per march; joining, reinforcing and disbanding start here. The popup follows the war
// holder's refills and closes when its rally is gone.
//
//   auto* d = ui->MakePopup<AllianceWarDetailInfoUI>(ui::PopupType::AllianceWarDetailInfo);
//   d->SetInfo_Town(rally, WarInfoDataAllyType::ally);
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "alliance/war/WarKit.h"
#include "core/GameNotification.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Widget.h"

namespace alliance {

class LeaderBuffList;
namespace pc = packet_client2continent;

enum class WarInfoDataAllyType { none = 0, ally = 1, enemy = 2 };

class AllianceWarDetailInfoUI : public ui::PopupController {
 public:
  enum class WarType { RaidMonster = 0, Town, Fortress, Palace, Wonder, AlMonster, Bandit };

  widgets::Part<widgets::UIButton> supportButton{this, "SupportButton"};
  widgets::Part<widgets::UILabel> supportLabel{this, "SupportButton/Label"};
  widgets::Part<widgets::UILabel> TargetCoordinateLabel{this, "TargetCoordinate"};
  widgets::Part<widgets::UIButton> targetButton{this, "TargetCoordinate"};
  widgets::Part<widgets::UILabel> LeaderNameLabel{this, "Leader"};
  widgets::Part<widgets::UILabel> memberCountLabel{this, "MemberCount"};
  widgets::Part<widgets::UILabel> unitCountLabel{this, "UnitCount"};
  widgets::Part<widgets::UISprite> spAttackBuilding{this, "Building"};
  widgets::Part<widgets::UISprite> spAttackRaidMonster{this, "RaidMonster"};
  widgets::Part<widgets::UIProgressBar> StateProgress{this, "State"};
  widgets::Part<widgets::UILabel> StateLabel{this, "State/Time"};
  widgets::Part<widgets::UIPanel> scrollRect{this, "Scroll"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> DisbandBtn{this, "DisbandButton"};
  widgets::Part<widgets::UILabel> disbandLabel{this, "DisbandButton/Label"};
  widgets::Part<engine::Object> leaderListObj{this, "LeaderBuff"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> techButton{this, "TechButton"};

  WarType warType = WarType::Town;
  WarInfoDataAllyType allyType = WarInfoDataAllyType::none;
  std::shared_ptr<pc::BaseMultiWarInfo> baseMultiWarInfo;
  std::shared_ptr<pc::TownMultiWarInfo> townMultiWarInfo;
  std::shared_ptr<pc::AllianceFortressMultiWarInfo> allianceFortressMultiWarInfo;
  std::shared_ptr<pc::RaidMonsterMultiWarInfo> raidMonsterMultiWarInfo;
  std::shared_ptr<pc::PalaceMultiWarInfo> palaceMultiWarInfo;
  std::shared_ptr<pc::AllianceWonderMultiWarInfo> wonderMultiWarInfo;
  std::shared_ptr<pc::AllianceMonsterMultiWarInfo> alMonsterWarInfo;
  std::shared_ptr<pc::BanditNestMultiWarInfo> banditWarInfo;
  std::shared_ptr<pc::LeaderBuffInfo> defLeaderInfo = std::make_shared<pc::LeaderBuffInfo>();
  std::string dstTargetSpriteName;
  std::vector<int32_t> pos;
  std::optional<std::string> dstLordNickname, dstAllianceInit;
  std::optional<std::vector<pc::EntryMarchInfo>> dstEntryMarchInfoList;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  int oriHeight = -1;
  // The sections the scroll area takes over when they are hidden.
  static constexpr int kSupportHeight = 90, kLeaderListHeight = 130;

  void SetInfo_Town(const pc::TownMultiWarInfo& e, WarInfoDataAllyType side);
  void SetInfo_Fortress(const pc::AllianceFortressMultiWarInfo& e, WarInfoDataAllyType side);
  void SetInfo_Palace(const pc::PalaceMultiWarInfo& e, WarInfoDataAllyType side);
  void SetInfo_Wonder(const pc::AllianceWonderMultiWarInfo& e, WarInfoDataAllyType side);
  void SetInfo_AlMonster(const pc::AllianceMonsterMultiWarInfo& e);
  void SetInfo_Bandit(const pc::BanditNestMultiWarInfo& e);
  void SetInfo_Raid(const pc::RaidMonsterMultiWarInfo& e);

  void OnUpdateAllianceWarInfo();
  void OnKillRaidMonster(uint16_t raidMonsterType);
  void OnClickBackButton() override;
  void OnClickCloseAllButton();
  void SelectTargetBtn();
  void OnClickTech();
  void SelectDisbandBtn();
  void OnSupport();
  // Takes the rally out of the going lists (towns and raid monsters) and redraws the board.
  void ResetAllianceWarInfoUI();

  // Which list the rows show: the rally's marches or the target's defenders.
  bool ShowsRally() const;
  bool LedByMember() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Take(const std::shared_ptr<pc::BaseMultiWarInfo>& base);
  // The target's lord, initial, defenders and defending leader, seen from `side`.
  template <class E>
  void TakeTarget(const E& e, WarInfoDataAllyType side);
  void SetUI();
  void SetMarchInfo();
  void SetMarchState(bool buttons);
  void SetLeaderList();
  void SetSupport();
  void Sort();
  void SetList();
  void SetScrollView();
  // The same rally in the refilled holder; null when it is gone.
  bool Reread();
};

// One march of a rally or of its target's defence.
class AllianceWarDetailList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> numberLabel{this, "Number"};
  widgets::Part<widgets::UITexture> LordTexure{this, "Lord"};
  widgets::Part<widgets::UIButton> lordButton{this, "Lord"};
  widgets::Part<widgets::UILabel> LordNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> UnitCountLabel{this, "UnitCount"};
  widgets::Part<widgets::UILabel> StateLabel{this, "State"};
  widgets::Part<widgets::UIProgressBar> marchProgress{this, "March"};
  widgets::Part<widgets::UILabel> marchLabel{this, "March/Time"};
  widgets::Part<engine::Object> aboutMarch{this, "March"};
  widgets::Part<widgets::UIButton> actionBtn{this, "ActionButton"};
  widgets::Part<engine::Object> leaderEffect{this, "LeaderEffect"};
  widgets::Part<widgets::UILabel> actionBtnLabel{this, "ActionButton/Label"};

  AllianceWarDetailInfoUI* allianceWarDetailInfoUI = nullptr;  // the detail that made the row
  std::shared_ptr<pc::BaseMultiWarInfo> baseMultiWarInfo;
  pc::EntryMarchInfo* entryMarchInfo = nullptr;  // inside the rally record the row was given
  pc::EntryMarchInfo ownEntry;                   // a defender's march, kept by the row
  WarInfoDataAllyType allyType = WarInfoDataAllyType::none;
  int listIdx = 0;
  bool isMarch = false;

  void SetInfo(const std::shared_ptr<pc::BaseMultiWarInfo>& rally, pc::EntryMarchInfo* entry,
               AllianceWarDetailInfoUI* detail, WarInfoDataAllyType side, int position);
  void OnClickActionBtn();
  void OnUnitInfoPopup();
  void OnAccelerateOtherMarchFromRally(const std::string& single, int64_t endTick);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetMarchState();
  int64_t EndTick() const;
};

// The troops of one march, with the leader's second way to send a joiner back.
class AllianceWarDetailUnitInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> allianceInitAndNicknameLabel{this, "Title"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> returnButton{this, "ReturnButton"};
  widgets::Part<widgets::UILabel> returnLabel{this, "ReturnButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::string mainLordNickName, singleMarchUUID, multiMarchUUID;
  pc::EntryMarchInfo entryMarchInfo;
  int64_t rallyEndTick = 0;

  void SetInfo(const std::string& leader, const pc::EntryMarchInfo& entry,
               const std::string& single, const std::string& multi, int64_t endTick);
  void OnReturn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Update() override;
};

void RegisterAllianceWarDetailScreens();

}  // namespace alliance
