// errordetector.h - the analyzer's error-detection mode, block and bit address kept inside the pattern memory
#pragma once

#include <cstdint>

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// The three request words a new error-detection setting raises: the pattern is reloaded, the
// run restarted and the analyzer synchronised again.
struct DetectorRequests {
  Property* changed = nullptr;  // LUMI_PATTERN_CHANGED_FLAG
  Property* runStop = nullptr;  // LUMI_RUN_STOP_REQUEST
  Property* sync = nullptr;     // LUMI_SYNC_REQUIRED

  void Find(const AnchoredItem& item);
  void Raise() const;
};

// Derives "LUMI_ERRORDETECT_MODE" from the user's block selection "LUMI_ERRORDETECT_BLOCK":
// 0 and 4 the whole pattern (0), 1 and 2 a block (2), 3 one bit address (1).
class PropHdlrLumiErrordetectMode : public PropertyHandler {
public:
  PropHdlrLumiErrordetectMode() : PropertyHandler(1) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* mode_ = nullptr;
  Property* block_ = nullptr;
  DetectorRequests requests_;
};

// The properties a block or bit-address handler keeps inside the pattern memory, all at its
// pin: the kept one, a companion (null for none) and a further property whose change runs the
// handler (null for none).
struct LumiDetectorProperties {
  const char* kept;
  const char* companion = nullptr;
  const char* alsoAnchored = nullptr;
};

// What the block and bit-address handlers share: the detection mode, the selected pattern and
// its memory length, the properties they keep and the requests they raise.
class LumiDetectorMemoryHandler : public PropertyHandler {
public:
  // Checks always from now on; finds the shared and the kept properties. The kept one is
  // anchored with the memory length, the user-pattern flag and the further property, so that
  // a change of any of them runs the handler.
  ExState Link(ConditionList& conditions) override;

protected:
  explicit LumiDetectorMemoryHandler(LumiDetectorProperties names)
      : PropertyHandler(0), names_(names) {}
  // Whether the new mode is `mode` and a memory-based pattern (user pattern or sequence) is
  // selected: only those have a memory length to keep addresses inside.
  bool MemoryPatternIn(unsigned long mode) const;
  // The new memory length as the module's signed word.
  std::int64_t MemoryLength() const;

  DetectorRequests requests_;
  Property* kept_ = nullptr;
  Property* companion_ = nullptr;

private:
  LumiDetectorProperties names_;
  Property* mode_ = nullptr;
  Property* patternSelect_ = nullptr;
  Property* memoryLength_ = nullptr;
};

// Keeps the detection block of a user pattern or sequence inside the pattern memory: the start
// (kept) below the memory length, the length (companion) between 1 and the memory length.
class PropHdlrLumiErrordetectBlockValues : public LumiDetectorMemoryHandler {
public:
  PropHdlrLumiErrordetectBlockValues()
      : LumiDetectorMemoryHandler({"LUMI_ERRORDETECT_BLOCK_START", "LUMI_ERRORDETECT_BLOCK_BLENGTH",
                                   "LUMI_ERRORDETECT_BLOCK"}) {}
  ExState Validate(ConditionList& conditions) override;
};

// Keeps the single bit error address of a user pattern or sequence below the memory length.
class PropHdlrLumiErrordetectBitErrorAddress : public LumiDetectorMemoryHandler {
public:
  PropHdlrLumiErrordetectBitErrorAddress()
      : LumiDetectorMemoryHandler({"LUMI_ERRORDETECT_ELOCATION_BEADDRESS"}) {}
  ExState Validate(ConditionList& conditions) override;
};

// Passes the user's auxiliary output mode "S2349_AUX_OUT_MODE_" on to the auxiliary output
// connector's "S2349_AUX_OUT_MODE", which its driver writes to the module.
class PropHdlrAuxMode : public PropertyHandler {
public:
  PropHdlrAuxMode() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* userMode_ = nullptr;
  Property* outputMode_ = nullptr;
};
