// A great man's appearance scene: the notice, the dialogue, the seen report, then the camera on
// his town model with input blocked, and the next unseen great man after it.
#include <any>

#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/HubTutorial.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "routine/hero/GreatmanSceneHooks.h"
#include "routine/hero/HubHero.h"
#include "rules/hero/HeroAndArtifact.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::GreatManType;

// Introduces unseen great men one at a time. The check routine raises a flag and queues the
// notice; once the server confirms the scene as viewed, the town routine blocks input, runs the
// camera entrance and ends the scene, which clears the flag and starts the check again until no
// unseen man is left. The town's hooks live in one function-local static, returned by reference so
// that the installer writes to the same object the routine reads.
GreatmanSceneHooks& GetGreatmanSceneHooks() {
  static GreatmanSceneHooks hooks;
  return hooks;
}

namespace {

constexpr int kGreatmanNotiAppear = 1;

bool SceneInTown() {
  // Without the popup service the answer is false, so the town entrance is skipped.
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  return ui && ui->CurrentGameState() == core::services::NetGameState::MyTown;
}

void BlockSceneInput(bool on) {
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->SetInputBlocked(on);
}

engine::Routine ShowAppearGreatmanRoutine(GameRoutine* self) {
  const auto& men = core::GameData::GreatmanInfo;
  const std::optional<GreatManType> next = HubHero::NextUnseenGreatman();
  // The flag admits one scene at a time: a second check during a running scene leaves here without
  // queueing another notice.
  if (!men || !next || men->checkViewingAppearScene) co_return;
  men->checkViewingAppearScene = true;
  if (auto* ui = Popups())
    ui->QueuePopupWithArgs(core::services::HubPopup::GreatManNotify,
                           {std::any(static_cast<int32_t>(*next)), std::any(kGreatmanNotiAppear)});
  (void)self;
}

engine::Routine GreatmanAppearTownRoutine(GameRoutine* self, GreatManType type) {
  BlockSceneInput(true);
  self->NotifyGreatmanAppear(type);
  {
    engine::WaitSeconds wait{0.5};
    co_await wait;
  }
  // Looked up after the wait, because a roster refresh in the meantime replaces the list and would
  // leave an earlier pointer dangling.
  const pc::GreatmanInfo* man = HeldGreatman(type);
  using S = nDataTables::GreatmanStateGroupType;
  const bool plundered = man && (man->State == static_cast<uint16_t>(S::GSGT_PlunderMove) ||
                                 man->State == static_cast<uint16_t>(S::GSGT_Plunder));
  // May be empty when no town installed it, so it is tested before the call. The call itself comes
  // last in the condition because it starts the camera.
  const auto& entrance = GetGreatmanSceneHooks().playTownEntrance;
  // A plundered great man, another state or no model: the scene ends at once.
  if (man && !plundered && SceneInTown() && entrance && entrance(type)) {
    engine::WaitSeconds wait{4.2};
    co_await wait;
  }
  // Reached with or without the entrance, so the input block set at the start is lifted on both
  // paths.
  self->EndAppearGreatmanScene();
}

}  // namespace

std::optional<GreatManType> HubHero::NextUnseenGreatman() {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men) return std::nullopt;
  for (const pc::GreatmanInfo& g : men->greatmanInfoList) {
    const auto type = static_cast<GreatManType>(g.GreatmanType);
    if (!g.SceneViewed && !rules::GameUtils::CheckBaseGreatmanType(type)) return type;
  }
  return std::nullopt;
}

void HubHero::ShowAppearGreatmanScene() {
  Self().ResetPower();
  StartCoroutineShowAppearGreatman();
}

void HubHero::StartCoroutineShowAppearGreatman() {
  StartCoroutine(CoroutineShowAppearGreatman, ShowAppearGreatmanRoutine(&Self()));
}

void HubHero::StartCoroutineGreatmanAppearPopup(GreatManType type) {
  StartCoroutine(CoroutineGreatmanAppearPopup, GreatmanAppearTownRoutine(&Self(), type));
}

void HubHero::ReqViewSceneGreatman(GreatManType type) {
  pc::ReqViewSceneGreatman_data req;
  req.TargetGreatmanType = static_cast<uint16_t>(type);
  Send(req, [this, type](const std::shared_ptr<pc::RspViewSceneGreatman_data>&) {
    // Must be set before the scene ends, or the next check would find the same man unseen and
    // introduce him again.
    if (pc::GreatmanInfo* man = HeldGreatman(type)) man->SceneViewed = true;
    if (auto* ui = Popups()) ui->ClosePopupOfType(core::services::HubPopup::GreatManAppear);
    StartCoroutineGreatmanAppearPopup(type);
  });
}

void HubHero::EndAppearGreatmanScene() {
  // Cleared before the check at the end of this method, which would otherwise leave at once and
  // break the chain.
  if (const auto& men = core::GameData::GreatmanInfo) men->checkViewingAppearScene = false;
  auto* ui = Popups();
  if (ui) ui->SetViewingAppearScene(false);
  BlockSceneInput(false);
  // With two unseen men, the first scene's end skips the tutorial and the second one's plays it.
  if (!NextUnseenGreatman())
    if (auto* tutor = core::services::Get<core::services::HubTutorial>())
      tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_GetFirstGreatman);
  // Waiting popups are released before the next check can queue another notice.
  if (ui) ui->PlayWaitPopups();
  ShowAppearGreatmanScene();
}

void HubHero::NotifyGreatmanAppear(GreatManType type) {
  Notify([type](core::GameNotification& v) { v.OnGreatmanAppear(type); });
}

}  // namespace routine
