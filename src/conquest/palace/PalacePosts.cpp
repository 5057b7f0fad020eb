/*
 * Lists the palace posts with their holders, and lets the emperor appoint or dismiss a lord while
 * other players can write to a holder. PalacePositionPopup may be given a lord before Start;
 * Refresh then lays out the rows of the post table. A row looks up its post in
 * GameData::PalaceInfo and settles on one action, which its button runs later. Appointing and
 * dismissing go through Confirm to the hub and leave the local post data alone;
 * PalacePostsObserver redraws the rows when the hub reports a change.
 */
#include "conquest/palace/PalacePosts.h"

#include "conquest/palace/PalaceKit.h"
#include "conquest/palace/PalacePopups.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "field/FieldPopupBinding.h"
#include "login/LordRelations.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMail.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/PalaceRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/Notices.h"
#include "ui/CommonList.h"
#include "ui/PopupType.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"
#include "widgets/UICamera.h"

namespace conquest {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::PalacePostType;
using palace::ArgAs;
using palace::BindBack;
using palace::Confirm;
using palace::EffectRow;
using palace::ServerTime;
using palace::Str;

namespace {

constexpr const char* kPalaceSheet = "String_UI_Palace";

// A post entry can exist without a holder, so all three conditions count: the entry, its profile
// and a non-empty lord id. The callers rely on this before they dereference LordProfile.
bool Held(const std::optional<pc::PalacePostInfo>& post) {
  return post && post->LordProfile && !Str(post->LordProfile->LordID).empty();
}

// The rows follow the post list: a new summary, an appointment or a dismissal lays them out.
class PalacePostsObserver : public core::GameNotification {
 public:
  void OnGetDetailPalaceSummaryInfo() override { Refresh(); }
  void OnSetPalacePost() override { Refresh(); }
  void OnClearPalacePostByType() override { Refresh(); }

 private:
  void Refresh() {
    // Passing false ends the named-lord shortcut: after one of these events the next appointment
    // goes through the lord picker, even though the popup still stores lordID.
    if (auto* p = GetObject().GetComponent<PalacePositionPopup>()) p->Refresh(false);
  }
};

}  // namespace

void PalacePositionList::SetInfo(const nDataTables::cPalacePost_Display& row, bool lordNamed) {
  BindParts();
  palacePost_Display = row;
  existSpecificTarget = lordNamed;
  // Rows are reused on refresh, so without this reset a post that has no entry in the new list
  // would keep showing its former holder.
  palacePost.reset();
  if (const auto& palace = core::GameData::PalaceInfo)
    for (const auto& p : palace->palacePostList)
      if (p.PalacePostType == static_cast<uint16_t>(row.PalacePostType)) palacePost = p;
  const bool held = Held(palacePost);
  holderTexture->GetObject().SetActive(held);
  if (held) palace::SetSmallPicture(holderTexture.Get(), palacePost->LordProfile->MainGreatmanType);
  postName = ui::LocalText("String_Name_PalacePost", row.PalacePostName);
  const std::string holder =
      held ? GU::GetAllianceInitialWithText(
                 widgets::EscapeMarkup(Str(palacePost->LordProfile->AllianceInitial)),
                 widgets::EscapeMarkup(Str(palacePost->LordProfile->Nickname)))
           : ui::LocalText(kPalaceSheet, 48);
  // The button's collider carries its enabled state.
  if (!button->GetObject().GetComponent<widgets::BoxCollider>())
    button->GetObject().AddComponent<widgets::BoxCollider>();
  // The emperor gets Dismiss for a held post and Appoint for a vacant one. Others get Mail for a
  // held post, and a disabled button with Action::None for a vacant one.
  if (GU::CheckEmperor(false)) {
    button->SetIsEnabled(true);
    buttonLabel->SetText(ui::LocalText(kPalaceSheet, held ? 49 : 50));
    button->SetNormalSprite(held ? "button_red" : "button_blue");
    action_ = held ? Action::Dismiss : Action::Appoint;
  } else {
    buttonLabel->SetText(ui::LocalText(kPalaceSheet, 51));
    button->SetIsEnabled(held);
    if (held) button->SetNormalSprite("button_blue");
    action_ = held ? Action::Mail : Action::None;
  }
  auto weak = WeakAs<PalacePositionList>();
  // The weak handle makes a click harmless once the row is destroyed. The handler reads action_ at
  // click time, so it follows the latest SetInfo.
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnButton();
  });
  nameLabel->SetText(ui::LocalFormat(kPalaceSheet, 47, postName, holder));
  GU::SetPalacePostSprite(postIcon.Get(), row.PalacePostType);
  // Counts matching effects only, and rows are numbered from 1. With three matches, rows 1 to 3
  // are filled and later ones left from an earlier layout are hidden; without a table, n stays 0
  // and all are hidden.
  std::size_t n = 0;
  if (const auto table = datatables::PalaceTable())
    for (const auto& e : table->PalacePost_Effect) {
      if (e.PalacePostType != row.PalacePostType) continue;
      EffectRow(*effectGrid, ++n, static_cast<uint16_t>(e.EffectTypeID), e.Value);
    }
  field::HideNumberedRowsAfter(*effectGrid, n);
  positiveObj->SetActive(row.PalacePostClass == 0);
  negativeObj->SetActive(row.PalacePostClass != 0);
}

void PalacePositionList::OnButton() {
  switch (action_) {
    case Action::Appoint:
      return OnSelectLord();
    case Action::Dismiss:
      return OnDismissal();
    case Action::Mail:
      return OnWriteMail();
    case Action::None:
      return;
  }
}

void PalacePositionList::OnSelectLord() {
  // A post changes once a UTC date.
  if (palacePost && GU::CheckSameUtcDate(palacePost->ChangeTime, ServerTime())) {
    rules::ShowToast(ui::LocalText("String_Explain_NotiPopup", 53));
    return;
  }
  auto weak = WeakAs<PalacePositionList>();
  // The named lord is read from the open popup, not stored in the row. If that popup cannot be
  // found, the code falls through to the picker.
  if (existSpecificTarget) {
    auto* ui = ui::UIManager::instance();
    if (auto* popup = ui->GetPopupObj<PalacePositionPopup>(ui::PopupType::PalacePosition))
      return OnSelectLord_CB(popup->lordID, popup->lordNickname);
  }
  login::OpenPopup_SelectLord_AlMemeber(
      [weak](const std::string& id, const std::string& nickname) {
        if (auto* self = weak.Get()) self->OnSelectLord_CB(id, nickname);
      },
      1);
}

void PalacePositionList::OnSelectLord_CB(const std::string& lordID, const std::string& nickname) {
  // Stops the emperor from appointing themselves, whether the lord came from the picker or was
  // named beforehand.
  if (GU::GetIdentificationFriendOrFoeTypeUseLordID(lordID) ==
      nDataTables::IdentificationFriendOrFoeType::IFFT_User) {
    rules::ShowToast(ui::LocalText("String_Explain_NotiPopUp", 62));
    return;
  }
  // The confirmation is answered later, when this row may be gone or show another post, so the
  // callback captures copies and never the row. The nickname is escaped for the message but sent
  // unescaped.
  const PalacePostType type = palacePost_Display.PalacePostType;
  Confirm(100027, ui::LocalFormat(kPalaceSheet, 69, widgets::EscapeMarkup(nickname), postName),
          100022, [type, lordID, nickname] {
            if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
              hub->ReqSetPalacePost(type, lordID, nickname);
          });
}

void PalacePositionList::OnDismissal() {
  if (!Held(palacePost)) return;
  const PalacePostType type = palacePost_Display.PalacePostType;
  Confirm(100025,
          ui::LocalFormat(kPalaceSheet, 67,
                          widgets::EscapeMarkup(Str(palacePost->LordProfile->Nickname)), postName),
          100026, [type] {
            if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
              hub->ReqClearPalacePostByType(type);
          });
}

void PalacePositionList::OnWriteMail() {
  if (!Held(palacePost)) return;
  if (auto* hub = routine::HubIfAny<routine::HubMail>())
    hub->OpenPopup_MailWrite(Str(palacePost->LordProfile->Nickname));
}

void PalacePositionPopup::Awake() {
  PopupController::Awake();
  field::AddObserverOnce<PalacePostsObserver>(GetObject());
  field::BindClick(helpButton.Get(), this, &PalacePositionPopup::OnHelp);
  field::BindClick(closeAllButton.Get(), this, &PalacePositionPopup::OnCloseAllPopup);
  BindBack(backButton.Get(), this);
}

void PalacePositionPopup::SetInfo(const std::string& id, const std::string& nickname) {
  // Has to run before Start, which turns a non-empty id into the rows' named-lord flag. A later
  // call changes the stored lord but not rows already laid out.
  lordID = id;
  lordNickname = nickname;
}

void PalacePositionPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* id = ArgAs<std::string>(args, 0);
  const auto* nickname = ArgAs<std::string>(args, 1);
  // Both arguments must be present as std::string; if either is missing, neither is applied and
  // the popup opens without a named lord.
  if (id && nickname) SetInfo(*id, *nickname);
}

void PalacePositionPopup::Start() {
  PopupController::Start();
  Refresh(!lordID.empty());
}

void PalacePositionPopup::Refresh(bool lordNamed) {
  BindParts();
  std::size_t n = 0;
  if (const auto table = datatables::PalaceTable())
    for (const auto& row : table->PalacePost_Display)
      if (auto* list = field::ShowNumberedRow<PalacePositionList>(*grid, ++n))
        list->SetInfo(row, lordNamed);
  field::HideNumberedRowsAfter(*grid, n);
}

void PalacePositionPopup::OnHelp() { OpenPalaceHelp(nDataTables::PalaceHelpType::PHT_Palace); }

void PalacePositionPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

}  // namespace conquest
