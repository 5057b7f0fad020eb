// Sharp labels, the tip label and the resource value rows.
#include <set>

#include "UITestSupport.h"
#include "protocol/CoreRecords.h"
#include "ui/SmallLabels.h"

namespace ui::testing {
namespace {

using State = UIWidgetValue::PostResourceState;

// Each pass doubles the font and the dimensions and halves the scale, so the drawn size stays the
// same: font 20, 40, 80; width 100, 200, 400; scale 1, 0.5, 0.25; and 400 x 0.25 = 100.
TEST_F(UITest, SharpLabelDoublesTheFontAndHalvesTheScaleEachTime) {
  engine::Object* o = engine_->CreateObject("Sharp", root_);
  auto* label = o->AddComponent<widgets::UILabel>();
  label->SetFontSize(20);
  label->SetDimensions(100, 30);
  auto* sharp = o->AddComponent<UILabelSharp>();  // wakes: sharpened once
  // Adding the component has already woken it, so this flag affects just the start in the next
  // frame.
  sharp->start = true;
  Frames(1);  // starts: sharpened again
  EXPECT_EQ(label->FontSize(), 80);
  EXPECT_FLOAT_EQ(o->LocalScale().x, 0.25f);
  EXPECT_EQ(label->Width(), 400);
}

TEST_F(UITest, GameTipDrawsEveryKeyFromZeroToTheMaximum) {
  std::set<std::string> seen;
  // With 68 equally likely keys, the chance that a given one stays out of 2,000 draws is
  // (67/68)^2000, far below one in a billion.
  for (int i = 0; i < 2000; ++i) {
    engine::Object* o = engine_->CreateObject("Tip", root_);
    auto* label = o->AddComponent<widgets::UILabel>();
    o->AddComponent<SetGameTipLabel>();
    Frames(1);
    seen.insert(label->Text());
    engine_->Destroy(o);
  }
  // Both ends count: 0 to 67 makes 68 keys. The texts read table:key because the test sets no
  // wording for them.
  EXPECT_EQ(seen.size(), 68u);
  EXPECT_TRUE(seen.count("String_Explain_NPCTIP:0"));
  EXPECT_TRUE(seen.count("String_Explain_NPCTIP:67"));
}

TEST_F(UITest, ResourceValueRowsFollowTheirStates) {
  engine::Object* o = engine_->CreateObject("Values", root_);
  auto* values = o->AddComponent<UIWidgetValue>();
  for (int i = 0; i < 4; ++i) {
    engine::Object* row = engine_->CreateObject("Row" + std::to_string(i), o);
    // The three lists run side by side: entry i of each belongs to row i.
    values->Labels.push_back(row->AddComponent<widgets::UILabel>());
    values->Sliders.push_back(engine_->CreateObject("S", row)->AddComponent<widgets::UISlider>());
    values->Inputs.push_back(engine_->CreateObject("I", row)->AddComponent<widgets::UIInput>());
  }
  Frames(1);
  values->SetIsPostList({State::Be, State::Impossible, State::Impossible, State::Impossible});
  EXPECT_TRUE(values->Sliders[0]->Enabled());
  EXPECT_FALSE(values->Sliders[1]->Enabled());
  EXPECT_FALSE(values->Inputs[3]->Enabled());

  using R = packet_client2continent::Resource;
  auto res = [](int64_t food, int64_t wood) {
    R f, w;
    // Type 3 lands in row 0 and type 4 in row 1.
    f.Type = 3;
    f.Amount = food;
    w.Type = 4;
    w.Amount = wood;
    return std::vector<R>{f, w};
  };
  values->SetUILabel(res(25'000'000, 9), UIWidgetValue::eType::Storage);
  EXPECT_EQ(values->Labels[0]->Text(), "25,000,000");
  // Row 1 was marked Impossible, so it shows a message in place of its amount of 9.
  EXPECT_EQ(values->Labels[1]->Text(), "String_UI_Alliance:40149");

  // The first list holds the wanted amounts and the second the limits: 25 of 50 million puts the
  // slider at 0.5. The input holds plain digits without separators.
  values->SetUISliderInput(res(25'000'000, 0), res(50'000'000, 0), UIWidgetValue::eType::User);
  EXPECT_EQ(values->Inputs[0]->Value(), "25000000");
  EXPECT_FLOAT_EQ(values->Sliders[0]->Value(), 0.5f);
  EXPECT_EQ(values->Inputs[1]->Value(), "String_UI_Alliance:40114");
  values->SetUISliderInput(res(70'000'000, 0), res(50'000'000, 0), UIWidgetValue::eType::User);
  // Amounts are held between 0 and the limit: 70 million becomes 50 million, and -5 below becomes
  // 0.
  EXPECT_EQ(values->Inputs[0]->Value(), "50000000");
  EXPECT_FLOAT_EQ(values->Sliders[0]->Value(), 1.f);
  values->SetUISliderInput(res(-5, 0), res(50'000'000, 0), UIWidgetValue::eType::User);
  EXPECT_EQ(values->Inputs[0]->Value(), "0");
}

}  // namespace
}  // namespace ui::testing
