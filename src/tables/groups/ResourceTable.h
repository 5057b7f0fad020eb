// Table group Resource: its container and the records of its sheets.
// Readers: datatables::ResourceTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAccelerationResourceToGoldCoin(F) \
  F(::nDataTables::StackableType, ResourceType, NONE) \
  F(int32_t, SectionNum, NONE) \
  F(int64_t, SectionValue, NONE) \
  F(int32_t, GoldCoinAmount, NONE)
// Has the section columns of AccelerationResourceToGoldCoin but no ResourceType, so SectionNum is
// not qualified by a resource here. SectionValue is 64 bits wide while GoldCoinAmount is 32.
#define NDT_REC_cAccelerationTimeToGoldCoin(F) \
  F(int32_t, SectionNum, NONE) \
  F(int64_t, SectionValue, NONE) \
  F(int32_t, GoldCoinAmount, NONE)
// DisplayResourceEnum links this list to BuyConditionResourceType_Mapping: a reader goes from a
// StackableType to the display value there, then to the icon and its atlas here.
#define NDT_REC_cBuyConditionResourceType_Display(F) \
  F(::nDataTables::BuyConditionResourceType, DisplayResourceEnum, NONE) \
  F(std::string, Icon_name, NONE) \
  F(::nDataTables::IconDisplayAtlasType, IconDisplayAtlasType, NONE)
// The two columns use different enumerations, so a StackableType cannot be cast to the display
// value; it has to be looked up through a row.
#define NDT_REC_cBuyConditionResourceType_Mapping(F) \
  F(::nDataTables::StackableType, ResourceType, NONE) \
  F(::nDataTables::BuyConditionResourceType, DisplayResourceEnum, NONE)
// The levels are fifteen separate members, not an array, so a reader must choose the member for a
// level itself. A sixteenth level means a new column here and a new case in such readers.
#define NDT_REC_cCreatRate(F) \
  F(int32_t, Distance, NONE) \
  F(float, ResourceLevel1, NONE) \
  F(float, ResourceLevel2, NONE) \
  F(float, ResourceLevel3, NONE) \
  F(float, ResourceLevel4, NONE) \
  F(float, ResourceLevel5, NONE) \
  F(float, ResourceLevel6, NONE) \
  F(float, ResourceLevel7, NONE) \
  F(float, ResourceLevel8, NONE) \
  F(float, ResourceLevel9, NONE) \
  F(float, ResourceLevel10, NONE) \
  F(float, ResourceLevel11, NONE) \
  F(float, ResourceLevel12, NONE) \
  F(float, ResourceLevel13, NONE) \
  F(float, ResourceLevel14, NONE) \
  F(float, ResourceLevel15, NONE)
// One route names two wallets, one for resources and one for gold coins. Both columns are
// WalletType, so swapping them still compiles.
#define NDT_REC_cGetWallet_Attribute(F) \
  F(::nDataTables::GetWalletRoute, GetWalletRoute, NONE) \
  F(::nDataTables::WalletType, SaveResourceType, NONE) \
  F(::nDataTables::WalletType, SaveGoldCoinType, NONE)
// Destination and march purpose together select a route, which is the key column of
// GetWallet_Attribute.
#define NDT_REC_cMarch_UseGetWallet(F) \
  F(::nDataTables::FieldObjType, DestinationObject, NONE) \
  F(::nDataTables::SingleMarchPurpose, SingleMarchPurpose, NONE) \
  F(::nDataTables::GetWalletRoute, GetWalletRoute, NONE)
// GetPossibleUseResource reads RequireBuildingType, RequireBuildingLevel and TechnologyLimit from
// each row. A TechnologyLimit of TTG_None lifts the technology condition but not the building one,
// and the row order is the order of its result.
#define NDT_REC_cResource_Attribute(F) \
  F(::nDataTables::StackableType, ResourceType, NONE) \
  F(int32_t, ResourceWeight, NONE) \
  F(int32_t, GoldCoinValue, NONE) \
  F(int32_t, PossiblePlunder, NONE) \
  F(::nDataTables::BuildingType, RequireBuildingType, NONE) \
  F(int32_t, RequireBuildingLevel, NONE) \
  F(::nDataTables::TechnologyType, TechnologyLimit, NONE) \
  F(int32_t, PlunderPriority, NONE)
// Food, iron, stone and wood share the same two columns but are four unrelated record types, so
// code meant for all of them has to be a template or be repeated.
#define NDT_REC_cResourceFood(F) \
  F(int32_t, Grade, NONE) \
  F(int32_t, Volume, NONE)
#define NDT_REC_cResourceIron(F) \
  F(int32_t, Grade, NONE) \
  F(int32_t, Volume, NONE)
#define NDT_REC_cResourceMapDisplay(F) \
  F(int32_t, Distance, NONE) \
  F(float, MapDisplayRatio, NONE) \
  F(int32_t, RatioTapNameStringKey, NONE) \
  F(std::string, DisplayColor, NONE)
// Each resource is a column rather than a StackableType row, so a further resource changes this
// record and its readers, not just the sheet.
#define NDT_REC_cResourceRate(F) \
  F(int32_t, Grade, NONE) \
  F(float, FoodRate, NONE) \
  F(float, WoodRate, NONE) \
  F(float, StoneRate, NONE) \
  F(float, IronRate, NONE)
#define NDT_REC_cResourceStone(F) \
  F(int32_t, Grade, NONE) \
  F(int32_t, Volume, NONE)
#define NDT_REC_cResourceWood(F) \
  F(int32_t, Grade, NONE) \
  F(int32_t, Volume, NONE)
// The wallets are columns here, whereas UseWallet_Order and GetWallet_Attribute name them by
// WalletType value. A reader combining the lists has to map each value to its member.
#define NDT_REC_cUseWallet_Attribute(F) \
  F(::nDataTables::UseWalletRoute, UseWalletRoute, NONE) \
  F(int32_t, WT_NotProtected, NONE) \
  F(int32_t, WT_Protected, NONE) \
  F(int32_t, WT_Safe, NONE) \
  F(int32_t, WT_NotCollected, NONE) \
  F(int32_t, WT_FreeGoldCoin, NONE) \
  F(int32_t, WT_PurchasedGoldCoin, NONE)
// UseOrder is a number in the row, so the position of a row in the list need not match it.
#define NDT_REC_cUseWallet_Order(F) \
  F(::nDataTables::WalletType, WalletType, NONE) \
  F(int32_t, UseOrder, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Resource(SHEET, GATHER, PART) \
  SHEET(AccelerationResourceToGoldCoin) \
  SHEET(AccelerationTimeToGoldCoin) \
  SHEET(BuyConditionResourceType_Display) \
  SHEET(BuyConditionResourceType_Mapping) \
  SHEET(CreatRate) \
  SHEET(GetWallet_Attribute) \
  SHEET(March_UseGetWallet) \
  SHEET(Resource_Attribute) \
  SHEET(ResourceFood) \
  SHEET(ResourceIron) \
  SHEET(ResourceMapDisplay) \
  SHEET(ResourceRate) \
  SHEET(ResourceStone) \
  SHEET(ResourceWood) \
  SHEET(UseWallet_Attribute) \
  SHEET(UseWallet_Order)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Resource)

class cResourceTable {
 public:
  // GetPossibleUseResource depends on the Resource_Attribute list declared by this expansion;
  // renaming that SHEET entry breaks it.
  NDT_GROUP_LISTS(NDT_GROUP_Resource)

  // The resources the lord may use now, in Resource_Attribute's order: the town has the
  // required building at the required level and, unless TTG_None, the technology is learned.
  std::vector<StackableType> GetPossibleUseResource() const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// References into the lists last only as long as the container, so keep this pointer while using
// them. GetPossibleUseResource returns its own vector, which outlives it.
std::shared_ptr<nDataTables::cResourceTable> ResourceTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cResourceTable> table);
}  // namespace datatables
