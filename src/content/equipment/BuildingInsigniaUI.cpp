/*
 * Draws the insignia screen: a scrolled list of building tabs, the selected building's effects now
 * and at the next level, and a button that raises either the insignia or the building. Selecting a
 * type caches its levels and needs in the screen's fields, and the drawing methods read those
 * fields, so SetSelectBuildingType has to run before UpdateInfoUI and UpdateButton. A level-up
 * goes out through the hub; its callback plays a timed effect, and the new level is drawn when
 * that ends or is skipped. Observer hooks redraw the screen when items, packages or a finished
 * building change. A second popup lists the insignia effects summed up by the rules.
 */
#include "content/equipment/BuildingInsigniaUI.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "content/equipment/EquipmentKit.h"
#include "content/gems/GemMuseum.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "field/EffectRow.h"
#include "protocol/CoreRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubSlotEquipment.h"
#include "routine/item/HubWallet.h"
#include "routine/town/HubTownResearch.h"
#include "rules/hero/EffectTexts.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TextFormat.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BuildingTable.h"
#include "town/MyTownUI.h"
#include "town/QuestNaviTown.h"
#include "town/TownCamera.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/BuildingsCommon.h"
#include "ui/CommonList.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::BuildingType;
using nDataTables::cInsignia_Attribute;
using Rows = std::vector<const cInsignia_Attribute*>;

namespace {

// The count on the screen and the name in the shortage notice both use this one item type, so they
// can't drift apart.
constexpr auto kInsigniaMaterial = nDataTables::ItemType::IT_InsigniaUpgradeMaterial;

// Null means no town info yet or no such building; callers read that as level 0. The pointer
// belongs to the town info, so copy the record if it has to outlive the current call.
const pc::BuildingObj* InsigniaLordBuilding(BuildingType type) {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetBuildingObj(type) : nullptr;
}

// Searches by the Level field and not by index, so gaps or a first level other than 1 do no harm.
// Null when the level has no row, as happens one past the last level.
const cInsignia_Attribute* InsigniaRowAt(const Rows& rows, int level) {
  for (const auto* r : rows)
    if (r->Level == level) return r;
  return nullptr;
}

// Reads the whole table instead of tableDic, because SetStartBuildingType can select a building
// before InitTabList has filled tableDic.
const cInsignia_Attribute* InsigniaTableRow(BuildingType type, int level) {
  for (const auto& r : datatables::InsigniaTable()->Insignia_Attribute)
    if (r.BuildingType == type && r.Level == level) return &r;
  return nullptr;
}

// Without the rules hub the package counts as not on sale.
bool InsigniaPackageOnSale(nDataTables::BuyGoldActionType type) {
  auto* rules = core::services::Get<core::services::HubRules>();
  return rules && rules->CheckOpenPackage(type).has_value();
}

// Groups the digits by thousands: 1234567 gives 1,234,567. The closing 0 of the pattern keeps an
// empty stock visible as 0.
std::string InsigniaCount(int64_t n) { return base::Format("{0:##,##0}", n); }

}  // namespace

// ---- A tab -----------------------------------------------------------------------------

void BuildingInsigniaTabList::SetInfo(BuildingType type, const Rows& tableList,
                                      std::function<void(BuildingType)> callback) {
  // The rows must come sorted by rising level, since the last one is taken as the maximum. With
  // rows 1 to 10 and an insignia at 3, curAttribute is row 3, nextAttribute row 4 and
  // maxInsigniaLv 10; at 10 nextAttribute is null. Safe to call again on a tab in use: the click
  // handler is set anew, and the fields are read afresh from the town info.
  clickCB = std::move(callback);
  buildingType = type;
  const pc::BuildingObj* b = InsigniaLordBuilding(type);
  curInsigniaLv = b ? b->InsigniaLv : 0;
  curBuildingLv = b ? b->Level : 0;
  maxInsigniaLv = tableList.empty() ? 0 : tableList.back()->Level;
  curAttribute = InsigniaRowAt(tableList, curInsigniaLv);
  nextAttribute = InsigniaRowAt(tableList, curInsigniaLv + 1);
  auto weak = WeakAs<BuildingInsigniaTabList>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickTab();
  });
  InitUI();
}

// Shows a red dot when the building is high enough for the next insignia level; the stock of
// material plays no part. Example: the next row needs building level 10. At building level 9 and
// insignia 0 the dot is off and the second label names the 10; at building level 10 the dot is on
// and the label shows 0 and the maximum.
void BuildingInsigniaTabList::InitUI() {
  ComponentOf<widgets::UISprite>(*notiObj).SetSpriteName("icon_reddot");
  const std::string name = G::GetBuildingName(buildingType);
  if (curInsigniaLv < maxInsigniaLv && nextAttribute) {
    const bool locked = curBuildingLv < nextAttribute->NeedBuildingLevel;
    notiObj->SetActive(!locked);
    buildingLvLabel->SetText(
        ui::LocalFormat("String_UI_Insignia", locked ? 23 : 2, name, curBuildingLv));
    // The needed building level replaces the level count just for an insignia not yet begun; a
    // locked one at level 1 or more still shows its progress.
    if (curInsigniaLv == 0 && locked)
      insigniaLvLabel->SetText(
          ui::LocalFormat("String_UI_Insignia", 4, nextAttribute->NeedBuildingLevel));
    else
      insigniaLvLabel->SetText(
          ui::LocalFormat("String_UI_Insignia", 3, curInsigniaLv, maxInsigniaLv));
    return;
  }
  // Reached at the last level or when the table has no next row, so there is nothing to announce.
  notiObj->SetActive(false);
  buildingLvLabel->SetText(ui::LocalFormat("String_UI_Insignia", 2, name, curBuildingLv));
  insigniaLvLabel->SetText(ui::LocalFormat("String_UI_Insignia", 3, curInsigniaLv, maxInsigniaLv));
}

// The tab doesn't mark itself or change the screen; the owner's callback does the selecting.
void BuildingInsigniaTabList::OnClickTab() {
  if (clickCB) clickCB(buildingType);
}

// ---- An effect row ----------------------------------------------------------------------

void BuildingInsigniaEffectList::SetInfo(const BuildingInsigniaEffectGroup& g, bool isMax) {
  effectNameLabel->SetText(G::GetEffectExplainString(g.effectTypeID));
  if (isMax) {
    curValueLabel->GetObject().SetActive(false);
    nextValueLabel->SetText(G::GetEffectValueString(g.effectTypeID, g.curValue));
  } else {
    curValueLabel->GetObject().SetActive(true);
    curValueLabel->SetText(G::GetEffectValueString(g.effectTypeID, g.curValue));
    // A next value of 0 means the next level has no row for this effect, so a fixed text stands in
    // for a number.
    nextValueLabel->SetText(g.nextValue > 0 ? G::GetEffectValueString(g.effectTypeID, g.nextValue)
                                            : ui::LocalText("String_UI_Insignia", 24));
  }
  arrowObj->SetActive(!isMax);
  // Rows are reused, so a glow from the former content may still be running. Stopping it skips its
  // last step, which is why the glow object is hidden by hand below.
  glow_.Stop();
  if (levelUpEffect->SpriteName().empty()) levelUpEffect->SetSpriteName("effect_list_glow");
  levelUpEffect->GetObject().SetActive(false);
}

void BuildingInsigniaEffectList::PlayEffect() {
  // Stopping the former run keeps its pending switch-off from cutting the new glow short.
  glow_.Stop();
  glow_ = StartRoutine(Glow(WeakAs<BuildingInsigniaEffectList>()));
}

// Takes a weak handle and resolves it again after the wait, because the row can be destroyed
// during those two seconds.
engine::Routine BuildingInsigniaEffectList::Glow(
    engine::WeakHandle<BuildingInsigniaEffectList> weak) {
  if (auto* s = weak.Get()) s->levelUpEffect->GetObject().SetActive(true);
  co_await engine::WaitSeconds{2.0};
  if (auto* s = weak.Get()) s->levelUpEffect->GetObject().SetActive(false);
}

// ---- The screen ------------------------------------------------------------------------

void BuildingInsigniaUI::Awake() {
  PopupController::Awake();
  widgets::MakeVerticalScroll(*effectScrollView, 520, 300);
  OnClick(*insigniaLvUpgradeBtnObj, this, [](auto& s) { s.OnClickInsigniaLevelUp(); });
  OnClick(*buildingLvUpgradeBtnObj, this, [](auto& s) { s.OnClickBuildingUpgradeUI(); });
  OnClick(*buyPackageBtn, this, [](auto& s) { s.OnClickBuyPackageBtn(); });
  OnClick(*totalEffectButton, this, [](auto& s) { s.OnClickTotalEffectPopup(); });
  OnClick(*skipEffectButton, this, [](auto& s) { s.OnClickForcedCancleEffect(); });
  OnClick(*backButton, this, [](auto& s) { s.OnClickBackButton(); });
  OnClick(*closeButton, this, [](auto& s) { s.OnCloseAllPopup(); });
  auto* obs = EquipObserverOf(GetObject());
  auto weak = WeakAs<BuildingInsigniaUI>();
  // The order matters: UpdateResourceItemUI stores the new count in haveItemCtn, and UpdateButton
  // colours the cost by it.
  obs->onInvenItems = [weak] {
    if (auto* s = weak.Get()) {
      s->UpdateResourceItemUI();
      s->UpdateButton();
    }
  };
  obs->onPackages = [weak] {
    if (auto* s = weak.Get()) s->UpdateResourceItemUI();
  };
  // A finished building may unlock the next insignia level, so its tab is redrawn even when
  // another one is selected. The info board and the button follow just for the selected type.
  obs->onHammerDone = [weak](const pc::BuildingObj& done) {
    auto* s = weak.Get();
    const auto type = static_cast<BuildingType>(done.Type);
    // RowsOf gives null for a type without insignia rows and also before InitTabList has run, so
    // an early event is dropped here.
    const Rows* rows = s ? s->RowsOf(type) : nullptr;
    if (!rows) return;
    s->SetTabUI(type, *rows);
    if (type != s->selectBuildingType) return;
    s->SetSelectBuildingType(type);
    s->UpdateInfoUI(false);
    s->UpdateButton();
  };
}

// Call this before Start; the flag keeps Start from replacing the choice with the building of the
// town's ring.
void BuildingInsigniaUI::SetStartBuildingType(BuildingType type) {
  started_ = true;
  SetSelectBuildingType(type);
}

void BuildingInsigniaUI::Start() {
  // The ring's button opens the screen by type alone: it starts at the ring's building.
  if (!started_)
    if (auto* town = town::MyTownUI::Current())
      SetSelectBuildingType(static_cast<BuildingType>(town->curBuildingObjData.Type));
  Init();
}

// The selection must be final before InitTabList, which sets the toggles and scrolls by it.
// UpdateResourceItemUI comes before UpdateButton because the cost colour needs the count. The
// tutorial starts last, on a filled screen.
void BuildingInsigniaUI::Init() {
  auto* tutor = core::services::Get<core::services::HubTutorial>();
  using nDataTables::ContentsTutorialGroupType;
  // A playable insignia tutorial overrides the requested building and opens the screen at the
  // castle.
  if (tutor && tutor->CheckPlayableTutorial(ContentsTutorialGroupType::CTGT_Insignia))
    SetSelectBuildingType(BuildingType::BT_Castle);
  InitTabList();
  UpdateInfoUI(false);
  UpdateResourceItemUI();
  UpdateButton();
  levelUpEffectObj->SetActive(false);
  if (tutor) tutor->PlayContentsTuto(ContentsTutorialGroupType::CTGT_Insignia);
}

// The pointer leads into tableDic and holds until InitTabList rebuilds it, so don't keep it.
const Rows* BuildingInsigniaUI::RowsOf(BuildingType type) const {
  for (const auto& [t, rows] : tableDic)
    if (t == type) return &rows;
  return nullptr;
}

// Refreshes the cached fields and draws nothing; callers follow up with UpdateInfoUI and
// UpdateButton.
void BuildingInsigniaUI::SetSelectBuildingType(BuildingType type) {
  selectBuildingType = type;
  curInsigniaLv = G::GetCurBuildingInsigniaLevel(type);
  maxInsigniaLv = G::GetMaxBuildingInsigniaLevel(type);
  isMaxLv = curInsigniaLv >= maxInsigniaLv;
  // At the last level there is no next row, and the needs and curBuildingLv keep their former
  // values. Test isMaxLv before relying on them, as UpdateButton does.
  if (const cInsignia_Attribute* next = InsigniaTableRow(type, curInsigniaLv + 1)) {
    needItemCnt = next->NeedItemCount;
    needBuildingLv = next->NeedBuildingLevel;
    // Without a building the level reads as 0, so the screen offers the construction and
    // never a level-up it could not send.
    const pc::BuildingObj* b = InsigniaLordBuilding(type);
    curBuildingLv = b ? b->Level : 0;
  }
}

void BuildingInsigniaUI::InitTabList() {
  // Rows are reused by number: a destroyed one would linger until the frame ends.
  tabDic.clear();
  // Groups the table by building type in order of first appearance, which also becomes the order
  // of the tabs. The groups hold pointers to the table's own rows, not copies.
  tableDic.clear();
  for (const auto& row : datatables::InsigniaTable()->Insignia_Attribute) {
    auto it = std::find_if(tableDic.begin(), tableDic.end(),
                           [&](const auto& e) { return e.first == row.BuildingType; });
    if (it == tableDic.end()) {
      tableDic.emplace_back(row.BuildingType, Rows{});
      it = std::prev(tableDic.end());
    }
    it->second.push_back(&row);
  }
  for (auto& [type, rows] : tableDic) {
    // SetInfo takes the last row as the maximum level, so the order can't be left to the table.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->Level < b->Level; });
    // Tabs get their rows in the order of this loop, since tabDic was emptied and SetTabUI numbers
    // a new tab by its size.
    if (BuildingInsigniaTabList* tab = SetTabUI(type, rows))
      tab->toggle->Set(type == selectBuildingType, false);
  }
  // Hides rows left over from an earlier, longer list; tabDic.size() is the number of the last row
  // in use.
  HideRowsAfter(tabGrid->GetObject(), tabDic.size());
  tabGrid->Reposition();
  // The selected tab is brought into view.
  tabScrollView->ResetPosition();
  if (auto it = tabDic.find(selectBuildingType); it != tabDic.end())
    if (BuildingInsigniaTabList* tab = it->second.Get()) {
      // Adds the tab's offset in the list to the scroll's own offset and moves by the opposite
      // amount. A tab at -240 in a scroll at 20 gives -220, so the list moves up by 220. Tabs near
      // the end would overshoot, and RestrictWithinBounds pulls the list back.
      const float y =
          tab->GetObject().LocalPosition().y + tabScrollView->GetObject().LocalPosition().y;
      tabScrollView->MoveRelative({0, -y, 0});
      tabScrollView->RestrictWithinBounds(true);
    }
}

// Refreshes the tab of a type or creates it on first use. A known type keeps its row, so the hooks
// and the level-up can call this without adding tabs.
BuildingInsigniaTabList* BuildingInsigniaUI::SetTabUI(BuildingType type, const Rows& rows) {
  BuildingInsigniaTabList* tab = nullptr;
  if (auto it = tabDic.find(type); it != tabDic.end()) tab = it->second.Get();
  if (!tab) {
    // Row numbers start at 1, so the next free row is one past the tabs already held.
    engine::Object& o = ShownRow(tabGrid->GetObject(), tabDic.size() + 1);
    tab = &ComponentOf<BuildingInsigniaTabList>(o);
    tab->BindParts();
    tabDic[type] = tab->WeakAs<BuildingInsigniaTabList>();
  }
  auto weak = WeakAs<BuildingInsigniaUI>();
  tab->SetInfo(type, rows, [weak](BuildingType t) {
    if (auto* s = weak.Get()) s->OnClickTabCB(t);
  });
  return tab;
}

// The material count doesn't depend on the building, so it isn't read again here.
void BuildingInsigniaUI::OnClickTabCB(BuildingType type) {
  SetSelectBuildingType(type);
  UpdateInfoUI(false);
  UpdateButton();
}

// Draws the effects of the selected building; with effect set, the rows also glow, as after a
// level-up.
void BuildingInsigniaUI::UpdateInfoUI(bool effect) {
  const std::string name = G::GetBuildingName(selectBuildingType);
  // An insignia not yet begun on a building that is too low has nothing to compare, so a notice
  // with the needed building level takes the board's place.
  if (curInsigniaLv == 0 && curBuildingLv < needBuildingLv) {
    effectInfoBoardObj->SetActive(false);
    noLevelInfoObj->SetActive(true);
    noLevelInfoLabel->SetText(ui::LocalFormat("String_UI_Insignia", 10, name, needBuildingLv));
    return;
  }
  effectInfoBoardObj->SetActive(true);
  noLevelInfoObj->SetActive(false);
  std::vector<BuildingInsigniaEffectGroup> groups;
  const auto& effects = datatables::InsigniaTable()->Insignia_Effect;
  for (const auto& r : effects)
    if (r.BuildingType == selectBuildingType && r.Level == curInsigniaLv)
      groups.push_back({r.EffectTypeID, r.Value, 0});
  // Merges the next level into the current one by effect type. If level 3 gives effect A 5, and
  // level 4 gives A 7 and B 2, the rows become A 5 to 7 and B 0 to 2. An effect missing from the
  // next level keeps 0 as its next value, which the row shows as text.
  for (const auto& r : effects) {
    if (r.BuildingType != selectBuildingType || r.Level != curInsigniaLv + 1) continue;
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const auto& g) { return g.effectTypeID == r.EffectTypeID; });
    if (it != groups.end())
      it->nextValue = r.Value;
    else
      groups.push_back({r.EffectTypeID, 0, r.Value});
  }
  size_t n = 0;
  for (const auto& g : groups) {
    // The counter rises before use because rows are numbered from 1; afterwards n is the last row
    // in use, and HideRowsAfter clears the rest.
    auto& row = ComponentOf<BuildingInsigniaEffectList>(ShownRow(effectGrid->GetObject(), ++n));
    row.BindParts();
    row.SetInfo(g, isMaxLv);
    if (effect) row.PlayEffect();
  }
  HideRowsAfter(effectGrid->GetObject(), n);
  effectGrid->Reposition();
  effectScrollView->ResetPosition();
  // Same layout as the rows: at the maximum the level sits in the right-hand label alone.
  if (isMaxLv) {
    curLevelLabel->GetObject().SetActive(false);
    nextLevelLabel->SetText(ui::LocalFormat("String_UI_Insignia", 7, curInsigniaLv));
  } else {
    curLevelLabel->GetObject().SetActive(true);
    curLevelLabel->SetText(ui::LocalFormat("String_UI_Insignia", 7, curInsigniaLv));
    nextLevelLabel->SetText(ui::LocalFormat("String_UI_Insignia", 7, curInsigniaLv + 1));
  }
}

// Both count labels are filled, though one of the two layouts shows at a time, so a package that
// opens or closes needs just the switch below. This is where haveItemCtn gets its value.
void BuildingInsigniaUI::UpdateResourceItemUI() {
  haveItemCtn = G::GetItemCount(kInsigniaMaterial);
  itemCntLabel_1->SetText(InsigniaCount(haveItemCtn));
  itemCntLabel_2->SetText(InsigniaCount(haveItemCtn));
  const bool package = InsigniaPackageOnSale(nDataTables::BuyGoldActionType::BGAT_Insignia);
  itemCntObjWithPackage->SetActive(package);
  itemCntObjWithoutPackage->SetActive(!package);
}

// Shows at most one button. With a needed building level of 10, level 9 offers the building
// upgrade and level 10 the insignia level-up; at the maximum both stay hidden.
void BuildingInsigniaUI::UpdateButton() {
  isMaxBtnObj->SetActive(isMaxLv);
  buildingLvUpgradeBtnObj->GetObject().SetActive(false);
  insigniaLvUpgradeBtnObj->GetObject().SetActive(false);
  if (isMaxLv) return;
  if (curBuildingLv < needBuildingLv) {
    buildingLvUpgradeBtnObj->GetObject().SetActive(true);
    return;
  }
  insigniaLvUpgradeBtnObj->GetObject().SetActive(true);
  // The colour tag goes in front when the stock falls short: with 5 needed, 4 in stock gives a red
  // 5 and 5 in stock a plain one.
  needItemCntBtnLabel->SetText(base::Format("{0}{1}", haveItemCtn < needItemCnt ? "[FF2424]" : "",
                                            InsigniaCount(needItemCnt)));
}

void BuildingInsigniaUI::OnClickInsigniaLevelUp() {
  auto* hub = routine::Hub<routine::HubSlotEquipment>();
  if (!hub) return;
  // Just the material is checked here; the building level is covered by UpdateButton, which hides
  // this button while the building is too low.
  if (haveItemCtn < needItemCnt) {
    hub->OpenNotifyPopup(ui::LocalFormat(
        "String_UI_Insignia", 11, G::GetItemName(kInsigniaMaterial).value_or(std::string())));
    return;
  }
  // The popup may be closed before the callback comes, hence the weak handle.
  auto weak = WeakAs<BuildingInsigniaUI>();
  hub->ReqInsigniaLevelUp(selectBuildingType, [weak] {
    if (auto* s = weak.Get()) s->PlayLevelUpEffect();
  });
}

void BuildingInsigniaUI::PlayLevelUpEffect() {
  effectRoutine_.Stop();
  effectRoutine_ = StartRoutine(LevelUpEffect(WeakAs<BuildingInsigniaUI>()));
}

engine::Routine BuildingInsigniaUI::LevelUpEffect(engine::WeakHandle<BuildingInsigniaUI> weak) {
  if (auto* s = weak.Get()) {
    s->isPlayEffect = true;
    // Reads the level from the rules, as curInsigniaLv still holds the one cached before the
    // level-up until UpdateUIAfterEffect selects the building again.
    s->effectCurLevelLabel->SetText(
        base::Format("[b]{0}", G::GetCurBuildingInsigniaLevel(s->selectBuildingType)));
    s->levelUpEffectObj->SetActive(true);
    // Every tween of the effect starts over, so a second level-up plays it in full again.
    for (widgets::UITweener* t :
         s->levelUpEffectObj->GetComponentsInChildren<widgets::UITweener>()) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  // The skip button can stop the routine during this wait, and the popup can vanish, so the handle
  // is resolved again.
  co_await engine::WaitSeconds{3.0};
  if (auto* s = weak.Get()) s->UpdateUIAfterEffect();
}

// Shared ending of the effect, whether it ran out or was skipped. The tab and the cached fields
// are refreshed first, since the board and the button draw from those fields.
void BuildingInsigniaUI::UpdateUIAfterEffect() {
  isPlayEffect = false;
  levelUpEffectObj->SetActive(false);
  if (auto* hub = routine::Hub<routine::HubTownResearch>()) hub->ResetPower();
  if (const Rows* rows = RowsOf(selectBuildingType)) SetTabUI(selectBuildingType, *rows);
  SetSelectBuildingType(selectBuildingType);
  UpdateInfoUI(true);
  UpdateButton();
}

void BuildingInsigniaUI::OnClickForcedCancleEffect() {
  if (!effectRoutine_.Valid()) return;
  // Stopped before the shared ending is called, so the routine can't reach it a second time.
  effectRoutine_.Stop();
  UpdateUIAfterEffect();
}

void BuildingInsigniaUI::OnClickBuyPackageBtn() {
  if (auto* hub = routine::Hub<routine::HubWallet>())
    hub->OpenUI_BuyPackagePopup(nDataTables::BuyGoldActionType::BGAT_Insignia, nullptr);
}

void BuildingInsigniaUI::OnClickTotalEffectPopup() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->MakePopup(ui::PopupType::BuildingInsigniaTotalEffect);
}

void BuildingInsigniaUI::OnClickBackButton() {
  // Leaving in the middle of the effect can skip UpdateUIAfterEffect, so the power reset it would
  // have made is done here.
  if (isPlayEffect)
    if (auto* hub = routine::Hub<routine::HubTownResearch>()) hub->ResetPower();
  PopupController::OnClickBackButton();
}

void BuildingInsigniaUI::OnCloseAllPopup() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

// Leads to the selected building by one of three ways: an owned building under upgrade is zoomed
// to, another owned one gets the upgrade popup, and one not yet built goes to its build point.
void BuildingInsigniaUI::OnClickBuildingUpgradeUI() {
  town::MyTownUI* town = town::MyTownUI::Current();
  if (!town || !ui::UIManager::HasInstance()) return;
  ui::UIManager* ui = ui::UIManager::instance();
  const auto table = datatables::BuildingTable();
  town::UIDraggableTownCamera* cam = town->TownCamera();
  if (const pc::BuildingObj* owned = InsigniaLordBuilding(selectBuildingType)) {
    // A copy, because the zoom's callback uses the record later, when the pointer into the town
    // info may no longer hold.
    const pc::BuildingObj b = *owned;
    // A building at its last level has nowhere to go.
    if (!town::buildings::BuildRow(selectBuildingType, b.Level) ||
        !town::buildings::BuildRow(selectBuildingType, b.Level + 1))
      return;
    ui->CloseAllPopup();
    using nDataTables::BuildingState;
    // An upgrade is already running, so the camera goes to the building and its ring of buttons
    // opens once the zoom calls back.
    if (b.State == static_cast<uint16_t>(BuildingState::BuildingState_Upgrading) ||
        b.State == static_cast<uint16_t>(BuildingState::BuildingState_GateDamagedUpgrade)) {
      engine::Object* point = town->FindBuildPoint(b.Pos);
      if (!point || !cam) return;
      // Zoom 1 is the screen's normal height in world units.
      cam->ZoomToTarget(point->LocalPosition(), cam->SizeForWorldZoom(1), 0.3f, [b] {
        if (auto* t = town::MyTownUI::Current()) t->OpenBuildingBtns(b);
      });
      return;
    }
    if (cam) cam->SaveCurrentPosZoom();
    if (auto* up = ui->MakePopup<town::BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade, true))
      up->SetData(b.Pos, town->FindBuildPoint(b.Pos), &b, selectBuildingType);
    return;
  }
  // No building yet: the first table row of the type gives its group, and the first build point of
  // that group is the target. The outer break stops after that one row even when no point matches,
  // leaving point null.
  const nDataTables::cBuildingPoint_Attribute* point = nullptr;
  for (const auto& a : table->Building_Attribute) {
    if (a.BuildingType != selectBuildingType) continue;
    for (const auto& p : table->BuildingPoint_Attribute)
      if (p.BuildingGroup == a.BuildingGroup) {
        point = &p;
        break;
      }
    break;
  }
  if (!point) {
    engine::log::Warning("insignia: no build point for the building type");
    return;
  }
  // Without town info the castle counts as level 0. A point opening at 8 with the castle at 7
  // brings the notice, and the insignia screen stays open because the return comes before
  // ClosePopup.
  const int castle = core::GameData::MyTownInfo ? core::GameData::MyTownInfo->GetCastleLevel() : 0;
  if (castle < point->Open_level) {
    if (auto* hub = routine::Hub<routine::HubCore>())
      hub->OpenNotifyPopup(ui::LocalFormat("String_UI_BuildingMove", 20005,
                                           G::GetBuildingName(selectBuildingType),
                                           point->Open_level));
    return;
  }
  const int idx = point->Buildpoint_IDX;
  // A point without a display building opens the upgrade popup directly, with null in place of a
  // building record; otherwise the camera moves to the point.
  if (point->InactiveBuildingDisplayImg == BuildingType::BT_None) {
    if (cam) cam->SaveCurrentPosZoom();
    if (auto* up = ui->MakePopup<town::BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade, true))
      up->SetData(idx, town->FindBuildPoint(idx), nullptr, selectBuildingType);
  } else {
    G::MoveTownCamera(idx, true);
  }
  // Closes this screen alone; CloseAllPopup here would also take down the upgrade popup just made.
  ui->ClosePopup(ui::PopupType::BuildingInsignia);
}

// ---- The total ------------------------------------------------------------------------

void BuildingInsigniaTotalEffectUI::Awake() {
  PopupController::Awake();
  widgets::MakeVerticalScroll(*scrollView, 520, 500);
  OnClick(*backButton, this, [](auto& s) { s.OnClickBackButton(); });
}

// Fills the list from the rules' totals and can run again: rows beyond the new count are hidden.
// An empty list leaves n at 0, which hides the rows and shows the empty notice.
void BuildingInsigniaTotalEffectUI::SetList() {
  const auto list = G::GetBuildingInsigniaTotalEffectList();
  size_t n = 0;
  // Common effect rows: name and signed value in the effect's red or green.
  for (const pc::Effect& e : list)
    field::EffectRow(grid->GetObject(), ++n, e.EffectTypeID, e.EffectValue);
  HideRowsAfter(grid->GetObject(), n);
  grid->Reposition();
  scrollView->ResetPosition();
  emptyEffectObj->SetActive(list.empty());
}

}  // namespace content
