/*
 * Renders one HelpPage as wrapped terminal text or as man macros. Both walk the usage, the
 * description and the sections in that order, but only the terminal path breaks lines, through
 * wrapAfter; the manual path escapes its text through roff and leaves the filling to the
 * formatter. Nested entry details and the seeAlso list appear in the manual page alone. The
 * helpers share no state: they append to what the caller passes in or return a new value.
 */
#include "core/text/HelpText.h"

#include "core/common/InterfaceText.h"

#include <sstream>

namespace terravik {

namespace {

// Only marked here; plainHelp looks the text up through interfaceText on each call.
constexpr char UsageLabel[] = MARKED_TEXT("core", "Использование: ");
constexpr int EntryIndent = 2;
constexpr int EntryTextIndent = 6;

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        result.push_back(word);
    return result;
}

// The first line after `first`, the following ones after `next` blanks.
std::vector<std::string> wrapAfter(const std::string& text, const std::string& first, int next,
                                   int width) {
    std::vector<std::string> lines;
    std::string line = first;
    int columns = textColumns(first);
    // While this is false the width check is skipped, so a word wider than the line is placed at
    // once instead of leaving a line of blanks before it.
    bool lineHasWord = false;
    for (const std::string& word : words(text)) {
        int wordColumns = textColumns(word);
        // The 1 is the joining blank. At width 10, a line of 4 columns still takes a word of 5 (4
        // + 1 + 5 = 10), while a word of 6 starts a new line.
        if (lineHasWord && columns + 1 + wordColumns > width) {
            lines.push_back(line);
            line = std::string(std::size_t(next), ' ');
            columns = next;
            lineHasWord = false;
        }
        if (lineHasWord) {
            line += ' ';
            ++columns;
        }
        line += word;
        columns += wordColumns;
        lineHasWord = true;
    }
    // Text without words gives no lines at all, so even `first` is not printed then.
    if (lineHasWord)
        lines.push_back(line);
    return lines;
}

void appendLines(std::string& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        out += line + "\n";
}

void appendEntry(std::string& out, const HelpEntry& entry) {
    std::string indent(EntryIndent, ' ');
    // A term that wraps goes on after 4 blanks, between the term's own 2 and the text's 6, so that
    // it looks like neither a new entry nor the text.
    appendLines(out, wrapAfter(entry.term, indent, EntryIndent + 2, HelpColumns));
    appendLines(out, wrapText(entry.text, EntryTextIndent, HelpColumns));
}

// The man macros read a backslash as an escape and a line that begins with a dot or an
// apostrophe as a request; a dash is a minus, so that options can be typed as they are shown.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // \& prints nothing but moves the dot or apostrophe off the start of the line. It is added
    // after the loop, which would otherwise double its backslash.
    if (!out.empty() && (out.front() == '.' || out.front() == '\''))
        out.insert(0, "\\&");
    return out;
}

// Section titles of a manual page are in capitals; the help's titles are Russian or Latin.
std::string upperCase(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Zero at the end of the text, so that a lead byte cut off there matches no range and is
        // copied as it stands.
        unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xD0 && next >= 0xB0 && next <= 0xBF) { // а..п
            // These letters share the lead byte with their capitals: а is D0 B0 and А is D0 90.
            out += static_cast<char>(0xD0);
            out += static_cast<char>(next - 0x20);
            ++i;
        } else if (c == 0xD1 && next >= 0x80 && next <= 0x8F) { // р..я
            // The capitals of this half lie under the other lead byte: р is D1 80 and Р is D0 A0,
            // so both bytes change.
            out += static_cast<char>(0xD0);
            out += static_cast<char>(next + 0x20);
            ++i;
        } else if (c == 0xD1 && next == 0x91) { // ё
            out += "\xD0\x81";
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void appendManEntries(std::ostringstream& out, const std::vector<HelpEntry>& entries) {
    for (const HelpEntry& entry : entries) {
        // .TP takes the next line as the tag and what follows as its indented text, so the term
        // must end its own line.
        out << ".TP\n\\fB" << roff(entry.term) << "\\fR\n" << roff(entry.text) << "\n";
        if (entry.details.empty())
            continue;
        // .RS and .RE indent what lies between them, so each level of recursion moves its entries
        // further right.
        out << ".RS\n";
        appendManEntries(out, entry.details);
        out << ".RE\n";
    }
}

void appendManParagraphs(std::ostringstream& out, const std::vector<std::string>& paragraphs) {
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        out << (i ? ".PP\n" : "") << roff(paragraphs[i]) << "\n";
}

} // namespace

int textColumns(const std::string& text) {
    int columns = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the others counts code points:
    // "да" is four bytes and two columns.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++columns;
    return columns;
}

std::vector<std::string> wrapText(const std::string& text, int indent, int width) {
    return wrapAfter(text, std::string(std::size_t(indent), ' '), indent, width);
}

std::string plainHelp(const HelpPage& page) {
    std::string out;
    const std::string usageLabel = interfaceText("core", UsageLabel);
    // Measured after translation, so that the synopses line up under any label. The Russian one
    // has 15 columns: later synopses start after 15 blanks, wrapped ones go on after 19.
    const int usageIndent = textColumns(usageLabel);
    for (std::size_t i = 0; i < page.usage.size(); ++i) {
        std::string first = i ? std::string(std::size_t(usageIndent), ' ') : usageLabel;
        appendLines(out, wrapAfter(page.usage[i], first, usageIndent + 4, HelpColumns));
    }
    for (const std::string& paragraph : page.description) {
        out += "\n";
        appendLines(out, wrapText(paragraph, 0, HelpColumns));
    }
    for (const HelpSection& section : page.sections) {
        out += "\n" + section.title + ":\n";
        for (const std::string& paragraph : section.paragraphs)
            appendLines(out, wrapText(paragraph, EntryIndent, HelpColumns));
        for (const HelpEntry& entry : section.entries)
            appendEntry(out, entry);
    }
    return out;
}

std::string manualPage(const HelpPage& page, const std::string& date, const std::string& source) {
    std::ostringstream out;
    out << ".\\\" -*- coding: UTF-8 -*-\n"
        << ".\\\" Made by the build from the text of " << page.program
        << " --help: change that text, not this page.\n"
        << ".TH " << roff(upperCase(page.program)) << " 1 " << date << " \"" << source
        << "\" \"Terravik\"\n"
        << INTERFACE_TEXT("core", ".SH ИМЯ\n") << roff(page.program) << " \\- "
        << roff(page.summary) << "\n"
        << INTERFACE_TEXT("core", ".SH ОБЗОР\n.nf\n");
    // Between .nf and .fi the formatter does not join lines, so each synopsis keeps its own.
    for (const std::string& usage : page.usage)
        out << roff(usage) << "\n";
    out << INTERFACE_TEXT("core", ".fi\n.SH ОПИСАНИЕ\n");
    appendManParagraphs(out, page.description);
    for (const HelpSection& section : page.sections) {
        out << ".SH " << roff(upperCase(section.title)) << "\n";
        appendManParagraphs(out, section.paragraphs);
        appendManEntries(out, section.entries);
    }
    if (!page.seeAlso.empty()) {
        out << INTERFACE_TEXT("core", ".SH СМ. ТАКЖЕ\n");
        for (std::size_t i = 0; i < page.seeAlso.size(); ++i) {
            const std::string& reference = page.seeAlso[i];
            std::size_t open = reference.find('(');
            // .BR alternates bold and roman without blanks between its arguments, so "terravik(1)"
            // is split into a bold name and a roman "(1)". A reference without a parenthesis is
            // all name, and its second part is empty.
            out << ".BR " << roff(reference.substr(0, open)) << " "
                << reference.substr(open == std::string::npos ? reference.size() : open)
                << (i + 1 < page.seeAlso.size() ? " ," : "") << "\n";
        }
    }
    return out.str();
}

} // namespace terravik
