// The state the request hub keeps in GameData until the town, field and event holders take it
// over: the wallet, the building list and the ruins counter of the town, the field's full-popup
// flag and march lists, the accumulated-attendance events and the push settings.
//
//   auto& info = core::GameData::RoutineInfo;
//   if (info.MyWalletInfo_data) ... info.MyWalletInfo_data->Wallet ...;
//
// Replies are held by shared ownership; the lists are never null after Reset (except the
// wallet, which is null until the first wallet arrives). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace packet_client2continent {
struct RspMyWalletInfo_data;
struct RspMyBuildingInfo_data;
struct RspTownRuinsInfo_data;
struct RspGetAccumAttendEventInfo_data;
struct RspGetLordPushConfigGroup_data;
struct UnitObj;
}  // namespace packet_client2continent

namespace core {

struct cRoutineInfo {
  // Town.
  std::shared_ptr<packet_client2continent::RspMyWalletInfo_data> MyWalletInfo_data;
  std::shared_ptr<packet_client2continent::RspMyBuildingInfo_data> MyBuildingInfo_data;
  std::shared_ptr<packet_client2continent::RspTownRuinsInfo_data> TownRuinsInfo_data;
  // Field.
  bool checkFullPopupInField = false;
  std::vector<std::string> arrivalTownSingleMarchUUIDList;
  std::vector<std::shared_ptr<packet_client2continent::UnitObj>> tempMarchList;
  // Events and options.
  std::shared_ptr<packet_client2continent::RspGetAccumAttendEventInfo_data>
      accumAttendEventInfo_data;
  std::shared_ptr<packet_client2continent::RspGetLordPushConfigGroup_data> pushConfigInfo;

  // Every field to its start: empty records, no wallet.
  void Reset();
};

}  // namespace core
