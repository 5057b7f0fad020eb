/*
 * Drives the popup of actions on one lord. A SetInfo overload stores whom it is about, a member or
 * applicant or else a lord without alliance, and SetButtons then shows what the action sheet
 * grants for the rank pair Grades works out. Awake ties every button to its handler; the handlers
 * read the stored records, so SetInfo has to come first. The riskier actions ask for confirmation,
 * and their callbacks hold a weak handle and copied ids because the popup may be gone by the time
 * they run. Requests leave through hubs looked up at the moment of use.
 */
#include "alliance/AllianceMemberActionBtn.h"

#include <algorithm>
#include <cmath>

#include "alliance/AllianceAdmissionPopups.h"
#include "alliance/AllianceScreenKit.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "login/LordRelations.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceShop.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/item/HubWallet.h"
#include "routine/lord/HubLord.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/AllianceTable.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Markup.h"
#include "widgets/View.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AlliancePrivilegeLevelGroup;

namespace {

constexpr const char* kActionSheet = "String_UI_Alliance";
constexpr int kActionLeaderRank = 5;
// Server time and logout ticks count nanoseconds while the configured limit counts seconds; this
// factor brings them to one unit.
constexpr int64_t kActionNanoPerSec = 1'000'000'000;

ui::UIManager* ActionUi() { return ui::UIManager::instance(); }
routine::HubAllianceMembers* ActionHub() { return routine::Hub<routine::HubAllianceMembers>(); }
std::string ActionText(int key) { return rules::LocalText(kActionSheet, key); }

// Sits on the popup's own object and passes the rejection notice on. The popup is looked up at
// each notice, so no pointer to it is kept here.
class AllianceMemberActionObserver : public core::GameNotification {
 public:
  void OnRejectAllianceAdmission() override {
    if (auto* p = GetObject().GetComponent<AllianceMemberActionBtn>())
      p->OnRejectAllianceAdmission();
  }
};

// The viewer's rank, or 0 when no alliance is held or the own profile is not in it. Zero therefore
// also stands for no rank in the sheet lookup.
int ActionMyRank() {
  const auto& held = core::GameData::MyAllianceInfo;
  const auto* me = held ? held->GetMyProfile() : nullptr;
  return me ? me->PGLevel : 0;
}

// The first held member with the leader's rank, or null when none is listed. Callers use the
// result within the same call and never store it or hand it to a callback.
const pc::AllianceLordProfile* CurrentLeader() {
  for (const auto& m : rules::MyAllianceMembers())
    if (m.PGLevel == kActionLeaderRank) return &m;
  return nullptr;
}

// Tells whether the lord is among the applicants held for the own alliance. An entry without a
// lord record is skipped, and a list that has not arrived counts as no application.
bool HasOwnApplication(const std::string& lordID) {
  const auto& held = core::GameData::MyAllianceInfo;
  if (!held || !held->AllianceAdmissionList_data || !held->AllianceAdmissionList_data->List)
    return false;
  const auto& list = *held->AllianceAdmissionList_data->List;
  return std::any_of(list.begin(), list.end(), [&](const pc::AllianceAdmission& a) {
    return a.Lord && a.Lord->LordID.value_or("") == lordID;
  });
}

// Empty until the login reply is held.
std::string ActionMyLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login ? login->LordID.value_or("") : std::string();
}

}  // namespace

void AllianceMemberActionBtn::Awake() {
  PopupController::Awake();
  // The check keeps the object at one observer; a second one would run the rejection hook twice.
  if (!GetObject().GetComponent<AllianceMemberActionObserver>())
    GetObject().AddComponent<AllianceMemberActionObserver>();
  using A = AllianceMemberActionBtn;
  // Handlers are bound once here, whatever the popup shows later. A button the sheet does not
  // grant is hidden by SetButtons, not unbound.
  const std::pair<widgets::UIButton*, void (A::*)()> buttons[] = {
      {gDetailLordInfo.Get(), &A::OnDetailLordInfo},
      {gSupportResource.Get(), &A::OnSupportResource},
      {gSupportUnit.Get(), &A::OnSupportUnit},
      {gJoinMoveTown.Get(), &A::OnJoinMoveTown},
      {gKickOutAllianceMember.Get(), &A::OnKickOut},
      {gGiveAllianceLeader.Get(), &A::OnGiveLeader},
      {gBuyLeader.Get(), &A::OnBuyLeader},
      {gChangeAlliancePrivilegeLevelUp.Get(), &A::OnLevelUp},
      {gChangeAlliancePrivilegeLevelDown.Get(), &A::OnLevelDown},
      {gApproveAdmission.Get(), &A::OnApproveAdmission},
      {gRejectAdmission.Get(), &A::OnRejectAdmission},
      {gAllianceInvite.Get(), &A::OnAllianceInvite},
      {gDisbandAlliance.Get(), &A::OnDisbandAlliance},
      {gFlowerGift.Get(), &A::OnFlowerGift},
      {gGiveLeaderOther.Get(), &A::OnGiveLeaderOther},
      {gSendMail.Get(), &A::OnSendMail},
      {gAllianceOrder.Get(), &A::OnAllianceOrder},
      {backButton.Get(), &A::OnClickBackButton},
      {resumeButton.Get(), &A::OnClickBackButton},
  };
  // Back and resume share one handler, so both simply close the popup.
  for (const auto& [button, method] : buttons) OnClick(button, this, method);
  // The buttons' own names.
  const std::pair<widgets::UIButton*, int> names[] = {
      {gDetailLordInfo.Get(), 48103},
      {gSupportResource.Get(), 48104},
      {gSupportUnit.Get(), 48105},
      {gJoinMoveTown.Get(), 48106},
      {gKickOutAllianceMember.Get(), 48107},
      {gGiveAllianceLeader.Get(), 48108},
      {gBuyLeader.Get(), 48109},
      {gChangeAlliancePrivilegeLevelUp.Get(), 48110},
      {gChangeAlliancePrivilegeLevelDown.Get(), 48111},
      {gApproveAdmission.Get(), 29012},
      {gRejectAdmission.Get(), 29011},
      {gAllianceInvite.Get(), 48150},
      {gDisbandAlliance.Get(), 48151},
      {gFlowerGift.Get(), 48152},
      {gGiveLeaderOther.Get(), 48108},
      {gSendMail.Get(), 48153},
      {gAllianceOrder.Get(), 48154},
  };
  // A button without a label gets one made, so every entry of the table ends up with its text.
  // Unlike the lambda in SetButtons, this loop needs each button to exist.
  for (const auto& [button, key] : names) {
    engine::Object* label = widgets::FindOrCreatePath(button->GetObject(), "Label");
    auto* l = label->GetComponent<widgets::UILabel>();
    if (!l) l = label->AddComponent<widgets::UILabel>();
    l->SetText(ActionText(key));
  }
}

// Both records are copied, so the popup keeps showing the same lord when the held lists are
// replaced underneath it. A null admission means a plain member and also clears an applicant left
// from an earlier call.
void AllianceMemberActionBtn::SetInfo(const pc::AllianceLordProfile& _profile,
                                      const pc::AllianceAdmission* admission) {
  profile = _profile;
  hasAdmission = admission != nullptr;
  allianceAdmission = admission ? *admission : pc::AllianceAdmission{};
  allianceActionBtnType = AllianceActionBtnType::AllianceMember;
  SetButtons();
}

// Switches the popup to the invitation: from here on SetButtons takes picture and nickname from
// this record and leaves the profile unread for them.
void AllianceMemberActionBtn::SetInfo(const pc::NoAllianceLordInfo& lord) {
  noAllianceLordInfo = lord;
  allianceActionBtnType = AllianceActionBtnType::AllianceInvite;
  SetButtons();
}

// The target of an invitation has no rank yet, hence 0. With a viewer of rank 4, a fellow member
// of rank 2 gives (4, 2), a lord to invite (4, 0), and a rank 2 member of another alliance (0, 2),
// because the own rank means nothing there.
std::pair<int, int> AllianceMemberActionBtn::Grades() const {
  if (allianceActionBtnType == AllianceActionBtnType::AllianceInvite) return {ActionMyRank(), 0};
  const bool ours =
      HasOwnApplication(profile.LordID.value_or("")) ||
      rules::GameUtils::CheckMyAllianceMemberUseNickname(profile.Nickname.value_or(""));
  // An applicant is not in the member list yet, so his application alone has to make him one of
  // ours; otherwise the viewer would drop to 0 and the approval row would not be found.
  return {ours ? ActionMyRank() : 0, profile.PGLevel};
}

// Reads only stored fields and held data, so it can be run again to refresh the popup. Every sheet
// button is set on each run, shown or hidden, so nothing stays from the lord before.
void AllianceMemberActionBtn::SetButtons() {
  const bool invite = allianceActionBtnType == AllianceActionBtnType::AllianceInvite;
  const uint16_t hero = invite ? noAllianceLordInfo.MainGreatmanType : profile.MainGreatmanType;
  txLord->mainTexture =
      rules::GameUtils::GetBigGreatManImage(static_cast<nDataTables::GreatManType>(hero));
  // Players choose their nicknames; escaping keeps markup in one from being drawn as formatting.
  lbNickname->SetText(widgets::EscapeMarkup(
      (invite ? noAllianceLordInfo.Nickname : profile.Nickname).value_or("")));

  // The order of the pair matters: the viewer's rank selects first, the target's second.
  const auto [viewer, target] = Grades();
  const auto table = datatables::AllianceTable();
  const nDataTables::cAllianceMemberActionButton* row =
      table ? table->GetMemberActionButton(static_cast<AlliancePrivilegeLevelGroup>(viewer),
                                           static_cast<AlliancePrivilegeLevelGroup>(target))
            : nullptr;
  // A pair the sheet does not list offers nothing.
  const auto show = [](widgets::UIButton* b, bool on) {
    // A button missing from the layout is passed over.
    if (b) b->GetObject().SetActive(on);
  };
  show(gDetailLordInfo.Get(), row && row->DetailLordInfo == 1);
  show(gKickOutAllianceMember.Get(), row && row->KickOutAllianceMember == 1);
  show(gJoinMoveTown.Get(), row && row->JoinMoveTown == 1);
  show(gGiveAllianceLeader.Get(), row && row->GiveAllianceLeader == 1);
  show(gChangeAlliancePrivilegeLevelDown.Get(), row && row->ChangeAlliancePrivilegeLevelDown == 1);
  show(gChangeAlliancePrivilegeLevelUp.Get(), row && row->ChangeAlliancePrivilegeLevelUp == 1);
  show(gSupportResource.Get(), row && row->SupportResource == 1);
  show(gSupportUnit.Get(), row && row->SupportUnit == 1);
  const pc::AllianceLordProfile* leader = CurrentLeader();
  // The leader sees this entry whenever the sheet grants it; others need a known leader who is
  // offline. A viewer of rank 3 sees it while the leader is away and loses it at the next fill
  // once he is online. How long he has been away is not looked at here but on confirmation, in
  // BuyLeaderRefusal.
  show(gBuyLeader.Get(),
       row && row->BuyLeader == 1 && (viewer == kActionLeaderRank || (leader && !leader->Online)));
  // The sheet's other columns, each where its context holds: an application to judge, a lord
  // without alliance to invite, a member of the own alliance.
  const bool member = !invite && !hasAdmission && target > 0;
  // Both verdicts need an application as well as the sheet's grant, since their handlers send the
  // stored one.
  show(gApproveAdmission.Get(), row && hasAdmission && row->AllianceApproveAdmission == 1);
  show(gRejectAdmission.Get(), row && hasAdmission && row->AllianceRejectAdmission == 1);
  show(gAllianceInvite.Get(), row && invite && row->AllianceInvite == 1);
  show(gDisbandAlliance.Get(), row && member && row->DisbandAlliance == 1);
  show(gSendMail.Get(), row && member && row->SendMail == 1);
  show(gAllianceOrder.Get(), row && member && row->AllianceOrder == 1);
  // No sheet column is read for the gift: any listed pair with a member as target gets it, and the
  // flower hub decides about entry when it is tapped.
  show(gFlowerGift.Get(), row && member);
  // Below the leader the hand-over entry is there, and tells who may use it.
  show(gGiveLeaderOther.Get(),
       row && member && viewer > 0 && viewer < kActionLeaderRank && row->GiveAllianceLeader != 1);
}

// Not a plain query: for a lifted town it also opens the notice. A caller that gets true must stop
// without showing anything more.
bool AllianceMemberActionBtn::TownLifted() const {
  if (!profile.IsTownLift) return false;
  OkPopup(ActionText(40181), ActionText(40182), ActionText(40183));
  return true;
}

void AllianceMemberActionBtn::OnDetailLordInfo() {
  login::OpenLordPopup(profile.LordID.value_or(""));
}

void AllianceMemberActionBtn::OnSupportResource() {
  if (TownLifted()) return;
  if (ActionHub()) routine::Hub<routine::HubFieldMarchPopups>()->OpenPopup_TradingPost(profile);
}

// A support march already standing in this town is shown instead of sending another; only without
// one does the way to a new march open.
void AllianceMemberActionBtn::OnSupportUnit() {
  if (TownLifted()) return;
  const std::vector<int32_t> townPos = profile.TownPos.value_or(std::vector<int32_t>{});
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyMarchList_data && town->MyMarchList_data->SingleInfoList) {
    // Purpose, state and destination must all match. A support march still on the road to the town
    // fails on the state, one that stands in another town on the position, and both lead on to the
    // next march.
    for (const pc::SingleMarchInfo& march : *town->MyMarchList_data->SingleInfoList) {
      const bool staying =
          march.Purpose ==
              static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_SupportTroop) &&
          march.CurrentState ==
              static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest) &&
          march.DstPos.value_or(std::vector<int32_t>{}) == townPos;
      if (staying) {
        // The march is copied into the argument, so the popup does not depend on the list staying
        // as it is.
        OpenWithArgs(ui::PopupType::SupportTroopInfo, {std::any(march)});
        return;
      }
    }
  }
  if (!ActionHub()) return;
  SendSupportTroopToTown(profile.LordID.value_or(""), townPos, profile.TownLv);
}

// Uses nothing of the action popup, so it also works after that has closed. Position and level are
// copied into the callback, because the caller's references need not live until the reply.
void SendSupportTroopToTown(const std::string& lordID, const std::vector<int32_t>& townPos,
                            uint8_t townLv) {
  auto* shop = routine::Hub<routine::HubAllianceShop>();
  if (!shop) return;
  shop->ReqGetAllianceSupportTroopCount(
      lordID,
      [townPos, townLv](const std::shared_ptr<pc::RspGetAllianceSupportTroopCount_data>& rsp) {
        if (!rsp) return;
        // A refused count shows its error and opens nothing.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          // The refusal is reported under the command that caused it, so the error handling knows
          // which request failed.
          if (auto* net = routine::HubNet::Current())
            net->IsError(pc::CommandID::GetAllianceSupportTroopCount, rsp->Error);
          return;
        }
        // Both counts go to the popup as the server gave them; the room left is not worked out
        // here.
        if (auto* popups = routine::Hub<routine::HubFieldMarchPopups>())
          popups->OpenPopup_SupportTroop_Single(
              townPos, nDataTables::FieldObjType::FO_Town, townLv, rsp->CurrentStayTroopCnt,
              rsp->MaxStayTroopCnt, 0, nDataTables::SingleMarchPurpose::SMPP_SupportTroop, 0);
      });
}

void AllianceMemberActionBtn::OnJoinMoveTown() {
  const std::string okText = rules::LocalText("String_UI_OK", 40001);
  // A lord cannot be asked to move next to himself. This notice has the same title but no
  // callback, so confirming it sends nothing.
  if (profile.LordID.value_or("") == ActionMyLordID()) {
    OkPopup(ActionText(40106), ActionText(40128), okText);
    return;
  }
  auto weak = WeakAs<AllianceMemberActionBtn>();
  const std::string id = profile.LordID.value_or("");
  OkPopup(
      ActionText(40106),
      rules::LocalText(kActionSheet, 40107, widgets::EscapeMarkup(profile.Nickname.value_or(""))),
      okText, [weak, id] {
        // The popup closes first, but the request does not depend on it: with the popup already
        // gone, the copied id still reaches the hub.
        if (auto* self = weak.Get()) self->OnClickBackButton();
        if (ActionHub())
          routine::Hub<routine::HubAllianceLookup>()->ReqSendAllianceInviteTownMoveNearfield(id);
      });
}

// No question is asked here, since the hub opens the confirmation itself and needs the whole
// profile for it.
void AllianceMemberActionBtn::OnKickOut() {
  if (ActionHub()) ActionHub()->OpenOkPopupForKickAllianceMember(profile);
}

void AllianceMemberActionBtn::OnGiveLeader() {
  const int limit = core::GameConst::MakeAllianceLimitCastleLevel_Min;
  // The new leader's town must reach the level needed to found an alliance. With a limit of 10, a
  // town of level 9 gets the notice and ends here, while level 10 goes on to the confirmation.
  if (profile.TownLv < limit) {
    OkPopup(ActionText(40179), rules::LocalText(kActionSheet, 100004, limit), ActionText(10091));
    return;
  }
  auto weak = WeakAs<AllianceMemberActionBtn>();
  const std::string id = profile.LordID.value_or("");
  OkPopup(
      ActionText(40179),
      rules::LocalText(kActionSheet, 40109, widgets::EscapeMarkup(profile.Nickname.value_or(""))),
      ActionText(10091), [weak, id] {
        if (auto* self = weak.Get()) self->OnClickBackButton();
        if (ActionHub()) ActionHub()->ReqGiveAllianceLeader(id);
      });
}

// Promotion and demotion differ only in texts and request, so one flag carries the choice through.
// It is captured by value along with the id, as the answer comes after this call has returned.
void AllianceMemberActionBtn::ConfirmRankChange(bool up) {
  auto weak = WeakAs<AllianceMemberActionBtn>();
  const std::string id = profile.LordID.value_or("");
  OkPopup(ActionText(up ? 40104 : 40105), ActionText(up ? 40130 : 40131), ActionText(10091),
          [weak, id, up] {
            if (auto* self = weak.Get()) self->OnClickBackButton();
            if (!ActionHub()) return;
            if (up)
              ActionHub()->ReqUpAllianceMemberPrivilegeGroupLevel(id);
            else
              ActionHub()->ReqDownAllianceMemberPrivilegeGroupLevel(id);
          });
}

void AllianceMemberActionBtn::OnLevelUp() { ConfirmRankChange(true); }

void AllianceMemberActionBtn::OnLevelDown() { ConfirmRankChange(false); }

// The order of the checks decides which reason is told: the leader's presence, then the length of
// his absence, then the price. With a limit of 604,800 seconds, a leader gone for 259,200 gives 2
// even if the gold is short as well. Without a known leader only the price is checked. It touches
// no state, so it can be tried with any values.
int AllianceMemberActionBtn::BuyLeaderRefusal(const pc::AllianceLordProfile* leader,
                                              int64_t serverTime, int64_t goldCoins, int64_t cost) {
  if (leader && leader->Online) return 1;
  // The product needs 64 bits: 604,800 seconds become 604,800,000,000,000 nanoseconds.
  const int64_t limit =
      static_cast<int64_t>(core::GameConst::AvailableToBuyAllianceLeaderLimitTimeSec) *
      kActionNanoPerSec;
  // An absence of exactly the limit is long enough, just as gold equal to the cost is enough
  // below.
  if (leader && serverTime - leader->LastLogoutTick < limit) return 2;
  if (goldCoins < cost) return 3;
  return 0;
}

// Only shows the offer. Whether the purchase is allowed is judged after confirmation, because the
// leader can come online or the gold change while the popup is open.
void AllianceMemberActionBtn::OnBuyLeader() {
  int64_t cost = 0;
  if (const auto table = datatables::AllianceTable()) {
    const int rank = ActionMyRank();
    // The price depends on the buyer's rank, not the leader's; the first row for that rank counts.
    for (const auto& row : table->AllianceBuyLeaderCost)
      if (static_cast<int>(row.AlliancePrivilegeLevelGroup) == rank) {
        cost = row.BuyLeaderCost;
        break;
      }
  }
  // Whole days for the text only, rounded to the nearest: 604,800 seconds read as 7, and 600,000,
  // about 6.94 days, as 7 too. The check itself works with the exact seconds.
  const int days = static_cast<int>(
      std::lround(core::GameConst::AvailableToBuyAllianceLeaderLimitTimeSec / 86400.0));
  const pc::AllianceLordProfile* leader = CurrentLeader();
  const std::string since = rules::GameUtils::CalcNanoSecToLastTime(
      routine::HubNet::CurrentServerTime() - (leader ? leader->LastLogoutTick : 0));
  auto* popup =
      ActionUi() ? ActionUi()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin) : nullptr;
  if (!popup) return;
  auto weak = WeakAs<AllianceMemberActionBtn>();
  // The cost shown is the cost captured, so the confirmation tests the gold against the price the
  // player has seen.
  popup->SetData(ActionText(40108), rules::LocalText(kActionSheet, 40133, days, cost, since),
                 ActionText(40171), cost, [weak, cost] {
                   if (auto* self = weak.Get()) self->BuyLeaderConfirmed(cost);
                 });
}

void AllianceMemberActionBtn::BuyLeaderConfirmed(int64_t cost) {
  const int days = static_cast<int>(
      std::lround(core::GameConst::AvailableToBuyAllianceLeaderLimitTimeSec / 86400.0));
  const int64_t gold =
      rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  // Leader, time and gold are read afresh here rather than taken over from the offer. Each refusal
  // returns, so only a 0 reaches the request.
  switch (BuyLeaderRefusal(CurrentLeader(), routine::HubNet::CurrentServerTime(), gold, cost)) {
    case 1:
      OkPopup("", rules::LocalText(kActionSheet, 40132, days), ActionText(10091));
      return;
    case 2:
      Toast(rules::LocalText(kActionSheet, 40132, days));
      return;
    case 3:
      // The player is told the missing part, not the price: a cost of 1000 with 650 coins held
      // asks for 350.
      if (ActionHub())
        routine::Hub<routine::HubWallet>()->OpenLackResourcePopup(
            nDataTables::StackableType::ST_GoldCoin, cost - gold);
      return;
    default:
      break;
  }
  auto weak = WeakAs<AllianceMemberActionBtn>();
  if (ActionHub())
    ActionHub()->ReqBuyAllianceLeader([weak] {
      // The success message does not hang on the popup, so it appears even when the player has
      // closed it before the reply.
      Toast(ActionText(40180));
      if (auto* self = weak.Get()) self->OnClickBackButton();
    });
}

void AllianceMemberActionBtn::OnApproveAdmission() {
  auto weak = WeakAs<AllianceMemberActionBtn>();
  // The popup closes through the callback handed over here, not on the tap, so it stays open until
  // the approval calls back.
  if (hasAdmission)
    ApproveAdmission(allianceAdmission, [weak] {
      if (auto* self = weak.Get()) self->OnClickBackButton();
    });
}

void AllianceMemberActionBtn::OnRejectAdmission() {
  // The reply's hook closes the confirmation and this popup.
  if (hasAdmission) RejectAdmission(allianceAdmission);
}

void AllianceMemberActionBtn::OnAllianceInvite() {
  // The invitee's record is filled only in this mode; in the other one the id would belong to
  // nobody or to a lord shown before.
  if (allianceActionBtnType != AllianceActionBtnType::AllianceInvite) return;
  auto weak = WeakAs<AllianceMemberActionBtn>();
  const std::string id = noAllianceLordInfo.LordID.value_or("");
  OkPopup("",
          rules::LocalText(kActionSheet, 100012,
                           widgets::EscapeMarkup(noAllianceLordInfo.Nickname.value_or(""))),
          ActionText(40034), [weak, id] {
            // The invitation goes out first, then the confirmation and this popup close, the upper
            // one before the one beneath it.
            if (auto* hub = routine::Hub<routine::HubAllianceLookup>())
              hub->ReqSendAllianceInviteMail(id);
            if (ActionUi()) ActionUi()->ClosePopup(ui::PopupType::OK);
            if (auto* self = weak.Get()) self->OnClickBackButton();
          });
}

void AllianceMemberActionBtn::OnDisbandAlliance() {
  OkPopup("", ActionText(40038), ActionText(10091), [] {
    // All popups go before the request, so no screen of the alliance stays open over its end. The
    // callback captures nothing and needs no weak handle.
    if (ActionUi()) ActionUi()->CloseAllPopup();
    if (auto* hub = routine::Hub<routine::HubAllianceMembership>()) hub->ReqDisbandAlliance();
  });
}

void AllianceMemberActionBtn::OnFlowerGift() {
  // The member's popularity is asked first: the send popup shows it.
  const std::string lord = profile.LordID.value_or("");
  auto* lords = routine::Hub<routine::HubLord>();
  auto* flowers = routine::Hub<routine::HubFlowerGift>();
  // Entry is checked last, so the flower hub is asked only when there is a lord to send to and
  // both hubs are there.
  if (!lords || !flowers || lord.empty() || !flowers->CheckFlowerGiftEntry()) return;
  lords->ReqGetNeighborLordInfo(
      lord,
      [lord](const std::shared_ptr<packet_client2continent::RspGetNeighborLordInfo_data>& rsp) {
        auto* gifts = routine::Hub<routine::HubFlowerGift>();
        // The hub is looked up again instead of captured, as the reply may come much later than
        // the tap. A reply without the lord's record opens nothing.
        if (!gifts || !rsp->LordInfo) return;
        const auto& info = *rsp->LordInfo;
        gifts->OpenPopup_FlowerGiftSend(nDataTables::GreatManType(info.MainGreatManType),
                                        info.PopularPoint, info.Nickname.value_or(""), lord);
      });
}

void AllianceMemberActionBtn::OnGiveLeaderOther() { Toast(ActionText(40129)); }

void AllianceMemberActionBtn::OnSendMail() {
  if (ActionUi()) ActionUi()->OpenNotYetRealization();
}

void AllianceMemberActionBtn::OnAllianceOrder() {
  core::Debug::Log("alliance order: not available yet");
}

// Reached through the observer, not a button. The confirmation closes first because it lies over
// this popup.
void AllianceMemberActionBtn::OnRejectAllianceAdmission() {
  if (!ActionUi()) return;
  ActionUi()->ClosePopup(ui::PopupType::OK);
  OnClickBackButton();
}

// Also the way the confirmation callbacks close the popup. It goes by popup type, and does nothing
// once the UI manager is gone.
void AllianceMemberActionBtn::OnClickBackButton() {
  if (ActionUi()) ActionUi()->ClosePopup(ui::PopupType::AllianceMemberActionBtn);
}

}  // namespace alliance
