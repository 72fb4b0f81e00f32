// simbus_test.cpp - the simulated bus: chunked reads, END, termination character, clears, errors
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gpibsim/ni488.h"
#include "gpibsim/simboard.h"
#include "gpibsim/simcontroller.h"
#include "gpibsim/visa.h"

namespace {

class SimBusTest : public ::testing::Test {
protected:
  void SetUp() override {
    ::setenv("VYRKESSGPIBSIM", ("simbus" + std::to_string(::getpid())).c_str(), 1);
    board_ = gpibsim::SimBoard::Open("GPIB3");
    ASSERT_NE(board_, nullptr);
    board_->SetTimeout(2000);
  }

  std::unique_ptr<gpibsim::SimBoard> board_;
  gpibsim::SimController controller_{"GPIB3"};
  char buffer_[1024];
};

TEST_F(SimBusTest, LongMessageComesInFullChunksAndEndsWithEnd) {
  std::string message(3000, 'x');
  message[17] = '\0';
  ASSERT_TRUE(controller_.Write(message));
  std::vector<std::size_t> chunks;
  std::string got;
  gpibsim::ReadResult result;
  do {
    result = board_->Read(buffer_, sizeof buffer_);
    ASSERT_EQ(result.status, gpibsim::BoardStatus::Ok);
    chunks.push_back(result.count);
    got.append(buffer_, result.count);
  } while (result.end == gpibsim::ReadEnd::Count);
  EXPECT_EQ(chunks, (std::vector<std::size_t>{1024, 1024, 952}));
  EXPECT_EQ(result.end, gpibsim::ReadEnd::End);
  EXPECT_EQ(got, message);
}

TEST_F(SimBusTest, TermCharEndsAReadAndStaysInIt) {
  board_->SetTermChar('\n');
  ASSERT_TRUE(controller_.Write("A\nB", false));
  const gpibsim::ReadResult result = board_->Read(buffer_, sizeof buffer_);
  EXPECT_EQ(result.end, gpibsim::ReadEnd::TermChar);
  EXPECT_EQ(std::string(buffer_, result.count), "A\n");
}

TEST_F(SimBusTest, DeviceClearDropsAnUnfinishedMessageAndTimeOutsReportNothing) {
  board_->SetTimeout(30);
  ASSERT_TRUE(controller_.Write("*IDN", false));
  EXPECT_EQ(board_->Read(buffer_, sizeof buffer_).status, gpibsim::BoardStatus::Timeout);
  ASSERT_TRUE(controller_.DeviceClear());
  EXPECT_TRUE(board_->TakeClearEvent());
  EXPECT_FALSE(board_->TakeClearEvent());
  ASSERT_TRUE(controller_.Write("*CLS"));
  const gpibsim::ReadResult result = board_->Read(buffer_, sizeof buffer_);
  EXPECT_EQ(std::string(buffer_, result.count), "*CLS");
}

TEST_F(SimBusTest, InjectedErrorsFailTheNextTransferOnce) {
  ASSERT_TRUE(controller_.InjectReadError());
  ASSERT_TRUE(controller_.InjectWriteError());
  EXPECT_EQ(board_->Read(buffer_, sizeof buffer_).status, gpibsim::BoardStatus::Failed);
  std::size_t written = 0;
  EXPECT_EQ(board_->Write("1", 1, written), gpibsim::BoardStatus::Failed);
  EXPECT_EQ(board_->Write("42", 2, written), gpibsim::BoardStatus::Ok);
  std::string answer;
  ASSERT_TRUE(controller_.ReadAnswer(answer, 2000));
  EXPECT_EQ(answer, "42");
}

TEST_F(SimBusTest, ASecondBoardOnTheSameNameIsRefused) {
  EXPECT_EQ(gpibsim::SimBoard::Open("GPIB3"), nullptr);
  EXPECT_EQ(ibfind("GPIB3"), -1);
  EXPECT_EQ(ThreadIberr(), kIberrEneb);
}

TEST_F(SimBusTest, NiLibraryReportsTimeOutAsEaboAndEndInTheStatusWord) {
  board_.reset();
  const int ud = ibfind("GPIB3");
  ASSERT_GE(ud, 0);
  ibtmo(ud, 8);
  EXPECT_EQ(GpibSimNi488TimeoutCode("GPIB3"), 8);
  char data[16];
  EXPECT_EQ(ibrd(ud, data, sizeof data) & (kIbstaErr | kIbstaTimo), kIbstaErr | kIbstaTimo);
  EXPECT_EQ(ThreadIberr(), kIberrEabo);
  ASSERT_TRUE(controller_.Write("ok"));
  ibtmo(ud, 12);
  EXPECT_EQ(ibrd(ud, data, sizeof data) & (kIbstaErr | kIbstaEnd), kIbstaEnd);
  EXPECT_EQ(ThreadIbcntl(), 2);
  EXPECT_EQ(ibpad(ud, 31) & kIbstaErr, kIbstaErr);
  ibonl(ud, 0);
  EXPECT_EQ(ibrd(ud, data, sizeof data) & kIbstaErr, kIbstaErr);
}

TEST_F(SimBusTest, VisaReadStatusTellsEndTermCharFullBufferAndTimeOut) {
  board_.reset();
  ViSession manager = 0, session = 0, other = 0;
  ASSERT_EQ(viOpenDefaultRM(&manager), VI_SUCCESS);
  ASSERT_EQ(viOpen(manager, "GPIB3::INTFC", VI_NO_LOCK, 3000, &session), VI_SUCCESS);
  EXPECT_EQ(viOpen(manager, "GPIB3", VI_NO_LOCK, 3000, &other), VI_ERROR_RSRC_NFOUND);
  viSetAttribute(session, VI_ATTR_TMO_VALUE, 2000);
  viSetAttribute(session, VI_ATTR_TERMCHAR, '\n');
  viSetAttribute(session, VI_ATTR_TERMCHAR_EN, VI_TRUE);
  ASSERT_TRUE(controller_.Write("A\n" + std::string(1100, 'b')));
  unsigned char data[1024];
  ViUInt32 count = 0;
  EXPECT_EQ(viRead(session, data, sizeof data, &count), VI_SUCCESS_TERM_CHAR);
  EXPECT_EQ(count, 2u);
  viSetAttribute(session, VI_ATTR_TERMCHAR_EN, VI_FALSE);
  EXPECT_EQ(viRead(session, data, sizeof data, &count), VI_SUCCESS_MAX_CNT);
  EXPECT_EQ(count, 1024u);
  EXPECT_EQ(viRead(session, data, sizeof data, &count), VI_SUCCESS);
  EXPECT_EQ(count, 76u);
  viSetAttribute(session, VI_ATTR_TMO_VALUE, 20);
  EXPECT_EQ(viRead(session, data, sizeof data, &count), VI_ERROR_TMO);
  EXPECT_EQ(viClose(session), VI_SUCCESS);
  EXPECT_EQ(viClose(session), VI_ERROR_INV_OBJECT);
  EXPECT_EQ(viClose(manager), VI_SUCCESS);
  char text[256];
  viStatusDesc(0, VI_ERROR_TMO, text);
  EXPECT_STREQ(text, "Timeout expired before operation completed.");
}

}  // namespace
