#pragma once

#include <functional>

namespace platform {

// Runs a handler; a failure that escapes it is shown with its number and description, and the
// program ends with a non-zero exit code. Returns whether the handler ran to its end. Every
// handler goes through here, so no exception ever travels through Qt's own frames.
bool runGuarded(const std::function<void()>& handler);

// What ends the program after a failure was shown; by default the process exits at once.
// Tests put a recorder here.
using ProgramEnder = std::function<void(int exitCode)>;
void setProgramEnder(ProgramEnder ender);

// Ends the program at once with this exit code, through the ender above.
void endProgram(int exitCode);

// Wraps a handler for connecting it to a signal.
template <typename Handler> auto guarded(Handler handler) {
    return [handler](auto&&...) {
        runGuarded(handler);
    };
}

} // namespace platform
