/*
 * Leads the player into a story dungeon stage and out of its battle. The monster information popup
 * is given a stage by SetInfo, draws it in Start and hands the same data on to unit selection. The
 * boss banner plays, pauses itself and reports back, and is later resumed and closed. The result
 * popup takes the stage and rewards over from the explore screen in Start, shows and if asked
 * credits them, and its buttons lead to the replay or back to the stage screens.
 */
#include "battle/dungeon/StoryDungeonBattleScreens.h"

#include <algorithm>

#include "battle/card/CardBattleUI.h"
#include "battle/dungeon/StoryDungeonExploreUI.h"
#include "battle/dungeon/StoryDungeonRows.h"
#include "battle/dungeon/StoryDungeonRunPopups.h"
#include "battle/dungeon/StoryDungeonSelectUnitUI.h"
#include "battle/dungeon/StoryDungeonStageUI.h"
#include "core/GameNotification.h"
#include "engine/Log.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubItems.h"
#include "rules/battle/StoryDungeonRules.h"
#include "rules/hero/EffectTexts.h"
#include "rules/text/LocalText.h"
#include "rules/town/BuildingRules.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "ui/Popups.h"
#include "ui/Sound.h"

namespace battle {

namespace {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
constexpr const char* kSheet = "String_UI_StoryDungeon";
constexpr const char* kNames = "String_Name_StoryDungeon";
constexpr float kRewardHeaderHeight = 40;

// The children are listed first, so destroying them does not disturb the loop.
void ClearChildren(engine::Object& o) {
  const auto kids = o.Children();
  for (auto* k : kids) o.GetEngine().Destroy(k);
}

// Sits on the popup's own object and refreshes the enter button when the ticket count changes; the
// weak handle makes a late notice do nothing.
class TicketObserver : public core::GameNotification {
 public:
  engine::WeakHandle<StoryDungeonMonsterInfoUI> screen;
  void OnChangeStoryDungeonTicketCount() override {
    if (auto* s = screen.Get()) s->SetButton();
  }
};

}  // namespace

cStoryDungeonDataGroup MakeStoryDungeonDataGroup(const nDataTables::cStoryDungeon_DATA& row) {
  cStoryDungeonDataGroup group;
  group.storyDungeonData = row;
  // The first display row of the stage is taken; without one, mapDisplay keeps its default.
  for (const auto& map : DungeonTable().StoryDungeon_MapDisplay)
    if (map.StoryDungeonType == row.StoryDungeonStage_IDX) {
      group.mapDisplay = map;
      break;
    }
  group.indexInChapter = rules::GameUtils::GetStoryDungeonIndexInChapter(row.StoryDungeonStage_IDX);
  group.indexInMap = rules::GameUtils::GetStoryDungeonIndexInMap(row.StoryDungeonStage_IDX);
  return group;
}

// ---- Monster information ----------------------------------------------------------------------

void StoryDungeonMonsterInfoUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<StoryDungeonMonsterInfoUI>();
  BindTo(enterBtn.Get(), weak, &StoryDungeonMonsterInfoUI::OnClickEnterDungeonBtn);
  EnsureCollider(enterBtn.Get());
  BindTo(backBtn.Get(), weak, &StoryDungeonMonsterInfoUI::OnClickBackButton);
  GetObject().AddComponent<TicketObserver>()->screen = weak;
}

// Only stores the values. They have to be here before Start draws the popup; after that, a change
// shows once SetUI runs again.
void StoryDungeonMonsterInfoUI::SetInfo(const cStoryDungeonDataGroup& group,
                                        StoryDungeonStageState stageState) {
  dataGroup = group;
  state = stageState;
}

void StoryDungeonMonsterInfoUI::Start() {
  PopupController::Start();
  SetUI();
}

void StoryDungeonMonsterInfoUI::SetUI() {
  SetDungeonInfoUI();
  SetRewardItemList();
  SetBuffInfoList();
  SetButton();
}

void StoryDungeonMonsterInfoUI::SetDungeonInfoUI() {
  const auto& row = dataGroup.storyDungeonData;
  titleLabel->SetText(rules::LocalText(kNames, row.StoryDungeonStageName,
                                       static_cast<int>(row.StoryDungeonChapterType),
                                       dataGroup.indexInChapter));
  bossNameLabel->SetText(rules::LocalText(kNames, row.StoryDungeonMonsterName));
  bossTexture->mainTexture = row.StoryDungeonMonsterImage;
  // A chapter without a display row leaves the background as it was.
  for (const auto& d : DungeonTable().StoryDungeon_ChapterDisplay)
    if (d.StoryDungeonChapterType == row.StoryDungeonChapterType)
      bossBGTexture->mainTexture = d.StoryDungeonMainUIBackGround;
  bossTierLabel->SetText(std::to_string(row.StageTeirDisplay));
  std::string condition = rules::LocalText(kSheet, 7, GU::GetBuildingName(row.LimitBuildingType),
                                           row.LimitBuildingLevel);
  // An unmet condition is wrapped, not replaced: the building and level text becomes the argument
  // of text 51.
  if (!GU::CheckStoryDungeonEnterCondition(row))
    condition = rules::LocalText(kSheet, 51, condition);
  enterConditionLabel->SetText(condition);
}

void StoryDungeonMonsterInfoUI::SetRewardItemList() {
  // Old cells go first, so filling the list again does not double them.
  ClearChildren(rewardItemGrid->GetObject());
  for (const auto& item : datatables::RewardTable()->GetRewardItemList(
           nDataTables::CommonRewardTypeGroup::CRTG_FixReward,
           dataGroup.storyDungeonData.FirstClearFixReward))
    AddItemRow(rewardItemGrid->GetObject(), item);
  rewardItemGrid->Reposition();
  rewardItemScrollView->ResetPosition();
  // A sprite name already set by the screen's art is kept; this is only the fallback.
  if (stageCompletedObj->SpriteName().empty())
    stageCompletedObj->SetSpriteName("storymode_stage_clear");
  stageCompletedObj->GetObject().SetActive(state == StoryDungeonStageState::Clear);
}

void StoryDungeonMonsterInfoUI::SetBuffInfoList() {
  engine::Object& grid = buffInfoGrid->GetObject();
  ClearChildren(grid);
  int lines = 0;
  for (const auto& row : DungeonTable().StoryDungeonExplore_Boss_BattleResult) {
    if (row.StoryDungeonStage_IDX != dataGroup.storyDungeonData.StoryDungeonStage_IDX) continue;
    for (const auto& e : GU::GetStoryDungeonEnemyEffect(row.BattleEffect_IDX)) {
      engine::Object* line = grid.CreateChild("Effect");
      line->CreateChild("Name")->AddComponent<widgets::UILabel>()->SetText(
          GU::GetEffectExplainString(e.EffectTypeID));
      line->CreateChild("Value")->AddComponent<widgets::UILabel>()->SetText(
          GU::GetEffectValueString(e.EffectTypeID, e.EffectValue));
      ++lines;
    }
    // Only the stage's first result row counts. If that row has no effects, lines stays 0 and the
    // empty label shows.
    break;
  }
  emptyBuffLabelObj->SetActive(lines == 0);
  buffInfoGrid->Reposition();
  buffInfoScrollView->ResetPosition();
}

// The button depends on the stage state and the enter condition, not on tickets. A lack of tickets
// is met in OnClickEnterDungeonBtn, which can then offer the shop.
void StoryDungeonMonsterInfoUI::SetButton() {
  enterBtn->SetIsEnabled(state != StoryDungeonStageState::Close &&
                         GU::CheckStoryDungeonEnterCondition(dataGroup.storyDungeonData));
  enterTicketCntLabel->SetText(
      rules::LocalText(kSheet, 9, dataGroup.storyDungeonData.OnceUseDungeonTicket));
}

void StoryDungeonMonsterInfoUI::OnClickEnterDungeonBtn() {
  auto* mgr = ui::UIManager::instance();
  // Having exactly the price is enough: with a price of 5, 5 tickets go on to unit selection and 4
  // bring up the shop offer.
  if (GU::GetHaveStoryDungeonTicketCnt() < dataGroup.storyDungeonData.OnceUseDungeonTicket) {
    if (auto* ok = mgr->MakePopup<ui::OKPopup>(ui::PopupType::OK)) {
      ok->SetPopupTitle(rules::LocalText(kSheet, 65), rules::LocalText(kSheet, 66),
                        rules::LocalText("String_UI_OK", 50004),
                        [] { StoryDungeonTicketViewUI::OpenTicketShop(); });
    }
    return;
  }
  if (auto* select =
          mgr->MakePopup<StoryDungeonSelectUnitUI>(ui::PopupType::StoryDungeonSelectUnit))
    select->InitInfo(dataGroup);
}

// ---- Boss banner ------------------------------------------------------------------------------

void StoryDungeonBossAppearUI::PlayAndPause(float pauseTime, std::function<void()> cb) {
  pauseCB = std::move(cb);
  state->SetText("Play");
  StartRoutine(PauseAfter(this, pauseTime));
}

engine::Routine StoryDungeonBossAppearUI::PauseAfter(StoryDungeonBossAppearUI* self,
                                                     float seconds) {
  co_await engine::WaitSeconds{seconds};
  // Pausing comes before the callback, so a callback that resumes the banner finds the particle
  // systems already collected.
  self->Pause();
  if (self->pauseCB) self->pauseCB();
}

void StoryDungeonBossAppearUI::Awake() {
  PopupController::Awake();
  // Without its art the banner still plays one system of its own.
  if (!GetObject().GetComponentInChildren<engine::ParticleSystem>(true))
    particles->AddComponent<engine::ParticleSystem>()->particles = {"boss_appear"};
}

void StoryDungeonBossAppearUI::Pause() {
  // The list is rebuilt at each pause, so a system is not held twice. Every system found is
  // switched off and noted, and Play switches them all on again, including any that were off
  // before.
  particleSystems.clear();
  for (auto* ps : GetObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->SetEnabled(false);
    particleSystems.push_back(ps->WeakAs<engine::ParticleSystem>());
  }
  paused = true;
  state->SetText("Pause");
}

void StoryDungeonBossAppearUI::Play() {
  for (auto& weak : particleSystems)
    if (auto* ps = weak.Get()) ps->SetEnabled(true);
  if (!paused) return;  // nothing was collected before a pause
  paused = false;
  state->SetText("Play");
}

void StoryDungeonBossAppearUI::RePlayAndClosePopup() { StartRoutine(CloseAfter(this)); }

// Resumes the banner, leaves it two seconds to play on, and then closes it through the manager by
// its popup type.
engine::Routine StoryDungeonBossAppearUI::CloseAfter(StoryDungeonBossAppearUI* self) {
  self->Play();
  co_await engine::WaitSeconds{2};
  ui::UIManager::instance()->ClosePopup(ui::PopupType::StoryDungeonBossAppear);
}

// ---- Battle result ----------------------------------------------------------------------------

void StoryDungeonCardBattleResultUI::Open(bool win, bool replay, bool increaseReward) {
  auto* r = ui::UIManager::instance()->MakePopup<StoryDungeonCardBattleResultUI>(
      ui::PopupType::StoryDungeonCardBattleResult);
  if (!r) return;
  // Start reads these flags to choose the art, buttons and sound, so they are handed over right
  // after the popup is made.
  r->SetInfo(win, replay);
  if (increaseReward) r->SetIncreaseRewardItem();
}

void StoryDungeonCardBattleResultUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<StoryDungeonCardBattleResultUI>();
  BindTo(replayBtn.Get(), weak, &StoryDungeonCardBattleResultUI::OnclickPlayReplay);
  BindTo(retryBtn.Get(), weak, &StoryDungeonCardBattleResultUI::OnClickReTry);
  // The two button sets, with and without replay, share their handlers; Start shows one set or the
  // other.
  BindTo(retryBtn2.Get(), weak, &StoryDungeonCardBattleResultUI::OnClickReTry);
  BindTo(stageBtn.Get(), weak, &StoryDungeonCardBattleResultUI::OnClickGoToStoryDungeonUI);
  BindTo(stageBtn2.Get(), weak, &StoryDungeonCardBattleResultUI::OnClickGoToStoryDungeonUI);
}

void StoryDungeonCardBattleResultUI::SetInfo(bool win, bool replay) {
  isWin = win;
  canReplay = replay;
}

void StoryDungeonCardBattleResultUI::Start() {
  PopupController::Start();
  // If the explore screen is not open, the lists and stage data keep the values they had, and the
  // popup is still drawn.
  if (auto* explore = ui::UIManager::instance()->GetPopupObj<StoryDungeonExploreUI>(
          ui::PopupType::StoryDungeonExplore)) {
    exploreRewardList = explore->GetExploreRewardList();
    dungeonClearRewardList = explore->GetDungeonClearRewardList();
    chapterClearRewardList = explore->GetChapterClearRewardList();
    exploreResourceRewardList = explore->GetExploreResourceRewardList();
    isFirstClearDungeon = explore->isFirstClearDungeon;
    dungeonData = explore->storyDungeonData;
    explore->isNeedGetRewardNoti = false;  // this popup credits the run
  }
  std::vector<const nDataTables::cStoryDungeon_DATA*> chapter;
  for (const auto& row : DungeonTable().StoryDungeon_DATA)
    if (row.StoryDungeonChapterType == dungeonData.StoryDungeonChapterType) chapter.push_back(&row);
  // The stage's number is its place by index within the chapter, so the rows are sorted instead of
  // relying on table order. With stages 11, 12 and 13, stage 12 sits at i = 1 and gets n = 2. A
  // stage that is not found keeps n = 1.
  std::stable_sort(chapter.begin(), chapter.end(), [](auto* a, auto* b) {
    return a->StoryDungeonStage_IDX < b->StoryDungeonStage_IDX;
  });
  int n = 1;
  for (size_t i = 0; i < chapter.size(); ++i)
    if (chapter[i]->StoryDungeonStage_IDX == dungeonData.StoryDungeonStage_IDX)
      n = static_cast<int>(i) + 1;
  dungeonNameLabel->SetText(rules::LocalText(kNames, dungeonData.StoryDungeonStageName,
                                             static_cast<int>(dungeonData.StoryDungeonChapterType),
                                             n));
  if (winObj->SpriteName().empty()) winObj->SetSpriteName("storymode_result_win");
  if (defeatObj->SpriteName().empty()) defeatObj->SetSpriteName("storymode_result_defeat");
  winObj->GetObject().SetActive(isWin);
  winEffObj->SetActive(isWin);
  defeatObj->GetObject().SetActive(!isWin);
  defeatEffObj->SetActive(!isWin);
  withReplayButtonsObj->SetActive(canReplay);
  withOutReplayButtonsObj->SetActive(!canReplay);
  intro.Play(*tweenTargetObj);
  SetRewardList();
  // The popup also works where no sound system was created.
  if (ui::Sound::HasInstance())
    ui::Sound::instance()->PlaySE(isWin ? "battle_result_win" : "battle_card_defeat");
}

// Draws the rewards and credits them in one pass, so a second call with needIncreaseItem set would
// credit them again. Empty lists get no group.
void StoryDungeonCardBattleResultUI::SetRewardList() {
  engine::Object& under = table->GetObject();
  ClearChildren(under);
  // Without an items hub the rewards are still listed, but nothing is credited.
  auto* hub = routine::HubIfAny<routine::HubItems>();
  int groups = 0;
  // A group: its header over a grid of reward cells, laid out once filled.
  auto group = [&](const char* name, int header) -> widgets::UIGrid& {
    engine::Object* g = under.CreateChild(name);
    g->CreateChild("Header")->AddComponent<widgets::UILabel>()->SetText(
        rules::LocalText(kSheet, header));
    ++groups;
    engine::Object* grid = g->CreateChild("Grid");
    grid->SetLocalPosition({0, -kRewardHeaderHeight, 0});
    return *grid->AddComponent<widgets::UIGrid>();
  };
  if (!chapterClearRewardList.empty()) {
    widgets::UIGrid& grid = group("ChapterClear", 38);
    for (const auto& item : chapterClearRewardList) AddItemRow(grid.GetObject(), item);
    grid.Reposition();
    if (needIncreaseItem && hub) hub->IncreaseItem(chapterClearRewardList);
  }
  if (!dungeonClearRewardList.empty()) {
    // Text 40 heads the first clear of the stage, text 39 a later one.
    widgets::UIGrid& grid = group("StageClear", isFirstClearDungeon ? 40 : 39);
    for (const auto& item : dungeonClearRewardList) AddItemRow(grid.GetObject(), item);
    grid.Reposition();
    if (needIncreaseItem && hub) hub->IncreaseItem(dungeonClearRewardList);
  }
  // Resources and items share one group, resources first. Only the items are passed to
  // IncreaseItem; the resources are just shown here.
  if (!exploreRewardList.empty() || !exploreResourceRewardList.empty()) {
    widgets::UIGrid& grid = group("Explore", 41);
    for (const auto& r : exploreResourceRewardList) AddResourceRow(grid.GetObject(), r);
    for (const auto& item : exploreRewardList) AddItemRow(grid.GetObject(), item);
    grid.Reposition();
    if (needIncreaseItem && hub) hub->IncreaseItem(exploreRewardList);
  }
  emptyRewardObj->SetActive(groups == 0);
  // Comes last, when the groups and their cells exist.
  table->Reposition();
}

bool StoryDungeonCardBattleResultUI::YieldToWaitingNotice() {
  auto* mgr = ui::UIManager::instance();
  // Asked before CloseAllPopup, so the answer describes the queue as it was before closing.
  // Everything is closed either way; true tells the caller to open nothing more, leaving the
  // screen to the notice.
  const bool waiting = mgr->CheckExistWaitPopup(ui::PopupType::GreatManNotify);
  mgr->CloseAllPopup();
  return waiting;
}

void StoryDungeonCardBattleResultUI::OnclickPlayReplay() {
  if (!canReplay) return;
  auto* mgr = ui::UIManager::instance();
  // The result goes away first, so the replay in the card battle popup is not covered. Without an
  // open card battle nothing else happens.
  mgr->ClosePopup(ui::PopupType::StoryDungeonCardBattleResult);
  if (auto* card = mgr->GetPopupObj<CardBattleUI>(ui::PopupType::CardBattle)) card->PlayReplay();
}

void StoryDungeonCardBattleResultUI::OnClickReTry() {
  // Copied before YieldToWaitingNotice closes all popups, this one included; after that call the
  // members should no longer be relied on.
  const auto stage = dungeonData;
  if (YieldToWaitingNotice()) return;
  auto* mgr = ui::UIManager::instance();
  // The stage screen opens first, so it lies beneath the unit selection and is also what remains
  // when tickets are short.
  mgr->MakePopup(ui::PopupType::StoryDungeonStage);
  if (GU::GetHaveStoryDungeonTicketCnt() < stage.OnceUseDungeonTicket) {
    if (auto* hub = routine::HubIfAny<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText(kSheet, 50));
    return;
  }
  if (auto* select =
          mgr->MakePopup<StoryDungeonSelectUnitUI>(ui::PopupType::StoryDungeonSelectUnit))
    select->InitInfo(MakeStoryDungeonDataGroup(stage));
}

void StoryDungeonCardBattleResultUI::OnClickGoToStoryDungeonUI() {
  // A waiting notice takes precedence here as well: the popups are closed and the stage screen is
  // not opened over it.
  if (YieldToWaitingNotice()) return;
  ui::UIManager::instance()->MakePopup(ui::PopupType::StoryDungeonStage);
}

}  // namespace battle
