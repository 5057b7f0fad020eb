#include "login/LordRelations.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "login/OtherLordInfo.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "ui/UIManager.h"

namespace login {

namespace pc = packet_client2continent;
using nDataTables::LordRelationType;

namespace {

routine::GameRoutine* Hub() { return routine::GameRoutine::instance(); }

void NotifyListHook(LordRelationType type) {
  if (type == LordRelationType::LRT_Friend)
    Hub()->Notify([](core::GameNotification& v) { v.OnUpdateFriendList(); });
  else
    Hub()->Notify([](core::GameNotification& v) { v.OnUpdateBlockList(); });
}

}  // namespace

std::vector<pc::LordRelation>* RelationList(LordRelationType type) {
  auto* town = core::GameData::MyTownInfo.get();
  if (!town) return nullptr;
  return type == LordRelationType::LRT_Friend ? &town->FriendLordList : &town->BlockLordList;
}

bool IsInRelationList(LordRelationType type, const std::string& lordId) {
  const auto* list = RelationList(type);
  return list && std::any_of(list->begin(), list->end(), [&](const pc::LordRelation& r) {
           return r.DstLordID.value_or("") == lordId;
         });
}

std::string MyLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login && login->LordID ? *login->LordID : std::string();
}

void ReqAddLordRelation(const std::string& lordId, LordRelationType type, core::voidDelegate done) {
  pc::ReqAddLordRelation_data req;
  req.TargetLordID = lordId;
  req.RelType = static_cast<uint16_t>(type);
  Hub()->Send(req, [type, done](const std::shared_ptr<pc::RspAddLordRelation_data>&) {
    ReqGetLordRelationList(type, 0, done);
  });
}

void ReqDelLordRelation(const std::string& lordId, LordRelationType type, core::voidDelegate done) {
  pc::ReqDelLordRelation_data req;
  req.TargetLordID = lordId;
  req.RelType = static_cast<uint16_t>(type);
  Hub()->Send(req, [lordId, type, done](const std::shared_ptr<pc::RspDelLordRelation_data>&) {
    RemoveRelationList(type, lordId);
    if (done) done();
  });
}

bool AddRelationPage(LordRelationType type, int64_t baseIndex,
                     const std::vector<pc::LordRelation>& page) {
  std::size_t held = 0;
  if (auto* list = RelationList(type)) {
    if (baseIndex == 0) list->clear();
    list->insert(list->end(), page.begin(), page.end());
    held = list->size();
  }
  const int cap = type == LordRelationType::LRT_Friend ? core::GameConst::MaxFriendLordCount
                                                       : core::GameConst::MaxChatBlockLordCount;
  return static_cast<int>(page.size()) >= core::GameConst::OnceLordRelationCount &&
         static_cast<int>(held) < cap;
}

void ReqGetLordRelationList(LordRelationType type, int64_t baseIndex, core::voidDelegate done) {
  pc::ReqGetLordRelationList_data req;
  req.RelType = static_cast<uint16_t>(type);
  req.BaseIndex = baseIndex;
  Hub()->Send(req,
              [type, baseIndex, done](const std::shared_ptr<pc::RspGetLordRelationList_data>& rsp) {
                const auto page = rsp->Lords.value_or(std::vector<pc::LordRelation>{});
                const bool more = AddRelationPage(type, baseIndex, page);
                if (more)
                  ReqGetLordRelationList(type, baseIndex + static_cast<int64_t>(page.size()));
                else
                  NotifyListHook(type);
                Hub()->Notify([type](core::GameNotification& v) { v.OnGetLordRelationList(type); });
                if (done) done();
              });
}

void RemoveRelationList(LordRelationType type, const std::string& lordId) {
  if (auto* list = RelationList(type))
    std::erase_if(*list,
                  [&](const pc::LordRelation& r) { return r.DstLordID.value_or("") == lordId; });
  NotifyListHook(type);
}

void OpenLordPopup(const std::string& lordId) {
  auto* ui = ui::UIManager::instance();
  if (lordId == MyLordID()) {
    ui->MakePopup(ui::PopupType::LordInfo);
    return;
  }
  pc::ReqGetNeighborLordInfo_data req;
  req.LordID = lordId;
  Hub()->Send(req, [lordId](const std::shared_ptr<pc::RspGetNeighborLordInfo_data>& rsp) {
    auto* ui = ui::UIManager::instance();
    ui->ClosePopup(ui::PopupType::OtherLordInfo);
    if (auto* popup = ui->MakePopup<OtherLordInfoPopup>(ui::PopupType::OtherLordInfo))
      popup->SetInfo(rsp->LordInfo, lordId);
  });
}

}  // namespace login
