// The trading post: how much food, wood, stone and iron the lord sends to another member as a
// resource-support march. The load's weight stays within the trading post's cargo limit, and
// each row shows what the receiver gets after the tax; the send asks first, then marches.
//
//   hub->OpenPopup_TradingPost(memberProfile);   // runs the march check, then SetInfo
//
// A receiver who left the alliance meanwhile gets nothing (a notice, the screen stays). Main
// thread only.
#pragma once

#include "alliance/ResourcePostPopup.h"
#include "protocol/AllianceRecords.h"

namespace alliance {

class AllianceTradingPostUI : public ResourcePostPopup {
 public:
  widgets::Part<widgets::UILabel> LabelRate{this, "LabelRate"};
  widgets::Part<widgets::UILabel> LabelTarget{this, "LabelTarget"};

  ui::UIWidgetValue* UseWallatUI = nullptr;
  ui::UIWidgetValue* PostWallatSliderUI = nullptr;
  ui::UIWidgetValue* PostWallatUI = nullptr;
  ui::UIWidgetValue* PostWallatRateUI = nullptr;
  int64_t CurWeight = 0;
  int64_t MaxWeight = 0;
  float TradingExchangerate = 0;
  packet_client2continent::AllianceLordProfile targetProfile;

  void SetInfo(const packet_client2continent::AllianceLordProfile& profile);
  bool SetPostWalletAmount(nDataTables::StackableType type, int64_t amount) override;
  void SetUI() override;
  void OnSupport() override;
  void StartSingleMarchToTradingpost();
  void SingleMarchToTradingpostCB();

  static void Open(const packet_client2continent::AllianceLordProfile& profile);

 protected:
  void Awake() override;

 private:
  int32_t WeightOf(nDataTables::StackableType type) const;
};

void RegisterAllianceTradingPostUI();

}  // namespace alliance
