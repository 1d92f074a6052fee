// Writing the small JSON files the test command line produces (stats, the solver's summary):
// numbers through printf, and every string quoted and escaped so a path cannot break the file.
#pragma once

#include <string>
#include <string_view>

// printf onto the end of a string, however long the result.
void Appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The text as a JSON string, with its quotes: ", \ and control characters escaped; other bytes
// (UTF-8 included) kept as they are.
std::string JsonQuoted(std::string_view text);
