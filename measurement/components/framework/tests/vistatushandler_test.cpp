// vistatushandler_test.cpp - platform statuses becoming the model's last error
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "qzframework/qzViStatusHandler.h"

namespace {

// Stands in for the model's error support: records every report.
class FakeErrorSupport : public IqzErrorSupport {
 public:
  void SetLastError(std::int32_t code, const std::string& text) override {
    reports.push_back({code, text});
  }
  // The newest report is the last error; with none, the code is 0 and the text is emptied.
  std::int32_t GetLastError(std::string& text) const override {
    text = reports.empty() ? std::string() : reports.back().second;
    return reports.empty() ? 0 : reports.back().first;
  }
  std::vector<std::pair<std::int32_t, std::string>> reports;
};

class FakeProvider : public IqzErrorSource {
 public:
  bool GetErrorText(std::int32_t status, std::string& text) override {
    // Puts the number into the text, so a test can see which status the handler asked about.
    text = "status " + std::to_string(status);
    return true;
  }
};

// The top bit is set, so as a signed 32-bit number this is negative, as a failure status must be.
constexpr std::int32_t kFailure = static_cast<std::int32_t>(0xE0110001u);
constexpr std::int32_t kEFail = static_cast<std::int32_t>(0x80004005u);

TEST(ViStatusHandlerTest, StatusesAndTheirReports) {
  FakeProvider provider;
  struct Case {
    const char* name;
    bool withProvider;
    std::int32_t status;
    std::int32_t result;
    const char* text;
    bool reported;
  } cases[] = {
      {"zero", true, 0, 0, "", false},
      {"positive", true, 5, 5, "", false},
      {"negative with provider", true, -7, kFailure, "status -7", true},
      {"negative without provider", false, -7, kFailure, "fixed", true},
  };
  for (const Case& c : cases) {
    // A fresh sink and handler for each case, so the count below belongs to this one status.
    FakeErrorSupport sink;
    CqzViStatusHandler handler =
        c.withProvider ? CqzViStatusHandler(kFailure, &sink, &provider, false)
                       : CqzViStatusHandler(kFailure, &sink, std::string("fixed"), false);
    // Zero and positive statuses pass through unchanged with no text and no report. A negative one
    // is answered with kFailure, yet the provider is asked about the original: -7 gives "status
    // -7".
    EXPECT_EQ(handler.HandleStatus(c.status), c.result) << c.name;
    EXPECT_EQ(handler.GetStatus(), c.result) << c.name;
    EXPECT_EQ(handler.GetText(), c.text) << c.name;
    ASSERT_EQ(sink.reports.size(), c.reported ? 1u : 0u) << c.name;
    if (c.reported) {
      std::string text;
      EXPECT_EQ(sink.GetLastError(text), c.result);
      EXPECT_EQ(text, c.text);
    }
  }
}

TEST(ViStatusHandlerTest, ProviderFormStartsWithNoErrorAndFallsBackToUnknownError) {
  FakeErrorSupport sink;
  // The typed null selects the provider form although there is no provider to ask.
  CqzViStatusHandler handler(kFailure, &sink, static_cast<IqzErrorSource*>(nullptr), false);
  EXPECT_EQ(handler.GetText(), "No Error");
  EXPECT_EQ(handler.HandleStatus(-1), kFailure);
  ASSERT_EQ(sink.reports.size(), 1u);
  EXPECT_EQ(sink.reports[0].second, "Unknown Error");
  // SetStatus keeps the code it is given, where HandleStatus turned -1 into kFailure; both report
  // to the sink.
  EXPECT_EQ(handler.SetStatus(kEFail), kEFail);
  EXPECT_EQ(sink.reports.back(), std::make_pair(kEFail, std::string("Unknown Error")));
}

TEST(ViStatusHandlerTest, ArmedHandlerReportsThenThrows) {
  FakeErrorSupport sink;
  FakeProvider provider;
  // The last argument arms the handler: a failure then throws as well as being reported.
  CqzViStatusHandler handler(kFailure, &sink, &provider, true);
  try {
    handler.HandleStatus(-3);
    FAIL() << "no exception";
  } catch (std::int32_t status) {
    // What is thrown is the replaced code as a plain std::int32_t, not the -3 passed in, so a
    // catch needs exactly that type.
    EXPECT_EQ(status, kFailure);
  }
  // The report is already in the sink when the exception leaves, so a catcher can read the error
  // text there.
  ASSERT_EQ(sink.reports.size(), 1u);
  // The handler stays usable after throwing, and a positive status does not throw even when armed.
  EXPECT_EQ(handler.HandleStatus(1), 1);
}

TEST(ViStatusHandlerTest, DefaultHandlerWithoutSinkStillAnswersTheFailure) {
  CqzViStatusHandler handler;
  // With no model to report to, the status still comes back unchanged to the caller.
  EXPECT_EQ(handler.SetStatus(-1, "lost"), -1);
  EXPECT_EQ(handler.Model(), nullptr);
}

}  // namespace
