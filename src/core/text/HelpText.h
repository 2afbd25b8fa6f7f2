#pragma once

#include <string>
#include <vector>

namespace terravik {

// The help of a program, written once and printed two ways: by `--help`, wrapped for a
// terminal, and as the manual page, which the build makes from the same text so that the two
// never disagree.
struct HelpEntry {
    std::string term; // an option or a command with its operands: "--data DIR"
    std::string text;
    std::vector<HelpEntry> details; // a command's own options, in the manual page
};

struct HelpSection {
    std::string title; // "Параметры"
    std::vector<std::string> paragraphs;
    std::vector<HelpEntry> entries;
};

struct HelpPage {
    std::string program; // "terravik-cli"
    std::string summary; // the manual page's one-line name: "работа со сценариями без окна"
    std::vector<std::string> usage; // one synopsis a line, each beginning with the program
    std::vector<std::string> description;
    std::vector<HelpSection> sections;
    std::vector<std::string> seeAlso; // other manual pages: "terravik(1)"
};

// The widest line `--help` prints, so that it fits a terminal of 80 columns.
inline constexpr int HelpColumns = 79;

// The number of characters of UTF-8 `text` (code points, each one column wide in the help).
int textColumns(const std::string& text);

// Words of `text` in lines of at most `width` columns, each beginning with `indent` blanks;
// a word longer than a line stands alone.
std::vector<std::string> wrapText(const std::string& text, int indent, int width);

// "Использование: …", the description, then each section with its paragraphs and entries, an
// entry's text on the lines under its term; every line within HelpColumns.
std::string plainHelp(const HelpPage& page);

// The page in the man(7) macros, in UTF-8, under section 1; `date` as YYYY-MM-DD, `source`
// as "Terravik 1.1".
std::string manualPage(const HelpPage& page, const std::string& date, const std::string& source);

} // namespace terravik
