// The selection popup (PopupType GreatManSelect): the owned great men who may still gain
// experience (idle or in a class slot, not a town character, below the grade's level cap), by
// type, one row each ("Scroll/Grid/<n>", GreatManSelectList); a tap hands the type to the
// callback the opener set. The training screen opens it to choose whom to train.
//
//   auto* p = ui->MakePopup<content::GreatManSelectPopup>(ui::PopupType::GreatManSelect);
//   p->SetCallBack([](nDataTables::GreatManType type) { /* train him */ });
#pragma once

#include <functional>

#include "protocol/SocialRecords.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class GreatManGradeProgress;

class GreatManSelectPopup : public ui::PopupController {
 public:
  using GreatmanSelectCallBack = std::function<void(nDataTables::GreatManType)>;

  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> dictionaryButton{this, "DictionaryButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  GreatmanSelectCallBack callBack;

  void SetCallBack(GreatmanSelectCallBack cb) { callBack = std::move(cb); }
  void Build();
  void OnClickGreatmanCB(nDataTables::GreatManType type);
  void OnClickGreatmanDictionaryBtn();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManSelectList : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Portrait"};
  widgets::Part<widgets::UILabel> lbGreatmanName{this, "Name"};
  widgets::Part<widgets::UILabel> lbGreatmanClass{this, "Class/Name"};
  widgets::Part<widgets::UISprite> spClass{this, "Class/Icon"};
  widgets::Part<widgets::UISprite> spGreatmanGrade{this, "GradeFrame"};
  widgets::Part<GreatManGradeProgress> pgGrade{this, "Grade"};
  widgets::Part<widgets::UIProgressBar> pgExp{this, "Exp"};
  widgets::Part<widgets::UILabel> lbExp{this, "Exp/Label"};

  packet_client2continent::GreatmanInfo greatmanInfo;
  GreatManSelectPopup::GreatmanSelectCallBack callBack;

  void SetData(const packet_client2continent::GreatmanInfo& info,
               GreatManSelectPopup::GreatmanSelectCallBack cb);
  void OnClickGreatmanIcon();

 protected:
  void Awake() override;
};

}  // namespace content
