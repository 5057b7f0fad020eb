// Who fought on each side of a battle report and what each lord's troops did (PopupType::
// MailBattleDetailInfo): per side a leader header with its power and lord rows (a lord, or the
// side's total) of one line per unit group, plus a defending town's weapon groups and archer
// tower. The battle report rules decide the headers and rows (SetBattleMailDetailPopupInfo).
//
//   auto* d =
//   ui->MakePopup<social::MailBattleDetailInfoPopup>(ui::PopupType::MailBattleDetailInfo);
//   rules::GameUtils::SetBattleMailDetailPopupInfo(mail, *d);
//
// Rows are named by their order in their table ("Ally/Table/0"), lines by their group
// ("Ally/Table/0/Grid/UGT_Swordman", "Weapon_<group>", "ArcherTower"). The card battle's replay
// result opens the same view as PopupType::MailReplayCardBattleDetail, with a summary block per
// side after the replay.
#pragma once

#include <string>

#include "protocol/BattleRecords.h"
#include "rules/battle/BattleReportDetail.h"
#include "rules/battle/BattleReportRecords.h"
#include "rules/battle/BattleReportRules.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/View.h"

namespace social {

// One line of a lord row: a unit group, a weapon group or the archer tower.
class MailBattleDetailInfoUnitGroupList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> survivorLabel{this, "Survivor"};
  widgets::Part<widgets::UILabel> lossLabel{this, "Loss"};
  widgets::Part<widgets::UILabel> killLabel{this, "Kill"};
  widgets::Part<widgets::UILabel> woundedLabel{this, "Wounded"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};

  void SetInfo(const rules::GameUtils::BattleUnitGroupInfo& group);
  void SetInfo(const rules::GameUtils::DefenseWeaponGroupInfo& group);
  // The archer tower of a town of that castle level and nation.
  void SetInfo(int _TotalKillCountByArcherTower, int _TownLV, nDataTables::NationType _NationType);
  void SetInfo(const rules::GameUtils::UnitGroupInfo& group);
  void SetMonsterInfo(const rules::GameUtils::UnitGroupInfo& group);

 private:
  void SetUnitCount(const rules::GameUtils::UnitGroupInfo& group);
};

// One lord row: its name and picture over a grid of lines.
class MailBattleDetailInfoLordList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UITexture> lordTexture{this, "Portrait"};
  widgets::Part<widgets::UISprite> arrowSprite{this, "Arrow"};
  widgets::Part<widgets::UISprite> monsterIcon{this, "MonsterIcon"};
  // The row's header: a tap opens or closes its lines.
  widgets::Part<widgets::UIButton> expandButton{this, "Button"};
  std::vector<rules::GameUtils::UnitGroupInfo> unitGroupInfoList;
  int totalKillCountByArcherTower = 0;
  int defenserTownLv = 0;

  // The row the report rules describe.
  void SetInfo(const rules::GameUtils::BattleDetailRow& row);
  // A lord's own row from its totals (no lord: the side's unnamed total), its archer tower's
  // kills and its town.
  void SetInfo(const packet_client2continent::BattleTotalInfo& total,
               int _TotalKillCountByArcherTower, int _DefenserTownLv,
               nDataTables::NationType _NationType,
               const packet_client2continent::BattleLordInfo* lord);
  void SetInfoForMonster(const packet_client2continent::BattleTotalInfo& total,
                         nDataTables::FieldObjType type, int _MonsterLV);
  // Opens a closed row and closes an open one through its expand animation.
  void OnClickExpand();
  // The end of the expand animation: an opened row returns every scroll view above to its
  // start; the arrow tells the state; the tables above follow the row's new height.
  void OnFinishTween();
  bool IsOpen();

  MailBattleDetailInfoUnitGroupList* AddLine(const std::string& name);

 protected:
  void Awake() override;
  void Update() override;

 private:
  widgets::TweenScale* ExpandTween();
  void RepositionTablesAbove();
  engine::WeakHandle<engine::Object> tweenTarget_;
  bool tweenLooked_ = false;
};

class MailBattleDetailInfoPopup : public ui::PopupController,
                                  public rules::GameUtils::BattleMailDetailPopup {
 public:
  widgets::Part<widgets::UITable> allyTable{this, "Ally/Table"};
  widgets::Part<widgets::UITexture> allyLeaderTexture{this, "Ally/Leader/Portrait"};
  widgets::Part<widgets::UILabel> allyLeaderName{this, "Ally/Leader/Name"};
  widgets::Part<widgets::UILabel> allyPower{this, "Ally/Leader/Power"};
  widgets::Part<widgets::UITable> enemyTable{this, "Enemy/Table"};
  widgets::Part<widgets::UITexture> enemyLeaderTexture{this, "Enemy/Leader/Portrait"};
  widgets::Part<widgets::UISprite> enemyMonsterSprite{this, "Enemy/Leader/MonsterSprite"};
  widgets::Part<widgets::UILabel> enemyLeaderName{this, "Enemy/Leader/Name"};
  widgets::Part<widgets::UILabel> enemyPower{this, "Enemy/Leader/Power"};
  widgets::Part<widgets::UILabel> battleExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  void SetBattleExplainLabel(nDataTables::BattleTypeGroup type) override;
  void SetLeader(bool ally, const rules::GameUtils::BattleDetailLeader& leader) override;
  void AddRow(bool ally, const rules::GameUtils::BattleDetailRow& row) override;
  // The summary block of one side ("Ally/Result/...", "Enemy/Result/..."): only the replay's
  // result fills it, so only the replay's view has it.
  void SetShortBattleResultUI(bool mine, double remainPower, int64_t injured, int64_t dead,
                              int64_t remain, int64_t kill) override;

  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;

 private:
  int rows_[2] = {0, 0};
};

}  // namespace social
