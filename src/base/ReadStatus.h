// The outcome of reading outside input (reply bodies, JSON, table sheets, bundles, stored
// values): readers never throw across the frame, they return this.
//
//   base::ReadStatus st = net::QuillSerializer::DecodeRecord(desc, &rsp, body);
//   if (!st) log(st.error);  // "RspLogin_data.Wallet.RcsWallet[2].Amount: expected integer,
//                            //  got string (near byte 41)"
//   st.where == "RspLogin_data"; st.path == "Wallet.RcsWallet[2].Amount"; st.offset == 41
//
// `error` is the whole line for logs; the parts are kept for callers that report or test them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

struct ReadStatus {
  static constexpr std::size_t kNoOffset = static_cast<std::size_t>(-1);

  bool ok = true;
  std::string error;               // where, path, message and offset in one line
  std::string where;               // the record or file read
  std::string path;                // the field under it ("Items[1].A"), or the row; may be empty
  std::string message;             // the fault alone, "expected integer, got string"
  std::size_t offset = kNoOffset;  // byte (sheets: line) where the fault was noticed

  explicit operator bool() const noexcept { return ok; }

  // `path` may start with '.' or '[' as readers build it while unwinding.
  static ReadStatus Failure(std::string_view where, std::string_view path, std::string_view message,
                            std::size_t offset = kNoOffset, std::string_view offset_unit = "byte");
};

}  // namespace base
