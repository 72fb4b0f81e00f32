// measurementfile_test.cpp - measurement files of the model base: the layout outside readers
// see, loading back, refused files and a failed save that leaves the old file alone
#include <gtest/gtest.h>

#include <string>

#include "cfb/storage.h"
#include "com/moduletables.h"
#include "com/server.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/persist/qzStreamFields.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "storagecontrol.h"
#include "testfiles.h"
#include "vyrbuildtree.h"
#include "winlite/msgbox.h"
#include "winlite/pointer.h"

namespace {

// Saves and loads measurement files through a small concrete model and checks the file layout, the
// state that comes back and the error texts that are kept. FileModel supplies the control and
// attributes that CqzMeasModelBase asks for; behind it TextControl holds a storage object whose
// whole state is one string, with a switch that makes its save fail. LastError fetches the kept
// text, so a test can check it beside the returned code. The ModelBase tests save nothing and look
// at codes, texts and message boxes.
constexpr CLSID kEyeClass = {0x3371F789, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

// A control whose state is a text; it can be told to fail its save.
struct TextControl {
  std::string state = "measured";
  bool failSave = false;
  // Both callbacks capture this, so a TextControl must stay where it was built: a copy would share
  // the object, which would go on using the first one's state. The object is not freed here;
  // FileModel releases it.
  StorageControl* object = new StorageControl(
      kEyeClass,
      [this](IStream* stream) {
        // The state is written before the failure is reported, so a failing save has already put
        // bytes into its stream. The old file must survive even that.
        const HRESULT result = NqzPersist::WriteName(stream, state);
        return failSave ? STG_E_MEDIUMFULL : result;
      },
      [this](IStream* stream) { return NqzPersist::ReadName(stream, state); });
};

class FileModel : public CqzMeasModelBase {
 public:
  // The body runs before the text member is destroyed, so the state the callbacks refer to still
  // exists during the release.
  ~FileModel() override { text.object->Release(); }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return attributes; }
  bool CanShowProperties() override { return true; }
  HRESULT ShowProperties() override { return S_OK; }
  // Lent without an added reference; the model keeps the one that its destructor gives up.
  IUnknown* GetControlUnknown() override { return text.object; }
  CLSID GetClassId() override { return kEyeClass; }

  TextControl text;
  CqzEYEMeasModelAttributes attributes;
};

std::string LastError(const CqzMeasModelBase& model) {
  std::string text;
  model.GetLastMeasError(text);
  return text;
}

TEST(MeasurementFile, OutsideReaderSeesTheControlStorageAndTheInformationStream) {
  TempFolder folder;
  FileModel model;
  const std::string path = folder.File("eye.mcp");
  ASSERT_EQ(model.SaveMeasurement(path), S_OK);
  const std::string script = folder.File("read.py");
  WriteWholeFile(script, R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
print("CLSID", ole.getclsid("QZ Measurement Control"))
print("INFO", ole.openstream("QZ File Information").read().hex())
print("STATE", len(ole.openstream("QZ Measurement Control/State").read()))
)");
  // olefile reads the file independently of the code that wrote it, so a mistake made alike in
  // saving and loading still shows. The seven information bytes are compared exactly. The machine
  // needs python3 with olefile.
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + script + " " + path),
            "CLSID 3371F789-EAEF-11D4-814A-005004D05498\nINFO 02000000000000\nSTATE 22\n");
}

TEST(MeasurementFile, LoadingBackGivesTheControlItsState) {
  TempFolder folder;
  const std::string path = folder.File("eye.mcp");
  FileModel saver;
  saver.text.state = "two ports";
  ASSERT_EQ(saver.SaveMeasurement(path), S_OK);
  // A fresh model starts with the state "measured", so "two ports" can only have come from the
  // file.
  FileModel loader;
  ASSERT_EQ(loader.LoadMeasurement(path), S_OK);
  EXPECT_EQ(loader.text.state, "two ports");
}

TEST(MeasurementFile, FailedSaveLeavesTheOldFileByteForByte) {
  TempFolder folder;
  const std::string path = folder.File("eye.mcp");
  FileModel model;
  ASSERT_EQ(model.SaveMeasurement(path), S_OK);
  const std::vector<char> before = ReadWholeFile(path);
  // With the same state, an overwritten file could still compare equal to the old one.
  model.text.state = "something else entirely";
  model.text.failSave = true;
  EXPECT_EQ(model.SaveMeasurement(path), STG_E_MEDIUMFULL);
  // Only the part added by the model is searched for, because the message of the error code comes
  // before it.
  EXPECT_NE(LastError(model).find("SaveMeasurement function failed.\nUnable to save measurement data to file " + path),
            std::string::npos);
  EXPECT_EQ(ReadWholeFile(path), before);
}

TEST(MeasurementFile, RefusedPathsAndFilesNameTheCause) {
  TempFolder folder;
  FileModel model;
  const std::string missing = folder.File("no/such/dir/eye.mcp");
  EXPECT_TRUE(FAILED(model.SaveMeasurement(missing)));
  EXPECT_NE(LastError(model).find("SaveMeasurement function failed.\nUnable to create file " + missing),
            std::string::npos);

  const std::string text = folder.File("plain.txt");
  WriteWholeFile(text, "no compound file");
  EXPECT_EQ(model.LoadMeasurement(text), E_FAIL);
  EXPECT_EQ(LastError(model),
            "Unspecified error.\nLoadMeasurement function failed.\n" + text + " is not a valid measurement file");

  // A compound file without the information stream.
  const std::string bare = folder.File("bare.mcp");
  {
    const std::u16string name = com::Utf16FromUtf8(bare);
    // The root is opened for exclusive use, so it has to be released at the end of this block
    // before the model opens the same file.
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(name.c_str(), STGM_CREATE | STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                               root.Receive()),
              S_OK);
    // In transacted mode, changes reach the file only on commit.
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  }
  EXPECT_EQ(model.LoadMeasurement(bare), E_FAIL);
  EXPECT_NE(LastError(model).find(bare + " is not a valid measurement file"), std::string::npos);
}

TEST(ModelBase, LastErrorTextAndSilentMessages) {
  FileModel model;
  std::string text;
  EXPECT_EQ(model.GetLastMeasError(text), 0);
  EXPECT_EQ(text, "None");
  model.SetLastMeasError(S_OK, "just this");
  EXPECT_EQ(LastError(model), "just this");
  // Without a text the code's message stands alone and gets no full stop; that is added only to
  // join a text that follows.
  model.SetLastMeasError(E_FAIL, "");
  EXPECT_EQ(LastError(model), "Unspecified error");
  EXPECT_TRUE(model.GetSilentMode());
  // Silent mode shows no box and answers with the last argument, here 7.
  EXPECT_EQ(model.ShowMessage("question", "", 4, 7), 7);

  // Shown: the pointer is freed first, so that it can reach the box.
  model.SetSilentMode(false);
  const winlite::RECT held{10, 10, 20, 20};
  winlite::ClipCursor(&held);
  // Starts as true so that a box that never appears fails the test too.
  bool clippedWhenShown = true;
  const auto previous = winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest&) {
    winlite::RECT clip{};
    clippedWhenShown = winlite::GetClipCursor(&clip);
    return winlite::IDNO;
  });
  // The default answer is IDOK and the handler gives IDNO, so the result proves that the box's
  // answer was passed on.
  EXPECT_EQ(model.ShowMessage("question", "Title", 4, winlite::IDOK), winlite::IDNO);
  // The handler refers to locals of this test, so it must not stay installed after they are gone.
  winlite::SetMessageBoxHandler(previous);
  EXPECT_FALSE(clippedWhenShown);
}

// In a message text, %0 ends the message without a line break. The texts expected below also lack
// the space before it, so trailing blanks have to go before a full stop is joined on.
const StringTableEntry kComponentMessages[] = {{0xE0120042, "Sweep refused by the component %0\r\n"}};

TEST(ModelBase, FailureTextsComeFromTheComponentThenTheMeasureBaseLibrary) {
  registry::ScopedRegistryRoot registry;
  const HMODULE component = com::ModuleHandleOf(kComponentMessages);
  com::RegisterMessageTable(component, kComponentMessages, 1);
  FileModel model;
  model.SetLastMeasError(static_cast<HRESULT>(0xE0120042u), "");
  EXPECT_EQ(LastError(model), "Sweep refused by the component");
  model.SetLastMeasError(static_cast<HRESULT>(0xE0120042u), "Run() failed");
  EXPECT_EQ(LastError(model), "Sweep refused by the component.\nRun() failed");
  com::UnregisterModuleTables(component);

  // Unknown to the component and the system: the text alone until the measure-base library is
  // registered, then that library's message leads it.
  const HRESULT general = static_cast<HRESULT>(0xE0120001u);
  model.SetLastMeasError(general, "Run() failed");
  EXPECT_EQ(LastError(model), "Run() failed");
  registry::Key server;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine,
                                  "Software\\Classes\\CLSID\\{A210B3A4-0742-4D79-B840-71F6A7B0B138}\\InprocServer32",
                                  server),
            registry::Status::Ok);
  ASSERT_EQ(server.WriteText("", VyrBuildTreePath("lib/libgaugeroot.so")), registry::Status::Ok);
  // The same code finds its message now, so the miss above must not have been remembered.
  model.SetLastMeasError(general, "Run() failed");
  EXPECT_EQ(LastError(model), "General failure occurred in Eye opening measurement control.\nRun() failed");
  std::string text;
  EXPECT_EQ(model.GetLastMeasError(text), general);
}

}  // namespace
