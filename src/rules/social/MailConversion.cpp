/*
 * Builds the mailbox entry for a received mail and chooses the popup that opens it.
 * ConvertMailObjToClaMailObj decodes the body, lets GainsByType collect what the body itself
 * granted, then adds attachments and common rewards to the same item list. The popup choice works
 * on the finished entry: it looks at the decoded body, the item list and the flag for attachments
 * that could not be shown, so conversion has to come first. Gains are gathered in plain local
 * lists that the helpers extend by reference.
 */
#include "rules/social/MailConversion.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Log.h"
#include "protocol/BattleRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodies.h"
#include "protocol/MailBodyRecords.h"
#include "rules/battle/BattleReportRules.h"
#include "rules/device/TableCache.h"
#include "rules/field/BanditRules.h"
#include "rules/item/RewardUtils.h"
#include "rules/social/MailRules.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::MailType;

namespace {

using GainItems = std::vector<pc::InvenItem>;
using GainResources = std::vector<pc::Resource>;

// Stable, so effects with the same id keep the order they were received in; an absent list stays
// absent.
void SortEffectsByID(std::optional<std::vector<pc::Effect>>& effects) {
  if (!effects) return;
  std::stable_sort(effects->begin(), effects->end(),
                   [](const auto& a, const auto& b) { return a.EffectTypeID < b.EffectTypeID; });
}

// The two overloads differ on null: a missing lord detail stays missing and callers test for it,
// while a missing battle total is created by the one below.
void FillLists(const std::shared_ptr<pc::BattleLordDetailInfo>& info) {
  if (info) SetCheckIsNull(*info);
}

// Takes the pointer by reference because it may replace it. After this call the total can be
// dereferenced, which BattleReportGains relies on.
void FillLists(std::shared_ptr<pc::BattleTotalInfo>& info) {
  if (!info) info = std::make_shared<pc::BattleTotalInfo>();
  SetCheckIsNull(*info);
}

// The pointer leads into the optional itself, so it is good only while the body lives and its list
// is not reassigned.
template <class T>
const std::vector<T>* ListOrNull(const std::optional<std::vector<T>>& list) {
  return list ? &*list : nullptr;
}

bool HasLord(const std::optional<std::vector<pc::BattleLordInfo>>& lords, const std::string& id) {
  return lords && std::any_of(lords->begin(), lords->end(),
                              [&](const auto& l) { return l.LordID && *l.LordID == id; });
}

// What the plundered defender lost: the attackers' haul, silver coins aside.
void AddPlunderLost(GainResources& resources, const pc::BattleTotalInfo& attackers) {
  if (!attackers.Resources) return;
  for (const auto& r : *attackers.Resources) {
    // The attackers' total is turned round: a haul of 500 is added as -500 for the defender, and
    // silver coins are passed over.
    if (r.Type == static_cast<uint16_t>(nDataTables::StackableType::RT_SilverCoin)) continue;
    pc::Resource lost = r;
    lost.Amount = -r.Amount;
    AddResource(resources, &lost);
  }
}

void BattleReportGains(pc::BattleReportMailBody& body, const std::string& lordID,
                       GainResources& resources, GainItems& items) {
  FillLists(body.MyBattleLordInfo);
  if (body.MyBattleLordInfo) AddInvenItem(items, ListOrNull(body.MyBattleLordInfo->Items));
  // Both totals are filled before the plunder step, which dereferences the attackers' total
  // without a test.
  FillLists(body.AttackerTotalBattleInfo);
  FillLists(body.DefenserTotalBattleInfo);
  // The loss is charged to the named defender alone, and only if that lord is also in the
  // Defensers list; another lord listed there gets no negative amounts.
  if (HasLord(body.Defensers, lordID) && body.DefenserLordID && *body.DefenserLordID == lordID)
    AddPlunderLost(resources, *body.AttackerTotalBattleInfo);
  if (body.MyBattleLordInfo) AddResource(resources, ListOrNull(body.MyBattleLordInfo->Resources));
  SortEffectsByID(body.AttackerApplyEffect);
  SortEffectsByID(body.DefenserApplyEffect);
}

void HuntingGains(pc::HuntingResultMailBody& body, GainResources& resources, GainItems& items) {
  AddResource(resources, ListOrNull(body.GainedResource));
  // Items are handed on in this order, first kills first and event items last.
  for (const auto* list : {&body.FirstKillItems, &body.FixedRandomItems, &body.FixedItems,
                           &body.RandomItems, &body.EventItems})
    AddInvenItem(items, ListOrNull(*list));
  SortEffectsByID(body.AttackerApplyEffect);
}

void RaidGains(pc::RaidMonsterAttackResultMailBody& body, GainResources& resources,
               GainItems& items) {
  // Without the lord's own battle record nothing is gained, GainItemList included; the effects are
  // sorted either way.
  if (body.MyBattleLordInfo) {
    FillLists(body.MyBattleLordInfo);
    AddInvenItem(items, ListOrNull(body.GainItemList));
    AddInvenItem(items, ListOrNull(body.MyBattleLordInfo->Items));
    AddResource(resources, ListOrNull(body.MyBattleLordInfo->Resources));
  }
  SortEffectsByID(body.AttackerApplyEffect);
}

void BanditGains(pc::EliteBanditAttackResultMailBody& body, GainItems& items, GainItems& items2) {
  FillLists(body.MyBattleLordInfo);
  FillLists(body.AttackerTotalBattleInfo);
  // Contribution rewards form the first list, win and additional rewards the second, and the entry
  // keeps the two apart.
  AddInvenItem(items, ListOrNull(body.ContributionRewardItems));
  AddInvenItem(items2, ListOrNull(body.WinRewardItems));
  if (body.AdditionalRewardItems) {
    // The additional reward is a single item, wrapped in a list of one to go through the same
    // adding call.
    const GainItems one{*body.AdditionalRewardItems};
    AddInvenItem(items2, &one);
  }
  // Sorting waits until both lists are complete, since the order depends on the bandit type and
  // covers all items of a list.
  const auto type = static_cast<nDataTables::EliteBanditType>(body.EliteBanditType);
  items = SortBanditRewardItemList(type, items);
  items2 = SortBanditRewardItemList(type, items2);
}

// The body's own gains and the repairs of its group.
void GainsByType(const protocol::MailBody& data, MailType type, const std::string& lordID,
                 GainResources& resources, GainItems& items, GainItems& items2) {
  // The chain goes by the type of the decoded body, not by the mail type, and at most one branch
  // runs. The exception is an annihilation mail, which shares the battle report body but adds no
  // gains and gets no repairs. A body of another type adds nothing.
  if (auto b = data.As<pc::BattleReportMailBody>()) {
    if (type != MailType::MT_Annihilation) BattleReportGains(*b, lordID, resources, items);
  } else if (auto b = data.As<pc::ScoutReportMailBody>()) {
    SortEffectsByID(b->EffectList);
  } else if (auto b = data.As<pc::HuntingResultMailBody>()) {
    HuntingGains(*b, resources, items);
  } else if (auto b = data.As<pc::GatheringReportMailBody>()) {
    if (b->GainedResource) AddResource(resources, b->GainedResource.get());
    AddInvenItem(items, ListOrNull(b->GainedItems));
  } else if (auto b = data.As<pc::RuinsResultMailBody>()) {
    AddInvenItem(items, ListOrNull(b->GainItemList));
  } else if (auto b = data.As<pc::Alliance1stJoinMailBody>()) {
    AddInvenItem(items, ListOrNull(b->Items));
  } else if (auto b = data.As<pc::TreasureBoxResultMailBody>()) {
    AddInvenItem(items, ListOrNull(b->ItemList));
  } else if (auto b = data.As<pc::GiveResourceRecvMailBody>()) {
    AddResource(resources, ListOrNull(b->Resources));
  } else if (auto b = data.As<pc::GiveResourceSendMailBody>()) {
    AddResource(resources, ListOrNull(b->Resources));
  } else if (auto b = data.As<pc::RaidMonsterAttackResultMailBody>()) {
    RaidGains(*b, resources, items);
  } else if (auto b = data.As<pc::EliteBanditAttackResultMailBody>()) {
    BanditGains(*b, items, items2);
  } else if (auto b = data.As<pc::AllianceMonsterAttackResultMailBody>()) {
    FillLists(b->MyBattleLordInfo);
    FillLists(b->AttackerTotalBattleInfo);
    AddInvenItem(items, ListOrNull(b->ContributionRewardItems));
  }
}

// The attached items the client can show: kinds missing from a loaded item sheet are dropped
// with a log line. Returns whether anything could not be shown.
bool ShownAttachment(std::string_view text, GainItems& items) {
  // These three spellings all mean no attachment, which is not the same as one that could not be
  // shown.
  if (text.empty() || text == "[]" || text == "null") return false;
  auto attached = protocol::DecodeAttachItems(text);
  // Text that does not decode counts as not shown, and the items gathered so far stay untouched.
  if (!attached) return true;
  const auto table = datatables::ItemTable();
  // With no item sheet loaded a kind cannot be judged, so then only items with a count of 0 or
  // less are dropped.
  const bool sheet = table && !table->Item_List.empty();
  // Taken before the erasing shrinks the list, for the log line. Of three items, one with count 0
  // and one of an unknown kind, 2 of 3 are dropped, one is added and the result is true.
  const std::size_t listed = attached->size();
  const std::size_t dropped = std::erase_if(*attached, [&](const pc::InvenItem& i) {
    return i.ItemCount <= 0 ||
           (sheet && !GetItem_List(static_cast<nDataTables::ItemType>(i.ItemType)));
  });
  if (dropped > 0)
    engine::log::Warning("mail attachment: " + std::to_string(dropped) + " of " +
                         std::to_string(listed) + " items of unknown kinds or counts dropped");
  AddInvenItem(items, &*attached);
  return dropped > 0;
}

std::string SignedInLordID() {
  const auto& rsp = core::GameData::rspLogin_data;
  return rsp && rsp->LordID ? *rsp->LordID : std::string();
}

}  // namespace

core::ClaMailObj ConvertMailObjToClaMailObj(const pc::MailObj& mail, const std::string& lordID) {
  core::ClaMailObj entry;
  entry.lordID = lordID;
  entry.mailObj = std::make_shared<pc::MailObj>(mail);
  // A page's end marker carries no mail: nothing of it is read.
  if (mail.ID == core::ClaMailObj::kEndMarkerID) {
    entry.endMarker = true;
    return entry;
  }
  const auto type = static_cast<MailType>(mail.MailType);
  GainResources resources;
  GainItems items, items2;
  entry.data = protocol::DecodeMailBody(type, mail.Body.value_or(""));
  // Runs before the attachment and the reward, so what the body granted leads the item list.
  GainsByType(entry.data, type, lordID, resources, items, items2);
  // Attachments and common rewards are listed both when already received and when still waiting;
  // otherwise they are left out. The two tests are independent, so one mail can list both.
  const AttachMailItemType pending = CheckExistNotReceiveMailItem(mail);
  if (mail.AttachItemsReceived || pending == AttachMailItemType::AttachItem) {
    entry.attachmentUnshown = ShownAttachment(mail.AttachItems.value_or(""), items);
  }
  if (mail.CommonRewardReceived || pending == AttachMailItemType::Reward) {
    // Until the reward table is loaded the common reward is left out of the entry.
    if (auto rewards = datatables::RewardTable()) {
      const GainItems reward = rewards->GetRewardItemList(
          static_cast<nDataTables::CommonRewardTypeGroup>(mail.CommonRewardType),
          mail.CommonRewardIDX);
      AddInvenItem(items, &reward);
    }
  }
  // The first list alone goes through this step, after every source has been added; the second is
  // moved over as gathered.
  entry.invenItemList = GetFixedRewardItemCheckDecomposition(items);
  entry.invenItemList2 = std::move(items2);
  // Nothing gained is no list; but amounts are signed (a plunder is a loss), so a loss beside an
  // equal gain of another resource sums to 0 and still shows both.
  if (std::all_of(resources.begin(), resources.end(),
                  [](const pc::Resource& r) { return r.Amount == 0; })) {
    resources.clear();
  }
  entry.resourceList = std::move(resources);
  return entry;
}

core::ClaMailObj ConvertMailObjToClaMailObj(const pc::MailObj& mail) {
  return ConvertMailObjToClaMailObj(mail, SignedInLordID());
}

std::vector<core::ClaMailObj> GetMailObjListToClaMailObjList(
    const std::vector<pc::MailObj>& mails) {
  std::vector<core::ClaMailObj> out;
  out.reserve(mails.size());
  // Uses the form for the signed-in lord, whose id decides whether a battle report counts as a
  // plunder loss. The order of the mails is kept, end markers included.
  for (const auto& m : mails) out.push_back(ConvertMailObjToClaMailObj(m));
  return out;
}

// Tells an invitation apart from the other mails for which GetMailDetailPopup gives none; an entry
// without a mail is no invitation.
bool IsAllianceInvitationMail(const core::ClaMailObj& mail) {
  return mail.mailObj &&
         protocol::MailPopupKindOf(static_cast<MailType>(mail.mailObj->MailType)).rule ==
             protocol::MailPopupRule::kAllianceInvitation;
}

// None means there is no detail popup to open: the entry has no mail, it is an invitation, or its
// fixed kind has popup 0.
std::optional<int32_t> GetMailDetailPopup(const core::ClaMailObj& mail) {
  if (!mail.mailObj) return std::nullopt;
  const auto kind = protocol::MailPopupKindOf(static_cast<MailType>(mail.mailObj->MailType));
  // A report whose body did not read has nothing for its own popup to show: the text popup says
  // so under the kind's name.
  if (mail.data.unreadable && kind.popup != 0 &&
      kind.rule != protocol::MailPopupRule::kAllianceInvitation)
    return protocol::kMailTextPopup;
  switch (kind.rule) {
    case protocol::MailPopupRule::kAllianceInvitation:
      return std::nullopt;
    case protocol::MailPopupRule::kScoutResult: {
      const auto scout = mail.data.As<pc::ScoutReportMailBody>();
      // Only a result of 1 opens the kind's own popup; any other result, or a body of another
      // type, takes the alternative.
      return scout && scout->Result == 1 ? kind.popup : kind.otherwise;
    }
    case protocol::MailPopupRule::kItems:
      // An attachment that could not be shown still opens with its receipt.
      return mail.invenItemList.empty() && !mail.attachmentUnshown ? kind.otherwise : kind.popup;
    case protocol::MailPopupRule::kFixed:
      // A fixed kind leaves the switch and gets its popup below, unless that is 0.
      break;
  }
  if (kind.popup == 0) return std::nullopt;
  return kind.popup;
}

}  // namespace rules::GameUtils
