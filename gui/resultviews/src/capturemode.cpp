// capturemode.cpp - the measurement mode query and the capture modes among its answers
#include "resultviews/capturemode.h"

#include <string>

#include "basetypes/dstring.h"
#include "panelcore/frontdeskinst.h"

namespace {

// The answer is quoted: the quote and the first four characters name the mode.
std::string ModeHead(const Dstring& answer) { return std::string(answer.c_str()).substr(0, 5); }

}  // namespace

int QueryMeasurementMode(Dstring& answer, ConditionList& conditions) {
  return FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF?", answer, conditions);
}

bool IsCaptureMode(const Dstring& answer) {
  const std::string head = ModeHead(answer);
  return head == "\"CAPT" || head == "\"ECAP" || head == "\"CCAP";
}

bool IsPlainCaptureMode(const Dstring& answer) { return ModeHead(answer) == "\"CAPT"; }
