#include "devserver/continent/ContinentServerImpl.h"

#include <limits>

#include "tables/groups/Init_DataTable.h"

namespace devserver {

// A new connection keeps its own copy of the fixture's inventory, and of the lord's buffs and
// wallet (a world, when one plays, holds the wallet).
void ContinentServer::Impl::StartItems(Session& s) {
  std::optional<base::Json> fixture;
  base::Json buffs, wallet;
  {
    std::lock_guard<std::mutex> lock(mutex);
    fixture = inventory;
    if (auto it = replies.find(CommandID::MyBuffEffectInfo); it != replies.end())
      buffs = it->second;
    if (auto it = replies.find(CommandID::MyWalletInfo);
        it != replies.end() && it->second.is_object() && it->second.contains("Wallet"))
      wallet = it->second["Wallet"];
    if (clockShift && buffs.is_object()) ShiftMoments(buffs, *clockShift);
  }
  StartDungeon(s);
  StartArtifacts(s);
  StartPlay(packageFixture, s.play->packages, "packages");
  StartPlay(attendanceFixture, s.play->attendance, "attendance");
  StartPlay(bankFixture, s.play->bank, "bank");
  StartPlay(vipFixture, s.play->vip, "vip");
  StartPlay(newbieFixture, s.play->newbie, "newbie");
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (goldCountedFixture && !s.play->goldCounted) {
      s.play->goldCounted = true;
      s.play->goldBought = goldCountedFixture->value("bought", int64_t{0});
      s.play->goldSpent = goldCountedFixture->value("spent", int64_t{0});
    }
  }
  StartPlay(lordSkills, s.play->lordSkills, "lord skills");
  StartSlotEquipment(s);
  StartPlay(insigniaFixture, s.play->insignia, "insignia");
  StartGreatmen(s);
  StartQuests(s);
  StartShops(s);
  StartConquest(s);
  StartPlay(miniGameFixture, s.play->minigames, "mini-games");
  if (!fixture) return;
  s.play->items = std::make_unique<ContinentItems>();
  if (std::string err = s.play->items->Load(*fixture, buffs); !err.empty()) {
    engine::log::Error("continent server: inventory refused: " + err);
    s.play->items.reset();
    return;
  }
  KeepItemListsElsewhere(s);
  s.play->wallet = std::move(wallet);
  if (s.play->conquest) s.play->conquest->GrantStartItems(*s.play->items);
}

// The storeroom's fragments and the equipment materials are those keepers' lists.
void ContinentServer::Impl::KeepItemListsElsewhere(Session& s) {
  if (auto* artifacts = s.play->artifacts.get())
    s.play->items->KeepListElsewhere(
        static_cast<int>(nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom),
        [artifacts](uint16_t type, int64_t n) { artifacts->AddFragments(type, n); });
  if (auto* equipment = s.play->slotEquipment.get())
    s.play->items->KeepListElsewhere(
        static_cast<int>(nDataTables::InventoryLocationType::ILT_SlotEquipmentMaterial),
        [equipment](uint16_t type, int64_t n) { equipment->Grant(type, n); });
}

void ContinentServer::Impl::StartNewLord(Session& s) {
  if (!s.lord) return;
  const std::string& lordID = s.lord->lordID;
  std::optional<base::Json> fixture, gems;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!newLordIDs.count(lordID)) return;
    fixture = inventory;
    gems = slotEquipment;
  }
  StartMail();
  mail.OpenBox(lordID);
  // The equipment sheets' rows stay; what the sample lord had made, worn and gathered goes.
  if (s.play->slotEquipment && gems && gems->is_object()) {
    for (const char* held : {"crafts", "slots", "stacks", "materials"}) gems->erase(held);
    auto own = std::make_unique<ContinentSlotEquipment>();
    if (own->Load(*gems).empty()) s.play->slotEquipment = std::move(own);
  }
  if (!s.play->items || !fixture) return;
  // The shops' lists stay the continent's; the stacks and buffs are his alone.
  base::Json own = *fixture;
  own["items"] = base::Json::array();
  auto items = std::make_unique<ContinentItems>();
  if (std::string err = items->Load(own); !err.empty()) return;
  s.play->items = std::move(items);
  KeepItemListsElsewhere(s);
  if (const base::Json wallet = Script(CommandID::MyWalletInfo, {}, s.lord);
      wallet.is_object() && wallet.contains("Wallet"))
    s.play->wallet = wallet["Wallet"];
  datatables::DataTables::ThreadStore::Use use(buildingTables);
  if (const auto init = datatables::Init_DataTable(); init && !init->Init_User.empty())
    GrantFixReward(init->Init_User.front().FixedRewardIDX, s.play->items.get(), LordWallet(s));
  if (s.play->conquest) s.play->conquest->GrantStartItems(*s.play->items);
}

void ContinentServer::Impl::StartSlotEquipment(Session& s) {
  StartPlay(slotEquipment, s.play->slotEquipment, "slot equipment");
}

void ContinentServer::Impl::StartArtifacts(Session& s) {
  StartPlay(artifacts, s.play->artifacts, "artifacts");
}

void ContinentServer::Impl::StartShops(Session& s) {
  StartPlay(shopsFixture, s.play->shops, "shops");
}

ContinentMarket& ContinentServer::Impl::MarketOf(Session& s) {
  if (!s.play->market) {
    std::optional<base::Json> fixture;
    {
      std::lock_guard<std::mutex> lock(mutex);
      fixture = marketFixture;
    }
    s.play->market = std::make_unique<ContinentMarket>();
    if (std::string err = s.play->market->Load(fixture.value_or(base::Json::object()));
        !err.empty())
      engine::log::Error("continent server: market refused: " + err);
  }
  return *s.play->market;
}

std::string ContinentServer::Impl::GrantItemsToLord(
    const std::string& lordID, const std::vector<std::pair<uint16_t, int64_t>>& items) {
  auto it = lordPlays.find(lordID);
  if (it == lordPlays.end() || !it->second->items) return "no such lord";
  for (const auto& [type, count] : items) it->second->items->Grant(type, count);
  return {};
}

// A store purchase granted to a lord who has signed in: the offer's count, the gold into the
// wallet and the items into the inventory; the lord hears that the wallet changed.
std::string ContinentServer::Impl::PurchaseCashPackage(
    const ContinentServer::CashPackagePurchase& p) {
  auto it = lordPlays.find(p.lordID);
  if (it == lordPlays.end() || !it->second->packages) return "EC_CashPackageBuyConditionFail";
  LordPlay& play = *it->second;
  const bool voucher =
      p.group == static_cast<int>(nDataTables::CashSalesGroupType::CSGT_VoucherCashPackage);
  if (std::string refused = voucher ? play.packages->BuyVoucher(p.type, Now())
                                    : play.packages->Buy(p.group, p.type, p.maxBuy, Now());
      !refused.empty())
    return refused;
  if (play.items)
    for (const auto& [id, seconds] : p.buffs)
      play.items->GrantBuff(base::Json{{"BuffID", id}, {"seconds", seconds}}, Now());
  base::Json& wallet = world ? world->MutableWallet(p.lordID) : play.wallet;
  GiveGoldTo(wallet, p.gold, /*bought*/ true);
  if (p.gold > 0) play.goldBought += p.gold;
  if (p.gold > 0 && play.bank) play.bank->LiftLock();
  if (play.items)
    for (const auto& [type, count] : p.items) play.items->Grant(type, count);
  ContinentLords::Pushes pushes;
  uint64_t flags = uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeResource);
  if (!p.buffs.empty())
    flags |= uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeEffect);
  const base::Json flag{{"Flags", flags}};
  pushes.push_back({p.lordID, NotiID::UpdateChangedFlags, flag});
  Deliver(pushes);
  return {};
}

// The lord's level and experience, read from its scripted lord record on first use.
LordGrowthPlay& ContinentServer::Impl::GrowthOf(Session& s) {
  if (!s.play->growth) {
    s.play->growth = std::make_unique<LordGrowthPlay>();
    s.play->growth->Load(ScriptOf(CommandID::MyLordInfo, {}, s.lord).value_or(base::Json()));
  }
  return *s.play->growth;
}

// The skill reset item forgets the lord's skills; stamina and ticket items fill their counters. An
// experience item used: the lord hears the experience, then each level it reached, whose skill
// points and fixed rewards it grants.
void ContinentServer::Impl::PlayLordItem(Session& s, const std::string& lordID,
                                         const base::Json& request) {
  LordGrowthPlay& growth = GrowthOf(s);
  if (s.play->lordSkills && growth.ResetsSkills(request)) s.play->lordSkills->Reset();
  // Counters the item fills stay with the lord: a later lord or dungeon reply shows them.
  const LordGrowthPlay::Charge charge = growth.Charges(request);
  const auto add = [](int64_t& held, int64_t more) {
    held = held > std::numeric_limits<int64_t>::max() - more ? std::numeric_limits<int64_t>::max()
                                                             : held + more;
  };
  add(s.play->staminaGained, charge.stamina);
  add(s.play->autoHuntsGained, charge.huntTickets);
  if (s.play->dungeon) s.play->dungeon->AddTickets(charge.dungeonTickets);
  if (charge.freePrays > 0) {
    FountainOf(s).AddItemFreePrays(charge.freePrays);
    engine::log::Info("continent server: " + lordID + " gained " +
                      std::to_string(charge.freePrays) + " free prayer(s) by item");
  }
  if (charge.repairsWall) {
    std::string what;
    if (s.play->town.RepairWallWhole(
            [&](CommandID scripted) { return Script(scripted, {}, s.lord); }, &what))
      engine::log::Info("continent server: " + lordID + " " + what);
  }
  if (charge.units > 0 && world) {
    world->AddTownUnits(lordID,
                        base::Json::array({{{"Type", charge.unitType}, {"Count", charge.units}}}));
    engine::log::Info("continent server: " + lordID + " summoned " + std::to_string(charge.units) +
                      " unit(s) of type " + std::to_string(charge.unitType));
  }
  const LordGrowthPlay::Gain gain = growth.UseItems(request);
  if (gain.exp <= 0) return;
  growth.GrantRewards(gain, s.play->items.get(), LordWallet(s));
  if (s.play->lordSkills) s.play->lordSkills->AddPoints(gain.skillPoints);
  ContinentLords::Pushes pushes;
  pushes.push_back({lordID, NotiID::GetExperience,
                    base::Json{{"GetExp", gain.exp}, {"CurrentExp", growth.Experience()}}});
  for (int32_t level : gain.levels)
    pushes.push_back({lordID, NotiID::Levelup, base::Json{{"Level", level}}});
  Deliver(pushes);
}

// A held-back action offer that joins a lord's offers is announced to that lord.
void ContinentServer::Impl::OfferDueActions() {
  ContinentLords::Pushes pushes;
  const int64_t now = Now();
  for (auto& [lordID, play] : lordPlays)
    if (play->packages && play->packages->AddDueActions(now))
      pushes.push_back(
          {lordID, NotiID::UpdateChangedFlags,
           base::Json{{"Flags", uint64_t{1} << static_cast<int>(
                                    nDataTables::ChangeDataFlag::CDF_NewActionCashPackage)}}});
  Deliver(pushes);
}

// A buff the lord's item started or lengthened: the lord hears its new span.
void ContinentServer::Impl::PushStartedBuffs(Session& s, const std::string& lordID) {
  if (!s.play->items) return;
  ContinentLords::Pushes pushes;
  for (const base::Json& buff : s.play->items->TakeStartedBuffs()) {
    if (world) world->BuffStarted(lordID, buff, Now());
    pushes.push_back({lordID, NotiID::ChangeBuffInfo, base::Json{{"BuffInfo", buff}}});
  }
  Deliver(pushes);
}

// The lord's own buffs that ran out leave the lord's list, and the lord hears of each; a buff
// whose end is within its group's warning lead is told once before. A lapsed VIP is told by flags.
void ContinentServer::Impl::AdvanceBuffs() {
  const int64_t now = Now();
  ContinentLords::Pushes pushes;
  for (auto& [lordID, play] : lordPlays) {
    // A VIP whose active time ran out takes its effects with it: the lord reads them again.
    if (play->vip && play->vip->Lapsed(now)) {
      using nDataTables::ChangeDataFlag;
      const uint64_t flags = uint64_t{1} << static_cast<int>(ChangeDataFlag::CDF_ChangeEffect) |
                             uint64_t{1} << static_cast<int>(ChangeDataFlag::CDF_VIPPoint);
      pushes.push_back({lordID, NotiID::UpdateChangedFlags, base::Json{{"Flags", flags}}});
    }
    if (!play->items) continue;
    for (base::Json& warned : play->items->TakeForewarnedBuffs(now))
      pushes.push_back({lordID, NotiID::ForewarnBuffEnd, std::move(warned)});
    for (const base::Json& buff : play->items->TakeEndedBuffs(now)) {
      if (world) world->BuffEnded(lordID, buff, now);
      pushes.push_back({lordID, NotiID::RemoveBuffInfo, base::Json{{"BuffInfo", buff}}});
    }
  }
  Deliver(pushes);
}

}  // namespace devserver
