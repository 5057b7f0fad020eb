/*
 * Turns battle report data into nested views: a table per side, lord rows in each table, and in
 * each row a grid of lines for unit groups, weapon groups or the archer tower. Data moves down:
 * AddRow creates a row and passes it the record, the row groups the units and calls AddLine, and
 * the line formats the counts. Layout moves up: the grid is repositioned once its lines exist,
 * then the table around it. When a row folds or unfolds later, the tables above follow, and the
 * arrow's angle tells whether the row is open.
 */
#include "social/mail/MailBattleDetailInfoPopup.h"

#include <cmath>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "login/ProfileImageUI.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/battle/CardBattleCards.h"
#include "rules/field/FieldNames.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/NationTable.h"
#include "ui/ValueTweens.h"
#include "widgets/Markup.h"

namespace social {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using mailui::Bind;
using mailui::kMail;
using mailui::Show;
using nDataTables::GreatManType;

namespace {

// Groups thousands and keeps a zero visible: 1234567 becomes 1,234,567 and 0 stays 0.
std::string DetailCount(int64_t n) { return base::Format("{0:##,0}", n); }

void SetDetailText(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

template <class T>
T* DetailView(engine::Engine& engine, const std::string& name, engine::Object* parent) {
  engine::Object* o = engine.CreateObject(name, parent);
  return o->AddComponent<T>();
}

}  // namespace

// ---- Lines ---------------------------------------------------------------------------------

void MailBattleDetailInfoUnitGroupList::SetInfo(const GU::BattleUnitGroupInfo& g) {
  GU::SetUnitIconSprite(iconSprite.Get(), g.upperUnitType);
  SetDetailText(nameLabel.Get(), GU::GetUnitGroupName(g.unitGroupType));
  SetDetailText(killLabel.Get(), DetailCount(g.killCount));
  SetDetailText(lossLabel.Get(), DetailCount(g.killedCount));
  SetDetailText(woundedLabel.Get(), DetailCount(g.damagedCount));
  // Survivors are derived: 1000 at the start, 200 wounded and 300 killed leave 500. Widening
  // originCount first makes the subtraction run in 64 bits.
  SetDetailText(survivorLabel.Get(),
                DetailCount(int64_t{g.originCount} - g.damagedCount - g.killedCount));
}

// A weapon line shows only kills and losses, so the survivor and wounded labels keep whatever they
// had.
void MailBattleDetailInfoUnitGroupList::SetInfo(const GU::DefenseWeaponGroupInfo& g) {
  SetDetailText(killLabel.Get(), DetailCount(g.killCount));
  SetDetailText(lossLabel.Get(), DetailCount(g.loseCount));
  SetDetailText(nameLabel.Get(), GU::GetDefenseWeaponGroupName(g.defenseWeaponGroupType));
  if (auto* icon = iconSprite.Get()) GU::SetDefenseWeaponSprite(*icon, g.bestDefenseWeaponType);
}

void MailBattleDetailInfoUnitGroupList::SetInfo(int kills, int townLv,
                                                nDataTables::NationType nation) {
  SetDetailText(killLabel.Get(), DetailCount(kills));
  SetDetailText(nameLabel.Get(), rules::LocalText(kMail, 100001));
  // Kills and name are already set here, so a level with no age, or an age with no icon data,
  // costs the line only its picture.
  const auto* age = datatables::NationTable()->GetAge(townLv);
  if (!age) return;
  std::string firstName;
  const auto* icon = datatables::BuildingTable()->GetBuildingIconMappingData(
      age->AgeType, nDataTables::BuildingType::BT_ArcherTower, firstName);
  auto* sprite = iconSprite.Get();
  if (!icon || !sprite) return;
  // Despite its name, atlas becomes the first half of the sprite name, joined to IconImageName by
  // an underscore; the sprite's atlas is UIBuilding. firstName comes from the icon lookup above,
  // which must therefore run first.
  const std::string atlas =
      GU::GetBuildingAtlasName(firstName, nation, nation, datatables::NationTable()->Nation);
  sprite->SetAtlas(GU::GetNamedAtlas("UIBuilding"));
  sprite->SetSpriteName(base::Format("{0}_{1}", atlas, icon->IconImageName));
}

// Sums over the group's units. With one unit of 100, 10 dead and 20 injured, and another of 50, 5
// dead and 0 injured, alive is 135, dead 15 and injured 20. The survivor label then shows 115, and
// the three labels add up to 150.
void MailBattleDetailInfoUnitGroupList::SetUnitCount(const GU::UnitGroupInfo& g) {
  int64_t alive = 0, dead = 0, injured = 0;
  for (const auto& u : g.battleUnitInfoList) {
    alive += static_cast<int64_t>(u.OriginCount) - u.DeathCount;
    dead += u.DeathCount;
    injured += u.InjuredCount;
  }
  SetDetailText(survivorLabel.Get(), DetailCount(alive - injured));
  SetDetailText(lossLabel.Get(), DetailCount(dead));
  SetDetailText(woundedLabel.Get(), DetailCount(injured));
  SetDetailText(killLabel.Get(), DetailCount(g.killCount));
}

void MailBattleDetailInfoUnitGroupList::SetInfo(const GU::UnitGroupInfo& g) {
  SetUnitCount(g);
  SetDetailText(nameLabel.Get(), GU::GetUnitGroupName(g.unitGroupType));
  std::vector<nDataTables::UnitType> types;
  for (const auto& u : g.battleUnitInfoList) types.push_back(nDataTables::UnitType(u.Type));
  GU::SetUnitGroupSprite(iconSprite.Get(), types, g.unitGroupType);
}

void MailBattleDetailInfoUnitGroupList::SetMonsterInfo(const GU::UnitGroupInfo& g) {
  SetUnitCount(g);
  // A monster line is named after its first unit, not after the group type. An empty list has no
  // front() to read, so the name label then keeps its text.
  if (!g.battleUnitInfoList.empty())
    SetDetailText(nameLabel.Get(),
                  GU::GetUnitGroupName(nDataTables::UnitType(g.battleUnitInfoList.front().Type)));
  std::vector<nDataTables::UnitType> types;
  for (const auto& u : g.battleUnitInfoList) types.push_back(nDataTables::UnitType(u.Type));
  GU::SetMonsterUnitGroupSprite(iconSprite.Get(), types, g.unitGroupType);
}

// ---- Lord rows -----------------------------------------------------------------------------

MailBattleDetailInfoUnitGroupList* MailBattleDetailInfoLordList::AddLine(const std::string& name) {
  auto* g = grid.Get();
  return DetailView<MailBattleDetailInfoUnitGroupList>(GetEngine(), name,
                                                       g ? &g->GetObject() : &GetObject());
}

void MailBattleDetailInfoLordList::SetInfo(const GU::BattleDetailRow& row) {
  using Form = GU::BattleDetailRow::Form;
  // Lord and Monster rows are repacked as totals for the functions below, which also fill
  // unitGroupInfoList. The remaining forms are built here straight from the row and leave
  // unitGroupInfoList, totalKillCountByArcherTower and defenserTownLv untouched.
  if (row.form == Form::Lord || row.form == Form::Monster) {
    pc::BattleTotalInfo total;
    total.Units = row.units;
    total.KillUnit = row.kills;
    if (row.form == Form::Monster) return SetInfoForMonster(total, row.monsterType, row.monsterLv);
    return SetInfo(total, row.killCountFromArcherTower, row.defenserTownLv,
                   static_cast<nDataTables::NationType>(row.defenserNation), &row.lord);
  }
  // A row without a nickname is its side's total.
  SetDetailText(nameLabel.Get(), row.nickname.empty()
                                     ? rules::LocalText(kMail, 48, row.troopCount)
                                     : widgets::EscapeMarkup(GU::GetAllianceInitialWithText(
                                           row.allianceInitial, row.nickname)));
  const bool portrait = row.greatMan != GreatManType::GMT_None;
  if (auto* t = lordTexture.Get()) {
    t->GetObject().SetActive(portrait);
    if (portrait) t->mainTexture = GU::GetSmallGreatManImage(row.greatMan);
  }
  // The order of the checks matters: a given sprite wins, even next to a portrait; otherwise a
  // portrait or a nickname hides the icon; a row with none of these gets TroopSupport. Only that
  // last case sets the atlas, so a given sprite name relies on the atlas the icon already has.
  if (auto* icon = monsterIcon.Get()) {
    if (!row.sprite.empty()) {
      icon->GetObject().SetActive(true);
      icon->SetSpriteName(row.sprite);
    } else if (portrait || !row.nickname.empty()) {
      icon->GetObject().SetActive(false);
    } else {
      icon->GetObject().SetActive(true);
      icon->SetAtlas(GU::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_ActionIcon));
      icon->SetSpriteName("TroopSupport");
    }
  }
  std::vector<packet_client2continent::BattleUnitInfo> units = row.units;
  for (const auto& group : GU::ConvertBattleUnitGroupInfoList(units, row.kills))
    AddLine(base::EnumName(group.unitGroupType))->SetInfo(group);
  // A defending town also gets weapon lines, whose Weapon_ prefix keeps their object names apart
  // from the unit groups, and a tower line if the tower killed at least one unit.
  if (row.form == GU::BattleDetailRow::Form::TownDefence) {
    std::vector<packet_client2continent::DefenseWeaponObj> lost = row.loseDefenseWeapon;
    for (const auto& w : GU::GetDefenseWeaponGroupInfoList(lost, row.defenseWeaponKillUnit))
      AddLine("Weapon_" + base::EnumName(w.defenseWeaponGroupType))->SetInfo(w);
    if (row.killCountFromArcherTower > 0)
      AddLine("ArcherTower")
          ->SetInfo(row.killCountFromArcherTower, row.defenserTownLv,
                    static_cast<nDataTables::NationType>(row.defenserNation));
  }
  if (auto* g = grid.Get()) g->Reposition();
}

void MailBattleDetailInfoLordList::SetInfo(const pc::BattleTotalInfo& total, int killsByArcherTower,
                                           int townLv, nDataTables::NationType nation,
                                           const pc::BattleLordInfo* lord) {
  Show(monsterIcon.Get(), false);
  // The grouping helper takes the kills by pointer, so a total without KillUnit passes this shared
  // empty list, which is static and outlives the call. Missing Units likewise become an empty
  // list.
  static const std::vector<pc::KillUnitInfo> kNoKills;
  unitGroupInfoList =
      GU::GetUnitGroupInfoList(total.Units.value_or(std::vector<pc::BattleUnitInfo>{}),
                               total.KillUnit ? &*total.KillUnit : &kNoKills, true);
  // Missing initials, nickname or ID fall back to empty strings. The name is escaped so that
  // characters in a nickname show as text and are not read as label markup.
  if (lord) {
    SetDetailText(nameLabel.Get(),
                  widgets::EscapeMarkup(GU::GetAllianceInitialWithText(
                      lord->AllianceInitial.value_or(""), lord->LordNickname.value_or(""))));
    if (auto* t = lordTexture.Get()) {
      t->GetObject().SetActive(true);
      login::SetProfileImageTexture(t, lord->LordID.value_or(""),
                                    GreatManType(lord->LordGreatmanType), false);
    }
  } else {
    SetDetailText(nameLabel.Get(), rules::LocalText(kMail, 15));
    Show(lordTexture.Get(), false);
  }
  totalKillCountByArcherTower = killsByArcherTower;
  defenserTownLv = townLv;
  for (const auto& g : unitGroupInfoList) AddLine(base::EnumName(g.unitGroupType))->SetInfo(g);
  if (totalKillCountByArcherTower > 0)
    AddLine("ArcherTower")->SetInfo(totalKillCountByArcherTower, defenserTownLv, nation);
  if (auto* g = grid.Get()) g->Reposition();
}

// Follows the same steps as the lord form, but takes name and picture from type and level, adds no
// tower line and fills its lines through SetMonsterInfo.
void MailBattleDetailInfoLordList::SetInfoForMonster(const pc::BattleTotalInfo& total,
                                                     nDataTables::FieldObjType type,
                                                     int monsterLV) {
  Show(lordTexture.Get(), false);
  static const std::vector<pc::KillUnitInfo> kNoKills;
  unitGroupInfoList =
      GU::GetUnitGroupInfoList(total.Units.value_or(std::vector<pc::BattleUnitInfo>{}),
                               total.KillUnit ? &*total.KillUnit : &kNoKills, true);
  SetDetailText(nameLabel.Get(), GU::GetMonsterLevelName(type, monsterLV));
  if (auto* icon = monsterIcon.Get()) {
    icon->GetObject().SetActive(true);
    GU::SetMonsterSprite(icon, type, monsterLV);
  }
  for (const auto& g : unitGroupInfoList)
    AddLine(base::EnumName(g.unitGroupType))->SetMonsterInfo(g);
  if (auto* g = grid.Get()) g->Reposition();
}

void MailBattleDetailInfoLordList::Awake() {
  View::Awake();
  Bind(expandButton.Get(), this, &MailBattleDetailInfoLordList::OnClickExpand);
}

widgets::TweenScale* MailBattleDetailInfoLordList::ExpandTween() {
  engine::Object* target = tweenTarget_.Get();
  return target ? target->GetComponent<widgets::TweenScale>() : nullptr;
}

void MailBattleDetailInfoLordList::Update() {
  // The tween is looked up once: its target is the row's grid, as the row is built.
  if (!tweenLooked_) {
    // Set before the search, so a grid without a tween is not searched again on later frames;
    // OnClickExpand stores the target itself when it adds a tween afterwards.
    tweenLooked_ = true;
    if (auto* g = grid.Get(); g && g->GetObject().GetComponent<widgets::TweenScale>())
      tweenTarget_ = g->GetObject().Weak();
  }
  if (auto* tween = ExpandTween(); tween && tween->IsPlaying()) RepositionTablesAbove();
}

bool MailBattleDetailInfoLordList::IsOpen() {
  // An open row has its arrow turned past its start.
  const auto* arrow = arrowSprite.Get();
  if (!arrow) return true;
  const auto* turn = arrow->GetObject().GetComponent<widgets::TweenRotation>();
  // The tolerance is in degrees. With from.z at 0, an arrow at 0 means closed and one turned by
  // 180 means open; in between, the row counts as open once the arrow is more than half a degree
  // from its start. A row without a turn tween counts as open.
  const float at = arrow->GetObject().LocalEulerAngles().z;
  return !turn || std::abs(at - turn->from.z) > 0.5f;
}

void MailBattleDetailInfoLordList::OnClickExpand() {
  auto* g = grid.Get();
  auto* arrow = arrowSprite.Get();
  if (!g || !arrow) return;
  engine::Object& lines = g->GetObject();
  auto* tween = lines.GetComponent<widgets::TweenScale>();
  auto* turn = arrow->GetObject().GetComponent<widgets::TweenRotation>();
  if (!tween) {
    // A row built without its template's animation opens and closes in a fifth of a second,
    // built open with its arrow turned.
    tween = ui::AddFoldTween(lines);
    turn = arrow->GetObject().AddComponent<widgets::TweenRotation>();
    turn->from = {0, 0, 0};
    turn->to = {0, 0, -180};
    turn->duration = tween->duration;
    // The arrow has to stand at its end before IsOpen is asked below: -180 against a start of 0
    // reads as open, so this first tap closes the row. At 0 it would read as closed.
    ui::StandAtEnd(*turn);
    auto self = WeakAs<MailBattleDetailInfoLordList>();
    widgets::EventDelegate::Add(tween->onFinished, [self] {
      if (auto* row = self.Get()) row->OnFinishTween();
    });
    tweenTarget_ = lines.Weak();
    tweenLooked_ = true;
  }
  // Read once, before either tween moves, so fold and arrow get the same direction. A tap while
  // the row is opening turns both back, once the arrow has left its start by more than half a
  // degree.
  const bool open = IsOpen();
  tween->Play(!open);
  if (turn) turn->Play(!open);
}

void MailBattleDetailInfoLordList::RepositionTablesAbove() {
  // Climbs from the nearest parent to the root, so an inner table has its new size before an outer
  // one is laid out.
  for (engine::Object* o = GetObject().Parent(); o; o = o->Parent())
    if (auto* table = o->GetComponent<widgets::UITable>()) table->Reposition();
}

// IsOpen goes by the arrow's angle, so a turn still playing is first put at the end it was heading
// for. Otherwise a closing arrow caught at -3 degrees would differ from its start by 3, more than
// 0.5, and the closed row would be handled as open.
void MailBattleDetailInfoLordList::OnFinishTween() {
  // The arrow's turn ends in the same frame; its end decides, whichever ran first.
  if (auto* arrow = arrowSprite.Get())
    if (auto* turn = arrow->GetObject().GetComponent<widgets::TweenRotation>();
        turn && turn->IsPlaying())
      turn->Sample(turn->Direction() > 0 ? 1.0f : 0.0f, true);
  const bool open = IsOpen();
  if (open)
    for (engine::Object* o = GetObject().Parent(); o; o = o->Parent())
      if (auto* scroll = o->GetComponent<widgets::UIScrollView>()) scroll->ResetPosition();
  if (auto* arrow = arrowSprite.Get()) arrow->SetSpriteName(open ? "BigArrow" : "BigArrow2");
  // Update repositions only while the tween plays, so the final height needs this last pass.
  RepositionTablesAbove();
}

// ---- The popup -----------------------------------------------------------------------------

void MailBattleDetailInfoPopup::Awake() {
  PopupController::Awake();
  Bind(backButton.Get(), this, &MailBattleDetailInfoPopup::OnClickBackButton);
  Bind(closeButton.Get(), this, &MailBattleDetailInfoPopup::OnClickCloseButton);
}

void MailBattleDetailInfoPopup::SetBattleExplainLabel(nDataTables::BattleTypeGroup type) {
  SetDetailText(battleExplainLabel.Get(), GU::GetCardBattleTypeExplainString(type));
}

// Texts are set for every form, but only the enemy side can swap its portrait for a monster
// sprite.
void MailBattleDetailInfoPopup::SetLeader(bool ally, const GU::BattleDetailLeader& leader) {
  SetDetailText(
      ally ? allyLeaderName.Get() : enemyLeaderName.Get(),
      widgets::EscapeMarkup(GU::GetAllianceInitialWithText(leader.allianceInitial, leader.name)));
  SetDetailText(ally ? allyPower.Get() : enemyPower.Get(),
                rules::LocalText(kMail, 10068, base::Format("{0:#,0.}", leader.power)));
  widgets::UITexture* portrait = ally ? allyLeaderTexture.Get() : enemyLeaderTexture.Get();
  if (leader.form == GU::BattleDetailLeader::Form::GreatMan) {
    if (portrait) {
      portrait->GetObject().SetActive(true);
      portrait->mainTexture = GU::GetSmallGreatManImage(leader.greatMan);
    }
    if (!ally) Show(enemyMonsterSprite.Get(), false);
    return;
  }
  if (ally) return;  // the rules never give the owner's side a sprite
  Show(portrait, false);
  if (auto* sprite = enemyMonsterSprite.Get()) {
    sprite->GetObject().SetActive(true);
    // Only SpriteInAtlas brings its own atlas; any other sprite form relies on the atlas the
    // sprite already has.
    if (leader.form == GU::BattleDetailLeader::Form::SpriteInAtlas)
      sprite->SetAtlas(GU::GetAtlas(leader.atlas));
    sprite->SetSpriteName(leader.sprite);
  }
}

// rows_ counts each side separately and is never reset, so rows are named 0, 1, 2 and a second
// fill continues the count. The table is laid out after SetInfo, when the row has its lines.
// Without a table the row hangs directly under the popup.
void MailBattleDetailInfoPopup::AddRow(bool ally, const GU::BattleDetailRow& row) {
  widgets::UITable* table = ally ? allyTable.Get() : enemyTable.Get();
  engine::Object* parent = table ? &table->GetObject() : &GetObject();
  auto* lord = DetailView<MailBattleDetailInfoLordList>(
      GetEngine(), std::to_string(rows_[ally ? 0 : 1]++), parent);
  lord->SetInfo(row);
  if (table) table->Reposition();
}

void MailBattleDetailInfoPopup::SetShortBattleResultUI(bool mine, double remainPower,
                                                       int64_t injured, int64_t dead,
                                                       int64_t remain, int64_t kill) {
  const std::string at = mine ? "Ally/Result/" : "Enemy/Result/";
  // Only the replay's view has the summary; on the mail's view nothing changes.
  const bool replay = popupType == ui::PopupType::MailReplayCardBattleDetail;
  // For the replay type, missing objects and labels are created along the path. Any other type
  // only looks the path up and writes where a label is already present.
  auto text = [&](const char* leaf, const std::string& value) {
    engine::Object* o =
        replay ? widgets::FindOrCreatePath(GetObject(), at + leaf) : GetObject().Find(at + leaf);
    auto* label = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    if (!label && replay) label = o->AddComponent<widgets::UILabel>();
    if (label) label->SetText(value);
  };
  // Truncated, not rounded: a side left with 1,234.9 power has 1,234.
  const double whole = std::isfinite(remainPower) ? std::trunc(remainPower) : 0.0;
  // A NaN or infinite remainPower has become 0 by now; converting either to int64_t directly would
  // be undefined behaviour.
  text("RemainPower", rules::LocalText("String_UI_CardBattle", 35,
                                       base::Format("{0:N0}", static_cast<int64_t>(whole))));
  text("Wounded", DetailCount(injured));
  text("Dead", DetailCount(dead));
  text("Remain", DetailCount(remain));
  text("Kill", DetailCount(kill));
}

// The same view opens under two popup types, and closing both avoids asking which one this is.
void MailBattleDetailInfoPopup::OnClickBackButton() {
  if (!ui::UIManager::HasInstance()) return;
  auto* ui = ui::UIManager::instance();
  ui->ClosePopup(ui::PopupType::MailBattleDetailInfo);
  ui->ClosePopup(ui::PopupType::MailReplayCardBattleDetail);
}

// Closes every popup, not just this view as the back button does.
void MailBattleDetailInfoPopup::OnClickCloseButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

}  // namespace social
