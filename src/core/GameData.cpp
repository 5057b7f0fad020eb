/*
 * Owns the process-wide game state as shared holders and moves it through its life stages. Most
 * holders are built during static initialization, while the field info and path data wait for
 * their first use. The login screen start renews one group of holders, a restart replaces the
 * alliance info, and Reset brings the state back to its starting values. Renewal swaps in a new
 * object instead of emptying the old one, so code that copied a shared_ptr earlier keeps the old
 * object and must fetch the holder again to see the new state.
 */
#include "core/GameData.h"

#include "core/AtlasInfo.h"
#include "core/CashPackageHolders.h"
#include "core/ChattingInfo.h"
#include "core/EventInfo.h"
#include "core/FieldInfo.h"
#include "core/MailInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "core/QuestEventHolders.h"
#include "core/Resmanager.h"
#include "core/SmallHolders.h"
#include "core/TutorialData.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/BattleRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/QuestEventRecords.h"

namespace core {

// Starts as a default record, not null, and Reset puts a fresh one back. The neighbouring login
// records reqLogin_data and worldLoginData are set to null there instead.
std::shared_ptr<packet_client2continent::RspLogin_data> GameData::rspLogin_data =
    std::make_shared<packet_client2continent::RspLogin_data>();

// These initializers run top to bottom within this source file, but the language fixes no order
// against those of other source files. A static object elsewhere must therefore not read the
// holders in its own constructor.
std::shared_ptr<cMyTownInfo> GameData::MyTownInfo = std::make_shared<cMyTownInfo>();
// Not part of the login screen renewal: its contents survive OnLoginScreenStart, and OnRestart and
// Reset replace it.
std::shared_ptr<cMyAllianceInfo> GameData::MyAllianceInfo = std::make_shared<cMyAllianceInfo>();
std::shared_ptr<cChattingInfo> GameData::ChattingInfo = std::make_shared<cChattingInfo>();
std::shared_ptr<cMailInfo> GameData::MailInfo = std::make_shared<cMailInfo>();
std::shared_ptr<cQuilltalkInfo> GameData::QuillTalkInfo = std::make_shared<cQuilltalkInfo>();
// Outlives the login screen start as well; Reset replaces it.
std::shared_ptr<cPalaceInfo> GameData::PalaceInfo = std::make_shared<cPalaceInfo>();
std::shared_ptr<cGreatmanInfo> GameData::GreatmanInfo = std::make_shared<cGreatmanInfo>();
std::shared_ptr<cMonsterInvadeInfo> GameData::MonsterInvadeInfo =
    std::make_shared<cMonsterInvadeInfo>();
std::shared_ptr<cIntegratedShopInfo> GameData::integratedShopInfo =
    std::make_shared<cIntegratedShopInfo>();
std::shared_ptr<cSlotEquipmentData> GameData::SlotEquipmentData =
    std::make_shared<cSlotEquipmentData>();
std::shared_ptr<cFlowerGiftInfo> GameData::FlowerGift = std::make_shared<cFlowerGiftInfo>();
std::shared_ptr<cTranslateInfo> GameData::translateInfo = std::make_shared<cTranslateInfo>();
std::shared_ptr<cEventInfo> GameData::EventInfo = std::make_shared<cEventInfo>();
std::shared_ptr<packet_client2continent::RspGetLordPushConfigGroup_data> GameData::pushConfigInfo =
    std::make_shared<packet_client2continent::RspGetLordPushConfigGroup_data>();
// Left null on purpose of the accessor: read it through FieldInfo(), which builds the object on
// demand. Direct use needs a null check, as in OnLoginScreenStart.
std::shared_ptr<cFieldInfo> GameData::_FieldInfo;
std::shared_ptr<cAtlasInfoList> GameData::AtlasInfo = std::make_shared<cAtlasInfoList>();
// This holder and the ones below it down to ArtifactCollectionList start null and are filled by
// NewFeatureState, which runs later in static initialization. The null state is
// constant-initialized, before any dynamic initializer, so it cannot overwrite what that function
// assigns. An object made here would just be replaced.
std::shared_ptr<cQusetInfo> GameData::QuestInfo;
std::shared_ptr<cLordSkillInfo> GameData::LordSkillInfo;
std::shared_ptr<cStoryDungeonData> GameData::StoryDungeonData;
std::shared_ptr<cWorldTreasureData> GameData::WorldTreasureData;
std::shared_ptr<cWorldInfo> GameData::WorldInfo;
std::shared_ptr<cWorldConquestData> GameData::WorldConquestData;
std::shared_ptr<packet_client2continent::RspGetLimitCashPackageList_data>
    GameData::LimitCashPackageList;
std::shared_ptr<packet_client2continent::RspGetNormalCashPackageInfo_data>
    GameData::NormalCashPackageInfoList;
std::shared_ptr<packet_client2continent::RspGetNormalRecommendCashPackageInfo_data>
    GameData::RecommendCashPackageInfoList;
std::shared_ptr<packet_client2continent::RspGetGoldCashPackageStateList_data>
    GameData::GoldCashPackageStateList;
std::shared_ptr<std::vector<packet_client2continent::LordActionCashPackageState>>
    GameData::lordActionCashPackageStateList;
// Points to const data, so an update swaps in another group instead of editing this one. It
// belongs to CashPackageHolders but is reset together with the feature state here.
std::shared_ptr<const RepresentativePackageDataGroup> CashPackageHolders::RepresentativePackage;
std::shared_ptr<std::vector<packet_client2continent::DurationActive>>
    GameData::durationActiveSkillList;
std::shared_ptr<packet_client2continent::RspGetArtifactCollectionList_data>
    GameData::ArtifactCollectionList;

namespace {

// The feature state a process starts with (and tests reset to).
void NewFeatureState() {
  namespace pc = packet_client2continent;
  // A new feature holder belongs in this function: static initialization and Reset both run it, so
  // the two starting states stay the same.
  GameData::QuestInfo = std::make_shared<cQusetInfo>();
  GameData::LordSkillInfo = std::make_shared<cLordSkillInfo>();
  GameData::StoryDungeonData = std::make_shared<cStoryDungeonData>();
  GameData::WorldTreasureData = std::make_shared<cWorldTreasureData>();
  GameData::WorldInfo = std::make_shared<cWorldInfo>();
  GameData::WorldConquestData = std::make_shared<cWorldConquestData>();
  GameData::LimitCashPackageList = std::make_shared<pc::RspGetLimitCashPackageList_data>();
  GameData::NormalCashPackageInfoList = std::make_shared<pc::RspGetNormalCashPackageInfo_data>();
  GameData::RecommendCashPackageInfoList =
      std::make_shared<pc::RspGetNormalRecommendCashPackageInfo_data>();
  GameData::GoldCashPackageStateList = std::make_shared<pc::RspGetGoldCashPackageStateList_data>();
  // A new vector replaces the old one, where clear() would also empty it for code that still
  // shares it.
  GameData::lordActionCashPackageStateList =
      std::make_shared<std::vector<pc::LordActionCashPackageState>>();
  // Null here, unlike the empty objects around it, so readers have to test it before use.
  CashPackageHolders::RepresentativePackage = nullptr;
  GameData::durationActiveSkillList = std::make_shared<std::vector<pc::DurationActive>>();
  GameData::ArtifactCollectionList = std::make_shared<pc::RspGetArtifactCollectionList_data>();
  GameData::ContinentMapInfo = nullptr;
}

// The comma expression runs NewFeatureState once during static initialization and then yields
// true; the constant itself exists just to trigger the call. Without it, QuestInfo and the other
// holders defined null above would stay null until the first Reset.
const bool kFeatureStateMade = (NewFeatureState(), true);

}  // namespace

// Loaded on the first PathData() call, so static initialization does not depend on the built-in
// resources being ready.
std::shared_ptr<ObjectPathData> GameData::_PathData;

// Returns a reference to the shared slot, not a copy of the pointer. A later reload or Reset
// changes what that reference shows, so a caller that must keep one version has to copy the
// shared_ptr.
const std::shared_ptr<ObjectPathData>& GameData::PathData() {
  // Read again when the built-in resources were swapped since the last read.
  static const engine::Resources* readFrom = nullptr;
  // Two cases lead to a load: no data yet, or resources at another address. With resources A the
  // first call loads and the second returns the same object; after a swap to B the next call loads
  // again. After Reset a load follows even if A is still in place. Only the address is compared,
  // so changing the contents of the same Resources object does not trigger a reload.
  if (!_PathData || readFrom != Resmanager::BuiltInResources()) {
    readFrom = Resmanager::BuiltInResources();
    // If this yields null, the next call tries again, because the null test above does not depend
    // on readFrom.
    _PathData = LoadObjectPathData();
  }
  return _PathData;
}

// The returned pointer is not null, even right after Reset. The reference follows the slot, so it
// shows the new object once the holder is renewed; copy the shared_ptr to hold on to the current
// one.
const std::shared_ptr<cFieldInfo>& GameData::FieldInfo() {
  if (!_FieldInfo) _FieldInfo = std::make_shared<cFieldInfo>();
  return _FieldInfo;
}

namespace {

// The holders the login screen renews whenever it starts.
void RenewLoginScreenHolders() {
  // Old objects live on as long as someone else shares them, so a late reply that captured one
  // writes to the old object and not into the new session's state.
  GameData::MailInfo = std::make_shared<cMailInfo>();
  GameData::QuillTalkInfo = std::make_shared<cQuilltalkInfo>();
  GameData::MyTownInfo = std::make_shared<cMyTownInfo>();
  // The new object starts with moveContinent at its declared default of false, along with empty
  // march lists and no observed continent. Anything that has to outlast the renewal must be read
  // before this function runs.
  GameData::SetFieldInfo(std::make_shared<cFieldInfo>());
  GameData::ChattingInfo = std::make_shared<cChattingInfo>();
  GameData::GreatmanInfo = std::make_shared<cGreatmanInfo>();
  GameData::MonsterInvadeInfo = std::make_shared<cMonsterInvadeInfo>();
  GameData::integratedShopInfo = std::make_shared<cIntegratedShopInfo>();
  GameData::SlotEquipmentData = std::make_shared<cSlotEquipmentData>();
  GameData::FlowerGift = std::make_shared<cFlowerGiftInfo>();
}

}  // namespace

// The order matters at the start: the shared renewal runs first, and the lines after it override
// its result where a process start differs. A field added to the start state needs its own line
// here unless one of the two helper functions covers it.
void GameData::Reset() {
  RenewLoginScreenHolders();
  // The renewal above has just made a field info. Dropping it restores the null of a process
  // start, and the next FieldInfo() call builds another.
  _FieldInfo = nullptr;
  // Forces a reload on the next PathData() call, even when the built-in resources have not been
  // swapped.
  _PathData = nullptr;
  tutorialData = nullptr;
  // This holder and the next three are outside the login screen group, so they are renewed here
  // one by one.
  MyAllianceInfo = std::make_shared<cMyAllianceInfo>();
  PalaceInfo = std::make_shared<cPalaceInfo>();
  AtlasInfo = std::make_shared<cAtlasInfoList>();
  translateInfo = std::make_shared<cTranslateInfo>();
  // Also sets RepresentativePackage and ContinentMapInfo back to null.
  NewFeatureState();
  isLoginStateComplete = false;
  bLoginGame = false;
  bLoginState = false;
  bFirstLoadingEnd = false;
  bShowFirstPopupAfterLogin = false;
  bShowAccumAttendanceEventAfterLogin = false;
  rspGetServerVersions = nullptr;
  reqLogin_data = nullptr;
  // An empty record again, matching the static definition, so code that reads it before a login
  // finds defaults instead of a null pointer.
  rspLogin_data = std::make_shared<packet_client2continent::RspLogin_data>();
  worldLoginData = nullptr;
  rspLoginByExtAuthkey = nullptr;
  DemandContinentNum = 0;
  isPreLoadDataComplete = false;
  curFocusChattingType = nDataTables::ChattingType::CTT_Continent;
  // Cleared in place instead of replaced: references to the container stay valid, but iterators
  // and references into its elements do not.
  repeatWorkTypeResetTimeDic.clear();
  QuestNaviEffect.clear();
  bCompleteAchievement = false;
  bNewLordSkillPoint = false;
  bArtifactCollectionRewardRecieveAble = false;
  WorkingListCountList.clear();
  SaveDebug = false;
  bShutdownTutorial = false;
  bForcedTutoStartIdx = false;
  StartTutoIdx = nDataTables::ForcedTutorialGroupType::FTGT_ViewTown;
  FieldObject = nullptr;
  SDKisInit = false;
  SDKUserInfo = {};
  SDKLogined = false;
  SDKLoginType = {};
  SDKPurchaseItem.clear();
  isGetPurchaseItemsComplete = false;
  // Event info and push settings survive a login screen start, so this is where they go back to
  // empty.
  EventInfo = std::make_shared<cEventInfo>();
  pushConfigInfo = std::make_shared<packet_client2continent::RspGetLordPushConfigGroup_data>();
}

// Renews the per-login holders while carrying one flag across. bLoginState and bLoginGame are left
// as they are; OnRestart clears the former.
void GameData::OnLoginScreenStart() {
  isLoginStateComplete = false;
  bShowFirstPopupAfterLogin = false;
  // A continent move restarts the game through this screen; the new town view still has to
  // know it, to open the map there.
  const bool moving = _FieldInfo && _FieldInfo->moveContinent;
  // The flag has to be saved before this call, since _FieldInfo refers to a different object
  // afterwards. With no field info yet, the test above stops at the null pointer and the saved
  // value is false.
  RenewLoginScreenHolders();
  // Needs no null check, because the renewal has just set the holder. If moveContinent was true,
  // the new object starts with it true, while its other fields keep their fresh defaults.
  _FieldInfo->moveContinent = moving;
}

// Clears the login flags and the alliance info but leaves the login screen group alone;
// OnLoginScreenStart renews that group. Keeping the alliance info here means that a login screen
// start without a restart does not discard it.
void GameData::OnRestart() {
  bLoginState = false;
  isLoginStateComplete = false;
  MyAllianceInfo = std::make_shared<cMyAllianceInfo>();
}

// Wraps the login screen renewal with service cleanup. Each service may be absent, in which case
// its step is skipped and the holders are still renewed.
void GameData::NewAccount_DataReset() {
  // Comes before the renewal, so the hub's routines are told to stop while the holders they were
  // started with are still in place.
  if (auto* hub = services::Get<services::Hub>()) hub->StopRoutines();
  OnLoginScreenStart();
  // Last, after the old account's holders are gone, so the reconnect state is dropped as well. A
  // pending continent move is still carried over by the call above.
  if (auto* transport = services::Get<services::Transport>()) transport->ClearReconnect();
}

}  // namespace core
