// timeedit_test.cpp - the time and duration edits: the default format expanded with the locale
// pictures into its fields, steps with carries and bounds, digits stepped toward the typed number,
// and the duration's day limit and seconds
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "../winlitefixture.h"
#include "qzframework/controls/qzTimeEdit.h"

namespace {

// Noon, so that a daylight-saving hour does not move the day.
std::time_t Noon(int year, int month, int day) {
  std::tm parts{};
  // The tm structure counts years from 1900 and months from 0.
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = 12;
  // Lets mktime work out whether daylight saving applies on that day; the 0 from the initializer
  // would claim that it does not.
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

std::string Date(std::time_t value) {
  std::tm parts{};
  // Local time, to match mktime in Noon; with UTC the day could differ in zones far from it.
  localtime_r(&value, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

class TimeEditTest : public ::testing::Test {
 protected:
  // The pictures are shared by all edits, so they are fixed here before each test; the default
  // format would otherwise depend on what was set earlier.
  void SetUp() override { SetLocalePictures({"h:mm:ss tt", "M/d/yyyy"}); }
  // Gives the position SetCurrentField expects, or -1 when the format has no such field. The first
  // match wins.
  static int FieldOf(const CqzTimeEdit& edit, int kind) {
    for (std::size_t i = 0; i < edit.Fields().size(); ++i)
      if (edit.Fields()[i].kind == kind) return int(i);
    return -1;
  }
};

TEST_F(TimeEditTest, TheDefaultFormatExpandsIntoItsFields) {
  CqzTimeEdit edit;
  // The date picture comes first, then the time picture with the milliseconds put in after the
  // seconds, ahead of the AM/PM mark.
  EXPECT_EQ(edit.Format(), "%m/%d/%Y %I:%M:%S.%l %p");
  std::vector<int> kinds;
  for (const CqzTimeEdit::Field& field : edit.Fields()) kinds.push_back(field.kind);
  // Eight codes make nine fields, because %l is split into tenths and hundredths, which are
  // stepped separately.
  EXPECT_EQ(kinds, (std::vector<int>{CqzTimeEdit::kMonth, CqzTimeEdit::kDay, CqzTimeEdit::kYear, CqzTimeEdit::kHour,
                                     CqzTimeEdit::kMinute, CqzTimeEdit::kSecond, CqzTimeEdit::kTenths,
                                     CqzTimeEdit::kHundredths, CqzTimeEdit::kAmPm}));
  edit.SetValue(Noon(2026, 1, 2), 45);
  EXPECT_EQ(edit.DisplayedText(), "01/02/2026 12:00:00.045 PM");
  // Each field's characters in the text.
  const CqzTimeEdit::Field& year = edit.Fields()[2];
  EXPECT_EQ(edit.DisplayedText().substr(std::size_t(year.position), std::size_t(year.length)), "2026");
  const CqzTimeEdit::Field& tenths = edit.Fields()[6];
  EXPECT_EQ(edit.DisplayedText().substr(std::size_t(tenths.position), 3), "045");
}

TEST_F(TimeEditTest, PicturesBecomeFormatCodes) {
  struct Case {
    std::string picture;
    bool time;
    std::string format;
  } cases[] = {{"h:mm:ss tt", true, "%I:%M:%S %p"},
               {"HH:mm:ss", true, "%H:%M:%S"},
               {"M/d/yyyy", false, "%m/%d/%Y"},
               {"dd.MM.yy", false, "%d.%m.%y"},
               {"yyyy-MM-dd", false, "%Y-%m-%d"}};
  // Case decides between month and minute and between the 24-hour and 12-hour clock, and a single
  // letter still gives the two-digit code: "M" becomes %m.
  for (const Case& c : cases)
    EXPECT_EQ(c.time ? TimeFormatOfPicture(c.picture) : DateFormatOfPicture(c.picture), c.format) << c.picture;
}

TEST_F(TimeEditTest, MillisecondsCarryAndTenthsBorrow) {
  CqzTimeEdit edit;
  const std::time_t noon = Noon(2026, 3, 10);
  edit.SetValue(noon, 999);
  edit.SetCurrentField(FieldOf(edit, CqzTimeEdit::kHundredths));
  // One millisecond up from 999 wraps to 0 and carries into the seconds.
  ASSERT_TRUE(edit.Step(true, true));
  EXPECT_EQ(edit.Milliseconds(), 0);
  EXPECT_EQ(edit.Value(), noon + 1);
  edit.SetValue(noon, 50);
  edit.SetCurrentField(FieldOf(edit, CqzTimeEdit::kTenths));
  // A step on the tenths is 100 ms: 50 - 100 is -50, shown as 950 with a second borrowed.
  ASSERT_TRUE(edit.Step(false, true));
  EXPECT_EQ(edit.Milliseconds(), 950);
  EXPECT_EQ(edit.Value(), noon - 1);
}

TEST_F(TimeEditTest, UpOnTheYearAddsExactly365Days) {
  CqzTimeEdit edit;
  edit.SetValue(Noon(2027, 3, 10), 0);
  edit.SetCurrentField(FieldOf(edit, CqzTimeEdit::kYear));
  ASSERT_TRUE(edit.Step(true, true));
  // The 365 days span 29 February 2028, so the date lands one day short of 10 March.
  EXPECT_EQ(Date(edit.Value()), "2028-03-09");
  // The bounds refuse a step past 2037.
  edit.SetValue(Noon(2037, 6, 1), 0);
  // The year field is still current. The refused step leaves the value as it was.
  EXPECT_FALSE(edit.Step(true, true));
  EXPECT_EQ(Date(edit.Value()), "2037-06-01");
}

TEST_F(TimeEditTest, DigitsInTheMonthStepToTheTypedNumber) {
  CqzTimeEdit edit;
  edit.SetValue(Noon(2026, 1, 1), 0);
  edit.SetCurrentField(FieldOf(edit, CqzTimeEdit::kMonth));
  edit.EnterDigit('1');
  // The 1 shifts in behind the month's 01 and makes 11. That is 10 steps of 31 days: 310 days
  // after 1 January is 7 November.
  EXPECT_EQ(Date(edit.Value()), "2026-11-07");
  edit.EnterDigit('3');
  // 11 followed by 3 would be month 13, so the field restarts at 3: 8 steps of 31 days back, 248
  // days, to 4 March.
  EXPECT_EQ(Date(edit.Value()), "2026-03-04");
  // A month 0 is ignored.
  edit.EnterDigit('0');
  EXPECT_EQ(Date(edit.Value()), "2026-03-04");
}

TEST_F(TimeEditTest, ADurationStopsAtItsMaximumDay) {
  CqzDurationTimeEdit edit;
  edit.SetFormat("%D:%H:%M:%S (dd:hh:mm:ss)");
  edit.SetMaximumDuration({50, 23, 59, 59, 0});
  edit.SetDuration({50, 0, 0, 0, 0});
  EXPECT_EQ(edit.DisplayedText(), "50:00:00:00 (dd:hh:mm:ss)");
  edit.SetCurrentField(FieldOf(edit, CqzTimeEdit::kDay));
  // Day 51 would pass the maximum. An hour more, below, still fits, as 50:01:00:00 is under
  // 50:23:59:59.
  EXPECT_FALSE(edit.Step(true, true));
  EXPECT_EQ(edit.GetDuration(), 50 * 86400);
  edit.SetCurrentField(FieldOf(edit, CqzTimeEdit::kHour));
  EXPECT_TRUE(edit.Step(true, true));
  EXPECT_EQ(edit.DisplayedText(), "50:01:00:00 (dd:hh:mm:ss)");
  // Nothing below zero.
  edit.SetDuration(0L);
  EXPECT_FALSE(edit.Step(false, true));
  edit.SetDuration({0, 0, 1, 0, 500});
  // One minute and 500 ms: unlike GetDuration, which returns a whole number of seconds, this keeps
  // the fraction.
  EXPECT_DOUBLE_EQ(edit.GetDurationSeconds(), 60.5);
}

}  // namespace
