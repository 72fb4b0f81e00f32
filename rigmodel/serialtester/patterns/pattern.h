// pattern.h - the pattern worker of a serial tester module: selection, pattern files, segments
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "basetypes/dstring.h"
#include "rigmodel/lumitransaction.h"

class KESS_DBInterface;
class UserPattern;
struct PatternFile;

// Serves the PATTern commands of the generator (SOURce, kind 2) or the analyzer (SENSe, kind
// 5): selects what the module plays or expects (hardware PRBS, a factory PRBS variant, one of
// twelve user patterns or a pattern file by name), edits pattern files and keeps the module's
// pattern segments ("GEN_PATA", "GEN_PATB", "ANA_PATA") in step with the selection. The
// module properties on its port hold the pattern state; the worker caches them and re-reads
// them before it executes.
//   LumiPattern pattern(&application, 2);
//   pattern.Init(conditions);
//   application.PlugWorker(LumiApplication::kGeneratorSlot, &pattern);
class LumiPattern : public LumiTransActionAware {
public:
  static constexpr int kGeneratorKind = 2;
  static constexpr int kAnalyzerKind = 5;

  LumiPattern(LumiApplication* application, int moduleKind);
  ~LumiPattern() override;

  // Creates the pattern object from the default pattern and every missing user pattern file.
  ExState Init(ConditionList& conditions);
  void SetStoreRequest(unsigned char request) { storeRequest_ = request; }
  // The other module's pattern worker, which follows this one's pattern while tracking.
  void SetPartner(LumiPattern* partner) { partner_ = partner; }
  // On the generator with a nonzero flag: its pattern segment is copied to the analyzer.
  ExState TrackToAnalyzer(int flag, ConditionList& conditions);
  ExState LoadSelectedPattern(ConditionList& conditions);
  ExState ReadProperties(ConditionList& conditions);
  // One condition for a pattern file library error code; always 2.
  static ExState ReportPatternError(int code, ConditionList& conditions);

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Refresh(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Store(STSetting* setting, ConditionList& conditions) override;
  ExState Recall(STSetting* setting, ConditionList& conditions) override;
  ExState Reset(ConditionList& conditions) override;

  // Writes the pattern object (after opening file into it, when one is given) into the module's
  // segment and, with track, lets the other module follow.
  ExState LoadPatternFile(const PatternFile* file, bool track, ConditionList& conditions);
  // The hardware PRBS of polynomial index 0 to 5 (2^7-1 ... 2^31-1) in the module's segment.
  ExState LoadPrbsSegment(int polynomialIndex, bool track, ConditionList& conditions);
  // Direction 0 copies "GEN_PATA" to "ANA_PATA", 1 the other way; the target module's
  // worker then takes over this worker's pattern object.
  ExState CopySegment(int direction, ConditionList& conditions);
  // Takes over all data of the other worker's pattern object.
  ExState TakeOver(const LumiPattern& source, ConditionList& conditions);

  int ModuleKind() const { return kind_; }
  int PatternType() const { return patternType_; }
  const std::string& UserFolder() const { return userFolder_; }
  const std::string& FactoryFolder() const { return factoryFolder_; }
  const UserPattern* PatternObject() const { return pattern_.get(); }

private:
  struct Command;

  ExState SelectPattern(const Command& command, ConditionList& conditions);
  ExState CheckUserPatternNumber(int k, ConditionList& conditions);
  ExState CheckData(const Command& command, ConditionList& conditions);
  ExState MarkCurrentEdited(ConditionList& conditions);
  ExState SetOnPort(const Dstring& property, const DataItem& value, ConditionList& conditions);
  ExState LoadCurrent(ConditionList& conditions);
  // The pattern object when k is 0 and a user pattern is selected, else user pattern file k.
  bool UsesPatternObject(int k) const;
  // The file of the data folder that keeps the generator's or analyzer's edited current pattern.
  PatternFile CurrentPatternFile() const;
  // Opens the factory folder's default pattern into the pattern object.
  ExState OpenDefaultPattern(ConditionList& conditions);
  // Writes the data (and for IDATa the start bit) of command into a file or the pattern object.
  ExState WriteData(const Command& command, UserPattern* object, const PatternFile& file,
                    ConditionList& conditions);
  ExState ReadData(const Command& command, UserPattern* object, const PatternFile& file,
                   DataParcel& answer, ConditionList& conditions);
  ExState WriteSegment(const char* segmentName, int track, const char* kindText,
                       ConditionList& conditions);
  ExState ReadPatternProperty(const Dstring& property, unsigned long& value,
                              ConditionList& conditions, int mode);
  KESS_DBInterface& Database() const;
  const char* PatternSegment() const;

  unsigned char storeRequest_ = 0;
  unsigned char currentEdited_ = 0;
  int kind_;
  unsigned char selectionUnchanged_ = 0;
  std::unique_ptr<UserPattern> pattern_;
  int dataFormat_ = 1;
  int densityIndex_ = 2;
  unsigned char densityUnchanged_ = 0;
  unsigned long zeroRun_ = 0;
  unsigned char zeroRunUnchanged_ = 0;
  std::string userFolder_;
  std::string factoryFolder_;
  int patternType_ = 4;
  Dstring port_;
  std::string selectedFile_;
  int alternate_ = 0;
  int track_ = 1;
  LumiPattern* partner_ = nullptr;
};
