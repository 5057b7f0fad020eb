/*
 * Fills the package detail popup with a single body view whose class depends on the kind of
 * package data passed to SetData. The first SetData call builds the body from the prefab named in
 * the display row and records it in detailGroupObj; later calls find that field set and leave the
 * popup as it is. Start then uses the field to put the body's scroll panel above the popup's own
 * panel, so SetData has to run before Start. The observer at the end shares the popup's object and
 * finds the body through the same field, to refresh it or close the popup when game state changes.
 */
#include "content/package/PackageDetailInfoUI.h"

#include <algorithm>

#include "content/package/GoldShopScreens.h"
#include "content/package/GroupPackageRows.h"
#include "content/package/GrowthPackageRows.h"
#include "content/package/LimitedPackageUI.h"
#include "content/package/PackageShopParts.h"
#include "content/package/VoucherPackageDetails.h"
#include "rules/event/AttendanceRules.h"
#include "widgets/Layout.h"

namespace content {

void PackageDetailInfoUI::Awake() {
  PopupController::Awake();
  // Added only when the object has none yet, so one notice is not handled twice.
  if (!GetObject().GetComponent<PackageDetailInfoObserver>())
    GetObject().AddComponent<PackageDetailInfoObserver>();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
}

void PackageDetailInfoUI::Start() {
  PopupController::Start();
  // Done here and not in Awake because detailGroupObj is still null until a caller has the popup
  // and passes it data.
  SetScrollPanelDepth();
}

template <class Body>
Body* PackageDetailInfoUI::AddBody(const std::string& prefabName, bool goldShopFolder) {
  // Callers must test for null: a second SetData on an open popup ends here and keeps the first
  // body.
  if (detailGroupObj) return nullptr;  // one body per popup
  auto* body =
      AddPackageView<Body>(GetEngine(), prefabName, prefabRootObj.Get(), "Body", goldShopFolder);
  body->GetObject().SetName("Body");
  detailGroupObj = &body->GetObject();
  return body;
}

void PackageDetailInfoUI::SetData(const packet_client2continent::LordActionCashPackageState& _Info,
                                  const nDataTables::cActionCashPackageDisplay& _Display) {
  auto* body = AddBody<ActionPackageDetailInfoGroup>(_Display.DeteilInfoPrefabName);
  if (!body) return;
  // The observer sits on the body's object, not the popup's, because its hooks act on components
  // of the object they share.
  if (!body->GetObject().GetComponent<LimitedPackageObserver>())
    body->GetObject().AddComponent<LimitedPackageObserver>();
  body->SetInfo(_Display, _Info);
}

void PackageDetailInfoUI::SetData(const packet_client2continent::NormalCashPackageInfo& _info,
                                  const nDataTables::cNormalCashPackage& _packageData,
                                  const nDataTables::cNormalCashPackageDisplay& _displayData) {
  if (auto* body = AddBody<NormalCashPackageProduct>(_displayData.DeteilInfoPrefabName, true))
    body->SetData(_info, _packageData, _displayData, NormalCashPackageUIType::Detail);
}

void OpenNormalPackageDetail(const packet_client2continent::NormalCashPackageInfo& info,
                             const nDataTables::cNormalCashPackage& packageData,
                             const nDataTables::cNormalCashPackageDisplay& displayData) {
  if (!ui::UIManager::HasInstance()) return;
  if (auto* d = ui::UIManager::instance()->MakePopup<PackageDetailInfoUI>(
          ui::PopupType::PackageDetailInfo))
    d->SetData(info, packageData, displayData);
}

void PackageDetailInfoUI::SetData(
    const packet_client2continent::VoucherCashPackageScheduleInfo& _Info,
    const nDataTables::cVoucherCashPackageDisplay& _Display) {
  // Repeats AddBody's one-body rule, since the voucher helper builds the view without going
  // through AddBody.
  if (detailGroupObj) return;
  auto* body =
      AddVoucherDetailBody(GetEngine(), _Display.DeteilInfoPrefabName, prefabRootObj.Get());
  detailGroupObj = &body->GetObject();
  body->SetInfo(_Info, _Display);
}

// Differs from the schedule overload only in the record passed on; the prefab and the one-body
// rule are the same.
void PackageDetailInfoUI::SetData(const packet_client2continent::LordVoucherCashPackageState& _Info,
                                  const nDataTables::cVoucherCashPackageDisplay& _Display) {
  if (detailGroupObj) return;
  auto* body =
      AddVoucherDetailBody(GetEngine(), _Display.DeteilInfoPrefabName, prefabRootObj.Get());
  detailGroupObj = &body->GetObject();
  body->SetInfo(_Info, _Display);
}

void PackageDetailInfoUI::SetData(const nDataTables::cGrowthCashPackage& data,
                                  const nDataTables::cGrowthCashPackageDisplay& display) {
  auto* body = AddBody<GrowthPackageDetailInfoGroup>(display.DeteilInfoPrefabName);
  if (!body) return;
  if (!body->GetObject().GetComponent<GrowthPackageObserver>())
    body->GetObject().AddComponent<GrowthPackageObserver>();
  body->SetInfo(data, display);
}

void PackageDetailInfoUI::SetData(const nDataTables::cGroupCashPackage& package,
                                  const nDataTables::cGroupCashPackage_Display& display) {
  if (auto* body = AddBody<GroupPackageDetailInfoGroup>(display.DeteilInfoPrefabName))
    body->SetData(package, display);
}

void PackageDetailInfoUI::SetData(const nDataTables::cGoldShopFreeGift_Display& display) {
  if (auto* body = AddBody<GoldShopFreeGiftInfo>(display.DeteilInfoPrefabName, true))
    body->SetInfo(display, true);
}

// Walks from the popup's object up through its parents to the nearest panel and puts the body's
// first scroll view one above it: a panel at depth 10 gives 11. With no panel found the base stays
// 0, giving 1.
void PackageDetailInfoUI::SetScrollPanelDepth() {
  if (!detailGroupObj) return;
  auto scrolls = detailGroupObj->GetComponentsInChildren<widgets::UIScrollView>(true);
  if (scrolls.empty()) return;
  int depth = 0;
  for (engine::Object* o = &GetObject(); o; o = o->Parent())
    if (auto* p = o->GetComponent<widgets::UIPanel>()) {
      depth = p->depth;
      break;
    }
  if (auto* p = scrolls.front()->GetObject().GetComponent<widgets::UIPanel>()) p->depth = depth + 1;
}

// Closes this popup alone, and also serves the observer as its way to close; the close button
// clears every popup instead.
void PackageDetailInfoUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::PackageDetailInfo);
}

void PackageDetailInfoUI::OnClickCloseButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

void PackageDetailInfoObserver::OnNotifySDK_PurchaseSuccess() {
  if (auto* p = GetObject().GetComponent<PackageDetailInfoUI>()) p->OnClickBackButton();
}

void PackageDetailInfoObserver::OnNotiUpdateGoldShopFreeGiftInfo() {
  auto* p = GetObject().GetComponent<PackageDetailInfoUI>();
  // Stays null when the popup shows another kind of package, so the notice is then ignored.
  auto* body =
      p && p->detailGroupObj ? p->detailGroupObj->GetComponent<GoldShopFreeGiftInfo>() : nullptr;
  if (!body) return;
  // Once the gift can no longer be taken the popup closes, and the return skips refreshing a body
  // that is going away.
  if (!rules::CheckCanTakeGoldShopFreeGift()) {
    p->OnClickBackButton();
    return;
  }
  body->SetItemList();
}

namespace {

// Both fields must match: type 2 under the same schedule as type 1 is a different offer. An unset
// list holds nothing.
bool HoldsOffer(const std::optional<std::vector<packet_client2continent::NormalCashPackageInfo>>& list,
                const packet_client2continent::NormalCashPackageInfo& offer) {
  return list && std::any_of(list->begin(), list->end(), [&](const auto& p) {
           return p.ScheduleUUID == offer.ScheduleUUID &&
                  p.NormalCashPackageType == offer.NormalCashPackageType;
         });
}

}  // namespace

void PackageDetailInfoObserver::OnUpdateNormalCashPackageStateList() {
  auto* p = GetObject().GetComponent<PackageDetailInfoUI>();
  auto* body =
      p && p->detailGroupObj ? p->detailGroupObj->GetComponent<NormalCashPackageProduct>() : nullptr;
  if (!body) return;
  const auto& offer = body->PackageInfo;
  // The hub drops an ended offer from both lists; the shop's rows and the gold shop's read one
  // each, so an offer still in either is on sale.
  const auto& normal = core::GameData::NormalCashPackageInfoList;
  const auto& limit = core::GameData::LimitCashPackageList;
  // One match is enough to keep the popup open, so an offer missing from the normal list but
  // present in the limited one stays on screen.
  if ((normal && HoldsOffer(normal->PackageList, offer)) ||
      (limit && HoldsOffer(limit->NormalCashPackageList, offer)))
    return;
  CloseEndedPackageDetail();
}

}  // namespace content
