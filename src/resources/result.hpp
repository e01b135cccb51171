#pragma once
// A value or the one-line message saying why there is none. The asset functions return these;
// their callers decide whether the message is fatal.
#include <string>
#include <utility>
#include <variant>

#include "base/fatal.hpp"

namespace zeltra {

struct MessageError {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(MessageError error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    const std::string& error() const { return std::get<MessageError>(state_).message; }

    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }

    // The value, or a fatal stop with the error's message at the caller's position.
    T value_or_stop(std::source_location where = std::source_location::current()) && {
        if (!ok()) fatal_stop(error(), where);
        return std::get<T>(std::move(state_));
    }

private:
    std::variant<T, MessageError> state_;
};

}  // namespace zeltra
