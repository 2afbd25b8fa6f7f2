/*
 * Carries failures as return values: Status holds an optional Error, Result either a value or an
 * Error. Both convert implicitly from an Error, so a function can return one directly, and both
 * test true on success. Callers must check before reading either side.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace terravik {

// A failure the user should see: the text names the file and says what is wrong.
class Error {
public:
    explicit Error(std::string message) : m_message(std::move(message)) {}
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

// Nothing on success, an Error otherwise.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : m_error(std::move(error)) {}
    static Status success() { return {}; }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Requires a failure: dereferencing the empty optional of a success is undefined.
    const Error& error() const { return *m_error; }
    const std::string& message() const { return m_error->message(); }

private:
    std::optional<Error> m_error;
};

// A value on success, an Error otherwise.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    // T must not be Error itself, since holds_alternative needs the type to occur once in the
    // variant.
    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    // Throws std::bad_variant_access when an Error is held.
    T& value() { return std::get<T>(m_state); }
    const T& value() const { return std::get<T>(m_state); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const Error& error() const { return std::get<Error>(m_state); }
    const std::string& message() const { return error().message(); }
    Status status() const { return ok() ? Status() : Status(error()); }

private:
    std::variant<T, Error> m_state;
};

} // namespace terravik
