// The palace and its ballistas as tiles the alliances hold: each tile's occupier and the marches
// stationed there, from the owner's scripted detail, and the occupier's hand-over to another lord
// stationed on the tile, which the map's tile record follows.
#include <algorithm>
#include <string>

#include "core/GameConst.h"
#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/WorldCodes.h"
#include "devserver/continent/WorldHelpers.h"
#include "engine/Log.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;
using namespace worldhelp;

namespace {

std::string Text(const base::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>()
                                                                : std::string();
}

}  // namespace

base::Json& ContinentWorld::PalaceTile(const Pos& pos) {
  auto it = palaceTiles_.find(pos);
  if (it == palaceTiles_.end()) it = palaceTiles_.emplace(pos, PalaceTileSeed(pos)).first;
  return it->second;
}

// The scripted detail belongs to its occupier's tiles; a tile the map gives to another lord, or
// to nobody, holds only that lord's stationed marches under the same embassy rules.
base::Json ContinentWorld::PalaceTileSeed(const Pos& pos) {
  const base::Json* onMap = PalaceTileOnMap(pos);
  if (!onMap) return palaceTileSeed_;
  const std::string holder = Text(*onMap, "OccupierLordUUID");
  if (holder == Text(palaceTileSeed_, "OccupierLordUUID")) return palaceTileSeed_;
  base::Json tile = palaceTileSeed_;
  tile["OccupierLordUUID"] = holder;
  tile["DefLeaderNickname"] = Text(*onMap, "OccupierNickname");
  base::Json stationed = base::Json::array();
  if (!holder.empty())
    for (const auto& m : palaceTileSeed_.value("OccupyingMarchInfoList", base::Json::array()))
      if (Text(m, "LordUUID") == holder) stationed.push_back(m);
  tile["OccupyingMarchInfoList"] = std::move(stationed);
  return tile;
}

void ContinentWorld::NextBallistaShot(int64_t now) {
  if (!viewport_.contains("FieldPalace") || !viewport_["FieldPalace"].is_object()) return;
  base::Json& palace = viewport_["FieldPalace"];
  const int64_t shot = palace.value("BallistaShotTick", int64_t{0});
  const int64_t period = int64_t{core::GameConst::BallistaAttackToPalacePeriodTimeSec} * kSec;
  if (shot <= 0 || period <= 0 || shot + period > now) return;
  const int64_t last = shot + (now - shot) / period * period;
  palace["BallistaShotTick"] = last;
  engine::log::Info("continent world: the ballistas shot at the palace; the next volley at " +
                    std::to_string(last + period));
}

base::Json* ContinentWorld::PalaceTileOnMap(const Pos& pos) {
  if (viewport_.contains("FieldPalace") && viewport_["FieldPalace"].is_object() &&
      ToPos(viewport_["FieldPalace"].value("Pos", base::Json())) == pos)
    return &viewport_["FieldPalace"];
  if (viewport_.contains("FieldPalaceFortress") && viewport_["FieldPalaceFortress"].is_array())
    for (auto& b : viewport_["FieldPalaceFortress"])
      if (b.is_object() && ToPos(b.value("Pos", base::Json())) == pos) return &b;
  return nullptr;
}

std::optional<base::Json> ContinentWorld::PalaceTileReply(CommandID cmd,
                                                          const base::Json& request) {
  if (cmd != CommandID::GetPalaceFieldObjDetailInfo && cmd != CommandID::TransferOccupier)
    return std::nullopt;
  // Without a scripted detail the tiles are not this world's to play.
  if (!palaceTileSeed_.is_object()) return std::nullopt;
  const Pos pos = ToPos(request.value("Pos", base::Json()));
  if (pos.size() != 2) return Error("EC_InvalidParam");
  base::Json& tile = PalaceTile(pos);
  if (cmd == CommandID::GetPalaceFieldObjDetailInfo) return tile;

  // Only the occupier hands over, and only to a lord whose march stays on the tile with an
  // embassy to lead it.
  if (Text(tile, "OccupierLordUUID") != me_->lordID) return Error("EC_ActionProhibited");
  const std::string to = Text(request, "LordID");
  if (to.empty() || to == me_->lordID) return Error("EC_InvalidParam");
  const base::Json stationed = tile.value("OccupyingMarchInfoList", base::Json::array());
  const base::Json* march = nullptr;
  for (const auto& m : stationed)
    if (Text(m, "LordUUID") == to) march = &m;
  if (!march) return Error("EC_ObjectNotFound");
  const base::Json next = *march;
  if (!next["EmbassyLv"].is_number() || next["EmbassyLv"].get<int>() < 1)
    return Error("EC_ActionProhibited");
  tile["OccupierLordUUID"] = to;
  tile["DefLeaderNickname"] = Text(next, "LordNickname");
  if (next.contains("EmbassyLv")) tile["EmbassyLv"] = next["EmbassyLv"];
  if (base::Json* onMap = PalaceTileOnMap(pos)) {
    (*onMap)["OccupierLordUUID"] = to;
    (*onMap)["OccupierNickname"] = Text(next, "LordNickname");
    if (next.contains("LordGreatmanType"))
      (*onMap)["OccupierGreatmanType"] = next["LordGreatmanType"];
    if (next.contains("AllianceInitial")) (*onMap)["AllianceInitial"] = next["AllianceInitial"];
  }
  return base::Json::object();
}

// A march called back from a palace tile no longer stays there; an occupier leaving leaves the
// tile to nobody.
void ContinentWorld::LeavePalaceTile(const March& m) {
  if (!palaceTileSeed_.is_object() || !PalaceTileOnMap(m.dst)) return;
  base::Json& tile = PalaceTile(m.dst);
  base::Json stationed = base::Json::array();
  for (const auto& s : tile.value("OccupyingMarchInfoList", base::Json::array()))
    if (Text(s, "MarchUUID") != m.uuid) stationed.push_back(s);
  tile["OccupyingMarchInfoList"] = std::move(stationed);
  if (Text(tile, "OccupierLordUUID") != m.lordID) return;
  tile["OccupierLordUUID"] = "";
  tile["DefLeaderNickname"] = "";
  if (base::Json* onMap = PalaceTileOnMap(m.dst)) {
    (*onMap)["OccupierLordUUID"] = "";
    (*onMap)["OccupierNickname"] = "";
    onMap->erase("AllianceInitial");
    onMap->erase("AllianceUUID");
    onMap->erase("AllianceName");
  }
}

// A march that arrives on the palace or a ballista nobody holds takes it for its lord.
void ContinentWorld::HoldPalaceTile(const March& m) {
  base::Json* onMap = PalaceTileOnMap(m.dst);
  const LordState* lord = StateOf(m.lordID);
  if (!onMap || !lord || !Text(*onMap, "OccupierLordUUID").empty()) return;
  const std::string nickname = m.nickname.empty() ? lord->nickname : m.nickname;
  (*onMap)["OccupierLordUUID"] = m.lordID;
  (*onMap)["OccupierNickname"] = nickname;
  (*onMap)["OccupierGreatmanType"] = std::max<uint16_t>(lord->greatman, 1);
  (*onMap)["AllianceUUID"] = lord->alliance.value("UUID", std::string());
  (*onMap)["AllianceInitial"] = lord->alliance.value("Initial", std::string());
  (*onMap)["AllianceName"] = lord->alliance.value("Name", std::string());
  if (!palaceTileSeed_.is_object()) return;
  base::Json& tile = PalaceTile(m.dst);
  tile["OccupierLordUUID"] = m.lordID;
  tile["DefLeaderNickname"] = nickname;
}

void ContinentWorld::TakePalace(const base::Json& by) {
  if (!viewport_.contains("FieldPalace") || !viewport_["FieldPalace"].is_object()) return;
  base::Json& onMap = viewport_["FieldPalace"];
  const Pos pos = ToPos(onMap.value("Pos", base::Json()));
  const std::string lordID = Text(by, "lordID");
  onMap["OccupierLordUUID"] = lordID;
  onMap["OccupierNickname"] = Text(by, "nickname");
  onMap["OccupierGreatmanType"] = by.value("greatmanType", 1);
  onMap["AllianceUUID"] = Text(by, "allianceUUID");
  onMap["AllianceInitial"] = Text(by, "initial");
  onMap["AllianceName"] = Text(by, "allianceName");
  if (pos.size() == 2 && palaceTileSeed_.is_object()) {
    base::Json& tile = PalaceTile(pos);
    tile["OccupierLordUUID"] = lordID;
    tile["DefLeaderNickname"] = Text(by, "nickname");
    tile["OccupyingMarchInfoList"] = base::Json::array();
  }
  if (me_)
    Emit(pending_, me_->lordID, NotiID::UpdateChangedFlags,
         base::Json{
             {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_March)}});
}

}  // namespace devserver
