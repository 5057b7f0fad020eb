// Founding an alliance: a name and a declaration, the gold price for the lord's castle level,
// the name checked locally and with the server as the player types, then the creation request.
//
//   ui->MakePopup(ui::PopupType::AllianceCreate);   // the alliance list's create button
//
// Only the name's rules and the server's answer enable the create button, so an invalid or a
// taken name never goes out; the declaration is checked when create is pressed. Main thread
// only.
#pragma once

#include <string>

#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace alliance {

class AllianceCreatePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIInput> inputName{this, "NameInput"};
  widgets::Part<widgets::UIInput> inputDeclare{this, "DeclareInput"};
  widgets::Part<widgets::UILabel> lbConsumeGoldCoinValue{this, "ConsumeButton/Price"};
  widgets::Part<widgets::UILabel> lbAdmissionRule{this, "Rule"};
  widgets::Part<widgets::UILabel> lbByte{this, "Byte"};
  widgets::Part<widgets::UISprite> spOverlapCheck{this, "NameCheck"};
  widgets::Part<widgets::UIButton> gFreeBtn{this, "FreeButton"};
  widgets::Part<widgets::UILabel> freeLabel{this, "FreeButton/Label"};
  widgets::Part<widgets::UIButton> gConsumeBtn{this, "ConsumeButton"};
  widgets::Part<widgets::UILabel> consumeLabel{this, "ConsumeButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  int iConsumGoldCoin = 0;
  widgets::UIButton* button = nullptr;

  // The price of founding at that castle level (0 without a row: free).
  static int PriceForCastleLevel(int castleLevel);

  void OnChangeInput();
  void OnChangeAllianceDeclareInput();
  void OnCreate();
  void OnClickBackButton() override;
  void OnRspCheckAllianceName(bool notExist);

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::string RuleText() const;
  void SetButtonEnabled(bool enabled);
};

void RegisterAllianceCreatePopup();

}  // namespace alliance
