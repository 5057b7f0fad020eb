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

namespace content {

namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatManType;

namespace {

// Cells stand this far apart in the row; the row moves so the centred one sits at 0.
constexpr float kChangeCellSpacing = 500.0f;
// The screen's right edge from its centre, in the UI's units.
constexpr float kChangeScreenEdge = 640.0f;

}  // namespace

GreatManChangeScale GreatManChangeScaleAt(float d, float edge, int oriDepth) {
  using L = GreatManChangeList;
  if (d <= 0.1f) return {L::selectTopTextureWidth, L::selectTopTextureDepth};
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
  sceenWidthInWorld = kChangeScreenEdge;
  topTexture->mainTexture = GU::GetBigGreatManImage(type);
  topTexture->grey = !CheckExistGreatman();
  ApplyScale();
}

void GreatManChangeList::OnCenter(GreatManType type) {
  curCenterGreatmanType = type;
  topTexture->grey = !(type == greatManType || CheckExistGreatman());
}

void GreatManChangeList::OnClickList() {
  if (listClickCallback) listClickCallback(&GetObject());
}

void GreatManChangeList::ApplyScale() {
  const engine::Object& cell = GetObject();
  const float rowX = cell.Parent() ? cell.Parent()->LocalPosition().x : 0.0f;
  const float d = std::fabs(rowX + cell.LocalPosition().x);
  const GreatManChangeScale s = GreatManChangeScaleAt(d, sceenWidthInWorld, oriTopTextureDepth);
  // Only a change is written, so an idle row costs nothing.
  if (topTexture->Width() != s.width) topTexture->SetWidth(s.width);
  if (topTexture->Depth() != s.depth) topTexture->SetDepth(s.depth);
}

// --- Popup ---------------------------------------------------------------------------------------

std::vector<GreatManType> GreatManChangePopup::ChangeOrder() {
  std::vector<GreatManType> types;
  for (const auto& row : datatables::GreatmanTable()->Greatman_Attribute)
    if (row.GreatmanProfilePictureSettings == 1) types.push_back(row.GreatManType);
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
}

void GreatManChangePopup::Start() {
  PopupController::Start();
  greatManChangeList.clear();
  auto weak = WeakAs<GreatManChangePopup>();
  float x = 0;
  for (GreatManType type : ChangeOrder()) {
    engine::Object* o = widgets::FindOrCreatePath(*centerOnChild, base::EnumName(type));
    if (!o) continue;
    o->SetLocalPosition({x, 0, 0});
    x += kChangeCellSpacing;
    auto* cell = o->GetComponent<GreatManChangeList>();
    if (!cell) cell = o->AddComponent<GreatManChangeList>();
    cell->SetInfo(type, [weak](engine::Object* target) {
      if (auto* self = weak.Get()) self->OnReCenter(target);
    });
    greatManChangeList.push_back(cell);
  }
  chooseButton->SetIsEnabled(false);
}

void GreatManChangePopup::OnReCenter(engine::Object* target) {
  if (target) centerOnChild->SetLocalPosition({-target->LocalPosition().x, 0, 0});
  OnCenter(target);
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
