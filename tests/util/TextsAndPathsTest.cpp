/*
 * Pins down the text and path helpers through tables of input and expected output, many of them
 * edge cases that callers may depend on: quotes in split lists, trimming and replacing by
 * character, extensions, directories and file names under either separator. The last test covers
 * the host's version text and the current user's name.
 */
#include <pwd.h>
#include <unistd.h>

#include "support/MapFixture.h"
#include "util/aml_func_mod.h"

namespace vantorel::test {
namespace {

using TextsAndPathsTest = MapFixture;

TEST_F(TextsAndPathsTest, ParseStringSplitsOutsideApostrophes) {
  // A trailing separator adds no token, but a blank after it does. Quotes around a middle token
  // are removed, while those around the last one stay. An apostrophe that is never closed shields
  // the rest, so "Bob's,plots" is one token.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a, b ,c", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"a,b,", {"a", "b"}},
      {"a,b, ", {"a", "b", ""}},
      {"x,'y,z',w", {"x", "y,z", "w"}},
      {"x,'y,z'", {"x", "'y,z'"}},
      {"Bob's,plots", {"Bob's,plots"}},
      {", ,,", {}},
      {"", {}},
  };
  for (const auto& [text, tokens] : cases) EXPECT_EQ(ParseString(text, ','), tokens) << text;
  // With a space as separator, runs of it yield no empty tokens.
  EXPECT_THAT(ParseString(" a  b ", ' '), testing::ElementsAre("a", "b"));
}

TEST_F(TextsAndPathsTest, TextsAreTrimmedCutAndOverwrittenByCharacter) {
  EXPECT_EQ(BasicTrimAvenue("xxAbcXX", "x", "x"), "Abc");
  // The last argument is a set of characters, matched without regard to case; an empty set trims
  // nothing.
  EXPECT_EQ(BasicTrimAvenue("éaÉè", "", "èé"), "éa");
  EXPECT_EQ(Subst("a-b--c", "-"), "abc");
  EXPECT_EQ(Subst("a-b-c", "-", "+"), "a+b+c");
  // A longer replacement overwrites what follows and never lengthens the text: "<>" covers "-è",
  // and at the end only "<" still fits in the five characters.
  EXPECT_EQ(Subst("é-èb-", "-", "<>"), "é<>b<");
  // An empty replacement changes nothing, unlike an omitted one, which deletes the matches.
  EXPECT_EQ(Subst("a-b", "-", ""), "a-b");
  EXPECT_EQ(Subst("a-b", ""), "a-b");
  // Both split at the first match, and the search respects case, as the next check shows.
  EXPECT_EQ(Before("a::b::c", "::") + "|" + After("a::b::c", "::"), "a|b::c");
  EXPECT_EQ(Before("abc", "B") + After("abc", "B"), "");
}

TEST_F(TextsAndPathsTest, AnExtensionBelongsToTheFileNameAlone) {
  // Dots in folder names do not count, so "/home/j.doe/plots" gains an extension instead of losing
  // ".doe/plots".
  const std::pair<const char*, const char*> cases[] = {
      {"plots", "plots.way"},
      {" plots ", "plots.way"},
      {"my.plots", "my.way"},
      {"plots.old.shp", "plots.old.way"},
      {"/home/j.doe/plots", "/home/j.doe/plots.way"},
      {"../plots", "../plots.way"},
      {"/o'neil/bob's/plots.txt", "/o'neil/bob's/plots.way"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(SetExtension(path, "way"), expected);
  EXPECT_EQ(ClipExtension(R"(C:\j.doe\plots)", '\\'), R"(C:\j.doe\plots)");

  EXPECT_EQ(ClipExtension(""), "");
  EXPECT_THAT(TakeErrorLog(), testing::HasSubstr("ClipExtension aml_func_mod"));
}

TEST_F(TextsAndPathsTest, PathsSplitAtTheLastSeparator) {
  const struct {
    std::string path;
    char separator;
    std::vector<std::string> parts;
  } cases[] = {
      {"/bob's/p.shp", '/', {"/bob's/", "p.shp", "/bob's/", "/bob's", "p.shp"}},
      {"/data/", '/', {"/data/", "", "/data/", "/data", ""}},
      {R"(a\b)", '/', {"", R"(a\b)", R"(a\b/)", R"(a\b)", R"(a\b)"}},
      {R"(C:\x/y\z)", '\\', {R"(C:\x/y\)", "z", R"(C:\x/y\)", R"(C:\x/y)", "z"}},
      {"a/b/c.txt", '\\', {"", "a/b/c.txt", R"(a/b/\)", "a/b/", "c.txt"}},
  };
  for (const auto& [path, separator, parts] : cases) {
    EXPECT_THAT(parts, testing::ElementsAre(
                           ReturnDir(path, separator), ReturnFilename(path, separator),
                           ReturnDir2(path, true, separator), ReturnDir2(path, false, separator),
                           ReturnFilename2(path, separator)));
  }
}

TEST_F(TextsAndPathsTest, TheHostAndTheSystemSayWhoTheyAre) {
  for (const auto& [code, text] : {std::pair{0, "8.3"},
                                   {4, "10.0"},
                                   {6, "10.2"},
                                   {7, "Unable to determine ArcGIS Version!"},
                                   {-1, "Unable to determine ArcGIS Version!"}}) {
    document.releaseCode = code;
    EXPECT_THAT(ReturnArcGISVersion(document), testing::FieldsAre(code, text));
  }
  // The lookup yields null for a user id without an account, hence the fallback name.
  const passwd* account = getpwuid(geteuid());
  EXPECT_EQ(ReturnUserName(), account ? account->pw_name : "Unknown User");
}

}  // namespace
}  // namespace vantorel::test
