/*
 * Connects popup types to the classes that run them, and fills the hook tables through which the
 * hub and the card battle reach those popups without naming their classes. The hub's openExplore
 * hook makes the explore screen and hands it the first step; the card battle's hooks open its
 * result, ask the hub for the reward and open the leave check. Registration has to come before a
 * hook is used, since the hooks make popups by type. Uninstalling clears the hooks but leaves the
 * registrations in place.
 */
#include "battle/dungeon/StoryDungeonPopups.h"

#include <nlohmann/json.hpp>
#include "battle/card/CardBattleUI.h"

#include "battle/dungeon/StoryDungeonAnimator.h"
#include "battle/dungeon/StoryDungeonBattleScreens.h"
#include "battle/dungeon/StoryDungeonExploreUI.h"
#include "battle/dungeon/StoryDungeonRunPopups.h"
#include "battle/dungeon/StoryDungeonSelectUnitUI.h"
#include "battle/dungeon/StoryDungeonStageUI.h"
#include "routine/HubAccess.h"
#include "routine/dungeon/HubStoryDungeon.h"
#include "widgets/ViewTemplate.h"

namespace battle {

namespace pc = packet_client2continent;

void RegisterStoryDungeonPopups() {
  using ui::PopupType;
  using M = ui::UIManager;
  M::RegisterPopupController<StoryDungeonStageUI>(PopupType::StoryDungeonStage);
  M::RegisterPopupController<StoryDungeonMonsterInfoUI>(PopupType::StoryDungeonMonsterInfo);
  M::RegisterPopupController<StoryDungeonSelectUnitUI>(PopupType::StoryDungeonSelectUnit);
  M::RegisterPopupController<StoryDungeonExploreUI>(PopupType::StoryDungeonExplore);
  M::RegisterPopupController<StoryDungeonRewardInfoUI>(PopupType::StoryDungeonRewardInfo);
  M::RegisterPopupController<StoryDungeonHealUI>(PopupType::StoryDungeonHeal);
  M::RegisterPopupController<StoryDungeonReturnCheckUI>(PopupType::StoryDungeonReturnCheck);
  // Registered with the base class itself: this popup has no behaviour of its own, and whoever
  // opens it controls it.
  M::RegisterPopupController<ui::PopupController>(PopupType::StoryDungeonMonsterAppear);
  M::RegisterPopupController<StoryDungeonBossAppearUI>(PopupType::StoryDungeonBossAppear);
  M::RegisterPopupController<StoryDungeonChapterClearRewardUI>(
      PopupType::StoryDungeonChapterClearReward);
  M::RegisterPopupController<StoryDungeonCardBattleResultUI>(
      PopupType::StoryDungeonCardBattleResult);
  // The scene's camera rig, which its background templates carry.
  widgets::ViewTemplates::RegisterComponentType<VirtualCamera>("VirtualCamera");
  // Uses the longer form with a loader because blendTime comes from the template's JSON. The
  // component's current value is passed as the fallback, so a template without the key keeps the
  // default.
  widgets::ViewTemplates::RegisterComponentType(
      "StoryDungeonCameraBrain", typeid(StoryDungeonCameraBrain),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext&) -> engine::Component* {
        auto* brain = o.AddComponent<StoryDungeonCameraBrain>();
        brain->blendTime = widgets::TemplateValues::Float(j, "blendTime", brain->blendTime);
        return brain;
      });
}

void InstallStoryDungeonHooks() {
  auto& card = CardBattleUI::storyHooks;
  card.openResult = &StoryDungeonCardBattleResultUI::Open;
  // The callback is moved on to the hub's request. With no hub nothing is sent and done is not
  // called here, so a caller cannot rely on it always running.
  card.takeReward = [](std::function<void()> done) {
    if (routine::HubExists())
      routine::Hub<routine::HubStoryDungeon>()->ReqTakeRewardStoryDungeonExplore(std::move(done));
  };
  card.openLeaveCheck = &StoryDungeonReturnCheckUI::OpenWithCancel;
  auto& run = routine::GetStoryDungeonHooks();
  run.openExplore = [](int stage, const std::vector<pc::UnitObj>& units,
                       const std::shared_ptr<pc::RspStartStoryDungeonExplore_data>& first) {
    // MakePopup can return null, in which case the first step is dropped and no screen opens.
    if (auto* ui = ui::UIManager::instance()->MakePopup<StoryDungeonExploreUI>(
            ui::PopupType::StoryDungeonExplore))
      ui->SetData(stage, units, first);
  };
  run.closeSelectUnit = [] {
    ui::UIManager::instance()->ClosePopup(ui::PopupType::StoryDungeonSelectUnit);
  };
}

void UninstallStoryDungeonHooks() {
  // Assigning an empty value resets the whole table, including hooks that were set elsewhere.
  CardBattleUI::storyHooks = {};
  routine::GetStoryDungeonHooks() = {};
}

}  // namespace battle
