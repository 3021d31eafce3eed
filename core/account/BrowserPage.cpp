#include "core/account/BrowserPage.h"

namespace brindle {

// A rounded tile in the brand gradient carrying a pen nib; width and height come from the page's
// style, the view box keeps its proportions.
const char kBrowserPageLogo[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 240 240\" role=\"img\" aria-label=\"Tarnwick\">"
    "<defs>"
    "<linearGradient id=\"twTile\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#7C5CFF\"/><stop offset=\"0.55\" stop-color=\"#A35CF0\"/>"
    "<stop offset=\"1\" stop-color=\"#FF7A59\"/>"
    "</linearGradient>"
    "<linearGradient id=\"twNib\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#FFFFFF\"/><stop offset=\"1\" stop-color=\"#F1ECFF\"/>"
    "</linearGradient>"
    "<clipPath id=\"twClip\"><rect x=\"20\" y=\"20\" width=\"200\" height=\"200\" rx=\"48\"/></clipPath>"
    "</defs>"
    "<g clip-path=\"url(#twClip)\">"
    "<rect x=\"20\" y=\"20\" width=\"200\" height=\"200\" fill=\"url(#twTile)\"/>"
    "<path d=\"M20 170C80 140 160 200 220 150V220H20Z\" fill=\"#FFFFFF\" fill-opacity=\"0.12\"/>"
    "</g>"
    "<g fill=\"url(#twNib)\">"
    "<path d=\"M72 70H168V94H132V176L120 188L108 176V94H72Z\"/>"
    "<path d=\"M112 132a8 8 0 1 0 16 0a8 8 0 1 0 -16 0Z\" fill=\"#A35CF0\"/>"
    "</g>"
    "</svg>";

namespace {

std::string EscapedHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

const char kPageStyle[] =
    "html{background:#F6F4FF}"
    "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"
    "background:linear-gradient(160deg,#F6F4FF 0%,#FBFAFF 55%,#FFF5F2 100%);color:#1F2231;"
    "font:500 18px/1.5 Manrope,-apple-system,BlinkMacSystemFont,\"Segoe UI Variable Text\",\"Segoe UI\","
    "system-ui,sans-serif}"
    "main{box-sizing:border-box;width:100%;max-width:560px;padding:32px 16px;text-align:center}"
    "main svg{display:block;width:240px;max-width:70%;height:auto;margin:0 auto 32px}"
    "p{margin:0}";

}  // namespace

std::string ManagerBrowserPageHtml(const std::string& message, const std::string& languageTag) {
  std::string page = "<!doctype html>";
  page += "<html lang=\"" + EscapedHtml(languageTag) + "\">";
  page += "<head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">";
  page += "<title>" + EscapedHtml(kManagerName) + "</title>";
  page += "<style>";
  page += kPageStyle;
  page += "</style>";
  page += "</head><body><main>";
  page += kBrowserPageLogo;
  page += "<p>" + EscapedHtml(message) + "</p>";
  page += "</main></body></html>";
  return page;
}

}  // namespace brindle
