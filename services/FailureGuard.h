#pragma once

#include <functional>

namespace services {

// Runs a handler; a failure that escapes it is shown with its number (a std::system_error's code,
// -1 for others) and description, and the program is told to end with a non-zero exit code. Returns
// whether the handler ran to its end. Every handler goes through here, so no exception ever travels
// through Qt's own frames.
bool runGuarded(const std::function<void()>& handler);

// What ends the program after a failure was shown; by default it leaves the event loop with the
// exit code, so events already queued are not handled and main() returns. Tests put a recorder
// here.
using ProgramEnder = std::function<void(int exitCode)>;
void setProgramEnder(ProgramEnder ender);

// Ends the program with this exit code, through the ender above.
void endProgram(int exitCode);

// Wraps a handler for connecting it to a signal.
template <typename Handler> auto guarded(Handler handler) {
    return [handler](auto&&...) {
        runGuarded(handler);
    };
}

} // namespace services
