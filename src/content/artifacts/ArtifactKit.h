// Small pieces every artifact screen shares: the held list and the entries of the active
// preset, button binding that dies with the view, showing a part that may be missing, the grade
// colour, the notice toast, the UI manager's popups and the labels of an artifact.
//
//   content::artifacts::OnClick(backButton.Get(), this, &ArtifactFilterUI::OnClickBackButton);
//   for (const auto& e : content::artifacts::PresetEntries()) ...   // the active preset
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Delegates.h"
#include "core/GameNotification.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "ui/UIManager.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace nDataTables {
struct cItem_Artifactfragment;
struct cArtifactCategory;
enum class ArtifactDisplayCategoryType : int32_t;
enum class ArtifactType : int32_t;
enum class EffectTypeID : int32_t;
}  // namespace nDataTables

namespace content::artifacts {

using packet_client2continent::Artifact;
constexpr const char* kArtifactSheet = "String_UI_Artifact";
constexpr const char* kLordInfoSheet = "String_UI_LordInfo";
using packet_client2continent::MyEquipArtifactInfo;

template <class T>
void OnClick(widgets::UIButton* button, T* self, void (T::*method)()) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}
// The button at `path` below the view's object (made when missing).
template <class T>
void OnClickAt(T* self, const std::string& path, void (T::*method)()) {
  engine::Object* o = widgets::FindOrCreatePath(self->GetObject(), path);
  if (!o) return;
  auto* b = o->template GetComponent<widgets::UIButton>();
  OnClick(b ? b : o->template AddComponent<widgets::UIButton>(), self, method);
}

// The artifact hooks a screen reacts to, heard through an observer on the screen's object.
enum class ArtifactHook { Inventory, Equip, Fragments, Preset };
class ArtifactObserver : public core::GameNotification {
 public:
  std::function<void(ArtifactHook)> on;
  void OnUpdateArtifactInventory() override { Tell(ArtifactHook::Inventory); }
  void OnUpdateEquipArtifact() override { Tell(ArtifactHook::Equip); }
  void OnUpdateArtifactFragmentInventory() override { Tell(ArtifactHook::Fragments); }
  void OnNotiArtifactPresetChanged() override { Tell(ArtifactHook::Preset); }

 private:
  void Tell(ArtifactHook hook) {
    if (on) on(hook);
  }
};
// The observer on `self`'s object, calling `method` of `self` while it lives.
template <class T>
void Observe(T* self, void (T::*method)(ArtifactHook)) {
  engine::Object& o = self->GetObject();
  auto* observer = o.template GetComponent<ArtifactObserver>();
  if (!observer) observer = o.template AddComponent<ArtifactObserver>();
  auto weak = self->template WeakAs<T>();
  observer->on = [weak, method](ArtifactHook hook) {
    if (T* s = weak.Get()) (s->*method)(hook);
  };
}

void Show(engine::Object* o, bool on);
// The widget at `path` below `root`, made when missing.
template <class W>
W* WidgetAt(engine::Object& root, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(root, path);
  auto* w = o->template GetComponent<W>();
  return w ? w : o->template AddComponent<W>();
}
inline widgets::UILabel* LabelAt(engine::Object& root, const std::string& path) {
  return WidgetAt<widgets::UILabel>(root, path);
}
// Destroys every child of `parent` (detached at once, freed at the frame's end).
void DestroyChildren(engine::Object& parent);
// The fragment item's row, or null.
const nDataTables::cItem_Artifactfragment* FragmentRowOf(uint16_t itemType);
// The fragment rows of an artifact type, highest grade first.
std::vector<const nDataTables::cItem_Artifactfragment*> FragmentRowsOf(
    nDataTables::ArtifactType type);
// How many fragments of the item type the lord holds (0 without a slot).
int64_t HeldFragments(uint16_t itemType);
// The category's row, or null.
const nDataTables::cArtifactCategory* CategoryRow(nDataTables::ArtifactDisplayCategoryType type);
template <class W>
void Show(W* w, bool on) {
  if (w) Show(&w->GetObject(), on);
}

// Every owned artifact, in the store's order (empty before the list arrives).
std::vector<Artifact>* HeldArtifacts();
uint16_t CurrentPreset();
// Turns on the toggle of the active preset (preset 1 first) past the toggles' validators, which
// ask the server instead of switching.
void ShowActivePreset(const std::vector<widgets::UIToggle*>& toggles);
// The entries of the active preset, in the store's order.
std::vector<MyEquipArtifactInfo> PresetEntries();
// The first entry of any preset carrying the UUID, or null.
const MyEquipArtifactInfo* EquipEntryOf(const std::string& uuid);

int LevelOf(const Artifact& a);
std::string NameOf(const Artifact& a);
std::string ImageOf(const Artifact& a);
void PaintGrade(widgets::UISprite* sprite, int grade);
// The four effect slots of a type, grade and level (none without a row).
using EffectSlots = std::vector<std::pair<nDataTables::EffectTypeID, float>>;
EffectSlots EffectSlotsOf(nDataTables::ArtifactType type, int grade, int level);
// The value text of slot i, empty for a slot without an effect.
std::string EffectSlotValue(const EffectSlots& effects, std::size_t i);
// The effect label pairs of an artifact (open effects with their value, locked ones with the
// grade that opens them).
void SetEffectLabels(std::vector<widgets::UILabel*> names, std::vector<widgets::UILabel*> values,
                     const Artifact& a);
// Shows the row of each label pair that has a text and hides the unused ones, so a slot without
// an effect leaves no blank line.
void ShowFilledEffectRows(const std::vector<widgets::UILabel*>& names,
                          const std::vector<widgets::UILabel*>& values);

void Notice(const std::string& text);
void OkMessage(const std::string& text, core::voidDelegate onOk = {});
ui::UIManager* Manager();
void Close(ui::PopupType type);
void CloseAll();
bool HasRestorationBuilding();
// Opens the category screen once the restoration building can serve.
void OpenCategoryAfterBuildingCheck();
// The popup of that type with its controller, or null.
template <class T>
T* Open(ui::PopupType type) {
  ui::UIManager* m = Manager();
  return m ? m->MakePopup<T>(type) : nullptr;
}

}  // namespace content::artifacts
