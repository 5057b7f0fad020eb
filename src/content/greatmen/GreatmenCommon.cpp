/*
 * Gives the great man screens their table lookups, fragment checks and small UI helpers. The row
 * getters share one linear search that returns the first match or null, and the fragment functions
 * build on them, turning a missing row into 0 or false. Manager and Hub return null when no
 * instance exists, and the helpers here that use them then do nothing. No state is kept between
 * calls.
 */
#include "content/greatmen/GreatmenCommon.h"

#include <algorithm>

#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "rules/device/TableCache.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/item/IconUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"
#include "widgets/UICamera.h"

namespace content::greatmen {

namespace {

// The result points into the table's own rows, so it must not outlive the table. Rows are tried in
// sheet order and the first match wins.
template <class Rows, class Pred>
auto FirstGreatmanRow(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
  auto it = std::find_if(rows.begin(), rows.end(), pred);
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

const nDataTables::cGreatman_Grade* GradeRow(int grade) {
  return FirstGreatmanRow(datatables::GreatmanTable()->Greatman_Grade,
                          [grade](const auto& r) { return r.GreatmanGradeTypeGroup == grade; });
}

const nDataTables::cGreatman_Level* LevelRow(int level) {
  return FirstGreatmanRow(datatables::GreatmanTable()->Greatman_Level,
                          [level](const auto& r) { return r.GreatmanLv == level; });
}

const nDataTables::cGreatman_Attribute* AttributeRow(nDataTables::GreatManType type) {
  return FirstGreatmanRow(datatables::GreatmanTable()->Greatman_Attribute,
                          [type](const auto& r) { return r.GreatManType == type; });
}

const nDataTables::cGreatmanGet_BuyCondition* BuyRow(nDataTables::GreatManType type) {
  return FirstGreatmanRow(datatables::GreatmanTable()->GreatmanGet_BuyCondition,
                          [type](const auto& r) { return r.GreatManType == type; });
}

const nDataTables::cGreatmanGet_BuyCondition* BuyRowOfFragment(nDataTables::ItemType item) {
  return FirstGreatmanRow(datatables::GreatmanTable()->GreatmanGet_BuyCondition,
                          [item](const auto& r) { return r.UseFragmentItem == item; });
}

// Goes from type to buy condition to item, then asks for the held count of that item.
int64_t FragmentCount(nDataTables::GreatManType type) {
  const auto* buy = BuyRow(type);
  return buy ? rules::GameUtils::GetItemCount(buy->UseFragmentItem) : 0;
}

bool IsFragmentItem(nDataTables::ItemType item) {
  const auto* row = rules::GameUtils::GetItem_List(item);
  return row &&
         row->InventoryItemGroupType == nDataTables::InventoryItemGroupType::IIGT_GreatmanFragment;
}

// The cost is read from the row of the grade to be reached, not the present one. At grade 2 with a
// maximum of 5, a grade 3 row asking for 30 fragments gives true with 30 held and false with 29.
// At the maximum grade, or without a next row, it is false.
bool PromotionReady(const packet_client2continent::GreatmanInfo& man) {
  const auto type = static_cast<nDataTables::GreatManType>(man.GreatmanType);
  if (man.Grade >= rules::GameUtils::GetGreatManMaxGrade(type)) return false;
  const auto* next = GradeRow(man.Grade + 1);
  return next && FragmentCount(type) >= next->NeedGreatmanFragmentcount;
}

// Both special cases return before the division. It is done in double, since whole numbers would
// turn 30 / 120 into 0 instead of 0.25. The ratio isn't clamped here: 150 / 120 passes 1.25.
void SetBar(widgets::UIProgressBar& bar, int64_t value, int64_t need) {
  if (need == 0) return bar.SetValue(1.0f);
  if (need < 0) return bar.SetValue(0.0f);
  bar.SetValue(static_cast<float>(static_cast<double>(value) / static_cast<double>(need)));
}

std::string CountText(int64_t have, int64_t need) { return Text(50003, have, need); }

std::string Text(int key) { return rules::LocalText(kSheet, key); }

// Grade 1 takes the colour of item grade 3. Channels are scaled from 0..255 to 0..1, so 255
// becomes 1.0.
widgets::Color GradeColor(int grade) {
  const rules::Color32 c = rules::GameUtils::GetItemBGColor(grade + 2);
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::string TimeText(int64_t nanoSec) { return rules::GameUtils::GetTimeTextUseNanoSec(nanoSec); }

// Callers must check for null, for instance when a callback fires while no manager exists.
ui::UIManager* Manager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

routine::GameRoutine* Hub() {
  return routine::GameRoutine::HasInstance() ? routine::GameRoutine::instance() : nullptr;
}

void Notice(const std::string& text) {
  if (auto* hub = Hub()) hub->OpenNotifyPopup(text);
}

void MakeSwitchable(widgets::UIButton* button) {
  if (button && !button->GetObject().GetComponent<widgets::BoxCollider>())
    button->GetObject().AddComponent<widgets::BoxCollider>();
}

// Takes a plain int, so the shared header needs no popup enum; the caller must pass a valid
// PopupType value.
void ClosePopupOf(int popupType) {
  if (auto* ui = Manager()) ui->ClosePopup(static_cast<ui::PopupType>(popupType));
}

// With a count of 3 it starts at row "4"; with 0 it hides them all. It stops at the first number
// not found, so rows must be numbered without gaps. It only looks rows up and never creates them,
// unlike ShowRow.
void HideRowsAfter(engine::Object& list, std::size_t count) {
  for (std::size_t i = count + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(list, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

}  // namespace content::greatmen
