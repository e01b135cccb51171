#pragma once
// A name between quotation marks, with backslashes, quotation marks and control characters
// escaped: "pewpew.obj" becomes "\"pewpew.obj\"". Used where labels name a file.
#include <string>
#include <string_view>

namespace zeltra {

std::string quoted_name(std::string_view name);

}  // namespace zeltra
