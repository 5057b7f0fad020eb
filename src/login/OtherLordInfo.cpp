/*
 * Fills another lord's information popup from one server snapshot and runs the actions behind its
 * buttons. SetInfo stores the snapshot and the lord id, then SetPopup paints the texts and the two
 * relation buttons while SetEquipArtifactList hands the artifacts to their cells. The observer on
 * the same object calls SetPopup again when the friend or block list changes, and asks for a new
 * snapshot after a flower gift to this lord. Friend and block changes pass through a confirmation
 * first, and their callbacks carry the lord id by value. The detail and dictionary popups are
 * opened from the same snapshot.
 */
#include "login/OtherLordInfo.h"

#include <algorithm>

#include "base/Enum.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "login/LordRelations.h"
#include "protocol/AdminCommands.h"
#include "protocol/EventCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubSend.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/lord/HubLord.h"
#include "routine/social/HubMail.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "ui/Popups.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"
#include "widgets/ViewTemplate.h"

namespace login {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::LordRelationType;
using ui::PopupType;

namespace {
constexpr const char* kSheet = "String_UI_OtherLordInfo";

ui::UIManager* Ui() { return ui::UIManager::instance(); }
void Toast(const std::string& text) { routine::Hub<routine::HubCore>()->OpenNotifyPopup(text); }

// Opens the confirmation and hands it the action to run on OK. If the popup cannot be made, the
// action is dropped without running.
template <class Fn>
void Confirm(const std::string& title, const std::string& text, const std::string& okText,
             Fn onOk) {
  if (auto* ok = Ui()->MakePopup<ui::OKPopup>(PopupType::OK))
    ok->SetPopupTitle(title, text, okText, std::move(onOk));
}
}  // namespace

// --- Artifact cell ---

void OtherLordArtifactEquipList::Awake() {
  View::Awake();
  SetInspector();
  // A cell starts unlocked and without its info bubble, whatever state the template left them in.
  lockIcon->SetActive(false);
  CloseInfoIcon();
}

void OtherLordArtifactEquipList::SetInspector() {
  // Both handlers hold the cell weakly, because the trigger's callbacks may outlast it.
  auto weak = WeakAs<OtherLordArtifactEquipList>();
  widgets::EventDelegate::Set(trigger->onPress, [weak] {
    if (auto* s = weak.Get()) s->OnPressList();
  });
  widgets::EventDelegate::Set(trigger->onRelease, [weak] {
    if (auto* s = weak.Get()) s->OnReleaseList();
  });
}

void OtherLordArtifactEquipList::Clear() {
  neighborEquipArtifactInfo.reset();
  // SetIcon returns early for an empty slot, before it looks up an attribute, so the old row has
  // to be dropped here.
  attribute = nullptr;
  SetIcon();
}

void OtherLordArtifactEquipList::SetArtifactData(const pc::NeighborEquipArtifactInfo& info) {
  // The cell keeps its own copy, since the record passed in belongs to a temporary list that ends
  // with the caller's loop.
  neighborEquipArtifactInfo = std::make_shared<pc::NeighborEquipArtifactInfo>(info);
  SetIcon();
}

// Draws the slot from the held artifact, or just the empty picture when there is none. Clear and
// SetArtifactData both end here after changing the data.
void OtherLordArtifactEquipList::SetIcon() {
  const auto& info = neighborEquipArtifactInfo;
  empty->SetActive(!info);
  notEmpty->SetActive(static_cast<bool>(info));
  if (!info) return;
  // The level is not part of the snapshot: the attribute row is found from the artifact's nation,
  // grade and accumulated experience.
  attribute =
      G::GetArtifactAttribute_usingExp(G::GetArtifactNationType(info->ArtifactType),
                                       info->ArtifactGrade, info->ArtifactAccumulratedCurrentExp);
  const auto* display =
      G::GetArtifactDisplay(static_cast<nDataTables::ArtifactType>(info->ArtifactType));
  artifactSprite->SetSpriteName(display ? display->ArtifactImg : std::string());
  const auto c = rules::GameUtils::GetItemBGColor(info->ArtifactGrade);
  // The table's colour channels run from 0 to 255 and the sprite's from 0 to 1, so 51 becomes 0.2.
  artifactBGSprite->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  // Without an attribute row the experience fits no level: the first is shown.
  lvLabel->SetText(ui::LocalFormat(kSheet, 10013, attribute ? attribute->ArtifactLevel : 1));
}

void OtherLordArtifactEquipList::OnPressList() {
  if (!neighborEquipArtifactInfo) return;
  // Closing the bubbles of all cells first leaves at most one open. This cell is among them, so
  // its own bubble must be shown afterwards.
  if (auto* popup = Ui()->GetPopupObj<OtherLordInfoPopup>(PopupType::OtherLordInfo))
    popup->CloseAllInfoIcons();
  infoIcon->SetActive(true);
  infoLabel->SetText(ui::LocalFormat(kSheet, 10020, attribute ? attribute->ArtifactLevel : 1,
                                     G::GetArtifactName(static_cast<nDataTables::ArtifactType>(
                                         neighborEquipArtifactInfo->ArtifactType))));
}

void OtherLordArtifactEquipList::OnReleaseList() {
  if (neighborEquipArtifactInfo) CloseInfoIcon();
}

// --- Information popup ---

void OtherLordInfoPopup::Awake() {
  OptionPage::Awake();
  // The observer is added once, and finds this popup as a component of the same object.
  if (!GetObject().GetComponent<OtherLordInfoObserver>())
    GetObject().AddComponent<OtherLordInfoObserver>();
  otherLordArtifactEquipList.clear();
  // Slots are named from 1 but stored from 0, so Slot1 is cell 0. SetEquipArtifactList relies on
  // this order.
  for (int slot = 1; slot <= kArtifactSlots; ++slot) {
    const std::string path = "Artifacts/Slot" + std::to_string(slot);
    // A slot object or cell component absent from the template is made here, so the vector ends
    // with six usable cells.
    auto* obj = widgets::FindOrCreatePath(GetObject(), path);
    auto* cell = obj->GetComponent<OtherLordArtifactEquipList>();
    if (!cell) cell = obj->AddComponent<OtherLordArtifactEquipList>();
    otherLordArtifactEquipList.push_back(cell);
  }
  auto weak = WeakAs<OtherLordInfoPopup>();
  // Binds the buttons whose action is fixed. Friend and block are bound in SetPopup, because
  // theirs depends on the current lists.
  auto bind = [weak](widgets::UIButton* b, void (OtherLordInfoPopup::*fn)()) {
    widgets::EventDelegate::Set(b->onClick, [weak, fn] {
      if (auto* s = weak.Get()) (s->*fn)();
    });
  };
  bind(allianceButton.Get(), &OtherLordInfoPopup::OnAlliance);
  bind(detailButton.Get(), &OtherLordInfoPopup::OnDetail);
  bind(dictionaryButton.Get(), &OtherLordInfoPopup::OnGreatmanInfo);
  bind(mailButton.Get(), &OtherLordInfoPopup::OnSendMail);
  bind(flowerButton.Get(), &OtherLordInfoPopup::OnSendFlowerGift);
}

// An empty LordID does not count as the player's own, even while MyLordID is empty too.
bool OtherLordInfoPopup::IsMine() const { return !LordID.empty() && LordID == MyLordID(); }

// Returns a reference into the snapshot, valid until SetInfo replaces it. The static empty string
// lets a missing name be returned by reference as well.
const std::string& OtherLordInfoPopup::Nickname() const {
  static const std::string none;
  return neighborLordInfo && neighborLordInfo->Nickname ? *neighborLordInfo->Nickname : none;
}

void OtherLordInfoPopup::SetInfo(std::shared_ptr<pc::NeighborLordInfo> info,
                                 const std::string& lordId) {
  // A null reply becomes an empty record, which paints blank fields instead of leaving the
  // previous lord on screen.
  neighborLordInfo = info ? std::move(info) : std::make_shared<pc::NeighborLordInfo>();
  // Must be set before SetPopup, which looks this id up in the block and friend lists.
  LordID = lordId;
  // The children are destroyed from a copy of the list, so the loop does not depend on the panel's
  // own list staying unchanged.
  const std::vector<engine::Object*> old = panel->Children();
  for (auto* child : old) GetEngine().Destroy(child);
  // Until the post icon has a template of its own, an empty object holds its place.
  if (!widgets::ViewTemplates::Exists(lordInfoPostIconObj) ||
      !widgets::ViewTemplates::Instantiate(GetEngine(), lordInfoPostIconObj, panel.Get()))
    GetEngine().CreateObject("LordInfoPostIcon", panel.Get());
  SetPopup();
  SetEquipArtifactList();
}

// Can be run again at any time to follow the relation lists; it changes neither the snapshot nor
// the artifact cells. The check covers a list update that arrives before the first SetInfo.
void OtherLordInfoPopup::SetPopup() {
  if (!neighborLordInfo) return;
  const auto& info = *neighborLordInfo;
  lvAndnickNameLabel->SetText(
      ui::LocalFormat(kSheet, 10020, static_cast<int>(info.LordLevel), Nickname()));
  const auto hero = static_cast<nDataTables::GreatManType>(info.MainGreatManType);
  greatmanNameLabel->SetText(G::GetGreatmanName(hero));
  greatmanTexture->mainTexture = G::GetBigGreatManImage(hero);

  auto weak = WeakAs<OtherLordInfoPopup>();
  auto bind = [weak](widgets::UIButton& b, void (OtherLordInfoPopup::*fn)()) {
    widgets::EventDelegate::Set(b.onClick, [weak, fn] {
      if (auto* s = weak.Get()) (s->*fn)();
    });
  };
  // One lookup picks both the label and the handler, so the button does what it says. A blocked
  // lord gets the cancel action, any other the add action; the friend button below works alike.
  const bool blocked = IsInRelationList(LordRelationType::LRT_Block, LordID);
  blockLabel->SetText(ui::LocalText(kSheet, blocked ? 10034 : 10004));
  bind(*blockButton,
       blocked ? &OtherLordInfoPopup::OnCancelBlock : &OtherLordInfoPopup::OnAddBlock);
  const bool isFriend = IsInRelationList(LordRelationType::LRT_Friend, LordID);
  friendLabel->SetText(ui::LocalText(kSheet, isFriend ? 10037 : 10002));
  bind(*friendButton,
       isFriend ? &OtherLordInfoPopup::OnRemoveFriend : &OtherLordInfoPopup::OnAddFriend);
}

// All cells are cleared before anything else, so a lord who hides the artifacts, or wears fewer,
// shows none of the previous lord's.
void OtherLordInfoPopup::SetEquipArtifactList() {
  for (auto* cell : otherLordArtifactEquipList) cell->Clear();
  if (!neighborLordInfo || !neighborLordInfo->IsShowArtifact) return;
  for (const auto& a :
       neighborLordInfo->EquipArtifactList.value_or(std::vector<pc::NeighborEquipArtifactInfo>{})) {
    // Slot types count from 1: type 1 goes to cell 0 and type 6 to cell 5. Type 0 gives -1 and
    // type 7 gives 6, and both are skipped. If a slot comes twice, the later artifact stays.
    const int index = static_cast<int>(a.ArtifactEquipmentSlotType) - 1;
    if (index < 0 || index >= static_cast<int>(otherLordArtifactEquipList.size())) continue;
    otherLordArtifactEquipList[index]->SetArtifactData(a);
  }
}

void OtherLordInfoPopup::CloseAllInfoIcons() {
  for (auto* cell : otherLordArtifactEquipList) cell->CloseInfoIcon();
}

void OtherLordInfoPopup::OnAlliance() {
  OpenLordAlliance(neighborLordInfo ? neighborLordInfo->AllianceUUID.value_or("") : "");
}

void OtherLordInfoPopup::OnAddFriend() {
  if (IsMine()) return;
  ConfirmAddFriend(LordID, Nickname());
}

// Takes the id and name as arguments rather than from the popup, so it can be called without one.
void ConfirmAddFriend(const std::string& lordId, const std::string& nickname) {
  if (lordId == MyLordID()) return;
  Confirm(
      ui::LocalText(kSheet, 20001), ui::LocalFormat(kSheet, 20002, widgets::EscapeMarkup(nickname)),
      ui::LocalText(kSheet, 20003), [lordId] {
        // The limits are checked when OK is pressed, not when the question opens, because the list
        // can change in between. With a limit of 50, the fiftieth friend makes it full; a list
        // that is not held yet counts as not full.
        const auto* friends = RelationList(LordRelationType::LRT_Friend);
        if (friends && static_cast<int>(friends->size()) >= core::GameConst::MaxFriendLordCount) {
          Toast(ui::LocalText(kSheet, 100001));
        } else if (IsInRelationList(LordRelationType::LRT_Friend, lordId)) {
          Toast(ui::LocalText(kSheet, 20004));
        } else {
          ReqAddFriend(lordId, [] { Toast(ui::LocalText(kSheet, 20005)); });
        }
      });
}

void OtherLordInfoPopup::OnRemoveFriend() {
  // The id is copied so the request goes to the lord named in the question, even if the popup is
  // closed or shows another one by then.
  const std::string id = LordID;
  Confirm(ui::LocalText(kSheet, 10037), ui::LocalFormat(kSheet, 10038, Nickname()),
          ui::LocalText(kSheet, 10037),
          [id] { ReqDelFriend(id, [] { Toast(ui::LocalText(kSheet, 10039)); }); });
}

void OtherLordInfoPopup::OnAddBlock() {
  if (IsMine()) return;
  const auto* blocks = RelationList(LordRelationType::LRT_Block);
  const std::string& nick = Nickname();
  if (blocks && std::any_of(blocks->begin(), blocks->end(), [&](const pc::LordRelation& r) {
        return r.Nickname.value_or("") == nick;
      })) {
    Toast(ui::LocalText("String_UI_Chatting", 40048));
    return;
  }
  if (blocks && static_cast<int>(blocks->size()) > core::GameConst::MaxChatBlockLordCount) {
    if (auto* ok = Ui()->MakePopup<ui::OKPopup>(PopupType::OK))
      ok->SetPopup(ui::LocalText("String_UI_Chatting", 40035));
    return;
  }
  const std::string id = LordID;
  if (auto* ok = Ui()->MakePopup<ui::OKPopup>(PopupType::OK))
    ok->SetPopup(ui::LocalFormat(kSheet, 10007, nick), [id] {
      ReqAddBlock(id, [] {
        Toast(ui::LocalText(kSheet, 10021));
        Ui()->ClosePopup(PopupType::OK);
      });
    });
}

void OtherLordInfoPopup::OnCancelBlock() {
  const std::string id = LordID;
  // The reply may come after the information popup has closed; the weak handle then skips the
  // repaint below, while the notice still appears.
  auto weak = WeakAs<OtherLordInfoPopup>();
  if (auto* ok = Ui()->MakePopup<ui::OKPopup>(PopupType::OK))
    ok->SetPopup(ui::LocalFormat(kSheet, 10035, Nickname()), [id, weak] {
      ReqDelBlock(id, [weak] {
        Toast(ui::LocalText(kSheet, 10036));
        Ui()->ClosePopup(PopupType::OK);
        // Repainting turns the button back into the one that adds a block.
        if (auto* s = weak.Get()) s->SetPopup();
      });
    });
}

void OtherLordInfoPopup::OnDetail() {
  if (auto* p = Ui()->MakePopup<OtherLordDetailInfoPopup>(PopupType::OtherLordDetailInfo))
    p->SetInfo(neighborLordInfo);
}

void OtherLordInfoPopup::OnGreatmanInfo() {
  // This also guards the dereference below: the dictionary takes the snapshot by reference, unlike
  // the detail popup, which accepts a null pointer.
  if (!neighborLordInfo || !neighborLordInfo->IsShowGreatman) {
    Toast(ui::LocalText(kSheet, 10010));
    return;
  }
  if (auto* p =
          Ui()->MakePopup<OtherLordGreatmanDictionaryPopup>(PopupType::OtherLordGreatmanDictionary))
    p->SetInfo(*neighborLordInfo);
}

// The mail and flower-gift pages are not in this client yet: their popups name themselves.
void OtherLordInfoPopup::OnSendMail() {
  if (IsMine()) return;
  // The letter is addressed to the lord shown here.
  if (auto* mail = routine::Hub<routine::HubMail>()) mail->OpenPopup_MailWrite(Nickname());
}

void OtherLordInfoPopup::OnSendFlowerGift() {
  auto* hub = routine::Hub<routine::HubFlowerGift>();
  if (!hub || !neighborLordInfo) return;
  hub->OpenPopup_FlowerGiftSend(nDataTables::GreatManType(neighborLordInfo->MainGreatManType),
                                neighborLordInfo->PopularPoint, Nickname(), LordID);
}

void OtherLordInfoPopup::OnClickBackButton() {
  Ui()->ClosePopup(PopupType::OtherLordInfo);
  if (auto* hub = routine::Hub<routine::HubFlowerGift>()) hub->RefreshFlowerGiftRankingOnTop();
}

// Repaints the popup's texts and relation buttons from the snapshot it already holds; no request
// is sent.
void OtherLordInfoObserver::Refresh() {
  if (auto* popup = GetObject().GetComponent<OtherLordInfoPopup>()) popup->SetPopup();
}

void OtherLordInfoObserver::OnSendBouquetGift(nDataTables::GreatManType, int64_t,
                                              const std::string&, nDataTables::GiftType, int64_t,
                                              const std::string& lordId) {
  auto* popup = GetObject().GetComponent<OtherLordInfoPopup>();
  // Gifts to other lords change nothing shown here.
  if (!popup || lordId != popup->LordID) return;
  auto weak = popup->WeakAs<OtherLordInfoPopup>();
  routine::Hub<routine::HubLord>()->ReqGetNeighborLordInfo(
      lordId, [weak, lordId](const std::shared_ptr<pc::RspGetNeighborLordInfo_data>& rsp) {
        // A full SetInfo replaces the snapshot, so the detail popup and the gift page opened later
        // get the new values too.
        if (auto* s = weak.Get()) s->SetInfo(rsp->LordInfo, lordId);
      });
}

void RegisterOtherLordPopups() {
  ui::UIManager::RegisterPopupController<OtherLordInfoPopup>(PopupType::OtherLordInfo);
  ui::UIManager::RegisterPopupController<OtherLordDetailInfoPopup>(PopupType::OtherLordDetailInfo);
  ui::UIManager::RegisterPopupController<OtherLordGreatmanDictionaryPopup>(
      PopupType::OtherLordGreatmanDictionary);
}

}  // namespace login
