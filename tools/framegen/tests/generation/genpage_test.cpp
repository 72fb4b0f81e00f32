// genpage_test.cpp - the Generation/Expected page's controls: its start, the steps and field
// checks, the address fields, the payload choice, the modes and what a run refuses to write
#include "genpagefixture.h"
#include "winlite/dropfiles.h"

namespace {

using namespace genpage;

TEST_F(GenPageTest, StartsWithTheDefaults) {
  EXPECT_EQ(Text(kDataLength), "1500");
  EXPECT_EQ(Text(kGap), "516");
  EXPECT_EQ(Text(kFrameCount), "1");
  EXPECT_TRUE(Checked(kOutput10G));
  EXPECT_FALSE(Checked(kOutputXaui));
  EXPECT_TRUE(Checked(kSingle));
  EXPECT_FALSE(Enabled(kFrameCount));
  EXPECT_EQ(mfclite::CComboBox(page.GetDlgItem(kPayload)).GetLBText(
                mfclite::CComboBox(page.GetDlgItem(kPayload)).GetCurSel()),
            "All 0s");
  EXPECT_EQ(Text(kDestination), "00-00-C6-55-55-55");
  EXPECT_EQ(Text(kSource), "00-00-C6-AA-AA-AA");
  EXPECT_TRUE(Checked(kPatchScrambler));
  EXPECT_TRUE(Checked(kEndNegative));
  EXPECT_FALSE(Enabled(kEndNegative));
  EXPECT_FALSE(Enabled(kCodingOff));
  EXPECT_FALSE(winlite::IsWindowVisible(page.GetDlgItem(kPayloadFileField)));
  EXPECT_FALSE(winlite::IsWindowVisible(page.GetDlgItem(kSquareWave)));
  EXPECT_TRUE(app.output10G);
  EXPECT_FALSE(app.outputXaui);
}

TEST_F(GenPageTest, StepsWrapAndTheGapFollowsTheOutput) {
  Step(kDataLengthSpin, 1);
  EXPECT_EQ(Text(kDataLength), "46");
  Step(kDataLengthSpin, -1);
  EXPECT_EQ(Text(kDataLength), "1500");
  Click(kMultiple);
  Step(kFrameCountSpin, -1);
  EXPECT_EQ(Text(kFrameCount), "4000");
  Step(kFrameCountSpin, 1);
  EXPECT_EQ(Text(kFrameCount), "1");
  Click(kOutputXaui);
  EXPECT_EQ(Text(kGap), "264");
  EXPECT_TRUE(app.outputXaui);
  EXPECT_TRUE(Enabled(kEndNegative));
  EXPECT_FALSE(Enabled(kPatchScrambler));
  // A step up leaves the accepted gap and climbs to the next one; a step down comes back.
  Step(kGapSpin, 1);
  EXPECT_EQ(Text(kGap), "520");
  Step(kGapSpin, -1);
  EXPECT_EQ(Text(kGap), "264");
  Click(kOutput10G);
  EXPECT_EQ(Text(kGap), "516");
  Type(kDataLength, "46");
  EXPECT_EQ(Text(kGap), "944");
  Type(kDataLength, "9999");
  EXPECT_EQ(Text(kDataLength), "1500");
  Click(kScramblerOff);
  EXPECT_FALSE(Enabled(kPatchScrambler));
  Click(kScramblerOff);
  EXPECT_TRUE(Enabled(kPatchScrambler));
}

TEST_F(GenPageTest, BadNumbersStopAtTheirField) {
  Click(kMultiple);
  Type(kFrameCount, "5000");
  EXPECT_EQ(Text(kFrameCount), "4000");
  // Leaving the gap takes the fields in order: the frame count refuses, and gets the focus.
  page.SetDlgItemText(kFrameCount, "x");
  page.SetDlgItemText(kDataLength, "-3");
  Type(kGap, "20");
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(winlite::GetFocus(), page.GetDlgItem(kFrameCount));
  recorder.boxes.clear();
  page.SetDlgItemText(kFrameCount, "2");
  winlite::SetFocus(page.GetDlgItem(kMode));
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Please enter a positive integer."});
  EXPECT_EQ(winlite::GetFocus(), page.GetDlgItem(kDataLength));
  EXPECT_EQ(app.frameCount, 2) << "the fields before the failing one are taken";
  EXPECT_EQ(app.dataLength, 1500u);
}

TEST_F(GenPageTest, AddressFields) {
  Type(kDestination, "aa-bb-cc-dd-ee-ff");
  EXPECT_EQ(Text(kDestination), "AA-BB-CC-DD-EE-FF");
  EXPECT_EQ(app.destinationValue, 0xAABBCCDDEEFFu);
  Type(kDestination, "AA:BB");
  EXPECT_EQ(Text(kDestination), "AA-BB-CC-DD-EE-FF");
  Type(kDestination, "00-00-c6-55-55-55");
  Choose(kAddressKind, 1);
  EXPECT_EQ(Text(kDestination), "01-00-C6-55-55-55");
  Choose(kAddressKind, 2);
  EXPECT_EQ(Text(kDestination), "FF-FF-FF-FF-FF-FF");
  Choose(kAddressKind, 0);
  EXPECT_EQ(Text(kDestination), "00-00-C6-55-55-55");
  Type(kSource, "");
  EXPECT_EQ(Text(kSource), "00-00-C6-AA-AA-AA");
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(GenPageTest, FromFileCancelledIsAllZerosAndADroppedFileIsThePayload) {
  AnswerFiles("");
  Choose(kPayload, 11);
  EXPECT_EQ(mfclite::CComboBox(page.GetDlgItem(kPayload)).GetCurSel(), 0);
  EXPECT_EQ(app.payloadKind, kAllZeros);
  const std::string dropped = (folder / "payload.bin").string();
  std::FILE* file = std::fopen(dropped.c_str(), "wb");
  std::fputs("abc", file);
  std::fclose(file);
  EXPECT_TRUE(winlite::DropFiles(page.m_hWnd, {dropped}));
  EXPECT_EQ(mfclite::CComboBox(page.GetDlgItem(kPayload)).GetCurSel(), 11);
  EXPECT_EQ(app.payloadKind, kPayloadFile);
  EXPECT_EQ(app.payloadPath, dropped);
  EXPECT_TRUE(winlite::IsWindowVisible(page.GetDlgItem(kPayloadFileField)));
  EXPECT_EQ(Text(kPayloadFileField), dropped);
  Choose(kPayload, 4);
  EXPECT_EQ(app.payloadOrder, 7);
  EXPECT_FALSE(winlite::IsWindowVisible(page.GetDlgItem(kPayloadFileField)));
  // A payload file is read as it is named: no segment extension is added to it.
  const std::string chosen = (folder / "rawpayload").string();
  AnswerFiles(chosen);
  Choose(kPayload, 11);
  EXPECT_EQ(app.payloadKind, kPayloadFile);
  EXPECT_EQ(app.payloadPath, chosen);
  EXPECT_EQ(Text(kPayloadFileField), chosen);
}

TEST_F(GenPageTest, ALongPayloadPathIsShownToItsEnd) {
  const std::string dropped = (folder / (std::string(120, 'p') + ".bin")).string();
  std::fclose(std::fopen(dropped.c_str(), "wb"));
  EXPECT_TRUE(winlite::DropFiles(page.m_hWnd, {dropped}));
  EXPECT_TRUE(ShowsItsEnd(page.GetDlgItem(kPayloadFileField)));
  Choose(kPayload, 4);
  const std::string chosen = (folder / (std::string(120, 'c') + ".bin")).string();
  AnswerFiles(chosen);
  Choose(kPayload, 11);
  EXPECT_EQ(Text(kPayloadFileField), chosen);
  EXPECT_TRUE(ShowsItsEnd(page.GetDlgItem(kPayloadFileField)));
}

TEST_F(GenPageTest, TestModesAreSingleAndFileOnly) {
  app.connected = true;
  app.ports.resize(2);
  page.OnSetActive();
  EXPECT_TRUE(Enabled(kToDevice));
  Click(kMultiple);
  Type(kFrameCount, "7");
  for (int position = 1; position < 8; ++position) {
    Choose(kMode, position);
    EXPECT_TRUE(Checked(kSingle)) << position;
    EXPECT_EQ(Text(kFrameCount), "1") << position;
    EXPECT_FALSE(Enabled(kToDevice)) << position;
    EXPECT_FALSE(Enabled(kPayload)) << position;
    EXPECT_EQ(winlite::IsWindowVisible(page.GetDlgItem(kSquareWave)), position == 3) << position;
  }
  Choose(kMode, 0);
  EXPECT_TRUE(Enabled(kToDevice));
  EXPECT_TRUE(Enabled(kPayload));
  app.ports.clear();
  page.OnSetActive();
  EXPECT_FALSE(Enabled(kToDevice));
}

TEST_F(GenPageTest, NothingIsWrittenForNoFramesOrACancelledDialog) {
  Click(kMultiple);
  Type(kFrameCount, "0");
  EXPECT_EQ(Text(kFrameCount), "0");
  ToFile("none");
  AnswerFiles("");
  Click(kToFile);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
