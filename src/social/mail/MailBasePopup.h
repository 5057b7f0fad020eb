// The base of every mail popup: the mail shown, its protection lock, sharing to chat, receiving
// what it carries, its item and resource grids, its send time, moving to the newer or older
// mail of the open mailbox, and closing by the popup's own type. MailStandInPopup is the view of
// a mail type whose own popup is not built yet: it says so and keeps the base's buttons.
//
//   auto* p = ui::UIManager::instance()->MakePopup<social::MailBasePopup>(ui::PopupType::MailText);
//   p->SetInfo(mail);                        // the hub's MoveMail hands the mail over likewise
//
// A part the popup's template lacks is synthesized. Main thread only.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MailInfo.h"
#include "engine/WeakHandle.h"
#include "tables/enums/SystemEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace social {

class MailPopup;
class MailHooks;

// The chat line a shared mail of this type becomes; none for a type that is not shared.
std::optional<nDataTables::ChattingMessageType> MailShareSelector(nDataTables::MailType type);

// Where the arrows lead from the mail `uuid` in a category list (end marker first, then newest
// first): `back` goes to newer mail.
struct MailMove {
  enum class Kind { None, Newest, Oldest, Target };
  Kind kind = Kind::None;
  std::size_t index = 0;  // Target: the entry moved to
};
MailMove FindMailMove(const std::vector<core::ClaMailObj>& list, std::string_view uuid, bool back);

class MailBasePopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> itemListObj{this, "ItemListObj"};
  widgets::Part<engine::Object> lockIcon{this, "BottomButtons/LockButton"};
  widgets::Part<engine::Object> shareIcon{this, "BottomButtons/ShareButton"};
  core::ClaMailObj claMailObj;
  widgets::Part<widgets::UISprite> lockActiveSprite{this, "BottomButtons/LockButton/Active"};
  widgets::Part<widgets::UIButton> receiveButton{this, "ReceiveButton"};
  widgets::Part<widgets::UIGrid> bottomButtonGrid{this, "BottomButtons"};
  widgets::Part<widgets::UIGrid> itemGrid{this, "Items/Grid"};
  widgets::Part<widgets::UIGrid> itemGrid2{this, "Items2/Grid"};
  widgets::Part<widgets::UILabel> itemEmptyLabel{this, "Items/Empty"};
  widgets::Part<widgets::UILabel> itemEmptyLabel2{this, "Items2/Empty"};
  engine::WeakHandle<engine::Object> moveButton;  // the previous and next arrows
  engine::WeakHandle<MailPopup> mailPopup;        // the open mailbox, when there is one

  virtual void SetInfo(const core::ClaMailObj& mail);
  virtual void SetReceiveButton();
  virtual void OnShared();
  virtual void OnReceivePresent();
  virtual void OnAlliancePopup() {}
  virtual void OnReply() {}
  // Closes the popup of the type it was opened as.
  void OnClickBackButton() override;

  void SetTimeLabel(widgets::UILabel* label) const;
  // For a mail that carries nothing to receive: no receive button, no item grids.
  void HideItemParts();
  void SetItem() { SetItem(1); }
  void SetItem(uint16_t num);
  void SetResource();
  void SetReceiveButtonLabel(const std::string& text);
  void OnLock();
  void OnMoveBackMail() { MoveMail(true); }
  void OnMoveForwardMail() { MoveMail(false); }
  // For templates that name their arrows: every "MoveBackButton" and "MoveForwardButton" child
  // gets its handler, and the last "MoveButton" child becomes moveButton.
  void SetMoveEvent();
  void SetMoveButton();
  void OnSetMailProtectedByDelete(const std::vector<std::string>& uuids, bool flag);
  // The hub hands the mail over as the popup's first argument.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
  nDataTables::MailCategoryType Category() const;

 private:
  void MoveMail(bool back);
  void SetLockMark();
};

// The close, lock, share, receive and arrow buttons every mail popup binds the same way.
class MailButtonsPopup : public MailBasePopup {
 public:
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> lockButton{this, "BottomButtons/LockButton"};
  widgets::Part<widgets::UIButton> shareButton{this, "BottomButtons/ShareButton"};
  widgets::Part<widgets::UIButton> moveBackButton{this, "MoveButton/MoveBackButton"};
  widgets::Part<widgets::UIButton> moveForwardButton{this, "MoveButton/MoveForwardButton"};

 protected:
  void Awake() override;
};

// The view of a mail type whose own popup is not built yet: its title says so, and the send
// time, the row's title and text, items, lock, share, receive and arrows work as for every mail.
class MailStandInPopup : public MailButtonsPopup {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> subjectLabel{this, "Subject"};
  widgets::Part<widgets::UILabel> contentLabel{this, "Content"};

  void SetInfo(const core::ClaMailObj& mail) override;
};

// The stand-in for every mail popup type that has no controller of its own yet.
void RegisterMailStandInPopups();

}  // namespace social
