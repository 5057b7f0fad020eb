/*
 * Checks views built from templates, the text dump of a screen, widget paths and the template
 * loader. A small popup view is the subject: its parts are named by path and are either bound to
 * objects of a template or synthesized when there is none. The dump tests build objects under the
 * root and compare the resulting text, in whole or by single lines. Templates, atlases and the
 * popup provider are set through static calls, so the fixture and the tests have to reset them for
 * later tests.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"

namespace widgets {
namespace {

using testing::WidgetTest;

// Each part is given the owning view and a path relative to the view's object. The member order is
// the order in which the tests expect parts to be described, and a nested path such as the label's
// needs its parent to be the button.
class OKPopupView : public ClonableView<OKPopupView> {
 public:
  Part<UILabel> title{this, "Title"};
  Part<UIButton> okButton{this, "OkButton"};
  Part<UILabel> okLabel{this, "OkButton/Label"};
  Part<UISprite> background{this, "Background"};
  int clicks = 0;

 protected:
  void Awake() override {
    // The base Awake runs before okButton is used; keep it first.
    View::Awake();
    EventDelegate::Add(okButton->onClick, [this] { ++clicks; });
  }
};

class ViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Held by the fixture because UseResources is given a reference: the object has to outlive the
    // templates' use of it.
    resources_ = std::make_unique<engine::Resources>(Fixtures());
    ViewTemplates::UseResources(*resources_);
    ViewTemplates::RegisterComponentType<OKPopupView>("OKPopupView");
    auto atlas = std::make_shared<UIAtlas>("TestAtlas");
    atlas->AddSprite({"popup_bg", 0, 0, 400, 300});
    atlas->AddSprite({"btn_ok", 0, 0, 160, 60});
    UIAtlas::Register(atlas);
  }
  void TearDown() override {
    // Runs while resources_ still exists, since the fixture's members are destroyed only after
    // TearDown. The base class is torn down last, the reverse of SetUp.
    ViewTemplates::SetLoader(nullptr);
    UIAtlas::ClearRegistry();
    WidgetTest::TearDown();
  }
  // Reduces a view to pairs of path and type name, in order, so two views can be compared without
  // looking at their objects.
  static std::vector<std::pair<std::string, std::string>> Describe(const View& v) {
    std::vector<std::pair<std::string, std::string>> out;
    for (PartBase* p : v.Parts())
      out.push_back({p->Path(), std::string(ViewTemplates::NameOf(p->Type()))});
    return out;
  }
  std::unique_ptr<engine::Resources> resources_;
};

TEST_F(ViewTest, TemplateAndSynthesizedViewsExposeTheSameParts) {
  auto* bound = CreateView<OKPopupView>(*engine_, "UI/Test/OKPopup", root_, "OKPopup");
  // There is no template under this name, so the view has to make every part itself.
  auto* synth = CreateView<OKPopupView>(*engine_, "UI/Test/Missing", root_, "Synth");
  EXPECT_EQ(Describe(*bound), Describe(*synth));
  for (PartBase* p : bound->Parts()) EXPECT_FALSE(p->Synthesized()) << p->Path();
  for (PartBase* p : synth->Parts()) EXPECT_TRUE(p->Synthesized()) << p->Path();
  // Bound parts are the template's own objects, with its settings.
  EXPECT_EQ(bound->title->Text(), "Notice");
  EXPECT_EQ(bound->background->Width(), 400);
  EXPECT_EQ(bound->okButton->GetObject().Layer(), 5);
  // The path "OkButton/Label" must give a real hierarchy, not an object that merely carries the
  // path as its name.
  EXPECT_EQ(synth->okLabel->GetObject().Parent(), &synth->okButton->GetObject());
  // Both work the same way.
  for (OKPopupView* v : {bound, synth}) {
    ScreenDriver driver(*engine_);
    // The tap goes by path, and both views sit under the same root. If it reached the other view's
    // button, this view's count would stay at 0.
    EXPECT_TRUE(driver.Tap(WidgetPath(v->okButton->GetObject())));
    EXPECT_EQ(v->clicks, 1);
  }
}

TEST_F(ViewTest, InstantiatedCopiesBindTheirOwnParts) {
  auto* v = CreateView<OKPopupView>(*engine_, "UI/Test/OKPopup", root_, "OKPopup");
  engine::Object* copy = engine_->Instantiate(v->GetObject(), root_);
  auto* cv = copy->GetComponent<OKPopupView>();
  ASSERT_NE(cv, nullptr);
  // Exactly four: a copy that kept the original's entries beside its own would report more.
  EXPECT_EQ(cv->Parts().size(), 4u);
  EXPECT_EQ(&cv->title->GetObject(), copy->Find("Title"));
  // Writing through the copy's part and reading through the original's shows that the two do not
  // share a label.
  cv->title->SetText("Copy");
  EXPECT_EQ(v->title->Text(), "Notice");
}

TEST_F(ViewTest, DumpListsTheActiveScreenInDepthOrder) {
  CreateView<OKPopupView>(*engine_, "UI/Test/OKPopup", root_, "OKPopup");
  ScreenDump::SetPopupProvider([] { return std::vector<std::string>{"OK"}; });
  std::string dump = ScreenDump::Dump(*engine_);
  // Cleared straight after the dump, because other tests compare a whole dump that has no popups
  // line.
  ScreenDump::SetPopupProvider(nullptr);
  // Widget lines are sorted by depth, written as panel depth / widget depth, and not by hierarchy:
  // Title at 2 comes before the button's own label at 3. The panel has a single depth and comes
  // ahead of its widgets.
  EXPECT_EQ(dump,
            "screen 1280x720\n"
            "UI Root UIRoot\n"
            "UI Root/OKPopup UIPanel,OKPopupView depth=3\n"
            "UI Root/OKPopup/Background UISprite depth=3/0 sprite=popup_bg atlas=TestAtlas\n"
            "UI Root/OKPopup/OkButton UISprite,UIButton depth=3/1 sprite=btn_ok atlas=TestAtlas\n"
            "UI Root/OKPopup/Title UILabel depth=3/2 text=\"Notice\"\n"
            "UI Root/OKPopup/OkButton/Label UILabel depth=3/3 text=\"OK\"\n"
            "popups: OK\n");
}

TEST_F(ViewTest, DumpShowsRenderQueuesAndEmittedParticles) {
  // The two types are registered under the names that the expected lines show for them.
  ViewTemplates::RegisterComponentType<engine::Renderer>("Renderer");
  ViewTemplates::RegisterComponentType<engine::ParticleSystem>("ParticleSystem");
  engine::Object* fx = root_->CreateChild("Fx");
  auto* r = fx->AddComponent<engine::Renderer>();
  r->material = std::make_shared<engine::Material>();
  r->material->renderQueue = 3001;
  fx->AddComponent<engine::ParticleSystem>()->particles = {"spark", "smoke"};
  root_->CreateChild("Model")->AddComponent<engine::Renderer>();  // no material: no queue
  // A system that has emitted nothing is still listed, but without a particles field.
  root_->CreateChild("Idle")->AddComponent<engine::ParticleSystem>();
  EXPECT_EQ(ScreenDump::Dump(*engine_),
            "screen 1280x720\n"
            "UI Root UIRoot\n"
            "UI Root/Fx Renderer,ParticleSystem queue=3001 particles=spark,smoke\n"
            "UI Root/Model Renderer\n"
            "UI Root/Idle ParticleSystem\n");
}

TEST_F(ViewTest, DumpFollowsALabelsTextWithItsLinksAsWritten) {
  auto* chat = root_->CreateChild("Chat")->AddComponent<UILabel>();
  // Three links: one with nested tags and with a comma and a colon in its target, one plain, and
  // one never closed, which runs to the end of the text. The dump gives the visible text first and
  // then each link with its mark-up intact.
  chat->SetText("at [url=a,1:2][ff0000][u]1:2[/u][-][/url] and [url=b]x[/url], [url=c]open");
  auto* raw = root_->CreateChild("Raw")->AddComponent<UILabel>();
  // With encoding off the label has no links, only characters. The newline in the expected line
  // makes sure that no link field follows the text.
  raw->SetSupportEncoding(false);
  raw->SetText("[url=a]x[/url]");
  const std::string dump = ScreenDump::Dump(*engine_);
  EXPECT_NE(dump.find("UI Root/Chat UILabel depth=0/0 text=\"at 1:2 and x, open\" "
                      "link=\"[url=a,1:2][ff0000][u]1:2[/u][-][/url]\" link=\"[url=b]x[/url]\" "
                      "link=\"[url=c]open\"\n"),
            std::string::npos)
      << dump;
  // A raw label already shows its mark-up.
  EXPECT_NE(dump.find("UI Root/Raw UILabel depth=0/0 text=\"[url=a]x[/url]\"\n"), std::string::npos)
      << dump;
}

TEST_F(ViewTest, DumpPlacesAnObjectInItsFrame) {
  engine::Object* grid = root_->CreateChild("Grid");
  grid->SetLocalPosition({100, 0, 0});
  engine::Object* cell = grid->CreateChild("Cell");
  cell->SetLocalPosition({-30, 0, 0});
  engine::Object* icon = cell->CreateChild("Icon");
  icon->SetLocalPosition({5, 0, 0});
  icon->AddComponent<UILabel>();
  // The place is measured from the given frame: -30 + 5 = -25. The grid's own 100 is left out,
  // since it lies outside that frame.
  ShowPlaceOnDump(*icon, *grid);
  ShowPlaceOnDump(*icon, *grid);  // once however often
  const std::string dump = ScreenDump::Dump(*engine_);
  EXPECT_NE(dump.find("UI Root/Grid/Cell/Icon UILabel depth=0/0 text=\"\" x=-25.00\n"),
            std::string::npos)
      << dump;
}

TEST_F(ViewTest, DumpShowsAPlaceWithItsHeightASizeAndAnAlphaWhereAsked) {
  engine::Object* frame = root_->CreateChild("Frame");
  engine::Object* tip = frame->CreateChild("Tip");
  tip->SetLocalPosition({-32, -8, 0});
  tip->AddComponent<UISprite>()->SetDimensions(40, 84);
  // The third argument adds y to the x. Without it only x is written, as in the test before.
  ShowPlaceOnDump(*tip, *frame, true);
  ShowSizeOnDump(*tip);
  engine::Object* plates = root_->CreateChild("Plates");
  // A panel that is fully transparent still gets its line, so a screen faded out can be told from
  // one that is absent.
  plates->AddComponent<UIPanel>()->alpha = 0;
  ShowAlphaOnDump(*plates);
  const std::string dump = ScreenDump::Dump(*engine_);
  EXPECT_NE(dump.find("UI Root/Frame/Tip UISprite depth=0/0 x=-32.00 y=-8.00 size=40x84\n"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("UI Root/Plates UIPanel depth=0 alpha=0.00\n"), std::string::npos) << dump;
}

// A bare mark has a line only while it is on; a texture says when it is drawn in greys.
TEST_F(ViewTest, MarksShowWhileOnAndGreyTexturesSaySo) {
  engine::Object* cell = root_->CreateChild("Cell");
  engine::Object* worn = cell->CreateChild("Worn");
  ShowMarkerOnDump(*worn);
  ShowMarkerOnDump(*worn);     // once however often
  // Shows that the marker is what earns Worn its line, since neither object has a widget.
  cell->CreateChild("Plain");  // bare and unmarked: no line
  auto* portrait = cell->CreateChild("Portrait")->AddComponent<UITexture>();
  portrait->mainTexture = "LordImage/a";
  portrait->grey = true;
  std::string dump = ScreenDump::Dump(*engine_);
  EXPECT_NE(dump.find("UI Root/Cell/Worn Marker\n"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("UI Root/Cell/Plain"), std::string::npos) << dump;
  EXPECT_NE(dump.find("UI Root/Cell/Portrait UITexture depth=0/0 texture=LordImage/a grey\n"),
            std::string::npos)
      << dump;
  // The marker is not removed; making the object inactive is enough to take its line out.
  worn->SetActive(false);
  portrait->grey = false;
  dump = ScreenDump::Dump(*engine_);
  EXPECT_EQ(dump.find("Worn"), std::string::npos) << dump;
  // The newline directly after the texture name proves that the word grey is gone.
  EXPECT_NE(dump.find("texture=LordImage/a\n"), std::string::npos) << dump;
}

TEST_F(ViewTest, PathsNameSameNamedSiblingsByIndex) {
  engine::Object* list = root_->CreateChild("List");
  engine::Object* a = list->CreateChild("Row");
  engine::Object* b = list->CreateChild("Row");
  EXPECT_EQ(WidgetPath(*a), "UI Root/List/Row");
  // The first of several siblings with one name carries no index, and the next is [1]. Lookup also
  // accepts [0] for the first, although WidgetPath never writes it.
  EXPECT_EQ(WidgetPath(*b), "UI Root/List/Row[1]");
  EXPECT_EQ(FindWidget(*engine_, "UI Root/List/Row[1]"), b);
  EXPECT_EQ(FindWidget(*engine_, "UI Root/List/Row[0]"), a);
  // An index past the last sibling and one that is not a number both find nothing, rather than
  // falling back to the first row.
  EXPECT_EQ(FindWidget(*engine_, "UI Root/List/Row[2]"), nullptr);
  EXPECT_EQ(FindWidget(*engine_, "UI Root/List/Row[x]"), nullptr);
}

TEST_F(ViewTest, BadTemplatesAreRefusedWithoutCrashing) {
  const char* bad[] = {
      "not json",
      "[1, 2]",
      R"({"name": "X", "children": 5, "components": [{"type": "Nope"}, 7, {"type": "UILabel", "fontSize": "big"}]})",
      R"({"name": "X", "components": [{"type": "UIProgressBar", "foreground": "No/Such"}]})",
  };
  // In turn: not JSON, JSON that is not an object, wrong types and an unknown component inside a
  // valid object, and a reference to a path that does not exist. The results are ignored, because
  // only surviving the calls matters here.
  for (const char* text : bad) ViewTemplates::InstantiateText(*engine_, text, root_);
  std::string deep = "{\"name\":\"d\"}";
  // Each pass wraps the text in one more parent, ending 201 levels deep. That depth must still
  // yield an object.
  for (int i = 0; i < 200; ++i) deep = "{\"name\":\"d\",\"children\":[" + deep + "]}";
  engine::Object* o = ViewTemplates::InstantiateText(*engine_, deep, root_);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(ViewTemplates::InstantiateText(*engine_, "not json", root_), nullptr);
}

// Parsed templates are kept until the source's generation moves (a bundle taking over), then read
// again from the new source.
TEST_F(ViewTest, AMovedGenerationRereadsTheTemplates) {
  std::string name = "Old";
  uint64_t generation = 1;
  int reads = 0;
  // Both functions read the test's variables by reference, so changing name or generation changes
  // the source without a new SetLoader call, which might itself drop what was kept.
  ViewTemplates::SetLoader(
      [&](std::string_view) -> std::optional<std::string> {
        ++reads;
        return R"({"name": ")" + name + R"("})";
      },
      [&] { return generation; });
  EXPECT_EQ(ViewTemplates::Instantiate(*engine_, "UI/Test/Any", root_)->Name(), "Old");
  name = "New";
  // The source already says "New", but the generation has not moved, so the kept template is used
  // and the loader is not called again.
  EXPECT_EQ(ViewTemplates::Instantiate(*engine_, "UI/Test/Any", root_)->Name(), "Old");
  EXPECT_EQ(reads, 1);
  generation = 2;
  EXPECT_EQ(ViewTemplates::Instantiate(*engine_, "UI/Test/Any", root_)->Name(), "New");
  EXPECT_EQ(reads, 2);
}

}  // namespace
}  // namespace widgets
