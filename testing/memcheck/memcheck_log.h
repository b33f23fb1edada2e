#pragma once
// What memcheck wrote about a run of a program, read from its log file.

#include <string>

namespace e2e {

// What memcheck found, read from its log. A definite leak counts as ours when
// the block was allocated straight from our code (a frame with a source line
// of ours right under the allocator); leaks inside libraries, such as a sound
// library tried at start-up, are not ours to mend.
struct MemcheckFindings {
    bool complete = false;     // the log has its final error summary
    int invalidAccesses = 0;   // invalid reads, writes and frees anywhere
    int ourDefiniteLeaks = 0;  // loss records of definitely lost blocks from our code
    std::string details;       // the records counted, for the failure message
};
MemcheckFindings readMemcheckLog(const std::string& logPath);

}  // namespace e2e
