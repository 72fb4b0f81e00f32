// measuredoc_test.cpp - measurement files of the spectral-jitter control on the firmware server
// program: the file as outside readers see it, a file another writer changed opened again, the
// title rules, Save As with its proposals and refusals, and a web-page name that only exports
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cfb/storage.h"
#include "com/bstr.h"
#include "com/errorinfo.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "compoundpeer.h"
#include "jitterviewfixture.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "qzcommon/qzException.h"
#include "qzframework/qzTavMeasureBase.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "winlite/clipboard.h"
#include "winlite/filedialog.h"

namespace {

using compoundpeer::Hex;
using compoundpeer::StoredText;

// Gives a test a scratch folder of its own and answers the file dialog in the user's place: the
// handler records the proposed name, then returns chosen_, or cancels while chosen_ is empty.
// Tests steer Save As by setting chosen_ before the call.
class MeasureDocTest : public JitterViewFixture {
 protected:
  void SetUp() override {
    JitterViewFixture::SetUp();
    // mkdtemp writes the generated letters over the six X's in place, so the pattern has to be a
    // string that can be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "measuredoc.XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    winlite::SetFileDialogHandler([this](const winlite::FileDialogRequest& request, std::string& path) {
      proposed_.push_back(request.fileName);
      if (chosen_.empty()) return false;
      path = chosen_;
      return true;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it goes first. The document goes before the base
    // class's teardown because it was given a bare pointer to the view, and the folder goes last,
    // when no document is left to use its files.
    winlite::SetFileDialogHandler(nullptr);
    doc_.reset();
    JitterViewFixture::TearDown();
    std::filesystem::remove_all(folder_);
  }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  // A new measurement's document on the bound view.
  void NewDocument() {
    ASSERT_TRUE(OpenView()) << testing::PrintToString(boxes_);
    doc_ = std::make_unique<CqzMeasureDoc>();
    doc_->SetView(view_.get());
    ASSERT_TRUE(doc_->OnNewDocument());
    // A save writes the control's class id and name out of m_item, so the document takes over the
    // pending item that the view was opened on.
    doc_->m_item = measurements_.m_pendingItem;
    doc_->SetTitle("Jitter1");
  }
  // Reads any text property of the control through a pointer to its getter. The returned BSTR
  // belongs to the caller and is freed here; a null one reads as empty text, and SysFreeString
  // accepts null.
  std::string ControlText(HRESULT (ITavMeasureBase::*get)(BSTR*)) {
    BSTR text = nullptr;
    EXPECT_EQ((view_->m_control->*get)(&text), S_OK);
    const std::string value = text ? com::Utf8FromBstr(text) : std::string();
    SysFreeString(text);
    return value;
  }

  // The relative powers of the first analyzer port's first terminal, as the control gives them.
  std::vector<double> Spectrum() {
    SHORT port = 0, terminal = 0;
    // The ids are asked for by position, and the terminal's id depends on the port's, so the port
    // must be read first.
    EXPECT_EQ(view_->m_control->GetPortId(0, &port), S_OK);
    EXPECT_EQ(view_->m_control->GetTerminalId(0, port, &terminal), S_OK);
    VARIANT data;
    VariantInit(&data);
    LONG returned = 0;
    EXPECT_EQ(view_->m_control->GetMeasData(port, terminal, 0, -1, &returned, &data), S_OK);
    std::vector<double> powers;
    for (LONG index = 0; index < returned; ++index) {
      // The second index stays 0 while the first runs over the returned points: with three points
      // the loop reads {0,0}, {1,0} and {2,0}.
      LONG at[2] = {index, 0};
      VARIANT element;
      VariantInit(&element);
      EXPECT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
      powers.push_back(element.dblVal);
    }
    // Clearing the variant destroys the array it holds, so the powers are copied out before this.
    // The elements are plain doubles and own nothing themselves.
    VariantClear(&data);
    return powers;
  }

  std::filesystem::path folder_;
  std::unique_ptr<CqzMeasureDoc> doc_;
  // The path the file dialog hands back; empty means that the user cancels.
  std::string chosen_;
  // One entry for each dialog shown, so an empty list proves that no dialog came up.
  std::vector<std::string> proposed_;
};

TEST_F(MeasureDocTest, SavedMeasurementHoldsExactlyItsElementsAsOutsideReadersSeeThem) {
  NewDocument();
  ASSERT_TRUE(doc_->DoSave(File("Jitter1.mcp"), true)) << testing::PrintToString(boxes_);
  EXPECT_EQ(doc_->GetTitle(), "Jitter1");
  EXPECT_FALSE(doc_->IsModified());
  // The document lets go of its root storage before other programs read the file.
  doc_->ReleaseRootStorage();

  // Each of the three strings stands behind one length byte: \x26 is 38, the length of a class id
  // in braces, and \x07 is the length of "Jitter1". With a control name of n characters the stream
  // is 1+38+1+n+1+7 = 48+n bytes long.
  const std::string contents = "\x26" + std::string(kJitterControl) + char(doc_->m_item.control.name.size()) +
                               doc_->m_item.control.name + "\x07" "Jitter1";
  const std::vector<std::string> listed = compoundpeer::ListWithOlefile(File("Jitter1.mcp"));
  // The checks below index the first four lines and start an iterator behind them, so a shorter
  // listing has to end the test here.
  ASSERT_GE(listed.size(), 4u) << testing::PrintToString(listed);
  EXPECT_EQ(listed[0], "ISSUES 0");
  // The listing shows at most the first 64 bytes of a stream, which are 128 hex digits. The size
  // in front is that of the whole stream, so a longer tail is checked by its length alone.
  EXPECT_EQ(listed[1], "STREAM Contents " + std::to_string(contents.size()) + " " + Hex(contents).substr(0, 128));
  EXPECT_EQ(listed[2], "STREAM QZ File Information 7 02000000000000");
  EXPECT_EQ(listed[3], "STORAGE QZ Measurement Control CB861B88-543F-48D2-9FD7-96FD12194231");
  // The port is stored as text, like the server name, and not as a number.
  const std::string server = StoredText("127.0.0.1"), port = StoredText(DemoJitterSession::Port());
  // What follows the fourth line lies inside the control's storage. The control may write its
  // streams in any order, so they are searched for and not indexed.
  std::vector<std::string> below(listed.begin() + 4, listed.end());
  auto has = [&](const std::string& line) { return std::find(below.begin(), below.end(), line) != below.end(); };
  EXPECT_TRUE(has("STREAM QZ Measurement Control/Server " + std::to_string(server.size()) + " " + Hex(server)))
      << testing::PrintToString(below);
  EXPECT_TRUE(has("STREAM QZ Measurement Control/Server Port " + std::to_string(port.size()) + " " + Hex(port)));
  // Searching backwards from position 0 tests whether the line starts with the prefix. A further
  // element beside the control's storage would fail here, which is what makes the list of root
  // elements exact.
  for (const std::string& line : below) EXPECT_EQ(line.rfind("STREAM QZ Measurement Control/", 0), 0u) << line;
  EXPECT_TRUE(compoundpeer::OlefileDumpsEveryStream(File("Jitter1.mcp")));
  // gsf sees the same elements as olefile.
  std::vector<std::string> elements;
  for (auto line = listed.begin() + 1; line != listed.end(); ++line) {
    const bool storage = line->rfind("STORAGE ", 0) == 0;
    std::string rest = line->substr(storage ? 8 : 7);
    // Element names contain blanks, so the trailing fields are cut off from the right: one for a
    // storage (its class id), two for a stream (size and bytes). "QZ File Information 7
    // 02000000000000" becomes "QZ File Information", and a storage gets a slash, as in gsf's
    // listing.
    elements.push_back(storage ? rest.substr(0, rest.rfind(' ')) + "/" : rest.substr(0, rest.rfind(' ', rest.rfind(' ') - 1)));
  }
  // Both lists have to be in one order, since the comparison covers them whole.
  std::sort(elements.begin(), elements.end());
  EXPECT_EQ(compoundpeer::ListWithGsf(File("Jitter1.mcp")), elements);
}

TEST_F(MeasureDocTest, AFileAnotherWriterChangedOpensWithItsServerAndTheSavedSystemsAndSpectrum) {
  NewDocument();
  // A spectrum measured on the firmware server's DEMO system is saved with the measurement.
  ASSERT_EQ(view_->m_control->SynchronousRun(), S_OK) << testing::PrintToString(boxes_);
  // Kept for the comparison after the reopening. No run takes place in between, so the values can
  // only come from the file, and they are compared as exact doubles.
  const std::vector<double> measured = Spectrum();
  ASSERT_FALSE(measured.empty());
  ASSERT_TRUE(doc_->DoSave(File("Jitter1.mcp"), true));
  // The document goes before the view it points to, and both before another program writes into
  // the file.
  doc_.reset();
  view_.reset();
  // Another server name of the same length, written in place by olefile.
  const std::string script = File("patch.py");
  // olefile's write_stream replaces a stream only with data of the same size. Both names have nine
  // characters, 18 bytes in UTF-16, so the stream keeps its length.
  std::ofstream(script) << "import sys, olefile\n"
                           "ole = olefile.OleFileIO(sys.argv[1], write_mode=True)\n"
                           "path = 'QZ Measurement Control/Server'\n"
                           "data = ole.openstream(path).read()\n"
                           "ole.write_stream(path, data.replace('127.0.0.1'.encode('utf-16-le'), "
                           "'localhost'.encode('utf-16-le')))\n"
                           "ole.close()\n";
  compoundpeer::RunCommand("/usr/bin/python3 " + script + " '" + File("Jitter1.mcp") + "'");

  // This view gets a window but no pending item; its control has to come out of the file.
  view_ = std::make_unique<CqzMeasureView>();
  ASSERT_TRUE(view_->Create(frame_));
  doc_ = std::make_unique<CqzMeasureDoc>();
  doc_->SetView(view_.get());
  ASSERT_TRUE(doc_->OnOpenDocument(File("Jitter1.mcp"))) << testing::PrintToString(boxes_);
  // MFC's document template makes this call after a successful open; here the test stands in for
  // the template.
  doc_->SetPathName(File("Jitter1.mcp"));
  EXPECT_EQ(doc_->m_item.control.clsidText, kJitterControl);
  EXPECT_EQ(doc_->m_item.name, "Jitter1");
  EXPECT_FALSE(doc_->IsModified());
  // The item was filled by the open, so the view can be brought up only after it.
  ASSERT_TRUE(view_->OnInitialUpdate(doc_->m_item)) << testing::PrintToString(boxes_);
  // The patched name shows that the control took the server from the file and not from the
  // workspace's connection, which still says 127.0.0.1.
  EXPECT_EQ(ControlText(&ITavMeasureBase::get_Server), "localhost");
  EXPECT_EQ(ControlText(&ITavMeasureBase::get_AnalyzerSystem), "DEMO");
  EXPECT_EQ(view_->GetTitle(), "Jitter1");
  EXPECT_EQ(Spectrum(), measured);
}

// A measurement file whose control's storage another writer removed: the platform's code comes
// back in the open's exception, with its text.
TEST_F(MeasureDocTest, AFileWithoutItsControlFailsToOpenWithThePlatformsCode) {
  NewDocument();
  ASSERT_TRUE(doc_->DoSave(File("Jitter1.mcp"), true)) << testing::PrintToString(boxes_);
  // The storage below is opened for exclusive use, so the document and its view must have let go
  // of the file.
  doc_.reset();
  view_.reset();
  {
    IStorage* root = nullptr;
    ASSERT_EQ(StgOpenStorage(com::Utf16FromUtf8(File("Jitter1.mcp")).c_str(), nullptr,
                             STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, &root),
              S_OK);
    EXPECT_EQ(root->DestroyElement(com::Utf16FromUtf8("QZ Measurement Control").c_str()), S_OK);
    EXPECT_EQ(root->Commit(STGC_DEFAULT), S_OK);
    // The exclusive hold ends with this release; without it the document's own open would meet a
    // locked file instead of a missing element.
    root->Release();
  }
  view_ = std::make_unique<CqzMeasureView>();
  ASSERT_TRUE(view_->Create(frame_));
  doc_ = std::make_unique<CqzMeasureDoc>();
  doc_->SetView(view_.get());
  // The exception is thrown as a pointer in the MFC manner: the catcher owns it and frees it with
  // Delete. Should the open return normally, the line after it records the failure.
  try {
    doc_->OnOpenDocument(File("Jitter1.mcp"));
    ADD_FAILURE() << "the open went on";
  } catch (CqzException* failure) {
    EXPECT_EQ(failure->GetCode(), STG_E_FILENOTFOUND);
    // The first line of the message is fixed and the platform's text follows it, so just the
    // beginning is compared.
    EXPECT_EQ(failure->GetMessage().rfind("Failed to load control\n", 0), 0u) << failure->GetMessage();
    failure->Delete();
  }
}

TEST_F(MeasureDocTest, TitlesLoseOnlyTheirOwnExtensionAndTheLocalHostSuffix) {
  NewDocument();
  // The extension is compared with its case, so "Sample.MCP" keeps its ending, and it is taken off
  // once at the end: "A.b.mcp" still shows the inner dot.
  const std::pair<std::string, std::string> cases[] = {
      {"Sample.mcp", "Sample"}, {"Sample.MCP", "Sample.MCP"}, {"A.b.mcp", "A.b"}, {"Plain", "Plain"}};
  for (const auto& [title, shown] : cases) {
    doc_->SetTitle(title);
    EXPECT_EQ(doc_->GetTitle(), shown) << title;
    // The document passes the shortened title on to its view, so both must agree after each
    // change.
    EXPECT_EQ(view_->GetTitle(), shown) << title;
  }
  doc_->SetTitle("Eye 1 (LOCALHOST)");
  EXPECT_TRUE(doc_->StripLocalHostSuffix());
  // The suffix is taken off without the blank before it: the 17 characters of "Eye 1 (LOCALHOST)"
  // lose 11 and leave "Eye 1 " with its last blank.
  EXPECT_EQ(doc_->GetTitle(), "Eye 1 ");
  doc_->SetTitle("Eye 1 (LocalHost)");
  // The suffix counts only in capitals; for another spelling the call reports false.
  EXPECT_FALSE(doc_->StripLocalHostSuffix());
}

TEST_F(MeasureDocTest, SaveAsProposesTheCutTitleAndRefusesAnotherItemsFile) {
  NewDocument();
  // What the dialog proposes for a title: the local host suffix is dropped as above, and a title
  // is cut at the first character that does not belong in a file name, here the slash and the
  // number sign.
  const struct {
    std::string title;
    std::string proposed;
  } cases[] = {{"Eye 1 (LOCALHOST)", "Eye 1 "}, {"a/b;c", "a"}, {"Tests#2", "Tests"}};
  for (const auto& c : cases) {
    proposed_.clear();
    doc_->SetTitle(c.title);
    // chosen_ is still empty, so the dialog reports a cancel and DoSave returns false.
    EXPECT_FALSE(doc_->DoSave("", true));  // cancelled
    EXPECT_EQ(proposed_, std::vector<std::string>{c.proposed}) << c.title;
  }
  // The refusal goes by the workspace's list and not by the disk, as neither file exists. The two
  // names differ just in case, so the comparison must ignore case even where the file system tells
  // them apart.
  CqzMDICollectionItem other(File("Other.mcp"));
  GetWorkspaceModel()->m_items.Value().push_back(other);
  chosen_ = File("OTHER.mcp");
  EXPECT_FALSE(doc_->DoSave("", true));
  EXPECT_EQ(boxes_, std::vector<std::string>{"Unable to perform save operation.\nFile already exists within workspace"});
  EXPECT_FALSE(std::filesystem::exists(File("OTHER.mcp")));
  EXPECT_TRUE(doc_->IsModified());
}

TEST_F(MeasureDocTest, AWebPageNameGoesToTheControlsExportAndLeavesTheDocumentUnsaved) {
  NewDocument();
  // The capitals show that the extension is recognised in either case.
  chosen_ = File("page.HTML");
  // The control writes the page; the document stays as it was.
  EXPECT_TRUE(doc_->DoSave("", true));
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(doc_->GetPathName(), "");
  EXPECT_TRUE(std::filesystem::exists(File("page.HTML")));
  EXPECT_FALSE(std::filesystem::exists(File("Jitter1.mcp")));
}

TEST_F(MeasureDocTest, SavingOfflineIsRefusedEvenForAPlainSave) {
  NewDocument();
  // This save succeeds and gives the document a path, so the refusals below can only come from the
  // offline state.
  ASSERT_TRUE(doc_->DoSave(File("Jitter1.mcp"), true));
  ASSERT_EQ(view_->m_controlCustom->put_Offline(VARIANT_TRUE), S_OK);
  // The save above cleared the flag. It is set again so that the last check can tell whether a
  // refused save wrongly clears it.
  doc_->SetModifiedFlag();
  EXPECT_FALSE(doc_->DoSave(File("Jitter1.mcp"), true));
  // An empty path would normally bring up the dialog; the offline check comes before it, which the
  // empty proposed_ confirms. Each of the two attempts shows its own box.
  EXPECT_FALSE(doc_->DoSave("", true));
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].rfind("Saving a measurement in offline mode is not allowed.", 0), 0u);
  EXPECT_TRUE(proposed_.empty());
  EXPECT_TRUE(doc_->IsModified());
}

}  // namespace

namespace {

// Pastes a clipboard block into a second view and document, so that the copied measurement and the
// pasted one can be compared side by side.
class MeasureClipboardTest : public MeasureDocTest {
 protected:
  // A second window and document that take the clipboard block: S_OK, or the HRESULT that the
  // control block's load throws (a block too short for its record throws the archive's error).
  HRESULT Paste(const std::string& block) {
    pastedView_ = std::make_unique<CqzMeasureView>();
    if (!pastedView_->Create(frame_)) return E_FAIL;
    pasted_ = std::make_unique<CqzMeasureDoc>();
    pasted_->SetView(pastedView_.get());
    // The memory file gets its own copy of the bytes, so the block stays unchanged for later
    // comparisons.
    mfclite::CMemFile file(std::vector<std::uint8_t>(block.begin(), block.end()));
    mfclite::CArchive archive(file, mfclite::CArchive::load);
    // Only an HRESULT is turned into a result. An archive exception passes through to the caller,
    // and the test of the cut block relies on that.
    try {
      pasted_->ClipboardSerialize(archive);
      return S_OK;
    } catch (HRESULT failed) {
      return failed;
    }
  }
  void TearDown() override {
    // The pasted pair goes before the base class tears down the copied one and the frame, the
    // document again ahead of its view.
    pasted_.reset();
    pastedView_.reset();
    MeasureDocTest::TearDown();
  }
  std::unique_ptr<CqzMeasureView> pastedView_;
  std::unique_ptr<CqzMeasureDoc> pasted_;
};

TEST_F(MeasureClipboardTest, ACopiedMeasurementPastesWithTheSameControlState) {
  NewDocument();
  // Set on the control after it was opened, so finding it in the pasted control proves that the
  // block carries the control's present state and not just the item.
  ASSERT_EQ(view_->m_controlCustom->put_MeasurementType(1), S_OK);
  const std::string block = doc_->CreateClipboardData();
  ASSERT_FALSE(block.empty());
  // Through the clipboard in its registered format.
  const UINT format = winlite::RegisterClipboardFormat("Tav Measure Document");
  ASSERT_TRUE(winlite::OpenClipboard(nullptr));
  winlite::EmptyClipboard();
  winlite::SetClipboardData(format, block);
  winlite::CloseClipboard();
  const std::optional<std::string> taken = winlite::GetClipboardData(format);
  ASSERT_TRUE(taken.has_value());
  // The text read back from the clipboard is pasted, not the original block, so a loss on the way
  // would show.
  ASSERT_EQ(Paste(*taken), S_OK) << testing::PrintToString(boxes_);
  EXPECT_EQ(pasted_->m_item.control.clsidText, kJitterControl);
  EXPECT_EQ(pasted_->m_item.name, "Jitter1");
  BSTR analyzer = nullptr;
  ASSERT_NE(pastedView_->m_control, nullptr);
  EXPECT_EQ(pastedView_->m_control->get_AnalyzerSystem(&analyzer), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(analyzer), "DEMO");
  SysFreeString(analyzer);
  LONG type = -1;
  EXPECT_EQ(pastedView_->m_controlCustom->get_MeasurementType(&type), S_OK);
  EXPECT_EQ(type, 1);
  // The pasted control saves the same state as the copied one.
  EXPECT_EQ(pasted_->CreateClipboardData(), block);
}

TEST_F(MeasureClipboardTest, ADamagedBlockPastesNothing) {
  NewDocument();
  const std::string block = doc_->CreateClipboardData();
  // The offset of the length field: the three strings with their length bytes take 48 bytes plus
  // the control's name. A name of ten characters would put the field at 58 and the compound file
  // at 62.
  const std::size_t lengthAt = 1 + 38 + 1 + doc_->m_item.control.name.size() + 1 + 7;
  ASSERT_GT(block.size(), lengthAt + 4);
  // The block ends with the length of the control's compound file and the file itself.
  std::uint32_t length = 0;
  // The field follows strings of varying length and may lie at an odd address, so it is copied out
  // and not read through a pointer.
  std::memcpy(&length, block.data() + lengthAt, 4);
  // The stored length counts the compound file alone, without its own four bytes.
  EXPECT_EQ(length, block.size() - lengthAt - 4);
  EXPECT_EQ(block.compare(lengthAt + 4, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"), 0);
  std::string overlong = block;
  // A length one byte beyond the block: refused before anything is allocated.
  const std::uint32_t beyond = static_cast<std::uint32_t>(block.size() - lengthAt - 4 + 1);
  overlong.replace(lengthAt, 4, reinterpret_cast<const char*>(&beyond), 4);
  std::string huge = block;
  // The largest 32-bit length; added to an offset in 32 bits it would wrap to a small number, so
  // it probes the bounds check at its far end.
  huge.replace(lengthAt, 4, "\xff\xff\xff\xff", 4);
  std::string notCompound = block;
  // The length stays right, so the block is read to its end and the failure has to come from
  // opening the file inside it.
  notCompound.replace(lengthAt + 4, 8, "NOTADOCF", 8);
  // A control class that nobody registered: its control cannot be made.
  std::string unknownClass = block;
  ASSERT_EQ(unknownClass.compare(1, 3, "{CB"), 0);
  // Byte 0 is the length and byte 1 the brace, so this changes the first digit after the brace.
  // The text remains a well-formed class id that names another class.
  unknownClass[2] = '0';
  // Every refusal of the control block reaches the caller as a failed HRESULT, told first.
  const struct {
    const char* damage;
    const std::string& block;
    HRESULT code;       // S_OK: any failure
    const char* told;   // what the message begins with; null: any text
  } cases[] = {{"overlong", overlong, STG_E_DOCFILECORRUPT, nullptr},
               {"huge", huge, STG_E_DOCFILECORRUPT, nullptr},
               {"not a compound file", notCompound, S_OK, nullptr},
               {"unknown class", unknownClass, S_OK, "Control creation failed"}};
  for (const auto& c : cases) {
    // Cleared for each case, because the count below expects one message per damaged block.
    boxes_.clear();
    const HRESULT pasted = Paste(c.block);
    EXPECT_TRUE(FAILED(pasted)) << c.damage;
    if (c.code != S_OK) {
      EXPECT_EQ(pasted, c.code) << c.damage;
    }
    EXPECT_EQ(boxes_.size(), 1u) << c.damage << testing::PrintToString(boxes_);
    if (c.told && !boxes_.empty()) {
      EXPECT_EQ(boxes_[0].rfind(c.told, 0), 0u) << c.damage << ": " << boxes_[0];
    }
    // A failed paste must leave the view without a half-made control.
    EXPECT_EQ(pastedView_->m_control, nullptr) << c.damage;
  }
  // The first byte announces 38 characters, but only 19 bytes follow it in a block of 20. The
  // archive runs out of data before the control block is reached, so its own exception arrives
  // instead of an HRESULT.
  EXPECT_THROW(Paste(block.substr(0, 20)), mfclite::CArchiveException);
  EXPECT_EQ(pastedView_->m_control, nullptr);
}

}  // namespace

namespace {

TEST_F(MeasureDocTest, RenamingMovesTheFileAndReplacesAnotherOnlyWhenTheUserAgrees) {
  NewDocument();
  // Without a file there is nothing to move, so the title and the item's name are all that change.
  EXPECT_TRUE(doc_->Rename("Unsaved"));
  EXPECT_EQ(doc_->GetTitle(), "Unsaved");
  EXPECT_EQ(doc_->m_item.name, "Unsaved");
  ASSERT_TRUE(doc_->DoSave(File("a.mcp"), true));
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // rename meets it.
  std::ofstream(File("b.mcp")) << "someone else's";
  answer_ = winlite::IDNO;
  // Rename takes a bare name: the file stays in its folder and gets the extension, so "b" leads to
  // b.mcp beside a.mcp. The answer No leaves file, path and title as they were.
  EXPECT_FALSE(doc_->Rename("b"));
  EXPECT_EQ(boxes_, std::vector<std::string>{File("b.mcp") + " already exists.\nDo you want to replace it?"});
  EXPECT_TRUE(std::filesystem::exists(File("a.mcp")));
  EXPECT_EQ(doc_->GetPathName(), File("a.mcp"));
  answer_ = winlite::IDYES;
  EXPECT_TRUE(doc_->Rename("b"));
  EXPECT_FALSE(std::filesystem::exists(File("a.mcp")));
  EXPECT_EQ(doc_->GetPathName(), File("b.mcp"));
  EXPECT_EQ(doc_->GetTitle(), "b");
  // The document holds the moved file and saves into it.
  doc_->SetModifiedFlag();
  // The save would fail or bring back the old file if the document still held the storage under
  // its former name.
  EXPECT_TRUE(doc_->DoSave(File("b.mcp"), true));
  EXPECT_EQ(compoundpeer::ListWithOlefile(File("b.mcp")).at(0), "ISSUES 0");
}

TEST_F(MeasureDocTest, AClosedItemRenamedKeepsBlanksAndRefusesItsOwnTitle) {
  // The contents are no compound file: a closed item is moved by its path and its file is not
  // opened as a measurement.
  std::ofstream(File("x.mcp")) << "measurement";
  CqzMDICollectionItem item(File("x.mcp"));
  item.m_title = "x";
  EXPECT_FALSE(item.Rename("x"));
  // A name made of blanks alone is refused, while blanks around other characters are kept, as the
  // next call shows.
  EXPECT_FALSE(item.Rename("   "));
  EXPECT_TRUE(item.Rename(" y z "));
  EXPECT_EQ(item.m_path, File(" y z .mcp"));
  EXPECT_EQ(item.m_title, " y z ");
  EXPECT_TRUE(std::filesystem::exists(File(" y z .mcp")));
  // The workspace holds the item's path, so the move leaves it with something to save.
  EXPECT_TRUE(GetWorkspaceModel()->IsModified());
  // A file that has gone cannot move: the system's text is shown, the item stays.
  std::filesystem::remove(File(" y z .mcp"));
  // Leaves just the box of the failed move for the comparison below.
  boxes_.clear();
  EXPECT_FALSE(item.Rename("w"));
  EXPECT_EQ(item.m_path, File(" y z .mcp"));
  EXPECT_EQ(boxes_, std::vector<std::string>{"No such file or directory"});
}

}  // namespace

namespace {

// Every title an opened document takes becomes the title of its control's property pages.
TEST_F(MeasureDocTest, AnOpenedFileGivesItsTitleToThePropertyPages) {
  NewDocument();
  ASSERT_TRUE(doc_->DoSave(File("Jitter1.mcp"), true)) << testing::PrintToString(boxes_);
  // The old document goes before its view is replaced, since it points to that view.
  doc_.reset();
  view_ = std::make_unique<CqzMeasureView>();
  ASSERT_TRUE(view_->Create(frame_));
  doc_ = std::make_unique<CqzMeasureDoc>();
  doc_->SetView(view_.get());
  doc_->m_bSilent = true;
  ASSERT_TRUE(doc_->OnOpenDocument(File("Jitter1.mcp"))) << testing::PrintToString(boxes_);
  doc_->SetPathName(File("Jitter1.mcp"));
  // OnInitialUpdate has not been called here, so the title reached the control through the open
  // and the path alone.
  EXPECT_EQ(ControlText(&ITavMeasureBase::get_PropertiesTitle), "Jitter1");
  doc_->SetTitle("Renamed.mcp");
  EXPECT_EQ(ControlText(&ITavMeasureBase::get_PropertiesTitle), "Renamed");
}

// View from Browser: the page the control writes is handed to the desktop's opener; another
// extension than htm or html writes nothing and opens nothing.
TEST_F(MeasureDocTest, ViewFromBrowserOpensTheExportedPageAndRefusesAnotherExtension) {
  NewDocument();
  // A script named xdg-open in the scratch folder, which is put first in PATH, takes the place of
  // the desktop's opener and records its argument.
  const std::string opener = File("xdg-open"), opened = File("opened");
  // The script writes to a second name and then renames it. The rename happens in one step, so the
  // waiting loop below cannot find the file while it is still half written.
  std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > '" << opened << ".tmp'\nmv '" << opened << ".tmp' '" << opened << "'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // getenv gives null for a variable that is not set, which a string cannot be made from. The old
  // value is put back at the end of the test.
  const std::string oldPath = ::getenv("PATH") ? ::getenv("PATH") : "";
  ::setenv("PATH", (folder_.string() + ":" + oldPath).c_str(), 1);

  std::string page;
  chosen_ = File("page.txt");
  EXPECT_FALSE(doc_->ExportWebPage(page));
  // The chosen path is handed out even when the export is refused, so callers must go by the
  // result and not by the path.
  EXPECT_EQ(page, File("page.txt"));
  EXPECT_FALSE(std::filesystem::exists(File("page.txt")));
  EXPECT_EQ(proposed_, std::vector<std::string>{"Jitter1"});

  chosen_ = File("page.htm");
  doc_->OnViewInBrowser();
  EXPECT_TRUE(std::filesystem::exists(File("page.htm")));
  // The opener is a process of its own, so the test waits for its file: at most 500 times 10 ms,
  // about five seconds. If it never comes, the line read below is empty and the comparison fails.
  for (int k = 0; k < 500 && !std::filesystem::exists(opened); ++k) ::usleep(10000);
  std::ifstream in(opened);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, File("page.htm"));
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(doc_->GetPathName(), "");
  ::setenv("PATH", oldPath.c_str(), 1);
}

TEST(FormatHResultTextTest, ASuccessIsEmptyAndAFailureEndsWithTheThreadsErrorInformation) {
  EXPECT_EQ(FormatHResultText(S_OK), "");
  // S_FALSE is a success code although it is not zero, so the text must depend on the sign and not
  // on a comparison with S_OK.
  EXPECT_EQ(FormatHResultText(S_FALSE), "");
  ICreateErrorInfo* created = nullptr;
  ASSERT_EQ(CreateErrorInfo(&created), S_OK);
  created->SetDescription(u"the port is gone");
  created->SetSource(u"Demo.Control");
  created->SetGUID(ITavMeasureBase::Iid());
  IErrorInfo* info = nullptr;
  ASSERT_EQ(created->QueryInterface(IErrorInfo::Iid(), reinterpret_cast<void**>(&info)), S_OK);
  // SetErrorInfo keeps a reference of its own for the thread, so both of the test's references can
  // be released before the text is formatted.
  SetErrorInfo(0, info);
  info->Release();
  created->Release();
  // A GUID in braces takes 38 characters and the closing zero, so 40 are enough.
  OLECHAR iid[40] = {};
  StringFromGUID2(ITavMeasureBase::Iid(), iid, 40);
  const std::string text = FormatHResultText(E_FAIL);
  const std::string tail = "Description: the port is gone\nFrom: Demo.Control\nInterface: " + com::Utf8FromUtf16(iid);
  // Guards the subtraction below, which would wrap to a huge position if the text were shorter
  // than the tail.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

TEST(MeasureViewThrowIfFailedTest, ASuccessPassesAndAFailureLeavesAsAnExceptionWithItsCode) {
  // S_FALSE must pass as well: what is tested is failure, not difference from S_OK.
  EXPECT_NO_THROW(CqzMeasureView::ThrowIfFailed(S_FALSE, __LINE__));
  try {
    CqzMeasureView::ThrowIfFailed(STG_E_FILENOTFOUND, __LINE__);
    ADD_FAILURE() << "nothing thrown";
  } catch (CqzException* failure) {
    EXPECT_EQ(failure->GetCode(), STG_E_FILENOTFOUND);
    // The catcher owns the exception and has to free it.
    failure->Delete();
  }
}

}  // namespace
