// ccommandlineinfo.h - what a program's command line asks for: the shell command, its file and
// whether the start shows a splash
#pragma once

#include <string>
#include <vector>

namespace mfclite {

// Flags begin with "-", or with "/" before a flag word (so that "/data/Bench.mws" is a file), and
// count in any case: "p" prints the file, "pt" prints it to the
// printer, driver and port that follow, "dde" waits for a DDE request, "automation" and
// "embedding" start for a COM client, "nologo" shows no splash. The first other argument is the
// file. The automation, embedding, print and DDE starts show no splash either.
//
//   mfclite::CCommandLineInfo info;
//   mfclite::ParseCommandLine(arguments, info);
//   if (info.m_bShowSplash && info.m_nShellCommand == CCommandLineInfo::FileNew) ...
struct CCommandLineInfo {
  enum Command { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing };

  Command m_nShellCommand = FileNew;
  std::string m_strFileName;
  std::string m_strPrinterName;
  std::string m_strDriverName;
  std::string m_strPortName;
  bool m_bShowSplash = true;
  bool m_bRunEmbedded = false;
  bool m_bRunAutomated = false;

  // One argument as the parse takes it.
  void ParseParam(const std::string& parameter, bool flag);

 private:
  int printToArguments_ = 0;
};

// The arguments (without the program's name) into the information.
void ParseCommandLine(const std::vector<std::string>& arguments, CCommandLineInfo& info);

}  // namespace mfclite
