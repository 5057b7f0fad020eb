// The buff list popup (PopupType::LobbyBuffInfo): the buffs working for the lord in one of
// three views (seasonal events, town buffs, voucher packages), one row each with its effect,
// icon and a live countdown. The HUD's buff icons open it.
//
//   auto* p =
//   ui::UIManager::instance()->MakePopup<ui::LobbyBuffInfoUI>(ui::PopupType::LobbyBuffInfo);
//   p->SetInfo(ui::LobbyBuffInfoUI::LobbyBuffInfoUIType::TownBuff);   // before it starts
//
// A person reads it in the dump under the popup: "Title", "Grid/Row0/Name", "Grid/Row0/Time".
// Hazards: an empty list closes the popup at once, also when a hook empties it while open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspGetSeasonEventSubInfo_data;
}

namespace ui {

// One buff of the lord, as the message carries it.
struct LordBuff {
  uint16_t BuffID = 0;
  int64_t StartTick = 0, EndTick = 0;
  int32_t RemainCount = 0;
};

// One row: draws its buff and counts down to its end.
class LobbyBuffInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UIProgressBar> slider{this, "Progress"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};

  int32_t buffEffectIDType = 0;
  int64_t startTick = 0, endTick = 0;
  int64_t startTime = 0, endTime = 0;
  bool isTownBuff = false;
  bool isUseTick = false;

  void SetInfoForTick(int32_t type, int64_t start, int64_t end, bool townBuff);
  void SetInfoForTime(int32_t type, int64_t start, int64_t end);
  void SetUI();

 protected:
  void Start() override;

 private:
  static engine::Routine Countdown(LobbyBuffInfoList* self);
};

class LobbyBuffInfoUI : public PopupController {
 public:
  enum class LobbyBuffInfoUIType { EventBuff = 0, TownBuff = 1, VoucherPackageBuff = 2 };

  // A seasonal event's sub-information, by event id (the event holder's list).
  struct SeasonEventSubInfo {
    std::string eventID;
    std::shared_ptr<packet_client2continent::RspGetSeasonEventSubInfo_data>
        rspGetSeasonEventSubInfo_data;
  };
  static inline std::function<std::vector<SeasonEventSubInfo>()> seasonEventSubInfos;
  // The lord's active voucher-package buffs (the package rules fill it); unset: none.
  static inline std::function<std::vector<LordBuff>()> voucherPackageBuffs;

  // The lord's buffs whose group the popup lists (the town-buff view).
  static std::vector<LordBuff> GetBuffPopupDIsplayBuffList();

  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> moveButton{this, "MoveButton"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "MoveButton/Label"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  // One row of the event view: the event's start and end, and the buff it grants.
  struct EventBuff {
    int64_t StartTime = 0, EndTime = 0;
    std::string EventID;
    uint16_t BuffType = 0;
  };

  LobbyBuffInfoUIType UIType = LobbyBuffInfoUIType::EventBuff;
  std::vector<EventBuff> eventBuffList;
  std::vector<LordBuff> buffList;
  bool listEmpty = true;

  void SetInfo(LobbyBuffInfoUIType type) { UIType = type; }
  void SetUI();
  void InitData();
  void SetList(bool resetScrollView);
  void OnClickMoveButton();
  void OnClickBackButton() override;
  // The hub's hooks, through the observer on the popup's object.
  void OnUpdateSeasonalEventInfo();
  void OnChangeBuffInfo();

 protected:
  void Awake() override;
  void Start() override;
};

// Forwards the hub's seasonal-event and buff hooks to the buff list popup on its object.
class LobbyBuffInfoObserver : public core::GameNotification {
 public:
  void OnUpdateSeasonalEventInfo() override;
  void OnChangeBuffInfo() override;
};

}  // namespace ui
