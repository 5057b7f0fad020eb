#include "tables/groups/ContentHelpTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cContentHelpMatrix, NDT_REC_cContentHelpMatrix)
CLIENT_RECORD_DEFINE(cContentHelpPopUp, NDT_REC_cContentHelpPopUp)
CLIENT_RECORD_DEFINE(cContentHelpTab, NDT_REC_cContentHelpTab)
CLIENT_RECORD_DEFINE(cContentHelpTabExplain, NDT_REC_cContentHelpTabExplain)
CLIENT_RECORD_DEFINE(cContentHelpTabLink, NDT_REC_cContentHelpTabLink)
CLIENT_RECORD_DEFINE(cHelpDisplayMapping, NDT_REC_cHelpDisplayMapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadContentHelpData() {
  auto table = std::make_shared<nDataTables::cContentHelpTable>();
  _ContentHelpTable = table;
  table->ContentHelpMatrix =
      TableLoader<nDataTables::cContentHelpMatrix>("ContentHelp/ContentHelpMatrix");
  table->ContentHelpPopUp =
      TableLoader<nDataTables::cContentHelpPopUp>("ContentHelp/ContentHelpPopUp");
  table->ContentHelpTab = TableLoader<nDataTables::cContentHelpTab>("ContentHelp/ContentHelpTab");
  table->ContentHelpTabExplain =
      TableLoader<nDataTables::cContentHelpTabExplain>("ContentHelp/ContentHelpTabExplain");
  table->ContentHelpTabLink =
      TableLoader<nDataTables::cContentHelpTabLink>("ContentHelp/ContentHelpTabLink");
  table->HelpDisplayMapping =
      TableLoader<nDataTables::cHelpDisplayMapping>("ContentHelp/HelpDisplayMapping");
}

}  // namespace datatables
