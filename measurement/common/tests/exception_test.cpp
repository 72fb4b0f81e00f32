// exception_test.cpp - the main program's exception: constructors, messages from its table, COM
// error texts, its report and its one trace line
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "com/errorinfo.h"
#include "com/memory.h"
#include "mfclite/cwnd.h"
#include "qzcommon/qzException.h"
#include "qzcommon/qzGlobalLogger.h"
#include "qzcommon/qzLogger.h"
#include "tracefixture.h"
#include "winlite/msgbox.h"

namespace {

// Every box the code under test shows, answered with the given button.
class BoxRecorder {
 public:
  explicit BoxRecorder(int answer = winlite::IDOK) {
    previous_ = winlite::SetMessageBoxHandler([this, answer](const winlite::MessageBoxRequest& request) {
      boxes.push_back(request);
      return answer;
    });
  }
  ~BoxRecorder() { winlite::SetMessageBoxHandler(previous_); }
  std::vector<winlite::MessageBoxRequest> boxes;

 private:
  winlite::MessageBoxHandler previous_;
};

TEST(ExceptionTest, ConstructorsFillCodeMessageAndSource) {
  struct Case {
    CqzException* error;
    std::uint32_t code;
    std::string message;
    std::string source;
    int line;
  } cases[] = {
      {new CqzException(), 0, "Unknown exception", "", -1},
      {new CqzException(std::runtime_error("bad cast")), 0, "bad cast", "", -1},
      {new CqzException("text"), 0, "text", "", -1},
      {new CqzException(12, "/src/main.cpp", "text"), 0, "text", "/src/main.cpp", 12},
      {new CqzException(40, "/src/doc.cpp", 0xE000000AU, nullptr, "a.tav"), 0xE000000A, "Unable to Open File a.tav ",
       "/src/doc.cpp", 40},
      {new CqzException(0xE000000BU, nullptr, "x.doc"), 0xE000000B, "x.doc is an invalid file type ", "", 0},
      {new CqzException(0xE0000012U, nullptr), 0xE0000012,
       "The DDE transaction could not be completed because\\n other DDE transactions were being processed ", "", 0},
      {new CqzException(0xE0000099U, nullptr), 0xE0000099, "", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::uint32_t(c.error->GetCode()), c.code) << c.message;
    EXPECT_EQ(c.error->GetMessage(), c.message);
    EXPECT_EQ(c.error->GetSource(), c.source);
    EXPECT_EQ(c.error->GetLine(), c.line) << c.message;
    EXPECT_STREQ(c.error->GetRuntimeClassName(), "CqzException");
    EXPECT_TRUE(c.error->m_bAutoDelete);
    c.error->Delete();
  }
}

TEST(ExceptionTest, TheProgramsCodedAndTextFailuresKeepTheirPlace) {
  CqzException coded(HRESULT(0xE0000008), "Framework/qzTavApp", 12);
  EXPECT_EQ(coded.GetMessage(), "Frame Window Failed ");
  EXPECT_EQ(coded.GetLine(), 12);
  CqzException unknown(HRESULT(0xE0000077), "Framework/qzTavApp", 13);
  EXPECT_EQ(unknown.GetMessage(), "0xE0000077");
  CqzException text(std::string("The specified file was not found."), "fwservermgr", 61);
  EXPECT_EQ(text.GetCode(), E_FAIL);
  EXPECT_EQ(text.GetSource(), "fwservermgr");
}

TEST(ExceptionTest, MessageCopiesAreCutToTheBuffer) {
  CqzException error("Unable to open");
  char buffer[7];
  EXPECT_TRUE(error.GetErrorMessage(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "Unable");
  char whole[64];
  EXPECT_TRUE(error.GetMessageText(whole, sizeof whole));
  EXPECT_STREQ(whole, "Unable to open");
}

TEST(ExceptionTest, ComponentFacilityReportsNothing) {
  BoxRecorder boxes(winlite::IDCANCEL);
  CqzException error(0xE0150001U, nullptr);
  EXPECT_EQ(error.ReportError(winlite::MB_OK), winlite::IDOK);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_FALSE(error.IsReported());
}

TEST(ExceptionTest, ReportShowsATaskModalBoxWithTheApplicationsCaption) {
  mfclite::AfxSetAppName("Tav Workbench");
  BoxRecorder boxes(winlite::IDYES);
  CqzException error(0xE000000BU, nullptr, "report.xyz");
  EXPECT_EQ(error.ReportError(winlite::MB_YESNO), winlite::IDYES);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "report.xyz is an invalid file type ");
  EXPECT_EQ(boxes.boxes[0].caption, "Tav Workbench Error");
  EXPECT_EQ(boxes.boxes[0].type, winlite::MB_YESNO | 0x2030u);
  EXPECT_EQ(boxes.boxes[0].owner, nullptr);
  // With a main window the box is owned by it.
  mfclite::CWnd main;
  main.m_hWnd = reinterpret_cast<winlite::HWND>(std::uintptr_t{0x5150});
  mfclite::AfxSetMainWnd(&main);
  error.ReportError(winlite::MB_OK);
  mfclite::AfxSetMainWnd(nullptr);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].owner, main.m_hWnd);
  main.m_hWnd = nullptr;
}

// A COM error with error information of the given description, source and interface.
CComError ComErrorWith(HRESULT code, const char16_t* description) {
  if (description != nullptr) {
    ICreateErrorInfo* create = nullptr;
    CreateErrorInfo(&create);
    create->SetDescription(description);
    create->SetSource(u"qzMeasure.EyeOpening");
    create->SetGUID({0x2548C0E0, 0x9638, 0x11D4, {0x81, 0x33, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}});
    IErrorInfo* info = nullptr;
    create->QueryInterface(IErrorInfo::Iid(), reinterpret_cast<void**>(&info));
    create->Release();
    CComError error(code, info);
    info->Release();
    return error;
  }
  return CComError(code, static_cast<IErrorInfo*>(nullptr));
}

TEST(ExceptionTest, ComErrorsBecomeTextsWithAndWithoutDescription) {
  struct Case {
    HRESULT code;
    const char16_t* description;
    std::string text;
  } cases[] = {
      {E_FAIL, nullptr, "Error: 0x80004005\nMsg: Unspecified error\n"},
      {HRESULT(0x80041234), nullptr, "Error: 0x80041234\n"},
      {E_FAIL, u"Server gone",
       "Error: 0x80004005\nDescription: Server gone\nFrom: qzMeasure.EyeOpening\n"
       "Interface: {2548C0E0-9638-11D4-8133-005004D05498}"},
  };
  for (const Case& c : cases) {
    CComError error = ComErrorWith(c.code, c.description);
    CqzException made(error, nullptr);
    EXPECT_EQ(made.GetCode(), c.code);
    EXPECT_EQ(made.GetMessage(), c.text);
    EXPECT_EQ(made.GetLine(), -1);
    CqzException placed(7, "/src/view.cpp", error, nullptr);
    EXPECT_EQ(placed.GetMessage(), c.text);
    EXPECT_EQ(placed.GetLine(), 7);
  }
}

TEST(ExceptionTest, ThrowIfFailedThrowsOnlyForFailures) {
  EXPECT_NO_THROW(CqzException::ThrowIfFailed(S_FALSE));
  try {
    CqzException::ThrowIfFailed(88, "/src/frame.cpp", E_NOINTERFACE);
    FAIL() << "nothing thrown";
  } catch (CqzException* error) {
    EXPECT_EQ(error->GetCode(), E_NOINTERFACE);
    EXPECT_EQ(error->GetSource(), "/src/frame.cpp");
    EXPECT_EQ(error->GetLine(), 88);
    error->Delete();
  }
}

using ExceptionTraceTest = LoggerTest;

bool ReportTwice() {
  CqzLogger global("Global Logger");
  SetGlobalLogger(&global);
  BoxRecorder boxes;
  CqzException placed(31, "/src/app.cpp", "Frame Window Failed");
  placed.ReportError(winlite::MB_OK);
  placed.ReportError(winlite::MB_OK);
  CqzException plain(0xE0000009U, nullptr);
  plain.TraceError(global);
  SetGlobalLogger(nullptr);
  return boxes.boxes.size() == 2 && placed.IsReported();
}

TEST_F(ExceptionTraceTest, ReportingTwiceTracesOnceAndShowsTwoBoxes) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(ReportTwice());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"9\tGlobal Logger\tError: 0x00000000;\tMsg : Frame Window Failed",
                                               "\"/src/app.cpp (31)\"",
                                               "9\tGlobal Logger\tError: 0xE0000009;\tMsg : No Available Measurement Controls "}));
}

}  // namespace
