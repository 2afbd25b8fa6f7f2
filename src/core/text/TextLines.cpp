/*
 * Cuts a text into lines with a cursor that moves just past each line end, and joins lines again
 * with CR LF. Splitting drops which ending a line had, so a round trip normalises endings.
 */
#include "core/text/TextLines.h"

namespace terravik {

std::string TextLineReader::next() {
    if (atEnd())
        return {};
    std::size_t end = m_text.find_first_of("\r\n", m_position);
    if (end == std::string_view::npos) {
        std::string line(m_text.substr(m_position));
        m_position = m_text.size();
        return line;
    }
    std::string line(m_text.substr(m_position, end - m_position));
    m_position = end + 1;
    // CR LF counts as one end: "a\r\n\nb" gives "a", "" and "b".
    if (m_text[end] == '\r' && m_position < m_text.size() && m_text[m_position] == '\n')
        ++m_position;
    return line;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    TextLineReader reader(text);
    while (!reader.atEnd())
        lines.push_back(reader.next());
    return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace terravik
