// exportsupport_test.cpp - the export into a file or onto the clipboard, its format sample, the
// export settings and the free-space check
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../graph/testgraph.h"
#include "com/bstr.h"
#include "mfclite/carchive.h"
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/qzExportMgr.h"
#include "testcontrol.h"
#include "winlite/clipboard.h"
#include "winlite/diskspace.h"
#include "winlite/msgbox.h"

namespace {

// Writes a fixed text as its export and its sample, and estimates a fixed size.
class ExportingModel : public NqzTools::graphtest::FakeModel {
 public:
  std::string GetDefaultCaption() override { return "exporting"; }
  // The throw comes before the write, so a throwing model leaves the archive without text. A
  // failing answer comes after it, so the text is already written when the code is returned.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override {
    if (throws) throw std::runtime_error("writer failed");
    archive.WriteString(text);
    return answer;
  }
  // The sample is independent of text, answer and throws, and it differs from the export text so
  // the two can't be confused.
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override {
    archive.WriteString("Port\tBER\r\n");
    return S_OK;
  }
  // A negative estimate means the model cannot tell, and bytes is then left as it was.
  HRESULT GetRequiredSpace(double& bytes) override {
    if (estimate < 0) return E_NOTIMPL;
    bytes = estimate;
    return S_OK;
  }

  std::string text = "Delay\tBER\r\n1.0E-9\t1.0E-12\r\n";
  HRESULT answer = S_OK;
  bool throws = false;
  double estimate = -1;
};

// Passes both export calls on to writer, which starts null and is dereferenced unchecked, so it
// must be set before any export. The fixture does this in SetUp.
class ExportControl : public TestControl<> {
 public:
  using TestControl<>::TestControl;
  CqzExportMgr* GetExportMgr() override { return &settings; }
  // The control hands the export to its component model.
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return writer->ExportDataToArchive(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override {
    return writer->ExportDataFormatSample(archive);
  }
  CqzExportMgr settings;
  ExportingModel* writer = nullptr;
};

class ExportSupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/exportsupportXXXXXX";
    folder_ = ::mkdtemp(pattern);
    support.SetModel(&control);
    support.SetMeasModel(&model);
    control.writer = &model;
    // Boxes are answered with OK at once and recorded. The handler captures the fixture, so
    // TearDown puts the previous one back before the fixture goes.
    previousBox_ = winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& box) {
      directBoxes.push_back({box.caption + ": " + box.text, box.type});
      return winlite::IDOK;
    });
    // The clipboard outlasts a single test; a text left there would break the checks that CF_TEXT
    // is absent.
    ClearClipboard();
  }
  void TearDown() override {
    winlite::SetMessageBoxHandler(previousBox_);
    // The query installed by the disk-space test holds references to that test's locals, so it
    // must not stay in place after it.
    winlite::SetDiskFiguresQuery(nullptr);
    std::filesystem::remove_all(folder_);
  }
  static void ClearClipboard() {
    winlite::OpenClipboard(nullptr);
    winlite::EmptyClipboard();
    winlite::CloseClipboard();
  }
  void SetFileName(const std::string& name) {
    BSTR text = com::BstrFromUtf8(name);
    ASSERT_EQ(support.put_ExportFileName(text), S_OK);
    SysFreeString(text);
  }
  // Opened as binary so that the CR LF pairs are compared unchanged. A file that cannot be opened
  // gives an empty string.
  static std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The control and the model are declared before the support object that is given pointers to
  // them, so they are destroyed after it.
  std::string folder_;
  RunModel runModel;
  ExportControl control{runModel};
  ExportingModel model;
  CqzTavMeasExportBaseImpl support;
  // Boxes shown directly, not through the model: "caption: text" and type.
  std::vector<std::pair<std::string, winlite::UINT>> directBoxes;

 private:
  winlite::MessageBoxHandler previousBox_;
};

// A file name is set as well, to show that the clipboard setting wins over it.
TEST_F(ExportSupportTest, ClipboardExportPlacesTextAndCreatesNoFile) {
  SetFileName(folder_ + "/export.txt");
  ASSERT_EQ(support.put_ExportToClipboard(VARIANT_TRUE), S_OK);
  EXPECT_EQ(support.ExecuteExport(), S_OK);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/export.txt"));
  EXPECT_EQ(winlite::GetClipboardData(winlite::CF_TEXT), model.text);
}

TEST_F(ExportSupportTest, FileExportReplacesTheFilesContentAndPassesTheWritersAnswer) {
  const std::string path = folder_ + "/export.txt";
  // The 200 characters outrun the 27 of the model's text, so a file that was not emptied first
  // would keep a tail of x. The temporary stream closes at the end of this statement, before the
  // export opens the path.
  std::ofstream(path) << std::string(200, 'x');
  SetFileName(path);
  model.answer = HRESULT(0x80040201);
  // The writer's failure code comes back unchanged, and the text it wrote before answering stays
  // in the file.
  EXPECT_EQ(support.ExecuteExport(), HRESULT(0x80040201));
  EXPECT_EQ(FileText(path), model.text);
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(winlite::CF_TEXT));
}

// Two failures are provoked: a folder that does not exist, and a writer that throws. Both give
// E_FAIL and are shown by the model, so no box may appear directly.
TEST_F(ExportSupportTest, FailuresAreShownUnderExportErrorThroughTheModel) {
  SetFileName(folder_ + "/missing/export.txt");
  EXPECT_EQ(support.ExecuteExport(), E_FAIL);
  SetFileName(folder_ + "/export.txt");
  model.throws = true;
  errno = EIO;
  EXPECT_EQ(support.ExecuteExport(), E_FAIL);
  ASSERT_EQ(runModel.shown.size(), 2u);
  EXPECT_EQ(runModel.shown[0], "Export error: " + folder_ + "/missing/export.txt: No such file or directory");
  // Finding the prefix at position 0 means the message starts with it; the rest of this message is
  // left open.
  EXPECT_EQ(runModel.shown[1].rfind("Export error: ", 0), 0u);
  EXPECT_TRUE(directBoxes.empty());
}

// A second thread holds the clipboard open during the export. The first promise makes sure it is
// held before the export starts, the second keeps it held until the export has returned.
TEST_F(ExportSupportTest, BusyClipboardTakesNothingAndSucceeds) {
  ASSERT_EQ(support.put_ExportToClipboard(VARIANT_TRUE), S_OK);
  std::promise<void> opened;
  std::promise<void> done;
  std::thread holder([&] {
    winlite::OpenClipboard(nullptr);
    opened.set_value();
    done.get_future().wait();
    winlite::CloseClipboard();
  });
  opened.get_future().wait();
  // A file export passes this code on, so the S_OK below shows that no writer's answer was used.
  model.answer = HRESULT(0x80040201);
  EXPECT_EQ(support.ExecuteExport(), S_OK);
  // Must come before the join, as the holder waits for it and the join would never return.
  done.set_value();
  holder.join();
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(winlite::CF_TEXT));
}

// Registering a name again gives the same format number, so the test can look the format up by its
// name. A second sample must not change the number, and CF_TEXT stays empty throughout.
TEST_F(ExportSupportTest, SampleGoesUnderItsOwnRegisteredFormat) {
  EXPECT_EQ(support.ExecuteExportSample(), S_OK);
  const winlite::UINT format = GetSampleExportClipboardFormat();
  EXPECT_EQ(format, winlite::RegisterClipboardFormat("Sample Export Internal Format"));
  EXPECT_EQ(support.ExecuteExportSample(), S_OK);
  EXPECT_EQ(GetSampleExportClipboardFormat(), format);
  EXPECT_EQ(winlite::GetClipboardData(format), "Port\tBER\r\n");
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(winlite::CF_TEXT));
}

TEST_F(ExportSupportTest, SettingsPassThroughToTheExportSettings) {
  // 5 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), and such a value is refused.
  EXPECT_EQ(support.put_ExportToClipboard(VARIANT_BOOL(5)), E_FAIL);
  EXPECT_EQ(support.put_ExportDataType(1), S_OK);
  LONG type = 0;
  EXPECT_EQ(support.get_ExportDataType(&type), S_OK);
  EXPECT_EQ(type, 1);
  BSTR delimiter = com::BstrFromUtf8(";");
  EXPECT_EQ(support.put_ExportDelimiter(delimiter), S_OK);
  // The variable is used again for the getter's result, so the first string is freed here, before
  // its pointer is overwritten. The string the getter returns is the caller's to free too.
  SysFreeString(delimiter);
  EXPECT_EQ(support.get_ExportDelimiter(&delimiter), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(delimiter), ";");
  SysFreeString(delimiter);
  EXPECT_EQ(support.get_ExportFileName(nullptr), E_POINTER);
  EXPECT_EQ(support.get_ExportUse1s(nullptr), E_POINTER);
  EXPECT_EQ(support.get_ExportLocale(nullptr), E_POINTER);
  EXPECT_TRUE(runModel.events.empty());
}

// The disk-check boxes are shown directly, whatever the model's silent mode: the model shows nothing.
TEST_F(ExportSupportTest, DiskSpaceIsCheckedAgainstFourTimesTheEstimate) {
  // An estimate of 200000 needs 800000 bytes. With 512000 free, the figures come back in the
  // message's unit, 800.0 and 512.0 for K; for an estimate of 100 they stay in bytes, 400 and 300.
  // When the space suffices they are plain bytes, and exactly as much as required is enough.
  // Without an estimate the outputs keep their starting values.
  struct Case {
    double estimate;  // < 0: the model cannot tell
    unsigned long long freeBytes;
    HRESULT result;
    double required;
    double available;
    VARIANT_BOOL enough;
    std::string shown;
  } cases[] = {
      {-1, 512000, E_NOTIMPL, -7, -7, VARIANT_BOOL(7), ""},
      {200000, 512000, S_OK, 800.0, 512.0, VARIANT_FALSE,
       "exporting: 512K bytes of free disk space is insufficient to continue.\nYou need at least 800.0K bytes free."},
      {100, 300, S_OK, 400, 300, VARIANT_FALSE,
       "exporting: 300 bytes of free disk space is insufficient to continue.\nYou need at least 400.0 bytes free."},
      {200000, 800000, S_OK, 800000, 800000, VARIANT_TRUE, ""},
  };
  for (const Case& c : cases) {
    directBoxes.clear();
    model.estimate = c.estimate;
    winlite::SetDiskFiguresQuery([&](const std::string& path, winlite::DiskFigures& figures) {
      EXPECT_EQ(path, "/data/");
      // The free bytes are given as a count of 100-byte units, 512000 as 5120 times 100, so the
      // table's values must be multiples of 100.
      figures = {c.freeBytes / 100, 100, 1000000};
      return true;
    });
    // Starting values that no successful case produces, so an output left untouched can be told
    // from one that was written.
    double required = -7;
    double available = -7;
    VARIANT_BOOL enough = VARIANT_BOOL(7);
    BSTR root = com::BstrFromUtf8("/data/");
    EXPECT_EQ(support.CheckDiskSpace(root, &required, &available, &enough), c.result);
    SysFreeString(root);
    EXPECT_DOUBLE_EQ(required, c.required) << c.estimate;
    EXPECT_DOUBLE_EQ(available, c.available);
    EXPECT_EQ(enough, c.enough);
    using Boxes = std::vector<std::pair<std::string, winlite::UINT>>;
    const Boxes expected = c.shown.empty() ? Boxes{} : Boxes{{c.shown, winlite::MB_OK | winlite::MB_ICONWARNING}};
    EXPECT_EQ(directBoxes, expected);
  }
  EXPECT_TRUE(runModel.shown.empty());
}

// No disk query is installed and the path is never created, so reading its figures fails. The
// estimate is set to 10 because a model without one would end the check with E_NOTIMPL. The box
// carries the information icon, not the warning of a full disk.
TEST_F(ExportSupportTest, UnreadableDriveFailsWithTheSystemsText) {
  model.estimate = 10;
  double required = 0;
  double available = 0;
  VARIANT_BOOL enough = VARIANT_TRUE;
  BSTR root = com::BstrFromUtf8(folder_ + "/nowhere");
  EXPECT_EQ(support.CheckDiskSpace(root, &required, &available, &enough), E_FAIL);
  SysFreeString(root);
  using Boxes = std::vector<std::pair<std::string, winlite::UINT>>;
  EXPECT_EQ(directBoxes, (Boxes{{"exporting: No such file or directory", winlite::MB_OK | winlite::MB_ICONINFORMATION}}));
  EXPECT_TRUE(runModel.shown.empty());
}

}  // namespace
