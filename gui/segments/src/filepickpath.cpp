// filepickpath.cpp - the picker's roots per mode and the path it stands in
#include <cctype>
#include <cstdlib>
#include <string>

#include "segments/filepickcatalog.h"

namespace {

bool HasRoot(const DstringList& roots, const Dstring& root) {
  for (unsigned long i = 0; i < roots.length(); ++i)
    if (roots[i] == root) return true;
  return false;
}

bool FitsMode(FilePickMode mode, const std::string& root, bool unrolled) {
  switch (mode) {
    case FP_OPEN_FILE: case FP_SAVE_FILE: case FP_DELETE_FILE: case FP_IMPORT_SETTING: case FP_EXPORT_SETTING:
      return root == "/" || (root.size() > 1 && root[1] == ':');
    case FP_SELECT_SETTING: case FP_OPEN_SETTING: case FP_SAVE_SETTING: case FP_DELETE_SETTING:
      return root == "Settings/";
    case FP_OPEN_SEGMENT_OR_ANALYZER:
      if (root == "Analyzer/") return true;
      [[fallthrough]];
    case FP_SELECT_SEGMENT: case FP_OPEN_SEGMENT:
      return root == "Segments/" || root == "LocalSegments/" || root == "GlobalSegments/" ||
             (unrolled && root == "Unrolled/");
    case FP_SAVE_SEGMENT: case FP_DELETE_SEGMENT:
      return root == "LocalSegments/" || root == "GlobalSegments/";
  }
  return false;
}

void SplitInto(const std::string& text, DstringList& components) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('/', start), text.size());
    if (end > start) components.append(text.substr(start, end - start).c_str());
    start = end + 1;
  }
}

}  // namespace

DstringList FitPickRoots(FilePickMode mode, const DstringList& names, bool unrolled) {
  DstringList roots;
  for (unsigned long i = 0; i < names.length(); ++i) {
    std::string root = names[i].c_str();
    if (root != "/") root += "/";
    if (FitsMode(mode, root, unrolled)) roots.append(root.c_str());
  }
  return roots;
}

Dstring DefaultPickRoot(const DstringList& roots) { return HasRoot(roots, "/") ? "/" : "C:/"; }

void FilePickPath::Start(const Dstring& initialPath, const DstringList& roots) {
  std::string path = initialPath.c_str();
  for (char& c : path)
    if (c == '\\') c = '/';
  while (mComponents.length() != 0) mComponents.removeLast();
  if (path.empty()) {
    Reset(roots);
    return;
  }
  std::string rest;
  if (path[0] == '/') {
    mComponents.append("/");
    rest = path;
  } else if (path.size() > 1 && path[1] == ':') {
    mComponents.append((std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])))) + ":/").c_str());
    rest = path.size() > 3 ? path.substr(3) : "";
  } else {
    const std::size_t slash = path.find('/');
    mComponents.append((path.substr(0, slash) + "/").c_str());
    rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  }
  SplitInto(rest, mComponents);
  if (!HasRoot(roots, mComponents[0])) mComponents[0] = DefaultPickRoot(roots);
}

void FilePickPath::Reset(const DstringList& roots) {
  while (mComponents.length() != 0) mComponents.removeLast();
  mComponents.append(DefaultPickRoot(roots));
}

bool FilePickPath::Up() {
  if (mComponents.length() < 2) return false;
  mComponents.removeLast();
  return true;
}

Dstring FilePickPath::Current() const {
  std::string path = mComponents.length() != 0 ? mComponents[0].c_str() : "";
  for (unsigned long i = 1; i < mComponents.length(); ++i) {
    path += mComponents[i].c_str();
    if (i + 1 < mComponents.length()) path += "/";
  }
  return path.c_str();
}

Dstring FilePickPath::FullPath(const Dstring& name) const {
  std::string directory = Current().c_str();
  while (!directory.empty() && directory.back() == '/') directory.pop_back();
  return (directory + "/" + name.c_str()).c_str();
}

std::vector<PickRootElement> PickRootElements(const DstringList& roots, const FilePickPath& path) {
  std::vector<PickRootElement> elements;
  const DstringList& components = path.Components();
  for (unsigned long i = 0; i < roots.length(); ++i) {
    elements.push_back({roots[i], "icoDrive", 0});
    if (components.length() == 0 || !(roots[i] == components[0])) continue;
    for (unsigned long j = 1; j < components.length(); ++j)
      elements.push_back({components[j], j + 1 == components.length() ? "icoFolderOpen" : "icoFolderSm",
                          static_cast<int>(10 * j)});
  }
  return elements;
}
