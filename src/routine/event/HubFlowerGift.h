// The flower gifts: the season's schedule and its timer, the lord's standing, sending a bundle,
// the gift histories, and the openers of the ranking, passion, history and send popups.
//
//   hub->StartFlowergiftTimer();                        // after the login stored the schedule
//   hub->ReqSendBouquetGift("Brenna", GFT_Flower, 10);  // checks, sends, then OnSendBouquetGift
//   hub->OpenPopup_FlowerGiftRanking(false);            // checks, two asks, then the popup
//
// Every opener first checks that the lord has a flower bed (else the town is shown where it
// would stand) and that a season runs (else the countdown popup). A family of the request hub:
// GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace packet_client2continent {
struct LordBouquetGiftHistoryInfo;
}

namespace routine {

class HubFlowerGift : public virtual HubCore {
 public:
  using HistoryCallBack =
      std::function<void(const std::vector<packet_client2continent::LordBouquetGiftHistoryInfo>&)>;
  // The town, its popups closed, its camera at where the flower bed stands or would stand (the
  // town screens install it; unset, the check only answers).
  static std::function<void()>& ShowFlowerBedHook();

  // At most one schedule wait runs.
  engine::RoutineHandle flowerGiftTimer;

  void ReqGetBouquetGiftInfo(core::voidDelegate _CB = {});
  void StartFlowergiftTimer();
  void ReqGetLordBouquetGiftInfo(core::voidDelegate _CB = {});
  void ReqSendBouquetGift(const std::string& _Nickname, nDataTables::GiftType _Type,
                          int32_t _Count);
  void ReqGetBouquetGiftHistoryList(nDataTables::GiftHistorySaveType _Type, int32_t _Page,
                                    HistoryCallBack _CB);
  void ReqGetNeighborBouquetGiftHistoryList(const std::string& _LordID,
                                            nDataTables::GiftHistorySaveType _Type, int32_t _Page,
                                            HistoryCallBack _CB);

  // A season runs; with the notice, the countdown to the next one opens when none does.
  bool CheckFlowerGiftTime(bool _Notice);
  // The lord has a flower bed; when not, the town shows where it would stand.
  bool CheckFlowerGiftBuilding();
  // Both checks every opener makes first: the flower bed, then a running season.
  bool CheckFlowerGiftEntry();

  void OpenPopup_FlowerGiftRanking(bool _Reset);
  // A popup closed over the ranking: the points it shows may have changed meanwhile.
  void RefreshFlowerGiftRankingOnTop();
  void OpenPopup_FlowerGiftMyPassion(bool _Reset);
  void OpenPopup_FlowerGiftHistory();
  void OpenPopup_FlowerGiftHistory(const std::string& _LordID);
  void OpenPopup_FlowerGiftSend(nDataTables::GreatManType _GreatmanType, int64_t _PopularPoint,
                                const std::string& _Nickname, const std::string& _LordID);

  void NotifySendBouquetGift(nDataTables::GreatManType _GreatmanType, int64_t _PopularPoint,
                             const std::string& _Nickname, nDataTables::GiftType _Type,
                             int64_t _Point, const std::string& _LordID);

 private:
  void OpenFlowerHistory(const std::string& lordID);
};

}  // namespace routine
