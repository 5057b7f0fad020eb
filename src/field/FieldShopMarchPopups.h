// The two popups that act on one march on its way: the speed-up list (PopupType
// FieldShopMarchAcc) uses a held speed-up item or buys and uses one with gold coins, and the
// return popup (FieldShopMarchReturn) calls a single march back or cancels a rally with its
// one item. Neither sends a request of its own: the hub's item requests read the open popup's
// march (routine::FieldShopMarchTarget, installed while the popup lives) and send the march
// request that fits.
//
//   ui->MakePopup<field::FieldShopMarchAccPopup>(ui::PopupType::FieldShopMarchAcc)
//       ->SetInfoForSingleMarch(uuid, line.EndTick, line.BaseDuration);
//
// A screen that knows only the popup type hands the march over as queued arguments:
// {std::string singleMarchUUID, std::string multiMarchUUID, int64_t endTick, int64_t totalTick};
// a single id alone is a single march, a rally id alone a rally, both a march inside a rally
// (the return popup takes the single march when one is named).
//
// Both close when the march's time runs out. In its last MarchAccItemNotUseTimeSec whole seconds
// a speed-up row greys out for good, so no request races the arrival.
// Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "routine/march/FieldShopMarchTarget.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace field {

using routine::FieldShopMarchAccType;

class FieldShopMarchAccPopup;

// One speed-up item: "Grid/<n>" of the speed-up popup.
class FieldShopMarchAccList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<widgets::UIButton> useButton{this, "UseButton"};
  widgets::Part<widgets::UIButton> buyUseButton{this, "BuyUseButton"};
  widgets::Part<widgets::UILabel> goldCoinLabel{this, "BuyUseButton/GoldCoin"};

  nDataTables::ItemType itemType = nDataTables::ItemType::IT_None;
  int64_t heldCount = 0;
  bool buttonsDisabled = false;

  void SetInfo(nDataTables::ItemType _ItemType);
  void OnUse();
  void OnBuyUse();
  // Greys both buttons out for good once the popup has too little time left.
  void Refresh(int64_t remainTick);

 protected:
  void Awake() override;
  FieldShopMarchAccPopup* Popup() const;
};

class FieldShopMarchAccPopup : public ui::PopupController {
 public:
  struct MarchAccItemInfo {
    nDataTables::ItemType itemType = nDataTables::ItemType::IT_None;
    int32_t sortingOrder = 0;
    bool isHaveItem = false;
  };

  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  routine::FieldShopMarchTarget target;
  int64_t remainTick = 0;
  int64_t endTick = 0;
  int64_t totalTick = 0;
  std::vector<MarchAccItemInfo> marchAccItemInfoList;

  void SetInfoForSingleMarch(const std::string& _SingleMarchUUID, int64_t _EndTick,
                             int64_t _TotalTick);
  void SetInfoForMultiMarch(const std::string& _MultiMarchUUID, int64_t _EndTick,
                            int64_t _TotalTick);
  void SetInfoForParticipantMarch(const std::string& _SingleMarchUUID,
                                  const std::string& _MultiMarchUUID, int64_t _EndTick,
                                  int64_t _TotalTick);
  void OnClickBackButton() override;
  void SetQueuedArgs(const std::vector<std::any>& args) override;

  // The items offered, held first, then by sorting order: an item neither held nor buyable is
  // left out.
  static std::vector<MarchAccItemInfo> ListItems();
  // Whole seconds are left for a speed-up to be used.
  static bool CanUseSpeedUp(int64_t remainTick);
  void SetScroll();
  std::vector<FieldShopMarchAccList*> Rows();
  // One frame's refresh; false once the popup has closed.
  bool Step();

  void OnSingleMarchAcceleration(const std::string& uuid, int64_t end);
  void OnMultiMarchAcceleration(const std::string& uuid, int64_t end);
  void OnAccelerateOtherMarchFromRally(const std::string& multi, const std::string& single,
                                       int64_t end);
  void OnMyMarchList();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetTarget(FieldShopMarchAccType kind, const std::string& single, const std::string& multi,
                 int64_t end, int64_t total);
};

class FieldShopMarchReturnPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Label"};
  widgets::Part<widgets::UILabel> itemNameLabel{this, "Item/Name"};
  widgets::Part<widgets::UILabel> itemCountLabel{this, "Item/Count"};
  widgets::Part<widgets::UIButton> useButton{this, "UseButton"};
  widgets::Part<widgets::UIButton> buyUseButton{this, "BuyUseButton"};
  widgets::Part<widgets::UILabel> goldCoinLabel{this, "BuyUseButton/GoldCoin"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  routine::FieldShopMarchTarget target;
  nDataTables::ItemType itemType = nDataTables::ItemType::IT_None;
  int64_t endTick = 0;
  int64_t totalTick = 0;
  bool held = false;

  void SetInfoForSingleMarch(const std::string& _SingleMarchUUID, int64_t _EndTick,
                             int64_t _TotalTick);
  void SetInfoForMultiMarch(const std::string& _MultiMarchUUID, int64_t _EndTick,
                            int64_t _TotalTick);
  void OnUse();
  void BuyAndUse_CB();
  void OnClickBackButton() override;
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  bool Step();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetPopup();
};

// The march of queued arguments; none when they are not the four values above.
struct QueuedMarch {
  std::string single, multi;
  int64_t endTick = 0, totalTick = 0;
};
std::optional<QueuedMarch> ReadQueuedMarch(const std::vector<std::any>& args);

// Passes the hub's march notifications on to whichever of the two popups is on its object.
class FieldShopMarchObserver : public core::GameNotification {
 public:
  void OnSingleMarchAcceleration(const std::string& uuid, int64_t end) override;
  void OnMultiMarchAcceleration(const std::string& uuid, int64_t end) override;
  void OnAccelerateOtherMarchFromRally(const std::string& multi, const std::string& single,
                                       int64_t end) override;
  void OnChangeInvenItem() override;
  void OnMyMarchList() override;
  void OnRecallSingleMarch(const std::string& uuid) override;
  void OnCancelMultiMarch() override;
};

void RegisterFieldShopMarchPopups();

}  // namespace field
