/*
 * Shows the lords the player has blocked and removes the ones ticked. SetPopup draws one row per
 * entry of the block relation list, and each row keeps its own tick. The remove button collects
 * the ticked rows, asks for confirmation and sends their IDs. The reply comes back to
 * OnRemoveBlock_CB, which draws the rows anew from the same relation list.
 */
#include "login/BlockList.h"

#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/SocialCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubSend.h"
#include "rules/hero/HeroAndArtifact.h"
#include "text/QorLocalize.h"
#include "ui/Popups.h"
#include "ui/UIText.h"

namespace login {

namespace pc = packet_client2continent;
using nDataTables::LordRelationType;

namespace {
constexpr const char* kLordInfoSheet = "String_UI_LordInfo";
std::vector<pc::LordRelation>* BlockList() { return RelationList(LordRelationType::LRT_Block); }
void ToastText(const std::string& text) { routine::Hub<routine::HubCore>()->OpenNotifyPopup(text); }
}  // namespace

void BlockUserList::Awake() {
  FriendListIcon::Awake();
  auto weak = WeakAs<BlockUserList>();
  widgets::EventDelegate::Set(checkBox->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnCheckBox();
  });
  widgets::EventDelegate::Set(profileButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnOpenOtherLordPopup();
  });
  checkObj->SetSpriteName("check_on");
  SetCheck(false);
}

// Tick and picture change together here; setting check on its own would leave the row showing a
// state that OnRemoveBlock doesn't act on.
void BlockUserList::SetCheck(bool on) {
  check = on;
  checkObj->GetObject().SetActive(on);
}

void BlockUserPopup::Awake() {
  OptionPage::Awake();
  BindButton("CheckAllButton", &BlockUserPopup::OnCheckAll);
  BindButton("RemoveButton", &BlockUserPopup::OnRemoveBlock);
  // Their captions follow the language like the page's other fixed texts.
  for (auto [path, key] : {std::pair{"CheckAllButton/Label", 59}, {"RemoveButton/Label", 60}})
    text::KeyedLabel(GetObject(), path, kLordInfoSheet, key);
}

void BlockUserPopup::SetPopup() {
  // The pointers are cleared along with the objects, since rows holds bare pointers that would
  // otherwise outlive them. Ticks don't carry over to the new rows.
  for (auto* r : rows) GetEngine().Destroy(&r->GetObject());
  rows.clear();
  // Stands in when there is no relation list, so the count shows 0 and emptyBlock appears.
  static const std::vector<pc::LordRelation> none;
  const auto* list = BlockList();
  for (const auto& r : list ? *list : none) {
    auto* row = widgets::CreateView<BlockUserList>(GetEngine(), "", &grid->GetObject(),
                                                   r.DstLordID.value_or(""));
    row->SetInfo(r);
    rows.push_back(row);
  }
  grid->Reposition();
  blockCountLabel->SetText(
      ui::LocalFormat(kLordInfoSheet, 54, static_cast<int>(rows.size()), kMaxBlock));
  emptyBlock->SetActive(rows.empty());
}

std::vector<pc::LordRelation> BlockUserPopup::GetLordRelationList(bool onlyChecked) const {
  std::vector<pc::LordRelation> out;
  for (const auto* r : rows)
    if (!onlyChecked || r->check) out.push_back(r->GetLordRelation());
  return out;
}

void BlockUserPopup::OnCheckAll() {
  if (rows.empty()) {
    ToastText(ui::LocalText(kLordInfoSheet, 47));
    return;
  }
  // With 2 of 3 rows ticked, all is false and every row gets ticked; pressing again finds all true
  // and clears them.
  bool all = std::all_of(rows.begin(), rows.end(), [](const BlockUserList* r) { return r->check; });
  for (auto* r : rows) r->SetCheck(!all);
}

void BlockUserPopup::OnRemoveBlock() {
  auto checked = GetLordRelationList(true);
  if (checked.empty()) {
    ToastText(ui::LocalText(kLordInfoSheet, 48));
    return;
  }
  std::vector<std::string> ids;
  for (const auto& r : checked) ids.push_back(r.DstLordID.value_or(""));
  std::string text = checked.size() == 1
                         ? ui::LocalFormat(kLordInfoSheet, 55, checked[0].Nickname.value_or(""))
                         : ui::LocalFormat(kLordInfoSheet, 56, static_cast<int>(checked.size()));
  auto weak = WeakAs<BlockUserPopup>();
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  // The IDs are copied into the callback, so confirming acts on the rows ticked when the button
  // was pressed, even if the popup is redrawn or closed meanwhile. The weak handle drops just the
  // follow-up; the request still goes out.
  ok->SetPopup(text, [weak, ids] {
    ReqDelLordRelationList(ids, LordRelationType::LRT_Block, [weak](int removed) {
      if (auto* s = weak.Get()) s->OnRemoveBlock_CB(removed);
    });
  });
}

void BlockUserPopup::OnRemoveBlock_CB(int removed) {
  // The count the server reports, which may be fewer than were checked.
  ToastText(ui::LocalFormat(kLordInfoSheet, 57, removed));
  // Reads the relation list again, so removed entries must be out of it before this callback runs.
  SetPopup();
}

void RegisterBlockListPopups() {
  ui::UIManager::RegisterPopupController<BlockUserPopup>(ui::PopupType::BlockUser);
}

}  // namespace login
