// The emblem: each part on its slot with its sprite or colour, sized to its parent widget and
// drawn above it, the effect only on an icon wide enough, and my alliance's emblem following
// my alliance.
#include "AllianceScreensFixture.h"

#include "alliance/AllianceSymbolIcon.h"
#include "rules/alliance/AllianceSymbols.h"
#include "widgets/Sprite.h"

namespace alliancetest {
namespace {

using alliance::AllianceSymbolIcon;

class AllianceSymbolIconTest : public AllianceScreensTest {
 protected:
  AllianceSymbolIcon* Make(engine::Object& parent,
                           const std::vector<pc::AllianceSymbolOptionData>* options) {
    return static_cast<AllianceSymbolIcon*>(
        rules::GameUtils::CreateAllianceSymbolIcon(&parent, options));
  }
  static widgets::UISprite* Slot(AllianceSymbolIcon& icon, const char* name) {
    auto* o = widgets::FindByPath(icon.GetObject(), std::string("Symbol/") + name);
    return o ? o->GetComponent<widgets::UISprite>() : nullptr;
  }
  static bool On(AllianceSymbolIcon& icon, const char* name) {
    auto* o = widgets::FindByPath(icon.GetObject(), std::string("Symbol/") + name);
    return o && o->ActiveSelf();
  }
};

TEST_F(AllianceSymbolIconTest, DrawsEachPartOnItsSlotAndSkipsPartsItHasNoSlotFor) {
  engine::Object* parent = engine_->CreateObject("Pos", root_);
  auto options = SampleSymbol();
  options.insert(options.begin(), SymbolPart(12, 1));       // no such part: skipped, the rest drawn
  options.erase(options.begin() + 7, options.begin() + 9);  // no pattern
  AllianceSymbolIcon* icon = Make(*parent, &options);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(parent->Children().size(), 1u);
  EXPECT_EQ(Slot(*icon, "Fabric")->SpriteName(), "symbol_fabric_base");
  // "#2E6FD0" is a colour: the digits after the sign count.
  const widgets::Color blue{0x2E / 255.0f, 0x6F / 255.0f, 0xD0 / 255.0f, 1};
  EXPECT_EQ(Slot(*icon, "Fabric")->color, blue);
  EXPECT_EQ(Slot(*icon, "Part")->SpriteName(), "symbol_part_01");
  EXPECT_EQ(Slot(*icon, "Edge")->color, widgets::Color::White());  // "0xFFFFFF"
  EXPECT_TRUE(On(*icon, "Edge"));
  EXPECT_FALSE(On(*icon, "Pattern"));

  // A new icon replaces the old one; drawing other options resets the colours first.
  const std::vector<pc::AllianceSymbolOptionData> shapeOnly = {SymbolPart(1, 1)};
  icon = Make(*parent, &shapeOnly);
  Frames(1);
  EXPECT_EQ(parent->Children().size(), 1u);
  EXPECT_EQ(Slot(*icon, "Fabric")->color, widgets::Color::White());
  EXPECT_FALSE(On(*icon, "Part"));
}

TEST_F(AllianceSymbolIconTest, SizesToItsParentWidgetAndDrawsAboveIt) {
  engine::Object* wide = engine_->CreateObject("Wide", root_);
  auto* frame = wide->AddComponent<widgets::UIWidget>();
  frame->SetWidth(200);
  frame->SetDepth(30);
  const auto options = SampleSymbol();
  AllianceSymbolIcon* icon = Make(*wide, &options);
  EXPECT_FLOAT_EQ(icon->ratio, 2.0f);
  EXPECT_EQ(icon->thisWidget.Get()->Width(), 200);
  EXPECT_EQ(Slot(*icon, "Fabric")->Width(), 200);
  EXPECT_EQ(Slot(*icon, "Pattern")->Width(), 120);
  EXPECT_EQ(icon->baseDepth, 31);
  EXPECT_EQ(Slot(*icon, "Fabric")->Depth(), 32);
  EXPECT_EQ(Slot(*icon, "Pattern")->Depth(), 35);

  // Without a parent widget: sizes kept, depths from 11 upward.
  engine::Object* bare = engine_->CreateObject("Bare", root_);
  icon = Make(*bare, &options);
  EXPECT_EQ(Slot(*icon, "Fabric")->Width(), 100);
  EXPECT_EQ(Slot(*icon, "Fabric")->Depth(), 11);
  EXPECT_EQ(Slot(*icon, "Pattern")->Depth(), 14);
}

TEST_F(AllianceSymbolIconTest, OnlyAWideEnoughIconShowsTheEffect) {
  // The shipped limit is 80: a 40-wide icon draws its parts without the effect or its panel.
  const auto options = SampleSymbol();
  engine::Object* small = engine_->CreateObject("Small", root_);
  small->AddComponent<widgets::UIWidget>()->SetWidth(40);
  AllianceSymbolIcon* icon = Make(*small, &options);
  Frames(1);
  EXPECT_FALSE(On(*icon, "Effect"));
  EXPECT_EQ(icon->GetObject().GetComponent<widgets::UIPanel>(), nullptr);
  EXPECT_TRUE(On(*icon, "Pattern"));

  engine::Object* large = engine_->CreateObject("Large", root_);
  large->AddComponent<widgets::UIWidget>()->SetWidth(100);
  icon = Make(*large, &options);
  Frames(1);
  EXPECT_TRUE(On(*icon, "Effect"));
  // The effect's depth keeper draws its widget at the icon's base depth, just above its parent.
  auto* glow = widgets::FindByPath(icon->GetObject(), "Symbol/Effect/SymbolEffect_01/Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->GetComponent<widgets::UIWidget>()->Depth(), icon->baseDepth);
  EXPECT_EQ(icon->baseDepth, 1);
  EXPECT_NE(icon->GetObject().GetComponent<widgets::UIPanel>(), nullptr);
}

TEST_F(AllianceSymbolIconTest, MyEmblemFollowsMyAllianceAndKeepsItsDrawingOnceIAmOut) {
  engine::Object* parent = engine_->CreateObject("Mine", root_);
  AllianceSymbolIcon* icon = Make(*parent, nullptr);
  Frames(1);
  EXPECT_TRUE(icon->mine);
  EXPECT_EQ(icon->optionList.size(), 9u);

  Mine().Symbol = std::vector<pc::AllianceSymbolOptionData>{SymbolPart(1, 1)};
  Hub()->NotifyOnModifiedAllianceInfo();
  EXPECT_EQ(icon->optionList.size(), 1u);
  LeaveAlliance();
  Hub()->NotifyOnModifiedAllianceInfo();
  EXPECT_EQ(icon->optionList.size(), 1u);
  EXPECT_TRUE(On(*icon, "Fabric"));

  // A new emblem of my alliance outside one has nothing to draw.
  engine::Object* other = engine_->CreateObject("Other", root_);
  AllianceSymbolIcon* fresh = Make(*other, nullptr);
  for (const char* slot : {"Fabric", "Part", "Edge", "Pattern", "Effect"})
    EXPECT_FALSE(On(*fresh, slot)) << slot;
}

}  // namespace
}  // namespace alliancetest
