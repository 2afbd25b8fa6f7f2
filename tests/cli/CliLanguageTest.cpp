/*
 * Runs the tool under two locales and checks the language of its help and error texts. Each
 * command goes through one helper that takes the locale's name; the exit status of an error must
 * be the same in both languages.
 */
#include "cli/CliFixture.h"

namespace terravik::test {
namespace {

// Runs with the data folder available and nothing supplied for standard input, so that between two
// runs of one command only the locale differs.
CliRun runInLocale(const TempFolder& folder, const std::vector<std::string>& args,
                   const std::string& locale) {
    return runCliIn(folder.path(), args, true, std::nullopt, locale);
}

// The help and the messages follow the locale: English for en_US, Russian for C, which the
// first start and every script written before keep.
TEST(CliLanguage, TheHelpAndTheErrorsFollowTheLocale) {
    TempFolder folder;
    const CliRun russianHelp = runInLocale(folder, {"--help"}, "C");
    EXPECT_NE(russianHelp.out.find("Использование: terravik-cli"), std::string::npos);
    EXPECT_NE(russianHelp.out.find("Коды выхода"), std::string::npos);
    const CliRun englishHelp = runInLocale(folder, {"--help"}, "en_US.UTF-8");
    EXPECT_EQ(englishHelp.status, 0);
    EXPECT_NE(englishHelp.out.find("Usage: terravik-cli"), std::string::npos) << englishHelp.out;
    EXPECT_NE(englishHelp.out.find("Exit status"), std::string::npos);
    // Guards against a help text that is only partly translated.
    EXPECT_EQ(englishHelp.out.find("Использование"), std::string::npos);

    const CliRun russianError = runInLocale(folder, {"frobnicate"}, "C");
    EXPECT_EQ(russianError.status, 2);
    // The whole of standard error is compared, so a second line or a missing newline fails too.
    EXPECT_EQ(russianError.err,
              "terravik-cli: неизвестная команда \"frobnicate\" (см. terravik-cli --help)\n");
    const CliRun englishError = runInLocale(folder, {"frobnicate"}, "en_US.UTF-8");
    EXPECT_EQ(englishError.status, 2);
    EXPECT_EQ(englishError.err,
              "terravik-cli: unknown command \"frobnicate\" (see terravik-cli --help)\n");
    // Nothing was written to the folder, so the name cannot be found.
    const CliRun missing = runInLocale(folder, {"info", "nowhere.scn"}, "en_US.UTF-8");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("file not found"), std::string::npos) << missing.err;
}

} // namespace
} // namespace terravik::test
