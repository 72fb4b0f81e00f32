// versions.h - BIOS version texts: from files, from module answers, compared
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace flashtool {

class UpdateEngine;

// -2 different name parts; else -1, 0, 1 as the number parts compare.
int VersionCompare(const std::string& first, const std::string& second);

// The version text of a BIOS file from its first 200 characters; false (with the warning
// logged and shown) when it cannot be opened, read or carries no version digits.
bool BiosFileVersion(UpdateEngine& engine, const std::string& fileName, std::string& version);

// Chooses the BIOS folder: the one chosen so far when `probe` opens there, else
// VYRKESSBASEDIR/lib/bios, and logs it.
void ChooseBiosFolder(UpdateEngine& engine, const std::string& probe);

// The core and special BIOS versions from a module's version answer (two length-prefixed texts;
// the second holds "...=core,...=special").
void ParseVersionAnswer(const std::uint8_t* answer, std::size_t length, std::string& core,
                        std::string& special);

}  // namespace flashtool
