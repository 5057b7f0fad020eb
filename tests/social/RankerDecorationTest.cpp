// The ranker decorations: which tab a holder's preview starts on, how the ranking places are
// filled from the reply, and decoration names that would leave their template folder.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "routine/HubFixture.h"
#include "social/ranking/RankerDecorationInfoPopup.h"
#include "tables/DataTables.h"
#include "tables/groups/DeckManagerTable.h"
#include "widgets/ViewTemplate.h"

namespace social {
namespace {

using Tab = RankerDecorationInfoPopup::TabType;
using nDataTables::DecorationFlagType;

class RankerDecorationTest : public hubtest::HubTest {
 protected:
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    widgets::ViewTemplates::SetLoader({});
    widgets::ViewTemplates::ClearCache();
    HubTest::TearDown();
  }
};

// Flower-gift frame before march flag before town frame before message frame; what a row
// lacks is hidden, and a row with nothing still starts on the message frame.
TEST_F(RankerDecorationTest, PreviewStartsOnTheRichestTabAndHidesWhatTheRowLacks) {
  struct Case {
    const char* frame;
    const char* nameTag;
    int march, castle;
    Tab start;
    std::vector<Tab> hidden;
  } cases[] = {
      {"f", "tag", 1, 1, Tab::FlowerGiftFrame, {}},
      {"f", "tag", 1, 0, Tab::March, {Tab::FlowerGiftFrame}},
      {"f", "tag", 0, 0, Tab::FieldTownFrame, {Tab::March, Tab::FlowerGiftFrame}},
      {"f", "0", 0, 0, Tab::MessageFrame, {Tab::FieldTownFrame, Tab::March, Tab::FlowerGiftFrame}},
      {"0",
       "",
       0,
       0,
       Tab::MessageFrame,
       {Tab::MessageFrame, Tab::FieldTownFrame, Tab::March, Tab::FlowerGiftFrame}},
  };
  for (const Case& c : cases) {
    nDataTables::cDeck_Display row;
    row.Frame = c.frame;
    row.NameTag = c.nameTag;
    row.MarchFlag = c.march;
    row.CastleFlag = c.castle;
    const auto tabs = RankerDecorationInfoPopup::TabsOf(&row);
    EXPECT_EQ(tabs.start, c.start) << c.frame << "/" << c.nameTag << c.march << c.castle;
    EXPECT_EQ(tabs.hidden, c.hidden) << c.frame << "/" << c.nameTag << c.march << c.castle;
  }
}

// One place per decoration row of the kind, flags counted up from the first row's; fewer lords
// leave places vacant, more lords than rows are not shown.
TEST_F(RankerDecorationTest, RankingPlacesFollowTheRowsNotTheReply) {
  auto decks = std::make_shared<nDataTables::cDeckManagerTable>();
  decks->Deck_Display = {{.DecorationFlagType = DecorationFlagType::DFT_Power, .RankFlag = 3},
                         {.DecorationFlagType = DecorationFlagType::DFT_Kill, .RankFlag = 10},
                         {.DecorationFlagType = DecorationFlagType::DFT_Kill, .RankFlag = 11},
                         {.DecorationFlagType = DecorationFlagType::DFT_Kill, .RankFlag = 12}};
  datatables::Install(decks);
  const int kill = static_cast<int>(DecorationFlagType::DFT_Kill);

  const auto few = RankerDecorationInfoPopup::RankHolders(kill, {{"Brenna", 2}});
  ASSERT_EQ(few.size(), 3u);
  EXPECT_EQ(few[0].nickname, "Brenna");
  EXPECT_EQ(static_cast<int>(few[0].greatManType), 2);
  EXPECT_EQ(few[2].deckFlag, 12);
  EXPECT_TRUE(few[1].nickname.empty());
  EXPECT_EQ(static_cast<int>(few[1].greatManType), 0);

  const auto many = RankerDecorationInfoPopup::RankHolders(
      kill, {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}});
  ASSERT_EQ(many.size(), 3u);
  EXPECT_EQ(many[2].nickname, "C");
  EXPECT_TRUE(RankerDecorationInfoPopup::RankHolders(
                  static_cast<int>(DecorationFlagType::DFT_PopularityPoint), {{"A", 1}})
                  .empty());
}

// A sheet's template name is a name inside its folder: one that climbs out loads nothing and
// says so, while a plain one is added under its root.
TEST_F(RankerDecorationTest, ATemplateNameThatLeavesItsFolderLoadsNothing) {
  auto decks = std::make_shared<nDataTables::cDeckManagerTable>();
  decks->Deck_Display = {{.DecorationFlagType = DecorationFlagType::DFT_Kill,
                          .NameTag = "../../Secret",
                          .MarchFlag = 1,
                          .RankFlag = 10,
                          .PreviewMarchPrefabName = "Flag"}};
  datatables::Install(decks);
  std::vector<std::string> asked;
  widgets::ViewTemplates::SetLoader([&asked](std::string_view path) -> std::optional<std::string> {
    asked.emplace_back(path);
    return std::string(R"({"name": "made"})");
  });
  auto* popup = engine_->CreateObject("Popup")->AddComponent<RankerDecorationInfoPopup>();
  Frame(0.01);
  popup->SetRanker({nDataTables::GreatManType{}, "Brenna", 10});
  Frame(0.01);
  EXPECT_EQ(popup->fieldTownFrame, nullptr);
  EXPECT_TRUE(popup->townFrameRoot->Children().empty());
  EXPECT_TRUE(logs_.Contains("refused decoration template"));
  ASSERT_NE(popup->march, nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"RankerDecoration/View_Flag/Flag"});
}

}  // namespace
}  // namespace social
