// The palace's posts (322): one row a post with its holder and effects; the emperor appoints to
// a vacant post (once a UTC date per post) or dismisses a holder, anyone else writes the holder
// a mail. A town's appoint action names the lord in advance:
//
//   auto* posts = ui->MakePopup<conquest::PalacePositionPopup>(ui::PopupType::PalacePosition);
//   posts->SetInfo(lordID, nickname);
//
// Main thread only.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "protocol/BattleRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/groups/PalaceTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace conquest {

class PalacePositionList : public widgets::ClonableView<PalacePositionList> {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "Button/Label"};
  widgets::Part<widgets::UISprite> postIcon{this, "Icon"};
  widgets::Part<widgets::UITexture> holderTexture{this, "Holder"};
  widgets::Part<engine::Object> effectGrid{this, "Effects"};
  widgets::Part<engine::Object> positiveObj{this, "Positive"};
  widgets::Part<engine::Object> negativeObj{this, "Negative"};

  nDataTables::cPalacePost_Display palacePost_Display;
  std::optional<packet_client2continent::PalacePostInfo> palacePost;
  std::string postName;
  bool existSpecificTarget = false;

  void SetInfo(const nDataTables::cPalacePost_Display& row, bool lordNamed);
  void OnSelectLord();
  void OnSelectLord_CB(const std::string& lordID, const std::string& nickname);
  void OnDismissal();
  void OnWriteMail();

 private:
  enum class Action { None, Appoint, Dismiss, Mail };
  Action action_ = Action::None;
  void OnButton();
};

class PalacePositionPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "List"};
  widgets::Part<widgets::UIButton> helpButton{this, "HelpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::string lordID;
  std::string lordNickname;

  void SetInfo(const std::string& id, const std::string& nickname);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  // Lays every row out again; a lord named in advance is kept only for the first layout.
  void Refresh(bool lordNamed);
  void OnHelp();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace conquest
