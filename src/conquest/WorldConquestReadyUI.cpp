/*
 * Lists the conquest areas with their schedule, lock and reward state, shows the figures of the
 * selected one, and leads from there into the scene and the related popups. The entry screen
 * builds one cell per area row; a cell reports its choice through a callback, which stores the
 * selected area and redraws the info board. That selected area is the state shared by the board
 * and most buttons, so the list has to be built before the board on first start. Server
 * notifications arrive as handlers that redraw the list, the board or both. The progress popup
 * turns ranking entries into rows, and the profit popup breaks an area's profit into three parts
 * and can request its payout.
 */
#include "conquest/WorldConquestReadyUI.h"

#include <algorithm>

#include "base/Enum.h"
#include "base/Format.h"
#include "conquest/ConquestKit.h"
#include "conquest/IslandInfoUI.h"
#include "conquest/WorldConquestResourceUI.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/Resmanager.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/AssetBundle.h"
#include "field/FieldPopupBinding.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "rules/field/WorldConquestAreas.h"
#include "rules/field/WorldConquestMap.h"
#include "rules/field/WorldConquestPower.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/ColorAndFlags.h"
#include "rules/text/Notices.h"
#include "rules/text/TextFormat.h"
#include "tables/groups/WorldConquestTable.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"

namespace conquest {

namespace pc = packet_client2continent;
using field::BindClick;

namespace {

using rules::GameUtils::WorldConquestAreaAttribute;
using rules::GameUtils::WorldConquestAreaDisplay;

// Gives 0 while no town data is loaded, so until then an area with an opening level of 1 or more
// counts as locked.
int CastleLevel() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetCastleLevel() : 0;
}

// Groups the thousands and leaves out the decimals, so 1234567 reads 1,234,567.
std::string Whole(double v) { return base::Format("{0:#,0.}", v); }

// Without a template the areas run down a clipped column two rows high.
constexpr int kAreaRowWidth = 600;
constexpr int kAreaRowHeight = 160;

// Leaves the conquest scene for the town and does nothing in another game state. The back and
// close buttons both call it before they close popups.
void ChangeStateToTownFirst() {
  auto* ui = ui::UIManager::instance();
  if (ui->GetCurGameState() == ui::GameState::WorldConquest)
    ui->ChangeGameState(ui::GameStateChangeType::MyTown);
}

}  // namespace

// Walks the lord's stored records and returns the first one for the area, or null when the data,
// the lord's info or its list is absent or has no such entry. The result points into the stored
// list, so callers that keep a record take a copy instead of holding the pointer.
const pc::LordConquestInfo* ConquestRecord(WorldConquestAreaType area) {
  const auto& data = core::GameData::WorldConquestData;
  if (!data || !data->LordConquestInfo || !data->LordConquestInfo->ConquestInfo) return nullptr;
  for (const auto& info : *data->LordConquestInfo->ConquestInfo)
    if (info.ExplorationType == static_cast<uint16_t>(area)) return &info;
  return nullptr;
}

// An area opens at exactly its table level: with an opening level of 10, castle level 9 is locked
// and 10 is not. An area without a table row counts as not locked.
bool IsAreaLocked(WorldConquestAreaType area) {
  const auto* row = WorldConquestAreaAttribute(area);
  return row && CastleLevel() < row->AreaOpenCastleLevel;
}

// Returns the areas in table order, locked ones included.
std::vector<WorldConquestAreaType> ConquestAreas() {
  std::vector<WorldConquestAreaType> areas;
  for (const auto& row : datatables::WorldConquestTable()->WorldConquest_AreaAttribute)
    areas.push_back(row.WorldConquestAreaType);
  return areas;
}

// ---------------------------------------------------------------------------------------------
// An area cell

void WorldConquestReadyList::SetInfo(WorldConquestAreaType area,
                                     std::function<void(WorldConquestAreaType)> callback) {
  // The flags and the record copy are filled in before SetUI runs, because SetUI reads them to
  // decide which parts of the cell to show.
  curConquestAreaType = area;
  CB = std::move(callback);
  isToday = rules::GameUtils::CheckWorldConquestTodaysAreaType(area);
  const pc::LordConquestInfo* info = ConquestRecord(area);
  // The cell keeps its own copy, so it does not depend on the stored list staying in place. An
  // area without a record gets a default one.
  conquestInfo = info ? *info : pc::LordConquestInfo{};
  // A reward can be collected only once the area's day is over: an untaken profit of 500 shows the
  // button on other days but not while the area is today's. A profit below 1 or one already taken
  // hides it too.
  canRecieveReward = !conquestInfo.TakeProfit && conquestInfo.Profit >= 1 && !isToday;
  auto weak = WeakAs<WorldConquestReadyList>();
  // The handler reacts only when the toggle is switched on, so a cell that is switched off because
  // another was chosen reports nothing. It holds a weak handle and does nothing once the cell is
  // gone.
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    if (auto* self = weak.Get(); self && self->toggle->Value()) self->OnClickList();
  });
  BindClick(rewardButton.Get(), this, &WorldConquestReadyList::OnClickRecieveReward);
  BindClick(rankingButton.Get(), this, &WorldConquestReadyList::OnClickRankingButton);
  SetUI();
}

void WorldConquestReadyList::SetUI() {
  const auto area = curConquestAreaType;
  nameLabel->SetText(rules::GameUtils::GetWorldConquestAreaNameStr(area));
  dayLabel->SetText(ui::LocalFormat(kConquestSheet, 14,
                                    rules::GameUtils::GetWorldConquestOpenDataStr(area),
                                    rules::GameUtils::GetWorldConquestNeedPowerStr(area)));
  const auto picture = rules::GameUtils::GetWorldConquestAreaTexture(area);
  areaTexture->mainTexture = picture ? picture->Name() : std::string();
  const auto* row = WorldConquestAreaAttribute(area);
  isLocked = IsAreaLocked(area);
  // A lock takes precedence over the schedule, so the two overlays are not shown together: a
  // locked area that is also closed today shows only the lock and its required castle level.
  notTodayObj->SetActive(!isLocked && !isToday);
  lockedObj->SetActive(isLocked);
  if (isLocked && row)
    lockedLabel->SetText(ui::LocalFormat(kConquestSheet, 81, row->AreaOpenCastleLevel));
  rewardButton->GetObject().SetActive(canRecieveReward);
  timeLabel->GetObject().SetActive(isToday);
  SetTimeLabel();
}

// Runs from Update as well as from SetUI, so it compares the new text with the one last shown and
// touches the label only when they differ. Areas that are not today's have their label hidden and
// are skipped.
void WorldConquestReadyList::SetTimeLabel() {
  if (!isToday) return;
  const std::string text = TimeToScheduleReset();
  if (text == shownTime_) return;
  shownTime_ = text;
  timeLabel->SetText(text);
}

void WorldConquestReadyList::Update() { SetTimeLabel(); }

void WorldConquestReadyList::OnClickList() {
  if (CB) CB(curConquestAreaType);
}

// Only opens the profit popup in its collecting mode; the request for the reward is sent by that
// popup's own button. The flag is tested again here, so a click without a collectable reward has
// no effect.
void WorldConquestReadyList::OnClickRecieveReward() {
  if (!canRecieveReward) return;
  if (auto* popup = ui::UIManager::instance()->MakePopup<WorldConquestProfitInfoUI>(
          ui::PopupType::WorldConquestProfitInfo))
    popup->SetInfo(curConquestAreaType, true);
}

// The ranking to open comes from the area's display row; without such a row the click does
// nothing.
void WorldConquestReadyList::OnClickRankingButton() {
  if (const auto* display = WorldConquestAreaDisplay(curConquestAreaType))
    OpenRankingInfo(static_cast<int32_t>(display->LordRankingType));
}

// ---------------------------------------------------------------------------------------------
// The entry screen

void WorldConquestReadyUI::Awake() {
  PopupController::Awake();
  RegisterConquestModelKind();
  AddConquestObserver(GetObject());
  // The fallback window is two rows high, 2 × 160 = 320. The grid is raised by half a row, 80,
  // which is the middle of the upper half of a 320-high window centred on zero. An existing grid
  // component is left with its own layout.
  if (areaScroll.Synthesized()) {
    widgets::MakeVerticalScroll(*areaScroll, kAreaRowWidth, 2 * kAreaRowHeight);
    engine::Object& grid = *areaGrid;
    if (!grid.GetComponent<widgets::UIGrid>()) {
      widgets::GridOf(grid, widgets::Arrangement::Vertical, kAreaRowWidth, kAreaRowHeight);
      grid.SetLocalPosition({0, kAreaRowHeight / 2.f, 0});
    }
  }
  BindClick(enterButton.Get(), this, &WorldConquestReadyUI::OnClickExploreButton);
  BindClick(islandButton.Get(), this, &WorldConquestReadyUI::OnClickIslandInfoButton);
  BindClick(buffButton.Get(), this, &WorldConquestReadyUI::OnClickBuffInfoButton);
  BindClick(rankingButton.Get(), this, &WorldConquestReadyUI::OnClickTotalRankingButton);
  BindClick(progressButton.Get(), this, &WorldConquestReadyUI::OnClickOpenProgressPopup);
  BindClick(backButton.Get(), this, &WorldConquestReadyUI::OnClickBackButton);
  BindClick(closeButton.Get(), this, &WorldConquestReadyUI::OnClickCloseButton);
}

void WorldConquestReadyUI::Start() {
  PopupController::Start();
  Init();
}

// The list goes first because its initial build chooses the selected area, which the board then
// reads. The tutorial is skipped when its service is not registered.
void WorldConquestReadyUI::Init() {
  SetAreaList(true);
  SetInfoBoard();
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>())
    tutorial->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_WorldConquestMainUI);
}

// Destroys the old cells and makes a new one per table row. An initial build also chooses the
// selected area and scrolls to its cell; a rebuild keeps the current selection and does not
// scroll. The board is not touched here, so callers that need it redrawn call SetInfoBoard
// afterwards.
void WorldConquestReadyUI::SetAreaList(bool initial) {
  engine::Object& grid = *areaGrid.Get();
  // Loops over a copy of the child list, so destroying a child cannot disturb the iteration.
  for (engine::Object* child : std::vector<engine::Object*>(grid.Children()))
    GetEngine().Destroy(child);
  const auto& data = core::GameData::WorldConquestData;
  // Without conquest data the day type is 0, and today's area is then found only if some row
  // carries that value.
  const uint16_t today =
      data && data->LordConquestInfo ? data->LordConquestInfo->ContentScheduleDayType : 0;
  const auto& rows = datatables::WorldConquestTable()->WorldConquest_AreaAttribute;
  const bool todayExists = std::any_of(rows.begin(), rows.end(), [&](const auto& r) {
    return static_cast<uint16_t>(r.ContentScheduleDayType) == today;
  });
  // The cells' callbacks hold the screen weakly, so a late one does nothing after the screen is
  // gone.
  auto weak = WeakAs<WorldConquestReadyUI>();
  WorldConquestReadyList* selected = nullptr;
  for (const auto& row : rows) {
    const auto area = row.WorldConquestAreaType;
    auto* cell = widgets::CreateView<WorldConquestReadyList>(GetEngine(), "", &grid,
                                                             std::string(base::EnumName(area)));
    // A cell without a template still spans its row, for the list to scroll to it.
    if (!cell->GetObject().GetComponent<widgets::UIWidget>())
      cell->GetObject().AddComponent<widgets::UIWidget>()->SetDimensions(kAreaRowWidth,
                                                                         kAreaRowHeight);
    // All cells share one toggle group, which ties their toggles together as alternatives.
    cell->toggle->group = kAreaToggleGroup;
    cell->SetInfo(area, [weak](WorldConquestAreaType a) {
      if (auto* self = weak.Get()) self->OnClickAreaList(a);
    });
    // On the initial build the first row scheduled for today wins: with day types 1, 2, 3 and
    // today 2, the second row is picked, even over an earlier selection. If no row matches today,
    // the first row is picked, provided nothing was selected before. On a rebuild the row of the
    // selected area is picked again.
    bool pick = false;
    if (initial) {
      if (todayExists)
        pick = !selected && static_cast<uint16_t>(row.ContentScheduleDayType) == today;
      else
        pick = !selected && selectAreaType == WorldConquestAreaType::WCAT_None;
    } else {
      pick = area == selectAreaType;
    }
    if (pick) {
      cell->toggle->Set(true, false);
      selected = cell;
      if (initial) selectAreaType = area;
    }
  }
  if (initial && selectAreaType == WorldConquestAreaType::WCAT_None && !rows.empty())
    selectAreaType = rows.front().WorldConquestAreaType;
  // The cells must be laid out before the scroll distance is worked out, since that reads the
  // selected cell's position.
  if (auto* layout = grid.GetComponent<widgets::UIGrid>()) layout->Reposition();
  if (initial && selected) {
    engine::Object& cellObj = selected->GetObject();
    const float y = cellObj.LocalPosition().y;
    auto* w = cellObj.GetComponent<widgets::UIWidget>();
    const float h = w ? static_cast<float>(w->Height()) : 0.f;
    const float s = areaScroll->GetObject().LocalPosition().y;
    // MoveRelative is given a distance, so the scroll's present offset s is subtracted from the
    // wanted one. For a cell at y = -320 with height 160 the wanted offset is 320 - 96 = 224; with
    // s at 0 the move is 224, with s at 100 it is 124. The bounds are applied afterwards, because
    // a cell near either end can ask for more than the list can scroll.
    areaScroll->MoveRelative({0, -y - h * 0.6f - s, 0});
    areaScroll->RestrictWithinBounds(true);
    widgets::ShowScrollOnDump(areaScroll->GetObject());
  }
}

// Redraws everything that depends on the selected area, from the power and profit figures to the
// ship's look and the resource bar. It reads current data on each call, so the handlers below need
// only call it again.
void WorldConquestReadyUI::SetInfoBoard() {
  const auto area = selectAreaType;
  powerLabel->SetText(ui::LocalFormat(kConquestSheet, 100,
                                      Whole(rules::GameUtils::GetWorldConquestAreaPower(area))));
  needPowerLabel->SetText(
      ui::LocalFormat(kConquestSheet, 101, rules::GameUtils::GetWorldConquestNeedPowerStr(area),
                      Whole(rules::GameUtils::GetWorldConquestAreaRealPower(area))));
  profitLabel->SetText(
      base::Format("{0:N0}", rules::GameUtils::GetWorldConquestAreaTotalProfit(area)));
  islandLabel->SetText(ui::LocalFormat(kConquestSheet, 6,
                                       rules::GameUtils::GetCurOpenIslandCnt(area),
                                       rules::GameUtils::GetIslandMaxCnt(area)));
  upgradeLabel->SetText(ui::LocalFormat(kConquestSheet, 6,
                                        rules::GameUtils::GetTotalCurIslandUpgradeCnt(area),
                                        rules::GameUtils::GetTotalMaxIslandUpgradeCnt(area)));
  // Progress is a fraction: the bar takes it as it is, while the labels show it times 100 with at
  // most two decimals, so 0.125 reads as 12.5 and 0.33333 as 33.33.
  const float p = rules::GameUtils::GetWorldConquestExploreProgress(area);
  progressBar->SetValue(p);
  const std::string percent = ui::LocalFormat(kConquestSheet, 7, base::Format("{0:0.##}", p * 100));
  progressLabel->SetText(percent);
  percentLabel->SetText(percent);
  // The enter button's wording depends on whether the selected area is the one open today.
  enterLabel->SetText(ui::LocalText(
      kConquestSheet, rules::GameUtils::CheckWorldConquestTodaysAreaType(area) ? 30 : 108));
  const auto look = rules::GameUtils::GetWorldConquestShipMaterial(area);
  for (engine::Renderer* ship : ShipRenderers()) WearMaterial(*ship, look);
  // The bar component is added on first use and kept for later redraws.
  engine::Object& barObj = *resourceBar.Get();
  auto* bar = barObj.GetComponent<WorldConquestResourceUI>();
  if (!bar) bar = barObj.AddComponent<WorldConquestResourceUI>();
  // Another area starts the bar afresh, without change labels.
  if (bar->worldConquestAreaType != area) {
    bar->SetInfo(area);
    // A bar that was just added has not started yet, so it only receives its area here; SetUI is
    // called directly only on one already running.
    if (bar->HasStarted()) bar->SetUI(true);
  }
}

std::vector<engine::Renderer*> WorldConquestReadyUI::ShipRenderers() {
  return ModelRenderers(*shipModels.Get(), "Ship");
}

// Choosing the area already selected returns early, so a repeated report from its cell does not
// redraw the board.
void WorldConquestReadyUI::OnClickAreaList(WorldConquestAreaType area) {
  if (area == selectAreaType) return;
  selectAreaType = area;
  SetInfoBoard();
}

// The board shows a single area, so news about another one needs no redraw; its figures are read
// when it is selected.
void WorldConquestReadyUI::OnChangeIslandUpgradeStep(WorldConquestAreaType area) {
  if (area == selectAreaType) SetInfoBoard();
}

void WorldConquestReadyUI::OnFinishWorldConquestExplore(WorldConquestAreaType area) {
  if (area == selectAreaType) SetInfoBoard();
}

// Rebuilding the cells makes each one copy its record again and work out anew whether its reward
// button shows. The selected area stays the same.
void WorldConquestReadyUI::OnRecieveWorldConquestProfit() { SetAreaList(false); }

void WorldConquestReadyUI::OnChangeCurrentWorldConquestAreaType() {
  SetAreaList(false);
  SetInfoBoard();
}

// Returns true when the selected area is locked, after telling the player the level it needs;
// callers must then stop. It is the counterpart of IsAreaLocked and likewise lets an area without
// a table row through. With an opening level of 10, castle level 9 is refused and 10 passes.
bool WorldConquestReadyUI::RefuseLocked() const {
  const auto* row = WorldConquestAreaAttribute(selectAreaType);
  if (!row || CastleLevel() >= row->AreaOpenCastleLevel) return false;
  rules::ShowToast(ui::LocalFormat(kConquestSheet, 119,
                                   rules::GameUtils::GetWorldConquestAreaNameStr(selectAreaType),
                                   row->AreaOpenCastleLevel));
  return true;
}

void WorldConquestReadyUI::OnClickExploreButton() {
  if (RefuseLocked()) return;
  const auto& data = core::GameData::WorldConquestData;
  // When the player already stands in the selected area's scene, closing this popup is enough to
  // return to it. Both tests are needed: from the scene of a different area the call below still
  // has to run.
  if (ui::UIManager::instance()->GetCurGameState() == ui::GameState::WorldConquest && data &&
      data->curWorldConquestAreaType == static_cast<int32_t>(selectAreaType)) {
    ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldConquestReady);
    return;
  }
  routine::GameRoutine::instance()->EnterWorldConquest(selectAreaType);
}

void WorldConquestReadyUI::OnClickIslandInfoButton() {
  if (RefuseLocked()) return;
  if (auto* popup = ui::UIManager::instance()->MakePopup<IslandInfoUI>(ui::PopupType::IslandInfo))
    popup->SetInfo(selectAreaType, false);
}

// Unlike exploring and the island view, the buff view is not held back by the area's lock.
void WorldConquestReadyUI::OnClickBuffInfoButton() { OpenUpgradeBuffInfo(selectAreaType); }

void WorldConquestReadyUI::OnClickTotalRankingButton() {
  OpenRankingInfo(static_cast<int32_t>(nDataTables::LordRankingType::LDRT_WorldConquest_All));
}

void WorldConquestReadyUI::OnClickOpenProgressPopup() {
  routine::GameRoutine::instance()->OpenUI_WorldConquestProfitInfoPopup();
}

// Closes this screen alone, whereas the close button dismisses every open popup. Both first leave
// the conquest scene if it is the current state.
void WorldConquestReadyUI::OnClickBackButton() {
  ChangeStateToTownFirst();
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldConquestReady);
}

void WorldConquestReadyUI::OnClickCloseButton() {
  ChangeStateToTownFirst();
  ui::UIManager::instance()->CloseAllPopup();
}

// ---------------------------------------------------------------------------------------------
// The progress popup

void WorldConquestProgressList::SetInfo(WorldConquestAreaType area, int32_t rank) {
  worldConquestAreaType = area;
  myRank = rank;
  InitUI();
}

void WorldConquestProgressList::InitUI() {
  const auto area = worldConquestAreaType;
  nameLabel->SetText(rules::GameUtils::GetWorldConquestAreaNameStr(area));
  powerLabel->SetText(rules::GameUtils::GetWorldConquestNeedPowerStr(area));
  profitLabel->SetText(ui::LocalFormat(
      kConquestSheet, 50,
      base::Format("{0:N0}", rules::GameUtils::GetWorldConquestAreaTotalProfit(area))));
  rankLabel->SetText(ui::LocalFormat(kConquestSheet, 39, base::Format("{0:N0}", myRank)));
  const float p = rules::GameUtils::GetWorldConquestExploreProgress(area);
  progressBar->SetValue(p);
  percentLabel->SetText(ui::LocalFormat(kConquestSheet, 32, base::Format("{0:0.##}", p * 100)));
  // The area's graph colour is stored as a hex code and converted to bytes, while the sprite takes
  // fractions, so 255 becomes 1 and 51 becomes 0.2. Without a display row the sprite keeps the
  // colour it has.
  if (const auto* display = WorldConquestAreaDisplay(area)) {
    const rules::Color32 c = rules::GameUtils::ConvertHexCodeToColor32(display->AreaGraphColor);
    progressSprite->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    widgets::ShowColourOnDump(progressSprite->GetObject());
  }
}

void WorldConquestProgressUI::Awake() {
  PopupController::Awake();
  BindClick(backButton.Get(), this, &WorldConquestProgressUI::OnClickBackButton);
  BindClick(closeButton.Get(), this, &WorldConquestProgressUI::OnClickCloseButton);
}

// Only stores the list. The rows are built by Start, or by SetQueuedArgs when the view is already
// running.
void WorldConquestProgressUI::SetInfo(std::vector<pc::LordRankingInfo> list) {
  rankingList = std::move(list);
}

// Takes the ranking list from the first queued argument. The pointer form of any_cast gives null
// for another type instead of throwing, so a missing or mismatched argument leaves the current
// list as it is. Before the view has started, storing is enough because Start builds the rows.
void WorldConquestProgressUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* list = std::any_cast<std::vector<pc::LordRankingInfo>>(&args[0])) {
    SetInfo(*list);
    // Handed over after the view started: build again.
    if (HasStarted()) InitList();
  }
}

void WorldConquestProgressUI::Start() {
  PopupController::Start();
  InitList();
}

// Replaces all rows. They follow the order of the area table, not the order of the ranks, and an
// area without an entry in the ranking list gets no row.
void WorldConquestProgressUI::InitList() {
  engine::Object& rows = *grid.Get();
  for (engine::Object* child : std::vector<engine::Object*>(rows.Children()))
    GetEngine().Destroy(child);
  for (const auto& display : datatables::WorldConquestTable()->WorldConquest_AreaDisplay) {
    // Entries are matched by ranking type, and if a type occurs twice the first entry is used.
    auto it = std::find_if(rankingList.begin(), rankingList.end(), [&](const auto& r) {
      return r.RankingType == static_cast<uint16_t>(display.LordRankingType);
    });
    if (it == rankingList.end()) continue;
    const auto area = display.WorldConquestAreaType;
    auto* row = widgets::CreateView<WorldConquestProgressList>(GetEngine(), "", &rows,
                                                               std::string(base::EnumName(area)));
    // Ranks in the entries count from 0, so an entry with 0 is shown as rank 1.
    row->SetInfo(area, it->Ranking + 1);
  }
  if (auto* layout = rows.GetComponent<widgets::UIGrid>()) layout->Reposition();
}

void WorldConquestProgressUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldConquestProgress);
}

void WorldConquestProgressUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

// ---------------------------------------------------------------------------------------------
// The profit popup

void WorldConquestProfitInfoUI::Awake() {
  PopupController::Awake();
  BindClick(receiveButton.Get(), this, &WorldConquestProfitInfoUI::OnClickReceiveButton);
  BindClick(backButton.Get(), this, &WorldConquestProfitInfoUI::OnClickBackButton);
}

// Works in two modes: with `collecting` set the main button requests the payout, otherwise the
// popup only informs. The record is copied, so the figures belong to the moment of this call; an
// area without a record uses a default one.
void WorldConquestProfitInfoUI::SetInfo(WorldConquestAreaType area, bool collecting) {
  worldConquestAreaType = area;
  recievePopup = collecting;
  const pc::LordConquestInfo* info = ConquestRecord(area);
  conquestInfo = info ? *info : pc::LordConquestInfo{};
  SetUI();
}

// Adds up the profit from its sources: the explore count gives one part, and each island in the
// record adds its opening profit and the profit of its upgrade step. With 300 for exploring, 200
// for opening and 50 for upgrades the total shown is 550. Without an island list the last two stay
// 0.
void WorldConquestProfitInfoUI::SetUI() {
  const auto area = worldConquestAreaType;
  const int explore =
      rules::GameUtils::GetWorldConquestTotalExploreProfit(area, conquestInfo.ExploreCount);
  int open = 0, upgrade = 0;
  if (conquestInfo.IslandList) {
    for (const auto& island : *conquestInfo.IslandList) {
      const auto type = static_cast<nDataTables::WorldConquestIslandType>(island.IslandType);
      open += rules::GameUtils::GetIslandOpenProfit(area, type);
      upgrade += rules::GameUtils::GetIslandUpgradeProfit(area, type, island.UpgradeStep);
    }
  }
  const int total = explore + open + upgrade;
  titleLabel->SetText(
      ui::LocalFormat(kConquestSheet, 110, rules::GameUtils::GetWorldConquestAreaNameStr(area)));
  exploreLabel->SetText(base::Format("{0:N0}", explore));
  islandExploreLabel->SetText(base::Format("{0:N0}", open));
  islandUpgradeLabel->SetText(base::Format("{0:N0}", upgrade));
  totalLabel->SetText(base::Format("{0:N0}", total));
  rules::GameUtils::SetItemIconSprite(rewardIcon.Get(),
                                      nDataTables::ItemType::IT_WorldConquestCoin);
  // The reward count repeats the total, since the profit is shown as that many conquest coins.
  rewardCount->SetText(base::Format("{0:N0}", total));
  // Both texts follow the mode given to SetInfo, so the button's wording matches what a click on
  // it does.
  explainLabel->SetText(ui::LocalText(kConquestSheet, recievePopup ? 115 : 137));
  receiveLabel->SetText(ui::LocalText(kConquestSheet, recievePopup ? 142 : 141));
}

// Sends the request only in collecting mode, but closes the popup in both, so in the informing
// mode this button acts as a second way back.
void WorldConquestProfitInfoUI::OnClickReceiveButton() {
  if (recievePopup)
    routine::GameRoutine::instance()->ReqDailyProfitTakeReward(worldConquestAreaType);
  OnClickBackButton();
}

void WorldConquestProfitInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldConquestProfitInfo);
}

}  // namespace conquest
