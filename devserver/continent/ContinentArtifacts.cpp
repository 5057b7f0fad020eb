#include "devserver/continent/ContinentArtifacts.h"

namespace devserver {

namespace pc = packet_client2continent;
using pc::CommandID;

namespace {

constexpr uint16_t kFragmentStoreroom = 3;  // InventoryLocationType ILT_ArtifactFragmentStoreroom

base::Json Error(const char* name) { return base::Json{{"Error", name}}; }

std::string UuidOf(const base::Json& entry) {
  const auto it = entry.find("ArtifactUUID");
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string ContinentArtifacts::Load(const base::Json& artifacts) {
  if (!artifacts.is_object()) return "\"artifacts\" is not an object";
  for (const char* list : {"HaveArtifactList", "EquipArtifactList", "CollectionList", "fragments"})
    if (artifacts.contains(list) && !artifacts[list].is_array())
      return std::string("\"artifacts\" \"") + list + "\" is not an array";
  const int preset = artifacts.value("EquipPresetType", 1);
  if (preset < 1 || preset > 3) return "\"artifacts\" \"EquipPresetType\" is not 1 to 3";
  for (const base::Json& f : artifacts.value("fragments", base::Json::array()))
    if (!f.is_object() || !f.contains("ItemType") || !f["ItemType"].is_number_unsigned())
      return "an artifact fragment lacks \"ItemType\"";
  preset_ = preset;
  have_ = artifacts.value("HaveArtifactList", base::Json::array());
  equipped_ = artifacts.value("EquipArtifactList", base::Json::array());
  collections_ = artifacts.value("CollectionList", base::Json::array());
  fragments_ = artifacts.value("fragments", base::Json::array());
  return {};
}

bool ContinentArtifacts::Owns(const std::string& uuid) const {
  for (const base::Json& a : have_)
    if (!uuid.empty() && UuidOf(a) == uuid) return true;
  return false;
}

std::optional<base::Json> ContinentArtifacts::Reply(CommandID cmd, const base::Json& request) {
  switch (cmd) {
    case CommandID::GetMyArtifactList:
      return base::Json{{"HaveArtifactList", have_},
                        {"EquipPresetType", preset_},
                        {"EquipArtifactList", equipped_}};
    case CommandID::GetArtifactCollectionList:
      return base::Json{{"CollectionList", collections_}};
    case CommandID::Inventory: {
      if (request.value("InventoryType", uint16_t{0}) != kFragmentStoreroom) return std::nullopt;
      base::Json inven = base::Json::array();
      for (const base::Json& f : fragments_)
        if (f.value("ItemCount", int64_t{0}) > 0)
          inven.push_back(base::Json{
              {"Item", {{"ItemType", f["ItemType"]}, {"ItemCount", f.value("ItemCount", 0)}}}});
      return base::Json{{"Inven", inven}};
    }
    case CommandID::EquipPreset: {
      const int preset = request.value("EquipPresetType", 0);
      if (preset < 1 || preset > 3) return Error("EC_InvalidParam");
      preset_ = preset;
      return base::Json::object();
    }
    case CommandID::EquipArtifact:
      return Equip(request);
    case CommandID::UnequipArtifact:
      return Unequip(request);
    default:
      return std::nullopt;
  }
}

base::Json ContinentArtifacts::Equip(const base::Json& request) {
  const base::Json info = request.value("EquipArtifact", base::Json::object());
  if (!info.is_object()) return Error("EC_InvalidParam");
  const int preset = info.value("ArtifactPresetType", 0);
  const int slot = info.value("ArtifactEquipmentSlotType", 0);
  const std::string uuid = UuidOf(info);
  if (preset < 1 || preset > 3 || slot < 1 || slot > 6) return Error("EC_InvalidParam");
  if (!Owns(uuid)) return Error("EC_ObjectNotFound");
  // An artifact is worn in one preset at most.
  for (const base::Json& e : equipped_)
    if (UuidOf(e) == uuid) return Error("EC_ResourceAlreadyUsed");
  for (base::Json& e : equipped_) {
    if (e.value("ArtifactPresetType", 0) == preset &&
        e.value("ArtifactEquipmentSlotType", 0) == slot) {
      e["ArtifactUUID"] = uuid;
      return base::Json::object();
    }
  }
  equipped_.push_back(base::Json{
      {"ArtifactPresetType", preset}, {"ArtifactEquipmentSlotType", slot}, {"ArtifactUUID", uuid}});
  return base::Json::object();
}

base::Json ContinentArtifacts::Unequip(const base::Json& request) {
  const int preset = request.value("ArtifactPresetType", 0);
  const int slot = request.value("ArtifactEquipmentSlotType", 0);
  for (auto it = equipped_.begin(); it != equipped_.end(); ++it) {
    if (it->value("ArtifactPresetType", 0) != preset ||
        it->value("ArtifactEquipmentSlotType", 0) != slot || UuidOf(*it).empty())
      continue;
    equipped_.erase(it);
    return base::Json::object();
  }
  return Error("EC_ObjectNotFound");
}

}  // namespace devserver
