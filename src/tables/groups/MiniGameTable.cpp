#include "tables/groups/MiniGameTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cCardGame_SymbolList, NDT_REC_cCardGame_SymbolList)
CLIENT_RECORD_DEFINE(cCardGame_SymbolMatchList, NDT_REC_cCardGame_SymbolMatchList)
CLIENT_RECORD_DEFINE(cCardGame_WinTypeAttribute, NDT_REC_cCardGame_WinTypeAttribute)
CLIENT_RECORD_DEFINE(cMiniGame_Attribute, NDT_REC_cMiniGame_Attribute)
CLIENT_RECORD_DEFINE(cMiniGame_Free, NDT_REC_cMiniGame_Free)
CLIENT_RECORD_DEFINE(cMiniGame_JackPot, NDT_REC_cMiniGame_JackPot)
CLIENT_RECORD_DEFINE(cMiniGame_JackPotAddReward, NDT_REC_cMiniGame_JackPotAddReward)
CLIENT_RECORD_DEFINE(cMiniGame_Rule, NDT_REC_cMiniGame_Rule)
CLIENT_RECORD_DEFINE(cMiniGame_Ticket, NDT_REC_cMiniGame_Ticket)
CLIENT_RECORD_DEFINE(cMiniGame_UAT_Play, NDT_REC_cMiniGame_UAT_Play)
CLIENT_RECORD_DEFINE(cMiniGame_UAT_SpecificWin, NDT_REC_cMiniGame_UAT_SpecificWin)
CLIENT_RECORD_DEFINE(cMiniGame_UAT_Win, NDT_REC_cMiniGame_UAT_Win)
CLIENT_RECORD_DEFINE(cSlotMachine_Display, NDT_REC_cSlotMachine_Display)
CLIENT_RECORD_DEFINE(cSlotMachine_Reward, NDT_REC_cSlotMachine_Reward)
CLIENT_RECORD_DEFINE(cSlotMachine_Symbol, NDT_REC_cSlotMachine_Symbol)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadMiniGameData() {
  auto table = std::make_shared<nDataTables::cMiniGameTable>();
  _MiniGameTable = table;
  table->CardGame_SymbolList =
      TableLoader<nDataTables::cCardGame_SymbolList>("MiniGame/CardGame_SymbolList");
  table->CardGame_SymbolMatchList =
      TableLoader<nDataTables::cCardGame_SymbolMatchList>("MiniGame/CardGame_SymbolMatchList");
  table->CardGame_WinTypeAttribute =
      TableLoader<nDataTables::cCardGame_WinTypeAttribute>("MiniGame/CardGame_WinTypeAttribute");
  table->MiniGame_Attribute =
      TableLoader<nDataTables::cMiniGame_Attribute>("MiniGame/MiniGame_Attribute");
  table->MiniGame_Free = TableLoader<nDataTables::cMiniGame_Free>("MiniGame/MiniGame_Free");
  table->MiniGame_JackPot =
      TableLoader<nDataTables::cMiniGame_JackPot>("MiniGame/MiniGame_JackPot");
  table->MiniGame_JackPotAddReward =
      TableLoader<nDataTables::cMiniGame_JackPotAddReward>("MiniGame/MiniGame_JackPotAddReward");
  table->MiniGame_Rule = TableLoader<nDataTables::cMiniGame_Rule>("MiniGame/MiniGame_Rule");
  table->MiniGame_Ticket = TableLoader<nDataTables::cMiniGame_Ticket>("MiniGame/MiniGame_Ticket");
  table->MiniGame_UAT_Play =
      TableLoader<nDataTables::cMiniGame_UAT_Play>("MiniGame/MiniGame_UAT_Play");
  table->MiniGame_UAT_SpecificWin =
      TableLoader<nDataTables::cMiniGame_UAT_SpecificWin>("MiniGame/MiniGame_UAT_SpecificWin");
  table->MiniGame_UAT_Win =
      TableLoader<nDataTables::cMiniGame_UAT_Win>("MiniGame/MiniGame_UAT_Win");
  table->SlotMachine_Display =
      TableLoader<nDataTables::cSlotMachine_Display>("MiniGame/SlotMachine_Display");
  table->SlotMachine_Reward =
      TableLoader<nDataTables::cSlotMachine_Reward>("MiniGame/SlotMachine_Reward");
  table->SlotMachine_Symbol =
      TableLoader<nDataTables::cSlotMachine_Symbol>("MiniGame/SlotMachine_Symbol");
}

}  // namespace datatables
