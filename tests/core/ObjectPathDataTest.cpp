#include <gtest/gtest.h>

#include "core/ObjectPathData.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "support/CoreServices.h"

namespace {

TEST(ObjectPathData, ShippedFileReadsAndLookupsTakeTheFirstMatch) {
  test::ScopedCoreReset reset;
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  engine::Resources resources(std::filesystem::path(root ? root : ".") / "resources/3_AssetBundle");
  core::Resmanager::SetBuiltInResources(&resources);
  auto data = core::LoadObjectPathData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->FieldBattlePosRootPath, "FieldObject/March/{0}");
  EXPECT_EQ(data->EmoticonSpritePath, "Emoticon_Sprite");

  core::ObjectPathData d = core::MakeDefaultObjectPathData();
  d.FieldTownPathList = {{nDataTables::NationType{1}, 5, "A"},
                         {nDataTables::NationType{1}, 5, "B"},
                         {nDataTables::NationType{2}, 5, "C"}};
  auto find = [&](int nation, int level) {
    const auto* row = core::FindPathRow(d.FieldTownPathList, [&](const core::cFieldTownPath& r) {
      return r.type == nDataTables::NationType(nation) && r.level == level;
    });
    return row ? row->path : std::string("<none>");
  };
  EXPECT_EQ(find(1, 5), "A");
  EXPECT_EQ(find(2, 5), "C");
  EXPECT_EQ(find(2, 6), "<none>");
}

}  // namespace
