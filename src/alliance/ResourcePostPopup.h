// What the depot's storage screen and the trading post share: four resource rows (add and
// subtract buttons, a slider and a number input per resource, in the order food, wood, stone,
// iron), the lists of chosen, maximum and shown amounts, and the row handlers that turn a tap,
// a slide or a typed number into a request the screen accepts or refuses.
//
//   class AllianceStoragePopup : public ResourcePostPopup { ... SetPostWalletAmount, SetUI ... };
//
// A row's parts live under "Rows/<Food|Wood|Stone|Iron>/": Add, Sub, Slider, Input, and the
// label columns a screen asks for by name. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "ui/SmallLabels.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace alliance {

class ResourcePostPopup : public ui::PopupController {
 public:
  using Resource = packet_client2continent::Resource;
  using PostResourceState = ui::UIWidgetValue::PostResourceState;
  enum UIType { AddOne = 0, SubOne = 1, Slider = 2, Text = 3 };

  widgets::Part<widgets::UILabel> LabelCur{this, "LabelCur"};
  widgets::Part<widgets::UILabel> LabelTime{this, "LabelTime"};
  widgets::Part<widgets::UIButton> supportButton{this, "SupportButton"};
  widgets::Part<widgets::UILabel> LabelButton{this, "SupportButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  widgets::Part<widgets::UITexture> TextureUser1{this, "TextureUser1"};
  widgets::Part<widgets::UITexture> TextureUser2{this, "TextureUser2"};

  std::vector<PostResourceState> isPostList;
  std::vector<Resource> myWallet;
  std::vector<Resource> UseWallet;
  std::vector<Resource> PostWallet;
  std::vector<Resource> PostWalletRate;
  std::vector<Resource> MaxWallet;

  void OnClickAddButtonFood() { OnUIEvent(nDataTables::StackableType::RT_Food, AddOne); }
  void OnClickSubButtonFood() { OnUIEvent(nDataTables::StackableType::RT_Food, SubOne); }
  void OnChangeSliderFood() { OnUIEvent(nDataTables::StackableType::RT_Food, Slider); }
  void OnChangeInputFood() { OnUIEvent(nDataTables::StackableType::RT_Food, Text); }
  void OnClickAddButtonWood() { OnUIEvent(nDataTables::StackableType::RT_Wood, AddOne); }
  void OnClickSubButtonWood() { OnUIEvent(nDataTables::StackableType::RT_Wood, SubOne); }
  void OnChangeSliderWood() { OnUIEvent(nDataTables::StackableType::RT_Wood, Slider); }
  void OnChangeInputWood() { OnUIEvent(nDataTables::StackableType::RT_Wood, Text); }
  void OnClickAddButtonStone() { OnUIEvent(nDataTables::StackableType::RT_Stone, AddOne); }
  void OnClickSubButtonStone() { OnUIEvent(nDataTables::StackableType::RT_Stone, SubOne); }
  void OnChangeSliderStone() { OnUIEvent(nDataTables::StackableType::RT_Stone, Slider); }
  void OnChangeInputStone() { OnUIEvent(nDataTables::StackableType::RT_Stone, Text); }
  void OnClickAddButtonIron() { OnUIEvent(nDataTables::StackableType::RT_Iron, AddOne); }
  void OnClickSubButtonIrone() { OnUIEvent(nDataTables::StackableType::RT_Iron, SubOne); }
  void OnChangeSliderIron() { OnUIEvent(nDataTables::StackableType::RT_Iron, Slider); }
  void OnChangeInputIron() { OnUIEvent(nDataTables::StackableType::RT_Iron, Text); }

  void OnUIEvent(nDataTables::StackableType type, int uiType);
  // Accepts or refuses a new chosen amount of a resource; true when it changed.
  virtual bool SetPostWalletAmount(nDataTables::StackableType type, int64_t amount) = 0;
  // Redraws every row from the lists.
  virtual void SetUI() = 0;
  virtual void OnSupport() = 0;
  void OnClickCloseButton();
  void OnClickBackButton() override { PopupController::OnClickBackButton(); }

  // A row's controls, in the four-resource order.
  struct Row {
    widgets::UIButton* add = nullptr;
    widgets::UIButton* sub = nullptr;
    widgets::UISlider* slider = nullptr;
    widgets::UIInput* input = nullptr;
  };
  std::array<Row, 4> rows{};

 protected:
  void Awake() override;
  // A column of labels, one per row at "Rows/<R>/<column>", or the sliders and inputs when
  // `sliders`; the value component sits on an object of the column's name.
  ui::UIWidgetValue* MakeValueColumn(const std::string& column, bool sliders = false);
  // The chosen amount and the position of a resource.
  int64_t Chosen(nDataTables::StackableType type) const;
  void SetChosen(nDataTables::StackableType type, int64_t amount);
  PostResourceState StateOf(nDataTables::StackableType type) const;
  int64_t Amount(const std::vector<Resource>& list, nDataTables::StackableType type) const;
  // The row states and the lists reset to zero before a fill.
  void ResetPostLists();
  // Puts a row's slider back to its chosen share of the maximum without a change event.
  void PutSliderBack(nDataTables::StackableType type);
};

}  // namespace alliance
