// qzSaveFileDialog.h - the main program's save and open dialogs for its workspace and
// measurement files
#pragma once

#include <string>
#include <utility>
#include <vector>

// The folder the preference "Default Save Directory" names; empty when it names none.
std::string DefaultSaveDirectory();
// Asks where to save: the title cut before the first of "#%;/\" proposed, the folder of the
// preference "Default Save Directory" first, an existing file asked about, a missing folder
// refused. False on cancel.
bool AskSaveFileName(const std::string& title, const std::string& dialogTitle,
                     const std::vector<std::pair<std::string, std::string>>& filters, const std::string& extension,
                     std::string& path);
// Asks for an existing file, proposing the name, in the folder of "Default Save Directory" first.
// False on cancel.
bool AskOpenFileName(const std::string& name, const std::string& dialogTitle,
                     const std::vector<std::pair<std::string, std::string>>& filters, const std::string& extension,
                     std::string& path);
