/*
 * Splits a chosen name into the descriptor's file name and the base name, then tests whether the
 * pair can be stored. nameDescriptor refuses nothing, so checkDescriptorName has to be called on
 * its result; it wraps the first reason that unstorable finds in an error quoting the name.
 */
#include "core/flows/DescriptorNaming.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/Paths.h"
#include "core/text/Cp1251.h"

#include <algorithm>
#include <optional>

namespace terravik {

namespace {

constexpr std::string_view Extension = ".scn";

bool endsWithExtension(const std::string& name) {
    if (name.size() < Extension.size())
        return false;
    // Only A to Z are lowered, by hand, so the result does not depend on the locale.
    return std::equal(Extension.begin(), Extension.end(), name.end() - Extension.size(),
                      [](char wanted, char c) {
                          return wanted == (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
                      });
}

std::string controlCharacterName(unsigned char c) {
    switch (c) {
    case '\n':
        return INTERFACE_TEXT("core", "перевода строки");
    case '\r':
        return INTERFACE_TEXT("core", "возврата каретки");
    case '\t':
        return INTERFACE_TEXT("core", "табуляции");
    default:
        static constexpr char Hex[] = "0123456789ABCDEF";
        // One hex digit for each half of the byte: 0x7F ends in "7F", 0x01 in "01".
        return std::string(INTERFACE_TEXT("core", "управляющий U+00")) + Hex[c >> 4] + Hex[c & 0xF];
    }
}

// What keeps the name out of a descriptor's line, or nothing.
std::optional<std::string> unstorable(const DescriptorName& name) {
    const std::string& text = name.scnName;
    // The cast to unsigned matters: where char is signed, bytes from 0x80 up are negative and
    // would pass for control characters below 0x20.
    for (char c : text)
        if (auto byte = static_cast<unsigned char>(c); byte < 0x20 || byte == 0x7F)
            return INTERFACE_TEXT("core", "знак ") + controlCharacterName(byte) +
                   INTERFACE_TEXT("core", " нельзя сохранить в строке файла сценария");
    if (auto outside = firstCharacterOutsideCp1251(text))
        return INTERFACE_TEXT("core", "знак \"") + *outside +
               INTERFACE_TEXT("core",
                              "\" нельзя сохранить в файле сценария (кодировка Windows-1251)");
    // Reached when the chosen name was empty or just ".scn". It must come before front(), which
    // needs a non-empty string.
    if (name.baseName.empty())
        return INTERFACE_TEXT("core", "перед \".scn\" нет имени");
    if (name.baseName.front() == ' ')
        return INTERFACE_TEXT("core", "пробел в начале имени не сохраняется в файле сценария");
    return std::nullopt;
}

} // namespace

DescriptorName nameDescriptor(const std::string& chosen) {
    DescriptorName name;
    name.scnName = filePart(chosen);
    name.baseName = name.scnName;
    if (endsWithExtension(name.scnName))
        name.baseName.resize(name.scnName.size() - Extension.size());
    else
        name.scnName += Extension;
    return name;
}

Status checkDescriptorName(const DescriptorName& name) {
    auto reason = unstorable(name);
    if (!reason)
        return {};
    return Error(INTERFACE_TEXT("core", "Имя сценария \"") + printableText(name.scnName) +
                 "\": " + *reason + INTERFACE_TEXT("core", "; выберите другое имя"));
}

} // namespace terravik
