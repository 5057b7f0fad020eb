// The alliance's weekly missions: the week's quests, the alliance's and the lord's points, the
// step boxes along a bar, the next step's rewards and the time to the weekly reset. Steps are
// claimed one after another, each by its own request.
//
//   hub->OpenUI_AllianceWeeklyMission();   // fetches the quest list, then opens this
//
// Every hook rebuilds the whole screen from GameData. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace nDataTables {
// Declared only by name here, yet the popup below keeps vectors of the first two by value. Code
// that creates or destroys that popup needs their full definitions.
struct cQuest_StepReward;
struct cQuest_PointRewardStep;
struct cQuest_Normal;
}  // namespace nDataTables
namespace packet_client2continent {
struct Quest;
}

namespace alliance {

// The main screen. Its Part members are bound to child objects by path, so renaming a child in the
// layout means changing the path here too.
class AllianceWeeklyMissionPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UILabel> curMissionPointLabel{this, "MissionPoint"};
  widgets::Part<widgets::UILabel> curMissionRewardLabel{this, "Reward/Title"};
  widgets::Part<widgets::UILabel> contributionLabel{this, "Reward/Contribution"};
  widgets::Part<widgets::UILabel> allianceCoinLabel{this, "AllianceCoin"};
  widgets::Part<engine::Object> getedAllIcon{this, "Reward/GetedAll"};
  widgets::Part<widgets::UISprite> recieveableEffect{this, "Reward/ReceivableEffect"};
  widgets::Part<engine::Object> rewardGrid{this, "Reward/Scroll/Grid"};
  widgets::Part<engine::Object> missionGrid{this, "Missions/Grid"};
  widgets::Part<engine::Object> boxGrid{this, "Boxes/Grid"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Boxes/Bar"};
  widgets::Part<widgets::UIButton> rewardButton{this, "Reward/ClaimButton"};
  widgets::Part<engine::Object> storeButton{this, "StoreButton"};
  widgets::Part<engine::Object> backButton{this, "BackButton"};
  widgets::Part<engine::Object> closeButton{this, "CloseButton"};
  // Width of one step box. It sets the distance between boxes and both bar widths, so the two stay
  // aligned when it changes.
  int boxWidth = 150;
  // Passed unchanged to WeeklyBarValue when the fill of the bar is computed.
  float acculateValue = 0.0015f;
  // Extra room, in layout units, that KeepBarEndInView keeps to the right of the bar's filled end.
  int moveWidth = 100;
  // Copies of the weekly step rows of the reply's current group, rebuilt by each Init.
  std::vector<nDataTables::cQuest_StepReward> stepRewardList;
  // Copies of the weekly rows with the point thresholds; one box is drawn for each.
  std::vector<nDataTables::cQuest_PointRewardStep> pointRewardList;
  // Handle of the running Countdown. Init stops it before starting the next.
  engine::RoutineHandle timer;
  // True when there are as many claims as step rows; set by Init and read by BuildReward.
  bool getedAll = false;

  void Init();
  void OnReward();
  void OnStore();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Static, with the popup passed in as self, so the routine works through that pointer for as
  // long as it runs.
  static engine::Routine Countdown(AllianceWeeklyMissionPopup* self);
  void ShowRemain();
  void BuildBoxes();
  void KeepBarEndInView(int n, float value);
  void BuildReward();
  void BuildMissions();
};

// One row of the mission list. BuildMissions reuses rows across refreshes, so SetInfo has to
// replace the previous quest's data.
class AllianceWeeklyMissionList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> label{this, "Name"};
  widgets::Part<widgets::UILabel> addedPointLabel{this, "Point"};
  widgets::Part<widgets::UISprite> sprite{this, "Icon"};
  widgets::Part<widgets::UIButton> contentButton{this, "ContentButton"};
  int questIdx = 0;

  void SetInfo(const packet_client2continent::Quest& quest);
  void OnContent();

 protected:
  void Awake() override;
};

// Details of one quest, opened with its index as the only argument.
class AllianceWeeklyMissionInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> gainPointLabel{this, "GainPoint"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<engine::Object> backButton{this, "BackButton"};
  widgets::Part<engine::Object> moveButton{this, "MoveButton"};
  // The quest last given to SetInfo, kept even if the table has no row for it; OnMove then does
  // nothing.
  int questIdx = 0;

  void SetInfo(int questIdx);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;
  // Closes the popups and goes where the mission is done.
  void OnMove();

 protected:
  void Awake() override;
};

// Rewards of one step box. SetInfo gathers the entries and calls SetReward itself, so callers need
// just the first.
class AllianceWeeklyMissionRewardPopup : public ui::PopupController {
 public:
  // One drawable reward, with its icon already resolved so that SetReward needs no table.
  struct DisplayInfo {
    std::string spriteName;
    std::shared_ptr<widgets::UIAtlas> atlas;
    int64_t count = 0;
    // Stays 0 for holy water, fame experience and items without display data.
    int grade = 0;
  };
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> backButton{this, "BackButton"};
  std::vector<DisplayInfo> displayList;

  void SetInfo(const nDataTables::cQuest_StepReward& step);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetReward();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

void RegisterAllianceWeeklyMissionPopups();

}  // namespace alliance
