// The main great man change (PopupType GreatManChange): the great men allowed as the lord's
// figure ("Scroll/Carousel/<GMT name>", GreatManChangeList), the main one first and the others by
// type, in a row dragged sideways that snaps the nearest cell to the centre; cells grow and come
// forward as they near the centre (580 wide and depth 30 at the centre, 450 and the template
// depth at the screen's edge). The centred one's name,
// explanation and a help line show; the choose button works only for an owned great man who is
// not the main one, and after a confirmation sends the change.
//
//   ui->MakePopup(ui::PopupType::GreatManChange);
#pragma once

#include <functional>
#include <vector>

#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/CenterOnChild.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

// A cell's portrait width and depth at distance `d` from the centre, `edge` being the screen
// edge's distance.
struct GreatManChangeScale {
  int width = 0;
  int depth = 0;
};
GreatManChangeScale GreatManChangeScaleAt(float d, float edge, int oriDepth);

class GreatManChangeList : public widgets::View {
 public:
  using ListClickCallback = std::function<void(engine::Object*)>;
  static constexpr int selectTopTextureWidth = 580;
  static constexpr int minTopTextureWidth = 450;
  static constexpr int selectTopTextureDepth = 30;

  widgets::Part<widgets::UITexture> topTexture{this, "Portrait"};
  widgets::Part<widgets::UIButton> button{this, "Portrait"};

  int oriTopTextureDepth = 10;
  nDataTables::GreatManType greatManType{};
  nDataTables::GreatManType curCenterGreatmanType{};
  // World x of the screen's right edge, measured through the UI camera when the cell is filled.
  float sceenWidthInWorld = 0;
  widgets::SpringPanel* springPanel = nullptr;
  widgets::UIScrollView* uiScrollView = nullptr;
  ListClickCallback listClickCallback;

  void SetInfo(nDataTables::GreatManType type, ListClickCallback cb);
  void OnCenter(nDataTables::GreatManType type);
  void OnClickList();
  // Brings this cell to the middle: through the carousel's centring when there is one, else by
  // springing the clipping panel.
  void OnMoveCenter();
  bool CheckExistGreatman() const;
  bool CheckSameGreatman(nDataTables::GreatManType type) const { return type == greatManType; }
  void ApplyScale();

 private:
  // The screen centre's world x, through the UI camera.
  float ScreenCentreInWorld() const;
  void FindMovers();

 protected:
  void Awake() override;
  void FixedUpdate() override { ApplyScale(); }
};

class GreatManChangePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UICenterOnChild> centerOnChild{this, "Scroll/Carousel"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> helpLabel{this, "Help"};
  widgets::Part<widgets::UIButton> chooseButton{this, "ChooseButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<GreatManChangeList*> greatManChangeList;
  nDataTables::GreatManType curGreatmanType{};

  // The carousel's order: the main great man first, then the others by type.
  static std::vector<nDataTables::GreatManType> ChangeOrder();
  void OnCenter(engine::Object* centred);
  void OnReCenter(engine::Object* target);
  void OnChange();
  void ChangeCB();
  nDataTables::GreatManType GetCurGreatmanType() const { return curGreatmanType; }
  void OnAllClosePopup();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace content
