// Arbitrary bytes read as JSON into a nested record of every field kind: the read succeeds or
// reports an error, never crashes; what was read writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/Record.h"
#include "base/RecordJson.h"

namespace fuzzrec {

#define FUZZ_ENUM_Kind(X) \
  X(K_None, 0)            \
  X(K_One, 1)             \
  X(K_Far, 40000)
CLIENT_ENUM(Kind, uint16_t, FUZZ_ENUM_Kind)
CLIENT_ENUM_DEFINE(Kind, FUZZ_ENUM_Kind)

#define REC_Leaf(F)                           \
  F(int8_t, Small, NONE)                      \
  F(uint64_t, Big, NONE)                      \
  F(float, Ratio, NONE)                       \
  F(std::optional<std::string>, Text, SECRET) \
  F(std::optional<std::vector<std::string>>, Tags, EMPTY)
CLIENT_RECORD(Leaf, REC_Leaf)
CLIENT_RECORD_DEFINE(Leaf, REC_Leaf)

#define REC_Tree(F)                                \
  F(bool, Flag, NONE)                              \
  F(int32_t, Count, NONE)                          \
  F(double, Value, NONE)                           \
  F(std::string, Name, NONE)                       \
  F(Kind, Type, BYNAME)                            \
  F(std::shared_ptr<::fuzzrec::Leaf>, Leaf, NEW)   \
  F(std::vector<::fuzzrec::Leaf>, Leaves, NONE)    \
  F(std::vector<std::vector<int16_t>>, Grid, NONE) \
  F(std::vector<std::shared_ptr<::fuzzrec::Tree>>, Kids, NONE)
struct Tree;
CLIENT_RECORD(Tree, REC_Tree)
CLIENT_RECORD_DEFINE(Tree, REC_Tree)

}  // namespace fuzzrec

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzrec::Tree tree;
  if (!base::FromJsonText(text, tree)) return 0;
  (void)base::ToLogText(tree);
  const std::string written = base::ToJsonText(tree);
  fuzzrec::Tree again;
  if (!base::FromJsonText(written, again)) __builtin_trap();
  // Floats may not survive a trip through text unchanged only if they were NaN, which JSON
  // cannot carry in the first place.
  if (!base::RecordEquals(tree, again)) __builtin_trap();
  return 0;
}
