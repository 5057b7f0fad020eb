// The lord's screens: registration of their controllers, and the small openers and readers
// they share (the lord record, the item shop on a tab, the post icon's place).
//
//   content::lord::RegisterLordPopups();                          // once, with the other popups
//   content::lord::OpenLordItemShop(LordItemShopTabType::LordEXP);
//
// Main thread only.
#pragma once

#include <cstdint>

namespace engine {
class Engine;
class Object;
}  // namespace engine
namespace packet_client2continent {
struct MyLordObj;
}

namespace content::lord {

constexpr const char* kLordInfoSheet = "String_UI_LordInfo";

enum class LordItemShopTabType : int32_t { LordEXP = 0, LordStamina = 1 };

void RegisterLordPopups();

// The held lord record, or null before the login's lord reply.
packet_client2continent::MyLordObj* MyLord();
void OpenLordItemShop(LordItemShopTabType tab);
void OpenLordSkillMain();
void OpenLordDetailInfo();
// The post icon under `panel` (its template when one exists, else an object of its name).
void PlacePostIcon(engine::Engine& engine, engine::Object& panel);

}  // namespace content::lord
