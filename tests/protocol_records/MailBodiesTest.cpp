// Mail bodies: mail type to body record, null versus missing keys, bad bodies skipped with a
// log line, attachments, and the update mail's version rule.
#include <gtest/gtest.h>

#include <string>

#include "base/RecordJson.h"
#include "protocol/CoreRecords.h"
#include "protocol/MailBodies.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/QuestEventRecords.h"
#include "support/LogCapture.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::MailType;
using protocol::DecodeMailBody;

// Six mail types share one record. The body mixes what the reader has to accept: non-ASCII text, a
// null inside a list, an empty nested object, and an unknown key with nested content.
TEST(MailBodies, BattleTypesDecodeIntoTheBattleReport) {
  const std::string body =
      R"({"BattleWinnerRole":1,"BattleType":2,"BattlePos":[12,998],"AttackerLordNickname":"Aé",)"
      R"("Attackers":[{"LordNickname":"x"},null],"AttackerTotalBattleInfo":{},"ArcherTowerDmg":1.5,)"
      R"("ExtraKey":{"deep":[1,2]}})";
  for (MailType type :
       {MailType::MT_TownAttackWin, MailType::MT_TownAttackLose, MailType::MT_TownDefenseWin,
        MailType::MT_TownDefenseLose, MailType::MT_FieldBattle, MailType::MT_Annihilation}) {
    SCOPED_TRACE(base::EnumName(type));
    const protocol::MailBody decoded = DecodeMailBody(type, body);
    const auto report = decoded.As<pc::BattleReportMailBody>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->BattleWinnerRole, 1);
    EXPECT_EQ(report->BattleType, 2);
    EXPECT_EQ(*report->BattlePos, (std::vector<int32_t>{12, 998}));
    EXPECT_EQ(report->AttackerLordNickname, "Aé");
    // The null element still counts, so the list keeps its length and the positions of its
    // neighbours.
    ASSERT_EQ(report->Attackers->size(), 2u);
    EXPECT_EQ((*report->Attackers)[0].LordNickname, "x");
    EXPECT_FALSE((*report->Attackers)[1].LordNickname.has_value());  // null element: defaults
    EXPECT_FLOAT_EQ(report->ArcherTowerDmg, 1.5f);
    // Missing keys keep what the constructor made.
    EXPECT_TRUE(report->Defensers.has_value() && report->Defensers->empty());
    EXPECT_NE(report->MyBattleLordInfo, nullptr);
    // The body remembers its record type, and asking for another one gives null.
    EXPECT_EQ(decoded.As<pc::ScoutReportMailBody>(), nullptr);
  }
}

TEST(MailBodies, NullClearsAFieldWhereAMissingKeyKeepsIt) {
  // The decoded body is a temporary that dies with this statement, so the reads below rely on As
  // sharing ownership of the record. Code that uses these fields has to expect an absent list and
  // a null pointer.
  const auto nulls =
      DecodeMailBody(MailType::MT_FieldBattle, R"({"Attackers":null,"MyBattleLordInfo":null})")
          .As<pc::BattleReportMailBody>();
  ASSERT_NE(nulls, nullptr);
  EXPECT_FALSE(nulls->Attackers.has_value());
  EXPECT_EQ(nulls->MyBattleLordInfo, nullptr);
  EXPECT_TRUE(nulls->Defensers.has_value());
  EXPECT_NE(nulls->DefenserTotalBattleInfo, nullptr);
}

// Tells apart the two forms that do not read the text. kNone gives an empty body even for valid
// JSON; kStandIn gives a record even for "not json at all". The two cast numbers, 93 and 65535,
// lie outside the known types and fall under kNone.
TEST(MailBodies, MailTypesWithoutARecord) {
  struct Case {
    MailType type;
    const char* body;
    protocol::MailBodyForm form;
  };
  const Case cases[] = {
      {MailType::MT_None, R"({"Dummy":0})", protocol::MailBodyForm::kNone},
      {MailType::MT_Event, R"({"Subject":"x"})", protocol::MailBodyForm::kNone},
      {MailType::MT_StartAllianceTechnology, "{}", protocol::MailBodyForm::kNone},
      {MailType::MT_EndAllianceTechnology, "{}", protocol::MailBodyForm::kNone},
      {static_cast<MailType>(93), "{}", protocol::MailBodyForm::kNone},
      {static_cast<MailType>(65535), "{}", protocol::MailBodyForm::kNone},
      {MailType::MT_CouponRewardMail, "not json at all", protocol::MailBodyForm::kStandIn},
      {MailType::MT_OutsideLinkRewardMail, "null", protocol::MailBodyForm::kStandIn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(protocol::MailBodyKindOf(c.type).form, c.form);
    const protocol::MailBody body = DecodeMailBody(c.type, c.body);
    EXPECT_EQ(body.Empty(), c.form == protocol::MailBodyForm::kNone);
  }
  EXPECT_NE(DecodeMailBody(MailType::MT_CouponRewardMail, "x").As<pc::CouponRewardMailBody>(),
            nullptr);
  EXPECT_NE(
      DecodeMailBody(MailType::MT_OutsideLinkRewardMail, "").As<pc::OutsideLinkRewardMailBody>(),
      nullptr);
  // Every other type names a record, and no type names the first-attack raid reward.
  int records = 0;
  // Walks the values 0 to 92 by number, so a type that gains or loses its record changes the total
  // below.
  for (int v = 0; v <= 92; ++v) {
    const protocol::MailBodyKind kind = protocol::MailBodyKindOf(static_cast<MailType>(v));
    if (kind.form != protocol::MailBodyForm::kRecord) continue;
    ++records;
    EXPECT_NE(kind.desc, &pc::RaidMonsterFirstAttackRewardMailBody::kClientRecordDesc);
  }
  EXPECT_EQ(records, 93 - 4 - 2 - 1);
}

// The name and the number 2 must lead to the same member, and the strings after it show that
// reading goes on correctly in both cases.
TEST(MailBodies, TheLiberationRecordReadsItsGreatManByNameOrNumber) {
  for (const char* text :
       {R"({"greatManType":"GMT_Greatman02","nickname":"Aldwin","allianceInit":"DAWN"})",
        R"({"greatManType":2,"nickname":"Aldwin","allianceInit":"DAWN"})"}) {
    pc::GreatmanLiverationToEmperorMailBody body;
    ASSERT_TRUE(base::FromJsonText(text, body).ok) << text;
    EXPECT_EQ(body.greatManType, nDataTables::GreatManType::GMT_Greatman02);
    EXPECT_EQ(body.nickname, "Aldwin");
    EXPECT_EQ(body.allianceInit, "DAWN");
  }
}

// What null means depends on the mail type: a scout mail has no body then, while a town-moved mail
// gets a fresh record.
TEST(MailBodies, NullBodies) {
  EXPECT_TRUE(DecodeMailBody(MailType::MT_Scout, "null").Empty());
  EXPECT_NE(
      DecodeMailBody(MailType::MT_TownMovedBySystem, "null").As<pc::TownMovedBySystemMailBody>(),
      nullptr);
  // A broken town-moved body is no body; a forced-recall mail always gets one.
  test::LogCapture logs;
  EXPECT_TRUE(DecodeMailBody(MailType::MT_TownMovedBySystem, "{").Empty());
  // The third text is valid JSON with a string where a number belongs. In all three cases the
  // record keeps its initial FieldObjType of 0.
  for (const char* text : {"null", "{", R"({"FieldObjType":"x"})"}) {
    const auto body = DecodeMailBody(MailType::MT_AllianceBuildingForcedReturn, text)
                          .As<pc::AllianceMemberForceRecallMarchMailBody>();
    ASSERT_NE(body, nullptr) << text;
    EXPECT_EQ(body->FieldObjType, 0);
  }
}

TEST(MailBodies, TextAndSharedRecordBodies) {
  // A text mail has no record: the decoded JSON string is put in text, with its bracket tags left
  // as they are.
  EXPECT_EQ(DecodeMailBody(MailType::MT_GMSendMaill, R"("Hello [b]all[/b]")").text,
            "Hello [b]all[/b]");
  // An empty object is enough here, because fields without a key keep their initial values.
  const auto reward = DecodeMailBody(MailType::MT_AccumulateEventMail, "{}")
                          .As<pc::SeasonalEventAccumulateReward>();
  EXPECT_NE(reward, nullptr);
  const auto multi = DecodeMailBody(MailType::MT_GMSendMail_MultiLanguage,
                                    R"({"ContentList":[{"SystemLanguageType":2}]})")
                         .As<pc::GMSendMailMultiLanguageBody>();
  ASSERT_NE(multi, nullptr);
  ASSERT_EQ(multi->ContentList->size(), 1u);
}

TEST(MailBodies, MalformedBodiesAreSkippedWithALogLine) {
  // Balanced brackets, so this is valid JSON and not a text cut short.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  // The same idea with objects: 100 levels, each opened by a MyBattleLordInfo key, with null at
  // the centre and all braces closed. The text is well formed, so its depth is what gets it
  // refused.
  const std::string deep_object = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += R"({"MyBattleLordInfo":)";
    return s + "null" + std::string(100, '}');
  }();
  struct Case {
    MailType type;
    std::string body;
  };
  const Case cases[] = {
      {MailType::MT_FieldBattle, "{\"BattleType\":"},         // cut short
      {MailType::MT_FieldBattle, R"({"BattleType":"two"})"},  // wrong type
      {MailType::MT_FieldBattle, R"({"BattleType":70000})"},  // out of range for uint16
      {MailType::MT_FieldBattle, R"({"BattleType":1.5})"},    // a fraction for an integer
      {MailType::MT_FieldBattle, "[1,2]"},                    // not an object
      {MailType::MT_FieldBattle, deep},                       // nested too deep
      {MailType::MT_FieldBattle, deep_object},
      {MailType::MT_GMSendMaill, "{}"},                              // text mail without a string
      {MailType::MT_System, std::string("{\"Subject\":\"\xff\"}")},  // invalid UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 40));
    // The skip count is shared by the whole process, and after ten skips not every body gets its
    // own line. Without the reset, skips from earlier cases or tests could swallow the line
    // expected here.
    protocol::ResetMailBodySkipCount();
    // A new capture for each case, so a line left by an earlier one cannot satisfy the check.
    test::LogCapture logs;
    EXPECT_TRUE(DecodeMailBody(c.type, c.body).Empty());
    EXPECT_TRUE(logs.Contains("mail body of " + base::EnumName(c.type) + " skipped")) << logs.All();
  }
}

TEST(MailBodies, AttachItems) {
  const auto items = protocol::DecodeAttachItems(
      R"([{"ItemType":6230,"ItemCount":3},{"ItemType":1,"ItemCount":9000000000}])");
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[0].ItemType, 6230);
  // The value needs more than 32 bits, so a narrower count would show up here.
  EXPECT_EQ((*items)[1].ItemCount, 9000000000);
  EXPECT_FALSE(protocol::DecodeAttachItems("null").has_value());
  // Created after the null case, so the expected two warnings belong to the two broken texts
  // below.
  test::LogCapture logs;
  // A negative number is out of range for ItemType, and one bad item discards the whole list.
  EXPECT_FALSE(protocol::DecodeAttachItems(R"([{"ItemType":-1}])").has_value());
  EXPECT_FALSE(protocol::DecodeAttachItems("[").has_value());
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2);
}

TEST(MailBodies, AFloodOfBrokenBodiesLogsACountNotEachOne) {
  protocol::ResetMailBodySkipCount();
  test::LogCapture logs;
  // The loop ends exactly on a power of ten, so the last body skipped also writes the last summary
  // line. Ten single lines and four summaries make 14.
  for (int i = 0; i < 100000; ++i)
    EXPECT_TRUE(DecodeMailBody(MailType::MT_FieldBattle, "{\"BattleType\":").Empty());
  // Ten in full, then one line at 100, 1,000, 10,000 and 100,000.
  EXPECT_EQ(logs.Lines().size(), 14u);
  EXPECT_TRUE(logs.Contains("100000 mail bodies skipped so far"));
}

}  // namespace
