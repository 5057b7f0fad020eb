// Calling a march home by item or by gold coin: a single march, or a rally the lord leads. The
// replies belong to the march families (HubFieldSingleMarch, HubFieldRally): the map shows the
// lord's town and the inventory or the wallet is read again. Recalls are never held back by the
// speed-up lock. A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->ReqCancelSingleMarchByGoldCoin(marchUUID);   // CancelSingleMarchByGoldCoin (122)
#pragma once

#include <string>

#include "routine/HubCore.h"

namespace routine {

class HubFieldMarchRecall : public virtual HubCore {
 public:
  void ReqCancelSingleMarchByItem(const std::string& marchUUID);
  void ReqCancelSingleMarchByGoldCoin(const std::string& marchUUID);
  void ReqCancelMultiMarchByItem(const std::string& multiMarchUUID);
  void ReqCancelMultiMarchByGoldCoin(const std::string& multiMarchUUID);
  // After a recall by item: the lists a recall item may come from (general, tickets, slot
  // materials) are read again.
  void UpdateInventoryAfterRecall();
};

}  // namespace routine
