// The report of a scout that succeeded: which sections the player may see comes from the
// scout-info sheet (the watch-tower level from which a kind shows, and the targets it applies
// to); the exact form of a kind, when visible, replaces its vague form.
//
//   auto kinds = social::ScoutVisibleKinds(rows, level, FieldObjType::FO_Town);
//   label->SetText(social::ScoutApproxText(3456));   // "about 3,000"
//   popup->SetInfo(mail);    // the sections are drawn on the next frame, one step per sheet row
//
// Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "protocol/MailBodyRecords.h"
#include "social/mail/MailBasePopup.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/BattleTable.h"

namespace social {

// 10 to the power of the whole digits of x below it: 3456 -> 3000, 999 -> 900, 0 -> 0.
int64_t ScoutApproxValue(int64_t x);
// "String_UI_Mail" 10251 filled with the approximate value.
std::string ScoutApproxText(int64_t x);

// The kinds the rows show for a watch-tower level and target.
std::set<nDataTables::ScoutInfoType> ScoutVisibleKinds(
    const std::vector<nDataTables::cScoutInfo_Data>& rows, int level,
    nDataTables::FieldObjType target);

// The level that decides: the report's watch tower once the player has a castle, else 1.
int ScoutRange(const packet_client2continent::ScoutReportMailBody& body, bool isTest,
               int scoutRangeForTest);

// One supporting lord: its name and its units.
class MailScoutSupportTroopList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbSupportLordNickName{this, "Nickname"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  void SetInfo(const packet_client2continent::SupportLordTroopInfo& info);
};

class MailScoutPopup : public MailButtonsPopup {
 public:
  packet_client2continent::ScoutReportMailBody body;
  int iScoutRange = 1;
  std::set<nDataTables::ScoutInfoType> liScoutInfoType;
  bool isTest = false;
  int scoutRangeForTest = 0;

  widgets::Part<widgets::UILabel> lbTime{this, "Time"};
  widgets::Part<widgets::UILabel> lbTargetLordNickName{this, "Scroll/Table/Lord/Nickname"};
  widgets::Part<widgets::UITexture> txLordIcon{this, "Scroll/Table/Lord/Portrait"};
  widgets::Part<widgets::UILabel> lbTargetPos{this, "Scroll/Table/TargetPos"};
  widgets::Part<widgets::UILabel> lbTargetTownPos{this, "Scroll/Table/TargetTownPos"};
  widgets::Part<widgets::UILabel> lbTargetLordLV{this, "Scroll/Table/Lord/Level"};
  widgets::Part<widgets::UILabel> lbTargetLordNation{this, "Scroll/Table/Lord/Nation"};
  widgets::Part<widgets::UILabel> lbTargetAge{this, "Scroll/Table/Lord/Age"};
  widgets::Part<engine::Object> gResourcesInfo{this, "Scroll/Table/Resources"};
  widgets::Part<engine::Object> gWallDurablilty{this, "Scroll/Table/Wall"};
  widgets::Part<widgets::UILabel> lbWallDurability{this, "Scroll/Table/Wall/Value"};
  widgets::Part<engine::Object> gDefenseTroop{this, "Scroll/Table/Defense"};
  widgets::Part<widgets::UILabel> lbDefenseTroop{this, "Scroll/Table/Defense/Count"};
  widgets::Part<widgets::UIGrid> defenseTroopGrid{this, "Scroll/Table/Defense/Grid"};
  widgets::Part<engine::Object> gSupporterTroop{this, "Scroll/Table/Support"};
  widgets::Part<widgets::UILabel> lbSupportTroop{this, "Scroll/Table/Support/Count"};
  widgets::Part<widgets::UITable> supportTroopTable{this, "Scroll/Table/Support/Table"};
  widgets::Part<widgets::UILabel> lbArrowTowerLevel1{this, "Scroll/Table/ArrowTower1"};
  widgets::Part<widgets::UILabel> lbArrowTowerLevel2{this, "Scroll/Table/ArrowTower2"};
  widgets::Part<engine::Object> gUseBuff{this, "Scroll/Table/Buff"};
  widgets::Part<widgets::UIGrid> useBuffGrid{this, "Scroll/Table/Buff/Grid"};
  widgets::Part<engine::Object> trap{this, "Scroll/Table/Trap"};
  widgets::Part<widgets::UILabel> trapTotalCountLabel{this, "Scroll/Table/Trap/Count"};
  widgets::Part<widgets::UIGrid> trapGrid{this, "Scroll/Table/Trap/Grid"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};

  void SetInfo(const core::ClaMailObj& mail) override;
  bool Visible(nDataTables::ScoutInfoType kind) const { return liScoutInfoType.count(kind) > 0; }

  // One step per kind; each shows or hides its own section.
  void SetScoutTick();
  void SetTargetPos();
  void SetTargetLordInfo();
  void SetTargetLordNation();
  void SetTownResource();
  void SetWallPoint();
  void SetMaxWallPoint();
  void SetTargetTownPos();
  void SetTargetLordLevel();
  void SetUnclearUnitCount();
  void SetUnclearSupportUnitCount();
  void SetDefenderTroopType();
  void SetSupportersTroopType();
  void SetDefenderTroopUnClearCount();
  void SetSupportersTroopUnClearCount();
  void SetTotalDefenderTroop();
  void SetTotalSupporters();
  void SetDefenderTroopTypeCount();
  void SetSurpportersTroopTypeCount();
  void SetArrowTowerLevel();
  void SetSupportLordInfo();
  void SetBuff();
  void SetBuffEffectCount();
  void SetUnclearDefenseWeaponCount();
  void SetUnclearDefenseWeaponTypeCount();
  void SetDefenseWeaponCount();
  void SetDefenseWeaponTypeCount();
  // Runs every sheet row's step in sheet order (the frame after SetInfo does this).
  void RunSteps();

 protected:
  void Update() override;

 private:
  void Relayout();
  void UnitRows(widgets::UIGrid* grid, const std::vector<packet_client2continent::UnitObj>& units,
                int mode);
  void SupportUnitRows(const std::vector<packet_client2continent::UnitObj>& units, int mode);
  void ClearSupport();
  bool pending_ = false;
};

}  // namespace social
