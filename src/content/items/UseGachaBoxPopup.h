// The lucky box popups (LuckyBox15, LuckyBoxRulet, LuckyBoxSlotMachine): every prize a box can
// give laid out as cells, the boxes and keys held, and on Open the request; when the reply names
// the prizes a marker, a wheel or a reel runs over the cells and stops on one showing the first
// prize, which then flies to the inventory. The popup stays open for the next box.
//
//   hub->OpenUILuckyBox(boxType, 1);   // the hub picks the popup by the box's expression type
//
// Parts: UITitle, ItemParent/<n> (cells: Icon, Grade, Name, Amount, Count, Selected, ResultEff),
// ItemInfo (Name, Explain), NeedKey (OpenButton, Key, KeyCount), NeedlessKey (OpenButton),
// NPCExplain, PopupExplain, Box, BoxCount, RollingEff, UseKeyClickEff, BackButton, CloseAllButton.
// Input is blocked from Open to the end of the reveal; a reply that never comes lifts it after
// kReplyWaitSec, and a reply naming no prize shown lands on a cell of its item type or skips
// the reveal.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "core/GameNotification.h"
#include "core/services/HubPopups.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace ui {
class GridCircle;
class UIWrapContentExt;
}  // namespace ui

namespace content {

class UseGachaBoxItem : public widgets::View {
 public:
  using GachaBoxItemOnDownCB =
      std::function<void(engine::Object& _pos, const packet_client2continent::InvenItem&)>;
  using voidDelegate = std::function<void()>;

  widgets::Part<widgets::UISprite> spItem{this, "Icon"};
  widgets::Part<widgets::UISprite> spGrade{this, "Grade"};
  widgets::Part<widgets::UILabel> lbItemName{this, "Name"};
  widgets::Part<widgets::UILabel> lbAmount{this, "Amount"};
  widgets::Part<widgets::UILabel> lbItemCount{this, "Count"};
  widgets::Part<widgets::UISprite> objSelected{this, "Selected"};
  widgets::Part<widgets::UISprite> objResultEff{this, "ResultEff"};
  packet_client2continent::InvenItem invenItem;
  GachaBoxItemOnDownCB itemOncDownCB;
  voidDelegate itemOnUpCB;

  void SetData(const packet_client2continent::InvenItem& _invenItem);
  void SetItemClickCB(GachaBoxItemOnDownCB _onDown, voidDelegate _onUp);
  void SetSelectedObj(bool _isOn);
  void SetResultEffect(bool _onOff);
  void OnDownItemIcon();
  void OnUpItemIcon();

 protected:
  void Awake() override;
};

class UseGachaBoxPopup : public ui::PopupController {
 public:
  static constexpr int SLOTMACHINE_UI_POS = 2;
  static constexpr float kReplyWaitSec = 5;

  widgets::Part<widgets::UILabel> lbUITitle{this, "UITitle"};
  widgets::Part<engine::Object> objItemParent{this, "Scroll/ItemParent"};
  widgets::Part<engine::Object> objItemInfo{this, "ItemInfo"};
  widgets::Part<widgets::UILabel> lbInfoItemName{this, "ItemInfo/Name"};
  widgets::Part<widgets::UILabel> lbInfoItemExplain{this, "ItemInfo/Explain"};
  widgets::Part<engine::Object> objNeedKey{this, "NeedKey"};
  widgets::Part<widgets::UIButton> btnOpenNeedKey{this, "NeedKey/OpenButton"};
  widgets::Part<engine::Object> objNeedlessKey{this, "NeedlessKey"};
  widgets::Part<widgets::UIButton> btnOpenNeedlessKey{this, "NeedlessKey/OpenButton"};
  widgets::Part<widgets::UILabel> lbNPCExplain{this, "NPCExplain"};
  widgets::Part<widgets::UILabel> lbPopupExplain{this, "PopupExplain"};
  widgets::Part<widgets::UISprite> spBox{this, "Box"};
  widgets::Part<widgets::UILabel> lbBoxCount{this, "BoxCount"};
  widgets::Part<widgets::UISprite> spKey{this, "NeedKey/Key"};
  widgets::Part<widgets::UILabel> lbKeyCount{this, "NeedKey/KeyCount"};
  widgets::Part<widgets::UISprite> objRollingEff{this, "RollingEff"};
  widgets::Part<widgets::UISprite> objUseKeyClickEff{this, "UseKeyClickEff"};
  widgets::Part<widgets::UIButton> btnBack{this, "BackButton"};
  widgets::Part<widgets::UIButton> btnCloseAll{this, "CloseAllButton"};

  std::optional<nDataTables::cGachaBox_Attribute> gachaBox;
  std::optional<nDataTables::cItem_RandomFixRewardBox> rfrBox;
  uint16_t boxItemType = 0, keyItemType = 0;
  int64_t boxCount = 0, curKeyCount = 0, needKeyCount = 0;
  std::vector<UseGachaBoxItem*> rewardItemList;
  ui::GridCircle* circleGrid = nullptr;  // the wheel: the cells' parent, for the roulette only
  static constexpr float kWheelRadius = 200;
  float ruletOriginAngle = 0;
  // The slot box's reel: the cells' parent wraps them inside its clipping panel.
  ui::UIWrapContentExt* wrapContent = nullptr;
  widgets::UIPanel* scollPanel = nullptr;
  float originYPos = 0;
  float reelItemSize = 100;
  // How far the reel has scrolled from its rest.
  float ReelOffset() const;
  int selectIdx = 0;
  bool waiting = false;  // Open sent, no reply yet
  bool revealing = false;

  // {LuckyBoxOffer}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetData(ui::PopupType _popupType, const nDataTables::cGachaBox_Attribute& _gachaBoxInfo);
  void SetData(ui::PopupType _popupType,
               const nDataTables::cItem_RandomFixRewardBox& _randomFixRewardBoxInfo);

  void OnClickOpenBox_NeedKey();
  void OnClickOpenBox_NeedlessKey();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnMouseDownCB(engine::Object& _pos, const packet_client2continent::InvenItem& _itemInfo);
  void OnCloseInfoObj();

  void SetLabelUI();
  // The reel: a clipping panel with a vertical scroll view around the cells, which wrap.
  void SetUpReel(engine::Object& cells);
  void StartRecievedItemEffectCoroutine(
      const std::vector<packet_client2continent::InvenItem>& rewards);
  // The landing cell for the first prize: a cell of the same type and count, else one of the
  // same type; none when no cell shows the type.
  std::optional<int> LandingIndex(const packet_client2continent::InvenItem& first);
  void EndEffectCoroutine(const std::vector<packet_client2continent::InvenItem>& rewards);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetUI();
  void NeedBoxItem();
  void NeedKeyItem();
  void SendOpen(bool gacha);
  void BlockInput(bool blocked);

  bool built_ = false;
  base::Random random_{0x6ac4u};
  engine::RoutineHandle reveal_, replyWait_;
};

class UseGachaBoxObserver : public core::GameNotification {
 public:
  void OnNotiRecieveGachaItem(
      const std::vector<packet_client2continent::InvenItem>& recieveItems) override;
  void OnNotiUseItem(const packet_client2continent::InvenItem& useItem,
                     const std::vector<packet_client2continent::InvenItem>& recievedItems) override;
  void OnChangeInvenItem() override;
};

}  // namespace content
