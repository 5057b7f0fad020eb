// Great-man and world-treasure skills: the use requests, the cool-downs recorded on use, the
// three timers that announce cool-down and duration ends, the game-state change before an
// effect, the effect shows and the after-effects applied to the client's own state.
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/services/NetworkPopups.h"
#include "routine/HubCore.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct RspUseGreatmanSkill_data;
struct FieldTownShortInfo;
struct InvenItem;
struct NotiWorldTreasureUseSkill_data;
struct NotiStartDurationActiveSkill_data;
struct ReqUseWorldTreasureSkill_data;
}  // namespace packet_client2continent

namespace nDataTables {
struct cWorldTreasure_SkillMapping;
}

namespace routine {

class HubWorldSkill : public virtual HubCore {
 public:
  using Pos = std::vector<int32_t>;
  using ItemList = std::vector<packet_client2continent::InvenItem>;

  engine::RoutineHandle IEGreatmanSkillCoolTimeTimer;
  engine::RoutineHandle IEWorldTreasureSkillTimer;
  engine::RoutineHandle IEDurationActiveSkillTimer;

  // ---- Requests ----------------------------------------------------------------------------
  void ReqUseGreatmanSkill(nDataTables::GreatManType type, nDataTables::GreatmanSkillSlotType slot);
  void ReqGetGreatmanSkillCoolTimeInfo(core::voidDelegate done = {});
  void ReqUseWorldTreasureSkill(nDataTables::WorldTreasureSkillType skill);
  // Without the use check; an empty position means my town's tile.
  void ReqUseWorldTreasureSkill(nDataTables::WorldTreasureSkillType skill, const Pos& pos);
  void ReqUseWorldTreasureDurationSkill(nDataTables::WorldTreasureSkillType skill,
                                        const packet_client2continent::FieldTownShortInfo& town);
  // The duration use's reply: one use fewer of its duration skill, then the show on the target.
  void RspUseWorldTreasureDurationSkill(
      const packet_client2continent::ReqUseWorldTreasureSkill_data& req);
  void ReqGetWorldTreasureSkillCoolTimeInfo(core::voidDelegate done = {});
  void ReqGetDurationActiveSkillInfo(core::voidDelegate done = {});

  // ---- Timers and the state change -------------------------------------------------------
  void StartGreatmanSkillCoolTimeTimer();
  void StartWorldTreasureSkillTimer();
  void StartDurationActiveSkillTimer();
  void ChangeGameStateForSkillEffect(core::services::NetGameState state,
                                     core::voidDelegate continuation);

  // ---- Shows and after-effects -----------------------------------------------------------
  void PlayGreatManSkillEffect(
      nDataTables::GreatManType type, nDataTables::GreatmanSkillType skill,
      std::shared_ptr<packet_client2continent::RspUseGreatmanSkill_data> rsp);
  void PlayWorldTreasureSkillEffect(const nDataTables::cWorldTreasure_SkillMapping& mapping,
                                    const Pos& pos, bool moveCamera, bool owner, bool duration);
  void PlayWorldTreasureSkillEffect(const nDataTables::cWorldTreasure_SkillMapping& mapping,
                                    const Pos& pos, bool owner, bool duration);
  // The show of a direction; `done` runs when it ends, and also when there is nothing to show.
  void PlaySkillEffect(nDataTables::DisplayDirection direction, nDataTables::DisplayEffect effect,
                       const Pos& pos, bool moveCamera, core::voidDelegate done);
  void ProgressBeforeGreatmanSkillEffect(nDataTables::GreatmanSkillType skill);
  void ProgressBeforeSkill(nDataTables::ActiveEffectType type);
  void ProgressAfterGreatmanSkillEffect(
      nDataTables::GreatManType type, nDataTables::GreatmanSkillType skill,
      const std::shared_ptr<packet_client2continent::RspUseGreatmanSkill_data>& rsp);
  void ProgressAfterWorldTreasureSkill(const nDataTables::cWorldTreasure_SkillMapping& mapping,
                                       const Pos& pos, bool owner, bool duration = false);
  void ProgressAfterActiveSkill(nDataTables::ActiveEffectType type, float value,
                                const ItemList& items, const UnitList& units, const Pos& pos);

  // ---- Pushed skills of other lords ------------------------------------------------------
  // Shown when the holder's town (or the target) is in the field view; only the after-effect
  // when only a town of the holder's alliance is, or the target is my town.
  void OnNotiWorldTreasureUseSkill(
      const packet_client2continent::NotiWorldTreasureUseSkill_data& noti);
  void OnNotiStartDurationActiveSkill(
      const packet_client2continent::NotiStartDurationActiveSkill_data& noti);

  // ---- Fan-outs ------------------------------------------------------------------------------
  void NotifyUseGreatmanSkill(nDataTables::GreatManType type, nDataTables::GreatmanSkillType skill,
                              const packet_client2continent::RspUseGreatmanSkill_data& rsp);
  void NotifyUpdateGreatmanSkillCoolTime(nDataTables::GreatManType type,
                                         nDataTables::GreatmanSkillType skill);
  void NotifyFinishGreatmanSkillCoolTime(nDataTables::GreatManType type,
                                         nDataTables::GreatmanSkillType skill);
  void NotifyFinishGreatmanBuffSkill(nDataTables::GreatmanSkillType skill);
  void NotifyChangeWorldTreasureSkillCoolTime();
  void NotifyWorldTreasureSkillDurationEnd();
  void NotifyUpdateDurationActiveSkillInfo();
  void NotifyUpdateLordStamina();
};

}  // namespace routine
