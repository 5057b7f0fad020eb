// Troops in town and the auto-hunt loop.
#include "routine/march/HubFieldTroops.h"

#include <algorithm>

#include "base/Enum.h"
#include "core/Debug.h"
#include "protocol/TroopCommands.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldCommon.h"
#include "routine/march/HubFieldMarchList.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/town/HubTownTroops.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MyMarches.h"

namespace routine {

using namespace field;
using nDataTables::ErrorCode;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;

// The two shorter overloads only fill in defaults, an empty callback here and SendType::None in
// the next, so the reply is handled in one place, the three-argument form.
void HubFieldTroops::ReqMyTroopInTown() { ReqMyTroopInTown({}); }

void HubFieldTroops::ReqMyTroopInTown(core::voidDelegate callback) {
  ReqMyTroopInTown(std::move(callback), net::SendType::None);
}

// The callback runs only after a reply without error, once the town's troop record is replaced and
// the unit and drill ground listeners have been told. On an error the old record stays and the
// callback is dropped, so a caller must not rely on it for cleanup.
void HubFieldTroops::ReqMyTroopInTown(core::voidDelegate callback, net::SendType sendType) {
  Send(
      pc::ReqMyTroopInTown_data{},
      [this,
       callback = std::move(callback)](const std::shared_ptr<pc::RspMyTroopInTown_data>& rsp) {
        if (rsp->Error != ErrorCode::EC_None) return;
        TownHolder().MyTroopInTown_data = rsp;
        As<HubTownTroops>().NotifyUpdateTownUnit();
        As<HubTownTroops>().NotifyUpdateDrillGroundUnit();
        if (callback) callback();
      },
      sendType);
}

// Hunts again only after the troop list has been refreshed, so the checks run against the new
// record. The UUID is captured by value because the reply arrives after this call has returned.
void HubFieldTroops::ReqMyTroopInTownForEndRecallMarchOfMe(const std::string& marchUUID) {
  ReqMyTroopInTown([this, marchUUID] { AutoHuntMarch(marchUUID); });
}

// Returns a shared pointer, so a caller or a pending reply can go on using the entry after it has
// been removed from the list. Null entries are skipped.
std::shared_ptr<core::AutoHuntMonster> HubFieldTroops::FindAutoHunt(
    const std::string& marchUUID) const {
  for (const auto& entry : Field().autoHuntMonsterList)
    if (entry && entry->marchUUID == marchUUID) return entry;
  return nullptr;
}

// Decides whether the loop goes on for this march. Tickets are tested first, then stamina, then
// the march check, and the first failure takes the entry off the list, which ends the loop. A UUID
// that is not listed does nothing.
void HubFieldTroops::AutoHuntMarch(const std::string& marchUUID) {
  const auto entry = FindAutoHunt(marchUUID);
  if (!entry) return;
  const auto& req = entry->reqSearchAndHuntMonster_data;
  const int cost = rules::GameUtils::GetStaminaForSingle(
      static_cast<FieldObjType>(req.FOType), req.FOLevel, SingleMarchPurpose::SMPP_AutoHunt);
  const pc::MyLordObj* lord = Lord();
  // Without a lord both amounts count as 0, so the loop stops at the ticket test.
  const int32_t tickets = lord ? lord->AutoHuntTicketCount : 0;
  const int32_t stamina = lord ? lord->Stamina : 0;
  if (tickets <= 0) {
    // Stamina equal to the cost is enough: with a cost of 10, stamina 10 goes on to the march
    // check and 9 stops.
    OpenNotifyPopup(Text("String_UI_Field", 10103));
    RemoveAutoHuntMonster(marchUUID);
  } else if (stamina < cost) {
    OpenNotifyPopup(Text("String_UI_Field", 10104));
    RemoveAutoHuntMonster(marchUUID);
  } else {
    rules::FullActiveTroopInfo check;
    check.openNoti = true;
    if (rules::GameUtils::CheckMarch(rules::CheckMarchType::FullActiveTroop, check)) {
      ReqSearchAndHuntMonster(marchUUID);
    } else {
      RemoveAutoHuntMonster(marchUUID);
    }
  }
}

void HubFieldTroops::ReqSearchAndHuntMonster(const std::string& marchUUID) {
  // The entry is looked up again from the UUID, and the callbacks below hold it by shared pointer,
  // so removing it from the list while a request is under way does not invalidate it.
  const auto entry = FindAutoHunt(marchUUID);
  if (!entry) return;
  auto& req = entry->reqSearchAndHuntMonster_data;
  core::Debug::Log("auto hunt: march " + entry->marchUUID + " troop " + entry->troopUUID +
                   " monster " + std::to_string(req.FOType) + " lv " + std::to_string(req.FOLevel));
  const auto trimmed = rules::GameUtils::GetAutoHuntUnitLIst(List(req.Units));
  if (trimmed.empty()) {
    OpenNotifyPopup(Text("String_UI_Field", 10132));
    RemoveAutoHuntMonster(marchUUID);
    return;
  }
  // The troop sent is what the town and a march can carry, not what was stored.
  req.Units = trimmed;
  // Recomputed for each new hunt, because the positions of the marches differ from those of the
  // previous round.
  req.ExcludePos = rules::GameUtils::GetMarchDspPosList();
  ReqSearchAndHuntMonster(
      entry,
      [this, entry, trimmed](const pc::ReqSearchAndHuntMonster_data& sent,
                             const pc::RspSearchAndHuntMonster_data& rsp) {
        if (rsp.Error == ErrorCode::EC_None) {
          As<HubFieldSingleMarch>().RspSearchAndHuntMonster(sent, rsp, *entry);
        } else if (rsp.Error == ErrorCode::EC_InsufficientWallet) {
          // Once more with the troop trimmed again; no third attempt.
          auto again = trimmed;
          entry->reqSearchAndHuntMonster_data.Units = rules::GameUtils::GetAutoHuntUnitLIst(again);
          // Only the units change for the second try; the excluded positions stay those of the
          // first. Its result goes to the single march handler whatever the error, which is what
          // ends the retries.
          ReqSearchAndHuntMonster(
              entry,
              [this, entry](const pc::ReqSearchAndHuntMonster_data& sent2,
                            const pc::RspSearchAndHuntMonster_data& rsp2) {
                core::Debug::Log("auto hunt: second try answered " + base::EnumName(rsp2.Error));
                As<HubFieldSingleMarch>().RspSearchAndHuntMonster(sent2, rsp2, *entry);
              },
              net::SendType::None);
        } else if (HubNet* road = HubNet::Current()) {
          road->IsError(pc::CommandID::SearchAndHuntMonster, rsp.Error);
        }
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubFieldTroops::ReqSearchAndHuntMonster(const std::shared_ptr<core::AutoHuntMonster>& entry,
                                             HuntCompletion completion, net::SendType sendType) {
  if (!entry) return;
  // Copied so that the completion sees the request as it was sent, even if the entry's units are
  // rewritten for a retry.
  const pc::ReqSearchAndHuntMonster_data req = entry->reqSearchAndHuntMonster_data;
  Send(
      req,
      [this, req, completion = std::move(completion)](
          const std::shared_ptr<pc::RspSearchAndHuntMonster_data>& rsp) {
        As<HubFieldMarchList>().ReqMyMarchList();
        // The completion waits for the troop refresh, so it sees current troops; it does not run
        // if that refresh answers with an error.
        ReqMyTroopInTown([req, rsp, completion] {
          if (completion) completion(req, *rsp);
        });
      },
      sendType);
}

void HubFieldTroops::AddAutoHunt(const std::shared_ptr<core::AutoHuntMonster>& entry) {
  // A march is listed at most once: adding a second entry with the same UUID keeps the first and
  // drops the new one.
  if (!entry || FindAutoHunt(entry->marchUUID)) return;
  Field().autoHuntMonsterList.push_back(entry);
}

namespace {

// Erases at most one entry and reports whether it did, so the callers refresh the march HUD only
// when the list has changed.
template <class Match>
bool RemoveFirst(Match match) {
  auto& list = Field().autoHuntMonsterList;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && match(*e); });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

void HubFieldTroops::RemoveAutoHuntMonster(const std::string& marchUUID) {
  if (RemoveFirst([&](const core::AutoHuntMonster& e) { return e.marchUUID == marchUUID; }))
    RefreshMarchHud();
}

void HubFieldTroops::RemoveAutoHuntMonsterUseTroopUUID(const std::string& troopUUID) {
  if (RemoveFirst([&](const core::AutoHuntMonster& e) { return e.troopUUID == troopUUID; }))
    RefreshMarchHud();
}

// Unlike the removals by UUID, this refreshes the HUD even if the list was already empty.
void HubFieldTroops::RemoveAutoHuntMonster() {
  Field().autoHuntMonsterList.clear();
  RefreshMarchHud();
}

}  // namespace routine
