/*
 * Opens the composition popup for one event and sends the compose request. The opener finds the
 * event by uuid only to learn its recipe size, picks the popup type from that and hands over just
 * the uuid. The request refuses counts below 1 before anything is sent, and its reply handler
 * finds the hub anew to update what the player sees.
 */
#include "content/items/ComposeRequests.h"

#include <memory>
#include <vector>

#include "content/items/ComposeItemPopups.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubSend.h"
#include "routine/item/HubItems.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"

namespace content {

namespace pc = packet_client2continent;

namespace {

// Fewer than six ingredients fit the small popup.
constexpr std::size_t kSmallRecipe = 6;

routine::HubItems* TheHub() { return routine::Hub<routine::HubItems>(); }

}  // namespace

void OpenPopupForComposeItem(const std::string& uuid, nDataTables::ItemType itemType) {
  (void)itemType;
  const auto& info = core::GameData::EventInfo;
  // Stays 0 when the event is not listed or has no recipe, which picks ComposeItem2. Five
  // ingredients also give ComposeItem2, six give ComposeItem.
  std::size_t recipe = 0;
  if (info)
    for (const auto& e : info->composeItemEventList)
      if (e.EventUUID && *e.EventUUID == uuid) {
        recipe = e.RecipeList ? e.RecipeList->size() : 0;
        break;
      }
  if (!ui::UIManager::HasInstance()) return;
  auto* p = ui::UIManager::instance()->MakePopup<ComposeItemPopup>(
      recipe < kSmallRecipe ? ui::PopupType::ComposeItem2 : ui::PopupType::ComposeItem);
  if (p) p->SetInfo(uuid);
}

void ReqItemComposeInEvent(const std::string& uuid, int64_t count) {
  auto* hub = TheHub();
  if (!hub) return;
  if (count < 1) {
    hub->OpenNotifyPopup(text::QorLocal::Get("String_UI_InventoryShop", 10057));
    return;
  }
  pc::ReqItemComposeInEvent_data req;
  req.EventUUID = uuid;
  req.Count = count;
  hub->Send(req, [](const std::shared_ptr<pc::RspItemComposeInEvent_data>& rsp) {
    // Looked up again instead of capturing `hub`, because the reply can arrive after that hub is
    // gone.
    auto* h = routine::HubIfAny<routine::HubItems>();
    if (!h) return;
    h->UpdateInventory();
    if (rsp && rsp->ResultItemList) h->MakeGatheringItemEff(*rsp->ResultItemList);
    h->OpenNotifyPopup(text::QorLocal::Get("String_UI_InventoryShop", 10056));
  });
}

}  // namespace content
