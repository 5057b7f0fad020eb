/*
 * Walks the hub's wonder popups, guardian changes and state notices, with replies given by hand so
 * that the waiting between steps is visible. A view journals what the hub announces, while popups
 * and toasts are recorded in svc_.popups. Because the two logs are separate, order between them is
 * proved by looking at one before the next reply is given. The alliance overview in core::GameData
 * is shared state: a member's popup reads it, and replies to the overview request replace it.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/WorldContentCommands.h"

namespace hubtest {
namespace {

using nDataTables::FieldObjType;
using nDataTables::WonderFieldObjStateType;
using nDataTables::WonderObjGuardianType;

// Journals a type number or a list's size rather than the contents, which is enough to tell which
// announcement came and with which reply.
struct WonderView : View {
  void OnCompleteWonder(FieldObjType t) override {
    Write("complete " + std::to_string(static_cast<int>(t)));
  }
  void OnUpdateWonderBuildingAlliance(const std::vector<pc::AllianceWonderInfo>& l) override {
    Write("building " + std::to_string(l.size()));
  }
  void OnUpdateWonderGuardianData(const std::vector<pc::WonderGuardianInfo>& l) override {
    Write("guardians " + std::to_string(l.size()));
  }
};

pc::AllianceWonderInfo Wonder(const std::string& owner, WonderFieldObjStateType state) {
  pc::AllianceWonderInfo w;
  // The type is fixed, so lists built here always belong to the wonder the tests open; only owner
  // and state vary.
  w.FOType = static_cast<uint16_t>(FieldObjType::FO_Wonder1);
  w.OwnerAllianceUUID = owner;
  w.StateType = static_cast<uint16_t>(state);
  return w;
}

class HubWorldWonderTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    view_ = AddView<WonderView>();
  }
  // Popup events and hooks in the order they happened.
  std::vector<std::string> Popups() const { return svc_.popups.events; }
  // Answers the latest request, so it must be called while the building request is the last one
  // sent.
  void ReplyBuilding(std::vector<pc::AllianceWonderInfo> list) {
    auto rsp = std::make_shared<pc::RspGetWonderInfoByFOType_data>();
    rsp->WonderInfoList = std::move(list);
    ReplyLast(rsp);
  }
  // The guardians are default records; only their number is used to follow them from the reply to
  // the view and the popup.
  void ReplyGuardians(std::size_t n) {
    auto rsp = std::make_shared<pc::RspGetWonderGuardianInfoByFOType_data>();
    rsp->WonderGuardianInfoList = std::vector<pc::WonderGuardianInfo>(n);
    ReplyLast(rsp);
  }
  WonderView* view_ = nullptr;
};

TEST_F(HubWorldWonderTest, ADetailAtLevelZeroReachesTheCallerAsLevelOne) {
  // Starts at -1 so that a callback that never ran cannot be mistaken for a level of 0 or 1.
  int level = -1;
  hub_->ReqGetAllianceWonderDetailInfo(
      {300, 300}, [&](const std::shared_ptr<pc::RspGetAllianceWonderDetailInfo_data>& rsp) {
        level = rsp->WonderInfo->Level;
      });
  EXPECT_EQ(svc_.net.Request<pc::ReqGetAllianceWonderDetailInfo_data>(0)->Pos,
            (std::vector<int32_t>{300, 300}));
  auto rsp = std::make_shared<pc::RspGetAllianceWonderDetailInfo_data>();
  // The level is left as the record's default; the hub has to raise it before the caller sees it.
  rsp->WonderInfo = std::make_shared<pc::FieldAllianceWonderDetailInfo>();
  ReplyLast(rsp);
  EXPECT_EQ(level, 1);
}

TEST_F(HubWorldWonderTest, OutsideAnAllianceTheStatesPickTheBuildingOrTheGuardiansView) {
  using S = WonderFieldObjStateType;
  struct Case {
    std::vector<pc::AllianceWonderInfo> list;
    bool guardians;
  };
  // The popup is opened for owner "b". In the first case b's wonder is being built and the
  // building reply is enough; in the second b's state is Empty while a's is Building, and the
  // guardians are needed too.
  for (const Case& c :
       {Case{{Wonder("a", S::WFST_Incomplete), Wonder("b", S::WFST_Building)}, false},
        Case{{Wonder("a", S::WFST_Building), Wonder("b", S::WFST_Empty)}, true}}) {
    journal_.clear();
    svc_.popups.events.clear();
    hub_->OpenPopup_WonderDetailInfoPopup(FieldObjType::FO_Wonder1, "b");
    // The sent list is not cleared between the cases, so the request just made is found from the
    // end instead of at index 0.
    EXPECT_EQ(svc_.net.Request<pc::ReqGetWonderInfoByFOType_data>(svc_.net.sent.size() - 1)->FOType,
              static_cast<uint16_t>(FieldObjType::FO_Wonder1));
    ReplyBuilding(c.list);
    if (c.guardians) {
      // The building list alone must not open the popup here, or it would show without its
      // guardians.
      EXPECT_TRUE(Popups().empty());
      ReplyGuardians(3);
    }
    // The views heard the lists before the popup opened.
    const Journal heard =
        c.guardians ? Journal{"v:building 2", "v:guardians 3"} : Journal{"v:building 2"};
    EXPECT_EQ(journal_, heard);
    ASSERT_EQ(Popups(), (std::vector<std::string>{"popup:332"}));
    // The cast needs the exact stored type and throws otherwise, so it also pins down what the
    // popup is handed: a shared pointer to the view first, then the guardian list by value.
    auto view =
        std::any_cast<std::shared_ptr<pc::WonderInfoForAllianceView>>(svc_.popups.popupArgs.at(0));
    EXPECT_EQ(view->Count, 2);
    // In these two cases the completed flag goes together with the guardians' view.
    EXPECT_EQ(view->IsCompleted, c.guardians);
    // Stops the test before the pointer is followed on the next line.
    ASSERT_TRUE(view->WonderInfo);
    // The list holds both owners, so this shows that the entry was picked by the owner passed to
    // the popup and not by its position, which is second.
    EXPECT_EQ(view->WonderInfo->OwnerAllianceUUID, "b");
    if (c.guardians) {
      EXPECT_EQ(
          std::any_cast<std::vector<pc::WonderGuardianInfo>>(svc_.popups.popupArgs.at(1)).size(),
          3u);
    }
  }
}

TEST_F(HubWorldWonderTest, AMembersViewOfACompletedWonderAsksOnlyForTheGuardians) {
  auto overview = std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
  overview->AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
  pc::WonderInfoForAllianceView mine;
  mine.FOType = static_cast<uint16_t>(FieldObjType::FO_Wonder1);
  mine.IsCompleted = true;
  overview->AlFOInfo->WonderInfoForView = std::vector<pc::WonderInfoForAllianceView>{mine};
  // Seeds the overview directly, so the hub finds the wonder already marked as completed and has
  // no need to ask for the building list.
  core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data = overview;
  hub_->OpenPopup_WonderDetailInfoPopup(FieldObjType::FO_Wonder1);
  // The count matters as much as the command: one request means that the building list was
  // skipped.
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetWonderGuardianInfoByFOType);
  ReplyGuardians(1);
  EXPECT_EQ(Popups(), (std::vector<std::string>{"popup:332"}));
}

TEST_F(HubWorldWonderTest, AppointingOrDismissingRefreshesThatWondersGuardiansOnce) {
  hub_->ReqSetWonderGuardian(FieldObjType::FO_Wonder3, WonderObjGuardianType::WOGT_Defense,
                             "lord-7");
  auto set = svc_.net.Request<pc::ReqSetWonderGuardian_data>(0);
  // The guardian type travels as its number, and WOGT_Defense is 2.
  EXPECT_EQ(set->WOGType, 2);
  EXPECT_EQ(set->LordUUID, "lord-7");
  ReplyLast(std::make_shared<pc::RspSetWonderGuardian_data>());
  hub_->ReqClearWonderGuardian(FieldObjType::FO_Wonder3, WonderObjGuardianType::WOGT_Attack);
  ReplyLast(std::make_shared<pc::RspClearWonderGuardian_data>());
  // One refresh follows the appointment and one the dismissal, which makes two in total.
  ASSERT_EQ(svc_.net.Count(CommandID::GetWonderGuardianInfoByFOType), 2u);
  // The index counts all requests sent, so 1 is the refresh right after the appointment at 0.
  EXPECT_EQ(svc_.net.Request<pc::ReqGetWonderGuardianInfoByFOType_data>(1)->FOType,
            static_cast<uint16_t>(FieldObjType::FO_Wonder3));
  // Only the later refresh is answered, hence the single journal entry below. No popup opens,
  // because a refresh merely updates views that are already there.
  ReplyGuardians(2);
  EXPECT_EQ(journal_, (Journal{"v:guardians 2"}));
  EXPECT_TRUE(Popups().empty());
}

TEST_F(HubWorldWonderTest, TheOverallHistoryStartsAtZeroOnceTheAllianceOverviewIsIn) {
  hub_->OpenPopup_WondersOverallInfoPopup();
  // The history request must not go out together with the overview's; it appears as the second
  // request only after the reply.
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetAllianceFieldObjInfo);
  auto overview = std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
  ReplyLast(overview);
  // The reply's own object is stored for later readers, not a copy of it.
  EXPECT_EQ(core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data, overview);
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetWonderHistoryPage_data>(1)->Offset, 0);
  auto page = std::make_shared<pc::RspGetWonderHistoryPage_data>();
  page->WonderHistoryInfoList = std::vector<pc::WonderHistoryInfo>(4);
  ReplyLast(page);
  EXPECT_EQ(Popups(), (std::vector<std::string>{"popup:336"}));
}

TEST_F(HubWorldWonderTest, AStateChangeToastsByActionAndCompletesAfterTheAllianceOverview) {
  pc::NotiChangeWonderState_data noti;
  noti.FOType = static_cast<uint16_t>(FieldObjType::FO_Wonder1);
  noti.OwnerAllianceInitial = "DAWN", noti.OwnerAllianceName = "Dawn";
  const std::string complete = "v:complete " + std::to_string(noti.FOType);
  // Outside an alliance the completion is announced at once; only 2, 5 and 6 have a toast.
  for (auto [action, toast] : {std::pair{6, "String_UI_Field:7"},
                               {5, "String_UI_Field:8"},
                               {2, "String_UI_Field:6"},
                               {3, ""}}) {
    svc_.popups.events.clear();
    journal_.clear();
    // The same notice is reused and only its action changes, so a difference in toasts can come
    // from nothing else.
    noti.ActionType = static_cast<uint16_t>(action);
    hub_->OnNotiChangeWonderState(noti);
    EXPECT_EQ(Popups(), *toast ? std::vector<std::string>{std::string("notify:") + toast}
                               : std::vector<std::string>{})
        << action;
    EXPECT_EQ(journal_, (Journal{complete}));
  }
  EXPECT_TRUE(svc_.net.sent.empty());
  // A member's views read the alliance's overview: the completion follows its reply.
  svc_.rules.inAlliance = true;
  // The notice still carries action 3 from the last turn of the loop, so this part is about the
  // completion alone.
  journal_.clear();
  hub_->OnNotiChangeWonderState(noti);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetAllianceFieldObjInfo);
  // Announcing now would let the views read an overview that does not yet know of the change.
  EXPECT_TRUE(journal_.empty());
  ReplyLast(std::make_shared<pc::RspGetAllianceFieldObjInfo_data>());
  EXPECT_EQ(journal_, (Journal{complete}));
}

}  // namespace
}  // namespace hubtest
