/*
 * Plays one tutorial at a time as a flat list of scenes built from table rows, with a long speech
 * cut into one scene per page. The forced, contents and monster setters fill the list and fix the
 * kind, and SetScreen draws a scene by that kind. Setters called before Start only prepare the
 * list; Start draws it. Taps and the skip timer move ScenarioSceneIdx on and call SetScreen again.
 * An index past the end means the list is done: a forced tutorial goes to its next step or
 * finishes, the other kinds finish through TutorialManager.
 */
#include "tutorial/TutorialPopup.h"

#include <algorithm>
#include <climits>
#include <variant>

#include "base/Enum.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "field/DraggableObject.h"
#include "field/FieldMonsterPopups.h"
#include "field/FieldObject.h"
#include "routine/GameRoutine.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "town/TownThieves.h"
#include "tutorial/ScreenPositionViewer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTarget.h"
#include "widgets/ViewTemplate.h"

namespace tutorial {
namespace {

using nDataTables::CharacterPostionType;
using nDataTables::ContentsTutorialGroupType;
using nDataTables::TutorialSpecialAtionType;

// Height for the first wrap in AddScenes, so that the label's own height does not cut the text
// there. SplitString cuts the pages later with the real height.
constexpr int kUnboundedHeight = 1000000;

// An empty text is blank too, since all_of holds on an empty range; SplitString counts on that to
// stop once its text is used up.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
}

// A character picture's name stays a name inside its folder of the bundle.
bool IsPlainName(std::string_view name) {
  // "a/b" and ".." are refused, "a.b" passes. An empty name is refused as well, and
  // SetSpeechScreen then shows no picture.
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

// The instance is dereferenced unchecked, so the manager has to exist whenever a method here calls
// it.
TutorialManager& Manager() { return *TutorialManager::instance(); }

}  // namespace

void TutorialPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<TutorialPopup>();
  // A layout may lack any of these widgets: a null button is passed over. The handlers hold a weak
  // handle, so one that fires after the popup is gone does nothing.
  auto bind = [weak](widgets::UIButton* button, void (TutorialPopup::*method)()) {
    if (!button) return;
    widgets::EventDelegate::Set(button->onClick, [weak, method] {
      if (auto* s = weak.Get()) (s->*method)();
    });
  };
  bind(ScreenBtn.Get(), &TutorialPopup::SelectScreenBtn);
  bind(SkipBtnObj.Get(), &TutorialPopup::SelectSkipBtn);
  bind(battleSimulationSkipBtn.Get(), &TutorialPopup::SelectSkipBtn);
  bind(OkButton.Get(), &TutorialPopup::SelectOkBtn);
  // Closes only the skip confirmation, not the tutorial.
  bind(CloseButton.Get(), &TutorialPopup::OnClickBackButton);
  if (auto* type = TypeEffect.Get()) {
    widgets::EventDelegate::Set(type->onFinished, [weak] {
      if (auto* s = weak.Get()) s->OnFinishTypeEffect();
    });
  }
  if (OKPopupObj) OKPopupObj->SetActive(false);
  SetActiveSkipBtn(false);
  if (battleSimulationSkipBtn) battleSimulationSkipBtn->GetObject().SetActive(false);
}

void TutorialPopup::Start() {
  ui::PopupController::Start();
  if (OKPopupObj) OKPopupObj->SetActive(false);
  // From here on the setters draw their first scene themselves; until now they only filled the
  // list.
  started_ = true;
  SetScreen(ScenarioSceneIdx);
}

// ---- The scene list ---------------------------------------------------------------------------

template <class Row>
void TutorialPopup::AddScenes(const std::vector<const Row*>& rows, const char* sheet,
                              bool allSpeak) {
  // A silent row gives one scene, a speaking row one scene per page. Each page keeps the whole
  // row, which is how SkipSameSpeech can recognise the pages of one speech by their SpeechCsv.
  for (const Row* row : rows) {
    cScenario scene;
    // Fills only the member that matches the row's type. The others stay empty, and later code
    // tells the kind of a scene by which one is set.
    auto keep = [&](cScenario& s) {
      if constexpr (std::is_same_v<Row, nDataTables::cForcedTutorial_Scenario>)
        s.forcedTutoData = *row;
      if constexpr (std::is_same_v<Row, nDataTables::cContents_Tutorial>) s.contentsTutoData = *row;
      if constexpr (std::is_same_v<Row, nDataTables::cMonsterScenario>) s.monsterData = *row;
    };
    bool speaks = allSpeak;
    // Monster rows are not asked for RunSpeech; they speak because their caller passes allSpeak as
    // true. For the other two row types the column replaces allSpeak.
    if constexpr (!std::is_same_v<Row, nDataTables::cMonsterScenario>) speaks = row->RunSpeech == 1;
    if (!speaks) {
      keep(scene);
      ScenarioList.push_back(std::move(scene));
      continue;
    }
    const std::string text = rules::LocalText(sheet, row->SpeechCsv);
    // Starts as the unwrapped text, which is what remains when there is no label to wrap it.
    std::string wrapped = text;
    if (SpeechLabel) SpeechLabel->Wrap(text, wrapped, kUnboundedHeight);
    const std::vector<std::string> pages = SplitString(wrapped);
    // A speaking row without words shows nothing, and its actions never run.
    if (pages.empty())
      engine::log::Warning(std::string("TutorialPopup: no words for ") + sheet + " " +
                           std::to_string(row->SpeechCsv) + "; the scene is left out");
    for (const std::string& page : pages) {
      cScenario s;
      keep(s);
      s.text = page;
      ScenarioList.push_back(std::move(s));
    }
  }
}

// Cuts text into pages of the label's height. Each round takes what fits off the front: if
// "A\nB\nC" gives the page "A\nB", "\nC" is left, its leading break is dropped, and "C" becomes
// the second page. The erase counts the page's characters, so a page must be an exact prefix of
// what is left; AddScenes therefore wraps to the label's width beforehand.
std::vector<std::string> TutorialPopup::SplitString(const std::string& text) const {
  std::vector<std::string> pages;
  auto* label = const_cast<TutorialPopup*>(this)->SpeechLabel.Get();
  // Without a label there is no height to cut by: the text is one page, or none when blank.
  if (!label) {
    if (!IsBlank(text)) pages.push_back(text);
    return pages;
  }
  const int height = std::max(1, label->Height());
  std::string rest = text;
  for (;;) {
    std::string page;
    const bool all = label->Wrap(rest, page, height);
    // Tested before anything is erased. An empty page would take nothing off the rest and the loop
    // would never end; a blank rest means that only trailing breaks are left, which get no page.
    if (IsBlank(rest) || IsBlank(page)) break;
    rest.erase(0, std::min(page.size(), rest.size()));
    // The break between two pages starts the next one: it goes before that page is cut, so
    // every page gets the label's full height.
    if (!rest.empty() && rest.front() == '\n') rest.erase(0, 1);
    // Done after the erase above, which has to count the page together with its leading break.
    if (!page.empty() && page.front() == '\n') page.erase(0, 1);
    pages.push_back(page);
    if (all) break;
  }
  return pages;
}

// Leaves ScenarioSceneIdx as it is, while the two setters below put it back to 0.
void TutorialPopup::SetForcedData(int step) {
  ScenarioType = eScenarioType::FORCED;
  ForcedStepIdx = step;
  ScenarioList.clear();
  const auto table = datatables::TutorialTable();
  Manager().curForcedTutorialGroupType = table->GetForcedTutorialGroupType(step);
  AddScenes(table->GetForcedScenarioList(step), "String_Explain_ForcedTutorial", false);
  SetForcedFieldTutoData(step);
  if (started_) SetScreen(ScenarioSceneIdx);
}

// An empty list ends the tutorial as soon as it is drawn, because index 0 is already past the end.
void TutorialPopup::SetContentsData(ContentsTutorialGroupType type) {
  ScenarioType = eScenarioType::CONTENTS;
  ScenarioList.clear();
  ScenarioSceneIdx = 0;
  AddScenes(datatables::TutorialTable()->GetContentsScenarioList(type),
            "String_Explain_ContentsTutorial", false);
  if (started_) SetScreen(0);
}

void TutorialPopup::SetMonsterData(ContentsTutorialGroupType type,
                                   const packet_client2continent::FieldMonsterShortInfo& monster) {
  ScenarioType = eScenarioType::MONSTER;
  // Kept for EndMonsterTutorial, which opens this monster's info popup after the last scene.
  fieldMonsterShortInfo = monster;
  ScenarioList.clear();
  ScenarioSceneIdx = 0;
  AddScenes(datatables::TutorialTable()->GetMonsterScenarioList(type),
            "String_Explain_MonsterTutorial", true);
  if (started_) SetScreen(0);
}

void TutorialPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null on a type mismatch, so the argument is ignored unless
  // it was stored as exactly an int. An enum value put in directly would not match.
  const int* group = std::any_cast<int>(&args.front());
  if (group) Manager().PlayContentsTutoAfterCheck(static_cast<ContentsTutorialGroupType>(*group));
}

// ---- Scenes -----------------------------------------------------------------------------------

void TutorialPopup::SetScreen(int index) {
  // With NONE nothing is drawn, so Start may run before a setter has chosen a kind.
  switch (ScenarioType) {
    case eScenarioType::FORCED:
      return SetForcedScreen(index);
    case eScenarioType::CONTENTS:
      return SetContentsScreen(index);
    case eScenarioType::MONSTER:
      return SetMonsterScreen(index);
    case eScenarioType::NONE:
      return;
  }
}

void TutorialPopup::SetForcedScreen(int index) {
  // With 5 scenes, index 5 moves on to the next step at index 0. An empty list is excluded here,
  // since it would pass for a finished step; the check further down ends the tutorial instead.
  if (index >= static_cast<int>(ScenarioList.size()) && !ScenarioList.empty()) {
    // The step is done: the next one plays on its own group's data.
    ScenarioSceneIdx = index = 0;
    ++ForcedStepIdx;
    const auto table = datatables::TutorialTable();
    if (table->GetForcedScenarioList(ForcedStepIdx).empty()) {
      // Emptied so that a further tap lands in the empty-list check below and does not advance the
      // step again.
      ScenarioList.clear();
      Manager().StartFinishForcedTutorial();
      return;
    }
    // Comes before the scene is drawn, so that the wallet and experience changes below are made on
    // the new group's data.
    Manager().SetForcedTutoData(table->GetForcedTutorialGroupType(ForcedStepIdx));
    ScenarioType = eScenarioType::FORCED;
    ScenarioList.clear();
    Manager().curForcedTutorialGroupType = table->GetForcedTutorialGroupType(ForcedStepIdx);
    AddScenes(table->GetForcedScenarioList(ForcedStepIdx), "String_Explain_ForcedTutorial", false);
    SetForcedFieldTutoData(ForcedStepIdx);
  }
  // Also reached when a step has rows but none of them produced a scene, as with speaking rows
  // that have no words.
  if (ScenarioList.empty()) {
    Manager().StartFinishForcedTutorial();
    return;
  }
  curScenario = ScenarioList[index];
  const auto& row = *curScenario->forcedTutoData;
  engine::log::Info("TutorialPopup: " + base::EnumName(row.ForcedTutorialGroupType) + " scene " +
                    std::to_string(index) + " " + base::EnumName(row.TutorialSpecialAtionType));
  SetSpeechScreen(row.RunSpeech == 1, row.CharacterPostionType, row.Character,
                  rules::LocalText("String_Name_NPC", row.NPCNameCsv),
                  curScenario->text.value_or(""));
  // The simulated wallet and the lord's experience grow as the scenes say.
  ChangeWallet(row.FoodIncreaseAmount, row.WoodIncreaseAmount, 0, 0, 0);
  IncreaseExp(row.ExpIncreaseAmount);
  InitMarchData(index);
  SetActiveSkipBtn(row.SkipButton == 1);
  SetSPActionScreen(row.RunSPAction == 1, row.TutorialSpecialAtionType);
  {
    auto weak = WeakAs<TutorialPopup>();
    const int scene = index;
    // A copy, because row refers into curScenario, which may hold another scene by the time the
    // delayed call runs.
    const nDataTables::cForcedTutorial_Scenario shown = row;
    if (auto* hub = routine::GameRoutine::instance())
      hub->DelayVoidDelegate(0, [weak, scene, shown] {
        if (auto* self = weak.Get()) self->SetCamera(scene, shown);
      });
  }
  SetSkipTimer(row.SkipTime);
  if (row.SavePoint == 1) Manager().SaveForcedTutoStep(row.ForcedTutorialGroupType);
}

void TutorialPopup::SetContentsScreen(int index) {
  // SelectSkipBtn also comes here, by passing the list's size as the index.
  if (index >= static_cast<int>(ScenarioList.size())) {
    Manager().FinishContentsTuto();
    return;
  }
  curScenario = ScenarioList[index];
  const auto& row = *curScenario->contentsTutoData;
  engine::log::Info("TutorialPopup: " + base::EnumName(row.ContentsTutorialGroupType) + " scene " +
                    std::to_string(index) + " " + base::EnumName(row.TutorialSpecialAtionType));
  SetSpeechScreen(row.RunSpeech == 1, row.CharacterPostionType, row.Character,
                  rules::LocalText("String_Name_NPC", row.NPCNameCsv),
                  curScenario->text.value_or(""));
  SetSPActionScreen(row.RunSPAction == 1, row.TutorialSpecialAtionType);
  SetSkipTimer(row.SkipTime);
  // This second skip button depends on the group alone, not on HaveSkipBtn, so both buttons can
  // show at once; they share one handler.
  if (battleSimulationSkipBtn)
    battleSimulationSkipBtn->GetObject().SetActive(
        row.ContentsTutorialGroupType == ContentsTutorialGroupType::CTGT_BattleVisualization);
  SetActiveSkipBtn(row.HaveSkipBtn == 1);
  if (row.SavePoint == 1) Manager().SaveContentsTutoStep(row.ContentsTutorialGroupType);
}

// Monster rows always speak over the black background. No skip timer is started and the skip
// button is left as it was, so taps lead through the scenes.
void TutorialPopup::SetMonsterScreen(int index) {
  if (index >= static_cast<int>(ScenarioList.size())) {
    EndMonsterTutorial();
    return;
  }
  curScenario = ScenarioList[index];
  const auto& row = *curScenario->monsterData;
  engine::log::Info("TutorialPopup: " + base::EnumName(row.ContentsTutorialGroupType) + " scene " +
                    std::to_string(index));
  SetSpeechScreen(true, row.CharacterPostionType, row.Character,
                  rules::LocalText("String_Name_NPC", row.NPCNameString),
                  curScenario->text.value_or(""));
  SetSPActionScreen(true, TutorialSpecialAtionType::TSAT_BlackBG);
  if (row.SavePoint == 1) Manager().SaveContentsTutoStep(row.ContentsTutorialGroupType);
}

void TutorialPopup::EndMonsterTutorial() {
  // Copied before the finish, which may close this popup; the info popup then does not depend on
  // its members.
  const auto monster = fieldMonsterShortInfo;
  Manager().FinishContentsTuto();
  field::OpenFieldMonsterInfoPopup(monster, monster.Pos.value_or(std::vector<int32_t>{}));
}

void TutorialPopup::SetSpeechScreen(bool show, CharacterPostionType position,
                                    const std::string& character, const std::string& name,
                                    const std::string& text) {
  if (SpeechObj) SpeechObj->SetActive(show);
  // A silent scene has no page to reveal: the first tap moves on.
  if (!show) {
    bFinishTypeEffect = true;
    return;
  }
  // The match is case-sensitive and anywhere in the name: "BigMonster" is looked up as
  // "MonsterTexture/BigMonster", "Guide" as "LordImage/Guide".
  const std::string folder =
      character.find("Monster") != std::string::npos ? "MonsterTexture/" : "LordImage/";
  // A picture the resources lack leaves the widget without a texture.
  const rules::GameUtils::TexturePath path{
      IsPlainName(character) ? folder + character : std::string(), "png"};
  const std::string picture =
      !path.path.empty() && rules::GameUtils::LoadTexture(path) ? path.path : std::string();
  widgets::UITexture* left = CharLeft.Get();
  widgets::UITexture* right = CharRight.Get();
  // A position that is neither left nor right hides both pictures.
  if (left) left->GetObject().SetActive(position == CharacterPostionType::CPT_Left);
  if (right) right->GetObject().SetActive(position == CharacterPostionType::CPT_Right);
  if (position == CharacterPostionType::CPT_Left && left) left->mainTexture = picture;
  if (position == CharacterPostionType::CPT_Right && right) right->mainTexture = picture;
  if (NameLabel) NameLabel->SetText(name);
  // A page still being revealed ends first, so that it cannot write itself over the new one.
  if (auto* type = TypeEffect.Get()) type->Finish();
  if (SpeechLabel) SpeechLabel->SetText(text);
  // A text of 0 or 1 UTF-16 units has nothing to reveal, so the first tap moves on. "A" counts as
  // finished; "Hi" has length 2 and restarts the typewriter.
  bFinishTypeEffect = base::Utf16Length(text) < 2;
  if (auto* type = TypeEffect.Get()) {
    if (bFinishTypeEffect)
      type->Finish();
    else
      type->ResetToBeginning();
  }
  // Finishing the typewriter at once reported it finished; a longer page still reveals.
  bFinishTypeEffect = base::Utf16Length(text) < 2;
}

void TutorialPopup::SetSPActionScreen(bool run, TutorialSpecialAtionType action) {
  engine::Object* target = SpecialObjTarget.Get();
  // Runs even when the new scene has no action, so that the previous scene's object disappears.
  if (target)
    for (engine::Object* child : target->Children()) child->SetActive(false);
  if (!run || !target) return;
  curSAObject.Reset();
  const std::string name = base::EnumName(action);
  std::string key = name;
  // Actions of one family share one object: any name containing "Cursor" uses the key
  // "TSAT_Cursor", and likewise for "Active" and "Arrow", tested in that order. Other names, such
  // as "TSAT_BlackBG", keep a key of their own.
  if (name.find("Cursor") != std::string::npos)
    key = "TSAT_Cursor";
  else if (name.find("Active") != std::string::npos)
    key = "TSAT_Active";
  else if (name.find("Arrow") != std::string::npos)
    key = "TSAT_Arrow";
  engine::Object* object = nullptr;
  // The dictionary holds weak handles, so an entry whose object has gone yields null and the
  // object is made again below.
  if (auto it = SpecialActionObjDic.find(key); it != SpecialActionObjDic.end())
    object = it->second.Get();
  if (!object) {
    // Built from its layout when there is one, otherwise a child found or created under the key's
    // name.
    const auto path = GetActionObeject(key);
    object = path ? widgets::AddChild(*target, *path) : widgets::FindOrCreatePath(*target, key);
    if (object) SpecialActionObjDic[key] = object->Weak();
  }
  if (!object) return;
  // The cursor object is shared between scenes, so the old target is dropped before the object is
  // shown again.
  if (auto* cursor = object->GetComponent<TutorialCursor>()) cursor->pointedAt.Reset();
  object->SetActive(true);
  curSAObject = object->Weak();
  // Gets the full action, not the shared key, since one object serves several actions.
  SetSPAction(action);
}

std::optional<std::string> TutorialPopup::GetActionObeject(const std::string& _ObjName) {
  const std::string path = ui::UIManager::LayoutPath("UI/Tutorial/" + _ObjName);
  if (!widgets::ViewTemplates::Exists(path)) return std::nullopt;
  return path;
}

// ---- Advancing --------------------------------------------------------------------------------

void TutorialPopup::SelectScreenBtn() {
  // The first tap only completes the page being revealed; the next one moves on.
  if (!bFinishTypeEffect) {
    if (auto* type = TypeEffect.Get()) type->Finish();
    bFinishTypeEffect = true;
    return;
  }
  if (ScenarioType == eScenarioType::NONE || !curScenario) return;
  // While the skip timer runs, taps are ignored except in a speaking forced scene. Monster scenes
  // are not held by it.
  if (ScenarioType != eScenarioType::MONSTER && waitSkipTime) {
    const bool speakingForced =
        curScenario->forcedTutoData && curScenario->forcedTutoData->RunSpeech == 1;
    if (!speakingForced) return;
  }
  // True means that the tap was spent on the thief, so the scene stays.
  if (HitThief()) return;
  ++ScenarioSceneIdx;
  SetScreen(ScenarioSceneIdx);
}

void TutorialPopup::OnFinishTypeEffect() { bFinishTypeEffect = true; }

void TutorialPopup::SetSkipTimer(float seconds) {
  // Zero or less starts no timer, and does not stop one that is already running.
  if (seconds <= 0) return;
  skipTimer.Stop();
  skipTimer = StartRoutine(SkipTimer(this, seconds));
}

engine::Routine TutorialPopup::SkipTimer(TutorialPopup* self, float seconds) {
  self->waitSkipTime = true;
  // Unscaled time: the timer runs on while the game time is scaled or paused.
  const double end = self->GetEngine().UnscaledTime() + seconds;
  engine::WaitUntil wait{[self, end] { return self->GetEngine().UnscaledTime() >= end; }};
  co_await wait;
  // Cleared before acting: SelectScreenBtn below would otherwise ignore the call as it ignores a
  // tap during the wait.
  self->waitSkipTime = false;
  // Read when the time is up, not when the timer started, because a tap in a speaking forced scene
  // may have moved on meanwhile.
  const auto& scene = self->curScenario;
  const int index = self->ScenarioSceneIdx;
  engine::log::Info("TutorialPopup: the skip timer acts on scene " + std::to_string(index));
  // A speaking forced scene jumps over all remaining pages of its speech; any other scene is
  // treated as if the screen had been tapped.
  if (scene && scene->forcedTutoData && scene->forcedTutoData->SkipTime > 0 &&
      scene->forcedTutoData->RunSpeech == 1) {
    self->SkipSameSpeech();
  } else {
    self->SelectScreenBtn();
  }
}

void TutorialPopup::SkipSameSpeech() {
  bFinishTypeEffect = true;
  // Needs a current forced scene; SkipTimer checks that before calling.
  const auto& row = *curScenario->forcedTutoData;
  int target = static_cast<int>(ScenarioList.size());
  for (int i = 0; i < static_cast<int>(ScenarioList.size()); ++i) {
    const auto& other = ScenarioList[i].forcedTutoData;
    // The SceneNum test keeps the search from going back. With speeches 10, 11, 11, 12 in scenes
    // 1, 2, 2, 3 and the first page of 11 showing, index 0 differs but is earlier, 1 and 2 are the
    // same speech, and index 3 is taken.
    if (other && other->SpeechCsv != row.SpeechCsv && other->SceneNum > row.SceneNum) {
      target = i;
      break;
    }
  }
  // With no later other speech the step ends, as after its last scene.
  ScenarioSceneIdx = target;
  SetScreen(ScenarioSceneIdx);
}

// ---- Skipping ---------------------------------------------------------------------------------

void TutorialPopup::SelectSkipBtn() {
  if (!curScenario) return;
  if (curScenario->forcedTutoData) {
    // Without the group skip the player is asked first, and OK skips the whole forced tutorial.
    // With it, only the rest of this step is passed over.
    if (curScenario->forcedTutoData->TutorialGroupSkip != 1) {
      if (OKPopupObj) OKPopupObj->SetActive(true);
      return;
    }
    // The rest of the step: its field clocks and a camera glide they started end here.
    fieldCameraCoroutine.Stop();
    fieldObjectCoroutine.Stop();
    StopRoutines();
    if (auto* field = field::FieldObject::Current())
      if (auto* drag = field->GetDraggableObject()) drag->StopMoveToTarget();
    engine::log::Info("TutorialPopup: the rest of the step is skipped");
    // The last scene is still played, so its own row takes effect, save point included: with 8
    // scenes the index becomes 7. The scenes between are not run.
    ScenarioSceneIdx = static_cast<int>(ScenarioList.size()) - 1;
    SetScreen(ScenarioSceneIdx);
    return;
  }
  // A scene holds exactly one kind of row, so with the other two ruled out the monster row must be
  // set.
  const auto group = curScenario->contentsTutoData
                         ? curScenario->contentsTutoData->ContentsTutorialGroupType
                         : curScenario->monsterData->ContentsTutorialGroupType;
  auto weak = WeakAs<TutorialPopup>();
  // The callback runs only after a reply without error, by which time the popup may be gone; hence
  // the weak handle.
  Manager().SkipContentsTuto(group, [weak] {
    auto* self = weak.Get();
    if (!self) return;
    self->StopRoutines();
    if (auto* object = self->curSAObject.Get()) object->SetActive(false);
    self->DestroyThief();
    // The size as index is past the end, so the normal ending runs; for a monster tutorial that
    // also opens the monster's info popup.
    self->SetScreen(static_cast<int>(self->ScenarioList.size()));
  });
}

void TutorialPopup::SelectOkBtn() {
  // Stopped first, so that the skip timer cannot move to another scene while the skip is under
  // way.
  StopRoutines();
  if (OKPopupObj) OKPopupObj->SetActive(false);
  Manager().SkipForcedTuto();
}

void TutorialPopup::OnClickBackButton() {
  if (OKPopupObj) OKPopupObj->SetActive(false);
}

void TutorialPopup::SetActiveSkipBtn(bool active) {
  if (SkipBtnObj) SkipBtnObj->GetObject().SetActive(active);
}

void TutorialPopup::StopRoutines() {
  skipTimer.Stop();
  // A stopped SkipTimer never reaches its own reset, and the flag left on would keep blocking
  // taps.
  waitSkipTime = false;
  StopAllRoutines();
}

const engine::Camera* TutorialPopup::cam() const {
  return GetObject().GetComponentInChildren<engine::Camera>();
}

// Returns true when the tap was used up by a hit. Only a contents scene with the thief action can
// do that; in other scenes the tap simply advances.
bool TutorialPopup::HitThief() {
  const auto* scene = curScenario ? &*curScenario : nullptr;
  const auto action = scene && scene->contentsTutoData
                          ? scene->contentsTutoData->TutorialSpecialAtionType
                          : nDataTables::TutorialSpecialAtionType::TSAT_None;
  if (action != nDataTables::TutorialSpecialAtionType::TSAT_Attack_ThiefInTown) return false;
  engine::Object* carrier = thief.Get();
  auto* target = carrier ? carrier->GetComponentInChildren<town::ThiefInfo>() : nullptr;
  if (!target) {
    // Nothing to hit: the scene moves on as any other.
    DestroyThief();
    return false;
  }
  target->OnClickThief();
  // Asked after the hit: until it reports the last one, every tap goes to the thief. The last hit
  // removes the thief and lets the same tap advance the scene.
  if (!target->CheckBeAttackedLast()) return true;
  DestroyThief();
  return false;
}

// ---- The cursor --------------------------------------------------------------------------------

std::string TutorialCursor::DumpText() const {
  // Gives for example "at=Panel/Button", just "at=Button" for an object without a parent, and an
  // empty text when nothing is pointed at.
  const engine::Object* at = pointedAt.Get();
  if (!at) return {};
  const engine::Object* parent = at->Parent();
  return "at=" + (parent ? parent->Name() + "/" : std::string()) + at->Name();
}

// SetSPActionScreen hides the shared cursor and shows it again for each cursor scene, so the extra
// effect is set anew from that scene's row. The popup is looked up only while none is held. A
// monster row or no row leaves the effect as it was.
void TutorialCursor::OnEnable() {
  if (!popup.Get())
    if (auto* ui = ui::UIManager::instance())
      if (auto* shown = ui->GetPopupObj<TutorialPopup>(ui::PopupType::Tutorial))
        popup = shown->WeakAs<TutorialPopup>();
  const TutorialPopup* player = popup.Get();
  if (!player) return;
  const TutorialPopup::ScenarioRow row = player->GetCurrentScenario();
  int32_t cursorEffect = 0;
  if (const auto* forced = std::get_if<const nDataTables::cForcedTutorial_Scenario*>(&row))
    cursorEffect = (*forced)->CursorEffect;
  else if (const auto* content = std::get_if<const nDataTables::cContents_Tutorial*>(&row))
    cursorEffect = (*content)->CursorEffect;
  else
    return;
  if (engine::Object* extra = effect.Get()) extra->SetActive(cursorEffect == 1);
}

void RegisterTutorialPopup() {
  ui::UIManager::RegisterPopupController<TutorialPopup>(ui::PopupType::Tutorial);
  // The static's initialiser runs once, so repeated calls register the component kinds a single
  // time, while the popup controller above is registered on each call.
  static const bool kinds = [] {
    RegisterTutorialTargetKind();
    RegisterScreenPositionViewerKind();
    widgets::ViewTemplates::RegisterComponentType<TutorialCursor>("TutorialCursor");
    return true;
  }();
  (void)kinds;
}

}  // namespace tutorial
