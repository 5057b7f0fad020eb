// The wiring table: one row per seam, one line per row, so that rows merge like lines. Filled:
//
//   SERVICE_(ns::Service, "src/owner.h")    a service slot
//   HOOK_(ns::Class::hook, "src/owner.h")   a hook, hook struct member or static source
//   OPENER_(PopupTypeMember)                a building-check opener
//
// Waiting, with the feature and the operation that will fill it:
//
//   SERVICE_WAIT_(ns::Service, "src/owner.h", "the feature", "Class::Operation")
//   HOOK_WAIT_(ns::Class::hook, "src/owner.h", "the feature", "Class::Operation")
//   NAME_("TownRequestName", "the feature", "Class::Operation")
//   STUB_("LoggedSeamName", "src/file.cpp", "the feature", "Class::Operation")
//   METHOD_("core::services::Service::Method", "src/file.cpp", "the feature", "Class::Op")
//   POPUP_WAIT_(PopupTypeMember, "src/opener.cpp", "the feature", "Class::Operation")
//
// A waiting row names its operation as the texts name it: the class and the method, no
// namespace (`GameRoutine::ReqGetAchievementReward`, `GameUtils::MoveToQuestTarget`,
// `TicketShopUI::SetStartTab`); `GameRoutine` stands for any of the hub's families. The wiring
// test fails once that operation is defined anywhere under src/: fill the seam with it and turn
// the row into its filled form. docs/architecture.md ("Seams") lists the same rows.
#include "app/Seams.h"

#include <iterator>

#include "alliance/AllianceBookmarkPopups.h"
#include "alliance/AllianceInfoPopup.h"
#include "alliance/AllianceLobbyUI.h"
#include "alliance/AllianceMonsterPopups.h"
#include "alliance/territory/TerritoryDetailInfoPopup.h"
#include "battle/card/CardBattleUI.h"
#include "battle/card/MailReplayCardBattleResultUI.h"
#include "battle/dungeon/StoryDungeonRunPopups.h"
#include "content/items/InventoryShopPopupUI.h"
#include "content/package/LimitPackageShopUI.h"
#include "content/package/LimitedPackageUI.h"
#include "content/quest/QuestScreens.h"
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
#include "field/FieldBookmarkMarks.h"
#include "field/FieldHub.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/FieldUI.h"
#include "field/MarchActionBtn.h"
#include "field/MarchCountLackPopup.h"
#include "field/TileActionBtn.h"
#include "field/TileActionInfoHandlers.h"
#include "field/WorldTreasurePopups.h"
#include "login/LoginUI.h"
#include "login/LordPicker.h"
#include "login/OptionAccount.h"
#include "login/OptionCommunity.h"
#include "net/NetworkManager.h"
#include "platform/AndroidServices.h"
#include "platform/AttributionSdk.h"
#include "platform/PlatformSdk.h"
#include "routine/alliance/HubAllianceNation.h"
#include "routine/dungeon/HubStoryDungeon.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/hero/GreatmanSceneHooks.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/package/HubCashPackage.h"
#include "routine/quest/HubQuest.h"
#include "routine/social/HubChat.h"
#include "routine/social/HubMail.h"
#include "rules/battle/CardBattleReplay.h"
#include "rules/event/RankingEventRules.h"
#include "rules/march/MarchPath.h"
#include "rules/text/Notices.h"
#include "social/mail/MailWritePopup.h"
#include "town/TownActions.h"
#include "town/TownServices.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/TownScreenRequests.h"
#include "town/buildings/WorkingListPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/BuffListPopup.h"
#include "ui/GatheringItemIconEffect.h"
#include "ui/HudWidgets.h"
#include "ui/MainUI.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/ObjectAnimations.h"
#include "ui/PopupType.h"
#include "ui/SmallPopups.h"
#include "ui/UIManager.h"
#include "ui/UseBuyButton.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/ViewTemplate.h"

namespace routine {
// Declared by hand, so the signature here must be kept equal to the definition's; a changed
// parameter type would show up only at link time. The parameter is a bare address, which lets one
// function judge both HubTutorial and Tutorial. What it receives is the address of the service
// interface as the slot holds it, with the type gone, so the definition has to compare against
// addresses of the same interface.
bool IsNoTutorial(const void* service);  // HubServicesImpl.cpp
}

namespace app {
namespace {

// The probe for ordinary service slots. Being a template with no parameters, it gives each service
// its own plain function, whose address fits in a table row without any captured state.
template <class Service>
bool Installed() {
  // The slot is read on each call, so the answer follows installs and removals: it is true after
  // PlaceholderHub::Install and false again once that hub has emptied the slot. It tells only that
  // something is installed, not what, so a placeholder counts as much as the full service. Where
  // that difference matters, a row needs a probe of its own, as the tutorial rows have.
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
  // Set is used as a getter: it hands back the previous pointer, and passing null is how this
  // probe learns what was there. The slot is empty from here until the next line, so a town
  // request made in between would go to the default. Run the probe where no other thread is using
  // the town's actions.
  town::TownActions* current = town::TownActions::Set(nullptr);
  // The same pointer goes straight back. Keep the two calls next to each other: an early return or
  // an exception between them would leave the town without its actions.
  town::TownActions::Set(current);
  // Only the pointer's value is tested, and the object behind it is not called. Null means that
  // nothing had been set and the default was answering.
  return current != nullptr;
}

// The map asks through its stand-in (a logger) until the hub's viewport family is set.
bool FieldRequestsInstalled() {
  // The same swap as for the town's actions, on the map's own slot. It is a second function
  // because FieldRequests keeps its pointer in its own Set and not in core::services, where
  // Installed could read it.
  field::FieldRequests* current = field::FieldRequests::Set(nullptr);
  // Puts the hub's handler back before the result is given, so that asking for the wiring state
  // does not change it.
  field::FieldRequests::Set(current);
  return current != nullptr;
}

// The popup type is a template argument and not a function argument, because a row's probe is
// called without arguments. Each type named in the table thus gets a function of its own.
template <ui::PopupType Type>
bool Opener() {
  // The question goes to the class and not to UIManager::instance(), so it needs no UI manager
  // object. It reports whether an opener is registered for the type; it neither runs the opener
  // nor opens a popup.
  return ui::UIManager::HasBuildingCheckOpener(Type);
}

// A popup waits for its screen until a controller registers for its type.
template <ui::PopupType Type>
bool Controller() {
  // Also a static question. It is separate from Opener because the two registrations are
  // independent: a popup type can have a controller with no building-check opener, and the
  // reverse.
  return ui::UIManager::HasPopupController(Type);
}

using K = SeamKind;

// A row holds, in this order, the kind, the name, the owner's path, what it waits for, the
// operation awaited and the probe. The two empty strings are what mark a filled row. The type is
// written once and used twice: as text for the name, spelled exactly as in the row, and as the
// template argument. SERVICE_(core::services::Hub, ...) thus gets the name "core::services::Hub"
// and the probe Installed<core::services::Hub>. A misspelled service does not compile, so a name
// cannot drift away from its probe.
#define SERVICE_(type, owner) \
  { K::Service, #type, owner, "", "", &Installed<type> }
// Differs from the filled form only in the two texts; the probe is the same. A waiting row can
// therefore answer true as soon as something is put in the slot, which is the moment to drop the
// texts and use SERVICE_.
#define SERVICE_WAIT_(type, owner, waits, op) \
  { K::Service, #type, owner, waits, op, &Installed<type> }
// The expression sits inside a lambda, so it is evaluated each time the probe is called and not
// when the table is built. That lets a row name a hook behind a call, such as
// field::FieldHud::hooks().SetCurPos, or behind net::NetworkManager::instance(), which has to
// exist by the time the probe runs. The lambda captures nothing, so it converts to a plain
// function pointer; the expression may therefore name only statics and functions, not locals. An
// expression with a comma outside parentheses would be split into extra macro arguments.
#define HOOK_(expr, owner)                                                \
  {                                                                       \
    K::Hook, #expr, owner, "", "", [] { return static_cast<bool>(expr); } \
  }
// Keeps the same live test as HOOK_ and adds the feature and the operation awaited. The cast to
// bool is explicit because function objects do not turn into a bool return value by themselves; it
// works alike for std::function, plain function pointers and calls that already return bool, such
// as widgets::ViewTemplates::HasLoader().
#define HOOK_WAIT_(expr, owner, waits, op)                                   \
  {                                                                          \
    K::Hook, #expr, owner, waits, op, [] { return static_cast<bool>(expr); } \
  }
// Takes the bare enumerator and adds the scope itself: OPENER_(MarketMain) gets the name
// "ui::PopupType::MarketMain", joined from two adjacent string literals, and the probe
// Opener<ui::PopupType::MarketMain>. Writing the scope in the row as well would double it and fail
// to compile. The owner is fixed, since openers share one source file; if that file moves, this
// path has to move with it.
#define OPENER_(type)                                                                \
  {                                                                                  \
    K::Opener, "ui::PopupType::" #type, "src/ui/UIManagerBuildingCheck.cpp", "", "", \
        &Opener<ui::PopupType::type>                                                 \
  }
// The name is already a string here, because a town request is known by its text and not by a C++
// symbol, so the compiler cannot catch a misspelling. With no symbol there is nothing to probe
// either: the pointer is null, and whoever walks the table must test it before calling.
#define NAME_(name, waits, op) \
  { K::TownRequest, name, "src/town/TownActionsHub.cpp", waits, op, nullptr }
// A stub is a place that logs a name in place of a step. Its owner is a source file given per row,
// as stubs can sit anywhere, and the name has to match the logged text by hand. Its probe is null
// too, so whether the stub is still there cannot be read from the running program.
#define STUB_(name, owner, waits, op) \
  { K::Stub, name, owner, waits, op, nullptr }
// For a single method of a service that is installed but does nothing yet. Testing the slot would
// answer true and hide the gap, so the row has no probe and relies on its texts. The owner is the
// implementing source file, not the header that declares the service.
#define METHOD_(name, owner, waits, op) \
  { K::ServiceMethod, name, owner, waits, op, nullptr }
// The owner here is the code that opens the popup, not the screen to come. Like OPENER_, it takes
// the bare enumerator, but it asks for a registered controller, so the answer turns true once the
// screen registers itself, with no change to the row.
#define POPUP_WAIT_(type, owner, waits, op) \
  { K::Popup, "ui::PopupType::" #type, owner, waits, op, &Controller<ui::PopupType::type> }

// Paths shared by many rows, kept short so that a row stays on one line. The macros pass the owner
// through as it is and do not turn it into text, so a constant works wherever a quoted path does.
// These are pointers to string literals, which last as long as the program, so rows can hold them
// without copying. The rows for MainUI's nested rule structs, such as questRules and offerRules,
// use this one too, since their owner is the same header.
constexpr const char* kMainUI = "src/ui/MainUI.h";
constexpr const char* kHammer = "src/ui/MainUIHammer.h";
constexpr const char* kBuffs = "src/ui/BuffListPopup.h";
// Serves two hook structs, the ones behind GetFieldHooks() and GetMarchPopupHooks(); their rows
// differ in name only.
constexpr const char* kField = "src/routine/march/HubFieldHooks.h";
constexpr const char* kContinentMap = "src/field/ContinentMap.h";
// For the members of town::ScreenRequests(), a single struct reached through a function, so each
// of its rows tests one member on the struct as it stands at that moment.
constexpr const char* kScreens = "src/town/buildings/TownScreenRequests.h";
constexpr const char* kWorkingList = "src/town/buildings/WorkingListPopup.h";

// clang-format off
const Seam kSeams[] = {
  // Services of later layers.
  SERVICE_(core::services::Hub, "src/core/services/Hub.h"),
  SERVICE_(core::services::NetworkHub, "src/core/services/NetworkHub.h"),
  SERVICE_(core::services::NetworkWorld, "src/core/services/NetworkHub.h"),
  SERVICE_(core::services::NetworkPopups, "src/core/services/NetworkPopups.h"),
  SERVICE_(core::services::NotificationHub, "src/core/services/NotificationHub.h"),
  SERVICE_(core::services::StartupUI, "src/core/services/UI.h"),
  SERVICE_(core::services::HolderTables, "src/core/services/HolderTables.h"),
  SERVICE_(core::services::OwnTown, "src/core/services/OwnTown.h"),
  SERVICE_(core::services::ErrorTables, "src/core/services/ErrorTables.h"),
  SERVICE_(core::services::TableStore, "src/core/services/TableStore.h"),
  SERVICE_(core::services::Localization, "src/core/services/Localization.h"),
  SERVICE_(core::services::Transport, "src/core/services/Transport.h"),
  SERVICE_(core::services::HubPopups, "src/core/services/HubPopups.h"),
  SERVICE_(core::services::HubRules, "src/core/services/HubRules.h"),
  SERVICE_(core::services::HubTown, "src/core/services/HubTown.h"),
  {K::Service, "core::services::HubTutorial", "src/core/services/HubTutorial.h", "", "", &RealTutorial<core::services::HubTutorial>},
  {K::Service, "core::services::Tutorial", "src/core/services/Tutorial.h", "", "", &RealTutorial<core::services::Tutorial>},
  SERVICE_(rules::NoticeSink, "src/rules/text/Notices.h"),
  SERVICE_(platform::AndroidServices, "src/platform/AndroidServices.h"),
  SERVICE_(platform::PlatformSdk, "src/platform/PlatformSdk.h"),
  SERVICE_(platform::AttributionSdk, "src/platform/AttributionSdk.h"),
  SERVICE_(core::services::AllianceViews, "src/core/services/AllianceViews.h"),
  SERVICE_(core::services::WorldViews, "src/core/services/WorldViews.h"),
  SERVICE_(core::services::WorldField, "src/core/services/WorldViews.h"),
  SERVICE_(core::services::SkillEffects, "src/core/services/WorldViews.h"),
  SERVICE_(core::services::PalaceViews, "src/core/services/WorldViews.h"),
  SERVICE_(core::services::PalaceVolley, "src/core/services/WorldViews.h"),
  SERVICE_(town::TownServices, "src/town/TownServices.h"),
  {K::Service, "town::TownActions", "src/town/TownActions.h", "", "", &TownActionsInstalled},
  {K::Service, "field::FieldRequests", "src/field/FieldHub.h", "", "", &FieldRequestsInstalled},
  HOOK_(tutorial::TutorialManager::refetchLoginData, "src/tutorial/TutorialManager.h"),
  HOOK_(field::FieldHud::hooks().SetCurPos, "src/field/FieldHub.h"),
  HOOK_(field::FieldHud::hooks().CheckActiveActionBtn, "src/field/FieldHub.h"),
  HOOK_(field::FieldHud::hooks().ClearActionBtn, "src/field/FieldHub.h"),
  HOOK_(field::FieldMarchLookup::hooks().FirstAtTarget, "src/field/FieldObjects.h"),
  HOOK_(field::FieldMarches::singleMarchList, "src/field/FieldMarches.h"),
  HOOK_(widgets::ViewTemplates::HasLoader(), "src/widgets/ViewTemplate.h"),
  HOOK_(field::FieldMarches::multiMarchList, "src/field/FieldMarches.h"),
  HOOK_(rules::GameUtils::visibleMarchPos, "src/rules/march/MarchPath.h"),
  HOOK_(field::FieldObject::openMarchActionButton, "src/field/FieldObject.h"),
  HOOK_(field::TileActionBtn::troopActions, "src/field/TileActionBtn.h"),
  HOOK_(field::TileActionBtn::infoActions, "src/field/TileActionBtn.h"),
  HOOK_(field::TileActionBtn::supportTroopCount, "src/field/TileActionBtn.h"),
  HOOK_(field::FieldObject::stopMarchCamera, "src/field/FieldObject.h"),
  HOOK_(field::FieldObject::battleIcons.GetMoveInfoList, "src/field/FieldObject.h"),
  HOOK_(field::FieldObject::battleIcons.SetMoveInfoList, "src/field/FieldObject.h"),
  HOOK_(field::FieldObject::battleIcons.Clear, "src/field/FieldObject.h"),
  HOOK_(ui::FoodAnimation::field().tileSize, "src/ui/ObjectAnimations.h"),
  HOOK_(ui::FoodAnimation::field().foodCollectMarchWatch, "src/ui/ObjectAnimations.h"),
  HOOK_(ui::FoodAnimation::field().lookCamera, "src/ui/ObjectAnimations.h"),
  HOOK_(field::FieldWorldTreasure::hooks().GetUsersWorldTreasureTypeList, "src/field/FieldObjects.h"),
  HOOK_(field::FieldWorldTreasure::hooks().GetWorldTreasureSpriteName, "src/field/FieldObjects.h"),
  HOOK_(field::FieldWorldTreasure::hooks().CheckWorldtreasureDurationSkillActiveTime, "src/field/FieldObjects.h"),

  // What the network manager asks of the run.
  HOOK_(net::NetworkManager::instance()->contentCacheReady, "src/net/NetworkManager.h"),
  HOOK_(net::NetworkManager::instance()->stopRequested, "src/net/NetworkManager.h"),

  // Prices and small page sources.
  HOOK_(ui::UseGoldCoinUI::rules().exchangeNanoSecToGoldCoin, "src/ui/UseGoldCoinUI.h"),
  HOOK_(ui::BuyNeedResUI::exchangeResourceToGoldCoin, "src/ui/SmallPopups.h"),
  HOOK_(ui::ForceMovedTownUI::setForceMoveTownEffect, "src/ui/SmallPopups.h"),
  HOOK_(login::OptionGiftCodeUI::clipboardText, "src/login/OptionCommunity.h"),
  HOOK_(login::SelectLordPopup::isInAlliance, "src/login/LordPicker.h"),
  HOOK_(login::LoginUI::internetReachable, "src/login/LoginUI.h"),
  HOOK_(login::LoginUI::fieldPreloadBuild, "src/login/LoginUI.h"),
  HOOK_(login::LoginUI::fieldPreloadInit, "src/login/LoginUI.h"),
  HOOK_(town::ScreenRequests().reqRiseSpirit, kScreens),
  HOOK_(town::ScreenRequests().reqRiseSpiritWithGoldCoin, kScreens),
  HOOK_(town::ScreenRequests().openBuyPackage, kScreens),
  HOOK_(town::ScreenRequests().reqGetAchievementReward, kScreens),
  HOOK_(town::ScreenRequests().openOkPopupForReleasePrisonerBySlot, kScreens),
  HOOK_(town::ScreenRequests().reqAllReleasedPrisoner, kScreens),
  HOOK_(town::ScreenRequests().reqGetPrisonHistory, kScreens),
  HOOK_(town::ScreenRequests().reqSendAllianceChat, kScreens),
  HOOK_(town::ScreenRequests().moveCurrentMonsterInvadePos, kScreens),
  HOOK_(town::ScreenRequests().buyableVoucherPackage, kScreens),
  HOOK_(town::ScreenRequests().openVoucherBuffPopup, kScreens),

  // The HUD's sources.
  HOOK_(ui::MainUI::greatmanName, kMainUI),
  HOOK_(ui::MainUI::lordThumbnail, kMainUI),
  HOOK_(ui::MainUI::chatSource, kMainUI),
  HOOK_(ui::GatheringItemIcon::itemCell, "src/ui/GatheringItemIconEffect.h"),
  HOOK_(routine::HubChat::ChatWindowHooks().sendNoticeUseHorn, "src/routine/social/HubChat.h"),
  HOOK_(routine::HubChat::ChatWindowHooks().sendNoticeUseGoldCoin, "src/routine/social/HubChat.h"),
  HOOK_(ui::MainUI::battleMailSource, kMainUI),
  HOOK_(ui::MainUI::replayBattle, kMainUI),
  HOOK_(ui::NotifyUI::completeQuestBoard, "src/ui/NotifyUI.h"),
  HOOK_(ui::NotifyUI::senderPortrait, "src/ui/NotifyUI.h"),
  HOOK_(ui::MainUI::eventBuffEnds, kMainUI),
  HOOK_(ui::MainUI::voucherBuffs, kMainUI),
  HOOK_(ui::MainUI::isGreatmanSkillBuff, kMainUI),
  HOOK_(ui::MainUI::usableSkillCount, kMainUI),
  HOOK_(ui::MainUI::eventHallOffers, kMainUI),
  HOOK_(ui::MainUI::freeSlotMachine, kMainUI),
  HOOK_(ui::MainUI::freeCardGame, kMainUI),
  HOOK_(ui::MainUI::existMonsterInvadeMarch, kMainUI),
  HOOK_(ui::MainUI::monsterInvadeLook, kMainUI),
  HOOK_(ui::MainUI::wallFireEndTick, kMainUI),
  HOOK_(ui::MainUI::fieldBackButton, kMainUI),
  HOOK_(ui::MainUI::decorateAllianceButton, kMainUI),
  HOOK_(ui::MainUI::fieldContinentMapButton, kMainUI),
  HOOK_(ui::MainUI::fieldButtons.find, kMainUI),
  HOOK_(ui::MainUI::fieldButtons.bookMarkList, kMainUI),
  HOOK_(ui::MainUI::fieldButtons.coordinate, kMainUI),
  HOOK_(field::BookMarkList::shareBookMark, "src/field/FieldBookmark.h"),
  HOOK_(ui::MainUI::questRules.recommendQuestName, kMainUI),
  HOOK_(ui::MainUI::questRules.currentRecommendQuestCnt, kMainUI),
  HOOK_(ui::MainUI::questRules.questCumulativeRewardCnt, kMainUI),
  HOOK_(ui::MainUI::questRules.questBoardClearAbleCount, kMainUI),
  HOOK_(ui::MainUI::questRules.timeQuestRewardReceivable, kMainUI),
  HOOK_(ui::MainUI::questRules.moveToQuestTarget, kMainUI),
  HOOK_(ui::MainUI::questRules.progressingHeroQuest, kMainUI),
  HOOK_(ui::MainUI::offerRules.representativePackage, kMainUI),
  HOOK_(ui::MainUI::offerRules.limitedPackageActive, kMainUI),
  HOOK_(ui::MainUI::offerRules.buyableNormalPackageInLimitedPopup, kMainUI),
  HOOK_(ui::MainUI::offerRules.earliestLimitedPackageEnd, kMainUI),
  HOOK_(ui::MainUI::offerRules.newbieEventEnable, kMainUI),
  HOOK_(ui::MainUI::offerRules.newbieEventRewardAble, kMainUI),
  HOOK_(ui::MainUI::offerRules.receivableVoucherPackage, kMainUI),
  HOOK_(ui::MainUI::offerRules.growthPackageRewardReady, kMainUI),
  HOOK_(ui::MainUI::offerRules.canTakeGoldShopFreeGift, kMainUI),
  HOOK_(ui::MainUI::offerRules.setRepresentativePackage, kMainUI),
  HOOK_(ui::MainUI::noticeRules.moveTownCamera, kMainUI),
  HOOK_(ui::MainUI::noticeRules.moveTownCameraTo, kMainUI),
  HOOK_(ui::MainUI::noticeRules.wreckObjPoint, kMainUI),
  HOOK_(ui::MainUI::noticeRules.moveFieldAndTapTile, kMainUI),
  HOOK_(ui::MainUI::noticeRules.mayCallAllianceMonster, kMainUI),
  HOOK_(ui::MainUIHammer::focusBuildPoint, kHammer),
  HOOK_(ui::MainUIHammer::buildingIcon, kHammer),
  HOOK_(ui::MainUIHammer::goToNextRecommendQuest, kHammer),
  HOOK_(ui::LobbyBuffInfoUI::seasonEventSubInfos, kBuffs),
  HOOK_(ui::LobbyBuffInfoUI::voucherPackageBuffs, kBuffs),
  HOOK_(ui::QuestNotification::questBoardProgress, "src/ui/HudWidgets.h"),
  HOOK_(routine::GetQuestBoardNpcHooks().setPart, "src/routine/quest/HubQuest.h"),
  HOOK_(routine::GetQuestBoardNpcHooks().hideAll, "src/routine/quest/HubQuest.h"),
  HOOK_(ui::ItemViewUI::setCardGameTab, "src/ui/HudWidgets.h"),
  HOOK_(ui::UseBuyButton::hooks().openPopupItemUseBuy, "src/ui/UseBuyButton.h"),
  HOOK_(ui::UseBuyButton::hooks().openPopupItemShopBuy, "src/ui/UseBuyButton.h"),
  HOOK_(ui::UseBuyButton::hooks().buyAtShopByGoldCoin, "src/ui/UseBuyButton.h"),
  HOOK_(rules::GameUtils::GetCardBattleReplayHooks().playBattle, "src/rules/battle/CardBattleReplay.h"),
  HOOK_(rules::GameUtils::GetCardBattleReplayHooks().openPlayback, "src/rules/battle/CardBattleReplay.h"),
  HOOK_(rules::GameUtils::GetStartEventNoticeHooks().raid, "src/rules/event/RankingEventRules.h"),
  HOOK_(rules::GameUtils::GetStartEventNoticeHooks().invade, "src/rules/event/RankingEventRules.h"),
  HOOK_(battle::CardBattleUI::storyHooks.openResult, "src/battle/card/CardBattleUI.h"),
  HOOK_(battle::CardBattleUI::storyHooks.takeReward, "src/battle/card/CardBattleUI.h"),
  HOOK_(battle::CardBattleUI::storyHooks.openLeaveCheck, "src/battle/card/CardBattleUI.h"),
  HOOK_(routine::GetStoryDungeonHooks().openExplore, "src/routine/dungeon/HubStoryDungeon.h"),
  HOOK_(routine::GetGreatmanSceneHooks().playTownEntrance, "src/routine/hero/GreatmanSceneHooks.h"),
  HOOK_(routine::GetStoryDungeonHooks().closeSelectUnit, "src/routine/dungeon/HubStoryDungeon.h"),
  HOOK_(routine::GetCashPackageHooks().openResult, "src/routine/package/HubCashPackage.h"),
  HOOK_(routine::GetCashPackageHooks().openVoucherBuff, "src/routine/package/HubCashPackage.h"),
  HOOK_(routine::GetCashPackageHooks().setLimitShopTab, "src/routine/package/HubCashPackage.h"),
  HOOK_(content::GetPackageRowHooks().goldShopSmall, "src/content/package/LimitedPackageUI.h"),
  HOOK_(content::GetPackageShopRowHooks().groupGroup, "src/content/package/LimitPackageShopUI.h"),
  HOOK_(content::GetPackageShopRowHooks().growthProduct, "src/content/package/LimitPackageShopUI.h"),
  HOOK_(battle::StoryDungeonTicketViewUI::setTicketTab, "src/battle/dungeon/StoryDungeonRunPopups.h"),
  HOOK_(battle::MailReplayCardBattleResultUI::fillDetail, "src/battle/card/MailReplayCardBattleResultUI.h"),
  HOOK_(routine::HubMail::GetMailHooks().resetMailBaseListIcon, "src/routine/social/HubMail.h"),
  HOOK_(social::MailWritePopup::openItemSelector(), "src/social/mail/MailWritePopup.h"),
  HOOK_(content::InventoryShopPopupUI::attachToMail(), "src/content/items/InventoryShopPopupUI.h"),
  HOOK_(town::GetWorkingListHooks().followMarch, kWorkingList),
  HOOK_(town::GetWorkingListHooks().moveToTile, kWorkingList),
  HOOK_(town::GetWorkingListHooks().setBoostItem, kWorkingList),
  HOOK_(town::GetWorkingListHooks().setMissionDaily, kWorkingList),
  HOOK_(town::GetWorkingListHooks().setShopStartTab, kWorkingList),
  HOOK_(town::BuildingUpgradeUI::openNationChoice, "src/town/buildings/BuildingUpgradeUI.h"),
  HOOK_(routine::HubAllianceNation::openNationChange, "src/routine/alliance/HubAllianceNation.h"),

  // What the field families ask of the views above the hub.
  HOOK_(routine::GetFieldHooks().mainHudAlive, kField),
  HOOK_(routine::GetFieldHooks().changeStateToField, kField),
  HOOK_(routine::GetFieldHooks().openForceMovedTown, kField),
  HOOK_(routine::GetFieldHooks().openContinentMap, kField),
  HOOK_(routine::GetFieldHooks().setMarchUI, kField),
  HOOK_(routine::GetFieldHooks().clearMarchUI, kField),
  HOOK_(field::FieldUI::marchActionBtnShown, "src/field/FieldUI.h"),
  HOOK_(field::FieldUI::closeMarchActionBtn, "src/field/FieldUI.h"),
  HOOK_(field::MarchUI::setInfoForSingleMarch, "src/field/MarchUI.h"),
  HOOK_(field::MarchUI::setInfoForMultiMarch, "src/field/MarchUI.h"),
  HOOK_(field::MarchActionBtn::speedUpParticipantMarch, "src/field/MarchActionBtn.h"),
  HOOK_(field::MarchActionBtn::returnSingleMarch, "src/field/MarchActionBtn.h"),
  HOOK_(field::MarchActionBtn::returnMultiMarch, "src/field/MarchActionBtn.h"),
  HOOK_(field::GetInfoActionHooks().openLordPopup, "src/field/TileActionInfoHandlers.h"),
  HOOK_(field::WorldTreasureInfoUI::shareToChat, "src/field/WorldTreasurePopups.h"),
  HOOK_(field::MarchCountLackPopup::showVipActivationItems, "src/field/MarchCountLackPopup.h"),
  HOOK_(alliance::AllianceInfoPopup::fillMemberPanel, "src/alliance/AllianceInfoPopup.h"),
  HOOK_(routine::GetFieldHooks().createFarmBattleIcon, kField),
  HOOK_(routine::GetFieldHooks().createMarchBattleIcon, kField),
  HOOK_(routine::GetFieldHooks().moveViewport, kField),
  HOOK_(routine::GetFieldHooks().stopTileActionButtonMoved, kField),
  HOOK_(routine::GetFieldHooks().clearActionBtn, kField),
  HOOK_(routine::GetFieldHooks().setDragStop, kField),
  HOOK_(routine::GetFieldHooks().setAllTileObject, kField),
  HOOK_(routine::GetFieldHooks().clearBeforeCenterCoordinate, kField),
  HOOK_(routine::GetFieldHooks().setBeforeCenterCoordinate, kField),
  HOOK_(routine::GetFieldHooks().moveField, kField),
  HOOK_(routine::GetFieldHooks().moveFieldWithMoveObj, kField),
  HOOK_(routine::GetMarchPopupHooks().selectUnit, kField),
  HOOK_(routine::GetMarchPopupHooks().selectMultiMarchTime, kField),
  HOOK_(routine::GetMarchPopupHooks().supportTroop, kField),
  HOOK_(alliance::AllianceLobbyUI::setMemberPanel, "src/alliance/AllianceLobbyUI.h"),
  HOOK_(alliance::AllianceBookmarkModifyPopup::moveContinentMap, "src/alliance/AllianceBookmarkPopups.h"),
  HOOK_(field::AllianceBookmarkModifyInContinentMap::fillMarkRow, "src/field/FieldBookmarkMarks.h"),
  HOOK_(routine::GetMarchPopupHooks().allianceStorage, kField),
  HOOK_(routine::GetMarchPopupHooks().tradingPost, kField),
  HOOK_(routine::GetMarchPopupHooks().fieldScoutInfo, kField),

  // What the continent map asks of the hub and of the screens beside it.
  HOOK_(field::ContinentMapHooks::hooks().ReqGetContinentMinimap, kContinentMap),
  HOOK_(field::ContinentMapHooks::hooks().StartContinentMapRaidTimer, kContinentMap),
  HOOK_(field::ContinentMapHooks::hooks().StopContinentMapRaidTimer, kContinentMap),
  HOOK_(field::ContinentMapHooks::hooks().StopWorldTickCoroutine, kContinentMap),
  HOOK_(field::ContinentMapHooks::hooks().OpenWorldMapList, kContinentMap),
  HOOK_(field::ContinentMapHooks::hooks().attachAllianceMarks, kContinentMap),

  // Buildings whose popup the hub opens after it asked for their data.
  OPENER_(MarketMain),
  OPENER_(GreatManFragmentSummon),
  OPENER_(UnitTraining),


  // What the field families, the replay and the map ask of views still to come.
  HOOK_(field::FieldObject::marchHoldsMonster, "src/field/FieldObject.h"),
  HOOK_(rules::GameUtils::GetCardBattleReplayHooks().reportSide, "src/rules/battle/CardBattleReplay.h"),
  HOOK_(rules::GameUtils::GetCardBattleReplayHooks().showOk, "src/rules/battle/CardBattleReplay.h"),
  HOOK_(routine::GetFieldHooks().moveInitField, kField),
  HOOK_(routine::HubFlowerGift::ShowFlowerBedHook(), "src/routine/event/HubFlowerGift.h"),
  HOOK_(alliance::AllianceMonsterPopup::moveToGate, "src/alliance/AllianceMonsterPopups.h"),
  HOOK_(alliance::AllianceTerritoryDetailInfoPopup::setUpWorkAmountBoost, "src/alliance/territory/TerritoryDetailInfoPopup.h"),

  // Stubs that log their seam's name in place of a step (routine::LogNotInHubYet).
  HOOK_(content::QuestBoardDetailPopup::moveToQuestTarget, "src/content/quest/QuestScreens.h"),

  // Follow-up requests of the push handlers whose route has no hub operation yet.

  // Service methods of the root's implementations whose body is still empty.

  // Popups the code opens whose screen lands later.
};
// clang-format on

#undef SERVICE_
#undef HOOK_
#undef OPENER_
#undef NAME_
#undef STUB_
#undef METHOD_
#undef POPUP_WAIT_
#undef SERVICE_WAIT_
#undef HOOK_WAIT_

}  // namespace

// Gives a view of the table, not a copy; the array is static, so the view stays valid after the
// call. The length comes from the array itself, so a new row is included without a count to
// update, and the rows keep their source order. No probe runs here: the caller runs them, and each
// answers for that moment, so ask after the composition root has installed its services and hooks.
// Before that, or after they are removed, the same rows answer false.
std::span<const Seam> DeclaredSeams() { return kSeams; }

}  // namespace app
