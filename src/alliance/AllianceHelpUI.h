// The alliance's open help requests (popup 216): who asks, for what, and how many helps the
// work has had of its most, with one button that helps them all.
//
//   hub->OpenUI_AllianceHelp();   // fetches the list, then opens the popup
//
// Rebuilt whole on open and on every help-list hook; an entry that ends while it shows stays
// until the next rebuild. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "ui/ListWidgets.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceHelpList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> LordImageTexture{this, "Lord"};
  widgets::Part<widgets::UILabel> LordNickNameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> HelpInfoLabel{this, "Info"};
  widgets::Part<ui::ProgressUI> HelpProgress{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Label"};
  packet_client2continent::AllianceHelp HelpInfo;

  void SetData(const packet_client2continent::AllianceHelp& help);
  // What the help is for; none for a type the screen does not know.
  static std::optional<std::string> HelpText(const packet_client2continent::AllianceHelp& help);

 private:
  void Fill();
};

class AllianceHelpUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> helpAllButton{this, "HelpAllButton"};
  widgets::Part<widgets::UILabel> helpAllLabel{this, "HelpAllButton/Label"};
  widgets::Part<widgets::UILabel> EmptyLabel{this, "Empty"};
  widgets::Part<engine::Object> ListGrid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  std::vector<packet_client2continent::AllianceHelp> helpList;

  void Init();
  void OnUpdateAllianceHelpList() { Init(); }
  void SelectHelpAllBtn();
  // The entry gets a row: help still wanted, a known type, and a target unless it is healing.
  static bool CheckValidData(const packet_client2continent::AllianceHelp& help);
  void OnCloseAllPopup();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace alliance
