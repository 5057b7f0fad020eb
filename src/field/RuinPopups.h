// The ruin popups. The start popup (PopupType RuinStart) shows the ruin's life left and offers
// the exploration times of the ruins table that still fit in it; each sends a march through the
// ruin troop selection. The exploration popup (RuinExploreInfo) shows the time left, the round
// being explored with its progress, and one row per round found so far: the rewards follow
// the ruins reward table in IDX order from the index the server chose, wrapping to IDX 0, each
// scaled for the castle level. Both follow the hub's ruin timer (OnUpdateRuinTimer every frame)
// and stop it whenever they close.
//
//   field::OpenRuinStartPopup(ruin);                        // the ring's explore button
//   field::OpenRuinExploreInfoPopup(detail, {494, 502});    // the tap on the explored ruin
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/FieldObjectRecords.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/RuinsTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace field {

class RuinStartPopup : public ui::PopupController {
 public:
  static constexpr int kExploreButtonCount = 4;

  widgets::Part<widgets::UILabel> TimerLabel{this, "Timer"};
  widgets::Part<widgets::UISprite> bookmarkSpriteObj{this, "BookmarkSprite"};
  widgets::Part<widgets::UIButton> bookmarkButton{this, "BookmarkButton"};
  widgets::Part<widgets::UIButton> explainButton{this, "ExplainButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  // The explore buttons and their time labels, in the explore-time table's order.
  widgets::Part<widgets::UIButton> btn15Min{this, "Explore15Min"};
  widgets::Part<widgets::UIButton> btn1Hour{this, "Explore1Hour"};
  widgets::Part<widgets::UIButton> btn4Hour{this, "Explore4Hour"};
  widgets::Part<widgets::UIButton> btn8Hour{this, "Explore8Hour"};
  widgets::Part<widgets::UILabel> label15Min{this, "Explore15Min/Label"};
  widgets::Part<widgets::UILabel> label1Hour{this, "Explore1Hour/Label"};
  widgets::Part<widgets::UILabel> label4Hour{this, "Explore4Hour/Label"};
  widgets::Part<widgets::UILabel> label8Hour{this, "Explore8Hour/Label"};

  packet_client2continent::FieldRuinsShortInfo curRuinInfo;
  std::vector<int32_t> coordinate;
  int32_t ruinRemainSec = 0;
  bool running = false;
  // The times still offered, in table order; a closed one stays closed.
  std::vector<bool> exploreOpen = std::vector<bool>(kExploreButtonCount, true);

  void SetData(const packet_client2continent::FieldRuinsShortInfo& fieldData);
  void OnClick15MinBtn();
  void OnClick1HourBtn();
  void OnClick4HourBtn();
  void OnClick8HourBtn();
  void OnAddBookmark();
  void OnExplain();
  void OnClickBackButton() override;
  void OnUpdateRuinTimer();
  void OnUpdateBookMarkInfo();
  std::vector<widgets::UIButton*> BtnExploreStart();
  std::vector<widgets::UILabel*> exploreTimeLabel();

 protected:
  void Awake() override;

 private:
  void RuinMarch(nDataTables::RuinsExploreTimeType _Type, std::size_t button);
};

// One found round (or the round being explored, item type 0): "Scroll/Grid/<round + 1>".
class RuinExploreInfoItem : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbInfo{this, "Info"};
  widgets::Part<widgets::UILabel> lbReward{this, "Reward"};
  widgets::Part<widgets::UILabel> lbExploreGrade{this, "Round"};
  widgets::Part<widgets::UISprite> spItemIcon{this, "Icon"};
  // Shown over a reward the lord's castle is still too low to receive.
  widgets::Part<widgets::UISprite> spNotReceivable{this, "Lock"};
  // The row's back: it gives the list its height, so a drag knows where the list ends.
  widgets::Part<widgets::UISprite> bg{this, "BG"};
  int32_t round = 0;
  int32_t rewardValue = 0;
  bool receivable = true;

  void SetData(int32_t _round, const nDataTables::cRuins_Reward& reward, float _rewardValue,
               bool _receivable = true);
  void SetData(const nDataTables::cRuins_Reward& reward);
};

class RuinExploreInfoPopup : public ui::PopupController {
 public:
  static constexpr int ViewItemCount = 4;
  static constexpr int kPageRows = 11;
  // The list's rows and visible area when the popup has no template of its own.
  static constexpr float kRowWidth = 560;
  static constexpr float kRowHeight = 90;
  static constexpr float kVisibleHeight = kRowHeight * ViewItemCount;

  widgets::Part<widgets::UILabel> lbTimer{this, "Timer"};
  widgets::Part<widgets::UIProgressBar> Progress{this, "Progress"};
  widgets::Part<widgets::UILabel> lbProgress{this, "Progress/Label"};
  widgets::Part<widgets::UIScrollView> ScrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> objGrid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIProgressBar> ScrollViewProgrsss{this, "ScrollBar"};
  widgets::Part<widgets::UIButton> withdrawButton{this, "WithdrawButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  int32_t rewardStartIndex = 0;
  int64_t exploreStartTick = 0;
  int64_t exploreEndTick = 0;
  int32_t myCastleLevel = 0;
  std::vector<nDataTables::cRuins_Reward> viewRewardList;
  int32_t recieveTotalRewardCount = 0;
  std::vector<int32_t> curCoordinate;
  packet_client2continent::MyFieldRuinsDetailInfo RuinInfo;
  int32_t pageStart = 0;
  bool built = false;

  // The rewards of `count` rounds from the row whose IDX is startIdx, wrapping to IDX 0.
  static std::vector<nDataTables::cRuins_Reward> GetRuinRewardList(
      std::vector<nDataTables::cRuins_Reward>& rows, int32_t startIdx, int32_t count);
  // Whole rounds found between the start and now.
  static int32_t ClearedRounds(int64_t startTick, int64_t now);
  // The reward's amount at a castle level: the base times the level's factor, 0 without a row.
  static int32_t RewardAmount(const nDataTables::cRuins_Reward& reward, int32_t castleLevel);

  void SetData(const packet_client2continent::MyFieldRuinsDetailInfo& _ruinInfo,
               const std::vector<int32_t>& coordinate);
  void OnUpdateRuinTimer();
  void OnClickWithdraw();
  void OnClickBackButton() override;
  // Adds the next older page once a drag ends at the top of the list.
  void OnDragFinished();
  void SetViewRewardListToScrollView(int32_t start);
  std::vector<RuinExploreInfoItem*> Rows();

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<nDataTables::cRuins_Reward> RewardRows() const;
  nDataTables::cRuins_Reward Placeholder() const;
  void AddInfoItem(int32_t round, const nDataTables::cRuins_Reward& reward);
  void SetAnchor();
};

// The staying reply's detail of my exploring march (the first one when none has that id).
packet_client2continent::MyFieldRuinsDetailInfo StayingRuinDetail(const std::string& marchUUID);

void OpenRuinStartPopup(const packet_client2continent::FieldRuinsShortInfo& ruin);
void OpenRuinExploreInfoPopup(const packet_client2continent::MyFieldRuinsDetailInfo& detail,
                              const std::vector<int32_t>& coordinate);
void RegisterRuinPopups();

}  // namespace field
