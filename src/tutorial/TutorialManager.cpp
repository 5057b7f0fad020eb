/*
 * Runs the forced tutorial on simulated town data and the content and monster tutorials on the
 * live data. SetForcedTutoData first saves the player's records in core::GameData::tutorialData,
 * then overwrites the holders from the step's table rows, after which PlayForcedTuto can open the
 * popup. A finish or a skip goes to the server; once accepted, BreakTutorial ends the scene and
 * SetData puts the saved records back. SetAddedData then asks for the rest, and the reply to its
 * last request drops the backup. The flags for installed data and for each kind of play decide
 * what may start.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <span>

#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "core/TutorialData.h"
#include "core/services/Services.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "field/FieldObject.h"
#include "field/Tile.h"
#include "net/NetworkErrorActionManager.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubAccess.h"
#include "routine/HubSend.h"
#include "routine/item/HubSlotEquipment.h"
#include "routine/social/HubMessenger.h"
#include "rules/event/RankingEventRules.h"
#include "rules/hero/LordStatusRules.h"
#include "rules/quest/QuestRules.h"
#include "rules/social/MailRules.h"
#include "rules/text/GenericUtils.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/TutorialTable.h"
#include "tutorial/TutorialPopup.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"

namespace tutorial {
namespace {

namespace pc = packet_client2continent;
using nDataTables::ContentsTutorialGroupType;
using nDataTables::ForcedTutorialGroupType;
using nDataTables::NationType;

// A null record stays null in the copy, so the restore also gives back the absence of a record.
template <class T>
std::shared_ptr<T> Copy(const std::shared_ptr<T>& value) {
  if (!value) return nullptr;
  auto copy = std::make_shared<T>();
  rules::GameUtils::CopyClass(*value, *copy);
  return copy;
}

template <class T>
std::vector<T> CopyList(const std::vector<T>& values) {
  std::vector<T> copy;
  rules::GameUtils::CopyClass(values, copy);
  return copy;
}

// Creates the holder when missing, so callers need no check. The reference is good until the
// holder is replaced.
core::cMyTownInfo& Town() {
  if (!core::GameData::MyTownInfo)
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  return *core::GameData::MyTownInfo;
}

// Fills in every missing level down to the lord's record, so that it can be written before any
// lord reply has arrived.
pc::MyLordObj& Lord() {
  auto& info = Town().MyLordInfo_data;
  if (!info) info = std::make_shared<pc::RspMyLordInfo_data>();
  if (!info->LordInfo) info->LordInfo = std::make_shared<pc::MyLordObj>();
  return *info->LordInfo;
}

// Keeps a record that is already there: fields the caller doesn't set retain their former values.
template <class Rsp>
Rsp& Holder(std::shared_ptr<Rsp>& slot) {
  if (!slot) slot = std::make_shared<Rsp>();
  return *slot;
}

pc::Resource Res(uint16_t type, int64_t amount) {
  pc::Resource r;
  r.Type = type;
  r.Amount = amount;
  return r;
}

// These types also get a farm record when SetForcedTutoData places them.
bool IsResourceBuilding(uint16_t type) { return type >= 7 && type <= 10; }

// Null when there is no hub, so each use checks it.
routine::GameRoutine* Hub() { return routine::GameRoutine::instance(); }

// Asks for the instance only when there is one; callers must cope with null.
ui::UIManager* Ui() { return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr; }

}  // namespace

// Puts this manager behind two service slots and remembers who held them. Without the guard a
// second call would record the manager as its own predecessor, and Uninstall could not give the
// slots back.
void TutorialManager::Install() {
  if (installed_) return;
  installed_ = true;
  previousHub_ = core::services::Set<core::services::HubTutorial>(this);
  previousUi_ = core::services::Set<core::services::Tutorial>(this);
  RegisterTutorialPopup();
}

// A slot goes back to its former holder only if this manager still holds it; whoever took it over
// later is left in place.
void TutorialManager::Uninstall() {
  if (!installed_) return;
  installed_ = false;
  if (core::services::Get<core::services::HubTutorial>() == this)
    core::services::Set<core::services::HubTutorial>(previousHub_);
  if (core::services::Get<core::services::Tutorial>() == this)
    core::services::Set<core::services::Tutorial>(previousUi_);
}

// ---- Resuming ---------------------------------------------------------------------------------

void TutorialManager::SetForcedTutorialStep(
    std::shared_ptr<pc::RspGetForcedTutorialStep_data> rsp) {
  // The record is kept and later changed: BreakTutorial marks this same object as finished.
  rspGetForcedTutorialStep = std::move(rsp);
}

// Picks the group to continue with and installs its data. The callback runs on either path: at
// once when there is no group, otherwise after the installation.
void TutorialManager::ResumeForcedTuto(core::voidDelegate done) {
  const auto table = datatables::TutorialTable();
  // Without a reply the lord counts as being at step 0.
  const int step = rspGetForcedTutorialStep ? rspGetForcedTutorialStep->CurrentStep : 0;
  std::optional<ForcedTutorialGroupType> group = table->GetResumeGroup(step);
  // The start index set in GameData wins over the saved step, even when that step has no group to
  // resume.
  if (core::GameData::bForcedTutoStartIdx) group = core::GameData::StartTutoIdx;
  // A group past the enumeration's last member plays the table's last group.
  if (group &&
      static_cast<int>(*group) > static_cast<int>(ForcedTutorialGroupType::FTGT_IntroViewTown) &&
      !table->ForcedTutorial_Scenario.empty())
    group = table->ForcedTutorial_Scenario.back().ForcedTutorialGroupType;
  if (!group) {
    if (done) done();
    return;
  }
  SetForcedTutoData(*group, std::move(done));
}

// ---- Installing the simulated data -----------------------------------------------------------

void TutorialManager::SaveData() {
  // An existing backup is never overwritten. When one group follows another, the holders already
  // contain simulated data, and saving again would lose the player's own records.
  if (core::GameData::tutorialData) return;
  auto data = std::make_shared<core::cTutorialData>();
  core::cMyTownInfo& town = Town();
  // Only the lord's record is saved, not the reply around it; SetData puts it back into whatever
  // reply is live then.
  data->LordInfo = Copy(town.MyLordInfo_data ? town.MyLordInfo_data->LordInfo : nullptr);
  data->MyBuildingInfo_data = Copy(town.MyBuildingInfo_data);
  data->MyHammerInfo_data = Copy(town.MyHammerInfo_data);
  data->MyTownFarmInfoList_data = Copy(town.MyTownFarmInfoList_data);
  data->MyTroopInTown_data = Copy(town.MyTroopInTown_data);
  data->MyLearnedTechnologies_data = Copy(town.MyLearnedTechnologies_data);
  data->Inventory_data = Copy(town.Inventory_data);
  data->ArtifactFragmentList = CopyList(town.ArtifactFragmentList);
  // Without a quest holder the two lists stay null in the backup.
  if (const auto& quest = core::GameData::QuestInfo) {
    data->DailyMissionList_data = Copy(quest->DailyMissionList_data);
    data->AchievementList_data = Copy(quest->AchievementList_data);
  }
  data->TownShipwreck = Copy(town.TownShipwreck);
  data->TownCoachInfo_data = Copy(town.TownCoachInfo_data);
  if (const auto& heroes = core::GameData::GreatmanInfo) {
    data->greatmanInfoList = CopyList(heroes->greatmanInfoList);
    data->greatmanBuyConditionInfoList = CopyList(heroes->greatmanBuyConditionInfoList);
    data->greatmanSkillCoolTimeInfoList = CopyList(heroes->greatmanSkillCoolTimeInfoList);
  }
  // The presets are held by pointer, so each is copied on its own; copying the map would share
  // them with the scenes.
  for (const auto& [type, preset] : town.TroopPresetList)
    data->TroopPresetList[type] = Copy(preset);
  data->TownThiefCount = town.TownThiefCount;
  data->checkCorrectionColor = town.checkCorrectionColor;
  data->priorityWithMarchAndBuilding = town.priorityWithMarchAndBuilding;
  data->checkShowBuildingNameOnDrag = town.checkShowBuildingNameOnDrag;
  // Published only when complete, since its mere presence tells SaveData that nothing is left to
  // save.
  core::GameData::tutorialData = std::move(data);
}

NationType TutorialManager::NationForLanguage(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::Korean:
      return NationType::NT_Korea;
    case L::Japanese:
      return NationType::NT_Japan;
    case L::Indonesian:
      return NationType::NT_India;
    case L::ChineseSimplified:
    case L::ChineseTraditional:
      return NationType::NT_China;
    case L::Romanian:
      return NationType::NT_Rome;
    // Languages without a case of their own, English among them, get England.
    default:
      return NationType::NT_England;
  }
}

// Without a running engine the language counts as English, which leads to England.
NationType TutorialManager::GetNationType() const {
  engine::Engine* e = engine::Engine::Current();
  return NationForLanguage(e ? e->GetApplication().GetSystemLanguage()
                             : engine::SystemLanguage::English);
}

// Replaces the player's data with that of the group's first step. The order matters: the backup is
// taken before the first write. Everything is written before the callback runs, so the caller can
// start playing from it.
void TutorialManager::SetForcedTutoData(ForcedGroup group, core::voidDelegate done) {
  SaveData();
  core::Debug::Log("SetForcedTutoData " + base::EnumName(group));
  // The alliance holder isn't part of the backup; after the tutorial SetFreshRecords gives it an
  // empty record.
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  // Marks the data as simulated. PlayForcedTuto refuses to start without this flag, and it stays
  // set until BreakTutorial or Clear.
  isForcedTutoState = true;
  curForcedTutorialGroupType = group;
  const auto table = datatables::TutorialTable();
  // A group without a step falls back to step 0, the start rows.
  const int32_t step = table->GetFirstStepOfGroup(group).value_or(0);
  core::cMyTownInfo& town = Town();

  const nDataTables::cForcedTutorial_Init_Lord* lordRow = nullptr;
  for (const auto& row : table->ForcedTutorial_Init_Lord)
    if (row.StepIDX == step) {
      lordRow = &row;
      break;
    }
  if (!lordRow)
    core::Debug::LogError("SetForcedTutoData: no Init_Lord row of step " + std::to_string(step));
  // Static, because lord refers to it for the rest of the function. With no row the installation
  // goes on with default values, and the error stays in the log.
  static const nDataTables::cForcedTutorial_Init_Lord kNoRow{};
  const auto& lord = lordRow ? *lordRow : kNoRow;
  forcedTutorialStartingBackgroundType = lord.ForcedTutorialStartingBackgroundType;
  Lord().Level = static_cast<uint8_t>(lord.LordLevel);
  Lord().Experience = lord.LordExp;

  auto wallet = std::make_shared<pc::Wallet>();
  // Each amount is tied to its type number, and the numbers don't follow the order of the list, so
  // move them only as pairs.
  wallet->RcsWallet =
      std::vector<pc::Resource>{Res(3, lord.Food), Res(4, lord.Wood),     Res(5, lord.Stone),
                                Res(2, lord.Iron), Res(1, lord.GoldCoin), Res(6, lord.SilverCoin)};
  wallet->FreeGoldCoinWallet = std::vector<pc::Resource>{Res(1, 0)};
  // The wallet isn't saved in the backup; SetData asks the hub to update it after the lord and the
  // buildings are back.
  Holder(town.MyWalletInfo_data).Wallet = wallet;

  auto& townObj = Holder(town.MyTownInfo_data).TownInfo;
  if (!townObj) townObj = std::make_shared<pc::MyTownObj>();
  // The introduction shows the nation that fits the device's language; other groups take the one
  // in their row.
  townObj->Nation = static_cast<uint16_t>(
      group == ForcedTutorialGroupType::FTGT_IntroViewTown ? GetNationType() : lord.NationType);

  // The row's reward becomes the whole inventory: former items don't stay, and without a reward
  // table the inventory is empty.
  std::vector<pc::InvenSlot> slots;
  if (const auto rewards = datatables::RewardTable()) {
    for (const pc::InvenItem& item : rewards->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, lord.FixRewardIDX)) {
      pc::InvenSlot slot;
      // Each slot owns its copy of the item, so a scene that uses one up doesn't touch the table's
      // list.
      slot.Item = std::make_shared<pc::InvenItem>(item);
      slots.push_back(slot);
    }
  }
  Holder(town.Inventory_data).Inven = std::move(slots);

  if (!core::GameData::QuestInfo) core::GameData::QuestInfo = std::make_shared<core::cQusetInfo>();
  auto& recommend = Holder(core::GameData::QuestInfo->RecommendQuestList_data);
  // Set to the quest before the row's: with QuestIDX 12 the last rewarded one is 11, which makes
  // 12 the next in line.
  recommend.LastRewardIdx = lord.QuestIDX - 1;
  rules::GameUtils::SetCurrentRecommendQuestCnt(lord.QuestCount);

  auto& troop = Holder(town.MyTroopInTown_data).Troop;
  if (!troop) troop = std::make_shared<pc::TroopObj>();
  // Starts a new, empty unit list, so troops of an earlier group don't stay.
  auto& units = troop->Units.emplace();
  // The first row of the step decides alone, because the loop ends with it. An empty unit type
  // there means a town without troops.
  for (const auto& row : table->ForcedTutorial_Init_Troop) {
    if (row.StepIDX != step) continue;
    if (row.UnitType != nDataTables::UnitType{}) {
      pc::UnitObj unit;
      unit.Type = static_cast<uint16_t>(row.UnitType);
      unit.Count = row.Amount;
      units.push_back(unit);
    }
    break;
  }

  // The buildings are rebuilt from nothing, while farm records already present are kept and
  // matched by position below.
  auto& buildings = Holder(town.MyBuildingInfo_data).Buildings.emplace();
  auto& farms = Holder(town.MyTownFarmInfoList_data).InfoList;
  if (!farms) farms.emplace();
  // Rows add up over the steps: for step 5 those of steps 1 to 5 count, so the town looks as if
  // the earlier steps had been played.
  for (const auto& row : table->ForcedTutorial_Init_Building) {
    if (row.StepIDX > step || row.BuildingType == nDataTables::BuildingType{}) continue;
    // The start rows set up a new lord's town only.
    if (row.StepIDX == 0 && step != 0) continue;
    const auto type = static_cast<uint16_t>(row.BuildingType);
    // One building per type: a later row of the same type raises the level of the one already
    // placed and leaves its position alone.
    auto placed = std::find_if(buildings.begin(), buildings.end(),
                               [&](const pc::BuildingObj& b) { return b.Type == type; });
    if (placed != buildings.end()) {
      // The level never falls: rows with levels 3 and then 2 leave it at 3.
      placed->Level = std::max<uint8_t>(placed->Level, static_cast<uint8_t>(row.BuildingLevel));
      continue;
    }
    pc::BuildingObj b;
    b.Type = type;
    b.Level = static_cast<uint8_t>(row.BuildingLevel);
    b.Pos = row.BuildingPoint_IDX;
    buildings.push_back(b);
    if (!IsResourceBuilding(type)) continue;
    // A farm belongs to a building point, so a record left on that point is used again instead of
    // adding a second.
    auto farm = std::find_if(farms->begin(), farms->end(), [&](const pc::TownFarmInfo& f) {
      return f.BuildingPos == row.BuildingPoint_IDX;
    });
    if (farm == farms->end()) {
      farms->emplace_back();
      // Adding an entry may move the vector's storage, so the iterator is taken anew.
      farm = farms->end() - 1;
      farm->BuildingPos = row.BuildingPoint_IDX;
    }
    farm->State = 1;
    // Begins now on the server clock, whatever an older record at this point said.
    farm->BeginTick = routine::HubNet::CurrentServerTick();
  }

  if (!core::GameData::GreatmanInfo)
    core::GameData::GreatmanInfo = std::make_shared<core::cGreatmanInfo>();
  auto& heroes = core::GameData::GreatmanInfo->greatmanInfoList;
  // Cleared in place; the saved heroes are a separate list in the backup.
  heroes.clear();
  for (const auto& row : table->ForcedTutorial_Init_Greatman) {
    if (row.StepIDX != step) continue;
    pc::GreatmanInfo hero;
    hero.GreatmanType = static_cast<uint16_t>(row.GreatManType);
    // Marked as neither new nor unseen, since the heroes are part of the scene's starting state
    // and not a gain to announce.
    hero.IsNew = false;
    hero.SceneViewed = true;
    heroes.push_back(hero);
  }
  // Called directly, before this function returns, and not on a later frame.
  if (done) done();
}

// ---- Playing, save points, the finish --------------------------------------------------------

TutorialPopup* TutorialManager::OpenPopup() {
  // Null without a UI manager, so callers must check the result.
  ui::UIManager* ui = Ui();
  return ui ? ui->MakePopup<TutorialPopup>(ui::PopupType::Tutorial) : nullptr;
}

void TutorialManager::ClosePopup() {
  if (ui::UIManager* ui = Ui()) ui->ClosePopup(ui::PopupType::Tutorial);
}

void TutorialManager::PlayForcedTuto() {
  // Plays only with a step reply that isn't finished, with the simulated data installed, and not
  // twice at once.
  if (!rspGetForcedTutorialStep || rspGetForcedTutorialStep->IsFinished || isPlayingForcedTuto ||
      !isForcedTutoState)
    return;
  // Set before the popup opens, so that code running during the opening already sees the tutorial
  // as playing.
  isPlayingForcedTuto = true;
  const auto step = datatables::TutorialTable()->GetFirstStepOfGroup(curForcedTutorialGroupType);
  TutorialPopup* popup = OpenPopup();
  if (popup) popup->SetForcedData(step.value_or(0));
}

// Tells the server how far the player has got. A group without steps, or a missing hub, saves
// nothing.
void TutorialManager::SaveForcedTutoStep(ForcedGroup group) {
  const auto step = datatables::TutorialTable()->GetFirstStepOfGroup(group);
  routine::GameRoutine* hub = Hub();
  if (!step || !hub) return;
  pc::ReqSetForcedTutorialStep_data req;
  // One past the group's first step: a group that begins at step 20 is saved as 21.
  req.CurrentStep = static_cast<uint16_t>(*step + 1);
  // Fire and forget: no indicator comes over the scene the player is reading.
  hub->Send(req, nullptr, net::SendType::NotIndicator);
}

void TutorialManager::StartFinishForcedTutorial() { SendFinish(false); }

void TutorialManager::SkipForcedTuto() { SendFinish(true); }

// Finishing and skipping differ in the flag sent and in the callback chosen on success. No local
// state but finishing_ changes until the server agrees. The reply handler uses this manager, so it
// must still exist when the reply comes.
void TutorialManager::SendFinish(bool allSkip) {
  routine::GameRoutine* hub = Hub();
  // One finish at a time: taps on the last scene while it travels send nothing more.
  if (!hub || finishing_) return;
  finishing_ = true;
  pc::ReqFinishForcedTutorial_data req;
  req.AllSkip = allSkip;
  hub->Send(
      req,
      [this, allSkip](const std::shared_ptr<pc::RspFinishForcedTutorial_data>& rsp) {
        // Cleared before the error is looked at, or a refusal would block every later attempt.
        finishing_ = false;
        // A refused finish leaves the lord in the tutorial, on its last scene; the next tap
        // asks again.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          // The request is sent without the common error action, so that action is called by hand
          // here.
          net::NetworkErrorActionManager::UseCommonErrorAction(pc::CommandID::FinishForcedTutorial,
                                                               rsp->Error);
          return;
        }
        allSkip ? SkipForcedTutorialCB() : FinishedForcedTutorialCB();
      },
      net::SendType::NotUseCommonErrorAction);
}

// The tutorial is stopped first, so that no running scene writes into the records SetData is about
// to restore.
void TutorialManager::FinishedForcedTutorialCB() {
  if (auto* h = Hub()) h->SendAttributionLog(routine::AttributionLogType::ForcedTutorialEnd);
  BreakTutorial();
  SetData(false);
}

void TutorialManager::SkipForcedTutorialCB() {
  if (auto* h = Hub()) h->SendAttributionLog(routine::AttributionLogType::ForcedTutorialEnd_Skip);
  BreakTutorial();
  // The town the skip lands in opens no start-of-game popups.
  core::GameData::bShowFirstPopupAfterLogin = true;
  core::GameData::bShowAccumAttendanceEventAfterLogin = true;
  // The change to the town is requested before the restore; the view is told to redraw once the
  // live data is back.
  if (ui::UIManager* ui = Ui()) ui->ChangeGameState(ui::GameStateChangeType::MyTown);
  SetData(true);
}

// Ends whichever kind of tutorial is playing and does nothing when none is. Called from both
// finish callbacks, ahead of the restore.
void TutorialManager::BreakTutorial() {
  if (!isPlayingContentsTuto && !isPlayingForcedTuto) return;
  tutoTimerPauseTick = 0;
  isPlayingContentsTuto = isPlayingForcedTuto = isForcedTutoState = isPauseTimer = false;
  // Keeps PlayForcedTuto from starting again with the same reply.
  if (rspGetForcedTutorialStep) rspGetForcedTutorialStep->IsFinished = true;
  if (routine::GameRoutine* hub = Hub()) hub->StopAllCoroutin();
  if (ui::UIManager* ui = Ui()) {
    // The routines are stopped while the popup can still be found by its type; the closing comes
    // after.
    if (auto* popup = ui->GetPopupObj<TutorialPopup>(ui::PopupType::Tutorial))
      popup->StopRoutines();
  }
  ClosePopup();
}

// ---- The restore -----------------------------------------------------------------------------

void TutorialManager::SetData(bool skip) {
  // Held in a local pointer for the whole restore. It may be null, in which case the saved parts
  // are skipped while the resets and the requests still run.
  const auto data = core::GameData::tutorialData;
  core::cMyTownInfo& town = Town();
  if (data) {
    Holder(town.MyLordInfo_data).LordInfo = data->LordInfo;
    // The backup's objects become the live ones; they are not copied again. From here on a change
    // to the town also changes the backup, so it can't serve for a second restore.
    town.MyBuildingInfo_data = data->MyBuildingInfo_data;
  }
  if (routine::GameRoutine* hub = Hub()) hub->UpdateWalletInfo();
  if (data) {
    // The live hammers stay: the views hold them.
    if (data->MyHammerInfo_data && town.MyHammerInfo_data && town.MyHammerInfo_data->Hammers &&
        data->MyHammerInfo_data->Hammers) {
      // Written slot by slot into the existing vector. With three live and two saved hammers, the
      // first two are overwritten and the third is removed.
      auto& live = *town.MyHammerInfo_data->Hammers;
      const auto& saved = *data->MyHammerInfo_data->Hammers;
      for (std::size_t i = 0; i < live.size() && i < saved.size(); ++i) live[i] = saved[i];
      // Slots the scenes added (activations) would finish their simulated work on the live town.
      if (live.size() > saved.size())
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(saved.size()), live.end());
    } else if (!town.MyHammerInfo_data) {
      // With no live record there is nothing for a view to hold, so the saved one is taken whole.
      town.MyHammerInfo_data = data->MyHammerInfo_data;
    }
    town.MyTownFarmInfoList_data = data->MyTownFarmInfoList_data;
    town.MyTroopInTown_data = data->MyTroopInTown_data;
    town.MyLearnedTechnologies_data = data->MyLearnedTechnologies_data;
    town.Inventory_data = data->Inventory_data;
    town.ArtifactFragmentList = data->ArtifactFragmentList;
    if (const auto& quest = core::GameData::QuestInfo) {
      quest->DailyMissionList_data = data->DailyMissionList_data;
      quest->AchievementList_data = data->AchievementList_data;
    }
    town.TownShipwreck = data->TownShipwreck;
    town.TownCoachInfo_data = data->TownCoachInfo_data;
    if (const auto& heroes = core::GameData::GreatmanInfo) {
      heroes->greatmanInfoList = data->greatmanInfoList;
      heroes->greatmanBuyConditionInfoList = data->greatmanBuyConditionInfoList;
      heroes->greatmanSkillCoolTimeInfoList = data->greatmanSkillCoolTimeInfoList;
    }
    // The saved presets replace the map entirely, so presets added during the scenes disappear.
    town.TroopPresetList = data->TroopPresetList;
    town.TownThiefCount = data->TownThiefCount;
    town.checkCorrectionColor = data->checkCorrectionColor;
    town.priorityWithMarchAndBuilding = data->priorityWithMarchAndBuilding;
    town.checkShowBuildingNameOnDrag = data->checkShowBuildingNameOnDrag;
  }
  // Has to follow the restore above, since the skill points are worked out from the lord's level.
  SetMailData();
  SetFreshRecords();
  // The town redraws from the live buildings.
  if (routine::GameRoutine* hub = Hub()) hub->NotifyMoveBuildings();
  // Last, because its requests update records that have just been reset; an earlier reply could be
  // wiped by the reset.
  SetAddedData(skip);
}

void TutorialManager::SetMailData() {
  if (const auto& mail = core::GameData::MailInfo)
    mail->rspGetUnreadMailCount = std::make_shared<pc::RspGetUnreadMailCount_data>();
  // The messenger's list as a new lord's: its end marker only.
  pc::QuillTalkGroupInfo end;
  end.GroupUUID = std::string();
  routine::HubMessenger::AddMailQuillTalkGroup(
      {rules::GameUtils::ConvertQuillTalkGroupInfoToClaMailQuillTalkGroup(end)});
  // The lord's skill points are those of the restored level, none spent.
  auto skills = std::make_shared<pc::RspGetLordSkillInfoList_data>();
  const auto& town = core::GameData::MyTownInfo;
  // Without a lord's record the points are those of level 0.
  const int level = town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo
                        ? town->MyLordInfo_data->LordInfo->Level
                        : 0;
  skills->TotalSkillPoint = rules::GameUtils::GetTotalLordSkillPoint(level);
  if (!core::GameData::LordSkillInfo)
    core::GameData::LordSkillInfo = std::make_shared<core::cLordSkillInfo>();
  // Replaces the skill list with an empty one, so that skills learned in the scenes don't count
  // against the total.
  core::GameData::LordSkillInfo->SkillInfo = skills;
  core::GameData::LordSkillInfo->SkillPointPerCategory = nullptr;
}

void TutorialManager::SetFreshRecords() {
  core::cMyTownInfo& town = Town();
  // What the simulated scenes may have left behind: a new lord holds none of it.
  town.MyMarchList_data = std::make_shared<pc::RspMyMarchList_data>();
  town.MyTownTrainingInfoList_data = std::make_shared<pc::RspMyTownTrainingInfoList_data>();
  town.DefenseWeaponCraftInfo_data = std::make_shared<pc::RspGetDefenseWeaponCraftInfo_data>();
  town.DefenseWeaponInfo_data = std::make_shared<pc::RspGetMyDefenseWeaponInfo_data>();
  town.MyTownTechResearchInfo_data = std::make_shared<pc::RspMyTownTechResearchInfo_data>();
  town.MyTownTreatmentInfo_data = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
  auto ruins = std::make_shared<pc::RspTownRuinsInfo_data>();
  ruins->Info = std::make_shared<pc::MyTownRuinsInfo>();
  // A count of what remains starts at its full allowance; left at zero it would read as used up.
  // The statue's free count below follows the same rule.
  ruins->Info->RemainFinishCount = core::GameConst::MaxTownRuinExploreImmediateCompleteCount;
  town.TownRuinsInfo_data = ruins;
  town.MyArtifactList = std::make_shared<pc::RspGetMyArtifactList_data>();
  town.MyArtifactList->EquipPresetType = 1;
  town.StatueInfo = std::make_shared<pc::RspGetStatueInfo_data>();
  town.StatueInfo->RemainFreeCount = core::GameConst::StatueDailyFreeCount;
  town.FountainInfo = std::make_shared<pc::RspGetFountainInfo_data>();
  town.MyTownTerritoryInfoList = std::make_shared<pc::RspMyTownTerritoryInfoList_data>();
  town.rspGetBankInfo = std::make_shared<pc::RspGetBankInfo_data>();
  town.rspGetBankInfo->IsSavingsLock = true;
  // These lists are members of the town itself and are emptied in place, unlike the records around
  // them, which are replaced by new objects.
  town.FriendLordList.clear();
  town.BlockLordList.clear();
  town.SlotmachinePlayData = std::make_shared<pc::RspGetLordMiniGameInfo_data>();
  town.SlotmachinePlayData->MiniGameType = 1;
  town.checkShowGreatman = true;
  town.checkShowArtifact = true;
  if (const auto& alliance = core::GameData::MyAllianceInfo)
    alliance->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  if (const auto& heroes = core::GameData::GreatmanInfo)
    heroes->greatDocumentaryCollection =
        std::make_shared<pc::RspGetGreatmanDocumentaryCollectionList_data>();
  core::GameData::ArtifactCollectionList =
      std::make_shared<pc::RspGetArtifactCollectionList_data>();
  // The field may not have been set up at all, for instance in a tutorial that stayed in the town.
  if (const auto& field = core::GameData::FieldInfo()) {
    field->rspMySingleMarchStayingInfo_data =
        std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
    field->bookMarkInfoList.clear();
  }
  core::GameData::pushConfigInfo = std::make_shared<pc::RspGetLordPushConfigGroup_data>();
  core::GameData::durationActiveSkillList = std::make_shared<std::vector<pc::DurationActive>>();
  if (const auto& treasure = core::GameData::WorldTreasureData)
    treasure->skillCoolTimeInfo = std::make_shared<pc::RspGetWorldTreasureSkillCoolTimeInfo_data>();
}

// The login's requests the restore sends again, in this order: those before the seasonal
// events, the seasonal events (the hub pages their sub-lists), those after; the palace summary
// follows them and its reply ends the restore.
constexpr std::string_view kRestoreRequestsBeforeSeasonal[] = {
    "ReqChargeItemForRaidRankingByLord",
    "ReqTicketInventory",
    "ReqGetRankingEventTime",
    "ReqMyTownInfo",
    "ReqGetSequentialAttendanceInfo",
    "ReqGetLordMonthlyRewardInfo",
    "ReqGetGrowthCashPackage",
    "ReqGetComposeItemEventInfoList",
    "ReqGetActionCashPackageStateInfo",
    "ReqGetEventNewbieLordInfo",
    "ReqGetMissionEventInfo",
    "ReqGetCashChargeEventInfo",
    "ReqGetVoucherCashPackageInfo",
    "ReqGetNormalCashPackageInfo",
};
// The arrays are constants with static storage, so a view of them stays valid even after
// SetAddedData has returned.
constexpr std::string_view kRestoreRequestsAfterSeasonal[] = {
    "ReqGetAccumAttendEventInfo", "ReqGetGoldShopFreeGiftInfo", "ReqRecentChatListByContinent",
    "ReqResetMiniGameFreeTicket", "ReqGetPhaseQuestInfo",       "ReqGetLordDungeonInfo",
    "ReqTimeQuestInfo",           "ReqGetGachaGreatmanInfo",    "ReqGetGreatmanClassList",
};
// The training list goes through the hub, whose reply also tells the open university views.
constexpr std::string_view kRestoreRequestsAfterTraining[] = {
    "ReqGetRecommendQuestList",        "ReqGetAchievementList",        "ReqWorldTreasureInfo",
    "ReqGetMonsterInvadeInfo",         "ReqGetRestingPlaceInfo_Login", "ReqGetLordConquestInfo",
    "ReqGetRecommendAllianceInfoList",
};
// The slot equipment goes through the hub too, so the gem and emblem views hear of it.
constexpr std::string_view kRestoreRequestsAfterSlotEquipment[] = {
    "ReqGetBouquetGiftInfo",
    "ReqGetLordBouquetGiftInfo",
};

// Sends the requests in a fixed order, alternating between the name lists and the hub's own
// methods. Without a hub it returns at once, and then SetAddedData_CB doesn't run and the backup
// stays.
void TutorialManager::SetAddedData(bool skip) {
  routine::GameRoutine* hub = Hub();
  if (!hub) return;
  // The function that repeats login requests is set from outside. When it isn't set, the town's
  // information alone is requested before the palace summary.
  if (refetchLoginData) {
    refetchLoginData(kRestoreRequestsBeforeSeasonal);
    hub->ReqGetSeasonEventMainInfoList(net::SendType::NotIndicator, nullptr);
    refetchLoginData(kRestoreRequestsAfterSeasonal);
    hub->ReqGetTrainingGreatmanInfoList();
    refetchLoginData(kRestoreRequestsAfterTraining);
    if (auto* slots = routine::Hub<routine::HubSlotEquipment>())
      slots->ReqGetSlotEQItemAllInfo(net::SendType::NotIndicator);
    refetchLoginData(kRestoreRequestsAfterSlotEquipment);
  } else {
    hub->ReqMyTownInfo(net::SendType::NotIndicator, nullptr);
  }
  // The palace summary comes last; its reply ends the restore.
  hub->ReqGetDetailPalaceSummaryInfo(net::SendType::NotIndicator,
                                     [this, skip] { SetAddedData_CB(skip); });
}

// Completes the restore when the palace summary has come. After a skip the gift icon and the
// start-of-game popups are left out, while the chat, the coach timer and the lord's power are
// brought up to date either way.
void TutorialManager::SetAddedData_CB(bool skip) {
  ui::MainUI* hud = ui::MainUI::Current();
  if (hud) hud->SetChatting();
  if (routine::GameRoutine* hub = Hub()) hub->StartTownCoachTimer();
  // The simulated field objects go; each tile keeps its overlay.
  if (field::FieldObject* view = field::FieldObject::Current())
    for (field::Tile* tile : view->liTile)
      if (tile) tile->ClearUnderTileObject();
  if (!skip && hud) hud->SetGoldShopFreeGiftIcon();
  if (routine::GameRoutine* hub = Hub()) {
    if (!skip) hub->OpenPopupWhenStart();
    hub->NotifyUpdateLordPower();
  }
  // With the backup gone, the next SetForcedTutoData saves the player's records anew. Dropping it
  // earlier would let a new start take a half-restored town for the real one.
  core::GameData::tutorialData = nullptr;
  rules::GameUtils::SetNotifyPopupWithStartEventTime();
}

// ---- Queries and the clock -------------------------------------------------------------------

bool TutorialManager::StartsInField() const {
  // Everything except the town counts as the field, so a new background type would start there
  // too.
  return forcedTutorialStartingBackgroundType !=
         nDataTables::ForcedTutorialStartingBackgroundType::TBGT_Town;
}

std::optional<ForcedTutorialGroupType> TutorialManager::CurForcedTutorialGroup() const {
  // Gives the group as soon as its data is installed, even before the popup plays.
  if (!isForcedTutoState) return std::nullopt;
  return curForcedTutorialGroupType;
}

int TutorialManager::PlayingForcedTutorialGroup() const {
  // Stricter than CurForcedTutorialGroup: a group counts here only while it is playing, and -1
  // stands for none.
  return isPlayingForcedTuto ? static_cast<int>(curForcedTutorialGroupType) : -1;
}

void TutorialManager::AddTutoTimerPauseTick(int64_t nanoseconds) {
  // The sum grows only while isPauseTimer is off. Adding 2 seconds with it off and 3 with it on
  // leaves 2'000'000'000.
  if (!isPauseTimer) tutoTimerPauseTick += nanoseconds;
}

// Returns the play state to its beginning. The installed services and the data backup are not
// touched, and nothing is restored from here.
void TutorialManager::Clear() {
  rspGetForcedTutorialStep = nullptr;
  forcedTutorialStartingBackgroundType = {};
  tutoTimerPauseTick = 0;
  curForcedTutorialGroupType = {};
  curContentsTutorialGroupType = {};
  isPlayingContentsTuto = isPlayingForcedTuto = isForcedTutoState = isPauseTimer = false;
  finishing_ = false;
}

// ---- Content and monster tutorials -----------------------------------------------------------

pc::ContentTutorial* TutorialManager::FindContentTutorial(ContentsGroup type) const {
  // The entry is returned as a pointer into the lord's live list, so that SaveContentsTutoStep can
  // confirm it in place. Don't hold it across a change of that list.
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return nullptr;
  auto& list = town->MyLordInfo_data->LordInfo->ContentTutorialInfo;
  if (!list) return nullptr;
  for (auto& entry : *list)
    if (entry.ContentType == static_cast<uint16_t>(type)) return &entry;
  return nullptr;
}

bool TutorialManager::CheckPlayableTutorial(ContentsGroup type) const {
  const pc::ContentTutorial* entry = FindContentTutorial(type);
  // A tutorial with no entry in the lord's record is not playable; it needs one that is still
  // unconfirmed.
  return entry && !entry->Confirm;
}

bool TutorialManager::CheckExistContentsScenario(ContentsGroup type) const {
  const auto& rows = datatables::TutorialTable()->Contents_Tutorial;
  // One row of the group is enough, since without any the popup would have no scene to show.
  return std::any_of(rows.begin(), rows.end(),
                     [&](const auto& r) { return r.ContentsTutorialGroupType == type; });
}

// Tells which tutorials go through the UI manager's queue in PlayContentsTuto; the others start
// directly.
bool TutorialManager::CheckSuddenlyTutorial(ContentsGroup type) {
  switch (type) {
    case ContentsTutorialGroupType::CTGT_UIDailyQuest:
    case ContentsTutorialGroupType::CTGT_WreckBottle:
    case ContentsTutorialGroupType::CTGT_WreckBox:
    case ContentsTutorialGroupType::CTGT_HuntingToTownThief:
    case ContentsTutorialGroupType::CTGT_Info_BattleVisualization:
      return true;
    default:
      return false;
  }
}

bool TutorialManager::CheckPossiblePlayContentsTuto(ContentsGroup type) const {
  const auto& field = core::GameData::FieldInfo();
  // Every condition must hold: an unconfirmed entry, no other tutorial playing, a completed login,
  // a scene in the table, the player's own continent in view and no shutdown flag.
  return CheckPlayableTutorial(type) && !isPlayingContentsTuto && !isPlayingForcedTuto &&
         core::GameData::isLoginStateComplete && CheckExistContentsScenario(type) &&
         !(field && field->checkObserveContinent) && !core::GameData::bShutdownTutorial;
}

void TutorialManager::PlayContentsTuto(ContentsGroup type) {
  if (!CheckPossiblePlayContentsTuto(type)) return;
  if (CheckSuddenlyTutorial(type)) {
    // The UI manager plays it now or when what is in the way closes (TutorialPopup's queued
    // arguments start it).
    if (ui::UIManager* ui = Ui())
      ui->MakePopup(ui::PopupType::Tutorial, true, {static_cast<int>(type)});
    // The playing flag isn't set on this path, as the tutorial may still have to wait its turn.
    return;
  }
  // The direct path takes over the group and the playing flag at once.
  PlayContentsTutoAfterCheck(type);
}

// Starts without asking whether it may, so the caller has to have checked.
void TutorialManager::PlayContentsTutoAfterCheck(ContentsGroup type) {
  curContentsTutorialGroupType = type;
  isPlayingContentsTuto = true;
  ui::UIManager* ui = Ui();
  if (!ui) return;
  // An open tutorial popup is used again; a new one is made only when none is there.
  auto* popup = ui->GetPopupObj<TutorialPopup>(ui::PopupType::Tutorial);
  if (!popup) popup = OpenPopup();
  if (popup) popup->SetContentsData(type);
}

void TutorialManager::SaveContentsTutoStep(ContentsGroup type, core::voidDelegate done) {
  // Confirmed locally before the request leaves, so the same tutorial can't start again while the
  // reply is on its way. A refusal doesn't take the mark back.
  if (pc::ContentTutorial* entry = FindContentTutorial(type)) entry->Confirm = true;
  routine::GameRoutine* hub = Hub();
  if (!hub) return;
  pc::ReqConfirmContentTutorial_data req;
  req.ContentType = static_cast<uint16_t>(type);
  // The callback moves into the reply handler and runs only after an accepted confirmation.
  // Without a hub, or on an error, it isn't called.
  hub->Send(req, [type, done = std::move(done)](
                     const std::shared_ptr<pc::RspConfirmContentTutorial_data>& rsp) {
    if (rsp->Error != nDataTables::ErrorCode::EC_None) return;
    if (auto* h = Hub()) h->SendAttributionLog("af_tutorial_completion", base::EnumName(type), "");
    if (done) done();
  });
}

void TutorialManager::SkipContentsTuto(ContentsGroup type, core::voidDelegate done) {
  // Cleared before the reply, so another tutorial may start from here on.
  isPlayingContentsTuto = false;
  // The popup ends on the confirmation's reply; a refused one is reported by the common error
  // action and leaves the popup on its scene, where a tap still moves on.
  SaveContentsTutoStep(type, std::move(done));
}

void TutorialManager::CheckBeforeSaveContentsTutorial(ContentsGroup) {}

bool TutorialManager::CheckTestContentsTutorial(ContentsGroup type) {
  return static_cast<int>(type) >= 82 || type == ContentsTutorialGroupType::CTGT_GetFirstGreatman;
}

// True means that a tutorial has taken over this monster, false that nothing was started. While
// another continent is observed it is always false.
bool TutorialManager::TryMonsterTutorial(const pc::FieldMonsterShortInfo& monster) {
  const auto& field = core::GameData::FieldInfo();
  if ((field && field->checkObserveContinent) || !CheckPlayableMonsterTutorial(monster.Level))
    return false;
  PlayMonsterTutorial(monster.Level, monster);
  return true;
}

// Sends nothing to the server; confirming the tutorial is the work of SaveContentsTutoStep.
void TutorialManager::FinishContentsTuto() {
  isPlayingContentsTuto = false;
  ClosePopup();
}

// Fits only the next monster in line. With level 3 as the highest kill, level 4 passes and levels
// 3 and 5 don't; without any kill on record it is level 1.
bool TutorialManager::CheckPlayableMonsterTutorial(int monsterLevel) const {
  int highest = 0;
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo &&
      town->MyLordInfo_data->LordInfo->MonsterKillInfo) {
    // Only kills of small monsters count toward the highest level; other kinds in the list are
    // passed over.
    for (const auto& kill : *town->MyLordInfo_data->LordInfo->MonsterKillInfo)
      if (kill.FOType == static_cast<uint16_t>(nDataTables::FieldObjType::FO_SmallMonster))
        highest = std::max<int>(highest, kill.Level);
  }
  if (monsterLevel != highest + 1) return false;
  for (const auto& row : datatables::TutorialTable()->MonsterScenario) {
    if (row.MonsterLevel != monsterLevel) continue;
    // The first row of the level decides, even if a later row of the same level names another
    // tutorial.
    return CheckPlayableTutorial(row.ContentsTutorialGroupType) && !IsPlayingTuto();
  }
  return false;
}

// Repeats the row search of CheckPlayableMonsterTutorial but not its conditions, so it relies on
// that check having passed. A level without a row starts nothing.
void TutorialManager::PlayMonsterTutorial(int monsterLevel,
                                          const pc::FieldMonsterShortInfo& monster) {
  for (const auto& row : datatables::TutorialTable()->MonsterScenario) {
    if (row.MonsterLevel != monsterLevel) continue;
    // Flag and group are set before the popup opens, so that it finds them in place while it is
    // being made.
    isPlayingContentsTuto = true;
    curContentsTutorialGroupType = row.ContentsTutorialGroupType;
    if (TutorialPopup* popup = OpenPopup())
      popup->SetMonsterData(row.ContentsTutorialGroupType, monster);
    return;
  }
}

}  // namespace tutorial
