// Rows of held items with a use button ("Items/<n>": Name, Count, UseButton), shared by the
// popups that spend items from a list. Rows are kept and reused; a row past the list hides.
//
//   content::ShowItemRows(*list, {{type, count}}, [](uint16_t type) { /* use one */ });
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace content {

class ItemUseRow : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> Name{this, "Name"};
  widgets::Part<widgets::UILabel> Count{this, "Count"};
  widgets::Part<widgets::UIButton> UseButton{this, "UseButton"};
  widgets::Part<widgets::UILabel> UseLabel{this, "UseButton/Label"};

  void SetData(const packet_client2continent::InvenItem& item,
               std::function<void(uint16_t itemType)> use);
};

// Fills `list` with one row per item, in order; returns the number shown.
std::size_t ShowItemRows(engine::Object& list,
                         const std::vector<packet_client2continent::InvenItem>& items,
                         const std::function<void(uint16_t itemType)>& use);

// The lord's general inventory, in its order.
std::vector<packet_client2continent::InvenItem> HeldItems();

}  // namespace content
