// stprofile.h - the profile record: named parameter parcels of one system
#pragma once

#include <memory>

#include "settingsdb/stitem.h"

class DataParcel;
class DstringList;
struct ProfileContent;

// Named configuration values that clients keep for one system: each name maps
// to one parcel. Names are listed in byte order.
//   profile->SetParameter("GRID", parcel);
//   if (profile->GetParameter("GRID", answer) != 0) ... missing
class STProfile : public STItem {
public:
  STProfile();
  ~STProfile() override;

  // Copies the parcel stored under name into parcel: 0, or non-zero (parcel
  // untouched) when the name is missing.
  int GetParameter(const Dstring& name, DataParcel& parcel) const;
  // Stores (or replaces) the parcel under name; 0.
  int SetParameter(const Dstring& name, const DataParcel& parcel);
  // 0, or non-zero when the name is missing.
  int RemoveParameter(const Dstring& name);
  // Replaces the list's contents by the parameter names.
  void ListOfParameter(DstringList& names) const;

private:
  friend class RecordAccess;
  std::unique_ptr<ProfileContent> content_;
};
