// parameterspage_test.cpp - the bit-error-ratio Parameters page on a real control: durations in
// days, hours, minutes and seconds, each mode's group live only in that mode, the log name loaded
// without making the page dirty, browsing for the log, and Apply writing what was chosen
#include <gtest/gtest.h>

#include "berpagefixture.h"
#include "propertyvalue.h"
#include "qzframework/controls/qzEditMessages.h"
#include "winlite/filedialog.h"

namespace {

using Params = CqzBerPropPageParameters;

class BerParametersPageTest : public BerPageFixture<Params> {};

TEST_F(BerParametersPageTest, DurationsShowWholeSecondsAsDaysHoursMinutesAndSeconds) {
  ASSERT_EQ(ber->put_SingleMaxTime(90061.7), S_OK);
  ASSERT_EQ(ber->put_RepetitiveMeasTime(59), S_OK);
  Open();
  EXPECT_EQ(Text(Params::kTimeId), "01:01:01:01 (dd:hh:mm:ss)");
  EXPECT_EQ(Text(Params::kPeriodId), "00:00:00:59 (dd:hh:mm:ss)");
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  page->Deactivate();
  ASSERT_EQ(ber->put_RepetitiveMeasTime(86400.0 * 50 + 3600), S_OK);
  Open();
  EXPECT_EQ(Text(Params::kPeriodId), "50:01:00:00 (dd:hh:mm:ss)");
}

TEST_F(BerParametersPageTest, EachModeRadioMakesOnlyItsOwnGroupLive) {
  ASSERT_EQ(ber->put_RunMode(ModeSingle), S_OK);
  for (auto put : {&IqzMeasureBer::put_UseSingleMaxTimeMode, &IqzMeasureBer::put_UseMaxComparedBits,
                   &IqzMeasureBer::put_UseRepetitiveResyncMode})
    ASSERT_EQ((ber.Get()->*put)(VARIANT_TRUE), S_OK);
  ASSERT_EQ(ber->put_UseMaxError(VARIANT_FALSE), S_OK);
  ASSERT_EQ(ber->put_UseLogFile(VARIANT_FALSE), S_OK);
  Open();
  const int single[] = {Params::kUseTimeId, Params::kTimeId, Params::kUseErrorsId, Params::kUseBitsId, Params::kBitsId};
  const int repetitive[] = {Params::kPeriodId, Params::kUseResyncId, Params::kResyncId, Params::kUseLogId,
                            Params::kBrowseId, Params::kLogFormatId};
  EXPECT_TRUE(Checked(Params::kSingleId));
  for (int id : single) EXPECT_TRUE(Enabled(id)) << id;
  // Each edit follows its box.
  EXPECT_FALSE(Enabled(Params::kErrorsId));
  for (int id : repetitive) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(Params::kLogNameId));

  Click(Params::kRepetitiveId);
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  for (int id : single) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(Params::kErrorsId));
  for (int id : repetitive) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(Params::kLogNameId)) << "the log name only with Log File: checked";
  Click(Params::kUseLogId);
  EXPECT_TRUE(Enabled(Params::kLogNameId));
  Click(Params::kUseResyncId);
  EXPECT_FALSE(Enabled(Params::kResyncId));

  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(PropertyValue(ber, &IqzMeasureBer::get_RunMode, ModeSingle), ModeRepetitive);
  EXPECT_EQ(PropertyValue(ber, &IqzMeasureBer::get_UseLogFile, VARIANT_FALSE), VARIANT_TRUE);
  EXPECT_EQ(PropertyValue(ber, &IqzMeasureBer::get_UseRepetitiveResyncMode, VARIANT_TRUE), VARIANT_FALSE);
  // Opened on a repetitive control the page shows that mode's group.
  page->Deactivate();
  Open();
  EXPECT_TRUE(Checked(Params::kRepetitiveId));
  EXPECT_FALSE(Enabled(Params::kUseTimeId));
  EXPECT_TRUE(Enabled(Params::kPeriodId));
}

TEST_F(BerParametersPageTest, LoadingTheLogNameLeavesThePageCleanTypingInItMakesItDirty) {
  PutLogFileName("/tmp/first.txt");
  Open();
  EXPECT_EQ(Text(Params::kLogNameId), "/tmp/first.txt");
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  page->Deactivate();
  PutLogFileName("/tmp/second.txt");
  Open();
  EXPECT_EQ(Text(Params::kLogNameId), "/tmp/second.txt");
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  winlite::SetFocus(Item(Params::kLogNameId));
  winlite::SendMessage(Item(Params::kLogNameId), winlite::WM_CHAR, winlite::WPARAM('x'), 0);
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(LogFileName(), Text(Params::kLogNameId));
  EXPECT_NE(LogFileName(), "/tmp/second.txt");
}

TEST_F(BerParametersPageTest, BrowseTakesTheChosenFileWithTheTextExtension) {
  PutLogFileName("/tmp/old.txt");
  ASSERT_EQ(ber->put_RunMode(ModeRepetitive), S_OK);
  Open();
  std::vector<std::string> asked;
  std::string answer = "/tmp/logs/ber";
  bool accept = true;
  const winlite::FileDialogHandler previous =
      winlite::SetFileDialogHandler([&](const winlite::FileDialogRequest& request, std::string& path) {
        asked.push_back(path);
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.filters.size(), 1u);
        if (accept) path = answer;
        return accept;
      });
  Click(Params::kBrowseId);
  accept = false;
  Click(Params::kBrowseId);
  winlite::SetFileDialogHandler(previous);
  EXPECT_EQ(asked, (std::vector<std::string>{"/tmp/old.txt", "/tmp/logs/ber.txt"}));
  EXPECT_EQ(Text(Params::kLogNameId), "/tmp/logs/ber.txt") << "Cancel changes nothing";
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(LogFileName(), "/tmp/logs/ber.txt");
}

TEST_F(BerParametersPageTest, ANewDurationIsAppliedAsItsSeconds) {
  winlite::ShowWindow(window_, winlite::SW_SHOW);
  Open();
  CqzDurationTimeEdit duration;
  duration.SetDuration(3723L);
  winlite::SendMessage(page->m_hWnd, QzEditMessageIds().timeEditChange, winlite::WPARAM(Params::kPeriodId),
                       reinterpret_cast<winlite::LPARAM>(&duration));
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK);
  double seconds = 0;
  ASSERT_EQ(ber->get_RepetitiveMeasTime(&seconds), S_OK);
  EXPECT_EQ(seconds, 3723);
}

}  // namespace
