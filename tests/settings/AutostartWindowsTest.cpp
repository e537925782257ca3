/*
 * Tests the registry form of autostart against a private key under HKEY_CURRENT_USER rather than
 * the user's Run key. The fixture builds an Autostart whose place names that key, and its
 * destructor deletes the whole test key, so each test starts with no key at all. RunValue and
 * SetRunValue read and write REG_SZ values of the key directly, bypassing Autostart. That lets a
 * test see the exact text Enable stored and plant a neighbouring value that Disable must leave
 * untouched.
 */
#include "platform/Autostart.h"

#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace tenvik {
namespace {

// A key of the test's own beside the program's, never the user's Run key.
constexpr wchar_t TestKey[] = L"Software\\Quorvell\\Tenvik tests";
// The narrow path handed to Autostart must name the same key that RunValue and SetRunValue spell
// out as wide literals.
constexpr char TestRunKey[] = "Software\\Quorvell\\Tenvik tests\\Run";

std::wstring RunValue(const wchar_t* name)
{
    wchar_t data[512] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Quorvell\\Tenvik tests\\Run", name, RRF_RT_REG_SZ, nullptr, data,
                     &size)
        != ERROR_SUCCESS)
        return L"<none>";
    return data;
}

void SetRunValue(const wchar_t* name, const std::wstring& data)
{
    // The byte count includes the terminating null: (size + 1) wide characters.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Quorvell\\Tenvik tests\\Run", name, REG_SZ, data.c_str(),
                              static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

class AutostartWindowsTest : public ::testing::Test {
protected:
    ~AutostartWindowsTest() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestKey); }

    // The value name is the identity's first member, as Where shows. The place has an empty first
    // member and the test key as its registry key.
    Autostart m_autostart{{"Tenvik", "org.example.Tenvik"}, {{}, TestRunKey}};
};

TEST_F(AutostartWindowsTest, TheRunValueQuotesTheProgramAndIsDeletedAlone)
{
    EXPECT_EQ(UserAutostartPlace("C:\\Users\\zoe\\AppData\\Roaming").registryKey,
              "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    EXPECT_EQ(m_autostart.Where(), "HKEY_CURRENT_USER\\Software\\Quorvell\\Tenvik tests\\Run\\Tenvik");
    EXPECT_FALSE(m_autostart.IsEnabled());
    EXPECT_EQ(m_autostart.Disable(), std::nullopt) << "no key yet";

    SetRunValue(L"Other", L"C:\\Other\\other.exe");
    ASSERT_EQ(m_autostart.Enable({L"C:\\Program Files\\Tenvik\\tenvik.exe", {"--tray"}}), std::nullopt);
    // The program path is quoted even though it is a single token.
    EXPECT_EQ(RunValue(L"Tenvik"), L"\"C:\\Program Files\\Tenvik\\tenvik.exe\" --tray");
    EXPECT_TRUE(m_autostart.IsEnabled());
    // Again, from where the program moved to: one value, brought up to date.
    ASSERT_EQ(m_autostart.Enable({L"C:\\Users\\Zo\u00EB\\Tenvik\\tenvik.exe", {"--tray", "a \"b\""}}), std::nullopt);
    // The program path is quoted with no space in it, and the argument is quoted because it holds
    // a space and quotes: a "b" becomes "a \"b\"".
    EXPECT_EQ(RunValue(L"Tenvik"), L"\"C:\\Users\\Zo\u00EB\\Tenvik\\tenvik.exe\" --tray \"a \\\"b\\\"\"");

    EXPECT_EQ(m_autostart.Disable(), std::nullopt);
    EXPECT_FALSE(m_autostart.IsEnabled());
    EXPECT_EQ(RunValue(L"Tenvik"), L"<none>");
    // Only the program's own value went; the planted one is read back unchanged.
    EXPECT_EQ(RunValue(L"Other"), L"C:\\Other\\other.exe");
    EXPECT_EQ(m_autostart.Disable(), std::nullopt);
}

} // namespace
} // namespace tenvik
