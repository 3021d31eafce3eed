/*
 * Passes the line to the facade and returns its page unchanged.
 */
#include "main/platform/signin/BrowserDonePage.h"

#include "facade/TWManagerCore.h"

std::string browserDonePage(const std::string& line) { return TWManagerCore::browserPage(line); }
