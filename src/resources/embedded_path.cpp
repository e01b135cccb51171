/*
 * Decides whether two paths name the same embedded entry by reading both with a ComponentReader
 * each and comparing their components pairwise. A pair that differs in kind or text, or one path
 * running out before the other, makes them unequal. Allocation-free reading keeps the comparison
 * cheap when it runs over every entry of the tree.
 */
#include "resources/embedded_path.hpp"

#include <algorithm>
#include <optional>

namespace zeltra {

namespace {

enum class ComponentKind { DrivePrefix, Root, Named };

struct Component {
    ComponentKind kind;
    std::string_view text;  // empty for the root, whichever separator wrote it

    bool operator==(const Component&) const = default;
};

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Walks a path's components one at a time, so comparing two paths allocates nothing.
class ComponentReader {
public:
    explicit ComponentReader(std::string_view path) : rest_(path) {}

    // A drive prefix counts only as the very first component, and a root only first or straight
    // after the prefix. So "C:\x" gives prefix, root, "x", while "C:x" gives prefix, "x" and never
    // equals "C:\x".
    std::optional<Component> next() {
        if (!last_ && rest_.size() >= 2 && is_ascii_letter(rest_[0]) && rest_[1] == ':') {
            const auto prefix = rest_.substr(0, 2);
            rest_.remove_prefix(2);
            return emit({ComponentKind::DrivePrefix, prefix});
        }
        // All leading separators collapse into one root with empty text, so "/a", "\\a" and "//a"
        // read alike.
        if ((!last_ || last_ == ComponentKind::DrivePrefix) && !rest_.empty() && is_separator(rest_.front())) {
            skip_separators();
            return emit({ComponentKind::Root, {}});
        }
        while (true) {
            skip_separators();
            if (rest_.empty()) return std::nullopt;
            const auto piece = rest_.substr(0, std::min(rest_.find_first_of("/\\"), rest_.size()));
            rest_.remove_prefix(piece.size());
            // A "." is kept only when it comes first. So "./a" gives ".", "a" and differs from
            // "a", while "a/./b" gives "a", "b" and equals "a/b".
            if (piece == "." && last_) continue;
            return emit({ComponentKind::Named, piece});
        }
    }

private:
    void skip_separators() {
        while (!rest_.empty() && is_separator(rest_.front())) rest_.remove_prefix(1);
    }

    Component emit(Component component) {
        last_ = component.kind;
        return component;
    }

    std::string_view rest_;
    std::optional<ComponentKind> last_;
};

}  // namespace

bool embedded_paths_equal(std::string_view a, std::string_view b) {
    ComponentReader left(a);
    ComponentReader right(b);
    while (true) {
        const auto l = left.next();
        const auto r = right.next();
        // Two nullopts compare equal, so trailing separators do not matter: "a/" ends where "a"
        // does.
        if (l != r) return false;
        if (!l) return true;
    }
}

}  // namespace zeltra
