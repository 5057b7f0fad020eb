// The fountain of the goddess: the screen (PopupType::FountainOfGoddess) with one row per
// resource, the remaining prayers, the goddess-point gauge and the bonus box; the banner of the
// multiple after a prayer; and the bonus reward list (PopupType::FountainOfGoddessRewardList),
// browsable by grade, with the day's claim.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::FountainOfGoddess);
//   ui->MakePopup(ui::PopupType::FountainOfGoddessRewardList, false, {std::any(true)});  // claim
//
// The dump shows rows as "Grid/<display index>" and reward cells as "Grid/<n>". All screens
// share the town holder's fountain record and count a prayer in it as the hub announces it,
// before the wallet refresh. Hazards: the banner blocks input from its start for `blockTime`.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace packet_client2continent {
struct RspGetFountainInfo_data;
}

namespace town {

class FountainOfGoddessPopup;

// The multiple-and-amount banner.
class FountainOfGoddessEffect : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbMultiple{this, "Multiple"};
  widgets::Part<widgets::UILabel> lbBeforeMultipleValue{this, "Amount"};
  widgets::Part<widgets::TweenScale> scaleTween{this, "Multiple"};
  float blockTime = 0.5f;

  // Gathers the tweens under the banner and their longest delay + duration.
  void InitTween();
  void SetInfo(int32_t multiple, nDataTables::StackableType type, int32_t prayedBefore);

 protected:
  void OnDestroy() override;

 private:
  static engine::Routine Play(FountainOfGoddessEffect* self);
  static engine::Routine Stop(FountainOfGoddessEffect* self);
  void Unblock();
  std::vector<widgets::UITweener*> tweens_;
  float longest_ = 0;
  bool blocking_ = false;
  engine::RoutineHandle routine_;
};

// One resource row with its pray button.
class FountainOfGoddessList : public widgets::View {
 public:
  widgets::Part<engine::Object> gOpen{this, "Open"};
  widgets::Part<engine::Object> gClose{this, "Close"};
  widgets::Part<engine::Object> gFree{this, "Open/Free"};
  widgets::Part<widgets::UILabel> lbFree{this, "Open/Free/Label"};
  widgets::Part<engine::Object> gPaid{this, "Open/Paid"};
  widgets::Part<widgets::UILabel> lbConsumeValue{this, "Open/Paid/lbConsumeValue"};
  widgets::Part<widgets::UILabel> lbAcquireValue{this, "Open/lbAcquireValue"};
  widgets::Part<widgets::UIButton> prayButton{this, "Open/PrayButton"};
  widgets::Part<widgets::UILabel> prayLabel{this, "Open/PrayButton/Label"};
  widgets::Part<widgets::UILabel> lbReasonCannotPray{this, "Close/lbReasonCannotPray"};
  widgets::Part<engine::Object> effectObj{this, "Effect"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UISprite> resourceSprite{this, "Icon"};

  nDataTables::StackableType curStackableType = nDataTables::StackableType::ST_None;
  int32_t consumeGoldCoinValue = 0;
  bool isOncePopup = false;
  FountainOfGoddessPopup* fountainOfGoddessPopup = nullptr;

  void SetInfo(nDataTables::StackableType type);
  void OnUse();
  void OnNotiPrayForGoddess(nDataTables::StackableType type, int32_t luckyChance);
  bool IsWishQuestion() const;
  void SaveOncePopupKey() const;

 protected:
  void Awake() override;

 private:
  static engine::Routine ButtonEffect(FountainOfGoddessList* self);
  engine::RoutineHandle effectRoutine_;
};

class FountainOfGoddessPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> lbRemainWishCount{this, "RemainWishCount"};
  widgets::Part<widgets::UILabel> lbGoddessPoint{this, "GoddessPoint"};
  widgets::Part<widgets::UIProgressBar> slider{this, "Gauge"};
  widgets::Part<widgets::UIButton> receiveButton{this, "ReceiveBox"};
  widgets::Part<widgets::UISprite> spRecieveBox{this, "ReceiveBox/Icon"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  widgets::Part<engine::Object> waterDropEffect{this, "Particles/WaterDrop"};
  widgets::Part<engine::Object> explosionEffect{this, "Particles/Explosion"};
  widgets::Part<engine::Object> explosionEffect2{this, "Particles/Explosion2"};
  widgets::Part<widgets::UISprite> acquisitionResourceEffect{this, "Particles/Acquisition"};

  nDataTables::StackableType resetStackableType = nDataTables::StackableType::ST_None;
  // The particle count of the last acquisition burst (the multiple).
  int32_t acquisitionCount = 0;
  std::vector<FountainOfGoddessList*> scriptList;

  void SetInfo();
  void SetPopup();
  void InitGridList();
  void SetGridListData();
  void StartEffect(int32_t multiple, nDataTables::StackableType type, int32_t prayedBefore);
  void OnReceive();
  void MakeRewardListPopup();
  void autoPray();
  void OnClickBackButton() override;
  void OnNotiGetGoddessBonus();
  FountainOfGoddessList* RowOf(nDataTables::StackableType type);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Routine Particles(FountainOfGoddessPopup* self);
  FountainOfGoddessEffect* banner_ = nullptr;
  engine::RoutineHandle particles_;
};

// One reward of a grade: icon, name and count.
class FountainOfGoddessRewardList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> icon{this, "Icon"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
};

class FountainOfGoddessRewardListPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> previousButton{this, "PreviousButton"};
  widgets::Part<widgets::UIButton> nextButton{this, "NextButton"};
  widgets::Part<widgets::UIButton> okButton{this, "OKButton"};
  widgets::Part<widgets::UILabel> okLabel{this, "OKButton/Label"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  bool claimEnabled = false;
  int32_t shownIDX = 0;

  // {bool claim} from the opener.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(bool claim);
  void ShowGrade(int32_t mileageIDX);
  void OnClickOKButton();
  void OnPreviousGrade();
  void OnNextGrade();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Hands the hub's fountain hooks to the screen on its object.
class FountainOfGoddessObserver : public core::GameNotification {
 public:
  void OnUpdateGetFountainInfo() override { Redraw(); }
  void OnUpdateWalletInfo() override { Redraw(); }
  void OnNotiPrayForGoddess(nDataTables::StackableType type, int32_t luckyChance) override;
  void OnNotiGetGoddessBonus() override;

 private:
  void Redraw();
};

void RegisterFountainPopups();

}  // namespace town
