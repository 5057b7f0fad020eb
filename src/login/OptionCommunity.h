// The small pages under the option main page: community links for the player's country, the
// terms text and the gift-code entry, whose code is redeemed at the login server.
//
//   login::ReqUseCoupon("SPRING 2026&GIFT");   // GET {CouponUrl}/coupon?couponid=SPRING%202026...
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "login/OptionPages.h"
#include "tables/groups/LanguageTable.h"
#include "ui/UITextListExt.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace login {

#define LOGIN_ENUM_OptionTermsUIType(X) \
  X(Terms, 0)                           \
  X(Policy, 1)
CLIENT_ENUM(OptionTermsUIType, int32_t, LOGIN_ENUM_OptionTermsUIType)

// Redeems a coupon code; an empty code only shows a notice. On success every observer's
// OnUseCoupon runs.
void ReqUseCoupon(const std::string& code);

class OptionCommunityList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};

  void SetInfo(const nDataTables::cWebSiteLink_Community& row);
  void OnMoveLink(const std::string& link);
};

class OptionCommunityUI : public OptionPage {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  std::vector<OptionCommunityList*> rows;

  // The rows of the country, in table order; else the first row of the default word.
  static std::vector<const nDataTables::cWebSiteLink_Community*> SelectRows(
      std::span<const nDataTables::cWebSiteLink_Community> table, const std::string& country,
      const std::string& defaultWord);

 protected:
  void Start() override;
};

class OptionTermsUI : public OptionPage {
 public:
  widgets::Part<widgets::UILabel> lbPopupTitle{this, "Title"};
  widgets::Part<widgets::UILabel> lbContentTitle{this, "ContentTitle"};
  widgets::Part<ui::UITextListExt> textList{this, "Text"};

  void SetData(OptionTermsUIType type);
};

// Hears the hub for the gift-code page, which lives while its popup is open.
class GiftCodeObserver : public core::GameNotification {
 public:
  std::function<void()> onUseCoupon;
  void OnUseCoupon() override {
    if (onUseCoupon) onUseCoupon();
  }
};

class OptionGiftCodeUI : public OptionPage {
 public:
  // The platform's clipboard text (the device layer installs it).
  static inline std::function<std::string()> clipboardText;

  widgets::Part<widgets::UIInput> input{this, "Input"};

  void OnUse();
  void OnPaste();
  void OnUseCoupon();

 protected:
  void Awake() override;
};

void RegisterCommunityPopups();

}  // namespace login
