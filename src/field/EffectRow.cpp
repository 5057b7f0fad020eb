/*
 * Packs an effect id and its value into a protocol record that a numbered list row displays; when
 * no row is available nothing happens.
 */
#include "field/EffectRow.h"

#include "field/FieldPopupBinding.h"
#include "protocol/CoreRecords.h"
#include "ui/CommonList.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace field {

void EffectRow(engine::Object& list, std::size_t n, uint16_t effect, float value) {
  auto* row = ShowNumberedRow<ui::CommonList>(list, n);
  if (!row) return;
  packet_client2continent::Effect e;
  e.EffectTypeID = effect;
  e.EffectValue = value;
  row->SetInfoForEffect(e);
}

}  // namespace field
