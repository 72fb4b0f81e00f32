// stprofile.cpp - the profile record: named parameter parcels of one system
#include "settingsdb/stprofile.h"

#include "basetypes/dstringlist.h"
#include "bytes.h"
#include "profilecontent.h"

STProfile::STProfile() : STItem(Kind::Profile), content_(std::make_unique<ProfileContent>()) {}

STProfile::~STProfile() = default;

int STProfile::GetParameter(const Dstring& name, DataParcel& parcel) const {
  const auto found = content_->parameters.find(BytesOf(name));
  if (found == content_->parameters.end()) return 1;
  parcel = found->second;
  return 0;
}

int STProfile::SetParameter(const Dstring& name, const DataParcel& parcel) {
  content_->parameters[BytesOf(name)] = parcel;
  return 0;
}

int STProfile::RemoveParameter(const Dstring& name) {
  return content_->parameters.erase(BytesOf(name)) == 1 ? 0 : 1;
}

void STProfile::ListOfParameter(DstringList& names) const {
  names.remove();
  for (const auto& entry : content_->parameters) names.append(DstringOf(entry.first));
}
