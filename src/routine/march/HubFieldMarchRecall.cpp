/*
 * Sends the recall requests for single marches and rallies, and passes control to the matching
 * march family when the reply arrives. Nothing is changed locally at sending time. A single recall
 * first takes the march off the auto hunt, while a rally recall goes straight to the rally family.
 * The inventory refresh is a separate step that the request methods do not call themselves.
 */
#include "routine/march/HubFieldMarchRecall.h"

#include "protocol/ItemShopCommands.h"
#include "routine/HubSend.h"
#include "routine/item/HubItems.h"
#include "routine/march/HubFieldRally.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/march/HubFieldTroops.h"
#include "tables/enums/ItemEnums.h"

namespace routine {

namespace pc = packet_client2continent;

void HubFieldMarchRecall::ReqCancelSingleMarchByItem(const std::string& marchUUID) {
  pc::ReqCancelSingleMarchByItem_data req;
  req.MarchUUID = marchUUID;
  // The id is captured by value because the caller's string may be gone when the reply arrives.
  Send(req, [this, marchUUID](const std::shared_ptr<pc::RspCancelSingleMarchByItem_data>&) {
    // The hunt ends with a return that went through, not with the offer of one.
    As<HubFieldTroops>().RemoveAutoHuntMonster(marchUUID);
    // Runs after the hunt entry is removed, so whatever this step refreshes no longer finds the
    // march hunting.
    As<HubFieldSingleMarch>().RspCancelSingleMarchByItem();
  });
}

void HubFieldMarchRecall::ReqCancelSingleMarchByGoldCoin(const std::string& marchUUID) {
  pc::ReqCancelSingleMarchByGoldCoin_data req;
  req.MarchUUID = marchUUID;
  Send(req, [this, marchUUID](const std::shared_ptr<pc::RspCancelSingleMarchByGoldCoin_data>&) {
    As<HubFieldTroops>().RemoveAutoHuntMonster(marchUUID);
    As<HubFieldSingleMarch>().RspCancelSingleMarchByGoldCoin();
  });
}

void HubFieldMarchRecall::ReqCancelMultiMarchByItem(const std::string& multiMarchUUID) {
  pc::ReqCancelMultiMarchByItem_data req;
  req.MultiMarchUUID = multiMarchUUID;
  // The id is not captured, since the rally reply step takes none.
  Send(req, [this](const std::shared_ptr<pc::RspCancelMultiMarchByItem_data>&) {
    As<HubFieldRally>().RspCancelMultiMarchByItem();
  });
}

void HubFieldMarchRecall::ReqCancelMultiMarchByGoldCoin(const std::string& multiMarchUUID) {
  pc::ReqCancelMultiMarchByGoldCoin_data req;
  req.MultiMarchUUID = multiMarchUUID;
  Send(req, [this](const std::shared_ptr<pc::RspCancelMultiMarchByGoldCoin_data>&) {
    As<HubFieldRally>().RspCancelMultiMarchByGoldCoin();
  });
}

void HubFieldMarchRecall::UpdateInventoryAfterRecall() {
  using L = nDataTables::InventoryLocationType;
  for (L list : {L::ILT_Inventory, L::ILT_Ticket, L::ILT_SlotEquipmentMaterial})
    As<HubItems>().UpdateInventory(list);
}

}  // namespace routine
