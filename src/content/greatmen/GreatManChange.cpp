/*
 * Runs the carousel in which the player picks a new main great man. Start builds a cell per
 * allowed type, and the centring component or a tap reports the centred cell to the popup's
 * OnCenter. That reads the type back from the cell object's name, refreshes the texts and the
 * choose button, and tells the cells who is centred. Cells meanwhile resize themselves on every
 * fixed step from their distance to the screen's centre. Choosing goes through a confirmation
 * popup and ends in a request to the hub.
 */
#include "content/greatmen/GreatManChange.h"

#include <algorithm>
#include <cmath>

#include "base/Enum.h"
#include "content/greatmen/GreatmenCommon.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Log.h"
#include "routine/GameRoutine.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/Popups.h"
#include "ui/Sound.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace content {

namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatManType;

namespace {

// Cells stand this far apart in the row; the row is dragged so the centred one sits mid-screen.
constexpr float kChangeCellSpacing = 500.0f;
// The carousel's visible strip.
constexpr float kChangeClipWidth = 1280.0f;
constexpr float kChangeClipHeight = 720.0f;
// A tap's move to the middle when no centring is found.
constexpr float kChangeTapSpring = 6.0f;

}  // namespace

// Linear blend between the edge size and the centre size, rounded down. With edge 640, oriDepth 10
// and d 320, t is 0.5, so the width is 450 + 65 = 515 and the depth 10 + 10 = 20.
GreatManChangeScale GreatManChangeScaleAt(float d, float edge, int oriDepth) {
  using L = GreatManChangeList;
  // The small tolerance lets a cell at rest count as centred despite float error; ApplyScale uses
  // the same 0.1 to decide that nothing is left to settle.
  if (d <= 0.1f) return {L::selectTopTextureWidth, L::selectTopTextureDepth};
  // The clamp holds cells beyond the edge at the smallest size instead of shrinking them further,
  // and an edge of zero or less gives t = 0 rather than a division by zero.
  const float t = edge > 0 ? std::clamp((edge - d) / edge, 0.0f, 1.0f) : 0.0f;
  return {static_cast<int>(std::floor(L::minTopTextureWidth +
                                      t * (L::selectTopTextureWidth - L::minTopTextureWidth))),
          static_cast<int>(std::floor(oriDepth + t * (L::selectTopTextureDepth - oriDepth)))};
}

// --- Cell ----------------------------------------------------------------------------------------

void GreatManChangeList::Awake() {
  View::Awake();
  gm::BindClick(button.Get(), this, &GreatManChangeList::OnClickList);
}

bool GreatManChangeList::CheckExistGreatman() const { return GU::CheckExistGreatman(greatManType); }

void GreatManChangeList::SetInfo(GreatManType type, ListClickCallback cb) {
  greatManType = type;
  listClickCallback = std::move(cb);
  const engine::Object& o = GetObject();
  sceenWidthInWorld = widgets::UICamera::ScreenToWorld(
                          o, {static_cast<float>(o.GetEngine().GetScreen().Width()), 0})
                          .x;
  topTexture->mainTexture = GU::GetBigGreatManImage(type);
  // Reads greatManType through CheckExistGreatman, so the type has to be stored before this line.
  topTexture->grey = !CheckExistGreatman();
  ApplyScale();
}

void GreatManChangeList::OnCenter(GreatManType type) {
  curCenterGreatmanType = type;
  // The centred portrait is in colour even when the man is not owned; he turns grey again once
  // another cell is centred.
  topTexture->grey = !(type == greatManType || CheckExistGreatman());
}

void GreatManChangeList::OnClickList() {
  // The callback runs before the move, so the popup's texts change on the tap itself, not when the
  // row arrives.
  if (listClickCallback) listClickCallback(&GetObject());
  OnMoveCenter();
}

void GreatManChangeList::OnMoveCenter() {
  engine::Object& cell = GetObject();
  auto* centring = cell.GetComponentInParent<widgets::UICenterOnChild>();
  if (centring && centring->Enabled()) {
    centring->CenterOn(&cell);
    return;
  }
  widgets::UIPanel* panel = nullptr;
  // Climbs from the cell's parent and stops at the nearest panel that clips; panels without
  // clipping are passed over.
  for (engine::Object* o = cell.Parent(); o && !panel; o = o->Parent()) {
    auto* p = o->GetComponent<widgets::UIPanel>();
    if (p && p->HasClipping()) panel = p;
  }
  if (!panel) return;
  engine::Object& po = panel->GetObject();
  const auto corners = panel->WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle. Both points are taken
  // in the panel's space, which makes their difference the shift that brings the cell there.
  const engine::Vec3 mid = po.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
  const engine::Vec3 at = po.InverseTransformPoint(cell.Position());
  engine::Vec3 offset = mid - at;
  auto* scroll = po.GetComponent<widgets::UIScrollView>();
  // An axis the scroll view cannot move keeps its position; without a scroll view both shifts
  // become zero.
  if (!scroll || !scroll->CanMoveHorizontally()) offset.x = 0;
  if (!scroll || !scroll->CanMoveVertically()) offset.y = 0;
  offset.z = 0;
  widgets::SpringPanel::Begin(po, po.LocalPosition() + offset, kChangeTapSpring);
}

float GreatManChangeList::ScreenCentreInWorld() const {
  const engine::Object& o = GetObject();
  const engine::Screen& screen = o.GetEngine().GetScreen();
  return widgets::UICamera::ScreenToWorld(
             o, {static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2})
      .x;
}

void GreatManChangeList::FindMovers() {
  if (!uiScrollView) uiScrollView = GetObject().GetComponentInParent<widgets::UIScrollView>();
  // The spring sits on the scroll view's object, so that has to be found first. A spring not found
  // yet is looked for again on the next call.
  if (!springPanel && uiScrollView)
    springPanel = uiScrollView->GetObject().GetComponent<widgets::SpringPanel>();
}

void GreatManChangeList::ApplyScale() {
  const float centre = ScreenCentreInWorld();
  const float d = std::fabs(GetObject().Position().x - centre);
  const GreatManChangeScale s =
      GreatManChangeScaleAt(d, sceenWidthInWorld - centre, oriTopTextureDepth);
  // Only a change is written, so an idle row costs nothing.
  if (topTexture->Width() != s.width) topTexture->SetWidth(s.width);
  if (topTexture->Depth() != s.depth) topTexture->SetDepth(s.depth);
  if (d <= 0.1f) return;
  // A centred cell that drifted (a drag let go near it) settles exactly.
  FindMovers();
  // The spring is shared by the whole row, so only the cell known as centred may wake it, and not
  // during a drag; otherwise every cell off the centre would pull at it.
  if (springPanel && !springPanel->Enabled() && uiScrollView && !uiScrollView->IsDragging() &&
      curCenterGreatmanType == greatManType)
    springPanel->SetEnabled(true);
}

// --- Popup ---------------------------------------------------------------------------------------

std::vector<GreatManType> GreatManChangePopup::ChangeOrder() {
  std::vector<GreatManType> types;
  for (const auto& row : datatables::GreatmanTable()->Greatman_Attribute)
    if (row.GreatmanProfilePictureSettings == 1) types.push_back(row.GreatManType);
  // Sorts a list of types copied from the table, so the table's own order stays. With types 3, 5
  // and 8 and 5 as the main one, the result is 5, 3, 8.
  std::stable_sort(types.begin(), types.end(), [](GreatManType a, GreatManType b) {
    const bool ma = GU::CheckMainGreatman(a), mb = GU::CheckMainGreatman(b);
    if (ma != mb) return ma;
    return a < b;
  });
  return types;
}

void GreatManChangePopup::Awake() {
  PopupController::Awake();
  gm::MakeSwitchable(chooseButton.Get());
  gm::BindClick(chooseButton.Get(), this, &GreatManChangePopup::OnChange);
  gm::BindClick(backButton.Get(), this, &GreatManChangePopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManChangePopup::OnAllClosePopup);
  widgets::MakeClippedScroll(*scrollView, widgets::Movement::Horizontal, kChangeClipWidth,
                             kChangeClipHeight);
  // The centring, not the content's ends, decides where a drag stops.
  scrollView->restrictWithinPanel = false;
  auto weak = WeakAs<GreatManChangePopup>();
  centerOnChild->onCenter = [weak](engine::Object* centred) {
    if (auto* self = weak.Get()) self->OnCenter(centred);
  };
}

void GreatManChangePopup::Start() {
  PopupController::Start();
  greatManChangeList.clear();
  auto weak = WeakAs<GreatManChangePopup>();
  float x = 0;
  for (GreatManType type : ChangeOrder()) {
    // The object's name is the type's enum name, and OnCenter parses it back; a cell under another
    // name would be ignored when centred. An object already in the template is reused.
    engine::Object* o = widgets::FindOrCreatePath(centerOnChild->GetObject(), base::EnumName(type));
    if (!o) continue;
    o->SetLocalPosition({x, 0, 0});
    // Moves on only after a cell was found or made, so a failed one leaves no hole: the cells
    // stand at 0, 500, 1000 and so on.
    x += kChangeCellSpacing;
    auto* cell = o->GetComponent<GreatManChangeList>();
    if (!cell) cell = o->AddComponent<GreatManChangeList>();
    cell->SetInfo(type, [weak](engine::Object* target) {
      if (auto* self = weak.Get()) self->OnCenter(target);
    });
    greatManChangeList.push_back(cell);
  }
  // Nobody is chosen yet; OnCenter switches the button on when a suitable man is centred.
  chooseButton->SetIsEnabled(false);
}

void GreatManChangePopup::OnReCenter(engine::Object* target) {
  if (target) centerOnChild->CenterOn(target);
}

void GreatManChangePopup::OnCenter(engine::Object* centred) {
  if (!centred) {
    engine::log::Warning("GreatManChangePopup: nothing centred; back to the first great man");
    if (!greatManChangeList.empty()) OnReCenter(&greatManChangeList.front()->GetObject());
    return;
  }
  const auto type = base::ParseEnum<GreatManType>(centred->Name());
  if (!type) return;
  curGreatmanType = *type;
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot("hero_select");
  nameLabel->SetText(GU::GetGreatmanName(curGreatmanType));
  explainLabel->SetText(GU::GetGreatmanExplain(curGreatmanType));
  // 10010 stands for a man who can be chosen, 10011 for the present main one and 10009 for one not
  // owned. The choose button follows this key, so a new case must leave 10010 to men who may be
  // sent.
  int key = 10010;
  if (GU::CheckMainGreatman(curGreatmanType))
    key = 10011;
  else if (!GU::CheckExistGreatman(curGreatmanType))
    key = 10009;
  helpLabel->SetText(gm::Text(key));
  chooseButton->SetIsEnabled(key == 10010);
  for (GreatManChangeList* cell : greatManChangeList) cell->OnCenter(curGreatmanType);
}

void GreatManChangePopup::OnChange() {
  if (curGreatmanType == GreatManType{}) return;
  auto* ui = gm::Manager();
  if (!ui) return;
  auto weak = WeakAs<GreatManChangePopup>();
  if (auto* ok = ui->MakePopup<ui::OKPopup>(ui::PopupType::OK))
    ok->SetPopup(gm::Text(20044), [weak] {
      if (auto* self = weak.Get()) self->ChangeCB();
    });
}

void GreatManChangePopup::ChangeCB() {
  auto* ui = gm::Manager();
  // Copied before the popups close: closing GreatManChange takes down this very popup, so nothing
  // after it may read a member.
  const GreatManType type = curGreatmanType;
  if (ui) {
    ui->ClosePopup(ui::PopupType::OK);
    ui->ClosePopup(ui::PopupType::GreatManChange);
  }
  if (auto* hub = gm::Hub()) hub->ReqChangeMainGreatmanType(type);
}

void GreatManChangePopup::OnAllClosePopup() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

}  // namespace content
