/*
 * Fills the picker's grid with one group of the emoticon table at a time and routes a tapped cell
 * either into the bound text input or to the chat hub. SetInfo binds the input and shows the first
 * group; a tab change runs ShowGroup again, which hands each cell its row and the same input. The
 * cells carry out the tap themselves, and the popup's own OnEmoticon only finds the matching cell
 * and passes the tap on.
 */
#include "social/EmoticonPicker.h"

#include "core/GameConst.h"
#include "core/GameData.h"
#include "field/FieldPopupBinding.h"
#include "routine/HubAccess.h"
#include "routine/social/HubChat.h"
#include "rules/social/ChatRules.h"
#include "rules/text/TextCheck.h"

namespace social {

using nDataTables::EmoticonGroupType;

void EmoticonPopup::Awake() {
  PopupController::Awake();
  tgEmoticon->group = tgStickercon->group = 151;
  // The callbacks hold a weak handle, so a change arriving after the popup is gone does nothing.
  auto weak = WeakAs<EmoticonPopup>();
  widgets::EventDelegate::Set(tgEmoticon->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnToggleEmoticon();
  });
  widgets::EventDelegate::Set(tgStickercon->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnToggleStickercon();
  });
  field::BindClick(backButton.Get(), this, &EmoticonPopup::OnClickBackButton);
}

void EmoticonPopup::SetInfo(widgets::UIInput* in) {
  input = in ? in->WeakAs<widgets::UIInput>() : engine::WeakHandle<widgets::UIInput>{};
  tgEmoticon->Set(true, false);
  ShowGroup(EmoticonGroupType::EGT_Emoticon);
}

void EmoticonPopup::OnToggleEmoticon() {
  // A toggle also reports being switched off; the check lets only the tab that is now on refill
  // the grid.
  if (tgEmoticon->Value()) ShowGroup(EmoticonGroupType::EGT_Emoticon);
}

void EmoticonPopup::OnToggleStickercon() {
  if (tgStickercon->Value()) ShowGroup(EmoticonGroupType::EGT_Stickercon);
}

// Hiding every cell first matters when the new group is shorter: going from 30 rows to 12 leaves
// cells 13 to 30 inactive. Without the table the list stays empty and the grid shows nothing.
void EmoticonPopup::ShowGroup(EmoticonGroupType group) {
  attributeList.clear();
  if (const auto table = datatables::EmoticonManagerTable())
    for (const auto& row : table->Emoticon_Attribute)
      if (row.EmoticonGroupType == group) attributeList.push_back(row);
  engine::Object& root = grid->GetObject();
  for (engine::Object* child : root.Children()) child->SetActive(false);
  for (size_t i = 0; i < attributeList.size(); ++i) {
    // Cells are named after their row and reused while the tab changes.
    engine::Object* cell = widgets::FindOrCreatePath(root, std::to_string(i + 1));
    cell->SetActive(true);
    auto* list = cell->GetComponent<EmoticonList>();
    if (!list) {
      // The picture first, then the button that takes its taps.
      if (!cell->GetComponent<widgets::UISprite>()) cell->AddComponent<widgets::UISprite>();
      if (!cell->GetComponent<widgets::UIButton>()) cell->AddComponent<widgets::UIButton>();
      list = cell->AddComponent<EmoticonList>();
      // The handler is attached once, when the cell is built. It captures the cell's list and not
      // a row, so a reused cell acts on whatever row SetInfo gave it last.
      auto weak = list->WeakAs<EmoticonList>();
      widgets::EventDelegate::Set(cell->GetComponent<widgets::UIButton>()->onClick, [weak] {
        if (auto* l = weak.Get()) l->OnEmoticon();
      });
    }
    list->SetInfo(attributeList[i], input.Get());
  }
  grid->Reposition();
  if (engine::Object* scroll = grid->GetObject().Parent())
    if (auto* view = scroll->GetComponent<widgets::UIScrollView>()) view->ResetPosition();
}

// Hidden cells keep the row of an earlier group, hence the active check beside the word match.
// With no match nothing happens.
void EmoticonPopup::OnEmoticon(const nDataTables::cEmoticon_Attribute& row) {
  for (engine::Object* cell : grid->GetObject().Children())
    if (auto* list = cell->GetComponent<EmoticonList>();
        list && cell->ActiveSelf() && list->attribute.ReseverdWord == row.ReseverdWord) {
      list->OnEmoticon();
      return;
    }
}

void EmoticonList::SetInfo(const nDataTables::cEmoticon_Attribute& row, widgets::UIInput* in) {
  attribute = row;
  input = in ? in->WeakAs<widgets::UIInput>() : engine::WeakHandle<widgets::UIInput>{};
  auto* s = GetObject().GetComponent<widgets::UISprite>();
  if (!s) s = GetObject().AddComponent<widgets::UISprite>();
  s->SetSpriteName(row.EmoticonFileName);
  sprite = s->WeakAs<widgets::UISprite>();
}

void EmoticonList::OnEmoticon() {
  if (attribute.EmoticonGroupType == EmoticonGroupType::EGT_Emoticon) {
    // The limit applies to the old text and the new word together, in bytes and not in characters.
    // The picker stays open, so several emoticons can be added in a row.
    if (auto* in = input.Get())
      in->Set(rules::GameUtils::GetUIInputLimitText(in->Value() + attribute.ReseverdWord,
                                                    core::GameConst::MaxChatMessageByteLen),
              true);
    return;
  }
  // The sticker goes to the room in focus at the moment of the tap. When the chat rules refuse it,
  // the picker stays open.
  const auto room = core::GameData::curFocusChattingType;
  if (!rules::GameUtils::CheckCanChatting(room)) return;
  routine::Hub<routine::HubChat>()->ReqSendChat(
      room, nDataTables::ChattingMessageType::CMT_UserMessage, attribute.ReseverdWord, true);
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(ui::PopupType::Emoticon);
}

void EmoticonPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::Emoticon);
}

void OpenEmoticonPicker(widgets::UIInput* input) {
  if (auto* p = ui::UIManager::instance()->MakePopup<EmoticonPopup>(ui::PopupType::Emoticon))
    p->SetInfo(input);
}

}  // namespace social
