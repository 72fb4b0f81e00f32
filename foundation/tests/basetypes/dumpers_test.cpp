// dumpers_test.cpp - ConditionListDumper and DataParcelDumper write their tables to the debug trace
#include "basetypes/conditionlistdumper.h"
#include "basetypes/dataparceldumper.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using testing::ExitedWithCode;
using testing::HasSubstr;

// The trace settings are read once per process, so each dump runs in a fresh
// copy of this program (threadsafe death-test style) with debug output on and
// the trace on standard error, each line headed by the trace name.
[[noreturn]] void RunTraced(void (*dump)()) {
  for (const char* name : {"LorvoDebug", "LorvoDebugIndent", "VYRKESSDEBUGGEROUTPUT"}) unsetenv(name);
  setenv("LorvoDebugAll", "1", 1);
  setenv("LorvoDebugFile", "stderr", 1);
  setenv("LorvoDebugHeaderFormat", "[%s] ", 1);
  dump();
  std::fflush(stderr);
  std::exit(0);
}

class DumperTest : public testing::Test {
protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

Condition MakeCondition(long id, int level, const char* message) {
  Condition condition;
  condition.tokenId = id;
  condition.level = static_cast<ConditionLevel>(level);
  condition.message = message;
  return condition;
}

void DumpThreeConditions() {
  ConditionList list;
  list.append(MakeCondition(1001, 1, "Switch -Foo is unknown"));
  list.append(MakeCondition(0, 3, "Out"));
  list.append(MakeCondition(12, 7, "Odd level"));
  ConditionListDumper().HookOnAndDump(list);
}

TEST_F(DumperTest, ConditionListDumperWritesOneLinePerCondition) {
  EXPECT_EXIT(RunTraced(DumpThreeConditions), ExitedWithCode(0),
              HasSubstr("[ConditionListDumper::dump_it_] Nr.|ID |Level  |Message\n"
                        "[ConditionListDumper::dump_it_]   0|1001|WARNING|Switch -Foo is unknown\n"
                        "[ConditionListDumper::dump_it_]   1|  0|FATAL  |Out\n"
                        "[ConditionListDumper::dump_it_]   2| 12|?????  |Odd level\n"));
}

void DumpEmptyAndUnhooked() {
  ConditionList list;
  ConditionListDumper(list).Dump();
  ConditionListDumper().Dump();
}

TEST_F(DumperTest, ConditionListDumperTellsAnEmptyListAndAMissingHook) {
  EXPECT_EXIT(
      RunTraced(DumpEmptyAndUnhooked), ExitedWithCode(0),
      HasSubstr("[ConditionListDumper::dump_it_] No Conditions in List.\n"
                "[ConditionListDumper::dump_it_] ConditionListDumper: Not hooked up to a Condition List!\n"));
}

void DumpItems() {
  DataParcel parcel;
  DataItem text(Dstring("abc"));
  text.SetTag(-5L);
  parcel.append(text);
  DataItem number(7UL);
  number.SetTag(1.5f);
  parcel.append(number);
  DataItem real(2.25);
  real.SetTag(Dstring("unit"));
  parcel.append(real);
  parcel.append(DataItem());
  std::fprintf(stderr, "address %8lX\n", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&parcel)));
  DataParcelDumper(parcel).Dump();
}

// The trace of DumpItems, with the parcel's address as the child printed it.
bool IsItemTrace(const std::string& output) {
  const std::size_t at = output.find("address ");
  if (at == std::string::npos) return false;
  const std::string address = output.substr(at + 8, output.find('\n', at) - at - 8);
  const std::string h = "[DataParcelDumper::dump_it_] ";
  const std::string expected = h + "Data Parcel @ 0x" + address + " contains 4 items\n" +
                               h + " 0: DIstringT = abc\n" +
                               h + " 0:    DIintT = -5\n" +
                               h + " 1:   DIuintT = 7\n" +
                               h + " 1:  DIfloatT = 1.5\n" +
                               h + " 2: DIdoubleT = 2.25\n" +
                               h + " 2: DIstringT = unit\n" +
                               h + " 3:   DInullT = -\n" +
                               h + " 3:   DInullT = -\n" +
                               h + "Data Parcel @ 0x" + address + " END\n";
  return output.find(expected) != std::string::npos;
}

TEST_F(DumperTest, DataParcelDumperWritesValueAndTagOfEveryItem) {
  EXPECT_EXIT(RunTraced(DumpItems), ExitedWithCode(0), testing::Truly(IsItemTrace));
}

void DumpUnhookedParcel() { DataParcelDumper().Dump(); }

TEST_F(DumperTest, DataParcelDumperTellsAMissingHook) {
  EXPECT_EXIT(RunTraced(DumpUnhookedParcel), ExitedWithCode(0),
              HasSubstr("[DataParcelDumper::dump_it_] DataParcelDumper: Not hooked up to a Parcel!\n"));
}

void DumpWithoutDebugOutput() {
  for (const char* name : {"LorvoDebug", "LorvoDebugAll", "VYRKESSDEBUGGEROUTPUT"}) unsetenv(name);
  setenv("LorvoDebugFile", "stderr", 1);  // where a stray line would show
  std::fputs("begin\n", stderr);
  DumpThreeConditions();
  DumpEmptyAndUnhooked();
  DumpItems();
  DumpUnhookedParcel();
  std::fputs("end\n", stderr);
  std::fflush(stderr);
  std::exit(0);
}

TEST_F(DumperTest, DumpersWriteNothingWhileDebugOutputIsOff) {
  EXPECT_EXIT(DumpWithoutDebugOutput(), ExitedWithCode(0),
              testing::ContainsRegex("^begin\naddress [ 0-9A-F]+\nend\n$"));
}

}  // namespace
