/*
 * Runs a barrack's training screen, from choosing a unit and a count to paying for, speeding up
 * and collecting the training. SetData turns the line-up table into a sorted unitList, and Init
 * builds the icons from it and selects one. Selecting an icon runs SetUnitInfo, SetMaxUnitCount
 * and SetUnitCount in that order, as each uses what the one before has set. The building's state
 * decides which board shows, and for an idle building ChooseTrainingBoard picks between training
 * and an explanation. Requests go out through TroopHub, and an observer on the same object passes
 * the hub's notifications back to the screen.
 */
#include "town/troops/UnitTrainingUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "protocol/TroopCommands.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/LocalSave.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/WalletUtils.h"
#include "rules/march/MarchAndTraining.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/Capacities.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/TechnologyTable.h"
#include "town/TownWidgets.h"
#include "town/buildings/WorkingListPopup.h"
#include "town/troops/ScreenBinding.h"
#include "town/troops/TroopHub.h"
#include "town/troops/TroopModels.h"
#include "town/troops/TroopPopupsOpen.h"
#include "town/troops/TroopState.h"
#include "town/troops/WorkCosts.h"
#include "ui/HelpButton.h"
#include "ui/Popups.h"
#include "ui/SmallPopups.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"

namespace town {

namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;
using nDataTables::BuildingType;
using nDataTables::NationType;
using nDataTables::StackableType;
using nDataTables::UnitType;
using ui::LocalFormat;
using ui::LocalText;

constexpr const char* kBarrack = "String_UI_Barrack";

const nDataTables::cUnitTable& Units() { return *datatables::UnitTable(); }

// Observes the hub for the screen on the same object.
class UnitTrainingObserver : public ScreenObserver<UnitTrainingUI> {
 public:
  void OnUpdateTownUnit() override {
    With([](UnitTrainingUI& s) { s.OnUpdateTownUnit(); });
  }
  void OnCollectedTownTech(const pc::BuildingObj&) override {
    With([](UnitTrainingUI& s) { s.OnCollectedTownTech(); });
  }
  void OnUpdateUnitTrainingTimer(const pc::TownTrainingInfo& info, int64_t remain,
                                 float progress) override {
    With([&](UnitTrainingUI& s) { s.OnUpdateUnitTrainingTimer(info, remain, progress); });
  }
  void OnFinishUnitTrainingTimer(const pc::TownTrainingInfo& info) override {
    With([&](UnitTrainingUI& s) { s.OnFinishUnitTrainingTimer(info); });
  }
  void OnCollectedUnitTrainining(const pc::RspCollectTrainedUnit_data& res) override {
    With([&](UnitTrainingUI& s) { s.OnCollectedUnitTrainining(res); });
  }
  // Effects, buffs and the wallet share one handler, since each can change the costs, the limit or
  // the gold price on show.
  void OnChangeEffect() override {
    With([](UnitTrainingUI& s) { s.OnEffectsChanged(); });
  }
  void OnChangeBuffInfo() override {
    With([](UnitTrainingUI& s) { s.OnEffectsChanged(); });
  }
  void OnUpdateWalletInfo() override {
    With([](UnitTrainingUI& s) { s.OnEffectsChanged(); });
  }
};

}  // namespace

// Decides from its arguments alone and touches no screen state. The level test comes first, so a
// barrack that is too low is reported as such even when the nation is wrong too; nation rules are
// looked at only once the level is high enough.
TrainingBoardChoice ChooseTrainingBoard(int barrackLevel, const nDataTables::cUnitLineUp& row,
                                        const nDataTables::cUnit_Attribute& attr,
                                        NationType lordNation,
                                        std::span<const nDataTables::cUnitLineUp> lineUp) {
  const NationType n = row.NationType;
  const bool ownOrNone = n == NationType::NT_None || n == lordNation;
  if (barrackLevel < attr.BarrackLevel) {
    return {ownOrNone ? TrainingBoardCase::LevelTooLow : TrainingBoardCase::LevelTooLowOtherNation,
            std::nullopt};
  }
  if (n == NationType::NT_None) {
    // The slot test compares with the lord's nation as it is: a lord without a nation matches
    // every row without one, this row included.
    int inSlot = 0;
    // Example: a slot holds a row without a nation and a row for nation X. A lord of X gets inSlot
    // 2 and lordRow true, so the common row yields NationVariantInSlot; a lord of Y gets lordRow
    // false and may train the common row.
    bool lordRow = false;
    std::optional<nDataTables::cUnitLineUp> nationRow;
    for (const auto& r : lineUp) {
      if (r.UnitLineUp != row.UnitLineUp) continue;
      ++inSlot;
      if (r.NationType == lordNation) lordRow = true;
      // With several nation rows in the slot, the last one in table order is kept.
      if (r.NationType != NationType::NT_None) nationRow = r;
    }
    // The count is needed as well as lordRow: for a lord without a nation the row matches itself,
    // and a slot holding just that row must stay trainable.
    if (inSlot > 1 && lordRow) return {TrainingBoardCase::NationVariantInSlot, nationRow};
    return {TrainingBoardCase::Training, std::nullopt};
  }
  if (n == lordNation) return {TrainingBoardCase::Training, std::nullopt};
  return {TrainingBoardCase::OtherNation, std::nullopt};
}

// ---------------------------------------------------------------------------------------------
// The icon

void TrainingUnitIcon::Awake() {
  View::Awake();
  auto weak = WeakAs<TrainingUnitIcon>();
  widgets::EventDelegate::Set(Button->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectIcon();
  });
  // Both marks start off and SetIcon does not touch them; SeletUnitIcon lights the selection mark
  // and SetUnitList the quest mark.
  ActiveSprite->SetActive(false);
  objTargetEff->SetActive(false);
}

void TrainingUnitIcon::SetData(const pc::BuildingObj& building, const BarrackUnitData& data,
                               Callback del) {
  // The icon takes its own copies, so it does not depend on unitList, which the screen clears and
  // refills.
  curBuildingObjData = building;
  unitData = data;
  onSelect = std::move(del);
  SetIcon();
}

void TrainingUnitIcon::SetIcon() {
  if (const auto* display = Units().FindUnitDisplay(unitData.LineUp.UnitTypeName))
    UnitSprite->SetSpriteName(display->UnitImage_File);
  tierLabel->SetText(std::to_string(unitData.Attr.UnitTier));
  // A unit that cannot be trained is darkened to 80/255 per channel, about 0.31, and gets the
  // lock. It can still be tapped, because SelectIcon does not test this flag; that is how the
  // player reaches the board explaining why it is locked.
  if (!unitData.isTrainingAble) {
    UnitSprite->color = {80.f / 255.f, 80.f / 255.f, 80.f / 255.f, 1.f};
  } else {
    UnitSprite->color = widgets::Color::White();
  }
  LockSprite->SetActive(!unitData.isTrainingAble);
  const bool hasNation = unitData.LineUp.NationType != NationType::NT_None;
  NationSprite->GetObject().SetActive(hasNation);
  // The first table row with the unit's nation gives the badge; units without a nation hide it.
  if (hasNation) {
    for (const auto& n : datatables::NationTable()->Nation) {
      if (n.NationType == unitData.LineUp.NationType) {
        NationSprite->SetSpriteName(n.ThumbnailIMG);
        break;
      }
    }
  }
}

void TrainingUnitIcon::SelectIcon() {
  // Looked up for the log line alone; a unit without figures is logged with power 0 and is still
  // selected.
  const auto* attr = Units().FindUnitAttribute(unitData.LineUp.UnitTypeName);
  engine::log::Info(base::Format("training icon {0}: power {1}",
                                 base::EnumName(unitData.LineUp.UnitTypeName),
                                 attr ? attr->Power : 0.0));
  if (onSelect) onSelect(*this, unitData.LineUp);
}

void TrainingUnitIcon::SetActiveSprite(bool on) { ActiveSprite->SetActive(on); }
void TrainingUnitIcon::SetQuestEffect(bool on) { objTargetEff->SetActive(on); }

// ---------------------------------------------------------------------------------------------
// The screen

void UnitTrainingUI::Awake() {
  PopupController::Awake();
  // A grid the template does not arrange itself sets the icons out in rows of four.
  if (UnitGrid.Synthesized()) {
    UnitGrid->maxPerLine = 4;
    UnitGrid->cellWidth = 130;
    UnitGrid->cellHeight = 130;
  }
  // Keeps a second observer from being added, which would handle each notification twice.
  if (!GetObject().GetComponent<UnitTrainingObserver>())
    GetObject().AddComponent<UnitTrainingObserver>();
  auto weak = WeakAs<UnitTrainingUI>();
  BindClick(*this, TrainButton.Get(), &UnitTrainingUI::SelectTrainingBtn);
  BindClick(*this, ImmediateButton.Get(), &UnitTrainingUI::SelectImmediateBtn);
  BindClick(*this, BoostButton.Get(), &UnitTrainingUI::SelectBoostBtn);
  BindClick(*this, AccelerateButton.Get(), &UnitTrainingUI::SelectAccelerateBtn);
  BindClick(*this, CollectButton.Get(), &UnitTrainingUI::SelectCollectBtn);
  BindClick(*this, UnitInfoButton.Get(), &UnitTrainingUI::SelectUnitInfoBtn);
  BindClick(*this, ItemButton.Get(), &UnitTrainingUI::OnClickTrainingCntSelectUI);
  BindClick(*this, AcademyButton.Get(), &UnitTrainingUI::SelectAcademyBtn);
  BindClick(*this, NationalTreasureButton.Get(), &UnitTrainingUI::SelectNationalTreasureBtn);
  BindClick(*this, CloseButton.Get(), &UnitTrainingUI::OnClickBackButton);
  BindClick(*this, CloseAllButton.Get(), &UnitTrainingUI::OnCloseAllPopup);
  ui::HelpButton::Ensure(GetObject(), "HelpButton")
      ->SetInfo(nDataTables::ContentHelpGroupType::CHGT_Barracks_Main);
  widgets::UIButton* skills[] = {Skill1.Get(), Skill2.Get(), Skill3.Get(), Skill4.Get()};
  // Without a template the x positions are -120 + 80 * i, that is -120, -40, 40 and 120, centred
  // on 0. The click handler captures i by value and passes i + 1, because SelectSkillBtn counts
  // from 1.
  for (int i = 0; i < 4; ++i) {
    widgets::EventDelegate::Set(skills[i]->onClick, [weak, i] {
      if (auto* self = weak.Get()) self->SelectSkillBtn(i + 1);
    });
    // Made without a template, the skill buttons stand in a row under the unit's bars.
    if (Skill1.Synthesized())
      skills[i]->GetObject().SetLocalPosition({-120.0f + 80.0f * static_cast<float>(i), -200, 0});
    widgets::ShowPlaceOnDump(skills[i]->GetObject(), GetObject(), true);
  }
  // The tip itself draws nothing; its name shows where it stands beside the pressed skill.
  widgets::ShowPlaceOnDump(SkillTipName->GetObject(), GetObject(), true);
  picker_.Bind(
      CountSlider.Get(), CountInput.Get(), SubButton.Get(), AddButton.Get(),
      [weak] { return weak.Get() ? weak.Get()->OnceTrainingMaxCount : 0; },
      [weak] { return weak.Get() ? weak.Get()->trainingCount : 0; },
      [weak](int32_t asked) {
        auto* self = weak.Get();
        // The picker may report a count before a unit is chosen; such a count is dropped.
        if (self && self->curUnitLineUp) self->SetUnitCount(asked);
      });
  // Boards and state buttons start hidden, and SetUnitInfo switches on those that fit the
  // building's state.
  for (engine::Object* o : {TrainBoard.Get(), ProgressBoard.Get(), InfoBoard.Get(), SkillTip.Get()})
    o->SetActive(false);
  for (widgets::UIButton* b :
       {AcademyButton.Get(), NationalTreasureButton.Get(), CollectButton.Get(), BoostButton.Get()})
    b->GetObject().SetActive(false);
}

void UnitTrainingUI::Update() {
  // Any touch hides the skill tip. This is checked once per frame, and input is read only while
  // the tip is showing.
  if (SkillTip->ActiveSelf() && GetEngine().GetInput().TouchCount() > 0) SkillTip->SetActive(false);
}

void UnitTrainingUI::Start() {
  PopupController::Start();
  started_ = true;
  Init();
}

// Prefers the building as the town data has it now, so level and state changes show without a new
// SetData; the copy from SetData is used only if nothing is found at that position. The result may
// refer to live data, so use it at once rather than store it.
const pc::BuildingObj& UnitTrainingUI::Building() const {
  const pc::BuildingObj* live = troops::BuildingAt(curBuildingObjData.Pos);
  return live ? *live : curBuildingObjData;
}

void UnitTrainingUI::SetData(const pc::BuildingObj& buildingObjData) {
  SetData(buildingObjData, UnitType::UT_None);
}

// Prepares the data and the title but draws no icons; InitUI has to follow for the list to appear.
// A _selectTarget of UT_None means no particular unit is wanted, and SetUnitList then falls back
// to the last trained one.
void UnitTrainingUI::SetData(const pc::BuildingObj& buildingObjData, UnitType _selectTarget) {
  openTargetUnitType = _selectTarget;
  // Must be set before the loop below, since Building() looks up the live building by this
  // position.
  curBuildingObjData = buildingObjData;
  questNaviTarget = rules::GameUtils::GetQuestNaviEffectValue<UnitType>();
  unitList.clear();
  const auto type = static_cast<BuildingType>(buildingObjData.Type);
  const auto& lineUp = Units().UnitLineUp;
  // Walks the table backwards. Together with the stable sort this puts the later table row first
  // when two rows share a slot and are equally trainable: A then B in the table become B, A on
  // screen.
  for (auto it = lineUp.rbegin(); it != lineUp.rend(); ++it) {
    if (it->BuildingType != type) continue;
    const auto* attr = Units().FindUnitAttribute(it->UnitTypeName);
    if (!attr) continue;  // a line-up row without its figures cannot be shown
    BarrackUnitData entry{*it, *attr, rules::GameUtils::IsTrainingAbleUnit(Building(), *it, *attr)};
    unitList.push_back(std::move(entry));
  }
  // Trainable units come first, then lower slots: slot 1 locked with slots 2 and 3 trainable gives
  // 2, 3, 1. SetUnitList may select the first icon by default, so this order also decides which
  // unit that is.
  std::stable_sort(unitList.begin(), unitList.end(), [](const auto& a, const auto& b) {
    if (a.isTrainingAble != b.isTrainingAble) return a.isTrainingAble;
    return a.LineUp.UnitLineUp < b.LineUp.UnitLineUp;
  });
  switch (type) {
    case BuildingType::BT_FootmanBarrack:
      TitleLabel->SetText(LocalText(kBarrack, 0));
      break;
    case BuildingType::BT_ArcheryBarrack:
      TitleLabel->SetText(LocalText(kBarrack, 1));
      break;
    case BuildingType::BT_RiderBarrack:
      TitleLabel->SetText(LocalText(kBarrack, 2));
      break;
    case BuildingType::BT_SiegeBarrack:
      TitleLabel->SetText(LocalText(kBarrack, 40001));
      break;
    default:
      TitleLabel->SetText("");
      break;
  }
}

void UnitTrainingUI::Init() {
  InitUI();
  CountInput->submitOnUnselect = true;
}

void UnitTrainingUI::InitUI() {
  // A building type of 0 means there is no barrack to draw, as before SetData has filled it in.
  if (curBuildingObjData.Type == 0) return;
  // Forgetting the current unit is what makes a refresh work: SetUnitInfo returns early for the
  // unit already shown, and the board would then stay as it was after a collection or a new
  // technology.
  curUnitLineUp.reset();
  const pc::BuildingObj& building = Building();
  // A building that is not idle fills the progress board here, before SetUnitInfo decides whether
  // to show it. The record of the running training, and the unit inside it, may each be absent.
  if (troops::StateOf(building) != BuildingState::BuildingState_None) {
    const pc::TownTrainingInfo* info = troops::TrainingAt(building.Pos);
    if (info && info->Unit) {
      ProgressName->SetText(nDataTables::cUnitTable::GetUnitName(info->Unit->Type));
      const auto* attr = Units().FindUnitAttribute(static_cast<UnitType>(info->Unit->Type));
      ProgressTier->SetText(attr ? std::to_string(attr->UnitTier) : std::string());
    }
    if (info) {
      needGoldCoin = ShowRunningWorkAt({ProgressBar.Get(), ProgressTime.Get(), BoostGold.Get(),
                                        BoostButton.Get(), StatusLabel.Get()},
                                       info->BeginTick, info->EndTick, kBarrack, 40006, 40024);
    } else {
      // Without a training record the bar is drawn full with no time left.
      ProgressBar->SetValue(1.f);
      ProgressTime->SetText(rules::GameUtils::GetTimeTextUseNanoSec(0));
    }
  }
  SkillTip->SetActive(false);
  // The list comes before the item. Selecting an icon sets curUnitAttribute, whose unit group the
  // limit depends on; the item step then adds its bonus and puts the count at the new limit.
  SetUnitList();
  SetUnitTrainingCountItem(rules::GameUtils::GetLastSelectTrainingCountItemType());
}

nDataTables::UnitType UnitTrainingUI::LoadLastTrainedUnit(int32_t buildingPos) const {
  // Stored per building position, so each barrack has its own last unit. The variable starts at 0
  // for the case where nothing is loaded.
  int32_t value = 0;
  rules::GameUtils::LoadLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, buildingPos,
                                  value);
  return static_cast<UnitType>(value);
}

void UnitTrainingUI::SetUnitList() {
  engine::Object& grid = UnitGrid->GetObject();
  // Works on a copy of the child list, so destroying children cannot disturb the loop.
  const std::vector<engine::Object*> old = grid.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  // The unit asked for by the opener wins over the one last trained in this barrack.
  const UnitType target = openTargetUnitType != UnitType::UT_None
                              ? openTargetUnitType
                              : LoadLastTrainedUnit(curBuildingObjData.Pos);
  auto weak = WeakAs<UnitTrainingUI>();
  TrainingUnitIcon* first = nullptr;
  TrainingUnitIcon* chosen = nullptr;
  for (const BarrackUnitData& entry : unitList) {
    engine::Object* o =
        grid.CreateChild(std::string(base::EnumNameView(entry.LineUp.UnitTypeName)));
    auto* icon = o->AddComponent<TrainingUnitIcon>();
    icon->SetData(Building(), entry,
                  [weak](TrainingUnitIcon& i, const nDataTables::cUnitLineUp& unit) {
                    if (auto* self = weak.Get()) self->SeletUnitIcon(i, unit);
                  });
    if (entry.LineUp.UnitTypeName == questNaviTarget) icon->SetQuestEffect(true);
    if (!first) first = icon;
    if (entry.LineUp.UnitTypeName == target) chosen = icon;
  }
  // The first icon stands in only when there is no target at all. A target that is not in the list
  // leaves chosen null, and no unit is selected.
  if (target == UnitType::UT_None) chosen = first;
  if (chosen) SeletUnitIcon(*chosen, chosen->unitData.LineUp);
  // Next frame, once the icons of the last fill are gone.
  UnitGrid->repositionNow = true;
}

void UnitTrainingUI::SeletUnitIcon(TrainingUnitIcon& icon, const nDataTables::cUnitLineUp& unit) {
  // The old mark goes off before the new one comes on, so tapping the selected icon again leaves
  // it lit.
  if (auto* previous = curUnitIcon.Get()) previous->SetActiveSprite(false);
  icon.SetActiveSprite(true);
  curUnitIcon = icon.WeakAs<TrainingUnitIcon>();
  // The order matters: SetUnitInfo sets the attributes, SetMaxUnitCount needs their unit group,
  // and SetUnitCount clamps to the limit just worked out. A newly selected unit thus starts at its
  // full count.
  SetUnitInfo(unit);
  SetMaxUnitCount();
  SetUnitCount(OnceTrainingMaxCount);
}

void UnitTrainingUI::SetUnitInfo(const nDataTables::cUnitLineUp& unit) {
  // Selecting the same unit again skips the model and the boards. A caller that needs them redrawn
  // has to reset curUnitLineUp first, as InitUI does.
  if (curUnitLineUp && curUnitLineUp->UnitTypeName == unit.UnitTypeName &&
      curUnitLineUp->NationType == unit.NationType)
    return;
  curUnitLineUp = unit;
  const auto* display = Units().FindUnitDisplay(unit.UnitTypeName);
  const auto* attr = Units().FindUnitAttribute(unit.UnitTypeName);
  curUnitAttribute = attr ? std::optional(*attr) : std::nullopt;
  ShowModel(*ModelAnchor,
            "Town_Unit/" + rules::GameUtils::GetUIPath("Unit_UI/UI_" +
                                                       (display ? display->UnitImage_File : "")));
  // Has to follow the assignment of curUnitAttribute, from which the cost and time effects are
  // taken.
  SetEffectValue();
  NameLabel->SetText(nDataTables::cUnitTable::GetUnitName(unit.UnitTypeName));
  TierLabel->SetText(attr ? std::to_string(attr->UnitTier) : std::string());
  OnUpdateTownUnit();
  // The display figures are percentages: 75 gives a bar value of 0.75. A unit without a display
  // record gets empty bars.
  AttBar->SetValue(display ? display->AttDisplay * 0.01f : 0.f);
  DefBar->SetValue(display ? display->DefDisplay * 0.01f : 0.f);
  HpBar->SetValue(display ? display->HPDisplay * 0.01f : 0.f);
  widgets::UIButton* skills[] = {Skill1.Get(), Skill2.Get(), Skill3.Get(), Skill4.Get()};
  // A missing display record stands in as "0" for each icon, which hides all four skill buttons.
  const std::string icons[] = {
      display ? display->Skill1Icon : "0", display ? display->Skill2Icon : "0",
      display ? display->Skill3Icon : "0", display ? display->Skill4Icon : "0"};
  for (int i = 0; i < 4; ++i) {
    const bool shown = icons[i] != "0" && icons[i] != "№" && !icons[i].empty();
    skills[i]->GetObject().SetActive(shown);
    if (shown) skills[i]->SetNormalSprite(icons[i]);
  }
  SetMaxUnitCount();

  // Everything goes off first, so the switch below only has to turn things on and nothing remains
  // from the unit or state shown before.
  for (engine::Object* o : {TrainBoard.Get(), ProgressBoard.Get(), InfoBoard.Get()})
    o->SetActive(false);
  for (widgets::UIButton* b :
       {AcademyButton.Get(), CollectButton.Get(), BoostButton.Get(), NationalTreasureButton.Get()})
    b->GetObject().SetActive(false);
  // Uses the live state. In a state not listed here, all boards and buttons stay hidden.
  switch (troops::StateOf(Building())) {
    case BuildingState::BuildingState_TrainingDone:
      ProgressBoard->SetActive(true);
      CollectButton->GetObject().SetActive(true);
      StatusLabel->SetText(LocalText(kBarrack, 40024));
      break;
    case BuildingState::BuildingState_Training:
      ProgressBoard->SetActive(true);
      BoostButton->GetObject().SetActive(true);
      StatusLabel->SetText(LocalText(kBarrack, 40006));
      break;
    case BuildingState::BuildingState_None:
      ShowIdleBoard();
      break;
    default:
      break;
  }
}

// Explains why the chosen unit cannot be trained here, or opens the training board. It reads
// curUnitLineUp and curUnitAttribute, so SetUnitInfo sets both before calling it.
void UnitTrainingUI::ShowIdleBoard() {
  if (!curUnitLineUp || !curUnitAttribute) return;
  const auto& row = *curUnitLineUp;
  const auto& attr = *curUnitAttribute;
  const NationType lord = troops::LordNation();
  const auto choice = ChooseTrainingBoard(Building().Level, row, attr, lord, Units().UnitLineUp);
  const std::string unit = nDataTables::cUnitTable::GetUnitName(row.UnitTypeName);
  const std::string building =
      rules::GameUtils::GetBuildingName(static_cast<BuildingType>(Building().Type));
  const auto info = [&](const std::string& one, const std::string& two) {
    InfoBoard->SetActive(true);
    InfoLabel1->SetText(one);
    InfoLabel2->SetText(two);
  };
  switch (choice.kind) {
    case TrainingBoardCase::LevelTooLow:
      info(LocalFormat(kBarrack, 3, unit, building, building),
           LocalFormat(kBarrack, 4, building, attr.BarrackLevel, unit));
      break;
    case TrainingBoardCase::LevelTooLowOtherNation: {
      info(LocalFormat(kBarrack, 6, unit),
           LocalFormat(kBarrack, 40018, rules::GameUtils::GetNationName(row.NationType), unit));
      // Starting at the largest int keeps the treasure button hidden when the table has no row for
      // that building group. Otherwise the first such row counts: with an open level of 10, castle
      // level 9 hides the button and 10 shows it.
      int openLevel = std::numeric_limits<int>::max();
      for (const auto& p : datatables::BuildingTable()->BuildingPoint_Attribute)
        if (p.BuildingGroup == nDataTables::BuildingGroupType::BG_NationalTreasure) {
          openLevel = p.Open_level;
          break;
        }
      const auto& town = core::GameData::MyTownInfo;
      if (town && town->GetCastleLevel() >= openLevel)
        NationalTreasureButton->GetObject().SetActive(true);
      break;
    }
    // The chosen row has no nation, but its slot also holds a row for the lord's nation. The first
    // text names the lord's nation; the second names the row carried in nationRow and is empty if
    // there is none.
    case TrainingBoardCase::NationVariantInSlot:
      info(LocalFormat(kBarrack, 5, rules::GameUtils::GetNationName(lord), unit),
           choice.nationRow
               ? LocalFormat(kBarrack, 40018,
                             rules::GameUtils::GetNationName(choice.nationRow->NationType),
                             nDataTables::cUnitTable::GetUnitName(choice.nationRow->UnitTypeName))
               : std::string());
      NationalTreasureButton->GetObject().SetActive(true);
      break;
    case TrainingBoardCase::Training:
      TrainBoard->SetActive(true);
      break;
    case TrainingBoardCase::OtherNation:
      info(LocalFormat(kBarrack, 6, unit),
           LocalFormat(kBarrack, 40018, rules::GameUtils::GetNationName(row.NationType), unit));
      NationalTreasureButton->GetObject().SetActive(true);
      break;
  }
}

// A busy building has a limit of 0, which brings trainingCount down to 0 and makes
// PassesTrainChecks refuse. For an idle one the item bonus is added: 500 basic plus 200 from an
// item gives 700.
void UnitTrainingUI::SetMaxUnitCount() {
  if (troops::StateOf(Building()) == BuildingState::BuildingState_None) {
    const auto group = curUnitAttribute ? curUnitAttribute->UnitGroupTypeName
                                        : nDataTables::UnitGroupType::UGT_None;
    // Kept apart from the total because RequestItem compares the count with the limit that applies
    // without the item.
    basicTrainingCount = rules::GameUtils::GetOnceTrainingMaxCount(curBuildingObjData.Pos, group);
    OnceTrainingMaxCount = basicTrainingCount + plusTrainingCount;
  } else {
    OnceTrainingMaxCount = 0;
  }
}

// Caches the effects on cost and time for the unit's group, so moving the slider does not work
// them out again. The cache goes stale when the unit or an effect changes; SetUnitInfo and
// OnEffectsChanged both refresh it. The time is taken with a last argument of 1, and SetUnitCount
// multiplies it by the count.
void UnitTrainingUI::SetEffectValue() {
  if (!curUnitAttribute) return;
  const auto group = curUnitAttribute->UnitGroupTypeName;
  using rules::GameUtils::GetEffectedUnitTrainingResourceCost;
  FoodEffectValue = GetEffectedUnitTrainingResourceCost(group, StackableType::RT_Food);
  WoodEffectValue = GetEffectedUnitTrainingResourceCost(group, StackableType::RT_Wood);
  StoneEffectValue = GetEffectedUnitTrainingResourceCost(group, StackableType::RT_Stone);
  IronEffectValue = GetEffectedUnitTrainingResourceCost(group, StackableType::RT_Iron);
  TimeEffectValue = rules::GameUtils::CalcEffectedWorkAmountTime_UnitTraining(
      curUnitAttribute->WorkAmount, group, 1);
}

// The one path by which the count changes: it clamps, updates the picker, and then works out
// needs, time and gold from the clamped value. Change trainingCount elsewhere and those labels
// would no longer match it.
void UnitTrainingUI::SetUnitCount(int32_t num) {
  trainingCount = ClampCount(num, OnceTrainingMaxCount);
  picker_.Show(trainingCount, OnceTrainingMaxCount);
  // Keeps the number asked for, not the clamped one, so OnEffectsChanged can apply it again.
  // Asking for 700 at a limit of 500 trains 500; if the limit later rises to 800, the count
  // becomes 700.
  curSelectCount = num;
  if (!curUnitAttribute) return;
  const auto& a = *curUnitAttribute;
  // These four are costs for a single unit; the totals for the whole count come from
  // GetNeedResoruceList.
  curFood = FoodEffectValue.GetEffectedValue(static_cast<double>(a.Food));
  curWood = WoodEffectValue.GetEffectedValue(static_cast<double>(a.Wood));
  curStone = StoneEffectValue.GetEffectedValue(static_cast<double>(a.Stone));
  curIron = IronEffectValue.GetEffectedValue(static_cast<double>(a.Iron));
  const auto needs = GetNeedResoruceList();
  ShowNeeds({FoodLabel.Get(), WoodLabel.Get(), StoneLabel.Get(), IronLabel.Get()}, needs);
  const double seconds = TimeEffectValue * trainingCount;
  // Rounds down to whole seconds: 12.5 seconds for each of 3 units is 37.5 and shows as 37. An
  // infinite or NaN time counts as 0, and a value too big for 64 bits saturates instead of
  // overflowing in the cast.
  const int64_t wholeSeconds =
      std::isfinite(seconds) ? base::TruncSaturate<int64_t>(std::floor(seconds)) : 0;
  TimeLabel->SetText(rules::GameUtils::GetTimeTextUseSec(wholeSeconds));
  // The price has two parts, one for the waiting time and one for what Shortfalls reports on the
  // needs. SelectImmediateBtn relies on this total when it offers payment.
  needGoldCoin = rules::GameUtils::ExchangeSecToGoldCoin(wholeSeconds) +
                 rules::GameUtils::ExchangeResourceToGoldCoin(Shortfalls(needs));
  GoldLabel->SetText(
      rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, needGoldCoin));
}

// The labels, the resource check and the purchase popup all use this list, so the player is asked
// for the same amounts that are shown. It is empty while no unit attributes are set.
std::vector<pc::Resource> UnitTrainingUI::GetNeedResoruceList() const {
  if (!curUnitAttribute) return {};
  const auto& a = *curUnitAttribute;
  return EffectedNeeds({FoodEffectValue, WoodEffectValue, StoneEffectValue, IronEffectValue},
                       {a.Food, a.Wood, a.Stone, a.Iron}, trainingCount);
}

bool UnitTrainingUI::CheckResourcesCondition() const {
  return HasResourcesFor(GetNeedResoruceList());
}

void UnitTrainingUI::SetUnitTrainingCountItem(nDataTables::ItemType _itemType) {
  const rules::Inventories inv = rules::GameUtils::MyInventories();
  const pc::InvenSlot* slot = rules::GameUtils::GetInvenSlot(inv, _itemType);
  // An item that is not in the inventory is replaced by an empty one.
  trainingCntItem = slot && slot->Item ? *slot->Item : pc::InvenItem{};
  // InitUI passes in the saved choice itself, so the setting is written only when the player picks
  // something different.
  if (_itemType != rules::GameUtils::GetLastSelectTrainingCountItemType())
    rules::GameUtils::SetLastSelectTrainingCountItemType(_itemType);
  // Cleared before the search, so choosing no item, or one without a row in the table, adds
  // nothing to the limit.
  plusTrainingCount = 0;
  if (_itemType != nDataTables::ItemType::IT_None) {
    for (const auto& row : datatables::ItemTable()->Item_TrainingCount)
      if (row.ItemTypeNum == _itemType) {
        plusTrainingCount = row.TrainingCount;
        break;
      }
  }
  // The text needs the bonus found above. The limit then has to be renewed before the count, which
  // jumps to the new maximum.
  SetUnitTrainingItemUI();
  SetMaxUnitCount();
  SetUnitCount(OnceTrainingMaxCount);
}

void UnitTrainingUI::SetUnitTrainingItemUI() {
  const auto owned = rules::GameUtils::GetMyTrainingCountItemList(
      datatables::ItemTable()->Item_List, rules::GameUtils::MyInventories());
  const bool any = !owned.empty();
  ItemButton->GetObject().SetActive(any);
  ItemExplain->GetObject().SetActive(any);
  const pc::InvenItem* chosen = nullptr;
  // Item type 0 never matches, so an empty trainingCntItem leaves chosen null and the text without
  // figures is shown. The pointer refers into owned and is valid only within this method.
  for (const auto& item : owned)
    if (item.ItemType == trainingCntItem.ItemType && item.ItemType != 0) chosen = &item;
  if (!chosen || chosen->ItemCount < 1) {
    ItemExplain->SetText(LocalText(kBarrack, 50007));
  } else {
    ItemExplain->SetText(LocalFormat(kBarrack, 50006, chosen->ItemCount, plusTrainingCount));
  }
}

// Shared by normal and immediate training. It returns false silently when there is no count or no
// unit, and with a popup when the unit limit or the barrack level stands in the way.
bool UnitTrainingUI::PassesTrainChecks() {
  if (trainingCount <= 0 || !curUnitLineUp || !curUnitAttribute) return false;
  const auto& town = core::GameData::MyTownInfo;
  const int64_t owned = town ? town->GetTotalUnitCount(UnitType::UT_None) : 0;
  // Units already owned and the new ones are added in 64 bits. With a limit of 10,000 and 9,800
  // owned, training 200 just fits and 201 is refused.
  if (rules::GameUtils::GetMaxUnitCount() < owned + trainingCount) {
    if (auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK))
      ok->SetPopup(LocalText(kBarrack, 40021));
    return false;
  }
  if (Building().Level < curUnitAttribute->BarrackLevel) {
    if (auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK))
      ok->SetPopup(LocalText(kBarrack, 40015));
    return false;
  }
  return true;
}

// With a basic limit of 500 and an item worth 200, a count of 500 sends 0 and a count of 501 sends
// the item.
uint16_t UnitTrainingUI::RequestItem() const {
  // The item only goes along when the count needs its extra room.
  return trainingCount > basicTrainingCount ? trainingCntItem.ItemType : 0;
}

void UnitTrainingUI::SelectTrainingBtn() {
  if (!PassesTrainChecks()) return;
  // Taken into locals because the purchase callback may run later, when the selection has changed
  // or the screen is gone. The order then still matches what was checked.
  const int32_t pos = curBuildingObjData.Pos;
  const UnitType type = curUnitLineUp->UnitTypeName;
  const int32_t count = trainingCount;
  const uint16_t item = RequestItem();
  // With enough resources the order goes out and the screen closes. Otherwise a popup offers the
  // needs for purchase, and its callback sends the order with the payment kind GoldForResources.
  if (CheckResourcesCondition()) {
    TroopHub::Get().TrainUnit(TroopHub::Pay::Resources, pos, type, count, item);
    OnClickBackButton();
    return;
  }
  const auto needs = AsBuyNeeds(GetNeedResoruceList());
  auto* buy =
      ui::UIManager::instance()->MakePopup<ui::BuyNeedResUI>(ui::PopupType::BuyNeedResources);
  if (!buy) return;
  auto weak = WeakAs<UnitTrainingUI>();
  buy->SetData(needs, LocalText("String_UI_BuyNeedResources", 50004),
               LocalText("String_UI_BuyNeedResources", 50002),
               nDataTables::BuyGoldActionType::BGAT_Train_Resource, [weak, pos, type, count, item] {
                 // Sent whether or not the screen still exists; only closing the screen depends on
                 // the weak handle.
                 TroopHub::Get().TrainUnit(TroopHub::Pay::GoldForResources, pos, type, count, item);
                 if (auto* self = weak.Get()) self->OnClickBackButton();
               });
}

void UnitTrainingUI::SelectImmediateBtn() {
  // There is no resource check here, unlike SelectTrainingBtn, because the gold price already
  // includes the shortfalls.
  if (!PassesTrainChecks()) return;
  auto* pay = OpenGoldPayment(needGoldCoin, nDataTables::BuyGoldActionType::BGAT_Immediately_Train);
  if (!pay) return;
  const int32_t pos = curBuildingObjData.Pos;
  const UnitType type = curUnitLineUp->UnitTypeName;
  const int32_t count = trainingCount;
  const uint16_t item = RequestItem();
  auto weak = WeakAs<UnitTrainingUI>();
  pay->SetData(LocalText("String_UI_UseGoldCoin", 50026), LocalText("String_UI_UseGoldCoin", 50024),
               needGoldCoin, [weak, pos, type, count, item] {
                 TroopHub::Get().TrainUnit(TroopHub::Pay::Immediately, pos, type, count, item);
                 ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
                 // The screen stays open after this payment, so once the wallet is updated the
                 // same count is set again to redraw the needs and the gold price.
                 TroopHub::Get().UpdateWalletInfo([weak] {
                   if (auto* self = weak.Get()) self->SetUnitCount(self->trainingCount);
                 });
               });
}

void UnitTrainingUI::SelectBoostBtn() {
  auto* pay = OpenGoldPayment(needGoldCoin, nDataTables::BuyGoldActionType::BGAT_Immediately_Train);
  if (!pay) return;
  const int32_t pos = curBuildingObjData.Pos;
  // Passes the timer kind and the building position with an amount of 0, where SelectImmediateBtn
  // passes a fixed price. The callback needs only the position, so it works without this screen.
  pay->SetData(0, ui::UseGoldCoinUI::eTimerType::UnitTraining, pos, [pos] {
    TroopHub::Get().FinishTrainingInPos(pos);
    ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
  });
}

void UnitTrainingUI::SelectAccelerateBtn() {
  OpenBoostItems(BoostItemKind::UnitTraining, &Building());
}

void UnitTrainingUI::SelectCollectBtn() {
  // Only sends the request; the screen changes when OnCollectedUnitTrainining is called.
  TroopHub::Get().CollectTrainedUnit(curBuildingObjData.Pos);
}

void UnitTrainingUI::SelectUnitInfoBtn() {
  if (!curUnitLineUp) return;
  std::vector<UnitType> types;
  // Uses the order of the icons, so paging in the information popup follows the list on this
  // screen. The Barrack kind keeps that popup open for units the player has none of.
  for (const auto& e : unitList) types.push_back(e.LineUp.UnitTypeName);
  OpenUnitInfo(types, curUnitLineUp->UnitTypeName, UnitInfoPopupType::Barrack);
}

void UnitTrainingUI::SelectSkillBtn(int number) {
  // Skill numbers run from 1 to 4 and the arrays below from 0, so anything else must be turned
  // away before number - 1 is used as an index.
  if (!curUnitLineUp || number < 1 || number > 4) return;
  const auto* d = Units().FindUnitDisplay(curUnitLineUp->UnitTypeName);
  if (!d) return;
  const int names[] = {d->Skill1NameStringKey, d->Skill2NameStringKey, d->Skill3NameStringKey,
                       d->Skill4NameStringKey};
  const int explains[] = {d->Skill1ExplainStringKey, d->Skill2ExplainStringKey,
                          d->Skill3ExplainStringKey, d->Skill4ExplainStringKey};
  widgets::UIButton* skills[] = {Skill1.Get(), Skill2.Get(), Skill3.Get(), Skill4.Get()};
  const engine::Vec3 at = skills[number - 1]->GetObject().LocalPosition();
  // Offset from the pressed button's local position: a button at (-40, -200) puts the tip at (-72,
  // -208).
  SkillTip->SetLocalPosition({at.x - 32, at.y - 8, at.z});
  SkillTipName->SetText(LocalText("String_Name_UnitSkill", names[number - 1]));
  SkillTipExplain->SetText(LocalText("String_Explain_UnitSkill", explains[number - 1]));
  SkillTip->SetActive(true);
}

void UnitTrainingUI::OnClickTrainingCntSelectUI() {
  auto weak = WeakAs<UnitTrainingUI>();
  OpenTrainingCountItemSelect(trainingCntItem, [weak](const pc::InvenItem& item) {
    if (auto* self = weak.Get()) self->OnSelectMaxTroopItem(item);
  });
}

void UnitTrainingUI::OnSelectMaxTroopItem(const pc::InvenItem& item) {
  SetUnitTrainingCountItem(static_cast<nDataTables::ItemType>(item.ItemType));
}

void UnitTrainingUI::SelectAcademyBtn() {
  if (!curUnitAttribute) return;
  OpenAcademyFor(curUnitAttribute->TechnologyType, LocalText(kBarrack, 40022));
}

void UnitTrainingUI::SelectNationalTreasureBtn() {
  // Closes this screen along with the others, so the rest of the method uses only globals and
  // singletons and must not touch members.
  ui::UIManager::instance()->CloseAllPopup();
  const auto& town = core::GameData::MyTownInfo;
  // An existing treasure building opens its information screen; without one the camera moves to
  // the place for it.
  if (town && town->GetBuildingObj(BuildingType::BT_NationalTreasure)) {
    TroopHub::Get().Request("OpenUI_NationalTreasureInfoUI");
  } else {
    TroopHub::Get().MoveTownCamera(BuildingType::BT_NationalTreasure);
  }
}

void UnitTrainingUI::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// Redraws just the owned count, so a change in town units leaves the chosen training count alone.
// SetUnitInfo calls it too when the unit changes.
void UnitTrainingUI::OnUpdateTownUnit() {
  if (!curUnitLineUp) return;
  const auto& town = core::GameData::MyTownInfo;
  const int64_t count = town ? town->GetTotalUnitCount(curUnitLineUp->UnitTypeName) : 0;
  CountLabel->SetText(LocalFormat(kBarrack, 40002, count));
}

void UnitTrainingUI::OnCollectedTownTech() {
  // A new technology can change which units are trainable, and that flag is worked out in SetData,
  // so the list is rebuilt before it is redrawn. Passing UT_None drops the opener's target, and
  // the last trained unit is looked for instead.
  SetData(curBuildingObjData, UnitType::UT_None);
  InitUI();
}

void UnitTrainingUI::OnUpdateUnitTrainingTimer(const pc::TownTrainingInfo& info, int64_t remain,
                                               float progress) {
  // The notification carries its own building position, and another barrack's training must not
  // move this bar.
  if (info.BuildingPos != curBuildingObjData.Pos) return;
  // Keeps the returned gold amount on each update, since SelectBoostBtn hands it to the payment
  // popup.
  needGoldCoin = ShowRunningWork({ProgressBar.Get(), ProgressTime.Get(), BoostGold.Get(),
                                  BoostButton.Get(), StatusLabel.Get()},
                                 remain, progress, kBarrack, 40006, 40024);
}

void UnitTrainingUI::OnFinishUnitTrainingTimer(const pc::TownTrainingInfo& info) {
  if (info.BuildingPos != curBuildingObjData.Pos) return;
  // Swaps boost for collect at once, without rebuilding the icons or the selection.
  CollectButton->GetObject().SetActive(true);
  BoostButton->GetObject().SetActive(false);
  StatusLabel->SetText(LocalText(kBarrack, 40024));
}

void UnitTrainingUI::OnCollectedUnitTrainining(const pc::RspCollectTrainedUnit_data& res) {
  if (res.TrainedUnit) TroopHub::Get().NotifyUnitTrained(res.TrainedUnit->Type);
  // Reads the building's state afresh, so the board matches it after collection; the notice above
  // is skipped when the answer names no unit.
  InitUI();
}

// Refreshes effects, then the limit, then the count, each step using the one before. It passes
// curSelectCount rather than the maximum, so a buff or wallet change does not throw away the
// number the player picked.
void UnitTrainingUI::OnEffectsChanged() {
  SetEffectValue();
  SetMaxUnitCount();
  SetUnitCount(curSelectCount);
}

}  // namespace town
