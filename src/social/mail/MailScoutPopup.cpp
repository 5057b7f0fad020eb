/*
 * Draws a scout report mail, showing only the sections that the sheet rows unlock for the scouting
 * level and the target's type. SetInfo stores the body, the level and the visible kinds and marks
 * the popup as pending; the next Update calls RunSteps, which runs one member per matching sheet
 * row. A step asks Visible, fills its labels or rows from body and has the popup laid out again.
 * Several steps write to the same defence, support, wall, buff or trap section, so the order of
 * the sheet rows decides what finally shows.
 */
#include "social/mail/MailScoutPopup.h"
#include "widgets/Layout.h"

#include <cmath>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/MailBodies.h"
#include "protocol/TownCommands.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/town/SpiritsAndNation.h"
#include "social/mail/MailDetailScoutList.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/NationTable.h"
#include "ui/CommonList.h"
#include "widgets/Markup.h"

namespace social {

namespace pc = packet_client2continent;
using mailui::ClearChildren;
using mailui::kMail;
using mailui::PartAt;
using mailui::Show;
using nDataTables::FieldObjType;
using K = nDataTables::ScoutInfoType;
namespace GU = rules::GameUtils;

// Keeps only the leading digit. For 3456 the loop raises p to 1000, where 3456 / 1000 is 3, and
// taking off the remainder 456 gives 3000. Dividing x in the test, instead of comparing with p *
// 10, keeps p at or below x, so it cannot overflow even for the largest int64_t.
int64_t ScoutApproxValue(int64_t x) {
  // A negative count becomes 0 here; the code below would leave p at 1 and hand the negative
  // number back unchanged.
  if (x <= 0) return 0;
  // The power of ten is counted in integers: a single-precision logarithm rounds 9,999,999 up
  // to 10^7 and leaves "about 0", and a double one does the same from 10^15 - 1.
  int64_t p = 1;
  while (x / p >= 10) p *= 10;
  return x - x % p;
}

std::string ScoutApproxText(int64_t x) {
  return rules::LocalText(kMail, 10251, base::Format("{0:##,0}", ScoutApproxValue(x)));
}

namespace {

// A range test on enum order, so a value placed between these two ends counts as a ballista too.
bool IsScoutBallista(FieldObjType t) {
  return t >= FieldObjType::FO_FootmanBallista && t <= FieldObjType::FO_SiegeBallista;
}

// Pairs each group of targets with its own flag column, where only the value 1 counts as set.
// Alliance fortresses and wonders share AllianceBuilding. A target that fits none of the groups
// gets false for every row, so its report has no visible kinds.
bool ScoutApplies(const nDataTables::cScoutInfo_Data& row, FieldObjType t) {
  return (t == FieldObjType::FO_Town && row.ScoutTown == 1) ||
         (t == FieldObjType::FO_Camp && row.ScoutCamp == 1) ||
         (GU::CheckFieldTypeResource(t) && row.ScoutResource == 1) ||
         ((GU::CheckFieldTypeAllianceFortress(t) || GU::CheckFieldTypeWonder(t)) &&
          row.AllianceBuilding == 1) ||
         (t == FieldObjType::FO_Palace && row.ScoutPalace == 1) ||
         (IsScoutBallista(t) && row.ScoutBallista == 1);
}

std::string ScoutGrouped(int64_t n) { return base::Format("{0:##,0}", n); }

// A row under `parent` named after its index, with a name and an optional count.
engine::Object* ScoutRow(engine::Object& parent, const std::string& name,
                         const std::string& count) {
  // The child count taken before the row exists becomes its name, so rows are called 0, 1, 2 and
  // so on only in a parent that was emptied first.
  const std::string id = std::to_string(parent.Children().size());
  engine::Object* row = widgets::FindOrCreatePath(parent, id.c_str());
  PartAt<widgets::UILabel>(*row, "Name")->SetText(name);
  if (!count.empty()) PartAt<widgets::UILabel>(*row, "Count")->SetText(count);
  return row;
}

// A unit row under `parent` named after its index: the unit's icon and name, and its count when
// the scout saw one.
void ScoutUnitRow(engine::Object& parent, uint16_t type, const std::string& count) {
  const std::string id = std::to_string(parent.Children().size());
  engine::Object* row = widgets::FindOrCreatePath(parent, id.c_str());
  auto* cell = row->GetComponent<MailDetailScoutList>();
  if (!cell) cell = row->AddComponent<MailDetailScoutList>();
  const auto unit = static_cast<nDataTables::UnitType>(type);
  if (count.empty())
    cell->SetInfo(unit);
  else
    cell->SetInfo(unit, count);
}

const nDataTables::cNationTable* ScoutNations() { return datatables::NationTable().get(); }

}  // namespace

// Collects the kinds whose row is reached by the level and applies to the target. The limit is
// inclusive: a row with limit 5 counts at level 5 and not at 4. Several rows of one kind merge in
// the set, so one fitting row is enough.
std::set<K> ScoutVisibleKinds(const std::vector<nDataTables::cScoutInfo_Data>& rows, int level,
                              FieldObjType target) {
  std::set<K> kinds;
  for (const auto& row : rows)
    if (row.ScoutBuildingLimitLevel <= level && ScoutApplies(row, target))
      kinds.insert(row.ScoutInfoList);
  return kinds;
}

// The castle test outranks the test switch: a player without a castle, or without town data, gets
// 1 even when isTest is on. With a castle, the test value wins over the report's WatchTowerLv.
int ScoutRange(const pc::ScoutReportMailBody& body, bool isTest, int scoutRangeForTest) {
  bool castle = false;
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyBuildingInfo_data && town->MyBuildingInfo_data->Buildings)
    for (const auto& b : *town->MyBuildingInfo_data->Buildings)
      if (b.Type == static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle)) castle = true;
  if (!castle) return 1;
  return isTest ? scoutRangeForTest : body.WatchTowerLv;
}

// Can be called again on the same block: old unit rows are cleared before new ones are added, and
// a lord without Units is left with a name and an empty grid.
void MailScoutSupportTroopList::SetInfo(const pc::SupportLordTroopInfo& info) {
  lbSupportLordNickName->SetText(widgets::EscapeMarkup(info.LordNickname.value_or("")));
  ClearChildren(&grid->GetObject());
  if (info.Units)
    for (const auto& u : *info.Units)
      ScoutUnitRow(grid->GetObject(), u.Type, ScoutGrouped(u.Count));
  grid->Reposition();
}

// ---- The popup -------------------------------------------------------------------------------

void MailScoutPopup::SetInfo(const core::ClaMailObj& mail) {
  // Prepares the data only. The order matters: ScoutRange reads body, and ScoutVisibleKinds needs
  // both the range and body.TargetFOType, so the body is copied before either is worked out.
  MailBasePopup::SetInfo(mail);
  HideItemParts();
  if (auto report = mail.data.As<pc::ScoutReportMailBody>()) body = *report;
  iScoutRange = ScoutRange(body, isTest, scoutRangeForTest);
  const auto battle = datatables::BattleTable();
  liScoutInfoType = ScoutVisibleKinds(battle->ScoutInfo_Data, iScoutRange,
                                      static_cast<FieldObjType>(body.TargetFOType));
  // Several calls before the next frame end in one draw with the latest data.
  pending_ = true;
}

void MailScoutPopup::Update() {
  MailButtonsPopup::Update();
  if (!pending_) return;
  // Cleared before the steps run, so a SetInfo reached from within a step would still get its own
  // draw on a later frame.
  pending_ = false;
  RunSteps();
}

// Walks the sheet rows, not the visible kinds, because many steps must also hide their section
// when a kind is locked. A later step can undo an earlier one: SetUnclearUnitCount hides the
// defence section when the exact total is visible and SetTotalDefenderTroop shows it again, so the
// vague row has to stand before the exact one in the sheet. The support, wall and buff sections
// depend on the same order.
void MailScoutPopup::RunSteps() {
  using Step = void (MailScoutPopup::*)();
  // A sheet kind with no entry here is passed over silently, so a new ScoutInfoType value needs an
  // entry as well as a row. A kind with two rows runs its step twice; the steps that build lists
  // clear them first, so nothing is doubled.
  static const std::pair<K, Step> kSteps[] = {
      {K::SIT_ScoutTick, &MailScoutPopup::SetScoutTick},
      {K::SIT_TargetPos, &MailScoutPopup::SetTargetPos},
      {K::SIT_TargetLordInfo, &MailScoutPopup::SetTargetLordInfo},
      {K::SIT_TargetLordNation, &MailScoutPopup::SetTargetLordNation},
      {K::SIT_TownResource, &MailScoutPopup::SetTownResource},
      {K::SIT_WallPoint, &MailScoutPopup::SetWallPoint},
      {K::SIT_MaxWallPoint, &MailScoutPopup::SetMaxWallPoint},
      {K::SIT_TargetTownPos, &MailScoutPopup::SetTargetTownPos},
      {K::SIT_TargetLordLevel, &MailScoutPopup::SetTargetLordLevel},
      {K::SIT_UnclearUnitCount, &MailScoutPopup::SetUnclearUnitCount},
      {K::SIT_UnclearSupportUnitCount, &MailScoutPopup::SetUnclearSupportUnitCount},
      {K::SIT_DefenderTroopType, &MailScoutPopup::SetDefenderTroopType},
      {K::SIT_SupportersTroopType, &MailScoutPopup::SetSupportersTroopType},
      {K::SIT_DefenderTroopUnClearCount, &MailScoutPopup::SetDefenderTroopUnClearCount},
      {K::SIT_SupportersTroopUnClearCount, &MailScoutPopup::SetSupportersTroopUnClearCount},
      {K::SIT_TotalDefenderTroop, &MailScoutPopup::SetTotalDefenderTroop},
      {K::SIT_TotalSupporters, &MailScoutPopup::SetTotalSupporters},
      {K::SIT_DefenderTroopTypeCount, &MailScoutPopup::SetDefenderTroopTypeCount},
      {K::SIT_SurpportersTroopTypeCount, &MailScoutPopup::SetSurpportersTroopTypeCount},
      {K::SIT_ArrowTowerLevel, &MailScoutPopup::SetArrowTowerLevel},
      {K::SIT_SupportLordInfo, &MailScoutPopup::SetSupportLordInfo},
      {K::SIT_Buff, &MailScoutPopup::SetBuff},
      {K::SIT_BuffEffectCount, &MailScoutPopup::SetBuffEffectCount},
      {K::SIT_UnclearDefenseWeaponCount, &MailScoutPopup::SetUnclearDefenseWeaponCount},
      {K::SIT_UnclearDefenseWeaponTypeCount, &MailScoutPopup::SetUnclearDefenseWeaponTypeCount},
      {K::SIT_DefenseWeaponCount, &MailScoutPopup::SetDefenseWeaponCount},
      {K::SIT_DefenseWeaponTypeCount, &MailScoutPopup::SetDefenseWeaponTypeCount},
  };
  const auto battle = datatables::BattleTable();
  for (const auto& row : battle->ScoutInfo_Data)
    for (const auto& [kind, step] : kSteps)
      if (kind == row.ScoutInfoList) (this->*step)();
}

void MailScoutPopup::Relayout() {
  // The grids are placed before Scroll/Table, the table that contains them, so that it works on
  // their final arrangement. Missing parts are skipped.
  for (widgets::UIGrid* g : {defenseTroopGrid.Get(), useBuffGrid.Get(), trapGrid.Get()})
    if (g) g->Reposition();
  for (widgets::UITable* t : {table.Get(), supportTroopTable.Get()})
    if (t) t->Reposition();
  // The report reads from its top again after a section came or went.
  if (engine::Object* scroll = widgets::FindByPath(GetObject(), "Scroll"))
    if (auto* view = scroll->GetComponent<widgets::UIScrollView>()) view->ResetPosition();
}

void MailScoutPopup::SetScoutTick() {
  Show(lbTime.Get(), Visible(K::SIT_ScoutTick));
  if (Visible(K::SIT_ScoutTick)) SetTimeLabel(lbTime.Get());
  Relayout();
}

void MailScoutPopup::SetTargetPos() {
  const bool on = Visible(K::SIT_TargetPos);
  Show(lbTargetPos.Get(), on);
  if (on) {
    const auto& p = body.TargetFOPos;
    // A position needs two entries, at least one of them not negative: (0, -1) still becomes a
    // link, while (-1, -1), a short list or no list gives the fallback text. Either result is then
    // set into text 10072.
    const std::string pos = p && p->size() >= 2 && ((*p)[0] >= 0 || (*p)[1] >= 0)
                                ? GU::GetCoordinateLinkURLText((*p)[0], (*p)[1])
                                : rules::LocalText("String_UI_Alliance", 50000);
    lbTargetPos->SetText(rules::LocalText(kMail, 10072, pos));
  }
  Relayout();
}

void MailScoutPopup::SetTargetLordInfo() {
  const bool on = Visible(K::SIT_TargetLordInfo);
  Show(txLordIcon.Get(), on);
  Show(lbTargetLordNickName.Get(), on);
  if (on) {
    txLordIcon->mainTexture = GU::GetSmallGreatManImage(
        static_cast<nDataTables::GreatManType>(body.TargetLordGreatmanType));
    // Escaped first and then placed into the leader-buff text, so markup in that text survives
    // while any in the nickname shows as plain characters.
    const std::string nick = widgets::EscapeMarkup(body.TargetLordNickname.value_or(""));
    lbTargetLordNickName->SetText(
        body.DefLeaderBuff ? rules::LocalText("String_UI_LeaderBuff", 20, nick) : nick);
  }
  Relayout();
}

void MailScoutPopup::SetTargetLordNation() {
  const bool on = Visible(K::SIT_TargetLordNation);
  Show(lbTargetLordNation.Get(), on);
  Show(lbTargetAge.Get(), on);
  if (on) {
    lbTargetLordNation->SetText(
        body.TargetLordNation == 0
            ? rules::LocalText(kMail, 10054, rules::LocalText(kMail, 10254))
            : GU::GetNationName(static_cast<nDataTables::NationType>(body.TargetLordNation)));
    // The age name is worked out from the target's town level; without the nation table the label
    // keeps its earlier text.
    if (const auto* nations = ScoutNations())
      lbTargetAge->SetText(GU::GetAgeName(*nations, body.TargetLordTownLv));
  }
  Relayout();
}

void MailScoutPopup::SetTownResource() {
  const bool on = Visible(K::SIT_TownResource);
  Show(gResourcesInfo.Get(), on);
  if (on) {
    // Gold is not scouted; a type without its label is skipped.
    const auto fill = [&](const std::optional<std::vector<pc::Resource>>& list, const char* side) {
      // Type 2 in TownResource lands on the label Have/2, and the same type in TownFarmResource on
      // NotHave/2. An absent list changes nothing, and labels of types that a list lacks keep
      // their text.
      if (!list) return;
      for (const auto& r : *list) {
        if (r.Type == 0 || r.Type == 1) continue;
        const std::string path = std::string(side) + "/" + std::to_string(r.Type);
        engine::Object* label = widgets::FindByPath(*gResourcesInfo, path);
        // A path that the template does not bring is created, so a resource type without a
        // prepared label still gets its amount written.
        if (!label) label = widgets::FindOrCreatePath(*gResourcesInfo, path.c_str());
        auto* l = label->GetComponent<widgets::UILabel>();
        if (!l) l = label->AddComponent<widgets::UILabel>();
        l->SetText(ScoutGrouped(r.Amount));
      }
    };
    fill(body.TownResource, "Have");
    fill(body.TownFarmResource, "NotHave");
  }
  Relayout();
}

// Gives way to SetMaxWallPoint: when both kinds are visible this step hides the wall section, and
// the other shows it again with both numbers.
void MailScoutPopup::SetWallPoint() {
  const bool on = Visible(K::SIT_WallPoint) && !Visible(K::SIT_MaxWallPoint);
  Show(gWallDurablilty.Get(), on);
  if (on) lbWallDurability->SetText(ScoutGrouped(body.WallPoint));
  Relayout();
}

void MailScoutPopup::SetMaxWallPoint() {
  // Returns without hiding the section, because SetWallPoint may just have shown it with the
  // current points alone.
  if (!Visible(K::SIT_MaxWallPoint)) return;
  Show(gWallDurablilty.Get(), true);
  lbWallDurability->SetText(rules::LocalText(kMail, 10079, ScoutGrouped(body.WallPoint),
                                             ScoutGrouped(body.MaxWallPoint)));
  Relayout();
}

void MailScoutPopup::SetTargetTownPos() {
  const bool on = Visible(K::SIT_TargetTownPos);
  Show(lbTargetTownPos.Get(), on);
  if (on) {
    // Unlike SetTargetPos, this has no test for negative coordinates, and a missing position fills
    // the text with an empty string.
    const auto& p = body.TargetLordTownPos;
    lbTargetTownPos->SetText(rules::LocalText(
        kMail, 10071,
        p && p->size() >= 2 ? GU::GetCoordinateLinkURLText((*p)[0], (*p)[1]) : std::string()));
  }
  Relayout();
}

void MailScoutPopup::SetTargetLordLevel() {
  const bool on = Visible(K::SIT_TargetLordLevel);
  Show(lbTargetLordLV.Get(), on);
  if (on) lbTargetLordLV->SetText(rules::LocalText(kMail, 10078, int{body.TargetLordLevel}));
  Relayout();
}

// Unit rows: 0 the type alone, 1 the approximate count, 2 the exact count.
void MailScoutPopup::UnitRows(widgets::UIGrid* grid, const std::vector<pc::UnitObj>& units,
                              int mode) {
  // A null grid is skipped. Otherwise the old rows go first, which keeps a repeated step from
  // adding a second set. The grid is not repositioned here; the caller's Relayout does that.
  if (!grid) return;
  ClearChildren(&grid->GetObject());
  for (const auto& u : units)
    ScoutUnitRow(grid->GetObject(), u.Type,
                 mode == 0   ? std::string()
                 : mode == 1 ? ScoutApproxText(u.Count)
                             : ScoutGrouped(u.Count));
}

// The support table holds either unit rows or lord blocks, so each writer empties it before adding
// its own.
void MailScoutPopup::ClearSupport() { ClearChildren(&supportTroopTable->GetObject()); }

// Same modes as UnitRows, but the rows go straight into the support table. With 3456 units, mode 0
// shows the type alone, mode 1 the approximate 3,000 and mode 2 the full 3,456.
void MailScoutPopup::SupportUnitRows(const std::vector<pc::UnitObj>& units, int mode) {
  ClearSupport();
  for (const auto& u : units)
    ScoutUnitRow(supportTroopTable->GetObject(), u.Type,
                 mode == 0   ? std::string()
                 : mode == 1 ? ScoutApproxText(u.Count)
                             : ScoutGrouped(u.Count));
}

// The only defence step that hides the section; the others just show it. A defence row placed
// before this one in the sheet would therefore lose its section again whenever this kind is locked
// or the exact total is visible.
void MailScoutPopup::SetUnclearUnitCount() {
  const bool on = Visible(K::SIT_UnclearUnitCount) && !Visible(K::SIT_TotalDefenderTroop);
  Show(gDefenseTroop.Get(), on);
  if (on) lbDefenseTroop->SetText(ScoutApproxText(body.TotalDefenderUnitCount));
  Relayout();
}

// Plays the same part for the support section, with SIT_TotalSupporters as the exact form that
// replaces it.
void MailScoutPopup::SetUnclearSupportUnitCount() {
  const bool on = Visible(K::SIT_UnclearSupportUnitCount) && !Visible(K::SIT_TotalSupporters);
  Show(gSupporterTroop.Get(), on);
  if (on) lbSupportTroop->SetText(ScoutApproxText(body.TotalSupportUnitCount));
  Relayout();
}

// The weakest of three list forms: types, then rough counts, then exact counts. Each form steps
// back when a stronger kind is visible, so they do not overwrite one another in the grid. That
// choice looks at the visible kinds and not at which lists the report carries.
void MailScoutPopup::SetDefenderTroopType() {
  if (Visible(K::SIT_DefenderTroopType) && !Visible(K::SIT_DefenderTroopUnClearCount) &&
      !Visible(K::SIT_DefenderTroopTypeCount) && body.DefenderUnitTypes) {
    Show(gDefenseTroop.Get(), true);
    std::vector<pc::UnitObj> units;
    for (uint16_t t : *body.DefenderUnitTypes) units.push_back(pc::UnitObj{t, 0});
    UnitRows(defenseTroopGrid.Get(), units, 0);
  }
  Relayout();
}

// SIT_SupportLordInfo outranks all three support lists, since its blocks fill the same table and
// show each lord's units with exact counts.
void MailScoutPopup::SetSupportersTroopType() {
  if (Visible(K::SIT_SupportersTroopType) && !Visible(K::SIT_SupportersTroopUnClearCount) &&
      !Visible(K::SIT_SurpportersTroopTypeCount) && !Visible(K::SIT_SupportLordInfo) &&
      body.SupportUnitTypes) {
    Show(gSupporterTroop.Get(), true);
    std::vector<pc::UnitObj> units;
    for (uint16_t t : *body.SupportUnitTypes) units.push_back(pc::UnitObj{t, 0});
    SupportUnitRows(units, 0);
  }
  Relayout();
}

void MailScoutPopup::SetDefenderTroopUnClearCount() {
  if (Visible(K::SIT_DefenderTroopUnClearCount) && !Visible(K::SIT_DefenderTroopTypeCount) &&
      body.DefenderUnits) {
    Show(gDefenseTroop.Get(), true);
    UnitRows(defenseTroopGrid.Get(), *body.DefenderUnits, 1);
  }
  Relayout();
}

void MailScoutPopup::SetSupportersTroopUnClearCount() {
  if (Visible(K::SIT_SupportersTroopUnClearCount) && !Visible(K::SIT_SurpportersTroopTypeCount) &&
      !Visible(K::SIT_SupportLordInfo) && body.SupportUnits) {
    Show(gSupporterTroop.Get(), true);
    SupportUnitRows(*body.SupportUnits, 1);
  }
  Relayout();
}

// Leaves the section alone when locked, because SetUnclearUnitCount decides on it then.
void MailScoutPopup::SetTotalDefenderTroop() {
  if (Visible(K::SIT_TotalDefenderTroop)) {
    Show(gDefenseTroop.Get(), true);
    lbDefenseTroop->SetText(ScoutGrouped(body.TotalDefenderUnitCount));
  }
  Relayout();
}

void MailScoutPopup::SetTotalSupporters() {
  if (Visible(K::SIT_TotalSupporters)) {
    Show(gSupporterTroop.Get(), true);
    lbSupportTroop->SetText(ScoutGrouped(body.TotalSupportUnitCount));
  }
  Relayout();
}

void MailScoutPopup::SetDefenderTroopTypeCount() {
  if (Visible(K::SIT_DefenderTroopTypeCount) && body.DefenderUnits) {
    Show(gDefenseTroop.Get(), true);
    UnitRows(defenseTroopGrid.Get(), *body.DefenderUnits, 2);
  }
  Relayout();
}

void MailScoutPopup::SetSurpportersTroopTypeCount() {
  if (Visible(K::SIT_SurpportersTroopTypeCount) && !Visible(K::SIT_SupportLordInfo) &&
      body.SupportUnits) {
    Show(gSupporterTroop.Get(), true);
    SupportUnitRows(*body.SupportUnits, 2);
  }
  Relayout();
}

void MailScoutPopup::SetArrowTowerLevel() {
  const bool on = Visible(K::SIT_ArrowTowerLevel);
  Show(lbArrowTowerLevel1.Get(), on);
  Show(lbArrowTowerLevel2.Get(), on);
  if (on) {
    lbArrowTowerLevel1->SetText(rules::LocalText(kMail, 10055, ScoutGrouped(body.ArrowTower1Lv)));
    lbArrowTowerLevel2->SetText(rules::LocalText(kMail, 10248, ScoutGrouped(body.ArrowTower2Lv)));
  }
  Relayout();
}

// Empties the table even when the report has no Supporters, so no rows of an earlier report
// remain.
void MailScoutPopup::SetSupportLordInfo() {
  if (Visible(K::SIT_SupportLordInfo)) {
    Show(gSupporterTroop.Get(), true);
    ClearSupport();
    if (body.Supporters)
      for (std::size_t i = 0; i < body.Supporters->size(); ++i) {
        engine::Object* block = widgets::FindOrCreatePath(supportTroopTable->GetObject(),
                                                          ("Lord" + std::to_string(i)).c_str());
        auto* list = block->GetComponent<MailScoutSupportTroopList>();
        if (!list) list = block->AddComponent<MailScoutSupportTroopList>();
        list->SetInfo((*body.Supporters)[i]);
      }
  }
  Relayout();
}

// Three outcomes: locked, or replaced by the kind with values, hides the section; visible with an
// EffectList lists the names; visible without one leaves the section as it stands.
void MailScoutPopup::SetBuff() {
  const bool on = Visible(K::SIT_Buff) && !Visible(K::SIT_BuffEffectCount);
  if (!on) {
    Show(gUseBuff.Get(), false);
  } else if (body.EffectList) {
    Show(gUseBuff.Get(), true);
    ClearChildren(&useBuffGrid->GetObject());
    for (const auto& e : *body.EffectList)
      ScoutRow(useBuffGrid->GetObject(), ui::CommonList::texts().effectExplain(e.EffectTypeID), "");
  }
  Relayout();
}

// Shows the section again after SetBuff has hidden it, now with a value beside each effect. When
// locked it must not hide anything, or it would remove the names SetBuff listed.
void MailScoutPopup::SetBuffEffectCount() {
  if (Visible(K::SIT_BuffEffectCount) && body.EffectList) {
    Show(gUseBuff.Get(), true);
    ClearChildren(&useBuffGrid->GetObject());
    for (const auto& e : *body.EffectList)
      ScoutRow(useBuffGrid->GetObject(), ui::CommonList::texts().effectExplain(e.EffectTypeID),
               ui::CommonList::texts().effectValue(e.EffectTypeID, e.EffectValue));
  }
  Relayout();
}

namespace {

// An absent list sums to 0, so the trap total is drawn as zero and not skipped.
int64_t ScoutWeaponSum(const std::optional<std::vector<pc::DefenseWeaponObj>>& weapons) {
  int64_t n = 0;
  if (weapons)
    for (const auto& w : *weapons) n += w.Count;
  return n;
}

void ScoutWeaponRows(widgets::UIGrid& grid, const std::vector<pc::DefenseWeaponObj>& weapons,
                     bool exact) {
  ClearChildren(&grid.GetObject());
  for (const auto& w : weapons) {
    const std::string id = std::to_string(grid.GetObject().Children().size());
    engine::Object* row = widgets::FindOrCreatePath(grid.GetObject(), id.c_str());
    auto* list = row->GetComponent<ui::CommonList>();
    if (!list) list = row->AddComponent<ui::CommonList>();
    // The common row fills only the parts a template brings: the weapon's icon, name and count.
    PartAt<widgets::UISprite>(*row, "DefenseWeaponIcon");
    PartAt<widgets::UILabel>(*row, "DefenseWeaponName");
    PartAt<widgets::UILabel>(*row, "DefenseWeaponCount");
    list->SetInfoForDefenseweapon(w, exact ? ScoutGrouped(w.Count) : ScoutApproxText(w.Count));
  }
}

}  // namespace

// Three outcomes: locked hides the trap section, visible alone shows the rough total, and visible
// together with the exact kind touches nothing. Rounding comes after the sum, not per weapon:
// counts of 1200 and 345 add up to 1545 and show as about 1,000.
void MailScoutPopup::SetUnclearDefenseWeaponCount() {
  if (!Visible(K::SIT_UnclearDefenseWeaponCount)) {
    Show(trap.Get(), false);
  } else if (!Visible(K::SIT_DefenseWeaponCount)) {
    Show(trap.Get(), true);
    trapTotalCountLabel->SetText(ScoutApproxText(ScoutWeaponSum(body.DefenseWeapons)));
  }
  Relayout();
}

// Fills the rows but does not show the trap section; that is up to the two steps for the total.
void MailScoutPopup::SetUnclearDefenseWeaponTypeCount() {
  if (Visible(K::SIT_UnclearDefenseWeaponTypeCount) && !Visible(K::SIT_DefenseWeaponTypeCount) &&
      body.DefenseWeapons)
    ScoutWeaponRows(*trapGrid, *body.DefenseWeapons, false);
  Relayout();
}

void MailScoutPopup::SetDefenseWeaponCount() {
  if (Visible(K::SIT_DefenseWeaponCount)) {
    Show(trap.Get(), true);
    trapTotalCountLabel->SetText(ScoutGrouped(ScoutWeaponSum(body.DefenseWeapons)));
  }
  Relayout();
}

void MailScoutPopup::SetDefenseWeaponTypeCount() {
  if (Visible(K::SIT_DefenseWeaponTypeCount) && body.DefenseWeapons)
    ScoutWeaponRows(*trapGrid, *body.DefenseWeapons, true);
  Relayout();
}

}  // namespace social
