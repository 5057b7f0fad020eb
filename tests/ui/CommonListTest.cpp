#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/Input.h"
#include "ui/CommonList.h"
#include "ui/ObjectPool.h"
#include "ui/RewardItemInfoPopup.h"
#include "ui/UseBuyButton.h"

namespace ui {
namespace {

using G = nDataTables::CommonRewardTypeGroup;

TEST(RewardListTest, ARowWithoutTheFlagPassesToTheNextTable) {
  auto c = ChooseRewardList(RewardBoxRow{0, 11}, std::nullopt, RewardBoxRow{1, 33});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->group, G::CRTG_RandomReward);
  EXPECT_EQ(c->rewardIdx, 33);
  EXPECT_EQ(ChooseRewardList(RewardBoxRow{1, 11}, RewardBoxRow{1, 22}, std::nullopt)->group,
            G::CRTG_FixReward);
  EXPECT_FALSE(ChooseRewardList(RewardBoxRow{0, 1}, RewardBoxRow{2, 2}, std::nullopt));
}

class CommonListTest : public testing::UITest {
 protected:
  // A row template with the item and effect parts.
  engine::Object* Row(engine::Object* parent) {
    engine::Object* r = parent->CreateChild("Row");
    for (const char* p : {"ItemName", "ItemCount", "ItemNameCount", "BuffExplain", "BuffValue"})
      r->CreateChild(p)->AddComponent<widgets::UILabel>();
    return r;
  }
  widgets::UILabel* Label(engine::Object* row, const char* path) {
    return row->Find(path)->GetComponent<widgets::UILabel>();
  }
};

TEST_F(CommonListTest, ItemCountsAndTheirSign) {
  services_.localization.texts[{"String_UI_InventoryShop", 10026}] = "x{0}";
  services_.localization.texts[{"String_UI_InventoryShop", 10027}] = "{0} {1}";
  engine::Object* row = Row(root_);
  auto* list = row->AddComponent<CommonList>();
  packet_client2continent::InvenItem item;
  item.ItemType = 5;
  item.ItemCount = 0;
  list->SetInfoForItem(item);
  EXPECT_FALSE(row->Find("ItemCount")->ActiveSelf());
  EXPECT_EQ(Label(row, "ItemNameCount")->Text(), "Item 5 x0");
  item.ItemCount = 12345;
  list->WithoutAmountXSign = true;
  list->SetInfoForItem(item);
  EXPECT_EQ(Label(row, "ItemCount")->Text(), "12,345");
  EXPECT_TRUE(row->Find("ItemCount")->ActiveSelf());

  int clicks = 0;
  list->SetOnClickListCB([&](const packet_client2continent::InvenItem& i) {
    EXPECT_EQ(i.ItemType, 5);
    ++clicks;
  });
  list->OnClickList();
  EXPECT_EQ(clicks, 1);
}

TEST_F(CommonListTest, EffectListsColourTheirRowsAndShowTheEmptyMarker) {
  auto saved = CommonList::texts();
  CommonList::texts().effectIsRed = [](uint16_t id) { return id == 2; };
  engine::Object* group = root_->CreateChild("Effects");
  auto* effects = group->AddComponent<EffectListGroup>();
  effects->empty = group->CreateChild("Empty");
  engine::Object* rowTemplate = Row(engine_->CreateObject("Templates"));
  rowTemplate->SetActive(false);
  auto* pool = group->CreateChild("Grid")->AddComponent<ObjectPool>();
  pool->Objects = {rowTemplate->Weak()};

  effects->SetInfo({});
  EXPECT_TRUE(effects->empty->ActiveSelf());
  packet_client2continent::Effect red{2, 10}, green{3, 5};
  effects->SetInfo({red, green});
  EXPECT_FALSE(effects->empty->ActiveSelf());
  auto rows = pool->GetActiveObjectListAll();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Label(rows[0], "BuffExplain")->Text(), "[FF0000]Effect 2");
  EXPECT_EQ(Label(rows[1], "BuffValue")->Text(), "[00FF00]+5");
  effects->SetInfo({green}, false, false);
  EXPECT_EQ(Label(pool->GetActiveObjectListAll()[0], "BuffValue")->Text(), "+5");
  EXPECT_EQ(pool->GetActiveObjectListAll().size(), 1u);
  CommonList::texts() = saved;
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class RewardItemInfoTest : public testing::UITest {};

TEST_F(RewardItemInfoTest, RowsShowATooltipUntilTheNextTouch) {
  auto* p = ui_->MakePopup<RewardItemInfoPopup>(PopupType::RewardItemGroupInfo);
  p->GetObject().CreateChild("ToolTip")->CreateChild("NameCount")->AddComponent<widgets::UILabel>();
  packet_client2continent::InvenItem a{3, 2}, b{4, 1};
  p->SetInfo(std::vector<packet_client2continent::InvenItem>{a, b});
  EXPECT_TRUE(p->useToolTip);
  EXPECT_FALSE(p->ToolTip()->ActiveSelf());
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap("UI Root/RewardItemGroupInfoPopup(Clone)/Scroll/Grid/Item[1]"));
  EXPECT_TRUE(p->ToolTip()->ActiveSelf());
  EXPECT_EQ(p->currentClickItem.ItemType, 4);
  EXPECT_NE(Dump().find("text=\"Item 4 1\""), std::string::npos);
  Frames(61);
  EXPECT_FALSE(p->ToolTip()->ActiveSelf());  // 2 seconds

  ASSERT_TRUE(screen.Tap("UI Root/RewardItemGroupInfoPopup(Clone)/Scroll/Grid/Item"));
  Frames(1);
  engine_->GetInput().QueueTouch(0, engine::TouchPhase::Began, {10, 10});
  Frames(1);
  EXPECT_FALSE(p->ToolTip()->ActiveSelf());  // any touch closes it

  // The back key with both types open closes the group popup only.
  ui_->MakePopup<RewardItemInfoPopup>(PopupType::RewardItemInfo)->SetInfo(a);
  p->OnClickBackButton();
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::RewardItemGroupInfo));
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::RewardItemInfo));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class UseBuyButtonTest : public testing::UITest {};

TEST_F(UseBuyButtonTest, OwnedItemsReadUseAndOthersTheirPrice) {
  auto saved = UseBuyButton::hooks();
  std::vector<int32_t> opened;
  UseBuyButton::hooks().hasInvenSlot = [](int32_t t) { return t == 1; };
  UseBuyButton::hooks().itemGoldCoinCost = [](int32_t) { return int64_t{1200}; };
  UseBuyButton::hooks().openPopupItemUseBuy = [&](int32_t t) { opened.push_back(t); };
  auto* b = widgets::CreateView<UseBuyButton>(*engine_, "", root_, "UseBuy");
  b->SetButton(1);
  EXPECT_TRUE(b->m_Label_Use->GetObject().ActiveSelf());
  EXPECT_EQ(b->m_ButtonSprite->SpriteName(), "button_blue");
  b->SetButton(2);
  EXPECT_FALSE(b->m_Label_Use->GetObject().ActiveSelf());
  EXPECT_EQ(b->m_ButtonSprite->SpriteName(), "button_gold");
  EXPECT_EQ(b->m_Label_Amount->Text(), "[FF2424]1,200[-]");
  widgets::ScreenDriver screen(*engine_);
  EXPECT_TRUE(screen.Tap("UI Root/UseBuy/Button"));
  EXPECT_EQ(opened, (std::vector<int32_t>{2}));
  UseBuyButton::hooks() = saved;
}

}  // namespace
}  // namespace ui
