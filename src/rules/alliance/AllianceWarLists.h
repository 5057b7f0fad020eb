// The alliance war board's lists: my alliance's war replies (GameData::MyAllianceInfo's
// AllianceWarInfo) cut by target kind, incoming entries first, then outgoing, each in reply
// order. Outside an alliance, or before the first war reply, every list is empty.
//
//   for (const auto& war : rules::GameUtils::GetTownSingleWarInfoList()) ...;
#pragma once

#include <vector>

#include "protocol/MarchRecords.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

std::vector<pc::TownSingleWarInfo> GetTownSingleWarInfoList();
// Marches at camps and farms whose target lord is named.
std::vector<pc::CampSingleWarInfo> GetCampSingleWarInfoList();
std::vector<pc::FarmSingleWarInfo> GetFarmSingleWarInfoList();
std::vector<pc::AllianceFortressSingleWarInfo> GetAllianceFortressSingleWarInfoList();
std::vector<pc::PalaceSingleWarInfo> GetPalaceSingleWarInfoList();
std::vector<pc::AllianceWonderSingleWarInfo> GetAllianceWonderSingleWarInfoList();
std::vector<pc::TownMultiWarInfo> GetTownMultiWarInfoList();
std::vector<pc::RaidMonsterMultiWarInfo> GetRaidMonsterMultiWarInfoList();
std::vector<pc::BanditNestMultiWarInfo> GetBanditNestMultiWarInfoList();
std::vector<pc::AllianceFortressMultiWarInfo> GetAllianceFortressMultiWarInfoList();
std::vector<pc::PalaceMultiWarInfo> GetPalaceMultiWarInfoList();
std::vector<pc::AllianceWonderMultiWarInfo> GetAllianceWonderMultiWarInfoList();
std::vector<pc::AllianceMonsterMultiWarInfo> GetAllianceMonsterMultiWarInfoList();
// The stored invasion list itself (changes reach the holder); a fresh empty list otherwise.
std::vector<pc::MonsterInvadeWarInfo>& GetMonsterInvadeSingleWarInfoList();
// The common parts of town, raid-monster, fortress and palace rallies, in that order.
std::vector<std::shared_ptr<pc::BaseMultiWarInfo>> GetBaseMultiWarInfoList();
// Every entry the board lists, over all the lists above: a camp or farm march with no lord on
// the other side counts no more than it shows.
int AllianceWarEntryCount();

}  // namespace rules::GameUtils
