#include "tables/groups/ArtifactTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Artifact)
