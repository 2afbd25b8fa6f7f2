#pragma once

#include "core/common/RandomSource.h"
#include "core/common/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace terravik {

inline constexpr int NamePartGroupCount = 6;
inline constexpr int NamePartsPerGroup = 200;
inline constexpr std::size_t NamePartLength = 12;
inline constexpr std::size_t NamePartsFileSize = 15612;
inline constexpr char NamePartsFileName[] = "rnames.dat";

// Parts of army names from rnames.dat: six groups of 200 parts of 13 bytes (a length byte and
// 12 bytes of Windows-1251 text), then six 16-bit counts. The image is kept as read.
class TNameParts {
public:
    // A missing file leaves the book unloaded with every count 0. A file shorter than 15612
    // bytes is an error naming it, and the book keeps what it held.
    Status LoadNameParts(const std::filesystem::path& path);
    // The same from the bytes of a file that exists; `path` only names the file in errors.
    Status loadImage(std::string_view bytes, const std::filesystem::path& path);
    bool Loaded() const { return m_loaded; }

    // Parts in use in the group; a count above 200 in the file counts as 200 so that picks
    // stay inside their group.
    int Count(int group) const;
    // Part `index` of the group, UTF-8.
    std::string Part(int group, int index) const;
    // A part at a uniform random place below the group's count (its first part for 0).
    std::string Pick(int group, RandomSource& random) const;

    // For writing a book of one's own.
    void setPart(int group, int index, std::string_view utf8);
    void setCount(int group, std::uint16_t count);
    const std::array<std::uint8_t, NamePartsFileSize>& image() const { return m_image; }

private:
    std::uint8_t* partField(int group, int index);
    const std::uint8_t* partField(int group, int index) const;

    std::array<std::uint8_t, NamePartsFileSize> m_image{};
    bool m_loaded = false;
};

} // namespace terravik
