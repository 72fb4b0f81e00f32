// answerpieces.h - the names in a list the instrument answers
#pragma once
#include <string>
#include <vector>

// The non-empty pieces of the text cut at every one of the separators.
std::vector<std::string> AnswerPieces(const std::string& text, const char* separators);
