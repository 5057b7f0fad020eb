// The civilization and nation choosers the castle's upgrade opens at the ages that ask for a
// nation (PopupType::ChooseCivilization, PopupType::ChooseNation). They only show and confirm:
// the opener's callback decides what a confirmation does.
//
//   auto* ui = ui::UIManager::instance()->MakePopup<town::ChooseNationUI>(
//       ui::PopupType::ChooseNation, true);
//   ui->SetData(town::ChooseNationUI::eSelectType::Choose);   // before it starts
//   ui->SetConfirmBtn([ui] { Use(ui->selectNationType); });
//
// The dump shows "East/Label", "West/Label" and "ConfirmButton" on the first, one
// "Tabs/<n>/Toggle" per nation offered, "NationName", "NationExplain" and "ChooseBtn" on the
// second. Each confirmation asks once more (an OK popup, the ChooseNationOK popup) before the
// callback runs.
#pragma once

#include <functional>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace nDataTables {
struct cNation;
}

namespace town {

class ChooseCivilizationUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UIToggle> EastToggle{this, "East"};
  widgets::Part<widgets::UILabel> EastLabel{this, "East/Label"};
  widgets::Part<widgets::UIToggle> WestToggle{this, "West"};
  widgets::Part<widgets::UILabel> WestLabel{this, "West/Label"};
  widgets::Part<widgets::UIButton> ConfirmButton{this, "ConfirmButton"};
  widgets::Part<widgets::UILabel> ConfirmLabel{this, "ConfirmButton/Label"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  nDataTables::NationType selectNationType = nDataTables::NationType::NT_East;

  void SetConfirmBtn(std::function<void()> del) { onConfirm = std::move(del); }
  void SelectEast();
  void SelectWest();
  void SelectConfirmBtn();
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::function<void()> onConfirm;
};

class ChooseNationUI : public ui::PopupController {
 public:
  enum class eSelectType { Choose = 0, Change = 1 };

  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> tabGrid{this, "Tabs"};
  widgets::Part<widgets::UILabel> Label_NationName{this, "NationName"};
  widgets::Part<widgets::UILabel> Label_NationEx{this, "NationExplain"};
  widgets::Part<widgets::UIButton> ChooseBtn{this, "ChooseBtn"};
  widgets::Part<widgets::UILabel> ChooseLabel{this, "ChooseBtn/Label"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  nDataTables::NationType selectNationType = nDataTables::NationType::NT_None;
  eSelectType SelectType = eSelectType::Choose;

  void SetData(eSelectType type) { SelectType = type; }
  void SetConfirmBtn(std::function<void()> del) { onConfirm = std::move(del); }
  void SetSelectNation(nDataTables::NationType nation);
  void SelectConfirmBtn();
  void OnClickCloseButton();

  // The nations offered: in the choose mode those of the town's civilization, in the change
  // mode every nation but the town's own.
  static std::vector<const nDataTables::cNation*> OfferedNations(eSelectType type);

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::function<void()> onConfirm;
};

// Opens the chooser of the type in the choose mode; `confirm` gets the choice.
void OpenNationChoice(ui::PopupType type, std::function<void(nDataTables::NationType)> confirm);
// Opens the nation chooser in the change mode; `confirm` gets the choice.
void OpenNationChange(std::function<void(nDataTables::NationType)> confirm);

}  // namespace town
