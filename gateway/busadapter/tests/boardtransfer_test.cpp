// boardtransfer_test.cpp - reading messages and writing answers through both board classes
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "basetypes/dstring.h"
#include "boardfixture.h"
#include "busadapter/gpibni488.h"
#include "busadapter/gpibvisa.h"
#include "gpibboard/gpibboardbase.h"

namespace {

struct BoardClass {
  const char* name;
  std::function<std::unique_ptr<CGpibDevice>()> make;
  const char* readFailureLine;  // what the log says about a failed read, "" for nothing
};

const BoardClass kBoardClasses[] = {
    {"Ni488", [] { return std::make_unique<CGPIB_ni488>(); }, ""},
    {"Visa", [] { return std::make_unique<CGPIB_Visa>(); },
     "Error occured when reading: Could not perform operation because of I/O error."},
};

class TransferTest : public BoardFixture, public ::testing::WithParamInterface<BoardClass> {
protected:
  void SetUp() override {
    BoardFixture::SetUp();
    board_ = GetParam().make();
    Open(*board_);
  }
  void TearDown() override {
    board_.reset();
    BoardFixture::TearDown();
  }
  std::string Read(int& status) {
    status = board_->ReadFrom(message_, received_, count_);
    return std::string(message_.c_str(), message_.length());
  }

  std::unique_ptr<CGpibDevice> board_;
  Dstring message_;
  bool received_ = false;
  unsigned long count_ = 0;
};

TEST_P(TransferTest, LongMessageWithNulBytesComesWhole) {
  std::string sent(3000, 'q');
  sent[0] = '\0';
  sent[2999] = '\0';
  ASSERT_TRUE(controller_->Write(sent));
  int status = 0;
  EXPECT_EQ(Read(status), sent);
  EXPECT_TRUE(received_);
  EXPECT_EQ(count_, 952u);
  EXPECT_FALSE(board_->NeedToRestart(status));
}

TEST_P(TransferTest, TimeOutsAreNoFailureAndADroppedRunFlagEndsTheRead) {
  board_->SetTimeout(20);
  ASSERT_TRUE(controller_->Write("*IDN", false));
  run_ = 0;
  int status = 0;
  EXPECT_EQ(Read(status), "");
  EXPECT_FALSE(received_);
  EXPECT_FALSE(board_->NeedToRestart(status));
  EXPECT_EQ(LogText().find("Error occured"), std::string::npos);
}

TEST_P(TransferTest, FailedReadNeedsARestartAfterWhichTheBoardReadsAgain) {
  ASSERT_TRUE(controller_->InjectReadError());
  int status = 0;
  Read(status);
  EXPECT_TRUE(board_->NeedToRestart(status));
  EXPECT_NE(LogText().find(GetParam().readFailureLine), std::string::npos) << LogText();
  board_->ClearError();
  board_->SetTimeout(2000);
  ASSERT_TRUE(controller_->Write("*CLS"));
  EXPECT_EQ(Read(status), "*CLS");
  EXPECT_FALSE(board_->NeedToRestart(status));
}

TEST_P(TransferTest, WriteSendsFromTheOffsetWithEnd) {
  ASSERT_TRUE(controller_->Write("*IDN?"));
  int status = 0;
  Read(status);
  Dstring answer("xVYR,1\n");
  long offset = 1;
  unsigned long count = 0;
  status = board_->WriteTo(answer, offset, count);
  EXPECT_FALSE(board_->NeedToRestart(status));
  EXPECT_EQ(count, 6u);
  EXPECT_EQ(offset, 1);
  std::string got;
  ASSERT_TRUE(controller_->ReadAnswer(got, 2000));
  EXPECT_EQ(got, "VYR,1\n");
  ASSERT_TRUE(controller_->InjectWriteError());
  offset = 0;
  status = board_->WriteTo(answer, offset, count);
  EXPECT_TRUE(board_->NeedToRestart(status));
}

TEST_P(TransferTest, MessagePastTheCapIsDroppedWithOneLogLine) {
  // The socket holds less than the message: the controller writes while the board reads.
  bool written = false;
  std::thread controller([&] {
    written = controller_->Write(std::string(GpibBoardBase::kMessageCap + 1, 'a')) && controller_->Write("*OPC?");
  });
  int status = 0;
  EXPECT_EQ(Read(status), "");
  EXPECT_EQ(Read(status), "*OPC?");
  controller.join();
  EXPECT_TRUE(written);
  const std::string log = LogText();
  const std::string line = "Program message longer than 67108864 bytes dropped";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BoardClasses, TransferTest, ::testing::ValuesIn(kBoardClasses),
                         [](const ::testing::TestParamInfo<BoardClass>& info) { return info.param.name; });

}  // namespace
