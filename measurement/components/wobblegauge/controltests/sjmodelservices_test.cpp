// sjmodelservices_test.cpp - what the spectral-jitter control answers from its model: the export's
// disk-space check counts the live measurement's spectrum points, four bytes each, and copying is
// offered whenever no measurement runs
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "com/bstr.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace {

// Two tests build the control in process through its own CreateInstance, then cast the interface
// pointer back to the implementing class to reach the model behind it. They fill or switch that
// model directly, so no instrument and no run are needed, and then ask the export support or the
// public interface for its answer.
TEST(SpecJitDiskSpaceTest, TheCheckNeedsFourBytesPerSpectrumPoint) {
  com::ComPtr<IqzMeasureSpectralJitter> object;
  ASSERT_EQ(CqzMeasureSpectralJitter::CreateInstance(nullptr, IqzMeasureSpectralJitter::Iid(), object.ReceiveVoid()),
            S_OK);
  auto* control = static_cast<CqzMeasureSpectralJitter*>(object.Get());
  CqzSPECJITDataMgr& data = control->GetSpecJitModel().GetDataMgr();
  CqzSPECJITDataTerminal* terminal = data.AddTerminal(data.AddPort("Analyzer", 1), "In", 1, true);
  const std::vector<float> powers = {1.0f, 2.0f, 3.0f};
  const double frequencies[] = {1e3};
  const double topPowers[] = {0.5};
  // The spectrum is the three powers; the single frequency and power pair at the end is the
  // dominant-frequency list and adds nothing to the size. Three points at four bytes give the 12.0
  // expected below.
  terminal->Fill(100.0f, 1.0f, 3.0f, 6.0f, powers.data(), 3, 1e-9, 1, frequencies, topPowers);

  BSTR root = com::BstrFromUtf8(std::filesystem::temp_directory_path().string());
  // No real size is negative, so a figure left unwritten cannot pass the checks.
  double required = -1, available = -1;
  VARIANT_BOOL enough = VARIANT_FALSE;
  EXPECT_EQ(control->GetExportSupport().CheckDiskSpace(root, &required, &available, &enough), S_OK);
  SysFreeString(root);
  EXPECT_EQ(required, 12.0);
  EXPECT_GT(available, 0.0);
  EXPECT_EQ(enough, VARIANT_TRUE);
}

TEST(SpecJitClipboardOfferTest, CopyIsOfferedWhileNoMeasurementRuns) {
  com::ComPtr<IqzMeasureSpectralJitter> object;
  ASSERT_EQ(CqzMeasureSpectralJitter::CreateInstance(nullptr, IqzMeasureSpectralJitter::Iid(), object.ReceiveVoid()),
            S_OK);
  auto* control = static_cast<CqzMeasureSpectralJitter*>(object.Get());
  VARIANT_BOOL available = VARIANT_FALSE;
  ASSERT_EQ(object->IsCopyAvailable(&available), S_OK);
  EXPECT_EQ(available, VARIANT_TRUE);
  // The run flag is set by hand on the same control, so the changed answer can only come from it.
  control->GetSpecJitModel().GetRunState().Running().SetValue(true);
  ASSERT_EQ(object->IsCopyAvailable(&available), S_OK);
  EXPECT_EQ(available, VARIANT_FALSE);
  // The flag goes back before the control is released, so its teardown does not meet a running
  // state.
  control->GetSpecJitModel().GetRunState().Running().SetValue(false);
}

}  // namespace
