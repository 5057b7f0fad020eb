/*
 * Checks the hero and artifact lookups of rules::GameUtils against small in-memory tables and a
 * temporary asset folder. The rules take little more than ids, so they find rows through the
 * process-wide DataTables store and pictures through core::Resmanager; the fixture fills both
 * before a test and clears both after it. The tests then compare the names, picture paths,
 * artifact rows and hero lists that come back, with most of the weight on what happens when a row
 * or a picture is absent.
 */
#include "rules/hero/HeroAndArtifact.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Enum.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/SocialRecords.h"
#include "rules/hero/GreatmanRules.h"
#include "support/CoreServices.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"
#include "tables/groups/GreatmanTable.h"

namespace {

namespace G = rules::GameUtils;
using nDataTables::ArtifactFragmentNationType;
using nDataTables::ArtifactType;
using nDataTables::GreatManType;

class HeroAndArtifactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    // Heroes 5 and 16 get real png files. Hero 3 gets none, although its row names big3 and
    // small3, so it stands for a hero with a row but no picture.
    for (const char* picture :
         {"LordImage/big5.png", "LordProfileImage/small5.png", "LordImage/big16.png",
          "LordProfileImage/small16.png", "LordBackgroundImage/back5.png"})
      WriteFile(picture, "png bytes");
    WriteFile("LordImage/big3.json", "{}");  // a file of that name, but no picture
    resources_ = std::make_unique<engine::Resources>(dir_.Path());
    // Resmanager receives a raw pointer while the fixture keeps ownership, so TearDown has to set
    // it back to null before resources_ is destroyed.
    core::Resmanager::SetBuiltInResources(resources_.get());
    auto men = std::make_shared<nDataTables::cGreatmanTable>();
    // The row order matters: type 3 is first, and type 16, the fallback, is last, which lets a
    // test remove the fallback with pop_back.
    men->Greatman_Attribute = {{.GreatManType = GreatManType(3),
                                .GreatmanProfileIMG = "small3",
                                .GreatmanIMG = "big3",
                                .GreatmanNameString = 30},
                               {.GreatManType = GreatManType(5),
                                .GreatmanProfileIMG = "small5",
                                .GreatmanIMG = "big5",
                                .GreatmanBackgroundIMG = "back5",
                                .GreatmanNameString = 50},
                               {.GreatManType = GreatManType(16),
                                .GreatmanProfileIMG = "small16",
                                .GreatmanIMG = "big16",
                                .GreatmanNameString = 160}};
    datatables::Install(men);
    auto artifacts = std::make_shared<nDataTables::cArtifactTable>();
    artifacts->ArtifactDisplay = {{.ArtifactType = ArtifactType(7),
                                   .ArtifactFragmentNationType = ArtifactFragmentNationType(2),
                                   .ArtifactNameString = 70}};
    // The exp argument is what this one level adds, not a running total from level 1.
    auto level = [](int nation, int grade, int lv, int exp) {
      return nDataTables::cArtifact_Attribute{
          .ArtifactFragmentNationType = ArtifactFragmentNationType(nation),
          .ArtifactLevel = lv,
          .ArtifactGradeType = grade,
          .ArtifactRequiredExp = exp};
    };
    // Out of level order, and rows of another grade and nation that must not count.
    artifacts->Artifact_Attribute = {level(2, 1, 3, 20), level(2, 1, 1, 0), level(2, 2, 2, 1),
                                     level(1, 1, 2, 1), level(2, 1, 2, 10)};
    datatables::Install(artifacts);
  }
  void TearDown() override {
    store().Reset();
    core::Resmanager::SetBuiltInResources(nullptr);
  }
  void WriteFile(const std::string& path, const std::string& bytes) {
    // ofstream does not create directories, so the parent path is made first.
    const auto file = dir_.Path() / "3_AssetBundle" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << bytes;
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  test::ScopedCoreServices services;
  // Members are destroyed in reverse order, so resources_ goes before the folder it was built on.
  test::TempDir dir_;
  std::unique_ptr<engine::Resources> resources_;
};

TEST_F(HeroAndArtifactTest, HeroNamesAndPortraitsWithTheirFallbacks) {
  EXPECT_EQ(G::GetGreatmanName(GreatManType(5)), "String_Name_Greatman:50");
  EXPECT_EQ(G::GetGreatmanName(GreatManType(9)), "");  // no row: no name
  EXPECT_EQ(G::GetBigGreatManImage(GreatManType(5)), "LordImage/big5");
  EXPECT_EQ(G::GetSmallGreatManImage(GreatManType(5)), "LordProfileImage/small5");
  // An unknown hero shows type 16's face, not the first row's (this once answered big3).
  EXPECT_EQ(G::GetBigGreatManImage(GreatManType(9)), "LordImage/big16");
  EXPECT_EQ(G::GetSmallGreatManImage(GreatManType(9)), "LordProfileImage/small16");
  // The installed table is copied, shortened and installed again, so the rows already in the store
  // are not edited in place.
  auto men = std::make_shared<nDataTables::cGreatmanTable>(*datatables::GreatmanTable());
  men->Greatman_Attribute.pop_back();
  datatables::Install(men);
  EXPECT_EQ(G::GetSmallGreatManImage(GreatManType(9)), "");  // no type 16 row: no face

  // Each picture is loaded: a missing one, or a file that is no picture, answers none.
  EXPECT_EQ(G::GetGreatmanBGTexture(GreatManType(5)), "LordBackgroundImage/back5");
  EXPECT_EQ(G::GetGreatmanBGTexture(GreatManType(3)), "");
  EXPECT_EQ(G::GetBigGreatManImage(GreatManType(3)), "");
  EXPECT_EQ(G::GetSmallGreatManImage(GreatManType(3)), "");

  // The answer turns between 999 and 1000. Neither type has a row in this table, so the number
  // alone decides.
  EXPECT_FALSE(G::CheckBaseGreatmanType(GreatManType(999)));
  EXPECT_TRUE(G::CheckBaseGreatmanType(GreatManType(1000)));
}

TEST_F(HeroAndArtifactTest, ArtifactNamesAndNations) {
  EXPECT_EQ(G::GetArtifactName(ArtifactType(7)), "String_Name_Artifact:70");
  // An artifact without a display row falls back to its enum name, whereas a hero without a row
  // gets an empty string.
  EXPECT_EQ(G::GetArtifactName(ArtifactType(1)), base::EnumName(ArtifactType(1)));
  EXPECT_EQ(G::GetArtifactNationType(7), ArtifactFragmentNationType(2));
  EXPECT_EQ(G::GetArtifactNationType(1), ArtifactFragmentNationType::AFNT_None);
}

TEST_F(HeroAndArtifactTest, TheLevelReachedSumsTheRequiredExperienceInLevelOrder) {
  struct Case {
    int grade, exp, level;  // level 0: no row reached
  };
  // For nation 2, grade 1 the sums are 0, then 0+10=10, then 10+20=30. So 29 still gives level 2
  // and 30 gives level 3; a negative amount reaches no row, and anything above 30 stays at the
  // last level. Grade 3 has no rows at all.
  for (const Case& c : {Case{1, -1, 0}, Case{1, 0, 1}, Case{1, 9, 1}, Case{1, 10, 2},
                        Case{1, 29, 2}, Case{1, 30, 3}, Case{1, 5000, 3}, Case{3, 100, 0}}) {
    const auto* row =
        G::GetArtifactAttribute_usingExp(ArtifactFragmentNationType(2), c.grade, c.exp);
    EXPECT_EQ(row ? row->ArtifactLevel : 0, c.level) << "grade " << c.grade << " exp " << c.exp;
  }
}

TEST_F(HeroAndArtifactTest, GreatMenAreKeptOnceAKindAndUnknownKindsDropped) {
  const auto man = [](uint16_t type, uint16_t level) {
    packet_client2continent::GreatmanInfo g;
    g.GreatmanType = type;
    g.Level = level;
    return g;
  };
  // Types 999 and 0 have no row in the fixture's table. Type 3 is listed three times, with levels
  // 1, 4 and 9, and has to end up as a single entry.
  const std::vector<packet_client2continent::GreatmanInfo> listed = {
      man(3, 1), man(999, 65535), man(5, 2), man(3, 4), man(0, 1), man(3, 9), man(16, 1)};
  const auto kept = G::KeptGreatmen(listed);
  // This has to be an ASSERT, because the lines below index the result and a shorter list would be
  // read past its end.
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].GreatmanType, 3);
  EXPECT_EQ(kept[0].Level, 9);  // the last of three wins
  EXPECT_EQ(kept[1].GreatmanType, 5);
  EXPECT_EQ(kept[2].GreatmanType, 16);
  EXPECT_TRUE(G::IsKnownGreatmanType(5));
  EXPECT_FALSE(G::IsKnownGreatmanType(999));
  EXPECT_FALSE(G::IsKnownGreatmanType(0));
}

}  // namespace
