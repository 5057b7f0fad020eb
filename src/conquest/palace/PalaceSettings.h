// The palace settings (326), open to every lord: the resource type the continent's rate favours
// (the emperor changes it once a UTC day), the palace's look (once) and the continent's name
// (once, 9 to 30 bytes); everyone else sees the choices with the controls off or hidden.
//
//   ui->MakePopup(ui::PopupType::PalaceSetting);
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace conquest {

class PalaceSettingResourceList : public widgets::ClonableView<PalaceSettingResourceList> {
 public:
  widgets::Part<widgets::UISprite> sprite{this, "Icon"};
  widgets::Part<widgets::UIButton> changeButton{this, "ChangeButton"};
  widgets::Part<widgets::UISprite> selectedObj{this, "Selected"};
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;

  void SetInfo(nDataTables::FieldObjType type, uint16_t chosen, bool emperor);
  void OnSelectResource();
};

class PalaceSettingList : public widgets::ClonableView<PalaceSettingList> {
 public:
  widgets::Part<widgets::UISprite> sprite{this, "Icon"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  nDataTables::ContinentPalaceTypeGroup continentPalaceTypeGroup =
      nDataTables::ContinentPalaceTypeGroup::CPTG_None;

  void SetInfo(nDataTables::ContinentPalaceTypeGroup type, bool current);
};

class PalaceSettingPopup : public ui::PopupController {
 public:
  // Each list scrolls within its own clipped view; the rows are laid out on a grid there.
  widgets::Part<engine::Object> resourceGrid{this, "Resources"};
  widgets::Part<widgets::UIScrollView> resourceScroll{this, "Resources"};
  widgets::Part<widgets::UIGrid> resourceLayout{this, "Resources"};
  widgets::Part<engine::Object> palaceGrid{this, "Palaces"};
  widgets::Part<widgets::UIScrollView> palaceScroll{this, "Palaces"};
  widgets::Part<widgets::UIGrid> palaceLayout{this, "Palaces"};
  widgets::Part<widgets::UIButton> resourceTab{this, "Tabs/ResourceTab"};
  widgets::Part<widgets::UIButton> palaceTab{this, "Tabs/PalaceTab"};
  widgets::Part<engine::Object> nameChangeObj{this, "NameChange"};
  widgets::Part<widgets::UIInput> nameInput{this, "NameInput"};
  widgets::Part<widgets::UISprite> validSprite{this, "NameInput/Valid"};
  widgets::Part<widgets::UIButton> changeImageButton{this, "ChangeImageButton"};
  widgets::Part<widgets::UIButton> changeNameButton{this, "NameChange/ChangeButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<widgets::UIToggle*> palaceToggleList;
  std::string beforeName;

  void Init();
  void OnChangeResourceTab();
  void OnChangePalaceTab();
  void OnSelectPalace();
  void OnSelectePalace_CB(nDataTables::ContinentPalaceTypeGroup type);
  void OnChangeInput();
  void OnClickChangeContinentName();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool emperor_ = false;
  std::vector<nDataTables::ContinentPalaceTypeGroup> palaceTypes_;  // beside palaceToggleList
};

void RegisterPalaceSettings();

}  // namespace conquest
