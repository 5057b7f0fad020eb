/*
 * Checks the command and notification tables, the preparation of records at start-up, the protocol
 * version tag, and the wire, log and JSON forms of login records. The table tests go from number
 * to row and from row to record descriptors, whose names are built from the row's own name. The
 * login tests compare output with hand-written MessagePack or JSON and read hand-written input
 * back, so writer and reader are not judged only against each other. The tests share no fixture,
 * but the preparation count lives in static functions and persists between calls.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "base/RecordJson.h"
#include "net/wire/Hex.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/AOTUtil.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/Dispatch.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"

namespace {

using namespace packet_client2continent;
using net::QuillSerializer;

// Number 1 exists in both spaces, as Login and as UpdateChangedFlags, so a lookup in the wrong
// table would be noticed.
TEST(Dispatch, NumbersNameTheirMembersInTheirOwnSpace) {
  ASSERT_TRUE(protocol::FindCommand(1));
  EXPECT_EQ(protocol::FindCommand(1)->id, CommandID::Login);
  ASSERT_TRUE(protocol::FindNotification(1));
  EXPECT_EQ(protocol::FindNotification(1)->id, NotiID::UpdateChangedFlags);
  ASSERT_TRUE(protocol::FindCommand(497));
  EXPECT_STREQ(protocol::FindCommand(497)->name, "GetLimitCashPackageList");
  // The next test builds the record name NotiPahseQuestComplete_data from this spelling, so the
  // row, the record and this line have to change together.
  EXPECT_STREQ(protocol::FindNotification(37)->name, "PahseQuestComplete");
  // Covers gaps inside the range (26 and 319 to 321), the number right after 497, and values far
  // outside up to the uint16_t maximum. Each must give null and not read past the table.
  for (uint16_t none : {26, 319, 320, 321, 498, 600, 1023, 1024, 65535}) {
    EXPECT_FALSE(protocol::FindCommand(none)) << none;
  }
  EXPECT_FALSE(protocol::FindNotification(51));
}

TEST(Dispatch, EveryRowHoldsTheRecordsNamedAfterItsMember) {
  EXPECT_EQ(protocol::CommandRows().size(), 494u);
  EXPECT_EQ(protocol::NotiRows().size(), 51u);
  for (const protocol::CommandRow& row : protocol::CommandRows()) {
    // Compares addresses: the lookup must return the table's own row, not an equal one found under
    // another number.
    EXPECT_EQ(protocol::FindCommand(static_cast<uint16_t>(row.id)), &row);
    EXPECT_EQ(std::string(row.request->name), "Req" + std::string(row.name) + "_data");
    EXPECT_EQ(std::string(row.reply->name), "Rsp" + std::string(row.name) + "_data");
    const base::FieldDesc* error = row.reply->FindField("Error");
    ASSERT_TRUE(error) << row.name;
    EXPECT_EQ(error->type->kind, base::FieldKind::kEnum) << row.name;
    // Error is looked up by field name and carried as the member's name, which lets one piece of
    // code read it from the reply of any command.
    EXPECT_TRUE(error->EnumByName()) << row.name;
  }
  for (const protocol::NotiRow& row : protocol::NotiRows()) {
    EXPECT_EQ(std::string(row.record->name), "Noti" + std::string(row.name) + "_data");
  }
}

// A command sent with another record's body goes only where that body is known to fit.
TEST(Dispatch, ASharedBodyIsTheRequestOnlyOfTheCommandsThatUseIt) {
  const auto reset = static_cast<uint16_t>(CommandID::ResetSummonsPointCooldownWithGoldCoin);
  const auto* shared = &ReqResetContributeCooldownWithGoldCoin_data::kClientRecordDesc;
  EXPECT_TRUE(protocol::IsRequestOf(
      reset, &ReqResetSummonsPointCooldownWithGoldCoin_data::kClientRecordDesc));
  EXPECT_TRUE(protocol::IsRequestOf(reset, shared));
  // The permission belongs to the pair of command and body: another record is refused for this
  // command, and the next line refuses the shared body for another command.
  EXPECT_FALSE(protocol::IsRequestOf(reset, &ReqGetLordBouquetGiftInfo_data::kClientRecordDesc));
  EXPECT_FALSE(protocol::IsRequestOf(static_cast<uint16_t>(CommandID::GetBouquetGiftInfo), shared));
}

TEST(Dispatch, StartUpPreparationChecksEveryReachableRecordOnce) {
  protocol::AOTUtil::PrepareAll();
  const std::size_t count = protocol::AOTUtil::PreparedCount();
  // Checked before the count, since a failed preparation would explain a wrong one. The expected
  // total is 51 + 990 + 78 + 245 = 1364.
  EXPECT_EQ(protocol::AOTUtil::LastError(), "");
  // 51 notifications, 495 request and reply pairs (one without a command), 78 mail bodies and
  // 245 shared records, each once; nothing else (no login-server or client-side record).
  EXPECT_EQ(count, 51u + 495 * 2 + 78 + 245);
  // Preparing again must add nothing, so a second call at start-up does no harm to the count.
  protocol::AOTUtil::PrepareAll();
  EXPECT_EQ(protocol::AOTUtil::PreparedCount(), count);
}

TEST(ProtocolInfo, OneSixtyFourDigitTagForBothServers) {
  const std::string tag = ProtocolInfo::Version;
  EXPECT_EQ(tag.size(), 64u);
  // isxdigit also takes A to F, so isupper rules those out. The cast matters because a negative
  // char is not a valid argument; isupper runs only once c is known to be a hex digit and needs
  // none.
  for (char c : tag) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c));
  EXPECT_EQ(std::string(packet_client2login::ProtocolInfo::Version), tag);
}

TEST(LoginCommands, WireForms) {
  // A parameterless request is the one-entry map {Dummy: 0}.
  EXPECT_EQ(test::Hex(QuillSerializer::SerializePacketBody(ReqServerTick_data{})),
            "81 " + test::HexStr("Dummy") + " 00");

  // Empty strings stay empty strings; unset ones travel as nil.
  ReqLogin_data login;
  login.DataVer = "";
  login.ProtocolVer = ProtocolInfo::Version;
  const std::vector<uint8_t> body = QuillSerializer::SerializePacketBody(login);
  // Ten bytes cover the map header, the key (one length byte and seven letters) and the value:
  // 0x8e is a map of 14 entries, and a0 is a string of length zero.
  EXPECT_EQ(test::Hex(std::span(body).first(10)), "8e " + test::HexStr("DataVer") + " a0");
  ReqLogin_data back;
  ASSERT_TRUE(QuillSerializer::DeserializePacketBody(body, back));
  EXPECT_EQ(back.DataVer, std::optional<std::string>(""));
  EXPECT_FALSE(back.PushUserID.has_value());

  // Key order does not matter in a reply.
  const std::string errorLast = "83 " + test::HexStr("IsFinished") + " c3 " +
                                test::HexStr("CurrentStep") + " 05 " + test::HexStr("Error") + " " +
                                test::HexStr("EC_NoSpace");
  // Error comes here as the number 0x0a, where the other body spells the name. That both records
  // end up equal shows the reader takes either form, and that EC_NoSpace is 10.
  const std::string errorFirst = "83 " + test::HexStr("Error") + " 0a " +
                                 test::HexStr("IsFinished") + " c3 " + test::HexStr("CurrentStep") +
                                 " 05";
  RspGetForcedTutorialStep_data a, b;
  ASSERT_TRUE(QuillSerializer::DeserializePacketBody(test::Bytes(errorLast), a));
  ASSERT_TRUE(QuillSerializer::DeserializePacketBody(test::Bytes(errorFirst), b));
  EXPECT_TRUE(base::RecordEquals(a, b));
  EXPECT_EQ(a.Error, nDataTables::ErrorCode::EC_NoSpace);

  // Nested records marked new are there from the start and travel as maps.
  RspServerTick_data tick;
  ASSERT_TRUE(tick.Wallet);
  ASSERT_TRUE(tick.Wallet->RcsWallet.has_value());
}

TEST(LoginRecords, SecretsNeverReachLogText) {
  const std::string sentinel = "SENTINEL-7f3a";
  ReqLogin_data login;
  login.WorldSessionkey = sentinel;
  login.UDID = sentinel;
  // The control value: finding it at the end proves that the log text holds fields at all, so the
  // missing sentinel is not owed to an empty text.
  login.Platform = "Android";
  packet_client2login::ReqLoginByExtAuthkey ext;
  ext.ExtAuthkey = sentinel;
  ext.Token = sentinel;
  packet_client2login::RspLoginByExtAuthkey rsp;
  rsp.WorldSessionkey = sentinel;
  packet_client2login::ReqListContinent list;
  list.WorldSessionkey = sentinel;
  for (const std::string& text : {base::ToLogText(login), base::ToLogText(ext),
                                  base::ToLogText(rsp), base::ToLogText(list)}) {
    EXPECT_EQ(text.find(sentinel), std::string::npos) << text;
  }
  EXPECT_NE(base::ToLogText(login).find("Android"), std::string::npos);
}

TEST(LoginRecords, JsonReadsByNameAndKeepsConstructorValues) {
  using namespace packet_client2login;
  RspLoginByExtAuthkey login;
  // The enum is given by name, and the unknown key must be skipped together with its nested array.
  ASSERT_TRUE(base::FromJsonText(
      R"({"ErrCode":"CL2LG_EC_InvaildContinent","StartTime":5,"Unknown":[1,2]})", login));
  EXPECT_EQ(login.ErrCode, Client2LoginErrorCode::CL2LG_EC_InvaildContinent);
  EXPECT_EQ(static_cast<int>(login.ErrCode), 2);
  EXPECT_EQ(login.StartTime, 5);
  ASSERT_TRUE(login.ContinentConn);  // missing key: the fresh record stays
  EXPECT_FALSE(login.ContinentConn->ConnectionString.has_value());

  RspListContinent page;
  // Here the enum is a plain number, and the missing List keeps the engaged, empty list made by
  // the constructor.
  ASSERT_TRUE(base::FromJsonText(R"({"ErrCode":0})", page));
  ASSERT_TRUE(page.List.has_value());
  EXPECT_TRUE(page.List->empty());
  ASSERT_TRUE(base::FromJsonText(
      R"({"ErrCode":0,"List":[{"ConnectionString":"127.0.0.1:7001","ContinentNumber":1,
          "BanCountryList":["KR"]}]})",
      page));
  ASSERT_EQ(page.List->size(), 1u);
  EXPECT_EQ((*page.List)[0].ConnectionString, "127.0.0.1:7001");
  EXPECT_EQ((*page.List)[0].BanCountryList->at(0), "KR");

  // A request carries every key, null for the strings nobody set.
  ReqLoginByExtAuthkey req;
  // Set to an empty string so that the expected text shows both forms: "" for this field and null
  // for the untouched ones. The comparison is exact, so the key order counts too.
  req.Token = "";
  EXPECT_EQ(base::ToJsonText(req),
            R"({"ExtAuthkey":null,"Token":"","ProtocolVersion":null,"APKVersion":null,)"
            R"("CountryCode":null,"AppMarketType":0,"DemandContinentNum":0})");
  EXPECT_EQ(base::ToJsonText(ReqCheckWorldMaintenance{}), "{}");
}

}  // namespace
