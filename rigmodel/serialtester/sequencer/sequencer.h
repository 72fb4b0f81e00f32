// sequencer.h - the sequencers of the serial tester's generator and analyzer
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "rigmodel/lumitransaction.h"
#include "serialtester/sequencer/detectword.h"

class KESS_DBInterface;
class LumiProgramSource;
class STSegment;

// Keeps a module's hardware sequencer in step with the selected pattern. After a transaction
// Generate re-reads the pattern state; when it changed, the pattern segment is rolled out to
// fit the data multiplexer, a program is built for it, and the writes WriteUserCommand,
// WriteData and WriteProgram (run by the application in its own transactions) bring the
// user command, the segment download description and the program to the module.
//   LumiSequencerGenerator sequencer(&application, systemKind, MakeLumiProgramSource());
//   sequencer.Init(conditions);
//   sequencer.Generate(0, conditions);   // after each transaction
class LumiSequencer : public LumiTransActionAware {
public:
  static constexpr std::uint64_t kRollOutLimit = 0x2000000;
  // Pattern classes of the pattern select.
  enum PatternClass : int { kUserPattern = 0, kMemoryPattern = 1, kHardwarePattern = 2 };
  // Block types: what a program plays and which segments it needs.
  enum BlockType : int { kNoBlock = 0, kInitialBlock = 1, kPrbsBlock = 2, kPatternA = 3,
                         kPatternB = 4, kPatternsAB = 5 };

  ~LumiSequencer() override;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Refresh(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Store(STSetting* setting, ConditionList& conditions) override;
  ExState Recall(STSetting* setting, ConditionList& conditions) override;
  ExState Reset(ConditionList& conditions) override;

  virtual ExState Init(ConditionList& conditions);
  virtual ExState ReadPatternState(ConditionList& conditions);
  ExState Generate(int start, ConditionList& conditions);
  ExState WriteUserCommand(ConditionList& conditions);
  ExState WriteData(ConditionList& conditions);
  ExState WriteProgram(ConditionList& conditions);
  void ReleaseSegments();

  static int ClassOfPattern(int patternSelect);

  bool Regenerating() const { return regenerate_ != 0; }
  void ClearRegenerate() { regenerate_ = 0; }
  long Multiplexer() const { return multiplexer_; }
  int PatternSelect() const { return patternSelect_; }
  const DataParcel& Description() const { return description_; }
  const Dstring& Program() const { return program_; }
  const char* Connector() const { return connector_; }
  // The kind the module's program gives to the sequencer state number it reports.
  int StateKind(int number) const;

protected:
  // Segment positions: pattern A, pattern B, target A, target B.
  enum SegmentIndex : int { kPatA, kPatB, kTarA, kTarB, kSegmentCount };

  LumiSequencer(LumiApplication* application, int moduleKind, int systemKind,
                std::unique_ptr<LumiProgramSource> programs);

  // The subclass's program for the pattern class: sets the block type (kNoBlock builds
  // nothing) and, for memory patterns, the roll-out length and segment length.
  virtual ExState BuildProgram(int patternClass, int& blockType, std::uint64_t& rollOut,
                               std::uint32_t& segmentWords, ConditionList& conditions) = 0;
  // The step between the segment fetch and the download description: the generator rolls out.
  virtual ExState PrepareTargets(int blockType, std::uint64_t rollOut, ConditionList& conditions);
  virtual void ClearPrepared() {}
  virtual bool Alternating() const { return false; }
  virtual const char* SettingEntry() const = 0;
  // The module's own segment and its coding, made at Init.
  ExState MakeOwnSegment(const char* name, const char* coding, ConditionList& conditions);

  // Roll-out length of pattern A into rollOut and the segment length into segmentWords;
  // writes the rolled-out length to the module.
  ExState RollOutLength(std::uint64_t& rollOut, std::uint32_t& segmentWords,
                        ConditionList& conditions);
  // Copies pattern A into target A (type 3), B into target B (4), or both (5), cyclically
  // repeated to rollOut words.
  ExState RollOut(int blockType, std::uint64_t rollOut, ConditionList& conditions);
  void PrepareData(int blockType, std::uint32_t count);
  void ComposeProgram(int blockType, const Dstring& program);
  ExState ReadUInt(const Dstring& property, const char* port, unsigned long& value,
                   ConditionList& conditions);
  KESS_DBInterface& Database() const;

  bool IsGenerator() const;
  STSegment* segments_[kSegmentCount] = {};
  std::string segmentNames_[kSegmentCount];
  std::string ownSegment_;
  Dstring program_;
  LumiProgramSource& Programs() { return *programs_; }

private:
  ExState FetchSegment(int index, int mode, ConditionList& conditions);
  ExState FetchBlockSegments(int blockType, ConditionList& conditions);
  ExState CopyRolledOut(STSegment& source, STSegment& target, std::uint64_t rollOut,
                        ConditionList& conditions);

  int moduleKind_;
  int systemKind_;
  long multiplexer_ = 0;
  int patternSelect_ = 4;
  bool patternChanged_ = false;
  unsigned char regenerate_ = 0;
  std::unique_ptr<LumiProgramSource> programs_;
  const char* connector_;
  DataParcel description_;
};

// The generator's sequencer: plays pattern A, or with the alternate pattern A and B by the
// alternate change settings.
class LumiSequencerGenerator : public LumiSequencer {
public:
  LumiSequencerGenerator(LumiApplication* application, int systemKind,
                         std::unique_ptr<LumiProgramSource> programs);
  ExState Init(ConditionList& conditions) override;
  ExState ReadPatternState(ConditionList& conditions) override;

protected:
  ExState BuildProgram(int patternClass, int& blockType, std::uint64_t& rollOut,
                       std::uint32_t& segmentWords, ConditionList& conditions) override;
  bool Alternating() const override { return alternate_ != 0; }
  const char* SettingEntry() const override { return "Generator"; }

private:
  int AlternateChoice(std::uint32_t n);

  unsigned long alternate_ = 0, changeMode_ = 0, changeSelect_ = 0, changeSource_ = 0;
  unsigned long triggerAlternate_ = 0, triggerMode_ = 0;
};

// The analyzer's sequencer: also finds the detect word it synchronises on, answers the
// detect-word queries and builds the expected data of single-bit and block error detection.
class LumiSequencerAnalyzer : public LumiSequencer {
public:
  static constexpr unsigned long kDefaultTimeOutMs = 600000;

  LumiSequencerAnalyzer(LumiApplication* application, int systemKind,
                        std::unique_ptr<LumiProgramSource> programs);
  ExState Init(ConditionList& conditions) override;
  ExState ReadPatternState(ConditionList& conditions) override;
  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState DownloadDetectWord(ConditionList& conditions);

  virtual ExState PrepareExpectedData(int blockType, std::uint64_t rollOut, ConditionList& conditions);
  ExState RollOutExpectedData(int blockType, std::uint64_t rollOut, ConditionList& conditions);

  const DataParcel& DetectWord() const { return detectWord_; }
  const LumiDetectWord& Search() const { return search_; }

protected:
  ExState BuildProgram(int patternClass, int& blockType, std::uint64_t& rollOut,
                       std::uint32_t& segmentWords, ConditionList& conditions) override;
  ExState PrepareTargets(int blockType, std::uint64_t rollOut, ConditionList& conditions) override;
  void ClearPrepared() override { detectWord_.length(0); }
  const char* SettingEntry() const override { return "Analyzer"; }

private:
  ExState FindDetectWord(ConditionList& conditions);
  void BuildExpectedSegment(STSegment& expected, std::uint64_t address, std::uint64_t count);

  DataParcel detectWord_;
  LumiDetectWord search_;
  // How far the stored pattern A is rotated from the user's pattern to start with its detect word.
  std::uint64_t rotation_ = 0;
  unsigned long timeOut_ = kDefaultTimeOutMs;
  unsigned long errorDetectMode_ = 0, locationAddress_ = 0, blockStart_ = 0, blockLength_ = 1;
  unsigned long gateBurst_ = 0;
};
