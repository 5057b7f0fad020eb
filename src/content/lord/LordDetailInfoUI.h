// The lord's detail screen (PopupType::LordDetailInfo), opened from the lord profile: the
// summary (nation, age, power, kills, achievements), the worn medal with its stars, and the
// statistics groups of the lord sheets ("Table/<LDG_…>/Grid/<LDGD_…>", each row a "title" and
// a "value"). The statistics follow the buff and effect hooks; the medal the medal hook.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::LordDetailInfo, true);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/GameNotification.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace nDataTables {
struct cDetailGroupDisplay;
struct cDetailItemDisplay;
}  // namespace nDataTables
namespace packet_client2continent {
struct MyLordObj;
}
namespace rules {
class EffectValueData;
}

namespace content::lord {

class LordDetailInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UITable> RecordGrouptable{this, "Table"};
  widgets::Part<widgets::UITexture> LordTexture{this, "LordTexture"};
  widgets::Part<widgets::UILabel> NickNameLabel{this, "NickName"};
  widgets::Part<widgets::UILabel> InfoLabel{this, "Info"};
  widgets::Part<widgets::UISprite> MedalSprite{this, "Medal"};
  widgets::Part<widgets::UISprite> Star1Sprite{this, "Medal/Stars"};
  widgets::Part<widgets::UISprite> Star2Sprite{this, "Medal/Star"};
  widgets::Part<widgets::UILabel> Star2Label{this, "Medal/Star/Num"};
  widgets::Part<widgets::UILabel> MedalInfoLabel{this, "MedalInfo"};
  packet_client2continent::MyLordObj* LordInfo = nullptr;

  void InitUI();
  void SetMedalData();
  void SetRecordData();
  std::string GetItemValue(const nDataTables::cDetailItemDisplay& row) const;
  void SelectMedalBtn();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

  // Victories out of all battles, in whole percent (truncated); 0 without a battle.
  static int WinningRate(int32_t victories, int32_t losses);
  // The effect's texts, ratio and fixed parts in turn; "0" when both are 0.
  static std::string EffectText(const rules::EffectValueData& value);

 protected:
  void Awake() override;
  void Start() override;
};

// The hooks the detail screen follows, heard on its object.
class LordDetailInfoObserver : public core::GameNotification {
 public:
  void OnUpdateEquipMedal() override;
  void OnChangeBuffInfo() override;
  void OnChangeEffect() override;

 private:
  LordDetailInfoUI* Screen();
};

}  // namespace content::lord
