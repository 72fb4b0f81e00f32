// workspacefile_test.cpp - workspace files byte for byte as outside readers see them, the items
// read back, the files an open refuses, titles, and the item stream an in-place save removes
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cfb/storage.h"
#include "com/bstr.h"
#include "compoundpeer.h"
#include "compoundwriter.h"
#include "framework/qzTavGlobals.h"
#include "systemstatereset.h"
#include "mfclite/carchive.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

using compoundpeer::Hex;

constexpr char kJitterControl[] = "{CB861B88-543F-48D2-9FD7-96FD12194231}";

class WorkspaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "workspace.XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return answer_;
    });
    // The Find Measurement dialog for a missing item file is cancelled.
    winlite::SetFileDialogHandler([](const winlite::FileDialogRequest&, std::string&) { return false; });
    // A new workspace makes the system ready, which asks for a connected system.
    CqzSystemState* state = GetSystemState();
    state->m_initialized.SetValue(true);
    state->m_connected.SetValue(true);
    model_ = GetWorkspaceModel();
  }
  void TearDown() override {
    CqzWorkspaceModel::ReleaseInstance();
    ResetSystemState();
    winlite::SetMessageBoxHandler(nullptr);
    winlite::SetFileDialogHandler(nullptr);
    std::filesystem::remove_all(folder_);
  }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  void AddItem(const std::string& path, const std::string& title) {
    CqzMDICollectionItem item(path);
    item.m_title = title;
    item.m_classId = kJitterControl;
    model_->m_items.Value().push_back(item);
  }
  std::filesystem::path folder_;
  std::vector<std::string> boxes_;
  int answer_ = winlite::IDOK;
  CqzWorkspaceModel* model_ = nullptr;
};

TEST_F(WorkspaceFileTest, SavedWorkspaceHoldsExactlyItsStreamsAsOutsideReadersSeeThem) {
  ASSERT_TRUE(model_->OnNewDocument());
  const std::string item = File("Eye 1.mcp");
  AddItem(item, "Eye 1");
  ASSERT_TRUE(model_->OnSaveDocument(File("Run.mws")));
  model_->ReleaseRootStorage();

  // count, path, open flag, title, class id, then the placement never read: FF FF FF FF first.
  const std::size_t itemBytes = 4 + (1 + item.size()) + 1 + (1 + 5) + (1 + 38) + 44;
  const std::string head = Hex(std::string("\x01\x00\x00\x00", 4) + char(item.size()) + item + '\0' + "\x05" "Eye 1" +
                               "\x26" + kJitterControl + "\xff\xff\xff\xff");
  const std::vector<std::string> listed = compoundpeer::ListWithOlefile(File("Run.mws"));
  EXPECT_EQ(listed, (std::vector<std::string>{"ISSUES 0", "STREAM Contents 0 ",
                                              "STREAM MDI COLLECTION ITEMS " + std::to_string(itemBytes) + " " +
                                                  head.substr(0, 128),
                                              "STREAM QZ File Information 7 01000000000000",
                                              "STREAM QZ File Version 2 0131"}));
  EXPECT_TRUE(compoundpeer::OlefileDumpsEveryStream(File("Run.mws")));
  EXPECT_EQ(compoundpeer::ListWithGsf(File("Run.mws")),
            (std::vector<std::string>{"Contents", "MDI COLLECTION ITEMS", "QZ File Information", "QZ File Version"}));

  EXPECT_TRUE(boxes_.empty());
}

TEST_F(WorkspaceFileTest, ItemsComeBackAsSavedAndLongPathsTakeTheThreeByteLength) {
  ASSERT_TRUE(model_->OnNewDocument());
  const std::string longPath = File(std::string(255 - File("").size() - 4, 'p') + ".mcp");
  ASSERT_EQ(longPath.size(), 255u);
  std::ofstream(longPath) << "x";
  AddItem(longPath, "Long");
  AddItem("", "never saved");
  AddItem(File("gone.mcp"), "Gone");
  model_->m_items.Value().front().m_open = true;
  model_->m_items.Value().back().m_open = true;
  ASSERT_TRUE(model_->OnSaveDocument(File("Items.mws")));

  IStorage* root = nullptr;
  ASSERT_EQ(StgOpenStorage(com::Utf16FromUtf8(File("Items.mws")).c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_NONE | STGM_TRANSACTED,
                           nullptr, 0, &root),
            S_OK);
  IStream* stream = nullptr;
  ASSERT_EQ(root->OpenStream(u"MDI COLLECTION ITEMS", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream), S_OK);
  unsigned char head[7] = {};
  ULONG read = 0;
  stream->Read(head, sizeof head, &read);
  stream->Release();
  root->Release();
  // Two records: the item without a path is not written; the path's length is FF FF 00.
  EXPECT_EQ(Hex(std::string(reinterpret_cast<char*>(head), 7)), "02000000ffff00");

  model_->ReleaseRootStorage();
  model_->m_selectedItem.SetValue(model_->GetItem(0));
  ASSERT_TRUE(model_->OnOpenDocument(File("Items.mws")));
  EXPECT_EQ(model_->m_selectedItem.Value(), nullptr);
  ASSERT_EQ(model_->m_items.Value().size(), 2u);
  const CqzMDICollectionItem* first = model_->GetItem(0);
  EXPECT_EQ(first->m_path, longPath);
  EXPECT_EQ(first->m_title, "Long");
  EXPECT_EQ(first->m_classId, kJitterControl);
  EXPECT_TRUE(first->m_open);
  EXPECT_EQ(first->m_placement.length, 0xFFFFFFFFu);
  EXPECT_EQ(first->m_placement.rcNormalPosition.left, INT32_MIN);
  // The missing file's item stays, closed.
  EXPECT_EQ(model_->GetItem(1)->m_title, "Gone");
  EXPECT_FALSE(model_->GetItem(1)->m_open);
  EXPECT_EQ(model_->GetItem(2), nullptr);
  EXPECT_EQ(model_->FindItem(File("GONE.mcp")), model_->GetItem(1));
  EXPECT_FALSE(model_->IsModified());
}

TEST_F(WorkspaceFileTest, InPlaceSaveWithoutItemsRemovesTheEarlierItemStream) {
  ASSERT_TRUE(model_->OnNewDocument());
  AddItem(File("a.mcp"), "A");
  ASSERT_TRUE(model_->OnSaveDocument(File("w.mws")));
  model_->SetPathName(File("w.mws"));
  model_->m_items.Value().clear();
  ASSERT_TRUE(model_->OnSaveDocument(File("w.mws")));
  model_->ReleaseRootStorage();
  const std::vector<std::string> listed = compoundpeer::ListWithOlefile(File("w.mws"));
  for (const std::string& line : listed) EXPECT_EQ(line.find("MDI COLLECTION ITEMS"), std::string::npos) << line;
  AddItem(File("b.mcp"), "B");
  ASSERT_TRUE(model_->OnOpenDocument(File("w.mws")));
  EXPECT_TRUE(model_->m_items.Value().empty());
}

TEST_F(WorkspaceFileTest, DamagedItemStreamEmptiesTheItemsAndPassesTheFailureOn) {
  // The count promises three records; the stream ends inside the first.
  WriteCompound(File("damaged.mws"), {{u"MDI COLLECTION ITEMS", std::string("\x03\x00\x00\x00\x05" "ab", 7)}});
  AddItem(File("kept.mcp"), "Kept");
  IStorage* root = nullptr;
  ASSERT_EQ(StgOpenStorage(com::Utf16FromUtf8(File("damaged.mws")).c_str(), nullptr,
                           STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_TRANSACTED, nullptr, 0, &root),
            S_OK);
  EXPECT_THROW(model_->LoadMDIItemsFromStorage(root), mfclite::CArchiveException);
  root->Release();
  EXPECT_TRUE(model_->m_items.Value().empty());
}

TEST_F(WorkspaceFileTest, ReadersTellWhatAFileLacks) {
  std::ofstream(File("plain.mws")) << "not a compound file";
  WriteCompound(File("noversion.mws"), {{u"QZ File Information", ""}});
  WriteCompound(File("measurement.mcp"), {{u"QZ File Information", std::string("\x02\x00\x01\x00\x00\x00\x00", 7)}});
  const struct {
    std::string file;
    HRESULT version;
    std::string versionText;
    HRESULT information;
    short kind;
  } cases[] = {
      {"plain.mws", E_FAIL, "Flat File", E_FAIL, -1},
      {"noversion.mws", E_FAIL, "No Version", S_OK, -1},
      // Only the low 16 bits of the kind count.
      {"measurement.mcp", E_FAIL, "No Version", S_OK, 2},
      {"missing.mws", STG_E_FILENOTFOUND, "", STG_E_FILENOTFOUND, -1},
  };
  for (const auto& c : cases) {
    std::string version;
    SqzFileInformation information;
    EXPECT_EQ(CqzWorkspaceModel::ReadFileVersion(File(c.file), version), c.version) << c.file;
    EXPECT_EQ(version, c.versionText) << c.file;
    EXPECT_EQ(CqzWorkspaceModel::ReadFileInformation(File(c.file), information), c.information) << c.file;
    EXPECT_EQ(information.kind, c.kind) << c.file;
  }
}

TEST_F(WorkspaceFileTest, OpeningAFileWithoutVersionReportsItAndStartsAnEmptyWorkspace) {
  std::ofstream(File("plain.mws")) << "not a compound file";
  AddItem(File("a.mcp"), "A");
  EXPECT_FALSE(model_->OnOpenDocument(File("plain.mws")));
  EXPECT_EQ(boxes_, std::vector<std::string>{"Unable to Open File " + File("plain.mws") + " "});
  EXPECT_TRUE(model_->m_items.Value().empty());
  EXPECT_NE(model_->GetRootStorage(), nullptr);
  EXPECT_TRUE(GetSystemState()->IsReady());
}

TEST_F(WorkspaceFileTest, StorageErrorsShowTheSystemTextOrInvalidFileType) {
  const struct {
    HRESULT failure;
    std::string shown;
  } cases[] = {
      {STG_E_FILENOTFOUND, "/x/y.mws could not be found."},
      {STG_E_PATHNOTFOUND, "The path /x/y.mws could not be found."},
      {STG_E_SHAREVIOLATION, "The process cannot access the file because it is being used by another process."},
      {STG_E_INVALIDNAME, "/x/y.mws is an invalid name."},
      {E_FAIL, "/x/y.mws is an invalid file type "},
      {STG_E_INVALIDHEADER, "/x/y.mws is an invalid file type "},
  };
  for (const auto& c : cases) {
    boxes_.clear();
    CqzWorkspaceModel::ReportStorageError(c.failure, "/x/y.mws");
    EXPECT_EQ(boxes_, std::vector<std::string>{c.shown}) << std::hex << c.failure;
  }
}

TEST_F(WorkspaceFileTest, TitlesCountUntitledWorkspacesAndDropOnlyTheExactExtension) {
  model_->SetDefaultTitle();
  const std::string first = model_->GetTitle();
  ASSERT_EQ(first.rfind("Workspace", 0), 0u);
  model_->SetDefaultTitle();
  EXPECT_EQ(model_->GetTitle(), "Workspace" + std::to_string(std::stol(first.substr(9)) + 1));
  const std::pair<std::string, std::string> cases[] = {
      {"Run.mws", "Run"}, {"Run.MWS", "Run.MWS"}, {"A.b.mws", "A.b"}, {"Run.mws.bak", "Run.mws.bak"}};
  for (const auto& [title, shown] : cases) {
    model_->SetTitle(title);
    EXPECT_EQ(model_->GetTitle(), shown) << title;
  }
}

}  // namespace

namespace {

TEST_F(WorkspaceFileTest, OpeningAWorkspaceClosesTheCurrentOneWithItsQuestionFirst) {
  ASSERT_TRUE(model_->OnNewDocument());
  AddItem(File("a.mcp"), "A");
  ASSERT_TRUE(model_->DoSave(File("Run.mws"), true));
  EXPECT_EQ(model_->GetTitle(), "Run");

  // A changed workspace asks; Cancel keeps it as it is.
  std::ofstream(File("plain.mws")) << "not a compound file";
  model_->SetModifiedFlag();
  answer_ = winlite::IDCANCEL;
  EXPECT_EQ(model_->OpenWorkspace(File("plain.mws")), model_);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Save changes to Run?"});
  EXPECT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->GetPathName(), File("Run.mws"));

  // No: the workspace closes, the text file is refused, a new empty workspace is left.
  answer_ = winlite::IDNO;
  boxes_.clear();
  EXPECT_EQ(model_->OpenWorkspace(File("plain.mws")), nullptr);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Save changes to Run?", "Unable to Open File " + File("plain.mws") + " "}));
  EXPECT_TRUE(model_->m_items.Value().empty());
  EXPECT_EQ(model_->GetPathName(), "");
  EXPECT_NE(model_->GetRootStorage(), nullptr);

  // The saved workspace opens with its item and its title.
  boxes_.clear();
  EXPECT_EQ(model_->OpenWorkspace(File("Run.mws")), model_);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  EXPECT_EQ(model_->GetTitle(), "Run");
  ASSERT_EQ(model_->m_items.Value().size(), 1u);
  EXPECT_EQ(model_->GetItem(0)->m_title, "A");
  EXPECT_FALSE(model_->IsModified());
  EXPECT_EQ(model_->CloseWorkspace(true), winlite::IDYES);
  EXPECT_EQ(model_->GetRootStorage(), nullptr);
  EXPECT_EQ(model_->GetTitle(), "");
  EXPECT_TRUE(model_->m_items.Value().empty());
}

}  // namespace
