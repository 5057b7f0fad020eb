/*
 * Fills and runs a popup that shows the two sides of a battle, each with a name, a power, pictures
 * and a foldable list of effects. Both sides share SetSide, while the SetInfo functions around it
 * choose the pictures: a leader's portrait, or on the right possibly a monster sprite. Awake
 * prepares the hidden effectRow that SetSide later hands over for each effect. Folding runs
 * separately: OnDrawer plays a scale tween on the side's grid, and the tween's end leads to
 * OnFinishDrawer, which changes the arrow.
 */
#include "social/mail/MailBattleBuffInfoPopup.h"

#include "base/Format.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "social/mail/MailWidgets.h"
#include "ui/CommonList.h"
#include "ui/ValueTweens.h"
#include "widgets/Tween.h"

namespace social {

using mailui::Bind;
using mailui::kMail;
using mailui::Show;

void MailBattleBuffInfoPopup::Awake() {
  PopupController::Awake();
  mailui::EffectCell(effectRow.Get());
  Show(effectRow.Get(), false);
  Bind(backButton.Get(), this, &MailBattleBuffInfoPopup::OnClickBackButton);
  auto weak = WeakAs<MailBattleBuffInfoPopup>();
  for (const bool ally : {true, false}) {
    widgets::UIButton* button = ally ? allyDrawerButton.Get() : enemyDrawerButton.Get();
    if (!button) continue;
    // The handler holds a weak handle, so a tap that arrives after the popup is gone does nothing;
    // ally is copied, giving each button its own side.
    widgets::EventDelegate::Set(button->onClick, [weak, ally] {
      if (auto* self = weak.Get()) self->OnDrawer(ally);
    });
    // Both lists start unfolded.
    if (auto* arrow = ally ? allyArrow.Get() : enemyArrow.Get()) arrow->SetSpriteName("BigArrow");
  }
}

void MailBattleBuffInfoPopup::OnDrawer(bool ally) {
  widgets::UIGrid* grid = ally ? allyGrid.Get() : enemyGrid.Get();
  if (!grid) return;
  engine::Object& section = grid->GetObject();
  auto* fold = section.GetComponent<widgets::TweenScale>();
  // The tween and its finish handler are added together and only when missing, so repeated taps do
  // not stack up handlers.
  if (!fold) {
    fold = ui::AddFoldTween(section);
    auto weak = WeakAs<MailBattleBuffInfoPopup>();
    const std::string drawer = ally ? "AllyDrawer" : "EnemyDrawer";
    // section is captured by reference, so the handler tests the popup handle first and touches
    // the section only while the popup exists.
    widgets::EventDelegate::Add(fold->onFinished, [weak, drawer, &section] {
      auto* self = weak.Get();
      auto* t = self ? section.GetComponent<widgets::TweenScale>() : nullptr;
      if (t) self->OnFinishDrawer(drawer, t->Factor() > 0.5f);
    });
  }
  // At factor 1 the test 1 < 0.5 fails and the list folds; at 0 it unfolds, and a tap at 0.3
  // during folding opens it again.
  fold->Play(fold->Factor() < 0.5f);
}

// Cells are appended and the grid is not cleared here, so a second call for the same side would
// list its effects after the earlier ones. Without the grid or effectRow, the name and power are
// still set.
void MailBattleBuffInfoPopup::SetSide(bool ally, const std::string& init, const std::string& name,
                                      float power, const Effects& effects) {
  const std::string shown = rules::GameUtils::GetAllianceInitialWithText(init, name);
  widgets::UILabel* names[] = {ally ? allyName.Get() : enemyName.Get(),
                               ally ? allyListName.Get() : enemyListName.Get()};
  for (widgets::UILabel* label : names)
    if (label) label->SetText(shown);
  if (auto* label = ally ? allyPower.Get() : enemyPower.Get())
    label->SetText(rules::LocalText(kMail, 10068, base::Format("{0:#,0.}", power)));
  widgets::UIGrid* grid = ally ? allyGrid.Get() : enemyGrid.Get();
  engine::Object* row = effectRow.Get();
  if (!grid || !row) return;
  for (const auto& effect : effects) mailui::AddCommonCell(*row, *grid)->SetInfoForEffect(effect);
  grid->Reposition();
}

void MailBattleBuffInfoPopup::SetInfo_Left(const std::string& _AllianceInit,
                                           const std::string& _LordName, float _Power,
                                           nDataTables::GreatManType _GreatmanType,
                                           const Effects& _EffectList) {
  SetSide(true, _AllianceInit, _LordName, _Power, _EffectList);
  const std::string image = rules::GameUtils::GetSmallGreatManImage(_GreatmanType);
  for (auto* t : {allyPortrait.Get(), allyLordIcon.Get()})
    if (t) t->mainTexture = image;
}

void MailBattleBuffInfoPopup::SetInfo_Right(const std::string& _AllianceInit,
                                            const std::string& _LordName, float _Power,
                                            nDataTables::GreatManType _GreatmanType,
                                            const Effects& _EffectList) {
  // Both overloads switch all four picture parts, so the result does not depend on which were
  // active before.
  Show(enemyMonsterIcon.Get(), false);
  Show(enemyMonsterSprite.Get(), false);
  Show(enemyLordIcon.Get(), true);
  Show(enemyPortrait.Get(), true);
  SetSide(false, _AllianceInit, _LordName, _Power, _EffectList);
  const std::string image = rules::GameUtils::GetSmallGreatManImage(_GreatmanType);
  for (auto* t : {enemyPortrait.Get(), enemyLordIcon.Get()})
    if (t) t->mainTexture = image;
}

void MailBattleBuffInfoPopup::SetInfo_Right(const std::string& _AllianceInit,
                                            const std::string& _LordName, float _Power,
                                            std::shared_ptr<widgets::UIAtlas> _Atlas,
                                            const std::string& _SpriteName,
                                            const Effects& _EffectList) {
  Show(enemyMonsterIcon.Get(), true);
  Show(enemyMonsterSprite.Get(), true);
  Show(enemyLordIcon.Get(), false);
  Show(enemyPortrait.Get(), false);
  for (auto* s : {enemyMonsterIcon.Get(), enemyMonsterSprite.Get()})
    if (s) {
      s->SetAtlas(_Atlas);
      s->SetSpriteName(_SpriteName);
    }
  SetSide(false, _AllianceInit, _LordName, _Power, _EffectList);
}

// The side is read from the text: "AllyDrawer" contains "Ally", while "EnemyDrawer" does not and
// falls to the enemy arrow.
void MailBattleBuffInfoPopup::OnFinishDrawer(const std::string& drawer, bool open) {
  widgets::UISprite* arrow =
      drawer.find("Ally") != std::string::npos ? allyArrow.Get() : enemyArrow.Get();
  if (arrow) arrow->SetSpriteName(open ? "BigArrow" : "BigArrow2");
}

void MailBattleBuffInfoPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::MailBattleBuffInfo);
}

}  // namespace social
