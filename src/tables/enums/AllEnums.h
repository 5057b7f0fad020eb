// Every table enumeration.
#pragma once

#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"
