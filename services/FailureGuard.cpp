#include "services/FailureGuard.h"

#include "services/MessageBoxes.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <exception>
#include <system_error>

namespace services {
namespace {

ProgramEnder& programEnder() {
    // Leaves the event loop; queued events are not handled any more. Before the loop runs this
    // does nothing, and start-up returns the code itself.
    static ProgramEnder ender = [](int exitCode) {
        QCoreApplication::exit(exitCode);
    };
    return ender;
}

// Number shown for failures that carry none of their own.
constexpr int unnumberedFailure = -1;

} // namespace

void setProgramEnder(ProgramEnder ender) {
    programEnder() = std::move(ender);
}

void endProgram(int exitCode) {
    programEnder()(exitCode);
}

bool runGuarded(const std::function<void()>& handler) {
    int number = unnumberedFailure;
    QString description;
    try {
        handler();
        return true;
    } catch (const std::system_error& error) {
        // The database's failures carry the engine's own number this way.
        number = error.code().value();
        description = QString::fromUtf8(error.what());
    } catch (const std::exception& error) {
        description = QString::fromUtf8(error.what());
    } catch (...) {
        description = QStringLiteral("Unknown failure");
    }
    showFailure(number, description);
    endProgram(EXIT_FAILURE);
    return false;
}

} // namespace services
