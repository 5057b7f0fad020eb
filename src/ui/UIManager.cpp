/*
 * Runs the game's screens: it registers the view kinds and popup controllers, switches between
 * game states, and opens popups on behalf of the network and hub services. Init does the
 * registration and then offers the manager as a service; OnDestroy withdraws it. A state change
 * goes through ChangeGameState, usually under the cloud popup, to ChangeStateRoutine, which tears
 * the old state down, waits a frame and calls BuildState. The views hang under one UI root and are
 * held by weak handles, so code that uses them has to check for null. The service methods at the
 * end translate service types into popup types, notices and queued arguments.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <map>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/services/Hub.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "core/services/UI.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "rules/quest/QuestBoardRules.h"
#include "rules/quest/QuestRules.h"
#include "ui/BuffListPopup.h"
#include "ui/CommonList.h"
#include "ui/DragTest.h"
#include "ui/ExLabel.h"
#include "ui/GatheringItemIconEffect.h"
#include "ui/HelpButton.h"
#include "ui/HelpPopups.h"
#include "ui/HudWidgets.h"
#include "ui/ItemInfoButton.h"
#include "ui/ListWidgets.h"
#include "ui/MainUI.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/Popups.h"
#include "ui/RenderOrder.h"
#include "ui/ResourceViewUI.h"
#include "ui/RewardItemInfoPopup.h"
#include "ui/RuleNotices.h"
#include "ui/SmallLabels.h"
#include "ui/SmallPopups.h"
#include "ui/Sound.h"
#include "ui/TypewriterEffect_Arabic.h"
#include "ui/UIFont.h"
#include "ui/UIInput_Arabic.h"
#include "ui/UIText.h"
#include "ui/UITextListExt.h"
#include "ui/UseGoldCoinUI.h"
#include "ui/ViewComponentKinds.h"
#include "ui/ZoomCamera.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace ui {

// The reward flight the manager offers the hub (UIManagerHubEffects.cpp).
core::services::GatheringFlight& TheGatheringFlight();

CLIENT_ENUM_DEFINE(GameState, UI_ENUM_GameState)
CLIENT_ENUM_DEFINE(GameStateChangeType, UI_ENUM_GameStateChangeType)

namespace {
// Whether anything under the object is shown: an active widget below it.
bool ShowsAnyWidget(const engine::Object* o) {
  // Being active in the hierarchy is settled here once, so the loop needs to test just each
  // child's own switch. A widget on the object itself does not count, so an active but empty layer
  // gives false.
  if (!o || !o->ActiveInHierarchy()) return false;
  for (const engine::Object* child : o->Children())
    if (child->ActiveSelf() && (child->GetComponent<widgets::UIWidget>() || ShowsAnyWidget(child)))
      return true;
  return false;
}

// The map is built on first use, so factories can be registered before any manager exists.
std::map<GameState, UIManager::StateViewFactory>& StateFactories() {
  static std::map<GameState, UIManager::StateViewFactory> f;
  return f;
}

// The enumerator's name doubles as the popup's name in screen dumps.
std::string TypeName(PopupType t) { return std::string(base::EnumName(t)); }

// Every popup and state view is a layer of its own: a panel and a camera on its root.
void EnsureLayer(engine::Object& o) {
  // The panel has to sit on the root itself, while a camera anywhere in the view is enough. A view
  // that brings its own camera therefore gets no second one.
  if (!o.GetComponent<widgets::UIPanel>()) o.AddComponent<widgets::UIPanel>();
  if (o.GetComponentsInChildren<widgets::UICamera>(true).empty())
    o.AddComponent<widgets::UICamera>();
}

// BuildState compares these two with ForcedTutorialGroup() to hide the HUD panel while the
// matching tutorial plays. With no Tutorial service that method gives -1, which matches neither.
constexpr int kFTGT_ViewField = 1;
constexpr int kFTGT_IntroViewTown = 15;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Views of this file

void PopupController::OnClickBackButton() {
  // The popup closes by its type through the manager's list and does not destroy itself. Without a
  // manager the click does nothing.
  if (UIManager::HasInstance()) UIManager::instance()->ClosePopup(popupType);
}

void PopupController::OnCloseAllPopup() {
  if (UIManager::HasInstance()) UIManager::instance()->CloseAllPopup();
}

// Wires a close-all button to this controller; a null button is accepted, so a view may leave it
// out.
void PopupController::BindCloseAll(widgets::UIButton* button) {
  if (!button) return;
  // The handler holds a weak handle because the button may outlive the controller; a click after
  // that finds no target and is ignored.
  auto weak = WeakAs<PopupController>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnCloseAllPopup();
  });
}

std::string PlaceholderPopup::Title(PopupType type) {
  // The popup type's number is the row looked up in String_Name_PopupFeature, and the name found
  // there is put into text 90001. Renumbering the enum would therefore change the titles shown.
  return LocalFormat("String_UI_Common", 90001,
                     LocalText("String_Name_PopupFeature", static_cast<int>(type)));
}

void PlaceholderPopup::Awake() {
  PopupController::Awake();
  // Texts the view already carries are kept and only blank labels are filled in. The title is made
  // from popupType, so that must be set before Awake runs.
  if (TitleLabel->Text().empty()) TitleLabel->SetText(Title(popupType));
  if (CloseLabel->Text().empty()) CloseLabel->SetText("Close");
  widgets::EventDelegate::Set(CloseButton->onClick, [this] { OnClickBackButton(); });
}

void StandardDepthPopup::SetBlock(bool value) {
  // The block object is held weakly; once it is gone, switching it has no effect.
  if (auto* b = block.Get()) b->SetActive(value);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void UIManager::Init() {
  curScreenOrientation = engine::ScreenOrientation::LandscapeLeft;
  // A counter that is already on the object is kept, so there are never two from here.
  if (core::ApplicationData::bShowFps && !GetObject().GetComponent<FPSDisplay>())
    GetObject().AddComponent<FPSDisplay>();
  // Controllers and view kinds are registered before the manager is offered as a service, so a
  // popup requested through a service already finds its controller.
  ViewTemplates_Register();
  core::services::Set<core::services::NetworkPopups>(this);
  core::services::Set<core::services::HubPopups>(this);
  core::services::Set<core::services::GatheringFlight>(&TheGatheringFlight());
  core::services::Set<rules::NoticeSink>(&RuleNoticeSink::Shared());
  // The provider captures nothing and looks the manager up on each call, so it holds no pointer
  // that could go stale. Without a manager it reports no popups.
  widgets::ScreenDump::SetPopupProvider([] {
    std::vector<std::string> names;
    if (!UIManager::HasInstance()) return names;
    for (const auto& p : UIManager::instance()->popupList) {
      // The toast layer stays open after its first notice; it counts as a screen only while a
      // notice shows on it.
      if (p.popupType == PopupType::Notify && !ShowsAnyWidget(p.popupObject.Get())) continue;
      names.push_back(TypeName(p.popupType));
    }
    return names;
  });
  // True lets a driven touch through; false refuses it and leaves the reason in `why`. The input
  // block is tested first, so it hides any finer reason TouchReaches would give. With no manager
  // there is nothing to block, and the touch passes.
  widgets::ScreenDriver::SetGate([](const engine::Object& target, std::string& why) {
    if (!UIManager::HasInstance()) return true;
    if (UIManager::instance()->IsBlockedInput()) {
      why = "input is blocked";
      return false;
    }
    return UIManager::instance()->TouchReaches(target, why);
  });
}

namespace {
// Calls `use` with the object a template setting names, when it names one.
void LaterAt(widgets::TemplateContext& ctx, const nlohmann::json& j, const char* key,
             std::function<void(engine::Object&)> use) {
  const std::string path = widgets::TemplateValues::String(j, key);
  if (!path.empty()) widgets::TemplateValues::Later(ctx, path, std::move(use));
}

// A popup type's controller, and its name for view templates that carry it.
template <class T>
void Controller(std::map<PopupType, UIManager::ControllerFactory>& f, PopupType type,
                const char* name) {
  // try_emplace leaves an existing entry alone, so a controller set earlier through
  // RegisterPopupController wins over the default given here. RegisterPopupController itself
  // overwrites, so a call after Init wins as well.
  f.try_emplace(type, [](engine::Object& o) -> PopupController* { return o.AddComponent<T>(); });
  widgets::ViewTemplates::RegisterComponentType<T>(name);
}
}  // namespace

void UIManager::ViewTemplates_Register() {
  // Controllers enter two registries: this map, keyed by popup type, for popups the manager opens,
  // and the view templates, keyed by name, for views that carry the component themselves. One
  // class may serve several types, as OKPopup does for OK and OKCancel; its name is then simply
  // registered again.
  auto& f = ControllerFactoriesRef();
  Controller<OKPopup>(f, PopupType::OK, "OKPopup");
  Controller<OKPopup>(f, PopupType::OKCancel, "OKPopup");
  Controller<NetworkErrorPopup>(f, PopupType::NetworkError, "NetworkErrorPopup");
  Controller<SDKErrorPopup>(f, PopupType::SdkError, "SDKErrorPopup");
  Controller<ConnectIndicatorPopup>(f, PopupType::ConnectIndicator, "ConnectIndicatorPopup");
  Controller<CloudPopup>(f, PopupType::Cloud, "CloudPopup");
  Controller<NotifyUI>(f, PopupType::Notify, "NotifyUI");
  Controller<UseGoldCoinUI>(f, PopupType::UseGoldCoin, "UseGoldCoinUI");
  Controller<BuyNeedResUI>(f, PopupType::BuyNeedResources, "BuyNeedResUI");
  Controller<ForceMovedTownUI>(f, PopupType::ForceMovedTown, "ForceMovedTownUI");
  Controller<GatheringItemIconEffectUI>(f, PopupType::GatheringItemIconEff,
                                        "GatheringItemIconEffectUI");
  Controller<GatheringItemIconEffectUI2>(f, PopupType::GatheringItemIconEff2,
                                         "GatheringItemIconEffectUI2");
  Controller<RewardItemInfoPopup>(f, PopupType::RewardItemInfo, "RewardItemInfoPopup");
  Controller<RewardItemInfoPopup>(f, PopupType::RewardItemGroupInfo, "RewardItemInfoPopup");
  Controller<HelpPopup>(f, PopupType::HelpText, "HelpPopup");
  Controller<HelpPopup>(f, PopupType::Help, "HelpPopup");
  Controller<HelpTabPopup>(f, PopupType::HelpTabVertical, "HelpTabPopup");
  Controller<HelpTabPopup>(f, PopupType::HelpTabHorizontal, "HelpTabPopup");
  using V = widgets::TemplateValues;
  // The table help's column and cell come from its template; a cell finds its own sprite and
  // label, so a copy never points into the template.
  widgets::ViewTemplates::RegisterComponentType(
      "HelpTablePopup", typeid(HelpTablePopup),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext& ctx) -> engine::Component* {
        auto* p = o.AddComponent<HelpTablePopup>();
        // The named objects are handed over by a later callback, so it goes through a weak handle
        // and does nothing if the popup is gone by then.
        auto weak = p->WeakAs<HelpTablePopup>();
        LaterAt(ctx, j, "helpTableGridObj", [weak](engine::Object& t) {
          if (auto* self = weak.Get()) self->helpTableGridObj = &t;
        });
        LaterAt(ctx, j, "helpTableListObj", [weak](engine::Object& t) {
          if (auto* self = weak.Get()) self->helpTableListObj = &t;
        });
        return p;
      });
  // The factory is added by hand because the name was registered above with a builder that reads
  // settings; the Controller helper would register the name again with the plain one.
  f.try_emplace(PopupType::HelpTable, [](engine::Object& o) -> PopupController* {
    return o.AddComponent<HelpTablePopup>();
  });
  widgets::ViewTemplates::RegisterComponentType(
      "HelpTableList", typeid(HelpTableList),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext&) -> engine::Component* {
        auto* c = o.AddComponent<HelpTableList>();
        // The component's current value is passed as the fallback, so a setting the template
        // leaves out keeps the default from the class. The other settings with a fallback below
        // work the same way.
        c->titleSpriteName = V::String(j, "titleSpriteName", c->titleSpriteName);
        return c;
      });
  Controller<LobbyBuffInfoUI>(f, PopupType::LobbyBuffInfo, "LobbyBuffInfoUI");
  widgets::ViewTemplates::RegisterComponentType<LobbyBuffInfoList>("LobbyBuffInfoList");
  Controller<GatherTownCoachUI>(f, PopupType::GatherTownCoach, "GatherTownCoachUI");
  widgets::ViewTemplates::RegisterComponentType(
      "QuestNotification", typeid(QuestNotification),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext& ctx) -> engine::Component* {
        // The position in this list is cast straight to QuestNotiType, so the order must match the
        // enumerators: "QuestBoard" becomes 2. A template that names no type gets 0, "Main".
        static constexpr std::string_view kTypes[] = {"Main", "Time", "QuestBoard"};
        auto* q = o.AddComponent<QuestNotification>();
        q->questNotiType = static_cast<QuestNotification::QuestNotiType>(
            V::Named(j, "questNotiType", 0, kTypes, ctx));
        auto weak = q->WeakAs<QuestNotification>();
        LaterAt(ctx, j, "icon", [weak](engine::Object& badge) {
          if (auto* self = weak.Get()) self->icon = badge.Weak();
        });
        return q;
      });
  widgets::ViewTemplates::RegisterComponentType<NoticeAssembleIcon>("NoticeAssembleIcon");
  widgets::ViewTemplates::RegisterComponentType(
      "ItemViewUI", typeid(ItemViewUI),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext& ctx) -> engine::Component* {
        auto* v = o.AddComponent<ItemViewUI>();
        // The number is narrowed to 16 bits, so a template value has to stay within 0 to 65535.
        v->uItemType = static_cast<uint16_t>(V::Int(j, "uItemType", 0));
        const std::string name = V::String(j, "itemType");
        // An unknown name draws a warning and leaves itemType at its default. A missing name
        // leaves it too, but silently, since a template need not set one.
        if (const auto type = base::ParseEnum<nDataTables::ItemType>(name)) {
          v->itemType = *type;
        } else if (!name.empty()) {
          ctx.Warn("no item type '" + name + "'");
        }
        return v;
      });
  widgets::ViewTemplates::RegisterComponentType<BuildingGaugeIcon>("BuildingGaugeIcon");
  widgets::ViewTemplates::RegisterComponentType<PlaceholderPopup>("PlaceholderPopup");
  widgets::ViewTemplates::RegisterComponentType<StandardDepthPopup>("StandardDepthPopup");
  widgets::ViewTemplates::RegisterComponentType<FPSDisplay>("FPSDisplay");
  widgets::ViewTemplates::RegisterComponentType<IPhoneBG>("IPhoneBG");
  widgets::ViewTemplates::RegisterComponentType<MainUI>("MainUI");
  widgets::ViewTemplates::RegisterComponentType<MainUIView>("MainUIView");
  widgets::ViewTemplates::RegisterComponentType<MainUIHammer>("MainUIHammer");
  widgets::ViewTemplates::RegisterComponentType<MainUIHammerView>("MainUIHammerView");
  widgets::ViewTemplates::RegisterComponentType<ExLabel>("ExLabel");
  widgets::ViewTemplates::RegisterComponentType<TypewriterEffect_Arabic>(
      "TypewriterEffect_Arabic",
      [](TypewriterEffect_Arabic& t, const nlohmann::json& j, widgets::TemplateContext& ctx) {
        using V = widgets::TemplateValues;
        t.charsPerSecond = V::Int(j, "charsPerSecond", t.charsPerSecond);
        t.fadeInTime = V::Float(j, "fadeInTime", t.fadeInTime);
        t.delayOnPeriod = V::Float(j, "delayOnPeriod", t.delayOnPeriod);
        t.delayOnNewLine = V::Float(j, "delayOnNewLine", t.delayOnNewLine);
        t.keepFullDimensions = V::Bool(j, "keepFullDimensions", t.keepFullDimensions);
        // The template names an object, but the effect needs that object's scroll view component;
        // when the object has none, the pointer becomes null.
        LaterAt(ctx, j, "scrollView", [tw = &t](engine::Object& o) {
          tw->scrollView = o.GetComponent<widgets::UIScrollView>();
        });
      });
  widgets::ViewTemplates::RegisterComponentType<UIInput_Arabic>("UIInput_Arabic");
  widgets::ViewTemplates::RegisterComponentType<UIInputModifySubmit>("UIInputModifySubmit");
  widgets::ViewTemplates::RegisterComponentType<ResetInput>("ResetInput");
  widgets::ViewTemplates::RegisterComponentType<HelpButton>("HelpButton");
  widgets::ViewTemplates::RegisterComponentType<ItemInfoButton>("ItemInfoButton");
  widgets::ViewTemplates::RegisterComponentType<ResourceViewUI>(
      "ResourceViewUI", [](ResourceViewUI& r, const nlohmann::json& j, widgets::TemplateContext&) {
        using V = widgets::TemplateValues;
        r.unitStr = V::Bool(j, "unitStr", r.unitStr);
        r.widthGrid = V::Bool(j, "widthGrid", r.widthGrid);
        r.resize = V::Bool(j, "resize", r.resize);
        r.onChangeEff = V::Bool(j, "onChangeEff", r.onChangeEff);
        // These two stay as text; they are not resolved to objects here as scrollView is for the
        // typewriter effect. They also have no fallback to the current value, unlike the switches
        // above.
        r.IncreaseResEffObj = V::String(j, "IncreaseResEffObj");
        r.DecreaseResEffObj = V::String(j, "DecreaseResEffObj");
      });
  widgets::ViewTemplates::RegisterComponentType<UILabelSharp>(
      "UILabelSharp", [](UILabelSharp& s, const nlohmann::json& j, widgets::TemplateContext&) {
        using V = widgets::TemplateValues;
        s.bActivate = V::Bool(j, "bActivate", s.bActivate);
        s.start = V::Bool(j, "start", s.start);
        s.awake = V::Bool(j, "awake", s.awake);
      });
  widgets::ViewTemplates::RegisterComponentType<SetGameTipLabel>("SetGameTipLabel");
  widgets::ViewTemplates::RegisterComponentType(
      "UIProgressThumbCtr", typeid(UIProgressThumbCtr),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext&) -> engine::Component* {
        auto* t = o.AddComponent<UIProgressThumbCtr>();
        t->controlActive = V::Bool(j, "controlActive", t->controlActive);
        t->notActiveFull = V::Bool(j, "notActiveFull", t->notActiveFull);
        return t;
      });
  widgets::ViewTemplates::RegisterComponentType(
      "UIRepeatButton", typeid(UIRepeatButton),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext&) -> engine::Component* {
        auto* b = o.AddComponent<UIRepeatButton>();
        b->delay = V::Float(j, "delay", b->delay);
        b->interval = V::Float(j, "interval", b->interval);
        return b;
      });
  // Components that only view templates carry.
  widgets::ViewTemplates::RegisterComponentType<FontManager>("FontManager");
  RegisterListWidgetKinds();
  widgets::ViewTemplates::RegisterComponentType<EffectListGroup>("EffectListGroup");
  widgets::ViewTemplates::RegisterComponentType<LookAtTarget_EditModeAble>(
      "LookAtTarget_EditModeAble");
  widgets::ViewTemplates::RegisterComponentType<DragTest>("DragTest");
  RegisterViewComponentKinds();
  // Its timing sets how long shows of an existing effect object last.
  widgets::ViewTemplates::RegisterComponentType(
      "ParticleSystem", typeid(engine::ParticleSystem),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext&) -> engine::Component* {
        using V = widgets::TemplateValues;
        auto* p = o.AddComponent<engine::ParticleSystem>();
        p->duration = V::Float(j, "duration", p->duration);
        p->startDelayMultiplier = V::Float(j, "startDelayMultiplier", p->startDelayMultiplier);
        p->loop = V::Bool(j, "loop", p->loop);
        // What it emits, so that the screen can tell one effect from another.
        p->particles = V::Strings(j, "particles");
        return p;
      });
  widgets::ViewTemplates::RegisterComponentType<engine::AudioListener>("AudioListener");
  widgets::ViewTemplates::RegisterComponentType<UnitSoundController>("UnitSoundController");
}

void UIManager::OnDestroy() {
  // Each service is withdrawn only while it still points at what Init set, so a provider that has
  // replaced it in the meantime stays in place.
  if (core::services::Get<core::services::NetworkPopups>() == this)
    core::services::Set<core::services::NetworkPopups>(nullptr);
  if (core::services::Get<core::services::HubPopups>() == this)
    core::services::Set<core::services::HubPopups>(nullptr);
  if (core::services::Get<core::services::GatheringFlight>() == &TheGatheringFlight())
    core::services::Set<core::services::GatheringFlight>(nullptr);
  if (core::services::Get<rules::NoticeSink>() == &RuleNoticeSink::Shared())
    core::services::Set<rules::NoticeSink>(nullptr);
  // Both hooks are function objects kept outside the manager, so they are taken back here and do
  // not stay installed after it.
  widgets::ScreenDump::SetPopupProvider(nullptr);
  widgets::ScreenDriver::SetGate(nullptr);
  MonoSingleton::OnDestroy();
}

// Returns the root that all views hang under: the remembered one while it lives, else one found in
// the scene, else a new one. Because the handle is weak, a destroyed root is noticed and the
// search runs again on the next call.
engine::Object* UIManager::UIRoot() {
  if (engine::Object* r = uiRoot.Get()) return r;
  engine::Engine& e = GetEngine();
  engine::Object* r = nullptr;
  if (auto* root = e.FindComponent<widgets::UIRoot>(true)) r = &root->GetObject();
  if (!r) {
    r = e.CreateObject("UI Root");
    r->AddComponent<widgets::UIRoot>();
  }
  uiRoot = r->Weak();
  return r;
}

std::map<PopupType, UIManager::ControllerFactory>& UIManager::ControllerFactoriesRef() {
  // Shared by all managers and built on first use, so registrations outlive any single manager and
  // can be made before the first.
  static std::map<PopupType, ControllerFactory> f;
  return f;
}

void UIManager::SetStateViewFactory(GameState state, StateViewFactory factory) {
  // Replaces any earlier factory for the state. Registering an empty function has the same effect
  // as having none, because the lookups test the function too and then go on to the view template.
  // None is the slot for the main HUD and Title the slot for the field HUD.
  StateFactories()[state] = std::move(factory);
}
void UIManager::ClearStateViewFactories() { StateFactories().clear(); }
void UIManager::RegisterPopupController(PopupType type, ControllerFactory factory) {
  ControllerFactoriesRef()[type] = std::move(factory);
}
bool UIManager::HasPopupController(PopupType type) {
  return ControllerFactoriesRef().count(type) > 0;
}

void UIManager::SetStandardDepthPopup(StandardDepthPopup* popup) {
  // Null clears the handle, after which SetBlockInput still sets the flag but has no view to
  // switch.
  standardDepthPopup =
      popup ? popup->WeakAs<StandardDepthPopup>() : engine::WeakHandle<StandardDepthPopup>{};
}

// Keeps two things in step: the flag, which the touch gate from Init reads, and the blocking
// object on screen. The flag is set even when no such popup exists.
void UIManager::SetBlockInput(bool value) {
  core::Debug::Log(std::string(value ? "True" : "False") + " set block input");
  isBlockedInput = value;
  if (auto* s = standardDepthPopup.Get()) s->SetBlock(value);
}

void UIManager::PlaySound(const char* name) const { Sound::instance()->PlaySEOneShot(name); }

// Gives -1 when there is no Tutorial service, so callers can compare with a group number without
// checking for the service.
int UIManager::ForcedTutorialGroup() const {
  auto* t = core::services::Get<core::services::Tutorial>();
  return t ? t->PlayingForcedTutorialGroup() : -1;
}

void UIManager::SetMainUIPanelActive(bool active) {
  engine::Object* hud = curMainUIObj.Get();
  // The login state has no HUD to switch. The test reads curGameState, which is why BuildState
  // sets that before anything else.
  if (!hud || curGameState == GameState::Login) return;
  // The HUD's own switch also refreshes the chat preview and drops the battle-report button.
  if (auto* main = hud->GetComponent<MainUI>()) {
    main->MainUIPanelActive(active);
    return;
  }
  // A HUD without its component: its "Panel" child when it has one, else the whole HUD.
  engine::Object* panel = hud->Find("Panel");
  (panel ? panel : hud)->SetActive(active);
}

// ---------------------------------------------------------------------------------------------
// Game states

void UIManager::ChangeGameState(GameStateChangeType type, core::voidDelegate callback) {
  // Title and ResetGame change nothing and do not run the callback. Login runs the change
  // directly, while the remaining types run it behind the cloud popup.
  switch (type) {
    case GameStateChangeType::Title:
    case GameStateChangeType::ResetGame:
      return;
    case GameStateChangeType::Login:
      // The old state is saved now because curGameState itself changes later, in BuildState, after
      // the teardown and a frame's wait.
      befGameState = curGameState;
      // Without a cloud the routine runs the callback itself. In the other cases the cloud popup
      // receives the callback.
      StartRoutine(ChangeStateRoutine(this, GameState::Login, std::move(callback)));
      return;
    case GameStateChangeType::MyTown:
      befGameState = curGameState;
      CloudTransition(GameState::MyTown, std::move(callback), false);
      return;
    case GameStateChangeType::Field:
      befGameState = curGameState;
      CloudTransition(GameState::Field, std::move(callback), false);
      return;
    case GameStateChangeType::WorldConquest:
      befGameState = curGameState;
      CloudTransition(GameState::WorldConquest, std::move(callback), false);
      return;
    case GameStateChangeType::Switch:
      befGameState = curGameState;
      // Every state except MyTown switches to MyTown: Field goes to MyTown, and so does
      // WorldConquest. MyTown alone goes to Field.
      CloudTransition(curGameState == GameState::MyTown ? GameState::Field : GameState::MyTown,
                      std::move(callback), false);
      return;
    case GameStateChangeType::Restart:
      // The session is cleared before the cloud starts, so Login is later built on emptied data.
      // Unlike the other changes, a restart leaves befGameState as it was.
      RestartSteps();
      CloudTransition(GameState::Login, std::move(callback), true);
      return;
  }
}

// Clears the running session ahead of a return to Login. The hub's routines stop first, so none of
// them works on while its data is being cleared, and the connection is closed last. A service that
// is not there is skipped.
void UIManager::RestartSteps() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->StopRoutines();
  // The waiting popups are dropped before the open ones close, so the queue has nothing left to
  // show in their place.
  waitPopupList.clear();
  CloseAllSpecialPopup();
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->ClearForRestart();
  // The store's own part: the login is over and the alliance holder starts empty.
  core::GameData::OnRestart();
  if (auto* t = core::services::Get<core::services::Transport>()) t->CloseMainConnection();
}

void UIManager::CloudTransition(GameState state, core::voidDelegate callback, bool restart) {
  // If the cloud popup cannot be made, the transition ends here: the state stays as it is and the
  // callback does not run.
  auto* cloud = MakePopup<CloudPopup>(PopupType::Cloud);
  if (!cloud) return;
  UIManager* self = this;
  // The popup gets a function that makes the routine, not a running routine, so it decides when
  // the change starts. The routine is given no callback because the popup holds it; passing it to
  // both would run it twice.
  cloud->PlayOn([self, state] { return ChangeStateRoutine(self, state, nullptr); },
                std::move(callback), restart);
}

// A static coroutine that takes everything by value: the state and callback are kept in its frame
// and stay valid across the wait, whatever becomes of the caller's variables. During teardown
// curGameState still names the old state, while `state` is the one to build.
engine::Routine UIManager::ChangeStateRoutine(UIManager* self, GameState state,
                                              core::voidDelegate callback) {
  // Tear down.
  self->CloseAllPopup();
  if (engine::Object* hud = self->curMainUIObj.Get()) {
    self->GetEngine().Destroy(hud);
    self->curMainUIObj = {};
  }
  // Chooses the teardown by the state being left, not the one being entered.
  switch (self->curGameState) {
    case GameState::Login:
    case GameState::MyTown:
      if (engine::Object* o = self->curGameObj.Get()) self->GetEngine().Destroy(o);
      break;
    case GameState::Field:
      // The field view is only switched off and stays reachable through fieldObject, while its HUD
      // is destroyed. Going Field, MyTown, Field therefore shows the same field view again with a
      // newly made HUD.
      if (engine::Object* o = self->curGameObj.Get()) o->SetActive(false);
      if (engine::Object* o = self->fieldUIObject.Get()) self->GetEngine().Destroy(o);
      self->fieldUIObject = {};
      break;
    case GameState::WorldConquest:
      if (engine::Object* o = self->curGameObj.Get()) self->GetEngine().Destroy(o);
      // Counterpart to BuildState, which opens this popup together with the state's view.
      self->ClosePopup(PopupType::WorldConquest);
      break;
    default:
      break;
  }
  self->curGameObj = {};
  // The new state is built one frame after the old one was taken down. In between, curGameObj and
  // curMainUIObj are empty while curGameState still names the old state, so code running in that
  // frame has to cope with null.
  co_await engine::NextFrame{};
  // Build.
  self->BuildState(state);
  // By now curGameState is the new state and its views have been made, so the callback may use
  // them.
  if (callback) callback();
  // Holds once per run of the flag: the first time a state other than Login has been built. Login
  // then MyTown sends the log at MyTown, and a later Field sends nothing. The flag is set even
  // without a hub, so the log is not made up for later.
  if (!core::GameData::bFirstLoadingEnd && self->curGameState != GameState::Login) {
    if (auto* hub = core::services::Get<core::services::Hub>())
      hub->SendAttributionLog("EnterTown", 0);
    core::GameData::bFirstLoadingEnd = true;
  }
  // The Login change has no cloud to lift the block.
  if (state == GameState::Login && !self->IsOpenPopup(PopupType::Cloud)) self->SetBlockInput(false);
}

// Makes a view from the first source that applies: a registered factory, then the view template,
// then a placeholder. Once a factory is registered its result is final, so a null from it is
// returned as null and no template is tried. Any view made gets its own panel and camera.
engine::Object* UIManager::InstantiateStateView(GameState state, const std::string& path) {
  auto it = StateFactories().find(state);
  engine::Object* o = nullptr;
  if (it != StateFactories().end() && it->second) {
    o = it->second(UIRoot());
  } else {
    // The world-conquest view has one layout only.
    const std::string layoutPath = state == GameState::WorldConquest ? path : LayoutPath(path);
    o = widgets::ViewTemplates::Instantiate(GetEngine(), layoutPath, UIRoot());
    if (!o) {
      // Until the state's screen lands, a view that names it.
      std::string name = state == GameState::None ? "MainUI" : TypeNameOfState(state);
      auto* v = widgets::CreateView<StatePlaceholderView>(GetEngine(), "", UIRoot(), name);
      v->TitleLabel->SetText(state == GameState::None ? "MainUI"
                                                      : "GameState " + TypeNameOfState(state));
      o = &v->GetObject();
    }
  }
  if (o) EnsureLayer(*o);
  return o;
}

std::string UIManager::TypeNameOfState(GameState state) {
  return std::string(base::EnumName(state));
}

// Makes or reuses the main view of a state. States without a view, and views that could not be
// made, give null.
engine::Object* UIManager::LoadGameStateObject(GameState state) {
  switch (state) {
    case GameState::Login:
      return InstantiateStateView(state, "LoginUI");
    case GameState::MyTown:
      return InstantiateStateView(state, "UI/MyTown/MyTown");
    case GameState::Field: {
      // The HUD and the field view are checked separately because they live differently: leaving
      // the field destroys the HUD but keeps the view, so a return normally makes only the HUD.
      if (!fieldUIObject.Get()) {
        // Title never gets a view through this method, so its factory entry is free to serve the
        // field HUD.
        auto it = StateFactories().find(GameState::Title);  // the field HUD's factory slot
        engine::Object* hud =
            it != StateFactories().end() && it->second
                ? it->second(UIRoot())
                : widgets::ViewTemplates::Instantiate(
                      GetEngine(), LayoutPath("UI/Field/Common/FieldUI"), UIRoot());
        // Without the field area's HUD, a bare root keeps the coordinate and the camera order.
        if (!hud) hud = GetEngine().CreateObject("FieldUI", UIRoot());
        EnsureLayer(*hud);
        fieldUIObject = hud->Weak();
      }
      if (!fieldObject.Get()) {
        engine::Object* f = InstantiateStateView(state, "UI/Field/Common/FieldObject");
        if (f) fieldObject = f->Weak();
      }
      engine::Object* f = fieldObject.Get();
      // A view kept from an earlier visit was switched off when the field was left, so it has to
      // be switched on again.
      if (f) f->SetActive(true);
      return f;
    }
    case GameState::WorldConquest:
      return InstantiateStateView(state, "WorldConquestObject/WorldConquestObject");
    default:
      return nullptr;
  }
}

void UIManager::BuildState(GameState state) {
  // Set before any view is made, since SetMainUIPanelActive further down refuses to work while the
  // state still reads Login.
  curGameState = state;
  // The previous HUD was destroyed in the teardown, so each state except Login makes a new one. A
  // failed attempt leaves the handle empty.
  auto makeHud = [this] {
    engine::Object* hud = InstantiateStateView(GameState::None, "UI/Common/MainUI");
    curMainUIObj = hud ? hud->Weak() : engine::WeakHandle<engine::Object>{};
    return hud;
  };
  switch (state) {
    case GameState::Login: {
      engine::Object* o = LoadGameStateObject(GameState::Login);
      curGameObj = o ? o->Weak() : engine::WeakHandle<engine::Object>{};
      // Login has no HUD, so its own view is passed here; the other states pass the HUD.
      InitPopup(o);
      Sound::instance()->PlayBGM("bgm_title");
      break;
    }
    case GameState::MyTown: {
      engine::Object* hud = makeHud();
      engine::Object* o = LoadGameStateObject(GameState::MyTown);
      curGameObj = o ? o->Weak() : engine::WeakHandle<engine::Object>{};
      InitPopup(hud);
      Sound::instance()->PlayBGM("bgm_town");
      // This has to follow makeHud, because the panel is found through curMainUIObj.
      if (ForcedTutorialGroup() == kFTGT_IntroViewTown) SetMainUIPanelActive(false);
      break;
    }
    case GameState::Field: {
      checkFullPopupInField = false;
      // Loading the field also fills fieldUIObject, which the camera step below needs.
      engine::Object* o = LoadGameStateObject(GameState::Field);
      curGameObj = o ? o->Weak() : engine::WeakHandle<engine::Object>{};
      engine::Object* hud = makeHud();
      if (engine::Object* fieldHud = fieldUIObject.Get()) {
        auto hudCams = hud ? hud->GetComponentsInChildren<widgets::UICamera>(true)
                           : std::vector<widgets::UICamera*>{};
        auto fieldCams = fieldHud->GetComponentsInChildren<widgets::UICamera>(true);
        // Places the main HUD's first camera just above the field HUD's first one: with the field
        // camera at depth 3, the main one gets 3.05. The small step keeps it below a camera at the
        // next whole depth. If either HUD has no camera, the depths stay untouched.
        if (!hudCams.empty() && !fieldCams.empty()) hudCams[0]->depth = fieldCams[0]->depth + 0.05f;
        fieldHud->SetActive(true);
      }
      InitPopup(hud);
      Sound::instance()->PlayBGM("bgm_worldmap");
      if (ForcedTutorialGroup() == kFTGT_ViewField) SetMainUIPanelActive(false);
      break;
    }
    case GameState::WorldConquest: {
      engine::Object* hud = makeHud();
      engine::Object* o = LoadGameStateObject(GameState::WorldConquest);
      curGameObj = o ? o->Weak() : engine::WeakHandle<engine::Object>{};
      InitPopup(hud);
      Sound::instance()->PlayBGM("bgm_WorldConquest");
      // The HUD is made, so curMainUIObj and InitPopup have what they need, but its panel stays
      // hidden under the world-conquest popup opened next.
      SetMainUIPanelActive(false);
      MakePopup(PopupType::WorldConquest);
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// The NetworkPopups service

namespace {
// Maps by name, so the two enums may be numbered differently. A value without a case here becomes
// None.
PopupType ToPopupType(core::services::NetPopup p) {
  using N = core::services::NetPopup;
  switch (p) {
    case N::ConnectIndicator:
      return PopupType::ConnectIndicator;
    case N::NetworkError:
      return PopupType::NetworkError;
    case N::SdkError:
      return PopupType::SdkError;
    case N::GoldPackageShop:
      return PopupType::GoldPackageShop;
    case N::InventoryShop:
      return PopupType::InventoryShop;
    case N::SignAccount:
      return PopupType::SignAccount;
  }
  return PopupType::None;
}
}  // namespace

core::services::NetGameState UIManager::CurrentGameState() const {
  // Converted by number, unlike the popups above, so both enums must give the same state the same
  // value. A state added to one has to be added to the other at the same place.
  return static_cast<core::services::NetGameState>(static_cast<int>(curGameState));
}

// The network layer's entry to state changes, passing no callback. For a restart the data is
// cleared by RestartSteps, whereas the Login change has to reset the account data here before it
// starts.
void UIManager::ChangeGameState(core::services::NetStateChange change) {
  using C = core::services::NetStateChange;
  switch (change) {
    case C::Restart:
      ChangeGameState(GameStateChangeType::Restart);
      break;
    case C::MyTown:
      ChangeGameState(GameStateChangeType::MyTown);
      break;
    case C::Field:
      ChangeGameState(GameStateChangeType::Field);
      break;
    case C::Login:
      // The first login state: its account data reset renews the holders and forgets any
      // reconnect.
      core::GameData::NewAccount_DataReset();
      ChangeGameState(GameStateChangeType::Login);
      break;
  }
}

bool UIManager::IsPopupOpen(core::services::NetPopup popup) const {
  return IsOpenPopup(ToPopupType(popup));
}
void UIManager::OpenPopup(core::services::NetPopup popup) { MakePopup(ToPopupType(popup)); }
// The converted value is a PopupType, so this calls the manager's own ClosePopup and not itself
// again.
void UIManager::ClosePopup(core::services::NetPopup popup) { ClosePopup(ToPopupType(popup)); }

// Returns false when the popup could not be opened. In that case `ok` is dropped and will not run,
// so the caller must carry on by itself.
bool UIManager::OpenNetworkErrorPopup(const std::string& text, core::voidDelegate ok) {
  auto* p = MakePopup<NetworkErrorPopup>(PopupType::NetworkError);
  if (!p) return false;
  p->SetPopup(text, std::move(ok));
  return true;
}

void UIManager::OpenServerCheckPopup(int64_t startTime, int64_t endTime) {
  engine::Object* o = MakePopup(PopupType::ServerCheck);
  if (!o) return;
  // The maintenance window, in server ticks, until the notice's own view lands.
  if (o->GetComponent<PlaceholderPopup>()) {
    core::Debug::Log("maintenance from " + std::to_string(startTime) + " to " +
                     std::to_string(endTime));
  } else if (auto* notice = o->GetComponent<PopupController>()) {
    // Both times travel as int64_t, start first; the controller must read them back in that order
    // and as that type.
    notice->SetQueuedArgs({std::any(startTime), std::any(endTime)});
  }
}

// ---------------------------------------------------------------------------------------------
// The HubPopups service

void UIManager::OpenNotify(const core::services::NotifyObj& n) {
  using K = core::services::NotifyKind;
  // Stays empty when a quest kind names a row the tables do not have. The fields of `n` are shared
  // between kinds: `value` may be an amount, a table id or an enum's number, and each case casts
  // it to what its kind means.
  std::shared_ptr<NotifyObj> notice;
  switch (n.notifyType) {
    case K::Text:
      notice = std::make_shared<NotifyObj>(n.text);
      break;
    case K::IconText:
      notice = std::make_shared<NotifyObj>(n.iconSpriteName, n.text, n.atlas);
      break;
    case K::GMNotice:
      notice = std::make_shared<NotifyObj>(ClaGMNoticeInfo{n.text});
      break;
    case K::Power:
      notice = std::make_shared<NotifyObj>(eNotifyType::Power, n.before, n.value);
      break;
    case K::Experience:
      notice = std::make_shared<NotifyObj>(eNotifyType::Experience, n.before, n.value);
      break;
    case K::ContentsOpen:
      notice = std::make_shared<NotifyObj>(eNotifyType::ContentsOpen);
      break;
    case K::AllianceFameExp:
      // This kind has no earlier amount to show, so zero is passed for it and `n.before` is
      // ignored.
      notice = std::make_shared<NotifyObj>(eNotifyType::AllianceFameExp, int64_t{0}, n.value);
      break;
    case K::AllianceAdvertise:
      notice = std::make_shared<NotifyObj>(eNotifyType::AllianceAdvertise);
      notice->allianceAdvertiseName = n.text;
      break;
    case K::ArtifactEquip:
    case K::ArtifactLift:
      notice = std::make_shared<NotifyObj>(
          n.notifyType == K::ArtifactEquip ? eNotifyType::ArtifactEquip : eNotifyType::ArtifactLift,
          n.text);
      break;
    case K::AllianceTechnologyFinish:
      // No notify type is passed here: the cast gives the argument its own enum type, and that
      // selects the matching constructor. The building, technology, weapon, statue and
      // alliance-help cases rely on the same thing, so dropping a cast would change or break the
      // choice.
      notice =
          std::make_shared<NotifyObj>(static_cast<nDataTables::AllianceTechnologyType>(n.value));
      break;
    case K::DailyMissionClear:
      if (const auto* row = rules::GameUtils::FindNormalQuest(static_cast<int32_t>(n.value)))
        notice = std::make_shared<NotifyObj>(*row, static_cast<int32_t>(n.count));
      break;
    case K::QuestBoardCompleteAble:
      if (const auto* row = rules::GameUtils::FindQuestBoardQuest(static_cast<int32_t>(n.value)))
        notice = std::make_shared<NotifyObj>(*row);
      break;
    case K::UseItem:
    case K::BuyItem:
      notice = std::make_shared<NotifyObj>(
          n.notifyType == K::UseItem ? eNotifyType::UseItem : eNotifyType::BuyItem,
          static_cast<nDataTables::ItemType>(n.value), n.count);
      break;
    case K::ChattingNotice:
      notice = std::make_shared<NotifyObj>(HornMessageInfo{n.allianceInitial, n.nickname, n.text});
      break;
    case K::BuildingAndUpgrade:
      notice = std::make_shared<NotifyObj>(eNotifyType::BuildingAndUpgrade,
                                           static_cast<int32_t>(n.value));
      break;
    case K::BuildingDemolish:
      notice = std::make_shared<NotifyObj>(static_cast<nDataTables::BuildingType>(n.value));
      break;
    case K::Technology:
      notice = std::make_shared<NotifyObj>(static_cast<nDataTables::TechnologyType>(n.value));
      break;
    case K::UnitTrainning:
    case K::UnitDismissal:
      notice =
          std::make_shared<NotifyObj>(n.notifyType == K::UnitTrainning ? eNotifyType::UnitTrainning
                                                                       : eNotifyType::UnitDismissal,
                                      static_cast<nDataTables::UnitType>(n.value));
      break;
    case K::DefenseWeaponDiscard:
      notice = std::make_shared<NotifyObj>(static_cast<nDataTables::DefenseWeaponType>(n.value));
      break;
    case K::UseStatueSkill:
      notice = std::make_shared<NotifyObj>(static_cast<nDataTables::StatueBuffSkillType>(n.value));
      break;
    case K::AddAllianceBookmark:
      notice = std::make_shared<NotifyObj>(eNotifyType::AddAllianceBookmark);
      notice->coordinate = n.coordinate;
      break;
    case K::FlowerGift:
      // The count is narrowed to 16 bits and must not exceed 65535; 70000 would arrive as 4464.
      notice = std::make_shared<NotifyObj>(eNotifyType::FlowerGift, n.value, n.nickname, n.text,
                                           static_cast<uint16_t>(n.count));
      break;
    case K::AllianceSupportGet:
      notice = std::make_shared<NotifyObj>(static_cast<nDataTables::AllianceHelpType>(n.value),
                                           n.nickname);
      break;
    case K::MonsterInvade:
      notice = std::make_shared<NotifyObj>(eNotifyType::MonsterInvade, n.text);
      break;
    default:
      // The other kinds come with the text the hub made for them.
      notice = std::make_shared<NotifyObj>(n.text);
      break;
  }
  if (!notice) return;  // a quest the tables lack has nothing to show
  NotifyUI::OpenNotifyPopup(notice);
}

void UIManager::OpenOkPopup(const std::string& title, const std::string& explanation,
                            const std::string& buttonText, core::voidDelegate onButton) {
  auto* ok = MakePopup<OKPopup>(PopupType::OK);
  if (!ok) return;
  // A caller without a button text of its own gets the usual one, not a blank button.
  const std::string button = buttonText.empty() ? LocalText("String_UI_OK", 50004) : buttonText;
  // An empty title selects the setter that takes no title, so the popup is not given a blank one.
  // Only one branch runs, so the callback is moved once.
  if (title.empty()) {
    ok->SetPopupText(explanation, button, std::move(onButton));
  } else {
    ok->SetPopupTitle(title, explanation, button, std::move(onButton));
  }
}

void UIManager::OpenOkCancelPopup(const std::string& title, const std::string& explanation,
                                  const std::string& okText, const std::string& cancelText,
                                  core::voidDelegate onOk) {
  // If the popup cannot be opened, `onOk` is dropped without being called.
  if (auto* ok = MakePopup<OKPopup>(PopupType::OKCancel))
    ok->SetPopupTitle(title, explanation, okText, cancelText, std::move(onOk));
}

void UIManager::OpenTimerOkPopup(const std::string& title, std::function<std::string()> text,
                                 const std::string& buttonText, int64_t remainTick) {
  // The text is passed as a function, so the popup can ask for fresh wording while the time runs.
  // No callback goes with it.
  if (auto* ok = MakePopup<OKPopup>(PopupType::OK))
    ok->SetTimerPopup(title, std::move(text), buttonText, remainTick, nullptr);
}

void UIManager::OpenGoldBuy(nDataTables::NormalCashPackageGroupType group) {
  engine::Object* popup = MakePopup(PopupType::GoldBuy);
  // The group is stored as its own enum type, and the controller has to read it back as exactly
  // that, not as an int. A popup without a controller still opens, without the argument.
  if (PopupController* c = popup ? ControllerOf(popup) : nullptr) c->SetQueuedArgs({group});
}

void UIManager::OpenBuyGoldCoin(nDataTables::BuyGoldActionType reason) {
  (void)reason;
  // The shop opens once the hub has the recommended packages and the gold states.
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenGoldShop();
}

void UIManager::OpenResourcesShop(core::services::ResourcesShopTab tab,
                                  const std::vector<core::services::NeededResource>& needed,
                                  bool hideBelow) {
  // The shop's controller takes the tab and the shortfall as its arguments.
  engine::Object* shop = MakePopup(PopupType::ResourcesShop, hideBelow);
  // The order is part of the agreement with the shop: the tab first, then the list. The list is
  // copied into the arguments, so the caller's own may go away afterwards.
  if (PopupController* c = shop ? ControllerOf(shop) : nullptr) c->SetQueuedArgs({tab, needed});
}

void UIManager::QueueAttendanceEvent(int32_t eventNum) {
  // The event number is passed as an int32_t, and the popup has to read that same type back.
  MakePopup(PopupType::AttendanceEvent, true, {eventNum});
}

void UIManager::QueueContinuousReward() { MakePopup(PopupType::ContinuousReward, true, {}); }

// The hub numbers the sides as the device reports them: 3 landscape left, 4 landscape right.
int UIManager::LastScreenOrientation() const {
  // Only landscape right gives 4; every other orientation reads as 3.
  return lastScreenOrientation == engine::ScreenOrientation::LandscapeRight ? 4 : 3;
}

void UIManager::SetLastScreenOrientation(int orientation) {
  // The reverse of the getter: 4 is landscape right and any other number is landscape left. A
  // stored 0 is therefore read back as 3.
  lastScreenOrientation = orientation == 4 ? engine::ScreenOrientation::LandscapeRight
                                           : engine::ScreenOrientation::LandscapeLeft;
}

void UIManager::OpenUrl(const std::string& address) {
  // The application refuses anything but http and https.
  GetEngine().GetApplication().OpenURL(address);
}

void UIManager::OpenNotYetRealization() {
  if (auto* ok = MakePopup<OKPopup>(PopupType::OK)) ok->SetPopup(LocalText("String_UI_OK", 100014));
}

void UIManager::OpenPlzReportPopup() {
  // Shown only when at least one of the two debug switches is on; otherwise the call does nothing.
  // The message is written out here and does not depend on the string tables.
  if (!core::ApplicationData::_bShowDebugLog && !core::ApplicationData::bShowDebugNetwork) return;
  if (auto* ok = MakePopup<OKPopup>(PopupType::OK))
    ok->SetPopup(
        "The network error popup could not be shown.\n"
        "Please report when this appears to the client developers.");
}

}  // namespace ui
