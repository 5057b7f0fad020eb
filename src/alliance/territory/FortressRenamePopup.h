// Giving an alliance fortress its own name: the old name, the new one typed with its check
// mark and the reason a name is refused, and the confirm button that sends it.
//
//   rename->fieldObjType = FieldObjType::FO_AllianceFortress1;  rename->SetPopup();
//
// The check runs on every change of the input (cut to the byte limit first); the popup closes
// itself once the server takes the name, and asks for a fresh overview. Main thread only.
#pragma once

#include <optional>

#include "protocol/AllianceRecords.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace alliance {

class AllianceTerritoryNameChangePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> beforeName{this, "BeforeName"};
  widgets::Part<widgets::UILabel> help{this, "Help"};
  widgets::Part<widgets::UIInput> afterNameInput{this, "AfterNameInput"};
  widgets::Part<widgets::UISprite> checkOverlap{this, "CheckOverlap"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  std::optional<packet_client2continent::AllianceFortressInfo> allianceFortressInfo;

  void SetInfo(nDataTables::FieldObjType kind);
  void SetPopup();
  void OnChangeInput();
  void OnChangeName();
  void OnClickBackButton() override;
  void OnChangeAllianceFortressName();

 protected:
  void Awake() override;

 private:
  std::string oldName_;  // as the server has it, unescaped
};

void RegisterFortressRenamePopup();

}  // namespace alliance
