/*
 * Packs a map block into one flat byte buffer and rebuilds it with full checking. The buffer is a
 * fixed header, three cell layers, then the city and army records, and both directions must walk
 * these in the same order. Decoding proves the header, the exact length and the checksum before it
 * copies anything, and checks the cities and armies against the rebuilt block last. Each failure
 * goes through one helper, so the messages share an opening.
 */
#include "core/tools/BlockCodec.h"

#include "core/common/InterfaceText.h"
#include "core/common/LittleEndian.h"
#include "core/map/CellCodes.h"
#include "core/scenario/ArmyTable.h"
#include "core/scenario/CityTable.h"

#include <cstring>
#include <string>
#include <string_view>
#include <zlib.h>

namespace terravik {

namespace {

constexpr std::string_view Magic = "TRVKBLCK";

// The first call, with a null buffer, only fetches zlib's starting value; the second runs over the
// data.
std::uint32_t checksum(const std::uint8_t* data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as 32 bits; a block is far below that.
    return std::uint32_t(crc32(crc, data, uInt(size)));
}

Error damaged(const std::string& what) {
    return Error(INTERFACE_TEXT("core", "Буфер обмена не содержит блока карты: ") + what);
}

std::string cellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::size_t layerSize(const MapBlock& block) {
    return std::size_t(block.width) * std::size_t(block.height);
}

// Proves that cities and city cells match one to one. The first pass takes each city to its cell
// and marks it, which also catches two cities on one cell; the second looks for city cells left
// unmarked.
Status checkCities(const MapBlock& block) {
    std::vector<bool> taken(layerSize(block), false);
    for (std::size_t i = 0; i < block.cities.size(); ++i) {
        const TCityRec& city = block.cities[i];
        std::string which = INTERFACE_TEXT("core", "город ") + std::to_string(i + 1);
        // The range test has to come before indexOf, since the result indexes both the base layer
        // and the marks. Places count from 1, so width and height are themselves valid
        // coordinates.
        if (city.X < 1 || city.Y < 1 || city.X > block.width || city.Y > block.height)
            return damaged(which + INTERFACE_TEXT("core", " стоит вне блока, в клетке ") +
                           cellText(city.X, city.Y));
        std::size_t at = block.indexOf(city.X, city.Y);
        if (block.base[at] != codes::City)
            return damaged(which + INTERFACE_TEXT("core", " стоит не на клетке города ") +
                           cellText(city.X, city.Y));
        if (taken[at])
            return damaged(INTERFACE_TEXT("core", "два города в клетке ") +
                           cellText(city.X, city.Y));
        taken[at] = true;
    }
    for (int x = 1; x <= block.width; ++x)
        for (int y = 1; y <= block.height; ++y)
            if (block.base[block.indexOf(x, y)] == codes::City && !taken[block.indexOf(x, y)])
                return damaged(INTERFACE_TEXT("core", "в клетке города ") + cellText(x, y) +
                               INTERFACE_TEXT("core", " нет города"));
    return {};
}

// Only the place is checked: armies may share a cell, and the ground under them isn't looked at.
Status checkArmies(const MapBlock& block) {
    for (std::size_t i = 0; i < block.armies.size(); ++i) {
        const TArmyRec& army = block.armies[i];
        if (army.X() < 1 || army.Y() < 1 || army.X() > block.width || army.Y() > block.height)
            return damaged(INTERFACE_TEXT("core", "войско ") + std::to_string(i + 1) +
                           INTERFACE_TEXT("core", " стоит вне блока, в клетке ") +
                           cellText(army.X(), army.Y()));
    }
    return {};
}

} // namespace

// Makes no checks of its own. Each layer must hold exactly width × height codes, and the sizes and
// counts must keep to the limits decodeBlock sets, because they are narrowed to 16 bits and the
// copies below trust the computed size.
Bytes encodeBlock(const MapBlock& block) {
    const std::size_t cells = layerSize(block);
    // A block of 2 × 3 cells with one city and one army takes 24 + 18 + 36 + 84 = 162 bytes. Bytes
    // 18 and 19 are not stored below; they rely on the buffer starting zero-filled, as decodeBlock
    // refuses any other value there.
    Bytes bytes(BlockHeaderSize + 3 * cells + block.cities.size() * CityRecordSize +
                block.armies.size() * ArmyRecordSize);
    std::memcpy(bytes.data(), Magic.data(), Magic.size());
    storeU16(bytes.data() + 8, BlockVersion);
    storeU16(bytes.data() + 10, std::uint16_t(block.width));
    storeU16(bytes.data() + 12, std::uint16_t(block.height));
    storeU16(bytes.data() + 14, std::uint16_t(block.cities.size()));
    storeU16(bytes.data() + 16, std::uint16_t(block.armies.size()));
    std::uint8_t* out = bytes.data() + BlockHeaderSize;
    // The layer order is part of the format and must stay the same as in decodeBlock.
    for (const std::vector<std::uint8_t>* layer : {&block.base, &block.overlay, &block.road})
        out = std::copy(layer->begin(), layer->end(), out);
    for (const TCityRec& city : block.cities) {
        CityRecordImage image = packCity(city);
        out = std::copy(image.begin(), image.end(), out);
    }
    for (const TArmyRec& army : block.armies)
        out = std::copy(army.Bytes.begin(), army.Bytes.end(), out);
    // Stored last because it covers everything after the header, which must be in place by now.
    // The header itself is outside the sum.
    storeU32(bytes.data() + 20,
             checksum(bytes.data() + BlockHeaderSize, bytes.size() - BlockHeaderSize));
    return bytes;
}

Result<MapBlock> decodeBlock(const Bytes& bytes) {
    // Tested ahead of the header's length, so that short foreign data is reported as foreign and
    // not as a cut block.
    if (bytes.size() < Magic.size() || std::memcmp(bytes.data(), Magic.data(), Magic.size()) != 0)
        return damaged(INTERFACE_TEXT("core", "данные другой программы"));
    if (bytes.size() < BlockHeaderSize)
        return damaged(INTERFACE_TEXT("core", "длина ") + std::to_string(bytes.size()) +
                       INTERFACE_TEXT("core", " байт, короче заголовка в ") +
                       std::to_string(BlockHeaderSize));
    if (std::uint16_t version = loadU16(bytes.data() + 8); version != BlockVersion)
        return damaged(INTERFACE_TEXT("core", "версия ") + std::to_string(version) +
                       INTERFACE_TEXT("core", " не поддерживается (известна ") +
                       std::to_string(BlockVersion) + ")");
    MapBlock block;
    block.width = loadU16(bytes.data() + 10);
    block.height = loadU16(bytes.data() + 12);
    const std::size_t cities = loadU16(bytes.data() + 14);
    const std::size_t armies = loadU16(bytes.data() + 16);
    // Limiting the sizes and counts here keeps the length computed below small, so it can't
    // overflow whatever the header says.
    if (block.width < 1 || block.height < 1 || block.width > GridColumns || block.height > GridRows)
        return damaged(INTERFACE_TEXT("core", "размер ") + std::to_string(block.width) + " × " +
                       std::to_string(block.height) +
                       INTERFACE_TEXT("core", " вне пределов 1 × 1 … 402 × 340"));
    if (cities > std::size_t(MaxCities))
        return damaged(std::to_string(cities) + INTERFACE_TEXT("core", " городов, больше ") +
                       std::to_string(MaxCities));
    if (armies > std::size_t(MaxArmies))
        return damaged(std::to_string(armies) + INTERFACE_TEXT("core", " войск, больше ") +
                       std::to_string(MaxArmies));
    const std::size_t cells = layerSize(block);
    const std::size_t needed =
        BlockHeaderSize + 3 * cells + cities * CityRecordSize + armies * ArmyRecordSize;
    // An exact match is required, so extra bytes at the end are refused as well as missing ones.
    // The copies below need no bounds tests of their own because of this.
    if (bytes.size() != needed)
        return damaged(INTERFACE_TEXT("core", "длина ") + std::to_string(bytes.size()) +
                       INTERFACE_TEXT("core", " байт вместо ") + std::to_string(needed));
    // The sum doesn't protect the header, whose fields are covered by the tests above and by the
    // zero required here.
    if (loadU16(bytes.data() + 18) != 0 ||
        loadU32(bytes.data() + 20) !=
            checksum(bytes.data() + BlockHeaderSize, bytes.size() - BlockHeaderSize))
        return damaged(INTERFACE_TEXT("core", "данные повреждены (контрольная сумма не сходится)"));
    const std::uint8_t* in = bytes.data() + BlockHeaderSize;
    for (std::vector<std::uint8_t>* layer : {&block.base, &block.overlay, &block.road}) {
        layer->assign(in, in + cells);
        in += cells;
    }
    // The cursor carries on from the layers into the cities and then the armies, so these loops
    // can't be reordered.
    for (std::size_t i = 0; i < cities; ++i, in += CityRecordSize)
        block.cities.push_back(unpackCity(in));
    for (std::size_t i = 0; i < armies; ++i, in += ArmyRecordSize) {
        TArmyRec army;
        std::copy(in, in + ArmyRecordSize, army.Bytes.begin());
        block.armies.push_back(army);
    }
    // The cities need the base layer and the block's size, so this waits until the block is
    // filled. A matching sum only shows that the bytes arrived unchanged, not that the records
    // agree with the map.
    if (Status checked = checkCities(block); !checked)
        return checked.error();
    if (Status checked = checkArmies(block); !checked)
        return checked.error();
    return block;
}

} // namespace terravik
