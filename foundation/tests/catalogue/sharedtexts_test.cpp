// sharedtexts_test.cpp - messages raised from several places say what holds at each of them
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"

namespace {

struct SharedText {
  const char* token;
  std::vector<const char*> arguments;
  const char* message;
};

// The serial number of a module and of a front end have different limits, so the text names
// neither; the termination check serves the clock's trigger output and front-end pins; the
// memory shortage the vector export of a segment and the deskew waveforms (a size cap or a
// failed allocation); the trigger rules the reactions and the loops.
TEST(SharedTexts, SayWhatHoldsWhereverTheyAreRaised) {
  const SharedText cases[] = {
      {"FW_ERR_SER_NR_TOO_LONG", {"SN123456789012345"},
       "The serial number \"SN123456789012345\" is too long"},
      {"FW_ERR_SER_NR_TOO_LONG", {"FE-0103001"}, "The serial number \"FE-0103001\" is too long"},
      {"FW_ERR_REC_TERMRES_NOT_50", {"60", "0103001"},
       "The termination resistance 60 Ohm at 0103001 must be 50 Ohm"},
      {"FW_ERR_REC_TERMRES_NOT_50", {"75", "trigger output"},
       "The termination resistance 75 Ohm at trigger output must be 50 Ohm"},
      {"KESS_OUT_OF_MEMORY", {}, "Not enough memory"},
      {"SEQ_TRIGGER", {"3"}, "Block 3: the trigger flag must be 0 or 1"},
      {"SEQ_VXI_TRIGGERS", {"4"},
       "Block 4: the trigger pattern must be one of \"00\", \"01\", \"10\", \"11\""},
  };
  for (const SharedText& c : cases) {
    ConditionList conditions;
    {
      ConditionListLoader loader(conditions);
      loader.ConditionToken(c.token);
      for (const char* argument : c.arguments) loader.ConditionArgument(argument);
      loader.ConditionDone();
    }
    ASSERT_EQ(conditions.length(), 1U) << c.token;
    EXPECT_EQ(std::string(conditions[0].message.c_str()), c.message) << c.token;
  }
}

}  // namespace
