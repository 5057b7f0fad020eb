// The flower gift screens: the popularity ranking, the lord's passion with its grade benefits,
// the send popup with its bundle rows and effects, the send confirmation, the gift history
// with its two paged tabs, the passion grade table and the announcement preview.
//
//   hub->OpenPopup_FlowerGiftRanking(false);   // the hub's openers fill them (HubFlowerGift.h)
//
// Parts are made in code where no template gives them: Ranking: MyRank, Empty, Scroll/Grid/<i>
// (Rank, Alliance, Name, Point, Flag), SearchButton, BenefitButton, BackButton. Passion:
// SeasonTime, Rank, Point, Grade, Passion, BenefitTitle, Benefits/<i>, BenefitEmpty, InForce/<i>,
// InForceEmpty, RemainTime, Deco/<i>, LeftArrow, RightArrow, GradeButton, RankingButton,
// HistoryButton, BackButton. Send: SeasonTime, Nickname, Popularity, HaveCount, FlowerTab,
// EggTab, SkipToggle, Scroll/Grid/<i> (Name, Explain, SendButton/Label, BuyButton), UpLabel,
// AppreciateMsg/Label, FlowerEffect, EggEffect, HistoryButton, RankingButton, PreviewButton,
// ShopButton, BackButton. History: ReceiveTab, SendTab, Empty, Scroll/Table/<HistoryUUID> (Time,
// Name, Passion, Count, VisitButton; pooled rows, renamed as they are filled), BackButton. Every
// name from outside is escaped before it is shown. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "protocol/QuestEventRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/FlowerGiftTable.h"
#include "ui/ObjectPool.h"
#include "ui/RecycledHistoryList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace social {

// One ranked lord: place, alliance, portrait, name and points, with the look of its place.
class FlowerGiftRankingList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> rankLabel{this, "Rank"};
  widgets::Part<widgets::UILabel> allianceLabel{this, "Alliance"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Point"};
  widgets::Part<widgets::UITexture> portrait{this, "Portrait"};
  widgets::Part<widgets::UISprite> rankBackground{this, "RankBG"};
  widgets::Part<widgets::UISprite> flag1{this, "Flag"};
  widgets::Part<widgets::UISprite> flag2{this, "Flag2"};
  widgets::Part<widgets::UIButton> visitButton{this, "VisitButton"};
  packet_client2continent::RankingInfoForActionPoint rankingInfo;

  void SetInfo(const packet_client2continent::RankingInfoForActionPoint& _RankingInfo);
  void SetRank();
  void OnOtherLordInfo();

 protected:
  void Awake() override;
};

class FlowerGiftRankingPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> myRankLabel{this, "MyRank"};
  widgets::Part<engine::Object> empty{this, "Empty"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> searchButton{this, "SearchButton"};
  widgets::Part<widgets::UIButton> benefitButton{this, "BenefitButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseButton"};

  // {vector<RankingInfoForActionPoint>, RankingInfoForActionPoint}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(const std::vector<packet_client2continent::RankingInfoForActionPoint>& list,
               const packet_client2continent::RankingInfoForActionPoint& mine);
  void OnSearchLord();
  void OnSearchLord_CB(const std::string& _LordID, const std::string& _Nickname);
  void OnFlowerBenefit();
  void OnCloseAllPopup();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class FlowerGiftMyPassionPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> seasonLabel{this, "SeasonTime"};
  widgets::Part<widgets::UILabel> rankLabel{this, "Rank"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Point"};
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<widgets::UILabel> passionLabel{this, "Passion"};
  widgets::Part<widgets::UILabel> benefitTitle{this, "BenefitTitle"};
  widgets::Part<engine::Object> benefits{this, "Benefits"};
  widgets::Part<widgets::UILabel> benefitEmpty{this, "BenefitEmpty"};
  widgets::Part<engine::Object> inForce{this, "InForce"};
  widgets::Part<engine::Object> inForceEmpty{this, "InForceEmpty"};
  widgets::Part<widgets::UILabel> remainLabel{this, "RemainTime"};
  widgets::Part<engine::Object> deco{this, "Deco"};
  widgets::Part<widgets::UIButton> leftArrow{this, "LeftArrow"};
  widgets::Part<widgets::UIButton> rightArrow{this, "RightArrow"};
  widgets::Part<widgets::UIButton> gradeButton{this, "GradeButton"};
  widgets::Part<widgets::UIButton> rankingButton{this, "RankingButton"};
  widgets::Part<widgets::UIButton> historyButton{this, "HistoryButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseButton"};
  static constexpr int kDecoCount = 3;

  packet_client2continent::RankingInfoForActionPoint popularityInfo;
  std::vector<packet_client2continent::Buff> lastPassionBuffList;
  int decoIndex = 0;

  // {RankingInfoForActionPoint}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(const packet_client2continent::RankingInfoForActionPoint& info);
  void SetPopularityInfo();
  void SetPassionInfo();
  void SetDeco(int active);
  void On1BenefitRightArrow();
  void On1BenefitLeftArrow();
  void OnGradeBenefit();
  void OnRanking();
  void OnHistory();
  void OnCloseAllPopup();
  void OnClickBackButton() override;
  // Re-asks the own ranking record, then shows it (after the standing or a send changed).
  void Refresh(bool standingToo);

 protected:
  void Awake() override;
  void Update() override;
};

// One passion grade: its number, the passion it needs and its benefits.
class FlowerGiftPassionGradeInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Point"};
  widgets::Part<engine::Object> buffGrid{this, "Buffs"};
  void SetInfo(const std::vector<nDataTables::cGift_PassionBuff>& _InfoList);
};

class FlowerGiftPassionGradeInfoPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

 protected:
  void Awake() override;
};

// One offered bundle of the send popup: its name, explanation, picture and colour, and either
// its send button (affordable) or its buy button.
class FlowerGiftSendList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> sendLabel{this, "SendButton/Label"};
  widgets::Part<widgets::UISprite> backgroundSprite{this, "Background"};
  widgets::Part<widgets::UISprite> itemSprite{this, "Icon"};
  widgets::Part<widgets::UIButton> sendButton{this, "SendButton"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};
  nDataTables::cGift_SendDisplay info;
  std::string nickname;

  void SetInfo(const nDataTables::cGift_SendDisplay& _Info, const std::string& _Nickname);
  void OnSend();
  void OnBuy();

 protected:
  void Awake() override;
};

class FlowerGiftSendPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> seasonLabel{this, "SeasonTime"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> popularityLabel{this, "Popularity"};
  widgets::Part<widgets::UILabel> haveCountLabel{this, "HaveCount"};
  widgets::Part<widgets::UISprite> haveItemSprite{this, "HaveIcon"};
  widgets::Part<widgets::UITexture> portrait{this, "Portrait"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  // The bundle rows: copies of the hidden RowTemplate pooled under the grid.
  widgets::Part<engine::Object> rowTemplate{this, "RowTemplate"};
  ui::ObjectPool* objectPool = nullptr;
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseButton"};
  widgets::Part<widgets::UIToggle> flowerTab{this, "FlowerTab"};
  widgets::Part<widgets::UIToggle> eggTab{this, "EggTab"};
  widgets::Part<widgets::UIToggle> skipToggle{this, "SkipToggle"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UILabel> upLabel{this, "UpLabel"};
  widgets::Part<engine::Object> appreciateMsg{this, "AppreciateMsg"};
  widgets::Part<widgets::UILabel> appreciateMsgLabel{this, "AppreciateMsg/Label"};
  widgets::Part<engine::Object> flowerEffectObj{this, "FlowerEffect"};
  widgets::Part<engine::Object> eggEffectObj{this, "EggEffect"};
  widgets::Part<widgets::UIButton> historyButton{this, "HistoryButton"};
  widgets::Part<widgets::UIButton> rankingButton{this, "RankingButton"};
  widgets::Part<widgets::UIButton> previewButton{this, "PreviewButton"};
  widgets::Part<widgets::UIButton> shopButton{this, "ShopButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::GreatManType greatmanType{};
  int64_t popularPoint = 0;
  std::string nickname, lordID;
  nDataTables::GiftType giftType = nDataTables::GiftType::GFT_Flower;
  // The template's view settings.
  std::string flowerColor = "FF5A8C", eggColor = "F0C850";
  float upEffectStartSec = 0, upEffectSec = 1.5f;
  float appreciateEffectStartSec = 0, appreciateEffectSec = 2;
  float flowerEffectStartSec = 0, flowerEffectSec = 2;
  float eggEffectStartSec = 0, eggEffectSec = 2;
  engine::RoutineHandle upEffect, appreciateEffect, flowerEffect, eggEffect;

  // {GreatManType, int64_t popularPoint, string nickname, string lordID}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(nDataTables::GreatManType type, int64_t popular, const std::string& name,
               const std::string& lord);
  void SetHaveItem();
  void OnToggleGiftType(nDataTables::GiftType type, bool reset);
  void OnToggleFlowerGift();
  void OnToggleEggGift();
  void OnToggleConfirmSkip();
  void OnHistory();
  void OnRanking();
  void OnSharePreview();
  void OnFlowerGiftShop();
  void OnCloseAllPopup();
  void OnChangeInvenItem();
  void StartEffect(nDataTables::GiftType type, int64_t point);
  void OnSendBouquetGift(nDataTables::GreatManType type, int64_t popular, const std::string& name,
                         nDataTables::GiftType gift, int64_t point, const std::string& lord);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Update() override;
};

class FlowerGiftSendConfirmPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> passionLabel{this, "Passion"};
  widgets::Part<widgets::UILabel> popularityLabel{this, "Popularity"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<widgets::UISprite> itemSprite{this, "Item"};
  widgets::Part<widgets::UISprite> sentItemSprite{this, "SentItem"};
  widgets::Part<widgets::UISprite> backgroundSprite{this, "Background"};
  widgets::Part<engine::Object> shareGrade{this, "ShareGrade"};
  widgets::Part<widgets::UILabel> shareGradeLabel{this, "ShareGrade/Label"};
  widgets::Part<engine::Object> chatShare{this, "ChatShare"};
  widgets::Part<engine::Object> noticeShare{this, "NoticeShare"};
  widgets::Part<widgets::UIButton> sendButton{this, "SendButton"};
  widgets::Part<widgets::UILabel> sendLabel{this, "SendButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  nDataTables::cGift_SendDisplay info{};
  std::string nickname;

  // {cGift_SendDisplay, string nickname}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(const nDataTables::cGift_SendDisplay& row, const std::string& name);
  void OnSend();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// One announcement of a grade: the notice's or the chat's picture and the popularity the
// grade's smallest bundle gives.
class FlowerGiftPreviewList : public widgets::View {
 public:
  enum class PreviewType { Chatting = 0, Notify = 1 };
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> notifyPart{this, "NotifyPart"};
  widgets::Part<widgets::UILabel> notifyPointLabel{this, "NotifyPart/Point"};
  widgets::Part<widgets::UITexture> notifyTexture{this, "NotifyPart/Texture"};
  widgets::Part<engine::Object> chatPart{this, "ChatPart"};
  widgets::Part<widgets::UILabel> chatPointLabel{this, "ChatPart/Point"};
  widgets::Part<widgets::UITexture> chatTexture{this, "ChatPart/Texture"};
  void SetInfo(const nDataTables::cGift_ManyGiftFunction& _Info, PreviewType _Type);
};

// One announcement grade: its title and a notice and/or chat preview row.
class FlowerGiftPreviewGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  // Hidden row templates: the small one when a grade uses both channels.
  widgets::Part<engine::Object> bigList{this, "BigTemplate"};
  widgets::Part<engine::Object> smallList{this, "SmallTemplate"};
  void SetInfo(const nDataTables::cGift_ManyGiftFunction& _Info);
  void CreateList(const engine::Object& _Template, const nDataTables::cGift_ManyGiftFunction& _Info,
                  FlowerGiftPreviewList::PreviewType _Type);
};

class FlowerGiftPreviewPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UITable> table{this, "Scroll/Grid"};
  widgets::Part<engine::Object> groupTemplate{this, "GroupTemplate"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// One gift of the history: when, with whom, what and how many, and a visit to that lord.
class FlowerGiftHistoryList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UITexture> portrait{this, "Portrait"};
  widgets::Part<widgets::UILabel> passionLabel{this, "Passion"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> backgroundSprite{this, "Background"};
  widgets::Part<widgets::UIButton> visitButton{this, "VisitButton"};
  packet_client2continent::LordBouquetGiftHistoryInfo info;
  void SetInfo(const packet_client2continent::LordBouquetGiftHistoryInfo& _Info);
  void OnVisit();

 protected:
  void Awake() override;
};

// Rows are pooled up to kPoolRows; an entry's id is its place in the tab's list, which only
// grows at its end.
class FlowerGiftHistoryPopup : public ui::RecycledHistoryList {
 public:
  static constexpr int kPage = 30;
  static constexpr int kPoolRows = 12;
  widgets::Part<widgets::UIToggle> receiveTab{this, "ReceiveTab"};
  widgets::Part<widgets::UIToggle> sendTab{this, "SendTab"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::vector<packet_client2continent::LordBouquetGiftHistoryInfo> receiveList, sendList;
  nDataTables::GiftHistorySaveType tabType = nDataTables::GiftHistorySaveType::GHST_Send;
  bool receiveEnd = false, sendEnd = false;
  int receivePage = 1, sendPage = 1;
  std::string shownLordID;  // empty: the lord's own history

  // {received, sent, string lordID}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(std::vector<packet_client2continent::LordBouquetGiftHistoryInfo> received,
               std::vector<packet_client2continent::LordBouquetGiftHistoryInfo> sent);
  void SetList(nDataTables::GiftHistorySaveType type);
  // The next page of the current tab; `done` runs once it is merged.
  void ReqGetBouquetGiftHistoryList(std::function<void()> done);
  // Merges a page into the tab: repeated entries are dropped.
  void MergePage(nDataTables::GiftHistorySaveType type,
                 const std::vector<packet_client2continent::LordBouquetGiftHistoryInfo>& page);
  void OnToggleReceive();
  void OnToggleSend();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  std::optional<int64_t> Above(int64_t id) const override;
  std::optional<int64_t> Below(int64_t id) const override;
  void RequestOlder() override;
  void FillRow(engine::Object& row, int64_t id) override;

 private:
  const std::vector<packet_client2continent::LordBouquetGiftHistoryInfo>& TabList() const;
};

void RegisterFlowerGiftScreens();

}  // namespace social
