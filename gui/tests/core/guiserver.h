// guiserver.h - a GUI session on the real firmware server serving the demonstration system
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "testsupport/demoserver.h"

namespace riglink {
class VyrInstrument;
}
namespace registry {
class ScopedRegistryRoot;
}

// Deletes a client after ending its handle on its connection. The server lets go of the handles
// of a connection that merely closes some time later, on its own; a system whose handles have
// all gone starts afresh (its untitled setting, segments and profile emptied) only for a handle
// made after that.
struct EndHandleFirst {
  Dstring handle;
  void operator()(riglink::VyrInstrument* instrument) const;
};
using OtherInstrument = std::unique_ptr<riglink::VyrInstrument, EndHandleFirst>;

// One server for the test suite (its command log in the server's directory); every test gets a
// fresh connection and handle made by ":VYR:INST:HAND:CRE?", the global data sources and an
// empty transfer engine, and ends that handle before it closes the connection, so that the next
// test finds the system fresh. Alerts that a test does not expect fail it.
class GuiServerTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // The suite's server on description files of the suite's own (a suite's SetUpTestSuite);
  // configure writes the suite's registry before the server starts.
  static void StartServer(const DemoServer::DescriptionFiles& files, const std::function<void()>& configure = {});
  void SetUp() override;
  void TearDown() override;

  // A second client with its own handle, as another program would be; the handle ends with it.
  OtherInstrument OtherClient(Dstring& handle);
  // ":<handle><tail>" for the GUI's handle.
  static Dstring Cmd(const char* tail);
  // How often text stands in the server's command log from now on (Mark sets the start).
  void Mark();
  int CountInLog(const std::string& text) const;
  std::string LogSinceMark() const;

  // The folder that the server's drive C: stands for, empty at the start of the suite.
  static const std::string& DriveC();

  static DemoServer* server_;
  static registry::ScopedRegistryRoot* registry_;
  Dstring handle_;
  std::size_t logMark_ = 0;
  NDAlrtScript alerts_{[](const std::string& m) { ADD_FAILURE() << m; }};
};

// Creates a handle on a connection; empty when the server refuses.
Dstring CreateHandle(riglink::VyrInstrument& instrument, const char* name);
