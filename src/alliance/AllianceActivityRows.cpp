/*
 * Builds reward, effect and unit rows under a grid, creating whatever parts a row lacks and
 * reusing those it has. The small row functions differ only in the part names they pass to
 * ActivityRowWith. FillStepRewards combines them into a step's whole reward list, using
 * SetPlainRewardRow for rewards that are an icon and a number instead of an item.
 */
#include "alliance/AllianceActivityRows.h"

#include "alliance/AllianceScreenKit.h"
#include "routine/HubAccess.h"
#include "routine/item/HubIntegratedShop.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RewardTable.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace alliance {

namespace {

// Finds or creates both the child and its component, so repeated calls for one row give the same
// widget.
template <class W>
W* EnsureRowPart(engine::Object& row, std::string_view path) {
  engine::Object* o = widgets::FindOrCreatePath(row, path);
  auto* w = o->GetComponent<W>();
  return w ? w : o->AddComponent<W>();
}

ui::CommonList* ActivityRowWith(engine::Object& grid, int index,
                                std::initializer_list<const char*> labels,
                                std::initializer_list<const char*> sprites) {
  engine::Object& row = RowObjectAt(grid, index, 70);
  // The parts are made before the CommonList is added, so a new list component never starts on a
  // row without them.
  for (const char* s : sprites) EnsureRowPart<widgets::UISprite>(row, s);
  for (const char* l : labels) EnsureRowPart<widgets::UILabel>(row, l);
  auto* list = row.GetComponent<ui::CommonList>();
  return list ? list : row.AddComponent<ui::CommonList>();
}

}  // namespace

ui::CommonList* ItemRow(engine::Object& grid, int index) {
  return ActivityRowWith(grid, index, {"ItemName", "ItemCount"}, {"ItemBG", "ItemIcon"});
}

ui::CommonList* EffectRow(engine::Object& grid, int index) {
  return ActivityRowWith(grid, index, {"BuffExplain", "BuffValue"}, {"BuffIcon"});
}

ui::CommonList* UnitRow(engine::Object& grid, int index) {
  return ActivityRowWith(grid, index, {"UnitName", "UnitCount"}, {});
}

void SetPlainRewardRow(engine::Object& grid, int index,
                       const std::shared_ptr<widgets::UIAtlas>& atlas, const std::string& sprite,
                       int64_t count, int grade) {
  ui::CommonList* row = ItemRow(grid, index);
  engine::Object& o = row->GetObject();
  if (auto* s = EnsureRowPart<widgets::UISprite>(o, "ItemIcon")) {
    // Works on its own pointer, so switching to a sibling atlas leaves the caller's unchanged. If
    // no sibling holds the sprite, the given atlas stays.
    std::shared_ptr<widgets::UIAtlas> own = atlas;
    if (own && !sprite.empty() && !own->GetSprite(sprite))
      if (auto sibling = rules::GameUtils::GetAtlasHaveSprite(sprite, own.get()))
        own = std::move(sibling);
    if (own) s->SetAtlas(own);
    s->SetSpriteName(sprite);
  }
  if (auto* l = EnsureRowPart<widgets::UILabel>(o, "ItemCount")) {
    l->GetObject().SetActive(true);
    l->SetText(std::to_string(count));
  }
  // A reused row may still carry the name of an earlier item.
  EnsureRowPart<widgets::UILabel>(o, "ItemName")->SetText("");
  if (grade != 0) {
    // The colour channels are scaled from 0..255 to 0..1, so 51 becomes 0.2.
    const auto c = rules::GameUtils::GetItemBGColor(grade);
    EnsureRowPart<widgets::UISprite>(o, "ItemBG")->color =
        widgets::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }
  row->InactvieObject(false);
}

// The counter is both the next free row and the result: two items and fame experience without holy
// water fill rows 0 to 2 and return 3. Rows beyond that are not hidden here, so that is left to
// the caller.
int FillStepRewards(engine::Object& grid, const nDataTables::cQuest_StepReward& step, bool greyed) {
  int count = 0;
  if (const auto rewards = datatables::RewardTable())
    for (const auto& item : rewards->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, step.FixRewardIDX)) {
      ui::CommonList* row = ItemRow(grid, count++);
      row->SetInfoForItem(item);
      row->InactvieObject(greyed);
    }
  if (step.HolyWaterAddionalReward > 0) {
    SetPlainRewardRow(grid, count, rules::GameUtils::GetHolyWaterAtlas(),
                      rules::GameUtils::GetHolyWaterSpriteName(), step.HolyWaterAddionalReward, 0);
    // SetPlainRewardRow ends by switching the extra objects off, so the greyed state has to be
    // applied after it, on the same index, before the counter moves on.
    ItemRow(grid, count++)->InactvieObject(greyed);
  }
  if (step.AllianceFameExpReward > 0) {
    SetPlainRewardRow(grid, count, rules::GameUtils::GetFameExpAtlas(),
                      rules::GameUtils::GetFameExpSpriteName(), step.AllianceFameExpReward, 0);
    ItemRow(grid, count++)->InactvieObject(greyed);
  }
  return count;
}

void OpenAllianceCoinShop() {
  // The hub fetches the open shops first; the popup never opens on stale records.
  if (auto* hub = routine::Hub<routine::HubIntegratedShop>())
    hub->OpenIntegratedShopPopup(nDataTables::IntegrateShopType::IST_AllianceCoin);
}

}  // namespace alliance
