/*
 * Tests how the settings base folder is chosen and where the settings file goes under it.
 * FakeEnvironment treats an empty variable as unset. Off Windows, RoamingConfigBase takes
 * XDG_CONFIG_HOME only when it is absolute, otherwise HOME plus .config, otherwise the password
 * database's home plus .config. FindSettingsPath creates the nested folder pair, falling back to
 * one folder and then to the base when a plain file blocks the way. LocateSettingsPath reports the
 * same place without creating anything.
 */
#include "platform/UserFolders.h"
#include "settings/SettingsFolder.h"

#include "settings/IniFile.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <map>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace tenvik {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

EnvironmentReader FakeEnvironment(std::map<std::string, std::string> variables)
{
    // The map is moved into the lambda, so the reader owns its variables and outlives the caller's
    // map.
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        // An empty value reads as unset, which is why a case with HOME empty falls through to the
        // password database.
        if (found == variables.end() || found->second.empty())
            return std::nullopt;
        return found->second;
    };
}

#ifndef _WIN32 // the Windows base comes from the shell
TEST(SettingsFolder, BaseIsXdgConfigHomeElseDotConfigInTheHome)
{
    // The account's home from the password database is the last fallback the cases expect.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const fs::path passwordHome = user->pw_dir;

    struct Case {
        const char* name;
        std::map<std::string, std::string> variables;
        fs::path expected;
    };
    // Traced: an absolute XDG_CONFIG_HOME wins. Empty or relative falls back to HOME plus .config,
    // and so does a missing one. With HOME empty too, the account's home is used.
    const Case cases[] = {
        {"XDG_CONFIG_HOME", {{"XDG_CONFIG_HOME", "/xdg/config"}, {"HOME", "/home/me"}}, "/xdg/config"},
        {"empty XDG_CONFIG_HOME", {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/me"}}, "/home/me/.config"},
        {"relative XDG_CONFIG_HOME", {{"XDG_CONFIG_HOME", "config"}, {"HOME", "/home/me"}}, "/home/me/.config"},
        {"no XDG_CONFIG_HOME", {{"HOME", "/home/me"}}, "/home/me/.config"},
        {"no HOME either", {{"HOME", ""}}, passwordHome / ".config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoamingConfigBase(FakeEnvironment(c.variables)), c.expected);
    }
}
#endif

class SettingsFolderTest : public ::testing::Test {
protected:
    // The base as the program finds it, pointed at a private folder.
    fs::path Base() const
    {
        const fs::path config = m_root.Path() / "config";
#ifdef _WIN32
        // The second argument stands for the shell's folder; with an empty environment it alone
        // decides the base.
        return RoamingConfigBase(FakeEnvironment({}), [config] { return std::optional{config}; });
#else
        return RoamingConfigBase(FakeEnvironment({{"XDG_CONFIG_HOME", config.string()}}));
#endif
    }
    fs::path Root() const
    {
        return m_root.Path();
    }

private:
    TempFolder m_root;
};

TEST_F(SettingsFolderTest, FirstStartMakesQuorvellTenvikAndNoFile)
{
    const fs::path base = Base();
    EXPECT_FALSE(fs::exists(base));

    // On a first start the folders are made, but the file itself is left for the first Save.
    const fs::path path = FindSettingsPath(base);

    EXPECT_EQ(path, Root() / "config" / "Quorvell" / "Tenvik" / "Tenvik.ini");
    EXPECT_TRUE(fs::is_directory(path.parent_path()));
    EXPECT_TRUE(fs::is_empty(path.parent_path()));
}

TEST_F(SettingsFolderTest, AnExistingFolderIsUsedAsItStands)
{
    const fs::path folder = Base() / "Quorvell" / "Tenvik";
    fs::create_directories(folder);
    WriteFileBytes(folder / "Tenvik.ini", "[Config]\nRDO=A1\n");

    EXPECT_EQ(FindSettingsPath(Base()), folder / "Tenvik.ini");
    EXPECT_EQ(ReadFileBytes(folder / "Tenvik.ini"), "[Config]\nRDO=A1\n");
}

TEST_F(SettingsFolderTest, FallsBackToTenvikThenToTheBaseItself)
{
    const fs::path base = Base();
    fs::create_directories(base);
    // A plain file at the first folder's name blocks the nested pair, so the single folder is used
    // instead.
    WriteFileBytes(base / "Quorvell", "a plain file in the way");

    EXPECT_EQ(FindSettingsPath(base), base / "Tenvik" / "Tenvik.ini");
    EXPECT_TRUE(fs::is_directory(base / "Tenvik"));

    // The folder must go before a plain file can take its name and block this fallback too.
    fs::remove(base / "Tenvik");
    WriteFileBytes(base / "Tenvik", "another plain file");

    EXPECT_EQ(FindSettingsPath(base), base / "Tenvik.ini");
    // The blocking files are neither moved nor overwritten.
    EXPECT_EQ(ReadFileBytes(base / "Quorvell"), "a plain file in the way");
    EXPECT_EQ(ReadFileBytes(base / "Tenvik"), "another plain file");
}

// The export reads where the window last saved, and makes nothing to find out.
TEST_F(SettingsFolderTest, LocatingTheFileMakesNoFolderAndFindsWhereTheWindowSaved)
{
    const fs::path base = Base();
    // Traced: with no base, the nested path is reported and nothing is made. With only the base,
    // the file sits in the base. With the single folder, it sits there. Once the nested pair
    // exists, the answer matches FindSettingsPath.
    EXPECT_EQ(LocateSettingsPath(base), base / "Quorvell" / "Tenvik" / "Tenvik.ini");
    EXPECT_FALSE(fs::exists(base));

    fs::create_directories(base);
    EXPECT_EQ(LocateSettingsPath(base), base / "Tenvik.ini");
    fs::create_directory(base / "Tenvik");
    EXPECT_EQ(LocateSettingsPath(base), base / "Tenvik" / "Tenvik.ini");
    fs::create_directories(base / "Quorvell" / "Tenvik");
    EXPECT_EQ(LocateSettingsPath(base), FindSettingsPath(base));
}

TEST_F(SettingsFolderTest, JoinsWithOneSeparatorAfterATrailingOne)
{
    // Appending an empty part leaves the root with a trailing separator.
    const fs::path base = Root() / "";
    // Compared as text: paths that compare equal may still differ in their separators.
    fs::path::string_type expected = Root().native();
    // The expected text is built with exactly one preferred separator before each part, so a
    // doubled separator after the trailing one would fail the comparison.
    for (const char* part : {"Quorvell", "Tenvik", "Tenvik.ini"})
        expected += fs::path::preferred_separator + fs::path{part}.native();
    EXPECT_EQ(FindSettingsPath(base).native(), expected);
}

// A user name beyond ASCII is where a narrow file call would lose the way: the folders
// must carry the name exactly, and the file be written and read back there.
TEST_F(SettingsFolderTest, TheSettingsFileLivesUnderAUserNameBeyondAscii)
{
    // The folder name mixes Latin and Greek letters beyond ASCII.
    const fs::path user{u8"Zoë Müller Ζωή"};
    const fs::path base = Root() / user / "AppData" / "Roaming";

    const fs::path path = FindSettingsPath(base);
    IniFile ini{path};
    ini.WriteString("Config", "Agency", "Brandweer Zoë");
    ini.UpdateFile();

    EXPECT_EQ(path, base / "Quorvell" / "Tenvik" / "Tenvik.ini");
    EXPECT_EQ(IniFile{path}.ReadString("Config", "Agency", ""), "Brandweer Zoë");
    ASSERT_FALSE(fs::is_empty(Root()));
    // The only entry in the root is the first folder, and its name compares equal to the wide path
    // given, so nothing was transcoded along the way.
    EXPECT_EQ(fs::directory_iterator(Root())->path().filename(), user);
    EXPECT_TRUE(fs::is_regular_file(path));
}

} // namespace
} // namespace tenvik
