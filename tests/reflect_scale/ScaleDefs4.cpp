// A fifth of the generated records' descriptor tables.
#include "reflect_scale/ScaleRecords.h"

namespace scale {

#define SCALE_DEFINE_(Name) CLIENT_RECORD_DEFINE(Name, REC_##Name)
SCALE_RECORDS_4(SCALE_DEFINE_)

}  // namespace scale
