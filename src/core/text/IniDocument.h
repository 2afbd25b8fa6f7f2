#pragma once

#include "core/common/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terravik {

// An INI text held line by line, with the profile semantics the game's files rely on:
// section and key names match without regard to case, blanks around names and values are
// ignored, a value in double quotes reads without them, a missing section or key gives the
// default. Writing a key replaces its line in place (or appends it at the end of its
// section, or appends a new section at the end) and keeps every other line byte for byte;
// the lines it writes end as the file's own lines do (CR LF in a new file). Names and values
// are UTF-8 here and Windows-1251 in the file.
class IniDocument {
public:
    IniDocument() = default;
    static IniDocument parse(std::string_view fileBytes);
    std::string serialize() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Decimal, or hexadecimal written with "0x"; anything else gives the default.
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // The same, but a key the section lacks goes right after `precedingKey` when the section has
    // that one, so that a key removed and written again comes back to its place.
    void writeStringAfter(std::string_view section, std::string_view key, std::string_view value,
                          std::string_view precedingKey);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    // Removes the key's line from the first section of that name, if it is there.
    void removeKey(std::string_view section, std::string_view key);

    bool isEmpty() const { return m_lines.empty(); }

private:
    struct Line {
        std::string text;   // without its ending, Windows-1251 bytes
        std::string ending; // "\r\n", "\n", "\r" or "" for a last line without one
    };
    // The ending of the file's first ended line, which every line written takes.
    std::string lineEnding() const;
    // The line of the key in the first section of that name, and where that section's last
    // line with content is (the section line itself when it has none).
    struct KeyPlace {
        std::optional<std::size_t> section;
        std::optional<std::size_t> key;
        std::size_t lastContent = 0;
    };
    KeyPlace find(std::string_view section, std::string_view key) const;
    // Writes the key in place; a new one goes after `precedingKey` where the section has that
    // one, else at the end of its section (or of a new section at the end).
    void writeKey(std::string_view section, std::string_view key, std::string_view value,
                  std::optional<std::string_view> precedingKey);

    std::vector<Line> m_lines;
};

// Parses an integer the way profile reads do; nullopt when the text is no number.
std::optional<std::int32_t> parseProfileInteger(std::string_view text);

// An INI file on disk whose every write reaches the file at once.
class IniFile {
public:
    // A missing file reads as an empty document; other read failures are errors.
    static Result<IniFile> open(const std::filesystem::path& path);

    const IniDocument& document() const { return m_document; }
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const {
        return m_document.readString(section, key, defaultValue);
    }
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const {
        return m_document.readInteger(section, key, defaultValue);
    }
    Status writeString(std::string_view section, std::string_view key, std::string_view value);
    Status writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    const std::filesystem::path& path() const { return m_path; }

private:
    IniFile(std::filesystem::path path, IniDocument document)
        : m_path(std::move(path)), m_document(std::move(document)) {}
    Status save() const;

    std::filesystem::path m_path;
    IniDocument m_document;
};

} // namespace terravik
