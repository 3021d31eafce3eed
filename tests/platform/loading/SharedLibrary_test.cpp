// Libraries opened on demand: a clear reason when one cannot be had, one table while anybody
// holds it, and a fresh start once everybody let go.
#include <gtest/gtest.h>

#include "main/platform/loading/CurlLibrary.h"
#include "main/platform/loading/SharedLibrary.h"

namespace {

// Loads libraries through loadOnDemand, using small table types that name a library in kSoname and
// fill their function pointers in bind. Holders share one table, and unbind runs when the last of
// them lets go. These two counters belong to the whole process, so the test that reads them sets
// them to zero first.
int binds = 0;
int unbinds = 0;

struct Zlib {
  static constexpr const char* kSoname = "libz.so.1";
  const char* (*version)() = nullptr;
  bool bind(const SharedLibrary& library, std::string* error) {
    ++binds;
    return library.resolve("zlibVersion", &version, error);
  }
  void unbind() { ++unbinds; }
};

struct Missing {
  static constexpr const char* kSoname = "libtarnwick-none.so.1";
  // Returning true here means a null result can only come from opening the library.
  bool bind(const SharedLibrary&, std::string*) { return true; }
  void unbind() {}
};

struct NoSuchFunction {
  static constexpr const char* kSoname = "libz.so.1";
  void (*function)() = nullptr;
  bool bind(const SharedLibrary& library, std::string* error) { return library.resolve("tarnwick_none", &function, error); }
  void unbind() {}
};

TEST(SharedLibrary, ALibraryOrFunctionThatIsNotThereGivesItsName) {
  std::string why;
  EXPECT_EQ(loadOnDemand<Missing>(&why), nullptr);
  EXPECT_NE(why.find("libtarnwick-none.so.1"), std::string::npos) << why;
  EXPECT_EQ(loadOnDemand<NoSuchFunction>(&why), nullptr);
  // The same text object served the call before, so the exact match also shows the earlier reason
  // was replaced.
  EXPECT_EQ(why, "libz.so.1 has no tarnwick_none");
}

TEST(SharedLibrary, HoldersShareOneTableAndTheLastToLetGoClosesIt) {
  binds = unbinds = 0;
  std::shared_ptr<const Zlib> first = loadOnDemand<Zlib>(nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->version()[0], '1');  // zlib 1.x
  std::shared_ptr<const Zlib> second = loadOnDemand<Zlib>(nullptr);
  EXPECT_EQ(first, second);
  first.reset();
  EXPECT_EQ(unbinds, 0);
  second.reset();
  EXPECT_EQ(unbinds, 1);
  // The temporary pointer dies within this statement, so the new table is bound and unbound at
  // once and both counters reach 2.
  EXPECT_NE(loadOnDemand<Zlib>(nullptr), nullptr);
  EXPECT_EQ(binds, 2);
  EXPECT_EQ(unbinds, 2);
}

TEST(SharedLibrary, CurlOpensWithEveryFunctionTheManagerCalls) {
  std::string why;
  const std::shared_ptr<const CurlLibrary> curl = loadCurl(&why);
  ASSERT_NE(curl, nullptr) << why;
  CURLU* url = curl->url();
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(curl->url_set(url, CURLUPART_URL, "https://example.test/a", 0), CURLUE_OK);
  // The handle is given back through the same table, while curl still holds the library.
  curl->url_cleanup(url);
}

}  // namespace
