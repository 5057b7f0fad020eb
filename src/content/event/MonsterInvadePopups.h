// The monster invasion's screens: the event popup (popup EventMonsterInvade) with the time left
// and the start of an invasion for the alliance, and its reward popup (EventRewardMonsterInvade)
// with the points of the lord and the alliance and the reward grades they reach.
//
//   ui->MakePopup(ui::PopupType::EventMonsterInvade);   // the event hall's invasion row
//   hub->OpenEventRewardMonsterInvadePopup();          // both places, then the reward popup
//
// Event parts: RemainTime, Picture, StartButton (StartButton/Effect), RewardButton, BackButton,
// CloseAllButton. Reward parts: those of the ranking-event reward popup, and PersonalPoint,
// Tables/Personal/Point, AlliancePoint, Tables/Alliance/Point, Tables/Basic/Grades/<grade>
// (Title, NeedPersonal, NeedAlliance, Achieved, Rewards), copied from the hidden GradeTemplate. The
// event popup's refresh runs on the hub and ends once the popup is gone. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "content/event/EventRankingPopups.h"
#include "engine/Routine.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace nDataTables {
struct cMonsterInvade_RewardGrade;
}

namespace content {

class EventMonsterInvadePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UISprite> picture{this, "Picture"};
  widgets::Part<widgets::UIButton> startButton{this, "StartButton"};
  widgets::Part<widgets::UISprite> startEffect{this, "StartButton/Effect"};
  widgets::Part<widgets::UIButton> rewardButton{this, "RewardButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  bool destroyed = false;

  // The first reason an invasion cannot start now, in the order the lord is told; none when it
  // can. A refusal by rank is told by the privilege check itself (`privilege`).
  struct Refusal {
    int order = 0;  // 0: none
    std::string text;
    bool privilege = false;
  };
  static Refusal StartRefusal(int64_t now);
  static bool GetButtonActive(int64_t now);
  bool GetButtonActive();
  bool PossibleStart();
  void Timer();
  void OnStartEvent();
  void OnShowReward();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The slot of the refresh routine, which the hub runs.
  engine::RoutineHandle startTimer;
};

class EventRewardMonsterInvadeGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> needPersonalLabel{this, "NeedPersonal"};
  widgets::Part<widgets::UILabel> needAllianceLabel{this, "NeedAlliance"};
  widgets::Part<widgets::UILabel> achievedLabel{this, "Achieved"};
  widgets::Part<widgets::UIGrid> rewardTable{this, "Rewards"};
  // The hidden reward cell each reward item is copied from.
  widgets::Part<engine::Object> listObj{this, "CellTemplate"};

  void SetInfo(const nDataTables::cMonsterInvade_RewardGrade& grade, int64_t lordPoint,
               int64_t alliancePoint);
};

class EventRewardMonsterInvadePopup : public BaseEventRewardPopup {
 public:
  widgets::Part<widgets::UILabel> personalPointLabel{this, "PersonalPoint"};
  widgets::Part<widgets::UILabel> personalRewardPointLabel{this, "Tables/Personal/Point"};
  widgets::Part<widgets::UILabel> alPointLabel{this, "AlliancePoint"};
  widgets::Part<widgets::UILabel> alRewardPointLabel{this, "Tables/Alliance/Point"};
  widgets::Part<engine::Object> gradeRoot{this, "Tables/Basic/Grades"};
  // The hidden grade group each reward grade is copied from.
  widgets::Part<engine::Object> gradeObj{this, "GradeTemplate"};

  EventRewardMonsterInvadePopup();
  void SetInfo(const packet_client2continent::RankingInfoForActionPoint& _myRankInfo,
               const packet_client2continent::RankingInfoForActionPoint& _alRankInfo) override;
  void SetPoint();
  void Timer() override;
  void OnClickBackButton() override;
  void OnCloseAllPopup() override;
};

void RegisterMonsterInvadeScreens();

}  // namespace content
