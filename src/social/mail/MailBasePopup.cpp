/*
 * Carries the behaviour that mail popups share, all of it working on one stored mail, claMailObj.
 * Queued arguments lead to SetInfo, which stores the mail, looks for the open mailbox and then
 * sets up the lock mark, the receive button and the bottom buttons; later button presses read the
 * same stored mail. Lock, receive and read requests go to the mail hub, and their results come
 * back through callbacks that hold the popup weakly, as it may have closed by then. Item and
 * resource cells are copies of one hidden template, so a subclass calls SetItem and SetResource
 * after the base SetInfo.
 */
#include "social/mail/MailBasePopup.h"

#include <algorithm>

#include "base/Record.h"
#include "core/Debug.h"
#include "protocol/MailBodies.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMail.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "social/mail/MailHooks.h"
#include "social/mail/MailPopup.h"
#include "social/mail/MailRowTexts.h"
#include "social/mail/MailTables.h"
#include "social/mail/MailWidgets.h"
#include "ui/CommonList.h"

namespace social {

using nDataTables::ChattingMessageType;
using nDataTables::MailCategoryType;
using nDataTables::MailType;
using ui::PopupType;
namespace GU = rules::GameUtils;

namespace {

// Null while no UI manager exists, so callers test the result before using it.
ui::UIManager* Ui() { return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr; }

using mailui::Bind;
using mailui::kMail;
using mailui::Show;

}  // namespace

// Several mail types fold into one chat line: the four town results and a field battle all become
// the battle report link.
std::optional<ChattingMessageType> MailShareSelector(MailType type) {
  switch (type) {
    case MailType::MT_TownAttackWin:
    case MailType::MT_TownAttackLose:
    case MailType::MT_TownDefenseWin:
    case MailType::MT_TownDefenseLose:
    case MailType::MT_FieldBattle:
      return ChattingMessageType::CMT_BattleReportSystemLink;
    case MailType::MT_Scout:
    case MailType::MT_SufferedScout:
      return ChattingMessageType::CMT_ScoutReportSystemLink;
    case MailType::MT_HuntingResult:
      return ChattingMessageType::CMT_MonsterReportSystemLink;
    case MailType::MT_RaidMonsterAttackResult:
      return ChattingMessageType::CMT_RaidMonsterKill;
    case MailType::MT_Annihilation:
      return ChattingMessageType::CMT_Annihilation;
    default:
      // OnShared takes the empty result as the sign to open the share popup without arguments.
      return std::nullopt;
  }
}

// Works on positions alone and changes nothing. With the list marker, A, B, C: back from B (index
// 2) targets index 1, back from A reports Newest, forward from A targets index 2, and forward from
// C reports Oldest because 3 + 1 equals the size.
MailMove FindMailMove(const std::vector<core::ClaMailObj>& list, std::string_view uuid, bool back) {
  auto it = std::find_if(list.begin(), list.end(), [&](const core::ClaMailObj& m) {
    // The end marker is an entry of the list but no mail, so it is ruled out before the UUIDs are
    // compared.
    return !m.IsEndMarker() && m.UUID() == uuid;
  });
  // A mail that is not in this list yields Kind::None, which MoveMail treats as nothing to do.
  if (it == list.end()) return {};
  const auto i = static_cast<std::size_t>(it - list.begin());
  const bool marked = !list.empty() && list.front().IsEndMarker();
  if (back) {
    // With the end marker in front, the newest mail sits at index 1.
    if (i == 0 || (marked && i == 1)) return {MailMove::Kind::Newest, i};
    // Index 0 has already returned above, so the unsigned subtraction cannot wrap.
    return {MailMove::Kind::Target, i - 1};
  }
  // This test must come before the next one, which reads the entry at i + 1.
  if (i + 1 == list.size()) return {MailMove::Kind::Oldest, i};
  if (list[i + 1].IsEndMarker()) return {};
  return {MailMove::Kind::Target, i + 1};
}

// ---- MailBasePopup ------------------------------------------------------------------------

void MailBasePopup::Awake() {
  PopupController::Awake();
  // The hook component is added once per object, and its callback is set at that moment.
  if (!GetObject().GetComponent<MailHooks>()) {
    auto* hooks = GetObject().AddComponent<MailHooks>();
    // The callback keeps a weak handle, so a lock change reported after the popup is gone does
    // nothing.
    auto weak = WeakAs<MailBasePopup>();
    hooks->onSetMailProtectedByDelete = [weak](const std::vector<std::string>& uuids, bool flag) {
      if (auto* s = weak.Get()) s->OnSetMailProtectedByDelete(uuids, flag);
    };
  }
  // The arrows' parent is created if the template lacks it, which gives SetInfo something to hide.
  if (engine::Object* arrows = widgets::FindOrCreatePath(GetObject(), "MoveButton"))
    moveButton = arrows->Weak();
  // The cell is a template for SetItem and SetResource, so it stays hidden itself and the copies
  // are switched on.
  if (auto* cell = itemListObj.Get()) cell->SetActive(false);
}

MailCategoryType MailBasePopup::Category() const {
  return claMailObj.mailObj ? GU::GetMailTypeToMailCategoryType(claMailObj.mailObj->MailType)
                            : MailCategoryType::MCT_None;
}

void MailBasePopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // An argument of another type gives null here and leaves the popup as it was. SetInfo is
  // virtual, so the subclass's version fills the view.
  if (const auto* mail = std::any_cast<core::ClaMailObj>(&args.front())) SetInfo(*mail);
}

void MailBasePopup::SetInfo(const core::ClaMailObj& mail) {
  // Stored before anything else, because the helpers called below read claMailObj and not the
  // parameter.
  claMailObj = mail;
  ui::UIManager* ui = Ui();
  // Cleared first, so that without an open mailbox no handle from an earlier call remains and the
  // arrows do nothing.
  mailPopup = {};
  if (ui)
    if (auto* box = ui->GetPopupObj<MailPopup>(PopupType::Mail))
      mailPopup = box->WeakAs<MailPopup>();
  // Without a record the set-up ends here, but an override that called this method still carries
  // on with its own steps.
  if (!mail.mailObj) return;
  // The whole record, so a report of a wrong popup shows what the server sent (the body is
  // kept out of the log text).
  core::Debug::Log("mail " + base::EnumName(static_cast<MailType>(mail.mailObj->MailType)) + " " +
                   base::ToLogText(*mail.mailObj));
  SetLockMark();
  SetReceiveButton();
  // Over the chat the whole row of bottom buttons goes, so the category's rights need no look-up.
  if (ui && ui->IsOpenPopup(PopupType::Chatting)) {
    Show(bottomButtonGrid.Get(), false);
  } else {
    const auto* mapping = MailMappingOf(static_cast<MailType>(mail.mailObj->MailType));
    // A type without a mapping row is checked as category MCT_None.
    const MailCategoryType category =
        mapping ? mapping->MailCategoryType : MailCategoryType::MCT_None;
    Show(lockIcon.Get(),
         MailCategoryAllows(category, &nDataTables::cMail_CategoryAttribute::CanProtect));
    Show(shareIcon.Get(),
         MailCategoryAllows(category, &nDataTables::cMail_CategoryAttribute::CanShare));
    // Laid out again after the buttons were shown or hidden, so that the grid matches those now
    // visible.
    if (auto* grid = bottomButtonGrid.Get()) grid->Reposition();
  }
  if (ui && (ui->IsOpenPopup(PopupType::Chatting) || ui->IsOpenPopup(PopupType::Chatting_Vertical)))
    Show(moveButton.Get(), false);
}

void MailBasePopup::SetLockMark() {
  Show(lockActiveSprite.Get(), claMailObj.mailObj && claMailObj.mailObj->IsProtectedByDelete);
}

void MailBasePopup::SetReceiveButton() {
  auto* button = receiveButton.Get();
  if (!button) return;
  // The button is disabled in the Receive state alone; any other state leaves it enabled.
  button->SetIsEnabled(GU::CheckExistNotReceiveMailItem(claMailObj) !=
                       GU::AttachMailItemType::Receive);
  // The standard label is written on each call, so a popup with its own wording must call
  // SetReceiveButtonLabel afterwards.
  SetReceiveButtonLabel(rules::LocalText(kMail, 10012));
}

void MailBasePopup::SetReceiveButtonLabel(const std::string& text) {
  auto* button = receiveButton.Get();
  if (!button) return;
  // Both the label object and its text component are made on demand, so a button without a caption
  // still gets one.
  engine::Object* label = widgets::FindOrCreatePath(button->GetObject(), "Label");
  if (!label) return;
  auto* l = label->GetComponent<widgets::UILabel>();
  if (!l) l = label->AddComponent<widgets::UILabel>();
  l->SetText(text);
}

void MailBasePopup::OnLock() {
  if (!claMailObj.mailObj) return;
  // Asks for the opposite of the current flag: a protected mail sends false. The local flag and
  // the mark stay unchanged here; OnSetMailProtectedByDelete updates them when the hook reports
  // the change.
  routine::Hub<routine::HubMail>()->ReqSetMailProtectedByDelete(
      !claMailObj.mailObj->IsProtectedByDelete, Category(), {claMailObj.UUID()});
}

void MailBasePopup::OnSetMailProtectedByDelete(const std::vector<std::string>& uuids, bool flag) {
  if (!claMailObj.mailObj) return;
  // One report can name several mails, so it is ignored unless this mail is among them.
  if (std::find(uuids.begin(), uuids.end(), claMailObj.UUID()) == uuids.end()) return;
  claMailObj.mailObj->IsProtectedByDelete = flag;
  SetLockMark();
}

void MailBasePopup::OnShared() {
  if (!claMailObj.mailObj) return;
  ui::UIManager* ui = Ui();
  if (!ui) return;
  const auto type = static_cast<MailType>(claMailObj.mailObj->MailType);
  const auto selector = MailShareSelector(type);
  if (!selector) {
    // The category's CanShare offered the button, but the type has no chat line yet: the share
    // popup still opens, with nothing handed to it, so its share button sends nothing.
    ui->MakePopup(PopupType::MailShared);
    core::Debug::Log(std::to_string(claMailObj.mailObj->MailType) + " 메일의 공유가 필요함");
    return;
  }
  // The order matters to the receiver: the mail comes first, then the chat line type itself, taken
  // out of its optional.
  ui->OpenPopupWithArgs(static_cast<core::services::HubPopup>(PopupType::MailShared), false,
                        {claMailObj, *selector});
}

void MailBasePopup::OnReceivePresent() {
  if (!claMailObj.mailObj) return;
  // The popup may be closed before the hub runs the callback, so the callback holds it weakly and
  // gives up when it is gone.
  auto weak = WeakAs<MailBasePopup>();
  routine::Hub<routine::HubMail>()->ReqReceiveMailItem({claMailObj}, [weak] {
    auto* s = weak.Get();
    if (!s) return;
    if (auto* button = s->receiveButton.Get()) button->SetIsEnabled(false);
    s->SetReceiveButton();
  });
}

// The number picks a whole set: 1 means the first grid, label and item list, and any other value
// means the second.
void MailBasePopup::SetItem(uint16_t num) {
  const bool first = num == 1;
  widgets::UIGrid* grid = first ? itemGrid.Get() : itemGrid2.Get();
  widgets::UILabel* empty = first ? itemEmptyLabel.Get() : itemEmptyLabel2.Get();
  const auto& items = first ? claMailObj.invenItemList : claMailObj.invenItemList2;
  engine::Object* cell = itemListObj.Get();
  if (grid && cell) {
    for (const auto& item : items) {
      engine::Object* o = GetEngine().Instantiate(*cell, &grid->GetObject());
      // The template was switched off in Awake, so the copy is switched on explicitly.
      o->SetActive(true);
      auto* list = o->GetComponent<ui::CommonList>();
      if (!list) list = o->AddComponent<ui::CommonList>();
      list->SetInfoForItem(item);
      // A box's contents: the row's own reward list (nothing for an item that is no box).
      if (engine::Object* contents = widgets::FindByPath(*o, "RewardButton"))
        if (auto* button = contents->GetComponent<widgets::UIButton>())
          Bind(button, list, &ui::CommonList::OnRewardPopup);
    }
  }
  if (empty) {
    // Resources count as content because SetResource puts them in the first grid: with no items
    // and one resource, the empty label stays hidden.
    const bool any = !items.empty() || !claMailObj.resourceList.empty();
    empty->GetObject().SetActive(!any);
    if (!any) empty->SetText(rules::LocalText(kMail, 10235));
  }
  // Runs after the loop, so the layout covers all the cells just added.
  if (grid) grid->Reposition();
}

void MailBasePopup::SetResource() {
  // Resources go into the first grid, behind any item cells already there, so SetItem is called
  // before this.
  widgets::UIGrid* grid = itemGrid.Get();
  engine::Object* cell = itemListObj.Get();
  if (!grid || !cell) return;
  for (const auto& r : claMailObj.resourceList) {
    engine::Object* o = GetEngine().Instantiate(*cell, &grid->GetObject());
    o->SetActive(true);
    // The cell is the item template: give it the resource parts it lacks, or the gathered
    // resource shows as a blank cell, and keep its item texts out of sight.
    for (const char* part : {"ResourceName", "ResourceValue"})
      if (!widgets::FindByPath(*o, part))
        widgets::FindOrCreatePath(*o, part)->AddComponent<widgets::UILabel>();
    if (!widgets::FindByPath(*o, "ResourceIcon"))
      widgets::FindOrCreatePath(*o, "ResourceIcon")->AddComponent<widgets::UISprite>();
    for (const char* part : {"ItemName", "ItemNameCount", "ItemCount", "ItemIcon"})
      Show(widgets::FindByPath(*o, part), false);
    auto* list = o->GetComponent<ui::CommonList>();
    if (!list) list = o->AddComponent<ui::CommonList>();
    list->SetInfoForResource(r.Type, r.Amount);
    // Hidden because a resource has no contents to open, while the copied template may carry the
    // button for item boxes.
    Show(widgets::FindByPath(*o, "RewardButton"), false);
  }
  grid->Reposition();
}

void MailBasePopup::SetTimeLabel(widgets::UILabel* label) const {
  if (!label || !claMailObj.mailObj) return;
  label->SetText(GU::GetTimeTextUseNanoSec2(claMailObj.mailObj->SendTime, false));
}

void MailBasePopup::MoveMail(bool back) {
  MailPopup* box = mailPopup.Get();
  // The arrows need the open mailbox, since its current category decides which list they walk.
  if (!box || !claMailObj.mailObj) return;
  const auto& list = GU::MailListOf(box->currentMailCategoryType);
  const MailMove move = FindMailMove(list, claMailObj.UUID(), back);
  auto* hub = routine::Hub<routine::HubMail>();
  switch (move.kind) {
    case MailMove::Kind::None:
      return;
    case MailMove::Kind::Newest:
      hub->OpenNotifyPopup(rules::LocalText(kMail, 10111));
      return;
    case MailMove::Kind::Oldest:
      hub->OpenNotifyPopup(rules::LocalText(kMail, 10112));
      return;
    case MailMove::Kind::Target:
      break;
  }
  // Copied out of the list, so the steps below do not depend on the list staying as it is while
  // popups close and the hub works.
  const core::ClaMailObj target = list[move.index];
  if (target.mailObj->IsRead) {
    // Closing comes before moving. Popups are closed by type, so if the target were opened first
    // and had the same type, the close could hit the new popup. After this call just the locals
    // hub and target are used.
    OnClickBackButton();
    hub->MoveMail(target);
    return;
  }
  // The hub opens the target once it is marked read; this popup closes first.
  auto weak = WeakAs<MailBasePopup>();
  // An unread target is marked read first, and the popup stays open until the hub runs the
  // callback.
  hub->ReqSetMailReadByUUIDForMoveMail(Category(), target.UUID(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void MailBasePopup::OnClickBackButton() {
  // Closed by the type it was opened as: a view's name can be a variant of another type's.
  if (popupType == PopupType::None) {
    core::Debug::Log("팝업 이름이 맞지 않음=>" + GetObject().Name());
    return;
  }
  if (ui::UIManager* ui = Ui()) ui->ClosePopup(popupType);
}

void MailBasePopup::SetMoveEvent() {
  // The argument true takes in inactive children too, so arrows that are hidden at this time are
  // bound as well.
  for (auto* button : GetObject().GetComponentsInChildren<widgets::UIButton>(true)) {
    const std::string& name = button->GetObject().Name();
    if (name == "MoveBackButton") Bind(button, this, &MailBasePopup::OnMoveBackMail);
    if (name == "MoveForwardButton") Bind(button, this, &MailBasePopup::OnMoveForwardMail);
  }
}

void MailBasePopup::SetMoveButton() {
  engine::Object* found = nullptr;
  // A depth-first walk with its own stack, where later matches replace earlier ones. The stack
  // takes the last child first: if siblings A and B each hold a "MoveButton", B is searched first
  // and A's match is the one kept.
  std::vector<engine::Object*> open{&GetObject()};
  while (!open.empty()) {
    engine::Object* o = open.back();
    open.pop_back();
    for (engine::Object* c : o->Children()) {
      if (c->Name() == "MoveButton") found = c;
      open.push_back(c);
    }
  }
  // Without a match the handle set in Awake stays.
  if (found) moveButton = found->Weak();
}

// ---- MailStandInPopup ---------------------------------------------------------------------

void MailButtonsPopup::Awake() {
  MailBasePopup::Awake();
  // The handlers are bound through member pointers, and for the virtual ones a subclass's override
  // is what runs.
  Bind(backButton.Get(), this, &MailBasePopup::OnClickBackButton);
  Bind(lockButton.Get(), this, &MailBasePopup::OnLock);
  Bind(shareButton.Get(), this, &MailBasePopup::OnShared);
  Bind(receiveButton.Get(), this, &MailBasePopup::OnReceivePresent);
  Bind(moveBackButton.Get(), this, &MailBasePopup::OnMoveBackMail);
  Bind(moveForwardButton.Get(), this, &MailBasePopup::OnMoveForwardMail);
  // A cell without its template still carries the labels an item row fills.
  if (engine::Object* cell = itemListObj.Get()) {
    for (const char* name : {"ItemName", "ItemNameCount"})
      mailui::PartAt<widgets::UILabel>(*cell, name);
    // The part must be on the template before any copy is made, because SetItem looks for it on
    // each copy to bind the contents popup.
    mailui::PartAt<widgets::UIButton>(*cell, "RewardButton");
  }
}

void MailBasePopup::HideItemParts() {
  Show(receiveButton.Get(), false);
  // Hiding the two parents also hides the grids and the empty labels beneath them.
  for (const char* items : {"Items", "Items2"})
    Show(widgets::FindByPath(GetObject(), items), false);
}

void MailStandInPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  titleLabel->SetText(ui::PlaceholderPopup::Title(popupType));
  SetTimeLabel(timeLabel.Get());
  const MailRowText text = MailRowTexts(mail);
  subjectLabel->SetText(text.title);
  contentLabel->SetText(text.text);
  // Both grids are emptied once, before any filling. SetItem and SetResource add to what is there,
  // so without this the cells of the previous mail would remain, and clearing between the calls
  // would drop the items.
  for (widgets::UIGrid* grid : {itemGrid.Get(), itemGrid2.Get()})
    if (grid) mailui::ClearChildren(&grid->GetObject());
  SetItem();
  SetItem(2);
  SetResource();
}

// A type that already has a controller is skipped, so this belongs after the registration of the
// dedicated popups; run earlier, the check would not find them.
void RegisterMailStandInPopups() {
  // Whatever type still has no controller of its own opens the stand-in.
  for (PopupType type :
       {PopupType::MailBattle, PopupType::MailBattleAllianceMonster, PopupType::MailBattleBandit,
        PopupType::MailBattleInvadeMonster, PopupType::MailScout, PopupType::MailText,
        PopupType::MailTextImage, PopupType::MailTextItem, PopupType::MailTextItemImage,
        PopupType::MailSupportTroop, PopupType::MailRuin, PopupType::MailBattleRaidMonster,
        PopupType::MailBattleMonster, PopupType::MailEmperorsWay})
    if (!ui::UIManager::HasPopupController(type))
      ui::UIManager::RegisterPopupController<MailStandInPopup>(type);
}

}  // namespace social
