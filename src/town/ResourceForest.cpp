/*
 * Decides which rows get a forest, places copies of their templates, and takes a forest from the
 * tap to its clearing. A tap goes through OnOpen and the confirmation to OnOpen_CB, which sends
 * the request; the opening notification then starts Clear, which ends with onCleared. checkOpened
 * joins the two halves: while set it stops a second request and makes PlaceForests spare the
 * forest.
 */
#include "town/ResourceForest.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "town/TownServices.h"
#include "widgets/Controls.h"

namespace town {

std::vector<int> ForestsToPlace(const std::vector<ForestRow>& rows,
                                const std::vector<int16_t>& owned, int castleLevel) {
  std::vector<int> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ForestRow& r = rows[i];
    if (r.BuildingPoingGroupActiveTownLevel > 98) continue;
    bool isOwned = std::find(owned.begin(), owned.end(),
                             static_cast<int16_t>(r.BuildingPointGroup)) != owned.end();
    // Owning the group is not enough: with level 10 and the castle at 8 an owned group still gets
    // a forest, at 10 it no longer does.
    if (isOwned && castleLevel >= r.BuildingPoingGroupActiveTownLevel) continue;
    // Positions count the skipped rows too: if only the first and third row pass, the result is
    // {1, 3}. PlaceForests subtracts 1 to get back to the row.
    out.push_back(static_cast<int>(i) + 1);
  }
  return out;
}

void PlaceForests(engine::Object& points, const std::vector<ForestRow>& rows,
                  const std::vector<int16_t>& owned, int castleLevel,
                  const std::function<const engine::Object*(int n)>& loadTemplate,
                  const std::function<void()>& onCleared) {
  engine::Engine& eng = points.GetEngine();
  // Walks a copy of the child list, so destroying a child can't upset the loop. Children without a
  // ResourceForest go as well.
  for (engine::Object* child : std::vector<engine::Object*>(points.Children())) {
    auto* f = child->GetComponent<ResourceForest>();
    if (!f || !f->checkOpened) eng.Destroy(child);
  }
  for (int n : ForestsToPlace(rows, owned, castleLevel)) {
    const engine::Object* tpl = loadTemplate ? loadTemplate(n) : nullptr;
    // A row without a template is passed over and the rest are still placed.
    if (!tpl) continue;
    engine::Object* forest = eng.Instantiate(*tpl, &points);
    if (auto* f = forest->GetComponent<ResourceForest>()) {
      f->activeTownLevel = rows[n - 1].BuildingPoingGroupActiveTownLevel;
      f->onCleared = onCleared;
    }
  }
}

// Turns the copied pointers to the clone's own objects and starts it without the source's request
// flag and routine handle.
void ResourceForest::OnCloned(const engine::CloneMap& map) {
  for (auto*& b : tresButtonList) b = map.Map(b);
  openableEffect = map.Map(openableEffect);
  openEffect = map.Map(openEffect);
  treeObj = map.Map(treeObj);
  checkOpened = false;
  clearing_ = {};
}

void ResourceForest::OnSetEffect() {
  openableEffect = GetObject().Find("E_open");
  openEffect = GetObject().Find("E_End");
}

void ResourceForest::Init() {
  if (openEffect) openEffect->SetActive(false);
  if (openableEffect) openableEffect->SetActive(false);
  SetObj();
}

void ResourceForest::SetObj() {
  auto* s = Services();
  // The handlers keep this result, so a castle level reached later changes the tap and the glow
  // only when SetObj runs again.
  bool openable = s && s->CastleLevel() >= activeTownLevel;
  auto self = WeakAs<ResourceForest>();
  for (widgets::UIButton* b : tresButtonList) {
    if (!b) continue;
    widgets::EventDelegate::Set(b->onClick, [self, openable] {
      if (auto* f = self.Get()) openable ? f->OnOpen() : f->OnImpossibleOpen();
    });
  }
  if (openableEffect) openableEffect->SetActive(openable);
}

void ResourceForest::OnImpossibleOpen() {
  if (auto* s = Services()) s->OpenForestLevelNotice(activeTownLevel);
}

void ResourceForest::OnOpen() {
  if (checkOpened) return;
  auto self = WeakAs<ResourceForest>();
  if (auto* s = Services())
    s->ConfirmForestOpen([self] {
      if (auto* f = self.Get()) f->OnOpen_CB();
    });
}

void ResourceForest::OnOpen_CB() {
  auto* s = Services();
  // Checked again because the state may have changed while the confirmation was open.
  if (!s || s->CastleLevel() < activeTownLevel || checkOpened) return;
  checkOpened = true;
  auto self = WeakAs<ResourceForest>();
  s->ReqOpenBuildingPointGroup(static_cast<int16_t>(resourceBuildingPointGroupType), [self] {
    // A refused opening leaves the forest tappable.
    if (auto* f = self.Get()) f->checkOpened = false;
  });
}

void ResourceForest::OnNotiOpenBuildingPointGroup(nDataTables::BuildingPointGroupType openType) {
  // The sound comes before the type check, so it doesn't depend on which group was opened.
  if (auto* s = Services()) s->PlaySE("buildfield_expand");
  if (openType != resourceBuildingPointGroupType) return;
  // A repeated notification restarts the clearing instead of running two at once.
  clearing_.Stop();
  clearing_ = StartRoutine(Clear(this));
}

// The effect starts at 0 s, the trees vanish at 1 s and the end comes at 2 s. checkOpened must
// fall before onCleared, or the new placement would keep this forest. Outside the town neither
// step happens.
engine::Routine ResourceForest::Clear(ResourceForest* self) {
  if (self->openEffect) self->openEffect->SetActive(true);
  co_await engine::WaitSeconds{1};
  if (self->treeObj) self->treeObj->SetActive(false);
  co_await engine::WaitSeconds{1};
  auto* s = Services();
  if (s && s->IsInTown()) {
    self->checkOpened = false;
    // Stays last: the new placement can destroy this forest, so self must not be used after it.
    if (self->onCleared) self->onCleared();
  }
}

}  // namespace town
