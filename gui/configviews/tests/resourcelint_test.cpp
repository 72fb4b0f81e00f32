// resourcelint_test.cpp - every resource the configuration views look up by module and name,
// every icon of their icon fields and every widget they look up by name stands in the assembled
// resource file; found by reading the views' sources in the build tree's source folder
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "modulearea_fixture.h"
#include "oikit/ndrlib.h"
#include "vyrbuildtree.h"

namespace {

namespace fs = std::filesystem;

std::string FilesBelow(const fs::path& folder, const char* extension) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().extension() == extension) {
      std::ifstream in(entry.path());
      all += std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
    }
  return all;
}

TEST(ConfigViewsResources, EveryNameTheViewsLookUpExists) {
  LoadGuiResources();
  const fs::path root = VyrSourceTreePath();
  ASSERT_FALSE(root.empty());
  const std::string code =
      FilesBelow(root / "gui/configviews/src", ".cpp") + FilesBelow(root / "gui/configviews/window/src", ".cpp");
  // The diagrams sit on the parameter editor's pages, whose layouts are here too.
  const std::string layouts = FilesBelow(root / "gui/configviews/res", ".dat");
  int checked = 0;
  // Resources by module and name.
  const std::regex pairCall(R"re((?:NDRLib::Find|LoadDetach|NDStrR::Load|NDWin)\("([A-Za-z]+)", "([A-Za-z0-9_]+)"\))re");
  for (std::sregex_iterator it(code.begin(), code.end(), pairCall), end; it != end; ++it, ++checked)
    EXPECT_TRUE(NDRLib::Find((*it)[1].str().c_str(), (*it)[2].str().c_str()) != nullptr ||
                layouts.find(" " + (*it)[2].str() + " ") != std::string::npos)
        << (*it)[1] << "." << (*it)[2];
  // Shared resources of "ModuleArea", the icon fields' icons (named without the "m"), the
  // classes made from their defaults and the widgets looked up by name.
  const std::regex moduleArea(R"re(ModuleArea(?:Icon|Menu|Resource)\("([A-Za-z0-9_]+)"\))re");
  for (std::sregex_iterator it(code.begin(), code.end(), moduleArea), end; it != end; ++it, ++checked)
    EXPECT_NE(NDRLib::Find("ModuleArea", (*it)[1].str().c_str()), nullptr) << (*it)[1];
  // The diagrams' icons lie in their picture modules.
  const std::regex iconField(R"re("m(Icon[A-Za-z0-9_]+)")re");
  for (std::sregex_iterator it(code.begin(), code.end(), iconField), end; it != end; ++it, ++checked) {
    bool found = false;
    for (const char* module : {"ModuleArea", "clkrefdiag", "extinpdiag", "extclkinpdiag", "DiffZPic"})
      found = found || NDRLib::Find(module, (*it)[1].str().c_str()) != nullptr;
    EXPECT_TRUE(found) << (*it)[1];
  }
  const std::regex defaults(R"re(NewSchemePart<[A-Za-z]+>\("([A-Za-z]+)"\))re");
  for (std::sregex_iterator it(code.begin(), code.end(), defaults), end; it != end; ++it, ++checked)
    EXPECT_NE(layouts.find(" " + (*it)[1].str() + " " + (*it)[1].str() + " {"), std::string::npos) << (*it)[1];
  const std::regex named(R"re(GetNamedWgt\("([A-Za-z.]+)"\))re");
  for (std::sregex_iterator it(code.begin(), code.end(), named), end; it != end; ++it, ++checked) {
    const std::string path = (*it)[1];
    EXPECT_NE(layouts.find(" " + path.substr(path.rfind('.') + 1) + " "), std::string::npos) << path;
  }
  // The drags' cursors and markers, the editors' row templates, and the widget paths the
  // dialogs keep as constants.
  const std::regex dragged(R"re((?:DragCursor|[Mm]arker|RowTemplate)\((?:[A-Za-z]+, )?"([A-Za-z0-9_]+)"\))re");
  for (std::sregex_iterator it(code.begin(), code.end(), dragged), end; it != end; ++it, ++checked)
    EXPECT_NE(layouts.find(" " + (*it)[1].str() + " "), std::string::npos) << (*it)[1];
  const std::regex paths(R"re(constexpr char k[A-Za-z0-9]+\[\] = "([A-Za-z0-9]+\.[A-Za-z0-9.]+)";)re");
  for (std::sregex_iterator it(code.begin(), code.end(), paths), end; it != end; ++it, ++checked) {
    const std::string path = (*it)[1];
    EXPECT_NE(layouts.find(" " + path.substr(path.rfind('.') + 1) + " "), std::string::npos) << path;
  }
  // Every picture class registered for a model has its layout.
  for (const char* picture : {"ModuleR2350B", "ModuleR2353A", "ModuleR2357A", "ModuleR2396A", "ModuleR2318A",
                              "ModuleR2318B", "ModuleR2311A", "ModuleR2314A", "ModuleS2346A", "ModuleS2349A",
                              "ModuleR2385A", "ModuleR2388A", "ModuleS2313A", "ModuleR2338A", "ModuleR2336A",
                              "ModuleUnknown"}) {
    EXPECT_NE(layouts.find(std::string("panel ") + picture + " " + picture), std::string::npos) << picture;
    ++checked;
  }
  EXPECT_GT(checked, 90);
}

}  // namespace
