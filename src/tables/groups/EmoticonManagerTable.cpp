#include "tables/groups/EmoticonManagerTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cEmoticon_Attribute, NDT_REC_cEmoticon_Attribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadEmoticonManagerData() {
  auto table = std::make_shared<nDataTables::cEmoticonManagerTable>();
  _EmoticonManagerTable = table;
  table->Emoticon_Attribute =
      TableLoader<nDataTables::cEmoticon_Attribute>("EmoticonManager/Emoticon_Attribute");
}

}  // namespace datatables
