// The gem workshop's two small popups and the registration of the gem screens.
//
// GemMuseumDecompositionUI (PopupType::GemMuseumDecomposition): how many gems of a stack to
// break down (slider, number field, plus, minus, quick select; 1 .. the stack) and what they
// give back ("GetItems/<n>"); the reply closes it. GemMuseumCompleteUI
// (PopupType::GemMuseumComplete): a finished unlock, craft or level-up, the gem and its effects
// in the slot; after a craft its button places the new gem at once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "protocol/CoreRecords.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/UIInput.h"

namespace content {

// A typed count: parsed in 64 bits (0 for what is not a number) and held to 1 .. maximum.
int32_t ClampTypedCount(std::string_view text, int32_t maximum);

class GemMuseumDecompositionUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> gemName{this, "Gem/SlotEQNameLevel"};
  widgets::Part<widgets::UILabel> maxCntLabel{this, "MaxCount"};
  widgets::Part<widgets::UISlider> slider{this, "Slider"};
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UIButton> plus{this, "Plus"};
  widgets::Part<widgets::UIButton> minus{this, "Minus"};
  widgets::Part<widgets::UIButton> quick{this, "QuickSelect"};
  widgets::Part<widgets::UIButton> decompose{this, "DecompositionButton"};
  widgets::Part<widgets::UIGrid> getItemGrid{this, "GetItems"};
  widgets::Part<widgets::UIScrollView> getItemScrollView{this, "GetItems"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  ui::ClaSlotEQItemInfo slotEQItemCBInfo;
  std::vector<packet_client2continent::InvenItem> baseGetItemList;
  int32_t maxCnt = 1;
  int32_t curCnt = 1;

  void SetInfo(const ui::ClaSlotEQItemInfo& record);
  void SetCurCnt(int64_t n);
  void OnValueChageSlider();
  void OnSubmitInput();
  void OnClickPlus();
  void OnClickMinus();
  void OnClickQuickSelect();
  void OnClickDecomposition();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool showing_ = false;
};

class GemMuseumCompleteUI : public ui::PopupController {
 public:
  enum class GemMuseumCompleteType { CraftUnLock = 0, Craft = 1, LevelUp = 2 };
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  // The sections by result: a new gem or technique (GemInfo with its effect), a level-up
  // (GemLevelUpInfo with its own effect), the effect list (Scroll) and the unlock note.
  widgets::Part<engine::Object> gemInfoObj{this, "GemInfo"};
  widgets::Part<ui::CommonList> gemInfo_Item{this, "GemInfo/Item"};
  widgets::Part<engine::Object> gemInfoEffObj{this, "GemInfo/Effect"};
  widgets::Part<engine::Object> gemLevelUpInfoObj{this, "GemLevelUpInfo"};
  widgets::Part<ui::CommonList> gemLevelUpInfo_Item{this, "GemLevelUpInfo/Item"};
  widgets::Part<engine::Object> gemUpgradeInfoEffObj{this, "GemLevelUpInfo/Effect"};
  widgets::Part<engine::Object> scrollObj{this, "Scroll"};
  widgets::Part<engine::Object> effectGrid{this, "Scroll/Effects"};
  widgets::Part<engine::Object> craftUnLockInfoObj{this, "CraftUnLockInfo"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "Button/Label"};

  ui::ClaSlotEQItemInfo slotEQItemCBInfo;
  GemMuseumCompleteType gemMuseumCompleteType = GemMuseumCompleteType::CraftUnLock;
  nDataTables::SlotEquipmentGroupType slotEquipmentGroupType{};
  nDataTables::SlotEquipmentSlotType slotEquipmentSlotType{};

  void SetInfoForCraftUnLock(const packet_client2continent::SlotEQItemCraftInfo& craft);
  void SetInfoForCraft(const packet_client2continent::SlotEQItemInvenInfo& stack,
                       nDataTables::SlotEquipmentGroupType group,
                       nDataTables::SlotEquipmentSlotType slot);
  void SetInfoForUpgrade(const packet_client2continent::SlotEQItemInvenInfo& stack,
                         nDataTables::SlotEquipmentGroupType group,
                         nDataTables::SlotEquipmentSlotType slot);
  void SetInfoForUpgrade(const packet_client2continent::OpenSlotEQItemInfo& slot);
  void OnClickEquip();
  void InitUI();

 protected:
  void Start() override { InitUI(); }
};

// The gem screens' controllers, registered once before the town's popups open.
void RegisterGemPopups();

}  // namespace content
