#include "social/mail/MailPopup.h"

#include "base/Enum.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMail.h"
#include "routine/social/HubMessenger.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "social/mail/MailBasePopup.h"
#include "social/mail/MailHooks.h"
#include "social/mail/MailList.h"
#include "social/mail/MailTables.h"
#include "social/mail/MailUnreadCount.h"
#include "social/mail/MailWidgets.h"
#include "widgets/Sprite.h"

namespace social {

using nDataTables::MailCategoryType;
using ui::PopupType;
namespace GU = rules::GameUtils;

namespace {

constexpr int kTabGroup = 153;
// The synthesized layout: rows of 100 in a visible area of 600.
constexpr int kRowWidth = 900;
constexpr int kRowHeight = 100;
constexpr int kVisibleHeight = 600;
// Bottom marker minus the content's lowest edge below this: the list has reached its end.
constexpr float kListEndMargin = 0.03f;

constexpr MailCategoryType kTabs[] = {
    MailCategoryType::MCT_Notice,    MailCategoryType::MCT_PvPReport,
    MailCategoryType::MCT_PvEReport, MailCategoryType::MCT_GatherReport,
    MailCategoryType::MCT_Alliance,  MailCategoryType::MCT_System};

routine::HubMail* MailHub() { return routine::Hub<routine::HubMail>(); }

using mailui::Bind;
using mailui::GroupUUID;
using mailui::kMail;
using mailui::Show;

std::vector<core::ClaQuillTalkGroup>* Groups() {
  return core::GameData::QuillTalkInfo ? &core::GameData::QuillTalkInfo->claQuillTalkGroupList
                                       : nullptr;
}

bool MailTabAllows(MailCategoryType c, int32_t nDataTables::cMail_CategoryAttribute::*flag) {
  return MailCategoryAllows(c, flag);
}

// The message popup; its OK button closes it and runs `onOk` when there is one.
void AskOK(const std::string& text, core::voidDelegate onOk = nullptr) {
  if (auto* popups = core::services::Get<core::services::HubPopups>())
    popups->OpenOkPopup("", text, rules::LocalText("String_UI_OK", 50004), std::move(onOk));
}

}  // namespace

bool MailListHasEndMarker(MailCategoryType category) {
  return GU::CheckMailListEndNetwork(category);
}

MailPopup* MailPopup::Open() {
  if (!ui::UIManager::HasInstance()) return nullptr;
  return ui::UIManager::instance()->GetPopupObj<MailPopup>(PopupType::Mail);
}

// ---- Set-up ---------------------------------------------------------------------------------

void MailPopup::SynthesizeLayout() {
  engine::Object& row = *rowTemplate.Get();
  row.SetActive(false);
  if (!row.GetComponent<MailList>()) {
    // A row without a template: a tappable background that gives it its height.
    engine::Object* bg = widgets::FindOrCreatePath(row, "BG");
    auto* sprite = bg->GetComponent<widgets::UISprite>();
    if (!sprite) sprite = bg->AddComponent<widgets::UISprite>();
    sprite->SetDimensions(kRowWidth, kRowHeight);
    row.AddComponent<MailList>();
  }
  ui::ObjectPool& pool = *objectPool.Get();
  if (pool.Objects.empty()) {
    pool.Objects = {row.Weak()};
    pool.PoolCount = {0};
  }
  widgets::UIScrollView& scroll = *scrollView.Get();
  engine::Object& area = scroll.GetObject();
  if (scrollView.Synthesized()) {
    auto* panel = area.GetComponent<widgets::UIPanel>();
    if (!panel) panel = area.AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, kRowWidth, kVisibleHeight};
    scroll.movement = widgets::Movement::Vertical;
    contentTable->GetObject().SetLocalPosition({0, kVisibleHeight / 2.0f, 0});
    tScrollViewTop->SetLocalPosition({0, kVisibleHeight / 2.0f, 0});
    tScrollViewBottom->SetLocalPosition({0, -kVisibleHeight / 2.0f, 0});
  }
}

void MailPopup::WireCounts() {
  if (GetObject().GetComponent<MailUnreadCount>()) return;
  auto* counts = GetObject().AddComponent<MailUnreadCount>();
  const auto label = [this](const std::string& path) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), path);
    auto* l = o->GetComponent<widgets::UILabel>();
    if (!l) l = o->AddComponent<widgets::UILabel>();
    return l->WeakAs<widgets::UILabel>();
  };
  counts->noticeCountLabel = label("Tabs/MCT_Notice/Count");
  counts->pvpCountLabel = label("Tabs/MCT_PvPReport/Count");
  counts->pveCountLabel = label("Tabs/MCT_PvEReport/Count");
  counts->gatherCountLabel = label("Tabs/MCT_GatherReport/Count");
  counts->allianceCountLabel = label("Tabs/MCT_Alliance/Count");
  counts->systemCountLabel = label("Tabs/MCT_System/Count");
  counts->quillTalkCountLabel = label("Tabs/QuillTalk/Count");
  counts->allCountLabel = label("AllCount");
}

void MailPopup::BindTabs() {
  auto weak = WeakAs<MailPopup>();
  for (MailCategoryType c : kTabs) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Tabs/" + base::EnumName(c));
    auto* toggle = o->GetComponent<widgets::UIToggle>();
    if (!toggle) toggle = o->AddComponent<widgets::UIToggle>();
    toggle->group = kTabGroup;
    auto handle = toggle->WeakAs<widgets::UIToggle>();
    widgets::EventDelegate::Set(toggle->onChange, [weak, handle] {
      auto* s = weak.Get();
      auto* t = handle.Get();
      if (s && t) s->OnChangeTab(*t);
    });
  }
  quillTalkToggle->group = kTabGroup;
  widgets::EventDelegate::Set(quillTalkToggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnToggleQuillTalk();
  });
}

void MailPopup::Awake() {
  PopupController::Awake();
  SynthesizeLayout();
  BindTabs();
  Bind(deleteButton.Get(), this, &MailPopup::OnDelete);
  Bind(readButton.Get(), this, &MailPopup::OnRead);
  Bind(receiveButton.Get(), this, &MailPopup::OnReceivePresent);
  Bind(allCheckButton.Get(), this, &MailPopup::OnAllCheck);
  Bind(writeButton.Get(), this, &MailPopup::OnWriteMail);
  Bind(backButton.Get(), this, &MailPopup::OnClickBackButton);
  Bind(closeAllButton.Get(), this, &MailPopup::OnCloseAllPopup);
  Show(checkMode.Get(), false);
  for (widgets::UISprite* cover :
       {deleteInactiveButton.Get(), readInactiveButton.Get(), receiveInactiveButton.Get()})
    if (cover->SpriteName().empty()) cover->SetSpriteName("btn_inactive_cover");
  WireCounts();

  auto* hooks = GetObject().AddComponent<MailHooks>();
  auto weak = WeakAs<MailPopup>();
  const auto on = [weak](auto fn) {
    return [weak, fn](auto&&... args) {
      if (auto* s = weak.Get()) fn(*s, args...);
    };
  };
  hooks->onReceiveItemUseMail = on([](MailPopup& s, MailCategoryType c) {
    if (c == s.currentMailCategoryType) s.SetScroll(c, true);
  });
  hooks->onSetMailProtectedByDelete = on([](MailPopup& s, const std::vector<std::string>&, bool) {
    s.ResetMailBaseListIcon();
    s.SetRightButtonGroup();
  });
  hooks->onNewMailExceptQuillTalkGroup = on([](MailPopup& s, MailCategoryType c) {
    if (c == s.currentMailCategoryType) s.SetScroll(c, true);
  });
  hooks->onDeleteMail = on([](MailPopup& s) {
    s.SetScroll(s.currentMailCategoryType, false);
    s.ClearCheck();
  });
  hooks->onBackwardMailList = on([](MailPopup& s, MailCategoryType) {
    s.checkNetwork = false;
    s.SetScroll(s.currentMailCategoryType, true);
  });
  hooks->onNewMailQuillTalkGroup = on([](MailPopup& s) {
    if (s.currentMailCategoryType == MailCategoryType::MCT_None)
      s.SetScroll(MailCategoryType::MCT_None, true);
  });
  hooks->onGetMyQuillTalkGroupList = on([](MailPopup& s) {
    s.checkNetwork = false;
    s.SetScroll(MailCategoryType::MCT_None, true);
  });
  hooks->onReadQuillTalkGroupMessage = on([](MailPopup& s, const std::vector<std::string>&) {
    s.ClearCheck();
    s.SetScroll(MailCategoryType::MCT_None, true);
  });
  hooks->onLeaveQuillTalkGroup = on([](MailPopup& s) {
    s.SetScroll(MailCategoryType::MCT_None, false);
    s.ClearCheck();
  });
  hooks->onSortQuillGroup = on([](MailPopup& s) {
    if (s.currentMailCategoryType == MailCategoryType::MCT_None)
      s.SetScroll(MailCategoryType::MCT_None, true);
  });
}

void MailPopup::Start() {
  PopupController::Start();
  auto& info = core::GameData::MailInfo;
  const bool invited = info && info->mailShortCutType == core::MailShortCutType::AllianceInvite;
  if (invited) info->mailShortCutType = core::MailShortCutType::None;
  // Without a template no tab starts on: the notices open first.
  widgets::UIToggle* first = invited ? allianceToggle.Get() : nullptr;
  if (!first) {
    for (MailCategoryType c : kTabs)
      if (auto* o = widgets::FindByPath(GetObject(), "Tabs/" + base::EnumName(c)))
        if (auto* t = o->GetComponent<widgets::UIToggle>(); t && t->Value()) {
          OnChangeTab(*t);
          return;
        }
    first = widgets::FindByPath(GetObject(), "Tabs/MCT_Notice")->GetComponent<widgets::UIToggle>();
  }
  first->Set(true);
}

// ---- Tabs and rows --------------------------------------------------------------------------

void MailPopup::OnChangeTab(widgets::UIToggle& toggle) {
  if (!toggle.Value()) return;
  const auto category = base::ParseEnum<MailCategoryType>(toggle.GetObject().Name());
  if (!category || *category == currentMailCategoryType) return;
  auto weak = WeakAs<MailPopup>();
  const MailCategoryType c = *category;
  const auto show = [weak, c] {
    auto* s = weak.Get();
    if (!s) return;
    s->ClearCheck();
    s->SetScroll(c, false);
    s->SetRightButtonGroup();
  };
  if (!GU::MailListOf(c).empty()) {
    show();
    return;
  }
  MailHub()->ReqRecentdMailList(c, show);
}

void MailPopup::OnToggleQuillTalk() {
  if (!quillTalkToggle->Value() || currentMailCategoryType == MailCategoryType::MCT_None) return;
  ClearCheck();
  SetScroll(MailCategoryType::MCT_None, false);
  SetRightButtonGroup();
}

void MailPopup::SetScroll(Category _MailCategoryType, bool _CheckRepositionInHere) {
  ui::ObjectPool& pool = *objectPool.Get();
  pool.ReturnAll(false);
  mailList.clear();
  currentMailCategoryType = _MailCategoryType;
  const auto take = [&]() -> MailList* {
    engine::Object* o = pool.GetObject(0, true);
    auto* row = o ? o->GetComponent<MailList>() : nullptr;
    if (!row) return nullptr;
    row->mailbox = this;
    mailList.push_back(row->WeakAs<MailList>());
    return row;
  };
  if (_MailCategoryType != MailCategoryType::MCT_None) {
    for (const core::ClaMailObj& m : GU::MailListOf(_MailCategoryType))
      if (m.mailObj && !m.IsEndMarker())
        if (MailList* row = take()) row->SetInfo(m);
  } else if (auto* groups = Groups()) {
    for (const core::ClaQuillTalkGroup& g : *groups)
      if (!GroupUUID(g).empty())
        if (MailList* row = take()) row->SetInfo(g);
  }
  Show(&emptyLabel->GetObject(), !pool.CheckActiveObj(0));
  if (_CheckRepositionInHere) {
    contentTable->RepositionInHere();
  } else {
    contentTable->Reposition();
    scrollView->ResetPosition();
  }
}

void MailPopup::ResetMailBaseListIcon() {
  for (auto& row : mailList)
    if (MailList* r = row.Get()) r->SetIcon();
}

void MailPopup::SetRightButtonGroup() {
  using A = nDataTables::cMail_CategoryAttribute;
  const MailCategoryType c = currentMailCategoryType;
  if (c == MailCategoryType::MCT_None) {
    Show(readInactiveButton.Get(), false);
    Show(deleteInactiveButton.Get(), false);
    Show(receiveInactiveButton.Get(), true);
    Show(checkMode.Get(), GU::CheckExistCheckedQuillTalkGroup());
    return;
  }
  Show(readInactiveButton.Get(), !MailTabAllows(c, &A::CanReadAllOnce));
  Show(deleteInactiveButton.Get(), !MailTabAllows(c, &A::CanDeleteAll));
  Show(receiveInactiveButton.Get(), !MailTabAllows(c, &A::CanAddItem));
  Show(checkMode.Get(), GU::CheckExistCheckedMail(c, false));
}

void MailPopup::SetActiveScrollView(bool active) { Show(&scrollView->GetObject(), active); }

void MailPopup::NotiCheckedMailReceivePresent() {
  MailHub()->OpenNotifyPopup(rules::LocalText(kMail, 10110));
}

// ---- Ticks ----------------------------------------------------------------------------------

void MailPopup::SetAllListCheck(bool _Check, bool _CheckProtected) {
  for (auto& handle : mailList) {
    MailList* row = handle.Get();
    if (!row) continue;
    if (row->claMailObj && row->claMailObj->mailObj && _CheckProtected &&
        row->claMailObj->mailObj->IsProtectedByDelete)
      continue;
    row->SetCheck(_Check);
  }
}

void MailPopup::ClearCheck() {
  for (auto& handle : mailList)
    if (MailList* row = handle.Get()) row->SetCheck(false);
  ResetMailBaseListIcon();
  SetRightButtonGroup();
}

void MailPopup::OnAllCheck() {
  if (mailList.empty()) return;
  const bool all = currentMailCategoryType == MailCategoryType::MCT_None
                       ? GU::CheckAllCheckedQuillTalkGroup()
                       : GU::CheckAllCheckedExceptLockMail(currentMailCategoryType);
  SetAllListCheck(!all, true);
  SetRightButtonGroup();
}

std::vector<core::ClaMailObj*> MailPopup::CheckedMails() {
  std::vector<core::ClaMailObj*> out;
  if (currentMailCategoryType == MailCategoryType::MCT_None) return out;
  for (core::ClaMailObj& m : GU::MailListOf(currentMailCategoryType))
    if (m.isChecked && !m.IsEndMarker()) out.push_back(&m);
  return out;
}

std::optional<std::vector<std::string>> MailPopup::TickedGroups(bool unreadOnly) {
  std::vector<std::string> ids;
  bool any = false;
  if (auto* groups = Groups())
    for (const core::ClaQuillTalkGroup& g : *groups) {
      if (!g.isChecked || GroupUUID(g).empty()) continue;
      any = true;
      if (!unreadOnly || g.QuillTalkGroupInfo->UnreadCount != 0) ids.push_back(GroupUUID(g));
    }
  if (!any) {
    MailHub()->OpenNotifyPopup(rules::LocalText(kMail, 10009));
    return std::nullopt;
  }
  return ids;
}

// ---- Actions on the ticked entries ----------------------------------------------------------

void MailPopup::OnRead() {
  const MailCategoryType c = currentMailCategoryType;
  if (c == MailCategoryType::MCT_None) {
    const auto unread = TickedGroups(true);
    if (!unread) return;
    if (unread->empty()) {
      ClearCheck();
      return;
    }
    routine::Hub<routine::HubMessenger>()->ReqReadQuillTalkGroupMessage(*unread);
    return;
  }
  if (!GU::CheckExistCheckedMail(c, true)) return;
  std::vector<std::string> unread;
  for (const auto* m : CheckedMails())
    if (!m->mailObj->IsRead) unread.push_back(m->UUID());
  if (unread.empty()) {
    ClearCheck();
    return;
  }
  auto weak = WeakAs<MailPopup>();
  MailHub()->ReqSetMailReadByUUID(c, unread, [weak] {
    MailHub()->OpenNotifyPopup(rules::LocalText(kMail, 10109));
    if (auto* s = weak.Get()) s->ClearCheck();
  });
}

void MailPopup::OnDelete() {
  const MailCategoryType c = currentMailCategoryType;
  if (c == MailCategoryType::MCT_None) {
    const auto uuids = TickedGroups(false);
    if (!uuids) return;
    AskOK(rules::LocalText(kMail, 10108),
          [uuids] { routine::Hub<routine::HubMessenger>()->ReqLeaveQuillTalkGroup(*uuids); });
    return;
  }
  const std::vector<std::string> ticked = GU::GetUUIDCheckMail(c);
  if (ticked.empty()) {
    AskOK(rules::LocalText(kMail, 10009));
    return;
  }
  if (GU::CheckProtectMailByDelete(ticked, c)) return;  // its notice is shown
  std::vector<std::string> uuids;
  int text = 10108;
  if (GU::CheckExistNotReceiveMail(c, ticked)) {
    // Mails that still hold something are kept.
    text = 10267;
    for (const auto* m : CheckedMails())
      if (GU::CheckExistNotReceiveMailItem(*m) == GU::AttachMailItemType::Receive)
        uuids.push_back(m->UUID());
  } else {
    uuids = ticked;
  }
  if (uuids.empty()) {
    // Every ticked mail still holds something: nothing is deleted, and the notice says why.
    AskOK(rules::LocalText(kMail, 10267));
    return;
  }
  AskOK(rules::LocalText(kMail, text), [uuids, c] { MailHub()->ReqDeleteMailByUUID(uuids, c); });
}

void MailPopup::OnReceivePresent() {
  const MailCategoryType c = currentMailCategoryType;
  const std::vector<std::string> ticked = GU::GetUUIDCheckMail(c);
  if (ticked.empty()) {
    AskOK(rules::LocalText(kMail, 10009));
    return;
  }
  if (!GU::CheckExistNotReceiveMail(c, ticked)) {
    MailHub()->OpenNotifyPopup(rules::LocalText(kMail, 100014));
    return;
  }
  std::vector<core::ClaMailObj> mails;
  for (const auto* m : CheckedMails()) mails.push_back(*m);
  auto weak = WeakAs<MailPopup>();
  MailHub()->ReqReceiveMailItem(mails, [weak] {
    auto* s = weak.Get();
    if (s) s->ClearCheck();
    MailHub()->ReqGetUnreadMailCount();
    if (s) s->NotiCheckedMailReceivePresent();
  });
}

void MailPopup::OnWriteMail() { MailHub()->OpenPopup_MailWrite(""); }

void MailPopup::OnClickBackButton() {
  ClearCheck();
  ui::UIManager::instance()->ClosePopup(PopupType::Mail);
}

void MailPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// ---- Paging ---------------------------------------------------------------------------------

void MailPopup::CheckNextPage() {
  if (checkNetwork || static_cast<int>(mailList.size()) < core::GameConst::OnceGetMailCount) return;
  const float bottom = tScrollViewBottom->Position().y;
  const float lowest = widgets::CalculateAbsoluteWidgetBounds(contentTable->GetObject()).Min().y;
  if (bottom - lowest >= kListEndMargin) return;
  if (currentMailCategoryType != MailCategoryType::MCT_None) {
    if (MailListHasEndMarker(currentMailCategoryType)) return;
    checkNetwork = true;
    MailHub()->ReqBackwardMailList(currentMailCategoryType);
    return;
  }
  if (!core::GameData::QuillTalkInfo || core::GameData::QuillTalkInfo->HasGroupEndMarker()) return;
  checkNetwork = true;
  routine::Hub<routine::HubMessenger>()->ReqGetMyQuillTalkGroupList();
}

// ---- Installation ---------------------------------------------------------------------------

void RegisterMailPopups() {
  ui::UIManager::RegisterPopupController<MailPopup>(PopupType::Mail);
  RegisterMailStandInPopups();
}

void InstallMailHooks() {
  routine::HubMail::GetMailHooks().resetMailBaseListIcon = [] {
    if (MailPopup* box = MailPopup::Open()) box->ResetMailBaseListIcon();
  };
}

void UninstallMailHooks() { routine::HubMail::GetMailHooks().resetMailBaseListIcon = nullptr; }

}  // namespace social
