/*
 * Runs hand-made battles through BattleLogicPlayer and shows the stored results. Open builds the
 * scene and gives the side components their sides; Start then copies the tables, loads the saved
 * runs and fills the controls. A start click reads the top bar, collects both armies, plays them
 * against the working tables and turns the battle log into a run at the front of battleDataList.
 * That list is shared by saving, loading, the slot buttons and the reports: a position in it is
 * the index a slot button opens. Both reports receive the same whole run, and each filters out its
 * own side while judging the winner from both.
 */
#include "battle/simulator/BattleSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/Format.h"
#include "battle/BattleLogicPlayer.h"
#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "engine/Log.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace battle {

namespace nd = nDataTables;
using nlohmann::json;
using R = nd::BattleRollTypeGroup;

namespace {

// Serves as the number of chooser entries as well as the highest valid type, because the types
// start at 1 and the chooser at 0.
constexpr int kLastBattleType = static_cast<int>(nd::BattleTypeGroup::BTG_MonsterInvade);
constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";
// Stored with the local offset, so a run reads back at the moment it was made.
constexpr const char* kStoredDateFormat = "yyyy-MM-ddTHH:mm:ss.fffffffzzz";

// The buffer holds the largest float too: 39 digits, the point and four decimals make 44
// characters.
std::string Rate4(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
  return buf;
}

// Finds the troop count that describes the side at the end of the battle. The log need not be in
// order: with counts at round 2 turn 5, round 3 turn 1 and round 3 turn 0, the second is returned.
// The result points into the given log, so it holds only while that vector is unchanged; it is
// null when the side has no count.
const BattleLogEntry_TroopCount* LastCount(const std::vector<BattleLogEntry>& log, R side) {
  const BattleLogEntry_TroopCount* last = nullptr;
  int round = -1, turn = -1;
  for (const auto& e : log) {
    if (e.logType != BattleLogType::TroopCount || e.rollType != side) continue;
    const auto* c = std::get_if<BattleLogEntry_TroopCount>(&e.logObj);
    if (!c) continue;
    // The latest by round, then turn; a later entry of the same moment wins.
    if (e.round > round || (e.round == round && e.turn >= turn)) {
      last = c;
      round = e.round;
      turn = e.turn;
    }
  }
  return last;
}

// The stored local time back ("yyyy-MM-ddTHH:mm:ss.fffffff" and the offset it was written in);
// unreadable text gives the minimum, which sorts last.
base::DateTime ParseStoredDate(const std::string& t) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  long long frac = 0;
  // The first six fields are required and the fraction is optional. The width of 7 stops the
  // fraction before the offset that follows it.
  if (std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7lld", &y, &mo, &d, &h, &mi, &s, &frac) < 6)
    return {};
  auto date = base::DateTime::TryCreate(y, mo, d, h, mi, s, 0, base::DateTimeKind::Local);
  if (!date) return {};
  // Seven fractional digits are units of 100 nanoseconds, which is one tick, so the number is
  // added as it is: ".2500000" adds 2500000 ticks, a quarter of a second.
  return base::DateTime::FromTicksClamped(date->Ticks() + frac, base::DateTimeKind::Local);
}

}  // namespace

// ----- a saved run -----

json BS_BattleSaveData::ToJson() const {
  json log = json::array();
  for (const auto& e : logData) log.push_back(BS_Utils::LogToJson(e));
  // Every inner list is a pair that starts with a string, which is what makes the JSON library
  // build an object here and not an array. The key names must match those FromJson reads.
  return {{"battleType", static_cast<int>(battleType)},
          {"attackerInjuryRate", attackerInjuryRate},
          {"defenserInjuryRate", defenserInjuryRate},
          {"battleRound", battleRound},
          {"attackerRndIDX", attackerRndIDX},
          {"defenserRndIDX", defenserRndIDX},
          {"logData", log},
          {"saveDateTime", saveDateTime.ToString(kStoredDateFormat)}};
}

// Reads a run leniently at the top level: text that is not an object gives a default run, and a
// missing field keeps its zero or empty value. A log entry of the wrong shape can still throw a
// JSON exception, which LoadBattleData catches.
BS_BattleSaveData BS_BattleSaveData::FromJson(const json& j) {
  BS_BattleSaveData d;
  if (!j.is_object()) return d;
  // The key is tested first because indexing a const JSON object with a missing key is undefined.
  // A value that is not a number counts as 0.
  auto num = [&](const char* k) { return j.contains(k) && j[k].is_number() ? j[k] : json(0); };
  d.battleType = static_cast<nd::BattleTypeGroup>(num("battleType").get<int>());
  d.attackerInjuryRate = num("attackerInjuryRate").get<float>();
  d.defenserInjuryRate = num("defenserInjuryRate").get<float>();
  d.battleRound = num("battleRound").get<int>();
  d.attackerRndIDX = num("attackerRndIDX").get<int>();
  d.defenserRndIDX = num("defenserRndIDX").get<int>();
  if (j.contains("logData") && j["logData"].is_array())
    for (const auto& e : j["logData"]) d.logData.push_back(BS_Utils::LogFromJson(e));
  if (j.contains("saveDateTime") && j["saveDateTime"].is_string())
    d.saveDateTime = ParseStoredDate(j["saveDateTime"].get<std::string>());
  return d;
}

// ----- the report -----

void BS_BattleReportItem::SetData(nd::UnitGroupType group, long long total, long long alive,
                                  long long injured, long long dead) {
  lbName->SetText(BS_Utils::UnitGroupTypeToString(group));
  lbTotal->SetText(std::to_string(total));
  lbAlive->SetText(std::to_string(alive));
  lbInjured->SetText(std::to_string(injured));
  lbDead->SetText(std::to_string(dead));
}

void BS_BattleReportItem::SetSkillCountData(int s1, int s2, int s3) {
  lbSkill1->SetText(std::to_string(s1));
  lbSkill2->SetText(std::to_string(s2));
  lbSkill3->SetText(std::to_string(s3));
}

// Each entry is cut to whole units before it is added, so fractions of several unit types never
// add up to a survivor.
long long BS_BattleReport::GetTotalRemainCount(const BattleLogEntry_TroopCount& count) {
  long long n = 0;
  for (const auto& u : count.unitList) n += static_cast<long long>(u.remainCount);
  return n;
}

double BS_BattleReport::GetLosePowerCount(const BattleLogEntry_TroopCount& count) {
  double power = 0;
  for (const auto& u : count.unitList) {
    const auto* a = BS_Utils::LiveUnitAttribute(u.unitType);
    power += static_cast<double>(static_cast<long long>(u.originCount - u.remainCount)) *
             (a ? a->Power : 0.0);
  }
  return power;
}

// Decides by survivors first and by lost power second. The attacker is tested first, so the
// defender wins when both sides are wiped out, and also when the attacker has no count at all. If
// both still stand, the attacker must have lost strictly less power: 300 against 400 wins, 400
// against 400 goes to the defender.
R BS_BattleReport::Winner(const std::vector<BattleLogEntry>& log) {
  static const BattleLogEntry_TroopCount kNone;
  const auto* atk = LastCount(log, R::BRTG_Attack);
  const auto* def = LastCount(log, R::BRTG_Defense);
  const auto& a = atk ? *atk : kNone;
  const auto& d = def ? *def : kNone;
  if (GetTotalRemainCount(a) < 1) return R::BRTG_Defense;
  if (GetTotalRemainCount(d) < 1) return R::BRTG_Attack;
  return GetLosePowerCount(a) < GetLosePowerCount(d) ? R::BRTG_Attack : R::BRTG_Defense;
}

int BS_BattleReport::GetSkillCount(nd::UnitGroupSkill skill) const {
  int n = 0;
  for (const auto& e : curBattleLog)
    if (e.logType == BattleLogType::SkillActive)
      if (const auto* s = std::get_if<BattleLogEntry_Skill>(&e.logObj))
        if (s->skill == skill && s->curRate <= s->needRate) ++n;
  return n;
}

// Takes a copy of the run, so the report stays valid when the simulator's list is sorted or cut.
// rollType must be set before this call, since it selects the log entries, the injury rate and the
// start index.
void BS_BattleReport::SetData(int slot, const BS_BattleSaveData& run) {
  dataIdx = slot;
  battleData = run;
  hasData = true;
  curBattleLog.clear();
  for (const auto& e : run.logData)
    if (e.rollType == rollType) curBattleLog.push_back(e);
  const bool attacker = rollType == R::BRTG_Attack;
  curInjuryRate = attacker ? run.attackerInjuryRate : run.defenserInjuryRate;
  curRandIdx = attacker ? run.attackerRndIDX : run.defenserRndIDX;
  // Needs the run's full log: curBattleLog holds one side only, and Winner compares both.
  isWin = Winner(run.logData) == rollType;
  SetUI();
}

void BS_BattleReport::SetUI() {
  if (!hasData) return;
  engine::Object& rows = *grid;
  // Rows are reused between runs, so all are hidden first. After a run with three groups, one with
  // two shows rows 1 and 2 and leaves row 3 hidden.
  for (engine::Object* child : rows.Children()) child->SetActive(false);
  long long total = 0, alive = 0;
  if (const auto* count = LastCount(curBattleLog, rollType)) {
    int n = 0;
    for (int g = 1; g <= 8; ++g) {
      const auto group = static_cast<nd::UnitGroupType>(g);
      long long gt = 0, ga = 0;
      // Tells a group that is absent from one whose counts are zero; the latter still gets a row.
      bool any = false;
      for (const auto& u : count->unitList) {
        if (u.groupType != group) continue;
        any = true;
        gt += static_cast<long long>(u.originCount);
        ga += static_cast<long long>(u.remainCount);
      }
      if (!any) continue;
      total += gt;
      alive += ga;
      // Injured are the given percentage of the losses, rounded down, and the dead are the rest,
      // so the parts always add up to the group's total. With 1000 units, 600 alive and a rate of
      // 12.5, 400 are lost: 50 injured and 350 dead.
      const long long injured =
          static_cast<long long>(std::floor(static_cast<double>(gt - ga) * curInjuryRate / 100.0));
      // The counter rises only for groups that are present, so rows stay packed: groups 2 and 5
      // fill rows 1 and 2.
      engine::Object* o = widgets::FindOrCreatePath(rows, std::to_string(++n));
      o->SetActive(true);
      auto* item = ChildPart<BS_BattleReportItem>(*o, "");
      item->SetData(group, gt, ga, injured, gt - ga - injured);
      nd::UnitGroupSkill skills[3] = {};
      // The three skills come from the working unit table at the time of drawing, as a saved run
      // does not hold them.
      for (const auto& a : BS_BaseDataSave::instance()->Units().UnitGroup_Attribute)
        if (a.UnitGroupTypeName == group) {
          skills[0] = a.UnitGroupSkill1;
          skills[1] = a.UnitGroupSkill2;
          skills[2] = a.UnitGroupSkill3;
          break;
        }
      item->SetSkillCountData(GetSkillCount(skills[0]), GetSkillCount(skills[1]),
                              GetSkillCount(skills[2]));
    }
  }
  lbWin->GetObject().SetActive(isWin);
  lbLose->GetObject().SetActive(!isWin);
  lbWin->SetText("WIN");
  lbLose->SetText("LOSE");
  lbBattleType->SetText(BS_Utils::BattleTypeToString(battleData.battleType));
  lbRound->SetText("R:" + std::to_string(battleData.battleRound));
  lbSlot->SetText(std::to_string(dataIdx));
  lbRandIdx->SetText(std::to_string(curRandIdx));
  lbDate->SetText(battleData.saveDateTime.ToString(kDateFormat));
  lbTotal->SetText(std::to_string(total));
  lbAlive->SetText(std::to_string(alive));
  // Rounded once over all losses, not summed from the rows. Two groups that lose 5 each at 50
  // percent show 2 injured apiece, while the total shows 5.
  const long long injured = static_cast<long long>(
      std::floor(static_cast<double>(total - alive) * (curInjuryRate / 100.0)));
  lbInjured->SetText(std::to_string(injured));
  lbDead->SetText(std::to_string(total - alive - injured));
}

// ----- the scene -----

BattleSimulator* BattleSimulator::Open(engine::Object* uiRoot) {
  if (!uiRoot) return nullptr;
  // An open scene is shown again with its armies and edits kept. One that is already destroyed but
  // still found by its path is passed over, and a new one is made.
  if (engine::Object* open = widgets::FindByPath(*uiRoot, "BattleSimulator"))
    if (auto* sim = open->GetComponent<BattleSimulator>(); sim && !open->IsDestroyed()) {
      open->SetActive(true);
      return sim;
    }
  engine::Object* o = uiRoot->GetEngine().CreateObject("BattleSimulator", uiRoot);
  // Above the game's screens: the scene stands in for them while it is open.
  o->AddComponent<widgets::UIPanel>()->depth = 200;
  auto* sim = o->AddComponent<BattleSimulator>();
  // The sides must be set before Start runs: InitUI opens the newest run there, and the reports
  // pick their log entries by rollType.
  sim->attackerTroop->rollType = R::BRTG_Attack;
  sim->defenserTroop->rollType = R::BRTG_Defense;
  sim->attackerReport->rollType = R::BRTG_Attack;
  sim->defenserReport->rollType = R::BRTG_Defense;
  sim->attackFormation->rollType = R::BRTG_Attack;
  sim->defenseFormation->rollType = R::BRTG_Defense;
  sim->attackSynastry->synastryType = BS_UnitSynastryItem::SynastryType::Attack;
  sim->defenseSynastry->synastryType = BS_UnitSynastryItem::SynastryType::Defense;
  return sim;
}

void BattleSimulator::Start() {
  // Handlers hold a weak reference, so a click or back key that arrives after the scene is gone
  // does nothing.
  auto weak = WeakAs<BattleSimulator>();
  auto bind = [weak](widgets::UIButton* b, void (BattleSimulator::*op)()) {
    widgets::EventDelegate::Set(b->onClick, [weak, op] {
      if (auto* self = weak.Get()) (self->*op)();
    });
  };
  bind(btnStart.Get(), &BattleSimulator::OnClickBattleStart);
  bind(btnBattleType.Get(), &BattleSimulator::OnClickBattleTypeNext);
  bind(btnDelete.Get(), &BattleSimulator::DeleteBattleData);
  bind(btnClose.Get(), &BattleSimulator::OnClickClose);
  // The device's back key leaves the scene, as its close button does.
  if (auto* ui = ui::UIManager::instance())
    ui->TakeBackKey(GetObject().Weak(), [weak] {
      if (auto* self = weak.Get()) self->OnClickClose();
    });
  ChildPart<widgets::UILabel>(btnStart->GetObject(), "Label")->SetText(BS_Utils::SimulatorText(21));

  // The order matters. The working tables must exist before the editors start, the saved runs must
  // be in the list before InitUI shows the first and UpdateUI marks the filled slots, and the top
  // bar comes last because InitUI sets the chooser back to its first entry.
  BS_BaseDataSave::instance()->CopyBaseData();
  LoadBattleData();
  InitUI();
  UpdateUI();
  LoadTopBarData();
}

// Button names count from 1 while indexes count from 0: index 0 is "Slots/1".
widgets::UIButton* BattleSimulator::SlotButton(int index) {
  return ChildPart<widgets::UIButton>(GetObject(), "Slots/" + std::to_string(index + 1));
}

// Keys use the index from 0, unlike the button labels, so the newest run is under
// "BattleSimulator_BattleData_0".
std::string BattleSimulator::GetBattleDataKey(int index) {
  return base::Format("{0}_{1}_{2}", BASEKEY, "BattleData", index);
}

// Readable runs are appended in slot order, so the list has no gaps: if slot 3 cannot be read, the
// run of slot 4 takes position 3.
void BattleSimulator::LoadBattleData() {
  battleDataList.clear();
  for (int i = 0; i < DataSaveSlotCount; ++i) LoadBattleData(i);
}

void BattleSimulator::LoadBattleData(int index) {
  json j = BS_Utils::DataLoad(GetBattleDataKey(index));
  // A missing or unreadable slot arrives as null and is skipped without a warning.
  if (!j.is_object()) return;
  BS_BattleSaveData run;
  try {
    run = BS_BattleSaveData::FromJson(j);
  } catch (const json::exception&) {
    // A damaged slot (a value of the wrong kind) is left out, as a missing one is.
    engine::log::Warning("battle simulator: slot " + std::to_string(index) + " is damaged");
    return;
  }
  // Slot 0 is reloaded after a run: it replaces the run already in memory.
  if (index < static_cast<int>(battleDataList.size()) && index == 0)
    battleDataList[0] = std::move(run);
  else
    battleDataList.push_back(std::move(run));
}

// Writes every run held, not just the new one, because inserting at the front moves the others to
// the next slot.
void BattleSimulator::SaveBattleData() {
  for (int i = 0; i < static_cast<int>(battleDataList.size()) && i < DataSaveSlotCount; ++i)
    BS_Utils::DataSave(GetBattleDataKey(i), battleDataList[i].ToJson());
}

void BattleSimulator::DeleteBattleData() {
  for (int i = 0; i < DataSaveSlotCount; ++i) BS_Utils::DataDelete(GetBattleDataKey(i));
}

void BattleSimulator::ShowChooser() {
  curBattleType = static_cast<nd::BattleTypeGroup>(chooserIndex + 1);
  lbBattleType->SetText(BS_Utils::BattleTypeToString(curBattleType));
}

void BattleSimulator::OnClickBattleTypeNext() {
  // Wraps from the last type to the first.
  chooserIndex = (chooserIndex + 1) % kLastBattleType;
  ShowChooser();
}

void BattleSimulator::InitUI() {
  chooserIndex = 0;
  ShowChooser();
  // The list is newest first, so this shows the latest run.
  if (!battleDataList.empty()) OnClickSavedBtn(0);
  attackerTroop->OnShow();
  defenserTroop->OnShow();
  unitSkill->Init();
  attackFormation->Init();
  defenseFormation->Init();
  attackSynastry->Init();
  defenseSynastry->Init();
}

void BattleSimulator::UpdateUI() {
  auto weak = WeakAs<BattleSimulator>();
  for (int i = 0; i < DataSaveSlotCount; ++i) {
    widgets::UIButton* b = SlotButton(i);
    ChildPart<widgets::UILabel>(b->GetObject(), "Label")->SetText(std::to_string(i + 1));
    auto* sprite = ChildPart<widgets::UISprite>(b->GetObject(), "");
    // Buttons are kept between updates, so the old handler is removed first; an empty slot is then
    // left without one.
    b->onClick.clear();
    if (i < static_cast<int>(battleDataList.size())) {
      sprite->SetSpriteName("button_smallred");
      widgets::EventDelegate::Set(b->onClick, [weak, i] {
        if (auto* self = weak.Get()) self->OnClickSavedBtn(i);
      });
    } else {
      sprite->SetSpriteName("input_box");
    }
  }
}

void BattleSimulator::LoadTopBarData() {
  auto* store = core::ApplicationData::DeviceStore();
  const std::string base = BASEKEY;
  const int type = store ? store->GetInt(base + "_BattleType") : 0;
  const int round = store ? store->GetInt(base + "_Round") : 0;
  const float rate = store ? store->GetFloat(base + "_CountAttackRate") : 0.f;
  // A stored type outside the chooser's range falls back to the first entry. Type 3 becomes index
  // 2, and ShowChooser turns that back into type 3.
  chooserIndex = type >= 1 && type <= kLastBattleType ? type - 1 : 0;
  ShowChooser();
  // A battle needs at least one round, so a 0 from the store, or from having no store, becomes 1.
  curRound = round == 0 ? 1 : round;
  curCountAttackRate = rate;
  iptRound->Set(std::to_string(curRound), false);
  iptCountAttackRate->Set(Rate4(curCountAttackRate), false);
}

void BattleSimulator::SaveTopBarData() {
  auto* store = core::ApplicationData::DeviceStore();
  if (!store) return;
  const std::string base = BASEKEY;
  store->SetInt(base + "_BattleType", static_cast<int>(curBattleType));
  store->SetInt(base + "_Round", curRound);
  store->SetFloat(base + "_CountAttackRate", curCountAttackRate);
}

// Moves the top bar into the fields a run reads and stores it for the next opening. It has to run
// before SimulationInfoToData, which takes the round, the type and BS_Utils::CountAttackRate as
// they stand.
void BattleSimulator::ChangeValue() {
  // The type is read back from the label's text, so StringToBattleType must accept exactly what
  // BattleTypeToString writes.
  curBattleType = BS_Utils::StringToBattleType(lbBattleType->Text());
  curRound = BS_Utils::StringToInt(iptRound->Value());
  // A negative rate becomes 0 and an infinite one the largest float.
  curCountAttackRate = std::clamp(BS_Utils::StringToFloat(iptCountAttackRate->Value()), 0.f,
                                  std::numeric_limits<float>::max());
  BS_Utils::CountAttackRate = curCountAttackRate;
  // Only the shown text is rounded: after an entry of 0.12346 the field reads 0.1235, while the
  // run uses the full value.
  iptCountAttackRate->Set(Rate4(curCountAttackRate), false);
  SaveTopBarData();
}

namespace {

// A unit edited to no hit points takes no part (the replay refuses such a unit) and counts as
// dead: it is added to every count of its side with nothing left.
bool HasHitPoints(nd::UnitType type) {
  // A type without a row in the working table is treated like one with no hit points.
  const auto* a = BS_Utils::LiveUnitAttribute(type);
  return a && a->Hp > 0;
}

// Gives GetSimulationUnitData's skipped units back to the report. They are added to each count of
// the side because the report reads only the last one. 500 such units raise the total by 500 and
// the survivors by 0, and their power counts as lost when the winner is judged.
void AddUnitsWithoutHitPoints(std::vector<BattleLogEntry>& log, BS_TroopInfo& troop, R side) {
  for (auto& e : log) {
    if (e.logType != BattleLogType::TroopCount || e.rollType != side) continue;
    auto* count = std::get_if<BattleLogEntry_TroopCount>(&e.logObj);
    if (!count) continue;
    for (int g = 1; g <= 8; ++g) {
      auto it = troop.unitDataList.find(static_cast<nd::UnitGroupType>(g));
      if (it == troop.unitDataList.end()) continue;
      for (const auto& d : it->second)
        if (d.unitCount > 0 && !HasHitPoints(d.unitType))
          count->unitList.push_back(
              {it->first, d.unitType, static_cast<double>(static_cast<int32_t>(d.unitCount)), 0});
    }
  }
}

}  // namespace

// Lists the army group by group from 1 to 8, so the order of units does not depend on how
// unitDataList is arranged. Both optional lists are created even for an empty army.
packet_client2continent::BattleMonsterInfo BattleSimulator::GetSimulationUnitData(
    BS_TroopInfo& troop) {
  packet_client2continent::BattleMonsterInfo info;
  info.Units.emplace();
  info.KillUnit.emplace();
  for (int g = 1; g <= 8; ++g) {
    auto it = troop.unitDataList.find(static_cast<nd::UnitGroupType>(g));
    if (it == troop.unitDataList.end()) continue;
    for (const auto& d : it->second) {
      // Must use the same test as AddUnitsWithoutHitPoints; otherwise a unit would be counted
      // twice or not at all.
      if (!HasHitPoints(d.unitType)) continue;
      packet_client2continent::BattleUnitInfo unit;
      unit.Type = static_cast<decltype(unit.Type)>(d.unitType);
      unit.OriginCount = static_cast<decltype(unit.OriginCount)>(static_cast<int32_t>(d.unitCount));
      info.Units->push_back(unit);
    }
  }
  return info;
}

// Gathers all input of a run in one value. The start indexes are asked for once here, and the
// saved run copies them from this value, so it records the ones the battle was played with.
BattleSimulator::SimulatorDataClass BattleSimulator::SimulationInfoToData() {
  SimulatorDataClass data;
  data.battleType = curBattleType;
  data.totalRound = curRound;
  data.attackerRndIdx = attackerTroop->GetRandomKey();
  data.defenserRndIdx = defenserTroop->GetRandomKey();
  data.attacker.push_back(GetSimulationUnitData(*attackerTroop));
  data.defenser.push_back(GetSimulationUnitData(*defenserTroop));
  data.countAttackRate = BS_Utils::CountAttackRate;
  return data;
}

void BattleSimulator::OnClickBattleStart() {
  ChangeValue();
  const SimulatorDataClass data = SimulationInfoToData();
  BattleLogicPlayer player;
  {
    // The block keeps the working tables installed for both the setup and the battle, and its end
    // brings the game's own tables back before anything else runs.
    BS_BaseDataSave::ScopedTables tables;
    player.SetData_simulator(data);
    player.PlayBattle();
  }
  engine::log::Info(player.ResultText());
  BS_BattleSaveData run;
  run.battleType = data.battleType;
  run.attackerInjuryRate = attackerTroop->GetInjuryRate();
  run.defenserInjuryRate = defenserTroop->GetInjuryRate();
  run.battleRound = data.totalRound;
  run.attackerRndIDX = data.attackerRndIdx;
  run.defenserRndIDX = data.defenserRndIdx;
  run.saveDateTime = base::Now();
  run.logData = player.GetBattleLog();
  // Done before the run enters the list, so the stored log and the reports both include these
  // units.
  AddUnitsWithoutHitPoints(run.logData, *attackerTroop, R::BRTG_Attack);
  AddUnitsWithoutHitPoints(run.logData, *defenserTroop, R::BRTG_Defense);
  // In front, so that a run made within the same clock tick as another still sorts first.
  battleDataList.insert(battleDataList.begin(), std::move(run));
  // Sorts newest first. The sort is stable, so runs with equal times keep their order and the new
  // one stays in front.
  std::stable_sort(battleDataList.begin(), battleDataList.end(),
                   [](const BS_BattleSaveData& a, const BS_BattleSaveData& b) {
                     return a.saveDateTime > b.saveDateTime;
                   });
  // The oldest runs are at the end, so the cut drops those: an eleventh run pushes out the tenth.
  if (static_cast<int>(battleDataList.size()) > DataSaveSlotCount)
    battleDataList.resize(DataSaveSlotCount);
  SaveBattleData();
  // Replaces the run in memory with its stored form, so the report below shows what a later
  // opening of the scene will read.
  LoadBattleData(0);
  UpdateUI();
  OnClickSavedBtn(0);
}

// Takes a list position from 0; the reports show it as a slot number from 1. An index past the
// saved runs leaves the reports as they are.
void BattleSimulator::OnClickSavedBtn(int index) {
  if (index < 0 || index >= static_cast<int>(battleDataList.size())) {
    engine::log::Info("Not Exist Data");
    return;
  }
  attackerReport->SetData(index + 1, battleDataList[index]);
  defenserReport->SetData(index + 1, battleDataList[index]);
}

void BattleSimulator::OnClickClose() { GetEngine().Destroy(&GetObject()); }

// ----- the way in -----

void BattleSimulatorOpenBtn::Awake() {
  View::Awake();
  // A button already on the object is reused, and its click action is replaced.
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  if (!b) b = GetObject().AddComponent<widgets::UIButton>();
  auto weak = WeakAs<BattleSimulatorOpenBtn>();
  widgets::EventDelegate::Set(b->onClick, [weak] {
    auto* self = weak.Get();
    if (!self) return;
    // Climbs from the button to the nearest object with a UIRoot, so the scene is not placed
    // inside the panel that holds the button. Without such a parent the walk ends at null, and
    // Open does nothing.
    engine::Object* o = &self->GetObject();
    while (o && !o->GetComponent<widgets::UIRoot>()) o = o->Parent();
    BattleSimulator::Open(o);
  });
}

// Makes the button's component known to the view templates by name, so it must run before a
// template that uses that name is built.
void RegisterBattleSimulator() {
  widgets::ViewTemplates::RegisterComponentType<BattleSimulatorOpenBtn>("BattleSimulatorOpenBtn");
}

}  // namespace battle
