// Arbitrary bytes as a sheet, read into row records of every cell kind: the read either fails
// as a whole or yields rows, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/CSVReader.h"
#include "engine/Log.h"
#include "tables/TableLoader.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/ErrorDataTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  static const bool quiet = [] {
    engine::log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  {
    // An enumeration, text, an int and a float per row.
    core::CSVReader reader(text);
    std::vector<nDataTables::cConstValue> rows;
    datatables::ReadSheet("DATA_TABLE/ConstValue/ConstValue", reader, rows);
  }
  {
    // A 16-bit enumeration and two of 32 bits.
    core::CSVReader reader(text);
    std::vector<nDataTables::cContinentError_Data> rows;
    datatables::ReadSheet("DATA_TABLE/ErrorData/ContinentError_Data", reader, rows);
  }
  return 0;
}
