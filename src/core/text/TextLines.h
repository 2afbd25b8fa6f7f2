#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terravik {

// Reads a text line by line, taking CR LF, LF or CR as line ends. Past the end it keeps
// giving empty lines, which is how a short file reads in the game's formats.
class TextLineReader {
public:
    explicit TextLineReader(std::string_view text) : m_text(text) {}
    std::string next();
    bool atEnd() const { return m_position >= m_text.size(); }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

// Every line of a text; a final line end does not start another line.
std::vector<std::string> splitLines(std::string_view text);

// Lines joined with CR LF after each.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

} // namespace terravik
