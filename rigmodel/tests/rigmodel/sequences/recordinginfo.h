// recordinginfo.h - test helper: a module info of a chosen kind that writes nothing
#pragma once

#include "rigmodel/sequences/moduleinfo.h"

// The base of the tests' recording infos: every mandatory step succeeds without a firmware
// call, so a test overrides only the steps it watches.
class RecordingInfo : public R23xxInfo {
public:
  RecordingInfo(int kind, const Dstring& name, unsigned group, unsigned module)
      : R23xxInfo(name, group, module), kind_(kind) {}
  int GetModuleKind() const override { return kind_; }
  ExState ReadSetup(unsigned, unsigned, bool, bool, SeqFirmware, ConditionList&) override {
    return 0;
  }
  void Reset() override {}
  ExState CheckMemory(unsigned, ConditionList&) override { return 0; }
  ExState DownloadProgram(int, unsigned, unsigned, float, float, SeqFirmware,
                          ConditionList&) override {
    return 0;
  }
  ExState DownloadData(const Dstring&, SeqFirmware, ConditionList&) override { return 0; }

private:
  int kind_;
};
