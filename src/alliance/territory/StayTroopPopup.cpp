/*
 * Shows who is stationed in a building and lets marches be sent home. A row copies one march with
 * its role flags, and its troop button hands that copy on to the popup, which lists the units.
 * Both keep the copy because the button handlers run long after set-up and build their hub
 * requests from it. The free functions give the troop total and the escaped name.
 */
#include "alliance/territory/StayTroopPopup.h"

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "ui/CommonList.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;

namespace {
constexpr float kStayTroopUnitRowHeight = 60;

// Returns a reference to the string inside the optional, or to one shared empty string. The
// reference is good only while the optional lives unchanged, so don't pass it a temporary and keep
// the result.
const std::string& StayTroopStr(const std::optional<std::string>& s) {
  static const std::string empty;
  return s ? *s : empty;
}
}  // namespace

// Adds with saturation, so a sum too large for 64 bits stays at the limit and does not wrap to a
// negative count. Units of 300 and 200 give 500, and a march without a unit list gives 0.
int64_t TerritoryMarchUnitCount(const pc::OccupyingMarchInfo& march) {
  int64_t sum = 0;
  if (march.Units)
    for (const auto& u : *march.Units) sum = base::SaturatingAdd(sum, u.Count);
  return sum;
}

std::string TerritoryMarchName(const pc::OccupyingMarchInfo& march) {
  // Other players' names are escaped before any mark-up of ours is added.
  return GU::GetAllianceInitialWithText(widgets::EscapeMarkup(StayTroopStr(march.AllianceInitial)),
                                        widgets::EscapeMarkup(StayTroopStr(march.LordNickname)));
}

// ---- One march's row ----

void AllianceTerritoryDetailInfoList::Awake() {
  View::Awake();
  OnClick(marchReturnButton.Get(), this, &AllianceTerritoryDetailInfoList::OnMarchReturn);
  OnClick(forcedReturnButton.Get(), this, &AllianceTerritoryDetailInfoList::OnForecedReturn);
  OnClick(troopInfoButton.Get(), this, &AllianceTerritoryDetailInfoList::OnOpenTroopInfoPopup);
}

void AllianceTerritoryDetailInfoList::SetInfo(const pc::OccupyingMarchInfo& march,
                                              const std::string& stateText, int32_t order,
                                              bool occupier, nDataTables::FieldObjType kind,
                                              bool defLeader, bool onlyOwner) {
  // Kept by value: the handlers below read these fields when a button is tapped, when the caller's
  // record may be gone.
  occupyingMarchInfo = march;
  state = stateText;
  type = kind;
  occupierLord = occupier;
  onDefLeader = defLeader;
  isOnlyOwner = onlyOwner;
  orderLabel->SetText(std::to_string(order));
  const std::string name = TerritoryMarchName(march);
  allianceInitAndLordNameLabel->SetText(occupier ? rules::LocalText("String_UI_Field", 29, name)
                                                 : name);
  Show(defLeaderEffect.Get(), occupier && defLeader);
  troopCountLabel->SetText(base::Format("{0:##,0}", TerritoryMarchUnitCount(march)));
  lordIconTexture->mainTexture =
      GU::GetSmallGreatManImage(static_cast<nDataTables::GreatManType>(march.LordGreatmanType));
  stateLabel->SetText(state);
  // The two return buttons exclude each other. The player's own march gets the plain recall, and
  // someone else's gets the forced return, provided the building belongs to the player's alliance
  // and the player's privilege group has that right.
  const bool mine = GU::CheckMeUseLordID(StayTroopStr(march.LordUUID));
  marchReturnButton->GetObject().SetActive(mine);
  const auto group =
      static_cast<nDataTables::AlliancePrivilegeLevelGroup>(GU::GetMyAlliancePrivilegeLevelGroup());
  forcedReturnButton->GetObject().SetActive(
      !mine && isOnlyOwner &&
      GU::CheckAlliancePrivilege(
          group, nDataTables::AlliancePrivilegeFunction::ALPF_AllianceBuildingForcedReturn));
}

void AllianceTerritoryDetailInfoList::OnMarchReturn() {
  if (auto* hub = routine::Hub<routine::HubFieldSingleMarch>())
    hub->ReqRecallSingleMarch(StayTroopStr(occupyingMarchInfo.MarchUUID), occupierLord,
                              onDefLeader);
}

void AllianceTerritoryDetailInfoList::OnForecedReturn() {
  if (auto* hub = routine::Hub<routine::HubAllianceTerritory>())
    hub->ReqAllianceMemberForceRecall(
        type, StayTroopStr(occupyingMarchInfo.LordUUID), StayTroopStr(occupyingMarchInfo.MarchUUID),
        StayTroopStr(occupyingMarchInfo.LordNickname), onDefLeader, occupierLord);
}

void AllianceTerritoryDetailInfoList::OnOpenTroopInfoPopup() {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  // The popup gets the row's own flags, so a recall from there sends the same occupier and leader
  // values as one from this row.
  if (auto* p =
          ui->MakePopup<AllianceTerritoryStayTroopPopup>(ui::PopupType::AllianceTerritoryStayTroop))
    p->SetInfoForStayMarch(occupyingMarchInfo, occupierLord, onDefLeader);
}

// ---- The troop popup ----

void AllianceTerritoryStayTroopPopup::Awake() {
  PopupController::Awake();
  // The cast makes the object type match the base class method; the call is still virtual.
  OnClick(backButton.Get(), static_cast<PopupController*>(this),
          &PopupController::OnClickBackButton);
  OnClick(marchReturnButton.Get(), this, &AllianceTerritoryStayTroopPopup::OnMarchReturn);
}

void AllianceTerritoryStayTroopPopup::SetInfoForStayMarch(const pc::OccupyingMarchInfo& march,
                                                          bool occupier, bool defLeader) {
  occupyingMarchInfo = march;
  // Ownership is told by nickname here, while the row compares lord ids.
  marchReturnButton->GetObject().SetActive(
      GU::CheckMeUseLordNickname(StayTroopStr(march.LordNickname)));
  occupierLord = occupier;
  onDefLeader = defLeader;
  allianceInitAndNicknameLabel->SetText(TerritoryMarchName(march));
  // Counts the rows filled and then marks where hiding starts. After a march with five unit kinds,
  // one with three fills rows 0 to 2 and hides from row 3; a march without units hides from row 0.
  int i = 0;
  if (march.Units)
    for (const auto& unit : *march.Units) {
      engine::Object& row = RowObjectAt(*grid, i++, kStayTroopUnitRowHeight);
      // A unit row without its template still shows the name and the count.
      ComponentAt<widgets::UILabel>(row, "UnitName");
      ComponentAt<widgets::UILabel>(row, "UnitCount");
      // A row used before keeps its list component, so refilling it does not stack a second one.
      auto* list = row.GetComponent<ui::CommonList>();
      if (!list) list = row.AddComponent<ui::CommonList>();
      list->SetInfoForUnit(unit);
    }
  HideRowsFrom(*grid, i);
}

void AllianceTerritoryStayTroopPopup::OnMarchReturn() {
  // Copied before closing, because the popup and its members may be gone once OnClickBackButton
  // returns.
  const pc::OccupyingMarchInfo march = occupyingMarchInfo;
  const bool occupier = occupierLord, defLeader = onDefLeader;
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubFieldSingleMarch>())
    hub->ReqRecallSingleMarch(StayTroopStr(march.MarchUUID), occupier, defLeader);
}

void RegisterStayTroopPopup() {
  ui::UIManager::RegisterPopupController<AllianceTerritoryStayTroopPopup>(
      ui::PopupType::AllianceTerritoryStayTroop);
}

}  // namespace alliance
