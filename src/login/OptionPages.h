// The option pages: the main page, the in-game settings and their rows, push groups and the
// language choice. Each is a popup controller registered by type, so the HUD opens them with
// `UIManager::MakePopup(PopupType::OptionMain)`.
//
//   login::RegisterOptionPopups();                       // once, before the first opening
//   auto* page = ui->MakePopup<login::OptionInGameUI>(ui::PopupType::OptionInGame);
//   page->AddRow(login::OptionItemType::BGM_Volume);     // rows come from the view template
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/SystemEnums.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace login {

#define LOGIN_ENUM_OptionItemType(X) \
  X(None, 0)                         \
  X(BGM_Volume, 1)                   \
  X(BGM_Mute, 2)                     \
  X(SoundEffect_Volume, 3)           \
  X(SoundEffect_Mute, 4)             \
  X(ArtifactVisible, 5)              \
  X(GreatmanVisible, 6)              \
  X(ColorCorrection, 7)              \
  X(MarchDepthPriorty, 8)            \
  X(ShowBuildingNameOnDrag, 9)       \
  X(FPS_30, 30)                      \
  X(FPS_60, 60)
CLIENT_ENUM(OptionItemType, int32_t, LOGIN_ENUM_OptionItemType)

// Closing by type, shared by every option page; its back button runs OnClickBackButton.
enum class OptionTermsUIType : int32_t;

class OptionPage : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void OnClickBackButton() override;
  void OnClickAllCloseButton();

 protected:
  void Awake() override;
  // Binds a button of the page (found or made at the path) to one of the page's handlers.
  template <class Page>
  void BindButton(std::string_view path, void (Page::*handler)()) {
    BindButtonAt(path, [weak = this->template WeakAs<Page>(), handler] {
      if (auto* s = weak.Get()) (s->*handler)();
    });
  }

 private:
  void BindButtonAt(std::string_view path, std::function<void()> action);
};

class OptionMainUI : public OptionPage {
 public:
  widgets::Part<widgets::UILabel> lbGMTTime{this, "GMTTime"};
  widgets::Part<engine::Object> couponIcon{this, "Coupon"};

  void OnClickOptionInGameBtn();
  void OnClickOptionAccountBtn();
  void OnClickOptionLanguageBtn();
  void OnClickOptionPushBtn();
  void OnClickComunityBtn();
  void OnClickGiftCodeBtn();
  void OnBlockList();
  void OnClickTermsBtn();
  void OnClickPrivateInfoPlociyBtn();
  void OpenTermsPage(OptionTermsUIType type);
  void OnClickHelpBtn();
  void OnClickHomePageBtn() {}
  void OnClickQnABtn() {}
  // "yyyy-MM-dd HH:mm:ss" in UTC of a server time in nanoseconds since 1970.
  static std::string FormatServerTime(int64_t nanoseconds);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

// One setting row: a toggle or a slider, read when it starts and written on every change.
class OptionSettingItem : public engine::Clonable<OptionSettingItem> {
 public:
  OptionItemType optionType = OptionItemType::None;
  widgets::UIToggle* toggle = nullptr;
  bool isOn = false;
  widgets::UIProgressBar* progressBar = nullptr;
  widgets::UILabel* lbProgress = nullptr;
  float ratioValue = 0;

  void InitOption();
  void OnChangeOption();
  // Runs OnChangeOption on every change of the row's control (once per row).
  void BindControl();
  // "{0}%" of a slider value, to the nearest integer.
  static std::string PercentText(float value);

 protected:
  void Start() override {
    BindControl();
    InitOption();
  }

 private:
  void Apply();
  void ShowProgress();
  bool bound_ = false;
};

class OptionInGameUI : public OptionPage {
 public:
  // A row of the given type with its control under this page (the view template's rows are
  // made the same way).
  OptionSettingItem* AddRow(OptionItemType type);
};

class OptionPushItem : public engine::Clonable<OptionPushItem> {
 public:
  using OptionChangeCallBack = std::function<void(OptionPushItem&)>;
  uint16_t pushType = 0;
  widgets::UIButton* button = nullptr;
  engine::Object* objCheck = nullptr;
  widgets::UILabel* lbPushName = nullptr;
  widgets::UILabel* lbPushExplain = nullptr;
  OptionChangeCallBack optionChangedCB;
  bool isOn = false;

  void SetData(uint16_t type, OptionChangeCallBack cb) {
    pushType = type;
    optionChangedCB = std::move(cb);
  }
  void SetValue(bool on) { isOn = on; }
  bool GetValue() const { return isOn; }
  void SetUI();
  void OnClickToggleIcon();
  void OnChangeProgress();
  void CallCB();
};

class OptionPushUI : public OptionPage {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  std::vector<OptionPushItem*> options;
  std::vector<packet_client2continent::PushConfigGroupInfo> pushOptionList;

  void SetOptionItemData();
  void ChangedOption(OptionPushItem& item);

 protected:
  void Start() override { SetOptionItemData(); }
};

class OptionLanguageItem : public engine::Clonable<OptionLanguageItem> {
 public:
  widgets::UILabel* lbLanguageName = nullptr;
  widgets::UIToggle* toggle = nullptr;
  nDataTables::SystemLanguageType languageType = nDataTables::SystemLanguageType::SLT_None;
  nDataTables::SystemLanguageType curlanguageType = nDataTables::SystemLanguageType::SLT_None;

  void SetData(nDataTables::SystemLanguageType language, nDataTables::SystemLanguageType current);
  bool OnToggleValidate(bool wanted);
  void StartChangeLanguage();
  void RspSetLordOptionData();
  void CancelChangeLanguage() {}
};

class OptionLanguageUI : public OptionPage {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  nDataTables::SystemLanguageType curLangType = nDataTables::SystemLanguageType::SLT_None;
  std::vector<OptionLanguageItem*> items;

  void SetUI();

 protected:
  void Start() override;
};

// Registers the controllers of every option page with the UI manager.
void RegisterOptionPopups();

}  // namespace login
