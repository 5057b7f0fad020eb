// The popup half of the UI manager: the stack and its depths, the wait queue, hiding the popup
// below, the back key and the portrait chat's orientation.
#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/services/Hub.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "rules/device/LocalSave.h"
#include "ui/Popups.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace ui {

namespace {

// Each stacked popup stands 10 further along negative z than the popup it is placed on. The main
// UI sits at z -10, so the first popup goes to -20 and the next one to -30.
const engine::Vec3 kUIPosGap{0, 0, -10};
const engine::Vec3 kMainUIPos{0, 0, -10};
constexpr int kFTGT_ViewField = 1;

std::string TypeName(PopupType t) { return std::string(base::EnumName(t)); }

// "UI/Common/OKPopup" gives "OKPopup", and a path without a slash comes back whole.
std::string LeafName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The floor is also the answer when the tree holds no camera or only lower ones, so callers need
// no separate check for an empty tree.
float MaxCameraDepth(const engine::Object& o, float floor) {
  for (auto* c : o.GetComponentsInChildren<widgets::UICamera>(true))
    floor = std::max(floor, c->depth);
  return floor;
}
int MaxPanelDepth(const engine::Object& o, int floor) {
  for (auto* p : o.GetComponentsInChildren<widgets::UIPanel>(true))
    floor = std::max(floor, p->depth);
  return floor;
}

bool IsPackagePopup(PopupType t) {
  switch (t) {
    case PopupType::GoldPackageShop:
    case PopupType::GoldBuy:
    case PopupType::LimitPackageShop:
    case PopupType::LimitedPackageSmall:
    case PopupType::LimitedPackage:
    case PopupType::VoucherSelectPeriod:
    case PopupType::RepresentativePackage:
      return true;
    default:
      return false;
  }
}

core::services::Tutorial* Tutor() { return core::services::Get<core::services::Tutorial>(); }

// Sameness of queued requests compares a level, a hero or a tutorial group.
std::optional<int64_t> WaitArgAsInt(const std::vector<std::any>& args, std::size_t i) {
  // A missing argument and one of an unlisted type both give nullopt, and two nullopts compare
  // equal. any_cast matches the exact type, so each width is tried by itself; an int 5 and an
  // int64_t 5 then count as the same number.
  if (i >= args.size()) return std::nullopt;
  const std::any& a = args[i];
  if (auto* v = std::any_cast<uint8_t>(&a)) return *v;
  if (auto* v = std::any_cast<int>(&a)) return *v;
  if (auto* v = std::any_cast<int64_t>(&a)) return *v;
  if (auto* v = std::any_cast<uint16_t>(&a)) return *v;
  if (auto* v = std::any_cast<bool>(&a)) return *v ? 1 : 0;
  return std::nullopt;
}

// The kinds the queued opener opens.
bool IsQueuedPopupKind(PopupType type) {
  static constexpr PopupType kQueued[] = {
      PopupType::ForceMovedTown,   PopupType::VIPLevelUp,      PopupType::ContinuousReward,
      PopupType::FirstKillMonster, PopupType::AllianceBenefit, PopupType::LimitedPackage,
      PopupType::LordLevelUp,      PopupType::CastleLevelUp,   PopupType::Tutorial,
      PopupType::GreatManNotify,   PopupType::ReplacePeriod,   PopupType::AttendanceEvent};
  return std::find(std::begin(kQueued), std::end(kQueued), type) != std::end(kQueued);
}

// A kind outside the queued list matches nothing, not even an identical request. Tutorial requests
// for 3 and for 4 may wait side by side while a second one for 3 is a repeat; for a kind such as
// VIPLevelUp the arguments are ignored.
bool SameWaitRequest(PopupType type, const std::vector<std::any>& args,
                     const UIManager::PopupWaitInfo& w) {
  if (w.popupType != type || !IsQueuedPopupKind(type)) return false;
  switch (type) {
    case PopupType::LordLevelUp:
    case PopupType::CastleLevelUp:
    case PopupType::Tutorial:
      return WaitArgAsInt(args, 0) == WaitArgAsInt(w.paramArray, 0);
    // The second argument counts too, because OpenQueued branches on it: the same first argument
    // with 0 and with 1 makes two requests.
    case PopupType::GreatManNotify:
      return WaitArgAsInt(args, 0) == WaitArgAsInt(w.paramArray, 0) &&
             WaitArgAsInt(args, 1) == WaitArgAsInt(w.paramArray, 1);
    default:
      return true;
  }
}

// Popups without a screen-wide collider: toasts and effects float over the screen, and the
// building move is a bar over the town whose markers take the taps.
bool LeavesTouchesBelow(PopupType type) {
  switch (type) {
    case PopupType::Notify:
    case PopupType::Notify_Vertical:
    case PopupType::GatheringItemIconEff:
    case PopupType::GatheringItemIconEff2:
    case PopupType::BuildingMove:
    // The conquest HUD lies over its scene like the main HUD over the town.
    case PopupType::WorldConquest:
      return true;
    default:
      return false;
  }
}

// One counter serves both the popup entries and the waiting requests. A copied entry keeps its
// serial, which lets CloseTopDown and PlayWaitPopup recognise the original after the lists have
// changed.
uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Opening

std::string UIManager::GetPopupObjectPath(PopupType type) const {
  // An empty result is no error: InstantiatePopup then builds a bare object instead of loading a
  // view.
  if (CheckLoadResFolder(type)) return TypeName(type) + "Popup";
  if (const auto& data = core::GameData::PathData()) {
    int32_t key = static_cast<int32_t>(type);
    if (const auto* row = core::FindPathRow(data->UIPathList,
                                            [&](const core::cUIPath& r) { return r.type == key; }))
      return row->path;
  }
  return {};
}

PopupController* UIManager::ControllerOf(engine::Object* obj) const {
  return obj ? obj->GetComponent<PopupController>() : nullptr;
}

// Two types are at work here. display picks the view and may be the portrait one, while the
// factory lookup and popupType keep the requested type. The stack stores the requested type as
// well, so a portrait chat is still found as Chatting.
engine::Object* UIManager::InstantiatePopup(PopupType type, const ControllerFactory& controller) {
  PopupType display = CrossChangeAfterVerticalUICheck(type);
  std::string path = GetPopupObjectPath(display);
  engine::Object* o = nullptr;
  if (!path.empty())
    o = widgets::ViewTemplates::Instantiate(GetEngine(), LayoutPath(path), UIRoot());
  if (o) {
    // Named by the plain path in every layout: the back key and scripts find popups by name.
    o->SetName(LeafName(path) + "(Clone)");
  } else {
    // No view yet: its controller, or a placeholder that names the type.
    o = GetEngine().CreateObject(TypeName(display) + "Popup(Clone)", UIRoot());
  }
  // A controller that comes with the view wins over both factories; next comes the caller's
  // factory, then the registered one. The placeholder steps in only if the caller gave no factory
  // and the registered one is absent or returned null.
  if (!o->GetComponent<PopupController>()) {
    PopupController* c = nullptr;
    auto& factories = ControllerFactoriesRef();
    auto it = factories.find(type);
    if (controller) {
      c = controller(*o);
    } else if (it != factories.end() && it->second) {
      c = it->second(*o);
    }
    if (!c && !controller) {
      auto* p = o->AddComponent<PlaceholderPopup>();
      p->popupType = type;
      p->TitleLabel->SetText(PlaceholderPopup::Title(type));
    }
  }
  if (auto* c = o->GetComponent<PopupController>()) c->popupType = type;
  // The panel must be on the root object, where TouchReaches looks for the popup's depth first. A
  // camera may be anywhere in the tree. With both present, AssignDepths has something to number.
  if (!o->GetComponent<widgets::UIPanel>()) o->AddComponent<widgets::UIPanel>();
  if (o->GetComponentsInChildren<widgets::UICamera>(true).empty())
    o->AddComponent<widgets::UICamera>();
  return o;
}

// Popups of a fixed depth are passed over, so an ordinary popup opened later is not stacked on
// their depth. -1 means that no ordinary popup is open.
int UIManager::TopIndex() const {
  for (int i = static_cast<int>(popupList.size()) - 1; i >= 0; --i)
    if (!IsFixedDepthPopup(popupList[i].popupType)) return i;
  return -1;
}

// Renumbers the cameras and panels above the given starts while keeping their order within the
// popup. Panels with depths 5, 1 and 1 and a panelStart of 10 become 13, 11 and 12, and
// lastUIPanelDepth ends at 13. The sort is stable, so parts of equal depth keep the order in which
// they were found.
void UIManager::AssignDepths(engine::Object& obj, float camStart, int panelStart) {
  lastUICamDepth = camStart;
  auto cams = obj.GetComponentsInChildren<widgets::UICamera>(true);
  std::stable_sort(cams.begin(), cams.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  for (std::size_t i = 0; i < cams.size(); ++i) {
    cams[i]->depth = camStart + UICamDepthGap * static_cast<float>(i + 1);
    lastUICamDepth = std::max(lastUICamDepth, cams[i]->depth);
  }
  lastUIPanelDepth = panelStart;
  auto panels = obj.GetComponentsInChildren<widgets::UIPanel>(true);
  std::stable_sort(panels.begin(), panels.end(),
                   [](auto* a, auto* b) { return a->depth < b->depth; });
  for (std::size_t i = 0; i < panels.size(); ++i) {
    panels[i]->depth = panelStart + static_cast<int>(i) + 1;
    lastUIPanelDepth = std::max(lastUIPanelDepth, panels[i]->depth);
  }
}

engine::Object* UIManager::MakePopup(PopupType type, bool bHideBeforeUI) {
  return MakePopupWith(type, bHideBeforeUI, nullptr);
}

// Opens in a fixed order: get or build the object, hide what lies below, measure the top popup,
// append the entry, then number the depths. An open popup whose type may not be duplicated is
// reused, object and serial included, and the controller factory is then not called.
engine::Object* UIManager::MakePopupWith(PopupType type, bool bHideBeforeUI,
                                         const ControllerFactory& controller) {
  core::Debug::Log("MakePopup  =====> " + TypeName(type));
  if (IsPackagePopup(type)) {
    if (auto* hub = core::services::Get<core::services::Hub>())
      hub->SendAttributionLog("OpenPackagePopup", TypeName(type));
  }
  PopupData entry;
  if (IsDuplicationAblePopup(type) || !IsOpenPopup(type)) {
    engine::Object* o = InstantiatePopup(type, controller);
    entry = {type, o->Weak(), NextSerial()};
  } else {
    // Reopening: the newest entry of the type moves to the top with its object.
    for (int i = static_cast<int>(popupList.size()) - 1; i >= 0; --i) {
      if (popupList[i].popupType != type) continue;
      // Copied before the erase, which destroys the element. With the entry out of the list, the
      // searches further down for the popup below cannot find this popup itself.
      entry = popupList[i];
      popupList.erase(popupList.begin() + i);
      break;
    }
  }
  // The handle is weak, so an object destroyed elsewhere reads as null. By then a reopened entry
  // has left the list and a new one has not joined it, so the early return leaves no dead entry
  // behind.
  engine::Object* obj = entry.popupObject.Get();
  if (!obj) {
    engine::log::Error("PopupType : " + TypeName(type) +
                       "\nThe object does not exist : " + GetPopupObjectPath(type));
    return nullptr;
  }
  // Has to run before the push_back: HideBeforeUI takes the topmost non-special entry as the one
  // below and could otherwise pick the popup being opened.
  if (bHideBeforeUI) HideBeforeUI(type);

  int top = TopIndex();
  engine::Object* topObj = top >= 0 ? popupList[top].popupObject.Get() : nullptr;
  engine::Vec3 position = (topObj ? topObj->LocalPosition() : kMainUIPos) + kUIPosGap;
  float camStart = 0;
  int panelStart = 0;
  if (IsFixedDepthPopup(type)) {
    // The fixed depth serves as z, camera start and panel start alike, whatever else is open. With
    // a depth of 100 the first panel gets 101.
    int d = GetFixedPopupDepth(type);
    popupList.push_back(entry);
    obj->SetLocalPosition({0, 0, static_cast<float>(d)});
    camStart = static_cast<float>(d);
    panelStart = d;
  } else {
    // The main UI's depths are the floor, so the popup lands above the main UI even if the top
    // popup has lower numbers. With a main UI panel depth of 9 and a top popup that reaches 14,
    // the new panels start at 15.
    camStart = topObj ? MaxCameraDepth(*topObj, curMainUICamDepth) : curMainUICamDepth;
    panelStart = topObj ? MaxPanelDepth(*topObj, curMainUIPanelDepth) : curMainUIPanelDepth;
    popupList.push_back(entry);
    obj->SetLocalPosition(position);
  }
  if (!IsNotOpenCloseSoundPopup(type)) PlaySound("enter_click");
  AssignDepths(*obj, camStart, panelStart);

  if (curGameState == GameState::Field) {
    auto* hub = core::services::Get<core::services::Hub>();
    // The flag makes the hub hear of the first full-display popup and not of further ones;
    // ClosePopup clears it when the last one is gone. The check reads popupList, so the new entry
    // must already be in it.
    if (ExistFullDisplayPopup() && !checkFullPopupInField) {
      checkFullPopupInField = true;
      if (hub) hub->NotifyOnExistFullPopupInField();
    }
    if (!IsFieldMoveablePopup(type) && clearFieldActionBtn) clearFieldActionBtn();
  }
  // The ratio must be above 0 because it divides. A base width of 1200 and a ratio of 0.75 give
  // 1600. While the portrait chat is up the value goes to the height instead.
  if (isNotchPhone && safeareaWidthRatio > 0) {
    if (auto* scaler = obj->GetComponent<widgets::UIRoot>()) {
      int width = static_cast<int>(static_cast<float>(basicUIRootManualWidth) / safeareaWidthRatio);
      (CheckMainVerticalPopupOpened() ? scaler->manualHeight : scaler->manualWidth) = width;
    }
  }
  // Runs after the push because the orientation is worked out from the list. If the screen turns,
  // this call also closes the sub-portrait popups.
  ScreenOrientationUpdate();
  return obj;
}

// Walks the stack from the newest popup down until one contains the target or covers it. Inactive
// popups, such as those put away by HideBeforeUI, are skipped. Covering needs a strictly greater
// panel depth, and a target without a panel counts as depth 0. why is written only when the answer
// is false.
bool UIManager::TouchReaches(const engine::Object& target, std::string& why) const {
  const auto* own = target.GetComponentInParent<widgets::UIPanel>(true);
  const int depth = own ? own->depth : 0;
  for (auto it = popupList.rbegin(); it != popupList.rend(); ++it) {
    const engine::Object* popup = it->popupObject.Get();
    if (!popup || !popup->ActiveInHierarchy()) continue;
    for (const engine::Object* o = &target; o; o = o->Parent()) {
      if (o == popup) return true;
    }
    if (LeavesTouchesBelow(it->popupType)) continue;
    const auto* panel = popup->GetComponent<widgets::UIPanel>();
    // The popup's own panel decides. Without one the deepest panel in its tree counts, and with no
    // panel at all INT_MIN keeps the popup from covering anything.
    const int popupDepth = panel ? panel->depth : MaxPanelDepth(*popup, INT_MIN);
    if (popupDepth > depth) {
      why = "covered by the " + TypeName(it->popupType) + " popup";
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Closing

void UIManager::ClosePopup(PopupType type) {
  auto it = std::find_if(popupList.begin(), popupList.end(),
                         [&](const PopupData& p) { return p.popupType == type; });
  if (it == popupList.end()) return;
  core::Debug::Log("ClosePopup  =====> " + TypeName(type));
  // The object is fetched first because the erase invalidates the iterator. The entry is gone
  // before Destroy, so the checks that follow no longer count this popup.
  engine::Object* obj = it->popupObject.Get();
  popupList.erase(it);
  if (obj) GetEngine().Destroy(obj);

  // While this tutorial group is forced, closing a popup keeps the main UI off instead of bringing
  // back what the popup had hidden.
  if (ForcedTutorialGroup() == kFTGT_ViewField) {
    SetMainUIPanelActive(false);
  } else {
    RestoreHidden(type);
  }
  // The counterpart of the notice in MakePopupWith: the hub is told once, when no full-display
  // popup is left and the opening had been reported.
  if (curGameState == GameState::Field && !ExistFullDisplayPopup() && checkFullPopupInField) {
    checkFullPopupInField = false;
    if (auto* hub = core::services::Get<core::services::Hub>())
      hub->NotifyOnNotExistFullPopupInField();
  }
  ScreenOrientationUpdate();
  if (!IsNotOpenCloseSoundPopup(type)) PlaySound("out_click");
  // Comes last because it may open another popup, and CheckPossible judges that by the list this
  // close has left.
  PlayWaitPopup();
}

void UIManager::CloseLastPopup() {
  int top = TopIndex();
  if (top >= 0) ClosePopup(popupList[top].popupType);
}

// Works on a copy because ClosePopup erases from popupList and can close or open further popups
// through the orientation update and the wait queue. Presence is checked by serial, so a new popup
// of the same type does not pass for an old entry.
void UIManager::CloseTopDown(bool includeSpecial, bool onlySubVertical) {
  // Entries added meanwhile (a queued popup a close released) are not visited; entries a
  // close removed are skipped.
  std::vector<PopupData> snapshot = popupList;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    bool present = std::any_of(popupList.begin(), popupList.end(),
                               [&](const PopupData& p) { return p.serial == it->serial; });
    if (!present) continue;
    if (!includeSpecial && IsSpecialPopup(it->popupType)) continue;
    if (onlySubVertical && !IsSubVerticalPopup(it->popupType)) continue;
    ClosePopup(it->popupType);
  }
}

void UIManager::CloseAllPopup() {
  // With nothing to close, no ClosePopup runs to update the orientation, so landscape is set
  // directly.
  if (popupList.empty()) SetScreenOrientation(engine::ScreenOrientation::LandscapeLeft);
  CloseTopDown(false, false);
}

void UIManager::CloseAllSpecialPopup() { CloseTopDown(true, false); }

// ---------------------------------------------------------------------------------------------
// Queries

bool UIManager::IsOpenPopup(PopupType type) const {
  return std::any_of(popupList.begin(), popupList.end(),
                     [&](const PopupData& p) { return p.popupType == type; });
}

// Special popups do not count here. HandleBackKey relies on that: with only special ones open, the
// key goes on to the back takers and the game state.
bool UIManager::IsOpenPopup() const {
  return std::any_of(popupList.begin(), popupList.end(),
                     [](const PopupData& p) { return !IsSpecialPopup(p.popupType); });
}

bool UIManager::CheckOpenPopupForTuto() const {
  return std::any_of(popupList.begin(), popupList.end(), [](const PopupData& p) {
    // The listed types count as in the way even if they are special; for the rest the rule is that
    // of IsOpenPopup.
    switch (p.popupType) {
      case PopupType::LordLevelUp:
      case PopupType::CastleLevelUp:
      case PopupType::GreatManNotify:
      case PopupType::ReplacePeriod:
      case PopupType::NetworkError:
      case PopupType::Cloud:
        return true;
      default:
        return !IsSpecialPopup(p.popupType);
    }
  });
}

// Takes the newest entry of the type. Null means either that the type is not open or that its
// object is gone.
engine::Object* UIManager::GetPopupObj(PopupType type) const {
  for (auto it = popupList.rbegin(); it != popupList.rend(); ++it)
    if (it->popupType == type) return it->popupObject.Get();
  return nullptr;
}

engine::Object* UIManager::GetLastPopupObj() const {
  int top = TopIndex();
  return top >= 0 ? popupList[top].popupObject.Get() : nullptr;
}

PopupType UIManager::GetLastPopupType() const {
  int top = TopIndex();
  return top >= 0 ? popupList[top].popupType : PopupType::None;
}

// The result runs from the bottom of the stack to the top, and entries whose object is gone are
// left out.
std::vector<engine::Object*> UIManager::GetOpenPopupList(bool _CheckSpecialPopup) const {
  std::vector<engine::Object*> out;
  for (const auto& p : popupList) {
    if (_CheckSpecialPopup && IsSpecialPopup(p.popupType)) continue;
    if (engine::Object* o = p.popupObject.Get()) out.push_back(o);
  }
  return out;
}

bool UIManager::ExistFullDisplayPopup() const {
  return std::any_of(popupList.begin(), popupList.end(),
                     [](const PopupData& p) { return IsFullDisplayPopup(p.popupType); });
}

bool UIManager::ExistFieldMoveablePopup() const {
  return std::any_of(popupList.begin(), popupList.end(),
                     [](const PopupData& p) { return IsFieldMoveablePopup(p.popupType); });
}

// Sets the floor on which MakePopupWith stacks: first the start depths, then the deepest part of
// the game view, then the main UI above it. If the view reaches panel depth 3, two main UI panels
// get 4 and 5, and the first ordinary popup starts at 6. Popups already open are not renumbered.
void UIManager::InitPopup(engine::Object* MainUIObj) {
  curMainUICamDepth = startUICamDepth + (curGameState == GameState::Login ? 10.f : 0.f);
  curMainUIPanelDepth = startUIPanelDepth;
  if (engine::Object* view = curGameObj.Get()) {
    curMainUICamDepth = MaxCameraDepth(*view, curMainUICamDepth);
    curMainUIPanelDepth = MaxPanelDepth(*view, curMainUIPanelDepth);
  }
  lastUICamDepth = curMainUICamDepth;
  lastUIPanelDepth = curMainUIPanelDepth;
  // Without a main UI the floor stays at the game view's depths and popups stack directly over it.
  if (!MainUIObj) {
    curMainUIObj = {};
    return;
  }
  curMainUIObj = MainUIObj->Weak();
  MainUIObj->SetLocalPosition(kMainUIPos);
  auto cams = MainUIObj->GetComponentsInChildren<widgets::UICamera>(true);
  std::stable_sort(cams.begin(), cams.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  for (std::size_t i = 0; i < cams.size(); ++i) {
    cams[i]->depth = lastUICamDepth + 1 + static_cast<float>(i);
    curMainUICamDepth = std::max(curMainUICamDepth, cams[i]->depth);
  }
  lastUICamDepth = curMainUICamDepth;
  auto panels = MainUIObj->GetComponentsInChildren<widgets::UIPanel>(true);
  std::stable_sort(panels.begin(), panels.end(),
                   [](auto* a, auto* b) { return a->depth < b->depth; });
  for (std::size_t i = 0; i < panels.size(); ++i) {
    panels[i]->depth = lastUIPanelDepth + static_cast<int>(i) + 1;
    curMainUIPanelDepth = std::max(curMainUIPanelDepth, panels[i]->depth);
  }
  lastUIPanelDepth = curMainUIPanelDepth;
}

// ---------------------------------------------------------------------------------------------
// Hiding the popup below

void UIManager::HideBeforeUI(PopupType type) {
  // A requesting type has at most one record, so reopening it while the record stands hides
  // nothing more.
  for (const auto& h : hidePopupInfoList)
    if (h.reqPopup == type) return;
  const PopupData* below = nullptr;
  for (auto it = popupList.rbegin(); it != popupList.rend(); ++it) {
    if (!IsSpecialPopup(it->popupType)) {
      below = &*it;
      break;
    }
  }
  // None in the record stands for the main UI, which RestoreHidden then switches back on.
  if (!below || below->popupType == PopupType::None) {
    SetMainUIPanelActive(false);
    hidePopupInfoList.push_back({type, PopupType::None});
    return;
  }
  // The record is written only if there was an object to hide. If B is opened over A, {B, A} is
  // stored, and closing B shows A again.
  if (engine::Object* o = below->popupObject.Get()) {
    o->SetActive(false);
    hidePopupInfoList.push_back({type, below->popupType});
  }
}

void UIManager::RestoreHidden(PopupType type) {
  auto it = std::find_if(hidePopupInfoList.begin(), hidePopupInfoList.end(),
                         [&](const HidePopupInfo& h) { return h.reqPopup == type; });
  if (it == hidePopupInfoList.end()) return;
  // Copied because the erase destroys the record. If the hidden popup was closed in the meantime,
  // GetPopupObj gives null and nothing is shown.
  HidePopupInfo info = *it;
  hidePopupInfoList.erase(it);
  if (info.hidePopup == PopupType::None) {
    SetMainUIPanelActive(true);
  } else if (engine::Object* o = GetPopupObj(info.hidePopup)) {
    o->SetActive(true);
  }
}

// ---------------------------------------------------------------------------------------------
// The wait queue

bool UIManager::CheckExistWaitPopup(PopupType type) const {
  return std::any_of(waitPopupList.begin(), waitPopupList.end(),
                     [&](const PopupWaitInfo& w) { return w.popupType == type; });
}

void UIManager::AddWait(PopupType type, const std::vector<std::any>& params) {
  for (const auto& w : waitPopupList)
    if (SameWaitRequest(type, params, w)) return;
  waitPopupList.push_back({type, params, NextSerial()});
}

// Answers whether a request may open now and, if queue is set, puts a blocked one in the wait
// list. PlayWaitPopup passes false because its request is already waiting.
bool UIManager::CheckPossible(PopupType type, const std::vector<std::any>& params, bool queue) {
  auto* tutor = Tutor();
  bool blocked = checkViewingAppearScene || (tutor && tutor->IsPlayingContentsTuto()) ||
                 std::any_of(popupList.begin(), popupList.end(),
                             [](const PopupData& p) { return IsDontOverlapPopup(p.popupType); });
  // A tutorial gets one more test: it waits if CheckSuddenlyTutorial accepts its group while a
  // popup is in the way. Without a readable group this test does not block.
  if (!blocked && type == PopupType::Tutorial && tutor) {
    auto group = WaitArgAsInt(params, 0);
    bool inTheWay = CheckOpenPopupForTuto();
    blocked = group && tutor->CheckSuddenlyTutorial(static_cast<int>(*group)) && inTheWay;
  }
  // The portrait chat holds back every request that comes through here, until it is closed or
  // covered by an ordinary landscape popup.
  if (!blocked) blocked = CheckMainVerticalPopupOpened();
  if (blocked && queue) AddWait(type, params);
  return !blocked;
}

// With _CheckSame a request equal to a waiting one is dropped even if it could open at once.
// Without it, equal requests are still filtered when a blocked one reaches AddWait.
void UIManager::MakePopup(PopupType type, bool _CheckSame, std::vector<std::any> _ParamArray) {
  if (_CheckSame) {
    for (const auto& w : waitPopupList)
      if (SameWaitRequest(type, _ParamArray, w)) return;
  }
  if (!CheckPossible(type, _ParamArray, true)) return;
  OpenQueued(type, _ParamArray);
}

void UIManager::OpenQueued(PopupType type, const std::vector<std::any>& params) {
  if (!IsQueuedPopupKind(type)) {
    core::Debug::Log(TypeName(type) + " 함수를 잘못 호출한 듯");
    return;
  }
  if (type == PopupType::GreatManNotify) {
    // Only 0 and 1 are accepted as the second argument. A missing one gives nullopt, which differs
    // from both, so the request ends here.
    auto kind = WaitArgAsInt(params, 1);
    if (kind != 0 && kind != 1) return;
    if (kind == 1) {
      if (curGameState == GameState::MyTown) CloseAllPopup();
      // From now on CheckPossible blocks further requests until the flag is cleared.
      checkViewingAppearScene = true;
    }
    // MakePopup would otherwise bring the open popup to the top with its old object; closing it
    // first gives the new arguments a fresh one.
    CloseBeforeReopen(type);
  }
  engine::Object* o = MakePopup(type);
  // The arguments arrive after the popup is built and stacked, so a controller cannot count on
  // them while it is being created.
  if (auto* c = ControllerOf(o)) c->SetQueuedArgs(params);
}

// The controller gets the chance to close itself as it would for the back key. ClosePopup then
// removes the popup if it is still there and returns at once if it is not.
void UIManager::CloseBeforeReopen(PopupType type) {
  if (!IsOpenPopup(type)) return;
  if (auto* c = ControllerOf(GetPopupObj(type))) c->OnClickBackButton();
  ClosePopup(type);
}

// Tries the head alone, so a blocked head holds back the requests behind it. The head is copied
// because opening can change the queue.
void UIManager::PlayWaitPopup() {
  if (waitPopupList.empty()) return;
  PopupWaitInfo head = waitPopupList.front();
  // Asked before the open, since the opened popup may itself block further ones and would change
  // the answer. _CheckSame is false in the next call because the head is still in the list and
  // would match itself.
  bool possible = CheckPossible(head.popupType, head.paramArray, false);
  MakePopup(head.popupType, false, head.paramArray);
  // By identity: the open may have re-entered the queue through the closes it caused.
  if (possible) {
    auto it = std::find_if(waitPopupList.begin(), waitPopupList.end(),
                           [&](const PopupWaitInfo& w) { return w.serial == head.serial; });
    if (it != waitPopupList.end()) waitPopupList.erase(it);
  }
}

// ---------------------------------------------------------------------------------------------
// The back key

void UIManager::Update() {
  if (GetEngine().GetInput().BackKeyDown()) HandleBackKey();
}

// The handle ties the callback to its owner: once the owner is gone, HandleBackKey drops the
// entry. Among living owners the one added last gets the key.
void UIManager::TakeBackKey(engine::WeakHandle<engine::Object> alive, core::voidDelegate onBack) {
  backTakers_.emplace_back(std::move(alive), std::move(onBack));
}

// Offers the key to one candidate after another, and the order is the priority: network error, top
// popup, back takers, then the game state. While input is blocked, the connect indicator shows,
// the state is Login or a tutorial plays, the key is swallowed.
void UIManager::HandleBackKey() {
  if (isBlockedInput || IsOpenPopup(PopupType::ConnectIndicator)) return;
  if (curGameState == GameState::Login) return;
  if (auto* t = Tutor(); t && t->IsPlayingTuto()) return;
  // No return here: after the level-up popup has had its click, the key goes on to the checks
  // below.
  if (IsOpenPopup(PopupType::LordLevelUp)) {
    if (auto* c = ControllerOf(GetPopupObj(PopupType::LordLevelUp))) c->OnClickBackButton();
  }
  if (onMoveTownBack && onMoveTownBack()) return;
  // Only the network error takes the key from the top popup: the player must answer it.
  for (PopupType t : {PopupType::NetworkError, PopupType::NetworkError_Vertical}) {
    if (auto* c = ControllerOf(GetPopupObj(t))) {
      c->OnClickBackButton();
      return;
    }
  }
  // The key is used up even if the top popup has no controller, so it cannot reach the town or
  // field beneath.
  if (IsOpenPopup()) {
    if (auto* c = ControllerOf(GetLastPopupObj())) c->OnClickBackButton();
    return;
  }
  std::erase_if(backTakers_, [](const auto& t) { return !t.first.Get(); });
  if (!backTakers_.empty()) {
    // A copy, because the callback may add or remove takers and so move or destroy the stored
    // function while it runs.
    const core::voidDelegate onBack = backTakers_.back().second;
    if (onBack) onBack();
    return;
  }
  switch (curGameState) {
    case GameState::MyTown:
      // An open action ring closes first, as a tap beside it does; only a bare town asks to quit.
      if (onTownBack && onTownBack()) break;
      if (auto* ok = MakePopup<OKPopup>(PopupType::OK)) {
        // The callback holds the engine's address rather than this manager, so it does not depend
        // on the manager when the button is pressed.
        engine::Engine* e = &GetEngine();
        ok->SetPopup(LocalText("String_UI_OK", 100016), [e] { e->Quit(); });
      }
      break;
    case GameState::Field:
      if (onFieldBack) onFieldBack();
      break;
    case GameState::WorldConquest:
      if (auto* c = ControllerOf(GetPopupObj(PopupType::WorldConquest))) c->OnClickBackButton();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Portrait chat and orientation

bool UIManager::CheckMainVerticalPopupOpened() const {
  if (!UseVerticalUI) return false;
  for (auto it = popupList.rbegin(); it != popupList.rend(); ++it) {
    if (it->popupType == PopupType::Chatting) return true;
    // Sub-portrait and special popups may lie over the chat without ending portrait mode. Chatting
    // with a sub-portrait popup on top gives true; any other popup above it gives false.
    if (IsSubVerticalPopup(it->popupType) || IsSpecialPopup(it->popupType)) continue;
    return false;
  }
  return false;
}

// The chat turns portrait by the option alone, a sub-portrait popup only while the portrait chat
// is up. Everything else keeps its type.
PopupType UIManager::CrossChangeAfterVerticalUICheck(PopupType type) const {
  if (UseVerticalUI &&
      (type == PopupType::Chatting || (IsSubVerticalPopup(type) && CheckMainVerticalPopupOpened())))
    return ChangeToVerticalPopupType(type);
  return type;
}

// Depends on enum names: "Chatting" becomes "Chatting_Vertical" and is looked up as a PopupType. A
// type without such a partner keeps its landscape view.
PopupType UIManager::ChangeToVerticalPopupType(PopupType type) {
  auto v = base::ParseEnum<PopupType>(TypeName(type) + "_Vertical");
  if (!v) {
    core::Debug::Log("No portrait view for " + TypeName(type));
    return type;
  }
  return *v;
}

void UIManager::ScreenOrientationUpdate() {
  auto target = CheckMainVerticalPopupOpened() ? engine::ScreenOrientation::Portrait
                                               : engine::ScreenOrientation::LandscapeLeft;
  // Each close below calls this method again through ClosePopup. As the new orientation is already
  // stored, those calls do not start another round of closes.
  if (target != curScreenOrientation) {
    // Set first, so the closes below see the orientation already turned.
    SetScreenOrientation(target);
    CloseAllSubVerticalPopups();
  }
  SetScreenOrientation(target);
}

// Special popups are included, so one that is also sub-portrait does not outlive a turn of the
// screen.
void UIManager::CloseAllSubVerticalPopups() { CloseTopDown(true, true); }

void UIManager::ChangeVerticalOption() {
  // Switched before the save and the closes, because the orientation update in ClosePopup reads
  // the option.
  UseVerticalUI = !UseVerticalUI;
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_UsingVerticalUI, UseVerticalUI);
  CloseAllSubVerticalPopups();
}

void UIManager::SetScreenOrientation(engine::ScreenOrientation orientation) {
  curScreenOrientation = orientation;
  engine::Screen& screen = GetEngine().GetScreen();
  if (orientation == engine::ScreenOrientation::LandscapeLeft) {
    // The landscape side the device was last held in, then free between the two sides.
    screen.SetOrientation(lastScreenOrientation);
    // The permitted sides are set before AutoRotation is switched on, so that free rotation cannot
    // turn the screen to portrait.
    screen.autorotateToLandscapeLeft = true;
    screen.autorotateToLandscapeRight = true;
    screen.autorotateToPortrait = false;
    screen.autorotateToPortraitUpsideDown = false;
    screen.SetOrientation(engine::ScreenOrientation::AutoRotation);
  } else if (orientation == engine::ScreenOrientation::Portrait) {
    screen.SetOrientation(engine::ScreenOrientation::Portrait);
    screen.autorotateToPortrait = true;
    screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = false;
    screen.autorotateToLandscapeRight = false;
  }
}

}  // namespace ui
