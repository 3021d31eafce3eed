#include "core/account/BrowserPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace brindle {
namespace {

const char kHead[] =
    "<!doctype html><html lang=\"de\"><head><meta charset=\"utf-8\">"
    "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>Tarnwick Manager</title><style>"
    "html{background:#F6F4FF}"
    "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"
    "background:linear-gradient(160deg,#F6F4FF 0%,#FBFAFF 55%,#FFF5F2 100%);color:#1F2231;"
    "font:500 18px/1.5 Manrope,-apple-system,BlinkMacSystemFont,\"Segoe UI Variable Text\",\"Segoe UI\","
    "system-ui,sans-serif}"
    "main{box-sizing:border-box;width:100%;max-width:560px;padding:32px 16px;text-align:center}"
    "main svg{display:block;width:240px;max-width:70%;height:auto;margin:0 auto 32px}"
    "p{margin:0}"
    "</style></head><body><main>";

TEST(BrowserPage, IsOneLineInTheFixedLayout) {
  const std::string page = ManagerBrowserPageHtml("You are signed in.", "de");
  EXPECT_EQ(page, std::string(kHead) + kBrowserPageLogo + "<p>You are signed in.</p></main></body></html>");
  EXPECT_EQ(page.find('\n'), std::string::npos);
}

TEST(BrowserPage, LogoIsOneSvgElementOnOneLine) {
  const std::string logo = kBrowserPageLogo;
  EXPECT_EQ(logo.rfind("<svg", 0), 0u);
  EXPECT_EQ(logo.substr(logo.size() - 6), "</svg>");
  EXPECT_EQ(logo.find("<svg", 1), std::string::npos);
  EXPECT_EQ(logo.find_first_of("\r\n"), std::string::npos);
}

TEST(BrowserPage, EscapesHostileText) {
  const std::string hostile = "<script>alert(\"x\")</script>&amp; it's";
  const std::string page = ManagerBrowserPageHtml(hostile, "en\"><script>x</script>");
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_NE(page.find("<p>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;&amp;amp; it's</p>"), std::string::npos);
  EXPECT_EQ(page.rfind("<!doctype html><html lang=\"en&quot;&gt;&lt;script&gt;x&lt;/script&gt;\">", 0), 0u);
}

}  // namespace
}  // namespace brindle
