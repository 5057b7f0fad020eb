/*
 * Answers questions about world treasures by joining their sheets with the server data held in
 * GameData: the owner list, the cool-downs, the running active skills and the towns in view. A
 * skill leads through its mapping row to its treasure, and from there to the owner. Effect times
 * build on the cool-down end, so the duration check asks for the cool-down first. Nothing is
 * stored here, and absent data gives a neutral answer such as null, 0, false or empty text.
 */
#include "rules/field/WorldTreasureRules.h"

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/WorldContentCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/RowLookup.h"
#include "rules/hero/SkillUseChecks.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/WorldTreasureTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using core::services::NetGameState;
using nDataTables::WorldTreasureSkillTypeGroup;

namespace {

auto& Tables() { return *datatables::WorldTreasureTable(); }

const nDataTables::cWorldTreasure_Attribute* Attribute(WorldTreasureType type) {
  return FindFirstRow(Tables().WorldTreasure_Attribute,
                      [&](const auto& r) { return r.WorldTreasureType == type; });
}
const nDataTables::cWorldTreasure_SkillMapping* Mapping(WorldTreasureSkillType skill) {
  return FindFirstRow(Tables().WorldTreasure_SkillMapping,
                      [&](const auto& r) { return r.WorldTreasureSkillType == skill; });
}

// Makes an absent text and an empty one look the same. The view points into the record and must
// not outlive it.
std::string_view Str(const std::optional<std::string>& s) {
  return s ? std::string_view(*s) : std::string_view();
}

// The pointer leads into the owner list of the reply, so use it at once and do not keep it across
// a new reply.
const pc::WorldTreasureOwnerInfo* Owner(WorldTreasureType type) {
  const auto& data = core::GameData::WorldTreasureData;
  if (!data || !data->RspGetWorldTreasureInfo || !data->RspGetWorldTreasureInfo->OwnerInfos)
    return nullptr;
  for (const auto& o : *data->RspGetWorldTreasureInfo->OwnerInfos)
    if (o.WorldTreasureType == static_cast<uint16_t>(type)) return &o;
  return nullptr;
}

// Without a transport the tick is 0, so a skill with a positive cool-down end then counts as still
// cooling down.
int64_t Tick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTick() : 0;
}

bool InField() {
  const auto* ui = core::services::Get<core::services::NetworkPopups>();
  return ui && ui->CurrentGameState() == NetGameState::Field;
}

// A view onto the viewport reply's own list, not a copy; it is empty while a part of the reply is
// absent.
std::span<const pc::FieldTownShortInfo> ViewTowns() {
  const auto& field = core::GameData::_FieldInfo;
  if (!field || !field->RspFieldViewport_data || !field->RspFieldViewport_data->FieldTownObjs)
    return {};
  return *field->RspFieldViewport_data->FieldTownObjs;
}

// Compares the first two coordinates and ignores further ones. A missing or short position matches
// nothing, not even another missing one.
bool SamePos(const std::optional<std::vector<int32_t>>& a, const std::vector<int32_t>& b) {
  return a && a->size() >= 2 && b.size() >= 2 && (*a)[0] == b[0] && (*a)[1] == b[1];
}

}  // namespace

const nDataTables::cWorldTreasure_Attribute* GetWorldTreasureAttribute(WorldTreasureType type) {
  return Attribute(type);
}

std::string GetWorldTreasureNameString(WorldTreasureType type) {
  const auto* row = Attribute(type);
  return row ? LocalText("String_Name_WorldTreasure", row->WorldTreasureNameString) : std::string();
}

std::string GetWorldTreasureExplainString(WorldTreasureType type) {
  const auto* row = Attribute(type);
  return row ? LocalText("String_Explain_WorldTreasure", row->WorldTreasureExplainString)
             : std::string();
}

std::string GetWorldTreasureSpriteName(WorldTreasureType type) {
  const auto* row = Attribute(type);
  return row ? row->WorldTreasureIconIMG : std::string();
}

std::string GetWorldTreasure3dObjectPath(WorldTreasureType type) {
  const auto* row = Attribute(type);
  // An unknown type gives the bare folder prefix, not an empty text, so a test for empty does not
  // detect it.
  return "World_Treasure/" + (row ? row->WorldTreasure3dMapping : std::string());
}

std::string GetWorldTreasureOwnerNameWithAlliance(WorldTreasureType type) {
  const auto* o = Owner(type);
  // A treasure missing from the list and one listed without an owner id both count as unowned.
  if (!o || Str(o->OwnerUUID).empty()) return LocalText("String_UI_WorldTreasure", 4);
  return GetAllianceInitialWithText(Str(o->OwnerAllianceInitial), Str(o->Nickname));
}

std::string GetWorldTreasureOwnerUUID(WorldTreasureType type) {
  const auto* o = Owner(type);
  return o ? std::string(Str(o->OwnerUUID)) : std::string();
}

// Keeps the order of the owner list. An empty lordUUID matches the entries without an owner, since
// Str reads an absent id as empty text.
std::vector<WorldTreasureType> GetUsersWorldTreasureTypeList(std::string_view lordUUID) {
  std::vector<WorldTreasureType> types;
  const auto& data = core::GameData::WorldTreasureData;
  if (!data || !data->RspGetWorldTreasureInfo || !data->RspGetWorldTreasureInfo->OwnerInfos)
    return types;
  for (const auto& o : *data->RspGetWorldTreasureInfo->OwnerInfos)
    if (Str(o.OwnerUUID) == lordUUID)
      types.push_back(static_cast<WorldTreasureType>(o.WorldTreasureType));
  return types;
}

// The tick at which the cool-down ends, from the first entry for the skill; 0 when there is none,
// which reads as long over.
int64_t GetWorldTreasureSkillCoolDownTick(WorldTreasureSkillType skill) {
  const auto& data = core::GameData::WorldTreasureData;
  if (!data || !data->skillCoolTimeInfo || !data->skillCoolTimeInfo->SkillCoolTimeList) return 0;
  for (const auto& c : *data->skillCoolTimeInfo->SkillCoolTimeList)
    if (c.SkillType == static_cast<uint16_t>(skill)) return c.CooldownEndTick;
  return 0;
}

bool CheckWorldTreasureSkillCoolTime(WorldTreasureSkillType skill, int64_t now) {
  // The end is exclusive: at the very tick of the cool-down end the skill is ready again.
  return now < GetWorldTreasureSkillCoolDownTick(skill);
}
bool CheckWorldTreasureSkillCoolTime(WorldTreasureSkillType skill) {
  return CheckWorldTreasureSkillCoolTime(skill, Tick());
}

int64_t GetWorldTreasureSkillDurationTime(WorldTreasureSkillType skill) {
  const auto* m = Mapping(skill);
  if (!m) return 0;
  const int64_t coolEnd = GetWorldTreasureSkillCoolDownTick(skill);
  if (m->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_Buff) {
    const auto* buff = FindFirstRow(Tables().WorldTreasureSkill_Buff, [&](const auto& r) {
      return r.WorldTreasureSkillType == skill;
    });
    if (!buff) return 0;
    // The moment of use is not stored, but it is the cool-down end less the cool-down time. In
    // seconds, an end at 1000 with a cool-down of 600 and a duration of 60 means use at 400 and an
    // effect until 460. With no cool-down entry the same skill gives 0 + 60 - 600 = -540, long
    // past.
    return coolEnd + ChangeSecToNanoSec(int64_t{buff->DurationTimeSec}) -
           ChangeSecToNanoSec(int64_t{buff->CoolTimeSec});
  }
  if (m->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_DurationActive) {
    // The running list knows active skill types, not treasure skills, so the sheet row translates
    // between them. A skill with no running entry falls through to 0.
    const auto* active = FindFirstRow(Tables().WorldTreasureSkill_Active, [&](const auto& r) {
      return r.WorldTreasureSkillType == skill;
    });
    const auto& running = core::GameData::durationActiveSkillList;
    if (!active || !running) return 0;
    for (const auto& d : *running)
      if (d.DurationActiveSkillType == static_cast<uint16_t>(active->DurationActiveSkillType))
        return d.EndTick;
  }
  return 0;
}

bool CheckWorldTreasureSkillDurationTime(WorldTreasureSkillType skill, int64_t now) {
  // The cool-down shows that this skill was used: a running entry is matched by its active type
  // alone and does not name the treasure skill. It also caps the effect, which never reads as
  // running past the cool-down end.
  if (!CheckWorldTreasureSkillCoolTime(skill, now)) return false;
  return now < GetWorldTreasureSkillDurationTime(skill);
}
bool CheckWorldTreasureSkillDurationTime(WorldTreasureSkillType skill) {
  return CheckWorldTreasureSkillDurationTime(skill, Tick());
}

// Fills the record shared with greatman skills. A treasure skill has no learning step here, so
// isLearned is set without a check; the two time flags are taken at the current server tick.
ActiveSkillDataGroup GetWorldTreasureActiveSkillDataGroup(WorldTreasureSkillType skill) {
  ActiveSkillDataGroup group;
  group.isGreatmanSkill = false;
  group.worldTreasureSkillType = skill;
  group.isLearned = true;
  group.isCoolDown = CheckWorldTreasureSkillCoolTime(skill);
  group.isDurationTime = CheckWorldTreasureSkillDurationTime(skill);
  return group;
}

// A skill without a display row gives None, so callers need to handle that state.
NetGameState GetGameStateByWorldTreasureSkillType(WorldTreasureSkillType skill) {
  const auto* row = FindFirstRow(Tables().WorldTreasureSkillDisplay,
                                 [&](const auto& r) { return r.WorldTreasureSkillType == skill; });
  return row ? GetGameStateByDisplayDirection(row->WorldTreasureDisplayDirection)
             : NetGameState::None;
}

bool CheckWorldTreasureOwnerInField(WorldTreasureSkillType skill, bool sameAlliance) {
  if (!InField()) return false;
  const auto* m = Mapping(skill);
  const auto* o = m ? Owner(m->WorldTreasureType) : nullptr;
  if (!o) return false;
  // An owner without a position gets an empty one, which SamePos never matches.
  const std::vector<int32_t> ownerPos = o->FieldPos.value_or(std::vector<int32_t>{});
  const std::string_view alliance = Str(o->OwnerAllianceUUID);
  for (const auto& town : ViewTowns()) {
    // With sameAlliance set, a town of any member of the owner's alliance is enough, and positions
    // are not compared. An owner without an alliance falls back to the position test, so that
    // towns without an alliance do not match each other by their empty ids.
    if (sameAlliance && !alliance.empty()) {
      if (Str(town.AllianceUUID) == alliance) return true;
    } else if (SamePos(town.Pos, ownerPos)) {
      return true;
    }
  }
  return false;
}

// Unlike SamePos this compares whole vectors: a coordinate {3, 4, 0} does not match a town at {3,
// 4}. A null or short coordinate gives false.
bool CheckWorldTreasureSkillTargetInField(const std::vector<int32_t>* coordinate) {
  if (!coordinate || coordinate->size() < 2 || !InField()) return false;
  for (const auto& town : ViewTowns())
    if (town.Pos && *town.Pos == *coordinate) return true;
  return false;
}

}  // namespace rules::GameUtils
