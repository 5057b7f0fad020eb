#include "field/TroopObject.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "core/Debug.h"
#include "engine/Object.h"
#include "field/FieldObjects.h"

namespace field {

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
    const float wait = ui::AnimationRandom().Range(0.0f, kMaxStartDelay);
    StartRoutine(PlayAfter(figure->Weak(), wait, clip));
  }
}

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
  core::Debug::Log("TroopObject: no model number in " + templateName);
}

}  // namespace field
