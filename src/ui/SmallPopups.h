// Small popups and components of the framework: the missing-resource purchase popup, the
// forced town-move notice, the frame-rate readout and an empty marker.
//
//   auto* p =
//   ui::UIManager::instance()->MakePopup<ui::BuyNeedResUI>(ui::PopupType::BuyNeedResources);
//   p->SetData(needed, "Not enough resources", [] { /* the action, buying what is missing */ });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct Resource;
}

namespace ui {

class BuyResIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> icon{this, "Icon"};
  widgets::Part<widgets::UILabel> amount{this, "Amount"};
  void SetBuyResIcon(uint16_t type, int64_t value);
};

class BuyNeedResUI : public PopupController {
 public:
  struct Need {
    uint16_t Type = 0;
    int64_t Amount = 0;
  };
  // What the lord holds of a resource, and the gold price of missing resources (the client
  // installs the wallet rule; unset, 0).
  static std::function<int64_t(uint16_t type)> ownedResource;
  static inline std::function<int64_t(const std::vector<Need>&)> exchangeResourceToGoldCoin;

  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> buyBtn{this, "BuyButton"};
  widgets::Part<widgets::UILabel> ButtonLabel{this, "BuyButton/Label"};
  widgets::Part<widgets::UILabel> price{this, "Price"};
  nDataTables::BuyGoldActionType buyGoldActionType = nDataTables::BuyGoldActionType::BGAT_None;
  core::voidDelegate OnClickOKBtn;
  int64_t priceGold = 0;

  void SetData(const std::vector<Need>& needResList, const std::string& explain,
               core::voidDelegate ok);
  void SetData(const std::vector<Need>& needResList, const std::string& explain,
               nDataTables::BuyGoldActionType reason, core::voidDelegate ok);
  void SetData(const std::vector<Need>& needResList, const std::string& explain,
               const std::string& buttonStr, nDataTables::BuyGoldActionType reason,
               core::voidDelegate ok);
  void SetData(const std::vector<Need>& needResList, const std::string& explain,
               const std::string& buttonStr, core::voidDelegate ok);
  void SelectOkBtn();
  // The missing amounts of a needed list, in its order.
  static std::vector<Need> GetScarceResourceList(const std::vector<Need>& needed);
};

class ForceMovedTownUI : public PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLable{this, "Explain"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "Button/Label"};
  // What closing does: the hub marks the move's effect and takes the lord to the field.
  static inline core::voidDelegate setForceMoveTownEffect;

  void SetInfo(nDataTables::ForceMoveTownType type);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// The smoothed frame time and its readout.
class FPSDisplay : public engine::Clonable<FPSDisplay>, public widgets::ImmediateGui {
 public:
  float deltaTime = 0;
  std::string Text() const;
  // A yellow strip along the top left, 2% of the screen tall.
  widgets::GuiText OnGUI(const engine::Screen& screen) const override;

 protected:
  void Update() override;
};

// A marker view templates may carry; it does nothing.
class IPhoneBG : public engine::Clonable<IPhoneBG> {};

}  // namespace ui
