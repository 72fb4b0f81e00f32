// profileformat.cpp - stored form of a profile record
#include "profilecontent.h"
#include "recordaccess.h"
#include "recordcodec.h"
#include "recordformats.h"

namespace {

// Turns a profile's parameter map into a stored record and back. Encoding puts a parameter count
// after the mark and version, then each name with its parcel. Decoding reads the same order into a
// local ProfileContent, which is moved into the profile once the reader has consumed the last
// byte.
constexpr char kProfileMark[4] = {'P', 'R', 'O', 'F'};
constexpr std::uint32_t kProfileVersion = 1;
constexpr std::size_t kMinProfileParameter = 8;  // name length and parcel count

}  // namespace

std::string EncodeProfile(const STProfile& profile) {
  const ProfileContent& content = RecordAccess::Content(profile);
  RecordWriter writer(kProfileMark, kProfileVersion);
  writer.U32(static_cast<std::uint32_t>(content.parameters.size()));
  for (const auto& [name, parcel] : content.parameters) {
    writer.Bytes(name);
    writer.Parcel(parcel);
  }
  return writer.Take();
}

bool DecodeProfile(const std::string& data, STProfile& profile) {
  RecordReader reader(data, kProfileMark, kProfileVersion);
  ProfileContent content;
  std::uint32_t count = 0;
  if (!reader.Count(count, kMinProfileParameter)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name;
    // The name has to be read before it serves as the key. A repeated name reuses its entry, whose
    // parcel is emptied before refilling.
    if (!reader.Bytes(name) || !reader.Parcel(content.parameters[name])) return false;
  }
  if (!reader.Finished()) return false;
  RecordAccess::Content(profile) = std::move(content);
  return true;
}
