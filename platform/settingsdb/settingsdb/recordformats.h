// recordformats.h - stored forms of settings, profiles and segment headers
#pragma once

#include <string>

class STProfile;
class STSegment;
class STSetting;

// Each record is stored as a versioned encoding (see RecordWriter). A decoder
// fills the record only when the whole encoding is sound; false leaves it as
// it was. EncodeSetting replaces the bytes of record and reuses its capacity.
void EncodeSetting(const STSetting& setting, std::string& record);
bool DecodeSetting(const std::string& data, STSetting& setting);
// A setting as its two record files: the list tree with the sequence text, and the folders.
void EncodeSettingParts(const STSetting& setting, std::string& lists, std::string& folders);
bool DecodeSettingParts(const std::string& lists, const std::string& folders, STSetting& setting);

std::string EncodeProfile(const STProfile& profile);
bool DecodeProfile(const std::string& data, STProfile& profile);

// Shape, coding, semantic, type and parameters; the pattern data is stored in
// chunks beside it.
std::string EncodeSegmentHeader(const STSegment& segment);
bool DecodeSegmentHeader(const std::string& data, STSegment& segment);
