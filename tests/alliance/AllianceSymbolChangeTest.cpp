// The symbol editor over the shipped symbol sheets: the dice, the first category one frame
// after opening, the refusals of an apply, the change request, and the reset after it.
#include "AllianceScreensFixture.h"

#include <set>

#include "alliance/AllianceProfileScreens.h"
#include "alliance/AllianceSymbolChangePopup.h"
#include "protocol/AllianceCommands.h"
#include "rules/text/LocalText.h"
#include "tables/groups/SymbolManagerTable.h"

namespace alliancetest {
namespace {

using alliance::AllianceSymbolChangePopup;
using nDataTables::AllianceSymbolValueType;
constexpr const char* kEditor = "AllianceSymbolChangePopup(Clone)/";

int GradeOfValue(AllianceSymbolValueType v) {
  for (const auto& row : datatables::SymbolManagerTable()->SymbolManager_Attribute)
    if (row.AllianceSymbolValueType == v) return row.AllianceGradeType;
  return -1;
}

class AllianceSymbolChangeTest : public AllianceScreensTest {
 protected:
  void SetUp() override {
    AllianceScreensTest::SetUp();
    alliance::RegisterAllianceProfileScreens();
    GrantRank5({nDataTables::AlliancePrivilegeFunction::ALPF_ChangeAllianceSymbol});
  }
  AllianceSymbolChangePopup* Open() {
    auto* p = ui_->MakePopup<AllianceSymbolChangePopup>(ui::PopupType::AllianceSymbolChange);
    Frames(3);
    return p;
  }
  bool On(const std::string& path) {
    engine::Object* o = Find(std::string(kEditor) + path);
    auto* t = o ? o->GetComponent<widgets::UIToggle>() : nullptr;
    return t && t->Value();
  }
  void Tap(const std::string& path) {
    Press(std::string(kEditor) + path);
    Frames(2);
  }
  // The newest toast's text.
  std::string LastNotice() { return Text("NotifyPopup(Clone)/IconText/Label"); }
  static std::string Local(int key) { return text::QorLocal::Get("String_UI_Alliance", key); }
  int SymbolRequests() const { return svc_.net.Count(pc::CommandID::ChangeAllianceSymbol); }
};

TEST_F(AllianceSymbolChangeTest, ASeededDiceAtGradeZeroPicksOnlyUnlockedGroups) {
  std::set<uint16_t> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    base::Random random(seed);
    const auto values = AllianceSymbolChangePopup::RandomValueList(random);
    EXPECT_FALSE(values.empty());
    for (const auto v : values) {
      EXPECT_LE(GradeOfValue(v), 0) << static_cast<int>(v) << " seed " << seed;
      seen.insert(static_cast<uint16_t>(v));
    }
    // A value the pick shares with another group (the base cloth) is added once.
    EXPECT_EQ(std::set<AllianceSymbolValueType>(values.begin(), values.end()).size(),
              values.size());
  }
  // Both unlocked cloth colours come up over the seeds; the locked one never does.
  EXPECT_TRUE(seen.count(13) && seen.count(15));
  EXPECT_FALSE(seen.count(19));
  EXPECT_TRUE(seen.count(702));  // the grade-0 effect; the grade-2 one never
  EXPECT_FALSE(seen.count(701));
}

TEST_F(AllianceSymbolChangeTest, ValuesReplaceTheirPartOrJoinTheSymbol) {
  alliance::SymbolOptionList symbol = {SymbolPart(2, 13), SymbolPart(3, 101)};
  AllianceSymbolChangePopup::ApplyValues(symbol, {AllianceSymbolValueType::ASVT_Fabric_BaseColor_05,
                                                  AllianceSymbolValueType::ASVT_Fabric_Effect_02});
  ASSERT_EQ(symbol.size(), 3u);
  EXPECT_EQ(symbol[0].ValueType, 15);  // same part, new value
  EXPECT_EQ(symbol[1].ValueType, 101);
  EXPECT_EQ(symbol[2].OptionType, 9);  // appended with its part
  EXPECT_EQ(symbol[2].ValueType, 702);
}

TEST_F(AllianceSymbolChangeTest, OpensOnTheFirstCategoryWithTheColourInUse) {
  Open();
  EXPECT_EQ(Text(std::string(kEditor) + "Categories/1/Label"), "Cloth colour");
  EXPECT_EQ(Text(std::string(kEditor) + "Categories/9/Label"), Local(131));
  EXPECT_TRUE(On("Categories/1/Toggle"));
  EXPECT_TRUE(Shown(std::string(kEditor) + "ColorArea"));
  EXPECT_FALSE(Shown(std::string(kEditor) + "ShapeArea"));
  // The alliance's colour comes first and is on; the grade-3 colour carries its lock.
  EXPECT_TRUE(On("ColorArea/Grid/1/Toggle"));
  EXPECT_FALSE(On("ColorArea/Grid/2/Toggle"));
  EXPECT_TRUE(Shown(std::string(kEditor) + "ColorArea/Grid/3/Lock"));
  EXPECT_FALSE(Shown(std::string(kEditor) + "ColorArea/Grid/1/Lock"));
}

TEST_F(AllianceSymbolChangeTest, ARefilledListReturnsToItsStart) {
  auto* p = Open();
  ASSERT_NE(p, nullptr);
  p->colorClip->baseClipRegion = {0, 0, 100, 100};
  p->colorClip->clipping = widgets::Clipping::SoftClip;
  const engine::Vec3 start = p->colorScroll->GetObject().LocalPosition();
  p->colorScroll->MoveRelative({-250, 0, 0});
  ASSERT_NE(p->colorScroll->GetObject().LocalPosition().x, start.x);
  p->SetColor(nDataTables::AllianceSymbolOptionType(2));
  const engine::Vec3 refilled = p->colorScroll->GetObject().LocalPosition();
  p->colorScroll->MoveRelative({-250, 0, 0});
  p->SetColor(nDataTables::AllianceSymbolOptionType(2));
  // Wherever it was dragged, the refill puts the list at the same start.
  EXPECT_FLOAT_EQ(p->colorScroll->GetObject().LocalPosition().x, refilled.x);
}

TEST_F(AllianceSymbolChangeTest, AnApplyIsRefusedUnchangedLockedOrWithoutTheRight) {
  auto* p = Open();
  // Holding every saved value plus another part still counts as unchanged.
  p->selectedOptionData.push_back(SymbolPart(0, 205));
  Tap("ModifyButton");
  EXPECT_EQ(LastNotice(), Local(173));

  // The sample alliance has no fame: the grade-3 colour previews with its notice, then the
  // apply is refused with the same grade.
  Tap("ColorArea/Grid/3/Toggle");
  EXPECT_EQ(LastNotice(), rules::LocalText("String_UI_Alliance", 172, 3));
  EXPECT_EQ(p->selectedOptionData[1].ValueType, 19);
  Tap("ModifyButton");
  EXPECT_EQ(LastNotice(), rules::LocalText("String_UI_Alliance", 175, 3));

  // An unlocked colour, but the rank lacks the right.
  Tap("ColorArea/Grid/2/Toggle");
  GrantRank5({});
  Tap("ModifyButton");
  EXPECT_EQ(SymbolRequests(), 0);
}

TEST_F(AllianceSymbolChangeTest, AnAcceptedChangeIsSavedAndTheEditorResetsOnItsCategory) {
  auto* p = Open();
  Tap("Categories/8/Toggle");  // the effects
  EXPECT_TRUE(Shown(std::string(kEditor) + "ShapeArea"));
  EXPECT_TRUE(On("ShapeArea/Grid/1/Toggle"));  // the saved effect, locked but in use
  EXPECT_TRUE(Shown(std::string(kEditor) + "ShapeArea/Grid/1/Use"));
  Tap("ShapeArea/Grid/2/Toggle");
  Tap("ModifyButton");
  ASSERT_EQ(SymbolRequests(), 1);
  const auto sent = svc_.net.Request<pc::ReqChangeAllianceSymbol_data>(svc_.net.sent.size() - 1);
  ASSERT_NE(sent, nullptr);
  ASSERT_TRUE(sent->Symbol.has_value());
  EXPECT_EQ(sent->Symbol->back().ValueType, 702);
  // Nothing is held until the server accepts.
  EXPECT_EQ(Mine().Symbol->back().ValueType, 701);

  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspChangeAllianceSymbol_data>());
  Frames(3);
  EXPECT_EQ(Mine().Symbol->back().ValueType, 702);
  EXPECT_EQ(p->curOptionType, nDataTables::AllianceSymbolOptionType::ASOT_Fabric_Effect);
  EXPECT_EQ(p->selectedOptionData.back().ValueType, 702);
  // The new effect is in use now and comes first.
  EXPECT_TRUE(On("ShapeArea/Grid/1/Toggle"));
  EXPECT_TRUE(Shown(std::string(kEditor) + "ShapeArea/Grid/1/Use"));
  EXPECT_FALSE(Shown(std::string(kEditor) + "ShapeArea/Grid/2/Use"));
}

}  // namespace
}  // namespace alliancetest
