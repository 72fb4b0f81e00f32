// errorqueue_test.cpp - error-queue texts of client error codes and of queued conditions
#include "rigmodel/errorqueue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "conditiontokens.h"

namespace {

// The condition of token as the message file gives it.
Condition Loaded(const char* token) {
  // The condition is read only after ConditionDone has completed it, and is returned by value
  // because the list ends with the function.
  ConditionList list;
  ConditionListLoader loader(list);
  loader.ConditionToken(token);
  loader.ConditionDone();
  return list[0];
}

// The part of a queue text between the quotes: fixed words, the token number, a space and the
// message.
std::string QueueText(const Condition& condition) {
  return "Device-specific error;" + std::to_string(condition.tokenId) + " " +
         condition.message.c_str();
}

// The full text puts the number -300 and quotes around it. The positive token number is asserted
// first, so the comparison cannot pass with a token that was not found.
TEST(ErrorText, ACodeGivesItsTokensTextAsADeviceSpecificError) {
  const Condition expected = Loaded("ERR_ANOTHER_CLIENT_USES_APPL");
  ASSERT_GT(expected.tokenId, 0);
  EXPECT_EQ(std::string(GetErrorText(-19).c_str()), "-300,\"" + QueueText(expected) + "\"");
}

// The valid codes run from -22 to -1, so 0 and -23 lie just outside on either side.
TEST(ErrorText, CodesWithoutATokenGiveTheWrongCodeText) {
  const std::string wrong = GetErrorText(-1000).c_str();
  EXPECT_EQ(wrong, "-300,\"" + QueueText(Loaded("ERR_WRONG_ERR_CODE")) + "\"");
  for (const int code : {0, -23, 1}) EXPECT_EQ(GetErrorText(code).c_str(), wrong) << code;
}

// 22 codes and the text for a wrong code make 23. Two codes sharing a text would make the set
// smaller.
TEST(ErrorText, EveryClientCodeHasATextOfItsOwn) {
  std::set<std::string> texts;
  for (int code = -1; code >= -22; --code) {
    const std::string text = GetErrorText(code).c_str();
    EXPECT_EQ(text.find("No Message File"), std::string::npos) << code;
    texts.insert(text);
  }
  texts.insert(GetErrorText(0).c_str());
  EXPECT_EQ(texts.size(), 23u);
}

// Two entries and three reads: the first takes the older condition out of the list, the second the
// other one, and the third finds the list empty and gives 0 with "No error". The output is not
// cleared in between.
TEST(ErrorQueue, EntriesLeaveTheListOldestFirstThenNoError) {
  ConditionList list;
  list.append(Loaded("KESS_INVALID_HANDLE"));
  list.append(Loaded("KESS_NO_HANDLE_AVAILABLE"));
  DataParcel output;
  GetErrorQueueEntry(list, output);
  ASSERT_EQ(output.length(), 2u);
  EXPECT_EQ(output[0].ValueType(), DIintT);
  EXPECT_EQ(output[0].i(), -300);
  EXPECT_EQ(std::string(output[1].s().c_str()), QueueText(Loaded("KESS_INVALID_HANDLE")));
  EXPECT_EQ(Tokens(list), std::vector<std::string>{"KESS_NO_HANDLE_AVAILABLE"});

  GetErrorQueueEntry(list, output);
  GetErrorQueueEntry(list, output);
  ASSERT_EQ(output.length(), 2u) << "the entry replaces the output's items";
  EXPECT_EQ(output[0].i(), 0);
  EXPECT_EQ(output[1].s(), "No error");
}

}  // namespace
