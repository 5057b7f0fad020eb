#include "app/Seams.h"

#include <iterator>

#include "core/services/AllianceViews.h"
#include "core/services/ErrorTables.h"
#include "core/services/HolderTables.h"
#include "core/services/Hub.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "core/services/HubTown.h"
#include "core/services/HubTutorial.h"
#include "core/services/Localization.h"
#include "core/services/NetworkHub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/NotificationHub.h"
#include "core/services/OwnTown.h"
#include "core/services/Services.h"
#include "core/services/TableStore.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "core/services/UI.h"
#include "core/services/WorldViews.h"
#include "field/ContinentMap.h"
#include "field/FieldBookmark.h"
#include "field/FieldHub.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "login/LoginUI.h"
#include "login/LordPicker.h"
#include "login/OptionAccount.h"
#include "login/OptionCommunity.h"
#include "platform/AndroidServices.h"
#include "platform/AttributionSdk.h"
#include "platform/PlatformSdk.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/battle/CardBattleReplay.h"
#include "rules/march/MarchPath.h"
#include "rules/text/Notices.h"
#include "town/TownActions.h"
#include "town/TownServices.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/TownScreenRequests.h"
#include "town/buildings/WorkingListPopup.h"
#include "ui/BuffListPopup.h"
#include "ui/HudWidgets.h"
#include "ui/MainUI.h"
#include "ui/MainUIHammer.h"
#include "ui/PopupType.h"
#include "ui/SmallPopups.h"
#include "ui/UIManager.h"
#include "ui/UseBuyButton.h"
#include "ui/UseGoldCoinUI.h"

namespace routine {
bool IsNoTutorial(const void* service);  // HubServicesImpl.cpp
}

namespace app {
namespace {

template <class Service>
bool Installed() {
  return core::services::Get<Service>() != nullptr;
}

// The hub's "no tutorial running" answers stand in until the tutorial lands.
template <class Service>
bool RealTutorial() {
  const Service* s = core::services::Get<Service>();
  return s && !routine::IsNoTutorial(s);
}

// The town asks through its default (a logger) until something is set.
bool TownActionsInstalled() {
  town::TownActions* current = town::TownActions::Set(nullptr);
  town::TownActions::Set(current);
  return current != nullptr;
}

// The map asks through its stand-in (a logger) until the hub's viewport family is set.
bool FieldRequestsInstalled() {
  field::FieldRequests* current = field::FieldRequests::Set(nullptr);
  field::FieldRequests::Set(current);
  return current != nullptr;
}

template <ui::PopupType Type>
bool Opener() {
  return ui::UIManager::HasBuildingCheckOpener(Type);
}

using K = SeamKind;

#define SERVICE_(type, owner, waits) \
  { K::Service, #type, owner, waits, &Installed<type> }
#define HOOK_(expr, owner, waits)                                        \
  {                                                                      \
    K::Hook, #expr, owner, waits, [] { return static_cast<bool>(expr); } \
  }
#define OPENER_(type, waits)                                                        \
  {                                                                                 \
    K::Opener, "ui::PopupType::" #type, "src/ui/UIManagerBuildingCheck.cpp", waits, \
        &Opener<ui::PopupType::type>                                                \
  }
#define NAME_(name, waits) \
  { K::TownRequest, name, "src/town/TownActionsHub.cpp", waits, nullptr }

constexpr const char* kMainUI = "src/ui/MainUI.h";
constexpr const char* kHammer = "src/ui/MainUIHammer.h";
constexpr const char* kBuffs = "src/ui/BuffListPopup.h";
constexpr const char* kField = "src/routine/march/HubFieldHooks.h";
constexpr const char* kContinentMap = "src/field/ContinentMap.h";
constexpr const char* kScreens = "src/town/buildings/TownScreenRequests.h";
constexpr const char* kWorkingList = "src/town/buildings/WorkingListPopup.h";

// clang-format off
const Seam kSeams[] = {
  // Services of later layers.
  SERVICE_(core::services::Hub, "src/core/services/Hub.h", ""),
  SERVICE_(core::services::NetworkHub, "src/core/services/NetworkHub.h", ""),
  SERVICE_(core::services::NetworkWorld, "src/core/services/NetworkHub.h", ""),
  SERVICE_(core::services::NetworkPopups, "src/core/services/NetworkPopups.h", ""),
  SERVICE_(core::services::NotificationHub, "src/core/services/NotificationHub.h", ""),
  SERVICE_(core::services::StartupUI, "src/core/services/UI.h", ""),
  SERVICE_(core::services::HolderTables, "src/core/services/HolderTables.h", ""),
  SERVICE_(core::services::OwnTown, "src/core/services/OwnTown.h", ""),
  SERVICE_(core::services::ErrorTables, "src/core/services/ErrorTables.h", ""),
  SERVICE_(core::services::TableStore, "src/core/services/TableStore.h", ""),
  SERVICE_(core::services::Localization, "src/core/services/Localization.h", ""),
  SERVICE_(core::services::Transport, "src/core/services/Transport.h", ""),
  SERVICE_(core::services::HubPopups, "src/core/services/HubPopups.h", ""),
  SERVICE_(core::services::HubRules, "src/core/services/HubRules.h", ""),
  SERVICE_(core::services::HubTown, "src/core/services/HubTown.h", ""),
  {K::Service, "core::services::HubTutorial", "src/core/services/HubTutorial.h", "the tutorial",
   &RealTutorial<core::services::HubTutorial>},
  {K::Service, "core::services::Tutorial", "src/core/services/Tutorial.h", "the tutorial",
   &RealTutorial<core::services::Tutorial>},
  SERVICE_(rules::NoticeSink, "src/rules/text/Notices.h", ""),
  SERVICE_(platform::AndroidServices, "src/platform/AndroidServices.h", ""),
  SERVICE_(platform::PlatformSdk, "src/platform/PlatformSdk.h", ""),
  SERVICE_(platform::AttributionSdk, "src/platform/AttributionSdk.h", "the platform sign-in"),
  SERVICE_(core::services::AllianceViews, "src/core/services/AllianceViews.h", "the alliance screens"),
  SERVICE_(core::services::WorldViews, "src/core/services/WorldViews.h", ""),
  SERVICE_(core::services::WorldField, "src/core/services/WorldViews.h", ""),
  SERVICE_(core::services::SkillEffects, "src/core/services/WorldViews.h", ""),
  SERVICE_(core::services::PalaceViews, "src/core/services/WorldViews.h", ""),
  SERVICE_(core::services::PalaceVolley, "src/core/services/WorldViews.h", ""),
  SERVICE_(town::TownServices, "src/town/TownServices.h", ""),
  {K::Service, "town::TownActions", "src/town/TownActions.h", "", &TownActionsInstalled},
  {K::Service, "field::FieldRequests", "src/field/FieldHub.h", "",
   &FieldRequestsInstalled},
  HOOK_(field::FieldHud::hooks().SetCurPos, "src/field/FieldHub.h", ""),
  HOOK_(field::FieldHud::hooks().CheckActiveActionBtn, "src/field/FieldHub.h", ""),
  HOOK_(field::FieldHud::hooks().ClearActionBtn, "src/field/FieldHub.h", ""),
  HOOK_(field::FieldMarchLookup::hooks().FirstAtTarget, "src/field/FieldObjects.h", ""),
  HOOK_(field::FieldMarches::singleMarchList, "src/field/FieldMarches.h", ""),
  HOOK_(field::FieldMarches::multiMarchList, "src/field/FieldMarches.h", ""),
  HOOK_(rules::GameUtils::visibleMarchPos, "src/rules/march/MarchPath.h", ""),
  HOOK_(field::FieldObject::openMarchActionButton, "src/field/FieldObject.h", "the march action ring"),
  HOOK_(field::FieldObject::stopMarchCamera, "src/field/FieldObject.h", "the march camera follow"),
  HOOK_(field::FieldObject::battleIcons.GetMoveInfoList, "src/field/FieldObject.h", "the moving marches"),
  HOOK_(field::FieldObject::battleIcons.SetMoveInfoList, "src/field/FieldObject.h", "the moving marches"),
  HOOK_(field::FieldObject::battleIcons.Clear, "src/field/FieldObject.h", "the moving marches"),
  HOOK_(field::FieldWorldTreasure::hooks().GetUsersWorldTreasureTypeList, "src/field/FieldObjects.h", ""),
  HOOK_(field::FieldWorldTreasure::hooks().GetWorldTreasureSpriteName, "src/field/FieldObjects.h", ""),
  HOOK_(field::FieldWorldTreasure::hooks().CheckWorldtreasureDurationSkillActiveTime, "src/field/FieldObjects.h", ""),

  // Prices and small page sources.
  HOOK_(ui::UseGoldCoinUI::rules().exchangeNanoSecToGoldCoin, "src/ui/UseGoldCoinUI.h", ""),
  HOOK_(ui::BuyNeedResUI::exchangeResourceToGoldCoin, "src/ui/SmallPopups.h", ""),
  HOOK_(login::OptionGiftCodeUI::clipboardText, "src/login/OptionCommunity.h", ""),
  HOOK_(login::SelectLordPopup::isInAlliance, "src/login/LordPicker.h", ""),
  HOOK_(login::LoginUI::internetReachable, "src/login/LoginUI.h",
        "the platform layer's network reachability"),
  HOOK_(town::ScreenRequests().reqRiseSpirit, kScreens, ""),
  HOOK_(town::ScreenRequests().reqRiseSpiritWithGoldCoin, kScreens, ""),
  HOOK_(town::ScreenRequests().openBuyPackage, kScreens, ""),
  HOOK_(town::ScreenRequests().reqGetAchievementReward, kScreens, "the quest and achievement requests"),
  HOOK_(town::ScreenRequests().openOkPopupForReleasePrisonerBySlot, kScreens, ""),
  HOOK_(town::ScreenRequests().reqAllReleasedPrisoner, kScreens, ""),
  HOOK_(town::ScreenRequests().reqGetPrisonHistory, kScreens, "the palace and prisoner requests (their failure step)"),
  HOOK_(town::ScreenRequests().reqSendAllianceChat, kScreens, "the chat requests"),
  HOOK_(town::ScreenRequests().moveCurrentMonsterInvadePos, kScreens, ""),
  HOOK_(town::ScreenRequests().buyableVoucherPackage, kScreens, "the voucher packages"),
  HOOK_(town::ScreenRequests().openVoucherBuffPopup, kScreens, "the voucher packages"),

  // The HUD's sources.
  HOOK_(ui::MainUI::greatmanName, kMainUI, ""),
  HOOK_(ui::MainUI::chatSource, kMainUI, "the chat window"),
  HOOK_(ui::MainUI::battleMailSource, kMainUI, "the mailbox and battle reports"),
  HOOK_(ui::MainUI::replayBattle, kMainUI, "the battle replay"),
  {K::Hook, "ui::MainUI::lordStatusRows", kMainUI, "the lord profile screens",
   [] { return !ui::MainUI::lordStatusRows.empty(); }},
  HOOK_(ui::MainUI::eventBuffEnds, kMainUI, "the seasonal events"),
  HOOK_(ui::MainUI::voucherBuffs, kMainUI, "the voucher packages"),
  HOOK_(ui::MainUI::isGreatmanSkillBuff, kMainUI, "the great-man skills"),
  HOOK_(ui::MainUI::usableSkillCount, kMainUI, "the great-man skills"),
  HOOK_(ui::MainUI::eventHallOffers, kMainUI, "the event hall"),
  HOOK_(ui::MainUI::freeSlotMachine, kMainUI, "the mini-games"),
  HOOK_(ui::MainUI::freeCardGame, kMainUI, "the mini-games"),
  HOOK_(ui::MainUI::existMonsterInvadeMarch, kMainUI, ""),
  HOOK_(ui::MainUI::monsterInvadeLook, kMainUI, ""),
  HOOK_(ui::MainUI::wallFireEndTick, kMainUI, "the wall and town defence"),
  HOOK_(ui::MainUI::fieldBackButton, kMainUI, ""),
  HOOK_(ui::MainUI::fieldContinentMapButton, kMainUI, ""),
  HOOK_(ui::MainUI::fieldButtons.find, kMainUI, ""),
  HOOK_(ui::MainUI::fieldButtons.bookMarkList, kMainUI, ""),
  HOOK_(ui::MainUI::fieldButtons.coordinate, kMainUI, ""),
  HOOK_(field::BookMarkList::shareBookMark, "src/field/FieldBookmark.h", "the mail and chat share popup"),
  HOOK_(ui::MainUI::questRules.recommendQuestName, kMainUI, "the quest rules"),
  HOOK_(ui::MainUI::questRules.currentRecommendQuestCnt, kMainUI, "the quest rules"),
  HOOK_(ui::MainUI::questRules.questCumulativeRewardCnt, kMainUI, "the quest rules"),
  HOOK_(ui::MainUI::questRules.questBoardClearAbleCount, kMainUI, "the quest board"),
  HOOK_(ui::MainUI::questRules.timeQuestRewardReceivable, kMainUI, "the quest rules"),
  HOOK_(ui::MainUI::questRules.moveToQuestTarget, kMainUI, "the quest navigation"),
  HOOK_(ui::MainUI::questRules.progressingHeroQuest, kMainUI, "the phase quests"),
  HOOK_(ui::MainUI::offerRules.representativePackage, kMainUI, "the cash packages"),
  HOOK_(ui::MainUI::offerRules.limitedPackageActive, kMainUI, "the cash packages"),
  HOOK_(ui::MainUI::offerRules.buyableNormalPackageInLimitedPopup, kMainUI, "the cash packages"),
  HOOK_(ui::MainUI::offerRules.earliestLimitedPackageEnd, kMainUI, "the cash packages"),
  HOOK_(ui::MainUI::offerRules.newbieEventEnable, kMainUI, "the newbie event"),
  HOOK_(ui::MainUI::offerRules.newbieEventRewardAble, kMainUI, "the newbie event"),
  HOOK_(ui::MainUI::offerRules.receivableVoucherPackage, kMainUI, "the voucher packages"),
  HOOK_(ui::MainUI::offerRules.growthPackageRewardReady, kMainUI, "the cash packages"),
  HOOK_(ui::MainUI::offerRules.canTakeGoldShopFreeGift, kMainUI, "the gold shop"),
  HOOK_(ui::MainUI::offerRules.setRepresentativePackage, kMainUI, "the cash packages"),
  HOOK_(ui::MainUI::noticeRules.moveTownCamera, kMainUI, "the town camera's moves to a building"),
  HOOK_(ui::MainUI::noticeRules.moveTownCameraTo, kMainUI, "the town camera's moves to a building"),
  HOOK_(ui::MainUI::noticeRules.wreckObjPoint, kMainUI, "the town camera's moves to a building"),
  HOOK_(ui::MainUI::noticeRules.moveFieldAndTapTile, kMainUI, "the world map view"),
  HOOK_(ui::MainUI::noticeRules.mayCallAllianceMonster, kMainUI, "the alliance monster summons"),
  HOOK_(ui::MainUIHammer::focusBuildPoint, kHammer, "the town camera's moves to a building"),
  HOOK_(ui::MainUIHammer::buildingIcon, kHammer, "the working list"),
  HOOK_(ui::MainUIHammer::goToNextRecommendQuest, kHammer, "the quest navigation"),
  HOOK_(ui::LobbyBuffInfoUI::seasonEventSubInfos, kBuffs, "the seasonal events"),
  HOOK_(ui::LobbyBuffInfoUI::voucherPackageBuffs, kBuffs, "the voucher packages"),
  HOOK_(ui::QuestNotification::questBoardProgress, "src/ui/HudWidgets.h", "the quest board"),
  HOOK_(ui::ItemViewUI::setCardGameTab, "src/ui/HudWidgets.h", "the ticket shop"),
  HOOK_(ui::UseBuyButton::hooks().buyAtShopByGoldCoin, "src/ui/UseBuyButton.h", "the shop requests"),
  HOOK_(rules::GameUtils::GetCardBattleReplayHooks().playBattle, "src/rules/battle/CardBattleReplay.h", "the battle logic"),
  HOOK_(rules::GameUtils::GetCardBattleReplayHooks().openPlayback, "src/rules/battle/CardBattleReplay.h", "the card-battle popup"),
  HOOK_(town::GetWorkingListHooks().followMarch, kWorkingList, ""),
  HOOK_(town::GetWorkingListHooks().moveToTile, kWorkingList, ""),
  HOOK_(town::GetWorkingListHooks().setBoostItem, kWorkingList, "the item speed-up popup"),
  HOOK_(town::GetWorkingListHooks().setMissionDaily, kWorkingList, "the mission screens"),
  HOOK_(town::GetWorkingListHooks().setShopStartTab, kWorkingList, "the inventory shop"),
  HOOK_(town::BuildingUpgradeUI::openNationChoice, "src/town/buildings/BuildingUpgradeUI.h", "the civilization and nation choice"),

  // What the field families ask of the views above the hub.
  HOOK_(routine::GetFieldHooks().mainHudAlive, kField, ""),
  HOOK_(routine::GetFieldHooks().changeStateToField, kField, ""),
  HOOK_(routine::GetFieldHooks().openForceMovedTown, kField, ""),
  HOOK_(routine::GetFieldHooks().openContinentMap, kField, ""),
  HOOK_(routine::GetFieldHooks().setMarchUI, kField, "the field HUD"),
  HOOK_(routine::GetFieldHooks().clearMarchUI, kField, "the field HUD"),
  HOOK_(routine::GetFieldHooks().createFarmBattleIcon, kField, "the battle icons"),
  HOOK_(routine::GetFieldHooks().createMarchBattleIcon, kField, "the battle icons"),
  HOOK_(routine::GetFieldHooks().moveViewport, kField, "the world map view"),
  HOOK_(routine::GetFieldHooks().stopTileActionButtonMoved, kField, "the world map view"),
  HOOK_(routine::GetFieldHooks().clearActionBtn, kField, ""),
  HOOK_(routine::GetFieldHooks().setDragStop, kField, "the world map view"),
  HOOK_(routine::GetFieldHooks().setAllTileObject, kField, "the world map view"),
  HOOK_(routine::GetFieldHooks().clearBeforeCenterCoordinate, kField, ""),
  HOOK_(routine::GetFieldHooks().moveField, kField, ""),
  HOOK_(routine::GetFieldHooks().moveFieldWithMoveObj, kField, "the world map view"),
  HOOK_(routine::GetMarchPopupHooks().selectUnit, kField, "the troop-selection popups"),
  HOOK_(routine::GetMarchPopupHooks().selectMultiMarchTime, kField, "the troop-selection popups"),
  HOOK_(routine::GetMarchPopupHooks().supportTroop, kField, "the alliance screens"),
  HOOK_(routine::GetMarchPopupHooks().allianceStorage, kField, "the alliance screens"),
  HOOK_(routine::GetMarchPopupHooks().tradingPost, kField, "the alliance screens"),
  HOOK_(routine::GetMarchPopupHooks().fieldScoutInfo, kField, "the field content popups"),

  // What the continent map asks of the hub and of the screens beside it.
  HOOK_(field::ContinentMapHooks::hooks().ReqGetContinentMinimap, kContinentMap, ""),
  HOOK_(field::ContinentMapHooks::hooks().StartContinentMapRaidTimer, kContinentMap, ""),
  HOOK_(field::ContinentMapHooks::hooks().StopContinentMapRaidTimer, kContinentMap, ""),
  HOOK_(field::ContinentMapHooks::hooks().StopWorldTickCoroutine, kContinentMap, ""),
  HOOK_(field::ContinentMapHooks::hooks().OpenWorldMapList, kContinentMap, ""),
  HOOK_(field::ContinentMapHooks::hooks().attachAllianceMarks, kContinentMap, ""),

  // Buildings whose popup the hub opens after it asked for their data.
  OPENER_(MarketMain, ""),
  OPENER_(GreatManFragmentSummon, ""),
  OPENER_(UnitTraining, ""),

  // Names the town sends that the hub has no request for yet.
  NAME_("OpenUI_AllianceHelp", "the alliance requests"),
  NAME_("ReqRequestAllianceHelp", "the alliance requests"),
  NAME_("ReqGetRecommendAllianceInfoList", "the alliance requests"),
  NAME_("ReqGetMyAllianceSupportTroopsForPopup", "the alliance requests"),
  NAME_("ReqGetLordRelationListForOpenFreindListPopup", "the friend requests"),
  NAME_("OpenWorldConquestReady", "the world conquest requests"),
  NAME_("OpenIntegratedShopPopup", "the shops"),
  NAME_("OpenPopup_FlowerGiftRanking", "the flower gifts"),
  NAME_("OpenPopup_FlowerGiftMyPassion", "the flower gifts"),
  NAME_("ReqGetSeasonalEventHistoryForOpenPopup", "the seasonal events"),
  NAME_("OpenEventHallPopup", "the event hall"),
  NAME_("MoveInitField", "the field view"),
  NAME_("PlayForcedTuto", "the tutorial"),
  NAME_("ShowAppearGreatmanScene", "the hero requests"),
};
// clang-format on

#undef SERVICE_
#undef HOOK_
#undef OPENER_
#undef NAME_

}  // namespace

std::span<const Seam> DeclaredSeams() { return kSeams; }

}  // namespace app
