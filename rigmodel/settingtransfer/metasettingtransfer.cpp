// metasettingtransfer.cpp - the meta application's setting export and import commands
#include <algorithm>
#include <cstdio>
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/confinedfile.h"
#include "basetypes/dataparcel.h"
#include "nestedcall.h"
#include "parser/parserapplication.h"
#include "rigmodel/drivetable.h"
#include "rigmodel/vyrinstandmanager.h"
#include "sessions/meta/handletable.h"
#include "settingexport.h"
#include "settingimport.h"

namespace {

// Carries out the export and import commands of the meta application on the instrument behind a
// handle. A command finds the application for the handle and blocks the handle for its client;
// from then on the work ends in TransferFrame::Finish, which lifts the block unless the last state
// is negative. Exports run through RunExport into a file or into an answer. Imports read a file or
// an inline command list while the connectors are switched off.
int TransferRefusal(ConditionList& conditions, const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
  return 1;
}

// The input format the parser recorded for argument index ('S' string, 'E' expression ...).
char ArgumentFormat(DataParcel& arguments, unsigned index) {
  // The letters are the tag of argument 0, one for each argument; a missing tag or one too short
  // gives 0, which matches no format.
  Dstring letters;
  if (arguments.length() == 0 || arguments[0].GetTag(letters) != 0 || letters.length() <= index) return 0;
  return letters.c_str()[index];
}

int DelayMode(DataParcel& arguments, unsigned index) {
  unsigned long mode = 0;
  if (arguments.length() <= index || arguments[index].GetValue(mode) != 0) return 0;
  // Other values count as 0 rather than being refused: 5 gives 0, just like a missing argument.
  return mode == 1 || mode == 2 ? static_cast<int>(mode) : 0;
}

std::string ItemText(DataParcel& arguments, unsigned index) {
  Dstring text;
  arguments[index].GetValue(text);
  // The length is passed along, so a NUL byte inside the text does not cut it short. The caller
  // has to make sure that the index exists.
  return std::string(text.c_str(), text.length());
}

// A nested call frame: the client block of the handle around one export or import.
struct TransferFrame {
  // The callers fill the fields by position, so their order matters. The references are borrowed:
  // a frame must not outlive the call that made it.
  int client;
  ParserClass& parser;
  ParserApplication& application;
  std::string handle;
  ConditionList& conditions;

  int Run(const char* tail) { return RunCommand(client, handle + tail, parser, application, conditions); }
  // The unblock after the work: a negative last state leaves the handle blocked for this
  // client, so that the others do not meet a half-changed instrument.
  int Finish(int lastState, bool workFailed) {
    if (lastState < 0) return lastState;
    const int unblocked = Run(":syst:cli:unl");
    if (unblocked < 0) return unblocked;
    return workFailed || unblocked != 0 ? 1 : 0;
  }
};

// The export into text or file; its result 0 or 2 (2 after a failed query or write).
ExState RunExport(TransferFrame& frame, int delayMode, std::FILE* file, int& worst, std::string& script) {
  ConditionList collected;
  SettingExport exporter(frame.client, frame.parser, frame.application, frame.handle, delayMode, collected);
  // With a null file the text is taken from the exporter's buffer, as the export query does.
  exporter.WriteTo(file);
  exporter.Run();
  frame.conditions.append(collected);
  worst = exporter.WorstQueryState();
  script = exporter.Buffer();
  // A worst query state below 0 or of exactly 1 becomes 2; otherwise the last write decides. The
  // raw state still goes out through worst, because Finish needs its sign.
  return worst < 0 || worst == 1 ? 2 : exporter.LastWrite();
}

}  // namespace

ParserApplication* VyrInstAndManager::ExactHandleApplication(int client, DataParcel& arguments, Dstring& handle,
                                                             ConditionList& conditions) {
  // Callers check the number of arguments first, as entry 0 is read without a test. When null
  // comes back, the refusal is already recorded.
  if (arguments[0].GetValue(handle) != 0) {
    TransferRefusal(conditions, "KESS_INTERNAL_PARCEL_ERROR");
    return nullptr;
  }
  const std::size_t index = handles_->Find(handle, client);
  Dstring name;
  Dstring applicationName;
  ParserApplication* application = nullptr;
  if (index != HandleTable::kNotFound && index > 0) handles_->Entry(index, name, applicationName, application);
  // The name of the entry found is compared again, so that only an exact match is accepted.
  if (application == nullptr || name != handle) {
    TransferRefusal(conditions, "KESS_NO_SUCH_HANDLE");
    return nullptr;
  }
  return application;
}

int VyrInstAndManager::HandleExportSet(int client, DataParcel& arguments, ConditionList& conditions) {
  if (arguments.length() < 2 || arguments.length() > 3) return TransferRefusal(conditions, "KESS_WRONG_NR_OF_ARGUMENTS");
  Dstring handle;
  ParserApplication* application = ExactHandleApplication(client, arguments, handle, conditions);
  if (application == nullptr) return 1;
  if (ArgumentFormat(arguments, 1) != 'S') return 0;
  TransferFrame frame{client, *GetParser(), *application, handle.c_str(), conditions};
  // When the block fails there is nothing to lift, so this return skips Finish; after it every way
  // out has to go through Finish.
  if (const int blocked = frame.Run(":syst:cli:bloc")) return blocked;
  const std::string name = ItemText(arguments, 1);
  std::string directory;
  std::string relative;
  ExState exported = DriveTable::FromSettings().ResolveClientFile(name, "KESS_CANNOT_OPEN_EXPORT_FILE", directory,
                                                                  relative, conditions);
  int worst = 0;
  ConfinedWrite file;
  // kFailed only fills the gap when the name was not resolved: the branches below test exported
  // first, so no second condition is added.
  const Confined opened = exported < 2 ? file.Open(directory, relative) : Confined::kFailed;
  if (exported < 2 && opened == Confined::kRefused) {
    exported = DriveTable::RefuseClientFile(name, "KESS_CANNOT_OPEN_EXPORT_FILE", conditions);
  } else if (exported < 2 && opened != Confined::kOpened) {
    TransferRefusal(conditions, "KESS_CANNOT_OPEN_EXPORT_FILE");
    exported = 2;
  } else if (exported < 2) {
    std::string unused;
    exported = RunExport(frame, DelayMode(arguments, 2), file.Stream(), worst, unused);
    // The last lines reach the file only with the flush and the close: either can fail. What
    // was written goes under the name all the same.
    const bool closed = file.Close();
    // Commit stands first so that it runs even after a failed close; the other way round, && would
    // skip it.
    if (!(file.Commit() && closed) && exported < 2) {
      TransferRefusal(conditions, "KESS_CANNOT_WRITE_EXPORT_FILE");
      exported = 2;
    }
  }
  return frame.Finish(worst, exported != 0);
}

int VyrInstAndManager::HandleExportQuery(int client, DataParcel& arguments, DataParcel& output,
                                         ConditionList& conditions) {
  // The answer is appended on every path, so a refusal still yields one, an empty string.
  std::string list;
  int result = 1;
  Dstring handle;
  ParserApplication* application = nullptr;
  if (arguments.length() < 1 || arguments.length() > 2) {
    TransferRefusal(conditions, "KESS_WRONG_NR_OF_ARGUMENTS");
  } else if ((application = ExactHandleApplication(client, arguments, handle, conditions)) != nullptr) {
    TransferFrame frame{client, *GetParser(), *application, handle.c_str(), conditions};
    result = frame.Run(":syst:cli:bloc");
    if (result == 0) {
      int worst = 0;
      std::string script;
      const ExState exported = RunExport(frame, DelayMode(arguments, 1), nullptr, worst, script);
      // The text gathered so far is answered even when the export failed.
      ExportToCommandList(script, list);
      result = frame.Finish(worst, exported > 0);
    }
  }
  output.append(DataItem(Dstring(list.c_str())));
  return result;
}

int VyrInstAndManager::HandleImportSet(int client, DataParcel& arguments, ConditionList& conditions) {
  if (arguments.length() != 2) return TransferRefusal(conditions, "KESS_WRONG_NR_OF_ARGUMENTS");
  Dstring handle;
  ParserApplication* application = ExactHandleApplication(client, arguments, handle, conditions);
  if (application == nullptr) return 1;
  return ImportWithLock(client, arguments, handle, *application, conditions);
}

int VyrInstAndManager::ImportWithLock(int client, DataParcel& arguments, const Dstring& handle,
                                      ParserApplication& application, ConditionList& conditions) {
  TransferFrame frame{client, *GetParser(), application, handle.c_str(), conditions};
  if (const int blocked = frame.Run(":syst:cli:bloc")) return blocked;
  std::string connectors;
  int running = NestedCall(client, frame.handle + ":SGEN:GLOB:CONN?", connectors, frame.parser, application, conditions);
  // An empty answer is taken as ON. After an answer such as OFF the connectors are switched
  // neither here nor after the import.
  const bool switchedOff = connectors.empty() || connectors == "ON";
  if (switchedOff) running = std::max(running, frame.Run(":SGEN:GLOB:CONN OFF"));
  SettingImport importer(client, frame.parser, application, frame.handle, conditions);
  int lastState = 0;
  ExState imported = 0;
  if (ArgumentFormat(arguments, 1) == 'S') {
    const std::string name = ItemText(arguments, 1);
    std::string directory;
    std::string relative;
    imported = DriveTable::FromSettings().ResolveClientFile(name, "KESS_CANNOT_OPEN_COMMAND_FILE", directory,
                                                            relative, conditions);
    // The commands are read through the descriptor that was checked: a link swapped in later
    // leads nowhere.
    std::FILE* opened = nullptr;
    if (imported < 2 && OpenConfinedRead(directory, relative, opened) == Confined::kRefused)
      imported = DriveTable::RefuseClientFile(name, "KESS_CANNOT_OPEN_COMMAND_FILE", conditions);
    // The deleter closes the file at the end of this block, before the connectors are switched on
    // again, and is not called for null.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, std::fclose);
    if (imported < 2) imported = importer.ImportCommandFile(file.get(), lastState);
  } else if (ArgumentFormat(arguments, 1) == 'E') {
    Dstring expression;
    arguments[1].GetValue(expression);
    imported = importer.ImportCommandList(expression, lastState);
  }
  // This comes before Finish, while the handle is still blocked for this client.
  if (switchedOff) running = std::max(running, frame.Run(":SGEN:GLOB:CONN ON"));
  const int finished = frame.Finish(lastState, imported > 0);
  // A failed import or unblock takes precedence over the states of the connector commands: with
  // finished 1 and running 2 the result is 1.
  return finished != 0 ? finished : running;
}
