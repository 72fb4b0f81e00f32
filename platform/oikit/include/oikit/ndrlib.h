// ndrlib.h - resource libraries: .dat files of modules, found by module and name
#pragma once
#include <string>

class NDRes;

// A library is one .dat file; it holds modules (names without case) of resources.
class NDRLib {
public:
  // Loads file as library libName; relative names are searched in the search folders.
  // Returns 1, or 0 with a kit error report "file:line: reason" and nothing of the file
  // kept. An editable load keeps the library's text so that edits can be saved.
  static int LoadLibFile(const char* libName, const char* fileName, int editable = 0);
  // The same for text in memory; origin names it in error reports.
  static int LoadLibText(const char* libName, const std::string& text, const char* origin,
                         int editable = 0);
  static int UnloadLib(const char* libName);
  static void UnloadAll();
  static void AddSearchDir(const std::string& dir);
  // The last load error ("file:line: reason"); empty after a good load.
  static const std::string& LastError();

  // The shared resource (colour, string, icon, ...) name of module; null when missing.
  static NDRes* Find(const char* module, const char* name);
  static int HasModule(const char* module);
  // Writes an editable library back to a file with its edits (string lists included).
  static int SaveLib(const char* libName, const char* fileName);
  // The module as .dat text; 0 when there is no such module.
  static int ExportModule(const char* module, std::string& text);
};
