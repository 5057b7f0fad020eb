// The town bank's screens: the list of deposit terms (BankUI, one BankList row per term) and
// the popup to deposit, withdraw at term or withdraw early (BankSavingWithdrawUI).
//
//   ui->MakePopup(ui::PopupType::Bank);   // the bank building or its icon
//
// BankUI parts: Scroll/Grid/<i> (one row per term by days: Icon, Day, Rate, BottomButton/Label,
// UnLock, Highlight, NotiLabel, Slider (Bar, Time), Frame), WithdrawEffect, BackButton,
// CloseButton. BankSavingWithdrawUI parts: Title, Saving (SavingButton, Slider, Input, Plus,
// Minus, GoToShop), Withdraw/WithdrawButton, EarlyWithdraw/EarlyWithdrawButton,
// ExplainSaving/<0..4>, ExplainWithdraw/<0..3>, Progress (Bar, Time), BackButton.
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "rules/shop/BankRules.h"
#include "tables/groups/BankTable.h"
#include "ui/ListWidgets.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace content {

// A reusable row: BankUI calls SetInfo on it whenever the list is rebuilt, so nothing shown may
// depend on the row being new.
class BankList : public widgets::View {
 public:
  widgets::Part<engine::Object> sliderObj{this, "Slider"};
  widgets::Part<widgets::UIButton> bottomButtonObj{this, "BottomButton"};
  widgets::Part<engine::Object> unLockObj{this, "UnLock"};
  widgets::Part<engine::Object> highlightObj{this, "Highlight"};
  widgets::Part<widgets::UILabel> notiLabelObj{this, "NotiLabel"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UIButton> frameButton{this, "Frame"};
  // Text inside the bottom button, which Refresh changes with the state.
  widgets::Part<widgets::UILabel> bottonButtonLabel{this, "BottomButton/Label"};
  widgets::Part<widgets::UILabel> dayLabel{this, "Day"};
  widgets::Part<widgets::UILabel> rateLabel{this, "Rate"};
  // Component on the Slider object, set in Awake and null before that; SetBankProgress returns
  // early on null.
  ui::ProgressUI* progressUI = nullptr;
  nDataTables::cBank_Data bankData;
  // Starts as Close, so a row drawn before SetInfo looks locked. It is a snapshot from the last
  // SetInfo call.
  rules::DepositState depositState = rules::DepositState::Close;

  void SetInfo(const nDataTables::cBank_Data& data, rules::DepositState state);
  // Shared by the bottom button and, while a term runs, the frame. It opens either the gold shop
  // message or the deposit popup, depending on depositState.
  void OpenSavingWithdrawPopup();
  void Refresh();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

// Holds no bank state of its own: SetList derives it again from the table and the rules at each
// update.
class BankUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> withdrawMoveEffObj{this, "WithdrawEffect"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  void Init();
  void SetList();
  void OnUpdateBankInfo();
  void OnWithdrawDeposit(bool _isEarlyWithdraw);
  void StartWithdrawEffect();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;

 private:
  static engine::Routine WithdrawEffect(BankUI* self);
  // Handle of the latest effect run, kept so that StartWithdrawEffect can stop it before starting
  // another.
  engine::RoutineHandle effect_;
};

// Serves one term in any deposit state: depositState decides which of the three action blocks is
// visible. Call SetInfo straight after making the popup.
class BankSavingWithdrawUI : public ui::PopupController {
 public:
  // Size of the text array and the range of child names, so 5 means labels "0" to "4". Change it
  // together with the array in SetExplainLabels: a larger value would add empty labels, a smaller
  // one would not compile.
  static constexpr int kSavingLabels = 5;
  static constexpr int kWithdrawLabels = 4;
  widgets::Part<engine::Object> savingObj{this, "Saving"};
  widgets::Part<engine::Object> withdrawObj{this, "Withdraw"};
  widgets::Part<engine::Object> earlyWithdrawObj{this, "EarlyWithdraw"};
  widgets::Part<engine::Object> explainObj_Saving{this, "ExplainSaving"};
  widgets::Part<engine::Object> explainObj_Withdraw{this, "ExplainWithdraw"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIButton> savingBtn{this, "Saving/SavingButton"};
  widgets::Part<widgets::UISlider> slider{this, "Saving/Slider"};
  widgets::Part<widgets::UIInput> input{this, "Saving/Input"};
  widgets::Part<widgets::UILabel> inputLabel{this, "Saving/Input/Label"};
  widgets::Part<widgets::UIButton> plusButton{this, "Saving/Plus"};
  widgets::Part<widgets::UIButton> minusButton{this, "Saving/Minus"};
  widgets::Part<widgets::UIButton> goToShopButton{this, "Saving/GoToShop"};
  widgets::Part<widgets::UIButton> withdrawButton{this, "Withdraw/WithdrawButton"};
  widgets::Part<widgets::UIButton> earlyWithdrawButton{this, "EarlyWithdraw/EarlyWithdrawButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  // Set in Awake; SetTimer dereferences it without a check, so Awake must run before the first
  // Redraw or Update.
  ui::ProgressUI* progressUI = nullptr;
  // Amount of gold the next deposit request will carry. It can lie below MinSavings, in which case
  // plus and minus lead to the shop.
  int64_t curSelectAmount = 0;
  nDataTables::cBank_Data bankData;
  // Recalculated by Init and OnUpdateBankInfo, not by the passing of time.
  rules::DepositState depositState = rules::DepositState::Close;

  void SetInfo(const nDataTables::cBank_Data& data);
  void Init();
  // Takes a wish, not a final value: callers may pass amounts outside the limits and should read
  // curSelectAmount for the result.
  void SetSelectAmount(int64_t amount);
  void OnChangeInputValue();
  void OnChangeSlider();
  void OnClickPlusButton();
  void OnClickMinusButton();
  void OnClickGoToShopButton();
  void OnClickSavingButton();
  void OnClickWithdrawButton();
  void OnClickEarlyWithdrawButton();
  void OnClickBackButton() override;
  void OnUpdateBankInfo();
  int32_t SliderSteps() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Refreshes texts, visible blocks and timer from the current fields, without changing the amount
  // or the state.
  void Redraw();
  void SetExplainLabels();
  void SetObjActive();
  void SetTimer();
  // True while the popup writes to its own slider or input, so their change handlers can tell this
  // from a player's edit.
  bool setting_ = false;
};

void RegisterBankScreens();

}  // namespace content
