// The hub's hooks the training, class and skill screens listen to, forwarded to whichever view on
// the same object set a handler. One observer per object, so a screen and its rows register
// once each and leave with their object.
//
//   auto* hooks = content::greatmen::HooksOf(GetObject());
//   hooks->onTrainInfo = [weak](auto slot) { if (auto* s = weak.Get()) s->Refresh(slot); };
#pragma once

#include <cstdint>
#include <functional>

#include "core/GameNotification.h"
#include "engine/Object.h"
#include "tables/enums/HeroEnums.h"

namespace content::greatmen {

class GreatmenHooks : public core::GameNotification {
 public:
  std::function<void(nDataTables::GreatmanTrainingSlotType)> onTrainInfo, onCompleteTrained;
  std::function<void()> onClass, onChangeGreatmanInfo, onChangeBuff, onWorldTreasureCoolTime,
      onWorldTreasureDurationEnd, onDurationActive;
  std::function<void(nDataTables::GreatManGroupType, uint16_t)> onClassSet;
  std::function<void(nDataTables::GreatManType, int64_t, int32_t)> onLevelUp;
  std::function<void(nDataTables::GreatManType, nDataTables::GreatmanSkillType)> onFinishSkillCool,
      onUpdateSkillCool;

  void OnUpdateGreatmanTrainInfo(nDataTables::GreatmanTrainingSlotType s) override {
    if (onTrainInfo) onTrainInfo(s);
  }
  void OnCompleteTrainedGreatman(nDataTables::GreatmanTrainingSlotType s) override {
    if (onCompleteTrained) onCompleteTrained(s);
  }
  void OnUpdateGreatmanClass() override {
    if (onClass) onClass();
  }
  void OnUpdateGreatmanClassSet(nDataTables::GreatManGroupType c, uint16_t slot) override {
    if (onClassSet) onClassSet(c, slot);
  }
  void OnLevelUpGreatman(nDataTables::GreatManType t, int64_t exp, int32_t lv) override {
    if (onLevelUp) onLevelUp(t, exp, lv);
  }
  void OnChangeGreatmanInfo() override {
    if (onChangeGreatmanInfo) onChangeGreatmanInfo();
  }
  void OnFinishGreatmanSkillCoolTime(nDataTables::GreatManType t,
                                     nDataTables::GreatmanSkillType s) override {
    if (onFinishSkillCool) onFinishSkillCool(t, s);
  }
  void OnUpdateGreatmanSkillCoolTime(nDataTables::GreatManType t,
                                     nDataTables::GreatmanSkillType s) override {
    if (onUpdateSkillCool) onUpdateSkillCool(t, s);
  }
  void OnChangeBuffInfo() override {
    if (onChangeBuff) onChangeBuff();
  }
  void OnChangeWorldTreasureSkillCoolTime() override {
    if (onWorldTreasureCoolTime) onWorldTreasureCoolTime();
  }
  void OnWorldTreasureSkillDurationEnd() override {
    if (onWorldTreasureDurationEnd) onWorldTreasureDurationEnd();
  }
  void OnUpdateDurationActiveSkillInfo() override {
    if (onDurationActive) onDurationActive();
  }
};

inline GreatmenHooks* HooksOf(engine::Object& object) {
  auto* hooks = object.GetComponent<GreatmenHooks>();
  return hooks ? hooks : object.AddComponent<GreatmenHooks>();
}

}  // namespace content::greatmen
