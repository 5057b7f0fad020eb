// The login screen's start over the shipped sheets and templates: the title background chosen
// by the stored or the device language, and the sound settings applied from the device store.
#include <gtest/gtest.h>

#include "support/ShippedData.h"
#include "core/ApplicationData.h"
#include "engine/Application.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "login/LoginUI.h"
#include "rules/device/LocalSave.h"
#include "support/TempDir.h"
#include "ui/Sound.h"
#include "ui/UITestSupport.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"

namespace login {
namespace {

using nDataTables::LocalSaveKey;

class LoginScreenTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    core::ApplicationData::SetDeviceStore(&store_);
  }
  void TearDown() override {
    core::ApplicationData::SetDeviceStore(nullptr);
    widgets::ViewTemplates::SetLoader(nullptr);
    UITest::TearDown();
  }
  LoginUI* Open() {
    auto* v = widgets::CreateView<LoginUI>(*engine_, "UI/Login/LoginUI", root_, "LoginUI");
    Frames(2);
    return v;
  }
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
};

TEST_F(LoginScreenTest, TheTitleBackgroundFollowsTheStoredThenTheDeviceLanguage) {
  test::ShippedData shipped;
  widgets::ViewTemplates::UseResources(shipped.resources());  // the views as the client reads them
  const struct {
    const char* saved;
    engine::SystemLanguage device;
    const char* title;  // null: no background
  } cases[] = {
      {"", engine::SystemLanguage::Korean, "Title_KR"},
      {"", engine::SystemLanguage::English, "Title_Global"},
      {"SLT_KR", engine::SystemLanguage::English, "Title_KR"},
      {"SLT_US", engine::SystemLanguage::Korean, "Title_Global"},
      {"not a language", engine::SystemLanguage::Korean, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " / " + (c.title ? c.title : "none"));
    rules::GameUtils::SaveLocalData(LocalSaveKey::LSK_LoginBG, std::string_view(c.saved));
    engine_->GetApplication().SetSystemLanguage(c.device);
    LoginUI* screen = Open();
    engine::Object* bg = screen->BGObj.Get();
    ASSERT_NE(bg, nullptr);
    if (c.title) {
      ASSERT_EQ(bg->ChildCount(), 1);
      EXPECT_EQ(bg->Children().front()->Name(), c.title);
    } else {
      EXPECT_EQ(bg->ChildCount(), 0);
    }
    engine_->Destroy(&screen->GetObject());
    Frames(1);
  }
}

TEST_F(LoginScreenTest, TheStoredSoundSettingsReachTheSoundAndAbsentOnesGetTheirDefaults) {
  ui::Sound* sound = ui::Sound::instance();
  Frames(1);  // the sound has started, as it has long before a login screen
  store_.SetInt("LSK_MuteBGM", 1);
  store_.SetFloat("LSK_VolumeSE", 0.25f);
  Open();
  EXPECT_TRUE(sound->GetMuteBGM());
  EXPECT_FLOAT_EQ(sound->GetVolumeSE(), 0.25f);
  EXPECT_FALSE(sound->GetMuteSE());
  EXPECT_FLOAT_EQ(sound->GetVolumeBGM(), 1.0f);
  EXPECT_TRUE(store_.HasKey("LSK_VolumeBGM"));
}

}  // namespace
}  // namespace login
