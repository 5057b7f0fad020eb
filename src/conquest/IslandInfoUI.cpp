/*
 * Shows the islands of one conquest area as a filtered list, and runs the upgrade and reset of a
 * single island. Both screens take their subject through SetInfo, before or after Start, and read
 * current values from rules::GameUtils. An upgrade runs from the click to a request, whose reply
 * starts an animation; the animation's end, reported by name or by a timer, applies the result
 * through GameRoutine. Step changes arrive through the observer's hooks and redraw the screens.
 * Input is blocked while an upgrade result or a reset cascade plays, and OnDestroy releases it if
 * the screen goes first.
 */
#include "conquest/IslandInfoUI.h"

#include <algorithm>
#include <set>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Random.h"
#include "conquest/AnimatorEvents.h"
#include "conquest/ConquestKit.h"
#include "core/GameConst.h"
#include "engine/AssetBundle.h"
#include "field/FieldPopupBinding.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubCore.h"
#include "rules/field/WorldConquestAreas.h"
#include "rules/text/Notices.h"
#include "rules/text/TextFormat.h"
#include "ui/Popups.h"
#include "ui/Sound.h"
#include "ui/UIText.h"

namespace conquest {

namespace pc = packet_client2continent;
using field::BindClick;
using nDataTables::IslandInfoCategoryType;

namespace {


// The block sits in the UI manager and not in a screen, so it outlasts the screen that set it.
// Each path that blocks needs a matching release: AnimationEndCB, the end of the reset cascade, or
// OnDestroy.
void BlockInput(bool on) { ui::UIManager::instance()->SetBlockInput(on); }

void PlaySound(const char* name) { ui::Sound::instance()->PlaySE(name); }

}  // namespace

void OpenIslandUpgrade(WorldConquestAreaType area, WorldConquestIslandType island) {
  // A closed island is ignored without a message; the cell's own tap is what explains it.
  if (!rules::GameUtils::CheckWorldConquestIslandOpenState(area, island)) return;
  if (auto* popup =
          ui::UIManager::instance()->MakePopup<IslandUpgradeUI>(ui::PopupType::IslandUpgrade))
    popup->SetInfo(area, island);
}

// ---------------------------------------------------------------------------------------------
// An island cell

void IslandInfoList::SetInfo(const nDataTables::cWorldConquestArea_IslandAttribute& row,
                             std::function<void(WorldConquestIslandType)> callback) {
  attribute = row;
  CB = std::move(callback);
  auto weak = WeakAs<IslandInfoList>();
  // onChange also reports a toggle going off, as when another cell of the group is chosen; the
  // Value check lets only the newly chosen cell through. The weak handle makes a late event on a
  // destroyed cell harmless.
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    if (auto* self = weak.Get(); self && self->toggle->Value()) self->OnClickList();
  });
  SetUI();
  // A closed island cannot be chosen; its tap still says why.
  toggle->validator = [weak](bool on) {
    auto* self = weak.Get();
    // Switching off, a destroyed cell and an open island all pass. Only a closed island being
    // switched on is refused, after OnClickList has shown its notice. isOpen is read at the tap,
    // so it follows the latest SetUI.
    if (!on || !self || self->isOpen) return true;
    self->OnClickList();
    return false;
  };
}

void IslandInfoList::SetUI() {
  const auto area = attribute.WorldConquestAreaType;
  const auto island = attribute.WorldConquestIslandType;
  const auto icon = rules::GameUtils::GetWorldConquestIslandTexture(island);
  iconTexture->mainTexture = icon ? icon->Name() : std::string();
  std::string name = ui::LocalFormat(kConquestSheet, 47, attribute.IslandLevel,
                                     rules::GameUtils::GetWorldConquestIslandNameStr(island));
  const bool second = attribute.IslandInfoCategoryType == IslandInfoCategoryType::IICT_Category02;
  // The second category wraps the text already built, so the level and island name from text 47
  // become the single argument of text 152.
  if (second) name = ui::LocalFormat(kConquestSheet, 152, name);
  nameLabel->SetText(name);
  categoryFrame->SetActive(second);
  isOpen = rules::GameUtils::CheckWorldConquestIslandOpenState(area, island);
  lockedObj->SetActive(!isOpen);
  infoObj->SetActive(isOpen);
  iconTexture->grey = !isOpen;
  // A closed island stops here: its upgrade, profit and point texts and its clear mark are left as
  // they were.
  if (!isOpen) return;
  const int cur = rules::GameUtils::GetCurIslandUpgradeCnt(area, island);
  const int max = rules::GameUtils::GetMaxIslandUpgradeCnt(area, island);
  upgradeLabel->SetText(ui::LocalFormat(kConquestSheet, 48, cur, max));
  profitLabel->SetText(
      ui::LocalFormat(kConquestSheet, 50, rules::GameUtils::GetCurIslandProfit(area, island)));
  pointLabel->SetText(ui::LocalFormat(kConquestSheet, 49,
                                      rules::GameUtils::GetCurIslandUpgradePoint(area, island)));
  clearObj->SetActive(cur >= max);
}

void IslandInfoList::OnClickList() {
  // Reached in two ways: from the validator for a closed island, which gets the notice, and from
  // onChange for an open one, which reports its type to the list.
  if (!isOpen) {
    routine::GameRoutine::instance()->OpenNotifyPopup(ui::LocalText(kConquestSheet, 54));
    return;
  }
  if (CB) CB(attribute.WorldConquestIslandType);
}

// ---------------------------------------------------------------------------------------------
// The island list

void IslandInfoUI::Awake() {
  PopupController::Awake();
  AddConquestObserver(GetObject());
  MakeSwitchable(*enterButton.Get());
  BindClick(enterButton.Get(), this, &IslandInfoUI::OnClickMoveToIsland);
  BindClick(backButton.Get(), this, &IslandInfoUI::OnClickBackButton);
  auto weak = WeakAs<IslandInfoUI>();
  auto bindTab = [weak](widgets::UIToggle* t, IslandInfoCategoryType category) {
    // The tabs use group 423, one above the cells' 422, so choosing a tab does not switch off the
    // chosen cell or the other way round.
    t->group = kIslandToggleGroup + 1;
    widgets::EventDelegate::Set(t->onChange, [weak, t, category] {
      if (auto* self = weak.Get()) self->OnChangeCategory(t, category);
    });
  };
  bindTab(allToggle.Get(), IslandInfoCategoryType::IICT_None);
  bindTab(category1Toggle.Get(), IslandInfoCategoryType::IICT_Category01);
  bindTab(category2Toggle.Get(), IslandInfoCategoryType::IICT_Category02);
}

void IslandInfoUI::SetInfo(WorldConquestAreaType area, bool inArea) {
  worldConquestAreaType = area;
  isInArea = inArea;
  curCategoryType = IslandInfoCategoryType::IICT_None;
  // Before Start only the values are stored, and Start draws them; once started, a new area is
  // drawn at once. The filter returns to all islands either way.
  if (HasStarted()) Init();
}

void IslandInfoUI::Start() {
  PopupController::Start();
  Init();
}

void IslandInfoUI::Init() {
  allToggle->Set(curCategoryType == IslandInfoCategoryType::IICT_None, false);
  InitUI();
  InitList(true);
}

void IslandInfoUI::InitUI() {
  const auto area = worldConquestAreaType;
  titleLabel->SetText(
      ui::LocalFormat(kConquestSheet, 43, rules::GameUtils::GetWorldConquestAreaNameStr(area)));
  countLabel->SetText(ui::LocalFormat(kConquestSheet, 102,
                                      rules::GameUtils::GetCurOpenIslandCnt(area),
                                      rules::GameUtils::GetIslandMaxCnt(area)));
}

// Rebuilds every cell from the table. The selection is cleared first and then falls to the first
// open island in the sorted order; with none open it stays WCIT_None and InitButton disables the
// enter button.
void IslandInfoUI::InitList(bool resetScroll) {
  engine::Object& cells = *grid.Get();
  // Walks a copy of the child list, so destroying a child cannot disturb the loop.
  for (engine::Object* child : std::vector<engine::Object*>(cells.Children()))
    GetEngine().Destroy(child);
  selectWorldConquestIslandType = WorldConquestIslandType::WCIT_None;
  const auto area = worldConquestAreaType;
  std::vector<nDataTables::cWorldConquestArea_IslandAttribute> rows;
  for (const auto& row : datatables::WorldConquestTable()->WorldConquestArea_IslandAttribute)
    if (row.WorldConquestAreaType == area &&
        (curCategoryType == IslandInfoCategoryType::IICT_None ||
         row.IslandInfoCategoryType == curCategoryType))
      rows.push_back(row);
  // Open islands come first, then the display order decides; equal rows keep their table order. A
  // closed island of order 1 and open ones of orders 3 and 2 come out as open 2, open 3, closed 1.
  std::stable_sort(rows.begin(), rows.end(), [area](const auto& a, const auto& b) {
    const bool oa =
        rules::GameUtils::CheckWorldConquestIslandOpenState(area, a.WorldConquestIslandType);
    const bool ob =
        rules::GameUtils::CheckWorldConquestIslandOpenState(area, b.WorldConquestIslandType);
    if (oa != ob) return oa;
    return a.IslandDisplayOrder < b.IslandDisplayOrder;
  });
  auto weak = WeakAs<IslandInfoUI>();
  for (const auto& row : rows) {
    auto* cell = widgets::CreateView<IslandInfoList>(
        GetEngine(), "", &cells, std::string(base::EnumName(row.WorldConquestIslandType)));
    cell->toggle->group = kIslandToggleGroup;
    cell->SetInfo(row, [weak](WorldConquestIslandType island) {
      if (auto* self = weak.Get()) self->OnClickIslandCB(island);
    });
    // The sort puts open islands in front, so this picks the first cell if it is open at all. The
    // selection is written here directly and does not depend on the cell's callback.
    if (cell->isOpen && selectWorldConquestIslandType == WorldConquestIslandType::WCIT_None) {
      cell->toggle->Set(true, false);
      selectWorldConquestIslandType = row.WorldConquestIslandType;
    }
  }
  if (auto* layout = cells.GetComponent<widgets::UIGrid>()) layout->Reposition();
  if (resetScroll) scroll->ResetPosition();
  InitButton();
}

void IslandInfoUI::InitButton() {
  enterButton->SetIsEnabled(selectWorldConquestIslandType != WorldConquestIslandType::WCIT_None);
}

void IslandInfoUI::OnClickIslandCB(WorldConquestIslandType island) {
  selectWorldConquestIslandType = island;
  InitButton();
}

void IslandInfoUI::OnChangeCategory(widgets::UIToggle* changed, IslandInfoCategoryType category) {
  // The tab being left reports a change as well, with its value off, and is ignored. Choosing the
  // current category again must not rebuild the list, since that would lose the selection and the
  // scroll position.
  if (!changed || !changed->Value() || category == curCategoryType) return;
  curCategoryType = category;
  InitList(true);
}

void IslandInfoUI::OnClickMoveToIsland() {
  if (selectWorldConquestIslandType == WorldConquestIslandType::WCIT_None) return;
  // Inside the area the view only moves to the island and the popup closes; from outside, the
  // conquest is entered with the island as its destination.
  if (isInArea) {
    routine::GameRoutine::instance()->WorldConquestViewPortMoveToIsland(
        selectWorldConquestIslandType);
    OnClickBackButton();
    return;
  }
  routine::GameRoutine::instance()->EnterWorldConquest(worldConquestAreaType,
                                                       selectWorldConquestIslandType);
}

void IslandInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::IslandInfo);
}

void IslandInfoUI::OnChangeIslandUpgradeStep(WorldConquestAreaType area) {
  // Islands are redrawn without resetting the scroll, because the change did not come from the
  // player choosing another list.
  if (area == worldConquestAreaType) InitList(false);
}

// ---------------------------------------------------------------------------------------------
// A step slot

void IslandUpgradeStepList::SetInfo(int32_t step, IslandUpgradeStepState state) {
  // The marks get their sprites before their active states are set below. A closed step shows the
  // closed mark in place of its number.
  GiveMarkLook(*completeObj, "wc_step_complete");
  GiveMarkLook(*closeObj, "wc_step_closed");
  stepLabel->SetText(std::to_string(step));
  stepLabel->GetObject().SetActive(state != IslandUpgradeStepState::Close);
  closeObj->SetActive(state == IslandUpgradeStepState::Close);
  isOn = state == IslandUpgradeStepState::Complete;
  completeObj->SetActive(isOn);
  startEffect->SetActive(false);
  resetEffect->SetActive(false);
}

// Plays the start or reset effect over about 1.1 seconds: the effect shows at once, the complete
// mark follows after 0.5 s, and the effect hides 0.6 s later. isOn changes immediately, so
// RunResetCascade sees the new state without waiting for the mark.
void IslandUpgradeStepList::SetEffect(bool on) {
  isOn = on;
  StopAllRoutines();
  StartRoutine([](IslandUpgradeStepList* self, bool value) -> engine::Routine {
    engine::Object* effect = value ? self->startEffect.Get() : self->resetEffect.Get();
    effect->SetActive(true);
    engine::WaitSeconds mark{0.5f};
    co_await mark;
    self->completeObj->SetActive(value);
    engine::WaitSeconds fade{0.6f};
    co_await fade;
    effect->SetActive(false);
  }(this, on));
}

// ---------------------------------------------------------------------------------------------
// The effect animator

engine::Animation& IslandUpgradeAnimator::Animator() {
  engine::Object& o = GetObject();
  // The set-up below runs only when the object has no Animation yet; later calls return the
  // existing one and do not attach the events again.
  if (auto* existing = o.GetComponent<engine::Animation>()) return *existing;
  auto* animation = o.AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  animation->AddClip(std::make_shared<engine::AnimationClip>("Idle", 1.0f, engine::WrapMode::Loop));
  std::set<std::string> variants;
  for (int v = 1; v <= 3; ++v) {
    const std::string name = "Upgrade" + std::to_string(v);
    animation->AddClip(std::make_shared<engine::AnimationClip>(name, kVariantSeconds[v - 1]));
    variants.insert(name);
  }
  // Only the Upgrade variants are watched, so entering or leaving Idle sends nothing. The returned
  // pointer can be dropped because the animation's handlers keep the object alive.
  AnimatorEventCB::AttachTo(*animation, std::move(variants));
  auto* listener = o.GetComponent<AnimatorEventListener>();
  if (!listener) listener = o.AddComponent<AnimatorEventListener>();
  // Events go to the object of the enclosing upgrade screen, where its Awake registers the
  // callbacks under the same names.
  if (auto* screen = o.GetComponentInParent<IslandUpgradeUI>())
    listener->eventSendTarget = &screen->GetObject();
  return *animation;
}

void IslandUpgradeAnimator::SetTrigger(const std::string& name) {
  engine::Animation& animation = Animator();
  // Set on every trigger, before any clip is played, so a change of sendsEnd counts from the next
  // trigger on.
  if (auto* listener = GetObject().GetComponent<AnimatorEventListener>())
    listener->animationEndCB = sendsEnd ? "AnimationEndCB" : "";
  if (name == "EndAni") {
    playing = false;
    animation.Play("Idle");
    return;
  }
  if (name != "StartAni") return;
  playing = true;
  // The clamp keeps the name within the three clips that exist: 0 plays Upgrade1 and 4 plays
  // Upgrade3.
  animation.Play("Upgrade" + std::to_string(std::clamp(AnimationInt, 1, 3)));
}

// ---------------------------------------------------------------------------------------------
// The upgrade screen

void IslandUpgradeUI::Awake() {
  PopupController::Awake();
  RegisterConquestModelKind();
  AddConquestObserver(GetObject());
  MakeSwitchable(*upgradeButton.Get());
  MakeSwitchable(*resetButton.Get());
  BindClick(upgradeButton.Get(), this, &IslandUpgradeUI::OnClickUpgrade);
  BindClick(resetButton.Get(), this, &IslandUpgradeUI::OnClickUpgradeReset);
  BindClick(backButton.Get(), this, &IslandUpgradeUI::OnClickBackButton);
  // The effect animator's events call these by name.
  auto* calls = GetObject().GetComponent<NamedCallbacks>();
  if (!calls) calls = GetObject().AddComponent<NamedCallbacks>();
  auto weak = WeakAs<IslandUpgradeUI>();
  // These names must match the listener's animationStartCB and animationEndCB, or the animation
  // runs without telling the screen.
  calls->Add("AnimationStartCB", [weak] {
    if (auto* self = weak.Get()) self->AnimationStartCB();
  });
  calls->Add("AnimationEndCB", [weak] {
    if (auto* self = weak.Get()) self->AnimationEndCB();
  });
}

void IslandUpgradeUI::SetInfo(WorldConquestAreaType area, WorldConquestIslandType island) {
  worldConquestAreaType = area;
  worldConquestIslandType = island;
  if (HasStarted()) Init();
}

void IslandUpgradeUI::Start() {
  PopupController::Start();
  Init();
}

void IslandUpgradeUI::Init() {
  InitUI();
  InitStepList();
}

// Refreshes the counts and texts but leaves the step slots alone, so the hooks can call it while
// slot effects are playing.
void IslandUpgradeUI::InitUI() {
  maxUpgradeCnt =
      rules::GameUtils::GetMaxIslandUpgradeCnt(worldConquestAreaType, worldConquestIslandType);
  curUpgradeCnt =
      rules::GameUtils::GetCurIslandUpgradeCnt(worldConquestAreaType, worldConquestIslandType);
  SetInfoUI();
}

void IslandUpgradeUI::SetInfoUI() {
  const auto area = worldConquestAreaType;
  const auto island = worldConquestIslandType;
  const int cur = curUpgradeCnt;
  nameLabel->SetText(ui::LocalFormat(kConquestSheet, 144,
                                     rules::GameUtils::GetWorldConquestIslandNameStr(island)));
  stepLabel->SetText(ui::LocalFormat(kConquestSheet, 71, cur));
  // True once no further step exists. With a maximum of 5, step 4 still shows the values of 4 and
  // 5 side by side, while step 5 shows the single maximum group and never asks for step 6.
  const bool atMax = cur + 1 > maxUpgradeCnt;
  notMaxGroup->SetActive(!atMax);
  maxGroup->SetActive(atMax);
  if (atMax) {
    maxProfitLabel->SetText(base::Grouped(rules::GameUtils::GetIslandUpgradeProfit(area, island, cur)));
    maxPointLabel->SetText(
        std::to_string(rules::GameUtils::GetCurIslandUpgradePoint(area, island)));
  } else {
    curProfitLabel->SetText(base::Grouped(rules::GameUtils::GetIslandUpgradeProfit(area, island, cur)));
    curPointLabel->SetText(
        std::to_string(rules::GameUtils::GetIslandUpgradePoint(area, island, cur)));
    nextProfitLabel->SetText(
        base::Grouped(rules::GameUtils::GetIslandUpgradeProfit(area, island, cur + 1)));
    nextPointLabel->SetText(
        std::to_string(rules::GameUtils::GetIslandUpgradePoint(area, island, cur + 1)));
  }
  const int tries = rules::GameUtils::GetIslandMaxUpgradeTryCount(area, island);
  const int left = rules::GameUtils::GetIslandRemainUpgradeTryCount(area, island);
  triesLabel->SetText(ui::LocalFormat(kConquestSheet, 76, left, tries));
  resetCostLabel->SetText(
      std::to_string(rules::GameUtils::GetNeedIslandResetTicketCnt(area, island)));
  // A reset needs at least one used try: 2 left of 5 enables it, 5 of 5 does not. At the maximum
  // step both buttons are off.
  resetButton->SetIsEnabled(!atMax && left < tries);
  upgradeButton->SetIsEnabled(!atMax);
  resetLabelGroup->SetActive(!atMax);
  disableResetLabel->GetObject().SetActive(atMax);
  const auto coin = rules::GameUtils::GetIslandCoinMaterial(island);
  for (engine::Renderer* model : ModelRenderers(*coinModel.Get(), "Coin"))
    WearMaterial(*model, coin);
}

void IslandUpgradeUI::InitStepList() {
  engine::Object& grid = *stepGrid.Get();
  // The old slots go before the list of weak handles is refilled, so stepList index s - 1 always
  // belongs to step s.
  for (engine::Object* child : std::vector<engine::Object*>(grid.Children()))
    GetEngine().Destroy(child);
  stepList.clear();
  for (int s = 1; s <= core::GameConst::WorldConquestIslandMaxUpgradeValue; ++s) {
    auto* slot =
        widgets::CreateView<IslandUpgradeStepList>(GetEngine(), "", &grid, std::to_string(s));
    // With a maximum of 5 and a current step of 2, slots 1 and 2 are Complete, 3 to 5 Incomplete,
    // and any from 6 on Close.
    const auto state = s > maxUpgradeCnt   ? IslandUpgradeStepState::Close
                       : s > curUpgradeCnt ? IslandUpgradeStepState::Incomplete
                                           : IslandUpgradeStepState::Complete;
    slot->SetInfo(s, state);
    stepList.push_back(slot->WeakAs<IslandUpgradeStepList>());
  }
  if (auto* layout = grid.GetComponent<widgets::UIGrid>()) layout->Reposition();
}

void IslandUpgradeUI::OnClickUpgrade() {
  if (!rules::GameUtils::CheckWorldConquestTodaysAreaType(worldConquestAreaType)) {
    rules::ShowToast(ui::LocalText(kConquestSheet, 116));
    return;
  }
  if (rules::GameUtils::GetIslandRemainUpgradeTryCount(worldConquestAreaType,
                                                       worldConquestIslandType) < 1) {
    rules::ShowToast(ui::LocalText(kConquestSheet, 82));
    return;
  }
  // Input is free again while the last result is still on show, so the player can start another
  // upgrade then; the old effect is ended first.
  if (isPlayAnimation) StopAnimation();
  auto weak = WeakAs<IslandUpgradeUI>();
  routine::GameRoutine::instance()->ReqUpgradeIsland(
      worldConquestAreaType, worldConquestIslandType, [weak](std::any, std::any rsp) {
        auto* self = weak.Get();
        // The pointer form of any_cast gives null on another type instead of throwing. With no
        // usable reply, or the screen already gone, no animation starts and input is never
        // blocked.
        const auto* reply = std::any_cast<std::shared_ptr<pc::RspConquestUpgradeIsland_data>>(&rsp);
        if (!self || !reply || !*reply) return;
        self->isUpgradeSuccess = (*reply)->IsSuccess;
        self->PlayAnimation((*reply)->IsSuccess);
      });
}

void IslandUpgradeUI::PlayAnimation(bool isSuccess) {
  BlockInput(true);
  awaitingEnd_ = true;
  isPlayAnimation = true;
  // One generator serves all upgrade screens, so the sequence of variants carries on from one
  // upgrade to the next instead of starting over.
  static base::Random variants(0x15a7d);
  IslandUpgradeAnimator* animator = effectAnimator.Get();
  animator->AnimationInt = variants.Range(1, 4);
  animator->IsSuccess = isSuccess;
  // Without its end notification the step and the input still come back, once.
  endFallback_.Stop();
  endFallback_ = StartRoutine([](IslandUpgradeUI* self) -> engine::Routine {
    // Measured from the longest variant, so the timer stays behind a normal end: a longest variant
    // of 5 seconds would give 8.
    engine::WaitSeconds wait{IslandUpgradeAnimator::kLongestVariantSeconds + 3.0f};
    co_await wait;
    self->AnimationEndCB();
  }(this));
  // Triggered last, because playing the clip can call AnimationStartCB, and the flags and the
  // timer must be in place by then.
  animator->SetTrigger("StartAni");
}

void IslandUpgradeUI::AnimationStartCB() {
  PlaySound("IslandUpgradIng");
  soundRoutine_.Stop();
  // The outcome sound waits 3.5 seconds into the effect and reads isUpgradeSuccess only then; the
  // reply handler has stored it before PlayAnimation.
  soundRoutine_ = StartRoutine([](IslandUpgradeUI* self) -> engine::Routine {
    engine::WaitSeconds wait{3.5f};
    co_await wait;
    PlaySound(self->isUpgradeSuccess ? "IslandUpgradSuccess" : "IslandUpgradFail");
  }(this));
}

void IslandUpgradeUI::AnimationEndCB() {
  // The animator's event and the fallback timer both lead here. The first one clears the flag and
  // the other returns, so the upgrade is applied only once.
  if (!awaitingEnd_) return;
  awaitingEnd_ = false;
  endFallback_.Stop();
  BlockInput(false);
  if (isUpgradeSuccess) {
    routine::GameRoutine::instance()->ProcessUpgradeIsland(worldConquestAreaType,
                                                           worldConquestIslandType);
    PlaySound("IslandUpgradeOn");
  }
  stopRoutine_.Stop();
  // The finished effect stays visible for 3 more seconds with input already released.
  // isPlayAnimation remains true for that time, which is how a new click knows to stop it early.
  stopRoutine_ = StartRoutine([](IslandUpgradeUI* self) -> engine::Routine {
    engine::WaitSeconds wait{3.0f};
    co_await wait;
    self->StopAnimation();
  }(this));
}

void IslandUpgradeUI::StopAnimation() {
  // Cancels the delayed stop, so it cannot cut off an animation started after this one. The
  // pending result and the input block are left to AnimationEndCB and OnDestroy.
  stopRoutine_.Stop();
  effectAnimator->SetTrigger("EndAni");
  isPlayAnimation = false;
}

void IslandUpgradeUI::OnChangeIslandUpgradeTryCnt(WorldConquestAreaType area,
                                                  WorldConquestIslandType island) {
  if (Mine(area, island)) InitUI();
}

void IslandUpgradeUI::OnChangeIslandUpgradeStep(WorldConquestAreaType area,
                                                WorldConquestIslandType island) {
  if (!Mine(area, island)) return;
  const int cur = rules::GameUtils::GetCurIslandUpgradeCnt(area, island);
  // A step above zero lights its slot: step 3 is stepList[2]. Zero means the island was reset, so
  // the lit slots go out one after another.
  if (cur > 0) {
    if (cur <= static_cast<int>(stepList.size()))
      if (auto* slot = stepList[static_cast<size_t>(cur - 1)].Get()) slot->SetEffect(true);
  } else {
    RunResetCascade();
  }
  // The slots are not rebuilt here, as that would destroy them in the middle of their effects.
  InitUI();
}

void IslandUpgradeUI::RunResetCascade() {
  cascade_.Stop();
  BlockInput(true);
  // Remembered apart from awaitingEnd_, so OnDestroy can tell that the cascade still holds the
  // input block.
  blockedByCascade_ = true;
  cascade_ = StartRoutine([](IslandUpgradeUI* self) -> engine::Routine {
    // Runs from the highest step down. The test comes before the decrement, so the unsigned index
    // ends at 0 without wrapping. With 5 slots and 3 lit, 5 and 4 are skipped without a wait, then
    // 3, 2 and 1 go out 0.1 s apart.
    for (size_t i = self->stepList.size(); i-- > 0;) {
      // Fetched anew on each pass, since a slot may have been destroyed during the wait before it.
      IslandUpgradeStepList* slot = self->stepList[i].Get();
      if (!slot || !slot->isOn) continue;
      PlaySound("IslandUpgradeReset");
      slot->SetEffect(false);
      engine::WaitSeconds wait{0.1f};
      co_await wait;
    }
    self->blockedByCascade_ = false;
    BlockInput(false);
  }(this));
}

void IslandUpgradeUI::OnClickUpgradeReset() {
  if (!rules::GameUtils::CheckWorldConquestTodaysAreaType(worldConquestAreaType)) {
    rules::ShowToast(ui::LocalText(kConquestSheet, 116));
    return;
  }
  if (isPlayAnimation) StopAnimation();
  const int cost =
      rules::GameUtils::GetNeedIslandResetTicketCnt(worldConquestAreaType, worldConquestIslandType);
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  // Holding 2 tickets against a cost of 3 offers the ticket shop; holding 3 goes on to the
  // confirmation below.
  if (rules::GameUtils::GetIslandResetTicketTotalCnt() < cost) {
    ok->SetPopupTitle(ui::LocalText(kConquestSheet, 145), ui::LocalText(kConquestSheet, 80),
                      ui::LocalText(kConquestSheet, 107), [] { OpenIslandResetTicketShop(); });
    return;
  }
  // The confirmation carries copies, so it asks for the island it was opened for even if this
  // screen has closed or changed its subject since.
  const auto area = worldConquestAreaType;
  const auto island = worldConquestIslandType;
  ok->SetPopupTitle(ui::LocalText(kConquestSheet, 145), ui::LocalFormat(kConquestSheet, 79, cost),
                    ui::LocalText("String_UI_OK", 50003), [area, island] {
                      routine::GameRoutine::instance()->ReqResetUpgradeByUseTicket(area, island);
                    });
}

void IslandUpgradeUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::IslandUpgrade);
}

void IslandUpgradeUI::OnDestroy() {
  // A result still waiting for its end is applied once as the screen goes; input comes back.
  if (awaitingEnd_) {
    // Cleared before the result is applied, so an end event arriving later finds nothing left to
    // do.
    awaitingEnd_ = false;
    BlockInput(false);
    // The routine may already be gone when everything is shut down; the upgrade is then left
    // unapplied.
    if (isUpgradeSuccess && routine::GameRoutine::HasInstance())
      routine::GameRoutine::instance()->ProcessUpgradeIsland(worldConquestAreaType,
                                                             worldConquestIslandType);
  }
  if (blockedByCascade_) BlockInput(false);
  PopupController::OnDestroy();
}

}  // namespace conquest
