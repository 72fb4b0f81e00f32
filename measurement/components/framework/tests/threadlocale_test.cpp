// threadlocale_test.cpp - the calling thread switched to an export locale's numbers and back;
// another thread and an unknown name keep theirs
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <thread>

#include "qzframework/qzExportMgr.h"
#include "qzframework/qzThreadLocale.h"

namespace {

std::string DecimalPoint() { return std::localeconv()->decimal_point; }

TEST(ThreadLocaleTest, TheExportLocalesNumbersHoldOnlyInTheSwitchedThreadAndOnlyWhileSwitched) {
  EXPECT_EQ(PosixLocaleOf("German (Germany)"), "de_DE.UTF-8");
  EXPECT_EQ(PosixLocaleOf("english (united states)"), "en_US.UTF-8");
  EXPECT_EQ(PosixLocaleOf("Klingon (Qo'noS)"), "");
  const std::string before = DecimalPoint();
  {
    const CqzThreadLocale german("German (Germany)");
    ASSERT_TRUE(german.Switched()) << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(DecimalPoint(), ",");
    std::string elsewhere;
    std::thread([&] { elsewhere = DecimalPoint(); }).join();
    EXPECT_EQ(elsewhere, before);
  }
  EXPECT_EQ(DecimalPoint(), before);
  const CqzThreadLocale unknown("Klingon (Qo'noS)");
  EXPECT_FALSE(unknown.Switched());
  EXPECT_EQ(DecimalPoint(), before);
}

}  // namespace
