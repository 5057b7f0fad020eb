// The profile change screens: the name and initial checks and their gold, an initial sent only
// once that very text was found free, the admission inputs' bounds, the language, the rank
// names, and the declaration.
#include "AllianceEntryFixture.h"

#include "alliance/AllianceProfileChangePopups.h"
#include "alliance/AllianceProfileScreens.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "tables/groups/ItemTable.h"

namespace alliance_test {
namespace {

using namespace alliance;

// Drives the profile change popups the way a player would: the tests type into inputs, press
// buttons by path, and read back what the recording network in svc_.net was asked to send. Server
// answers are not simulated there; a test calls the popup's own answer handler to move it on.
// SetUp gives the tests one alliance and one price list, and the gold tests set the balance one
// below the price and then exactly at it. Checks that nothing was sent come before the press that
// succeeds, because the recorded requests pile up within a test.
class AllianceProfileChangeTest : public AllianceEntryTest {
 protected:
  void SetUp() override {
    AllianceEntryTest::SetUp();
    RegisterAllianceProfileScreens();
    pc::AllianceInfo4Join& own = Join(5);
    own.Initial = "DWN";
    // The language test relies on this value: toggle index 2 is the one it expects to be on at
    // opening.
    own.Language = 2;
    // The change items' prices: 500 for the name, 300 for the initial.
    auto items = std::make_shared<nDataTables::cItemTable>(*datatables::ItemTable());
    nDataTables::cItem_List name;
    name.ItemTypeNum = nDataTables::ItemType::IT_ChangeAllianceName;
    name.GoldCoinCost = 500;
    nDataTables::cItem_List initial;
    initial.ItemTypeNum = nDataTables::ItemType::IT_ChangeAlliance_Initial;
    initial.GoldCoinCost = 300;
    // The rows are appended to a copy, so the item table that was loaded before stays as it was
    // and its other rows remain available.
    items->Item_List.push_back(name);
    items->Item_List.push_back(initial);
    datatables::Install(items);
    // Must follow the install, so that lookups built from the previous item table are not used for
    // the two prices.
    rules::GameUtils::DataDictionary().Reset();
  }
  void TearDown() override {
    // Drops what was looked up in this test's table before the base fixture takes the rest down.
    rules::GameUtils::DataDictionary().Reset();
    AllianceEntryTest::TearDown();
  }
  // The mark beside the input, named by its sprite. Neither the object nor the component is tested
  // for null, so the popup must have a "Check" with a sprite.
  static std::string Sprite(engine::Object& o) {
    return o.Find("Check")->GetComponent<widgets::UISprite>()->SpriteName();
  }
};

TEST_F(AllianceProfileChangeTest, ANameIsCheckedAsTypedAndCostsGold) {
  auto* p = Open<ChangeAllianceNameUI>(ui::PopupType::ChangeAllianceName);
  engine::Object& o = p->GetObject();
  EXPECT_EQ(o.Find("NameInput")->GetComponent<widgets::UIInput>()->Value(), "Dawn Riders");
  EXPECT_EQ(Text(o, "ChangeButton/Cost"), "500");
  // The current name is refused here, yet the server is still asked on each change.
  const auto asked = svc_.net.Count(pc::CommandID::AllianceInfoByName);
  EXPECT_FALSE(Enabled(o, "ChangeButton"));
  Type(o, "NameInput", "IronWolves");
  // Counted from a baseline rather than from zero, since opening the popup with the current name
  // may already have asked.
  EXPECT_EQ(svc_.net.Count(pc::CommandID::AllianceInfoByName), asked + 1);
  // The button is on before any answer has come: a name passes on the local check and a later
  // answer can take it back. The initial's popup works the other way round and waits for its
  // answer.
  EXPECT_TRUE(Enabled(o, "ChangeButton"));
  EXPECT_EQ(Sprite(o), "icon_ok");
  // Here false means the name is taken and true that it is free. OnAllianceInfoByInitial has the
  // opposite sense, where true means taken.
  p->OnRspCheckAllianceName(false);
  EXPECT_FALSE(Enabled(o, "ChangeButton"));
  EXPECT_EQ(Text(o, "Help"), Local("String_UI_Alliance", 40051));
  p->OnRspCheckAllianceName(true);
  EXPECT_TRUE(Enabled(o, "ChangeButton"));

  // One below the price of 500. The button does not reflect the gold, so the press goes through
  // and the shortage is reported in a message instead of a request.
  Gold(499);
  Press(o, "ChangeButton");
  EXPECT_EQ(OkText(), Local("String_UI_Alliance", 40053));
  EXPECT_EQ(LastSent<pc::ReqChangeAllianceName_data>(), nullptr);
  PressOk();
  Gold(500);
  Press(o, "ChangeButton");
  ASSERT_NE(LastSent<pc::ReqChangeAllianceName_data>(), nullptr);
  EXPECT_EQ(LastSent<pc::ReqChangeAllianceName_data>()->Name, "IronWolves");
  // No server answer is given in this test, so the popup closes on sending.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ChangeAllianceName));
}

TEST_F(AllianceProfileChangeTest, AnInitialGoesOutOnlyAfterThatVeryTextWasFoundFree) {
  // Exactly the price, so that the refusals before the 299 step cannot come from a lack of gold.
  Gold(300);
  auto* p = Open<ChangeAllianceInitialUI>(ui::PopupType::ChangeAllianceInitial);
  engine::Object& o = p->GetObject();
  EXPECT_FALSE(Enabled(o, "ChangeButton"));
  EXPECT_EQ(svc_.net.Count(pc::CommandID::AllianceInfoByInitial), 0u);

  Type(o, "InitialInput", "ABC");
  ASSERT_EQ(svc_.net.Count(pc::CommandID::AllianceInfoByInitial), 1u);
  EXPECT_EQ(LastSent<pc::ReqAllianceInfoByInitial_data>()->AllianceInitial, "ABC");
  // Typed on while the lookup is out: not asked again yet.
  Type(o, "InitialInput", "XYZ");
  EXPECT_EQ(svc_.net.Count(pc::CommandID::AllianceInfoByInitial), 1u);

  // The answer is about "ABC", not the "XYZ" now in the field: "XYZ" is asked in turn and the
  // button stays off until then.
  p->OnAllianceInfoByInitial(false);
  // sName holds the text the answer was about. It now differs from the field's "XYZ", which is why
  // a "free" answer does not turn the button on.
  EXPECT_EQ(p->sName, "ABC");
  ASSERT_EQ(svc_.net.Count(pc::CommandID::AllianceInfoByInitial), 2u);
  EXPECT_EQ(LastSent<pc::ReqAllianceInfoByInitial_data>()->AllianceInitial, "XYZ");
  EXPECT_FALSE(Enabled(o, "ChangeButton"));
  p->SelectChangeBtn();  // even reached, the change refuses an unchecked text
  EXPECT_EQ(OkText(), Local("String_UI_Alliance", 40045));
  EXPECT_EQ(LastSent<pc::ReqChangeAllianceInitial_data>(), nullptr);
  PressOk();

  // Answers the second lookup, the one for "XYZ". With no lookup left out, the next typed text is
  // asked about at once.
  p->OnAllianceInfoByInitial(true);  // taken
  EXPECT_FALSE(Enabled(o, "ChangeButton"));
  EXPECT_EQ(Sprite(o), "icon_no");

  Type(o, "InitialInput", "QRS");
  // The text asked about and the text in the field are both "QRS" now, so this answer does enable
  // the change.
  p->OnAllianceInfoByInitial(false);
  EXPECT_TRUE(Enabled(o, "ChangeButton"));
  EXPECT_EQ(Sprite(o), "icon_ok");
  Gold(299);
  Press(o, "ChangeButton");
  EXPECT_EQ(OkText(), Local("String_UI_Alliance", 10137));
  PressOk();
  Gold(300);
  Press(o, "ChangeButton");
  ASSERT_NE(LastSent<pc::ReqChangeAllianceInitial_data>(), nullptr);
  EXPECT_EQ(LastSent<pc::ReqChangeAllianceInitial_data>()->Initial, "QRS");
}

TEST_F(AllianceProfileChangeTest, AWrongInitialIsNeverLookedUpAndSaysWhy) {
  auto* p = Open<ChangeAllianceInitialUI>(ui::PopupType::ChangeAllianceInitial);
  engine::Object& o = p->GetObject();
  // Each text with the message key its refusal must show: 40044 for too short, 40047 for a
  // character that is not allowed. "A-B" and "A B" are long enough and fail on the middle
  // character. The Korean syllable is one character but three bytes in UTF-8, so a length check on
  // bytes would let it pass as three.
  const struct {
    std::string typed;
    int key;
  } cases[] = {{"AB", 40044}, {"A-B", 40047}, {"A B", 40047}, {"가", 40044}};
  for (const auto& c : cases) {
    Type(o, "InitialInput", c.typed);
    // Stays at zero through the whole loop, as each of these texts is refused before a lookup.
    EXPECT_EQ(svc_.net.Count(pc::CommandID::AllianceInfoByInitial), 0u) << c.typed;
    EXPECT_FALSE(Enabled(o, "ChangeButton"));
    // Called directly because the button is disabled; the method has to refuse by itself and give
    // the reason.
    p->SelectChangeBtn();
    // The 40044 text takes the minimum length as an argument, so the expected string is built with
    // the same 3.
    EXPECT_EQ(OkText(), c.key == 40044 ? rules::LocalText("String_UI_Alliance", 40044, 3)
                                       : Local("String_UI_Alliance", c.key))
        << c.typed;
    PressOk();
  }
  EXPECT_EQ(LastSent<pc::ReqChangeAllianceInitial_data>(), nullptr);
}

TEST_F(AllianceProfileChangeTest, AdmissionInputsStayWithinTheirBoundsAndBothRequisitesGoOut) {
  auto* p = Open<UpdateAllianceAdmissionTypeUI>(ui::PopupType::UpdateAllianceAdmissionType);
  engine::Object& o = p->GetObject();
  EXPECT_EQ(Text(o, "Type"), Local("String_UI_Alliance", 40071));
  // The order matters: the rows act on the same two inputs one after another, and the last row of
  // each, 5000 and 12, is what the request must carry. Power is held within 1 to 10000000 and
  // level within 1 to 25; text that is no number becomes 1.
  const struct {
    const char* input;
    std::string typed, kept;
  } cases[] = {
      {"Requisite/PowerInput", "99999999", "10000000"},
      {"Requisite/PowerInput", "0", "1"},
      {"Requisite/PowerInput", "power", "1"},
      {"Requisite/PowerInput", "5000", "5000"},
      {"Requisite/LevelInput", "99", "25"},  // the castle's highest level
      {"Requisite/LevelInput", "-3", "1"},
      {"Requisite/LevelInput", "12", "12"},
  };
  Press(o, "AdmissionToggle");  // to joining by application
  EXPECT_EQ(Text(o, "Type"), Local("String_UI_Alliance", 40072));
  for (const auto& c : cases) {
    Type(o, c.input, c.typed);
    EXPECT_EQ(o.Find(c.input)->GetComponent<widgets::UIInput>()->Value(), c.kept) << c.typed;
  }
  Press(o, "ConfirmButton");
  const auto sent = LastSent<pc::ReqUpdateAllianceAdmissionType_data>();
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->AllianceAdmissionType, 1);
  EXPECT_EQ(sent->TownLevel, 12);
  EXPECT_EQ(sent->Power, 5000);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UpdateAllianceAdmissionType));
}

TEST_F(AllianceProfileChangeTest, TheCurrentLanguageSendsNothingAndAnotherCloses) {
  auto* p = Open<ChangeAllianceLanguageUI>(ui::PopupType::ChangeAllianceLanguage);
  engine::Object& o = p->GetObject();
  ASSERT_EQ(p->liToggle.size(), 17u);
  EXPECT_TRUE(p->liToggle[2]->Value());
  // Row paths count from 1 while languages and liToggle count from 0, so row 1 is language 0.
  EXPECT_EQ(Text(o, "Table/1/Label"), Local("String_UI_Language", 0));
  Press(o, "ChangeButton");
  EXPECT_EQ(LastSent<pc::ReqChangeAllianceLanguage_data>(), nullptr);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ChangeAllianceLanguage));
  // Row 8 is language 7, the value expected in the request below.
  Press(o, "Table/8/Toggle");
  EXPECT_FALSE(p->liToggle[2]->Value());
  Press(o, "ChangeButton");
  ASSERT_NE(LastSent<pc::ReqChangeAllianceLanguage_data>(), nullptr);
  EXPECT_EQ(LastSent<pc::ReqChangeAllianceLanguage_data>()->Language, 7);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ChangeAllianceLanguage));
}

TEST_F(AllianceProfileChangeTest, RankNamesKeepTheEmptyOnesAndRefuseAShortOne) {
  // Index 0 is the highest rank and index 4 is R1, so "Rows/1" on the screen shows the name at
  // index 0.
  core::GameData::MyAllianceInfo->privilegeLvNameList = {"Chief", "", "", "", ""};
  auto* p = Open<AlliancePrivilegeLevelNamesChangePopup>(
      ui::PopupType::AlliancePrivilegeLevelNamesChange);
  engine::Object& o = p->GetObject();
  EXPECT_EQ(Text(o, "Rows/1/Former"), "Chief");
  Press(o, "ConfirmButton");  // every input empty
  EXPECT_EQ(LastSent<pc::ReqChangeAlliancePrivilegeLevelNames_data>(), nullptr);
  EXPECT_FALSE(notices_.shown.empty());

  // Too short, or the rank's own name again: refused.
  for (const auto& [row, name] : {std::pair{"Rows/2/Input", "Ab"}, {"Rows/1/Input", "Chief"}}) {
    Type(o, row, name);
    Press(o, "ConfirmButton");
    EXPECT_EQ(LastSent<pc::ReqChangeAlliancePrivilegeLevelNames_data>(), nullptr) << name;
    // Emptied again so that the next case is judged on its own input and not refused for this one.
    Type(o, row, "");
  }

  Type(o, "Rows/2/Input", "Captain");
  Press(o, "ConfirmButton");
  const auto sent = LastSent<pc::ReqChangeAlliancePrivilegeLevelNames_data>();
  ASSERT_NE(sent, nullptr);
  // The request carries the full list of five, not just the renamed rank.
  ASSERT_EQ(sent->Names->size(), 5u);
  EXPECT_EQ((*sent->Names)[0], "Chief");  // kept, sent explicitly
  EXPECT_EQ((*sent->Names)[1], "Captain");
  // A rank with no name of its own and no input goes out with the name GetAlliancePrivilegeLVName
  // gives it, not as an empty string.
  EXPECT_EQ((*sent->Names)[4], rules::GameUtils::GetAlliancePrivilegeLVName(
                                   nDataTables::AlliancePrivilegeLevelGroup::ALPG_R1));
}

TEST_F(AllianceProfileChangeTest, AnEmptyDeclarationClearsOnlyWhatIsThere) {
  auto* p = Open<UpdateAllianceDeclareUI>(ui::PopupType::UpdateAllianceDeclare);
  engine::Object& o = p->GetObject();
  // The alliance has no declaration yet, so saving an empty input would change nothing and no
  // request is made.
  Press(o, "SaveButton");  // nothing to clear
  EXPECT_EQ(LastSent<pc::ReqUpdateAllianceDeclare_data>(), nullptr);
  Type(o, "DeclareInput", "We ride at dawn.");
  // The sentence has 16 characters including spaces and the full stop. It is plain ASCII, so bytes
  // and characters give the same count here.
  EXPECT_EQ(Text(o, "Byte"), "16/300");
  Press(o, "SaveButton");
  ASSERT_NE(LastSent<pc::ReqUpdateAllianceDeclare_data>(), nullptr);
  EXPECT_EQ(LastSent<pc::ReqUpdateAllianceDeclare_data>()->Declare, "We ride at dawn.");
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UpdateAllianceDeclare));
}

}  // namespace
}  // namespace alliance_test
