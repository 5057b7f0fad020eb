/*
 * Shows stationed and supporting troops and sends the player's choice on through the routine hubs.
 * SupportTroopPopup shows how full a target is and leads on to unit selection, or to the march
 * time step when joining a multi march. SupportTroopInfoPopup takes one of three march records,
 * and each SetInfo picks the action its single button runs. EmbassySupportTroopPopup builds its
 * rows from the alliance reply cached in GameData; a row can send its troop home or open the
 * information popup. An observer on the embassy popup's object refreshes it when a supporter is
 * given back or effects change.
 */
#include "alliance/SupportTroopPopups.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "field/troops/SelectUnitPopup_Base.h"
#include "protocol/AllianceWarCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/hero/UnitRules.h"
#include "rules/text/LocalText.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/TroopTable.h"
#include "ui/CommonList.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;

namespace {

constexpr float kUnitRowHeight = 60;
constexpr float kSupporterRowHeight = 100;

std::string UnitSupportText(int key) { return rules::LocalText("String_UI_UnitSupport", key); }

int64_t UnitCountOf(const std::vector<pc::UnitObj>& units) {
  int64_t sum = 0;
  for (const auto& u : units) sum += u.Count;
  return sum;
}

// Sits on the same object as the embassy popup and passes notifications on. The popup is looked up
// at each call, so no pointer to it is kept and nothing happens when it is absent.
class EmbassySupportTroopObserver : public core::GameNotification {
 public:
  void OnGiveBackSupportMarchToOwner() override {
    if (auto* p = GetObject().GetComponent<EmbassySupportTroopPopup>())
      p->OnGiveBackSupportMarchToOwner();
  }
  void OnChangeEffect() override {
    if (auto* p = GetObject().GetComponent<EmbassySupportTroopPopup>()) p->OnChangeEffect();
  }
};

}  // namespace

// ---- The support step ----

void SupportTroopPopup::Awake() {
  PopupController::Awake();
  OnClick(backButton.Get(), static_cast<PopupController*>(this),
          &PopupController::OnClickBackButton);
}

void SupportTroopPopup::SetInfo(const std::vector<int32_t>& _pos, FieldObjType _foType, int32_t _lv,
                                int32_t _curTroopCount, int32_t _maxTroopCount, uint16_t _state,
                                SingleMarchPurpose _purpose, const std::string& _nickname,
                                const std::string& _alName, const std::string& _ownerAlName) {
  pos = _pos;
  foType = _foType;
  lv = _lv;
  curTroopCount = _curTroopCount;
  maxTroopCount = _maxTroopCount;
  state = _state;
  purpose = _purpose;
  nickname = _nickname;
  alName = _alName;
  ownerAlName = _ownerAlName;
  // SetPopup draws from the fields, so it runs after they are all set.
  SetPopup();
  // Awake leaves the support button unbound; it is bound here, once the purpose tells which step
  // follows.
  if (purpose == SingleMarchPurpose::SMPP_JoinMultiMarch)
    OnClick(supportButton.Get(), this, &SupportTroopPopup::OnSupportTroop_Multi);
  else
    OnClick(supportButton.Get(), this, &SupportTroopPopup::OnSupportTroop_Single);
}

void SupportTroopPopup::SetPopup() {
  const auto table = datatables::TroopTable();
  const nDataTables::cSupportPopupDisplay* row = nullptr;
  for (const auto& r : table->SupportPopupDisplay)
    if (r.FieldObjType == foType && r.SingleMarchPurpose == purpose) {
      row = &r;
      break;
    }
  // A pair without a row keeps the counts and goes without title and explanation.
  Label_Title->SetText(row ? rules::LocalText("String_UI_Alliance", row->TitleStringKey) : "");
  Label_Text->SetText(row ? rules::LocalText("String_UI_Alliance", row->ExplainStringKey) : "");
  lbPossibleSupportTroop->SetText(base::Format("{0}/{1}", curTroopCount, maxTroopCount));
  // The test keeps a maximum of 0 out of the division; 30 of 120 fills the bar to 0.25.
  supportTroopProgressBar->SetValue(maxTroopCount > 0 ? static_cast<float>(curTroopCount) /
                                                            static_cast<float>(maxTroopCount)
                                                      : 0.f);
}

void SupportTroopPopup::OnSupportTroop_Single() {
  auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
  if (!hub) return;
  if (auto* select = hub->OpenPopup_SelectUnit(foType))
    select->SetInfo(foType, curTroopCount, maxTroopCount, pos, purpose, lv);
}

void SupportTroopPopup::OnSupportTroop_Multi() {
  auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
  if (!hub) return;
  OnClickBackButton();
  // lv is clamped before it narrows to a byte: 300 becomes 255, where a bare cast would wrap it to
  // 44.
  hub->OpenPopup_SelectMultiMarchTime(pos, foType, curTroopCount, maxTroopCount, 0, false, 0,
                                      static_cast<uint8_t>(std::clamp(lv, 0, 255)), nickname,
                                      alName, ownerAlName);
}

// ---- One march's units ----

void SupportTroopInfoPopup::Awake() {
  PopupController::Awake();
  OnClick(backButton.Get(), static_cast<PopupController*>(this),
          &PopupController::OnClickBackButton);
  auto weak = WeakAs<SupportTroopInfoPopup>();
  // Bound once, with the action looked up at tap time, so SetButton only has to change action_ to
  // suit any of the three march records. The weak handle makes a tap after the popup is gone do
  // nothing.
  widgets::EventDelegate::Set(button->onClick, [weak] {
    SupportTroopInfoPopup* s = weak.Get();
    if (!s) return;
    switch (s->action_) {
      case Action::ReturnField:
        s->OnReturnField();
        break;
      case Action::ReturnSupportTroop:
        s->OnReturnSupportTroop();
        break;
      case Action::Transfer:
        s->OnTransfer();
        break;
      case Action::None:
        break;
    }
  });
}

// Keeps the action, the button's visibility and its text in step; None hides the button, and the
// handler ignores it too.
void SupportTroopInfoPopup::SetButton(Action action, const std::string& text) {
  action_ = action;
  button->GetObject().SetActive(action != Action::None);
  buttonLabel->SetText(text);
}

void SupportTroopInfoPopup::SetInfo(const pc::OccupyingMarchInfo& info, bool transferPossible,
                                    const std::vector<int32_t>& _pos, bool _occupierLord,
                                    bool _onDefLeader) {
  occupyingMarchInfo = info;
  pos = _pos;
  marchUUID = info.MarchUUID.value_or("");
  occupierLord = _occupierLord;
  onDefLeader = _onDefLeader;
  LabelTitle->SetText(UnitSupportText(40002));
  // Tested first because the player's own march gets the recall button even when transferPossible
  // is true. Another lord's march gets the transfer button or none.
  if (GU::GetIdentificationFriendOrFoeTypeUseNickname(info.LordNickname.value_or("")) ==
      nDataTables::IdentificationFriendOrFoeType::IFFT_User)
    SetButton(Action::ReturnField, rules::LocalText("String_UI_Palace", 116));
  else if (transferPossible)
    SetButton(Action::Transfer, rules::LocalText("String_UI_Palace", 113));
  else
    SetButton(Action::None, "");
  // SetList needs a real list to refer to, so a record without units gets an empty one and shows a
  // count of 0.
  if (!occupyingMarchInfo.Units) occupyingMarchInfo.Units.emplace();
  SetList(*occupyingMarchInfo.Units);
}

void SupportTroopInfoPopup::SetInfo(const pc::SingleMarchInfo& info) {
  singleMarchInfo = info;
  marchUUID = info.MarchUUID.value_or("");
  // OnReturnField sends both flags, so values left by an earlier occupying march must not go out
  // with this recall.
  occupierLord = onDefLeader = false;
  LabelTitle->SetText(UnitSupportText(40002));
  SetButton(Action::ReturnField, UnitSupportText(40003));
  // Copying the record copies only the pointer to its troop. A separate TroopObj is made so that
  // the in-place sort in SetList does not reorder the units the caller's record still shares; a
  // missing troop becomes an empty one.
  if (!singleMarchInfo.Troop)
    singleMarchInfo.Troop = std::make_shared<pc::TroopObj>();
  else
    singleMarchInfo.Troop = std::make_shared<pc::TroopObj>(*singleMarchInfo.Troop);
  auto& units = singleMarchInfo.Troop->Units;
  if (!units) units.emplace();
  SetList(*units);
}

// occupierLord and onDefLeader stay untouched here, as the request to send a supporter home uses
// only marchUUID.
void SupportTroopInfoPopup::SetInfo(const pc::SupportTroopInfo& info) {
  supportTroopInfo = info;
  marchUUID = info.MarchUUID.value_or("");
  // The nickname is escaped so that characters in it are not taken as label markup.
  LabelTitle->SetText(rules::LocalText("String_UI_UnitSupport", 40006,
                                       widgets::EscapeMarkup(info.LordNickname.value_or(""))));
  SetButton(Action::ReturnSupportTroop, UnitSupportText(40003));
  if (!supportTroopInfo.Units) supportTroopInfo.Units.emplace();
  SetList(*supportTroopInfo.Units);
}

// The type held in args[0] picks the SetInfo overload. any_cast matches the exact type only, so a
// record of another type fills nothing.
void SupportTroopInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* own = std::any_cast<pc::SingleMarchInfo>(&args[0])) return SetInfo(*own);
  if (const auto* supporter = std::any_cast<pc::SupportTroopInfo>(&args[0]))
    return SetInfo(*supporter);
  if (const auto* occupying = std::any_cast<pc::OccupyingMarchInfo>(&args[0])) {
    // The order is record, transferPossible, position, occupierLord, onDefLeader. A missing or
    // differently typed entry falls back to false or an empty position: {info, true} gives
    // transferPossible true, no position and both other flags false.
    auto flag = [&](std::size_t i) {
      const bool* b = i < args.size() ? std::any_cast<bool>(&args[i]) : nullptr;
      return b && *b;
    };
    const auto* cell = args.size() > 2 ? std::any_cast<std::vector<int32_t>>(&args[2]) : nullptr;
    SetInfo(*occupying, flag(1), cell ? *cell : std::vector<int32_t>{}, flag(3), flag(4));
  }
}

void SupportTroopInfoPopup::SetList(std::vector<pc::UnitObj>& units) {
  // Stable, so units of equal type keep the order they came in: types 3, 1, 3 become 1, 3, 3 with
  // the first 3 still ahead.
  std::stable_sort(units.begin(), units.end(),
                   [](const pc::UnitObj& a, const pc::UnitObj& b) { return a.Type < b.Type; });
  unitObjList = units;
  int i = 0;
  for (const auto& unit : unitObjList) {
    engine::Object& row = RowObjectAt(*grid, i++, kUnitRowHeight);
    ComponentAt<widgets::UILabel>(row, "UnitName");
    ComponentAt<widgets::UILabel>(row, "UnitCount");
    auto* list = row.GetComponent<ui::CommonList>();
    // Added only to a row that lacks it, so a row filled before does not get a second one.
    if (!list) list = row.AddComponent<ui::CommonList>();
    list->SetInfoForUnit(unit);
  }
  // Clears away rows left from a longer fill: going from five units to three leaves two to hide.
  HideRowsFrom(*grid, i);
  LabelCount->SetText(base::Format("{0:N0}", UnitCountOf(unitObjList)));
}

void SupportTroopInfoPopup::OnReturnField() {
  // The popup closes whether or not the hub is there; without the hub no request goes out.
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubFieldSingleMarch>())
    hub->ReqRecallSingleMarch(marchUUID, occupierLord, onDefLeader);
}

void SupportTroopInfoPopup::OnReturnSupportTroop() {
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubFieldSingleMarch>())
    hub->ReqGiveBackSupportMarchToOwner(marchUUID);
}

// The button runs this only under Action::Transfer, which the occupying-march SetInfo sets, so pos
// and occupyingMarchInfo are filled by then.
void SupportTroopInfoPopup::OnTransfer() {
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubWorldPalaceAdmin>())
    hub->ReqTransferOccupier(pos, occupyingMarchInfo.LordUUID.value_or(""),
                             occupyingMarchInfo.LordNickname.value_or(""),
                             occupyingMarchInfo.EmbassyLv, onDefLeader);
}

// ---- The embassy ----

void EmbassySupportTroopPopup::Awake() {
  PopupController::Awake();
  // One observer is enough; a second would run each refresh twice.
  if (!GetObject().GetComponent<EmbassySupportTroopObserver>())
    GetObject().AddComponent<EmbassySupportTroopObserver>();
  OnClick(backButton.Get(), static_cast<PopupController*>(this),
          &PopupController::OnClickBackButton);
  OnClick(closeButton.Get(), this, &EmbassySupportTroopPopup::OnClickCloseButton);
}

void EmbassySupportTroopPopup::Start() {
  PopupController::Start();
  // SetList comes first because SetBG prints the totalTroopCount it works out.
  SetList();
  SetBG();
}

void EmbassySupportTroopPopup::SetList() {
  totalTroopCount = 0;
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& data = alliance ? alliance->rspGetMyAllianceSupportTroops_data : nullptr;
  // No alliance record, no reply or a reply without troops all end as an empty list, which brings
  // up the label below.
  supportTroops =
      data && data->SupportTroops ? *data->SupportTroops : std::vector<pc::SupportTroopInfo>{};
  int i = 0;
  for (const auto& troop : supportTroops) {
    RowAt<EmbassySupportTroopList>(*grid, i++, kSupporterRowHeight)->SetInfo(troop);
    // Supporters with 300 and 200 units add up to 500; the total restarts at 0 in each fill.
    totalTroopCount +=
        static_cast<int32_t>(UnitCountOf(troop.Units.value_or(std::vector<pc::UnitObj>{})));
  }
  HideRowsFrom(*grid, i);
  lbNothingness->GetObject().SetActive(supportTroops.empty());
  if (supportTroops.empty())
    lbNothingness->SetText(GU::CheckJoinAlliance() ? UnitSupportText(40007)
                                                   : rules::LocalText("String_UI_Alliance", 10162));
}

void EmbassySupportTroopPopup::SetBG() {
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* embassy =
      town ? town->GetBuildingObj(nDataTables::BuildingType::BT_Embassy) : nullptr;
  // The base capacity comes from the table row of the embassy's level. Without an embassy or a
  // matching row it stays 0, and the effects are applied to that.
  int32_t base = 0;
  if (embassy)
    for (const auto& row : datatables::BuildingTable()->BuildingAbility_Embassy)
      if (row.Level == embassy->Level) {
        base = row.TownMaxSupportTroop;
        break;
      }
  const auto capacity = static_cast<int64_t>(
      GU::CalcEffectedValue(base, nDataTables::EffectGroupType::EG_MaxSupportUnit));
  lbSupportTroopCount->SetText(
      rules::LocalText("String_UI_UnitSupport", 40004, totalTroopCount, capacity));
}

// Reads the cached reply again and requests nothing, so the cache has to be up to date before this
// call. SetBG follows because the total may have changed.
void EmbassySupportTroopPopup::OnGiveBackSupportMarchToOwner() {
  SetList();
  SetBG();
}

void EmbassySupportTroopPopup::OnClickCloseButton() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void EmbassySupportTroopList::Awake() {
  View::Awake();
  OnClick(sendHomeButton.Get(), this, &EmbassySupportTroopList::OnClickSupportTroop);
  OnClick(infoButton.Get(), this, &EmbassySupportTroopList::OnClickSupportInfo);
}

void EmbassySupportTroopList::SetInfo(const pc::SupportTroopInfo& info) {
  // The row keeps its own copy, so both buttons act on the troop it shows without going through
  // the popup's list.
  supportTroopInfo = info;
  SetUI();
}

void EmbassySupportTroopList::SetUI() {
  lbLordNicknameAndAllianceInitial->SetText(
      widgets::EscapeMarkup(supportTroopInfo.LordNickname.value_or("")));
  lbPower->SetText(rules::LocalText(
      "String_UI_UnitSupport", 40008,
      base::Format("{0:N0}", static_cast<int64_t>(GU::GetPower(supportTroopInfo.Units)))));
  txLordIcon->mainTexture = GU::GetSmallGreatManImage(
      static_cast<nDataTables::GreatManType>(supportTroopInfo.LordGreatmanType));
  lbSupportTroopCount->SetText(rules::LocalText(
      "String_UI_UnitSupport", 40009,
      base::Format("{0:##,0}",
                   UnitCountOf(supportTroopInfo.Units.value_or(std::vector<pc::UnitObj>{})))));
}

// Leaves the row in place; the list is rebuilt when the popup gets OnGiveBackSupportMarchToOwner.
void EmbassySupportTroopList::OnClickSupportTroop() {
  if (auto* hub = routine::Hub<routine::HubFieldSingleMarch>())
    hub->ReqGiveBackSupportMarchToOwner(supportTroopInfo.MarchUUID.value_or(""));
}

void EmbassySupportTroopList::OnClickSupportInfo() {
  // The whole record travels as the first argument, and SupportTroopInfoPopup::SetQueuedArgs
  // recognises it by its type.
  OpenWithArgs(ui::PopupType::SupportTroopInfo, {supportTroopInfo});
}

// Has to run before any of these popup types is opened. EmbassySupportTroopList is a row in the
// embassy popup's grid, not a popup, so it is not registered.
void RegisterSupportTroopPopups() {
  ui::UIManager::RegisterPopupController<SupportTroopPopup>(ui::PopupType::SupportTroop);
  ui::UIManager::RegisterPopupController<SupportTroopInfoPopup>(ui::PopupType::SupportTroopInfo);
  ui::UIManager::RegisterPopupController<EmbassySupportTroopPopup>(
      ui::PopupType::EmbassySupportTroop);
}

}  // namespace alliance
