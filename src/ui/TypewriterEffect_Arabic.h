// Reveals a label's text character by character, as it was set (not as wrapped), with an
// optional fade-in, pauses after sentence ends and new lines, and a finished event. Mark-up
// symbols are skipped whole, so no tag ever shows half revealed.
//
//   auto* tw = labelObj->AddComponent<ui::TypewriterEffect_Arabic>();
//   tw->charsPerSecond = 30;
//   widgets::EventDelegate::Add(tw->onFinished, [] { /* next line */ });
//
// Runs on real time; enabling the component restarts it, disabling it shows the whole text.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace widgets {
class UIScrollView;
}

namespace ui {

class TypewriterEffect_Arabic : public engine::Clonable<TypewriterEffect_Arabic> {
 public:
  TypewriterEffect_Arabic() = default;
  TypewriterEffect_Arabic(const TypewriterEffect_Arabic&) = default;

  struct FadeEntry {
    int index = 0;
    std::string text;
    float alpha = 0;
  };

  static inline TypewriterEffect_Arabic* current = nullptr;

  int charsPerSecond = 20;
  float fadeInTime = 0;
  float delayOnPeriod = 0;
  float delayOnNewLine = 0;
  // Kept in place as the text grows; may be unset.
  widgets::UIScrollView* scrollView = nullptr;
  bool keepFullDimensions = false;
  widgets::EventList onFinished;

  bool isActive() const { return mActive; }
  void ResetToBeginning();
  void Finish();

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Step();
  void RunFinished();
  void UpdateScrollViewPosition();
  widgets::UILabel* mLabel = nullptr;
  std::string mFullText;
  int mCurrentOffset = 0;  // bytes of mFullText revealed (always at a character boundary)
  double mNextChar = 0;
  bool mReset = true;
  bool mActive = false;
  std::vector<FadeEntry> mFade;
};

}  // namespace ui
