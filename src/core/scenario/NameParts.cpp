/*
 * Keeps the name book as one raw file image and computes offsets into it on each access instead of
 * unpacking it. Loading a file replaces the whole image at once, the accessors convert between its
 * bytes and UTF-8 text or numbers, and a pick draws an index bounded by the group's count.
 */
#include "core/scenario/NameParts.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/LittleEndian.h"
#include "core/scenario/FixedText.h"

#include <algorithm>

namespace terravik {

namespace {

constexpr std::size_t PartSize = 1 + NamePartLength;
// The counts follow all the parts: 13 * 6 * 200 = 15600, and six counts of 2 bytes end the image
// at 15612.
constexpr std::size_t CountsOffset = PartSize * NamePartGroupCount * NamePartsPerGroup;

} // namespace

Status TNameParts::LoadNameParts(const std::filesystem::path& path) {
    if (isAbsent(path)) {
        // Part texts stay in the image; the cleared flag and the zero counts are what mark them as
        // not in use.
        m_loaded = false;
        for (int g = 0; g < NamePartGroupCount; ++g)
            setCount(g, 0);
        return {};
    }
    // Only the fixed image counts; whatever follows it is never read.
    auto head = readFileHead(path, NamePartsFileSize);
    if (!head)
        return head.error();
    const Bytes& bytes = head->bytes;
    return loadImage(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     path);
}

Status TNameParts::loadImage(std::string_view bytes, const std::filesystem::path& path) {
    if (bytes.size() < NamePartsFileSize)
        return Error(describeFile(path) + INTERFACE_TEXT("core", ": файл обрезан: ") +
                     std::to_string(bytes.size()) + INTERFACE_TEXT("core", " байт вместо ") +
                     std::to_string(NamePartsFileSize));
    // Reached only with enough bytes for a full image, so the copy stays in range and a refused
    // load changes neither image nor flag.
    std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(NamePartsFileSize), m_image.begin());
    m_loaded = true;
    return {};
}

int TNameParts::Count(int group) const {
    return std::min<int>(loadU16(&m_image[CountsOffset + 2 * std::size_t(group)]),
                         NamePartsPerGroup);
}

// Groups lie one after another: part 5 of group 2 is field 405, at byte 5265. Neither argument is
// checked.
std::uint8_t* TNameParts::partField(int group, int index) {
    return &m_image[PartSize * std::size_t(group * NamePartsPerGroup + index)];
}

const std::uint8_t* TNameParts::partField(int group, int index) const {
    return &m_image[PartSize * std::size_t(group * NamePartsPerGroup + index)];
}

std::string TNameParts::Part(int group, int index) const {
    return readFixedText(partField(group, index), NamePartLength);
}

std::string TNameParts::Pick(int group, RandomSource& random) const {
    return Part(group, random.below(Count(group)));
}

void TNameParts::setPart(int group, int index, std::string_view utf8) {
    writeFixedText(partField(group, index), NamePartLength, utf8);
}

void TNameParts::setCount(int group, std::uint16_t count) {
    storeU16(&m_image[CountsOffset + 2 * std::size_t(group)], count);
}

} // namespace terravik
