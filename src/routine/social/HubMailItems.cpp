// The mailbox family's single-mail requests: receipts, shared mails, protection and letters.
#include <algorithm>
#include <any>

#include "core/GameData.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "net/NetworkErrorActionManager.h"
#include "protocol/AdminCommands.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/HubSend.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "routine/social/HubMail.h"
#include "rules/item/RewardUtils.h"
#include "rules/social/MailConversion.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ChattingMessageType;
using nDataTables::ErrorCode;
using nDataTables::MailType;
using rules::GameUtils::AttachMailItemType;

namespace {

// ReceiveMailItem casts this to a HubPopup value and hands the popup the received items as its
// only argument.
constexpr int32_t kMailTextItemReceivePopup = 170;

// The arguments travel as std::any, so the popup has to unpack them in this order and with the
// exact types put in: a std::string and then a bool for MailWrite, one vector of InvenItem for the
// receive popup. Without a HubPopups service nothing opens.
void OpenMailItemPopup(core::services::HubPopup type, std::vector<std::any> args) {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenPopupWithArgs(type, false, args);
}

// Chat links to mails read for the own lord.
bool SharedForOwnLord(ChattingMessageType t) {
  using C = ChattingMessageType;
  // CMT_BattleReportSystemLink is left out on purpose of the switch: that link goes through the
  // ReqGetSharedMail overload that takes a lordID.
  switch (t) {
    case C::CMT_ScoutReportSystemLink:
    case C::CMT_RaidMonsterKill:
    case C::CMT_RaidBattleReportSystemLink:
    case C::CMT_MonsterReportSystemLink:
    case C::CMT_ScoutProtectReportSystemLink:
    case C::CMT_ScoutProtectFailSystemLink:
    case C::CMT_ScoutFailSystemLink:
    case C::CMT_ScoutNotOccupyLordSystemLink:
    case C::CMT_Annihilation:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Sorts the mails by what is still pending, attached items or common rewards, because each kind
// has its own request in SendReceipt. One category is sent for the whole batch, that of the last
// pending mail, so callers need to pass mails of a single category.
void HubMail::ReqReceiveMailItem(const std::vector<core::ClaMailObj>& mails,
                                 core::voidDelegate callback) {
  namespace GU = rules::GameUtils;
  // One such update mail stops the whole batch: no mail is collected and the callback does not
  // run. Calling front() below relies on this check being true only when the list holds an update
  // mail with a mailObj.
  if (GU::ExistUnreceiveableUpdateMail(mails)) {
    std::vector<const core::ClaMailObj*> updates;
    for (const auto& m : mails)
      if (m.mailObj && m.mailObj->MailType == static_cast<uint16_t>(MailType::MT_UpdateMail))
        updates.push_back(&m);
    // Highest ID first, so of update mails 5, 9 and 7 the popup names the version of 9.
    std::stable_sort(updates.begin(), updates.end(),
                     [](const auto* a, const auto* b) { return a->mailObj->ID > b->mailObj->ID; });
    const auto body = updates.front()->data.As<pc::UpdateMailBody>();
    OpenNotifyPopup(
        rules::LocalText("String_UI_Mail", 32, body ? body->Version.value_or("") : std::string()));
    return;
  }
  // The total is gathered from the mails' own lists before anything is sent. The replies are not
  // read for items, so this is what the receive popup shows in the end.
  std::vector<pc::InvenItem> total;
  std::vector<std::string> attached, rewards;
  Category category = nDataTables::MailCategoryType::MCT_None;
  for (const auto& m : mails) {
    if (!m.mailObj) continue;
    const AttachMailItemType pending = GU::CheckExistNotReceiveMailItem(m);
    // A mail already received adds neither its UUID nor its items, so passing it again does not
    // inflate the total.
    if (pending == AttachMailItemType::Receive) continue;
    GU::AddInvenItem(total, &m.invenItemList);
    (pending == AttachMailItemType::AttachItem ? attached : rewards).push_back(m.UUID());
    category = GU::GetMailTypeToMailCategoryType(m.mailObj->MailType);
  }
  // Nothing pending counts as done: the callback runs at once, without a request or a popup.
  if (attached.empty() && rewards.empty()) {
    if (callback) callback();
    return;
  }
  SendReceipt(category, std::move(attached), std::move(rewards), std::move(total),
              std::move(callback));
}

// Chains up to two requests, attached items first and rewards second, and applies the receipt once
// after the last one needed. With attached {a, b} and rewards {c}, the first request carries a and
// b, the second c, and ReceiveMailItem then gets {c, a, b} together with the whole total, so a
// single popup covers both kinds.
void HubMail::SendReceipt(Category category, std::vector<std::string> attached,
                          std::vector<std::string> rewards, std::vector<pc::InvenItem> total,
                          core::voidDelegate callback) {
  // The lambdas copy the lists, the total and the callback, because the replies come when the
  // parameters of this call may be gone.
  auto receipt = [this, category, total, callback](const std::vector<std::string>& uuids) {
    ReceiveMailItem(category, uuids, total);
    if (callback) callback();
  };
  auto sendRewards = [this, category, rewards, receipt](std::vector<std::string> alsoAttached) {
    pc::ReqGetAttachedCommonRewardFromMail_data req;
    req.MailCategoryType = static_cast<uint16_t>(category);
    req.MailUUIDs = rewards;
    Send(req, [rewards, alsoAttached,
               receipt](const std::shared_ptr<pc::RspGetAttachedCommonRewardFromMail_data>& rsp) {
      if (rsp->Error != ErrorCode::EC_None) return;
      std::vector<std::string> all = rewards;
      all.insert(all.end(), alsoAttached.begin(), alsoAttached.end());
      receipt(all);
    });
  };
  // ReqReceiveMailItem returns early when both lists are empty, so an empty attached list means
  // there are rewards to ask for.
  if (attached.empty()) {
    sendRewards({});
    return;
  }
  pc::ReqGetMailAttachedItems_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  req.MailUUIDs = attached;
  Send(req, [attached, hasRewards = !rewards.empty(), sendRewards,
             receipt](const std::shared_ptr<pc::RspGetMailAttachedItems_data>& rsp) {
    if (rsp->Error != ErrorCode::EC_None) return;
    if (hasRewards)
      sendRewards(attached);
    else
      receipt(attached);
  });
}

// Applies a confirmed receipt to the stored mails. Each mail is looked up again by UUID, since it
// may have left the store while the request was under way; such a mail is skipped, though its
// items stay in the total.
void HubMail::ReceiveMailItem(Category category, const std::vector<std::string>& uuids,
                              const std::vector<pc::InvenItem>& total) {
  namespace GU = rules::GameUtils;
  for (const std::string& uuid : uuids) {
    core::ClaMailObj* m = GU::GetClaMailObj(category, uuid);
    if (!m) continue;
    // The stored mail itself tells which flag to set, so uuids may mix both kinds. A mail that is
    // already received only gets its read mark.
    switch (GU::CheckExistNotReceiveMailItem(*m)) {
      case AttachMailItemType::Reward:
        m->mailObj->CommonRewardReceived = true;
        break;
      case AttachMailItemType::AttachItem:
        m->mailObj->AttachItemsReceived = true;
        break;
      case AttachMailItemType::Receive:
        break;
    }
    m->mailObj->IsRead = true;
  }
  SortClaMailLIst(category);
  using L = nDataTables::InventoryLocationType;
  // The received items are not added to the bag by hand: the four inventories and the wallet are
  // told to update, and the total serves the popup alone.
  for (L list : {L::ILT_Inventory, L::ILT_Ticket, L::ILT_ArtifactFragmentStoreroom,
                 L::ILT_SlotEquipmentMaterial})
    As<HubItems>().UpdateInventory(list);
  As<HubWallet>().UpdateWalletInfo();
  Notify([category](core::GameNotification& v) { v.OnReceiveItemUseMail(category); });
  OpenMailItemPopup(static_cast<core::services::HubPopup>(kMailTextItemReceivePopup), {total});
}

// Shared by both ReqGetSharedMail overloads. The callback sees only replies with EC_None, but
// MailInfo can still be null there, which is why both of them test it.
void HubMail::ReqGetShareMail(Category category, const std::string& uuid,
                              ReplyCallback<pc::RspGetSharedMail_data> callback) {
  pc::ReqGetSharedMail_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  req.MailUUID = uuid;
  Send(req, [callback](const std::shared_ptr<pc::RspGetSharedMail_data>& rsp) {
    if (rsp->Error != ErrorCode::EC_None) return;
    if (callback) callback(rsp);
  });
}

void HubMail::ReqGetSharedMail(ChattingMessageType lineType, Category category,
                               const std::string& uuid) {
  // Other link types are dropped without a request or a message.
  if (!SharedForOwnLord(lineType)) return;
  ReqGetShareMail(category, uuid, [this](const std::shared_ptr<pc::RspGetSharedMail_data>& rsp) {
    if (rsp->MailInfo) MoveMail(ConvertMailObjToClaMailObj(*rsp->MailInfo));
  });
}

void HubMail::ReqGetSharedMail(ChattingMessageType lineType, Category category,
                               const std::string& uuid, const std::string& lordID) {
  // The conversion is given lordID, so a battle report is the one link type this overload accepts.
  if (lineType != ChattingMessageType::CMT_BattleReportSystemLink) return;
  ReqGetShareMail(category, uuid,
                  [this, lordID](const std::shared_ptr<pc::RspGetSharedMail_data>& rsp) {
                    if (rsp->MailInfo) MoveMail(ConvertMailObjToClaMailObj(*rsp->MailInfo, lordID));
                  });
}

// The server may refuse some of the mails. With uuids {a, b, c} and a FailedList of {b}, a and c
// get the new flag and are reported to the observers, while b keeps its old one.
void HubMail::ReqSetMailProtectedByDelete(bool protect, Category category,
                                          const std::vector<std::string>& uuids) {
  pc::ReqSetMailProtectedByDelete_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  req.MailUUIDs = uuids;
  req.IsProtectedByDelete = protect;
  Send(req, [this, protect, category,
             uuids](const std::shared_ptr<pc::RspSetMailProtectedByDelete_data>& rsp) {
    if (rsp->Error != ErrorCode::EC_None) return;
    std::vector<std::string> changed;
    for (const std::string& uuid : uuids) {
      if (rsp->FailedList && std::find(rsp->FailedList->begin(), rsp->FailedList->end(), uuid) !=
                                 rsp->FailedList->end())
        continue;
      // A mail that is no longer stored still counts as changed, because the server did accept it.
      if (core::ClaMailObj* m = rules::GameUtils::GetClaMailObj(category, uuid))
        m->mailObj->IsProtectedByDelete = protect;
      changed.push_back(uuid);
    }
    OpenNotifyPopup(rules::LocalText("String_UI_Mail", protect ? 10040 : 10041));
    // The list is a local captured by reference, so Notify has to finish its calls before this
    // handler returns.
    Notify([&changed, protect](core::GameNotification& v) {
      v.OnSetMailProtectedByDelete(changed, protect);
    });
  });
}

// Sends with NotUseCommonErrorAction so that this handler can answer EC_ObjectNotFound with its
// own text. Every other error must then be passed on to the common action by hand, or the player
// would hear nothing of it.
void HubMail::ReqComposeMailUseLetter(const pc::InvenItem& attachItem, uint16_t letterItemType,
                                      const std::string& nickname, const std::string& text) {
  pc::ReqComposeMailUseLetter_data req;
  req.Msg = text;
  req.AttachItem = std::make_shared<pc::InvenItem>(attachItem);
  req.ReceiveLordNickname = nickname;
  req.UseItemType = letterItemType;
  Send(
      req,
      [this, attachItem, letterItemType,
       nickname](const std::shared_ptr<pc::RspComposeMailUseLetter_data>& rsp) {
        switch (rsp->Error) {
          case ErrorCode::EC_None:
            OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10140, nickname));
            // The stored counts are lowered here by what was sent: attaching 5 of an item takes 5
            // of it and 1 letter. Observers are told once, after both changes, so they do not see
            // the state in between.
            As<HubItems>().DecreaseItem(attachItem.ItemType, attachItem.ItemCount);
            As<HubItems>().DecreaseItem(letterItemType, 1);
            As<HubItems>().NotifyOnChangeInvenItem();
            break;
          case ErrorCode::EC_ObjectNotFound:
            OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10139));
            break;
          default:
            net::NetworkErrorActionManager::UseCommonErrorAction(
                pc::CommandID::ComposeMailUseLetter, rsp->Error);
            break;
        }
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubMail::OpenPopup_MailWrite(const std::string& nickname) {
  OpenMailItemPopup(core::services::HubPopup::MailWrite, {nickname, false});
}

// Opens the same popup as OpenPopup_MailWrite; the second argument alone tells the two uses apart.
void HubMail::OpenPopup_MailWrite_FlowerGift(const std::string& nickname) {
  OpenMailItemPopup(core::services::HubPopup::MailWrite, {nickname, true});
}

}  // namespace routine
