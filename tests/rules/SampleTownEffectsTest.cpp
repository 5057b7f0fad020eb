// The sample lord's effects against the shipped sheets: the build and research times and the
// free window come out as worked out by hand from the fixture's values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Enum.h"
#include "base/RecordJson.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/TownCommands.h"
#include "rules/hero/EffectEngine.h"
#include "rules/town/WorkTimes.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/TechnologyTable.h"

namespace {

namespace fs = std::filesystem;
namespace pc = packet_client2continent;
namespace G = rules::GameUtils;

// CLIENT_SOURCE_DIR names the source root. When it is unset the path is ".", so the test then has
// to run from that root.
fs::path SourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return fs::path(source ? source : ".");
}

// Reads one recorded command reply into a fresh record. A read error marks the test failed but
// does not stop it, so the caller still gets a non-null record, perhaps only partly filled.
template <class T>
std::shared_ptr<T> Reply(const base::Json& fixture, const char* command) {
  auto out = std::make_shared<T>();
  const base::ReadStatus st = base::FromJson(fixture.at("replies").at(command), *out);
  EXPECT_TRUE(st) << command << ": " << st.error;
  return out;
}

TEST(SampleTownEffects, BuildAndResearchTimesAndTheFreeWindowAreEffected) {
  // A local object that is registered by address below, so it has to outlive every table lookup in
  // this test.
  engine::Resources shipped{SourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous = core::Resmanager::BuiltInResources();
  core::Resmanager::SetBuiltInResources(&shipped);
  // Reset comes after the switch of resources, so rows held from an earlier test don't answer the
  // lookups below.
  datatables::DataTables::instance().Reset();
  test::ScopedGameDataReset reset;

  std::ifstream in(SourceDir() / "devserver/fixtures/sample_lord.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const base::Json lord = base::Json::parse(text.str());
  auto& town = *core::GameData::MyTownInfo;
  town.MyBuildingInfo_data = Reply<pc::RspMyBuildingInfo_data>(lord, "MyBuildingInfo");
  town.MyBuffEffectInfo_data = Reply<pc::RspMyBuffEffectInfo_data>(lord, "MyBuffEffectInfo");

  // Building speed: own 20 % and the alliance's 5 %; research of techniques 25 %; free +60 s.
  const auto& builds = datatables::BuildingTable()->Build_Buildings;
  const auto farm3 = std::find_if(builds.begin(), builds.end(), [](const auto& row) {
    return row.BuildingType == nDataTables::BuildingType::BT_Farm && row.Level == 3;
  });
  ASSERT_NE(farm3, builds.end());
  // Pins the sheet's base amount, so a changed sheet fails here and not in the speed calculation
  // below.
  ASSERT_FLOAT_EQ(farm3->WorkAmount, 180);
  // The two percentages are added before dividing: 1 + 0.20 + 0.05 = 1.25. Multiplying them (1.2 *
  // 1.05 = 1.26) would give about 142.9.
  EXPECT_DOUBLE_EQ(G::CalcEffectedWorkAmountTime(
                       farm3->WorkAmount, nDataTables::WorkSpeedTypeGroup::WSTG_TownBuildingSpeed),
                   144);  // 180 / 1.25

  const auto& techs = datatables::TechnologyTable()->Technology_Technique;
  const auto march2 = std::find_if(techs.begin(), techs.end(), [](const auto& row) {
    return row.TechnologyLevel == 2 &&
           row.TechnologyCategoryType == nDataTables::TechnologyCategoryType::TCT_Technique;
  });
  ASSERT_NE(march2, techs.end());
  ASSERT_FLOAT_EQ(march2->WorkAmount, 240);
  // Research goes through its own function because its bonus depends on the technology's category.
  EXPECT_DOUBLE_EQ(G::CalcEffectedWorkAmountTime_AcademyTech(
                       march2->WorkAmount, nDataTables::TechnologyCategoryType::TCT_Technique),
                   192);  // 240 / 1.25

  // 300 seconds without the effect plus the lord's 60.
  EXPECT_EQ(G::GetFreeBuildSecTime(), 360);

  // Every kind of work runs at a shipped speed: a kind without its row never finishes (the
  // stamina point came back every 2147483647 seconds).
  for (const base::EnumMember& kind : base::EnumMembers<nDataTables::WorkSpeedTypeGroup>()) {
    // The member with value 0 is not checked; each other one needs a speed above 0.
    if (kind.value == 0) continue;
    EXPECT_GT(G::GetWorkSpeed(static_cast<nDataTables::WorkSpeedTypeGroup>(kind.value)), 0)
        << kind.name;
  }
  EXPECT_EQ(G::GetStaminaRegenTime(), 360);

  // Tables read from the local resources are dropped first, then the earlier pointer goes back, so
  // no later test reaches the local after it is destroyed.
  datatables::DataTables::instance().Reset();
  core::Resmanager::SetBuiltInResources(previous);
}

}  // namespace
