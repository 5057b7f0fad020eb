// The toast kinds whose texts name a building, a unit, a weapon, a statue skill, an item, an
// alliance help or a content from the features' table rows.
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/TownCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/QuestTexts.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/FlowerGiftTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/StatueTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/NotifyUI.h"
#include "ui/Sound.h"
#include "ui/UIText.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"

namespace ui {

namespace {

// Fills the notice slots for kinds whose wording depends on game tables. SetFeatureNotice picks
// the case by notifyType, looks up a row or a name, and writes the text through the shared
// icon-and-text slot or through a slot of its own. Quest-board notices also remember the quest's
// index, which ties the shown slot to a later click and to the quest's completion. The flower-gift
// methods supply grades and a duration, from a member or from the tables.
constexpr const char* kSheet = "String_Explain_NotiPopUp";

// Linear search that returns the first row whose key matches, so with duplicate keys the earlier
// row wins. The result points into the given vector and is valid only as long as that vector is;
// null means no match, and callers have to check it.
template <class Row, class Key, class KeyOf>
const Row* FirstRow(const std::vector<Row>& rows, Key key, KeyOf keyOf) {
  for (const Row& r : rows)
    if (keyOf(r) == key) return &r;
  return nullptr;
}

// One of the lord's own artifacts by its id, or null.
const packet_client2continent::Artifact* MyArtifact(const std::string& uuid) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyArtifactList || !town->MyArtifactList->HaveArtifactList) return nullptr;
  // Entries without an id are skipped before the comparison, since the id is dereferenced. The
  // result points into the town's artifact list.
  for (const auto& a : *town->MyArtifactList->HaveArtifactList)
    if (a.ArtifactUUID && *a.ArtifactUUID == uuid) return &a;
  return nullptr;
}

std::string BuildingName(nDataTables::BuildingType type) {
  return rules::GameUtils::GetBuildingName(*datatables::BuildingTable(), type);
}

}  // namespace

std::vector<FlowerGiftGrade> NotifyUI::FlowerGiftGrades() {
  // Grades already held in the member take precedence. The table's rows are otherwise converted
  // anew on each call and aren't stored back.
  if (!flowerGiftGrades.empty()) return flowerGiftGrades;
  std::vector<FlowerGiftGrade> out;
  // The values are given by position, so their order has to match the fields of FlowerGiftGrade.
  for (const auto& r : datatables::FlowerGiftTable()->Gift_ManyGiftFunction)
    out.push_back({r.Grade, r.NeedItemCount, r.NotiUse, r.NotiTexture});
  return out;
}

float NotifyUI::FlowerNotiDuration() {
  const int32_t seconds =
      rules::GameUtils::GetConstIntValue(nDataTables::ConstValueType::CVT_FlowerNotiDuration);
  // A table value of 0 or less falls back to the member's duration; a value of 5 gives 5.0.
  return seconds > 0 ? static_cast<float>(seconds) : flowerNotiDuration;
}

// True means the kind was handled here, even when its row was missing and no text could be
// written. False means the kind isn't one of these, which leaves it to the caller.
bool NotifyUI::SetFeatureNotice(const NotifyObj& n) {
  using E = eNotifyType;
  // A kind whose row is missing shows its slot without new text.
  const auto icon = [&](const std::optional<std::string>& text) {
    SetTextSlot(NotifyObjType::IconText, nullptr, "");
    if (text) textLabel->SetText(*text);
  };
  switch (n.notifyType) {
    case E::BuildingAndUpgrade: {
      const auto& town = core::GameData::MyTownInfo;
      // The notice carries a position, not a type or level; both are read from the town as it is
      // now. The town's data therefore has to be up to date before the notice is shown.
      const auto* b = town ? town->GetBuildingObjAt(n.buildingPosition) : nullptr;
      if (!b) {
        icon(std::nullopt);
        return true;
      }
      const std::string name = BuildingName(static_cast<nDataTables::BuildingType>(b->Type));
      const int level = b->Level;
      // Level 1 means newly built and uses the text without a number. At level 4, say, the upgrade
      // text gets the name and 4.
      icon(level == 1 ? LocalFormat(kSheet, 6, name) : LocalFormat(kSheet, 5, name, level));
      return true;
    }
    case E::BuildingDemolish:
      icon(LocalFormat(kSheet, 26, BuildingName(n.buildingType)));
      return true;
    case E::UnitTrainning:
    case E::UnitDismissal: {
      const auto name = rules::GameUtils::GetUnitName(n.unitType);
      // Training and dismissal differ in the sentence alone, text 8 or 9. An unknown unit type
      // still opens the slot.
      icon(name
               ? std::optional(LocalFormat(kSheet, n.notifyType == E::UnitTrainning ? 8 : 9, *name))
               : std::nullopt);
      return true;
    }
    case E::DefenseWeaponDiscard: {
      const auto name = rules::GameUtils::GetDefenseWeponName(
          datatables::DefenseWeaponTable()->DefenseWeaponLineUp, n.defenseWeaponType);
      icon(name ? std::optional(LocalFormat(kSheet, 34, *name)) : std::nullopt);
      return true;
    }
    case E::UseStatueSkill: {
      // Two lookups: the skill type finds the row, and the row's string key finds the localized
      // name that goes into the sentence.
      const auto* row = FirstRow(datatables::StatueTable()->StatueAttribute, n.statueBuffSkillType,
                                 [](const auto& r) { return r.StatueBuffSkillType; });
      icon(row ? std::optional(LocalFormat(
                     kSheet, 16, LocalText("String_Name_StatueBuff", row->StatueBuffNameString)))
               : std::nullopt);
      return true;
    }
    case E::UseItem:
    case E::BuyItem: {
      const auto items = datatables::ItemTable();
      const auto* display =
          FirstRow(items->Item_Display, n.itemType, [](const auto& r) { return r.ItemTypeNum; });
      // Without a display row the name stays empty and the icon below is left as it was, but the
      // notice still appears.
      const std::string itemName =
          display ? LocalText("String_Name_Item", display->ItemNameStringKey) : std::string();
      // Using a resource item tells the player what was gained, while buying one names the item
      // itself, so the resource row is looked up for UseItem alone.
      const auto* resource = n.notifyType == E::UseItem
                                 ? FirstRow(items->Item_ResourceItem, n.itemType,
                                            [](const auto& r) { return r.ItemTypeNum; })
                                 : nullptr;
      if (resource) {
        auto* hubRules = core::services::Get<core::services::HubRules>();
        // The amount is the item's yield times the number used: 3 items of 1000 each show 3000. If
        // the HubRules service isn't there, the resource name is empty.
        icon(LocalFormat(kSheet, 17,
                         hubRules ? hubRules->GetResourceName(resource->ResourceType) : "",
                         resource->ItemAmount * n.itemCount));
      } else {
        icon(LocalFormat(kSheet, n.notifyType == E::UseItem ? 18 : 19, itemName, n.itemCount));
      }
      // The sprite comes after the text because both branches above open the slot through icon(),
      // and the item's picture belongs to that open slot.
      if (display) {
        iconSprite->SetAtlas(
            rules::GameUtils::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Item));
        iconSprite->SetSpriteName(display->ItemIconName);
      }
      return true;
    }
    case E::AllianceSupportGet: {
      const auto* row =
          FirstRow(datatables::AllianceTable()->AllianceHelpTypeMatching, n.allianceHelpType,
                   [](const auto& r) { return r.AllianceHelpType; });
      // The helper's nickname is another player's text.
      icon(row ? std::optional(LocalFormat("String_UI_Alliance", 10159,
                                           widgets::EscapeMarkup(n.allianceHelperNickname),
                                           LocalText("String_Name_AllianceHelp", row->StringIDX)))
               : std::nullopt);
      return true;
    }
    case E::ContentsOpen: {
      // Opened before the lookup, so a content without a row still shows this slot, with whatever
      // label and sprite it had.
      InitNotifyObj(NotifyObjType::ContentsOpen);
      const auto* row = FirstRow(datatables::BuildingTable()->ContentLimit_Data, n.contentTypeGroup,
                                 [](const auto& r) { return r.ContentTypeGroup; });
      if (!row) return true;
      contentExplainLabel->SetText(LocalFormat(
          "String_UI_Common", 60001, LocalText("String_Name_Contents", row->ContentNameStringKey)));
      contentSprite->SetSpriteName(row->ContentTopNotiIcon);
      return true;
    }
    case E::Technology: {
      const auto name = rules::GameUtils::GetTechnologyName(n.technologyType);
      icon(name ? std::optional(LocalFormat(kSheet, 7, *name)) : std::nullopt);
      return true;
    }
    case E::LackAlliancePrivilege: {
      // The lowest rank that holds the function; no rank at all names none.
      const auto ranks = rules::GameUtils::GetListGradePrivilege(n.alliancePrivilegeFunction);
      // The empty check also protects front(), which must not be called on an empty list.
      const std::string rank =
          ranks.empty() ? std::string()
                        : rules::GameUtils::GetAlliancePrivilegeLVName(
                              static_cast<nDataTables::AlliancePrivilegeLevelGroup>(ranks.front()));
      icon(LocalFormat("String_UI_Alliance", 10189, rank));
      return true;
    }
    case E::DailyMissionClear: {
      InitNotifyObj(NotifyObjType::DailyMissionClear);
      if (n.quest_Normal) {
        const auto& mission = *n.quest_Normal;
        // Widened before the multiplication, so the product is computed in 64 bits. A mission
        // worth 10 points cleared 3 times shows 30.
        const int64_t points =
            static_cast<int64_t>(rules::GameUtils::GetQuestPointInfo(mission.QuestIDX).amount) *
            n.quest_Normal_clearCnt;
        dailyMissionClearLabel->SetText(
            LocalFormat(kSheet, 4, rules::GameUtils::GetDailyMissionName(mission), points));
      }
      // Played even when the notice carries no mission, in which case the label keeps its text.
      Sound::instance()->PlaySE("mission_complete");
      return true;
    }
    case E::ArtifactEquip:
    case E::ArtifactLift: {
      const auto* artifact = MyArtifact(n.artifactUUID);
      // An artifact that isn't in the lord's list, or a list that hasn't arrived, opens the slot
      // without new text.
      if (!artifact) {
        icon(std::nullopt);
        return true;
      }
      // The level isn't read from the artifact: it is derived from the nation type, the grade and
      // the accumulated experience. The result may be null, which the text below allows for.
      const auto* reached = rules::GameUtils::GetArtifactAttribute_usingExp(
          rules::GameUtils::GetArtifactNationType(artifact->ArtifactType), artifact->ArtifactGrade,
          artifact->ArtifactAccumulratedCurrentExp);
      // An artifact that reached no level row yet is at the first level.
      icon(LocalFormat(kSheet, n.notifyType == E::ArtifactEquip ? 12 : 13,
                       reached ? reached->ArtifactLevel : 1,
                       rules::GameUtils::GetArtifactName(
                           static_cast<nDataTables::ArtifactType>(artifact->ArtifactType))));
      return true;
    }
    case E::AllianceTechnologyFinish:
      // Borrows the daily mission's slot and label for alliance technology, so a change to that
      // slot affects both kinds. No sound is played here.
      InitNotifyObj(NotifyObjType::DailyMissionClear);
      dailyMissionClearLabel->SetText(LocalFormat(
          kSheet, 21, rules::GameUtils::GetAllianceTechnologyName(n.allianceTechnologyType)));
      return true;
    case E::QuestBoardCompleteAble:
      SetQuestBoardCompleteAble(n);
      return true;
    default:
      return false;
  }
}

void NotifyUI::SetQuestBoardCompleteAble(const NotifyObj& n) {
  InitNotifyObj(NotifyObjType::QuestBoardCompleteAble);
  if (n.questBoard_Quest) {
    const auto& quest = *n.questBoard_Quest;
    // The index is kept for later: the click completes this quest, and OnQuestBoardQuestComplete
    // compares against it to know whether the slot is about the finished quest.
    completeAbleQuestBoardIDX = quest.QuestBoardQuestIDX;
    txQuestBoardGreatman->mainTexture = rules::GameUtils::GetSmallGreatManImage(quest.GreatManType);
    // The goal count fills both counts: the quest is complete when this shows.
    const auto& info = core::GameData::QuestInfo;
    // The goal is stored in the progress data, not in the notice, so the entry is searched by
    // quest index. If it or its table row is missing, the picture still changes and the progress
    // label keeps its text. A goal of 20 is passed as 20 and 20.
    const core::QuestBoardProgressData* progress = nullptr;
    if (info)
      for (const auto& p : info->QuestBoardData)
        if (p.questIDX == quest.QuestBoardQuestIDX) {
          progress = &p;
          break;
        }
    if (progress && progress->tableData)
      lbQuestboardProgress->SetText(
          LocalFormat("String_UI_QuestBoard", 3,
                      rules::GameUtils::GetQuestBoardNeedConditionStr(*progress->tableData),
                      progress->purposeCount, progress->purposeCount));
  }
  Sound::instance()->PlaySE("mission_complete");
}

void NotifyUI::QuestBoardClearNotiClick() {
  // 0 means no quest has been shown in the slot yet, so there is nothing to complete.
  if (completeAbleQuestBoardIDX == 0) return;
  // The exploration screen must not be left behind by a jump to the quest screen.
  if (UIManager::instance()->IsOpenPopup(PopupType::StoryDungeonExplore)) return;
  // Hidden before the rule runs, so a completion reported back during the call finds the slot
  // inactive and does nothing. The early return above comes first on purpose: while the
  // exploration popup is open the slot stays and can be tapped again later.
  GetNotifyObj(NotifyObjType::QuestBoardCompleteAble)->SetActive(false);
  if (completeQuestBoard) completeQuestBoard(completeAbleQuestBoardIDX);
}

void NotifyUI::OnQuestBoardQuestComplete(int32_t questIDX) {
  engine::Object* slot = GetNotifyObj(NotifyObjType::QuestBoardCompleteAble);
  // Hides the slot if the finished quest is the one it shows. A notice for quest 7 stays when
  // quest 5 is completed.
  if (questIDX == completeAbleQuestBoardIDX && slot->ActiveSelf()) slot->SetActive(false);
}

void NotifyQuestBoardObserver::OnQuestBoardQuestComplete(int32_t questIDX) {
  // Forwards the event to the NotifyUI on the same object, so the observer has to be attached next
  // to it; without one the event is dropped.
  if (auto* notify = GetObject().GetComponent<NotifyUI>())
    notify->OnQuestBoardQuestComplete(questIDX);
}

}  // namespace ui
