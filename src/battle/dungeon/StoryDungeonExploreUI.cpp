/*
 * Runs the story dungeon's explore screen as a chain of steps. Walk fills the progress bar, then
 * ProcessExploreType looks at the hub's last explore reply: battles are played out, other kinds
 * ask for their reward at once. The reward reply adds to the run's reward lists and starts the
 * routine that leads to EndExplore, which sends the next step while auto explore is on. A boss
 * step leaves this path and hands over to the card battle. SetData has to come before Start,
 * because the first walk uses the stage and units it stores.
 */
#include "battle/dungeon/StoryDungeonExploreUI.h"
#include "battle/dungeon/StoryDungeonRows.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "battle/BattleLogicPlayer.h"
#include "battle/card/CardBattleUI.h"
#include "battle/dungeon/StoryDungeonBattleScreens.h"
#include "battle/dungeon/StoryDungeonRunPopups.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "engine/Log.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/dungeon/HubStoryDungeon.h"
#include "rules/battle/StoryDungeonRules.h"
#include "rules/device/LocalSave.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/LocalText.h"
#include "tables/groups/RewardTable.h"
#include "ui/ResourceViewUI.h"
#include "ui/Sound.h"
#include "widgets/ScreenDump.h"
#include "widgets/Tween.h"

namespace battle {

namespace {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;

// The attack alert tells where it stands and which way it slides, so a run shows the slide.
class AttackAlertPlace : public engine::Clonable<AttackAlertPlace>, public widgets::DumpDetail {
 public:
  std::string DumpText() const override {
    const engine::Vec3 at = GetObject().LocalPosition();
    // The slide part is added while the tween plays, with the sign of its direction choosing in or
    // out. An alert at rest, or one without a tween, gives its position alone.
    std::string text = "at=" + widgets::DumpFixed2(at.x) + "," + widgets::DumpFixed2(at.y);
    if (const auto* slide = GetObject().GetComponent<widgets::TweenPosition>();
        slide && slide->IsPlaying())
      text += slide->Direction() > 0 ? " sliding=in" : " sliding=out";
    return text;
  }
};
using R = StoryDungeonResultType;
using A = DungeonUnitAnimation;
constexpr const char* kSheet = "String_UI_StoryDungeon";

// The screen hears the hub through the observer list.
class ExploreObserver : public core::GameNotification {
 public:
  // Weak, so a notification that arrives after the screen is gone is dropped by the checks below.
  engine::WeakHandle<StoryDungeonExploreUI> screen;
  void OnTakeRewardStoryDungeonExplore(
      const pc::RspTakeRewardStoryDungeonExplore_data& r) override {
    if (auto* s = screen.Get()) s->OnTakeRewardStoryDungeonExplore(r);
  }
  void OnStoryDungeonTreatment(const std::vector<pc::UnitObj>& units) override {
    if (auto* s = screen.Get()) s->OnStoryDungeonTreatment(units);
  }
  void OnCangeExistMarchToWatchTower(bool isComing, bool withAttackMarch) override {
    if (auto* s = screen.Get()) s->OnCangeExistMarchToWatchTower(isComing, withAttackMarch);
  }
};

void PlaySE(const std::string& name) { rules::GameUtils::PlayStoryDungeonSE(name); }

void PlayBGM(const std::string& name, const std::string& ext = "mp3") {
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlayBGM(name, ext);
}

// Gives the chapter's first row as a pointer into the table itself, or null. On null SetData
// leaves the background and the music as they are.
const nDataTables::cStoryDungeon_ChapterDisplay* ChapterDisplayOf(
    nDataTables::StoryDungeonChapterType c) {
  for (const auto& row : DungeonTable().StoryDungeon_ChapterDisplay)
    if (row.StoryDungeonChapterType == c) return &row;
  return nullptr;
}

std::vector<pc::InvenItem> FixRewardItems(int32_t rewardIdx) {
  return datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, rewardIdx);
}

// Falls back to the enum's own name when no HubRules service is there, so the resource notice
// still gets a text.
std::string ResourceName(nDataTables::StackableType type) {
  auto* r = core::services::Get<core::services::HubRules>();
  return r ? r->GetResourceName(type) : base::EnumName(type);
}

}  // namespace

void StoryDungeonExploreUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<StoryDungeonExploreUI>();
  BindTo(exploreBtn.Get(), weak, &StoryDungeonExploreUI::OnClickStartExploreBtn);
  EnsureCollider(exploreBtn.Get());
  BindTo(autoBtn.Get(), weak, &StoryDungeonExploreUI::OnClickAutoPlayButton);
  BindTo(cureBtn.Get(), weak, &StoryDungeonExploreUI::OnClickCureBtn);
  BindTo(rewardInfoBtn.Get(), weak, &StoryDungeonExploreUI::OnClickRewardInfoBtn);
  BindTo(backBtn.Get(), weak, &StoryDungeonExploreUI::OnClickBackButton);
  auto* observer = GetObject().AddComponent<ExploreObserver>();
  observer->screen = weak;
}

void StoryDungeonExploreUI::SetData(
    int32_t stage, const std::vector<pc::UnitObj>& unitList,
    std::shared_ptr<pc::RspStartStoryDungeonExplore_data> exploreRsp) {
  storyDungeonIDX = stage;
  curUnitList = unitList;
  curExploreData = std::move(exploreRsp);
  // The count before any loss of this run. It stays the mark that UpdateUI measures injuries
  // against, while curUnitList shrinks in Fight and is replaced after a treatment.
  totalUnitCnt = GU::GetUnitCount(curUnitList);
  for (const auto& row : DungeonTable().StoryDungeon_DATA)
    if (row.StoryDungeonStage_IDX == stage) {
      storyDungeonData = row;
      break;
    }
  totalExploreStep = storyDungeonData.DungeonExploreCount;
  if (const auto* display = ChapterDisplayOf(storyDungeonData.StoryDungeonChapterType)) {
    dungeonAnimator->SetInfo("UI/StoryMode/story/" + display->StoryDungeonProgressionBackGround);
    if (!display->Bgm.empty()) PlayBGM(display->Bgm, "wav");
  }
}

void StoryDungeonExploreUI::Start() {
  PopupController::Start();
  // Kept for OnDestroy, which chooses the music to go back to from the state the game was in when
  // the screen opened.
  beforeGameState = ui::UIManager::instance()->GetCurGameState();
  isNeedGetRewardNoti = true;
  const auto& field = core::GameData::FieldInfo();
  displayAlertBtn = field && field->ExistBeAttackMarch;
  // Puts the alert straight at the end of the slide that fits the present state. A screen opened
  // during an attack shows the alert in place, and later changes slide it from there.
  widgets::TweenPosition* slide = AlertSlide();
  slide->SetEnabled(false);
  attackAlert->SetLocalPosition(displayAlertBtn ? slide->to : slide->from);
  attackAlert->SetActive(displayAlertBtn);
  warningFlash->SetActive(false);
  lossNotice->SetActive(false);
  HideNotices();
  UpdateUI();
  GetResDic.clear();
  // This order is also the order of GetExploreResourceRewardList. Seeding each kind with zero
  // matters, because AddGerResource passes over a kind that has no entry.
  resOrder = {nDataTables::StackableType::RT_Food, nDataTables::StackableType::RT_Wood,
              nDataTables::StackableType::RT_Stone, nDataTables::StackableType::RT_Iron,
              nDataTables::StackableType::RT_SilverCoin};
  for (auto t : resOrder) GetResDic[t] = 0;
  silverLabel->SetText("0");
  progressBar->SetValue(0);
  // The first step's reply came in through SetData, so it is walked without asking the hub. Later
  // steps come through OnClickStartExploreBtn.
  StartExplore(currentExploreStep);
  // The saved setting is read only while auto explore is allowed; otherwise the run starts with it
  // off, whatever was stored earlier. The running first step picks the value up when it reaches
  // EndExplore.
  isAutoPlay = false;
  if (GU::CheckCanStoryDungeonAutoPlay())
    GU::LoadLocalData(nDataTables::LocalSaveKey::LSK_CardBattleAutoExplore, isAutoPlay);
  autoCover->SetActive(false);
  autoHighlight->SetActive(isAutoPlay);
}

// Gives the music back to the place the player came from. The sound system may be gone or not
// initialised when the screen is destroyed, so both are checked first.
void StoryDungeonExploreUI::OnDestroy() {
  if (ui::Sound::HasInstance() && ui::Sound::instance()->bInit)
    PlayBGM(beforeGameState == ui::GameState::Field ? "bgm_worldmap" : "bgm_town");
  PopupController::OnDestroy();
}

// Without a reply the type is SDRT_None, which takes the default branch in both ProcessExploreType
// and ProcessExploreResult.
StoryDungeonResultType StoryDungeonExploreUI::CurrentType() const {
  return curExploreData ? static_cast<R>(curExploreData->ExploreType) : R::SDRT_None;
}

// Walks resOrder so that the list has a fixed order, and leaves out kinds with nothing gathered:
// Food 0, Wood 500 and SilverCoin 20 give two entries, Wood first.
std::vector<pc::Resource> StoryDungeonExploreUI::GetExploreResourceRewardList() const {
  std::vector<pc::Resource> out;
  for (auto t : resOrder) {
    auto it = GetResDic.find(t);
    if (it != GetResDic.end() && it->second >= 1)
      out.push_back({.Type = static_cast<uint16_t>(t), .Amount = it->second});
  }
  return out;
}

// Works the labels out from the unit lists each time, so it has to be called after any change to
// curUnitList, isExploring or isAutoPlay. With 1000 units brought and 940 left it shows 60 injured
// and 940 fit. The explore button stays off during auto explore even between two steps.
void StoryDungeonExploreUI::UpdateUI() {
  injuredUnitCnt = totalUnitCnt - GU::GetUnitCount(curUnitList);
  injuredUnitLabel->SetText(std::to_string(injuredUnitCnt));
  curUnitLabel->SetText(std::to_string(totalUnitCnt - injuredUnitCnt));
  cureHighlight->SetActive(injuredUnitCnt > 0);
  const bool busy = isExploring || isAutoPlay;
  exploreBtn->SetIsEnabled(!busy);
  exploreHighlight->SetActive(!busy);
  exploreCover->SetActive(busy);
}

void StoryDungeonExploreUI::HideNotices() {
  itemNotice->SetActive(false);
  resourceNotice->SetActive(false);
}

// Marks the screen busy before the walk begins and stops a walk still under way, so two walks
// can't push the same progress bar.
void StoryDungeonExploreUI::StartExplore(int32_t step) {
  isExploring = true;
  UpdateUI();
  currentExploreStep = step;
  walkRoutine_.Stop();
  walkRoutine_ = StartRoutine(Walk(this));
}

void StoryDungeonExploreUI::PlayExploreAnimation() {
  auto* a = dungeonAnimator.Get();
  a->SetCameraState(CameraState::Walk, false);
  a->SetMyUnitAnimation(A::Walk);
  a->SetBGCameraAnimation(true);
  a->SetMonsterLightActiveState(false);
  a->SetMonsterUnitActiveState(false);
  a->SetTreasureBoxActiveState(false);
  a->SetTreasureBoxLightActiveState(false);
}

// Returns the scene to its resting look after an event. It also shows the progress bar again,
// which Banner hides when a monster or boss appears; without this the next walk would fill a
// hidden bar.
void StoryDungeonExploreUI::PlayAllAnimationIdle() {
  auto* a = dungeonAnimator.Get();
  a->SetCameraState(CameraState::Walk, true);
  a->SetMyUnitAnimation(A::Idle);
  a->SetBGCameraAnimation(false);
  a->SetMonsterLightActiveState(false);
  a->SetMonsterUnitActiveState(false);
  a->SetTreasureBoxActiveState(false);
  a->SetTreasureBoxLightActiveState(false);
  progressBar->GetObject().SetActive(true);
}

engine::Routine StoryDungeonExploreUI::Walk(StoryDungeonExploreUI* self) {
  self->PlayExploreAnimation();
  self->HideNotices();
  // Rounded down to a whole percent: step 2 of 3 gives 0.66. The last step gives exactly 1, and so
  // does a total of zero or less, which also keeps the division away from zero.
  const float target =
      self->currentExploreStep == self->totalExploreStep || self->totalExploreStep <= 0
          ? 1.0f
          : std::floor(static_cast<float>(self->currentExploreStep) /
                       static_cast<float>(self->totalExploreStep) * 100.0f) /
                100.0f;
  // The time is at least one second, so the division below can't be by zero. The rate covers
  // whatever gap is left in that time: from 0.33 to 0.66 in 3 seconds is 0.11 a second. If the bar
  // already stands at the target, the loop is skipped and the event starts at once.
  const float seconds = std::max(1, core::GameConst::StoryDungeonExploreTime);
  const float rate = (target - self->progressBar->Value()) / seconds;
  while (self->progressBar->Value() < target) {
    // The min keeps a long frame from overshooting and lets the bar land exactly on the target,
    // which ends the loop.
    const float next =
        std::min(target, self->progressBar->Value() +
                             rate * static_cast<float>(self->GetEngine().DeltaTime()));
    self->progressBar->SetValue(next);
    // The small addition keeps a value that float rounding left just under a whole percent from
    // being shown one percent too low.
    self->progressLabel->SetText(rules::LocalText(
        kSheet, 16, static_cast<int>(std::floor(self->progressBar->Value() * 100.0f + 1e-4f))));
    co_await engine::NextFrame{};
  }
  self->HideNotices();
  self->ProcessExploreType();
}

// eventRoutine_ holds one event at a time: the routine of the earlier event is stopped and its
// notices are hidden before the new one starts.
void StoryDungeonExploreUI::StartEvent(engine::Routine routine) {
  eventRoutine_.Stop();
  HideNotices();
  eventRoutine_ = StartRoutine(std::move(routine));
}

// Runs when the walk ends and decides when the reward is asked for. A normal battle asks after it
// has been won, while a step without a battle asks here, and the event goes on in
// OnTakeRewardStoryDungeonExplore. Without a hub no request goes out and the screen stays busy.
void StoryDungeonExploreUI::ProcessExploreType() {
  eventRoutine_.Stop();
  switch (CurrentType()) {
    case R::SDRT_BossBattle:
      StartEvent(BossBattle(this));
      break;
    case R::SDRT_NomalBattle:
      StartEvent(NormalBattle(this));
      break;
    default:
      HideNotices();
      PlayAllAnimationIdle();
      if (auto* hub = routine::HubIfAny<routine::HubStoryDungeon>())
        hub->ReqTakeRewardStoryDungeonExplore();
      break;
  }
}

void StoryDungeonExploreUI::OnTakeRewardStoryDungeonExplore(
    const pc::RspTakeRewardStoryDungeonExplore_data& reply) {
  // Stored before ProcessExploreResult runs, because FoundResource, FoundItem and Victory read the
  // reward from here rather than from the reply.
  curExploreRewardData = std::make_shared<pc::RspTakeRewardStoryDungeonExplore_data>(reply);
  const auto rewards = reply.RewardItemList.value_or(std::vector<pc::InvenItem>{});
  GU::AddRewardList(exploreRewardList, rewards);
  // On a first clear the clear reward is taken from the stage's row in the reward table, and the
  // reply's own clear list is used on later clears. Either way it is kept apart from the step's
  // finds in exploreRewardList.
  if (reply.FirstDungeonClear) {
    isFirstClearDungeon = true;
    GU::AddRewardList(dungeonClearRewardList, FixRewardItems(storyDungeonData.FirstClearFixReward));
  } else {
    GU::AddRewardList(dungeonClearRewardList,
                      reply.DungeonClearRewardItemList.value_or(std::vector<pc::InvenItem>{}));
  }
  if (reply.FirstChapterClear) {
    for (const auto& row : DungeonTable().StoryChapter_ClearReward)
      if (row.StoryDungeonChapterType == storyDungeonData.StoryDungeonChapterType) {
        GU::AddRewardList(chapterClearRewardList, FixRewardItems(row.FixReward));
        break;
      }
  }
  ProcessExploreResult();
  // The battle's outcome is settled now, so the block on curing that was set when the step arrived
  // is lifted, and an open heal popup is told.
  if (CurrentType() == R::SDRT_NomalBattle || CurrentType() == R::SDRT_BossBattle) {
    isBlockCure = false;
    RefreshHeal();
  }
}

// Second half of a step, once its reward is known. The routines started here lead to EndExplore,
// which frees the explore button.
void StoryDungeonExploreUI::ProcessExploreResult() {
  eventRoutine_.Stop();
  switch (CurrentType()) {
    case R::SDRT_Resource:
      StartEvent(FoundResource(this));
      break;
    case R::SDRT_Item:
      StartEvent(FoundItem(this, false));
      break;
    case R::SDRT_Artifact:
      StartEvent(FoundItem(this, true));
      break;
    case R::SDRT_NomalBattle:
      StartEvent(BattleWon(this));
      break;
    // Nothing to start for a boss: OnBossBannerPaused has already called EndExplore when it opened
    // the card battle.
    case R::SDRT_BossBattle:
      HideNotices();
      break;
    default:
      StartEvent(NothingFound(this));
      break;
  }
}

// Passes the current numbers to the heal popup if it is open; OnClickCureBtn gives them to a popup
// opened later.
void StoryDungeonExploreUI::RefreshHeal() {
  if (auto* heal = ui::UIManager::instance()->GetPopupObj<StoryDungeonHealUI>(
          ui::PopupType::StoryDungeonHeal))
    heal->SetInfo(cureCount, injuredUnitCnt, isBlockCure);
}

engine::Routine StoryDungeonExploreUI::NothingFound(StoryDungeonExploreUI* self) {
  self->PlayAllAnimationIdle();
  // Waiting a frame lets the reward reply's handler return before the step ends, since EndExplore
  // may send the next request straight away in auto explore.
  co_await engine::NextFrame{};
  self->EndExplore();
}

engine::Routine StoryDungeonExploreUI::FoundResource(StoryDungeonExploreUI* self) {
  // The conditional makes a copy of the list, and the reference keeps that copy alive for the
  // whole routine, so it doesn't depend on curExploreRewardData staying the same during the wait.
  const auto& list =
      self->curExploreRewardData ? self->curExploreRewardData->RewardItemList : std::nullopt;
  if (list && !list->empty()) {
    const pc::Resource res = GU::GetResourceFromInvenItem(list->front());
    // The run's total is raised before the notice is shown and doesn't depend on it. Just the
    // first item of the reply is counted and shown here. With an empty list the sound and the wait
    // still run, so the step ends in the usual way.
    self->AddGerResource(res);
    const auto kind = static_cast<nDataTables::StackableType>(res.Type);
    if (kind != nDataTables::StackableType::ST_None) {
      self->resourceNotice->SetActive(true);
      self->resourceNoticeIcon->SetSpriteName(GU::GetResourceIcon(kind));
      self->resourceNoticeCount->SetText(
          rules::LocalText(kSheet, 33, GU::GetAmountStr(list->front().ItemCount)));
      self->resourceNoticeName->SetText(rules::LocalText(kSheet, 34, ResourceName(kind)));
    }
  }
  PlaySE("Slot_StopSymbol_Bonus");
  co_await engine::WaitSeconds{self->itemNotiDisplayTime};
  self->EndExplore();
}

// Serves items and artifacts alike; the flag turns the fragment mark on and picks another text for
// the name. The item was already added to the reward lists when the reply came in, so this routine
// is display alone.
engine::Routine StoryDungeonExploreUI::FoundItem(StoryDungeonExploreUI* self, bool artifact) {
  const auto& list =
      self->curExploreRewardData ? self->curExploreRewardData->RewardItemList : std::nullopt;
  if (list && !list->empty()) {
    const auto& item = list->front();
    const auto type = static_cast<nDataTables::ItemType>(item.ItemType);
    self->itemNotice->SetActive(true);
    self->itemNoticeFragment->SetActive(artifact);
    self->itemNoticeIcon->SetSpriteName(GU::GetItemIconName(type));
    self->itemNoticeName->SetText(
        rules::LocalText(kSheet, artifact ? 34 : 36, GU::GetItemName(type).value_or("")));
    self->itemNoticeCount->SetText(rules::LocalText(kSheet, 35, GU::GetAmountStr(item.ItemCount)));
  }
  PlaySE("Slot_StopSymbol_Bonus");
  co_await engine::WaitSeconds{self->itemNotiDisplayTime};
  self->EndExplore();
}

// Starts when the reward reply for a won normal battle arrives. The step ends after the whole
// treasure scene, so auto explore can't begin the next walk while the box is still on screen.
engine::Routine StoryDungeonExploreUI::BattleWon(StoryDungeonExploreUI* self) {
  engine::RoutineHandle victory = self->StartRoutine(Victory(self));
  co_await victory;
  self->EndExplore();
}

// Adds to a kind seeded in Start and drops other kinds and zero amounts.
void StoryDungeonExploreUI::AddGerResource(const pc::Resource& resource) {
  const auto kind = static_cast<nDataTables::StackableType>(resource.Type);
  auto it = GetResDic.find(kind);
  if (it == GetResDic.end() || resource.Amount == 0) return;
  it->second += resource.Amount;
  // Silver is the one kind with a running label here. For the others, or while the label is
  // hidden, the total has been raised already and the method stops before touching the display.
  if (kind != nDataTables::StackableType::RT_SilverCoin || !silverObj->ActiveInHierarchy()) return;
  silverLabel->SetText(GU::GetAmountStr(it->second));
  ui::MakeChangeLabel(GetEngine(), "UI/Common/IncreaseResLabel", silverLabel->GetObject(),
                      base::Format("+{0:##,##0}", resource.Amount));
}

// Common end of a step. isExploring has to be cleared before UpdateUI, or the explore button would
// stay covered.
void StoryDungeonExploreUI::EndExplore() {
  isExploring = false;
  UpdateUI();
  HideNotices();
  // In auto explore this sends the next request, which marks the screen busy again. A boss step is
  // left out because the card battle has taken over by then.
  if (isAutoPlay && CurrentType() != R::SDRT_BossBattle) OnClickStartExploreBtn();
}

// Used by the button, by EndExplore and by the auto button. The screen stays busy from here until
// the event of the new step has ended or the hub refuses the step. Without a hub it returns before
// changing any state.
void StoryDungeonExploreUI::OnClickStartExploreBtn() {
  auto* hub = routine::HubIfAny<routine::HubStoryDungeon>();
  if (!hub) return;
  auto weak = WeakAs<StoryDungeonExploreUI>();
  // Guards a double press and the auto chain from sending a second step while one is out.
  isExploring = true;
  UpdateUI();
  hub->ReqStoryDungeonExplore(
      [weak](const std::shared_ptr<pc::RspStartStoryDungeonExplore_data>& rsp) {
        auto* s = weak.Get();
        if (!s) return;
        // The reply is stored before the walk starts because ProcessExploreType reads it when the
        // walk ends. The step number rises here, on success, so a refused request leaves it as it
        // was.
        s->curExploreData = rsp;
        s->StartExplore(s->currentExploreStep + 1);
        // The reply already holds the battle's result while the walk is still playing, so curing
        // is blocked from now until the reward reply; units must not change before Fight takes the
        // losses off.
        if (s->CurrentType() == R::SDRT_NomalBattle || s->CurrentType() == R::SDRT_BossBattle) {
          s->isBlockCure = true;
          s->RefreshHeal();
        }
      },
      [weak] {
        // A refused step frees the screen (the common error has told the player why); auto
        // explore waits for the player.
        if (auto* s = weak.Get()) {
          s->isAutoPlay = false;
          s->autoHighlight->SetActive(false);
          s->isExploring = false;
          s->UpdateUI();
        }
      });
}

void StoryDungeonExploreUI::OnClickAutoPlayButton() {
  if (!GU::CheckCanStoryDungeonAutoPlay()) {
    if (auto* hub = routine::HubIfAny<routine::HubCore>())
      hub->OpenNotifyPopup(
          rules::LocalText("String_UI_CardBattle", 47, core::GameConst::AutoExplorerStandard));
    return;
  }
  // Switching off in the middle of a step lets that step finish, since EndExplore reads the flag
  // at its end. Switching on while idle starts a step at once; during a step it takes effect when
  // that step ends.
  isAutoPlay = !isAutoPlay;
  autoHighlight->SetActive(isAutoPlay);
  GU::SaveLocalData(nDataTables::LocalSaveKey::LSK_CardBattleAutoExplore, isAutoPlay);
  UpdateUI();
  if (isAutoPlay && !isExploring) OnClickStartExploreBtn();
}

void StoryDungeonExploreUI::OnClickCureBtn() {
  if (auto* heal =
          ui::UIManager::instance()->MakePopup<StoryDungeonHealUI>(ui::PopupType::StoryDungeonHeal))
    heal->SetInfo(cureCount, injuredUnitCnt, isBlockCure);
}

void StoryDungeonExploreUI::OnStoryDungeonTreatment(const std::vector<pc::UnitObj>& units) {
  // The hub's list replaces the local one, losses taken off in Fight included. UpdateUI then works
  // out the injured count anew against the unchanged totalUnitCnt.
  curUnitList = units;
  ++cureCount;
  UpdateUI();
}

void StoryDungeonExploreUI::OnClickRewardInfoBtn() {
  if (auto* list = ui::UIManager::instance()->MakePopup<StoryDungeonRewardInfoUI>(
          ui::PopupType::StoryDungeonRewardInfo))
    list->storyDungeonExploreUI = WeakAs<StoryDungeonExploreUI>();
}

void StoryDungeonExploreUI::OnClickBackButton() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::StoryDungeonReturnCheck);
}

// Gives the alert's tween and adds what is missing on first use, so callers can rely on a non-null
// result and on from being the hidden end and to the visible one.
widgets::TweenPosition* StoryDungeonExploreUI::AlertSlide() {
  engine::Object& alert = *attackAlert;
  if (!alert.GetComponent<AttackAlertPlace>()) alert.AddComponent<AttackAlertPlace>();
  if (auto* t = alert.GetComponent<widgets::TweenPosition>()) return t;
  // Without a template's tween the alert slides down from above the screen's top.
  auto* t = alert.AddComponent<widgets::TweenPosition>();
  t->from = {0, 420, 0};
  t->to = {0, 300, 0};
  t->duration = 0.3f;
  t->SetEnabled(false);
  return t;
}

void StoryDungeonExploreUI::OnCangeExistMarchToWatchTower(bool /*isComing*/, bool withAttackMarch) {
  // A repeated notice of the same state must not restart the slide.
  if (withAttackMarch == displayAlertBtn) return;
  displayAlertBtn = withAttackMarch;
  widgets::TweenPosition* slide = AlertSlide();
  // A slide out that was cut short may have left its hiding callback here; it belongs to that
  // slide and not to the new one.
  slide->onFinished.clear();
  if (withAttackMarch) {
    attackAlert->SetActive(true);
    attackAlert->SetLocalPosition(slide->from);
    slide->ResetToBeginning();
    slide->PlayForward();
    return;
  }
  // The slide out starts from the visible end, and the alert stays active until the tween has
  // finished, as switching it off now would hide the movement.
  attackAlert->SetLocalPosition(slide->to);
  widgets::EventDelegate::Set(slide->onFinished, [weak = WeakAs<StoryDungeonExploreUI>()] {
    // An alert that came back in before the slide out ended stays.
    if (auto* self = weak.Get(); self && !self->displayAlertBtn)
      self->attackAlert->SetActive(false);
  });
  slide->PlayReverse();
}

// ---- Battles ----------------------------------------------------------------------------------

engine::Routine StoryDungeonExploreUI::NormalBattle(StoryDungeonExploreUI* self) {
  // The banner runs beside Appear with its own timing and isn't waited for; the fight follows
  // Appear and monsterBattleStartTime.
  self->StartRoutine(Banner(self, false));
  engine::RoutineHandle appear = self->StartRoutine(Appear(self, false));
  co_await appear;
  self->UpdateUI();
  co_await engine::WaitSeconds{self->monsterBattleStartTime};
  engine::RoutineHandle fight = self->StartRoutine(Fight(self));
  co_await fight;
  // The hub has already decided the battle, so the fight is a display of that result. A win asks
  // for the reward, and BattleWon goes on from the reply. A loss, or a step without a result, asks
  // for nothing and ends on the result popup.
  const bool win = self->curExploreData && self->curExploreData->BattleResult &&
                   self->curExploreData->BattleResult->IsWin;
  if (win) {
    if (auto* hub = routine::HubIfAny<routine::HubStoryDungeon>())
      hub->ReqTakeRewardStoryDungeonExplore();
    co_return;
  }
  engine::RoutineHandle defeat = self->StartRoutine(Defeat(self));
  co_await defeat;
  if (auto* result = ui::UIManager::instance()->MakePopup<StoryDungeonCardBattleResultUI>(
          ui::PopupType::StoryDungeonCardBattleResult)) {
    result->SetInfo(false, false);
    result->SetIncreaseRewardItem();
  }
}

engine::Routine StoryDungeonExploreUI::BossBattle(StoryDungeonExploreUI* self) {
  PlayBGM("battle_bossintro", "wav");
  // The fight isn't started here: Banner leads to OnBossBannerPaused, which opens the card battle.
  self->StartRoutine(Banner(self, true));
  engine::RoutineHandle appear = self->StartRoutine(Appear(self, true));
  co_await appear;
}

engine::Routine StoryDungeonExploreUI::Banner(StoryDungeonExploreUI* self, bool boss) {
  auto* mgr = ui::UIManager::instance();
  if (!boss) {
    co_await engine::WaitSeconds{self->monsterAppearPopupOpenTime};
    mgr->MakePopup(ui::PopupType::StoryDungeonMonsterAppear);
    self->progressBar->GetObject().SetActive(false);
    self->dungeonAnimator->SetMonsterHPSliderActive(true);
    co_await engine::WaitSeconds{self->monsterAppearPopupDestroyTime};
    mgr->ClosePopup(ui::PopupType::StoryDungeonMonsterAppear);
    self->dungeonAnimator->SetMonsterLightActiveState(true);
    co_return;
  }
  co_await engine::WaitSeconds{self->bossAppearPopupOpenTime};
  // Input stays blocked while the boss comes in and is released at the end of OnBossBannerPaused.
  // That is why the path without a banner calls it directly.
  mgr->SetBlockInput(true);
  auto* banner = mgr->MakePopup<StoryDungeonBossAppearUI>(ui::PopupType::StoryDungeonBossAppear);
  self->progressBar->GetObject().SetActive(false);
  if (!banner) {
    self->OnBossBannerPaused();
    co_return;
  }
  auto weak = self->WeakAs<StoryDungeonExploreUI>();
  banner->PlayAndPause(self->bossAppearPopupPauseTime, [weak] {
    if (auto* s = weak.Get()) s->OnBossBannerPaused();
  });
}

// Swaps the explore scene for the card battle while the banner stands still above it. The banner
// resumes after the card popup has been made, so the change happens behind it.
void StoryDungeonExploreUI::OnBossBannerPaused() {
  auto* mgr = ui::UIManager::instance();
  dungeonAnimator->SetMonsterLightActiveState(false);
  dungeonAnimator->SetMonsterUnitActiveState(false);
  panel->SetActive(false);
  // Stays 0 when the stage has no row in the table, and is passed to the player as it is.
  int rounds = 0;
  for (const auto& row : DungeonTable().StoryDungeonExplore_Boss_BattleResult)
    if (row.StoryDungeonStage_IDX == storyDungeonIDX) {
      rounds = row.BossBattleRound;
      break;
    }
  auto player = std::make_shared<BattleLogicPlayer>();
  const pc::StoryDungeonBattleResult result = curExploreData && curExploreData->BattleResult
                                                  ? *curExploreData->BattleResult
                                                  : pc::StoryDungeonBattleResult{};
  player->SetData(result, rounds);
  player->PlayBattle();
  // A failed replay is logged and nothing more; the card battle still opens with the hub's win or
  // loss.
  if (player->Failed())
    engine::log::Warning("story dungeon: the boss fight cannot be replayed: " +
                         player->FailureMessage());
  mgr->ClosePopup(ui::PopupType::StoryDungeonHeal);
  mgr->ClosePopup(ui::PopupType::StoryDungeonReturnCheck);
  mgr->ClosePopup(ui::PopupType::StoryDungeonRewardInfo);
  if (auto* card = mgr->MakePopup<CardBattleUI>(ui::PopupType::CardBattle))
    card->SetInfo(player, result.IsWin, true, CardBattleUIType::StoryDungeonBoss);
  EndExplore();
  if (auto* banner =
          mgr->GetPopupObj<StoryDungeonBossAppearUI>(ui::PopupType::StoryDungeonBossAppear))
    banner->RePlayAndClosePopup();
  mgr->SetBlockInput(false);
}

engine::Routine StoryDungeonExploreUI::Appear(StoryDungeonExploreUI* self, bool boss) {
  auto* a = self->dungeonAnimator.Get();
  // Set before the monsters are made and read again by Fight to choose one hit or two. With a
  // NormalBattleStandard of 5, steps up to 4 meet a single monster and step 5 onwards a pair.
  self->isSoloMonster = self->currentExploreStep < self->storyDungeonData.NormalBattleStandard;
  a->SetMonsterObj(
      GU::GetDungeonMonsterViewUnitTypeList(self->storyDungeonIDX, boss, self->isSoloMonster),
      boss);
  a->SetMonsterUnitActiveState(true);
  // Two moments are timed from the same start, the monsters' idle pose and the camera's move to
  // them, and the branches differ in which comes first. With monsterComingTime 2 and
  // monsterIdleAnimationTime 1.5 the pose changes after 1.5 seconds and the camera 0.5 later.
  // Ordering them keeps the second wait from being negative, and the whole takes the longer of the
  // two.
  if (self->monsterComingTime > self->monsterIdleAnimationTime) {
    co_await engine::WaitSeconds{self->monsterIdleAnimationTime};
    a->SetBGCameraAnimation(false);
    a->SetMonsterAnimation(A::Idle);
    a->SetMonsterLightActiveState(true);
    co_await engine::WaitSeconds{self->monsterComingTime - self->monsterIdleAnimationTime};
    a->SetCameraState(CameraState::Monster);
  } else {
    co_await engine::WaitSeconds{self->monsterComingTime};
    a->SetCameraState(CameraState::Monster);
    co_await engine::WaitSeconds{self->monsterIdleAnimationTime - self->monsterComingTime};
    a->SetBGCameraAnimation(false);
    a->SetMonsterAnimation(A::Idle);
  }
}

engine::Routine StoryDungeonExploreUI::Fight(StoryDungeonExploreUI* self) {
  int64_t totalDeathCnt = 0, totalEnemyCnt = 0, totalKillCnt = 0;
  const auto result = self->curExploreData ? self->curExploreData->BattleResult : nullptr;
  const bool win = result && result->IsWin;
  if (result) {
    const auto attackers = result->AttackerUnits.value_or(std::vector<pc::BattleMonsterInfo>{});
    const auto monsters = result->MonsterUnits.value_or(std::vector<pc::BattleMonsterInfo>{});
    // Attackers and monsters are paired by index, and the check on monsters.size() allows for a
    // shorter monster list.
    for (size_t i = 0; i < attackers.size(); ++i) {
      for (const auto& u : attackers[i].Units.value_or(std::vector<pc::BattleUnitInfo>{})) {
        if (u.DeathCount <= 0) continue;
        // Deaths come off the first entry of the same unit type and stop at zero. This happens
        // before BeHit, whose UpdateUI then shows the new injured count together with the loss
        // notice.
        for (auto& mine : self->curUnitList)
          if (mine.Type == u.Type) {
            mine.Count = std::max(0, mine.Count - u.DeathCount);
            break;
          }
        totalDeathCnt += u.DeathCount;
      }
      if (i < monsters.size())
        for (const auto& u : monsters[i].Units.value_or(std::vector<pc::BattleUnitInfo>{})) {
          totalEnemyCnt += u.OriginCount;
          totalKillCnt += u.DeathCount;
        }
    }
  }
  engine::RoutineHandle strike =
      self->StartRoutine(BeHit(self, totalDeathCnt, self->monsterBeHitDelay));
  co_await strike;
  // Share of the enemies still standing, used as the health bar's value: 200 enemies with 50
  // killed leave 0.75. A win gives 0 whatever the counts say, and Hit plays the death animation at
  // 0.
  const float r = win || totalEnemyCnt <= 0 ? 0.0f
                                            : static_cast<float>(totalEnemyCnt - totalKillCnt) /
                                                  static_cast<float>(totalEnemyCnt);
  if (self->isSoloMonster) {
    engine::RoutineHandle hit = self->StartRoutine(
        Hit(self, totalKillCnt, r, win ? 0.0f : self->monsterWinAnimationPlayDelay, 0));
    co_await hit;
  } else {
    // Both monsters of a pair get the same kill count and health value, one after the other. The
    // wait after the last hit is dropped on a win and kept on a loss, where Defeat plays the
    // monsters' win animation next.
    engine::RoutineHandle first =
        self->StartRoutine(Hit(self, totalKillCnt, r, self->duoMonsterDoubleHitDelay, 1));
    co_await first;
    engine::RoutineHandle second = self->StartRoutine(
        Hit(self, totalKillCnt, r, win ? 0.0f : self->monsterWinAnimationPlayDelay, 2));
    co_await second;
  }
}

engine::Routine StoryDungeonExploreUI::FlashOff(engine::WeakHandle<engine::Object> obj,
                                                float seconds) {
  // Works through a weak handle because the object may be gone by the end of the wait.
  co_await engine::WaitSeconds{seconds};
  if (auto* o = obj.Get()) o->SetActive(false);
}

engine::Routine StoryDungeonExploreUI::BeHit(StoryDungeonExploreUI* self, int64_t deathCnt,
                                             float delayTime) {
  auto* a = self->dungeonAnimator.Get();
  a->SetMonsterAnimationOnce(A::Attack, A::Idle);
  co_await engine::WaitSeconds{self->monterBeHitNotiLabelApearDelay};
  self->lossNotice->SetActive(true);
  self->StartRoutine(FlashOff(self->lossNotice->Weak(), 2));
  self->lossMessageLabel->SetText(rules::LocalText(kSheet, deathCnt < 1 ? 62 : 32));
  self->lossCountLabel->SetText(deathCnt < 1 ? std::string()
                                             : rules::LocalText(kSheet, 63, deathCnt));
  self->UpdateUI();
  a->SetCameraStateInstantiate(CameraState::MonsterBehit);
  self->warningFlash->SetActive(true);
  self->StartRoutine(FlashOff(self->warningFlash->Weak(), 2));
  co_await engine::WaitSeconds{self->monsterBeHitCameraNoiseTime};
  PlaySE("battle_card_hit");
  a->SetCameraState(CameraState::Monster);
  // delayTime counts from the start of the strike, so the two waits already spent are taken off: 2
  // seconds with 0.5 and 0.3 used leaves 1.2. The max covers a delayTime shorter than both
  // together.
  co_await engine::WaitSeconds{std::max(
      0.0f, delayTime - self->monsterBeHitCameraNoiseTime - self->monterBeHitNotiLabelApearDelay)};
}

engine::Routine StoryDungeonExploreUI::Hit(StoryDungeonExploreUI* self, int64_t killCnt,
                                           float hpValue, float delayTime, int monsterIDX) {
  auto* a = self->dungeonAnimator.Get();
  PlaySE("battle_atk_slash");
  // The count is summed in 64 bits but shown as an int, so it is capped rather than wrapped.
  const int kills = static_cast<int>(std::min<int64_t>(killCnt, INT32_MAX));
  // Index 0 stands for all monsters at once; 1 and 2 address one monster of a pair, so the first
  // can fall while the second still stands.
  if (monsterIDX > 0) {
    a->SetMonsterEffect(monsterIDX, kills);
    a->SetMonsterHPSlider(monsterIDX, hpValue);
  } else {
    a->SetMonsterEffect(kills);
    a->SetMonsterHPSlider(hpValue);
  }
  co_await engine::WaitSeconds{self->monsterDieAnimationDelay};
  if (hpValue <= 0) {
    if (monsterIDX > 0) {
      a->SetOneMonsterAnimation(A::Die, monsterIDX);
      a->SetMonsterHPSliderActive(monsterIDX, false);
    } else {
      a->SetMonsterAnimation(A::Die);
      a->InitMonsetHPSlider();
    }
  }
  co_await engine::WaitSeconds{delayTime};
}

engine::Routine StoryDungeonExploreUI::Victory(StoryDungeonExploreUI* self) {
  auto* a = self->dungeonAnimator.Get();
  co_await engine::WaitSeconds{self->rewardBoxAppearTime};
  a->SetMonsterUnitActiveState(false);
  a->SetMonsterLightActiveState(false);
  a->SetCameraState(CameraState::Treasure);
  a->SetTreasureBoxActiveState(true);
  co_await engine::WaitSeconds{0.3f};
  PlaySE("battle_boxopen");
  a->SetTreasureBoxLightActiveState(true);
  co_await engine::WaitSeconds{self->makeGatheringRewardPopupTime};
  // The flight needs the items from the reward reply, and sends them towards the reward info
  // button. Without them the box scene still runs its full length.
  if (self->curExploreRewardData && self->curExploreRewardData->RewardItemList)
    if (auto* flight = core::services::Get<core::services::GatheringFlight>())
      flight->MakeGatheringItemEff(*self->curExploreRewardData->RewardItemList,
                                   &self->rewardInfoBtn->GetObject());
  co_await engine::WaitSeconds{self->returnCameraToOriginPosTime};
  self->PlayAllAnimationIdle();
}

engine::Routine StoryDungeonExploreUI::Defeat(StoryDungeonExploreUI* self) {
  // The monsters play their win once and go back to idle while the result popup is held back by
  // openDefeatPopupTime.
  self->dungeonAnimator->SetMonsterAnimationOnce(A::Win, A::Idle);
  co_await engine::WaitSeconds{self->openDefeatPopupTime};
}

}  // namespace battle
