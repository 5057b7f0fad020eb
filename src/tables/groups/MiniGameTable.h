// Table group MiniGame: its container and the records of its sheets.
// Readers: DataTables::instance().MiniGameTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cCardGame_SymbolList(F)
CLIENT_RECORD(cCardGame_SymbolList, NDT_REC_cCardGame_SymbolList)
#define NDT_REC_cCardGame_SymbolMatchList(F)
CLIENT_RECORD(cCardGame_SymbolMatchList, NDT_REC_cCardGame_SymbolMatchList)
#define NDT_REC_cCardGame_WinTypeAttribute(F)
CLIENT_RECORD(cCardGame_WinTypeAttribute, NDT_REC_cCardGame_WinTypeAttribute)
#define NDT_REC_cMiniGame_Attribute(F)
CLIENT_RECORD(cMiniGame_Attribute, NDT_REC_cMiniGame_Attribute)
#define NDT_REC_cMiniGame_Free(F)
CLIENT_RECORD(cMiniGame_Free, NDT_REC_cMiniGame_Free)
#define NDT_REC_cMiniGame_JackPot(F)
CLIENT_RECORD(cMiniGame_JackPot, NDT_REC_cMiniGame_JackPot)
#define NDT_REC_cMiniGame_JackPotAddReward(F)
CLIENT_RECORD(cMiniGame_JackPotAddReward, NDT_REC_cMiniGame_JackPotAddReward)
#define NDT_REC_cMiniGame_Rule(F)
CLIENT_RECORD(cMiniGame_Rule, NDT_REC_cMiniGame_Rule)
#define NDT_REC_cMiniGame_Ticket(F)
CLIENT_RECORD(cMiniGame_Ticket, NDT_REC_cMiniGame_Ticket)
#define NDT_REC_cMiniGame_UAT_Play(F)
CLIENT_RECORD(cMiniGame_UAT_Play, NDT_REC_cMiniGame_UAT_Play)
#define NDT_REC_cMiniGame_UAT_SpecificWin(F)
CLIENT_RECORD(cMiniGame_UAT_SpecificWin, NDT_REC_cMiniGame_UAT_SpecificWin)
#define NDT_REC_cMiniGame_UAT_Win(F)
CLIENT_RECORD(cMiniGame_UAT_Win, NDT_REC_cMiniGame_UAT_Win)
#define NDT_REC_cSlotMachine_Display(F)
CLIENT_RECORD(cSlotMachine_Display, NDT_REC_cSlotMachine_Display)
#define NDT_REC_cSlotMachine_Reward(F)
CLIENT_RECORD(cSlotMachine_Reward, NDT_REC_cSlotMachine_Reward)
#define NDT_REC_cSlotMachine_Symbol(F)
CLIENT_RECORD(cSlotMachine_Symbol, NDT_REC_cSlotMachine_Symbol)
// clang-format on

class cMiniGameTable {
 public:
  std::vector<cCardGame_SymbolList> CardGame_SymbolList;
  std::vector<cCardGame_SymbolMatchList> CardGame_SymbolMatchList;
  std::vector<cCardGame_WinTypeAttribute> CardGame_WinTypeAttribute;
  std::vector<cMiniGame_Attribute> MiniGame_Attribute;
  std::vector<cMiniGame_Free> MiniGame_Free;
  std::vector<cMiniGame_JackPot> MiniGame_JackPot;
  std::vector<cMiniGame_JackPotAddReward> MiniGame_JackPotAddReward;
  std::vector<cMiniGame_Rule> MiniGame_Rule;
  std::vector<cMiniGame_Ticket> MiniGame_Ticket;
  std::vector<cMiniGame_UAT_Play> MiniGame_UAT_Play;
  std::vector<cMiniGame_UAT_SpecificWin> MiniGame_UAT_SpecificWin;
  std::vector<cMiniGame_UAT_Win> MiniGame_UAT_Win;
  std::vector<cSlotMachine_Display> SlotMachine_Display;
  std::vector<cSlotMachine_Reward> SlotMachine_Reward;
  std::vector<cSlotMachine_Symbol> SlotMachine_Symbol;
};

}  // namespace nDataTables
