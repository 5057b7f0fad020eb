// One row of the ranking screen: a lord's or an alliance's place, portrait or symbol, names and
// the ranked figure. The screen sets the fields (or calls a SetData form) and the row paints
// itself when first shown.
//
//   auto* icon = rowObject->AddComponent<RankingIcon>();
//   icon->SetData(eRankingInfoType::LordRankingByPower, place, entry);
//
// Parts: MyBoard, Rank, RankBG, LordIcon, Symbol, Title, TitleBG, SubTitle, SubTitleBG, Type,
// Value. Main thread only.
#pragma once

#include <optional>

#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "rules/event/RankingKinds.h"
#include "tables/enums/HeroEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace social {

class RankingIcon : public widgets::View {
 public:
  widgets::Part<engine::Object> myBoard{this, "MyBoard"};
  widgets::Part<widgets::UILabel> RankLabel{this, "Rank"};
  widgets::Part<widgets::UISprite> RankBGSprite{this, "RankBG"};
  widgets::Part<widgets::UITexture> LordIconTexutre{this, "LordIcon"};
  widgets::Part<engine::Object> symbolPos{this, "Symbol"};
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> TitleBackGround{this, "TitleBG"};
  widgets::Part<widgets::UILabel> SubTitleLabel{this, "SubTitle"};
  widgets::Part<engine::Object> SubTitleBackGround{this, "SubTitleBG"};
  widgets::Part<widgets::UISprite> TypeSprite{this, "Type"};
  widgets::Part<widgets::UILabel> ValueLabel{this, "Value"};

  bool useLordRankingType = false;
  nDataTables::LordRankingType lordRankingType{};
  rules::GameUtils::eRankingInfoType InfoType{};
  int Ranking = 0;
  std::optional<packet_client2continent::LordInfo4Ranking> LordRanking;
  std::optional<packet_client2continent::AllianceInfo4Ranking> AllianceRanking;

  void SetData(nDataTables::LordRankingType type, int ranking,
               const packet_client2continent::LordInfo4Ranking& entry);
  void SetData(rules::GameUtils::eRankingInfoType type, int ranking,
               const packet_client2continent::LordInfo4Ranking& entry);
  void SetData(rules::GameUtils::eRankingInfoType type, int ranking,
               const packet_client2continent::AllianceInfo4Ranking& entry);
  void SelectIcon();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetLordRow(const packet_client2continent::LordInfo4Ranking& e);
  void SetAllianceRow(const packet_client2continent::AllianceInfo4Ranking& e);
  bool IsMine() const;
};

}  // namespace social
