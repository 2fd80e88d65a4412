#include "support/ProgramEndRecorder.h"

#include "platform/FailureGuard.h"

ProgramEndRecorder::ProgramEndRecorder() {
    platform::setProgramEnder([this](int code) { exitCodes_ << code; });
}

ProgramEndRecorder::~ProgramEndRecorder() {
    platform::setProgramEnder([](int) {});
}
