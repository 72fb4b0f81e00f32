// ndrlib.cpp - loading, unloading, saving and exporting resource libraries
#include "oikit/ndrlib.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../kitstate.h"
#include "dat.h"
#include "datbuild.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"

using namespace oikit_detail;

namespace {

// "line N: reason" of the builders becomes "origin:N: reason".
std::string LibPlace(const std::string& origin, const std::string& error) {
  if (error.rfind("line ", 0) == 0) {
    const size_t colon = error.find(':');
    return origin + ":" + error.substr(5, colon - 5) + error.substr(colon);
  }
  return origin + ": " + error;
}

void DropModules(const std::string& lib) {
  auto& modules = Kit().modules;
  for (auto it = modules.begin(); it != modules.end();)
    it = it->second->lib == lib ? modules.erase(it) : std::next(it);
}

// Builds every module of a parsed file into the kit; error in "line N: reason" form.
bool InstallModules(const std::string& lib, DatFile& dat, std::string& error) {
  for (auto& datModule : dat.modules) {
    if (LoadedModule* other = FindModule(datModule->name)) {
      error = "line " + std::to_string(datModule->line) + ": module " + datModule->name +
              " is loaded already (library " + other->lib + ")";
      return false;
    }
    auto module = std::make_unique<LoadedModule>();
    module->name = datModule->name;
    module->lib = lib;
    LoadedModule* m = module.get();
    Kit().modules[Lower(datModule->name)] = std::move(module);
    for (int pass = 0; pass < 3; ++pass) {
      for (const auto& node : datModule->nodes) {
        const bool layout = node->kind == "window" || node->kind == "panel" || node->kind == "widget";
        const int nodePass = layout ? 2 : ValueNeedsOthers(*node) ? 1 : 0;
        if (nodePass != pass) continue;
        if (m->values.count(node->name) || m->layouts.count(node->name)) {
          error = "line " + std::to_string(node->line) + ": " + node->name + " is defined twice in module " + m->name;
          return false;
        }
        if (layout) {
          if (!CheckLayout(*node, m->name, node->kind == "window", error)) return false;
          m->layouts[node->name] = node.get();
          continue;
        }
        std::unique_ptr<NDRes> value = BuildValue(*node, m->name, error);
        if (!value) return false;
        m->values[node->name] = std::move(value);
      }
    }
  }
  return true;
}

std::string FindFile(const std::string& name) {
  namespace fs = std::filesystem;
  if (fs::path(name).is_absolute() || fs::exists(name)) return name;
  std::vector<std::string> dirs = Kit().searchDirs;
  if (const char* env = std::getenv("OIKIT_DATPATH")) {
    std::stringstream list(env);
    std::string dir;
    while (std::getline(list, dir, ':'))
      if (!dir.empty()) dirs.push_back(dir);
  }
  for (const std::string& dir : dirs)
    if (fs::exists(fs::path(dir) / name)) return (fs::path(dir) / name).string();
  return name;
}

int LoadFailed(const std::string& error) {
  Kit().lastLoadError = error;
  NDEvent::ReportError(2, 0, "oikit", error.c_str());
  return 0;
}

}  // namespace

int NDRLib::LoadLibText(const char* libName, const std::string& text, const char* origin, int editable) {
  const std::string lib = libName ? libName : "";
  const std::string where = origin ? origin : lib;
  Kit().lastLoadError.clear();
  if (lib.empty()) return LoadFailed(where + ": a library needs a name");
  if (Kit().libs.count(Lower(lib))) return LoadFailed(where + ": library " + lib + " is loaded already");
  auto dat = std::make_unique<DatFile>();
  std::string error;
  if (!ParseDat(text, where, *dat, error)) return LoadFailed(error);
  if (!InstallModules(lib, *dat, error)) {
    DropModules(lib);
    return LoadFailed(LibPlace(where, error));
  }
  auto entry = std::make_unique<LoadedLib>();
  entry->name = lib;
  entry->editable = editable != 0;
  entry->dat = std::move(dat);
  Kit().libs[Lower(lib)] = std::move(entry);
  return 1;
}

int NDRLib::LoadLibFile(const char* libName, const char* fileName, int editable) {
  const std::string path = FindFile(fileName ? fileName : "");
  std::ifstream in(path, std::ios::binary);
  if (!in) return LoadFailed(path + ": cannot read the resource file");
  std::stringstream text;
  text << in.rdbuf();
  return LoadLibText(libName, text.str(), path.c_str(), editable);
}

int NDRLib::UnloadLib(const char* libName) {
  auto it = Kit().libs.find(Lower(libName ? libName : ""));
  if (it == Kit().libs.end()) return 0;
  DropModules(it->second->name);
  Kit().libs.erase(it);
  return 1;
}

void NDRLib::UnloadAll() {
  Kit().modules.clear();
  Kit().libs.clear();
}

void NDRLib::AddSearchDir(const std::string& dir) { Kit().searchDirs.push_back(dir); }

const std::string& NDRLib::LastError() { return Kit().lastLoadError; }

NDRes* NDRLib::Find(const char* module, const char* name) { return FindValue(module, name); }

int NDRLib::HasModule(const char* module) { return FindModule(module ? module : "") ? 1 : 0; }

namespace {

// Writes the edited string lists back into their nodes.
void SyncStringLists(DatModule& datModule) {
  LoadedModule* m = FindModule(datModule.name);
  if (!m) return;
  for (auto& node : datModule.nodes) {
    if (node->kind != "strlist") continue;
    auto* list = dynamic_cast<NDStrL*>(m->values[node->name].get());
    if (!list) continue;
    node->attrs.clear();
    for (const std::string& item : list->Items()) {
      DatAttr a;
      a.values.push_back({DatValue::Type::String, item, 0});
      node->attrs.push_back(std::move(a));
    }
  }
}

}  // namespace

int NDRLib::SaveLib(const char* libName, const char* fileName) {
  auto it = Kit().libs.find(Lower(libName ? libName : ""));
  if (it == Kit().libs.end() || !it->second->editable) {
    NDEvent::ReportError(2, 0, "oikit", "only a library loaded for editing can be saved");
    return 0;
  }
  std::string text;
  for (auto& module : it->second->dat->modules) {
    SyncStringLists(*module);
    WriteDatModule(*module, text);
  }
  std::ofstream out(fileName ? fileName : "", std::ios::binary | std::ios::trunc);
  out << text;
  return out.good() ? 1 : 0;
}

int NDRLib::ExportModule(const char* module, std::string& text) {
  LoadedModule* m = FindModule(module ? module : "");
  if (!m) return 0;
  for (auto& datModule : Kit().libs[Lower(m->lib)]->dat->modules) {
    if (Lower(datModule->name) != Lower(m->name)) continue;
    SyncStringLists(*datModule);
    text.clear();
    WriteDatModule(*datModule, text);
    return 1;
  }
  return 0;
}
