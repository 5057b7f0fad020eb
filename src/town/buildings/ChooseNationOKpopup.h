// The last question before a nation is chosen or changed (PopupType::ChooseNationOK): the
// nation screen opens it with its texts and its callback; either button runs the callback and
// closes the question.
//
//   auto* ok = ui::UIManager::instance()->MakePopup<town::ChooseNationOKpopup>(
//       ui::PopupType::ChooseNationOK);
//   ok->SetUI(title, text, /*change=*/false, [] { Confirm(); });
//
// The dump shows "Title", "Explain", "ChooseButton" in the choose mode and "ChangeButton" with
// its "Cost/Value" in the change mode.
#pragma once

#include <functional>
#include <string>

#include "core/GameNotification.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace town {

class ChooseNationOKpopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> Label_Title{this, "Title"};
  widgets::Part<widgets::UILabel> Label_Ex{this, "Explain"};
  widgets::Part<widgets::UILabel> Label_Value{this, "ChangeButton/Cost/Value"};
  widgets::Part<widgets::UISprite> Sprite_Type{this, "ChangeButton/Cost/Icon"};
  widgets::Part<widgets::UIButton> Button_Change{this, "ChangeButton"};
  widgets::Part<widgets::UILabel> ChangeLabel{this, "ChangeButton/Label"};
  widgets::Part<widgets::UIButton> Button_Choose{this, "ChooseButton"};
  widgets::Part<widgets::UILabel> ChooseLabel{this, "ChooseButton/Label"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  std::function<void()> _Callback;
  bool isChange = false;

  void SetUI(const std::string& title, const std::string& text, bool change,
             std::function<void()> callback);
  void OnClickChange();
  void OnClickChoose();
  // The change's price: the change item while one is held, else its gold price (the sale's
  // while one runs).
  void SetButton();

 protected:
  void Awake() override;

 private:
  void RunAndClose();
};

// A sale that starts or ends while the question is open changes its price.
class ChooseNationOKObserver : public core::GameNotification {
 public:
  void OnUpdateSeasonalEventInfo() override;
};

}  // namespace town
