// Running out of memory in a command: the command stops where it was, the user is told, and the
// editor goes on with its drawing.
#pragma once

#include <new>

namespace velmar {

// Shows "Nicht genug Speicher …" for a command that was cut short.
void ReportOutOfMemory();

// Runs command; false after the report when it ran out of memory.
template <typename Command> bool RunReportingOutOfMemory(Command&& command) {
    try {
        command();
        return true;
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return false;
    }
}

} // namespace velmar
