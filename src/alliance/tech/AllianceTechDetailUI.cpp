/*
 * Draws the popup of one alliance technology and sends its contribute, recommend and
 * research-start requests. The row and state passed at opening are copied into the popup,
 * PopupSetting draws from those copies, and UIUpdate refreshes the cooldown and research timers.
 * Replies and notices come back through an observer component on the same object, which makes the
 * popup update its copies, redraw or ask for fresh data. The member's honor, cooldown and block
 * flag stay in the shared alliance record, which is both read and written here. A contribution
 * takes two steps: the click stores the amounts and the reply applies them.
 */
#include "alliance/tech/AllianceTechDetailUI.h"

#include <algorithm>
#include <string>

#include "alliance/AllianceActivityKit.h"
#include "alliance/AllianceScreenKit.h"
#include "alliance/tech/AllianceTechMainUI.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"
#include "routine/alliance/HubAllianceShop.h"
#include "routine/alliance/HubAllianceTech.h"
#include "routine/item/HubWallet.h"
#include "routine/session/HubDailyReset.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/TownHolder.h"

namespace alliance {

namespace {

namespace pc = packet_client2continent;
using nDataTables::AllianceContributeSlotType;
using nDataTables::StackableType;
using tech::TechState;

constexpr const char* kTechDetailSheet = "String_UI_Alliance";
// The background height follows the state: the tall one leaves room for the three contribution
// slots, the other two fit the research timer and the mastered panel.
constexpr int kTechDetailTallHeight = 500;
constexpr int kTechDetailResearchHeight = 410;
constexpr int kTechDetailMasterHeight = 350;

// Returns the shared record itself, not a copy, so a write through the pointer is seen by every
// other reader of it. Null when the holder, its data or the info inside is absent, so callers test
// it each time.
pc::MyAllianceInfo* MutableOwnAlliance() {
  const auto& holder = core::GameData::MyAllianceInfo;
  const auto& mine = holder ? holder->MyAllianceInfo_data : nullptr;
  return mine && mine->Info ? mine->Info.get() : nullptr;
}

// Differences between two of these ticks go to the time formatter as nanoseconds, so end ticks
// must be compared with this clock and not with the device's.
int64_t TechDetailServerTick() { return routine::HubNet::CurrentServerTick(); }

// Sits beside the popup on the same object and looks it up again for each notice, so a notice that
// finds no popup component is dropped.
class TechDetailObserver : public core::GameNotification {
 public:
  AllianceTechDetailUI* Popup() const { return GetObject().GetComponent<AllianceTechDetailUI>(); }
  void OnNotifyRspAllianceTechContribute(
      const pc::RspContributeAllianceTechnology_data& r) override {
    if (auto* p = Popup()) p->OnNotifyRspAllianceTechContribute(r);
  }
  void OnNotifyRspAllianceTechDetailInfo(
      const pc::RspGetAllianceTechnologyDetailInfo_data& r) override {
    if (auto* p = Popup()) p->OnNotifyRspAllianceTechDetailInfo(r);
  }
  void OnCompleteAllianceResearch(const pc::NotiCompleteAllianceResearch_data& d) override {
    if (auto* p = Popup())
      p->OnCompleteAllianceResearch(static_cast<nDataTables::AllianceTechnologyType>(d.TechType));
  }
  void OnNotifyRspAllianceTechCategoryData(nDataTables::AllianceTechnologyCategoryType) override {
    if (auto* p = Popup()) p->OnNotifyRspAllianceTechCategoryData();
  }
  void OnNotifyAllianceTechResearchStartFail() override {
    if (auto* p = Popup()) p->OnNotifyAllianceTechResearchStartFail();
  }
  void OnChangeBuffInfo() override {
    if (auto* p = Popup()) p->OnChangeBuffInfo();
  }
  // An effect change can alter the contribution bonuses just as a buff change does, so both lead
  // to the same recalculation.
  void OnChangeEffect() override {
    if (auto* p = Popup()) p->OnChangeBuffInfo();
  }
  void OnRequestUpdateAllianceTechDate() override {
    if (auto* p = Popup()) p->OnRequestUpdateAllianceTechDate();
  }
};

}  // namespace

void AllianceTechDetailUI::Awake() {
  PopupController::Awake();
  // A second observer on the object would pass every notice on twice, so one is added just when
  // none is there.
  if (!GetObject().GetComponent<TechDetailObserver>())
    GetObject().AddComponent<TechDetailObserver>();
  OnClick(BackButton.Get(), this, &AllianceTechDetailUI::OnClickBackButton);
  OnClick(RecommendBtn.Get(), this, &AllianceTechDetailUI::OnClickRecommendBtn);
  OnClick(ResearchStartBtn.Get(), this, &AllianceTechDetailUI::OnClickResearchStartBtn);
}

// The popup is drawn from the stored row and state, so SetQueuedArgs or SetData has to have run
// before this.
void AllianceTechDetailUI::Start() {
  PopupController::Start();
  PopupSetting();
  UIUpdate();
}

void AllianceTechDetailUI::SetQueuedArgs(const std::vector<std::any>& args) {
  using Attr = std::shared_ptr<const nDataTables::cAllianceTechnologyAttribute>;
  using Rsp = std::shared_ptr<pc::RspGetAllianceTechnologyDetailInfo_data>;
  using Category = std::shared_ptr<pc::AllianceTechnologyCategoryInfo>;
  const Attr* attr = nullptr;
  const tech::TechPopupState* state = nullptr;
  const Rsp* rsp = nullptr;
  const Category* category = nullptr;
  // Arguments are recognised by type, not by position: the pointer form of any_cast gives null on
  // a mismatch, and the first match of each type is kept. The pointers lead into args and are used
  // up before the call returns.
  for (const auto& a : args) {
    if (!attr) attr = std::any_cast<Attr>(&a);
    if (!state) state = std::any_cast<tech::TechPopupState>(&a);
    if (!rsp) rsp = std::any_cast<Rsp>(&a);
    if (!category) category = std::any_cast<Category>(&a);
  }
  // With just a row and a state there is no reply, and the detail and category records keep the
  // values they already have.
  if (rsp && *rsp) SetResponsedData(**rsp, category ? category->get() : nullptr);
  if (attr && *attr && state) SetData(**attr, *state);
}

// A missing part of the reply becomes an empty record, so nothing of an earlier technology stays
// behind.
void AllianceTechDetailUI::SetResponsedData(const pc::RspGetAllianceTechnologyDetailInfo_data& rsp,
                                            const pc::AllianceTechnologyCategoryInfo* category) {
  curDetailinfo = rsp.TechInfo ? *rsp.TechInfo : pc::AllianceTechnologyDetailInfo{};
  curRspCategoryInfo = category ? *category : pc::AllianceTechnologyCategoryInfo{};
}

// The privilege grade and the contribution bonuses are read here, ahead of the first draw, because
// the buttons depend on the grade and the slot amounts on the bonuses.
void AllianceTechDetailUI::SetData(const nDataTables::cAllianceTechnologyAttribute& attrData,
                                   const tech::TechPopupState& state) {
  curAttrTableData = attrData;
  curPopupState = state;
  myPrivilegeGrade = rules::GameUtils::GetMyAlliancePrivilegeLevelGroup();
  SetEffectValue();
}

// Keeps the effect values in buffs, where SlotViews takes them from. After a change of effects
// this has to run before the slots are rebuilt, or they would still show the old amounts.
void AllianceTechDetailUI::SetEffectValue() {
  using nDataTables::EffectGroupType;
  buffs.exp = rules::GameUtils::GetEffectValue(EffectGroupType::EG_AllianceContributeExpPoint);
  buffs.food = rules::GameUtils::GetEffectValue(EffectGroupType::EG_AllianceContributeFoodResource);
  buffs.wood = rules::GameUtils::GetEffectValue(EffectGroupType::EG_AllianceContributeWoodResource);
  buffs.stone =
      rules::GameUtils::GetEffectValue(EffectGroupType::EG_AllianceContributeStoneResource);
  buffs.iron = rules::GameUtils::GetEffectValue(EffectGroupType::EG_AllianceContributeIronResource);
}

bool AllianceTechDetailUI::HasResearchAuth() const {
  return AllianceTechMainIcon::IsHaveResearchAuth(myPrivilegeGrade);
}

// Redraws the whole popup from the stored row, state and detail record. It can be called again at
// any time after SetData, and the reply handlers do so whenever the state or experience changes.
void AllianceTechDetailUI::PopupSetting() {
  const auto category = curAttrTableData.AllianceTechnologyCategoryType;
  const auto type = curAttrTableData.AllianceTechnologyType;
  TechIcon->SetSpriteName(curAttrTableData.AllyTechIcon);
  TechTitleLabels->SetText(rules::GameUtils::GetAllianceTechnologyName(type));
  TechExplainLabel->SetText(rules::GameUtils::GetAllianceTechnologyExplain(type));
  RecommendBtnLabel->SetText(
      rules::LocalText(kTechDetailSheet, curPopupState.recommendState ? 30020 : 30017));
  // A technology without a short record counts as level 0. Level 0 shows an effect of 0 without a
  // table lookup; at level 3 the lookups are for level 3 now and level 4 next.
  const int level = curPopupState.shortInfo ? curPopupState.shortInfo->TechLevel : 0;
  const int effectKey = curAttrTableData.AllyTechEffectMeasureKey;
  const float cur =
      level != 0 ? AllianceTechMainIcon::CategoryGroupMapping(category, type, level).EffectValue
                 : 0.f;
  CurEffectLabels->SetText(rules::LocalText("String_UI_LordInfo", effectKey, cur));
  // A mastered technology has no next level to look up, so this label is left as it is.
  if (curPopupState.allianceTechState != TechState::Master)
    NextEffectLabels->SetText(rules::LocalText(
        "String_UI_LordInfo", effectKey,
        AllianceTechMainIcon::CategoryGroupMapping(category, type, level + 1).EffectValue));
  // Has to come before the switch, because it sets expPoint, which decides below between the
  // recommend and the start button.
  UpdateExpBar(static_cast<int32_t>(curDetailinfo.TechExp));
  SetStarProgress();
  // Every state panel is switched off first and the switch turns on what the state needs, so a
  // redraw after a state change leaves no panel of the old state visible.
  for (engine::Object* o : {ContributeParts.Get(), ContributeAbleParts.Get(),
                            ContributeLockParts.Get(), IconEffectObj.Get(), ResearchingParts.Get(),
                            ResearchReadyParts.Get(), RecommendParts.Get(), MasterParts.Get()})
    o->SetActive(false);
  // A record without a slot list is treated as one with an empty list.
  const auto& slots = curDetailinfo.MyAvailableContributeSlot.value_or(
      std::vector<pc::AllianceContributeSlotInfo>{});
  switch (curPopupState.allianceTechState) {
    case TechState::ContributeAble:
    case TechState::ResearchReady: {
      ContributeParts->SetActive(true);
      ContributeAbleParts->SetActive(true);
      BGSprite->SetHeight(kTechDetailTallHeight);
      SetContributeGroupData(slots);
      // A member without research authority sees the slots but neither button. With it and a need
      // of 1000, expPoint 400 shows the recommend button, 1000 shows the start button, and 1000
      // while another technology is being researched shows neither.
      if (HasResearchAuth()) {
        const int64_t need =
            curPopupState.groupInfo ? curPopupState.groupInfo->NeedContributeExp : 0;
        const bool full = expPoint >= need;
        if (!full) RecommendParts->SetActive(true);
        if (full && !curPopupState.researchingAnother) {
          ResearchReadyParts->SetActive(true);
          RecommendParts->SetActive(false);
        }
      }
      break;
    }
    case TechState::Researching:
      BGSprite->SetHeight(kTechDetailResearchHeight);
      ResearchingParts->SetActive(true);
      IconEffectObj->SetActive(true);
      break;
    case TechState::Master:
      BGSprite->SetHeight(kTechDetailMasterHeight);
      MasterParts->SetActive(true);
      SetStarProgress();
      break;
    // A locked technology still shows its slots, with the lock panel in place of the able panel
    // that holds the cooldown timer.
    case TechState::Locked:
      ContributeParts->SetActive(true);
      ContributeLockParts->SetActive(true);
      BGSprite->SetHeight(kTechDetailTallHeight);
      SetContributeGroupData(slots);
      break;
    default:
      break;
  }
}

// Besides drawing the bar, this stores the experience in expPoint, which later contributions add
// to and the ready check compares with the need.
void AllianceTechDetailUI::UpdateExpBar(int64_t exp) {
  const int64_t need = curPopupState.groupInfo ? curPopupState.groupInfo->NeedContributeExp : 0;
  // A mastered technology opens without a detail record: its bar stands full, not at 0.
  if (curPopupState.allianceTechState == TechState::Master) exp = std::max(exp, need);
  // The phase count of the row splits the need into parts: the label shows the shown and per
  // values of the bar, while expPoint keeps its own figure for the arithmetic.
  const auto bar = tech::ExpBarOf(exp, need, curAttrTableData.SplitContributePhase);
  expPoint = bar.expPoint;
  ExpProgressLabel->SetText(base::Format("{0}/{1}", bar.shown, bar.per));
  ExpProgress->SetValue(bar.progress);
}

// The stars are worked out from curDetailinfo.TechExp and not from expPoint, so whoever changes
// the experience must write it to the record before calling this.
void AllianceTechDetailUI::SetStarProgress() {
  SetStarGauge(*StarIconTable,
               tech::DetailStars(curPopupState, curAttrTableData.SplitContributePhase,
                                 curDetailinfo.TechExp),
               MaxStarCount());
}

// The slots come as a parameter because a contribution reply brings its own list, apart from the
// one in the detail record. Without the table the slots on screen stay as they were.
void AllianceTechDetailUI::SetContributeGroupData(
    const std::vector<pc::AllianceContributeSlotInfo>& slots) {
  const auto table = datatables::AllianceTable();
  if (!table) return;
  slotList = tech::SlotViews(*table, curAttrTableData.AllianceTechnologyCategoryType,
                             curPopupState.allianceTechState, curDetailinfo, slots, buffs);
  SetSlotList();
}

void AllianceTechDetailUI::SetSlotList() {
  AllianceTechContributeGroup* groups[] = {ContributeGroupObj_1.Get(), ContributeGroupObj_2.Get(),
                                           ContributeGroupObj_3.Get()};
  for (const auto& entry : slotList) {
    // Slot types 1 to 3 map to groups 0 to 2. An entry with any other type is skipped, and a group
    // without an entry keeps its previous labels.
    const int index = static_cast<int>(entry.slotType) - 1;
    if (index >= 0 && index < 3 && groups[index]) SetContributeGroupLabels(entry, *groups[index]);
  }
}

void AllianceTechDetailUI::SetContributeGroupLabels(const tech::SlotView& entry,
                                                    AllianceTechContributeGroup& group) {
  group.ResearchPointLabel->SetText(std::to_string(entry.exp));
  group.HonorPointLabel->SetText(std::to_string(entry.honor));
  widgets::UIButton* button = group.ContributeBtn.Get();
  // The groups are reused on each redraw, so the old handler goes first; otherwise a slot that has
  // closed would keep the action of its open state.
  button->onClick.clear();
  if (!entry.opened) {
    group.ContributeBtnLabel->SetText(rules::LocalText(kTechDetailSheet, 30065));
    group.ContributeBtnLabel->SetAlignment(widgets::Alignment::Left);
    group.ContributeBtnSprite->SetSpriteName("");
    button->SetIsEnabled(false);
    return;
  }
  group.ContributeBtnLabel->SetText(Grouped(entry.rscAmount));
  group.ContributeBtnLabel->SetAlignment(widgets::Alignment::Right);
  group.ContributeBtnSprite->SetSpriteName(rules::GameUtils::GetResourceIcon(entry.rscType));
  button->SetIsEnabled(true);
  // The handler holds a weak handle and its own copy of the entry, so it neither keeps the popup
  // alive nor depends on slotList, which the next redraw replaces.
  auto weak = WeakAs<AllianceTechDetailUI>();
  widgets::EventDelegate::Set(button->onClick, [weak, entry] {
    if (auto* s = weak.Get())
      s->OnClickContributeBtn(entry.slotType, entry.exp, entry.honor, entry.rscType,
                              entry.rscAmount);
  });
}

// Runs once at the start and then on every update, so the timers follow the records without a
// notice.
void AllianceTechDetailUI::UIUpdate() {
  const int64_t now = TechDetailServerTick();
  if (auto* mine = MutableOwnAlliance()) {
    const auto view =
        tech::ContributeCooldown(mine->MyAlContributeCooldown - now, mine->MyAlBlockContribute);
    // The recalculated block flag goes back into the shared record, where OnClickContributeBtn
    // reads it. A cooldown that has run out therefore lifts the block here and not in the click.
    mine->MyAlBlockContribute = view.blocked;
    ContributeTimerLabel->SetText(view.colour + view.text);
  }
  if (curPopupState.allianceTechState != TechState::Researching) return;
  // The end tick can pass before the completion notice arrives, which makes this negative. The
  // label then stays at zero time instead of showing a negative one.
  const int64_t remaining = curRspCategoryInfo.ResearchingEndTick - now;
  TimeProgressLabel->SetText(
      rules::GameUtils::GetTimeTextUseNanoSec(std::max<int64_t>(remaining, 0)));
  const float work = curPopupState.groupInfo ? curPopupState.groupInfo->WorkAmount : 0.f;
  TimeProgress->SetValue(tech::ResearchProgress(work, remaining));
}

// Decides what a tap on a slot leads to: a request, a message, an offer to clear the cooldown, or
// the way to the shop. The amounts are those the slot showed when its handler was set.
void AllianceTechDetailUI::OnClickContributeBtn(AllianceContributeSlotType slotType, int exp,
                                                int honor, StackableType rscType, int64_t amount) {
  auto* hub = routine::Hub<routine::HubCore>();
  if (!hub) return;
  // When the daily reset guard takes over, the tap ends here, before any of the stored request
  // values change.
  if (routine::Hub<routine::HubDailyReset>()->GuardDelayedResetData(
          nDataTables::RepeatWorkType::RWT_ContributeResourceConsumeRotation))
    return;
  // Kept past this call: the reply handler adds the experience and honor from here, and the shop
  // is opened for the resource type stored here.
  reqSlotType = slotType;
  reqExpAmount = exp;
  reqHonorAmount = honor;
  reqRscType = rscType;
  reqRscAmount = amount;
  const auto* mine = MutableOwnAlliance();
  const auto& town = core::GameData::MyTownInfo;
  const auto* wallet =
      town && town->MyWalletInfo_data ? town->MyWalletInfo_data->Wallet.get() : nullptr;
  // A missing wallet counts as not enough, so the check is never passed a payable amount without a
  // balance behind it.
  const bool enough = wallet && rules::GameUtils::CheckTotalAmount(*wallet, rscType, amount);
  const auto check = tech::CheckContribute(
      curPopupState.allianceTechState, mine && mine->MyAlBlockContribute, enough, rscType,
      mine ? mine->MyAlJoinTime : 0, routine::HubNet::CurrentServerTime());
  switch (check.step) {
    case tech::ContributeStep::ResearchReady:
      Toast(rules::LocalText(kTechDetailSheet, 10164));
      return;
    case tech::ContributeStep::PayCooldown: {
      auto weak = WeakAs<AllianceTechDetailUI>();
      // The price is worked out from the cooldown left at the moment of the tap and does not fall
      // while the offer stays open.
      core::services::GoldCoinOffer offer{
          "", rules::LocalText(kTechDetailSheet, 10165), OkText(),
          rules::GameUtils::ExchangeNanoSecToGoldCoin(
              mine ? mine->MyAlContributeCooldown - TechDetailServerTick() : 0),
          [weak] {
            if (auto* s = weak.Get()) s->ReqContributeCoolDownReset();
          }};
      if (auto* ui = ui::UIManager::instance())
        ui->OpenPopupWithArgs(core::services::HubPopup::UseGoldCoin, false, {offer});
      return;
    }
    case tech::ContributeStep::Send:
      // Marks this popup as the sender before the request goes out; the reply handler returns at
      // once without this mark.
      contributeSent = true;
      routine::Hub<routine::HubAllianceTech>()->ReqAllianceTechContribute(
          curAttrTableData.AllianceTechnologyCategoryType, curAttrTableData.AllianceTechnologyType,
          slotType);
      // Input stays blocked until the reply, so a second tap cannot overwrite the stored amounts
      // of the contribution on its way.
      if (auto* ui = ui::UIManager::instance()) ui->SetBlockInput(true);
      return;
    case tech::ContributeStep::TooNew:
      // Shows how long a recently joined member still has to wait, as worked out by the check from
      // the join time and the server time.
      Toast(rules::LocalText(kTechDetailSheet, 10166,
                             rules::GameUtils::GetTimeTextUseNanoSec(check.waitNanos)));
      return;
    case tech::ContributeStep::LackResource: {
      auto* rules = core::services::Get<core::services::HubRules>();
      auto weak = WeakAs<AllianceTechDetailUI>();
      OkPopup("",
              rules::LocalText(kTechDetailSheet, 10168,
                               rules ? rules->GetResourceName(rscType) : std::string()),
              OkText(), [weak] {
                // The message may outlive this popup, so its button goes through the weak handle
                // and does nothing once the popup is gone.
                if (auto* s = weak.Get()) s->MoveResourcesShop();
              });
      return;
    }
    case tech::ContributeStep::LackGold:
      Toast(rules::LocalText(kTechDetailSheet, 10167));
      return;
    default:
      return;
  }
}

// Relies on reqRscType from the tap that raised the message. That message is closed first, so it
// does not stay open with the shop.
void AllianceTechDetailUI::MoveResourcesShop() {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  ui->ClosePopup(ui::PopupType::OK);
  // Over the technology screen, on the lacking resource's tab, with its protected amount.
  ui->OpenResourcesShop(tech::ShopTabOf(reqRscType), {}, false);
}

// Closes the offer before asking for the reset. The timer label needs no call from here, since
// UIUpdate reads the cooldown from the shared record.
void AllianceTechDetailUI::ReqContributeCoolDownReset() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::UseGoldCoin);
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->ReqAllianceTechContributeCollDownReset();
}

void AllianceTechDetailUI::OnNotifyRspAllianceTechContribute(
    const pc::RspContributeAllianceTechnology_data& rsp) {
  if (!contributeSent) return;
  // Cleared at once, so a further contribution reply is not applied a second time with the same
  // stored amounts.
  contributeSent = false;
  auto* ui = ui::UIManager::instance();
  // A refusal applies none of the stored amounts: the popup gives a message, closes and reloads
  // the category. The input block is lifted on this path too, or the whole interface would stay
  // locked.
  if (rsp.Error != nDataTables::ErrorCode::EC_None) {
    OkPopup("", rules::LocalText(kTechDetailSheet, 42), OkText());
    CloseAndListUpdate();
    if (ui) ui->SetBlockInput(false);
    return;
  }
  SetContributeGroupData(rsp.SlotInfo.value_or(std::vector<pc::AllianceContributeSlotInfo>{}));
  auto* hub = routine::Hub<routine::HubCore>();
  // Honor and cooldown are brought forward locally from the stored request. The new cooldown is
  // built from the old one, the current tick and a constant for the time each contribution adds.
  if (auto* mine = MutableOwnAlliance()) {
    mine->MyAlHonor += reqHonorAmount;
    mine->MyAlContributeCooldown = tech::CooldownAfterContribution(
        mine->MyAlContributeCooldown, TechDetailServerTick(),
        rules::GameUtils::GetConstIntValue(
            nDataTables::ConstValueType::CVT_ContributeAccrueCoolingtime));
  }
  // Follows the change of MyAlHonor, so that a listener reading the record finds the new total.
  if (hub) routine::Hub<routine::HubAllianceShop>()->NotifyUpdateAllianceTechHonor();
  const int64_t need = curPopupState.groupInfo ? curPopupState.groupInfo->NeedContributeExp : 0;
  // The sum is capped at the need: with 950 of 1000 and a contribution of 100, the result is 1000
  // and the rest is dropped.
  UpdateExpBar(std::min<int64_t>(expPoint + reqExpAmount, need));
  // Written before the stars are drawn, since they read the record; a later PopupSetting also
  // starts from this value.
  curDetailinfo.TechExp = expPoint;
  SetStarProgress();
  if (hub) routine::Hub<routine::HubWallet>()->UpdateWalletInfo();
  // Reaching the need switches the state here, without waiting for a category reply, and the full
  // redraw brings up the start button for those allowed to use it.
  if (expPoint >= need) {
    curPopupState.allianceTechState = TechState::ResearchReady;
    PopupSetting();
  }
  if (ui) ui->SetBlockInput(false);
}

// Replies for another technology are ignored, because the notice itself does not say which popup
// asked for it.
void AllianceTechDetailUI::OnNotifyRspAllianceTechDetailInfo(
    const pc::RspGetAllianceTechnologyDetailInfo_data& rsp) {
  if (!rsp.TechInfo ||
      rsp.TechInfo->TechType != static_cast<uint16_t>(curAttrTableData.AllianceTechnologyType))
    return;
  curDetailinfo = *rsp.TechInfo;
  // After a completed research the category reply may have redrawn with the old experience.
  PopupSetting();
}

// The notice carries no new experience or level, so the popup asks for its detail again, and just
// when its own technology was completed.
void AllianceTechDetailUI::OnCompleteAllianceResearch(nDataTables::AllianceTechnologyType type) {
  if (type == curAttrTableData.AllianceTechnologyType) ReqDetail();
}

void AllianceTechDetailUI::OnNotifyRspAllianceTechCategoryData() {
  const auto& holder = core::GameData::MyAllianceInfo;
  const auto& rsp = holder ? holder->rspGetAllianceTechnologyListByCategory_data : nullptr;
  if (!rsp || !rsp->CategoryInfo) return;
  curRspCategoryInfo = *rsp->CategoryInfo;
  // The level, group and state come from the fresh category record, while the experience stays
  // that of the detail record until its own reply arrives.
  curPopupState = AllianceTechMainIcon::checkPopupState(curAttrTableData, curRspCategoryInfo);
  PopupSetting();
}

void AllianceTechDetailUI::OnChangeBuffInfo() {
  const auto state = curPopupState.allianceTechState;
  // The slots are visible in these three states alone, so a bonus change while researching or
  // mastered needs no redraw.
  if (state != TechState::ContributeAble && state != TechState::ResearchReady &&
      state != TechState::Locked)
    return;
  SetEffectValue();
  SetContributeGroupData(curDetailinfo.MyAvailableContributeSlot.value_or(
      std::vector<pc::AllianceContributeSlotInfo>{}));
}

// Withdrawing a recommendation is not subject to the limit; adding one is. A refused one shows the
// limit and leaves the popup open, while a request that was sent ends in a close and reload.
void AllianceTechDetailUI::OnClickRecommendBtn() {
  auto* hub = routine::Hub<routine::HubAllianceTech>();
  if (!hub) return;
  const auto category = curAttrTableData.AllianceTechnologyCategoryType;
  const auto type = curAttrTableData.AllianceTechnologyType;
  if (curPopupState.recommendState) {
    hub->ReqAllianceTechRecommendOff(type);
  } else if (tech::RecommendRefused(curRspCategoryInfo)) {
    Toast(
        rules::LocalText(kTechDetailSheet, 10163, core::GameConst::AllianceTechnologyMaxRecommend));
    return;
  } else {
    hub->ReqAllianceTechRecommendOn(category, type);
  }
  CloseAndListUpdate();
}

void AllianceTechDetailUI::OnClickResearchStartBtn() {
  // Checks the authority again at the tap, using the grade read when the data was set. The popup
  // stays open after the request and waits for a notice.
  if (!HasResearchAuth()) return;
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->ReqAllianceTechResearchStart(curAttrTableData.AllianceTechnologyCategoryType,
                                      curAttrTableData.AllianceTechnologyType);
}

void AllianceTechDetailUI::OnClickBackButton() { CloseAndListUpdate(); }

// The shared way out for the back button, a refusal and a recommendation change. The category is
// requested again so that the list behind is rebuilt from current data.
void AllianceTechDetailUI::CloseAndListUpdate() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceTechDetail);
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->ReqAllianceTechCategoryData(curAttrTableData.AllianceTechnologyCategoryType);
}

// The answer arrives through the observer in OnNotifyRspAllianceTechDetailInfo, which redraws the
// popup.
void AllianceTechDetailUI::ReqDetail() {
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->ReqAllianceTechDetailnfo(curAttrTableData.AllianceTechnologyCategoryType,
                                  curAttrTableData.AllianceTechnologyType);
}

// Has to run before the popup type is first opened, as it ties that type to this controller.
void RegisterAllianceTechDetailPopup() {
  ui::UIManager::RegisterPopupController<AllianceTechDetailUI>(ui::PopupType::AllianceTechDetail);
}

}  // namespace alliance
