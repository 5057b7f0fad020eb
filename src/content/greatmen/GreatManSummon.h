// The fragment summon popup (PopupType GreatManFragmentSummon): one panel per summon kind
// ("Normal", "Rare": GreatManSummonObject) with a single summon (free while one is due, else a
// ticket) and a ten-fold summon (ten tickets), the tickets held, the free summons left or a
// one-second countdown to the next; each panel's reward button opens the kind's reward panel
// ("NormalReward", "RareReward": every fragment and item it can give), whose rate button opens
// the kind's rate panel ("NormalRate", "RareRate": the published chances by category). Short of
// tickets, the gold-coin buy popup sells them instead of summoning.
//
//   hub->OpenUI_GreatManFragmentSummon();  // asks for the summon state first when none is held
//
// The result popup (PopupType GreatManFragmentSummonResult) is opened by the hub's summon reply
// with (kind, count, rewards): a full-screen effect, then one card per reward turning over in
// turn ("Rewards/<n>", ItemGreatmanFragment), input blocked for 1.7 s + 1.5 s + 0.2 s a reward;
// it adds the rewards to the inventory, and summons again for the same count with tickets.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class ItemSlot;

// Forwards the hub's hooks to the views on its object that asked for them.
class SummonHooks : public core::GameNotification {
 public:
  std::function<void()> onGacha, onInven;
  void OnUpdateGachaGreatmanInfo() override {
    if (onGacha) onGacha();
  }
  void OnChangeInvenItem() override {
    if (onInven) onInven();
  }
};

// A free summon's state at `now` (server ticks): free, or the target its countdown runs to.
struct FreeSummonState {
  bool freeGachaAble = false;
  int64_t target = 0;
};
// Normal kind: `resetTick` is the next daily reset of the free count; the rare kind ignores it.
FreeSummonState CheckFreeSummon(nDataTables::GreatmanFragmentSummonType kind, int64_t lastFreeTick,
                                int64_t freeCount, int32_t maxFree, int32_t regenSec, int64_t now,
                                int64_t resetTick);

class GreatManSummonObject : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> btnSummon1{this, "Summon1"};
  widgets::Part<widgets::UILabel> lbBtnSummon1{this, "Summon1/Label"};
  widgets::Part<widgets::UIButton> btnSummon10{this, "Summon10"};
  widgets::Part<widgets::UILabel> lbFreeSummonTimer{this, "FreeTimer"};
  widgets::Part<widgets::UILabel> lbTicketCount{this, "TicketCount"};
  widgets::Part<widgets::UIButton> rewardInfoBtn{this, "RewardButton"};

  nDataTables::GreatmanFragmentSummonType summonType{};
  const nDataTables::cGreatmanFragment_SummonAttribute* summonAttr = nullptr;
  const nDataTables::cItem_GreatmanSummon* ticketItemData = nullptr;
  int64_t lastFreeGachaTick = 0;
  int64_t freeGachaPlayCount = 0;
  int64_t ticketItemCount = 0;
  bool freeGachaAble = false;
  engine::RoutineHandle FreeGachaRemainTimer;

  void SetUI();
  void UpdateGachaInfo();
  void ItemCountUpdate();
  void StartFreeGachaRemainTimer();
  void OnClick1SummonButton();
  void OnClick10SummonButton();
  // One step of the countdown: the label; true while time is left.
  bool FreeGachaRemainStep(int64_t target);

 protected:
  void Awake() override;
  void Start() override;
};

// Opens the gold-coin buy popup for summon tickets (at most `maxCount`).
void OpenSummonTicketBuy(const nDataTables::cItem_GreatmanSummon* ticket, int64_t maxCount);

class GreatManSummonRewardObject : public widgets::View {
 public:
  widgets::Part<widgets::UIScrollView> scGreatmanPiece{this, "Fragments"};
  widgets::Part<engine::Object> gridGreatmanPiece{this, "Fragments/Grid"};
  widgets::Part<widgets::UIScrollView> scItem{this, "Items"};
  widgets::Part<engine::Object> gridItem{this, "Items/Grid"};
  widgets::Part<widgets::UIButton> rewardRateInfoBtn{this, "RateButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  nDataTables::GreatmanFragmentSummonType summonType{};

  void SetRewardList();
  void RewardObjOpen();
  void RewardObjClose();
  void OnClickRewardIconCB(ItemSlot& cell);

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManSummonRewardRateObject : public widgets::View {
 public:
  widgets::Part<engine::Object> table{this, "Table"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  nDataTables::GreatmanFragmentSummonType summonType{};

  void SetRateList();
  void RewardRateObjOpen();
  void RewardRateObjClose();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManSummonPopup : public ui::PopupController {
 public:
  widgets::Part<GreatManSummonObject> normalObj{this, "Normal"};
  widgets::Part<GreatManSummonObject> rareObj{this, "Rare"};
  widgets::Part<GreatManSummonRewardObject> normalReward{this, "NormalReward"};
  widgets::Part<GreatManSummonRewardObject> rareReward{this, "RareReward"};
  widgets::Part<GreatManSummonRewardRateObject> normalRate{this, "NormalRate"};
  widgets::Part<GreatManSummonRewardRateObject> rareRate{this, "RareRate"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<GreatManSummonObject*> summonObjs;
  std::vector<GreatManSummonRewardObject*> summonRewardObjs;
  std::vector<GreatManSummonRewardRateObject*> summonRewardRateObjs;

  void OnCloseAllPopup();

 protected:
  void Awake() override;
};

class GreatManSummonResultPopup : public ui::PopupController {
 public:
  static constexpr float startDealy = 0.5f;
  static constexpr float gapTimeDealy = 0.1f;

  widgets::Part<engine::Object> gridRewards{this, "Rewards"};
  widgets::Part<widgets::UILabel> lbTicketCount{this, "TicketCount"};
  widgets::Part<widgets::UISprite> spTicket{this, "TicketIcon"};
  widgets::Part<widgets::UIButton> reGachaButton{this, "ReGachaButton"};
  widgets::Part<widgets::UILabel> lbGachaButton{this, "ReGachaButton/Label"};
  widgets::Part<widgets::UIButton> okButton{this, "OkButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  widgets::Part<engine::Object> objFullScreenEffect{this, "FullScreenEffect"};

  nDataTables::GreatmanFragmentSummonType summonType{};
  const nDataTables::cItem_GreatmanSummon* ticketItemData = nullptr;
  int gachaCount = 0;
  int64_t ticketItemCount = 0;
  std::vector<packet_client2continent::InvenItem> rewardItemList;
  engine::RoutineHandle openSequence;
  bool blocking = false;

  void SetData(nDataTables::GreatmanFragmentSummonType type, int count,
               const std::vector<packet_client2continent::InvenItem>& rewards);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void ItemCountUpdate();
  void OnClickReGacha();
  void OnCloseAllPopup();
  void BlockInput(bool on);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace content
