// control_test.cpp - status and control items, notifications and the raw socket's control port
#include "linkfixture.h"

#include "drvrcore/corehandle.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <future>
#include <vector>

namespace {

TEST(ControlTest, UnsupportedItemsReportTheirOperation) {
  struct Case {
    bool control;
    int item;
    const char* report;
  } cases[] = {
      {true, ioc_set_address, "ERROR 8,operation not supported; Operation: ioc_set_address"},
      {true, 17, "ERROR 8,operation not supported; Operation: control"},
      {true, ioc_cmd_extension, "ERROR 8,operation not supported; Operation: ioc_cmd_extension"},
      {false, ios_get_address, "ERROR 8,operation not supported; Operation: ios_get_address"},
      {false, 13, "ERROR 8,operation not supported; Operation: status"},
      {false, ios_telnet_prompt, "ERROR 8,operation not supported; Operation: ios_telnet_prompt"},
  };
  for (const Case& c : cases) {
    LinkFixture f(false);
    int status = 0;
    if (c.control) {
      EXPECT_EQ(f.Control(c.item), 0);
    } else {
      f.Status(c.item, &status);
      EXPECT_EQ(status, -DRV_NOT_SUPPORTED);
    }
    EXPECT_NE(f.Errors().find(c.report), std::string::npos) << c.item << ": " << f.Errors();
  }
}

TEST(ControlTest, StatusItemsDescribeTheConnection) {
  LinkFixture raw(false);
  EXPECT_EQ(raw.Status(ios_connection_type), kRawSocketConnection);
  EXPECT_STREQ(reinterpret_cast<const char*>(raw.Status(ios_ipaddr)), "127.0.0.1");
  raw.Control(ioc_set_userptr, 1234);
  EXPECT_EQ(raw.Status(ios_get_userptr), 1234);
  const std::intptr_t port = raw.Status(ios_sockets_portno);
  EXPECT_GE(port, 5000);
  EXPECT_LE(port, 5100);
  EXPECT_EQ(raw.Status(ios_sockets_portno), port);

  LinkFixture telnet(true);
  int status = 0;
  EXPECT_EQ(telnet.Status(ios_connection_type), kTelnetConnection);
  EXPECT_EQ(telnet.Status(ios_sockets_portno, &status), 0);
  EXPECT_EQ(status, -DRV_NOT_SUPPORTED);
}

TEST(ControlTest, RegistrationKnowsThreeNotificationsAndOneModule) {
  LinkFixture f(false);
  EXPECT_EQ(CoreRegisterFunction(f.Link(), "Bogus", nullptr, nullptr), -DRV_PARAMETER);
  void* argument = nullptr;
  EXPECT_NE(CoreGetFunction(f.Link(), "ErrorNotify", &argument), nullptr);
  EXPECT_NE(argument, nullptr);
  EXPECT_EQ(CoreRegisterHandle(f.Link(), "drvrcore", 77), 0);
  EXPECT_EQ(CoreGetHandle(f.Link(), "drvrcore"), 77);
  EXPECT_EQ(CoreGetHandle(f.Link(), "other"), 0);
  EXPECT_EQ(f.Table().open(), nullptr);
}

// A report goes to ErrorNotify once and marks the link; "nothing to do" is never reported; of two
// statuses the hard one wins over a soft one.
TEST(ControlTest, ReportsAreMadeOnceNeverForNothingToDoAndKeepTheHarderStatus) {
  constexpr std::uint32_t kErrorReported = 0x8000000;
  LinkFixture f(false);
  CoreHandle* h = static_cast<CoreHandle*>(f.Link());
  const std::uint32_t state = h->state;
  EXPECT_EQ(CoreReportError(h, DRV_NOTHING_TO_DO, 30, 0, "step"), DRV_NOTHING_TO_DO);
  EXPECT_EQ(f.Errors(), "");
  EXPECT_EQ(h->state, state);

  EXPECT_EQ(CoreReportError(h, DRV_IO_ERROR, 30, 0, "step"), -DRV_IO_ERROR);
  EXPECT_NE(f.Errors().find("ERROR 17,I/O error; Operation: control; Routine: step()"), std::string::npos)
      << f.Errors();
  EXPECT_EQ(h->state & kErrorReported, kErrorReported);
  f.ForgetErrors();
  EXPECT_EQ(CoreReportError(h, -DRV_IO_ERROR, 30, 0, "step"), -DRV_IO_ERROR);
  EXPECT_EQ(f.Errors(), "") << "an error already reported";

  struct Case {
    int status, secondary, merged;
  } cases[] = {
      {DRV_IO_ERROR, DRV_PARAMETER, -DRV_IO_ERROR},       // soft secondary, hard step
      {DRV_PARAMETER, DRV_IO_ERROR, -DRV_IO_ERROR},       // hard secondary stays
      {DRV_IO_ERROR, DRV_NOTHING_TO_DO, -DRV_IO_ERROR},   // nothing to do gives way
      {DRV_PARAMETER, DRV_SYNTAX, -DRV_SYNTAX},           // two soft: the secondary stays
  };
  for (const Case& c : cases)
    EXPECT_EQ(CoreReportError(h, c.status, 30, c.secondary, nullptr), c.merged) << c.status << "/" << c.secondary;
  EXPECT_EQ(CoreReportError(nullptr, DRV_IO_ERROR, 30, 0, nullptr), -DRV_IO_ERROR) << "negated without a handle";
}

// The message names the source file and line when the report gives them, after the routine, and a
// routine name longer than the message is cut rather than written past it.
TEST(ControlTest, ReportNamesTheSourceFileAndLineWhenGiven) {
  LinkFixture f(false);
  CoreHandle* h = static_cast<CoreHandle*>(f.Link());
  CoreReportError(h, DRV_IO_ERROR, 30, 0, "step", "input.cpp", 42);
  EXPECT_NE(f.Errors().find("ERROR 17,I/O error; Operation: control; Routine: step(); File: input.cpp, Line: 42"),
            std::string::npos)
      << f.Errors();
  f.ForgetErrors();
  CoreReportError(h, DRV_IO_ERROR, 30, 0, "step");
  EXPECT_EQ(f.Errors().find("; File:"), std::string::npos) << "no file given, none named";
  f.ForgetErrors();
  const std::string longName(4000, 'r');
  CoreReportError(h, DRV_IO_ERROR, 30, 0, longName.c_str(), "input.cpp", 7);
  EXPECT_NE(f.Errors().find("ERROR 17,I/O error; Operation: control; Routine: rrr"), std::string::npos);
}

TEST(ControlTest, CloseTwiceAndStatusAfterCloseAreInvalid) {
  LinkFixture f(false);
  DriverHandle* link = f.Link();
  const DriverEntryTable& table = f.Table();
  EXPECT_EQ(f.CloseLink(), 0);
  EXPECT_EQ(table.close(link), -DRV_INVALID_HANDLE);
  DriverRequest request{ios_connection_type, 0};
  EXPECT_EQ(table.status(link, &request), -DRV_INVALID_HANDLE);
  EXPECT_EQ(table.getChar(link), LEX_EOF);
}

TEST(ControlTest, ControlConnectionClearsOnALineEndingInDclAndCarriesServiceRequests) {
  LinkFixture f(false);
  const int port = static_cast<int>(f.Status(ios_sockets_portno));
  LineClient control(port);
  ASSERT_TRUE(control.Connected());
  LineClient second(port);
  EXPECT_TRUE(second.WaitForClose());  // one control connection at a time

  control.Send("hello\n\ndc\n");
  EXPECT_EQ(control.Read(3), "\n\n\n");
  for (const char* line : {"dcl\n", "XDCL\n"}) {
    control.Send(line);
    EXPECT_EQ(f.Table().getChar(f.Link()), LEX_DCAS) << line;
    f.Control(ioc_release_error);
    EXPECT_EQ(control.ReadUntil("\n"), "DCL\n") << line;
  }

  f.Table().spollEnSet(f.Link(), 16);
  f.Table().putBlock(f.Link(), "1", 1);
  EXPECT_EQ(control.ReadUntil("\n"), "SRQ +80\n");
}

TEST(ControlTest, ControlConnectionFromAnotherAddressIsRefused) {
  LinkFixture f(false);
  const int port = static_cast<int>(f.Status(ios_sockets_portno));
  LineClient stranger(port, "127.0.0.2");  // from another address
  ASSERT_TRUE(stranger.Connected());
  EXPECT_TRUE(stranger.WaitForClose());
}

// Holds every descriptor the process may still open, so that the next socket() fails with
// EMFILE; gives them back, and the old limit, when it goes.
class DescriptorsExhausted {
public:
  DescriptorsExhausted() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    if (lowered.rlim_cur > kLowLimit) lowered.rlim_cur = kLowLimit;
    setrlimit(RLIMIT_NOFILE, &lowered);
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held_.push_back(fd);
  }
  ~DescriptorsExhausted() {
    for (int fd : held_) close(fd);
    setrlimit(RLIMIT_NOFILE, &saved_);
  }
  DescriptorsExhausted(const DescriptorsExhausted&) = delete;
  DescriptorsExhausted& operator=(const DescriptorsExhausted&) = delete;

private:
  static constexpr rlim_t kLowLimit = 512;
  rlimit saved_{};
  std::vector<int> held_;
};

TEST(ControlTest, ControlPortThatCannotBeOpenedNamesTheFailedStepAndIsTriedAgainLater) {
  LinkFixture f(false);
  {
    DescriptorsExhausted exhausted;
    EXPECT_EQ(f.Status(ios_sockets_portno), 0);
  }
  EXPECT_NE(f.Errors().find("Routine: socketsGetControlPortNumber::socket()"), std::string::npos)
      << f.Errors();
  const std::intptr_t port = f.Status(ios_sockets_portno);
  EXPECT_GE(port, 5000);
  EXPECT_LE(port, 5100);
}

}  // namespace
