// What the request hub needs of the UI manager beyond the network's share (NetworkPopups): the
// notify toast, the one-button popup, the shop and greeting popups, the popup wait queue, the
// screen's layout and orientation, and the device's browser.
//
//   auto* ui = core::services::Get<core::services::HubPopups>();
//   if (ui) ui->OpenNotify(notice);
//   ui->OpenOkPopup("", text, button, [] { ... });
//
// Every call opens at once (or queues, for the wait-queue forms); none blocks.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace core::services {

// The kinds of notice the notify toast shows.
enum class NotifyKind {
  Text,
  IconText,
  ContentsOpen,
  GMNotice,
  Power,
  Experience,
  BuildingAndUpgrade,
  BuildingDemolish,
  Technology,
  UnitTrainning,
  UnitDismissal,
  DefenseWeaponDiscard,
  UseStatueSkill,
  UseItem,                   // value: the item type; before: unused; count in `count`
  ChattingNotice,            // a horn notice: text, nickname, allianceInitial
  BuyItem,                   // as UseItem, for items bought into the inventory
  AddAllianceBookmark,       // a new alliance mark at `coordinate`
  AllianceFameExp,           // value: the fame experience gained
  AllianceTechnologyFinish,  // value: the alliance technology type
  AllianceAdvertise,         // text: the advertising alliance's name
  ArtifactEquip,             // text: the equipped artifact's UUID
  ArtifactLift,              // text: the unequipped artifact's UUID
  DailyMissionClear,         // value: the mission's Quest_Normal index; count: completions
  QuestBoardCompleteAble,    // value: the board quest's index
  FlowerGift,                // value: the points; nickname and text: the sender's name and
                             // lord id; count: the great man the flowers went to
  AllianceSupportGet,        // value: the AllianceHelpType helped; nickname: the helper
  MonsterInvade,             // text: the invasion's notice
};

// The content of one notify toast.
struct NotifyObj {
  NotifyKind notifyType = NotifyKind::Text;
  int64_t value = 0;
  int64_t before = 0;                                // Power, Experience: the value before
  std::string text;                                  // Text, IconText; the GM notice's Msg
  std::string atlas;                                 // IconText
  std::string iconSpriteName;                        // IconText
  nDataTables::ContentTypeGroup contentTypeGroup{};  // ContentsOpen
  int64_t count = 0;                                 // UseItem: how many were used
  std::string nickname, allianceInitial;             // ChattingNotice: the sender
  std::vector<int32_t> coordinate;                   // AddAllianceBookmark
};

// The tabs of the resource shop.
enum class ResourcesShopTab { Food = 0, Wood = 1, Stone = 2, Iron = 3, Silver = 4 };

// A needed resource handed to the resource shop.
struct NeededResource {
  nDataTables::StackableType Type{};
  int64_t Amount = 0;
};

// Popups the hub opens by type; the values are the UI manager's popup type numbers.
enum class HubPopup : int32_t {
  OK = 2,
  UseGoldCoin = 5,
  LordNicknameChange = 18,
  NationalTreasureInfo = 58,
  WorldConquestReady = 420,
  WorldConquestProgress = 426,
  MarketMain = 70,
  GoodsShop = 141,
  ChooseNation = 72,
  QuestInfo = 93,
  QuestBoardDetail = 98,
  QuestBoardNPC = 99,
  AchievementInfo = 20,
  HeroQuest = 97,
  FieldRaidMonsterInfo = 133,
  FieldShopMarchAcc = 139,
  FieldShopMarchReturn = 140,
  ManyItemBuy = 185,
  ManyItemUse = 186,
  OneItemBuy = 187,
  OneItemUse = 189,
  GainItemAfterUseItem = 191,
  EmbassySupportTroop = 55,
  MailAllianceInvite = 177,
  AllianceList = 210,
  AllianceInfo = 211,
  AllianceLobby = 212,
  AllianceHelp = 216,
  AllianceShop = 217,
  AllianceShopHistory = 218,
  AllianceBenefit = 221,
  AllianceInvite = 246,
  AllianceVoteSelect = 310,
  AllianceMemberActionBtn = 238,
  AllianceWarInfo = 242,
  GreatManSkillQuickSlot = 271,
  GreatManFragmentSummon = 282,
  GreatManFragmentSummonResult = 283,
  GreatManAppear = 270,
  GreatManNotify = 390,
  EventHall = 295,
  MissionEvent = 296,
  EventHallRankInfo = 298,
  FlowerGiftRanking = 440,
  FlowerGiftSend = 441,
  FlowerGiftHistory = 443,
  FlowerGiftMyPassion = 444,
  LordRankingInfo = 17,
  RankingInfo = 22,
  RankerDecorationInfo = 23,
  SeasonalEvent = 299,
  SeasonalEventHistory = 300,
  EventList = 302,
  FirstChargeEvent = 303,
  AccrueChargeReward = 304,
  AccrueConsumeReward = 305,
  NewbieEvent = 301,
  RaidEventReward = 306,
  EventRewardMonsterInvade = 309,
  WonderDetailInfo = 332,
  WonderHistory = 333,
  WonderOverallInfo = 336,
  GoldPackageShop = 337,
  LimitPackageShop = 345,
  LimitedPackage = 347,
  MailWrite = 154,
  MailQuillTalk = 160,
  LuckyBox15 = 352,
  LuckyBoxRulet = 353,
  LuckyBoxSlotMachine = 354,
  LordLevelUp = 382,
  AllianceTechMain = 247,
  AllianceTechDetail = 248,
  AllianceTerritory = 251,
  AllianceTerritoryDetailInfo = 254,
  AllianceAchievement = 258,
  AllianceMissionReward = 260,
  AllianceWeeklyMission = 268,
  OptionAccountAdvice = 375,
  FountainOfGoddess = 50,
  FountainOfGoddessRewardList = 51,
  PlayTimeReward = 364,
  TipReward = 365,
};

// What the hub hands the item use popups (ManyItemUse, OneItemUse): the item, how many are held,
// the most that may be chosen, and the action of the chosen count.
struct ItemUseOffer {
  uint16_t itemType = 0;
  int64_t held = 0;
  int64_t maxCount = 0;
  std::function<void(int64_t count)> onUse;
};

// What the hub hands the item buy popups (ManyItemBuy, OneItemBuy): the item or the shop goods,
// the price of one, the most that may be bought, and the action of the chosen count.
struct ItemBuyOffer {
  uint16_t itemType = 0;
  int32_t goodsType = 0;  // 0: the item itself is sold
  int32_t ribbon = 0;
  int32_t discountRate = 0;
  int64_t price = 0;
  int64_t maxCount = 0;
  std::function<void(int64_t count)> onBuy;
};

// The gold-coin confirmation (UseGoldCoin) with a fixed price.
struct GoldCoinOffer {
  std::string title;
  std::string explanation;
  std::string button;
  int64_t price = 0;
  core::voidDelegate onOk;
};

// What the lucky box popups show: the box, its style, and the key an opening spends (none for a
// random fixed reward box).
struct LuckyBoxOffer {
  uint16_t boxItemType = 0;
  int32_t expressionType = 0;
  uint16_t keyItemType = 0;
  int32_t keyCount = 0;
  int32_t rewardIdx = 0;
  bool gacha = false;
};

class HubPopups {
 public:
  virtual ~HubPopups() = default;

  virtual void OpenNotify(const NotifyObj& notice) = 0;
  // The one-button popup; `title` may be empty.
  virtual void OpenOkPopup(const std::string& title, const std::string& explanation,
                           const std::string& buttonText, core::voidDelegate onButton) = 0;
  // The one-button popup that counts `remainTick` (nanoseconds) down and closes itself; its
  // text is asked again at every refresh.
  virtual void OpenTimerOkPopup(const std::string& title, std::function<std::string()> text,
                                const std::string& buttonText, int64_t remainTick) {
    (void)title;
    (void)text;
    (void)buttonText;
    (void)remainTick;
  }
  // The two-button popup; Cancel only closes it.
  virtual void OpenOkCancelPopup(const std::string& title, const std::string& explanation,
                                 const std::string& okText, const std::string& cancelText,
                                 core::voidDelegate onOk) {
    (void)title;
    (void)explanation;
    (void)okText;
    (void)cancelText;
    (void)onOk;
  }
  // The package offer of that group.
  virtual void OpenGoldBuy(nDataTables::NormalCashPackageGroupType group) = 0;
  // The gold-coin offer for a purchase reason (shop family).
  virtual void OpenBuyGoldCoin(nDataTables::BuyGoldActionType reason) = 0;
  // The resource shop in its need mode, hiding the popups under it.
  virtual void OpenResourcesShop(ResourcesShopTab tab,
                                 const std::vector<NeededResource>& needed) = 0;
  virtual void OpenEventHall() = 0;
  // The representative package popup, set with GameData's representative package.
  virtual void OpenRepresentativePackage() = 0;
  // Wait-queue forms: skipped when the same popup (with the same event) already waits.
  virtual void QueueAttendanceEvent(int32_t eventNum) = 0;
  virtual void QueueContinuousReward() = 0;

  // UIManager::lastScreenOrientation (3 landscape left, 4 landscape right).
  virtual int LastScreenOrientation() const = 0;
  virtual void SetLastScreenOrientation(int orientation) = 0;
  // UIManager::UseVerticalUI.
  virtual void SetUseVerticalUI(bool vertical) = 0;
  // Removes every march display from the field HUD; false when there is no field HUD.
  virtual bool ClearAllMarchUI() = 0;
  // Opens an http or https address in the device's browser.
  virtual void OpenUrl(const std::string& address) = 0;
  // A sound effect on the UI's effect source.
  virtual void PlaySE(const std::string& clip) { (void)clip; }
  // A sound effect that plays over the running one instead of replacing it.
  virtual void PlaySEOneShot(const std::string& clip) = 0;
  // The item-gain flight of received items: toward the open full-screen UI when there is one,
  // else toward the HUD's inventory button; nothing without a HUD.
  virtual void MakeGatheringItemEff(int32_t itemType, int64_t count) {
    (void)itemType;
    (void)count;
  }
  // The HUD's power label rewritten while an ordinary popup covers the town, where no power
  // flight would be seen; nothing without a popup or a HUD.
  virtual void SetLordPowerUnderPopup() {}
  // Opens the popup of that type, hiding the popups under it when asked.
  virtual void OpenPopupOfType(HubPopup popup, bool hideBelow) {
    (void)popup;
    (void)hideBelow;
  }
  // The same, then the popup takes what it shows (its SetInfo's arguments, in order).
  virtual void OpenPopupWithArgs(HubPopup popup, bool hideBelow,
                                 const std::vector<std::any>& args) {
    (void)args;
    OpenPopupOfType(popup, hideBelow);
  }
  // Some popup is open.
  virtual bool IsAnyPopupOpen() const { return false; }
  // The main HUD of the current state exists.
  virtual bool HasMainUI() const { return false; }
  virtual void ClosePopupOfType(HubPopup popup) { (void)popup; }
  // A popup of that type is open.
  virtual bool IsPopupOfTypeOpen(HubPopup popup) const {
    (void)popup;
    return false;
  }
  // The popup on top is of that type.
  virtual bool IsTopPopupOfType(HubPopup popup) const {
    (void)popup;
    return false;
  }
  // Hands an open popup of that type new arguments; false when none is open.
  virtual bool RefillOpenPopup(HubPopup popup, const std::vector<std::any>& args) {
    (void)popup;
    (void)args;
    return false;
  }
  virtual void CloseAllPopups() {}
  // Queues the popup with its arguments behind what must not be covered (the wait queue).
  virtual void QueuePopupWithArgs(HubPopup popup, const std::vector<std::any>& args) {
    OpenPopupWithArgs(popup, false, args);
  }
  // Shows what waits in the queue, when it may be shown now.
  virtual void PlayWaitPopups() {}
  // An appearance scene holds the queue while it plays.
  virtual void SetViewingAppearScene(bool viewing) { (void)viewing; }
  // The main HUD's chat line shows the continent chat again; nothing without a HUD.
  virtual void SetMainHudContinentChatting() {}
};

}  // namespace core::services
