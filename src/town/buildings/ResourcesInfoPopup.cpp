/*
 * Fills a screen of hourly resource output from the rules' capacity functions, one producing
 * building type at a time. Start runs Init, which writes the four tab totals and then opens the
 * farm page; a tab click calls SetUI with another type. The observer that Awake puts on the same
 * object answers buff and effect changes with Refresh, which redraws the totals and the page last
 * chosen. Only that type is kept between draws, so each draw reads the amounts and the town's
 * buildings again.
 */
#include "town/buildings/ResourcesInfoPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/ResourceRules.h"
#include "text/QorLocal.h"
#include "town/buildings/BuildingsCommon.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using rules::GameUtils::eResourceValueType;

namespace {
constexpr const char* kSheet = "String_UI_ResourcesInfo";

// The amount is rounded and grouped before the unit is added, so 1234.6 becomes "1,235/h".
std::string PerHour(double v) { return ResourceAmountText(v) + "/h"; }
}  // namespace

std::string ResourceAmountText(double value) { return base::Format("{0:##,0}", value); }

void ResourcesInfoValue::SetData(const std::string& title, double value) {
  LabelTitle->SetText(title);
  LabelValue->SetText(base::Format("{0}/h", base::Format("{0:N0}", value)));
}

// Base and effect stand side by side and are not summed: 1200 and 300 read "1,200+300". Each part
// is rounded on its own, and no "/h" is added here.
void ResourcesInfoBuilding::SetData(const pc::BuildingObj& building) {
  buildings::SetBuildingIcon(SpriteBuilding.Get(), static_cast<BuildingType>(building.Type));
  LabelLevel->SetText(text::QorLocal::Format(kSheet, 40011, static_cast<int>(building.Level)));
  LabelValue->SetText(ResourceAmountText(rules::GameUtils::GetResourceCapacity(
                          &building, eResourceValueType::Basic)) +
                      "+" +
                      ResourceAmountText(rules::GameUtils::GetResourceCapacity(
                          &building, eResourceValueType::Effect)));
}

void ResourcesInfoPopup::Awake() {
  PopupController::Awake();
  // A grid the template does not arrange itself lists the building rows downwards.
  if (Grid.Synthesized()) {
    Grid->arrangement = widgets::Arrangement::Vertical;
    Grid->cellHeight = 80;
  }
  // A template may already carry the observer; a second one would redraw the screen twice for each
  // change.
  if (!GetObject().GetComponent<ResourcesInfoObserver>()) {
    GetObject().AddComponent<ResourcesInfoObserver>();
  }
  using buildings::BindClick;
  BindClick(FoodButton.Get(), this, &ResourcesInfoPopup::OnClickFood);
  BindClick(WoodButton.Get(), this, &ResourcesInfoPopup::OnClickWood);
  BindClick(StoneButton.Get(), this, &ResourcesInfoPopup::OnClickStone);
  BindClick(IronButton.Get(), this, &ResourcesInfoPopup::OnClickIron);
  widgets::EventDelegate::Set(CloseButton->onClick,
                              [] { ui::UIManager::instance()->CloseAllPopup(); });
}

void ResourcesInfoPopup::Start() {
  PopupController::Start();
  Init();
}

void ResourcesInfoPopup::Init() {
  SetButton();
  SetUI(BuildingType::BT_Farm, true);
}

void ResourcesInfoPopup::SetButton() {
  auto total = [](BuildingType t) {
    return PerHour(rules::GameUtils::GetResourceCapacityAll(t, eResourceValueType::Total));
  };
  LabelFoodButton->SetText(total(BuildingType::BT_Farm));
  LabelWoodButton->SetText(total(BuildingType::BT_LumberCamp));
  LabelStoneButton->SetText(total(BuildingType::BT_Quarry));
  LabelIronButton->SetText(total(BuildingType::BT_IronMine));
}

void ResourcesInfoPopup::SetUI(BuildingType type, bool scrollReposition) {
  // Stored before anything is drawn, because Refresh passes it back in to redraw the same page.
  curBuildingType = type;
  LabelBuildingTitle->SetText(
      text::QorLocal::Format(kSheet, 40010, rules::GameUtils::GetBuildingName(type)));
  LabelBasic->SetText(
      PerHour(rules::GameUtils::GetResourceCapacityAll(type, eResourceValueType::Basic)));
  LabelEffect->SetText(
      PerHour(rules::GameUtils::GetResourceCapacityAll(type, eResourceValueType::Effect)));
  // The upkeep text is written for every type, but its object is shown only on the farm page.
  ObjectTroopConsume->SetActive(type == BuildingType::BT_Farm);
  LabelTroopConsume->SetText(PerHour(rules::GameUtils::GetTroopConsumeFood()));
  GetEngine().DestroyChildren(&Grid->GetObject());
  const auto& t = core::GameData::MyTownInfo;
  // Without town data the list is empty, and the page shows its totals with no rows.
  auto list = t ? t->GetBuildingObjList(type) : std::vector<pc::BuildingObj*>{};
  // Sorts this function's own list, highest level first; buildings of equal level keep the town's
  // order, so refreshes don't shuffle them.
  std::stable_sort(
      list.begin(), list.end(),
      [](const pc::BuildingObj* a, const pc::BuildingObj* b) { return a->Level > b->Level; });
  int n = 0;
  for (const pc::BuildingObj* b : list) {
    // Skipped before the counter moves, so row names have no gaps: levels 5, 3 and 0 give rows "1"
    // and "2".
    if (b->Level == 0) continue;
    auto* row = widgets::CreateView<ResourcesInfoBuilding>(GetEngine(), "", &Grid->GetObject(),
                                                           std::to_string(++n));
    row->SetData(*b);
  }
  // Next frame, once the rows of the last page are gone; then the template's scroll and table.
  Grid->repositionNow = true;
  engine::Object& grid = Grid->GetObject();
  // Tab clicks go back to the top of the list; Refresh passes false so a buff change doesn't move
  // what the player is reading.
  if (auto* scroll = grid.GetComponentInParent<widgets::UIScrollView>(); scroll && scrollReposition)
    scroll->ResetPosition();
  if (auto* table = grid.GetComponentInParent<widgets::UITable>()) table->repositionNow = true;
}

void ResourcesInfoPopup::Refresh() {
  SetButton();
  SetUI(curBuildingType, false);
}

void ResourcesInfoObserver::OnChangeBuffInfo() {
  if (auto* p = GetObject().GetComponent<ResourcesInfoPopup>()) p->Refresh();
}
void ResourcesInfoObserver::OnChangeEffect() {
  if (auto* p = GetObject().GetComponent<ResourcesInfoPopup>()) p->Refresh();
}

}  // namespace town
