// Chat lines by type: payloads and parameter lists read into the shown line, the line's format
// filled with other players' words escaped, links only where the client builds them; and the
// small chat questions (neighbour lines, emoticons, who may chat).
#include "rules/social/ChatRules.h"

#include <gtest/gtest.h>

#include "core/ChatLinks.h"
#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "rules/text/Notices.h"
#include "support/ConstValues.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/ChatingTable.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "tables/groups/FlowerGiftTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/MailTable.h"
#include "widgets/Markup.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::ChattingMessageType;
using CMT = nDataTables::ChattingMessageType;

pc::ChattingMessage Said(CMT type, const std::string& msg, const std::string& nick = "Brenna") {
  pc::ChattingMessage m;
  m.ID = 9;
  m.ChatMessageType = static_cast<uint16_t>(type);
  m.Msg = msg;
  m.Nickname = nick;
  m.LordID = "lord-9";
  return m;
}

// Sends one line through the list conversion. at(0) throws if the conversion drops the line, so a
// swallowed message fails the test instead of being read past the end.
core::ClaMessage Shown(CMT type, const std::string& msg) {
  return G::ConvertChattingMessageToClaMessage(std::vector<pc::ChattingMessage>{Said(type, msg)})
      .at(0);
}

class ChatRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto chat = std::make_shared<nDataTables::cChatingTable>();
    // The first pair spells out the type and the others take it over. The number is the key under
    // String_Name_ChattingFormat filled in further down. CMT_AllianceChangeLeader has to stay out
    // of this list, because a later test uses it as the type without a format row.
    for (auto [type, key] : {std::pair{CMT::CMT_BattleReportSystemLink, 2},
                             {CMT::CMT_AllianceAdmissionMessage, 7},
                             {CMT::CMT_AlliancePollSystemStartMessage, 23},
                             {CMT::CMT_AlliancePollSystemEndMessage, 24},
                             {CMT::CMT_GreatmanSuccessLiberationMessage, 26},
                             {CMT::CMT_AllianceCallofTheMultiMarchJoin, 19},
                             {CMT::CMT_ManyGiftNoti, 54},
                             {CMT::CMT_GreatmanAmnesty, 32}}) {
      nDataTables::cSystemChatingFormat row;
      row.ChattingMessageType = type;
      row.StringIDX = key;
      chat->SystemChatingFormat.push_back(row);
    }
    nDataTables::cJoinMultiMarchChatting_Mapping rally;
    rally.FieldObjType = nDataTables::FieldObjType::FO_Town;
    rally.ChattingMessageType = CMT::CMT_AllianceCallofTheMultiMarchJoin;
    chat->JoinMultiMarchChatting_Mapping.push_back(rally);
    datatables::Install(chat);
    auto mail = std::make_shared<nDataTables::cMailTable>();
    for (CMT type : {CMT::CMT_BattleReportSystemLink, CMT::CMT_AllianceCallofTheMultiMarchJoin}) {
      nDataTables::cMail_ChattingMessageTypeDisplayMapping row;
      row.ChattingMessageType = type;
      row.SharePossibility = 1;
      mail->Mail_ChattingMessageTypeDisplayMapping.push_back(row);
    }
    datatables::Install(mail);
    auto gifts = std::make_shared<nDataTables::cFlowerGiftTable>();
    for (auto [grade, need] : {std::pair{1, 100}, {2, 200}}) {
      nDataTables::cGift_ManyGiftFunction row;
      row.Grade = grade;
      row.NeedItemCount = need;
      gifts->Gift_ManyGiftFunction.push_back(row);
    }
    datatables::Install(gifts);
    auto emoticons = std::make_shared<nDataTables::cEmoticonManagerTable>();
    nDataTables::cEmoticon_Attribute sticker;
    sticker.EmoticonGroupType = nDataTables::EmoticonGroupType::EGT_Stickercon;
    sticker.ReseverdWord = "(wave)";
    emoticons->Emoticon_Attribute.push_back(sticker);
    datatables::Install(emoticons);
    auto& texts = services.localization.texts;
    texts[{"String_Name_ChattingFormat", 7}] = "[FFCC00]{0}[-] joined ({1})";
    // The parentheses belong to the format and not to the parameter, so an empty {0} would leave
    // "()" in the line if the rules did not remove it.
    texts[{"String_Name_ChattingFormat", 2}] = "({0}){1}: {2}";
    texts[{"String_Name_ChattingFormat", 19}] = "Rally at {0} on {1}";
    texts[{"String_Name_ChattingFormat", 23}] = "Poll: {0}";
    texts[{"String_Name_ChattingFormat", 24}] = "Poll over: {0} ({1})";
    texts[{"String_Name_ChattingFormat", 26}] = "{0} freed {2} from {1}";
    texts[{"String_Name_ChattingFormat", 54}] = "{0} gifts";
    texts[{"String_Name_ChattingFormat", 32}] = "{0}/{1}/{2}";
    // Feeds the voteMessage of a poll's end link; the shown line takes the bare count instead.
    texts[{"String_UI_Alliance", 10102}] = "{0} votes";
    texts[{"String_UI_Field", 31}] = "X:{0} Y:{1}";
  }
  // The table store is one instance shared by the tests, so the tables installed in SetUp have to
  // be dropped here. The members below are still alive, as gtest runs TearDown before it destroys
  // the fixture.
  void TearDown() override { store().Reset(); }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }

  test::ScopedGameDataReset gameData;
  test::ScopedCoreServices services;
};

TEST_F(ChatRulesTest, OtherPlayersMarkupStaysTextWhileTheClientsOwnColoursStay) {
  // A nickname with a link and a colour tag, in a system line's parameter list.
  const auto line = Shown(CMT::CMT_AllianceAdmissionMessage, "[url=evil]Mal[/url],[FF0000]Red");
  // Parameters have to be escaped one by one before they go into the format. Escaping the finished
  // line would also turn the format's own colour into text, which the checks below would show.
  EXPECT_EQ(widgets::FindUrls(line.Msg), std::vector<std::string>{});
  EXPECT_EQ(widgets::StripMarkup(line.Msg), "[url=evil]Mal[/url] joined ([FF0000]Red)");
  EXPECT_EQ(line.Msg.rfind("[FFCC00]", 0), 0u);  // the format's own colour is mark-up

  // A typed line is never formatted: its mark-up is text, a coordinate in it a link.
  const auto user = Shown(CMT::CMT_UserMessage, "[b]hi[/b] at 5:7");
  // The client finds 5:7 in the typed text and wraps it in a link of its own, while the typed
  // brackets are escaped. Stripping the mark-up gives back exactly what was typed.
  EXPECT_EQ(widgets::FindUrls(user.Msg), std::vector<std::string>{"CMT_TileCoordinateLink,5:7"});
  EXPECT_EQ(widgets::StripMarkup(user.Msg), "[b]hi[/b] at 5:7");
}

TEST_F(ChatRulesTest, PayloadsAndListsFillTheLineByType) {
  // A won battle report carries its mail and names the result.
  const auto report = Shown(CMT::CMT_BattleReportSystemLink,
                            R"({"uuid":"m-1","mailCategoryType":2,"oppponenLordAllianceInit":"",)"
                            R"("opponentLordNickname":"Garrick","battleResultType":1})");
  EXPECT_EQ(report.mailUUID, "m-1");
  EXPECT_EQ(report.mailCategoryType, 2);
  // An empty initial: "()" goes.
  EXPECT_EQ(widgets::StripMarkup(report.Msg), "Garrick: String_UI_Chatting:10001");
  EXPECT_EQ(widgets::FindUrls(report.Msg).size(), 1u);

  // A rally call without a cell points nowhere.
  const auto rally = Shown(CMT::CMT_AllianceCallofTheMultiMarchJoin, R"({"fieldObjType":5})");
  EXPECT_EQ(rally.coordinate, (std::vector<int32_t>{-1, -1}));

  // The end of a poll: the count after the last comma, the payload read without it.
  for (const char* count : {"7", "12"}) {
    // The message contains a comma itself, so a cut at the first one would break the JSON after
    // "Ride". Counts of one and two digits make sure that no fixed length is assumed for the tail.
    SCOPED_TRACE(count);
    const auto poll = Shown(CMT::CMT_AlliancePollSystemEndMessage,
                            std::string(R"({"voteType":4,"msg":"Ride, now?"},)") + count);
    ASSERT_NE(poll.alliancePollSystemEndMessageLink, nullptr);
    EXPECT_EQ(poll.alliancePollSystemEndMessageLink->voteMessage, std::string(count) + " votes");
    EXPECT_EQ(poll.Msg, std::string("Poll over: Ride, now? (") + count + ")");
    EXPECT_EQ(poll.alliancePollSystemEndMessageLink->voteType, nDataTables::VoteType::VT_Custom);
  }
  // The start of one names its kind too.
  const auto start = Shown(CMT::CMT_AlliancePollSystemStartMessage, R"({"voteType":1,"msg":"Go"})");
  ASSERT_NE(start.alliancePollSystemStartMessageLink, nullptr);
  EXPECT_EQ(start.alliancePollSystemStartMessageLink->voteType, nDataTables::VoteType::VT_Battle);
  EXPECT_EQ(start.Msg, "Poll: Go");

  // A liberation keeps its empty pieces: a lord without an alliance shows the bare nickname.
  EXPECT_EQ(Shown(CMT::CMT_GreatmanSuccessLiberationMessage, ",Garrick,2,DAWN,Aldwin").Msg,
            "(DAWN)Aldwin freed 2 from Garrick");
  EXPECT_EQ(Shown(CMT::CMT_GreatmanSuccessLiberationMessage, "IRON,Garrick,2,,Aldwin").Msg,
            "Aldwin freed 2 from (IRON)Garrick");

  // Many gifts: the grade of the last row the count reaches; below every row none.
  const auto gifts = Shown(CMT::CMT_ManyGiftNoti, "1500");
  EXPECT_EQ(gifts.type, 2);
  EXPECT_EQ(gifts.secondMsg, "1,500");
  EXPECT_EQ(gifts.Msg, "1,500 gifts");
  EXPECT_EQ(Shown(CMT::CMT_ManyGiftNoti, "150").type, 1);
  EXPECT_EQ(Shown(CMT::CMT_ManyGiftNoti, "50").type, 0);

  // An amnesty of two entries gets an empty second one; three stay as sent.
  EXPECT_EQ(Shown(CMT::CMT_GreatmanAmnesty, "Aldwin,3").Msg, "Aldwin//3");
  EXPECT_EQ(Shown(CMT::CMT_GreatmanAmnesty, "Aldwin,DAWN,3").Msg, "Aldwin/DAWN/3");
}

// A rally on the alliance monster names the monster's grade and great man by its level; any
// other target, or a monster without a level, names neither.
TEST_F(ChatRulesTest, OnlyAMonsterRallyWithALevelNamesTheGradeAndTheGreatMan) {
  // The names are reached over several rows: level 3 finds the monster, its grade leads to name
  // key 5, and its great man type leads to name key 6. The linked rows copy their keys from the
  // monster row, so they cannot drift apart.
  auto buildings = std::make_shared<nDataTables::cAllianceBuildingTable>();
  nDataTables::cAllianceMonster_Attribute monster;
  monster.AllianceMonsterLevel = 3;
  monster.AllianceMonsterGrade = static_cast<nDataTables::AllianceMonsterGrade>(2);
  monster.GreatManType = static_cast<nDataTables::GreatManType>(3);
  buildings->AllianceMonster_Attribute.push_back(monster);
  nDataTables::cAllianceMonster_GradeTab grade;
  grade.AllianceMonsterGrade = monster.AllianceMonsterGrade;
  grade.AllianceMonsterGradeNameStringKey = 5;
  buildings->AllianceMonster_GradeTab.push_back(grade);
  datatables::Install(buildings);
  auto greatmen = std::make_shared<nDataTables::cGreatmanTable>();
  nDataTables::cGreatman_Attribute hero;
  hero.GreatManType = monster.GreatManType;
  hero.GreatmanNameString = 6;
  greatmen->Greatman_Attribute.push_back(hero);
  datatables::Install(greatmen);
  auto& texts = services.localization.texts;
  // Replaces the rally text from SetUp with the places under test: grade, great man and level. A
  // payload without lv shows its level as -1.
  texts[{"String_Name_ChattingFormat", 19}] = "{3}|{4}|{5}";
  texts[{"String_Name_AllianceMonsterGrade", 5}] = "Elite";
  texts[{"String_Name_Greatman", 6}] = "Warden";
  const std::string named = "Elite|Warden|3";
  const struct {
    const char* payload;
    std::string shown;
  } cases[] = {{R"({"fieldObjType":38,"lv":3})", named},
               {R"({"fieldObjType":38})", "||-1"},
               {R"({"fieldObjType":5,"lv":3})", "||3"}};
  for (const auto& c : cases)
    EXPECT_EQ(widgets::StripMarkup(Shown(CMT::CMT_AllianceCallofTheMultiMarchJoin, c.payload).Msg),
              c.shown)
        << c.payload;
}

TEST_F(ChatRulesTest, ALineThatDoesNotReadStaysAsReceivedButInert) {
  // The payload does not parse, so no format is applied, but the escaping still is: the type
  // survives, the text reads as it came, and the url tag makes no link.
  const auto bad = Shown(CMT::CMT_BattleReportSystemLink, "[url=x]not json");
  EXPECT_EQ(bad.ChatMessageType, static_cast<uint16_t>(CMT::CMT_BattleReportSystemLink));
  EXPECT_EQ(widgets::StripMarkup(bad.Msg), "[url=x]not json");
  EXPECT_TRUE(widgets::FindUrls(bad.Msg).empty());
  // A gift count that is no number, and a type without its format row.
  EXPECT_EQ(Shown(CMT::CMT_ManyGiftNoti, "many").Msg, "many");
  EXPECT_EQ(Shown(CMT::CMT_AllianceChangeLeader, "Brenna").Msg, "Brenna");
}

TEST_F(ChatRulesTest, NeighbourLinesEmoticonsAndColours) {
  auto& room = core::GameData::ChattingInfo->Chats[nDataTables::ChattingType::CTT_Continent];
  for (int64_t id : {5, 6, 7}) {
    core::ClaMessage m;
    m.ID = id;
    room.push_back(m);
  }
  const auto ct = nDataTables::ChattingType::CTT_Continent;
  // The lookup finds the line with the given ID and steps from there. Past either end there is
  // nothing, and since ID 8 is not in the room even a step of 0 finds nothing.
  EXPECT_FALSE(G::GetNextClaMessage(ct, 7, +1));
  EXPECT_FALSE(G::GetNextClaMessage(ct, 5, -1));
  EXPECT_FALSE(G::GetNextClaMessage(ct, 8, 0));
  ASSERT_TRUE(G::GetNextClaMessage(ct, 6, -1));
  EXPECT_EQ(G::GetNextClaMessage(ct, 6, -1)->ID, 5);

  const auto alone = G::GetEmoticonShortInfo("(wave)");
  EXPECT_EQ(alone.count, 1);
  EXPECT_TRUE(alone.existSticker);
  EXPECT_FALSE(alone.combineWithSticker);
  // The letter between the stickers is what makes the line a mixed one. Both stickers are still
  // counted, although they do not touch.
  const auto mixed = G::GetEmoticonShortInfo("(wave)a(wave)");
  EXPECT_EQ(mixed.count, 2);
  EXPECT_TRUE(mixed.combineWithSticker);

  EXPECT_EQ(G::GetTextWithColor(CMT::CMT_Horn, "x"), "[FFFFFFFF]x[-]");
  // The split is at the last comma, so earlier commas stay in the first part. Without a comma the
  // first part is empty and the second holds the whole text.
  EXPECT_EQ(G::GetShareContentListAllinaceVoteMsg("a,b,c"), (std::vector<std::string>{"a,b", "c"}));
  EXPECT_EQ(G::GetShareContentListAllinaceVoteMsg("abc"), (std::vector<std::string>{"", "abc"}));
  EXPECT_TRUE(G::CheckCanChatting(nDataTables::ChattingType::CTT_Alliance));
}

// Records what the player is told through notify popups, so a test can count them; OK popups are
// ignored.
class ToastSink : public rules::NoticeSink {
 public:
  std::vector<std::string> toasts;
  void OpenOKPopup(const std::string&) override {}
  void OpenNotifyPopup(const std::string& text) override { toasts.push_back(text); }
};

TEST_F(ChatRulesTest, ContinentChatWaitsForTheCastleLevelAllianceChatNever) {
  // The limit comes from the constants. With 5, a castle at 4 is one level short, and a castle at
  // 5 meets it exactly.
  test::InstallConstInt(nDataTables::ConstValueType::CVT_ContinentChattingUseTownLv, 5);
  ToastSink sink;
  // Set returns the sink installed before. ToastSink lives on this stack frame, so the old one has
  // to be put back before the test returns. The checks in between are EXPECT, since a failed
  // ASSERT would return early and skip that.
  auto* previous = core::services::Set<rules::NoticeSink>(&sink);
  pc::BuildingObj castle;
  castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  castle.Level = 4;
  auto& buildings = core::GameData::MyTownInfo->MyBuildingInfo_data;
  if (!buildings) buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  buildings->Buildings.emplace(1, castle);
  EXPECT_FALSE(G::CheckCanChatting(nDataTables::ChattingType::CTT_Continent));
  // The refusal itself raises the notice, exactly once, so a caller does not have to add one.
  EXPECT_EQ(sink.toasts.size(), 1u);
  EXPECT_TRUE(G::CheckCanChatting(nDataTables::ChattingType::CTT_Alliance));
  (*buildings->Buildings)[0].Level = 5;
  EXPECT_TRUE(G::CheckCanChatting(nDataTables::ChattingType::CTT_Continent));
  EXPECT_EQ(sink.toasts.size(), 1u);  // the allowed ones tell nothing
  core::services::Set<rules::NoticeSink>(previous);
}

}  // namespace
