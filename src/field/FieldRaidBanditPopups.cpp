/*
 * Fills and drives the raid monster popup, its reward popup and the bandit nest popup with one
 * foldable row per elite bandit. An opener hands over server data through SetInfo, which stores
 * it, fills the labels from the data tables and sets a filled flag. While that flag is set, Update
 * rechecks the remaining time on each call and closes the popup when the raid event or the nest
 * has run out. The close handlers clear the flag first, so the countdown stops and its notice
 * appears once. Attack buttons pass the stored position and level on to the march popups. Bandit
 * rows call back into their popup to keep one detail open at a time, and viewport replies refresh
 * or close the nest popup.
 */
#include "field/FieldRaidBanditPopups.h"

#include <algorithm>

#include "base/Format.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "field/DraggableObject.h"
#include "field/FieldContentRows.h"
#include "field/FieldHub.h"
#include "field/FieldObject.h"
#include "field/FieldPopupBinding.h"
#include "field/MarchInfo.h"
#include "field/troops/SelectUnitPopup_Base.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/world/HubWorldRaid.h"
#include "rules/event/RankingEventRules.h"
#include "rules/field/BanditRules.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldViewportChange.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/ItemUtils.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchWarnings.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/EliteBanditTable.h"
#include "tables/groups/RaidMonsterTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "ui/PopupType.h"
#include "ui/UIGameUtils.h"
#include "ui/UIText.h"
#include "ui/ValueTweens.h"
#include "ui/ZoomCamera.h"
#include "widgets/ScreenDump.h"
#include "widgets/Tween.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

constexpr const char* kFieldSheet = "String_UI_Field";

// The raid's ranking group: its ticket item and the most a lord may hold.
const nDataTables::cRankingGroup_Attribute* RaidTicketGroup() {
  // May be null, so callers check the result before they read the ticket item, the ticket limit or
  // the join reward index.
  return rules::GameUtils::FindRankingGroupOfRanking(
      nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord);
}

// Either sprite may be null and is then skipped. The grade colour comes in bytes and is scaled to
// 0..1, so 51 becomes 0.2.
void SetIcon(widgets::UISprite* icon, widgets::UISprite* bg, const std::string& sprite,
             nDataTables::ItemGradeType grade) {
  if (icon) icon->SetSpriteName(sprite);
  if (bg) {
    const rules::Color32 c = GU::GetItemBGColor(grade);
    bg->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    widgets::ShowColourOnDump(bg->GetObject());
  }
}

// Reads a queued argument stored either as a T or as a shared_ptr to T. Gives null when the index
// is past the end, the type is another one or the shared pointer is empty. The result points into
// the argument list or what it holds, so it must be used or copied while that list lives.
template <class T>
const T* ArgAs(const std::vector<std::any>& args, std::size_t i) {
  if (i >= args.size()) return nullptr;
  if (const auto* p = std::any_cast<std::shared_ptr<T>>(&args[i])) return p->get();
  return std::any_cast<T>(&args[i]);
}

}  // namespace

// --- Raid monster ------------------------------------------------------------------------------

void RaidRewardIconsPopup::SetRewardIcons() {
  const auto table = datatables::RaidMonsterTable();
  // Without the table or a row the sprites keep what they had. Just the first row is read, so the
  // icons are the same for every monster and level.
  if (!table || table->RaidMonster_IconMapping.empty()) return;
  const auto& row = table->RaidMonster_IconMapping.front();
  SetIcon(basicRewardSprite.Get(), basicRewardBGSprite.Get(), row.NormalReward,
          row.NormalRewardGrade);
  SetIcon(joinRewardSprite.Get(), joinRewardBGSprite.Get(), row.JoinReward, row.JoinRewardGrade);
  SetIcon(personalRewardSprite.Get(), personalRewardBGSprite.Get(), row.IndividualRankReward,
          row.IndividualRewardGrade);
  SetIcon(allianceRewardSprite.Get(), allianceRewardBGSprite.Get(), row.AllianceRankReward,
          row.AllianceRewardGrade);
}

// Rank 0 means no rank yet and gets its own text instead of a number.
std::string RaidRankText(int32_t ranking) {
  return ranking != 0 ? ui::LocalFormat(kFieldSheet, 35, ranking) : ui::LocalText(kFieldSheet, 52);
}

// Below one ticket a separate text is used and the count is shown as 0, even for a negative
// amount. With 3 held of 5, the other text gets 3 and 5.
std::string RaidTicketText(int64_t held, int32_t maxCount) {
  return held < 1 ? ui::LocalFormat(kFieldSheet, 41, 0, maxCount)
                  : ui::LocalFormat(kFieldSheet, 42, held, maxCount);
}

void FieldRaidMonsterInfoPopup::Awake() {
  RaidRewardIconsPopup::Awake();
  BindClick(attackButton.Get(), this, &FieldRaidMonsterInfoPopup::OnAttack);
  BindClick(explainButton.Get(), this, &FieldRaidMonsterInfoPopup::OnExplain);
  BindClick(rewardButton.Get(), this, &FieldRaidMonsterInfoPopup::OnReward);
  BindClick(backButton.Get(), this, &FieldRaidMonsterInfoPopup::OnClickBackButton);
  BindClick(tabButton.Get(), this, &FieldRaidMonsterInfoPopup::OnTab);
  BindClick(drawerButton.Get(), this, &FieldRaidMonsterInfoPopup::OnDrawer);
}

// Rebuilds the rows from nothing on each call, so an empty list leaves an empty grid.
void FieldRaidMonsterInfoContributionList::SetInfo(const std::vector<pc::InvenItem>& items) {
  engine::Object& cells = grid->GetObject();
  GetEngine().DestroyChildren(&cells);
  // The old rows were just destroyed. Clearing this handle keeps it empty when no new row is made;
  // otherwise it ends on the last row made.
  last_ = {};
  for (const auto& item : items) {
    // Entries without an item or with no positive count get no row and leave no gap in the grid.
    if (item.ItemType == 0 || item.ItemCount <= 0) continue;
    engine::Object* row = cells.CreateChild(std::to_string(item.ItemType));
    // The item row's parts, as its template lays them out.
    widgets::FindOrCreatePath(*row, "ItemIcon")->AddComponent<widgets::UISprite>();
    widgets::FindOrCreatePath(*row, "ItemName")->AddComponent<widgets::UILabel>();
    widgets::FindOrCreatePath(*row, "ItemCount")->AddComponent<widgets::UILabel>();
    // The icon, name and count widgets are put on the row first, so they are there when the list
    // component fills itself in.
    row->AddComponent<ui::CommonList>()->SetInfoForItem(item);
    last_ = row->Weak();
  }
  grid->Reposition();
}

// The fold tween is made on the first press and found again on later ones, so the finish handler
// is added once and not per press.
void FieldRaidMonsterInfoPopup::OnDrawer() {
  engine::Object& section = contributionList->GetObject();
  auto* tween = section.GetComponent<widgets::TweenScale>();
  if (!tween) {
    tween = ui::AddFoldTween(section);  // built open
    // The handler sits on the tween and may run after the popup is gone, hence the weak handle and
    // the fresh lookup of the tween inside.
    auto self = WeakAs<FieldRaidMonsterInfoPopup>();
    widgets::EventDelegate::Add(tween->onFinished, [self] {
      auto* popup = self.Get();
      if (!popup) return;
      auto* t = popup->contributionList->GetObject().GetComponent<widgets::TweenScale>();
      popup->OnFinishDrawer(*popup->drawerArrow, t ? t->Factor() : 1.0f);
    });
  }
  // The direction follows how far the fold has got. From fully open, factor 1, it plays closed; a
  // press at 0.3 plays towards open, so a press in mid-fold also works.
  tween->Play(tween->Factor() < 0.5f);
}

// Takes the arguments by position: monster detail, cell, the lord's ranking, the alliance's
// ranking. The last three may be missing and become empty values. Without the detail nothing is
// filled, and Update leaves the time alone.
void FieldRaidMonsterInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* detail = ArgAs<pc::FieldRaidMonsterDetailInfo>(args, 0);
  const auto* cell = ArgAs<std::vector<int32_t>>(args, 1);
  const auto* lord = ArgAs<pc::RankingInfoForActionPoint>(args, 2);
  const auto* al = ArgAs<pc::RankingInfoForActionPoint>(args, 3);
  if (!detail) {
    engine::log::Warning("FieldRaidMonsterInfoPopup: opened without the monster's detail");
    return;
  }
  SetInfo(*detail, cell ? *cell : std::vector<int32_t>{},
          lord ? *lord : pc::RankingInfoForActionPoint{},
          al ? *al : pc::RankingInfoForActionPoint{});
}

void FieldRaidMonsterInfoPopup::SetInfo(const pc::FieldRaidMonsterDetailInfo& _Detail,
                                        const std::vector<int32_t>& _CoordinateList,
                                        const pc::RankingInfoForActionPoint& _RankingInfo,
                                        const pc::RankingInfoForActionPoint& _AlRankingInfo) {
  // The parts must be bound before SetPopup writes to them.
  BindParts();
  info = _Detail;
  pos = _CoordinateList;
  myRankInfo = _RankingInfo;
  alRankInfo = _AlRankingInfo;
  // Cleared before the search, so a monster without a matching row does not keep the row of the
  // one shown before. The pointer found below refers into the table and is not owned here.
  raidMonster_Composition = nullptr;
  if (const auto table = datatables::RaidMonsterTable())
    for (const auto& row : table->RaidMonster_Composition)
      if (static_cast<uint16_t>(row.RaidMonsterType) == info.RaidMonsterType &&
          row.MonsterLevel == info.Level) {
        raidMonster_Composition = &row;
        break;
      }
  SetPopup();
  // Set before SetTime, because SetTime may close the popup and clear the flag. The other way
  // round, a closed popup would be marked as filled again.
  filled = true;
  SetTime();
}

void FieldRaidMonsterInfoPopup::SetPopup() {
  // What an attack earns by taking part: the raid group's fixed join reward.
  std::vector<pc::InvenItem> join;
  if (const auto* group = RaidTicketGroup(); group && datatables::RewardTable())
    join = datatables::RewardTable()->GetRewardItemList(
        nDataTables::CommonRewardTypeGroup::CRTG_FixReward, group->JoinFixRewardIDX);
  // When the ranking group or the reward table is missing the list is empty, which still clears
  // rows left from an earlier fill.
  contributionList->SetInfo(join);
  const auto type = static_cast<nDataTables::RaidMonsterType>(info.RaidMonsterType);
  nameLabel->SetText(GU::GetRaidMonsterName(type));
  monsterMessageLabel->SetText(GU::GetRaidMonsterExplainText(type, info.Level));
  // Points run past 32 bits late in an event: shown whole.
  accumulateAttackDmgLabel->SetText(base::Format("{0:N0}", myRankInfo.Point));
  myRankLabel->SetText(RaidRankText(myRankInfo.Ranking));
  myAllianceRankLabel->SetText(RaidRankText(alRankInfo.Ranking));
  const auto* group = RaidTicketGroup();
  // The limit reads 0 when no ranking group is found; the number of tickets held is still shown.
  remainAttackCountLabel->SetText(
      RaidTicketText(GU::GetRaidTicketCount(), group ? group->TicketItemMaxcount : 0));
  SetRewardIcons();
  const auto texture = GU::GetRaidMonsterTexture(type, info.Level);
  monsterTexture->mainTexture = texture ? texture->Name() : std::string();
}

// Returns false once the raid event is closed, after a notice and closing the popup. Closing
// clears the filled flag, so the next Update does not show the notice again.
bool FieldRaidMonsterInfoPopup::SetTime() {
  using nDataTables::ActionPointRankingGroupType;
  if (!GU::CheckOpenActionEvent(ActionPointRankingGroupType::APRGT_RaidEvent)) {
    ShowFieldNotice(ui::LocalText("String_UI_EventHall", 70));
    OnClickBackButton();
    return false;
  }
  remainTimeLabel->SetText(GU::GetTimeTextUseNanoSec(GU::GetRemainActionRankingTime(
      ActionPointRankingGroupType::APRGT_RaidEvent, ObservedServerTick())));
  return true;
}

void FieldRaidMonsterInfoPopup::Update() {
  RaidRewardIconsPopup::Update();
  if (filled) SetTime();
}

// Needs at least one ticket in the inventory. A missing group, slot or item counts as having none:
// the notice is shown and the popup stays open.
void FieldRaidMonsterInfoPopup::OnAttack() {
  const auto* group = RaidTicketGroup();
  const auto* slot = group ? GU::GetInvenSlot(GU::MyInventories(), group->TicketItem) : nullptr;
  if (!slot || !slot->Item || slot->Item->ItemCount <= 0) {
    ShowFieldNotice(ui::LocalText(kFieldSheet, 49));
    return;
  }
  // Level and cell are copied before the popup closes. The steps below run from callbacks, perhaps
  // after it is gone, so they capture these copies and not the popup.
  const int32_t level = info.Level;
  const std::vector<int32_t> cell = pos;
  OnClickBackButton();
  // Each step runs from the callback of the one before: first the attack warning, then the march
  // check, then the unit selection. The hub is looked up in the last step because it may have gone
  // by then.
  GU::CheckAttackWarning(nDataTables::BattleTypeGroup::BTG_RaidMonsterBattle, level, [level, cell] {
    GU::CheckMarch_Attack(FieldObjType::FO_RaidMonster, level, false, 0, cell, [level, cell] {
      auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
      if (!hub) return;
      if (auto* popup = hub->OpenPopup_SelectUnit(FieldObjType::FO_RaidMonster))
        popup->SetInfo(FieldObjType::FO_RaidMonster, 0, GU::GetOnceMarchMaxUnitCount(), cell,
                       nDataTables::SingleMarchPurpose::SMPP_Attack, level);
    });
  });
}

void FieldRaidMonsterInfoPopup::OnExplain() {
  ui::GameUtils::OpenPopup_HelpTab(FieldObjType::FO_RaidMonster);
}

void FieldRaidMonsterInfoPopup::OnReward() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::FieldRaidMonsterRewardInfo);
}

void FieldRaidMonsterInfoPopup::OnTab() {
  for (auto* scroll : GetObject().GetComponentsInChildren<widgets::UIScrollView>(true))
    scroll->ResetPosition();
}

// Runs when the fold has come to rest. Any factor above 0 counts as open and gets the second
// sprite, turned by -90 degrees. The tables are laid out again because the section's height has
// changed.
void FieldRaidMonsterInfoPopup::OnFinishDrawer(widgets::UISprite& arrow, float factor) {
  const bool open = factor > 0.0f;
  arrow.SetSpriteName(open ? "BigArrow2" : "BigArrow");
  arrow.GetObject().SetLocalEulerAngles({0, 0, open ? -90.0f : 0.0f});
  for (auto* table : GetObject().GetComponentsInChildren<widgets::UITable>(true))
    table->Reposition();
}

void FieldRaidMonsterInfoPopup::OnClickBackButton() {
  // Cleared first, so that Update stops checking the time of a popup that is closing.
  filled = false;
  // The monster's state on the map may have moved on while the popup was open.
  FieldRequests::Get().ReqObjectByFieldViewportBoth(core::GameData::FieldInfo()->centerCoordinate);
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldRaidMonsterInfo);
}

void FieldRaidMonsterRewardInfoPopup::Awake() {
  RaidRewardIconsPopup::Awake();
  BindClick(detailButton.Get(), this, &FieldRaidMonsterRewardInfoPopup::OnDetail);
  BindClick(backButton.Get(), this, &FieldRaidMonsterRewardInfoPopup::OnClickBackButton);
}

// This popup takes no data from its opener: the icons come from the table alone and are set once
// here.
void FieldRaidMonsterRewardInfoPopup::Start() {
  RaidRewardIconsPopup::Start();
  SetRewardIcons();
}

void FieldRaidMonsterRewardInfoPopup::OnDetail() {
  if (auto* hub = routine::Hub<routine::HubWorldRaid>()) hub->OpenRaidEventRewardPopup();
}

void FieldRaidMonsterRewardInfoPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldRaidMonsterRewardInfo);
}

// --- Bandit nest: one elite bandit -------------------------------------------------------------

FieldBanditList::InfoType FieldBanditList::Before(InfoType t) {
  // Steps back one page and wraps from Reward to Buff. The arithmetic here and in Next relies on
  // Reward being the lowest value, Buff the highest and no gaps between them.
  return t == InfoType::Reward ? InfoType::Buff : static_cast<InfoType>(static_cast<int>(t) - 1);
}

FieldBanditList::InfoType FieldBanditList::Next(InfoType t) {
  return t == InfoType::Buff ? InfoType::Reward : static_cast<InfoType>(static_cast<int>(t) + 1);
}

void FieldBanditList::Awake() {
  View::Awake();
  BindClick(detailButton.Get(), this, &FieldBanditList::OnDetail);
  BindClick(beforeButton.Get(), this, &FieldBanditList::OnBefore);
  BindClick(nextButton.Get(), this, &FieldBanditList::OnNext);
  BindClick(attackButton.Get(), this, &FieldBanditList::OnAttack);
}

FieldBanditPopup* FieldBanditList::Popup() const {
  return ui::UIManager::instance()->GetPopupObj<FieldBanditPopup>(ui::PopupType::FieldBandit);
}

// Called again on the same row when the nest is refreshed. The content pages are cleared just when
// the bandit type changes, since they depend on the type alone.
void FieldBanditList::SetInfo(const pc::FieldBanditNestShortInfo& nest,
                              nDataTables::EliteBanditType _type) {
  BindParts();
  shortInfo = nest;
  // A pooled row that now shows another bandit must not keep the old one's pages.
  if (type != _type)
    for (auto* grid : {contributionRewardGrid.Get(), suppressionRewardGrid.Get(), unitGrid.Get(),
                       buffGrid.Get()})
      if (grid) ClearContentRows(grid->GetObject());
  // Assigned after the comparison above, which needs the old type, and before the lookups below,
  // which need the new one.
  type = _type;
  const auto& attributes = datatables::EliteBanditTable()->EliteBandit_Attribute;
  // Without its row the bandit shows blank: the row stays, neutral.
  if (std::none_of(attributes.begin(), attributes.end(),
                   [this](const auto& row) { return row.EliteBanditType == type; }))
    engine::log::Warning("FieldBanditList: no attribute row for elite bandit " +
                         std::to_string(static_cast<int>(type)));
  GU::SetBanditSprite(sprite.Get(), type);
  nameLabel->SetText(GU::GetBanditLevelName(type));
  powerLabel->SetText(base::Format("{0:##,0}", GU::GetBanditPower(type)));
  staminaLabel->SetText(
      std::to_string(GU::GetStaminaForMulti(FieldObjType::FO_BanditNest, nest.Level)));
}

// The detail is open exactly when its object exists and is active. No separate flag is kept that
// could disagree with it. The cast is there because the handle is read from a const method.
bool FieldBanditList::DetailOpen() const {
  auto* self = const_cast<FieldBanditList*>(this);
  return self->info.Get() && self->info->ActiveSelf();
}

// Shared by the three pages: sets the title and shows one content block while hiding the others.
void FieldBanditList::ShowPage(int title, bool rewards, bool units, bool buffs) {
  infoTabLabel->SetText(ui::LocalText(kFieldSheet, title));
  // Runs before this row's own detail is switched on. SetActiveFalseList remembers one open row,
  // so with two open it could leave the old one open or close this one too.
  if (auto* popup = Popup())
    popup->SetActiveFalseList(static_cast<int>(GetObject().SiblingIndex()));
  info->SetActive(true);
  rewardTable->SetActive(rewards);
  unitGrid->GetObject().SetActive(units);
  buffGrid->GetObject().SetActive(buffs);
  // The Buff page decides about this notice itself after counting its rows; the other pages just
  // hide it.
  if (!buffs) buffEmpty->SetActive(false);
  if (auto* popup = Popup()) popup->Reposition();
}

void FieldBanditList::SetReward() {
  infoType = InfoType::Reward;
  ShowPage(10057, true, false, false);
  engine::Object& win = suppressionRewardGrid->GetObject();
  engine::Object& basic = contributionRewardGrid->GetObject();
  // The rows are built on the first visit and kept, so paging away and back does not build them
  // again. Both grids must be empty for a build.
  if (ShownContentRows(win) == 0 && ShownContentRows(basic) == 0) {
    std::vector<pc::InvenItem> wins, basics;
    auto add = [](std::vector<pc::InvenItem>& to, nDataTables::ItemType item, int32_t count) {
      pc::InvenItem one;
      one.ItemType = static_cast<uint16_t>(item);
      one.ItemCount = count;
      to.push_back(one);
    };
    const auto rewards = datatables::RewardTable();
    for (const auto& row : datatables::EliteBanditTable()->EliteBandit_Reward) {
      if (row.EliteBanditType != type) continue;
      add(wins, row.WinRewardItem, row.WinRewardItemCount);
      add(wins, row.WinAddRewardItem, row.WinAddRewardItemCount);
      // Without the reward table the fixed rewards are left out; the items named in the bandit's
      // own row are still listed.
      if (rewards) {
        auto fixed = rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward,
                                                row.WinFixRewardIDX);
        wins.insert(wins.end(), fixed.begin(), fixed.end());
      }
      add(basics, row.BasicRewardItem1, row.BasicRewardItem1Count);
      add(basics, row.BasicRewardItem2, row.BasicRewardItem2Count);
      add(basics, row.BasicRewardItem3, row.BasicRewardItem3Count);
      add(basics, row.BasicRewardItem4, row.BasicRewardItem4Count);
      add(basics, row.BasicRewardItem5, row.BasicRewardItem5Count);
    }
    std::size_t n = 0;
    for (const auto& item : GU::SortBanditRewardItemList(type, wins))
      if (auto* r = ContentRow(win, ++n, RowKind::Item)) r->SetInfoForItem(item);
    // A grid without items is hidden, so it takes no space in the reward table.
    win.SetActive(n > 0);
    n = 0;
    for (const auto& item : GU::SortBanditRewardItemList(type, basics))
      if (auto* r = ContentRow(basic, ++n, RowKind::Item)) r->SetInfoForItem(item);
    basic.SetActive(n > 0);
    suppressionRewardGrid->Reposition();
    contributionRewardGrid->Reposition();
  }
}

void FieldBanditList::SetUnit() {
  infoType = InfoType::Unit;
  ShowPage(17, false, true, false);
  engine::Object& list = unitGrid->GetObject();
  // Rows from an earlier visit still fit, because SetInfo clears them when the type changes.
  if (ShownContentRows(list) > 0) return;
  std::size_t n = 0;
  for (const auto& row : datatables::EliteBanditTable()->EliteBandit_Unit) {
    if (row.EliteBanditType != type) continue;
    pc::UnitObj unit;
    unit.Type = static_cast<uint16_t>(row.UnitType);
    unit.Count = row.UnitTypeCount;
    if (auto* r = ContentRow(list, ++n, RowKind::Unit)) r->SetInfoForUnit(unit);
  }
  unitGrid->Reposition();
}

void FieldBanditList::SetBuff() {
  infoType = InfoType::Buff;
  ShowPage(18, false, false, true);
  engine::Object& list = buffGrid->GetObject();
  if (ShownContentRows(list) == 0) {
    std::size_t n = 0;
    for (const auto& row : datatables::EliteBanditTable()->EliteBandit_Effect) {
      // Effect id 0 marks an unused entry and gets no row. The number n rises just for rows shown,
      // so the numbering has no gaps.
      if (row.EliteBanditType != type || static_cast<int>(row.EffectTypeID) == 0) continue;
      pc::Effect effect;
      effect.EffectTypeID = static_cast<uint16_t>(row.EffectTypeID);
      effect.EffectValue = row.EffectValue;
      if (auto* r = ContentRow(list, ++n, RowKind::Effect)) r->SetInfoForEffect(effect);
    }
    buffGrid->Reposition();
  }
  // Checked on each visit, not just after a build, because ShowPage hides the notice when another
  // page is chosen.
  buffEmpty->SetActive(ShownContentRows(list) == 0);
}

void FieldBanditList::SetBottomInfo(InfoType _type) {
  switch (_type) {
    case InfoType::Reward:
      return SetReward();
    case InfoType::Unit:
      return SetUnit();
    case InfoType::Buff:
      return SetBuff();
  }
}

void FieldBanditList::OnDetail() {
  // Read before the detail is changed, since the steps below need to know which way the press
  // went. An opened detail starts on the Reward page, whatever page it showed last.
  const bool opening = !DetailOpen();
  if (opening) {
    SetBottomInfo(InfoType::Reward);
  } else {
    SetActiveFalseDetail();
  }
  if (auto* popup = Popup()) {
    if (opening) popup->ScrollToRow(GetObject());
    popup->Reposition();
  }
}

void FieldBanditList::OnBefore() {
  if (DetailOpen()) SetBottomInfo(Before(infoType));
}

void FieldBanditList::OnNext() {
  if (DetailOpen()) SetBottomInfo(Next(infoType));
}

// Does nothing on a row that is already closed, so callers can run it over all rows.
void FieldBanditList::SetActiveFalseDetail() {
  if (!DetailOpen()) return;
  if (auto* fold = info->GetComponent<widgets::TweenScale>()) fold->Play(false);
  info->SetActive(false);
}

void FieldBanditList::OnAttack() {
  auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
  if (!hub) return;
  hub->OpenPopup_SelectMultiMarchTime(shortInfo.Pos.value_or(std::vector<int32_t>{}),
                                      FieldObjType::FO_BanditNest, 0,
                                      GU::GetOnceMarchMaxUnitCount(), static_cast<int32_t>(type),
                                      false, 0, shortInfo.Level, "", "", "");
}

// --- Bandit nest -------------------------------------------------------------------------------

void FieldBanditPopup::Awake() {
  PopupController::Awake();
  AddObserverOnce<FieldRaidBanditObserver>(GetObject());
  BindClick(backButton.Get(), this, &FieldBanditPopup::OnClickBackButton);
  BindClick(closeAllButton.Get(), this, &FieldBanditPopup::OnCloseAllPopup);
}

// The popup is filled right after it is made. Start pans the map just when the popup is filled, so
// SetInfo has to come before it.
void OpenFieldBanditPopup(const pc::FieldBanditNestShortInfo& nest) {
  auto* popup = ui::UIManager::instance()->MakePopup<FieldBanditPopup>(ui::PopupType::FieldBandit);
  if (popup) popup->SetInfo(nest);
}

void FieldBanditPopup::SetInfo(const pc::FieldBanditNestShortInfo& _Info) {
  BindParts();
  info = _Info;
  SetPopup();
}

// Runs on opening and again when the nest's data changes. A missing attribute row is logged and
// the popup is still filled.
void FieldBanditPopup::SetPopup() {
  const auto& nests = datatables::EliteBanditTable()->BanditNest_Attribute;
  if (std::none_of(nests.begin(), nests.end(),
                   [this](const auto& row) { return row.BanditNestLevel == info.Level; }))
    engine::log::Warning("FieldBanditPopup: no attribute row for nest level " +
                         std::to_string(info.Level));
  nameLabel->SetText(GU::GetBanditNestName(info.Level));
  // Stays 0 when the rally table or its bandit nest row is missing. The first matching row wins.
  int minimum = 0;
  if (const auto rally = datatables::RallyTable())
    for (const auto& row : rally->MultiMarchStartCondition)
      if (row.TargetFieldObjectType == FieldObjType::FO_BanditNest) {
        minimum = row.AttackMinimumLordCount;
        break;
      }
  tipLabel->SetText(ui::LocalFormat(kFieldSheet, 14, minimum));
  // Set before SetLife, which clears it again if the nest has already run out. In that case the
  // rows are not built, as the popup is closing.
  filled = true;
  if (!SetLife()) return;
  engine::Object& list = rows->GetObject();
  ClearContentRows(list);
  std::size_t n = 0;
  // A nest without a bandit list gives no rows. Rows are named from 1 and an existing one is used
  // again, so a refresh does not add a second component.
  for (uint16_t bandit : info.EliteBanditList.value_or(std::vector<uint16_t>{})) {
    engine::Object* row = widgets::FindOrCreatePath(list, std::to_string(++n));
    row->SetActive(true);
    auto* one = row->GetComponent<FieldBanditList>();
    if (!one) one = row->AddComponent<FieldBanditList>();
    one->SetInfo(info, static_cast<nDataTables::EliteBanditType>(bandit));
    // A refresh therefore folds a detail the player had open.
    one->SetActiveFalseDetail();
  }
  Reposition();
}

// Time left is life plus start minus the server's current tick, in nanoseconds. With life 100,
// start 50 and tick 120, 30 are left and the bar stands at 0.3. Below 1 the popup closes and false
// is returned, which tells SetPopup to stop.
bool FieldBanditPopup::SetLife() {
  const int64_t life = GU::GetBanditNestLifeNanoSec(info.Level);
  const int64_t left = life + info.LifeStartTick - ObservedServerTick();
  if (left < 1) {
    ShowFieldNotice(ui::LocalText(kFieldSheet, 24));
    OnClickBackButton();
    return false;
  }
  // Divided as doubles, because nanosecond counts are too large for a float to hold exactly. A
  // life of 0 shows an empty bar instead of dividing by zero.
  progressBar->SetValue(life > 0 ? static_cast<float>(static_cast<double>(left) / life) : 0.0f);
  progressLabel->SetText(GU::GetTimeTextUseNanoSec(left));
  return true;
}

// Both offsets scale with the zoom, and the fraction is cut off. With position {100, 50}, movePos
// {2, -4}, zoom 1.5 and moveMultiDistance 4, x is 100 + 3 + 6 = 109 and y is 50 - 6 + 6 = 50. A
// position with fewer than two values gives {0, 0}.
std::vector<int32_t> FieldBanditPopup::PanTarget(float zoom) const {
  const auto pos = info.Pos.value_or(std::vector<int32_t>{0, 0});
  if (pos.size() < 2) return {0, 0};
  const float x = static_cast<float>(pos[0]) + movePos[0] * zoom + zoom * moveMultiDistance;
  const float y = static_cast<float>(pos[1]) + movePos[1] * zoom + zoom * moveMultiDistance;
  return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

void FieldBanditPopup::Start() {
  PopupController::Start();
  FieldObject* field = FieldObject::Current();
  DraggableObject* drag = field ? field->GetDraggableObject() : nullptr;
  // No pan without a field to drag or before SetInfo has filled the popup, as the target comes
  // from the nest's position.
  if (!drag || !filled) return;
  // The offset grows as the camera pulls back, so the nest stays beside the popup.
  float zoom = 1.0f;
  engine::Object* mapCamera = field->tMapCamera.Get();
  // Without a zoom camera or a positive ZoomMin the factor stays 1. A distance of 30 with a
  // minimum of 20 gives 1.5.
  if (auto* cam = mapCamera ? mapCamera->GetComponent<ui::ZoomCamera>() : nullptr)
    if (cam->ZoomMin > 0) zoom = cam->curDistance / cam->ZoomMin;
  const auto cell = PanTarget(zoom);
  // Set before the move starts. Should the move finish at once, its callback clears the flag and
  // FollowPan ends at its first test.
  panning = true;
  auto weak = WeakAs<FieldBanditPopup>();
  drag->MoveToTarget(cell[0], cell[1], moveSpeed, [weak] {
    if (auto* self = weak.Get()) {
      self->panning = false;
      self->follow_.Stop();
    }
    // Done even if the popup closed during the pan: the map has moved anyway and needs the objects
    // around its new centre.
    if (FieldObject* f = FieldObject::Current()) f->UpdateMoveField();
    FieldRequests::Get().ReqFieldViewport(core::GameData::FieldInfo()->centerCoordinate);
  });
  follow_ = StartRoutine(FollowPan(this));
}

// Updates the field about once a second while the map is moving, so it keeps up before the final
// update at arrival.
engine::Routine FieldBanditPopup::FollowPan(FieldBanditPopup* self) {
  while (self->panning) {
    if (FieldObject* f = FieldObject::Current()) f->UpdateMoveField();
    co_await engine::WaitSeconds{1.0};
  }
}

void FieldBanditPopup::Update() {
  PopupController::Update();
  if (filled) SetLife();
}

void FieldBanditPopup::Reposition() { rows->Reposition(); }

// How far to move the list so the row can be seen, with y pointing up. A row taller than the area
// is aligned at the top: row 40 to -100 in area 50 to -50 moves by 10. Otherwise a row cut off
// below moves up just enough: bottom -60 against -50 also gives 10. In other cases the result is
// 0.
float ScrollToShowRow(float rowTop, float rowBottom, float areaTop, float areaBottom) {
  if (rowTop - rowBottom > areaTop - areaBottom) return areaTop - rowTop;
  return rowBottom < areaBottom ? areaBottom - rowBottom : 0.0f;
}

void FieldBanditPopup::ScrollToRow(engine::Object& row) {
  widgets::UIScrollView* view = scroll.Get();
  widgets::UIPanel* panel = view ? view->Panel() : nullptr;
  // Without a clipping panel there is no visible area to scroll into.
  if (!panel || !panel->HasClipping()) return;
  const widgets::Bounds b = widgets::CalculateRelativeWidgetBounds(view->GetObject(), row);
  if (b.size.y <= 0.0f) return;
  // The visible area in the list's own space: the clip region moves with the offset.
  const engine::Rect area = panel->FinalClipRegion();
  // The region's y is its centre, so half the height is added for the top edge and taken away for
  // the bottom one.
  const float move = ScrollToShowRow(b.Max().y, b.Min().y, area.y + area.height * 0.5f,
                                     area.y - area.height * 0.5f);
  if (move != 0.0f) view->MoveRelative({0, move, 0});
}

// Skips inactive children, so hidden rows left from a longer list are not counted. The pointers
// are good just for immediate use, as the rows belong to the grid.
std::vector<FieldBanditList*> FieldBanditPopup::Lists() const {
  std::vector<FieldBanditList*> out;
  auto* grid = const_cast<FieldBanditPopup*>(this)->rows.Get();
  if (!grid) return out;
  for (engine::Object* child : grid->GetObject().Children())
    if (child->ActiveSelf())
      if (auto* one = child->GetComponent<FieldBanditList>()) out.push_back(one);
  return out;
}

// Closes the open detail unless it belongs to the row with this sibling index. That exception lets
// an open row change pages without folding itself.
void FieldBanditPopup::SetActiveFalseList(int _SiblingIndex) {
  int open = -1;
  for (FieldBanditList* one : Lists())
    if (one->DetailOpen()) open = static_cast<int>(one->GetObject().SiblingIndex());
  if (open < 0 || open == _SiblingIndex) return;
  for (FieldBanditList* one : Lists()) one->SetActiveFalseDetail();
}

void FieldBanditPopup::OnFieldViewport() {
  if (!filled) return;
  const auto& reply = core::GameData::FieldInfo()->RspFieldViewport_data;
  // Both branches give a vector by value, and the reference keeps that copy alive to the end of
  // the method. No reply or no nest list counts as an empty map, which closes the popup.
  const auto& nests = reply && reply->FieldBanditNestObjs
                          ? *reply->FieldBanditNestObjs
                          : std::vector<pc::FieldBanditNestShortInfo>{};
  const auto mine = info.Pos.value_or(std::vector<int32_t>{});
  for (const auto& nest : nests) {
    // A nest is recognised by its position, so one without a position is passed over.
    if (!nest.Pos || !GU::CheckSamePos(*nest.Pos, mine)) continue;
    pc::FieldBanditNestShortInfo fresh = nest;
    // Unchanged data is left alone. SetPopup would rebuild the rows and fold an open detail on
    // each viewport reply.
    if (!GU::CheckSameBanditInfo(&info, &fresh)) {
      info = fresh;
      SetPopup();
    }
    return;
  }
  // The nest has left the map: nothing is left to show.
  OnClickBackButton();
}

void FieldBanditPopup::OnClickBackButton() {
  // Cleared before closing, so that Update and later viewport replies leave this popup alone.
  filled = false;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldBandit);
}

void FieldBanditPopup::OnCloseAllPopup() {
  filled = false;
  ui::UIManager::instance()->CloseAllPopup();
}

// Passes the viewport event to the popup on the same object, where the popup's Awake added this
// observer. Without a popup there it does nothing.
void FieldRaidBanditObserver::OnFieldViewport() {
  if (auto* p = GetObject().GetComponent<FieldBanditPopup>()) p->OnFieldViewport();
}

// The types given here must match those used in the open and close calls above, or a popup would
// be closed under another type than it was opened with.
void RegisterFieldRaidBanditPopups() {
  ui::UIManager::RegisterPopupController<FieldRaidMonsterInfoPopup>(
      ui::PopupType::FieldRaidMonsterInfo);
  ui::UIManager::RegisterPopupController<FieldRaidMonsterRewardInfoPopup>(
      ui::PopupType::FieldRaidMonsterRewardInfo);
  ui::UIManager::RegisterPopupController<FieldBanditPopup>(ui::PopupType::FieldBandit);
}

}  // namespace field
