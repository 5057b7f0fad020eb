// The raid monster and bandit nest popups of the world map. The raid popup (PopupType
// FieldRaidMonsterInfo) shows the raid event's monster, the lord's points, the lord's and the
// alliance's rank, the tickets held and the event's time left, and attacks with a ticket; its
// reward explanation (FieldRaidMonsterRewardInfo) leads to the event's reward list. The bandit
// popup (FieldBandit) lists a nest's elite bandits with their rewards, troops and effects on
// three pages, and starts a rally against one.
//
//   hub->OpenFieldRaidMonsterInfoPopup(cell);     // rankings, detail, then this popup
//   field::OpenFieldBanditPopup(nest);             // the tile tap
//
// Both close on their own when the event or the nest's life ends. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/QuestEventRecords.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace nDataTables {
struct cRaidMonster_Composition;
}

namespace field {

// The four raid reward icons on their grade backgrounds, from the first icon-mapping row.
class RaidRewardIconsPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> basicRewardSprite{this, "BasicReward"};
  widgets::Part<widgets::UISprite> joinRewardSprite{this, "JoinReward"};
  widgets::Part<widgets::UISprite> personalRewardSprite{this, "PersonalReward"};
  widgets::Part<widgets::UISprite> allianceRewardSprite{this, "AllianceReward"};
  widgets::Part<widgets::UISprite> basicRewardBGSprite{this, "BasicReward/BG"};
  widgets::Part<widgets::UISprite> joinRewardBGSprite{this, "JoinReward/BG"};
  widgets::Part<widgets::UISprite> personalRewardBGSprite{this, "PersonalReward/BG"};
  widgets::Part<widgets::UISprite> allianceRewardBGSprite{this, "AllianceReward/BG"};

  void SetRewardIcons();
};

// The items one contributes for: one item row per item in its grid; the last row is kept so a
// caller can place what follows it.
class FieldRaidMonsterInfoContributionList : public widgets::View {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  void SetInfo(const std::vector<packet_client2continent::InvenItem>& items);
  engine::Object* GetLastList() const { return last_.Get(); }

 private:
  engine::WeakHandle<engine::Object> last_;
};

class FieldRaidMonsterInfoPopup : public RaidRewardIconsPopup {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> monsterMessageLabel{this, "Message"};
  widgets::Part<widgets::UILabel> accumulateAttackDmgLabel{this, "Points"};
  widgets::Part<widgets::UILabel> myRankLabel{this, "MyRank"};
  widgets::Part<widgets::UILabel> myAllianceRankLabel{this, "AllianceRank"};
  widgets::Part<widgets::UILabel> remainAttackCountLabel{this, "Tickets"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UITexture> monsterTexture{this, "Texture"};
  widgets::Part<widgets::UIButton> attackButton{this, "AttackButton"};
  widgets::Part<widgets::UIButton> explainButton{this, "ExplainButton"};
  widgets::Part<widgets::UIButton> rewardButton{this, "RewardButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> tabButton{this, "Tab"};
  // The folding section of the rewards an attack earns by taking part.
  widgets::Part<widgets::UIButton> drawerButton{this, "Contribution/Button"};
  widgets::Part<widgets::UISprite> drawerArrow{this, "Contribution/Arrow"};
  widgets::Part<FieldRaidMonsterInfoContributionList> contributionList{this, "Contribution/List"};

  packet_client2continent::FieldRaidMonsterDetailInfo info;
  std::vector<int32_t> pos;
  const nDataTables::cRaidMonster_Composition* raidMonster_Composition = nullptr;
  packet_client2continent::RankingInfoForActionPoint myRankInfo, alRankInfo;
  bool filled = false;

  void SetInfo(
      const packet_client2continent::FieldRaidMonsterDetailInfo& _FieldRaidMonsterDetailInfo,
      const std::vector<int32_t>& _CoordinateList,
      const packet_client2continent::RankingInfoForActionPoint& _RankingInfo,
      const packet_client2continent::RankingInfoForActionPoint& _AlRankingInfo);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnAttack();
  void OnExplain();
  void OnReward();
  // Every scroll view inside the popup back to its start.
  void OnTab();
  // A folding section's tween ended open (`factor` above 0) or closed: its arrow turns, and the
  // popup's tables lay out again around the section's new size.
  void OnFinishDrawer(widgets::UISprite& arrow, float factor);
  // Opens or closes the contribution section through its tween.
  void OnDrawer();
  void OnClickBackButton() override;
  // False once the event has ended and the popup closed.
  bool SetTime();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetPopup();
};

// "Rank {0}" or "not ranked" for a ranking record.
std::string RaidRankText(int32_t ranking);
// The ticket line: key 41 with 0 held, key 42 with the count otherwise.
std::string RaidTicketText(int64_t held, int32_t maxCount);

class FieldRaidMonsterRewardInfoPopup : public RaidRewardIconsPopup {
 public:
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void OnDetail();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class FieldBanditPopup;

// How far the list moves up so that an opened row shows: a row taller than the visible area gets
// its top on the area's top; a row that fits moves only when its bottom is below the area's.
float ScrollToShowRow(float rowTop, float rowBottom, float areaTop, float areaBottom);

class FieldBanditList : public widgets::View {
 public:
  enum class InfoType { Reward = 0, Unit = 1, Buff = 2 };

  widgets::Part<widgets::UISprite> sprite{this, "Sprite"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> staminaLabel{this, "Stamina"};
  widgets::Part<widgets::UILabel> infoTabLabel{this, "Info/Tab"};
  widgets::Part<engine::Object> info{this, "Info"};
  widgets::Part<engine::Object> rewardTable{this, "Info/Rewards"};
  widgets::Part<widgets::UIGrid> contributionRewardGrid{this, "Info/Rewards/Contribution"};
  widgets::Part<widgets::UIGrid> suppressionRewardGrid{this, "Info/Rewards/Suppression"};
  widgets::Part<widgets::UIGrid> unitGrid{this, "Info/Units"};
  widgets::Part<widgets::UIGrid> buffGrid{this, "Info/Buffs"};
  widgets::Part<engine::Object> buffEmpty{this, "Info/BuffEmpty"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> beforeButton{this, "Info/BeforeButton"};
  widgets::Part<widgets::UIButton> nextButton{this, "Info/NextButton"};
  widgets::Part<widgets::UIButton> attackButton{this, "AttackButton"};

  InfoType infoType = InfoType::Reward;
  nDataTables::EliteBanditType type{};
  packet_client2continent::FieldBanditNestShortInfo shortInfo;

  void SetInfo(const packet_client2continent::FieldBanditNestShortInfo& nest,
               nDataTables::EliteBanditType _type);
  void SetReward();
  void SetUnit();
  void SetBuff();
  void SetBottomInfo(InfoType _type);
  void OnDetail();
  void OnBefore();
  void OnNext();
  void OnAttack();
  void SetActiveFalseDetail();
  bool DetailOpen() const;

  static InfoType Before(InfoType t);
  static InfoType Next(InfoType t);

 protected:
  void Awake() override;

 private:
  FieldBanditPopup* Popup() const;
  void ShowPage(int title, bool rewards, bool units, bool buffs);
};

class FieldBanditPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> tipLabel{this, "Tip"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Life"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "LifeBar"};
  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<widgets::UIGrid> rows{this, "Scroll/Rows"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  // The camera pan that keeps the nest in view beside the popup: its duration and the cell
  // offsets, scaled by the zoom.
  float moveSpeed = 0.5f;
  float movePos[2] = {1.6f, -1.1f};
  float moveMultiDistance = 0.05f;

  packet_client2continent::FieldBanditNestShortInfo info;
  bool filled = false;
  bool panning = false;

  void SetInfo(const packet_client2continent::FieldBanditNestShortInfo& _Info);
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnFieldViewport();
  // Collapses every row when another row than `_SiblingIndex` has its detail open.
  void SetActiveFalseList(int _SiblingIndex);
  std::vector<FieldBanditList*> Lists() const;
  // False once the nest's life has ended and the popup closed.
  bool SetLife();
  void Reposition();
  // Scrolls the list so that the row is visible.
  void ScrollToRow(engine::Object& row);
  // The cell the camera pans to for a zoom factor (1 at the closest zoom).
  std::vector<int32_t> PanTarget(float zoom) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetPopup();
  static engine::Routine FollowPan(FieldBanditPopup* self);
  engine::RoutineHandle follow_;
};

void OpenFieldBanditPopup(const packet_client2continent::FieldBanditNestShortInfo& nest);

class FieldRaidBanditObserver : public core::GameNotification {
 public:
  void OnFieldViewport() override;
};

void RegisterFieldRaidBanditPopups();

}  // namespace field
