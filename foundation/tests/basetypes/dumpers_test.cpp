// dumpers_test.cpp - ConditionListDumper and DataParcelDumper write their tables to the debug trace
#include "basetypes/conditionlistdumper.h"
#include "basetypes/dataparceldumper.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "cleanchild.h"

namespace {

using testing::HasSubstr;

// The trace settings are read once per process, so each dump runs in a clean child with debug
// output on and the trace on standard error, each line headed by the trace name. Gives what the
// child wrote to standard error.
std::string TracedDump(void (*dump)()) {
  ChildOutcome outcome = RunInCleanChild(
      {{"LorvoDebugAll", "1"}, {"LorvoDebugFile", "stderr"}, {"LorvoDebugHeaderFormat", "[%s] "}},
      [dump] {
        dump();
        return std::string();
      });
  EXPECT_TRUE(outcome.exitedNormally);
  return outcome.standardError;
}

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

TEST(DumperTest, ConditionListDumperWritesOneLinePerCondition) {
  EXPECT_THAT(TracedDump(DumpThreeConditions),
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

TEST(DumperTest, ConditionListDumperTellsAnEmptyListAndAMissingHook) {
  EXPECT_THAT(
      TracedDump(DumpEmptyAndUnhooked),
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

TEST(DumperTest, DataParcelDumperWritesValueAndTagOfEveryItem) {
  EXPECT_THAT(TracedDump(DumpItems), testing::Truly(IsItemTrace));
}

void DumpUnhookedParcel() { DataParcelDumper().Dump(); }

TEST(DumperTest, DataParcelDumperTellsAMissingHook) {
  EXPECT_THAT(TracedDump(DumpUnhookedParcel),
              HasSubstr("[DataParcelDumper::dump_it_] DataParcelDumper: Not hooked up to a Parcel!\n"));
}

void DumpWithoutDebugOutput() {
  std::fputs("begin\n", stderr);
  DumpThreeConditions();
  DumpEmptyAndUnhooked();
  DumpItems();
  DumpUnhookedParcel();
  std::fputs("end\n", stderr);
}

TEST(DumperTest, DumpersWriteNothingWhileDebugOutputIsOff) {
  // The trace would go to standard error, where a stray line would show.
  ChildOutcome outcome = RunInCleanChild({{"LorvoDebugFile", "stderr"}}, [] {
    DumpWithoutDebugOutput();
    return std::string();
  });
  EXPECT_TRUE(outcome.exitedNormally);
  EXPECT_THAT(outcome.standardError, testing::ContainsRegex("^begin\naddress [ 0-9A-F]+\nend\n$"));
}

}  // namespace
