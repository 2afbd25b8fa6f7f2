/*
 * Gives tests read access to the built data folder through one shared object, and can write the
 * same set into another folder. Sheets are loaded and normalised here, then cut into tiles by
 * number.
 */
#include "GeneratedData.h"

#include "DataWriters.h"
#include "ScenarioDataFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace terravik::datagen::tests {

GeneratedData::GeneratedData() : m_folder(TERRAVIK_DATA_DIR) {}

const GeneratedData& GeneratedData::instance() {
    static const GeneratedData data;
    return data;
}

void GeneratedData::writeInto(const std::filesystem::path& folder) {
    // EXPECT rather than ASSERT lets the remaining writers run after one fails, so a single run
    // reports each failure.
    for (auto write :
         {writeTerrainSheet, writeUnitSheet, writeFlagSheet, writeRoadSheet, writeTileRules,
          writeKindNames, writeScenarioDataFiles, writeScenarioFolder, writeConfiguration}) {
        Status written = write(folder);
        EXPECT_TRUE(written.ok()) << (written.ok() ? "" : written.message());
    }
}

QImage GeneratedData::sheet(const std::string& name) const {
    QImage image(QString::fromStdString((m_folder / name).string()));
    EXPECT_FALSE(image.isNull()) << name << " does not load";
    // One pixel format for every sheet makes pixel values comparable, whatever depth the file has.
    return image.convertToFormat(QImage::Format_RGB32);
}

std::string GeneratedData::bytes(const std::string& name) const {
    // Binary mode keeps "\r\n" intact for tests that count line ends. A file that cannot be opened
    // yields an empty string.
    std::ifstream in(m_folder / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

QImage GeneratedData::tile(const QImage& sheet, int columns, int number) {
    int row = number / columns, column = number % columns;
    // Tiles are 35 pixels apart after a margin of 6: number 23 in 20 columns is row 1, column 3,
    // cut at (111, 41).
    return sheet.copy(6 + 35 * column, 6 + 35 * row, 29, 29);
}

int countPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

} // namespace terravik::datagen::tests
