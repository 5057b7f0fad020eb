// The world-treasure popups: the map of held treasures with a bottom row of every treasure
// (415), one treasure's information with its skills (416), and the paged history of who took
// or lost which treasure (417).
//
//   hub->OpenWorldTreasurePopup();          // the treasure information, then the map popup
//   auto* info = ui->MakePopup<field::WorldTreasureInfoUI>(ui::PopupType::WorldTreasureInfo);
//   info->SetInfo(type, field::WorldTreasureUIType::Shared);
//
// Main thread only. Each popup observes the hub through a small component on its object.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "protocol/BattleRecords.h"
#include "protocol/WorldContentCommands.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/WorldTreasureTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/View.h"

namespace ui {
class RecyclingScroll;
}
namespace town {
class UIDraggableContinentMapCamera;
}

namespace field {

enum class WorldTreasureUIType { Dictionary = 0, Get = 1, Shared = 2 };

// One treasure of the bottom row: locked while nobody holds it.
class WorldTreasureIcon : public widgets::ClonableView<WorldTreasureIcon> {
 public:
  widgets::Part<engine::Object> lockObj{this, "Lock"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  nDataTables::WorldTreasureType worldTreasureType = nDataTables::WorldTreasureType::WTT_None;
  std::function<void(nDataTables::WorldTreasureType)> CB;

  void SetInfo(nDataTables::WorldTreasureType type,
               std::function<void(nDataTables::WorldTreasureType)> cb, bool locked);
  void OnChangeToggle();
};

class WorldTreasureUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> lockedObj{this, "Locked"};
  widgets::Part<widgets::UILabel> lockedInfoLabel{this, "Locked/Info"};
  widgets::Part<widgets::BoxCollider> mapCollider{this, "Map"};
  widgets::Part<widgets::UISprite> mapPicture{this, "Map/Picture"};
  widgets::Part<engine::Camera> mapCamera{this, "Map/Camera"};
  widgets::Part<engine::Object> mapIconRoot{this, "Map/Icons"};
  widgets::Part<engine::Object> bottomIconGrid{this, "Bottom/Grid"};
  widgets::Part<engine::Object> treasureObjectRoot{this, "Model"};
  widgets::Part<engine::Object> treasureLightObj{this, "Light"};
  widgets::Part<widgets::UILabel> ownerNameLabel{this, "Owner"};
  widgets::Part<widgets::UILabel> treasureNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> coordinateLabel{this, "Coordinate"};
  widgets::Part<widgets::UIButton> infoButton{this, "InfoButton"};
  widgets::Part<widgets::UIButton> historyButton{this, "HistoryButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  int32_t mapCameraZValue = 492;
  std::vector<nDataTables::cWorldTreasure_Attribute> attributeList;
  nDataTables::WorldTreasureType selectTreasureType = nDataTables::WorldTreasureType::WTT_None;
  std::shared_ptr<packet_client2continent::RspGetWorldTreasureInfo_data> rspData;
  std::map<nDataTables::WorldTreasureType, engine::WeakHandle<WorldTreasureIcon>> toggleDic;
  std::map<nDataTables::WorldTreasureType, engine::WeakHandle<engine::Object>> iconObjDic;
  engine::WeakHandle<engine::Animation> treasureAnimator;
  bool isOpenDetailPopup = false;

  void SetUI();
  void OnChangeSelectType(nDataTables::WorldTreasureType type);
  void OnForcedChangeSelectTreasure(nDataTables::WorldTreasureType type);
  void OnClickTreasureInfoButton();
  void OnClickOpenHistoryButton();
  void OnClickBackButton() override;
  void OnClickCloseButton();
  // A cell of the continent as a position on the small map.
  engine::Vec3 CoordinateToPosition(int32_t x, int32_t y);
  // Glides the map camera to a cell over 0.3 s, keeping the view on the map.
  void MoveToCoordinate(int32_t x, int32_t y);
  engine::Vec3 GetCameraPosition(town::UIDraggableContinentMapCamera& drag, int32_t x, int32_t y);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetLockedUI();
  void SetMapUI();
  void SortIconWidgetDepth();
  // Lays the icon's widgets, in their own depth order, into the band of that order number.
  static void SetIconWidgetDepth(engine::Object& icon, int order);
  void SetBottomListUI();
  void SetSelectInfoUI();
  void SetWorldTreasureAnimation(bool on);
  const packet_client2continent::WorldTreasureOwnerInfo* OwnerOf(
      nDataTables::WorldTreasureType type) const;
  int64_t lockedUntil_ = 0;
  bool countingDown_ = false;
};

class WorldTreasureInfoUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> leftArrowObj{this, "LeftArrow"};
  widgets::Part<engine::Object> rightArrowObj{this, "RightArrow"};
  widgets::Part<engine::Object> shareButtonObj{this, "ShareButton"};
  widgets::Part<engine::Object> treasureObjectRoot{this, "Model"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> activeSkillExplainLabel{this, "Active/Explain"};
  widgets::Part<widgets::UILabel> activeSkillCooltimeLabel{this, "Active/CoolTime"};
  widgets::Part<widgets::UILabel> activeSkillLvConditionLabel{this, "Active/Level"};
  widgets::Part<widgets::UILabel> passiveSkillExplainLabel{this, "Passive"};
  widgets::Part<engine::Object> durationSkillUseCntObj{this, "Active/UseCount"};
  widgets::Part<widgets::UILabel> durationSkillUseCntLabel{this, "Active/UseCount/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::WorldTreasureType currenTreasureType = nDataTables::WorldTreasureType::WTT_None;
  WorldTreasureUIType UIType = WorldTreasureUIType::Dictionary;
  std::function<void(nDataTables::WorldTreasureType)> ChangeCB;
  std::function<void()> closeCB;
  std::string oldUserName;

  void SetInfo(nDataTables::WorldTreasureType type, WorldTreasureUIType uiType,
               std::function<void(nDataTables::WorldTreasureType)> changeCB,
               std::function<void()> close);
  void SetInfo(nDataTables::WorldTreasureType type, WorldTreasureUIType uiType,
               const std::string& oldOwner);
  void SetInfo(nDataTables::WorldTreasureType type, WorldTreasureUIType uiType);
  void OnClickLeftButton();
  void OnClickRightButton();
  void OnclickShareButton();
  void OnClickBackButton() override;
  void OnSendChatForShare();

  // The chat share of a taken treasure (treasure type, previous owner, chat message type).
  static inline std::function<void(nDataTables::WorldTreasureType, const std::string&, int)>
      shareToChat;

 protected:
  void Awake() override;

 private:
  void InitUI();
  void SetSkillInfoUI();
  void Page(int step);
};

// One line of the treasure history.
class WorldTreasureRecordList : public widgets::ClonableView<WorldTreasureRecordList> {
 public:
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  void SetInfo(const packet_client2continent::WorldTreasureHistoryInfo& entry);
};

class WorldTreasureRecordUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> scrollObj{this, "Scroll"};
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  ui::RecyclingScroll* recyclingScroll = nullptr;
  std::vector<packet_client2continent::WorldTreasureHistoryInfo> historyList;
  bool isEndOfList = false;
  bool requestNextList = false;

  void SetInfo(const std::vector<packet_client2continent::WorldTreasureHistoryInfo>& list);
  bool SetListCB(engine::Object* row, int index);
  void OnAddWorldTreasureHistory(
      const std::vector<packet_client2continent::WorldTreasureHistoryInfo>& page);
  // A page request that came back without a page: the list may be paged again.
  void OnHistoryPageFailed();
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  void FindRecyclingScroll();
};

// A world-treasure skill of mine from the skill quick slots: the treasure, the skill, the castle
// level it needs, the uses left, a live cool-time line and the use button (418).
class WorldTreasureSkillQuickSlotDetailUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> treasureObjRoot{this, "Model"};
  widgets::Part<widgets::UILabel> treasureNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UIButton> useButton{this, "UseButton"};
  widgets::Part<widgets::UILabel> coolTimeLabel{this, "CoolTime"};
  widgets::Part<engine::Object> limitLevelLabelObj{this, "LimitLevel"};
  widgets::Part<widgets::UILabel> limitLevelLabel{this, "LimitLevel/Label"};
  widgets::Part<engine::Object> useCntLabelObj{this, "UseCount"};
  widgets::Part<widgets::UILabel> useCntlabel{this, "UseCount/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::optional<nDataTables::cWorldTreasure_SkillMapping> skillMapping;
  nDataTables::WorldTreasureSkillType skillType = nDataTables::WorldTreasureSkillType::WTST_None;
  int64_t originCoolTime = 0;
  int64_t coolDownEndTick = 0;
  int64_t durationEndTick = 0;

  // Closes an open detail and shows this skill's (the quick slot list's tap).
  static WorldTreasureSkillQuickSlotDetailUI* Open(nDataTables::WorldTreasureSkillType skill);
  void SetInfo(nDataTables::WorldTreasureSkillType skill);
  void SetUseSkillUI();
  void SetCoolTimeInfo();
  void UpdateCoolTimeLabel();
  void OnClickSkillUseButton();
  void OnClickBackButton() override;
  // The hub's notices, as the observer hands them on.
  void OnChangeWorldTreasureSkillCoolTime();
  void OnWorldTreasureSkillDurationEnd();
  void OnUpdateDurationActiveSkillInfo();
  void OnUpdateWorldtreasureInfo();

 protected:
  void Awake() override;
  void Update() override;
};

void RegisterWorldTreasurePopups();

}  // namespace field
