// The daily alliance mission: the mission popup's two tabs (the lord's daily missions and the
// alliance's), the alliance panel (today's points on a gauge with a box per grade, the boxes
// earned for tomorrow, the lord's points and the time to the reset), the indicator of boxes
// left to open today, and the popup shown after each box.
//
//   alliance::OpenWithArgs(ui::PopupType::Mission, {std::any(std::string("Alliance"))});
//
// The panel and the indicator rebuild on the hub's mission hooks. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "alliance/AllianceActivityKit.h"
#include "engine/Component.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace alliance {

class MissionPopup : public ui::PopupController {
 public:
  enum class TabType { Daily = 0, Alliance = 1 };
  widgets::Part<widgets::UIToggle> dailyTab{this, "Tabs/Daily"};
  widgets::Part<widgets::UIToggle> allianceTab{this, "Tabs/Alliance"};
  widgets::Part<engine::Object> dailyPanel{this, "DailyPanel"};

  void SetInfo(TabType tab);
  void SetTab(TabType tab);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
};

class AllianceMissionBoxIcon : public engine::Clonable<AllianceMissionBoxIcon, RewardBoxIcon> {
 public:
  widgets::Part<widgets::UILabel> boxCountLabel{this, "BoxCount"};

  void SetInfo(activity::RewardState state, const std::string& point, int64_t boxCount);
  void SetBoxIcon(int64_t boxCount);
};

class AllianceMissionPopup : public widgets::View {
 public:
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Joined/Gauge/Bar"};
  widgets::Part<widgets::UILabel> allianceMissionPointLabel{this, "Joined/Point"};
  widgets::Part<widgets::UILabel> resetTimeLabel{this, "Joined/ResetTime"};
  widgets::Part<widgets::UILabel> myMissionPointLabel{this, "Joined/MyPoint"};
  widgets::Part<widgets::UILabel> receiveableBoxCountLabel{this, "Joined/TomorrowBoxes"};
  widgets::Part<AllianceMissionBoxIcon> boxIconObj{this, "BoxTemplate"};
  widgets::Part<engine::Object> joined{this, "Joined"};
  widgets::Part<engine::Object> notJoined{this, "NotJoined"};
  float widthPerOnce = 100;

  void Shown();
  void Build();
  void OnOpenAllianceListPopup();
  void RecommendJoinAlliance();

 protected:
  void Awake() override;
};

class AllianceMissionRewardIcon : public widgets::View {
 public:
  widgets::Part<engine::Object> icon{this, "Icon"};
  widgets::Part<engine::Object> sugestWaitOneDayButton{this, "Icon/Wait"};
  widgets::Part<engine::Object> rewardPopupButton{this, "Icon/Claim"};
  widgets::Part<widgets::UILabel> remainCountLabel{this, "Icon/Claim/Count"};
  widgets::Part<widgets::UILabel> resetTimeLabel{this, "Icon/ResetTime"};

  void Refresh();
  void OnRewardPopup();
  void OnSugestWaitOneDay();

 protected:
  void Awake() override;
  void Start() override;
};

class AllianceMissionRewardPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> allianceLabel{this, "Alliance"};
  widgets::Part<widgets::UILabel> rewardTypeLabel{this, "RewardType"};
  widgets::Part<widgets::UILabel> itemCountLabel{this, "ItemCount"};
  widgets::Part<engine::Object> symbolPos{this, "Symbol"};
  widgets::Part<engine::Object> receiveableNext{this, "ReceivableNext"};
  widgets::Part<engine::Object> notReceiveableNext{this, "NotReceivableNext"};
  widgets::Part<engine::Object> normalEffObj{this, "NormalEffect"};
  widgets::Part<engine::Object> SpecialEffObj{this, "SpecialEffect"};

  void SetInfo(uint16_t grade, int32_t gold);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnReceiveNextReward();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
};

void RegisterAllianceMissionPopups();

}  // namespace alliance
