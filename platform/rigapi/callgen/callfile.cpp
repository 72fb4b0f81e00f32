// callfile.cpp - the C API's call file read, checked, and turned into the call table's rows
#include "callfile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace callgen {

namespace {

constexpr std::size_t kMaxArgs = 6;

const std::set<std::string> kScopes = {"meta", "system", "meas"};
const std::set<std::string> kAnswers = {"none", "text", "unquoted", "integer", "real", "flag"};
const std::set<std::string> kArgs = {"text", "word", "group", "integer", "real", "expression", "query"};

// "integer" becomes "Integer": the enumerator's name.
std::string Enumerator(std::string word) {
  word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

std::vector<std::string> SplitArgs(const std::string& field) {
  std::vector<std::string> args;
  if (field == "-") return args;
  std::stringstream parts(field);
  std::string arg;
  while (std::getline(parts, arg, ',')) args.push_back(arg);
  return args;
}

// The reason the call is wrong, empty when it is right.
std::string CheckCall(const CallLine& call, const std::set<std::string>& seen) {
  if (call.function.rfind("qx38655_", 0) != 0) return "\"" + call.function + "\" is no qx38655_ function";
  if (seen.count(call.function) != 0) return "\"" + call.function + "\" is listed twice";
  if (kScopes.count(call.scope) == 0) return "unknown scope \"" + call.scope + "\"";
  if (kAnswers.count(call.answer) == 0) return "unknown answer \"" + call.answer + "\"";
  if (call.args.size() > kMaxArgs) return "more than 6 arguments";
  for (const std::string& arg : call.args)
    if (kArgs.count(arg) == 0) return "unknown argument \"" + arg + "\"";
  for (std::size_t at = call.command.find('{'); at != std::string::npos; at = call.command.find('{', at + 1)) {
    const bool digit = at + 2 < call.command.size() && std::isdigit(static_cast<unsigned char>(call.command[at + 1]));
    if (!digit || call.command[at + 2] != '}') return "a \"{\" that is no argument place";
    if (static_cast<std::size_t>(call.command[at + 1] - '0') >= call.args.size())
      return "argument place {" + std::string(1, call.command[at + 1]) + "} beyond the arguments";
  }
  return "";
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

bool ParseCallText(const std::string& text, const std::string& name, std::vector<CallLine>& calls,
                   std::string& error) {
  std::set<std::string> seen;
  std::stringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::stringstream fields(line);
    CallLine call;
    std::string args;
    fields >> call.function >> call.scope >> call.answer >> args;
    std::getline(fields >> std::ws, call.command);
    call.line = number;
    call.args = SplitArgs(args);
    std::string reason = call.command.empty() ? "five fields wanted: function, scope, answer, arguments, command"
                                              : CheckCall(call, seen);
    if (!reason.empty()) {
      error = name + ":" + std::to_string(number) + ": " + reason;
      return false;
    }
    if (call.command == "-") call.command.clear();
    seen.insert(call.function);
    calls.push_back(call);
  }
  return true;
}

bool ReadCallFile(const std::string& path, std::vector<CallLine>& calls, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return ParseCallText(text.str(), path, calls, error);
}

std::string CallRowsSource(std::vector<CallLine> calls) {
  std::sort(calls.begin(), calls.end(),
            [](const CallLine& a, const CallLine& b) { return a.function < b.function; });
  std::string source = "// Generated from the call file; do not edit.\n";
  for (const CallLine& call : calls) {
    source.append("{").append(Quoted(call.function)).append(", Scope::").append(Enumerator(call.scope));
    source.append(", ").append(call.command.empty() ? std::string("nullptr") : Quoted(call.command));
    source.append(", {");
    for (std::size_t index = 0; index < call.args.size(); ++index)
      source.append(index ? ", Arg::" : "Arg::").append(Enumerator(call.args[index]));
    source.append("}, ").append(std::to_string(call.args.size()));
    source.append(", Answer::").append(Enumerator(call.answer)).append("},\n");
  }
  return source;
}

}  // namespace callgen
