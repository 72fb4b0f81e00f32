// segedittype_test.cpp - a segment's type and its named parameters
#include <gtest/gtest.h>

#include "segeditfixture.h"

namespace {

class SegEditTypeTest : public SegEditFixture {};

struct SegEditTypeCase {
  const char* command;
  const char* answer;
};

TEST_F(SegEditTypeTest, TypeAndParametersAreSetReadAndRemoved) {
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/T\",PRWS"), "1");
  const SegEditTypeCase cases[] = {
      {":EDIT:SEGM1:TYPE?", "PRWS"},
      {":EDIT:SEGM1:TYPE MEM;:_GEN:EDIT:SEGM1:TYPE?", "MEM"},
      {":EDIT:SEGM1:TYPE SFI5;:_GEN:EDIT:SEGM1:TYPE?", "SFI5"},
      {":EDIT:SEGM1:PARA:LENG?", "0"},
      {":EDIT:SEGM1:TYPE PRBS;:_GEN:EDIT:SEGM1:PARA:LIST?", ""},
      {":EDIT:SEGM1:PARA \"A\",(2^7-1);:_GEN:EDIT:SEGM1:PARA:VAL \"B\",(x)", ""},
      {":EDIT:SEGM1:PARA:LIST?;:_GEN:EDIT:SEGM1:PARA:LENG?", "A,B;2"},
      {":EDIT:SEGM1:PARA? \"A\"", "(2^7-1)"},
      {":EDIT:SEGM1:PARA? \"NONE\"", ""},
      {":EDIT:SEGM1:PARA:REM \"A\";:_GEN:EDIT:SEGM1:PARA:LIST?;:_GEN:EDIT:SEGM1:PARA:LENG?", "B;1"},
      {":EDIT:SEGM1:PARA:REM \"A\"", "status 1: VECTOR_EDITOR_COULDNT_DELETE_PARAMETER"},
      {":EDIT:SEGM1:PARA \"\",(1)", "status 1: KESS_ADM_SERIOUS_EXECUTE_ERROR"},
      {":EDIT:SEGM1:TYPE?", "PRBS"},
  };
  for (const SegEditTypeCase& c : cases) EXPECT_EQ(Ask(c.command), c.answer) << c.command;
}

TEST_F(SegEditTypeTest, CreateWithSfi5InitialisesTheSegment) {
  EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"GlobalSegments/F\",SFI5;:_GEN:EDIT:SEGM1:TYPE?"), "1;SFI5");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PARA:LENG?"), "2") << "framing bytes and expansion header";
  EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"GlobalSegments/G\",MEM;:_GEN:EDIT:SEGM2:TYPE SFI5;"
                ":_GEN:EDIT:SEGM2:PARA:LENG?"),
            "2;0")
      << "TYPE sets the type only";
}

TEST_F(SegEditTypeTest, ManyLongParameterNamesAreListedWhole) {
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/P\",MEM"), "1");
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "PARAMETER_WITH_A_RATHER_LONG_NAME_NUMBER_" + std::to_string(i);
    ASSERT_EQ(Edit(":EDIT:SEGM1:PARA \"" + name + "\",(1)"), 0);
    expected += (i ? "," : "") + name;
  }
  EXPECT_EQ(Ask(":EDIT:SEGM1:PARA:LIST?"), expected);
}

}  // namespace
