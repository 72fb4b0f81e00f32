// diagfiles.cpp - DIAGnostic error capture and sequence files, and the pin-run listing
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/confinedfile.h"
#include "basetypes/dataitem.h"
#include "basetypes/mutexhold.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/exportednames.h"
#include "hwengine/moduleio/confinedfile.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/diagnostics/diagnostic.h"
#include "serialtester/firmware/itemnumber.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr const char* kCaptureDataIn = "ED Data In";
constexpr long kNoCapture = -1;
constexpr unsigned char kNoCapturePattern[] = {0x00, 0x11, 0xAA, 0x55};
constexpr int kLineBytes = 1000;
constexpr unsigned long kRunItems = 6;
enum PinRunSelector : unsigned long { kStart, kNext };


ExState ReadCapture(LumiFirmwareAccess& access, unsigned long mode, unsigned long count,
                    DataParcel& values, ConditionList& conditions) {
  values.append(DataItem(Dstring(prNameR2322_REC_CAPT_DATA)));
  values.append(DataItem(mode));
  values.append(DataItem(count));
  return access.GetProperty(prNameR2322_REC_CAPT_DATA, kCaptureDataIn, values, conditions);
}

// The white-space separated hexadecimal runs at the start of a line, four bytes each.
void AppendWords(const char* line, std::string& bytes) {
  const char* at = line;
  for (;;) {
    while (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n') ++at;
    if (!std::isxdigit(static_cast<unsigned char>(*at))) return;
    unsigned long word = 0;
    while (std::isxdigit(static_cast<unsigned char>(*at))) {
      const char c = *at++;
      word = (word << 4) | static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(c))
                                                          ? c - '0'
                                                          : std::tolower(c) - 'a' + 10);
    }
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes += static_cast<char>((word >> shift) & 0xFF);
  }
}

}  // namespace

std::string LumiDiagnostic::CaptureText(const unsigned char* bytes, unsigned long bits,
                                        unsigned long lineLength) {
  std::string text;
  for (unsigned long i = 0; i < bits; ++i) {
    if (i % lineLength == 0) text += '\n';
    text += (bytes[i / 8] >> (7 - i % 8)) & 1 ? '1' : '0';
  }
  return text;
}

ExState LumiDiagnostic::CaptureErrors(const DataParcel& parameters, ConditionList& conditions) {
  const Dstring name = LumiParcelText(parameters, 0);
  const unsigned long lineLength = LumiParcelNumber(parameters, 1);
  if (lineLength == 0) return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_CAPTURE_LINE_LENGTH");
  // Client file names stay inside the log directory.
  const Dstring& directory = VYREnvironment::GetEnv(VYRKESSLOGDIR);
  ConfinedWrite file;
  const Confined opened = file.Open(directory.c_str(), name.c_str());
  if (opened == Confined::kRefused) return RefuseOutsideDirectory(directory, name, conditions);
  LumiFirmwareAccess& access = FirmwareAccess();
  ExState worst = 0;
  bool stopped = false;
  if (opened == Confined::kOpened) {
    worst = access.StopModule(LumiFirmwareAccess::kAnalyzer, conditions);
    stopped = worst < 2;
    DataParcel values;
    worst = std::max(worst, ReadCapture(access, 0, 0, values, conditions));
    const long count = values.length() > 3 ? static_cast<long>(LumiItemNumber(values[3])) : 0;
    if (worst < 2 && count == kNoCapture) {
      std::fputs(CaptureText(kNoCapturePattern, 8 * sizeof kNoCapturePattern, lineLength).c_str(),
                 file.Stream());
    } else if (worst < 2 && count > 0) {
      DataParcel captured;
      worst = std::max(worst, ReadCapture(access, 1, static_cast<unsigned long>(count), captured,
                                          conditions));
      const Dstring bytes = LumiParcelText(captured, 5);
      const unsigned long bits = std::min<unsigned long>(static_cast<unsigned long>(count),
                                                         8 * bytes.length());
      if (worst < 2)
        std::fputs(CaptureText(reinterpret_cast<const unsigned char*>(bytes.c_str()), bits,
                               lineLength).c_str(), file.Stream());
    }
    file.Commit();
  }
  worst = std::max(worst, access.SetPropertyItemCommitted(prNameR2322_KESS_REC_MODE, kCaptureDataIn,
                                                          DataItem(Dstring(paramKessRecModeEco)),
                                                          conditions));
  if (stopped) worst = std::max(worst, access.RestartModule(LumiFirmwareAccess::kAnalyzer, conditions));
  return worst;
}

ExState LumiDiagnostic::DownloadSequence(const Dstring& connector, const DataParcel& parameters,
                                         ConditionList& conditions) {
  const Dstring name = LumiParcelText(parameters, 0);
  const Dstring& directory = VYREnvironment::GetEnv(VYRKESSLOGDIR);
  std::FILE* opened = nullptr;
  if (OpenConfinedRead(directory.c_str(), name.c_str(), opened) == Confined::kRefused)
    return RefuseOutsideDirectory(directory, name, conditions);
  const File file(opened, &std::fclose);
  if (!file) return ReportCondition(conditions, "SEQ_DIAG_FILE_OPEN_FAILED", name);
  std::string bytes;
  char line[kLineBytes + 1];
  while (std::fgets(line, sizeof line, file.get()) != nullptr) AppendWords(line, bytes);
  Dstring block;
  block.setbin(bytes.data(), bytes.size());
  DataParcel value;
  value.append(DataItem(block));
  return FirmwareAccess().SetProperty(prNameR23XX_SEQ_COMPACT, connector, value, conditions);
}

ExState LumiDiagnostic::PinRuns(int client, unsigned long selector, DataParcel& answer,
                                ConditionList& conditions) {
  ExState state = 0;
  MutexHold hold(pinRunMutex_);
  PinRunListing& listing = pinRuns_[client];
  if (selector == kStart) {
    DataParcel second;
    listing.runs = DataParcel();
    state = FirmwareAccess().GetPPNSecrets(listing.runs, second, conditions);
    listing.position = 0;
  } else {
    listing.position += kRunItems;
  }
  Dstring text("()");
  const DataParcel& runs = listing.runs;
  const unsigned long at = listing.position;
  if (at + kRunItems <= runs.length()) {
    text.sprintf("(\"%s\",\"%s\",%d,%d,%d,%d)", LumiParcelText(runs, at).c_str(), LumiParcelText(runs, at + 1).c_str(),
                 static_cast<int>(LumiItemNumber(runs[at + 2])),
                 static_cast<int>(LumiItemNumber(runs[at + 3])),
                 static_cast<int>(LumiItemNumber(runs[at + 4])),
                 static_cast<int>(LumiItemNumber(runs[at + 5])));
  } else if (selector == kNext) {
    pinRuns_.erase(client);
  }
  answer.append(DataItem(text));
  return state;
}
