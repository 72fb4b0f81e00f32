// settingscriptapplication.cpp - the scripted system of the setting export and import tests
#include "settingscriptapplication.h"

#include <set>
#include <sstream>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "commandpath.h"
#include "exportsuffixes.h"
#include "parser/parserclass.h"

namespace {

// Every query of the export outside the suffix lists, as header paths.
const char* const kScriptQueries[] = {
    "MMEM:SETT:NAME", "SYST", "CGR:MOD:TYPE", "CGR:MOD:CONN:PULS:DEL", "CGR:MOD:CONN:TYPE", "CGR:MOD:UCAS",
    "SGEN:PDAT:LIST", "SGEN:PPUL:LIST", "SGEN:PDAT:TYPE", "SGEN:PPUL:TYPE", "SGEN:PDAT:SPEC", "SGEN:PPUL:SPEC",
    "SGEN:PDAT:UID", "SGEN:PPUL:UID", "SGEN:PDAT:TERM:LIST", "SGEN:PPUL:TERM:LIST", "SGEN:PDAT:TERM:UID",
    "SGEN:PPUL:TERM:UID", "SGEN:CONN:PDAT:TERM:TO", "SGEN:CONN:PPUL:TERM:TO", "CGR:MOD:CONN:SPEC:STAT",
    "SGEN:PDAT:MUX", "SGEN:PDAT:TERM:TYPE", "SGEN:PPUL:TERM:TYPE", "CGR:MOD:CONN:TNAM", "CGR:MOD:CONN:CAL:CDEL",
    "SGEN:GLOB:TRIG:CLOC:MULT", "SGEN:GLOB:TRIG:CLOC:DIV", "SGEN:GLOB:TRIG", "SGEN:GLOB:TRIG:CDR",
    "SGEN:GLOB:TRIG:TVOL", "SGEN:GLOB:PER", "SGEN:GLOB:MUX", "SGEN:GLOB:SRM", "SGEN:GLOB:DOFF", "SGEN:GLOB:ARM",
    "SGEN:GLOB:ARM:SENS", "SGEN:GLOB:ARM:THR", "SGEN:GLOB:ARM:TVOL", "SGEN:GLOB:CONF", "SGEN:GLOB:CAL:RCD",
    "SGEN:GLOB:CAL:RCH", "SGEN:GLOB:CAL:PUS", "SGEN:GLOB:CAL:PATT", "SGEN:GLOB:CAL:PDEL", "SGEN:GLOB:SEQ",
    "SGEN:GLOB:SEQ:EVEN", "SGEN:GLOB:SEQ:PCON", "SGEN:GLOB:SYNC:AVA", "SGEN:GLOB:SYNC:SMOD", "SGEN:GLOB:SYNC:APA",
    "SGEN:GLOB:SYNC:BERT", "SGEN:GLOB:SYNC:PACC", "SGEN:GLOB:SYNC:APS", "SGEN:GLOB:SYNC:REW", "SGEN:GLOB:SYNC:RMOD",
    "SGEN:GLOB:SYNC:RCH", "SGEN:PDAT:DMUX:STAG", "SGEN:PDAT:DMUX:STAG:OUT", "CONF:CSET:PROF:EXPR",
    "SGEN:GLOB:CONN"};
// The tails that "*" suffixes expand to.
const char* const kOpticalTails[] = {":OUTP:OPT:POW:AVER", ":OUTP:OPT:POW:MAMP", ":OUTP:OPT:POW:HIGH",
                                     ":OUTP:OPT:POW:LOW", ":OUTP:OPT:ERAT", ":OUTP:OPT:POW:"};

// CONN takes a suffix only right after MOD: "CGR:MOD:CONN:TYPE" numbers its connector, while
// "SGEN:CONN:PDAT:TERM:TO" and "SGEN:GLOB:CONN" leave CONN plain. Bind gives this rule to the
// command tree and Concrete applies it again to the text, so both agree on which nodes consume a
// suffix value.
bool ScriptSuffixed(const std::string& keyword, const std::string& previous) {
  static const std::set<std::string> suffixed = {"CGR", "MOD", "TERM", "PDAT", "PPUL", "STAG"};
  return suffixed.count(keyword) > 0 || (keyword == "CONN" && previous == "MOD");
}

// The values of a set command written back as a query answers them: numbers in their shortest
// form, strings quoted, words and expressions as they stand.
std::string ScriptValues(DataParcel& arguments) {
  // The tag of the first argument holds one letter per argument, so letters is indexed in step
  // with arguments. It is read only when there is an argument; an empty parcel gives an empty
  // text.
  Dstring letters;
  if (arguments.length() > 0) arguments[0].GetTag(letters);
  std::ostringstream text;
  for (unsigned long i = 0; i < arguments.length(); ++i) {
    DataItem& value = arguments[i];
    if (i > 0) text << ",";
    // Numbers are recognised by their value type before the letter is looked at. The stream's
    // default format keeps six significant digits, so 5.0E-9 comes back as 5e-09; the number 2 and
    // the string abc together give 2,"abc".
    if (value.ValueType() == DIdoubleT) {
      double number = 0;
      value.GetValue(number);
      text << number;
    } else if (i < letters.length() && letters.c_str()[i] == 'S') {
      text << '"' << value.s().c_str() << '"';
    } else {
      text << value.s().c_str();
    }
  }
  return text.str();
}

}  // namespace

// Registers the application first, then binds the fixed queries, the queries made from the
// export's suffix lists and a few set commands. Bind numbers them in calling order, and a path
// bound twice gets two opcodes with equal generic text, so either one leads to the same table
// entry.
SettingScriptApplication::SettingScriptApplication(ParserClass* parser, const char* handle)
    : ParserApplication(parser), handle_(handle) {
  ConditionList c;
  parser->RegisterApplicationHandle(0, handle, this, 0, c);
  for (const char* query : kScriptQueries) Bind(std::string(query) + "?", nullptr);
  Bind("CGR:MOD:CONN:CINF?", "DET");
  for (const ExportSuffixList& list : ExportSuffixLists()) {
    const char* heads[] = {"SGEN:PDAT:TERM", "SGEN:PPUL:TERM"};
    // The first letter of the list name selects the node that its suffixes hang on: T a terminal
    // of a data or pulse port, by the list's key, C a connector, K the clock group. A list with
    // another letter leaves bases empty and binds nothing.
    std::vector<std::string> bases;
    if (list.name[0] == 'T') bases = {heads[list.key == "PPUL"]};
    if (list.name[0] == 'C') bases = {"CGR:MOD:CONN"};
    if (list.name[0] == 'K') bases = {"CGR"};
    for (const std::string& base : bases) {
      for (const std::string& suffix : list.suffixes) {
        // A suffix with a star is a template, not a path that can be bound; the fixed optical
        // tails below stand in for it.
        if (suffix.find('*') == std::string::npos) Bind(base + suffix + "?", nullptr);
      }
      for (const char* tail : kOpticalTails) {
        // The tail ending in a colon is passed over because it would end the path in an empty
        // keyword.
        if (std::string(tail) != ":OUTP:OPT:POW:") Bind(base + tail + "?", nullptr);
      }
    }
  }
  for (const char* command : {"IMP:A", "IMP:B", "IMP:C", "IMP:FAIL", "SYST:CLI:BLOC", "SYST:CLI:UNL"}) Bind(command, nullptr);
  Bind("SGEN:GLOB:CONN", "ON OFF");
  Bind("CGR:MOD:UCAS", "FREE MUX DMUX");
}

// The parser holds a pointer to this object from the registration on, so the parser must outlive
// it.
SettingScriptApplication::~SettingScriptApplication() {
  ConditionList c;
  GetParser()->UnregisterApplicationHandle(0, handle_.c_str(), c);
}

// Adds a set command beside the fixed queries, so that Set can write what arrives into answers
// under the query's text. Queries from the suffix lists stay without one.
void SettingScriptApplication::RememberSets() {
  ParserClass* parser = GetParser();
  ConditionList c;
  for (const char* query : kScriptQueries) {
    if (std::string(query) == "SGEN:GLOB:CONN" || std::string(query) == "CGR:MOD:UCAS") continue;  // bound above
    Bind(query, nullptr);
    // Must follow Bind directly: the opcode just given equals the new size of generics_, and Set
    // recognises a storing command by that number.
    remembering_.insert(static_cast<int>(generics_.size()));
    // One parameter with alternatives, since the same loop serves commands taking numbers,
    // strings, words and expressions. The optional form is for lines without a value, such as
    // ":SGEN:GLOB:TRIG:CDR ;", which the export writes for an empty answer.
    parser->AddInputFormat(ParserClass::COMMAND_PARAMETER, ParserClass::IN_DECIMAL, nullptr, ParserClass::DT_DOUBLE, c);
    parser->AddInputFormat(ParserClass::COMMAND_ALTERNATIVE, ParserClass::IN_STRING, nullptr, ParserClass::DT_STRING, c);
    parser->AddInputFormat(ParserClass::COMMAND_ALTERNATIVE, ParserClass::IN_CHARACTER, nullptr, ParserClass::DT_STRING, c);
    parser->AddInputFormat(ParserClass::COMMAND_ALTERNATIVE, ParserClass::IN_EXPRESSION, nullptr,
                           ParserClass::DT_EXPRESSION, c);
    parser->AddInputFormat(ParserClass::COMMAND_ALTERNATIVE, ParserClass::IN_OPTIONAL, nullptr, ParserClass::DT_UINT32, c);
  }
  // Bound outside remembering_, so a script's reset line is recorded in sets but leaves the stored
  // answers as they are.
  Bind("MMEM:SETT:NEW", nullptr);
}

// A trailing question mark makes the path a query, so generic must not be empty. The format calls
// apply to the path and function set just before them, which fixes the order here. With words null
// no input parameter is declared.
void SettingScriptApplication::Bind(const std::string& generic, const char* words) {
  ParserClass* parser = GetParser();
  ConditionList c;
  std::string text = generic;
  const bool query = text.back() == '?';
  if (query) text.pop_back();
  AddCommandPath(*parser, ":" + handle_, text, ScriptSuffixed);
  // Opcodes count from 1, so Concrete finds the text at opcode - 1. The stored text keeps its
  // question mark.
  const int opcode = static_cast<int>(generics_.size()) + 1;
  generics_.push_back(generic);
  parser->SetFunction(query ? ParserClass::QUERY_FUNCTION : ParserClass::COMMAND_FUNCTION, this, opcode, 0, 0, c);
  if (query) {
    if (words != nullptr)
      parser->AddInputFormat(ParserClass::QUERY_PARAMETER, ParserClass::IN_CHARACTER, words, ParserClass::DT_UINT32, c);
    // The output is unquoted, so an answer that needs quotes must carry them in the table, as
    // "\"SYS1\"" does.
    parser->AddOutputFormat(ParserClass::QUERY_PARAMETER, ParserClass::OUT_UNQUOTED_STRING, nullptr, c);
  } else if (words != nullptr) {
    parser->AddInputFormat(ParserClass::COMMAND_PARAMETER, ParserClass::IN_CHARACTER, words, ParserClass::DT_UINT32, c);
  }
}

// The generic text with the values of the suffixed nodes written out.
std::string SettingScriptApplication::Concrete(int opcode, DataParcel& suffixValues) const {
  const std::string& generic = generics_[static_cast<std::size_t>(opcode - 1)];
  std::string text;
  std::string previous;
  // The path in the tree begins with the handle, which the generic text lacks, so the suffixes
  // start at index 1. With 1 and 2 there, "CGR:MOD:TYPE?" becomes "CGR1:MOD2:TYPE?".
  unsigned long next = 1;
  std::size_t at = 0;
  while (at < generic.size()) {
    std::size_t end = generic.find(':', at);
    if (end == std::string::npos) end = generic.size();
    std::string keyword = generic.substr(at, end - at);
    // The question mark comes off before the keyword is compared and goes back after the suffix:
    // "STAG?" with 3 gives "STAG3?". When the values run out, the remaining nodes stay bare.
    const bool question = !keyword.empty() && keyword.back() == '?';
    if (question) keyword.pop_back();
    text += (at == 0 ? "" : ":") + keyword;
    if (ScriptSuffixed(keyword, previous) && next < suffixValues.length()) {
      DataItem& value = suffixValues[next++];
      // A string value is copied as it stands, which keeps the "@" of a suffix-range query.
      text += value.ValueType() == DIstringT ? std::string(value.s().c_str()) : std::to_string(value.u());
    }
    if (question) text += "?";
    previous = keyword;
    at = end + 1;
  }
  return text;
}

// The key is recorded before the lookup, so queries without an entry show up too. Text and state
// are independent: a positive state still delivers its answer, and a negative one is returned
// without queueing a condition.
int SettingScriptApplication::Answer(int client, const std::string& key, std::string& answer) {
  queries.push_back(key);
  auto found = answers.find(key);
  answer = found != answers.end() ? found->second : "";
  auto scripted = states.find(key);
  const int state = scripted != states.end() ? scripted->second : 0;
  if (state > 0) {
    ConditionListLoader loader(errors_[client]);
    loader.ConditionToken("KESS_WRONG_ARGUMENT");
    loader.ConditionDone();
  }
  return state;
}

int SettingScriptApplication::Set(int client, int, int opcode, int, int, DataParcel& suffixValues,
                                  DataParcel& arguments) {
  std::string text = Concrete(opcode, suffixValues);
  // Storing commands return before states is consulted, so a scripted state has no effect on them.
  if (remembering_.count(opcode) > 0) {
    answers[text + "?"] = ScriptValues(arguments);
    sets.push_back(text + " " + answers[text + "?"]);
    return 0;
  }
  // Only the first argument enters the text, as its index, and states is then searched with that
  // argument included in the key.
  if (arguments.length() > 0) text += " " + std::to_string(arguments[0].u());
  sets.push_back(text);
  auto scripted = states.find(text);
  if (scripted == states.end() || scripted->second <= 0) return scripted == states.end() ? 0 : scripted->second;
  ConditionListLoader loader(errors_[client]);
  loader.ConditionToken("KESS_WRONG_ARGUMENT");
  loader.ConditionDone();
  return scripted->second;
}

int SettingScriptApplication::Query(int client, int, int opcode, int, int, DataParcel& suffixValues, DataParcel&,
                                    DataParcel& output) {
  std::string answer;
  const int state = Answer(client, Concrete(opcode, suffixValues), answer);
  // The answer is appended whatever the state, so a caller can receive text together with a state
  // of 1.
  output.append(DataItem(Dstring(answer.c_str())));
  return state;
}

int SettingScriptApplication::CallSR(int client, int, int opcode, int, DataParcel& suffixValues, Dstring& text) {
  std::string answer;
  // The prefix keeps range queries apart from ordinary ones in answers, states and queries.
  const int state = Answer(client, "SR:" + Concrete(opcode, suffixValues), answer);
  text = answer.c_str();
  return state;
}
