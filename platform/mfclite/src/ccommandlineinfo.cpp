// ccommandlineinfo.cpp - a program's command line as its shell command
#include "mfclite/ccommandlineinfo.h"

#include <strings.h>

namespace mfclite {

namespace {

bool Is(const std::string& flag, const char* name) { return strcasecmp(flag.c_str(), name) == 0; }

// A "/" begins a flag only before a flag word: "/data/Bench.mws" is a file.
bool IsFlag(const std::string& argument) {
  if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/')) return false;
  if (argument[0] == '-') return true;
  const std::string word = argument.substr(1);
  for (const char* known : {"p", "pt", "dde", "automation", "embedding", "nologo", "r", "u", "s"})
    if (Is(word, known)) return true;
  return false;
}

}  // namespace

void CCommandLineInfo::ParseParam(const std::string& parameter, bool flag) {
  if (flag) {
    if (Is(parameter, "p")) {
      m_nShellCommand = FilePrint;
    } else if (Is(parameter, "pt")) {
      m_nShellCommand = FilePrintTo;
      printToArguments_ = 0;
    } else if (Is(parameter, "dde")) {
      m_nShellCommand = FileDDE;
    } else if (Is(parameter, "automation")) {
      m_bRunAutomated = true;
    } else if (Is(parameter, "embedding")) {
      m_bRunEmbedded = true;
    } else if (Is(parameter, "nologo")) {
      m_bShowSplash = false;
    }
    if (m_nShellCommand == FilePrint || m_nShellCommand == FilePrintTo || m_nShellCommand == FileDDE ||
        m_bRunAutomated || m_bRunEmbedded)
      m_bShowSplash = false;
    return;
  }
  if (m_strFileName.empty()) {
    m_strFileName = parameter;
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
    return;
  }
  if (m_nShellCommand != FilePrintTo) return;
  // After the file: printer, driver, port.
  std::string* const targets[] = {&m_strPrinterName, &m_strDriverName, &m_strPortName};
  if (printToArguments_ < 3) *targets[printToArguments_++] = parameter;
}

void ParseCommandLine(const std::vector<std::string>& arguments, CCommandLineInfo& info) {
  for (const std::string& argument : arguments) {
    const bool flag = IsFlag(argument);
    info.ParseParam(flag ? argument.substr(1) : argument, flag);
  }
}

}  // namespace mfclite
