/*
 * Runs the option popups: the main page's buttons, the stored settings, the push groups and the
 * language change. A setting row loads its value when it starts; after that each change of its
 * control goes through OnChangeOption to Apply, which passes it to the sound, the town info, the
 * local save, the application or the server. The push and language pages build their rows from
 * data tables, which they sort in place. A new language takes effect only after the player
 * confirms it and the server replies, and then the game state restarts. Handlers hold weak
 * references to pages and rows, because these can be destroyed while a click, popup or reply is
 * pending.
 */
#include "login/OptionPages.h"

#include "base/NanoTicks.h"
#include "login/BlockList.h"
#include "login/LordPicker.h"
#include "login/OptionAccount.h"
#include "login/OptionCommunity.h"
#include "login/OtherLordInfo.h"
#include "login/ProfileImageUI.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginServerRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "routine/lord/HubLord.h"
#include "routine/session/HubNotices.h"
#include "routine/world/HubWorldBookmark.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/LocalSave.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/Push_DataTable.h"
#include "text/ArabicFixer.h"
#include "text/QorLocal.h"
#include "text/TextComponents.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"

#include <nlohmann/json.hpp>
#include "ui/Sound.h"
#include "ui/UIText.h"

namespace login {

CLIENT_ENUM_DEFINE(OptionItemType, LOGIN_ENUM_OptionItemType)

namespace pc = packet_client2continent;
using nDataTables::LocalSaveKey;
using nDataTables::SystemLanguageType;
using ui::PopupType;
namespace GU = rules::GameUtils;

namespace {

ui::UIManager* Ui() { return ui::UIManager::instance(); }

// Null while no engine is current, so callers test the result before using it.
engine::Application* App() {
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->GetApplication() : nullptr;
}

// A borrowed pointer, null when no town info is held. Callers fetch it at each use and do not keep
// it.
core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }

// The server took the language: switch to it and log in again.
void ApplyLanguage(const std::string& name) {
  // The login background follows the language only once the server took it, so a failed save
  // leaves the next login screen as it was.
  GU::SaveLocalData(LocalSaveKey::LSK_LoginBG, std::string_view(name));
  // Both the application data and the text lookup get the language before the restart, so the
  // screens built afterwards read the new one.
  core::ApplicationData::SetGameLanguage(name);
  text::QorLocal::set_language(name);
  if (auto* m = Ui()) m->ChangeGameState(ui::GameStateChangeType::Restart);
}

}  // namespace

void OptionPage::OnClickBackButton() {
  if (auto* m = Ui()) m->ClosePopup(popupType);
}

void OptionPage::OnClickAllCloseButton() {
  if (auto* m = Ui()) m->CloseAllPopup();
}

// A derived page that overrides Awake has to call this one too, or its back and close-all buttons
// get no handler.
void OptionPage::Awake() {
  PopupController::Awake();
  BindButton("BackButton", &OptionPage::OnClickBackButton);
  BindButton("CloseAllButton", &OptionPage::OnClickAllCloseButton);
}

void OptionPage::BindButtonAt(std::string_view path, std::function<void()> action) {
  // A missing object or button component is made here, so binding does not depend on the template
  // providing it.
  auto* obj = widgets::FindOrCreatePath(GetObject(), path);
  auto* button = obj->GetComponent<widgets::UIButton>();
  if (!button) button = obj->AddComponent<widgets::UIButton>();
  widgets::EventDelegate::Set(button->onClick, std::move(action));
}

// --- Main page ---

void OptionMainUI::OnClickOptionInGameBtn() { Ui()->MakePopup(PopupType::OptionInGame); }
void OptionMainUI::OnClickOptionAccountBtn() { Ui()->MakePopup(PopupType::OptionAccount); }
void OptionMainUI::OnClickOptionLanguageBtn() { Ui()->MakePopup(PopupType::OptionLanguage); }
void OptionMainUI::OnClickOptionPushBtn() { Ui()->MakePopup(PopupType::OptionPush); }
void OptionMainUI::OnClickComunityBtn() { Ui()->MakePopup(PopupType::OptionCommunity); }
void OptionMainUI::OnClickGiftCodeBtn() { Ui()->MakePopup(PopupType::OptionGiftCode); }
void OptionMainUI::OnBlockList() { Ui()->MakePopup(PopupType::BlockUser); }

void OptionMainUI::OnClickTermsBtn() {
  auto* app = App();
  if (app && GU::OpenTermsWebLink(*app, datatables::LanguageTable()->WebSiteLink_LanguageMapping))
    return;
  OpenTermsPage(OptionTermsUIType::Terms);
}
void OptionMainUI::OnClickPrivateInfoPlociyBtn() {
  auto* app = App();
  if (app && GU::OpenPrivacyWebLink(*app, datatables::LanguageTable()->WebSiteLink_LanguageMapping))
    return;
  OpenTermsPage(OptionTermsUIType::Policy);
}
// A language without its web page (or a device that opens none) still shows the text, in the
// game.
void OptionMainUI::OpenTermsPage(OptionTermsUIType type) {
  engine::Object* o = Ui()->MakePopup(PopupType::OptionTerms);
  // The page is filled only if the popup opened and carries an OptionTermsUI; otherwise the text
  // is silently skipped.
  if (auto* page = o ? o->GetComponent<OptionTermsUI>() : nullptr) page->SetData(type);
}
// Unlike the terms and privacy buttons, help has no in-game page to fall back on.
void OptionMainUI::OnClickHelpBtn() {
  if (auto* app = App())
    GU::OpenCSWebLink(*app, datatables::LanguageTable()->WebSiteLink_LanguageMapping);
}

std::string OptionMainUI::FormatServerTime(int64_t nanoseconds) {
  // For example, 86,400,000,000,000 ns are 86,400 s and give "1970-01-02 00:00:00". The conversion
  // uses gmtime_r, so the device's time zone has no effect, and the 19 characters plus terminator
  // fit the buffer.
  std::time_t seconds = static_cast<std::time_t>(base::NanoToSec(nanoseconds));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &utc);
  return buf;
}

void OptionMainUI::Awake() {
  OptionPage::Awake();
  BindButton("InGameButton", &OptionMainUI::OnClickOptionInGameBtn);
  BindButton("AccountButton", &OptionMainUI::OnClickOptionAccountBtn);
  BindButton("LanguageButton", &OptionMainUI::OnClickOptionLanguageBtn);
  BindButton("PushButton", &OptionMainUI::OnClickOptionPushBtn);
  BindButton("CommunityButton", &OptionMainUI::OnClickComunityBtn);
  BindButton("Coupon", &OptionMainUI::OnClickGiftCodeBtn);
  BindButton("BlockListButton", &OptionMainUI::OnBlockList);
  BindButton("TermsButton", &OptionMainUI::OnClickTermsBtn);
  BindButton("PrivacyButton", &OptionMainUI::OnClickPrivateInfoPlociyBtn);
  BindButton("HelpButton", &OptionMainUI::OnClickHelpBtn);
}

void OptionMainUI::Start() {
  bool show = false;
  // Every market other than iOS follows the Android flag. Without a login reply the coupon entry
  // stays hidden.
  if (const auto& login = core::GameData::rspLoginByExtAuthkey) {
    show = core::ApplicationData::MarketType == nDataTables::AppMarketType::AMT_IOS
               ? login->IsShowCouponIos
               : login->IsShowCouponAndroid;
  }
  couponIcon->SetActive(show);
  // Fills the time label right away instead of leaving it to the next Update.
  Update();
}

void OptionMainUI::Update() {
  // The label follows the server's time as the hub reports it, not the device clock.
  const int64_t now = routine::HubNet::CurrentServerTime();
  lbGMTTime->SetText(ui::LocalFormat("String_UI_OptionSetting", 30030, FormatServerTime(now)));
}

// --- In-game settings ---

std::string OptionSettingItem::PercentText(float value) {
  // Rounds instead of truncating: 0.456 becomes 45.6 and shows as "46%", where a plain cast would
  // give 45.
  return base::Format("{0}%", static_cast<int>(std::lround(value * 100.0f)));
}

// Loads the stored value into isOn or ratioValue and then shows it on the control. The control
// pointers must be assigned by then, or the value is loaded but not displayed.
void OptionSettingItem::InitOption() {
  using T = OptionItemType;
  auto* town = Town();
  switch (optionType) {
    case T::BGM_Volume:
      GU::LoadDeviceOption(LocalSaveKey::LSK_VolumeBGM, ratioValue);
      break;
    case T::SoundEffect_Volume:
      GU::LoadDeviceOption(LocalSaveKey::LSK_VolumeSE, ratioValue);
      break;
    case T::BGM_Mute:
    case T::SoundEffect_Mute: {
      int32_t muted = 0;
      GU::LoadDeviceOption(
          optionType == T::BGM_Mute ? LocalSaveKey::LSK_MuteBGM : LocalSaveKey::LSK_MuteSE, muted);
      // The save holds "muted" while the row shows "sound on", so the value is inverted: 1 turns
      // the row off and any other number turns it on. Apply inverts it back.
      isOn = muted != 1;
      break;
    }
    case T::ArtifactVisible:
      isOn = town && town->checkShowArtifact;
      break;
    case T::GreatmanVisible:
      isOn = town && town->checkShowGreatman;
      break;
    case T::ColorCorrection:
      isOn = town && town->checkCorrectionColor;
      break;
    case T::MarchDepthPriorty:
      // Without town info this row reads as on, whereas the other town settings read as off.
      isOn =
          !town || town->priorityWithMarchAndBuilding == core::PriorityWithMarchAndBuilding::March;
      break;
    case T::ShowBuildingNameOnDrag:
      isOn = town && town->checkShowBuildingNameOnDrag;
      break;
    case T::FPS_30:
    case T::FPS_60:
      // The enum value is the frame rate itself: at a rate of 30 the FPS_30 row is on and the
      // FPS_60 row is off. Any other rate leaves both off.
      if (auto* app = App()) isOn = GU::GetFPS(*app, true) == static_cast<int>(optionType);
      break;
    default:
      break;
  }
  // A toggle takes precedence if a row has both controls, as it does in OnChangeOption and
  // BindControl. startsActive gets the same value as the toggle's state, so the two agree even if
  // the toggle starts after this row.
  if (toggle) {
    toggle->startsActive = isOn;
    toggle->Set(isOn, false);
  } else if (progressBar) {
    ShowProgress();
  }
}

void OptionSettingItem::ShowProgress() {
  progressBar->SetValue(ratioValue);
  if (lbProgress) lbProgress->SetText(PercentText(ratioValue));
}

// Copies the control's state into isOn or ratioValue first, because Apply works from those fields
// alone. A row without a control stops here, so it cannot write its default values over a stored
// setting.
void OptionSettingItem::OnChangeOption() {
  if (toggle) {
    isOn = widgets::UIToggle::current ? widgets::UIToggle::current->Value() : toggle->Value();
  } else if (progressBar) {
    ratioValue = progressBar->Value();
  } else {
    return;
  }
  Apply();
}

void OptionSettingItem::Apply() {
  using T = OptionItemType;
  auto* sound = ui::Sound::instance();
  auto* town = Town();
  switch (optionType) {
    case T::BGM_Volume:
      if (sound) sound->SetVolumeBGM(ratioValue);
      break;
    case T::SoundEffect_Volume:
      if (sound) sound->SetVolumeSE(ratioValue);
      break;
    case T::BGM_Mute:
      // isOn means that the sound is heard, so the mute flag is its opposite, matching the
      // inversion in InitOption.
      if (sound) sound->SetMuteBGM(!isOn);
      break;
    case T::SoundEffect_Mute:
      if (sound) sound->SetMuteSE(!isOn);
      break;
    case T::ArtifactVisible:
      // This row and the next only send a request. The town's flag is not touched here, unlike in
      // the rows below that set it directly.
      routine::Hub<routine::HubLord>()->ReqSetLordOptionDataForGreatmanArtifact(
          nDataTables::LordOptionDataType::LODT_ShowArtifactData, isOn);
      break;
    case T::GreatmanVisible:
      routine::Hub<routine::HubLord>()->ReqSetLordOptionDataForGreatmanArtifact(
          nDataTables::LordOptionDataType::LODT_ShowGreatmanData, isOn);
      break;
    case T::ColorCorrection:
      // The town info carries the choice for the running game and the local save keeps it for
      // later. The save is written even when there is no town info.
      if (town) town->checkCorrectionColor = isOn;
      GU::SaveLocalData(LocalSaveKey::LSK_CorrectionColor, isOn);
      break;
    case T::MarchDepthPriorty: {
      // On means that marches come first, the same mapping that InitOption reads back. The choice
      // is saved as the enum's number.
      auto p = isOn ? core::PriorityWithMarchAndBuilding::March
                    : core::PriorityWithMarchAndBuilding::Building;
      if (town) town->priorityWithMarchAndBuilding = p;
      GU::SaveLocalData(LocalSaveKey::LSK_PriorityWithMarchAndBuilding, static_cast<int32_t>(p));
      break;
    }
    case T::ShowBuildingNameOnDrag:
      if (town) town->checkShowBuildingNameOnDrag = isOn;
      GU::SaveLocalData(LocalSaveKey::LSK_ShowBuildingNameOnDrag, isOn);
      break;
    case T::FPS_30:
    case T::FPS_60:
      // Only the row that turns on sets the rate; its partner turning off leaves it.
      if (isOn)
        if (auto* app = App()) GU::SetFPS(*app, static_cast<int>(optionType));
      break;
    default:
      // A row of type None or an unhandled type changes nothing, not even its percent text.
      return;
  }
  if (!toggle && progressBar) ShowProgress();
}

void OptionSettingItem::BindControl() {
  // AddRow and Start both come through here, and Add appends a handler, so without the flag one
  // change would run Apply twice. The flag is set even when the row has no control yet, so the
  // toggle or bar must be assigned before the first call.
  if (bound_) return;
  bound_ = true;
  auto weak = WeakAs<OptionSettingItem>();
  auto changed = [weak] {
    if (auto* s = weak.Get()) s->OnChangeOption();
  };
  if (toggle)
    widgets::EventDelegate::Add(toggle->onChange, changed);
  else if (progressBar)
    widgets::EventDelegate::Add(progressBar->onChange, changed);
}

OptionSettingItem* OptionInGameUI::AddRow(OptionItemType type) {
  // The row's object is named after the enum entry, for example "BGM_Volume".
  auto& row = *GetEngine().CreateObject(base::EnumName(type), &GetObject());
  auto* item = row.AddComponent<OptionSettingItem>();
  item->optionType = type;
  bool slider = type == OptionItemType::BGM_Volume || type == OptionItemType::SoundEffect_Volume;
  if (slider) {
    item->progressBar = GetEngine().CreateObject("Slider", &row)->AddComponent<widgets::UISlider>();
    item->lbProgress = GetEngine().CreateObject("Percent", &row)->AddComponent<widgets::UILabel>();
  } else {
    auto* t = GetEngine().CreateObject("Toggle", &row)->AddComponent<widgets::UIToggle>();
    // Both frame-rate toggles share one group, so turning one on turns the other off.
    if (type == OptionItemType::FPS_30 || type == OptionItemType::FPS_60) t->group = 30;
    item->toggle = t;
  }
  // Binding comes last because it needs the control made above. The returned row still holds
  // default values until its Start runs InitOption.
  item->BindControl();
  return item;
}

namespace {
// A setting row of a view template: its type and the paths of its controls.
engine::Component* ApplyOptionSettingItem(engine::Object& o, const nlohmann::json& j,
                                          widgets::TemplateContext& ctx) {
  auto* item = o.AddComponent<OptionSettingItem>();
  // Data that is not a JSON object still yields a component, but one with type None and no
  // controls, which Apply ignores.
  if (!j.is_object()) return item;
  if (auto it = j.find("optionType"); it != j.end() && it->is_string()) {
    // An unknown name leaves the type at None and adds a warning, so one bad row does not stop the
    // rest of the template.
    if (auto type = base::ParseEnum<OptionItemType>(it->get<std::string>()))
      item->optionType = *type;
    else
      ctx.Warn("unknown optionType " + it->get<std::string>());
  }
  // A missing key or a value that is not a string becomes an empty path, which later resolves to
  // no control.
  auto path = [&j](const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  auto weak = item->WeakAs<OptionSettingItem>();
  // The paths are resolved later because the controls they name may not be built yet. The step
  // holds the context by reference, so it must run while the context is alive, and it must run
  // before the row's Start, which binds the controls only once.
  ctx.Later([weak, &ctx, toggle = path("toggle"), bar = path("progressBar"),
             percent = path("lbProgress")] {
    auto* s = weak.Get();
    if (!s) return;
    // The unnamed pointer parameter is never read; it only lets the compiler deduce which
    // component type to look for.
    auto find = [&ctx]<class T>(const std::string& p, T*) -> T* {
      engine::Object* obj = p.empty() ? nullptr : ctx.Resolve(p);
      return obj ? obj->GetComponent<T>() : nullptr;
    };
    s->toggle = find(toggle, static_cast<widgets::UIToggle*>(nullptr));
    s->progressBar = find(bar, static_cast<widgets::UIProgressBar*>(nullptr));
    s->lbProgress = find(percent, static_cast<widgets::UILabel*>(nullptr));
  });
  return item;
}
}  // namespace

// --- Push groups ---

void OptionPushItem::SetUI() {
  // The first display row of this group supplies both texts. If none matches, the labels keep what
  // they had, and the tick is still updated.
  for (const auto& row : datatables::Push_DataTable()->Push_Display) {
    if (static_cast<uint16_t>(row.PushGroupType) != pushType) continue;
    if (lbPushName) lbPushName->SetText(ui::LocalText("String_Name_Push", row.GroupNameKey));
    if (lbPushExplain)
      lbPushExplain->SetText(ui::LocalText("String_Explain_Push", row.GroupExplainKey));
    break;
  }
  if (objCheck) objCheck->SetActive(isOn);
}

// The state flips before the callback runs, because ChangedOption reads the new value from the
// item. The tick changes at once, without waiting for the server.
void OptionPushItem::OnClickToggleIcon() {
  isOn = !isOn;
  SetUI();
  CallCB();
}

void OptionPushItem::OnChangeProgress() {
  SetUI();
  CallCB();
}

void OptionPushItem::CallCB() {
  if (optionChangedCB) optionChangedCB(*this);
}

void OptionPushUI::SetOptionItemData() {
  // Sorted where it lives, so the shared list stays in group order afterwards.
  auto& rows = datatables::Push_DataTable()->Push_Display;
  // A stable sort keeps rows with equal PushGroupIDX in their table order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.PushGroupIDX < b.PushGroupIDX; });
  pushOptionList.clear();
  for (const auto& row : rows) {
    pc::PushConfigGroupInfo g;
    g.Type = static_cast<uint16_t>(row.PushGroupType);
    // Groups count as on unless the server says otherwise. If its list holds only group 2 as
    // inactive, group 2 turns off and all others stay on.
    g.IsActive = true;
    pushOptionList.push_back(g);
  }
  if (const auto& server = core::GameData::pushConfigInfo; server && server->PushConfigGroupList) {
    for (const auto& g : *server->PushConfigGroupList) {
      auto it = std::find_if(pushOptionList.begin(), pushOptionList.end(),
                             [&](const pc::PushConfigGroupInfo& o) { return o.Type == g.Type; });
      // A group that the server knows but the display table lacks is ignored, so it gets no row.
      if (it != pushOptionList.end()) it->IsActive = g.IsActive;
    }
  }
  // Rows from an earlier call are destroyed first, so calling this again rebuilds the list instead
  // of doubling it. The pointers are cleared straight after, as their objects are being removed.
  for (auto* o : options) GetEngine().Destroy(&o->GetObject());
  options.clear();
  auto weak = WeakAs<OptionPushUI>();
  for (const auto& g : pushOptionList) {
    auto& row = *GetEngine().CreateObject(std::to_string(g.Type), &grid->GetObject());
    auto* item = row.AddComponent<OptionPushItem>();
    item->button = GetEngine().CreateObject("Button", &row)->AddComponent<widgets::UIButton>();
    item->objCheck = GetEngine().CreateObject("Check", &item->button->GetObject());
    // The tick a player sees on a group that is on.
    item->objCheck->AddComponent<widgets::UISprite>()->SetSpriteName("icon_check");
    item->lbPushName = GetEngine().CreateObject("Name", &row)->AddComponent<widgets::UILabel>();
    item->lbPushExplain =
        GetEngine().CreateObject("Explain", &row)->AddComponent<widgets::UILabel>();
    auto itemWeak = item->WeakAs<OptionPushItem>();
    widgets::EventDelegate::Set(item->button->onClick, [itemWeak] {
      if (auto* i = itemWeak.Get()) i->OnClickToggleIcon();
    });
    // The type and state must be set before SetUI, which finds the texts by type and shows the
    // tick by state. SetValue does not run the callback, so building the page sends no request.
    item->SetData(g.Type, [weak](OptionPushItem& changed) {
      if (auto* s = weak.Get()) s->ChangedOption(changed);
    });
    item->SetValue(g.IsActive);
    item->SetUI();
    options.push_back(item);
  }
  // The layout runs once, after all rows are in the grid.
  grid->Reposition();
}

// Sends just the group that changed, with its new state, not the whole list.
void OptionPushUI::ChangedOption(OptionPushItem& item) {
  pc::PushConfigGroupInfo g;
  g.Type = item.pushType;
  g.IsActive = item.isOn;
  routine::Hub<routine::HubNotices>()->ReqSetLordPushConfigGroup(g);
}

// --- Language ---

void OptionLanguageItem::SetData(SystemLanguageType language, SystemLanguageType current) {
  languageType = language;
  curlanguageType = current;
  if (toggle) {
    // The current language is ticked before the validator is installed, so this first selection is
    // not checked.
    if (language == current) toggle->Set(true, false);
    auto weak = WeakAs<OptionLanguageItem>();
    toggle->validator = [weak](bool wanted) {
      auto* s = weak.Get();
      // If the row is already gone, the change is accepted, since there is no row left to ask the
      // player.
      return !s || s->OnToggleValidate(wanted);
    };
  }
  std::string name = ui::LocalText("String_UI_Language", static_cast<int>(language));
  // Only the Arabic name seen from another language goes through ArabicFixer; in every other case
  // the looked-up text is shown as it is.
  if (language == SystemLanguageType::SLT_AR && current != SystemLanguageType::SLT_AR)
    name = text::ArabicFixer::Fix(name, true, false);
  if (lbLanguageName) lbLanguageName->SetText(name);
}

// Decides whether the toggle may change. Turning off and choosing the current language pass. Any
// other choice returns false even as the question opens, so the tick stays where it was: with
// SLT_US current, a click on SLT_AR only opens the popup, and the switch happens through
// StartChangeLanguage after the player agrees.
bool OptionLanguageItem::OnToggleValidate(bool wanted) {
  if (!wanted || languageType == curlanguageType) return true;
  auto weak = WeakAs<OptionLanguageItem>();
  if (auto* ok = Ui()->MakePopup<ui::OKPopup>(PopupType::OK)) {
    ok->SetPopup(
        ui::LocalText("String_UI_OptionSetting", 100065),
        [weak] {
          if (auto* s = weak.Get()) s->StartChangeLanguage();
        },
        [weak] {
          if (auto* s = weak.Get()) s->CancelChangeLanguage();
        });
  }
  return false;
}

void OptionLanguageItem::StartChangeLanguage() {
  // The language is sent as its enum name, and the same string goes to ApplyLanguage, so the
  // server and the device are given the same word.
  const std::string name = base::EnumName(languageType);
  // The reply may come after this row is gone (the restart replaces the interface).
  routine::Hub<routine::HubWorldBookmark>()->ReqSetLordOptionData(
      nDataTables::LordOptionDataType::LODT_UserLanguageData, name,
      [name] { ApplyLanguage(name); });
}

// Applies the language as the reply in StartChangeLanguage does, but reads it from the row, so the
// row must still exist.
void OptionLanguageItem::RspSetLordOptionData() { ApplyLanguage(base::EnumName(languageType)); }

void OptionLanguageUI::Start() {
  // An unknown game language becomes SLT_None, which SetUI replaces with SLT_US when the table
  // does not list it as active.
  curLangType = core::ApplicationData::GameLanguageType().value_or(SystemLanguageType::SLT_None);
  SetUI();
}

void OptionLanguageUI::SetUI() {
  // Sorted where it lives: every later reader of the sheet sees the page's order.
  auto& rows = datatables::GameConfigTable()->SupportLanguage;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.LanguageOrder < b.LanguageOrder; });
  // The search has to follow the sort, because sorting moves the rows and an iterator found
  // earlier would point at a different language.
  auto cur = std::find_if(rows.begin(), rows.end(),
                          [&](const auto& r) { return r.SystemLanguageType == curLangType; });
  // A current language that is missing from the table or switched off falls back to SLT_US, so
  // that the page can tick a language on offer.
  if (cur == rows.end() || cur->LanguageActive == 0) curLangType = SystemLanguageType::SLT_US;
  // As on the push page, old rows go first, so a repeated call does not leave duplicates.
  for (auto* i : items) GetEngine().Destroy(&i->GetObject());
  items.clear();
  for (const auto& r : rows) {
    if (r.LanguageActive != 1) continue;
    auto& row = *GetEngine().CreateObject(base::EnumName(r.SystemLanguageType), &grid->GetObject());
    auto* item = row.AddComponent<OptionLanguageItem>();
    item->toggle = GetEngine().CreateObject("Toggle", &row)->AddComponent<widgets::UIToggle>();
    // One shared group for all language toggles keeps at most one of them ticked.
    item->toggle->group = 370;
    item->lbLanguageName = GetEngine().CreateObject("Name", &row)->AddComponent<widgets::UILabel>();
    // The toggle and label are assigned before this call because SetData skips whichever is null;
    // a later assignment would leave the row without its validator or name.
    item->SetData(r.SystemLanguageType, curLangType);
    items.push_back(item);
  }
  grid->Reposition();
}

void RegisterOptionPopups() {
  text::RegisterTextComponents();  // the pages' templates localize their fixed labels
  // This is the name by which a view template asks for a setting row; the template code then
  // builds it through ApplyOptionSettingItem.
  widgets::ViewTemplates::RegisterComponentType("OptionSettingItem", typeid(OptionSettingItem),
                                                &ApplyOptionSettingItem);
  ui::UIManager::RegisterPopupController<OptionMainUI>(PopupType::OptionMain);
  ui::UIManager::RegisterPopupController<OptionInGameUI>(PopupType::OptionInGame);
  ui::UIManager::RegisterPopupController<OptionPushUI>(PopupType::OptionPush);
  ui::UIManager::RegisterPopupController<OptionLanguageUI>(PopupType::OptionLanguage);
  // The other login pages register their own popups, and calling them from here lets one call at
  // startup cover them all.
  RegisterCommunityPopups();
  RegisterAccountPopups();
  RegisterLordPickerPopups();
  RegisterBlockListPopups();
  RegisterProfileImagePopups();
  RegisterOtherLordPopups();
}

}  // namespace login
