#pragma once
// One voice on standard error: every line a game writes there starts with
// its program's name and a colon, as Unix tools write them
// ("ridgewalk: unknown option '--fast'").

#include <string>

// The name the lines start with; readCommandLine sets it first thing in main.
void setProgramName(const char* program);
const char* programName();

// TEXT with "PROGRAM: " before each of its lines, the last one ended too.
std::string inProgramVoice(const char* program, const std::string& text);

// Writes TEXT on stderr in the program's voice.
void sayOnStderr(const std::string& text);
