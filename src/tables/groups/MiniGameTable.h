// Table group MiniGame: its container and the records of its sheets.
// Readers: datatables::MiniGameTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cCardGame_SymbolList(F) \
  F(int32_t, DrawOrderId, NONE) \
  F(::nDataTables::CardGameWinType, CardGameWinType, NONE) \
  F(::nDataTables::CardSymbolType, CardSymbolType, NONE) \
  F(float, DrawRate, NONE)
// Calls F once per field as type, name and NONE, in the order written. Several fields carry the
// name of their own enum type, so the types are spelled from the global namespace: once a record
// has a member called ItemType, the bare name would find the member instead of the type.
#define NDT_REC_cCardGame_SymbolMatchList(F) \
  F(::nDataTables::CardSymbolType, CardSymbolType, NONE) \
  F(::nDataTables::CardGameWinType, CardGameWinType, NONE) \
  F(int32_t, MultipleValue, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, ItemCount, NONE) \
  F(std::string, IconFileName, NONE) \
  F(::nDataTables::ItemGradeType, ItemGradeType, NONE) \
  F(int32_t, OrderIDX, NONE)
// Shares DrawOrderId and CardGameWinType with cCardGame_SymbolList, but the float here is WinRate,
// not DrawRate.
#define NDT_REC_cCardGame_WinTypeAttribute(F) \
  F(int32_t, DrawOrderId, NONE) \
  F(::nDataTables::CardGameWinType, CardGameWinType, NONE) \
  F(float, WinRate, NONE)
// IsFreeGame and IsJackPot are int32_t rather than bool, so the type itself does not limit them to
// 0 and 1.
#define NDT_REC_cMiniGame_Attribute(F) \
  F(::nDataTables::MiniGameType, MiniGameType, NONE) \
  F(int32_t, IsFreeGame, NONE) \
  F(int32_t, IsJackPot, NONE) \
  F(int32_t, PlayLimitCount, NONE) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE)
// ChargeItem is an ItemType under another field name, so it compares directly with the ItemType
// field of cMiniGame_Attribute.
#define NDT_REC_cMiniGame_Free(F) \
  F(::nDataTables::MiniGameType, MiniGameType, NONE) \
  F(::nDataTables::ItemType, ChargeItem, NONE) \
  F(int32_t, ChargeCount, NONE) \
  F(int32_t, MaxAmount, NONE) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE)
// Both reward amounts are int64_t and may pass 2,147,483,647; a reader that copies one into an
// int32_t can lose its value.
#define NDT_REC_cMiniGame_JackPot(F) \
  F(::nDataTables::MiniGameType, MiniGameType, NONE) \
  F(::nDataTables::ItemType, JackPotRewardType, NONE) \
  F(int64_t, JackPotBasicRewardValue, NONE) \
  F(int64_t, JackPotRewardMaxValue, NONE) \
  F(int32_t, JackPotAddRewardRateTotalValue, NONE)
// The added value is int64_t like the amounts in cMiniGame_JackPot, while its rate is int32_t.
// MiniGameType is the one field the two records share.
#define NDT_REC_cMiniGame_JackPotAddReward(F) \
  F(::nDataTables::MiniGameType, MiniGameType, NONE) \
  F(int64_t, JackPotAddRewardValue, NONE) \
  F(int32_t, JackPotAddRewardRate, NONE)
// FactorType is text, not an enum, so a reader compares it as an exact, case-sensitive string and
// the compiler cannot catch a misspelled value.
#define NDT_REC_cMiniGame_Rule(F) \
  F(::nDataTables::MiniGameType, MiniGameType, NONE) \
  F(::nDataTables::MiniGameRuleType, MiniGameRuleType, NONE) \
  F(std::string, FactorType, NONE) \
  F(int32_t, FactorValue, NONE)
// Priority is a plain field: nothing in this definition sorts the rows by it or keeps a pair of
// game and mode unique.
#define NDT_REC_cMiniGame_Ticket(F) \
  F(::nDataTables::MiniGameType, MiniGameType, NONE) \
  F(::nDataTables::MiniGameModeType, MiniGameModeType, NONE) \
  F(int32_t, Priority, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Count, NONE) \
  F(int32_t, AdditionalRewardAble, NONE) \
  F(int32_t, AdditionalRewardPer, NONE)
// The two lists below forward to this one, so a field added, removed or reordered here changes
// three records at once.
#define NDT_REC_cMiniGame_UAT_Play(F) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(::nDataTables::MiniGameType, MiniGameType, NONE)
// Hands F on unchanged, which yields the same two fields. A field meant for this sheet alone needs
// a list of its own here.
#define NDT_REC_cMiniGame_UAT_SpecificWin(F) NDT_REC_cMiniGame_UAT_Play(F)
#define NDT_REC_cMiniGame_UAT_Win(F) NDT_REC_cMiniGame_UAT_Play(F)
// Has SlotMachineSymbolType in common with the reward and symbol records below, so rows of the
// three can be matched on it.
#define NDT_REC_cSlotMachine_Display(F) \
  F(::nDataTables::SlotMachineSymbolType, SlotMachineSymbolType, NONE) \
  F(std::string, IconName, NONE)
// The two reward items are flat, numbered fields rather than a nested list. A third one would need
// its own item, count and additional-reward fields, and readers that handle 1 and 2 by name would
// not pick it up by themselves.
#define NDT_REC_cSlotMachine_Reward(F) \
  F(::nDataTables::SlotMachineWinRewardType, SlotMachineWinRewardType, NONE) \
  F(::nDataTables::SlotMachineSymbolType, SlotMachineSymbolType, NONE) \
  F(int32_t, SymbolCount, NONE) \
  F(::nDataTables::ItemType, RewardItem1, NONE) \
  F(int32_t, RewardItem1Count, NONE) \
  F(int32_t, AdditionalRewardItem1Able, NONE) \
  F(::nDataTables::ItemType, RewardItem2, NONE) \
  F(int32_t, RewardItem2Count, NONE) \
  F(int32_t, AdditionalRewardItem2Able, NONE) \
  F(int32_t, IsJackPotReward, NONE)
// SymbolPickPer is a whole number, unlike the float rates of the card game records, so the two
// kinds do not mix without a conversion.
#define NDT_REC_cSlotMachine_Symbol(F) \
  F(::nDataTables::SlotMachineSymbolType, SlotMachineSymbolType, NONE) \
  F(int32_t, SymbolPickPer, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_MiniGame(SHEET, GATHER, PART) \
  SHEET(CardGame_SymbolList) \
  SHEET(CardGame_SymbolMatchList) \
  SHEET(CardGame_WinTypeAttribute) \
  SHEET(MiniGame_Attribute) \
  SHEET(MiniGame_Free) \
  SHEET(MiniGame_JackPot) \
  SHEET(MiniGame_JackPotAddReward) \
  SHEET(MiniGame_Rule) \
  SHEET(MiniGame_Ticket) \
  SHEET(MiniGame_UAT_Play) \
  SHEET(MiniGame_UAT_SpecificWin) \
  SHEET(MiniGame_UAT_Win) \
  SHEET(SlotMachine_Display) \
  SHEET(SlotMachine_Reward) \
  SHEET(SlotMachine_Symbol)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_MiniGame)

class cMiniGameTable {
 public:
  // The members come from the SHEET entries above, and readers reach them by the entry's name. A
  // new sheet therefore needs both a field list named NDT_REC_c plus the sheet name and a SHEET
  // entry.
  NDT_GROUP_LISTS(NDT_GROUP_MiniGame)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Returns a shared_ptr by value, so a caller that stores it keeps that container alive. Keep it in
// a local variable for as long as pointers or references to rows are in use; a temporary lets go
// at the end of its expression.
std::shared_ptr<nDataTables::cMiniGameTable> MiniGameTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cMiniGameTable> table);
}  // namespace datatables
