// Small components that views place in their templates, each watching one piece of the lord's
// state: the quest badge, the alliance-assembly icon, an item's icon, name and count, the icon
// of a building's progress gauge, and the town coach's reward popup.
//
//   auto* badge = object->AddComponent<ui::QuestNotification>();
//   badge->questNotiType = ui::QuestNotification::QuestNotiType::Time;   // before it starts
//   auto* coach = ui->MakePopup<ui::GatherTownCoachUI>(ui::PopupType::GatherTownCoach);
//   coach->SetData(nextReward, [] { /* the gather request */ });
//
// Hazards: the assembly icon's watch runs on the UI manager (it must step while the icon is
// hidden) and is stopped when the icon is disabled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace ui {

// The red badge of the quest buttons.
class QuestNotification : public core::GameNotification {
 public:
  enum class QuestNotiType { Main = 0, Time = 1, QuestBoard = 2 };
  // The quest board's entries: the server's progress of each, none without server data (the
  // quest-board holder fills it).
  static inline std::function<std::vector<std::optional<uint16_t>>()> questBoardProgress;

  QuestNotiType questNotiType = QuestNotiType::Main;
  // The badge object; its own object when unset.
  engine::WeakHandle<engine::Object> icon;

  void Set();
  static bool CheckNoti(QuestNotiType type);
  static bool CheckPossibleSpecialQuest(uint16_t progress);
  static bool CheckActiveSpecialQuest(uint16_t progress);

  void OnUpdateTimeQuestInfo() override { Set(); }
  void OnUpdateQuestBoardData() override { Set(); }

 protected:
  void OnEnable() override { Set(); }
};

// The HUD icon shown while an alliance war assembly runs; a tap opens the war information.
class NoticeAssembleIcon : public core::GameNotification {
 public:
  bool endStart = false;
  void Set();
  void SetActive(bool show);
  void OnAssembleEndTime() override;
  void OnAllianceWardInfoPopup();

 protected:
  void Awake() override;
  void Start() override;
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine Watch(engine::WeakHandle<NoticeAssembleIcon> self);
  engine::RoutineHandle watch_;
  bool starting_ = false;
};

// An item's icon, name and the count the lord holds; the two game tickets lead to their shop.
// Its widgets are optional children: "Icon", "Name", "Count", "Button".
class ItemViewUI : public core::GameNotification {
 public:
  // Opens the ticket shop's card-game tab on the popup just opened (the ticket shop sets it).
  static inline std::function<void(engine::Object& ticketShop)> setCardGameTab;

  uint16_t uItemType = 0;
  nDataTables::ItemType itemType{};

  void SetUshortToItemType() { itemType = static_cast<nDataTables::ItemType>(uItemType); }
  // Fills icon, name and count at once: a screen that adds the view calls it, so the view's
  // first frame already shows what the lord holds.
  void FillNow() { Init(); }
  void ItemCountUpdate();
  void BtnClick();
  void OnChangeInvenItem() override { ItemCountUpdate(); }
  // The game tickets live in their own inventory list, announced apart.
  void OnChangeTicketInvenItem() override { ItemCountUpdate(); }

 protected:
  void Init() override;

 private:
  template <class T>
  T* Widget(const char* path) const;
};

// The icon on a building's progress gauge, chosen by what the building is doing.
class BuildingGaugeIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  packet_client2continent::BuildingObj buildingObjData;
  nDataTables::BuildingState buildingState{};
  nDataTables::UnitGroupType squadType{};

  void SetData(const packet_client2continent::BuildingObj& building);
  void SetData(const packet_client2continent::BuildingObj& building,
               const packet_client2continent::TownTrainingInfo& training);
  void InitUI();

 protected:
  void Start() override { InitUI(); }
};

// The town coach's next reward, and its collection (PopupType::GatherTownCoach).
class GatherTownCoachUI : public DataFilledPopup {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> ItemBGSprite{this, "Item/Background"};
  widgets::Part<widgets::UISprite> ItemIconSprite{this, "Item/Icon"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> GatherBtn{this, "GatherButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  packet_client2continent::InvenItem NextReward;
  core::voidDelegate OnGatherBtn;

  void SetData(const packet_client2continent::InvenItem& item, core::voidDelegate gatherBtn);
  void InitUI() override;
  void SelectGatherBtn();

 protected:
  void Awake() override;
};

}  // namespace ui
