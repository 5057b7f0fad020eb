#include "tables/groups/EmoticonManagerTable.h"

#include <string>

#include "core/Debug.h"
#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(EmoticonManager)

namespace nDataTables {

const std::unordered_map<std::string, EmoticonShortInfo>& cEmoticonManagerTable::GetEmoticonDic()
    const {
  if (emoticonDic) return *emoticonDic;
  emoticonDic = std::make_unique<std::unordered_map<std::string, EmoticonShortInfo>>();
  for (const cEmoticon_Attribute& row : Emoticon_Attribute) {
    const bool added = emoticonDic
                           ->try_emplace(row.ReseverdWord, EmoticonShortInfo{row.EmoticonFileName,
                                                                             row.EmoticonGroupType})
                           .second;
    // The first row of a word keeps it; the rest of the sheet still fills the dictionary.
    if (!added) core::Debug::Log("Emoticon_Attribute: duplicate reserved word " + row.ReseverdWord);
  }
  return *emoticonDic;
}

}  // namespace nDataTables
