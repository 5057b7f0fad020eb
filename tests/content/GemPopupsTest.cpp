// The gem decomposition popup on the shipped sheets and texts: the count the controls choose
// stays within 1 .. the stack, a typed count is read in 64 bits, and the returned materials
// follow the count; the decomposition request closes the popup once applied.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/gems/GemMuseum.h"
#include "content/gems/GemMuseumPopups.h"
#include "content/gems/SlotEQItemDictionaryUI.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/item/HubSlotEquipment.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/TutorialTargetMark.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using content::GemMuseumDecompositionUI;
using nDataTables::SlotEquipItemType;

// The lower-case dictionary name appears twice and differs only in the flag: ignoring case finds
// GemMuseumDictionary, matching case gives None. An unknown name stays None even when case is
// ignored.
TEST(GemViewName, NamesItsPopupTypeWithoutSuffixesInEitherCaseRule) {
  using ui::PopupType;
  struct Case {
    const char* name;
    bool ignoreCase;
    PopupType want;
  } cases[] = {
      {"EmblemDictionaryPopup(Clone)", false, PopupType::EmblemDictionary},
      {"GemMuseumDictionary_ArPopup(Clone)", false, PopupType::GemMuseumDictionary},
      {"gemmuseumdictionaryPopup(Clone)", true, PopupType::GemMuseumDictionary},
      {"gemmuseumdictionaryPopup(Clone)", false, PopupType::None},
      {"NoSuchScreenPopup(Clone)", true, PopupType::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(content::PopupTypeOfViewName(c.name, c.ignoreCase), c.want) << c.name;
}

// The stack is 3 in each case. Text that is not wholly a number, such as "3x", gives 1, not its
// leading digits. A value too big for 32 bits still counts as a large number and is held to 3,
// where unreadable text would give 1; its negative gives 1.
TEST(GemTypedCount, IsParsedInSixtyFourBitsAndHeldToTheStack) {
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {{"abc", 1}, {"0", 1},           {"-3", 1},          {"", 1}, {"2", 2}, {"7", 3},
               {"3x", 1},  {"99999999999", 3}, {"-99999999999", 1}};
  for (const auto& c : cases) EXPECT_EQ(content::ClampTypedCount(c.text, 3), c.expected) << c.text;
}

// The tests share one stack of three grade 1 gems, stored both in the game's gem inventory and in
// stack_, from which Open and the result popup tests build their input.
class GemPopupsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubSlotEquipment::InstallServices();
    content::RegisterGemPopups();
    auto& holder = *core::GameData::SlotEquipmentData;
    holder.InitDic();
    pc::SlotEQItemInvenInfo stack;
    stack.GroupType = 1;
    stack.EquipItemType = static_cast<uint16_t>(SlotEquipItemType::SEQT_HopeDiamond);
    stack.Grade = 1;
    stack.Level = 1;
    stack.Count = 3;
    // The assignment replaces the group's whole list, so the gem museum holds exactly this one
    // stack.
    holder.slotEQInvenItemDic[nDataTables::SlotEquipmentGroupType::SEGT_GemMuseum] = {stack};
    stack_ = stack;
  }
  void TearDown() override {
    // Views are destroyed before the slot equipment services and the sheets are taken away, the
    // reverse of the order in SetUp.
    engine_.reset();
    routine::HubSlotEquipment::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // Opens the popup on a copy of stack_ with another count, so stack_ and the inventory keep their
  // count of 3. The info is set before the first frame runs.
  GemMuseumDecompositionUI* Open(int32_t count) {
    auto* p = ui_->MakePopup<GemMuseumDecompositionUI>(ui::PopupType::GemMuseumDecomposition);
    pc::SlotEQItemInvenInfo s = stack_;
    s.Count = count;
    p->SetInfo(ui::ClaSlotEQItemInfo(s));
    Frames(1);
    return p;
  }
  // Gives "-" when either the object or its label is absent. Visibility is not checked, so a label
  // under a hidden object still returns its text.
  static std::string Label(GemMuseumDecompositionUI& p, const std::string& path) {
    engine::Object* o = p.GetObject().Find(path);
    auto* l = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : "-";
  }
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  pc::SlotEQItemInvenInfo stack_;
};

TEST_F(GemPopupsTest, TheCountStaysWithinTheStackAndTheMaterialsFollowIt) {
  GemMuseumDecompositionUI* p = Open(3);
  // There is one step more than the stack holds: for 3 gems the slider rests at 0, 1/3, 2/3 and 1,
  // which stand for 0 to 3. The count itself never follows it down to 0, as the next expectations
  // show for the lower bound of 1.
  EXPECT_EQ(p->slider->numberOfSteps, 4);
  EXPECT_EQ(p->curCnt, 1);
  EXPECT_EQ(Label(*p, "GetItems/1/ItemName"), "Gem Dust");
  EXPECT_EQ(Label(*p, "GetItems/1/ItemCount"), "x1");
  // At the lower bound the minus button changes nothing; it neither reaches 0 nor wraps round to
  // the full stack.
  p->OnClickMinus();
  EXPECT_EQ(p->curCnt, 1);
  p->OnClickPlus();
  EXPECT_EQ(p->curCnt, 2);
  EXPECT_EQ(Label(*p, "GetItems/1/ItemCount"), "x2");
  // Quick select jumps from 2 to the full stack of 3, and pressed again at the full stack it goes
  // back to 1.
  p->OnClickQuickSelect();
  EXPECT_EQ(p->curCnt, 3);
  p->OnClickQuickSelect();
  EXPECT_EQ(p->curCnt, 1);
  p->input->Set("abc", false);
  p->OnSubmitInput();
  EXPECT_EQ(p->curCnt, 1);
  // A typed 12 is held to the stack of 3, and the corrected number is written back, so the field
  // never disagrees with the count that will be sent.
  p->input->Set("12", false);
  p->OnSubmitInput();
  EXPECT_EQ(p->curCnt, 3);
  EXPECT_EQ(p->input->Value(), "3");
  p->slider->SetValue(0.5f);  // 1.5 of 3 goes to the even neighbour
  EXPECT_EQ(p->curCnt, 2);
}

// With one gem the slider still has two steps, 0 and 1, while the count can only be 1: plus is
// already at its upper bound.
TEST_F(GemPopupsTest, AStackOfOneHasTwoStepsAndTheReplyCloses) {
  GemMuseumDecompositionUI* p = Open(1);
  EXPECT_EQ(p->slider->numberOfSteps, 2);
  p->OnClickPlus();
  EXPECT_EQ(p->curCnt, 1);
  p->OnClickDecomposition();
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  // The request carries the chosen count and the group of the stack the popup was opened on; both
  // happen to be 1 here, so they are checked separately.
  EXPECT_EQ(svc_.net.Request<pc::ReqDecompositionSlotEQItem_data>(0)->Count, 1);
  EXPECT_EQ(svc_.net.Request<pc::ReqDecompositionSlotEQItem_data>(0)->GroupType, 1);
  // An empty reply is enough to close the popup: no field of it is filled in.
  svc_.net.Reply(0, std::make_shared<pc::RspDecompositionSlotEQItem_data>());
  Frames(2);
  EXPECT_EQ(ui_->GetPopupObj<GemMuseumDecompositionUI>(ui::PopupType::GemMuseumDecomposition),
            nullptr);
}

// The stands take the shadow of what they show (the held gem, else the slot's own kind at grade
// 1) from the display sheet, and the first stand is the tutorial's target.
TEST_F(GemPopupsTest, StandsTakeTheSheetsShadowAndTheFirstIsTheTutorialsTarget) {
  // Only slot 2 is open, so the second stand shows a held gem while the first has none. The record
  // is stored before the popup is made, so that it is there when the stands are built.
  pc::OpenSlotEQItemInfo open;
  open.GroupType = 1;
  open.SlotType = 2;
  open.EquipItemType = static_cast<uint16_t>(SlotEquipItemType::SEQT_HopeDiamond);
  open.Grade = 2;
  core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList = {open};
  auto* museum = ui_->MakePopup<content::GemMuseumUI>(ui::PopupType::GemMuseum);
  Frames(1);
  ASSERT_GE(museum->gemMuseumSlotList.size(), 2u);
  content::GemMuseumSlot* first = museum->gemMuseumSlotList[0].Get();
  content::GemMuseumSlot* second = museum->gemMuseumSlotList[1].Get();
  // Stops the test here if either reference is empty, since both stands are dereferenced below.
  ASSERT_TRUE(first && second);
  // 3C1E5A, the shipped shadow of the Hope Diamond.
  const widgets::Color shadow{0x3C / 255.0f, 0x1E / 255.0f, 0x5A / 255.0f, 1};
  // The colours are compared exactly, which is why the expected channels are built as byte over
  // 255 in float.
  EXPECT_EQ(second->shadowSprite->color, shadow);
  const auto* target = first->GetObject().GetComponent<ui::TutorialTarget>();
  ASSERT_NE(target, nullptr);
  // The whole action list is compared, so an additional action on the stand would fail too.
  EXPECT_EQ(target->actions,
            std::vector{nDataTables::TutorialSpecialAtionType::TSAT_Cursor_GemMuseumSlot});
  EXPECT_EQ(second->GetObject().GetComponent<ui::TutorialTarget>(), nullptr);
}

// The result popup shows the sections of its result: an unlock has no effect list, a craft
// offers to place the gem, a level-up shows the raised gem in its own section.
// A template whose name is no popup type must not leave the screen stuck open or take another
// popup down: the view closes itself.
TEST_F(GemPopupsTest, AViewNamedForNoPopupTypeClosesItself) {
  GemMuseumDecompositionUI* p = Open(3);
  // The name changes but the popup was opened as GemMuseumDecomposition, so looking that type up
  // after the close shows whether the view really went away.
  p->GetObject().SetName("NoSuchScreenPopup(Clone)");
  content::CloseViewNamedPopup(*p, true);
  Frames(2);
  EXPECT_EQ(ui_->GetPopupObj<GemMuseumDecompositionUI>(ui::PopupType::GemMuseumDecomposition),
            nullptr);
}

TEST_F(GemPopupsTest, TheResultPopupShowsTheSectionsOfItsResult) {
  using content::GemMuseumCompleteUI;
  using Group = nDataTables::SlotEquipmentGroupType;
  using Slot = nDataTables::SlotEquipmentSlotType;
  // Closes the result popup left by the previous case and runs a frame before making the next, so
  // a section switched on earlier cannot carry over. The fill runs before the new view's first
  // frame. Pointers from earlier calls must not be used after the next one.
  const auto open = [&](auto fill) {
    ui_->ClosePopup(ui::PopupType::GemMuseumComplete);
    Frames(1);
    auto* p = ui_->MakePopup<GemMuseumCompleteUI>(ui::PopupType::GemMuseumComplete);
    fill(*p);
    Frames(1);
    return p;
  };
  // Reads only the object's own flag, so it tells which section was switched on whatever the state
  // of its parents.
  const auto shown = [](engine::Object& o) { return o.ActiveSelf(); };
  pc::SlotEQItemCraftInfo craft;
  craft.EquipItemType = stack_.EquipItemType;
  craft.Grade = 1;
  GemMuseumCompleteUI* p = open([&](GemMuseumCompleteUI& u) { u.SetInfoForCraftUnLock(craft); });
  EXPECT_TRUE(shown(*p->gemInfoObj) && shown(*p->craftUnLockInfoObj));
  // Negating the "or" demands that both sections are hidden; either one being shown fails the
  // check.
  EXPECT_FALSE(shown(*p->scrollObj) || shown(*p->gemLevelUpInfoObj));
  p = open([&](GemMuseumCompleteUI& u) {
    u.SetInfoForCraft(stack_, Group::SEGT_GemMuseum, Slot::SEST_01);
  });
  // A craft shows the same gem section as an unlock, with the effect list and the gem effect
  // added.
  EXPECT_TRUE(shown(*p->gemInfoObj) && shown(*p->scrollObj) && shown(*p->gemInfoEffObj));
  EXPECT_FALSE(shown(*p->craftUnLockInfoObj));
  EXPECT_EQ(p->buttonLabel->Text(), "Place now");
  p = open([&](GemMuseumCompleteUI& u) {
    u.SetInfoForUpgrade(stack_, Group::SEGT_GemMuseum, Slot::SEST_01);
  });
  EXPECT_TRUE(shown(*p->gemLevelUpInfoObj) && shown(*p->gemUpgradeInfoEffObj) &&
              shown(*p->scrollObj));
  // The ordinary gem section gives way to the level-up section, and the button only confirms, as
  // there is nothing to place.
  EXPECT_FALSE(shown(*p->gemInfoObj));
  EXPECT_EQ(p->buttonLabel->Text(), "OK");
}

}  // namespace
