#include "rules/battle/CardBattleReplay.h"

#include "core/Debug.h"
#include "protocol/BattleRecords.h"
#include "protocol/MailBodyRecords.h"
#include "rules/battle/BattleReportRecords.h"
#include "rules/hero/UnitRules.h"
#include "rules/text/LocalText.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

namespace {

// Units lost (injured and dead) as a troop, for their power.
float LostPower(const std::optional<std::vector<pc::BattleUnitInfo>>& units) {
  std::vector<pc::UnitObj> lost;
  if (units)
    for (const auto& u : *units)
      lost.push_back({.Type = u.Type, .Count = u.InjuredCount + u.DeathCount});
  return GetPower(std::optional<std::vector<pc::UnitObj>>(std::move(lost)));
}

template <class Body>
std::pair<double, double> MonsterBattleLosses(const Body& body) {
  const double mine =
      body.AttackerTotalBattleInfo ? LostPower(body.AttackerTotalBattleInfo->Units) : 0;
  double monster = 0;
  if (body.MonsterUnits)
    for (const auto& m : *body.MonsterUnits) monster += LostPower(m.Units);
  return {mine, monster};
}

void ShowOk(std::string_view sheet, int key) {
  if (auto& show = GetCardBattleReplayHooks().showOk) show(LocalText(sheet, key));
}

bool Open(const protocol::MailBody& mail, bool win, bool myAttack) {
  auto& hooks = GetCardBattleReplayHooks();
  // Without the popup nothing plays: the caller must not count the replay as shown.
  if (!hooks.openPlayback) return false;
  auto player = hooks.playBattle ? hooks.playBattle(mail) : nullptr;
  // A report that did not replay (the replay logged why) has nothing to show; the player hears
  // so instead of a tap that does nothing.
  if (!player) {
    ShowOk("String_UI_Mail", 16);
    return false;
  }
  hooks.openPlayback(std::move(player), mail, win, myAttack);
  return true;
}

}  // namespace

CardBattleReplayHooks& GetCardBattleReplayHooks() {
  static CardBattleReplayHooks hooks;
  return hooks;
}

bool CheckAndOpenCardBattlePopup(const protocol::MailBody& _mailData, const std::string& lordID) {
  auto& hooks = GetCardBattleReplayHooks();
  if (auto report = _mailData.As<pc::BattleReportMailBody>()) {
    const auto mine = hooks.reportSide ? hooks.reportSide(*report, true, lordID) : std::nullopt;
    const auto enemy = hooks.reportSide ? hooks.reportSide(*report, false, lordID) : std::nullopt;
    if (!mine || !enemy || mine->losePower <= 0 || enemy->losePower <= 0 || mine->killCount < 1 ||
        enemy->killCount < 1) {
      ShowOk("String_UI_Mail", 16);
      return false;
    }
    return Open(_mailData, mine->checkWin, mine->checkAttack);
  }
  if (auto hunting = _mailData.As<pc::HuntingResultMailBody>()) {
    // The report's two sides as the report screens build them: the first entry of each list.
    const MarchInfoInBattleReportMail hunter(*hunting, false);
    const MarchInfoInBattleReportMail monster(*hunting, true);
    if (hunter.losePower > 0 || monster.losePower > 0) return Open(_mailData, hunting->IsWin, true);
  } else if (auto alliance = _mailData.As<pc::AllianceMonsterAttackResultMailBody>()) {
    const auto [mine, monster] = MonsterBattleLosses(*alliance);
    if (mine > 0 || monster > 0) return Open(_mailData, mine < monster, true);
  } else if (auto bandit = _mailData.As<pc::EliteBanditAttackResultMailBody>()) {
    const auto [mine, monster] = MonsterBattleLosses(*bandit);
    if (mine > 0 || monster > 0) return Open(_mailData, bandit->IsWin, true);
  } else {
    // No battle to play; reporting success here would hide a wrong button.
    core::Debug::Log("CheckAndOpenCardBattlePopup: no battle in a mail body of type " +
                     std::string(_mailData.desc ? _mailData.desc->name : "none"));
    ShowOk("String_UI_Mail", 16);
    return false;
  }
  ShowOk("String_UI_Field", 22);
  return false;
}

}  // namespace rules::GameUtils
