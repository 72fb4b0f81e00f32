// apierror_test.cpp - the reporter of platform failures against a scripted server
#include <gtest/gtest.h>

#include "boxrecorder.h"
#include "framegen/apierror.h"
#include "scriptedsession.h"

namespace {

class ReportApiErrorTest : public ScriptedSessionTest {
protected:
  BoxRecorder recorder;
};

TEST_F(ReportApiErrorTest, AnInstrumentErrorShowsOneBoxPerQueuedEntryAndStopsAtCodeZero) {
  server.Add(":_API:SGEN:GLOB:INIT:CONT ON", 1, "");
  for (const char* entry : {"-221,\"Settings conflict\"", "-300,\"Device-specific error;53029 \"\"X\"\"\"",
                            "-350,\"Queue overflow\"", "0,\"No error\""})
    server.Add(":_API:SYST:ERR?", 0, entry);
  const std::int32_t status = qx38655_systemStart(session);
  ASSERT_EQ(status, QX38655_INSTRUMENT_ERROR);
  EXPECT_EQ(ReportApiError(session, status, "qx38655_systemStart"), 0);
  EXPECT_EQ(recorder.Texts(),
            (std::vector<std::string>{
                "Instrument error: FctName<qx38655_systemStart> ErrCode<-221> ErrMsg<Settings conflict>\n",
                "Instrument error: FctName<qx38655_systemStart> ErrCode<-300> ErrMsg<Device-specific error;53029 "
                "\"X\">\n",
                "Instrument error: FctName<qx38655_systemStart> ErrCode<-350> ErrMsg<Queue overflow>\n"}));
  for (const auto& box : recorder.boxes) {
    EXPECT_EQ(box.caption, "10G Ethernet Tool");
    EXPECT_EQ(box.type, winlite::MB_OK | winlite::MB_ICONWARNING);
  }
}

TEST_F(ReportApiErrorTest, AnErrorQueueThatNeverAnswersCodeZeroIsListedNoFurtherThan42Entries) {
  server.Add(":_API:SYST:ERR?", 0, "-350,\"Queue overflow\"");  // every query answers it
  // Should the listing go on, the server stops after 100 boxes and the next query fails.
  const winlite::MessageBoxHandler previous = winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& box) {
    if (recorder.boxes.size() == 100) server.Stop();
    recorder.boxes.push_back(box);
    return winlite::IDOK;
  });
  EXPECT_EQ(ReportApiError(session, QX38655_INSTRUMENT_ERROR, "qx38655_systemStart"), 0);
  winlite::SetMessageBoxHandler(previous);
  EXPECT_EQ(recorder.Texts(),
            std::vector<std::string>(42, "Instrument error: FctName<qx38655_systemStart> ErrCode<-350> ErrMsg<Queue "
                                         "overflow>\n"));
}

TEST_F(ReportApiErrorTest, SuccessShowsNothingAndOtherStatusesShowTheirText) {
  EXPECT_EQ(ReportApiError(session, 0, "qx38655_init"), 1);
  EXPECT_TRUE(recorder.boxes.empty());
  EXPECT_EQ(ReportApiError(session, QX38655_NOT_SUPPORTED, "qx38655_syncModeEnable"), 0);
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text,
            "Error: FctName<qx38655_syncModeEnable> ErrMsg<The instrument does not support this function>\n");
}

// The text is read into the reporter's buffer: 260 characters by default, where a longer text
// makes the query fail ("undetermined" with what the buffer holds); whole in a larger buffer.
TEST_F(ReportApiErrorTest, TheInstrumentsTextNeedsABufferLargeEnough) {
  const std::string text(400, 'x');
  server.Add(":_API:SYST:ERR?", 0, "-300,\"" + text + "\"");
  EXPECT_EQ(ReportApiError(session, QX38655_INSTRUMENT_ERROR, "qx38655_systemStart"), 0);
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text, "Instrument error: FctName<qx38655_systemStart> ErrCode<undetermined> ErrMsg<" +
                                        text.substr(0, kApiErrorTextSize - 1) + ">\n");
  recorder.boxes.clear();
  // The long entry, the script's last, is answered once more, then the end of the queue.
  server.Add(":_API:SYST:ERR?", 0, "0,\"No error\"");
  EXPECT_EQ(ReportApiError(session, QX38655_INSTRUMENT_ERROR, "qx38655_systemStart", nullptr, 5000), 0);
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Instrument error: FctName<qx38655_systemStart> "
                                                       "ErrCode<-300> ErrMsg<" + text + ">\n"});
}

TEST_F(ReportApiErrorTest, AnErrorQueueThatCannotBeReadSaysUndetermined) {
  server.Stop();
  EXPECT_EQ(ReportApiError(session, QX38655_INSTRUMENT_ERROR, "qx38655_segmentCreate"), 0);
  EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{
                                  "Instrument error: FctName<qx38655_segmentCreate> ErrCode<undetermined> ErrMsg<>\n"}));
}

}  // namespace
