// pseudosegmentpaths.cpp - which analyzer and unrolled pseudo segments a path names and exist
#include "segments/pseudosegments/pseudosegmentpaths.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/kesssegeditadmin.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

struct PseudoKindWord {
  const char* word;
  PseudoKind kind;
};

constexpr PseudoKindWord kAnalyzerWords[] = {
    {"Capture.", PseudoKind::Capture}, {"ErrMem.", PseudoKind::ErrMem}, {"Compare.", PseudoKind::Compare}};
constexpr PseudoKindWord kUnrolledWords[] = {
    {"Generated.", PseudoKind::Generated}, {"Capture.", PseudoKind::Capture},
    {"Expected.", PseudoKind::Expected},   {"ErrMem.", PseudoKind::ErrMem},
    {"Compare.", PseudoKind::Compare}};

bool PseudoFolderOf(const Dstring& path, const char* folder) {
  const std::size_t size = std::strlen(folder);
  return path.length() > size && std::strncmp(path.c_str(), folder, size) == 0 &&
         (path[size] == '/' || path[size] == '\\');
}

// The kind word after the folder and the port digits after it; a port beyond 32 bits is
// refused like any other non-digit text, so that no digit string can overflow it.
template <std::size_t N>
ExState ReadPseudoName(const char* rest, const PseudoKindWord (&words)[N], const char* unknown,
                       PseudoSegmentPath& classified, ConditionList& conditions) {
  const PseudoKindWord* found = nullptr;
  for (const PseudoKindWord& word : words)
    if (std::strncmp(rest, word.word, std::strlen(word.word)) == 0) found = &word;
  if (found == nullptr) return Refuse(conditions, unknown);
  classified.kind = found->kind;
  std::uint64_t port = 0;
  for (const char* digit = rest + std::strlen(found->word); *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') return Refuse(conditions, "VECTOR_EDITOR_INVALID_PORT");
    port = port * 10 + static_cast<unsigned>(*digit - '0');
    if (port > UINT32_MAX) return Refuse(conditions, "VECTOR_EDITOR_INVALID_PORT");
  }
  classified.port = static_cast<unsigned long>(port);
  return 0;
}

bool PortListed(const DstringList& ports, unsigned long port) {
  Dstring number;
  number.sprintf("%lu", port);
  for (unsigned long i = 0; i < ports.length(); ++i)
    if (ports[i] == number) return true;
  return false;
}

bool IsErrorCaptureMode(const Dstring& mode) {
  return mode == paramKessRecModeEcap || mode == paramKessRecModeCcap;
}

// Reads the receive mode of the port's first connected pin; pinFound false when none.
ExState PortReceiveMode(unsigned long port, bool& pinFound, Dstring& mode,
                        ConditionList& conditions) {
  Dstring pin;
  const ExState state = FirstPortPin(port, pin, conditions);
  pinFound = state < 2 && pin.length() != 0;
  if (!pinFound) return state;
  return ReadReceiveMode(pin, mode, conditions);
}

void AppendPseudoName(DstringList& names, const char* word, unsigned long port) {
  Dstring name;
  name.sprintf("%s.%lu", word, port);
  names.append(name);
}

}  // namespace

bool UnrolledFolderSwitchedOn() { return std::getenv("Unrolled") != nullptr; }

bool MemorySwitched() {
  const KessCommandContext* context = KessAdmTransActionHdlg::Current();
  return context != nullptr && context->memorySwitch != 0;
}

ExState FirstPortPin(unsigned long port, Dstring& pin, ConditionList& conditions) {
  DstringList pins;
  ConditionList ignored;
  KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler();
  if (scheme == nullptr || scheme->GetPortBySuffix(port, pins, ignored) >= 2)
    return Refuse(conditions, "VECTOR_EDITOR_ERROR_FINDING_CONNECTOR_NAMES");
  for (unsigned long i = 0; i < pins.length(); ++i)
    if (pins[i].length() != 0) {
      pin = pins[i];
      return 0;
    }
  return 0;
}

ExState ReadReceiveMode(const Dstring& pin, Dstring& mode, ConditionList& conditions) {
  DataParcel value;
  const ExState state =
      KessAdmTransActionHdlg::GetProperty(prNameR2322_KESS_REC_MODE, pin, value, conditions);
  if (state < 2 && !FirstText(value, mode)) mode = "";
  return state;
}

ExState ClassifyAnalyzerPath(const Dstring& path, PseudoSegmentPath& classified,
                             ConditionList& conditions) {
  classified.exists = false;
  if (!PseudoFolderOf(path, "Analyzer") || MemorySwitched()) return 0;
  ExState state = ReadPseudoName(path.c_str() + 9, kAnalyzerWords,
                                 "VECTOR_EDITOR_UNKNOWN_ANALYSER_OP", classified, conditions);
  KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler();
  if (state >= 2 || scheme == nullptr) return state;
  DstringList ports;
  scheme->ListOutputDataPorts(ports);
  if (!PortListed(ports, classified.port)) return 0;
  bool pinFound = false;
  state = PortReceiveMode(classified.port, pinFound, classified.receiveMode, conditions);
  if (state >= 2 || !pinFound) return state;
  classified.exists = (classified.receiveMode == paramKessRecModeCapt &&
                       classified.kind == PseudoKind::Capture) ||
                      IsErrorCaptureMode(classified.receiveMode);
  return state;
}

ExState ClassifyUnrolledPath(const Dstring& path, PseudoSegmentPath& classified,
                             ConditionList& conditions) {
  classified.exists = false;
  if (!PseudoFolderOf(path, "Unrolled")) return 0;
  ExState state = ReadPseudoName(path.c_str() + 9, kUnrolledWords,
                                 "VECTOR_EDITOR_UNKNOWN_UNROLLED_OP", classified, conditions);
  KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler();
  if (state >= 2 || scheme == nullptr) return state;
  const PseudoKind kind = classified.kind;
  const bool captured = kind == PseudoKind::Capture || kind == PseudoKind::Compare ||
                        kind == PseudoKind::ErrMem;
  if (captured && MemorySwitched()) return 0;
  DstringList ports;
  if (kind == PseudoKind::Generated)
    scheme->ListInputDataPorts(ports);
  else
    scheme->ListOutputDataPorts(ports);
  if (!PortListed(ports, classified.port)) return 0;
  Dstring pin;
  state = FirstPortPin(classified.port, pin, conditions);
  if (state >= 2 || pin.length() == 0) return state;
  if (kind == PseudoKind::Generated) {
    classified.exists = true;
    return state;
  }
  state = ReadReceiveMode(pin, classified.receiveMode, conditions);
  const Dstring& mode = classified.receiveMode;
  classified.exists = state < 2 && ((mode == paramKessRecModeCapt && kind == PseudoKind::Capture) ||
                                    (mode == paramKessRecModeEco && kind == PseudoKind::Expected) ||
                                    IsErrorCaptureMode(mode));
  return state;
}

namespace {

// Calls list for each analyzer port with a connector, in scheme order, with its receive mode.
template <class List>
ExState ForEachAnalyzerPort(KessSchemeGeneral& scheme, ConditionList& conditions, List list) {
  DstringList ports;
  scheme.ListOutputDataPorts(ports);
  for (unsigned long i = 0; i < ports.length(); ++i) {
    const unsigned long port = std::strtoul(ports[i].c_str(), nullptr, 10);
    bool pinFound = false;
    Dstring mode;
    const ExState state = PortReceiveMode(port, pinFound, mode, conditions);
    if (state >= 2) return state;
    if (pinFound) list(port, mode);
  }
  return 0;
}

}  // namespace

ExState KessSegEditAdmin::ListAnalyzerSegments(DstringList& names, ConditionList& conditions) {
  KessSchemeGeneral* scheme = GetSchemeHandler();
  if (MemorySwitched() || scheme == nullptr) return 0;
  return ForEachAnalyzerPort(*scheme, conditions, [&names](unsigned long port, const Dstring& mode) {
    if (mode == paramKessRecModeCapt) AppendPseudoName(names, "Capture", port);
    if (IsErrorCaptureMode(mode))
      for (const char* word : {"Capture", "ErrMem", "Compare"}) AppendPseudoName(names, word, port);
  });
}

ExState KessSegEditAdmin::ListUnrolledSegments(DstringList& names, ConditionList& conditions) {
  KessSchemeGeneral* scheme = GetSchemeHandler();
  if (scheme == nullptr) return 0;
  DstringList ports;
  scheme->ListInputDataPorts(ports);
  for (unsigned long i = 0; i < ports.length(); ++i) {
    const unsigned long port = std::strtoul(ports[i].c_str(), nullptr, 10);
    Dstring pin;
    const ExState state = FirstPortPin(port, pin, conditions);
    if (state >= 2) return state;
    if (pin.length() != 0) AppendPseudoName(names, "Generated", port);
  }
  const bool switched = MemorySwitched();
  return ForEachAnalyzerPort(*scheme, conditions, [&names, switched](unsigned long port,
                                                                     const Dstring& mode) {
    if (mode == paramKessRecModeCapt && !switched) AppendPseudoName(names, "Capture", port);
    if (mode == paramKessRecModeEco) AppendPseudoName(names, "Expected", port);
    if (IsErrorCaptureMode(mode)) {
      if (!switched)
        for (const char* word : {"Capture", "Compare", "ErrMem"}) AppendPseudoName(names, word, port);
      AppendPseudoName(names, "Expected", port);
    }
  });
}
