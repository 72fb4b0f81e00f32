// ndurlhelp.cpp - the help table: its lines, the resolve by leading parts, editing and saving
#include "guidebook/ndurlhelp.h"

#include <cstring>
#include <fstream>
#include <string>

#include "containers/rwnpos.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"

namespace {

constexpr const char* kSeparators = " =\t";

std::string Slashes(std::string text) {
  for (char& c : text)
    if (c == '\\') c = '/';
  return text;
}

// The first occurrence of what in text replaced by with.
std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with) {
  if (what.empty()) return text;
  const size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

}  // namespace

NameValue::NameValue(const char* line, const RWCString& baseDir) {
  const std::string text = line ? line : "";
  const size_t cut = text.find_first_of(kSeparators);
  if (cut == std::string::npos) {
    RWCString::operator=(RWCString(text.c_str()));
    return;
  }
  RWCString::operator=(RWCString(text.substr(0, cut).c_str()));
  const size_t start = text.find_first_not_of(kSeparators, cut);
  const std::string value = Slashes(start == std::string::npos ? "" : text.substr(start));
  // The base directory is matched as plain text: a folder name is no pattern.
  mValue = ReplaceFirst(value, "$@", baseDir.data()).c_str();
  mRawValue = ReplaceFirst(value, baseDir.data(), "$@").c_str();
}

NDUrlHelp::~NDUrlHelp() { mTable.clearAndDestroy(); }

void NDUrlHelp::Init(const char* module, const char* list, const char* baseDir) {
  mModule = module ? module : "";
  mList = list ? list : "";
  mBaseDir = Slashes(baseDir ? baseDir : "").c_str();
  mTable.clearAndDestroy();
  const auto* lines = dynamic_cast<const NDStrL*>(NDRLib::Find(mModule.data(), mList.data()));
  if (!lines) return;
  for (const std::string& line : lines->Items()) mTable.insert(new NameValue(line.c_str(), mBaseDir));
}

int NDUrlHelp::resolve(const NDVStr& name, NDVStr& target) const {
  std::string key = name.Str();
  while (true) {
    const NameValue probe(key.c_str(), mBaseDir);
    const size_t at = mTable.index(&probe);
    for (size_t i = at; i != RW_NPOS && i < mTable.entries() && std::strcmp(At(i).data(), key.c_str()) == 0; ++i)
      if (At(i).Value().length() != 0) {
        target.SetStr(At(i).Value().data());
        return 1;
      }
    const size_t dot = key.rfind('.');
    if (dot == std::string::npos) return 0;
    key.resize(dot);
  }
}

const char* NDUrlHelp::GetName(size_t i) const { return i < Entries() ? At(i).data() : ""; }
const char* NDUrlHelp::GetValue(size_t i) const { return i < Entries() ? At(i).Value().data() : ""; }
const char* NDUrlHelp::GetRawValue(size_t i) const { return i < Entries() ? At(i).RawValue().data() : ""; }

void NDUrlHelp::Add(const char* name, const char* value) {
  const std::string line = std::string(name ? name : "") + "=" + (value ? value : "");
  mTable.insert(new NameValue(line.c_str(), mBaseDir));
}

void NDUrlHelp::Remove(size_t i) {
  if (i < Entries()) delete mTable.removeAt(i);
}

int NDUrlHelp::SaveDatAndRC(const char* rcFile) {
  auto* lines = dynamic_cast<NDStrL*>(NDRLib::Find(mModule.data(), mList.data()));
  if (!lines) return 0;
  lines->Items().clear();
  for (size_t i = 0; i < Entries(); ++i)
    lines->Items().push_back(std::string(GetName(i)) + " = " + GetRawValue(i));
  if (!mDatFile.empty() && !NDRLib::SaveLib(mLibrary.c_str(), mDatFile.c_str())) return 0;
  std::string text;
  if (!rcFile || !NDRLib::ExportModule(mModule.data(), text)) return 0;
  std::ofstream out(rcFile, std::ios::binary | std::ios::trunc);
  out << text;
  return out.good() ? 1 : 0;
}
