/*
 * Rethrows a stored exception to sort it by type: cancellation is dropped, any other error is
 * logged.
 */
#include "engine/async/Task.h"

#include "engine/core/Log.h"

namespace engine::detail {

void ReportUnobserved(std::exception_ptr error) noexcept {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace engine::detail
