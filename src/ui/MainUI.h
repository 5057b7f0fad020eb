// The main HUD over the town and the field: the lord panel, the resource strip, the chat
// preview, the battle-report button, the working-list badge and the buttons that open the
// main screens. One HUD is built per game-state visit and registers with the hub as an
// observer; every hook it hears is a row of UI_MAINUI_HOOKS, which names the refreshes the
// hook reaches, in order.
//
//   ui::MainUI* hud = ui::MainUI::Current();           // null outside the town and field
//   if (hud) hud->SetLordPower();
//
// A person reads the HUD in the screen dump under "MainUI": "Panel/Lord/Name", "Panel/Lord/
// Power", "Panel/Resources/Food"..., "Panel/BattleVisual/Label", "Panel/WorkingList/Badge".
// Hazards: the chat and mail holders come later; until then the preview and the report
// button read their messages through chatSource and battleMailSource.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "core/GameNotification.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "protocol/MailBodies.h"
#include "ui/EventHall.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"
#include "widgets/Widget.h"

namespace nDataTables {
struct cQuest_Recommend;
}
namespace packet_client2continent {
struct PhaseQuestGroupInfo;
struct RspGetRecommendQuestList_data;
}  // namespace packet_client2continent

namespace ui {

// What a hook refreshes.
#define UI_ENUM_HudRefresh(X) \
  X(ForceMovedTown, 0)        \
  X(LordExperience, 1)        \
  X(LordStamina, 2)           \
  X(LordLevelName, 3)         \
  X(LordPower, 4)             \
  X(VIPLevel, 5)              \
  X(VIPActive, 6)             \
  X(LordPortrait, 7)          \
  X(RewardMarker, 8)          \
  X(QuestCompleteCount, 9)    \
  X(Chatting, 10)             \
  X(ContinentChatting, 11)    \
  X(AllianceInvite, 12)       \
  X(BattleVisualBtn, 13)      \
  X(RecommendQuest, 14)       \
  X(HeroQuestIcon, 15)        \
  X(ResourceStrip, 16)        \
  X(EventButtons, 17)         \
  X(EventBuffIcon, 18)        \
  X(VoucherBuffIcon, 19)      \
  X(FreeMiniGame, 20)         \
  X(GoldShopBtn, 21)          \
  X(NewItemBadge, 22)         \
  X(AlMonsterNoti, 23)        \
  X(GreatManSkillEff, 24)     \
  X(TownBuffIcon, 25)         \
  X(UsableSkillCount, 26)     \
  X(PlunderToast, 27)         \
  X(HideSkillBtn, 28)         \
  X(ShowSkillBtn, 29)         \
  X(MarchAlert, 30)           \
  X(AttackWarning, 31)        \
  X(MonsterInvadeAlert, 32)   \
  X(FireAlert, 33)            \
  X(CoachNoti, 34)            \
  X(WreckBoxNoti, 35)         \
  X(AllianceHelpNoti, 36)     \
  X(ArtifactRuinNoti, 37)     \
  X(WorkingListBadge, 38)     \
  X(WorkingListFlags, 39)
CLIENT_ENUM(HudRefresh, int32_t, UI_ENUM_HudRefresh)

// The hooks the HUD hears: X(hook, (named parameters), guard, refreshes...). A hook whose
// guard is false changes nothing; the guard may keep an argument for the refresh.
// clang-format off
#define UI_MAINUI_HOOKS(X) \
  X(OnUpdateLordInfo, (), true, HudRefresh::ForceMovedTown) \
  X(OnUpdateLordExperience, (), true, HudRefresh::LordExperience) \
  X(OnUpdateLordStamina, (), true, HudRefresh::LordStamina) \
  X(OnUpdateLordLevelUp, (const packet_client2continent::NotiLevelup_data&), true, HudRefresh::LordLevelName, HudRefresh::RewardMarker) \
  X(OnNotiChangeNicknameSuccess, (), true, HudRefresh::LordLevelName) \
  X(OnUpdateLordPower, (), true, HudRefresh::LordPower) \
  X(OnUpdateVIPPoint, (), true, HudRefresh::VIPLevel) \
  X(OnUpdateVIPActiveTimer, (int64_t remain), Keep(vipRemain_, remain), HudRefresh::VIPActive) \
  X(OnChangeMainGreatman, (), true, HudRefresh::LordPortrait) \
  X(OnNotiLordSkillReset, (), true, HudRefresh::RewardMarker) \
  X(OnNotiLordSkillUpgrade, (int32_t, nDataTables::LordSkillType), true, HudRefresh::RewardMarker) \
  X(OnNotiTakeArtifactCollectionReward, (nDataTables::ArtifactType), true, HudRefresh::RewardMarker) \
  X(OnArtifactRestore, (const packet_client2continent::Artifact&), true, HudRefresh::RewardMarker) \
  X(OnCompleteAchievement, (nDataTables::AchievementUIType type), IsAchievementUI(type), HudRefresh::RewardMarker) \
  X(OnUpdateAchievement, (), true, HudRefresh::RewardMarker, HudRefresh::QuestCompleteCount) \
  X(OnForwardChatListByRoom, (nDataTables::ChattingType type), IsFocusedChat(type), HudRefresh::Chatting) \
  X(OnRecentChatListByRoom, (nDataTables::ChattingType type), IsFocusedChat(type), HudRefresh::Chatting) \
  X(OnLeaveAlliance, (), true, HudRefresh::ContinentChatting, HudRefresh::AlMonsterNoti) \
  X(OnGetAllianceInvite, (const packet_client2continent::NotiRecvAllianceInvite_data& noti), Keep(invite_, &noti), HudRefresh::AllianceInvite) \
  X(OnNewMailExceptQuillTalkGroup, (nDataTables::MailCategoryType category), Keep(mailCategory_, category), HudRefresh::BattleVisualBtn) \
  X(OnUpdateRecommendQuest, (), true, HudRefresh::RecommendQuest, HudRefresh::QuestCompleteCount) \
  X(OnUpdateNormalQuest, (), true, HudRefresh::QuestCompleteCount) \
  X(OnNotiReciveDailyMissionReward, (), true, HudRefresh::QuestCompleteCount) \
  X(OnNotiUpdateDailyMission, (), true, HudRefresh::QuestCompleteCount) \
  X(OnUpdateQuestBoardData, (), true, HudRefresh::QuestCompleteCount) \
  X(OnQuestBoardQuestCompleteAble, (int32_t), true, HudRefresh::QuestCompleteCount) \
  X(OnUpdateTimeQuestInfo, (), true, HudRefresh::QuestCompleteCount) \
  X(OnFinishTimeQuest, (), true, HudRefresh::QuestCompleteCount) \
  X(OnUpdatePhaseQuestData, (), true, HudRefresh::HeroQuestIcon) \
  X(OnNotiCastleLevelUp, (), true, HudRefresh::ResourceStrip, HudRefresh::EventButtons) \
  X(OnAppearRaidMonster, (), true, HudRefresh::EventButtons) \
  X(OnStartRankingEvent, (nDataTables::ActionPointRankingGroupType), true, HudRefresh::EventButtons) \
  X(OnEndRankingEvent, (nDataTables::ActionPointRankingGroupType), true, HudRefresh::EventButtons) \
  X(OnGetRankingEventTime, (nDataTables::ActionPointRankingGroupType), true, HudRefresh::EventButtons) \
  X(OnUpdateNewbieEventInfo, (), true, HudRefresh::EventButtons) \
  X(OnTakeGrowthCashPackageReward, (nDataTables::GrowthCashPackageType), true, HudRefresh::EventButtons) \
  X(OnUpdateGrowthCashPackageStateList, (), true, HudRefresh::EventButtons) \
  X(OnGetActionCashPackageStateInfo, (), true, HudRefresh::EventButtons) \
  X(OnChangeActionCashPackageNewState, (), true, HudRefresh::EventButtons) \
  X(OnEndLordActionCashPackage, (), true, HudRefresh::EventButtons) \
  X(OnGetNormalCashPackageInfo, (), true, HudRefresh::EventButtons) \
  X(OnChangeRepresentativePackage, (), true, HudRefresh::EventButtons) \
  X(OnUpdateGetCashChargeEventInfo, (), true, HudRefresh::EventButtons) \
  X(OnNotifySDK_PurchaseSuccess, (), true, HudRefresh::EventButtons) \
  X(OnUpdateSeasonalEventInfo, (), true, HudRefresh::EventButtons, HudRefresh::EventBuffIcon) \
  X(OnGetVoucherCashPackageInfo, (), true, HudRefresh::EventButtons, HudRefresh::VoucherBuffIcon) \
  X(OnResetMiniGameFreeTicket, (), true, HudRefresh::FreeMiniGame) \
  X(OnChangeTicketInvenItem, (), true, HudRefresh::FreeMiniGame) \
  X(OnNotiUpdateGoldShopFreeGiftInfo, (), true, HudRefresh::GoldShopBtn) \
  X(OnChangeInvenItem, (), true, HudRefresh::NewItemBadge, HudRefresh::FreeMiniGame, HudRefresh::AlMonsterNoti) \
  X(OnChangeBuffInfo, (), true, HudRefresh::GreatManSkillEff, HudRefresh::TownBuffIcon, HudRefresh::VoucherBuffIcon) \
  X(OnUseGreatmanSkill, (nDataTables::GreatManType, nDataTables::GreatmanSkillType, const packet_client2continent::RspUseGreatmanSkill_data&), true, HudRefresh::UsableSkillCount) \
  X(OnFinishGreatmanSkillCoolTime, (nDataTables::GreatManType, nDataTables::GreatmanSkillType), true, HudRefresh::UsableSkillCount) \
  X(OnChangeGreatmanInfo, (), true, HudRefresh::UsableSkillCount) \
  X(OnChangeWorldTreasureSkillCoolTime, (), true, HudRefresh::UsableSkillCount) \
  X(OnPlunderGreatman, (nDataTables::GreatManType type), Keep(plundered_, type), HudRefresh::PlunderToast) \
  X(OnObserveOtherContinent, (), true, HudRefresh::HideSkillBtn) \
  X(OnReturnMyContinent, (), true, HudRefresh::ShowSkillBtn) \
  X(OnCangeExistMarchToWatchTower, (bool isComing, bool withAttackMarch), Keep(marchComing_, isComing) && Keep(marchAttack_, withAttackMarch), HudRefresh::MarchAlert) \
  X(OnCangeExistBeCloseBeAttackMarch, (bool isComing), Keep(closeAttack_, isComing), HudRefresh::AttackWarning) \
  X(OnInvasionMyTerritory, (), Keep(closeAttack_, std::nullopt), HudRefresh::AttackWarning) \
  X(OnUpdateMarchFromWatchTower, (), Keep(closeAttack_, std::nullopt), HudRefresh::MonsterInvadeAlert, HudRefresh::AttackWarning) \
  X(OnStartMonsterInvadeMarch, (), Keep(closeAttack_, std::nullopt), HudRefresh::MonsterInvadeAlert, HudRefresh::AttackWarning) \
  X(OnEndMonsterInvadeMarch, (), Keep(closeAttack_, std::nullopt), HudRefresh::MonsterInvadeAlert, HudRefresh::AttackWarning) \
  X(OnStartWallBurnTimer, (), Keep(fireOn_, true), HudRefresh::FireAlert) \
  X(OnFinishWallBurnTimer, (), Keep(fireOn_, false), HudRefresh::FireAlert) \
  X(OnFinishTownCoachTimer, (), Keep(coachOn_, true), HudRefresh::CoachNoti) \
  X(OnGatherTownCoachItem, (), Keep(coachOn_, false), HudRefresh::CoachNoti) \
  X(OnNotiReciveAbleWreckBox, (), Keep(wreckOn_, true), HudRefresh::WreckBoxNoti) \
  X(OnNotiGetCompleteWreckBox, (const packet_client2continent::RspGatherTownShipwreckItem_data&), Keep(wreckOn_, false), HudRefresh::WreckBoxNoti) \
  X(OnUpdateAllianceHelpList, (), true, HudRefresh::AllianceHelpNoti) \
  X(OnStartArtifactExploreTimer, (), true, HudRefresh::ArtifactRuinNoti) \
  X(OnFinishArtifactExploreTimer, (), true, HudRefresh::ArtifactRuinNoti) \
  X(OnCollectTownRuinsArtifact, (const packet_client2continent::RspCollectTownRuinsReward_data&), true, HudRefresh::ArtifactRuinNoti) \
  X(OnChangeTownArtifactBuildingState, (), true, HudRefresh::ArtifactRuinNoti) \
  X(OnJoinInAlliance, (), true, HudRefresh::AlMonsterNoti) \
  X(OnModifiedAllianceInfo, (), true, HudRefresh::AlMonsterNoti) \
  X(OnContributeSummonsPoint, (), true, HudRefresh::AlMonsterNoti) \
  X(OnGetAllianceFieldObjInfo, (), true, HudRefresh::AlMonsterNoti) \
  X(OnChangeWorkingListCount, (), true, HudRefresh::WorkingListBadge) \
  X(OnStartHammerTimer, (const packet_client2continent::HammerObj& hammer), Keep(work_, Work{Work::StartHammer, HammerType(hammer)}), HudRefresh::WorkingListFlags) \
  X(OnFreeBuildAbleHammerTimer, (const packet_client2continent::HammerObj& hammer), Keep(work_, Work{Work::FreeHammer, HammerType(hammer)}), HudRefresh::WorkingListFlags) \
  X(OnFinishHammerTimer, (const packet_client2continent::HammerObj& hammer, const packet_client2continent::BuildingObj&, bool), Keep(work_, Work{Work::EndHammer, HammerType(hammer)}), HudRefresh::WorkingListFlags) \
  X(OnCancelHammerTimer, (const packet_client2continent::HammerObj& hammer), Keep(work_, Work{Work::EndHammer, HammerType(hammer)}), HudRefresh::WorkingListFlags) \
  X(OnFinishUnitTrainingTimer, (const packet_client2continent::TownTrainingInfo& info), Keep(work_, Work{Work::TrainDone, TrainingPos(info)}), HudRefresh::WorkingListFlags) \
  X(OnCollectedUnitTrainining, (const packet_client2continent::RspCollectTrainedUnit_data& res), Keep(work_, Work{Work::TrainClear, CollectPos(res)}), HudRefresh::WorkingListFlags) \
  X(OnCancelUnitTrainingTimer, (const packet_client2continent::TownTrainingInfo& info), Keep(work_, Work{Work::TrainClear, TrainingPos(info)}), HudRefresh::WorkingListFlags) \
  X(OnStartUnitTreatmentTimer, (), Keep(work_, Work{Work::StartTreat}), HudRefresh::WorkingListFlags) \
  X(OnFinishUnitTreatmentTimer, (), Keep(work_, Work{Work::TreatDone}), HudRefresh::WorkingListFlags) \
  X(OnCancelUnitTreatmentTimer, (), Keep(work_, Work{Work::TreatClear}), HudRefresh::WorkingListFlags) \
  X(OnCollectedTreatedTroop, (), Keep(work_, Work{Work::TreatClear}), HudRefresh::WorkingListFlags) \
  X(OnNotiBattleWorkShopCraftDone, (), Keep(work_, Work{Work::TrapDone}), HudRefresh::WorkingListFlags) \
  X(OnCollectedDefenseWeapon, (), Keep(work_, Work{Work::TrapClear}), HudRefresh::WorkingListFlags) \
  X(OnCancelCraftDefenseWeaponTimer, (), Keep(work_, Work{Work::TrapClear}), HudRefresh::WorkingListFlags) \
  X(OnStartResearchTownTechTimer, (const packet_client2continent::BuildingObj&), Keep(work_, Work{Work::StartResearch}), HudRefresh::WorkingListFlags) \
  X(OnFinishResearchTownTechTimer, (const packet_client2continent::BuildingObj&), Keep(work_, Work{Work::ResearchDone}), HudRefresh::WorkingListFlags) \
  X(OnCancelResearchTownTechTimer, (const packet_client2continent::BuildingObj&), Keep(work_, Work{Work::ResearchClear}), HudRefresh::WorkingListFlags) \
  X(OnCollectedTownTech, (const packet_client2continent::BuildingObj&), Keep(work_, Work{Work::ResearchClear}), HudRefresh::WorkingListFlags) \
  X(OnRequestAllianceHelp, (nDataTables::AllianceHelpType help), Keep(work_, Work{Work::HelpAsked, static_cast<int>(help)}), HudRefresh::WorkingListFlags)
// clang-format on

// One row of the hook table, for the screens and tests that walk it.
struct MainUIHookRow {
  std::string_view hook;
  std::vector<HudRefresh> refreshes;
};

// The HUD's parts; a view beside the observer on the HUD's object.
class MainUIView : public widgets::View {
 public:
  widgets::Part<engine::Object> UIPanelObj{this, "Panel"};
  widgets::Part<engine::Object> EffectPanel{this, "Effects"};
  widgets::Part<engine::Object> objFoodResource{this, "Panel/Resources/Food"};
  widgets::Part<engine::Object> objWoodResource{this, "Panel/Resources/Wood"};
  widgets::Part<engine::Object> objStoneResource{this, "Panel/Resources/Stone"};
  widgets::Part<engine::Object> objIronResource{this, "Panel/Resources/Iron"};
  widgets::Part<engine::Object> objGoldCoinResource{this, "Panel/Resources/GoldCoin"};
  widgets::Part<widgets::UISprite> spResources{this, "Panel/Resources/Background"};
  widgets::Part<widgets::UILabel> LordLevelLabel{this, "Panel/Lord/Level"};
  widgets::Part<widgets::UILabel> LordLevelNameLabel{this, "Panel/Lord/Name"};
  widgets::Part<widgets::UILabel> LordPowerLabel{this, "Panel/Lord/Power"};
  // Where a flying power effect lands, and the effect's template (its tween flies it).
  widgets::Part<engine::Object> LordPowerEffectTrans{this, "Panel/Lord/PowerEffect"};
  widgets::Part<engine::Object> GetPowerEffObj{this, "Effects/GetPowerEff"};
  widgets::Part<widgets::UILabel> VIPLabel{this, "Panel/Lord/VIP/Active/On"};
  widgets::Part<widgets::UILabel> VipOffLabel{this, "Panel/Lord/VIP/Off"};
  widgets::Part<engine::Object> VipOn{this, "Panel/Lord/VIP/Active"};
  widgets::Part<widgets::UIProgressBar> ExpProgress{this, "Panel/Lord/Experience"};
  widgets::Part<widgets::UIProgressBar> StaminaProgress{this, "Panel/Lord/Stamina"};
  // Shown for a while when a skill restores stamina; its particle systems give how long.
  widgets::Part<engine::Object> StaminaEffectObj{this, "Panel/Lord/StaminaEffect"};
  widgets::Part<engine::Object> RecieveAbleEventObj{this, "Panel/Lord/RewardReady"};
  widgets::Part<widgets::UISprite> chattingTypeIcon{this, "Panel/Chat/TypeIcon"};
  widgets::Part<engine::Object> beInvitedFromAlliance{this, "Panel/AllianceInvite"};
  widgets::Part<widgets::UITexture> otherLordTexture{this, "Panel/AllianceInvite/Portrait"};
  widgets::Part<widgets::UILabel> otherLordNickname{this, "Panel/AllianceInvite/Nickname"};
  widgets::Part<widgets::UILabel> allianceInviteMessageLabel{this, "Panel/AllianceInvite/Message"};
  widgets::Part<engine::Object> battleVisualMenuObj{this, "Panel/BattleVisual"};
  widgets::Part<widgets::UILabel> battleVisualMenuLabel{this, "Panel/BattleVisual/Label"};
  widgets::Part<engine::Object> NewWorkingListNoti{this, "Panel/WorkingList/Badge"};
  widgets::Part<widgets::UILabel> NewWorkingListNotiCountLabel{this,
                                                               "Panel/WorkingList/Badge/Count"};
  widgets::Part<widgets::UIButton> LordInfoBtn{this, "Panel/Lord/Portrait"};
  widgets::Part<widgets::UITexture> LordThumbnail{this, "Panel/Lord/Portrait/Thumbnail"};
  widgets::Part<widgets::UIButton> BattlePointBtn{this, "Panel/Lord/PowerButton"};
  widgets::Part<widgets::UIButton> VIPInfoBtn{this, "Panel/Lord/VIP"};
  widgets::Part<widgets::UIButton> InventoryBtn{this, "Panel/Inventory"};
  widgets::Part<widgets::UIButton> OptionBtn{this, "Panel/Option"};
  widgets::Part<widgets::UIButton> MailBtn{this, "Panel/Mail"};
  widgets::Part<widgets::UIButton> ChatBtn{this, "Panel/Chat"};
  widgets::Part<widgets::UIButton> WorkingListBtn{this, "Panel/WorkingList"};
  widgets::Part<widgets::UIButton> FieldBtn{this, "Panel/Town/FieldButton"};
  widgets::Part<widgets::UIButton> BattleVisualBtn{this, "Panel/BattleVisual"};
  widgets::Part<widgets::UIButton> InviteBtn{this, "Panel/AllianceInvite"};
  widgets::Part<widgets::UIButton> eventBuffIcon{this, "Panel/Buffs/Event"};
  widgets::Part<widgets::UILabel> eventBuffTimeLabel{this, "Panel/Buffs/Event/Time"};
  widgets::Part<widgets::UIButton> townBuffIcon{this, "Panel/Buffs/Town"};
  widgets::Part<widgets::UILabel> townBuffTimeLabel{this, "Panel/Buffs/Town/Time"};
  widgets::Part<widgets::UIButton> voucherBuffIcon{this, "Panel/Buffs/Voucher"};
  widgets::Part<widgets::UILabel> voucherBuffTimeLabel{this, "Panel/Buffs/Voucher/Time"};
  widgets::Part<widgets::UISprite> voucerBuffSprite{this, "Panel/Buffs/Voucher/Icon"};
  widgets::Part<widgets::UIButton> GreatManSkillSlotBtn{this, "Panel/GreatManSkill"};
  widgets::Part<engine::Object> GreatManSkillSlotEff{this, "Panel/GreatManSkill/Glow"};
  widgets::Part<engine::Object> AvailableSkillCntObj{this, "Panel/GreatManSkill/Badge"};
  widgets::Part<widgets::UILabel> AvailableSkillCntLabel{this, "Panel/GreatManSkill/Badge/Count"};
  widgets::Part<widgets::UIButton> nonRegularEventBtnObj{this, "Panel/Events/EventHall"};
  widgets::Part<widgets::UIButton> objFreeSlotmachine{this, "Panel/Events/FreeSlotMachine"};
  widgets::Part<widgets::UIButton> objFreeCardGame{this, "Panel/Events/FreeCardGame"};
  widgets::Part<widgets::UIButton> MarchAlertObj{this, "Panel/Alerts/March"};
  widgets::Part<widgets::UISprite> MarchAlertSprite{this, "Panel/Alerts/March/Icon"};
  widgets::Part<engine::Object> MarchAlertEffectObj{this, "Panel/Alerts/March/Enemy"};
  widgets::Part<engine::Object> AttackWarningEffObj{this, "Panel/Alerts/AttackWarning"};
  widgets::Part<widgets::UIButton> monsterInvadeAlert{this, "Panel/Alerts/MonsterInvade"};
  widgets::Part<widgets::UISprite> monsterInvadeSprite{this, "Panel/Alerts/MonsterInvade/Icon"};
  widgets::Part<widgets::UISprite> monsterInvadeGradeSprite{this,
                                                            "Panel/Alerts/MonsterInvade/Grade"};
  widgets::Part<widgets::UIButton> FireAlertObj{this, "Panel/Town/Alerts/WallFire"};
  widgets::Part<widgets::UILabel> NewItemCountLabel{this, "Panel/Inventory/NewCount"};
  widgets::Part<engine::Object> townObjs{this, "Panel/Town"};
  widgets::Part<engine::Object> fieldObjs{this, "Panel/Field"};
  // Quest buttons.
  widgets::Part<widgets::UIButton> QuestActionBtn{this, "Panel/Town/RecommendQuest"};
  widgets::Part<widgets::UILabel> QuestPurposeLabel{this, "Panel/Town/RecommendQuest/Purpose"};
  widgets::Part<widgets::UISprite> RecommendCompleteSprite{this,
                                                           "Panel/Town/RecommendQuest/Complete"};
  widgets::Part<widgets::UIButton> QuestBtn{this, "Panel/Quest"};
  widgets::Part<widgets::UISprite> QuestCompleteSprite{this, "Panel/Quest/Badge"};
  widgets::Part<widgets::UILabel> QuestCompleteCountLabel{this, "Panel/Quest/Badge/Count"};
  widgets::Part<widgets::UIButton> objHeroQuestIcon{this, "Panel/HeroQuest"};
  widgets::Part<widgets::UILabel> lbHeroQuestCount{this, "Panel/HeroQuest/Count"};
  widgets::Part<engine::Object> objHeroQuestNoti_recieveAble{this, "Panel/HeroQuest/Badge"};
  widgets::Part<widgets::UILabel> lbHeroQuestNoti_recieveAble{this, "Panel/HeroQuest/Badge/Count"};
  // Event and package buttons.
  widgets::Part<widgets::UIButton> RepresentativePackageObj{this, "Panel/Events/Representative"};
  widgets::Part<widgets::UISprite> RepresentativePackageIconSprite{
      this, "Panel/Events/Representative/Icon"};
  widgets::Part<widgets::UILabel> RepresentativePackageTimeLabel{
      this, "Panel/Events/Representative/Time"};
  widgets::Part<widgets::UIButton> limitedPackageBtnObj{this, "Panel/Events/LimitedPackage"};
  widgets::Part<engine::Object> newLimitedPackageRewardObj{this,
                                                           "Panel/Events/LimitedPackage/NewReward"};
  widgets::Part<engine::Object> limitedPackageNewNotiObj{this, "Panel/Events/LimitedPackage/New"};
  widgets::Part<widgets::UILabel> latelyLimitedPackageTimeLabel{this,
                                                                "Panel/Events/LimitedPackage/Time"};
  widgets::Part<engine::Object> nonRegularEventNotiObj{this, "Panel/Events/EventHall/Noti"};
  // The grids that lay the event buttons out (found under the column at set-up), and the one
  // of the buff icons; each closes the gaps of hidden buttons when repositioned.
  std::vector<widgets::UIGrid*> eventGridList;
  widgets::Part<widgets::UIGrid> buffInfoGrid{this, "Panel/Buffs"};
  widgets::Part<widgets::UIButton> newbieEventBtnObj{this, "Panel/Events/Newbie"};
  widgets::Part<engine::Object> newbieEventNotiObj{this, "Panel/Events/Newbie/Noti"};
  widgets::Part<widgets::UIButton> canBuyVoucherCashPackageBtnObj{this,
                                                                  "Panel/Events/PackageShopBuy"};
  widgets::Part<widgets::UIButton> canRecieveVoucherCashPackageBtnObj{
      this, "Panel/Events/PackageShopReceive"};
  widgets::Part<widgets::UIButton> goldShopBtnObj{this, "Panel/GoldShop"};
  widgets::Part<engine::Object> goldShopFreeGiftObj{this, "Panel/GoldShop/FreeGift"};
  // Town notices.
  widgets::Part<widgets::UIButton> CoachNotiObj{this, "Panel/Notices/Coach"};
  widgets::Part<widgets::UIButton> WreckboxNotiObj{this, "Panel/Notices/Wreckbox"};
  widgets::Part<widgets::UIButton> allianceHelpNotiObj{this, "Panel/Notices/AllianceHelp"};
  widgets::Part<widgets::UIButton> artifactRuinNoti{this, "Panel/Notices/Ruins"};
  widgets::Part<engine::Object> artifactRuinNotiEff{this, "Panel/Notices/Ruins/Effect"};
  widgets::Part<widgets::UIButton> alMonsterNoti{this, "Panel/Notices/AllianceMonster"};
  widgets::Part<engine::Object> alMonsterSummonNoti{this, "Panel/Notices/AllianceMonster/Summon"};
  // The remaining main buttons.
  widgets::Part<widgets::UIButton> AllianceBtn{this, "Panel/Alliance"};
  widgets::Part<widgets::UIButton> TownBtn{this, "Panel/Field/TownButton"};
  widgets::Part<widgets::UIButton> ContinentMapBtn{this, "Panel/Field/ContinentMapButton"};
  widgets::Part<widgets::UIButton> FindBtn{this, "Panel/Field/FindButton"};
  widgets::Part<widgets::UIButton> BookMarkBtn{this, "Panel/Field/BookMarkButton"};
  widgets::Part<widgets::UIButton> CoordinateBtn{this, "Panel/Field/CoordinateButton"};
};

class MainUI : public core::GameNotification {
 public:
  // One chat line of the preview, as the chat holder gives it.
  struct ChatLine {
    int64_t ID = 0;
    bool loadingTime = false;  // a loading-time marker, never shown
    std::string SendLordNickname;
    std::string Msg;
    std::optional<std::string> translated;  // a checked translation for this chat type
  };
  // A battle or hunting report as the mail holder gives it.
  struct BattleMail {
    int32_t MailType = 0;
    bool ownLordAttacked = false;  // the own lord is among the attackers
    bool ownLordDefended = false;  // ... among the defenders
    std::string AttackerLordNickname, DefenserLordNickname;
    int32_t MonsterLv = 0;
    protocol::MailBody data;  // the decoded body the replay plays
    std::string lordID;       // the mail's owner
  };
  // The messages of a chat type, oldest first.
  static inline std::function<std::vector<ChatLine>(nDataTables::ChattingType)> chatSource;
  // The report kinds the replay button offers.
  static bool IsBattleVisualMailType(int32_t mailType);
  // The first decoded mail of a category.
  static inline std::function<std::optional<BattleMail>(nDataTables::MailCategoryType)>
      battleMailSource;
  // The replay of a report mail (the card battle popup).
  static inline std::function<void(const BattleMail&)> replayBattle;

  // A buff as the icons read it.
  struct BuffEnd {
    uint16_t BuffID = 0;
    int64_t EndTick = 0;
    std::string packageIcon;  // voucher buffs: the package's icon
  };
  // The end times of the seasonal events that grant buffs (the largest time for one the seasonal
  // list does not name); empty when none runs.
  static inline std::function<std::vector<int64_t>()> eventBuffEnds;
  // The active voucher-package buffs, in list order.
  static inline std::function<std::vector<BuffEnd>()> voucherBuffs;
  // Whether a buff is a great-man skill's (the skill button glows).
  static inline std::function<bool(uint16_t buffId)> isGreatmanSkillBuff;
  // Great-man and world-treasure skills usable now.
  static inline std::function<int()> usableSkillCount;
  // The great man's name for the plunder toast.
  static inline std::function<std::string(nDataTables::GreatManType)> greatmanName;
  // Fills the lord thumbnail with the own lord's picture (else the hero) and keeps it following.
  static inline std::function<void(widgets::UITexture&)> lordThumbnail;

  // The irregular events on offer (the event rules), for the event-hall button.
  static inline std::function<EventHallOffers()> eventHallOffers;
  // Free plays of the two mini-games.
  static inline std::function<bool()> freeSlotMachine, freeCardGame;

  // Whether a monster-invasion march is on its way; the wall's fire end tick (0: no fire).
  static inline std::function<bool()> existMonsterInvadeMarch;
  // The running invasion's stage icon and grade colour.
  struct MonsterInvadeLook {
    std::string sprite;
    widgets::Color grade;
  };
  static inline std::function<MonsterInvadeLook()> monsterInvadeLook;
  static inline std::function<int64_t()> wallFireEndTick;

  // The quest rules the quest buttons read; unset ones count 0 (the quest rules fill them).
  struct QuestRules {
    std::function<std::string(const nDataTables::cQuest_Recommend&)> recommendQuestName;
    std::function<int64_t()> currentRecommendQuestCnt;
    std::function<int()> recommendQuestRewardCnt, questCumulativeRewardCnt,
        questBoardClearAbleCount;
    std::function<bool()> timeQuestRewardReceivable;
    std::function<void(const nDataTables::cQuest_Recommend&)> moveToQuestTarget;
    // The running hero (true) or nation (false) phase-quest group; unset, the holder's
    // group of the chain in progress.
    std::function<const packet_client2continent::PhaseQuestGroupInfo*(bool isHeroQuest)>
        progressingHeroQuest;
  };
  static inline QuestRules questRules;

  // A representative cash package as its button reads it.
  struct RepresentativeOffer {
    int64_t EndTime = 0;
    int32_t DisplayStandardTime_Day = 0;
    std::string RepresentativePackageIcon;
  };
  // The package and event offers the buttons read; unset ones offer nothing (the shop and
  // event rules fill them).
  struct OfferRules {
    std::function<std::optional<RepresentativeOffer>()> representativePackage;
    std::function<bool()> limitedPackageActive;
    std::function<int()> buyableNormalPackageInLimitedPopup;
    // The expiry of the first action cash package, -1 when none.
    std::function<int64_t()> earliestLimitedPackageEnd;
    std::function<bool()> newbieEventEnable, newbieEventRewardAble;
    std::function<bool()> receivableVoucherPackage, growthPackageRewardReady;
    std::function<bool()> canTakeGoldShopFreeGift;
    // Opens the representative package's popup with the chosen package.
    std::function<void(engine::Object& popup)> setRepresentativePackage;
  };
  static inline OfferRules offerRules;
  // Where the notices take the player, and the alliance rules they read (the town camera, the
  // field and the alliance rules fill them).
  struct NoticeRules {
    std::function<void(nDataTables::BuildingType, bool pointer)> moveTownCamera;
    std::function<void(engine::Vec3 localPosition)> moveTownCameraTo;
    std::function<std::optional<engine::Vec3>()> wreckObjPoint;
    // Moves the field camera to the tile and taps it when the camera arrives.
    std::function<void(const std::vector<int32_t>& pos)> moveFieldAndTapTile;
    std::function<bool()> mayCallAllianceMonster;  // the rank may summon
  };
  static inline NoticeRules noticeRules;
  // The alliance screens' red dot on the alliance button, put on as the HUD is built.
  static inline std::function<void(engine::Object& allianceButton)> decorateAllianceButton;
  // The field view's back button (leaves the field as the back key does); unset: back to town.
  static inline std::function<void()> fieldBackButton;
  // The field HUD's continent-map button (the hub's minimap request opens the map).
  static inline std::function<void()> fieldContinentMapButton;
  // The field panel's find, bookmark-list and coordinate buttons (the world map's popups).
  struct FieldButtons {
    std::function<void()> find, bookMarkList, coordinate;
  };
  static inline FieldButtons fieldButtons;

  static constexpr float kBattleVisualSeconds = 15;
  static constexpr int kChatRows = 3;
  static constexpr int kResourceBaseWidth = 127;
  static constexpr int kResourceEntryWidth = 88;

  // The live HUD, null when none.
  static MainUI* Current();
  static const std::vector<MainUIHookRow>& HookTable();

  MainUIView* view = nullptr;
  int curGameState = 0;  // ui::GameState read at set-up
  bool isVipOn = false;
  widgets::Color normalPowerLabelColor{255 / 255.f, 228 / 255.f, 9 / 255.f, 1};
  widgets::Color increasingPowerLabelColor{0, 1, 0, 1};
  // Each refresh reached, in order (the table test and the benchmark read it).
  std::vector<HudRefresh> refreshTrace;
  bool traceRefreshes = false;

  void Refresh(HudRefresh what);
  void InitUI();
  void CheckGameState();
  void SetResourcesUI();
  void MainUIPanelActive(bool onOff);
  void SetLordInfo();
  void SetLordThumbnail();
  void SetVIPLevel();
  void SetLordPower();
  void SetLordLevelName();
  void SetRecieveAbleEventObj();
  // Flies a power effect from a screen point (pixels) to the power label, whose count-up starts
  // when it lands; without a gain the label just shows the power.
  void MakeGetPowerEff(engine::Vec3 screenPoint);
  // Starts the count-up from the shown power to the lord's power.
  void SetLordPower_Animation();
  static engine::Routine LordPowerUpdateAnimation(MainUI* self);
  void SetChatting();
  void SetChattingTypeIcon(nDataTables::ChattingType type);
  void SetContinentChatting();
  void OnOpenInviteAllianceMail();
  void OffBattleVisualBtn();
  void OnClickBattleVisualBtn();
  void SelectLordInfoBtn();
  void SelectBattlePointBtn();
  void SelectVIPInfoBtn();
  void SelectInventoryBtn();
  void SelectOptionBtn();
  void OnMail();
  void OnChat();
  void SelectWorkingListBtn();
  void SetActiveAlertOtherMarch(bool active);
  void SetActiveAlertEnemyMarchEffect(bool active);
  // Whether the attack warning should show; a hook's own word on a close attack overrides the
  // field's flag.
  bool GetWarningEffect(std::optional<bool> closeAttack = std::nullopt) const;
  void SetWarningEffect(std::optional<bool> closeAttack = std::nullopt);
  void SetActiveAlertMonsterInvade();
  void SetWallBurnIcon();
  void SetNewItem();
  void OnAlertOtherMarch();
  void SelectFireAlertIcon();
  void SetEventButtonGrid();
  void RepositionEventGrids();
  void SetNonRegularEventButton();
  void SetFreeMiniGameButton();
  void OnClickNonRegularEventBtn();
  void NonRegularEvent();
  void ONClickSlotmachineBtn();
  void ONClickCardGameBtn();
  void SetEventBuffIcon();
  void SetTownBuffIcon();
  void SetVoucherPackageBuffIcon();
  void SetBuffInfoGrid();
  void OnClickEventBuffIcon();
  void OnClickTownBuffIcon();
  void OnClickVoucherBuffIcon();
  void SetSkillQuickSlotBtnLabel();
  void SetGreatManSkillSlotBtnEffect();
  // The skill button's badge, then its glow.
  void SetGreatManSkillQuickSlotButton();
  // The countdown of a buff icon: the time left each second, down to the last zero.
  static engine::Routine BuffTimer(MainUI* self, int64_t end, widgets::UILabel* label);
  void SelectFieldBtn();
  void SelectQuestBtn();
  void SelectTownBtn();
  void SelectContinentMapBtn();
  void OnAlliance();
  void OnClickQuickSlotIconBtn();
  void OpenGoldShop();
  void OnMonsterInvadeAlert() { OnAlertOtherMarch(); }
  // The notch: the HUD's UI root widens so the content stays inside the safe area.
  void SetUIRoot();
  // Event and package buttons.
  void SetRepresentativePackage();
  void SetLimitedPackageButton();
  void SetNewbieEventButton();
  void LimitPackageShopButton();
  void SetGoldShopFreeGiftIcon();
  static engine::Routine CoroutineRepresentativePackageTimer(MainUI* self,
                                                             RepresentativeOffer offer);
  static engine::Routine CoroutineLatelyLimitedPackageTimer(MainUI* self);
  void OnClickRepresentativePackage();
  void OnClickLimitedPackageBtn();
  void OnClickNewbieEventBtn();
  void OnClickVoucherPackageBuyBtn();
  void OnClickVoucherPackageRecieveBtn();
  // Town notices.
  void SetTownCoachIcon();
  void SetWreckBoxIcon();
  void SetAllianceHelpIcon();
  void SetArtifactRuinIcon();
  void SetAllianceMonsterNoti();
  // Lays the notices out again in their grid, when the template has one.
  void RepositionNoticeGrid();
  void SelectCoachNotiBtn();
  void SelectWreckBoxNotiBtn();
  void OnClickAllianceHelpBtn();
  void OnClickArtifactRuinIcon();
  void OnAlMonster();
  engine::RoutineHandle RepresentativePackageTimer, limitedPackageTimer;
  // Quest buttons: the recommended-quest bar (then the counter), the counter, the bar's tap,
  // the hero-quest icon and its tap.
  void SetQuestBtn();
  void SetQuestCompleteCount();
  void SelectQuestActionBtn();
  void UpdateHeroQuestIcon();
  void OnClickHeroQuestIcon();
  // The recommended quest found at the last refresh, and the reply it came from.
  const nDataTables::cQuest_Recommend* quest_RecommendData = nullptr;
  std::shared_ptr<packet_client2continent::RspGetRecommendQuestList_data> RecommendQuestInfo;

#define UI_MAINUI_DECLARE_(name, params, guard, ...) void name params override;
  UI_MAINUI_HOOKS(UI_MAINUI_DECLARE_)
#undef UI_MAINUI_DECLARE_

 protected:
  void Init() override;
  void OnDestroy() override;

 private:
  struct Work {
    enum Kind {
      StartHammer,
      FreeHammer,
      EndHammer,
      TrainDone,
      TrainClear,
      StartTreat,
      TreatDone,
      TreatClear,
      TrapDone,
      TrapClear,
      StartResearch,
      ResearchDone,
      ResearchClear,
      HelpAsked
    } kind;
    int arg = 0;  // hammer type, build point or help type
  };
  template <class T, class V>
  static bool Keep(T& slot, V value) {
    slot = T(value);
    return true;
  }
  static bool IsAchievementUI(nDataTables::AchievementUIType type);
  static bool IsFocusedChat(nDataTables::ChattingType type);
  static int HammerType(const packet_client2continent::HammerObj& hammer);
  static int TrainingPos(const packet_client2continent::TownTrainingInfo& info);
  static int CollectPos(const packet_client2continent::RspCollectTrainedUnit_data& res);
  void Hear(std::initializer_list<HudRefresh> refreshes);
  void SetVIPActive();
  void SetExpBar();
  void SetStaminaBar();
  void SetAllianceInvite();
  void StartBattleVisualBtn();
  static engine::Routine BattleVisualBtnVisible(MainUI* self, BattleMail mail);
  void SetWorkingListBadge();
  void SetWorkingListFlags();

  int64_t vipRemain_ = 0;
  const packet_client2continent::NotiRecvAllianceInvite_data* invite_ = nullptr;
  nDataTables::MailCategoryType mailCategory_{};
  bool marchComing_ = false, marchAttack_ = false;
  Work work_{Work::StartTreat};
  std::optional<BattleMail> battleMail_;
  engine::RoutineHandle IEBattleVisualBtnVisible;
  engine::RoutineHandle eventBuffTimer_, townBuffTimer_, voucherBuffTimer_;
  nDataTables::GreatManType plundered_{};
  std::optional<bool> closeAttack_;
  bool fireOn_ = false;
  bool coachOn_ = false, wreckOn_ = false;
};

// Calls the observer hook of that name with default arguments; false when the name is not a
// hook of the HUD. Drives the table test, the benchmark and scripted runs.
bool FireMainUIHook(core::GameNotification& observer, std::string_view hook);

}  // namespace ui
