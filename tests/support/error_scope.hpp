#pragma once
// Whether Dawn refused what a piece of test code made. Dawn hands back an object even for a
// refused descriptor, so only an error scope tells.
//
//   EXPECT_EQ(zeltra::test::validation_error_of([&] { ... create or record ... }), WGPUErrorType_NoError);
#include <functional>

#include "gpu/webgpu.h"

namespace zeltra::test {

// The kind of the first validation error raised on the test device while `make` runs, NoError
// if none. An error caught here does not reach the device's stop-on-error callback.
WGPUErrorType validation_error_of(const std::function<void()>& make);

}  // namespace zeltra::test
