// The text mail popups: most mail that is not a battle or scout report. Each works out what it
// shows from the decoded body's class (and, for a few mail types, the type itself) as a
// MailTextView, then draws it:
//
//   social::MailTextView v = social::TextMailView(mail);   // title, text, button ...
//   auto* p = ui->MakePopup<social::MailTextPopup>(ui::PopupType::MailText);
//   p->SetInfo(mail);                                       // the hub's MoveMail does this
//
// MailText shows one optional action button, MailTextItem the attached items with the receive
// button, MailTextImage a portrait (or the alliance's symbol) with a name and one optional
// button, MailTextItemImage a portrait with a name and the items. A body without a row keeps
// the category's texts. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "social/mail/MailBasePopup.h"
#include "widgets/Sprite.h"

namespace social {

enum class MailTextAction {
  None,
  Contribution,      // the alliance technology screen
  Appreciate,        // flowers back to the gift's sender
  ShowDetainees,     // the prisoner list
  FindAlliance,      // the alliance list
  MoveOpponentTown,  // the map at the body's position
  OpenStore,         // an update mail the installed version cannot receive
};

struct MailTextView {
  std::string title, text;
  std::optional<std::string> nickname;  // the name label of the image popups
  std::optional<uint16_t> portrait;     // a GreatManType shown small
  // A lord whose own picture, when it has one, stands in for the portrait's hero.
  std::optional<std::string> profileLordID;
  bool allianceSymbol = false;
  MailTextAction action = MailTextAction::None;
  std::string buttonText;
  bool hideReceive = false;  // the receive button's object is switched off
};

MailTextView TextMailView(const core::ClaMailObj& mail);
MailTextView TextItemMailView(const core::ClaMailObj& mail);
MailTextView TextImageMailView(const core::ClaMailObj& mail);
MailTextView TextItemImageMailView(const core::ClaMailObj& mail);

// The reward text of a contribution-ranking row's fixed reward: "name count" pieces joined
// without a separator; empty when the reward holds no item.
std::string ContributionRewardText(int32_t fixRewardIdx);

// The parts and drawing the four text popups share.
class MailTextPopupBase : public MailButtonsPopup {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> contentLabel{this, "Content"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  MailTextView view;

 protected:
  void Draw(const MailTextView& v);
  virtual void OnAction();
  widgets::UIButton* ActionButton();
  widgets::UILabel* NicknameLabel();
  widgets::UITexture* LordTexture();
  engine::Object* SymbolPos();
  bool withButton_ = false, withImage_ = false, withItems_ = false;
};

class MailTextPopup : public MailTextPopupBase {
 public:
  MailTextPopup() { withButton_ = true; }
  void SetInfo(const core::ClaMailObj& mail) override;
  void OnContribution();
  void OnMoveForAppreciate();

 protected:
  void OnAction() override;
};

class MailTextItemPopup : public MailTextPopupBase {
 public:
  MailTextItemPopup() { withItems_ = true; }
  void SetInfo(const core::ClaMailObj& mail) override;
  void SetReceiveButton() override;
};

class MailTextImagePopup : public MailTextPopupBase {
 public:
  MailTextImagePopup() { withButton_ = withImage_ = true; }
  void SetInfo(const core::ClaMailObj& mail) override;
  void OnShowDetainees();
  void OnFindAlliance();
  void OnMoveOpponentTown(const std::vector<int32_t>& pos);

 protected:
  void OnAction() override;
};

class MailTextItemImagePopup : public MailTextPopupBase {
 public:
  MailTextItemImagePopup() { withImage_ = withItems_ = true; }
  void SetInfo(const core::ClaMailObj& mail) override;
};

// Registers the text, scout, raid, ruin, support-troop, reward-list and conversation popups, and
// makes the item row's box contents open the reward list. Runs before the stand-ins are filled in.
void RegisterMailDetailPopups();

}  // namespace social
