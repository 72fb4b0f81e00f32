// controlpersist_test.cpp - the control stream with and without windows, refused streams, the
// offer to reopen offline, the storage form read by outside compound-file readers, and the web
// page with the graph's picture checked by outside HTML and image tools
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../commandoutput.h"
#include "../grid/cellrow.h"
#include "../memorystorage.h"
#include "../memorystream.h"
#include "cfb/storage.h"
#include "com/bstr.h"
#include "persistcontrol.h"
#include "qzframework/control/qzTavMeasDataBaseImpl.h"
#include "testcontrol.h"
#include "qzframework/persist/qzPersistItem.h"
#include "winlite/dibtarget.h"
#include "winlite/controls/listbox.h"
#include "winlite/msgbox.h"

namespace NqzTools::persisttest {
namespace {

constexpr std::uint8_t kHeader[] = {0x00, 0x03, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00};
constexpr std::size_t kModelEnd = 8 + 16 + 1 + 4 + 16;  // header, tag, sync byte, value, tag

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class ControlPersistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    sfttree::RegisterClasses();
    winlite::RegisterClass({"PersistDialog", winlite::DefWindowProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    dialog_ = winlite::CreateWindow("PersistDialog", "Control", winlite::WS_POPUP, {100, 50, 500, 350}, nullptr, 0);
    control_ = Make();
    folder_ = ::testing::TempDir() + "controlpersist_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    winlite::SetMessageBoxHandler(nullptr);
    for (auto& control : made_) control->Release();
    made_.clear();
    std::filesystem::remove_all(folder_);
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::Shutdown();
  }
  CComObject<PersistControl>* Make() {
    CComObject<PersistControl>* control = nullptr;
    CComObject<PersistControl>::CreateInstance(&control);
    control->AddRef();
    made_.push_back(control);
    return control;
  }
  // A control in place: its windows made, the graph drawn once.
  void Activate(PersistControl& control) {
    control.OpenWindows(dialog_);
    winlite::DibTarget target(400, 180);
    winlite::DRAWITEMSTRUCT item;
    item.hDC = target.Context();
    item.rcItem = {0, 0, 400, 180};
    control.graph->DrawItem(&item);
  }
  std::vector<std::uint8_t> Saved(PersistControl& control) {
    MemoryStream stream;
    EXPECT_EQ(control.IPersistStreamInit_Save(stream.Get(), TRUE), S_OK);
    return stream.Bytes();
  }
  HRESULT LoadInto(PersistControl& control, const std::vector<std::uint8_t>& bytes) {
    MemoryStream stream;
    stream.Set(bytes);
    return control.IPersistStreamInit_Load(stream.Get());
  }
  // Answers the offline question with answer, keeping what it asked.
  void Answer(int answer) {
    winlite::SetMessageBoxHandler([this, answer](const winlite::MessageBoxRequest& request) {
      asked_.push_back(request.caption + "|" + request.text);
      return answer;
    });
  }

  display::HeadlessBackend backend_;
  winlite::HWND dialog_ = nullptr;
  CComObject<PersistControl>* control_ = nullptr;
  std::vector<CComObject<PersistControl>*> made_;
  std::vector<std::string> asked_;
  std::string folder_;
};

TEST_F(ControlPersistTest, WithoutWindowsTheStreamHoldsHeaderModelAndAZeroFlag) {
  control_->model.value = 0x1234;
  const std::vector<std::uint8_t> bytes = Saved(*control_);
  ASSERT_EQ(bytes.size(), kModelEnd + 4);
  EXPECT_TRUE(std::equal(std::begin(kHeader), std::end(kHeader), bytes.begin()));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[8]), 15), ".?AVPersistMode");
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(control_->frozen, 0);  // thawed again

  CComObject<PersistControl>* other = Make();
  other->split = 0.3;
  EXPECT_EQ(LoadInto(*other, bytes), S_OK);
  EXPECT_EQ(other->model.value, 0x1234);
  EXPECT_EQ(other->split, 0.3);  // no split in the stream
  EXPECT_TRUE(other->dirty);
  EXPECT_EQ(other->model.loadBegins, 1);
  EXPECT_EQ(other->model.loadEnds, 1);
  EXPECT_EQ(other->frozen, 0);
}

TEST_F(ControlPersistTest, WithWindowsTheGraphTheGridAndTheSplitFollowAndComeBack) {
  Activate(*control_);
  control_->split = 0.45;
  control_->graph->GetBaseImpl();
  static_cast<graphtest::WindowModel&>(control_->model).graph->GetZoomViewport().Select(2);
  control_->grid->SetColumns({{"Port", 120}, {"Value", 60}, {"Unit", 30}});
  const std::vector<std::uint8_t> bytes = Saved(*control_);
  std::int32_t flag = 0;
  std::memcpy(&flag, &bytes[kModelEnd], 4);
  EXPECT_EQ(flag, 1);
  const std::string rest(bytes.begin() + kModelEnd + 4, bytes.end());
  EXPECT_EQ(rest.substr(0, 15), ".?AVCqzGLDrawWi");
  EXPECT_NE(rest.find(".?AVCqzGridWndB"), std::string::npos);
  double split = 0;
  std::memcpy(&split, &bytes[bytes.size() - 8], 8);
  EXPECT_EQ(split, 0.45);

  control_->CloseWindows();
  CComObject<PersistControl>* other = Make();
  Activate(*other);
  ASSERT_EQ(LoadInto(*other, bytes), S_OK);
  EXPECT_EQ(other->split, 0.45);
  EXPECT_EQ(static_cast<graphtest::WindowModel&>(other->model).graph->GetZoomViewport().Current(), 2);
  EXPECT_EQ(other->grid->GetColumns()[0].width, 120);
  EXPECT_EQ(other->grid->GetColumns()[2].width, 30);

  // Loaded by a control without windows: the model alone, the rest not read.
  CComObject<PersistControl>* windowless = Make();
  EXPECT_EQ(LoadInto(*windowless, bytes), S_OK);
  EXPECT_EQ(windowless->split, 0.6);
}

TEST_F(ControlPersistTest, RefusedStreamsLeaveTheirCodes) {
  Activate(*control_);
  const std::vector<std::uint8_t> good = Saved(*control_);
  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t value;
    HRESULT expected;
    int modelLoads;
  } cases[] = {
      {"another model class", 12, 'X', CqzPersistItem::kDocfileCorrupt, 0},
      {"control version 12", 4, 12, E_FAIL, 0},
      {"property map 0x301", 0, 0x01, E_FAIL, 0},
      {"another graph class", kModelEnd + 4 + 6, 'X', CqzPersistItem::kDocfileCorrupt, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    bytes[c.at] = c.value;
    CComObject<PersistControl>* other = Make();
    Activate(*other);
    EXPECT_EQ(LoadInto(*other, bytes), c.expected) << c.what;
    EXPECT_EQ(other->model.loads, c.modelLoads) << c.what;
    EXPECT_FALSE(other->dirty) << c.what;
    EXPECT_EQ(other->frozen, 0) << c.what;
    other->CloseWindows();
  }
  std::vector<std::uint8_t> newer = good;
  newer[4] = 12;
  CComObject<PersistControl>* other = Make();
  EXPECT_EQ(LoadInto(*other, newer), E_FAIL);
  std::string text;
  other->model.GetLastError(text);
  EXPECT_NE(text.find("PersistLoad - Unable to read a newer control.  Expected version 11, but found version 12"),
            std::string::npos);

  // A grid record cut short: the stream's failure; the split stays.
  std::vector<std::uint8_t> truncated(good.begin(), good.end() - 12);
  CComObject<PersistControl>* cut = Make();
  Activate(*cut);
  cut->split = 0.25;
  EXPECT_TRUE(FAILED(LoadInto(*cut, truncated)));
  EXPECT_EQ(cut->split, 0.25);
  // A stream that ends inside the header.
  EXPECT_TRUE(FAILED(LoadInto(*cut, {0x00, 0x03})));
}

TEST_F(ControlPersistTest, AModelThatCannotLoadConnectedIsOfferedOffline) {
  Activate(*control_);
  control_->model.value = 77;
  const std::vector<std::uint8_t> bytes = Saved(*control_);

  struct Case {
    const char* what;
    bool silent;
    int answer;
    HRESULT expected;
    int loads;
    bool offline;
  } cases[] = {
      {"Yes", false, winlite::IDYES, S_OK, 2, true},
      {"No", false, winlite::IDNO, NqzControlPersist::kOfflineDeclined, 1, false},
      {"silent", true, winlite::IDYES, E_FAIL, 1, false},
  };
  for (const Case& c : cases) {
    asked_.clear();
    Answer(c.answer);
    CComObject<PersistControl>* other = Make();
    Activate(*other);
    other->model.needsInstrument = true;
    other->model.SetSilentMode(c.silent);
    EXPECT_EQ(LoadInto(*other, bytes), c.expected) << c.what;
    EXPECT_EQ(other->model.loads, c.loads) << c.what;
    EXPECT_EQ(other->offline, c.offline) << c.what;
    if (c.offline) {
      EXPECT_EQ(other->model.value, 77);
    }
    ASSERT_EQ(asked_.size(), c.silent ? 0u : 1u) << c.what;
    if (!c.silent) {
      EXPECT_EQ(asked_[0],
                "Open Measurement Failure|Failed to open measurement in a connected state\ndue to the following "
                "error(s):\n\nThe instrument at 10.0.0.9 does not answer\n\nWould you like to open the file in "
                "offline mode?");
    }
    other->CloseWindows();
  }
}

TEST_F(ControlPersistTest, TheStorageListsItsStreamsToOutsideReaders) {
  Activate(*control_);
  control_->model.value = 5;
  const std::string path = folder_ + "control.stg";
  const std::u16string name = com::Utf16FromUtf8(path);
  {
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(name.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, root.Receive()), S_OK);
    com::ComPtr<IPersistStorage> persist;
    ASSERT_EQ(control_->QueryInterface(IPersistStorage::Iid(), persist.ReceiveVoid()), S_OK);
    ASSERT_EQ(persist->Save(root.Get(), TRUE), S_OK);
    EXPECT_EQ(control_->model.GetPersistStorage(), nullptr);  // handed back after the save
    ASSERT_EQ(root->Commit(0), S_OK);
  }
  const std::string olefile = CommandOutput("/usr/bin/python3 -c \"import olefile,sys; f=olefile.OleFileIO(sys.argv[1]); "
                                  "print(sorted('/'.join(e) for e in f.listdir()))\" " + path);
  EXPECT_EQ(olefile, "['Contents', 'Server', 'Server Port']\n");
  const std::string gsf = CommandOutput("gsf list " + path);
  for (const char* stream : {"Contents", "Server", "Server Port"})
    EXPECT_NE(gsf.find(stream), std::string::npos) << gsf;

  com::ComPtr<IStorage> root;
  ASSERT_EQ(StgOpenStorage(name.c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, root.Receive()), S_OK);
  CComObject<PersistControl>* other = Make();
  EXPECT_EQ(other->Load(root.Get()), S_OK);
  EXPECT_EQ(other->model.value, 5);
  EXPECT_TRUE(other->model.heldDuringLoad);
  EXPECT_TRUE(other->model.serverDuringLoad);
  EXPECT_EQ(other->model.GetPersistStorage(), nullptr);
}

TEST_F(ControlPersistTest, AStorageWithoutContentsGivesItsFailure) {
  com::ComPtr<IStorage> root = NewMemoryStorage();
  ASSERT_NE(root.Get(), nullptr);
  EXPECT_EQ(control_->Load(root.Get()), STG_E_FILENOTFOUND);
  EXPECT_EQ(control_->model.loads, 0);
}

TEST_F(ControlPersistTest, TheWebPageHasTheGraphsPictureBesideItAndPassesHtmlChecks) {
  Activate(*control_);
  gridtest::CellRow row{{"Port 1", "1.5", "V"}};
  control_->grid->AddRow("row", 0, static_cast<IqzGridRow*>(&row));
  control_->title = "Eye & <Opening>";
  const std::string page = folder_ + "eye.htm";
  ASSERT_EQ(NqzControlPersist::SaveWebPage(*control_, page), S_OK);
  const std::string text = ReadFile(page);
  EXPECT_EQ(text.rfind("<html>\r\n<head><title>\r\n", 0), 0u);
  EXPECT_NE(text.find("Eye &amp; &lt;Opening&gt; [QZ Eye &lt;Opening&gt; &amp; &quot;Mask&quot;] \r\n</title>"),
            std::string::npos);
  EXPECT_NE(text.find("<img src=\"eye.jpg\">\r\n"), std::string::npos);
  EXPECT_NE(text.find("<table border=1>"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 7), "</html>");
  EXPECT_EQ(CommandOutput("xmllint --html --noout " + page), "");
  EXPECT_EQ(CommandOutput("identify -format %Q " + folder_ + "eye.jpg"), "100");

  // Without windows: no picture.
  CComObject<PersistControl>* windowless = Make();
  const std::string plain = folder_ + "plain.htm";
  ASSERT_EQ(NqzControlPersist::SaveWebPage(*windowless, plain), S_OK);
  EXPECT_EQ(ReadFile(plain).find("<img"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "plain.jpg"));
  // A page that cannot be created.
  EXPECT_EQ(NqzControlPersist::SaveWebPage(*windowless, folder_ + "no/such/dir/x.htm"), E_FAIL);

  // A page without an extension in a folder with a dot: the picture beside it, the folder whole.
  std::filesystem::create_directories(folder_ + "v1.0");
  ASSERT_EQ(NqzControlPersist::SaveWebPage(*control_, folder_ + "v1.0/eye"), S_OK);
  EXPECT_TRUE(std::filesystem::exists(folder_ + "v1.0/eye.jpg"));
  EXPECT_NE(ReadFile(folder_ + "v1.0/eye").find("<img src=\"eye.jpg\">"), std::string::npos);
}

// A row whose value cannot be had while the page is built: its HRESULT is the page's result.
TEST_F(ControlPersistTest, AnHResultThrownWhileThePageIsBuiltIsItsResult) {
  struct FailingRow : gridtest::CellRow {
    FailingRow() : CellRow({"Port 1", "1.5", "V"}) {}
    bool AppendHtml(std::string&, const std::vector<int>&) override { throw STG_E_MEDIUMFULL; }
  } row;
  Activate(*control_);
  control_->grid->AddRow("row", 0, static_cast<IqzGridRow*>(&row));
  EXPECT_EQ(NqzControlPersist::SaveWebPage(*control_, folder_ + "failing.htm"), STG_E_MEDIUMFULL);
}

// The control's page service, reached as a container reaches it: SaveMeasurement of a page name.
class PageControl : public TestControl<> {
 public:
  PageControl(RunModel& model, IqzPersistedControl& control) : TestControl<>(model), control_(control) {}
  HRESULT SaveWebPage(const std::string& path) override { return NqzControlPersist::SaveWebPage(control_, path); }

 private:
  IqzPersistedControl& control_;
};

TEST_F(ControlPersistTest, SavingAMeasurementAsAPageWritesThePageAndItsPicture) {
  Activate(*control_);
  RunModel runModel;
  PageControl page(runModel, *control_);
  CqzTavMeasDataBaseImpl data;
  data.SetModel(&page);
  BSTR name = com::BstrFromUtf8(folder_ + "eye.htm");
  EXPECT_EQ(data.SaveMeasurement(name), S_OK);
  SysFreeString(name);
  EXPECT_TRUE(std::filesystem::exists(folder_ + "eye.htm"));
  EXPECT_EQ(CommandOutput("file -b " + folder_ + "eye.jpg").rfind("JPEG image data", 0), 0u);
}

}  // namespace
}  // namespace NqzTools::persisttest
