// The buff-and-effect reply and the march refresh after a gathering buff changed.
#include "routine/item/HubBuffs.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldMarchList.h"
#include "rules/march/MyMarches.h"
#include "tables/enums/BuffEnums.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::BuffEffectIDType;

// The callback runs after the reply has been kept and the views told, so it can read the new
// effects. An empty callback is allowed.
void HubBuffs::BuffEffectInfoUpdate(core::voidDelegate applied) {
  Send(
      pc::ReqMyBuffEffectInfo_data{},
      [this,
       applied = std::move(applied)](const std::shared_ptr<pc::RspMyBuffEffectInfo_data>& rsp) {
        RspMyBuffEffectInfo(rsp);
        if (applied) applied();
      },
      net::SendType::NotIndicator);
}

// The town shares the reply object and does not merge it, so effects missing from the new reply
// are gone. Without a town or a reply nothing changes and no view is told.
void HubBuffs::RspMyBuffEffectInfo(const std::shared_ptr<pc::RspMyBuffEffectInfo_data>& result) {
  auto& town = core::GameData::MyTownInfo;
  if (!town || !result) return;
  town->MyBuffEffectInfo_data = result;
  NotifyOnChangeEffect();
}

void HubBuffs::NotifyOnChangeEffect() {
  Notify([](core::GameNotification& v) { v.OnChangeEffect(); });
}

void HubBuffs::NotifyOnChangeBuffInfo() {
  Notify([](core::GameNotification& v) { v.OnChangeBuffInfo(); });
}

bool HubBuffs::IsGatheringBuff(uint16_t buffId) {
  const auto id = static_cast<BuffEffectIDType>(buffId);
  if (id == BuffEffectIDType::BEIT_GatherAllResource_100 ||
      id == BuffEffectIDType::BEIT_IncreaseFieldGatherAllResource ||
      id == BuffEffectIDType::BEIT_BlessOfGather || id == BuffEffectIDType::BEIT_SymbolOfGather)
    return true;
  // The great man skills are tested as a range, which works only while the ids from
  // GatherAllResource1 to GatherAllResource10 stay in one run with no other effect between them.
  return buffId >= static_cast<uint16_t>(BuffEffectIDType::BEIT_GreatmanSkill_GatherAllResource1) &&
         buffId <= static_cast<uint16_t>(BuffEffectIDType::BEIT_GreatmanSkill_GatherAllResource10);
}

// Both tests come before any request, so a change of another buff, or of a gathering buff with no
// march gathering, costs no traffic.
void HubBuffs::ProgressAfterChagneBuff(uint16_t buffId) {
  if (!IsGatheringBuff(buffId)) return;
  if (!rules::GameUtils::CheckExistGatherMarch()) return;
  As<HubFieldMarchList>().ReqMyMarchList({}, net::SendType::None);
  As<HubFieldMarchList>().ReqMySingleMarchStayingInfo({});
}

}  // namespace routine
