// The shipped templates of the option, profile and other-lord pages and of the two-button
// message: each builds without a warning, the popup table names it, and every part its page
// declares is in it (none made up).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "OptionUITest.h"
#include "base/RecordJson.h"
#include "login/OptionCommunity.h"
#include "login/OtherLordInfo.h"
#include "login/ProfileImageUI.h"
#include "support/LogCapture.h"
#include "support/ShippedData.h"
#include "ui/Popups.h"
#include "widgets/ViewTemplate.h"

namespace login {
namespace {

// Extends the option fixture with a cleanup of the view templates. Their loader and cache are
// reached through static calls, so whatever a test installs there would outlast it.
class PageTemplatesTest : public testing::OptionUITest {
 protected:
  // The ShippedData given to UseResources is a local of the test body and is already destroyed
  // here, so neither the loader nor the cached templates may stay for the next test.
  void TearDown() override {
    widgets::ViewTemplates::SetLoader(nullptr);
    widgets::ViewTemplates::ClearCache();
    OptionUITest::TearDown();
  }
};

// Each page's path is looked up by popup type, its template is instantiated, the page component is
// added, and one frame runs before the warnings and parts are checked.
TEST_F(PageTemplatesTest, EveryPageTemplateHoldsItsParts) {
  test::ShippedData shipped;
  widgets::ViewTemplates::ClearCache();
  widgets::ViewTemplates::UseResources(shipped.resources());
  LogInAs("me");

  std::ifstream in(test::SourceDir() / "resources/3_AssetBundle/PathData.json");
  std::stringstream text;
  text << in.rdbuf();
  const auto paths = base::Json::parse(text.str()).at("UIPathList");

  using Add = std::function<widgets::View*(engine::Object&)>;
  // The template lambda deduces T from the type of its argument, so each row passes a typed null
  // pointer. The pointer only carries the type and is not dereferenced.
  auto as = []<class T>(T*) -> Add {
    return [](engine::Object& o) -> widgets::View* { return o.AddComponent<T>(); };
  };
  const std::vector<std::pair<ui::PopupType, Add>> pages = {
      {ui::PopupType::OptionMain, as(static_cast<OptionMainUI*>(nullptr))},
      {ui::PopupType::OptionInGame, as(static_cast<OptionInGameUI*>(nullptr))},
      {ui::PopupType::OptionLanguage, as(static_cast<OptionLanguageUI*>(nullptr))},
      {ui::PopupType::OptionTerms, as(static_cast<OptionTermsUI*>(nullptr))},
      {ui::PopupType::OtherLordInfo, as(static_cast<OtherLordInfoPopup*>(nullptr))},
      {ui::PopupType::OtherLordDetailInfo, as(static_cast<OtherLordDetailInfoPopup*>(nullptr))},
      {ui::PopupType::OtherLordGreatmanDictionary,
       as(static_cast<OtherLordGreatmanDictionaryPopup*>(nullptr))},
      {ui::PopupType::ProfileImageChange, as(static_cast<ProfileImageChangePopup*>(nullptr))},
      {ui::PopupType::ProfileImageCantChange,
       as(static_cast<ProfileImageCantChangePopup*>(nullptr))},
      {ui::PopupType::ProfileImageCut, as(static_cast<ProfileImageCutPopup*>(nullptr))},
      {ui::PopupType::OKCancel, as(static_cast<ui::OKPopup*>(nullptr))},
  };
  // The town's building screens, the field's popups, the tutorial popup, the civilization
  // chooser and the help table check their own templates (tests/town/buildings, tests/field,
  // tests/tutorial, client_run_town_nation_choice and client_run_hud_widgets).
  std::size_t pagePaths = 0;
  for (const auto& row : paths) {
    const std::string path = row.at("path").get<std::string>();
    // rfind with position 0 matches only at the start, so a path counts when it begins with none
    // of the five prefixes. The bool adds 1 or 0.
    pagePaths += path.rfind("UI/Building/", 0) != 0 && path.rfind("UI/Field/", 0) != 0 &&
                 path.rfind("UI/Tutorial/", 0) != 0 && path.rfind("UI/Nation/", 0) != 0 &&
                 path.rfind("UI/Common/Help/", 0) != 0;
  }
  // A path added outside those prefixes fails here until the table above gets a row for it.
  ASSERT_EQ(pagePaths, pages.size());
  for (const auto& [type, add] : pages) {
    std::string path;
    // A type with no row leaves the path empty, which the next assertion reports by the type's
    // name.
    for (const auto& row : paths)
      if (row.at("type").get<int>() == static_cast<int>(type)) path = row.at("path");
    ASSERT_FALSE(path.empty()) << base::EnumName(type);
    // Made anew for each page and before its template is built, so the count covers this page's
    // construction and first frame.
    test::LogCapture logs;
    engine::Object* obj = widgets::ViewTemplates::Instantiate(*engine_, path, root_);
    ASSERT_NE(obj, nullptr) << path;
    widgets::View* view = add(*obj);
    Frames(1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0) << path;
    for (const auto* part : view->Parts())
      EXPECT_FALSE(part->Synthesized()) << path << ": " << part->Path();
    // The page is destroyed and a frame run before the next one is built under the same root.
    engine_->Destroy(obj);
    Frames(1);
  }
}

}  // namespace
}  // namespace login
