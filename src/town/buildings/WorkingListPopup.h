// The working list (PopupType::WorkingList): the work page, six folding sections (marches,
// work slots, training, crafting, treatment, research) of one row per work item, and the
// shortcut page of the town's facilities from the working-list table.
//
//   ui->MakePopup(ui::PopupType::WorkingList);   // "Left/<kind>/Items/<n>", "Shortcuts/<n>"
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace nDataTables {
enum class AllianceHelpType : int32_t;
}

namespace town {

enum class WorkingListPopupType : int32_t {
  None = 0,
  Troop = 1,
  Construct = 2,
  Research = 3,
  Training = 4,
  Crafting = 5,
  Treatment = 6
};

// How a row's item speed-up fills the item popup it opened (numbered as that popup's kinds).
enum class BoostItemKind {
  BuildingUpgrade = 0,
  BuildingDemolish = 4,
  TownTechResearch = 1,
  UnitTraining = 2,
  UnitTreatment = 3,
  DefenseWeaponCraft = 5
};

// What the working list asks of screens that sit above it (the world map, the item, mission
// and shop popups); unset, a march row's go-to does not move the map and a popup opens as it
// comes.
struct WorkingListHooks {
  // FieldObject::MoveViewportWithMarchActionButton: the map follows the march from that cell.
  std::function<void(const std::vector<int32_t>& cell, const std::string& marchUUID)> followMarch;
  // FieldObject::MoveViewportWithTileActionButton.
  std::function<void(const std::vector<int32_t>& tile)> moveToTile;
  // UseBoostItemUI::SetData on the opened item popup.
  std::function<void(engine::Object& popup, BoostItemKind kind,
                     const packet_client2continent::BuildingObj* building)>
      setBoostItem;
  // MissionPopup::SetInfo with the daily tab.
  std::function<void(engine::Object& popup)> setMissionDaily;
  // InventoryShopPopupUI::SetStartPopupTap with the shop tab.
  std::function<void(engine::Object& popup)> setShopStartTab;
};
WorkingListHooks& GetWorkingListHooks();
// Opens the item speed-up popup for that work, filled through the hook.
void OpenBoostItem(BoostItemKind kind, const packet_client2continent::BuildingObj* building);

class WorkingListItem : public widgets::View {
 public:
  using Callback = std::function<void()>;
  Callback resetTitleItemsCB;
  widgets::Part<widgets::UILabel> emptyLabelPart{this, "Empty"};
  widgets::Part<engine::Object> basicPart{this, "Basic"};
  widgets::Part<widgets::UISprite> targetSprite{this, "Basic/Target"};
  widgets::Part<widgets::UILabel> targetLabel{this, "Basic/TargetLabel"};
  widgets::Part<widgets::UIProgressBar> progress{this, "Basic/Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Basic/Progress/Label"};
  widgets::Part<engine::Object> btnPart{this, "Btn"};
  widgets::Part<widgets::UIButton> btn{this, "Btn/Button"};
  widgets::Part<widgets::UISprite> btnSprite{this, "Btn/Button/Sprite"};
  widgets::Part<widgets::UILabel> btnIconLabel{this, "Btn/Button/Label"};
  widgets::Part<engine::Object> btnNotiObj{this, "Btn/Button/Noti"};
  widgets::Part<engine::Object> immediAccelPart{this, "Pair"};
  widgets::Part<widgets::UIButton> immediBtn{this, "Pair/Immediate"};
  widgets::Part<widgets::UILabel> immediIconLabel{this, "Pair/Immediate/Label"};
  widgets::Part<widgets::UIButton> accelBtn{this, "Pair/Accel"};
  widgets::Part<widgets::UILabel> accellIconLabel{this, "Pair/Accel/Label"};
  widgets::Part<engine::Object> waitPart{this, "Wait"};
  widgets::Part<widgets::UISprite> waitSprite{this, "Wait/Sprite"};
  widgets::Part<widgets::UILabel> waitLabel{this, "Wait/Label"};

  WorkingListPopupType curWorkingType = WorkingListPopupType::None;
  packet_client2continent::BuildingObj* curBuildingObj = nullptr;  // live records of the town
  packet_client2continent::HammerObj* curHammerObj = nullptr;
  // A march row keeps its own copy; empty once the march has left the lord's list.
  std::optional<packet_client2continent::SingleMarchInfo> curSingleMarchInfo;
  bool isMultiMarch = false;
  // Copies of the rally and staying records, looked up again on every layout.
  std::optional<packet_client2continent::MultiMarchInfo> curMultiMarchInfo;
  std::string troopActionStr;
  bool isTroop = false;
  bool isWaitingItem = false;
  std::optional<packet_client2continent::MyFieldFarmGatheringInfo> FarmInfo;
  std::optional<packet_client2continent::MyFieldRuinsDetailInfo> RuinsInfo;
  std::optional<packet_client2continent::MyFieldAllianceFortressOccupyingInfo> FortressInfo;
  std::optional<packet_client2continent::MyFieldAllianceFarmOccupyingInfo> AlFarmInfo;
  std::optional<packet_client2continent::MyFieldAllianceDepotOccupyingInfo> AlDepotInfo;
  std::optional<packet_client2continent::MyFieldAllianceWonderOccupyingInfo> WonderInfo;

  void SetData(WorkingListPopupType _type, packet_client2continent::BuildingObj& buidingObj);
  void SetData(WorkingListPopupType _type, packet_client2continent::HammerObj& hammerObj);
  void SetData(WorkingListPopupType _type,
               const packet_client2continent::SingleMarchInfo& _singleMarchInfo,
               Callback _callback);
  void SetData_empty(const std::string& emptyStr);
  void SetParts();
  void SetParts_EmptyString(const std::string& msg);
  void Setparts_AllOff();
  void SetBtnPart(bool isRed, const std::string& btnStr, Callback btnEvent);
  void SetWorkNoti(bool isNoti);
  void SetImmediateBtnPart(Callback btnEvent);
  void SetAccelBtnPart(const std::string& btnStr, Callback btnEvent);
  void UpdatePart_Construct();
  void UpdatePart_Research();
  void UpdatePart_Training();
  void SetTrainingTargetIcon();
  void UpdatePart_Crafting();
  void UpdatePart_Treatment();
  void UpdatePart_Troop();
  void UpdateSingleMarchGauge();
  bool CheckChangeSingleMarchState();
  bool CheckChangeAutoHuntMarchState();
  void MoveToMarch();
  // The world-map move for a march; a free function as it also runs after the list closed.
  static void MoveToMarch(const packet_client2continent::SingleMarchInfo& march);
  // Timer steps, forwarded by the row's observer.
  void OnProgress(WorkingListPopupType kind, int key, int64_t remain, float progressValue);
  void OnHammerStep(const packet_client2continent::HammerObj& hammer, int64_t remain,
                    float progressValue);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetStayingInfos();
  void GoToMarch();
  // The row's shapes: the start of idle work, a gold button with the notice mark, finished
  // work's collect, running work's help (where it may be asked) or gold and item speed-ups.
  void Waiting(const std::string& text, int btnKey, Callback open);
  void MarkedBtn(int btnKey, Callback event);
  void Done(int btnKey, Callback collect);
  void SpeedUps(nDataTables::AllianceHelpType help, Callback gold, int accelKey, Callback accel);
  // A building kind's row; idleText is what the idle building's row says.
  void LayOutBuildingWork(const std::string& idleText, Callback showTarget,
                          bool collectable = true);
  std::string BarrackIcon() const;
};

class WorkingListTitleItem : public widgets::View {
 public:
  using CallBack = std::function<void()>;
  widgets::Part<widgets::UISprite> titleIconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> titleIconNameLabel{this, "Name"};
  widgets::Part<widgets::UIGrid> itemsGrid{this, "Items"};
  widgets::Part<widgets::UIToggle> listToggle{this, "Toggle"};
  widgets::Part<widgets::UILabel> notiCountLabel{this, "Noti"};

  CallBack listRepositonCB;
  CallBack switchMenuToggleCB;
  WorkingListPopupType curWorkingType = WorkingListPopupType::None;
  std::vector<nDataTables::WorkinglistNotiCountType> checkCountTypes;
  bool isPoldedTitle = true;

  bool SetData(WorkingListPopupType _workingType, CallBack callback_ListRepositon,
               CallBack callBack_switchToggle);
  void CheckEmptyTitle();
  void UpdateTitleItem();
  void ItemGridRefresh();
  void OnChangeWorkingListCount();
  void OnStartAutoHuntMarch();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  WorkingListItem* NewRow();
  int rows_ = 0;
};

// One shortcut of the shortcut page: its icon, name and lock; the lock shows when the third
// argument (whether the facility is usable) is false, yet the shortcut still takes taps.
class WorkingListShorcutItem : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> iconLabel{this, "Label"};
  widgets::Part<engine::Object> lockPart{this, "Lock"};
  widgets::Part<widgets::UIButton> button{this, ""};

  void SetIcon(const std::string& _spriteName, const std::string& _labelName, bool _isLock);
  void SetIcon(const std::string& _spriteName, const std::string& _labelName, bool _isLock,
               widgets::EventDelegate _del);
  void SetIcon(const std::string& _spriteName, const std::string& _labelName, bool _isLock,
               std::function<void()> _CB);
  void SetIcon(const std::string& _spriteName, const std::string& _labelName, bool _isLock,
               std::function<void(ui::PopupType, nDataTables::BuildingType)> _CB,
               ui::PopupType _PopupType, nDataTables::BuildingType _BuildingType);
};

class WorkingListPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UITable> LeftList{this, "Left"};
  widgets::Part<widgets::UIToggle> leftMenuToggleBtn{this, "LeftToggle"};
  widgets::Part<widgets::UIToggle> rightMenuToggleBtn{this, "RightToggle"};
  widgets::Part<widgets::UIGrid> shortcutGrid{this, "Shortcuts"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  bool existWorkingItem = false;

  void SetListItem();
  void AddTitleItem(WorkingListPopupType _type);
  void SetShortcutList();
  void switchToggleMenu();
  void ListReposition();
  void OnClickBackButton() override;
  void OnClickCloseButton();
  bool CreatableEmblem() const;
  void OnClickEmblem(bool _Openable);
  void MakeNotiPopup_waitCollect(nDataTables::BuildingType _buildType);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace town
