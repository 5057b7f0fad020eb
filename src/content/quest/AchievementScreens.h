// The achievements popup and its medal shelf: one row per achievement kind shown on this screen
// (the next stage, the progress towards it, the stars of the stages rewarded, the claim once
// complete), and every medal kind four to a row, each cell showing the medal the lord earned or
// the first one still to earn, with its detail popup.
//
//   hub->OpenUI_AchievementInfo();       // the lord screen's button: the achievement tab
//   hub->OpenUI_AchievementInfo(true);   // the medal tab
//
// Parts: Tabs/Achievement, Tabs/Medal (toggles), Pages/Achievement/Scroll/Grid/<n> rows (Title,
// Explain, Medal, Stars, StarsBG, Progress/Bar, Progress/Label, FuncButton/Label,
// GoldCoinButton/Label), Pages/Medal/Scroll/Grid/<n> shelf rows (Grid/<m> cells: Medal, Stars,
// Star2, Star2/Label, Name, Equip), BackButton, CloseAllButton. MedalInfo: Medal, Grade, Star2,
// Star2/Label, Name, Title, Info, EquipButton/Label, BackButton. Rows are reused on each rebuild.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "protocol/QuestEventRecords.h"
#include "rules/device/LordRules.h"
#include "tables/groups/MedalTable.h"
#include "tables/groups/QuestTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace content {

void RegisterAchievementPopups();

class AchievementInfoUI : public ui::PopupController {
 public:
  struct AchievementDataGroup {
    packet_client2continent::Achievement achievement;
    const nDataTables::cQuest_Achievement* Quest_Achievement = nullptr;
    bool isFinishAchievement = false;
  };

  widgets::Part<widgets::UIToggle> AchievementToggle{this, "Tabs/Achievement"};
  widgets::Part<widgets::UIToggle> MedalToggle{this, "Tabs/Medal"};
  widgets::Part<engine::Object> achievementPage{this, "Pages/Achievement"};
  widgets::Part<engine::Object> medalPage{this, "Pages/Medal"};
  widgets::Part<engine::Object> AchievementGrid{this, "Pages/Achievement/Scroll/Grid"};
  widgets::Part<engine::Object> MedalGroupGrid{this, "Pages/Medal/Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<packet_client2continent::Achievement> achievementList;
  std::vector<AchievementDataGroup> achievementDataGroupList;
  std::vector<nDataTables::cAchievement_UI_Display> achivementDisplayList;

  void Init();
  void SetStartTab(bool bStartMedalTab);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void InitUI();
  void InitAchievement();
  void InitMedal();
  void GridRposition();
  void OnUpdateAchievement();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

  // The shelf's medals: the earned one per kind, and the rank-1 kinds in groups of four.
  static std::vector<nDataTables::cMedal_DATA> EarnedMedals(
      const std::vector<packet_client2continent::Achievement>& list);
  static std::vector<std::vector<nDataTables::cMedal_DATA>> MedalKindGroups();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SelectAchievements();
  void ShowTab();
  bool built_ = false;
};

class AchievementList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UISprite> MedalSprite{this, "Medal"};
  widgets::Part<widgets::UISprite> MedalGradeSprite{this, "Stars"};
  widgets::Part<widgets::UISprite> MedalGradeBGSprite{this, "StarsBG"};
  widgets::Part<engine::Object> AchievementProgress{this, "Progress"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress/Bar"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Label"};
  widgets::Part<widgets::UIButton> FuncButton{this, "FuncButton"};
  widgets::Part<widgets::UILabel> FuncLabel{this, "FuncButton/Label"};
  widgets::Part<widgets::UIButton> GoldCoinButton{this, "GoldCoinButton"};
  widgets::Part<widgets::UILabel> GoldCoinLabel{this, "GoldCoinButton/Label"};

  const nDataTables::cQuest_Achievement* questAchievementData = nullptr;
  packet_client2continent::Achievement AchievementData;
  bool isFinishAchievement = false;

  void SetData(const packet_client2continent::Achievement& achievement,
               const nDataTables::cQuest_Achievement* row, bool isFinish);
  void InitUI();
  void StartGetAchievementReward();
};

class MedalList;

// One shelf row of up to four medal cells.
class MedalGroup : public widgets::View {
 public:
  widgets::Part<engine::Object> MedalGrid{this, "Grid"};
  std::vector<nDataTables::cMedal_DATA> MedalList;
  std::vector<nDataTables::cMedal_DATA> EarnedMedalList;

  void SetData(std::vector<nDataTables::cMedal_DATA> _medallist,
               std::vector<nDataTables::cMedal_DATA> _earnedMedalList);
  void InitUI();
};

// One medal cell. EquipMedalObj names the one cell that shows the worn mark.
class MedalList : public widgets::View {
 public:
  static constexpr int kPixelPerStar = rules::GameUtils::GetPixelPerStar();
  static inline engine::WeakHandle<MedalList> EquipMedalObj;

  widgets::Part<widgets::UISprite> MedalSprite{this, "Medal"};
  widgets::Part<widgets::UISprite> Star1Sprite{this, "Medal/Stars"};
  widgets::Part<widgets::UISprite> Star2Sprite{this, "Medal/Star2"};
  widgets::Part<widgets::UILabel> Star2Label{this, "Medal/Star2/Label"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<engine::Object> EffectObj{this, "Equip"};
  widgets::Part<widgets::UIButton> cellButton{this, "Medal"};

  nDataTables::cMedal_DATA MedalData;
  bool bEarnedMedal = false;

  void SetData(const nDataTables::cMedal_DATA& _medalData, bool _earnedMedal);
  void InitUI();
  void SetEquip();
  void SelectMedalBtn();
  void SelectEquipBtn();
  void OnUpdateEquipMedal();

 protected:
  void Awake() override;
};

class MedalInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> MedalSprite{this, "Medal"};
  widgets::Part<widgets::UISprite> GradeSprite{this, "Grade"};
  widgets::Part<widgets::UISprite> Star2Sprite{this, "Star2"};
  widgets::Part<widgets::UILabel> Star2Label{this, "Star2/Label"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> InfoLabel{this, "Info"};
  widgets::Part<widgets::UIButton> EquipButton{this, "EquipButton"};
  widgets::Part<widgets::UILabel> ButtonLabel{this, "EquipButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::cMedal_DATA MedalData;
  bool bEarnedMedal = false;
  std::function<void()> OnSelectEquipBtn;

  void SetData(const nDataTables::cMedal_DATA& _medalData, bool _earnedMedal,
               std::function<void()> OnEquip);
  void InitUI();
  void SelectEquipBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

// The worn medal's type, 0 for none.
uint16_t WornMedalType();
// The rank's stars: a strip of 38 px per star up to rank 5, above that one star and the number.
void ShowMedalRank(int rank, widgets::UISprite* strip, widgets::UISprite* star2,
                   widgets::UILabel* star2Label);

}  // namespace content
