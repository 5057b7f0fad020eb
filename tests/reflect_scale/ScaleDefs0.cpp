// A fifth of the generated records' descriptor tables, and the enumeration's name table.
#include "reflect_scale/ScaleRecords.h"

namespace scale {
CLIENT_ENUM_DEFINE(ScaleItem, SCALE_ENUM_ScaleItem)

#define SCALE_DEFINE_(Name) CLIENT_RECORD_DEFINE(Name, REC_##Name)
SCALE_RECORDS_0(SCALE_DEFINE_)

}  // namespace scale
