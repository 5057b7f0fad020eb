// The share popup (PopupType::MailShared): one shared item goes to the continent room, the
// alliance room or both, as a chat line carrying its link payload. A report mail is turned into
// its payload here; a bookmark, a slot machine win or a world treasure comes ready-made.
//
//   auto* p = ui->MakePopup<social::MailSharedPopup>(ui::PopupType::MailShared);
//   p->SetInfo(mail, ChattingMessageType::CMT_BattleReportSystemLink);   // a report
//   p->SetInfo(social::SharedPayload{27, base::ToJsonText(bookmarkLink)});  // ready-made
//
// Hazards: main thread only; the popup closes itself before it sends.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/MailInfo.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace social {

// A payload ready to post: the line type and its text.
struct SharedPayload {
  nDataTables::ChattingMessageType type = nDataTables::ChattingMessageType::CMT_None;
  std::string text;
};

// The line a report mail becomes when shared with `selector`; none for a mail whose body is not
// of the kind the selector expects, or a scout result the readers could not classify.
std::optional<SharedPayload> BuildMailSharePayload(const core::ClaMailObj& mail,
                                                   nDataTables::ChattingMessageType selector);

class MailSharedPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> normalButton{this, "Continent"};
  widgets::Part<widgets::UISprite> selectNormalChattingSprite{this, "Continent/Check"};
  widgets::Part<widgets::UIButton> allianceButton{this, "Alliance"};
  widgets::Part<widgets::UISprite> selectAllianceChattingSprite{this, "Alliance/Check"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> shareButton{this, "ShareButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::optional<core::ClaMailObj> claMailObj;
  nDataTables::ChattingMessageType chattingMessageType = nDataTables::ChattingMessageType::CMT_None;
  bool checkNormalChatting = false;
  bool checkAllianceChatting = false;
  std::optional<SharedPayload> data;

  void SetInfo(const core::ClaMailObj& mail, nDataTables::ChattingMessageType type);
  void SetInfo(const SharedPayload& payload);
  // Opened by type from a mail popup: the mail, then the line it is shared as.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnSelectNormalChatting();
  void OnSelectAllianceChatting();
  void OnShared();
  void OnClickBackButton() override;
  // A chat send finished while the popup is still up: the share went out.
  void OnSendChat(bool sticker);

  // The bookmark list's and the world treasure popup's share buttons.
  static void ShareBookMark(const std::string& name, const std::vector<int32_t>& cell);
  static void ShareWorldTreasure(nDataTables::WorldTreasureType type,
                                 const std::string& oldUserName, int messageType);

 protected:
  void Awake() override;

 private:
  void SetLabels();
};

}  // namespace social
