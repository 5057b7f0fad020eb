/*
 * Adds, lists and deletes the alliance's marks without changing the held list itself. In the add
 * popup a switched-on image choice reports to the popup, and the add button then settles the text,
 * runs its checks and sends the request. The list popup draws rows from
 * core::GameData::MyAllianceInfo, and each row can move the view or ask for its mark's deletion.
 * Both popups carry the same observer, and they close, recount or redraw only when its
 * notifications arrive.
 */
#include "alliance/AllianceBookmarkPopups.h"

#include "alliance/AllianceScreenKit.h"
#include "base/Enum.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/services/HubPopups.h"
#include "protocol/AllianceCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "routine/alliance/HubAllianceShop.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "tables/groups/AllianceTable.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AllianceMarkImage;
using nDataTables::AlliancePrivilegeFunction;

namespace {

constexpr const char* kMarkSheet = "String_UI_Alliance";
constexpr int kMarkMax = core::GameConst::MaxAllianceMarkCount;
constexpr float kMarkRowHeight = 100;
constexpr float kMarkChoiceWidth = 160;

// One class serves both popups: each hook looks for the popup it concerns on its own object and
// does nothing if the other one is there.
class AllianceBookmarkObserver : public core::GameNotification {
 public:
  // Two hooks tell of an addition: this one closes the add popup, while OnAddAllianceBookmark only
  // brings its title up to date.
  void OnAddAllianceBookmarkInPopup() override {
    if (auto* p = GetObject().GetComponent<AllianceBookmarkAddPopup>())
      p->OnAddAllianceBookmarkInPopup();
  }
  void OnAddAllianceBookmark(const std::vector<int32_t>&) override {
    if (auto* p = GetObject().GetComponent<AllianceBookmarkAddPopup>()) p->OnAddAllianceBookmark();
    if (auto* p = GetObject().GetComponent<AllianceBookmarkModifyPopup>()) p->Init();
  }
  void OnRemoveAllianceBookmark(const std::vector<int32_t>&) override {
    if (auto* p = GetObject().GetComponent<AllianceBookmarkModifyPopup>()) p->Init();
  }
};

void AddBookmarkObserver(engine::Object& o) {
  if (!o.GetComponent<AllianceBookmarkObserver>()) o.AddComponent<AllianceBookmarkObserver>();
}

// Counts as zero while no alliance data is held, so titles and the cap check need no case of their
// own.
int MarkCount() {
  const auto& held = core::GameData::MyAllianceInfo;
  return held ? held->GetAllianceBookmarkCount() : 0;
}

// Shared by both popups, so they show the same count against the same cap.
std::string MarkTitle() { return rules::LocalText(kMarkSheet, 10121, MarkCount(), kMarkMax); }

// The mark's picture under `anchor`, replacing the one there.
void ShowMarkModel(engine::Object& anchor, AllianceMarkImage image) {
  // The children are collected into a separate list first, so destroying them cannot disturb the
  // loop. Without this step each refill of a row would stack another picture on the old one.
  const auto kids = anchor.Children();
  for (engine::Object* child : kids) child->GetEngine().Destroy(child);
  rules::GameUtils::SetAllianceBookMarkSprite(
      anchor.CreateChild("MarkModel")->AddComponent<widgets::UISprite>(), image);
}

}  // namespace

// ---- An image choice ------------------------------------------------------------------------

void AllianceBookmarkAddList::Awake() {
  View::Awake();
  // The handler holds only a weak reference, so a toggle that fires after its choice is gone does
  // nothing.
  auto weak = WeakAs<AllianceBookmarkAddList>();
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    if (auto* self = weak.Get()) self->OnSelectBookmarkImage();
  });
}

void AllianceBookmarkAddList::SetInfo(AllianceMarkImage image) {
  allianceMarkImage = image;
  markLabel->SetText(rules::GameUtils::GetAllianceMarkName(image));
  ShowMarkModel(*markRoot, image);
}

void AllianceBookmarkAddList::OnSelectBookmarkImage() {
  // A toggle reports being switched off as well as on. Only the one switched on may pass its
  // image, or the choice just left could overwrite the new one.
  if (!toggle->Value()) return;
  auto* ui = ui::UIManager::instance();
  if (auto* popup =
          ui ? ui->GetPopupObj<AllianceBookmarkAddPopup>(ui::PopupType::AllianceBookmarkAdd)
             : nullptr)
    popup->SetSelectAllianceBookmarkImage(allianceMarkImage);
}

// ---- The add popup --------------------------------------------------------------------------

void AllianceBookmarkAddPopup::Awake() {
  PopupController::Awake();
  AddBookmarkObserver(GetObject());
  OnClick(addButton.Get(), this, &AllianceBookmarkAddPopup::OnAddBookmarkButton);
  OnClick(backButton.Get(), this, &AllianceBookmarkAddPopup::OnClickBackButton);
  OnInputChange(input.Get(), this, &AllianceBookmarkAddPopup::OnChangeInput);
  addLabel->SetText(rules::LocalText(kMarkSheet, 48116));
}

// The cell must be queued as exactly std::vector<int32_t>; with anything else the popup keeps its
// former coordinate.
void AllianceBookmarkAddPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* cell = std::any_cast<std::vector<int32_t>>(&args[0])) SetInfo(*cell);
}

// Can run again for another tile: the choices are found by name and reused, so no second set
// appears.
void AllianceBookmarkAddPopup::SetInfo(const std::vector<int32_t>& _coordinate) {
  coordinate = _coordinate;
  SetTitle();
  input->SetDefaultText(rules::LocalText(kMarkSheet, 10119,
                                         core::GameConst::MinAllianceMarkMessageByteLen,
                                         core::GameConst::MaxAllianceMarkMessageByteLen));
  // Without the table the popup still opens, only with no images to choose from.
  const auto table = datatables::AllianceTable();
  int i = 0;
  if (table)
    for (const auto& row : table->AllianceMark) {
      // Each choice is named after its image.
      const std::string name(base::EnumName(row.AllianceMarkImage));
      engine::Object* o = grid->Find(name);
      if (!o) o = grid->CreateChild(name);
      // Choices stand in one line in table order, at x = 0, 160, 320 and so on.
      o->SetLocalPosition({kMarkChoiceWidth * static_cast<float>(i++), 0, 0});
      auto* choice = o->GetComponent<AllianceBookmarkAddList>();
      if (!choice) choice = o->AddComponent<AllianceBookmarkAddList>();
      choice->SetInfo(row.AllianceMarkImage);
    }
}

void AllianceBookmarkAddPopup::SetTitle() { titleLabel->SetText(MarkTitle()); }

void AllianceBookmarkAddPopup::SetSelectAllianceBookmarkImage(AllianceMarkImage image) {
  allianceMarkImage = image;
}

void AllianceBookmarkAddPopup::OnChangeInput() {
  rules::GameUtils::SetUIInputLimitText(*input, core::GameConst::MaxAllianceMarkMessageByteLen);
}

// Only three images have a default text. An empty box with AMI_Sword gives text 100015 of
// String_UI_Field, while any image outside the three, AMI_None included, gives an empty string,
// which then goes through the caller's text check like a typed one.
std::string AllianceBookmarkAddPopup::MessageFor(const std::string& typed,
                                                 AllianceMarkImage image) {
  if (!typed.empty()) return typed;
  switch (image) {
    case AllianceMarkImage::AMI_Default:
      return rules::LocalText("String_UI_Field", 100014);
    case AllianceMarkImage::AMI_Sword:
      return rules::LocalText("String_UI_Field", 100015);
    case AllianceMarkImage::AMI_Shield:
      return rules::LocalText("String_UI_Field", 100016);
    default:
      return {};
  }
}

// The checks run in the order text, privilege, cap, and the first that fails ends the attempt, so
// the player sees one reason at a time.
void AllianceBookmarkAddPopup::OnAddBookmarkButton() {
  // The default text is filled in before the check, so what is checked is exactly what is sent.
  const std::string message = MessageFor(input->Value(), allianceMarkImage);
  if (!rules::GameUtils::CheckStringAllianceFlagName(message)) return;
  auto* hub = routine::Hub<routine::HubCore>();
  if (!hub) return;
  if (!rules::GameUtils::CheckPossiblePrivilegeGroup(
          AlliancePrivilegeFunction::ALPF_AddAllianceMark, false)) {
    routine::Hub<routine::HubAllianceSettings>()->OpenNotEnoughGradeNotiPopup(
        AlliancePrivilegeFunction::ALPF_AddAllianceMark);
    return;
  }
  // Reaching the cap is enough to refuse, since the new mark would be one too many.
  if (MarkCount() >= kMarkMax) {
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::IconText;
    notice.iconSpriteName = "icon_mail_notice";
    notice.text = rules::LocalText(kMarkSheet, 10130, kMarkMax);
    hub->OpenNotifyPopup(notice);
    return;
  }
  // The popup stays open after this call. It closes when OnAddAllianceBookmarkInPopup arrives, so
  // a request that gets no such answer leaves the player's input in place.
  routine::Hub<routine::HubAllianceShop>()->ReqAddAllianceBookmark(allianceMarkImage, message,
                                                                   coordinate);
}

void AllianceBookmarkAddPopup::OnAddAllianceBookmarkInPopup() { OnClickBackButton(); }

void AllianceBookmarkAddPopup::OnAddAllianceBookmark() { SetTitle(); }

void AllianceBookmarkAddPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceBookmarkAdd);
}

// ---- A listed mark --------------------------------------------------------------------------

void AllianceBookmarkModifyList::Awake() {
  View::Awake();
  OnClick(delAllianceBookmark.Get(), this, &AllianceBookmarkModifyList::OnDelAllianceBookmark);
  OnClick(moveButton.Get(), this, &AllianceBookmarkModifyList::OnMovePos);
}

// The row works on its own copy, so moving and deleting refer to the mark it shows even if the
// held list has changed since.
void AllianceBookmarkModifyList::SetInfo(const pc::AllianceBookmark& bookmark) {
  allianceBookmark = bookmark;
  SetList();
}

void AllianceBookmarkModifyList::SetList() {
  // Another member wrote it.
  messageLabel->SetText(widgets::EscapeMarkup(allianceBookmark.Msg.value_or("")));
  // Asked anew on each refill, so a change of rights shows at the next redraw of the list.
  delAllianceBookmark->GetObject().SetActive(rules::GameUtils::CheckPossiblePrivilegeGroup(
      AlliancePrivilegeFunction::ALPF_DeleteAllianceMark, false));
  leaderCheck->SetActive(allianceBookmark.AlPlv == 5);
  if (!checkInContinentMap)
    ShowMarkModel(*modelAnchor, static_cast<AllianceMarkImage>(allianceBookmark.MarkImageType));
}

// Has three outcomes. With the continent map open, the map moves and the list stays. In the field,
// the view moves and the list closes to show the tile. In any other game state nothing happens.
void AllianceBookmarkModifyList::OnMovePos() {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  const std::vector<int32_t> pos = allianceBookmark.Pos.value_or(std::vector<int32_t>{});
  // Tested before the game state, because an open map takes the move whatever state lies beneath
  // it.
  if (ui->IsOpenPopup(ui::PopupType::ContinentMap)) {
    if (AllianceBookmarkModifyPopup::moveContinentMap)
      AllianceBookmarkModifyPopup::moveContinentMap(pos);
    return;
  }
  if (ui->CurrentGameState() != core::services::NetGameState::Field) return;
  // The hook may be unset; the list closes all the same.
  if (const auto& move = routine::GetFieldHooks().moveViewport) move(pos);
  ui->ClosePopup(ui::PopupType::AllianceBookmarkModify);
}

// The mark is named by its position, not by its index in the list. The row is not removed here: it
// goes when OnRemoveAllianceBookmark makes the popup run Init.
void AllianceBookmarkModifyList::OnDelAllianceBookmark() {
  if (auto* hub = routine::Hub<routine::HubAllianceShop>())
    hub->ReqDelAllianceBookmark(allianceBookmark.Pos.value_or(std::vector<int32_t>{}));
}

// ---- The list popup -------------------------------------------------------------------------

void AllianceBookmarkModifyPopup::Awake() {
  PopupController::Awake();
  AddBookmarkObserver(GetObject());
  OnClick(backButton.Get(), this, &AllianceBookmarkModifyPopup::OnClickBackButton);
}

void AllianceBookmarkModifyPopup::Start() {
  PopupController::Start();
  Init();
}

// Rebuilds title and rows together, at Start and after each addition or removal, so the count in
// the title agrees with the rows.
void AllianceBookmarkModifyPopup::Init() {
  titleLabel->SetText(MarkTitle());
  const auto& held = core::GameData::MyAllianceInfo;
  // Null covers missing alliance data, a missing reply and a reply without a list; each shows the
  // empty text.
  const std::vector<pc::AllianceBookmark>* list =
      held && held->rspGetAllianceBookmarkList && held->rspGetAllianceBookmarkList->BookmarkList
          ? &*held->rspGetAllianceBookmarkList->BookmarkList
          : nullptr;
  const int count = list ? static_cast<int>(list->size()) : 0;
  for (int i = 0; i < count; ++i)
    RowAt<AllianceBookmarkModifyList>(*grid, i, kMarkRowHeight)
        ->SetInfo((*list)[static_cast<std::size_t>(i)]);
  // After a deletion the list is shorter by one: with four marks left, rows 0 to 3 are refilled
  // and the former fifth is hidden here.
  HideRowsFrom(*grid, count);
  emptyLabel->GetObject().SetActive(count == 0);
}

void AllianceBookmarkModifyPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceBookmarkModify);
}

}  // namespace alliance
