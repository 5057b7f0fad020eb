/*
 * Checks the components that put localized text on widgets. In the first half QorLocalize looks up
 * its key through QorLocal when its object is enabled and again on start, and hands the result to
 * the label, input field, sprite, button or texture it finds. The second half attaches
 * ArabicModifier to a label and inspects the text after wrapping, shaping and reversal. Components
 * are configured while their object is inactive, because activation is what triggers the first
 * localization.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/Text.h"
#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"
#include "text/ArabicModifier.h"
#include "text/QorLocal.h"
#include "text/QorLocalize.h"
#include "text/TextComponents.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"
#include "widgets/ViewTemplate.h"

namespace {

using text::QorLocal;
using text::QorLocalize;

class TextWidgetsTest : public ::testing::Test {
 protected:
  // The sheet and the picture must exist before a widget asks for them. The row "pic" names face
  // for SLT_US, which has a picture, and missing for SLT_KR, which has none.
  void SetUp() override {
    // Built-in resources live in a folder named as the shipped one.
    const auto root = dir_.Path() / "3_AssetBundle";
    std::filesystem::create_directories(root / "Localization");
    std::filesystem::create_directories(root / "LordImage");
    std::ofstream(root / "Localization" / "String_UI_Test.csv", std::ios::binary)
        << "KEY,SLT_KR,SLT_US\n10007,\xEC\x97\xB4\xEC\x87\xA0,key text\n5,\xEB\x8B\xA4\xEC\x84\xAF,"
           "five\nbtn,btn_kr,btn_us\npic,missing,face\n";
    // A PNG header of 32 x 16 pixels is all the texture check reads.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0,
                                 0,    13,  'I', 'H', 'D',  'R',  0,    0,    0, 32,
                                 0,    0,   0,   16,  8,    6,    0,    0,    0};
    // The length is passed explicitly because the header contains zero bytes, at which a C string
    // would end.
    std::ofstream(root / "LordImage" / "face.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    resources_ = std::make_unique<engine::Resources>(root);
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(resources_.get());
    core::ApplicationData::ResetToDefaults();
    SetLanguage("SLT_US");
    // Comes after the new resources are installed, so the next look-up loads String_UI_Test from
    // them and not a sheet kept from before.
    QorLocal::Reset();
  }
  void TearDown() override {
    QorLocal::Reset();
    core::ApplicationData::ResetToDefaults();
    core::Resmanager::SetBuiltInResources(previous_);
  }
  static void SetLanguage(const std::string& name) {
    core::ApplicationData::SetGameLanguage(name);
    QorLocal::set_language(name);
  }
  // Advances the engine by one frame of a thirtieth of a second, which is enough for components to
  // get their start call.
  void Frame() { test::RunFrames(engine_, clock_, 1, 1.0 / 30); }
  // Localization settings are in place before the object wakes, as a template does it.
  template <class W>
  QorLocalize* Localized(engine::Object* o, std::string key, bool fixEnabled) {
    // With the object active, AddComponent could wake the localizer before its sheet and key are
    // set.
    o->SetActive(false);
    o->AddComponent<W>();
    auto* l = o->AddComponent<QorLocalize>();
    l->LocalFileName = "String_UI_Test";
    l->key = std::move(key);
    l->fixEnabled = fixEnabled;
    o->SetActive(true);
    return l;
  }

  test::TempDir dir_;
  std::unique_ptr<engine::Resources> resources_;
  const engine::Resources* previous_ = nullptr;
  // Declared before the engine, which is constructed from it, and therefore also destroyed after
  // it.
  test::ManualClock clock_;
  engine::Engine engine_{clock_};
};

TEST_F(TextWidgetsTest, LocalizesOnEnableAndOnStartInTheGameLanguage) {
  engine::Object* o = engine_.CreateObject("Caption");
  auto* l = Localized<widgets::UILabel>(o, "5", true);
  auto* label = o->GetComponent<widgets::UILabel>();
  EXPECT_EQ(label->Text(), "five");  // on enable
  // Overwrites the text so that the check after the frame proves a second localization, not the
  // leftover of the first.
  label->SetText("changed");
  Frame();
  EXPECT_EQ(label->Text(), "five");  // on start
  // fixEnabled keeps the component enabled after localizing, so enabling the object again
  // localizes again.
  EXPECT_TRUE(l->Enabled());

  SetLanguage("SLT_KR");
  // Toggling the object repeats the enable step, which now reads the SLT_KR column.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(label->Text(), "\xEB\x8B\xA4\xEC\x84\xAF");
  // A key passed in takes the place of the component's own key 5 for this call.
  l->OnLocalize(10007);
  EXPECT_EQ(label->Text(), "\xEC\x97\xB4\xEC\x87\xA0");
}

TEST_F(TextWidgetsTest, EmptyKeyTakesTheLabelTextAndLocalizesOnce) {
  engine::Object* o = engine_.CreateObject("Caption");
  o->SetActive(false);
  // The label starts with the text 10007, which serves as the key because the localizer's own key
  // is left empty.
  o->AddComponent<widgets::UILabel>("10007");
  auto* l = o->AddComponent<QorLocalize>();
  l->LocalFileName = "String_UI_Test";
  o->SetActive(true);
  auto* label = o->GetComponent<widgets::UILabel>();
  EXPECT_EQ(label->Text(), "key text");
  // fixEnabled is left at its default here, so the component switches itself off after the first
  // localization.
  EXPECT_FALSE(l->Enabled());
  // 5 is itself a valid key, so another pass would turn it into "five" and be noticed.
  label->SetText("5");
  o->SetActive(false);
  o->SetActive(true);
  Frame();
  EXPECT_EQ(label->Text(), "5");  // not localized again
}

TEST_F(TextWidgetsTest, InputFieldLabelGetsThePlaceholder) {
  engine::Object* field = engine_.CreateObject("Field");
  auto* input = field->AddComponent<widgets::UIInput>();
  engine::Object* o = field->CreateChild("Label");
  o->SetActive(false);
  auto* label = o->AddComponent<widgets::UILabel>();
  // The field must know its label before the label's object is activated, since the text then goes
  // to the field's placeholder.
  input->label = label;
  auto* l = o->AddComponent<QorLocalize>();
  l->LocalFileName = "String_UI_Test";
  l->key = "5";
  o->SetActive(true);
  EXPECT_EQ(input->DefaultText(), "five");
}

TEST_F(TextWidgetsTest, SpriteAndButtonTakeTheSameName) {
  engine::Object* o = engine_.CreateObject("Button");
  o->SetActive(false);
  o->AddComponent<widgets::UISprite>();
  o->AddComponent<widgets::UIButton>();
  auto* l = o->AddComponent<QorLocalize>();
  l->LocalFileName = "String_UI_Test";
  // Keys need not be numbers; this row holds a sprite name for each language.
  l->key = "btn";
  o->SetActive(true);
  EXPECT_EQ(o->GetComponent<widgets::UISprite>()->SpriteName(), "btn_us");
  EXPECT_EQ(o->GetComponent<widgets::UIButton>()->NormalSprite(), "btn_us");
}

TEST_F(TextWidgetsTest, TextureLoadsTheLordImageOrIsCleared) {
  engine::Object* o = engine_.CreateObject("Picture");
  auto* l = Localized<widgets::UITexture>(o, "pic", true);
  auto* texture = o->GetComponent<widgets::UITexture>();
  EXPECT_EQ(texture->mainTexture, "LordImage/face");
  // The width comes from the PNG header, which shows that the picture was really opened.
  EXPECT_EQ(texture->textureWidth, 32);
  SetLanguage("SLT_KR");
  l->OnLocalize("pic");  // "missing" has no picture
  // A failed load clears the texture, so the picture of the previous language does not stay on
  // screen.
  EXPECT_EQ(texture->mainTexture, "");
}

TEST_F(TextWidgetsTest, AMissingKeyOrSheetShowsTheMissingTextForm) {
  engine::Object* o = engine_.CreateObject("Caption");
  auto* l = Localized<widgets::UILabel>(o, "404", true);
  auto* label = o->GetComponent<widgets::UILabel>();
  EXPECT_EQ(label->Text(), "String_UI_Test : 404");
  // The sheet name is read at each call, so changing it takes effect without enabling the object
  // again.
  l->LocalFileName = "String_UI_Absent";
  l->OnLocalize("5");
  EXPECT_EQ(label->Text(), "String_UI_Absent : 5");
}

TEST_F(TextWidgetsTest, TemplatesCarryTheTextComponents) {
  // Makes the type names QorLocalize and ArabicModifier known before the template below uses them.
  // The template gives the key as a number although the field holds text.
  text::RegisterTextComponents();
  engine::Object* root = widgets::ViewTemplates::InstantiateText(engine_, R"({
    "name": "Popup",
    "components": [
      {"type": "UILabel", "text": "x"},
      {"type": "QorLocalize", "LocalFileName": "String_UI_Test", "key": 5, "fixEnabled": true},
      {"type": "ArabicModifier", "debug": false}
    ]})");
  ASSERT_NE(root, nullptr);
  root->SetActive(true);
  ASSERT_NE(root->GetComponent<text::ArabicModifier>(), nullptr);
  EXPECT_EQ(root->GetComponent<widgets::UILabel>()->Text(), "five");
}

// --- The Arabic label modifier -------------------------------------------------------------

class ArabicModifierTest : public ::testing::Test {
 protected:
  // Adds the modifier after the label has its size and overflow mode, and keeps a pointer to it
  // for tests that change its settings. No text is set yet, so each test decides when the first
  // conversion happens.
  widgets::UILabel* MakeLabel(widgets::Overflow overflow, int width, int height) {
    engine::Object* o = engine_.CreateObject("Label");
    auto* label = o->AddComponent<widgets::UILabel>();
    label->SetFontSize(20);  // 10 px per character
    label->SetOverflow(overflow);
    label->SetDimensions(width, height);
    modifier_ = o->AddComponent<text::ArabicModifier>();
    return label;
  }
  // Compares in UTF-16 so that the expected letters can be written as plain escapes.
  static std::u16string Shown(const widgets::UILabel* l) {
    return base::ToUtf16(l->ProcessedText());
  }

  test::ManualClock clock_;
  engine::Engine engine_{clock_};
  text::ArabicModifier* modifier_ = nullptr;
};

const std::string kBait = base::ToUtf8(u"\u0628\u064A\u062A \u0628\u0627\u0628");  // two words

TEST_F(ArabicModifierTest, FreeLabelGetsOneReversedLine) {
  // The text is seven characters, 70 px wide, but a freely resizing label ignores the width of 30
  // and keeps one line. The second word comes out first, with its letters in reverse order and in
  // their joined shapes.
  auto* label = MakeLabel(widgets::Overflow::ResizeFreely, 30, 20);
  label->SetText(kBait);
  EXPECT_EQ(Shown(label), u"\u0628\uFE8E\uFE91 \uFE96\uFEF4\uFE91");
  EXPECT_EQ(label->Text(), kBait);  // the caller's text is kept
}

TEST_F(ArabicModifierTest, ClampedLabelReversesEachWrappedLine) {
  auto* label = MakeLabel(widgets::Overflow::ClampContent, 30, 100);
  label->SetText(kBait);
  // Each line holds three characters. Wrapping comes before reversal, so the first word stays on
  // the upper line; reversing the whole text first would put it on the lower one.
  EXPECT_EQ(Shown(label), u"\uFE96\uFEF4\uFE91\n\u0628\uFE8E\uFE91");
}

TEST_F(ArabicModifierTest, LatinTextKeepsItsOwnBreaks) {
  auto* label = MakeLabel(widgets::Overflow::ClampContent, 40, 100);
  // At four characters a line the label breaks after abc. The shown text has no break, so the
  // modifier left it alone.
  label->SetText("abc def!");
  EXPECT_EQ(label->ShownText(), "abc def!");
  EXPECT_EQ(label->ProcessedText(), "abc\ndef!");  // the label's own wrapping
}

TEST_F(ArabicModifierTest, ColourCrossingTheBreakStaysOnItsWords) {
  auto* label = MakeLabel(widgets::Overflow::ResizeHeight, 30, 20);
  label->SetText("[ff0000]" + kBait + "[-]");
  // The tags take no width. The colour open at the break is opened again on the second line, and
  // the single closing tag stays at the end.
  EXPECT_EQ(Shown(label), u"[ff0000]\uFE96\uFEF4\uFE91\n[ff0000]\u0628\uFE8E\uFE91[-]");
}

TEST_F(ArabicModifierTest, KeepsWesternDigitsAndMarks) {
  auto* label = MakeLabel(widgets::Overflow::ResizeFreely, 300, 20);
  label->SetText(base::ToUtf8(u"\u0628\u064E\u0628 12"));
  // The line is reversed but the number still reads 12, not 21, and the vowel mark keeps its place
  // between the two letters.
  EXPECT_EQ(Shown(label), u"12 \uFE90\u064E\uFE91");
}

TEST_F(ArabicModifierTest, AnUnchangedTextIsNotFixedTwice) {
  auto* label = MakeLabel(widgets::Overflow::ResizeFreely, 300, 20);
  // The conversion is logged only for the counting below, with the component's own switch and the
  // application's both turned on.
  modifier_->debug = true;
  core::ApplicationData::SetbShowDebugLog(true);
  test::LogCapture logs;
  label->SetText(kBait);
  const std::string fixed = label->ProcessedText();
  label->SetText(kBait);
  // Converting this text again would reverse it back, so the modifier has to recognize its own
  // output.
  label->SetText(fixed);  // the fixed text handed back
  EXPECT_EQ(label->ProcessedText(), fixed);
  label->ProcessText();
  int fixes = 0;
  // Adds one for each line holding the arrow; four chances to convert must give a single one.
  for (const auto& line : logs.Lines()) fixes += line.text.find("==> ") != std::string::npos;
  EXPECT_EQ(fixes, 1);
  label->SetText("other");
  EXPECT_EQ(label->ProcessedText(), "other");  // no Arabic, no tags: unchanged
  core::ApplicationData::SetbShowDebugLog(false);
}

}  // namespace
