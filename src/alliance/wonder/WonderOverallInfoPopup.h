// The alliance's overview of the world's wonders, in two tabs: one row per wonder kind (who
// holds it, with its protection or the owner's power; how far the player's alliance has come
// in building it; or how many build it and whether the player's alliance may start), and the
// history of every wonder, paged from the server as the list is dragged past its end. The hub
// opens it from the lobby with the first history page; every field-object reply redraws the
// current tab.
//
//   field::OpenPopup(HubPopup::WonderOverallInfo, {std::any(firstPage)});
//
// Countdowns step once a second on the server tick. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "alliance/wonder/WonderDetailInfoUI.h"
#include "alliance/wonder/WonderKit.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspGetWonderHistoryPage_data;
}

namespace alliance {

class AllianceTerritoryWonderList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> spWonder{this, "Wonder"};
  widgets::Part<widgets::UILabel> lbWonderName{this, "Name"};
  widgets::Part<widgets::UIButton> btnAction{this, "ActionButton"};
  widgets::Part<widgets::UILabel> lbBtnAction{this, "ActionButton/Label"};
  widgets::Part<engine::Object> objComplete{this, "Complete"};
  widgets::Part<engine::Object> objBuilding{this, "Building"};
  widgets::Part<engine::Object> objOther{this, "Other"};
  widgets::Part<widgets::UILabel> lbConstructCondition{this, "Condition"};
  widgets::Part<engine::Object> allianceSymbolPos{this, "Complete/Symbol"};
  widgets::Part<widgets::UILabel> lbAliceName{this, "Complete/AllianceName"};
  widgets::Part<widgets::UILabel> lbAliceLeaderName{this, "Complete/Leader"};
  widgets::Part<engine::Object> objAllaincePower{this, "Complete/Power"};
  widgets::Part<widgets::UILabel> lbAlicePower{this, "Complete/Power/Label"};
  widgets::Part<engine::Object> objProtectedTime{this, "Complete/Protected"};
  widgets::Part<widgets::UILabel> lbProtectedTime{this, "Complete/Protected/Label"};
  widgets::Part<engine::Object> objCoordinate{this, "Coordinate"};
  widgets::Part<widgets::UILabel> lbCoordinate{this, "Coordinate/Label"};
  widgets::Part<widgets::UILabel> lbCoordinate2{this, "Building/Coordinate"};
  widgets::Part<widgets::UILabel> lbRamainTime{this, "Building/RemainTime"};
  widgets::Part<widgets::UILabel> lbMyAllianceName{this, "Building/AllianceName"};
  widgets::Part<engine::Object> myAllianceSymbolPos{this, "Building/Symbol"};
  widgets::Part<widgets::UILabel> lbWorldConstructing{this, "Other/Constructing"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> questionButton{this, "QuestionButton"};
  widgets::Part<widgets::UIButton> moveButton{this, "Coordinate/MoveButton"};

  nDataTables::cAllianceBuilding_Attribute attr;
  std::shared_ptr<packet_client2continent::AllianceWonderInfo> wonderInfo;
  packet_client2continent::WonderInfoForAllianceView worldWonderInfo;

  void SetInfo(const nDataTables::cAllianceBuilding_Attribute& row);
  void SetUI();
  void SetNoti();
  void StartTimer(int64_t endTick, uint16_t state);
  void StartProtectedTimer(int64_t constructedTick);
  void OnMove();
  void OnDeclare();
  void OnSupport();
  void OnDetailInfo();
  void SetPositionObject();
  void OnQuestion();

  // Whether the completed wonder of the kind belongs to the player's alliance.
  static bool OwnedByMe(const packet_client2continent::WonderInfoForAllianceView& view);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  nDataTables::FieldObjType Kind() const { return attr.FieldObjType; }
  void SetAction(int key, void (AllianceTerritoryWonderList::*handler)());
  WonderCountdowns countdowns_{{100021, 100046, 28}};
};

class WonderOverallInfoPopup : public ui::PopupController {
 public:
  enum class WonderOverallInfoPopupTabType { WonderList = 0, HistoryList = 1 };

  widgets::Part<widgets::UIToggle> wonderListToggle{this, "Tabs/WonderList"};
  widgets::Part<widgets::UIToggle> historyListToggle{this, "Tabs/HistoryList"};
  widgets::Part<widgets::UIScrollView> wonderListScrollView{this, "WonderList"};
  widgets::Part<engine::Object> wonderGrid{this, "WonderList/Grid"};
  widgets::Part<widgets::UIScrollView> historyListScrollView{this, "HistoryList"};
  widgets::Part<engine::Object> historyGrid{this, "HistoryList/Grid"};
  widgets::Part<engine::Object> objHistoryEmpty{this, "HistoryList/Empty"};
  widgets::Part<widgets::UILabel> historyEmptyLabel{this, "HistoryList/Empty/Label"};
  widgets::Part<widgets::UILabel> lbHistoryInfo{this, "HistoryInfo"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  WonderOverallInfoPopupTabType wonderOverallInfoPopupTabType =
      WonderOverallInfoPopupTabType::WonderList;
  std::vector<packet_client2continent::WonderHistoryInfo> wonderHistoryList;
  wonder::HistoryPaging paging;

  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(const std::vector<packet_client2continent::WonderHistoryInfo>& list);
  void SetType(WonderOverallInfoPopupTabType type) { wonderOverallInfoPopupTabType = type; }
  void SetPopup();
  void SetNoti();
  void SetWonderList();
  void RepositionWonderListObjectPool();
  void SetHistoryList();
  void AddHitoryList(std::size_t startIndex);
  void HistoryDataRecieve(
      const std::shared_ptr<packet_client2continent::RspGetWonderHistoryPage_data>& rsp);
  void OnChangeTab(widgets::UIToggle& toggle);
  void OnDragFinished();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnGetAllianceFieldObjInfo() { SetPopup(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

void RegisterWonderOverallInfoPopup();

}  // namespace alliance
