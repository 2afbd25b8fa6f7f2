/*
 * Translates the core's texts through one translator kept for the whole process, and fills
 * numbered places in a pattern. No lock guards it, so setInterfaceTranslator has to run before
 * other threads ask for texts.
 */
#include "core/common/InterfaceText.h"

#include <vector>

namespace terravik {

namespace {

struct Catalogue {
    TextTranslator translator;
    bool set = false;
};

Catalogue& catalogue() {
    static Catalogue installed;
    return installed;
}

} // namespace

void setInterfaceTranslator(TextTranslator translator) {
    Catalogue& installed = catalogue();
    // Even an empty translator counts as set and bars later ones.
    if (installed.set)
        return;
    installed.translator = std::move(translator);
    installed.set = true;
}

std::string interfaceText(const char* context, const char* source) {
    const Catalogue& installed = catalogue();
    // An empty std::function would throw if called.
    if (!installed.translator)
        return source;
    std::string translated = installed.translator(context, source);
    return translated.empty() ? std::string(source) : translated;
}

std::string fillText(const std::string& pattern, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // A place without an argument stays as written: "%1 of %3" with one argument "a" gives "a
        // of %3". Inserted values are not scanned again, so a "%2" inside a file name survives.
        if (pattern[at] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            filled += values[static_cast<std::size_t>(next - '1')];
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

} // namespace terravik
