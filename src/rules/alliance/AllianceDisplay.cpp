/*
 * Turns alliance table rows and the alliance replies held in core::GameData into names, sprites,
 * textures, colours, rewards and yes/no hints for the screens. Lookups go through First, a linear
 * scan by type, grade or level, and a search that finds no row falls back to a neutral value such
 * as an empty text, so callers get no error signal. The functions send no request themselves:
 * their answers are as fresh as the last stored reply. The monster countdowns come in pairs, one
 * taking the server tick as an argument and one reading it from the Transport service before
 * calling the first.
 */
#include "rules/alliance/AllianceDisplay.h"

#include <algorithm>

#include "base/Enum.h"
#include "base/NanoTicks.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/Resmanager.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/hero/PowerRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/ResearchNames.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/FameGradeTable.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/readers/AllianceReaders.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::AllianceNationalFlagType;
using nDataTables::IconDisplayAtlasType;

namespace {

// The result points into `rows` itself, so the container must outlive it; never pass a temporary.
// When the elements are pointers, the result is a pointer to a pointer, as in
// GetAllianceAchievementExplain. With duplicate keys the earliest row wins.
template <class Rows, class Pred>
auto First(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
  for (const auto& row : rows)
    if (pred(row)) return &row;
  return nullptr;
}

// A null `name` changes the atlas but keeps the sprite name the widget already had; to blank the
// name, pass a pointer to an empty string. A null sprite is ignored.
void SetAtlasSprite(widgets::UISprite* sprite, IconDisplayAtlasType atlas,
                    const std::string* name) {
  if (!sprite) return;
  sprite->SetAtlas(GetAtlas(atlas));
  if (name) sprite->SetSpriteName(*name);
}

// Gives 0 when no Transport service is registered.
int64_t ServerTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTick() : 0;
}

// An alliance without a chosen flag shows the ROC flag, the same one
// GetAllianceNationalFlagTexture uses for a lord without an alliance.
AllianceNationalFlagType OrDefault(AllianceNationalFlagType t) {
  return t == AllianceNationalFlagType::ANFT_None ? AllianceNationalFlagType::ANFT_ROC : t;
}

const nDataTables::cAllianceMonster_Attribute* MonsterAttribute(int level) {
  return First(datatables::AllianceBuildingTable()->AllianceMonster_Attribute,
               [&](const auto& r) { return r.AllianceMonsterLevel == level; });
}

}  // namespace

// A missing row is logged and yields the literal word "Empty", not an empty text, so callers
// cannot detect the failure with empty().
std::string GetFieldObjectName(FieldObjType _type) {
  const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(_type);
  if (!row) {
    core::Debug::Log("GetFieldObjectName: no attribute row for " + base::EnumName(_type));
    return "Empty";
  }
  return LocalText("String_Name_FieldObject", row->ObjectNameKey);
}

// A name given by the caller wins; the table name of the kind is only the fallback.
std::string GetAllianceFieldObjectName(std::string_view name, FieldObjType kind) {
  return name.empty() ? GetFieldObjectName(kind) : std::string(name);
}

// The key comes from the farm row of the resource but is looked up among the field object names.
std::string GetAllianceResourceName(nDataTables::StackableType type) {
  const auto* row = First(datatables::AllianceBuildingTable()->AllianceFarm_Attribute,
                          [&](const auto& r) { return r.StackableType == type; });
  return row ? LocalText("String_Name_FieldObject", row->StringKeyIDX) : std::string();
}

std::string GetAllianceMarkName(nDataTables::AllianceMarkImage mark) {
  switch (mark) {
    case nDataTables::AllianceMarkImage::AMI_Default:
      return LocalText("String_UI_Alliance", 10131);
    case nDataTables::AllianceMarkImage::AMI_Sword:
      return LocalText("String_UI_Alliance", 10132);
    case nDataTables::AllianceMarkImage::AMI_Shield:
      return LocalText("String_UI_Alliance", 10133);
    default:
      return {};
  }
}

// For a kind without a row the atlas is still switched while the old sprite name stays, unlike
// SetAllianceBookMarkSprite, which blanks it.
void SetAllianceBuildingSprite(widgets::UISprite* sprite, FieldObjType kind) {
  const auto* row = First(datatables::AllianceBuildingTable()->AllianceBuilding_Attribute,
                          [&](const auto& r) { return r.FieldObjType == kind; });
  SetAtlasSprite(sprite, IconDisplayAtlasType::IDAT_AllianceBuilding,
                 row ? &row->IconName : nullptr);
}

std::string GetAllianceBuildingSpriteName(FieldObjType kind) {
  const auto* row = First(datatables::AllianceBuildingTable()->AllianceBuilding_Attribute,
                          [&](const auto& r) { return r.FieldObjType == kind; });
  return row ? row->IconName : std::string();
}

void SetAllianceBookMarkSprite(widgets::UISprite* sprite, nDataTables::AllianceMarkImage mark) {
  const auto* row = First(datatables::AllianceTable()->AllianceMark,
                          [&](const auto& r) { return r.AllianceMarkImage == mark; });
  // Static so that the address handed to SetAtlasSprite refers to a lasting string and none is
  // built per call.
  static const std::string kNone;
  SetAtlasSprite(sprite, IconDisplayAtlasType::IDAT_AllianceFlag,
                 row ? &row->MarkImageName : &kNone);
}

std::string AllianceNationalFlagTextureName(AllianceNationalFlagType type) {
  type = OrDefault(type);
  const auto* row = First(datatables::AllianceTable()->AllianceNationalFlag,
                          [&](const auto& r) { return r.AllianceNationalFlagType == type; });
  return row ? row->Texture_Name : std::string();
}

void SetAllianceNationalFlagSprite(widgets::UISprite* sprite, AllianceNationalFlagType type) {
  const std::string name = AllianceNationalFlagTextureName(type);
  SetAtlasSprite(sprite, IconDisplayAtlasType::IDAT_CountryFlag, &name);
}

std::shared_ptr<engine::Asset> GetAllianceNationalFlagTexture(AllianceNationalFlagType type) {
  return LoadTexture({"Flag/Flag_T/" + AllianceNationalFlagTextureName(type), "png"});
}

std::shared_ptr<engine::Asset> GetAllianceNationalFlagTexture() {
  // Membership is tested before the record is read, and the record may still be null; both cases
  // end at the ROC flag.
  const auto* mine = CheckJoinAlliance() ? MyAllianceRecord() : nullptr;
  return GetAllianceNationalFlagTexture(mine ? AllianceNationalFlagType(mine->NationalFlag)
                                             : AllianceNationalFlagType::ANFT_ROC);
}

// True when a stored bookmark lies at position `c`. Without an alliance or a received list the
// answer is false, which therefore also covers "not loaded yet". Entries without a position are
// skipped.
bool CheckAllianceBookmarkWhichHave(const std::vector<int32_t>& c) {
  const auto& alliance = core::GameData::MyAllianceInfo;
  // The conditional with nullptr yields a temporary, and binding it to the const reference keeps
  // it alive to the end of the function.
  const auto& reply = alliance ? alliance->rspGetAllianceBookmarkList : nullptr;
  if (!reply || !reply->BookmarkList) return false;
  return std::any_of(reply->BookmarkList->begin(), reply->BookmarkList->end(),
                     [&](const auto& m) { return m.Pos && CheckSamePos(*m.Pos, c); });
}

std::string GetAllianceTechnologyExplain(nDataTables::AllianceTechnologyType type) {
  const auto* row = First(datatables::AllianceTable()->AllianceTechnologyAttribute,
                          [&](const auto& r) { return r.AllianceTechnologyType == type; });
  return row ? LocalText("String_Explain_AllianceTechnology", row->AllyTechExplainKey)
             : std::string();
}

// Counts the filled stars, one per full part of totalExp / splitCount in integer division. With 4
// stars and a total of 11 a part is 2, so 5 points give 2 stars and 8 points already give all 4.
int AllianceTechExpToStarValue(int splitCount, int currentExp, int totalExp) {
  if (splitCount <= 0) return 0;
  const int part = totalExp / splitCount;
  // The total is smaller than the number of stars, so a part rounds down to 0. Returning here
  // shows all stars and avoids the division by zero below.
  if (part == 0) return splitCount;
  if (currentExp < part) return 0;
  // The rounded-down part can fit more often than there are stars: 10 points with parts of 2 give
  // 5, capped to 4.
  return std::min(currentExp / part, splitCount);
}

// The last row whose threshold is reached wins, so the rows must be sorted by rising points. With
// thresholds 100, 300 and 600, 450 points give the grade of the 300 row; below 100 the result is
// AMGT_None.
nDataTables::AllianceMissionGradeType GetAlMissionGradeType(int _Point) {
  auto grade = nDataTables::AllianceMissionGradeType::AMGT_None;
  for (const auto& row : datatables::AllianceTable()->AllianceMission_Data)
    if (row.AllianceMissionGradePoint <= _Point) grade = row.AllianceMissionGradeType;
  return grade;
}

// True only while the lord is in the own town and the last mission's grade still has rewards to
// take. Grade 0 means there is nothing to claim. Membership is checked before MyAllianceInfo is
// dereferenced, so keep that order.
bool ReceiveableNextAlMissionReward() {
  const auto* ui = core::services::Get<core::services::NetworkPopups>();
  if (!ui || ui->CurrentGameState() != core::services::NetGameState::MyTown) return false;
  if (!CheckJoinAlliance()) return false;
  const auto& mission = core::GameData::MyAllianceInfo->rspGetAllianceMissionInfo;
  if (!mission || mission->LastAllianceMissionGradeType == 0) return false;
  const auto* row = First(datatables::AllianceTable()->AllianceMission_Data, [&](const auto& r) {
    return static_cast<int>(r.AllianceMissionGradeType) == mission->LastAllianceMissionGradeType;
  });
  return row && mission->RewardTakeCount < row->AllianceMissionRewardCount;
}

bool CheckExistGetableAllianceMissionReward() {
  const auto& quests = core::GameData::MyAllianceInfo->GetQuestList;
  if (!quests) return false;
  const nDataTables::cQuest_PointRewardStep* pick = nullptr;
  // The number of list entries serves as the number of the last finished step; a missing list
  // counts as 0.
  const int done = quests->PointRewardStep2RewardInfo
                       ? static_cast<int>(quests->PointRewardStep2RewardInfo->size())
                       : 0;
  // Finds the first weekly step above `done`, which relies on the rows being in rising step order.
  // With two entries and steps 1 to 5 it stops at step 3.
  for (const auto& row : datatables::QuestTable()->Quest_PointRewardStep) {
    if (row.QuestRecycleType != nDataTables::QuestRecycleType::QRT_AllianceWeek) continue;
    pick = &row;
    if (static_cast<int>(row.PointRewardStepType) > done) break;
  }
  // When all steps are done the loop ends with `pick` on the last weekly row, so the step is
  // compared again to reject it. The alliance's points and the lord's own points must both reach
  // the row's needs.
  return pick && static_cast<int>(pick->PointRewardStepType) > done &&
         quests->AllinaceQuestPoint >= pick->NeedAlliancePoint &&
         quests->LordQuestPoint >= pick->NeedQuestPoint;
}

std::shared_ptr<widgets::UIAtlas> GetFameExpAtlas() {
  return GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Item_2);
}

std::string GetFameExpSpriteName() {
  const auto* row =
      First(datatables::QuestTable()->Quest_AllianceQuestPointTarget, [](const auto& r) {
        return r.QuestRecycleType == nDataTables::QuestRecycleType::QRT_AllianceWeek;
      });
  return row ? row->SpriteName : std::string();
}

// An unknown grade takes the name of the first row; the text is empty only when the table has no
// rows.
std::string GetAllianceFameGradeName(int _Grade) {
  const auto& rows = datatables::FameGradeTable()->AllianceFameGrade_Attribute;
  const auto* row = First(rows, [&](const auto& r) { return r.FameGrade == _Grade; });
  if (!row && !rows.empty()) row = &rows.front();
  return row ? LocalText("String_Name_AllianceFameGrade", row->FameGradeName) : std::string();
}

std::string GetAllianceFameGradeFullName(int _Grade) {
  return LocalText("String_UI_Alliance", 149, GetRomanNumString(_Grade),
                   GetAllianceFameGradeName(_Grade));
}

std::string GetAllianceAchievementName(nDataTables::AllianceAchievementType type) {
  const auto* row = First(datatables::FameGradeTable()->Alliance_AchievementDisplay,
                          [&](const auto& r) { return r.AllianceAchievementType == type; });
  return row ? LocalText("String_Name_AllianceFameGrade", row->AllianceAchievementName)
             : std::string();
}

// Builds the explanation of one achievement step with its target count inserted as a number text.
// The collected pointers refer to the table's rows, so the table must stay loaded until the text
// is built.
std::string GetAllianceAchievementExplain(nDataTables::AllianceAchievementType type, int step) {
  const auto table = datatables::FameGradeTable();
  std::vector<const nDataTables::cAlliance_Achievement*> steps;
  for (const auto& r : table->Alliance_Achievement)
    if (r.AllianceAchievementType == type) steps.push_back(&r);
  const auto* display = First(table->Alliance_AchievementDisplay,
                              [&](const auto& r) { return r.AllianceAchievementType == type; });
  if (!display || steps.empty()) return {};
  // Steps count from 1. With three rows, step 0 becomes 1 and step 7 becomes 3. The empty list was
  // ruled out above, as clamp needs an upper bound not below the lower one.
  step = std::clamp(step, 1, static_cast<int>(steps.size()));
  const auto* row = First(steps, [&](const auto* r) { return r->Step == step; });
  // If no row carries that step number, the row at that position in table order is used; the clamp
  // keeps the index in range.
  const int64_t purpose = row ? (*row)->PurposeCount : steps[step - 1]->PurposeCount;
  return LocalText("String_Name_AllianceFameGrade", display->AllianceAchievementExplian,
                   GetNumberString(purpose, true));
}

std::string GetAllianceMonsterGradeText(nDataTables::AllianceMonsterGrade grade) {
  const auto* row = First(datatables::AllianceBuildingTable()->AllianceMonster_GradeTab,
                          [&](const auto& r) { return r.AllianceMonsterGrade == grade; });
  return row ? LocalText("String_Name_AllianceMonsterGrade", row->AllianceMonsterGradeNameStringKey)
             : std::string();
}

// `withLevel` adds the text of the monster's grade in front of the name arguments, not the level
// number. A level without a row is logged and gives an empty text.
std::string GetAllianceMonsterName(int level, bool withLevel) {
  const auto* row = MonsterAttribute(level);
  if (!row) {
    core::Debug::Log("GetAllianceMonsterName: no attribute row for level " + std::to_string(level));
    return {};
  }
  const std::string name = GetGreatmanName(row->GreatManType);
  if (!withLevel) return name;
  return LocalText("String_UI_Alliance", 78, GetAllianceMonsterGradeText(row->AllianceMonsterGrade),
                   name);
}

std::string GetAllianceMonsterTexture(int level) {
  const auto* row = MonsterAttribute(level);
  return row ? GetBigGreatManImage(row->GreatManType) : std::string();
}

// Gathers the unit rows of the level and lets GetPower rate them like any other unit list. A level
// without rows passes a list that is present but empty, not an absent one.
float GetAllianceMonsterPower(int level) {
  std::optional<std::vector<pc::UnitObj>> units{std::in_place};
  for (const auto& row : datatables::AllianceBuildingTable()->AllianceMonster_Unit)
    if (row.AllianceMonsterLevel == level) {
      pc::UnitObj u;
      u.Type = static_cast<uint16_t>(row.UnitType);
      u.Count = row.UnitTypeCount;
      units->push_back(u);
    }
  return GetPower(*datatables::UnitTable(), units);
}

// The colour column holds hex digits with the alpha as the last two. Without `activeAlpha` they
// are cut off before conversion, so "FF8800CC" becomes "FF8800". A grade without a row gives a
// default Color32.
Color32 GetAllianceMonsterGradeColor(nDataTables::AllianceMonsterGrade grade, bool activeAlpha) {
  const auto* row = First(datatables::AllianceBuildingTable()->AllianceMonster_GradeTab,
                          [&](const auto& r) { return r.AllianceMonsterGrade == grade; });
  if (!row) return {};
  std::string_view hex = row->GradeIconColor;
  if (!activeAlpha && hex.size() >= 2) hex.remove_suffix(2);
  return ConvertHexCodeToColor32(hex);
}

// Type 1 selects the basic rewards of the row; any other value selects its fixed reward list.
std::vector<pc::InvenItem> GetAllianceMonsterReward(int level, uint16_t type) {
  const auto* row = First(datatables::AllianceBuildingTable()->AllianceMonster_Reward,
                          [&](const auto& r) { return r.AllianceMonsterLevel == level; });
  if (!row) return {};
  if (type != 1)
    return datatables::RewardTable()->GetRewardItemList(
        nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row->FixRewardIDX);
  return datatables::AllianceMonsterBasicRewards(*row);
}

// A construction tick below 1 means no running monster and gives a zero clock. Otherwise the time
// left is constructed + life - serverTick in nanoseconds: with a life of 3600 s and 600 s passed,
// 3000 s remain. The saturating steps keep extreme ticks from wrapping. After the end the
// difference is negative and is passed on as it is.
std::string GetAllianceMonsterRemainTimeText(int64_t constructed, int64_t serverTick) {
  if (constructed < 1) return "00:00:00";
  const int64_t life =
      base::SecToNano(static_cast<int64_t>(core::GameConst::AllianceMonsterLifeTimeSec));
  return GetTimeTextUseNanoSec(
      base::SaturatingSub(base::SaturatingAdd(constructed, life), serverTick));
}
std::string GetAllianceMonsterRemainTimeText(int64_t constructed) {
  return GetAllianceMonsterRemainTimeText(constructed, ServerTick());
}

// Share of the life still left: a monster built 900 s ago with a life of 3600 s gives 2700 / 3600
// = 0.75. The result is not clamped, so it falls below 0 once the life is over.
float GetAllianceMonsterRemainRatio(int64_t constructed, int64_t serverTick) {
  const int64_t life = core::GameConst::AllianceMonsterLifeTimeSec;
  // A life of no time has nothing left to show.
  if (constructed < 1 || life <= 0) return 0.0f;
  // Both ticks are reduced to whole seconds before subtracting, because the life constant is in
  // seconds.
  const int64_t left = base::SaturatingSub(base::SaturatingAdd(ChangeNanoToSec(constructed), life),
                                           ChangeNanoToSec(serverTick));
  return static_cast<float>(left) / static_cast<float>(life);
}
float GetAllianceMonsterRemainRatio(int64_t constructed) {
  return GetAllianceMonsterRemainRatio(constructed, ServerTick());
}

// Judges by the first monster entry alone. Its position must have two coordinates, and -1 in
// either one means it does not stand on the map.
bool CheckExistAllianceMonsterBuilding() {
  if (!CheckJoinAlliance()) return false;
  const auto& reply = core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data;
  if (!reply || !reply->AlFOInfo || !reply->AlFOInfo->MonsterInfo ||
      reply->AlFOInfo->MonsterInfo->empty())
    return false;
  const auto& pos = reply->AlFOInfo->MonsterInfo->front().Pos;
  return pos && pos->size() >= 2 && (*pos)[0] != -1 && (*pos)[1] != -1;
}

}  // namespace rules::GameUtils
