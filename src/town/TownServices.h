// What the town's cameras and figures need of the rest of the client: the UI manager's input
// block and popup state, the tutorial, the server clock, the device store and the hub's
// requests. The UI manager, the tutorial and the hub install one implementation; tests
// install a fake. Without one, input counts as free and requests go nowhere.
//
//   if (auto* s = town::Services()) s->SetBlockInput(true);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/services/Services.h"
#include "tables/enums/EffectEnums.h"

namespace engine {
class Object;
}

namespace town {

class TownServices {
 public:
  virtual ~TownServices() = default;

  // UIManager::IsBlockedInput, SetBlockInput and IsOpenPopup (any non-special popup).
  virtual bool IsBlockedInput() const = 0;
  virtual void SetBlockInput(bool blocked) = 0;
  virtual bool IsOpenPopup() const = 0;
  // UIManager::CheckOpenPopupForTuto: also the level-up, hero notice, age-advance, network-error
  // and cloud popups.
  virtual bool CheckOpenPopupForTuto() const { return IsOpenPopup(); }
  // TutorialManager::IsPlayingTuto.
  virtual bool IsPlayingTuto() const = 0;
  // GameRoutine::NotifyOnDragStartWorldConquestObject.
  virtual void NotifyOnDragStartWorldConquestObject() = 0;

  // GameRoutine::StartTownCoachTimer: restarts the hub's coach countdown.
  virtual void StartTownCoachTimer() = 0;
  // NetworkManager::GetServerTime, nanoseconds.
  virtual int64_t GetServerTime() const = 0;

  // GameRoutine::ReqTakeCatchThiefReward; the reply reaches the thieves through
  // ThiefInfo::OnTakeCatchThiefReward (every thief of the town); `failed` runs instead when
  // the reply is an error.
  virtual void ReqTakeCatchThiefReward(std::function<void()> failed) = 0;
  // The catch reward shown over a thief: the item flight and the inventory refresh for an
  // inventory item, the floating amount (ThiefInfo::AddGetResourceEff) and the wallet refresh
  // for a resource.
  virtual void ShowCatchThiefReward(uint16_t itemType, int64_t itemCount,
                                    engine::Object& thief) = 0;
  // GameUtils::SaveLocalData of LSK_ThiefCount (lord-local).
  virtual void SaveThiefCount(int count) = 0;
  // The level of the lord's castle building, and whether the game state is the town.
  virtual int CastleLevel() const = 0;
  virtual bool IsInTown() const = 0;
  // Sound::PlaySE.
  virtual void PlaySE(const std::string& name) = 0;
  // The notice of a forest that needs a higher castle ("String_UI_BuildingMove" 20001 with
  // the level), and the OK popup that confirms opening one (20002, 20003, 20004).
  virtual void OpenForestLevelNotice(int level) = 0;
  virtual void ConfirmForestOpen(std::function<void()> ok) = 0;
  // The head icons of the town's figures: whether the quest board is open for the castle
  // level (GameUtils::CheckContentsLimit with CTG_QuestBoard), and the icons' tap actions.
  virtual bool IsQuestBoardOpen() const = 0;
  virtual void OpenPlayTimeReward() = 0;
  // Requests the tip reward when it can be taken, else opens the tip popup.
  virtual void OpenTipReward() = 0;
  // Requests the quest board, then opens the figure's quest-board detail.
  virtual void OpenQuestBoardDetail(int32_t greatManType) = 0;
  // GameRoutine::ReqOpenBuildingPointGroup; `failed` runs when the reply is an error.
  virtual void ReqOpenBuildingPointGroup(int16_t group, std::function<void()> failed) = 0;

  // The figures' hooks into the hub and the effects; by default they do nothing.
  // GameRoutine::ReqGetQuestBoardInfo, whose reply drives the heroes' quest-board icons.
  virtual void ReqGetQuestBoardInfo() {}
  // GameRoutine::NotifyUpdateDrillGroundUnit: the drill ground is laid out again.
  virtual void NotifyUpdateDrillGroundUnit() {}
  // A display effect attached under an object (the troops' collect effect on a build point, the
  // hit on a thief), and the HUD's power gain from a screen point (only while no popup is open
  // and the HUD exists).
  virtual void PlayDisplayEffect(nDataTables::DisplayEffect effect, engine::Object& parent) {
    (void)effect;
    (void)parent;
  }
  virtual void MakeGetPowerEff(float screenX, float screenY) {
    (void)screenX;
    (void)screenY;
  }
};

inline TownServices* Services() { return core::services::Get<TownServices>(); }

// Installs the client's own implementation (TownServicesImpl.cpp).
void InstallTownServices();

}  // namespace town
