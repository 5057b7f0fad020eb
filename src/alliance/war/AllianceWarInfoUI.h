// The alliance war board: every war march that concerns the alliance now, on four tabs (all,
// single attacks, rallies, monster invasions). It sends nothing itself: it redraws from the
// war holder when the hub refills it, keeps each row for its march id across redraws, and asks
// for a refill when the march list changes or the server pushes a new war count.
//
//   hub->OpenPopupForAllianceWarInfo();   // the five lists, then this popup
//
// Main thread only.
#pragma once

#include <vector>

#include "alliance/war/AllianceWarRows.h"
#include "tables/enums/UnitEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"

namespace alliance {

class AllianceWarInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> table{this, "Scroll/Table"};
  widgets::Part<engine::Object> peaceObj{this, "Peace"};
  widgets::Part<widgets::UILabel> peaceLabel{this, "Peace/Label"};
  widgets::Part<widgets::UIToggle> allToggle{this, "Tabs/All"};
  widgets::Part<widgets::UIToggle> singleToggle{this, "Tabs/Single"};
  widgets::Part<widgets::UIToggle> assembleToggle{this, "Tabs/Rally"};
  widgets::Part<widgets::UIToggle> eventToggle{this, "Tabs/Event"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> recordButton{this, "RecordButton"};
  widgets::Part<widgets::UILabel> recordLabel{this, "RecordButton/Label"};

  nDataTables::BattleScaleType selectTab = nDataTables::BattleScaleType::BST_None;

  std::vector<AllianceWarList*> allianceWarList;
  std::vector<AllianceWarAssembleWonderList*> assembleWonderList;
  std::vector<AllianceWarAssembleList*> allianceWarAssembleList;
  std::vector<AllianceWarInfoRaidMonsterList*> allianceWarInfoRaidMonsterList;
  std::vector<AllianceWarAssembleFortressBuildList*> allianceWarAssembleFortressBuildListList;
  std::vector<AllianceWarAssembleAlMonsterList*> alMonsterList;
  std::vector<AllianceWarAssembleBanditList*> banditList;
  std::vector<AllianceWarInfoMonsterInvadeList*> monsterInvadeList;

  std::vector<pc::TownSingleWarInfo> townSingleWarInfoList;
  std::vector<pc::AllianceWonderSingleWarInfo> allianceWonderSingleWarInfoList;
  std::vector<pc::CampSingleWarInfo> campSingleWarInfoList;
  std::vector<pc::FarmSingleWarInfo> farmSingleWarInfoList;
  std::vector<pc::MonsterInvadeWarInfo> monsterInvadeSingleWarInfoList;
  std::vector<pc::TownMultiWarInfo> townMultiWarInfoList;
  std::vector<pc::RaidMonsterMultiWarInfo> raidMonsterMultiWarInfoList;
  std::vector<pc::AllianceFortressSingleWarInfo> allianceFortressSingleWarInfoList;
  std::vector<pc::AllianceFortressMultiWarInfo> allianceFortressMultiWarInfoList;
  std::vector<pc::PalaceSingleWarInfo> palaceSingleWarInfoList;
  std::vector<pc::PalaceMultiWarInfo> palaceMultiWarInfoList;
  std::vector<pc::AllianceWonderMultiWarInfo> allianceWonderMultiWarInfoList;
  std::vector<pc::AllianceMonsterMultiWarInfo> alMonsterWarInfoList;
  std::vector<pc::BanditNestMultiWarInfo> banditWarInfoList;

  void SetUI();
  void OnUpdateAllianceWarInfo() { SetUI(); }
  void OnKillRaidMonster(uint16_t raidMonsterType);
  void OnMyMarchList();
  void OnUpdateAllianceMarchWarInfoListCount();
  void OnClickBackButton() override;
  void OnAllianceWarRecordPopup();
  void OnCloseAllPopup();
  void OnAllmarchToggle() { OnTab(allToggle.Get(), nDataTables::BattleScaleType::BST_None); }
  void OnSinglemarchToggle() {
    OnTab(singleToggle.Get(), nDataTables::BattleScaleType::BST_SingleBattle);
  }
  void OnMultimarchToggle() {
    OnTab(assembleToggle.Get(), nDataTables::BattleScaleType::BST_RallyBattle);
  }
  void OnEventMarchToggle() {
    OnTab(eventToggle.Get(), nDataTables::BattleScaleType::BST_MonsterInvadeBattle);
  }
  // Every row the board has made, in creation order (hidden ones too).
  std::vector<AllianceWarRow*> Rows() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetWarList(nDataTables::BattleScaleType tab);
  bool TabEmpty(nDataTables::BattleScaleType tab) const;
  void SetStartToggle();
  void OnTab(widgets::UIToggle* toggle, nDataTables::BattleScaleType tab);
  template <class Row, class Entry>
  void Build(std::vector<Row*>& rows, std::vector<Entry>& list, std::vector<Entry> fresh,
             const char* kind);
  template <class Row, class Entry>
  void Place(std::vector<Row*>& rows, const Entry& e, const char* kind);
  void BuildFortressRallies();
  void Reposition();

  widgets::UIToggle* startToggle_ = nullptr;
  bool started_ = false;
  int made_ = 0;
};

void RegisterAllianceWarScreens();

}  // namespace alliance
