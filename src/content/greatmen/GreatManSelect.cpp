/*
 * Fills the popup's grid from the held roster when it starts, and passes the type of a tapped row
 * to the callback the opener installed. Build sorts the roster, gives each trainable man a row and
 * hands that row a closure that leads back to OnClickGreatmanCB. The row keeps its own copy of the
 * record, and a tap reads the type from that copy. The opener's callback is looked up at tap time,
 * so it may be set after the popup is made.
 */
#include "content/greatmen/GreatManSelect.h"

#include <algorithm>

#include "base/Format.h"
#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatmenCommon.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "routine/HubCore.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "tables/groups/GreatmanTable.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatManType;

void GreatManSelectPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(dictionaryButton.Get(), this, &GreatManSelectPopup::OnClickGreatmanDictionaryBtn);
  gm::BindClick(backButton.Get(), this, &GreatManSelectPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManSelectPopup::OnCloseAllPopup);
}

void GreatManSelectPopup::Start() {
  PopupController::Start();
  Build();
}

void GreatManSelectPopup::Build() {
  const auto& men = core::GameData::GreatmanInfo;
  std::size_t n = 0;
  if (men) {
    auto& list = men->greatmanInfoList;
    // The held roster itself is put in type order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.GreatmanType < b.GreatmanType; });
    // The closure kept by each row holds the popup weakly, so a tap does nothing once the popup is
    // gone.
    auto weak = WeakAs<GreatManSelectPopup>();
    for (const pc::GreatmanInfo& g : list) {
      // n grows only for men who pass this test, which keeps the rows without gaps: if the first
      // and third of three men pass, rows 1 and 2 are filled and HideRowsAfter gets 2.
      if (!GU::IsTrainableGreatman(g)) continue;
      if (auto* row = gm::ShowRow<GreatManSelectList>(*grid, ++n))
        row->SetData(g, [weak](GreatManType t) {
          if (auto* self = weak.Get()) self->OnClickGreatmanCB(t);
        });
    }
  }
  gm::HideRowsAfter(*grid, n);
}

void GreatManSelectPopup::OnClickGreatmanCB(GreatManType type) {
  // Calling an empty std::function throws, so a popup opened without a callback ignores the tap.
  if (callBack) callBack(type);
}

void GreatManSelectPopup::OnClickGreatmanDictionaryBtn() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManDictionary);
}

void GreatManSelectPopup::OnCloseAllPopup() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

void GreatManSelectList::Awake() {
  View::Awake();
  gm::BindClick(button.Get(), this, &GreatManSelectList::OnClickGreatmanIcon);
}

void GreatManSelectList::SetData(const pc::GreatmanInfo& info,
                                 GreatManSelectPopup::GreatmanSelectCallBack cb) {
  greatmanInfo = info;
  callBack = std::move(cb);
  const auto type = static_cast<GreatManType>(info.GreatmanType);
  txGreatman->mainTexture = GU::GetSmallGreatManImage(type);
  lbGreatmanName->SetText(base::Format("Lv{0} {1}", info.Level, GU::GetGreatmanName(type)));
  lbGreatmanClass->SetText(GU::GetGreatmanClassName(type));
  spClass->SetSpriteName(GU::GetGreatmanClassIconName(type));
  spGreatmanGrade->color = gm::GradeColor(info.Grade);
  pgGrade->SetStarGrade(info.Grade, GU::GetGreatManMaxGrade(type));
  // A level without a table row gives the bar a need of -1 and the label a target of 0, so 350
  // experience then reads "350/0".
  const auto* row = gm::LevelRow(info.Level);
  const int64_t need = row ? row->NeedEXP : -1;
  gm::SetBar(*pgExp, info.Exp, need);
  lbExp->SetText(base::Format("{0}/{1}", info.Exp, row ? row->NeedEXP : 0));
}

void GreatManSelectList::OnClickGreatmanIcon() {
  if (callBack) callBack(static_cast<GreatManType>(greatmanInfo.GreatmanType));
}

}  // namespace content
