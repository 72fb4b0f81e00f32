// measconnectutil_test.cpp - the measurement connection utility on measurement files laid out as
// the program saves them, against the firmware server program on loopback: the stored server and
// port shown, the new ones written in place and read back by python3-olefile, the refused files
// with their messages, and the dialog's test on OK
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cfb/classstg.h"
#include "cfb/storage.h"
#include "com/bstr.h"
#include "com/stream.h"
#include "compoundpeer.h"
#include "connectsetup.h"
#include "connectutiluser.h"
#include "display/headless.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "fwservermgr/qzMeasConnectUtil.h"
#include "fwservermgr/qzMeasConnectUtilDlg.h"
#include "mfclite/ccombobox.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "rigapitesting/liveserver.h"
#include "testsupport/demoserver.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

namespace fs = std::filesystem;
using compoundpeer::Hex;
using compoundpeer::StoredText;

constexpr CLSID kJitterClass = {0xCB861B88, 0x543F, 0x48D2, {0x9F, 0xD7, 0x96, 0xFD, 0x12, 0x19, 0x42, 0x31}};

// A stream's bytes after the new value was written over the old one: the stream is not shortened.
std::string Overwritten(const std::string& old, const std::string& written) {
  // Writing "xy" over "abcdef" leaves "xycdef". A new value as long as the old one or longer
  // leaves nothing of it.
  return written + (old.size() > written.size() ? old.substr(written.size()) : std::string());
}

// The defaults make a valid measurement, so a test names only what it changes. Tests fill it by
// position, so the order of the fields matters. The server and port are the bytes as stored, not
// plain text, which lets a test store a damaged or wrongly typed value.
struct FileLayout {
  short kind = SqzFileInformation::kMeasurement;
  bool streams = true;
  std::string server = StoredText("127.0.0.1");
  std::string port = StoredText("2203");
};

// A file with the elements the program saves: the information record, the control's storage with
// its class id, "Contents", "Server" and "Server Port".
void WriteMeasurementFile(const std::string& path, const FileLayout& layout) {
  // The storages are released on return, which frees the exclusive hold on the file so that the
  // utility can open it.
  const std::u16string name = com::Utf16FromUtf8(path);
  com::ComPtr<IStorage> root, control;
  ASSERT_EQ(StgCreateDocfile(name.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, root.Receive()), S_OK);
  SqzFileInformation information;
  information.kind = layout.kind;
  CqzWorkspaceModel::WriteFileInformation(root.Get(), information);
  const DWORD mode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
  ASSERT_EQ(root->CreateStorage(u"QZ Measurement Control", mode, 0, 0, control.Receive()), S_OK);
  ASSERT_EQ(WriteClassStg(control.Get(), kJitterClass), S_OK);
  std::vector<std::pair<const OLECHAR*, std::string>> streams = {{u"Contents", "state"}};
  // With streams false the control has "Contents" only, which is what the utility takes for an
  // older measurement file.
  if (layout.streams) streams.insert(streams.end(), {{u"Server", layout.server}, {u"Server Port", layout.port}});
  for (const auto& [streamName, bytes] : streams) {
    com::ComPtr<IStream> stream;
    ASSERT_EQ(control->CreateStream(streamName, mode, 0, 0, stream.Receive()), S_OK);
    ASSERT_EQ(com::WriteAll(stream.Get(), bytes.data(), static_cast<ULONG>(bytes.size())), S_OK);
  }
  // Inner before outer: a nested storage commits to its parent, and the root's commit then takes
  // the result to the file.
  ASSERT_EQ(control->Commit(0), S_OK);
  ASSERT_EQ(root->Commit(0), S_OK);
}

// Stands in for the person at the screen: message boxes get answer_, and file dialogs get the
// names in chosen_ one after another. Tests either show the dialog modeless through Show or run
// the whole modal course through Edit.
class MeasConnectUtilTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output(); }
  void SetUp() override {
    // The window system has to run before a dialog is created; TearDown shuts it down once the
    // dialog is gone.
    winlite::Startup(backend_);
    // mkdtemp writes the name it made over the X characters, so it needs a buffer it may change.
    std::string pattern = (fs::temp_directory_path() / "measconnect.XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      // Read when the box shows, so a test can change the answer between two steps.
      return answer_;
    });
    winlite::SetFileDialogHandler([this](const winlite::FileDialogRequest& request, std::string& path) {
      requests_.push_back(request);
      // An empty list acts as Cancel. It also ends the dialog's repeated asking when every chosen
      // file was refused.
      if (chosen_.empty()) return false;
      path = chosen_.front();
      chosen_.erase(chosen_.begin());
      return true;
    });
    StartFromLoopbackServer();
  }
  void TearDown() override {
    // The dialog works on util_, so it goes first. The measurement file is closed next, before its
    // folder is removed at the end.
    dialog_.reset();
    util_.CloseMeasFile();
    CqzWorkspaceModel::ReleaseInstance();
    winlite::SetFileDialogHandler(nullptr);
    winlite::SetMessageBoxHandler(nullptr);
    winlite::Shutdown();
    fs::remove_all(folder_);
  }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  // The dialog shown modeless; it asks for the chosen files as it opens.
  void Show(const std::vector<std::string>& chosen) {
    // Has to be set before Create, because the dialog asks for its file while it is being created.
    chosen_ = chosen;
    dialog_ = std::make_unique<CqzMeasConnectUtilDlg>(util_, nullptr);
    ASSERT_TRUE(dialog_->Create());
  }
  mfclite::CComboBox Servers() const { return mfclite::CComboBox(dialog_->GetDlgItem(CqzTavConnectDlg::kServerBox)); }
  std::string SelectedServer() const { return Servers().GetLBText(Servers().GetCurSel()); }
  // The stream's bytes as python3-olefile reads them.
  std::string StreamAsOlefileReads(const std::string& file, const std::string& stream) {
    // The bytes are the last word of a listed line, in hex. A separate reader checks the file, so
    // an error that the utility makes alike in writing and reading does not go unseen.
    for (const std::string& line : compoundpeer::ListWithOlefile(file))
      if (line.rfind("STREAM QZ Measurement Control/" + stream + " ", 0) == 0) return line.substr(line.rfind(' ') + 1);
    return "(none)";
  }
  // Runs EditConnection while the user, on another thread, fills the fields and presses OK.
  long Edit(const std::string& file, const std::string& server, const std::string& port, std::string& path, bool& tested) {
    // The modal dialog runs on the test's thread while the user works from another. The call
    // returns when the dialog has closed and the user's thread has ended, so result, path and
    // tested can be read without a lock.
    chosen_ = {file};
    long result = 0;
    RunWhileUserConfirmsConnection(backend_, server, port, [&] { result = util_.EditConnection(path, tested); });
    return result;
  }

  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend_;
  fs::path folder_;
  std::vector<std::string> boxes_;
  int answer_ = winlite::IDOK;
  std::vector<std::string> chosen_;
  std::vector<winlite::FileDialogRequest> requests_;
  // Declared before dialog_, which refers to it, so that it also outlives the dialog when the
  // members are destroyed.
  CqzMeasConnectUtil util_;
  std::unique_ptr<CqzMeasConnectUtilDlg> dialog_;
};

// The file names rig7, which is not in the list, and holds an empty port. The dialog adds the
// server and selects it, and shows 2203 for the port.
TEST_F(MeasConnectUtilTest, TheStoredServerAndPortAreShownAnUnknownServerAddedAndAnEmptyPortStandard) {
  WriteMeasurementFile(File("Jitter1.mcp"), {SqzFileInformation::kMeasurement, true, StoredText("rig7"), StoredText("")});
  Show({File("Jitter1.mcp")});
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].title, "Open Measurement");
  EXPECT_EQ(requests_[0].defaultExtension, "mcp");
  EXPECT_EQ(requests_[0].filters.front().second, "*.mcp");
  EXPECT_EQ(dialog_->GetWindowText(), "Measurement Connection Utility");
  EXPECT_EQ(dialog_->GetDlgItemText(CqzMeasConnectUtilDlg::kExplanation),
            "Use 'Open File' to select the measurement then modify the connection information by entering the new "
            "server address and port.");
  EXPECT_TRUE(winlite::IsWindowVisible(dialog_->GetDlgItem(CqzMeasConnectUtilDlg::kFileEdit)));
  EXPECT_EQ(dialog_->GetDlgItemText(CqzMeasConnectUtilDlg::kFileEdit), File("Jitter1.mcp"));
  EXPECT_EQ(SelectedServer(), "rig7");
  EXPECT_GE(Servers().FindStringExact("LOCALHOST"), 0);
  EXPECT_EQ(dialog_->GetDlgItemText(CqzTavConnectDlg::kPortEdit), "2203");
  EXPECT_TRUE(winlite::IsWindowEnabled(dialog_->GetDlgItem(winlite::IDOK)));
  // The same file again shows the same values and lists the server once.
  chosen_ = {File("Jitter1.mcp")};
  // The first name was used up as the dialog opened, so the file had to be put into chosen_ again
  // for this call.
  dialog_->OnOpenFile();
  EXPECT_EQ(SelectedServer(), "rig7");
  EXPECT_EQ(Servers().GetCount(), 3);
  EXPECT_EQ(dialog_->GetDlgItemText(CqzTavConnectDlg::kPortEdit), "2203");
}

// The stored "localhost" selects the entry LOCALHOST that is there already, so the count stays at
// two and the box shows the listed spelling.
TEST_F(MeasConnectUtilTest, AKnownServerIsFoundByItsBeginningWithoutRegardToCase) {
  WriteMeasurementFile(File("Jitter1.mcp"), {SqzFileInformation::kMeasurement, true, StoredText("localhost"), StoredText("4321")});
  Show({File("Jitter1.mcp")});
  EXPECT_EQ(SelectedServer(), "LOCALHOST");
  EXPECT_EQ(Servers().GetCount(), 2);
  EXPECT_EQ(dialog_->GetDlgItemText(CqzTavConnectDlg::kPortEdit), "4321");
}

// The file dialog is cancelled at once. Without a file there is nothing to change, so OK and the
// server box stay disabled.
TEST_F(MeasConnectUtilTest, CancellingTheFileChoiceLeavesOkDisabledAndEditReturnsNothing) {
  Show({});
  EXPECT_TRUE(dialog_->m_cancelled);
  EXPECT_TRUE(dialog_->m_path.empty());
  EXPECT_FALSE(winlite::IsWindowEnabled(dialog_->GetDlgItem(winlite::IDOK)));
  EXPECT_FALSE(winlite::IsWindowEnabled(dialog_->GetDlgItem(CqzTavConnectDlg::kServerBox)));
}

TEST_F(MeasConnectUtilTest, RefusedFilesGiveTheirMessagesAndTheDialogAsksAgain) {
  const std::string workspace = File("Run.mws"), older = File("Old.mcp"), longCount = File("Long.mcp"),
                    number = File("Number.mcp"), busy = File("Busy.mcp"), good = File("Good.mcp");
  WriteMeasurementFile(workspace, {SqzFileInformation::kWorkspace});
  // A measurement by its information record, but without the "Server" and "Server Port" streams.
  WriteMeasurementFile(older, {SqzFileInformation::kMeasurement, false});
  // A byte count of 200 where the stream holds 8 bytes after it.
  WriteMeasurementFile(longCount, {SqzFileInformation::kMeasurement, true, std::string("\x08\x00\xC8\x00\x00\x00", 6) + "a\0b\0c\0\0\0"});
  // A port stored as a number (VT_I4 2203).
  WriteMeasurementFile(number, {SqzFileInformation::kMeasurement, true, StoredText("127.0.0.1"), std::string("\x03\x00\x9B\x08\x00\x00", 6)});
  WriteMeasurementFile(busy, {});
  WriteMeasurementFile(good, {});
  const std::string locked = File("Locked.mcp");
  WriteMeasurementFile(locked, {});
  // The workspace holds an open measurement's file readable by others but denies writing; a file
  // opened exclusively cannot even be read.
  com::ComPtr<IStorage> workspaceHold, exclusiveHold;
  // This hold and the next are local to the test, so both last while the dialog goes through the
  // files.
  ASSERT_EQ(StgOpenStorage(com::Utf16FromUtf8(busy).c_str(), nullptr, STGM_TRANSACTED | STGM_READ | STGM_SHARE_DENY_WRITE,
                           nullptr, 0, workspaceHold.Receive()),
            S_OK);
  ASSERT_EQ(StgOpenStorage(com::Utf16FromUtf8(locked).c_str(), nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr,
                           0, exclusiveHold.Receive()),
            S_OK);
  // One pass over seven refused files and a good one. After each refusal the dialog asks again,
  // and the good file ends the asking.
  Show({workspace, older, longCount, number, busy, locked, File("missing.mcp"), good});
  // The boxes must come in the order of the files, one for each. The two holds give different
  // messages: the file that can still be read fails on opening for change, while the one held
  // exclusively cannot be opened at all. A missing file gets the same text as the latter.
  EXPECT_EQ(boxes_, (std::vector<std::string>{
                        workspace + " is not a valid measurement file",
                        "Detected an older measurement file:\n" + older +
                            "\n\nOpen and re-save the measurement to correct the problem.",
                        "Unable to read server value from file\n." + longCount,
                        "Unable to read port value from file\n." + number,
                        "Unable to open file " + busy,
                        locked + " is already in use.",
                        File("missing.mcp") + " is already in use.",
                    }));
  EXPECT_EQ(dialog_->m_path, good);
  EXPECT_EQ(SelectedServer(), "127.0.0.1");
}

// The new server is shorter than the old one, so old bytes remain behind it in the stream. Reading
// must stop at the end of the new value and not at the end of the stream.
TEST_F(MeasConnectUtilTest, AShorterServerIsWrittenInPlaceAndReadBackByOlefileAndTheUtility) {
  const std::string file = File("Jitter1.mcp");
  WriteMeasurementFile(file, {SqzFileInformation::kMeasurement, true, StoredText("rig-controller-7"), StoredText("2203")});
  std::string server, port;
  ASSERT_TRUE(util_.ReadConnection(file, server, port));
  EXPECT_EQ(server, "rig-controller-7");
  EXPECT_EQ(util_.UpdateConnection(file, "rig2", "2204"), 1);
  // The utility keeps the file open after the update; it is closed here so that another program
  // reads the finished file.
  util_.CloseMeasFile();
  // The stream keeps its length; the bytes behind the new value stay as they were.
  EXPECT_EQ(StreamAsOlefileReads(file, "Server"), Hex(Overwritten(StoredText("rig-controller-7"), StoredText("rig2"))));
  EXPECT_EQ(StreamAsOlefileReads(file, "Server Port"), Hex(StoredText("2204")));
  ASSERT_TRUE(util_.ReadConnection(file, server, port));
  EXPECT_EQ(server, "rig2");
  EXPECT_EQ(port, "2204");
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

// The whole course with a server that answers: choose the file, fill the fields, press OK, pass
// the test, write. The stored port "1" is shorter than the new one, so the stream has to grow.
TEST_F(MeasConnectUtilTest, ALiveServerPassesTheTestAndIsWritten) {
  const std::string file = File("Jitter1.mcp");
  WriteMeasurementFile(file, {SqzFileInformation::kMeasurement, true, StoredText("rig7"), StoredText("1")});
  std::string path;
  // Starts as the opposite of what is expected, so the check shows that EditConnection wrote it.
  bool tested = false;
  EXPECT_EQ(Edit(file, "127.0.0.1", LiveServer::Shared().Port(), path, tested), 1);
  EXPECT_TRUE(tested);
  EXPECT_EQ(path, file);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  EXPECT_EQ(StreamAsOlefileReads(file, "Server Port"), Hex(StoredText(LiveServer::Shared().Port())));
}

// A failed test asks whether to save anyway. Yes writes the values and reports them as untested;
// No returns to the dialog, which must still be there.
TEST_F(MeasConnectUtilTest, AFailedTestAnsweredYesWritesUntestedAndNoKeepsTheDialogOpen) {
  const std::string file = File("Jitter1.mcp");
  WriteMeasurementFile(file, {});
  const std::string dead = std::to_string(FreeServerPort());
  answer_ = winlite::IDYES;
  std::string path;
  // Starts true, so that false below must come from EditConnection.
  bool tested = true;
  EXPECT_EQ(Edit(file, "nowhere", dead, path, tested), 1);
  EXPECT_FALSE(tested);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0],
            "Connection test failed - Server name or port is invalid or server is not responding.\n"
            "Do you want to save the new settings anyway?");
  EXPECT_EQ(StreamAsOlefileReads(file, "Server"), Hex(Overwritten(StoredText("127.0.0.1"), StoredText("nowhere"))));
  EXPECT_EQ(StreamAsOlefileReads(file, "Server Port"), Hex(Overwritten(StoredText("2203"), StoredText(dead))));

  answer_ = winlite::IDNO;
  // The file now names the server "nowhere" from the first half, so only the port is typed in
  // again before OK.
  Show({file});
  winlite::SetWindowText(dialog_->GetDlgItem(CqzTavConnectDlg::kPortEdit), dead);
  // Called directly on this thread, as the dialog is modeless here and no second thread is needed
  // to press the button.
  dialog_->OnOK();
  EXPECT_FALSE(dialog_->m_testPassed);
  EXPECT_TRUE(winlite::IsWindow(dialog_->m_hWnd));
}

TEST_F(MeasConnectUtilTest, AnEmptyPortAtOkGivesEFailAndWritesNothing) {
  const std::string file = File("Jitter1.mcp");
  WriteMeasurementFile(file, {});
  const std::string before = StreamAsOlefileReads(file, "Server Port");
  // Yes to any question, so that nothing but the empty port can be what stops the writing.
  answer_ = winlite::IDYES;
  // EditConnection may set the path only on success; this text shows whether it was touched.
  std::string path = "kept";
  bool tested = true;
  EXPECT_EQ(Edit(file, "127.0.0.1", "", path, tested), E_FAIL);
  EXPECT_EQ(path, "kept");
  util_.CloseMeasFile();
  EXPECT_EQ(StreamAsOlefileReads(file, "Server Port"), before);
  EXPECT_EQ(StreamAsOlefileReads(file, "Server"), Hex(StoredText("127.0.0.1")));
}

// Cancel after the file was read and its fields edited leaves the file as it was, to its time of
// change: nothing was written to it.
TEST_F(MeasConnectUtilTest, CancelAfterOpeningAFileLeavesItUntouched) {
  const std::string file = File("Jitter1.mcp");
  WriteMeasurementFile(file, {});
  // The inode shows whether the file was replaced by a new one under the same name, and the time
  // of change whether it was written in place.
  struct stat before {}, after {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);
  chosen_ = {file};
  std::string path = "kept";
  bool tested = true;
  // Starts at 1, the result of a saved change, so that 0 must come from the cancelled dialog.
  long result = 1;
  RunWhileUserConfirmsConnection(backend_, "rig7", "4321", [&] { result = util_.EditConnection(path, tested); },
                                 winlite::IDCANCEL);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(path, "kept");
  // Closed before the second stat, so that a write made only on closing would be seen too.
  util_.CloseMeasFile();
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  // The nanoseconds matter: the test is quick, and a write could fall within the same second.
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(StreamAsOlefileReads(file, "Server"), Hex(StoredText("127.0.0.1")));
}

}  // namespace
