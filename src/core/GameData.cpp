#include "core/GameData.h"

#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"

namespace core {

std::shared_ptr<packet_client2continent::RspLogin_data> GameData::rspLogin_data =
    std::make_shared<packet_client2continent::RspLogin_data>();
cRoutineInfo GameData::RoutineInfo = [] {
  cRoutineInfo info;
  info.Reset();
  return info;
}();

void GameData::Reset() {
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
  SDKisInit = false;
  SDKUserInfo = {};
  SDKLogined = false;
  SDKLoginType = {};
  SDKPurchaseItem.clear();
  isGetPurchaseItemsComplete = false;
  RoutineInfo.Reset();
}

void GameData::OnLoginScreenStart() {
  isLoginStateComplete = false;
  bShowFirstPopupAfterLogin = false;
}

void GameData::OnRestart() {
  bLoginState = false;
  isLoginStateComplete = false;
}

}  // namespace core
