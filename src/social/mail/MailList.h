// One row of the mailbox: a mail or a messenger group, with its title, one-line text, age or
// date, category icon, portrait and marks (unread, present, lock, leader buffs, tick). Tapping it
// opens the mail or the group's conversation; its receive, lock and tick buttons act on the one
// entry. The tick lives on the model, so a rebuilt row shows it again.
//
//   auto* row = pool->GetObject(0, true)->GetComponent<social::MailList>();
//   row->mailbox = this;  row->SetInfo(mail);     // or SetInfo(group)
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/MailInfo.h"
#include "core/SmallHolders.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace social {

class MailPopup;

// The hours or minutes (at least one) of an age under a day, else the local date;
// `elapsedSec` is now minus the send time.
std::string MailAgeText(int64_t sendTick, int64_t elapsedSec);

// A group's title: the own nickname alone, the other member of two, or the member count.
std::string QuillTalkGroupTitle(const packet_client2continent::QuillTalkGroupInfo& group,
                                const std::string& myNickname);

class MailList : public widgets::ClonableView<MailList> {
 public:
  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UILabel> lbTime{this, "Time"};
  widgets::Part<widgets::UILabel> lbContent{this, "Content"};
  widgets::Part<widgets::UILabel> unreadMessageLabel{this, "UnreadCount"};
  // What the row shows; ticks go to the stored entry, found again by its id, since a list may
  // change under the row while a request is under way.
  std::optional<core::ClaMailObj> claMailObj;
  std::optional<core::ClaQuillTalkGroup> claQuillTalkGroup;
  widgets::Part<widgets::UISprite> spTitleIcon{this, "Icon"};
  widgets::Part<widgets::UITexture> txLordIcon{this, "Portrait"};
  widgets::Part<widgets::UIGrid> grid{this, "Marks"};
  widgets::Part<widgets::UISprite> unReadSprite{this, "Marks/Unread"};
  widgets::Part<widgets::UISprite> unreadBGSprite{this, "UnreadBG"};
  widgets::Part<widgets::UISprite> readSprite{this, "Marks/Read"};
  widgets::Part<widgets::UISprite> gLock{this, "Marks/Lock"};
  widgets::Part<widgets::UISprite> gPresent{this, "Marks/Present"};
  widgets::Part<widgets::UISprite> gCheck{this, "CheckButton/Mark"};
  widgets::Part<widgets::UISprite> atkLeader{this, "Marks/AtkLeader"};
  widgets::Part<widgets::UISprite> defLeader{this, "Marks/DefLeader"};
  widgets::Part<widgets::UIButton> listButton{this, "BG"};
  widgets::Part<widgets::UIButton> receiveButton{this, "ReceiveButton"};
  widgets::Part<widgets::UIButton> lockButton{this, "LockButton"};
  widgets::Part<widgets::UIButton> checkButton{this, "CheckButton"};
  MailPopup* mailbox = nullptr;

  void SetInfo(const core::ClaMailObj& mail);
  void SetInfo(const core::ClaQuillTalkGroup& group);
  core::ClaMailObj* StoredMail() const;
  core::ClaQuillTalkGroup* StoredGroup() const;
  void SetIcon();
  void SetCheck(bool _Check);
  void OnListClick();
  void OnReceivePresent();
  virtual void OnLock();
  void OnCheck();

 protected:
  void Awake() override;

 private:
  void Reset();
  void SetTime(int64_t tick);
  void SetNewMark();
};

}  // namespace social
