#include "login/DevLoginPanel.h"

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "engine/DeviceStore.h"
#include "net/NetworkManager.h"
#include "routine/HubAccess.h"
#include "routine/session/HubSdk.h"
#include "ui/UIText.h"
#include "widgets/ViewTemplate.h"

namespace login {

void MainUI_LoginIDTest::Awake() {
  View::Awake();
  auto weak = WeakAs<MainUI_LoginIDTest>();
  widgets::EventDelegate::Set(saveButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnSaveID();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClose();
  });
  widgets::EventDelegate::Set(continueCloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnContinueClose();
  });
  // Hidden until Start has read the server set, so no other set ever shows it for a frame.
  SetActive(false);
}

void MainUI_LoginIDTest::Start() {
  auto* net = net::NetworkManager::instance();
  SetActive(net && net->GameServer() == net::eGameServer::Developer);
}

void MainUI_LoginIDTest::SetActive(bool show) { active->SetActive(show); }

void MainUI_LoginIDTest::OnSaveID() {
  // A developer tool: never on another server set, even if the panel was shown by hand.
  auto* net = net::NetworkManager::instance();
  if (!net || net->GameServer() != net::eGameServer::Developer) return;
  core::GameData::bLoginGame = false;
  core::ApplicationData::bBypassSDK = true;
  if (auto* store = core::ApplicationData::DeviceStore())
    store->SetString(kSavedIdKey, input->Value());
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) {
    ui->ChangeGameState(core::services::NetStateChange::Restart);
  }
}

void FacebookShareBtn::Awake() {
  View::Awake();
  auto weak = WeakAs<FacebookShareBtn>();
  if (auto* b = GetObject().GetComponent<widgets::UIButton>()) {
    widgets::EventDelegate::Set(b->onClick, [weak] {
      if (auto* self = weak.Get()) self->OnClickFacebookShareBtn();
    });
  }
}

void FacebookShareBtn::OnClickFacebookShareBtn() {
  if (auto* hub = routine::Hub<routine::HubSdk>()) hub->ReqSDK_FbShareLinkWithContentURL();
  // No share sheet exists here: the player hears why nothing opens.
  if (auto* hub = routine::Hub<routine::HubSdk>())
    hub->OpenNotifyPopup(ui::LocalText("String_UI_Common", 90002));
}

void RegisterDeveloperPanel() {
  widgets::ViewTemplates::RegisterComponentType<MainUI_LoginIDTest>("MainUI_LoginIDTest");
  widgets::ViewTemplates::RegisterComponentType<FacebookShareBtn>("FacebookShareBtn");
}

}  // namespace login
