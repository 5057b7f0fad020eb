// The alliance's achievements: one cell per kind with its step in progress, its progress bar,
// stars for the steps passed and the step's rewards; finished kinds sort last.
//
//   hub->OnenUI_AllianceAchievement();   // fetches the list, then opens this
//
// The popup sorts a copy, so the stored reply keeps the server's order. Main thread only.
#pragma once

#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct AllianceAchievement;
}

namespace alliance {

class AllianceAchievementPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> coinLabel{this, "AllianceCoin"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};

  void Init();
  void ShowList();
  void OnShop();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
};

class AllianceAchievementList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Bar"};
  widgets::Part<widgets::UISprite> activeStarSprite{this, "Stars/Active"};
  widgets::Part<widgets::UISprite> backStarSprite{this, "Stars/Back"};
  widgets::Part<engine::Object> rewardGrid{this, "Rewards/Grid"};
  widgets::Part<engine::Object> allClear{this, "AllClear"};
  float widthPerOneStar = 37.6f;
  int curStep = 0;
  bool isMaxStep = false;
  int maxStep = 0;

  void SetInfo(const packet_client2continent::AllianceAchievement& entry);
};

void RegisterAllianceAchievementPopup();

}  // namespace alliance
