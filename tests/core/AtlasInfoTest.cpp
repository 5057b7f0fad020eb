// The icon atlases: which path each kind loads from, their groups, and the empty entry.
#include "core/AtlasInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GameData.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/HolderFakes.h"
#include "widgets/Sprite.h"

namespace {

using nDataTables::IconDisplayAtlasGroupType;
using nDataTables::IconDisplayAtlasType;

// Points at a small bundle tree kept for tests, so the number of atlases found does not depend on
// the shipped resources.
std::filesystem::path Fixtures() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "tests/core/fixtures/3_AssetBundle";
}

TEST(AtlasInfoTest, BuiltInAtlasesTheirGroupsAndTheEmptyEntry) {
  test::ScopedCoreReset coreReset;
  test::ScopedGameDataReset gameData;
  test::ScopedHolderTables tables;
  engine::Resources resources{Fixtures()};
  core::Resmanager::SetBuiltInResources(&resources);
  // Each pair is an atlas type and its group. Types 8 and 15 both map to group 8; IDAT_Common gets
  // no row on purpose and so ends up with IDAGT_None.
  tables.fake.atlasGroups = {{8, 8}, {15, 8}};  // both item atlases share the item group

  auto& atlases = *core::GameData::AtlasInfo;
  // The path comes from the enumerator's name, with IDAT_ replaced by UI: IDAT_Item_2 gives
  // UIItem_2. It can be asked for before Init has loaded anything.
  EXPECT_EQ(atlases.AtlasPath(IconDisplayAtlasType::IDAT_Item), "UI/Atlases/UIItem");
  EXPECT_EQ(atlases.AtlasPath(IconDisplayAtlasType::IDAT_Item_2), "UI/Atlases/UIItem_2");
  EXPECT_EQ(atlases.AtlasPath(IconDisplayAtlasType::IDAT_Common), "UI/Atlases/UICommon");
  atlases.Init();
  ASSERT_EQ(atlases.list.size(), 3u) << "the missing atlases are left out";
  EXPECT_EQ(atlases.list[0].type, IconDisplayAtlasType::IDAT_Common);
  EXPECT_EQ(atlases.list[0].groupType, IconDisplayAtlasGroupType::IDAGT_None) << "no group row";
  EXPECT_EQ(atlases.list[1].type, IconDisplayAtlasType::IDAT_Item);
  EXPECT_EQ(static_cast<int>(atlases.list[2].groupType), 8);
  ASSERT_NE(atlases.Get(IconDisplayAtlasType::IDAT_Item).atlas, nullptr);
  EXPECT_NE(atlases.Get(IconDisplayAtlasType::IDAT_Item).atlas->GetSprite("HolyWater"), nullptr);

  // A type without an entry still yields a value, with a null atlas, so callers have to test the
  // atlas and not the entry.
  const auto none = atlases.Get(IconDisplayAtlasType::IDAT_None);
  EXPECT_EQ(none.atlas, nullptr);
  EXPECT_EQ(none.type, IconDisplayAtlasType::IDAT_None);

  // A later login appends after the first one's entries; look-ups keep the first.
  const auto first = atlases.Get(IconDisplayAtlasType::IDAT_Item).atlas;
  // Init does not clear the list: three entries plus three more make six.
  atlases.Init();
  EXPECT_EQ(atlases.list.size(), 6u);
  EXPECT_EQ(atlases.Get(IconDisplayAtlasType::IDAT_Item).atlas, first);
  // Resmanager was given the address of a local object, so the pointer is taken back before that
  // object dies.
  core::Resmanager::SetBuiltInResources(nullptr);
}

}  // namespace
