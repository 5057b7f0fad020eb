/*
 * Expands CLIENT_ENUM_DEFINE for four buff and effect enumerations, each from a row list that
 * arrives through this single header.
 */
#include "tables/enums/BuffEnums.h"

namespace nDataTables {

// The second argument is the bare name of a list macro, passed without parentheses so that
// CLIENT_ENUM_DEFINE receives the list itself and not its rows. Each pair here must keep the
// enumeration and its own NDT_ENUM_ list together, since the rows come only from that argument.
// The lines sit inside nDataTables, the namespace the table enumerations are declared in.
CLIENT_ENUM_DEFINE(BuffEffectGroupType, NDT_ENUM_BuffEffectGroupType)
CLIENT_ENUM_DEFINE(BuffEffectIDType, NDT_ENUM_BuffEffectIDType)
CLIENT_ENUM_DEFINE(BuffType, NDT_ENUM_BuffType)
CLIENT_ENUM_DEFINE(EffectTypeID, NDT_ENUM_EffectTypeID)

}  // namespace nDataTables
