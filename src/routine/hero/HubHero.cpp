// The great men's roster, growth, restore countdown and class slots.
#include "routine/hero/HubHero.h"

#include <algorithm>
#include <any>
#include <limits>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "engine/Log.h"
#include "protocol/HeroCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/GreatmanSkillRules.h"
#include "rules/text/LocalText.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "text/QorLocal.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::GreatManGroupType;
using nDataTables::GreatManType;

namespace {

// Keeps the held roster in core::GameData::GreatmanInfo in step with the server. A roster refresh
// replaces the whole list, while single actions such as restore, promotion or bought experience
// patch one record from the values that were asked for and then notify the views. Because a
// refresh can come between a request and its reply, callbacks find their record again by type
// through HeldGreatman. The restore countdown is a coroutine that reads the live record at each
// step and so follows those patches.
constexpr const char* kGreatmanSheet = "String_UI_GreatMan";

// Both plunder states count as one, so a man passing from PlunderMove to Plunder is not reported
// as plundered a second time.
bool IsGreatmanPlundered(uint16_t state) {
  using S = nDataTables::GreatmanStateGroupType;
  return state == static_cast<uint16_t>(S::GSGT_PlunderMove) ||
         state == static_cast<uint16_t>(S::GSGT_Plunder);
}

// The result points into the list passed in and is valid only while that list is unchanged.
const pc::GreatmanInfo* FindGreatmanIn(const std::vector<pc::GreatmanInfo>& list, uint16_t type) {
  for (const pc::GreatmanInfo& g : list)
    if (g.GreatmanType == type) return &g;
  return nullptr;
}

// A reply for a great man the roster does not hold patches nothing.
void LogGreatmanNotHeld(const char* reply, GreatManType type) {
  engine::log::Warning(std::string("GameRoutine: ") + reply + " for great man " +
                       std::to_string(static_cast<int>(type)) +
                       ", who is not in the roster; nothing patched");
}

// Null for a level without a row; the purchase handler then leaves the record untouched.
const nDataTables::cGreatman_Level* GreatmanLevelRow(int level) {
  for (const auto& row : datatables::GreatmanTable()->Greatman_Level)
    if (row.GreatmanLv == level) return &row;
  return nullptr;
}

const nDataTables::cGreatman_Grade* GreatmanGradeRow(int grade) {
  for (const auto& row : datatables::GreatmanTable()->Greatman_Grade)
    if (row.GreatmanGradeTypeGroup == grade) return &row;
  return nullptr;
}

// The slot's mapping row gives the skill; its group's sheet the opening level.
int GreatmanSkillSlotOpenLevel(GreatManType type, uint16_t slot) {
  for (const auto& row : datatables::GreatmanTable()->Greatman_SkillMapping) {
    if (row.GreatManType != type || static_cast<uint16_t>(row.GreatmanSkillSlotType) != slot)
      continue;
    // Only the first row for this great man and slot counts. A skill without an opening level gets
    // the int32 maximum, as does a slot without a row below, so in practice the level comparison
    // never opens it.
    return rules::GameUtils::GetGreatmanSkillOpenLevel(row.GreatmanSkillGroup,
                                                       row.GreatmanSkillType)
        .value_or(std::numeric_limits<int32_t>::max());
  }
  return std::numeric_limits<int32_t>::max();
}

engine::Routine GreatmanRestoreRoutine(GameRoutine* self, GreatManType type) {
  // The step runs before the first wait, so the views get the remaining time at once. The step
  // that returns false has already sent the finish notice, and no further wait follows.
  while (self->GreatmanRestoreStep(type, HubNet::CurrentServerTick())) {
    engine::WaitSeconds wait = self->UpdateTimeStamp;
    co_await wait;
  }
}

}  // namespace

// The pointer leads into the held list. A roster refresh replaces that list, so do not keep the
// pointer across a request or a coroutine wait.
pc::GreatmanInfo* HeldGreatman(GreatManType type) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men) return nullptr;
  for (pc::GreatmanInfo& g : men->greatmanInfoList)
    if (g.GreatmanType == static_cast<uint16_t>(type)) return &g;
  return nullptr;
}

void HubHero::ReqGetGreatmanInfoList() { ReqGetGreatmanInfoList(nullptr); }

void HubHero::ReqGetGreatmanInfoList(core::voidDelegate _CB) {
  Send(pc::ReqGetGreatmanInfoList_data{},
       [this, cb = std::move(_CB)](const std::shared_ptr<pc::RspGetGreatmanInfoList_data>& rsp) {
         // The new roster is in place before the caller's callback runs; the purchase with
         // fragments relies on this to find the man just bought.
         RspGetGreatmanInfoList(rsp);
         if (cb) cb();
       });
}

void HubHero::RspGetGreatmanInfoList(
    const std::shared_ptr<pc::RspGetGreatmanInfoList_data>& result) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!result || !men) return;
  // A reply without a list counts as an empty roster, which then replaces the held one.
  std::vector<pc::GreatmanInfo> fresh = rules::GameUtils::KeptGreatmen(
      result->GreatmanInfoList ? *result->GreatmanInfoList : std::vector<pc::GreatmanInfo>{});
  // A reference to the held list, not a copy, so both comparisons with it have to be finished
  // before the new roster is moved in.
  const std::vector<pc::GreatmanInfo>& old = men->greatmanInfoList;
  std::vector<GreatManType> plundered;
  for (const pc::GreatmanInfo& before : old) {
    // Only a change into a plunder state counts: Idle to PlunderMove is reported, PlunderMove to
    // Plunder is not, and neither is a man absent from the new list.
    if (IsGreatmanPlundered(before.State)) continue;
    const pc::GreatmanInfo* now = FindGreatmanIn(fresh, before.GreatmanType);
    if (now && IsGreatmanPlundered(now->State))
      plundered.push_back(static_cast<GreatManType>(before.GreatmanType));
  }
  // The old roster is still held at this point, so a listener that looks the man up sees his state
  // from before the plunder.
  for (GreatManType type : plundered) NotifyOnPlunderGreatman(type);
  // One class list request covers the refresh, however many men were carried off.
  if (!plundered.empty()) ReqGetGreatmanClassList();
  // The new mark lasts until a screen clears it, whatever the server says.
  for (const pc::GreatmanInfo& before : old) {
    if (!before.IsNew) continue;
    for (pc::GreatmanInfo& g : fresh)
      if (g.GreatmanType == before.GreatmanType) g.IsNew = true;
  }
  // From here on `old` names the new list, and pointers taken from the former one are invalid.
  men->greatmanInfoList = std::move(fresh);
  NotifyChangeGreatmanInfo();
}

void HubHero::ReqGetGreatmanBuyConditionInfo() { ReqGetGreatmanBuyConditionInfo(nullptr); }

void HubHero::ReqGetGreatmanBuyConditionInfo(core::voidDelegate _CB) {
  Send(pc::ReqGetGreatmanBuyConditionInfoList_data{},
       [cb = std::move(_CB)](
           const std::shared_ptr<pc::RspGetGreatmanBuyConditionInfoList_data>& rsp) {
         // A reply without a list empties the held conditions instead of keeping the earlier ones.
         // The callback below runs even when there is no holder to fill.
         if (const auto& men = core::GameData::GreatmanInfo)
           men->greatmanBuyConditionInfoList = rsp->GreatmanBuyConditionInfoList
                                                   ? *rsp->GreatmanBuyConditionInfoList
                                                   : std::vector<pc::GreatmanBuyConditionInfo>{};
         if (cb) cb();
       });
}

void HubHero::ReqGetGreatmanDocumentaryCollectionList() {
  Send(pc::ReqGetGreatmanDocumentaryCollectionList_data{},
       [this](const std::shared_ptr<pc::RspGetGreatmanDocumentaryCollectionList_data>& rsp) {
         ReqGetGreatmanDocumentaryCollectionListCB(rsp);
       });
}

void HubHero::ReqGetGreatmanDocumentaryCollectionListCB(
    const std::shared_ptr<pc::RspGetGreatmanDocumentaryCollectionList_data>& result) {
  // The reply is kept whole through its shared_ptr, so a null result would clear the held
  // collection.
  if (const auto& men = core::GameData::GreatmanInfo) men->greatDocumentaryCollection = result;
}

void HubHero::ReqChangeMainGreatmanType(GreatManType type) {
  pc::ReqChangeMainGreatmanType_data req;
  req.TargetType = static_cast<uint16_t>(type);
  // The request is captured by value because the local one is gone when the reply comes; the type
  // to store is taken from it, as the reply is not read.
  Send(req, [this, req](const std::shared_ptr<pc::RspChangeMainGreatmanType_data>&) {
    const auto& town = core::GameData::MyTownInfo;
    // Each link of the lord's record may be absent. In that case nothing is stored, but the change
    // is still announced.
    if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo)
      town->MyLordInfo_data->LordInfo->MainGreatManType = req.TargetType;
    NotifyChangeMainGreatman();
  });
}

void HubHero::ReqRestoreGreatmanImmediately(GreatManType type) {
  pc::ReqRestoreGreatmanImmediately_data req;
  req.GreatmanType = static_cast<uint16_t>(type);
  Send(req, [this, type](const std::shared_ptr<pc::RspRestoreGreatmanImmediately_data>&) {
    pc::GreatmanInfo* man = HeldGreatman(type);
    if (!man) return LogGreatmanNotHeld("RestoreGreatmanImmediately", type);
    // With the end set to now, a running countdown computes a remainder of 0 or less at its next
    // step and finishes by itself.
    man->RestoreEndTick = HubNet::CurrentServerTick();
    man->State = static_cast<uint16_t>(nDataTables::GreatmanStateGroupType::GSGT_Idle);
    // The gold went with the restore.
    Self().UpdateWalletInfo();
    NotifyChangeGreatmanInfo();
  });
}

void HubHero::ReqPromoteGreatman(GreatManType type) {
  pc::ReqPromoteGreatman_data req;
  req.GreatmanType = static_cast<uint16_t>(type);
  Send(req, [this, type](const std::shared_ptr<pc::RspPromoteGreatman_data>&) {
    PromoteGreatmanCB(type);
  });
}

void HubHero::PromoteGreatmanCB(GreatManType type) {
  pc::GreatmanInfo* man = HeldGreatman(type);
  if (!man) return LogGreatmanNotHeld("PromoteGreatman", type);
  // Raised first because the cost is read from the row of the new grade: going from grade 2 to 3
  // deducts the fragment count in row 3.
  man->Grade += 1;
  const auto fragment = rules::GameUtils::GetGreatmanFragmentItemType(type);
  // Without a fragment item or a row for the grade nothing is deducted, but the promotion stands
  // and is still announced.
  if (const auto* grade = GreatmanGradeRow(man->Grade);
      grade && fragment != nDataTables::ItemType{})
    Self().DecreaseItem(static_cast<uint16_t>(fragment), grade->NeedGreatmanFragmentcount);
  OnPromoteGreatman(type);
  NotifyChangeGreatmanInfo();
}

void HubHero::ReqPurchaseGreatmanExpBySliverCoin(GreatManType _greatmanType, int64_t _useSilver) {
  pc::ReqBuyGreatmanExpBySilverCoin_data req;
  req.GreatmanType = static_cast<uint16_t>(_greatmanType);
  // The protocol field is 32 bits wide: a negative amount becomes 0 and 3,000,000,000 becomes
  // 2,147,483,647. The callback keeps the clamped figure, so the experience added locally matches
  // the silver that was sent.
  req.UseSilverCoin =
      static_cast<int32_t>(std::clamp<int64_t>(_useSilver, 0, std::numeric_limits<int32_t>::max()));
  Send(req, [this, _greatmanType, used = req.UseSilverCoin](
                const std::shared_ptr<pc::RspBuyGreatmanExpBySilverCoin_data>&) {
    PurchaseGreatmanExpCB(_greatmanType, used);
  });
}

void HubHero::PurchaseGreatmanExpCB(GreatManType type, int64_t useSilver) {
  pc::GreatmanInfo* man = HeldGreatman(type);
  // The row belongs to the level before the purchase, so its NeedEXP is what the new total is
  // measured against.
  const nDataTables::cGreatman_Level* row = man ? GreatmanLevelRow(man->Level) : nullptr;
  if (!man || !row) return LogGreatmanNotHeld("BuyGreatmanExpBySilverCoin", type);
  const int64_t added = rules::GameUtils::ExchangeSilverCoinToGreatmanExp(useSilver);
  int addedLv = 0;
  // With a need of 100 and 80 held, 15 more gives 95 at the same level. Adding 20 or 50 raises the
  // level by one and sets the experience to 0, since reaching the need exactly is enough.
  if (man->Exp + added < row->NeedEXP) {
    man->Exp += added;
  } else {
    // Experience past the level's need is not carried over: one level per purchase.
    man->Level += 1;
    man->Exp = 0;
    addedLv = 1;
    // Opening levels are checked only when the level rises, after it has been raised. A skill
    // already open is skipped, so this never closes one.
    if (man->SkillList)
      for (pc::GreatmanSkillInfo& skill : *man->SkillList)
        if (!skill.IsOpen)
          skill.IsOpen =
              man->Level >= GreatmanSkillSlotOpenLevel(type, skill.GreatmanSkillSlotType);
  }
  Self().UpdateWalletInfo();
  // `added` is the full amount exchanged, even when a level-up discarded the part beyond the need.
  NotifyOnLevelUpGreatman(type, added, addedLv);
  NotifyChangeGreatmanInfo();
}

void HubHero::ReqBuyGreatmanByFragmentItem(GreatManType type) {
  pc::ReqBuyGreatmanByFragmentItem_data req;
  req.TargetType = static_cast<uint16_t>(type);
  Send(req, [this, type](const std::shared_ptr<pc::RspBuyGreatmanByFragmentItem_data>&) {
    // The order matters: the refresh brings the new man into the roster, then the fragments are
    // deducted, and only then can the scene check find him as unseen.
    ReqGetGreatmanInfoList([this, type] {
      for (const auto& row : datatables::GreatmanTable()->GreatmanGet_BuyCondition) {
        if (row.GreatManType != type) continue;
        Self().DecreaseItem(static_cast<uint16_t>(row.UseFragmentItem), row.FragmentCost);
        // Only the first buy condition for this man is charged.
        break;
      }
      ShowAppearGreatmanScene();
    });
  });
}

void HubHero::ReqGetGreatmanClassList() { ReqGetGreatmanClassList(nullptr); }

void HubHero::ReqGetGreatmanClassList(core::voidDelegate _CB) {
  Send(pc::ReqGetGreatmanClassList_data{},
       [this, cb = std::move(_CB)](const std::shared_ptr<pc::RspGetGreatmanClassList_data>& rsp) {
         // Kept whole because ReqSetGreatmanClass later patches single slots inside this same
         // reply object.
         if (const auto& men = core::GameData::GreatmanInfo) men->getGreatmanClassList_data = rsp;
         Notify([](core::GameNotification& v) { v.OnUpdateGreatmanClass(); });
         if (cb) cb();
       });
}

void HubHero::ReqSetGreatmanClass(bool isSet, GreatManGroupType classType, uint16_t slotNum,
                                  GreatManType type) {
  pc::ReqSetGreatmanClass_data req;
  req.IsSet = isSet;
  req.ClassType = static_cast<uint16_t>(classType);
  req.SlotNum = slotNum;
  req.GreatmanType = static_cast<uint16_t>(type);
  Send(req, [this, req](const std::shared_ptr<pc::RspSetGreatmanClass_data>&) {
    const auto& men = core::GameData::GreatmanInfo;
    pc::GreatmanClassSlotInfo* held = nullptr;
    if (men && men->getGreatmanClassList_data && men->getGreatmanClassList_data->ClassList)
      for (pc::GreatmanClassSlotInfo& slot : *men->getGreatmanClassList_data->ClassList)
        if (slot.ClassType == req.ClassType && slot.SlotNum == req.SlotNum) held = &slot;
    const auto type = static_cast<GreatManType>(req.GreatmanType);
    const pc::GreatmanInfo* man = HeldGreatman(type);
    // The man is needed for his level name in the popup, so even clearing a slot requires the
    // request to name one who is held.
    if (!held || !man) {
      engine::log::Warning("GameRoutine: RspSetGreatmanClass names class slot " +
                           std::to_string(req.ClassType) + "/" + std::to_string(req.SlotNum) +
                           " or great man " + std::to_string(req.GreatmanType) +
                           " not held; nothing patched");
      return;
    }
    // Clearing writes 0, which marks the slot as empty.
    held->GreatmanType = req.IsSet ? req.GreatmanType : 0;
    OpenNotifyPopup(rules::LocalText(kGreatmanSheet, req.IsSet ? 50058 : 50084,
                                     rules::GameUtils::GetGreatmanLevelName(man->Level, type)));
    NotifyOnUpdateGreatmanClassSet(static_cast<GreatManGroupType>(req.ClassType), req.SlotNum);
  });
}

bool HubHero::GreatmanRestoreStep(GreatManType type, int64_t now) {
  // The live record each step: a restore paid meanwhile, or a refreshed roster, ends it.
  const pc::GreatmanInfo* man = HeldGreatman(type);
  // A man no longer in the roster counts as having no time left. With an end at 1000, tick 999
  // leaves 1 and the countdown goes on; tick 1000 leaves 0 and ends it.
  const int64_t remain = man ? man->RestoreEndTick - now : 0;
  if (remain < 1) {
    NotifyFinishGreatmanRestoreTime();
    return false;
  }
  NotifyUpdateGreatmanRestoreTime(type, remain);
  return true;
}

void HubHero::StartCoroutineGreatmanRestoreTimer(GreatManType type) {
  StartCoroutine(IEGreatmanRestoreTimer, GreatmanRestoreRoutine(&Self(), type));
}

void HubHero::StopCoroutineGreatmanRestoreTimer() {
  // Stopping sends no finish notice; that comes only from a step that finds the time used up.
  StopCoroutineAfterNullCheck(IEGreatmanRestoreTimer);
}

void HubHero::NotifyChangeGreatmanInfo() {
  Notify([](core::GameNotification& v) { v.OnChangeGreatmanInfo(); });
}

void HubHero::NotifyChangeMainGreatman() {
  // The popup belongs to the notification itself, so every caller shows it along with informing
  // the views.
  OpenNotifyPopup(text::QorLocal::Get(kGreatmanSheet, 20043));
  Notify([](core::GameNotification& v) { v.OnChangeMainGreatman(); });
}

void HubHero::OnPromoteGreatman(GreatManType _greatmanType) {
  Notify([_greatmanType](core::GameNotification& v) { v.OnPromoteGreatman(_greatmanType); });
}

void HubHero::NotifyOnLevelUpGreatman(GreatManType type, int64_t _addedExp, int _addedLv) {
  Notify([=](core::GameNotification& v) { v.OnLevelUpGreatman(type, _addedExp, _addedLv); });
}

void HubHero::NotifyOnPlunderGreatman(GreatManType type) {
  Notify([type](core::GameNotification& v) { v.OnPlunderGreatman(type); });
}

void HubHero::NotifyUpdateGreatmanRestoreTime(GreatManType type, int64_t remainTime) {
  Notify([=](core::GameNotification& v) { v.OnUpdateGreatmanRestoreTime(type, remainTime); });
}

void HubHero::NotifyFinishGreatmanRestoreTime() {
  Notify([](core::GameNotification& v) { v.OnFinishGreatmanRestoreTime(); });
}

void HubHero::NotifyGreatmanCompleteBuyCondition(GreatManType type) {
  // A kind the sheet does not hold has no name to announce: nothing opens.
  if (!rules::GameUtils::IsKnownGreatmanType(static_cast<uint16_t>(type))) {
    engine::log::Warning("great man unlocked of unknown kind " +
                         std::to_string(static_cast<int>(type)) + ": nothing shown");
    return;
  }
  // The appearance check queues the same popup with 1 as its second argument; the 0 here tells the
  // two notices apart. Both are passed as int32_t, the type the popup has to cast to.
  if (auto* ui = Popups())
    ui->QueuePopupWithArgs(core::services::HubPopup::GreatManNotify,
                           {std::any(static_cast<int32_t>(type)), std::any(int32_t{0})});
  Notify([type](core::GameNotification& v) { v.OnGreatmanCompleteBuyCondition(type); });
}

void HubHero::NotifyOnUpdateGreatmanClassSet(GreatManGroupType classType, uint16_t slotNum) {
  Notify([=](core::GameNotification& v) { v.OnUpdateGreatmanClassSet(classType, slotNum); });
}

}  // namespace routine
