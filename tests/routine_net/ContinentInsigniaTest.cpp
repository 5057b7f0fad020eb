// The local server's building insignia: the level-up is paid with the next level's seals from
// the lord's items and raises the level the next building list shows, or is refused with a real
// code (seals short, building too low, top level, another lord's building) and changes nothing.
#include "devserver/continent/ContinentInsignia.h"

#include <gtest/gtest.h>

#include "devserver/continent/ContinentItems.h"

namespace {

using devserver::ContinentInsignia;
using packet_client2continent::CommandID;

base::Json InsigniaFixture() {
  return base::Json::parse(R"({
    "levels": [{"UUID": "castle", "InsigniaLv": 1}],
    "rows": [{"BuildingType": 1, "Level": 2, "NeedBuildingLevel": 2, "NeedItemType": 6619,
              "NeedItemCount": 1},
             {"BuildingType": 1, "Level": 3, "NeedBuildingLevel": 5, "NeedItemType": 6619,
              "NeedItemCount": 1},
             {"BuildingType": 2, "Level": 1, "NeedBuildingLevel": 1, "NeedItemType": 6619,
              "NeedItemCount": 3}]})");
}

base::Json InsigniaBuildings() {
  return base::Json::parse(R"({"Buildings": [{"UUID": "castle", "Type": 1, "Level": 3},
                                             {"UUID": "gate", "Type": 2, "Level": 1}]})");
}

std::string InsigniaError(const std::optional<base::Json>& reply) {
  return reply ? reply->value("Error", std::string()) : "none";
}

TEST(ContinentInsignia, ALevelUpIsPaidAndShownAndEachRefusalChangesNothing) {
  ContinentInsignia insignia;
  ASSERT_EQ(insignia.Load(InsigniaFixture()), "");
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 6619, "ItemCount": 2}]})")),
            "");
  base::Json list = InsigniaBuildings();
  insignia.Overlay(list);
  EXPECT_EQ(list["Buildings"][0]["InsigniaLv"], 1);

  const base::Json castle = {{"BuildingUUID", "castle"}, {"BuildingType", 1}};
  EXPECT_EQ(InsigniaError(insignia.Reply(CommandID::InsigniaLevelUp, castle, &items)), "");
  EXPECT_EQ(items.Held(6619), 1);
  // Level 3 needs a castle at level 5.
  EXPECT_EQ(InsigniaError(insignia.Reply(CommandID::InsigniaLevelUp, castle, &items)),
            "EC_NeedBuildingPrerequisite");
  // The gate's first level costs three seals; one is held.
  EXPECT_EQ(InsigniaError(insignia.Reply(CommandID::InsigniaLevelUp,
                                         {{"BuildingUUID", "gate"}, {"BuildingType", 2}}, &items)),
            "EC_InsufficientItem");
  // An id that is not this lord's, or names another type.
  EXPECT_EQ(InsigniaError(insignia.Reply(CommandID::InsigniaLevelUp,
                                         {{"BuildingUUID", "gate"}, {"BuildingType", 1}}, &items)),
            "EC_InvalidParam");
  EXPECT_EQ(items.Held(6619), 1);
  base::Json again = InsigniaBuildings();
  insignia.Overlay(again);
  EXPECT_EQ(again["Buildings"][0]["InsigniaLv"], 2);
  EXPECT_FALSE(again["Buildings"][1].contains("InsigniaLv"));
  EXPECT_FALSE(insignia.Reply(CommandID::MyBuildingInfo, {}, &items));
}

}  // namespace
