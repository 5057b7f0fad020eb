// The wire numbers the continent world's marches and rallies carry, shared by the world's files.
#pragma once

#include <cstdint>

namespace devserver::worldcodes {

constexpr int64_t kSec = 1000000000;
// SingleMarchCurrentState
constexpr uint16_t kMoving = 1, kArrived = 2, kReturning = 4;
// MultiMarchCurrentState
constexpr uint16_t kWaiting = 1, kRallyMoving = 2, kRallyArrived = 3, kDispersed = 4;
// SingleMarchPurpose
constexpr uint16_t kAttack = 1, kScout = 2, kSupportTroop = 3, kSupportResource = 4, kJoinRally = 5,
                   kWithdraw = 6, kDonate = 7, kExplore = 9;
// FieldObjType
constexpr uint16_t kFoTown = 5, kFoCamp = 6, kFoRuins = 11, kFoTreasureBox = 12,
                   kFoRaidMonster = 18, kFoAllianceDepot = 26;
// MarchFailReasonType MFRT_ChangeTargetObj
constexpr uint16_t kFailTargetChanged = 1;
// AllanceFortressStateType
constexpr uint16_t kFortressOccupied = 4;
// AllianceFarmStateType
constexpr uint16_t kAlFarmIdle = 3, kAlFarmGathering = 4;
// MailType of the fights' reports
constexpr uint16_t kMailTownAttackWin = 1, kMailTownAttackLose = 2, kMailTownDefenseWin = 3,
                   kMailTownDefenseLose = 4, kMailFieldBattle = 5, kMailHuntingResult = 8;
// The room of a local alliance before any member-count technology: the same 50 the leader's
// lobby counts (BeginnigAllianceMaxMember), so the list, the information and the lobby agree.
constexpr int32_t kAllianceMaxMembers = 50;

}  // namespace devserver::worldcodes
