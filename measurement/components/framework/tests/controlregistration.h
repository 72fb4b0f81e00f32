// controlregistration.h - what registering a component's server library must write and
// unregistering remove: the control's class, ProgIDs, marks, type library and its place in the
// measurement components' category, and the six property pages the library serves
//   const ControlRegistration kBer = {"lib/liberrgauge_server.so", "{F2B7...}", "qzMeasure.Ber", ...};
//   ExpectControlRegistration(kBer);  ExpectPageRegistration(kBer);
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/server.h"
#include "pageregistration.h"
#include "registrykeys.h"
#include "vyrbuildtree.h"

// One component's registration: its library in the build tree, the control's class id, its
// version-independent ProgID, description and type library, and its pages in the order System,
// Outputs, Parameters, Pass/Fail, View, Connect (the System page under "Rodizer.", the others
// under "qzMeasure.").
struct ControlRegistration {
  struct Page {
    const char* name;
    const char* clsid;
  };
  const char* library;
  const char* clsid;
  const char* progId;
  const char* description;
  const char* typeLib;
  Page pages[6];
};

namespace controlregistration {
inline const std::string kCategory = "{54DE6BA1-9262-11D4-8D5D-00105A192482}";
inline const std::string kCategoryKey = "Software\\Classes\\Component Categories\\" + kCategory;
inline std::string ClassKey(const char* clsid) { return std::string("Software\\Classes\\CLSID\\") + clsid; }
inline std::string Classes(const std::string& name) { return "Software\\Classes\\" + name; }
}  // namespace controlregistration

// Unregistering what was never registered succeeds; registering (twice: the same entries)
// writes the control's class with its ProgIDs, marks, status bits, toolbox picture and type
// library, and lists it in the category; unregistering removes the class, its ProgIDs and type
// library but keeps the category.
inline void ExpectControlRegistration(const ControlRegistration& control) {
  using namespace controlregistration;
  const std::string library = VyrBuildTreePath(control.library);
  const std::string classKey = ClassKey(control.clsid);
  const std::string progId = control.progId;
  const std::string typeLibKey = Classes("TypeLib\\") + control.typeLib;
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK) << "unregistering what was never registered";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "registered" : "registered again");
    ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
    const struct {
      std::string path;
      std::string name;
      std::string value;
    } values[] = {
        {Classes(progId + ".1\\CLSID"), "", control.clsid},
        {Classes(progId + "\\CurVer"), "", progId + ".1"},
        {Classes(progId), "", control.description},
        {classKey, "", control.description},
        {classKey + "\\ProgID", "", progId + ".1"},
        {classKey + "\\VersionIndependentProgID", "", progId},
        {classKey + "\\TypeLib", "", control.typeLib},
        {classKey + "\\Version", "", "1.0"},
        {classKey + "\\ToolboxBitmap32", "", library + ", 102"},
        {classKey + "\\MiscStatus", "", "0"},
        {classKey + "\\MiscStatus\\1", "", "131473"},
        {classKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {kCategoryKey, "409", "Tav Measurement Components"},
    };
    for (const auto& v : values) EXPECT_EQ(RegistryText(v.path, v.name), v.value) << v.path;
    for (const char* mark : {"\\Control", "\\Programmable", "\\Insertable"})
      EXPECT_TRUE(RegistryKeyExists(classKey + mark)) << mark;
    EXPECT_TRUE(RegistryKeyExists(classKey + "\\Implemented Categories\\" + kCategory));
    EXPECT_TRUE(RegistryKeyExists(typeLibKey + "\\1.0"));
  }
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  EXPECT_FALSE(RegistryKeyExists(classKey));
  EXPECT_FALSE(RegistryKeyExists(Classes(progId)));
  EXPECT_FALSE(RegistryKeyExists(typeLibKey + "\\1.0"));
  EXPECT_EQ(RegistryText(kCategoryKey, "409"), "Tav Measurement Components") << "the category stays";
}

// Registering writes the six pages by their ProgIDs, each made by its class id (the System page
// only under "Rodizer."); unregistering removes them.
inline void ExpectPageRegistration(const ControlRegistration& control) {
  using namespace controlregistration;
  const std::string library = VyrBuildTreePath(control.library);
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  for (const ControlRegistration::Page& page : control.pages)
    ExpectPageRegistered(&page == control.pages ? "Rodizer" : "qzMeasure", page.name, page.clsid);
  const std::string systemPage = control.pages[0].name;
  EXPECT_FALSE(RegistryKeyExists(Classes("qzMeasure." + systemPage))) << "only under Rodizer";
  CoFreeUnusedLibraries();
  CoUninitialize();
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
  for (const ControlRegistration::Page& page : control.pages)
    EXPECT_FALSE(RegistryKeyExists(ClassKey(page.clsid))) << page.name;
  EXPECT_FALSE(RegistryKeyExists(Classes("Rodizer." + systemPage)));
}
