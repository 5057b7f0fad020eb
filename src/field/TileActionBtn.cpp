#include "field/TileActionBtn.h"

#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "field/FieldBookmark.h"
#include "field/FieldHub.h"
#include "field/FieldObjects.h"
#include "field/Tile.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldTownMove.h"
#include "rules/march/AutoTroopSelection.h"
#include "rules/march/MarchChecks.h"
#include "rules/town/Capacities.h"
#include "text/QorLocal.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

engine::WeakHandle<engine::Object>& Ring() {
  static engine::WeakHandle<engine::Object> ring;
  return ring;
}

std::vector<pc::UnitObj> TownUnits() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTroopInTown_data && town->MyTroopInTown_data->Troop &&
      town->MyTroopInTown_data->Troop->Units)
    return *town->MyTroopInTown_data->Troop->Units;
  return {};
}

std::string CellText(const std::vector<int32_t>& c) {
  return c.size() < 2 ? "()" : "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + ")";
}

}  // namespace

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
  fieldObjType = tile->fieldObjType;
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
  const bool observing = static_cast<bool>(core::GameData::FieldInfo()->observeContinentConn);
  SetButton("GatherButton", 10042, !observing && GU::CheckFieldTypeResource(fieldObjType),
            &TileActionBtn::OnClickGather);
  SetButton("BookMark", 10147, true, &TileActionBtn::OnClickBookMark);
  // Until the inventory's use popup offers the relocation item, my town's ring does.
  SetButton("TownMove", "String_UI_OK", 100042, !observing && IsMyTown(coordinate),
            &TileActionBtn::OnClickTownMove);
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
  SetButton(name, "String_UI_Field", textKey, shown, handler);
}

void TileActionBtn::SetButton(const char* name, const char* sheet, int textKey, bool shown,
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
  FieldPart<widgets::UILabel>(*o, "Label")->SetText(text::QorLocal::Get(sheet, textKey));
}

void TileActionBtn::OnClickBookMark() {
  const auto cell = coordinate;
  Close();
  OpenAddBookMark(cell, GU::GetFieldData(cell));
}

void TileActionBtn::OnClickGather() {
  const auto units = GU::GetAutoUnitObj(TownUnits(), GU::GetOnceMarchMaxUnitCount());
  const auto cell = coordinate;
  const auto type = fieldObjType;
  const uint8_t lv = level;
  Close();
  if (units.empty()) {
    core::Debug::Log("gather: no troops in town");
    return;
  }
  rules::GameUtils::CheckMarch_Farm(
      type, lv, GU::ConvertFieldObjTypeToStackableType(type), cell, [=] {
        if (!routine::GameRoutine::HasInstance()) return;
        routine::GameRoutine::instance()->ReqSingleMarch(
            type, lv, nDataTables::SingleMarchPurpose::SMPP_Attack, cell, units,
            core::voidDelegate([] {
              // The new march shows at once instead of at the next periodic refresh.
              const auto centre = core::GameData::FieldInfo()->centerCoordinate;
              if (centre.size() >= 2) FieldRequests::Get().ReqFieldViewport(centre);
            }));
      });
}

}  // namespace field
