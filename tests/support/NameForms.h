#pragma once

#include <cctype>
#include <string_view>

namespace terravik::test {

// "Unit" and one to three digits: the army name made when the name parts give none.
inline bool isUnitForm(std::string_view name) {
    if (!name.starts_with("Unit"))
        return false;
    std::string_view digits = name.substr(4);
    if (digits.empty() || digits.size() > 3)
        return false;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace terravik::test
