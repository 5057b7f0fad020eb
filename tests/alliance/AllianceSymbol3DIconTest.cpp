// The flag model: parts colour and texture the material their category names (object names
// without their digit), materials draw in list order, a town flag shows its no-alliance
// decoration only outside an alliance and never the effect, and the flag follows my alliance.
#include "AllianceScreensFixture.h"

#include "alliance/AllianceSymbol3DIcon.h"
#include "engine/Animation.h"
#include "engine/Renderer.h"

namespace alliancetest {
namespace {

using alliance::AllianceSymbol3DIcon;

class AllianceSymbol3DIconTest : public AllianceScreensTest {
 protected:
  // A model with the fabric in two pieces (Fabric1, Fabric2), an edge and a pattern.
  AllianceSymbol3DIcon* MakeFlag(AllianceSymbol3DIcon::Symbol3DIconType type) {
    engine::Object* flag = engine_->CreateObject("Flag", root_);
    engine::Object* model = engine_->CreateObject("Model", flag);
    model->AddComponent<engine::Animation>();
    for (const char* name : {"Fabric1", "Fabric2", "Edge", "Pattern"})
      engine_->CreateObject(name, model)->AddComponent<engine::Renderer>();
    effect_ = engine_->CreateObject("Effect", flag);
    auto* icon = flag->AddComponent<AllianceSymbol3DIcon>();
    icon->iconType = type;
    icon->effectPos = effect_->Weak();
    icon->SetLink();
    return icon;
  }
  static engine::Material& MaterialOf(AllianceSymbol3DIcon& icon, size_t i) {
    return *icon.rendererList[i].renderer.Get()->material;
  }
  engine::Object* effect_ = nullptr;
};

TEST_F(AllianceSymbol3DIconTest, PartsColourTheMaterialsTheirCategoryNames) {
  AllianceSymbol3DIcon* flag = MakeFlag(AllianceSymbol3DIcon::Symbol3DIconType::UI);
  ASSERT_EQ(flag->rendererList.size(), 4u);
  EXPECT_EQ(flag->rendererList[0].materialName, "Fabric");
  EXPECT_EQ(flag->rendererList[1].materialName, "Fabric");
  flag->SetInfo(SampleSymbol());
  // Both fabric pieces take the cloth colour ("#2E6FD0"); the edge its own.
  const std::array<float, 4> blue{0x2E / 255.0f, 0x6F / 255.0f, 0xD0 / 255.0f, 1};
  EXPECT_EQ(MaterialOf(*flag, 0).colors.at("_Color"), blue);
  EXPECT_EQ(MaterialOf(*flag, 1).colors.at("_Color"), blue);
  EXPECT_EQ(MaterialOf(*flag, 2).colors.at("_Color"), (std::array<float, 4>{1, 1, 1, 1}));
  // No texture ships for the sample shapes: the property stays clear.
  EXPECT_EQ(MaterialOf(*flag, 0).textures.count("_Main_texture"), 0u);
  // The first keeps its order; the others follow it one by one.
  EXPECT_EQ(MaterialOf(*flag, 0).renderQueue, 3000);
  EXPECT_EQ(MaterialOf(*flag, 1).renderQueue, 3001);
  EXPECT_EQ(MaterialOf(*flag, 3).renderQueue, 3003);
  // A flag in a screen shows the symbol's effect.
  EXPECT_NE(widgets::FindByPath(*effect_, "SymbolEffect_01"), nullptr);

  Mine().Symbol = std::vector<pc::AllianceSymbolOptionData>{SymbolPart(2, 11)};
  Frames(1);
  Hub()->Notify(
      [](core::GameNotification& v) { v.OnChangeAllianceSymbol(); });  // the symbol change's
  EXPECT_EQ(flag->optionList.size(), 1u);
}

TEST_F(AllianceSymbol3DIconTest, ATownFlagShowsItsDecorationOnlyOutsideAnAllianceAndNoEffect) {
  AllianceSymbol3DIcon* flag = MakeFlag(AllianceSymbol3DIcon::Symbol3DIconType::Town);
  Frames(1);  // the town flag fills itself
  ASSERT_NE(flag->rendererList[0].renderer.Get()->material, nullptr);
  EXPECT_EQ(flag->optionList.size(), 9u);
  EXPECT_FALSE(effect_->ActiveSelf());
  EXPECT_EQ(widgets::FindByPath(*effect_, "SymbolEffect_01"), nullptr);

  LeaveAlliance();
  flag->SetInfo_Recommend();
  EXPECT_TRUE(effect_->ActiveSelf());
  EXPECT_EQ(widgets::FindByPath(*effect_, "SymbolEffect_01"), nullptr);
}

}  // namespace
}  // namespace alliancetest
