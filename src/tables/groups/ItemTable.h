// Table group Item: its container and the records of its sheets.
// Readers: datatables::ItemTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAccelerationITEM_UseAttribute(F) \
  F(::nDataTables::AccelerationType, AccelerationType, NONE) \
  F(int32_t, BuildBuilding, NONE) \
  F(int32_t, DemolishBuilding, NONE) \
  F(int32_t, TrainingUnit, NONE) \
  F(int32_t, TreatmentUnit, NONE) \
  F(int32_t, ResearchTech, NONE) \
  F(int32_t, DefenseWeaponCraft, NONE) \
  F(int32_t, ArtifactRestoration, NONE) \
  F(int32_t, GreatmanResearch, NONE)
// The box and its key are both ItemType columns, so the compiler can't catch a reader that swaps
// them. GachaKey_Count belongs to the key, not to the box.
#define NDT_REC_cGachaBox_Attribute(F) \
  F(::nDataTables::ItemType, GachaBoxItem, NONE) \
  F(::nDataTables::ItemType, GachaKey, NONE) \
  F(int32_t, GachaKey_Count, NONE) \
  F(::nDataTables::ExpressionType, ExpressionType, NONE) \
  F(int32_t, RandomFixReward, NONE) \
  F(int32_t, NpcStringKey, NONE)
// The AccelerationItem column holds an AccelerationType, not an ItemType. It is the enum that
// starts each AccelerationITEM_UseAttribute row, so a reader goes from item to acceleration type
// here and from that type to the per-activity columns there.
#define NDT_REC_cItem_AccelerationItem(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(::nDataTables::AccelerationType, AccelerationItem, NONE) \
  F(int32_t, TimeShorten, NONE) \
  F(int32_t, AddWorkAmount, NONE)
// ArtifactFragmentNationType and NationType are separate enums, so a value of one can't stand in
// for the other. ArtifactGradeType is a plain int32_t in spite of its name, so the compiler
// accepts any integer for it.
#define NDT_REC_cItem_Artifactfragment(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(::nDataTables::ArtifactFragmentNationType, ArtifactFragmentNationType, NONE) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(int32_t, ArtifactGradeType, NONE) \
  F(::nDataTables::ArtifactType, ArtifactType, NONE) \
  F(int32_t, ArtifactPoint, NONE)
#define NDT_REC_cItem_BuildHammer(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, UseItemTimeSec, NONE)
#define NDT_REC_cItem_DailyQuestPointItem(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, QuestPointAmount, NONE)
// GetItemDisplay searches these rows by ItemTypeNum. Nothing in the record makes that column
// unique: if two rows carry the same item, the lookup returns the earlier one and the later one is
// reached only by walking the list. The name, explanation and icon text are integer string keys,
// while the icon itself is named by a string.
#define NDT_REC_cItem_Display(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemIconName, NONE) \
  F(::nDataTables::ItemGradeType, ItemIconGrade, NONE) \
  F(int32_t, ItemNameStringKey, NONE) \
  F(int32_t, ItemExplainStringKey, NONE) \
  F(int32_t, ItemIconStringKey, NONE) \
  F(int32_t, MaxBuyCount_Cla, NONE)
// ExpAmount is 32 bits wide, so widen it before multiplying by a number of items: 3 x
// 1,000,000,000 is already past the int32_t limit of 2,147,483,647.
#define NDT_REC_cItem_ExpItem(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, ExpAmount, NONE)
// RewardDisplayType is a plain integer here, not an enum, so a switch over it gets no compiler
// help with a value it doesn't handle.
#define NDT_REC_cItem_FixedRewardBox(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, RewardDisplayType, NONE) \
  F(int32_t, IsRewardListPopup, NONE)
#define NDT_REC_cItem_GreatmanSummon(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(::nDataTables::GreatmanFragmentSummonType, GreatmanFragmentSummonType, NONE)
#define NDT_REC_cItem_HuntTicket(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, TicketChargeCount, NONE)
// The item column is called ItemType here, not ItemTypeNum as in most sheets of this group. A
// member with the same name as its enum hides that enum inside the record, which is why the column
// types are written with the full ::nDataTables:: prefix. IntegrateShopType is also the key of
// IntegratedShop_Category, which leads on to a ProductIDX.
#define NDT_REC_cItem_IntegratedShopMapping(F) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(::nDataTables::IntegrateShopType, IntegrateShopType, NONE)
// The yes/no style columns such as Buyable and MailAttachable are int32_t, so test them as
// numbers. Buyable and GoldCoinCost are independent columns; the record doesn't tie a cost to the
// flag.
#define NDT_REC_cItem_List(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(int32_t, ItemSortingOrder, NONE) \
  F(std::string, ItemName, NONE) \
  F(::nDataTables::ItemUseType, ItemUseType, NONE) \
  F(::nDataTables::InventoryItemGroupType, InventoryItemGroupType, NONE) \
  F(int32_t, GoldCoinCost, NONE) \
  F(int32_t, Buyable, NONE) \
  F(int32_t, DuplicatedUse, NONE) \
  F(int32_t, MailAttachable, NONE) \
  F(int32_t, UseAtInven, NONE) \
  F(::nDataTables::InventoryLocationType, InventoryLocationType, NONE) \
  F(int32_t, UseItemLimitTownLevel, NONE) \
  F(int32_t, GMToolUse, NONE) \
  F(::nDataTables::ItemInfoType, ItemInfoType, NONE)
// TimeDecreaseRate is an integer and can't hold a fraction such as 0.5, unlike the float
// BoostRatio of Item_ResourceBoost.
#define NDT_REC_cItem_MarchAcc(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, TimeDecreaseRate, NONE)
// No amount is stored with the item: a row says only that the item is of this kind.
// Item_ReturnMarch and Item_ReturnRegion have the same shape but are distinct record types.
#define NDT_REC_cItem_MarchExtend(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE)
// RandomFixRewardIDX here and RandomRewardIDX in Item_RandomRewardBox are different columns of the
// same integer type, so a mix-up between the two compiles without complaint.
#define NDT_REC_cItem_RandomFixRewardBox(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, RandomFixRewardIDX, NONE) \
  F(::nDataTables::ExpressionType, ExpressionType, NONE) \
  F(int32_t, IsRewardListPopup, NONE) \
  F(int32_t, NpcStringKey, NONE)
#define NDT_REC_cItem_RandomRewardBox(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, RandomRewardIDX, NONE) \
  F(int32_t, IsRewardListPopup, NONE)
// BoostRatio is a float, so compare it with a tolerance and not for exact equality. DurationSec is
// a whole number.
#define NDT_REC_cItem_ResourceBoost(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, DurationSec, NONE) \
  F(float, BoostRatio, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE)
// The ResourceType column is typed StackableType, so compare it with values of that enum.
// ItemAmount is 32 bits, while ItemCount in Market_ItemList is 64 bits; totals that combine them
// need the wider type.
#define NDT_REC_cItem_ResourceItem(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(::nDataTables::StackableType, ResourceType, NONE) \
  F(int32_t, ImmediateBuy, NONE) \
  F(int32_t, UseItem, NONE) \
  F(int32_t, ItemAmount, NONE) \
  F(::nDataTables::GetWalletRoute, GetWalletRoute, NONE)
#define NDT_REC_cItem_ReturnMarch(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE)
#define NDT_REC_cItem_ReturnRegion(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE)
#define NDT_REC_cItem_Stamina(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, StaminaRecoverAmount, NONE)
#define NDT_REC_cItem_StoryDungeonTicket(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, StoryDungeonTicketChargeCount, NONE)
#define NDT_REC_cItem_SummonUnit(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, SummonAmount, NONE)
// The buff is named by BuffEffectIDType, whereas the effect sheets of Insignia and LordSkill use
// EffectTypeID; the two enums aren't interchangeable.
#define NDT_REC_cItem_TimeBuffItem(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(::nDataTables::BuffEffectIDType, BuffEffectIDType, NONE) \
  F(int32_t, BuffDurationSec, NONE) \
  F(int32_t, ApplyCount, NONE) \
  F(int32_t, UseOnEnemyAllianceTerritory, NONE) \
  F(int32_t, TownBuffDisplayOrder, NONE)
// ItemName comes before ItemTypeNum here, the reverse of the other item sheets that have both.
// Read the fields by name, since code that relies on position doesn't carry over.
#define NDT_REC_cItem_TimeQuestReset(F) \
  F(std::string, ItemName, NONE) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE)
#define NDT_REC_cItem_TrainingCount(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, TrainingCount, NONE)
#define NDT_REC_cItem_VIPpointItem(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, VIPpointAmount, NONE)
// The sheet's spelling is repeated in this macro's name and in the SHEET entry below, and readers
// use it too, so a rename has to change them together.
#define NDT_REC_cItem_VIPTimeAtiveItem(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(std::string, ItemName, NONE) \
  F(int32_t, ActivTimeSec, NONE)
// This holds only the attachable count; the MailAttachable flag is in Item_List, so a reader that
// needs both looks in two lists.
#define NDT_REC_cItem_WriteItemMail(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(int32_t, MaxAttachableItemCount, NONE)
// Keyed by display group, not by item. To get from an item to its group's icon and name, look the
// item up in ItemGroup_List first, then use the group found there to search this list.
#define NDT_REC_cItemGroup_Display(F) \
  F(::nDataTables::ItemDisplayGroupType, ItemDisplayGroupType, NONE) \
  F(std::string, GroupIconName, NONE) \
  F(int32_t, GroupNameStringKey, NONE) \
  F(::nDataTables::ItemGradeType, GroupIconGrade, NONE)
// The record doesn't limit an item to one group, so a search that stops at the first match would
// miss further rows for that item.
#define NDT_REC_cItemGroup_List(F) \
  F(::nDataTables::ItemType, ItemTypeNum, NONE) \
  F(::nDataTables::ItemDisplayGroupType, ItemDisplayGroupType, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Item(SHEET, GATHER, PART) \
  SHEET(AccelerationITEM_UseAttribute) \
  SHEET(GachaBox_Attribute) \
  SHEET(Item_AccelerationItem) \
  SHEET(Item_Artifactfragment) \
  SHEET(Item_BuildHammer) \
  SHEET(Item_DailyQuestPointItem) \
  SHEET(Item_Display) \
  SHEET(Item_ExpItem) \
  SHEET(Item_FixedRewardBox) \
  SHEET(Item_GreatmanSummon) \
  SHEET(Item_HuntTicket) \
  SHEET(Item_IntegratedShopMapping) \
  SHEET(Item_List) \
  SHEET(Item_MarchAcc) \
  SHEET(Item_MarchExtend) \
  SHEET(Item_RandomFixRewardBox) \
  SHEET(Item_RandomRewardBox) \
  SHEET(Item_ResourceBoost) \
  SHEET(Item_ResourceItem) \
  SHEET(Item_ReturnMarch) \
  SHEET(Item_ReturnRegion) \
  SHEET(Item_Stamina) \
  SHEET(Item_StoryDungeonTicket) \
  SHEET(Item_SummonUnit) \
  SHEET(Item_TimeBuffItem) \
  SHEET(Item_TimeQuestReset) \
  SHEET(Item_TrainingCount) \
  SHEET(Item_VIPpointItem) \
  SHEET(Item_VIPTimeAtiveItem) \
  SHEET(Item_WriteItemMail) \
  SHEET(ItemGroup_Display) \
  SHEET(ItemGroup_List)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Item)

class cItemTable {
 public:
  // Item_Display, the list that GetItemDisplay walks, is declared by this expansion from its SHEET
  // entry. Dropping that entry breaks the lookup at compile time.
  NDT_GROUP_LISTS(NDT_GROUP_Item)

  // The first display row of the item; null when there is none.
  const cItem_Display* GetItemDisplay(ItemType _ItemType) const;
  // Casts the number to ItemType and uses the enum overload, so an unlisted number gives null as
  // well. A plain int argument also lands here and is cut to 16 bits first: 65537 becomes 1 and
  // would find the row of item 1.
  const cItem_Display* GetItemDisplay(uint16_t _ItemType) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Hold the returned shared_ptr for as long as a row pointer from GetItemDisplay is in use. In a
// one-line call the temporary owner is gone at the end of the statement, and the row then lives
// only while something else keeps the container.
std::shared_ptr<nDataTables::cItemTable> ItemTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cItemTable> table);
}  // namespace datatables
