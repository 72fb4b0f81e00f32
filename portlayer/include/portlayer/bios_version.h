// bios_version.h - taking module software (BIOS) versions out of texts and images, comparing them
#pragma once

class Dstring;

// From an identification string whose items read "Module Software Version = 1.23" and
// "Boot Loader Version = 2.0": the module software version is appended to `first`, the boot
// loader version to `second`. Outputs whose part the text lacks stay as they are.
void ExtractBiosVersionsFromIdString(const char* id, Dstring& second, Dstring& first);
// The same for version texts; the second part ends only at a comma or the end.
void ExtractBiosVersionsFromVersionString(const char* text, Dstring& first, Dstring& second);
// The version of a firmware image in S-record text: the name carried by the second record
// (when the image says it has one) followed by the digits of the first record's address,
// "0123" giving 1.23.
void ExtractBiosVersionFromSRecords(Dstring& version, char* const image, int length);
// "R2350B_1.23" gives the name "R2350B" and the version "1.23"; a text without a
// punctuation character before its last point is all version.
void SplitBiosVersion(const Dstring& full, Dstring& name, Dstring& version);
// -2 when the names differ; else -1, 0 or 1 as `version` is less than, equal to or greater
// than the version of `other`.
int CompareBiosVersion(const Dstring& name, const Dstring& version, const Dstring& other);
int CompareBiosVersion(const Dstring& a, const Dstring& b);
