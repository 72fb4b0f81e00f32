// resourcelint_test.cpp - every kit resource that the widget, error list and help code looks up
// by module and name, and every widget it looks up by name, stands in the assembled resource
// files (or the kit's own); found by reading the sources of the build tree's source folder
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <sstream>
#include <string>
#include <vector>

#include "oikit/ndrlib.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

namespace fs = std::filesystem;

std::string Sources(const fs::path& root) {
  std::string all;
  for (const char* folder : {"gui/core/widgets", "gui/core/entryfields", "gui/core/errorlist", "gui/core/dialogs", "gui/guidebook", "gui/include/panelcore"})
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
        std::ifstream in(entry.path());
        all += std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
      }
  return all;
}

class ResourceLint : public WidgetWindowTest {};

TEST_F(ResourceLint, EveryNameTheCodeLooksUpExists) {
  const fs::path root = VyrSourceTreePath();
  ASSERT_FALSE(root.empty());
  for (const char* lib : {"panelcore", "guidebook"})
    ASSERT_EQ(1, NDRLib::LoadLibFile(lib, VyrBuildTreePath(std::string("data/") + lib + ".dat").c_str()))
        << NDRLib::LastError();
  const std::string code = Sources(root);
  // Every module's text, to find windows and widgets by name.
  std::string layouts;
  // The error list row's widgets come from the error window's row template, not from here.
  const std::set<std::string> fromRowTemplate = {"TAreaLevel", "TAreaId", "VyrMLTAreaMessage"};
  std::set<std::pair<std::string, std::string>> pairs;
  const std::regex pairCall(
      R"re((?:NDRLib::Find|LoadDetach|NDWin>?|Init)\("([A-Za-z0-9_-]+)", "([A-Za-z0-9_-]+)")re");
  for (std::sregex_iterator it(code.begin(), code.end(), pairCall), end; it != end; ++it)
    pairs.insert({(*it)[1], (*it)[2]});
  const std::regex cursorCall(R"re(SplitCursor\("([A-Za-z0-9_]+)"\))re");
  for (std::sregex_iterator it(code.begin(), code.end(), cursorCall), end; it != end; ++it)
    pairs.insert({"vyrsplit", (*it)[1]});
  // The units dialogs take their module as an argument: both resources of the one class.
  for (const char* module : {"unitsdlg", "lbundlg"}) pairs.insert({module, "UnitsDialog"});
  ASSERT_GE(pairs.size(), 12u);
  for (const auto& [module, name] : pairs) {
    std::string text;
    ASSERT_EQ(1, NDRLib::ExportModule(module.c_str(), text)) << "no module " << module;
    layouts += text;
    const bool window = text.find("window " + name + " ") != std::string::npos;
    EXPECT_TRUE(NDRLib::Find(module.c_str(), name.c_str()) || window) << module << "." << name;
  }
  // Widgets by path ("Panel.Widget"), looked up directly, given a handler by path, or named in
  // a table of buttons.
  const std::regex widgetCall(R"re((?:GetNamedWgt|SetWgtNfyHandler)\("([A-Za-z0-9_.]+)"|\{"([A-Za-z0-9_.]+)", ND\w+::kNfy|\{"([A-Za-z0-9_]+\.[A-Za-z0-9_.]+)", -?[0-9])re");
  int widgets = 0;
  for (std::sregex_iterator it(code.begin(), code.end(), widgetCall), end; it != end; ++it) {
    const std::string path = (*it)[1].matched ? (*it)[1].str() : (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
    if (fromRowTemplate.count(path)) continue;
    ++widgets;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');)
      EXPECT_TRUE(layouts.find("widget " + part + " ") != std::string::npos ||
                  layouts.find("panel " + part + " ") != std::string::npos)
          << part << " of " << path;
  }
  EXPECT_GE(widgets, 40);
  // The failure colours that layouts name.
  for (const char* colour : {"VYR-BgFailed", "VYR-FgFailed"}) EXPECT_NE(nullptr, NDRLib::Find("vyrcolors", colour)) << colour;
}

}  // namespace
