// The troop selection: its fills over a small town, the rows' limits, the march's facts, the
// variant each target kind gets and what its march button sends.
#include <limits>
#include <map>
#include <memory>

#include "core/MarchPreset.h"
#include "field/FieldTestSupport.h"
#include "field/TileActionBtn.h"
#include "field/troops/SelectUnitList.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "field/troops/SelectUnitPopup_Manager.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchTime.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "support/RoutineFakes.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/UnitTable.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;
using nDataTables::UnitType;
using Host = SelectUnitPopup_Manager;
using Kind = SelectUnitPopup_Manager::ComponentKind;

struct SelectUnitFixtureUnit {
  UnitType type;
  int tier;
  double power;
  int speed;
  float cargo;
  int inTown;
};

class SelectUnitPopupTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
    InstallTroopSelection();
    routine::Hub<routine::HubCore>();  // the hub the buttons send through
  }
  void TearDown() override {
    UninstallTroopSelection();
    core::services::Set<routine::HubNet>(previousNet_);
    FieldViewTest::TearDown();
  }
  // A town of these units, with table rows of their own figures.
  void Town(const std::vector<SelectUnitFixtureUnit>& units) {
    const auto shipped = datatables::UnitTable();
    auto table = std::make_shared<nDataTables::cUnitTable>();
    table->UnitDisplay = shipped->UnitDisplay;
    auto troop = std::make_shared<pc::TroopObj>();
    troop->Units.emplace();
    for (const auto& u : units) {
      nDataTables::cUnit_Attribute row;
      row.UnitTypeName = u.type;
      row.UnitTier = u.tier;
      row.Power = u.power;
      row.Speed = u.speed;
      row.CargoCapacity = u.cargo;
      table->Unit_Attribute.push_back(row);
      pc::UnitObj obj;
      obj.Type = static_cast<uint16_t>(u.type);
      obj.Count = u.inTown;
      troop->Units->push_back(obj);
    }
    datatables::Install(table);
    auto& town = *core::GameData::MyTownInfo;
    town.MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
    town.MyTroopInTown_data->Troop = troop;
  }
  void SmallTown() {
    Town({{UnitType::UT_Swordman, 3, 6, 20, 15, 500},
          {UnitType::UT_Axeman, 1, 2, 30, 10, 1000},
          {UnitType::UT_Archer, 1, 2, 40, 8, 200}});
  }
  template <class T = SelectUnitPopup_Base>
  T* Open(FieldObjType kind) {
    auto* popup = routine::Hub<routine::HubFieldMarchPopups>()->OpenPopup_SelectUnit(kind);
    return dynamic_cast<T*>(popup);
  }
  SelectUnitPopup_Base* OpenSingle(FieldObjType kind, SingleMarchPurpose purpose, int lv = 1) {
    auto* popup = Open(kind);
    popup->SetInfo(kind, 0, rules::GameUtils::GetOnceMarchMaxUnitCount(), {505, 505}, purpose, lv);
    return popup;
  }
  static std::map<UnitType, int> Counts(const SelectUnitPopup_Base& p) {
    std::map<UnitType, int> out;
    for (auto* r : p.Rows()) out[static_cast<UnitType>(r->unitObj.Type)] = r->Count();
    return out;
  }
  static std::string Label(SelectUnitPopup_Base& p, Host::MarchInfoType type) {
    engine::Object* row = p.manager.Get()->GetMarchInfo(type);
    if (!row || !row->ActiveSelf()) return "(hidden)";
    return row->Find("Label")->GetComponent<widgets::UILabel>()->Text();
  }
  test::FakeHubNet net_;
  routine::HubNet* previousNet_ = nullptr;
};

TEST_F(SelectUnitPopupTest, EachFillGivesItsRowsAndNeverPassesTheTownOrTheCap) {
  SmallTown();
  auto preset = std::make_shared<core::MarchPresetData>();
  preset->presetName = "Vanguard";
  preset->unitList = {{static_cast<uint16_t>(UnitType::UT_Swordman), 500},
                      {static_cast<uint16_t>(UnitType::UT_Axeman), 1000}};
  core::GameData::MyTownInfo->TroopPresetList[nDataTables::MarchPresetType::MPT_First] = preset;
  auto* popup = OpenSingle(FieldObjType::FO_SmallMonster, SingleMarchPurpose::SMPP_Attack);
  Host* host = popup->manager.Get();
  ASSERT_EQ(popup->onceUnitCount, 1200);
  // Opening: the strongest troop, the best tier whole.
  EXPECT_EQ(Counts(*popup)[UnitType::UT_Swordman], 500);
  EXPECT_EQ(popup->curSelectedUnitCount, 1200);
  using Sw = std::map<UnitType, int>;
  struct Case {
    const char* name;
    void (Host::*fill)();
    Sw want;
  } cases[] = {
      // A third of the cap each, the 200 archers short go to the strongest first.
      {"balance",
       &Host::OnSort_Balance,
       {{UnitType::UT_Swordman, 500}, {UnitType::UT_Axeman, 500}, {UnitType::UT_Archer, 200}}},
      {"speed",
       &Host::OnSort_Speed,
       {{UnitType::UT_Swordman, 0}, {UnitType::UT_Axeman, 1000}, {UnitType::UT_Archer, 200}}},
      {"load",
       &Host::OnSort_Loadge,
       {{UnitType::UT_Swordman, 500}, {UnitType::UT_Axeman, 700}, {UnitType::UT_Archer, 0}}},
      // The preset's counts, cut to what still fits.
      {"preset",
       &Host::OnSort_Preset1,
       {{UnitType::UT_Swordman, 500}, {UnitType::UT_Axeman, 700}, {UnitType::UT_Archer, 0}}},
  };
  for (const auto& c : cases) {
    (host->*c.fill)();
    EXPECT_EQ(Counts(*popup), c.want) << c.name;
    EXPECT_LE(popup->curSelectedUnitCount, 1200) << c.name;
  }
  EXPECT_EQ(host->titleLabel->Text(), "Vanguard");
  EXPECT_TRUE(host->preset1Selected->ActiveSelf());
  // A fill clears the preset marker; clear empties, and a second clear replays the fill.
  host->OnSort_Speed();
  EXPECT_FALSE(host->preset1Selected->ActiveSelf());
  host->OnSort_Clear();
  EXPECT_EQ(popup->curSelectedUnitCount, 0);
  host->OnSort_Clear();
  EXPECT_EQ(Counts(*popup)[UnitType::UT_Axeman], 1000);
  // An unsaved preset says so and changes nothing.
  RecordingNotices notices;  // installed after the UI's own sink
  host->OnSort_Preset2();
  EXPECT_EQ(notices.toasts, std::vector<std::string>{"This preset has not been saved yet."});
  EXPECT_EQ(Counts(*popup)[UnitType::UT_Axeman], 1000);
}

TEST_F(SelectUnitPopupTest, ARowHoldsItsCountWithinTheTownAndWhatStillFits) {
  SmallTown();
  auto* popup = OpenSingle(FieldObjType::FO_SmallMonster, SingleMarchPurpose::SMPP_Attack);
  popup->manager.Get()->OnSort_Clear();
  SelectUnitList* axe = popup->RowOf(UnitType::UT_Axeman);
  SelectUnitList* sword = popup->RowOf(UnitType::UT_Swordman);
  ASSERT_TRUE(axe && sword);
  struct Case {
    const char* typed;
    int want;
  } typed[] = {{"5000", 1000}, {"abc", 0}, {"-4", 0}, {"99999999999999999999", 0}, {"250", 250}};
  for (const auto& c : typed) {
    axe->inputCurTroopCount->Set(c.typed, true);
    EXPECT_EQ(axe->Count(), c.want) << c.typed;
  }
  axe->SetValue(1000);
  // The swordmen may take only the 200 left under the cap, slider or plus alike.
  sword->slider->SetValue(1.0f);
  EXPECT_EQ(sword->Count(), 200);
  sword->OnIncrease();
  EXPECT_EQ(sword->Count(), 200);
  EXPECT_EQ(popup->curSelectedUnitCount, 1200);
  popup->RowOf(UnitType::UT_Archer)->OnDecrease();
  EXPECT_EQ(popup->RowOf(UnitType::UT_Archer)->Count(), 0);
  EXPECT_EQ(axe->inputCurTroopCount->Value(), "1000");
  // The hub's total-count notice reaches the row through the observer beside it.
  auto* observer = sword->GetObject().GetComponent<SelectUnitListObserver>();
  ASSERT_NE(observer, nullptr);
  observer->OnChangeTotalUnitCountInSelectUnitPopup(7, 900);
  EXPECT_EQ(sword->curSelectedUnitCount, 7);
  EXPECT_EQ(sword->maxSelectedUnitCount, 900);
}

TEST_F(SelectUnitPopupTest, ATroopChangeKeepsEachRowsChoiceCutToWhatTheTownStillHolds) {
  SmallTown();
  auto* popup = OpenSingle(FieldObjType::FO_SmallMonster, SingleMarchPurpose::SMPP_Attack);
  popup->manager.Get()->OnSort_Clear();
  popup->SetRowValue(UnitType::UT_Swordman, 400);
  popup->SetRowValue(UnitType::UT_Axeman, 300);
  popup->SetRowValue(UnitType::UT_Archer, 50);
  // A march left with most of the axemen.
  (*core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units)[1].Count = 100;
  popup->OnUpdateTownUnit();
  EXPECT_EQ(Counts(*popup), (std::map<UnitType, int>{{UnitType::UT_Swordman, 400},
                                                     {UnitType::UT_Axeman, 100},
                                                     {UnitType::UT_Archer, 50}}));
  EXPECT_EQ(popup->curSelectedUnitCount, 550);
}

TEST_F(SelectUnitPopupTest, TheFactsFollowTheChosenUnits) {
  SmallTown();
  auto* popup = OpenSingle(FieldObjType::FO_SmallMonster, SingleMarchPurpose::SMPP_Attack);
  Host* host = popup->manager.Get();
  host->OnSort_Speed();
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::UnitCount), "1,200 / 1,200");
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::Power), "2,400");
  // The slowest chosen unit sets the time: the swordmen are not chosen.
  const int slowest = std::max(rules::GameUtils::CalcEffectedSingleMarchSpeed(
                                   SingleMarchPurpose::SMPP_Attack, {505, 505},
                                   FieldObjType::FO_SmallMonster, UnitType::UT_Axeman),
                               rules::GameUtils::CalcEffectedSingleMarchSpeed(
                                   SingleMarchPurpose::SMPP_Attack, {505, 505},
                                   FieldObjType::FO_SmallMonster, UnitType::UT_Archer));
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::MarchTime),
            rules::GameUtils::GetTimeTextUseSec(slowest));
  // A monster's rows leave its stamina out, though the attack costs some.
  ASSERT_GT(rules::GameUtils::GetStaminaForSingle(FieldObjType::FO_SmallMonster, 1,
                                                  SingleMarchPurpose::SMPP_Attack),
            0);
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::Stamina), "(hidden)");
  host->OnSort_Clear();
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::MarchTime), "00:00");
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::Power), "0");
  // Nothing chosen: the march button says so and sends nothing.
  RecordingNotices notices;  // installed after the UI's own sink
  host->OnMarch();
  EXPECT_EQ(notices.toasts, std::vector<std::string>{"Choose the troops to send first."});
  EXPECT_TRUE(net_.sent.empty());
  EXPECT_EQ(Dump().find("String_"), std::string::npos) << "a text shown by its key";
}

// A running march-extension buff marks the cap as boosted (the shipped effects sheet has no such
// row: the test's own).
TEST_F(SelectUnitPopupTest, AMarchExtensionBuffMarksTheCapAsBoosted) {
  SmallTown();
  auto* popup = OpenSingle(FieldObjType::FO_SmallMonster, SingleMarchPurpose::SMPP_Attack);
  const std::string plain = Label(*popup, Host::MarchInfoType::UnitCount);
  GiveBuff(nDataTables::BuffEffectIDType::BEIT_MarchExtend_25,
           nDataTables::BuffEffectGroupType::BEGT_MarchExtend, std::numeric_limits<int64_t>::max());
  popup->SetMarchInfo();
  EXPECT_EQ(plain, "1,200 / 1,200");
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::UnitCount), "1,200 / 1,200 (boosted)");
}

// A speed buff or effect that lands while the popup is open reaches the march time: the cached
// times are dropped, never shown stale.
TEST_F(SelectUnitPopupTest, AChangedEffectRecomputesTheCachedMarchTimes) {
  SmallTown();
  auto* popup = OpenSingle(FieldObjType::FO_SmallMonster, SingleMarchPurpose::SMPP_Attack);
  popup->manager.Get()->OnSort_Speed();
  const std::string fresh = Label(*popup, Host::MarchInfoType::MarchTime);
  for (auto& [type, secs] : popup->marchTimeDic) secs = 7200;  // times from before the change
  popup->SetMarchInfo();
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::MarchTime), "02:00:00");
  popup->OnChangeEffect();
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::MarchTime), fresh);
  for (auto& [type, secs] : popup->marchTimeDic) secs = 7200;
  popup->OnChangeBuffInfo();
  EXPECT_EQ(Label(*popup, Host::MarchInfoType::MarchTime), fresh);
}

// The attack leader is refused below the level its row asks (a bandit nest: level 3): the OK
// popup names the level and nothing is sent; without the leader the same rally goes.
TEST_F(SelectUnitPopupTest, TheAttackLeaderWaitsForTheTargetsLevel) {
  SmallTown();
  // A hall of war, so a rally carries units at all.
  GiveHallOfWar(2000);
  auto* popup = Open<SelectUnitPopup_Bandit>(FieldObjType::FO_BanditNest);
  ASSERT_NE(popup, nullptr);
  popup->SetInfo(FieldObjType::FO_BanditNest, 0, rules::GameUtils::GetOnceMarchMaxUnitCount(),
                 {506, 492}, nDataTables::RallyStandbyTimeType::RSTT_EliteBandit_3min,
                 nDataTables::EliteBanditType::EBT_Monster1, 1);
  popup->OnToggle_AttackLeader(true);
  RecordingNotices notices;
  popup->OnMarch();
  EXPECT_EQ(notices.toasts,
            std::vector<std::string>{"The target must be level 3 or more for an attack leader."});
  EXPECT_TRUE(net_.sent.empty());
  popup->OnToggle_AttackLeader(false);
  popup->OnMarch();
  EXPECT_EQ(net_.sent.size(), 1u);
}

// Marching onto a field someone holds: the lord's own march and an ally's refuse it with their
// notices; anyone else's is asked about first, and only the OK sends.
class HeldFieldPrompts : public RecordingNotices {
 public:
  std::vector<std::string> prompts;
  std::function<void()> ok;
  void OpenTitledActionPopup(const std::string& title, const std::string& explain,
                             const std::string& okText, std::function<void()> onOk) override {
    prompts.push_back(title + " | " + explain + " | " + okText);
    ok = std::move(onOk);
  }
};

TEST_F(SelectUnitPopupTest, AHeldFieldIsRefusedForOwnAndAllyAndAskedForOthers) {
  SmallTown();
  Enter();
  core::GameData::rspLogin_data->LordID = "me";
  auto& alliance = *core::GameData::MyAllianceInfo;
  alliance.MyAllianceInfo_data->Info->MyAlliance->UUID = "A";
  pc::AllianceLordProfile friendLord;
  friendLord.LordID = "ally";
  alliance.AllianceMemberPrivateList_data->List->push_back(friendLord);
  struct HeldCase {
    const char* occupier;
    const char* notice;  // empty: asked first
  } cases[] = {{"me", "Your own march already holds or heads for this field."},
               {"ally", "An alliance member holds this field."},
               {"foe", ""}};
  for (const auto& c : cases) {
    pc::FieldFarmShortInfo food;
    food.Pos = std::vector<int32_t>{503, 500};
    food.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
    food.Level = 1;
    food.OccupierLordUUID = c.occupier;
    Reply().FieldFarmObjs = std::vector<pc::FieldFarmShortInfo>{food};
    auto* farm = Open<SelectUnitPopup_Farm>(FieldObjType::FO_Food);
    farm->SetInfo(FieldObjType::FO_Food, 0, 1200, {503, 500}, SingleMarchPurpose::SMPP_Attack, 1,
                  -1, nDataTables::StackableType::RT_Food);
    HeldFieldPrompts notices;
    farm->OnMarch();
    if (*c.notice) {
      EXPECT_EQ(notices.toasts, std::vector<std::string>{c.notice}) << c.occupier;
      EXPECT_TRUE(notices.prompts.empty()) << c.occupier;
      EXPECT_TRUE(net_.sent.empty()) << c.occupier;
    } else {
      EXPECT_EQ(notices.prompts,
                std::vector<std::string>{"Warning | Another lord holds this field. March on it "
                                         "anyway? | March"});
      EXPECT_TRUE(net_.sent.empty());
      ASSERT_TRUE(notices.ok);
      notices.ok();
      ASSERT_EQ(net_.sent.size(), 1u);
      EXPECT_EQ(net_.sent[0].command, pc::CommandID::SingleMarch);
    }
    farm->manager.Get()->OnClickBackButton();
    Frames(2);
  }
}

// A depot trip and a reinforcement of an allied wonder send single marches with the purpose
// the opener passed.
TEST_F(SelectUnitPopupTest, DepotAndWonderSingleMarchesKeepTheOpenersPurpose) {
  SmallTown();
  struct PurposeCase {
    FieldObjType kind;
    SingleMarchPurpose purpose;
  } cases[] = {{FieldObjType::FO_AllianceDepot, SingleMarchPurpose::SMPP_SupportTroop},
               {FieldObjType::FO_Wonder1, SingleMarchPurpose::SMPP_SupportTroop},
               {FieldObjType::FO_AllianceFortress1, SingleMarchPurpose::SMPP_Attack}};
  for (const auto& c : cases) {
    net_.sent.clear();
    auto* popup = OpenSingle(c.kind, c.purpose);
    popup->OnMarch();
    ASSERT_EQ(net_.sent.size(), 1u) << static_cast<int>(c.kind);
    auto req = net_.Request<pc::ReqSingleMarch_data>(0);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Purpose, static_cast<uint16_t>(c.purpose)) << static_cast<int>(c.kind);
    EXPECT_EQ(req->FieldPos, (std::vector<int32_t>{505, 505}));
    popup->manager.Get()->OnClickBackButton();
    Frames(2);
  }
}

TEST_F(SelectUnitPopupTest, TheLoadFillTakesTheFewestStrongCarriersThatEmptyTheField) {
  Town({{UnitType::UT_Swordman, 3, 6, 20, 100, 50},
        {UnitType::UT_Axeman, 1, 2, 30, 10, 1000},
        {UnitType::UT_Archer, 1, 2, 40, 8, 200}});
  struct Case {
    int64_t amount;
    std::map<UnitType, int> want;
  } cases[] = {
      // All 50 of the best carrier (5,000), the other 5,000 by the next type.
      {10000, {{UnitType::UT_Swordman, 50}, {UnitType::UT_Axeman, 500}, {UnitType::UT_Archer, 0}}},
      // Less than one load: one carrier.
      {30, {{UnitType::UT_Swordman, 1}, {UnitType::UT_Axeman, 0}, {UnitType::UT_Archer, 0}}},
  };
  for (const auto& c : cases) {
    auto* farm = Open<SelectUnitPopup_Farm>(FieldObjType::FO_Food);
    ASSERT_NE(farm, nullptr);
    farm->SetInfo(FieldObjType::FO_Food, 0, rules::GameUtils::GetOnceMarchMaxUnitCount(),
                  {503, 500}, SingleMarchPurpose::SMPP_Attack, 1, c.amount,
                  nDataTables::StackableType::RT_Food);
    EXPECT_EQ(Counts(*farm), c.want) << c.amount;
    EXPECT_EQ(farm->manager.Get()->sortType, Host::SortType::Loadage);
    // The load shown never passes what the field holds.
    EXPECT_EQ(
        Label(*farm, Host::MarchInfoType::Loadage).rfind(c.amount == 30 ? "30 / " : "10,000 / ", 0),
        0u);
    farm->manager.Get()->OnClickBackButton();
    Frames(2);
  }
  // A resource of no weight fills nothing rather than dividing by it.
  auto resources = std::make_shared<nDataTables::cResourceTable>(*datatables::ResourceTable());
  for (auto& r : resources->Resource_Attribute) r.ResourceWeight = 0;
  datatables::Install(resources);
  auto* farm = Open<SelectUnitPopup_Farm>(FieldObjType::FO_Food);
  farm->SetInfo(FieldObjType::FO_Food, 0, 1200, {503, 500}, SingleMarchPurpose::SMPP_Attack, 1,
                10000, nDataTables::StackableType::RT_Food);
  EXPECT_EQ(farm->curSelectedUnitCount, 0);
}

TEST_F(SelectUnitPopupTest, EachTargetKindGetsItsVariantAndSendsItsRequest) {
  struct KindCase {
    FieldObjType kind;
    Kind want;
  } kinds[] = {{FieldObjType::FO_Town, Kind::Town},
               {FieldObjType::FO_Stone, Kind::Farm},
               {FieldObjType::FO_Camp, Kind::Camp},
               {FieldObjType::FO_Event2Monster, Kind::Monster},
               {FieldObjType::FO_SiegeBallista, Kind::Palace},
               {FieldObjType::FO_Wonder7, Kind::Wonder},
               {FieldObjType::FO_TreasureBox, Kind::Base},
               {FieldObjType::FO_None, Kind::Tutorial}};
  for (const auto& c : kinds)
    EXPECT_EQ(Host::GetPopupComponentType(c.kind), c.want) << static_cast<int>(c.kind);

  SmallTown();
  // A town popup sends a single march only for an attack or a reinforcement.
  auto* scout = OpenSingle(FieldObjType::FO_Town, SingleMarchPurpose::SMPP_Scout);
  scout->OnMarch();
  EXPECT_TRUE(net_.sent.empty());
  scout->manager.Get()->OnClickBackButton();
  Frames(2);
  // A bandit nest opened for a single march sends nothing: nests are only rallied.
  auto* nest = OpenSingle(FieldObjType::FO_BanditNest, SingleMarchPurpose::SMPP_Attack);
  nest->OnMarch();
  EXPECT_TRUE(net_.sent.empty());
  nest->manager.Get()->OnClickBackButton();
  Frames(2);
  // A gathering march on a free field goes at once with the chosen units, and only the
  // accepted reply closes the popup.
  auto* farm = Open<SelectUnitPopup_Farm>(FieldObjType::FO_Food);
  farm->SetInfo(FieldObjType::FO_Food, 0, 1200, {503, 500}, SingleMarchPurpose::SMPP_Attack, 1, -1,
                nDataTables::StackableType::RT_Food);
  farm->OnMarch();
  ASSERT_EQ(net_.sent.size(), 1u);
  EXPECT_EQ(net_.sent[0].command, pc::CommandID::SingleMarch);
  auto req = net_.Request<pc::ReqSingleMarch_data>(0);
  ASSERT_TRUE(req && req->Units);
  int64_t sent = 0;
  for (const auto& u : *req->Units) sent += u.Count;
  EXPECT_EQ(sent, 1200);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectUnit));
  auto refused = std::make_shared<pc::RspSingleMarch_data>();
  refused->Error = nDataTables::ErrorCode::EC_NoSpace;
  net_.Reply(0, refused);
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectUnit));
  farm->OnMarch();
  ASSERT_EQ(net_.sent.size(), 2u);
  auto accepted = std::make_shared<pc::RspSingleMarch_data>();
  accepted->MarchInfo = std::make_shared<pc::SingleMarchInfo>();
  net_.Reply(1, accepted);
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SelectUnit));
}

TEST_F(SelectUnitPopupTest, TheGatherButtonOpensTheLoadFilledSelectionOnceTheChecksPass) {
  SmallTown();
  FieldObject* view = Enter();
  pc::FieldFarmShortInfo food;
  food.Pos = std::vector<int32_t>{503, 500};
  food.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
  food.Level = 1;
  food.RemainResource = std::make_shared<pc::Resource>();
  food.RemainResource->Amount = 12000;
  Reply().FieldFarmObjs.emplace().push_back(food);
  Tile* tile = view->GetTile({503, 500});
  tile->SetTileObject();
  auto ring = [&] {
    tile->OnTileClick();
    return tile->GetObject().Find("TileActionBtn")->GetComponent<TileActionBtn>();
  };
  // Without a farm the gathering check refuses with its notice; nothing opens.
  RecordingNotices notices;  // installed after the UI's own sink
  ring()->RunAction(nDataTables::FieldActionButtonType::FABT_Gather);
  EXPECT_FALSE(ActionRingShown());
  EXPECT_EQ(notices.toasts.size(), 1u);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SelectUnit));
  auto& town = *core::GameData::MyTownInfo;
  town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
  pc::BuildingObj farm;
  farm.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Farm);
  farm.Level = 1;
  town.MyBuildingInfo_data->Buildings.emplace().push_back(farm);
  notices.toasts.clear();
  ring()->RunAction(nDataTables::FieldActionButtonType::FABT_Gather);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectUnit));
  auto* host = ui_->UIRoot()->Find("SelectUnitPopup(Clone)")->GetComponent<Host>();
  auto* selection = dynamic_cast<SelectUnitPopup_Farm*>(host->selectUnitPopup.Get());
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->farmableAmount, 12000);
  EXPECT_EQ(selection->singlePurpose, SingleMarchPurpose::SMPP_Attack);
  EXPECT_EQ(host->sortType, Host::SortType::Loadage);
  EXPECT_GT(selection->curSelectedUnitCount, 0);
}

// The ring's reinforce button hands the support step the town's stay counts the ring fetched,
// not one march's room.
TEST_F(SelectUnitPopupTest, TheSupportStepGetsTheCountsOfTheFetchedDetail) {
  SmallTown();
  FieldObject* view = Enter();
  pc::FieldTownShortInfo town;
  town.Pos = std::vector<int32_t>{508, 496};
  town.LordID = "lord-friend-1";
  town.LordNickname = "Brenna";
  town.CastleLevel = 5;
  Reply().FieldTownObjs.emplace().push_back(town);
  Tile* tile = view->GetTile({508, 496});
  tile->SetTileObject();
  tile->OnTileClick();
  auto* ring = tile->GetObject().Find("TileActionBtn")->GetComponent<TileActionBtn>();
  ASSERT_NE(ring, nullptr);
  struct Opened {
    int cur = -1, max = -1;
    SingleMarchPurpose purpose{};
  };
  std::vector<Opened> opened;
  auto& hooks = routine::GetMarchPopupHooks();
  auto kept = hooks.supportTroop;
  hooks.supportTroop = [&](const std::vector<int32_t>&, FieldObjType, int32_t, int32_t cur,
                           int32_t max, int32_t, SingleMarchPurpose purpose, const std::string&,
                           const std::string&, const std::string&) {
    opened.push_back({cur, max, purpose});
  };
  ring->townDetail = std::make_shared<pc::RspGetAllianceSupportTroopCount_data>();
  ring->townDetail->CurrentStayTroopCnt = 420;
  ring->townDetail->MaxStayTroopCnt = 5000;
  ring->RunAction(nDataTables::FieldActionButtonType::FABT_SupportTroop);
  hooks.supportTroop = kept;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].cur, 420);
  EXPECT_EQ(opened[0].max, 5000);
  EXPECT_EQ(opened[0].purpose, SingleMarchPurpose::SMPP_SupportTroop);
}

}  // namespace
}  // namespace field::testing
