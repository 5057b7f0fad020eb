// Toast notices: the short notices over every screen. A feature builds one NotifyObj and hands
// it to OpenNotifyPopup (the hub's entry); most kinds fill one of nine slots for a few seconds,
// while ticker notices and flower gifts wait their turn in a queue kept by priority.
//
//   ui::NotifyUI::OpenNotifyPopup(std::make_shared<ui::NotifyObj>("Saved"));
//   ui::NotifyUI::OpenNotifyPopup(std::make_shared<ui::NotifyObj>(ui::eNotifyType::Power,
//                                                                 10000, 1500));
//
// The queue (NotifyInfo) outlives the popup; the popup is special (depth 70) and only a
// restart closes it. A person reads the notices in the screen dump under "NotifyPopup(Clone)".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "rules/text/ColorAndFlags.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/QuestTable.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace widgets {
class UISprite;
}

namespace ui {

// The notice kinds and slots are the shared rules' own.
using eNotifyType = rules::eNotifyType;
using NotifyObjType = rules::NotifyObjType;

#define UI_ENUM_NoticeType(X) \
  X(Notice, 0)                \
  X(AllianceAdvertise, 1)     \
  X(RaidMonsterGen, 2)        \
  X(NoticeGM, 3)
CLIENT_ENUM(NoticeType, int32_t, UI_ENUM_NoticeType)

// The group that decides queueing: Notice and FlowerGift wait, every other kind shows at once.
inline NotifyObjType GetNotifyObjTypeByNotifyType(eNotifyType type) {
  return rules::GameUtils::GetNotifyObjTypeByNotifyType(type);
}

struct ClaGMNoticeInfo {
  std::string Msg;
};
struct HornMessageInfo {
  std::string AllianceInitial, Nickname, Msg;
};

// One notice, built once and not changed afterwards.
struct NotifyObj {
  eNotifyType notifyType = eNotifyType::Text;
  int32_t index = 0;  // running number: the queue's tie-break
  std::string text, text2;
  uint16_t type = 0;
  std::string iconSpriteName;
  std::string uiAtals;
  int64_t value = 0;
  int64_t oriExpAndPowerValue = 0;
  std::optional<nDataTables::cQuest_Normal> quest_Normal;  // DailyMissionClear
  int32_t quest_Normal_clearCnt = 0;
  std::optional<nDataTables::cQuestBoard_Quest> questBoard_Quest;  // QuestBoardCompleteAble
  int32_t buildingPosition = 0;
  int32_t remainRaidmonsterGenTime = 0;
  HornMessageInfo hornMessage;
  std::string allianceAdvertiseName;  // SendAllianceName of the advertisement
  ClaGMNoticeInfo claGMNoticeInfo;
  std::vector<int32_t> coordinate;
  nDataTables::BuildingType buildingType{};
  nDataTables::TechnologyType technologyType{};
  nDataTables::UnitType unitType{};
  nDataTables::DefenseWeaponType defenseWeaponType{};
  std::string artifactUUID;
  nDataTables::StatueBuffSkillType statueBuffSkillType{};
  nDataTables::ItemType itemType{};
  int64_t itemCount = 0;
  nDataTables::AllianceTechnologyType allianceTechnologyType{};
  nDataTables::AlliancePrivilegeFunction alliancePrivilegeFunction{};
  nDataTables::AllianceHelpType allianceHelpType{};
  std::string allianceHelperNickname;
  nDataTables::ContentTypeGroup contentTypeGroup{};

  explicit NotifyObj(eNotifyType kind);
  explicit NotifyObj(std::string text);
  NotifyObj(std::string iconSpriteName, std::string text, std::string atlas = {});
  NotifyObj(eNotifyType kind, int64_t oldValue, int64_t value);
  NotifyObj(eNotifyType kind, int32_t value);
  explicit NotifyObj(ClaGMNoticeInfo info);
  explicit NotifyObj(HornMessageInfo horn);
  explicit NotifyObj(nDataTables::BuildingType type);                        // BuildingDemolish
  NotifyObj(const nDataTables::cQuest_Normal& mission, int32_t clearCount);  // DailyMissionClear
  explicit NotifyObj(const nDataTables::cQuestBoard_Quest& quest);  // QuestBoardCompleteAble
  explicit NotifyObj(nDataTables::TechnologyType type);
  NotifyObj(eNotifyType kind, nDataTables::UnitType type);
  explicit NotifyObj(nDataTables::DefenseWeaponType type);
  // MonsterInvade takes the text; ArtifactEquip and ArtifactLift the artifact's id.
  NotifyObj(eNotifyType kind, std::string textOrArtifactUUID);
  explicit NotifyObj(nDataTables::StatueBuffSkillType type);
  NotifyObj(eNotifyType kind, nDataTables::ItemType type, int64_t count);  // UseItem, BuyItem
  explicit NotifyObj(nDataTables::AllianceTechnologyType type);
  explicit NotifyObj(nDataTables::AlliancePrivilegeFunction function);
  NotifyObj(nDataTables::AllianceHelpType type, std::string helperNickname);
  explicit NotifyObj(nDataTables::ContentTypeGroup group);
  // A flower gift: points, the sender's nickname, lord id and great-man type.
  NotifyObj(eNotifyType kind, int64_t points, std::string nickname, std::string lordUUID,
            uint16_t greatManType);

 private:
  void SetIndex();
};

// The waiting notices, kept in queue order; process-wide, it outlives the popup.
struct NotifyInfo {
  static inline std::vector<std::shared_ptr<NotifyObj>> NotifyList;
  static inline int32_t index = 0;
  static void Reset() {
    NotifyList.clear();
    index = 0;
  }
};

// One flower-gift grade row (Gift_ManyGiftFunction) as the notice reads it.
struct FlowerGiftGrade {
  int32_t Grade = 0;
  int64_t NeedItemCount = 0;
  int32_t NotiUse = 0;
  std::string NotiTexture;
};
// The row whose grade a gift of `points` shows, or null without a NotiUse row.
const FlowerGiftGrade* ChooseFlowerGiftGrade(const std::vector<FlowerGiftGrade>& rows,
                                             int64_t points);

// A ticker lane: moves its text across the strip by flowSpeed each fixed step, from just beyond
// the right edge (the left one right-to-left) until it has wholly left the far edge; that is one
// pass. It stops after its passes, or after the current pass when another ticker notice waits,
// and then calls back once.
class NoticeLane : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> label{this, "Label"};
  float flowSpeed = 2;
  bool isArabUI = false;
  bool checkEnd = true;  // not running
  int32_t goalRepeatCount = 0;
  int32_t currentRepeatCount = 0;
  int32_t directoinValue = 1;
  int32_t labelWidth = 0;
  static constexpr int kHornEmoticonSize = 32;
  // The strip's visible width when the view holds no clipping panel.
  static inline int defaultStripWidth = 720;

  void SetNotice(const std::string& text, int repeatCount, core::voidDelegate onFinish);
  // A horn notice: its emoticon words show as pictures, and the width is the laid-out pieces'.
  void SetHornNotice(const std::string& text, int repeatCount, core::voidDelegate onFinish);
  void SetCB(core::voidDelegate onFinish, int repeatCount);
  void SetText(const std::string& text);
  void SetHornText(const std::string& text);
  // Ends a running ticker at once; nothing on one that has ended.
  void OnCloseNotifyObj();
  widgets::UIPanel* Panel();
  float PanelWidth();
  // Where a pass starts: just beyond the edge the text enters from.
  float StartX();

 protected:
  void FixedUpdate() override;
  void Update() override;

 private:
  void End();
  void Start(int repeatCount, core::voidDelegate onFinish);
  void ShowFlowOnDump();
  core::voidDelegate cb_;
};

class NotifyUI : public PopupController {
 public:
  // The hub's entry: drops a Power or Experience notice of 0 and shows the rest.
  static void OpenNotifyPopup(const std::shared_ptr<NotifyObj>& notice);
  // The flower-gift grades: these when set, else the flower-gift sheet's rows.
  static inline std::vector<FlowerGiftGrade> flowerGiftGrades;
  static std::vector<FlowerGiftGrade> FlowerGiftGrades();
  // Seconds a flower gift stays: the constant table's CVT_FlowerNotiDuration, else this.
  static inline float flowerNotiDuration = 5;
  static float FlowerNotiDuration();

  widgets::Part<engine::Object> flowNoticeActiveButton{this, "Notice/Button"};
  widgets::Part<widgets::UISprite> iconSprite{this, "IconText/Icon"};
  widgets::Part<widgets::UILabel> textLabel{this, "IconText/Label"};
  widgets::Part<widgets::UILabel> experienceAndPowerLabel{this, "ExperiencePower/Label"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power/Label"};
  widgets::Part<widgets::UILabel> dailyMissionClearLabel{this, "DailyMissionClear/Label"};
  widgets::Part<widgets::UISprite> raidmonsterSprite{this, "Raidmonster/Icon"};
  widgets::Part<widgets::UILabel> monsterInvadeLabel{this, "MonsterInvade/Label"};
  widgets::Part<widgets::UILabel> contentExplainLabel{this, "ContentsOpen/Label"};
  widgets::Part<widgets::UISprite> contentSprite{this, "ContentsOpen/Icon"};
  widgets::Part<widgets::UILabel> lbQuestboardProgress{this, "QuestBoardCompleteAble/Progress"};
  widgets::Part<widgets::UITexture> txQuestBoardGreatman{this, "QuestBoardCompleteAble/Greatman"};
  widgets::Part<widgets::UIButton> questBoardButton{this, "QuestBoardCompleteAble"};
  widgets::Part<engine::Object> flowerGiftNoti{this, "FlowerGift"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "FlowerGift/Nickname"};
  widgets::Part<widgets::UILabel> pointLabel{this, "FlowerGift/Point"};
  // The grade's background (`textureList` of the panel) and the sender's portrait.
  widgets::Part<widgets::UITexture> flowerBackground{this, "FlowerGift/Background"};
  widgets::Part<widgets::UITexture> profileTexture{this, "FlowerGift/Profile"};
  // The sender's portrait on the panel (the profile pictures' own rule); the root installs it.
  static inline std::function<void(widgets::UITexture&, const std::string& lordId,
                                   nDataTables::GreatManType)>
      senderPortrait;

  std::vector<std::shared_ptr<NotifyObj>> curNotifyObjList;

  void SetPopup(const std::shared_ptr<NotifyObj>& notice);
  engine::Object* GetNotifyObj(NotifyObjType slot);
  NoticeLane* GetNotice(NoticeType lane);
  bool CheckExistSameNotiype(const NotifyObj& notice) const;
  static int SortNotifyObj(const NotifyObj& a, const NotifyObj& b);
  void OnFinishNotice(NotifyObjType group);
  void InitNotifyObj(NotifyObjType slot);
  void SetActiveFalseAll();
  // Quest index of the last quest-board notice; a completion of that quest hides it.
  int32_t completeAbleQuestBoardIDX = 0;
  void OnQuestBoardQuestComplete(int32_t questIDX);
  // The quest-board notice's tap: opens the quest screen on its board tab and asks to complete
  // the quest, through `completeQuestBoard` (the hub's quest family, installed by the root).
  void QuestBoardClearNotiClick();
  static inline std::function<void(int32_t questIDX)> completeQuestBoard;
  // The flower-gift effect shown (grade index), -1 for none.
  int shownFlowerGrade = -1;
  void OnClickBackButton() override {}

 protected:
  void Awake() override;

 private:
  static engine::Routine AutoHide(NotifyUI* self, int slot, double seconds);
  // `horn`: the text goes through the emoticon-aware label.
  void ShowTicker(NoticeType lane, const std::string& text, int runs, bool horn = false);
  void RestartAlphaTween(NotifyObjType slot);
  void SetFlowerGift(const NotifyObj& n);
  void SetQuestBoardCompleteAble(const NotifyObj& n);
  void SetTextSlot(NotifyObjType slot, widgets::UILabel* label, const std::string& text);
  // The kinds whose texts come from their features' table rows; false for other kinds.
  bool SetFeatureNotice(const NotifyObj& n);
  engine::RoutineHandle hide_[8];
  bool checkInit = false;
};

// Forwards the hub's quest-board completion to the notice popup on its object.
class NotifyQuestBoardObserver : public core::GameNotification {
 public:
  void OnQuestBoardQuestComplete(int32_t questIDX) override;
};

}  // namespace ui
