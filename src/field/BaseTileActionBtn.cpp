/*
 * Shows a ring of action buttons around a tile, using child objects that are found by name and
 * created on first use. InitInfo decides how many arc slots are visible and starts their spin;
 * SetActionButtons, or the three list setters, then fill in icons, labels and clicks. One entry
 * may be special: it leaves the list for a place above the centre, and the rest move up into the
 * arc slots. Update advances the spin and closes the ring once its tile is scrolled away. Closing
 * only deactivates objects, so they are reused at the next opening.
 */
#include "field/BaseTileActionBtn.h"

#include <algorithm>

#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "field/DraggableObject.h"
#include "field/FieldMoves.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/Tile.h"
#include "field/TileActionButtons.h"
#include "text/QorLocal.h"
#include "ui/TutorialTargetMark.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/Widget.h"

namespace field {

namespace {

std::string ButtonName(const nDataTables::cFieldActionButton_Display& d) {
  return text::QorLocal::Get("String_Name_FieldActionButton", d.NameString);
}

bool TutorialPlaying() {
  auto* t = core::services::Get<core::services::Tutorial>();
  return t && t->IsPlayingTuto();
}

// The tutorial's cursor finds the gather button by this name.
constexpr const char* kGatherCursor = "TSAT_Cursor_ActionButton_Gather";

}  // namespace

// A new slot starts inactive and InitAnimation switches on the ones it counts, so filling a slot
// beyond that count does not make it visible.
engine::Object& BaseTileActionBtn::Slot(int i) {
  const std::string name = "Btn" + std::to_string(i);
  engine::Object* o = GetObject().Find(name);
  if (!o) {
    o = GetObject().CreateChild(name);
    // Label and icon are the slot's first two children, out on the arc's radius: the slot
    // turns them into place about the ring's centre while they turn back to stay upright.
    FieldPart<widgets::UILabel>(*o, "Label")->GetObject().SetLocalPosition({kSlotRadius, 0, 0});
    FieldPart<widgets::UISprite>(*o, "Icon")->GetObject().SetLocalPosition({kSlotRadius, 0, 0});
    o->AddComponent<widgets::UIButton>();
    o->SetActive(false);
  }
  return *o;
}

// This slot is never added to the spin, so its label and icon need no radius offset or
// counter-rotation.
engine::Object& BaseTileActionBtn::SpecialSlot() {
  engine::Object* o = GetObject().Find("SpecialBtn");
  if (!o) {
    o = GetObject().CreateChild("SpecialBtn");
    // Above the centre, clear of the arc, which opens downwards.
    o->SetLocalPosition({0, kSlotRadius, 0});
    FieldPart<widgets::UILabel>(*o, "Label");
    FieldPart<widgets::UISprite>(*o, "Icon");
    o->AddComponent<widgets::UIButton>();
    o->SetActive(false);
  }
  return *o;
}

// The record and tile are stored before InitAnimation, so they are already current when it calls
// GetBtnCount. The tile is held weakly because it may go away while the ring exists.
void BaseTileActionBtn::InitInfo(const rules::FieldData& data, Tile* t) {
  fieldData = data;
  tile = t ? t->WeakAs<Tile>() : engine::WeakHandle<Tile>();
  InitAnimation();
}

void BaseTileActionBtn::InitAnimation() {
  // This also hides the special slot, so the special button has to be set after InitAnimation, not
  // before.
  Clear();
  const int n = std::clamp(GetBtnCount(), 0, kSlotCount);
  spins_.clear();
  for (int i = 0; i < n; ++i) {
    engine::Object& slot = Slot(i);
    slot.SetActive(true);
    const auto to = static_cast<float>(ActionButtonAngle(n, i));
    spins_.push_back({slot.Weak(), to});
    const auto& kids = slot.Children();
    // The label and icon turn to the opposite angle: a slot ending at 30 degrees has children at
    // -30, which add up to upright.
    for (size_t k = 0; k < kids.size() && k < 2; ++k) spins_.push_back({kids[k]->Weak(), -to});
  }
  spinStart_ = GetEngine().UnscaledTime();
  // Applies the starting angles at once, so the slots do not show their old ones until the next
  // Update.
  StepSpin();
}

// Moves each part linearly from kSpinFrom to its target: with spinSeconds at 0.5, a quarter second
// gives f = 0.5, half the way. Unscaled time keeps the spin going when game time is slowed or
// stopped. A duration of zero or less jumps to the end.
void BaseTileActionBtn::StepSpin() {
  if (spins_.empty()) return;
  const float f =
      spinSeconds <= 0
          ? 1.0f
          : std::clamp(static_cast<float>((GetEngine().UnscaledTime() - spinStart_) / spinSeconds),
                       0.0f, 1.0f);
  for (const auto& s : spins_)
    if (engine::Object* o = s.obj.Get())
      o->SetLocalEulerAngles({0, 0, kSpinFrom + (s.to - kSpinFrom) * f});
  // The final angles were just applied, so an empty list makes later calls return at once.
  if (f >= 1) spins_.clear();
}

// A null pointer means "leave that part as it is", which lets the list setters each fill one
// aspect without wiping the others.
void BaseTileActionBtn::FillSlot(engine::Object& slot, const std::string* icon,
                                 const std::string* label, const std::function<void()>* click) {
  if (icon) {
    auto* sprite = FieldPart<widgets::UISprite>(slot, "Icon");
    sprite->SetSpriteName(*icon);
    // The tutorial marker is meant for arc slots only; the special slot is recognised by its
    // address.
    if (&slot != GetObject().Find("SpecialBtn")) SetTuto(sprite->GetObject(), *icon);
  }
  if (label) FieldPart<widgets::UILabel>(slot, "Label")->SetText(*label);
  if (click) {
    auto* button = slot.GetComponent<widgets::UIButton>();
    if (!button) button = slot.AddComponent<widgets::UIButton>();
    widgets::EventDelegate::Set(button->onClick, *click);
  }
}

// Removes the special group from the caller's vector and returns the index it had before, or a
// negative value if there is none. With four groups and special index 1, groups 0, 2 and 3 land in
// Btn0 to Btn2 and the result is 1.
int BaseTileActionBtn::SetActionButtons(std::vector<TileActionBtnDataGroup>& groups) {
  std::vector<const nDataTables::cFieldActionButton_Display*> displays;
  // Null displays are kept in the list so that its indices match those of groups.
  for (const auto& g : groups) displays.push_back(g.display);
  const int special = SpecialButtonIndex(displays);
  engine::Object& sp = SpecialSlot();
  sp.SetActive(special >= 0);
  if (special >= 0) {
    // A copy, because erase shifts the later groups down and a reference would then show the wrong
    // one.
    const TileActionBtnDataGroup g = groups[special];
    groups.erase(groups.begin() + special);
    const std::string label = ButtonName(*g.display);
    FillSlot(sp, &g.display->IconIMG, &label, &g.CB);
  }
  for (int i = 0; i < static_cast<int>(groups.size()) && i < kSlotCount; ++i) {
    const auto& g = groups[i];
    // Skips the slot without closing the gap; later groups keep their own slot numbers.
    if (!g.display) continue;
    const std::string label = ButtonName(*g.display);
    FillSlot(Slot(i), &g.display->IconIMG, &label, &g.CB);
  }
  return special;
}

// SpecialIndex counts in the full list, before removal; an index outside it means no special
// entry. The list is taken by value, so the caller's copy keeps its entry.
void BaseTileActionBtn::SetActionButtonIcons(std::vector<std::string> list, int SpecialIndex) {
  if (SpecialIndex >= 0 && SpecialIndex < static_cast<int>(list.size())) {
    const std::string taken = list[SpecialIndex];
    list.erase(list.begin() + SpecialIndex);
    engine::Object& sp = SpecialSlot();
    sp.SetActive(true);
    FillSlot(sp, &taken, nullptr, nullptr);
  }
  for (int i = 0; i < static_cast<int>(list.size()) && i < kSlotCount; ++i)
    FillSlot(Slot(i), &list[i], nullptr, nullptr);
}

// Unlike the icon setter, this does not activate the special slot, so labels alone will not make
// it appear.
void BaseTileActionBtn::SetActionButtonLBs(std::vector<std::string> list, int SpecialIndex) {
  if (SpecialIndex >= 0 && SpecialIndex < static_cast<int>(list.size())) {
    const std::string taken = list[SpecialIndex];
    list.erase(list.begin() + SpecialIndex);
    FillSlot(SpecialSlot(), nullptr, &taken, nullptr);
  }
  for (int i = 0; i < static_cast<int>(list.size()) && i < kSlotCount; ++i)
    FillSlot(Slot(i), nullptr, &list[i], nullptr);
}

void BaseTileActionBtn::SetActionButtonEvent(std::vector<std::function<void()>> list,
                                             int SpecialIndex) {
  if (SpecialIndex >= 0 && SpecialIndex < static_cast<int>(list.size())) {
    // Copied out before the erase, which would destroy or overwrite the function in the list.
    const auto taken = list[SpecialIndex];
    list.erase(list.begin() + SpecialIndex);
    FillSlot(SpecialSlot(), nullptr, nullptr, &taken);
  }
  for (int i = 0; i < static_cast<int>(list.size()) && i < kSlotCount; ++i)
    FillSlot(Slot(i), nullptr, nullptr, &list[i]);
}

// Runs on each arc icon fill but acts only while a tutorial plays. The first table row with this
// icon decides, and any action other than gathering ends the search.
void BaseTileActionBtn::SetTuto(engine::Object& Parent, const std::string& IconSpriteName) {
  if (!TutorialPlaying()) return;
  const auto table = datatables::ActionButtonTable();
  for (const auto& d : table->FieldActionButton_Display) {
    if (d.IconIMG != IconSpriteName) continue;
    if (d.FieldActionButtonType != nDataTables::FieldActionButtonType::FABT_Gather) return;
    // Filling the same slot again must not add a second marker.
    if (Parent.Find(kGatherCursor)) return;
    engine::Object* marker = GetObject().CreateChild(kGatherCursor);
    rules::GameUtils::AddChild(Parent, *marker);
    // The tutorial looks its cursor's targets up by their action, not by the object's name.
    ui::AddTutorialTarget(*marker,
                          nDataTables::TutorialSpecialAtionType::TSAT_Cursor_ActionButton_Gather);
    return;
  }
}

// Without a field view, a draggable map or a parent there is nothing to measure against, so the
// ring counts as visible and stays open.
bool BaseTileActionBtn::CheckVisuableInScreen() {
  FieldObject* view = FieldObject::Current();
  DraggableObject* drag = view ? view->GetDraggableObject() : nullptr;
  engine::Object* parent = GetObject().Parent();
  if (!drag || !parent) return true;
  // The map is still gliding to bring the ring in: it has not been scrolled off.
  if (auto* glide = drag->GetObject().GetComponent<widgets::SpringPosition>();
      glide && glide->Enabled())
    return true;
  // The map lies in x and z; the ring stands on its tile in x and y.
  widgets::Bounds b = widgets::CalculateRelativeWidgetBounds(GetObject(), GetObject());
  const engine::Vec3 at = parent->LocalPosition();
  const engine::Vec3 local = GetObject().LocalPosition();
  const engine::Vec3 lo = b.Min(), hi = b.Max();
  const engine::Camera* cam = view->actionButtonCamera.Get();
  // The ring's y offsets are therefore added to the tile's z: z 10, local y 2 and a lower bound of
  // -1 give 11.
  const engine::Vec2 smin =
      drag->GetFieldScreenPos({at.x + local.x + lo.x, 0, at.z + local.y + lo.y}, cam);
  const engine::Vec2 smax =
      drag->GetFieldScreenPos({at.x + local.x + hi.x, 0, at.z + local.y + hi.y}, cam);
  const auto& screen = GetEngine().GetScreen();
  const auto w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
  // Sideways the ring may go 80 past an edge: at width 1000 it closes once smin.x exceeds 1080.
  // Vertically it closes early: at height 600, when smin.y exceeds 510 or smax.y drops below 140.
  return !(smin.x - 80 > w || smax.x + 80 < 0 || smin.y + 90 > h || smax.y - 140 < 0);
}

void BaseTileActionBtn::UpdateVisuableInScreen() {
  if (!GetObject().ActiveSelf() || CheckVisuableInScreen()) return;
  engine::log::Info(GetObject().Name() + ": closed, scrolled off the screen");
  OnClickBackButton();
}

void BaseTileActionBtn::OnClickBackButton() { GetObject().SetActive(false); }

// Uses Find rather than Slot, so clearing does not create slots that were never needed. Dropping
// the spins stops an unfinished turn from moving hidden buttons.
void BaseTileActionBtn::Clear() {
  for (int i = 0; i < kSlotCount; ++i)
    if (engine::Object* o = GetObject().Find("Btn" + std::to_string(i))) o->SetActive(false);
  if (engine::Object* o = GetObject().Find("SpecialBtn")) o->SetActive(false);
  spins_.clear();
}

void BaseTileActionBtn::Update() {
  // Goes first so the visibility check measures the ring at this frame's angles.
  StepSpin();
  UpdateVisuableInScreen();
}

}  // namespace field
