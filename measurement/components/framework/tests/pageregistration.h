// pageregistration.h - what a server library's registration left for one of its property pages:
// its ProgIDs, class key (naming no ProgID) with its apartment server, and that it is made by class id
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/activation.h"
#include "com/propertyframe.h"
#include "registrykeys.h"

// The page registered as "<prefix>.<name>.1" with the version-independent "<prefix>.<name>"
// naming it as CurVer, both described "<name> Class", programmable but no control, and made
// through COM (which the calling thread has initialised).
inline void ExpectPageRegistered(const std::string& prefix, const std::string& name, const std::string& clsid) {
  const std::string progId = prefix + "." + name;
  const std::string classKey = "Software\\Classes\\CLSID\\" + clsid;
  const std::string description = name + " Class";
  EXPECT_EQ(RegistryText("Software\\Classes\\" + progId + ".1\\CLSID"), clsid);
  EXPECT_EQ(RegistryText("Software\\Classes\\" + progId + "\\CurVer"), progId + ".1");
  EXPECT_EQ(RegistryText("Software\\Classes\\" + progId), description);
  EXPECT_EQ(RegistryText(classKey), description);
  EXPECT_FALSE(RegistryKeyExists(classKey + "\\ProgID")) << name;
  EXPECT_FALSE(RegistryKeyExists(classKey + "\\VersionIndependentProgID")) << name;
  EXPECT_EQ(RegistryText(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_TRUE(RegistryKeyExists(classKey + "\\Programmable")) << name;
  EXPECT_FALSE(RegistryKeyExists(classKey + "\\Control")) << name;
  CLSID id{};
  ASSERT_TRUE(com::GuidFromString(clsid, id)) << clsid;
  com::ComPtr<IPropertyPage> made;
  EXPECT_EQ(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(), made.ReceiveVoid()), S_OK) << name;
}
