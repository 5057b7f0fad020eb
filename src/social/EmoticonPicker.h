// The emoticon picker (PopupType::Emoticon) over the chat window: the emoticon tab appends a
// reserved word to the send box, the sticker tab sends the sticker at once as a line of its
// own, subject to the chat's sticker cool-down.
//
//   social::OpenEmoticonPicker(window->inputChat.Get());
#pragma once

#include <vector>

#include "tables/groups/EmoticonManagerTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace social {

// One cell of the picker: the emoticon's or sticker's picture; a tap appends or sends it.
class EmoticonList : public engine::Clonable<EmoticonList> {
 public:
  engine::WeakHandle<widgets::UISprite> sprite;
  nDataTables::cEmoticon_Attribute attribute;
  engine::WeakHandle<widgets::UIInput> input;

  void SetInfo(const nDataTables::cEmoticon_Attribute& row, widgets::UIInput* in);
  // An emoticon goes to the end of the send box; a sticker is sent at once and the picker closes.
  void OnEmoticon();
};

class EmoticonPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIToggle> tgEmoticon{this, "Tabs/tgEmoticon"};
  widgets::Part<widgets::UIToggle> tgStickercon{this, "Tabs/tgStickercon"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  engine::WeakHandle<widgets::UIInput> input;
  std::vector<nDataTables::cEmoticon_Attribute> attributeList;

  void SetInfo(widgets::UIInput* input);
  void ShowGroup(nDataTables::EmoticonGroupType group);
  void OnToggleEmoticon();
  void OnToggleStickercon();
  // Taps the cell of `row` (as the cell itself does).
  void OnEmoticon(const nDataTables::cEmoticon_Attribute& row);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

void OpenEmoticonPicker(widgets::UIInput* input);

}  // namespace social
