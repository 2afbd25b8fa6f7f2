#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace terravik::datagen::tests {

// One data folder, written once for all tests of the suite into a scratch folder.
class GeneratedData {
public:
    static const GeneratedData& instance();
    static void writeInto(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return m_folder; }
    QImage sheet(const std::string& name) const;
    std::string bytes(const std::string& name) const;

    // The 29 × 29 tile of a sheet, cut the way the editor cuts it.
    static QImage tile(const QImage& sheet, int columns, int number);

private:
    GeneratedData();
    std::filesystem::path m_folder;
};

int countPixels(const QImage& image, QRgb colour);

} // namespace terravik::datagen::tests
