/*
 * Checks the rules behind the lord, chat, achievement and account screens. Many calls take their
 * tables and player data as arguments and are tested on literals. Others read global holders,
 * installed tables or static settings, so those tests set up scoped services first and put changed
 * statics back before ending. Several results depend on a strict order of checks, such as the
 * player before the alliance, or a missing alliance before its member list.
 */
#include <gtest/gtest.h>

#include <memory>

#include <vector>

#include "core/ApplicationData.h"
#include "core/ClaMessage.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "platform/ScriptedPlatformSdk.h"
#include "rules/device/AccountUtils.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/LordRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/GenericUtils.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/QuestTable.h"

namespace {

using nDataTables::IdentificationFriendOrFoeType;
using nDataTables::NationType;
namespace G = rules::GameUtils;

// The part of the name before the underscore is the era and is kept; the rest decides what
// follows. "_Civilization" gives the side only, "_Nation" the side and the country, and a name
// with neither comes back unchanged.
TEST(BuildingAtlases, EraSideAndCountry) {
  const std::vector<nDataTables::cNation> nations = {{NationType::NT_Egypt, NationType::NT_West},
                                                     {NationType::NT_Japan, NationType::NT_East}};
  EXPECT_EQ(G::GetBuildingAtlasName("Anci_Civilization", NationType::NT_East, NationType::NT_Japan,
                                    nations),
            "Anci_East");
  EXPECT_EQ(
      G::GetBuildingAtlasName("Midd_Nation", NationType::NT_East, NationType::NT_Japan, nations),
      "Midd_East_Japan");
  // A country may be passed in place of a side: Egypt is looked up in the nation rows, which gives
  // West, and then serves as the country too.
  EXPECT_EQ(
      G::GetBuildingAtlasName("Rena_Nation", NationType::NT_Egypt, NationType::NT_None, nations),
      "Rena_West_Egypt");
  EXPECT_EQ(G::GetBuildingAtlasName("Common", NationType::NT_East, NationType::NT_None, nations),
            "Common");
  EXPECT_EQ(G::GetItemBGColor(0), (rules::Color32{255, 255, 255, 255}));
  EXPECT_EQ(G::GetItemBGColor(3), (rules::Color32{61, 154, 250, 255}));
  // With both tables empty the icon falls back to the gold coin, even for iron.
  EXPECT_EQ(G::GetResourceIcon({}, {}, nDataTables::StackableType::RT_Iron), "icon_GoldCoin");
}

// The player is in the member list too, so the own-name check has to come before the alliance
// check, or "Me" would read as an ally.
TEST(FriendOrFoe, PlayerBeforeAlliance) {
  const std::vector<rules::AllianceMember> members = {{"1", "Me"}, {"2", "Ally"}};
  rules::PlayerIdentity me{"1", "Me", std::string("A-1"), members};
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseNickname(me, "Me"),
            IdentificationFriendOrFoeType::IFFT_User);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseLordID(me, "2"),
            IdentificationFriendOrFoeType::IFFT_Ally);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseLordID(me, "3"),
            IdentificationFriendOrFoeType::IFFT_Enemy);
  // An empty lord ID is nobody and gives None, whereas an empty alliance ID, below, gives Enemy.
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseLordID(me, ""),
            IdentificationFriendOrFoeType::IFFT_None);
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseAllianceUUID(me, ""),
            IdentificationFriendOrFoeType::IFFT_Enemy);
  // Without an alliance the member list is not consulted: lord 2 is still in it but now reads as
  // an enemy.
  me.AllianceUUID.reset();
  EXPECT_EQ(G::GetIdentificationFriendOrFoeTypeUseLordID(me, "2"),
            IdentificationFriendOrFoeType::IFFT_Enemy);

  // A block hides only what is strictly later than its own time, so older lines stay readable.
  // With RelTime 1000, times 999 and 1000 show and 1001 is hidden.
  packet_client2continent::LordRelation block;
  block.Nickname = "Troll";
  block.RelTime = 1000;
  const std::vector<packet_client2continent::LordRelation> blocked = {block};
  EXPECT_FALSE(G::CheckBlockUser(blocked, "Troll", 999));
  EXPECT_FALSE(G::CheckBlockUser(blocked, "Troll", 1000));  // the same nanosecond still shows
  EXPECT_TRUE(G::CheckBlockUser(blocked, "Troll", 1001));
  core::ClaMessage line;
  line.SendLordNickname = "Troll";
  line.SendTime = 999;  // said before the block
  EXPECT_FALSE(G::CheckBlockMessage(blocked, line));
  line.SendTime = 1001;
  EXPECT_TRUE(G::CheckBlockMessage(blocked, line));
}

// The lord's block list, the shipped steps and tables, and the market the build serves.
TEST(LordScreens, OperationsOverTheHoldersAndTheStore) {
  test::ScopedGameDataReset gameData;
  test::ScopedCoreServices services;
  packet_client2continent::LordRelation block;
  block.Nickname = "Troll";
  block.RelTime = 1000;
  // This check takes no list argument; it reads the block list from the global town data, which
  // must therefore be filled first.
  core::GameData::MyTownInfo->BlockLordList = {block};
  packet_client2continent::QuillTalkMessage message;
  message.Nickname = "Troll";
  message.WriteTime = 1001;
  EXPECT_TRUE(G::CheckBlockQuillTalkMessage(message));
  message.WriteTime = 1000;  // written in the nanosecond of the block: still shown
  EXPECT_FALSE(G::CheckBlockQuillTalkMessage(message));
  // A message without a nickname cannot match a block, so it shows even though 5000 is well past
  // the block time.
  message.Nickname.reset();
  message.WriteTime = 5000;
  EXPECT_FALSE(G::CheckBlockQuillTalkMessage(message));

  auto& tables = datatables::DataTables::instance();
  auto quests = std::make_shared<nDataTables::cQuestTable>();
  // Three default rows are enough, because the total is the row count and not anything inside the
  // rows.
  quests->Quest_Achievement.resize(3);
  datatables::Install(quests);
  EXPECT_EQ(G::GetTotalAchievementCount(), 3);
  auto items = std::make_shared<nDataTables::cItemTable>();
  items->ItemGroup_Display = {
      {.ItemDisplayGroupType = nDataTables::ItemDisplayGroupType(4), .GroupNameStringKey = 44}};
  datatables::Install(items);
  EXPECT_EQ(G::GetItemDisplayGroupName(nDataTables::ItemDisplayGroupType(4)),
            "String_Name_ItemGroup:44");
  // A group without a display row gives an empty name rather than a text key.
  EXPECT_EQ(G::GetItemDisplayGroupName(nDataTables::ItemDisplayGroupType(5)), "");
  // The tables belong to a process-wide instance, so they are emptied here to keep these rows out
  // of later tests.
  tables.Reset();

  // The market is a static that outlives the test, so its old value is kept and restored. EXPECT
  // does not leave the test on failure, so the restore is still reached.
  const auto market = core::ApplicationData::MarketType;
  core::ApplicationData::MarketType = nDataTables::AppMarketType(2);
  EXPECT_EQ(G::GetMarketType(), nDataTables::AppMarketType(2));
  core::ApplicationData::MarketType = market;
}

// Covers achievement completion, the rank fallback, threshold bars, enum parsing and object
// copying, all on local data with no services needed.
TEST(LordScreens, AchievementsRanksAndBars) {
  const std::vector<nDataTables::cQuest_Achievement> steps = {
      {.AchievementQuestType = nDataTables::AchievementQuestType(7),
       .AchievementSequence = 1,
       .AchievementPurposeCount = 10},
      {.AchievementQuestType = nDataTables::AchievementQuestType(7),
       .AchievementSequence = 2,
       .AchievementPurposeCount = 20}};
  const std::vector<nDataTables::cAchievement_UI_Display> shown = {
      {nDataTables::AchievementUIType(1), nDataTables::AchievementQuestType(7)}};
  packet_client2continent::Achievement a;
  a.AchievementType = 7;
  // Step 1 was rewarded, so step 2 is the one judged: its purpose count is 20, and a count of
  // exactly 20 completes it. Once step 2 is rewarded no step follows, and the same count no longer
  // reports anything to collect.
  a.LastRewardAchievementIdx = 1;
  a.AchievementCount = 20;
  EXPECT_TRUE(G::CheckCompleteAchievementState(std::vector{a}, steps, shown));
  a.LastRewardAchievementIdx = 2;  // the last step was rewarded
  EXPECT_FALSE(G::CheckCompleteAchievementState(std::vector{a}, steps, shown));

  // With no rank rows, the default sprite and white label are used.
  const auto rank = G::GetRankDisplay({}, 0);
  EXPECT_EQ(rank.RankSpriteName, "rank_normal");
  EXPECT_EQ(rank.MyRankLabelColor, "FFFFFF");

  std::vector<int64_t> points = {300, 100, 200};
  // The points are sorted in place, so the caller's vector changes. Three steps of 50 give a width
  // of 150. The value 150 lies halfway between 100 and 200, so the fill ends halfway between the
  // icons at 50 and 100, and 75 / 150 is 0.5.
  auto bar = G::GetSliderBoxLayout(points, 150, 50, false);
  EXPECT_EQ(points, (std::vector<int64_t>{100, 200, 300}));
  EXPECT_EQ(bar.width, 150);
  EXPECT_EQ(bar.iconX, (std::vector<float>{50, 100, 150}));
  EXPECT_FLOAT_EQ(bar.value, 0.5f);
  // A first threshold of 0 sits at the bar's start and takes no step, so three points need only
  // two steps, a width of 100. The value 100 reaches the icon at 50, again half.
  points = {0, 100, 200};
  bar = G::GetSliderBoxLayout(points, 100, 50, false);
  EXPECT_EQ(bar.width, 100);
  EXPECT_EQ(bar.iconX, (std::vector<float>{0, 50, 100}));
  EXPECT_FLOAT_EQ(bar.value, 0.5f);
  // With no points the width is 0, and the fill must still come out as 0 rather than the result of
  // a division by zero.
  points.clear();  // no thresholds: an empty bar
  bar = G::GetSliderBoxLayout(points, 100, 50, false);
  EXPECT_EQ(bar.width, 0);
  EXPECT_TRUE(bar.iconX.empty());
  EXPECT_FLOAT_EQ(bar.value, 0);
  points = {100, 200};
  // 500 is past the last threshold, so the fill stops at a full bar.
  EXPECT_FLOAT_EQ(G::GetSliderBoxLayout(points, 500, 50, false).value, 1.0f);
  // The last argument mirrors the icons across the width of 100: 50 stays at 50, and 100 moves to
  // 0.
  EXPECT_EQ(G::GetSliderBoxLayout(points, 500, 50, true).iconX, (std::vector<float>{50, 0}));

  EXPECT_EQ(G::TryParseEnum<nDataTables::BuildingType>("BT_Farm"),
            nDataTables::BuildingType::BT_Farm);
  // Only names are parsed. Digits are refused like an unknown name, and both give the enum's 0
  // value.
  EXPECT_EQ(static_cast<int>(G::TryParseEnum<nDataTables::BuildingType>("7")), 0);
  EXPECT_EQ(static_cast<int>(G::TryParseEnum<nDataTables::BuildingType>("Castle")), 0);

  // A shallow copy into an existing object: handles stay shared with the source.
  struct Holder {
    int level = 0;
    std::string name;
    std::shared_ptr<int> shared;
  };
  const Holder source{3, "Keep", std::make_shared<int>(7)};
  Holder target{9, "Old", nullptr};
  G::CopyInnerValueable(source, target);
  EXPECT_EQ(target.level, 3);
  EXPECT_EQ(target.name, "Keep");
  // Comparing shared pointers compares addresses, so a deep copy holding another 7 would fail
  // here.
  EXPECT_EQ(target.shared, source.shared);
}

TEST(Accounts, SdkErrorsAndLinkAdvice) {
  test::ScopedCoreServices services;
  EXPECT_EQ(G::GetSDKErrString(platform::SdkErrorCode::ChargeConsumeError),
            "String_Explain_NetworkError:100048");
  EXPECT_EQ(G::GetSDKErrString(platform::SdkErrorCode::NotInitialized),
            "String_Explain_NetworkError:100035");
  // A code outside the known ones falls back to the general key 100034.
  EXPECT_EQ(G::GetSDKErrString(static_cast<platform::SdkErrorCode>(99)),
            "String_Explain_NetworkError:100034");

  // One row: a farm at level 5 brings up the advice. Level 6 matches no row, so the popup stays
  // shut. A null SDK counts as having no linked account.
  const std::vector<nDataTables::cGuestUserLinkCondition> rows = {
      {nDataTables::BuildingType::BT_Farm, 5}};
  EXPECT_TRUE(
      G::IsOpenableLinkingAdvicePopup(nullptr, rows, nDataTables::BuildingType::BT_Farm, 5));
  EXPECT_FALSE(
      G::IsOpenableLinkingAdvicePopup(nullptr, rows, nDataTables::BuildingType::BT_Farm, 6));
  platform::ScriptedPlatformSdk sdk;
  EXPECT_TRUE(G::IsOpenableLinkingAdvicePopup(&sdk, rows, nDataTables::BuildingType::BT_Farm, 5));
  // One linked account is enough to hold the advice back, even though the building and level still
  // match.
  sdk.SetLinkedAccounts({static_cast<platform::SdkLinkingType>(1)});
  EXPECT_EQ(G::GetSDKBinedCount(&sdk), 1);
  EXPECT_FALSE(G::IsOpenableLinkingAdvicePopup(&sdk, rows, nDataTables::BuildingType::BT_Farm, 5));
  // The bypass makes the rules treat the player as unlinked although the SDK still has an account,
  // so the advice opens again. The flag is static and has to be cleared below, or later tests
  // would run with it set.
  core::ApplicationData::bBypassSDK = true;
  EXPECT_FALSE(G::IsSDKLinking(&sdk));
  EXPECT_TRUE(G::IsOpenableLinkingAdvicePopup(&sdk, rows, nDataTables::BuildingType::BT_Farm, 5));
  core::ApplicationData::bBypassSDK = false;
}

}  // namespace
