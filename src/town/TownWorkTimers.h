// The hub countdowns the town view (re)starts when it opens. Every countdown of the lord's town
// work runs on the hub and survives the view; the view only draws what the hooks report, so a
// fresh view restarts them all and each start hook redraws its work from scratch.
//
//   town::TownWorkTimers::Set(&fake);                    // tests record the starts
//   town::TownWorkTimers::Get().Start(town::TownTimer::Hammer, hammer.Slot);
//
// The key is the hammer slot for hammers, the building position for trainings and production,
// and unused (-1) for the single countdowns. The default starts the hub's routine of that name;
// a countdown the hub does not run yet is logged once per start. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

namespace town {

enum class TownTimer {
  Hammer,
  PeriodHammer,
  UnitTraining,
  UnitTreatment,
  ResourceProduction,
  ResearchTownTech,
  FreeGreatmanFragment,
  GreatManTrain,
  CraftDefenseWeapon,
  StatueBuff,
  ArtifactExplore,
  WallHeal,
  WallBurn,
  Thief,
  GreatmanSkillCoolTime,
  LordStaminaRegen,
  SuggestionAlliance,
  SeasonalEvent,
  VIPActive,
  TownCoach,
  WreckBox,
};

// The hub method a timer starts ("StartHammerTimer"...), for logs and tests.
std::string_view TownTimerName(TownTimer timer);

class TownWorkTimers {
 public:
  virtual ~TownWorkTimers() = default;
  virtual void Start(TownTimer timer, int32_t key) = 0;

  // The installed one, or the hub's.
  static TownWorkTimers& Get();
  static TownWorkTimers* Set(TownWorkTimers* timers);
};

}  // namespace town
