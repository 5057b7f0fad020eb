// The messenger's conversation of one group: the group's lines oldest at the top, newest at the
// bottom, in an edge-filled list that asks for older pages when the player scrolls past the
// first loaded line, rebuilds on newer lines when the reader is at the bottom (or just sent),
// and sends what the player types. The hub owns the lines (GameData::QuillTalkInfo) and every
// request; the popup reads the shared list.
//
//   hub->ReqRecentMessageByQuillTalkGroup(uuid);   // loads the lines, then opens this popup
//
// Rows are kept per kind (0 a message, 1 a notice: date, invitation) and reused; a rebuild
// shows the newest OnceGetQuilltalkCount entries. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SmallHolders.h"
#include "protocol/SocialRecords.h"
#include "social/ChatLine.h"
#include "social/ChatLordPopup.h"
#include "social/mail/MailBasePopup.h"
#include "social/mail/MailWidgets.h"
#include "ui/ListWidgets.h"
#include "widgets/Layout.h"
#include "widgets/UIInput.h"

namespace social {

class MailQuillTalkPopup;

class MailQuillTalkMessageList : public MessageBaseList {
 public:
  packet_client2continent::QuillTalkMessage quillTalkMessage;
  MailQuillTalkPopup* mailQuillTalkPopup = nullptr;

  void SetInfo(const packet_client2continent::QuillTalkMessage& entry);
  void SetTransltate(bool reposition = true);
  void OnTranslate() override;
  // Opens or closes the line's menu.
  void OnClick() override;
  // The menu's entries: the mail sheet's rows for the player's own lines or another lord's.
  std::vector<nDataTables::AdditionFunctionType> GetAdditionFunctionTypeArray() const;
  void OnOtherLordInfo();
  void OnLordInfo();
  bool IsNotice() const { return quillTalkMessage.Nickname.value_or("").empty(); }
  ui::PopupType GetPopup() const override;

 protected:
  void Awake() override;
};

// A line menu's look: for another lord's line or for the player's own.
enum class AdditionFunctionShape : uint8_t { Other = 0, Mine = 1 };

class MailQuillTalkPopup : public MailBasePopup {
 public:
  static constexpr float kRowHeight = 60;
  // The line menu's view template for each shape; both the shared menu unless a view sets its
  // own.
  std::array<std::string, 2> gArrAdditionalFunction{std::string(kLineMenuTemplate),
                                                    std::string(kLineMenuTemplate)};
  const std::string& GetAdditionalFunction(AdditionFunctionShape shape) const {
    return gArrAdditionalFunction[static_cast<size_t>(shape) % gArrAdditionalFunction.size()];
  }
  ui::MailRecyclingScroll* mailRecyclingScroll = nullptr;
  core::ClaQuillTalkGroup claMailQuillTalkGroup;
  bool checkBackNetwork = false;
  bool checkSend = false;

  // The markers stay put beside the scroll view, so a drag moves the rows past them.
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> top{this, "Top"};
  widgets::Part<engine::Object> bottom{this, "Bottom"};
  widgets::Part<engine::Object> table{this, "Scroll/Table"};
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UIButton> sendButton{this, "SendButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};

  void SetInfo(const std::string& groupUUID);
  void SetInfo(const core::ClaMailObj&) override {}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  const std::vector<packet_client2continent::QuillTalkMessage>& Lines() const;
  std::string GroupUUID() const { return mailui::GroupUUID(claMailQuillTalkGroup); }

  void SetScroll();
  void OnTopEmptyList(engine::Object* row);
  void OnBottomEmptyList(engine::Object* row);
  void OnForwardMessageByQuillTalkGroup(
      const std::vector<packet_client2continent::QuillTalkMessage>& batch);
  void OnBackwardMessageByQuillTalkGroup() { checkBackNetwork = false; }
  void OnSendMessageToQuillTalkGroup();
  void OnSend();
  void OnChangeInput();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  // The shown rows, bottom first.
  std::vector<MailQuillTalkMessageList*> ActiveRows() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  MailQuillTalkMessageList* TakeRow(const packet_client2continent::QuillTalkMessage& entry);
  int IndexOf(engine::Object* row) const;
  std::vector<MailQuillTalkMessageList*> rows_[2];
};

// Registers the conversation popup.
void RegisterMailQuillTalkPopup();

}  // namespace social
