// The story's words for the data folder (story_words.cpp).
#pragma once

#include <string>

// Reads <sourceFolder>/story.txt, breaks and checks its pages, writes <dataFolder>/story.txt.
// False (with the reasons on stderr) when the story cannot be read or does not fit.
bool WriteStoryWords(const std::string& sourceFolder, const std::string& dataFolder);
