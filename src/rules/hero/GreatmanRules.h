// Great men: texts, ownership and states, classes, level and grade caps, the silver-coin price
// of experience, the power of all my great men and the class effect at a level. The summon and
// training flags of the university icon are in TownNoticeRules.h; names and portraits in
// HeroAndArtifact.h.
//
//   double power = rules::GameUtils::GetGreatmanPower();
//   bool away = rules::GameUtils::CheckGreatmanPlunderState(type, serverTick);
//
// "My great man of a type" is the first entry of that type in GameData::GreatmanInfo. Look-ups
// of a missing row give the plain negative answer (0, false, empty text).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/hero/PowerScale.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"

namespace packet_client2continent {
struct GreatmanInfo;
}

namespace rules::GameUtils {

// My great man of the type, or null.
const packet_client2continent::GreatmanInfo* GetMyGreatman(nDataTables::GreatManType type);

std::string GetGreatmanYearString(nDataTables::GreatManType type);
std::string GetGreatmanExplain(nDataTables::GreatManType type);
std::string GetGreatmanLevelName(int level, nDataTables::GreatManType type);
// "LordBackgroundImage/<GreatmanBackgroundIMG>".
std::string GetGreatmanBGTexture(nDataTables::GreatManType type);
std::string GetMyBigGreatManImage();
std::string GetMySmallGreatManImage();

// A kind the great-man sheet holds; a list or a push of any other kind shows nothing.
bool IsKnownGreatmanType(uint16_t type);
// The list as kept: one great man a kind (the later wins), none of unknown kinds (logged).
std::vector<packet_client2continent::GreatmanInfo> KeptGreatmen(
    std::vector<packet_client2continent::GreatmanInfo> list);

bool CheckExistGreatman(nDataTables::GreatManType type);
bool CheckMainGreatman(nDataTables::GreatManType type);
bool CheckExistMainGreatman();
// Owned and either the plunder has not ended by the tick or the state is a plunder one.
bool CheckGreatmanPlunderState(nDataTables::GreatManType type, int64_t serverTick);
bool CheckGreatmanRestoreState(nDataTables::GreatManType type, int64_t serverTick);
bool IsSetGreatmanClass(nDataTables::GreatManType type);
nDataTables::GreatManGroupType GetGreatmanClass(nDataTables::GreatManType type);
std::string GetGreatmanClassIconName(nDataTables::GreatManType type);
// The class's own name; the overloads below put it in the "Class: …" label form.
std::string GetGreatmanClassBareName(nDataTables::GreatManGroupType group);
std::string GetGreatmanClassName(nDataTables::GreatManGroupType group);
std::string GetGreatmanClassName(nDataTables::GreatManType type);
// The server's progress count, or for a building condition the level of the named building.
int64_t GetGreatmanBuyConditionValue(nDataTables::GreatManType type);
nDataTables::ItemType GetGreatmanFragmentItemType(nDataTables::GreatManType type);

int GetGreatManMaxGrade(nDataTables::GreatManType type);
int GetGreatmanGradeMaxLevel(int grade);
int GetGreatManMaxLevel(nDataTables::GreatManType type);
int64_t ExchangeGreatmanExpToSilverCoin(int64_t exp);
// Integer division, so amounts above 2^24 keep every unit.
int64_t ExchangeSilverCoinToGreatmanExp(int64_t silverCoin);

// Base power, level power and open skills' power of every great man of mine who is not an NPC
// type and not plundered or injured (or the same rows' world-conquest power).
double GetGreatmanPower(PowerScale scale = PowerScale::Ordinary);

enum class GreatManClassColumnType { ColumnType1 = 0, ColumnType2 = 1, ColumnType3 = 2 };
struct GreatManclassEffectData {
  nDataTables::EffectTypeID ETID{};
  float value = 0;
};
GreatManclassEffectData GetGreatManClassEffect(nDataTables::GreatManType type, int level,
                                               GreatManClassColumnType column);

// The captive's rescue deadline: PlunderEndTick less the jail time past the rescue window (both
// from the constant table).
int64_t GetGreatmanRescueDeadline(const packet_client2continent::GreatmanInfo& man);

// Some great man of mine, not basic, below his grade's cap and idle or holding a class.
// A great man who can still gain experience: not basic, idle or in a class slot, below his
// grade's level cap.
bool IsTrainableGreatman(const packet_client2continent::GreatmanInfo& man);
bool ExistTraingAbleGreatman();

}  // namespace rules::GameUtils
