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
  if (tgEmoticon->Value()) ShowGroup(EmoticonGroupType::EGT_Emoticon);
}

void EmoticonPopup::OnToggleStickercon() {
  if (tgStickercon->Value()) ShowGroup(EmoticonGroupType::EGT_Stickercon);
}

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
    auto* sprite = cell->GetComponent<widgets::UISprite>();
    if (!sprite) sprite = cell->AddComponent<widgets::UISprite>();
    sprite->SetSpriteName(attributeList[i].EmoticonFileName);
    auto* button = cell->GetComponent<widgets::UIButton>();
    if (!button) button = cell->AddComponent<widgets::UIButton>();
    const auto row = attributeList[i];
    widgets::EventDelegate::Set(button->onClick, [weak = WeakAs<EmoticonPopup>(), row] {
      if (auto* s = weak.Get()) s->OnEmoticon(row);
    });
  }
  grid->Reposition();
}

void EmoticonPopup::OnEmoticon(const nDataTables::cEmoticon_Attribute& row) {
  if (row.EmoticonGroupType == EmoticonGroupType::EGT_Emoticon) {
    if (auto* in = input.Get())
      in->Set(rules::GameUtils::GetUIInputLimitText(in->Value() + row.ReseverdWord,
                                                    core::GameConst::MaxChatMessageByteLen),
              true);
    return;
  }
  const auto room = core::GameData::curFocusChattingType;
  if (!rules::GameUtils::CheckCanChatting(room)) return;
  routine::Hub<routine::HubChat>()->ReqSendChat(
      room, nDataTables::ChattingMessageType::CMT_UserMessage, row.ReseverdWord, true);
  OnClickBackButton();
}

void EmoticonPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::Emoticon);
}

void OpenEmoticonPicker(widgets::UIInput* input) {
  if (auto* p = ui::UIManager::instance()->MakePopup<EmoticonPopup>(ui::PopupType::Emoticon))
    p->SetInfo(input);
}

}  // namespace social
