/*
 * Checks a dictionary addressed by two keys in turn: adding a pair again replaces its value, and a
 * missing first or second key gives a default value or a null pointer.
 */
#include "base/TwoKeyDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(MultiKeyDictionary, LaterValueOfAPairWinsAndMissingKeysGiveNone) {
  MultiKeyDictionary<int, int, std::shared_ptr<std::string>> dic;
  dic.Add(1, 10, std::make_shared<std::string>("first"));
  dic.Add(1, 10, std::make_shared<std::string>("second"));
  dic.Add(1, 11, std::make_shared<std::string>("other"));
  ASSERT_TRUE(dic.Get(1, 10));
  EXPECT_EQ(*dic.Get(1, 10), "second");
  EXPECT_EQ(*dic.Get(1, 11), "other");
  // Three adds leave two entries, as the second overwrote the first.
  EXPECT_EQ(dic.dictionary.at(1).size(), 2u);
  EXPECT_EQ(dic.Get(1, 12), nullptr);
  // An absent first key is a gap in the data, not an error.
  EXPECT_EQ(dic.Get(2, 10), nullptr);
  EXPECT_FALSE(dic.ContainsKey(2));
}

TEST(MultiKeyDictionary, FindTellsAStoredDefaultFromAnAbsentKey) {
  MultiKeyDictionary<std::string, int, int> dic;
  dic.Add("a", 1, 0);
  ASSERT_NE(dic.Find("a", 1), nullptr);
  EXPECT_EQ(*dic.Find("a", 1), 0);
  EXPECT_EQ(dic.Find("a", 2), nullptr);
  EXPECT_EQ(dic.Find("b", 1), nullptr);
  // Get returns 0 here too, so only Find separates a stored 0 from an absent key.
  EXPECT_EQ(dic.Get("b", 1), 0);
}
