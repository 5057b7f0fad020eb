// Table group MiniGame: its container and the records of its sheets.
// Readers: DataTables::instance().MiniGameTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cCardGame_SymbolList(F)
#define NDT_REC_cCardGame_SymbolMatchList(F)
#define NDT_REC_cCardGame_WinTypeAttribute(F)
#define NDT_REC_cMiniGame_Attribute(F)
#define NDT_REC_cMiniGame_Free(F)
#define NDT_REC_cMiniGame_JackPot(F)
#define NDT_REC_cMiniGame_JackPotAddReward(F)
#define NDT_REC_cMiniGame_Rule(F)
#define NDT_REC_cMiniGame_Ticket(F)
#define NDT_REC_cMiniGame_UAT_Play(F)
#define NDT_REC_cMiniGame_UAT_SpecificWin(F)
#define NDT_REC_cMiniGame_UAT_Win(F)
#define NDT_REC_cSlotMachine_Display(F)
#define NDT_REC_cSlotMachine_Reward(F)
#define NDT_REC_cSlotMachine_Symbol(F)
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
  NDT_GROUP_LISTS(NDT_GROUP_MiniGame)
};

}  // namespace nDataTables
