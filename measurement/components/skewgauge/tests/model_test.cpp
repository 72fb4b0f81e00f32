// model_test.cpp - the output timing model: its state in one order of tagged parts, damaged tags
// and counts refused, copying marked data over the clipboard, and the measurement file read by
// olefile
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clipboardblock.h"
#include "memstream.h"
#include "qzframework/persist/qzPersistItem.h"
#include "skewmodelfixture.h"
#include "storagecontrol.h"
#include "testfiles.h"
#include "winlite/clipboard.h"

namespace {

std::size_t Offset(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  return std::size_t(std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) - bytes.begin());
}

struct SkewModel : SkewModelFixture {
  void SetUp() override {
    SkewModelFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(ClockOnTheThirdTerminal());
  }
};

TEST_F(SkewModel, StateHoldsThePartsInOrderAndComesBack) {
  model.GetSetup().SetTimingResolution(0.02, UnitInterval);
  model.GetDUTAttributes().GetBERThreshold().SetValue(1e-9);
  MemStream stream;
  ASSERT_EQ(model.PersistSave(stream, TRUE, 11), S_OK);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  const std::vector<std::string> tags = {".?AVCqzDUTMeasS", ".?AVCqzDUTDataM", ".?AVCqzExportMg", ".?AVCqzDUTMeasM"};
  for (std::size_t k = 1; k < tags.size(); ++k) EXPECT_LT(Offset(bytes, tags[k - 1]), Offset(bytes, tags[k])) << k;
  // No copied data sets: the count 0 ends the state.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()), std::vector<std::uint8_t>(4, 0));

  CqzDUTMeasModel loaded;
  loaded.Initalize();
  stream.Rewind();
  ASSERT_EQ(loaded.PersistLoad(stream, 11), S_OK);
  EXPECT_EQ(loaded.GetDUTAttributes().GetBERThreshold().Value(), 1e-9);
  // An offline setup is stored as such, without its parameters.
  double resolution = 0;
  TimingUnitEnums unit = Seconds;
  loaded.GetSetup().GetTimingResolution(resolution, unit);
  EXPECT_EQ(resolution, 0.001);
  CqzDUTDataPort* back = loaded.GetDataMgr().GetPort(1);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->GetClockDataTerminal(), nullptr);
  EXPECT_EQ(back->GetClockDataTerminal()->GetTerminalId(), 2);
  EXPECT_EQ(back->GetTerminalList().size(), 3u);
  EXPECT_TRUE(back->IsCalculable());
  EXPECT_DOUBLE_EQ(back->GetPhaseMargin(), port->GetPhaseMargin());
  EXPECT_DOUBLE_EQ(back->GetClockIntersection(), port->GetClockIntersection());
  EXPECT_FALSE(loaded.HasCopiedData());

  // A setup tag of another class refuses the state.
  std::vector<std::uint8_t> damaged = bytes;
  damaged[Offset(bytes, tags[0]) + 8] = 'X';
  MemStream wrong;
  wrong.Append(damaged);
  wrong.Rewind();
  CqzDUTMeasModel refused;
  refused.Initalize();
  EXPECT_EQ(refused.PersistLoad(wrong, 11), CqzPersistItem::kDocfileCorrupt);
  // A count of copied data sets past the bytes left as well.
  damaged = bytes;
  std::fill(damaged.end() - 4, damaged.end() - 1, 0xff);
  MemStream counted;
  counted.Append(damaged);
  counted.Rewind();
  EXPECT_EQ(refused.PersistLoad(counted, 11), CqzPersistItem::kDocfileCorrupt);
}

TEST_F(SkewModel, MarkedDataGoOverTheClipboardAsCopiedDataSets) {
  EmptyTheClipboard();
  ExpectNothingMarkedCopiesTheEndByteAlone(model, CqzDUTMeasModel::kClipboardFormat);

  early->SetMarkedForCopy(true, true);
  ASSERT_EQ(model.CopyDataToClipboard(), S_OK);
  CqzDUTMeasModel target;
  target.Initalize();
  ASSERT_EQ(target.PasteData(), S_OK);
  ASSERT_EQ(target.GetCopiedData().size(), 1u);
  CqzDUTDataMgr& copied = target.GetCopiedData().front();
  EXPECT_TRUE(copied.IsCopied());
  CqzDUTDataPort* pasted = copied.GetPort(1);
  ASSERT_NE(pasted, nullptr);
  ASSERT_NE(pasted->GetClockDataTerminal(), nullptr);
  ASSERT_NE(copied.GetTerminal(1, 0), nullptr);
  EXPECT_EQ(copied.GetTerminal(1, 1), nullptr);
  EXPECT_EQ(copied.GetTerminal(1, 0)->GetDisplayName(), "[1:0] D0 (Copied)");
  EXPECT_DOUBLE_EQ(copied.GetTerminal(1, 0)->GetFirstIntersection(), early->GetFirstIntersection());

  // While a measurement runs nothing is copied.
  ExpectACopyDuringARunLeavesNothingToPaste(model, model.GetPlugNPlayState().Running());
  EXPECT_EQ(ClipboardBlock(CqzDUTMeasModel::kClipboardFormat), "none");
  EXPECT_EQ(target.ClearCopiedData(), S_OK);
  EXPECT_FALSE(target.HasCopiedData());

  // A damaged entry fails the paste with E_FAIL and leaves nothing of itself.
  winlite::OpenClipboard(nullptr);
  winlite::SetClipboardData(winlite::RegisterClipboardFormat(CqzDUTMeasModel::kClipboardFormat),
                            std::string("\x01.?AVCqzDUTDataX", 17));
  winlite::CloseClipboard();
  EXPECT_EQ(target.PasteData(), E_FAIL);
  EXPECT_FALSE(target.HasCopiedData());
}

TEST_F(SkewModel, OlefileReadsTheMeasurementFile) {
  StorageControl* control = new StorageControl(
      model.GetClassId(), [this](IStream* stream) { return model.PersistSave(stream, TRUE, 11); },
      [this](IStream* stream) { return model.PersistLoad(stream, 11); });
  *model.GetControlSlot() = control;
  TempFolder folder;
  const std::string path = folder.File("timing.mcp");
  ASSERT_EQ(model.SaveMeasurement(path), S_OK);
  *model.GetControlSlot() = nullptr;
  control->Release();
  const std::string script = folder.File("read.py");
  WriteWholeFile(script, R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
print(ole.getclsid("QZ Measurement Control"))
print(ole.exists("QZ File Information"))
state = ole.openstream("QZ Measurement Control/State").read()
tags = [b".?AVCqzDUTMeasS", b".?AVCqzDUTDataM", b".?AVCqzExportMg", b".?AVCqzDUTMeasM", b".?AUConversionC"]
print(all(state.find(t) > 0 for t in tags) and sorted(tags[:4], key=state.find) == tags[:4])
)");
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + script + " " + path), "A6C230CA-A36A-11D4-8136-005004D05498\nTrue\nTrue\n");
}

TEST(SkewSetup, OfflineTheKeptValuesAnswer) {
  CqzDUTMeasModel model;
  model.Initalize();
  CqzDUTMeasSetup& setup = model.GetSetup();
  const struct {
    double value;
    TimingUnitEnums unit;
  } cases[] = {{0.5, Seconds}, {0.25, UnitInterval}};
  for (const auto& c : cases) {
    setup.SetTimingResolution(c.value, c.unit);
    double value = 0;
    TimingUnitEnums unit = c.unit == Seconds ? UnitInterval : Seconds;
    setup.GetTimingResolution(value, unit);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(unit, c.unit);  // not seconds from an empty type text
  }
  setup.SetUseEdgeResOptimization(false);
  EXPECT_FALSE(setup.GetUseEdgeResOptimization());
  // The scale is the attributes' log-scale flag, logarithmic (0) while it is set.
  constexpr std::int32_t kLog = CqzDUTMeasSetupCore::kLogarithmicScale, kLinear = CqzDUTMeasSetupCore::kLinearScale;
  for (const bool logarithmic : {false, true}) {
    setup.SetLogScale(logarithmic ? kLog : kLinear);
    EXPECT_EQ(model.GetAttributes().GetLogScale().Value(), logarithmic);
    model.GetAttributes().GetLogScale().SetValue(!logarithmic);
    EXPECT_EQ(setup.GetLogScale(), logarithmic ? kLinear : kLog);
  }
  // Offline the context's flag answers.
  EXPECT_TRUE(setup.RefreshDisplayedAbs());
  ASSERT_TRUE(setup.BuildPredefinedStrings(59));
  std::vector<std::string> names;
  std::vector<std::int32_t> cookies;
  ASSERT_EQ(setup.GetPredefinedStrings(59, names, cookies), 0);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names.front(), "1e-6");
  EXPECT_EQ(names.back(), "1e-15");
  EXPECT_FALSE(setup.BuildPredefinedStrings(40));
}

}  // namespace
