/*
 * Builds one small map block, encodes it to bytes and decodes it again, first expecting the same
 * block back and then expecting refusals after single, deliberate damages. The damages are written
 * at raw byte offsets, so the tests also pin the layout: header, three cell layers, city records,
 * army records. Each refusal case starts from a freshly encoded block. Damage past the header has
 * to be followed by a new checksum whenever a check later than the checksum is the one meant to
 * answer.
 */
#include "core/tools/BlockCodec.h"

#include "core/common/LittleEndian.h"
#include "core/map/CellCodes.h"

#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

namespace terravik {
namespace {

// A 3 × 2 block: a city on (2, 1), two armies on (3, 2), a river and a road.
MapBlock smallBlock() {
    MapBlock block;
    block.width = 3;
    block.height = 2;
    // Cells run down a column before moving to the next one: the index is (x - 1) * height + (y -
    // 1). The city at (2, 1) is therefore index 2, and the river at (3, 2) is index 5.
    block.base = {0, 1, codes::City, 1, 46, 68};
    block.overlay = {0, 0, 0, 0, 0, 110};
    block.road = {0, 1, 0, 0, 0, 0};
    TCityRec city;
    city.Id = 7;
    city.setName("Градец");
    city.Owner = 3;
    city.Level = 55;
    city.X = 2;
    city.Y = 1;
    block.cities.push_back(city);
    for (int i = 0; i < 2; ++i) {
        TArmyRec army;
        army.setId(40 + i);
        army.setName("Полк " + std::to_string(i));
        army.setUnitType(std::uint8_t(3 + i));
        army.setOwner(2);
        army.setX(3);
        army.setY(2);
        army.Bytes[50] = 0xAB; // a byte the game owns goes along as it is
        block.armies.push_back(army);
    }
    return block;
}

// The bytes with their checksum made good again, so that a test reaches the check after it.
void resealed(Bytes& bytes) {
    // The checksum covers only what follows the header and lies at header offset 20, so edits to
    // the header leave it valid. The bytes must hold at least a whole header, or the size
    // subtraction wraps round.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, bytes.data() + BlockHeaderSize, uInt(bytes.size() - BlockHeaderSize));
    storeU32(bytes.data() + 20, std::uint32_t(crc));
}

TEST(BlockCodec, ABlockComesBackAsItWent) {
    const MapBlock block = smallBlock();
    Bytes bytes = encodeBlock(block);
    // Three layers of six one-byte cells, then the records.
    EXPECT_EQ(bytes.size(), BlockHeaderSize + 3 * 6 + CityRecordSize + 2 * ArmyRecordSize);
    auto decoded = decodeBlock(bytes);
    ASSERT_TRUE(decoded) << decoded.message();
    EXPECT_EQ(*decoded, block);
}

// Whatever else sits on the clipboard, or a block damaged on the way, is refused with the
// reason, never taken for a block.
TEST(BlockCodec, RefusesWhatIsNoSoundBlock) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    const std::size_t layers = BlockHeaderSize;
    const std::size_t cityRecord = layers + 18;
    const std::size_t firstArmy = cityRecord + CityRecordSize;
    // The expected reasons fix the order of the checks: a zero width is reported as a size and not
    // as a wrong length, and a lost last byte as a length and not as a bad checksum.
    const Case cases[] = {
        {"nothing", [](Bytes& b) { b.clear(); }, "данные другой программы"},
        {"a picture", [](Bytes& b) { b = {0x89, 'P', 'N', 'G', 13, 10, 26, 10}; },
         "данные другой программы"},
        {"a header cut short", [](Bytes& b) { b.resize(12); }, "короче заголовка"},
        {"a later version", [](Bytes& b) { storeU16(b.data() + 8, 2); }, "версия 2"},
        {"no columns", [](Bytes& b) { storeU16(b.data() + 10, 0); }, "размер 0 × 2"},
        {"wider than a map", [](Bytes& b) { storeU16(b.data() + 10, 403); }, "размер 403 × 2"},
        {"too many cities", [](Bytes& b) { storeU16(b.data() + 14, 401); }, "401 городов"},
        {"too many armies", [](Bytes& b) { storeU16(b.data() + 16, 501); }, "501 войск"},
        {"cut short", [](Bytes& b) { b.pop_back(); }, "длина"},
        {"a byte more", [](Bytes& b) { b.push_back(0); }, "длина"},
        {"a count that does not match the records", [](Bytes& b) { storeU16(b.data() + 16, 1); },
         "длина"},
        {"a flipped bit", [&](Bytes& b) { b[layers + 4] ^= 0x10; }, "контрольная сумма"},
        {"a city off the block",
         [&](Bytes& b) {
             // Offset 28 in a city record is its X; 4 lies past the block's 3 columns.
             storeI32(b.data() + cityRecord + 28, 4);
             resealed(b);
         },
         "город 1 стоит вне блока"},
        {"a city off a city's cell",
         [&](Bytes& b) {
             // X = 1 is inside the block, but the ground at (1, 1) is 0 and no city.
             storeI32(b.data() + cityRecord + 28, 1);
             resealed(b);
         },
         "не на клетке города"},
        {"a city's cell without its city",
         [&](Bytes& b) {
             // Index 3 of the ground layer is (2, 2), where no city record stands.
             b[layers + 3] = codes::City;
             resealed(b);
         },
         "в клетке города (2, 2) нет города"},
        {"an army off the block",
         [&](Bytes& b) {
             // Coordinates count from 1, so 0 is already outside.
             storeI32(b.data() + firstArmy + 72, 0);
             resealed(b);
         },
         "войско 1 стоит вне блока"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = encodeBlock(smallBlock());
        c.damage(bytes);
        auto decoded = decodeBlock(bytes);
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.message().find(c.reason), std::string::npos) << decoded.message();
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix.
        EXPECT_EQ(decoded.message().rfind("Буфер обмена не содержит блока карты: ", 0), 0u);
    }
}

} // namespace
} // namespace terravik
