/*
 * Shows the player's wallet as a row of figures and reacts when it changes. Init attaches a
 * callback to the hub, wires the buttons, sizes the grid and records the starting totals; after
 * that each hub callback runs UpdateResView, which rewrites the labels and compares every row with
 * BeforeRes. A difference floats a short-lived label and becomes the new baseline. The wallet is
 * read afresh from GameData each time, so the view holds no copy of it beyond those totals.
 */
#include "ui/ResourceViewUI.h"

#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/item/WalletUtils.h"
#include "tables/enums/AllEnums.h"
#include "tables/groups/ResourceTable.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"
#include "widgets/View.h"

namespace ui {

namespace {
struct Row {
  const char* name;
  int kind;
};
// The order matters: SetResBtn pairs each row with the shop tab at the same index, and
// SetUseableResource treats the first four as the ones that can be hidden.
constexpr Row kRows[] = {{"Food", ResourceViewUI::RT_Food},
                         {"Wood", ResourceViewUI::RT_Wood},
                         {"Stone", ResourceViewUI::RT_Stone},
                         {"Iron", ResourceViewUI::RT_Iron},
                         {"SilverCoin", ResourceViewUI::RT_SilverCoin}};

// Null until both the town and its wallet record exist; callers then show or count 0. The pointer
// belongs to GameData, so it is fetched for each use and not kept.
const packet_client2continent::Wallet* MyWallet() {
  auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyWalletInfo_data) return nullptr;
  return town->MyWalletInfo_data->Wallet.get();
}
int64_t Total(int kind) {
  const auto* w = MyWallet();
  return w ? rules::GameUtils::GetMyTotalResourceAmount(*w, nDataTables::StackableType(kind)) : 0;
}
}  // namespace

// The replacement check wins when one is set. Without building data the answer is false, so the
// four basic resources stay hidden until the buildings are known and SetUseableResource runs
// again.
bool ResourceViewUI::ResourceUseAble(int kind) {
  if (resourceUseAble) return resourceUseAble(kind);
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuildingInfo_data || !town->MyBuildingInfo_data->Buildings) return false;
  return rules::GameUtils::ResourceUseAbleCheck(datatables::ResourceTable()->Resource_Attribute,
                                                nDataTables::StackableType(kind),
                                                *town->MyBuildingInfo_data->Buildings);
}

widgets::UIButton* ResourceViewUI::Button(const char* name) const {
  engine::Object* o = widgets::FindByPath(GetObject(), name);
  return o ? o->GetComponent<widgets::UIButton>() : nullptr;
}

// The label hangs below the button's object: "Food" leads to "Food/Label". Null when the child or
// its component is absent, which callers take as a figure this bar does not have.
widgets::UILabel* ResourceViewUI::Label(const char* name) const {
  engine::Object* o = widgets::FindByPath(GetObject(), std::string(name) + "/Label");
  return o ? o->GetComponent<widgets::UILabel>() : nullptr;
}

void ResourceViewUI::Init() {
  if (auto* hub = core::services::Get<core::services::Hub>()) {
    // The hub holds this callback, so it captures a weak handle: a call that comes after the view
    // is gone does nothing.
    auto weak = WeakAs<ResourceViewUI>();
    resView_ = hub->AttachResView([weak] {
      if (auto* self = weak.Get()) self->UpdateResView();
    });
  }
  if (IncreaseResEffObj.empty()) IncreaseResEffObj = "UI/Common/IncreaseResLabel";
  if (DecreaseResEffObj.empty()) DecreaseResEffObj = "UI/Common/DecreaseResLabel";
  SetResBtn();
  SetUseableResource();
  // The baseline is taken before the first refresh. In the other order every non-zero total would
  // differ from an empty BeforeRes and float a "+n" as the bar opens.
  SetBeforeRes();
  UpdateResView();
}

void ResourceViewUI::OnDestroy() {
  core::GameNotification::OnDestroy();
  auto* hub = core::services::Get<core::services::Hub>();
  // The handle from AttachResView is what identifies this view's callback when detaching, so it is
  // dropped only afterwards.
  if (hub && hub->IsInitialized() && resView_) hub->DetachResView(resView_);
  resView_.reset();
}

void ResourceViewUI::SetResBtn() {
  const int tabs[] = {0, 1, 2, 3, 4};  // Food, Wood, Stone, Iron, Silver
  for (int i = 0; i < 5; ++i) {
    widgets::UIButton* b = Button(kRows[i].name);
    if (!b) continue;
    auto weak = WeakAs<ResourceViewUI>();
    const int tab = tabs[i];
    widgets::EventDelegate::Set(b->onClick, [weak, tab] {
      if (auto* self = weak.Get()) self->OpenResourcesShop(tab);
    });
  }
  // Gold coins are bought in the gold shop, not the resources shop.
  for (const char* name : {"GoldCoin", "FreeGoldCoin", "PurchasedGoldCoin"}) {
    if (widgets::UIButton* b = Button(name)) {
      widgets::EventDelegate::Set(b->onClick, [] {
        // The hub is looked up at the tap, not when the button is wired, so a tap without a hub
        // does nothing.
        if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenGoldShop();
      });
    }
  }
}

void ResourceViewUI::OpenResourcesShop(int tab) {
  UIManager::instance()->OpenResourcesShop(static_cast<core::services::ResourcesShopTab>(tab), {});
}

// Hides the unusable resources and shares the row's width or height among the buttons left. The
// full row is six cells: with an interval of 200 and four buttons shown, each cell becomes 200 * 6
// / 4 = 300. Without a grid, or with resize off, nothing is hidden either.
void ResourceViewUI::SetUseableResource() {
  engine::Object* gridObj = widgets::FindByPath(GetObject(), "Grid");
  widgets::UIGrid* grid = gridObj ? gridObj->GetComponent<widgets::UIGrid>() : nullptr;
  if (!grid || !resize) return;
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    widgets::UIButton* b = Button(kRows[i].name);
    if (!b) continue;
    const bool use = ResourceUseAble(kRows[i].kind);
    if (b->GetObject().ActiveSelf() != use) b->GetObject().SetActive(use);
    count += use ? 1 : 0;
  }
  // Silver and gold are not subject to the usable check; they count whenever the template has
  // their buttons.
  if (Button("SilverCoin")) ++count;
  if (Button("GoldCoin")) ++count;
  // A negative interval means not yet measured. It is read from the grid once, because later calls
  // would find the already widened cell and stretch it again.
  if (totalGridInterval < 0) totalGridInterval = widthGrid ? grid->cellWidth : grid->cellHeight;
  // Guards the division when the template has none of these buttons or all are hidden.
  if (count > 0) {
    // Fewer buttons get wider cells, so the row keeps its extent.
    const float cell = totalGridInterval * 6.0f / static_cast<float>(count);
    (widthGrid ? grid->cellWidth : grid->cellHeight) = cell;
  }
  grid->Reposition();
}

void ResourceViewUI::SetBeforeRes() {
  for (int kind : {RT_Food, RT_Wood, RT_Stone, RT_Iron, ST_GoldCoin, RT_SilverCoin}) {
    BeforeRes[kind] = Total(kind);
  }
}

void ResourceViewUI::UpdateResView() {
  const auto* w = MyWallet();
  for (const Row& row : kRows) {
    widgets::UILabel* l = Label(row.name);
    if (!l) continue;
    l->SetText(
        w ? rules::GameUtils::GetTotalAmountStr(*w, nDataTables::StackableType(row.kind), unitStr)
          : "0");
    // Runs after the text is set, so the floating label appears over the new figure.
    CheckDifferenceValue(row.kind, l->GetObject());
  }
  if (widgets::UILabel* gold = Label("GoldCoin")) {
    gold->SetText(w ? rules::GameUtils::GetTotalAmountStr(
                          *w, nDataTables::StackableType::ST_GoldCoin, unitStr)
                    : "0");
  }
  if (widgets::UILabel* free = Label("FreeGoldCoin"))
    free->SetText(w ? rules::GameUtils::GetMyFreeGoldCoinAmountStr(*w, unitStr) : "0");
  if (widgets::UILabel* bought = Label("PurchasedGoldCoin"))
    bought->SetText(w ? rules::GameUtils::GetMyPurchasedGoldCoinAmountStr(*w, unitStr) : "0");
}

// Compares the total with the last one seen: from 500 to 350 floats "-150" and stores 350. An
// equal total returns early, so repeated refreshes float nothing.
void ResourceViewUI::CheckDifferenceValue(int kind, engine::Object& target) {
  const int64_t now = Total(kind);
  const int64_t before = BeforeRes[kind];
  if (now == before) return;
  if (GetObject().ActiveInHierarchy() && onChangeEff) {
    const bool up = now > before;
    // Plain digits: the floating label is short-lived and narrow.
    MakeChangeLabel(GetEngine(), up ? IncreaseResEffObj : DecreaseResEffObj, target,
                    (up ? "+" : "-") + std::to_string(up ? now - before : before - now));
  }
  BeforeRes[kind] = now;  // recorded even when no label shows, so nothing replays later
}

engine::Object* MakeChangeLabel(engine::Engine& engine, const std::string& path,
                                engine::Object& parent, const std::string& text) {
  engine::Object* eff = widgets::ViewTemplates::Instantiate(engine, path, &parent);
  if (!eff) {
    // With no template, "UI/Common/IncreaseResLabel" yields a bare object named
    // "IncreaseResLabel"; a path without a slash is used whole.
    const auto slash = path.find_last_of('/');
    eff = engine.CreateObject(slash == std::string::npos ? path : path.substr(slash + 1), &parent);
  }
  if (!eff->GetComponent<DestroyTimer>()) eff->AddComponent<DestroyTimer>()->SetOnTime(2.f);
  // Covers both cases: a template's own label is reused, and a bare object gets one made.
  engine::Object* labelObj = widgets::FindOrCreatePath(*eff, "Label");
  auto* l = labelObj->GetComponent<widgets::UILabel>();
  if (!l) l = labelObj->AddComponent<widgets::UILabel>();
  l->SetText(text);
  return eff;
}

}  // namespace ui
