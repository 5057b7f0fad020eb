// Skill use. The client records a cool-down as soon as a use succeeds (the replies carry none),
// lowers a duration skill's count at once, and applies the skill's result to its own copy of the
// state after the show, or at once when there is nothing to show it on.
#include "routine/world/HubWorldSkill.h"

#include <algorithm>
#include <string>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "core/services/HubTown.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "core/services/WorldViews.h"
#include "engine/Log.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/hero/SkillUseChecks.h"
#include "rules/text/LocalText.h"
#include "rules/town/BuildingRules.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/SoundTable.h"
#include "tables/groups/WorldTreasureTable.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::NetGameState;
using nDataTables::ActiveEffectType;
using nDataTables::BuildingType;
using nDataTables::DisplayDirection;
using nDataTables::GreatmanSkillType;
using nDataTables::GreatManType;
using nDataTables::WorldTreasureSkillType;
using nDataTables::WorldTreasureSkillTypeGroup;

namespace {

// Server time in nanoseconds, the unit of the cool-down and end ticks here, so the results of
// SecToNano can be added to it directly.
int64_t Now() { return HubNet::CurrentServerTick(); }

// Both tables are dereferenced unchecked, so they must be loaded before any skill function in this
// file runs.
const nDataTables::cGreatmanTable& Greatmen() { return *datatables::GreatmanTable(); }
const nDataTables::cWorldTreasureTable& Treasures() { return *datatables::WorldTreasureTable(); }

// Linear search for the first row whose field equals the key; null when there is none. The pointer
// refers into the table's own vector, so code that runs later copies the row instead of keeping
// the pointer.
template <class Row, class Key, class Field>
const Row* First(const std::vector<Row>& rows, Field Row::*field, Key key) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*field == key; });
  return it == rows.end() ? nullptr : &*it;
}

// Gives a reference to the stored list, creating an empty one if it is absent. Loops that change
// entries need this: value_or would hand them a copy and their edits would be lost.
template <class T>
std::vector<T>& Items(std::optional<std::vector<T>>& list) {
  if (!list) list.emplace();
  return *list;
}

core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }

// An empty result means the position is not known yet, so callers have to check the size before
// they index it.
HubWorldSkill::Pos MyTownPos() {
  core::cMyTownInfo* town = Town();
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo) return {};
  return town->MyTownInfo_data->TownInfo->FieldPos.value_or(HubWorldSkill::Pos{});
}

// False when either position has fewer than two coordinates, so an unknown town never matches an
// empty target.
bool AtMyTown(const HubWorldSkill::Pos& pos) {
  const HubWorldSkill::Pos town = MyTownPos();
  return pos.size() >= 2 && town.size() >= 2 && pos[0] == town[0] && pos[1] == town[1];
}

core::services::WorldViews* WorldViewsService() {
  return core::services::Get<core::services::WorldViews>();
}
core::services::WorldField* Field() { return core::services::Get<core::services::WorldField>(); }
core::services::SkillEffects* Effects() {
  return core::services::Get<core::services::SkillEffects>();
}

// Without the service the state is None, which the world-treasure show treats like any place
// outside the map.
NetGameState CurrentState() {
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  return ui ? ui->CurrentGameState() : NetGameState::None;
}

void PlaySE(const std::string& clip) {
  if (clip.empty()) return;
  if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->PlaySE(clip);
}

// The way back from a request to its skill: a request carries only treasure and slot, and the
// reply handlers find the row again by that pair.
const nDataTables::cWorldTreasure_SkillMapping* MappingBySlot(uint16_t treasure, uint16_t slot) {
  for (const auto& row : Treasures().WorldTreasure_SkillMapping)
    if (static_cast<uint16_t>(row.WorldTreasureType) == treasure &&
        static_cast<uint16_t>(row.WorldTreasureSkillSlotType) == slot)
      return &row;
  return nullptr;
}

int64_t Nanos(float seconds) { return base::SecToNano(static_cast<double>(seconds)); }

// Build positions of the lord's buildings of these types, in the building list's order.
std::vector<int32_t> PositionsOf(std::initializer_list<BuildingType> types) {
  std::vector<int32_t> out;
  core::cMyTownInfo* town = Town();
  if (!town || !town->MyBuildingInfo_data) return out;
  for (const pc::BuildingObj& b :
       town->MyBuildingInfo_data->Buildings.value_or(std::vector<pc::BuildingObj>{}))
    for (BuildingType t : types)
      if (b.Type == static_cast<uint16_t>(t)) out.push_back(b.Pos);
  return out;
}

// A list of one or none, so that single buildings and groups can go through the same fade code.
std::vector<int32_t> PositionOf(BuildingType type) {
  core::cMyTownInfo* town = Town();
  pc::BuildingObj* b = town ? town->GetBuildingObj(type) : nullptr;
  return b ? std::vector<int32_t>{b->Pos} : std::vector<int32_t>{};
}

// Hospitals by level, highest first; equal levels by build position.
std::vector<int32_t> SortedHospitals(std::vector<const pc::BuildingObj*> list) {
  // Hospitals of level 5 at position 30, level 7 at 40 and level 5 at 12 come out as 40, 12, 30.
  // The order matters because the first entry also becomes the camera's target.
  std::stable_sort(list.begin(), list.end(),
                   [](const pc::BuildingObj* a, const pc::BuildingObj* b) {
                     return a->Level != b->Level ? a->Level > b->Level : a->Pos < b->Pos;
                   });
  std::vector<int32_t> out;
  for (const auto* b : list) out.push_back(b->Pos);
  return out;
}

pc::ReqUseWorldTreasureSkill_data UseRequest(
    const nDataTables::cWorldTreasure_SkillMapping& mapping, bool modeOn,
    const HubWorldSkill::Pos& pos) {
  pc::ReqUseWorldTreasureSkill_data req;
  req.WorldTreasureType = static_cast<uint16_t>(mapping.WorldTreasureType);
  req.SlotType = static_cast<uint16_t>(mapping.WorldTreasureSkillSlotType);
  req.IsModeOn = modeOn;
  req.Pos = pos;
  return req;
}

const nDataTables::cWorldTreasure_SkillMapping* MappingOf(WorldTreasureSkillType skill) {
  return First(Treasures().WorldTreasure_SkillMapping,
               &nDataTables::cWorldTreasure_SkillMapping::WorldTreasureSkillType, skill);
}

}  // namespace

// ---- Great-man skills ------------------------------------------------------------------------

void HubWorldSkill::ReqUseGreatmanSkill(GreatManType type,
                                        nDataTables::GreatmanSkillSlotType slot) {
  // A refused check ends the call here: nothing is sent and no cool-down is recorded.
  if (!rules::GameUtils::CheckUseGreatmanSkill(type, slot)) return;
  pc::ReqUseGreatmanSkill_data req;
  req.GreatmanType = static_cast<uint16_t>(type);
  req.SlotType = static_cast<uint16_t>(slot);
  Send(req, [this, type, slot](const std::shared_ptr<pc::RspUseGreatmanSkill_data>& rsp) {
    const GreatmanSkillType skill = Greatmen().GetGreatmanSkillType(type, slot);
    // Stays 0 for any other skill group or when the table has no row. The entry recorded below
    // then ends at the current tick, and the timer finishes it on its first pass.
    int32_t coolSec = 0;
    switch (Greatmen().GetGreatmanSkillTypeGroup(skill)) {
      case nDataTables::GreatmanSkillTypeGroup::GSTG_Buff:
        if (const auto* row = First(Greatmen().GreatmanSkill_Buff,
                                    &nDataTables::cGreatmanSkill_Buff::GreatmanSkillType, skill))
          coolSec = row->CoolTimeSec;
        break;
      case nDataTables::GreatmanSkillTypeGroup::GSTG_Active:
        if (const auto* row = First(Greatmen().GreatmanSkill_Active,
                                    &nDataTables::cGreatmanSkill_Active::GreatmanSkillType, skill))
          coolSec = row->CoolTimeSec;
        break;
      default:
        break;
    }
    // The end is counted from the moment the reply arrives. For example, 600 seconds are stored as
    // now plus 600,000,000,000 ns. The addition saturates, so an extreme value cannot wrap into
    // the past and end the cool-down at once.
    if (auto& info = core::GameData::GreatmanInfo) {
      pc::GreatmanSkillCoolTimeInfo cool;
      cool.CooldownEndTick = base::SaturatingAdd(Now(), base::SecToNano(coolSec));
      cool.GreatmanSkillSlotType = static_cast<uint16_t>(slot);
      cool.GreatmanType = static_cast<uint16_t>(type);
      cool.SkillType = static_cast<uint16_t>(skill);
      info->greatmanSkillCoolTimeInfoList.push_back(cool);
    }
    // Has to follow the push above, because the timer routine leaves at once when it finds the
    // list empty.
    StartGreatmanSkillCoolTimeTimer();
    ProgressBeforeGreatmanSkillEffect(skill);
    const auto* display = First(Greatmen().GreatmanSkillDisplay,
                                &nDataTables::cGreatmanSkillDisplay::GreatmanSkillType, skill);
    const NetGameState target = rules::GameUtils::GetGameStateByDisplayDirection(
        display ? display->GreatmanDisplayDirection : DisplayDirection::DD_None);
    // The show and the notice wait until the wanted state is reached. The lambda holds the reply's
    // shared pointer, so the rewards in it are still there when the after-effects read them.
    ChangeGameStateForSkillEffect(target, [this, type, skill, rsp] {
      PlayGreatManSkillEffect(type, skill, rsp);
      NotifyUseGreatmanSkill(type, skill, *rsp);
    });
  });
}

void HubWorldSkill::ReqGetGreatmanSkillCoolTimeInfo(core::voidDelegate done) {
  Send(pc::ReqGetGreatmanSkillCoolTimeInfo_data{},
       [done =
            std::move(done)](const std::shared_ptr<pc::RspGetGreatmanSkillCoolTimeInfo_data>& rsp) {
         if (auto& info = core::GameData::GreatmanInfo)
           info->greatmanSkillCoolTimeInfoList =
               rsp->SkillCoolTimeList.value_or(std::vector<pc::GreatmanSkillCoolTimeInfo>{});
         if (done) done();
       });
}

namespace {

// Reads GameData's list anew on every pass, so entries added or replaced between passes are picked
// up without a restart. It ends once the list is empty, and a later use has to start it again.
engine::Routine GreatmanCoolTimeRoutine(GameRoutine* self) {
  for (;;) {
    auto& info = core::GameData::GreatmanInfo;
    if (!info || info->greatmanSkillCoolTimeInfoList.empty()) co_return;
    auto& list = info->greatmanSkillCoolTimeInfoList;
    for (std::size_t i = 0; i < list.size();) {
      const pc::GreatmanSkillCoolTimeInfo entry = list[i];
      const auto type = static_cast<GreatManType>(entry.GreatmanType);
      const GreatmanSkillType skill =
          Greatmen().GetGreatmanSkillType(entry.GreatmanType, entry.GreatmanSkillSlotType);
      // An entry whose end equals the current tick is already over. On removal the index stays
      // put, since the next entry has moved into its place, and the finish notice goes out only
      // after the entry has left the list.
      if (Now() < entry.CooldownEndTick) {
        self->NotifyUpdateGreatmanSkillCoolTime(type, skill);
        ++i;
      } else {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        self->NotifyFinishGreatmanSkillCoolTime(type, skill);
      }
    }
    co_await self->UpdateTimeStamp;
  }
}

// Works on a snapshot of the end ticks taken at its start. Whoever changes the cool-down list must
// therefore start the timer again afterwards, as the use reply and the cool-down reply both do.
engine::Routine WorldTreasureRoutine(GameRoutine* self) {
  self->NotifyChangeWorldTreasureSkillCoolTime();
  std::vector<int64_t> coolEnds;
  std::vector<int64_t> effectEnds;
  const auto& data = core::GameData::WorldTreasureData;
  if (data && data->skillCoolTimeInfo)
    for (const auto& c : data->skillCoolTimeInfo->SkillCoolTimeList.value_or(
             std::vector<pc::WorldTreasureSkillCoolTimeInfo>{})) {
      // A skill whose cool-down is already over is left out altogether, so its effect end is not
      // watched either.
      if (c.CooldownEndTick <= Now()) continue;
      coolEnds.push_back(c.CooldownEndTick);
      const auto skill = static_cast<WorldTreasureSkillType>(c.SkillType);
      // The value is compared with the current tick further down, so it is used here as an end
      // tick and not as a length of time.
      if (rules::GameUtils::CheckWorldTreasureSkillDurationTime(skill))
        effectEnds.push_back(rules::GameUtils::GetWorldTreasureSkillDurationTime(skill));
    }
  for (;;) {
    // Effect ends still pending when the last cool-down ran out are announced before leaving.
    const bool last = coolEnds.empty();
    for (std::size_t i = 0; i < coolEnds.size();) {
      if (Now() >= coolEnds[i]) {
        coolEnds.erase(coolEnds.begin() + static_cast<std::ptrdiff_t>(i));
        self->NotifyChangeWorldTreasureSkillCoolTime();
      } else {
        ++i;
      }
    }
    for (std::size_t i = 0; i < effectEnds.size();) {
      if (Now() >= effectEnds[i]) {
        effectEnds.erase(effectEnds.begin() + static_cast<std::ptrdiff_t>(i));
        self->NotifyWorldTreasureSkillDurationEnd();
      } else {
        ++i;
      }
    }
    // The flag was read before this pass removed anything. If the final cool-down runs out in this
    // pass, the routine stays for one more, and it stays longer while effect ends are pending.
    if (last && effectEnds.empty()) co_return;
    co_await self->UpdateTimeStamp;
  }
}

engine::Routine DurationRoutine(GameRoutine* self) {
  // The same records as GameData's list, so a lowered count is seen here.
  std::vector<pc::DurationActive*> working;
  // The pointers lead into GameData's vector, so they hold only while that vector exists and does
  // not reallocate. Entries that are used up or past their end are not watched.
  if (auto& list = core::GameData::durationActiveSkillList)
    for (pc::DurationActive& d : *list)
      if (d.EndTick >= Now() && d.RemainCount > 0) working.push_back(&d);
  // Kept only for comparing addresses. Each pass compares it before following any record pointer,
  // because the records may be gone once another list has taken this one's place.
  const auto* held = core::GameData::durationActiveSkillList.get();
  for (;;) {
    // A reply that replaced the list leaves nothing to watch here; its own start watches it.
    if (working.empty() || core::GameData::durationActiveSkillList.get() != held) co_return;
    for (std::size_t i = 0; i < working.size();) {
      // An entry leaves either because its time is over or because its last use was spent. Only
      // the watch list shrinks; GameData's record stays where it is.
      if (Now() >= working[i]->EndTick || working[i]->RemainCount < 1) {
        working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
        self->NotifyUpdateDurationActiveSkillInfo();
      } else {
        ++i;
      }
    }
    co_await self->UpdateTimeStamp;
  }
}

}  // namespace

void HubWorldSkill::StartGreatmanSkillCoolTimeTimer() {
  StartCoroutine(IEGreatmanSkillCoolTimeTimer, GreatmanCoolTimeRoutine(&Self()));
}

void HubWorldSkill::StartWorldTreasureSkillTimer() {
  StartCoroutine(IEWorldTreasureSkillTimer, WorldTreasureRoutine(&Self()));
}

void HubWorldSkill::StartDurationActiveSkillTimer() {
  StartCoroutine(IEDurationActiveSkillTimer, DurationRoutine(&Self()));
}

// ---- World-treasure skills -------------------------------------------------------------------

void HubWorldSkill::ReqUseWorldTreasureSkill(WorldTreasureSkillType skill) {
  // The empty position stands for my own town; the overload below fills it in. The use check is
  // made here and not there, so code that calls the other overload directly has to check first.
  if (!rules::GameUtils::CheckUseWorldTreasureSkill(skill, true)) return;
  ReqUseWorldTreasureSkill(skill, Pos{});
}

void HubWorldSkill::ReqUseWorldTreasureSkill(WorldTreasureSkillType skill, const Pos& pos) {
  const auto* mapping = MappingOf(skill);
  if (!mapping) return;
  // The mode flag is true only for a duration skill, where this request switches the mode on. Each
  // later use against a town goes through ReqUseWorldTreasureDurationSkill, which sends false.
  const auto req = UseRequest(
      *mapping,
      mapping->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_DurationActive,
      pos.empty() ? MyTownPos() : pos);
  // Nothing is read from the reply, so the request is copied into the handler and the skill is
  // worked out again from its treasure and slot.
  Send(req, [this, req](const std::shared_ptr<pc::RspUseWorldTreasureSkill_data>&) {
    const auto* row = MappingBySlot(req.WorldTreasureType, req.SlotType);
    if (!row) return;
    const WorldTreasureSkillType skill = row->WorldTreasureSkillType;
    int32_t coolSec = 0;
    if (row->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_Buff) {
      if (const auto* buff =
              First(Treasures().WorldTreasureSkill_Buff,
                    &nDataTables::cWorldTreasureSkill_Buff::WorldTreasureSkillType, skill))
        coolSec = buff->CoolTimeSec;
    } else if (row->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_DurationActive) {
      OpenNotifyPopup(rules::LocalText("String_UI_WorldTreasure", 22));
      if (const auto* active =
              First(Treasures().WorldTreasureSkill_Active,
                    &nDataTables::cWorldTreasureSkill_Active::WorldTreasureSkillType, skill))
        coolSec = active->CoolTimeSec;
      // The list of running duration skills comes from the server, and its own reply notifies the
      // views and starts the duration timer.
      ReqGetDurationActiveSkillInfo();
    }
    // Only entries already in the list are changed; none is added for a slot that is missing. The
    // new end must be written before the timer starts, since the timer copies the ends once.
    auto& data = core::GameData::WorldTreasureData;
    if (data && data->skillCoolTimeInfo)
      for (auto& c : Items(data->skillCoolTimeInfo->SkillCoolTimeList))
        if (c.WorldTreasureType == req.WorldTreasureType && c.SkillSlotType == req.SlotType)
          c.CooldownEndTick = base::SaturatingAdd(base::SecToNano(coolSec), Now());
    StartWorldTreasureSkillTimer();
    NotifyChangeWorldTreasureSkillCoolTime();
    const NetGameState target = rules::GameUtils::GetGameStateByWorldTreasureSkillType(skill);
    // Copied because the show may start only after a state change, long after this handler has
    // returned.
    const nDataTables::cWorldTreasure_SkillMapping mapping = *row;
    const Pos pos = req.Pos.value_or(Pos{});
    // This picks the overload with four arguments, which moves the camera. The flags say that the
    // skill is my own and that this is not a hit of a duration skill.
    ChangeGameStateForSkillEffect(
        target, [this, mapping, pos] { PlayWorldTreasureSkillEffect(mapping, pos, true, false); });
  });
}

void HubWorldSkill::ReqUseWorldTreasureDurationSkill(WorldTreasureSkillType skill,
                                                     const pc::FieldTownShortInfo& town) {
  // This check takes the target town as well, and a refusal sends nothing.
  if (!rules::GameUtils::CheckUseWorldTreasureSkill(skill, town, true)) return;
  const auto* mapping = MappingOf(skill);
  if (!mapping) return;
  // The request goes out with the mode off and the target's position, which the reply handler
  // later uses for the show.
  const auto req = UseRequest(*mapping, false, town.Pos.value_or(Pos{}));
  Send(req, [this, req](const std::shared_ptr<pc::RspUseWorldTreasureSkill_data>&) {
    RspUseWorldTreasureDurationSkill(req);
  });
}

void HubWorldSkill::RspUseWorldTreasureDurationSkill(const pc::ReqUseWorldTreasureSkill_data& req) {
  const auto* row = MappingBySlot(req.WorldTreasureType, req.SlotType);
  if (!row) return;
  const auto* active = First(Treasures().WorldTreasureSkill_Active,
                             &nDataTables::cWorldTreasureSkill_Active::WorldTreasureSkillType,
                             row->WorldTreasureSkillType);
  // Lowers the count in place on the first matching record, which the duration timer sees through
  // its pointers. A count of 1 becomes 0, and the timer started below then no longer takes that
  // record in.
  if (active && core::GameData::durationActiveSkillList)
    for (pc::DurationActive& d : *core::GameData::durationActiveSkillList)
      if (d.DurationActiveSkillType == static_cast<uint16_t>(active->DurationActiveSkillType)) {
        --d.RemainCount;
        break;
      }
  NotifyUpdateDurationActiveSkillInfo();
  StartDurationActiveSkillTimer();
  // The camera stays where it is, and the flags mark a hit by my own treasure. With both set, the
  // after-effects only refresh the map and apply nothing to my town.
  PlayWorldTreasureSkillEffect(*row, req.Pos.value_or(Pos{}), false, true, true);
}

void HubWorldSkill::ReqGetWorldTreasureSkillCoolTimeInfo(core::voidDelegate done) {
  Send(pc::ReqGetWorldTreasureSkillCoolTimeInfo_data{},
       [this, done = std::move(done)](
           const std::shared_ptr<pc::RspGetWorldTreasureSkillCoolTimeInfo_data>& rsp) {
         // The reply object itself is kept as the store, so later cool-down changes are written
         // into it. It has to be in place before the timer takes its snapshot.
         if (auto& data = core::GameData::WorldTreasureData) data->skillCoolTimeInfo = rsp;
         StartWorldTreasureSkillTimer();
         if (done) done();
       });
}

void HubWorldSkill::ReqGetDurationActiveSkillInfo(core::voidDelegate done) {
  Send(pc::ReqGetDurationActiveSkillInfo_data{},
       [this, done = std::move(done)](
           const std::shared_ptr<pc::RspGetDurationActiveSkillInfo_data>& rsp) {
         // A new vector is made instead of refilling the old one. The changed address tells a
         // running DurationRoutine that its record pointers no longer apply.
         core::GameData::durationActiveSkillList =
             std::make_shared<std::vector<pc::DurationActive>>(
                 rsp->DurationActiveList.value_or(std::vector<pc::DurationActive>{}));
         NotifyUpdateDurationActiveSkillInfo();
         StartDurationActiveSkillTimer();
         if (done) done();
       });
}

// ---- The state change ----------------------------------------------------------------------

void HubWorldSkill::ChangeGameStateForSkillEffect(NetGameState state,
                                                  core::voidDelegate continuation) {
  // Refers to the continuation instead of copying it, so it must not be called after the
  // continuation has been moved away. Both branches that move it return straight afterwards.
  auto run = [&continuation] {
    if (continuation) continuation();
  };
  // Popups are closed in every case, even when the skill asks for no particular state.
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->CloseAllPopups();
  if (state == NetGameState::None) return run();
  const NetGameState current = CurrentState();
  // Only my town and the world map can be switched to. For another state, or without the views
  // service, the continuation runs at once in the current state, so the skill's result is not
  // lost.
  if (state != current) {
    auto* views = WorldViewsService();
    if (views && (state == NetGameState::MyTown || state == NetGameState::Field)) {
      views->ChangeGameState(state, std::move(continuation));
      return;
    }
    return run();
  }
  // Already on the map: the view goes back to my town and the marches there are requested, with
  // the continuation handed to that request. Without the field service it runs directly.
  if (state == NetGameState::Field) {
    if (auto* views = WorldViewsService()) views->MoveFieldViewport(MyTownPos());
    if (auto* field = Field()) {
      field->ReqMarchListByViewportOfBoth(std::move(continuation));
      return;
    }
  }
  run();
}

// ---- Shows -----------------------------------------------------------------------------------

void HubWorldSkill::PlayGreatManSkillEffect(GreatManType type, GreatmanSkillType skill,
                                            std::shared_ptr<pc::RspUseGreatmanSkill_data> rsp) {
  // The sound starts first and does not depend on the show. A skill without a sound row is simply
  // silent.
  const auto& sounds = datatables::SoundTable()->Sound_GreatmanSkill;
  if (const auto* sound =
          First(sounds, &nDataTables::cSound_GreatmanSkill::GreatmanSkillType, skill))
    PlaySE(sound->SoundName);
  const auto* display = First(Greatmen().GreatmanSkillDisplay,
                              &nDataTables::cGreatmanSkillDisplay::GreatmanSkillType, skill);
  const DisplayDirection direction =
      display ? display->GreatmanDisplayDirection : DisplayDirection::DD_None;
  const nDataTables::DisplayEffect effect =
      display ? display->GreatmanSkillDisplayEffect : nDataTables::DisplayEffect{};
  // No position is passed, since a great-man skill has no target tile. The after-effects travel as
  // the completion callback, so the state changes when the show is over, or at once if nothing can
  // be shown.
  PlaySkillEffect(direction, effect, Pos{}, true,
                  [this, type, skill, rsp] { ProgressAfterGreatmanSkillEffect(type, skill, rsp); });
}

// The shorter form for callers that want the camera to follow the show; it only fills in that
// flag.
void HubWorldSkill::PlayWorldTreasureSkillEffect(
    const nDataTables::cWorldTreasure_SkillMapping& mapping, const Pos& pos, bool owner,
    bool duration) {
  PlayWorldTreasureSkillEffect(mapping, pos, true, owner, duration);
}

void HubWorldSkill::PlayWorldTreasureSkillEffect(
    const nDataTables::cWorldTreasure_SkillMapping& mapping, const Pos& pos, bool moveCamera,
    bool owner, bool duration) {
  // The callback may run after the caller's row is gone, so it captures this copy and not the
  // reference.
  const nDataTables::cWorldTreasure_SkillMapping row = mapping;
  auto after = [this, row, pos, owner, duration] {
    ProgressAfterWorldTreasureSkill(row, pos, owner, duration);
  };
  // Outside the map no sound is played either; only the after-effects run.
  if (CurrentState() != NetGameState::Field) {
    // Nothing to show it on; the skill's result still reaches the client's state.
    engine::log::Info("GameRoutine: a world-treasure skill outside the world map, applied unshown");
    after();
    return;
  }
  const WorldTreasureSkillType skill = row.WorldTreasureSkillType;
  const auto* display =
      First(Treasures().WorldTreasureSkillDisplay,
            &nDataTables::cWorldTreasureSkillDisplay::WorldTreasureSkillType, skill);
  const auto& sounds = datatables::SoundTable()->Sound_WorldTreasureSkill;
  const auto* sound =
      First(sounds, &nDataTables::cSound_WorldTreasureSkill::WorldTreasureSkillType, skill);
  DisplayDirection direction = DisplayDirection::DD_None;
  nDataTables::DisplayEffect effect{};
  // A duration skill has two sets of display and sound columns: one for switching it on and one
  // for each hit on a town. The flag selects the second. Without a display row the direction stays
  // at none.
  if (display) {
    direction = duration ? display->DurationActiveSkillDirectionDisplayDirection
                         : display->WorldTreasureDisplayDirection;
    effect = duration ? display->DurationActiveSkillDisplayEffect
                      : display->WorldTreasureSkillDisplayEffect;
  }
  if (sound) PlaySE(duration ? sound->DurationActiveSkillSoundName : sound->SkillSoundName);
  PlaySkillEffect(direction, effect, pos, moveCamera, std::move(after));
}

// Chooses a show by direction and sees to it that `done` runs either way. A show that returns true
// has taken `done` over; if it returns false or there is no effects service, `done` is called at
// the end of this method.
void HubWorldSkill::PlaySkillEffect(DisplayDirection direction, nDataTables::DisplayEffect effect,
                                    const Pos& pos, bool moveCamera, core::voidDelegate done) {
  auto* fx = Effects();
  const int number = static_cast<int>(direction);
  int d = number;
  bool shown = false;
  // Captures the locals by reference, `done` included, so it may only be used within this call.
  // The short-circuit order keeps the effects service from being asked with an empty list.
  auto fade = [&](const std::vector<int32_t>& buildings, int32_t camera) {
    // An empty list has nothing to fade; the skill is still applied.
    return fx && !buildings.empty() && fx->PlayBuildingFadeOut(effect, buildings, camera, done);
  };
  auto fadeAtFirst = [&](const std::vector<int32_t>& buildings) {
    return fade(buildings, buildings.empty() ? 0 : buildings.front());
  };
  // The world-map shows: the directions whose effect belongs to the map, and the duration
  // skill's.
  const bool onField =
      rules::GameUtils::GetGameStateByDisplayDirection(direction) == NetGameState::Field ||
      direction == DisplayDirection::DD_DurationActiveSkill_01;
  // Replaces the number, so a map direction takes the map branch even if its own number also has a
  // town case below.
  if (onField) d = -1;
  switch (d) {
    case -1:
      shown = fx && fx->PlayField(effect, pos, moveCamera, done);
      break;
    case 1:
    case 28:
    case 31:
      shown = fade(PositionsOf({BuildingType::BT_FootmanBarrack, BuildingType::BT_ArcheryBarrack,
                                BuildingType::BT_RiderBarrack, BuildingType::BT_SiegeBarrack}),
                   24);
      break;
    case 2:
      shown = fx && fx->PlayBlessing(done);
      break;
    case 4:
    case 13:
      shown = fx && fx->PlayStamina(done);
      break;
    case 5: {
      std::vector<pc::HammerObj> hammers;
      core::cMyTownInfo* town = Town();
      if (town && town->MyHammerInfo_data)
        for (const auto& h :
             town->MyHammerInfo_data->Hammers.value_or(std::vector<pc::HammerObj>{}))
          if (h.State == 2) hammers.push_back(h);
      // Only the hammers picked above are sorted, by type, with equal types in list order. The
      // first one whose building still exists becomes the camera's target.
      std::stable_sort(
          hammers.begin(), hammers.end(),
          [](const pc::HammerObj& a, const pc::HammerObj& b) { return a.Type < b.Type; });
      std::vector<int32_t> at;
      // The town pointer needs no check here: without a town the list is empty and the loop body
      // does not run.
      for (const auto& h : hammers)
        if (town->GetBuildingObjAt(h.BuildingPos)) at.push_back(h.BuildingPos);
      shown = fadeAtFirst(at);
      break;
    }
    case 7:
    case 14:
    case 26:
      shown = fadeAtFirst(PositionOf(BuildingType::BT_Academy));
      break;
    case 10:
      shown = fadeAtFirst(PositionOf(BuildingType::BT_BattleWorkshop));
      break;
    case 11:
      shown = fade(PositionsOf({BuildingType::BT_Ruins}), 105);
      break;
    case 18:
      shown = fadeAtFirst(PositionOf(BuildingType::BT_SiegeBarrack));
      break;
    case 22:
      shown = fade(PositionsOf({BuildingType::BT_Farm, BuildingType::BT_LumberCamp,
                                BuildingType::BT_Quarry, BuildingType::BT_IronMine}),
                   120);
      break;
    case 24:
    case 32: {
      std::vector<const pc::BuildingObj*> list;
      core::cMyTownInfo* town = Town();
      if (town)
        for (const pc::BuildingObj* b : town->GetBuildingObjList(BuildingType::BT_Hospital))
          list.push_back(b);
      // With the highest level first, the camera goes to the best hospital while all of them fade.
      shown = fadeAtFirst(SortedHospitals(list));
      break;
    }
    case 25:
      shown = fadeAtFirst(PositionOf(BuildingType::BT_ArcheryBarrack));
      break;
    case 27:
      shown = fadeAtFirst(PositionOf(BuildingType::BT_FootmanBarrack));
      break;
    case 29:
      shown = fadeAtFirst(PositionOf(BuildingType::BT_RiderBarrack));
      break;
    case 30: {
      // The fragments arrive a second after the ruins have faded.
      core::voidDelegate later = [this, done] { DelayVoidDelegate(1.0f, done); };
      const auto at = PositionOf(BuildingType::BT_Ruins);
      shown = fx && !at.empty() && fx->PlayBuildingFadeOut(effect, at, at.front(), later);
      // If nothing could be shown, the delayed version takes the place of `done`, so the
      // one-second wait applies in both cases. `later` holds its own copy of the original, so the
      // assignment does not make it call itself.
      if (!shown) done = later;
      break;
    }
    default:
      break;
  }
  if (shown) return;
  engine::log::Info("GameRoutine: the skill effect of direction " + std::to_string(number) +
                    " has nothing to show on; applied unshown");
  if (done) done();
}

// ---- After-effects -------------------------------------------------------------------------

void HubWorldSkill::ProgressBeforeGreatmanSkillEffect(GreatmanSkillType skill) {
  if (const auto* row = First(Greatmen().GreatmanSkill_Active,
                              &nDataTables::cGreatmanSkill_Active::GreatmanSkillType, skill))
    ProgressBeforeSkill(row->ActiveEffectType);
}

void HubWorldSkill::ProgressBeforeSkill(ActiveEffectType type) {
  // A recall brings the troops home, so the auto-hunt target is dropped before the marches are
  // shown again. Other effect types need no preparation.
  if (type == ActiveEffectType::AET_Recall) Self().RemoveAutoHuntMonster();
}

void HubWorldSkill::ProgressAfterGreatmanSkillEffect(
    GreatManType type, GreatmanSkillType skill,
    const std::shared_ptr<pc::RspUseGreatmanSkill_data>& rsp) {
  const auto& info = core::GameData::GreatmanInfo;
  if (!info) return;
  auto man = std::find_if(
      info->greatmanInfoList.begin(), info->greatmanInfoList.end(),
      [type](const pc::GreatmanInfo& g) { return g.GreatmanType == static_cast<uint16_t>(type); });
  // Nothing is applied unless the great man is in the client's list with a skill list of his own.
  // A skill without an active row ends a few lines further down in the same way.
  if (man == info->greatmanInfoList.end() || !man->SkillList) return;
  const auto* row = First(Greatmen().GreatmanSkill_Active,
                          &nDataTables::cGreatmanSkill_Active::GreatmanSkillType, skill);
  if (!row) return;
  // The empty position means that an effect aimed at a town never matches mine from this path. A
  // missing reply is treated as one without rewards.
  ProgressAfterActiveSkill(row->ActiveEffectType, row->EffectValue,
                           rsp ? rsp->RewardItemList.value_or(ItemList{}) : ItemList{},
                           rsp ? rsp->RewardUnitList.value_or(UnitList{}) : UnitList{}, Pos{});
}

void HubWorldSkill::ProgressAfterWorldTreasureSkill(
    const nDataTables::cWorldTreasure_SkillMapping& mapping, const Pos& pos, bool owner,
    bool duration) {
  // Asks for the objects in view again, but only on the world map. The state is read when this
  // runs, since the player may have left the map during the show.
  auto refresh = [] {
    if (CurrentState() != NetGameState::Field) return;
    if (auto* field = Field()) field->ReqFieldViewport();
  };
  if (!owner && !duration) {
    // Another lord's buff: the map changes only where his side's towns are in view.
    if (rules::GameUtils::CheckWorldTreasureOwnerInField(mapping.WorldTreasureSkillType, true))
      refresh();
    return;
  }
  // Another lord's hit is applied to my copy of the state, with the hit position deciding whether
  // my town is concerned. My own uses skip this and only refresh the map.
  if (!owner && duration) {
    if (const auto* active = First(Treasures().WorldTreasureSkill_Active,
                                   &nDataTables::cWorldTreasureSkill_Active::WorldTreasureSkillType,
                                   mapping.WorldTreasureSkillType))
      ProgressAfterActiveSkill(active->ActiveEffectType, active->EffectValue, {}, {}, pos);
  }
  refresh();
}

// Brings the client's copy in line with what the skill did, either by editing it directly or by
// asking for the changed part. Each case tolerates missing town data, which may not have been
// loaded yet.
void HubWorldSkill::ProgressAfterActiveSkill(ActiveEffectType type, float value,
                                             const ItemList& items, const UnitList& units,
                                             const Pos& pos) {
  core::cMyTownInfo* town = Town();
  auto* hubTown = core::services::Get<core::services::HubTown>();
  // For the acceleration effects the value is in seconds: 1800 takes 1,800,000,000,000 ns off an
  // end tick. Other effects read the raw value or none at all.
  const int64_t shorten = Nanos(value);
  switch (type) {
    case ActiveEffectType::AET_Recall:
      if (auto* field = Field()) field->ReqMarchListByViewportOfBoth({});
      break;
    case ActiveEffectType::AET_StaminaRecovery:
      // The fraction is cut off before adding, so 50.9 raises a stamina of 80 to 130. The addition
      // saturates, and the notice goes out even when there is no lord data to change.
      if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo)
        town->MyLordInfo_data->LordInfo->Stamina = base::SaturatingAdd(
            town->MyLordInfo_data->LordInfo->Stamina, base::TruncSaturate<int32_t>(value));
      NotifyUpdateLordStamina();
      break;
    case ActiveEffectType::AET_DefenseWeaponCraft:
      Self().ReqGetMyDefenseWeaponInfo();
      break;
    case ActiveEffectType::AET_GetAllResourceRightaway:
      Self().UpdateWalletInfo();
      Self().NotifyResView();
      break;
    case ActiveEffectType::AET_TakeArtifactFragment:
      if (hubTown)
        for (const pc::InvenItem& item : items)
          hubTown->MakeGatheringItemEff(item.ItemType, item.ItemCount);
      // Only the fragment store changed.
      Self().UpdateInventory(nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom);
      break;
    case ActiveEffectType::AET_CompleteSearchingTownRuin:
      // The end is set one nanosecond ahead of now, so the exploration is over by the next time
      // anything compares it with the clock.
      if (town && town->TownRuinsInfo_data && town->TownRuinsInfo_data->Info) {
        --town->TownRuinsInfo_data->Info->RemainFinishCount;
        town->TownRuinsInfo_data->Info->ExploreEndTick = base::SaturatingAdd(Now(), 1);
      }
      Self().UpdateInventory(nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom);
      break;
    case ActiveEffectType::AET_AccelerationTownBuildTime:
      // Every hammer in the list is shortened, whatever its state. An end tick may fall before the
      // current time this way.
      if (town && town->MyHammerInfo_data)
        for (pc::HammerObj& h : Items(town->MyHammerInfo_data->Hammers))
          h.EndTick = base::SaturatingSub(h.EndTick, shorten);
      break;
    case ActiveEffectType::AET_AccelerationTechResearchTime:
      if (town && town->MyTownTechResearchInfo_data && town->MyTownTechResearchInfo_data->Info)
        town->MyTownTechResearchInfo_data->Info->EndTick =
            base::SaturatingSub(town->MyTownTechResearchInfo_data->Info->EndTick, shorten);
      break;
    case ActiveEffectType::AET_CreatSiegeBarrackHighestTearUnit:
    case ActiveEffectType::AET_CreatFootmanBarrackHighestTearUnit:
    case ActiveEffectType::AET_CreatArcheryBarrackHighestTearUnit:
    case ActiveEffectType::AET_CreatRiderBarrackHighestTearUnit: {
      // Without units there is nothing to add, and the animation below takes the first unit's
      // type, so the list must not be empty.
      if (units.empty()) break;
      Self().AddTownUnit(units);
      // The last branch covers the riders without testing for them. A further unit-creating effect
      // added to the case labels needs a branch of its own, or it would fly to the rider barrack.
      const BuildingType barrack =
          type == ActiveEffectType::AET_CreatSiegeBarrackHighestTearUnit
              ? BuildingType::BT_SiegeBarrack
          : type == ActiveEffectType::AET_CreatFootmanBarrackHighestTearUnit
              ? BuildingType::BT_FootmanBarrack
          : type == ActiveEffectType::AET_CreatArcheryBarrackHighestTearUnit
              ? BuildingType::BT_ArcheryBarrack
              : BuildingType::BT_RiderBarrack;
      if (auto* fx = Effects())
        fx->MoveTraningUnit(rules::GameUtils::GetBuildingPos(barrack), units.front().Type);
      break;
    }
    case ActiveEffectType::AET_AccelerationAllTroopTrainingTime:
      if (town && town->MyTownTrainingInfoList_data)
        for (pc::TownTrainingInfo& t : Items(town->MyTownTrainingInfoList_data->InfoList))
          t.EndTick = base::SaturatingSub(t.EndTick, shorten);
      break;
    case ActiveEffectType::AET_TargetTownWallFire: {
      // Only a fire on my own town matters here. The town data is requested first and the wall
      // timer starts from the callback, which checks that the hub still exists because it may run
      // much later.
      if (!AtMyTown(pos)) break;
      if (auto* hub = core::services::Get<core::services::NotificationHub>())
        hub->Request(
            core::services::HubRequest::ReqMyTownInfo,
            [] {
              if (GameRoutine::HasInstance()) GameRoutine::instance()->StartWallBurnTimer();
            },
            false);
      break;
    }
    default:
      break;
  }
}

// ---- Pushed skills of other lords -------------------------------------------------------------

namespace {

// Before login, or with an empty lord ID, no treasure is mine. The test for an empty ID also keeps
// a treasure without an owner from matching it.
bool IsMyTreasure(const nDataTables::cWorldTreasure_SkillMapping& mapping) {
  const auto& login = core::GameData::rspLogin_data;
  const std::string mine = login ? login->LordID.value_or("") : std::string();
  return !mine.empty() &&
         rules::GameUtils::GetWorldTreasureOwnerUUID(mapping.WorldTreasureType) == mine;
}

void PlaySkillSound(WorldTreasureSkillType skill) {
  const auto& sounds = datatables::SoundTable()->Sound_WorldTreasureSkill;
  if (const auto* sound =
          First(sounds, &nDataTables::cSound_WorldTreasureSkill::WorldTreasureSkillType, skill))
    PlaySE(sound->SkillSoundName);
}

}  // namespace

// The show of a non-duration skill plays the skill's sound itself, so these handlers start it
// only where the show plays another clip.
void HubWorldSkill::OnNotiWorldTreasureUseSkill(const pc::NotiWorldTreasureUseSkill_data& noti) {
  const auto skill = static_cast<WorldTreasureSkillType>(noti.WorldTreasureSkillType);
  const auto* row = MappingOf(skill);
  // My own uses were already shown and applied when the reply arrived, so handling the push as
  // well would do it twice.
  if (!row || IsMyTreasure(*row)) return;
  const nDataTables::cWorldTreasure_SkillMapping mapping = *row;
  const Pos pos = noti.Pos.value_or(Pos{});
  switch (mapping.WorldTreasureSkillGroup) {
    case WorldTreasureSkillTypeGroup::WTSTG_Buff:
      // The two checks are tried in order: if the first holds, the skill is shown; if only the
      // second holds, the after-effects run without a show and refresh the map.
      if (rules::GameUtils::CheckWorldTreasureOwnerInField(skill, false))
        PlayWorldTreasureSkillEffect(mapping, pos, false, false, false);
      else if (rules::GameUtils::CheckWorldTreasureOwnerInField(skill, true))
        ProgressAfterWorldTreasureSkill(mapping, pos, false);
      return;
    case WorldTreasureSkillTypeGroup::WTSTG_DurationActive:
      // With the target in view, the show applies the result when it ends. A hit on my town while
      // it is out of view is applied directly, so a wall fire still reaches my data. Any other
      // unseen hit is ignored.
      if (rules::GameUtils::CheckWorldTreasureSkillTargetInField(&pos)) {
        PlaySkillSound(skill);
        PlayWorldTreasureSkillEffect(mapping, pos, false, false, true);
      } else if (AtMyTown(pos)) {
        if (const auto* active =
                First(Treasures().WorldTreasureSkill_Active,
                      &nDataTables::cWorldTreasureSkill_Active::WorldTreasureSkillType, skill))
          ProgressAfterActiveSkill(active->ActiveEffectType, active->EffectValue, {}, {}, pos);
      }
      return;
    default:
      return;
  }
}

void HubWorldSkill::OnNotiStartDurationActiveSkill(
    const pc::NotiStartDurationActiveSkill_data& noti) {
  if (!noti.SkillInfo) return;
  const auto type =
      static_cast<nDataTables::DurationActiveSkillType>(noti.SkillInfo->DurationActiveSkillType);
  // The push names only the duration type, so the skill is found in two steps: the active row by
  // that type, then the mapping row by that row's skill. If either is missing, nothing happens.
  const auto* active =
      First(Treasures().WorldTreasureSkill_Active,
            &nDataTables::cWorldTreasureSkill_Active::DurationActiveSkillType, type);
  const auto* row = active ? MappingOf(active->WorldTreasureSkillType) : nullptr;
  if (!row || IsMyTreasure(*row)) return;
  if (!rules::GameUtils::CheckWorldTreasureOwnerInField(row->WorldTreasureSkillType, false)) return;
  const nDataTables::cWorldTreasure_SkillMapping mapping = *row;
  // Shown with the duration flag off, since this is the skill being switched on and not a hit on a
  // town. The after-effects then do no more than refresh the map.
  PlayWorldTreasureSkillEffect(mapping, noti.Pos.value_or(Pos{}), false, false, false);
}

// ---- Fan-outs ---------------------------------------------------------------------------------

void HubWorldSkill::NotifyUseGreatmanSkill(GreatManType type, GreatmanSkillType skill,
                                           const pc::RspUseGreatmanSkill_data& rsp) {
  // The reply is only lent to the views for the length of the call; the continuation in
  // ReqUseGreatmanSkill keeps it alive until then.
  Notify([&](core::GameNotification& v) { v.OnUseGreatmanSkill(type, skill, rsp); });
}
void HubWorldSkill::NotifyUpdateGreatmanSkillCoolTime(GreatManType type, GreatmanSkillType skill) {
  Notify([&](core::GameNotification& v) { v.OnUpdateGreatmanSkillCoolTime(type, skill); });
}
void HubWorldSkill::NotifyFinishGreatmanSkillCoolTime(GreatManType type, GreatmanSkillType skill) {
  Notify([&](core::GameNotification& v) { v.OnFinishGreatmanSkillCoolTime(type, skill); });
}
void HubWorldSkill::NotifyFinishGreatmanBuffSkill(GreatmanSkillType skill) {
  Notify([&](core::GameNotification& v) { v.OnFinishGreatmanBuffSkill(skill); });
}
void HubWorldSkill::NotifyChangeWorldTreasureSkillCoolTime() {
  Notify([](core::GameNotification& v) { v.OnChangeWorldTreasureSkillCoolTime(); });
}
void HubWorldSkill::NotifyWorldTreasureSkillDurationEnd() {
  Notify([](core::GameNotification& v) { v.OnWorldTreasureSkillDurationEnd(); });
}
// Carries no data, so GameData's list must be up to date before this is sent. Both reply handlers
// change the list first and notify afterwards.
void HubWorldSkill::NotifyUpdateDurationActiveSkillInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateDurationActiveSkillInfo(); });
}
void HubWorldSkill::NotifyUpdateLordStamina() {
  Notify([](core::GameNotification& v) { v.OnUpdateLordStamina(); });
}

}  // namespace routine
