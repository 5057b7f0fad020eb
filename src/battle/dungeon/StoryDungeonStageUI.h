// The story dungeon's stage map (PopupType::StoryDungeonStage): one page per chapter, each a
// 4 x 3 grid of stage icons joined by lines, every stage cleared, current (the one to play
// next) or closed by the lord's last cleared stage; a chapter's last stage carries the chapter
// reward (PopupType::StoryDungeonChapterClearReward). Tapping a stage opens its monster popup.
//
//   mgr->MakePopup(ui::PopupType::StoryDungeonStage);   // built whole when it starts
//
// The page shown first is the quest navigation's target chapter, else the coming stage's, else
// the last cleared stage's. The map is rebuilt whenever the last cleared stage changes. Headless
// paging: the centred page is the one the right and left buttons move from. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/dungeon/StoryDungeonDataGroup.h"
#include "engine/WeakHandle.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/readers/WorldReaders.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace battle {

class StoryDungeonStageIcon : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> iconBtn{this, "Icon"};
  widgets::Part<widgets::UILabel> numberLabel{this, "Icon/Number"};
  widgets::Part<widgets::UISprite> bgSprite{this, "Icon/BG"};
  widgets::Part<widgets::UISprite> currentMark{this, "Current"};
  widgets::Part<widgets::UISprite> clearMark{this, "Clear"};
  widgets::Part<widgets::UIButton> chapterRewardMark{this, "ChapterReward"};
  widgets::Part<engine::Object> naviEffect{this, "NaviEffect"};

  cStoryDungeonDataGroup dataGroup;
  StoryDungeonStageState state = StoryDungeonStageState::Close;
  // Where the chapter's tutorial may point, and what it may do there (set on a chapter's first
  // stage while its tutorial may play).
  struct TutorialTarget {
    engine::WeakHandle<engine::Object> target;
    nDataTables::TutorialSpecialAtionType action{};
  };
  std::optional<TutorialTarget> tutorialTarget;

  void SetInfo(const nDataTables::cStoryDungeon_DATA* comingDungeonData,
               const cStoryDungeonDataGroup& currentDungeonDataGroup,
               const nDataTables::cStoryDungeon_ChapterDisplay* chapterDisplay, bool isLastDungeon);
  void SetQuestNaviEff();
  void OnClickIcon();
  void OnClickChapterClearRewardBtn();

 protected:
  void Awake() override;
};

class StoryDungeonChapterList : public widgets::View {
 public:
  static constexpr int MAP_SIZE_X = 4;
  static constexpr int MAP_SIZE_Y = 3;
  widgets::Part<widgets::UIGrid> iconGrid{this, "Icons"};
  widgets::Part<engine::Object> lineParent{this, "Lines"};

  nDataTables::StoryDungeonChapterType chapterType{};
  const nDataTables::cStoryDungeon_DATA* comingDungeonData = nullptr;
  const nDataTables::cStoryDungeon_ChapterDisplay* chapterDisplay = nullptr;
  std::vector<cStoryDungeonDataGroup> dataGroupList;
  std::vector<engine::WeakHandle<StoryDungeonStageIcon>> iconList;

  static int GetIconIDX(int x, int y) { return datatables::StoryDungeonMapCell(x, y); }
  void SetInfo(const nDataTables::cStoryDungeon_DATA* coming,
               nDataTables::StoryDungeonChapterType chapter,
               std::vector<cStoryDungeonDataGroup> groups);
  StoryDungeonStageIcon* IconOf(int stageIdx) const;

 private:
  void SetDungeonIcon();
  void SetDungeonIconLine();
};

class StoryDungeonStageUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> chapterGrid{this, "Scroll/Chapters"};
  widgets::Part<widgets::UILabel> chapterNameLabel{this, "ChapterName"};
  widgets::Part<widgets::UITexture> chapterBG{this, "ChapterBG"};
  widgets::Part<widgets::UIButton> rightBtn{this, "RightButton"};
  widgets::Part<widgets::UIButton> leftBtn{this, "LeftButton"};
  widgets::Part<widgets::UIButton> backBtn{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeBtn{this, "CloseButton"};
  widgets::Part<engine::Object> ticketView{this, "Ticket"};

  engine::WeakHandle<StoryDungeonChapterList> firstViewChapterObj;
  engine::WeakHandle<StoryDungeonChapterList> centeredChapter;
  const nDataTables::cStoryDungeon_DATA* lastClearDungeonData = nullptr;
  const nDataTables::cStoryDungeon_DATA* comingDungeonData = nullptr;
  std::vector<std::pair<nDataTables::StoryDungeonChapterType, std::vector<cStoryDungeonDataGroup>>>
      dataGroupDic;

  void InitUI();
  // Brings the chosen chapter (or the first) to the centre.
  void SetFirstCenter();
  void OnUpdateStoryDungeonClearInfo();
  void OnCenterCB(StoryDungeonChapterList* page);
  void OnClickRightButton();
  void OnClickLeftButton();
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitData();
  void SetChapterList();
  std::vector<StoryDungeonChapterList*> Pages();
  // The stage the quest navigation marked, taken once so a rebuild of this screen keeps it.
  std::optional<int> naviStage;
};

class StoryDungeonChapterClearRewardUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backBtn{this, "BackButton"};

  nDataTables::cStoryChapter_ClearReward chapterClearRewardData;
  nDataTables::cStoryDungeon_ChapterDisplay chapterDisplay;

  void SetInfo(const cStoryDungeonDataGroup& group);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace battle
