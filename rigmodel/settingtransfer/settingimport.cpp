// settingimport.cpp - running command files and command lists against an instrument handle
#include "settingimport.h"

#include <cstdio>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "nestedcall.h"
#include "parser/parserexpression.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/vyrinstkess.h"

// Runs a script against one instrument, from an open file or from a list of strings. Both paths
// give a command its leading colon with PrefixLine and pass it to RunOne, which puts the handle in
// front and roots the later commands with RootEachCommand. A negative state ends the import at
// once; state 1 lets it go on but makes the result 2. lastState is written only when a command
// runs, so the caller has to give it a starting value.
std::string PrefixLine(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first != std::string::npos && text[first] == ':') return text;
  return ":" + text + "\n";
}

std::string RootEachCommand(const std::string& command, const std::string& handle) {
  std::string text = command;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  std::string rooted;
  char quote = 0;
  // Outside quotes, a ";" from the second character on whose command has not started yet;
  // the blanks a line joined with "; " brings along may stand before its colon.
  bool afterSemicolon = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // With handle _GEN, "_GEN:A 1;:B 2" becomes "_GEN:A 1;:_GEN:B 2". A command that follows ";"
    // without a colon stays as it is.
    if (afterSemicolon && c == ':') rooted += ":" + handle;
    rooted += c;
    if (quote != 0) {
      // Only the mark that opened a quoted string closes it, so the other mark or a ";" inside
      // stays plain text.
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    }
    if (c == ';') {
      afterSemicolon = quote == 0 && i > 0;
    } else if (c != ' ' && c != '\t') {
      afterSemicolon = false;
    }
  }
  return rooted;
}

ExState VyrInstKess::ClearPortLists(ConditionList& conditions) {
  auto* scheme = dynamic_cast<KessSchemeGeneral*>(Attached(KessHandlerGroup::Scheme));
  // Without such a scheme nothing is deleted and the result is 0.
  return scheme != nullptr ? scheme->DeleteAllPorts(conditions) : 0;
}

SettingImport::SettingImport(int client, ParserClass& parser, ParserApplication& application,
                             const std::string& handle, ConditionList& conditions)
    : client_(client), parser_(parser), application_(application), handle_(handle), conditions_(conditions) {}

int SettingImport::RunOne(const std::string& pending) {
  const std::string command = RootEachCommand(handle_ + pending, handle_);
  return RunCommand(client_, command, parser_, application_, conditions_);
}

ExState SettingImport::ImportCommandFile(std::FILE* file, int& lastState) {
  if (file == nullptr) {
    ConditionListLoader loader(conditions_);
    loader.ConditionToken("KESS_CANNOT_OPEN_COMMAND_FILE");
    loader.ConditionDone();
    return 2;
  }
  ExState result = 0;
  std::string pending;
  std::string line;
  for (bool atEnd = false; !atEnd;) {
    const int c = std::fgetc(file);
    // End of file closes the last line as well, so a command without a line end is still handled.
    // A CR LF pair yields an empty second line, which is passed over.
    atEnd = c == EOF;
    if (!atEnd && c != '\n' && c != '\r') {
      line += static_cast<char>(c);
      continue;
    }
    const std::size_t i = line.find_first_not_of(' ');
    const bool command = i != std::string::npos && i + 1 < line.size() && line[i] != '/' && line[i + 1] != '/';
    if (command) {
      const std::string prefixed = PrefixLine(line);
      pending += prefixed;
      const std::size_t last = prefixed.find_last_not_of(' ');
      if (prefixed[last] != ';') {
        lastState = RunOne(pending);
        // Looks at the whole joined message and comes before the state check, so the port lists
        // are cleared even when the command failed.
        if (pending.find(":UCAS FREE") != std::string::npos) {
          if (auto* instrument = dynamic_cast<VyrInstKess*>(&application_)) instrument->ClearPortLists(conditions_);
        }
        pending.clear();
        if (lastState < 0) return 2;
        if (lastState == 1) result = 2;
      }
    }
    line.clear();
  }
  return result;
}

ExState SettingImport::ImportCommandList(const Dstring& expression, int& lastState) {
  DataParcel items;
  ExState result = 0;
  {
    ParserExpression parsed(expression, conditions_);
    // A failed parse makes the result 2, yet the items it did deliver are still run.
    if (parsed.Parse(items) != 0) result = 2;
  }
  for (unsigned long i = 0; i < items.length(); ++i) {
    Dstring text;
    items[i].GetValue(text);
    lastState = RunOne(PrefixLine(std::string(text.c_str(), text.length())));
    if (lastState < 0) return 2;
    if (lastState == 1) result = 2;
  }
  return result;
}
