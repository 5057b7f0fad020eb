/*
 * Builds a failed status, storing its parts separately and joining them into the one log line.
 */
#include "base/ReadStatus.h"

namespace base {

ReadStatus ReadStatus::Failure(std::string_view where, std::string_view path,
                               std::string_view message, std::size_t offset,
                               std::string_view offset_unit) {
  ReadStatus st;
  st.ok = false;
  st.where = where;
  if (!path.empty() && path.front() == '.') path.remove_prefix(1);
  st.path = path;
  st.offset = offset;
  st.message = message;
  st.error = st.where;
  if (!st.path.empty()) {
    // An index joins directly and a field takes a dot: "Rsp" with "[2]" gives "Rsp[2]", with "Id"
    // it gives "Rsp.Id".
    if (st.path.front() != '[' && !st.error.empty()) st.error += '.';
    st.error += st.path;
  }
  st.error += ": ";
  st.error += message;
  if (offset != kNoOffset) {
    st.error += " (near ";
    st.error += offset_unit;
    st.error += ' ';
    st.error += std::to_string(offset);
    st.error += ')';
  }
  return st;
}

}  // namespace base
