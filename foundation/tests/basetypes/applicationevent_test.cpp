// applicationevent_test.cpp - events of the instrument software in the application event log
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../basetypes/applicationevent.h"
#include "basetypes/lorvodebug.h"
#include "cleanchild.h"

namespace {

TEST(ApplicationEventTest, ArgumentsGiveTypeCategoryAndId) {
  struct Case {
    int type, category, identifier;
    eventlog::EventType expectedType;
    unsigned expectedCategory;
    std::uint32_t expectedId;
  } cases[] = {
      {2, 0, 0, eventlog::EventType::Information, 1, 3u},
      {1, 1, 3, eventlog::EventType::Warning, 2, 2147483654u},
      {1, 0, 1, eventlog::EventType::Warning, 1, 2147483652u},
      {0, 1, 4, eventlog::EventType::Error, 2, 3221225479u},
      {0, 0, 2, eventlog::EventType::Error, 1, 3221225477u},
  };
  for (const Case& c : cases) {
    ApplicationEvent event{};
    ASSERT_TRUE(DescribeApplicationEvent(EventLogProductS275x, EventLogTypes(c.type),
                                         EventLogCategory(c.category),
                                         EventLogIdentifyer(c.identifier), event));
    EXPECT_STREQ(event.source, "Velmora S275x Series");
    EXPECT_EQ(event.type, c.expectedType);
    EXPECT_EQ(event.category, c.expectedCategory);
    EXPECT_EQ(event.id, c.expectedId);
  }
}

TEST(ApplicationEventTest, UnknownValuesWriteNothing) {
  struct Case {
    int product, type, category, identifier;
  } cases[] = {
      {0, 3, 0, 0}, {0, -1, 0, 0}, {0, 2, 2, 0}, {0, 2, -1, 0},
      {0, 2, 0, 5}, {0, 2, 0, -1}, {1, 2, 0, 0}, {2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    ApplicationEvent event{};
    EXPECT_FALSE(DescribeApplicationEvent(EventLogProduct(c.product), EventLogTypes(c.type),
                                          EventLogCategory(c.category),
                                          EventLogIdentifyer(c.identifier), event))
        << c.product << " " << c.type << " " << c.category << " " << c.identifier;
  }
}

TEST(ApplicationEventTest, EventsLandInTheLogDirectory) {
  SharedTestDirectory shared;
  const std::string logDirectory = shared.Path() + "/log";
  ChildOutcome outcome = RunInCleanChild({{"VYRKESSLOGDIR", logDirectory}}, [] {
    LorvoDebug::PutEventIntoApplicationLog(EventLogProductS275x, EventLogInformation,
                                           EventLogCategoryFirst, EventLogIdentifyer0);
    LorvoDebug::PutEventIntoApplicationLog(EventLogProductS275x, EventLogTypes(3),
                                           EventLogCategoryFirst, EventLogIdentifyer0);
    LorvoDebug::PutEventIntoApplicationLog(EventLogProductS275x, EventLogError,
                                           EventLogCategorySecond, EventLogIdentifyer4);
    return std::string();
  });
  ASSERT_TRUE(outcome.exitedNormally);
  std::ifstream in(std::filesystem::path(logDirectory) / eventlog::kLogFileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\tVelmora S275x Series\tInformation\t1\t3\t"), std::string::npos);
  EXPECT_NE(lines[1].find("\tVelmora S275x Series\tError\t2\t3221225479\t"), std::string::npos);
}

}  // namespace
