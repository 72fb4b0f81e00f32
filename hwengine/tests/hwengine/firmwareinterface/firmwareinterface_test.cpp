// firmwareinterface_test.cpp - sessions, connections, transactions and settings of the interface
#include "hwengine/firmwareinterface/firmwareinterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "oneitemparcel.h"
#include "hwengine/moduleio/directmoduleaccess.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"
#include "portlayer/io_types.h"
#include "registry/scopedregistryroot.h"
#include "settingsdb/stsetting.h"
#include "../sessionconditions.h"

namespace {

using Strings = std::vector<std::string>;

const Dstring kOut("GEN1:GENERATOR1 Q");
const Dstring kOutBar("GEN1:GENERATOR1 ~Q");

// The firmware interface with the shipped offline demonstration system DEMO allocated by
// session `first`, which also holds `second`; both can connect.
class Firmware : public ::testing::Test {
protected:
  Firmware() {
    modulebus::Bus::Shared().Reset();
    EXPECT_EQ(firmware.OpenSession(first, "first"), 0);
    EXPECT_EQ(firmware.OpenSession(second, "second"), 0);
    EXPECT_EQ(firmware.BeginAdminTransaction(first), 0);
    const std::string demo = std::string(VYR_DEMO_DESCRIPTION_DIR) + "/";
    EXPECT_EQ(firmware.ReadSystemConfiguration(demo.c_str(), first), 0);
    EXPECT_EQ(firmware.AllocateSystemDynamic("DEMO", first), 0);
    EXPECT_EQ(firmware.EndAdminTransaction(first), 0);
  }

  // The tokens the session collected, handed over.
  Strings Collected(unsigned short session) { return TakeSessionTokens(firmware, session); }
  float Value(const Dstring& property, const Dstring& pin, unsigned short session,
              bool newValue = false) {
    DataParcel value;
    const ExState result = newValue ? firmware.GetNewValueOfProperty(property, pin, value, session)
                                    : firmware.GetProperty(property, pin, value, 0, session);
    EXPECT_EQ(result, 0);
    return value.length() == 1 ? value[0].f() : -1.0f;
  }

  registry::ScopedRegistryRoot root;
  FirmwareInterface firmware;
  unsigned short first = 0;
  unsigned short second = 0;
};

TEST_F(Firmware, AHundredSessionsFillTheTableAndAFreedSlotIsReusedFirst) {
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  unsigned short session = 0;
  for (int i = 2; i < 100; ++i) {
    ASSERT_EQ(firmware.OpenSession(session, "client"), 0);
    EXPECT_EQ(session, i);
  }
  session = 777;
  EXPECT_EQ(firmware.OpenSession(session, "client"), 4);
  EXPECT_EQ(session, 777);
  EXPECT_EQ(firmware.CloseSession(7), 0);
  EXPECT_EQ(firmware.OpenSession(session, "client"), 0);
  EXPECT_EQ(session, 7);
}

TEST_F(Firmware, BadSessionNumbersAnswer5AndAddNothing) {
  DataParcel value = One(1.0f);
  DstringList names;
  ConditionList list;
  list.append(Condition{});
  const std::function<ExState(unsigned short)> operations[] = {
      [&](unsigned short s) { return firmware.CloseSession(s); },
      [&](unsigned short s) { return firmware.GetConditionList(list, s); },
      [&](unsigned short s) { return firmware.BeginAdminTransaction(s); },
      [&](unsigned short s) { return firmware.ListSystems(names, s); },
      [&](unsigned short s) { return firmware.ConnectSystem("DEMO", s); },
      [&](unsigned short s) { return firmware.BeginTransaction(s); },
      [&](unsigned short s) { return firmware.SetProperty("HIL", kOut, value, s); },
  };
  for (const auto& operation : operations) {
    for (unsigned short session : {100, 65535, 50}) EXPECT_EQ(operation(session), 5) << session;
  }
  EXPECT_EQ(list.length(), 1u);
  EXPECT_TRUE(Collected(first).empty());
  EXPECT_TRUE(Collected(second).empty());
}

TEST_F(Firmware, ConditionsAreHandedOverOnce) {
  ConditionList list;
  EXPECT_EQ(firmware.GetConditionList(list, first), 0);
  EXPECT_EQ(firmware.SetProperty("HIL", kOut, One(1.0f), first), 2);
  EXPECT_EQ(firmware.GetConditionList(list, first), 2);
  EXPECT_EQ(Tokens(list), Strings{"FWFW_NO_SYSTEM_CONNECTED"});
  EXPECT_EQ(firmware.GetConditionList(list, first), 0);
  EXPECT_EQ(list.length(), 1u);
}

TEST_F(Firmware, SystemOperationsNeedAConnection) {
  DataParcel in;
  DataParcel out;
  DstringList names;
  int flag = 0;
  const std::function<ExState()> operations[] = {
      [&] { return firmware.BeginTransaction(first); },
      [&] { return firmware.EndTransaction(VcRcNewRecord, first); },
      [&] { return firmware.GetProperty("HIL", kOut, out, 0, first); },
      [&] { return firmware.ListSignals(names, first); },
      [&] { return firmware.GetErrorCheckFlag(flag, first); },
      [&] { return firmware.McFunctions(McNothing, in, out, first); },
      [&] { return firmware.DisconnectSystem(first); },
  };
  for (const auto& operation : operations) {
    EXPECT_EQ(operation(), 2);
    EXPECT_EQ(Collected(first), Strings{"FWFW_NO_SYSTEM_CONNECTED"});
  }
}

TEST_F(Firmware, ConnectingNeedsAnAllocatedSystemAndNoConnectionYet) {
  EXPECT_EQ(firmware.ConnectSystem("NOSUCH", first), 2);
  EXPECT_EQ(Collected(first), Strings{"FWFW_INVALID_SYSTEM_NAME"});
  EXPECT_EQ(firmware.ConnectSystem("DEMO", first), 0);
  EXPECT_EQ(firmware.ConnectSystem("DEMO", first), 2);
  EXPECT_EQ(Collected(first), Strings{"FWFW_SYSTEM_CONNECTED"});
  // Connecting inside the session's own administrative transaction answers 3.
  EXPECT_EQ(firmware.BeginAdminTransaction(second), 0);
  EXPECT_EQ(firmware.ConnectSystem("DEMO", second), 3);
  // The connect ended that transaction; the session's own end gives the lock back.
  EXPECT_EQ(firmware.EndAdminTransaction(second), 2);
  EXPECT_EQ(firmware.DisconnectSystem(first), 0);
  EXPECT_EQ(firmware.BeginTransaction(first), 2);
}

TEST_F(Firmware, AnotherSessionsTransactionKeepsTheSystemBusy) {
  ASSERT_EQ(firmware.ConnectSystem("DEMO", first), 0);
  ASSERT_EQ(firmware.ConnectSystem("DEMO", second), 0);
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  int flag = 0;
  unsigned short third = 0;
  firmware.OpenSession(third, "third");
  EXPECT_EQ(firmware.BeginTransaction(second), 3);
  EXPECT_EQ(firmware.SetProperty("HIL", kOut, One(1.0f), second), 2);
  EXPECT_EQ(firmware.GetErrorCheckFlag(flag, second), 3);
  EXPECT_EQ(firmware.DisconnectSystem(second), 3);
  EXPECT_EQ(firmware.ConnectSystem("DEMO", third), 3);
  EXPECT_EQ(Collected(second), Strings{"FWFW_WRONG_TRANSACTION"});
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, first), 0);
  EXPECT_EQ(firmware.BeginTransaction(second), 0);
  EXPECT_EQ(firmware.SetProperty("HIL", kOut, One(1.0f), second), 0);
}

TEST_F(Firmware, TheFirstValueOfATransactionWinsUnlessOverwritten) {
  ASSERT_EQ(firmware.ConnectSystem("DEMO", first), 0);
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  EXPECT_EQ(firmware.SetProperty("HIL", kOut, One(1.0f), first), 0);
  EXPECT_EQ(firmware.SetProperty("HIL", kOut, One(1.5f), first), 0);
  EXPECT_FLOAT_EQ(Value("HIL", kOut, first, true), 1.0f);
  EXPECT_EQ(firmware.OverWriteProperty("HIL", kOut, One(1.75f), first), 0);
  EXPECT_FLOAT_EQ(Value("HIL", kOut, first, true), 1.75f);
  EXPECT_TRUE(Collected(first).empty());
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, first), 0);
  EXPECT_FLOAT_EQ(Value("HIL", kOut, first), 1.75f);
}

TEST_F(Firmware, ClosingASessionEndsWhatItHolds) {
  ASSERT_EQ(firmware.ConnectSystem("DEMO", first), 0);
  ASSERT_EQ(firmware.ConnectSystem("DEMO", second), 0);
  const float before = Value("HIL", kOut, second);
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  ASSERT_EQ(firmware.SetProperty("HIL", kOut, One(before + 1.0f), first), 0);
  ASSERT_EQ(firmware.CloseSession(first), 0);
  // The transaction was rolled back and the system is free.
  EXPECT_FLOAT_EQ(Value("HIL", kOut, second, true), before);
  EXPECT_EQ(firmware.BeginTransaction(second), 0);
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, second), 0);

  // An administrative transaction is ended as well.
  unsigned short admin = 0;
  ASSERT_EQ(firmware.OpenSession(admin, "admin"), 0);
  EXPECT_EQ(admin, first);
  ASSERT_EQ(firmware.BeginAdminTransaction(admin), 0);
  ASSERT_EQ(firmware.CloseSession(admin), 0);
  EXPECT_EQ(firmware.BeginAdminTransaction(second), 0);
  EXPECT_EQ(firmware.EndAdminTransaction(second), 0);

  // The slot's next owner starts clean: no conditions, no system.
  unsigned short next = 0;
  ASSERT_EQ(firmware.OpenSession(next, "next"), 0);
  EXPECT_EQ(next, first);
  EXPECT_TRUE(Collected(next).empty());
  EXPECT_EQ(firmware.BeginTransaction(next), 2);
  EXPECT_EQ(Collected(next), Strings{"FWFW_NO_SYSTEM_CONNECTED"});
}

TEST_F(Firmware, FreeingASystemDisconnectsItsSessions) {
  ASSERT_EQ(firmware.ConnectSystem("DEMO", second), 0);
  ASSERT_EQ(firmware.BeginAdminTransaction(first), 0);
  EXPECT_EQ(firmware.FreeSystem("DEMO", first), 0);
  EXPECT_EQ(firmware.EndAdminTransaction(first), 0);
  EXPECT_EQ(firmware.BeginTransaction(second), 2);
  EXPECT_EQ(Collected(second), Strings{"FWFW_NO_SYSTEM_CONNECTED"});
}

TEST_F(Firmware, SignalsRebindAndAnswerByName) {
  ASSERT_EQ(firmware.ConnectSystem("DEMO", first), 0);
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  EXPECT_EQ(firmware.DefineSignal("OUT", kOut, first), 0);
  EXPECT_EQ(firmware.DefineSignal("OUT", kOutBar, first), 1);
  EXPECT_EQ(Collected(first), Strings{"FWFW_REBINDING_SIGNAL"});
  int exists = 0;
  EXPECT_EQ(firmware.ExistProperty("HIL", kOut, exists, first), 0);
  EXPECT_EQ(exists, 1);
  EXPECT_EQ(firmware.SetProperty("HIL", "OUT", One(1.5f), first), 0);
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, first), 0);
  EXPECT_FLOAT_EQ(Value("HIL", kOutBar, first), 1.5f);
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  DstringList names;
  EXPECT_EQ(firmware.ListSignals(names, first), 0);
  bool listed = false;
  for (unsigned long i = 0; i < names.length(); ++i) listed = listed || names[i] == "OUT";
  EXPECT_TRUE(listed);
  EXPECT_EQ(firmware.UndefineSignal("OUT", first), 0);
  EXPECT_EQ(firmware.SetProperty("HIL", "OUT", One(1.5f), first), 2);
  EXPECT_EQ(Collected(first), Strings{"FWFW_SIGNAL_NOT_FOUND"});
}

TEST_F(Firmware, UnofferedOperationsAnswerNotImplemented) {
  ASSERT_EQ(firmware.ConnectSystem("DEMO", first), 0);
  Dstring name;
  DstringList names;
  EXPECT_EQ(firmware.WhatIsYourName(name, first), 2);
  EXPECT_EQ(Collected(first), Strings{"FWFW_NO_TRANSACTION"});
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  EXPECT_EQ(firmware.WhatIsYourName(name, first), 1);
  EXPECT_EQ(firmware.ListProperties(names, first), 1);
  EXPECT_EQ(Collected(first), (Strings{"FWFW_NOT_IMPLEMENTED", "FWFW_NOT_IMPLEMENTED"}));
}

TEST_F(Firmware, SettingsOfTheSystem) {
  ASSERT_EQ(firmware.ConnectSystem("DEMO", first), 0);
  int flag = 7;
  EXPECT_EQ(firmware.SetErrorCheckFlag(0, first), 2);  // needs the transaction
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  EXPECT_EQ(firmware.SetErrorCheckFlag(0, first), 0);
  int off = 0;
  EXPECT_EQ(firmware.SetFrequencyCheck(off, first), 0);
  EXPECT_EQ(firmware.GetErrorCheckFlag(flag, first), 2);  // not inside the own transaction
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, first), 0);
  EXPECT_EQ(firmware.GetErrorCheckFlag(flag, first), 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(firmware.GetFrequencyCheck(flag, first), 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(firmware.GetOverProgramming(flag, first), 0);
  EXPECT_EQ(flag, 1);

  EXPECT_EQ(firmware.SetIoMode(FwIoWaitForDone, first), 0);
  FwIoMode mode = FwIoReturnAtOnce;
  EXPECT_EQ(firmware.GetIoMode(mode, first), 0);
  EXPECT_EQ(mode, FwIoWaitForDone);
  EXPECT_EQ(firmware.SetTimeOutEnabled(0, first), 0);
  unsigned long enabled = 1;
  EXPECT_EQ(firmware.GetTimeOutEnabled(enabled, first), 0);
  EXPECT_EQ(enabled, 0u);
  EXPECT_EQ(firmware.SetGoAgainLoopDelay(0.25f, first), 0);
  float delay = 0.0f;
  EXPECT_EQ(firmware.GetGoAgainLoopDelay(delay, first), 0);
  EXPECT_FLOAT_EQ(delay, 0.25f);
  EXPECT_EQ(Collected(first), (Strings{"FWFW_NO_TRANSACTION", "FWFW_WRONG_TRANSACTION"}));
}

TEST_F(Firmware, StoredSettingsRecallIntoATransaction) {
  ASSERT_EQ(firmware.ConnectSystem("DEMO", first), 0);
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  ASSERT_EQ(firmware.DefineSignal("OUT", kOut, first), 0);
  ASSERT_EQ(firmware.SetProperty("HIL", "OUT", One(1.25f), first), 0);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, first), 0);

  STSetting setting;
  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  EXPECT_EQ(firmware.Store(0x07F0, &setting, first), 0);
  EXPECT_EQ(firmware.SetProperty("HIL", "OUT", One(0.5f), first), 0);
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, first), 0);
  ASSERT_EQ(setting.NrOfFolders(), 1u);
  setting.ResetFolder();
  EXPECT_STREQ(setting.GetCurrFolderName().c_str(), "OUT");
  EXPECT_FLOAT_EQ(Value("HIL", "OUT", first), 0.5f);

  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  EXPECT_EQ(firmware.Recall(0x07F0, &setting, first), 0);
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, first), 0);
  EXPECT_FLOAT_EQ(Value("HIL", "OUT", first), 1.25f);

  ASSERT_EQ(firmware.BeginTransaction(first), 0);
  EXPECT_EQ(firmware.Store(0x07F0, nullptr, first), 2);
  EXPECT_EQ(firmware.Recall(0x07F0, nullptr, first), 2);
  EXPECT_EQ(Collected(first), (Strings{"FWFW_NO_SETTING_RECORD", "FWFW_NO_SETTING_RECORD"}));
}

}  // namespace
