// The local server's nickname change: the client's nickname rule and the roster decide, the
// item or the gold price pays, and only an accepted name is kept.
#include <gtest/gtest.h>

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/NicknamePlay.h"

namespace {

using packet_client2continent::CommandID;

TEST(NicknamePlayTest, RefusesBadAndTakenNamesAndPaysForAGoodOne) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin"}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}), "");
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 5180, "ItemCount": 1}],
                                             "sold": [{"ItemType": 5180, "GoldCoinCost": 300}]})")),
            "");
  base::Json wallet = base::Json::parse(R"({"FreeGoldCoinWallet": [{"Type": 1, "Amount": 500}]})");
  auto play = [&](CommandID cmd, const std::string& name) {
    return devserver::PlayNicknameChange(cmd, {{"NewNickname", name}}, "lord-a", lords, &items,
                                         wallet)
        ->value("Error", std::string("EC_None"));
  };
  const struct {
    std::string name, error;
  } refused[] = {
      {"ab", "EC_InvalidParam"},      {"Lord1", "EC_InvalidParam"},
      {"Aldwin", "EC_InvalidParam"},  // the name held now
      {"Al dwin", "EC_InvalidParam"}, {"Brenna", "EC_ResourceAlreadyUsed"},
  };
  for (const auto& c : refused)
    EXPECT_EQ(play(CommandID::ChangeNicknameByGoldCoin, c.name), c.error) << c.name;
  EXPECT_EQ(wallet["FreeGoldCoinWallet"][0]["Amount"], 500);
  EXPECT_EQ(lords.FindLord("lord-a")->nickname, "Aldwin");

  EXPECT_EQ(play(CommandID::ChangeNicknameByGoldCoin, "lordly"), "EC_None");
  EXPECT_EQ(wallet["FreeGoldCoinWallet"][0]["Amount"], 200);
  EXPECT_EQ(lords.FindLord("lord-a")->nickname, "lordly");
  EXPECT_EQ(play(CommandID::ChangeNicknameByGoldCoin, "Cedric"), "EC_InsufficientWallet");

  EXPECT_EQ(play(CommandID::ChangeNicknameByItem, "Cedric"), "EC_None");
  EXPECT_EQ(items.Held(5180), 0);
  EXPECT_EQ(play(CommandID::ChangeNicknameByItem, "Dunstan"), "EC_InsufficientItem");
  EXPECT_EQ(lords.FindLord("lord-a")->nickname, "Cedric");
  // Another lord may not take the name now held.
  EXPECT_EQ(
      devserver::PlayNicknameChange(CommandID::ChangeNicknameByGoldCoin,
                                    {{"NewNickname", "Cedric"}}, "lord-b", lords, &items, wallet)
          ->value("Error", std::string()),
      "EC_ResourceAlreadyUsed");
}

}  // namespace
