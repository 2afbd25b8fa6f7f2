#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace terravik::cli {

// Writes one JSON document, indented two spaces a level, as it is built: objects and arrays
// are opened and closed in order, and within an object every value follows its key. Strings
// are taken as UTF-8; a byte that is not part of a valid UTF-8 sequence (a path in another
// encoding) becomes U+FFFD, so the document always parses.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(std::int64_t(number)); }
    JsonWriter& value(bool flag);
    JsonWriter& null();

    // A key and its value, or null when there is none.
    template <typename T> JsonWriter& field(std::string_view name, const T& item) {
        key(name);
        return value(item);
    }
    template <typename T> JsonWriter& field(std::string_view name, const std::optional<T>& item) {
        key(name);
        return item ? value(*item) : null();
    }

    // A string as a JSON string literal, quotes included.
    static std::string quoted(std::string_view text);

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void newLine();

    std::ostream& m_out;
    std::vector<bool> m_levelHasItems; // one entry for each open object or array
    bool m_afterKey = false;
};

} // namespace terravik::cli
