/*
 * Shows one building: its description, how many stand, the abilities of a level, and a button that
 * depends on its state. SetData stores a copy of the building and must come before Start, which
 * saves the camera, zooms in and fills the screen from that copy. The button cancels the work in
 * progress or, if there is none, leads to demolition; requests go out through the hubs after a
 * confirmation. OnDestroy sends the camera back to where Start found it.
 */
#include "town/buildings/BuildingInfoUI.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/town/HubTownCraft.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownResearch.h"
#include "routine/town/HubTownTroops.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/WorkTimes.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/TownWidgets.h"
#include "town/buildings/BuildingAbility.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/buildings/DetailInfoPopup.h"
#include "ui/Popups.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Label.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;
using nDataTables::BuildingType;

namespace {
constexpr const char* kBuildingInfoSheet = "String_UI_BuildingInfo";

std::string T(int key) { return text::QorLocal::Get(kBuildingInfoSheet, key); }
}  // namespace

// Either label may be absent from the view; the other is still set.
void BuildingInfoIcon::SetData(const std::string& title, const std::string& value1) {
  if (titleLabel) titleLabel->SetText(title);
  if (valueLabel) valueLabel->SetText(value1);
}

void BuildingInfoUI::Awake() {
  PopupController::Awake();
  // The observer is what closes the popups when a hammer timer starts. The check keeps it from
  // being added twice.
  if (!GetObject().GetComponent<BuildingInfoObserver>()) {
    GetObject().AddComponent<BuildingInfoObserver>();
  }
  using buildings::BindClick;
  BindClick(LeftButton.Get(), this, &BuildingInfoUI::SelectLeftBtn);
  BindClick(RightButton.Get(), this, &BuildingInfoUI::SelectRightBtn);
  BindClick(DetailButton.Get(), this, &BuildingInfoUI::SelectDetailBtn);
  BindClick(CloseButton.Get(), this, &BuildingInfoUI::OnClickCloseButton);
  // A table the template does not lay out itself stacks its rows downwards.
  if (m_Table.Synthesized()) m_Table->columns = 1;
}

// The building is copied, so state and level shown are those at the time of the call. A null point
// only means that the camera does not zoom.
void BuildingInfoUI::SetData(engine::Object* buildPoint, const pc::BuildingObj& building,
                             const nDataTables::cBuild_Buildings* build_BuildingData) {
  curBuildPoint = buildPoint ? buildPoint->Weak() : engine::WeakHandle<engine::Object>{};
  curBuildingObjData = building;
  const auto type = static_cast<BuildingType>(building.Type);
  // Level 0 has no level of its own to show, so the level 1 row is looked up and the caller's row
  // is ignored. With no row at all the level shown falls back to 1.
  curBuild_BuildingData = building.Level == 0 ? buildings::BuildRow(type, 1) : build_BuildingData;
  curBuildingDisplayData = datatables::BuildingTable()->GetBuildingDisplayData(type);
  buildingLevel = curBuild_BuildingData ? curBuild_BuildingData->Level : 1;
}

void BuildingInfoUI::Start() {
  PopupController::Start();
  MyTownUI* town = MyTownUI::Current();
  if (auto* cam = town ? town->TownCamera() : nullptr) {
    // Must be saved before the zoom below; afterwards the camera may already be on its way and the
    // return would aim at the wrong place.
    OriginCamPos = cam->GetObject().LocalPosition();
    OriginCamZoom = cam->ZoomSize();
    savedCamera_ = true;
    if (engine::Object* point = curBuildPoint.Get()) {
      if (auto* marks = point->GetComponent<BuildingCamPos>()) {
        marks->ZoomToPos(BuildingCamPos::eZoomType::Big, *cam);
      }
    }
  }
  SetBuildingInfo();
  SetFuncBtn();
  SetCurrentLevelDetailInfo(buildingLevel);
}

void BuildingInfoUI::OnDestroy() {
  // Without a saved position there is nowhere to return to. The town is asked for again because it
  // may have gone since Start.
  if (savedCamera_) {
    if (MyTownUI* town = MyTownUI::Current()) {
      if (auto* cam = town->TownCamera()) cam->ZoomToTarget(OriginCamPos, OriginCamZoom, 0.3f);
    }
  }
  PopupController::OnDestroy();
}

void BuildingInfoUI::SetBuildingInfo() {
  const auto type = static_cast<BuildingType>(curBuildingObjData.Type);
  // Without a display row the explanation label keeps the text it had.
  if (curBuildingDisplayData) {
    ExplainLabel->SetText(text::QorLocal::Format("String_Explain_Building",
                                                 curBuildingDisplayData->Building_Explane1));
  }
  NameLabel->SetText(buildings::BuildingName(type));
  buildings::SetBuildingIcon(BuildingSprite.Get(), type);
  const auto& t = core::GameData::MyTownInfo;
  // Counts the buildings of this kind the player owns; 0 while town info is not loaded.
  const std::size_t n = t ? t->GetBuildingObjList(type).size() : 0;
  int max = 0;
  for (const auto& a : datatables::BuildingTable()->Building_Attribute) {
    if (a.BuildingType == type) max = a.MaxBuildVolume;
  }
  CountLabel->SetText(
      text::QorLocal::Format(kBuildingInfoSheet, 40003, static_cast<int64_t>(n), max));
}

// Asks first and acts only on OK. Closing all popups afterwards takes this screen along with the
// question, as its copy of the state is out of date once the work is cancelled. The callback holds
// only the request, so it does not need this object.
void BuildingInfoUI::OpenCancel(int title, int text, int ok, std::function<void()> send) {
  if (auto* popup = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK)) {
    popup->SetPopupTitle(T(title), T(text), T(ok), [send] {
      send();
      ui::UIManager::instance()->CloseAllPopup();
    });
  }
}

// Looks for the building's state in the table and binds the matching cancel action; a state not
// listed there falls through to demolition.
void BuildingInfoUI::SetFuncBtn() {
  // One work state: the button's text key, the handler name, the keys of the question's title,
  // text and OK button, and the request to send.
  struct Func {
    BuildingState state;
    int key;
    const char* name;
    int title, text, ok;
    // A plain function pointer, so the lambdas must not capture anything. The position is passed
    // to all of them, though some requests have no use for it.
    void (*send)(int32_t pos);
  };
  // A training building, for example, gets label 40006, asks with 40023 to 40025 and calls
  // ReqCancelTrainingInPos with its position. Both upgrade states share texts and request.
  static constexpr Func kFuncs[] = {
      {BuildingState::BuildingState_Upgrading, 40004, "SelectUpgradeCancelBtn", 40017, 40018, 40019,
       [](int32_t p) { routine::Hub<routine::HubTownHammer>()->ReqCancelHammerTask(p); }},
      {BuildingState::BuildingState_GateDamagedUpgrade, 40004, "SelectUpgradeCancelBtn", 40017,
       40018, 40019,
       [](int32_t p) { routine::Hub<routine::HubTownHammer>()->ReqCancelHammerTask(p); }},
      {BuildingState::BuildingState_Demolishing, 40005, "SelectDemolishCancelBtn", 40020, 40021,
       40022, [](int32_t p) { routine::Hub<routine::HubTownHammer>()->ReqCancelHammerTask(p); }},
      {BuildingState::BuildingState_Training, 40006, "SelectTrainingCancelBtn", 40023, 40024, 40025,
       [](int32_t p) { routine::Hub<routine::HubTownTroops>()->ReqCancelTrainingInPos(p); }},
      {BuildingState::BuildingState_TreatmentInjured, 40007, "SelectTreatmentCancelBtn", 40026,
       40027, 40028, [](int32_t) { routine::Hub<routine::HubTownTroops>()->ReqCancelTreatment(); }},
      {BuildingState::BuildingState_Research, 40008, "SelectReserchCancelBtn", 40029, 40030, 40031,
       [](int32_t) { routine::Hub<routine::HubTownResearch>()->ReqCancelResearchTownTech(); }},
      {BuildingState::BuildingState_CraftingDefenseWeapon, 40010,
       "SelectCancelCraftDefenseWeaponBtn", 40014, 40015, 40016,
       [](int32_t) { routine::Hub<routine::HubTownCraft>()->ReqCancelCraftDefenseWeapon(); }},
  };
  auto weak = WeakAs<BuildingInfoUI>();
  for (const Func& f : kFuncs) {
    if (curBuildingObjData.State != static_cast<uint16_t>(f.state)) continue;
    FuncLabel->SetText(T(f.key));
    // Only records the name; the click runs the delegate bound below, so the two must be kept in
    // step.
    funcHandler = f.name;
    // Taken by value, so the request still names the right building if the screen has gone by
    // then.
    const int32_t pos = curBuildingObjData.Pos;
    widgets::EventDelegate::Set(FuncButton->onClick, [weak, f, pos] {
      if (auto* self = weak.Get())
        self->OpenCancel(f.title, f.text, f.ok, [f, pos] { f.send(pos); });
    });
    // Leaves before the demolish binding below can replace this one.
    return;
  }
  FuncLabel->SetText(T(40011));
  funcHandler = "SelectDemolishBuildingBtn";
  widgets::EventDelegate::Set(FuncButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectDemolishBuildingBtn();
  });
}

// Demolishing needs a hammer. With an active idle one the player is asked to confirm; failing
// that, an idle period hammer is offered for gold coins; otherwise a notice is all that opens. The
// work time is used only to price the offer.
void BuildingInfoUI::SelectDemolishBuildingBtn() {
  const double secs = curBuild_BuildingData
                          ? rules::GameUtils::CalcEffectedWorkAmountTime(
                                curBuild_BuildingData->WorkAmount,
                                nDataTables::WorkSpeedTypeGroup::WSTG_TownBuildingSpeed)
                          : 0.0;
  // A work that never ends is priced as none rather than as an overflowed count.
  const int64_t t =
      std::isfinite(secs)
          ? rules::GameUtils::ChangeSecToNanoSec(static_cast<int64_t>(std::floor(secs)))
          : 0;
  auto* ui = ui::UIManager::instance();
  bool idle = false;
  if (auto* hammers = buildings::Hammers()) {
    for (const auto& h : *hammers) {
      // Both conditions count: a hammer that is idle but not active cannot take the work.
      if (h.IsActive &&
          h.State == static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Idle)) {
        idle = true;
        break;
      }
    }
  }
  if (idle) {
    // Stays 0 when the kind has no attribute row, which then reads as a kind that may not be
    // demolished.
    int demolish = 0;
    for (const auto& a : datatables::BuildingTable()->Building_Attribute) {
      if (a.BuildingType == static_cast<BuildingType>(curBuildingObjData.Type)) {
        demolish = a.DemolishBuild;
      }
    }
    auto* popup = ui->MakePopup<ui::OKPopup>(ui::PopupType::OK);
    if (!popup) return;
    if (demolish != 0) {
      const int32_t pos = curBuildingObjData.Pos;
      popup->SetPopupTitle(T(40042), T(40043), T(40044), [pos] {
        routine::Hub<routine::HubTownHammer>()->ReqDemolishBuilding(pos);
      });
    } else {
      // No callback is given, so this is a notice and sends nothing.
      popup->SetPopupTitle(T(40039), T(40040), T(40041));
    }
    return;
  }
  const auto* period = buildings::FirstHammerOfType(nDataTables::BuildHammerType::BHT_Period);
  if (!period) return;
  // Tests idle without IsActive, so it also accepts a period hammer the loop above passed over for
  // not being active.
  if (period->State == static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Idle)) {
    const int64_t u =
        rules::GameUtils::ChangeSecToNanoSec(static_cast<int64_t>(buildings::HammerItemSeconds()));
    // A sheet without the rental item buys one.
    int64_t days = u > 0 ? (t + u - 1) / u : 1;
    // The division rounds up to cover the whole work: 30 hours with a 24 hour item gives 2. Work
    // of 0 length gives 0, which is raised to 1 here so that the offer is never for nothing.
    days = std::max<int64_t>(days, 1);
    // Without a price there is nothing to offer, and the method ends with no popup.
    const auto each = buildings::HammerItemGoldCoin();
    if (!each) return;
    const int64_t price = days * *each;
    if (auto* gold = ui->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin)) {
      // Closes only the payment popup, so this screen stays open. The request carries the number
      // of items, not the price.
      gold->SetData(T(40038), price, [days] {
        routine::Hub<routine::HubTownHammer>()->ReqExtendPeriodHammerByGoldCoin(days);
        ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
      });
    }
    return;
  }
  if (auto* popup = ui->MakePopup<ui::OKPopup>(ui::PopupType::OK)) {
    popup->SetPopupTitle(T(40035), T(40036), T(40037));
  }
}

// Fills the table for one level and can be called again for another. The level is held within the
// sheet: with a highest level of 30, asking for 31 shows 30. The inner max keeps the clamp's
// bounds in order when the highest level is reported as 0.
void BuildingInfoUI::SetCurrentLevelDetailInfo(int level) {
  const auto type = static_cast<BuildingType>(curBuildingObjData.Type);
  const auto nation =
      curBuildingDisplayData ? curBuildingDisplayData->NationType : nDataTables::NationType{};
  const auto descs = AbilityDescriptions(type, nation);
  buildingLevel = std::clamp(level, 1, std::max(1, buildings::HighestLevel(type)));
  LevelLabel->SetText(text::QorLocal::Format(kBuildingInfoSheet, 40002, buildingLevel,
                                             buildings::BuildingName(type)));
  // Done before the columns are checked, so a level without columns leaves an empty table and not
  // the previous level's rows.
  GetEngine().DestroyChildren(&m_Table->GetObject());
  const auto cells = AbilityColumns(type, buildingLevel, nation);
  if (!cells) return;
  int row = 0;
  // Starts at 1 because cell 0 is the level itself, already shown in the label.
  for (std::size_t n = 1; n < cells->size(); ++n) {
    // The watch tower shows only its power; its value column is the detail table's.
    if (type == BuildingType::BT_WatchTower && n != 2) continue;
    const AbilityCell& cell = (*cells)[n];
    // There may be fewer descriptions than cells; a null one gives an empty title, sign and unit.
    const auto* desc = n < descs.size() ? descs[n] : nullptr;
    const std::string title = AbilityTitleText(desc);
    if (cell.kind == AbilityCell::Kind::Text) {
      const std::string value = AbilityValueText(desc, cell);
      // A text row needs both title and value, unlike a number row, which is judged by its value
      // alone.
      if (title.empty() || value.empty()) continue;
      // The counter moves only for rows that are shown, so the names have no gaps: if columns 1
      // and 3 appear, they are called "1" and "2".
      auto* icon = widgets::CreateView<BuildingInfoIcon>(GetEngine(), "", &m_Table->GetObject(),
                                                         std::to_string(++row));
      icon->SetData(title, value);
      continue;
    }
    // A 0 means the level gives nothing in this column, so the row is left out.
    if (cell.value == 0) continue;
    auto* icon = widgets::CreateView<BuildingInfoIcon>(GetEngine(), "", &m_Table->GetObject(),
                                                       std::to_string(++row));
    icon->SetData(title, AbilityValueText(desc, cell));
  }
  // Laid out on the next frame, once the rows of the previous level are gone.
  m_Table->repositionNow = true;
}

// Passes on the stored copy, so the detail table describes the same state as this screen.
void BuildingInfoUI::SelectDetailBtn() {
  if (auto* detail = ui::UIManager::instance()->MakePopup<DetailInfoPopup>(
          ui::PopupType::BuildingDetailInfo)) {
    detail->SetData(curBuildingObjData);
  }
}

void BuildingInfoUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

// The hammer itself is not looked at, so a timer starting for another building closes the popups
// as well.
void BuildingInfoObserver::OnStartHammerTimer(const pc::HammerObj&) {
  ui::UIManager::instance()->CloseAllPopup();
}

}  // namespace town
