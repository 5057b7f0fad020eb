/*
 * Keeps one head icon per town figure. SetPartsVisible records what a caller wants for an icon
 * type and instantiates the icon on first need; UpdatePartVisible then picks the single icon to
 * show and stores it in curPartsType, which OnPartsClick reads to choose the action. Services
 * answers whether the town is showing and the quest board is open. TownPartIcon separately drives
 * a fill sprite.
 */
#include "town/TownNPC.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "town/TownServices.h"
#include "widgets/Controls.h"
#include "widgets/Sprite.h"
#include "widgets/Widget.h"

namespace town {

// The copied pointers still refer to the source's objects; they are remapped so that the clone
// toggles its own icons.
void TownNPCObject::OnCloned(const engine::CloneMap& map) {
  objPartsTarget = map.Map(objPartsTarget);
  for (auto& p : partsList) p.partObject = map.Map(p.partObject);
}

void TownNPCObject::SetGreatmanType(int32_t type, int index, bool npc) {
  greatManType = type;
  isNPC = npc;
  // Icons of later figures draw over those of earlier ones.
  idxForIconDepth = 3 * index;
}

void TownNPCObject::InitPartsList() {
  partsList.clear();
  // One entry per template in type order, so a type's number is also its index in partsList.
  for (int t = 0; t < static_cast<int>(iconTemplates.size()); ++t)
    partsList.push_back({static_cast<TownNPCPartsType>(t), nullptr, false});
}

void TownNPCObject::SetPartsVisible(TownNPCPartsType partsType, bool objActive) {
  if (partsList.empty()) InitPartsList();
  auto idx = static_cast<int>(partsType);
  if (idx < 0 || idx >= static_cast<int>(partsList.size())) return;
  auto* s = Services();
  // Quest-board types are ignored while the board is closed or no services are installed.
  if (partsType >= TownNPCPartsType::QuestBoardComplete && !(s && s->IsQuestBoardOpen())) return;
  TownNPCPartsData& part = partsList[idx];
  const engine::Object* tpl = GetPartsObject(partsType);
  // The icon is built once, on the first show request in town; without a template or target the
  // wish is still recorded below.
  if (s && s->IsInTown() && objActive && !part.partObject && tpl && objPartsTarget) {
    part.partObject = GetEngine().Instantiate(*tpl, objPartsTarget);
    // For index 2 the offset is 6, so a widget at depth 10 moves to 15 + 1 = 16.
    for (auto* w : part.partObject->GetComponentsInChildren<widgets::UIWidget>(true))
      w->SetDepth(w->Depth() + idxForIconDepth);
    // A weak handle, because the button may still fire after the figure is gone.
    auto self = WeakAs<TownNPCObject>();
    if (auto* b = part.partObject->GetComponentInChildren<widgets::UIButton>(true)) {
      widgets::EventDelegate::Add(b->onClick, [self] {
        if (auto* n = self.Get()) n->OnPartsClick();
      });
    }
  }
  part.visibleState = objActive;
  UpdatePartVisible();
}

const engine::Object* TownNPCObject::GetPartsObject(TownNPCPartsType partsType) const {
  const auto idx = static_cast<int>(partsType);
  return idx >= 0 && idx < static_cast<int>(iconTemplates.size()) ? iconTemplates[idx] : nullptr;
}

void TownNPCObject::UpdatePartVisible() {
  curPartsType = TownNPCPartsType::None;
  for (TownNPCPartsData& p : partsList) {
    if (!p.partObject) continue;
    // The first wanted icon in list order wins. With TipReward and QuestBoardWait both wanted, the
    // tip shows; once it is withdrawn, the next pass shows the quest board.
    bool show = curPartsType == TownNPCPartsType::None && p.visibleState;
    if (show) curPartsType = p.partsType;
    p.partObject->SetActive(show);
  }
}

void TownNPCObject::OnPartsClick() {
  auto* s = Services();
  if (!s) return;
  switch (curPartsType) {
    case TownNPCPartsType::PlayTimeReward:
      s->OpenPlayTimeReward();
      break;
    case TownNPCPartsType::TipReward:
      s->OpenTipReward();
      break;
    case TownNPCPartsType::QuestBoardComplete:
    case TownNPCPartsType::QuestBoardProgress:
    case TownNPCPartsType::QuestBoardWait:
      s->OpenQuestBoardDetail(greatManType);
      break;
    case TownNPCPartsType::None:
      break;
  }
}

void TownPartIcon::OnCloned(const engine::CloneMap& map) {
  progressSprite = map.Map(progressSprite);
}

void TownPartIcon::SetBGProgress(float value) {
  if (progressSprite) progressSprite->SetFillAmount(value);
}

}  // namespace town
