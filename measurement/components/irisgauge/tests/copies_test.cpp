// copies_test.cpp - what a copy of an eye export visitor and of an eye terminal holds
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crlflines.h"
#include "eyemodelfixture.h"
#include "irisgauge/qzEYEDataExport.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "qzframework/qzExportWriter.h"

namespace {

TEST(EyeCopies, VisitorCopiesWalkOnFromTheSamePointThroughTheSameWriter) {
  EyeModelFixture f;
  CqzEYEDataPort* port = f.AddPort(1);
  CqzEYEDataTerminal* three = f.AddTerminal(port, 1);
  CqzEYEDataTerminal* one = f.AddTerminal(port, 2, "Clock In");
  const std::vector<_ViEyeDiagramData> records = {{{1e-10, 0.1, 100, 1, 1, 0}, false},
                                                  {{2e-10, 0.2, 100, 2, 2, 0}, false},
                                                  {{3e-10, 0.3, 100, 3, 3, 0}, false}};
  three->DataAppend(records.data(), 3);
  one->DataAppend(records.data(), 1);

  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  CqzExportWriter writer(archive, f.model.GetExportMgr());
  CqzEYEDataPointExportColVisitor source(*three, writer, 0);
  // Ends the line even when no cells were written, so each call takes exactly one line and the
  // indexes below stay fixed.
  const auto row = [&](IqzEYEDataPointExportVisitor& visitor) {
    const bool wrote = visitor.WriteNextRowCells();
    writer.EndLine();
    return wrote;
  };
  EXPECT_TRUE(row(source));  // point 1
  CqzEYEDataPointExportColVisitor copy(source);
  EXPECT_TRUE(row(copy));    // point 2
  EXPECT_TRUE(row(source));  // point 2 again: the copy's walk left the source where it was
  // Built on the other terminal, which has a single point, and with another offset. The assignment
  // must replace terminal, offset and position; keeping the old terminal would leave no point 3 to
  // write.
  CqzEYEDataPointExportColVisitor assigned(*one, writer, 1e-9);
  assigned = copy;
  EXPECT_TRUE(assigned.WriteNameCells());
  writer.EndLine();
  EXPECT_TRUE(row(assigned));  // point 3 of the copy's terminal, without the other offset
  // The copy still stands after point 2, whatever the assigned visitor wrote. Its first row here
  // is point 3 and the second finds nothing, so the conjunction is false.
  EXPECT_FALSE(row(copy) && row(copy));

  const std::vector<std::string> lines = Lines(file.Bytes());
  ASSERT_GE(lines.size(), 5u);
  EXPECT_NE(lines[0], lines[1]);
  EXPECT_EQ(lines[1], lines[2]);
  // Searching backwards from position 0 can match only at the start, so this tests that the line
  // begins with the terminal's name.
  EXPECT_EQ(lines[3].rfind(three->GetDisplayName(), 0), 0u) << lines[3];
  CqzEYEDataPointExportColVisitor third(*three, writer, 0);
  mfclite::CMemFile check;
  mfclite::CArchive checkArchive(check, mfclite::CArchive::store);
  CqzExportWriter checkWriter(checkArchive, f.model.GetExportMgr());
  // Writes the same terminal from its first point into a file of its own, with offset 0. Its third
  // line is the reference for the row the assigned visitor wrote.
  CqzEYEDataPointExportColVisitor fresh(*three, checkWriter, 0);
  for (int i = 0; i < 3; ++i) {
    fresh.WriteNextRowCells();
    checkWriter.EndLine();
  }
  EXPECT_EQ(lines[4], Lines(check.Bytes())[2]);
}

TEST(EyeCopies, TerminalCopyHasItsOwnPointsAndIndex) {
  EyeModelFixture f;
  CqzEYEDataTerminal* source = f.AddTerminal(f.AddPort(1), 1);
  std::vector<_ViEyeDiagramData> records = EyeModelFixture::Records(23, DiamondBer);
  // The grid has 23 by 23, or 529, points. Cutting it to 500 leaves it incomplete, since 500 is no
  // multiple of 23.
  records.resize(500);
  EyeModelFixture::Append(*source, records);
  CqzEYEDataTerminal copy(*source);
  ASSERT_EQ(copy.GetPointCount(), 500);
  // Every point, and every place between a point and the next, is looked up alike through the
  // copy's own index.
  int found = 0;
  for (std::size_t at = 0; at + 1 < records.size(); ++at) {
    for (const double part : {0.0, 0.5}) {
      // Part 0 gives the record itself and part 0.5 the midpoint to the next record, for delay and
      // threshold alike.
      const double delay = records[at].values[0] * (1 - part) + records[at + 1].values[0] * part;
      const double threshold = records[at].values[1] * (1 - part) + records[at + 1].values[1] * part;
      // The two start values differ, so if both lookups reported success without writing a result,
      // the comparison would fail.
      double fromSource = -1;
      double fromCopy = -2;
      const bool inSource = source->InterpolateBER(delay, threshold, fromSource);
      ASSERT_EQ(copy.InterpolateBER(delay, threshold, fromCopy), inSource) << at;
      if (inSource) {
        EXPECT_EQ(fromCopy, fromSource);
        ++found;
      }
    }
  }
  // Guards against a loop that agrees only because nothing is found: of the 998 lookups, 499
  // places with two parts each, more than 400 must succeed.
  EXPECT_GT(found, 400);
  const std::vector<_ViEyeDiagramData> more = {{{5e-9, 2.0, 100, 50, 50, 0}, false}};
  copy.DataAppend(more.data(), 1);
  EXPECT_EQ(copy.GetPointCount(), 501);
  EXPECT_EQ(source->GetPointCount(), 500);
  // The source's index still holds its own 500 points alone.
  for (std::size_t at = 0; at + 1 < records.size(); at += 7) {
    double ber = -1;
    double again = -2;
    const double delay = (records[at].values[0] + records[at + 1].values[0]) / 2;
    const bool inCopy = copy.InterpolateBER(delay, records[at].values[1], ber);
    // Only whether the place is found is compared here, at every seventh record, after the copy
    // alone has gained a point.
    EXPECT_EQ(source->InterpolateBER(delay, records[at].values[1], again), inCopy);
  }
  EXPECT_EQ(source->GetDataPoints().back().GetDelay(), records.back().values[0]);
  EXPECT_EQ(copy.GetDisplayName(), source->GetDisplayName());
  EXPECT_EQ(copy.Model(), source->Model());
}

TEST(EyeCopies, TerminalCopyKeepsColourAndResultsWithAllPassedSaved) {
  CqzEYEDataTerminal unassigned("Data In", 1, 1, nullptr);
  CqzEYEDataTerminal unassignedCopy(unassigned);
  EXPECT_EQ(unassignedCopy.GetColor(), CqzEYEDataTerminal::kNoColour);

  CqzEYEDataTerminal source("Data In", 1, 2, nullptr);
  source.SetColor(0x00336699);
  const CqzEYEDataPassFailAnalysisResults failed(false);
  const CqzEYEDataPassFailAnalysisResults passed(true);
  // The source's saved record is the failed one, its current one all passed.
  source.GetPassFailResultsSubject().SetValue(failed);
  source.GetPassFailResultsSubject().SetValue(passed);
  // A precondition for the last check: the source must differ from its saved record, otherwise an
  // unchanged copy would prove nothing.
  ASSERT_TRUE(source.GetPassFailResultsSubject().IsChanged());
  CqzEYEDataTerminal copy(source);
  EXPECT_EQ(copy.GetColor(), 0x00336699u);
  EXPECT_TRUE(copy.GetPassFailResultsSubject().Value() == passed);
  // The copy's saved record is a fresh all-passed one, so nothing differs from it.
  EXPECT_FALSE(copy.GetPassFailResultsSubject().IsChanged());
}

TEST(EyeCopies, CopiedObserversNeverReachAGoneSource) {
  EyeModelFixture f;
  CqzEYEDataTerminal* source = f.AddTerminal(f.AddPort(1), 1);
  EyeModelFixture::Append(*source, EyeModelFixture::Records(11, DiamondBer));
  // The test owns this copy; the data manager does not. Declared after the fixture, it is also
  // destroyed first, while the manager it is later attached to still exists.
  auto copy = std::make_unique<CqzEYEDataTerminal>(*source);
  // Destroys the source terminal but leaves the copy. An observer still bound to the source would
  // be called by the attribute changes that follow.
  f.Data().Clear(true);
  // The source is gone; the attributes it observed change.
  f.model.GetAttributes().GetBERThreshold().SetValue(1e-6);
  f.model.GetAttributes().GetAnalyzeErrors().SetValue(1);
  // The copy is given its manager before it is initialised, and the next attribute change then
  // runs with the copy attached.
  copy->SetModel(&f.Data());
  copy->Initalize();
  f.model.GetAttributes().GetAnalyzeErrors().SetValue(0);
  // The 11 by 11 grid gives 121 points, which neither the source's end nor the attribute changes
  // may alter.
  EXPECT_EQ(copy->GetPointCount(), 121);
}

}  // namespace
