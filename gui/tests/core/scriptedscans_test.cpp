// scriptedscans_test.cpp - module scans, channel numbers, the sequence entry points and the
// session's connection steps with exact answers of a scripted peer
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "scriptedgui.h"

namespace {

using ScansTest = ScriptedGuiTest;

TEST_F(ScansTest, DataPortLockFindsTheMultiplexerAndItsCoupling) {
  Script(":SR:_GUI:CGR@:MOD1:CONN1:PULS:DEL", {{0, "01"}});
  Script(":SR:_GUI:CGR1:MOD@:CONN1:PULS:DEL", {{0, "02"}});
  Script(":_GUI:CGR1:MOD1:TYPE?", {{0, "\"R2350B\""}});
  Script(":_GUI:CGR1:MOD2:TYPE?", {{0, "\"R2317A\""}});
  Script(":_GUI:CGR1:MOD2:UCAS?", {{0, "MUX"}, {0, "ODD"}, {0, "FREE"}});
  DataPortOneLockDs& lock = *CoreSources::mDataPortOneLockDs;
  ConditionList conditions;
  EXPECT_EQ(0, lock.UpdateFromFW(conditions));
  EXPECT_EQ(DataPortLocked, lock.GetState());
  EXPECT_EQ(":CGR1:MOD2:UCAS", lock.getFoundCmdPath());
  EXPECT_EQ(0, lock.UpdateFromFW(conditions));
  EXPECT_EQ(DataPortLocked, lock.GetState());  // an unknown answer keeps the value
  EXPECT_EQ(0, lock.UpdateFromFW(conditions));
  EXPECT_EQ(DataPortFree, lock.GetState());
  EXPECT_EQ(1, lock.Match(":UCAS"));
}

TEST_F(ScansTest, ChannelCountsTwoConnectorsForAnS2) {
  Script(":_GUI:CGR1:MOD2:CONN1:CINF? DET", {{0, "(R2316A,\"a\",GENERATOR,\"0\",\"0\",S2)"}});
  Script(":_GUI:CGR1:MOD2:CONN3:CINF? DET", {{0, "(R2316A,\"a\",GENERATOR,\"0\",\"0\",S1)"}});
  unsigned long channel = 0;
  ConditionList conditions;
  EXPECT_EQ(0, CPortInfo::GetChannel(1, 2, 3, channel, conditions));
  EXPECT_EQ(2u, channel);
  Script(":_GUI:SGEN:CONN:PDAT1:TERM1?", {{0, "(@0102001,0102002)"}});
  channel = 9;
  EXPECT_EQ(0, CPortInfo::GetChannel("PDAT", 1, 1, channel, conditions));
  EXPECT_EQ(0u, channel);  // two connectors: no single channel
  Script(":_GUI:SGEN:CONN:PDAT1:TERM1?", {{0, "(@01"}});
  EXPECT_NE(0, CPortInfo::GetChannel("PDAT", 1, 1, channel, conditions));  // a list that does not parse
}

// Any address stands for the model: the port information only hands it on.
char theSequence;
int released = 0;

TEST_F(ScansTest, SequenceComesFromItsEntryPointsOrIsNone) {
  CPortInfo::Init();
  EXPECT_EQ(nullptr, CPortInfo::GetSequence());
  CPortInfo::End();
  CPortInfo::SetSequenceEntryPoints(
      {[] { return reinterpret_cast<CSequence*>(&theSequence); }, [](CSequence*) { ++released; }});
  CPortInfo::Init();
  EXPECT_EQ(reinterpret_cast<CSequence*>(&theSequence), CPortInfo::GetSequence());
  CPortInfo::End();
  EXPECT_EQ(nullptr, CPortInfo::GetSequence());
  EXPECT_EQ(1, released);
  CPortInfo::SetSequenceEntryPoints({});
}

TEST_F(ScansTest, ClearingTheQueueAndDisconnecting) {
  Script(":_GUI:SYST:ERR?", {{0, "-300,\"e;1 one\""}, {0, "0,\"No error\""}});
  EXPECT_EQ(0, FrontdeskInst::ClearErrorQueue(FrontdeskInst::mInstrument, "_GUI"));
  const std::vector<std::string> commands = Commands();
  EXPECT_EQ(2, std::count(commands.begin(), commands.end(), ":_GUI:SYST:ERR?"));
  ConditionList conditions;
  EXPECT_EQ(1, FrontdeskInst::IsConnectedToServer());
  EXPECT_EQ(0, FrontdeskInst::DisconnectFromServer(conditions));
  EXPECT_EQ(0, FrontdeskInst::IsConnectedToServer());
  EXPECT_EQ(-5, FrontdeskInst::DisconnectFromServer(conditions));  // not connected any more
  EXPECT_EQ(1u, conditions.length());
}

}  // namespace
