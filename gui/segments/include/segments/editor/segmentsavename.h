// segmentsavename.h - the choice of the name a segment is saved under: the file picker, the
// overwrite question and the question about the same plain name in the other segment directory
#pragma once

class ConditionList;
class Dstring;

// Yes (2), No (1) or Cancel (3) to the question of the "seqedit" string, its %s filled with the text.
int AskSegmentNameQuestion(const char* string, const Dstring& text);

// The name after its first "/" (the whole name when it has none): the name the sequence stores.
Dstring PlainSegmentName(const Dstring& path);

// How the choice ended.
enum class SaveNameChoice {
  Chosen,           // the path to save under
  PickerCancelled,  // the picker's Cancel
  NothingChosen,    // the picker ended without a path
  UserCancelled,    // Cancel in one of the questions
};

// Opens the picker (saving a segment) in the directory with the plain name preset until a path
// is chosen that is free or may be overwritten ("StrROverwrite" of "seqedit", No picks again)
// and, when a named segment of the sequence carries the same plain name while it exists in the
// other directory ("StrRSegmentLocalAlsoGlobalChangeName" or
// "StrRSegmentGlobalAlsoLocalChangeName", Yes picks again), that the user keeps. A failing
// existence query is the result (chosen already holds the path); else 0.
//   if (ChooseSegmentSaveName("LocalSegments", "ABC", path, choice, conditions) == 0 &&
//       choice == SaveNameChoice::Chosen) ...
int ChooseSegmentSaveName(const Dstring& directory, Dstring plain, Dstring& chosen, SaveNameChoice& choice,
                          ConditionList& conditions);
