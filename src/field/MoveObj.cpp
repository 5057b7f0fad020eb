/*
 * Lets the player place a town or an alliance building on the field map. A root object stands on
 * the chosen tile and carries a grid of coloured cells, the buttons and a ghost of what is placed.
 * Dragging moves the ghost freely; once it is half a tile away, the root steps after it and the
 * cells are coloured again. The cell colours decide whether the move button may send a request.
 * SetInfo must run before anything else, and the field info holds the one current instance.
 */
#include "field/MoveObj.h"

#include <cmath>

#include "base/Format.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "engine/Engine.h"
#include "field/DraggableObject.h"
#include "field/FieldHub.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/Tile.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/TownCommands.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/march/MarchChecks.h"
#include "rules/text/Notices.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"
#include "ui/Popups.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::IdentificationFriendOrFoeType;
using nDataTables::ItemType;

namespace {

// Exact comparison is enough here because cell colours are assigned straight from colorCan and
// colorCanNot and never computed.
bool SameColor(const widgets::Color& a, const widgets::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Asks with an OK popup and goes on only when OK is pressed.
void Confirm(const std::string& title, const std::string& explain, const std::string& ok,
             core::voidDelegate next) {
  auto* popup = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  // Without a popup the next step is dropped, not taken unasked.
  if (!popup) return;
  popup->SetPopupTitle(title, explain, ok, std::move(next));
}

}  // namespace

// Tells only whether the tile holds no field object, which the lookup reports as monostate.
// Terrain and territory rules are added in SetTileColor.
bool MoveObj::CheckPossibleMoveTown(const std::vector<int32_t>& _Coordinate) {
  return std::holds_alternative<std::monostate>(GU::GetFieldData(_Coordinate));
}

// True when at least one single march or rally is listed. Missing town data or missing lists count
// as no march.
bool MoveObj::CheckExistMarchInField() {
  const auto& town = core::GameData::MyTownInfo;
  const auto* marches = town ? town->MyMarchList_data.get() : nullptr;
  if (!marches) return false;
  return (marches->SingleInfoList && !marches->SingleInfoList->empty()) ||
         (marches->MultiInfoList && !marches->MultiInfoList->empty());
}

// Goes through a weak handle, so it gives null once the object is destroyed, even if nobody
// cleared the entry.
MoveObj* MoveObj::Current() {
  engine::Object* o = core::GameData::FieldInfo()->MoveTown.Get();
  return o ? o->GetComponent<MoveObj>() : nullptr;
}
void MoveObj::SetCurrent(MoveObj* m) {
  core::GameData::FieldInfo()->MoveTown =
      m ? m->GetObject().Weak() : engine::WeakHandle<engine::Object>{};
}

void MoveObj::Init() {
  if (FieldObject* v = FieldObject::Current())
    if (auto* d = v->GetDraggableObject()) d->SetDragStop();
}

void MoveObj::SetInfo(const std::vector<int32_t>& _Coordinate, FieldObjType _FieldObjType,
                      nDataTables::StackableType _StackableType, bool _Preview) {
  // The tile size must be known first, because both the cell layout and the root position are
  // multiplied by it.
  if (FieldObject* v = FieldObject::Current()) tileSize = v->tileSize;
  moveFieldObj = _FieldObjType;
  stackableType = _StackableType;
  preview = _Preview;
  itemType = _Preview ? ItemType::IT_TownMoveAlliance : ItemType::IT_TownMoveTarget;
  // The order matters: SetObj creates the cells and the ghost, SetPos then turns that new ghost
  // and stores the coordinate, and UpdateTileColor needs both cells and coordinate. SetConsume
  // reads the itemType chosen above.
  SetObj();
  SetPos(_Coordinate);
  SetConsume();
  UpdateTileColor();
}

void MoveObj::SetObj() {
  // A kind without a table row is laid out as a single cell.
  const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(moveFieldObj);
  const int cols = row ? row->Object_Size_X : 1, rows = row ? row->Object_Size_Y : 1;
  engine::Object& root = GetObject();
  engine::Object* group = FieldChild(root, "tileGroup");
  // Walks a copy of the child list, so destroying children cannot disturb the loop.
  for (engine::Object* c : std::vector<engine::Object*>(group->Children())) GetEngine().Destroy(c);
  moveObjListList.clear();
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      // Cells are added row by row, so a cell's index is i * cols + j. UpdateTileColor turns the
      // index back into a coordinate and relies on this order.
      engine::Object* cell = group->CreateChild("Cell" + std::to_string(moveObjListList.size()));
      cell->SetLocalPosition({float(j * tileSize), float(i * tileSize), 0});
      moveObjListList.push_back(cell->AddComponent<widgets::UISprite>());
      // Green or red is the whole message of a cell.
      widgets::ShowColourOnDump(*cell);
    }
  // The handle covers the whole footprint.
  auto* box = group->GetComponent<widgets::BoxCollider>();
  if (!box) box = group->AddComponent<widgets::BoxCollider>();
  box->followWidget = false;
  box->size = {float(tileSize * cols), float(tileSize * rows), 0};
  // Cells are centred on their own positions, so the box centre lies half a tile in for each extra
  // cell. With 2 columns and a tile size of 100 the centre is 50 and the width 200, covering -50
  // to 150.
  box->center = {float((cols - 1) * (tileSize / 2)), float((tileSize / 2) * (rows - 1)), 0};
  // The group outlives a rebuild, so the collider and the handle are added only when they are
  // absent.
  if (!group->GetComponent<MoveObjDragHandle>()) group->AddComponent<MoveObjDragHandle>();
  const bool town = moveFieldObj == FieldObjType::FO_Town;
  FieldChild(root, "btns/notNeedOkLabel")->SetActive(!town);
  FieldChild(root, "btns/need")->SetActive(town);
  if (!town)
    FieldPart<widgets::UILabel>(root, "btns/notNeedOkLabel")
        ->SetText(text::QorLocal::Get("String_UI_Alliance", 10173));
  // The ghost looks like what is placed: my town as it stands, or the building's template.
  if (engine::Object* old = Ghost()) {
    // Ghost() finds its object by name. Renaming the old one first keeps it from being found in
    // place of the new one, should it linger after Destroy.
    old->SetName("sprite(old)");
    GetEngine().Destroy(old);
  }
  const std::string path = GhostPath();
  engine::Object* ghost =
      path.empty() ? nullptr : widgets::ViewTemplates::Instantiate(GetEngine(), path, &root);
  // Without a path or template a bare child stands in, since dragging and stepping both give up
  // when there is no ghost.
  if (!ghost) ghost = root.CreateChild("sprite");
  ghost->SetName("sprite");
  ghost->SetLayer(kTileActionBtnLayer);
  // The button does what the kind places.
  auto* button = FieldPart<widgets::UIButton>(root, "btns/moveButton");
  auto weak = WeakAs<MoveObj>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (MoveObj* self = weak.Get()) self->OnMoveButton();
  });
}

// Picks the template path by kind: the town by nation and exact castle level, an alliance resource
// by its stackable type, wonders and the remaining buildings by field object type. An empty string
// means no data or no matching row, and SetObj then uses a bare object.
std::string MoveObj::GhostPath() const {
  const auto& paths = core::GameData::PathData();
  if (!paths) return {};
  if (moveFieldObj == FieldObjType::FO_Town) {
    const auto& town = core::GameData::MyTownInfo;
    const auto* info =
        town && town->MyTownInfo_data ? town->MyTownInfo_data->TownInfo.get() : nullptr;
    if (!info) return {};
    const int level = town->GetCastleLevel();
    const auto* row =
        core::FindPathRow(paths->FieldTownPathList, [&](const core::cFieldTownPath& r) {
          return static_cast<int>(r.type) == info->Nation && r.level == level;
        });
    return row ? row->path : std::string();
  }
  if (GU::CheckFieldTypeAllianceResource(moveFieldObj)) {
    const auto* row = core::FindPathRow(
        paths->AllianceResourceBuilingPathList,
        [&](const core::cAllianceResourceBuilingPath& r) { return r.type == stackableType; });
    return row ? row->path : std::string();
  }
  if (GU::CheckFieldTypeWonder(moveFieldObj)) {
    const auto* row = core::FindPathRow(
        paths->FieldAllianceWonderPathList,
        [&](const core::cFieldAllianceWonderPath& r) { return r.type == moveFieldObj; });
    return row ? row->path : std::string();
  }
  const auto* row = core::FindPathRow(
      paths->AllianceBuildingPathList,
      [&](const core::cAllianceBuildingPath& r) { return r.type == moveFieldObj; });
  return row ? row->path : std::string();
}

engine::Object* MoveObj::Ghost() const { return GetObject().Find("sprite"); }

void MoveObj::SetPos(const std::vector<int32_t>& _Coordinate) {
  // A coordinate that is too short is ignored and the previous position stays.
  if (_Coordinate.size() < 2) return;
  liCurCoordinate = {_Coordinate[0], _Coordinate[1]};
  // The map's y runs along the scene's z axis: with a tile size of 100, coordinate (3, 5) puts the
  // root at (300, 0, 500).
  GetObject().SetLocalPosition(
      {float(_Coordinate[0] * tileSize), 0, float(_Coordinate[1] * tileSize)});
  if (engine::Object* g = Ghost()) g->SetLocalEulerAngles({90, 0, 0});
}

void MoveObj::SetConsume() {
  engine::Object& root = GetObject();
  // Remembered for the button: OnMoveTownButton and SendTownMove use this value to choose between
  // paying by item and by gold, so they follow what the labels show.
  checkHaveItem = GU::CheckHaveItem(itemType);
  auto* item = FieldPart<widgets::UILabel>(root, "btns/need/lbConsumeItem");
  auto* gold = FieldPart<widgets::UILabel>(root, "btns/need/lbConsumeGoldCoin");
  item->GetObject().SetActive(checkHaveItem);
  gold->GetObject().SetActive(!checkHaveItem);
  if (checkHaveItem) {
    item->SetText(std::to_string(GU::GetItemCount(itemType)));
    return;
  }
  const auto* row = GU::GetItem_List(itemType);
  const int64_t price = row ? row->GoldCoinCost : 0;
  const std::string text = base::Format("{0:##,0}", price);
  // Only a real shortage gets the special text: with a price of 800, owning 799 uses text 10031,
  // while owning exactly 800 shows the plain number.
  if (GU::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin) < price)
    gold->SetText(text::QorLocal::Format("String_UI_Field", 10031, text));
  else
    gold->SetText(text);
}

void MoveObj::UpdateTileColor() {
  if (liCurCoordinate.size() < 2) return;
  // The side length comes from the cell count, which relies on a square footprint. With 4 cells n
  // is 2, so index 3 gives offsets 3 % 2 = 1 and 3 / 2 = 1, the diagonal neighbour.
  const int n = static_cast<int>(std::sqrt(static_cast<double>(moveObjListList.size())));
  checkExistUnderObject = false;
  for (size_t k = 0; k < moveObjListList.size(); ++k) {
    const std::vector<int32_t> cell{liCurCoordinate[0] + int(k) % std::max(n, 1),
                                    liCurCoordinate[1] + int(k) / std::max(n, 1)};
    SetTileColor(*moveObjListList[k], cell);
    // The colour doubles as the result: one cell in colorCanNot blocks the whole placement. The
    // two colours must therefore stay different.
    if (SameColor(moveObjListList[k]->color, colorCanNot)) checkExistUnderObject = true;
  }
}

bool MoveObj::SetTileColor(widgets::UISprite& _Sprite, const std::vector<int32_t>& _Coordinate) {
  const int x = _Coordinate[0], y = _Coordinate[1];
  // The range check comes first, so the lookups below get only coordinates on the continent.
  if (x < 0 || x > core::GameConst::ContinentW - 1 || y < 0 ||
      y > core::GameConst::ContinentH - 1) {
    _Sprite.color = colorCanNot;
    return false;
  }
  // Starts from occupancy alone. The rules below can only turn a cell to colorCanNot; they never
  // make an occupied one free again.
  _Sprite.color = CheckPossibleMoveTown(_Coordinate) ? colorCan : colorCanNot;
  const auto* tile = GU::GetTileAttribute(_Coordinate);
  std::vector<int32_t> probe = _Coordinate;
  bool ok = tile && tile->Tile_UserObject != 0 && !GU::CheckNoneFieldObject(probe);
  // Fortresses and wonders need a tile open to alliance objects and may stand in unclaimed land,
  // but not in enemy territory.
  if (ok &&
      (GU::CheckFieldTypeAllianceFortress(moveFieldObj) || GU::CheckFieldTypeWonder(moveFieldObj)))
    ok = tile->Tile_AllianceObject == 1 &&
         GetOwnerAllianceTerritory(_Coordinate) != IdentificationFriendOrFoeType::IFFT_Enemy;
  // Resource buildings, depots and monsters are stricter: the tile must lie in allied territory,
  // so unclaimed land is refused too.
  if (ok && (GU::CheckFieldTypeAllianceResource(moveFieldObj) ||
             moveFieldObj == FieldObjType::FO_AllianceDepot ||
             GU::CheckFieldTypeAllianceMonster(moveFieldObj)))
    ok = tile->Tile_AllianceObject == 1 &&
         GetOwnerAllianceTerritory(_Coordinate) == IdentificationFriendOrFoeType::IFFT_Ally;
  // The tile rules may pass while the cell is still occupied, so the answer is read from the
  // colour.
  if (ok) return SameColor(_Sprite.color, colorCan);
  _Sprite.color = colorCanNot;
  return false;
}

IdentificationFriendOrFoeType MoveObj::GetOwnerAllianceTerritory(
    const std::vector<int32_t>& _Coordinate) const {
  // Territory comes from either a fortress or a wonder. Where neither covers the tile the result
  // is IFFT_None; a holder without an owner is looked up with an empty UUID.
  const auto holder = GU::GetContainTerritoryData(_Coordinate);
  std::string owner;
  if (auto* const* f = std::get_if<pc::FieldAllianceFortressShortInfo*>(&holder))
    owner = (*f)->OwnerAllianceUUID.value_or("");
  else if (auto* const* w = std::get_if<pc::FieldAllianceWonderShortInfo*>(&holder))
    owner = (*w)->OwnerAllianceUUID.value_or("");
  else
    return IdentificationFriendOrFoeType::IFFT_None;
  return GU::GetIdentificationFriendOrFoeTypeUseAllianceUUID(owner);
}

void MoveObj::Update() {
  if (preview) return;
  engine::Object* g = Ghost();
  // While pressed, the last pointer is replayed each frame. Between the press and the first drag
  // there is no pointer yet, so only the stepping runs. When not pressed, the ghost snaps back
  // onto the root's tile.
  if (!g) return;
  // A finger resting at the edge sends no drag events while the map scrolls under it.
  if (checkPress && hasPointer_)
    UpdateDragTownObj(pointer_);
  else if (checkPress)
    UpdateMovePosByTown();
  else
    g->SetLocalPosition({0, 0, 0});
}

bool MoveObj::AtScreenEdge(engine::Vec2 p) const {
  const auto& screen = GetEngine().GetScreen();
  const float w = float(screen.Width()), h = float(screen.Height());
  // The margins are percentages of the screen: with a width of 1000 and a left value of 10, any x
  // below 100 is at the edge. A missing value counts as 0, so that side triggers only beyond the
  // screen.
  const float left = cameraLeftRightMoveRange.size() > 0 ? cameraLeftRightMoveRange[0] : 0;
  const float right = cameraLeftRightMoveRange.size() > 1 ? cameraLeftRightMoveRange[1] : 0;
  const float bottom = cameraUpDownMoveRange.size() > 0 ? cameraUpDownMoveRange[0] : 0;
  const float top = cameraUpDownMoveRange.size() > 1 ? cameraUpDownMoveRange[1] : 0;
  return p.y > h - h * top / 100 || p.x > w - w * right / 100 || p.x < w * left / 100 ||
         p.y < h * bottom / 100;
}

engine::Routine MoveObj::EdgeRefresh() {
  for (;;) {
    // Asks at once and then every second, reading the centre anew each time, so objects keep
    // loading as the map scrolls. UpdateDragTownObj starts and stops this loop.
    FieldRequests::Get().ReqObjectByFieldViewportBoth(
        core::GameData::FieldInfo()->centerCoordinate);
    co_await engine::WaitSeconds{1.0};
  }
}

void MoveObj::UpdateDragTownObj(engine::Vec2 pointer) {
  // Stored before the early return, because Update replays this point while the finger rests.
  pointer_ = pointer;
  hasPointer_ = true;
  FieldObject* view = FieldObject::Current();
  engine::Object* g = Ghost();
  if (!view || !g) return;
  // The tile camera looks straight down on the map: the ground under the finger is a point of
  // the map's plane, and it counts only where a tile lies.
  if (DraggableObject* drag = view->GetDraggableObject()) {
    const engine::Vec3 ground = drag->GetFieldMousePos(pointer);
    const float half = float(tileSize) / 2;
    bool onTile = false;
    for (const Tile* t : view->liTile) {
      const engine::Vec3 c = t->GetObject().LocalPosition();
      // A tile reaches half its size to each side of its centre. If the ground point lies on no
      // tile, the ghost stays where it was.
      if (std::abs(ground.x - c.x) <= half && std::abs(ground.z - c.z) <= half) onTile = true;
    }
    if (onTile) {
      const engine::Vec3 at = GetObject().LocalPosition();
      // The ghost is a child of the root, so the root's position is taken off to get its local
      // place.
      g->SetLocalPosition({ground.x - at.x, 0, ground.z - at.z});
    }
  }
  if (AtScreenEdge(pointer)) {
    checkOverScreen = true;
    // Called every frame while held at the edge, so the running check prevents a second loop.
    if (!edgeRefresh_.IsRunning()) edgeRefresh_ = StartRoutine(EdgeRefresh());
  } else {
    checkOverScreen = false;
    if (edgeRefresh_.IsRunning()) {
      // One last request on leaving the edge loads the area where the scrolling stopped, which the
      // loop's one-second step may not have covered yet.
      FieldRequests::Get().ReqObjectByFieldViewportBoth(
          core::GameData::FieldInfo()->centerCoordinate);
      edgeRefresh_.Stop();
      edgeRefresh_ = {};
    }
  }
  UpdateMovePosByTown();
}

void MoveObj::OnDragEnd() {
  // Dropping the pointer keeps the next press from replaying the old point before its first drag.
  // With checkPress cleared, the next Update puts the ghost back on its tile.
  checkPress = checkOverScreen = hasPointer_ = false;
  edgeRefresh_.Stop();
}

void MoveObjDragHandle::OnPress(bool pressed) {
  // The handle sits on the tile group, so its MoveObj is found among the parents.
  MoveObj* m = GetObject().GetComponentInParent<MoveObj>();
  if (!m) return;
  if (!pressed) {
    m->OnDragEnd();
    return;
  }
  m->OnDragStart();
  // The finger holds the ghost: it starts where the ghost stands on the map's screen, and the
  // finger's moves carry it from there (the touch's own point is measured for the UI, not for
  // the map's camera).
  FieldObject* view = FieldObject::Current();
  DraggableObject* drag = view ? view->GetDraggableObject() : nullptr;
  engine::Object* ghost = m->Ghost();
  pointer_ = drag && ghost ? drag->GetFieldScreenPos(ghost->Position()) : engine::Vec2{};
}

void MoveObjDragHandle::OnDrag(engine::Vec2 delta) {
  MoveObj* m = GetObject().GetComponentInParent<MoveObj>();
  if (!m || !m->checkPress) return;
  // Drag events bring only movement, so the point is summed up from the start set in OnPress.
  pointer_ = {pointer_.x + delta.x, pointer_.y + delta.y};
  m->UpdateDragTownObj(pointer_);
}

void MoveObj::UpdateMovePosByTown() {
  engine::Object* g = Ghost();
  if (!g || liCurCoordinate.size() < 2) return;
  const int half = tileSize / 2;
  engine::Vec3 ghost = g->LocalPosition();
  engine::Vec3 at = GetObject().LocalPosition();
  // Moves root and ghost by opposite amounts, so the ghost stays put on the map. With a tile size
  // of 100 and the ghost at 60, the root goes up 100 and the ghost becomes -40. Each call steps at
  // most one tile per axis; a ghost further away is caught up over later calls.
  if (std::abs(ghost.x) >= half) {
    const int step = ghost.x > 0 ? 1 : -1;
    liCurCoordinate[0] += step;
    at.x += float(step * tileSize);
    ghost.x -= float(step * tileSize);
  }
  if (std::abs(ghost.z) >= half) {
    const int step = ghost.z > 0 ? 1 : -1;
    liCurCoordinate[1] += step;
    at.z += float(step * tileSize);
    ghost.z -= float(step * tileSize);
  }
  GetObject().SetLocalPosition(at);
  g->SetLocalPosition(ghost);
  // Nothing clamps the coordinate to the continent here; cells outside it are coloured as blocked
  // instead.
  UpdateTileColor();
}

// True means blocked, and the player has already been told by a toast. It uses the result of the
// last colouring.
bool MoveObj::CheckUnderObj() {
  if (!checkExistUnderObject) return false;
  rules::ShowToast(text::QorLocal::Get("String_UI_Field", 10153));
  return true;
}

// Depots, monsters and other kinds not named here take the fortress path, whose request carries
// the kind itself.
void MoveObj::OnMoveButton() {
  if (moveFieldObj == FieldObjType::FO_Town)
    OnMoveTownButton();
  else if (GU::CheckFieldTypeAllianceResource(moveFieldObj))
    OnMoveAllianceFarm();
  else if (GU::CheckFieldTypeWonder(moveFieldObj))
    OnMoveWonder();
  else
    OnMoveFortress();
}

void MoveObj::OnMoveTownButton() {
  if (CheckUnderObj()) return;
  // This request carries no coordinate, and it is sent without the territory and march questions
  // below.
  if (preview && checkHaveItem) {
    FieldRequests::Get().ReqMoveHomeTownAlliance();
    return;
  }
  if (!checkHaveItem) {
    const auto* row = GU::GetItem_List(itemType);
    if (GU::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin) <
        (row ? row->GoldCoinCost : 0)) {
      rules::ShowToast(text::QorLocal::Get("String_UI_Field", 10152));
      return;
    }
  }
  // The questions wait for the player, and this object may be closed meanwhile, so each step holds
  // a weak handle and stops when it is gone.
  auto weak = WeakAs<MoveObj>();
  auto afterMarches = [weak] {
    if (MoveObj* self = weak.Get()) self->SendTownMove();
  };
  // The steps are chained through callbacks: first the enemy territory question, then the one
  // about marches in the field, then the request. A question that does not apply is skipped, and
  // one left unconfirmed ends the chain.
  auto afterTerritory = [weak, afterMarches] {
    if (!weak.Get()) return;
    if (!CheckExistMarchInField()) return afterMarches();
    Confirm(text::QorLocal::Get("String_UI_OK", 100041),
            text::QorLocal::Get("String_UI_OK", 100040),
            text::QorLocal::Get("String_UI_OK", 100042), afterMarches);
  };
  const int x = liCurCoordinate[0], y = liCurCoordinate[1];
  bool enemy = false;
  // Checks a fixed footprint of two by two tiles: at (10, 20) these are (10, 20), (11, 20), (10,
  // 21) and (11, 21). One enemy tile is enough to ask.
  for (const std::vector<int32_t>& c :
       {std::vector<int32_t>{x, y}, std::vector<int32_t>{x + 1, y}, std::vector<int32_t>{x, y + 1},
        std::vector<int32_t>{x + 1, y + 1}})
    enemy = enemy || GetOwnerAllianceTerritory(c) == IdentificationFriendOrFoeType::IFFT_Enemy;
  if (!enemy) return afterTerritory();
  Confirm(text::QorLocal::Get("String_UI_Field", 54), text::QorLocal::Get("String_UI_Field", 53),
          text::QorLocal::Get("String_UI_Field", 10081), afterTerritory);
}

void MoveObj::SendTownMove() {
  if (checkHaveItem)
    FieldRequests::Get().ReqMoveHomeTownXYByItem(liCurCoordinate);
  else
    FieldRequests::Get().ReqMoveHomeTownXYByGoldCoin(liCurCoordinate);
}

void MoveObj::OnMoveFortress() {
  if (!CheckUnderObj())
    FieldRequests::Get().ReqPlaceAllianceFieldObj(moveFieldObj, liCurCoordinate);
}

// Shares the fortress request, since moveFieldObj already tells what is placed.
void MoveObj::OnMoveWonder() { OnMoveFortress(); }

void MoveObj::OnMoveAllianceFarm() {
  // Unlike the fortress request, this one also needs the stackable type, because that tells the
  // resource buildings apart.
  if (!CheckUnderObj())
    FieldRequests::Get().ReqPlaceAllianceFarm(moveFieldObj, stackableType, liCurCoordinate);
}

void MoveObj::MoveFieldObj() {
  if (moveFieldObj == FieldObjType::FO_Town)
    ui::Sound::instance()->PlaySEOneShot("town_relocation");
  engine::Object& root = GetObject();
  // Only the effect stays visible. The root must stay alive and active until the effect has
  // played, so closing is left to the routine below.
  FieldChild(root, "moveEffect")->SetActive(true);
  FieldChild(root, "tileGroup")->SetActive(false);
  FieldChild(root, "btns")->SetActive(false);
  if (engine::Object* g = Ghost()) g->SetActive(false);
  // A repeated call restarts the two seconds, so two closing routines never run side by side.
  close_.Stop();
  close_ = StartRoutine(CloseLater(this));
}

engine::Routine MoveObj::CloseLater(MoveObj* self) {
  co_await engine::WaitSeconds{2.0};
  self->OnClickBackButton();
}

void MoveObj::OnClickBackButton() {
  // Closing works on the shared current object, so an instance that has been replaced must not
  // close its successor.
  if (Current() != this) return;
  core::GameData::FieldInfo()->CloseMoveObj();
}

void MoveObj::OnDestroy() {
  // However it closes (the back key, the view's teardown, the landing), the map drags again.
  if (FieldObject* v = FieldObject::Current())
    if (auto* d = v->GetDraggableObject()) d->SetDragStop();
  core::GameNotification::OnDestroy();
}

}  // namespace field

namespace rules::GameUtils {

field::MoveObj* CreateMoveObj(nDataTables::FieldObjType _FieldObjType,
                              nDataTables::StackableType _StackableType,
                              const std::vector<int32_t>& _Coordinate, bool _Preview) {
  field::FieldObject* view = field::FieldObject::Current();
  if (!view) return nullptr;
  // Only one placement may be open, so the previous one is closed before the new one is made and
  // registered.
  if (field::MoveObj* open = field::MoveObj::Current()) open->OnClickBackButton();
  const std::string path = GetUIPath(core::GameData::PathData()->FieldMoveObjPath);
  engine::Object* o =
      field::InstantiateOrBare(view->GetObject(), path, field::MoveObj::kFallbackName);
  // The template may already carry the component; a bare fallback object gets it here.
  auto* m = o->GetComponent<field::MoveObj>();
  if (!m) m = o->AddComponent<field::MoveObj>();
  field::MoveObj::SetCurrent(m);
  m->SetInfo(_Coordinate, _FieldObjType, _StackableType, _Preview);
  return m;
}

}  // namespace rules::GameUtils
