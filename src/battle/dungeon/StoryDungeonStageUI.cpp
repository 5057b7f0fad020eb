/*
 * Shows the story-dungeon stages as one page per chapter and opens the popups for a stage or a
 * chapter's reward. InitUI runs three steps in order: InitData finds the last cleared and the
 * coming stage and groups the table rows by chapter, SetChapterList rebuilds the pages and chooses
 * one, and SetFirstCenter shows it. Each page places its stage icons on a grid and then joins them
 * with lines, which need the icons' final positions and states. A change of the clear info runs
 * the same path again, so icons, lines and pages are rebuilt rather than updated.
 */
#include "battle/dungeon/StoryDungeonStageUI.h"

#include <algorithm>
#include <cmath>

#include "base/Enum.h"
#include "battle/dungeon/StoryDungeonBattleScreens.h"
#include "battle/dungeon/StoryDungeonRows.h"
#include "battle/dungeon/StoryDungeonRunPopups.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "protocol/DataLoadCommands.h"
#include "rules/battle/StoryDungeonRules.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "widgets/ViewTemplate.h"

namespace battle {

namespace {

namespace GU = rules::GameUtils;
namespace nd = nDataTables;
constexpr const char* kSheet = "String_UI_StoryDungeon";
constexpr const char* kNames = "String_Name_StoryDungeon";

// Gives a pointer into the table, not a copy, and null for a chapter without a display row;
// callers have to check for that.
const nd::cStoryDungeon_ChapterDisplay* DisplayOf(nd::StoryDungeonChapterType c) {
  for (const auto& row : DungeonTable().StoryDungeon_ChapterDisplay)
    if (row.StoryDungeonChapterType == c) return &row;
  return nullptr;
}

// Sits on the stage map's own object and passes the notification on through a weak handle, so one
// that arrives after the screen is gone does nothing.
class ClearInfoObserver : public core::GameNotification {
 public:
  engine::WeakHandle<StoryDungeonStageUI> screen;
  void OnUpdateStoryDungeonClearInfo() override {
    if (auto* s = screen.Get()) s->OnUpdateStoryDungeonClearInfo();
  }
};

}  // namespace

// ---- Stage icon -------------------------------------------------------------------------------

void StoryDungeonStageIcon::Awake() {
  View::Awake();
  auto weak = WeakAs<StoryDungeonStageIcon>();
  BindTo(iconBtn.Get(), weak, &StoryDungeonStageIcon::OnClickIcon);
  BindTo(chapterRewardMark.Get(), weak, &StoryDungeonStageIcon::OnClickChapterClearRewardBtn);
  naviEffect->SetActive(false);
  // Without the art the markers still read as what they are.
  if (currentMark->SpriteName().empty()) currentMark->SetSpriteName("storymode_stage_current");
  if (clearMark->SpriteName().empty()) clearMark->SetSpriteName("storymode_stage_clear");
}

// The marker carries the quest mark's sprite, so the stage the quest names reads as marked.
void StoryDungeonStageIcon::SetQuestNaviEff() {
  naviEffect->SetActive(true);
  // An object that already holds a QuestEff child is not given the effect a second time.
  if (!naviEffect->Find("QuestEff")) widgets::AddQuestNaviEffect(*naviEffect);
}

void StoryDungeonStageIcon::SetInfo(const nd::cStoryDungeon_DATA* coming,
                                    const cStoryDungeonDataGroup& group,
                                    const nd::cStoryDungeon_ChapterDisplay* display,
                                    bool isLastDungeon) {
  // Kept because the click handlers run later and pass this group on to the popups they open.
  dataGroup = group;
  const int chapter = static_cast<int>(group.storyDungeonData.StoryDungeonChapterType);
  numberLabel->SetText(rules::LocalText(kSheet, 49, chapter, group.indexInChapter));
  state = GU::GetStoryDungeonStageState(coming, group.storyDungeonData);
  currentMark->GetObject().SetActive(state == StoryDungeonStageState::Current);
  clearMark->GetObject().SetActive(state == StoryDungeonStageState::Clear);
  // The chapter's reward is offered on its last stage, and the mark goes away once that stage is
  // cleared.
  chapterRewardMark->GetObject().SetActive(isLastDungeon && state != StoryDungeonStageState::Clear);
  if (display) bgSprite->SetSpriteName(GU::GetStoryDungeonIconBGName(*display));
  // A chapter's first stage, when it is the one to play and the chapter holds the last
  // attackable stage, starts the chapter's tutorial (unless a run is on screen).
  if (group.indexInChapter == 1 && state == StoryDungeonStageState::Current &&
      !ui::UIManager::instance()->IsOpenPopup(ui::PopupType::StoryDungeonExplore)) {
    const auto* last = GU::GetLastAttackableDungeonData();
    if (last && last->StoryDungeonChapterType == group.storyDungeonData.StoryDungeonChapterType &&
        chapter >= 1 && chapter <= 15) {
      // Set before the tutorial is started, so the button it should point at is already known.
      tutorialTarget =
          TutorialTarget{iconBtn->GetObject().Weak(),
                         nd::TutorialSpecialAtionType::TSAT_Cursor_StoryDungeon_1Stage};
      // The tutorial is found by its distance from chapter 1's value: chapter 3 adds 2. This needs
      // the chapter values to follow one another in the enum, and the check for 1 to 15 above
      // bounds the offset to 0..14.
      if (auto* tuto = core::services::Get<core::services::HubTutorial>())
        tuto->PlayContentsTuto(static_cast<nd::ContentsTutorialGroupType>(
            static_cast<int>(nd::ContentsTutorialGroupType::CTGT_StoryDungeonChepterFirstStart_1) +
            chapter - 1));
    }
  }
}

// Hands over the state worked out by the last SetInfo; it is not computed again on the click.
void StoryDungeonStageIcon::OnClickIcon() {
  if (auto* info = ui::UIManager::instance()->MakePopup<StoryDungeonMonsterInfoUI>(
          ui::PopupType::StoryDungeonMonsterInfo))
    info->SetInfo(dataGroup, state);
}

void StoryDungeonStageIcon::OnClickChapterClearRewardBtn() {
  if (auto* reward = ui::UIManager::instance()->MakePopup<StoryDungeonChapterClearRewardUI>(
          ui::PopupType::StoryDungeonChapterClearReward))
    reward->SetInfo(dataGroup);
}

// ---- Chapter page -----------------------------------------------------------------------------

void StoryDungeonChapterList::SetInfo(const nd::cStoryDungeon_DATA* coming,
                                      nd::StoryDungeonChapterType chapter,
                                      std::vector<cStoryDungeonDataGroup> groups) {
  // Takes the groups by value because it sorts and numbers its own copy.
  comingDungeonData = coming;
  chapterType = chapter;
  chapterDisplay = DisplayOf(chapter);
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    return a.storyDungeonData.StoryDungeonStage_IDX < b.storyDungeonData.StoryDungeonStage_IDX;
  });
  // Numbers the stages from 1 in stage order, whatever order they came in: stages 12, 10 and 11
  // get 3, 1 and 2. The icon's label, the tutorial check and the last-stage test all rely on this
  // number. The map cell is derived from the display row's X and Y.
  for (size_t k = 0; k < groups.size(); ++k) {
    groups[k].indexInChapter = static_cast<int>(k) + 1;
    groups[k].indexInMap =
        GetIconIDX(groups[k].mapDisplay.StoryDungeonMapX, groups[k].mapDisplay.StoryDungeonMapY);
  }
  dataGroupList = std::move(groups);
  SetDungeonIcon();
  // Has to follow SetDungeonIcon, because the lines are drawn between the icons that call has just
  // made.
  SetDungeonIconLine();
}

// Null when the stage has no icon on this page, which is how SetChapterList tells that a stage
// belongs elsewhere.
StoryDungeonStageIcon* StoryDungeonChapterList::IconOf(int stageIdx) const {
  for (const auto& w : iconList)
    if (auto* icon = w.Get();
        icon && icon->dataGroup.storyDungeonData.StoryDungeonStage_IDX == stageIdx)
      return icon;
  return nullptr;
}

void StoryDungeonChapterList::SetDungeonIcon() {
  iconList.clear();
  engine::Object& grid = iconGrid->GetObject();
  // The list is copied so that destroying children cannot disturb the loop over them.
  const auto old = grid.Children();
  for (auto* o : old) GetEngine().Destroy(o);
  const int chapter = static_cast<int>(chapterType);
  // Walks the cells rather than the stages, so the children are created in cell order. If two
  // stages share a cell, the one with the lower stage index gets it and the other has no icon; a
  // stage whose cell lies outside the grid has none either.
  for (int cell = 0; cell < MAP_SIZE_X * MAP_SIZE_Y; ++cell) {
    const cStoryDungeonDataGroup* stage = nullptr;
    for (const auto& g : dataGroupList)
      if (g.indexInMap == cell) {
        stage = &g;
        break;
      }
    if (!stage) {
      // The inactive child stands in for a cell without a stage, so the stages after it keep their
      // place in the order of children.
      grid.CreateChild("Empty")->SetActive(false);
      continue;
    }
    engine::Object* o =
        grid.CreateChild(std::to_string(chapter) + "-" + std::to_string(stage->indexInChapter));
    auto* icon = o->AddComponent<StoryDungeonStageIcon>();
    // The numbers run from 1 to the size of the list, so the stage whose number equals the size is
    // the chapter's last: number 10 of 10.
    icon->SetInfo(comingDungeonData, *stage, chapterDisplay,
                  stage->indexInChapter == static_cast<int>(dataGroupList.size()));
    iconList.push_back(icon->WeakAs<StoryDungeonStageIcon>());
  }
  // Lays the icons out; SetDungeonIconLine reads their positions right after this.
  iconGrid->Reposition();
}

// Joins each stage to the next one in stage order. The loop starts at the second icon, so a page
// with no icon or just one gets no line. A stage without an icon is passed over and its neighbours
// are joined directly.
void StoryDungeonChapterList::SetDungeonIconLine() {
  engine::Object& lines = *lineParent.Get();
  const auto old = lines.Children();
  for (auto* o : old) GetEngine().Destroy(o);
  std::vector<StoryDungeonStageIcon*> icons;
  for (const auto& w : iconList)
    if (auto* i = w.Get()) icons.push_back(i);
  // iconList follows the map cells, so it is sorted again here; otherwise the path would run along
  // the grid instead of from stage to stage.
  std::stable_sort(icons.begin(), icons.end(), [](auto* a, auto* b) {
    return a->dataGroup.storyDungeonData.StoryDungeonStage_IDX <
           b->dataGroup.storyDungeonData.StoryDungeonStage_IDX;
  });
  for (size_t i = 1; i < icons.size(); ++i) {
    engine::Object* line =
        lines.CreateChild(icons[i - 1]->GetObject().Name() + ">" + icons[i]->GetObject().Name());
    const auto from = icons[i - 1]->GetObject().Position();
    const auto to = icons[i]->GetObject().Position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    line->SetPosition(from);
    // atan2 also copes with a vertical step, where dx is 0. For dx 30 and dy 40 the line is turned
    // by about 53 degrees and is 50 wide.
    line->SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180.0f / 3.14159265f});
    // The base line always joins the two stages; its lit front only reaches an open one.
    const int width = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    // The name is compared as a string_view below because comparing the bare pointers would not
    // compare the text.
    for (const char* part : {"back", "front"}) {
      auto* sprite = line->CreateChild(part)->AddComponent<widgets::UISprite>();
      sprite->SetSpriteName(std::string("storymode_line_") + part);
      sprite->SetWidth(width);
      if (std::string_view(part) == "front")
        sprite->GetObject().SetActive(icons[i]->state != StoryDungeonStageState::Close);
    }
  }
}

// ---- Stage map --------------------------------------------------------------------------------

void StoryDungeonStageUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<StoryDungeonStageUI>();
  BindTo(rightBtn.Get(), weak, &StoryDungeonStageUI::OnClickRightButton);
  BindTo(leftBtn.Get(), weak, &StoryDungeonStageUI::OnClickLeftButton);
  BindTo(backBtn.Get(), weak, &StoryDungeonStageUI::OnClickBackButton);
  BindTo(closeBtn.Get(), weak, &StoryDungeonStageUI::OnClickCloseButton);
  GetObject().AddComponent<ClearInfoObserver>()->screen = weak;
  // The ticket counter sits on the map (a template may place its own).
  if (!ticketView->GetComponent<StoryDungeonTicketViewUI>())
    ticketView->AddComponent<StoryDungeonTicketViewUI>();
}

void StoryDungeonStageUI::Start() {
  PopupController::Start();
  InitUI();
}

// The pages are about to be destroyed, so the handle to the chosen one is dropped first. The
// rebuild centres the chosen chapter again, even if the player had paged to another.
void StoryDungeonStageUI::OnUpdateStoryDungeonClearInfo() {
  firstViewChapterObj = {};
  InitUI();
}

void StoryDungeonStageUI::InitData() {
  // Stage order, whatever the sheet's order: chapters, pages and the coming stage follow it.
  std::vector<const nd::cStoryDungeon_DATA*> rows;
  for (const auto& row : DungeonTable().StoryDungeon_DATA) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return a->StoryDungeonStage_IDX < b->StoryDungeonStage_IDX;
  });
  lastClearDungeonData = nullptr;
  comingDungeonData = nullptr;
  const auto& held = core::GameData::StoryDungeonData;
  // Without loaded lord data the last cleared stage counts as 0.
  const int last = held && held->RspGetLordDungeonInfo
                       ? held->RspGetLordDungeonInfo->LastClearStoryDungeonStageID
                       : 0;
  for (const auto* row : rows)
    if (row->StoryDungeonStage_IDX == last) lastClearDungeonData = row;
  // The coming stage is the row numbered one above the last clear. With stages 1 to 30, a last
  // clear of 7 gives 8 and a last clear of 30 gives none, so the pointer stays null. If the last
  // clear matches no row, as with 0 here, the first stage is the coming one.
  if (lastClearDungeonData) {
    for (const auto* row : rows)
      if (row->StoryDungeonStage_IDX == last + 1) comingDungeonData = row;
  } else if (!rows.empty()) {
    comingDungeonData = rows.front();
  }
  // A list of pairs, not a map, so that chapters stay in the order in which their first stage
  // appears.
  dataGroupDic.clear();
  for (const auto* row : rows) {
    auto it = std::find_if(dataGroupDic.begin(), dataGroupDic.end(),
                           [&](const auto& e) { return e.first == row->StoryDungeonChapterType; });
    if (it == dataGroupDic.end()) {
      dataGroupDic.push_back({row->StoryDungeonChapterType, {}});
      // Adding an element may move the list's storage, so the iterator is taken again.
      it = dataGroupDic.end() - 1;
    }
    it->second.push_back(MakeStoryDungeonDataGroup(*row));
  }
}

// Read from the grid's children, so the order is the one in which the pages were created; the left
// and right buttons step through it.
std::vector<StoryDungeonChapterList*> StoryDungeonStageUI::Pages() {
  std::vector<StoryDungeonChapterList*> out;
  for (auto* o : chapterGrid->GetObject().Children())
    if (auto* p = o->GetComponent<StoryDungeonChapterList>()) out.push_back(p);
  return out;
}

void StoryDungeonStageUI::SetChapterList() {
  engine::Object& grid = chapterGrid->GetObject();
  const auto old = grid.Children();
  for (auto* o : old) GetEngine().Destroy(o);
  // Asked for once and then kept, so a rebuild still marks the same quest stage. A value of 0
  // means there is none.
  if (!naviStage) naviStage = GU::GetQuestNaviEffectValue<int>();
  // Works on a copy, since the loop below sets it to 0 once the icon is marked, and naviStage must
  // keep its value.
  int target = *naviStage;
  std::optional<nd::StoryDungeonChapterType> targetChapter;
  for (const auto& row : DungeonTable().StoryDungeon_DATA)
    if (target != 0 && row.StoryDungeonStage_IDX == target)
      targetChapter = row.StoryDungeonChapterType;
  StoryDungeonChapterList* chosen = nullptr;
  // The quest stage's chapter wins, even if that stage has no icon. Without such a chapter, the
  // page with the coming stage is chosen, or, when no stage is coming, the page with the last
  // cleared one. If stage 8 is coming and belongs to chapter 2, chapter 2 opens.
  for (const auto& [chapter, groups] : dataGroupDic) {
    engine::Object* o = grid.CreateChild(base::EnumName(chapter));
    auto* page = o->AddComponent<StoryDungeonChapterList>();
    page->SetInfo(comingDungeonData, chapter, groups);
    if (target != 0)
      if (auto* icon = page->IconOf(target)) {
        chosen = page;
        icon->SetQuestNaviEff();
        target = 0;
      }
    if (targetChapter && *targetChapter == chapter) chosen = page;
    if (!chosen && !targetChapter) {
      if (comingDungeonData
              ? comingDungeonData->StoryDungeonChapterType == chapter
              : lastClearDungeonData && lastClearDungeonData->StoryDungeonChapterType == chapter)
        chosen = page;
    }
  }
  firstViewChapterObj = chosen ? chosen->WeakAs<StoryDungeonChapterList>()
                               : engine::WeakHandle<StoryDungeonChapterList>();
  chapterGrid->Reposition();
}

void StoryDungeonStageUI::InitUI() {
  InitData();
  SetChapterList();
  SetFirstCenter();
}

// Falls back to the first page when none was chosen; with no pages at all, null goes on to
// OnCenterCB, which accepts it.
void StoryDungeonStageUI::SetFirstCenter() {
  StoryDungeonChapterList* first = firstViewChapterObj.Get();
  const auto pages = Pages();
  if (!first && !pages.empty()) first = pages.front();
  // Only the centred page shows: a headless stand-in for the centre-on-child scroll.
  OnCenterCB(first);
}

// Shows one page and hides the others, and remembers it for the left and right buttons. Null hides
// all pages. A chapter without a display row is still shown, but the name and background of the
// earlier page stay.
void StoryDungeonStageUI::OnCenterCB(StoryDungeonChapterList* page) {
  centeredChapter = page ? page->WeakAs<StoryDungeonChapterList>()
                         : engine::WeakHandle<StoryDungeonChapterList>();
  for (auto* p : Pages()) p->GetObject().SetActive(p == page);
  if (!page) return;
  const auto* display = DisplayOf(page->chapterType);
  if (!display) return;
  chapterNameLabel->SetText(rules::LocalText(kNames, display->StoryDungeonChapterName));
  chapterBG->mainTexture = display->StoryDungeonMainUIBackGround;
}

// Stops at the last page without wrapping round. If the centred page is gone, find gives the end
// and nothing happens.
void StoryDungeonStageUI::OnClickRightButton() {
  const auto pages = Pages();
  auto it = std::find(pages.begin(), pages.end(), centeredChapter.Get());
  if (it != pages.end() && it + 1 != pages.end()) OnCenterCB(*(it + 1));
}

void StoryDungeonStageUI::OnClickLeftButton() {
  const auto pages = Pages();
  auto it = std::find(pages.begin(), pages.end(), centeredChapter.Get());
  if (it != pages.end() && it != pages.begin()) OnCenterCB(*(it - 1));
}

void StoryDungeonStageUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

// ---- Chapter reward ---------------------------------------------------------------------------

void StoryDungeonChapterClearRewardUI::Awake() {
  PopupController::Awake();
  BindTo(backBtn.Get(), WeakAs<StoryDungeonChapterClearRewardUI>(),
         &StoryDungeonChapterClearRewardUI::OnClickBackButton);
}

// Only stores copies of the rows; Start turns them into text and items, so this has to be called
// before Start runs. If several reward rows name the chapter, the last one counts.
void StoryDungeonChapterClearRewardUI::SetInfo(const cStoryDungeonDataGroup& group) {
  const auto chapter = group.storyDungeonData.StoryDungeonChapterType;
  if (const auto* d = DisplayOf(chapter)) chapterDisplay = *d;
  for (const auto& row : DungeonTable().StoryChapter_ClearReward)
    if (row.StoryDungeonChapterType == chapter) chapterClearRewardData = row;
}

void StoryDungeonChapterClearRewardUI::Start() {
  PopupController::Start();
  titleLabel->SetText(rules::LocalText(
      kSheet, 52, rules::LocalText(kNames, chapterDisplay.StoryDungeonChapterName)));
  for (const auto& item : datatables::RewardTable()->GetRewardItemList(
           nd::CommonRewardTypeGroup::CRTG_FixReward, chapterClearRewardData.FixReward)) {
    auto* list = AddItemRow(grid->GetObject(), item);
    // An item without a table row is treated like one from another storeroom; only artifact
    // fragments skip the call below.
    const auto* row = GU::GetItem_List(static_cast<nd::ItemType>(item.ItemType));
    if (!row ||
        row->InventoryLocationType != nd::InventoryLocationType::ILT_ArtifactFragmentStoreroom)
      list->InactvieObject(false);
  }
  grid->Reposition();
}

}  // namespace battle
