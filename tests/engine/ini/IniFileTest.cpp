/*
 * Feeds whole texts to the INI parser and checks the sections and values it gives back. One sample
 * text holds the awkward forms together, and a table says what each lookup in it must return.
 * Further tests cover lines the parser skips, and files with a byte order mark and CRLF line ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ini/IniFile.h"

using engine::IniFile;

namespace {

// Line positions matter here: the line without a separator is the 13th, and a test below expects
// that number.
const char* const kConfig =
    "; the shipped app configuration\n"
    "# another comment\n"
    "top = before any section\n"
    "[app_config]\n"
    "  ClientName   =   skyport  \n"
    "name = Skyport Merge ; inline comment\n"
    "url = http://example.test/a;b\n"
    "empty =\n"
    "ClientName = last wins\n"
    "[andoird_config]\n"
    "umengid = 5f00\n"
    "    continued = not a continuation\n"
    "this line is broken\n"
    "platform: android\n"
    "[app_config]\n"
    "packagename = com.example.skyport\n";

TEST(IniFile, ReadsSectionsAndPairs) {
  const IniFile ini = IniFile::Parse(kConfig);
  struct Case {
    const char* section;
    const char* key;
    const char* value;  // null: absent
  };
  // A semicolon after a space starts a comment, but the one in "a;b" stays in the value. A
  // repeated key keeps its last value, names are case-sensitive, and a section opened twice
  // gathers the keys of both parts.
  const Case cases[] = {
      {"", "top", "before any section"},
      {"app_config", "ClientName", "last wins"},
      {"app_config", "name", "Skyport Merge"},
      {"app_config", "url", "http://example.test/a;b"},
      {"app_config", "empty", ""},
      {"app_config", "packagename", "com.example.skyport"},
      {"andoird_config", "umengid", "5f00"},
      {"andoird_config", "continued", "not a continuation"},
      {"andoird_config", "platform", "android"},
      {"andoird_config", "ClientName", nullptr},
      {"app_config", "clientname", nullptr},
      {"missing", "umengid", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ini.HasKey(c.section, c.key), c.value != nullptr) << c.section << "/" << c.key;
    if (c.value) {
      EXPECT_EQ(ini.Get(c.section, c.key), c.value) << c.section << "/" << c.key;
    }
  }
  // Each section is listed once, in order of first appearance, with "" for keys that come before
  // any header.
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"", "app_config", "andoird_config"}));
  EXPECT_EQ(ini.GetOr("andoird_config", "absent", "fallback"), "fallback");
}

TEST(IniFile, BadAndTooLongLinesAreSkippedAndReported) {
  const IniFile broken = IniFile::Parse(kConfig);
  EXPECT_EQ(broken.FirstBadLine(), 13);

  // With "long = " in front, the line is 7 + 250 = 257 characters. It is dropped whole rather than
  // cut, and reading goes on with the next line.
  const std::string longValue(250, 'x');
  const IniFile ini = IniFile::Parse("[s]\nlong = " + longValue + "\nafter = 1\n");
  EXPECT_FALSE(ini.HasKey("s", "long"));
  EXPECT_EQ(ini.Get("s", "after"), "1");
  EXPECT_EQ(ini.FirstBadLine(), 2);
}

TEST(IniFile, EmptyAndWindowsTexts) {
  EXPECT_TRUE(IniFile::Parse("").Sections().empty());
  const IniFile ini = IniFile::Parse("\xEF\xBB\xBF[s]\r\nk = v\r\n");
  EXPECT_EQ(ini.Get("s", "k"), "v");
  // Lines count from 1, so 0 is free to mean that no line was bad.
  EXPECT_EQ(ini.FirstBadLine(), 0);
}

}  // namespace
