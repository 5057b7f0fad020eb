// The tutorial manager: the forced tutorial's state (resuming at login, the simulated data and
// the snapshot of the live ones, save points, the finish, the skip and the restore, the clock of
// the town timers) and the content and monster tutorials (the checks, the wait queue of the
// sudden ones, confirming and finishing). It is the running client's tutorial service: the hub,
// the login, the network filter and the UI manager ask it.
//
//   auto& m = *tutorial::TutorialManager::instance();
//   m.PlayContentsTuto(ContentsTutorialGroupType::CTGT_UITechCategory);  // when the lord has it
//
// Main thread only. The popup that plays the scenes is TutorialPopup; the manager opens and
// closes it by type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/Delegates.h"
#include "core/MonoSingleton.h"
#include "core/services/HubTutorial.h"
#include "core/services/Tutorial.h"
#include "engine/Application.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct RspGetForcedTutorialStep_data;
struct FieldMonsterShortInfo;
struct ContentTutorial;
}  // namespace packet_client2continent

namespace tutorial {

class TutorialPopup;

class TutorialManager final : public core::MonoSingleton<TutorialManager>,
                              public core::services::HubTutorial,
                              public core::services::Tutorial {
 public:
  using ForcedGroup = nDataTables::ForcedTutorialGroupType;
  using ContentsGroup = nDataTables::ContentsTutorialGroupType;

  // Sends the login's requests of these methods again (their replies fill the holders as at the
  // login); installed by the composition root over the login's table.
  static inline std::function<void(std::span<const std::string_view>)> refetchLoginData;
  // Makes it the running client's tutorial service (and takes the "no tutorial" one back).
  void Install();
  void Uninstall();

 protected:
  // The services it installed go with it.
  void OnDestroy() override {
    Uninstall();
    MonoSingleton::OnDestroy();
  }

 public:
  std::shared_ptr<packet_client2continent::RspGetForcedTutorialStep_data> rspGetForcedTutorialStep;
  nDataTables::ForcedTutorialStartingBackgroundType forcedTutorialStartingBackgroundType{};
  int64_t tutoTimerPauseTick = 0;  // nanoseconds of simulated time the running timer consumed
  ForcedGroup curForcedTutorialGroupType{};
  ContentsGroup curContentsTutorialGroupType{};
  bool isPlayingContentsTuto = false;
  bool isPlayingForcedTuto = false;
  bool isForcedTutoState = false;
  bool isPauseTimer = false;

  // ---- The forced tutorial -----------------------------------------------------------------
  void SetForcedTutorialStep(
      std::shared_ptr<packet_client2continent::RspGetForcedTutorialStep_data> rsp) override;
  void ResumeForcedTuto(core::voidDelegate done) override;
  // Snapshot (once) and the group's simulated data, then `done`.
  void SetForcedTutoData(ForcedGroup group, core::voidDelegate done = nullptr);
  void SaveData();
  nDataTables::NationType GetNationType() const;
  // The nation a language's players are shown first.
  static nDataTables::NationType NationForLanguage(engine::SystemLanguage language);
  void PlayForcedTuto() override;
  void SaveForcedTutoStep(ForcedGroup group);
  void StartFinishForcedTutorial();
  void FinishForcedTuto() { StartFinishForcedTutorial(); }
  void SkipForcedTuto();
  void FinishedForcedTutorialCB();
  void SkipForcedTutorialCB();
  void BreakTutorial();
  // The restore; `skip` after the whole tutorial was skipped.
  void SetData(bool skip);
  // A fresh unread-mail count and lord-skill record (the restored level's points, none spent).
  void SetMailData();
  // The records a new lord starts with, over what the simulated scenes left.
  void SetFreshRecords();
  void SetAddedData(bool skip);
  void SetAddedData_CB(bool skip);

  // ---- Queries -----------------------------------------------------------------------------
  bool IsForcedTutoState() const override { return isForcedTutoState; }
  bool IsPlayingForcedTuto() const override { return isPlayingForcedTuto; }
  bool IsPlayingTuto() const override { return isPlayingForcedTuto || isPlayingContentsTuto; }
  bool IsPlayingContentsTuto() const override { return isPlayingContentsTuto; }
  bool IsPauseTimer() const override { return isPauseTimer; }
  void SetPauseTimer(bool pause) { isPauseTimer = pause; }
  bool StartsInField() const override;
  std::optional<ForcedGroup> CurForcedTutorialGroup() const override;
  int PlayingForcedTutorialGroup() const override;
  int64_t TutoTimerPauseTick() const override { return tutoTimerPauseTick; }
  void AddTutoTimerPauseTick(int64_t nanoseconds) override;
  void ClearTutoTimerPauseTick() override { tutoTimerPauseTick = 0; }
  void SetTutoTimerPauseTick(int64_t nanoseconds) override { tutoTimerPauseTick = nanoseconds; }
  void Clear() override;

  // ---- Content and monster tutorials -------------------------------------------------------
  void PlayContentsTuto(ContentsGroup type) override;
  bool CheckPossiblePlayContentsTuto(ContentsGroup type) const;
  bool CheckPlayableTutorial(ContentsGroup type) const override;
  bool CheckExistContentsScenario(ContentsGroup type) const;
  static bool CheckSuddenlyTutorial(ContentsGroup type);
  bool CheckSuddenlyTutorial(int contentsTutorialGroup) const override {
    return CheckSuddenlyTutorial(static_cast<ContentsGroup>(contentsTutorialGroup));
  }
  void PlayContentsTutoAfterCheck(ContentsGroup type);
  // Confirms the tutorial locally and on the server; `done` after a reply without error.
  void SaveContentsTutoStep(ContentsGroup type, core::voidDelegate done = nullptr);
  // Ends the play at once and confirms the tutorial; `done` after a reply without error.
  void SkipContentsTuto(ContentsGroup type, core::voidDelegate done);
  void FinishContentsTuto();
  // Kept for the content groups' own checks before a confirmation; none needs one yet.
  static void CheckBeforeSaveContentsTutorial(ContentsGroup type);
  // The groups still being tried out (the later ones and the first great man's); no caller.
  static bool CheckTestContentsTutorial(ContentsGroup type);
  bool CheckPlayableMonsterTutorial(int monsterLevel) const;
  void PlayMonsterTutorial(int monsterLevel,
                           const packet_client2continent::FieldMonsterShortInfo& monster);
  bool TryMonsterTutorial(const packet_client2continent::FieldMonsterShortInfo& monster) override;

 private:
  TutorialPopup* OpenPopup();
  packet_client2continent::ContentTutorial* FindContentTutorial(ContentsGroup type) const;
  void ClosePopup();
  void SendFinish(bool allSkip);
  bool installed_ = false;
  bool finishing_ = false;  // a FinishForcedTutorial is on its way
  core::services::HubTutorial* previousHub_ = nullptr;
  core::services::Tutorial* previousUi_ = nullptr;
};

}  // namespace tutorial
