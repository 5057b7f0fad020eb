#include "devserver/continent/ContinentServerImpl.h"

#include <algorithm>
#include <cmath>

#include "devserver/continent/BattlePlay.h"
#include "devserver/continent/WorldCodes.h"
#include "engine/Log.h"
#include "rules/hero/UnitRules.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/UnitTable.h"

namespace devserver {

// A hunting report the fixture files reads as the battle its replay plays: its troops and start
// indexes stand, the deaths, kills and the winner come from the fight. One marked "asFiled" is a
// report made to disagree with its replay and stays as written.
void ContinentServer::Impl::ReplayCannedHunts(base::Json& box) {
  if (!box.is_array() || !battleplay::Judge::HasSheets()) return;
  std::optional<battleplay::Judge> judge;
  for (auto& m : box) {
    if (!m.is_object() || m.value("MailType", 0) != worldcodes::kMailHuntingResult ||
        m.value("asFiled", false))
      continue;
    auto body = m.find("Body");
    if (body == m.end() || !body->is_object()) continue;
    if (!judge) judge.emplace();
    const battleplay::Outcome fight = judge->ReplayHunt(*body);
    if (!fight.played)
      engine::log::Warning("continent server: the canned hunt " + m.value("UUID", std::string()) +
                           " keeps its figures: " + fight.fault);
  }
}

// The mailboxes start from the fixture's at the first mail they hold; the world's reports and
// the scripted lords' letters are filed as they come.
void ContinentServer::Impl::StartMail() {
  if (mailStarted) return;
  mailStarted = true;
  std::optional<base::Json> box;
  {
    std::lock_guard<std::mutex> lock(mutex);
    box = mailbox;
  }
  if (box) {
    ReplayCannedHunts(*box);
    mail.Load(*box, PlayerID(), Now());
  }
  lords.fileMail = [this](const std::string& to, uint16_t category, base::Json m,
                          ContinentLords::Pushes& out) {
    mail.File(to, category, std::move(m), out);
  };
  lords.holdsInvitation = [this](const std::string& lordID, const std::string& uuid,
                                 const std::string& code) {
    return mail.HoldsInvitation(lordID, uuid, code);
  };
}

std::optional<base::Json> ContinentServer::Impl::MailReply(Session& s, CommandID cmd,
                                                           const base::Json& request) {
  StartMail();
  // Without lords the owner's reports go to the mailbox of a session that named none.
  if (world)
    for (const std::string& id : world->LordIDs())
      mail.FileReports(id == world->Owner() ? PlayerID() : id, world->Reports(id));
  ContinentLords::Pushes pushes;
  if (cmd == CommandID::GetMailAttachedItems && s.play->items)
    for (const auto& item : mail.AttachedItems(s.lord ? s.lord->lordID : PlayerID(), request))
      s.play->items->Grant(item.ItemType, item.ItemCount);
  auto reply =
      mail.Reply(s.lord ? s.lord->lordID : PlayerID(), cmd, request, Now(), &lords, pushes);
  Deliver(pushes);
  return reply;
}

void ContinentServer::Impl::StartDungeon(Session& s) {
  StartPlay(dungeon, s.play->dungeon, "dungeon");
}

void ContinentServer::Impl::StartGreatmen(Session& s) {
  StartPlay(greatmen, s.play->greatmen, "great men");
  if (!s.play->greatmen) return;
  // A buff skill's buff joins the lord's own buffs, where the buff replies read it.
  std::weak_ptr<LordPlay> weak = s.play;
  s.play->greatmen->grantBuff = [weak](const base::Json& buff, int64_t now) {
    if (auto play = weak.lock(); play && play->items) play->items->GrantBuff(buff, now);
  };
}

void ContinentServer::Impl::StartQuests(Session& s) {
  StartPlay(questFixture, s.play->quests, "quests");
}

// A jackpot is news for every lord on the continent, the winner too.
std::optional<base::Json> ContinentServer::Impl::PlayMiniGame(Session& s, CommandID cmd,
                                                              const base::Json& request) {
  std::optional<MiniGamePlay::Jackpot> won;
  auto reply = s.play->minigames->Reply(cmd, request, Now(), s.play->items.get(), &won);
  if (won) {
    const ContinentLords::Lord* lord = lords.FindLord(LordOf(s));
    base::Json body{{"MinigameType", won->game},
                    {"JackpotRewardType", won->rewardType},
                    {"JackpotRewardValue", std::min<int64_t>(won->value, INT32_MAX)},
                    {"LordNickname", lord ? lord->nickname : std::string()}};
    std::vector<uint8_t> frame;
    if (std::string err = Notification(NotiID::MinigameJackpot, body, frame); !err.empty())
      engine::log::Error("continent server: jackpot notification: " + err);
    else
      Broadcast(std::move(frame));
  }
  return reply;
}

void ContinentServer::Impl::StartConquest(Session& s) {
  if (!s.play->conquest) StartPlay(conquestFixture, s.play->conquest, "conquest");
}

// A lord's quest pushes reach every session of the lord, after the reply that caused them.
void ContinentServer::Impl::PushQuests(Session& s,
                                       const std::vector<ContinentQuests::Push>& pushes) {
  for (const auto& push : pushes) {
    std::vector<uint8_t> frame;
    if (std::string err = Notification(push.id, push.body, frame); !err.empty()) {
      engine::log::Error("continent server: quest notification: " + err);
      continue;
    }
    for (auto& other : sessions)
      if (other.get() == &s || (s.lord && other->lord && other->lord->lordID == s.lord->lordID))
        SendTo(*other, frame);
  }
}

// The lord's tutorial progress, read from its scripted replies on first use.
ContinentTutorial& ContinentServer::Impl::TutorialOf(Session& s) {
  if (!s.play->tutorial) {
    s.play->tutorial = std::make_unique<ContinentTutorial>();
    s.play->tutorial->Load(ScriptOf(CommandID::GetForcedTutorialStep, {}, s.lord),
                           ScriptOf(CommandID::MyLordInfo, {}, s.lord));
  }
  return *s.play->tutorial;
}

// The tutorial's commands; while the lord plays the forced tutorial, the log shows each
// command its client let through, and once it finished, what the client's restore asks.
std::optional<base::Json> ContinentServer::Impl::PlayTutorial(Session& s, CommandID id,
                                                              const base::Json& request) {
  ContinentTutorial& tutorial = TutorialOf(s);
  if (tutorial.InForcedTutorial() || tutorial.FinishedNow()) {
    const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(id));
    const std::string command = std::to_string(static_cast<int>(id)) + " " + (row ? row->name : "");
    const bool during = tutorial.InForcedTutorial();
    engine::log::Info(std::string("continent server: ") + (during ? "in" : "after") +
                      " the forced tutorial " + LordOf(s) + " sent " + command);
    if (during && !ContinentTutorial::LetThrough(id))
      engine::log::Warning("continent server: the forced tutorial's filter let through " + command);
  }
  if (id == CommandID::ConfirmContentTutorial)
    engine::log::Info("continent server: " + LordOf(s) + " confirmed the content tutorial " +
                      std::to_string(request.value("ContentType", 0)));
  return tutorial.Reply(id, request,
                        world ? world->TownOf(LordOf(s)) : std::vector<int32_t>{500, 500});
}

// The fixtures' raids on great men: a lord whose great man was carried off hears that its
// great men changed.
void ContinentServer::Impl::AdvanceGreatmen() {
  ContinentLords::Pushes pushes;
  const int64_t now = Now();
  const base::Json flag{{"Flags", uint64_t{1} << static_cast<int>(
                                      nDataTables::ChangeDataFlag::CDF_ChangeGreatmanState)}};
  for (auto& [lordID, play] : lordPlays)
    if (play->greatmen && play->greatmen->Advance(now))
      pushes.push_back({lordID, NotiID::UpdateChangedFlags, flag});
  Deliver(pushes);
}

namespace {

// The barrack whose best unit a mustering skill adds.
nDataTables::BuildingType MusteringBarrack(nDataTables::ActiveEffectType type) {
  using A = nDataTables::ActiveEffectType;
  using B = nDataTables::BuildingType;
  switch (type) {
    case A::AET_CreatFootmanBarrackHighestTearUnit:
      return B::BT_FootmanBarrack;
    case A::AET_CreatArcheryBarrackHighestTearUnit:
      return B::BT_ArcheryBarrack;
    case A::AET_CreatRiderBarrackHighestTearUnit:
      return B::BT_RiderBarrack;
    case A::AET_CreatSiegeBarrackHighestTearUnit:
      return B::BT_SiegeBarrack;
    default:
      return B::BT_None;
  }
}

}  // namespace

void ContinentServer::Impl::ApplyGreatmanSkill(Session& s, const base::Json& request,
                                               base::Json& reply) {
  using A = nDataTables::ActiveEffectType;
  const auto table = datatables::GreatmanTable();
  if (!table) return;
  const auto skill = table->GetGreatmanSkillType(request.value("GreatmanType", uint16_t{0}),
                                                 request.value("SlotType", 0));
  const auto row =
      std::find_if(table->GreatmanSkill_Active.begin(), table->GreatmanSkill_Active.end(),
                   [skill](const nDataTables::cGreatmanSkill_Active& r) {
                     return r.GreatmanSkillType == skill;
                   });
  if (row == table->GreatmanSkill_Active.end()) return;
  const std::string lordID = LordOf(s);
  const float value = row->EffectValue;
  const int64_t nanoSec =
      std::isfinite(value) && value > 0
          ? static_cast<int64_t>(std::min<double>(value, 9.2e9)) * 1'000'000'000LL
          : 0;
  auto shorten = [&](const char* key) {
    if (s.play->items) s.play->items->ShortenWork(key, nanoSec);
  };
  std::string what;
  switch (row->ActiveEffectType) {
    case A::AET_AccelerationTownBuildTime:
      shorten("hammer:*");
      what = "every hammer's work shortened";
      break;
    case A::AET_AccelerationTechResearchTime:
      shorten("tech");
      what = "the research shortened";
      break;
    case A::AET_AccelerationAllTroopTrainingTime:
      shorten("train:*");
      what = "every training shortened";
      break;
    case A::AET_StaminaRecovery:
      s.play->staminaGained += static_cast<int64_t>(std::max(0.f, value));
      what = "stamina +" + std::to_string(static_cast<int64_t>(std::max(0.f, value)));
      break;
    case A::AET_GetAllResourceRightaway: {
      base::Json& wallet = LordWallet(s);
      if (!wallet.contains("RcsWallet") || !wallet["RcsWallet"].is_array()) break;
      const int64_t add = static_cast<int64_t>(std::max(0.f, value));
      for (auto& r : wallet["RcsWallet"]) {
        const int type = r.value("Type", 0);
        // Iron, food, wood and stone; never the silver coins.
        if (type >= 2 && type <= 5) r["Amount"] = r.value("Amount", int64_t{0}) + add;
      }
      what = "every resource +" + std::to_string(add);
      break;
    }
    case A::AET_CreatFootmanBarrackHighestTearUnit:
    case A::AET_CreatArcheryBarrackHighestTearUnit:
    case A::AET_CreatRiderBarrackHighestTearUnit:
    case A::AET_CreatSiegeBarrackHighestTearUnit: {
      // The barrack trains the groups the client's own rule gives it.
      const auto barrack = MusteringBarrack(row->ActiveEffectType);
      const nDataTables::cUnit_Attribute* best = nullptr;
      for (const auto& u : datatables::UnitTable()->Unit_Attribute)
        if (rules::GameUtils::UnitGroupTypeToTrainingBuildingType(u.UnitGroupTypeName) == barrack &&
            (!best || u.UnitTier > best->UnitTier))
          best = &u;
      if (!best) {
        what = "no unit of the barrack to muster";
        break;
      }
      const int64_t count = static_cast<int64_t>(std::max(0.f, value));
      // A muster of none lists no unit, so the town is told of no troops.
      if (count <= 0) {
        what = "no " + best->UnitName + " mustered";
        break;
      }
      const base::Json units = base::Json::array(
          {base::Json{{"Type", static_cast<int>(best->UnitTypeName)}, {"Count", count}}});
      if (world) world->AddTownUnits(lordID, units);
      reply["RewardUnitList"] = units;
      what = std::to_string(count) + " " + best->UnitName + " mustered";
      break;
    }
    case A::AET_Recall:
      what = std::to_string(world ? world->RecallHome(lordID, Now()) : 0) + " march(es) home";
      break;
    case A::AET_DefenseWeaponCraft: {
      TownWorkPlay::Context ctx;
      ctx.wallet = &LordWallet(s);
      ctx.scripted = [&](CommandID scripted) { return Script(scripted, {}, s.lord); };
      what = s.play->work.CraftBySkill(static_cast<int64_t>(std::max(0.f, value)), Now(), ctx);
      break;
    }
    case A::AET_CompleteSearchingTownRuin:
      if (s.play->artifacts) what = s.play->artifacts->FinishDigBySkill(Now());
      break;
    case A::AET_TakeArtifactFragment: {
      if (!s.play->artifacts) break;
      const int64_t count = static_cast<int64_t>(std::max(0.f, value));
      reply["RewardItemList"] = s.play->artifacts->FragmentsBySkill(count);
      if (!reply["RewardItemList"].empty())
        what = std::to_string(count) + " artifact fragments to the storeroom";
      break;
    }
    default:
      break;
  }
  if (!what.empty()) engine::log::Info("continent server: " + lordID + " great-man skill: " + what);
}

}  // namespace devserver
