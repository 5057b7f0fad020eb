// The walking figures of the town (the fixed NPCs and the heroes' models) and the one head
// icon each shows: the play-time reward, the tip reward or its quest-board state, in that
// priority. Tapping the icon opens what it stands for.
//
//   auto* npc = model->GetComponent<town::TownNPCObject>();
//   npc->SetPartsVisible(town::TownNPCPartsType::TipReward, true);
//   npc->curPartsType;                     // the icon that shows
//
// Icons come from `iconTemplates` (one per type, view-template data) and are attached under
// objPartsTarget on first show; afterwards they are only shown or hidden.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace widgets {
class UISprite;
}

namespace town {

enum class TownNPCPartsType {
  None = -1,
  PlayTimeReward = 0,
  TipReward = 1,
  QuestBoardComplete = 2,
  QuestBoardProgress = 3,
  QuestBoardWait = 4
};

class TownNPCObject : public engine::Clonable<TownNPCObject> {
 public:
  struct TownNPCPartsData {
    TownNPCPartsType partsType = TownNPCPartsType::None;
    engine::Object* partObject = nullptr;
    bool visibleState = false;
  };

  TownNPCObject() = default;
  TownNPCObject(const TownNPCObject&) = default;

  engine::Object* objPartsTarget = nullptr;
  int32_t greatManType = 0;
  bool isNPC = false;
  std::vector<TownNPCPartsData> partsList;
  TownNPCPartsType curPartsType = TownNPCPartsType::None;
  int idxForIconDepth = 0;
  // "PlayTimeRewardIcon" ... "QuestBoardWaitIcon", by type.
  std::array<const engine::Object*, 5> iconTemplates{};

  void SetGreatmanType(int32_t type, int index, bool npc);
  void SetPartsVisible(TownNPCPartsType partsType, bool objActive);
  // The icon's template; null for None or a template that is missing.
  const engine::Object* GetPartsObject(TownNPCPartsType partsType) const;
  void UpdatePartVisible();
  void InitPartsList();
  void OnPartsClick();
  void OnCloned(const engine::CloneMap& map) override;
};

// The harvest icon of a producing resource building: the production progress as a fill.
class TownPartIcon : public engine::Clonable<TownPartIcon> {
 public:
  TownPartIcon() = default;
  TownPartIcon(const TownPartIcon&) = default;
  widgets::UISprite* progressSprite = nullptr;
  void SetBGProgress(float value);
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace town
