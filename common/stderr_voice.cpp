/*
 * Puts a program's name before each line of a text and writes the result to stderr, with the name
 * held in one pointer that the whole program shares.
 */
#include "stderr_voice.h"

#include <cstdio>

namespace {

// Only the pointer is kept, so the string given to setProgramName must outlive its use here.
const char* currentProgram = "game";

}  // namespace

void setProgramName(const char* program) { currentProgram = program; }

const char* programName() { return currentProgram; }

std::string inProgramVoice(const char* program, const std::string& text) {
    const std::string prefix = std::string(program) + ": ";
    std::string voiced;
    size_t lineStart = 0;
    // The text "a\nb" gives two voiced lines, and so does "a\nb\n", since the loop stops once
    // lineStart reaches the end; an empty text gives nothing.
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        voiced += prefix + text.substr(lineStart, lineEnd - lineStart) + "\n";
        lineStart = lineEnd + 1;
    }
    return voiced;
}

void sayOnStderr(const std::string& text) { std::fputs(inProgramVoice(currentProgram, text).c_str(), stderr); }
