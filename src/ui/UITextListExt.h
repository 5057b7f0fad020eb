// A scrolling list of paragraphs in one label: each paragraph is wrapped to the label's width
// once, and the label shows the window of lines the scroll value selects. Styles: plain text
// read from the top, chat read from the bottom, right-to-left text aligned top right.
//
//   auto* list = obj->AddComponent<ui::UITextListExt>();   // finds the first child label
//   list->style = ui::UITextListExt::Style::Chat;           // before it starts
//   list->Add("[FFD700]Bob[-]: hello");
//   list->SetScrollValue(0);                                // the oldest lines
//
// Hazards: paragraphs are kept per scene-object name for the whole run (mHistory), so two
// lists of one name share them and a rebuilt list shows the earlier paragraphs again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/UICamera.h"

namespace ui {

class UITextListExt : public engine::Clonable<UITextListExt>,
                      public widgets::UIEventHandler,
                      public widgets::DumpDetail {
 public:
  // The scroll value and the wrapped lines of all paragraphs.
  std::string DumpText() const override;
  enum class Style { Text = 0, Chat = 1, Arabic = 2 };
  struct Paragraph {
    std::string text;
    std::vector<std::string> lines;
  };
  using ParagraphList = std::vector<std::shared_ptr<Paragraph>>;

  UITextListExt() = default;
  UITextListExt(const UITextListExt&) = default;

  engine::WeakHandle<widgets::UILabel> textLabel;
  engine::WeakHandle<widgets::UIProgressBar> scrollBar;
  Style style = Style::Text;
  int paragraphHistory = 100;

  void Add(const std::string& text);
  void Clear();
  float ScrollValue() const { return mScroll; }
  void SetScrollValue(float value);
  ParagraphList& paragraphs();
  bool isValid() const;
  float lineHeight() const;
  int scrollHeight() const;
  int TotalLines() const { return mTotalLines; }

  void OnScroll(float delta) override;
  void OnDrag(engine::Vec2 delta) override;
  void OnScrollBar();

  // Paragraph lists by scene-object name, for the whole run.
  static std::map<std::string, std::shared_ptr<ParagraphList>>& mHistory();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Rebuild();
  void UpdateVisibleText();
  widgets::UILabel* Label() const { return textLabel.Get(); }

  float mScroll = 0;
  int mTotalLines = 0;
  int mLastWidth = 0, mLastHeight = 0;
  std::shared_ptr<ParagraphList> mParagraphs;
};

}  // namespace ui
