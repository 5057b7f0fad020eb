/*
 * Runs the tile ring's information, alliance and palace buttons. RunInfoAction is the entry: it
 * turns down types it does not handle, copies the ring's cell, kind and records into an
 * InfoTarget, closes the ring unless the type keeps it open, and dispatches to one handler.
 * Handlers combine that copy with the logged-in lord's data in core::GameData, then show a popup
 * or toast at once or send a hub request whose reply opens the popup. Replies and confirm buttons
 * run after the handler has returned, so their lambdas capture values and never the target.
 */
#include "field/TileActionInfoHandlers.h"

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "engine/Log.h"
#include "field/FieldUI.h"
#include "field/MarchInfoPopup.h"
#include "field/TileActionBtn.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "routine/alliance/HubAllianceShop.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/PalaceRules.h"
#include "rules/march/MarchKinds.h"
#include "rules/text/Notices.h"
#include "ui/MainUI.h"
#include "ui/UIGameUtils.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldActionButtonType;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchCurrentState;
using nDataTables::SingleMarchPurpose;
using IFFT = nDataTables::IdentificationFriendOrFoeType;
using Coordinate = std::vector<int32_t>;

// One shared set of hooks, made on the first call, so it can be filled from start-up code without
// depending on initialisation order. Callers get a reference, so an assignment is seen by later
// clicks.
InfoActionHooks& GetInfoActionHooks() {
  static InfoActionHooks hooks;
  return hooks;
}

namespace {

// An absent string and an empty one become the same here. Two missing ids would therefore compare
// equal, which is why the id comparisons below first check that one side is not empty.
std::string InfoStr(const std::optional<std::string>& s) { return s.value_or(""); }

ui::UIManager* InfoUI() { return ui::UIManager::instance(); }

// A screen of a later feature opens by type and takes its set-up arguments queued.
void OpenQueued(ui::PopupType type, std::vector<std::any> args) {
  // The popup type is handed over by its numeric value, so both enums must give a screen the same
  // number. The receiver has to unpack each argument with exactly the type stored in its std::any,
  // in the same order.
  InfoUI()->OpenPopupWithArgs(static_cast<core::services::HubPopup>(type), false, args);
}

void InfoNotYet() { InfoUI()->OpenNotYetRealization(); }

// Both ends are included. The three checks below rely on each family's members lying together in
// the enum, with the named first and last member at its edges; a kind inserted between them joins
// the family.
bool InfoInRange(FieldObjType t, FieldObjType lo, FieldObjType hi) {
  return static_cast<int>(t) >= static_cast<int>(lo) && static_cast<int>(t) <= static_cast<int>(hi);
}
bool InfoIsBallista(FieldObjType t) {
  return InfoInRange(t, FieldObjType::FO_FootmanBallista, FieldObjType::FO_SiegeBallista);
}
bool InfoIsFortress(FieldObjType t) {
  return InfoInRange(t, FieldObjType::FO_AllianceFortress1, FieldObjType::FO_AllianceFortress5);
}
bool InfoIsWonder(FieldObjType t) {
  return InfoInRange(t, FieldObjType::FO_Wonder1, FieldObjType::FO_Wonder7);
}

// Empty until the login reply is there. Callers must test for that before comparing, since a field
// without an occupier also yields an empty id and would otherwise pass as mine.
std::string InfoMyLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login ? InfoStr(login->LordID) : std::string();
}

std::string InfoMyNickname() {
  const auto& town = core::GameData::MyTownInfo;
  // Each level may still be missing, so the chain stops at the first null and the name falls back
  // to empty.
  const auto* lord =
      town && town->MyLordInfo_data ? town->MyLordInfo_data->LordInfo.get() : nullptr;
  return lord ? InfoStr(lord->Nickname) : std::string();
}

// Empty while there is no alliance record; InfoDetail tests for this so that an ownerless fortress
// does not count as ours.
std::string InfoMyAllianceUUID() {
  const auto* a = rules::MyAllianceRecord();
  return a ? InfoStr(a->UUID) : std::string();
}

std::string InfoMyAllianceInitial() {
  const auto* a = rules::MyAllianceRecord();
  return a ? InfoStr(a->Initial) : std::string();
}

// My own single march whose destination is the cell; null without one.
const pc::SingleMarchInfo* InfoMyMarchTo(
    const std::optional<Coordinate>& pos,
    const std::function<bool(const pc::SingleMarchInfo&)>& also = {}) {
  const auto& town = core::GameData::MyTownInfo;
  // A record without a position or a march list not yet loaded counts as no march, the same as a
  // list without a match.
  if (!pos || !town || !town->MyMarchList_data || !town->MyMarchList_data->SingleInfoList)
    return nullptr;
  // The first match in list order wins. An empty filter has to be skipped, as calling an empty
  // std::function throws. The result points into the live march list, so use or copy it at once
  // and do not keep it for a callback.
  for (const auto& m : *town->MyMarchList_data->SingleInfoList)
    if (m.DstPos && GU::CheckSamePos(*m.DstPos, *pos) && (!also || also(m))) return &m;
  return nullptr;
}

const pc::PalacePostInfo* InfoPostOf(const std::string& lordID) {
  const auto& palace = core::GameData::PalaceInfo;
  // An empty id must not reach the loop: a post whose profile carries no id would match it and
  // pass for this lord's post.
  if (!palace || lordID.empty()) return nullptr;
  // Posts without a profile are skipped, so a returned post has a LordProfile that may be
  // dereferenced, as InfoDismiss does. The pointer goes into the live palace list and is good only
  // until that list changes.
  for (const auto& post : palace->palacePostList)
    if (post.LordProfile && InfoStr(post.LordProfile->LordID) == lordID) return &post;
  return nullptr;
}

// What the ring opened on, copied before the ring closes (its records belong to the viewport).
struct InfoTarget {
  FieldObjType type = FieldObjType::FO_None;
  Coordinate cell;
  rules::FieldData data;
  TileActionRecords records;
};

InfoTarget TakeInfoTarget(TileActionBtn& ring) {
  // The cast cuts the records part out of the ring and copies it. Copied shared pointers keep
  // their records alive even after the ring or the viewport lets go of them.
  return {ring.fieldObjType, ring.coordinate, ring.fieldData,
          static_cast<const TileActionRecords&>(ring)};
}

void OpenInfoMarch(const std::shared_ptr<pc::TroopObj>& troop, int64_t end) {
  if (auto* p = InfoUI()->MakePopup<MarchInfoPopup>(ui::PopupType::MarchInfo))
    p->SetInfo(MarchRecordForInfo(troop, end));
}

// --- The handlers --------------------------------------------------------------------------

void InfoLordInfo(const InfoTarget& t) {
  // Without a lord id, or while no hook is set, the click shows nothing; RunInfoAction still
  // reports it as handled.
  if (t.records.lordID.empty()) return;
  if (auto& open = GetInfoActionHooks().openLordPopup) open(t.records.lordID);
}

void InfoEnterTown() {
  // One tap enters the town: the HUD's town button only closes a ring while one is open.
  TileActionBtn::Close();
  if (ui::MainUI* hud = ui::MainUI::Current()) hud->SelectTownBtn();
}

void InfoUnmark(TileActionBtn& ring) {
  // The right to delete marks is checked before the question is asked, so a member without it sees
  // the grade notice and no confirmation. The ring stays open in that case.
  if (!GU::CheckPossiblePrivilegeGroup(
          nDataTables::AlliancePrivilegeFunction::ALPF_DeleteAllianceMark, false)) {
    if (auto* hub = routine::HubIfAny<routine::HubAllianceSettings>())
      hub->OpenNotEnoughGradeNotiPopup(
          nDataTables::AlliancePrivilegeFunction::ALPF_DeleteAllianceMark);
    return;
  }
  // Copied because the confirm button runs later, when the ring may stand on another tile; the
  // lambda must delete the mark of the cell that was asked about.
  const Coordinate cell = ring.coordinate;
  rules::ShowTitledActionPopup(ui::LocalText("String_UI_Field", 10099),
                               ui::LocalText("String_UI_Field", 10127),
                               ui::LocalText("String_UI_Field", 10126), [cell] {
                                 if (auto* hub = routine::HubIfAny<routine::HubAllianceShop>())
                                   hub->ReqDelAllianceBookmark(cell);
                                 // The ring closes only on confirmation, which is why Unmark is
                                 // among the types that RunInfoAction leaves open.
                                 TileActionBtn::Close();
                                 InfoUI()->ClosePopup(ui::PopupType::OK);
                               });
}

void InfoAllianceMarkList() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  // The two branches differ in type, so the result is a temporary copy of the list whose life the
  // reference extends. No alliance data, no reply yet, an absent list and an empty list all end in
  // the toast.
  const auto& list = alliance && alliance->rspGetAllianceBookmarkList
                         ? alliance->rspGetAllianceBookmarkList->BookmarkList
                         : std::nullopt;
  if (list && !list->empty())
    InfoUI()->MakePopup(ui::PopupType::AllianceBookmarkModify);
  else
    rules::ShowToast(ui::LocalText("String_UI_Field", 10100));
}

void InfoDismiss(const InfoTarget& t) {
  // Only the lord's id is kept from the target. The post is looked up by it now for the wording of
  // the question and again on confirmation, since a pointer into the palace list could be stale by
  // then.
  const std::string lord = t.records.townShort ? InfoStr(t.records.townShort->LordID) : "";
  const pc::PalacePostInfo* post = InfoPostOf(lord);
  if (!post) {
    rules::ShowToast(ui::LocalText("String_UI_Palace", 151));
    return;
  }
  const auto type = static_cast<nDataTables::PalacePostType>(post->PalacePostType);
  rules::ShowTitledActionPopup(
      ui::LocalText("String_UI_OK", 100025),
      ui::LocalFormat("String_UI_Palace", 67, InfoStr(post->LordProfile->Nickname),
                      GU::GetPalacePostName(type)),
      ui::LocalText("String_UI_OK", 100026), [lord] {
        // The post may have changed hands while the question stood.
        const pc::PalacePostInfo* now = InfoPostOf(lord);
        if (!now) {
          rules::ShowToast(ui::LocalText("String_UI_Palace", 151));
          return;
        }
        // The request uses the post found just now, not the one named in the question. If the lord
        // moved from one post to another meanwhile, the current one is cleared.
        if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
          hub->ReqClearPalacePostByType(
              static_cast<nDataTables::PalacePostType>(now->PalacePostType));
      });
}

void InfoTroopInfo(const InfoTarget& t) {
  const auto& r = t.records;
  const std::string me = InfoMyLordID();
  // A field counts as mine only when its occupier id equals my non-empty id. If my march to it is
  // not in the list, control leaves the chain and ends at the notice below.
  if (GU::CheckFieldTypeResource(t.type) && r.farmShort && !me.empty() &&
      InfoStr(r.farmShort->OccupierLordUUID) == me) {
    const auto* march = InfoMyMarchTo(r.farmShort->Pos);
    if (march) return OpenInfoMarch(march->Troop, r.farmShort->GatherEndTick);
  } else if (t.type == FieldObjType::FO_Camp && r.campShort && !me.empty() &&
             InfoStr(r.campShort->OccupierLordUUID) == me) {
    // A camp's stay has no end.
    const auto* march = InfoMyMarchTo(r.campShort->Pos);
    // The largest tick stands for no end, so the march record never looks finished.
    if (march) return OpenInfoMarch(march->Troop, std::numeric_limits<int64_t>::max());
  } else if (InfoIsBallista(t.type)) {
    // A ballista needs no check that it is mine: its troop screen is built from the detail record,
    // not from my march list. Without that detail the click is only logged.
    if (!r.ballistaDetail) {
      engine::log::Info("TileActionBtn: no ballista detail for its troops");
      return;
    }
    OpenQueued(ui::PopupType::PalaceOccupier,
               {std::any(r.ballistaDetail), std::any(t.cell), std::any(t.type)});
    return;
  }
  // Nothing of mine to show there: only the notice, no empty troop list.
  core::Debug::Log("TileActionBtn: no troops of mine at (" +
                   (t.cell.size() >= 2 ? std::to_string(t.cell[0]) + "," + std::to_string(t.cell[1])
                                       : std::string()) +
                   ")");
  InfoNotYet();
}

void InfoGatheringTroops(const InfoTarget& t) {
  const auto& farm = t.records.farmShort;
  const std::string me = InfoMyLordID();
  // Only the field's occupier gets this screen; for anyone else, or before login, the click does
  // nothing.
  if (!farm || me.empty() || InfoStr(farm->OccupierLordUUID) != me) return;
  const auto* march = InfoMyMarchTo(farm->Pos);
  // Here a missing march does not stop the popup, unlike in InfoTroopInfo. It opens with the
  // field's own data and a record that has an empty troop and end tick 0.
  const auto record = march ? MarchRecordForInfo(march->Troop, farm->GatherEndTick)
                            : MarchRecordForInfo(nullptr, 0);
  if (auto* p = InfoUI()->MakePopup<MarchInfoPopup>(ui::PopupType::ResourceMarchInfo))
    p->SetInfoForResource(*farm, record);
}

void InfoMySupportTroops(const InfoTarget& t) {
  // Matching the cell alone is not enough: an attack on the same cell, or support troops still on
  // their way, must not be shown as stationed there. Both the purpose and the arrived state have
  // to fit.
  const auto* march = InfoMyMarchTo(t.cell, [](const pc::SingleMarchInfo& m) {
    return m.Purpose == static_cast<uint16_t>(SingleMarchPurpose::SMPP_SupportTroop) &&
           m.CurrentState == static_cast<uint16_t>(SingleMarchCurrentState::SMCS_ArrivedAtDest);
  });
  if (!march) {
    core::Debug::Log("tempSingleMarchInfo == null");
    return;
  }
  // The march is copied into the argument, so the queued popup does not depend on the live march
  // list.
  OpenQueued(ui::PopupType::SupportTroopInfo, {std::any(*march)});
}

// A null record opens nothing. The shared pointer is stored with its own record type, so the one
// detail screen can tell a fortress, farm, depot or wonder record apart by that type.
template <class Record>
void OpenInfoDetail(const std::shared_ptr<Record>& record) {
  if (record) OpenQueued(ui::PopupType::AllianceTerritoryDetailInfo, {std::any(record)});
}

// Decides for each kind whether the record the ring already holds is enough or the server must be
// asked for more. Requests go by cell, and their replies open the popup only when they carry a
// record.
void InfoDetail(const InfoTarget& t) {
  const auto& r = t.records;
  auto* hub = routine::HubIfAny<routine::HubCore>();
  if (InfoIsFortress(t.type) && r.fortressShort) {
    const auto& f = *r.fortressShort;
    const std::string mine = InfoMyAllianceUUID();
    const bool unoccupied = InfoStr(f.OccupierLordUUID).empty();
    const bool own = !mine.empty() && InfoStr(f.OwnerAllianceUUID) == mine;
    const bool ours = (!mine.empty() && InfoStr(f.OccupierAllianceUUID) == mine) ||
                      (!InfoMyLordID().empty() && InfoStr(f.OccupierLordUUID) == InfoMyLordID());
    // Chooses the short record for fortresses that are not our concern. Held by us but owned by
    // others: ours is true and unoccupied false, so the server is asked. Our own and empty: ours
    // is false but unoccupied and own are true, so it is asked too. Our own but held by a
    // stranger: ours and unoccupied are both false, so the short record is shown.
    if ((ours && unoccupied && !own) || (!ours && !(unoccupied && own))) {
      OpenInfoDetail(r.fortressShort);
    } else if (hub) {
      routine::HubIfAny<routine::HubWorldAllianceObjects>()->ReqGetAllianceFortressDetailInfo(
          t.cell, [](const std::shared_ptr<pc::RspGetAllianceFortressDetailInfo_data>& rsp) {
            if (rsp) OpenInfoDetail(rsp->FortressInfo);
          });
    }
  } else if (t.type == FieldObjType::FO_AllianceFarm1) {
    if (hub)
      routine::HubIfAny<routine::HubAllianceTerritory>()->ReqGetAllianceFarmDetailInfoForOpenPopup(
          t.cell);
  } else if (t.type == FieldObjType::FO_AllianceDepot) {
    if (hub)
      routine::HubIfAny<routine::HubWorldAllianceObjects>()->ReqGetAllianceDepotDetailInfo(
          t.cell, [](const std::shared_ptr<pc::RspGetAllianceDepotDetailInfo_data>& rsp) {
            if (rsp) OpenInfoDetail(rsp->DepotInfo);
          });
  } else if (InfoIsWonder(t.type) && r.wonderShort) {
    const IFFT rel = GU::GetIdentificationFriendOrFoeType(t.data);
    // The detail is requested only for a wonder that is mine or an ally's; for any other relation
    // the short record is shown without a request.
    if (rel != IFFT::IFFT_User && rel != IFFT::IFFT_Ally) {
      OpenInfoDetail(r.wonderShort);
    } else if (hub) {
      routine::HubIfAny<routine::HubWorldWonder>()->ReqGetAllianceWonderDetailInfo(
          t.cell, [](const std::shared_ptr<pc::RspGetAllianceWonderDetailInfo_data>& rsp) {
            if (rsp) OpenInfoDetail(rsp->WonderInfo);
          });
    }
  } else if (t.type == FieldObjType::FO_AllianceMonster1 && r.alMonsterShort) {
    // The monster's detail is not requested here: it must have come with the ring's records.
    // Without it the click is only logged.
    if (!r.alMonsterDetail) {
      engine::log::Info("TileActionBtn: no alliance monster detail to show");
      return;
    }
    // The state is read from the short record, while either screen receives the detail record.
    if (GU::CheckCompleteAllianceMonster(
            static_cast<nDataTables::AllianceMonsterStateType>(r.alMonsterShort->StateType)))
      OpenQueued(ui::PopupType::AllianceTerritoryMonsterActive, {std::any(r.alMonsterDetail)});
    else
      OpenInfoDetail(r.alMonsterDetail);
  }
}

void InfoOpenOwnerAlliance(const std::string& uuid) {
  if (auto* hub = routine::HubIfAny<routine::HubAllianceLookup>())
    hub->OpenAllianceInfoPopupByUUID(uuid);
}

// Shows what a building does, using only records the ring already has. A kind whose record is
// missing falls through every branch and opens nothing.
void InfoViewFunction(const InfoTarget& t) {
  const auto& r = t.records;
  if (InfoIsFortress(t.type) && r.fortressShort) {
    OpenQueued(ui::PopupType::AllianceTerritoryFortressEffectInfo, {std::any(r.fortressShort)});
  } else if (t.type == FieldObjType::FO_AllianceFarm1 && r.alFarmShort) {
    if (auto* hub = routine::HubIfAny<routine::HubAllianceTerritory>())
      hub->OpenAllianceFarmFunctionPopup(*r.alFarmShort);
  } else if (t.type == FieldObjType::FO_AllianceDepot && r.alDepotShort) {
    // The owner's id is copied out for the button, which may be pressed long after the target is
    // gone.
    const std::string owner = InfoStr(r.alDepotShort->OwnerAllianceUUID);
    rules::ShowTitledActionPopup(GU::GetFieldObjectName(FieldObjType::FO_AllianceDepot),
                                 ui::LocalText("String_UI_Alliance", 10082),
                                 ui::LocalText("String_UI_Alliance", 20025),
                                 [owner] { InfoOpenOwnerAlliance(owner); });
  } else if (InfoIsWonder(t.type) && r.wonderShort) {
    OpenQueued(ui::PopupType::AllianceTerritoryWonderEffectInfo, {std::any(r.wonderShort)});
  }
}

void InfoWonder(const InfoTarget& t) {
  auto* hub = routine::HubIfAny<routine::HubWorldWonder>();
  if (!hub) return;
  const FieldObjType type = t.type;
  const std::string owner =
      t.records.wonderShort ? InfoStr(t.records.wonderShort->OwnerAllianceUUID) : "";
  // The alliance's field objects are fetched first and the popup opens in the callback. By then
  // the target no longer exists, so kind and owner travel as copies, and the hub is looked up anew
  // because it may have gone.
  hub->ReqGetAllianceFieldObjInfo([type, owner] {
    auto* h = routine::HubIfAny<routine::HubWorldWonder>();
    if (!h) return;
    // Membership is judged when the reply arrives, not at the click. Without an alliance the
    // wonder's owner is passed along as well.
    if (GU::CheckJoinAlliance())
      h->OpenPopup_WonderDetailInfoPopup(type);
    else
      h->OpenPopup_WonderDetailInfoPopup(type, owner);
  });
}

void InfoAllianceMonsterGate(const InfoTarget& t) {
  if (auto* hub = routine::HubIfAny<routine::HubWorldAllianceObjects>())
    hub->ReqGetAllianceMonsterDetailInfo(
        t.cell, [](const std::shared_ptr<pc::RspGetAllianceMonsterDetailInfo_data>& rsp) {
          // A failed reply leaves the ring open so the button can be tapped again; only a good one
          // opens the popup and then closes the ring.
          if (!rsp) return;
          OpenQueued(ui::PopupType::AllianceMonster, {std::any(rsp->AlMonsterInfo)});
          TileActionBtn::Close();
        });
}

void InfoPlace(const InfoTarget& t) {
  auto* hub = routine::HubIfAny<routine::HubAllianceTerritory>();
  if (!hub) return;
  hub->ReqGetAllianceFieldObjInfoForPopup(t.cell);
}

// Handlers that close the ring before they run.
bool InfoClosesFirst(FieldActionButtonType type) {
  using F = FieldActionButtonType;
  // The types listed here keep the ring open at the click. Some close it themselves later:
  // EnterTown in its handler, Unmark on confirmation, the monster gate on its reply and the two
  // upgrades after their notice. A type not listed closes the ring first, so a new handler that
  // still needs the open ring has to be added here.
  switch (type) {
    case F::FABT_MyInfo:
    case F::FABT_EnterTown:
    case F::FABT_Unmark:
    case F::FABT_AllianceMarkList:
    case F::FABT_TroopInfo:
    case F::FABT_GatheringTroopInfo:
    case F::FABT_Place:
    case F::FABT_Upgrade:
    case F::FABT_AssembleUpgrade:
    case F::FABT_AllianceMonsterGate:
      return false;
    default:
      return true;
  }
}

}  // namespace

// Dresses a standing troop up as a march, so the march popup can show troops that are gathering or
// camping. Name and alliance initial are my own, so it fits only troops of mine.
pc::FieldSingleMarch MarchRecordForInfo(const std::shared_ptr<pc::TroopObj>& troop,
                                        int64_t endTick) {
  pc::FieldSingleMarch m;
  // The troop is copied, so the popup's record shares no TroopObj with the live march list. A null
  // troop becomes an empty one, and readers need not check for null.
  m.Troop = troop ? std::make_shared<pc::TroopObj>(*troop) : std::make_shared<pc::TroopObj>();
  m.LordNickname = InfoMyNickname();
  m.CurrentState = static_cast<uint16_t>(SingleMarchCurrentState::SMCS_ArrivedAtDest);
  m.Line = std::make_shared<pc::MarchLineInfo>();
  // The end tick is the gathering's end for a resource field, the largest value for a camp, and 0
  // when no march was found.
  m.Line->EndTick = endTick;
  m.AllianceInitial = InfoMyAllianceInitial();
  return m;
}

bool RunInfoAction(TileActionBtn& ring, FieldActionButtonType type) {
  using F = FieldActionButtonType;
  // This first switch only decides whether the type belongs here. A refused type returns false
  // with the ring untouched, so the caller can still pass it on. A new type must be added both
  // here and in the switch below; added only below, it is refused before it gets there.
  switch (type) {
    case F::FABT_MyInfo:
    case F::FABT_LordInfo:
    case F::FABT_TownBuff:
    case F::FABT_EnterTown:
    case F::FABT_InviteTownMove:
    case F::FABT_AllianceMark:
    case F::FABT_Appoint:
    case F::FABT_Explanation:
    case F::FABT_Condition:
    case F::FABT_WarInfo:
    case F::FABT_TransferOccupy:
    case F::FABT_Place:
    case F::FABT_AllianceOrder:
    case F::FABT_ResourceContribution:
    case F::FABT_Coffer:
    case F::FABT_PublicOffice:
    case F::FABT_Upgrade:
    case F::FABT_AssembleUpgrade:
    case F::FABT_RaidInfo:
    case F::FABT_ProgressofRaid:
    case F::FABT_RaidReward:
    case F::FABT_AttackRaid:
    case F::FABT_Unmark:
    case F::FABT_AllianceMarkList:
    case F::FABT_Dismiss:
    case F::FABT_TroopInfo:
    case F::FABT_GatheringTroopInfo:
    case F::FABT_MySupportTroopInfo:
    case F::FABT_DetailInfo:
    case F::FABT_ViewFunction:
    case F::FABT_WonderInfo:
    case F::FABT_AllianceMonsterGate:
      break;
    default:
      return false;
  }
  // Has to come before the close on the next line: the handlers read the cell, kind and records
  // from this copy and must see what was tapped.
  const InfoTarget t = TakeInfoTarget(ring);
  if (InfoClosesFirst(type)) TileActionBtn::Close();
  switch (type) {
    case F::FABT_MyInfo:
      if (FieldUI* hud = FieldUI::Current()) hud->OnMyLordInfo();
      break;
    case F::FABT_LordInfo:
      InfoLordInfo(t);
      break;
    case F::FABT_TownBuff:
      InfoUI()->MakePopup(ui::PopupType::TownBuff);
      break;
    case F::FABT_EnterTown:
      InfoEnterTown();
      break;
    case F::FABT_InviteTownMove:
      InfoUI()->MakePopup(ui::PopupType::AllianceMember);
      break;
    case F::FABT_AllianceMark:
      OpenQueued(ui::PopupType::AllianceBookmarkAdd, {std::any(t.cell)});
      break;
    case F::FABT_Appoint:
      if (t.records.townShort)
        OpenQueued(ui::PopupType::PalacePosition,
                   {std::any(InfoStr(t.records.townShort->LordID)),
                    std::any(InfoStr(t.records.townShort->LordNickname))});
      break;
    case F::FABT_Explanation:
      ui::GameUtils::OpenPopup_HelpTab(t.type);
      break;
    case F::FABT_Condition:
      if (InfoIsBallista(t.type) && t.records.ballistaShort)
        OpenQueued(ui::PopupType::PalaceBallistaField, {std::any(t.records.ballistaShort)});
      break;
    case F::FABT_WarInfo:
      // The battle record exists here for the palace and the ballistas only; for other kinds the
      // ring just closes.
      if (t.type == FieldObjType::FO_Palace || InfoIsBallista(t.type))
        if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
          hub->OpenPopupForPalaceBattleRecord(t.type);
      break;
    case F::FABT_TransferOccupy: {
      const auto& d = t.records.ballistaDetail;
      if (!d) {
        engine::log::Info("TileActionBtn: no ballista detail to hand over");
        break;
      }
      // The null test comes first, so a detail without buff information simply counts as no buff.
      const bool buff = d->LeaderBuffInfo && GU::CheckMarchLeaderBuff(*d->LeaderBuffInfo);
      OpenQueued(
          ui::PopupType::FieldObjOccupierTransfer,
          {std::any(d->OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{})),
           std::any(t.cell), std::any(t.type), std::any(buff)});
      break;
    }
    case F::FABT_Place:
      InfoPlace(t);
      break;
    case F::FABT_AllianceOrder:
    case F::FABT_ResourceContribution:
    case F::FABT_Coffer:
    case F::FABT_PublicOffice:
      InfoNotYet();
      break;
    case F::FABT_Upgrade:
    case F::FABT_AssembleUpgrade:
      // The notice is shown before the ring closes, so these types are exempt from the early close
      // above.
      InfoNotYet();
      TileActionBtn::Close();
      break;
    case F::FABT_Unmark:
      InfoUnmark(ring);
      break;
    case F::FABT_AllianceMarkList:
      InfoAllianceMarkList();
      break;
    case F::FABT_Dismiss:
      InfoDismiss(t);
      break;
    case F::FABT_TroopInfo:
      InfoTroopInfo(t);
      break;
    case F::FABT_GatheringTroopInfo:
      InfoGatheringTroops(t);
      break;
    case F::FABT_MySupportTroopInfo:
      InfoMySupportTroops(t);
      break;
    case F::FABT_DetailInfo:
      InfoDetail(t);
      break;
    case F::FABT_ViewFunction:
      InfoViewFunction(t);
      break;
    case F::FABT_WonderInfo:
      InfoWonder(t);
      break;
    case F::FABT_AllianceMonsterGate:
      InfoAllianceMonsterGate(t);
      break;
    default:
      break;
  }
  // True means the type was taken over, not that something was shown: a handler that found no
  // record or no hub still ends here.
  return true;
}

}  // namespace field
