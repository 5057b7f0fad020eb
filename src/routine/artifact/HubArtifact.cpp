// The lord's artifacts: restoration, composition, collection, upgrade, presets, equipment and
// promotion.
#include "routine/artifact/HubArtifact.h"

#include <algorithm>

#include "base/NanoTicks.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "routine/HubSendOrFail.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ArtifactEquipmentSlotType;
using nDataTables::ArtifactPresetType;
using nDataTables::ArtifactType;

namespace {

// Gives the held artifact list, or null before the town or the list is loaded. The raw pointer is
// good until RspGetMyArtifaceList replaces the list, so reply handlers call this again instead of
// capturing an earlier result.
pc::RspGetMyArtifactList_data* Held() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->MyArtifactList.get() : nullptr;
}

// Makes the optional list exist before it is returned, so a first artifact can be added to a reply
// that came without one.
std::vector<pc::Artifact>& HeldArtifacts(pc::RspGetMyArtifactList_data& held) {
  if (!held.HaveArtifactList) held.HaveArtifactList.emplace();
  return *held.HaveArtifactList;
}

std::vector<pc::MyEquipArtifactInfo>& EquipEntries(pc::RspGetMyArtifactList_data& held) {
  if (!held.EquipArtifactList) held.EquipArtifactList.emplace();
  return *held.EquipArtifactList;
}

// Finds an owned artifact by UUID. The pointer refers into the vector: adding or erasing an
// artifact can leave it pointing at the wrong element or at none, so look the artifact up again
// after such a change.
pc::Artifact* FindHeld(const std::string& uuid) {
  pc::RspGetMyArtifactList_data* held = Held();
  if (!held || !held->HaveArtifactList) return nullptr;
  for (pc::Artifact& a : *held->HaveArtifactList)
    if (a.ArtifactUUID.value_or("") == uuid) return &a;
  return nullptr;
}

// The first entry of any preset that holds the UUID.
const pc::MyEquipArtifactInfo* EntryHolding(const std::string& uuid) {
  const pc::RspGetMyArtifactList_data* held = Held();
  // An entry without a UUID is compared as an empty string. Refusing an empty search keeps such an
  // empty slot from counting as a match.
  if (uuid.empty() || !held || !held->EquipArtifactList) return nullptr;
  for (const auto& e : *held->EquipArtifactList)
    if (e.ArtifactUUID.value_or("") == uuid) return &e;
  return nullptr;
}

// Finds the fragment's table row by its 16-bit item number. Null means that the table is not
// loaded or that the item has no fragment row.
const nDataTables::cItem_Artifactfragment* FragmentRow(uint16_t itemType) {
  auto items = datatables::ItemTable();
  if (!items) return nullptr;
  for (const auto& row : items->Item_Artifactfragment)
    if (static_cast<uint16_t>(row.ItemTypeNum) == itemType) return &row;
  return nullptr;
}

void PlaySE(const char* clip) {
  if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->PlaySE(clip);
}

// Records that a successful reply had nothing to work on locally. Written as a return statement it
// also ends the handler, so the steps and hooks below it do not run; called on its own, it lets
// the handler go on.
void Skipped(const char* reply, const std::string& what) {
  core::Debug::Log(std::string(reply) + ": " + what + " is not held; the local list stays");
}

// Builds whatever is missing of the collection list, so the result is not null and callers can add
// to it or loop over it directly.
std::vector<pc::ArtifactCollection>* Collections() {
  auto& list = core::GameData::ArtifactCollectionList;
  if (!list) list = std::make_shared<pc::RspGetArtifactCollectionList_data>();
  if (!list->CollectionList) list->CollectionList.emplace();
  return &*list->CollectionList;
}

}  // namespace

// Sets the shared flag to true if at least one collected type still has its reward open. Entries
// rewarded true, true, false give true; an empty or missing list gives false. It has to run after
// every change to the list or to a Rewarded mark, or the flag goes stale.
void HubArtifact::ArtifactCollectionRewardNotiUpdate() {
  bool open = false;
  if (const auto& list = core::GameData::ArtifactCollectionList; list && list->CollectionList)
    for (const auto& c : *list->CollectionList) open = open || !c.Rewarded;
  core::GameData::bArtifactCollectionRewardRecieveAble = open;
}

// Turns fragments into an artifact. The request is captured whole so that the success step knows
// which fragments to take off; the failure step belongs to the caller and is handed to SendOrFail.
void HubArtifact::ReqRestoreArtifact(ArtifactType /*_artifactType*/,
                                     const std::vector<pc::InvenItem>& _fragmentList,
                                     core::voidDelegate failed) {
  pc::ReqRestoreArtifact_data req;
  req.UseItemList = _fragmentList;
  SendOrFail(
      *this, req,
      [this, req](const std::shared_ptr<pc::RspRestoreArtifact_data>& rsp) {
        // The wallet and the fragments are settled before the reply's artifact is looked at,
        // because the cost is due even when the reply does not name the artifact.
        Self().UpdateWalletInfo();
        Self().DecreaseItem(req.UseItemList.value_or(std::vector<pc::InvenItem>{}));
        if (!rsp->CollectArtifact) return Skipped("RestoreArtifact", "the restored artifact");
        const pc::Artifact artifact = *rsp->CollectArtifact;
        if (pc::RspGetMyArtifactList_data* held = Held()) HeldArtifacts(*held).push_back(artifact);
        auto* collections = Collections();
        // A type enters the collection once. Restoring a second artifact of a known type adds no
        // entry and leaves its reward mark alone, so a reward already taken does not open again.
        const bool known =
            std::any_of(collections->begin(), collections->end(),
                        [&](const auto& c) { return c.ArtifactType == artifact.ArtifactType; });
        if (!known) {
          pc::ArtifactCollection c;
          c.ArtifactType = artifact.ArtifactType;
          c.Rewarded = false;
          collections->push_back(c);
        }
        // The flag is recalculated before the two hooks, so a view that reads it while answering
        // them gets the new value.
        ArtifactCollectionRewardNotiUpdate();
        NotifyOnUpdateArtifactInventory();
        NotifyOnArtifactRestore(artifact);
        Self().SendAttributionLog(AttributionLogType::Restore_relic);
      },
      std::move(failed));
}

// Merges fragments into those of the next grade. The local storeroom is adjusted by the same
// calculation, since the reply's content is not used.
void HubArtifact::ReqComposeArtifactFragment(const pc::InvenItem& _InvenItem) {
  pc::ReqComposeArtifactFragment_data req;
  req.CompseArtifactFragment = std::make_shared<pc::InvenItem>(_InvenItem);
  Send(req, [this, item = _InvenItem](const std::shared_ptr<pc::RspComposeArtifactFragment_data>&) {
    // Fragments live in the storeroom whether or not the item list has their row.
    constexpr auto kStoreroom = nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom;
    Self().DecreaseItem(kStoreroom, {item});
    // The target row has the same artifact type and a grade one higher: a grade 2 fragment looks
    // for the grade 3 row of its type.
    const auto* from = FragmentRow(item.ItemType);
    const nDataTables::cItem_Artifactfragment* to = nullptr;
    if (from && datatables::ItemTable())
      for (const auto& row : datatables::ItemTable()->Item_Artifactfragment)
        if (row.ArtifactType == from->ArtifactType &&
            row.ArtifactGradeType == from->ArtifactGradeType + 1)
          to = &row;
    // At least 1, so a constant of zero cannot cause a division by zero below.
    const int64_t per = std::max<int64_t>(1, core::GameConst::ComposeArtifactFragmentCount);
    // Whole-number division gives the yield. If the constant were 4, a count of 12 would make 3
    // fragments, and a count of 3 would make none and add nothing.
    if (to && item.ItemCount / per > 0) {
      pc::InvenItem made;
      made.ItemType = static_cast<uint16_t>(to->ItemTypeNum);
      made.ItemCount = item.ItemCount / per;
      Self().IncreaseItem(kStoreroom, {made});
    } else if (!to) {
      // Reached when no row one grade higher was found, or the sent item has no row itself. The
      // handler goes on, so the composing view still gets its hook.
      Skipped("ComposeArtifactFragment", "the next grade's fragment row");
    }
    NotifyComposeArtifactFragment();
  });
}

// Takes the one-time reward for a collected type. The new balance comes from the wallet refresh.
void HubArtifact::ReqTakeArtifactCollectionReward(ArtifactType type) {
  pc::ReqTakeArtifactCollectionReward_data req;
  req.ArtifactType = static_cast<uint16_t>(type);
  Send(req, [this, type](const std::shared_ptr<pc::RspTakeArtifactCollectionReward_data>&) {
    Self().UpdateWalletInfo();
    // This item is built for the gathering effect alone; it is not added to an item list here.
    pc::InvenItem coins;
    coins.ItemType = static_cast<uint16_t>(nDataTables::ItemType::IT_GoldCoin1Reward);
    coins.ItemCount = core::GameConst::FirstArtifactGetGoldCoinReward;
    Self().MakeGatheringItemEff(coins);
    // The mark is set before the flag is recalculated. In the other order the type just rewarded
    // would still count as open.
    for (auto& c : *Collections())
      if (c.ArtifactType == static_cast<uint16_t>(type)) c.Rewarded = true;
    ArtifactCollectionRewardNotiUpdate();
    NotifyTakeArtifactCollectionReward(type);
  });
}

// Feeds material artifacts to a target. The local list follows the server's success: each material
// found is valued and removed, then the target receives the sum.
void HubArtifact::ReqUpgradeArtifact(const std::string& _upgradeArfUUID,
                                     const std::vector<std::string>& _materialArtUUIDList) {
  pc::ReqUpgradeArtifact_data req;
  req.TargetUUID = _upgradeArfUUID;
  req.MaterialUUIDList = _materialArtUUIDList;
  Send(req, [this, target = _upgradeArfUUID, materials = _materialArtUUIDList](
                const std::shared_ptr<pc::RspUpgradeArtifact_data>&) {
    pc::RspGetMyArtifactList_data* held = Held();
    if (!held || !FindHeld(target)) return Skipped("UpgradeArtifact", "the target " + target);
    // Added up in 64 bits, so many materials cannot overflow the total before it is clamped.
    int64_t sum = 0;
    auto& list = HeldArtifacts(*held);
    for (const std::string& uuid : materials) {
      auto it = std::find_if(list.begin(), list.end(), [&](const pc::Artifact& a) {
        return a.ArtifactUUID.value_or("") == uuid;
      });
      if (it == list.end()) {
        Skipped("UpgradeArtifact", "the material " + uuid);
        // One material missing from the local list does not stop the upgrade; it gives no
        // experience here and the others are still counted.
        continue;
      }
      // The material's value depends on its type, grade and level, so it is read before the erase
      // below makes the iterator invalid. A material without an attribute row adds nothing but is
      // still removed.
      const auto type = static_cast<ArtifactType>(it->ArtifactType);
      const int level = rules::GameUtils::GetArtifactLevel(type, it->ArtifactGrade,
                                                           it->ArtifactAccumulratedCurrentExp);
      if (const auto* row = rules::GameUtils::GetArtifactAttribute_usingLevel(
              rules::GameUtils::GetArtifactNationType(it->ArtifactType), it->ArtifactGrade, level))
        sum += row->ArtifactSupplyExp;
      list.erase(it);
    }
    // The erases above may have moved the target within the vector, so it is looked up anew. With
    // 400 experience and materials worth 100 and 250 it ends at 750. The clamp keeps the result
    // within the 32-bit field.
    if (pc::Artifact* t = FindHeld(target))
      t->ArtifactAccumulratedCurrentExp = static_cast<int32_t>(
          std::clamp<int64_t>(t->ArtifactAccumulratedCurrentExp + sum, 0, INT32_MAX));
    // Power is recalculated after the new experience is in place, and the hooks follow, so views
    // do not read the old figures.
    Self().ResetPower();
    Self().UpdateWalletInfo();
    NotifyOnUpdateArtifactInventory();
    NotifyUpgradeArtifact();
  });
}

void HubArtifact::ReqGetMyArtifactList() {
  Send(pc::ReqGetMyArtifactList_data{},
       [this](const std::shared_ptr<pc::RspGetMyArtifactList_data>& rsp) {
         RspGetMyArtifaceList(rsp);
       });
}

// Replaces the whole local list, which makes earlier pointers from Held and FindHeld unusable.
// Without a result or a town nothing changes and no hook goes out.
void HubArtifact::RspGetMyArtifaceList(
    const std::shared_ptr<pc::RspGetMyArtifactList_data>& result) {
  const auto& town = core::GameData::MyTownInfo;
  if (!result || !town) return;
  // Owned artifacts pass through KeptArtifacts before the list is stored, so the rest of this
  // family works on the filtered list.
  if (result->HaveArtifactList)
    result->HaveArtifactList = rules::GameUtils::KeptArtifacts(*result->HaveArtifactList);
  town->MyArtifactList = result;
  if (result->EquipArtifactList) {
    auto& e = *result->EquipArtifactList;
    // Slot 0 means no slot, as it does in ReqEquipArtifact, so the first entry carrying it is
    // taken out. The stored list is the same object, so the change shows there too.
    auto it = std::find_if(e.begin(), e.end(), [](const pc::MyEquipArtifactInfo& i) {
      return i.ArtifactEquipmentSlotType == 0;
    });
    if (it != e.end()) e.erase(it);
  }
  NotifyOnUpdateArtifactInventory();
}

// Switches the active preset. Choosing the one already active sends nothing; with no list held,
// the comparison cannot be made and the request goes out.
void HubArtifact::ReqEquipPreset(ArtifactPresetType type) {
  const pc::RspGetMyArtifactList_data* held = Held();
  if (held && held->EquipPresetType == static_cast<uint16_t>(type)) return;
  pc::ReqEquipPreset_data req;
  req.EquipPresetType = static_cast<uint16_t>(type);
  Send(req, [this, type](const std::shared_ptr<pc::RspEquipPreset_data>&) {
    // The local preset changes on the reply, not on the tap, so a refused switch leaves the old
    // one active. It must precede ResetPower, as another preset wears other artifacts.
    if (pc::RspGetMyArtifactList_data* h = Held()) h->EquipPresetType = static_cast<uint16_t>(type);
    PlaySE("item_equip");
    Self().ResetPower();
    NotifyEquipArtifactPreset();
  });
}

// Proposes an empty slot. The overload below may still replace it with the slot of a worn artifact
// of the same type.
void HubArtifact::ReqEquipArtifact(const std::string& _artifactUUID) {
  ReqEquipArtifact(_artifactUUID, rules::GameUtils::GetEmptyArtifactEquipSlot());
}

void HubArtifact::ReqEquipArtifact(const std::string& _artifactUUID,
                                   ArtifactEquipmentSlotType _Slot) {
  // The test covers all presets, not just the active one: an artifact held by another preset is
  // refused here with a notice.
  if (EntryHolding(_artifactUUID)) {
    OpenNotifyPopup(text::QorLocal::Get("String_UI_LordInfo", 10119));
    return;
  }
  const pc::RspGetMyArtifactList_data* held = Held();
  const pc::Artifact* incoming = FindHeld(_artifactUUID);
  uint16_t slot = static_cast<uint16_t>(_Slot);
  if (held && held->EquipArtifactList && incoming) {
    // Keeps two artifacts of one type out of the active preset. If slot 3 was asked for but slot 1
    // already wears an artifact of the incoming type, the request goes to slot 1 and replaces it.
    for (const auto& e : *held->EquipArtifactList) {
      if (e.ArtifactPresetType != held->EquipPresetType) continue;
      // An entry without a UUID is an empty slot, and a UUID that is no longer owned finds
      // nothing. Neither can redirect the choice.
      const pc::Artifact* worn = e.ArtifactUUID ? FindHeld(*e.ArtifactUUID) : nullptr;
      if (worn && worn != incoming && worn->ArtifactType == incoming->ArtifactType)
        slot = e.ArtifactEquipmentSlotType;
    }
  }
  // The active preset is read from the held list, so without one there is no preset to name in the
  // request.
  if (!held) return;
  // No empty slot and nothing of the type to replace: there is no slot to ask for, and the
  // player is told why nothing happens.
  if (slot == 0) {
    OpenNotifyPopup(text::QorLocal::Get("String_UI_Artifact", 30109));
    return;
  }
  pc::ReqEquipArtifact_data req;
  req.EquipArtifact = std::make_shared<pc::MyEquipArtifactInfo>();
  req.EquipArtifact->ArtifactPresetType = held->EquipPresetType;
  req.EquipArtifact->ArtifactEquipmentSlotType = slot;
  req.EquipArtifact->ArtifactUUID = _artifactUUID;
  // The entry is copied into the reply step and so keeps the preset and slot that were asked for,
  // even if the player switches presets before the reply arrives.
  Send(req, [this, info = *req.EquipArtifact](const std::shared_ptr<pc::RspEquipArtifact_data>&) {
    pc::RspGetMyArtifactList_data* h = Held();
    if (!h) return Skipped("EquipArtifact", "the artifact list");
    auto& entries = EquipEntries(*h);
    // Preset and slot together identify an entry, since the same slot number occurs in several
    // presets.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const pc::MyEquipArtifactInfo& e) {
      return e.ArtifactPresetType == info.ArtifactPresetType &&
             e.ArtifactEquipmentSlotType == info.ArtifactEquipmentSlotType;
    });
    // An empty-slot entry is filled where it stands, so the slot never reads empty after it.
    if (it == entries.end())
      entries.push_back(info);
    else
      it->ArtifactUUID = info.ArtifactUUID;
    Self().ResetPower();
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::ArtifactEquip;
    notice.text = info.ArtifactUUID.value_or("");
    OpenNotifyPopup(notice);
    NotifyOnUpdateEquipArtifact();
    PlaySE("item_equip");
  });
}

// Takes an artifact off by its UUID. The server is asked by preset and slot, which come from the
// entry that holds it; an artifact that is not worn sends nothing.
void HubArtifact::ReqUnequipArtifact(const std::string& _artifactUUID) {
  const pc::MyEquipArtifactInfo* entry = EntryHolding(_artifactUUID);
  if (!entry) return;
  pc::ReqUnequipArtifact_data req;
  req.ArtifactPresetType = entry->ArtifactPresetType;
  req.ArtifactEquipmentSlotType = entry->ArtifactEquipmentSlotType;
  // The request is captured by value and the entry is searched for again, because the pointer
  // found above may not outlive a new list or a change to the entries.
  Send(req, [this, req](const std::shared_ptr<pc::RspUnequipArtifact_data>&) {
    pc::RspGetMyArtifactList_data* h = Held();
    if (!h || !h->EquipArtifactList) return Skipped("UnequipArtifact", "the entry");
    auto& entries = *h->EquipArtifactList;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const pc::MyEquipArtifactInfo& e) {
      return e.ArtifactPresetType == req.ArtifactPresetType &&
             e.ArtifactEquipmentSlotType == req.ArtifactEquipmentSlotType;
    });
    if (it == entries.end()) return Skipped("UnequipArtifact", "the entry");
    // The notice takes its UUID from the entry, so it has to be filled before the erase below.
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::ArtifactLift;
    notice.text = it->ArtifactUUID.value_or("");
    OpenNotifyPopup(notice);
    entries.erase(it);
    Self().ResetPower();
    NotifyOnUpdateEquipArtifact();
    PlaySE("item_unequip");
  });
}

// Raises an artifact by one grade. The reply's content is not used, so the new grade and
// experience come from the promotion table.
void HubArtifact::ReqArtifactPromotion(const std::string& targetUUID) {
  pc::ReqArtifactPromotion_data req;
  req.TargetUUID = targetUUID;
  Send(req, [this, targetUUID](const std::shared_ptr<pc::RspArtifactPromotion_data>&) {
    pc::Artifact* a = FindHeld(targetUUID);
    const auto* display =
        a ? rules::GameUtils::GetArtifactDisplay(static_cast<ArtifactType>(a->ArtifactType))
          : nullptr;
    // The row is matched by the artifact's fragment nation and its present grade, so it has to be
    // found before the grade goes up.
    const nDataTables::cArtifactPromotion_Data* row = nullptr;
    if (display && datatables::ArtifactTable())
      for (const auto& r : datatables::ArtifactTable()->ArtifactPromotion_Data)
        if (r.ArtifactFragmentNationType == display->ArtifactFragmentNationType &&
            r.ArtifactGrade == a->ArtifactGrade)
          row = &r;
    // A row is found only if the artifact is held as well, which makes the accesses below valid.
    // Otherwise neither the artifact nor the power is touched.
    if (!row)
      return Skipped("ArtifactPromotion", "the artifact or its promotion row for " + targetUUID);
    a->ArtifactGrade += 1;
    // The experience is replaced, not added to. A grade 3 artifact with 5000 experience whose row
    // says 1200 becomes grade 4 with 1200.
    a->ArtifactAccumulratedCurrentExp = row->ArtifactPromotionExp;
    Self().ResetPower();
    Self().UpdateWalletInfo();
    NotifyOnUpdateArtifactInventory();
    NotifyPromotionArtifact();
    // The equipment views are told only when some preset wears the artifact; otherwise the
    // inventory and promotion hooks are enough.
    if (EntryHolding(targetUUID)) NotifyOnUpdateEquipArtifact();
  });
}

void HubArtifact::NotifyStartArtifactExploreTimer() {
  Notify([](core::GameNotification& v) { v.OnStartArtifactExploreTimer(); });
}
void HubArtifact::NotifyUpdateArtifactExploreTimer(int64_t remain, float progress) {
  Notify([=](core::GameNotification& v) { v.OnUpdateArtifactExploreTimer(remain, progress); });
}
void HubArtifact::NotifyFinishArtifactExploreTimer() {
  Notify([](core::GameNotification& v) { v.OnFinishArtifactExploreTimer(); });
}
void HubArtifact::NotifyCollectTownRuinsArtifact(const pc::RspCollectTownRuinsReward_data& rsp) {
  Notify([&](core::GameNotification& v) { v.OnCollectTownRuinsArtifact(rsp); });
}
void HubArtifact::NotifyChangeTownArtifactBuildingState() {
  Notify([](core::GameNotification& v) { v.OnChangeTownArtifactBuildingState(); });
}
void HubArtifact::NotifyOnUpdateArtifactInventory() {
  Notify([](core::GameNotification& v) { v.OnUpdateArtifactInventory(); });
}
void HubArtifact::NotifyOnArtifactRestore(const pc::Artifact& artifact) {
  Notify([&](core::GameNotification& v) { v.OnArtifactRestore(artifact); });
}
void HubArtifact::NotifyComposeArtifactFragment() {
  Notify([](core::GameNotification& v) { v.OnNotiComposeArtifactFragment(); });
}
void HubArtifact::NotifyTakeArtifactCollectionReward(ArtifactType type) {
  Notify([type](core::GameNotification& v) { v.OnNotiTakeArtifactCollectionReward(type); });
}
void HubArtifact::NotifyUpgradeArtifact() {
  Notify([](core::GameNotification& v) { v.OnUpgradeArtifact(); });
}
void HubArtifact::NotifyEquipArtifactPreset() {
  Notify([](core::GameNotification& v) { v.OnNotiArtifactPresetChanged(); });
}
void HubArtifact::NotifyOnUpdateEquipArtifact() {
  Notify([](core::GameNotification& v) { v.OnUpdateEquipArtifact(); });
}
void HubArtifact::NotifyPromotionArtifact() {
  Notify([](core::GameNotification& v) { v.OnPromotionArtifact(); });
}

namespace {

// Gives the ruins record, creating the missing levels on the way, so null means that there is no
// town. Reply steps can therefore write to it before a ruins reply has been received.
pc::MyTownRuinsInfo* RuinsInfo() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return nullptr;
  auto& ruins = town->TownRuinsInfo_data;
  if (!ruins) ruins = std::make_shared<pc::RspTownRuinsInfo_data>();
  if (!ruins->Info) ruins->Info = std::make_shared<pc::MyTownRuinsInfo>();
  return ruins->Info.get();
}

// Sets the state of the local ruins building. Without a town or a ruins building it does nothing,
// so the timer can call it at any time.
void SetRuinsState(nDataTables::BuildingState state) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return;
  if (pc::BuildingObj* ruins = town->GetBuildingObj(nDataTables::BuildingType::BT_Ruins))
    ruins->State = static_cast<uint16_t>(state);
}

}  // namespace

void HubArtifact::ReqExploreTownRuins(nDataTables::ArtifactFragmentExploreTimeType type) {
  pc::ReqExploreTownRuins_data req;
  req.ExploreTimeType = static_cast<uint16_t>(type);
  Send(req, [this, type](const std::shared_ptr<pc::RspExploreTownRuins_data>& rsp) {
    pc::MyTownRuinsInfo* info = RuinsInfo();
    if (!info) return;
    // The reply supplies the end alone, so the start is taken from the server clock as it stands
    // on arrival. The countdown measures its progress between these two ticks.
    info->ExploreStartTick = HubNet::CurrentServerTime();
    info->ExploreEndTick = rsp->EndTick;
    info->ExploreTimeType = static_cast<uint16_t>(type);
    // Comes last because the timer refuses to start while the time type is none, and reads both
    // ticks from this record.
    StartArtifactExploreTimer();
  });
}

// Ends an exploration early by moving its end instead of stopping the timer, so the finish passes
// through the countdown's onFinish like a natural one. At server time 1000 the end becomes 1001.
void HubArtifact::ReqFinishExploreTownRuins() {
  Send(pc::ReqFinishExploreTownRuins_data{},
       [this](const std::shared_ptr<pc::RspFinishExploreTownRuins_data>&) {
         if (pc::MyTownRuinsInfo* info = RuinsInfo()) {
           --info->RemainFinishCount;
           // The running countdown sees the end at its next step.
           info->ExploreEndTick = base::SaturatingAdd(HubNet::CurrentServerTime(), int64_t{1});
         }
         Self().UpdateWalletInfo();
       });
}

void HubArtifact::ReqCollectTownRuinsReward() {
  Send(pc::ReqCollectTownRuinsReward_data{},
       [this](const std::shared_ptr<pc::RspCollectTownRuinsReward_data>& rsp) {
         // Setting the type to none marks the ruins as idle. A later StartArtifactExploreTimer
         // then starts nothing until a new exploration sets a type again.
         if (pc::MyTownRuinsInfo* info = RuinsInfo())
           info->ExploreTimeType =
               static_cast<uint16_t>(nDataTables::ArtifactFragmentExploreTimeType::AFETT_None);
         NotifyCollectTownRuinsArtifact(*rsp);
         PlaySE("get_reward");
         Self().MakeGatheringItemEff(rsp->ExploreRewardList.value_or(std::vector<pc::InvenItem>{}));
         // The rewards come back with the storeroom, not added here.
         Self().UpdateInventory(nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom);
       });
}

// Safe to repeat: the old countdown is stopped first, so two of them do not report side by side.
// With no exploration set, the call just leaves the timer stopped.
void HubArtifact::StartArtifactExploreTimer() {
  StopArtifactExploreTimer();
  const pc::MyTownRuinsInfo* info = RuinsInfo();
  if (!info || info->ExploreTimeType ==
                   static_cast<uint16_t>(nDataTables::ArtifactFragmentExploreTimeType::AFETT_None))
    return;
  StartCoroutine(IEArtifactExploreTimer, ArtifactExploreTimer(&Self()));
}

void HubArtifact::StopArtifactExploreTimer() {
  StopCoroutineAfterNullCheck(IEArtifactExploreTimer);
}

// Builds the countdown for one exploration. Its steps use the hub passed in and read the ruins
// record through RuinsInfo each time, so a record replaced meanwhile is picked up.
engine::Routine HubArtifact::ArtifactExploreTimer(GameRoutine* self) {
  auto countdown = std::make_shared<Countdown>();
  countdown->now = [] { return HubNet::CurrentServerTime(); };
  // The finish reply moves the end, so both ends are read at every step.
  countdown->beginTick = [] {
    // Without a town both ends read 0 instead of following a null pointer.
    const pc::MyTownRuinsInfo* info = RuinsInfo();
    return info ? info->ExploreStartTick : int64_t{0};
  };
  countdown->endTick = [] {
    const pc::MyTownRuinsInfo* info = RuinsInfo();
    return info ? info->ExploreEndTick : int64_t{0};
  };
  // The building is set to digging before the hook, so views that redraw on it find the new state.
  countdown->onStart = [self] {
    SetRuinsState(nDataTables::BuildingState::BuildingState_Digging);
    self->NotifyStartArtifactExploreTimer();
  };
  countdown->onUpdate = [self](int64_t, int64_t, int64_t remain, float progress) {
    self->NotifyUpdateArtifactExploreTimer(remain, progress);
  };
  // Runs for an exploration that ended while the player watched and for one already over when the
  // timer started. Both reset the building and tell the views; the sound is kept for the first
  // case, which seenRunning marks.
  countdown->onFinish = [self](bool seenRunning) {
    SetRuinsState(nDataTables::BuildingState::BuildingState_None);
    if (seenRunning) PlaySE("artifact_excavation_complete");
    self->NotifyFinishArtifactExploreTimer();
  };
  return CountdownTimer(self, countdown);
}

}  // namespace routine
