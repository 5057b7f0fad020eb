// Small look-ups the building screens share over the lord's town and the building sheets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/BuildingTable.h"
#include "widgets/Controls.h"

namespace engine {
class Object;
}
namespace widgets {
class UISprite;
}

namespace town::buildings {

// The lord's work slots; empty before the reply.
std::vector<packet_client2continent::HammerObj>* Hammers();
const packet_client2continent::HammerObj* FirstHammerOfType(nDataTables::BuildHammerType type);
const packet_client2continent::TownTechResearchInfo* ResearchInfo();
// The learned level of a town technology, 0 when absent.
int LearnedLevel(uint16_t techType);
int64_t ServerTick();
int64_t MyGoldCoin();
const nDataTables::cBuild_Buildings* BuildRow(nDataTables::BuildingType type, int level);
int HighestLevel(nDataTables::BuildingType type);
// "String_Name_Building" of the kind's display row.
std::string BuildingName(nDataTables::BuildingType type);
// The icon of the kind for the town's age.
void SetBuildingIcon(widgets::UISprite* sprite, nDataTables::BuildingType type);
// A button's click calls a method of the view while the view lives.
template <class T>
void BindClick(widgets::UIButton* button, T* view, void (T::*fn)()) {
  auto weak = view->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, fn] {
    if (auto* self = weak.Get()) (self->*fn)();
  });
}

// Enables or disables a button, giving it the collider that the disabled state switches off
// where its template has none.
using widgets::SetButtonEnabled;
// Labels a preview building "1": the level label under its picture, where the template has one.
void LabelPreviewLevel(engine::Object* preview);
// The rental seconds one period-slot item gives and its gold price.
int32_t HammerItemSeconds();
// Absent, after a notice unless `notice` is false, when the rental has no price row.
std::optional<int64_t> HammerItemGoldCoin(bool notice = true);

}  // namespace town::buildings
