// tracesink_test.cpp - the trace-logging server created through COM and its lines in the file
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "com/activation.h"
#include "com/server.h"
#include "registry/scopedregistryroot.h"
#include "tracesink/tracesink.h"
#include "vyrbuildtree.h"

namespace {

// The trace sink server library of this build tree.
std::string TraceSinkLibrary() { return VyrBuildTreePath("lib/libplatform_tracesink.so"); }

// A file that cannot be opened reads as empty text, so a missing trace shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A registered sink in a registry of its own, writing to a file of the test's own.
class TraceSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // root_ is a member and so exists before SetUp runs, which lets the registration land in the
    // test's own registry. A failure here skips the test body.
    ASSERT_EQ(com::RegisterServerLibrary(TraceSinkLibrary(), false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Only the path is set here; the sink creates the file with the first line it writes.
    file_ = root_.Directory() + "/trace.txt";
    setenv("VYRKESSTRACEFILE", file_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VYRKESSTRACEFILE");
    // The loggers are locals of the test bodies and already released by now, and COM must still be
    // initialised for this call.
    CoFreeUnusedLibraries();
    CoUninitialize();
  }

  // Creates the server as the trace logger does: for IUnknown, run, then its interface.
  com::ComPtr<ITraceLogger> MakeLogger(const char* name) {
    com::ComPtr<IUnknown> object;
    // EXPECT is used throughout because the ASSERT macros need a function returning void.
    EXPECT_EQ(CoCreateInstance(CLSID_TraceLogServer, nullptr, CLSCTX_ALL, IID_IUnknown,
                               object.ReceiveVoid()),
              S_OK);
    EXPECT_EQ(OleRun(object.Get()), S_OK);
    com::ComPtr<ITraceLogServer> server;
    EXPECT_EQ(object->QueryInterface(ITraceLogServer::Iid(), server.ReceiveVoid()), S_OK);
    com::ComPtr<ITraceLogger> logger;
    BSTR text = com::BstrFromUtf8(name);
    // The server pointer is released on return; the logger lives on through its own reference.
    EXPECT_EQ(server->GetLogger(text, logger.Receive()), S_OK);
    SysFreeString(text);
    return logger;
  }

  static HRESULT Write(ITraceLogger* logger, LONG level, const char* name, const char* line) {
    BSTR wideName = com::BstrFromUtf8(name), wideLine = com::BstrFromUtf8(line);
    HRESULT result = logger->Write(level, wideName, wideLine);
    // The strings are input parameters, so the caller frees them once the call is over.
    SysFreeString(wideName);
    SysFreeString(wideLine);
    return result;
  }

  registry::ScopedRegistryRoot root_;
  std::string file_;
};

TEST_F(TraceSinkTest, WritesLevelNameAndTextLines) {
  com::ComPtr<ITraceLogger> logger = MakeLogger("Global Logger");
  ASSERT_TRUE(logger);
  EXPECT_EQ(Write(logger.Get(), 0, "Global Logger", "Restoring"), S_OK);
  // Leading blanks and the two bytes of the accented letter must survive the trip through BSTR and
  // back to UTF-8.
  EXPECT_EQ(Write(logger.Get(), 9, "qzWorkspaceModel", "  caf\xC3\xA9"), S_OK);
  EXPECT_EQ(ReadFile(file_), "0\tGlobal Logger\tRestoring\n9\tqzWorkspaceModel\t  caf\xC3\xA9\n");
}

TEST_F(TraceSinkTest, LinesOfManyThreadsStayWhole) {
  com::ComPtr<ITraceLogger> logger = MakeLogger("threads");
  std::vector<std::thread> threads;
  // Four threads with 50 lines each give 200 different lines, since the thread number is the
  // level. t is captured by value because the loop goes on changing it.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i)
        Write(logger.Get(), t, "threads", ("line " + std::to_string(i)).c_str());
    });
  // All threads must finish before the file is read.
  for (std::thread& thread : threads) thread.join();
  std::istringstream lines(ReadFile(file_));
  std::set<std::string> seen;
  std::string line;
  while (std::getline(lines, line)) seen.insert(line);
  // A set drops duplicates, so a lost line would bring the count below 200.
  EXPECT_EQ(seen.size(), 200u);
  EXPECT_EQ(seen.count("3\tthreads\tline 49"), 1u);
}

TEST_F(TraceSinkTest, NoFileWithoutTheVariableAndAFailureForAnUnwritableFile) {
  com::ComPtr<ITraceLogger> logger = MakeLogger("quiet");
  // The logger already exists, which shows that the variable is read at each write and not at
  // creation.
  unsetenv("VYRKESSTRACEFILE");
  EXPECT_EQ(Write(logger.Get(), 0, "quiet", "dropped"), S_FALSE);
  // The parent folders do not exist and opening the file does not make them, so the write fails.
  setenv("VYRKESSTRACEFILE", (root_.Directory() + "/no/such/folder/trace.txt").c_str(), 1);
  EXPECT_TRUE(FAILED(Write(logger.Get(), 0, "quiet", "dropped")));
  // Neither write was directed at file_, so it was never created.
  EXPECT_FALSE(std::ifstream(file_).good());
}

}  // namespace
