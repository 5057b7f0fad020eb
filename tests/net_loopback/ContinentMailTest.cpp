// The local server's mailboxes: pages of seven around a base id, unread counts, a protected
// mail that survives deletion, and letters to a known lord (pushed) and to nobody.
#include "devserver/continent/ContinentMail.h"

#include <gtest/gtest.h>

#include "tables/enums/SystemEnums.h"

namespace {

namespace p = packet_client2continent;
using devserver::ContinentMail;

// IDs keep the order of the reply, so the tests can check sorting too. No reply and an empty page
// both give an empty list, so a test that must tell them apart has to look at the optional itself.
std::vector<int64_t> MailIDs(const std::optional<base::Json>& reply) {
  std::vector<int64_t> ids;
  if (reply)
    for (const auto& m : (*reply)["Mails"]) ids.push_back(m["ID"].get<int64_t>());
  return ids;
}

class ContinentMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lords_.AddLord({"lord-a", "Aldwin"});
    lords_.AddLord({"lord-b", "Brenna"});
    // The entry with count 9 becomes nine unread mails with IDs 1 to 9 in category 6. The category
    // 3 mail is already read, so it must not show up in the unread counts.
    mail_.Load(base::Json::parse(R"([
      {"category": 6, "MailType": 10, "count": 9, "Body": {"Subject": "s"}},
      {"category": 3, "MailType": 8, "UUID": "hunt", "IsRead": true, "Body": {}}])"),
               "lord-a", 1'000'000'000'000);
  }
  std::optional<base::Json> Ask(p::CommandID cmd, const std::string& request,
                                const std::string& lord = "lord-a") {
    // pushes_ holds only what the latest request caused, so a test must look at it before it asks
    // again.
    pushes_.clear();
    return mail_.Reply(lord, cmd, base::Json::parse(request), 0, &lords_, pushes_);
  }
  devserver::ContinentLords lords_;
  ContinentMail mail_;
  ContinentMail::Pushes pushes_;
};

TEST_F(ContinentMailTest, PagesOfSevenGoAroundTheBaseID) {
  // Newest first: seven of the nine mails fit, which leaves 2 and 1 for the next page.
  EXPECT_EQ(MailIDs(Ask(p::CommandID::RecentMailList, R"({"MailCategoryType":6})")),
            (std::vector<int64_t>{9, 8, 7, 6, 5, 4, 3}));
  // Backward means older. The base mail itself is left out, so the last ID of one page can serve
  // as the base of the next without a repeat.
  EXPECT_EQ(MailIDs(Ask(p::CommandID::BackwardMailList, R"({"MailCategoryType":6,"BaseID":3})")),
            (std::vector<int64_t>{2, 1}));
  // Forward gives the mails newer than the base, still newest first and again without the base.
  EXPECT_EQ(MailIDs(Ask(p::CommandID::ForwardMailList, R"({"MailCategoryType":6,"BaseID":7})")),
            (std::vector<int64_t>{9, 8}));
  const auto counts = Ask(p::CommandID::GetUnreadMailCount, "{}");
  EXPECT_EQ((*counts)["SystemMailCount"], 9);
  EXPECT_EQ((*counts)["PvEReportMailCount"], 0);
  // A lord whose box never held mail is left to the scripted replies.
  EXPECT_FALSE(Ask(p::CommandID::RecentMailList, R"({"MailCategoryType":6})", "lord-b"));
}

TEST_F(ContinentMailTest, AProtectedMailSurvivesDeletion) {
  // The unknown UUID is passed over and does not keep mail-1 from being protected.
  Ask(p::CommandID::SetMailProtectedByDelete,
      R"({"MailCategoryType":6,"MailUUIDs":["mail-1","nope"],"IsProtectedByDelete":true})");
  const auto deleted = Ask(p::CommandID::DeleteMailByUUID,
                           R"({"MailCategoryType":6,"MailUUIDs":["mail-1","mail-2"]})");
  // FailedList names the mails that were kept. mail-2 is missing from it because its deletion went
  // through.
  EXPECT_EQ((*deleted)["FailedList"], base::Json::parse(R"(["mail-1"])"));
  // Deleting a whole category spares protected mail as well: of the nine, only ID 1 is left.
  Ask(p::CommandID::DeleteMailByCategory, R"({"MailCategoryType":6})");
  EXPECT_EQ(MailIDs(Ask(p::CommandID::RecentMailList, R"({"MailCategoryType":6})")),
            std::vector<int64_t>{1});
}

TEST_F(ContinentMailTest, ALetterReachesTheLordOfThatNicknameOnly) {
  const auto sent = Ask(
      p::CommandID::ComposeMailUseLetter,
      R"({"ReceiveLordNickname":"Brenna","Msg":"hi","AttachItem":{"ItemType":7,"ItemCount":1}})");
  // A letter that was sent has no Error key in its reply, unlike the refusal at the end of this
  // test.
  EXPECT_FALSE(sent->contains("Error"));
  ASSERT_EQ(pushes_.size(), 1u);
  EXPECT_EQ(pushes_[0].lordID, "lord-b");
  // This request clears pushes_, so the push had to be checked first. Brenna had no box until the
  // letter made one.
  const auto box = Ask(p::CommandID::RecentMailList, R"({"MailCategoryType":6})", "lord-b");
  ASSERT_EQ(MailIDs(box).size(), 1u);
  // Body travels as a string that itself holds JSON, so it needs a second parse.
  const auto body = base::Json::parse((*box)["Mails"][0]["Body"].get<std::string>());
  EXPECT_EQ(body["LordNickname"], "Aldwin");
  EXPECT_EQ(body["Content"], "hi");
  EXPECT_EQ(
      (*Ask(p::CommandID::ComposeMailUseLetter, R"({"ReceiveLordNickname":"Nobody"})"))["Error"],
      "EC_ObjectNotFound");
}

TEST_F(ContinentMailTest, AttachmentsAreGivenOnceAndOnlyFromTheirCategory) {
  ContinentMail gifts;
  // Besides two good items, the gift carries one of type 0 and one that is not an object, and the
  // second mail has an object where a list belongs. Each must be skipped without losing the good
  // items.
  gifts.Load(base::Json::parse(R"([
      {"category": 6, "MailType": 10, "UUID": "gift",
       "AttachItems": [{"ItemType": 3, "ItemCount": 2}, {"ItemType": 0, "ItemCount": 5},
                       {"ItemType": 10200, "ItemCount": 1}, "not an item"]},
      {"category": 6, "MailType": 10, "UUID": "broken", "AttachItems": {"ItemType": 3}}])"),
             "lord-a", 0);
  auto given = [&](const char* request) {
    std::vector<std::pair<uint16_t, int64_t>> out;
    for (const auto& g : gifts.AttachedItems("lord-a", base::Json::parse(request)))
      out.emplace_back(g.ItemType, g.ItemCount);
    return out;
  };
  using Given = std::vector<std::pair<uint16_t, int64_t>>;
  // The gift is named twice, and its items must still come out once.
  const char* take = R"({"MailCategoryType":6,"MailUUIDs":["gift","gift","broken","nope"]})";
  // Asking under the wrong category yields nothing and must not use up the gift, which the next
  // request still finds.
  EXPECT_EQ(given(R"({"MailCategoryType":3,"MailUUIDs":["gift"]})"), Given{});
  EXPECT_EQ(given(take), (Given{{3, 2}, {10200, 1}}));
  // The items are read before this reply and are gone after it, so a caller that wants to grant
  // them has to call AttachedItems first.
  EXPECT_EQ((*gifts.Reply("lord-a", p::CommandID::GetMailAttachedItems,
                          base::Json::parse(R"({"MailCategoryType":6,"MailUUIDs":["gift"]})"), 0,
                          &lords_, pushes_))["Error"],
            "EC_None");
  EXPECT_EQ(given(take), Given{});
}

}  // namespace
