// qzBERMeasModelAttributes.h - the bit-error-ratio settings that are not instrument settings:
// the log file switch and path, the data category, the grid precision and the pass/fail
// setting, each a subject
#pragma once

#include <cstdint>
#include <string>

#include "errgauge/qzBERPassFail.h"
#include "qzframework/model/qzLimitsAttributes.h"
#include "qzframework/qzMeasModelAttributesBase.h"

class CqzBERMeasModelAttributes : public CqzMeasModelAttributesBase,
                                  public CqzLimitsAttributes_t<CqzBERDataPassFailAnalysis> {
 public:
  using IntSubject = NqzTools::CqzClassSubject<std::int32_t>;
  using TextSubject = NqzTools::CqzClassSubject<std::string>;
  using PassFailSubject = LimitsSubject;

  static constexpr const char* kClassName = "CqzBERMeasModelAttributes";

  CqzBERMeasModelAttributes();

  // The shared fields, then the data category, the grid precision, the 24-byte pass/fail block,
  // the log switch and the log name in UTF-16; the first failure ends the load keeping what was
  // read.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  void PublishAll() override;
  void SetPrecision(std::int32_t digits) override { gridPrecision_.SetValue(digits); }
  std::int32_t GetPrecision() override { return gridPrecision_.Value(); }

  FlagSubject& GetUseLogFile() { return useLogFile_; }
  TextSubject& GetLogFileName() { return logFileName_; }
  IntSubject& GetDataCategory() { return dataCategory_; }
  IntSubject& GetGridPrecisionSubject() { return gridPrecision_; }

 private:
  FlagSubject useLogFile_{false};
  TextSubject logFileName_;
  IntSubject dataCategory_{0};
  IntSubject gridPrecision_{3};
};

// "BERLogFile.txt" in the user's documents folder ($XDG_DOCUMENTS_DIR, else ~/Documents, made
// with its parents when missing), else in the folder of this library.
std::string DefaultBERLogFileName();
