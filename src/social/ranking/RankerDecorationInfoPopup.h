// The ranker decorations: who holds the palace posts and the top kill, power and popularity
// places now, and a preview of the decorations a chosen holder carries (march flag, town frame
// on the map, chat message frame, flower-gift frames around the castle).
//
//   hub->OpenPopup_RankerDecorationInfo();                         // from the ranking menu
//   hub->OpenPopup_RankerDecorationInfo(RankerDecorationRankType::Popularity);  // flower ranking
//
// Parts: Scroll, Scroll/Table/<list>/Grid/<i> (Deck, Nickname, DeckLabel, Portrait, Effects/<fx>)
// with the lists Post, Kill, Power, FlowerGift in that order; Tabs/<tab> (March, FieldTownFrame,
// MessageFrame, FlowerGiftFrame); Preview/(MarchRoot, TownFrameRoot, TownNickname, FlowerLeft,
// FlowerRight, FlowerCenter, Map, Message/(Frame, Portrait, Nickname)); BackButton,
// CloseAllButton. The lists are built once per opening. Names from outside are escaped; a
// template name from a decoration row that leaves its folder loads nothing. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Routine.h"
#include "rules/event/RankingKinds.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspGetDecorationList_data;
}
namespace nDataTables {
struct cDeck_Display;
}

namespace social {

struct RankerInfo {
  nDataTables::GreatManType greatManType{};  // 0 for a vacant place
  std::string nickname;                      // empty for a vacant place
  int deckFlag = 0;                          // the RankFlag of the decoration row
};

class RankerDecorationInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> deckSprite{this, "Deck"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> deckLabel{this, "DeckLabel"};
  widgets::Part<widgets::UITexture> lordTexture{this, "Portrait"};
  widgets::Part<engine::Object> effects{this, "Effects"};
  RankerInfo rankerInfo;

  void SetInfo(const RankerInfo& info);
  void OnClick();

 protected:
  void Awake() override;
};

class RankerDecorationInfoPopup : public ui::PopupController {
 public:
  using RankType = rules::GameUtils::RankerDecorationRankType;
  enum class TabType { March = 0, FieldTownFrame = 1, MessageFrame = 2, FlowerGiftFrame = 3 };
  static constexpr int kTabCount = 4;

  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  widgets::Part<widgets::UIGrid> postGrid{this, "Scroll/Table/Post/Grid"};
  widgets::Part<widgets::UIGrid> killGrid{this, "Scroll/Table/Kill/Grid"};
  widgets::Part<widgets::UIGrid> powerGrid{this, "Scroll/Table/Power/Grid"};
  widgets::Part<widgets::UIGrid> flowergiftGrid{this, "Scroll/Table/FlowerGift/Grid"};
  widgets::Part<widgets::UIGrid> toggleGrid{this, "Tabs"};
  widgets::Part<engine::Object> marchRoot{this, "Preview/MarchRoot"};
  widgets::Part<engine::Object> townFrameRoot{this, "Preview/TownFrameRoot"};
  widgets::Part<widgets::UILabel> townLordNickname{this, "Preview/TownNickname"};
  widgets::Part<engine::Object> flowerDecoLeftRoot{this, "Preview/FlowerLeft"};
  widgets::Part<engine::Object> flowerDecoRightRoot{this, "Preview/FlowerRight"};
  widgets::Part<engine::Object> flowerDecoCenterRoot{this, "Preview/FlowerCenter"};
  widgets::Part<engine::Animation> mapAnimator{this, "Preview/Map"};
  widgets::Part<widgets::UISprite> messageDeckFrameSprite{this, "Preview/Message/Frame"};
  widgets::Part<widgets::UITexture> messageLordTexture{this, "Preview/Message/Portrait"};
  widgets::Part<widgets::UILabel> messageNicknameLabel{this, "Preview/Message/Nickname"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  // The tab toggles in TabType order.
  std::vector<widgets::UIToggle*> toggleList;
  // The preview objects made for the holder shown last.
  engine::Object *march = nullptr, *fieldTownFrame = nullptr, *flowerLeftFrame = nullptr,
                 *flowerRightFrame = nullptr, *flowerCenterFrame = nullptr;

  // {shared_ptr<RspGetDecorationList_data>, RankType}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(const std::shared_ptr<packet_client2continent::RspGetDecorationList_data>& rsp,
               RankType type);
  void SetRanker(const RankerInfo& info);
  void OnToggleMarch();
  void OnToggleFieldTownFrame();
  void OnToggleMessageFrame();
  void OnToggleTownFrame();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

  // The holders each list shows, in order (what SetInfo builds the rows from).
  static std::vector<RankerInfo> PostHolders();
  static std::vector<RankerInfo> RankHolders(
      int flagType, const std::vector<std::pair<std::string, uint16_t>>& lords);
  // The tab a holder's preview starts on and the tabs it hides.
  struct PreviewTabs {
    TabType start = TabType::MessageFrame;
    std::vector<TabType> hidden;
  };
  static PreviewTabs TabsOf(const nDataTables::cDeck_Display* row);

 protected:
  void Awake() override;

 private:
  engine::RoutineHandle firstSelect, tabSelect;
  void Fill(widgets::UIGrid& grid, const std::vector<RankerInfo>& holders);
  void OnTab(TabType tab);
};

void RegisterRankerDecorationScreens();

}  // namespace social
