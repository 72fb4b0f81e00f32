// errorlocation.h - the analyzer's error location worker: start checks, capture, result file
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/mutex.h"
#include "rigmodel/lumitransaction.h"
#include "serialtester/fetch/cyclestep.h"

class LumiLocationPort;
class LumiMeasurement;

// Carries SENSe:ELOCation: "ONCE" starts a capture around the first bit error of a memory
// pattern, which the fetch cycle follows through the analyzer's sequencer states, uploads,
// analyses and stores as a two-pattern file (expected bits, error bits) beginning at the start
// of the pattern period that holds the first error.
//   LumiErrorLocation location(&application, std::make_unique<LumiFirmwareLocationPort>(...));
//   location.Initialise(&measurement, conditions);
//   measurement.PlugCycleStep(LumiMeasurement::kLocationStep, &location);
class LumiErrorLocation : public LumiTransActionAware, public LumiCycleStep {
public:
  enum Algorithm : int { kIdle, kRunning, kErrorDetected, kUploaded, kAnalysed };
  static constexpr const char* kCurrentFile = "ELOC_RESULT_CURRENT.ptrn";
  static constexpr const char* kPreviousFile = "ELOC_RESULT_PREVIOUS.ptrn";

  LumiErrorLocation(LumiApplication* application, std::unique_ptr<LumiLocationPort> port);
  ~LumiErrorLocation() override;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Reset(ConditionList& conditions) override;
  // measurement may be null (no running flag to keep).
  ExState Initialise(LumiMeasurement* measurement, ConditionList& conditions);

  // One fetch cycle; status is the cycle's analyzer status record, whose item 5 is the
  // sequencer state number.
  ExState Step(ConditionList& conditions, bool alignmentRunning, const DataParcel& status);
  ExState CycleStep(Context& context, ConditionList& conditions) override;

  Dstring StatusText();
  unsigned long ErrorCount();
  int AlgorithmState();
  std::uint64_t FirstErrorAddress();

private:
  ExState StartChecks(ConditionList& conditions);
  ExState CheckAbort(ConditionList& conditions);
  ExState Upload(ConditionList& conditions);
  ExState UploadBits(const char* property, std::uint64_t bits, std::vector<unsigned char>& out,
                     ConditionList& conditions);
  ExState Analyse(ConditionList& conditions);
  ExState SaveResult(ConditionList& conditions);
  ExState StoreFiles(std::uint64_t length, const std::vector<unsigned char>& expected,
                     const std::vector<unsigned char>& errors, ConditionList& conditions);
  ExState Abort(ConditionList& conditions);
  void ClearCapture();
  void TakeKind(const DataParcel& status);
  void SetLocationRunning(bool running);
  void SetStatusText(const char* text);

  std::unique_ptr<LumiLocationPort> port_;
  LumiMeasurement* measurement_ = nullptr;
  unsigned long multiplexer_ = 1;
  std::vector<unsigned char> capture_, errorMemory_, expected_;
  std::uint64_t capturedLength_ = 0;
  std::uint64_t firstErrorPosition_ = 0;
  std::uint64_t firstErrorAddress_ = 0;
  unsigned long errorCount_ = 0;
  bool alignmentRunning_ = false;
  int algorithm_ = kIdle;
  Dstring statusText_;
  bool startRefused_ = false, abortRequested_ = false;
  unsigned long savedSyncState_ = 0;
  int kind_ = 0;
  // Keeps the client's queries apart from the fetch cycle's step and the commands.
  Mutex mutex_;
};
