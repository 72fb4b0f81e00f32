// olevrun_test.cpp - the output level control created by class id from its server library runs a
// threshold sweep on the demonstration system of the firmware server program, whose simulated
// device answers it: the levels against the device's, the points singly and as an array, and the
// measurement saved and loaded back equal
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "atllite/ccombstr.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "com/safearray.h"
#include "com/server.h"
#include "com/variant.h"
#include "demolink.h"
#include "sharedserver.h"
#include "swinggauge/qzMeasureOutputLevel.h"
#include "vyrbuildtree.h"

namespace {

struct Levels {
  double one = 0;
  double zero = 0;
  double mean = 0;
  double qOne = 0;
  double qZero = 0;
  double qOptimum = 0;
};

class OlevRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_EQ(CoCreateInstance(kMeasureOutputLevelClsid, nullptr, CLSCTX_INPROC_SERVER, IqzMeasureOutputLevel::Iid(),
                               olev_.ReceiveVoid()),
              S_OK);
  }
  void TearDown() override {
    olev_.Reset();
    CoFreeUnusedLibraries();
    CoUninitialize();
    com::RegisterServerLibrary(library_, true);
    demo_.Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string LastError(IqzMeasureOutputLevel* olev = nullptr) {
    LONG code = 0;
    BSTR text = nullptr;
    (olev != nullptr ? olev : olev_.Get())->GetLastMeasError(&code, &text);
    const std::string result = com::Utf8FromBstr(text);
    SysFreeString(text);
    return result;
  }

  void Create() {
    BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(DemoEyeSession::Port()),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created = olev_->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(created, S_OK) << LastError();
    InvolveFirstEyeTerminalOnly(olev_.Get(), port_);
  }

  Levels Measured(IqzMeasureOutputLevel* olev) {
    Levels levels;
    const struct {
      AnalysisFieldEnums term;
      double* value;
    } terms[] = {{AT_OneLevel, &levels.one},
                 {AT_ZeroLevel, &levels.zero},
                 {AT_MeanLevel, &levels.mean},
                 {AT_QOneLevel, &levels.qOne},
                 {AT_QZeroLevel, &levels.qZero},
                 {AT_QOptimumThreshold, &levels.qOptimum}};
    for (const auto& term : terms) {
      VARIANT_BOOL valid = VARIANT_FALSE;
      EXPECT_EQ(olev->GetTermCalculatedValue(port_, 1, term.term, &valid, term.value), S_OK) << LastError(olev);
      EXPECT_EQ(valid, VARIANT_TRUE) << term.term;
    }
    return levels;
  }

  const std::string library_ = VyrBuildTreePath("lib/libswinggauge_server.so");
  const std::string folder_ =
      (std::filesystem::temp_directory_path() / ("olevrun-" + std::to_string(getpid()))).string();
  DemoEyeSession demo_;
  com::ComPtr<IqzMeasureOutputLevel> olev_;
  SHORT port_ = 0;
};

TEST_F(OlevRunTest, AThresholdSweepFindsTheDevicesLevelsAndComesBackFromItsFile) {
  Create();
  const simulateddut::Link link = DemoEyeLink();
  const double swing = link.oneLevel - link.zeroLevel;
  ASSERT_GT(swing, 0);
  const double step = swing / 200;
  // The Q fits take the tails' points between the device's error floor and the BER threshold.
  ASSERT_EQ(olev_->put_BERThreshold(1e-2), S_OK) << LastError();
  ASSERT_EQ(olev_->put_MinBERforQ(1e-5), S_OK) << LastError();
  ASSERT_EQ(olev_->SetSampleLowLevelThreshold(link.zeroLevel - swing / 4, Volts), S_OK) << LastError();
  ASSERT_EQ(olev_->SetSampleHighLevelThreshold(link.oneLevel + swing / 4, Volts), S_OK) << LastError();
  ASSERT_EQ(olev_->SetThresholdResolution(step, Volts), S_OK) << LastError();
  ASSERT_EQ(olev_->SynchronousRun(), S_OK) << LastError();

  LONG points = 0;
  ASSERT_EQ(olev_->GetBERDataPointCount(port_, 1, &points), S_OK) << LastError();
  EXPECT_GT(points, 200);
  LONG available = 0;
  ASSERT_EQ(olev_->DataAvailable(port_, 1, &available), S_OK);
  EXPECT_EQ(available, points);

  const Levels measured = Measured(olev_.Get());
  // The derivative's levels lie within a step (and the noise's spread) of the device's.
  const double tolerance = step + link.levelNoise;
  EXPECT_NEAR(measured.one, link.oneLevel, tolerance);
  EXPECT_NEAR(measured.zero, link.zeroLevel, tolerance);
  EXPECT_NEAR(measured.mean, (link.oneLevel + link.zeroLevel) / 2, tolerance);
  EXPECT_NEAR(measured.qOne, link.oneLevel, 0.05 * swing);
  EXPECT_NEAR(measured.qZero, link.zeroLevel, 0.05 * swing);
  // Both tails have the same noise: the optimum lies midway.
  EXPECT_NEAR(measured.qOptimum, (link.oneLevel + link.zeroLevel) / 2, step);

  // The array holds the points the single member gives.
  VARIANT data;
  VariantInit(&data);
  LONG returned = 0;
  ASSERT_EQ(olev_->GetBERDataArray(port_, 1, 0, -1, &returned, &data), S_OK) << LastError();
  EXPECT_EQ(returned, points);
  const LONG probe = points / 2;
  double threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  VARIANT_BOOL extrapolated = VARIANT_FALSE;
  ASSERT_EQ(olev_->GetBERDataPoint(port_, 1, probe, &threshold, &compared, &errors, &zeros, &ones, &extrapolated),
            S_OK);
  LONG at[2] = {probe, 0};
  VARIANT element;
  VariantInit(&element);
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_EQ(element.dblVal, threshold);
  at[1] = 1;
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_EQ(element.dblVal, compared);
  EXPECT_GT(compared, 0);
  VariantClear(&data);
  EXPECT_EQ(olev_->GetBERDataPoint(port_, 1, points, &threshold, &compared, &errors, &zeros, &ones, &extrapolated),
            E_FAIL);
  EXPECT_NE(LastError().find("Invalid data index: = " + std::to_string(points)), std::string::npos) << LastError();

  std::filesystem::create_directories(folder_);
  const std::string file = folder_ + "/olev.mcp";
  const CComBSTR path{std::string_view(file)};
  ASSERT_EQ(olev_->SaveMeasurement(path), S_OK) << LastError();
  com::ComPtr<IqzMeasureOutputLevel> loaded;
  ASSERT_EQ(CoCreateInstance(kMeasureOutputLevelClsid, nullptr, CLSCTX_INPROC_SERVER, IqzMeasureOutputLevel::Iid(),
                             loaded.ReceiveVoid()),
            S_OK);
  ASSERT_EQ(loaded->LoadMeasurement(path), S_OK) << LastError(loaded.Get());
  const Levels reloaded = Measured(loaded.Get());
  EXPECT_EQ(reloaded.one, measured.one);
  EXPECT_EQ(reloaded.zero, measured.zero);
  EXPECT_EQ(reloaded.qOne, measured.qOne);
  LONG reloadedPoints = 0;
  ASSERT_EQ(loaded->GetBERDataPointCount(port_, 1, &reloadedPoints), S_OK);
  EXPECT_EQ(reloadedPoints, points);
  loaded.Reset();
}

}  // namespace
