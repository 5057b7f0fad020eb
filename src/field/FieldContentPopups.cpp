/*
 * Runs the scout and treasure box popups and supplies the bookmark helpers they build on. An
 * opener makes the popup through UIManager, SetInfo stores the target and fills the widgets, and
 * the action button passes a march check before the hub sends the request. The treasure box popup
 * also counts down each frame and closes when its time is over. FieldContentObserver passes game
 * events to whichever popup shares its object, including the ruin popups.
 */
#include "field/FieldContentPopups.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Log.h"
#include "field/FieldBookmark.h"
#include "field/FieldContentRows.h"
#include "field/FieldHub.h"
#include "field/FieldMonsterPopups.h"
#include "field/FieldPopupBinding.h"
#include "field/FieldShopMarchPopups.h"
#include "field/MarchInfo.h"
#include "field/RuinPopups.h"
#include "login/ProfileImageUI.h"
#include "protocol/AllianceWarCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldNames.h"
#include "rules/item/ItemGroups.h"
#include "rules/item/ItemUtils.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchTime.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "tables/enums/BuffEnums.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/TreasureBoxTable.h"
#include "ui/PopupType.h"
#include "ui/UIGameUtils.h"
#include "ui/UIText.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;

namespace {

constexpr const char* kContentSheet = "String_UI_Field";

// A missing layer of the buff data counts as no buff, so OnScout then sends an ordinary scout
// march.
bool HasInsightBuff() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo)
    return false;
  const auto& list = town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
  if (!list) return false;
  return std::any_of(list->begin(), list->end(), [](const pc::Buff& b) {
    return b.BuffID == static_cast<uint16_t>(nDataTables::BuffEffectIDType::BEIT_Insight);
  });
}

// One reward row: "<n>/Name", and "<n>/Count" for a single item (a group has no count).
void ShowRow(engine::Object& list, std::size_t n, const std::string& name, int64_t count) {
  // Finds or creates both the child object and its label, so a row works whether or not the layout
  // already has it. Example: n = 3 with count 0 fills "3/Name" and blanks "3/Count".
  auto label = [&](const char* part) {
    engine::Object* o = widgets::FindOrCreatePath(list, std::to_string(n) + "/" + part);
    auto* l = o->GetComponent<widgets::UILabel>();
    return l ? l : o->AddComponent<widgets::UILabel>();
  };
  // An earlier, shorter list may have hidden this row, so it has to be switched on again.
  if (auto* row = widgets::FindOrCreatePath(list, std::to_string(n))) row->SetActive(true);
  label("Name")->SetText(name);
  label("Count")->SetText(count > 0 ? base::Format("{0:N0}", count) : std::string());
}

}  // namespace

// A stored bookmark without a coordinate matches no cell and is skipped.
bool CellIsBookmarked(const std::vector<int32_t>& cell) {
  for (const auto& b : core::GameData::FieldInfo()->bookMarkInfoList)
    if (b.Coordinate && GU::CheckSamePos(*b.Coordinate, cell)) return true;
  return false;
}

// `marked` is the state the caller shows, not one looked up here. An unmarked cell only opens the
// add popup, so the list is still unchanged on return; a marked cell is removed and the list saved
// at once. An empty cell does nothing.
void ToggleCellBookmark(const std::vector<int32_t>& cell, bool marked) {
  if (cell.empty()) return;
  if (!marked) {
    OpenAddBookMark(cell, GU::GetFieldData(cell));
    return;
  }
  auto& list = core::GameData::FieldInfo()->bookMarkInfoList;
  // Removes every entry on the cell, not just the first, so CellIsBookmarked is false right
  // afterwards.
  std::erase_if(list, [&cell](const core::BookMarkInfo& b) {
    return b.Coordinate && GU::CheckSamePos(*b.Coordinate, cell);
  });
  FieldRequests::Get().ReqSaveBookMarkData({});
}

// --- Scout -------------------------------------------------------------------------------------

void FieldScoutInfoPopup::Awake() {
  PopupController::Awake();
  BindClick(scoutButton.Get(), this, &FieldScoutInfoPopup::OnScout);
  BindClick(backButton.Get(), this, &FieldScoutInfoPopup::OnClickBackButton);
}

// The level is clamped before it is narrowed to uint8_t: 300 becomes 255, where a bare cast would
// wrap to 44, and -5 becomes 0.
void FieldScoutInfoPopup::Open(FieldObjType type, int32_t foLv, const std::vector<int32_t>& pos,
                               int32_t greatmanType, const std::string& allianceInit,
                               const std::string& nickname, const std::string& lordID,
                               bool onTownShield, int64_t constructedTick) {
  auto* popup =
      ui::UIManager::instance()->MakePopup<FieldScoutInfoPopup>(ui::PopupType::FieldScoutInfo);
  if (popup)
    popup->SetInfo(type, static_cast<uint8_t>(std::clamp(foLv, 0, 255)), pos, greatmanType,
                   allianceInit, nickname, lordID, onTownShield, constructedTick);
}

void FieldScoutInfoPopup::SetInfo(FieldObjType _FieldObjType, uint8_t _FieldObjLevel,
                                  const std::vector<int32_t>& _Pos, int32_t _GreatManType,
                                  const std::string& _AllianceInit, const std::string& _Nickname,
                                  const std::string& _LordID, bool _OnTownShield,
                                  int64_t _WonderConstructedTick) {
  // All fields are stored before SetPopup, which reads them for the labels; OnScout uses them
  // again when the button is pressed.
  fieldObjType = _FieldObjType;
  fieldObjLevel = _FieldObjLevel;
  pos = _Pos;
  greatmanType = _GreatManType;
  allianceInit = _AllianceInit;
  nickname = _Nickname;
  lordID = _LordID;
  onTownShield = _OnTownShield;
  wonderConstructedTick = _WonderConstructedTick;
  SetPopup();
}

void FieldScoutInfoPopup::SetPopup() {
  BindParts();
  costStaminaLabel->SetText(std::to_string(
      GU::GetStaminaForSingle(fieldObjType, fieldObjLevel, SingleMarchPurpose::SMPP_Scout)));
  // The travel time depends on the target cell and type as well as the scout purpose, so it is
  // computed anew for each target.
  const int secs =
      GU::CalcEffectedSingleMarchSpeed(SingleMarchPurpose::SMPP_Scout, pos, fieldObjType);
  timeLabel->SetText(
      ui::LocalFormat(kContentSheet, 10142, GU::GetTimeTextUseSec(static_cast<int32_t>(secs))));
  std::string owner = GU::GetAllianceInitialWithText(allianceInit, nickname);
  // With neither alliance initials nor nickname the label falls back to a fixed text.
  allianceInitAndNicknameLabel->SetText(owner.empty() ? ui::LocalText(kContentSheet, 10) : owner);
  // Both coordinates are needed for the link; with fewer, the label is left untouched.
  if (pos.size() >= 2)
    coordinateLabel->SetText(
        ui::LocalFormat(kContentSheet, 10143,
                        GU::GetCoordinateLinkURLText(pos[0], pos[1], std::string("95E91BFF"))));
  // An ownerless target shows no portrait.
  greatManTexture->GetObject().SetActive(greatmanType != 0);
  if (greatmanType != 0)
    login::SetProfileImageTexture(greatManTexture.Get(), lordID,
                                  static_cast<nDataTables::GreatManType>(greatmanType), false);
}

// The march check gets the rest of the work as a callback. The weak handle covers a popup that is
// gone by the time it runs: then no request is sent.
void FieldScoutInfoPopup::OnScout() {
  auto weak = WeakAs<FieldScoutInfoPopup>();
  GU::CheckMarch_Scout(
      fieldObjType, onTownShield, fieldObjLevel, wonderConstructedTick, pos, [weak] {
        auto* self = weak.Get();
        auto* hub = routine::Hub<routine::HubFieldSingleMarch>();
        if (!self || !hub) return;
        // Type, level and cell are copied out before the popup closes, because closing may destroy
        // the object that `self` points to.
        const auto type = self->fieldObjType;
        const auto level = self->fieldObjLevel;
        const auto cell = self->pos;
        self->OnClickBackButton();
        // With the insight buff the scout needs only the cell and skips the march request below.
        if (HasInsightBuff()) {
          hub->ReqImmediatelyScout(cell);
          return;
        }
        // The scout takes no units, hence the empty list. The callback closes by popup type and
        // holds no pointer to this popup, which was already closed above.
        hub->ReqSingleMarch(type, level, SingleMarchPurpose::SMPP_Scout, cell, {},
                            core::voidDelegate([] {
                              ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldScoutInfo);
                            }));
      });
}

void FieldScoutInfoPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldScoutInfo);
}

// --- Treasure box ------------------------------------------------------------------------------

void FieldTreasureBoxInfoPopup::Awake() {
  PopupController::Awake();
  // The observer must sit on the popup's own object, since it finds the popup through GetComponent
  // there.
  AddObserverOnce<FieldContentObserver>(GetObject());
  BindClick(collectButton.Get(), this, &FieldTreasureBoxInfoPopup::OnCollection);
  BindClick(bookmarkButton.Get(), this, &FieldTreasureBoxInfoPopup::OnAddBookmark);
  BindClick(explainButton.Get(), this, &FieldTreasureBoxInfoPopup::OnExplain);
  BindClick(backButton.Get(), this, &FieldTreasureBoxInfoPopup::OnClickBackButton);
}

void OpenTreasureBoxPopup(const pc::FieldTreasureBoxShortInfo& box) {
  auto* popup = ui::UIManager::instance()->MakePopup<FieldTreasureBoxInfoPopup>(
      ui::PopupType::FieldTreasureBoxInfo);
  if (popup) popup->SetInfo(box);
}

void FieldTreasureBoxInfoPopup::SetInfo(const pc::FieldTreasureBoxShortInfo& _Info) {
  BindParts();
  // Keeps its own copy, so the popup doesn't depend on the caller's box after this call.
  info = _Info;
  // A box without a position gets an empty coordinate, for which ToggleCellBookmark does nothing.
  coordinate = info.Pos.value_or(std::vector<int32_t>{});
  const auto table = datatables::TreasureBoxTable();
  const auto* attribute = table ? table->GetTreasureBoxAttribute(info.Level) : nullptr;
  if (!attribute)
    engine::log::Warning("FieldTreasureBoxInfoPopup: no attribute row for level " +
                         std::to_string(info.Level));
  // Without its row the box's life is unknown: the popup stays, neutral, instead of closing.
  lifeTimeSec = attribute ? std::max<int64_t>(attribute->TreasureBoxLifeTime, 0) : -1;
  lbTreasureBoxName->SetText(
      GU::GetFieldObjectDetailName(FieldObjType::FO_TreasureBox, info.Level));
  lbStamina->SetText(std::to_string(GU::GetStaminaForSingle(
      FieldObjType::FO_TreasureBox, info.Level, SingleMarchPurpose::SMPP_Attack)));
  // Needs `coordinate`, so it must come after the assignment above.
  OnUpdateBookMarkInfo();
  SetRewards();
  // Set before Step, because Step may close an expired box and clear the flag; setting it
  // afterwards would leave a closed popup marked as filled.
  filled = true;
  Step();
}

// Gathers the possible rewards of the box's level, then lists display groups first and single
// items after them. Without the box or reward table, or without a row for the level, the list ends
// up empty.
void FieldTreasureBoxInfoPopup::SetRewards() {
  std::vector<pc::InvenItem> items;
  const auto table = datatables::TreasureBoxTable();
  const auto rewards = datatables::RewardTable();
  const auto* attribute = table ? table->GetTreasureBoxAttribute(info.Level) : nullptr;
  if (attribute && rewards) {
    using nDataTables::CommonRewardTypeGroup;
    // The three reward kinds share one index from the attribute row, and their items are joined in
    // this order.
    for (auto group :
         {CommonRewardTypeGroup::CRTG_FixReward, CommonRewardTypeGroup::CRTG_RandomReward,
          CommonRewardTypeGroup::CRTG_FixedRandomReward}) {
      auto list = rewards->GetRewardItemList(group, attribute->FixRandomRewardIDX);
      items.insert(items.end(), list.begin(), list.end());
    }
  }
  // `groups` is only a view into this table, so `itemTable` has to stay in scope until both loops
  // are done. Without the table the span is empty.
  const auto itemTable = datatables::ItemTable();
  std::span<const nDataTables::cItemGroup_List> groups;
  if (itemTable) groups = itemTable->ItemGroup_List;
  std::size_t n = 0;
  for (int32_t g : GU::GetItemDisplayGroupTypeList(groups, items))
    ShowRow(*grid, ++n,
            GU::GetItemDisplayGroupName(static_cast<nDataTables::ItemDisplayGroupType>(g)), 0);
  // Numbering goes on from the groups: two groups and three items fill rows 1 to 5.
  for (const auto& item : GU::GetInvenItemListExceptGroup(groups, items))
    ShowRow(*grid, ++n,
            GU::GetItemName(static_cast<nDataTables::ItemType>(item.ItemType)).value_or(""),
            item.ItemCount);
  // Hides rows left over from a longer list; with no rewards n is 0.
  HideNumberedRowsAfter(*grid, n);
}

// Works in nanoseconds, so the life in seconds is multiplied by a billion. Example: a life of 600
// s that began 540 s ago leaves 60000000000. Call it only with a known life, since -1 is a marker
// and not a duration; Step checks that first.
int64_t FieldTreasureBoxInfoPopup::TimeLeft() const {
  return info.LifeStartTick + lifeTimeSec * 1000000000LL - ObservedServerTick();
}

// Refreshes the countdown and returns false once it has closed the popup. An unknown life shows a
// blank time and never closes it.
bool FieldTreasureBoxInfoPopup::Step() {
  if (lifeTimeSec < 0) {
    lbDisappearTime->SetText("");
    return true;
  }
  const int64_t left = TimeLeft();
  // Exactly zero still counts as time left; the popup closes only below it.
  if (left < 0) {
    OnClickBackButton();
    return false;
  }
  lbDisappearTime->SetText(ui::LocalFormat(kContentSheet, 10040, GU::GetTimeTextUseNanoSec(left)));
  return true;
}

void FieldTreasureBoxInfoPopup::Update() {
  PopupController::Update();
  // Before SetInfo has run, and after closing, there is no valid box to count down.
  if (filled) Step();
}

// The icon's active state doubles as the bookmark state that OnAddBookmark reads, so it must
// always follow the stored list.
void FieldTreasureBoxInfoPopup::OnUpdateBookMarkInfo() {
  bookmarkSpriteObj->SetSpriteName("Icon_BookMark");
  bookmarkSpriteObj->GetObject().SetActive(CellIsBookmarked(coordinate));
}

void FieldTreasureBoxInfoPopup::OnAddBookmark() {
  ToggleCellBookmark(coordinate, bookmarkSpriteObj->GetObject().ActiveSelf());
  // After a removal this hides the icon at once. After an add request the list hasn't changed
  // until the add popup saves, so the icon waits for the observer's update.
  OnUpdateBookMarkInfo();
}

void FieldTreasureBoxInfoPopup::OnExplain() {
  ui::GameUtils::OpenPopup_HelpTab(FieldObjType::FO_TreasureBox);
}

// Level and cell are captured by value, so the callback doesn't need the popup. Unlike the scout
// popup, this one isn't closed before the request; the hub's callback closes it.
void FieldTreasureBoxInfoPopup::OnCollection() {
  const auto level = info.Level;
  const auto cell = coordinate;
  GU::CheckMarch_Single(
      FieldObjType::FO_TreasureBox, level, SingleMarchPurpose::SMPP_Attack, cell, [level, cell] {
        auto* hub = routine::Hub<routine::HubFieldSingleMarch>();
        if (!hub) return;
        // A collecting march carries no units.
        hub->ReqSingleMarch(
            FieldObjType::FO_TreasureBox, level, SingleMarchPurpose::SMPP_Attack, cell, {},
            core::voidDelegate([] {
              ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldTreasureBoxInfo);
            }));
      });
}

// Checks that the cell still holds a treasure box when the viewport is updated, and closes the
// popup if not. An unfilled popup has no cell to check.
void FieldTreasureBoxInfoPopup::OnFieldViewport() {
  if (!filled) return;
  rules::ChangedObjectInfo check;
  check.type = FieldObjType::FO_TreasureBox;
  check.pos = coordinate;
  if (!GU::CheckMarch(rules::CheckMarchType::ChangedObject, check)) OnClickBackButton();
}

void FieldTreasureBoxInfoPopup::OnClickBackButton() {
  // Stops the per-frame countdown and the viewport check from acting on a popup that is being
  // closed.
  filled = false;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldTreasureBoxInfo);
}

// --- Observer ----------------------------------------------------------------------------------

void FieldContentObserver::OnUpdateBookMarkInfo() {
  // The observer serves several popup classes, so each lookup may give null and is tested
  // separately.
  if (auto* p = GetObject().GetComponent<FieldTreasureBoxInfoPopup>()) p->OnUpdateBookMarkInfo();
  if (auto* p = GetObject().GetComponent<RuinStartPopup>()) p->OnUpdateBookMarkInfo();
}
void FieldContentObserver::OnFieldViewport() {
  if (auto* p = GetObject().GetComponent<FieldTreasureBoxInfoPopup>()) p->OnFieldViewport();
}
void FieldContentObserver::OnUpdateRuinTimer() {
  // Start and explore popups both depend on the ruin timer; the one present on this object gets
  // the event.
  if (auto* p = GetObject().GetComponent<RuinStartPopup>()) p->OnUpdateRuinTimer();
  if (auto* p = GetObject().GetComponent<RuinExploreInfoPopup>()) p->OnUpdateRuinTimer();
}

// Must run before these popups are first opened, so that UIManager knows which controller belongs
// to which type.
void RegisterFieldContentPopups() {
  ui::UIManager::RegisterPopupController<FieldScoutInfoPopup>(ui::PopupType::FieldScoutInfo);
  ui::UIManager::RegisterPopupController<FieldTreasureBoxInfoPopup>(
      ui::PopupType::FieldTreasureBoxInfo);
  // Lets the march routines open the scout popup through a hook, so Open's parameters must keep
  // matching the hook's signature.
  routine::GetMarchPopupHooks().fieldScoutInfo = &FieldScoutInfoPopup::Open;
  RegisterFieldShopMarchPopups();
  RegisterRuinPopups();
  RegisterFieldMonsterPopups();
}

}  // namespace field
