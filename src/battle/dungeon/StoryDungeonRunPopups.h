// The small views around a story-dungeon run:
// - StoryDungeonHealUI (PopupType::StoryDungeonHeal): a cure of the run's lost units, priced in
//   gold coins by the cures already bought in the run.
// - StoryDungeonRewardInfoUI (PopupType::StoryDungeonRewardInfo): the items the run's steps
//   earned, growing while open.
// - StoryDungeonReturnCheckUI (PopupType::StoryDungeonReturnCheck): the way out (to the field,
//   out of every popup, or back to the stage map), crediting the run's rewards once.
// - StoryDungeonTicketViewUI: the ticket counter with its button to the ticket shop.
//
//   auto* heal = mgr->MakePopup<StoryDungeonHealUI>(ui::PopupType::StoryDungeonHeal);
//   heal->SetInfo(cures, lost, blocked);
//
// No way out sends a request: the server already holds the run. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "protocol/HeroCommands.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace battle {

class StoryDungeonExploreUI;

class StoryDungeonHealUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> cureBtn{this, "CureButton"};
  widgets::Part<widgets::UILabel> priceLabel{this, "CureButton/Price"};
  widgets::Part<engine::Object> blockExplainObj{this, "BlockExplain"};
  widgets::Part<widgets::UIButton> backBtn{this, "BackButton"};

  int32_t priceValue = 0;

  // The price of the next cure: the first treatment row, highest count first, at or below
  // the cures bought; 0 without one.
  static int32_t CurePrice(int32_t curCureCnt);
  void SetInfo(int32_t curCureCnt, int64_t injuredUnitCnt, bool isBlockCure);
  void OnClickCureButton();

 protected:
  void Awake() override;
};

class StoryDungeonRewardInfoUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backBtn{this, "BackButton"};

  engine::WeakHandle<StoryDungeonExploreUI> storyDungeonExploreUI;

  void SetInfo(StoryDungeonExploreUI* screen);
  void SetList();
  void OnTakeRewardStoryDungeonExplore(
      const packet_client2continent::RspTakeRewardStoryDungeonExplore_data& reply);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AddRow(const packet_client2continent::InvenItem& item);
};

class StoryDungeonReturnCheckUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> fieldBtn{this, "FieldButton"};
  widgets::Part<widgets::UIButton> townBtn{this, "TownButton"};
  widgets::Part<widgets::UIButton> stageBtn{this, "StageButton"};
  widgets::Part<widgets::UIButton> backBtn{this, "BackButton"};

  bool isNeedGetRewardNoti = false;
  std::vector<packet_client2continent::InvenItem> totalGetRewardList;
  std::function<void()> cancleCB;

  void SetCancleCB(std::function<void()> callback) { cancleCB = std::move(callback); }
  void OnClickMoveFieldBtn();
  void OnClickMoveTownBtn();
  void OnClickMoveStoryDungeonStageUI();
  void OnClickBackButton() override;
  // The way the card battle's back button opens it during a boss fight.
  static void OpenWithCancel(std::function<void()> cancel);

 protected:
  void Awake() override;
  void Start() override;
};

class StoryDungeonTicketViewUI : public widgets::View {
 public:
  // Turns the opened field shop to its story-dungeon ticket tab (the field shop fills it).
  static inline std::function<void(engine::Object& fieldShop)> setTicketTab;
  // The field shop on its story-dungeon ticket tab (the monster popup's offer uses it too).
  static void OpenTicketShop();

  widgets::Part<widgets::UILabel> CntLabel{this, "Count"};
  widgets::Part<widgets::UILabel> CntLabel_MAX{this, "CountMax"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<widgets::UIButton> ticketBtn{this, "TicketButton"};

  void SetLabel();
  void OnClickTicketBtn();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace battle
