/*
 * Fills the depot and history screens from two sources: the palace table says which gifts exist,
 * and core::GameData::PalaceInfo says how many grants remain. A grant runs from OnGrant through
 * the lord picker to OnGrant_CB, a confirmation and a hub request; no count is lowered locally,
 * and the groups read PalaceInfo again when the observer is notified. The history popups keep a
 * sorted historyList behind Above, Below and FillRow, so it must be in place before ShowRows.
 * RequestOlder merges older pages into that same list. Hub replies and the lord picker reach their
 * screen through weak handles, since it may close while they are pending.
 */
#include "conquest/palace/PalaceDepot.h"

#include "conquest/palace/PalaceKit.h"
#include "conquest/palace/PalacePopups.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/SmallHolders.h"
#include "field/FieldPopupBinding.h"
#include "login/LordRelations.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/device/TableCache.h"
#include "rules/field/PalaceRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/item/RewardUtils.h"
#include "rules/text/TimeUtils.h"
#include "tables/enums/ItemEnums.h"
#include "ui/CommonList.h"
#include "ui/PopupType.h"
#include "ui/UIText.h"

namespace conquest {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::PalaceHelpType;
using nDataTables::PalaceHistoryBattleType;
using nDataTables::RoyalGiftType;
using palace::ArgAs;
using palace::BindBack;
using palace::Confirm;
using palace::NameWithInitial;

namespace {

constexpr const char* kDepotSheet = "String_UI_Palace";

// The groups follow the treasure list: a grant lowers a count.
class PalaceDepotObserver : public core::GameNotification {
 public:
  // Each group refills itself from the PalaceInfo held at that moment, so the depot's rows are
  // neither recreated nor renumbered.
  void OnSendPalaceTreasure() override {
    for (auto* g : GetObject().GetComponentsInChildren<PalaceDepotGroup>())
      g->OnSendPalaceTreasure();
  }
  // Fresh palace details can replace the counts that SetInfo copied, so they take the same path as
  // a grant.
  void OnGetDetailPalaceSummaryInfo() override { OnSendPalaceTreasure(); }
};

// An item line of a grid ("<grid>/<n>", from 1) with its name and count labels.
void ItemLine(engine::Object& grid, std::size_t n, const pc::InvenItem& item) {
  // Rows are reused by number. A refill with fewer items leaves old rows behind, so callers finish
  // with HideNumberedRowsAfter and their last n.
  auto* line = field::ShowNumberedRow<ui::CommonList>(grid, n);
  if (!line) return;
  // Both parts are put in place before SetInfoForItem fills the row. The GetComponent test keeps a
  // reused row from gaining a second label.
  for (const char* part : {"ItemName", "ItemCount"}) {
    engine::Object* o = widgets::FindOrCreatePath(line->GetObject(), part);
    if (o && !o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
  }
  line->SetInfoForItem(item);
}

std::string HistoryTime(int64_t time) { return GU::GetTimeTextUseNanoSec2(time, false); }

}  // namespace

// ---- Depot ------------------------------------------------------------------------------------

void PalaceDepotGroup::Awake() {
  View::Awake();
  field::BindClick(grantButton.Get(), this, &PalaceDepotGroup::OnGrant);
  field::BindClick(grantListButton.Get(), this, &PalaceDepotGroup::OnGrantList);
  field::BindClick(infoButton.Get(), this, &PalaceDepotGroup::OnInfo);
}

// On a refresh `row` is palaceTreasure_Attribute itself, passed by OnSendPalaceTreasure, so
// nothing may clear that member before the copy below.
void PalaceDepotGroup::SetInfo(const nDataTables::cPalaceTreasure_Attribute& row) {
  BindParts();
  palaceTreasure_Attribute = row;
  // Starts again from a record holding just the gift and item types. A gift that PalaceInfo
  // doesn't list, or a PalaceInfo that is still null, therefore can't keep the count of an earlier
  // fill.
  palaceTreasure = pc::PalaceTreasureInfo{};
  palaceTreasure.RoyalGiftType = static_cast<uint16_t>(row.RoyalGiftType);
  palaceTreasure.ItemType = static_cast<uint16_t>(row.ItemType);
  if (const auto& palace = core::GameData::PalaceInfo)
    for (const auto& t : palace->palaceTreasureList)
      if (t.RoyalGiftType == palaceTreasure.RoyalGiftType) palaceTreasure = t;
  // The info popup is given the table's AbleGiftCount, not the grants left, so a grant doesn't
  // change the amount it receives.
  invenItem = pc::InvenItem{};
  invenItem.ItemType = static_cast<uint16_t>(row.ItemType);
  invenItem.ItemCount = row.AbleGiftCount;
  SetGroup();
  SetList();
}

void PalaceDepotGroup::SetGroup() {
  nameLabel->SetText(GU::GetItemName(palaceTreasure_Attribute.ItemType).value_or(""));
  // The button's collider carries its enabled state.
  if (!grantButton->GetObject().GetComponent<widgets::BoxCollider>())
    grantButton->GetObject().AddComponent<widgets::BoxCollider>();
  // OnGrant tests the same two conditions again, since the emperor or the count may have changed
  // between this fill and the click.
  grantButton->SetIsEnabled(GU::CheckEmperor(false) && palaceTreasure.AbleGiftCount > 0);
  // Text 75 is for a gift with grants left, 74 for one used up, and both take the count left and
  // the table's count. With 2 left of 5, text 75 gets 2 and 5; with none left, text 74 gets 0 and
  // 5.
  countLabel->SetText(ui::LocalFormat(kDepotSheet, palaceTreasure.AbleGiftCount >= 1 ? 75 : 74,
                                      palaceTreasure.AbleGiftCount,
                                      palaceTreasure_Attribute.AbleGiftCount));
}

void PalaceDepotGroup::SetList() {
  std::size_t n = 0;
  // The item type is the one from PalaceInfo when the gift is listed there, else the table's. An
  // item without fixed contents leaves n at 0, so the rows of an earlier fill are hidden.
  if (const auto items = GU::FixedRewardBoxContents(palaceTreasure.ItemType))
    for (const pc::InvenItem& item : *items) ItemLine(*itemGrid, ++n, item);
  field::HideNumberedRowsAfter(*itemGrid, n);
}

void PalaceDepotGroup::OnInfo() {
  if (auto* info = ui::UIManager::instance()->MakePopup<PalaceGrantInfoPopup>(
          ui::PopupType::PalaceGrantInfo))
    info->SetInfo(invenItem);
}

// Sending takes two more steps after this one: the picker's choice and the confirmation in
// OnGrant_CB. A lord picked after the group is gone is dropped by the weak handle.
void PalaceDepotGroup::OnGrant() {
  if (!GU::CheckEmperor(false) || palaceTreasure.AbleGiftCount < 1) return;
  auto weak = WeakAs<PalaceDepotGroup>();
  login::OpenPopup_SelectLord_AlMemeber(
      [weak](const std::string& id, const std::string& nickname) {
        if (auto* self = weak.Get()) self->OnGrant_CB(id, nickname);
      },
      1);
}

void PalaceDepotGroup::OnGrant_CB(const std::string& id, const std::string& nickname) {
  lordID = id;
  lordNickname = nickname;
  // The confirmation holds copies of the gift type, id and nickname and doesn't touch the group,
  // so it still sends the right grant if the group is refilled or destroyed meanwhile. lordID and
  // lordNickname just keep the last pick; the request doesn't read them.
  const auto type = palaceTreasure_Attribute.RoyalGiftType;
  Confirm(100028,
          ui::LocalFormat(kDepotSheet, 78,
                          GU::GetItemName(palaceTreasure_Attribute.ItemType).value_or("")),
          100029, [type, id, nickname] {
            // The hub is looked up when the player confirms, not when the popup opens; without
            // one, nothing is sent.
            if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
              hub->ReqSendPalaceTreasure(type, id, nickname);
          });
}

void PalaceDepotGroup::OnGrantList() {
  if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
    hub->OpenPopupForPalaceGrantHistory(static_cast<RoyalGiftType>(palaceTreasure.RoyalGiftType));
}

void PalaceDepotPopup::Awake() {
  PopupController::Awake();
  field::AddObserverOnce<PalaceDepotObserver>(GetObject());
  field::BindClick(helpButton.Get(), this, &PalaceDepotPopup::OnHelp);
  field::BindClick(closeAllButton.Get(), this, &PalaceDepotPopup::OnCloseAllPopup);
  BindBack(backButton.Get(), this);
}

void PalaceDepotPopup::Start() {
  PopupController::Start();
  // The groups are numbered from 1 in table order. Without a table n stays 0 and no group is
  // shown.
  std::size_t n = 0;
  if (const auto table = datatables::PalaceTable())
    for (const auto& row : table->PalaceTreasure_Attribute)
      if (auto* group = field::ShowNumberedRow<PalaceDepotGroup>(*grid, ++n)) group->SetInfo(row);
  field::HideNumberedRowsAfter(*grid, n);
}

void PalaceDepotPopup::OnHelp() { OpenPalaceHelp(PalaceHelpType::PHT_Palace); }
void PalaceDepotPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

void PalaceGrantInfoPopup::Awake() {
  PopupController::Awake();
  BindBack(backButton.Get(), this);
}

void PalaceGrantInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // A missing argument, or one of another type, leaves the popup unfilled.
  if (const auto* item = ArgAs<pc::InvenItem>(args, 0)) SetInfo(*item);
}

void PalaceGrantInfoPopup::SetInfo(const pc::InvenItem& item) {
  BindParts();
  const auto type = static_cast<nDataTables::ItemType>(item.ItemType);
  const auto* row = GU::GetItem_List(type);
  // The item stands for itself unless it is a fixed reward box, whose contents then replace it. A
  // box with 3 items fills rows 1 to 3 and another item fills row 1, while a box whose contents
  // aren't found shows no rows instead of the box.
  std::vector<pc::InvenItem> lines{item};
  if (row && row->ItemUseType == nDataTables::ItemUseType::IUT_FixedRewardBox)
    lines = GU::FixedRewardBoxContents(item.ItemType).value_or(std::vector<pc::InvenItem>{});
  std::size_t n = 0;
  for (const auto& line : lines) ItemLine(*grid, ++n, line);
  field::HideNumberedRowsAfter(*grid, n);
}

// ---- Grant history ----------------------------------------------------------------------------

void PalaceGrantHistoryList::SetInfo(const pc::PalaceHistoryTreasureInfo& e) {
  BindParts();
  entry = e;
  // Stays empty when the table is absent or doesn't list the gift; the sentence is then built
  // without an item name.
  std::string itemName;
  if (const auto table = datatables::PalaceTable())
    for (const auto& row : table->PalaceTreasure_Attribute)
      if (static_cast<uint16_t>(row.RoyalGiftType) == e.RoyalGiftType)
        itemName = GU::GetItemName(row.ItemType).value_or("");
  contentLabel->SetText(ui::LocalFormat(
      kDepotSheet, 76, NameWithInitial(e.AllianceInitial, e.LordNickname), itemName));
  timeLabel->SetText(HistoryTime(e.HistoryTime));
}

void PalaceGrantHistoryPopup::Awake() {
  PalaceHistoryList::Awake();
  BindBack(backButton.Get(), this);
  // Holds until SetInfo decides it from the first page.
  getable = true;
}

void PalaceGrantHistoryPopup::SetInfo(RoyalGiftType type,
                                      const std::vector<pc::PalaceHistoryTreasureInfo>& list) {
  BindParts();
  royalGiftType = type;
  // The copy is sorted before ShowRows because the neighbour lookups and FillRow read it, and
  // because RequestOlder takes its last entry as the oldest.
  historyList = list;
  palace::SortNewestFirst(historyList);
  // A first page with entries, however short, lets older ones be requested; paging then ends at
  // the first empty page.
  getable = !historyList.empty();
  emptyObj->SetActive(historyList.empty());
  ShowRows(palace::Ids(historyList));
}

// Neighbours by consecutive ids: a gap in one gift's ids ends what is shown below it.
std::optional<int64_t> PalaceGrantHistoryPopup::Above(int64_t id) const {
  return palace::ExactId(historyList, id + 1);
}
// With 12, 11 and 9 held, Below(12) gives 11, but Below(11) looks for 10 and gives nothing, so 9
// isn't reached.
std::optional<int64_t> PalaceGrantHistoryPopup::Below(int64_t id) const {
  return palace::ExactId(historyList, id - 1);
}

void PalaceGrantHistoryPopup::RequestOlder() {
  auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>();
  // With no request sent, no callback would clear isNetworkState, so it is cleared here. The empty
  // test also protects the call to back() below.
  if (!hub || historyList.empty()) {
    isNetworkState = false;
    return;
  }
  auto weak = WeakAs<PalaceGrantHistoryPopup>();
  // The list is sorted by falling id, so back() is the oldest entry held and marks where the next
  // page starts.
  hub->ReqPalaceHistoryTreasureList(
      royalGiftType, historyList.back().ID,
      [weak](const std::shared_ptr<pc::RspGetPalaceHistoryTreasureBackwardPage_data>& rsp) {
        auto* self = weak.Get();
        if (!self) return;
        const auto page = rsp->PalaceHistoryTreasureInfoList.value_or(
            std::vector<pc::PalaceHistoryTreasureInfo>{});
        if (page.empty()) self->getable = false;
        self->isNetworkState = false;
        // Merging drops ids already held and sorts again, so back() is right for the next request.
        // Holding 9, 8, 7 and receiving 7, 6, 5 gives 9 down to 5, and the next request starts
        // from 5.
        palace::TakePage(self->historyList, page);
      },
      [weak] {
        // A failure leaves getable as it was, so the same page can be requested again.
        if (auto* self = weak.Get()) self->isNetworkState = false;
      });
}

void PalaceGrantHistoryPopup::FillRow(engine::Object& row, int64_t id) {
  // A recycled row keeps its component and just gets another entry. An id that isn't held leaves
  // the row untouched.
  auto* line = row.GetComponent<PalaceGrantHistoryList>();
  if (!line) line = row.AddComponent<PalaceGrantHistoryList>();
  if (const auto* e = palace::FindEntry(historyList, id)) line->SetInfo(*e);
}

// ---- Battle record ----------------------------------------------------------------------------

std::string PalaceBattleRecordText(const pc::PalaceHistoryBattleInfo& e) {
  const auto table = datatables::PalaceTable();
  if (!table) return {};
  const nDataTables::cPalaceBattleHistory_Display* row = nullptr;
  // A sentence belongs to a pair of battle type and object type, so both must match; if several
  // rows match, the last one wins.
  for (const auto& r : table->PalaceBattleHistory_Display)
    if (static_cast<uint16_t>(r.PalaceHistoryBattleType) == e.PHBType &&
        static_cast<uint16_t>(r.FieldObjType) == e.FOType)
      row = &r;
  if (!row) return {};
  constexpr const char* kSheet = "String_Explain_PalaceBattleHistory";
  const std::string a = NameWithInitial(e.LordAAllianceInitial, e.LordANickname);
  const std::string b = NameWithInitial(e.LordBAllianceInitial, e.LordBNickname);
  const std::string object = GU::GetFieldObjectName(static_cast<FieldObjType>(e.FOType));
  // The argument list must fit the placeholders of the table's sentence. An attack names both
  // lords and the object, a troop support just lord A, and a transfer both lords without the
  // object. A type added to the enum gives an empty text until it has a case here.
  switch (static_cast<PalaceHistoryBattleType>(e.PHBType)) {
    case PalaceHistoryBattleType::PHBT_Attack:
    case PalaceHistoryBattleType::PHBT_Defense:
      return ui::LocalFormat(kSheet, row->PalaceHistoryStringIDX, a, b, object);
    case PalaceHistoryBattleType::PHBT_TroopSupport:
    case PalaceHistoryBattleType::PHBT_EmptyObjectAttack:
      return ui::LocalFormat(kSheet, row->PalaceHistoryStringIDX, a);
    case PalaceHistoryBattleType::PHBT_OccupyTransfer:
      return ui::LocalFormat(kSheet, row->PalaceHistoryStringIDX, a, b);
    case PalaceHistoryBattleType::PHBT_BallistarAttack:
      return ui::LocalFormat(kSheet, row->PalaceHistoryStringIDX, a, b, object,
                             palace::Plain(e.Etc));
    default:
      return {};
  }
}

void PalaceBattleRecordList::SetInfo(const pc::PalaceHistoryBattleInfo& e) {
  BindParts();
  entry = e;
  timeLabel->SetText(HistoryTime(e.HistoryTime));
  // Without words for the entry the label keeps what it showed.
  if (std::string text = PalaceBattleRecordText(e); !text.empty()) contentLabel->SetText(text);
}

void PalaceBattleRecordPopup::Awake() {
  PalaceHistoryList::Awake();
  field::BindClick(helpButton.Get(), this, &PalaceBattleRecordPopup::OnHelp);
  field::BindClick(closeAllButton.Get(), this, &PalaceBattleRecordPopup::OnCloseAllPopup);
  BindBack(backButton.Get(), this);
}

void PalaceBattleRecordPopup::SetInfo(FieldObjType type,
                                      const std::vector<pc::PalaceHistoryBattleInfo>& list) {
  BindParts();
  fieldObjType = type;
  historyList = list;
  palace::SortNewestFirst(historyList);
  // A full first page means there may be older entries, a shorter one that the history ends here.
  // If the page size were 20, 20 entries would allow a request and 19 would not.
  getable =
      static_cast<int>(historyList.size()) == core::GameConst::OnceGetPalaceHistoryBattleCount;
  emptyObj->SetActive(historyList.empty());
  ShowRows(palace::Ids(historyList));
}

std::optional<int64_t> PalaceBattleRecordPopup::Above(int64_t id) const {
  return palace::NearestId(historyList, id, true);
}
// Gaps in the ids are stepped over: with 12, 11 and 9 held, Below(11) gives 9.
std::optional<int64_t> PalaceBattleRecordPopup::Below(int64_t id) const {
  return palace::NearestId(historyList, id, false);
}

void PalaceBattleRecordPopup::RequestOlder() {
  auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>();
  // As in the grant history, isNetworkState must be cleared when no request is sent, and back()
  // needs an entry.
  if (!hub || historyList.empty()) {
    isNetworkState = false;
    return;
  }
  auto weak = WeakAs<PalaceBattleRecordPopup>();
  hub->ReqGetPalaceHistoryBattleBackwardPage(
      fieldObjType, historyList.back().ID,
      [weak](const std::shared_ptr<pc::RspGetPalaceHistoryBattleBackwardPage_data>& rsp) {
        auto* self = weak.Get();
        if (!self) return;
        const auto page =
            rsp->PalaceHistoryBattleInfoList.value_or(std::vector<pc::PalaceHistoryBattleInfo>{});
        // A page below the full size is the last one, so paging stops without a further request
        // that would come back empty. The entries of that short page are still merged below.
        if (static_cast<int>(page.size()) < core::GameConst::OnceGetPalaceHistoryBattleCount)
          self->getable = false;
        self->isNetworkState = false;
        palace::TakePage(self->historyList, page);
      },
      [weak] {
        if (auto* self = weak.Get()) self->isNetworkState = false;
      });
}

void PalaceBattleRecordPopup::FillRow(engine::Object& row, int64_t id) {
  auto* line = row.GetComponent<PalaceBattleRecordList>();
  if (!line) line = row.AddComponent<PalaceBattleRecordList>();
  if (const auto* e = palace::FindEntry(historyList, id)) line->SetInfo(*e);
}

void PalaceBattleRecordPopup::OnHelp() { OpenPalaceHelp(PalaceHelpType::PHT_BattleHistory); }
void PalaceBattleRecordPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// Ties each popup type to its controller class. A MakePopup call, such as the one in
// PalaceDepotGroup::OnInfo, has to name the class registered here for its type.
void RegisterPalaceDepotScreens() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<PalaceDepotPopup>(PopupType::PalaceDepot);
  ui::UIManager::RegisterPopupController<PalaceGrantInfoPopup>(PopupType::PalaceGrantInfo);
  ui::UIManager::RegisterPopupController<PalaceGrantHistoryPopup>(PopupType::PalaceGrantHistory);
  ui::UIManager::RegisterPopupController<PalaceBattleRecordPopup>(PopupType::PalaceBattleRecord);
}

}  // namespace conquest
