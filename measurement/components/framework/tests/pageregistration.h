// pageregistration.h - what a server library's registration writes for one of its property pages:
// the ProgID with its version, the class with its description and threading model, programmable
// and no control; and the page made by class id from the library
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/activation.h"
#include "com/propertyframe.h"
#include "registrykeys.h"

// name as in "qzMeasure.<name>.1", clsid in braces; the description is "<name> Class".
inline void ExpectPageRegistered(const std::string& name, const std::string& clsidText) {
  SCOPED_TRACE(name);
  const std::string progId = "qzMeasure." + name;
  const std::string classKey = "Software\\Classes\\CLSID\\" + clsidText;
  const std::string description = name + " Class";
  EXPECT_EQ(RegistryText("Software\\Classes\\" + progId + ".1\\CLSID"), clsidText);
  EXPECT_EQ(RegistryText("Software\\Classes\\" + progId + "\\CurVer"), progId + ".1");
  EXPECT_EQ(RegistryText("Software\\Classes\\" + progId), description);
  EXPECT_EQ(RegistryText(classKey), description);
  EXPECT_EQ(RegistryText(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_TRUE(RegistryKeyExists(classKey + "\\Programmable"));
  EXPECT_FALSE(RegistryKeyExists(classKey + "\\Control"));
  com::ComPtr<IPropertyPage> made;
  CLSID clsid{};
  ASSERT_TRUE(com::GuidFromString(clsidText, clsid));
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(), made.ReceiveVoid()), S_OK);
}
