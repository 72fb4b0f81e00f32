#include <gtest/gtest.h>
#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface.h"
#include "hwengine/transactionengine.h"
#include "registry/scopedregistryroot.h"
#include "modulebus/module_bus.h"
#include "conditiontokens.h"
#include <iostream>
TEST(H15Explore, Demo) {
  registry::ScopedRegistryRoot root;
  modulebus::Bus::Shared().Reset();
  FirmwareInterface fw;
  unsigned short s = 0;
  ASSERT_EQ(fw.OpenSession(s, "t"), 0);
  EXPECT_EQ(fw.BeginAdminTransaction(s), 0);
  EXPECT_EQ(fw.ReadSystemConfiguration((std::string(VYR_DEMO_DESCRIPTION_DIR) + "/").c_str(), s), 0);
  EXPECT_EQ(fw.AllocateSystemDynamic("DEMO", s), 0);
  EXPECT_EQ(fw.EndAdminTransaction(s), 0);
  EXPECT_EQ(fw.ConnectSystem("DEMO", s), 0);
  ConditionList c; fw.GetConditionList(c, s); for (auto& t : Tokens(c)) std::cout << "cond " << t << "\n";
  EXPECT_EQ(fw.BeginTransaction(s), 0);
  DstringList sig; EXPECT_EQ(fw.ListSignals(sig, s), 0);
  for (unsigned long i = 0; i < sig.length(); ++i) {
    DstringList p; fw.ListPropertiesOfSignal(p, sig[i], s);
    std::cout << sig[i].c_str() << ":";
    for (unsigned long j = 0; j < p.length() && j < 400; ++j) {
      DataParcel v; fw.GetNewValueOfProperty(p[j], sig[i], v, s);
      std::cout << " " << p[j].c_str() << "(" << (v.length() ? v[0].ValueType() : -1) << ")";
    }
    std::cout << "\n";
  }
  fw.EndTransaction(VcRcNewRecord, s);
}
