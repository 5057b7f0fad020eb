/*
 * Binds two fixture floats to the field panel of DragTest through a parameter source, then edits
 * them through the panel's inputs. Opening the panel reads the floats into the inputs by field
 * name; OnAccept writes back and closes the panel when all inputs parse, and otherwise changes
 * nothing.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "ui/DragTest.h"
#include "widgets/UIInput.h"

namespace ui {
namespace {

class DragTestTest : public testing::UITest {
 protected:
  void TearDown() override {
    // The source's lambdas capture this fixture, so it is removed before the fixture dies.
    DragTest::SetParamSource(DragTest::Panel::Field, nullptr);
    UITest::TearDown();
  }
  widgets::UIInput* Input(DragTest* p, const char* path) {
    return p->GetObject().Find(path)->GetComponent<widgets::UIInput>();
  }
  float zoomMin_ = 0.5f, zoomMax_ = 1.2f;
};

TEST_F(DragTestTest, InputsShowTheParametersAndAcceptWritesAllOrNothing) {
  DragTest::SetParamSource(DragTest::Panel::Field, [this] {
    return std::vector<DragTest::Param>{
        {"zoomMinField", [this] { return zoomMin_; }, [this](float v) { zoomMin_ = v; }},
        {"zoomMaxField", [this] { return zoomMax_; }, [this](float v) { zoomMax_ = v; }}};
  });
  auto* p = widgets::CreateView<DragTest>(*engine_, "", root_, "DragTest");
  EXPECT_FALSE(p->fieldOption->ActiveSelf());
  p->OpenDragOption();  // not in the town: the field panel
  EXPECT_TRUE(p->fieldOption->ActiveSelf());
  EXPECT_FALSE(p->townOption->ActiveSelf());
  EXPECT_EQ(Input(p, "FieldOption/zoomMinField")->Value(), "0.5");
  EXPECT_EQ(Input(p, "FieldOption/zoomMaxField")->Value(), "1.2");

  Input(p, "FieldOption/zoomMinField")->SetValue("0.4");
  // The trailing x spoils the second input alone. The first, "0.4", is valid and comes earlier, so
  // zoomMin_ staying 0.5 shows that parsing finishes before writing starts.
  Input(p, "FieldOption/zoomMaxField")->SetValue("1.5x");
  p->OnAccept();
  EXPECT_FLOAT_EQ(zoomMin_, 0.5f);  // one bad input: nothing written
  EXPECT_TRUE(p->fieldOption->ActiveSelf());
  Input(p, "FieldOption/zoomMaxField")->SetValue("1.5");
  p->OnAccept();
  EXPECT_FLOAT_EQ(zoomMin_, 0.4f);
  EXPECT_FLOAT_EQ(zoomMax_, 1.5f);
  EXPECT_FALSE(p->fieldOption->ActiveSelf());
}

}  // namespace
}  // namespace ui
