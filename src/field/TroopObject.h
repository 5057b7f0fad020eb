// The view of one squad of a march column: its unit slots and their lines, its model number
// (the size step its template is drawn for) and the figures' motion.
//
//   auto* troop = formation->AddComponent<field::TroopObject>();
//   troop->SetLiRootForBattleTroop();             // slots and lines from the children
//   troop->SetGrade("UGT_Swordman_3");            // grade 3
//   troop->SetUnitAnimation(ui::UnitAnimationType::Attack);
//
// Hazards: the staggered starts are routines owned by this component; destroying the formation
// ends them. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/Animations.h"

namespace widgets {
class UIButton;
}

namespace field {

class TroopObject : public engine::Clonable<TroopObject> {
 public:
  static constexpr float kMaxStartDelay = 0.3f;
  nDataTables::UnitGroupType squadType{};
  std::vector<engine::WeakHandle<engine::Object>> liRoot;
  int32_t grade = 0;
  std::vector<int32_t> liLine;                      // 1 = the front line, 2 = the second
  engine::WeakHandle<engine::Object> flag1, flag2;  // the rank flags now shown

  // The figures' unit animations (inactive ones too), gathered on first use.
  const std::vector<ui::UnitAnimation*>& liUnitAnimation();
  // The squad's tap area; null (and a debug line) when the formation has none.
  widgets::UIButton* GetCollider();
  // On as asked, but never while another continent is looked at.
  void SetActiveCollider(bool on);
  // Soldiers stand by, gatherers work.
  void SetGatheringAnimation(nDataTables::FieldObjType type);
  void SetActiveFlag(bool on);
  // The rank flags of the lord's decoration for this formation: the first squad's pair, else the
  // odd or even one by its order.
  void SetFlag(uint64_t flags, int order, bool first);

  // Each figure plays the kind after a wait of its own (0 to 0.3 s), so a squad does not move in
  // lockstep.
  void SetUnitAnimation(ui::UnitAnimationType type);
  // The slots are the children in order; their lines number the distinct local z values from
  // the largest (the front).
  void SetLiRootForBattleTroop();
  // The model number after the last '_' of the template's name (the object's own by default).
  void SetGrade();
  void SetGrade(const std::string& templateName);
  static std::optional<int32_t> GradeOf(const std::string& name);
  static const char* ClipName(ui::UnitAnimationType type);

 private:
  std::vector<ui::UnitAnimation*> unitAnimations_;
  bool unitAnimationsFound_ = false;
  engine::WeakHandle<widgets::UIButton> collider_;
  static engine::Routine PlayAfter(engine::WeakHandle<engine::Object> figure, float wait,
                                   std::string clip);
};

}  // namespace field
