/*
 * Checks the INI reader and writer behind the descriptor and configuration files. An IniDocument
 * is parsed from Windows-1251 text, takes and gives values in UTF-8, and turns back into bytes
 * with the lines it did not touch unchanged. IniFile puts a file behind such a document and saves
 * after each write. Expected results are mostly whole serialized texts, so a changed line end,
 * blank line or key order fails a test too.
 */
#include "core/text/IniDocument.h"

#include "core/text/Cp1251.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

// Mixes the three kinds of line end, blanks around names and values, a quoted value and a section
// that appears twice. The first [Files] is the one read, so the last Map is never returned.
const IniDocument Sample = IniDocument::parse(encodeCp1251("; comment line\r\n"
                                                           "[Files]\r\n"
                                                           "  Map  =  north.map  \r\n"
                                                           "Autor=\"Иван\"\n"
                                                           "Empty=\r"
                                                           "[ MapSize ]\r\n"
                                                           "X=0x20\r\n"
                                                           "Y=abc\r\n"
                                                           "Z=-7\r\n"
                                                           "[files]\r\n"
                                                           "Map=ignored.map\r\n"));

// Names match without case and values lose their blanks and quotes; a missing section or key,
// or an integer that is neither decimal nor hex with its prefix, gives the default.
TEST(IniDocumentRead, EachReadOfTheSampleGivesItsValueOrTheDefault) {
    struct StringCase {
        const char *section, *key, *fallback, *expected;
    };
    // An empty value that is present is returned as empty. The fallback stands in only for a
    // missing key or section.
    const StringCase strings[] = {
        {"FILES", "map", "x", "north.map"}, {"mapsize", "x", "x", "0x20"},
        {"Files", "Autor", "x", "Иван"},    {"Files", "Empty", "x", ""},
        {"Races", "1", "yes", "yes"},       {"Files", "Cities", "", ""},
    };
    for (const StringCase& c : strings)
        EXPECT_EQ(Sample.readString(c.section, c.key, c.fallback), c.expected)
            << c.section << "/" << c.key;
    struct IntegerCase {
        const char* key;
        int expected;
    };
    for (const IntegerCase& c : {IntegerCase{"X", 32}, IntegerCase{"Y", 30}, IntegerCase{"Z", -7}})
        EXPECT_EQ(Sample.readInteger("MapSize", c.key, 30), c.expected) << c.key;
    EXPECT_EQ(IniDocument().readInteger("A", "B", 30), 30);
    // The refused forms are trailing letters, an empty text, a prefix without digits, a number
    // beyond 32 bits and two numbers.
    for (const char* bad : {"12abc", "", "0x", "99999999999", "1 2"})
        EXPECT_FALSE(parseProfileInteger(bad).has_value()) << bad;
    // Blanks around the number are dropped and letters may be of either case: 15 × 16 + 15 = 255.
    EXPECT_EQ(parseProfileInteger(" 0XfF "), 255);
}

TEST(IniDocumentWrite, ReplacesInPlaceAndKeepsOtherLinesByteForByte) {
    const std::string text = "; keep me \n[Files]\nMap = old.map\nOther=1\n\n[Races]\n1=yes\n";
    IniDocument document = IniDocument::parse(text);
    // The key is found as Map though it is given as MAP. The line keeps the file's spelling of the
    // name but loses the blanks around the equals sign.
    document.writeString("files", "MAP", "new.map");
    EXPECT_EQ(document.serialize(),
              "; keep me \n[Files]\nMap=new.map\nOther=1\n\n[Races]\n1=yes\n");
}

// A file written by hand on another system keeps one kind of line end throughout.
TEST(IniDocumentWrite, EveryLineWrittenEndsAsTheFilesOwnLines) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    // The LF text ends without a line end. Other=1 has to gain one before Cities can follow, or
    // both would run into one line. An empty document has no line to copy from and gets CR LF.
    const Case cases[] = {
        {"LF", "[Files]\nMap=a.map\nOther=1",
         "[Files]\nMap=b.map\nOther=1\nCities=b.cts\n"
         "[MapSize]\nX=5\n"},
        {"CR", "[Files]\rMap=a.map\r", "[Files]\rMap=b.map\rCities=b.cts\r[MapSize]\rX=5\r"},
        {"new file", "", "[Files]\r\nMap=b.map\r\nCities=b.cts\r\n[MapSize]\r\nX=5\r\n"},
    };
    for (const Case& c : cases) {
        IniDocument document = IniDocument::parse(c.text);
        document.writeString("Files", "Map", "b.map");
        document.writeString("Files", "Cities", "b.cts");
        document.writeString("MapSize", "X", "5");
        EXPECT_EQ(document.serialize(), c.written) << c.name;
    }
}

TEST(IniDocumentWrite, RemovingAKeyTakesOnlyItsLineFromTheFirstSectionOfThatName) {
    IniDocument document = IniDocument::parse(
        "[Files]\r\nMap=a.map\r\ncities = a.cts\r\nUnits=a.uts\r\n[Files]\r\nCities=x\r\n");
    document.removeKey("files", "Cities");
    // Removing a key or section that is not there changes nothing, so callers need not look first.
    document.removeKey("Files", "Missing");
    document.removeKey("Nowhere", "Cities");
    EXPECT_EQ(document.serialize(),
              "[Files]\r\nMap=a.map\r\nUnits=a.uts\r\n[Files]\r\nCities=x\r\n");
}

TEST(IniDocumentWrite, AppendsKeysToTheirSectionAndSectionsAtTheEnd) {
    IniDocument document = IniDocument::parse("[Files]\r\nMap=a.map\r\n\r\n[Races]\r\n1=yes");
    // The new key goes after the last key of its section and before the blank line, which stays as
    // the gap before [Races].
    document.writeString("Files", "Cities", "a.cts");
    // The last line has no line end, so one is added before the new key.
    document.writeString("Races", "2", "no");
    document.writeString("MapSize", "X", "100");
    EXPECT_EQ(document.serialize(), "[Files]\r\nMap=a.map\r\nCities=a.cts\r\n\r\n[Races]\r\n"
                                    "1=yes\r\n2=no\r\n[MapSize]\r\nX=100\r\n");
}

TEST(IniDocumentWrite, AKeyWrittenAfterAnotherTakesItsPlaceOnlyWhenNew) {
    struct Case {
        const char* name;
        const char* before;
        const char* preceding;
        const char* after;
    };
    const Case cases[] = {
        {"after the key named", "[Files]\r\nMap=a.map\r\nMoney=5\r\n", "map",
         "[Files]\r\nMap=a.map\r\nCities=new\r\nMoney=5\r\n"},
        {"the last line, without an ending", "[Files]\r\nMap=a.map", "Map",
         "[Files]\r\nMap=a.map\r\nCities=new\r\n"},
        {"in place where it is", "[Files]\r\nMap=a.map\r\nMoney=5\r\nCities=old\r\n", "Map",
         "[Files]\r\nMap=a.map\r\nMoney=5\r\nCities=new\r\n"},
        {"at the end without the key named", "[Files]\r\nMoney=5\r\n\r\n[Races]\r\n", "Map",
         "[Files]\r\nMoney=5\r\nCities=new\r\n\r\n[Races]\r\n"},
        {"not after a key of another section", "[Races]\r\nMap=x\r\n[Files]\r\nMoney=5\r\n", "Map",
         "[Races]\r\nMap=x\r\n[Files]\r\nMoney=5\r\nCities=new\r\n"},
        {"in a new section", "[Races]\r\n1=yes\r\n", "Map",
         "[Races]\r\n1=yes\r\n[Files]\r\nCities=new\r\n"},
    };
    for (const Case& c : cases) {
        IniDocument document = IniDocument::parse(c.before);
        // The preceding key is looked for only within the section written to, without regard to
        // case. It decides the place of a new key and never moves one that exists.
        document.writeStringAfter("Files", "Cities", "new", c.preceding);
        EXPECT_EQ(document.serialize(), c.after) << c.name;
    }
}

TEST(IniDocumentWrite, StoresWindows1251) {
    IniDocument document;
    document.writeString("Files", "Autor", "Народ");
    EXPECT_EQ(document.serialize(), "[Files]\r\nAutor=\xCD\xE0\xF0\xEE\xE4\r\n");
    // The stored bytes are Windows-1251, yet reading gives back the UTF-8 text that was written.
    EXPECT_EQ(document.readString("Files", "Autor", ""), "Народ");
}

TEST(IniFile, EveryWriteReachesTheFileAtOnce) {
    test::TempFolder folder;
    // The file does not exist yet. Opening it still succeeds and gives an empty document, and the
    // first write creates the file.
    auto ini = IniFile::open(folder.file("a.ini"));
    ASSERT_TRUE(ini.ok());
    ASSERT_TRUE(ini->writeString("Files", "Map", "x.map").ok());
    // Read while ini is still open, so the write did not wait for a close or a separate save.
    EXPECT_EQ(folder.read("a.ini"), "[Files]\r\nMap=x.map\r\n");
    ASSERT_TRUE(ini->writeInteger("MapSize", "X", 7).ok());
    EXPECT_EQ(folder.read("a.ini"), "[Files]\r\nMap=x.map\r\n[MapSize]\r\nX=7\r\n");
}

TEST(IniFile, AFailedWriteNamesTheFile) {
    test::TempFolder folder;
    // A missing folder is no error on opening either. It shows at the first write, so callers have
    // to check the status of each write.
    auto ini = IniFile::open(folder.file("missing-folder/a.ini"));
    ASSERT_TRUE(ini.ok());
    Status written = ini->writeString("A", "B", "C");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.message().find("a.ini"), std::string::npos);
}

} // namespace
} // namespace terravik
