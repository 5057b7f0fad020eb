/*
 * Expands the shared group definition macro for DisplayEffect, a one-sheet group.
 */
#include "tables/groups/DisplayEffectTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(DisplayEffect)
