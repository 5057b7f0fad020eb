// Table group Tutorial: its container and the records of its sheets.
// Readers: datatables::TutorialTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>
#include <optional>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cContents_Tutorial(F) \
  F(::nDataTables::ContentsTutorialGroupType, ContentsTutorialGroupType, NONE) \
  F(int32_t, SceneNum, NONE) \
  F(int32_t, SavePoint, NONE) \
  F(int32_t, RunSpeech, NONE) \
  F(int32_t, SpeechCsv, NONE) \
  F(int32_t, NPCNameCsv, NONE) \
  F(std::string, Character, NONE) \
  F(::nDataTables::CharacterPostionType, CharacterPostionType, NONE) \
  F(int32_t, RunSPAction, NONE) \
  F(::nDataTables::TutorialSpecialAtionType, TutorialSpecialAtionType, NONE) \
  F(int32_t, CursorEffect, NONE) \
  F(int32_t, HaveSkipBtn, NONE) \
  F(float, SkipTime, NONE)
#define NDT_REC_cForcedTutorial_Field_Camera(F) \
  F(int32_t, StepIDX, NONE) \
  F(int32_t, SequenceIDX, NONE) \
  F(int32_t, CenterPosX, NONE) \
  F(int32_t, CenterPosY, NONE) \
  F(::nDataTables::CameraConditionType, CameraConditionType, NONE) \
  F(int32_t, CameraConditionMaintenanceSec, NONE) \
  F(int32_t, DestPosX, NONE) \
  F(int32_t, DestPosY, NONE)
#define NDT_REC_cForcedTutorial_Field_March(F) \
  F(int32_t, StepIDX, NONE) \
  F(int32_t, SceneNum, NONE) \
  F(int32_t, StartPosX, NONE) \
  F(int32_t, StartPosY, NONE) \
  F(int32_t, DestPosX, NONE) \
  F(int32_t, DestPosY, NONE) \
  F(float, StartingSec, NONE) \
  F(float, MarchingSec, NONE) \
  F(::nDataTables::SingleMarchPurpose, SingleMarchPurpose, NONE) \
  F(::nDataTables::SingleMarchCurrentState, SingleMarchCurrentState, NONE) \
  F(int32_t, TroopGroupIDX, NONE) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE) \
  F(std::string, MarchUUID, NONE) \
  F(std::string, AllianceUUID, NONE) \
  F(::nDataTables::GreatManType, GreatManType, NONE) \
  F(::nDataTables::ArtifactType, ArtifactType, NONE)
#define NDT_REC_cForcedTutorial_Field_ObjPlace(F) \
  F(int32_t, StepIDX, NONE) \
  F(int32_t, PosX, NONE) \
  F(int32_t, PosY, NONE) \
  F(float, PlaceTime, NONE) \
  F(float, LifeTime, NONE) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE) \
  F(int32_t, ObjLevel, NONE) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(float, FireStartTick, NONE) \
  F(std::string, TownLordName, NONE) \
  F(int32_t, ShieldOn, NONE) \
  F(std::string, AllianceUUID, NONE)
#define NDT_REC_cForcedTutorial_Init_Building(F) \
  F(int32_t, StepIDX, NONE) \
  F(int32_t, BuildingPoint_IDX, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, BuildingLevel, NONE)
#define NDT_REC_cForcedTutorial_Init_Greatman(F) \
  F(int32_t, StepIDX, NONE) \
  F(::nDataTables::GreatManType, GreatManType, NONE)
#define NDT_REC_cForcedTutorial_Init_Lord(F) \
  F(int32_t, StepIDX, NONE) \
  F(int32_t, LordLevel, NONE) \
  F(int32_t, LordExp, NONE) \
  F(int32_t, Food, NONE) \
  F(int32_t, Wood, NONE) \
  F(int32_t, Stone, NONE) \
  F(int32_t, Iron, NONE) \
  F(int32_t, SilverCoin, NONE) \
  F(int32_t, GoldCoin, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, QuestIDX, NONE) \
  F(int64_t, QuestCount, NONE) \
  F(::nDataTables::ForcedTutorialStartingBackgroundType, ForcedTutorialStartingBackgroundType, NONE) \
  F(::nDataTables::NationType, NationType, NONE)
#define NDT_REC_cForcedTutorial_Init_Troop(F) \
  F(int32_t, StepIDX, NONE) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, Amount, NONE)
#define NDT_REC_cForcedTutorial_Scenario(F) \
  F(::nDataTables::ForcedTutorialGroupType, ForcedTutorialGroupType, NONE) \
  F(int32_t, StepIDX, NONE) \
  F(int32_t, SceneNum, NONE) \
  F(int32_t, SavePoint, NONE) \
  F(int32_t, RunSpeech, NONE) \
  F(int32_t, SpeechCsv, NONE) \
  F(int32_t, NPCNameCsv, NONE) \
  F(std::string, Character, NONE) \
  F(::nDataTables::CharacterPostionType, CharacterPostionType, NONE) \
  F(int32_t, RunSPAction, NONE) \
  F(::nDataTables::TutorialSpecialAtionType, TutorialSpecialAtionType, NONE) \
  F(int32_t, CursorEffect, NONE) \
  F(int32_t, BuildingPointIDX, NONE) \
  F(float, SkipTime, NONE) \
  F(int64_t, IncreaseFoodTime, NONE) \
  F(int32_t, QuestIDX, NONE) \
  F(float, PosX, NONE) \
  F(float, PosY, NONE) \
  F(float, Zoom, NONE) \
  F(int64_t, FoodIncreaseAmount, NONE) \
  F(int64_t, WoodIncreaseAmount, NONE) \
  F(int64_t, ExpIncreaseAmount, NONE) \
  F(::nDataTables::ItemType, UseItem, NONE) \
  F(int32_t, UseItem_count, NONE) \
  F(int32_t, MarchingTime, NONE) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, TrainingSec, NONE) \
  F(int32_t, SkipButton, NONE) \
  F(int32_t, TutorialGroupSkip, NONE)
#define NDT_REC_cForcedTutorial_TroopGroupMapping(F) \
  F(int32_t, TroopGroupIDX, NONE) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, UnitCount, NONE)
#define NDT_REC_cMonsterScenario(F) \
  F(::nDataTables::ContentsTutorialGroupType, ContentsTutorialGroupType, NONE) \
  F(int32_t, MonsterLevel, NONE) \
  F(int32_t, SceneNum, NONE) \
  F(int32_t, SavePoint, NONE) \
  F(int32_t, SpeechCsv, NONE) \
  F(int32_t, NPCNameString, NONE) \
  F(std::string, Character, NONE) \
  F(::nDataTables::CharacterPostionType, CharacterPostionType, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Tutorial(SHEET, GATHER, PART) \
  SHEET(Contents_Tutorial) \
  SHEET(ForcedTutorial_Field_Camera) \
  SHEET(ForcedTutorial_Field_March) \
  SHEET(ForcedTutorial_Field_ObjPlace) \
  SHEET(ForcedTutorial_Init_Building) \
  SHEET(ForcedTutorial_Init_Greatman) \
  SHEET(ForcedTutorial_Init_Lord) \
  SHEET(ForcedTutorial_Init_Troop) \
  SHEET(ForcedTutorial_Scenario) \
  SHEET(ForcedTutorial_TroopGroupMapping) \
  SHEET(MonsterScenario)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Tutorial)

class cTutorialTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Tutorial)

  // The rows of the group or step, ascending by SceneNum, in a new list (the sheet's list
  // keeps its order); empty when none matches.
  std::vector<const cContents_Tutorial*> GetContentsScenarioList(
      ContentsTutorialGroupType type) const;
  std::vector<const cMonsterScenario*> GetMonsterScenarioList(ContentsTutorialGroupType type) const;
  std::vector<const cForcedTutorial_Scenario*> GetForcedScenarioList(int32_t stepIdx) const;
  // The group of the step's first row; the enumeration's zero member without one.
  ForcedTutorialGroupType GetForcedTutorialGroupType(int32_t stepIdx) const;
  // The StepIDX of the group's first row in table order; none without a row.
  std::optional<int32_t> GetFirstStepOfGroup(ForcedTutorialGroupType group) const;
  // The group a saved step resumes: that of the step's first row or, for a step that names no
  // row but lies within the scenario, that of the next larger step; none past the last row
  // (the tutorial is then finished at once).
  std::optional<ForcedTutorialGroupType> GetResumeGroup(int32_t currentStep) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cTutorialTable> TutorialTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cTutorialTable> table);
}  // namespace datatables
