// modulepicturetable.cpp - which picture class shows a module, by its TYPE? answer
#include <cstring>

#include "basetypes/dstring.h"
#include "configviews/modulearea.h"

const char* ModulePictureClass(const Dstring& typeAnswer) {
  static const struct {
    const char* answer;
    const char* picture;
  } kPictures[] = {
      {"\"R2350B\"", "ModuleR2350B"}, {"\"R2353A\"", "ModuleR2353A"}, {"\"R2357A\"", "ModuleR2357A"},
      {"\"R2396A\"", "ModuleR2396A"}, {"\"R2318A\"", "ModuleR2318A"}, {"\"R2318B\"", "ModuleR2318B"},
      {"\"R2311A\"", "ModuleR2311A"}, {"\"R2314A\"", "ModuleR2314A"}, {"\"S2346A\"", "ModuleS2346A"},
      {"\"S2349A\"", "ModuleS2349A"}, {"\"S2342A\"", "ModuleS2346A"}, {"\"S2340A\"", "ModuleS2349A"},
      {"\"R2313A\"", "ModuleR2313A"}, {"\"R2313B\"", "ModuleR2313A"}, {"\"R2317A\"", "ModuleR2317A"},
      {"\"R2317B\"", "ModuleR2317A"}, {"\"R2385A\"", "ModuleR2385A"}, {"\"R2388A\"", "ModuleR2388A"},
      {"\"S2313A\"", "ModuleS2313A"}, {"\"R2338A\"", "ModuleR2338A"}, {"\"R2336A\"", "ModuleR2336A"},
  };
  for (const auto& row : kPictures)
    if (std::strcmp(typeAnswer.c_str(), row.answer) == 0) return row.picture;
  return "ModuleUnknown";
}
