// wexlclaims.cpp - the interface names, VISA names and logical units the utility holds in use
#include <cctype>
#include <mutex>
#include <set>
#include <string>

#include "wexl/wexlconfig.h"

namespace wexl {
namespace {

struct Claims {
  std::mutex lock;
  std::set<std::string> names;
  std::set<std::string> visaNames;
  std::set<long> units;
};

Claims& TheClaims() {
  static Claims claims;
  return claims;
}

std::string Folded(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

template <typename Value>
bool Free(std::set<Value> Claims::*which, const Value& value) {
  std::lock_guard<std::mutex> hold(TheClaims().lock);
  return (TheClaims().*which).count(value) == 0;
}

template <typename Value>
void Claim(std::set<Value> Claims::*which, const Value& value) {
  std::lock_guard<std::mutex> hold(TheClaims().lock);
  (TheClaims().*which).insert(value);
}

template <typename Value>
void Release(std::set<Value> Claims::*which, const Value& value) {
  std::lock_guard<std::mutex> hold(TheClaims().lock);
  (TheClaims().*which).erase(value);
}

}  // namespace

bool ValidInterfaceName(const std::string& name) {
  if (name.empty() || name.size() > 31 || std::isalpha(static_cast<unsigned char>(name[0])) == 0) return false;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
  }
  return true;
}

bool NameFree(const std::string& name) { return Free(&Claims::names, Folded(name)); }
void ClaimName(const std::string& name) { Claim(&Claims::names, Folded(name)); }
void ReleaseName(const std::string& name) { Release(&Claims::names, Folded(name)); }
bool VisaNameFree(const std::string& name) { return Free(&Claims::visaNames, Folded(name)); }
void ClaimVisaName(const std::string& name) { Claim(&Claims::visaNames, Folded(name)); }
void ReleaseVisaName(const std::string& name) { Release(&Claims::visaNames, Folded(name)); }
bool UnitFree(long unit) { return Free(&Claims::units, unit); }
void ClaimUnit(long unit) { Claim(&Claims::units, unit); }
void ReleaseUnit(long unit) { Release(&Claims::units, unit); }

void ReleaseAllClaims() {
  std::lock_guard<std::mutex> hold(TheClaims().lock);
  TheClaims().names.clear();
  TheClaims().visaNames.clear();
  TheClaims().units.clear();
}

}  // namespace wexl
