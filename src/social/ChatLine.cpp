/*
 * Fills one chat line from a message and keeps its text, translation and layout current while the
 * line is reused for other messages. SetInfo stores the message, decides whether the own or the
 * opponent's side shows, and only then fills that side: the parts special to the message type,
 * then name, picture, time and text. SetTransltate writes the text both on the first fill and
 * after a translation is toggled or arrives, the latter through ChattingListObserver. The tap
 * handlers read the stored message, so they act on whatever SetInfo put there last. Separate
 * functions map a message type to the template its line is built from.
 */
#include "social/ChatLine.h"

#include <optional>

#include "base/Format.h"
#include "core/ChatLinks.h"
#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "field/FieldMoves.h"
#include "field/FieldPopupBinding.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceWar.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "rules/social/ChatRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "social/ChatLinkClick.h"
#include "social/ChatLordPopup.h"
#include "social/ChatWindow.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/FlowerGiftTable.h"
#include "tables/groups/TranslationTable.h"
#include "text/ArabicModifier.h"
#include "text/TranslateManager.h"
#include "ui/ExLabel.h"
#include "ui/UIManager.h"
#include "ui/ValueTweens.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace social {

namespace {

using T = nDataTables::ChattingMessageType;
using Pool = ObjectPoolTypeForChatting;

T Type(uint16_t v) { return static_cast<T>(v); }

// A null part is skipped, and SetActive is called only on a real change, so callers can set the
// state on every refill without checking it first.
void ShowLinePart(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

// The hour has no leading zero while minutes and seconds are padded to two digits, as in 9:05:03,
// in local time.
std::string TimeText(int64_t tick) {
  const base::DateTime local = rules::GameUtils::ConvertNanoToLocalDateTime(tick);
  return base::Format("{0}:{1:00}:{2:00}", local.Hour(), local.Minute(), local.Second());
}

// The own lord answers to the id the login gave.
bool IsOwnLord(const std::string& lordID) { return !lordID.empty() && lordID == login::MyLordID(); }

// The result can refer to the fallback argument itself, so it must be used before that argument
// dies. SetInfo passes a temporary and uses the result within the same full expression.
const std::string& Hex(std::string core::cChattingInfo::*field, const std::string& fallback) {
  const auto& info = core::GameData::ChattingInfo;
  return info ? (*info).*field : fallback;
}

}  // namespace

// A code without a mapping row, or a missing table, shows the raw code instead of an empty name.
std::string LanguageName(const std::string& code) {
  if (const auto table = datatables::TranslationTable())
    for (const auto& row : table->Translation_SystemLanguageMapping)
      if (row.LanguageCode == code) return rules::LocalText("String_Name_Language", row.StringKey);
  return code;
}

// The number ranges only narrow the search. A type inside a range that matches none of its cases
// still falls through to the rally test at the end, and then to the plain user message. SetInfo
// calls this too, to decide whether a line needs rally taps.
ObjectPoolTypeForChatting TemplateOfMessageType(uint16_t v) {
  const T type = Type(v);
  if (v >= 33 && v <= 39) {
    if (type == T::CMT_MinigameReward || type == T::CMT_SlotMachineJackPot)
      return Pool::MinigameReward;
    if (type == T::CMT_AllianceShareToArtifactPromotionComplete) return Pool::Artifact;
    // Within 33 to 39, whatever the two tests above did not take is a rally line, except the
    // monster summon, which is left to the general test below.
    if (type != T::CMT_AllianceMonsterSummon) return Pool::StartMultiMarch;
  } else if (v >= 23 && v <= 27) {
    if (type == T::CMT_AlliancePollSystemStartMessage ||
        type == T::CMT_AlliancePollSystemEndMessage)
      return Pool::AllianceVote;
    if (type == T::CMT_BookMarkShareMessage) return Pool::ShareBookmark;
  } else if (v >= 51 && v <= 54) {
    if (type == T::CMT_ManyGiftNoti) return Pool::FlowerGift;
    if (type == T::CMT_WorldTreasureGet || type == T::CMT_WorldTreasurePlunderGet)
      return Pool::MinigameReward;
  } else if (v == 17 || v == 18) {
    return Pool::Artifact;
  } else if (type == T::CMT_ChannelChange || type == T::CMT_LoadingTime) {
    return Pool::Loading;
  }
  if (rules::GameUtils::IsStartMultiChattingMessageType(type)) return Pool::StartMultiMarch;
  return Pool::UserMessage;
}

// A pool without a case of its own takes the UserMessage template, which matches the last fallback
// of TemplateOfMessageType.
const char* TemplateName(ObjectPoolTypeForChatting type) {
  switch (type) {
    case Pool::Loading:
      return "Loading";
    case Pool::Artifact:
      return "Artifact";
    case Pool::AllianceVote:
      return "AllianceVote";
    case Pool::ShareBookmark:
      return "ShareBookmark";
    case Pool::MinigameReward:
      return "MinigameReward";
    case Pool::StartMultiMarch:
      return "StartMultiMarch";
    case Pool::FlowerGift:
      return "FlowerGift";
    default:
      return "UserMessage";
  }
}

// Each part is bound by its path under p, so both sides need the same child names. Bubble is bound
// twice on purpose: once as the sprite that SetMessageShape changes and once as the button that
// takes the tap.
MessageBaseList::Side::Side(widgets::View* owner, const std::string& p)
    : root(owner, p),
      name(owner, p + "/Name"),
      chat(owner, p + "/Chat"),
      translate(owner, p + "/Translate"),
      time(owner, p + "/Time"),
      bubble(owner, p + "/Bubble"),
      bubbleButton(owner, p + "/Bubble"),
      icon(owner, p + "/Icon"),
      txLordIcon(owner, p + "/Icon/Portrait"),
      translateButton(owner, p + "/TranslateButton"),
      notice(owner, p + "/Notice"),
      share(owner, p + "/Share"),
      vote(owner, p + "/Vote"),
      bookmarkName(owner, p + "/BookmarkName"),
      bookmarkCoordinate(owner, p + "/BookmarkCoordinate"),
      secondMsg(owner, p + "/SecondMsg"),
      deckRoot(owner, p + "/Deck") {}

void MessageBaseList::Awake() {
  View::Awake();
  for (Side* side : {&mine, &other}) {
    // A portrait follows the sender's picture when it arrives or changes.
    if (!side->txLordIcon->GetObject().GetComponent<login::ProfileTexture>())
      side->txLordIcon->GetObject().AddComponent<login::ProfileTexture>();
    // The parts of both sides are listed, since either side may show later. The handles are weak,
    // so UpdateAnchor can skip a part that has been destroyed.
    for (engine::Object* o :
         {&side->bubble->GetObject(), &side->chat->GetObject(), &side->translate->GetObject(),
          &side->name->GetObject(), &side->time->GetObject()})
      updatedAnchorList.push_back(o->Weak());
  }
}

// Keeps a copy of the message for the tap and translation handlers that run later; hasMessage lets
// a translation result be ignored by a line that was never filled.
void MessageBaseList::SetInfo(const core::ClaMessage& message) {
  claMessage = message;
  hasMessage = true;
  GetObject().SetName(std::to_string(message.ID));
  // Only a text with links takes taps on the text itself; others leave them to the bubble.
  const bool links = message.Msg.find("[url=") != std::string::npos;
  // The collider is added once and then only switched on or off, so a reused line does not gather
  // a second one and does not keep the state of its former message.
  for (Side* side : {&mine, &other}) {
    engine::Object& text = side->chat->GetObject();
    auto* collider = text.GetComponent<widgets::BoxCollider>();
    if (!collider) collider = text.AddComponent<widgets::BoxCollider>();
    collider->SetEnabled(links);
  }
}

// Works in two ways. Without fromThisLine the whole table is laid out again and amount is ignored.
// With it, only the rows after this one in child order are shifted by amount, which leaves this
// line and those before it where they are. Nothing moves when no chat window is open.
void MessageBaseList::UpdateTable(bool fromThisLine, float amount) {
  if (GetPopup() == ui::PopupType::None) return;
  engine::Object* table = GetObject().Parent();
  if (!table) return;
  if (!fromThisLine) {
    if (auto* t = table->GetComponent<widgets::UITable>()) t->Reposition();
    return;
  }
  bool after = false;
  for (engine::Object* row : table->Children()) {
    if (row == &GetObject()) {
      after = true;
      continue;
    }
    if (!after) continue;
    engine::Vec3 at = row->LocalPosition();
    at.y += amount;
    row->SetLocalPosition(at);
  }
}

void MessageBaseList::UpdateAnchor() {
  for (const auto& handle : updatedAnchorList)
    if (engine::Object* o = handle.Get())
      if (auto* w = o->GetComponent<widgets::UIWidget>()) w->ResetAndUpdateAnchors();
}

// The line may be destroyed before the delay ends, so the callback holds a weak handle and looks
// the component up again. With no delay or no hub the anchors are updated at once.
void MessageBaseList::UpdateAnchor(float delay) {
  if (delay <= 0) return UpdateAnchor();
  auto* hub = core::services::Get<core::services::NotificationHub>();
  if (!hub) return UpdateAnchor();
  hub->DelayVoidDelegate(delay, [line = GetObject().Weak()] {
    if (engine::Object* o = line.Get())
      if (auto* self = o->GetComponent<MessageBaseList>()) self->UpdateAnchor();
  });
}

// Must run before the parts of the selected side are filled. Both roots are set each time, because
// a reused line may last have shown the other side; an empty lord ID counts as the opponent's.
void MessageBaseList::SetCheckMyMessage(const std::string& lordID) {
  isMine = IsOwnLord(lordID);
  chattingOwnerType = isMine ? ChattingOwnerType::Mine : ChattingOwnerType::Opponent;
  ShowLinePart(mine.root.Get(), isMine);
  ShowLinePart(other.root.Get(), !isMine);
}

void MessageBaseList::SetDeck(uint64_t decorationFlag) {
  // The old frame goes first and its handle is cleared, so a line reused for a sender without a
  // decoration does not keep the last sender's frame when the checks below return early.
  if (engine::Object* old = deck.Get()) GetEngine().Destroy(old);
  deck = {};
  const nDataTables::cDeck_Display* row = rules::GameUtils::ConvertDeckDisplay(decorationFlag);
  // A Frame of "0" means no frame, just like an empty one.
  if (!row || row->Frame.empty() || row->Frame == "0") return;
  engine::Object* root = Selected().deckRoot.Get();
  if (!root) return;
  if (engine::Object* frame = widgets::ViewTemplates::Instantiate(
          GetEngine(), "RankerDecoration/MessageFrame/" + row->Frame, root)) {
    frame->SetActive(true);
    deck = frame->Weak();
  }
}

void MessageBaseList::SetLabel(const std::string& text) {
  widgets::UILabel* label = Selected().chat.Get();
  // ChattingList adds an ExLabel to its chat labels in Awake, and that one draws emoticons as
  // pictures; the plain label is the way for lines without it.
  if (auto* ex = label->GetObject().GetComponent<ui::ExLabel>()) {
    ex->SetText(text, 0, ui::EmoticonSizeType::Table_ConstValue);
  } else {
    label->SetText(text);
  }
}

// Measured from the widgets as they stand at the call, so the text has to be set before the height
// is asked for.
float MessageBaseList::GetHeight() {
  return widgets::CalculateRelativeWidgetBounds(GetObject()).size.y;
}

void ChattingList::Awake() {
  MessageBaseList::Awake();
  // The observer receives translation results and passes them to this line; without it a finished
  // translation would not reach the text.
  if (!GetObject().GetComponent<ChattingListObserver>())
    GetObject().AddComponent<ChattingListObserver>();
  for (Side* side : {&mine, &other}) {
    field::BindClick(side->translateButton.Get(), this, &ChattingList::OnTranslate);
    field::BindClick(side->bubbleButton.Get(), this, &ChattingList::OnClick);
    side->chat->GetObject().AddComponent<URLOnClick>();
    // Emoticons and stickers in a line are drawn as pictures.
    if (!side->chat->GetObject().GetComponent<ui::ExLabel>())
      side->chat->GetObject().AddComponent<ui::ExLabel>();
    // A line in a right-to-left script is shaped and put in visual order; others show as said.
    if (!side->chat->GetObject().GetComponent<text::ArabicModifier>())
      side->chat->GetObject().AddComponent<text::ArabicModifier>()->isChatting = true;
    // Coordinates and the vote text carry links as well, so they need their own click component.
    // SetInfo later looks up the one on the vote label to attach the reward data.
    side->bookmarkCoordinate->GetObject().AddComponent<URLOnClick>();
    side->vote->GetObject().AddComponent<URLOnClick>();
  }
  field::BindClick(mine.icon.Get(), this, &ChattingList::OnMyLordIconClick);
  field::BindClick(other.icon.Get(), this, &ChattingList::OnLordIconClick);
}

// The order matters: the message is stored first, then the side is chosen, then the deck and the
// parts are filled on that side. SetArtifactCard, SetTransltate and SetMessageShape all read the
// stored message.
void ChattingList::SetInfo(const core::ClaMessage& message, ChattingPopup* window) {
  chattingPopup = window;
  MessageBaseList::SetInfo(message);
  const T type = Type(message.ChatMessageType);
  // Channel changes and loading times have no sender, so both sides are hidden, one label carries
  // the text and the rest of the fill is skipped.
  if (type == T::CMT_ChannelChange || type == T::CMT_LoadingTime) {
    loadingLabel->SetText(message.Msg);
    ShowLinePart(&loadingLabel->GetObject(), true);
    ShowLinePart(mine.root.Get(), false);
    ShowLinePart(other.root.Get(), false);
    GetObject().SetName(message.Msg + "," + std::to_string(message.ID));
    isMine = false;
    return;
  }
  // A reused line may have been a loading line before, so its label has to be hidden again.
  ShowLinePart(&loadingLabel->GetObject(), false);
  if (TemplateOfMessageType(message.ChatMessageType) == ObjectPoolTypeForChatting::StartMultiMarch)
    BindRallyTaps();
  SetCheckMyMessage(message.SendLordID);
  SetDeck(message.deckFlag);
  Side& s = Selected();
  switch (type) {
    case T::CMT_AlliancePollSystemStartMessage:
      // The link data is optional; without it the vote label keeps the text it had.
      if (message.alliancePollSystemStartMessageLink)
        s.vote->SetText(message.alliancePollSystemStartMessageLink->voteMessage);
      break;
    case T::CMT_AlliancePollSystemEndMessage:
      if (message.alliancePollSystemEndMessageLink)
        s.vote->SetText(message.alliancePollSystemEndMessageLink->voteMessage);
      break;
    case T::CMT_BookMarkShareMessage:
      // A coordinate link needs two values; with fewer the label is left alone, though the
      // bookmark's name is still set. That name is escaped so that markup typed into it shows as
      // plain text.
      if (message.bookmarkCoordinate.size() >= 2)
        rules::GameUtils::SetCoordinateLinkURLText(s.bookmarkCoordinate.Get(),
                                                   message.bookmarkCoordinate[0],
                                                   message.bookmarkCoordinate[1]);
      s.bookmarkName->SetText(widgets::EscapeMarkup(message.BookmarkName));
      break;
    case T::CMT_WorldTreasureGet:
    case T::CMT_WorldTreasurePlunderGet:
    case T::CMT_MinigameReward:
    case T::CMT_SlotMachineJackPot: {
      const std::vector<std::string> list{std::string(base::EnumName(type)), "dummy"};
      s.vote->SetText(
          rules::GameUtils::GetURLText(list, rules::LocalText("String_UI_MiniGame", 10)));
      // The visible text is the same for these four types; what the tap opens depends on the data
      // set here, a treasure link for the two world treasure types and a game result for the other
      // two.
      auto* link = s.vote->GetObject().GetComponent<URLOnClick>();
      if (link) {
        if (type == T::CMT_WorldTreasureGet || type == T::CMT_WorldTreasurePlunderGet) {
          link->SetData(message.worldTreasureShareLink);
        } else {
          link->SetData(message.minigameResultLink);
        }
      }
      break;
    }
    case T::CMT_AllianceShareToArtifactRestoreComplete:
    case T::CMT_AllianceShareToArifactMaxLevelComplete:
    case T::CMT_AllianceShareToArtifactPromotionComplete:
      SetArtifactCard();
      break;
    case T::CMT_ManyGiftNoti: {
      s.secondMsg->SetText(message.secondMsg);
      // The picture of the gift's grade, else the one the sheet marks for chat.
      std::optional<std::string> picture, fallback;
      // One pass finds both candidates, and the first hit of each kind is kept. For a gift of
      // grade 3, a grade 3 row gives the picture even if an earlier row with ChatingUse 1 has
      // already set the fallback. With neither, the texture name is empty.
      if (const auto gifts = datatables::FlowerGiftTable())
        for (const auto& row : gifts->Gift_ManyGiftFunction) {
          if (row.Grade == static_cast<int32_t>(message.type) && !picture)
            picture = row.ChatingTexture;
          if (row.ChatingUse == 1 && !fallback) fallback = row.ChatingTexture;
        }
      engine::Object* o = widgets::FindOrCreatePath(*s.root, "Texture");
      auto* texture = o->GetComponent<widgets::UITexture>();
      if (!texture) texture = o->AddComponent<widgets::UITexture>();
      texture->mainTexture = picture ? *picture : fallback.value_or("");
      break;
    }
    default:
      break;
  }
  // The sender's own words come escaped; the client adds the colours.
  const std::string initial =
      message.targetAllinaceInit.empty()
          ? std::string()
          : base::Format("({0})", widgets::EscapeMarkup(message.targetAllinaceInit));
  // The bracketed code colours only the VIP part, and [-] ends the colour. VIP level 5, initials
  // ABC and the name Rook give [FFD93AFF]VIP5[-](ABC)Rook when the default colour is used; without
  // initials the brackets are dropped as well.
  s.name->SetText(base::Format("[{0}]VIP{1}[-]{2}{3}",
                               Hex(&core::cChattingInfo::vipTextHexCode, "FFD93AFF"),
                               core::cMyTownInfo::GetVIPLevel(message.vipPoint), initial,
                               widgets::EscapeMarkup(message.SendLordNickname)));
  login::SetProfileImageTexture(s.txLordIcon.Get(), message.SendLordID,
                                static_cast<nDataTables::GreatManType>(message.greatManType),
                                false);
  s.time->SetText(TimeText(message.SendTime));
  // False, because a line being filled should not push its neighbours: shifting the following rows
  // is only for a line whose text changes in place.
  SetTransltate(false);
  if (auto* stretched = GetObject().GetComponentInChildren<ui::StretchedList>()) {
    stretched->Reposition();
    stretched->SetEnabled(false);
    stretched->SetEnabled(true);
  }
  SetMessageShape();
  // Label sizes settle within the frame; the bubble and its labels follow them after.
  UpdateAnchor(0.1f);
}

// The vertical window is asked first, so it wins if both are open. None makes UpdateTable do
// nothing.
ui::PopupType ChattingList::GetPopup() const {
  auto* ui = ui::UIManager::instance();
  if (!ui) return ui::PopupType::None;
  if (ui->IsOpenPopup(ui::PopupType::Chatting_Vertical)) return ui::PopupType::Chatting_Vertical;
  if (ui->IsOpenPopup(ui::PopupType::Chatting)) return ui::PopupType::Chatting;
  return ui::PopupType::None;
}

namespace {

// Creates the node or the component when the template lacks it and otherwise returns the existing
// one, so filling the same line twice does not double its parts.
template <class C>
C* ArtifactCardPart(engine::Object& root, const char* path) {
  engine::Object* o = widgets::FindOrCreatePath(root, path);
  auto* c = o->GetComponent<C>();
  return c ? c : o->AddComponent<C>();
}

}  // namespace

// Needs the stored message and the chosen side, so SetInfo calls it only after both are set. The
// display row, its category and the table may each be missing, and each has its own fallback
// below.
void ChattingList::SetArtifactCard() {
  engine::Object& root = *Selected().root;
  auto* kind = ArtifactCardPart<widgets::UILabel>(root, "ArtifactKind");
  auto* title = ArtifactCardPart<widgets::UILabel>(root, "ArtifactLvAndName");
  // Nothing is written to this sprite; the call only makes sure that it exists.
  ArtifactCardPart<widgets::UISprite>(root, "ArtifactRect");
  auto* icon = ArtifactCardPart<widgets::UISprite>(root, "ArtifactIcon");
  auto* iconBG = ArtifactCardPart<widgets::UISprite>(root, "ArtifactIconBG");
  auto* grid = ArtifactCardPart<widgets::UIGrid>(root, "ArtifactEffects");
  const auto type = static_cast<nDataTables::ArtifactType>(claMessage.artifactType);
  const nDataTables::cArtifactDisplay* display = rules::GameUtils::GetArtifactDisplay(type);
  const nDataTables::cArtifactCategory* category = nullptr;
  const auto table = datatables::ArtifactTable();
  if (display && table)
    for (const auto& row : table->ArtifactCategory)
      if (row.ArtifactDisplayCategoryType == display->ArtifactDisplayCategoryType) {
        category = &row;
        break;
      }
  // An artifact the sheets do not know shows its name alone, without kind or picture.
  kind->SetText(category
                    ? rules::LocalText("String_Name_ArtifactCategory", category->CategoryString)
                    : std::string());
  title->SetText(
      base::Format("LV {0}.{1}", claMessage.artifactLV, rules::GameUtils::GetArtifactName(type)));
  icon->SetSpriteName(display ? display->ArtifactImg : std::string());
  const auto c = rules::GameUtils::GetItemBGColor(claMessage.artifactGrade);
  // The grade colour comes in steps of 0 to 255 and the sprite takes 0 to 1, so 128 becomes about
  // 0.5.
  iconBG->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  // A pooled line drops the rows of the artifact it showed before.
  GetEngine().DestroyChildren(&grid->GetObject());
  if (table) {
    // The table picks the effects for this type, grade and level, and the two callbacks supply the
    // words: the first gives the effect's name from its ID, the second formats its value.
    const auto effects = table->GetArtifactEffectStringList(
        type, claMessage.artifactGrade, claMessage.artifactLV,
        [](nDataTables::EffectTypeID id, float) {
          return rules::GameUtils::GetEffectExplainString(id);
        },
        [](nDataTables::EffectTypeID id, float v) {
          return rules::GameUtils::GetEffectValueString(id, v);
        });
    for (size_t i = 0; i < effects.size(); ++i) {
      auto* row = widgets::CreateView<ChattingAllianceSystemArtifactEffectList>(
          GetEngine(), "UI/Chatting/ChattingAllianceSystemArtifactEffectList", &grid->GetObject(),
          std::to_string(i));
      row->GetObject().SetName(std::to_string(i));
      row->lbArtifactEffectName->SetText(effects[i].artifactEffectName);
      row->lbArtifactEffectValue->SetText(effects[i].artifactEffectValue);
    }
  }
  // The grid is laid out last, once all the effect rows have been added.
  grid->Reposition();
}

void ChattingList::SetMessageShape() {
  const T type = Type(claMessage.ChatMessageType);
  // A shared bookmark keeps the look of its own template, so neither the notice, the share mark
  // nor the bubble is touched.
  if (type == T::CMT_BookMarkShareMessage) return;
  Side& s = Selected();
  // Three looks come from two tests. A horn shows the notice part, a user message shows neither
  // part, and every other type that gets here shows the share part with the system board.
  ShowLinePart(s.notice.Get(), type == T::CMT_Horn);
  ShowLinePart(s.share.Get(), type != T::CMT_Horn && type != T::CMT_UserMessage);
  s.bubble->SetSpriteName(type == T::CMT_Horn          ? "board_ChatNotice"
                          : type == T::CMT_UserMessage ? "ChattingBoard_Normal"
                                                       : "board_ChatSystem");
}

// The type is part of the key for cached translations, so asking for one, looking it up and
// matching its result must all go through this function. It follows the chat tab in focus, not the
// message itself.
text::TranslateType ChattingList::CurrentTranslateType() const {
  return core::GameData::curFocusChattingType == nDataTables::ChattingType::CTT_Alliance
             ? text::TranslateType::AllianceChatting
             : text::TranslateType::Chatting;
}

void ChattingList::SetTransltate(bool reposition) {
  auto* ui = ui::UIManager::instance();
  // With no chat window open the line keeps its present text, even when SetInfo has just stored a
  // new message.
  if (!ui->IsOpenPopup(ui::PopupType::Chatting) &&
      !ui->IsOpenPopup(ui::PopupType::Chatting_Vertical))
    return;
  Side& s = Selected();
  const T type = Type(claMessage.ChatMessageType);
  auto* tm = text::TranslateManager::instance();
  const bool translatable = tm && tm->Check(type);
  std::string text = claMessage.Msg;
  std::shared_ptr<TranslateInfo> cached =
      translatable ? tm->Get(claMessage.ID, CurrentTranslateType()) : nullptr;
  // There are three states. Without a cached translation the caption is hidden. With check set,
  // the translated text shows with the name of its source language. With check cleared, the
  // original text shows under a different caption.
  if (cached) {
    if (cached->check) {
      text = cached->textAfterTranslate;
      s.translate->SetText(
          rules::LocalText("String_UI_Chatting", 40065, LanguageName(cached->sourceLanguage)));
    } else {
      s.translate->SetText(rules::LocalText("String_UI_Chatting", 40031));
    }
  }
  ShowLinePart(&s.translate->GetObject(), cached != nullptr);
  // The old height has to be read before SetLabel changes the text, or the growth could not be
  // measured at the end.
  const float before = s.chat->Height();
  SetLabel(rules::GameUtils::GetTextWithColor(translatable ? type : T::CMT_None, text));
  // Stickers are looked for in the original message, not in the translated text, so toggling the
  // translation does not change whether the button shows. The button is also hidden on the lord's
  // own lines.
  const bool sticker = rules::GameUtils::GetEmoticonShortInfo(claMessage.Msg).existSticker;
  ShowLinePart(&s.translateButton->GetObject(), !sticker && translatable && !isMine);
  UpdateAnchor();
  // The growth is negated because the following rows move the opposite way on the y axis: a text
  // that grows from 40 to 60 shifts them by -20, and one that shrinks back shifts them by 20.
  if (reposition && s.chat->Height() != before) UpdateTable(true, -(s.chat->Height() - before));
}

void ChattingList::OnTranslate() {
  auto* tm = text::TranslateManager::instance();
  if (!tm) return;
  const auto type = CurrentTranslateType();
  // A shown translation is only switched off, without a new request. The flag is cleared before
  // SetTransltate runs, since that call reads it to choose the text.
  if (auto cached = tm->Get(claMessage.ID, type); cached && cached->check) {
    cached->check = false;
    SetTransltate(true);
    RefreshHudChat();
    return;
  }
  // Also reached when a translation is cached but switched off. The callback refreshes only the
  // HUD chat; this line changes when the result arrives through OnTranslateResult.
  tm->ReqTranslate(claMessage.ID, claMessage.Msg, type, [](TranslateInfo&) { RefreshHudChat(); });
}

void ChattingList::OnTranslateResult(const TranslateInfo& info) {
  // Results arrive later and may belong to another line, and this one may have been hidden or
  // refilled meanwhile. Both the message ID and the translation type must match before the text is
  // redrawn and the rows after it are shifted.
  if (!GetObject().ActiveInHierarchy() || !hasMessage) return;
  if (info.msgID != claMessage.ID || info.translateType != CurrentTranslateType()) return;
  SetTransltate(true);
}

void ChattingList::BindRallyTaps() {
  // SetInfo runs on every refill, so the flag keeps the handlers from being bound again. Both
  // sides are bound at once, since a later message may show the other one.
  if (rallyTapsBound_) return;
  rallyTapsBound_ = true;
  for (Side* side : {&mine, &other}) {
    auto button = [&](const char* name) {
      engine::Object* o = widgets::FindOrCreatePath(*side->root, name);
      auto* b = o->GetComponent<widgets::UIButton>();
      return b ? b : o->AddComponent<widgets::UIButton>();
    };
    field::BindClick(button("Cell"), this, &ChattingList::OnMoveField);
    field::BindClick(button("WarBoard"), this, &ChattingList::OnAllianceWarPopup);
  }
}

void ChattingList::OnClick() { OpenLineMenu(*this); }

void ChattingList::OnLordIconClick() {
  OpenChattingLord(claMessage.SendLordID, claMessage.SendLordNickname);
}

// A tap on the own picture opens the lord's own information window, while the opponent's picture
// opens the chat popup for the sender.
void ChattingList::OnMyLordIconClick() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::LordInfo);
}

void ChattingList::OnMoveField() {
  // Only a full pair of coordinates moves the field view; for any other size the tap does nothing.
  if (claMessage.coordinate.size() == 2) rules::GameUtils::MoveField(claMessage.coordinate);
}

void ChattingList::OnAllianceWarPopup() {
  routine::Hub<routine::HubAllianceWar>()->OpenPopupForAllianceWarInfo();
}

// The observer sits on the same object as the line and only passes the result on; whether it
// applies is decided in ChattingList::OnTranslateResult.
void ChattingListObserver::OnTranslateResult(const ::TranslateInfo& info) {
  if (auto* line = GetObject().GetComponent<ChattingList>()) line->OnTranslateResult(info);
}

}  // namespace social
