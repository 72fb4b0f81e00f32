// propertyframe_test.cpp - the property frame refuses missing lists and, when a page cannot be
// made, shows nothing and answers the page's failure
#include <gtest/gtest.h>

#include "com/activation.h"
#include "com/propertyframe.h"
#include "registry/scopedregistryroot.h"

namespace {

TEST(PropertyFrame, MissingListsAndUnregisteredPagesShowNothing) {
  registry::ScopedRegistryRoot root;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const CLSID page = {0x41C7D2EB, 0x6B0F, 0x4A93, {0x8E, 0x15, 0x2D, 0x70, 0xC4, 0x9B, 0x06, 0x5B}};
  EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"Eye", 1, nullptr, 1, &page, 1024, 0, nullptr), E_POINTER);
  EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"Eye", 0, nullptr, 1, nullptr, 1024, 0, nullptr), E_POINTER);
  EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"Eye", 0, nullptr, 1, &page, 1024, 0, nullptr),
            REGDB_E_CLASSNOTREG);
  CoUninitialize();
}

}  // namespace
