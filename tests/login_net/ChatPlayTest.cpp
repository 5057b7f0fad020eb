// A world case's extra script steps for the lords: a wrong shape is refused whole, and steps are
// added after those already taken for the same lord.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "devserver/continent/ChatPlay.h"

namespace {

TEST(ChatPlay, LordScriptsAreRefusedWholeWhenMisshapenAndAppendedOtherwise) {
  for (const char* wrong : {R"({"lordScripts": [1]})",
                            R"({"lordScripts": {"lord-a": [{"do": "chat"}], "lord-b": {}}})"}) {
    std::map<std::string, base::Json> into;
    EXPECT_FALSE(devserver::TakeLordScripts(base::Json::parse(wrong), into).empty()) << wrong;
    EXPECT_TRUE(into.empty()) << wrong;
  }
  std::map<std::string, base::Json> into;
  EXPECT_EQ(devserver::TakeLordScripts(base::Json::parse(R"({"replies": {}})"), into), "");
  EXPECT_TRUE(into.empty());
  const auto first =
      base::Json::parse(R"({"lordScripts": {"lord-a": [{"do": "chat", "text": "1"}]}})");
  const auto second = base::Json::parse(R"({"lordScripts": {"lord-a": [{"do": "horn"}]}})");
  ASSERT_EQ(devserver::TakeLordScripts(first, into), "");
  ASSERT_EQ(devserver::TakeLordScripts(second, into), "");
  ASSERT_EQ(into["lord-a"].size(), 2u);
  EXPECT_EQ(into["lord-a"][0]["text"], "1");
  EXPECT_EQ(into["lord-a"][1]["do"], "horn");
}

}  // namespace
