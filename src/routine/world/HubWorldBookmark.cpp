// Bookmarks change in memory before they are saved; the hub keeps the list the server last
// agreed to, and a refused save puts it back, so the screens never show what was not saved.
#include "routine/world/HubWorldBookmark.h"

#include <nlohmann/json.hpp>

#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "engine/Log.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldCommon.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ErrorCode;
using nDataTables::LordOptionDataType;

namespace {

using field::Field;

uint16_t U16(LordOptionDataType type) { return static_cast<uint16_t>(type); }

}  // namespace

// Writes the list as a JSON array that ParseBookMarkText reads back. The ordered type keeps the
// keys in the order they are set here. A bookmark of type 1 at 10, 20 without a name gives
// [{"BookMarkType":1,"Coordinate":[10,20],"Name":null}], and an empty list gives [].
std::string HubWorldBookmark::BookMarkText(const BookMarks& list) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const core::BookMarkInfo& b : list) {
    nlohmann::ordered_json one;
    one["BookMarkType"] = static_cast<int32_t>(b.BookMarkType);
    one["Coordinate"] =
        b.Coordinate ? nlohmann::ordered_json(*b.Coordinate) : nlohmann::ordered_json();
    one["Name"] = b.Name ? nlohmann::ordered_json(*b.Name) : nlohmann::ordered_json();
    out.push_back(std::move(one));
  }
  // Names must be valid UTF-8, because dump() with its default settings throws on anything else.
  return out.dump();
}

// Keeps two outcomes apart: an empty list means there are no bookmarks, and nullopt means the text
// could not be read. One entry that is not an object rejects the whole text, whereas a missing or
// mistyped field only leaves that field at its default.
std::optional<HubWorldBookmark::BookMarks> HubWorldBookmark::ParseBookMarkText(
    const std::string& text) {
  BookMarks list;
  // No text counts as no bookmarks, not as a failure; as JSON, an empty string would not parse.
  if (text.empty()) return list;
  // The last argument turns exceptions off, so bad text comes back as a discarded value, which the
  // next line tests for.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return std::nullopt;
  for (const auto& one : json) {
    if (!one.is_object()) return std::nullopt;
    core::BookMarkInfo b;
    const auto type = one.find("BookMarkType");
    if (type != one.end() && type->is_number_integer()) {
      const int64_t v = type->get<int64_t>();
      // The range check keeps a number outside 0 to 3 from being cast to the enum; a stored 7
      // leaves the default type.
      if (v >= 0 && v <= 3) b.BookMarkType = static_cast<core::BookMarkType>(v);
    }
    const auto at = one.find("Coordinate");
    if (at != one.end() && at->is_array()) {
      std::vector<int32_t> xy;
      // Elements that are not integers are dropped without rejecting the bookmark, so [10, "x",
      // 20] reads as 10, 20.
      for (const auto& c : *at)
        if (c.is_number_integer()) xy.push_back(static_cast<int32_t>(c.get<int64_t>()));
      b.Coordinate = std::move(xy);
    }
    const auto name = one.find("Name");
    // A null name is not a string and stays absent, so a bookmark saved without a name comes back
    // without one.
    if (name != one.end() && name->is_string()) b.Name = name->get<std::string>();
    list.push_back(std::move(b));
  }
  return list;
}

void HubWorldBookmark::SetSavedBookMarks(const BookMarks& list) {
  // Stores a copy of its own, so later edits to the list in Field() do not reach the one that a
  // refused save puts back.
  savedBookMarks_ = std::make_shared<BookMarks>(list);
}

// Saves whatever Field() holds now, so the caller edits the list first and then calls this. The
// callback runs only when the save was accepted, but the update notification is raised either way.
void HubWorldBookmark::ReqSaveBookMarkData(core::voidDelegate callback) {
  pc::ReqSetLordOptionData_data req;
  req.LordOptionDataType = U16(LordOptionDataType::LODT_BookMarkData);
  // A copy from the moment of sending, used for both the text and the reply. If the list is edited
  // while the request is under way, that edit is not taken for saved.
  const BookMarks sent = Field().bookMarkInfoList;
  req.OptionData = BookMarkText(sent);
  // The reply's error is ours to see: a refused save undoes the edit before the common action.
  Send(
      req,
      [this, sent,
       callback = std::move(callback)](const std::shared_ptr<pc::RspSetLordOptionData_data>& rsp) {
        if (rsp->Error != ErrorCode::EC_None) {
          // If no list was ever loaded or saved, there is nothing to go back to and the list
          // becomes empty.
          Field().bookMarkInfoList = savedBookMarks_ ? *savedBookMarks_ : BookMarks{};
          engine::log::Info("GameRoutine: the bookmark save was refused; the list is put back");
          NotifyUpdateBookmarkInfo();
          // The send type below switches the common error action off, so it is started by hand
          // here, after the list has been put back.
          if (HubNet* net = HubNet::Current())
            net->IsError(pc::CommandID::SetLordOptionData, rsp->Error);
          return;
        }
        SetSavedBookMarks(sent);
        NotifyUpdateBookmarkInfo();
        if (callback) callback();
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubWorldBookmark::ReqLoadBookMarkData() {
  ReqGetLordOptionData(
      LordOptionDataType::LODT_BookMarkData,
      [this](const std::optional<std::string>& text) { RspLoadBookMarkData(text); });
}

void HubWorldBookmark::RspLoadBookMarkData(const std::optional<std::string>& optionData) {
  // A reply without option data is treated like empty text, and so gives an empty list without a
  // warning.
  auto list = ParseBookMarkText(optionData.value_or(std::string()));
  if (!list) {
    engine::log::Warning("GameRoutine: the bookmark text does not read; no bookmarks");
    // Gives the optional an empty list, so that reading it below is valid.
    list.emplace();
  }
  Field().bookMarkInfoList = *list;
  // The loaded list also becomes the one to return to, so a save refused later restores what was
  // loaded here.
  SetSavedBookMarks(*list);
  NotifyUpdateBookmarkInfo();
}

void HubWorldBookmark::RefreshBookMarkInfo(const core::BookMarkInfo& chosen,
                                           const std::string& defaultName,
                                           core::voidDelegate callback) {
  // A copy: the caller's bookmark may be the list's own entry, which is removed here.
  const core::BookMarkInfo bookmark = chosen;
  BookMarks& list = Field().bookMarkInfoList;
  // Type, coordinate and name must all be equal; two absent coordinates or names count as equal.
  auto same = [&](const core::BookMarkInfo& b) {
    return b.BookMarkType == bookmark.BookMarkType && b.Coordinate == bookmark.Coordinate &&
           b.Name == bookmark.Name;
  };
  auto it = std::find_if(list.begin(), list.end(), same);
  // Removes the first match only. If none is found, the bookmark is simply added, so the same call
  // serves for new and existing ones.
  if (it != list.end()) list.erase(it);
  core::BookMarkInfo renamed = bookmark;
  // The number is taken after the removal. Renaming one of 4 bookmarks leaves 3 and gives number
  // 4, while adding a new one to 4 gives number 5.
  renamed.Name = defaultName.empty()
                     ? rules::LocalText("String_UI_Field", 9, static_cast<int32_t>(list.size() + 1))
                     : defaultName;
  list.push_back(std::move(renamed));
  ReqSaveBookMarkData(std::move(callback));
}

// Stores any option text without keeping a copy to go back to. The bookmarks have their own save
// for that reason.
void HubWorldBookmark::ReqSetLordOptionData(LordOptionDataType type, const std::string& text,
                                            core::voidDelegate callback) {
  pc::ReqSetLordOptionData_data req;
  req.LordOptionDataType = U16(type);
  req.OptionData = text;
  Send(req,
       [callback = std::move(callback)](const std::shared_ptr<pc::RspSetLordOptionData_data>&) {
         if (callback) callback();
       });
}

void HubWorldBookmark::ReqGetLordOptionData(LordOptionDataType type, OptionCallback callback) {
  pc::ReqGetLordOptionData_data req;
  req.LordOptionDataType = U16(type);
  Send(req,
       [callback = std::move(callback)](const std::shared_ptr<pc::RspGetLordOptionData_data>& rsp) {
         // The option data is passed on as an optional, so the callback has to handle its absence.
         if (callback) callback(rsp->OptionData);
       });
}

namespace {

// The level is sent as one byte, so it has to lie within 0 to 255; 300 would arrive as 44.
// ExcludePos is set to an empty list rather than left unset.
pc::ReqSearchFO_data SearchRequest(const std::vector<int32_t>& startPos,
                                   nDataTables::FieldObjType type, int32_t level) {
  pc::ReqSearchFO_data req;
  req.StartPos = startPos;
  req.FOType = static_cast<uint16_t>(type);
  req.FOLevel = static_cast<uint8_t>(level);
  req.ExcludePos = std::vector<pc::SearchFOPos>{};
  return req;
}

}  // namespace

// Hands the reply straight to the caller and leaves findFieldObjectInfo as it was. With
// notUseCommonErrorAction set, the callback has to look at the reply's Error itself.
void HubWorldBookmark::ReqSearchFO(const std::vector<int32_t>& startPos,
                                   nDataTables::FieldObjType type, int32_t level,
                                   SearchCallback callback, bool notUseCommonErrorAction) {
  Send(
      SearchRequest(startPos, type, level),
      [callback = std::move(callback)](const std::shared_ptr<pc::RspSearchFO_data>& rsp) {
        if (callback) callback(rsp);
      },
      notUseCommonErrorAction ? net::SendType::NotUseCommonErrorAction : net::SendType::None);
}

// Unlike the overload with a callback, this one stores the result in Field() and announces it
// through OnSearchFO. The request is captured by value because RspSearchFO takes the type and
// level from it.
void HubWorldBookmark::ReqSearchFO(const std::vector<int32_t>& startPos,
                                   nDataTables::FieldObjType type, int32_t level,
                                   const std::vector<std::vector<int32_t>>& excludePos) {
  pc::ReqSearchFO_data req = SearchRequest(startPos, type, level);
  std::vector<pc::SearchFOPos> exclude;
  for (const auto& p : excludePos) {
    pc::SearchFOPos one;
    one.Pos = p;
    exclude.push_back(std::move(one));
  }
  req.ExcludePos = std::move(exclude);
  Send(
      req,
      [this, req](const std::shared_ptr<pc::RspSearchFO_data>& rsp) { RspSearchFO(req, *rsp); },
      net::SendType::NotUseCommonErrorAction);
}

// The result is stored before the error is looked at, so a failed search without positions
// replaces the previous find with an empty one.
void HubWorldBookmark::RspSearchFO(const pc::ReqSearchFO_data& req,
                                   const pc::RspSearchFO_data& rsp) {
  core::FindFieldObjectInfo found;
  found.posList = rsp.FoundPos.value_or(std::vector<pc::SearchFOPos>{});
  found.type = req.FOType;
  found.level = req.FOLevel;
  // The whole record is replaced below, so the last find tick is carried over by hand; otherwise
  // it would be lost.
  found.lastFindTick = Field().findFieldObjectInfo.lastFindTick;
  Field().findFieldObjectInfo = std::move(found);
  if (auto& clear = GetFieldHooks().clearActionBtn) clear();
  if (rsp.Error == ErrorCode::EC_None) return NotifySearchFO();
  // Finding nothing is treated as a proper outcome: the player gets a popup and the listeners are
  // notified. Other errors go to the common error action and raise no OnSearchFO.
  if (rsp.Error == ErrorCode::EC_ObjectNotFound) {
    OpenNotifyPopup(rules::LocalText("String_UI_FindFieldObject", 20017));
    return NotifySearchFO();
  }
  if (HubNet* net = HubNet::Current()) net->IsError(pc::CommandID::SearchFO, rsp.Error);
}

void HubWorldBookmark::ReqGetContinentMinimap() {
  Send(pc::ReqGetContinentMinimap_data{},
       [this](const std::shared_ptr<pc::RspGetContinentMinimap_data>& rsp) {
         // The map is stored first and opened only from the callback of the treasure request, so
         // by then both replies have been handled.
         core::GameData::ContinentMapInfo = rsp;
         static_cast<GameRoutine&>(*this).ReqGetWorldTreasureInfo(net::SendType::None, [] {
           if (auto& open = GetFieldHooks().openContinentMap)
             open(core::GameData::FieldInfo()->centerCoordinate);
         });
       });
}

void HubWorldBookmark::NotifyUpdateBookmarkInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateBookMarkInfo(); });
}

void HubWorldBookmark::NotifySearchFO() {
  Notify([](core::GameNotification& v) { v.OnSearchFO(); });
}

// ---- The ruin popups' timer -------------------------------------------------------------------

void HubWorldBookmark::StartRuinTimer() { StartCoroutine(IERuinTimer, RuinTimer(&Self())); }

void HubWorldBookmark::StopRuinTimer() { StopCoroutineAfterNullCheck(IERuinTimer); }

// The loop has no end of its own and notifies once per frame, so it runs until StopRuinTimer stops
// it.
engine::Routine HubWorldBookmark::RuinTimer(GameRoutine* self) {
  for (;;) {
    self->NotiRuinTimer();
    co_await engine::NextFrame{};
  }
}

void HubWorldBookmark::NotiRuinTimer() {
  Notify([](core::GameNotification& v) { v.OnUpdateRuinTimer(); });
}

// ---- A pushed field battle result
// ----------------------------------------------------------------

void HubWorldBookmark::NotifyOnNotiFieldBattleResult(const pc::NotiFieldBattleResult_data& noti) {
  using field::List;
  using field::Str;
  GameRoutine& hub = Self();
  const std::string troop = Str(noti.TroopUUID);
  // Stays null when none of the player's single marches carries this troop; the branches below use
  // that to tell a marching troop from an unknown one.
  const pc::SingleMarchInfo* march = nullptr;
  if (auto* marches = field::MyMarchList()) {
    for (const auto& m : field::Singles(*marches))
      if (m.Troop && Str(m.Troop->TroopUUID) == troop) {
        march = &m;
        break;
      }
  }
  // Copied now: the requests below may replace the list the pointer reads from.
  const std::string rallyUUID = march ? Str(march->MultiMarchUUID) : std::string();

  // Only a defeat ends automatic hunting, and the popup appears only if this troop was in fact
  // hunting.
  if (noti.BattleResult == static_cast<uint16_t>(nDataTables::BattleResultType::BRT_Lose)) {
    const auto& hunts = field::Field().autoHuntMonsterList;
    const bool hunting = std::any_of(hunts.begin(), hunts.end(), [&](const auto& entry) {
      return entry && entry->troopUUID == troop;
    });
    if (hunting) {
      OpenNotifyPopup(field::Text("String_UI_Field", 10102));
      hub.RemoveAutoHuntMonsterUseTroopUUID(troop);
    }
  }

  // The troop stationed in town is handled locally, with no march requests. The check for an empty
  // UUID keeps a notification without a troop from matching a stationed troop that has none
  // either.
  auto& inTown = field::TownHolder().MyTroopInTown_data;
  if (inTown && inTown->Troop && !troop.empty() && Str(inTown->Troop->TroopUUID) == troop) {
    // The remaining units replace the old ones and are not subtracted: if 100 fought and 60
    // remain, the list says 60.
    inTown->Troop->Units = List(noti.RemainUnits);
    hub.NotifyUpdateTownUnit();
    hub.NotifyUpdateDrillGroundUnit();
  } else if (!march) {
    core::Debug::Log("NotifyOnNotiFieldBattleResult: no march of troop " + troop);
  } else {
    // The march belongs to a rally. If that rally is no longer in the list, the viewport is
    // requested again; if it is there, only a raid monster as its target causes a request.
    if (!rallyUUID.empty()) {
      const pc::MultiMarchInfo* rally = nullptr;
      if (auto* marches = field::MyMarchList())
        for (const auto& m : field::Multis(*marches))
          if (Str(m.MultiMarchUUID) == rallyUUID) rally = &m;
      if (!rally)
        hub.ReqFieldViewport();
      else if (rally->FOType == static_cast<uint16_t>(nDataTables::FieldObjType::FO_RaidMonster))
        hub.ReqObjectByFieldViewportBoth();
    }
    hub.ReqMySingleMarchStayingInfo();
    // The callback copies this pointer, because it runs after this method and its local names are
    // gone.
    GameRoutine* self = &hub;
    hub.ReqMyMarchList([self] { self->NotifyUpdateFieldUnit(); }, net::SendType::None);
  }

  if (field::InAlliance()) hub.ReqAllianceWarHistoryList();
  // The burn timer reads the fire's end, the last damage and the position from the town, so it may
  // start only once the town has been reloaded. Started earlier, it would work with the values
  // from before the battle.
  hub.ReqMyTownInfo(net::SendType::None, [self = &hub] { self->StartWallBurnTimer(); });
  field::UpdateInventory();
  // The power is reset from the callback, once the resting place reply has been handled.
  hub.ReqGetRestingPlaceInfo([self = &hub] { self->ResetPower(); });
  // Runs whichever branch was taken above, so wounded units are booked even when the troop was not
  // found.
  hub.AddInjuredUnit(List(noti.TreatmentUnits));
  // Builds the log text only; 20 units of type 3 appear as " 3x20".
  std::string units;
  for (const auto& u : List(noti.TreatmentUnits))
    units += " " + std::to_string(u.Type) + "x" + std::to_string(u.Count);
  core::Debug::Log("NotifyOnNotiFieldBattleResult: treatment units" + units);
}

}  // namespace routine
