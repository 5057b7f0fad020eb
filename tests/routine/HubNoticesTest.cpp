/*
 * Covers what the hub tells the player outside the game screens: server notices, push settings,
 * working-list flags, the review prompt and the popup for fatal errors. The tests call the hub
 * directly and read the outcome from recorded popups, sent requests, stored values and captured
 * log lines. The log tests also cover re-entry and threads, since the hub listens to the same log
 * it writes to.
 */
#include <thread>

#include "HubFixture.h"
#include "engine/Log.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"

namespace hubtest {
namespace {

using nDataTables::SystemLanguageType;

// Entries keep the order given, so a test can put the wanted language behind another one.
pc::NoticeInfo Notice(std::vector<std::pair<SystemLanguageType, std::string>> contents) {
  pc::NoticeInfo n;
  n.ContentList.emplace();
  for (auto& [lang, text] : contents) {
    n.ContentList->push_back({static_cast<uint16_t>(lang), text});
  }
  return n;
}

TEST_F(HubTest, NoticesShowTheGameLanguageThenEnglishThenNothing) {
  core::ApplicationData::SetGameLanguage("SLT_FR");
  hub_->ReqGetNoticeList();
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetNoticeList);
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotIndicator);
  auto rsp = std::make_shared<pc::RspGetNoticeList_data>();
  // With French set, the first notice falls back to English. The second has neither language and
  // still opens, with empty text. The third shows French although English stands before it, so
  // list order doesn't decide.
  rsp->NoticeList = std::vector<pc::NoticeInfo>{
      Notice({{SystemLanguageType::SLT_KR, "점검"}, {SystemLanguageType::SLT_US, "Maintenance"}}),
      Notice({{SystemLanguageType::SLT_KR, "점검"}}),
      Notice({{SystemLanguageType::SLT_US, "Sale"}, {SystemLanguageType::SLT_FR, "Soldes"}})};
  svc_.net.Reply(0, rsp);
  ASSERT_EQ(svc_.popups.notices.size(), 3u);
  EXPECT_EQ(svc_.popups.events,
            (std::vector<std::string>{"notify:Maintenance", "notify:", "notify:Soldes"}));
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::GMNotice);
}

TEST_F(HubTest, PushSettingIsAppendedThenChangedInPlace) {
  // Answers the newest request at once, so each save is complete before the next one starts.
  auto save = [this](uint16_t type, bool active) {
    pc::PushConfigGroupInfo g;
    g.Type = type;
    g.IsActive = active;
    hub_->ReqSetLordPushConfigGroup(g);
    svc_.net.Reply(svc_.net.sent.size() - 1,
                   std::make_shared<pc::RspSetLordPushConfigGroup_data>());
  };
  save(3, true);
  save(3, false);
  save(5, true);
  const auto& list = *core::GameData::pushConfigInfo->PushConfigGroupList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Type, 3);
  EXPECT_FALSE(list[0].IsActive);
  EXPECT_TRUE(list[1].IsActive);
  // The request carries just the group that changed, not the whole stored list.
  EXPECT_EQ(svc_.net.Request<pc::ReqSetLordPushConfigGroup_data>(0)->PushConfigGroupList->size(),
            1u);
}

TEST_F(HubTest, WorkingListFlagsAreSetNotCounted) {
  MakeView("v");
  Frame(0.01);
  const auto t = nDataTables::WorkinglistNotiCountType::Collect_Trap;
  hub_->AddWorkingListNotiCount(t);
  hub_->AddWorkingListNotiCount(t);
  EXPECT_EQ(core::GameData::WorkingListCountList[t], 1);
  hub_->MinusWorkingListNotiCount(t);
  EXPECT_EQ(core::GameData::WorkingListCountList[t], 0);
  // Two adds and one removal give three entries: the second add changes no value but still tells
  // the views.
  EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(HubTest, ReviewPromptShowsOncePerLordOnTheDevice) {
  core::GameData::rspLogin_data->LordID = "lord-1";
  hub_->OpenUI_ReviewInduce();
  ASSERT_EQ(svc_.popups.Count("ok:"), 1);
  EXPECT_EQ(svc_.popups.Last(), "ok:String_UI_OK:60000|String_UI_OK:60001|String_UI_OK:60002");
  hub_->OpenUI_ReviewInduce();  // closed without going to the store: still not again
  EXPECT_EQ(svc_.popups.Count("ok:"), 1);
  // The mark is written when the prompt opens, not when it is accepted, and its key begins with
  // the lord's ID. So a second lord on the same device still gets the prompt.
  EXPECT_EQ(svc_.store.GetInt("lord-1_LSK_ReviewPopup"), 1);
  svc_.popups.okButton();
  EXPECT_EQ(svc_.popups.Last(), "url:https://store.example/app");

  core::GameData::rspLogin_data->LordID = "lord-2";
  hub_->OpenUI_ReviewInduce();
  EXPECT_EQ(svc_.popups.Count("ok:"), 2);

  // The store address comes from a server reply: anything but a web page stays closed.
  svc_.rules.marketAddress = "intent://settings#Intent;end";
  svc_.popups.okButton();
  // The one url is that of the first lord; the intent address added none.
  EXPECT_EQ(svc_.popups.Count("url:"), 1);
}

TEST_F(HubTest, LogHookOpensTheQuittingPopupForErrorsOnlyAndIgnoresItsOwnLines) {
  using LogType = routine::GameRoutine::LogType;
  core::ApplicationData::SetbShowDebugLog(true);
  hub_->LogCallback("cond", "trace-warning", LogType::Warning);
  EXPECT_TRUE(svc_.net.errorPopups.empty());
  EXPECT_TRUE(logs_.Contains("trace-warning"));
  hub_->LogCallback("cond", "trace-exception", LogType::Exception);
  ASSERT_EQ(svc_.net.errorPopups.size(), 1u);
  EXPECT_EQ(svc_.net.errorPopups[0].find(
                "치명적인 오류가 발견되어 앱을 종료합니다.\n재시작 하여 주세요."),
            0u);

  // The hook writes to the log it listens to: its own line does not come back in.
  int hooked = 0;
  // The sink hands each line back to the hub, as the registered hook would. SetSink returns the
  // sink it replaces, which is put back before the check.
  auto previous = engine::log::SetSink([this, &hooked](engine::LogLevel, std::string_view line) {
    ++hooked;
    hub_->LogCallback("cond", std::string(line), LogType::Log);
  });
  hub_->LogCallback("cond", "outer", LogType::Log);
  engine::log::SetSink(std::move(previous));
  // One line for one call shows that the nested call wrote nothing. Without that stop, each line
  // would cause another without end.
  EXPECT_EQ(hooked, 1);

  hub_->ReqAdminTraceLog("c", "s", LogType::Assert);
  EXPECT_EQ(svc_.net.Request<pc::ReqAdminTraceLog_data>(0)->TraceMsg,
            "condition : c stackTrace : s type : Assert");
}

TEST_F(HubTest, RegisteredLogCallbackHearsEngineLinesOfTheMainThreadOnly) {
  hub_->RegisterLogCallback();
  engine::log::Warning("warned on the main thread");
  // The thread is joined before the check, so its error has surely been logged by then. The same
  // level on the main thread does open the popup, which leaves the thread as the only difference.
  std::thread([] { engine::log::Error("failed on another thread"); }).join();
  EXPECT_TRUE(svc_.net.errorPopups.empty());  // the other thread's error opened nothing
  engine::log::Error("failed on the main thread");
  EXPECT_EQ(svc_.net.errorPopups.size(), 1u);
}

}  // namespace
}  // namespace hubtest
