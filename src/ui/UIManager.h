// The UI manager: the game state and its change under the cloud transition, the popup stack
// with its positions and camera and panel depths, the wait queue for popups that arrive
// unasked, hiding the popup below, the back key and the portrait chat's orientation.
//
//   auto* ui = ui::UIManager::instance();                 // created on first use
//   ui->ChangeGameState(ui::GameStateChangeType::MyTown, [] { ... });   // under the cloud
//   auto* ok = ui->MakePopup<ui::OKPopup>(ui::PopupType::OK);
//   ok->SetPopup("Saved");
//   ui->ClosePopup(ui::PopupType::OK);
//   ui->MakePopup(ui::PopupType::LordLevelUp, true, {uint8_t{12}});  // queued opener
//
// Popups are views under the UI root. A type's view is its template (built in for the nine
// types of CheckLoadResFolder, else from the path list); without one, a registered controller
// or a placeholder view that names the type is synthesized, so every type opens and the screen
// dump always shows what is open. Each popup root carries a panel and a camera, given depths
// above everything below it (fixed-depth types use their own band, 70 to 99).
//
// Later screens plug in with SetStateViewFactory (the login, town, field and world-conquest
// views, and the main HUD) and RegisterPopupController (a popup's controller component for a
// type). Hazards: main thread only; a popup's object is destroyed by ClosePopup (at the end of
// the frame), so hold popups by weak handle or by type.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Enum.h"
#include "core/Delegates.h"
#include "core/MonoSingleton.h"
#include "core/services/HubPopups.h"
#include "core/services/NetworkPopups.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/WeakHandle.h"
#include "tables/enums/TownEnums.h"
#include "ui/PopupType.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct BuildingObj;
}

namespace ui {

struct UIFont;

#define UI_ENUM_GameState(X) \
  X(None, 0)                 \
  X(GameStart, 1)            \
  X(Title, 2)                \
  X(Login, 3)                \
  X(MyTown, 4)               \
  X(Field, 5)                \
  X(WorldConquest, 6)
CLIENT_ENUM(GameState, int32_t, UI_ENUM_GameState)

#define UI_ENUM_GameStateChangeType(X) \
  X(Title, 0)                          \
  X(Login, 1)                          \
  X(MyTown, 2)                         \
  X(Field, 3)                          \
  X(Switch, 4)                         \
  X(Restart, 5)                        \
  X(ResetGame, 6)                      \
  X(WorldConquest, 7)
CLIENT_ENUM(GameStateChangeType, int32_t, UI_ENUM_GameStateChangeType)

// The base of every popup's controller: the back key and a close by type reach it here.
class PopupController : public widgets::View {
 public:
  // The type the popup was opened as (set by the manager before the popup is returned).
  PopupType popupType = PopupType::None;
  // Most popups close themselves by type.
  virtual void OnClickBackButton();
  // A screen's close-all button: every open popup goes, the screen's own with them.
  void OnCloseAllPopup();
  // Wires the screen's close-all button, when its view has one, to OnCloseAllPopup.
  void BindCloseAll(widgets::UIButton* button);
  // The arguments of a queued request (level, hero type ...), handed over after opening.
  virtual void SetQueuedArgs(const std::vector<std::any>& args) { (void)args; }
};

// A popup whose view shows data handed over after opening. The popup is drawn before it starts,
// so the view is filled as the data arrives (ShowData); Start fills it only when no data came,
// which keeps the first frame from being empty and the view from being filled twice.
class DataFilledPopup : public PopupController {
 public:
  virtual void InitUI() = 0;

 protected:
  void ShowData() {
    InitUI();
    filled_ = true;
  }
  void Start() override {
    PopupController::Start();
    if (!filled_) InitUI();
  }

 private:
  bool filled_ = false;
};

// The view of a type that has no view of its own yet: it says which type it is, and its
// close button closes it.
class PlaceholderPopup : public PopupController {
 public:
  // "Lord information is not built yet.": the feature's name from its own sheet, keyed by the
  // popup type's number.
  static std::string Title(PopupType type);

  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<widgets::UILabel> CloseLabel{this, "CloseButton/Label"};

 protected:
  void Awake() override;
};

// The always-present base overlay with the full-screen input blocker.
class StandardDepthPopup : public widgets::View {
 public:
  widgets::Part<engine::Object> block{this, "Block"};
  void SetBlock(bool value);

 protected:
  void Start() override { SetBlock(false); }
};

// A state's view until its screen lands: one label naming the state.
class StatePlaceholderView : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
};

class CloudPopup;

class UIManager : public core::MonoSingleton<UIManager>,
                  public core::services::NetworkPopups,
                  public core::services::HubPopups {
 public:
  struct PopupData {
    PopupType popupType = PopupType::None;
    engine::WeakHandle<engine::Object> popupObject;
    uint64_t serial = 0;  // tells apart entries of one type
  };
  struct PopupWaitInfo {
    PopupType popupType = PopupType::None;
    std::vector<std::any> paramArray;
    uint64_t serial = 0;  // the replay removes the request it opened, by this
  };
  struct HidePopupInfo {
    PopupType reqPopup = PopupType::None;
    PopupType hidePopup = PopupType::None;
  };

  // Builds a state's view (or the main HUD) under the parent; null leaves it absent.
  using StateViewFactory = std::function<engine::Object*(engine::Object* parent)>;
  // Adds a type's controller to a popup object that has none.
  using ControllerFactory = std::function<PopupController*(engine::Object& popup)>;

  // --- Game states ---
  void ChangeGameState(GameStateChangeType type, core::voidDelegate callback = nullptr);
  GameState GetCurGameState() const { return curGameState; }
  GameState GetBefGameState() const { return befGameState; }
  engine::Object* GetCurrentUIObject() const { return curGameObj.Get(); }
  engine::Object* GetCurMainUIObj() const { return curMainUIObj.Get(); }
  // The field view, kept (hidden) between visits to the field.
  engine::Object* GetFieldObject() const { return fieldObject.Get(); }
  engine::Object* GetFieldUIObject() const { return fieldUIObject.Get(); }
  void SetBlockInput(bool value);
  bool IsBlockedInput() const { return isBlockedInput; }
  engine::Object* LoadGameStateObject(GameState state);
  void SetStandardDepthPopup(StandardDepthPopup* popup);
  // GameState::Login .. WorldConquest, and None for the main HUD.
  static void SetStateViewFactory(GameState state, StateViewFactory factory);
  static void ClearStateViewFactories();

  // --- Popups ---
  engine::Object* MakePopup(PopupType type, bool bHideBeforeUI = false);
  template <class T>
  T* MakePopup(PopupType type, bool bHideBeforeUI = false);
  template <class T>
  T* MakePopupAfterClosePopup(PopupType type);
  // An open popup of the type is told to go back and is closed, so it opens anew.
  void CloseBeforeReopen(PopupType type);
  // The queued opener: waits while a popup that must not be covered is showing.
  void MakePopup(PopupType type, bool _CheckSame, std::vector<std::any> _ParamArray);
  bool CheckExistWaitPopup(PopupType type) const;
  void PlayWaitPopup();
  // Opens a building's popup once one of the lord's buildings of that type can serve; refuses
  // with a notice (a toast unless `notify` is given) while it is missing, upgrading, waiting to
  // be collected or done treating.
  using BuildingNotice = std::function<void(const std::string&)>;
  void MakePopup_AfterBuildingCheck(PopupType popupType, nDataTables::BuildingType buildingType,
                                    BuildingNotice notify = nullptr);
  // How a later screen opens after the check with the chosen building (unit training,
  // defence weapons, the market and the great-man summons register theirs).
  using BuildingCheckOpener = std::function<void(const packet_client2continent::BuildingObj&)>;
  static void RegisterBuildingCheckOpener(PopupType type, BuildingCheckOpener opener);
  static bool HasBuildingCheckOpener(PopupType type);
  const std::vector<PopupWaitInfo>& WaitPopupList() const { return waitPopupList; }
  // A hero's appear scene is showing: nothing queued opens until it clears this.
  bool checkViewingAppearScene = false;
  // The back key's handlers of screens that land later: the world map's town-move marker
  // (true when it took the key) and the field view.
  std::function<bool()> onMoveTownBack;
  // The town view's own use of the back key (closing its action ring); false when it has none.
  std::function<bool()> onTownBack;
  core::voidDelegate onFieldBack;
  // A scene shown over the game's state but outside the popups (the developer battle
  // simulator) takes the back key while it lives: the newest taker first, after any popup.
  // The taker is dropped once `alive` expires.
  void TakeBackKey(engine::WeakHandle<engine::Object> alive, core::voidDelegate onBack);

  void ClosePopup(PopupType type);
  void CloseLastPopup();
  void CloseAllPopup();
  void CloseAllSpecialPopup();

  bool IsOpenPopup(PopupType type) const;
  bool IsOpenPopup() const;
  // Any ordinary popup, or one of the few special ones a content tutorial must not cover.
  bool CheckOpenPopupForTuto() const;
  // False (with the popup named in `why`) when an open popup above the object's panel covers
  // it: a popup takes the touches over everything below it, except the bar-like ones that
  // leave the screen under them free (the building move's).
  bool TouchReaches(const engine::Object& target, std::string& why) const;
  engine::Object* GetPopupObj(PopupType type) const;
  template <class T>
  T* GetPopupObj(PopupType type) const;
  engine::Object* GetLastPopupObj() const;
  // The newest open popup of the type, fixed-depth or not.
  engine::Object* GetLastPopupObj(PopupType type) const { return GetPopupObj(type); }
  PopupType GetLastPopupType() const;
  PopupType GetLastPopupType(PopupType type) const {
    return IsOpenPopup(type) ? type : PopupType::None;
  }
  std::vector<engine::Object*> GetOpenPopupList(bool _CheckSpecialPopup) const;
  const std::vector<PopupData>& PopupList() const { return popupList; }
  bool ExistFullDisplayPopup() const;
  bool ExistFieldMoveablePopup() const;
  // Clears the field HUD's action buttons; the field installs it. A popup that may not stay
  // open while the player acts on the field clears them as it opens there.
  static inline std::function<void()> clearFieldActionBtn;
  // Empties the field HUD's march rows; false without a field HUD. The field installs it.
  static inline std::function<bool()> clearFieldMarchUI;
  std::string GetPopupObjectPath(PopupType type) const;
  // The depth base of a state (the state change calls it with the main HUD).
  void InitPopup(engine::Object* MainUIObj);

  static void RegisterPopupController(PopupType type, ControllerFactory factory);
  static bool HasPopupController(PopupType type);
  template <class T>
  static void RegisterPopupController(PopupType type) {
    RegisterPopupController(
        type, [](engine::Object& o) -> PopupController* { return o.AddComponent<T>(); });
  }

  // The popups' parent (the UI root found or made at set-up unless set).
  void SetUIRoot(engine::Object* root) { uiRoot = root ? root->Weak() : uiRoot; }
  engine::Object* UIRoot();

  // The view path for the current layout: the right-to-left variant of every segment in the
  // Arabic layout when that template exists, else the path itself.
  static std::string LayoutPath(const std::string& path);
  // The labels' shared font, loaded on first use; the setter replaces it.
  static std::shared_ptr<UIFont> GameUIFont();
  static void SetGameUIFont(std::shared_ptr<UIFont> font);

  // Message shortcuts.
  void OpenNotYetRealization();
  void OpenPlzReportPopup() override;

  // --- Portrait chat and orientation ---
  bool UseVerticalUI = false;
  engine::ScreenOrientation curScreenOrientation = engine::ScreenOrientation::LandscapeLeft;
  engine::ScreenOrientation lastScreenOrientation = engine::ScreenOrientation::LandscapeLeft;
  bool isNotchPhone = false;
  float safeareaWidthRatio = 1;
  int basicUIRootManualWidth = 1024;
  bool CheckMainVerticalPopupOpened() const;
  PopupType CrossChangeAfterVerticalUICheck(PopupType type) const;
  static PopupType ChangeToVerticalPopupType(PopupType type);
  void ScreenOrientationUpdate();
  void CloseAllSubVerticalPopups();
  void ChangeVerticalOption();
  void SetScreenOrientation(engine::ScreenOrientation orientation);

  // Depths (the constants and the running values).
  static constexpr float startUICamDepth = 1;
  static constexpr int startUIPanelDepth = 1;
  static constexpr float UICamDepthGap = 0.1f;
  float curMainUICamDepth = startUICamDepth;
  float lastUICamDepth = startUICamDepth;
  int curMainUIPanelDepth = startUIPanelDepth;
  int lastUIPanelDepth = startUIPanelDepth;

  // --- What the network layer asks (core::services::NetworkPopups) ---
  core::services::NetGameState CurrentGameState() const override;
  void ChangeGameState(core::services::NetStateChange change) override;
  bool IsPopupOpen(core::services::NetPopup popup) const override;
  void OpenPopup(core::services::NetPopup popup) override;
  void ClosePopup(core::services::NetPopup popup) override;
  void CloseAllPopups() override { CloseAllPopup(); }
  bool OpenNetworkErrorPopup(const std::string& text, core::voidDelegate ok) override;
  void OpenServerCheckPopup(int64_t startTime, int64_t endTime) override;
  bool IsInputBlocked() const override { return isBlockedInput; }
  void SetInputBlocked(bool blocked) override { SetBlockInput(blocked); }

  // --- What the request hub asks (core::services::HubPopups) ---
  void OpenNotify(const core::services::NotifyObj& notice) override;
  void OpenOkPopup(const std::string& title, const std::string& explanation,
                   const std::string& buttonText, core::voidDelegate onButton) override;
  void OpenTimerOkPopup(const std::string& title, std::function<std::string()> text,
                        const std::string& buttonText, int64_t remainTick) override;
  void OpenGoldBuy(nDataTables::NormalCashPackageGroupType group) override;
  void OpenBuyGoldCoin(nDataTables::BuyGoldActionType reason) override;
  void OpenResourcesShop(core::services::ResourcesShopTab tab,
                         const std::vector<core::services::NeededResource>& needed) override {
    OpenResourcesShop(tab, needed, true);
  }
  // hideBelow false keeps the screen that asked shown under the shop.
  void OpenResourcesShop(core::services::ResourcesShopTab tab,
                         const std::vector<core::services::NeededResource>& needed, bool hideBelow);
  void OpenEventHall() override { MakePopup(PopupType::EventHall); }
  void OpenRepresentativePackage() override { MakePopup(PopupType::RepresentativePackage); }
  void QueueAttendanceEvent(int32_t eventNum) override;
  void QueueContinuousReward() override;
  int LastScreenOrientation() const override;
  void SetLastScreenOrientation(int orientation) override;
  void SetUseVerticalUI(bool vertical) override { UseVerticalUI = vertical; }
  bool ClearAllMarchUI() override { return clearFieldMarchUI && clearFieldMarchUI(); }
  void OpenUrl(const std::string& address) override;
  void PlaySE(const std::string& clip) override;  // UIManagerHubEffects.cpp
  void PlaySEOneShot(const std::string& clip) override;
  void MakeGatheringItemEff(int32_t itemType, int64_t count) override;
  void SetLordPowerUnderPopup() override;
  void OpenPopupOfType(core::services::HubPopup popup, bool hideBelow) override {
    MakePopup(static_cast<PopupType>(popup), hideBelow);
  }
  void OpenPopupWithArgs(core::services::HubPopup popup, bool hideBelow,
                         const std::vector<std::any>& args) override {
    if (auto* c = ControllerOf(MakePopup(static_cast<PopupType>(popup), hideBelow)))
      c->SetQueuedArgs(args);
  }
  bool IsAnyPopupOpen() const override { return IsOpenPopup(); }
  bool HasMainUI() const override { return GetCurMainUIObj() != nullptr; }
  void ClosePopupOfType(core::services::HubPopup popup) override {
    ClosePopup(static_cast<PopupType>(popup));
  }
  bool IsPopupOfTypeOpen(core::services::HubPopup popup) const override {
    return IsOpenPopup(static_cast<PopupType>(popup));
  }
  bool IsTopPopupOfType(core::services::HubPopup popup) const override {
    return GetLastPopupType() == static_cast<PopupType>(popup);
  }
  bool RefillOpenPopup(core::services::HubPopup popup, const std::vector<std::any>& args) override {
    auto* c = ControllerOf(GetPopupObj(static_cast<PopupType>(popup)));
    if (c) c->SetQueuedArgs(args);
    return c != nullptr;
  }
  void OpenOkCancelPopup(const std::string& title, const std::string& explanation,
                         const std::string& okText, const std::string& cancelText,
                         core::voidDelegate onOk) override;
  void SetMainHudContinentChatting() override;  // UIManagerHubEffects.cpp
  void QueuePopupWithArgs(core::services::HubPopup popup,
                          const std::vector<std::any>& args) override {
    MakePopup(static_cast<PopupType>(popup), true, args);
  }
  void PlayWaitPopups() override { PlayWaitPopup(); }
  void SetViewingAppearScene(bool viewing) override { checkViewingAppearScene = viewing; }

 protected:
  void Init() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class CloudPopup;
  static engine::Routine ChangeStateRoutine(UIManager* self, GameState state,
                                            core::voidDelegate callback);
  void BuildState(GameState state);
  static void ViewTemplates_Register();
  static std::map<PopupType, ControllerFactory>& ControllerFactoriesRef();
  void CloseTopDown(bool includeSpecial, bool onlySubVertical);
  static std::string TypeNameOfState(GameState state);
  void CloudTransition(GameState state, core::voidDelegate callback, bool keepPending);
  void RestartSteps();
  engine::Object* MakePopupWith(PopupType type, bool bHideBeforeUI,
                                const ControllerFactory& controller);
  engine::Object* InstantiatePopup(PopupType type, const ControllerFactory& controller);
  PopupController* ControllerOf(engine::Object* obj) const;
  engine::Object* InstantiateStateView(GameState state, const std::string& path);
  int TopIndex() const;  // the top entry that is not fixed-depth, or -1
  void AssignDepths(engine::Object& obj, float camStart, int panelStart);
  void HideBeforeUI(PopupType type);
  void RestoreHidden(PopupType type);
  bool CheckPossible(PopupType type, const std::vector<std::any>& params, bool queue);
  void AddWait(PopupType type, const std::vector<std::any>& params);
  void OpenQueued(PopupType type, const std::vector<std::any>& params);
  void HandleBackKey();
  void SetMainUIPanelActive(bool active);
  void PlaySound(const char* name) const;
  int ForcedTutorialGroup() const;

  GameState curGameState = GameState::GameStart;
  GameState befGameState = GameState::GameStart;
  engine::WeakHandle<engine::Object> curGameObj, curMainUIObj, fieldObject, fieldUIObject, uiRoot;
  engine::WeakHandle<StandardDepthPopup> standardDepthPopup;
  bool isBlockedInput = false;
  std::vector<PopupData> popupList;
  std::vector<PopupWaitInfo> waitPopupList;
  std::vector<HidePopupInfo> hidePopupInfoList;
  bool checkFullPopupInField = false;
  std::vector<std::pair<engine::WeakHandle<engine::Object>, core::voidDelegate>> backTakers_;
};

template <class T>
T* UIManager::MakePopup(PopupType type, bool bHideBeforeUI) {
  ControllerFactory add = [](engine::Object& o) -> PopupController* {
    if constexpr (std::is_base_of_v<PopupController, T>) {
      return o.AddComponent<T>();
    } else {
      o.AddComponent<T>();
      return nullptr;
    }
  };
  engine::Object* o = MakePopupWith(type, bHideBeforeUI, add);
  if (!o) return nullptr;
  T* c = o->GetComponent<T>();
  if (!c) c = o->AddComponent<T>();
  if constexpr (std::is_base_of_v<widgets::View, T>) c->BindParts();
  return c;
}

template <class T>
T* UIManager::MakePopupAfterClosePopup(PopupType type) {
  CloseBeforeReopen(type);
  return MakePopup<T>(type);
}

template <class T>
T* UIManager::GetPopupObj(PopupType type) const {
  engine::Object* o = GetPopupObj(type);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace ui
