// bermodelfixture.h - a bit-error-ratio model without an instrument, holding one port with two
// terminals, and records of intervals made from their counts
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "errgauge/qzBERMeasModel.h"
#include "oneportmodelfixture.h"
#include "qzSubjectLock.h"

// The documents folder of the default log file lies in the temporary folder, never the user's,
// and goes when the tests end.
class DocumentsInTemp : public ::testing::Environment {
 public:
  DocumentsInTemp() { setenv("XDG_DOCUMENTS_DIR", folder_.c_str(), 1); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

 private:
  std::string folder_ =
      (std::filesystem::temp_directory_path() / ("errgauge-documents-" + std::to_string(getpid()))).string();
};
inline ::testing::Environment* const kDocumentsInTemp = ::testing::AddGlobalTestEnvironment(new DocumentsInTemp);

// An interval of errors split evenly between expected 0s and 1s.
inline _ViBerData Interval(std::uint32_t number, double elapsed, double compared, double errors, bool resync = false) {
  return {resync ? 1 : 0, number, elapsed, compared, errors, errors / 2, errors / 2};
}

class BerModelFixture : public OnePortModelFixture<CqzBERMeasModel, CqzBERDataPort, CqzBERDataTerminal, _ViBerData> {
 protected:
  // Judging on with the threshold used.
  void JudgeAgainst(double threshold) {
    NqzTools::CqzClassSubjectLock<CqzBERMeasModelAttributes::PassFailSubject> lock(
        model.GetAttributes().GetPassFailAnalysis());
    lock.GetObject().enabled = lock.GetObject().useThreshold = true;
    lock.GetObject().threshold = threshold;
  }
};
