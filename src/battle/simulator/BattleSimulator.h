// The developer battle simulator: a scene beside the game (opened from the HUD's developer
// panel) where two hand-made armies fight through the replay engine. Each run is kept in one of
// ten device slots, newest first, and shown as a report per side.
//
//   auto* sim = battle::BattleSimulator::Open(uiRoot);   // one scene at a time
//   sim->attackerTroop->CB_OnClickUnitTypeItem(UT_Swordman_T1) ...; sim->OnClickBattleStart();
//
// Device keys carry no lord prefix: "BattleSimulator_BattleData_<slot>" (JSON of a run),
// "BattleSimulator_BattleType" and "_Round" (integers) and "_CountAttackRate" (a float).
#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "battle/SimulatorData.h"
#include "battle/simulator/BS_TableEditors.h"
#include "battle/simulator/BS_TroopInfo.h"
#include "battle/simulator/BS_Utils.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace battle {

struct BS_BattleSaveData {
  nDataTables::BattleTypeGroup battleType{};
  float attackerInjuryRate = 0;
  float defenserInjuryRate = 0;
  int battleRound = 0;
  int attackerRndIDX = 0;
  int defenserRndIDX = 0;
  std::vector<BattleLogEntry> logData;
  base::DateTime saveDateTime;

  nlohmann::json ToJson() const;
  static BS_BattleSaveData FromJson(const nlohmann::json& j);
};

// One row of a report: a unit group's counts and how often its first three skills fired.
class BS_BattleReportItem : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UILabel> lbTotal{this, "Total"};
  widgets::Part<widgets::UILabel> lbAlive{this, "Alive"};
  widgets::Part<widgets::UILabel> lbInjured{this, "Injured"};
  widgets::Part<widgets::UILabel> lbDead{this, "Dead"};
  widgets::Part<widgets::UILabel> lbSkill1{this, "Skill1"};
  widgets::Part<widgets::UILabel> lbSkill2{this, "Skill2"};
  widgets::Part<widgets::UILabel> lbSkill3{this, "Skill3"};

  void SetData(nDataTables::UnitGroupType group, long long total, long long alive,
               long long injured, long long dead);
  void SetSkillCountData(int skill1, int skill2, int skill3);
};

class BS_BattleReport : public widgets::View {
 public:
  nDataTables::BattleRollTypeGroup rollType{};
  std::vector<BattleLogEntry> curBattleLog;
  bool isWin = false;
  float curInjuryRate = 0;
  int curRandIdx = 0;
  BS_BattleSaveData battleData;
  int dataIdx = 0;
  bool hasData = false;

  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UILabel> lbWin{this, "Win"};
  widgets::Part<widgets::UILabel> lbLose{this, "Lose"};
  widgets::Part<widgets::UILabel> lbSlot{this, "Slot"};
  widgets::Part<widgets::UILabel> lbBattleType{this, "BattleType"};
  widgets::Part<widgets::UILabel> lbRound{this, "Round"};
  widgets::Part<widgets::UILabel> lbRandIdx{this, "StartIndex"};
  widgets::Part<widgets::UILabel> lbDate{this, "Date"};
  widgets::Part<widgets::UILabel> lbTotal{this, "Total"};
  widgets::Part<widgets::UILabel> lbAlive{this, "Alive"};
  widgets::Part<widgets::UILabel> lbInjured{this, "Injured"};
  widgets::Part<widgets::UILabel> lbDead{this, "Dead"};

  void SetData(int slot, const BS_BattleSaveData& run);
  void SetUI();
  // The last troop count of a side: units left, and power lost.
  static long long GetTotalRemainCount(const BattleLogEntry_TroopCount& count);
  static double GetLosePowerCount(const BattleLogEntry_TroopCount& count);
  int GetSkillCount(nDataTables::UnitGroupSkill skill) const;
  // The winning side of a run.
  static nDataTables::BattleRollTypeGroup Winner(const std::vector<BattleLogEntry>& log);
};

class BattleSimulator : public widgets::View {
 public:
  using SimulatorDataClass = battle::SimulatorDataClass;
  static constexpr int DataSaveSlotCount = 10;
  static constexpr const char* BASEKEY = "BattleSimulator";

  std::vector<BS_BattleSaveData> battleDataList;
  nDataTables::BattleTypeGroup curBattleType{};
  int curRound = 0;
  float curCountAttackRate = 0;
  int chooserIndex = 0;  // entry of the battle-type chooser, 0 = the first

  widgets::Part<widgets::UILabel> lbBattleType{this, "TopBar/BattleType"};
  widgets::Part<widgets::UIButton> btnBattleType{this, "TopBar/BattleType/Next"};
  widgets::Part<widgets::UIInput> iptRound{this, "TopBar/Round"};
  widgets::Part<widgets::UIInput> iptCountAttackRate{this, "TopBar/CountAttackRate"};
  widgets::Part<widgets::UIButton> btnStart{this, "TopBar/Start"};
  widgets::Part<widgets::UIButton> btnDelete{this, "TopBar/Delete"};
  widgets::Part<widgets::UIButton> btnClose{this, "TopBar/Close"};
  widgets::Part<BS_TroopInfo> attackerTroop{this, "AttackerTroop"};
  widgets::Part<BS_TroopInfo> defenserTroop{this, "DefenserTroop"};
  widgets::Part<BS_BattleReport> attackerReport{this, "AttackerReport"};
  widgets::Part<BS_BattleReport> defenserReport{this, "DefenserReport"};
  widgets::Part<BS_UnitSkill> unitSkill{this, "UnitSkill"};
  widgets::Part<BS_UnitFormation> attackFormation{this, "AttackFormation"};
  widgets::Part<BS_UnitFormation> defenseFormation{this, "DefenseFormation"};
  widgets::Part<BS_UnitSynastry> attackSynastry{this, "AttackSynastry"};
  widgets::Part<BS_UnitSynastry> defenseSynastry{this, "DefenseSynastry"};

  // The scene under the UI root (the one already open, if any).
  static BattleSimulator* Open(engine::Object* uiRoot);

  void OnClickBattleStart();
  void OnClickSavedBtn(int index);
  void ChangeValue();
  SimulatorDataClass SimulationInfoToData();
  static packet_client2continent::BattleMonsterInfo GetSimulationUnitData(BS_TroopInfo& troop);
  void LoadTopBarData();
  void SaveTopBarData();
  void LoadBattleData();
  void LoadBattleData(int index);
  void SaveBattleData();
  void DeleteBattleData();
  static std::string GetBattleDataKey(int index);
  void InitUI();
  void UpdateUI();
  void OnClickBattleTypeNext();
  void OnClickClose();

 protected:
  void Start() override;

 private:
  widgets::UIButton* SlotButton(int index);
  void ShowChooser();
};

// The developer panel's button that opens the scene, and its component kind.
class BattleSimulatorOpenBtn : public widgets::View {
 protected:
  void Awake() override;
};
void RegisterBattleSimulator();

}  // namespace battle
