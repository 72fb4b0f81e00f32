// poolfixture.cpp - the resource pool fixture: describing, reading and allocating systems
#include "poolfixture.h"

PoolFixture::PoolFixture() {
  bus.Reset();
  pool.BeginAdminTransaction(kSession);
}

PoolFixture::~PoolFixture() {
  ConditionList ignored;
  pool.EndAdminTransaction(kSession, ignored);
}

ExState PoolFixture::Describe(const std::string& systems, const std::string& instruments) {
  dir.Describe(systems, instruments);
  return pool.ReadSystemConfiguration(dir.Prefix().c_str(), kSession, conditions);
}

ExState PoolFixture::Allocate(const char* system) {
  return pool.AllocateSystemDynamic(system, kSession, conditions);
}

std::string OfflineInstrument(const std::string& name, const std::string& type,
                              const std::string& frontEnds) {
  std::string statement = "INSTRUMENT " + name + " = " + type + " { CONNECT offline { ";
  if (!frontEnds.empty()) statement += "FRONTENDS_offline = { " + frontEnds + " } ";
  return statement + "} }\n";
}
