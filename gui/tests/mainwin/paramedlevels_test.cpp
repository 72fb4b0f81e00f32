// paramedlevels_test.cpp - the predefined logic families of the level pages on the demonstration
// system: the families each front end offers, writing one, and naming the one the levels match
#include <string>

#include "oikit/ndcbox.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

class ParamEdLevelsTest : public ParamEdTest {
protected:
  static NDCBox* Families(ParameditParamEdWin& editor) {
    return dynamic_cast<NDCBox*>(editor.GetNamedWgt("NBook.PageLevels.CBoxPredefined"));
  }
};

TEST_F(ParamEdLevelsTest, EachFrontEndOffersTheSingleEndedFamiliesOfItsMaskAndRanges) {
  // R2316A: mask 0x7FE1, no termination diagram (single-ended).
  ParameditParamEdWin* generator = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, generator);
  ASSERT_NE(nullptr, Families(*generator));
  EXPECT_EQ("Custom|ECL into 50 Ohm to -2V|ECL into 50 Ohm to GND|PECL into 50 Ohm to 3V|PECL into 50 Ohm to 1.3V|"
            "CML -0.4 to GND|",
            Offered(*Families(*generator)));
  // R2319A: mask 0x5D37 and the ranges -2..1, -1..2 and 0..3 V, which hold every offered family.
  ParameditParamEdWin* analyzer = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1");
  ASSERT_NE(nullptr, analyzer);
  ASSERT_NE(nullptr, Families(*analyzer));
  EXPECT_EQ("Custom|ECL to -2V|ECL to GND|PECL to 1.3V|TTL to GND|", Offered(*Families(*analyzer)));
}

TEST_F(ParamEdLevelsTest, ChoosingAFamilyWritesItsLevelsInOneMessageAndTheLevelsNameTheFamily) {
  ParameditParamEdWin* generator = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, generator);
  NDCBox* families = Families(*generator);
  ASSERT_NE(nullptr, families);
  Mark();
  families->SelectElt(0);  // "Custom" writes nothing
  EXPECT_EQ(0, CountInLog(":VOLT:")) << LogSinceMark();
  families->SelectElt(4);  // PECL into 50 Ohm to 1.3V
  EXPECT_EQ(1, CountInLog(std::string((Cmd(":CGR1:MOD2:CONN1:VOLT:HIGH 2.4;") + Cmd(":CGR1:MOD2:CONN1:VOLT:LOW  1.6")).c_str())))
      << LogSinceMark();
  EXPECT_EQ("PECL into 50 Ohm to 1.3V", Chosen(*families));

  // Another client sets ECL levels: the poll names the family; other levels name "Custom".
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":CGR1:MOD2:CONN1:VOLT:LOW -1.7;:" + other + ":CGR1:MOD2:CONN1:VOLT:HIGH -0.9",
                            answer))
      << answer.c_str();
  Poll();
  EXPECT_EQ("ECL into 50 Ohm to GND", Chosen(*families));  // the later of the two ECL rows
  ASSERT_EQ(0, client->Call(":" + other + ":CGR1:MOD2:CONN1:VOLT:HIGH -0.5", answer)) << answer.c_str();
  Poll();
  EXPECT_EQ("Custom", Chosen(*families));
}

}  // namespace
