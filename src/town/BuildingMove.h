// The building-move screen: the town's movable points get markers, the player picks a building
// and a target point and the two swap on screen; an automatic arrangement sorts the buildings
// by type and level. Nothing is sent before the confirmation; the hub's reply chain closes the
// screen and rebuilds the town.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::BuildingMove);   // from the ring
//
// While open, cMyTownInfo::townBuildingMoving is set and the town is in its move mode
// (OnBuildingMove). Hazards: main thread only; the markers hang under the build points.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/BuildingTable.h"
#include "ui/UIManager.h"

namespace town {

class BuildingMovePopup;

// The town's move mode: the HUD, thieves, NPCs and building parts hidden, the points' and the
// forests' buttons off (or all back on).
void OnBuildingMove(bool moving);

class BuildingMovePoint : public engine::Clonable<BuildingMovePoint> {
 public:
  engine::WeakHandle<widgets::UIButton> button;
  packet_client2continent::BuildingObj obj;
  engine::WeakHandle<BuildingMovePopup> popup;
  void SetData(const packet_client2continent::BuildingObj& _obj);
  void OnClick_();
};

class BuildingMovePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> OkButton{this, "OkButton"};
  widgets::Part<widgets::UIButton> AutoButton{this, "AutoButton"};
  widgets::Part<widgets::UIButton> CancelButton{this, "CancelButton"};

  std::vector<engine::WeakHandle<engine::Object>> Pool;
  // One entry per movable point, ascending: Pos the point, UUID the building placed there now
  // ("" for none), Level the castle level that opens the point.
  std::vector<packet_client2continent::BuildingObj> ObjDatas;
  packet_client2continent::BuildingObj target;  // the first pick; empty UUID: none
  std::vector<nDataTables::cBuildingPoint_Attribute> openPointAttriList;
  std::vector<packet_client2continent::BuildingObj> AutoSortBuildings;
  int AutoPosCount = 0;

  void Init();
  void SetUI();
  using engine::Component::GetObject;
  engine::Object* GetObject(const packet_client2continent::BuildingObj& obj);
  void OnClick_Obj(const packet_client2continent::BuildingObj& picked);
  void MoveBuildingObj(int startPos, int endPos);
  void OnClick_Ok();
  void OnClick_Auto();
  void OnClick_Cancle();
  void OnClickBackButton() override { OnClick_Cancle(); }
  void OnClick_OkEvent();
  void OnClick_AutoEvent();
  void AddAutoSortBuilding(nDataTables::BuildingType type);
  static bool Compare_BuildingLevel(const packet_client2continent::BuildingObj& a,
                                    const packet_client2continent::BuildingObj& b);
  void ClosePopup();

 protected:
  void Awake() override;
  void Start() override;
  // Closed from outside (all popups closed): the markers go and the town leaves its move mode
  // with every building back where the town data has it.
  void OnDestroy() override;

 private:
  void RestoreBuildingObjects();
  // An OK popup with texts of the move sheet whose OK runs `onOk` while this screen lives.
  void Confirm(int title, int explain, int button, void (BuildingMovePopup::*onOk)());
  bool closing_ = false;
  void DestroyMarkers();
  // Puts each building object (by UUID) under its point at once, so that no order of single
  // swaps can leave one on a wrong point.
  void PlaceBuildingObjects(const std::vector<std::pair<std::string, int>>& placement);
};

}  // namespace town
