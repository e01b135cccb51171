/*
 * Builds a double-quoted copy of a name for labels, escaping quotation marks, backslashes and
 * control bytes so the label's limits stay unambiguous.
 */
#include "resources/quoted_name.hpp"

#include <fmt/format.h>

namespace zeltra {

std::string quoted_name(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            case '\0': quoted += "\\0"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    quoted += fmt::format("\\u{{{:x}}}", static_cast<unsigned char>(c));
                } else {
                    quoted += c;
                }
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace zeltra
