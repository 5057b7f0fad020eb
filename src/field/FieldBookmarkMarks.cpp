/*
 * Draws the alliance's bookmark list twice, as panel rows and as map icons, both read from the
 * list response kept in MyAllianceInfo. Start attaches the observer and wires the fold tween and
 * the arrow before the first Init. Each later add or remove event runs Init again, which clears
 * and rebuilds rows and icons instead of patching them. Row and icon names therefore follow the
 * current list positions and must not be kept as lasting ids of a mark.
 */
#include "field/FieldBookmarkMarks.h"

#include <string>

#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "engine/Engine.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/FieldCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "ui/ValueTweens.h"

namespace field {

namespace pc = packet_client2continent;

namespace {

// Null means that the alliance, the response or its list is absent; an empty list gives a valid
// pointer. The pointer leads into the stored response, so use it at once and don't keep it.
const std::vector<pc::AllianceBookmark>* Marks() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->rspGetAllianceBookmarkList ||
      !alliance->rspGetAllianceBookmarkList->BookmarkList)
    return nullptr;
  return &*alliance->rspGetAllianceBookmarkList->BookmarkList;
}

// Loops over its own copy of the child list, so a Destroy that changes the parent's children can't
// upset the iteration.
void DestroyChildren(engine::Object& parent) {
  const std::vector<engine::Object*> children = parent.Children();
  for (engine::Object* c : children) parent.GetEngine().Destroy(c);
}

}  // namespace

void AllianceBookmarkModifyInContinentMap::Start() {
  View::Start();
  // A second observer on the object would run Init twice for each change.
  if (!GetObject().GetComponent<AllianceBookmarkMarksObserver>())
    GetObject().AddComponent<AllianceBookmarkMarksObserver>();
  // Without a template the rows fold in a fifth of a second, built open.
  if (foldTween.Synthesized()) {
    // Only y differs between the two ends, so the rows fold vertically and keep their width.
    foldTween->from = {1, 0, 1};
    foldTween->to = {1, 1, 1};
    foldTween->duration = 0.2f;
    ui::StandAtEnd(*foldTween);
  }
  // The delegates hold a weak handle, so a tween or click that fires after this view is gone does
  // nothing.
  auto weak = WeakAs<AllianceBookmarkModifyInContinentMap>();
  widgets::EventDelegate::Set(foldTween->onFinished, [weak] {
    if (auto* self = weak.Get()) self->OnFinishTween(self->foldTween->Factor());
  });
  widgets::EventDelegate::Set(arrowButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickArrow();
  });
  Init();
}

// Example: a still, open panel has factor 1, so Play gets false and folds it. Clicked again while
// folding, Direction() is below 0, Play gets true and the panel opens again.
void AllianceBookmarkModifyInContinentMap::OnClickArrow() {
  widgets::TweenScale& fold = *foldTween;
  // A fold under way turns back; a still panel goes the other way.
  fold.Play(fold.IsPlaying() ? fold.Direction() < 0 : fold.Factor() < 1.0f);
}

void AllianceBookmarkModifyInContinentMap::Init() {
  // This return comes before any clearing, so rows and icons drawn by an earlier call stay as they
  // are.
  if (core::GameData::FieldInfo()->checkObserveContinent) return;
  continentMinimapInfo = core::GameData::ContinentMapInfo;
  // Hidden first, and shown again in SetAllianceMarkModify only for an alliance member; a lord who
  // has left the alliance ends with no panel.
  allianceBookmarkModify->SetActive(false);
  SetAllianceMarkModify();
  SetAllianceBookmarkIcon();
}

void AllianceBookmarkModifyInContinentMap::SetAllianceMarkModify() {
  // Clearing comes before the membership check, so a lord without an alliance keeps no old rows.
  DestroyChildren(table->GetObject());
  if (!rules::GameUtils::CheckJoinAlliance()) return;
  allianceBookmarkModify->SetActive(true);
  const int count = core::GameData::MyAllianceInfo
                        ? core::GameData::MyAllianceInfo->GetAllianceBookmarkCount()
                        : 0;
  titleLabel->SetText(
      rules::LocalText("String_UI_Alliance", 10121, count, core::GameConst::MaxAllianceMarkCount));
  // With no list yet the title still shows its count and limit, above an empty table.
  if (const auto* marks = Marks()) {
    for (std::size_t i = 0; i < marks->size(); ++i) {
      engine::Object* row = GetEngine().CreateObject(std::to_string(i), &table->GetObject());
      if (fillMarkRow) fillMarkRow(*row, (*marks)[i]);
    }
  }
  table->Reposition();
}

void AllianceBookmarkModifyInContinentMap::SetAllianceBookmarkIcon() {
  // As with the rows, old icons go before the checks that may return early.
  DestroyChildren(*group_AllianceBookmark);
  if (!rules::GameUtils::CheckJoinAlliance()) return;
  const auto* marks = Marks();
  if (!marks) return;
  for (std::size_t i = 0; i < marks->size(); ++i) {
    const pc::AllianceBookmark& mark = (*marks)[i];
    engine::Object* icon = GetEngine().CreateObject("AllianceBookmark" + std::to_string(i),
                                                    group_AllianceBookmark.Get());
    if (mark.Pos) icon->SetLocalPosition(CoordinateToPosition(*mark.Pos));
    if (setMarkIcon) setMarkIcon(*icon, mark);
  }
}

// Scales a cell to the collider's size: with a width of 800, an x at a quarter of ContinentW lands
// at 200. The cast to float comes before the division, which would otherwise drop the fraction.
// Fewer than two numbers or no collider gives the origin.
engine::Vec3 AllianceBookmarkModifyInContinentMap::CoordinateToPosition(
    const std::vector<int32_t>& _coordinate) {
  if (_coordinate.size() < 2 || !mapCollider.Get()) return {0, 0, 0};
  const engine::Vec3 size = mapCollider->size;
  return {static_cast<float>(_coordinate[0]) / core::GameConst::ContinentW * size.x,
          static_cast<float>(_coordinate[1]) / core::GameConst::ContinentH * size.y, 0};
}

// Only a factor of exactly 1 counts as open: it gives x scale -1 and "BigArrow", any other value
// gives 1 and "BigArrow2". The arrow's y and z scale are kept.
void AllianceBookmarkModifyInContinentMap::OnFinishTween(float factor) {
  const bool open = factor == 1.0f;
  engine::Object& arrow = arrowSprite->GetObject();
  engine::Vec3 scale = arrow.LocalScale();
  scale.x = open ? -1.0f : 1.0f;  // flipped horizontally
  arrow.SetLocalScale(scale);
  arrowSprite->SetSpriteName(open ? "BigArrow" : "BigArrow2");
}

// The coordinate is ignored because Init redraws everything. The view is looked up on the
// observer's own object, where Start attached it.
void AllianceBookmarkMarksObserver::OnAddAllianceBookmark(const std::vector<int32_t>&) {
  if (auto* marks = GetObject().GetComponent<AllianceBookmarkModifyInContinentMap>()) marks->Init();
}

void AllianceBookmarkMarksObserver::OnRemoveAllianceBookmark(const std::vector<int32_t>&) {
  if (auto* marks = GetObject().GetComponent<AllianceBookmarkModifyInContinentMap>()) marks->Init();
}

}  // namespace field
