// The state store's start values, reset and restart.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "protocol/LoginCommands.h"
#include "support/GameDataReset.h"

namespace {

using core::GameData;

TEST(GameDataTest, StartValuesAndRestartKeepsTheReplies) {
  test::ScopedGameDataReset reset;
  EXPECT_EQ(GameData::curFocusChattingType, nDataTables::ChattingType::CTT_Continent);
  EXPECT_EQ(GameData::StartTutoIdx, nDataTables::ForcedTutorialGroupType::FTGT_ViewTown);
  ASSERT_NE(GameData::rspLogin_data, nullptr);  // new
  EXPECT_EQ(GameData::reqLogin_data, nullptr);  // null
  EXPECT_FALSE(GameData::bLoginState);

  GameData::rspLogin_data->LordID = "lord-1";
  GameData::bLoginState = true;
  GameData::isLoginStateComplete = true;
  const auto kept = GameData::rspLogin_data;
  GameData::OnRestart();
  EXPECT_FALSE(GameData::bLoginState);
  EXPECT_FALSE(GameData::isLoginStateComplete);
  EXPECT_EQ(GameData::rspLogin_data, kept);

  GameData::Reset();
  EXPECT_NE(GameData::rspLogin_data, kept);
  EXPECT_FALSE(GameData::rspLogin_data->LordID.has_value());
  // A screen that kept the old reply still holds it whole.
  EXPECT_EQ(kept->LordID, "lord-1");
}

}  // namespace
