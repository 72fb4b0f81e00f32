// peercheck_test.cpp - outside readers of what the eye model writes: the measurement file read by
// olefile, and the export contoured by contourpy at the BER threshold
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "cfb/storage.h"
#include "eyemodelfixture.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "storagecontrol.h"
#include "testfiles.h"

namespace {

// A control whose storage holds the model's state in one stream, as the control object does.
struct ControlledModel : EyeModelFixture {
  // The three arguments are built from the base class's model, which exists before this member
  // does. Both functions capture this fixture, so the control must not be asked to save or load
  // once the fixture is gone.
  StorageControl* control = new StorageControl(
      model.GetClassId(), [this](IStream* stream) { return model.PersistSave(stream, TRUE, model.GetCurrentVersion()); },
      [this](IStream* stream) { return model.PersistLoad(stream, model.GetCurrentVersion()); });
  // The member control is already built when this body runs, so the slot receives a finished
  // object.
  ControlledModel() { *model.GetControlSlot() = control; }
  ~ControlledModel() {
    *model.GetControlSlot() = nullptr;
    // The base class destroys the model after this body, so the slot is emptied first and the
    // model is left with no pointer to a released control. The object is reference counted, hence
    // Release and not delete.
    control->Release();
  }
};

// Saves one eye to a file, lets olefile take the file apart, then loads it into a second model and
// compares the results.
TEST(EyePeers, MeasurementFileHoldsTheStateItemsInOrderAndLoadsBack) {
  TempFolder folder;
  const std::string path = folder.File("eye.mcp");
  ControlledModel saved;
  CqzEYEDataTerminal* terminal = saved.AddTerminal(saved.AddPort(1), 1);
  EyeModelFixture::Append(*terminal, EyeModelFixture::Records(21, DiamondBer));
  ASSERT_EQ(saved.model.SaveMeasurement(path), S_OK);

  const std::string script = folder.File("read.py");
  // The position test above 0 is needed beside the sort: find gives -1 for a missing tag, and a
  // missing first tag would still sort to the front.
  WriteWholeFile(script, R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
print(ole.getclsid("QZ Measurement Control"))
print(ole.openstream("QZ File Information").read().hex())
state = ole.openstream("QZ Measurement Control/State").read()
tags = [b".?AVCqzEYEMeasS", b".?AVCqzEYEDataM", b".?AVCqzExportMg", b".?AVCqzEYEMeasM"]
print(sorted(tags, key=lambda t: state.find(t)) == tags and all(state.find(t) > 0 for t in tags))
)");
  // One line for each print: the class id, the information stream's seven bytes in hex, and the
  // verdict on the tags. RunCommand returns standard output alone, so a script that stops early
  // shows here as missing lines.
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + script + " " + path),
            "3371F789-EAEF-11D4-814A-005004D05498\n02000000000000\nTrue\n");

  // A separate model with its own control, so what is compared below can have come only from the
  // file.
  ControlledModel loaded;
  ASSERT_EQ(loaded.model.LoadMeasurement(path), S_OK);
  CqzEYEDataTerminal* back = loaded.Data().GetTerminal(1, 1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetPointCount(), terminal->GetPointCount());
  EXPECT_DOUBLE_EQ(back->GetTimeEyeOpening(), terminal->GetTimeEyeOpening());
  EXPECT_DOUBLE_EQ(back->GetThresholdEyeOpening(), terminal->GetThresholdEyeOpening());
  EXPECT_DOUBLE_EQ(back->GetOptimalSampleDelay(false), terminal->GetOptimalSampleDelay(false));
  EXPECT_DOUBLE_EQ(back->GetOptimalSampleThreshold(), terminal->GetOptimalSampleThreshold());
}

// Exports the eye as text and has contourpy draw the line at 1e-6 through the exported points; the
// line's extent in each direction must match the opening the terminal calculated.
TEST(EyePeers, ContourpyFindsTheSameOpeningsInTheExport) {
  TempFolder folder;
  EyeModelFixture f;
  const int steps = 41;
  CqzEYEDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  EyeModelFixture::Append(*terminal, EyeModelFixture::Records(steps, DiamondBer));
  ASSERT_TRUE(terminal->AreResultsValid());
  // The script splits rows at commas, so the delimiter is set here and not left to the export's
  // own setting.
  BSTR comma = com::BstrFromUtf8(",");
  f.model.GetExportMgr().SetDelimiter(comma);
  SysFreeString(comma);
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  ASSERT_EQ(f.Data().Export(archive), S_OK);
  const std::string csv = folder.File("eye.csv");
  WriteWholeFile(csv, std::string(file.Bytes().begin(), file.Bytes().end()));

  const std::string script = folder.File("contour.py");
  // Points are the rows after the one headed Delay. The grid is indexed threshold first, because
  // contourpy takes rows as y. A ratio of 0 has no logarithm and is raised to 1e-300; cells
  // without a point stay NaN. The longest line found is taken as the eye's edge.
  WriteWholeFile(script, R"(import sys, numpy, contourpy
rows = [l.rstrip("\r\n").split(",") for l in open(sys.argv[1], newline="")]
start = next(i for i, r in enumerate(rows) if r[0] == "Delay") + 1
points = [tuple(float(v) for v in r[:3]) for r in rows[start:] if r[0]]
delays = sorted({p[0] for p in points}); thresholds = sorted({p[1] for p in points})
z = numpy.full((len(thresholds), len(delays)), numpy.nan)
for d, t, ber in points:
    z[thresholds.index(t), delays.index(d)] = numpy.log10(max(ber, 1e-300))
lines = contourpy.contour_generator(numpy.array(delays), numpy.array(thresholds), z).lines(numpy.log10(1e-6))
closed = max(lines, key=len)
print(closed[:, 0].max() - closed[:, 0].min(), closed[:, 1].max() - closed[:, 1].min())
)");
  std::istringstream answer(RunCommand("/usr/bin/python3 " + script + " " + csv));
  // If the script prints nothing, both stay NAN and the comparisons below fail.
  double time = NAN, threshold = NAN;
  answer >> time >> threshold;
  // 41 steps leave 40 intervals, so the tolerances are 1e-9 / 40 = 2.5e-11 in time and 1 / 40 =
  // 0.025 in threshold.
  EXPECT_NEAR(time, terminal->GetTimeEyeOpening(), 1e-9 / (steps - 1));
  EXPECT_NEAR(threshold, terminal->GetThresholdEyeOpening(), 1.0 / (steps - 1));
}

}  // namespace
