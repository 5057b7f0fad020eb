// Two popups that greet a great man. The notice (PopupType GreatManNotify) is a two-second
// banner with his portrait, input blocked: he has joined (appearance, followed by the dialogue)
// or the conditions to recruit him are met. The appearance dialogue (PopupType GreatManAppear)
// fades his figure in and types his pages out letter by letter ("Message"); a tap finishes the
// page, the next tap turns it, and on the last page reports the scene as seen, after which the
// hub closes the dialogue and shows him in the town.
//
//   ui->MakePopup(ui::PopupType::GreatManNotify, true, {std::any(int32_t(type)), std::any(1)});
#pragma once

#include "ui/TypewriterEffect_Arabic.h"

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class GreatManNotifyPopup : public ui::PopupController {
 public:
  enum class GreatmanNotiType { Condition = 0, Appear = 1 };

  widgets::Part<widgets::UILabel> greatmanNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> greatmanMessageLabel{this, "Message"};
  widgets::Part<widgets::UITexture> greatmanTexture{this, "Portrait"};

  nDataTables::GreatManType greatManType{};
  bool checkAppear = false;
  bool blocking = false;

  void SetData(nDataTables::GreatManType type, GreatmanNotiType kind);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfoForAppear(nDataTables::GreatManType type);
  void SetInfoForCompleteCondition(nDataTables::GreatManType type);
  void OnClickBackButton() override;
  void BlockInput(bool on);

 protected:
  void Start() override;
  void OnDestroy() override;
};

class GreatManAppearPopup : public ui::PopupController {
 public:
  // Seconds a UTF-16 unit takes to appear.
  static constexpr float kTypeSecPerUnit = 0.03f;

  widgets::Part<widgets::UITexture> texture{this, "Figure/Portrait"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> messageLabel{this, "Message"};
  widgets::Part<engine::Object> arrow{this, "Arrow"};
  widgets::Part<engine::Object> greatManObj{this, "Figure"};
  widgets::Part<widgets::UIButton> nextButton{this, "NextButton"};

  nDataTables::GreatManType greatManType{};
  std::vector<std::string> dialogueList;
  std::size_t dialoguePage = 0;
  bool bFinishTypeEffect = false;
  bool blocking = false;
  engine::RoutineHandle typeEffect;
  // The right-to-left twin of the typewriter, put on the message label when the UI is Arabic.
  engine::WeakHandle<ui::TypewriterEffect_Arabic> TypeEffectArabic;

  void SetInfo(nDataTables::GreatManType type);
  void OnNext();
  void OnFinishTypeEffect();
  void OnClickBackButton() override { OnNext(); }
  void BlockInput(bool on);
  const std::string& Page() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RestartTypeEffect();
};

}  // namespace content
