/*
 * Shows one stored mail list, or the messenger's group list, through a small set of pooled rows,
 * and sends the player's actions on ticked entries to the hubs. SetScroll is the centre: it turns
 * the stored list into `entries_`, the indices worth showing, and FillRow ties a pooled row to one
 * of those slots in `rowEntry_`, which the edge events and the paging test read back. Hub answers
 * arrive through the MailHooks set up in Awake, and those that change a list lead to another
 * SetScroll, so the indices follow it. MCT_None stands for the group tab. Awake has to finish
 * before Start opens the first tab, because opening one can fill rows at once.
 */
#include "social/mail/MailPopup.h"

#include <algorithm>
#include <utility>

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
#include "text/QorLocalize.h"
#include "widgets/Sprite.h"

namespace social {

using nDataTables::MailCategoryType;
using ui::PopupType;
namespace GU = rules::GameUtils;

namespace {

// The six category toggles and the QuillTalk toggle share this group, which makes them one set
// with a single toggle on at a time.
constexpr int kTabGroup = 153;
// The synthesized layout: rows of 100 in a visible area of 600.
constexpr int kRowWidth = 900;
constexpr int kRowHeight = 100;
constexpr int kVisibleHeight = 600;
// Bottom marker minus the content's lowest edge below this: the list has reached its end.
constexpr float kListEndMargin = 0.03f;

// BindTabs finds each tab object by the enumerator's name and OnChangeTab parses that name back,
// so object names and enum names must agree. MCT_None is left out because the group tab has a
// toggle and a handler of its own. Start looks for a toggle that is already on in this order.
constexpr MailCategoryType kTabs[] = {
    MailCategoryType::MCT_Notice,    MailCategoryType::MCT_PvPReport,
    MailCategoryType::MCT_PvEReport, MailCategoryType::MCT_GatherReport,
    MailCategoryType::MCT_Alliance,  MailCategoryType::MCT_System};

routine::HubMail* MailHub() { return routine::Hub<routine::HubMail>(); }

using mailui::Bind;
using mailui::GroupUUID;
using mailui::kMail;
using mailui::Show;

// Null while there is no QuillTalkInfo, so callers test the pointer before they loop or index.
std::vector<core::ClaQuillTalkGroup>* Groups() {
  return core::GameData::QuillTalkInfo ? &core::GameData::QuillTalkInfo->claQuillTalkGroupList
                                       : nullptr;
}

// The flag is a pointer to a member of the category's attribute row, so one function answers for
// CanReadAllOnce, CanDeleteAll and CanAddItem.
bool MailTabAllows(MailCategoryType c, int32_t nDataTables::cMail_CategoryAttribute::*flag) {
  return MailCategoryAllows(c, flag);
}

// The message popup; its OK button closes it and runs `onOk` when there is one.
void AskOK(const std::string& text, core::voidDelegate onOk = nullptr) {
  // Without the popup service nothing opens and `onOk` is dropped, so an action that waits for its
  // confirmation is not sent.
  if (auto* popups = core::services::Get<core::services::HubPopups>())
    popups->OpenOkPopup("", text, rules::LocalText("String_UI_OK", 50004), std::move(onOk));
}

}  // namespace

bool MailListHasEndMarker(MailCategoryType category) {
  return GU::CheckMailListEndNetwork(category);
}

// The instance test lets the hub hook from InstallMailHooks call this even when there is no UI
// manager.
MailPopup* MailPopup::Open() {
  if (!ui::UIManager::HasInstance()) return nullptr;
  return ui::UIManager::instance()->GetPopupObj<MailPopup>(PopupType::Mail);
}

// ---- Set-up ---------------------------------------------------------------------------------

void MailPopup::SynthesizeLayout() {
  engine::Object& row = *rowTemplate.Get();
  // The template itself stays hidden; shown, it would be an extra row bound to no entry.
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
  // FillRow takes its rows from index 0 of this pool, so the row template must be its first
  // object. PoolCount goes with Objects and is set together with it; a pool that already has
  // objects keeps both.
  if (pool.Objects.empty()) {
    pool.Objects = {row.Weak()};
    pool.PoolCount = {0};
  }
  widgets::UIScrollView& scroll = *scrollView.Get();
  engine::Object& area = scroll.GetObject();
  // A scroll view that comes with the template keeps its own clip and markers. For one made here,
  // a visible height of 600 puts the table and the top marker at 300 and the bottom marker at
  // -300, the two edges of a clip region centred on 0.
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
  // A counter that is already there keeps its own labels, and the captions further down are then
  // left alone as well.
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
  // The tabs' captions follow the language like the mailbox's other fixed texts.
  static constexpr std::pair<const char*, int32_t> kCaptions[] = {
      {"Tabs/MCT_Notice/Label", 95101},
      {"Tabs/MCT_PvPReport/Label", 95102},
      {"Tabs/MCT_PvEReport/Label", 95103},
      {"Tabs/MCT_GatherReport/Label", 95104},
      {"Tabs/MCT_Alliance/Label", 95105},
      {"Tabs/MCT_System/Label", 95106},
      {"Tabs/QuillTalk/Label", 95107},
  };
  for (auto [path, key] : kCaptions) text::KeyedLabel(GetObject(), path, "String_UI_Mail", key);
}

void MailPopup::BindTabs() {
  auto weak = WeakAs<MailPopup>();
  for (MailCategoryType c : kTabs) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Tabs/" + base::EnumName(c));
    auto* toggle = o->GetComponent<widgets::UIToggle>();
    if (!toggle) toggle = o->AddComponent<widgets::UIToggle>();
    toggle->group = kTabGroup;
    auto handle = toggle->WeakAs<widgets::UIToggle>();
    // The handles are weak and tested at each call, so a change that comes after the popup or the
    // toggle is gone does nothing. The toggle is passed along because its object's name is what
    // tells the category.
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
  SetUpRecycling();
  BindTabs();
  Bind(deleteButton.Get(), this, &MailPopup::OnDelete);
  Bind(readButton.Get(), this, &MailPopup::OnRead);
  Bind(receiveButton.Get(), this, &MailPopup::OnReceivePresent);
  Bind(allCheckButton.Get(), this, &MailPopup::OnAllCheck);
  Bind(writeButton.Get(), this, &MailPopup::OnWriteMail);
  Bind(backButton.Get(), this, &MailPopup::OnClickBackButton);
  Bind(closeAllButton.Get(), this, &MailPopup::OnCloseAllPopup);
  // Stays hidden until SetRightButtonGroup finds a ticked entry.
  Show(checkMode.Get(), false);
  for (widgets::UISprite* cover :
       {deleteInactiveButton.Get(), readInactiveButton.Get(), receiveInactiveButton.Get()})
    if (cover->SpriteName().empty()) cover->SetSpriteName("btn_inactive_cover");
  WireCounts();

  auto* hooks = GetObject().AddComponent<MailHooks>();
  auto weak = WeakAs<MailPopup>();
  // Wraps a handler so that it runs only while the popup lives, and hands it the popup followed by
  // the hub's own arguments.
  const auto on = [weak](auto fn) {
    return [weak, fn](auto&&... args) {
      if (auto* s = weak.Get()) fn(*s, args...);
    };
  };
  // Passing true keeps the player's place in the list. A change in another category needs nothing
  // here, because that list is read afresh when its tab opens.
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
    // The rows are rebuilt before ClearCheck goes over them, so it meets rows that match the list
    // as it is now.
    s.SetScroll(s.currentMailCategoryType, false);
    s.ClearCheck();
  });
  hooks->onBackwardMailList = on([](MailPopup& s, MailCategoryType) {
    // The paging lock is released before the rebuild, so CheckNextPage can ask again if the longer
    // list still ends on screen. The rebuild is for the tab open now, whatever category the answer
    // was for.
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
  // Used up at once, so the next opening does not land on the alliance tab again.
  if (invited) info->mailShortCutType = core::MailShortCutType::None;
  // Without a template no tab starts on: the notices open first.
  widgets::UIToggle* first = invited ? allianceToggle.Get() : nullptr;
  if (!first) {
    for (MailCategoryType c : kTabs)
      if (auto* o = widgets::FindByPath(GetObject(), "Tabs/" + base::EnumName(c)))
        if (auto* t = o->GetComponent<widgets::UIToggle>(); t && t->Value()) {
          // This toggle is on already, so switching it on would be no change; the handler is
          // called directly instead.
          OnChangeTab(*t);
          return;
        }
    // BindTabs has created this object and its toggle if the template had none, so the lookup
    // finds them.
    first = widgets::FindByPath(GetObject(), "Tabs/MCT_Notice")->GetComponent<widgets::UIToggle>();
  }
  // Opens the tab by the same path as a tap: the toggle changes and the callback from BindTabs
  // calls the handler.
  first->Set(true);
}

// ---- Tabs and rows --------------------------------------------------------------------------

void MailPopup::OnChangeTab(widgets::UIToggle& toggle) {
  // A change is also reported by the toggle that goes off; only the one that goes on selects a
  // tab.
  if (!toggle.Value()) return;
  const auto category = base::ParseEnum<MailCategoryType>(toggle.GetObject().Name());
  if (!category || *category == currentMailCategoryType) return;
  auto weak = WeakAs<MailPopup>();
  const MailCategoryType c = *category;
  const auto show = [weak, c] {
    auto* s = weak.Get();
    if (!s) return;
    // The order matters: SetAllListCheck works on `currentMailCategoryType`, which still names the
    // tab being left. After SetScroll it would clear the new tab and leave the old tab's stored
    // mails ticked.
    s->ClearCheck();
    s->SetScroll(c, false);
    s->SetRightButtonGroup();
  };
  // A category with stored mails opens at once. An empty one asks for its recent mails first, and
  // the previous tab stays on screen until the answer runs `show`.
  if (!GU::MailListOf(c).empty()) {
    show();
    return;
  }
  MailHub()->ReqRecentdMailList(c, show);
}

void MailPopup::OnToggleQuillTalk() {
  if (!quillTalkToggle->Value() || currentMailCategoryType == MailCategoryType::MCT_None) return;
  // The groups are shown as they are stored, with no request first. As in OnChangeTab, the ticks
  // of the tab being left go before SetScroll changes the current category.
  ClearCheck();
  SetScroll(MailCategoryType::MCT_None, false);
  SetRightButtonGroup();
}

void MailPopup::SetUpRecycling() {
  engine::Object& table = contentTable->GetObject();
  recycler_ = table.GetComponent<ui::MailRecyclingScroll>();
  if (!recycler_) recycler_ = table.AddComponent<ui::MailRecyclingScroll>();
  recycler_->top = tScrollViewTop->Weak();
  recycler_->bottom = tScrollViewBottom->Weak();
  recycler_->content = table.Weak();
  recycler_->objectPool = objectPool->WeakAs<ui::ObjectPool>();
  // The same gap is used by the table and the recycler, so rows stacked by FillDown and rows added
  // later at an edge are spaced alike.
  recycler_->listInterval = contentTable->interval;
  auto weak = WeakAs<MailPopup>();
  recycler_->topEmptyEvent = [weak](engine::Object* row) {
    if (auto* s = weak.Get()) s->OnEdgeEmpty(row, true);
  };
  recycler_->bottomEmptyEvent = [weak](engine::Object* row) {
    if (auto* s = weak.Get()) s->OnEdgeEmpty(row, false);
  };
}

std::vector<MailList*> MailPopup::ShownRows() {
  std::vector<MailList*> rows;
  for (engine::Object* o : objectPool.Get()->GetActiveObjectListAll())
    if (auto* row = o->GetComponent<MailList>()) rows.push_back(row);
  // The pool's order says nothing about the place on screen, since a reused row can go to either
  // end. Sorting by height makes the first row the top one, and SetScroll relies on that to keep
  // the player's place.
  std::stable_sort(rows.begin(), rows.end(), [](MailList* a, MailList* b) {
    return a->GetObject().Position().y > b->GetObject().Position().y;
  });
  return rows;
}

std::optional<std::size_t> MailPopup::EntryOf(const engine::Object* row) const {
  // A row that FillRow has not bound since the last SetScroll has no entry here.
  const auto it = rowEntry_.find(row);
  if (it == rowEntry_.end()) return std::nullopt;
  return it->second;
}

MailList* MailPopup::FillRow(std::size_t k) {
  if (k >= entries_.size()) return nullptr;
  // `k` is a slot in `entries_`, and the value there is an index into the stored list. If stored
  // mail 0 has no mailObj, `entries_` starts with 1, 2, 3, and slot 0 shows stored mail 1.
  const std::size_t at = entries_[k];
  const bool mails = currentMailCategoryType != MailCategoryType::MCT_None;
  std::vector<core::ClaMailObj>* list = mails ? &GU::MailListOf(currentMailCategoryType) : nullptr;
  std::vector<core::ClaQuillTalkGroup>* groups = mails ? nullptr : Groups();
  // The index is tested against the list as it is now, and before the pool is asked, so a stale
  // slot leaves no blank row behind.
  if (mails ? at >= list->size() || !(*list)[at].mailObj : !groups || at >= groups->size())
    return nullptr;
  engine::Object* o = objectPool->GetObject(0, true);
  auto* row = o ? o->GetComponent<MailList>() : nullptr;
  if (!row) return nullptr;
  row->mailbox = this;
  if (mails) {
    row->SetInfo((*list)[at]);
  } else {
    row->SetInfo((*groups)[at]);
  }
  // Overwrites the slot this pooled row had before, so EntryOf answers for what the row shows now.
  rowEntry_[o] = k;
  return row;
}

void MailPopup::FillDown(std::size_t first, float topY, float bottomY) {
  engine::Object& table = contentTable->GetObject();
  float y = topY;
  // The test is on the next row's top edge, so the last row lies at or beyond the limit. With rows
  // of 100, no interval, `topY` 0 and `bottomY` -600, `y` runs 0, -100 and so on to -600, which
  // still passes: seven rows are made, one more than the visible area holds.
  for (std::size_t k = first; k < entries_.size() && y >= bottomY; ++k) {
    MailList* row = FillRow(k);
    if (!row) break;
    y -= widgets::CalculateRelativeWidgetBounds(table, row->GetObject()).size.y +
         contentTable->interval;
  }
  // Rows are taken in pool order after a full return, so child order is list order.
  contentTable->RepositionFromY(topY);
}

void MailPopup::OnEdgeEmpty(engine::Object* edgeRow, bool above) {
  // A fast scroll opens more than a row in one frame: rows are added until the edge is covered,
  // at most a screenful's worth.
  constexpr int kMostRowsAtOnce = 32;
  std::optional<std::size_t> k = EntryOf(edgeRow);
  for (int n = 0; k && n < kMostRowsAtOnce; ++n) {
    // The list itself ends here. With five entries and the bottom row on slot 4, 4 + 1 reaches the
    // size and nothing is added.
    if (above ? *k == 0 : *k + 1 >= entries_.size()) return;
    const std::size_t next = above ? *k - 1 : *k + 1;
    MailList* row = FillRow(next);
    if (!row) return;
    if (above) {
      recycler_->AddTopList(&row->GetObject());
    } else {
      recycler_->AddBottomList(&row->GetObject());
    }
    // The scroll view's limits must be measured again with the new row in them.
    scrollView->InvalidateBounds();
    const widgets::Bounds b = widgets::CalculateAbsoluteWidgetBounds(row->GetObject());
    if (above ? b.Max().y >= tScrollViewTop->Position().y
              : b.Min().y <= tScrollViewBottom->Position().y)
      return;
    // The new row did not reach the marker, so it becomes the edge and the next round adds its
    // neighbour.
    k = next;
  }
}

void MailPopup::SetScroll(Category _MailCategoryType, bool _CheckRepositionInHere) {
  engine::Object& table = contentTable->GetObject();
  // Both markers are converted into the table's own space, the one in which rows are measured and
  // stacked, so scrolling is already accounted for.
  const float topMark = table.InverseTransformPoint(tScrollViewTop->Position()).y;
  const float bottomMark = table.InverseTransformPoint(tScrollViewBottom->Position()).y;
  // Kept in place: the top row's slot and its top edge; the list may have changed under it.
  std::optional<std::pair<std::size_t, float>> kept;
  // This has to be read before the pool takes the rows back and `rowEntry_` is cleared. A change
  // of tab keeps nothing, as slots of one list mean nothing in another.
  if (_CheckRepositionInHere && _MailCategoryType == currentMailCategoryType) {
    const std::vector<MailList*> rows = ShownRows();
    if (!rows.empty())
      if (const auto k = EntryOf(&rows.front()->GetObject()))
        kept = std::make_pair(
            *k, widgets::CalculateRelativeWidgetBounds(table, rows.front()->GetObject()).Max().y);
  }
  objectPool->ReturnAll(false);
  rowEntry_.clear();
  entries_.clear();
  // Must be set before FillDown, because FillRow chooses the stored list by it.
  currentMailCategoryType = _MailCategoryType;
  if (_MailCategoryType != MailCategoryType::MCT_None) {
    const std::vector<core::ClaMailObj>& mails = GU::MailListOf(_MailCategoryType);
    for (std::size_t i = 0; i < mails.size(); ++i)
      if (mails[i].mailObj && !mails[i].IsEndMarker()) entries_.push_back(i);
  } else if (auto* groups = Groups()) {
    // SetAllListCheck and TickedGroups skip groups without an id too, so a group that is not
    // listed is neither ticked nor acted on.
    for (std::size_t i = 0; i < groups->size(); ++i)
      if (!GroupUUID((*groups)[i]).empty()) entries_.push_back(i);
  }
  Show(&emptyLabel->GetObject(), entries_.empty());
  const float visible = topMark - bottomMark;
  if (kept && !entries_.empty()) {
    // The list may have become shorter: with slot 8 kept and five entries left, filling starts at
    // slot 4.
    FillDown(std::min(kept->first, entries_.size() - 1), kept->second, bottomMark);
  } else {
    // After ResetPosition the visible area runs from 0 down to -600 in table space, for markers
    // 600 apart. Without the reset the table may still be scrolled: 200 further down, the bottom
    // marker is at -800, and the lower of the two values is taken so that rows reach it.
    FillDown(0, 0, _CheckRepositionInHere ? std::min(-visible, bottomMark) : -visible);
    if (!_CheckRepositionInHere) scrollView->ResetPosition();
  }
  scrollView->InvalidateBounds();
}

void MailPopup::ResetMailBaseListIcon() {
  for (MailList* row : ShownRows()) row->SetIcon();
}

void MailPopup::SetRightButtonGroup() {
  using A = nDataTables::cMail_CategoryAttribute;
  const MailCategoryType c = currentMailCategoryType;
  if (c == MailCategoryType::MCT_None) {
    // These sprites cover the buttons, so false means the action is offered. Groups can be marked
    // read and left, but receiving stays covered. The table flags further down are negated for the
    // same reason.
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
  // The ticks go to the stored entries, shown or not; the shown rows then show them.
  if (currentMailCategoryType == MailCategoryType::MCT_None) {
    if (auto* groups = Groups())
      for (core::ClaQuillTalkGroup& g : *groups)
        if (!GroupUUID(g).empty()) g.isChecked = _Check;
  } else {
    for (core::ClaMailObj& m : GU::MailListOf(currentMailCategoryType)) {
      if (!m.mailObj || m.IsEndMarker()) continue;
      // A protected mail keeps the tick state it has, whether the others are being ticked or
      // cleared. ClearCheck passes false so that its tick goes as well.
      if (_CheckProtected && m.mailObj->IsProtectedByDelete) continue;
      m.isChecked = _Check;
    }
  }
  // Each shown row takes its tick from its stored entry; a row that finds none keeps its look.
  for (MailList* row : ShownRows()) {
    if (row->claQuillTalkGroup) {
      if (const core::ClaQuillTalkGroup* g = row->StoredGroup()) row->SetCheck(g->isChecked);
    } else if (const core::ClaMailObj* m = row->StoredMail()) {
      row->SetCheck(m->isChecked);
    }
  }
}

void MailPopup::ClearCheck() {
  SetAllListCheck(false, false);
  ResetMailBaseListIcon();
  // Comes last because it reads the ticks just cleared, and so hides the check mode.
  SetRightButtonGroup();
}

void MailPopup::OnAllCheck() {
  if (entries_.empty()) return;
  // The button works as a switch. With three of five mails ticked it ticks the rest; pressed
  // again, it clears them. Protected mails are left as they are both times.
  const bool all = currentMailCategoryType == MailCategoryType::MCT_None
                       ? GU::CheckAllCheckedQuillTalkGroup()
                       : GU::CheckAllCheckedExceptLockMail(currentMailCategoryType);
  SetAllListCheck(!all, true);
  SetRightButtonGroup();
}

// The pointers lead into the stored list and hold only while it is unchanged. The callers here
// copy ids or whole mails out before they send a request.
std::vector<core::ClaMailObj*> MailPopup::CheckedMails() {
  std::vector<core::ClaMailObj*> out;
  if (currentMailCategoryType == MailCategoryType::MCT_None) return out;
  for (core::ClaMailObj& m : GU::MailListOf(currentMailCategoryType))
    if (m.isChecked && !m.IsEndMarker()) out.push_back(&m);
  return out;
}

// There are two kinds of nothing. No group ticked gives nullopt, after the notice. Two ticked
// groups with an UnreadCount of 0 give an empty list when `unreadOnly` is set, and OnRead then
// only clears the ticks.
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
    // The ticks stay for now; the onReadQuillTalkGroupMessage hook clears them.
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
  // The ticks are cleared when the answer comes, not when the request goes out. The notice appears
  // even if the mailbox has closed meanwhile; only the clearing needs the popup.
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
  // With three mails ticked and one still holding an item, the other two go into `uuids` and the
  // question uses text 10267 instead of 10108. If none passes the filter, that text is shown
  // alone, with nothing to confirm.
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
  // The ids and the category are copied into the callback, so the answer applies to what was
  // ticked when the question was asked.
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
    // The counts are asked for even when the mailbox has closed in the meantime.
    MailHub()->ReqGetUnreadMailCount();
    if (s) s->NotiCheckedMailReceivePresent();
  });
}

void MailPopup::OnWriteMail() { MailHub()->OpenPopup_MailWrite(""); }

void MailPopup::OnClickBackButton() {
  // The ticks belong to the stored entries and would outlive the popup, so they are cleared before
  // it closes.
  ClearCheck();
  ui::UIManager::instance()->ClosePopup(PopupType::Mail);
}

void MailPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// ---- Paging ---------------------------------------------------------------------------------

void MailPopup::CheckNextPage() {
  // Runs every frame, so the cheap tests come first, and `checkNetwork` holds back a second
  // request while one is under way. A list shorter than one page counts as complete: if
  // OnceGetMailCount were 20, 19 entries would never ask for more.
  if (checkNetwork || entries_.empty() ||
      static_cast<int>(entries_.size()) < core::GameConst::OnceGetMailCount)
    return;
  // The list's end is on screen when the last entry's row is.
  const MailList* last = nullptr;
  for (const MailList* row : ShownRows())
    if (EntryOf(&row->GetObject()) == entries_.size() - 1) last = row;
  if (!last) return;
  const float bottom = tScrollViewBottom->Position().y;
  const float lowest = widgets::CalculateAbsoluteWidgetBounds(last->GetObject()).Min().y;
  // The difference is how far the last row reaches below the bottom marker, in world units. At
  // 0.05 part of it is still hidden and nothing is asked; at 0.02, or below zero when the row ends
  // above the marker, the request goes out.
  if (bottom - lowest >= kListEndMargin) return;
  if (currentMailCategoryType != MailCategoryType::MCT_None) {
    if (MailListHasEndMarker(currentMailCategoryType)) return;
    checkNetwork = true;
    MailHub()->ReqBackwardMailList(currentMailCategoryType);
    return;
  }
  if (!core::GameData::QuillTalkInfo || core::GameData::QuillTalkInfo->HasGroupEndMarker()) return;
  // The same lock serves mails and groups; onGetMyQuillTalkGroupList releases it for this request.
  checkNetwork = true;
  routine::Hub<routine::HubMessenger>()->ReqGetMyQuillTalkGroupList();
}

// ---- Installation ---------------------------------------------------------------------------

void RegisterMailPopups() {
  ui::UIManager::RegisterPopupController<MailPopup>(PopupType::Mail);
  RegisterMailStandInPopups();
}

void InstallMailHooks() {
  // The hook looks the popup up at each call instead of holding it, so it does nothing while the
  // mailbox is closed.
  routine::HubMail::GetMailHooks().resetMailBaseListIcon = [] {
    if (MailPopup* box = MailPopup::Open()) box->ResetMailBaseListIcon();
  };
}

void UninstallMailHooks() { routine::HubMail::GetMailHooks().resetMailBaseListIcon = nullptr; }

}  // namespace social
