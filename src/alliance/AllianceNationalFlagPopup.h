// The alliance's national flag: every flag as a toggle, the current one selected, and a change
// button for members whose rank holds the flag right.
//
//   ui->MakePopup(ui::PopupType::AllianceNationalFlag);   // the lobby's flag button
//
// Pressing change without picking another flag sends nothing (the request refuses it with its
// toast); an accepted change closes the popup. Main thread only.
#pragma once

#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace nDataTables {
struct cAllianceNationalFlag;
}

namespace alliance {

class AllianceNationalFlagPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> changeButton{this, "ChangeButton"};
  widgets::Part<widgets::UILabel> changeLabel{this, "ChangeButton/Label"};
  widgets::Part<widgets::UILabel> tipLabel{this, "Tip"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  nDataTables::AllianceNationalFlagType allianceNationalFlagType{};

  void OnSetNationalFlag();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnChangeAllianceNationalFlag();
  // A row's toggle went on.
  void Select(nDataTables::AllianceNationalFlagType type) { allianceNationalFlagType = type; }

 protected:
  void Awake() override;
  void Start() override;
};

class AllianceNationalFlagList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> flagSprite{this, "Flag"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  nDataTables::AllianceNationalFlagType allianceNationalFlagType{};

  void SetInfo(const nDataTables::cAllianceNationalFlag& _AllianceNationalFlag, bool selected);
  void OnToggleList();

 protected:
  void Awake() override;
};

void RegisterAllianceNationalFlagPopup();

}  // namespace alliance
