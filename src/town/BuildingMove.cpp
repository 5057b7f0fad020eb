/*
 * Lets the player rearrange buildings on a working copy and sends only the differences at the end.
 * Init fills ObjDatas from the table and the town data, a tapped marker reports through OnClick_
 * to OnClick_Obj, and a swap changes the scene objects and the entries together. The town data
 * keeps the old positions meanwhile: cancelling puts the objects back from it, and confirming
 * compares the entries with it. What Init switches on through townBuildingMoving and
 * OnBuildingMove is switched off again by ClosePopup or, if that never ran, by OnDestroy.
 */
#include "town/BuildingMove.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/town/HubTownMove.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/ResourceForest.h"
#include "town/TownActions.h"
#include "town/TownCamera.h"
#include "ui/Popups.h"
#include "widgets/Controls.h"
#include "widgets/Sprite.h"

namespace town {

using nDataTables::BuildingType;
using packet_client2continent::BuildingObj;

namespace {

constexpr const char* kSheet = "String_UI_BuildingMove";
constexpr const char* kMarkerName = "MovePoint";

core::cMyTownInfo* TownInfo() { return core::GameData::MyTownInfo.get(); }

// Finds the record the town data holds for a UUID, which still has the position from before the
// rearranging. An empty UUID gives null at once; otherwise an entry for an empty point would match
// a record that has no UUID. The pointer leads into the live list, so use it before that list can
// change.
const BuildingObj* TownBuilding(const std::string& uuid) {
  auto* t = TownInfo();
  if (uuid.empty() || !t || !t->MyBuildingInfo_data || !t->MyBuildingInfo_data->Buildings) {
    return nullptr;
  }
  for (const BuildingObj& b : *t->MyBuildingInfo_data->Buildings) {
    if (b.UUID.value_or("") == uuid) return &b;
  }
  return nullptr;
}

// Without lord data the list is empty, so Init finds no movable point and the screen shows no
// markers.
std::vector<uint16_t> OwnedGroups() {
  auto* t = TownInfo();
  if (!t || !t->MyLordInfo_data || !t->MyLordInfo_data->LordInfo) return {};
  return t->MyLordInfo_data->LordInfo->OwnedBuildingPointList.value_or(std::vector<uint16_t>{});
}

std::string UUIDOf(const BuildingObj& b) { return b.UUID.value_or(""); }

void SetButtonsEnabled(const std::vector<widgets::UIButton*>& buttons, bool enabled) {
  for (widgets::UIButton* b : buttons) b->SetIsEnabled(enabled);
}

}  // namespace

void OnBuildingMove(bool moving) {
  // Not during shutdown: the manager may be gone already.
  if (!ui::UIManager::HasInstance()) return;
  // The HUD comes before the check for the town view, so it is switched back on even when no town
  // view is current.
  if (engine::Object* hud = ui::UIManager::instance()->GetCurMainUIObj()) hud->SetActive(!moving);
  MyTownUI* town = MyTownUI::Current();
  if (!town) return;
  for (const auto& [idx, point] : town->BuildPointDic) {
    if (engine::Object* p = point.Get()) {
      if (auto* b = p->GetComponent<widgets::UIButton>()) b->SetIsEnabled(!moving);
    }
  }
  for (ResourceForest* forest : town->GetObject().GetComponentsInChildren<ResourceForest>(true)) {
    SetButtonsEnabled(forest->GetObject().GetComponentsInChildren<widgets::UIButton>(true),
                      !moving);
  }
  for (const char* name : {"ThiefObject", "NPCObject"}) {
    if (engine::Object* o = town->GetObject().Find(name)) o->SetActive(!moving);
  }
  town->SetActiveAllParts(!moving);
}

// ---------------------------------------------------------------------------------------------
// Markers

void BuildingMovePoint::SetData(const BuildingObj& _obj) { obj = _obj; }

// The marker's Level is the level that opens its point, not that of the building on it. With a
// castle of level 5, a point of level 7 gives the notice with 7 and picks nothing, while a point
// of level 5 passes the tap on.
void BuildingMovePoint::OnClick_() {
  BuildingMovePopup* p = popup.Get();
  if (!p) return;
  auto* t = TownInfo();
  const int castle = t ? t->GetCastleLevel() : 0;
  if (castle >= obj.Level) {
    p->OnClick_Obj(obj);
  } else {
    TownActions::Get().Notify(text::QorLocal::Format(kSheet, 40006, static_cast<int>(obj.Level)));
  }
}

// ---------------------------------------------------------------------------------------------
// The popup

void BuildingMovePopup::Awake() {
  PopupController::Awake();
  // The callbacks hold a weak handle, so a click that arrives after the popup is gone does
  // nothing.
  auto weak = WeakAs<BuildingMovePopup>();
  widgets::EventDelegate::Set(OkButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClick_Ok();
  });
  widgets::EventDelegate::Set(AutoButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClick_Auto();
  });
  widgets::EventDelegate::Set(CancelButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClick_Cancle();
  });
}

void BuildingMovePopup::Start() {
  PopupController::Start();
  Init();
}

void BuildingMovePopup::Init() {
  if (auto* t = TownInfo()) t->townBuildingMoving = true;
  if (auto* cam = GetEngine().FindComponent<UIDraggableTownCamera>()) {
    cam->ZoomToTarget({1117.0f, 178.0f, 0.0f}, cam->SizeForWorldZoom(1.4f), 0.3f);
  }
  // Both lists are built in one go and stay parallel: ObjDatas[k] describes the point of
  // openPointAttriList[k]. The automatic arrangement relies on this when it writes its result back
  // by index.
  openPointAttriList.clear();
  const std::vector<uint16_t> groups = OwnedGroups();
  for (const auto& row : datatables::BuildingTable()->BuildingPoint_Attribute) {
    // A point takes part when the lord owns its group and the table marks it movable. The castle
    // level is not tested here; the entry carries Open_level so that the marker can test it on a
    // tap.
    const bool open = std::find(groups.begin(), groups.end(),
                                static_cast<uint16_t>(row.BuildingPointGroup)) != groups.end();
    if (open && row.MovableBuilding == 1) openPointAttriList.push_back(row);
  }
  std::stable_sort(
      openPointAttriList.begin(), openPointAttriList.end(),
      [](const auto& a, const auto& b) { return a.Buildpoint_IDX < b.Buildpoint_IDX; });
  ObjDatas.clear();
  auto* t = TownInfo();
  for (const auto& row : openPointAttriList) {
    BuildingObj entry;
    entry.Pos = row.Buildpoint_IDX;
    entry.Level = static_cast<uint8_t>(row.Open_level);
    const BuildingObj* b = t ? t->GetBuildingObjAt(row.Buildpoint_IDX) : nullptr;
    entry.UUID = b ? UUIDOf(*b) : std::string();
    ObjDatas.push_back(entry);
  }
  target = {};
  target.UUID = std::string();
  OnBuildingMove(true);
  SetUI();
}

// Returns an active marker under the entry's point, or null if the town view or the point is
// missing. It reuses the first inactive marker in Pool and creates one only when none is free, so
// SetUI must deactivate them all first. Activating the marker here keeps the next entry of the
// same pass from taking it.
engine::Object* BuildingMovePopup::GetObject(const BuildingObj& obj) {
  MyTownUI* town = MyTownUI::Current();
  engine::Object* point = town ? town->FindBuildPoint(obj.Pos) : nullptr;
  if (!point) return nullptr;
  engine::Object* marker = nullptr;
  for (const auto& weak : Pool) {
    engine::Object* o = weak.Get();
    if (o && !o->ActiveSelf()) {
      marker = o;
      break;
    }
  }
  if (!marker) {
    marker = point->CreateChild(kMarkerName);
    marker->AddComponent<widgets::UISprite>();
    auto* button = marker->AddComponent<widgets::UIButton>();
    auto* mp = marker->AddComponent<BuildingMovePoint>();
    mp->button = button->template WeakAs<widgets::UIButton>();
    mp->popup = WeakAs<BuildingMovePopup>();
    auto weakPoint = mp->WeakAs<BuildingMovePoint>();
    widgets::EventDelegate::Set(button->onClick, [weakPoint] {
      if (auto* p = weakPoint.Get()) p->OnClick_();
    });
    Pool.push_back(marker->Weak());
  } else {
    marker->SetParent(point, false);
  }
  marker->SetLocalPosition({});
  marker->SetActive(true);
  marker->GetComponent<BuildingMovePoint>()->SetData(obj);
  return marker;
}

// Redraws all markers from ObjDatas and the current pick. With nothing picked, only occupied
// points get a marker, since an empty point cannot be moved from. Once a building is picked, empty
// points become targets too, and the picked one turns red.
void BuildingMovePopup::SetUI() {
  for (const auto& weak : Pool) {
    if (engine::Object* o = weak.Get()) o->SetActive(false);
  }
  const std::string picked = target.UUID.value_or("");
  for (const BuildingObj& entry : ObjDatas) {
    const std::string uuid = UUIDOf(entry);
    // Empty points must be skipped here while there is no pick; a tap on one would store an empty
    // UUID, which means no pick.
    if (picked.empty() && uuid.empty()) continue;
    engine::Object* marker = GetObject(entry);
    if (!marker) continue;
    const bool red = !picked.empty() && uuid == picked;
    marker->GetComponent<widgets::UISprite>()->SetSpriteName(red ? "MovePoint_red"
                                                                 : "MovePoint_green");
  }
}

// The first tap stores the pick, the second swaps and clears it. Example: A stands on point 13 and
// point 15 is empty; tapping 13 and then 15 leaves "" in the entry of 13 and A in that of 15.
// Tapping 13 twice writes A back to the same entry and so just drops the pick. The argument may
// refer to a marker's own record, which SetUI rewrites, so it is read only at the start.
void BuildingMovePopup::OnClick_Obj(const BuildingObj& picked) {
  auto entryAt = [this](int pos) -> BuildingObj* {
    for (BuildingObj& e : ObjDatas) {
      if (e.Pos == pos) return &e;
    }
    return nullptr;
  };
  BuildingObj* tapped = entryAt(picked.Pos);
  if (!tapped) return;
  if (target.UUID.value_or("").empty()) {
    target.UUID = UUIDOf(*tapped);
    target.Pos = tapped->Pos;
  } else {
    // Both UUIDs are copied before the entries are written, because the first write would
    // otherwise destroy a value the second one needs.
    const std::string beforeUUID = target.UUID.value_or("");
    const int beforePos = target.Pos;
    const std::string afterUUID = UUIDOf(*tapped);
    const int afterPos = tapped->Pos;
    MoveBuildingObj(beforePos, afterPos);
    if (BuildingObj* e = entryAt(beforePos)) e->UUID = afterUUID;
    if (BuildingObj* e = entryAt(afterPos)) e->UUID = beforeUUID;
    target.UUID = std::string();
    target.Pos = 0;
  }
  SetUI();
}

// Swaps the scene objects of two points and leaves ObjDatas to the caller. An empty end point is
// fine: the building just moves there.
void BuildingMovePopup::MoveBuildingObj(int startPos, int endPos) {
  MyTownUI* town = MyTownUI::Current();
  if (!town || startPos == endPos) return;
  engine::Object* moving = town->FindBuildingObj(startPos);
  if (!moving) return;
  // Both buildings are looked up before either changes its parent. After the first move the end
  // point would hold two of them, and a lookup there could return the wrong one.
  engine::Object* other = town->FindBuildingObj(endPos);
  engine::Object* startPoint = town->FindBuildPoint(startPos);
  engine::Object* endPoint = town->FindBuildPoint(endPos);
  if (!startPoint || !endPoint) return;
  moving->SetParent(endPoint, false);
  moving->SetLocalPosition({});
  if (other) {
    other->SetParent(startPoint, false);
    other->SetLocalPosition({});
  }
}

void BuildingMovePopup::PlaceBuildingObjects(
    const std::vector<std::pair<std::string, int>>& placement) {
  MyTownUI* town = MyTownUI::Current();
  if (!town) return;
  // The objects are collected by UUID before any is moved, using the points in ObjDatas. The
  // entries must therefore still describe the scene as it stands when this is called.
  std::map<std::string, engine::Object*> objects;
  for (const BuildingObj& entry : ObjDatas) {
    const std::string uuid = UUIDOf(entry);
    if (uuid.empty()) continue;
    if (engine::Object* o = town->FindBuildingObj(entry.Pos)) objects[uuid] = o;
  }
  for (const auto& [uuid, pos] : placement) {
    auto it = objects.find(uuid);
    engine::Object* point = town->FindBuildPoint(pos);
    // A building without an object, or a target without a point, is passed over and the others are
    // still placed.
    if (it == objects.end() || !point) continue;
    it->second->SetParent(point, false);
    it->second->SetLocalPosition({});
  }
}

void BuildingMovePopup::DestroyMarkers() {
  for (const auto& weak : Pool) {
    if (engine::Object* o = weak.Get()) {
      // The marker is detached first, so it is no longer a child of the build point whenever the
      // destruction takes effect.
      o->SetParent(nullptr, false);
      o->GetEngine().Destroy(o);
    }
  }
  Pool.clear();
}

// Builds the placement from the positions in the town data. The entries in ObjDatas are not reset,
// so this suits only the way out of the screen.
void BuildingMovePopup::RestoreBuildingObjects() {
  std::vector<std::pair<std::string, int>> placement;
  for (const BuildingObj& entry : ObjDatas) {
    if (const BuildingObj* b = TownBuilding(UUIDOf(entry)))
      placement.emplace_back(UUIDOf(*b), b->Pos);
  }
  PlaceBuildingObjects(placement);
}

void BuildingMovePopup::OnClick_Cancle() {
  DestroyMarkers();
  // Must come before ClosePopup, which sets closing_ and thereby makes OnDestroy skip its own
  // restoring.
  RestoreBuildingObjects();
  ClosePopup();
}

void BuildingMovePopup::OnDestroy() {
  DestroyMarkers();
  auto* t = TownInfo();
  // After ClosePopup the move mode has already ended and the buildings must stay where they are,
  // so the restoring is left to a screen destroyed without it.
  if (t && t->townBuildingMoving && !closing_) {
    RestoreBuildingObjects();
    t->townBuildingMoving = false;
    OnBuildingMove(false);
  }
  PopupController::OnDestroy();
}

void BuildingMovePopup::Confirm(int title, int explain, int button,
                                void (BuildingMovePopup::*onOk)()) {
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  // The question popup may outlive this screen, so its callback checks the weak handle before
  // calling the member function.
  auto weak = WeakAs<BuildingMovePopup>();
  ok->SetPopupTitle(text::QorLocal::Get(kSheet, title), text::QorLocal::Get(kSheet, explain),
                    text::QorLocal::Get(kSheet, button), [weak, onOk] {
                      if (auto* self = weak.Get()) (self->*onOk)();
                    });
}

void BuildingMovePopup::OnClick_Ok() {
  Confirm(40007, 40008, 40004, &BuildingMovePopup::OnClick_OkEvent);
}

// Compares each placed building's entry with its record in the town data. Swapping A on 13 with B
// on 15 gives two moves, A from 13 to 15 and B from 15 to 13; a move to an empty point gives one.
// A building that was moved and brought back gives none.
void BuildingMovePopup::OnClick_OkEvent() {
  DestroyMarkers();
  std::vector<packet_client2continent::BuildingMoveInfo> moves;
  for (const BuildingObj& entry : ObjDatas) {
    const std::string uuid = UUIDOf(entry);
    if (uuid.empty()) continue;
    const BuildingObj* b = TownBuilding(uuid);
    // One unknown building stops the whole request, so no partial list of moves is sent.
    if (!b) {
      core::Debug::LogError("building move: " + uuid + " is not in the town data");
      return;
    }
    if (b->Pos != entry.Pos) {
      packet_client2continent::BuildingMoveInfo move;
      move.BuildingUUID = uuid;
      move.SrcPos = b->Pos;
      move.DestPos = entry.Pos;
      moves.push_back(move);
    }
  }
  // With no difference there is no request and hence no reply to close the screen, so it closes
  // itself.
  if (moves.empty()) {
    ClosePopup();
    return;
  }
  routine::Hub<routine::HubTownMove>()->ReqMoveBuildings(moves);
}

void BuildingMovePopup::OnClick_Auto() {
  Confirm(40010, 40011, 40002, &BuildingMovePopup::OnClick_AutoEvent);
}

bool BuildingMovePopup::Compare_BuildingLevel(const BuildingObj& a, const BuildingObj& b) {
  return a.Level < b.Level;
}

// Gives the buildings of one type the next free points, lowest level first; equal levels keep
// their present point order. Example: with AutoPosCount at 2, farms of levels 7 and 3 are sorted
// to 3 and 7 and take openPointAttriList[2] and [3], leaving the count at 4. The records are
// copies, so the new Pos does not reach the town data.
void BuildingMovePopup::AddAutoSortBuilding(BuildingType type) {
  std::vector<BuildingObj> ofType;
  for (const BuildingObj& entry : ObjDatas) {
    const BuildingObj* b = TownBuilding(UUIDOf(entry));
    if (b && static_cast<BuildingType>(b->Type) == type) ofType.push_back(*b);
  }
  std::stable_sort(ofType.begin(), ofType.end(), Compare_BuildingLevel);
  for (BuildingObj& b : ofType) {
    if (AutoPosCount >= static_cast<int>(openPointAttriList.size())) return;
    b.Pos = openPointAttriList[AutoPosCount++].Buildpoint_IDX;
    AutoSortBuildings.push_back(b);
  }
}

// Rearranges the working copy and the scene only; the result still has to be confirmed with the OK
// button or can be cancelled.
void BuildingMovePopup::OnClick_AutoEvent() {
  AutoSortBuildings.clear();
  AutoPosCount = 0;
  // Only the buildings standing on the movable points take part, so there are never more of
  // them than points; buildings of these types elsewhere in the town stay where they are.
  constexpr std::array kOrder = {BuildingType::BT_ArmyCamp, BuildingType::BT_Hospital,
                                 BuildingType::BT_Farm,     BuildingType::BT_LumberCamp,
                                 BuildingType::BT_Quarry,   BuildingType::BT_IronMine};
  for (BuildingType type : kOrder) AddAutoSortBuilding(type);
  // Any other kind on a movable point keeps a point after the sorted ones instead of vanishing.
  for (const BuildingObj& entry : ObjDatas) {
    const BuildingObj* b = TownBuilding(UUIDOf(entry));
    if (!b || std::find(kOrder.begin(), kOrder.end(), static_cast<BuildingType>(b->Type)) !=
                  kOrder.end()) {
      continue;
    }
    if (AutoPosCount >= static_cast<int>(openPointAttriList.size())) break;
    BuildingObj moved = *b;
    moved.Pos = openPointAttriList[AutoPosCount++].Buildpoint_IDX;
    AutoSortBuildings.push_back(moved);
  }
  std::vector<std::pair<std::string, int>> placement;
  for (const BuildingObj& b : AutoSortBuildings) placement.emplace_back(UUIDOf(b), b.Pos);
  // The objects are moved before the entries are rewritten, because PlaceBuildingObjects finds
  // each object through its old entry.
  PlaceBuildingObjects(placement);
  // AutoSortBuildings[k] was given the point of index k, so it belongs in ObjDatas[k]. With five
  // points and three buildings, entries 0 to 2 get a UUID and 3 and 4 become empty.
  for (std::size_t k = 0; k < ObjDatas.size(); ++k) {
    ObjDatas[k].UUID = k < AutoSortBuildings.size() ? UUIDOf(AutoSortBuildings[k]) : std::string();
  }
  target.UUID = std::string();
  SetUI();
}

void BuildingMovePopup::ClosePopup() {
  // Set before the manager is asked to close, so that OnDestroy does not put the buildings back to
  // their old points.
  closing_ = true;
  if (auto* t = TownInfo()) t->townBuildingMoving = false;
  OnBuildingMove(false);
  ui::UIManager::instance()->ClosePopup(ui::PopupType::BuildingMove);
}

}  // namespace town
