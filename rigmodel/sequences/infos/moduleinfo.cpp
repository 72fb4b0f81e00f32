// moduleinfo.cpp - the info base: firmware writes, diagnostic programs and the clock-group list
#include "rigmodel/sequences/moduleinfo.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr std::size_t kMaxWordDigits = 8;

// Appends the words of one line: runs of hexadecimal digits after white space, up to the
// first other character. False with the offending word when one has more than eight digits.
bool ReadWords(const std::string& line, Dstring& program, std::string& tooLong) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && std::isxdigit(static_cast<unsigned char>(line[i]))) ++i;
    if (i == start) return true;
    const std::string word = line.substr(start, i - start);
    if (word.size() > kMaxWordDigits) {
      tooLong = word;
      return false;
    }
    const unsigned long value = std::stoul(word, nullptr, 16);
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    program.appendbin(bytes, 4);
  }
  return true;
}

}  // namespace

R23xxInfo::~R23xxInfo() = default;

Dstring R23xxInfo::ConnectorPin(unsigned connector) const {
  return SeqPinName(group_ + 1, module_ + 1, connector + 1);
}

ExState R23xxInfo::SetValue(const char* property, const Dstring& signal, const DataParcel& value,
                            SeqFirmware fw, ConditionList& conditions) const {
  const ExState state = fw.firmware.SetProperty(property, signal, value, fw.session);
  if (state != 0) fw.firmware.GetConditionList(conditions, fw.session);
  return state;
}

ExState R23xxInfo::LoadDiagnosticProgram(unsigned connector, std::FILE* file, const Dstring& name,
                                         SeqFirmware fw, ConditionList& conditions) {
  if (file == nullptr) return ReportCondition(conditions, "SEQ_DIAG_FILE_OPEN_FAILED", name);
  Dstring program;
  // Lines are read whole, however long, so a long line never splits a word in two.
  char* text = nullptr;
  std::size_t capacity = 0;
  ssize_t length = 0;
  std::string tooLong;
  bool wordsRead = true;
  while (wordsRead && (length = getline(&text, &capacity, file)) >= 0) {
    std::string line(text, static_cast<std::size_t>(length));
    if (!line.empty() && line.back() == '\n') line.pop_back();
    wordsRead = ReadWords(line, program, tooLong);
  }
  std::free(text);
  if (!wordsRead)
    return ReportCondition(conditions, "SEQ_DIAG_FILE_WORD_TOO_LONG", name, Dstring(tooLong.c_str()));
  const Dstring signal = module_ == 0 ? name_ : ConnectorPin(connector);
  DataParcel value;
  value.append(DataItem(program));
  return SetValue(prNameR23XX_SEQ_COMPACT, signal, value, fw, conditions);
}

ClockGroupInfo::ClockGroupInfo() { modules_.reserve(12); }
ClockGroupInfo::~ClockGroupInfo() = default;

void ClockGroupInfo::Append(std::unique_ptr<R23xxInfo> info) { modules_.push_back(std::move(info)); }

void ClockGroupInfo::ResetAll() {
  for (const auto& module : modules_) module->Reset();
}

ExState ClockGroupInfo::ReadSetupAll(unsigned muxFactor, unsigned steps, bool clockSource,
                                     bool receive, SeqFirmware fw, ConditionList& conditions) {
  ExState worst = 0;
  for (const auto& module : modules_)
    if (Raise(worst, module->ReadSetup(muxFactor, steps, clockSource, receive, fw, conditions)) > 1)
      break;
  return worst;
}

void ClockGroupInfo::InitSymbolsAll() {
  for (const auto& module : modules_) module->InitSymbols();
}

void ClockGroupInfo::FinishSymbolsAll() {
  for (const auto& module : modules_) module->FinishSymbols();
}

ExState ClockGroupInfo::DownloadDiagnosticFile(unsigned module, unsigned connector, std::FILE* file,
                                               const Dstring& name, SeqFirmware fw,
                                               ConditionList& conditions) {
  return modules_[module]->LoadDiagnosticProgram(connector, file, name, fw, conditions);
}
