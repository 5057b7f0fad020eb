// One line of the chat window: the sender's side (own lines on one side, others' on the other),
// the name with VIP level and alliance initial, the time, the bubble, the payload's extra
// content and the translate button that swaps the text for its machine translation.
//
//   auto* line = widgets::CreateView<social::ChattingList>(engine, path, table, "Line");
//   line->SetInfo(message, window);           // fills and names the line after the message
//
// Lines are pooled per room and template and refilled: a line only ever shows messages of its
// template's types. Other players' words arrive escaped from the chat rules; the line adds only
// its own colour and the links built from payloads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ClaMessage.h"
#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "text/TranslateInfo.h"
#include "ui/PopupType.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace social {

class ChattingPopup;

enum class ChattingOwnerType { Mine = 0, Opponent = 1 };

// The line template of a message type (the pool index of its line).
enum class ObjectPoolTypeForChatting {
  UserMessage = 0,
  Loading = 1,
  Artifact = 2,
  AllianceVote = 3,
  ShareBookmark = 4,
  MinigameReward = 5,
  StartMultiMarch = 6,
  FlowerGift = 7,
};
ObjectPoolTypeForChatting TemplateOfMessageType(uint16_t messageType);
// The name of a translation's detected language, or its code when the sheet has no row for it.
std::string LanguageName(const std::string& code);
const char* TemplateName(ObjectPoolTypeForChatting type);

// The base of chat and messenger lines.
class MessageBaseList : public widgets::View {
 public:
  struct Side {
    widgets::Part<engine::Object> root;
    widgets::Part<widgets::UILabel> name;
    widgets::Part<widgets::UILabel> chat;
    widgets::Part<widgets::UILabel> translate;
    widgets::Part<widgets::UILabel> time;
    widgets::Part<widgets::UISprite> bubble;
    widgets::Part<widgets::UIButton> bubbleButton;
    widgets::Part<widgets::UIButton> icon;
    widgets::Part<widgets::UITexture> txLordIcon;  // the sender's portrait on the icon
    widgets::Part<widgets::UIButton> translateButton;
    widgets::Part<engine::Object> notice;
    widgets::Part<engine::Object> share;
    widgets::Part<widgets::UILabel> vote;
    widgets::Part<widgets::UILabel> bookmarkName;
    widgets::Part<widgets::UILabel> bookmarkCoordinate;
    widgets::Part<widgets::UILabel> secondMsg;
    widgets::Part<engine::Object> deckRoot;  // where the sender's decoration frame goes
    Side(widgets::View* owner, const std::string& prefix);
  };
  Side mine{this, "Mine"};
  Side other{this, "Other"};
  // The separator text of channel-change and date lines.
  widgets::Part<widgets::UILabel> loadingLabel{this, "Loading"};

  bool isMine = false;
  ChattingOwnerType chattingOwnerType = ChattingOwnerType::Opponent;
  engine::WeakHandle<engine::Object> deck;  // the shown decoration frame
  core::ClaMessage claMessage;
  bool hasMessage = false;
  // The widgets that follow the text's size once it settled.
  std::vector<engine::WeakHandle<engine::Object>> updatedAnchorList;

  Side& Selected() { return isMine ? mine : other; }
  virtual void SetInfo(const core::ClaMessage& message);
  virtual void SetCheckMyMessage(const std::string& lordID);
  // The frame of the sender's first decoration that names one, on the selected side; the last
  // frame goes first. A frame without its template shows nothing.
  void SetDeck(uint64_t decorationFlag);
  virtual void OnClick() {}
  virtual bool CheckTranslate() { return false; }
  virtual void OnTranslate() {}
  void SetLabel(const std::string& text);
  float GetHeight();
  // The window holding the line: a chat window, the messenger, or none.
  virtual ui::PopupType GetPopup() const { return ui::PopupType::None; }
  // Repositions the holding table: from the line after this one, shifted by `amount`, when
  // `fromThisLine`; else the whole table. Nothing outside a holding window.
  void UpdateTable(bool fromThisLine, float amount = 0);
  void UpdateAnchor();
  // After `delay` seconds (at once when not positive); a line gone by then is left alone.
  void UpdateAnchor(float delay);

 protected:
  void Awake() override;
};

// One effect row of an artifact card.
class ChattingAllianceSystemArtifactEffectList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbArtifactEffectName{this, "Name"};
  widgets::Part<widgets::UILabel> lbArtifactEffectValue{this, "Value"};
};

class ChattingList : public MessageBaseList {
 public:
  ChattingPopup* chattingPopup = nullptr;

  void SetInfo(const core::ClaMessage& message, ChattingPopup* window);
  void SetInfo(const core::ClaMessage& message) override { SetInfo(message, chattingPopup); }
  void SetTransltate(bool reposition = true);
  void OnTranslate() override;
  void OnTranslateResult(const TranslateInfo& info);
  void OnClick() override;
  void OnLordIconClick();
  void OnMyLordIconClick();
  void OnMoveField();
  void OnAllianceWarPopup();
  void SetMessageShape();
  text::TranslateType CurrentTranslateType() const;
  // The artifact card of a restore, maximum-level or promotion line on the selected side: kind,
  // "LV n.name", icon on its grade colour and one row per effect at that grade and level.
  void SetArtifactCard();
  ui::PopupType GetPopup() const override;

 protected:
  void Awake() override;

 private:
  // A rally line's cell and war-board buttons, bound once per pooled line.
  void BindRallyTaps();
  bool rallyTapsBound_ = false;
};

// The translation results reach every shown line through this observer.
class ChattingListObserver : public core::GameNotification {
 public:
  void OnTranslateResult(const ::TranslateInfo& info) override;
};

}  // namespace social
