// The story dungeon's explore screen (PopupType::StoryDungeonExplore): one run through a stage,
// step by step, every step decided by the server. A step walks (the progress bar), plays what
// it met (nothing, a resource, an item, an artifact fragment, a normal battle on the scene, or
// the boss, whose fight the card battle plays), takes its reward and keeps the run's totals.
// Auto explore chains the steps by itself; the cure, the reward list and the way out sit beside.
//
//   auto* ui = mgr->MakePopup<battle::StoryDungeonExploreUI>(ui::PopupType::StoryDungeonExplore);
//   ui->SetData(stage, units, firstStepReply);   // before it starts; the first step plays at once
//
// A failed step reply ends the walking state, so the screen never stays locked. Main thread
// only; at most one walk and one event routine run, each stopped before it is replaced.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/dungeon/StoryDungeonAnimator.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "protocol/HeroCommands.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/StoryDungeonTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Tween.h"

namespace battle {

// The numbers are spelled out, so an entry keeps its value if the list is reordered, and a new
// kind has to bring its own unused number. SDRT_None is the zero value, so a value-initialised
// result counts as no event.
enum class StoryDungeonResultType : uint16_t {
  SDRT_None = 0,
  SDRT_Resource = 1,
  SDRT_Item = 2,
  SDRT_Artifact = 3,
  SDRT_NomalBattle = 4,
  SDRT_BossBattle = 5,
};

class StoryDungeonExploreUI : public ui::PopupController {
 public:
  // Each part is given this screen as its owner and a node path such as "Panel/Units/Current". The
  // path is plain text that the compiler cannot check, so renaming or moving a node in the layout
  // means changing the string here too.
  widgets::Part<StoryDungeonAnimator> dungeonAnimator{this, "Scene"};
  widgets::Part<engine::Object> panel{this, "Panel"};
  widgets::Part<widgets::UILabel> curUnitLabel{this, "Panel/Units/Current"};
  widgets::Part<widgets::UILabel> injuredUnitLabel{this, "Panel/Units/Injured"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Panel/Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Panel/Progress/Percent"};
  widgets::Part<widgets::UIButton> cureBtn{this, "Panel/Cure"};
  widgets::Part<engine::Object> cureHighlight{this, "Panel/Cure/Highlight"};
  widgets::Part<widgets::UIButton> exploreBtn{this, "Panel/Explore"};
  widgets::Part<engine::Object> exploreHighlight{this, "Panel/Explore/Highlight"};
  widgets::Part<engine::Object> exploreCover{this, "Panel/Explore/Cover"};
  widgets::Part<widgets::UIButton> rewardInfoBtn{this, "Panel/RewardInfo"};
  widgets::Part<widgets::UIButton> autoBtn{this, "Panel/Auto"};
  widgets::Part<engine::Object> autoHighlight{this, "Panel/Auto/Highlight"};
  widgets::Part<engine::Object> autoCover{this, "Panel/Auto/Cover"};
  widgets::Part<widgets::UIButton> backBtn{this, "Panel/BackButton"};
  widgets::Part<engine::Object> attackAlert{this, "Panel/AttackAlert"};
  widgets::Part<engine::Object> lossNotice{this, "Panel/LossNotice"};
  widgets::Part<widgets::UILabel> lossMessageLabel{this, "Panel/LossNotice/Message"};
  widgets::Part<widgets::UILabel> lossCountLabel{this, "Panel/LossNotice/Count"};
  widgets::Part<engine::Object> itemNotice{this, "Panel/ItemNotice"};
  widgets::Part<widgets::UISprite> itemNoticeIcon{this, "Panel/ItemNotice/Icon"};
  widgets::Part<widgets::UILabel> itemNoticeName{this, "Panel/ItemNotice/Name"};
  widgets::Part<widgets::UILabel> itemNoticeCount{this, "Panel/ItemNotice/Count"};
  widgets::Part<engine::Object> itemNoticeFragment{this, "Panel/ItemNotice/Fragment"};
  widgets::Part<engine::Object> resourceNotice{this, "Panel/ResourceNotice"};
  widgets::Part<widgets::UISprite> resourceNoticeIcon{this, "Panel/ResourceNotice/Icon"};
  widgets::Part<widgets::UILabel> resourceNoticeName{this, "Panel/ResourceNotice/Name"};
  widgets::Part<widgets::UILabel> resourceNoticeCount{this, "Panel/ResourceNotice/Count"};
  widgets::Part<engine::Object> warningFlash{this, "Panel/Warning"};
  widgets::Part<engine::Object> silverObj{this, "Panel/Silver"};
  widgets::Part<widgets::UILabel> silverLabel{this, "Panel/Silver/Label"};

  // Holds one running amount per type. A std::map walks its keys in enum order whatever the order
  // of insertion, so any other order of the types has to be kept apart, in resOrder.
  std::map<nDataTables::StackableType, int64_t> GetResDic;
  std::vector<nDataTables::StackableType> resOrder;

  // The timings are ordinary members with defaults, not constants, so one instance can be given
  // other values without touching the rest. A routine sees a changed value only if it reads the
  // member after the change.
  float monsterComingTime = 5;
  float monsterIdleAnimationTime = 5;
  float monsterAppearPopupOpenTime = 0.5f;
  float monsterAppearPopupDestroyTime = 1.5f;
  float monsterBattleStartTime = 1.5f;
  float rewardBoxAppearTime = 0.5f;
  float makeGatheringRewardPopupTime = 1;
  float returnCameraToOriginPosTime = 1;
  float openDefeatPopupTime = 3;
  float monsterDieAnimationDelay = 0.05f;
  float monterBeHitNotiLabelApearDelay = 0.2f;
  float monsterBeHitCameraNoiseTime = 0.7f;
  float monsterWinAnimationPlayDelay = 1;
  float monsterBeHitDelay = 2;
  float duoMonsterDoubleHitDelay = 0.5f;
  float bossAppearPopupOpenTime = 2.5f;
  float bossAppearPopupPauseTime = 0.6f;
  float itemNotiDisplayTime = 2;

  int32_t storyDungeonIDX = 0;
  // Held by value: the screen has its own copy of the stage's row and does not depend on a
  // reference into the table.
  nDataTables::cStoryDungeon_DATA storyDungeonData;
  // Both replies start out null and must be checked or set before use. Shared ownership keeps a
  // reply's data valid for as long as this screen holds it, whoever else has let go.
  std::shared_ptr<packet_client2continent::RspStartStoryDungeonExplore_data> curExploreData;
  std::shared_ptr<packet_client2continent::RspTakeRewardStoryDungeonExplore_data>
      curExploreRewardData;
  int64_t totalUnitCnt = 0;
  std::vector<packet_client2continent::UnitObj> curUnitList;
  int32_t cureCount = 0;
  int64_t injuredUnitCnt = 0;
  // StoryDungeonRewardInfoUI draws the first list alone, while StoryDungeonReturnCheckUI merges
  // all three, in this order, for the exit effect. Both read the members directly, so a change of
  // meaning here shows up in those popups.
  std::vector<packet_client2continent::InvenItem> exploreRewardList, dungeonClearRewardList,
      chapterClearRewardList;
  bool isFirstClearDungeon = false;
  // Starts at 1 while totalExploreStep starts at 0. With those defaults the step is already past
  // the total and a division by the total would be by zero, so a progress share makes sense only
  // once a total has been set.
  int32_t currentExploreStep = 1;
  int32_t totalExploreStep = 0;
  bool isExploring = false;
  bool isAutoPlay = false;
  bool isBlockCure = false;
  bool displayAlertBtn = false;
  // The braces give it a defined value before the first assignment; a plain declaration could
  // leave it indeterminate.
  ui::GameState beforeGameState{};
  // StoryDungeonReturnCheckUI reads this once, in its Start. While it is false that popup collects
  // nothing and hands the hub an empty reward list, so it has to be set before the return check
  // opens.
  bool isNeedGetRewardNoti = false;
  bool isSoloMonster = false;

  // The openExplore hook calls this straight after MakePopup, on the new popup. The reply arrives
  // as a shared pointer, so it can be kept beyond the call; the unit list is only a reference to
  // the caller's vector and must be copied to be kept.
  void SetData(
      int32_t stage, const std::vector<packet_client2continent::UnitObj>& unitList,
      std::shared_ptr<packet_client2continent::RspStartStoryDungeonExplore_data> exploreRsp);
  // This getter and the next two return references into the screen, not copies. They end with the
  // screen, and iterators taken from them may become invalid when a later reward makes the vector
  // grow.
  const std::vector<packet_client2continent::InvenItem>& GetExploreRewardList() const {
    return exploreRewardList;
  }
  const std::vector<packet_client2continent::InvenItem>& GetDungeonClearRewardList() const {
    return dungeonClearRewardList;
  }
  const std::vector<packet_client2continent::InvenItem>& GetChapterClearRewardList() const {
    return chapterClearRewardList;
  }
  // Returned by value, unlike the item lists: the caller gets a snapshot that later resource gains
  // do not alter.
  std::vector<packet_client2continent::Resource> GetExploreResourceRewardList() const;

  void OnTakeRewardStoryDungeonExplore(
      const packet_client2continent::RspTakeRewardStoryDungeonExplore_data& reply);
  void OnStoryDungeonTreatment(const std::vector<packet_client2continent::UnitObj>& units);
  void OnCangeExistMarchToWatchTower(bool isComing, bool withAttackMarch);
  // The attack alert's slide: the template's position tween, or a short one from above.
  widgets::TweenPosition* AlertSlide();

  void OnClickStartExploreBtn();
  void OnClickAutoPlayButton();
  void OnClickCureBtn();
  void OnClickRewardInfoBtn();
  // Overrides the base popup's handler, so a back action that reaches the screen through a
  // PopupController pointer also ends up here.
  void OnClickBackButton() override;

  void UpdateUI();
  void StartExplore(int32_t step);
  void EndExplore();
  void AddGerResource(const packet_client2continent::Resource& resource);
  StoryDungeonResultType CurrentType() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ProcessExploreType();
  void ProcessExploreResult();
  void PlayExploreAnimation();
  void PlayAllAnimationIdle();
  void HideNotices();
  void RefreshHeal();
  // Takes the routine by value, so the caller hands it over. An event started some other way would
  // not be held in eventRoutine_ and could not be stopped through it.
  void StartEvent(engine::Routine routine);
  void OnBossBannerPaused();

  // The routines are static and get the screen as a raw pointer, which does not keep it alive.
  // None of them may resume after the screen is gone, so stopping them belongs to the screen's
  // teardown.
  static engine::Routine Walk(StoryDungeonExploreUI* self);
  static engine::Routine NormalBattle(StoryDungeonExploreUI* self);
  static engine::Routine BossBattle(StoryDungeonExploreUI* self);
  // The flag lets one routine serve both normal and boss encounters, here and in Appear, so a
  // change to either has to be checked for both cases.
  static engine::Routine Banner(StoryDungeonExploreUI* self, bool boss);
  static engine::Routine Appear(StoryDungeonExploreUI* self, bool boss);
  static engine::Routine Fight(StoryDungeonExploreUI* self);
  static engine::Routine BeHit(StoryDungeonExploreUI* self, int64_t deathCnt, float delayTime);
  static engine::Routine Hit(StoryDungeonExploreUI* self, int64_t killCnt, float hpValue,
                             float delayTime, int monsterIDX);
  static engine::Routine Victory(StoryDungeonExploreUI* self);
  static engine::Routine Defeat(StoryDungeonExploreUI* self);
  static engine::Routine NothingFound(StoryDungeonExploreUI* self);
  static engine::Routine FoundResource(StoryDungeonExploreUI* self);
  // Items and artifact fragments share this routine; the flag tells them apart.
  static engine::Routine FoundItem(StoryDungeonExploreUI* self, bool artifact);
  static engine::Routine BattleWon(StoryDungeonExploreUI* self);
  // Takes a weak handle where the others take the screen: the object may be destroyed during the
  // wait, and the handle then yields null instead of a dangling pointer.
  static engine::Routine FlashOff(engine::WeakHandle<engine::Object> obj, float seconds);

  // Two handles, because a walk and an event are stopped independently; putting both in one would
  // lose hold of whichever was started first.
  engine::RoutineHandle walkRoutine_, eventRoutine_;
};

}  // namespace battle
