// A headless UI with the shipped sheets and texts, the hub on recording fakes and the alliance
// entry screens registered; helpers put the lord in or out of an alliance, set his castle and
// gold, tap by path, and read what went out.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/AllianceEntryScreens.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "rules/text/Notices.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "text/QorLocal.h"
#include "ui/UITestSupport.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace alliance_test {

namespace pc = packet_client2continent;

// The toasts and popups the text rules open.
class RecordingNotices : public rules::NoticeSink {
 public:
  // Both kinds land here in the order they open; the prefix "ok:" or "notify:" tells them apart.
  std::vector<std::string> shown;
  void OpenOKPopup(const std::string& explain) override { shown.push_back("ok:" + explain); }
  void OpenNotifyPopup(const std::string& text) override { shown.push_back("notify:" + text); }
};

class AllianceEntryTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::GameRoutine::InstallServices();
    // Set hands back the sink that was there. It is kept because notices_ dies with the fixture,
    // and TearDown must put the old one back before that.
    previousNotices_ = core::services::Set<rules::NoticeSink>(&notices_);
    alliance::RegisterAllianceEntryScreens();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "lord-me";
    Castle(10);
    Gold(0);
  }
  void TearDown() override {
    // Roughly the reverse of SetUp: the engine goes first, while the notice sink, the services and
    // the sheets its screens may use are still there.
    engine_.reset();
    core::services::Set<rules::NoticeSink>(previousNotices_);
    routine::GameRoutine::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }

  // Replaces the whole building list with one building of type 1, the castle, so a test that needs
  // others must add them afterwards.
  static void Castle(uint8_t level) {
    auto& town = *core::GameData::MyTownInfo;
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Type = 1;
    castle.Level = level;
    town.MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{castle};
  }
  // Fills the free wallet only and replaces the wallet as a whole, so amounts from earlier calls
  // do not add up.
  static void Gold(int64_t amount) {
    auto& town = *core::GameData::MyTownInfo;
    town.MyWalletInfo_data = std::make_shared<pc::RspMyWalletInfo_data>();
    town.MyWalletInfo_data->Wallet = std::make_shared<pc::Wallet>();
    pc::Resource gold;
    gold.Type = 1;
    gold.Amount = amount;
    town.MyWalletInfo_data->Wallet->FreeGoldCoinWallet = std::vector<pc::Resource>{gold};
  }
  // Puts me into an alliance of that rank, whose ranks hold the given functions.
  static pc::AllianceInfo4Join& Join(
      uint16_t rank, std::vector<std::pair<uint16_t, uint16_t>> rankFunctions = {}) {
    auto& mine = *core::GameData::MyAllianceInfo;
    mine.MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
    mine.MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
    mine.MyAllianceInfo_data->Info->MyAlPrivilegeLevelGroup = rank;
    auto own = std::make_shared<pc::AllianceInfo4Join>();
    own->UUID = "al-own";
    own->Name = "Dawn Riders";
    own->LeaderNickname = "Aldwin";
    own->MemberCount = 10;
    own->MaxMemberCount = 50;
    mine.MyAllianceInfo_data->Info->MyAlliance = own;
    mine.AllianceMemberPrivateList_data = std::make_shared<pc::RspAllianceMemberPrivateList_data>();
    pc::AllianceLordProfile me;
    me.LordID = "lord-me";
    // The rank stands in two places, the lord's own info and his entry in the member list, and
    // both must agree; the id is the one SetUp logged in with.
    me.PGLevel = rank;
    mine.AllianceMemberPrivateList_data->List = std::vector<pc::AllianceLordProfile>{me};
    mine.rspAlliancePrivilegeFunction = std::make_shared<pc::RspAlliancePrivilegeFunction_data>();
    std::vector<pc::AllianceGroup2Function> list;
    // Each pair is a rank and a function: {4, 8} gives rank 4 function 8. A right that is not
    // listed has no record at all, rather than one with Value false.
    for (auto [group, function] : rankFunctions) {
      pc::AllianceGroup2Function f;
      f.Group = group;
      f.Function = function;
      f.Value = true;
      list.push_back(f);
    }
    mine.rspAlliancePrivilegeFunction->List = list;
    // The stored record itself, so a test may change it after joining. Another Join puts a new
    // record in its place; copy this one if it is needed later.
    return *own;
  }
  static pc::AllianceInfo4Join Alliance(const std::string& uuid, const std::string& name) {
    pc::AllianceInfo4Join a;
    a.UUID = uuid;
    a.Name = name;
    a.LeaderNickname = "Leader of " + name;
    a.MemberCount = 5;
    a.MaxMemberCount = 50;
    return a;
  }
  // Ids take the prefix, names do not: Page(3, "more-") gives more-0 to more-2, named Alliance0 to
  // Alliance2, so pages with different prefixes differ by id only.
  static std::vector<pc::AllianceInfo4Join> Page(int count, const std::string& prefix = "al-") {
    std::vector<pc::AllianceInfo4Join> out;
    for (int i = 0; i < count; ++i)
      out.push_back(Alliance(prefix + std::to_string(i), "Alliance" + std::to_string(i)));
    return out;
  }

  template <class T>
  T* Open(ui::PopupType type) {
    auto* p = ui_->MakePopup<T>(type);
    Frames(1);
    return p;
  }
  // As a person taps: by the part's path on the screen.
  void Press(engine::Object& popup, const std::string& path) {
    engine::Object* o = popup.Find(path);
    // This assert ends only the helper, not the test, so the calling test runs on after a path is
    // missing.
    ASSERT_NE(o, nullptr) << path;
    widgets::ScreenDriver screen(*engine_);
    // The tap goes through the screen driver by the part's full path instead of calling its
    // handler, and a tap the driver cannot make fails with its own reason.
    EXPECT_TRUE(screen.Tap(widgets::WidgetPath(*o))) << screen.LastError();
    Frames(1);
  }
  // Typing replaces what the field held.
  void Type(engine::Object& popup, const std::string& path, const std::string& text) {
    auto* input = popup.Find(path)->GetComponent<widgets::UIInput>();
    ASSERT_NE(input, nullptr) << path;
    // The field may keep less than the text given, so read its value back where length matters.
    input->SetValue(text);
    Frames(1);
  }
  static std::string Text(engine::Object& popup, const std::string& path) {
    engine::Object* o = popup.Find(path);
    // A label that is missing or hidden reads "-", so an empty string means it is shown without
    // text.
    auto* l = o && o->ActiveInHierarchy() ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }
  static bool Shown(engine::Object& popup, const std::string& path) {
    engine::Object* o = popup.Find(path);
    return o && o->ActiveInHierarchy();
  }
  static bool Enabled(engine::Object& popup, const std::string& path) {
    auto* b = popup.Find(path)->GetComponent<widgets::UIButton>();
    return b && b->IsEnabled();
  }
  // The commands sent, in order.
  std::vector<pc::CommandID> Commands() const {
    std::vector<pc::CommandID> out;
    for (const auto& s : svc_.net.sent) out.push_back(s.command);
    return out;
  }
  template <class Req>
  std::shared_ptr<Req> LastSent() const {
    // Searches from the newest command back and skips other types, so the result is the latest
    // Req, or null when none was sent.
    for (auto it = svc_.net.sent.rbegin(); it != svc_.net.sent.rend(); ++it)
      if (auto r = it->record.As<Req>()) return r;
    return nullptr;
  }
  std::string OkText() {
    auto* ok = ui_->GetPopupObj(ui::PopupType::OK);
    return ok ? Text(*ok, "Explain") : std::string("-");
  }
  void PressOk() {
    auto* ok = ui_->GetPopupObj(ui::PopupType::OK);
    ASSERT_NE(ok, nullptr);
    Press(*ok, "OkButton");
  }
  static std::string Local(const char* sheet, int key) { return text::QorLocal::Get(sheet, key); }

  // Declared first, so it is built before the other members here and destroyed after them.
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  RecordingNotices notices_;
  rules::NoticeSink* previousNotices_ = nullptr;
};

}  // namespace alliance_test
