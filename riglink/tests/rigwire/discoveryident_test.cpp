// discoveryident_test.cpp - which datagrams count as the discovery identification
#include "rigwire/discoveryident.h"
#include "rigwire/wireconstants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DiscoveryIdentTest, IdentificationIsThirtyEightBytes) {
  EXPECT_EQ(rigwire::kDiscoveryIdentLength, 38u);
  EXPECT_STREQ(rigwire::kDiscoveryIdent, "Velmora Technologies,Velmora 38655,0,0");
}

TEST(DiscoveryIdentTest, MatchesExactlyTheIdentificationOrItFollowedByANul) {
  const std::string ident = rigwire::kDiscoveryIdent;
  struct Case {
    const char* name;
    std::string datagram;
    bool matches;
  } cases[] = {
      {"exact", ident, true},
      {"with NUL", ident + '\0', true},
      {"with NUL and more", ident + '\0' + "trailing", true},
      {"with LF", ident + '\n', false},
      {"first 37 bytes", ident.substr(0, 37), false},
      {"one byte changed", "v" + ident.substr(1), false},
      {"empty", "", false},
      {"80 bytes", ident + '\0' + std::string(41, 'z'), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rigwire::IsDiscoveryIdent(c.datagram.data(), c.datagram.size()), c.matches) << c.name;
}

}  // namespace
