// The chat screens on the shipped sheets and texts, against the real hub with a recording road
// to the network: the window's paging, sending and channel popup, the picker's sticker
// cool-down, the line actions menu, the link data a tap acts on, the share payloads and the
// line templates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "core/ApplicationData.h"
#include "core/ChatLinks.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "login/LordRelations.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodies.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/social/HubChat.h"
#include "rules/device/ProfileImage.h"
#include "rules/text/LocalText.h"
#include "social/ChatLine.h"
#include "social/ChatLinkClick.h"
#include "social/ChatLordPopup.h"
#include "social/ChatWindow.h"
#include "social/EmoticonPicker.h"
#include "social/ShareToChat.h"
#include "support/ConstValues.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"
#include "tables/StoreServices.h"
#include "tables/groups/ChatingTable.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/FlowerGiftTable.h"
#include "tables/groups/MailTable.h"
#include "text/QorLocal.h"
#include "ui/SmallLabels.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::ChattingMessageType;
using nDataTables::ChattingType;
using pc::CommandID;
using social::LinkAction;

// The sender's ID is built from the nickname, so two lines by "Brenna" come from one lord,
// "lord-Brenna", and a line by "Aldwin" would be the signed-in lord's own. The nickname must not
// be null, since it is appended to a std::string. Type 1 draws as a plain user message; callers
// pass 17, 34, 35 or 54 for the card-like lines and then set the extra fields themselves.
core::ClaMessage ChatLine(int64_t id, const char* nick, const char* text, uint16_t type = 1) {
  core::ClaMessage m;
  m.ID = id;
  m.SendLordID = std::string("lord-") + nick;
  m.SendLordNickname = nick;
  m.ChatMessageType = type;
  m.Msg = text;
  return m;
}

// Puts lord-Aldwin in the first of three continent rooms with a castle high enough to chat.
// Requests end up in svc_.net, where a test counts them by command, reads them by index and
// answers them with Reply; nothing answers by itself, so a state that depends on a reply must be
// given one. The game data is global, so SetUp replaces the parts the tests rely on instead of
// trusting what an earlier test left.
class ChatScreensTest : public ui::testing::UITest {
 protected:
  // The base set-up runs first, then the sheets, the hub services and the screen registration, all
  // before any popup is made. TearDown undoes these steps in the opposite order, so a step added
  // here needs its counterpart there.
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubCore::InstallServices();
    social::RegisterChatScreens();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    // This ID ties several tests together: it names the background picture's file, decides which
    // side of a battle the sharer fought on, and makes reports against "lord-Aldwin" count as
    // reports on oneself.
    core::GameData::rspLogin_data->LordID = "lord-Aldwin";
    // Bounds the channel popup: with 3 rooms a player may type 1 to 3.
    core::GameData::rspLogin_data->ContinentChatRoomCount = 3;
    core::GameData::ChattingInfo = std::make_shared<core::cChattingInfo>();
    // Rooms are counted from 0 while players type channels from 1, so room 0 is channel 1 on
    // screen. That is why "1" is refused as the player's own channel.
    core::GameData::ChattingInfo->RoomNumber = 0;
    core::GameData::curFocusChattingType = ChattingType::CTT_Continent;
    // The castle at 5 may chat on the continent (the sheet asks for 3).
    auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    castle.Level = 5;
    buildings->Buildings = std::vector{castle};
    // MyTownInfo itself is not created here but dereferenced, so it must already exist at this
    // point; the same holds where tests set its MyLordInfo_data.
    core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  }
  // The engine goes first, so that the popups and lines it holds are gone before the screen
  // registrations, hub services and sheets they draw on are taken away. Unregistering or dropping
  // the sheets earlier would leave live screens with nothing behind them.
  void TearDown() override {
    engine_.reset();
    social::UnregisterChatScreens();
    routine::HubCore::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // Hands out the live list by reference, so a test's push_back or clear changes the very data the
  // window reads. Lines added before Open are there when the window is built; for one added
  // afterwards the window has to be told, as the test of the other room does with
  // OnForwardChatListByRoom.
  static std::vector<core::ClaMessage>& Room(ChattingType type = ChattingType::CTT_Continent) {
    return core::GameData::ChattingInfo->Chats[type];
  }
  // IDs rise by one from firstID, oldest first: Fill(30) gives 100 to 129. The lines go to the
  // continent room, and a count of zero adds nothing.
  static void Fill(int count, int64_t firstID = 100) {
    auto& room = Room();
    for (int i = 0; i < count; ++i) room.push_back(ChatLine(firstID + i, "Brenna", "hello"));
  }
  // Two frames pass before the window is looked up, giving it time to build its lines and place
  // the list; positions read sooner might not be settled. The pointer belongs to the UI and must
  // be fetched again after the window has been closed.
  social::ChattingPopup* Open() {
    ui_->MakePopup(ui::PopupType::Chatting);
    Frames(2);
    return ui_->GetPopupObj<social::ChattingPopup>(ui::PopupType::Chatting);
  }
  // A failed tap is recorded with the driver's reason, but the test goes on. No frame is run here,
  // so a test that expects a popup or toast to come up calls Frames itself.
  void Press(const std::string& path) {
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap(path)) << path << ": " << screen.LastError();
  }
  // Goes through the box's typing path, which cuts at the length limit. Tests that need a text the
  // player could not type, or a quick prefill, call Set on the input instead.
  void Type(const std::string& path, const std::string& text) {
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Type(path, text)) << path << ": " << screen.LastError();
  }
  // A plain substring search over the dump of the whole screen. A loose text such as
  // "/AdditionFunction/" therefore finds the menu of whichever line has one, while the form
  // text="Copy" with its quotes matches a label holding exactly that word.
  bool Shows(const std::string& text) { return Dump().find(text) != std::string::npos; }

  // Members are destroyed in reverse order, so the services outlive the sheets and the store
  // services. The sheets sit in an optional so that TearDown can drop them at a chosen moment
  // rather than when the fixture itself dies.
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

// Starts at "UI Root/", as the screen driver and the dump expect. Lookups through root_->Find
// begin one level lower, at "ChattingPopup(Clone)".
constexpr const char* kWindow = "UI Root/ChattingPopup(Clone)";

TEST_F(ChatScreensTest, AShortRoomStartsAtTheTopAFullOneShowsItsNewestLineAtTheBottom) {
  Fill(3);
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->liChattingList.size(), 3u);
  // offsetTop marks where a list that does not fill the view begins, and serves as the yardstick
  // for both halves: three lines leave the table exactly there, thirty push it higher.
  const float top = w->offsetTop->LocalPosition().y;
  EXPECT_EQ(w->tableContinent->GetObject().LocalPosition().y, top);
  // The window is closed and given frames to go away before the room is refilled, so that the
  // second Open starts from a new layout and not from the scroll position of the short list.
  w->OnClickBackButton();
  Frames(2);

  Room().clear();
  Fill(30);
  w = Open();
  // Thirty lines carry the IDs 100 to 129. A page holds 20, so the newest twenty are kept, 110 to
  // 129, and the ten oldest stay in the room without an object of their own.
  ASSERT_EQ(w->liChattingList.size(), 20u) << "at most a page of line objects";
  EXPECT_EQ(w->liChattingList.back()->claMessage.ID, 129);
  EXPECT_EQ(w->liChattingList.front()->claMessage.ID, 110);
  EXPECT_GT(w->tableContinent->GetObject().LocalPosition().y, top);
}

TEST_F(ChatScreensTest, ReachingTheTopAsksForOneOlderPageAndNoSecondWhilePending) {
  Fill(20);
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  // Fill adds lines but does not maintain this pair of first and last ID, so it is set by hand to
  // match them. The request for older lines takes its base from the first value, hence the 100
  // checked below.
  core::GameData::ChattingInfo->chattingFirstAndLastID[ChattingType::CTT_Continent] = {100, 119};
  // The player drags the list down until its top is in view.
  auto pos = w->tableContinent->GetObject().LocalPosition();
  // Puts the table 150 units below its resting height, which brings the top of the list into view.
  pos.y = w->offsetTop->LocalPosition().y - 150;
  w->tableContinent->GetObject().SetLocalPosition(pos);
  // Five frames with the list held at its top and no reply given: if the pending request did not
  // hold back the next one, the count below would be higher than 1.
  Frames(5);
  ASSERT_EQ(svc_.net.Count(CommandID::BackwardChatListByRoom), 1u);
  // The recorder keeps requests in the order they were sent, so the last index is the newest one.
  // The same index is later used to answer it.
  const auto req = svc_.net.Request<pc::ReqBackwardChatListByRoom_data>(svc_.net.sent.size() - 1);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->BaseChatID, 100);
  EXPECT_EQ(req->ChatType, static_cast<uint16_t>(ChattingType::CTT_Continent));

  // The older page lands with the end of the history: the line before the first one is shown
  // and nothing more is asked for.
  auto rsp = std::make_shared<pc::RspBackwardChatListByRoom_data>();
  pc::ChattingMessage older;
  older.ID = 99;
  older.ChatMessageType = 1;
  older.Nickname = "Brenna";
  older.Msg = "earlier";
  rsp->Chats = std::vector{older};
  svc_.net.Reply(svc_.net.sent.size() - 1, rsp);
  // The list gets five more frames in which it could ask again. The total staying at 1 and
  // isUpdateScroll being off show that the answer ended the paging.
  Frames(5);
  EXPECT_FALSE(w->isUpdateScroll);
  EXPECT_EQ(svc_.net.Count(CommandID::BackwardChatListByRoom), 1u);
}

TEST_F(ChatScreensTest, ASentLineGoesOutAndEmptiesTheBoxARefusedOneStays) {
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->inputChat->DefaultText(), rules::LocalText("String_UI_Chatting", 40059));
  const std::string path = std::string(kWindow) + "/Input";
  // 210 characters is the longest line that is accepted, so this pins the allowed side of the
  // limit; 211 below pins the refused side.
  Type(path, std::string(210, 'a'));
  Press(std::string(kWindow) + "/Send");
  ASSERT_EQ(svc_.net.Count(CommandID::SendChat), 1u);
  const auto req = svc_.net.Request<pc::ReqSendChat_data>(svc_.net.sent.size() - 1);
  EXPECT_EQ(req->Chat, std::string(210, 'a'));
  EXPECT_EQ(req->ChatMessageType, static_cast<uint16_t>(ChattingMessageType::CMT_UserMessage));
  // The box is checked for being empty after the server's answer has come in and a frame has
  // passed, not right after the press.
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspSendChat_data>());
  Frames(1);
  EXPECT_EQ(w->inputChat->Value(), "");

  // 211 bytes reach the box only past its typing limit; the send check refuses them too.
  w->inputChat->Set(std::string(211, 'a'), false);
  Press(std::string(kWindow) + "/Send");
  // The count is a running total, so 1 here means that the second press sent nothing. The refused
  // text also stays in the box, so the player can shorten it.
  EXPECT_EQ(svc_.net.Count(CommandID::SendChat), 1u);
  EXPECT_EQ(w->inputChat->Value(), std::string(211, 'a'));
  // Typing cuts at the limit.
  w->inputChat->Set("", false);
  // Of the 215 letters typed, the first 210 are kept and the last five are dropped; the text is
  // cut, not refused as a whole.
  Type(path, std::string(215, 'b'));
  EXPECT_EQ(w->inputChat->Value(), std::string(210, 'b'));
}

TEST_F(ChatScreensTest, ANewLineInTheOtherRoomShowsItsMarkerAndLeavesTheListAlone) {
  Fill(3);
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->notiAlliance->ActiveSelf());
  // The line goes into the room's data first and the window is told second, the order in which a
  // listener can find the new line when it is called. As the window is on the continent, the
  // alliance line may light the marker but must not join the three lines shown.
  Room(ChattingType::CTT_Alliance).push_back(ChatLine(500, "Brenna", "in the alliance"));
  w->OnForwardChatListByRoom(ChattingType::CTT_Alliance);
  EXPECT_TRUE(w->notiAlliance->ActiveSelf());
  EXPECT_EQ(w->liChattingList.size(), 3u);
}

TEST_F(ChatScreensTest, TheChannelPopupTakesOnlyAnotherExistingChannel) {
  // The parser gets the typed text, the number of rooms (3) and the current room counted from 0.
  // "0" and "4" fall outside 1 to 3, "1" is the room the player is in, and "2x" shows that the
  // whole text has to be a number, not just its start. The result is still the number as typed, so
  // "3" gives 3 and not room index 2.
  struct Case {
    const char* typed;
    std::optional<int32_t> accepted;
  } cases[] = {{"0", std::nullopt},
               {"1", std::nullopt},
               {"4", std::nullopt},
               {"two", std::nullopt},
               {"", std::nullopt},
               {"2x", std::nullopt},
               {"3", 3},
               {"2", 2}};
  for (const Case& c : cases)
    EXPECT_EQ(social::ParseChannelInput(c.typed, 3, 0), c.accepted) << c.typed;

  // Through the popup: a refused number says so and sends nothing; 2 moves to room 1.
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  Press(std::string(kWindow) + "/Channel");
  Frames(1);
  Type("UI Root/MoveChannelPopup(Clone)/Input", "1");
  Press("UI Root/MoveChannelPopup(Clone)/MoveButton");
  Frames(2);
  EXPECT_TRUE(Shows("Enter a channel from 1 to 3 other than your own.")) << Dump();
  EXPECT_EQ(svc_.net.Count(CommandID::ChangeChatRoom), 0u);
  // The refusal stands in the OK popup, which is closed before the channel popup is asked for a
  // second time, now through the window's own method instead of its button.
  ui_->ClosePopup(ui::PopupType::OK);
  Frames(1);
  w->OnChannelList();
  Frames(1);
  Type("UI Root/MoveChannelPopup(Clone)/Input", "2");
  Press("UI Root/MoveChannelPopup(Clone)/MoveButton");
  ASSERT_EQ(svc_.net.Count(CommandID::ChangeChatRoom), 1u);
  // The typed channel 2 becomes room 1 on the wire, because the one is subtracted when sending and
  // not when parsing.
  EXPECT_EQ(svc_.net.Request<pc::ReqChangeChatRoom_data>(svc_.net.sent.size() - 1)->RoomNumber, 1);
}

// The background picture lives under the data folder; the screens' engine has none until given.
void UseDataFolder(const test::TempDir& dir) {
  // The configuration is copied, changed in one field and set again, so the engine's other
  // settings survive. Call this before building a path from PersistentDataPath or opening the
  // window, as both would otherwise use the previous folder. The TempDir has to stay alive as long
  // as the screens may read from it.
  auto& app = engine::Engine::Current()->GetApplication();
  engine::ApplicationConfig cfg = app.Config();
  cfg.persistentDataPath = dir.Path();
  app.Configure(cfg);
}

TEST_F(ChatScreensTest, ASavedPictureBecomesTheBackgroundAndADamagedOneDoesNot) {
  const test::TempDir dir;
  UseDataFolder(dir);
  // Worked out after UseDataFolder, so it points into the temporary folder. The picture lies in it
  // under the bare lord ID, without an extension.
  const std::filesystem::path folder =
      engine::Engine::Current()->GetApplication().PersistentDataPath() /
      core::GameData::ChattingInfo->BackgroundPicturePath;
  std::filesystem::create_directories(folder);
  // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
  // before the window is opened. It also truncates the file, which lets the second call replace
  // the good picture completely.
  const auto write = [&](const std::vector<uint8_t>& bytes) {
    std::ofstream(folder / "lord-Aldwin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  };
  rules::Image image;
  image.width = image.height = 2;
  // 2 x 2 pixels with four channels make 16 bytes; a buffer of another size would not fit the
  // width and height given to the encoder.
  image.rgba.assign(16, 200);
  write(rules::EncodePng(image));
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->txBackGround->GetObject().ActiveSelf());
  EXPECT_EQ(w->txBackGround->mainTexture, "ChattingBackGround/lord-Aldwin");
  EXPECT_FALSE(w->spNormalBG->GetObject().ActiveSelf());
  // The picture is looked at again when the window is opened anew, so the first window is closed
  // before the file is swapped.
  w->OnClickBackButton();
  Frames(2);

  // Twelve bytes of text under the same file name: the file exists, but it cannot be decoded. The
  // window has to fall back to the normal background instead of showing an empty texture.
  write({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  w = Open();
  EXPECT_FALSE(w->txBackGround->GetObject().ActiveSelf());
  EXPECT_TRUE(w->spNormalBG->GetObject().ActiveSelf());
  std::filesystem::remove_all(folder);
}

// The picture is kept under the lord's id once signed in, never past its capacity, and its
// removal takes the folder with it.
TEST_F(ChatScreensTest, TheBackgroundPictureIsKeptOnlyWhenSignedInAndWithinItsCapacity) {
  const test::TempDir dir;
  UseDataFolder(dir);
  auto* hub = routine::Hub<routine::HubChat>();
  ASSERT_NE(hub, nullptr);
  const std::filesystem::path folder =
      engine::Engine::Current()->GetApplication().PersistentDataPath() /
      core::GameData::ChattingInfo->BackgroundPicturePath;
  const std::filesystem::path file = folder / "lord-Aldwin";
  std::filesystem::remove_all(folder);
  // The login data is a global that later tests may look at, so its value is kept here and put
  // back at the end.
  const auto saved = core::GameData::worldLoginData;
  // Without login data the lord counts as not signed in, and saving does nothing, even though the
  // fixture has already supplied a lord ID in rspLogin_data.
  core::GameData::worldLoginData = nullptr;
  hub->SaveChattingBackGround({1, 2, 3});
  EXPECT_FALSE(std::filesystem::exists(file));

  // An empty record is enough to count as signed in; its fields are left unset and the picture is
  // still written. The size of 3 also shows that the bytes are stored as given, without being
  // checked for being an image.
  core::GameData::worldLoginData = std::make_shared<packet_client2login::ReqLoginByExtAuthkey>();
  hub->SaveChattingBackGround({1, 2, 3});
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 3u);
  // One byte more than the capacity. The file keeping its three bytes shows that an oversized
  // picture is turned away before the earlier one is touched, not cut down to fit.
  hub->SaveChattingBackGround(
      std::vector<uint8_t>(static_cast<size_t>(core::GameConst::MaxChattingBgCapacity) + 1, 7));
  EXPECT_EQ(std::filesystem::file_size(file), 3u);

  hub->RemoveChattingBackGround();
  EXPECT_FALSE(std::filesystem::exists(folder));
  core::GameData::worldLoginData = saved;
}

// Covers the two gates of a horn notice in turn: the lord's level when the mode is switched on,
// then the text when it is sent. Each refusal is told to the player and leaves the state as it
// was.
TEST_F(ChatScreensTest, HornModeBelowTheLordLevelStaysOffAndSaysWhy) {
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  Press(std::string(kWindow) + "/Horn");
  Frames(1);
  EXPECT_FALSE(w->isNoticeState);
  EXPECT_TRUE(Shows("Horn notices need lord level 10.")) << Dump();

  // At the level, a notice of blanks is refused like a line before any horn is offered.
  auto lord = std::make_shared<pc::RspMyLordInfo_data>();
  lord->LordInfo = std::make_shared<pc::MyLordObj>();
  // Exactly the level named in the message, so this also pins that 10 is enough and not one short.
  lord->LordInfo->Level = 10;
  core::GameData::MyTownInfo->MyLordInfo_data = lord;
  Press(std::string(kWindow) + "/Horn");
  Frames(1);
  // A hard stop, because with the mode still off the next press would go through the ordinary
  // line's check and could show the same message without testing the notice at all.
  ASSERT_TRUE(w->isNoticeState);
  // Three blanks are not an empty string, so a check for length alone would let them pass.
  // cashingText must stay empty, as the refusal comes before the text is set aside for a horn.
  w->inputChat->Set("   ", false);
  Press(std::string(kWindow) + "/Send");
  Frames(1);
  EXPECT_TRUE(w->cashingText.empty());
  EXPECT_TRUE(Shows("Write something first.")) << Dump();
}

TEST_F(ChatScreensTest, ASecondStickerInsideTheCoolDownIsRefusedWithItsToast) {
  test::InstallConstInt(nDataTables::ConstValueType::CVT_ChatSendCoolTime, 30);
  // The clock is held at one fixed value, so no time passes between the two stickers and the toast
  // names the full 30 seconds of the cool-down set above.
  svc_.net.tick = 1'000'000'000'000;
  Open();
  // Both rounds go the whole way from the window's button through the sticker tab to the first
  // sticker. The first round sends at once, without the Send button; the second meets the
  // cool-down, which leaves the total at one.
  for (int i = 0; i < 2; ++i) {
    Press(std::string(kWindow) + "/Emoticon");
    Frames(1);
    Press("UI Root/EmoticonPopup(Clone)/Tabs/tgStickercon");
    Frames(1);
    Press("UI Root/EmoticonPopup(Clone)/Scroll/Grid/1");
    Frames(2);
  }
  EXPECT_EQ(svc_.net.Count(CommandID::SendChat), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqSendChat_data>(svc_.net.sent.size() - 1)->Chat, "#cheer#");
  EXPECT_TRUE(Shows("Stickers can be sent again in 30 seconds.")) << Dump();
}

TEST_F(ChatScreensTest, AnEmoticonIsAppendedToTheBoxWithinItsLimit) {
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  // 205 of the 210 characters are taken, so five are left. The emoticon's code is cut to ":smil"
  // to fit them instead of being refused. Unlike a sticker, an emoticon goes into the box and
  // sends nothing by itself.
  w->inputChat->Set(std::string(205, 'a'), false);
  Press(std::string(kWindow) + "/Emoticon");
  Frames(1);
  Press("UI Root/EmoticonPopup(Clone)/Scroll/Grid/1");
  EXPECT_EQ(w->inputChat->Value(), std::string(205, 'a') + ":smil");
  EXPECT_EQ(svc_.net.Count(CommandID::SendChat), 0u);
}

TEST_F(ChatScreensTest, LinkDataGivesItsActionAndMalformedDataNone) {
  // A link's data is a type, then its arguments, divided by commas. The type may be given by name
  // or by number: 21 reads as the tile link. How many arguments are needed depends on the type; a
  // battle report with the mail ID alone gives nothing, while the scout and monster reports do
  // without a lord ID. Unknown types, non-numeric cells and empty text give no action.
  struct Case {
    const char* data;
    std::optional<LinkAction> action;
  } cases[] = {
      {"CMT_TileCoordinateLink,510:490", LinkAction::TileCoordinate},
      {"21,7:8", LinkAction::TileCoordinate},
      {"CMT_BattleReportSystemLink,mail-1,MCT_PvPReport,lord-2", LinkAction::SharedBattleMail},
      {"CMT_ScoutFailSystemLink,mail-1,MCT_PvPReport", LinkAction::SharedMail},
      {"CMT_MonsterReportSystemLink,mail-1,MCT_PvEReport", LinkAction::SharedMail},
      {"CMT_AllianceAdvertise,Dawn Riders", LinkAction::AllianceAdvertise},
      {"CMT_AllianceMonsterSummon,Dummy", LinkAction::AllianceWar},
      {"CMT_MinigameReward,dummy", LinkAction::MinigameReward},
      {"CMT_WorldTreasurePlunderGet,dummy", LinkAction::WorldTreasure},
      // Rally calls for towns and the like open nothing.
      {"CMT_AllianceCallofTownMultiMarchJoin,Dummy", std::nullopt},
      {"CMT_TileCoordinateLink,510", std::nullopt},
      {"CMT_TileCoordinateLink,a:b", std::nullopt},
      {"CMT_BattleReportSystemLink,mail-1", std::nullopt},
      {"NoSuchType,1:2", std::nullopt},
      {"evil", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto target = social::ReadLinkData(c.data);
    // Has to be a hard check: both optionals are dereferenced below, and a mismatch would mean
    // reading one that is empty.
    ASSERT_EQ(target.has_value(), c.action.has_value()) << c.data;
    if (target) {
      EXPECT_EQ(target->action, *c.action) << c.data;
    }
  }
  // The pair "510:490" is split into numbers in the order written. The mail link below is checked
  // for its ID and its lord separately, because the mail's category stands between them.
  const auto cell = social::ReadLinkData("CMT_TileCoordinateLink,510:490");
  EXPECT_EQ(cell->cell, (std::vector<int32_t>{510, 490}));
  const auto battle =
      social::ReadLinkData("CMT_BattleReportSystemLink,mail-1,MCT_PvPReport,lord-2");
  EXPECT_EQ(battle->mailUUID, "mail-1");
  EXPECT_EQ(battle->lordID, "lord-2");
}

TEST_F(ChatScreensTest, LinksAreRecolouredByHexCodesOnly) {
  // Holds two colour codes, one in capitals and one in small letters, next to look-alikes that
  // must survive: the closing [-], the url tags, eight letters that are not hex digits, and eight
  // characters with an underscore among the digits.
  const std::string text = "[FF0000FF]a[-] [url=x][00ff00ff]b[-][/url] [GGGGGGGG] [12345_78]";
  EXPECT_EQ(social::RecolorLinks(text, "00000000"), text);
  EXPECT_EQ(social::RecolorLinks(text, "95E91BFF"),
            "[95E91BFF]a[-] [url=x][95E91BFF]b[-][/url] [GGGGGGGG] [12345_78]");
}

// The label's index counts characters: two-byte letters before a link must not shift the tap.
TEST_F(ChatScreensTest, ATapPicksTheLinkUnderItPastTwoByteLetters) {
  engine::Object* o = engine_->CreateObject("Link", root_);
  auto* label = o->AddComponent<widgets::UILabel>();
  label->SetFontSize(20);
  label->SetDimensions(400, 30);
  label->pivot = widgets::Pivot::TopLeft;
  // Three two-byte letters take columns 0 to 2, "ab" 3 and 4, "cd" 5 and 6, "ef" 7 and 8. In bytes
  // the "a" would be at 6, so an index counting bytes would place the links three columns too far
  // to the right and miss the taps on 3 and 4.
  label->SetText("\xC3\xA9\xC3\xA9\xC3\xA9[url=one]ab[/url]cd[url=two]ef[/url]");
  auto* link = o->AddComponent<social::URLOnClick>();
  Frames(1);
  const widgets::TextSettings s = label->Settings(label->FinalFontSize());
  // One column's width at the font size the label really ends up with. Taking the requested size
  // instead could shift the later columns if the label had shrunk its text.
  const float step = s.Advance() + static_cast<float>(s.spacingX);
  widgets::TouchState touch;
  // currentTouch is a global pointer and is about to point at a local variable. The old value has
  // to be put back before this test returns, or it would be left dangling.
  widgets::TouchState* const before = widgets::UICamera::currentTouch;
  widgets::UICamera::currentTouch = &touch;
  const struct {
    int column;
    std::optional<std::string> link;
  } cases[] = {{1, std::nullopt}, {3, "one"}, {4, "one"}, {5, std::nullopt}, {8, "two"}};
  for (const auto& c : cases) {
    // Aims at the middle of the column: the left edge of a nine-letter row plus the column and a
    // half times the step. Column 3 is thus tapped 3.5 steps in, well clear of its neighbours.
    // Vertically the point lies one unit under the label's corner, inside the single row.
    const engine::Vec3 local{label->RowLeft(9) + (static_cast<float>(c.column) + 0.5f) * step,
                             label->LocalCorners()[1].y - 1, 0};
    touch.pos = widgets::UICamera::WorldToScreen(*o, o->TransformPoint(local));
    EXPECT_EQ(link->LinkUnderTouch(), c.link) << c.column;
  }
  widgets::UICamera::currentTouch = before;
  engine_->Destroy(o);
}

TEST_F(ChatScreensTest, ALinkLabelMarkedSharpIsSharpenedWithItsTapArea) {
  // Runs the same label without and with the sharpness mark, so the unmarked pass shows that the
  // link by itself changes neither size nor scale.
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked);
    engine::Object* o = engine_->CreateObject("Link", root_);
    o->SetActive(false);  // wakes once its parts are set
    auto* label = o->AddComponent<widgets::UILabel>();
    label->SetFontSize(20);
    label->SetDimensions(100, 30);
    if (marked) o->AddComponent<ui::UILabelSharp>()->bActivate = false;  // leaves it to the link
    o->AddComponent<social::URLOnClick>();
    o->SetActive(true);
    Frames(1);
    // Sharpening doubles font and box and halves the scale, so the label keeps its place on
    // screen: 200 x 0.5 is the old width of 100. Doubling without the scale would make the link
    // twice as large.
    EXPECT_EQ(label->FontSize(), marked ? 40 : 20);
    EXPECT_EQ(label->Width(), marked ? 200 : 100);
    EXPECT_EQ(label->Height(), marked ? 60 : 30);
    EXPECT_FLOAT_EQ(o->LocalScale().x, marked ? 0.5f : 1.0f);
    // The test adds no collider, so the one found came with the components. It must follow the
    // sharpened size of 200 x 60; one left at 100 x 30 would, under the halved scale, cover just
    // half the width and height of the text.
    const auto* collider = o->GetComponent<widgets::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    const engine::Rect r = collider->LocalRect();
    EXPECT_FLOAT_EQ(r.width, static_cast<float>(label->Width()));
    EXPECT_FLOAT_EQ(r.height, static_cast<float>(label->Height()));
    engine_->Destroy(o);
  }
}

TEST_F(ChatScreensTest, ALineShowsItsSendersPortraitAndTakesTextTapsOnlyWithLinks) {
  auto plain = ChatLine(100, "Brenna", "hello");
  // Portrait 1 becomes the two-digit "greatman01_profile" in the texture name checked below.
  plain.greatManType = 1;
  Room().push_back(plain);
  Room().push_back(ChatLine(101, "Cedric", "[url=CMT_TileCoordinateLink,510:490]510:490[/url]"));
  Open();
  const std::string dump = Dump();
  EXPECT_NE(dump.find("ContinentTable/100/Other/Icon/Portrait UITexture"), std::string::npos)
      << dump;
  EXPECT_NE(dump.find("texture=LordProfileImage/greatman01_profile"), std::string::npos);
  // Cuts the single dump line of a message's chat label: from its path to the end of that line.
  // The blank after "Chat" keeps children and longer names from matching. A message that is not in
  // the dump gives an empty string, and the last line of the dump needs no closing newline.
  const auto chatLine = [&](int id) {
    const std::string at = "ContinentTable/" + std::to_string(id) + "/Other/Chat ";
    const size_t from = dump.find(at);
    return from == std::string::npos ? std::string()
                                     : dump.substr(from, dump.find('\n', from) - from);
  };
  EXPECT_NE(chatLine(100).find("links=off"), std::string::npos) << chatLine(100);
  EXPECT_EQ(chatLine(101).find("links=off"), std::string::npos) << chatLine(101);
  auto* line = root_->Find("ChattingPopup(Clone)/Scroll/ContinentTable/100");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetComponent<social::ChattingList>()->GetPopup(), ui::PopupType::Chatting);
}

TEST_F(ChatScreensTest, AGrownLineMovesOnlyTheLinesBelowItAndALineGoneMissesItsLateAnchor) {
  Fill(3);
  Open();
  auto* table = root_->Find("ChattingPopup(Clone)/Scroll/ContinentTable");
  ASSERT_NE(table, nullptr);
  auto* first = table->Find("100")->GetComponent<social::ChattingList>();
  auto* below = table->Find("102");
  const float firstY = first->GetObject().LocalPosition().y;
  const float belowY = below->LocalPosition().y;
  // Reports a growth of 30 units for the first line. Its own position has to hold while the lines
  // after it move down by the same amount; y grows upwards, hence the minus.
  first->UpdateTable(true, -30);
  EXPECT_FLOAT_EQ(first->GetObject().LocalPosition().y, firstY);
  EXPECT_FLOAT_EQ(below->LocalPosition().y, belowY - 30);

  // A pooled line refilled and then destroyed before its late re-anchor runs.
  first->SetInfo(ChatLine(100, "Brenna", "a longer greeting"), first->chattingPopup);
  engine_->Destroy(&first->GetObject());
  // Enough frames for the late re-anchor to come due with its line already gone. Getting through
  // them is part of the check, since a callback holding on to the destroyed line would touch freed
  // memory here.
  Frames(10);
  EXPECT_EQ(table->Find("100"), nullptr);
}

TEST_F(ChatScreensTest, LinesUseTheTemplateOfTheirType) {
  using P = social::ObjectPoolTypeForChatting;
  // Types are given as the plain numbers carried by a message. Several share one template, and
  // that decides what a pooled line can be refilled with: 17 and 34 both use the artifact card, so
  // a line can turn from one into the other without being rebuilt.
  const std::pair<uint16_t, P> cases[] = {
      {1, P::UserMessage},     {4, P::UserMessage},      {5, P::Loading},
      {6, P::Loading},         {17, P::Artifact},        {34, P::Artifact},
      {23, P::AllianceVote},   {24, P::AllianceVote},    {27, P::ShareBookmark},
      {33, P::MinigameReward}, {39, P::MinigameReward},  {51, P::MinigameReward},
      {52, P::MinigameReward}, {35, P::StartMultiMarch}, {38, P::StartMultiMarch},
      {54, P::FlowerGift},     {37, P::UserMessage}};
  for (const auto& [type, pool] : cases)
    EXPECT_EQ(social::TemplateOfMessageType(type), pool) << type;
}

// Wraps a body as mail owned by the signed-in lord; lordID is what the battle payload compares
// with the attackers to tell which side the sharer was on. The mail type and the body are not
// matched against each other here, so the caller has to pass a pair that belongs together.
core::ClaMailObj Mail(uint16_t mailType, protocol::MailBody body) {
  core::ClaMailObj mail;
  mail.mailObj = std::make_shared<pc::MailObj>();
  mail.mailObj->UUID = "mail-7";
  mail.mailObj->MailType = mailType;
  mail.data = std::move(body);
  mail.lordID = "lord-Aldwin";
  return mail;
}

// Pairs a record with the static description of its own type, so that the two cannot disagree. The
// description lives as long as the program. The record is shared: the caller's pointer still
// refers to the same object, and later changes through it show in the mail too.
template <class T>
protocol::MailBody Body(std::shared_ptr<T> record) {
  protocol::MailBody body;
  body.desc = &T::kClientRecordDesc;
  body.record = std::move(record);
  return body;
}

TEST_F(ChatScreensTest, SharedReportsBecomeTheirLinkPayloads) {
  // A suffered scout the enemy won is type 29, one it lost 28; another result is not posted.
  for (const auto& [result, type] : {std::pair<uint16_t, ChattingMessageType>{
                                         1, ChattingMessageType::CMT_ScoutProtectFailSystemLink},
                                     {2, ChattingMessageType::CMT_ScoutProtectReportSystemLink}}) {
    // The share is requested as an ordinary scout report in both rounds, but the payload's type is
    // chosen by the body: a suffered scout with result 1 or 2 turns into one of the two protect
    // links.
    auto scout = std::make_shared<pc::SufferedScoutMailBody>();
    scout->Result = result;
    scout->Nickname = "Brenna";
    const auto payload = social::BuildMailSharePayload(
        Mail(7, Body(scout)), ChattingMessageType::CMT_ScoutReportSystemLink);
    ASSERT_TRUE(payload) << result;
    EXPECT_EQ(payload->type, type);
    const auto json = base::Json::parse(payload->text);
    EXPECT_EQ(json["mailType"], 7);
    EXPECT_EQ(json["opponentLordNickname"], "Brenna");
    EXPECT_EQ(json["scountResultType"], result);
    EXPECT_EQ(json["uuid"], "mail-7");
  }
  // Result 5 is neither of the two outcomes that have a link, so no payload is built at all,
  // rather than one with a made-up type.
  auto odd = std::make_shared<pc::ScoutReportMailBody>();
  odd->Result = 5;
  EXPECT_FALSE(social::BuildMailSharePayload(Mail(6, Body(odd)),
                                             ChattingMessageType::CMT_ScoutReportSystemLink));

  // Just the attacker's nickname is filled in, and the count still comes out as 1, for the
  // attacker himself. The requested kind is replaced as well: asked for as a kill, it is posted as
  // a raid battle report.
  auto raid = std::make_shared<pc::RaidMonsterAttackResultMailBody>();
  raid->AttackerLordNickname = "Aldwin";
  const auto raidPayload =
      social::BuildMailSharePayload(Mail(30, Body(raid)), ChattingMessageType::CMT_RaidMonsterKill);
  ASSERT_TRUE(raidPayload);
  EXPECT_EQ(raidPayload->type, ChattingMessageType::CMT_RaidBattleReportSystemLink);
  EXPECT_EQ(base::Json::parse(raidPayload->text)["attackLordCount"], 1);

  // A battle report's payload, read back; the battle is won by its attackers.
  const auto shareBattle = [](uint16_t mailType, std::shared_ptr<pc::BattleReportMailBody> b) {
    // The attackers win in both battles below, so the result in the payload depends solely on the
    // sharer's side: among the attackers he has won, otherwise he has lost. If no payload is
    // built, an empty Json comes back.
    b->BattleWinnerRole = static_cast<uint16_t>(nDataTables::BattleRollTypeGroup::BRTG_Attack);
    const auto payload = social::BuildMailSharePayload(
        Mail(mailType, Body(b)), ChattingMessageType::CMT_BattleReportSystemLink);
    return payload ? base::Json::parse(payload->text) : base::Json();
  };
  using R = nDataTables::BattleResultType;
  // A battle the sharer attacked and won names the defender, with the payload's own key names.
  auto battle = std::make_shared<pc::BattleReportMailBody>();
  // The sharer is listed as an attacker, so his opponent is the defender: Brenna of EAST.
  pc::BattleLordInfo me;
  me.LordID = "lord-Aldwin";
  battle->Attackers = std::vector{me};
  battle->DefenserLordNickname = "Brenna";
  battle->DefenserAllianceInitial = "EAST";
  const auto json = shareBattle(1, battle);
  // The odd spelling of this key, like "scountResultType" above, belongs to the message format.
  // Changing it on one side would make shared links unreadable to clients that still use it.
  EXPECT_EQ(json["oppponenLordAllianceInit"], "EAST");
  EXPECT_EQ(json["opponentLordNickname"], "Brenna");
  EXPECT_EQ(json["battleResultType"], static_cast<int>(R::BRT_Win));
  EXPECT_EQ(json["chattingMessageType"], 2);

  // A defence the sharer lost names the rally's leader with his own initial, not the first
  // joiner's.
  auto rally = std::make_shared<pc::BattleReportMailBody>();
  // The joiner is put before the leader on purpose. Taking the first attacker would give "WEST";
  // finding the one whose ID equals AttackerLordID gives "IRON". As lord-Aldwin is not among the
  // attackers, he defended and lost.
  pc::BattleLordInfo joiner, leader;
  joiner.LordID = "lord-Cedric";
  joiner.AllianceInitial = "WEST";
  leader.LordID = "lord-Garrick";
  leader.AllianceInitial = "IRON";
  rally->Attackers = std::vector{joiner, leader};
  rally->AttackerLordID = "lord-Garrick";
  rally->AttackerLordNickname = "Garrick";
  const auto lost = shareBattle(4, rally);
  EXPECT_EQ(lost["oppponenLordAllianceInit"], "IRON");
  EXPECT_EQ(lost["opponentLordNickname"], "Garrick");
  EXPECT_EQ(lost["battleResultType"], static_cast<int>(R::BRT_Lose));
}

TEST_F(ChatScreensTest, TheAllianceTickNeedsAnAllianceAndTheShareGoesToTheTickedRoom) {
  // Opened directly with a ready payload, so neither a mail nor a bookmark is needed to reach the
  // ticks and the share button.
  auto* p = ui_->MakePopup<social::MailSharedPopup>(ui::PopupType::MailShared);
  ASSERT_NE(p, nullptr);
  p->SetInfo(social::SharedPayload{ChattingMessageType::CMT_BookMarkShareMessage, "{}"});
  Frames(1);
  EXPECT_TRUE(Shows("text=\"Share bookmark\"")) << Dump();
  // Without an alliance the alliance tick refuses and the share goes to the continent alone.
  Press("UI Root/MailSharedPopup(Clone)/Alliance");
  EXPECT_FALSE(p->checkAllianceChatting);
  // A chat send that finishes while the popup is up is told as a share.
  EXPECT_FALSE(Shows("Shared to the chat."));
  // Sends the notice through the hub, the way listeners hear of a finished send. The check just
  // before makes sure the text was not on the screen already.
  routine::Hub<routine::HubChat>()->Notify([](core::GameNotification& v) { v.OnSendChat(false); });
  Frames(1);
  EXPECT_TRUE(Shows("Shared to the chat.")) << Dump();
  // The alliance tick was refused above, so this is the one room ticked, and the share results in
  // a single send.
  Press("UI Root/MailSharedPopup(Clone)/Continent");
  Press("UI Root/MailSharedPopup(Clone)/ShareButton");
  ASSERT_EQ(svc_.net.Count(CommandID::SendChat), 1u);
  const auto req = svc_.net.Request<pc::ReqSendChat_data>(svc_.net.sent.size() - 1);
  EXPECT_EQ(req->ChatType, static_cast<uint16_t>(ChattingType::CTT_Continent));
  // 27 is the number of CMT_BookMarkShareMessage, the type given in the payload. Type and text go
  // out just as they were handed to the popup.
  EXPECT_EQ(req->ChatMessageType, 27);
  EXPECT_EQ(req->Chat, "{}");
}

}  // namespace

namespace {

// Starts with the window already open on two lines by two different lords, so that a test can open
// the menu of one and then touch the other. Neither line is by the signed-in lord, which decides
// the entries a menu offers.
class ChatLineMenuTest : public ChatScreensTest {
 protected:
  // The lines are added before Open so that the window builds them as it comes up. If the window
  // is missing, the hard check here keeps the test body from running, and the tests can use
  // window_ without looking.
  void SetUp() override {
    ChatScreensTest::SetUp();
    Room().push_back(ChatLine(100, "Brenna", "hello"));
    Room().push_back(ChatLine(101, "Cedric", "good day"));
    window_ = Open();
    ASSERT_NE(window_, nullptr);
  }
  // Lines are objects named after their message ID, so 100 leads to ".../ContinentTable/100".
  // Appending a part such as "/Other/Bubble" gives the thing to tap.
  static std::string Line(int64_t id) {
    return std::string(kWindow) + "/Scroll/ContinentTable/" + std::to_string(id);
  }
  social::ChattingPopup* window_ = nullptr;

 public:
  // Public because PressBlockWithBlocked is a free function and cannot reach the protected Press.
  // It also runs the frame that a menu needs to appear.
  void PressLine(int64_t id, const std::string& part) {
    Press(Line(id) + part);
    Frames(1);
  }
};

// A function's entry is named by its first row: a later row of copy (here with the block text's
// key) is never read for it.
TEST_F(ChatLineMenuTest, AnEntryIsNamedByTheFirstRowOfItsFunction) {
  auto mail = datatables::MailTable();
  auto& rows = mail->Mail_AdditionFunction;
  // The block row merely lends its text key: if the copy entry ever took its name from the later
  // row, it would visibly be called something else than "Copy". The iterator must not be used
  // after the push_back below, which may move the rows.
  const auto block = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
    return r.AdditionFunctionType == nDataTables::AdditionFunctionType::ADFT_Block;
  });
  ASSERT_NE(block, rows.end());
  rows.push_back({.AdditionFunctionType = nDataTables::AdditionFunctionType::ADFT_Copy,
                  .Stringkey = block->Stringkey});
  Press(Line(100) + "/Other/Bubble");
  Frames(1);
  // The extra row is taken out before any check, because a failing hard check returns at once and
  // would leave it in the table. The dump taken next still shows the menu that was built with it.
  rows.pop_back();
  const std::string dump = Dump();
  const std::size_t at = dump.find("AdditionFunction/Table/1_OnCopy/Label UILabel");
  ASSERT_NE(at, std::string::npos) << dump;
  const std::string line = dump.substr(at, dump.find('\n', at) - at);
  EXPECT_NE(line.find("text=\"Copy\""), std::string::npos) << line;
}

// Every row that matches the line gives its function, in sheet order: a sheet holding each of
// its rows twice offers the whole list twice.
TEST_F(ChatLineMenuTest, EveryMatchingRowGivesItsFunctionCopiesIncluded) {
  auto& rows = datatables::ChatingTable()->Chatting_CheckAdditionFunction;
  const social::ChattingList& line = *window_->liChattingList.front();
  const auto once = social::GetAdditionFunctionTypeArray(line);
  ASSERT_FALSE(once.empty());
  // A copy is needed twice over: a vector may not be given a range of its own elements to insert,
  // and the rows have to be put back afterwards.
  const auto sheet = rows;
  rows.insert(rows.end(), sheet.begin(), sheet.end());
  auto twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(social::GetAdditionFunctionTypeArray(line), twice);
  rows = sheet;
}

TEST_F(ChatLineMenuTest, ABubbleOpensTheMenuOfItsRowsAndASecondBubbleOnlyClosesIt) {
  Press(Line(100) + "/Other/Bubble");
  Frames(1);
  // Another lord's line outside an alliance: copy, join, block.
  EXPECT_TRUE(Shows(Line(100) + "/AdditionFunction/Table/1_OnCopy")) << Dump();
  EXPECT_TRUE(Shows(Line(100) + "/AdditionFunction/Table/2_OnJoin"));
  EXPECT_TRUE(Shows(Line(100) + "/AdditionFunction/Table/3_OnBlock"));
  EXPECT_TRUE(Shows("text=\"Copy\""));
  Press(Line(101) + "/Other/Bubble");
  Frames(1);
  EXPECT_FALSE(Shows("/AdditionFunction/")) << Dump();

  // Copy puts the text shown on the clipboard and says so.
  Press(Line(101) + "/Other/Bubble");
  Frames(1);
  Press(Line(101) + "/AdditionFunction/Table/1_OnCopy");
  Frames(1);
  // The copied text is the message of the line whose menu was used, so this also shows that the
  // second menu belongs to Cedric's line and not to Brenna's.
  EXPECT_EQ(social::LastCopiedText(), "good day");
  EXPECT_TRUE(Shows("text=\"Copied.\"")) << Dump();
  EXPECT_FALSE(Shows("/AdditionFunction/"));
}

// The cap itself is still allowed: only a list past it refuses.
void PressBlockWithBlocked(ChatLineMenuTest& t, int count) {
  // This is the live list the menu checks, so it is filled before the entry is pressed. The IDs
  // run from "lord-0" upwards and never equal "lord-Brenna", so a refusal can come from the length
  // of the list alone and not from her being blocked already.
  auto* blocked = login::RelationList(nDataTables::LordRelationType::LRT_Block);
  ASSERT_NE(blocked, nullptr);
  for (int i = 0; i < count; ++i) {
    pc::LordRelation r;
    r.DstLordID = "lord-" + std::to_string(i);
    blocked->push_back(r);
  }
  t.PressLine(100, "/Other/Bubble");
  t.PressLine(100, "/AdditionFunction/Table/3_OnBlock");
}

TEST_F(ChatLineMenuTest, FiftyBlockedLordsStillOfferABlock) {
  // With exactly 50 entries the question before blocking must come up; the text looked for is part
  // of that question.
  PressBlockWithBlocked(*this, 50);
  EXPECT_TRUE(Shows("Their lines will no longer show.")) << Dump();
  EXPECT_FALSE(Shows("text=\"Your block list is full\""));
}

TEST_F(ChatLineMenuTest, FiftyOneBlockedLordsRefuseABlockAndKeepTheMenu) {
  // One more than the cap. The refusal comes before the question, leaves the menu where it was and
  // sends no request.
  PressBlockWithBlocked(*this, 51);
  EXPECT_TRUE(Shows("text=\"Your block list is full\"")) << Dump();
  EXPECT_FALSE(Shows("Their lines will no longer show."));
  EXPECT_TRUE(Shows(Line(100) + "/AdditionFunction/Table"));
  EXPECT_EQ(svc_.net.Count(CommandID::AddLordRelation), 0u);
}

TEST_F(ChatLineMenuTest, TheMenuSitsBesideTheBubbleAndATapElsewhereClosesIt) {
  window_->spNormalBG->SetDimensions(720, 4000);  // room on both sides of the bubble
  Press(Line(100) + "/Other/Bubble");
  Frames(1);
  engine::Object* line = root_->Find("ChattingPopup(Clone)/Scroll/ContinentTable/100");
  ASSERT_NE(line, nullptr);
  engine::Object* menu = line->Find("AdditionFunction");
  engine::Object* bubble = line->Find("Other/Bubble");
  ASSERT_TRUE(menu && bubble) << Dump();
  // Both boxes are measured in the line's own space, so their edges can be compared directly
  // wherever the list is scrolled to. The half unit allowed below takes up rounding.
  const widgets::Bounds m = widgets::CalculateRelativeWidgetBounds(*line, *menu);
  const widgets::Bounds b = widgets::CalculateRelativeWidgetBounds(*line, *bubble);
  // Another lord's line: left edges aligned, the menu touching the bubble above or below.
  EXPECT_NEAR(m.Min().x, b.Min().x, 0.5f);
  // Which side the menu takes depends on the room available, so either will do: its lower edge on
  // the bubble's upper one, or its upper edge on the bubble's lower one.
  EXPECT_TRUE(std::abs(m.Min().y - b.Max().y) < 0.5f || std::abs(m.Max().y - b.Min().y) < 0.5f)
      << m.Min().y << " " << m.Max().y << " / " << b.Min().y << " " << b.Max().y;

  // A tap on another line leaves it to that line; one elsewhere closes the menu.
  Press(Line(101) + "/Other/Icon");
  Frames(1);
  EXPECT_TRUE(Shows(Line(100) + "/AdditionFunction/Table")) << Dump();
  // The tab already selected is tapped, so the room does not change and the menu can have gone
  // because of the tap itself.
  Press(std::string(kWindow) + "/Tabs/tgCTT_Continent");
  Frames(1);
  EXPECT_FALSE(Shows("/AdditionFunction/")) << Dump();
}

TEST_F(ChatScreensTest, AGiftLineShowsItsGradesPictureElseTheChatOne) {
  auto gifts = std::make_shared<nDataTables::cFlowerGiftTable>();
  // A second row of grade 1 is never read: the first row of the grade gives the picture.
  gifts->Gift_ManyGiftFunction = {{.Grade = 1, .ChatingTexture = "chat_rose"},
                                  {.Grade = 2, .ChatingUse = 1, .ChatingTexture = "chat_any"},
                                  {.Grade = 1, .ChatingTexture = "chat_rose_again"}};
  // Replaces the gift table as a whole, so the pictures expected below depend on these three rows
  // and not on the shipped sheet.
  datatables::Install(gifts);
  core::ClaMessage rose = ChatLine(400, "Brenna", "", 54), other = ChatLine(401, "Brenna", "", 54);
  // A gift line's type is looked up as the grade. Grade 1 finds its first row, "chat_rose"; grade
  // 7 has none and falls back to the row marked with ChatingUse, "chat_any".
  rose.type = 1;
  other.type = 7;  // no row of its own
  Room().push_back(rose);
  Room().push_back(other);
  ASSERT_NE(Open(), nullptr);
  for (auto [id, picture] : {std::pair{400, "chat_rose"}, std::pair{401, "chat_any"}}) {
    engine::Object* o = root_->Find("ChattingPopup(Clone)/Scroll/ContinentTable/" +
                                    std::to_string(id) + "/Other/Texture");
    ASSERT_NE(o, nullptr) << Dump();
    EXPECT_EQ(o->GetComponent<widgets::UITexture>()->mainTexture, picture) << id;
  }
}

TEST_F(ChatScreensTest, AnArtifactCardListsTheEffectsOfItsGradeAndLevelAndARefillDropsTheOld) {
  core::ClaMessage restored = ChatLine(410, "Brenna", "", 17);
  restored.artifactType = 1;  // AFT_East1: two effects at grade 1, level 1
  restored.artifactGrade = 1;
  restored.artifactLV = 1;
  Room().push_back(restored);
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  const std::string card = "ChattingPopup(Clone)/Scroll/ContinentTable/410/Other/";
  // A missing grid gives 99, so it cannot be mistaken for a grid with no effects, which the last
  // case expects as 0.
  auto rows = [&](const std::string& at) {
    engine::Object* grid = root_->Find(card + at + "ArtifactEffects");
    return grid ? grid->Children().size() : size_t{99};
  };
  // For the same reason a missing label reads "(none)", since an empty text is a valid result for
  // the artifact's kind.
  auto text = [&](const std::string& path) {
    engine::Object* o = root_->Find(card + path);
    return o ? o->GetComponent<widgets::UILabel>()->Text() : std::string("(none)");
  };
  EXPECT_EQ(rows(""), 2u) << Dump();
  EXPECT_EQ(text("ArtifactLvAndName"), "LV 1.Dawn Seal");
  EXPECT_EQ(text("ArtifactKind"), "Common artifact");

  // The pooled line refilled with a promotion (grade 2, one effect) keeps only the new row; an
  // artifact the sheets lack shows its level and type with no kind and no rows.
  core::ClaMessage promoted = restored;
  promoted.ChatMessageType = 34;
  promoted.artifactGrade = 2;
  // The same line object is refilled rather than a new one made. The promotion keeps the ID 410,
  // so the paths above still lead to it, and type 34 shares the template of 17. Without clearing,
  // the two old effect rows would stand beside the new one.
  w->liChattingList.front()->SetInfo(promoted, w);
  EXPECT_EQ(rows(""), 1u);
  EXPECT_EQ(text("ArtifactEffects/0/Value"), "12%");
  // The icon stands on the grade's colour: grade 2 is green.
  engine::Object* iconBG = root_->Find(card + "ArtifactIconBG");
  ASSERT_NE(iconBG, nullptr);
  const widgets::Color green{138 / 255.f, 226 / 255.f, 107 / 255.f, 1};
  EXPECT_EQ(iconBG->GetComponent<widgets::UISprite>()->color, green);
  core::ClaMessage unknown = restored;
  unknown.artifactType = 19;  // Japan1: no display row
  w->liChattingList.front()->SetInfo(unknown, w);
  // This refill starts from a card with one row and a kind. Both have to disappear, or an artifact
  // without sheet data would show those of the one before it.
  EXPECT_EQ(rows(""), 0u);
  EXPECT_EQ(text("ArtifactKind"), "");
  EXPECT_EQ(text("ArtifactLvAndName"), "LV 1.AFT_Japan1");
}

TEST_F(ChatScreensTest, ARallyLineOpensTheWarBoardAndMovesToItsCell) {
  core::ClaMessage rally = ChatLine(300, "Brenna", "Rally on the keep", 35);
  rally.coordinate = {510, 490};
  Room().push_back(rally);
  ASSERT_NE(Open(), nullptr);
  const std::string line = std::string(kWindow) + "/Scroll/ContinentTable/300/Other";
  // Taken after the window has opened, so requests made on opening are not counted as the war
  // board's.
  const size_t sent = svc_.net.sent.size();
  Press(line + "/WarBoard");
  Frames(1);
  EXPECT_GT(svc_.net.sent.size(), sent);  // the war lists are asked for before the board opens
  Press(line + "/Cell");
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::Chatting));  // the map takes over
}

}  // namespace

namespace {

// The keys a payload is written with, in any order.
std::vector<std::string> Keys(const std::string& text) {
  // Collects the keys of the outermost object; those of nested objects are left out. Sorting makes
  // two lists comparable whatever order the writer uses.
  std::vector<std::string> out;
  const nlohmann::json json = nlohmann::json::parse(text);
  for (const auto& [key, value] : json.items()) out.push_back(key);
  std::sort(out.begin(), out.end());
  return out;
}

// Checks three things in turn: the written keys are exactly the expected ones, the text can be
// read back, and writing the copy gives the same text again. Comparing texts spares the link types
// an equality operator, and a field lost in reading shows as a difference as long as it held
// something other than its default.
template <class Link>
void RoundTrips(const Link& link, std::vector<std::string> keys) {
  const std::string text = base::ToJsonText(link);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(Keys(text), keys) << text;
  Link back;
  EXPECT_TRUE(base::FromJsonText(text, back).ok) << text;
  EXPECT_EQ(base::ToJsonText(back), text);
}

TEST(ChatPayloads, EachPayloadKeepsItsKeysThroughJsonAndReadsEnumNamesOrNumbers) {
  // The three keys shared by the links made from mail. The helper below adds them to a link's own
  // keys; links without a mail behind them, such as bookmarks or votes, list their keys in full.
  const std::vector<std::string> base{"uuid", "chattingMessageType", "mailCategoryType"};
  auto with = [&](std::vector<std::string> own) {
    own.insert(own.end(), base.begin(), base.end());
    return own;
  };
  core::BattleReportMailBodyLink battle;
  // Gives one shared field a real value, so the round trip is tried with content and not with
  // defaults alone.
  battle.uuid = "m-1";
  RoundTrips(battle,
             with({"oppponenLordAllianceInit", "opponentLordNickname", "battleResultType"}));
  RoundTrips(
      core::ScoutReportMailBodyLink{},
      with({"opponentLordAllianceInit", "opponentLordNickname", "mailType", "scountResultType"}));
  RoundTrips(core::ScoutNotOccupyLordMailBodyLink{}, with({"coordinate"}));
  RoundTrips(core::RaidMonsterAttackResultMailBodyLink{},
             with({"allianceInit", "attackerLordNickname", "attackLordCount"}));
  RoundTrips(core::HuntingResultMailBodyLink{}, with({"fieldObjType", "level"}));
  RoundTrips(core::AnnihilationMailLink{}, with({"nickname", "alInit"}));
  RoundTrips(core::BookMarkMessageLink{}, {"chattingMessageType", "name", "coordinate"});
  RoundTrips(core::MinigameResultLink{}, {"nickname", "reward", "symbolList"});
  RoundTrips(core::WorldTreasureShareLink{}, {"worldTreasureType", "oldUserName"});
  RoundTrips(core::NewStartRallyMarchLink(),
             {"fieldObjType", "pos", "dstLordNickname", "dstAllianceName", "alMonsterGrade",
              "alMonsterGreatmanType", "lv"});
  RoundTrips(core::AllianceMonsterSummonLink{}, {"level", "pos"});
  RoundTrips(core::BuildingLevelUpLink{}, {"nationType", "lv", "buildingType"});
  RoundTrips(core::AllianceVoteBodyLink{}, {"voteType", "msg"});

  // Another client may write enumerations by name or by number.
  for (const char* text : {R"({"chattingMessageType":"CMT_BookMarkShareMessage","name":"Camp",)"
                           R"("coordinate":[510,490]})",
                           R"({"chattingMessageType":27,"name":"Camp","coordinate":[510,490]})"}) {
    // Both spellings have to end in the same value: 27 is the number behind the name. The link is
    // made anew for each text, so nothing from the first reading can help the second pass.
    core::BookMarkMessageLink link;
    ASSERT_TRUE(base::FromJsonText(text, link).ok) << text;
    EXPECT_EQ(link.chattingMessageType, ChattingMessageType::CMT_BookMarkShareMessage);
    EXPECT_EQ(link.coordinate, (std::vector<int32_t>{510, 490}));
  }
  // The scout link's kinds too: a report shared by name still reads.
  for (const char* text : {R"({"mailType":"MT_SufferedScout","scountResultType":"SRT_Fail"})",
                           R"({"mailType":7,"scountResultType":2})"}) {
    // Here 7 stands for MT_SufferedScout and 2 for SRT_Fail, the same numbers the scout share
    // above writes into its payload.
    core::ScoutReportMailBodyLink link;
    ASSERT_TRUE(base::FromJsonText(text, link).ok) << text;
    EXPECT_EQ(link.mailType, nDataTables::MailType::MT_SufferedScout);
    EXPECT_EQ(link.scountResultType, nDataTables::ScountResultType::SRT_Fail);
  }
}

// A mail popup's share button opens the share by type with the mail and its line kind.
TEST_F(ChatScreensTest, AShareOpenedByTypeTakesTheMailAndItsLine) {
  auto raid = std::make_shared<pc::RaidMonsterAttackResultMailBody>();
  raid->AttackerLordNickname = "Aldwin";
  // The popup gets its contents as a list of untyped arguments, mail first and line kind second,
  // instead of through SetInfo. The order and the exact types have to match what the popup
  // unpacks.
  ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(ui::PopupType::MailShared), false,
                         {Mail(30, Body(raid)), ChattingMessageType::CMT_RaidMonsterKill});
  Frames(1);
  auto* p = ui_->GetPopupObj<social::MailSharedPopup>(ui::PopupType::MailShared);
  ASSERT_NE(p, nullptr);
  // Checked hard, because the mail is dereferenced on the next line. The kind is still the
  // requested one here; turning it into the final link type is the work of BuildMailSharePayload.
  ASSERT_TRUE(p->claMailObj);
  EXPECT_EQ(p->claMailObj->mailObj->MailType, 30);
  EXPECT_EQ(p->chattingMessageType, ChattingMessageType::CMT_RaidMonsterKill);
}

}  // namespace

namespace {

// Fills the whole chain down to an alliance with an ID, since each level is a pointer of its own.
// Tests leave the alliance again by putting a bare cMyAllianceInfo in its place, which has none of
// these levels set.
void JoinAlliance() {
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  auto& mine = core::GameData::MyAllianceInfo;
  mine->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
}

// ID and nickname are given separately because the block check also goes by name: one test holds a
// block on another ID that has the same nickname.
pc::LordRelation Relation(const char* id, const char* nickname) {
  pc::LordRelation r;
  r.DstLordID = id;
  r.Nickname = nickname;
  return r;
}

// Adds the signed-in lord's nickname to the fixture, so that a popup opened on "Aldwin" matches
// him by name as well as by ID.
class ChatLordPopupTest : public ChatScreensTest {
 protected:
  void SetUp() override {
    ChatScreensTest::SetUp();
    auto lord = std::make_shared<pc::RspMyLordInfo_data>();
    lord->LordInfo = std::make_shared<pc::MyLordObj>();
    lord->LordInfo->Nickname = "Aldwin";
    core::GameData::MyTownInfo->MyLordInfo_data = lord;
  }
  // Opens the popup on a lord chosen by the test, with no need for a chat line to tap. The result
  // is null if the popup could not be made, and callers check for that.
  social::ChattingLordPopup* OpenLord(const char* nickname, const char* id) {
    auto* p = ui_->MakePopup<social::ChattingLordPopup>(ui::PopupType::ChattingLord);
    if (p) p->SetInfo(nickname, id, "");
    Frames(1);
    return p;
  }
  static constexpr const char* kLord = "UI Root/ChattingLordPopup(Clone)";
};

// Refusals that need the lists changed behind the popup, or the popup opened on oneself.
TEST_F(ChatLordPopupTest, RefusalsSendNothing) {
  // A block held on an earlier lord of the same name refuses at once, without asking.
  login::RelationList(nDataTables::LordRelationType::LRT_Block)
      ->push_back(Relation("lord-before", "Brenna"));
  // The block is on "lord-before" while the popup is on "lord-Brenna": the name is all they have
  // in common, and that is enough to refuse.
  ASSERT_NE(OpenLord("Brenna", "lord-Brenna"), nullptr);
  Press(std::string(kLord) + "/Block");
  Frames(1);
  EXPECT_TRUE(Shows("text=\"This lord is already blocked\"")) << Dump();
  // The refusal must be a mere message; an open OK popup would mean that the question had been
  // asked after all.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OK));

  // She became a friend while the question was up: the yes says so.
  Press(std::string(kLord) + "/Friend");
  Frames(1);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK)) << Dump();
  // The list changes between the question and the yes. The check made when the question was opened
  // is therefore out of date, and the yes has to look again before it sends anything.
  login::RelationList(nDataTables::LordRelationType::LRT_Friend)
      ->push_back(Relation("lord-Brenna", "Brenna"));
  Press("UI Root/OKPopup(Clone)/OkButton");
  Frames(1);
  EXPECT_TRUE(Shows("text=\"Already your friend\"")) << Dump();
  EXPECT_EQ(svc_.net.Count(CommandID::AddLordRelation), 0u);
}

TEST_F(ChatLordPopupTest, TheOwnPortraitIsNotReported) {
  auto* p = OpenLord("Aldwin", "lord-Aldwin");
  ASSERT_NE(p, nullptr);
  // Called directly on the popup, so the check on one's own ID is tested whether or not a button
  // leads here.
  p->OnReportProfile();
  Frames(1);
  EXPECT_TRUE(Shows("You cannot do this to yourself.")) << Dump();
  EXPECT_EQ(svc_.net.Count(CommandID::ReportPortrait), 0u);
}

TEST_F(ChatLineMenuTest, AMessageReportAsksAndCountsAndStopsPastTheLimit) {
  // The menu component sits on a bare object, so that the lord and the message can be set freely,
  // without a line and its sheet rows deciding what is offered.
  auto* menu =
      engine_->CreateObject("Menu", root_)->AddComponent<social::ChattingAdditionalFunction>();
  ASSERT_NE(menu, nullptr);
  // The own line is refused.
  menu->lordID = "lord-Aldwin";
  menu->OnMessageAccusation();
  Frames(1);
  EXPECT_TRUE(Shows("You cannot do this to yourself.")) << Dump();
  // The refusal uses the same popup as the question that follows, so it is closed first; otherwise
  // the press on OkButton could hit the wrong one.
  ui_->ClosePopup(ui::PopupType::OK);
  Frames(1);

  menu->lordID = "lord-Brenna";
  menu->msg = "hello";
  menu->OnMessageAccusation();
  Frames(1);
  EXPECT_TRUE(Shows("Report this message?")) << Dump();
  Press("UI Root/OKPopup(Clone)/OkButton");
  Frames(1);
  ASSERT_EQ(svc_.net.Count(CommandID::ReportChatMessage), 1u);
  const auto req = svc_.net.Request<pc::ReqReportChatMessage_data>(svc_.net.sent.size() - 1);
  EXPECT_EQ(req->LordID, "lord-Brenna");
  EXPECT_EQ(req->ChatMessage, "hello");
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspReportChatMessage_data>());
  Frames(1);
  EXPECT_TRUE(Shows("The message was reported.")) << Dump();
  // The report is counted after the server has answered, so this check has to follow the Reply.
  EXPECT_EQ(core::GameData::ChattingInfo->ReportMessageCount, 1);

  // Past the day's limit the yes says so and sends nothing.
  core::GameData::ChattingInfo->ReportMessageCount = core::GameConst::MaxMessageReport + 1;
  menu->OnMessageAccusation();
  Frames(1);
  Press("UI Root/OKPopup(Clone)/OkButton");
  Frames(1);
  EXPECT_TRUE(Shows("You cannot report any more messages.")) << Dump();
  EXPECT_EQ(svc_.net.Count(CommandID::ReportChatMessage), 1u);
}

TEST_F(ChatScreensTest, LeavingTheAllianceSharesNothingToItsRoomAndTurnsTheWindowToTheContinent) {
  JoinAlliance();
  auto* p = ui_->MakePopup<social::MailSharedPopup>(ui::PopupType::MailShared);
  ASSERT_NE(p, nullptr);
  p->SetInfo(social::SharedPayload{ChattingMessageType::CMT_BookMarkShareMessage, "{}"});
  Frames(1);
  Press("UI Root/MailSharedPopup(Clone)/Alliance");
  ASSERT_TRUE(p->checkAllianceChatting);
  // The alliance disappears after its box was ticked. The tick is still set, so the share button
  // has to check the membership again instead of relying on it.
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  Press("UI Root/MailSharedPopup(Clone)/ShareButton");
  Frames(1);
  EXPECT_TRUE(Shows("You are not in an alliance.")) << Dump();
  EXPECT_EQ(svc_.net.Count(CommandID::SendChat), 0u);
  ui_->ClosePopup(ui::PopupType::OK);

  JoinAlliance();
  // The window opens on the room that had the focus last, so this is set before Open, as is the
  // alliance without which that room could not be shown.
  core::GameData::curFocusChattingType = ChattingType::CTT_Alliance;
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->curChattingType, ChattingType::CTT_Alliance);
  // The data is changed before the notice goes out, so that the window finds no alliance when it
  // reacts to the call.
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  routine::Hub<routine::HubChat>()->Notify([](core::GameNotification& v) { v.OnLeaveAlliance(); });
  Frames(1);
  EXPECT_EQ(w->curChattingType, ChattingType::CTT_Continent);
}

}  // namespace

namespace {

// On the conquest map a cell link only closes the popups: that map has no such cell to go to.
TEST_F(ChatScreensTest, ACellLinkOnTheConquestMapClosesThePopupsAndStaysThere) {
  ui_->ChangeGameState(ui::GameStateChangeType::WorldConquest);
  Settle();
  ASSERT_EQ(ui_->GetCurGameState(), ui::GameState::WorldConquest);
  ASSERT_NE(Open(), nullptr);
  // The link sits on a bare object and is given a finished target, which leaves out the text and
  // the finger position and tests the action alone.
  auto* link = engine_->CreateObject("Link", root_)->AddComponent<social::URLOnClick>();
  social::LinkTarget cell;
  cell.action = LinkAction::TileCoordinate;
  cell.cell = {510, 490};
  link->Act(cell);
  Settle();
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::Chatting));
  EXPECT_EQ(ui_->GetCurGameState(), ui::GameState::WorldConquest);
  // Still empty, so no move to the cell was left behind to take effect on a later return to the
  // field map.
  EXPECT_TRUE(core::GameData::FieldInfo()->centerCoordinate.empty());
}

}  // namespace

namespace {

// Under the story dungeon's exploration a link does nothing: the dungeon must not be left by it.
TEST_F(ChatScreensTest, ALinkTappedUnderTheDungeonExplorationDoesNothing) {
  Room().push_back(ChatLine(101, "Cedric", "[url=CMT_TileCoordinateLink,510:490]510:490[/url]"));
  ASSERT_NE(Open(), nullptr);
  auto* chat = root_->Find("ChattingPopup(Clone)/Scroll/ContinentTable/101/Other/Chat");
  ASSERT_NE(chat, nullptr);
  auto* link = chat->GetComponent<social::URLOnClick>();
  ASSERT_NE(link, nullptr);
  // The order matters: the first pass has to leave the chat open for the second. The second pass
  // then shows that the very same link does act once the exploration is closed, so the silence
  // before was due to the dungeon and not to a link that never worked.
  for (const bool exploring : {true, false}) {
    if (exploring) {
      ASSERT_NE(ui_->MakePopup(ui::PopupType::StoryDungeonExplore), nullptr);
      Settle();
    }
    link->OnClick();
    Settle();
    // The cell link closes every popup when it acts.
    EXPECT_EQ(ui_->IsOpenPopup(ui::PopupType::Chatting), exploring) << exploring;
    if (exploring) ui_->ClosePopup(ui::PopupType::StoryDungeonExplore);
  }
}

}  // namespace
