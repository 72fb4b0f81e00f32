// settingexport.cpp - the sections of the setting export script
#include "settingexport.h"

#include <cstdarg>
#include <cstdlib>
#include <ctime>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"
#include "exportsuffixes.h"
#include "nestedcall.h"
#include "parser/chanlist.h"

namespace {

// Writes the state of an instrument as a script of set commands, by asking for values and putting
// the answers behind the matching commands. Run calls the sections in a fixed order, and a section
// that returns false stops the export. Query collects conditions and the worst state, and Write
// fills the file or the buffer. UseCases sets useCaseFlag_, which later sections read, so it has
// to run before them. When the script is imported from a file, a line ending in ";" is joined with
// the next command.
constexpr int kDelayNoCable = 1;
constexpr int kDelayCableOnly = 2;
const char* const kPortKinds[] = {"PDAT", "PPUL"};

std::string ExportFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string ExportFormat(const char* format, ...) {
  // The text is cut at 511 characters, so instrument answers of unknown length are appended to the
  // result with + and not passed as arguments.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

bool IsOneOf(const std::string& type, std::initializer_list<const char*> types) {
  for (const char* listed : types) {
    if (type == listed) return true;
  }
  return false;
}

bool HasTriggerModuleType(const std::string& type) { return IsOneOf(type, {"R2350B", "R2353A", "R2357A"}); }

}  // namespace

// Keeps references to the parser, the application and the condition list, which must outlive this
// object; the handle is copied.
SettingExport::SettingExport(int client, ParserClass& parser, ParserApplication& application,
                             const std::string& handle, int delayMode, ConditionList& collected)
    : client_(client),
      parser_(parser),
      application_(application),
      handle_(handle),
      delayMode_(delayMode),
      collected_(collected) {}

bool SettingExport::Query(const std::string& query, std::string& answer, bool quiet) {
  // Conditions go into a local list first, so that a quiet query can drop them and leave
  // collected_ and worstQueryState_ untouched.
  ConditionList local;
  const int state = NestedCall(client_, query, answer, parser_, application_, local);
  if (state == 0) return true;
  if (state == 1) {
    if (quiet) return false;
    collected_.append(local);
    // The export goes on with the answer of a state 1 query. The state is recorded only over 0, so
    // it can't hide a negative code from an earlier query.
    if (worstQueryState_ == 0) worstQueryState_ = 1;
    return true;
  }
  if (quiet) return false;
  collected_.append(local);
  worstQueryState_ = state;
  return false;
}

bool SettingExport::Write(const std::string& text) {
  const std::string line = text + "\n";
  if (file_ == nullptr) {
    buffer_ += line;
    return true;
  }
  // A short write counts as a failure too: it leaves a condition and lastWrite_ at 2, and the
  // false result stops the section.
  if (std::fwrite(line.data(), 1, line.size(), file_) == line.size()) return true;
  ConditionListLoader loader(collected_);
  loader.ConditionToken("KESS_CANNOT_WRITE_EXPORT_FILE");
  loader.ConditionDone();
  lastWrite_ = 2;
  return false;
}

bool SettingExport::QueryAndWrite(const std::string& query, const std::string& prefix, bool semicolon, bool quiet) {
  std::string answer;
  // A failed quiet query returns true, which leaves the line out and lets the && chains of the
  // callers go on; a failed normal query returns false and ends them.
  if (!Query(handle_ + query, answer, quiet)) return quiet;
  return Write(prefix + " " + answer + (semicolon ? ";" : ""));
}

// The query has to be complete, handle included, because nothing is put in front of it here,
// unlike in QueryAndWrite. An answer that doesn't begin with a number counts as 0, so a loop over
// it does nothing.
bool SettingExport::Count(const std::string& query, int& count) {
  std::string answer;
  if (!Query(query, answer)) return false;
  count = std::atoi(answer.c_str());
  return true;
}

bool SettingExport::ClockGroups(int& groups) { return Count(":SR:" + handle_ + ":CGR@:MOD:TYPE?", groups); }

bool SettingExport::ModuleCount(int group, int& modules) {
  return Count(ExportFormat(":SR:%s:CGR%d:MOD@:CONN:PULS:DEL?", handle_.c_str(), group), modules);
}

bool SettingExport::ConnectorCount(int group, int module, int& connectors) {
  return Count(ExportFormat(":SR:%s:CGR%d:MOD%d:CONN@:PULS:DEL?", handle_.c_str(), group, module), connectors);
}

bool SettingExport::ModuleType(int group, int module, std::string& bareType) {
  std::string answer;
  if (!Query(ExportFormat("%s:CGR%d:MOD%d:TYPE?", handle_.c_str(), group, module), answer)) return false;
  bareType = StripQuotes(answer);
  return true;
}

// Walks groups and modules upward from 1 and asks for each type right before the visit. A visitor
// returns true to pass a module over, since false ends the walk and the section with it.
bool SettingExport::ForEachModule(const std::function<bool(int, int, const std::string&)>& visit) {
  int groups = 0;
  if (!ClockGroups(groups)) return false;
  for (int g = 1; g <= groups; ++g) {
    int modules = 0;
    if (!ModuleCount(g, modules)) return false;
    for (int m = 1; m <= modules; ++m) {
      std::string type;
      if (!ModuleType(g, m, type) || !visit(g, m, type)) return false;
    }
  }
  return true;
}

ExState SettingExport::Run() {
  if (!Header()) return 1;
  bool completed;
  if (delayMode_ == kDelayCableOnly) {
    // The use cases of this handle decide whether cable delays are written.
    completed = UseCases(false) && CableDelays();
  } else {
    // UseCases comes before the sections that read useCaseFlag_, and the ports are created in the
    // script before TerminalParameters addresses them by number. The first failing section ends
    // the chain, and the text written up to then stays in the file or buffer.
    completed = Write("// Reset") && Write(":MMEM:SETT:NEW\n") && UseCases(true) && PortsAndTerminals() &&
                TriggerAndClockGroups() && TerminalParameters() && ConnectorParameters() && Globals() &&
                CableDelays();
  }
  return completed ? 0 : 1;
}

bool SettingExport::Header() {
  const std::time_t now = std::time(nullptr);
  // The text from ctime already ends in a line feed, so the closing "//" lands on a line of its
  // own.
  if (!Write(std::string("// Exported on ") + std::ctime(&now) + "//")) return false;
  std::string name;
  std::string system;
  if (!Query(handle_ + ":MMEM:SETT:NAME?", name) || !Query(handle_ + ":SYST?", system)) return false;
  if (!Write(StripQuotes("// Setting: " + name + "\tSystem: " + system + "\n//"))) return false;
  int groups = 0;
  if (!ClockGroups(groups)) return false;
  if (groups == 0) return Write("");
  for (int g = 1; g <= groups; ++g) {
    int modules = 0;
    if (!ModuleCount(g, modules) || !Write(ExportFormat("// Clock Group %d", g))) return false;
    for (int m = 1; m <= modules; ++m) {
      std::string type;
      int connectors = 0;
      if (!ModuleType(g, m, type) || !ConnectorCount(g, m, connectors)) return false;
      std::string line = "//\t" + type;
      if (connectors > 0) {
        std::string list;
        for (int c = 1; c <= connectors; ++c) {
          std::string connectorType;
          std::string information;
          if (!Query(ExportFormat("%s:CGR%d:MOD%d:CONN%d:TYPE?", handle_.c_str(), g, m, c), connectorType) ||
              !Query(ExportFormat("%s:CGR%d:MOD%d:CONN%d:CINF? DET", handle_.c_str(), g, m, c), information)) {
            return false;
          }
          if (information.find(",D1)") != std::string::npos) continue;
          const std::string bare = StripQuotes(connectorType);
          list += bare.empty() ? "EMPTY" : bare;
          if (c < connectors) list += ",";
        }
        line += "\t{" + list + "}";
      }
      if (!Write(line)) return false;
    }
    if (!Write("//")) return false;
  }
  return Write("");
}

bool SettingExport::UseCases(bool write) {
  // Starting from false matters for a handle without any of the listed module types, because the
  // visitor never sets the flag then.
  useCaseFlag_ = false;
  return ForEachModule([&](int g, int m, const std::string& type) {
    if (!IsOneOf(type, {"R2313A", "R2313B", "R2317A", "R2317B"})) return true;
    std::string useCase;
    if (!Query(ExportFormat("%s:CGR%d:MOD%d:UCAS?", handle_.c_str(), g, m), useCase)) return false;
    useCaseFlag_ = useCase != "FREE";
    // An answer other than FREE sets the flag and writes nothing. With FREE and write set, clock
    // group 1 and module 2 give ":CGR1:MOD2:UCAS FREE", the text after which the file import
    // clears the port lists. The cable-only mode wants just the flag.
    return useCaseFlag_ || !write ||
           (Write("// " + type + " locking state") && Write(ExportFormat(":CGR%d:MOD%d:UCAS ", g, m) + useCase) &&
            Write(""));
  });
}

bool SettingExport::PortList(const char* kind, std::vector<std::string>& ports) {
  std::string answer;
  if (!Query(handle_ + ":SGEN:" + kind + ":LIST?", answer)) return false;
  ports = SplitCommaList(answer);
  return true;
}

bool SettingExport::PortsAndTerminals() {
  if (!Write("// Create and connect Ports and Terminals")) return false;
  const char* h = handle_.c_str();
  for (const char* kind : kPortKinds) {
    std::vector<std::string> ports;
    if (!PortList(kind, ports)) return false;
    for (int p = 1; p <= static_cast<int>(ports.size()); ++p) {
      // With the flag set, the script neither creates nor connects the first PDAT port. The
      // numbering isn't shifted, so the next port is still written as PDAT2.
      if (p == 1 && useCaseFlag_ && std::string(kind) == "PDAT") continue;
      std::string type, species, uid, terminalText;
      if (!Query(ExportFormat("%s:SGEN:%s%d:TYPE?", h, kind, p), type) ||
          !Query(ExportFormat("%s:SGEN:%s%d:SPEC?", h, kind, p), species) ||
          !Query(ExportFormat("%s:SGEN:%s%d:UID?", h, kind, p), uid) ||
          !Query(ExportFormat("%s:SGEN:%s%d:TERM:LIST?", h, kind, p), terminalText)) {
        return false;
      }
      const std::vector<std::string> terminals = SplitCommaList(terminalText);
      // For port 1 of kind PDAT with type T, two terminals, list entry N and species S the line is
      // ":SGEN:PDAT1:APP T,2,N,S". Port numbers start at 1 and the vector at 0, hence p - 1.
      if (!Write(ExportFormat(":SGEN:%s%d:APP ", kind, p) + type + "," + std::to_string(terminals.size()) + "," +
                 ports[p - 1] + "," + species) ||
          !Write(ExportFormat(":SGEN:%s%d:UID ", kind, p) + uid)) {
        return false;
      }
      for (int t = 1; t <= static_cast<int>(terminals.size()); ++t) {
        std::string terminalUid, connection;
        if (!Write(ExportFormat(":SGEN:%s%d:TERM%d:REN ", kind, p, t) + terminals[t - 1]) ||
            !Query(ExportFormat("%s:SGEN:%s%d:TERM%d:UID?", h, kind, p, t), terminalUid) ||
            !Write(ExportFormat(":SGEN:%s%d:TERM%d:UID ", kind, p, t) + terminalUid) ||
            !Query(ExportFormat("%s:SGEN:CONN:%s%d:TERM%d:TO?", h, kind, p, t), connection)) {
          return false;
        }
        // "(@)" is an empty channel list, so the terminal keeps its name and UID lines but gets no
        // connection.
        if (connection == "(@)") continue;
        ChanList pins;
        ConditionList ignored;
        pins.Expression(Dstring(connection.c_str()), ignored);
        for (pins.Reset(); !pins.IsDone(); pins.Next()) {
          // The zeros remain for a pin id that SplitPinId doesn't take apart. The id "0102003"
          // gives g 1, m 2 and c 3.
          int g = 0, m = 0, c = 0;
          SplitPinId(pins.CurrentItem().c_str(), g, m, c);
          std::string state;
          if (!Query(ExportFormat("%s:CGR%d:MOD%d:CONN%d:SPEC:STAT?", h, g, m, c), state) ||
              !Write(ExportFormat(":CGR%d:MOD%d:CONN%d:SPEC:STAT ", g, m, c) + state)) {
            return false;
          }
        }
        // The connection follows the state lines of its pins, so on import each pin has its
        // SPEC:STAT before it is connected.
        if (!Write(ExportFormat(":SGEN:CONN:%s%d:TERM%d:TO ", kind, p, t) + connection)) return false;
      }
    }
  }
  return Write("");
}

bool SettingExport::TriggerAndClockGroups() {
  if (delayMode_ == kDelayCableOnly) return true;
  // On a file import the first three commands run as one message: the INT10 and MULT lines end in
  // ";" and the DIV line doesn't. The commands after DIV, up to the end of ConnectorParameters,
  // all end in ";", so they run together with the first command of Globals. The CDR query is
  // quiet, so an instrument that refuses it just loses that line. DOFF is left out when
  // useCaseFlag_ is set.
  const bool fixed = Write("// For all clock groups ") && Write(":SGEN:GLOB:TRIG  INT10;") &&
                     QueryAndWrite(":SGEN:GLOB:TRIG:CLOC:MULT?", ":SGEN:GLOB:TRIG:CLOC:MULT ", true) &&
                     QueryAndWrite(":SGEN:GLOB:TRIG:CLOC:DIV?", ":SGEN:GLOB:TRIG:CLOC:DIV ", false) &&
                     QueryAndWrite(":SGEN:GLOB:TRIG?", ":SGEN:GLOB:TRIG ", true) &&
                     QueryAndWrite(":SGEN:GLOB:TRIG:CDR?", ":SGEN:GLOB:TRIG:CDR", true, true) &&
                     QueryAndWrite(":SGEN:GLOB:TRIG:TVOL?", ":SGEN:GLOB:TRIG:TVOL ", true) &&
                     QueryAndWrite(":SGEN:GLOB:PER?", ":SGEN:GLOB:PER ", true) &&
                     QueryAndWrite(":SGEN:GLOB:MUX?", ":SGEN:GLOB:MUX ", true) &&
                     QueryAndWrite(":SGEN:GLOB:SRM?", ":SGEN:GLOB:SRM ", true) &&
                     (useCaseFlag_ || QueryAndWrite(":SGEN:GLOB:DOFF?", ":SGEN:GLOB:DOFF ", true)) &&
                     QueryAndWrite(":SGEN:GLOB:ARM?", ":SGEN:GLOB:ARM ", true) &&
                     QueryAndWrite(":SGEN:GLOB:ARM:SENS?", ":SGEN:GLOB:ARM:SENS ", true) &&
                     QueryAndWrite(":SGEN:GLOB:ARM:THR?", ":SGEN:GLOB:ARM:THR ", true) &&
                     QueryAndWrite(":SGEN:GLOB:ARM:TVOL?", ":SGEN:GLOB:ARM:TVOL ", true) && Write("");
  if (!fixed) return false;
  return ForEachModule([&](int g, int, const std::string& type) {
    // The module number is unnamed above because these lines address the clock group alone. A type
    // without a 'K' list adds nothing, not even a heading.
    const ExportSuffixList* list = FindExportSuffixList('K', "-", type);
    if (list == nullptr) return true;
    if (!Write("// Module type: " + type)) return false;
    for (const std::string& suffix : list->suffixes) {
      std::string answer;
      if (!Query(ExportFormat("%s:CGR%d%s?", handle_.c_str(), g, suffix.c_str()), answer) ||
          !Write(ExportFormat(":CGR%d%s ", g, suffix.c_str()) + answer + ";")) {
        return false;
      }
    }
    return Write("");
  });
}

// The lines of one suffix list: query queryHead + suffix + "?", line lineHead + suffix + " " +
// answer + ";", the "*" suffixes expanded from the method answer.
bool SettingExport::SuffixLines(const std::vector<std::string>& suffixes, const std::string& queryHead,
                                const std::string& lineHead) {
  // Holds the last :OUTP:OPT:METH answer of this list. That suffix has to stand before the "*"
  // suffixes, which are otherwise expanded with an empty method.
  std::string method;
  int star = 0;
  for (const std::string& listed : suffixes) {
    std::string suffix = listed;
    // star goes up for "*" suffixes alone: in a list of plain, "*", plain, "*", the two expansions
    // get 0 and 1.
    if (suffix.find('*') != std::string::npos) suffix = ExpandOpticalTemplate(listed, method, star++);
    std::string answer;
    if (!Query(queryHead + suffix + "?", answer) || !Write(lineHead + suffix + " " + answer + ";")) return false;
    if (suffix == ":OUTP:OPT:METH") method = answer;
  }
  return Write("");
}

// Ports are walked in the same order and with the same numbers as in PortsAndTerminals, but the
// first PDAT port is included here even when useCaseFlag_ is set.
bool SettingExport::TerminalParameters() {
  const char* h = handle_.c_str();
  for (const char* kind : kPortKinds) {
    std::vector<std::string> ports;
    if (!PortList(kind, ports)) return false;
    for (int p = 1; p <= static_cast<int>(ports.size()); ++p) {
      std::string type;
      if (!Query(ExportFormat("%s:SGEN:%s%d:TYPE?", h, kind, p), type) || !Write("// Port type: " + StripQuotes(type))) {
        return false;
      }
      if (std::string(kind) == "PDAT") {
        std::string mux;
        // The quiet query makes MUX optional: a port that refuses it gets no line, while a failed
        // write still ends the export.
        if (Query(ExportFormat("%s:SGEN:%s%d:MUX?", h, kind, p), mux, true) &&
            !(Write(ExportFormat(":SGEN:%s%d:MUX ", kind, p) + mux + ";") && Write(""))) {
          return false;
        }
      }
      std::string terminalText;
      if (!Query(ExportFormat("%s:SGEN:%s%d:TERM:LIST?", h, kind, p), terminalText)) return false;
      const int terminals = static_cast<int>(SplitCommaList(terminalText).size());
      for (int t = 1; t <= terminals; ++t) {
        std::string connection, terminalType;
        if (!Query(ExportFormat("%s:SGEN:CONN:%s%d:TERM%d:TO?", h, kind, p, t), connection)) return false;
        // An unconnected terminal gets neither a heading nor parameters.
        if (connection == "(@)") continue;
        if (!Query(ExportFormat("%s:SGEN:%s%d:TERM%d:TYPE?", h, kind, p, t), terminalType)) return false;
        const std::string bare = StripQuotes(terminalType);
        if (!Write("// Term type: " + bare)) return false;
        const ExportSuffixList* list = FindExportSuffixList('T', kind, bare);
        if (list != nullptr && !SuffixLines(list->suffixes, ExportFormat("%s:SGEN:%s%d:TERM%d", h, kind, p, t),
                                            ExportFormat(":SGEN:%s%d:TERM%d", kind, p, t))) {
          return false;
        }
      }
    }
  }
  return true;
}

bool SettingExport::ConnectorParameters() {
  if (delayMode_ == kDelayCableOnly) return true;
  const char* h = handle_.c_str();
  return ForEachModule([&](int g, int m, const std::string& type) {
    int connectors = 0;
    if (!HasConnectorLists(type)) return true;
    if (!Write("// Module type: " + type) || !ConnectorCount(g, m, connectors)) return false;
    for (int c = 1; c <= connectors; ++c) {
      std::string connectorType;
      if (!Query(ExportFormat("%s:CGR%d:MOD%d:CONN%d:TYPE?", h, g, m, c), connectorType)) return false;
      const std::string bare = StripQuotes(connectorType);
      if (!Write("// Connector type: " + (bare.empty() ? std::string("EMPTY") : bare))) return false;
      // The list is chosen by module type and bare connector type. Without one, the heading is
      // followed by the same empty line that SuffixLines writes at its end.
      const ExportSuffixList* list = FindExportSuffixList('C', type, bare);
      if (list == nullptr) {
        if (!Write("")) return false;
        continue;
      }
      std::string terminal;
      if (!Query(ExportFormat("%s:CGR%d:MOD%d:CONN%d:TNAM?", h, g, m, c), terminal)) return false;
      // The answer is compared with its quotes on, so two quote marks mean that no terminal is
      // named. Otherwise the values are left to TerminalParameters, and a comment line in the
      // script says so instead of setting them twice.
      const bool written =
          terminal == "\"\""
              ? SuffixLines(list->suffixes, ExportFormat("%s:CGR%d:MOD%d:CONN%d", h, g, m, c),
                            ExportFormat(":CGR%d:MOD%d:CONN%d", g, m, c))
              : Write(ExportFormat("// :CGR%d:MOD%d:CONN%d: parameters are already done by terminal: ", g, m, c) +
                      terminal) &&
                    Write("");
      if (!written) return false;
    }
    return true;
  });
}

bool SettingExport::Globals() {
  if (delayMode_ == kDelayCableOnly) return true;
  std::string answer;
  if (!Query(handle_ + ":SGEN:GLOB:CONF?", answer)) return false;
  // The answer becomes the last part of the command and not its argument: ABC gives
  // ":SGEN:GLOB:CONF:ABC". An empty answer would leave the command unfinished, so the block is
  // left out.
  if (!answer.empty() && !(Write("\n\n// measurement mode") && Write(":SGEN:GLOB:CONF:" + StripQuotes(answer)) && Write(""))) {
    return false;
  }
  // RCH is queried separately because an empty answer has to drop its line; QueryAndWrite would
  // write the bare command with a blank behind it.
  if (!Write("// global calibration delay values") ||
      !QueryAndWrite(":SGEN:GLOB:CAL:RCD?", ":SGEN:GLOB:CAL:RCD", false) ||
      !Query(handle_ + ":SGEN:GLOB:CAL:RCH?", answer) ||
      (!answer.empty() && !Write(":SGEN:GLOB:CAL:RCH " + answer)) ||
      !QueryAndWrite(":SGEN:GLOB:CAL:PUS?", ":SGEN:GLOB:CAL:PUS", false) ||
      !QueryAndWrite(":SGEN:GLOB:CAL:PATT?", ":SGEN:GLOB:CAL:PATT", false) ||
      !QueryAndWrite(":SGEN:GLOB:CAL:PDEL?", ":SGEN:GLOB:CAL:PDEL", false) || !Write("") ||
      !Query(handle_ + ":SGEN:GLOB:SEQ?", answer) || !Write("// sequence") || !Write(":SGEN:GLOB:SEQ " + answer) ||
      !QueryAndWrite(":SGEN:GLOB:SEQ:EVEN?", ":SGEN:GLOB:SEQ:EVEN", false)) {
    return false;
  }
  std::string firstType;
  if (!Query(handle_ + ":CGR1:MOD1:TYPE?", firstType)) return false;
  // PCON is asked only when the first module of clock group 1 has a listed type. The query isn't
  // quiet, so a refusal would end the export.
  if (HasTriggerModuleType(StripQuotes(firstType)) && !QueryAndWrite(":SGEN:GLOB:SEQ:PCON?", ":SGEN:GLOB:SEQ:PCON", false)) {
    return false;
  }
  if (!Write("") || !Query(handle_ + ":SGEN:GLOB:SYNC:AVA?", answer)) return false;
  if (answer == "TRUE") {
    int stages = 0;
    const bool synchronization =
        Query(handle_ + ":SGEN:GLOB:SYNC:SMOD?", answer) && Write("// synchronization") &&
        Write(":SGEN:GLOB:SYNC:SMOD " + answer) && QueryAndWrite(":SGEN:GLOB:SYNC:APA?", ":SGEN:GLOB:SYNC:APA", false) &&
        QueryAndWrite(":SGEN:GLOB:SYNC:BERT?", ":SGEN:GLOB:SYNC:BERT", false) &&
        QueryAndWrite(":SGEN:GLOB:SYNC:PACC?", ":SGEN:GLOB:SYNC:PACC", false) &&
        QueryAndWrite(":SGEN:GLOB:SYNC:APS?", ":SGEN:GLOB:SYNC:APS", false) &&
        Write("// synchronization - demux rewiring") &&
        QueryAndWrite(":SGEN:GLOB:SYNC:REW?", ":SGEN:GLOB:SYNC:REW", false) &&
        QueryAndWrite(":SGEN:GLOB:SYNC:RMOD?", ":SGEN:GLOB:SYNC:RMOD", false) &&
        QueryAndWrite(":SGEN:GLOB:SYNC:RCH?", ":SGEN:GLOB:SYNC:RCH", false) &&
        Write("// synchronization - demux rewiring - demux properties") &&
        Query(handle_ + ":SGEN:PDAT:DMUX:STAG?", answer) && Write(":SGEN:PDAT:DMUX:STAG " + answer);
    if (!synchronization) return false;
    // answer still holds the reply to the STAG query, the last in the chain to fill it, since
    // QueryAndWrite keeps its answers to itself. With "2" the loop writes the outputs of STAG1 and
    // STAG2.
    stages = std::atoi(answer.c_str());
    for (int s = 1; s <= stages; ++s) {
      if (!QueryAndWrite(ExportFormat(":SGEN:PDAT:DMUX:STAG%u:OUT?", static_cast<unsigned>(s)),
                         ExportFormat(":SGEN:PDAT:DMUX:STAG%u:OUT", static_cast<unsigned>(s)), false)) {
        return false;
      }
    }
    if (!Write("")) return false;
  }
  return Query(handle_ + ":CONF:CSET:PROF:EXPR?", answer) && Write("// graphical user interface profile") &&
         Write(":CONF:CSET:PROF:EXPR " + answer) && Write("");
}

bool SettingExport::CableDelays() {
  // Returning true lets Run report the export as completed although no delays are written. The
  // flag suppresses them in modes 0 and 2 alike, which is why mode 2 runs UseCases first.
  if (delayMode_ == kDelayNoCable || useCaseFlag_) return true;
  if (!Write("// cable delay adjust values")) return false;
  const char* h = handle_.c_str();
  return ForEachModule([&](int g, int m, const std::string& type) {
    int connectors = 0;
    if (!HasConnectorLists(type) || type == "S2313A") return true;
    if (!Write("// Module type: " + type) || !ConnectorCount(g, m, connectors)) return false;
    for (int c = 1; c <= connectors; ++c) {
      std::string connectorType;
      if (!Query(ExportFormat("%s:CGR%d:MOD%d:CONN%d:TYPE?", h, g, m, c), connectorType)) return false;
      const std::string bare = StripQuotes(connectorType);
      // An empty connector leaves no line here, unlike in ConnectorParameters, which writes an
      // EMPTY heading.
      if (bare.empty()) continue;
      if (!Write("// Connector type: " + bare)) return false;
      // The 'C' list serves just as a test that the connector type has one; its suffixes aren't
      // used. The CDEL line has no ";" added, so a file import doesn't join it with the next
      // delay.
      if (FindExportSuffixList('C', type, bare) != nullptr &&
          !QueryAndWrite(ExportFormat(":CGR%d:MOD%d:CONN%d:CAL:CDEL?", g, m, c),
                         ExportFormat(":CGR%d:MOD%d:CONN%d:CAL:CDEL", g, m, c), false)) {
        return false;
      }
    }
    return true;
  });
}
