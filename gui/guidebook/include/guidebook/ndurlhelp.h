// ndurlhelp.h - help from a table of full resource names (or their leading parts) to help
// targets ("file#context"), kept in a kit string list
#pragma once
#include <string>

#include "containers/rwcollectablestring.h"
#include "containers/rwsortedvector.h"
#include "guidebook/ndhelp.h"

// One table line "name value" (separated by blanks, "=" or tabs); "$@" in the value stands for
// the base directory. A line without a separator is a name without a value: it never answers.
class NameValue : public RWCollectableString {
public:
  NameValue(const char* line, const RWCString& baseDir);
  const RWCString& Value() const { return mValue; }
  // The value with the base directory written as "$@", as the table stores it.
  const RWCString& RawValue() const { return mRawValue; }

private:
  RWCString mValue;
  RWCString mRawValue;
};

class NDUrlHelp : public NDHelp {
public:
  NDUrlHelp() = default;
  ~NDUrlHelp() override;
  // Loads the string list of module and inserts one entry per string.
  void Init(const char* module, const char* list, const char* baseDir);
  // The value of the longest leading part of name (cut at dots) with a non-empty value.
  int resolve(const NDVStr& name, NDVStr& target) const;

  int NfyHelpOnHelp(NDVStr& target) override { return resolve("HelpOnHelp", target); }
  int NfyHelpOnVersion(NDVStr& target) override { return resolve("HelpOnVersion", target); }
  int NfyHelpAbout(NDVStr& target) override { return resolve("HelpAbout", target); }
  int NfyHelpContents(NDVStr& target) override { return resolve("HelpContents", target); }
  int NfyHelpIndex(NDVStr& target) override { return resolve("HelpIndex", target); }
  int NfyHelpOnWidget(const NDVStr& name, NDVStr& target) override { return resolve(name, target); }

  // The table in name order, for the help table editor.
  size_t Entries() const { return mTable.entries(); }
  const char* GetName(size_t i) const;
  const char* GetValue(size_t i) const;
  const char* GetRawValue(size_t i) const;
  void Add(const char* name, const char* value);
  void Remove(size_t i);
  const RWCString& GetBaseDir() const { return mBaseDir; }
  const RWCString& GetModule() const { return mModule; }
  const std::string& GetDatFile() const { return mDatFile; }
  // The resource library that holds the table and its file, which SaveDatAndRC writes.
  void SetLibrary(const char* library, const char* datFile) {
    mLibrary = library ? library : "";
    mDatFile = datFile ? datFile : "";
  }
  // Writes the table into its string list (name, " = ", raw value; name order), saves the
  // resource library, and writes the module as .dat text to rcFile. 0 when something failed.
  int SaveDatAndRC(const char* rcFile);

private:
  const NameValue& At(size_t i) const { return *static_cast<const NameValue*>(mTable(i)); }
  RWSortedVector mTable{64};
  RWCString mBaseDir;
  RWCString mModule;
  RWCString mList;
  std::string mLibrary;
  std::string mDatFile;
};
