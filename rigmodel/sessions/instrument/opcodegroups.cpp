// opcodegroups.cpp - the op-code table of the instrument application's dispatch
#include "sessions/instrument/opcodegroups.h"

#include "basetypes/conditionlistloader.h"

namespace {

using G = KessHandlerGroup;

// The groups of the op codes that set commands and queries share.
bool CommonGroupOf(int opcode, KessHandlerGroup& group) {
  if (opcode >= 1 && opcode <= 4) {
    group = G::Scheme;
  } else if (opcode == 7) {
    group = G::StoreRecall;
  } else if (opcode >= 10 && opcode <= 12) {
    group = G::Sequences;
  } else if (opcode == 15) {
    group = G::Deskew;
  } else if (opcode >= 18 && opcode <= 22) {
    group = G::Diagnostics;
  } else if (opcode == 25) {
    group = G::Firmware;
  } else if (opcode == 28) {
    group = G::Configuration;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool SetGroupOf(int opcode, KessHandlerGroup& group) {
  if (opcode == 31) {
    group = G::SegmentEditor;
    return true;
  }
  return CommonGroupOf(opcode, group);
}

bool QueryGroupOf(int opcode, KessHandlerGroup& group) {
  if (opcode == 34) {
    group = G::SegmentEditor;
    return true;
  }
  return CommonGroupOf(opcode, group);
}

RequestTarget RequestGroupOf(RequestMode mode, int opcode, KessHandlerGroup& group) {
  const bool suffixRange = mode == RequestMode::SuffixRange;
  if (opcode == 34) return RequestTarget::Nothing;
  if ((opcode >= 1 && opcode <= 4) || (opcode >= 10 && opcode <= 12)) {
    if (suffixRange) return RequestTarget::Nothing;
    group = opcode <= 4 ? G::Scheme : G::Sequences;
  } else if (opcode == 25) {
    // The configuration knows the connectors that a suffix range counts.
    group = suffixRange ? G::Configuration : G::Firmware;
  } else if (opcode == 7 || !CommonGroupOf(opcode, group)) {
    return RequestTarget::Unknown;
  }
  return RequestTarget::Handler;
}

int RefuseUnavailable(const char* missing, int opcode, int subcode, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("KESS_FUNCTION_NOT_AVAILABLE");
  loader.ConditionArgument(missing);
  loader.ConditionArgument(opcode);
  loader.ConditionArgument(subcode);
  loader.ConditionDone();
  return 1;
}

const char* HandlerName(KessHandlerGroup group) {
  switch (group) {
    case G::Scheme: return "port-scheme handler";
    case G::StoreRecall: return "store-and-recall handler";
    case G::Sequences: return "sequence parser";
    case G::Deskew: return "deskew handler";
    case G::Diagnostics: return "diagnosis handler";
    case G::Firmware: return "firmware-property handler";
    case G::Configuration: return "configuration handler";
    case G::SegmentEditor: return "segment editor";
    case G::Count: break;
  }
  return "handler";
}
