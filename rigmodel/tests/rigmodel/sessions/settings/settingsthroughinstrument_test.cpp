// settingsthroughinstrument_test.cpp - save and load of settings through the instrument object
#include <gtest/gtest.h>

#include "../../modelfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// The generator's first connector as module discovery names it; settings hold the properties
// of the named signals.
const char* const kGeneratorPin = "0102001";

// Writes the level through the firmware interface of the application whose command this
// thread ran last.
void SetLevel(float level) {
  ConditionList conditions;
  DataParcel value;
  value.append(DataItem(level));
  ASSERT_LT(Handler::BeginTransaction(conditions), 2);
  ASSERT_LT(Handler::SetProperty(prName_HIL, kGeneratorPin, value, conditions), 2);
  ASSERT_LT(Handler::EndTransaction(VcRcNewRecord, conditions), 2);
}

double Level() {
  ConditionList conditions;
  DataParcel value;
  double level = -1;
  Handler::GetProperty(prName_HIL, kGeneratorPin, value, conditions);
  FirstNumber(value, level);
  return level;
}

class SettingsThroughInstrument : public ModelFixture {
protected:
  void CreateHandle() {
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
    ASSERT_EQ(Run(":_GEN:MMEM:SETT:NAME?"), 0);  // makes the application's context current
    FirmwareInterface& firmware = *Handler::GetFirmwareInterface();
    const unsigned short session = Handler::GetSessionId();
    ASSERT_LT(firmware.BeginTransaction(session), 2);
    ASSERT_LT(firmware.DefineSignal(kGeneratorPin, "GEN1:GENERATOR1 Q", session), 2);
    ASSERT_LT(firmware.EndTransaction(VcRcNewRecord, session), 2);
  }
};

TEST_F(SettingsThroughInstrument, ASavedSettingComesBackAndOutlivesTheModel) {
  CreateHandle();
  EXPECT_EQ(answer, "\"UNTITLED\"");
  SetLevel(0.25f);
  EXPECT_EQ(Run(":_GEN:MMEM:SETT:SAVE \"DEMO\""), 0);
  EXPECT_EQ(Run(":_GEN:MMEM:SETT:NAME?;:_GEN:MMEM:SETT:TOUC?"), 0);
  EXPECT_EQ(answer, "\"DEMO\";FALS");

  SetLevel(0.75f);
  EXPECT_EQ(Run(":_GEN:MMEM:SETT:REN \"A\",\"B\";:_GEN:MMEM:SETT:TOUC?"), 0);
  EXPECT_EQ(answer, "TRUE");
  EXPECT_EQ(Run(":_GEN:MMEM:SETT:LOAD \"DEMO\";:_GEN:MMEM:SETT:TOUC?"), 0);
  EXPECT_EQ(answer, "FALS");
  EXPECT_FLOAT_EQ(Level(), 0.25f);
  EXPECT_EQ(NextError("_GEN"), "0,\"No error\"");

  instrument.DisconnectServer();
  CreateHandle();
  EXPECT_EQ(answer, "\"UNTITLED\"");
  SetLevel(0.5f);
  EXPECT_EQ(Run(":_GEN:MMEM:SETT:LOAD \"demo\";:_GEN:MMEM:SETT:NAME?"), 0);
  EXPECT_EQ(answer, "\"DEMO\"");
  EXPECT_FLOAT_EQ(Level(), 0.25f);
}

}  // namespace
