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

namespace field {

namespace pc = packet_client2continent;

namespace {

const std::vector<pc::AllianceBookmark>* Marks() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->rspGetAllianceBookmarkList ||
      !alliance->rspGetAllianceBookmarkList->BookmarkList)
    return nullptr;
  return &*alliance->rspGetAllianceBookmarkList->BookmarkList;
}

void DestroyChildren(engine::Object& parent) {
  const std::vector<engine::Object*> children = parent.Children();
  for (engine::Object* c : children) parent.GetEngine().Destroy(c);
}

}  // namespace

void AllianceBookmarkModifyInContinentMap::Start() {
  View::Start();
  if (!GetObject().GetComponent<AllianceBookmarkMarksObserver>())
    GetObject().AddComponent<AllianceBookmarkMarksObserver>();
  Init();
}

void AllianceBookmarkModifyInContinentMap::Init() {
  if (core::GameData::FieldInfo()->checkObserveContinent) return;
  continentMinimapInfo = core::GameData::ContinentMapInfo;
  allianceBookmarkModify->SetActive(false);
  SetAllianceMarkModify();
  SetAllianceBookmarkIcon();
}

void AllianceBookmarkModifyInContinentMap::SetAllianceMarkModify() {
  DestroyChildren(table->GetObject());
  if (!rules::GameUtils::CheckJoinAlliance()) return;
  allianceBookmarkModify->SetActive(true);
  const int count = core::GameData::MyAllianceInfo
                        ? core::GameData::MyAllianceInfo->GetAllianceBookmarkCount()
                        : 0;
  titleLabel->SetText(
      rules::LocalText("String_UI_Alliance", 10121, count, core::GameConst::MaxAllianceMarkCount));
  if (const auto* marks = Marks()) {
    for (std::size_t i = 0; i < marks->size(); ++i) {
      engine::Object* row = GetEngine().CreateObject(std::to_string(i), &table->GetObject());
      if (fillMarkRow) fillMarkRow(*row, (*marks)[i]);
    }
  }
  table->Reposition();
}

void AllianceBookmarkModifyInContinentMap::SetAllianceBookmarkIcon() {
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

engine::Vec3 AllianceBookmarkModifyInContinentMap::CoordinateToPosition(
    const std::vector<int32_t>& _coordinate) {
  if (_coordinate.size() < 2 || !mapCollider.Get()) return {0, 0, 0};
  const engine::Vec3 size = mapCollider->size;
  return {static_cast<float>(_coordinate[0]) / core::GameConst::ContinentW * size.x,
          static_cast<float>(_coordinate[1]) / core::GameConst::ContinentH * size.y, 0};
}

void AllianceBookmarkModifyInContinentMap::OnFinishTween(float factor) {
  const bool open = factor == 1.0f;
  engine::Object& arrow = arrowSprite->GetObject();
  engine::Vec3 scale = arrow.LocalScale();
  scale.x = open ? -1.0f : 1.0f;  // flipped horizontally
  arrow.SetLocalScale(scale);
  arrowSprite->SetSpriteName(open ? "BigArrow" : "BigArrow2");
}

void AllianceBookmarkMarksObserver::OnAddAllianceBookmark(const std::vector<int32_t>&) {
  if (auto* marks = GetObject().GetComponent<AllianceBookmarkModifyInContinentMap>()) marks->Init();
}

void AllianceBookmarkMarksObserver::OnRemoveAllianceBookmark(const std::vector<int32_t>&) {
  if (auto* marks = GetObject().GetComponent<AllianceBookmarkModifyInContinentMap>()) marks->Init();
}

}  // namespace field
