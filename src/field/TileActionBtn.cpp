#include "field/TileActionBtn.h"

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
#include "field/FieldObjects.h"
#include "field/MarchInfo.h"
#include "field/Tile.h"
#include "field/TileActionButtons.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldTownMove.h"
#include "rules/march/AutoTroopSelection.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchWarnings.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "tables/DataTables.h"
#include "tables/groups/ResourceTable.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldActionButtonType;
using nDataTables::FieldObjType;

namespace {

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
constexpr OwnHandler kOwnHandlers[] = {
    {FieldActionButtonType::FABT_TownMove, &TileActionBtn::OnFABT_TownMove},
};

std::string HandlerName(FieldActionButtonType type) { return "On" + base::EnumName(type); }

std::string CellText(const std::vector<int32_t>& c) {
  return c.size() < 2 ? "()" : "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + ")";
}

}  // namespace

TileActionBtn::ActionHandler TileActionBtn::troopActions;
TileActionBtn::ActionHandler TileActionBtn::infoActions;

TileActionBtn* TileActionBtn::Get(Tile* tile) {
  if (!tile) return nullptr;
  engine::Object* ring = Ring().Get();
  if (!ring) {
    ring = tile->GetObject().CreateChild("TileActionBtn");
    Ring() = ring->Weak();
  }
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

void TileActionBtn::Close() {
  if (engine::Object* ring = Ring().Get()) ring->SetActive(false);
}

void TileActionBtn::CloseOn(const engine::Object& tile) {
  if (engine::Object* ring = Ring().Get(); ring && ring->Parent() == &tile) ring->SetActive(false);
}

void TileActionBtn::InitInfo(const rules::FieldData& data, Tile* tile) {
  if (!tile) return;
  coordinate = tile->coordinate;
  // The record says what stands there; the tile may not have been redrawn for it yet.
  fieldObjType = GU::ConvertFieldDataToFieldObjType(data);
  if (fieldObjType == FieldObjType::FO_None) fieldObjType = tile->fieldObjType;
  level = 0;
  if (const auto* farm = rules::FieldDataAs<pc::FieldFarmShortInfo>(data)) level = farm->Level;
  GetObject().SetActive(true);
  auto* label = GetObject().GetComponent<widgets::UILabel>();
  if (!label) label = GetObject().AddComponent<widgets::UILabel>();
  label->SetText("TileActionBtn " +
                 (std::holds_alternative<std::monostate>(data)
                      ? std::string("FO_None")
                      : FieldObjectTag::DescribeFieldData(data)) +
                 " " + CellText(coordinate));
  this->fieldData = data;
  Remember(data);
  Clear();
  GetBtnCount();
  SetButton("BookMark", 10147, true, &TileActionBtn::OnClickBookMark);
}

void TileActionBtn::Clear() {
  shownHandlers.clear();
  for (int i = 0; i < kSlots; ++i)
    if (engine::Object* o = GetObject().Find("Btn" + std::to_string(i))) o->SetActive(false);
  if (engine::Object* o = GetObject().Find("SpecialBtn")) o->SetActive(false);
}

int TileActionBtn::GetBtnCount() {
  auto weak = WeakAs<TileActionBtn>();
  if (core::GameData::FieldInfo()->observeContinentConn) {
    SetSlot(
        "Btn0", "MoveTown", text::QorLocal::Format("String_UI_Field", 10093),
        [weak] {
          if (TileActionBtn* self = weak.Get()) self->MoveOutContinent_CB();
        },
        1, 0);
    shownHandlers = {"MoveOutContinent_CB", ""};
    return 1;
  }
  const auto table = datatables::DataTables::instance().ActionButtonTable();
  std::vector<const nDataTables::cFieldActionButton*> rows;
  std::vector<const nDataTables::cFieldActionButton_Display*> displays;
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
    rows.push_back(row);
    displays.push_back(display);
  }
  auto clickOf = [weak](FieldActionButtonType type) {
    return [weak, type] {
      TileActionBtn* self = weak.Get();
      if (!self) return;
      // Not inside the click: the handler may close or reopen the ring that delivers it.
      engine::CallLater(*self, 0.0, [weak, type] {
        if (TileActionBtn* s = weak.Get()) s->RunAction(type);
      });
    };
  };
  auto nameOf = [](const nDataTables::cFieldActionButton_Display& d) {
    return text::QorLocal::Get("String_Name_FieldActionButton", d.NameString);
  };
  std::string special;
  if (const int at = SpecialButtonIndex(displays); at >= 0) {
    SetSlot("SpecialBtn", displays[at]->IconIMG, nameOf(*displays[at]),
            clickOf(rows[at]->FieldActionButtonType), 0, 0);
    special = HandlerName(rows[at]->FieldActionButtonType);
    rows.erase(rows.begin() + at);
    displays.erase(displays.begin() + at);
  }
  const int count = std::min<int>(static_cast<int>(rows.size()), kSlots);
  for (int i = 0; i < count; ++i) {
    SetSlot("Btn" + std::to_string(i), displays[i]->IconIMG, nameOf(*displays[i]),
            clickOf(rows[i]->FieldActionButtonType), count, i);
    shownHandlers.push_back(HandlerName(rows[i]->FieldActionButtonType));
  }
  shownHandlers.push_back(special);
  return count;
}

void TileActionBtn::SetSlot(const std::string& name, const std::string& icon,
                            const std::string& label, std::function<void()> click, int count,
                            int slot) {
  engine::Object* o = GetObject().Find(name);
  if (!o) o = GetObject().CreateChild(name);
  o->SetActive(true);
  // The slot turns onto its place on the arc; its label and icon stay upright.
  const float angle = static_cast<float>(ActionButtonAngle(count, slot));
  o->SetLocalEulerAngles({0, 0, angle});
  auto* button = o->GetComponent<widgets::UIButton>();
  if (!button) button = o->AddComponent<widgets::UIButton>();
  widgets::EventDelegate::Set(button->onClick, std::move(click));
  auto* text = FieldPart<widgets::UILabel>(*o, "Label");
  text->SetText(label);
  text->GetObject().SetLocalEulerAngles({0, 0, -angle});
  auto* sprite = FieldPart<widgets::UISprite>(*o, "Icon");
  sprite->SetSpriteName(icon);
  sprite->GetObject().SetLocalEulerAngles({0, 0, -angle});
}

void TileActionBtn::RunAction(FieldActionButtonType type) {
  for (const auto& h : kOwnHandlers)
    if (h.type == type) return (this->*h.run)();
  if (troopActions && troopActions(*this, type)) return;
  if (infoActions && infoActions(*this, type)) return;
  static std::set<FieldActionButtonType> told;
  if (told.insert(type).second)
    engine::log::Info("TileActionBtn: no handler " + HandlerName(type) + " yet");
}

void TileActionBtn::MoveOutContinent_CB() {
  GU::PossibleMoveContinent([] {
    if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::MoveContinent);
  });
}

bool TileActionBtn::IsMyTown(const std::vector<int32_t>& cell) {
  const auto& town = core::GameData::MyTownInfo;
  const auto* info =
      town && town->MyTownInfo_data ? town->MyTownInfo_data->TownInfo.get() : nullptr;
  return info && info->FieldPos && GU::CheckSamePos(*info->FieldPos, cell);
}

void TileActionBtn::OnClickTownMove() {
  Close();
  if (auto* hub = routine::Hub<routine::HubFieldTownMove>())
    hub->TownMoveByItem(nDataTables::ItemType::IT_TownMoveTarget);
}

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
  const auto cell = coordinate;
  Close();
  OpenAddBookMark(cell, GU::GetFieldData(cell));
}

void TileActionBtn::OnClickGather() {
  // Gathering leaves through the troop selection, like every other march.
  Close();
  if (troopActions) troopActions(*this, FieldActionButtonType::FABT_Gather);
}

void TileActionBtn::Remember(const rules::FieldData& data) {
  opened_ = Opened{};
  if (const auto* f = rules::FieldDataAs<pc::FieldFarmShortInfo>(data);
      f && GU::CheckFieldTypeResource(fieldObjType)) {
    opened_.farm = true;
    opened_.occupier = f->OccupierLordUUID.value_or("");
    opened_.gatherStart = f->GatherStartTick;
    opened_.gatherEnd = f->GatherEndTick;
    opened_.weightPerSec = f->GatheringWeightPerSec;
    opened_.amount = f->RemainResource ? f->RemainResource->Amount : 0;
  } else if (const auto* t = rules::FieldDataAs<pc::FieldTownShortInfo>(data)) {
    opened_.town = true;
    opened_.townUUID = t->TownUUID.value_or("");
  } else if (const auto* c = rules::FieldDataAs<pc::FieldCampShortInfo>(data)) {
    opened_.camp = true;
    opened_.occupier = c->OccupierLordUUID.value_or("");
  }
  auto* value = FieldPart<widgets::UILabel>(GetObject(), "lbResourceValue");
  value->GetObject().SetActive(opened_.farm);
  if (opened_.farm) value->SetText(GU::GetNumberString(opened_.amount, true));
}

void TileActionBtn::Update() {
  if (!GetObject().ActiveSelf()) return;
  if (fieldObjType == FieldObjType::FO_None) {
    // Opened before the cell's content arrived: the ring of the object, once it is there.
    const auto now = GU::GetFieldData(coordinate);
    Tile* tile = GetObject().Parent() ? GetObject().Parent()->GetComponent<Tile>() : nullptr;
    if (tile && GU::ConvertFieldDataToFieldObjType(now) != FieldObjType::FO_None)
      InitInfo(now, tile);
    return;
  }
  const int64_t now = ObservedServerTick();
  if (opened_.farm) UpdateDecreaseResources(now);
  if (ObjectChanged(now) || MarchArrived(now)) Close();
}

void TileActionBtn::UpdateDecreaseResources(int64_t now) {
  if (opened_.occupier.empty()) return;
  const auto type = GU::ConvertFieldObjTypeToStackableType(fieldObjType);
  int32_t weight = 0;
  for (const auto& r : datatables::DataTables::instance().ResourceTable()->Resource_Attribute)
    if (r.ResourceType == type) {
      weight = r.ResourceWeight;
      break;
    }
  if (weight <= 0) return;
  const auto elapsed = static_cast<int32_t>(GU::ChangeNanoToSec(now - opened_.gatherStart));
  const float gathered = static_cast<float>(elapsed) * opened_.weightPerSec * (1.0f / weight);
  // The whole 64-bit amount, and never below empty.
  const int64_t left = std::max<int64_t>(0, opened_.amount - std::llrint(gathered));
  FieldPart<widgets::UILabel>(GetObject(), "lbResourceValue")
      ->SetText(GU::GetNumberString(left, true));
}

bool TileActionBtn::ObjectChanged(int64_t now) const {
  const auto cur = GU::GetFieldData(coordinate);
  if (opened_.farm) {
    const auto* f = rules::FieldDataAs<pc::FieldFarmShortInfo>(cur);
    if (!f || f->OccupierLordUUID.value_or("") != opened_.occupier) return true;
    if (!opened_.occupier.empty() && opened_.gatherEnd < now) return true;
  }
  if (opened_.town) {
    const auto* t = rules::FieldDataAs<pc::FieldTownShortInfo>(cur);
    if (!t || t->TownUUID.value_or("") != opened_.townUUID) return true;
  }
  if (opened_.camp) {
    const auto* c = rules::FieldDataAs<pc::FieldCampShortInfo>(cur);
    if (!c || c->OccupierLordUUID.value_or("") != opened_.occupier) return true;
  }
  return false;
}

bool TileActionBtn::MarchArrived(int64_t now) const {
  // A march's line ends on its target's centre: compare the target's origin cell with ours.
  auto arrived = [&](const auto& list) {
    for (const auto& m : list) {
      if (!m.Line || !m.Line->PosTo || !m.Line->PosTo->Pos) continue;
      const auto to = GU::ConvertCenterPosToCoordinate(*m.Line->PosTo->Pos,
                                                       static_cast<FieldObjType>(m.DstFOType));
      if (GU::CheckSamePos(to, coordinate)) return m.Line->EndTick < now;
    }
    return false;
  };
  if (FieldMarches::singleMarchList)
    if (const auto* singles = FieldMarches::singleMarchList(); singles && arrived(*singles))
      return true;
  if (FieldMarches::multiMarchList)
    if (const auto* multis = FieldMarches::multiMarchList(); multis && arrived(*multis))
      return true;
  return false;
}

}  // namespace field
