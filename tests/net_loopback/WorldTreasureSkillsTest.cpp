// The local server's world-treasure skills: only the holder uses them, each slot once its
// cool-down ran out, and the duration skill's aimed uses only while it is on with uses left.
#include <gtest/gtest.h>

#include "devserver/continent/WorldTreasureSkills.h"
#include "support/ReplyError.h"
#include "support/ShippedData.h"

namespace {

using packet_client2continent::CommandID;

constexpr int64_t kSec = 1'000'000'000LL;
constexpr int64_t kNow = 1699185600LL * kSec;

base::Json Use(int slot, bool modeOn) {
  return base::Json{{"WorldTreasureType", 1}, {"SlotType", slot}, {"IsModeOn", modeOn}};
}

// Mjolnir held by lord-a, with a world case's settings.
devserver::WorldTreasureSkills HeldByA(const base::Json& settings = base::Json::object()) {
  devserver::WorldTreasureSkills skills;
  skills.Load(
      base::Json::parse(R"({"OwnerInfos": [{"OwnerUUID": "lord-a", "WorldTreasureType": 1}]})"),
      settings);
  return skills;
}

// The shipped treasure sheet: Mjolnir's slot 1 a buff, slot 2 its duration skill.
class WorldTreasureSkillsTest : public ::testing::Test {
 protected:
  test::ShippedData shipped_;
};

TEST_F(WorldTreasureSkillsTest, TheHolderUsesEachSlotOncePerCoolDownAndAimsWhileTheDurationLasts) {
  devserver::WorldTreasureSkills skills = HeldByA(base::Json{{"durationSeconds", 60}, {"uses", 1}});

  // The holder's slots, none cooling down; another lord holds nothing.
  const auto list = skills.Reply("lord-a", CommandID::GetWorldTreasureSkillCoolTimeInfo, {}, kNow);
  ASSERT_TRUE(list);
  ASSERT_FALSE((*list)["SkillCoolTimeList"].empty());
  EXPECT_EQ((*list)["SkillCoolTimeList"][0].value("CooldownEndTick", int64_t{-1}), 0);
  EXPECT_TRUE(skills.Reply("lord-b", CommandID::GetWorldTreasureSkillCoolTimeInfo, {}, kNow)
                  ->at("SkillCoolTimeList")
                  .empty());

  struct Step {
    const char* lord;
    base::Json request;
    int64_t at;
    const char* error;
  };
  const Step steps[] = {
      {"lord-b", Use(1, false), kNow, "EC_ActionProhibited"},  // not the holder
      {"lord-a", Use(1, true), kNow, "EC_InvalidParam"},       // a buff has no mode
      {"lord-a", Use(1, false), kNow, "EC_None"},
      {"lord-a", Use(1, false), kNow + kSec, "EC_ActionProhibited"},  // cooling down
      {"lord-a", Use(2, false), kNow, "EC_ActionProhibited"},         // aimed before it is on
      {"lord-a", Use(2, true), kNow, "EC_None"},                      // on: one use
      {"lord-a", Use(2, false), kNow + kSec, "EC_None"},
      {"lord-a", Use(2, false), kNow + 2 * kSec, "EC_ActionProhibited"},  // no use left
      {"lord-a", Use(9, false), kNow, "EC_InvalidParam"},                 // no such slot
  };
  for (const Step& s : steps)
    EXPECT_EQ(
        test::ReplyError(skills.Reply(s.lord, CommandID::UseWorldTreasureSkill, s.request, s.at)),
        s.error)
        << s.lord << " " << s.request.dump();

  const auto cool = skills.Reply("lord-a", CommandID::GetWorldTreasureSkillCoolTimeInfo, {}, kNow);
  EXPECT_GT((*cool)["SkillCoolTimeList"][0].value("CooldownEndTick", int64_t{0}), kNow);
  const auto duration = skills.Reply("lord-a", CommandID::GetDurationActiveSkillInfo, {}, kNow);
  ASSERT_EQ((*duration)["DurationActiveList"].size(), 1u);
  EXPECT_EQ((*duration)["DurationActiveList"][0].value("RemainCount", -1), 0);
  EXPECT_EQ((*duration)["DurationActiveList"][0].value("EndTick", int64_t{0}), kNow + 60 * kSec);
}

// What the other lords hear of uses: a use that went through, aimed where the request said; a
// refusal or the duration skill's switching on is none.
TEST_F(WorldTreasureSkillsTest, OnlyAUseThatWentThroughIsHeardOnce) {
  devserver::WorldTreasureSkills skills = HeldByA();
  skills.Reply("lord-b", CommandID::UseWorldTreasureSkill, Use(1, false), kNow);
  EXPECT_FALSE(skills.TakeUse());
  skills.Reply("lord-a", CommandID::UseWorldTreasureSkill, Use(2, true), kNow);
  EXPECT_FALSE(skills.TakeUse());
  base::Json aimed = Use(2, false);
  aimed["Pos"] = {508, 496};
  skills.Reply("lord-a", CommandID::UseWorldTreasureSkill, aimed, kNow + kSec);
  const auto heard = skills.TakeUse();
  ASSERT_TRUE(heard);
  EXPECT_EQ((*heard)["Pos"], (base::Json{508, 496}));
  EXPECT_NE((*heard).value("WorldTreasureSkillType", 0), 0);
  EXPECT_FALSE(skills.TakeUse());

  // A new holder uses the skills; the old one no longer does.
  skills.SetOwners(
      base::Json::parse(R"({"OwnerInfos": [{"OwnerUUID": "lord-b", "WorldTreasureType": 1}]})"));
  skills.Reply("lord-b", CommandID::UseWorldTreasureSkill, Use(1, false), kNow);
  const auto buff = skills.TakeUse();
  ASSERT_TRUE(buff);
  EXPECT_TRUE((*buff)["Pos"].empty());  // the server puts the holder's town
  skills.Reply("lord-a", CommandID::UseWorldTreasureSkill, Use(1, false), kNow);
  EXPECT_FALSE(skills.TakeUse());
}

// The duration skill switched on lasts its duration-effect row's time with its uses (the shipped
// row: an hour, three), is heard as started once, and leaves its holder's list as run out once
// its time is over.
TEST_F(WorldTreasureSkillsTest, TheDurationSkillLastsItsRowsTimeAndIsHeardToStartAndEnd) {
  devserver::WorldTreasureSkills skills = HeldByA();
  skills.Reply("lord-a", CommandID::UseWorldTreasureSkill, Use(2, true), kNow);
  const auto started = skills.TakeStart();
  ASSERT_TRUE(started);
  EXPECT_FALSE(skills.TakeStart());
  const base::Json& info = (*started)["SkillInfo"];
  EXPECT_EQ(info.value("EndTick", int64_t{0}), kNow + 3600 * kSec);
  EXPECT_EQ(info.value("RemainCount", 0), 3);
  EXPECT_EQ(info.value("DurationActiveSkillType", 0), 1);  // DAST_WorldTreasure

  EXPECT_TRUE(skills.TakeEnded(kNow + 3599 * kSec).empty());
  const auto ended = skills.TakeEnded(kNow + 3600 * kSec);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].first, "lord-a");
  EXPECT_EQ(ended[0].second, info);
  EXPECT_TRUE(skills.TakeEnded(kNow + 3601 * kSec).empty());
  EXPECT_TRUE(skills.Reply("lord-a", CommandID::GetDurationActiveSkillInfo, {}, kNow)
                  ->at("DurationActiveList")
                  .empty());
}

}  // namespace
