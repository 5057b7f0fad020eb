// The lord's level, experience, stamina, nickname, options and skills.
#include "routine/lord/HubLord.h"

#include <algorithm>
#include <limits>

#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/LordRules.h"
#include "rules/hero/LordStatusRules.h"
#include "rules/text/LocalText.h"
#include "rules/town/WorkTimes.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/LordSkillTable.h"
#include "tables/groups/LordTable.h"
#include "text/QorLocal.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ErrorCode;
using nDataTables::LordSkillType;

namespace {

// The pointer is borrowed from the held reply and is null while any link of the chain is missing.
// RspMyLordInfo swaps the record, so fetch it again after such a reply or a wait instead of
// keeping it.
pc::MyLordObj* LordRecord() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

// A level without a table row has a cap of 0. The regeneration step then treats a lord with 0 or
// more stamina as full and adds nothing.
int32_t MaxStamina(int level) {
  const auto* row = rules::GameUtils::GetLordStatus(level);
  return row ? row->LordMaxRegenStamina : 0;
}

// Call this after either point total changes, because the flag is derived from both and does not
// follow them by itself. Without a skill record the flag keeps its last value.
void RecomputeNewSkillPoint() {
  const auto& skills = core::GameData::LordSkillInfo;
  if (!skills || !skills->SkillInfo) return;
  core::GameData::bNewLordSkillPoint = rules::GameUtils::CheckNewLordSkillPoint(
      skills->SkillInfo->TotalSkillPoint, skills->SkillInfo->SpendSkillPoint);
}

}  // namespace

// Applies a pushed level to the held records. Stamina rises by the difference between the two
// caps: with caps of 100 and 105, a lord holding 130 goes to 135. A repeated push for the same
// level adds nothing, since both caps are then equal.
void HubLord::UpdateLordLevel(const pc::NotiLevelup_data& noti) {
  if (pc::MyLordObj* lord = LordRecord()) {
    // The stamina grows with the cap, even past the new cap.
    const int64_t grown = static_cast<int64_t>(MaxStamina(noti.Level)) - MaxStamina(lord->Level);
    // The sum is made in 64 bits and clamped before narrowing, so extreme values stop at the int32
    // limits instead of wrapping.
    lord->Stamina = static_cast<int32_t>(std::clamp<int64_t>(
        base::SaturatingAdd(static_cast<int64_t>(lord->Stamina), grown),
        std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // Must come after the growth above, which still needs the old level to find the old cap.
    lord->Level = noti.Level;
  }
  const auto& skills = core::GameData::LordSkillInfo;
  if (skills && skills->SkillInfo) {
    // The total is worked out from the level and not added to, so handling the same push twice
    // cannot count points twice. The new-point flag reads this total and is refreshed next.
    skills->SkillInfo->TotalSkillPoint = rules::GameUtils::GetTotalLordSkillPoint(noti.Level);
    RecomputeNewSkillPoint();
  }
  // Unasked: it waits behind whatever must not be covered (the portrait chat, a hero scene).
  if (auto* p = Popups())
    p->QueuePopupWithArgs(core::services::HubPopup::LordLevelUp, {noti.Level});
  // Sent even when no lord or skill record is held, so a view must not take either for granted.
  NotifyLordLevelUp(noti);
}

// CurrentExp is the new absolute value and GetExp the gain. With 500 held, a push of CurrentExp
// 620 and GetExp 120 stores 620 and shows a notice with before 500 and value 120. Without a lord
// record, before is 0.
void HubLord::UpdateLordExperience(const pc::NotiGetExperience_data& noti) {
  pc::MyLordObj* lord = LordRecord();
  const int64_t old = lord ? lord->Experience : 0;
  if (lord) lord->Experience = noti.CurrentExp;
  // A push without a gain shows no notice, but the stored value and the views are still updated.
  if (noti.GetExp != 0) {
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::Experience;
    notice.before = old;
    notice.value = noti.GetExp;
    OpenNotifyPopup(notice);
  }
  Self().NotifyLordGetExperience();
}

void HubLord::RspMyLordInfo(const std::shared_ptr<pc::RspMyLordInfo_data>& result) {
  const auto& town = core::GameData::MyTownInfo;
  if (!result || !town) return;
  const pc::MyLordObj* before = LordRecord();
  // Copied out now because the assignment below may release the record that `before` points to.
  const int32_t oldStamina = before ? before->Stamina : 0;
  if (!town->MyLordInfo_data) town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
  // Only the lord record is replaced; the rest of the held reply stays.
  town->MyLordInfo_data->LordInfo = result->LordInfo;
  NotifyUpdateLordInfo();
  const pc::MyLordObj* after = LordRecord();
  // A missing record counts as 0 stamina on either side. When the value is unchanged, the running
  // timer is left alone and the stamina views are not called.
  if ((after ? after->Stamina : 0) != oldStamina) {
    StartLordStaminaRegenTimer();
    Notify([](core::GameNotification& v) { v.OnUpdateLordStamina(); });
  }
}

namespace {

// Wakes once per hub step; each step reads the lord record and the level row held then, so a
// replaced record or a level-up is seen at once.
engine::Routine StaminaRegenRoutine(GameRoutine* self) {
  // The loop has no exit of its own and ends only when its handle is stopped or replaced. The step
  // comes before the wait, so the views get a remaining time without first waiting out an
  // interval.
  for (;;) {
    self->LordStaminaRegenStep(HubNet::CurrentServerTick());
    engine::WaitSeconds wait = self->UpdateTimeStamp;
    co_await wait;
  }
}

}  // namespace

// Adds at most one point per call and catches up over several calls. With last recharge 1000, a
// steady period of 300 and now 1950, three calls move the recharge tick to 1300, 1600 and 1900 and
// add three points if the cap allows. The next point is then due at 2200.
void HubLord::LordStaminaRegenStep(int64_t now) {
  pc::MyLordObj* lord = LordRecord();
  if (!lord) return;
  const int64_t due = base::SaturatingAdd(lord->LastRechargeStaminaTick, lord->StaminaRegenPerTick);
  // Worked out before this step moves the clock, so views receive zero or a negative value on a
  // step where a point is due.
  NotifyUpdateStaminaRegenTimer(due - now);
  const int32_t cap = MaxStamina(lord->Level);
  if (now >= due) {
    // Advances to the due tick and not to `now`, which keeps the time already passed towards the
    // next point.
    lord->LastRechargeStaminaTick = due;
    // The period held in the record applies up to this due tick; the following one uses the length
    // the rules give now.
    lord->StaminaRegenPerTick =
        base::SecToNano(static_cast<double>(rules::GameUtils::GetStaminaRegenTime()));
    // Stamina may already be above the cap after a level-up. It is then left as it is, neither
    // raised nor cut back.
    if (lord->Stamina < cap) {
      ++lord->Stamina;
      Notify([](core::GameNotification& v) { v.OnUpdateLordStamina(); });
    }
  }
  // At full stamina the regeneration clock restarts, so the first point after spending comes one
  // full period later.
  if (lord->Stamina >= cap) lord->LastRechargeStaminaTick = now;
}

void HubLord::StartLordStaminaRegenTimer() {
  // The routine keeps a raw pointer to the hub, so the hub must outlive it or stop the timer
  // first.
  StartCoroutine(IELordStaminaRegenTimer, StaminaRegenRoutine(&Self()));
}

void HubLord::StopLordStaminaRegenTimer() { StopCoroutineAfterNullCheck(IELordStaminaRegenTimer); }

// The new name is captured by value because the reply arrives after the caller's string may be
// gone. The error is handled in NicknameChanged, which this path and the gold coin path share.
void HubLord::ReqChangeNicknameByItem(const std::string& newNickname) {
  pc::ReqChangeNicknameByItem_data req;
  req.NewNickname = newNickname;
  Send(
      req,
      [this, newNickname](const std::shared_ptr<pc::RspChangeNicknameByItem_data>& rsp) {
        NicknameChanged(rsp->Error, newNickname, true);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubLord::ReqChangeNicknameByGoldCoin(const std::string& newNickname) {
  pc::ReqChangeNicknameByGoldCoin_data req;
  req.NewNickname = newNickname;
  Send(
      req,
      [this, newNickname](const std::shared_ptr<pc::RspChangeNicknameByGoldCoin_data>& rsp) {
        NicknameChanged(rsp->Error, newNickname, false);
      },
      net::SendType::NotUseCommonErrorAction);
}

// On an error nothing held is changed and only the failure goes to the views. On success the cost
// is settled first, then the lord record, then the alliance copy, and the views come last so that
// they read the new name.
void HubLord::NicknameChanged(ErrorCode error, const std::string& newNickname, bool byItem) {
  if (error != ErrorCode::EC_None) {
    NotifyChangeNicknameFail(error);
    return;
  }
  OpenNotifyPopup(text::QorLocal::Get("String_UI_LordInfo", 10129));
  if (byItem) {
    // The item path lowers the held count by one itself, while the gold path asks for the wallet
    // again.
    Self().DecreaseItem(static_cast<uint16_t>(nDataTables::ItemType::IT_ChangeLordName), 1);
  } else {
    Self().UpdateWalletInfo();
  }
  // Has to precede SetNicknameInAlliance, which copies the name from this record.
  if (pc::MyLordObj* lord = LordRecord()) lord->Nickname = newNickname;
  SetNicknameInAlliance();
  NotifyChangeNicknameSuccess();
}

// Copies the lord's current name into the alliance data already held, without a request. It does
// nothing outside an alliance or when the own profile is not in the member list.
void HubLord::SetNicknameInAlliance() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const pc::MyLordObj* lord = LordRecord();
  if (!lord || !alliance || !rules::GameUtils::CheckJoinAlliance()) return;
  // The profile lives in the held member list, which this patch updates in place.
  auto* mine = const_cast<pc::AllianceLordProfile*>(alliance->GetMyProfile());
  if (!mine) return;
  constexpr uint16_t kLeaderGrade = 5;  // ALPG_R5
  // The leader's name is held a second time on the alliance itself. A grade 5 member updates both
  // places, a grade 4 member only the own profile.
  if (mine->PGLevel == kLeaderGrade && alliance->MyAllianceInfo_data &&
      alliance->MyAllianceInfo_data->Info && alliance->MyAllianceInfo_data->Info->MyAlliance)
    alliance->MyAllianceInfo_data->Info->MyAlliance->LeaderNickname = lord->Nickname;
  mine->Nickname = lord->Nickname;
}

void HubLord::ReqSetLordOptionDataForGreatmanArtifact(nDataTables::LordOptionDataType type,
                                                      bool checkShowGreatman) {
  pc::ReqSetLordOptionData_data req;
  req.LordOptionDataType = static_cast<uint16_t>(type);
  req.OptionData = checkShowGreatman ? "true" : "false";
  // The reply's content is not read. The request is captured by value so the handler knows which
  // option was set and to what.
  Send(req, [this, req](const std::shared_ptr<pc::RspSetLordOptionData_data>&) {
    RspSetLordOptionDataForGreatmanArtifact(req);
  });
}

void HubLord::RspSetLordOptionDataForGreatmanArtifact(const pc::ReqSetLordOptionData_data& req) {
  const auto& town = core::GameData::MyTownInfo;
  // Only the exact text "true" switches the option on; a missing value counts as off.
  const bool on = req.OptionData && *req.OptionData == "true";
  using T = nDataTables::LordOptionDataType;
  if (town && req.LordOptionDataType == static_cast<uint16_t>(T::LODT_ShowGreatmanData))
    town->checkShowGreatman = on;
  if (town && req.LordOptionDataType == static_cast<uint16_t>(T::LODT_ShowArtifactData))
    town->checkShowArtifact = on;
  // An option type matching neither flag changes nothing above, yet the views are still called.
  NotifySetLordOptionDataForGreatmanArtifact();
}

void HubLord::ReqGetLordProfile(const std::vector<std::string>& lordIDList,
                                ReplyCallback<pc::RspGetLordProfile_data> callback) {
  pc::ReqGetLordProfile_data req;
  req.LordIDList = lordIDList;
  Send(req, std::move(callback));
}

void HubLord::ReqGetNeighborLordInfo(const std::string& lordID,
                                     ReplyCallback<pc::RspGetNeighborLordInfo_data> callback) {
  pc::ReqGetNeighborLordInfo_data req;
  req.LordID = lordID;
  Send(req, std::move(callback));
}

// Sends the upgrade and, on the reply, repeats it on the held skill data: points spent, the
// skill's level, then the points per category.
void HubLord::ReqLordSkillUpgrade(LordSkillType skillType, int levelUpCount) {
  pc::ReqUpgradeLordSkill_data req;
  req.SkillType = static_cast<uint16_t>(skillType);
  // The count travels as one byte, so 300 is sent as 255 and -2 as 0. The reply handler reads this
  // clamped value back, which keeps the held data in step with what was asked.
  req.AttempLv = static_cast<uint8_t>(std::clamp(levelUpCount, 0, 255));
  Send(req, [this, req](const std::shared_ptr<pc::RspUpgradeLordSkill_data>&) {
    const int n = req.AttempLv;
    const auto type = static_cast<LordSkillType>(req.SkillType);
    const auto& skills = core::GameData::LordSkillInfo;
    if (skills && skills->SkillInfo) {
      auto& info = *skills->SkillInfo;
      // Added as double, where two int32 values cannot overflow, then limited to the int32 range.
      info.SpendSkillPoint =
          base::TruncSaturate<int32_t>(static_cast<double>(info.SpendSkillPoint) + n);
      RecomputeNewSkillPoint();
      if (!info.LordSkillInfoList) info.LordSkillInfoList.emplace();
      auto it =
          std::find_if(info.LordSkillInfoList->begin(), info.LordSkillInfoList->end(),
                       [&](const pc::LordSkillInfo& s) { return s.SkillType == req.SkillType; });
      if (it != info.LordSkillInfoList->end()) {
        // The level is a byte and stops at 255: level 250 with 10 more gives 255 instead of
        // wrapping to 4.
        it->Level = static_cast<uint8_t>(std::min(255, it->Level + n));
      } else {
        // A skill not in the list yet has no level to add to, so it enters with the count just
        // bought.
        pc::LordSkillInfo learnt;
        learnt.SkillType = req.SkillType;
        learnt.Level = static_cast<uint8_t>(n);
        info.LordSkillInfoList->push_back(learnt);
      }
    }
    if (skills) {
      if (!skills->SkillPointPerCategory)
        skills->SkillPointPerCategory = std::make_shared<std::vector<int32_t>>(3, 0);
      auto& perCategory = *skills->SkillPointPerCategory;
      // Pads a shorter list with zeros so indexes 0 to 2 exist; a longer one keeps its extra
      // entries.
      perCategory.resize(std::max<std::size_t>(perCategory.size(), 3), 0);
      // The first row of this skill type decides the category, and the break keeps further rows of
      // the same skill from adding the points again. Three points in a combat skill turn 4, 0, 2
      // into 7, 0, 2.
      for (const auto& row : datatables::LordSkillTable()->LordSkillAttribute) {
        if (row.LordSkillType != type) continue;
        using C = nDataTables::LordSkillCategoryType;
        if (row.LordSkillCategoryType == C::LSCT_Combat) perCategory[0] += n;
        if (row.LordSkillCategoryType == C::LSCT_Grow) perCategory[1] += n;
        if (row.LordSkillCategoryType == C::LSCT_Resource) perCategory[2] += n;
        break;
      }
    }
    NotifyLordSkillUpgrade(n, type);
  });
}

// The push is captured by reference, so this relies on the views being called before Notify
// returns.
void HubLord::NotifyLordLevelUp(const pc::NotiLevelup_data& noti) {
  Notify([&](core::GameNotification& v) { v.OnUpdateLordLevelUp(noti); });
}

void HubLord::NotifyUpdateStaminaRegenTimer(int64_t remain) {
  NotifyHook(&core::GameNotification::OnUpdateStaminaRegenTimer, remain);
}

void HubLord::NotifyChangeNicknameSuccess() {
  Notify([](core::GameNotification& v) { v.OnNotiChangeNicknameSuccess(); });
}

void HubLord::NotifyChangeNicknameFail(ErrorCode error) {
  Notify([error](core::GameNotification& v) { v.OnNotiChangeNicknameFail(error); });
}

void HubLord::NotifySetLordOptionDataForGreatmanArtifact() {
  Notify([](core::GameNotification& v) { v.OnSetLordOptionDataForGreatmanArtifact(); });
}

void HubLord::NotifyLordSkillUpgrade(int upgradeCount, LordSkillType type) {
  Notify([=](core::GameNotification& v) { v.OnNotiLordSkillUpgrade(upgradeCount, type); });
}

void HubLord::RspUseCoupon() {
  OpenNotifyPopup(rules::LocalText("String_UI_Mail", 13));
  NotifyUseCoupon();
}

void HubLord::NotifyUseCoupon() {
  Notify([](core::GameNotification& v) { v.OnUseCoupon(); });
}

}  // namespace routine
