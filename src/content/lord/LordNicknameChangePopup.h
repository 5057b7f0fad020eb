// The nickname change (PopupType::LordNicknameChange): the new name is checked as it is typed
// (held to the byte limit, the lord-nickname rule), and Change pays with the nickname-change
// item when the lord holds one, else with gold through the gold popup. The server's answer comes
// back here: success closes the popup, a refusal names why (bad or taken name) and disables
// Change until the text is edited.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::LordNicknameChange);   // no set-up call
//
// Whether the item or gold pays is fixed when the popup is first shown. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace content::lord {

class LordNicknameChangePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UILabel> NotiLabel{this, "Noti"};
  widgets::Part<widgets::UILabel> ByteCountLabel{this, "ByteCount"};
  widgets::Part<widgets::UISprite> CheckIcon{this, "Check"};
  widgets::Part<widgets::UIButton> ChangeBtn{this, "ChangeButton"};
  widgets::Part<widgets::UISprite> ItemTypeSprite{this, "ChangeButton/Icon"};
  widgets::Part<widgets::UILabel> ItemCountLabel{this, "ChangeButton/Count"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::string inputNickName;
  // The lord's nickname-change item when first shown: it pays, else gold does.
  std::optional<packet_client2continent::InvenSlot> ItemInfo;
  int32_t needGoldCoinValue = 0;

  void InitUI();
  void OnChangeNicknameInput();
  void OnClickChangeBtn();
  void OnClickBackButton() override;
  void OnNotiChangeNicknameSuccess();
  void OnNotiChangeNicknameFail(nDataTables::ErrorCode _errCode);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetValid(bool valid);
};

class LordNicknameChangeObserver : public core::GameNotification {
 public:
  void OnNotiChangeNicknameSuccess() override;
  void OnNotiChangeNicknameFail(nDataTables::ErrorCode _errCode) override;
};

}  // namespace content::lord
