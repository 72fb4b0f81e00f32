// settingexport.h - the setting behind an instrument handle written as a SCPI script
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "basetypes/exstate.h"

class ConditionList;
class ParserApplication;
class ParserClass;

// One export: asks the handle's application with nested queries and writes every answer behind
// the set command that takes it, into a file or a text buffer. Delay modes: 0 everything, 1 all
// but the cable delay adjust values, 2 only the header and those values.
//   SettingExport exporter(client, parser, application, "_GEN", 0, collected);
//   exporter.WriteTo(file);
//   ExState stopped = exporter.Run();
class SettingExport {
public:
  SettingExport(int client, ParserClass& parser, ParserApplication& application, const std::string& handle,
                int delayMode, ConditionList& collected);

  void WriteTo(std::FILE* file) { file_ = file; }
  // 0 when every section completed, 1 when one stopped.
  ExState Run();

  // 0, 1 after a query that ended with state 1, or the negative code of a failed query.
  int WorstQueryState() const { return worstQueryState_; }
  // 0, or 2 after a line that could not be written.
  ExState LastWrite() const { return lastWrite_; }
  const std::string& Buffer() const { return buffer_; }

private:
  // Whether the export goes on (false: stop, or for a quiet query leave the line out).
  bool Query(const std::string& query, std::string& answer, bool quiet = false);
  bool Write(const std::string& text);
  // A query of the handle ("%s" + tail with the handle in place of %s) and the line
  // prefix + " " + answer (+ ";").
  bool QueryAndWrite(const std::string& query, const std::string& prefix, bool semicolon, bool quiet = false);
  bool Count(const std::string& query, int& count);
  bool ModuleCount(int group, int& modules);
  bool ConnectorCount(int group, int module, int& connectors);
  bool ModuleType(int group, int module, std::string& bareType);
  bool ClockGroups(int& groups);
  // Calls visit (clock group, module, bare module type) for every module of every clock group;
  // false as soon as a query or a visit stops.
  bool ForEachModule(const std::function<bool(int, int, const std::string&)>& visit);

  bool Header();
  bool UseCases(bool write);
  bool PortsAndTerminals();
  bool TriggerAndClockGroups();
  bool TerminalParameters();
  bool ConnectorParameters();
  bool Globals();
  bool CableDelays();
  bool SuffixLines(const std::vector<std::string>& suffixes, const std::string& queryHead,
                   const std::string& lineHead);
  bool PortList(const char* kind, std::vector<std::string>& ports);

  int client_;
  ParserClass& parser_;
  ParserApplication& application_;
  std::string handle_;
  int delayMode_;
  ConditionList& collected_;
  std::FILE* file_ = nullptr;
  std::string buffer_;
  int worstQueryState_ = 0;
  ExState lastWrite_ = 0;
  bool useCaseFlag_ = false;
};

// The script as a list of command strings: ("cmd"),("cmd;cmd"),...
void ExportToCommandList(const std::string& script, std::string& list);
// Helpers of the script's texts.
std::vector<std::string> SplitCommaList(const std::string& text);
std::string StripQuotes(const std::string& text);
// A pin id "%02d%02d%03d" into its clock group, module and connector; other lengths leave them.
void SplitPinId(const std::string& pin, int& group, int& module, int& connector);
// The tail of a "*" suffix from the remembered :OUTP:OPT:METH answer; star counts the "*"
// suffixes of the list before this one.
std::string ExpandOpticalTemplate(const std::string& suffix, const std::string& method, int star);
