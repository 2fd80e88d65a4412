#include "support/ProgramEndRecorder.h"

#include "services/FailureGuard.h"

ProgramEndRecorder::ProgramEndRecorder() {
    services::setProgramEnder([this](int code) { exitCodes_ << code; });
}

ProgramEndRecorder::~ProgramEndRecorder() {
    services::setProgramEnder([](int) {});
}
