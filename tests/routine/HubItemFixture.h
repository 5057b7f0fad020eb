// The item families' fixture: the lord's town and lord records, an item table of the test's own
// rows installed on demand, and the general inventory held as the test says.
#pragma once

#include <memory>

#include "HubFixture.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"

namespace hubtest {

class HubItemFixture : public HubTest {
 protected:
  // Fresh, empty records replace what is in the shared game data, so a test can write to the lord
  // or town without null checks.
  void SetUp() override {
    HubTest::SetUp();
    items_ = std::make_shared<nDataTables::cItemTable>();
    auto& town = core::GameData::MyTownInfo;
    town->MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
    town->MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
    town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
  }
  // The installed tables and the lookup dictionary are process-wide; both are emptied here so rows
  // do not leak into the next test.
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    HubTest::TearDown();
  }
  // The dictionary may hold lookups built from earlier rows, so it is reset after the table is in
  // place.
  void Install() {
    datatables::Install(items_);
    rules::GameUtils::DataDictionary().Reset();
  }
  std::vector<pc::InvenSlot>& Inven() {
    auto& data = core::GameData::MyTownInfo->Inventory_data;
    if (!data) data = std::make_shared<pc::RspInventory_data>();
    if (!data->Inven) data->Inven.emplace();
    return *data->Inven;
  }
  // Appends a slot without merging. Held reads the first match, so holding one type twice would
  // show the first count alone.
  void Hold(uint16_t type, int64_t count) {
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = type;
    slot.Item->ItemCount = count;
    Inven().push_back(slot);
  }
  int64_t Held(uint16_t type) {
    for (const auto& s : Inven())
      if (s.Item->ItemType == type) return s.Item->ItemCount;
    return 0;
  }

  std::shared_ptr<nDataTables::cItemTable> items_;
};

}  // namespace hubtest
