// serverwindownames.h - the names the firmware server's window shows
#pragma once

#include <string>

struct ServerWindowNames {
  std::string product;         // begins the titles of the questions: "Velmora 38605"
  std::string title;           // the window's title
  std::string supportAddress;  // named in the internal error dialog
};
