// parameterspage_test.cpp - the spectral-jitter Parameters page over a control measuring on the
// demonstration system: the depth list and the server's window list, a depth, window and offset
// applied to the instrument's measurement, the offset's unit rules and a refused offset
#include <gtest/gtest.h>

#include <sstream>

#include "propertyvalue.h"
#include "sjpagefixture.h"

namespace {

using Params = CqzSpectralJitterPropPageParameters;

// Adds no state to the fixture, whose SetUp makes the control but no measurement. Each test
// therefore calls Create before it opens the page, so that the fields have a running measurement
// to read from and write to.
class ParametersPageTest : public SpecJitPageTest {};

// Splits the control's comma-separated window list: "A,B" gives {"A", "B"}, and an empty list
// gives an empty vector, since the first getline already fails. The stream holds its own copy of
// the text, so the BSTR can be freed before the splitting.
std::vector<std::string> WindowNames(IqzMeasureSpectralJitter* control) {
  BSTR list = nullptr;
  EXPECT_EQ(control->get_FFTWindowList(&list), S_OK);
  std::istringstream names(com::Utf8FromBstr(list));
  SysFreeString(list);
  std::vector<std::string> split;
  for (std::string name; std::getline(names, name, ',');) split.push_back(name);
  return split;
}

TEST_F(ParametersPageTest, ListsTheDepthsAndTheServersWindowsWithTheMeasurementsChoice) {
  Create();
  Open(sjpage::kParametersClsid);
  const std::vector<std::string> depths = Entries(Params::kDepthId);
  // The entries checked fit a doubling at each step: index 3 is 16 x 8 = 128 Kbit, and the twelfth
  // is 16 x 2048 Kbit = 32 Mbit.
  ASSERT_EQ(depths.size(), 12u);
  EXPECT_EQ(depths.front(), "16 Kbit");
  EXPECT_EQ(depths[3], "128 Kbit");
  EXPECT_EQ(depths.back(), "32 Mbit");
  EXPECT_EQ(Selected(Params::kDepthId), "16 Kbit");
  const std::vector<std::string> windows = WindowNames(control.Get());
  // Keeps the comparison below from passing on two empty lists.
  ASSERT_GT(windows.size(), 1u);
  EXPECT_EQ(Entries(Params::kWindowId), windows);
  EXPECT_EQ(Selected(Params::kWindowId), "Uniform");
  EXPECT_EQ(Text(Params::kOffsetId), "-0.5 UI");
  EXPECT_FALSE(Dirty());
  EXPECT_TRUE(boxes.empty());
}

// The page tells the frame its 219 x 153 dialog's size; a clean page has nothing to write.
TEST_F(ParametersPageTest, ItsSizeIsItsDialogsAndACleanPageWritesNothing) {
  Create();
  // Made directly, not by class id, because DialogResource and ApplyChanges are called on the C++
  // object itself. The reference taken through QueryInterface is held by page, which keeps made
  // alive until TearDown.
  CComObject<Params>* made = nullptr;
  ASSERT_EQ(CComObject<Params>::CreateInstance(&made), S_OK);
  ASSERT_EQ(made->QueryInterface(IPropertyPage::Iid(), page.ReceiveVoid()), S_OK);
  Show();
  EXPECT_EQ(made->DialogResource().cx, 219);
  EXPECT_EQ(made->DialogResource().cy, 153);
  ExpectSizedByDialog(*made);
  IUnknown* objects[] = {control.Get()};
  EXPECT_EQ(made->ApplyChanges(objects, 1, -1), E_FAIL);
}

TEST_F(ParametersPageTest, ApplyWritesDepthWindowAndOffsetToTheMeasurement) {
  Create();
  Open(sjpage::kParametersClsid);
  const std::vector<std::string> windows = WindowNames(control.Get());
  // Picks a window other than the preselected "Uniform", so that the value read back can only come
  // from the page's write.
  const std::string other = windows.back() == "Uniform" ? windows.front() : windows.back();
  Select(Params::kDepthId, "1 Mbit");
  Select(Params::kWindowId, other);
  Retype(Params::kOffsetId, "0.25ui");
  EXPECT_TRUE(Dirty());
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_FALSE(Dirty());
  // 1 Mbit is six doublings above 16 Kbit: 16 x 64 = 1024 Kbit.
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_AcquisitionDepth, AD_16_Kbit), 6);
  BSTR window = nullptr;
  ASSERT_EQ(control->get_FFTWindow(&window), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(window), other);
  SysFreeString(window);
  EXPECT_DOUBLE_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_SamplePointOffset, 0), 0.25);
  EXPECT_EQ(Text(Params::kOffsetId), "0.25 UI");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ParametersPageTest, AnOffsetIsTakenWithOrWithoutItsUnitAndAMultiplierIsRefused) {
  Create();
  Open(sjpage::kParametersClsid);
  // The first two spellings are checked for being accepted; the value read after the loop is the
  // last one's, 0.375.
  for (const char* typed : {"0.125", "0.2 UI", "0.375ui"}) {
    Retype(Params::kOffsetId, typed);
    ASSERT_EQ(page->Apply(), S_OK) << typed;
  }
  double offset = 0;
  ASSERT_EQ(control->get_SamplePointOffset(&offset), S_OK);
  EXPECT_DOUBLE_EQ(offset, 0.375);
  EXPECT_TRUE(boxes.empty());
  // No Apply follows: leaving the edit is enough to bring the box, once the posted messages have
  // run.
  Paste(Params::kOffsetId, "5mUI");
  Settle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front(), "Engineering Edit Error: Multipliers are not allowed for this entry 5mUI\n");
  ASSERT_EQ(control->get_SamplePointOffset(&offset), S_OK);
  EXPECT_DOUBLE_EQ(offset, 0.375);
}

TEST_F(ParametersPageTest, ARefusedOffsetShowsOneSettingsErrorTheControlsValueAndKeepsThePageDirty) {
  Create();
  Open(sjpage::kParametersClsid);
  // The entry is well formed, so the edit takes it and the page turns dirty; the refusal comes
  // with Apply.
  Retype(Params::kOffsetId, "7 UI");
  ASSERT_TRUE(Dirty());
  // The firmware server refuses an offset beyond half a unit interval.
  EXPECT_EQ(page->Apply(), HRESULT(0xE0110001));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().rfind("Settings Error - Sample Point Offset: ", 0), 0u) << boxes.front();
  // The box shows the error text wrapped, so the expected text is wrapped at the same 60 before
  // the search; unwrapped, its line breaks might not match.
  EXPECT_NE(boxes.front().find(CqzTavMeasurePropPage::WrapText(LastMeasErrorText(control.Get()), 60)),
            std::string::npos)
      << boxes.front();
  EXPECT_TRUE(Dirty());
  // The field falls back to the control's value although the page still counts as dirty.
  EXPECT_EQ(Text(Params::kOffsetId), "-0.5 UI");
}

}  // namespace
