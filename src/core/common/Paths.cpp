/*
 * Turns names written with backslashes and in any letter case into paths on a file system where
 * case matters. findIgnoringCase converts the separators, then walks the name component by
 * component, each lookup starting in the folder that the one before it gave. The other public
 * functions work on the text alone.
 */
#include "core/common/Paths.h"

#include <algorithm>
#include <system_error>

namespace terravik {

std::string withNativeSeparators(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

namespace {

// Letters outside ASCII keep their case and so must match exactly.
std::string asciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::filesystem::path matchComponent(const std::filesystem::path& folder,
                                     const std::string& component) {
    std::filesystem::path exact = folder / component;
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;
    std::string wanted = asciiLower(component);
    // A folder that cannot be opened gives an empty walk through `error` instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (asciiLower(entry.path().filename().string()) == wanted)
            return entry.path();
    }
    return exact;
}

} // namespace

std::filesystem::path findIgnoringCase(const std::filesystem::path& folder,
                                       const std::string& name) {
    std::filesystem::path relative(withNativeSeparators(name));
    if (relative.is_absolute())
        return relative;
    std::filesystem::path current = folder.empty() ? std::filesystem::path(".") : folder;
    for (const auto& component : relative) {
        if (component.empty())
            continue;
        current = matchComponent(current, component.string());
    }
    return current;
}

std::string filePart(const std::string& name) {
    std::size_t cut = name.find_last_of("/\\");
    // A name that ends in a separator gives an empty string.
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

bool isBareFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." &&
           name != "..";
}

} // namespace terravik
