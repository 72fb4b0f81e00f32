// stlibclientmgr.cpp - the client manager: where the settings database lives
#include "settingsdb/stlibclientmgr.h"

#include "basetypes/vyrenvironment.h"
#include "bytes.h"

namespace {
constexpr char kFileName[] = "settings.sqlite3";
}  // namespace

STLibClientMgr::STLibClientMgr() {
  const std::string directory = BytesOf(VYREnvironment::GetEnv(VYRKESSDBDIR));
  path_ = directory.empty() ? kFileName : directory + "/" + kFileName;
}

STLibClientMgr::STLibClientMgr(const Dstring& path) : path_(BytesOf(path)) {}

STLibClientMgr::~STLibClientMgr() = default;
