#include "core/GameData.h"

#include "core/AtlasInfo.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/MailInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"

namespace core {

std::shared_ptr<packet_client2continent::RspLogin_data> GameData::rspLogin_data =
    std::make_shared<packet_client2continent::RspLogin_data>();

std::shared_ptr<cMyTownInfo> GameData::MyTownInfo = std::make_shared<cMyTownInfo>();
std::shared_ptr<cMyAllianceInfo> GameData::MyAllianceInfo = std::make_shared<cMyAllianceInfo>();
std::shared_ptr<cChattingInfo> GameData::ChattingInfo = std::make_shared<cChattingInfo>();
std::shared_ptr<cMailInfo> GameData::MailInfo = std::make_shared<cMailInfo>();
std::shared_ptr<cQuilltalkInfo> GameData::QuillTalkInfo = std::make_shared<cQuilltalkInfo>();
std::shared_ptr<cPalaceInfo> GameData::PalaceInfo = std::make_shared<cPalaceInfo>();
std::shared_ptr<cGreatmanInfo> GameData::GreatmanInfo = std::make_shared<cGreatmanInfo>();
std::shared_ptr<cMonsterInvadeInfo> GameData::MonsterInvadeInfo =
    std::make_shared<cMonsterInvadeInfo>();
std::shared_ptr<cIntegratedShopInfo> GameData::integratedShopInfo =
    std::make_shared<cIntegratedShopInfo>();
std::shared_ptr<cSlotEquipmentData> GameData::SlotEquipmentData =
    std::make_shared<cSlotEquipmentData>();
std::shared_ptr<cFlowerGiftInfo> GameData::FlowerGift = std::make_shared<cFlowerGiftInfo>();
std::shared_ptr<cFieldInfo> GameData::_FieldInfo;
std::shared_ptr<cAtlasInfoList> GameData::AtlasInfo = std::make_shared<cAtlasInfoList>();

const std::shared_ptr<cFieldInfo>& GameData::FieldInfo() {
  if (!_FieldInfo) _FieldInfo = std::make_shared<cFieldInfo>();
  return _FieldInfo;
}

namespace {

// The holders the login screen renews whenever it starts.
void RenewLoginScreenHolders() {
  GameData::MailInfo = std::make_shared<cMailInfo>();
  GameData::QuillTalkInfo = std::make_shared<cQuilltalkInfo>();
  GameData::MyTownInfo = std::make_shared<cMyTownInfo>();
  GameData::SetFieldInfo(std::make_shared<cFieldInfo>());
  GameData::ChattingInfo = std::make_shared<cChattingInfo>();
  GameData::GreatmanInfo = std::make_shared<cGreatmanInfo>();
  GameData::MonsterInvadeInfo = std::make_shared<cMonsterInvadeInfo>();
  GameData::integratedShopInfo = std::make_shared<cIntegratedShopInfo>();
  GameData::SlotEquipmentData = std::make_shared<cSlotEquipmentData>();
  GameData::FlowerGift = std::make_shared<cFlowerGiftInfo>();
}

}  // namespace

void GameData::Reset() {
  RenewLoginScreenHolders();
  _FieldInfo = nullptr;
  MyAllianceInfo = std::make_shared<cMyAllianceInfo>();
  PalaceInfo = std::make_shared<cPalaceInfo>();
  AtlasInfo = std::make_shared<cAtlasInfoList>();
  isLoginStateComplete = false;
  bLoginGame = false;
  bLoginState = false;
  bFirstLoadingEnd = false;
  bShowFirstPopupAfterLogin = false;
  bShowAccumAttendanceEventAfterLogin = false;
  rspGetServerVersions = nullptr;
  reqLogin_data = nullptr;
  rspLogin_data = std::make_shared<packet_client2continent::RspLogin_data>();
  worldLoginData = nullptr;
  rspLoginByExtAuthkey = nullptr;
  DemandContinentNum = 0;
  isPreLoadDataComplete = false;
  curFocusChattingType = nDataTables::ChattingType::CTT_Continent;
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
}

void GameData::OnLoginScreenStart() {
  isLoginStateComplete = false;
  bShowFirstPopupAfterLogin = false;
  RenewLoginScreenHolders();
}

void GameData::OnRestart() {
  bLoginState = false;
  isLoginStateComplete = false;
  MyAllianceInfo = std::make_shared<cMyAllianceInfo>();
}

void GameData::NewAccount_DataReset() {
  if (auto* hub = services::Get<services::Hub>()) hub->StopRoutines();
  OnLoginScreenStart();
  if (auto* transport = services::Get<services::Transport>()) transport->ClearReconnect();
}

}  // namespace core
