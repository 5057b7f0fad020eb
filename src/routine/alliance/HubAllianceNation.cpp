// The nation change by item or by gold coins.
#include "routine/alliance/HubAllianceNation.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "routine/quest/HubTimeQuest.h"
#include "rules/device/LocalSave.h"
#include "rules/hero/UnitRules.h"
#include "rules/march/TroopPresets.h"
#include "rules/text/LocalText.h"
#include "rules/town/HeroNationQuest.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/enums/ItemEnums.h"

namespace routine {

namespace {
namespace pc = packet_client2continent;
using nDataTables::NationType;

// Gives a pointer into the held town record, or null when any part of it is missing. The record
// keeps ownership, so the pointer is for immediate use and not for storing.
pc::MyTownObj* NationTownObj() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo) return nullptr;
  return town->MyTownInfo_data->TownInfo.get();
}
}  // namespace

// Does nothing while no picker hook is set. Otherwise the chosen nation passes the checks first,
// and only then does the picker close and the request go out, so a refused or cancelled choice
// leaves the picker open.
void HubAllianceNation::OpenNationChangeByItem() {
  if (!openNationChange) return;
  openNationChange([this](NationType chosen) {
    OnChangeNationBtn([this, chosen] {
      if (auto* ui = Popups()) ui->ClosePopupOfType(core::services::HubPopup::ChooseNation);
      ReqChangeNationByItem(chosen);
    });
  });
}

// The continuation is dropped when the change is not allowed, runs at once when no hero nation
// quest exists, and is otherwise handed to the confirmation popup.
void HubAllianceNation::OnChangeNationBtn(core::voidDelegate next) {
  if (!rules::GameUtils::CheckAbleChangeNation()) return;
  if (!rules::GameUtils::ExistHeroNationQuest()) {
    if (next) next();
    return;
  }
  if (auto* ui = Popups())
    ui->OpenOkCancelPopup(rules::LocalText("String_UI_PhaseQuest", 6),
                          rules::LocalText("String_UI_PhaseQuest", 5),
                          rules::LocalText("String_UI_OK", 50003),
                          rules::LocalText("String_UI_OK", 40002), std::move(next));
}

void HubAllianceNation::ReqChangeNationByItem(NationType wannabeType) {
  pc::ReqChangeNationByItem_data req;
  req.Nation = static_cast<uint16_t>(wannabeType);
  // The chosen nation is captured because the reply's content is not read.
  Send(req, [this, wannabeType](const std::shared_ptr<pc::RspChangeNationByItem_data>&) {
    ChangedNation(wannabeType, true);
  });
}

void HubAllianceNation::ReqChangeNationByGoldCoin(NationType wannabeType) {
  pc::ReqChangeNationByGoldCoin_data req;
  req.Nation = static_cast<uint16_t>(wannabeType);
  Send(req, [this, wannabeType](const std::shared_ptr<pc::RspChangeNationByGoldCoin_data>&) {
    ChangedNation(wannabeType, false);
  });
}

// Both ways of paying end here. The old nation must be read before it is overwritten, since the
// barracks' remembered units are translated from the old nation to the new one. With no town held,
// the old nation is the zero value and nothing is written back.
void HubAllianceNation::ChangedNation(NationType wannabeType, bool byItem) {
  pc::MyTownObj* town = NationTownObj();
  const auto before = town ? static_cast<NationType>(town->Nation) : NationType{};
  rules::GameUtils::AlterBarrackLastUnitData(before, wannabeType);
  if (byItem) {
    As<HubItems>().DecreaseItem(static_cast<uint16_t>(nDataTables::ItemType::IT_ChangeNation), 1);
  } else {
    As<HubWallet>().UpdateWalletInfo();
  }
  // Written before the observers are told, so they already see the new nation.
  if (town) town->Nation = static_cast<uint16_t>(wannabeType);
  NotifyOnChangeNationType();
  // The hero phase quests follow the nation.
  As<HubTimeQuest>().ReqGetPhaseQuestInfo();
}

void HubAllianceNation::NotifyOnChangeNationType() {
  // The footman barracks' remembered units were just carried across to the new nation's units;
  // only the other barracks forget theirs, or that translation would be thrown away at once.
  std::vector<std::pair<int32_t, int32_t>> carried;
  // The remembered units are read out before the reset and written back after it, each under its
  // barrack's position. With no town held the list stays empty and only the reset takes effect.
  if (const auto& town = core::GameData::MyTownInfo)
    for (const auto* b : town->GetBuildingObjList(nDataTables::BuildingType::BT_FootmanBarrack)) {
      int32_t unit = 0;
      rules::GameUtils::LoadLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, b->Pos, unit);
      carried.emplace_back(b->Pos, unit);
    }
  rules::GameUtils::ResetLastTrainedUnit();
  for (const auto& [pos, unit] : carried)
    rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, pos, unit);
  // Raised last, so an observer that loads a remembered unit gets the restored value and not the
  // wiped one.
  Notify([](core::GameNotification& v) { v.OnChangeNationType(); });
}

}  // namespace routine
