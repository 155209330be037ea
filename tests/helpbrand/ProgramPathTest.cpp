/*
 * Table-driven tests for ResolveProgramPath and BrandingFilePath; each case gives a stored path,
 * the program folder and the expected result.
 */
#include <gtest/gtest.h>

#include "shell/branding/ProgramPath.h"

namespace vantrel {
namespace {

struct PathCase {
  const char* Path;
  const char* Folder;
  const char* Expected;
};

TEST(ProgramPathTest, ResolvesPicturePaths) {
  // A relative path is joined to the folder, with backslashes turned into slashes and no doubled
  // separator. Drive, UNC and '/' paths come back unchanged, and an empty path stays empty.
  const PathCase cases[] = {
      {"", "/opt/vc", ""},
      {"top.bmp", "/opt/vc", "/opt/vc/top.bmp"},
      {"pictures\\top.bmp", "/opt/vc", "/opt/vc/pictures/top.bmp"},
      {"pictures\\top.bmp", "/opt/vc/", "/opt/vc/pictures/top.bmp"},
      {"pictures/top.bmp", "/opt/vc", "/opt/vc/pictures/top.bmp"},
      {"D:\\art\\top.bmp", "/opt/vc", "D:\\art\\top.bmp"},
      {"\\\\server\\art\\top.bmp", "/opt/vc", "\\\\server\\art\\top.bmp"},
      {"/srv/art/top.bmp", "/opt/vc", "/srv/art/top.bmp"},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(ResolveProgramPath(QString::fromUtf8(c.Path), QString::fromUtf8(c.Folder)),
              QString::fromUtf8(c.Expected))
        << c.Path;
  }
}

TEST(ProgramPathTest, FindsTheBrandingFile) {
  // Only a bare file name is placed in the folder: "brand/brand.txt" comes back as given, whereas
  // ResolveProgramPath would have joined it.
  const PathCase cases[] = {
      {"brand.txt", "/opt/vc", "/opt/vc/brand.txt"},
      {"brand.txt", "/opt/vc/", "/opt/vc/brand.txt"},
      {"/etc/vantrel/brand.txt", "/opt/vc", "/etc/vantrel/brand.txt"},
      {"C:\\Brand\\brand.txt", "/opt/vc", "C:\\Brand\\brand.txt"},
      {"brand/brand.txt", "/opt/vc", "brand/brand.txt"},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(BrandingFilePath(QString::fromUtf8(c.Path), QString::fromUtf8(c.Folder)),
              QString::fromUtf8(c.Expected))
        << c.Path;
  }
}

}  // namespace
}  // namespace vantrel
