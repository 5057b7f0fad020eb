// The local server's palace: histories paged newest first by 30 (the older page below a base id,
// the emperors by offset), the emperor's grants, his one message and the throne, each refused
// without changing anything when the lord may not.
#include <gtest/gtest.h>

#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/PalacePlay.h"
#include "support/ReplyError.h"

namespace {

using packet_client2continent::CommandID;

constexpr int64_t kPalaceNow = 1699185600LL * 1'000'000'000LL;

std::vector<int64_t> IdsOf(const base::Json& list) {
  std::vector<int64_t> ids;
  for (const auto& e : list) ids.push_back(e.value("ID", int64_t{0}));
  return ids;
}

class PalacePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(lords_.AddLord({"lord-a", "Aldwin"}), "");
    ASSERT_EQ(lords_.AddLord({"lord-b", "Brenna"}), "");
    ASSERT_EQ(play_.Load(base::Json::parse(R"({
      "treasures": [{"RoyalGiftType": 1, "ItemType": 10200, "AbleGiftCount": 1}],
      "battles": [{"FOType": 17, "PHBType": 5, "secondsAgo": 10},
                  {"FOType": 13, "PHBType": 6, "secondsAgo": 20},
                  {"FOType": 17, "PHBType": 1, "secondsAgo": 30, "repeat": 40}],
      "grants": [{"RoyalGiftType": 1, "LordNickname": "Cedric", "secondsAgo": 600}],
      "emperors": [{"Generation": 1, "LordNickname": "Garrick"},
                   {"Generation": 2, "LordUUID": "lord-a", "LordNickname": "Aldwin"}],
      "enthroneBy": ["lord-b"]})"),
                         base::Json{{"ShortPalaceSummaryInfo",
                                     {{"EmperorLordUUID", "lord-a"}, {"Generation", 2}}}},
                         kPalaceNow),
              "");
  }
  std::optional<base::Json> Ask(const std::string& lord, CommandID cmd, const char* request) {
    effects_ = {};
    return play_.Reply(lord, cmd, base::Json::parse(request), kPalaceNow, lords_, effects_);
  }

  devserver::ContinentLords lords_;
  devserver::PalacePlay play_;
  devserver::PalacePlay::Effects effects_;
};

TEST_F(PalacePlayTest, HistoriesComeNewestFirstAndPageBelowTheOldestHeld) {
  const auto recent =
      Ask("lord-a", CommandID::GetPalaceHistoryBattleRecentPage, R"({"FOType": 17})");
  const auto ids = IdsOf(recent->at("PalaceHistoryBattleInfoList"));
  ASSERT_EQ(ids.size(), 30u);
  EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));
  EXPECT_EQ(recent->at("PalaceHistoryBattleInfoList")[0].value("PHBType", 0), 5);
  // The ballista's entry is its own record's.
  const auto ballista =
      Ask("lord-a", CommandID::GetPalaceHistoryBattleRecentPage, R"({"FOType": 13})");
  EXPECT_EQ(ballista->at("PalaceHistoryBattleInfoList").size(), 1u);
  const std::string older = R"({"FOType": 17, "BaseID": )" + std::to_string(ids.back()) + "}";
  const auto next = Ask("lord-a", CommandID::GetPalaceHistoryBattleBackwardPage, older.c_str());
  const auto nextIds = IdsOf(next->at("PalaceHistoryBattleInfoList"));
  ASSERT_EQ(nextIds.size(), 11u);  // 41 in all: the short page ends the list
  EXPECT_LT(nextIds.front(), ids.back());
  const auto hall = Ask("lord-a", CommandID::GetPalaceHistoryEmperorPage, R"({"Offset": 1})");
  ASSERT_EQ(hall->at("PalaceHistoryEmperorInfoList").size(), 1u);
  EXPECT_EQ(hall->at("PalaceHistoryEmperorInfoList")[0].value("Generation", 0), 1);
}

TEST_F(PalacePlayTest, OnlyTheEmperorGrantsWhileGrantsAreLeft) {
  struct Case {
    const char* lord;
    const char* request;
    const char* error;
  };
  for (const Case& c :
       {Case{"lord-b", R"({"RoyalGiftType": 1, "LordUUID": "lord-a"})", "EC_ActionProhibited"},
        Case{"lord-a", R"({"RoyalGiftType": 1, "LordUUID": "lord-x"})", "EC_ObjectNotFound"},
        Case{"lord-a", R"({"RoyalGiftType": 2, "LordUUID": "lord-b"})", "EC_InvalidParam"},
        Case{"lord-a", R"({"RoyalGiftType": 1, "LordUUID": "lord-a"})", "EC_InvalidParam"}}) {
    EXPECT_EQ(test::ReplyError(Ask(c.lord, CommandID::UsePalaceTreasure, c.request)), c.error)
        << c.request;
    EXPECT_TRUE(effects_.itemsGranted.empty());
  }
  const char* grant = R"({"RoyalGiftType": 1, "LordUUID": "lord-b"})";
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::UsePalaceTreasure, grant)), "EC_None");
  ASSERT_EQ(effects_.itemsGranted.size(), 1u);
  EXPECT_EQ(effects_.itemsGranted[0], std::make_pair(std::string("lord-b"), uint16_t{10200}));
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::UsePalaceTreasure, grant)),
            "EC_ActionProhibited");
  // The new grant heads the gift's history, one id above Cedric's.
  const auto history =
      Ask("lord-a", CommandID::GetPalaceHistoryTreasureRecentPage, R"({"RoyalGiftType": 1})");
  const auto& list = history->at("PalaceHistoryTreasureInfoList");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].value("LordNickname", ""), "Brenna");
  EXPECT_EQ(list[0].value("ID", int64_t{0}), list[1].value("ID", int64_t{0}) + 1);
  base::Json detail = base::Json::object();
  play_.Overlay(CommandID::GetDetailPalaceSummaryInfo, detail);
  EXPECT_EQ(detail["PalaceTreasureInfoList"][0].value("AbleGiftCount", -1), 0);
}

TEST_F(PalacePlayTest, TheMessageIsSetOnceAndTheThroneOnlyByALordLetEnthrone) {
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::SetOneWord, R"({"OneWord": "ab"})")),
            "EC_InvalidParam");
  EXPECT_EQ(test::ReplyError(Ask("lord-b", CommandID::SetOneWord, R"({"OneWord": "Salt"})")),
            "EC_ActionProhibited");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::SetOneWord, R"({"OneWord": "Salt"})")),
            "EC_None");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::SetOneWord, R"({"OneWord": "Iron"})")),
            "EC_ActionProhibited");
  const auto hall = Ask("lord-a", CommandID::GetPalaceHistoryEmperorPage, R"({"Offset": 0})");
  EXPECT_EQ(hall->at("PalaceHistoryEmperorInfoList")[0].value("OneWord", ""), "Salt");

  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::ChangeEmperor, "{}")), "EC_ActionProhibited");
  EXPECT_FALSE(effects_.emperorChanged);
  EXPECT_EQ(test::ReplyError(Ask("lord-b", CommandID::ChangeEmperor, "{}")), "EC_None");
  EXPECT_TRUE(effects_.emperorChanged);
  base::Json summary = base::Json::object();
  play_.Overlay(CommandID::GetShortPalaceSummaryInfo, summary);
  const auto& s = summary["ShortPalaceSummaryInfo"];
  EXPECT_EQ(s.value("EmperorNickname", ""), "Brenna");
  EXPECT_EQ(s.value("Generation", 0), 3);
  EXPECT_EQ(s.value("OneWord", "x"), "");
  // Once taken, the throne is not taken again.
  EXPECT_EQ(test::ReplyError(Ask("lord-b", CommandID::ChangeEmperor, "{}")), "EC_ActionProhibited");
}

TEST_F(PalacePlayTest, SettingsChangeOnlyForTheEmperorAndOnlyAsOftenAsAllowed) {
  EXPECT_EQ(test::ReplyError(Ask("lord-b", CommandID::ChangeResourceRate, R"({"FOType": 2})")),
            "EC_ActionProhibited");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::ChangeResourceRate, R"({"FOType": 2})")),
            "EC_None");
  // The same UTC day: refused.
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::ChangeResourceRate, R"({"FOType": 3})")),
            "EC_ActionProhibited");
  EXPECT_EQ(test::ReplyError(
                Ask("lord-a", CommandID::ChangeContinentName, R"({"ContinentName": "Short"})")),
            "EC_InvalidParam");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::ChangeContinentName,
                                 R"({"ContinentName": "Northern Reach"})")),
            "EC_None");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::ChangeContinentName,
                                 R"({"ContinentName": "Southern Reach"})")),
            "EC_ActionProhibited");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::ChangeContinentPalaceType,
                                 R"({"ContinentPalaceType": 2})")),
            "EC_None");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::ChangeContinentPalaceType,
                                 R"({"ContinentPalaceType": 3})")),
            "EC_ActionProhibited");
  base::Json summary = base::Json::object();
  play_.Overlay(CommandID::GetShortPalaceSummaryInfo, summary);
  const auto& s = summary["ShortPalaceSummaryInfo"];
  EXPECT_EQ(s.value("ResourceFOType", 0), 2);
  EXPECT_EQ(s.value("ContinentName", ""), "Northern Reach");
  EXPECT_EQ(s.value("ContinentPalaceType", 0), 2);
  EXPECT_TRUE(s.value("UsedChangeContinentName", false));
}

TEST_F(PalacePlayTest, TheEmperorFillsAVacantPostOnceADayAndDismissesAHolder) {
  const char* appoint = R"({"PalacePostType": 3, "LordUUID": "lord-b"})";
  EXPECT_EQ(test::ReplyError(Ask("lord-b", CommandID::SetPalacePost, appoint)),
            "EC_ActionProhibited");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::SetPalacePost,
                                 R"({"PalacePostType": 3, "LordUUID": "lord-a"})")),
            "EC_InvalidParam");
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::SetPalacePost, appoint)), "EC_None");
  base::Json detail = base::Json::object();
  play_.Overlay(CommandID::GetDetailPalaceSummaryInfo, detail);
  ASSERT_EQ(detail["PalacePostInfoList"].size(), 1u);
  EXPECT_EQ(detail["PalacePostInfoList"][0]["LordProfile"].value("Nickname", ""), "Brenna");
  EXPECT_EQ(
      test::ReplyError(Ask("lord-a", CommandID::ClearPalacePostByType, R"({"PalacePostType": 3})")),
      "EC_None");
  // Vacant again, but changed today.
  EXPECT_EQ(test::ReplyError(Ask("lord-a", CommandID::SetPalacePost, appoint)),
            "EC_ActionProhibited");
  EXPECT_EQ(
      test::ReplyError(Ask("lord-a", CommandID::ClearPalacePostByType, R"({"PalacePostType": 3})")),
      "EC_ObjectNotFound");
}

}  // namespace
