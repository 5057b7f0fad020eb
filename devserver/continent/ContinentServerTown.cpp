#include "devserver/continent/ContinentServerImpl.h"

#include "tables/enums/ItemEnums.h"

namespace devserver {

// When the lord's treatment, research or builder's work ends, as the lord's town plays it or
// else as its scripted town has it: what a help request on it shortens.
int64_t ContinentServer::Impl::WorkEnd(const std::string& lordID, uint16_t helpType) const {
  if (helpType < 1 || helpType > 4) return 0;  // ALHT_Treat, ALHT_TownTech, ALHT_Hammer0/1
  const int slot = helpType - 1;               // the two builders' hammer slots, 2 and 3
  if (auto it = lordPlays.find(lordID); it != lordPlays.end()) {
    const auto& play = *it->second;
    const std::optional<int64_t> end = helpType == 1   ? play.troops.TreatmentEnd()
                                       : helpType == 2 ? play.work.ResearchEnd()
                                                       : play.work.HammerEnd(slot);
    if (end) return *end;
  }
  const CommandID cmd = helpType == 1   ? CommandID::MyTownTreatmentInfo
                        : helpType == 2 ? CommandID::MyTownTechResearchInfo
                                        : CommandID::MyHammerInfo;
  const LordEntry* lord = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [name, entry] : lordsByName)
      if (entry.lordID == lordID) lord = &entry;
  }
  const std::optional<base::Json> reply = ScriptOf(cmd, {}, lord, true);
  if (!reply || !reply->is_object()) return 0;
  if (helpType > 2) {
    for (const auto& h : reply->value("Hammers", base::Json::array()))
      if (h.is_object() && h.value("Slot", 0) == slot && h.value("State", 1) != 1)
        return h.value("EndTick", int64_t{0});
    return 0;
  }
  if (!reply->contains("Info") || !(*reply)["Info"].is_object()) return 0;
  return (*reply)["Info"].value("EndTick", int64_t{0});
}

// A collected production joins the lord's wallet, so that the wallet the client asks for next
// holds it.
void ContinentServer::Impl::CreditCollection(const base::Json& reply, base::Json& wallet) {
  if (!reply.is_object()) return;
  const base::Json collected = reply.value("CollectedResource", base::Json::object());
  const base::Json resource =
      collected.is_object() ? collected.value("Resource", base::Json::object()) : base::Json();
  if (!resource.is_object()) return;
  const int64_t amount = resource.value("Amount", int64_t{0});
  if (amount > 0) AddToWallet(wallet, resource.value("Type", uint16_t{0}), amount);
}

// A resource building's boost, by the type of the building on the request's point.
base::Json ContinentServer::Impl::PlayResourceBoost(Session& s, CommandID cmd,
                                                    const base::Json& request) {
  const int pos = request.value("BuildingPos", 0);
  int type = 0;
  if (const auto reply = ScriptOf(CommandID::MyBuildingInfo, {}, s.lord);
      reply && reply->is_object())
    for (const base::Json& b : reply->value("Buildings", base::Json::array()))
      if (b.is_object() && b.value("Pos", 0) == pos) {
        type = b.value("Type", 0);
        break;
      }
  base::Json reply = s.play->items->BoostBuilding(cmd, type, Now(), LordWallet(s));
  engine::log::Info("continent server: " + LordOf(s) + " boosted the building on point " +
                    std::to_string(pos) +
                    (reply.contains("Error") ? " refused: " + reply["Error"].get<std::string>()
                     : cmd == CommandID::BoostResourceBuildingInPosByGoldCoin ? " for gold"
                                                                              : " with its item"));
  return reply;
}

// A build-point group opens once, when the castle has reached the group's town level. A server
// without the built-in sheets has no levels to check and keeps its scripted reply.
std::optional<base::Json> ContinentServer::Impl::PlayOpenGroup(Session& s,
                                                               const base::Json& request) {
  const auto group = request.value("OpenBuildingPointGroup", uint16_t{0});
  auto refused = [&](const char* why) {
    engine::log::Info("continent server: " + LordOf(s) + " could not open build-point group " +
                      std::to_string(group) + ": " + why);
    return base::Json{{"Error", why}};
  };
  if (!core::Resmanager::BuiltInResources()) return std::nullopt;
  int level = -1;
  {
    datatables::DataTables::ThreadStore::Use use(buildingTables);
    for (const auto& row : datatables::BuildingTable()->BuildingPointGroup_Attribute)
      if (static_cast<uint16_t>(row.BuildingPointGroup) == group)
        level = row.BuildingPoingGroupActiveTownLevel;
  }
  if (group == 0 || level < 0) return refused("EC_InvalidParam");
  const auto lord = ScriptOf(CommandID::MyLordInfo, {}, s.lord);
  base::Json owned = lord && lord->is_object() && lord->contains("LordInfo")
                         ? (*lord)["LordInfo"].value("OwnedBuildingPointList", base::Json::array())
                         : base::Json::array();
  for (uint16_t g : s.play->openedGroups) owned.push_back(g);
  for (const base::Json& g : owned)
    if (g.is_number() && g.get<int>() == group) return refused("EC_InvalidObjectState");
  if (CastleLevel(s) < level) return refused("EC_InvalidObjectState");
  s.play->openedGroups.push_back(group);
  engine::log::Info("continent server: " + LordOf(s) + " opened build-point group " +
                    std::to_string(group));
  return base::Json::object();
}

// A caught thief pays the lord the next reward of the server's list once the castle has the
// thief content's level. A server without the built-in sheets or the lord's items keeps its
// scripted reply.
std::optional<base::Json> ContinentServer::Impl::PlayCatchThief(Session& s) {
  if (!core::Resmanager::BuiltInResources() || !s.play->items) return std::nullopt;
  int openLevel = -1;
  {
    datatables::DataTables::ThreadStore::Use use(buildingTables);
    for (const auto& row : datatables::BuildingTable()->ContentLimit_Data)
      if (row.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_CatchTheThief) {
        openLevel = row.OpenCastleLevel;
        break;
      }
  }
  if (world) s.play->thief.EscapeFirst(world->ThiefEscapes());
  std::string what;
  base::Json reply =
      s.play->thief.Catch(CastleLevel(s), openLevel, *s.play->items, LordWallet(s), &what);
  engine::log::Info("continent server: " + LordOf(s) + " " + what);
  return reply;
}

namespace {
// The level of the first building of a type in a MyBuildingInfo reply, `none` without one.
int LevelIn(const base::Json& reply, int type, int none) {
  if (!reply.is_object()) return none;
  for (const base::Json& b : reply.value("Buildings", base::Json::array()))
    if (b.is_object() && b.value("Type", 0) == type) return b.value("Level", 1);
  return none;
}
}  // namespace

// The level of the lord's castle as its building list names it (1 without one).
int ContinentServer::Impl::CastleLevel(Session& s) const { return BuildingLevel(s, 1, 1); }

// The level of the lord's first building of a type, `none` without one.
int ContinentServer::Impl::BuildingLevel(Session& s, int type, int none) const {
  if (s.play->work.Loaded()) return s.play->work.BuildingLevel(type).value_or(none);
  const std::optional<base::Json> reply = ScriptOf(CommandID::MyBuildingInfo, {}, s.lord);
  return reply ? LevelIn(*reply, type, none) : none;
}

std::optional<int> ContinentServer::Impl::CastleLevelOf(const std::string& lordID) const {
  // A town the map shows is the one every lord sees, so its level is the one that counts.
  if (world)
    if (const auto town = PlacedTownOf(*world, lordID)) return town->value("CastleLevel", 1);
  if (const auto it = lordPlays.find(lordID); it != lordPlays.end() && it->second->work.Loaded())
    return it->second->work.BuildingLevel(1).value_or(1);
  const std::optional<base::Json> reply = OwnRecord(lordID, CommandID::MyBuildingInfo);
  if (!reply) return std::nullopt;  // nobody this server knows
  return LevelIn(*reply, 1, 1);
}

// The leadership goes only to a member whose castle is high enough, so the list carries each
// member's real level rather than none at all.
void ContinentServer::Impl::WithMemberTownLevels(base::Json& memberList) const {
  if (!memberList.is_object() || !memberList.contains("List") || !memberList["List"].is_array())
    return;
  for (base::Json& m : memberList["List"]) {
    if (!m.is_object() || !m.contains("LordID") || !m["LordID"].is_string()) continue;
    if (const auto level = CastleLevelOf(m["LordID"].get<std::string>())) m["TownLv"] = *level;
  }
}

// The lord's fountain and play-time rewards, from its scripted replies on first use.
FountainPlay& ContinentServer::Impl::FountainOf(Session& s) {
  if (!s.play->fountain) {
    s.play->fountain = std::make_unique<FountainPlay>(LordOf(s));
    s.play->fountain->Load(ScriptOf(CommandID::GetFountainInfo, {}, s.lord).value_or(base::Json()),
                           ScriptOf(CommandID::MyLordInfo, {}, s.lord).value_or(base::Json()),
                           Now());
  }
  return *s.play->fountain;
}

std::optional<base::Json> ContinentServer::Impl::PlayFountain(Session& s, CommandID cmd,
                                                              const base::Json& request) {
  switch (cmd) {
    case CommandID::GetFountainInfo:
    case CommandID::PrayForGoddess:
    case CommandID::GetGoddessBonus:
    case CommandID::TakePlaytimeReward:
    case CommandID::TakeTipReward:
      break;
    default:
      return std::nullopt;
  }
  FountainPlay::Context ctx;
  ctx.wallet = &LordWallet(s);
  ctx.castleLevel = CastleLevel(s);
  ctx.fountainLevel = BuildingLevel(s, 28, 0);  // BT_FountainOfGoddess
  if (s.play->items)
    ctx.grantItem = [&s](uint16_t type, int64_t count) { s.play->items->Grant(type, count); };
  return FountainOf(s).Reply(cmd, request, Now(), ctx);
}

// The lord's buildings, production, research, crafts and statue, charged and timed by the
// sheets; each change is named in the log.
std::optional<base::Json> ContinentServer::Impl::PlayTownWork(Session& s, CommandID cmd,
                                                              const base::Json& request) {
  std::string what;
  const std::string lordID = LordOf(s);
  TownWorkPlay::Context ctx;
  ctx.wallet = &LordWallet(s);
  base::Json buffs = Script(CommandID::MyBuffEffectInfo, {}, s.lord);
  // The free-finish window and the work's speed count the VIP's effects as the client does.
  if (s.play->vip) s.play->vip->OverlayEffects(buffs, Now());
  ctx.buffs = buffs.value("BuffEffectInfo", base::Json::object());
  ctx.scripted = [&](CommandID scripted) { return Script(scripted, {}, s.lord); };
  ctx.rentedHammers = [&]() {
    return s.play->town.Reply(CommandID::MyHammerInfo, {}, Now(), LordWallet(s), ctx.scripted);
  };
  ctx.grantBuff = [&](const base::Json& buff) {
    if (s.play->items) s.play->items->StartBuff(buff, Now());
  };
  ctx.addTownUnits = [this, lordID](const base::Json& units) {
    if (world) world->AddTownUnits(lordID, units);
  };
  if (auto* items = s.play->items.get()) {
    ctx.shortened = [items](const std::string& key) { return items->ShortenedBy(key); };
    ctx.heldItem = [items](uint16_t type) { return items->Held(type); };
    ctx.takeItem = [items](uint16_t type, int64_t n) { return items->Take(type, n); };
    ctx.grantItem = [items](uint16_t type, int64_t n) { items->Grant(type, n); };
  }
  auto reply = s.play->work.Reply(cmd, request, Now(), ctx, &what);
  if (!what.empty()) engine::log::Info("continent server: " + lordID + " " + what);
  return reply;
}

void ContinentServer::Impl::AdvanceHolyWater() {
  if (!holyWaterRecharge.is_object() || !holyWaterRecharge.value("push", false)) return;
  ContinentLords::Pushes pushes;
  for (const auto& s : sessions) {
    if (!s->lord || !s->play) continue;
    s->play->town.SetHolyWaterRecharge(holyWaterRecharge.value("seconds", int64_t{0}),
                                       holyWaterRecharge.value("amount", int64_t{0}));
    const LordEntry* lord = s->lord;
    const int64_t added = s->play->town.RechargeDue(
        Now(), [&](CommandID scripted) { return Script(scripted, {}, lord); });
    if (added < 1) continue;
    const std::string lordID = LordOf(*s);
    engine::log::Info("continent server: " + lordID + " recharged " + std::to_string(added) +
                      " holy water on the world's clock");
    pushes.push_back(
        {lordID, NotiID::UpdateChangedFlags,
         base::Json{{"Flags", uint64_t{1} << static_cast<int>(
                                  nDataTables::ChangeDataFlag::CDF_HolyWaterAmountChange)}}});
  }
  Deliver(pushes);
}

// The lord's rented work slot and prisoners; each change is named in the log.
std::optional<base::Json> ContinentServer::Impl::PlayTown(Session& s, CommandID cmd,
                                                          const base::Json& request) {
  std::string what;
  const std::string lordID = LordOf(s);
  // Revived spirits join the town's troops, which the world holds.
  s.play->town.grantTroops = [this, lordID](const base::Json& units) {
    if (world) world->AddTownUnits(lordID, units);
  };
  s.play->town.payCoins = nullptr;
  if (s.play->items) {
    s.play->town.payCoins = [items = s.play->items.get()](int64_t coins) {
      return items->Take(static_cast<uint16_t>(nDataTables::ItemType::IT_RestingPlaceCoin), coins);
    };
  }
  // A rental by item spends the lord's items: none held, none spent and no rental.
  const base::Json used =
      request.is_object() ? request.value("UseItem", base::Json::object()) : base::Json::object();
  const uint16_t usedType = used.is_object() ? used.value("ItemType", uint16_t{0}) : uint16_t{0};
  const int64_t usedCount = used.is_object() ? used.value("ItemCount", int64_t{0}) : 0;
  const bool byItem = cmd == CommandID::ExtendPeriodHammerByItem;
  // Without the lord's inventory there is nothing to spend it from: left unplayed.
  if (byItem && !s.play->items) return std::nullopt;
  if (byItem && (usedCount < 1 || !s.play->items->Take(usedType, usedCount)))
    return base::Json{{"Error", "EC_InsufficientItem"}};
  if (holyWaterRecharge.is_object())
    s.play->town.SetHolyWaterRecharge(holyWaterRecharge.value("seconds", int64_t{0}),
                                      holyWaterRecharge.value("amount", int64_t{0}));
  auto reply = s.play->town.Reply(
      cmd, request, Now(), LordWallet(s),
      [&](CommandID scripted) { return Script(scripted, {}, s.lord); }, &what);
  if (byItem && (!reply || (reply->is_object() && reply->contains("Error"))))
    s.play->items->Grant(usedType, usedCount);
  if (!what.empty()) engine::log::Info("continent server: " + lordID + " " + what);
  return reply;
}

std::optional<base::Json> ContinentServer::Impl::PlayTroopWork(Session& s, CommandID cmd,
                                                               const base::Json& request) {
  std::string what;
  const std::string lordID = LordOf(s);
  TroopWorkPlay::Context ctx;
  ctx.wallet = &LordWallet(s);
  ctx.buffs =
      Script(CommandID::MyBuffEffectInfo, {}, s.lord).value("BuffEffectInfo", base::Json::object());
  ctx.scripted = [&](CommandID scripted) { return Script(scripted, {}, s.lord); };
  ctx.buildings = [&]() {
    const auto shown = PlayTownWork(s, CommandID::MyBuildingInfo, {});
    return (shown ? *shown : Script(CommandID::MyBuildingInfo, {}, s.lord))
        .value("Buildings", base::Json::array());
  };
  if (world) {
    ctx.townUnits = [&]() {
      const auto troop = world->Reply(lordID, CommandID::MyTroopInTown, {}, Now());
      return troop ? (*troop)["Troop"].value("Units", base::Json::array()) : base::Json::array();
    };
    ctx.addTownUnits = [&](const base::Json& units) { world->AddTownUnits(lordID, units); };
  }
  if (auto* items = s.play->items.get()) {
    ctx.heldItem = [items](uint16_t type) { return items->Held(type); };
    ctx.takeItem = [items](uint16_t type, int64_t n) { items->Take(type, n); };
    ctx.grantItem = [items](uint16_t type, int64_t n) { items->Grant(type, n); };
    ctx.shortened = [items](const std::string& key) { return items->ShortenedBy(key); };
  }
  ctx.wreckKind = [&](uint16_t kind) { return s.play->wreck.Waiting(kind); };
  auto reply = s.play->troops.Reply(cmd, request, Now(), ctx, &what);
  if (!what.empty()) engine::log::Info("continent server: " + lordID + " " + what);
  return reply;
}

}  // namespace devserver
