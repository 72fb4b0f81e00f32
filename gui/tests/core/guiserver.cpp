// guiserver.cpp - a GUI session on the real firmware server serving the demonstration system
#include "guiserver.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "basetypes/vyrenvironment.h"
#include "registry/scopedregistryroot.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "riglink/vyrinstrument.h"

// Runs one server for a whole suite and gives each test its own session on it. StartServer makes
// the registry, then the drive folder, then the server, and TearDownTestSuite undoes this with the
// server first. SetUp connects, obtains a handle and only then creates the data sources and the
// transfer engine, which TearDown ends in reverse order. The log methods read the server's command
// log from the file again at each call and look only past the mark.
DemoServer* GuiServerTest::server_ = nullptr;
registry::ScopedRegistryRoot* GuiServerTest::registry_ = nullptr;

namespace {

// The server's command log, one per test program.
const std::string& CommandLogPath() {
  // The process id keeps test programs that run at the same time from writing into one log.
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("panelcore-commands-" + std::to_string(getpid()) + ".log")).string();
  return path;
}

// Straight on the connection: FrontdeskInst::Call would end the program were the server gone.
// The answer does not matter: the test may have ended the handle itself.
void EndHandle(riglink::VyrInstrument& instrument, const Dstring& handle) {
  Dstring ignored;
  // An empty handle means that CreateHandle was refused, so there is nothing to end.
  if (handle.length() != 0) instrument.Call(":VYR:INST:HAND:DEST " + handle, ignored);
}

}  // namespace

void EndHandleFirst::operator()(riglink::VyrInstrument* instrument) const {
  // The command travels on this client's own connection, so it has to go out before the delete.
  if (instrument != nullptr) EndHandle(*instrument, handle);
  delete instrument;
}

const std::string& GuiServerTest::DriveC() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("panelcore-drive-c-" + std::to_string(getpid()))).string();
  return path;
}

Dstring CreateHandle(riglink::VyrInstrument& instrument, const char* name) {
  Dstring answer;
  Dstring command;
  // For the name GUI this gives :VYR:INST:HAND:CRE? GUI,"KESS","DEMO".
  command.sprintf(":VYR:INST:HAND:CRE? %s,\"KESS\",\"DEMO\"", name);
  return instrument.Call(command, answer) == 0 ? answer : Dstring("");
}

void GuiServerTest::SetUpTestSuite() { StartServer({}); }

void GuiServerTest::StartServer(const DemoServer::DescriptionFiles& files, const std::function<void()>& configure) {
  // A registry of its own: the server's single-instance entry meets no other server's. Its
  // temporary files (vector texts being loaded) go to its drive C.
  registry_ = new registry::ScopedRegistryRoot;
  // Runs once the scoped root exists and before the server starts, so the server finds what
  // configure wrote.
  if (configure) configure();
  std::filesystem::create_directories(DriveC());
  server_ = new DemoServer({"LorvoDebug=scpilogall", "LorvoDebugFile=" + CommandLogPath(), "VYRKESSCDIR=" + DriveC(),
                            "TEMP=" + DriveC()},
                           files);
}

void GuiServerTest::TearDownTestSuite() {
  // The server goes before the registry root it was started under, and before its log and drive
  // folder are removed.
  delete server_;
  server_ = nullptr;
  delete registry_;
  registry_ = nullptr;
  std::error_code ignored;
  std::filesystem::remove(CommandLogPath(), ignored);
  std::filesystem::remove_all(DriveC(), ignored);
}

void GuiServerTest::SetUp() {
  ASSERT_TRUE(server_->Listening()) << server_->Output();
  VYREnvironment::SetEnv(VYRKESSLOGDIR, server_->Directory().c_str());
  FrontdeskInst::Init();
  auto* instrument = new riglink::VyrInstrument;
  ASSERT_EQ(0, instrument->ConnectToServer(server_->Address().c_str()));
  FrontdeskInst::mInstrument = instrument;
  handle_ = CreateHandle(*instrument, "GUI");
  ASSERT_NE(0u, handle_.length());
  FrontdeskInst::SetAppHandle(handle_);
  CoreSources::Create();
  Dte::Init();
}

void GuiServerTest::TearDown() {
  Dte::End();
  CoreSources::Release();
  // gtest calls TearDown even after a failed assertion in SetUp, so there may be no connection
  // here. The handle is ended while the connection is still open, thus before FrontdeskInst::End.
  if (FrontdeskInst::mInstrument != nullptr) EndHandle(*FrontdeskInst::mInstrument, FrontdeskInst::GetAppHandle());
  FrontdeskInst::End();
}

OtherInstrument GuiServerTest::OtherClient(Dstring& handle) {
  OtherInstrument other(new riglink::VyrInstrument);
  EXPECT_EQ(0, other->ConnectToServer(server_->Address().c_str()));
  handle = CreateHandle(*other, "OTH");
  // The deleter carries the handle, so letting go of the pointer ends it.
  other.get_deleter().handle = handle;
  return other;
}

Dstring GuiServerTest::Cmd(const char* tail) { return ":" + FrontdeskInst::GetAppHandle() + tail; }

std::string GuiServerTest::LogSinceMark() const {
  std::ifstream in(CommandLogPath());
  std::ostringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  // A log that is missing or shorter than the mark gives an empty text; substr would throw for a
  // start beyond the end.
  return logMark_ <= all.size() ? all.substr(logMark_) : std::string();
}

void GuiServerTest::Mark() {
  // With the mark at zero LogSinceMark returns the whole log, so its size is an offset from the
  // file's start. With an old mark of 100 and a log of 150 bytes the new mark would otherwise be
  // 50.
  logMark_ = 0;
  logMark_ = LogSinceMark().size();
}

int GuiServerTest::CountInLog(const std::string& text) const {
  const std::string log = LogSinceMark();
  int count = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}
