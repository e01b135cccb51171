/*
 * Checks that bytes are an XM module, loads them into a libxmp context and builds the song layout
 * the player uses to name the next row. parse_xm checks the signature first, then lets libxmp
 * load, then walks the loaded module's order list, patterns and tracks to flag rows that hold a
 * position jump or a pattern break. Any failure comes back as a MessageError text; on success the
 * context, layout and channel count move into an XmModule.
 */
#include "audio/xm_module.hpp"

#include <fmt/format.h>
#include <xmp.h>

#include <algorithm>
#include <string_view>

namespace zeltra {

namespace {

constexpr std::string_view xm_signature = "Extended Module: ";
constexpr unsigned char effect_position_jump = 0x0B;
constexpr unsigned char effect_pattern_break = 0x0D;
// A jump on row 255 would need row 256 to be read next, which does not fit; song_layout refuses
// such a module.
constexpr int last_row_index = 255;  // TrackerPosition's row is 8 bits wide

bool has_xm_signature(std::span<const std::uint8_t> bytes) {
    // Compares only the leading bytes; shorter input fails the size test before std::equal could
    // read past its end.
    return bytes.size() >= xm_signature.size() &&
           std::equal(xm_signature.begin(), xm_signature.end(), bytes.begin());
}

std::string_view load_error_text(int code) {
    // libxmp returns its error codes negated, so the code is negated before matching; any other
    // value gets the generic text.
    switch (-code) {
        case XMP_ERROR_FORMAT: return "unsupported module format";
        case XMP_ERROR_LOAD: return "the module data is damaged or incomplete";
        case XMP_ERROR_DEPACK: return "the packed module cannot be unpacked";
        case XMP_ERROR_SYSTEM: return "system error";
        default: return "internal error of the module loader";
    }
}

bool is_jump(const xmp_event& event) {
    const auto leaves = [](unsigned char effect) {
        return effect == effect_position_jump || effect == effect_pattern_break;
    };
    // Either effect column counts, so a jump in the second effect slot is caught too.
    return leaves(event.fxt) || leaves(event.f2t);
}

Result<SongLayout> song_layout(const xmp_module& module) {
    if (module.len == 0) return MessageError{"the order list is empty"};
    SongLayout layout;
    layout.restart_position = static_cast<std::uint16_t>(module.rst);
    for (int position = 0; position < module.len; ++position) {
        const int pattern_index = module.xxo[position];
        if (pattern_index >= module.pat) {
            return MessageError{fmt::format("order-list position {} names pattern {}, but the module has {}",
                                            position, pattern_index, module.pat)};
        }
        const xmp_pattern& pattern = *module.xxp[pattern_index];
        std::vector<bool> jump_rows(static_cast<std::size_t>(pattern.rows));
        for (int row = 0; row < pattern.rows; ++row) {
            for (int channel = 0; channel < module.chn; ++channel) {
                // A pattern's row is reached through its per-channel track index; one jumping
                // channel marks the whole row.
                if (is_jump(module.xxt[pattern.index[channel]]->event[row])) jump_rows[row] = true;
            }
        }
        if (pattern.rows > last_row_index && jump_rows[last_row_index]) {
            return MessageError{fmt::format("row {} of pattern {} holds a jump: the row after it has no number",
                                            last_row_index, pattern_index)};
        }
        layout.jump_rows.push_back(std::move(jump_rows));
    }
    return layout;
}

}  // namespace

void XmModule::ContextRelease::operator()(char* context) const { xmp_free_context(context); }

XmModule::XmModule(Context context, SongLayout layout, int channel_count)
    : context_(std::move(context)), layout_(std::move(layout)), channel_count_(channel_count) {}

Result<XmModule> parse_xm(std::span<const std::uint8_t> bytes) {
    if (!has_xm_signature(bytes)) {
        return MessageError{fmt::format("not an XM module: it does not start with \"{}\"", xm_signature)};
    }
    XmModule::Context context(xmp_create_context());
    if (!context) return MessageError{"cannot create the module loader"};
    const int loaded = xmp_load_module_from_memory(context.get(), bytes.data(), static_cast<long>(bytes.size()));
    // libxmp returns 0 on success; any negative code is turned into words by load_error_text.
    if (loaded != 0) return MessageError{fmt::format("not a playable XM module: {}", load_error_text(loaded))};

    xmp_module_info info{};
    xmp_get_module_info(context.get(), &info);
    Result<SongLayout> layout = song_layout(*info.mod);
    if (!layout.ok()) return MessageError{layout.error()};
    return XmModule(std::move(context), std::move(layout).value(), info.mod->chn);
}

}  // namespace zeltra
