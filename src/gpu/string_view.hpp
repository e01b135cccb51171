#pragma once
// Conversions between std::string_view and WebGPU's string views (labels in, messages out).
#include <string_view>

#include "gpu/webgpu.h"

namespace zeltra::gpu {

// No label at all, the descriptors' default (as opposed to an empty label).
inline constexpr WGPUStringView no_label{nullptr, WGPU_STRLEN};

// The view borrows `text`, which must outlive the call it is passed to.
constexpr WGPUStringView label(std::string_view text) { return {text.data(), text.size()}; }

// A message from the implementation: explicit length, or NUL-terminated when the length is
// WGPU_STRLEN; null data reads as empty.
std::string_view to_string_view(WGPUStringView view);

}  // namespace zeltra::gpu
