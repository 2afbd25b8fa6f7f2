#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace terravik::datagen::tests {

// The data folder the build wrote, shared by every test that only reads it.
class GeneratedData {
public:
    static const GeneratedData& instance();
    // Writes the whole data set again, as the generator does, into an existing folder.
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

inline constexpr QRgb White = qRgb(255, 255, 255);

int countPixels(const QImage& image, QRgb colour);

} // namespace terravik::datagen::tests
