// requestblocks_test.cpp - requests joined from their blocks one after the other in the same blocks and reader
#include "answerpath.h"
#include "requestblocks.h"
#include "requestreader.h"

#include "basetypes/dstring.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// The bytes a request may hold before the budget is charged, as the server counts them.
constexpr std::size_t kUncharged = 64u << 10;

std::string Text(const Dstring& text) { return std::string(text.c_str(), text.length()); }

// A request of size bytes that differs from its neighbours in the sequence at every position.
std::string Request(std::size_t size, char first) {
  std::string request(size, first);
  for (std::size_t i = 0; i < size; i += 7) request[i] = static_cast<char>(first + 1);
  return request;
}

TEST(RequestBlocksTest, EachRequestInTheSameBlocksIsJoinedWholeWithNothingOfTheOneBefore) {
  struct Case {
    std::size_t size;
    std::size_t piece;  // appended this many bytes at a time
  } const cases[] = {
      {10, 10},
      {1, 1},
      {0, 1},
      {kUncharged, 4096},
      {kUncharged + 1, 8192},
      {3, 3},
      {(1u << 20) + 5000, 8192},  // past a whole block
      {2, 1},
      {kUncharged - 1, 65535},
      {5, 5},
  };
  RequestBudget budget(8u << 20);
  RequestBlocks blocks(budget);
  Dstring text;
  char first = 'a';
  for (const Case& c : cases) {
    const std::string request = Request(c.size, first++);
    for (std::size_t at = 0; at < request.size(); at += c.piece)
      ASSERT_TRUE(blocks.Append(request.data() + at, std::min(c.piece, request.size() - at)));
    EXPECT_EQ(blocks.Size(), c.size);
    const std::size_t charged = c.size > kUncharged ? c.size - kUncharged : 0;
    EXPECT_EQ(budget.Held(), charged) << c.size;
    {
      RequestShare held = blocks.MoveInto(text);
      EXPECT_EQ(blocks.Size(), 0u);
      EXPECT_EQ(Text(text), request) << c.size;
      EXPECT_EQ(held.Held(), charged) << "the share goes with the text";
    }
    EXPECT_EQ(budget.Held(), 0u) << c.size;
  }
}

TEST(RequestBlocksTest, KeptBlocksStillRefuseWhatTheBudgetHasNoRoomFor) {
  RequestBudget budget(10);
  RequestBlocks blocks(budget);
  Dstring text;
  const std::string small = Request(100, 'a');
  ASSERT_TRUE(blocks.Append(small.data(), small.size()));
  blocks.MoveInto(text);
  const std::string large = Request(kUncharged + 11, 'c');
  EXPECT_FALSE(blocks.Append(large.data(), large.size()));
  EXPECT_EQ(blocks.Size(), 0u);
  EXPECT_TRUE(blocks.Append(large.data(), kUncharged + 10));
  EXPECT_EQ(budget.Held(), 10u);
}

TEST(RequestReaderTest, RequestsTakenIntoTextOneAfterTheOtherAreEachTheirOwn) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  ByteTotals totals;
  AnswerPath socket(ends[0], totals);
  RequestBudget budget(1u << 20);
  RequestReader reader(budget);
  Dstring text;
  for (const std::string request : {"first request", "2", "", "third"}) {
    const std::string frame = request + "\r";
    ASSERT_EQ(send(ends[1], frame.data(), frame.size(), 0), static_cast<ssize_t>(frame.size()));
    int error = 0;
    ASSERT_EQ(reader.Read(socket, MSG_DONTWAIT, 16, error), RequestReader::Result::Complete);
    reader.TakeInto(text);
    EXPECT_EQ(Text(text), request);
  }
  close(ends[1]);
}

}  // namespace
