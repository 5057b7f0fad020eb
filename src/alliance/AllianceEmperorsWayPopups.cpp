/*
 * Draws the fame screen and the donation popup from the alliance data held in GameData, with
 * grades, effects and costs looked up in the static tables. Awake binds the buttons and a hook
 * observer, Start draws once through Init, and later hooks run Init again. The donation popup
 * gives each slot row its type through Set, which stores the cost that the row's OnDonate later
 * checks against the wallet. Donations and cooldown resets are only requested through the hub;
 * this code reads the held alliance data and does not change it.
 */
#include "alliance/AllianceEmperorsWayPopups.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "alliance/AllianceActivityKit.h"
#include "alliance/AllianceActivityRows.h"
#include "alliance/AllianceScreenKit.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMission.h"
#include "routine/item/HubWallet.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/FameGradeTable.h"
#include "tables/groups/SymbolManagerTable.h"
#include "tables/readers/AllianceReaders.h"
#include "ui/HelpButton.h"

namespace alliance {

namespace {

namespace pc = packet_client2continent;
using nDataTables::AllianceContributeSlotType;
using nDataTables::StackableType;
constexpr const char* kFameSheet = "String_UI_Alliance";

// Copies the grade rows, or gives an empty list when the table is absent. Callers use the size as
// the highest grade, which relies on one row per grade counted from 1.
std::vector<nDataTables::cAllianceFameGrade_Attribute> FameRows() {
  const auto t = datatables::FameGradeTable();
  return t ? t->AllianceFameGrade_Attribute
           : std::vector<nDataTables::cAllianceFameGrade_Attribute>{};
}

// Falls back to a default record when any link of the chain is missing, so callers draw default
// values and need no null checks.
pc::AllianceFameInfo FameNow() {
  const auto* info = OwnAllianceInfo();
  if (info && info->MyAlliance && info->MyAlliance->FameInfo) return *info->MyAlliance->FameInfo;
  return {};
}

// Points into data owned by GameData, so use it at once and do not keep it across a refresh; null
// means that nothing is held.
const pc::RspGetAlFameGradeContributeInfo_data* ContributeInfo() {
  const auto& holder = core::GameData::MyAllianceInfo;
  return holder ? holder->GetAlFameGradeContributeInfo.get() : nullptr;
}

void CloseType(ui::PopupType type) {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(type);
}

}  // namespace

// The observer's callback holds a weak reference, so a hook that arrives after the popup is gone
// finds nothing to redraw.
void AllianceEmperorsWayPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<AllianceEmperorsWayPopup>();
  Observe(*this)->on = [weak](std::string_view hook) {
    // Other hooks are dropped here because Init also resets the browsed grades, and a needless run
    // would throw the reader back to the current grade.
    if (hook != "OnGetAllianceWeeklyQuestList" && hook != "OnModifiedAllianceInfo" &&
        hook != "OnChangeInvenItem")
      return;
    if (auto* s = weak.Get()) s->Init();
  };
  using P = AllianceEmperorsWayPopup;
  BindAt(this, "Buttons/Donation", &P::OnDonation);
  BindAt(this, "Buttons/Mission", &P::OnMission);
  BindAt(this, "Buttons/Achievement", &P::OnAchievenement);
  BindAt(this, "Buttons/ChangeSymbol", &P::OnChangeSymbol);
  BindAt(this, "Buttons/Store", &P::OnStore);
  BindAt(this, "Buttons/Honor", &P::OnHonor);
  Bind(this, rewardRightArrow.Get(), &P::OnRewardRightArrow);
  Bind(this, rewardLeftArrow.Get(), &P::OnRewardLeftArrow);
  Bind(this, effectRightArrow.Get(), &P::OnEffectRightArrow);
  Bind(this, effectLeftArrow.Get(), &P::OnEffectLeftArrow);
  BindAt(this, "BackButton", &P::OnClickBackButton);
  BindAt(this, "CloseButton", &P::OnCloseAllPopup);
  ui::HelpButton::Ensure(GetObject(), "HelpButton")
      ->SetInfo(nDataTables::ContentHelpGroupType::CHGT_AllianceFameGrade);
}

void AllianceEmperorsWayPopup::Start() {
  PopupController::Start();
  Init();
}

// Redraws the whole popup and puts both browsers back on the alliance's own grade, even if the
// lord had paged elsewhere.
void AllianceEmperorsWayPopup::Init() {
  allianceCoinLabel->SetText(
      Grouped(rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_AllianceCoin)));
  const pc::AllianceFameInfo fame = FameNow();
  const int g = fame.AlFameGrade;
  curGradeNameLabel->SetText(rules::GameUtils::GetAllianceFameGradeName(g));
  curGradeLvLabel->SetText(std::to_string(g));
  accumulateExLabel->SetText(Grouped(fame.AlFameExp));
  const auto rows = FameRows();
  // The span start is a choice of this popup: the donation popup passes ZeroAtGradeOne for its own
  // bar, so the two calls are not interchangeable.
  const activity::FameProgress p =
      activity::FameGradeProgress(rows, g, fame.AlFameExp, activity::FameSpanStart::GradeBelowNext);
  progressLabel->SetText(rules::LocalText(kFameSheet, 90, p.percent));
  progressBar->SetValue(static_cast<float>(p.ratio));
  Show(missionNoti.Get(), rules::GameUtils::CheckExistGetableAllianceMissionReward());
  // Both counters must be set before any arrow is tapped, since the arrow handlers step from them.
  curRewardGrade = curEffectGrade = g;
  ShowReward(g);
  ShowEffects(g);
}

// Follows the tables from grade to reward row, from there to an option group, and from the group
// to its symbol values. The collected options make the icon, while the group's first mapping names
// the symbol part.
void AllianceEmperorsWayPopup::ShowReward(int r) {
  const auto symbols = datatables::SymbolManagerTable();
  const nDataTables::cSymbolManager_RewardDisplay* reward = nullptr;
  if (symbols)
    for (const auto& row : symbols->SymbolManager_RewardDisplay)
      if (row.AllianceGradeType == r) {
        // The pointer refers to a row inside the symbol table, so it is only good while that table
        // is held by the local above.
        reward = &row;
        break;
      }
  // The two panels are exact opposites, so a grade without a reward row hides the old icon and
  // texts instead of clearing them.
  Show(emptyReward.Get(), !reward);
  Show(haveReward.Get(), reward != nullptr);
  if (reward) {
    std::vector<pc::AllianceSymbolOptionData> options;
    const nDataTables::cSymbolManager_GroupMapping* first = nullptr;
    for (const auto& m : symbols->SymbolManager_GroupMapping) {
      if (m.AllianceSymbolOptionGroupType != reward->AllianceSymbolOptionGroupType) continue;
      // Only the first mapping of the group is remembered, because its image group alone decides
      // the part name looked up below.
      if (!first) first = &m;
      for (const auto& a : symbols->SymbolManager_Attribute)
        if (a.AllianceSymbolValueType == m.AllianceSymbolValueType) {
          pc::AllianceSymbolOptionData d;
          d.ValueType = static_cast<uint16_t>(m.AllianceSymbolValueType);
          d.OptionType = static_cast<uint16_t>(a.AllianceSymbolOptionType);
          options.push_back(d);
          // Stops at the first attribute of this value type, so each mapping adds at most one
          // option; a mapping without an attribute adds none.
          break;
        }
    }
    rules::GameUtils::CreateAllianceSymbolIcon(symbolPos.Get(), &options);
    needGradeNameLabel->SetText(
        rules::LocalText(kFameSheet, 135, rules::GameUtils::GetAllianceFameGradeFullName(r)));
    std::string part;
    if (first)
      for (const auto& u : symbols->SymbolManager_UIGTMapping)
        if (u.UseImageGroupType == first->UseImageGroupType) {
          part = rules::LocalText(kFameSheet, u.NameString);
          break;
        }
    rewardGradeLabel->SetText(rules::LocalText(kFameSheet, 181, part));
  }
  const int top = static_cast<int>(FameRows().size());
  // The arrows keep the browsed grade in range. With 10 grade rows, grade 1 shows only the right
  // arrow, grade 10 only the left one, and grade 4 both.
  Show(rewardLeftArrow.Get(), r != 1);
  Show(rewardRightArrow.Get(), r == 1 || r != top);
}

// Fills the grid from row 0 with the effects of one grade, and count ends as both the number of
// effects and the first row to hide.
void AllianceEmperorsWayPopup::ShowEffects(int r) {
  int count = 0;
  if (const auto t = datatables::FameGradeTable())
    for (const auto& row : t->AllianceFameGrade_Effect) {
      if (row.FameGrade != r) continue;
      pc::Effect e;
      e.EffectTypeID = static_cast<uint16_t>(row.EffectTypeID);
      e.EffectValue = row.Value;
      EffectRow(*effectGrid, count++)->SetInfoForEffect(e);
    }
  // Rows left over from a longer grade must go: after a grade with 5 effects, one with 3 refills
  // rows 0 to 2 and hides the rest.
  HideRowsFrom(*effectGrid, count);
  Show(emptyEffect.Get(), count == 0);
  exGradeLabel->SetText(
      rules::LocalText(kFameSheet, 184, rules::GameUtils::GetAllianceFameGradeName(r)));
  const int top = static_cast<int>(FameRows().size());
  Show(effectLeftArrow.Get(), r != 1);
  Show(effectRightArrow.Get(), r == 1 || r != top);
}

void AllianceEmperorsWayPopup::OnDonation() {
  if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::AllianceEmperorsWayDonate);
}
void AllianceEmperorsWayPopup::OnMission() {
  if (auto* hub = routine::Hub<routine::HubAllianceMission>()) hub->OpenUI_AllianceWeeklyMission();
}
void AllianceEmperorsWayPopup::OnAchievenement() {
  if (auto* hub = routine::Hub<routine::HubAllianceMission>()) hub->OnenUI_AllianceAchievement();
}
void AllianceEmperorsWayPopup::OnChangeSymbol() {
  if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::AllianceSymbolChange);
}
void AllianceEmperorsWayPopup::OnStore() { OpenAllianceCoinShop(); }
// The handlers step the counter before drawing and do not check its range themselves; hiding the
// arrows at both ends is what stops the paging.
void AllianceEmperorsWayPopup::OnRewardRightArrow() { ShowReward(++curRewardGrade); }
void AllianceEmperorsWayPopup::OnRewardLeftArrow() { ShowReward(--curRewardGrade); }
void AllianceEmperorsWayPopup::OnEffectRightArrow() { ShowEffects(++curEffectGrade); }
void AllianceEmperorsWayPopup::OnEffectLeftArrow() { ShowEffects(--curEffectGrade); }
void AllianceEmperorsWayPopup::OnClickBackButton() {
  CloseType(ui::PopupType::AllianceEmperorsWay);
}
void AllianceEmperorsWayPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceEmperorsWayDonatePopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<AllianceEmperorsWayDonatePopup>();
  auto* observer = Observe(*this);
  // Capturing the raw observer is fine because the callback is stored in that same observer. The
  // upgraded flag is read when the hook fires, so it has to be set before then.
  observer->on = [weak, observer](std::string_view hook) {
    auto* s = weak.Get();
    if (!s) return;
    // A donation only plays its effects here; the numbers are redrawn when one of the hooks below
    // arrives.
    if (hook == "OnContributeForAlFameGrade")
      return s->OnContributeForAlFameGrade(observer->upgraded);
    if (hook == "OnGetAlFameGradeContributeInfo" || hook == "OnResetAlFameGradeContributeInfo" ||
        hook == "OnModifiedAllianceInfo")
      s->Init();
  };
  BindAt(this, "BackButton", &AllianceEmperorsWayDonatePopup::OnClickBackButton);
}

void AllianceEmperorsWayDonatePopup::Start() {
  PopupController::Start();
  Init();
}

// Redraws everything from the held data, including the three slot rows, and restarts the
// countdown.
void AllianceEmperorsWayDonatePopup::Init() {
  // The running countdown is stopped first, otherwise each refresh would leave one more loop
  // writing the same label every second.
  timer.Stop();
  timer = StartRoutine(Countdown(this));
  const auto rows = FameRows();
  const pc::AllianceFameInfo fame = FameNow();
  const int g = fame.AlFameGrade;
  // The highest grade equals the number of rows: with 10 rows, grade 10 is the maximum. The flag
  // is kept because the donation effect chosen later depends on it.
  max = g == static_cast<int>(rows.size());
  Show(maxLevel.Get(), max);
  Show(noneMaxLevel.Get(), !max);
  curGradeNameLabel->SetText(rules::GameUtils::GetAllianceFameGradeFullName(g));
  curGradeName2Label->SetText(rules::GameUtils::GetAllianceFameGradeFullName(g));
  // At the top there is no next grade to measure against, so the total experience is shown with a
  // full bar.
  if (max) {
    donateProgressLabel->SetText(Grouped(fame.AlFameExp));
    progressBar->SetValue(1);
  } else {
    nextGradeNameLabel->SetText(rules::GameUtils::GetAllianceFameGradeFullName(g + 1));
    const activity::FameProgress p = activity::FameGradeProgress(
        rows, g, fame.AlFameExp, activity::FameSpanStart::ZeroAtGradeOne);
    donateProgressLabel->SetText(
        rules::LocalText(kFameSheet, 10067, Grouped(p.done), Grouped(p.need)));
    progressBar->SetValue(static_cast<float>(p.ratio));
  }
  normalList->Set(AllianceContributeSlotType::ACST_NormalContribute);
  jacpotList->Set(AllianceContributeSlotType::ACST_NormalJacpot);
  bigList->Set(AllianceContributeSlotType::ACST_BigJacpot);
}

// Has no end of its own and runs until the handle in timer is stopped. The label is written before
// the first wait, so it does not stay blank for a second.
engine::Routine AllianceEmperorsWayDonatePopup::Countdown(AllianceEmperorsWayDonatePopup* self) {
  for (;;) {
    self->ShowRemain();
    co_await engine::WaitSeconds{1};
  }
}

void AllianceEmperorsWayDonatePopup::ShowRemain() {
  const auto* info = OwnAllianceInfo();
  // The stored cooltime is an end time, not a duration. An end of 5000 at server time 5300 gives
  // -300, which is clamped to 0; without alliance info the result is 0 as well.
  const int64_t left =
      std::max<int64_t>(0, (info ? info->MyAlFameGradeContributeCooltime : 0) - ServerNow());
  std::string text = rules::GameUtils::GetTimeTextUseNanoSec(left);
  // The remaining time is drawn in either case; the block flag only decides whether it is wrapped
  // in the text of a blocked lord.
  if (info && info->MyAlBlockFameGradeContribute) text = rules::LocalText(kFameSheet, 87, text);
  donateRemainTimeLabel->SetText(text);
}

// Switches all three effects off before turning any on, so a grade effect from an earlier donation
// cannot stay beside the new one. The grade effect follows max as the last Init left it.
void AllianceEmperorsWayDonatePopup::OnContributeForAlFameGrade(bool upgraded) {
  for (engine::Object* o : {progressEffect.Get(), noneMaxEffect.Get(), maxEffect.Get()})
    Show(o, false);
  Show(progressEffect.Get(), true);
  if (upgraded) Show(max ? maxEffect.Get() : noneMaxEffect.Get(), true);
}

void AllianceEmperorsWayDonatePopup::OnClickBackButton() {
  CloseType(ui::PopupType::AllianceEmperorsWayDonate);
}

void AllianceEmperorsWayDonateList::Awake() {
  View::Awake();
  Bind(this, &button->GetObject(), &AllianceEmperorsWayDonateList::OnDonate);
}

// Joins three sources for one slot: the table row with its name and multipliers, the server's slot
// state, and the base gains. It leaves the resource and amount in members so that OnDonate checks
// the same cost as the label shows.
void AllianceEmperorsWayDonateList::Set(AllianceContributeSlotType t) {
  type = t;
  const nDataTables::cAllianceContributeSlotAttribute* attribute = nullptr;
  if (const auto a = datatables::AllianceTable())
    for (const auto& row : a->AllianceContributeSlotAttribute)
      if (row.AllianceContributeType ==
              nDataTables::AllianceContributeType::ACT_AllianceFameGrade &&
          row.AllianceContributeSlotType == t) {
        attribute = &row;
        break;
      }
  // A slot that the server does not list keeps the record's default values. The search below has
  // no break, so the last entry of a type would win.
  pc::AllianceFameGradeContributeSlotInfo slot;
  const auto* info = ContributeInfo();
  if (info && info->AlFameGradeContributeSlotInfoList)
    for (const auto& s : *info->AlFameGradeContributeSlotInfoList)
      if (s.SlotType == static_cast<uint16_t>(t)) slot = s;
  Show(disableButton.Get(), !slot.IsActive);
  nameLabel->SetText(attribute ? rules::LocalText(kFameSheet, attribute->SlotNameCSV) : "");
  const auto fame = datatables::FameGradeTable();
  // Every slot starts from the first contribute row; the slots differ only through the multipliers
  // applied to it.
  const nDataTables::cAllianceFameGrade_Contribute* gains =
      fame && !fame->AllianceFameGrade_Contribute.empty() ? &fame->AllianceFameGrade_Contribute[0]
                                                          : nullptr;
  if (gains && attribute) {
    // Widening before the multiplication keeps the product in 64 bits: 200,000 times 20,000 is
    // 4,000,000,000, more than a 32-bit int can hold.
    exLabel->SetText(Grouped(int64_t{gains->GainFameEXP} * attribute->ContributeExpMultipleRate));
    honorLabel->SetText(
        Grouped(int64_t{gains->GainAllianceCoin} * attribute->AllianceCoinMultipleRate));
  }
  // A special slot takes both resource and price from the table. Otherwise the resource comes from
  // the server's info and the price is the base cost scaled by the slot's multiplier.
  if (slot.IsSpecialContribute && attribute) {
    stackableType = attribute->SpecialContributeCostRcsType;
    amount = attribute->SpecialContributeCostAmount;
  } else {
    stackableType = static_cast<StackableType>(info ? info->UseResourceType : 0);
    // The normal slot keeps 1, and only the two jackpot slots read a rate from the constants.
    int64_t multiplier = 1;
    if (t == AllianceContributeSlotType::ACST_BigJacpot)
      multiplier = rules::GameUtils::GetConstIntValue(
          nDataTables::ConstValueType::CVT_AllianceFameGradeContributeBigJacpotSlotRate);
    else if (t == AllianceContributeSlotType::ACST_NormalJacpot)
      multiplier = rules::GameUtils::GetConstIntValue(
          nDataTables::ConstValueType::CVT_AllianceFameGradeContributeJacpotSlotRate);
    // Without a contribute row the base cost is passed as nullopt, leaving SlotCost to decide the
    // amount.
    amount = activity::SlotCost(
        multiplier, gains ? datatables::DonationConsumeValue(*gains, stackableType) : std::nullopt);
  }
  costSprite->SetSpriteName(rules::GameUtils::GetResourceIcon(stackableType));
  costLabel->SetText(Grouped(amount));
}

// Gathers the facts and lets FameDonateCheck pick one outcome. All times are compared with a
// single reading of the server clock, so the check and the texts agree.
void AllianceEmperorsWayDonateList::OnDonate() {
  const auto* info = OwnAllianceInfo();
  if (!info) return;
  const int64_t now = ServerNow();
  const auto& town = core::GameData::MyTownInfo;
  const auto* wallet =
      town && town->MyWalletInfo_data ? town->MyWalletInfo_data->Wallet.get() : nullptr;
  // A missing wallet counts as not enough, so it can never lead to a request.
  const bool enough = wallet && rules::GameUtils::CheckTotalAmount(*wallet, stackableType, amount);
  switch (activity::FameDonateCheck(info->MyAlBlockFameGradeContribute, info->MyAlJoinTime, now,
                                    enough)) {
    // The braces are needed because a jump to a later case may not cross the initialisation of
    // these locals.
    case activity::FameDonate::PayCooldown: {
      auto weak = WeakAs<AllianceEmperorsWayDonateList>();
      // The gold price is worked out from the time left at this tap. The confirm action holds the
      // row weakly, since the popup may be closed while the offer is still open.
      core::services::GoldCoinOffer offer{
          rules::LocalText(kFameSheet, 146), rules::LocalText(kFameSheet, 147),
          rules::LocalText(kFameSheet, 156),
          rules::GameUtils::ExchangeNanoSecToGoldCoin(info->MyAlFameGradeContributeCooltime - now),
          [weak] {
            if (auto* s = weak.Get()) s->OnReset();
          }};
      if (auto* ui = ui::UIManager::instance())
        ui->OpenPopupWithArgs(core::services::HubPopup::UseGoldCoin, false, {offer});
      return;
    }
    case activity::FameDonate::TooNew:
      Toast(rules::LocalText(kFameSheet, 10166,
                             rules::GameUtils::GetTimeTextUseNanoSec(
                                 activity::FameNewMemberWaitTicks(info->MyAlJoinTime, now))));
      return;
    // Only the slot type is sent; the cost computed here serves the display and the local check.
    case activity::FameDonate::Send:
      if (auto* hub = routine::Hub<routine::HubAllianceMission>())
        hub->ReqContributeForAlFameGrade(type);
      return;
    case activity::FameDonate::LackResource: {
      auto* hub = routine::Hub<routine::HubWallet>();
      if (!hub) return;
      // This pointer shares its name with the rules namespace. The calls to rules::LocalText below
      // still work, because lookup of a name before :: ignores variables.
      auto* rules = core::services::Get<core::services::HubRules>();
      const bool package = rules && rules->CheckOpenPackage(
                                        nDataTables::BuyGoldActionType::BGAT_AllianceFameDonation);
      // Only a shortage of silver coins passes the fame donation action; other resources pass
      // BGAT_None. The package check changes nothing but the choice of text.
      hub->OpenLackResourcePopup(stackableType, amount,
                                 rules::LocalText(kFameSheet, package ? 177 : 178),
                                 stackableType == StackableType::RT_SilverCoin
                                     ? nDataTables::BuyGoldActionType::BGAT_AllianceFameDonation
                                     : nDataTables::BuyGoldActionType::BGAT_None);
      return;
    }
  }
}

// Runs when the gold offer is accepted. Nothing is changed locally; the popup redraws when the
// reset hook arrives.
void AllianceEmperorsWayDonateList::OnReset() {
  if (auto* hub = routine::Hub<routine::HubAllianceMission>())
    hub->ReqResetAlFameGradeContributeCoolTime();
}

// Has to run before either popup type is requested, as it ties the types to their controllers.
void RegisterAllianceEmperorsWayPopups() {
  ui::UIManager::RegisterPopupController<AllianceEmperorsWayPopup>(
      ui::PopupType::AllianceEmperorsWay);
  ui::UIManager::RegisterPopupController<AllianceEmperorsWayDonatePopup>(
      ui::PopupType::AllianceEmperorsWayDonate);
}

}  // namespace alliance
