/*
 * Runs the single ring of action buttons that opens over a tapped map cell and moves from tile to
 * tile. Get hangs the ring under a tile, and InitInfo then copies the cell's short record,
 * requests details where the kind and owner call for them, and has ShowButtons lay the buttons
 * once that step is done. Every opening has its own number, which replies compare so that a late
 * one cannot touch a ring that has moved on. A pressed action button ends in RunAction, which
 * tries the ring's own handlers and then two hooks. While the ring is shown, Update recounts
 * resources and closes the ring when a watched record changes or a march lands.
 */
#include "field/TileActionBtn.h"
#include "rules/device/DeviceSettings.h"
#include "widgets/ViewTemplate.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "field/FieldBookmark.h"
#include "field/FieldHub.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/MarchInfo.h"
#include "field/Tile.h"
#include "field/TileActionButtons.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/item/IconWidgets.h"
#include "rules/march/AutoTroopSelection.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchWarnings.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/ResourceWeight.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/ResourceTable.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::ErrorCode;
using nDataTables::FieldActionButtonType;
using nDataTables::FieldObjType;
using IFFT = nDataTables::IdentificationFriendOrFoeType;

namespace {

// The handle is weak because the ring is a child of whichever tile it last opened on. If it is
// destroyed along with that tile, the handle reads null and Get builds a new ring.
engine::WeakHandle<engine::Object>& Ring() {
  static engine::WeakHandle<engine::Object> ring;
  return ring;
}

constexpr int kSlots = 7;

// The handlers of this ring by button type; the rest belong to the hooks.
struct OwnHandler {
  FieldActionButtonType type;
  void (TileActionBtn::*run)();
};
// RunAction looks here before it asks the hooks, so a type listed in this table does not reach
// troopActions or infoActions through RunAction.
constexpr OwnHandler kOwnHandlers[] = {
    {FieldActionButtonType::FABT_TownMove, &TileActionBtn::OnFABT_TownMove},
};

std::string HandlerName(FieldActionButtonType type) { return "On" + base::EnumName(type); }

std::string CellText(const std::vector<int32_t>& c) {
  return c.size() < 2 ? "()" : "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + ")";
}

// Both ends are included, and the test compares the enum's numeric values. The callers below
// therefore depend on each family of kinds being numbered without foreign kinds in between.
bool InRange(FieldObjType t, FieldObjType lo, FieldObjType hi) {
  return static_cast<int>(t) >= static_cast<int>(lo) && static_cast<int>(t) <= static_cast<int>(hi);
}
bool IsBallista(FieldObjType t) {
  return InRange(t, FieldObjType::FO_FootmanBallista, FieldObjType::FO_SiegeBallista);
}
bool IsFortress(FieldObjType t) {
  return InRange(t, FieldObjType::FO_AllianceFortress1, FieldObjType::FO_AllianceFortress5);
}
bool IsWonder(FieldObjType t) {
  return InRange(t, FieldObjType::FO_Wonder1, FieldObjType::FO_Wonder7);
}

}  // namespace

// Both hooks may be empty, and each use tests for that first. RunAction takes a true result as
// "handled" and stops looking.
TileActionBtn::ActionHandler TileActionBtn::troopActions;
TileActionBtn::ActionHandler TileActionBtn::infoActions;
// Without this hook a town's ring opens at once and simply has no support troop count.
std::function<void(const std::string&, TileActionBtn::SupportCountReply)>
    TileActionBtn::supportTroopCount;

// Moves the shared ring to the given tile, or builds it on first use. It neither lays buttons nor
// fills records; that is left to InitInfo. A null tile gives a null result.
TileActionBtn* TileActionBtn::Get(Tile* tile) {
  if (!tile) return nullptr;
  engine::Object* ring = Ring().Get();
  if (!ring) {
    // One ring serves every tile; its buttons are laid by InitInfo, so a bare object stands in
    // where the template is missing.
    ring = widgets::ViewTemplates::Instantiate(
        tile->GetEngine(), rules::GameUtils::GetUIPath("UI/Field/ActionBtn/TileActionBtn"),
        &tile->GetObject());
    if (!ring) ring = tile->GetObject().CreateChild("TileActionBtn");
    Ring() = ring->Weak();
  }
  // The ring may still carry the offset of a larger object from its last tile, so position and
  // scale are reset after the change of parent.
  ring->SetParent(&tile->GetObject(), false);
  ring->SetLocalPosition({0, 0, 0});
  ring->SetLocalScale({1, 1, 1});
  auto* btn = ring->GetComponent<TileActionBtn>();
  return btn ? btn : ring->AddComponent<TileActionBtn>();
}

bool TileActionBtn::Shown() {
  engine::Object* ring = Ring().Get();
  return ring && ring->ActiveSelf();
}

// Goes through the component's back-button path so that the base class does its own closing work.
// Only a ring object without the component is switched off directly.
void TileActionBtn::Close() {
  engine::Object* ring = Ring().Get();
  if (!ring) return;
  if (auto* btn = ring->GetComponent<TileActionBtn>())
    btn->OnClickBackButton();
  else
    ring->SetActive(false);
}

// Does nothing when the ring currently hangs under another tile, so a tile can call this for
// itself without closing a ring opened elsewhere.
void TileActionBtn::CloseOn(const engine::Object& tile) {
  if (engine::Object* ring = Ring().Get(); ring && ring->Parent() == &tile) Close();
}

void TileActionBtn::OnClickBackButton() { BaseTileActionBtn::OnClickBackButton(); }

// The check for an inactive ring lets several watchers report in the same frame: once the ring is
// off, later reasons are neither logged nor acted on.
void TileActionBtn::CloseFor(const char* why) {
  if (!GetObject().ActiveSelf()) return;
  engine::log::Info(std::string("TileActionBtn: closed, ") + why + " at " + CellText(coordinate));
  OnClickBackButton();
}

void TileActionBtn::Clear() {
  BaseTileActionBtn::Clear();
  shownHandlers.clear();
  GetObject().SetLocalPosition({0, 0, 0});
}

// Opens the ring on a tile in two stages: first the frame, position and bookmark mark, then the
// buttons once CheckNeedDetailInfo calls back. The callback may run inside this call or much
// later, after the ring has moved, so it checks the opening number and the tile before touching
// anything.
void TileActionBtn::InitInfo(const rules::FieldData& data, Tile* t) {
  if (!t) return;
  GetObject().SetActive(true);
  // Clear puts the ring back at local zero, so it must run before SetLocalPosition.
  Clear();
  // Makes callbacks of earlier openings stale. If cell A opened as 1 and cell B then opens as 2,
  // A's reply compares 1 with 2 and is dropped.
  const uint64_t opening = ++opening_;
  // UpdateMarchArrived measures arrivals against this tick, so that troops already on the cell do
  // not close the ring.
  openedTick_ = ObservedServerTick();
  fieldObjType = FieldObjType::FO_None;
  ClearRecords();
  level = 0;
  // SetLocalPosition and SetShortFieldData both depend on the kind found here, so the conversion
  // has to come first.
  fieldObjType = GU::ConvertFieldDataToFieldObjType(data, level);
  SetLocalPosition();
  fieldData = data;
  tile = t->WeakAs<Tile>();
  coordinate = t->coordinate;
  if (FieldObject* view = FieldObject::Current()) view->LookCamera(GetObject());
  SetBookMarkSprite();
  // The copies must exist before CheckNeedDetailInfo runs, since it reads owner and occupier from
  // them to decide whether to ask for details.
  SetShortFieldData(data, fieldObjType);
  // Nothing but the buttons' frame until the detail is in.
  FieldChild(GetObject(), "commonCoordinateInfo")->SetActive(false);
  FieldChild(GetObject(), "resourceCoordinateInfo")->SetActive(false);
  SetButton("BookMark", 10147, false, &TileActionBtn::OnClickBookMark);
  auto weak = WeakAs<TileActionBtn>();
  // Tells the callback whether it is still running inside this call. It is shared rather than a
  // plain local because the callback can outlive the function.
  auto sync = std::make_shared<bool>(true);
  CheckNeedDetailInfo(fieldObjType, coordinate, data, [weak, opening, sync, data] {
    TileActionBtn* self = weak.Get();
    if (!self || self->opening_ != opening) return;
    Tile* on = self->tile.Get();
    if (!on) return;
    // No time has passed on this path, so the record handed in is still current and can be used
    // directly.
    if (*sync) {
      self->ShowButtons(data, on);
      return;
    }
    // The viewport may have been replaced while the detail was on its way: read the cell again.
    const rules::FieldData now = GU::GetFieldData(self->coordinate);
    // If another kind of object stands on the cell by now, the detail just received no longer fits
    // it, and the ring closes instead of showing mismatched buttons.
    if (GU::ConvertFieldDataToFieldObjType(now) != self->fieldObjType) {
      self->OnClickBackButton();
      return;
    }
    self->ShowButtons(now, on);
    // The buttons came late: bring the whole ring onto the screen now.
    on->MoveForActionButton(self->GetObject());
  });
  *sync = false;
}

// The second stage of opening, reached with the detail stored or found unnecessary. It turns on
// the coordinate panel and the bookmark button that InitInfo had hidden.
void TileActionBtn::ShowButtons(const rules::FieldData& data, Tile* on) {
  BaseTileActionBtn::InitInfo(data, on);
  SetLocalPosition();
  InitCoordinateInfo();
  SetCoordinate();
  InitTileSize();
  SetButton("BookMark", 10147, true, &TileActionBtn::OnClickBookMark);
}

std::function<void()> TileActionBtn::Later(std::function<void()> store,
                                           std::function<void()> then) {
  return [store = std::move(store), then = std::move(then)] {
    store();
    then();
  };
}

// Takes the opening number at the moment the request is made, so a request that fails late cannot
// close a ring that has since been opened on another cell.
core::voidDelegate TileActionBtn::Failed() {
  auto weak = WeakAs<TileActionBtn>();
  const uint64_t opening = opening_;
  // The common error has been shown; an empty ring would only stand in the way.
  return [weak, opening] {
    if (TileActionBtn* self = weak.Get(); self && self->opening_ == opening)
      self->OnClickBackButton();
  };
}

// Keeps private copies of the cell's record, because the viewport's records are replaced while the
// ring is open. The copies also serve as the "before" state that the UpdateBlind methods compare
// with the current cell. Towns are absent here: CheckNeedDetailInfo stores theirs.
void TileActionBtn::SetShortFieldData(const rules::FieldData& data, FieldObjType type) {
  auto copy = [](auto* record) {
    using T = std::remove_pointer_t<decltype(record)>;
    // A null record gives an empty pointer, which later code reads as "nothing known" rather than
    // as a record with blank fields.
    return record ? std::make_shared<T>(*record) : nullptr;
  };
  if (GU::CheckFieldTypeResource(type)) {
    farmShort = copy(rules::FieldDataAs<pc::FieldFarmShortInfo>(data));
    if (farmShort) lordID = farmShort->OccupierLordUUID.value_or("");
  } else if (type == FieldObjType::FO_Camp) {
    campShort = copy(rules::FieldDataAs<pc::FieldCampShortInfo>(data));
    if (campShort) lordID = campShort->OccupierLordUUID.value_or("");
  } else if (IsBallista(type)) {
    ballistaShort = copy(rules::FieldDataAs<pc::FieldPalaceObjShortInfo>(data));
    if (ballistaShort) lordID = ballistaShort->OccupierLordUUID.value_or("");
  } else if (IsFortress(type)) {
    fortressShort = copy(rules::FieldDataAs<pc::FieldAllianceFortressShortInfo>(data));
    if (fortressShort) lordID = fortressShort->OccupierLordUUID.value_or("");
  } else if (type == FieldObjType::FO_AllianceDepot) {
    alDepotShort = copy(rules::FieldDataAs<pc::FieldAllianceDepotShortInfo>(data));
  } else if (type == FieldObjType::FO_AllianceFarm1) {
    alFarmShort = copy(rules::FieldDataAs<pc::FieldAllianceFarmShortInfo>(data));
  } else if (IsWonder(type)) {
    wonderShort = copy(rules::FieldDataAs<pc::FieldAllianceWonderShortInfo>(data));
  } else if (type == FieldObjType::FO_AllianceMonster1) {
    alMonsterShort = copy(rules::FieldDataAs<pc::FieldAllianceMonsterShortInfo>(data));
  }
}

// Calls then exactly when the ring may lay its buttons: at once if no detail is needed, otherwise
// after the reply is stored. A stale reply never reaches then, and requests made with Failed close
// the ring on failure instead of continuing. Details are asked for only where the player or the
// alliance has a stake in the object.
void TileActionBtn::CheckNeedDetailInfo(FieldObjType type, const std::vector<int32_t>& cell,
                                        const rules::FieldData& data, std::function<void()> then) {
  auto weak = WeakAs<TileActionBtn>();
  auto* hub = routine::HubIfAny<routine::HubCore>();
  const uint64_t opening = opening_;
  // A reply for an earlier opening stores nothing: this ring shows another cell by now.
  auto store = [weak, opening](auto&& put) {
    return [weak, opening, put](const auto& rsp) {
      TileActionBtn* self = weak.Get();
      if (!self || self->opening_ != opening) return;
      put(*self, rsp);
    };
  };
  if (type == FieldObjType::FO_Town) {
    const auto* town = rules::FieldDataAs<pc::FieldTownShortInfo>(data);
    // The town record is copied now because the viewport may drop the original before the reply
    // comes. It is stored together with the reply, and UpdateBlindTown does nothing while
    // townShort is empty.
    auto keepTown = [weak, opening,
                     record = town ? std::make_shared<pc::FieldTownShortInfo>(*town) : nullptr] {
      TileActionBtn* self = weak.Get();
      if (!self || self->opening_ != opening) return;
      self->townShort = record;
      if (record) self->lordID = record->LordID.value_or("");
    };
    if (!town || !supportTroopCount) {
      keepTown();
      then();
      return;
    }
    supportTroopCount(
        town->LordID.value_or(""),
        store([then, keepTown](
                  TileActionBtn& self,
                  const std::shared_ptr<pc::RspGetAllianceSupportTroopCount_data>& rsp) {
          // Any other error leaves townDetail unset, but the ring still opens from the short
          // record.
          if (rsp &&
              (rsp->Error == ErrorCode::EC_None || rsp->Error == ErrorCode::EC_ActionProhibited))
            self.townDetail = rsp;
          keepTown();
          then();
        }));
    return;
  }
  // Without a hub no request can be sent, so the ring opens on the short record alone. Towns were
  // handled above and do not depend on the hub.
  if (!hub) {
    then();
    return;
  }
  if (IsFortress(type) && fortressShort) {
    const auto& f = *fortressShort;
    const std::string occupier = f.OccupierLordUUID.value_or("");
    const bool own = GU::CheckMyAlliance(f.OwnerAllianceUUID.value_or(""));
    // Details are requested when an alliance member holds the fortress, when the player holds one
    // the alliance does not own, or when the alliance's own fortress stands empty. The alliance's
    // own fortress held by an outsider meets none of these, so it falls through to the plain then
    // at the end.
    if ((!occupier.empty() && GU::CheckMyAllianceMemberUseID(occupier)) ||
        (!own && GU::CheckMeUseLordID(occupier)) || (own && occupier.empty())) {
      routine::HubIfAny<routine::HubWorldAllianceObjects>()->ReqGetAllianceFortressDetailInfo(
          cell,
          store([then](TileActionBtn& self,
                       const std::shared_ptr<pc::RspGetAllianceFortressDetailInfo_data>& rsp) {
            self.fortressDetail = rsp;
            then();
          }),
          Failed());
      return;
    }
  } else if (type == FieldObjType::FO_AllianceMonster1 && alMonsterShort &&
             GU::CheckMyAlliance(alMonsterShort->OwnerAllianceUUID.value_or(""))) {
    // Asks with the position in the monster's own record when there is one, and with the tapped
    // cell otherwise.
    routine::HubIfAny<routine::HubWorldAllianceObjects>()->ReqGetAllianceMonsterDetailInfo(
        alMonsterShort->Pos.value_or(cell),
        store([then](TileActionBtn& self,
                     const std::shared_ptr<pc::RspGetAllianceMonsterDetailInfo_data>& rsp) {
          self.alMonsterDetail = rsp->AlMonsterInfo;
          then();
        }),
        Failed());
    return;
  } else if (type == FieldObjType::FO_AllianceFarm1 && alFarmShort &&
             GU::CheckMyAlliance(alFarmShort->OwnerAllianceUUID.value_or(""))) {
    routine::HubIfAny<routine::HubWorldAllianceObjects>()->ReqGetAllianceFarmDetailInfo(
        cell,
        store([then](TileActionBtn& self,
                     const std::shared_ptr<pc::RspGetAllianceFarmDetailInfo_data>& rsp) {
          self.alFarmDetail = rsp;
          then();
        }),
        Failed());
    return;
  } else if (type == FieldObjType::FO_AllianceDepot && alDepotShort &&
             GU::CheckMyAlliance(alDepotShort->OwnerAllianceUUID.value_or(""))) {
    routine::HubIfAny<routine::HubWorldAllianceObjects>()->ReqGetAllianceDepotDetailInfo(
        cell,
        store([then](TileActionBtn& self,
                     const std::shared_ptr<pc::RspGetAllianceDepotDetailInfo_data>& rsp) {
          self.alDepotDetail = rsp;
          then();
        }),
        Failed());
    return;
  } else if (IsBallista(type) && ballistaShort) {
    const auto rel =
        GU::GetIdentificationFriendOrFoeTypeUseLordID(ballistaShort->OccupierLordUUID.value_or(""));
    if (rel == IFFT::IFFT_User || rel == IFFT::IFFT_Ally) {
      routine::HubIfAny<routine::HubWorldPalaceAdmin>()->ReqGetPalaceFieldObjDetailInfo(
          cell,
          [store, then](const pc::ReqGetPalaceFieldObjDetailInfo_data&,
                        const pc::RspGetPalaceFieldObjDetailInfo_data& rsp) {
            // This request delivers its reply by reference, so it is copied into a shared pointer
            // to match what the store wrapper and ballistaDetail expect.
            store([then](TileActionBtn& self,
                         const std::shared_ptr<pc::RspGetPalaceFieldObjDetailInfo_data>& r) {
              self.ballistaDetail = r;
              then();
            })(std::make_shared<pc::RspGetPalaceFieldObjDetailInfo_data>(rsp));
          },
          Failed());
      return;
    }
  } else if (IsWonder(type) && wonderShort) {
    const auto rel = GU::GetIdentificationFriendOrFoeType(data);
    if (rel == IFFT::IFFT_User || rel == IFFT::IFFT_Ally) {
      routine::HubIfAny<routine::HubWorldWonder>()->ReqGetAllianceWonderDetailInfo(
          cell,
          store([then](TileActionBtn& self,
                       const std::shared_ptr<pc::RspGetAllianceWonderDetailInfo_data>& rsp) {
            self.wonderDetail = rsp->WonderInfo;
            then();
          }),
          Failed());
      return;
    }
  }
  // Reached by kinds that need no detail and by those whose ownership test failed. Every branch
  // that sent a request has already returned, so then cannot run twice.
  then();
}

// Fills the slots and returns how many buttons there are. It also rebuilds shownHandlers as one
// name per slot followed by the special button's name, which is empty when there is none: two
// ordinary buttons give three entries, the last one blank.
int TileActionBtn::GetBtnCount() {
  shownHandlers.clear();
  auto weak = WeakAs<TileActionBtn>();
  // While observing another continent the table is bypassed and the only action offered is
  // leaving.
  if (core::GameData::FieldInfo()->observeContinentConn) {
    SpecialSlot().SetActive(false);
    SetActionButtonIcons({"MoveTown"});
    SetActionButtonLBs({text::QorLocal::Format("String_UI_Field", 10093)});
    SetActionButtonEvent({[weak] {
      if (TileActionBtn* self = weak.Get()) self->MoveOutContinent_CB();
    }});
    shownHandlers = {"MoveOutContinent_CB", ""};
    return 1;
  }
  const auto table = datatables::ActionButtonTable();
  std::vector<TileActionBtnDataGroup> groups;
  // The rows are chosen from fieldData, so InitInfo must have stored the record before this runs.
  for (const auto* row :
       ChooseFieldActionRows(CurrentActionKey(fieldData), table->FieldActionButton)) {
    const auto* display =
        FieldActionDisplay(row->FieldActionButtonType, table->FieldActionButton_Display);
    // A button without its display row cannot be drawn.
    if (!display) {
      core::Debug::LogWarning("TileActionBtn: no display row for " +
                              base::EnumName(row->FieldActionButtonType));
      continue;
    }
    const FieldActionButtonType type = row->FieldActionButtonType;
    groups.push_back({row, display, [weak, type] {
                        TileActionBtn* self = weak.Get();
                        if (!self) return;
                        // Not inside the click: the handler may close or reopen the ring.
                        engine::CallLater(*self, 0.0, [weak, type] {
                          // The ring is looked up again because it can be destroyed between the
                          // click and the delayed call.
                          if (TileActionBtn* s = weak.Get()) s->RunAction(type);
                        });
                      }});
  }
  // Runs before the special button is looked up and the names are recorded, so both are taken from
  // the list that is actually laid out.
  ModifyActionButton(fieldObjType, groups, *this, coordinate);
  std::string special;
  {
    // Built in the same order as groups, so the index found here can be used on groups directly. A
    // negative index means no special button.
    std::vector<const nDataTables::cFieldActionButton_Display*> displays;
    for (const auto& g : groups) displays.push_back(g.display);
    if (const int at = SpecialButtonIndex(displays); at >= 0)
      special = HandlerName(groups[at].data->FieldActionButtonType);
  }
  SetActionButtons(groups);
  for (size_t i = 0; i < groups.size() && i < static_cast<size_t>(kSlotCount); ++i)
    shownHandlers.push_back(HandlerName(groups[i].data->FieldActionButtonType));
  shownHandlers.push_back(special);
  return static_cast<int>(groups.size());
}

// Shifts the ring by half a cell for each cell beyond the first. With 128-unit tiles, a 2 by 2
// object gives (64, 64), a width of 3 gives 128, and a single cell gives no shift. A kind without
// an attribute row leaves the position as it was.
void TileActionBtn::SetLocalPosition() {
  const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(fieldObjType);
  if (!row) return;
  FieldObject* view = FieldObject::Current();
  const float size = static_cast<float>(view ? view->tileSize : 128);
  // Over the middle of an object of several cells.
  GetObject().SetLocalPosition({size * 0.5f * static_cast<float>(row->Object_Size_X - 1),
                                size * 0.5f * static_cast<float>(row->Object_Size_Y - 1), 0});
}

// Stretches the effect over the object's whole footprint, so a 2 by 2 object gets scale (2, 2, 1).
// Kinds without an attribute row count as one cell.
void TileActionBtn::InitTileSize() {
  const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(fieldObjType);
  FieldChild(GetObject(), "TileEffect")
      ->SetLocalScale(row ? engine::Vec3{static_cast<float>(row->Object_Size_X),
                                         static_cast<float>(row->Object_Size_Y), 1}
                          : engine::Vec3{1, 1, 1});
}

// The resource panel needs both a resource kind and a copied farm record; if either is missing the
// common panel is shown.
void TileActionBtn::InitCoordinateInfo() {
  const bool resource = GU::CheckFieldTypeResource(fieldObjType) && farmShort;
  FieldChild(GetObject(), "commonCoordinateInfo")->SetActive(!resource);
  FieldChild(GetObject(), "resourceCoordinateInfo")->SetActive(resource);
  if (!resource) return;
  GU::SetResourceIcon(
      FieldPart<widgets::UISprite>(GetObject(), "resourceCoordinateInfo/spResourceIcon"),
      GU::ConvertFieldObjTypeToStackableType(fieldObjType));
  UpdateDecreaseResources();
  FieldPart<widgets::UILabel>(GetObject(), "resourceCoordinateInfo/lbResourceValue")
      ->SetText(GU::GetNumberString(
          farmShort->RemainResource ? farmShort->RemainResource->Amount : 0, true));
}

// Uses the same test as InitCoordinateInfo, so the text goes to the label of the visible panel.
// Change the two conditions together.
void TileActionBtn::SetCoordinate() {
  const bool resource = GU::CheckFieldTypeResource(fieldObjType) && farmShort;
  auto* label = FieldPart<widgets::UILabel>(GetObject(),
                                            resource ? "resourceCoordinateInfo/lbResourceCoordinate"
                                                     : "commonCoordinateInfo/lbCommonCoordinate");
  if (coordinate.size() >= 2) GU::SetCoordinateLinkURLText(label, coordinate[0], coordinate[1]);
}

// Leaves everything untouched for a missing or negative cell, and hides the whole bookmark area
// while observing another continent.
void TileActionBtn::SetBookMarkSprite() {
  if (coordinate.size() < 2 || coordinate[0] < 0) return;
  engine::Object* area = FieldChild(GetObject(), "bookmarkArea");
  if (core::GameData::FieldInfo()->observeContinentConn) {
    area->SetActive(false);
    return;
  }
  area->SetActive(true);
  bool marked = false;
  for (const auto& b : core::GameData::FieldInfo()->bookMarkInfoList)
    if (b.Coordinate && GU::CheckSamePos(*b.Coordinate, coordinate)) marked = true;
  BookMarkObjSetActive(marked);
}

void TileActionBtn::BookMarkObjSetActive(bool on) {
  auto* mark = FieldPart<widgets::UISprite>(GetObject(), "bookmarkArea/bookmarkSprite");
  mark->SetSpriteName("Icon_BookMark");
  mark->GetObject().SetActive(on);
}

void TileActionBtn::OnUpdateBookMarkInfo() { SetBookMarkSprite(); }

// Applies only to a ring whose kind is still none; one with a known kind is kept current by
// Update. Reopening through InitInfo also takes a new opening number.
void TileActionBtn::OnFieldViewport() {
  if (!GetObject().ActiveSelf() || fieldObjType != FieldObjType::FO_None) return;
  // Opened before the cell's content arrived: the ring of the object, once it is there.
  Tile* on = tile.Get();
  const auto now = GU::GetFieldData(coordinate);
  if (on && GU::ConvertFieldDataToFieldObjType(now) != FieldObjType::FO_None) InitInfo(now, on);
}

// Tries the ring's own table, then troopActions, then infoActions, and stops at the first that
// accepts the type.
void TileActionBtn::RunAction(FieldActionButtonType type) {
  for (const auto& h : kOwnHandlers)
    if (h.type == type) return (this->*h.run)();
  if (troopActions && troopActions(*this, type)) return;
  if (infoActions && infoActions(*this, type)) return;
  // Static, so an unhandled type is logged once per run and not on every press.
  static std::set<FieldActionButtonType> told;
  if (told.insert(type).second)
    engine::log::Info("TileActionBtn: this ring has no " + HandlerName(type));
}

// The popup is made inside the callback, so it appears only if PossibleMoveContinent calls back.
void TileActionBtn::MoveOutContinent_CB() {
  GU::PossibleMoveContinent([] {
    if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::MoveContinent);
  });
}

// Answers false when any link to the town's position is missing, for example before the town data
// has been loaded.
bool TileActionBtn::IsMyTown(const std::vector<int32_t>& cell) {
  const auto& town = core::GameData::MyTownInfo;
  const auto* info =
      town && town->MyTownInfo_data ? town->MyTownInfo_data->TownInfo.get() : nullptr;
  return info && info->FieldPos && GU::CheckSamePos(*info->FieldPos, cell);
}

void TileActionBtn::OnClickTownMove() {
  // The placement object opens on the ring's own cell, the tapped one, not on the town.
  Close();
  if (troopActions) troopActions(*this, FieldActionButtonType::FABT_TownMove);
}

// Creates the child, its button and its label text when shown. Hiding a button that was never made
// creates nothing. The click handler holds a weak handle, so it does nothing once the ring is
// gone.
void TileActionBtn::SetButton(const char* name, int textKey, bool shown,
                              void (TileActionBtn::*handler)()) {
  engine::Object* o = GetObject().Find(name);
  if (!shown) {
    if (o) o->SetActive(false);
    return;
  }
  if (!o) o = GetObject().CreateChild(name);
  o->SetActive(true);
  auto* button = o->GetComponent<widgets::UIButton>();
  if (!button) button = o->AddComponent<widgets::UIButton>();
  auto weak = WeakAs<TileActionBtn>();
  widgets::EventDelegate::Set(button->onClick, [weak, handler] {
    if (TileActionBtn* self = weak.Get()) (self->*handler)();
  });
  FieldPart<widgets::UILabel>(*o, "Label")
      ->SetText(text::QorLocal::Get("String_UI_Field", textKey));
}

void TileActionBtn::OnClickBookMark() {
  // The ring stays open: a bookmark is a note about the cell, not a choice of action.
  OpenAddBookMark(coordinate, GU::GetFieldData(coordinate));
}

void TileActionBtn::OnClickGather() {
  // Gathering leaves through the troop selection, like every other march.
  Close();
  if (troopActions) troopActions(*this, FieldActionButtonType::FABT_Gather);
}

// The watchers called here may close the ring partway through, which is why the active state is
// tested again before fieldData is refreshed.
void TileActionBtn::Update() {
  if (!GetObject().ActiveSelf()) return;
  BaseTileActionBtn::Update();
  if (fieldObjType == FieldObjType::FO_None) return;
  if (GU::CheckFieldTypeResource(fieldObjType)) {
    UpdateDecreaseResources();
    UpdateBlindFarm();
  } else if (fieldObjType == FieldObjType::FO_Camp) {
    UpdateBlindCamp();
  } else if (fieldObjType == FieldObjType::FO_Town) {
    UpdateBlindTown();
  }
  UpdateMarchArrived();
  // The viewport's records are replaced by every reply: keep pointing at the current one.
  if (GetObject().ActiveSelf()) {
    const rules::FieldData now = GU::GetFieldData(coordinate);
    // A record of another kind is not taken over, so fieldData stays consistent with fieldObjType
    // and with the buttons on show.
    if (GU::ConvertFieldDataToFieldObjType(now) == fieldObjType) fieldData = now;
  }
}

// Estimates what is left in an occupied field between server replies. After 100 seconds at 4
// weight per second, with a unit weight of 2, 200 units are gathered, so 1000 shows as 800. Each
// call starts again from the copied amount and start tick, so repeated calls do not add up errors.
void TileActionBtn::UpdateDecreaseResources() {
  if (!farmShort || farmShort->OccupierLordUUID.value_or("").empty() ||
      !GU::CheckFieldTypeResource(fieldObjType))
    return;
  const auto type =
      GU::ConvertFieldObjTypeToStackableType(static_cast<FieldObjType>(farmShort->Type));
  const int32_t weight = GU::GetResourceWeight(type);
  // Guards the division by the unit weight below.
  if (weight <= 0) return;
  const int64_t now = ObservedServerTick();
  const auto elapsed = static_cast<int32_t>(GU::ChangeNanoToSec(now - farmShort->GatherStartTick));
  const float gathered = static_cast<float>(elapsed) * farmShort->GatheringWeightPerSec *
                         (1.0f / static_cast<float>(weight));
  const int64_t amount = farmShort->RemainResource ? farmShort->RemainResource->Amount : 0;
  // The whole 64-bit amount, and never below empty.
  const int64_t left = std::max<int64_t>(0, amount - std::llrint(gathered));
  FieldPart<widgets::UILabel>(GetObject(), "resourceCoordinateInfo/lbResourceValue")
      ->SetText(GU::GetNumberString(left, true));
}

// Closes the ring when the farm record is gone or its occupier differs from the one at opening,
// including a free field that has just been taken. The end of gathering is checked only for an
// occupied field.
void TileActionBtn::UpdateBlindFarm() {
  if (!farmShort) return;
  const auto* f = rules::FieldDataAs<pc::FieldFarmShortInfo>(GU::GetFieldData(coordinate));
  const std::string occupier = farmShort->OccupierLordUUID.value_or("");
  if (!f || f->OccupierLordUUID.value_or("") != occupier) CloseFor("the field changed hands");
  if (!occupier.empty() && farmShort->GatherEndTick < ObservedServerTick())
    CloseFor("the gathering ended");
}

// Compares the town's own id, so a different town on the same cell closes the ring just as an
// emptied cell does.
void TileActionBtn::UpdateBlindTown() {
  if (!townShort) return;
  const auto* t = rules::FieldDataAs<pc::FieldTownShortInfo>(GU::GetFieldData(coordinate));
  if (!t || t->TownUUID.value_or("") != townShort->TownUUID.value_or("")) CloseFor("the town left");
}

void TileActionBtn::UpdateBlindCamp() {
  if (!campShort) return;
  const auto* c = rules::FieldDataAs<pc::FieldCampShortInfo>(GU::GetFieldData(coordinate));
  if (!c || c->OccupierLordUUID.value_or("") != campShort->OccupierLordUUID.value_or(""))
    CloseFor("the camp changed hands");
}

// Closes the ring for a march that landed after it opened. With an opening tick of 100 and a
// current tick of 160, an end tick of 150 counts as an arrival, while 90 belongs to a troop that
// was already there.
void TileActionBtn::UpdateMarchArrived() {
  if (!tile.Get()) return;
  const int64_t now = ObservedServerTick();
  // A march's line ends on its target's centre: compare the target's origin cell with ours.
  auto arrived = [&](const auto& list) {
    for (const auto& m : list) {
      // Marches without a complete target position cannot be matched to a cell and are skipped.
      if (!m.Line || !m.Line->PosTo || !m.Line->PosTo->Pos) continue;
      // The conversion needs the target's kind because the centre of an object covering several
      // cells differs from its origin cell.
      const auto to = GU::ConvertCenterPosToCoordinate(*m.Line->PosTo->Pos,
                                                       static_cast<FieldObjType>(m.DstFOType));
      // A troop that was already staying when the ring opened is what the ring was built for.
      if (GU::CheckSamePos(to, coordinate))
        return m.Line->EndTick < now && m.Line->EndTick >= openedTick_;
    }
    return false;
  };
  // The list provider may be unset and may also return null; either way there are simply no
  // marches of this sort to check.
  if (FieldMarches::singleMarchList)
    if (const auto* singles = FieldMarches::singleMarchList(); singles && arrived(*singles))
      CloseFor("a march arrived");
  if (FieldMarches::multiMarchList)
    if (const auto* multis = FieldMarches::multiMarchList(); multis && arrived(*multis))
      CloseFor("a march arrived");
}

}  // namespace field
