/*
 * Fills two popups with one icon per received item and moves each icon in two stages: into its
 * grid cell, then on to a target. SetData makes the icons and calls Execute, which needs the
 * tweens that the icons' Awake has picked or made. The first popup works out the cells itself,
 * starts the flight when the grid tween finishes and closes on a timer. The second takes its cells
 * from a UIGrid, starts both stages together with the flight held back by its delay, and closes
 * when the last icon's flight finishes.
 */
#include "ui/GatheringItemIconEffect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "ui/Sound.h"

namespace ui {

namespace {
// The tween is added switched off, so that it waits for Execute to set its ends and play it.
template <class T>
T* DisabledTween(engine::Object& o, float duration) {
  auto* t = o.AddComponent<T>();
  t->duration = duration;
  t->SetEnabled(false);
  return t;
}
}  // namespace

void GatheringItemIcon::Awake() {
  View::Awake();
  // A template names its tweens in order; an icon without them gets short defaults.
  auto positions = GetObject().GetComponents<widgets::TweenPosition>();
  auto scales = GetObject().GetComponents<widgets::TweenScale>();
  // The first tween of a kind serves the grid entry, the second the flight. Both lists are read
  // before a default is added, so a default is not mistaken for the template's second tween.
  MoveToGridTwPos = positions.size() > 0 ? positions[0]
                                         : DisabledTween<widgets::TweenPosition>(GetObject(), 0.3f);
  MoveToTargetTwPos = positions.size() > 1
                          ? positions[1]
                          : DisabledTween<widgets::TweenPosition>(GetObject(), 0.5f);
  MoveToGridTwScale =
      scales.size() > 0 ? scales[0] : DisabledTween<widgets::TweenScale>(GetObject(), 0.3f);
  MoveToTargetTwScale =
      scales.size() > 1 ? scales[1] : DisabledTween<widgets::TweenScale>(GetObject(), 0.5f);
}

void GatheringItemIcon2::Awake() {
  // The base has to run first: it sets MoveToGridTwScale for the short case below, and the
  // defaults it adds are counted by GetComponents. A template without scale tweens thus arrives
  // here with two.
  GatheringItemIcon::Awake();
  // A template with three or more scale tweens gives the grid entry all but the last, which
  // is the flight's; with fewer, the grid entry has the one.
  auto scales = GetObject().GetComponents<widgets::TweenScale>();
  if (scales.size() >= 3) {
    MoveToGridTwScaleList.assign(scales.begin(), scales.end() - 1);
    // This replaces the base's choice of scales[1], which here belongs to the grid entry. With
    // four tweens the list holds the first three and the flight gets the fourth.
    MoveToTargetTwScale = scales.back();
  } else {
    MoveToGridTwScaleList = {MoveToGridTwScale};
  }
}

void GatheringItemIcon::SetData(const GatheredItem& item) {
  // Without an installed itemCell the icon stays bare but still takes part in the animation.
  if (itemCell) itemCell(GetObject(), item);
}

void GatheringItemIconEffectUI::SetData(const std::vector<GatheredItem>& items,
                                        engine::Object* target) {
  Sound::instance()->PlaySE("get_reward");
  // Nine items make three rows of three; ten make rows of four, four and two.
  maxPerLine = items.size() < 10 ? 3 : 4;
  aniTargetPos = target ? target->Position() : engine::Vec3{0, 0, 0};
  for (const auto& item : items) {
    auto* icon =
        widgets::CreateView<GatheringItemIcon>(GetEngine(), "", Target.Get(), "GatheringItemIcon");
    GatheringItemList.push_back(icon);
    icon->SetData(item);
  }
  Execute();
}

// Works in two passes, because the centre is known only after each child has its cell. Children
// without an icon take a cell too, which keeps cells[i] in step with kids[i].
void GatheringItemIconEffectUI::Execute() {
  const auto& kids = Target->Children();
  int c = 0, r = 0, maxC = 0, maxR = 0;
  std::vector<engine::Vec3> cells;
  for (engine::Object* child : kids) {
    cells.push_back({static_cast<float>(c) * cellWidth, -static_cast<float>(r) * cellHeight,
                     child->LocalPosition().z});
    maxC = std::max(maxC, c);
    maxR = std::max(maxR, r);
    // A maxPerLine of 0 or less never breaks the line, so the icons form one row.
    if (++c >= maxPerLine && maxPerLine > 0) {
      c = 0;
      ++r;
    }
  }
  // Half the extent of the cells. Five icons at three per line give maxC 2 and maxR 1, so the
  // centre is (130, -65): the first icon lands at (-130, 65) and the fifth at (0, -65). Its z of 0
  // leaves the icons' depth alone.
  engine::Vec3 centre{static_cast<float>(maxC) * cellWidth * 0.5f,
                      -(static_cast<float>(maxR) * cellHeight) * 0.5f, 0};
  closingTime = 0;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    auto* icon = kids[i]->GetComponent<GatheringItemIcon>();
    if (!icon) continue;
    float delay = MoveToGridDelay * static_cast<float>(i + 1);
    widgets::TweenPosition* toGrid = icon->MoveToGridTwPos;
    toGrid->from = kids[i]->LocalPosition();
    toGrid->to = cells[i] - centre;
    toGrid->delay = delay;
    // The tween is held back by its delay, so the starting scale is set by hand; otherwise the
    // icon would wait at its template's scale.
    kids[i]->SetLocalScale(icon->MoveToGridTwScale->from);
    icon->MoveToGridTwScale->delay = delay;
    toGrid->ResetToBeginning();
    toGrid->PlayForward();
    icon->MoveToGridTwScale->ResetToBeginning();
    icon->MoveToGridTwScale->PlayForward();
    engine::Vec3 aim = aniTargetPos;
    widgets::EventDelegate::Set(toGrid->onFinished, [icon, aim] {
      // The fly to the target, at the icon's own depth.
      widgets::TweenPosition* fly = icon->MoveToTargetTwPos;
      // Both ends of the flight are world positions, while the grid entry runs in local ones.
      fly->worldSpace = true;
      fly->from = icon->GetObject().Position();
      fly->to = {aim.x, aim.y, fly->from.z};
      fly->ResetToBeginning();
      fly->PlayForward();
      icon->MoveToTargetTwScale->ResetToBeginning();
      icon->MoveToTargetTwScale->PlayForward();
    });
    // Each pass overwrites the value, so the last icon, which has the longest delay, decides.
    // Three icons with a 0.3 s entry and a 0.5 s flight without delay give 0.15 + 0.3 + 0.5 = 0.95
    // s. Without icons it stays 0 and the routine waits for no frame.
    closingTime = toGrid->delay + toGrid->duration + icon->MoveToTargetTwScale->delay +
                  icon->MoveToTargetTwScale->duration;
  }
  StartRoutine(CloseAfter(this, closingTime));
}

engine::Routine GatheringItemIconEffectUI::CloseAfter(GatheringItemIconEffectUI* self,
                                                      float seconds) {
  float sum = 0;
  while (sum < seconds) {
    co_await engine::NextFrame{};
    sum += self->GetEngine().DeltaTime();
  }
  self->Destory();
}

void GatheringItemIconEffectUI::Destory() {
  if (UIManager::HasInstance()) UIManager::instance()->ClosePopup(PopupType::GatheringItemIconEff);
}

void GatheringItemIconEffectUI2::SetData(const std::vector<GatheredItem>& items,
                                         engine::Object* target) {
  Sound::instance()->PlaySE("get_reward");
  target_ = target ? target->Weak() : AniTarget->Weak();
  for (const auto& item : items) {
    auto* icon = widgets::CreateView<GatheringItemIcon2>(GetEngine(), "", &grid->GetObject(),
                                                         "GatheringItemIcon");
    GatheringItemList.push_back(icon);
    icon->SetData(item);
  }
  // Has to come before Execute, which reads the icons' laid-out positions as the ends of their
  // grid entry.
  grid->Reposition();
  Execute();
}

void GatheringItemIconEffectUI2::Execute() {
  engine::Object* target = target_.Get();
  engine::Vec3 aim = target ? target->LocalPosition() : engine::Vec3{0, 0, 0};
  for (std::size_t i = 0; i < GatheringItemList.size(); ++i) {
    GatheringItemIcon2* icon = GatheringItemList[i];
    engine::Vec3 p = icon->GetObject().LocalPosition();
    float extra = static_cast<float>(i) * MoveToGridDelay;
    icon->MoveToGridTwPos->from = {0, 0, 0};
    icon->MoveToGridTwPos->to = p;
    icon->MoveToGridTwPos->delay += extra;
    for (std::size_t k = 0; k < std::min<std::size_t>(2, icon->MoveToGridTwScaleList.size()); ++k)
      icon->MoveToGridTwScaleList[k]->delay += extra;
    // The flight waits for the later delay plus the longer duration, then 0.3 s more. For the
    // third icon, with 0.3 s tweens and no template delays, that is 0.1 + 0.3 + 0.3 = 0.7 s.
    float b = std::max(icon->MoveToGridTwPos->delay, icon->MoveToGridTwScale->delay);
    float m = std::max(icon->MoveToGridTwPos->duration, icon->MoveToGridTwScale->duration);
    icon->MoveToTargetTwPos->from = p;
    icon->MoveToTargetTwPos->to = aim;
    icon->MoveToTargetTwPos->delay += b + m + 0.3f;
    icon->MoveToTargetTwScale->delay += b + m + 0.3f;
    std::vector<widgets::UITweener*> tweens = {icon->MoveToGridTwPos, icon->MoveToTargetTwPos,
                                               icon->MoveToTargetTwScale};
    for (std::size_t k = 0; k < std::min<std::size_t>(2, icon->MoveToGridTwScaleList.size()); ++k)
      tweens.push_back(icon->MoveToGridTwScaleList[k]);
    for (widgets::UITweener* t : tweens) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  // With no icon there is no flight whose end could close the popup, and back() needs an element.
  if (GatheringItemList.empty()) {
    Destory();
    return;
  }
  auto weak = WeakAs<GatheringItemIconEffectUI2>();
  // The last icon has the largest stagger. The handle is weak because the popup may be gone before
  // the flight ends.
  widgets::EventDelegate::Set(GatheringItemList.back()->MoveToTargetTwPos->onFinished, [weak] {
    if (auto* s = weak.Get()) s->Destory();
  });
}

void GatheringItemIconEffectUI2::Destory() {
  if (UIManager::HasInstance()) UIManager::instance()->ClosePopup(PopupType::GatheringItemIconEff2);
}

}  // namespace ui
