// The find popup (PopupType::FindFieldObject): searches the continent around the field view's
// centre for monsters, resource fields or bandit nests of a level, lists the cells found with
// their distance from my town, and a tap on a row moves the view there. The last answer is kept
// in FieldInfo.findFieldObjectInfo and reused, and an unchanged search refused, for 5 seconds.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::FindFieldObject);
//
// Kind toggles under "Toggles" are named "tg" + the kind without "FO_" (tgSmallMonster).
// Hazards: main thread only; rows are reused, never destroyed while the popup is open.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/FieldInfo.h"
#include "core/GameNotification.h"
#include "tables/enums/WorldEnums.h"
#include "ui/ListWidgets.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace field {

using nDataTables::FieldObjType;

// The level rules of the popup, apart from its widgets.
namespace findlevel {
// The highest level of a kind; FO_Town and unknown kinds keep `previous`.
int MaxLevel(FieldObjType kind, int previous);
// The level first offered for a kind that has none remembered.
int FirstLevel(FieldObjType kind, const std::vector<int32_t>& centre);
// The bandit-nest levels: the first nest level, then every step up to the nest maximum.
std::vector<int> NestRange(int first, int step, int max);
// The entry nearest to `level` (the earlier on a tie); the level itself without a list.
int Nearest(const std::vector<int>* list, int level);
// `level` clamped to lo..max, then snapped to the list.
int Clamp(const std::vector<int>* list, int level, int lo, int max);
// a / max, 0 when max is 0.
float SliderValue(int level, int max);
}  // namespace findlevel

class FindFieldObjectList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbFOCoordinate{this, "Info/Coordinate"};
  widgets::Part<widgets::UILabel> lbFODistance{this, "Info/Distance"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Info/Name"};
  widgets::Part<widgets::UITexture> iconTexture{this, "Info/Texture"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Info/Sprite"};
  widgets::Part<engine::Object> InfoObj{this, "Info"};
  widgets::Part<widgets::UIButton> button{this, "Info/Button"};

  std::vector<int32_t> liCoordinate;
  FieldObjType fieldObjType = FieldObjType::FO_None;

  void SetInfo(const std::vector<int32_t>& _LiCoordinate, FieldObjType _FieldObjType, int _LV);
  void SetInfo(bool empty);
  void SetImage(FieldObjType _FieldObjType, int _LV);
  void OnClick();

 protected:
  void Awake() override;
};

class FindFieldObjectPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> empty{this, "Empty"};
  widgets::Part<widgets::UILabel> maxLevelLabel{this, "MaxLevel"};
  widgets::Part<widgets::UIInput> input{this, "LevelInput"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIGrid> toggleGrid{this, "Toggles"};
  widgets::Part<widgets::UISlider> slider{this, "Slider"};
  widgets::Part<widgets::UILabel> NameLevelLabel{this, "NameLevel"};
  widgets::Part<widgets::UIButton> searchButton{this, "SearchButton"};
  // Held, they step the level on and on.
  widgets::Part<ui::UIRepeatButton> plusButton{this, "PlusButton"};
  widgets::Part<ui::UIRepeatButton> minusButton{this, "MinusButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  int maxLevel = 0;
  std::vector<FindFieldObjectList*> scriptList;
  core::FindFieldObjectInfo lastFindFieldObjectInfo;
  core::FindFieldObjectInfo currentFindFieldObjectInfo;
  std::map<FieldObjType, int> lastPickLevel;
  std::map<FieldObjType, std::vector<int>> range;
  bool firstSearch = false;

  void Init();
  void FindSmallMonster() { Init(); }
  void InitFindInfo();
  void SetToggle();
  void SetMaxLevel();
  void SetRange();
  void InitFindLevel();
  void SetSlider();
  void SetNum(int _Level);
  int GetNearestLevel(FieldObjType _Type, int _Level) const;
  void RequestSearchFO();
  void RequestSearchFO(const std::vector<std::vector<int32_t>>& excludeList);
  void SetScroll();
  void SetLabel();
  void AllListSetFalse();
  void AddListObject();

  void OnClickToggleButton(const widgets::UIToggle& toggle);
  void OnClickSearchButton();
  void OnValueChange();
  void OnSubmitLevel();
  void OnChangeSlider();
  void OnClickPlusButton();
  void OnClickMinusButton();
  void OnClickBackButton() override;
  void OnSearchFO();

 protected:
  void Awake() override;
  void Start() override;

 private:
  FieldObjType Kind() const { return static_cast<FieldObjType>(currentFindFieldObjectInfo.type); }
  int Step() const;
  bool settingLevel_ = false;
};

class FindFieldObjectObserver : public core::GameNotification {
 public:
  void OnSearchFO() override;
};

void RegisterFindFieldObjectPopup();

}  // namespace field
