// The roster and the dictionary take a quest navigation's great-man hint once: the named man's
// row is lit and no other, and a second opening lights nothing. On the same great men, the skill
// card and the change carousel: a skill of a group the card has no rows for shows none and no
// lock, and a centring that lands on nothing goes back to the first great man.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/greatmen/GreatManChange.h"
#include "content/greatmen/GreatManDictionary.h"
#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatManNotify.h"
#include "content/greatmen/GreatManPlunderInfo.h"
#include "content/greatmen/GreatManSkillInfo.h"
#include "content/greatmen/GreatmenPopups.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubCore.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/town/TownNoticeRules.h"
#include "support/LogCapture.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/UITestSupport.h"
#include "widgets/Controls.h"

namespace {

namespace pc = packet_client2continent;
namespace gm = content;
using nDataTables::GreatManType;

class GreatManNaviHighlightTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubCore::InstallServices();
    gm::RegisterGreatmenPopups();
    std::vector<pc::GreatmanInfo> men;
    for (GreatManType t : {GreatManType::GMT_Greatman01, GreatManType::GMT_Greatman02}) {
      pc::GreatmanInfo g;
      g.GreatmanType = static_cast<uint16_t>(t);
      men.push_back(g);
    }
    core::GameData::GreatmanInfo->greatmanInfoList = men;
  }
  void TearDown() override {
    engine_.reset();
    routine::HubCore::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // The great men whose rows show the navigation mark.
  template <class Row>
  std::vector<GreatManType> Lit(ui::PopupType type) {
    engine::Object* popup = ui_->MakePopup(type);
    Frames(2);
    std::vector<GreatManType> out;
    engine::Object* grid = popup ? popup->Find("Scroll/Grid") : nullptr;
    if (!grid) return out;
    for (engine::Object* row : grid->Children()) {
      engine::Object* mark = row->Find("QuestNavi");
      auto* r = row->GetComponent<Row>();
      if (r && row->ActiveInHierarchy() && mark && mark->ActiveInHierarchy())
        out.push_back(TypeOf(*r));
    }
    ui_->ClosePopup(type);
    Frames(2);
    return out;
  }
  static GreatManType TypeOf(const gm::GreatManManageList& r) {
    return static_cast<GreatManType>(r.GetGreatmanInfo().GreatmanType);
  }
  static GreatManType TypeOf(const gm::GreatManDictionaryList& r) { return r.greatmanType; }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(GreatManNaviHighlightTest, TheHintLightsTheNamedManOnceInTheRosterAndTheDictionary) {
  const std::vector<GreatManType> named{GreatManType::GMT_Greatman02};
  rules::GameUtils::SetQuestNaviEffectValue(GreatManType::GMT_Greatman02);
  EXPECT_EQ(Lit<gm::GreatManManageList>(ui::PopupType::GreatManManage), named);
  EXPECT_TRUE(Lit<gm::GreatManManageList>(ui::PopupType::GreatManManage).empty());

  rules::GameUtils::SetQuestNaviEffectValue(GreatManType::GMT_Greatman02);
  EXPECT_EQ(Lit<gm::GreatManDictionaryList>(ui::PopupType::GreatManDictionary), named);
  EXPECT_TRUE(Lit<gm::GreatManDictionaryList>(ui::PopupType::GreatManDictionary).empty());
}

// A great man in a state past the known ones shows only portrait, name and stars, and a tap does
// nothing; one at the top grade and the absolute level cap shows a full experience bar.
TEST_F(GreatManNaviHighlightTest, AnUnknownStateShowsOnlyTheFaceAndATopManAFullBar) {
  auto& men = core::GameData::GreatmanInfo->greatmanInfoList;
  men[0].State = 6;
  men[0].Level = 3;
  men[1].State = 5;
  const auto top = GreatManType::GMT_Greatman02;
  men[1].Grade = static_cast<uint8_t>(rules::GameUtils::GetGreatManMaxGrade(top));
  men[1].Level = static_cast<uint16_t>(rules::GameUtils::GetGreatManMaxLevel(top));
  engine::Object* popup = ui_->MakePopup(ui::PopupType::GreatManManage);
  Frames(2);
  ASSERT_NE(popup, nullptr);
  gm::GreatManManageList* unknown = nullptr;
  gm::GreatManManageList* capped = nullptr;
  for (engine::Object* row : popup->Find("Scroll/Grid")->Children()) {
    auto* r = row->GetComponent<gm::GreatManManageList>();
    if (!r) continue;
    (TypeOf(*r) == top ? capped : unknown) = r;
  }
  ASSERT_TRUE(unknown && capped);
  auto shown = [](gm::GreatManManageList* r, const char* part) {
    engine::Object* o = r->GetObject().Find(part);
    return o && o->ActiveInHierarchy();
  };
  EXPECT_TRUE(shown(unknown, "Name"));
  for (const char* part : {"Class", "Exp", "Fragment", "Timer", "Buff", "Debuff", "Normal",
                           "PlunderMove", "Heal", "Glow"})
    EXPECT_FALSE(shown(unknown, part)) << part;
  unknown->OnClickList();
  Frames(2);
  for (auto type : {ui::PopupType::GreatManManageDetail, ui::PopupType::GreatManGetCondition,
                    ui::PopupType::GreatManPlunderInfo})
    EXPECT_FALSE(ui_->IsOpenPopup(type));

  ASSERT_TRUE(shown(capped, "Exp"));
  EXPECT_FLOAT_EQ(capped->GetObject().Find("Exp")->GetComponent<widgets::UIProgressBar>()->Value(),
                  1.0f);
  EXPECT_FALSE(shown(capped, "Fragment"));
}

// A history entry of a type the popup does not know leaves its line empty; the others keep their
// places.
TEST_F(GreatManNaviHighlightTest, AnUnlistedHistoryEntryLeavesAnEmptyLine) {
  pc::GreatmanInfo captive = core::GameData::GreatmanInfo->greatmanInfoList[0];
  captive.State = 2;
  std::vector<pc::GreatmanPlunderHistory> history(3);
  history[0].HistoryType = 1;
  history[1].HistoryType = 99;
  history[2].HistoryType = 2;
  for (auto& h : history) h.ActorNickname = std::string("Garrick");
  captive.PlunderHistory = history;
  core::GameData::GreatmanInfo->greatmanInfoList[0] = captive;
  auto* popup = ui_->MakePopup<gm::GreatManPlunderInfoPopup>(ui::PopupType::GreatManPlunderInfo);
  ASSERT_NE(popup, nullptr);
  popup->SetInfo(captive);
  Frames(2);
  const std::string text = popup->greatmanHistoryLabel->Text();
  const auto first = text.find('\n');
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text[first + 1], '\n') << text;  // the unknown entry's line is empty
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_NE(text.substr(first + 2), "") << text;
}

// Pages of fewer than two characters count as shown at once, so a tap moves on; every tap on the
// fully shown last page asks for the view again.
TEST_F(GreatManNaviHighlightTest, AShortPageIsShownAtOnceAndEachTapOnTheLastAsksForTheView) {
  routine::HubCore::UninstallServices();
  routine::GameRoutine::InstallServices();
  ASSERT_NE(routine::GameRoutine::instance(), nullptr);
  auto* popup = ui_->MakePopup<gm::GreatManAppearPopup>(ui::PopupType::GreatManAppear);
  ASSERT_NE(popup, nullptr);
  popup->SetInfo(GreatManType::GMT_Greatman01);
  Frames(100);  // past the figure's fade-in
  popup->dialogueList = {"A", "", "x"};
  popup->dialoguePage = 0;
  popup->bFinishTypeEffect = false;
  popup->OnNext();  // finishes the typing of page 0
  popup->OnNext();  // page 1: empty, shown at once
  EXPECT_EQ(popup->dialoguePage, 1u);
  EXPECT_TRUE(popup->bFinishTypeEffect);
  popup->OnNext();  // the last page: one character, shown at once
  EXPECT_EQ(popup->dialoguePage, 2u);
  EXPECT_TRUE(popup->bFinishTypeEffect);
  const auto before = svc_.net.Count(pc::CommandID::ViewSceneGreatman);
  popup->OnNext();
  popup->OnNext();
  EXPECT_EQ(svc_.net.Count(pc::CommandID::ViewSceneGreatman), before + 2);
  routine::GameRoutine::UninstallServices();
  routine::HubCore::InstallServices();
}


// The skill card and the carousel read the same lord's great men.
using GreatManPopupsTest = GreatManNaviHighlightTest;
using SkillGroup = nDataTables::GreatmanSkillTypeGroup;

bool ShownAt(engine::Object& popup, const std::string& path) {
  engine::Object* o = popup.Find(path);
  return o && o->ActiveInHierarchy();
}

TEST_F(GreatManPopupsTest, ASkillOfAnotherGroupShowsNoRowsAndNoLock) {
  const auto& passive = datatables::GreatmanTable()->GreatmanSkill_Passive;
  ASSERT_FALSE(passive.empty());
  const auto* row = &passive.front();
  for (const auto& r : passive)
    if (r.ActivSkillGreatmanLv > row->ActivSkillGreatmanLv) row = &r;
  ASSERT_GT(row->ActivSkillGreatmanLv, 0);
  auto* p = ui_->MakePopup<content::GreatManSkillInfoPopup>(ui::PopupType::GreatManSkillInfo);
  ASSERT_NE(p, nullptr);
  Frames(1);
  engine::Object& o = p->GetObject();
  // As a passive skill below its level: its effect row and the lock.
  p->SetData(row->GreatmanSkillType, SkillGroup::GSTG_Passive, 0);
  EXPECT_TRUE(ShownAt(o, "Grid/1"));
  EXPECT_TRUE(ShownAt(o, "Locked"));
  // The same skill under a group without rows: none shown, unlocked at level 0.
  for (SkillGroup g : {SkillGroup::GSTG_None, static_cast<SkillGroup>(9)}) {
    p->SetData(row->GreatmanSkillType, g, 0);
    EXPECT_FALSE(ShownAt(o, "Grid/1")) << static_cast<int>(g);
    EXPECT_FALSE(ShownAt(o, "Locked")) << static_cast<int>(g);
  }
}

TEST_F(GreatManPopupsTest, ACentringOnNothingGoesBackToTheFirstGreatMan) {
  auto* p = ui_->MakePopup<content::GreatManChangePopup>(ui::PopupType::GreatManChange);
  ASSERT_NE(p, nullptr);
  Frames(2);
  ASSERT_GE(p->greatManChangeList.size(), 2u);
  const auto first = content::GreatManChangePopup::ChangeOrder().front();
  const auto second = content::GreatManChangePopup::ChangeOrder()[1];
  p->OnCenter(&p->greatManChangeList[1]->GetObject());
  EXPECT_EQ(p->GetCurGreatmanType(), second);
  test::LogCapture logs;
  p->OnCenter(nullptr);
  Frames(2);
  EXPECT_EQ(p->GetCurGreatmanType(), first);
  EXPECT_TRUE(logs.Contains("nothing centred")) << logs.All();
}

}  // namespace
