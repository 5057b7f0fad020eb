/*
 * Turns plain values into what a texture, sprite or list widget shows. Each Begin configures a
 * tween component whose samples reach the widget through OnUpdate; a duration of zero or less
 * applies the end value at once and leaves the tween disabled. The fixed blend and the fill amount
 * are instead polled from Update, while the list sets its anchors when enabled, at start or on
 * request. Widgets are looked up at the moment of use.
 */
#include "ui/ValueTweens.h"

#include "core/Debug.h"
#include "engine/Engine.h"
#include "widgets/Widget.h"

namespace ui {

// The texture's grey is on or off, so a tween from 1 to 0 flips it at the halfway point: 0.6 still
// shows grey, 0.5 shows colour. The exact blend stays in value_, where Begin picks it up as the
// next start.
void TweenGrayScale::SetValue(float v) {
  value_ = v;
  if (auto* t = GetObject().GetComponent<widgets::UITexture>()) t->grey = v > 0.5f;
}

std::string TweenGrayScale::DumpText() const { return "blend=" + widgets::DumpFixed2(value_); }

std::string FillAmountController::DumpText() const {
  return "fill=" + widgets::DumpFixed2(fillAmount);
}

TweenGrayScale* TweenGrayScale::Begin(engine::Object& obj, float duration, float value) {
  auto* existing = obj.GetComponent<TweenGrayScale>();
  float current = existing ? existing->Value() : 1.f;
  auto* t = UITweener::Begin<TweenGrayScale>(obj, duration);
  t->from = current;
  t->to = value;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void GrayScaleValue::Apply() {
  // The blend shows as the texture's grey look, as TweenGrayScale's does. A texture with no
  // picture to draw yet has nothing to take the value: try again next frame rather than leave
  // with the value never applied.
  auto* t = GetObject().GetComponent<widgets::UITexture>();
  if (!t || t->mainTexture.empty() || !GetObject().ActiveInHierarchy()) return;
  t->grey = GrayScaleBlend > 0.5f;
  if (RemoveAtPlay) GetEngine().Destroy(this);
}

TweenUISprite* TweenUISprite::Begin(engine::Object& obj, float duration, const std::string& to) {
  return Begin(obj, duration, {}, to);
}

TweenUISprite* TweenUISprite::Begin(engine::Object& obj, float duration, const std::string& from,
                                    const std::string& to) {
  auto* t = UITweener::Begin<TweenUISprite>(obj, duration);
  t->from = from;
  t->to = to;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void TweenUISprite::OnUpdate(float f, bool) {
  if (from.empty() || to.empty()) return;
  if (auto* s = GetObject().GetComponent<widgets::UISprite>()) s->SetSpriteName(f < 1 ? from : to);
}

void FillAmountController::Update() {
  // last_ starts at -1, so the first Update passes on even the default fill of 1. After that the
  // sprite is touched only when a clip or caller changes the value.
  if (fillAmount == last_) return;
  if (auto* s = GetObject().GetComponent<widgets::UISprite>()) s->SetFillAmount(fillAmount);
  last_ = fillAmount;
}

namespace {
// The last active object of that name under every root, depth first.
engine::Object* LastNamed(engine::Engine& e, const std::string& name) {
  engine::Object* found = nullptr;
  // Roots and children are pushed in reverse so that they pop in their natural order. Each match
  // overwrites the one before, which leaves the last in that order; an inactive object drops its
  // whole subtree from the search.
  std::vector<engine::Object*> stack(e.Roots().rbegin(), e.Roots().rend());
  while (!stack.empty()) {
    engine::Object* o = stack.back();
    stack.pop_back();
    if (!o->ActiveInHierarchy()) continue;
    if (o->Name() == name) found = o;
    const auto& kids = o->Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  return found;
}
}  // namespace

void StretchedList::Reposition() {
  engine::Object* left = nullptr;
  engine::Object* right = nullptr;
  if (leftAnchorTargetObjName.empty() && rightAnchorTargetObjName.empty()) {
    auto* panel = GetObject().Parent()
                      ? GetObject().Parent()->GetComponentInParent<widgets::UIPanel>(true)
                      : nullptr;
    if (!panel) {
      core::Debug::Log("리스트 위에 panel 이 없습니다.");
      return;
    }
    left = right = &panel->GetObject();
  } else {
    left = LastNamed(GetEngine(), leftAnchorTargetObjName);
    right = LastNamed(GetEngine(), rightAnchorTargetObjName);
  }
  if (!left || !right) {
    core::Debug::Log("같은 이름을 가진 left, right Anchor 타겟이 없습니다.");
    return;
  }
  auto* w = GetObject().GetComponent<widgets::UIWidget>();
  if (!w) {
    core::Debug::Log("Stretch List 에 위젯이 없습니다.");
    return;
  }
  w->updateAnchors = widgets::AnchorUpdate::OnStart;
  // Relative positions 0 and 1 are the target's left and right edges, so one panel can serve as
  // both targets. The casts drop fractions: intervals of 10.9 inset each side by 10.
  w->leftAnchor.Set(left, 0, static_cast<int>(intervalFromSide1));
  w->rightAnchor.Set(right, 1, -static_cast<int>(intervalFromSide2));
  if (!resetChildWidget) {
    w->ResetAndUpdateAnchors();
    return;
  }
  for (auto* c : GetObject().GetComponentsInChildren<widgets::UIWidget>(true))
    if (c->Enabled() && c->IsAnchored()) c->ResetAndUpdateAnchors();
}

void StretchedList::OnEnable() {
  if (anchorUpdate == AnchorUpdate::OnEnable) Reposition();
  // Waiting a frame lets targets activated later in the enabling frame be found, since LastNamed
  // passes over inactive objects.
  if (anchorUpdate == AnchorUpdate::NextFrameOfEnable) StartRoutine(NextFrame(this));
}

engine::Routine StretchedList::NextFrame(StretchedList* self) {
  co_await engine::NextFrame{};
  self->Reposition();
}

void StandAtEnd(widgets::UITweener& tween) {
  // The direction is turned backwards before the reset, so that the beginning it returns to is the
  // tween's end value. Disabling comes last, so the tween stands still until it is played.
  tween.Play(false);
  tween.ResetToBeginning();
  tween.Sample(1, false);
  tween.SetEnabled(false);
}

widgets::TweenScale* AddFoldTween(engine::Object& section) {
  auto* fold = section.AddComponent<widgets::TweenScale>();
  fold->from = {1, 0, 1};
  fold->to = {1, 1, 1};
  fold->duration = 0.2f;
  StandAtEnd(*fold);
  return fold;
}

}  // namespace ui
