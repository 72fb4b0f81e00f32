// resourcepool_test.cpp - the administrative transaction, configuration reading and pool queries
#include "hwengine/systems/resourcepool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../poolfixture.h"
#include "basetypes/dataparcel.h"
#include "hwengine/systems/system.h"

namespace {

using Strings = std::vector<std::string>;

// Checks the pool's administrative transaction, the reading of configuration texts and the queries
// on systems and modules. The fixture comes with a transaction open for kSession; Describe has the
// pool read a system text and an instrument text, and Allocate builds one of the described
// systems, which the module queries need. Calls answer 0 when they succeed and 2 when they refuse,
// and a refusal leaves a token in the condition list, which the tests compare in order. The demo
// instruments are offline, so no hardware is needed.
const std::string kDemoInstruments =
    OfflineInstrument("CLK", "R2350B") + OfflineInstrument("GEN", "R2318A", "R2316A, *") +
    OfflineInstrument("ANA", "R2318A", "R2319A, R2319A");
// CLK belongs to both systems, so the tests can ask for the same module through an allocated and
// through a free system.
const char kDemoSystems[] =
    "SYSTEM ONE { COMPONENTS { CLK GEN ANA } } SYSTEM TWO { COMPONENTS { CLK } }";

class ResourcePoolTest : public PoolFixture {
protected:
  // ONE allocated, TWO free.
  void AllocateOne() {
    // A failed ASSERT leaves only this helper; the calling test goes on and will then report
    // further failures.
    ASSERT_EQ(Describe(kDemoSystems, kDemoInstruments), 0);
    ASSERT_EQ(Allocate("ONE"), 0) << Why();
  }
  // Reused from query to query: each answer replaces what the list held before.
  DstringList list;
};

// The transaction and the lock beneath it are counted differently. Two begins of session 4 acquire
// the lock twice, but the first end already closes the transaction, so AdminCheck answers 2 while
// one acquisition is left. The second end also answers 2, yet it gives that acquisition back.
TEST(AdminTransactionTest, SecondBeginOfTheOwnerAnswersThreeAndNeedsItsOwnEnd) {
  registry::ScopedRegistryRoot root;
  ResourcePool pool;
  ConditionList conditions;
  EXPECT_EQ(pool.BeginAdminTransaction(4), 0);
  EXPECT_EQ(pool.BeginAdminTransaction(4), 3);
  EXPECT_EQ(pool.AdminCheck(4, conditions), 0);
  EXPECT_EQ(pool.EndAdminTransaction(4, conditions), 0);
  EXPECT_EQ(pool.AdminCheck(4, conditions), 2);

  // The lock is still held once: another thread waits until the second end.
  std::atomic<bool> begun{false};
  // Uses its own condition list, because the main thread writes to the other one meanwhile.
  std::thread other([&] {
    ConditionList otherConditions;
    // Waits here until the main thread has given back its last acquisition, then answers 0 as the
    // first begin of a new transaction.
    EXPECT_EQ(pool.BeginAdminTransaction(5), 0);
    begun = true;
    EXPECT_EQ(pool.EndAdminTransaction(5, otherConditions), 0);
  });
  // Gives the other thread time to get through if the lock were free. A thread that starts late
  // cannot fail the check, since begun is false then as well.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(begun.load());
  // Must come before the join: the other thread is still waiting for this release.
  EXPECT_EQ(pool.EndAdminTransaction(4, conditions), 2);
  other.join();
  EXPECT_TRUE(begun.load());
  EXPECT_EQ(Tokens(conditions), (Strings{"FWFW_NO_ADM_TRANSACTION", "FWFW_NO_ADM_TRANSACTION"}));
}

TEST(AdminTransactionTest, AnotherSessionsEndIsRefusedAndReleasesOnlyItsOwnAcquisition) {
  registry::ScopedRegistryRoot root;
  ResourcePool pool;
  ConditionList conditions;
  ASSERT_EQ(pool.BeginAdminTransaction(1), 0);
  // The same thread does not block on its own lock. It gets 3 and one more acquisition, while
  // session 1 stays the owner.
  EXPECT_EQ(pool.BeginAdminTransaction(2), 3);
  // Refused because session 2 does not own the transaction, but the acquisition of its begin is
  // returned; session 1 passes the check below.
  EXPECT_EQ(pool.EndAdminTransaction(2, conditions), 2);
  EXPECT_EQ(pool.AdminCheck(1, conditions), 0);
  // A thread that holds no acquisition gives nothing back.
  std::thread stranger([&] {
    ConditionList strangerConditions;
    // Must neither wait for the lock nor release it, or the owner's end below would no longer
    // answer 0.
    EXPECT_EQ(pool.EndAdminTransaction(3, strangerConditions), 2);
    EXPECT_EQ(Tokens(strangerConditions), Strings{"FWFW_WRONG_ADM_TRANSACTION"});
  });
  stranger.join();
  EXPECT_EQ(pool.EndAdminTransaction(1, conditions), 0);
  EXPECT_EQ(Tokens(conditions), Strings{"FWFW_WRONG_ADM_TRANSACTION"});
}

TEST_F(ResourcePoolTest, QueriesNeedTheAdministrativeTransactionAndASystem) {
  // The session is checked before the systems: session 2 gets the transaction token although there
  // is no system either, which the next four calls report.
  EXPECT_EQ(pool.ListFreeSystems(list, 2, conditions), 2);
  EXPECT_EQ(pool.ListSystems(list, kSession, conditions), 2);
  EXPECT_EQ(pool.ListFreeSystems(list, kSession, conditions), 2);
  EXPECT_EQ(pool.ListSystemModNames(list, "ONE", kSession, conditions), 2);
  EXPECT_EQ(pool.AllocateSystemDynamic("ONE", kSession, conditions), 2);
  EXPECT_EQ(ConditionTokens(),
            (Strings{"FWFW_WRONG_ADM_TRANSACTION", "FWFW_NO_SYSTEM_PRESENT",
                     "FWFW_NO_SYSTEM_PRESENT", "FWFW_NO_SYSTEM_PRESENT",
                     "FWFW_NO_SYSTEM_PRESENT"}));
  conditions.length(0);
  ConditionList ignored;
  // Closes the fixture's transaction to reach the case without any; its result does not matter
  // here.
  pool.EndAdminTransaction(kSession, ignored);
  EXPECT_EQ(pool.ListFreeSystems(list, kSession, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FWFW_NO_ADM_TRANSACTION"});
  // Restores the state the fixture started the test with.
  pool.BeginAdminTransaction(kSession);
}

TEST_F(ResourcePoolTest, ListsSystemsByAllocation) {
  AllocateOne();
  ASSERT_EQ(pool.ListSystems(list, kSession, conditions), 0);
  EXPECT_EQ(Texts(list), (Strings{"ONE", "TWO"}));
  ASSERT_EQ(pool.ListFreeSystems(list, kSession, conditions), 0);
  EXPECT_EQ(Texts(list), Strings{"TWO"});
  ASSERT_EQ(pool.ListAllocatedSystems(list, kSession, conditions), 0);
  EXPECT_EQ(Texts(list), Strings{"ONE"});
  System* system = nullptr;
  EXPECT_EQ(pool.ConnectLookup("ONE", system, kSession, conditions), 0);
  EXPECT_NE(system, nullptr);
  // TWO is described but not allocated and SIX is not described at all. Both answer 2, and only
  // the tokens tell them apart.
  EXPECT_EQ(pool.ConnectLookup("TWO", system, kSession, conditions), 2);
  EXPECT_EQ(pool.ConnectLookup("SIX", system, kSession, conditions), 2);
  EXPECT_EQ(ConditionTokens(), (Strings{"FWFW_SYSTEM_NOT_ALLOCATED", "FWFW_INVALID_SYSTEM_NAME"}));
}

TEST_F(ResourcePoolTest, ModuleQueriesOfAnAllocatedSystem) {
  AllocateOne();
  ASSERT_EQ(pool.ListSystemModNames(list, "ONE", kSession, conditions), 0);
  EXPECT_EQ(Texts(list), (Strings{"CLK", "GEN", "ANA"}));

  ASSERT_EQ(pool.ListSystemModNameInfo(list, "ONE", "GEN", kSession, conditions), 0);
  const Strings info = Texts(list);
  // An ASSERT, since the entries up to index 9 are read below.
  ASSERT_EQ(info.size(), 10u);
  EXPECT_EQ(info[0], "GEN");
  EXPECT_EQ(info[1], "R2318A");
  EXPECT_EQ(info[2], "offline");
  EXPECT_EQ(info[4], "0");
  EXPECT_EQ(info[6], "R2318A");
  EXPECT_EQ(info[7], "GENERATOR1 Q");
  EXPECT_EQ(info[8], "0");
  EXPECT_EQ(info[9], "1");  // frame 0 at logical address 0 is the first frame

  // Two R2319A front ends give two numbered groups with two pins each. The names come without the
  // module name in front.
  ASSERT_EQ(pool.ListModulePinNames(list, "ONE", "ANA", kSession, conditions), 0);
  EXPECT_EQ(Texts(list), (Strings{"ANALYZER1 IN", "ANALYZER1 ~IN", "ANALYZER2 IN",
                                  "ANALYZER2 ~IN"}));
  ASSERT_EQ(pool.ListModIDStringInfo(list, "ONE", "CLK", kSession, conditions), 0);
  EXPECT_EQ(Texts(list), (Strings{"VELMORA TECHNOLOGIES", "R2350B", "", "",
                                  "Module Software Version = 0.00", "Boot Loader Version = 0.0"}));
  // Of GEN's two places, "R2316A, *", only the first shows up as a resource.
  ASSERT_EQ(pool.ListModuleResources(list, "ONE", "GEN", kSession, conditions), 0);
  EXPECT_EQ(Texts(list), Strings{"GENERATOR1"});
  ASSERT_EQ(pool.ListModuleResourceInfo(list, "ONE", "GEN", "GENERATOR1", kSession, conditions),
            0);
  EXPECT_EQ(Texts(list), Strings{"GENERATOR"});
  ASSERT_EQ(pool.ListModuleResources(list, "ONE", "CLK", kSession, conditions), 0);
  EXPECT_EQ(Texts(list), Strings{"FRONTEND1"});
  // None of the successful queries above may leave a condition.
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ResourcePoolTest, ModuleQueriesNameWhatTheyCannotFind) {
  AllocateOne();
  struct Case {
    const char* system;
    const char* module;
    const char* token;
  };
  // CLK is also part of the allocated ONE, but asking for it through TWO is refused: the system is
  // judged before the module.
  const Case cases[] = {{"TWO", "CLK", "FWFW_NOT_AN_ALLOCATED_SYSTEM"},
                        {"SIX", "CLK", "FWFW_INVALID_SYSTEM_NAME"},
                        {"ONE", "XYZ", "FWFW_INVALID_MODULE_NAME"}};
  for (const Case& c : cases) {
    using Query = ExState (ResourcePool::*)(DstringList&, const Dstring&, const Dstring&, int,
                                            ConditionList&) const;
    // These four queries share one signature and so run through one member pointer, twelve calls
    // in all. ListModuleResourceInfo takes one more argument and is checked after the loop.
    for (Query query : {&ResourcePool::ListSystemModNameInfo, &ResourcePool::ListModulePinNames,
                        &ResourcePool::ListModIDStringInfo, &ResourcePool::ListModuleResources}) {
      conditions.length(0);
      // A leftover entry shows that a refused query empties the list and does not leave an old
      // answer in it.
      list.append("stale");
      EXPECT_EQ((pool.*query)(list, c.system, c.module, kSession, conditions), 2);
      EXPECT_EQ(ConditionTokens(), Strings{c.token}) << c.system << ":" << c.module;
      EXPECT_EQ(list.length(), 0u);
    }
  }
  conditions.length(0);
  EXPECT_EQ(pool.ListModuleResourceInfo(list, "ONE", "GEN", "ANALYZER7", kSession, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FWFW_RESOURCE_NOT_FOUND"});
}

// While ONE is allocated the new texts are refused and the old systems stay listed. Describe has
// already put the texts in the directory, so after FreeSystem a plain reading finds them, and NEW
// replaces both old systems.
TEST_F(ResourcePoolTest, ConfigurationIsReadAgainOnlyWhileNothingIsAllocated) {
  AllocateOne();
  EXPECT_EQ(Describe("SYSTEM NEW { COMPONENTS { CLK } }", kDemoInstruments), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FWFW_SYSTEMS_ALLOCATED"});
  ASSERT_EQ(pool.ListSystems(list, kSession, conditions), 0);
  EXPECT_EQ(Texts(list), (Strings{"ONE", "TWO"}));
  ASSERT_EQ(pool.FreeSystem("ONE", kSession, conditions), 0);
  ASSERT_EQ(pool.ReadSystemConfiguration(dir.Prefix().c_str(), kSession, conditions), 0);
  ASSERT_EQ(pool.ListSystems(list, kSession, conditions), 0);
  EXPECT_EQ(Texts(list), Strings{"NEW"});
}

TEST_F(ResourcePoolTest, DirectoryArgumentIsRunTogetherWithTheFileNames) {
  dir.Write("setupvyrsys.txt", "SYSTEM JOINED { COMPONENTS { CLK } }");
  dir.Write("setupvyrits.txt", OfflineInstrument("CLK", "R2350B"));
  // No separator is added: the argument ending in "setup" and the name "vyrsys.txt" make
  // "setupvyrsys.txt". A directory therefore has to be passed with its trailing slash.
  ASSERT_EQ(pool.ReadSystemConfiguration((dir.Prefix() + "setup").c_str(), kSession, conditions),
            0);
  ASSERT_EQ(pool.ListSystems(list, kSession, conditions), 0);
  EXPECT_EQ(Texts(list), Strings{"JOINED"});
}

// The first reading succeeds, so the second also shows that a syntax error does not bring the
// earlier systems back: the pool ends up with none.
TEST_F(ResourcePoolTest, AFailedReadingLeavesNoSystems) {
  ASSERT_EQ(Describe(kDemoSystems, kDemoInstruments), 0);
  EXPECT_EQ(Describe(kDemoSystems, "INSTRUMENT"), 2);
  EXPECT_EQ(pool.ListSystems(list, kSession, conditions), 2);
  EXPECT_EQ(ConditionTokens(), (Strings{"FW_CFG_ITS_SYNTAX", "FWFW_NO_SYSTEM_PRESENT"}));
}

TEST_F(ResourcePoolTest, SystemInfoAnswersFamiliesAndRequiredFirmware) {
  AllocateOne();
  System* system = nullptr;
  ASSERT_EQ(pool.ConnectLookup("ONE", system, kSession, conditions), 0);
  DataParcel in;
  DataParcel out;
  EXPECT_EQ(system->GetSystemInfo(kQueryDataFamiliesBeyondR2396A, in, out, conditions), 0);
  EXPECT_EQ(out[0].i(), 1);
  EXPECT_EQ(system->GetSystemInfo(kQueryDataFamilies, in, out, conditions), 0);
  EXPECT_EQ(out[0].i(), 1);
  // Replaces the mask that allocation had set. With just these two families the narrower query
  // changes from 1 to 0, while the wider one stays at 1.
  system->SetModuleTypeMask(kFamilyR2396A | kFamilyR2357A);
  EXPECT_EQ(system->GetSystemInfo(kQueryDataFamiliesBeyondR2396A, in, out, conditions), 0);
  EXPECT_EQ(out[0].i(), 0);
  EXPECT_EQ(system->GetSystemInfo(kQueryDataFamilies, in, out, conditions), 0);
  EXPECT_EQ(out[0].i(), 1);

  // Emptied so that the length below counts only this query's answer. With no input the query
  // answers a single 0.
  out.length(0);
  EXPECT_EQ(system->GetSystemInfo(kQueryRequiredBios, in, out, conditions), 0);
  ASSERT_EQ(out.length(), 1u);
  EXPECT_EQ(out[0].i(), 0);
  in.append(DataItem(Dstring("R2318A")));
  EXPECT_EQ(system->GetSystemInfo(kQueryRequiredBios, in, out, conditions), 0);
  EXPECT_EQ(out[0].s(), "5.69.3.65");
  in.append(DataItem(Dstring("5.69.3.70")));
  EXPECT_EQ(system->GetSystemInfo(kQueryRequiredBios, in, out, conditions), 0);
  EXPECT_EQ(out[1].i(), 1);
  in[1] = DataItem(Dstring("5.69.3.60"));
  EXPECT_EQ(system->GetSystemInfo(kQueryRequiredBios, in, out, conditions), 0);
  EXPECT_EQ(out[1].i(), 0);
  // A type without a required version is refused, as is the unknown query number 7 after it.
  in[0] = DataItem(Dstring("R2399A"));
  EXPECT_EQ(system->GetSystemInfo(kQueryRequiredBios, in, out, conditions), 2);
  EXPECT_EQ(system->GetSystemInfo(7, in, out, conditions), 2);
  EXPECT_EQ(ConditionTokens(),
            (Strings{"FW_REQUIRED_BIOS_NOT_AVAILABLE", "FWFW_UNKNOWN_QUERY_SENT"}));
}

TEST_F(ResourcePoolTest, PinRunsOfEveryProperty) {
  AllocateOne();
  System* system = nullptr;
  ASSERT_EQ(pool.ConnectLookup("ONE", system, kSession, conditions), 0);
  DataParcel runs;
  system->GetPPNSecrets(runs);
  ASSERT_GE(runs.length(), 6u);
  // The answer is a flat list with six items to a run, so its length must divide by six. The
  // second item of a run is the instrument name, CLK for the first.
  EXPECT_EQ(runs.length() % 6, 0u);
  EXPECT_EQ(runs[1].s(), "CLK");
}

TEST_F(ResourcePoolTest, StatusDumpWritesThePropertyNetwork) {
  AllocateOne();
  const std::string file = dir.Path("dump.txt");
  ASSERT_EQ(pool.PrintStatusPinPropertyNetwork("ONE", file.c_str(), "After allocation", kSession,
                                               conditions),
            0);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string dump = text.str();
  // Searching backwards from position 0 can only match at the start, so this tests that the dump
  // begins with the title block.
  EXPECT_EQ(dump.rfind("\n\n-------------\nAfter allocation\n-------------\nSystem <ONE>\n\n", 0),
            0u);
  EXPECT_NE(dump.find(" property instances were found\n\n<"), std::string::npos);
  // The indexes run on over the whole system: CLK has 0 to 7, GEN 8 and 9, and ANA starts at 10.
  // Seeing <10> in the list shows that one PERIOD serves all three modules.
  EXPECT_NE(dump.find("<PERIOD> property instance (value state: Reset)\n"
                      "\tValid for system pin(s): <0><1><2><3><4><5><6><7><8><9><10>"),
            std::string::npos)
      << dump.substr(0, 2000);
  EXPECT_NE(dump.find("\tStorageDomainType: 0x10 = : Timing : \n"), std::string::npos);
  // Nothing has been set since allocation, so the new and current values still equal the reset
  // value.
  EXPECT_NE(dump.find("\tData type: double (Rst: 2.5e-09, New: 2.5e-09, Cur: 2.5e-09)\n\n"),
            std::string::npos);
}

TEST_F(ResourcePoolTest, StatusDumpToAnUnwritablePathGoesToStandardOutput) {
  AllocateOne();
  ::testing::internal::CaptureStdout();
  // The directories in the path do not exist, so the file cannot be opened. The call still answers
  // 0 and writes the same text to standard output, which is captured from before the call.
  EXPECT_EQ(pool.PrintStatusPinPropertyNetwork("ONE", dir.Path("no/such/dir/dump.txt").c_str(),
                                               "Fallback", kSession, conditions),
            0);
  // Ends the capture before the check, so that a failure message reaches the real output.
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Fallback\n-------------\nSystem <ONE>"), std::string::npos);
}

}  // namespace
