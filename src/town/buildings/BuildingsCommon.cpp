/*
 * Nothing is cached here: each look-up reads core::GameData::MyTownInfo or the loaded tables again
 * on every call, so results follow the data as it changes. The town look-ups test each link of the
 * optional data before going on. A missing link or row gives null, 0 or an empty string, which
 * callers must tell apart from real data.
 */
#include "town/buildings/BuildingsCommon.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/quest/QuestIcons.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/UICamera.h"

namespace town::buildings {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;

// Returns null, not an empty list, while any part of the town data is absent. The pointer leads
// into the shared town data, so a change made through it is seen by every reader, and it is good
// only as long as that list is.
std::vector<pc::HammerObj>* Hammers() {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyHammerInfo_data || !t->MyHammerInfo_data->Hammers) return nullptr;
  return &*t->MyHammerInfo_data->Hammers;
}

// The first match in list order wins. The result points into the vector, so don't hold it across a
// change to the list.
const pc::HammerObj* FirstHammerOfType(nDataTables::BuildHammerType type) {
  if (auto* list = Hammers()) {
    for (const auto& h : *list) {
      if (h.Type == static_cast<uint16_t>(type)) return &h;
    }
  }
  return nullptr;
}

const pc::TownTechResearchInfo* ResearchInfo() {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyTownTechResearchInfo_data || !t->MyTownTechResearchInfo_data->Info) {
    return nullptr;
  }
  return t->MyTownTechResearchInfo_data->Info.get();
}

// 0 covers both data that has not loaded and a technology that is not in the list.
int LearnedLevel(uint16_t techType) {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyLearnedTechnologies_data || !t->MyLearnedTechnologies_data->TechInfoList) {
    return 0;
  }
  for (const auto& info : *t->MyLearnedTechnologies_data->TechInfoList) {
    if (info.TechnologyType == techType) return info.Level;
  }
  return 0;
}

int64_t ServerTick() { return rules::GameUtils::CurrentServerTick(); }

int64_t MyGoldCoin() {
  return rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
}

// Null when the sheet has no such row, as for the level after HighestLevel.
const nDataTables::cBuild_Buildings* BuildRow(BuildingType type, int level) {
  for (const auto& row : datatables::BuildingTable()->Build_Buildings) {
    if (row.BuildingType == type && row.Level == level) return &row;
  }
  return nullptr;
}

// 0 for a type without rows.
int HighestLevel(BuildingType type) {
  int high = 0;
  for (const auto& row : datatables::BuildingTable()->Build_Buildings) {
    if (row.BuildingType == type && row.Level > high) high = row.Level;
  }
  return high;
}

std::string BuildingName(BuildingType type) {
  const auto* d = datatables::BuildingTable()->GetBuildingDisplayData(type);
  return d ? text::QorLocal::Format("String_Name_Building", d->Building_Name) : std::string();
}

void SetBuildingIcon(widgets::UISprite* sprite, BuildingType type) {
  rules::GameUtils::SetOwnTownBuildingIcon(sprite, type);
}

// Each label named "Level" under the picture gets the text and other labels are left alone. A
// label added here bears the same name, so a second call finds it instead of adding another.
void LabelPreviewLevel(engine::Object* preview) {
  engine::Object* picture = preview ? preview->Find("buildingobj") : nullptr;
  if (!picture) return;
  bool labelled = false;
  for (auto* label : picture->GetComponentsInChildren<widgets::UILabel>(true)) {
    if (label->GetObject().Name() != "Level") continue;
    label->SetText("1");
    labelled = true;
  }
  // A picture without a level label still shows which level it previews.
  if (!labelled) picture->CreateChild("Level")->AddComponent<widgets::UILabel>()->SetText("1");
}

int32_t HammerItemSeconds() {
  for (const auto& row : datatables::ItemTable()->Item_BuildHammer) {
    if (row.ItemTypeNum == nDataTables::ItemType::IT_BuildHammer2Day) return row.UseItemTimeSec;
  }
  return 0;
}

std::optional<int64_t> HammerItemGoldCoin(bool notice) {
  return rules::GameUtils::GetItemPriceForPurchase(nDataTables::ItemType::IT_BuildHammer2Day,
                                                   notice);
}

}  // namespace town::buildings
