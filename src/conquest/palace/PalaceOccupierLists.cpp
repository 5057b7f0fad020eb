/*
 * Shows the marches stationed at the palace or a ballista in two popups: the occupier list, and
 * the list of lords the object can be handed to. Both are filled by SetInfo, either from queued
 * arguments or from a fresh detail fetched after a march list notification. One observer class
 * serves both popups and finds out by component which one it sits on. RefreshOrClose decides from
 * the viewport's occupier and the war state whether to fetch again, leave the popup alone or close
 * it. The rows keep a copy of their march and cell, and their buttons build requests from those
 * copies.
 */
#include "conquest/palace/PalaceOccupierLists.h"

#include <algorithm>

#include "alliance/LeaderBuffList.h"
#include "alliance/SupportTroopPopups.h"
#include "base/Format.h"
#include "conquest/palace/PalaceKit.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/SmallHolders.h"
#include "field/FieldPopupBinding.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/UnitRules.h"
#include "rules/march/MarchKinds.h"
#include "rules/text/Notices.h"
#include "ui/PopupType.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"

namespace conquest {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::IdentificationFriendOrFoeType;

using palace::ArgAs;
using palace::BindBack;
using palace::Str;

namespace {

constexpr const char* kPalaceSheet = "String_UI_Palace";
constexpr const char* kFieldSheet = "String_UI_Field";

// An absent id is looked up as an empty one.
bool IsMe(const std::optional<std::string>& lordId) {
  return GU::GetIdentificationFriendOrFoeTypeUseLordID(Str(lordId)) ==
         IdentificationFriendOrFoeType::IFFT_User;
}
// Adds up the counts of the march's unit entries: 300 and 200 give 500. A march without a unit
// list counts as 0.
int64_t UnitsOf(const pc::OccupyingMarchInfo& m) {
  int64_t n = 0;
  if (m.Units)
    for (const auto& u : *m.Units) n += u.Count;
  return n;
}
std::string Count(int64_t n) { return base::Format("{0:##,0}", n); }

// A march row's power, units and its lord's small picture.
void MarchFigures(const pc::OccupyingMarchInfo& m, widgets::UILabel* power, widgets::UILabel* units,
                  widgets::UITexture* picture) {
  // The power loses its fraction for display, so 1234.9 is shown as 1,234. SortOccupyingMarches
  // compares the full value, so two rows showing the same number may still be ordered by power.
  if (power)
    power->SetText(
        ui::LocalFormat(kPalaceSheet, 114, Count(static_cast<int64_t>(GU::GetPower(&m)))));
  if (units) units->SetText(ui::LocalFormat(kPalaceSheet, 115, Count(UnitsOf(m))));
  palace::SetSmallPicture(picture, m.LordGreatmanType);
}

void Show(widgets::UIButton* b, bool on) {
  if (b) b->GetObject().SetActive(on);
}

// The object's occupier as the viewport now has it: the palace's, a ballista's, or none.
std::optional<std::string> CurrentOccupier(FieldObjType type) {
  // Without a viewport, or with the object missing from it, the result is nullopt. An object that
  // is there but unoccupied gives an empty string; RefreshOrClose treats both as no occupier.
  const auto& field = core::GameData::FieldInfo();
  const auto* view = field ? field->RspFieldViewport_data.get() : nullptr;
  if (!view) return std::nullopt;
  if (type == FieldObjType::FO_Palace)
    return view->FieldPalace ? std::optional(Str(view->FieldPalace->OccupierLordUUID))
                             : std::nullopt;
  if (view->FieldPalaceFortress)
    for (const auto& b : *view->FieldPalaceFortress)
      if (b.FOType == static_cast<uint16_t>(type)) return Str(b.OccupierLordUUID);
  return std::nullopt;
}

core::PalaceWarType WarType() {
  const auto& palace = core::GameData::PalaceInfo;
  // Until PalaceInfo exists the state counts as Protected, in which RefreshOrClose doesn't fetch.
  return palace ? palace->palaceWarType : core::PalaceWarType::Protected;
}

bool IsBallista(FieldObjType type) {
  const int t = static_cast<int>(type);
  // Relies on the ballista types having consecutive enum values from footman to siege. Another
  // kind of object placed between them would count as a ballista.
  return t >= static_cast<int>(FieldObjType::FO_FootmanBallista) &&
         t <= static_cast<int>(FieldObjType::FO_SiegeBallista);
}

// On a new march list: re-fetch while the object stays with the alliance, else close with the
// notice of its kind. `rebuild` gets the fresh detail.
template <class Popup>
void RefreshOrClose(
    Popup& popup,
    const std::function<void(const pc::RspGetPalaceFieldObjDetailInfo_data&)>& rebuild) {
  const auto occupier = CurrentOccupier(popup.fieldObjType).value_or(std::string());
  const bool ally = !occupier.empty() && GU::CheckMyAllianceMemberUseID(occupier);
  const auto war = WarType();
  // WarReady fetches whoever holds the object, while War does so just for an occupier from the
  // player's alliance. In another state an allied object leaves the popup as it is. Without such
  // an occupier, War and the remaining states lead to the close below. So an object lost during
  // War closes the popup, but one that is empty in WarReady is fetched again.
  if ((ally && war == core::PalaceWarType::War) || war == core::PalaceWarType::WarReady) {
    auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>();
    if (!hub) return;
    auto weak = popup.template WeakAs<Popup>();
    hub->ReqGetPalaceFieldObjDetailInfo(
        popup.pos, [weak, rebuild](const pc::ReqGetPalaceFieldObjDetailInfo_data&,
                                   const pc::RspGetPalaceFieldObjDetailInfo_data& rsp) {
          // The popup may have been closed while the request was under way; its answer is then
          // dropped.
          if (weak.Get()) rebuild(rsp);
        });
    return;
  }
  if (ally) return;
  // The type is copied first because going back may destroy the popup, which must not be read
  // after that call.
  const FieldObjType type = popup.fieldObjType;
  popup.OnClickBackButton();
  if (type == FieldObjType::FO_Palace)
    rules::ShowToast(ui::LocalText(kPalaceSheet, 152));
  else if (IsBallista(type))
    rules::ShowToast(ui::LocalText(kPalaceSheet, 153));
}

class OccupierListObserver : public core::GameNotification {
 public:
  void OnTransferOccpier() override { Close(); }
  // A recall closes just the occupier list, which has the return buttons; the transfer list stays
  // open.
  void OnRecallSingleMarch(const std::string&) override {
    if (auto* p = GetObject().GetComponent<PalaceOccupierPopup>()) p->OnClickBackButton();
  }
  void OnMarchListByViewportOfBoth() override {
    if (auto* p = GetObject().GetComponent<PalaceOccupierPopup>()) p->OnMarchListByViewportOfBoth();
    if (auto* t = GetObject().GetComponent<FieldObjOccupierTransferPopup>())
      t->OnMarchListByViewportOfBoth();
  }

 private:
  // The observer's object carries one popup or the other, so the lookup that finds nothing is
  // skipped.
  void Close() {
    if (auto* p = GetObject().GetComponent<PalaceOccupierPopup>()) p->OnClickBackButton();
    if (auto* t = GetObject().GetComponent<FieldObjOccupierTransferPopup>()) t->OnClickBackButton();
  }
};

void Transfer(const std::vector<int32_t>& pos, const pc::OccupyingMarchInfo& m, bool buff) {
  // The nickname goes out as received. Escaping it, as the labels do, would send a changed name.
  if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
    hub->ReqTransferOccupier(pos, Str(m.LordUUID), Str(m.LordNickname), m.EmbassyLv, buff);
}

}  // namespace

StationedUnits CountStationedUnits(const std::vector<pc::OccupyingMarchInfo>& marches,
                                   const std::string& occupierLordID) {
  StationedUnits out;
  // The conditional picks which of the two sums to add to. With 700 units of the occupier and
  // marches of 300 and 200 from others, the result is 700 and 500.
  for (const auto& m : marches)
    (Str(m.LordUUID) == occupierLordID ? out.occupier : out.others) += UnitsOf(m);
  return out;
}

// Puts the occupier's marches first, then the stronger ones, and at equal power the player's own
// after the others. An occupier with power 100, the player with 400, an ally with 400 and another
// with 900 come out as 100, 900, the ally's 400, the player's 400. Marches equal in all three keep
// their order.
void SortOccupyingMarches(std::vector<pc::OccupyingMarchInfo>& marches,
                          const std::string& occupierLordID) {
  struct Key {
    bool occupier;
    float power;
    bool mine;
  };
  std::vector<std::pair<Key, pc::OccupyingMarchInfo>> keyed;
  keyed.reserve(marches.size());
  // The keys are worked out once per march, not in each comparison. A key must be read before its
  // march is moved into the pair, and the left-to-right order of the braces ensures that.
  for (auto& m : marches)
    keyed.push_back(
        {{Str(m.LordUUID) == occupierLordID, GU::GetPower(&m), IsMe(m.LordUUID)}, std::move(m)});
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first.occupier != b.first.occupier) return a.first.occupier;
    if (a.first.power != b.first.power) return a.first.power > b.first.power;
    return !a.first.mine && b.first.mine;
  });
  // The entries left here have been moved from, so they are thrown away before the sorted ones are
  // put back.
  marches.clear();
  for (auto& [key, m] : keyed) marches.push_back(std::move(m));
}

// ---------------------------------------------------------------------------------------------
// The occupier list

void PalaceOccupierList::Awake() {
  View::Awake();
  field::BindClick(returnButton.Get(), this, &PalaceOccupierList::OnReturn);
  field::BindClick(troopInfoButton.Get(), this, &PalaceOccupierList::OnTroopInfo);
  field::BindClick(transferButton.Get(), this, &PalaceOccupierList::OnTransfer);
}

void PalaceOccupierList::SetInfo(const pc::OccupyingMarchInfo& march,
                                 const std::vector<int32_t>& cell, bool occupierMarch,
                                 bool meOccupier, bool leaderBuff) {
  BindParts();
  occupyingMarchInfo = march;
  pos = cell;
  occupierLord = occupierMarch;
  onDefLeader = leaderBuff;
  const bool mine = IsMe(march.LordUUID);
  // Just the occupier can hand the object over, and not to himself: his own row shows the return
  // button, the other rows the transfer button.
  possibleTransfer = meOccupier && !mine;
  const std::string name = widgets::EscapeMarkup(Str(march.LordNickname));
  nicknameLabel->SetText(occupierMarch ? ui::LocalFormat(kFieldSheet, 29, name) : name);
  MarchFigures(march, powerLabel.Get(), unitLabel.Get(), pictureTexture.Get());
  Show(transferButton.Get(), possibleTransfer);
  Show(returnButton.Get(), mine);
  // The buff flag is the same for all rows and is stored for their requests, but the effect is lit
  // just on the occupier's row.
  if (auto* o = defLeaderEffect.Get()) o->SetActive(leaderBuff && occupierMarch);
}

void PalaceOccupierList::OnReturn() {
  if (auto* hub = routine::HubIfAny<routine::HubFieldSingleMarch>())
    hub->ReqRecallSingleMarch(Str(occupyingMarchInfo.MarchUUID), occupierLord, onDefLeader);
}

void PalaceOccupierList::OnTroopInfo() {
  // The troop popup gets the row's transfer permission and flags along with the march, so it
  // doesn't have to work them out again.
  if (auto* popup = ui::UIManager::instance()->MakePopup<alliance::SupportTroopInfoPopup>(
          ui::PopupType::SupportTroopInfo))
    popup->SetInfo(occupyingMarchInfo, possibleTransfer, pos, occupierLord, onDefLeader);
}

void PalaceOccupierList::OnTransfer() { Transfer(pos, occupyingMarchInfo, onDefLeader); }

void PalaceOccupierPopup::Awake() {
  PopupController::Awake();
  field::AddObserverOnce<OccupierListObserver>(GetObject());
  BindBack(backButton.Get(), this);
}

void PalaceOccupierPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // The arguments are read by position: detail, cell, type. If one is missing or has another type,
  // the popup stays unfilled.
  const auto* detail = ArgAs<pc::RspGetPalaceFieldObjDetailInfo_data>(args, 0);
  const auto* cell = ArgAs<std::vector<int32_t>>(args, 1);
  const auto* type = ArgAs<FieldObjType>(args, 2);
  if (detail && cell && type) SetInfo(*detail, *cell, *type);
}

void PalaceOccupierPopup::SetInfo(const pc::RspGetPalaceFieldObjDetailInfo_data& detail,
                                  const std::vector<int32_t>& cell, FieldObjType type) {
  // Refuses to fill a popup that is already destroyed. On a refresh `cell` is this popup's own
  // pos, so pos must not be cleared before it is copied.
  if (IsDestroyed()) return;
  BindParts();
  palace = std::make_shared<pc::RspGetPalaceFieldObjDetailInfo_data>(detail);
  pos = cell;
  fieldObjType = type;
  occupierLordID = Str(detail.OccupierLordUUID);
  // A copy, because sorting reorders it and `detail` is const. An absent list becomes an empty
  // one, which shows emptyObj and no rows.
  auto marches = detail.OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{});
  const StationedUnits units = CountStationedUnits(marches, occupierLordID);
  totalLabel->SetText(ui::LocalFormat(kFieldSheet, 30, Count(units.occupier), Count(units.others),
                                      Count(detail.MaxStayTroopCnt)));
  emptyObj->SetActive(marches.empty());
  SortOccupyingMarches(marches, occupierLordID);
  const bool buff = detail.LeaderBuffInfo && GU::CheckMarchLeaderBuff(*detail.LeaderBuffInfo);
  const bool meOccupier = IsMe(detail.OccupierLordUUID);
  std::size_t n = 0;
  for (const auto& m : marches)
    if (auto* row = field::ShowNumberedRow<PalaceOccupierList>(*grid, ++n))
      row->SetInfo(m, pos, Str(m.LordUUID) == occupierLordID, meOccupier, buff);
  field::HideNumberedRowsAfter(*grid, n);
  // The component is added on the first fill and reused on later ones, so a refresh doesn't stack
  // a second buff list on the object.
  if (auto* leader = leaderObj->GetComponent<alliance::LeaderBuffList>()
                         ? leaderObj->GetComponent<alliance::LeaderBuffList>()
                         : leaderObj->AddComponent<alliance::LeaderBuffList>())
    leader->SetInfo(Str(detail.DefLeaderNickname),
                    detail.LeaderBuffInfo ? *detail.LeaderBuffInfo : pc::LeaderBuffInfo{}, pos,
                    units.occupier > 0);
}

void PalaceOccupierPopup::OnMarchListByViewportOfBoth() {
  auto weak = WeakAs<PalaceOccupierPopup>();
  // The fresh detail doesn't replace the cell and type; the popup passes its own again.
  RefreshOrClose(*this, [weak](const pc::RspGetPalaceFieldObjDetailInfo_data& rsp) {
    if (auto* self = weak.Get()) self->SetInfo(rsp, self->pos, self->fieldObjType);
  });
}

// ---------------------------------------------------------------------------------------------
// The transfer list

void FieldObjOccupierTransferList::Awake() {
  View::Awake();
  field::BindClick(transferButton.Get(), this, &FieldObjOccupierTransferList::OnTransfer);
}

void FieldObjOccupierTransferList::SetInfo(const pc::OccupyingMarchInfo& march,
                                           const std::vector<int32_t>& cell, bool leaderBuff) {
  BindParts();
  occupyingMarchInfo = march;
  pos = cell;
  // The raw name is kept here, and just the label gets the escaped one.
  nickName = Str(march.LordNickname);
  onDefLeader = leaderBuff;
  nicknameLabel->SetText(widgets::EscapeMarkup(nickName));
  MarchFigures(march, powerLabel.Get(), unitLabel.Get(), pictureTexture.Get());
}

void FieldObjOccupierTransferList::OnTransfer() { Transfer(pos, occupyingMarchInfo, onDefLeader); }

void FieldObjOccupierTransferPopup::Awake() {
  PopupController::Awake();
  field::AddObserverOnce<OccupierListObserver>(GetObject());
  BindBack(backButton.Get(), this);
}

void FieldObjOccupierTransferPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* marches = ArgAs<std::vector<pc::OccupyingMarchInfo>>(args, 0);
  const auto* cell = ArgAs<std::vector<int32_t>>(args, 1);
  const auto* type = ArgAs<FieldObjType>(args, 2);
  // The buff flag may be left out and then counts as false; the three arguments before it are
  // required.
  const auto* buff = ArgAs<bool>(args, 3);
  if (marches && cell && type) SetInfo(*marches, *cell, *type, buff && *buff);
}

void FieldObjOccupierTransferPopup::SetInfo(const std::vector<pc::OccupyingMarchInfo>& marches,
                                            const std::vector<int32_t>& cell, FieldObjType type,
                                            bool leaderBuff) {
  BindParts();
  pos = cell;
  fieldObjType = type;
  std::size_t n = 0;
  for (const auto& m : marches) {
    // The player's own marches are skipped before n is raised, so the visible rows stay numbered
    // without gaps. If just those marches are there, n stays 0 and emptyObj is shown.
    if (IsMe(m.LordUUID)) continue;
    if (auto* row = field::ShowNumberedRow<FieldObjOccupierTransferList>(*grid, ++n))
      row->SetInfo(m, pos, leaderBuff);
  }
  field::HideNumberedRowsAfter(*grid, n);
  emptyObj->SetActive(n == 0);
}

void FieldObjOccupierTransferPopup::OnMarchListByViewportOfBoth() {
  auto weak = WeakAs<FieldObjOccupierTransferPopup>();
  RefreshOrClose(*this, [weak](const pc::RspGetPalaceFieldObjDetailInfo_data& rsp) {
    if (auto* self = weak.Get())
      self->SetInfo(rsp.OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{}),
                    self->pos, self->fieldObjType,
                    rsp.LeaderBuffInfo && GU::CheckMarchLeaderBuff(*rsp.LeaderBuffInfo));
  });
}

// Links both popup types to their classes, whose SetQueuedArgs then defines the arguments each
// type expects.
void RegisterPalaceOccupierLists() {
  ui::UIManager::RegisterPopupController<PalaceOccupierPopup>(ui::PopupType::PalaceOccupier);
  ui::UIManager::RegisterPopupController<FieldObjOccupierTransferPopup>(
      ui::PopupType::FieldObjOccupierTransfer);
}

}  // namespace conquest
