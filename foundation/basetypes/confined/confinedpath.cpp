// confinedpath.cpp - client file names written for the drive "C:"
#include "basetypes/confinedpath.h"

std::string DriveCRelativeName(const std::string& name) {
  std::string text = name;
  const bool onDriveC = text.size() >= 2 && text[1] == ':' && (text[0] == 'C' || text[0] == 'c');
  if (onDriveC) text.erase(0, 2);
  for (char& c : text)
    if (c == '\\') c = '/';
  if (onDriveC) text.erase(0, text.find_first_not_of('/'));
  return text;
}
