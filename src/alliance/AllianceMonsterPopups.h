// The alliance monster's gate: grade tabs, the monsters of the chosen grade (locked above the
// highest one beaten), and a bottom bar that offers a donation, a summon or the attack; the
// information popup of one level (rewards, troops, effects, previous and next); and the
// donation popup that fills the alliance's summon points.
//
//   OpenQueued(ui::PopupType::AllianceMonster, {std::any(reply->AlMonsterInfo)});   // the gate
//
// A donation is refused, in this order, without an item, while blocked (offered for gold), at
// full points, and for a membership younger than 4 hours. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/ObjectPool.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct FieldAllianceMonsterDetailInfo;
}

namespace alliance {

class AllianceMonsterPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> open{this, "Bottom/Summon"};
  widgets::Part<engine::Object> attack{this, "Bottom/Attack"};
  widgets::Part<engine::Object> donation{this, "Bottom/Donation"};
  widgets::Part<widgets::UILabel> summonStateLabel{this, "Bottom/State"};
  widgets::Part<widgets::UILabel> summonTargetLabel{this, "Bottom/Target"};
  widgets::Part<widgets::UILabel> pointCompareLabel{this, "Bottom/Donation/Points"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Bottom/Summon/Points"};
  widgets::Part<widgets::UIProgressBar> summonProgressBar{this, "Bottom/Life"};
  widgets::Part<engine::Object> tabGrid{this, "Tabs/Grid"};
  widgets::Part<engine::Object> contentGrid{this, "Monsters/Grid"};
  std::optional<int> selectLevel;
  std::shared_ptr<packet_client2continent::FieldAllianceMonsterDetailInfo> info;
  bool initContentListSetting = false;
  // From the town the attack goes to the gate on the field with its action ring open.
  static inline std::function<void(const std::vector<int32_t>&)> moveToGate;

  void SetInfo(const std::shared_ptr<packet_client2continent::FieldAllianceMonsterDetailInfo>& i);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void ShowGrade(nDataTables::AllianceMonsterGrade grade);
  void Select(int level);
  void OnOpen();
  void OnAttack();
  void OnDonation();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BuildBottom();
  void ShowLife();
  void Refetch();
};

class AllianceMonsterTabList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> label{this, "Label"};
  widgets::Part<widgets::UISprite> sprite{this, "Icon"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  nDataTables::AllianceMonsterGrade gradeType{};

 protected:
  void Awake() override;
};

class AllianceMonsterList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> texture{this, "Picture"};
  widgets::Part<engine::Object> locking{this, "Lock"};
  widgets::Part<engine::Object> summon{this, "Summoned"};
  widgets::Part<engine::Object> select{this, "Select"};
  widgets::Part<widgets::UISprite> bgSprite{this, "BG"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UIButton> listButton{this, "Button"};
  widgets::Part<widgets::UIButton> detailButton{this, "Detail"};
  int level = 0;
  bool locked = false;
  int lastCatchedMonsterLevel = 0;

  void SetInfo(int level, nDataTables::AllianceMonsterGrade grade, int maxLevel);
  void OnClickList();
  void OnDetail();

 protected:
  void Awake() override;
};

class AllianceMonsterInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<engine::Object> emptyBuff{this, "Effects/Empty"};
  // The two reward lists stacked in one table, so the victory list follows the contribution
  // list however long it is.
  widgets::Part<widgets::UITable> rewardTable{this, "Rewards"};
  widgets::Part<ui::ObjectPool> contributionRewardObjectPool{this,
                                                             "Rewards/ContributionRewards/Grid"};
  widgets::Part<ui::ObjectPool> winRewardObjectPool{this, "Rewards/WinRewards/Grid"};
  widgets::Part<ui::ObjectPool> unitObjectPool{this, "Units/Grid"};
  widgets::Part<ui::ObjectPool> buffObjectPool{this, "Effects/Grid"};
  int level = 0;

  void SetInfo(int level);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnNext();
  void OnBefore();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class AllianceMonsterDonationPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> pointProgressLabel{this, "Progress"};
  widgets::Part<widgets::UILabel> waitTimeLabel{this, "Wait"};
  widgets::Part<widgets::UILabel> onceMonsterPointLabel{this, "Once/SummonPoint"};
  widgets::Part<widgets::UILabel> onceHonorLabel{this, "Once/Honor"};
  widgets::Part<widgets::UILabel> onceAlliancePointLabel{this, "Once/AlliancePoint"};
  widgets::Part<widgets::UILabel> onceDonationKeyLabel{this, "Once/Key"};
  widgets::Part<widgets::UILabel> haveKeyLabel{this, "HaveKey"};
  widgets::Part<widgets::UIProgressBar> pointProgressBar{this, "Bar"};
  nDataTables::ItemType itemType = nDataTables::ItemType::IT_AllianceDonation;

  void Init();
  void OnDonation();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static engine::Routine RefreshCoolTime();
  engine::RoutineHandle coolTime_;
};

void RegisterAllianceMonsterPopups();

}  // namespace alliance
