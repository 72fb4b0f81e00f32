// todevice_test.cpp - frames generated "To Dralvex" into a segment of the firmware server
// program's offline system, read back and compared with the same run written to a file; and a
// written file loaded by the server's vector-file reader
#include <fstream>
#include <sstream>
#include <thread>

#include "../errorqueue.h"
#include "framegen/segmentnamedlg.h"
#include "framegen/segmenttransfer.h"
#include "genpagefixture.h"
#include "rigapi/qx38655.h"
#include "rigapitesting/liveserver.h"
#include "winlite/testdriver.h"

namespace {

using namespace genpage;

class ToDeviceTest : public GenPageTest {
protected:
  void SetUp() override {
    GenPageTest::SetUp();
    ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output();
    ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &app.session), 0);
    ASSERT_EQ(qx38655_systemSelect(app.session, "DEMO", "KESS"), 0);
    app.connected = true;
    app.ports.resize(1);
  }
  void TearDown() override {
    qx38655_segmentDelete(app.session, "GlobalSegments/FRAMES");
    GenPageTest::TearDown();
  }

  // "To Dralvex", the segment named FRAMES in the dialog.
  void ToDevice() {
    std::thread user([&] {
      const winlite::HWND dialog = driver.WaitForWindow("Segment Name for XAUI Trace");
      driver.OnGui([&] {
        if (!dialog) return;
        winlite::SetDlgItemText(dialog, segmentname::kName, "FRAMES");
        winlite::SendMessage(dialog, winlite::WM_COMMAND, winlite::MAKEWPARAM(winlite::IDOK, winlite::BN_CLICKED),
                             winlite::LPARAM(winlite::GetDlgItem(dialog, winlite::IDOK)));
      });
    });
    Click(kToDevice);
    user.join();
  }

  // Lane k of an XAUI file (its vectors give lane 3 first).
  static std::string FileLane(const std::string& file, int lane) {
    std::ifstream in(file);
    std::string line;
    std::string bits;
    while (std::getline(in, line))
      if (line.size() == 4 && line.find_first_not_of("01") == std::string::npos) bits += line[std::size_t(3 - lane)];
    return bits;
  }

  winlite::TestDriver driver{backend};
};

TEST_F(ToDeviceTest, ThreeXauiFramesOnlyTheLastAdjusted) {
  Click(kOutputXaui);
  Choose(kPayload, 4);
  Click(kMultiple);
  Type(kFrameCount, "3");
  page.OnSetActive();
  ASSERT_TRUE(Enabled(kToDevice));
  ToDevice();
  ASSERT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text;

  std::int32_t handle = 0;
  ASSERT_EQ(qx38655_segmentOpen(app.session, "GlobalSegments/FRAMES", &handle), 0) << DrainErrors(app.session);
  std::int32_t length = 0;
  ASSERT_EQ(qx38655_segmentLength_Q(app.session, handle, &length), 0);
  const int bits = 4480;
  EXPECT_EQ(length, 3 * bits);
  std::vector<std::string> device(4);
  for (int lane = 0; lane < 4; ++lane) {
    device[std::size_t(lane)].assign(std::size_t(length) + 1, '\0');
    ASSERT_EQ(ReadLaneText(app.session, lane, device[std::size_t(lane)].data(), length, "01", handle), length + 1);
    device[std::size_t(lane)].resize(std::size_t(length));
  }
  std::int32_t traces = 0;
  EXPECT_EQ(qx38655_segmentInfo2_Q(app.session, handle, &traces), 0);
  EXPECT_EQ(traces, 4);
  qx38655_segmentClose(app.session, handle);

  // The same run to files, with and without the end at negative disparity.
  const std::string adjusted = ToFile("adjusted");
  Click(kEndNegative);
  ASSERT_FALSE(Checked(kEndNegative));
  const std::string plain = ToFile("plain");
  EXPECT_NE(Decode("xaui", adjusted).find("\"end_negative\": [true, true, true, true]"), std::string::npos);
  EXPECT_EQ(Decode("xaui", plain).find("\"end_negative\": [true, true, true, true]"), std::string::npos)
      << "the frames chosen need the adjustment";
  for (int lane = 0; lane < 4; ++lane) {
    const std::string& read = device[std::size_t(lane)];
    EXPECT_EQ(read, FileLane(adjusted, lane)) << lane;
    const std::string unadjusted = FileLane(plain, lane);
    EXPECT_EQ(read.substr(0, 2 * bits), unadjusted.substr(0, 2 * bits)) << lane;
  }
  std::string thirds;
  for (int lane = 0; lane < 4; ++lane)
    thirds += device[std::size_t(lane)].substr(2 * bits) == FileLane(plain, lane).substr(2 * bits) ? "=" : "#";
  EXPECT_NE(thirds, "====");
}

TEST_F(ToDeviceTest, ACancelledNameMakesNoSegment) {
  std::thread user([&] {
    const winlite::HWND dialog = driver.WaitForWindow("Segment Name for 10G Trace");
    driver.OnGui([&] {
      if (dialog)
        winlite::SendMessage(dialog, winlite::WM_COMMAND, winlite::MAKEWPARAM(winlite::IDCANCEL, winlite::BN_CLICKED),
                             winlite::LPARAM(winlite::GetDlgItem(dialog, winlite::IDCANCEL)));
    });
  });
  Click(kToDevice);
  user.join();
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Unable to create Segment."});
  EXPECT_EQ(recorder.boxes[0].caption, CFramegenApp::kTitle);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ToDeviceTest, AWrittenFileLoadsWithItsLineCount) {
  const std::string file = ToFile("LOADED");
  // The call takes one line: the file's lines joined, its comments left out.
  std::ifstream in(file);
  std::string line;
  std::string joined = "(";
  std::string stated;
  while (std::getline(in, line)) {
    const std::size_t comment = line.find('#');
    if (comment != std::string::npos && stated.empty()) stated = line.substr(comment);
    joined += line.substr(0, comment) + " ";
  }
  joined += ")";
  const std::int32_t status = qx38655_segmentLoadFromBuffer(app.session, joined.c_str(), "ON", "");
  char message[256] = "";
  qx38655_error_message(app.session, status, sizeof message, message);
  ASSERT_EQ(status, 0) << message << DrainErrors(app.session);
  std::int32_t handle = 0;
  ASSERT_EQ(qx38655_segmentOpen(app.session, "GlobalSegments/LOADED", &handle), 0) << DrainErrors(app.session);
  std::int32_t length = 0;
  EXPECT_EQ(qx38655_segmentLength_Q(app.session, handle, &length), 0);
  EXPECT_EQ(stated, "# " + std::to_string(length) + " lines in segment");
  EXPECT_EQ(length, 256 * 66);
  qx38655_segmentClose(app.session, handle);
  qx38655_segmentDelete(app.session, "GlobalSegments/LOADED");
}

}  // namespace
