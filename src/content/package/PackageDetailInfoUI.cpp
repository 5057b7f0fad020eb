#include "content/package/PackageDetailInfoUI.h"

#include <algorithm>

#include "content/package/LimitedPackageUI.h"
#include "content/package/PackageShopParts.h"
#include "widgets/Layout.h"

namespace content {

void PackageDetailInfoUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<PackageDetailInfoObserver>())
    GetObject().AddComponent<PackageDetailInfoObserver>();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
}

void PackageDetailInfoUI::Start() {
  PopupController::Start();
  SetScrollPanelDepth();
}

void PackageDetailInfoUI::SetData(const packet_client2continent::LordActionCashPackageState& _Info,
                                  const nDataTables::cActionCashPackageDisplay& _Display) {
  if (detailGroupObj) return;  // one body per popup
  auto* body = AddPackageView<ActionPackageDetailInfoGroup>(
      GetEngine(), _Display.DeteilInfoPrefabName, prefabRootObj.Get(), "Body");
  body->GetObject().SetName("Body");
  if (!body->GetObject().GetComponent<LimitedPackageObserver>())
    body->GetObject().AddComponent<LimitedPackageObserver>();
  detailGroupObj = &body->GetObject();
  body->SetInfo(_Display, _Info);
}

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

}  // namespace content
