// The local server's artifacts: equip fills or adds the preset's slot and refuses an artifact not
// owned or held by any preset, unequip takes a filled entry off, the preset changes within 1 to
// 3, and the lists and the fragment storeroom answer from the state. Restoration and upgrade
// pay from the lord's wallet by the built-in sheets' rows and refuse what the client refuses;
// the ruins dig starts an unlocked option, finishes for gold while finishes remain and collects
// fragments into the storeroom after the end.
#include "devserver/continent/ContinentArtifacts.h"

#include <gtest/gtest.h>

#include "devserver/continent/ContinentItems.h"
#include "support/ShippedData.h"

namespace {

using devserver::ContinentArtifacts;
using packet_client2continent::CommandID;

// Preset 1 already has an entry for slot 1, so equipping there can be told from adding a new
// entry, and b is held by preset 2, which makes it unavailable elsewhere. The stack with count 0
// is there to be left out of the inventory.
base::Json ArtifactsFixture() {
  return base::Json::parse(R"({
    "EquipPresetType": 1,
    "HaveArtifactList": [{"ArtifactUUID": "a", "ArtifactType": 1, "ArtifactGrade": 1},
                         {"ArtifactUUID": "b", "ArtifactType": 2, "ArtifactGrade": 1},
                         {"ArtifactUUID": "c", "ArtifactType": 3, "ArtifactGrade": 1}],
    "EquipArtifactList": [{"ArtifactPresetType": 1, "ArtifactEquipmentSlotType": 1, "ArtifactUUID": ""},
                          {"ArtifactPresetType": 2, "ArtifactEquipmentSlotType": 1, "ArtifactUUID": "b"}],
    "fragments": [{"ItemType": 20036, "ItemCount": 4}, {"ItemType": 20037, "ItemCount": 0}]})");
}

base::Json EquipRequest(int preset, int slot, const std::string& uuid) {
  return base::Json{{"EquipArtifact",
                     {{"ArtifactPresetType", preset},
                      {"ArtifactEquipmentSlotType", slot},
                      {"ArtifactUUID", uuid}}}};
}

// A reply without an Error field reads as an empty string, so success and refusal can be compared
// in the same table of cases.
std::string ArtifactErrorOf(const base::Json& reply) { return reply.value("Error", std::string()); }

// The plays that pay nothing, against a wallet of their own.
std::optional<base::Json> ArtifactPlay(ContinentArtifacts& s, CommandID cmd,
                                       const base::Json& request) {
  // The wallet is new on each call and dropped afterwards, so a payment made through this helper
  // would leave no trace. Tests that check money call Reply with their own wallet. The result is
  // optional, and callers may dereference it only for commands that are answered here.
  base::Json wallet = base::Json::object();
  return s.Reply(cmd, request, wallet);
}

TEST(ContinentArtifactsTest, EquipFillsTheSlotAndRefusesWhatIsNotOwnedOrAlreadyWorn) {
  ContinentArtifacts s;
  ASSERT_EQ(s.Load(ArtifactsFixture()), "");
  // The rows run in order against one state. The refusals come first and must change nothing; then
  // a goes into slot 1, which is why the next row finds it already used when slot 3 asks for it.
  const struct {
    int preset, slot;
    const char* uuid;
    const char* error;
  } cases[] = {{1, 1, "ghost", "EC_ObjectNotFound"},
               {1, 2, "b", "EC_ResourceAlreadyUsed"},
               {1, 7, "a", "EC_InvalidParam"},
               {4, 1, "a", "EC_InvalidParam"},
               {1, 1, "a", ""},
               {1, 3, "a", "EC_ResourceAlreadyUsed"},
               {1, 2, "c", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(ArtifactErrorOf(*ArtifactPlay(s, CommandID::EquipArtifact,
                                            EquipRequest(c.preset, c.slot, c.uuid))),
              c.error)
        << c.uuid << " " << c.slot;
  const base::Json list = *ArtifactPlay(s, CommandID::GetMyArtifactList, {});
  // Two entries came with the fixture and c added the third; a took over an existing one, so it
  // does not raise the count.
  ASSERT_EQ(list["EquipArtifactList"].size(), 3u);
  EXPECT_EQ(list["EquipArtifactList"][0]["ArtifactUUID"], "a");  // filled where it stood
  EXPECT_EQ(list["EquipArtifactList"][2]["ArtifactEquipmentSlotType"], 2);

  // Taking off names the preset and the slot, not the artifact.
  const base::Json off = {{"ArtifactPresetType", 2}, {"ArtifactEquipmentSlotType", 1}};
  EXPECT_EQ(ArtifactErrorOf(*ArtifactPlay(s, CommandID::UnequipArtifact, off)), "");
  // The entry was taken off a line earlier, so the same request now finds nothing.
  EXPECT_EQ(ArtifactErrorOf(*ArtifactPlay(s, CommandID::UnequipArtifact, off)),
            "EC_ObjectNotFound");
  // Preset 1 was refused b at the start; with preset 2 no longer holding it, the same artifact can
  // be worn.
  EXPECT_EQ(ArtifactErrorOf(*ArtifactPlay(s, CommandID::EquipArtifact, EquipRequest(1, 4, "b"))),
            "");
}

TEST(ContinentArtifactsTest, PresetsListsAndTheStoreroomAnswerFromTheState) {
  ContinentArtifacts s;
  ASSERT_EQ(s.Load(ArtifactsFixture()), "");
  // 0 lies just below the allowed range and 3 is its upper end.
  EXPECT_EQ(ArtifactErrorOf(*ArtifactPlay(s, CommandID::EquipPreset, {{"EquipPresetType", 0}})),
            "EC_InvalidParam");
  EXPECT_EQ(ArtifactErrorOf(*ArtifactPlay(s, CommandID::EquipPreset, {{"EquipPresetType", 3}})),
            "");
  EXPECT_EQ((*ArtifactPlay(s, CommandID::GetMyArtifactList, {}))["EquipPresetType"], 3);
  const base::Json inven = *ArtifactPlay(s, CommandID::Inventory, {{"InventoryType", 3}});
  ASSERT_EQ(inven["Inven"].size(), 1u);  // the empty stack is not listed
  EXPECT_EQ(inven["Inven"][0]["Item"]["ItemCount"], 4);
  // No value differs from an error reply: it means that this class does not answer the request at
  // all, here another inventory type and a foreign command.
  EXPECT_FALSE(ArtifactPlay(s, CommandID::Inventory, {{"InventoryType", 1}}).has_value());
  EXPECT_FALSE(ArtifactPlay(s, CommandID::Login, {}).has_value());
  // Load reports a problem as text, and a preset outside 1 to 3 is refused there as well as in a
  // request.
  EXPECT_NE(s.Load(base::Json::parse(R"({"EquipPresetType": 5})")), "");
}

// Pairs are item type and count. They are passed on as separate entries without merging, so a
// request can mix types on purpose.
base::Json RestoreRequest(std::initializer_list<std::pair<int, int>> fragments) {
  base::Json list = base::Json::array();
  for (auto [type, count] : fragments) list.push_back({{"ItemType", type}, {"ItemCount", count}});
  return base::Json{{"UseItemList", list}};
}

// Four grade-4 Korea1 fragments make 16 points: grades 1 to 4 and 16,000 food.
constexpr int kKoreaG1 = 20072, kKoreaG4 = 20075, kEastG1 = 20036;

TEST(ContinentArtifactsTest, RestorationTakesFourFragmentsOfOneTypeAndTheirCost) {
  test::ShippedData shipped;
  ContinentArtifacts s;
  // With refuseRestore at 1, one restoration that would otherwise succeed is turned down. The
  // stock is chosen for the cases below: five grade-4 fragments cover one restoration, and the
  // single grade-1 fragment is one too few for a pair.
  ASSERT_EQ(s.Load(base::Json::parse(R"({"refuseRestore": 1,
    "HaveArtifactList": [{"ArtifactUUID": "a", "ArtifactType": 1, "ArtifactGrade": 1}],
    "CollectionList": [{"ArtifactType": 1, "Rewarded": true}],
    "fragments": [{"ItemType": 20075, "ItemCount": 5}, {"ItemType": 20072, "ItemCount": 1},
                  {"ItemType": 20036, "ItemCount": 4}]})")),
            "");
  base::Json wallet = base::Json::object();
  devserver::AddToWallet(wallet, 3, 20000);  // food
  // Three fragments are too few, and three plus one from another group do not belong together. Two
  // and two of the Korea1 fragments add up to four, but only one of grade 1 is in stock. The last
  // request is valid and meets the refusal set in the fixture.
  const struct {
    base::Json request;
    const char* error;
  } refused[] = {{RestoreRequest({{kKoreaG4, 3}}), "EC_InvalidParam"},
                 {RestoreRequest({{kKoreaG4, 3}, {kEastG1, 1}}), "EC_InvalidParam"},
                 {RestoreRequest({{kKoreaG4, 2}, {kKoreaG1, 2}}), "EC_InsufficientItem"},
                 {RestoreRequest({{kKoreaG4, 4}}), "EC_TooEarlyRequest"}};  // refused once
  for (const auto& c : refused)
    EXPECT_EQ(ArtifactErrorOf(*s.Reply(CommandID::RestoreArtifact, c.request, wallet)), c.error)
        << c.request.dump();
  // Checked after all the refusals at once: none of them may have taken food.
  EXPECT_EQ(devserver::WalletAmount(wallet, 3), 20000);

  // The same request that was just refused now passes, since the one refusal is used up.
  const base::Json made =
      *s.Reply(CommandID::RestoreArtifact, RestoreRequest({{kKoreaG4, 4}}), wallet);
  ASSERT_EQ(ArtifactErrorOf(made), "");
  // The grade may be anything from 1 to 4 for these 16 points, so the test checks the bounds and
  // not one value.
  const int grade = made["CollectArtifact"]["ArtifactGrade"];
  EXPECT_GE(grade, 1);
  EXPECT_LE(grade, 4);
  EXPECT_EQ(made["CollectArtifact"]["ArtifactType"], 13);
  // 20,000 less the cost of 16,000 leaves 4,000.
  EXPECT_EQ(devserver::WalletAmount(wallet, 3), 4000);
  const base::Json list = *ArtifactPlay(s, CommandID::GetMyArtifactList, {});
  // The artifact from the fixture and the one just made.
  EXPECT_EQ(list["HaveArtifactList"].size(), 2u);
  const base::Json books = *ArtifactPlay(s, CommandID::GetArtifactCollectionList, {});
  // A type seen for the first time gets its own collection entry, placed after the one that was
  // loaded.
  ASSERT_EQ(books["CollectionList"].size(), 2u);
  EXPECT_EQ(books["CollectionList"][1]["ArtifactType"], 13);
  const base::Json inven = *ArtifactPlay(s, CommandID::Inventory, {{"InventoryType", 3}});
  // 5 less 4 leaves 1, which also shows that the refused attempts used up no fragments.
  EXPECT_EQ(inven["Inven"][0]["Item"]["ItemCount"], 1);
  // Four grade-1 common fragments cost silver, which this lord lacks.
  EXPECT_EQ(
      ArtifactErrorOf(*s.Reply(CommandID::RestoreArtifact, RestoreRequest({{kEastG1, 4}}), wallet)),
      "EC_InsufficientWallet");
}

TEST(ContinentArtifactsTest, RestorationIsRefusedAtTwoHundredArtifacts) {
  test::ShippedData shipped;
  base::Json fixture = base::Json::parse(R"({"fragments": [{"ItemType": 20036, "ItemCount": 4}]})");
  // The list does not exist in the fixture yet; the first push_back turns the new null value into
  // an array.
  for (int i = 0; i < 200; ++i)
    fixture["HaveArtifactList"].push_back(
        {{"ArtifactUUID", "x" + std::to_string(i)}, {"ArtifactType", 1}, {"ArtifactGrade", 1}});
  ContinentArtifacts s;
  ASSERT_EQ(s.Load(fixture), "");
  base::Json wallet = base::Json::object();
  // Silver and fragments are both sufficient, so the full collection is the only reason left for
  // the refusal.
  devserver::AddToWallet(wallet, 6, 100000);
  EXPECT_EQ(
      ArtifactErrorOf(*s.Reply(CommandID::RestoreArtifact, RestoreRequest({{kEastG1, 4}}), wallet)),
      "EC_NoSpace");
}

TEST(ContinentArtifactsTest, UpgradeUsesUpUnwornMaterialsForTheirExperienceAndSilver) {
  test::ShippedData shipped;
  ContinentArtifacts s;
  // The target starts at 290 so that two materials carry it beyond 300. The artifact called worn
  // is held by preset 2, not by the active preset, and must be protected all the same.
  ASSERT_EQ(s.Load(base::Json::parse(R"({
    "HaveArtifactList": [{"ArtifactUUID": "t", "ArtifactType": 4, "ArtifactGrade": 3, "ArtifactAccumulratedCurrentExp": 290},
                         {"ArtifactUUID": "m1", "ArtifactType": 1, "ArtifactGrade": 4, "ArtifactAccumulratedCurrentExp": 0},
                         {"ArtifactUUID": "m2", "ArtifactType": 2, "ArtifactGrade": 2, "ArtifactAccumulratedCurrentExp": 0},
                         {"ArtifactUUID": "worn", "ArtifactType": 3, "ArtifactGrade": 1}],
    "EquipArtifactList": [{"ArtifactPresetType": 2, "ArtifactEquipmentSlotType": 1, "ArtifactUUID": "worn"}]})")),
            "");
  base::Json wallet = base::Json::object();
  devserver::AddToWallet(wallet, 6, 700);  // silver
  // The target cannot be its own material and the list cannot be empty. One worn artifact refuses
  // the whole request, so m1 beside it has to survive for the upgrade further down.
  const struct {
    std::vector<std::string> materials;
    const char* error;
  } refused[] = {{{"t"}, "EC_InvalidParam"},
                 {{"m1", "worn"}, "EC_ResourceAlreadyUsed"},
                 {{"ghost"}, "EC_ObjectNotFound"},
                 {{}, "EC_InvalidParam"}};
  for (const auto& c : refused)
    EXPECT_EQ(
        ArtifactErrorOf(*s.Reply(CommandID::UpgradeArtifact,
                                 {{"TargetUUID", "t"}, {"MaterialUUIDList", c.materials}}, wallet)),
        c.error);
  // Grade 4 level 1 gives 40 and costs 400; grade 2 level 1 gives 20 and costs 200.
  devserver::AddToWallet(wallet, 6, -200);
  EXPECT_EQ(
      ArtifactErrorOf(*s.Reply(CommandID::UpgradeArtifact,
                               {{"TargetUUID", "t"}, {"MaterialUUIDList", {"m1", "m2"}}}, wallet)),
      "EC_InsufficientWallet");
  // The price of both materials is 400 + 200 = 600. The refusal above happened with 500 in the
  // wallet; this brings it back to 700.
  devserver::AddToWallet(wallet, 6, 200);
  EXPECT_EQ(
      ArtifactErrorOf(*s.Reply(CommandID::UpgradeArtifact,
                               {{"TargetUUID", "t"}, {"MaterialUUIDList", {"m1", "m2"}}}, wallet)),
      "");
  // 700 less 600. Had the refused attempt charged anything, less would be left.
  EXPECT_EQ(devserver::WalletAmount(wallet, 6), 100);
  const base::Json list = *ArtifactPlay(s, CommandID::GetMyArtifactList, {});
  // Four artifacts less the two used as materials.
  ASSERT_EQ(list["HaveArtifactList"].size(), 2u);
  // 290 + 40 + 20 = 350.
  EXPECT_EQ(list["HaveArtifactList"][0]["ArtifactAccumulratedCurrentExp"],
            350);  // past the top, uncapped
  // With m1 and m2 removed, the remaining artifact moves up to index 1.
  EXPECT_EQ(list["HaveArtifactList"][1]["ArtifactUUID"], "worn");
}

}  // namespace

namespace {

// The fragments the storeroom answers with, by item type.
int64_t StoreroomCount(ContinentArtifacts& s, uint16_t itemType) {
  // Empty stacks are not listed, so 0 is returned both for a type that ran out and for one that
  // was never there.
  const base::Json inven = *ArtifactPlay(s, CommandID::Inventory, base::Json{{"InventoryType", 3}});
  for (const base::Json& slot : inven["Inven"])
    if (slot["Item"].value("ItemType", 0) == itemType) return slot["Item"].value("ItemCount", 0);
  return 0;
}

TEST(ContinentArtifactsTest, TheRuinsDigStartsFinishesForGoldAndCollectsIntoTheStoreroom) {
  test::ShippedData shipped;
  ContinentArtifacts s;
  // A single finish is allowed, so the first dig can be ended for gold and the second has to run
  // its time.
  ASSERT_EQ(s.Load(base::Json::parse(R"({"ruins": {"RemainFinishCount": 1}})")), "");
  constexpr int64_t kDigSec = 1'000'000'000;
  // This is 10^12, beyond 32 bits, so times must stay int64_t throughout.
  const int64_t t0 = 1000 * kDigSec;
  base::Json wallet = base::Json::object();
  devserver::GiveGoldTo(wallet, 1000);
  // Time and castle level are arguments, so the test moves the clock by passing a later value and
  // never waits. The wallet is captured by reference and carries the gold from one play to the
  // next.
  auto play = [&](CommandID cmd, const base::Json& request, int64_t now, int castle = 3) {
    return *s.Reply(cmd, request, wallet, now, castle);
  };
  const base::Json option4 = {{"ExploreTimeType", 4}}, option1 = {{"ExploreTimeType", 1}};
  // Nothing is being dug yet, so finishing and collecting fail on the state. Option 1 exists but
  // is not open at castle 3, while 9 is no option, hence the two different errors.
  const struct {
    CommandID cmd;
    base::Json request;
    const char* error;
  } beforeStart[] = {{CommandID::ExploreTownRuins, option1, "EC_NeedBuildingPrerequisite"},
                     {CommandID::ExploreTownRuins, {{"ExploreTimeType", 9}}, "EC_InvalidParam"},
                     {CommandID::FinishExploreTownRuins, {}, "EC_InvalidObjectState"},
                     {CommandID::CollectTownRuinsReward, {}, "EC_InvalidObjectState"}};
  for (const auto& c : beforeStart)
    EXPECT_EQ(ArtifactErrorOf(play(c.cmd, c.request, t0)), c.error) << c.request.dump();

  const base::Json started = play(CommandID::ExploreTownRuins, option4, t0);
  ASSERT_EQ(ArtifactErrorOf(started), "");
  EXPECT_EQ(started["EndTick"], t0 + 30 * kDigSec);  // 30 of work at speed 1
  // A dig is already running, and a second start must not replace it.
  EXPECT_EQ(ArtifactErrorOf(play(CommandID::ExploreTownRuins, option4, t0)),
            "EC_InvalidObjectState");
  // Only 1 of the 30 has passed, so there is nothing to collect yet.
  EXPECT_EQ(ArtifactErrorOf(play(CommandID::CollectTownRuinsReward, {}, t0 + kDigSec)),
            "EC_InvalidObjectState");
  EXPECT_EQ(ArtifactErrorOf(play(CommandID::FinishExploreTownRuins, {}, t0 + kDigSec)), "");
  // Checks that gold was taken, not how much.
  EXPECT_LT(devserver::GoldCoinsOf(wallet), 1000);
  // The one finish from the fixture is now spent.
  EXPECT_EQ(play(CommandID::TownRuinsInfo, {}, t0 + kDigSec)["Info"]["RemainFinishCount"], 0);

  // Collected at the same moment as the finish, long before the original end: finishing really
  // moved the end forward.
  const base::Json collected = play(CommandID::CollectTownRuinsReward, {}, t0 + kDigSec);
  ASSERT_EQ(ArtifactErrorOf(collected), "");
  // The reward may be spread over several item types, so the counts are summed instead of reading
  // one entry.
  int64_t count = 0;
  for (const base::Json& f : collected["ExploreRewardList"]) count += f["ItemCount"].get<int64_t>();
  EXPECT_EQ(count, 2);  // the option's reward count, all of grade 1
  const base::Json inven = *ArtifactPlay(s, CommandID::Inventory, {{"InventoryType", 3}});
  // The storeroom started empty, so whatever it holds now came from this dig.
  int64_t stored = 0;
  for (const base::Json& slot : inven["Inven"]) stored += slot["Item"]["ItemCount"].get<int64_t>();
  EXPECT_EQ(stored, 2);
  // Collecting resets the option to 0, which is what allows the next start.
  EXPECT_EQ(play(CommandID::TownRuinsInfo, {}, t0)["Info"]["ExploreTimeType"], 0);

  // The second dig has no finish left, ends by itself and is collected once.
  ASSERT_EQ(ArtifactErrorOf(play(CommandID::ExploreTownRuins, option4, t0)), "");
  // The dig is running, so the state is right; it is the used-up finish count that refuses.
  EXPECT_EQ(ArtifactErrorOf(play(CommandID::FinishExploreTownRuins, {}, t0 + kDigSec)),
            "EC_ResourceAlreadyUsed");
  // The end itself already counts as finished: collecting at exactly t0 + 30 * kDigSec works.
  EXPECT_EQ(ArtifactErrorOf(play(CommandID::CollectTownRuinsReward, {}, t0 + 30 * kDigSec)), "");
  // Refused because the reward was already taken, not because of the time, which is past the end.
  EXPECT_EQ(ArtifactErrorOf(play(CommandID::CollectTownRuinsReward, {}, t0 + 31 * kDigSec)),
            "EC_InvalidObjectState");
}

}  // namespace

TEST(ContinentArtifactsTest, PromotionNeedsTheLastLevelBelowGradeSixAndItsSilver) {
  test::ShippedData shipped;
  ContinentArtifacts s;
  // All three differ in one respect: top has the experience of grade 2's last level, low falls
  // short of it by 50, and six has no higher grade to go to.
  ASSERT_EQ(s.Load(base::Json::parse(R"({
    "HaveArtifactList": [{"ArtifactUUID": "top", "ArtifactType": 2, "ArtifactGrade": 2,
                          "ArtifactAccumulratedCurrentExp": 200},
                         {"ArtifactUUID": "low", "ArtifactType": 2, "ArtifactGrade": 2,
                          "ArtifactAccumulratedCurrentExp": 150},
                         {"ArtifactUUID": "six", "ArtifactType": 3, "ArtifactGrade": 6,
                          "ArtifactAccumulratedCurrentExp": 600}]})")),
            "");
  base::Json wallet = base::Json::object();
  devserver::AddToWallet(wallet, 6, 1999);  // silver, one short of grade 2's price
  // Silver is short for all of these rows, yet only top is refused for it, so the artifact and its
  // level are examined before the price.
  const struct {
    const char* uuid;
    const char* error;
  } refused[] = {{"low", "EC_InvalidParam"},
                 {"six", "EC_InvalidParam"},
                 {"ghost", "EC_ObjectNotFound"},
                 {"top", "EC_InsufficientWallet"}};
  for (const auto& c : refused)
    EXPECT_EQ(ArtifactErrorOf(*s.Reply(CommandID::ArtifactPromotion,
                                       base::Json{{"TargetUUID", c.uuid}}, wallet)),
              c.error)
        << c.uuid;
  EXPECT_EQ(devserver::WalletAmount(wallet, 6), 1999);

  // 1999 + 1 is exactly the price of 2000, so an amount equal to the price is enough and leaves 0.
  devserver::AddToWallet(wallet, 6, 1);
  EXPECT_EQ(ArtifactErrorOf(
                *s.Reply(CommandID::ArtifactPromotion, base::Json{{"TargetUUID", "top"}}, wallet)),
            "");
  EXPECT_EQ(devserver::WalletAmount(wallet, 6), 0);
  const base::Json list = *ArtifactPlay(s, CommandID::GetMyArtifactList, base::Json::object());
  EXPECT_EQ(list["HaveArtifactList"][0]["ArtifactGrade"], 3);
  // Experience does not carry over: the artifact enters grade 3 with 0 in place of its 200.
  EXPECT_EQ(list["HaveArtifactList"][0]["ArtifactAccumulratedCurrentExp"], 0);
}

TEST(ContinentArtifactsTest, CompositionTakesWholeFoursBelowGradeSixAndRewardsPayOnce) {
  test::ShippedData shipped;
  ContinentArtifacts s;
  // Nine fragments allow two compositions with one left over. Four of type 20041 are in stock, so
  // their refusal comes from the grade and not from a lack of items.
  ASSERT_EQ(s.Load(base::Json::parse(R"({
    "CollectionList": [{"ArtifactType": 1, "Rewarded": false}, {"ArtifactType": 2, "Rewarded": true}],
    "fragments": [{"ItemType": 20036, "ItemCount": 9}, {"ItemType": 20041, "ItemCount": 4}]})")),
            "");
  auto compose = [&](uint16_t type, int64_t count) {
    return ArtifactErrorOf(*ArtifactPlay(
        s, CommandID::ComposeArtifactFragment,
        base::Json{{"CompseArtifactFragment", {{"ItemType", type}, {"ItemCount", count}}}}));
  };
  EXPECT_EQ(compose(20036, 6), "EC_InvalidParam");  // not a multiple of 4
  EXPECT_EQ(compose(20036, 0), "EC_InvalidParam");
  EXPECT_EQ(compose(20036, -4), "EC_InvalidParam");
  EXPECT_EQ(compose(20041, 4), "EC_InvalidParam");  // grade 6
  // 12 passes the test for whole fours and fails only because 9 are in stock.
  EXPECT_EQ(compose(20036, 12), "EC_InsufficientItem");
  EXPECT_EQ(compose(20036, 8), "");
  EXPECT_EQ(StoreroomCount(s, 20036), 1);
  // Four fragments become one of the next type, so 8 give 2; the type had no stack before.
  EXPECT_EQ(StoreroomCount(s, 20037), 2);

  // One wallet serves all the reward calls, so a second payment would show in the final sum.
  base::Json wallet = base::Json::object();
  auto reward = [&](int type) {
    return ArtifactErrorOf(*s.Reply(CommandID::TakeArtifactCollectionReward,
                                    base::Json{{"ArtifactType", type}}, wallet));
  };
  // Type 3 was never collected, and type 2 was loaded as already rewarded.
  EXPECT_EQ(reward(3), "EC_ObjectNotFound");
  EXPECT_EQ(reward(2), "EC_ResourceAlreadyUsed");
  EXPECT_EQ(reward(1), "");
  // The successful call marked type 1 as rewarded, so repeating it is refused.
  EXPECT_EQ(reward(1), "EC_ResourceAlreadyUsed");
  // 50 is the sum over all four calls, so only the successful one paid.
  EXPECT_EQ(devserver::GoldCoinsOf(wallet), 50);
}
