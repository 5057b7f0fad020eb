// The mail and messenger hooks of the hub, handed on to the screen beside them: a popup is a
// view of its own, so its observer is this companion component on the same object.
//
//   auto* hooks = GetObject().AddComponent<social::MailHooks>();
//   hooks->onDeleteMail = [weak] { if (auto* s = weak.Get()) s->SetScroll(); };
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "tables/enums/SystemEnums.h"

namespace social {

class MailHooks : public core::GameNotification {
 public:
  using Category = nDataTables::MailCategoryType;
  std::function<void(Category)> onReceiveItemUseMail, onNewMailExceptQuillTalkGroup,
      onBackwardMailList;
  std::function<void(const std::vector<std::string>&, bool)> onSetMailProtectedByDelete;
  std::function<void()> onDeleteMail, onNewMailQuillTalkGroup, onGetMyQuillTalkGroupList,
      onLeaveQuillTalkGroup, onSortQuillGroup;
  std::function<void(const std::vector<std::string>&)> onReadQuillTalkGroupMessage;

  void OnReceiveItemUseMail(Category c) override { Run(onReceiveItemUseMail, c); }
  void OnNewMailExceptQuillTalkGroup(Category c) override { Run(onNewMailExceptQuillTalkGroup, c); }
  void OnBackwardMailList(Category c) override { Run(onBackwardMailList, c); }
  void OnSetMailProtectedByDelete(const std::vector<std::string>& uuids, bool flag) override {
    Run(onSetMailProtectedByDelete, uuids, flag);
  }
  void OnDeleteMail() override { Run(onDeleteMail); }
  void OnNewMailQuillTalkGroup(const packet_client2continent::QuillTalkGroupInfo&) override {
    Run(onNewMailQuillTalkGroup);
  }
  void OnGetMyQuillTalkGroupList() override { Run(onGetMyQuillTalkGroupList); }
  void OnReadQuillTalkGroupMessage(const std::vector<std::string>& uuids) override {
    Run(onReadQuillTalkGroupMessage, uuids);
  }
  void OnLeaveQuillTalkGroup() override { Run(onLeaveQuillTalkGroup); }
  void OnSortQuillGroup() override { Run(onSortQuillGroup); }

 private:
  template <class F, class... A>
  static void Run(const F& f, const A&... args) {
    if (f) f(args...);
  }
};

}  // namespace social
