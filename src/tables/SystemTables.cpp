// The start-up loads: the few sheets needed before the asset bundles are downloaded, read from
// the built-in copies. Each stores a partial container that the full load later replaces.
#include <memory>

#include "tables/DataTables.h"
#include "tables/DataTablesSlots.h"
#include "tables/groups/ErrorDataTable.h"
#include "tables/groups/GDPRTable.h"
#include "tables/groups/GameConfigTable.h"
#include "tables/groups/LanguageTable.h"
#include "tables/groups/TitleMappingTable.h"

namespace datatables {

using namespace nDataTables;

// While this container sits in the slot, the GameConfig property finds it and loads nothing, so
// the group's other lists read as empty.
void DataTables::LoadSupportLanguageAtResFolder() {
  auto table = std::make_shared<cGameConfigTable>();
  // The slot and the local share one container, stored before the read: if reading raises, the
  // group still holds a container, with its lists empty.
  slots_->_GameConfigTable = table;
  table->SupportLanguage = TableLoader<cSupportLanguage>("GameConfig/SupportLanguage", true);
}

void DataTables::LoadWebSiteLinkDataAtResFolder() {
  auto table = std::make_shared<cLanguageTable>();
  slots_->_LanguageTable = table;
  table->WebSiteLink_LanguageMapping =
      TableLoader<cWebSiteLink_LanguageMapping>("Language/WebSiteLink_LanguageMapping", true);
}

void DataTables::LoadGDPRDataAtResFolder() {
  auto table = std::make_shared<cGDPRTable>();
  slots_->_GDPRTable = table;
  table->GDPR_NationList = TableLoader<cGDPR_NationList>("GDPR/GDPR_NationList", true);
}

void DataTables::LoadErrorDataAtResFolder() {
  auto table = std::make_shared<cErrorDataTable>();
  slots_->_ErrorDataTable = table;
  // Only these two lists are filled, so look-ups in GetError_Data find nothing until the whole
  // group is loaded.
  table->ContinentError_Data =
      TableLoader<cContinentError_Data>("ErrorData/ContinentError_Data", true);
  table->WorldError_Data = TableLoader<cWorldError_Data>("ErrorData/WorldError_Data", true);
}

void DataTables::LoadLoginDataAtResFolder() {
  auto table = std::make_shared<cTitleMappingTable>();
  slots_->_TitleMappingTable = table;
  // A failed sheet comes back as an empty list and does not end the method, so the second sheet is
  // read even when the first is missing.
  table->TitleImage_Mapping_ROC =
      TableLoader<cTitleImage_Mapping_ROC>("TitleMapping/TitleImage_Mapping_ROC", true);
  table->TitleImage_Mapping_System =
      TableLoader<cTitleImage_Mapping_System>("TitleMapping/TitleImage_Mapping_System", true);
}

}  // namespace datatables
