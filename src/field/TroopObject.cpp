/*
 * Animates the figures of a marching troop and dresses it with flags. The figures stand in child
 * slots, which SetLiRootForBattleTroop collects along with the line each slot belongs to; the
 * animation and flag methods call it themselves when the list is empty. The model number read by
 * SetGrade must be in place before SetFlag, which uses it to choose the flag row.
 */
#include "field/TroopObject.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "field/FieldObjects.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "tables/groups/DeckManagerTable.h"
#include "widgets/Controls.h"
#include "widgets/Sprite.h"

namespace field {

// Returns an empty text for None, which SetUnitAnimation takes as nothing to play.
const char* TroopObject::ClipName(ui::UnitAnimationType type) {
  using T = ui::UnitAnimationType;
  switch (type) {
    case T::Walk:
      return "Walk";
    case T::Attack:
      return "Attack";
    case T::Idle:
      return "Idle";
    case T::Run:
      return "Run";
    case T::Die:
      return "Die";
    case T::RunAttack:
      return "RunAttack";
    case T::ShortAttack:
      return "ShortAttack";
    case T::LongAttack:
      return "LongAttack";
    case T::Win:
      return "Win";
    case T::Lose:
      return "Lose";
    case T::None:
      break;
  }
  return "";
}

// Holds the figure weakly, because it may be destroyed during the wait; the clip is then dropped.
// The clip name is taken by value so that it outlives the caller's string.
engine::Routine TroopObject::PlayAfter(engine::WeakHandle<engine::Object> figure, float wait,
                                       std::string clip) {
  co_await engine::WaitSeconds{wait};
  if (engine::Object* f = figure.Get()) PlayFigureClip(*f, clip);
}

void TroopObject::SetUnitAnimation(ui::UnitAnimationType type) {
  const std::string clip = ClipName(type);
  if (clip.empty()) return;
  if (liRoot.empty()) SetLiRootForBattleTroop();
  for (const auto& slot : liRoot) {
    engine::Object* s = slot.Get();
    engine::Object* figure = s ? s->Find("Figure") : nullptr;
    if (!figure) continue;
    // Each figure draws its own delay of up to kMaxStartDelay, so the squad doesn't move in
    // lockstep.
    const float wait = ui::AnimationRandom().Range(0.0f, kMaxStartDelay);
    StartRoutine(PlayAfter(figure->Weak(), wait, clip));
  }
}

// Rebuilds liRoot and liLine as parallel lists: entry i of both describes the same slot. Only
// direct children whose names begin with "Slot" count.
void TroopObject::SetLiRootForBattleTroop() {
  liRoot.clear();
  liLine.clear();
  std::vector<float> depths;
  for (engine::Object* c : GetObject().Children()) {
    if (c->Name().rfind("Slot", 0) != 0) continue;
    liRoot.push_back(c->Weak());
    depths.push_back(c->LocalPosition().z);
  }
  std::vector<float> distinct = depths;
  std::sort(distinct.begin(), distinct.end(), std::greater<float>());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (float z : depths)
    liLine.push_back(static_cast<int32_t>(std::find(distinct.begin(), distinct.end(), z) -
                                          distinct.begin() + 1));
}

// Reads the number after the last underscore: "Troop_12" gives 12. "Troop", "Troop_" and
// "Troop_1a" give nothing, nor does a number too large for 32 bits.
std::optional<int32_t> TroopObject::GradeOf(const std::string& name) {
  const auto at = name.rfind('_');
  if (at == std::string::npos || at + 1 >= name.size()) return std::nullopt;
  int32_t value = 0;
  const char* first = name.data() + at + 1;
  const char* last = name.data() + name.size();
  const auto [end, err] = std::from_chars(first, last, value);
  if (err != std::errc() || end != last) return std::nullopt;
  return value;
}

void TroopObject::SetGrade() { SetGrade(GetObject().Name()); }

void TroopObject::SetGrade(const std::string& templateName) {
  if (const auto g = GradeOf(templateName)) {
    grade = *g;
    return;
  }
  // The earlier grade stays in force when the name can't be read.
  core::Debug::Log("TroopObject: no model number in " + templateName);
}

const std::vector<ui::UnitAnimation*>& TroopObject::liUnitAnimation() {
  // A separate flag remembers the search, so an empty result isn't searched for again. Components
  // added after the first call don't appear in the list.
  if (!unitAnimationsFound_) {
    unitAnimations_ = GetObject().GetComponentsInChildren<ui::UnitAnimation>(true);
    unitAnimationsFound_ = true;
  }
  return unitAnimations_;
}

widgets::UIButton* TroopObject::GetCollider() {
  // The cached handle is weak; if the button has gone, the search runs again.
  if (widgets::UIButton* b = collider_.Get()) return b;
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  if (!b) {
    core::Debug::Log("TroopObject: no tap area on " + GetObject().Name());
    return nullptr;
  }
  collider_ = b->WeakAs<widgets::UIButton>();
  return b;
}

// While checkObserveContinent is set, a request to enable still leaves the button disabled.
void TroopObject::SetActiveCollider(bool on) {
  if (widgets::UIButton* b = GetCollider())
    b->SetIsEnabled(on && !core::GameData::FieldInfo()->checkObserveContinent);
}

void TroopObject::SetGatheringAnimation(nDataTables::FieldObjType type) {
  (void)type;  // every field is worked the same way
  if (liRoot.empty()) SetLiRootForBattleTroop();
  for (const auto& slot : liRoot) {
    engine::Object* s = slot.Get();
    engine::Object* figure = s ? s->Find("Figure") : nullptr;
    if (!figure) continue;
    // A figure is named by its template; soldiers' templates carry their unit type.
    std::string name = figure->Name();
    // The model's sprite name, where there is one, takes the place of the figure's name. A name
    // containing "UT" stands idle and the others play Attack, here without the random delay.
    if (engine::Object* model = figure->Find("Model"))
      if (auto* sprite = model->GetComponent<widgets::UISprite>()) name = sprite->SpriteName();
    PlayFigureClip(*figure,
                   ClipName(name.find("UT") != std::string::npos ? ui::UnitAnimationType::Idle
                                                                 : ui::UnitAnimationType::Attack));
  }
}

void TroopObject::SetActiveFlag(bool on) {
  for (auto* flag : {&flag1, &flag2})
    if (engine::Object* f = flag->Get()) f->SetActive(on);
}

// Replaces both flags. The old ones are removed first, so a troop without a showable decoration or
// a matching row ends up with none.
void TroopObject::SetFlag(uint64_t flags, int order, bool first) {
  for (auto* flag : {&flag1, &flag2}) {
    if (engine::Object* f = flag->Get()) f->GetEngine().Destroy(f);
    *flag = {};
  }
  const auto* deck = rules::GameUtils::ConvertShowableFlagDeckList(flags);
  if (!deck) return;
  const nDataTables::cMarchFlag_Display* row = nullptr;
  for (const auto& r : datatables::DeckManagerTable()->MarchFlag_Display)
    if (r.DecorationFlagType == deck->DecorationFlagType && r.Rank == deck->Rank &&
        r.UnitGroupType == squadType && r.ModelNumber == grade) {
      row = &r;
      break;
    }
  if (!row) {
    core::Debug::Log("no march flag for decoration " +
                     std::to_string(static_cast<int>(deck->DecorationFlagType)));
    return;
  }
  // The first march has its own prefab; the others alternate by order, so 3 takes the odd name and
  // 4 the even one.
  const std::string name =
      first ? row->FirstMarchPrefabName
            : (order % 2 == 1 ? row->OddMarchPrefabName : row->EvenMarchPrefabName);
  const std::string base = "RankerDecoration/Flag/" + row->FolderName + "/" + name;
  if (liRoot.empty()) SetLiRootForBattleTroop();
  if (!liRoot.empty())
    if (engine::Object* slot0 = liRoot.front().Get()) {
      auto* sprite = FieldPart<widgets::UISprite>(*slot0, "Flag1");
      sprite->SetSpriteName(base + "_1");
      flag1 = sprite->GetObject().Weak();
    }
  for (std::size_t i = 0; i < liRoot.size() && i < liLine.size(); ++i)
    if (liLine[i] == 2) {
      if (engine::Object* slot = liRoot[i].Get()) {
        auto* sprite = FieldPart<widgets::UISprite>(*slot, "Flag2");
        sprite->SetSpriteName(base + "_2");
        flag2 = sprite->GetObject().Weak();
      }
      break;
    }
}

}  // namespace field
