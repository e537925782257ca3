/*
 * Tests the desktop-entry form of autostart. The fixture gives RoamingConfigBase a reader that
 * answers only XDG_CONFIG_HOME, pointing it at a temporary folder, and UserAutostartPlace puts the
 * entry in that base's autostart folder under the identity's second member plus .desktop. EntryFor
 * spells out the bytes an entry of the program's own must have, ending in the marker key. The
 * tests check what Enable writes and how paths are escaped. They also check that repeating Enable
 * or Disable changes nothing, that entries lacking the marker are left alone, and that a folder
 * which cannot be made is reported with the system's error.
 */
#include "platform/Autostart.h"
#include "platform/UserFolders.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace tenvik {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// The second member is both the entry's file name stem and its Icon value.
const AutostartIdentity Identity{"Tenvik", "org.example.Tenvik"};

std::string EntryFor(std::string_view exec, std::string_view tryExec)
{
    // Keys come in a fixed order, and the marker line is what later tests treat as proof that the
    // entry belongs to the program.
    return "[Desktop Entry]\nType=Application\nName=Tenvik\nExec=" + std::string{exec}
    + "\nTryExec=" + std::string{tryExec} + "\nIcon=org.example.Tenvik\nTerminal=false\n" + "X-Tenvik-Autostart=true\n";
}

class AutostartXdgTest : public ::testing::Test {
protected:
    // The place the program finds with XDG_CONFIG_HOME pointing into the test's folder.
    AutostartXdgTest()
        : m_autostart(Identity, UserAutostartPlace(RoamingConfigBase([this](const char* name) {
                          // Every other variable reads as unset, so the base comes from the test's
                          // folder alone. ConfigHome can be called here because m_folder is
                          // declared before m_autostart and so is built first.
                          return std::string_view{name} == "XDG_CONFIG_HOME" ? std::optional{ConfigHome().string()}
                                                                             : std::nullopt;
                      })))
    {
    }

    fs::path ConfigHome() const { return m_folder.Path() / "config"; }
    fs::path Entry() const { return ConfigHome() / "autostart" / "org.example.Tenvik.desktop"; }

    // Must stay declared above m_autostart; the constructor's reader uses it.
    TempFolder m_folder;
    Autostart m_autostart;
};

TEST_F(AutostartXdgTest, EnableWritesTheEntryInTheAutostartFolderOfXdgConfigHome)
{
    EXPECT_FALSE(m_autostart.IsEnabled());
    EXPECT_EQ(m_autostart.Where(), Entry().string());
    ASSERT_EQ(m_autostart.Enable({"/usr/bin/tenvik", {"--tray"}}), std::nullopt);
    EXPECT_EQ(ReadFileBytes(Entry()), EntryFor("/usr/bin/tenvik --tray", "/usr/bin/tenvik"));
    EXPECT_TRUE(m_autostart.IsEnabled());
    // Nothing but the entry is left in the desktop's folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(Entry().parent_path()), {}), 1);
}

// The desktop reads Exec as a string (backslashes escaped) and then splits it as a shell
// would; each path comes back as it was.
TEST_F(AutostartXdgTest, AProgramPathIsQuotedAndEscapedAsTheDesktopReadsIt)
{
    struct Case {
        const char* program;
        const char* exec;
        const char* tryExec;
    };
    const Case cases[] = {
        {"/opt/Tenvik 2/tenvik", R"("/opt/Tenvik 2/tenvik" --tray)", "/opt/Tenvik 2/tenvik"},
        {"/home/zo\u00EB/bin/tenvik", "/home/zo\u00EB/bin/tenvik --tray", "/home/zo\u00EB/bin/tenvik"},
        {"/home/a/100%/tenvik", "/home/a/100%%/tenvik --tray", "/home/a/100%/tenvik"},
        {"/home/a/$x`y\"z/tenvik", R"("/home/a/\\$x\\`y\\"z/tenvik" --tray)", "/home/a/$x`y\"z/tenvik"},
        {"/home/a/b\\c/tenvik", R"("/home/a/b\\\\c/tenvik" --tray)", R"(/home/a/b\\c/tenvik)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // Each case overwrites the entry the previous case wrote, since that one carries the
        // marker.
        ASSERT_EQ(m_autostart.Enable({c.program, {"--tray"}}), std::nullopt);
        EXPECT_EQ(ReadFileBytes(Entry()), EntryFor(c.exec, c.tryExec));
    }
}

TEST_F(AutostartXdgTest, EnableAndDisableTwiceChangeNothingMore)
{
    ASSERT_EQ(m_autostart.Enable({"/usr/bin/tenvik", {"--tray"}}), std::nullopt);
    struct stat before {};
    ASSERT_EQ(::stat(Entry().c_str(), &before), 0);
    ASSERT_EQ(m_autostart.Enable({"/usr/bin/tenvik", {"--tray"}}), std::nullopt);
    struct stat after {};
    ASSERT_EQ(::stat(Entry().c_str(), &after), 0);
    // An unchanged inode shows the second Enable, with identical content, left the file in place
    // instead of replacing it with a new one.
    EXPECT_EQ(before.st_ino, after.st_ino) << "the same entry was written again";

    // A program that moved is brought up to date.
    ASSERT_EQ(m_autostart.Enable({"/opt/tenvik/tenvik", {"--tray"}}), std::nullopt);
    EXPECT_EQ(ReadFileBytes(Entry()), EntryFor("/opt/tenvik/tenvik --tray", "/opt/tenvik/tenvik"));

    EXPECT_EQ(m_autostart.Disable(), std::nullopt);
    EXPECT_FALSE(fs::exists(Entry()));
    EXPECT_FALSE(m_autostart.IsEnabled());
    EXPECT_EQ(m_autostart.Disable(), std::nullopt);
    EXPECT_TRUE(fs::exists(Entry().parent_path())) << "the desktop's folder stays";
}

// An entry of that name that the user made, or one whose marker is elsewhere or off, is
// never replaced or removed; Enable says so, Disable leaves it quietly.
TEST_F(AutostartXdgTest, AnEntryTheUserMadeStaysAsItIs)
{
    // None of these counts as the program's: one has no marker, one sets it to false, and one has
    // it only in a group other than [Desktop Entry].
    const std::string userEntries[] = {
        "[Desktop Entry]\nType=Application\nName=Tenvik\nExec=tenvik\n",
        "[Desktop Entry]\nExec=tenvik\nX-Tenvik-Autostart=false\n",
        "[Desktop Entry]\nExec=tenvik\n[Desktop Action tray]\nX-Tenvik-Autostart=true\n",
    };
    fs::create_directories(Entry().parent_path());
    for (const std::string& entry : userEntries) {
        SCOPED_TRACE(entry);
        WriteFileBytes(Entry(), entry);
        EXPECT_FALSE(m_autostart.IsEnabled());
        const auto problem = m_autostart.Enable({"/usr/bin/tenvik", {"--tray"}});
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->kind, AutostartProblem::Kind::NotOurs);
        EXPECT_EQ(problem->where, Entry().string());
        EXPECT_EQ(m_autostart.Disable(), std::nullopt);
        EXPECT_EQ(ReadFileBytes(Entry()), entry);
    }

    // The desktop's own editors may space the key out or add to the entry: still ours.
    WriteFileBytes(Entry(), "[Desktop Entry]\nExec=tenvik --tray\nX-Tenvik-Autostart = true\nHidden=true\n");
    EXPECT_TRUE(m_autostart.IsEnabled());
    EXPECT_EQ(m_autostart.Disable(), std::nullopt);
    EXPECT_FALSE(fs::exists(Entry()));
}

TEST_F(AutostartXdgTest, AFolderThatCannotBeMadeIsAProblemWithTheSystemsReason)
{
    fs::create_directories(ConfigHome());
    // A plain file at the autostart folder's name makes creating the folder fail, which must
    // surface as WriteFailed with a set error code.
    WriteFileBytes(ConfigHome() / "autostart", "a file where the folder belongs");
    const auto problem = m_autostart.Enable({"/usr/bin/tenvik", {"--tray"}});
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, AutostartProblem::Kind::WriteFailed);
    EXPECT_EQ(problem->where, Entry().string());
    EXPECT_TRUE(problem->error);
    EXPECT_FALSE(m_autostart.IsEnabled());
    // With no entry written, Disable finds nothing to remove and reports no problem.
    EXPECT_EQ(m_autostart.Disable(), std::nullopt);
}

} // namespace
} // namespace tenvik
