/*
 * Turns the leader, row and result figures handed over by the report rules into text on labels
 * found by path under the popup's root. Each of the three setters picks its side with SideOf,
 * builds a path and ends in Write. Only AddRow keeps state, a row counter per side that gives each
 * row its own path.
 */
#include "battle/card/MailReplayCardBattleDetailUI.h"

#include <cmath>

#include "base/Format.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace battle {

namespace {

const char* SideOf(bool ally) { return ally ? "Panel/Ally/" : "Panel/Enemy/"; }

void Write(engine::Object& root, const std::string& path, const std::string& text) {
  engine::Object* o = widgets::FindOrCreatePath(root, path);
  auto* label = o->GetComponent<widgets::UILabel>();
  if (!label) label = o->AddComponent<widgets::UILabel>();
  label->SetText(text);
}

std::string Number(double value) { return base::Format("{0:N0}", std::llround(value)); }

}  // namespace

void MailReplayCardBattleDetailUI::SetLeader(bool ally,
                                             const rules::GameUtils::BattleDetailLeader& leader) {
  const std::string at = std::string(SideOf(ally)) + "Leader/";
  // With the initial "ABC" and the name "Kim" this gives "(ABC)Kim"; an empty initial leaves the
  // bare name without brackets.
  const std::string name = leader.allianceInitial.empty()
                               ? leader.name
                               : "(" + leader.allianceInitial + ")" + leader.name;
  Write(GetObject(), at + "Name", name);
  Write(GetObject(), at + "Power", Number(leader.power));
}

void MailReplayCardBattleDetailUI::AddRow(bool ally, const rules::GameUtils::BattleDetailRow& row) {
  // The counter moves on with each call, so call order is row order: the third ally row lands
  // under "Panel/Ally/Rows/2/". Filling the same popup again appends rows instead of replacing
  // them.
  const std::string at =
      std::string(SideOf(ally)) + "Rows/" + std::to_string(rows_[ally ? 0 : 1]++) + "/";
  int64_t origin = 0, dead = 0, injured = 0, kills = 0;
  for (const auto& u : row.units) {
    origin += u.OriginCount;
    dead += u.DeathCount;
    injured += u.InjuredCount;
  }
  for (const auto& k : row.kills) kills += k.KillCount;
  // A total row has no nickname: its lord count stands in its place.
  Write(GetObject(), at + "Nick",
        row.nickname.empty() ? "x" + std::to_string(row.troopCount) : row.nickname);
  Write(GetObject(), at + "Troops",
        base::Format("{0:N0} / {1:N0} / {2:N0} / {3:N0}", origin, dead, injured, kills));
}

void MailReplayCardBattleDetailUI::SetShortBattleResultUI(bool mine, double remainPower,
                                                          int64_t injured, int64_t dead,
                                                          int64_t remain, int64_t kill) {
  const std::string at = std::string(SideOf(mine)) + "Result/";
  Write(GetObject(), at + "RemainPower", Number(remainPower));
  // Shown as remain, dead, injured, kill, while the parameters arrive as injured, dead, remain,
  // kill. All four are int64_t, so a swap would still compile.
  Write(GetObject(), at + "Units",
        base::Format("{0:N0} / {1:N0} / {2:N0} / {3:N0}", remain, dead, injured, kill));
}

}  // namespace battle
