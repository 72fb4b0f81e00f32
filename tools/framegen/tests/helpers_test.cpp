// helpers_test.cpp - the substring search, the hexadecimal lane texts and real numbers in fields
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "boxrecorder.h"
#include "framegen/realfield.h"
#include "framegen/segmenttransfer.h"
#include "framegen/substring.h"
#include "mfclite/cdialog.h"
#include "winlite/controls.h"

namespace {

TEST(FindSubstring, GivesTheFirstOccurrenceOrTheTextLength) {
  const struct {
    const char* text;
    const char* pattern;
    int found;
  } cases[] = {
      {"0011111010", "11111", 2},  {"0011111010", "111111", 10}, {"0011111010", "", 0},
      {"aaaab", "aab", 2},         {"abcabd", "abd", 3},         {"", "a", 0},
      {"abababc", "ababc", 2},     {"xyz", "xyz", 0},            {"xy", "xyz", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(FindSubstring(c.text, c.pattern), c.found) << c.text << " / " << c.pattern;
}

TEST(FindSubstring, TheFailureTableSendsAMismatchBackToTheLongestBorder) {
  std::vector<int> table;
  BuildFailureTable("ababc", table);
  EXPECT_EQ(std::vector<int>(table.begin(), table.begin() + 5), (std::vector<int>{-1, 0, 0, 1, 2}));
}

TEST(HexLaneText, TenOneBitsGiveFfc0FromBytesAndFromBitCharacters) {
  const unsigned char bytes[] = {0xFF, 0xFF};  // the bits after the tenth are filled with 0
  EXPECT_EQ(BitsToHex(bytes, 10), "FFC0");
  const std::vector<std::int32_t> chars(10, '1');
  EXPECT_EQ(BitCharsToHex(chars.data(), 10), "FFC0");
  const std::vector<std::int32_t> mixed = {'1', '0', '1', '0', '0', '1', '0', '1', '0', '0', '0', '1'};
  EXPECT_EQ(BitCharsToHex(mixed.data(), 12), "A510");
  EXPECT_EQ(BitsToHex(bytes, 0), "");
}

// A dialog with one field exchanging a real number.
class RealDialog : public mfclite::CDialog {
public:
  explicit RealDialog(bool noDecimals) : CDialog(Template()), noDecimals_(noDecimals) {}
  void DoDataExchange(mfclite::CDataExchange& dx) override {
    (noDecimals_ ? ExchangeRealNoDecimals : ExchangeReal)(dx, 100, value);
  }
  std::string Field() const { return GetDlgItemText(100); }
  double value = 0;

private:
  static winlite::DialogTemplate Template() {
    winlite::DialogTemplate dialog;
    dialog.caption = "Real";
    dialog.cx = 100;
    dialog.cy = 30;
    dialog.items = {{winlite::WC_EDIT, "", 100, 7, 7, 80, 12, winlite::WS_TABSTOP}};
    return dialog;
  }
  bool noDecimals_;
};

using RealFieldTest = HeadlessTest;

TEST_F(RealFieldTest, TinyValuesShowWithAnExponentOthersWithFourDecimals) {
  const struct {
    double value;
    bool noDecimals;
    const char* shown;
  } cases[] = {
      {0.00005, false, "5.000E-05"}, {0.0, false, "0.0000"},     {-0.00005, false, "-5.000E-05"},
      {0.0001, false, "0.0001"},     {12.5, false, "12.5000"},   {0.00005, true, "5E-05"},
      {2.6, true, "3"},              {0.0, true, "0"},
  };
  for (const auto& c : cases) {
    RealDialog dialog(c.noDecimals);
    dialog.value = c.value;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.Field(), c.shown) << c.value;
  }
}

TEST_F(RealFieldTest, TakingTheFieldBackKeepsTheValueAndAnEmptyFieldFails) {
  RealDialog dialog(false);
  dialog.value = 1.5;
  ASSERT_TRUE(dialog.Create());
  dialog.SetDlgItemText(100, "7");
  EXPECT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.value, 1.5);
  EXPECT_TRUE(recorder.boxes.empty());
  dialog.SetDlgItemText(100, "");
  EXPECT_FALSE(dialog.UpdateData(true));
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(winlite::GetFocus(), dialog.GetDlgItem(100));
}

}  // namespace
