/*
 * Lets the player pick a defence weapon, craft it, speed the craft up and collect the result from
 * the battle workshop. SetData stores the wanted weapon and the workshop record, and Start then
 * runs InitUI, which rebuilds the icons and selects a weapon. A selection, by refill or by tap,
 * passes through SeletUnitIcon to SetUnitInfo, which loads the weapon's figures and shows the
 * board that fits the workshop's state. SetUnitCount turns a count into costs, time and gold
 * price, and the buttons hand type and count to TroopHub. An observer component feeds game
 * notifications back in. SetData has to run before Start, since InitUI stops at a workshop record
 * of type 0.
 */
#include "town/defence/DefenseWeaponUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "rules/device/LocalSave.h"
#include "rules/hero/EffectEngine.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/Capacities.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/TechnologyTable.h"
#include "town/buildings/WorkingListPopup.h"
#include "town/troops/ScreenBinding.h"
#include "town/troops/TroopHub.h"
#include "town/troops/TroopModels.h"
#include "town/troops/TroopPopupsOpen.h"
#include "town/troops/TroopState.h"
#include "town/troops/WorkCosts.h"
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
using nDataTables::DefenseWeaponType;
using nDataTables::EffectGroupType;
using nDataTables::StackableType;
using ui::LocalFormat;
using ui::LocalText;

// Text group for this screen's own messages; the 40000-range numbers below are keys within it.
constexpr const char* kWeapon = "String_UI_DefenseWeapon";

const nDataTables::cDefenseWeaponTable& Weapons() { return *datatables::DefenseWeaponTable(); }

// Scans the attribute rows and returns a pointer into the table, or null when the type has no row,
// so callers have to test the result.
const nDataTables::cDefenseWeapon_Attribute* AttributeOf(DefenseWeaponType type) {
  for (const auto& a : Weapons().DefenseWeapon_Attribute)
    if (a.DefenseWeaponType == type) return &a;
  return nullptr;
}

// A type the line-up cannot name gives an empty string, which leaves a label blank.
std::string WeaponName(DefenseWeaponType type) {
  return rules::GameUtils::GetDefenseWeponName(Weapons().DefenseWeaponLineUp, type)
      .value_or(std::string());
}

// Sits on the same object as the screen and turns game notifications into calls on it, so the
// screen itself need not be an observer.
class DefenseWeaponObserver : public ScreenObserver<DefenseWeaponUI> {
 public:
  void OnUpdateTownUnit() override {
    With([](DefenseWeaponUI& s) { s.OnUpdateTownUnit(); });
  }
  void OnNotiBattleWorkShopCrafting(int64_t remain, float progress) override {
    With([&](DefenseWeaponUI& s) { s.OnNotiBattleWorkShopCrafting(remain, progress); });
  }
  void OnNotiBattleWorkShopCraftDone() override {
    With([](DefenseWeaponUI& s) { s.OnNotiBattleWorkShopCraftDone(); });
  }
  // Collecting changes the workshop's state, so the whole screen is rebuilt and the matching board
  // chosen again.
  void OnCollectedDefenseWeapon() override {
    With([](DefenseWeaponUI& s) { s.InitUI(); });
  }
  // The building in the notification is ignored, because the handler reads the workshop afresh
  // through SetData.
  void OnCollectedTownTech(const pc::BuildingObj&) override {
    With([](DefenseWeaponUI& s) { s.OnCollectedTownTech(); });
  }
  // Wallet, buff and effect changes share one handler: owned resources decide the shortfalls, and
  // effects decide costs and time, so each of them can move the gold price.
  void OnUpdateWalletInfo() override {
    With([](DefenseWeaponUI& s) { s.OnEffectsChanged(); });
  }
  void OnChangeBuffInfo() override {
    With([](DefenseWeaponUI& s) { s.OnEffectsChanged(); });
  }
  void OnChangeEffect() override {
    With([](DefenseWeaponUI& s) { s.OnEffectsChanged(); });
  }
};

}  // namespace

bool IsDefenseWeaponTechLocked(const nDataTables::cDefenseWeapon_Attribute& attr) {
  return !troops::IsTechLearned(attr.TechnologyType);
}

DefenseWeaponType ChooseDefenseWeapon(
    DefenseWeaponType target, DefenseWeaponType saved, int workshopLevel,
    std::span<const nDataTables::cDefenseWeaponLineUp> lineUp,
    const std::function<const nDataTables::cDefenseWeapon_Attribute*(DefenseWeaponType)>&
        attributeOf) {
  const auto present = [&](DefenseWeaponType t) {
    return std::any_of(lineUp.begin(), lineUp.end(),
                       [&](const auto& r) { return r.DefenseWeaponType == t; });
  };
  // A target that is not in the line-up gives DWT_None; it does not fall through to the saved
  // weapon. The saved weapon below is treated the same way.
  if (target != DefenseWeaponType::DWT_None)
    return present(target) ? target : DefenseWeaponType::DWT_None;
  if (saved != DefenseWeaponType::DWT_None)
    return present(saved) ? saved : DefenseWeaponType::DWT_None;
  DefenseWeaponType chosen = DefenseWeaponType::DWT_None;
  // The loop has no early exit, so a later allowed row replaces an earlier one. With rows needing
  // levels 1, 4 and 8, no technology locks and a workshop at level 5, the second row is chosen.
  for (const auto& row : lineUp) {
    const auto* attr = attributeOf(row.DefenseWeaponType);
    // A weapon without an attribute row has no technology to test and counts as unlocked here.
    const bool locked = attr && IsDefenseWeaponTechLocked(*attr);
    if (row.BattleWorkshopLevel <= workshopLevel && !locked) chosen = row.DefenseWeaponType;
  }
  return chosen;
}

// ---------------------------------------------------------------------------------------------
// The icon

void DefenseWeaponIcon::Awake() {
  View::Awake();
  // The click handler holds a weak handle, so a click that arrives after the icon is gone does
  // nothing.
  auto weak = WeakAs<DefenseWeaponIcon>();
  widgets::EventDelegate::Set(Button->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectIcon();
  });
  // Both marks start hidden; SetActiveSprite and SetQuestEffect turn them on later.
  ActiveSprite->SetActive(false);
  objTargetEff->SetActive(false);
}

// Keeps copies of the building and the row, so the lock state drawn by SetIcon reflects the
// workshop level at the time of the fill. A rise in level shows up when SetUnitList builds new
// icons.
void DefenseWeaponIcon::SetData(const pc::BuildingObj& building,
                                const nDataTables::cDefenseWeaponLineUp& unit, Callback del) {
  curBuildingObjData = building;
  curUnitLineUp = unit;
  const auto* attr = AttributeOf(unit.DefenseWeaponType);
  curUnitAttribute = attr ? std::optional(*attr) : std::nullopt;
  onSelect = std::move(del);
  SetIcon();
}

void DefenseWeaponIcon::SetIcon() {
  UnitSprite->SetSpriteName(curUnitLineUp.DefenseWeaponImage_File);
  tierLabel->SetText(curUnitAttribute ? std::to_string(curUnitAttribute->DefenseWeaponGrade)
                                      : std::string());
  // Either reason is enough to lock: an unlearned technology or a workshop below the row's level.
  // A locked icon is greyed to 80/255, about 0.31 per channel, but can still be tapped, which is
  // how the player reaches the explanation on the information board.
  const bool locked = (curUnitAttribute && IsDefenseWeaponTechLocked(*curUnitAttribute)) ||
                      curBuildingObjData.Level < curUnitLineUp.BattleWorkshopLevel;
  UnitSprite->color = locked ? widgets::Color{80.f / 255.f, 80.f / 255.f, 80.f / 255.f, 1.f}
                             : widgets::Color::White();
  LockSprite->SetActive(locked);
}

void DefenseWeaponIcon::SelectIcon() {
  if (onSelect) onSelect(*this, curUnitLineUp);
}
void DefenseWeaponIcon::SetActiveSprite(bool on) { ActiveSprite->SetActive(on); }
void DefenseWeaponIcon::SetQuestEffect(bool on) { objTargetEff->SetActive(on); }

// ---------------------------------------------------------------------------------------------
// The screen

void DefenseWeaponUI::Awake() {
  PopupController::Awake();
  // A grid the template does not arrange itself sets the icons out in rows of four.
  if (UnitGrid.Synthesized()) {
    UnitGrid->maxPerLine = 4;
    UnitGrid->cellWidth = 130;
    UnitGrid->cellHeight = 130;
  }
  // Guards against a second observer on the same object, which would run each handler twice per
  // notification.
  if (!GetObject().GetComponent<DefenseWeaponObserver>())
    GetObject().AddComponent<DefenseWeaponObserver>();
  // Where the skill tooltip opens beside its button is part of what the player reads.
  widgets::ShowPlaceOnDump(SkillTipName->GetObject(), GetObject(), true);
  auto weak = WeakAs<DefenseWeaponUI>();
  BindClick(*this, CraftButton.Get(), &DefenseWeaponUI::SelectTrainingBtn);
  BindClick(*this, ImmediateButton.Get(), &DefenseWeaponUI::SelectImmediateBtn);
  BindClick(*this, BoostButton.Get(), &DefenseWeaponUI::SelectBoostBtn);
  BindClick(*this, AccelerateButton.Get(), &DefenseWeaponUI::SelectAccelerateBtn);
  BindClick(*this, CollectButton.Get(), &DefenseWeaponUI::SelectCollectBtn);
  BindClick(*this, InfoButton.Get(), &DefenseWeaponUI::SelectUnitInfoBtn);
  BindClick(*this, AcademyButton.Get(), &DefenseWeaponUI::SelectAcademyBtn);
  BindClick(*this, CloseButton.Get(), &DefenseWeaponUI::OnClickBackButton);
  BindClick(*this, CloseAllButton.Get(), &DefenseWeaponUI::OnCloseAllPopup);
  widgets::EventDelegate::Set(Skill1->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectSkillBtn(1);
  });
  widgets::EventDelegate::Set(Skill2->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectSkillBtn(2);
  });
  // The picker reads limit and count through callbacks instead of keeping its own, so it follows
  // later changes to both. A destroyed screen reads as 0, and a count asked for before a weapon is
  // selected is dropped.
  picker_.Bind(
      CountSlider.Get(), CountInput.Get(), SubButton.Get(), AddButton.Get(),
      [weak] { return weak.Get() ? weak.Get()->OnceTrainingMaxCount : 0; },
      [weak] { return weak.Get() ? weak.Get()->trainingCount : 0; },
      [weak](int32_t asked) {
        auto* self = weak.Get();
        if (self && self->curUnitLineUp) self->SetUnitCount(asked);
      });
  // Nothing is shown until SetUnitInfo picks a board, so a screen with no selected weapon has no
  // craft or collect controls.
  for (engine::Object* o : {CraftBoard.Get(), ProgressBoard.Get(), InfoBoard.Get(), SkillTip.Get()})
    o->SetActive(false);
  for (widgets::UIButton* b : {AcademyButton.Get(), CollectButton.Get(), BoostButton.Get()})
    b->GetObject().SetActive(false);
}

void DefenseWeaponUI::Update() {
  if (SkillTip->ActiveSelf() && GetEngine().GetInput().TouchCount() > 0) SkillTip->SetActive(false);
}

void DefenseWeaponUI::Start() {
  PopupController::Start();
  Init();
}

// Prefers the town's current record at the stored position, so level and state are up to date. If
// that place is empty or now holds another type of building, the stored copy is used. The
// reference may point into live town data, so use it at once and do not keep it.
const pc::BuildingObj& DefenseWeaponUI::Building() const {
  const pc::BuildingObj* live = troops::BuildingAt(curBuildingObjData.Pos);
  return live && live->Type == curBuildingObjData.Type ? *live : curBuildingObjData;
}

void DefenseWeaponUI::SetData(DefenseWeaponType _selectTarget) {
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* workshop =
      town ? town->GetBuildingObj(BuildingType::BT_BattleWorkshop) : nullptr;
  // Without a town or a workshop the record is blank, and InitUI then leaves the screen unfilled.
  curBuildingObjData = workshop ? *workshop : pc::BuildingObj{};
  openTargetUnitType = _selectTarget;
  questNaviTarget = rules::GameUtils::GetQuestNaviEffectValue<DefenseWeaponType>();
  UnitLineUpList = Weapons().DefenseWeaponLineUp;
}

void DefenseWeaponUI::Init() {
  InitUI();
  CountInput->submitOnUnselect = true;
}

void DefenseWeaponUI::InitUI() {
  if (curBuildingObjData.Type == 0) return;
  SkillTip->SetActive(false);
  // SetUnitInfo returns early for the weapon already selected, so without this reset a refill that
  // picks the same weapon would not refresh its figures or boards.
  curUnitLineUp.reset();
  // While the workshop is busy the progress board describes the weapon being crafted, which may
  // differ from the one selected in the list.
  if (troops::StateOf(Building()) != BuildingState::BuildingState_None) {
    const pc::MyTownBattleWorkshopInfo* craft = troops::WorkshopCraft();
    if (craft && craft->CraftDefenseWeapon) {
      const auto type = static_cast<DefenseWeaponType>(craft->CraftDefenseWeapon->Type);
      ProgressName->SetText(WeaponName(type));
      const auto* attr = AttributeOf(type);
      ProgressGrade->SetText(attr ? std::to_string(attr->DefenseWeaponGrade) : std::string());
    }
    if (craft) {
      needGoldCoin =
          ShowRunningWorkAt({ProgressBar.Get(), ProgressTime.Get(), BoostGold.Get(),
                             BoostButton.Get(), StatusLabel.Get()},
                            craft->CraftStartTick, craft->CraftEndTick, kWeapon, 40006, 40024);
    } else {
      // Busy, but with no craft record to time: show a full bar and zero time left.
      ProgressBar->SetValue(1.f);
      ProgressTime->SetText(rules::GameUtils::GetTimeTextUseNanoSec(0));
    }
  }
  SetUnitList();
}

// The value starts at 0 and is returned as it is if loading leaves it untouched.
DefenseWeaponType DefenseWeaponUI::LoadLastTrainedUnit() const {
  int32_t value = 0;
  rules::GameUtils::LoadLocalData(nDataTables::LocalSaveKey::LSK_LastCraftDefenseWeapon, value);
  return static_cast<DefenseWeaponType>(value);
}

void DefenseWeaponUI::SetUnitList() {
  // The loop walks its own copy of the child list, so it does not depend on what Destroy does to
  // the grid's children.
  const std::vector<engine::Object*> old = UnitGrid->GetObject().Children();
  for (engine::Object* o : old) GetEngine().Destroy(o);
  const DefenseWeaponType chosen = ChooseDefenseWeapon(
      openTargetUnitType, LoadLastTrainedUnit(), Building().Level, UnitLineUpList, &AttributeOf);
  auto weak = WeakAs<DefenseWeaponUI>();
  DefenseWeaponIcon* selected = nullptr;
  for (const auto& row : UnitLineUpList) {
    engine::Object* o =
        UnitGrid->GetObject().CreateChild(std::string(base::EnumNameView(row.DefenseWeaponType)));
    auto* icon = o->AddComponent<DefenseWeaponIcon>();
    icon->SetData(Building(), row,
                  [weak](DefenseWeaponIcon& i, const nDataTables::cDefenseWeaponLineUp& unit) {
                    if (auto* self = weak.Get()) self->SeletUnitIcon(i, unit);
                  });
    if (row.DefenseWeaponType == questNaviTarget) icon->SetQuestEffect(true);
    // The second test keeps a line-up row of type DWT_None from being selected when nothing was
    // chosen.
    if (row.DefenseWeaponType == chosen && chosen != DefenseWeaponType::DWT_None) selected = icon;
  }
  // Selecting after the loop means the list is complete before the detail panel is filled. It
  // takes the same path as a tap, so highlight and details cannot differ between the two.
  if (selected) SeletUnitIcon(*selected, selected->curUnitLineUp);
  // Next frame, once the icons of the last fill are gone.
  UnitGrid->repositionNow = true;
}

void DefenseWeaponUI::SeletUnitIcon(DefenseWeaponIcon& icon,
                                    const nDataTables::cDefenseWeaponLineUp& unit) {
  // The old highlight goes off before the new one goes on; in the other order, tapping the
  // selected icon again would leave it dark.
  if (auto* previous = curUnitIcon.Get()) previous->SetActiveSprite(false);
  icon.SetActiveSprite(true);
  curUnitIcon = icon.WeakAs<DefenseWeaponIcon>();
  SetUnitInfo(unit);
}

// The order inside matters: the attribute is stored before SetEffectValue, which needs its work
// amount, and effects and limit are set before SetUnitCount, which prices the count with them.
void DefenseWeaponUI::SetUnitInfo(const nDataTables::cDefenseWeaponLineUp& unit) {
  // Tapping the selected weapon again changes nothing, so a count the player has already set
  // survives.
  if (curUnitLineUp && curUnitLineUp->DefenseWeaponType == unit.DefenseWeaponType) return;
  curUnitLineUp = unit;
  const auto* attr = AttributeOf(unit.DefenseWeaponType);
  curDefenseWeaponAttribute = attr ? std::optional(*attr) : std::nullopt;
  ShowModel(*ModelAnchor, "Town_DefenseWeapon/" + unit.DefenseWeaponImage_File);
  SetEffectValue();
  NameLabel->SetText(WeaponName(unit.DefenseWeaponType));
  GradeLabel->SetText(attr ? std::to_string(attr->DefenseWeaponGrade) : std::string());
  OnUpdateTownUnit();
  // The sheet value is a percentage and the bar takes a fraction: 75 becomes 0.75.
  AttBar->SetValue(unit.AttDisplay * 0.01f);
  const auto skill = [](widgets::UIButton* b, const std::string& icon) {
    // Both "0" and an empty name mean the weapon has no such skill, and the button is hidden.
    const bool shown = icon != "0" && !icon.empty();
    b->GetObject().SetActive(shown);
    if (shown) b->SetNormalSprite(icon);
  };
  skill(Skill1.Get(), unit.Target1Icon);
  skill(Skill2.Get(), unit.Target2Icon);
  SetMaxUnitCount();
  // An idle workshop starts at the full batch; a busy one starts at 0 because SetMaxUnitCount set
  // maxTrainingCount to 0.
  SetUnitCount(maxTrainingCount);

  // Everything is hidden first, so what the last weapon or state showed cannot remain beside the
  // new board.
  for (engine::Object* o : {CraftBoard.Get(), ProgressBoard.Get(), InfoBoard.Get()})
    o->SetActive(false);
  for (widgets::UIButton* b : {AcademyButton.Get(), CollectButton.Get(), BoostButton.Get()})
    b->GetObject().SetActive(false);
  // A finished or running craft takes precedence over the selected weapon's own requirements;
  // those are looked at only when the workshop is idle.
  switch (troops::StateOf(Building())) {
    case BuildingState::BuildingState_CraftingDone:
      ProgressBoard->SetActive(true);
      CollectButton->GetObject().SetActive(true);
      StatusLabel->SetText(LocalText(kWeapon, 40024));
      return;
    case BuildingState::BuildingState_CraftingDefenseWeapon:
      ProgressBoard->SetActive(true);
      BoostButton->GetObject().SetActive(true);
      StatusLabel->SetText(LocalText(kWeapon, 40006));
      return;
    case BuildingState::BuildingState_None:
      break;
    default:
      // In other states, boards and their buttons stay hidden.
      return;
  }
  const std::string weapon = WeaponName(unit.DefenseWeaponType);
  // Level is tested before technology, so a weapon that lacks both shows the level message, and
  // the academy button appears only once the level is high enough.
  if (attr && Building().Level < attr->BattleWorkshopLevel) {
    InfoBoard->SetActive(true);
    InfoLabel1->SetText(LocalFormat(kWeapon, 40032, weapon));
    InfoLabel2->SetText(LocalFormat(
        kWeapon, 40033, rules::GameUtils::GetBuildingName(BuildingType::BT_BattleWorkshop),
        attr->BattleWorkshopLevel, weapon));
  } else if (attr && IsDefenseWeaponTechLocked(*attr)) {
    InfoBoard->SetActive(true);
    AcademyButton->GetObject().SetActive(true);
    if (auto name = rules::GameUtils::GetTechnologyName(attr->TechnologyType)) {
      InfoLabel1->SetText(LocalFormat(kWeapon, 40017, *name));
      InfoLabel2->SetText("");
    }
  } else {
    CraftBoard->SetActive(true);
  }
}

// Caches the current effects so that moving the slider does not look them up again. It has to be
// repeated whenever the selected weapon or the effects change.
void DefenseWeaponUI::SetEffectValue() {
  FoodEffectValue =
      rules::GameUtils::GetEffectValue(EffectGroupType::EG_DefenseWeaponCraftFoodResource);
  WoodEffectValue =
      rules::GameUtils::GetEffectValue(EffectGroupType::EG_DefenseWeaponCraftWoodResource);
  StoneEffectValue =
      rules::GameUtils::GetEffectValue(EffectGroupType::EG_DefenseWeaponCraftStoneResource);
  IronEffectValue =
      rules::GameUtils::GetEffectValue(EffectGroupType::EG_DefenseWeaponCraftIronResource);
  // This is the time for one weapon; SetUnitCount multiplies it by the count.
  TimeEffectValue = curDefenseWeaponAttribute
                        ? rules::GameUtils::CalcEffectedWorkAmountTime(
                              curDefenseWeaponAttribute->WorkAmount,
                              nDataTables::WorkSpeedTypeGroup::WSTG_DefenseWeaponCraftSpeed)
                        : 0;
}

// The two limits differ on purpose of use: OnceTrainingMaxCount bounds the picker in every state,
// while maxTrainingCount is the starting count and drops to 0 unless the workshop is idle.
void DefenseWeaponUI::SetMaxUnitCount() {
  OnceTrainingMaxCount = rules::GameUtils::GetOnceDefenseWeaponCraftMaxCount(Building());
  maxTrainingCount =
      troops::StateOf(Building()) == BuildingState::BuildingState_None ? OnceTrainingMaxCount : 0;
}

std::vector<pc::Resource> DefenseWeaponUI::GetNeedResoruceList() const {
  if (!curDefenseWeaponAttribute) return {};
  const auto& a = *curDefenseWeaponAttribute;
  // Food, wood, stone, iron: effects and base costs are matched by position here, and SetUnitCount
  // passes its labels in the same order, so a change to one list has to be made in all three.
  return EffectedNeeds({FoodEffectValue, WoodEffectValue, StoneEffectValue, IronEffectValue},
                       {a.Food, a.Wood, a.Stone, a.Iron}, trainingCount);
}

bool DefenseWeaponUI::CheckResourcesCondition() const {
  return HasResourcesFor(GetNeedResoruceList());
}

void DefenseWeaponUI::SetUnitCount(int32_t num) {
  trainingCount = ClampCount(num, OnceTrainingMaxCount);
  picker_.Show(trainingCount, OnceTrainingMaxCount);
  // Keeps the number as it was asked for, before ClampCount. OnEffectsChanged passes it in again,
  // so a changed limit is applied to the player's request and not to an already reduced count.
  curSelectCount = num;
  // With no attribute row there is nothing to price, so only the picker is updated.
  if (!curDefenseWeaponAttribute) return;
  const auto needs = GetNeedResoruceList();
  ShowNeeds({FoodLabel.Get(), WoodLabel.Get(), StoneLabel.Get(), IronLabel.Get()}, needs);
  // For 7.5 seconds each and a count of 5 this is 37.5: the label shows 37 seconds, while the gold
  // conversion below gets the full 37.5. A result that is not finite counts as 0 in both places.
  const double seconds = TimeEffectValue * trainingCount;
  TimeLabel->SetText(rules::GameUtils::GetTimeTextUseSec(
      std::isfinite(seconds) ? base::TruncSaturate<int64_t>(std::floor(seconds)) : int64_t{0}));
  // Crafting at once pays for two things: the time skipped and the resources the player is short
  // of. If these convert to 20 and 35 gold, the price is 55.
  needGoldCoin = rules::GameUtils::ExchangeSecToGoldCoin(
                     std::isfinite(seconds) ? static_cast<float>(seconds) : 0.f) +
                 rules::GameUtils::ExchangeResourceToGoldCoin(Shortfalls(needs));
  GoldLabel->SetText(
      rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, needGoldCoin));
}

bool DefenseWeaponUI::PassesCraftChecks() {
  // Nothing to craft, so refuse without a message. Callers rely on this to read both optionals
  // afterwards without testing them again.
  if (trainingCount <= 0 || !curUnitLineUp || !curDefenseWeaponAttribute) return false;
  // Reaching the maximum exactly is allowed. With a maximum of 500 and 480 owned, 20 more passes,
  // while 30 more gives 510 and is refused.
  if (rules::GameUtils::GetMaxDefenseWeaponCount() <
      rules::GameUtils::GetCurDefensWeaponCount() + trainingCount) {
    if (auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK))
      ok->SetPopup(LocalText(kWeapon, 40021));
    // The craft is refused even if the message popup could not be made.
    return false;
  }
  if (Building().Level < curDefenseWeaponAttribute->BattleWorkshopLevel) {
    if (auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK))
      ok->SetPopup(LocalText(kWeapon, 40015));
    return false;
  }
  return true;
}

void DefenseWeaponUI::SelectTrainingBtn() {
  if (!PassesCraftChecks()) return;
  // Type and count are copied out now, because the purchase callback below may run when the screen
  // has gone or shows another weapon.
  const auto type = static_cast<uint16_t>(curUnitLineUp->DefenseWeaponType);
  const int32_t count = trainingCount;
  if (CheckResourcesCondition()) {
    TroopHub::Get().CraftDefenseWeapon(TroopHub::Pay::Resources, type, count);
    OnClickBackButton();
    return;
  }
  const auto needs = AsBuyNeeds(GetNeedResoruceList());
  auto* buy =
      ui::UIManager::instance()->MakePopup<ui::BuyNeedResUI>(ui::PopupType::BuyNeedResources);
  if (!buy) return;
  auto weak = WeakAs<DefenseWeaponUI>();
  // The order is sent whether or not this screen still exists; only closing it needs the weak
  // handle.
  buy->SetData(needs, LocalText(kWeapon, 40023), LocalText(kWeapon, 40026), [weak, type, count] {
    TroopHub::Get().CraftDefenseWeapon(TroopHub::Pay::GoldForResources, type, count);
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void DefenseWeaponUI::SelectImmediateBtn() {
  if (!PassesCraftChecks()) return;
  // A null result means there is no payment popup to fill, so nothing is ordered.
  auto* pay = OpenGoldPayment(needGoldCoin, nDataTables::BuyGoldActionType::BGAT_None);
  if (!pay) return;
  const auto type = static_cast<uint16_t>(curUnitLineUp->DefenseWeaponType);
  const int32_t count = trainingCount;
  auto weak = WeakAs<DefenseWeaponUI>();
  pay->SetData(LocalText("String_UI_UseGoldCoin", 50023), LocalText("String_UI_UseGoldCoin", 50024),
               needGoldCoin, [weak, type, count] {
                 TroopHub::Get().CraftDefenseWeapon(TroopHub::Pay::Immediately, type, count);
                 ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
                 // Once the wallet is refreshed, the same count is applied again so that
                 // shortfalls and gold price are worked out from what is left. Unlike a craft paid
                 // with resources, this one leaves the screen open.
                 TroopHub::Get().UpdateWalletInfo([weak] {
                   if (auto* self = weak.Get()) self->SetUnitCount(self->trainingCount);
                 });
               });
}

void DefenseWeaponUI::SelectBoostBtn() {
  // Nothing left to pay: the craft is finishing. Too little gold gets the gold offer, as the
  // training screen's boost does.
  if (needGoldCoin <= 0) return;
  auto* pay = OpenGoldPayment(needGoldCoin, nDataTables::BuyGoldActionType::BGAT_None);
  if (!pay) return;
  // The callback captures nothing, so it still works if the screen closes while the popup is open.
  pay->SetData(0, ui::UseGoldCoinUI::eTimerType::DefenseWeaponeCrafting, 0,
               [] { TroopHub::Get().FinishCraftDefenseWeapon(); });
}

void DefenseWeaponUI::SelectAccelerateBtn() { OpenBoostItems(BoostItemKind::DefenseWeaponCraft); }
void DefenseWeaponUI::SelectCollectBtn() { TroopHub::Get().CollectDefenseWeapon(); }

void DefenseWeaponUI::SelectUnitInfoBtn() {
  if (curUnitLineUp) OpenDefenseWeaponInfo(*curUnitLineUp);
}

void DefenseWeaponUI::SelectSkillBtn(int number) {
  // Without a selected weapon there are no texts to show, and numbers other than 1 and 2 have no
  // button.
  if (!curUnitLineUp || (number != 1 && number != 2)) return;
  const auto& row = *curUnitLineUp;
  widgets::UIButton* button = number == 1 ? Skill1.Get() : Skill2.Get();
  const engine::Vec3 at = button->GetObject().LocalPosition();
  // Both positions are local, the button's within Skills and the tip's within its own parent, so
  // tipPos also covers the distance between those two. With the default offset, a button at (300,
  // -50) puts the tip at (103, 44).
  SkillTip->SetLocalPosition({at.x + tipPos.x, at.y + tipPos.y, at.z + tipPos.z});
  SkillTipName->SetText(
      LocalText("String_Name_DefenseWeaponSkill",
                number == 1 ? row.Target1NameStringKey : row.Target2NameStringKey));
  SkillTipExplain->SetText(
      LocalText("String_Explain_DefenseWeaponSkill",
                number == 1 ? row.Target1ExplainStringKey : row.Target2ExplainStringKey));
  SkillTip->SetActive(true);
}

// Passes on the technology that locks the weapon, so the academy can be opened for it.
void DefenseWeaponUI::SelectAcademyBtn() {
  if (curDefenseWeaponAttribute)
    OpenAcademyFor(curDefenseWeaponAttribute->TechnologyType, LocalText(kWeapon, 40022));
}

void DefenseWeaponUI::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// Refreshes the owned count alone; prices and boards are left as they are. SetUnitInfo calls it
// too, for a newly selected weapon.
void DefenseWeaponUI::OnUpdateTownUnit() {
  if (!curUnitLineUp) return;
  CountLabel->SetText(LocalFormat(
      kWeapon, 40002, troops::OwnedDefenseWeaponCount(curUnitLineUp->DefenseWeaponType)));
}

void DefenseWeaponUI::OnNotiBattleWorkShopCrafting(int64_t remain, float progress) {
  // The boost price falls out of the time left, so it is stored again with each notification for
  // SelectBoostBtn to charge.
  needGoldCoin = ShowRunningWork({ProgressBar.Get(), ProgressTime.Get(), BoostGold.Get(),
                                  BoostButton.Get(), StatusLabel.Get()},
                                 remain, progress, kWeapon, 40006, 40024);
}

void DefenseWeaponUI::OnNotiBattleWorkShopCraftDone() {
  // A zero price makes SelectBoostBtn ignore a tap that still arrives after the craft is done.
  needGoldCoin = 0;
  BoostButton->GetObject().SetActive(false);
  BoostGold->SetText(rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, 0));
  CollectButton->GetObject().SetActive(true);
}

void DefenseWeaponUI::OnCollectedTownTech() {
  // Passing the current weapon as the target keeps the player's selection through the rebuild. It
  // has to be read before InitUI, which clears it.
  SetData(curUnitLineUp ? curUnitLineUp->DefenseWeaponType : DefenseWeaponType::DWT_None);
  InitUI();
}

void DefenseWeaponUI::OnEffectsChanged() {
  // Effects and limit come first, because SetUnitCount works out the count and its price from
  // both.
  SetEffectValue();
  SetMaxUnitCount();
  SetUnitCount(curSelectCount);
}

}  // namespace town
