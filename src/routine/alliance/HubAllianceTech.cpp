// Alliance technology requests and the research-complete fan-out.
#include "routine/alliance/HubAllianceTech.h"

#include <any>
#include <memory>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/NotificationRecords.h"
#include "routine/HubNet.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "routine/alliance/AllianceActivityData.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/alliance/HubAllianceSteps.h"
#include "routine/item/HubWallet.h"
#include "rules/text/LocalText.h"
#include "tables/groups/AllianceTable.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;

using core::services::HubPopup;

// Fetches, keeps and shows alliance technology, and passes the outcome of research and donations
// to the views. A fetched category is held together with its recommended technologies before a
// popup opens or a view is told. The detail popup can take two steps: the chosen attribute and
// state wait in `attrData` and `popupState` until the detail reply comes, which is then joined
// with the held category. Starting research and donating receive their own error replies; the
// other requests leave errors to the common error action.
template <class Request>
Request AllianceTechRequest(nDataTables::AllianceTechnologyCategoryType category,
                            nDataTables::AllianceTechnologyType tech) {
  Request req;
  req.CategoryType = static_cast<uint16_t>(category);
  req.TechType = static_cast<uint16_t>(tech);
  return req;
}

}  // namespace

// Only one category is held at a time: each reply replaces the last, whatever its category.
// RspOpenUI_AllianceTechDetailPopup later takes its category from here.
void HubAllianceTech::KeepCategoryList(
    const std::shared_ptr<pc::RspGetAllianceTechnologyListByCategory_data>& rsp) {
  auto& holder = alliance_steps::Holder();
  holder.rspGetAllianceTechnologyListByCategory_data = rsp;
  KeepRecommendTechList(*rsp);
}

void HubAllianceTech::KeepRecommendTechList(
    const pc::RspGetAllianceTechnologyListByCategory_data& rsp) {
  const auto& category = rsp.CategoryInfo;
  // A reply without a category, or a category without recommendations, empties the held list, so a
  // withdrawn recommendation does not stay behind.
  alliance_steps::Holder().recommendTechList =
      category && category->RecommendTechType ? *category->RecommendTechType
                                              : std::vector<uint16_t>{};
  As<HubAllianceNoti>().RemoveAllianceTechNotiInfo();
}

void HubAllianceTech::RspGetAllianceRecommendTechInfo(
    const std::shared_ptr<pc::RspGetAllianceTechnologyListByCategory_data>& rsp) {
  // Takes only the recommendations from the reply. The held category stays as it was, so this
  // refresh does not swap the one the detail popup relies on.
  KeepRecommendTechList(*rsp);
  NotifyGetAllianceRecommendTechInfo();
}

void HubAllianceTech::NotifyGetAllianceRecommendTechInfo() {
  Notify([](core::GameNotification& v) { v.OnGetAllianceRecommendTechInfo(); });
}

void HubAllianceTech::OpenUI_AllianceTechMainPopup(Category type) {
  pc::ReqGetAllianceTechnologyListByCategory_data req;
  req.CategoryType = static_cast<uint16_t>(type);
  Send(req,
       [this, type](const std::shared_ptr<pc::RspGetAllianceTechnologyListByCategory_data>& rsp) {
         OpenUI_AllianceTechMainPopupCB(rsp, type);
       });
}

void HubAllianceTech::OpenUI_AllianceTechMainPopupCB(
    const std::shared_ptr<pc::RspGetAllianceTechnologyListByCategory_data>& rsp, Category type) {
  // Kept first, because the popup is handed only the category type and not the reply.
  KeepCategoryList(rsp);
  OpenHubPopup(HubPopup::AllianceTechMain, {std::any(type)});
}

void HubAllianceTech::ReqAllianceTechCategoryData(Category categoryType) {
  pc::ReqGetAllianceTechnologyListByCategory_data req;
  req.CategoryType = static_cast<uint16_t>(categoryType);
  Send(req, [this, categoryType](
                const std::shared_ptr<pc::RspGetAllianceTechnologyListByCategory_data>& rsp) {
    KeepCategoryList(rsp);
    Notify([categoryType](core::GameNotification& v) {
      v.OnNotifyRspAllianceTechCategoryData(categoryType);
    });
  });
}

void HubAllianceTech::OpenUI_AllianceTechDetailPopup(
    const nDataTables::cAllianceTechnologyAttribute& attr, const AllianceTechPopupState& state) {
  // The attribute is copied because the caller's reference may be gone by the time the detail
  // reply arrives.
  attrData = std::make_shared<const nDataTables::cAllianceTechnologyAttribute>(attr);
  popupState = state;
  // The first three states need the server's current detail, so the popup opens only with the
  // reply. Master and Locked open at once from the attribute and state alone, and any other state
  // opens nothing.
  switch (state.allianceTechState) {
    case AllianceTechState::ContributeAble:
    case AllianceTechState::ResearchReady:
    case AllianceTechState::Researching: {
      const auto req = AllianceTechRequest<pc::ReqGetAllianceTechnologyDetailInfo_data>(
          attr.AllianceTechnologyCategoryType, attr.AllianceTechnologyType);
      Send(req, [this](const std::shared_ptr<pc::RspGetAllianceTechnologyDetailInfo_data>& rsp) {
        RspOpenUI_AllianceTechDetailPopup(rsp);
      });
      return;
    }
    case AllianceTechState::Master:
    case AllianceTechState::Locked:
      // Two arguments here, four after a detail reply: the popup has to tell the two forms apart.
      OpenHubPopup(HubPopup::AllianceTechDetail, {std::any(attrData), std::any(state)});
      return;
    default:
      return;
  }
}

void HubAllianceTech::RspOpenUI_AllianceTechDetailPopup(
    const std::shared_ptr<pc::RspGetAllianceTechnologyDetailInfo_data>& rsp) {
  // The category comes from the last kept reply, not from the detail reply, and is null when none
  // has been kept.
  const auto& list = alliance_steps::Holder().rspGetAllianceTechnologyListByCategory_data;
  std::shared_ptr<pc::AllianceTechnologyCategoryInfo> category =
      list ? list->CategoryInfo : nullptr;
  OpenHubPopup(HubPopup::AllianceTechDetail,
               {std::any(rsp), std::any(category), std::any(attrData),
                std::any(popupState.value_or(AllianceTechPopupState{}))});
  // The popup's arguments hold their own copies, the attribute through a shared pointer, so
  // clearing the members here takes nothing away from it.
  attrData.reset();
  popupState.reset();
}

void HubAllianceTech::ReqAllianceTechDetailnfo(Category categoryType, Tech techType) {
  Send(AllianceTechRequest<pc::ReqGetAllianceTechnologyDetailInfo_data>(categoryType, techType),
       [this](const std::shared_ptr<pc::RspGetAllianceTechnologyDetailInfo_data>& rsp) {
         // Goes to the views only: no popup is opened and `attrData` and `popupState` are not
         // touched, so an open detail popup can use this to refresh.
         Notify([&rsp](core::GameNotification& v) { v.OnNotifyRspAllianceTechDetailInfo(*rsp); });
       });
}

void HubAllianceTech::ReqAllianceTechResearchStart(Category categoryType, Tech techType) {
  Send(
      AllianceTechRequest<pc::ReqResearchAllianceTechnology_data>(categoryType, techType),
      [this](const std::shared_ptr<pc::RspResearchAllianceTechnology_data>& rsp) {
        RspAllianceTechRearchStart(rsp);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubAllianceTech::RspAllianceTechRearchStart(
    const std::shared_ptr<pc::RspResearchAllianceTechnology_data>& rsp) {
  using nDataTables::ErrorCode;
  // This error gets its own popup and a failure fan-out, which is why the request is sent without
  // the common error action.
  if (rsp->Error == ErrorCode::EC_ActionProhibited) {
    if (auto* ui = Popups())
      ui->OpenOkPopup("", rules::LocalText("String_UI_Alliance", 10169), alliance_steps::OkText(),
                      nullptr);
    Notify([](core::GameNotification& v) { v.OnNotifyAllianceTechResearchStartFail(); });
    return;
  }
  if (rsp->Error == ErrorCode::EC_None) {
    Notify([](core::GameNotification& v) { v.OnNotifyAllianceTechResearchStartSuccess(); });
    return;
  }
  // Any remaining error is handed to the common action by hand, with the command's id. Neither the
  // success nor the failure hook runs for it.
  if (HubNet* net = HubNet::Current())
    net->IsError(pc::CommandID::ResearchAllianceTechnology, rsp->Error);
}

void HubAllianceTech::ReqAllianceTechContribute(Category categoryType, Tech techType,
                                                nDataTables::AllianceContributeSlotType slotType) {
  auto req = AllianceTechRequest<pc::ReqContributeAllianceTechnology_data>(categoryType, techType);
  // The shared builder fills only the category and the technology, so the slot is added here.
  req.SlotType = static_cast<uint16_t>(slotType);
  Send(
      req,
      [this](const std::shared_ptr<pc::RspContributeAllianceTechnology_data>& rsp) {
        // Runs for error replies as well, since the common error action is off. Each view has to
        // check Error before it treats the donation as done.
        Notify([&rsp](core::GameNotification& v) { v.OnNotifyRspAllianceTechContribute(*rsp); });
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubAllianceTech::ReqAllianceTechRecommendOn(Category categoryType, Tech techType) {
  // No reply handler: the held recommendTechList does not change on success, only when a later
  // category or recommendation reply is kept.
  Send(AllianceTechRequest<pc::ReqRecommendAllianceTechnology_data>(categoryType, techType),
       nullptr);
}

void HubAllianceTech::ReqAllianceTechRecommendOff(Tech techType) {
  // This request carries the technology without a category, so AllianceTechRequest does not fit
  // it.
  pc::ReqRemoveRecommendAllianceTechnology_data req;
  req.TechType = static_cast<uint16_t>(techType);
  Send(req, nullptr);
}

void HubAllianceTech::ReqAllianceTechContributeCollDownReset() {
  Send(pc::ReqResetContributeCooldownWithGoldCoin_data{},
       [this](const std::shared_ptr<pc::RspResetContributeCooldownWithGoldCoin_data>&) {
         NotifyAllianceTechContributeCollDownReset();
       });
}

// Calls no view hook, despite its name: it updates the held record and refreshes the wallet, since
// the reset costs gold coins.
void HubAllianceTech::NotifyAllianceTechContributeCollDownReset() {
  const auto& mine = alliance_steps::Holder().MyAllianceInfo_data;
  // The cooldown is set to the current server tick, not to zero as the summon points' cooldown is
  // in HubAllianceSummon.
  if (mine && mine->Info) mine->Info->MyAlContributeCooldown = HubNet::CurrentServerTick();
  As<HubWallet>().UpdateWalletInfo();
}

void HubAllianceTech::NotifyCompleteAllianceResearch(
    const pc::NotiCompleteAllianceResearch_data& data) {
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::AllianceTechnologyFinish;
  notice.value = data.TechType;
  OpenNotifyPopup(notice);
  // The held category is not changed here, so a view that shows levels or progress has to request
  // them again.
  Notify([&data](core::GameNotification& v) { v.OnCompleteAllianceResearch(data); });
}

}  // namespace routine
