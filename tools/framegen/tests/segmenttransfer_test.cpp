// segmenttransfer_test.cpp - segments made, filled frame by frame and read back on the firmware
// server program, and the capture of an analyzer port opened
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framegen/framegenapp.h"
#include "framegen/segmenttransfer.h"
#include "rigapi/qx38655.h"
#include "rigapitesting/liveserver.h"

namespace {

// These tests make segments on the shared firmware server, write bit data into them and read it
// back in other forms to compare. CreateSegment gives an empty segment and a handle, the download
// functions append to it frame by frame, and Length, Data and ReadLaneText check the result. The
// first download into a segment passes true as its last argument and later ones pass false. The
// name is shared by the tests that create a segment, so it is deleted after each test. The last
// test opens an analyzer port's capture through the application's port table instead.
constexpr char kName[] = "LocalSegments/FgFrames";

class SegmentTransferTest : public ::testing::Test {
protected:
  // A failed ASSERT here skips the test body, but TearDown still runs, so it must cope with a
  // session that was never made.
  void SetUp() override {
    ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output();
    session.emplace();
    ASSERT_EQ(session->Opened(), 0);
    ASSERT_EQ(session->Select("DEMO"), 0) << session->DrainErrors();
  }
  void TearDown() override {
    // Deletes by name whether or not the test made the segment, and therefore leaves the result
    // unchecked.
    if (session) qx38655_segmentDelete(session->Id(), kName);
  }

  std::int32_t Length(std::int32_t handle) {
    // Starts at -1, so a length of 0 must have come from the query.
    std::int32_t length = -1;
    EXPECT_EQ(qx38655_segmentLength_Q(session->Id(), handle, &length), 0) << session->DrainErrors();
    return length;
  }
  std::string Data(std::int32_t handle, int lane, int first, int last) {
    // Four bits make one hex digit, and the spare 8 cover rounding and the terminator. For vectors
    // 66 to 131 the size is 65 / 4 + 8 = 24, while 66 bits need 17 digits.
    std::string hex(std::size_t(last - first) / 4 + 8, '\0');
    // The lane is given as both first and last trace, and the vector range includes both ends.
    EXPECT_EQ(qx38655_segmentData_Q(session->Id(), handle, lane, first, lane, last, std::int32_t(hex.size()),
                                    hex.data()),
              0)
        << session->DrainErrors();
    return hex.c_str();
  }

  // Opened once the server runs.
  std::optional<ScopedSession> session;
};

// A lane of bit characters whose pattern depends on the frame and the lane.
std::vector<std::int32_t> Lane(int bits, int frame, int lane) {
  // Each element holds a character code, not the number 0 or 1. Lane 0 has runs of two: frame 0
  // begins 110000110000 and frame 1 begins 000011000011, so a swapped frame or lane shows up in
  // the comparison.
  std::vector<std::int32_t> chars(std::size_t(bits), '0');
  for (int i = 0; i < bits; ++i)
    if ((i / (lane + 2) + frame) % 3 == 0) chars[std::size_t(i)] = '1';
  return chars;
}

TEST_F(SegmentTransferTest, AnExistingNameIsDeletedAndMadeAnewEmpty) {
  std::int32_t handle = 0;
  bool created = false;
  ASSERT_EQ(CreateSegment(session->Id(), kName, "01", handle, created), 0) << session->DrainErrors();
  EXPECT_TRUE(created);
  ASSERT_EQ(qx38655_segmentInsert(session->Id(), handle, 0, "TRAC", "AFT", 1), 0);
  ASSERT_EQ(qx38655_segmentInsert(session->Id(), handle, 0, "VECT", "AFT", 64), 0);
  ASSERT_EQ(qx38655_segmentSave(session->Id(), handle), 0) << session->DrainErrors();
  // Saved and closed first, so the second CreateSegment meets a stored segment of 64 vectors and
  // not an open one.
  ASSERT_EQ(qx38655_segmentClose(session->Id(), handle), 0);

  std::int32_t again = 0;
  ASSERT_EQ(CreateSegment(session->Id(), kName, "01", again, created), 0) << session->DrainErrors();
  EXPECT_TRUE(created);
  EXPECT_EQ(Length(again), 0);
  char coding[16];
  EXPECT_EQ(qx38655_segmentInfo_Q(session->Id(), again, sizeof coding, coding), 0);
  EXPECT_STREQ(coding, "01");
  EXPECT_EQ(qx38655_segmentClose(session->Id(), again), 0);
}

TEST_F(SegmentTransferTest, TwoXauiFramesFillFourTracesOneAfterTheOther) {
  constexpr int kBits = 4480;
  std::int32_t handle = 0;
  bool created = false;
  ASSERT_EQ(CreateSegment(session->Id(), kName, "01", handle, created), 0) << session->DrainErrors();
  std::vector<std::vector<std::int32_t>> frames[2];
  for (int frame = 0; frame < 2; ++frame) {
    for (int lane = 0; lane < 4; ++lane) frames[frame].push_back(Lane(kBits, frame, lane));
    // XauiBitLanes only points into the vectors of frames, which must stay unchanged during the
    // download; they are also the expected data further down.
    const XauiBitLanes lanes = {frames[frame][0].data(), frames[frame][1].data(), frames[frame][2].data(),
                                frames[frame][3].data()};
    ASSERT_EQ(DownloadXaui(session->Id(), lanes, kBits, handle, frame == 0), 0) << session->DrainErrors();
    std::int32_t width = 0;
    EXPECT_EQ(qx38655_segmentInfo2_Q(session->Id(), handle, &width), 0);
    EXPECT_EQ(width, 4);
    // The length grows from 4480 to 8960, which shows that the second frame is appended and does
    // not overwrite the first.
    EXPECT_EQ(Length(handle), kBits * (frame + 1));
  }
  for (int lane = 0; lane < 4; ++lane) {
    EXPECT_EQ(Data(handle, lane, 0, kBits - 1), BitCharsToHex(frames[0][std::size_t(lane)].data(), kBits));
    // The second frame lies in vectors 4480 to 8959.
    EXPECT_EQ(Data(handle, lane, kBits, 2 * kBits - 1), BitCharsToHex(frames[1][std::size_t(lane)].data(), kBits));
  }
  // The whole lane read back as states.
  std::vector<char> text(2 * kBits + 1, 'x');
  // The result is 8961, one more than the number of states. The buffer was filled with 'x', so the
  // string comparison below also needs the terminator to have been written.
  EXPECT_EQ(ReadLaneText(session->Id(), 2, text.data(), 2 * kBits, "01", handle), 2 * kBits + 1);
  std::string expected;
  for (int frame = 0; frame < 2; ++frame)
    for (std::int32_t bit : frames[frame][2]) expected += char(bit);
  EXPECT_EQ(std::string(text.data()), expected);
  EXPECT_EQ(qx38655_segmentClose(session->Id(), handle), 0);
}

TEST_F(SegmentTransferTest, ASerialStreamGoesToOneTraceAndAFailedWriteClosesTheSegment) {
  std::int32_t handle = 0;
  bool created = false;
  ASSERT_EQ(CreateSegment(session->Id(), kName, "01", handle, created), 0) << session->DrainErrors();
  // Nine bytes hold 72 bits, of which 66 are sent; the last 6 bits of 0xC3 stay out.
  const unsigned char stream[] = {0x81, 0x42, 0x24, 0x18, 0xFF, 0x00, 0xA5, 0x5A, 0xC3};
  ASSERT_EQ(DownloadSerial(session->Id(), stream, 66, handle, true), 0) << session->DrainErrors();
  ASSERT_EQ(DownloadSerial(session->Id(), stream, 66, handle, false), 0) << session->DrainErrors();
  std::int32_t width = 0;
  EXPECT_EQ(qx38655_segmentInfo2_Q(session->Id(), handle, &width), 0);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(Length(handle), 132);
  // Vectors 66 to 131 are the second copy of the stream, which starts in the middle of a hex digit
  // of the whole trace but reads back aligned to its own first bit.
  EXPECT_EQ(Data(handle, 0, 66, 131), BitsToHex(stream, 66));
  // A trace that is not there: the write fails and the segment is closed.
  EXPECT_NE(DownloadSerial(session->Id(), stream, 66, 9999, false), 0);
  // Empties the error queue that the refused write filled, so the close starts without old errors.
  session->DrainErrors();
  // The failed write was given 9999, so this handle is still open and remains for the test to
  // close.
  EXPECT_EQ(qx38655_segmentClose(session->Id(), handle), 0);
}

TEST_F(SegmentTransferTest, TheCaptureOfTheTenGigabitPortInUseIsOpened) {
  char answer[64];
  // The port must exist before its terminal can be connected, and both must be done before the
  // capture is configured.
  ASSERT_EQ(qx38655_call_Q(session->Id(), ":SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"TENG\"", sizeof answer, answer), 0)
      << session->DrainErrors();
  ASSERT_EQ(qx38655_call_Q(session->Id(), ":SGEN:CONN:PDAT1:TERM1 (@0103001)", sizeof answer, answer), 0)
      << session->DrainErrors();
  // The analyzer keeps what arrives: its capture becomes a segment.
  ASSERT_EQ(qx38655_call_Q(session->Id(), ":SGEN:GLOB:CONF:CAPT", sizeof answer, answer), 0) << session->DrainErrors();
  CFramegenApp app;
  // The application gets a session of its own on the same system, while the fixture's session,
  // which set the port up, stays open.
  ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &app.session), 0);
  ASSERT_EQ(qx38655_systemSelect(app.session, "DEMO", "KESS"), 0);
  app.ports.resize(1);
  app.ports[0].port = 1;
  app.ports[0].kind = 1;
  app.tenGAvailable = true;
  // tenGPort is an index into app.ports, while the entry's port is the instrument's number, here
  // PDAT1.
  app.tenGPort = 0;
  std::vector<PortEntry>* table = OpenCaptureSegments(app);
  // The returned pointer is to the application's own table, so there is nothing to free.
  ASSERT_EQ(table, &app.ports);
  EXPECT_GT(app.ports[0].segment, 0);
  EXPECT_STRNE(app.ports[0].stateSet, "");
  EXPECT_EQ(app.ports[0].kind, 1);
  EXPECT_GE(app.ports[0].length, 0);
  // A port without a capture gives no table.
  app.ports[0].port = 9;
  EXPECT_EQ(OpenCaptureSegments(app), nullptr);
  // Removes the port from the shared server, so that later tests do not find it.
  EXPECT_EQ(qx38655_call_Q(session->Id(), ":SGEN:PDAT1:DEL", sizeof answer, answer), 0);
}

}  // namespace
