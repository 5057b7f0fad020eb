// A lord with effects: fresh effect, building, work-speed and territory sheets, a reset holder,
// and helpers that give one effect type per group and hold values of its ids.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/WorkSpeedTable.h"

namespace effect_test {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::EffectArgApplyType;
using nDataTables::EffectGroupType;
using nDataTables::EffectType;
using nDataTables::EffectTypeID;

// GoogleTest builds a new EffectTest for each test, so the sheets start empty; the tables and the
// town data are global and need SetUp and TearDown. Sheets are installed by shared pointer, so
// rows a test pushes later reach the rules without another Install.
class EffectTest : public ::testing::Test {
 protected:
  // The reset has to come first, or it would drop the sheets installed here.
  void SetUp() override {
    datatables::DataTables::instance().Reset();
    datatables::Install(effects_);
    datatables::Install(buildings_);
    datatables::Install(speeds_);
    datatables::Install(territory_);
    // The three lists are written through -> by Lord, Alliance and the tests, so each must hold a
    // vector, even an empty one, before a test body runs.
    buffs_ = std::make_shared<pc::MyBuffEffectObj>();
    buffs_->LordEffectList = std::vector<pc::Effect>{};
    buffs_->AllianceEffectList = std::vector<pc::Effect>{};
    buffs_->BuffList = std::vector<pc::Buff>{};
    auto rsp = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    rsp->BuffEffectInfo = buffs_;
    Town().MyBuffEffectInfo_data = rsp;
    // Base speeds by the enum's number. A kind left out has no row, which the zero-speed test
    // relies on, and the single 2 lets a result show that its row was read.
    for (auto [group, speed] : {std::pair{1, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 2.0f}, {15, 1.0f}}) {
      nDataTables::cWorkSpeed row;
      row.WorkSpeedTypeGroup = nDataTables::WorkSpeedTypeGroup(group);
      row.WorkSpeedPerSec = speed;
      speeds_->WorkSpeed.push_back(row);
    }
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    // Comes after the reset, so that the id lookup is not set again from this test's rows.
    rules::GameUtils::SetDic_Effect_Attribute();
  }

  static core::cMyTownInfo& Town() { return *core::GameData::MyTownInfo; }

  // An effect id of the type that enters the sum the given way.
  void Id(int id, int type, EffectArgApplyType apply) {
    nDataTables::cEffect_Attribute row;
    row.EffectTypeID = EffectTypeID(id);
    row.EffectType = EffectType(type);
    row.EffectArgApplyType = apply;
    effects_->Effect_Attribute.push_back(row);
    // Repeated for each new row. A row pushed straight into Effect_Attribute without this call may
    // not be found by its id.
    rules::GameUtils::SetDic_Effect_Attribute();
  }
  // The group answered by the types in column order (0 = empty column).
  void Group(EffectGroupType group, std::vector<int> types) {
    nDataTables::cEffectGroupAttribute row;
    row.EffectGroupType = group;
    // Missing columns become 0; a sixth type would be cut off without notice.
    types.resize(5);
    row.EffectType1 = EffectType(types[0]), row.EffectType2 = EffectType(types[1]);
    row.EffectType3 = EffectType(types[2]), row.EffectType4 = EffectType(types[3]);
    row.EffectType5 = EffectType(types[4]);
    effects_->EffectGroupAttribute.push_back(row);
  }
  static pc::Effect Value(int id, float v) {
    pc::Effect e;
    // Ids are held in 16 bits, so one above 65535 would wrap to another id.
    e.EffectTypeID = static_cast<uint16_t>(id);
    e.EffectValue = v;
    return e;
  }
  void Lord(int id, float v) { buffs_->LordEffectList->push_back(Value(id, v)); }
  void Alliance(int id, float v) { buffs_->AllianceEffectList->push_back(Value(id, v)); }
  // A group with one plus-ratio id and one plus-fixed id of its own (ids 1000+g, 2000+g).
  void Bonus(EffectGroupType group, float ratio, float fixed) {
    // Type 500 + g stays clear of the small type numbers that tests give by hand. Call this once
    // per group in a test: a second call would add the same ids and the group row again.
    const int g = static_cast<int>(group);
    Id(1000 + g, 500 + g, EffectArgApplyType::EAAT_PlusRatio);
    Id(2000 + g, 500 + g, EffectArgApplyType::EAAT_PlusFixedValue);
    Group(group, {500 + g});
    // A 0 is not held, but its effect row exists, so the group is there with that part at zero.
    if (ratio != 0) Lord(1000 + g, ratio);
    if (fixed != 0) Lord(2000 + g, fixed);
  }
  void Build(BuildingType type, int level, int pos = 0) {
    // SetUp does not create this building list, so it must already exist when a test calls Build.
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(type);
    b.Level = static_cast<uint8_t>(level);
    b.Pos = pos;
    Town().MyBuildingInfo_data->Buildings->push_back(b);
  }

  // Declared ahead of the sheets and buffs, so both exist before them and outlive them. Members
  // are destroyed in reverse order, services_ before reset_.
  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
  std::shared_ptr<nDataTables::cEffectTable> effects_ =
      std::make_shared<nDataTables::cEffectTable>();
  std::shared_ptr<nDataTables::cBuildingTable> buildings_ =
      std::make_shared<nDataTables::cBuildingTable>();
  std::shared_ptr<nDataTables::cWorkSpeedTable> speeds_ =
      std::make_shared<nDataTables::cWorkSpeedTable>();
  std::shared_ptr<nDataTables::cAllianceBuildingTable> territory_ =
      std::make_shared<nDataTables::cAllianceBuildingTable>();
  // Made in SetUp and shared with the town's reply object, which is how values pushed by Lord and
  // Alliance reach the rules.
  std::shared_ptr<pc::MyBuffEffectObj> buffs_;
};

}  // namespace effect_test
